/*
 * Works out which stiffeners, head plate, tension plate and web plates a joint has, with their
 * sizes and welds, from the joint kind, corner variant and connection type. Dimensions below 0.1
 * count as not given and are filled in from the profiles. The web plate query takes a missing
 * length from Get_Joint_Side_Plate_C, which in turn asks the two stiffener-level queries for the
 * plate thicknesses that bound the web plate. The geometry is only read and results go out through
 * the caller's pointers. Derived fields such as d_st, inclined and joint_profile must already be
 * set.
 */
#include "joint/joint_side_plates.h"

#include <algorithm>
#include <cmath>

#include "joint/joint_side_geometry.h"

namespace {

double _Rad(double degrees) {
    return degrees * M_PI / 180.0;
}

// A beam not flagged as inclined counts as level whatever alpha_b holds; _Cos_B follows the same
// rule, so the two must be changed together.
double _Tan_B(const Beam_Side_Data *s) {
    return s->member.inclined ? std::tan(_Rad(s->member.alpha_b)) : 0.0;
}

double _Cos_B(const Beam_Side_Data *s) {
    return s->member.inclined ? std::cos(_Rad(s->member.alpha_b)) : 1.0;
}

// The side named by the side configuration: the left one only when it stands alone.
int _Named_Side(const Joint_Geometry *g) {
    return g->sides == JOINT_SIDE_LEFT ? 1 : 0;
}

// The joint section includes the haunch but is a derived field; while its height is still 0 the
// plain beam profile stands in for it.
const Profile_Record *_Joint_Section(const Beam_Side_Data *s) {
    return s->member.joint_profile.h > 0.1 ? &s->member.joint_profile : &s->member.profile;
}

// A weld at a plate end counts with its leg only where it fits the plate.
double _Weld_Leg(double a, double t) {
    // With t = 10, a = 5 gives a leg of 7.07, while a = 10 gives 0.
    return (a >= 0.001 && a <= t - 0.001) ? a * std::sqrt(2.0) : 0.0;
}

// Bundles the caller's output pointers. count and plate must not be null, as they are written
// without a test; d1 (cope), d2 (flange weld) and d3 (web weld) may be.
struct Plate_Out {
    int *count;
    double *d1, *d2, *d3;
    Steel_Plate *plate;
};

// Runs before the case selection, so each early return there reports no plate and zero welds
// instead of leftovers from the caller.
void _Clear(Plate_Out o) {
    *o.count = 0;
    if (o.d1)
        *o.d1 = 0.0;
    if (o.d2)
        *o.d2 = 0.0;
    if (o.d3)
        *o.d3 = 0.0;
    Init_Steel_Plate(o.plate);
}

void _Welds(Plate_Out o, double d1, double d2, double d3) {
    if (o.d1)
        *o.d1 = d1;
    if (o.d2)
        *o.d2 = d2;
    if (o.d3)
        *o.d3 = d3;
}

// One plate between the column flanges, without a cope: h = 300 with flanges of 15 gives l = 270.
// The breadth is that of the lower flange.
void _Head_Plate(const Joint_Geometry *g, Plate_Out o) {
    const Profile_Record *c = &g->column.profile;
    *o.count = 1;
    o.plate->t = g->t_pz;
    o.plate->b = c->b_fu;
    o.plate->l = c->h - c->t_fo - c->t_fu;
    _Welds(o, 0.0, g->a_z_f, g->a_z_w);
}

// Stiffeners of the beam side in variant 2, of the column otherwise.
void _Stiffeners(const Joint_Geometry *g, int side, Plate_Out o) {
    const Beam_Side_Data *s = &g->side[side];
    // The count is the stored stiffener option copied as it is, so a 2 comes out as 2; the
    // functions here test it only for being above 0. With no stiffeners the plate stays cleared.
    if (g->corner_variant == 2 && g->kind >= JOINT_KIND_FRAME_CORNER) {
        const Beam_Member_Data *m = &s->member;
        const Profile_Record *j = _Joint_Section(s);
        *o.count = m->stiffeners;
        if (m->stiffeners <= 0)
            return;
        Copy_Steel_Plate(&m->stiffener, o.plate);
        if (o.plate->b < 0.1)
            o.plate->b = Calc_Clear_Web_Offset(&m->profile);
        // The length comes from the section at the joint, which a haunch makes deeper, while the
        // default breadth comes from the beam profile itself.
        if (o.plate->l < 0.1)
            o.plate->l = j->h - j->t_fo - j->t_fu;
        _Welds(o, m->c_st, m->a_st_f, m->a_st_w);
    } else {
        const Column_Data *c = &g->column;
        *o.count = c->stiffeners;
        if (c->stiffeners <= 0)
            return;
        Copy_Steel_Plate(&c->stiffener, o.plate);
        if (o.plate->b < 0.1)
            o.plate->b = Calc_Clear_Web_Offset(&c->profile);
        if (o.plate->l < 0.1)
            o.plate->l = c->profile.h - c->profile.t_fo - c->profile.t_fu;
        _Welds(o, c->c_st, c->a_st_f, c->a_st_w);
    }
}

} // namespace

