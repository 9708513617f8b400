// The dimensioned view of one splice position of a bolted cover-plate splice (upper flange,
// web or lower flange): the outer plate with both bolt groups and the joint gap, for a flange
// the strip of the two inner plates, in a graphic block of its own.
#pragma once
#include <cstdio>

#include "drawing/joint_drawing_details.h"
#include "joint/splice_plate.h"

enum { SPLICE_VIEW_PLATES = 2, SPLICE_VIEW_INNER_STRIP = 4 };

// position 0 upper flange, 1 web, 2 lower flange; r model millimetres per sheet centimetre,
// W x H the view's box (mm). fill_slot 0: unfilled plates with grey outlines.
// The frame of that view at r in its box W x H: r free around the box, the inner plates'
// strip 0.4 r more above it.
View_Frame Flange_Web_Detail_Frame(const Splice_Plate_Set *set, double r, double W, double H,
                                   int position, int flags);
void Draw_Sketch_Flange_Web_Detail(int fill_slot, int fill_pattern, const Splice_Plate_Set *set,
                                   double r, double W, double H, double gap, int position,
                                   FILE *stream, int flags);
