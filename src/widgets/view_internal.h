// Shared inside the view-area toolkit: the slot table, the item record and the operations
// the drawing, editing, pop-up and multi-line modules call on each other.
#pragma once
#include "widgets/multiline_field.h"
#include "widgets/view_area.h"
#include "widgets/view_draw.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"

// Item kinds.
enum {
    KIND_TEXT = 1,
    KIND_LINE,
    KIND_BITMAP,
    KIND_PAINTER,
    KIND_MASK,
    KIND_TURNED,
    KIND_CHECK,
    KIND_RADIO,
    KIND_CHOICE,
    KIND_NUMBER,
    KIND_BOX,
    KIND_HOT_SPOT,
    KIND_MARKER,
    KIND_TREE_IMAGE,
    KIND_TEXT_FIELD,
    KIND_DROP_DOWN,
    KIND_LIST_BOX,
    KIND_BUTTON,
    KIND_MULTILINE
};

// One item of a view area; the fields' meaning depends on the kind (view_items.h).
struct View_Item {
    unsigned kind;
    int colour;        // text, line or fill colour; kind 3 transparent, 16 width in characters,
                       // 18 cursor shape, 12 tooltip colour
    int font;          // raster font; kind 18 value stored on a press, 12 tooltip font
    int aux;           // 3 pinned, 8 button value, 10 characters of 0.0, 12 cursor, 13 key,
                       // 15 maximum length, 16 pixel width, 18 row top, 19 frame flag, 17 kept int
    int x, y;          // content position (texts: left end and baseline)
    int style_or_x2;   // style, or second corner x; kind 17 picture width
    int y2_or_turn;    // second corner y; kind 6 turn, 15 visible characters, 17 picture height
    int extra;         // 9 highlight colour, 12 tooltip flags, 16 and 17 count, 18 transparent,
                       // 19 background
    int *value;        // bound int (7, 8, 16, 17, 18)
    int *enabled;      // bound enable int (null: always enabled)
    double *number;    // bound double (10)
    char *text;        // label, bitmap file or format (own copy); kinds 15, 19 the caller's buffer
    char *second_text; // 10, 15 disabled text; 18 tooltip (own copies)
    View_Painter painter;             // 4
    View_Change_Fct on_change;        // 7, 8, 10, 16, 17
    View_Number_Check number_check;   // 10
    char *field_name;                 // 10 the name its check uses (own copy)
    const void *data;                 // 4 painter data, 5 mask, 7 and 8 image when set
    const void *data2;                // 14 image, 7 and 8 image when clear
    int data2_value;                  // 9 and 12 value stored on a click
    Multiline_Edit_State *edit_state; // 19
    void *target;                     // 9 and 12 int receiving the value; 16 the entry table
    View_Item *next;
};

enum { VIEW_AREA_SLOTS = 20, VIEW_AREA_FREE = -1, VIEW_AREA_RESERVED = 9999 };

struct Scrollable_View_Area {
    int x1, y1, x2, y2; // visible rectangle in sheet coordinates, sliders excluded
    int background;
    int frame_flag;
    int content_width, content_height;
    int scroll_x, scroll_y; // saved offsets
    int handle;             // library area; -1 free, 9999 reserved
    int vslider, hslider;   // 0: none
    int active;
    int key_exit, right_exit;
    int *stop_flag;
    int hover_flag, hover_x1, hover_y1, hover_x2, hover_y2;
    int break_value, ok_value, help_value;
    int *break_target, *ok_target, *help_target;
    View_Item *first, *last;
    unsigned generation; // counts clears and releases: a change function that rebuilt the
                         // area is noticed
};

// The slot record of a slot in use (or reserved when reserved_too), else null.
Scrollable_View_Area *_View_Area_Slot(int slot, int reserved_too = 0);
// The four short-key settings (Break, Ok, Help, Jump).
const int *_Short_Key_Settings(void);
// Screen rectangle of the area (sheet position plus displacement).
void _View_Area_Screen(const Scrollable_View_Area *area, int *x1, int *y1, int *x2, int *y2);
// Offsets in force in the library, and applying offsets to the library and sliders.
void _View_Area_Library_Scroll(const Scrollable_View_Area *area, int *sx, int *sy);
void _Apply_View_Area_Scroll(Scrollable_View_Area *area);
// Draws the area now when it is active.
void _Redraw_View_Area(Scrollable_View_Area *area);
// Frees one item and what it owns.
void _Free_View_Item(View_Item *item);
// Fixed colours of fields.
int _Field_White(void);
int _Field_Black(void);
int _Field_Grey(void);

// Edit_View_Area's handling of a click at the screen point (mx, my).
int _Edit_View_Area_At(int slot, int mx, int my);

// Pop-ups of the drop-down (16) and picture-list (17) fields: 1 when closed with Enter.
int _Run_Drop_Down_Popup(int x, int y, View_Item *item);
int _Run_List_Box_Popup(int area_top, int area_bottom, int x, int y, View_Item *item);

// Multi-line editing loop of a kind-19 item inside the area's screen rectangle.
void _Edit_Multiline_Field(View_Item *item, int ax1, int ay1, int ax2, int ay2, int fx1, int fy1,
                           int fx2, int fy2);

// Bitmap rows of a picture list drawn with white transparent.
void _Draw_List_Box_Picture(const View_Item *item, int row, int column, int x, int y);
