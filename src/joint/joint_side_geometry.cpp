/*
 * Derives lengths, depths, angles and lever arms of a joint side from the joint record, which it
 * reads but does not change. Angles come in as degrees and are turned into radians just before the
 * trigonometry. Most functions stand alone; the offset between two beam sides is built from the
 * depth of each side at the column axis. The flags inclined and haunched and the section
 * joint_profile are read as they stand, so they must be derived before these functions are called.
 * A null side, profile or geometry gives 0.
 */
#include "joint/joint_side_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "joint/load_case_result.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

static double _Rad(double degrees) { return degrees * M_PI / 180.0; }

// An end plate reaching beyond the flange (negative projection) widens the flange zone.
double Calc_Half_Flange_Thickness(double t, double projection) {
    // With t = 20 and a projection of -10 the result is (20 + 10) / 2 = 15; with a projection of 0
    // or more it is 10.
    if (projection < -0.1)
        return (t - projection) / 2.0;
    return t / 2.0;
}

// Angles within 0.1 degrees of each other, or a length up to 0.1, count as no haunch and give 0;
// the text is still written then. L_v = 500, alpha_b = 0 and alpha_v = 30 give 288.7.
double Calc_Haunch_Height(double L_v, double alpha_b, double alpha_v, char *text) {
    double h_v = 0.0;
    if (std::fabs(alpha_v - alpha_b) > 0.1 && L_v > 0.1)
        h_v = L_v * (std::tan(_Rad(alpha_v)) - std::tan(_Rad(alpha_b)));
    if (text)
        std::snprintf(text, 160,
                      "Voutenhöhe im Anschluss h╬\\v╬r = L╬\\v╬r%s(tan(║╬\\v╬r) - tan(║╬\\b╬r)) "
                      "= %.1lf mm",
                      Oli_Multiplication_Dot, h_v);
    return h_v;
}

// Reverses Calc_Haunch_Height: h_v = 288.7 over L_v = 500 with alpha_b = 0 leads back to 30
// degrees. Without a haunch the result is 0, not alpha_b.
double Calc_Haunch_Angle(double L_v, double alpha_b, double h_v) {
    if (L_v > 0.1 && h_v > 0.1)
        return std::atan(std::tan(_Rad(alpha_b)) + h_v / L_v) * 180.0 / M_PI;
    return 0.0;
}

// Equal flanges of 200 and a web of 10 give (200 - 10) / 2 = 95, the outstand on one side of the
// web.
double Calc_Clear_Web_Offset(const Profile_Record *p) {
    if (!p)
        return 0.0;
    return std::max(0.0, (p->b_fo - p->t_w + std::min(0.0, p->b_fo - p->b_fu)) / 2.0);
}

// At each flange the larger of profile leg and weld leg is taken off, not their sum. The result is
// not limited to 0 for very shallow profiles.
double Calc_Straight_Web_Depth(const Profile_Record *p, double a, double t) {
    if (!p)
        return 0.0;
    if (t < 0.1)
        t = p->t_w;
    // The throat a becomes a leg a·√2, so 5 gives 7.07; a weld that does not fit the thickness t
    // counts as 0.
    const double w = (a >= 0.001 && a <= t - 0.001) ? a * std::sqrt(2.0) : 0.0;
    double l_o = 0.0, l_u = 0.0, r2 = 0.0;
    Get_Profile_Weld_Legs(p, &l_o, &l_u, &r2);
    return p->h - p->t_fo - p->t_fu - std::max(l_o, w) - std::max(l_u, w);
}

// Profile types not listed in the switch keep h = 0 and so return 0. A height of 300 at 20 degrees
// becomes 300 / cos 20° = 319.3.
double Calc_Inclined_Section_Height(const Beam_Side_Data *side) {
    if (!side)
        return 0.0;
    const Profile_Record *p = &side->member.profile;
    double h = 0.0;
    switch (p->type) {
    case 1: case 4: case 5: case 7: case 10: case 11: case 13: case 15:
        h = p->h;
        break;
    case 3:
        h = p->t_w;
        break;
    default:
        break;
    }
    if (std::fabs(side->member.alpha_b) > 0.1)
        h /= std::cos(_Rad(side->member.alpha_b));
    return h;
}

