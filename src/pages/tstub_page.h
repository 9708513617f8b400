// T-stub page: the input page of an equivalent T-stub in tension (column flange, end plate
// between the beam flanges, extended part of an end plate; two or four bolts per row): the
// bolts and the flange plate above, the check parameters, row forces and utilisation below,
// and a scaled section across one bolt row as preview.
#pragma once

struct Tstub;

// Builds the page from (x, *y); stores and returns the next free y. The record is in page
// form (Load_Tstub_Page_State).
int Build_Tstub_Page(Tstub *t, int slot, int x, int *y, int step, int small_step, int right,
                     int editable);

// Painter of the preview item: draws into the rectangle and sets Single_Check_Preview_Height.
// The record is in page form and is left so.
void Paint_Tstub_Preview(int x1, int y1, int x2, int y2, const void *record);

// Two rectangles of the given height down from top_y beside a hole of hole_width centred on
// axis_x, reaching left_extent and right_extent from the axis; filled and outlined in black.
void Draw_Plate_Beside_Hole(int axis_x, int top_y, int hole_width, int height, int left_extent,
                            int right_extent, int colour);
