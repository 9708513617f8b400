// Intersections of straight lines and segments in slope form: two lines, two
// segments, a ray and a segment, a line and a segment, and the common range of
// two parallel segments. The slope form and the tolerant range test are shared
// with the polyline, polygon and offset routines, which repeat them per edge.
#pragma once

// Slope form of the line through two points. A line whose two x values lie
// within 1e-5 of each other is vertical: its slope is the marker 1e100.
struct Slope_Form {
    double slope;     // dy/dx, or 1e100 for a vertical line
    double intercept; // y at x = 0 (0 for a vertical line)
    double x;         // x of the first point: the x of a vertical line
};

// Slope form and its intersection rule.
void Make_Slope_Form(double xa, double ya, double xb, double yb, Slope_Form *line);
int Slope_Forms_Parallel(const Slope_Form *first, const Slope_Form *second);
void Intersect_Slope_Forms(const Slope_Form *first, const Slope_Form *second, double *x, double *y);

// Tolerant range tests: values rounded to a number of decimals.
int Value_Between_Rounded(double v, double a, double b, int decimals);
int Point_On_Segment_Rounded(double px, double py, double x1, double y1, double x2, double y2,
                             int decimals);

// Intersections. The line-line routine is named apart from the determinant
// form of the plane geometry module, whose result differs for vertical lines.
int Intersect_Lines_Slope_Form(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double *x, double *y);
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double *x, double *y);
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double *x, double *y);
int Intersect_Line_Segment(double *x, double *y, const double line_x[2], const double line_y[2],
                           const double segment_x[2], const double segment_y[2]);
int Calc_Parallel_Segments_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                                   double x4, double y4, double *out_x1, double *out_y1,
                                   double *out_x2, double *out_y2);
