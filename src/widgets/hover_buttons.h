// Buttons that react to the resting mouse (image buttons with a hover image, framed text
// buttons, text buttons on a textured background), tooltips of up to five lines for the item
// drawn last, image radio buttons and check boxes, and the standard buttons of the
// load-collective pages. The tables are read by the page hover handler.
#pragma once

struct Hover_Button {
    int escape_area;
    const char *normal_image, *hover_image;
    int x1, x2, y1, y2;
    int background;
    const char *caption;
    int caption_style, caption_x, caption_y, caption_colour;
};

struct Item_Tooltip {
    int escape_area;
    int x1, x2, y1, y2;
    int line_count;
    char lines[5][100];
    int width, height, below, alignment;
};

enum { HOVER_TABLE_CAPACITY = 100 };

int Is_Hover_Tracking_Active(void);
void Set_Hover_Tracking(int on);
int Get_Hover_Button_Count(void);
const Hover_Button *Get_Hover_Button(int index);
int Get_Item_Tooltip_Count(void);
const Item_Tooltip *Get_Item_Tooltip(int index);
// Begun pages start with empty button and tooltip tables.
void _Clear_Hover_Tables(void);
// The tracking flag follows the registered hover areas.
void _Hover_Areas_Changed(int count);

int Add_Hover_Image_Button(int area, int x, int y, int height, int width, int v_align, int h_align,
                           const char *image, const char *inactive_image, const char *hover_image,
                           const char *inactive_hover_image, int transparent, int value,
                           int *variable, int *enabled);
int Add_Framed_Text_Button(int area, int x, int y, int width, int v_align, int h_align,
                           int text_colour, int frame_colour, int reserved, const char *caption,
                           int value, int *variable, int *enabled);
int Add_Text_Button(int area, int x, int y, int width, int v_align, int h_align,
                    const char *caption, int value, int *variable, int *enabled);
void Attach_Tooltip(const char *text, int below, int alignment);
int Add_Image_Hot_Spot(int area, int x, int y, int height, int width, int v_align, int h_align,
                       const char *image, const char *inactive_image, int transparent, int value,
                       int *variable, int *enabled);
void Add_Image_Radio_Button(int area, int x, int y, int value, int *variable, const char *on_image,
                            const char *off_image, const char *on_inactive_image,
                            const char *off_inactive_image, int *enabled);
void Add_Image_Check_Box(int area, int x, int y, int *variable, const char *on_image,
                         const char *off_image, const char *on_inactive_image,
                         const char *off_inactive_image, int *enabled);
void Add_Delete_All_Loads_Button(int x, int y, const char *tooltip, int value, int *variable,
                                 int *enabled);
// The import from the family's programs is offered only when the environment's selection
// tool is there; main and the tests' fresh-process set-up register the environment's check
// (Has_Force_Selection_Tool) at start-up. Without a check the button is locked.
typedef int (*Selection_Tool_Check)(void);
void Set_Selection_Tool_Check(Selection_Tool_Check check);
int Add_Import_From_Program_Button(int x, int y, const char *caption, int value, int *variable,
                                   const int *offered);
int Add_Import_From_File_Button(int x, int y, const char *caption, int value, int *variable,
                                int *enabled);
void Add_File_Search_Button(int x, int y, int value, int *variable, int *enabled);

// Test support: empty tables, tracking off (the registered check stays).
void Reset_Hover_Buttons(void);
