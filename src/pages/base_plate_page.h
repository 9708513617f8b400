// Base-plate page: the input page of a T-stub in compression (a base plate on its bed, or a
// T-stub flange) with its scaled section preview, the check parameters and, with loads, the
// design force and the utilisation of the last check.
#pragma once

struct Tstub_Compression;

// Builds the page from (x, *y); stores and returns the next free y.
int Build_Base_Plate_Page(Tstub_Compression *c, int slot, int x, int *y, int step, int small_step,
                          int right, int editable);

// Painter of the preview item: draws into the rectangle and sets Single_Check_Preview_Height.
// The record is in page form (F_C,Ed in kN) and is left so.
void Paint_Base_Plate_Preview(int x1, int y1, int x2, int y2, const void *record);

// Fillet-weld triangle with its right angle at (x, y), legs up and to the left (left flag) or
// to the right; filled in the colour, the hypotenuse black.
void Draw_Fillet_Weld_Triangle(int x, int y, int leg, int left, int colour);
