// Geometry of a plate strip: straight or circular centre line with a linearly
// varying thickness, built from its end points, sagitta and end thicknesses,
// and the evaluations in the strip's local coordinates (s along, v across).
#pragma once
#include "section/dwqb_model.h"

// Builds a block; nothing when out is null.
void Set_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double sagitta, double t_a,
                       double t_b, double tolerance, DWQB_Line_Geometry *out);
// Point at (s, v); (0, 0) for a null geometry; null outputs are skipped.
void Line_Point(double s, double v, const DWQB_Line_Geometry *g, double *out_y, double *out_z);
// Inverse of Line_Point; (0, 0) for a null geometry.
void Line_Local_Coords(double y, double z, const DWQB_Line_Geometry *g, double *out_s,
                       double *out_v);
// d(Line_Point)/ds; (0, 0) for a null geometry.
void Line_Tangent(double s, double v, const DWQB_Line_Geometry *g, double *out_dy, double *out_dz);
// Point of the centre line (offset `radius` only, no thickness term).
void Line_Centre_Point(const DWQB_Line_Geometry *g, double s, double *out_y, double *out_z);
