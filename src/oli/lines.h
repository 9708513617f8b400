// Straight-edged drawing primitives: lines, polylines, rectangles, polygons
// and bands. Each takes model coordinates, widens the drawing extents, writes
// its record into the open graphic block and, while a plot file is open, its
// plot entities ("-line"/"-point" pairs, "-area" entities).
#pragma once

// Lines.
void Draw_Line(double x1, double y1, double x2, double y2);
void Draw_Polyline(int n, const double *x, const double *y);

// Rectangles (two corners, or a centre with width and height).
void Draw_Rectangle_Outline(double x1, double y1, double x2, double y2);
void Draw_Rectangle(double x1, double y1, double x2, double y2);
void Draw_Centred_Rectangle_Outline(double x, double y, double width, double height);
void Draw_Centred_Rectangle(double x, double y, double width, double height);
void Draw_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double inner_x1,
                              double inner_y1, double inner_x2, double inner_y2);

// Polygons (the caller's arrays are not changed).
void Draw_Filled_Polygon(int n, const double *x, const double *y);
void Draw_Polygon(int n, const double *x, const double *y);
void Draw_Filled_Triangle(const double x[3], const double y[3]);
void Draw_Filled_Polygon_With_Holes(int n, const double *x, const double *y, int hole_count,
                                    const int *hole_sizes, const double *hole_x,
                                    const double *hole_y, int circle_count, const double *circle_x,
                                    const double *circle_y, const double *circle_areas);
void Draw_Band(double x1, double y1, double x2, double y2, double width, int outline);

// Dimension style bits read by the dimension lines (1, 2, 8).
void Set_Dimension_Style(int bits);