// The first matching case wins: no plate, beam stiffeners of a non-welded variant 2 frame corner,
// tension plate of a welded frame corner, head plate, ordinary stiffeners. A welded frame corner
// therefore reports its tension plate even when the head plate is effective. If g, count or plate
// is null, nothing is written.
void Get_Joint_Side_Plate_A(const Joint_Geometry *g, int side, int mirrored, int *count, double *d1,
                            double *d2, double *d3, Steel_Plate *plate) {
    if (!g || !count || !plate)
        return;
    // Any value other than 1 means the right side, which keeps the index into the two sides in
    // range.
    side = side == 1 ? 1 : 0;
    Plate_Out o{count, d1, d2, d3, plate};
    _Clear(o);
    const Beam_Side_Data *s = &g->side[side];
    const bool welded = s->connection_type == CONNECTION_WELDED;
    if (g->kind == JOINT_KIND_BEAM_SPLICE ||
        (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3) ||
        (g->kind == JOINT_KIND_CORNER_HEAD && g->corner_variant == 2))
        return;
    if (g->kind == JOINT_KIND_FRAME_CORNER && !welded && g->corner_variant == 2) {
        _Stiffeners(g, side, o);
        // Without a tension plate breadth the stiffeners on both sides of the web are reported as
        // one plate across it: b = 95 and t_w = 10 give 200.
        if (*count > 0 && g->tension_plate.b < 0.1) {
            const Profile_Record *j = _Joint_Section(s);
            plate->b = 2.0 * plate->b + s->member.profile.t_w;
            plate->l = j->h - j->t_fo - j->t_fu;
        }
        return;
    }
    if (g->kind == JOINT_KIND_FRAME_CORNER && welded) {
        const bool v2 = g->corner_variant == 2;
        const Profile_Record *c = &g->column.profile;
        const Profile_Record *b = &s->member.profile;
        const Profile_Record *j = _Joint_Section(s);
        *count = 1;
        Copy_Steel_Plate(&g->tension_plate, plate);
        // The tension plate continues a flange, so missing sizes come from that flange: the
        // column's in variant 2, the beam's otherwise.
        if (plate->t < 0.1)
            plate->t = v2 ? c->t_fo : b->t_fo;
        if (plate->b < 0.1)
            plate->b = v2 ? c->b_fo : b->b_fo;
        // Unlike thickness and breadth, a given length is always replaced. Only one flange is
        // taken off, so h = 300 and t_fo = 15 give 285.
        plate->l = v2 ? j->h - j->t_fo : c->h - c->t_fo;
        _Welds(o, 0.0, g->a_z_f, g->a_z_w);
        return;
    }
    // The head plate sits at this level only in the unmirrored view; when mirrored,
    // Get_Joint_Side_Plate_B reports it.
    if (!mirrored && g->head_plate_effective && g->kind >= JOINT_KIND_FRAME_CORNER) {
        _Head_Plate(g, o);
        return;
    }
    // Must come before the test below, which sets only the welds back to 0 and keeps count and
    // plate.
    _Stiffeners(g, side, o);
    // A first bolt row at or above the stiffener, or a welded T-joint side, takes no welds.
    if (g->kind >= JOINT_KIND_FRAME_CORNER && g->corner_variant == 1 &&
        ((s->connection_type == CONNECTION_END_PLATE && s->e_o <= s->h_p_o + 0.001) ||
         (welded && g->kind == JOINT_KIND_CORNER_HEAD)))
        _Welds(o, 0.0, 0.0, 0.0);
}

