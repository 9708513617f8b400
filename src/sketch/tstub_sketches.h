// T-stub sketches: an equivalent T-stub in tension as an elevation or a plan view, and a
// T-stub in compression on concrete, each in a graphic block of its own, with the helpers
// that draw the views, the backing plates and the stiffener or beam flange bounding the rows.
// Model mm, y upward.
#pragma once
#include <cstdio>

#include "component/tstub.h"
#include "component/tstub_compression.h"

// view non-zero: elevation, 0: plan view; scale 1:n, below 0.001 chosen for the larger view.
// Nothing at all when the input check fails or a T-stub given by its effective lengths is
// asked for its plan.
void Draw_Tstub_Tension_Sketch(const Tstub *tstub, FILE *list, double scale, int view);
void Draw_Tstub_Compression_Sketch(const Tstub_Compression *tstub, FILE *list, double scale);

// (x_0, y_0): the web's middle on the flange's outer face (elevation) or on the drawn plate's
// top edge (plan); x_dim, y_dim: where vertical and horizontal dimension lines run.
void Draw_Tstub_Elevation(FILE *list, const Tstub *tstub, double s, double x_0, double y_0,
                          double x_dim, double y_dim);
void Draw_Tstub_Plan(FILE *list, const Tstub *tstub, double s, double x_0, double y_0, double x_dim,
                     double y_dim);
// Backing plates t_bp thick from y up beside the hole at x: outward is the signed offset of
// the outer end from the axis (its sign gives the side), inward the length of the inner one.
void Draw_Tstub_Backing_Plates(double x, double y, double hole_width, double t_bp, double outward,
                               double inward, double x_dim);
// Mode 0 the column stiffener at the far edge y + h, 1 the beam's tension flange at the near
// edge y, 2 the beam flange at the far edge; b the plate's width centred on x.
void Draw_Tstub_Stiffener_Or_Flange(int mode, double x, double y, double b, double h, double a_5,
                                    double a_6, double a_7);
