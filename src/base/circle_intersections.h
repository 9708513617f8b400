// Circles given by centre and radius: their intersection points with lines,
// segments, rays and open polylines, the position of a point relative to a
// circle, the overlap of two circles and the regular polygon of equal area.
#pragma once

// Intersections. Lines, segments and rays are two-element x and y arrays;
// out arrays hold two points. Results count the points found.
int Intersect_Circle_Line(double cx, double cy, double r, const double line_x[2],
                          const double line_y[2], double out_x[2], double out_y[2]);
int Intersect_Circle_Segment(double cx, double cy, double r, const double segment_x[2],
                             const double segment_y[2], double out_x[2], double out_y[2]);
int Intersect_Circle_Segment_Ex(double cx, double cy, double r, const double segment_x[2],
                                const double segment_y[2], int with_ends, double out_x[2],
                                double out_y[2]);
int Intersect_Circle_Ray(double cx, double cy, double r, const double ray_x[2],
                         const double ray_y[2], double out_x[2], double out_y[2]);

// Intersections with an open polyline (count - 1 edges; the closed flag is
// not read). The first form (re)allocates the result arrays with the tracked
// layer, or releases them (null) when nothing is found; the caller frees them
// with Free_Double_Array. The fixed form stores at most 10 points.
int Intersect_Circle_Polyline(int count, const double *x, const double *y, int closed, double cx,
                              double cy, double r, double **result_x, double **result_y);
int Intersect_Circle_Polyline_Fixed(int count, const double *x, const double *y, int closed,
                                    double cx, double cy, double r, double *result_x,
                                    double *result_y);

// Position of a point: 2 on the circle, 1 inside, 0 outside.
int Classify_Point_To_Circle(double cx, double cy, double r, double px, double py);

// Overlap of two circles with the distance d of their centres.
int Calc_Circle_Overlap(double r1, double r2, double d, double *area, double *width, double *chord);
double Calc_Circle_Overlap_Area(double r1, double r2, double d);

// Regular n-gon of the circle's area, vertex 0 at (cx + R, cy).
int Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double *x, double *y);