// Describes the level opposite to Get_Joint_Side_Plate_A, so the head plate appears here only when
// mirrored is set. The same rules hold for null pointers and for the side argument.
void Get_Joint_Side_Plate_B(const Joint_Geometry *g, int side, int mirrored, int *count, double *d1,
                            double *d2, double *d3, Steel_Plate *plate) {
    if (!g || !count || !plate)
        return;
    side = side == 1 ? 1 : 0;
    Plate_Out o{count, d1, d2, d3, plate};
    _Clear(o);
    const Beam_Side_Data *s = &g->side[side];
    if (g->kind == JOINT_KIND_BEAM_SPLICE ||
        (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3))
        return;
    if (g->kind == JOINT_KIND_FRAME_CORNER && s->connection_type == CONNECTION_WELDED &&
        g->corner_variant == 1 && mirrored) {
        // The tension plate comes back as one piece across the web, and the next step reduces it
        // to the part on one side: b = 200 with t_w = 10 gives 95.
        Get_Joint_Side_Plate_A(g, side, 0, count, d1, d2, d3, plate);
        plate->b = (plate->b - g->column.profile.t_w) / 2.0;
        return;
    }
    // Variant 2 corners return before the head plate test, so this function reports beam
    // stiffeners for them even when a head plate is effective.
    if (g->kind >= JOINT_KIND_FRAME_CORNER && g->corner_variant == 2) {
        _Stiffeners(g, side, o);
        return;
    }
    if (mirrored && g->head_plate_effective && g->kind >= JOINT_KIND_FRAME_CORNER) {
        _Head_Plate(g, o);
        return;
    }
    // Column stiffeners also outside the frame corners.
    const Column_Data *c = &g->column;
    *count = c->stiffeners;
    if (c->stiffeners <= 0)
        return;
    Copy_Steel_Plate(&c->stiffener, plate);
    if (plate->b < 0.1)
        plate->b = Calc_Clear_Web_Offset(&c->profile);
    if (plate->l < 0.1)
        plate->l = c->profile.h - c->profile.t_fo - c->profile.t_fu;
    _Welds(o, c->c_st, c->a_st_f, c->a_st_w);
}

// Returns radians, unlike the stored angles, so callers must not convert again. An offset of 30
// over a column depth of 300 gives atan 0.1 = 0.0997. Any other joint kind, variant or side
// selection, or a flag other than 0, gives 0.
double Calc_Joint_Inclination_Angle(const Joint_Geometry *g, int flag) {
    if (!g || flag != 0 || g->kind != JOINT_KIND_CORNER_HEAD || g->corner_variant != 1 ||
        g->sides != JOINT_SIDE_BOTH)
        return 0.0;
    double delta = g->side_offset;
    const Beam_Side_Data *r = &g->side[0], *l = &g->side[1];
    // An inclined beam changes level across its end plate: 10 degrees over t = 20 is 3.5. The two
    // sides enter with opposite signs because the beams run in opposite directions.
    if (r->connection_type == CONNECTION_END_PLATE)
        delta -= _Tan_B(r) * r->end_plate.t;
    if (l->connection_type == CONNECTION_END_PLATE)
        delta += _Tan_B(l) * l->end_plate.t; // tan(-alpha_b)
    return std::atan2(delta, g->column.profile.h);
}

