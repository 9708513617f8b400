// The bolted end-plate splice in a welded F21 beam at the haunch's end: two end plates back
// to back with their bolt rows and the welds to the beam; the plates become the drawn beam's
// new end (P0, P1 move to the far face of the pair).
#include <cmath>

#include "base/base_helpers.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Half_Pi = 1.5707963267948966;
constexpr double Three_Half_Pi = 4.71238898038469;
constexpr double Root_2 = 1.4142135623730951;

// Completes a plate's rectangle from its lower inner corner P[4], which the caller must have set:
// P[5] lies t_e further along the beam, P[6] h_e up the plate and P[7] t_e back again. For sg 1, a
// level beam, t_e 20, h_e 300 and P[4] at (100, 400) this gives (120, 400), (120, 100) and (100,
// 100).
void _Plate_Points(double (*P)[2], double sg, double c_b, double s_b, double t_e, double h_e) {
    P[5][0] = P[4][0] + t_e * sg * c_b;
    P[5][1] = P[4][1] - t_e * s_b;
    P[6][0] = P[5][0] - h_e * sg * s_b;
    P[6][1] = P[5][1] - h_e * c_b;
    P[7][0] = P[6][0] - t_e * sg * c_b;
    P[7][1] = P[6][1] + t_e * s_b;
}

void _Fill_Plate(double (*P)[2]) {
    double x[4] = {P[4][0], P[5][0], P[6][0], P[7][0]};
    double y[4] = {P[4][1], P[5][1], P[6][1], P[7][1]};
    Set_Sketch_Colour(16);
    Set_Fill_Pattern(43);
    Draw_Filled_Polygon(4, x, y);
    Set_Sketch_Colour(0);
}

void _Outline(double (*P)[2]) {
    double x[4] = {P[4][0], P[5][0], P[6][0], P[7][0]};
    double y[4] = {P[4][1], P[5][1], P[6][1], P[7][1]};
    Draw_Polyline(4, x, y);
}

} // namespace

// Needs P[0] and P[1] as _Beam_End_Corners leaves them and uses P[4] to P[7] as scratch; without a
// splice P stays untouched. On return P[0] and P[1] are the top corners of the pair's near and far
// faces, so a step that needs the beam's own end corners has to run before.
void _Draw_End_Plate_Splice(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    if (!d->end_plate_in_beam)
        return;
    const Beam_Side_Data *b = d->data;
    const Beam_Member_Data *m = &b->member;
    double(*P)[2] = ref->P;
    double sg = ref->sg, r = geo->r, a_b = d->a_b, c_b = d->c_b, s_b = d->s_b;
    double L_p = m->L_v, t_e = m->splice_plate.t, h_e = m->splice_plate.l;
    _Sketch_Pen(geo, 0, 2);
    P[4][0] = P[1][0] + L_p * sg;
    P[4][1] = P[1][1] - L_p * d->t_b;
    _Plate_Points(P, sg, c_b, s_b, t_e, h_e);
    // Has to come before P[0] is overwritten, since it measures from the beam's old upper corner.
    if (m->inclined && m->alpha_b > 5.0) {
        // The inclined splice's horizontal offset from the face.
        double y = P[7][1] - 0.2 * r;
        Set_Sketch_Colour(2);
        if (sg > 0)
            Draw_Dimension(P[7][0], y, P[0][0], y, 0.1, -2);
        else
            Draw_Dimension(P[0][0], y, P[7][0], y, 0.1, -2);
    }
    P[0][0] = P[7][0];
    P[0][1] = P[7][1];
    _Fill_Plate(P);
    FILE *block = Plot_Writer->block;
    Print_To_Optional_File(block, " 4 %d\n", 2);
    _Outline(P);
    // The second plate starts at the first one's far lower corner, so the two share a face.
    P[4][0] = P[5][0];
    P[4][1] = P[5][1];
    _Plate_Points(P, sg, c_b, s_b, t_e, h_e);
    P[1][0] = P[6][0];
    P[1][1] = P[6][1];
    _Fill_Plate(P);
    _Outline(P);
    Print_To_Optional_File(block, " 4 %d\n", 1);
    _Sketch_Pen(geo, 1, 1);
    // Bolt rows through the pair, the second only with a pitch.
    double e_1 = m->splice_e_o, p = m->splice_p;
    // Distances run down the plate from its top edge: e_1 50 and p 80 put the rows at 50 and 130
    // mm.
    for (int row = 0; row < (p > 0.1 ? 2 : 1); row++) {
        double e = e_1 + row * p;
        // The right-hand face of the pair on either side: the far face for the right beam, the
        // near one for the left.
        const double *F = sg > 0 ? P[1] : P[0];
        double x = F[0] + e * sg * s_b, y = F[1] + e * c_b;
        Draw_Bolt_Side_View_Rotated(x, y, 2 * t_e, d->r_b, d->r_n, d->k, d->m, d->t_w1, d->t_w2,
                                    d->r_w, sg > 0 ? a_b : -a_b, 10, 59, 1);
    }
    _Sketch_Pen(geo, 1, 1);
    auto mark = [&](const double *Q, double dist, double L, double phi) {
        double x = Q[0] + dist * sg * s_b, y = Q[1] + dist * c_b;
        // Mirrors the right angle about the vertical: the sector from phi to phi + 90 degrees
        // becomes the one from 90 - phi to 180 - phi.
        if (sg < 0)
            phi = Pi - phi - Half_Pi;
        Draw_Sketch_Triangle_Mark(x, y, L, phi, Half_Pi, 2, 1, 0);
    };
    auto label = [&](const double *Q, double dist, double a, int code) {
        Draw_Double_Fillet_Weld_Section(Q[0] + dist * sg * s_b, Q[1] + dist * c_b, a, code, r, -1,
                                        1, 0);
    };
    double a_1 = b->top_weld.a, a_2 = b->web_weld.a, a_3 = b->bottom_weld.a;
    double h = d->h, t_fo = d->t_fo, t_fu = d->t_fu;
    // The inner marks take the leg of a right-angled fillet, throat times root 2, so a throat of 5
    // gives 7.07 mm.
    if (a_1 > 0.001) {
        mark(P[0], 0, a_1, a_b + Pi);
        mark(P[1], 0, a_1, a_b + Three_Half_Pi);
        label(P[0], 0, a_1, 1);
        mark(P[0], t_fo, a_1 * Root_2, a_b + Pi);
        mark(P[1], t_fo, a_1 * Root_2, a_b + Three_Half_Pi);
    }
    if (a_3 > 0.001) {
        mark(P[0], h, a_3, a_b + Half_Pi);
        mark(P[1], h, a_3, a_b);
        label(P[0], h, a_3, 2);
        mark(P[0], h - t_fu, a_3 * Root_2, a_b + Half_Pi);
        mark(P[1], h - t_fu, a_3 * Root_2, a_b);
    }
    if (a_2 > 0.001)
        label(P[0], h / 2, a_2, sg > 0 ? 2 : 3);
}
