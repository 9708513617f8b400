// Figures of a bolted cover-plate splice at the beam end: the packing plates that fill a step
// between the flange faces of the two beams, and the flange bands of the beam end.
#include <cmath>

#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "profile/profile_record.h"
#include "sketch/sketch_palette.h"
#include "sketch/sketch_primitives.h"

namespace {

// A step of the flange faces belongs to the beam end whose face stands back: the right-hand
// end takes positive steps, the left-hand one negative steps.
bool _Step_Counts(double d, double sg) {
    return sg > 0 ? d > 0.001 : d < -0.001;
}

void _Packing(double x1, double y1, double x2, double y2) {
    Draw_Sketch_Rectangle(x1, y1, x2, y2, 15, 26, 1, 2);
}

void _Band(bool right, const double (*Q)[2]) {
    double x[4] = {Q[0][0], Q[1][0], Q[2][0], Q[3][0]};
    double y[4] = {Q[0][1], Q[1][1], Q[2][1], Q[3][1]};
    const Joint_Drawing_Style_Pair *flange = &Joint_Drawing_Style[5];
    if (right) {
        Draw_Sketch_Polygon(4, x, y, flange->slot, flange->fill_pattern, 1, -1);
    } else {
        Set_Sketch_Colour(flange->slot);
        Set_Fill_Pattern(flange->fill_pattern);
        Draw_Filled_Polygon(4, x, y);
    }
}

void _Black_Line(const double *a, const double *b) {
    Draw_Sketch_Line(a[0], a[1], b[0], b[1], 0, 2);
}

} // namespace

void _Draw_Cover_Splice_Packings(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Joint_Geometry *g = geo->g;
    double sg = ref->sg;
    bool right = sg > 0;
    const double(*P)[2] = ref->P;
    _Sketch_Pen(geo, 0, 2);
    // The right-hand end shows the splice's second beam, the left-hand one the side's own.
    const Profile_Record *second = &g->side[1].member.profile;
    double f_o = right ? second->t_fo : d->t_fj;
    double f_u = right ? second->t_fu : d->t_fuj;
    int type = right ? second->type : d->data->member.profile.type;

    const Splice_Plate_Set *upper = &g->splice[0], *lower = &g->splice[2];
    double t_i1 = upper->has_outer_plate && upper->has_inner_plates ? upper->inner_plate.t : 0.0;
    double t_i3 = lower->has_outer_plate && lower->has_inner_plates ? lower->inner_plate.t : 0.0;
    double d_1i = upper->has_outer_plate ? upper->face_offset_inner : 0.0;
    double d_3i = lower->has_outer_plate ? lower->face_offset_inner : 0.0;
    // The packings run to the end of the outer plate's half on this side of the joint axis.
    double x_eu = P[0][0] - sg * geo->delta_s / 2 + sg * geo->l_o1 / 2;
    double x_el = P[1][0] - sg * geo->delta_s / 2 + sg * geo->l_o3 / 2;
    if (geo->t_o1 > 0.001 && _Step_Counts(geo->d_1, sg))
        _Packing(P[0][0], P[0][1], x_eu, P[0][1] - std::fabs(geo->d_1));
    if (t_i1 > 0.001 && _Step_Counts(d_1i, sg))
        _Packing(P[0][0], P[0][1] + f_o, x_eu, P[0][1] + f_o + std::fabs(d_1i));
    if (geo->t_o3 > 0.001 && _Step_Counts(geo->d_3, sg))
        _Packing(P[1][0], P[1][1], x_el, P[1][1] + std::fabs(geo->d_3));
    if (t_i3 > 0.001 && _Step_Counts(d_3i, sg))
        _Packing(P[1][0], P[1][1] - f_u, x_el, P[1][1] - f_u - std::fabs(d_3i));

    if (!Is_Profile_Type_In_Group(4, type))
        return; // channels and hollow sections have no flange bands here
    if (right ? f_o > 0.001 : d->t_fo > 0.001) {
        double Q[4][2] = {{P[0][0], P[0][1]},
                          {P[0][0], P[0][1] + f_o},
                          {P[3][0], P[3][1] + f_o},
                          {P[3][0], P[3][1]}};
        _Band(right, Q);
        _Black_Line(Q[1], Q[2]);
        if (right)
            _Black_Line(Q[0], Q[1]);
    }
    if (right ? f_u > 0.001 : d->t_fu > 0.001) {
        if (!right && !_Divisor_Ok(d->c_b))
            return;
        double t = right ? f_u : d->t_fu / d->c_b;
        double Q[4][2] = {
            {P[1][0], P[1][1]}, {P[2][0], P[2][1]}, {P[2][0], P[2][1] - t}, {P[1][0], P[1][1] - t}};
        _Band(right, Q);
        _Black_Line(Q[2], Q[3]);
        if (right)
            _Black_Line(Q[0], Q[3]);
    }
}
