// The explanatory sketch of a basic component as the joint resistance asks for it between
// the input check and the computation: its placement, extents and view (sketch/
// component_sketches.h) in a box of the sketch frame. The program registers
// Draw_Component_Sketch as the component method's drawer at start-up
// (Set_Component_Sketch_Drawer of resistance/component_method.h).
#pragma once
#include <cstdio>

// Gk n (1..12, 15, 19, 20) from its filled record, of the record type the drawer's type
// names (resistance/component_method.h); welded_splice_side: Gk 19 on a splice side whose
// connection is welded. Nothing for another n, a Gk without a sketch, or without a record or
// list.
void Draw_Component_Sketch(int gk, const void *record, int welded_splice_side, FILE *list);
