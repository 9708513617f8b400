// Bolted-connection page: the input page of a lap joint with bolts, rivets or injection bolts,
// or of a pin between eye bars: the fastener and the connected plates above, the check
// parameters, categories, forces and utilisation below, and a scaled section as preview.
#pragma once

struct Bolted_Connection;

// Builds the page from (x, *y); stores and returns the next free y. The record is in page
// form (Load_Bolted_Connection_Page_State).
int Build_Bolted_Connection_Page(Bolted_Connection *c, int slot, int x, int *y, int step,
                                 int small_step, int right, int editable);

// Painter of the preview item: draws into the rectangle and sets Single_Check_Preview_Height.
// The record is in page form and is left so.
void Paint_Bolted_Connection_Preview(int x1, int y1, int x2, int y2, const void *record);
