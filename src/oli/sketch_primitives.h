// Sketch primitives: the filled and outlined figures (lines, circles, polygons, rectangles,
// bands, hexagons, triangles, rings) that every sketch of the output list is built from,
// each one graphic group in palette slots, and the point-list helpers that rotate points
// and sample quarter arcs. Coordinates are model values of the open graphic block.
#pragma once

// 0 within 0.001 of 0, 1 or -1 within 0.001 of 1 or -1, else v: keeps sines and cosines of
// quarter angles exact.
double Snap_Unit_Value(double v);

// Figures. Argument roles after the geometry: fill slot (negative: no fill), fill pattern,
// pen (line-width record), outline slot.
void Draw_Sketch_Line(double x1, double y1, double x2, double y2, int slot, int pen);
void Draw_Sketch_Circle(double x, double y, double radius, int fill_slot, int fill_pattern, int pen,
                        int outline_slot);
void Draw_Sketch_Polygon(int n, const double *x, const double *y, int fill_slot, int fill_pattern,
                         int pen, int outline_slot);
void Draw_Sketch_Rectangle(double x1, double y1, double x2, double y2, int fill_slot,
                           int fill_pattern, int pen, int outline_slot);
void Draw_Sketch_Quad(double xa, double ya, double xb, double yb, double w, double h, int fill_slot,
                      int fill_pattern, int pen, int outline_slot);
void Draw_Sketch_Filled_Quad(double x, double y, double w, double h, double angle, int fill_slot,
                             int fill_pattern, int pen, int outline_slot);
void Draw_Sketch_Hexagon(double x, double y, double r, int fill_slot, int fill_pattern, int pen,
                         int outline_slot);
void Draw_Sketch_Circle_Polygon(double x, double y, double r, int fill_slot, int fill_pattern,
                                int pen, int outline_slot);
void Draw_Sketch_Right_Triangle(int kind, double x0, double y0, double dx, double dy, double angle,
                                int fill_slot, int outline_slot);
void Draw_Sketch_Triangle_Mark(double x, double y, double r, double a1, double da, int fill_slot,
                               int pen, int outline_slot);
void Draw_Sketch_Symbol(double x, double y, double r, int type, int fill_slot, int pen,
                        int outline_slot);
void Draw_Sketch_Ring(int n, double x, double y, double outer_radius, double inner_radius,
                      int fill_slot, int fill_pattern, int outline_switch, int outline_slot);
void Draw_Sketch_Circle_If_Visible(double x, double y, double r, int fill_slot, int fill_pattern,
                                   int pen, int outline_slot);

// Point lists, turned in place about (cx, cy) by the angle a (radians, clockwise on the
// sheet): x' = cx + dx cos a + dy sin a, y' = cy - dx sin a + dy cos a.
void Rotate_Sketch_Points(double *x, double *y, int n, double cx, double cy, double a);
void Rotate_Sketch_Points_6(double x[6], double y[6], double cx, double cy, double a);
void Rotate_Sketch_Points_4(double x[4], double y[4], double cx, double cy, double a);
void Rotate_Sketch_Point(double *x, double *y, double cx, double cy, double a);
// n inner points of a quarter arc about (cx, cy): point j = 1..n at t = (s + j) (pi/2)/(n + 1),
// (cx + rx sin t, cy - ry cos t), into entries 0..n-1; reversed when direction < 0.
void Make_Quarter_Arc_Points(double *x, double *y, int s, int n, double cx, double cy, double rx,
                             double ry, int direction);
