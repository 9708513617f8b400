// Component sketches: the placement of a basic component's sketch in its box (view kind,
// width passed, margins, reference point), and the extents and the two views of every basic
// component the joint computation reports (Gk 1 to 12, 15, 19, 20), drawn into the block the
// sketch frame opened. Model mm, y upward; s model mm per sheet cm.
//
// How the sketch of Gk n is drawn for the joint resistance (Draw_Component_Sketch of
// drawing/component_sketch.cpp): Get_Sketch_Placement (n), the extents
// Calc_Sketch_Extents_Gk<n>, Apply_Sketch_Placement (the other view's width 0),
// s = Begin_Sketch_At_Scale (w1, w2, h, mr, mt, mx, mb, 0, list); when Sketch_Frame_Is_Open,
// Draw_Sketch_Gk<n> (record, list, s, Get_Sketch_Placement_X0 (...), 0, 0.6, 0.6,
// placement.kind); then End_Sketch_With_Note (list).
#pragma once
#include <cstdio>

#include "component/beam_components.h"
#include "component/column_flange.h"
#include "component/column_web_compression.h"
#include "component/column_web_shear.h"
#include "component/column_web_tension.h"
#include "component/end_plate.h"
#include "component/flange_cleat.h"
#include "component/haunched_beam.h"
#include "component/plate_bolt_components.h"
#include "component/thermal_layer.h"
#include "component/weld_component.h"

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

// Column web: panel in shear (Gk 1), transverse compression (Gk 2) and tension (Gk 3); view 2
// the elevation, view 1 the column's cross-section.
void Calc_Sketch_Extents_Gk1(const Column_Web_Panel_Shear_Record *r, double *w1, double *w2,
                             double *h);
void Calc_Sketch_Extents_Gk2(const Column_Web_Compression_Record *r, double *w1, double *w2,
                             double *h);
void Calc_Sketch_Extents_Gk3(const Column_Web_Tension_Record *r, double *w1, double *w2, double *h);
void Draw_Sketch_Gk1(const Column_Web_Panel_Shear_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind);
void Draw_Sketch_Gk2(const Column_Web_Compression_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind);
void Draw_Sketch_Gk3(const Column_Web_Tension_Record *r, FILE *list, double s, double x0, double y0,
                     double d5, double d6, int kind);

// Flange cleat (Gk 6), beam flange and web in compression (Gk 7), beam web in tension (Gk 8),
// plate in tension, compression or shear (Gk 9), haunched beam (Gk 20).
void Calc_Sketch_Extents_Gk6(const Flange_Cleat_Bending_Record *r, double *w1, double *w2,
                             double *h);
void Calc_Sketch_Extents_Gk7(const Beam_Flange_Web_Compression_Record *r, double *w1, double *w2,
                             double *h);
void Calc_Sketch_Extents_Gk8(const Beam_Web_Tension_Record *r, double *w1, double *w2, double *h);
void Calc_Sketch_Extents_Gk9(const Plate_Tension_Compression_Record *r, double *w1, double *w2,
                             double *h);
void Calc_Sketch_Extents_Gk20(const Haunched_Beam_Record *r, double *w1, double *w2, double *h);
void Draw_Sketch_Gk6(const Flange_Cleat_Bending_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind);
void Draw_Sketch_Gk7(const Beam_Flange_Web_Compression_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind);
void Draw_Sketch_Gk8(const Beam_Web_Tension_Record *r, FILE *list, double s, double x0, double y0,
                     double d5, double d6, int kind);
void Draw_Sketch_Gk9(const Plate_Tension_Compression_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind);
void Draw_Sketch_Gk20(const Haunched_Beam_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind);

// Bolts in tension (Gk 10) and shear (Gk 11), plate in bearing (Gk 12), end plates with a
// thermal separation layer (Gk 15).
void Calc_Sketch_Extents_Gk10(const Bolts_Tension_Record *r, double *w1, double *w2, double *h);
void Calc_Sketch_Extents_Gk11(const Bolts_Shear_Record *r, double *w1, double *w2, double *h);
void Calc_Sketch_Extents_Gk12(const Plate_Bearing_Record *r, double *w1, double *w2, double *h);
void Calc_Sketch_Extents_Gk15(const Thermal_Layer_Record *r, double *w1, double *w2, double *h);
void Draw_Sketch_Gk10(const Bolts_Tension_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind);
void Draw_Sketch_Gk11(const Bolts_Shear_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind);
void Draw_Sketch_Gk12(const Plate_Bearing_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind);
void Draw_Sketch_Gk15(const Thermal_Layer_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind);

// Weld (Gk 19): the cross-section of the welded plates (weld_sketches.cpp).
void Calc_Sketch_Extents_Gk19(const Weld_Component_Record *r, double *w1, double *w2, double *h);
void Draw_Sketch_Gk19(const Weld_Component_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind);
