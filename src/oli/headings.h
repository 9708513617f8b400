// Chapter headings and vertical positioning of the output list: numbered headings of up to six
// levels with bookmarks for the viewer's table of contents, and thin operations over the
// layout library's commands for vertical position, page-space reservation and margins. The
// layout state here is shared by the text blocks, tables and note blocks.
#pragma once
#include <cstdio>

// Layout state of the writers (lengths in cm).
struct Oli_Layout_State {
    float left_margin; // the margins last handed to OLI_setMarginsCM by these writers
    float right_margin;
    double text_width;      // width of a full text line
    int text_block_style;   // text style of the text blocks
    int position_slots[10]; // 1 while the slot holds a stored vertical position
};
extern Oli_Layout_State Oli_Layout;

// Current chapter level of the result part of the joint calculation: every heading of a
// load case uses it; callers raise it by one around sub-chapters and lower it again.
extern int Chapter_Level;

// Heading state.
int Init_Chapter_Headings(int deepest_level, int step_mode, int flags);
int Set_Bookmark_Depth(int depth);
int Set_Bookmark_Close_Depth(int depth);
void Set_Heading_Step_Modes(const int *modes);
void Set_Heading_Numbering_Off(void);
void Set_Heading_Numbering_On(void);

// Headings (level 0: an unnumbered heading line; above 6 counts as 6).
void Write_Chapter_Heading(FILE *list, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void Write_Chapter_Heading_Marked(FILE *list, int level, int bookmark_code, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
void Write_Chapter_Heading_Plain(FILE *list, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void Register_Chapter_Heading(FILE *list, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void Close_All_Bookmarks(FILE *list);

// Chapter numbers (levels clamped to 1..6).
int Get_Chapter_Number(int level);
void Set_Chapter_Number(int level, int value);
void Count_Chapter_Number(int level);
const char *Get_Last_Heading_Number(void);

// Vertical position and page space.
void Move_Y_Position(FILE *list, double cm);
void Move_Y_Lines(FILE *list, int lines);
void Reserve_Lines(FILE *list, int lines);
void Reserve_Small_Lines(FILE *list, int lines);
void Set_Y_Position_Mode4(FILE *list);

// Stored vertical positions (slots 0 to 9).
int Store_Y_Position(FILE *list);
void Restore_Y_Position(FILE *list, int slot);
void Return_To_Y_Position(FILE *list, int slot);
void Release_Y_Position(int slot);
void Release_All_Y_Positions(void);

// Margins and text width. REQUIRES for the setters: an open list.
void Set_Left_Margin(FILE *list, double cm);
void Set_Right_Margin(FILE *list, double cm);
double Get_Left_Margin(void);
double Get_Right_Margin(void);
double Get_Text_Width(void);
void Set_Text_Width(double cm);

// Characters of a line at the current left margin.
int Chars_Per_Line(int style);
int Chars_Per_Text_Block_Line(void);

// Test support: Oli_Layout, Chapter_Level and the headings as at program start.
void Reset_Chapter_Headings(void);
