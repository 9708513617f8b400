// Items of a scrollable view area: texts, lines, bitmaps, masks, painters, check boxes, radio
// buttons, choice texts, number and text fields, boxes, hot spots, markers, tree-view images,
// drop-downs, picture lists, bitmap buttons and multi-line fields. Constructors append one
// item to the slot's list and grow its content extent; setters change the item added last.
// Items bind to the caller's variables, buffers and tables, which must outlive them.
#pragma once

struct TreeView_Image;

// Draws a painter item in screen pixels (x1, y1, x2, y2); the area clips it to that frame (a
// frame without extent: to the area).
typedef void (*View_Painter)(int x1, int y1, int x2, int y2, const void *data);
// Called after the user changed an item: check boxes, radio buttons, drop-downs and picture
// lists with the new value (number null), number fields with the pointer to their number.
typedef void (*View_Change_Fct)(int value, double *number);
// What a number field hands its check after an edit: its number, its name (null when it was
// given none) and the text the edit refused as no number, which left the number as it was
// (null when the edit took its text).
struct Number_Field_Edit {
    double *number;
    const char *name;
    const char *refused;
};
typedef void (*View_Number_Check)(const Number_Field_Edit *edit);

// A mask: rows of bytes_per_row bytes, bit 7 of the first byte leftmost.
struct View_Mask {
    int width, height, bytes_per_row;
    const unsigned char *bits;
};

// One entry of a drop-down: its colour and text.
struct Drop_Down_Entry {
    int colour;
    const char *text;
};

// Font flags above the font number.
enum { VIEW_FONT_BOLD = 0x10000, VIEW_FONT_SHADED = 0x20000, VIEW_FONT_LIGHT = 0x40000 };

// Texts and graphics.
void Add_Text_to_View_Area(int slot, int x, int y, const char *text, int font, int colour,
                           int alignment);
void Add_Rotated_Text_to_View_Area(int slot, int x, int y, const char *text, int font, int colour,
                                   int angle);
void Add_Line_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour);
void Add_Bitmap_to_View_Area(int slot, const char *file, int x1, int y1, int x2, int y2,
                             int transparent);
void Pin_Last_View_Bitmap(int slot);
void Add_TreeView_Image_to_View_Area(int slot, const TreeView_Image *image, int x1, int y1, int x2,
                                     int y2, int colour);
void Add_Painter_to_View_Area(int slot, int x1, int y1, int x2, int y2, const void *data,
                              View_Painter painter);
// The painter item added last takes its data (a Mem_ block) and frees it with itself; 0 when
// the last item is no painter (the caller keeps the block).
int Give_Last_Painter_Data(int slot);
void Add_Mask_to_View_Area(int slot, int x, int y, const View_Mask *mask, int colour);
void Add_Box_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour);

// Choices.
void Add_Check_Box_to_View_Area(int slot, int x, int y, const char *label, int font, int colour,
                                int *value, int *enabled);
void Add_Radio_Button_to_View_Area(int slot, int x, int y, const char *label, int font, int colour,
                                   int button_value, int *variable, int *enabled);
void Set_Last_Choice_Images(int slot, const TreeView_Image *set, const TreeView_Image *clear);
void Add_Choice_Text_to_View_Area(int slot, int x, int y, const char *text, int font, int colour,
                                  int alignment, int highlight, int value, int *variable);
void Add_Hot_Spot_to_View_Area(int slot, int x1, int y1, int x2, int y2, int value, int *variable);
void Set_Last_Hot_Spot_Mode(int slot, int cursor);
void Set_Last_Hot_Spot_Tooltip(int slot, const char *text, int font, int colour, int alignment);

// Fields.
void Add_Float_Field_to_View_Area(int slot, int x, int y, double *value, const char *format,
                                  int font, int colour, int *enabled);
// The buffer's text length at this moment is the field's maximum and visible length.
void Add_Text_Field_to_View_Area(int slot, int x, int y, char *buffer, int font, int colour,
                                 int *enabled);
void Limit_Last_Text_Field_Width(int slot, int visible);
void Set_Last_Field_Disabled_Text(int slot, const char *text);
void Add_Drop_Down_to_View_Area(int slot, int x, int y, const Drop_Down_Entry *entries, int font,
                                int width, int count, int *value, int *enabled);
void Add_List_Box_to_View_Area(int slot, int x, int y, const char *file, int picture_width,
                               int picture_height, int count, int kept, int *value, int *enabled);
void Add_Bitmap_Button_to_View_Area(int slot, int x, int y, int w, int h, const char *file,
                                    int row_top, int transparent, int cursor, const char *tooltip,
                                    int value, int *variable, int *enabled);
void Add_Multiline_Field_to_View_Area(int slot, int x1, int y1, int x2, int y2, char *buffer,
                                      int capacity, int text_colour, int background, int frame,
                                      int *enabled);
void Set_Last_Multiline_Field_Font(int slot, int font);
void Set_Last_Field_Callback(int slot, View_Change_Fct function);
// The number field added last: the check that runs after each edit of it, and the field's name
// that the check's words use (copied).
void Set_Last_Field_Check(int slot, View_Number_Check check, const char *name);

// Markers: the tail of a list from a marker can be deleted and rebuilt.
void Add_View_Marker(int slot, int key);
void Delete_View_Items_From_Marker(int slot, int key);
