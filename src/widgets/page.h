// The page layer: a process-wide drawing state (page area, font, colours) through which page
// texts, links, symbols and fields are added to the current page area, each returning the
// pixel width it used. Fields record their rectangle as the last page item; density fields
// keep their range per sheet level. Page areas of open sheets register as hover areas.
#pragma once

struct Page_State {
    int page_area;   // slot of the current view area; negative: none
    int font;        // raster font with style flags
    int text_colour; // colour of texts
    int fill_colour; // colour of filled shapes
    int escape_area; // library escape area of the page (-1: none)
    int offset_x, offset_y;
    int *displacement_x, *displacement_y; // the sheet's displacement (null reads as 0)
};

struct Last_Page_Item {
    int x1, x2, y1, y2, state;
};

// A page area of an open sheet, as the hover handler sees it.
struct Hover_Area {
    int escape_area, page_area, x1, y1, x2, y2;
    int *displacement_x, *displacement_y;
};

enum { HOVER_AREA_CAPACITY = 20, PAGE_REGISTRY_CAPACITY = 99, PAGE_SHEET_LEVELS = 16 };

// State.
void Begin_Page(int area);
const Page_State *Get_Page_State_Record(void);
// Puts back a state taken from Get_Page_State_Record (a sheet run inside a page build ends so).
void Restore_Page_State_Record(const Page_State *state);
int Get_Page_Area(void);
int Set_Page_Font(int font);
int Get_Page_Font(void);
int Set_Page_Text_Colour(int colour);
int Get_Page_Text_Colour(void);
int Set_Page_Fill_Colour(int colour);
int Get_Page_Fill_Colour(void);
const Last_Page_Item *Get_Last_Page_Item(void);
void Set_Last_Page_Item(int x1, int x2, int y1, int y2, int state);

// Hover areas: registered by the sheet runners for their page areas.
int Register_Hover_Area(int escape_area, int page_area, int x1, int y1, int x2, int y2,
                        int *displacement_x, int *displacement_y);
// Removes the entries of that page area, not just the last entry: a sheet that ends drops its
// own areas whatever was registered after them, and a multi-page sheet drops each of its pages.
void Unregister_Hover_Area(int page_area);
int Get_Hover_Area_Count(void);
const Hover_Area *Get_Hover_Area(int index);

// Follows the pointer over the registered page areas (called between events).
void Track_Page_Hover(void);
// Test support: nothing shown by the hover handler.
void Reset_Page_Hover(void);

// Measurement.
int Get_Marked_Text_Width(const char *text);
int Get_Text_Width_In_Font(const char *text, int font);

// Texts, links and symbols; the width used.
int Add_Page_Text(int x, int y, const char *text, const int *state);
int _Add_Page_Text(int x, int y, const char *text, const int *state);
int Add_Page_Text_Printf(int x, int y, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
int Add_Aligned_Page_Text(int x, int y, const char *text, int v_align, int h_align,
                          const int *state);
int Add_Centred_Page_Text(int y, const char *text, const int *state);
int Add_Centred_Page_Label(int y, const char *text, const int *state);
int Add_Shaded_Page_Text(int x, int y, const char *text, const int *state);
int Add_Shaded_Page_Text_Printf(int x, int y, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
int Add_Small_Page_Text(int x, int y, const char *text, const int *state);
int Add_Small_Bold_Page_Text(int x, int y, const char *text, const int *state);
int Add_Page_Link(int x, int y, const char *text, int value, int *variable, const int *state);
int _Add_Page_Link(int x, int y, const char *text, int value, int *variable, const int *state);
int Add_Symbol_Text(int x, int y, const char *symbol, const char *index, const int *state);
int _Add_Symbol_Text(int x, int y, const char *symbol, const char *index, const int *state);
int Add_Bold_Symbol_Text(int x, int y, const char *symbol, const char *index, const int *state);
int Add_Aligned_Symbol_Text(int x, int y, const char *symbol, const char *index, int v_align,
                            int h_align, const int *state);
int _Add_Aligned_Symbol_Text(int x, int y, const char *symbol, const char *index, int v_align,
                             int h_align, const int *state);
int Add_Symbol_With_Exponent(int x, int y, const char *symbol, const char *index,
                             const char *exponent, const int *state);

// Fields.
int Add_Page_Text_Field(int x, int y, char *buffer, int reserved, const int *state);
int Add_Padded_Page_Text_Field(int x, int y, char *buffer, int length, const int *state);
int Add_Limited_Page_Text_Field(int x, int y, char *buffer, int length, int visible,
                                const int *state);
int Add_Page_Radio_Choice(int x, int y, const char *label, int value, int *variable, int *state);
int Get_Choice_Field_Width(const char *texts, int stride, int count, int font);
int Add_Density_Field(int x, int y, double *value, const int *state);
void Clamp_Range_Field_Value(int value, double *number);

// The range registry's entries of a sheet level end with it (level 1 the outermost).
void Drop_Range_Registry_Level(int level);
int Get_Range_Registry_Count(void);

// The sheet level that the registries count for (0: no sheet open); set by the sheet stack.
int Get_Page_Sheet_Level(void);
void _Set_Page_Sheet_Level(int level);

// Test support: the page layer as at program start.
void Reset_Page_State(void);