// Length left for a web plate after the adjoining plates and weld legs are taken off, for the
// column when kind is 0 and for the beam otherwise. Without web plates it is 0. When both sides
// exist, the right side supplies the beam data.
double Get_Joint_Side_Plate_C(const Joint_Geometry *g, int mirrored, int kind) {
    if (!g || g->kind == JOINT_KIND_BEAM_SPLICE ||
        (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3))
        return 0.0;
    const int n = _Named_Side(g);
    const Beam_Side_Data *s = &g->side[n];
    const Column_Data *c = &g->column;
    const Profile_Record *cp = &c->profile;
    const double web_c = cp->h - cp->t_fo - cp->t_fu;
    double l_s = 0.0;
    if (kind == 0) {
        if (c->web_plates <= 0)
            return 0.0;
        // Only decides whether the weld fits; the same fallback to the web thickness is used in
        // Get_Joint_Side_Plate_D.
        const double t_pl = c->web_plate.t < 0.1 ? cp->t_w : c->web_plate.t;
        const double w = _Weld_Leg(c->a_s, t_pl);
        int count = 0;
        // Needs no initialisation here, since the plate queries clear it before filling it.
        Steel_Plate p;
        if (c->stiffeners <= 0) {
            const bool column_joint = g->corner_variant == 2 ||
                                      (g->corner_variant == 1 && !mirrored) ||
                                      g->kind == JOINT_KIND_BEAM_TO_COLUMN;
            if (column_joint) {
                Get_Joint_Side_Plate_A(g, n, mirrored, &count, nullptr, nullptr, nullptr, &p);
                const double t_A = count > 0 ? p.t : 0.0;
                const double tan_b = _Tan_B(s), cos_b = _Cos_B(s);
                // Plate and weld follow the beam's slope, so their vertical share is divided by
                // cos_b. A level section of 400 with t_A = 15 and w = 7.07 leaves 377.9.
                l_s = _Joint_Section(s)->h - t_A / cos_b - w / cos_b - web_c / 2.0 * tan_b;
                if (s->connection_type == CONNECTION_END_PLATE)
                    l_s -= tan_b * s->end_plate.t;
            } else if (g->sides == JOINT_SIDE_BOTH) {
                const double h_1 = _Joint_Section(&g->side[0])->h;
                const double h_2 = _Joint_Section(&g->side[1])->h;
                // Spans both beams from the highest to the lowest edge: h_1 = 300 and h_2 = 400
                // give 450 at an offset of 50, and 350 + 50 = 400 at an offset of -50.
                l_s = std::max(h_2 + g->side_offset, h_1) - std::min(g->side_offset, 0.0);
            } else {
                l_s = _Joint_Section(s)->h;
            }
        } else {
            // The first level is the one opposite the head plate: the compression-level plate.
            Get_Joint_Side_Plate_B(g, n, mirrored, &count, nullptr, nullptr, nullptr, &p);
            const double t_1 = count > 0 ? p.t : 0.0;
            // Both ends take the same stiffener thickness unless an effective head plate closes
            // one of them.
            double t_2 = t_1;
            if (g->head_plate_effective && g->kind >= JOINT_KIND_FRAME_CORNER)
                t_2 = g->t_pz;
            const double L_c = c->d_st;
            const bool mirrored_v1 = mirrored && g->corner_variant == 1;
            if (mirrored_v1 && !c->stiffener_level_mode) {
                // Neither slope nor head plate thickness enters here: d_st = 400, t_1 = 15 and w =
                // 7.07 leave 370.9.
                l_s = L_c - t_1 - 2.0 * w;
            } else {
                // Kept in radians: the inclination angle already is, and alpha_b is converted.
                double alpha = 0.0;
                if (g->kind == JOINT_KIND_CORNER_HEAD)
                    alpha = Calc_Joint_Inclination_Angle(g, 0);
                else if (s->member.inclined)
                    alpha = _Rad(s->member.alpha_b);
                const double ca = std::cos(alpha);
                // In level mode both ends are cut along the slope, so all terms are divided by ca.
                // Otherwise only the t_2 end is, and the slope over half the web depth is taken
                // off too. At alpha = 0 both agree: d_st = 400, t_2 = 20, t_1 = 15 and w = 7.07
                // leave 368.4.
                if (c->stiffener_level_mode)
                    l_s = L_c - t_2 / (2.0 * ca) - w / ca - t_1 / (2.0 * ca) - w / ca;
                else
                    l_s = L_c - t_2 / (2.0 * ca) - w / ca - t_1 / 2.0 - w -
                          web_c / 2.0 * std::tan(alpha);
            }
        }
    } else {
        const Beam_Member_Data *m = &s->member;
        if (m->web_plates <= 0)
            return 0.0;
        const double L = m->d_st;
        const double a = m->a_s;
        if (m->stiffeners <= 0) {
            l_s = L;
        } else {
            int count = 0;
            Steel_Plate p;
            Get_Joint_Side_Plate_B(g, n, mirrored, &count, nullptr, nullptr, nullptr, &p);
            const double t_B = count > 0 ? p.t : 0.0;
            // Weld legs at both ends together; a = 5 gives 14.1.
            const double legs = 2.0 * std::sqrt(2.0) * a;
            if (g->corner_variant == 2 && g->kind >= JOINT_KIND_FRAME_CORNER &&
                s->connection_type == CONNECTION_WELDED) {
                // Stays 0 with an effective head plate, and also for a corner head, where
                // Get_Joint_Side_Plate_A reports no plate in variant 2. Otherwise half of each
                // thickness is taken off: L = 400, t_B = 15, t_A = 20 and a = 5 leave 368.4.
                double t_A = 0.0;
                if (!g->head_plate_effective) {
                    Get_Joint_Side_Plate_A(g, n, mirrored, &count, nullptr, nullptr, nullptr, &p);
                    t_A = count > 0 ? p.t : 0.0;
                }
                l_s = L - (t_B + t_A) / 2.0 - legs;
            } else if (g->corner_variant == 2 && g->kind >= JOINT_KIND_FRAME_CORNER &&
                       m->haunched) {
                // For a haunched beam the stiffener distance is first projected with cos alpha_b,
                // then the full plate thickness and both weld legs come off.
                l_s = _Cos_B(s) * L - t_B - legs;
            } else {
                l_s = L - t_B - legs;
            }
        }
    }
    // Thick plates or large welds on a short distance would otherwise give a negative length.
    return std::max(l_s, 0.0);
}

