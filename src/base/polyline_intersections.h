// Intersection points of a line or a segment with a polyline or polygon, of
// two polylines, and the count of a polyline's self-intersections. A closed
// polyline has the further edge from its last point back to its first.
#pragma once

// Line (unbounded, two-element arrays) with a polyline. The first form
// (re)allocates the result arrays with the tracked layer, or releases them
// (null) when nothing is found; the caller frees them with Free_Double_Array.
// The fixed form writes into the caller's arrays of 10 points.
int Intersect_Line_Polyline(int n, const double *x, const double *y, int closed,
                            const double line_x[2], const double line_y[2], double **result_x,
                            double **result_y);
int Intersect_Line_Polyline_Fixed(int n, const double *x, const double *y, int closed,
                                  const double line_x[2], const double line_y[2], double *result_x,
                                  double *result_y);

// Segment (x1, y1)-(x2, y2) with a polyline, as above.
int Intersect_Segment_Polyline(int n, const double *x, const double *y, int closed, double x1,
                               double y1, double x2, double y2, double **result_x,
                               double **result_y);
int Intersect_Segment_Polyline_Fixed(int n, const double *x, const double *y, int closed, double x1,
                                     double y1, double x2, double y2, double *result_x,
                                     double *result_y);

// Two polylines; results as Intersect_Line_Polyline.
int Intersect_Polylines(int count1, const double *x1, const double *y1, int closed1, int count2,
                        const double *x2, const double *y2, int closed2, double **result_x,
                        double **result_y);

// Crossings of non-adjacent edges.
int Count_Polyline_Self_Intersections(int n, const double *x, const double *y, int closed);
