// Drawing geometry: reads the joint record once and derives the form flags, the column and
// splice values, every side's section, plates, bolts and extents, and the elevation's width
// W and height H with the reserves and reference abscissae the figures start from.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawing/joint_drawing_internal.h"
#include "fastener/fastener.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "profile/profile_record.h"

namespace {

constexpr double Degree = 0.017453292519943295;
constexpr double Half_Root_2 = 0.7071067811865475;

bool _Double_T(const Profile_Record *p) {
    return Is_Profile_Type_In_Group(4, p->type) != 0;
}

// A bolt measure from the fastener, or from the size table when the fastener was not prepared.
double _Bolt_Measure(double own, const double *table, const double *hv_table, const Fastener *f) {
    // The fastener's own value wins, then the hv table if the bolt is hv and the entry is filled,
    // then the plain table. A size index outside the tables yields 0 instead of reading past their
    // end.
    if (own > 0.001)
        return own;
    if (f->size_index < 0 || f->size_index >= BOLT_SIZE_COUNT)
        return 0.0;
    if (f->hv && hv_table && hv_table[f->size_index] > 0.001)
        return hv_table[f->size_index];
    return table[f->size_index];
}

// Diameters are halved because the side keeps radii. The shank d has no hv table, hence the
// nullptr.
void _Bolt_Measures(Drawing_Side *d) {
    const Fastener *f = &d->data->fastener;
    const Bolt_Size_Tables &t = Bolt_Size_Table;
    d->r_b = _Bolt_Measure(f->d, t.d, nullptr, f) / 2;
    d->r_n = _Bolt_Measure(f->d_e, t.d_e, t.hv_d_e, f) / 2;
    d->k = _Bolt_Measure(f->t_k, t.t_k, t.hv_t_k, f);
    d->m = _Bolt_Measure(f->t_m, t.t_m, t.hv_t_m, f);
    double t_s = _Bolt_Measure(f->t_p, t.t_p, t.hv_t_p, f);
    d->t_w1 = f->washers == 2 ? t_s : 0.0;
    d->t_w2 = t_s;
    d->r_w = _Bolt_Measure(f->d_p, t.d_p, t.hv_d_p, f) / 2;
}

// Copies the side's record values into d and turns its angles into radians. Later steps overwrite
// some of the copies, such as h_j, h_po, h_pu and t_p, so this has to run before them.
void _Read_Side(const Drawing_Geometry *geo, int s, Drawing_Side *d) {
    const Beam_Side_Data *b = &geo->g->side[s];
    const Beam_Member_Data *m = &b->member;
    d->data = b;
    d->cs = b->connection_type;
    d->h = m->profile.h;
    d->t_fo = m->profile.t_fo;
    d->t_fu = m->profile.t_fu;
    const Profile_Record *j = &m->joint_profile;
    if (j->type == 0 || j->h < 0.001)
        j = &m->profile; // a section at the joint not yet derived is the beam's own
    d->h_j = j->h;
    d->t_wj = j->t_w;
    d->b_fj = j->b_fo;
    d->t_fj = j->t_fo;
    d->b_fuj = j->b_fu;
    d->t_fuj = j->t_fu;
    d->inclined = m->inclined != 0;
    // Without the inclined flag alpha_b is ignored, and slope 0 with cosine 1 lets later formulas
    // multiply and divide without a case for level beams.
    d->a_b = d->inclined ? m->alpha_b * Degree : 0.0;
    d->t_b = d->inclined ? std::tan(d->a_b) : 0.0;
    d->c_b = d->inclined ? std::cos(d->a_b) : 1.0;
    d->s_b = d->inclined ? std::sin(d->a_b) : 0.0;
    d->haunch = m->haunched != 0;
    d->haunch2 = m->double_sided_haunch != 0;
    d->a_v = d->haunch ? m->alpha_v * Degree : d->a_b;
    d->t_v = std::tan(d->a_v);
    d->c_v = std::cos(d->a_v);
    d->L_v = m->L_v;
    d->t_fv = m->t_f_v;
    // The haunch height is computed from the record's degrees, not from the radians in a_b and
    // a_v. Without a haunch both angles passed are the beam's own.
    d->h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, d->haunch ? m->alpha_v : m->alpha_b, nullptr);
    d->stiff = m->stiffeners != 0;
    d->t_p = b->end_plate.t;
    d->b_p = b->end_plate.b;
    d->l_p = b->end_plate.l;
    d->h_po = b->h_p_o;
    d->h_pu = b->h_p_u;
    d->a_fo = b->top_weld.a;
    d->a_fu = b->bottom_weld.a;
    d->a_w = b->web_weld.a;
    d->e_1 = b->e_1_column;
    d->e_o = b->e_o;
    d->layer = b->thermal_layer ? b->layer_plate.t : 0.0;
    d->rib = b->rib != 0;
    d->b_R = b->rib_plate.b;
    d->l_R = b->rib_plate.l;
    d->a_d = b->corner_angle * Degree;
    d->b_a = b->b_a;
    d->g_a = b->g_a;
    // A welded side has bolts just where its beam has an end-plate splice; otherwise the bolt
    // measures stay 0.
    if (d->cs != CONNECTION_WELDED || m->end_plate_splice)
        _Bolt_Measures(d);
}

