// Points on one straight line through P1 and P2: the point at a distance
// along it, the parallel at a distance, perpendicular projections, the
// distance of a point from it, the on-line test, and the extent of a point
// set in a direction. Point arrays are an x array, a y array and an int count.
#pragma once

// Points along the line.
void Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_second,
                      double *x, double *y);
int  Point_Along_Segment(double x1, double y1, double x2, double y2, double d, double *x,
                         double *y);

// Parallels and projections (in place).
void Shift_Line_Parallel(double *x1, double *y1, double *x2, double *y2, double d);
void Project_Points_On_Line(int n, double *x, double *y, double x1, double y1, double x2,
                            double y2);

// Distances and tests.
double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);
int    Is_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, int n);
double Calc_Points_Extent_In_Direction(int n, const double *x, const double *y, double a);
