// Cross-section values of a plane figure bounded by one polygon: area,
// perimeter, centroid, static, second and product moments about the origin,
// and the equivalent rectangle with its principal-axis angle. Signed values
// are positive for a counter-clockwise polygon in the y-up plane.
#pragma once

struct Polygon_Centroid {
    double x;
    double y;
};

// Centroid. A count below 1 gives NaN; a polygon of zero area, which has no
// area centroid, gives the mean of its points.
int Calc_Polygon_Centroid(int n, const double *x, const double *y, double *xs, double *ys);
Polygon_Centroid Get_Polygon_Centroid(int n, const double *x, const double *y);

// Sums over the edges (0 for a count below 1).
double Calc_Polygon_Area(int n, const double *x, const double *y);
double Calc_Polygon_Perimeter(int n, const double *x, const double *y);
double Calc_Polygon_Static_Moment_X(int n, const double *x, const double *y);
double Calc_Polygon_Static_Moment_Y(int n, const double *x, const double *y);
double Calc_Polygon_Second_Moment_X(int n, const double *x, const double *y);
double Calc_Polygon_Second_Moment_Y(int n, const double *x, const double *y);
double Calc_Polygon_Product_Moment(int n, const double *x, const double *y);

// Equivalent rectangle: moves the polygon in place so that its centroid is the
// origin, then gives the width b, the height h and the principal angle phi.
int Calc_Equivalent_Rectangle(int n, double *x, double *y, double *b, double *h, double *phi);
