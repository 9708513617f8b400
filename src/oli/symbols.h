// Axes, section lines and drawing symbols: each symbol but the bold text is
// one group of records of the open graphic block (and plot entities while a
// plot file is open). Coordinates are model coordinates, sizes sheet
// centimetres, texts code-page-850 strings. The screen has its own Draw_Axis_Cross (eight
// arguments) in widgets/world_draw.h.
#pragma once

// Labelled axes and section lines.
void Draw_Axis_Cross(double x, double y, const char *label1, const char *label2, double size,
                     double angle);
void Draw_Dash_Dot_Axis(double x1, double y1, double x2, double y2, double len, const char *label1,
                        const char *label2);
void Draw_Axis_Arrow(double x, double y, double size, double angle, const char *label);

// Level marks (a triangle standing on its apex at (x, y)).
void Draw_Level_Mark(double x, double y, double length, const char *text1, const char *text2,
                     int pattern, double size);
void Draw_Level_Triangle(double x, double y, const char *text, int filled, double size);
void Draw_Ground_Level_Mark(double x, double y, const char *text, double size);

// Supports and ground (angles in degrees, turning clockwise).
void Draw_Support_Symbol(double x, double y, double angle, int pattern, int hinge, int base_line,
                         double size);
void Draw_Ground_Hatch(double x, double y, double angle, double size);

// Labelled lines and texts.
void Draw_Span_Arrow(double x1, double y1, double x2, double y2, const char *text1,
                     const char *text2);
void Draw_Rebar_Label(double x1, double y1, double x2, double y2, double h, int grade, int diameter,
                      double spacing, double area, double cover, double v, int position_number);
void Draw_Bold_Text(double x, double y, const char *text);
