// Scrollable view areas: up to 20 rectangles of property sheets whose content, a list of
// items bound to the caller's variables, is larger than the rectangle and is scrolled by
// sliders, the wheel, keyboard travel and program calls. Addressed by slot number 0 to 19;
// every operation ignores a slot out of range or free.
#pragma once

// Life of a slot.
// A new area with optional sliders; the slot, or -1 (with a message) when all are taken.
int Create_Scrollable_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider,
                                int vertical_slider);
// A slot without a library area yet, and its later definition.
int Reserve_Scrollable_View_Area(void);
void Define_Reserved_View_Area(int slot, int x1, int y1, int x2, int y2, int horizontal_slider,
                               int vertical_slider);
void Clear_View_Area(int slot);
void Release_View_Area(int slot);
void Release_All_View_Areas(void);

// Settings.
void Set_View_Area_Background(int slot, int colour);
int Get_View_Area_Background(int slot);
void Set_View_Area_Frame_Flag(int slot, int flag);
void Set_View_Area_Key_Exit(int slot, int flag);
void Set_View_Area_Right_Button_Exit(int slot, int flag);
void Set_View_Area_Stop_Flag(int slot, int *flag);
void Set_View_Area_Hover_Rectangle(int slot, int x1, int y1, int x2, int y2);
void Track_View_Area_Hover(int slot);
// Short keys Esc, Enter and F1 store value into *target (when the user settings enable them).
void Bind_View_Area_Break_Key(int slot, int value, int *target);
void Bind_View_Area_Ok_Key(int slot, int value, int *target);
void Bind_View_Area_Help_Key(int slot, int value, int *target);

// Showing.
void Show_View_Area(int slot);
void Set_View_Area_Activity(int slot, int state);
// New rectangle in screen pixels.
void Reshape_View_Area(int slot, int x1, int y1, int x2, int y2);

// Scroll position.
void Inquire_View_Area_Scroll(int slot, int *x, int *y);
void Save_View_Area_Scroll(int slot);
void Set_View_Area_Scroll_Fraction(int slot, double fx, double fy);
void Get_View_Area_Scroll_Fraction(int slot, double *fx, double *fy);
// Moves the saved offsets by dx, dy within the content; dx, dy return the movement done.
void Scroll_View_Area_By(int slot, int *dx, int *dy);
// Makes a content rectangle visible in ten steps of 30 ms.
void Scroll_View_Area_To_Rectangle(int slot, int x1, int y1, int x2, int y2);

// Geometry.
void Get_View_Area_Origin(int slot, int *x, int *y);
void Get_View_Area_Size(int slot, int *w, int *h);
void Get_View_Area_Extent(int slot, int *w, int *h);

// Input services of the sheets: the program's stdio table to the GUI library and the mouse
// wheel on; called once before the window opens.
void Start_Sheet_Input_Services(void);
void Init_Sheet_Input_Services(void);

// Every slot free, the settings unread, the default background uncomputed.
void Reset_View_Areas(void);