double Calc_Inner_Lever_Arm(const Profile_Record *profile, double p_o, double p_u, double *a,
                            double *b, FILE *list, int detail) {
    if (a)
        *a = 0.0;
    if (b)
        *b = 0.0;
    if (!profile)
        return 0.0;
    const double t_o = Calc_Half_Flange_Thickness(profile->t_fo, p_o);
    const double t_u = Calc_Half_Flange_Thickness(profile->t_fu, p_u);
    const double z = profile->h - t_o - t_u;
    // z_s is measured from the top edge, so this is the part of z below the centroid; the
    // remainder z - lower equals z_s - t_o.
    const double lower = profile->h - profile->z_s - t_u;
    if (b)
        *b = lower;
    if (a)
        *a = z - lower;
    if (list && detail >= 2)
        Write_Oli_Text(list, "%sInnerer Hebelarm z = %.1lf mm\n", Oli_Line_Prefix, z);
    return z;
}

double Get_Row_Pitch_As_Built(const Beam_Side_Data *side, int mirrored, int i) {
    if (!side)
        return 0.0;
    const int n = side->bolt_rows < JOINT_MAX_BOLT_ROWS ? side->bolt_rows : JOINT_MAX_BOLT_ROWS;
    if (i < 0 || i + 1 >= n)
        return 0.0;
    // n rows have n - 1 pitches, so mirroring reads them backwards: with n = 4, i = 0 reads p[2]
    // and i = 2 reads p[0].
    return mirrored ? side->p[n - 2 - i] : side->p[i];
}

double Calc_Row_Weighted_Distance(const Joint_Geometry *g, int side, const Side_Result *result) {
    if (!g || side < 0 || side > 1)
        return 0.0;
    const Beam_Side_Data *s = &g->side[side];
    if (s->connection_type != CONNECTION_END_PLATE)
        return 0.0;
    const double standard = s->bolts_per_row > 0 ? s->bolts_per_row : 2.0;
    const Profile_Record *profile = result ? &result->member.joint_profile : &s->member.joint_profile;
    const double p_o = result ? result->flange_offset_top : s->h_p_o;
    const double p_u = result ? result->flange_offset_bottom : s->h_p_u;
    const double e_o = result ? result->edge_dist_top : s->e_o;
    const double h_p = profile->h + p_o + p_u;
    int n = 0;
    if (result)
        n = g->tension_bolts_elastic ? result->n_rows_t : result->n_rows_tension;
    else
        n = s->tension_rows_top;
    // Keeps the loop within the fixed row arrays of the side.
    n = std::clamp(n, 0, (int)JOINT_MAX_BOLT_ROWS);
    // Level of the first row above the lower flange centre. With h = 300, p_o = 50, p_u = 0, t_fu
    // = 15 and e_o = 40 it is 350 - 7.5 - 40 = 302.5.
    double h = h_p - p_u - Calc_Half_Flange_Thickness(profile->t_fu, p_u) - e_o;
    double sum_w = 0.0, sum_wh = 0.0;
    for (int r = 0; r < n; r++) {
        if (r > 0)
            h -= result ? result->row_pitch[r - 1] : s->p[r - 1];
        // In the geometry a count of 0 means the standard number of bolts, whereas in a side
        // result it means the row is left out. The pitch is subtracted before that test, so a
        // skipped row still lowers the rows after it.
        int bolts = result ? result->row_bolts[r] : s->bolts_in_row[r];
        if (!result && bolts <= 0)
            bolts = s->bolts_per_row;
        if (bolts <= 0)
            continue;
        const double w = bolts / standard;
        sum_w += w;
        sum_wh += w * h;
    }
    if (sum_w <= 0.001)
        return 0.0;
    return sum_wh / sum_w;
}

static bool _One_Sided_Haunch(const Beam_Member_Data *m) { return m->haunched && !m->double_sided_haunch; }

