/*
 * Computes flange, haunch, web and section dimensions from profile, weld and beam data. Each
 * function stands alone, keeps no state between calls and takes angles in degrees. Null profile or
 * side pointers and absent haunches yield 0 instead of an error.
 */
#include "resistance/joint_side_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "oli/result_marks.h"

static double _Rad(double degrees) { return degrees * M_PI / 180.0; }

// An end plate reaching beyond the flange (negative projection) widens the flange zone.
double Calc_Half_Flange_Thickness(double t, double projection) {
    // With t = 15 and projection = -10 this gives 12.5 instead of 7.5.
    if (projection < -0.1)
        return (t - projection) / 2.0;
    return t / 2.0;
}

double Calc_Haunch_Height(double L_v, double alpha_b, double alpha_v, char *text) {
    double h_v = 0.0;
    if (std::fabs(alpha_v - alpha_b) > 0.1 && L_v > 0.1)
        h_v = L_v * (std::tan(_Rad(alpha_v)) - std::tan(_Rad(alpha_b)));
    // The caller's buffer must hold at least 160 characters; null skips the text.
    if (text)
        std::snprintf(text, 160,
                      "Voutenhöhe im Anschluss h╬\\v╬r = L╬\\v╬r%s(tan(║╬\\v╬r) - tan(║╬\\b╬r)) "
                      "= %.1lf mm",
                      Oli_Multiplication_Dot, h_v);
    return h_v;
}

// Inverts Calc_Haunch_Height; without a haunch the result is 0, not alpha_b.
double Calc_Haunch_Angle(double L_v, double alpha_b, double h_v) {
    if (L_v > 0.1 && h_v > 0.1)
        return std::atan(std::tan(_Rad(alpha_b)) + h_v / L_v) * 180.0 / M_PI;
    return 0.0;
}

double Calc_Clear_Web_Offset(const Profile_Record *p) {
    if (!p)
        return 0.0;
    // A wider lower flange reduces the offset: b_fo 180, b_fu 200, t_w 10 gives 75.
    return std::max(0.0, (p->b_fo - p->t_w + std::min(0.0, p->b_fo - p->b_fu)) / 2.0);
}

double Calc_Straight_Web_Depth(const Profile_Record *p, double a, double t) {
    if (!p)
        return 0.0;
    if (t < 0.1)
        t = p->t_w;
    // Throat a becomes leg a·√2; outside 0.001 to t - 0.001 it is ignored, leaving the profile's
    // own legs.
    const double w = (a >= 0.001 && a <= t - 0.001) ? a * std::sqrt(2.0) : 0.0;
    double l_o = 0.0, l_u = 0.0, r2 = 0.0;
    Get_Profile_Weld_Legs(p, &l_o, &l_u, &r2);
    return p->h - p->t_fo - p->t_fu - std::max(l_o, w) - std::max(l_u, w);
}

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