// The room e_top, steps of the side before the section height.
void _Side_Top(Drawing_Geometry *geo, Drawing_Side *d, double *m_3) {
    // F31 counts as plain here. A plain form keeps the start value of e_top unless e_1 is given,
    // while the others replace it with the room their plates take, or 0.
    bool plain = !geo->F21 && !geo->F22 && !geo->F23 && !geo->F32;
    double d_add = 0.0;
    if (plain) {
        // e_1 sets the room above. For an end plate with e_1 80 and e_o 40 it leaves 40, and an
        // overhang of 60 added further down makes e_top 100. An e_1 not above e_o leaves 0.
        if (geo->column && d->e_1 > 0.001) {
            if (d->cs == CONNECTION_WELDED)
                d->e_top = d->e_1;
            else
                d->e_top = d->e_1 > d->e_o ? d->e_1 - d->e_o : 0.0;
        } else if (d->cs == CONNECTION_COVER_PLATES) {
            *m_3 = std::max({*m_3, geo->l_max, geo->l_o3 / 2});
        }
    } else {
        if (d->cs == CONNECTION_WELDED) {
            d->e_top = d->t_A;
            if (geo->F21 && d->t_A > 0.1 && _Divisor_Ok(d->c_b))
                d_add = -d->t_A / d->c_b;
        } else {
            d->e_top = geo->F21 ? d->t_s : 0.0;
        }
        // t_b is negative for a falling beam, so the subtraction adds room: -0.1 over a column
        // depth of 300 raises e_top by 30.
        if (geo->F21 && d->a_b < 0)
            d->e_top -= d->t_b * geo->h_c;
    }
    if (geo->F23 && d->h_po > 0)
        d->e_top += Half_Root_2 * d->h_po;
    if (!geo->F23 && !geo->F22 && !geo->F32) {
        if ((d->cs == CONNECTION_WELDED || d->cs == CONNECTION_END_PLATE) && d->h_po > 0.1)
            d_add += d->h_po;
        // Cleats are finished here: they need b_a above the flange and a stub at least as long as
        // the angle's h. The weld and cover-plate rules below do not concern them.
        if (d->cs == CONNECTION_FLANGE_CLEATS) {
            d->e_top += d_add + d->b_a;
            d->l_s = std::max(d->l_s, d->data->cleat_angle.h);
            return;
        }
        // A negative d_cg needs that much more room above, so -15 adds 15; a positive one adds
        // nothing.
        if (d->cs == CONNECTION_COVER_PLATES && geo->t_o1 < 0.1)
            d_add += -std::min(geo->d_cg, 0.0);
        d->e_top += d_add;
        if (d->cs == CONNECTION_WELDED || d->cs == CONNECTION_END_PLATE)
            d->l_s = std::max(d->l_s, std::sqrt(2.0) * std::max(d->a_fo, d->a_fu));
        if (d->cs == CONNECTION_COVER_PLATES)
            d->l_s = std::max(d->l_s, 1.5 * *m_3);
    }
}

