// Changes of a polygon's or polyline's shape: parallel offset, offset of the
// corners along their bisectors, scaling and growing about the centroid, and
// clipping by a directed line. All but the clipping change the arrays in place.
#pragma once

// Offset. A positive count is a closed polygon, a negative one an open
// polyline of |count| points; d > 0 moves to the left of each segment.
void Offset_Polyline(double *x, double *y, int count, double d);
int Offset_Polygon_Along_Bisectors(int n, double *x, double *y, double d);

// Scaling about the centroid.
int Scale_Polygon_About_Centroid(int n, double *x, double *y, double factor);
int Grow_Polygon_From_Centroid(int n, double *x, double *y, double wx, double wy);

// Keeps the part left of the directed line P0->P1. The result arrays are
// (re)allocated with the tracked layer (the caller frees them with
// Free_Double_Array) and hold at least n + 2 points; 1 when the line crosses
// an edge, else 0.
int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double line_x[2],
                         const double line_y[2], int *out_count, double **result_x,
                         double **result_y);
