// Plane segment and polygon helpers on points given as separate x and y doubles:
// point-in-polygon and collinearity tests with a tolerance, area, centroid and
// perimeter, the offset of a polygon's corners, and intersections of lines,
// segments and circles. Polygons are n points, closed implicitly.
#pragma once

// Point tests.
int Point_In_Polygon(int n, const double *x, const double *y, double px, double py,
                     double tolerance);
int Points_Collinear(double x1, double y1, double x2, double y2, double x3, double y3,
                     double tolerance);
int Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                         double tolerance);

// Polygon values and offset.
void Polygon_Values(int n, const double *x, const double *y, double *centroid_x,
                    double *centroid_y, double *area, double *perimeter);
int  Offset_Polygon(int n, double *x, double *y, double distance);
// Signed area by the shoelace formula: positive for a counter-clockwise polygon.
double Calc_Polygon_Signed_Area(int n, const double *x, const double *y);

// Intersections and distances.
int    Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double *x, double *y);
// 1 when the line through points 1 and 2 and the line through points 3 and 4 are parallel, by
// the determinant below which Intersect_Lines finds no crossing point.
int    Lines_Parallel(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4);
int    Cross_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4, double *x, double *y);
double Distance_Point_Segment(double x1, double y1, double x2, double y2, double px,
                              double py);
int    Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2,
                         int side, double *x, double *y);