// Section height and the room e_bot.
void _Side_Bottom(Drawing_Geometry *geo, Drawing_Side *d, bool plain_rib) {
    // h_sec starts as the bare section height and stays so while the slope's height is checked.
    // What hangs below the section is added to it afterwards, so these stages cannot change
    // places.
    d->h_sec = d->h_j;
    // The figure must also hold the other beam, which starts d_cg lower: two beams of 300 with
    // d_cg 20 and no face offsets need 320.
    if (geo->cover_splice && !geo->column)
        d->h_sec = std::max(d->h, geo->d_cg + std::max(geo->d_1, 0.0) + std::max(geo->d_3, 0.0) +
                                      geo->h_1);
    // Y is the height the sloping stub needs: l_s 300 at a slope of 0.1 with h_j 400 and t_s 0
    // gives 430. A rising beam then gets at least 30 in e_top, a falling one has the shortfall
    // made up in e_bot. With a haunch or an end plate in the beam, u and v replace l_s as the
    // length.
    if (d->inclined && !geo->F32) {
        double u = 0, v = 0, X = d->l_s;
        if (d->haunch_drawn || d->end_plate_in_beam) {
            u = d->L_v;
            v = d->h / 2;
            X = 0;
        }
        double Y = X * std::fabs(d->t_b) + d->h_j + std::fabs(d->t_s);
        if (d->a_b < 0)
            Y = Y - d->t_b * v - d->t_v * u;
        else
            Y = Y + 2 * (d->c_b - 1 / d->c_b) * v + (v + u) * d->t_b;
        // A cut stub ends at 3 * l_s. The bracket is negative here, so the height of the part cut
        // off is taken back from Y.
        if (d->cut && 3 * d->l_s < v + u)
            Y += std::fabs(d->t_b) * (3 * d->l_s - (v + u));
        if (d->a_b > 0 && d->h_sec + d->e_top < Y)
            d->e_top = Y - d->h_sec;
        if (d->a_b < 0) {
            // add anticipates what the branches further down put on h_sec for the same connection.
            // Changing one place without the other would count the overhang twice or lose it.
            double add = 0;
            if (geo->F23)
                add = d->h_pu > 0 ? Half_Root_2 * d->h_pu : 0.0;
            else if (geo->F22)
                add = d->cs == CONNECTION_END_PLATE ? d->t_p / d->c_b : 0.0;
            else if (d->cs == CONNECTION_WELDED)
                add = d->h_pu > 0.1 ? d->h_pu : std::sqrt(2.0) * d->a_fu;
            else if (d->cs == CONNECTION_END_PLATE)
                add = d->h_pu > 0.1 ? d->h_pu : 0.0;
            else if (d->cs == CONNECTION_FLANGE_CLEATS)
                add = d->b_a;
            if (d->h_j + d->e_bot + add < Y)
                d->e_bot = Y - d->h_j - add;
        }
    }
    // In F32 the slope also runs across the column. Y first settles e_top for one stub, then grows
    // by the slope over l_s + h_c to settle e_bot for the whole length.
    if (d->inclined && geo->F32) {
        double Y = d->l_s * std::fabs(d->t_b) + d->h_j + std::fabs(d->t_s);
        if (d->a_b < 0)
            Y -= d->t_b * geo->h_c;
        if (d->h_sec + d->e_top < Y)
            d->e_top = Y - d->h_sec;
        Y += (d->l_s + geo->h_c) * std::fabs(d->t_b);
        if (d->cs == CONNECTION_END_PLATE)
            Y -= d->t_p / d->c_b;
        if (d->h_sec + d->e_top + d->e_bot < Y)
            d->e_bot = Y - d->h_sec - d->e_top;
    }
    if (geo->F23)
        d->e_top = std::max(d->e_top, std::cos(d->a_d) * d->t_p);
    // Ribs stand out from the beam's corners. A beam-to-column joint has them above and below and
    // so needs room on both sides; other joints except a splice need it below.
    if (plain_rib && d->cs < CONNECTION_FLANGE_CLEATS) {
        double rib = std::max(d->b_R, d->l_R);
        if (geo->kind == JOINT_KIND_BEAM_TO_COLUMN) {
            d->e_top = std::max(d->e_top, rib);
            d->e_bot = std::max(d->e_bot, rib);
        } else if (geo->kind != JOINT_KIND_BEAM_SPLICE) {
            d->e_bot = std::max(d->e_bot, rib);
        }
    }
    // Leaves q / 2 between the haunch's lower end and the border of the figure.
    if ((geo->F32 || geo->F22) && d->haunch && d->h_v > d->e_bot)
        d->e_bot = d->h_v + d->q / 2;
    // A column head's two heights would widen e_bot of a two-sided joint here, but the joint
    // record keeps no column-head kind, so no joint has one.
    if (geo->F23) {
        if (d->h_pu > 0)
            d->h_sec += Half_Root_2 * d->h_pu;
    } else if (geo->F32 || geo->F22) {
        if (d->cs == CONNECTION_END_PLATE) {
            d->h_sec += d->t_p / d->c_b;
            if (d->h_po > 0)
                d->e_bot += d->s_b * d->h_po;
        } else if (d->cs == CONNECTION_WELDED) {
            d->e_bot += geo->t_fc / d->c_b;
        }
    } else if (d->cs == CONNECTION_WELDED) {
        d->h_sec += d->h_pu > 0 ? d->h_pu : std::sqrt(2.0) * d->a_fu;
    } else if (d->cs == CONNECTION_END_PLATE) {
        if (d->h_pu > 0)
            d->h_sec += d->h_pu;
    } else if (d->cs == CONNECTION_FLANGE_CLEATS) {
        d->h_sec += d->b_a;
    } else if (d->cs == CONNECTION_COVER_PLATES) {
        d->h_sec += geo->t_stack;
    }
    // The web plate has to end at least q above the bottom. With h_sec 400, e_bot 150, q 75 and
    // l_D 500 there is room for 475, so e_bot becomes 175.
    if (d->D_count > 0 && d->h_sec + d->e_bot - d->q < d->l_D)
        d->e_bot = d->q + d->l_D - d->h_sec;
}

