// Weld-connection page: the input page of a weld between two plates: the weld and the weld
// sides, the connected plates with an optional packing plate, the method and, with loads,
// the design loads in one of three forms; a scaled picture of the weld as preview.
#pragma once

struct Weld_Connection;

// Builds the page from (x, *y); stores and returns the next free y. The record is in page
// form (Load_Weld_Connection_Page_State).
int Build_Weld_Connection_Page(Weld_Connection *k, int slot, int x, int *y, int step,
                               int small_step, int right, int editable);

// Painter of the preview item: draws into the rectangle and sets Single_Check_Preview_Height.
// The record is in page form and is left so.
void Paint_Weld_Connection_Preview(int x1, int y1, int x2, int y2, const void *record);
