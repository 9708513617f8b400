// Detail views of a beam side with a plate at the beam end: the end plate seen face on with
// its numbered bolt rows, drawn either in a block of its own in the list or into the
// caller's open block at the caller's point and scale.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

struct Side_Result;

// flags: 2 end-plate view, 4 beam-end weld view, 8 haunch weld view, 16 column-section weld
// view. stream null: embedded mode at (x0, y0), the plate's centre line and the upper flange
// face. Returns the sheet width the views took in a block of their own, else 0.
double Draw_Sketch_Joint_Details(int fill_slot, int fill_pattern, const Joint_Geometry *g,
                                 double x0, double y0, double r, int side,
                                 const Side_Result *result, FILE *stream, int flags, int plot_file);

// Flange-angle views of a side connected by angles: flags 2 the side view in the web's plane,
// 4 the view along the beam, 8 the lower flange. With a stream each view stands in a block of
// its own under the heading "Details" (returns the side view's sheet width, cm); without one
// the bare angle with its filler plate and bolts is drawn into the caller's open block at
// (x0, y0) and scale r (returns 0).
double Draw_Sketch_Section_Detail(int fill_slot, int fill_pattern, const Joint_Geometry *g,
                                  double x0, double y0, double r, int side, FILE *stream,
                                  int flags);

// The sheet widths (cm) the two functions above return for a list's views of their own at r,
// worked out from the joint's measures without drawing them.
double Joint_Details_Width(const Joint_Geometry *g, double r, int side, int flags);
double Section_Detail_Width(const Joint_Geometry *g, double r, int side, int flags);