// A level beam without a one-sided haunch returns h_b and ignores v. With v = 0, h_b = 300, t_f_v
// = 20, L_v = 500, alpha_b = 0 and alpha_v = 30 the result is 300 - 11.5 + 288.7 = 577.1.
double Calc_Side_Height_At_Joint(const Beam_Side_Data *side, double v) {
    if (!side)
        return 0.0;
    const Beam_Member_Data *m = &side->member;
    const double h_b = m->profile.h;
    if (!m->inclined && !_One_Sided_Haunch(m))
        return h_b;
    const double a_b = _Rad(m->alpha_b), a_v = _Rad(m->alpha_v);
    return (v + h_b) / std::cos(a_b) - (m->t_f_v / 2.0) / std::cos(a_v) +
           m->L_v * (std::tan(a_v) - std::tan(a_b));
}

double Get_Joint_Side_Length(const Beam_Side_Data *side, int flag) {
    if (!side)
        return 0.0;
    const Beam_Member_Data *m = &side->member;
    const double z_s = m->profile.z_s, a_b = _Rad(m->alpha_b);
    double d = m->inclined ? z_s / std::cos(a_b) : z_s;
    if (_One_Sided_Haunch(m) && flag == 0) {
        // The centroid line of the haunched part is taken to run at the mean of both angles: z_s =
        // 150 with 0 and 30 degrees adds 150·tan 15° = 40.2.
        const double phi = (a_b + _Rad(m->alpha_v)) / 2.0;
        d += z_s / std::cos(phi) * std::sin(phi) - z_s * std::tan(a_b);
    }
    return d;
}

// Depth of one side's member at the column axis below its top edge. haunch_terms false: the
// frame corner whose beam-side stiffeners carry the haunch counts only the slope term.
static double _Side_Depth(const Beam_Side_Data *s, double x, double c, bool haunch_terms) {
    const Beam_Member_Data *m = &s->member;
    const double z_s = m->profile.z_s, h_b = m->profile.h;
    const double a_b = _Rad(m->alpha_b), a_v = _Rad(m->alpha_v);
    const double phi = (a_b + a_v) / 2.0;
    double d = m->inclined ? z_s / std::cos(a_b) : z_s;
    // A double-sided haunch adds its full height and returns here, without the slope term over c +
    // x.
    if (m->haunched && m->double_sided_haunch && haunch_terms) {
        if (std::fabs(m->alpha_v - m->alpha_b) > 0.1 && m->L_v > 0.1)
            d += m->L_v * (std::tan(a_v) - std::tan(a_b));
        return d;
    }
    if (m->haunched && haunch_terms) {
        // X is the haunch length shortened by the offset of the centroid line: L_v = 500, h_b -
        // z_s = 150 and angles 0 and 30 give X = 459.8 and a shift of 123.2.
        const double X = m->L_v - (h_b - z_s) / std::cos((a_v - a_b) / 2.0) * std::sin(phi);
        d += std::sin(phi) * X / std::cos(phi) - X * std::tan(a_b);
    }
    if (std::fabs(phi) > 0.001)
        d += std::tan(phi) * (c + x);
    return d;
}

double Calc_Side_Depth_At_Column_Axis(const Beam_Side_Data *side, double t_p, double c) {
    return side ? _Side_Depth(side, t_p, c, true) : 0.0;
}

static double _Side_Reference_Depth(const Joint_Geometry *g, int side) {
    const Beam_Side_Data *s = &g->side[side];
    const Profile_Record *c = &g->column.profile;
    const double x = s->connection_type == CONNECTION_END_PLATE ? s->end_plate.t : 0.0;
    // The right side meets the column at its far edge, the left at the edge z_s is measured from:
    // h = 300 and z_s = 120 give 180 and 120.
    const double cc = side == 0 ? c->h - c->z_s : c->z_s;
    const bool corner_v2 = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 2;
    return _Side_Depth(s, x, cc, !corner_v2);
}

// Left depth minus right depth is added to the given offset, so an offset of 20 with depths 180
// and 150 gives 50; equal depths leave just side_offset.
double Calc_Inclined_Joint_Offset(const Joint_Geometry *g) {
    if (!g || g->sides != JOINT_SIDE_BOTH)
        return 0.0;
    return g->side_offset + _Side_Reference_Depth(g, 1) - _Side_Reference_Depth(g, 0);
}