// The side's width share w and its part before l_s.
void _Side_Width(Drawing_Geometry *geo, Drawing_Side *d) {
    bool slanted = d->haunch_drawn || d->end_plate_in_beam;
    if (geo->F23) {
        d->x_part = (d->h_po > 0 ? Half_Root_2 * d->h_po : 0.0) + std::sin(d->a_d) * d->t_p;
        d->w = d->l_s + d->x_part;
    } else if (geo->F22) {
        double t_k = geo->g->t_pz;
        d->x_part = t_k > 0.1 ? d->c_b * t_k : 0.0;
        if (d->cs == CONNECTION_END_PLATE)
            d->x_part +=
                d->h_po * d->c_b + d->s_b * (d->t_p + d->h) + d->c_b * d->h_pu + d->s_b * d->t_p;
        d->w = d->l_s + d->x_part;
    } else if (geo->F32) {
        // l_s grows after R_s and q were taken from it, so these two keep the size of the plain
        // stub.
        if (d->haunch && d->haunch2)
            d->l_s += d->L_v;
        // w covers both sides of the column in F32. On either side the stub or the end plate's
        // projection counts, whichever reaches further.
        if (d->cs == CONNECTION_END_PLATE)
            d->w = std::max(d->l_s, d->h_po * d->c_b + d->s_b * d->t_p) +
                   std::max(d->l_s, d->h_pu * d->c_b + d->s_b * d->t_p);
        else
            d->w = 2 * d->l_s;
        d->x_part = d->w - d->l_s;
    } else {
        double X;
        if (slanted) {
            X = d->L_v + d->h / 2;
            // s_b is negative for a falling beam, so this lengthens the stub: -0.1 times a height
            // of 400 adds 40.
            if (d->a_b < 0)
                X -= d->s_b * d->h;
            if (d->cut)
                X = std::min(X, 3 * d->l_s);
        } else {
            double x = 0.0;
            if (d->cs == CONNECTION_WELDED || d->cs == CONNECTION_END_PLATE)
                x = std::sqrt(2.0) * std::max(d->a_fo, d->a_fu);
            else if (d->cs == CONNECTION_FLANGE_CLEATS)
                x = d->g_a;
            else if (d->cs == CONNECTION_COVER_PLATES)
                x = geo->delta_s / 2;
            X = std::max(d->l_s, x);
        }
        // Two sides share the gap, hence G / 2. With G 20, t_p 15 and X 300 the width is 325, and
        // x_part keeps the 25 in front of the stub.
        d->w = d->G / 2 + (d->cs == CONNECTION_END_PLATE ? d->t_p : 0.0) + X;
        d->x_part = d->w - X;
    }
}

