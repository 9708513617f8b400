// Polygon orientation, containment and overlap: orientation by the signed
// area, the position of a point relative to a polygon, the length of one
// outline inside another polygon, the common area by sampling, rectangles,
// bounding boxes and the removal of reflex and repeated vertices. Polygons
// close implicitly; the plane is taken with y upwards.
#pragma once

// Orientation (flag bit 0: 1 counter-clockwise, 0 clockwise).
void Orient_Polygon(int n, double *x, double *y, int flag);
void Make_Polygon_Counterclockwise(int n, double *x, double *y);
void Make_Polygon_Clockwise(int n, double *x, double *y);
void Copy_Polygon_Flipped_Y(int n, const double *x, const double *y, double h, double *result_x,
                            double *result_y);

// Containment: 0 outside, 1 inside, 2 on the outline.
int Classify_Point_To_Polygon(int n, const double *x, const double *y, double px, double py);
double Calc_Outline_Length_Inside_Polygon(int n, const double *x, const double *y, int m,
                                          const double *x2, const double *y2);

// Overlap of two polygons, sampled on a grid of cells.
int Calc_Polygons_Overlap(int count1, const double *x1, const double *y1, int count2,
                          const double *x2, const double *y2, double *area, double *width,
                          double *height);
double Calc_Polygons_Overlap_Area(int count1, const double *x1, const double *y1, int count2,
                                  const double *x2, const double *y2);

// Rectangles and boxes.
void Make_Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]);
int Calc_Bounding_Box(int n, const double *x, const double *y, double *x_min, double *y_min,
                      double *x_max, double *y_max);

// Clean-up; each returns the number of points kept at the front of the arrays.
int Remove_Reflex_Vertices(int n, double *x, double *y);
int Remove_Repeated_Points(int n, double *x, double *y);
