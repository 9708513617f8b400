// Three-dimensional section export: a member as its cross-section extruded along its axis,
// written as a text face list (side faces of every loop edge, end caps of every region with
// its holes joined by bridge edges) for the environment's three-dimensional view.
#pragma once
#include <cstdio>

struct Profile_Outline;

// With an outline its regions are made first (mode of the region subdivision); without one
// the current region set is written. The set is freed afterwards in either case. p0 and p1
// are the axis ends, frame the axis, y and z directions (three components each).
void Write_Section_Solid(const Profile_Outline *outline, FILE *stream, int colour, int mode,
                         const double *p0, const double *p1, const double *frame);
