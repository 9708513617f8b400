// Private helpers of the sketches in src/sketch: the first steps of every component sketch,
// black lines, unoutlined fills, weld marks, dimensions, the line-width and dash records,
// the pair of pulling forces and the bound on record row counts.
// Not for use outside src/sketch.
#pragma once
#include <cstdio>

#include "oli/sketch_palette.h"

static const double Sqrt2 = 1.4142135623730951;

// Palette and style, as every component sketch starts.
void _Begin_Sketch(void);
// A black line, pen 1.
void _Line(double x1, double y1, double x2, double y2);
// A filled rectangle without outline.
void _Box(double x1, double y1, double x2, double y2, const Sketch_Style_Entry &style);
void _Box(double x1, double y1, double x2, double y2, int slot, int pattern);
// The grey weld triangle of a fillet weld of throat a at a corner.
void _Weld_Mark(double x, double y, double a, int type);
// A dimension line with text height 0.1.
void _Dimension(double x1, double y1, double x2, double y2, int placement);
// The line-width record (1 thin, 2 thick, 3 force arrows).
void _Pen(int width);
// Dashed hidden edges on, solid lines again.
void _Hidden_On(void);
void _Solid(void);
// A pair of forces pulling apart, each labelled beside its tail.
void _Force_Pair(double x_left, double x_right, double y, double length, double s,
                 const char *label);
// A closed polygon filled in a slot and pattern with its black outline, one group; writes no
// line-width record, so the caller's class stays.
void _Filled_Outline(int n, const double *x, const double *y, int slot, int pattern);
// The opening records of a sketch in a block of its own, and its end with the list's
// position moved below it.
void _Open_Own_Block(FILE *list, double left, double top, double right, double bottom, double f);
void _Close_Own_Block(FILE *list);
// The stream a component sketch hands to the profile sketch: none at scale 0 (the box opened no
// block), where the profile sketch would otherwise open a block of its own in the list.
FILE *_Profile_Stream(FILE *list, double s);
// A count of rows read from a record, bounded to its 20 entries.
int _Rows(int n);
