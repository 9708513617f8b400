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

// A view in a block of its own: its window (model mm: the content with the label rows
// beside it), drawn at k sheet cm per model mm (r = model mm per sheet cm, as the view
// computes it), where it stands in its row (left, sheet cm from the list's margin) and the
// room it keeps free after itself there (gap, cm). The view draws in this window, and the
// row's width is taken from it.
struct View_Frame {
    double x1, y1, x2, y2;
    double k, r;
    double left, gap;
};
// The frame of a view whose content is W x H (model mm) from (0, 0): 0.4 r free to the left
// and below it, right and top (cm, multiples of r) beyond its content, label rows included.
View_Frame View_Frame_Around(double W, double H, double r, double k, double right, double top,
                             double gap);
// How far the view reaches in its row, from the list's margin, with the room after it (cm).
double View_Frame_Reach(const View_Frame &frame);

// The frames of the views the two functions above write in blocks of their own at r (below
// 0.001: each at a scale of its own), in the order written, the first at left 0: how many,
// at most 4 (joint details) or 2 (flange angles).
int Joint_Details_Frames(const Joint_Geometry *g, double r, int side, int flags,
                         View_Frame frames[4]);
int Section_Detail_Frames(const Joint_Geometry *g, double r, int side, int flags,
                          View_Frame frames[2]);
