// Component sketches: the placement of a basic component's sketch in its box (view kind,
// width passed, margins, reference point), and the extents and side or front views of the
// column flange in bending (Gk 4) and the end plate in bending (Gk 5), drawn into the block
// the sketch frame opened. Model mm, y upward; s model mm per sheet cm.
#pragma once
#include <cstdio>

#include "component/column_flange.h"
#include "component/end_plate.h"

// How the component driver frames the sketch of one basic component.
struct Sketch_Placement {
    int kind;                        // view kind asked for: 1 or 2; 0 no sketch for this Gk
    double mr, mt, mx, mb;           // side band (twice), top, extra right, bottom (cm)
    double x0_of_w1, x0_of_w2, x0_s; // x0 = x0_of_w1 w1 + x0_of_w2 w2 + x0_s s
};

// The placement of Gk n (1..12, 15, 19, 20); welded_splice_side: Gk 19 on a splice side
// whose connection field is 0. 1 for a Gk without a sketch (placement all 0).
int Get_Sketch_Placement(int gk, int welded_splice_side, Sketch_Placement *placement);
// The widths to pass to the box (the other view's width 0) and the reference point x0.
void Apply_Sketch_Placement(const Sketch_Placement *placement, double *w1, double *w2);
double Get_Sketch_Placement_X0(const Sketch_Placement *placement, double w1, double w2, double s);

// Extents: w1 width of view 1 (centred on x0), w2 width of view 2 (left of x0), h height;
// null outputs are skipped.
void Calc_Sketch_Extents_Gk4(const Column_Flange_Bending_Record *r, double *w1, double *w2,
                             double *h);
void Calc_Sketch_Extents_Gk5(const End_Plate_Bending_Record *r, double *w1, double *w2, double *h);

// The sketches; a kind other than 1 or 2 draws nothing.
void Draw_Sketch_Gk4(const Column_Flange_Bending_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind);
void Draw_Sketch_Gk5(const End_Plate_Bending_Record *r, FILE *list, double s, double x0, double y0,
                     double d5, double d6, int kind);