// Section width beside the elevation for side s's connection.
double _Section_Width(const Drawing_Geometry *geo, const Drawing_Side *d) {
    double b = std::max({geo->b_fc, geo->b_fcu, d->b_fj, d->b_fuj});
    if (d->cs == CONNECTION_END_PLATE)
        b = std::max(b, d->b_p);
    else if (d->cs == CONNECTION_FLANGE_CLEATS)
        b = std::max(b, d->data->cleat_angle.h > 0 ? d->data->b_a : 0.0);
    else if (d->cs == CONNECTION_WELDED && (geo->kind == JOINT_KIND_BEAM_SPLICE || geo->F23) &&
             geo->gap > 0.1)
        b = std::max(b, geo->g->intermediate_plate.b);
    else if (d->cs == CONNECTION_COVER_PLATES) {
        // The other beam's own flanges: its side is not drawn, so its drawing values are 0.
        const Profile_Record *p = &geo->g->side[d == &geo->side[0] ? 1 : 0].member.profile;
        // Width over the web plates on both faces: plates of 10 without offset on a web of 8 make
        // 28, which counts if it exceeds the other beam's flanges.
        double v =
            std::max({p->b_fo, p->b_fu,
                      2 * (geo->g->splice[1].outer_plate.t + geo->g->splice[1].face_offset_outer) +
                          d->t_wj});
        b = std::max(b, v);
        // An asymmetric splice needs room for two sections side by side with R_s between them.
        if (!geo->symmetric)
            b += v + d->R_s;
    }
    return b;
}

} // namespace

// The selection matters for a two-sided joint alone; a one-sided joint draws its side whatever is
// selected.
bool _Side_Is_Drawn(const Joint_Geometry *g, int selection, int s) {
    if (g->sides == JOINT_SIDE_BOTH)
        return selection == JOINT_SIDE_BOTH || selection == s;
    return g->sides == s;
}

