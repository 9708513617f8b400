// Dimension chains: points collected one by one in a pointer array, put in
// order along one line, and measured pair by pair with the dimension lines.
// A chain writer consumes the chain: it frees the points and empties the
// array (a chain of fewer than two points is left as it is).
#pragma once

struct Pointer_Array;

// Appends a point (two doubles, x then y, owned by the array until a writer
// consumes it); 1 when added, 0 when memory ran short.
int Add_Chain_Point(Pointer_Array *chain, double x, double y);

// Unit text: exactly "cm" writes lengths divided by the unit value in
// centimetres, exactly "mm" plain drawing units, anything else (or null)
// metres. h, the unit value and the mode go on to the dimension lines.
// Order: 0 by x descending, 1 by y descending, 2 by x ascending, 3 by y
// ascending; horizontal orders set every y to c, vertical ones every x.
// Both return the largest result of the dimensions drawn, 0 for none.
double Draw_Dimension_Chain(Pointer_Array *chain, const char *unit_text, int order, double c,
                            double h, double unit, int mode);
double Draw_Inclined_Dimension_Chain(Pointer_Array *chain, const char *unit_text, double x0,
                                     double y0, double angle, double h, double unit, int mode);
