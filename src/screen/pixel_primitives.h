// Screen pixel primitives: the small figures the screen pictures are built from (polygons,
// circles, rings, boxes, wedges, fillets, circle segments, labels, marked distances, arrows),
// each a short sequence of the GUI library's pixel calls, and the rounding of model lengths
// to window pixels. Coordinates are window pixels, x right, y down.
#pragma once

// Pixel count of a model length times the scale: sign(v)*trunc(|v| + 5/9), so a fraction of
// 4/9 rounds up. A NaN gives 0 and magnitudes beyond 1,000,000 saturate there.
int Round_To_Pixel(double v);

// Turns points in place about (cx, cy) by a (radians, counter-clockwise on the screen),
// with exact values at the quarter turns.
void Rotate_Pixel_Points(int cx, int cy, int *x, int *y, int n, double a);
void Rotate_Pixel_Point(int cx, int cy, int *x, int *y, double a);
void Rotate_Pixel_Quad(int cx, int cy, int x[4], int y[4], double a);

// Figures. A negative fill, line colour or thickness leaves that part out; every figure but
// Draw_Pixel_Circle_Segment and Draw_Marked_Distance leaves the foreground colour as it found it.
void Draw_Pixel_Polygon(int n, const int *x, const int *y, int fill, int thickness, int line);
void Draw_Pixel_Polygon_Closed(int n, const int *x, const int *y, int fill, int thickness,
                               int line);
// n corners clockwise on the screen from (cx + r, cy); more than 64 draw nothing.
void Draw_Pixel_Circle(int cx, int cy, int r, int n, int fill, int thickness, int line);
// A ring slit along +x when r_in lies strictly between 0 and r_out, else the plain disc.
void Draw_Pixel_Ring(int cx, int cy, int r_out, int r_in, int n, int fill, int thickness, int line);
void Fill_Pixel_Rectangle(int x1, int y1, int x2, int y2, int colour);
void Draw_Pixel_Box(int x1, int y1, int x2, int y2, int fill, int thickness, int line);
void Draw_Pixel_Line(int x1, int y1, int x2, int y2, int colour, int thickness);
// Rectangle w x h centred on (x, y), turned by angle (radians).
void Draw_Pixel_Rotated_Rectangle(int x, int y, int w, int h, double angle, int fill, int thickness,
                                  int line);
// Triangle from (x, y) with two legs of r pixels at start and start + span (radians).
void Draw_Pixel_Wedge(int x, int y, int r, double start, double span, int fill, int thickness,
                      int line);
// Wedge of a quarter turn starting at quadrant * pi/2 (quadrants 0 to 3).
void Draw_Pixel_Quadrant_Wedge(int x, int y, int r, int quadrant, int fill, int thickness,
                               int line);
// Right triangle of legs w (leftward) and h (downward) at (x, y), turned by angle.
void Draw_Pixel_Weld_Triangle(int x, int y, int w, int h, double angle, int kind, int fill,
                              int line);
// Concave spandrel of a root radius r in the corner (cx, cy); quadrant 0 right and up, 1 up
// and left, 2 left and down, 3 down and right.
void Draw_Pixel_Fillet(int cx, int cy, int r, int quadrant, int fill, int thickness);
// Circular segment from start over span (degrees; 0 left of the centre, 90 below it) in
// steps of 11.25 degrees; the span counts at most a full turn. Leaves black or the fill
// colour selected.
void Draw_Pixel_Circle_Segment(int x, int y, int r, double start, double span, int fill,
                               int thickness);
// Text in a raster font (kind 1: 4098, 2: 4097, else 4096); align 1 ends it at x.
void Draw_Pixel_Label(int x, int y, const char *text, int align, int colour, int font_kind);
// Line with white-dotted, black-ringed ends and an optional text (placement 0 above the
// start, 1 beside the middle, 2 below right of the middle). Leaves black and font 4096.
void Draw_Marked_Distance(int x1, int y1, int x2, int y2, const char *text, int placement);
// Arrow of length L from (x, y) towards (-cos angle, +sin angle) with its text beyond the tip.
void Draw_Pixel_Arrow(int x, int y, int L, const char *text, double angle);
