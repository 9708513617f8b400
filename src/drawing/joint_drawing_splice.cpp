// Figures of a bolted cover-plate splice at the beam end: the packing plates that fill a step
// between the flange faces of the two beams, and the flange bands of the beam end.
#include <cmath>

#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "fastener/fastener.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "profile/profile_record.h"
#include "sketch/sketch_symbols.h"

namespace {

// A step of the flange faces belongs to the beam end whose face stands back: the right-hand
// end takes positive steps, the left-hand one negative steps.
bool _Step_Counts(double d, double sg) {
    // The 0.001 dead band on both sides means a negligible step is packed at neither end. A step
    // of -4 fails the right-hand test and passes the left-hand one, so a step is never packed at
    // both ends.
    return sg > 0 ? d > 0.001 : d < -0.001;
}

void _Packing(double x1, double y1, double x2, double y2) {
    Draw_Sketch_Rectangle(x1, y1, x2, y2, 15, 26, 1, 2);
}

// Q holds one corner per row, in order round the outline, and is split into the separate x and y
// arrays the polygon calls take. Draw_Filled_Polygon has no style arguments, so the left branch
// has to set colour and pattern before it.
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

// Draws up to four packings and then the two flange bands. P[0] and P[3] lie on the upper flange
// face, P[1] and P[2] on the lower one, with P[0] and P[1] at the joint end. Since y grows
// downwards, flange thicknesses are added at the top and subtracted at the bottom.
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
    // An inner plate counts only together with an outer plate. Zero here switches the matching
    // inner packing off below.
    double t_i1 = upper->has_outer_plate && upper->has_inner_plates ? upper->inner_plate.t : 0.0;
    double t_i3 = lower->has_outer_plate && lower->has_inner_plates ? lower->inner_plate.t : 0.0;
    double d_1i = upper->has_outer_plate ? upper->face_offset_inner : 0.0;
    double d_3i = lower->has_outer_plate ? lower->face_offset_inner : 0.0;
    // The packings run to the end of the outer plate's half on this side of the joint axis.
    double x_eu = P[0][0] - sg * geo->delta_s / 2 + sg * geo->l_o1 / 2;
    // With sg = 1, P[1][0] = 105, delta_s = 10 and l_o3 = 300 the axis lies at 100 and the packing
    // ends at 250. For sg = -1 both terms change sign and it extends to the left.
    double x_el = P[1][0] - sg * geo->delta_s / 2 + sg * geo->l_o3 / 2;
    // An outer packing grows away from the beam, upwards here. The step may be negative at the
    // left-hand end, so its size is taken with fabs and the direction comes from the sign written
    // in the call.
    if (geo->t_o1 > 0.001 && _Step_Counts(geo->d_1, sg))
        _Packing(P[0][0], P[0][1], x_eu, P[0][1] - std::fabs(geo->d_1));
    // An inner packing starts at the flange's inner face, f_o below the outer one, and grows
    // towards the web.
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
        // Q[1] to Q[2] is the inner edge of the flange. The right-hand end also gets the edge at
        // the joint, Q[0] to Q[1].
        _Black_Line(Q[1], Q[2]);
        if (right)
            _Black_Line(Q[0], Q[1]);
    }
    if (right ? f_u > 0.001 : d->t_fu > 0.001) {
        // Guards the division by c_b. Returning is harmless because the lower band is the last
        // thing drawn.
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

namespace {

// A bolt measure: the fastener's own value, else the size table's.
double _Measure(double own, const double *table, const Fastener *f) {
    // A value of 0.001 or less counts as not given and falls through to the table.
    if (own > 0.001)
        return own;
    // An index outside the table yields 0.0 instead of reading past the array.
    if (f->size_index < 0 || f->size_index >= BOLT_SIZE_COUNT)
        return 0.0;
    return table[f->size_index];
}

void _Splice_Plate(double x1, double y1, double x2, double y2) {
    const Joint_Drawing_Style_Pair *plate = &Joint_Drawing_Style[3];
    Draw_Sketch_Rectangle(x1, y1, x2, y2, plate->slot, plate->fill_pattern, 1, 0);
}

// Web bolts seen along their axes; the rows start at the plate end and step to the joint.
void _Web_Bolts(const Splice_Bolt_Group *g, double x_end, double dir, double y_top) {
    // With x_end = 150, dir = -1, e1 = 40 and p1 = 70 the second row lies at 150 - 110 = 40.
    // Within a row the bolts step downwards from y_top by e2 and then p2.
    Splice_Bolt_Measures m = _Splice_Bolt_Measures(g);
    const Joint_Drawing_Style_Pair *bolt = &Joint_Drawing_Style[2];
    for (int i = 0; i < g->row_count; i++)
        for (int k = 0; k < g->bolts_per_row; k++)
            Draw_Bolt_Symbol(x_end + dir * (g->e1 + i * g->p1), y_top + g->e2 + k * g->p2, m.d / 2,
                             m.d_e / 2, m.d_w / 2, bolt->slot, bolt->fill_pattern, 0, 1);
}

// Flange bolts side-on, one per row (the bolts of a row lie behind each other).
void _Flange_Bolts(const Splice_Bolt_Group *g, double x_end, double dir, double y1, double y2) {
    Splice_Bolt_Measures m = _Splice_Bolt_Measures(g);
    const Joint_Drawing_Style_Pair *bolt = &Joint_Drawing_Style[2];
    // The loop below runs over rows only, so a group with no bolts per row would otherwise still
    // draw one bolt for each row.
    if (g->bolts_per_row <= 0)
        return;
    for (int i = 0; i < g->row_count; i++) {
        double x = x_end + dir * (g->e1 + i * g->p1);
        // The first washer thickness is zero unless the group has a washer under the head as well;
        // the second is passed in either case.
        Draw_Bolt_Side_View(x, y1, x, y2, m.d / 2, m.d_e / 2, m.t_k, m.t_m,
                            m.washer_under_head ? m.t_w : 0.0, m.t_w, m.d_w / 2, 1, bolt->slot,
                            bolt->fill_pattern, 1);
    }
}

// Zero doubles as the mark for no inner plate, which the callers test against 0.001.
double _Inner_Thickness(const Splice_Plate_Set *set) {
    if (!set->has_inner_plates || set->inner_plate.t <= 0.001)
        return 0.0;
    return set->inner_plate.t;
}

} // namespace

// The values are matched to the struct's fields by position, so this list must stay in step with
// its declaration. Only a washer count of exactly 2 sets the last flag.
Splice_Bolt_Measures _Splice_Bolt_Measures(const Splice_Bolt_Group *group) {
    const Fastener *f = &group->fastener;
    const Bolt_Size_Tables &t = Bolt_Size_Table;
    return {_Measure(f->d, t.d, f),
            _Measure(f->d_e, t.d_e, f),
            _Measure(f->d_p, t.d_p, f),
            _Measure(f->t_k, t.t_k, f),
            _Measure(f->t_m, t.t_m, f),
            _Measure(f->t_p, t.t_p, f),
            f->washers == 2};
}

// Clears its results first, so joints without a cover splice keep zeros. The plate thicknesses and
// the symmetric flag in geo must be set before the call, and _Draw_Cover_Splice needs d_2 and z_W
// afterwards.
void _Derive_Splice_Levels(Drawing_Geometry *geo) {
    const Joint_Geometry *g = geo->g;
    geo->d_2 = geo->z_W = 0.0;
    geo->chain_W = false;
    if (!geo->cover_splice)
        return;
    const Profile_Record *p1 = &g->side[0].member.profile, *p2 = &g->side[1].member.profile;
    // Reference heights of 200 and 150 with no offset put the second beam's top 50 below the
    // first's. The offset enters z_W with the opposite sign, so it cancels in d_2 + z_W.
    geo->d_2 = p1->z_s + g->height_offset - p2->z_s;
    geo->z_W = p2->z_s + g->delta_z_Lw - g->height_offset;
    // A position without plates counts as such whatever thickness its record keeps.
    geo->chain_W = geo->t_o1 <= 0.001 && geo->t_o3 <= 0.001 && geo->symmetric && p2->type == 1;
}

// Works downwards from y_T and outwards from x_j: web plate and its bolts, flange plates, contact
// packings, then the flange bolts, which therefore lie over the plates they pass through.
void _Draw_Cover_Splice(Drawing_Geometry *geo, Side_Refs *ref) {
    const Joint_Geometry *g = geo->g;
    if (geo->column || (ref->s != 0 && geo->side[0].drawn))
        return; // drawn once, centred on the joint
    const Splice_Plate_Set *upper = &g->splice[0], *web = &g->splice[1], *lower = &g->splice[2];
    const Profile_Record *p1 = &g->side[0].member.profile, *p2 = &g->side[1].member.profile;
    double x_j = ref->x_j, y_T = ref->y_t, d_s = geo->delta_s;
    double t_uo = geo->t_o1, t_lo = geo->t_o3; // 0 where the position has no plates
    double t_ui = upper->has_outer_plate ? _Inner_Thickness(upper) : 0.0;
    double t_li = lower->has_outer_plate ? _Inner_Thickness(lower) : 0.0;
    double fo_u = upper->face_offset_outer, fi_u = upper->face_offset_inner;
    double fo_l = lower->face_offset_outer, fi_l = lower->face_offset_inner;
    // Top of the second beam. With y_T = 0, a 10 thick outer plate and fo_u = 4 it is 14; a
    // negative fo_u adds nothing, as that step belongs to the first beam.
    double y_2 = t_uo > 0.001 ? y_T + t_uo + std::fmax(fo_u, 0.0) : y_T + geo->d_2;
    double y_B = (t_uo > 0.1 ? y_T + t_uo + std::fmax(fo_u, 0.0) : y_T + geo->d_2) + p2->h;
    double y_W = y_2 + geo->z_W;
    _Sketch_Pen(geo, 0, 1);
    if (web->has_outer_plate && web->outer_plate.t > 0.001) {
        double l_w = web->outer_plate.l, b_w = web->outer_plate.b;
        _Splice_Plate(x_j - l_w / 2, y_W - b_w / 2, x_j + l_w / 2, y_W + b_w / 2);
        // Both groups count from their own plate end, so the directions are opposite.
        _Web_Bolts(&web->right_bolts, x_j + l_w / 2, -1.0, y_W - b_w / 2);
        _Web_Bolts(&web->left_bolts, x_j - l_w / 2, 1.0, y_W - b_w / 2);
    }
    double l_uo = upper->outer_plate.l, l_lo = lower->outer_plate.l;
    if (t_uo > 0.001) {
        _Splice_Plate(x_j - l_uo / 2, y_T, x_j + l_uo / 2, y_T + t_uo);
        if (t_ui > 0.001) {
            // Stacks outer plate, flange and positive steps: 10 + 15 + 4 + 2 puts the inner
            // plate's top 31 below y_T.
            double y_i = y_T + t_uo + p2->t_fo + std::fmax(fo_u, 0.0) + std::fmax(fi_u, 0.0);
            _Splice_Plate(x_j - l_uo / 2, y_i, x_j + l_uo / 2, y_i + t_ui);
        }
    }
    double y_lo = y_B + std::fmax(fo_l, 0.0);
    double y_li = y_B - p2->t_fu - std::fmax(fi_l, 0.0);
    if (t_lo > 0.001) {
        _Splice_Plate(x_j - l_lo / 2, y_lo, x_j + l_lo / 2, y_lo + t_lo);
        if (t_li > 0.001)
            _Splice_Plate(x_j - l_lo / 2, y_li - t_li, x_j + l_lo / 2, y_li);
    }
    // Beam ends bearing on each other through a packing where a flange has no plate.
    if (g->contact_compression && d_s > 0.1) {
        // The packing reaches down to the deeper of the two upper flanges, so it covers both.
        if (t_uo <= 0.001)
            _Splice_Plate(x_j - d_s / 2, y_T, x_j + d_s / 2,
                          y_T + std::fmax(geo->d_2 + p2->t_fo, p1->t_fo));
        if (t_lo <= 0.001) {
            double y_t1 = y_T + std::fmax(t_uo, 0.0);
            // Spans both lower flanges. Depths of 300 and 290, flanges of 15 and 12 and fo_u = 4
            // give a top of min(285, 282) = 282 and a bottom of max(300, 294) = 300 below y_t1.
            double top = std::fmin(y_t1 + p1->h - p1->t_fu, y_t1 + p2->h + fo_u - p2->t_fu);
            double bottom = std::fmax(y_t1 + p1->h, y_t1 + p2->h + fo_u);
            _Splice_Plate(x_j - d_s / 2, top, x_j + d_s / 2, bottom);
        }
    }
    if (t_uo > 0.001) {
        _Flange_Bolts(&upper->right_bolts, x_j + l_uo / 2, -1.0, y_T,
                      y_T + t_uo + p2->t_fo + t_ui + std::fmax(fo_u, 0.0) + std::fmax(fi_u, 0.0));
        // Negative steps lengthen the left-hand bolts, positive ones the right-hand bolts: fo_u =
        // -3 adds 3 here and nothing above.
        _Flange_Bolts(&upper->left_bolts, x_j - l_uo / 2, 1.0, y_T,
                      y_T + t_uo + p1->t_fo + t_ui - std::fmin(fo_u, 0.0) - std::fmin(fi_u, 0.0));
    }
    if (t_lo > 0.001) {
        double y_top = t_li > 0.001 ? y_li - t_li : y_li;
        _Flange_Bolts(&lower->right_bolts, x_j + l_lo / 2, -1.0, y_top, y_lo + t_lo);
        _Flange_Bolts(&lower->left_bolts, x_j - l_lo / 2, 1.0, y_top, y_lo + t_lo);
    }
    _Sketch_Pen(geo, 0, 2);
}
