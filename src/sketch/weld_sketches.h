// Weld sketches: the cross-section of a welded joint between plate 1 (its lower face the
// reference line) and plate 2, standing against it at the weld's opening angle or continuing
// it in line; the weld triangles, the plates with a packing plate, and the complete sketch of
// a single weld connection in a graphic block of its own. Model mm, y upward.
#pragma once
#include <cstdio>

#include "fastener/weld.h"
#include "fastener/weld_connection.h"

// One weld triangle rooted at (x_r, y_r): side 0 right of the root, 1 left; leg c, height h,
// shift e of the far corner; the throat's foot offsets f_y, f_x (kind 0); turned (kind 2
// only) a quarter turn about the root. Kinds other than fillet and butt draw nothing.
void Draw_Weld_Triangle(int side, int kind, int no_dim, double s, double x_r, double y_r, double c,
                        double h, double e, double f_y, double f_x, int turned, int with_dimension);
// The weld cross-sections at the joint of plate 2 (thickness t) with the line y at x; sides
// 0 both, 1 left, 2 right; t_f the packing plate (0 none).
void Draw_Weld_Section(double s, double x, double y, const Weld *weld, int sides, double t_f,
                       double t);
// The plates (of an in-line butt joint the left t_A and the right t_B) with their labels and
// thickness dimensions at X0, X1 (vertical) and Y0 (horizontal).
void Draw_Weld_Plates(double x, double y, const Weld *weld, int sides, double t_f, double t_A,
                      double t_B, int label_A, int label_B, double X0, double Y0, double X1);
// The sketch of one weld connection in its own block; scale 1:n, below 0.001 chosen to fit.
// Nothing at all when the connection's input check fails.
void Draw_Weld_Connection_Sketch(const Weld_Connection *connection, FILE *list, double scale);
