// Graphic block and drawing state: the "#SHOWGRAFIC" block of the output list
// (header, records, end record " -1" written by the caller), the drawing state
// of the stream drawn on that every drawing primitive and the plot file share,
// and the state setters that write attribute records. All records go through
// Print_To_Optional_File: a null block stream drops them silently.
#pragma once
#include <cstdio>

// A stream's drawing state. Opening a block resets the transform, the
// axis modes, the angle sign, the text angle and the dimension alternation;
// everything else lasts until changed.
struct Plot_Writer_State {
    FILE *block;               // output-list stream of the graphic records (null drops them)
    FILE *saved_block;         // one slot for Redirect_Graphic_Stream / Restore_Graphic_Stream
    double x_scale;            // sheet cm per model unit along x
    double y_scale;            // sheet cm per model unit along y
    double max_scale;          // the larger of the two scales
    double rotation;           // radians; a positive rotation turns the drawing clockwise
    double text_angle;         // radians
    double angle_sign;         // +1, or -1 when exactly one axis of the window is reversed
    int x_axis_mode;           // 1: x runs to the right, 3: reversed
    int y_axis_mode;           // 0: y runs upwards, 2: reversed
    int y_reversed;            // 1 when y_axis_mode is 2
    double y_mirror_sum;       // y1 + y2 of the window: plot y is (sum - y) in y mode 2
    int dimension_alternation; // staggered dimension texts: 0 or 1
    int dimension_style;       // bits 1, 2, 8 of the dimension lines
    double extent_x_min, extent_y_min, extent_x_max, extent_y_max; // model units
    int fill_switch;                     // 0: fill patterns written as 0, filled polygons not drawn
    int extended_mode;                   // 1: groups write 52/53, colour setters write 50/51
    int line_red, line_green, line_blue; // 0 .. 255
    double line_lightness;               // percent
    int fill_red, fill_green, fill_blue;
    double fill_lightness; // percent
    // Group save slots (one level).
    double saved_text_angle, saved_rotation;
    int saved_plot_pen, saved_plot_filling, saved_plot_linetype, saved_plot_font;
    int oli_format_number; // output-list format number (338)
    // Plot part.
    FILE *plot;                // plot stream (null: no plot file)
    double plot_unit_factor;   // sheet cm per model unit, for the head
    int plot_colour_count;     // colours 0 .. count in the tables
    int plot_pen;              // 0 .. 7 * count + 6
    int plot_filling;          // -1: no areas; else 0 .. 3 * count + 2
    int plot_linetype;         // 0 .. 3
    int plot_font;             // 0 .. 11
    int plot_point_counter;    // next point id
    int plot_entity_counter;   // next entity id
    char fill_chart_name[261]; // temporary file of the fill-pattern chart
};

// The state of the stream being drawn on, which every writer reaches through this one pointer:
// the list's own, or while a value sink is open the sink's (graphic_value.h), so that a drawing
// tried in memory never writes the list's.
extern Plot_Writer_State *Plot_Writer;
extern Plot_Writer_State List_Plot_Writer;

// Six captions of 79 characters each; a caption is present when its first
// byte is not zero. Captions 1 to 3 and 4 to 6 form the two caption groups.
struct Graphic_Caption_Set {
    char caption[6][80];
};

// State.
void Init_Plot_Writer_State(Plot_Writer_State *state);

// Block and transform.
int Open_Graphic_Block(FILE *stream, double x1, double y1, double x2, double y2, double x_scale,
                       double y_scale, double rotation, const Graphic_Caption_Set *captions);
int Open_Graphic_Block_Uniform(FILE *stream, double x1, double y1, double x2, double y2,
                               double scale, double rotation, const Graphic_Caption_Set *captions);
int Open_Graphic_Block_Plain(FILE *stream, double x1, double y1, double x2, double y2,
                             double x_scale, double y_scale);
void Redirect_Graphic_Stream(FILE *stream);
void Restore_Graphic_Stream(void);
void Model_To_Sheet(double x, double y, double *sheet_x, double *sheet_y);
void Sheet_Length_To_Model(double length, double *along_x, double *along_y);
void Set_Text_Angle(double angle);
double Get_Text_Angle(void);
void Reset_Drawing_Extents(void);
void Get_Drawing_Extents(double *x_min, double *y_min, double *x_max, double *y_max);
int Choose_Standard_Scale(double a, double b, double c, double d);

// Groups.
void Begin_Graphic_Group(void);
void End_Graphic_Group(void);

// Fill, mode and dash attributes.
void Set_Fill_Switch(int on);
void Set_Fill_Pattern(int pattern);
void Clear_Fill_Pattern(void);
void Set_Extended_Graphic_Mode(int on);
int Get_Extended_Graphic_Mode(void);
void Set_Dash_Pattern(int kind);
void Write_Graphic_Record_61(void);
void Write_Graphic_Record_59(void);
void Write_Graphic_Record_60(void);
void Write_Record_62_Group(int value, int pattern);

// Colours.
void Set_Line_Colour(int red, int green, int blue);
void Set_Line_Colour_Packed(int packed);
void Set_Line_Lightness(double percent);
void Set_Fill_Colour(int red, int green, int blue);
void Set_Fill_Colour_Packed(int packed);
void Set_Fill_Lightness(double percent);
void Adjust_Colour_Lightness(int *red, int *green, int *blue, double percent);
int Pack_RGB(int red, int green, int blue);
void Unpack_RGB(int packed, int *red, int *green, int *blue);
int Lighten_Palette_Colour(int packed, double percent);
int Darken_Palette_Colour(int packed, double percent);

// Output-list format number: above 334 the paragraph-stream forms are written.
int Get_Oli_Format_Number(void);
void Set_Oli_Format_Number(int number);

// Test support: the list's state as at program start, and the one drawn on.
void Reset_Plot_Writer(void);