// Returns 0 for a finished geometry, 1 for an unsuitable profile with its side in *profile_side,
// and 2 for an upright beam with W and H at 0. geo must arrive zeroed: W and H accumulate over the
// sides and many fields are set just in their own case. After a return of 1 it is partly filled.
int _Derive_Joint_Drawing(const Joint_Record *joint, int selection, Drawing_Geometry *geo,
                          int *profile_side) {
    const Joint_Geometry *g = &joint->geometry;
    geo->joint = joint;
    geo->g = g;
    geo->kind = g->kind;
    geo->sub = g->corner_variant;
    geo->sides = g->sides;
    geo->selection = selection;
    // Kind and variant have one value each, so at most one of the five form flags is set.
    geo->F21 = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1;
    geo->F22 = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 2;
    geo->F23 = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3;
    geo->F31 = g->kind == JOINT_KIND_CORNER_HEAD && g->corner_variant == 1;
    geo->F32 = g->kind == JOINT_KIND_CORNER_HEAD && g->corner_variant == 2;
    geo->column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const Profile_Record *c = &g->column.profile;
    if (geo->column) {
        geo->h_c = c->h;
        geo->t_wc = c->t_w;
        geo->b_fc = c->b_fo;
        geo->t_fc = c->t_fo;
        geo->b_fcu = c->b_fu;
        geo->t_fcu = c->t_fu;
        geo->z_c = c->h - c->z_s;
    } else {
        // A splice has no column section, so side 0's end plate stands in for it; a welded side
        // puts its own flanges and web here later in the loop.
        geo->b_fc = geo->b_fcu = g->side[0].end_plate.b;
        geo->t_fcu = g->side[0].end_plate.t;
    }
    geo->cover_splice =
        g->kind == JOINT_KIND_BEAM_SPLICE && g->side[0].connection_type == CONNECTION_COVER_PLATES;
    const Profile_Record *p0 = &g->side[0].member.profile, *p1 = &g->side[1].member.profile;
    geo->same_profiles = Compare_Profile_Record(p0, p1) != 0;
    bool groups_equal = true;
    for (int i = 0; i < 3 && groups_equal; i++)
        groups_equal =
            Compare_Splice_Bolt_Group(&g->splice[i].left_bolts, &g->splice[i].right_bolts) != 0;
    geo->symmetric = groups_equal && geo->same_profiles && std::fabs(g->height_offset) < 0.001;
    if (geo->cover_splice) {
        const Splice_Plate_Set *u = &g->splice[0], *w = &g->splice[1], *l = &g->splice[2];
        // A plate that is not there leaves its values at 0, which the sums and maxima below take
        // as no thickness and no length.
        if (u->has_outer_plate) {
            geo->t_o1 = u->outer_plate.t;
            geo->t_i1 = u->has_inner_plates ? u->inner_plate.t : 0.0;
            geo->l_o1 = u->outer_plate.l;
            geo->d_1 = u->face_offset_outer;
        }
        if (w->has_outer_plate)
            geo->l_w = w->outer_plate.l;
        if (l->has_outer_plate) {
            geo->t_o3 = l->outer_plate.t;
            geo->l_o3 = l->outer_plate.l;
            geo->d_3 = l->face_offset_outer;
        }
    }
    geo->d_cg = g->height_offset + p0->z_s - p1->z_s;
    geo->l_max = std::max(geo->l_w / 2, geo->l_o1 / 2);
    // A negative face offset counts as extra thickness, a positive one not at all: plates of 12
    // and 12 with offsets -3 and 5 give 12 + 3 + 12 + 0 = 27.
    geo->t_stack = geo->t_o1 + std::max(0.0, -geo->d_1) + geo->t_o3 + std::max(0.0, -geo->d_3);
    geo->delta_s = g->delta_s;
    geo->gap = g->intermediate_plate.t;
    geo->g_o = g->h_zw_o;
    geo->g_u = g->h_zw_u;
    geo->dz_T = g->side_offset;
    geo->h_1 = p1->h;
    _Derive_Splice_Levels(geo);
    // Lives outside the loop, so side 1 starts from the maximum side 0 reached.
    double m_3 = 0.0;

    for (int s = 0; s < 2; s++) {
        Drawing_Side *d = &geo->side[s];
        *d = Drawing_Side{};
        // Set even for a side that is not drawn. Its other values stay 0, and later code that
        // looks at both sides relies on that.
        d->data = &g->side[s];
        if (!_Side_Is_Drawn(g, selection, s))
            continue;
        d->drawn = true;
        _Read_Side(geo, s, d);
        // Profile check: a failing profile replaces the drawing by the beam's section.
        const Beam_Side_Data *b = d->data;
        // Double-T sections are required, with two exceptions: type 1 for the beams of a
        // cover-plate splice and type 3 for the angle of flange cleats. The first failing side
        // ends the derivation.
        bool ok = true;
        if (geo->column && !_Double_T(c))
            ok = false;
        const Profile_Record *bp = &b->member.profile;
        if (!_Double_T(bp) && !(d->cs == CONNECTION_COVER_PLATES && bp->type == 1))
            ok = false;
        if (d->cs == CONNECTION_COVER_PLATES && !_Double_T(p1) && p1->type != 1)
            ok = false;
        if (d->cs == CONNECTION_FLANGE_CLEATS && !_Double_T(&b->cleat_angle) &&
            b->cleat_angle.type != 3)
            ok = false;
        if (!ok) {
            *profile_side = s;
            return 1;
        }
        if (!_Divisor_Ok(d->c_b)) {
            // A beam standing upright has no elevation: nothing to draw.
            geo->W = geo->H = 0.0;
            return 2;
        }
        // Side set-up.
        if (geo->kind == JOINT_KIND_BEAM_SPLICE && d->cs == CONNECTION_WELDED && geo->gap > 0.1)
            d->G = geo->gap;
        else if (geo->kind == JOINT_KIND_BEAM_SPLICE && d->cs == CONNECTION_END_PLATE &&
                 d->layer > 0.0)
            d->G = d->layer;
        // With an intermediate plate, its projections g_o and g_u take the place of an end plate's
        // overhangs. Any other welded side has none, whatever the record holds.
        if (d->cs == CONNECTION_WELDED && geo->gap > 0.1 &&
            (geo->kind == JOINT_KIND_BEAM_SPLICE || geo->F23)) {
            d->h_po = geo->g_o;
            d->h_pu = geo->g_u;
        } else if (d->cs == CONNECTION_WELDED) {
            d->h_po = d->h_pu = 0.0;
        }
        // Half of the intermediate plate goes to either side as its t_p, so the end-plate terms of
        // F23 serve the welded form too.
        if (geo->F23 && d->cs == CONNECTION_WELDED && geo->gap > 0.1) {
            d->t_p = geo->gap / 2;
            d->l_p = g->intermediate_plate.l;
        }
        // Start values.
        if (geo->column) {
            // Start values from the column's depth, which the steps below replace or raise. A
            // slope above 0.5 needs more than half the depth below: h_c 300 at 0.6 gives e_bot
            // 180.
            d->l_s = geo->h_c;
            d->e_top = geo->h_c / 2;
            d->e_bot = std::max(geo->h_c / 2, geo->h_c * d->t_b);
        } else if (geo->cover_splice) {
            d->l_s = std::max(d->h, geo->h_1);
        } else {
            d->l_s = d->h;
        }
        // Taken from l_s now because _Side_Top, the ribs and _Side_Width may lengthen it later.
        d->R_s = d->l_s / 2;
        d->q = d->l_s / 4;
        d->t_s = (geo->F21 || geo->F31) && d->inclined && d->cs == CONNECTION_END_PLATE
                     ? d->t_b * d->t_p
                     : 0.0;
        d->haunch_drawn = d->haunch && !geo->F32;
        d->end_plate_in_beam = geo->F21 && d->cs == CONNECTION_WELDED && b->member.end_plate_splice;
        // A long haunch without stiffeners is not drawn in full. With l_s 300 an L_v of 700
        // exceeds 600 and is cut, which limits the stub to 900.
        d->cut = geo->column && d->haunch_drawn && !d->stiff && d->L_v > 2 * d->l_s &&
                 !d->end_plate_in_beam;
        // Haunch.
        if (d->haunch_drawn)
            d->t_v = std::tan(d->a_v);
        else if (!geo->F32)
            d->t_v = d->t_b;
        // In F32 the haunches are drawn separately on both sides of the column, so the beam goes
        // back to its own height and L_v is added to both overhangs.
        if (geo->F32 && d->haunch) {
            d->h_j = d->h;
            d->h_po += d->L_v;
            d->h_pu += d->L_v;
            d->t_v = std::tan(d->a_v);
        }
        if (geo->F22 && d->haunch_drawn && _Divisor_Ok(d->c_b))
            d->h_pu += d->L_v / d->c_b;
        if (d->haunch_drawn && !d->cut && !geo->F22)
            d->R_s *= 2;
        // Plates of a column joint.
        if (geo->column && !geo->F23) {
            // The three calls share d1 to d3, so the welds of one plate must be stored before the
            // next call. A thickness of 0 marks a missing plate.
            int count = 0;
            double d1 = 0, d2 = 0, d3 = 0;
            Steel_Plate plate{};
            Get_Joint_Side_Plate_A(g, s, 0, &count, &d1, &d2, &d3, &plate);
            d->t_A = count > 0 ? plate.t : 0.0;
            d->b_pA = count > 0 ? plate.b : 0.0;
            d->a_A1 = d2;
            d->a_A2 = d3;
            count = 0;
            Steel_Plate pb{};
            Get_Joint_Side_Plate_B(g, s, 0, &count, &d1, &d2, &d3, &pb);
            d->t_B = count > 0 ? pb.t : 0.0;
            d->b_pB = count > 0 ? pb.b : 0.0;
            d->a_B = d2;
            d->a_B2 = d3;
            Steel_Plate pd{};
            int dc = 0;
            Get_Joint_Side_Plate_D(g, s, 0, &dc, &d1, &d2, &pd, 0);
            d->D_count = dc;
            d->l_D = dc > 0 ? pd.l : 0.0;
        }
        d->t_hp = 0.0;
        // A head plate needs an end-plate side in F21, F22 or F31, and F31 needs end plates on
        // both sides because the head plate joins them.
        if (d->cs == CONNECTION_END_PLATE && (geo->F21 || geo->F22 || geo->F31) && g->t_pz > 0.1 &&
            (!geo->F31 || (g->side[0].connection_type == CONNECTION_END_PLATE &&
                           g->side[1].connection_type == CONNECTION_END_PLATE))) {
            d->t_hp = g->t_pz;
            // An effective head plate replaces plate A and takes over its welds. Otherwise plate A
            // stays and the welds a_A1 and a_A2 are dropped.
            if (g->head_plate_effective)
                d->t_A = 0.0;
            else
                d->a_A1 = d->a_A2 = 0.0;
        }
        // Welded side without a column: the splice values take this side's section.
        if (!geo->column && d->cs == CONNECTION_WELDED) {
            geo->b_fc = d->b_fj;
            geo->b_fcu = d->b_fuj;
            geo->t_wc = d->t_wj;
            geo->t_fcu = 0.0;
        }
        // The order matters: _Side_Top and the ribs may lengthen l_s, _Side_Bottom turns it into
        // height on a slope, and _Side_Width comes last because F32 may lengthen it again.
        _Side_Top(geo, d, &m_3);
        bool plain_rib = d->rib && d->cs != CONNECTION_FLANGE_CLEATS && !d->haunch &&
                         !d->inclined && !geo->F22 && !geo->F23;
        if (plain_rib)
            d->l_s = std::max({d->l_s, d->b_R, d->l_R});
        _Side_Bottom(geo, d, plain_rib);
        d->H_s = d->e_top + d->h_sec + d->e_bot;
        // In F23 the plate may be longer than the beam's figure is high; the excess goes below.
        if (geo->F23 && d->l_p > d->H_s) {
            d->e_bot += d->l_p - d->H_s;
            d->H_s = d->l_p;
        }
        geo->H = std::max(geo->H, d->H_s);
        _Side_Width(geo, d);
        // A splice shows a stub on both sides of the joint, hence 2 * w. With both sides of a
        // column drawn, h_c is counted in side 0's share: w 400 twice and h_c 300 add 700 and 400.
        if (!geo->column)
            d->w_s = 2 * d->w;
        else if (s == 1 && selection == JOINT_SIDE_BOTH)
            d->w_s = d->w;
        else
            d->w_s = d->w + geo->h_c;
        geo->W += d->w_s;
        // Reference abscissa.
        double part = (geo->F22 || geo->F23 || geo->F32) ? d->x_part : 0.0;
        // Side 1 overwrites what side 0 set. With both drawn, the column's right face lies at side
        // 1's width plus h_c.
        if (geo->F22 || geo->F23 || geo->F32)
            geo->x_0 = s == 0 ? part : -part;
        else if (!geo->column)
            geo->x_0 = d->w;
        else if (s == 0)
            geo->x_0 = geo->h_c;
        else
            geo->x_0 = selection == JOINT_SIDE_BOTH ? geo->h_c + d->w : d->w;
    }
    // Sections beside the elevation.
    Drawing_Side *d0 = &geo->side[0], *d1 = &geo->side[1];
    // Section A stands at the right end of the sheet and section B at the left. Both appear for a
    // two-sided joint drawn in full, otherwise just the one that goes with the drawn side.
    bool draw_A = !(g->sides == JOINT_SIDE_LEFT) &&
                  !(g->sides == JOINT_SIDE_BOTH && selection == JOINT_SIDE_LEFT);
    bool draw_B = g->sides != JOINT_SIDE_RIGHT &&
                  !(g->sides == JOINT_SIDE_BOTH && selection != JOINT_SIDE_LEFT &&
                    selection != JOINT_SIDE_BOTH);
    if (draw_A) {
        geo->b_A = _Section_Width(geo, d0);
        geo->W += d0->R_s + geo->b_A;
    }
    if (draw_B) {
        geo->b_B = _Section_Width(geo, d1);
        geo->W += d1->R_s + geo->b_B;
    }
    // Both beams first get the larger e_top, then the lower one moves down by the offset: a common
    // 100 with dz_T 50 gives 100 and 150, with -50 it gives 150 and 100. The figure grows by the
    // same 50.
    if (g->sides == JOINT_SIDE_BOTH) {
        d1->e_top = std::max(d0->e_top, d1->e_top);
        if (geo->dz_T < -0.01) {
            d0->e_top = d1->e_top - geo->dz_T;
        } else {
            d0->e_top = d1->e_top;
            if (geo->dz_T > 0.01)
                d1->e_top += geo->dz_T;
        }
        geo->H += std::fabs(geo->dz_T);
    }
    // Section B takes the left end, so the elevation moves right by its width and the gap R_s.
    if (draw_B)
        geo->x_0 += d1->R_s + geo->b_B;
    geo->x_A = draw_A ? geo->W - geo->b_A : geo->W;
    geo->R = d0->R_s;
    return 0;
}
