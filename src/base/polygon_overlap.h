// Common area of two simple polygons, traced as an outline, and a strict test
// whether two segments cross. Built on the point-in-polygon test and the
// segment crossing of the plane geometry module.
#pragma once

// Outline of the common area into the caller's arrays of capacity points;
// *count receives the number of points (0 when there is none). Only the
// first closed piece of a non-convex overlap is traced.
void Intersect_Polygons(const double *x1, const double *y1, int n1, const double *x2,
                        const double *y2, int n2, double *out_x, double *out_y, int *count,
                        int capacity);

// 1 when the segments P1P2 and P3P4 cross at a point inside both (a crossing
// at a segment's second end point counts, at its first does not), else 0.
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);
