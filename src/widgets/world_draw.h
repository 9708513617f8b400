// Screen drawing of model geometry: the process-wide view transform (origin, turn, scales
// per axis) with the pen, and the primitives that map world points through it onto the
// window with the pixel calls: dots, lines, bands, rectangles, circles, polygons, arrows,
// texts, dimensions as structural drawings write them, and an axis cross.
// The output list has its own Draw_Axis_Cross (six arguments) in oli/symbols.h.
#pragma once

// View transform and pen.
void Set_View_Transform(double x0, double y0, double angle, double sx, double sy);
double Get_View_Scale_X(void);
double Get_View_Scale_Y(void);
// Both pointers: maps the point in place; only x (or y): scales a length along that axis.
void World_To_View(double *x, double *y);
// Maps a view point back (both pointers required; a null one does nothing).
void View_To_World(double *x, double *y);
// View length of the segment between two world points.
double Get_View_Distance(double x1, double y1, double x2, double y2);
void Set_Pen_Width(int width);
int Get_Pen_Width(void);
// Stores the line style and passes it to pxSLn.
void Set_Line_Style(int style);
int Get_Line_Style(void);
// User fill patterns (pxSUFA) and their 16 rows.
void Set_Dot_Fill_Pattern(void);
void Set_Wave_Fill_Pattern(void);
void Set_Stripe_Fill_Pattern(void);
const int *Dot_Fill_Pattern(void);
const int *Wave_Fill_Pattern(void);
const int *Stripe_Fill_Pattern(void);
// Transform and pen as at program start.
void Reset_View_Transform(void);

// World primitives (world coordinates and lengths).
void Draw_World_Dot(double x, double y);
void Draw_World_Line(double x1, double y1, double x2, double y2);
// Band of the world width centred on the segment; pattern null: solid.
void Fill_World_Band(double x1, double y1, double x2, double y2, double width, const int *pattern);
void Draw_World_Rectangle(double x1, double y1, double x2, double y2);
void Draw_World_Centred_Rectangle(double cx, double cy, double w, double h);
void Fill_World_Rectangle(double x1, double y1, double x2, double y2);
void Fill_World_Centred_Rectangle(double cx, double cy, double w, double h);
void Clear_World_Rectangle(double x1, double y1, double x2, double y2);
void Draw_World_Circle(double cx, double cy, double r);
void Fill_World_Circle(double cx, double cy, double r);
// A count below 1 draws nothing.
void Draw_World_Polygon(int n, const double *xs, const double *ys);
void Fill_World_Polygon(int n, const double *xs, const double *ys);
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int filled);
void Draw_World_Text(double x, double y, const char *text, int font, int bold);
void Draw_World_Plain_Text(double x, double y, const char *text, int font);
void Draw_World_Bold_Text(double x, double y, const char *text, int font);
void Draw_World_Right_Text(double x, double y, const char *text, int font);
void Draw_World_Boxed_Text(double x, double y, const char *text, int font, int h_align,
                           int v_align);

// Dimensions and axis cross.
// mode 0: y1, y2 are view pixels; mode 1: x1, x2 are; else all world values.
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text,
                          const char *index, double extension);
// The segment's length in metres as drawings write it ("24" with index "5", "1.25");
// nothing below 0.01.
void Draw_Length_Dimension(int mode, double x1, double y1, double x2, double y2,
                           double extension);
// Text and index Draw_Length_Dimension writes for a length in metres; 0 when it draws nothing.
int Format_Length_Dimension(double length, char *text, int text_size, char *index,
                            int index_size);
void Draw_Axis_Cross(double x0, double y0, const char *label_x, const char *label_y, double lx,
                     double ly, double angle, double scale);