// Reports the web plates of the column, or of the beam when beam_side is set. The count is copied
// even when it is 0 while sizes are still filled in, so callers must check the count first. The
// two unnamed pointers are not written.
void Get_Joint_Side_Plate_D(const Joint_Geometry *g, int side, int mirrored, int *count,
                            double *, double *, Steel_Plate *plate, int beam_side) {
    if (!g || !count || !plate)
        return;
    side = side == 1 ? 1 : 0;
    *count = 0;
    Init_Steel_Plate(plate);
    if (g->kind == JOINT_KIND_BEAM_SPLICE)
        return;
    const bool corner = g->kind >= JOINT_KIND_FRAME_CORNER;
    const bool corner_v3 = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3;
    if (!beam_side) {
        // In corners, variant 1 has web plates only on the column and variant 2 only on the beam;
        // variant 3 of a frame corner has neither.
        if ((corner && g->corner_variant == 2) || corner_v3)
            return;
        const Column_Data *c = &g->column;
        *count = c->web_plates;
        Copy_Steel_Plate(&c->web_plate, plate);
        // The thickness must be settled before the breadth, because Calc_Straight_Web_Depth uses
        // it to decide whether the weld counts.
        if (plate->t < 0.1)
            plate->t = c->profile.t_w;
        if (plate->b < 0.1)
            plate->b = Calc_Straight_Web_Depth(&c->profile, c->a_s, plate->t);
        if (plate->l < 0.1)
            plate->l = Get_Joint_Side_Plate_C(g, mirrored, 0);
        return;
    }
    if ((corner && g->corner_variant == 1) || corner_v3)
        return;
    const Beam_Member_Data *m = &g->side[side].member;
    *count = m->web_plates;
    Copy_Steel_Plate(&m->web_plate, plate);
    if (plate->t < 0.1)
        plate->t = m->profile.t_w;
    if (plate->b < 0.1)
        plate->b = Calc_Straight_Web_Depth(&m->profile, m->a_s, plate->t);
    // The mirrored argument is not passed on for the beam; its length is always worked out for the
    // unmirrored view.
    if (plate->l < 0.1)
        plate->l = Get_Joint_Side_Plate_C(g, 0, 1);
}
