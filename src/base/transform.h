// Point transforms and angles: moving point arrays into and out of a local
// frame (origin, angle in radians counter-clockwise, scale), the angle of a
// line P1->P2 from which every geometry routine builds its line frame, and a
// few angle helpers. Angles are radians except for the degree bisector.
#pragma once

// Frame transforms of point arrays (in place; a count below 1 changes nothing).
void Transform_Points_To_Frame(double *x, double *y, int n, double x0, double y0, double a,
                               double s);
void Transform_Points_From_Frame(double *x, double *y, int n, double x0, double y0, double a,
                                 double s);
void Transform_Points_To_Frame_Rounded(double *x, double *y, int n, double x0, double y0,
                                       double a, double s, int *ix, int *iy);

// Angles of lines and directions.
double Calc_Line_Angle(double x1, double y1, double x2, double y2);
double Calc_Direction_Angle(double x1, double y1, double x2, double y2);
double Calc_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4);

// Angle arithmetic.
double Calc_Bisector_Angle_Deg(double a, double b);
double Calc_Bisector_Angle_Rad(double a, double b);
double Normalize_Angle_Rad(double a);
double Mirror_Coordinate(double a, double b);
