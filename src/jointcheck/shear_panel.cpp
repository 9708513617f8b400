/*
 * Verifies the web panel of a beam-to-column joint, and the web of a stiffened haunch, as an
 * elastic shear field. Member-end forces become pairs of node forces at the panel corners, these
 * give the axial forces of the boundary members, and their changes along each edge become edge
 * shear forces and stresses. Both panels raise one utilisation, U_sw of the side's result, which
 * is folded into the totals at the end. The caller must have filled the internal forces and member
 * data of the result and given U_sw a starting value. The global Lever_Arm_Approximation is
 * switched on for the duration of the check.
 */
#include "jointcheck/shear_panel.h"

#include <algorithm>
#include <cmath>

#include "fastener/weld_connection.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "jointcheck/flange_forces.h"
#include "material/material_print.h"
#include "material/steel_material.h"
#include "member/classification.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/lever_arm.h"

namespace {

// Angles in the records are in degrees while the trigonometric functions take radians: 30 * Deg =
// 0.5236.
constexpr double Deg = 0.017453292519943295;
constexpr double Rad_To_Deg = 57.29577951308232;

// Member-end forces of a panel in static signs (N, Nmm, N).
struct _End {
    // Output scales N and V by 0.001 to kN and M by 1e-6 to kNm, so an M of 2.5e8 prints as 250.00
    // kNm.
    double N, M, V;
};

// Context handed to the helpers. r points into the caller's result, so a raised U_sw is visible
// there at once. result becomes the return value: it starts at 0, is set to 1 when a panel cannot
// be verified or the web-plate weld check fails, and is not set back. A shear or stiffener
// utilisation above 1 shows in U_sw and leaves result alone.
struct _Panel_Run {
    const Joint_Record *joint;
    Side_Result *r;
    FILE *stream;
    int level;
    int result;
};

// Negative zero would print as "-0.00".
double _Clean(double x) {
    // In IEEE arithmetic -0.0 + 0.0 gives +0.0 and other values stay as they are. Compiler options
    // that relax signed zeros would remove this addition.
    return x + 0.0;
}

// Decides whether a line of forces is worth printing: an end without load, where the three values
// lie within 0.001 of zero, gets no line.
bool _Any(double a, double b, double c) {
    return std::fabs(a) > 0.001 || std::fabs(b) > 0.001 || std::fabs(c) > 0.001;
}

// A panel whose dimensions vanish cannot be verified.
void _Not_Computable(_Panel_Run *run) {
    // The -1.0 is a marker, not a utilisation. Once it is set, _Raise_U_sw refuses later values,
    // so a beam panel that passes cannot hide a column panel that could not be computed. The
    // closing block then copies the marker into the side's U.
    Write_Red_Warning_Line(run->stream, "╬Hkein Nachweis möglich");
    run->r->U_sw = -1.0;
    run->result = 1;
}

// Keeps the largest utilisation of the shear fields, welds and boundary stiffeners of both panels.
// With U_sw at 0.62, a new 0.85 replaces it and a new 0.40 does not; at -1.0 neither has an
// effect.
void _Raise_U_sw(_Panel_Run *run, double U) {
    if (run->r->U_sw >= -0.001 && U > run->r->U_sw)
        run->r->U_sw = U;
}

// Level 0 writes a plain label with a colon, higher levels a marked sub-heading. The addition
// about the ideal shear field appears for welded joints at level 2.
void _Sub_Title(FILE *s, int level, const char *name, bool welded) {
    if (!s)
        return;
    if (level == 0)
        Write_Oli_Text(s, "%s%s:\n", Oli_Line_Prefix, name);
    else
        Write_Oli_Text(s, "%s╬H%s%s\n", Oli_Line_Prefix, name,
                       level >= 2 && welded ? " als ideales Schubfeld" : "");
}

// Utilisation of a stress against its design value; exactly 1 within 0.001 N/mm².
double _Stress_U(double sigma, double sigma_Rd, bool round_above_1) {
    // The tolerance matters because _Check_Line tests U <= 1.0, and rounding noise must not turn
    // full use into a failure. It also absorbs differences when both values are nearly zero.
    // Callers rule out a vanishing strength beforehand, as the division below needs it.
    if (std::fabs(sigma - sigma_Rd) < 0.001)
        return 1.0;
    double U = sigma / sigma_Rd;
    // Optional second tolerance, on the ratio: 235.1 against 235.0 N/mm² gives 1.0004, which
    // becomes 1.0 with the flag set and stays a failed check without it.
    if (round_above_1 && U > 1.0 && U < 1.001)
        U = 1.0;
    return U;
}

// Output only; U must already be stored through _Raise_U_sw. The text does not depend on the
// detail level, so the line appears at level 0 too. The first comparison sign sets the stress
// against its design value, the second sets U against 1 and goes with the mark.
void _Check_Line(FILE *s, const char *symbol, double value, double design, double U) {
    if (!s)
        return;
    Write_Oli_Text(
        s,
        "%smax %s╬\\Ed╬r = %.1lf N/mm²  %s  %s╬\\Rd╬r = %.1lf N/mm²  ê  U = %.3lf  %s  1  "
        "%s\n",
        Oli_Line_Prefix, symbol, value, Get_Comparison_Sign(value, design), symbol, design, U,
        Get_Comparison_Sign(U, 1.0), U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
}

// Web thickness with at most one web plate counted.
double _Web_Thickness(FILE *s, int level, double t_w, int plates, double t_s) {
    // A count above one adds nothing more. With t_w = 8.6 and t_s = 10, one plate or two both give
    // 18.6 mm. A plate without a thickness counts as thick as the web, here 17.2 mm.
    if (plates <= 0)
        return t_w;
    const double t = t_w + (t_s < 0.001 ? t_w : t_s);
    if (s && level >= 2)
        Write_Oli_Text(
            s,
            "%sAnordnung max. eines Stegblechs (analog Gk 1, EC 3-1-8): Vergrößerung der "
            "Stegdicke auf t╬\\w╬r = %.1lf mm (út╬\\w╬r = t╬\\s╬r)\n",
            Oli_Line_Prefix, t);
    return t;
}

// Shear stresses of the four edges and their check; false when an edge has no depth.
bool _Shear_Field(_Panel_Run *run, const double T[4], const double h[4], double t_w, double f_y,
                  double *tau_max) {
    FILE *s = run->stream;
    const char *P = Oli_Line_Prefix;
    // Depths, thickness and yield strength are divisors below, so zero or negative values end the
    // check before anything is printed or stored. The caller answers false with _Not_Computable.
    for (int i = 0; i < 4; i++)
        if (h[i] <= 0.001)
            return false;
    if (t_w <= 0.001 || f_y <= 0.001)
        return false;
    // T, h and tau share the edge order bottom, top, left, right; a caller that mixes the order
    // would divide a force by the wrong edge.
    double tau[4];
    *tau_max = 0.0;
    for (int i = 0; i < 4; i++) {
        // N over mm² gives N/mm²: an edge force of 400 kN on a web 10 mm thick and 200 mm deep
        // gives 400000 / 2000 = 200 N/mm². The sign is dropped since the direction of the shear
        // does not matter for the check.
        tau[i] = std::fabs(T[i]) / (t_w * h[i]);
        *tau_max = std::max(*tau_max, tau[i]);
    }
    if (s && run->level >= 1) {
        Write_Oli_Text(s, "%sSpannungen im Schubfeld:\n", P);
        Write_Oli_Text(s,
                       "%sÍ╬\\b╬r = %.1lf N/mm²,  Í╬\\t╬r = %.1lf N/mm²,  Í╬\\l╬r = %.1lf N/mm²,  "
                       "Í╬\\r╬r = %.1lf N/mm²\n",
                       P, tau[0], tau[1], tau[2], tau[3]);
    }
    const double gamma_M0 = run->joint->factors.gamma_M0;
    const double tau_Rd = Calc_Shear_From_Product(f_y, 1.0 / gamma_M0);
    // No rounding of the ratio here: a shear stress 0.05 % above its design value counts as
    // exceeded.
    const double U = _Stress_U(*tau_max, tau_Rd, false);
    // Stored before any output, so the result is the same without a stream.
    _Raise_U_sw(run, U);
    if (s && run->level >= 1)
        Write_Oli_Text(s, "%sNachweis des Schubfelds:\n", P);
    _Check_Line(s, "Í", *tau_max, tau_Rd, U);
    return true;
}

// fmt_b is a printf format that must hold exactly four floating-point conversions, in the order
// bottom, top, left, right. The prefix is written separately because the format takes nothing but
// the values, which arrive in N and print in kN.
void _Edge_Lines(FILE *s, const char *P, const char *fmt_b, const double v[4]) {
    Write_Oli_Text(s, "%s", P);
    Write_Oli_Text(s, fmt_b, _Clean(v[0] * 0.001), _Clean(v[1] * 0.001), _Clean(v[2] * 0.001),
                   _Clean(v[3] * 0.001));
}

} // namespace

// Runs the column panel first, then the beam panel of a haunch, and folds U_sw into the totals.
// Returns 0 when the checks could be made or there was nothing to check, and 1 for bad arguments,
// a panel that cannot be verified or a failed web-plate weld check. An exceeded shear stress alone
// still returns 0, so callers must look at the utilisation as well. With bad arguments the result
// stays untouched.
int Check_Elastic_Shear_Panel(const Joint_Record *joint, int side, Load_Case_Result *result,
                              FILE *stream, int level) {
    if (!joint || !result || side < 0 || side > 1)
        return 1;
    // From here on level is 0, 1 or 2, also for the weld and buckling checks that receive it.
    if (level > 2)
        level = 2;
    if (level < 0)
        level = 0;
    const Joint_Geometry *g = &joint->geometry;
    const Beam_Side_Data *sd = &g->side[side];
    const Column_Data *col = &g->column;
    const Profile_Record *cp = &col->profile;
    Side_Result *r = &result->side[side];
    const Beam_Member_Data *m = &r->member;
    const char *P = Oli_Line_Prefix;
    const char *dot = Oli_Multiplication_Dot;
    _Panel_Run run{joint, r, stream, level, 0};

    const bool has_column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const bool welded = sd->connection_type == CONNECTION_WELDED;
    const bool end_plate = sd->connection_type == CONNECTION_END_PLATE;
    const bool cleats = sd->connection_type == CONNECTION_FLANGE_CLEATS;
    const bool corner_v1 = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1;
    const bool two_sided = g->sides == JOINT_SIDE_BOTH;

    // 1. Stiffening and runs.
    const bool diagonal = col->stiffeners == 2;
    // The panel needs stiffeners over the full column depth as its upper and lower boundary. The
    // value 2 stands for diagonals, which carry the force themselves and are treated in a branch
    // of their own.
    const bool column_stiffened = col->stiffeners >= 1 && col->full_depth_stiffener && !diagonal;
    // Two arrangements bound the beam web: the end stiffener of a welded frame corner of variant
    // 1, or full-depth stiffeners at a haunch.
    const bool beam_stiffened = (corner_v1 && welded && m->stiffeners) ||
                                (m->haunched && m->stiffeners && m->full_depth_stiffener);
    // Requested haunch check of a haunch that is not a rolled section. Kept apart from beam_runs
    // so that a haunch without bounding stiffeners can still be reported at the end.
    const bool beam_option = joint->haunch_check && m->haunched && !m->rolled_haunch;
    const bool beam_runs = beam_option && beam_stiffened;
    // Leaves before the lever-arm switch is set and before the totals are folded, so a splice
    // without a stiffened haunch changes nothing.
    if (!has_column && !beam_runs)
        return 0;
    // The approximate lever arm of an end plate with several tension rows bounds the panel.
    Lever_Arm_Approximation = 1;

    // 2. Angles of the column panel edges.
    double a_1 = 0.0, a_2 = 0.0;
    // Other joint kinds keep zero angles here and so get a rectangular column panel. a_1 follows
    // the beam, a_2 the haunch flange; a_2 is needed by the beam panel only.
    if (corner_v1) {
        a_1 = m->inclined ? m->alpha_b * Deg : 0.0;
        a_2 = m->haunched && !m->rolled_haunch ? m->alpha_v * Deg : a_1;
    }
    // Column stiffeners run square to the column unless the geometry tilts them with the beam.
    double a_bc = 0.0, a_tc = a_1;
    // Mirroring swaps top and bottom, so the tilt moves to the lower edge. a_tc must take the old
    // a_bc before that is overwritten: with alpha_v = 20° the top becomes 0 and the bottom 0.349
    // rad.
    if (corner_v1 && r->mirrored) {
        a_tc = a_bc;
        a_bc = m->haunched ? m->alpha_v * Deg : a_1;
    }

    // 3. Heading.
    const double indent_0 = stream ? Get_Oli_Left_Indent() : 0.0;
    if (stream) {
        Close_Oli_Paragraph(stream);
        Write_Chapter_Heading(stream, Chapter_Level, "Elastischer Schubfeldnachweis");
        if (level >= 1)
            Add_Oli_Vertical_Space(0.3);
    }

    // Without a column these are zero, so the terms that shift moments through the column flange
    // vanish and the column profile is not read.
    const double t_fo = has_column ? cp->t_fo : 0.0;
    const double t_fu = has_column ? cp->t_fu : 0.0;
    const double h_c = has_column ? cp->h : 0.0;
    const double alpha = m->section_angle * Deg;
    _End e1{}, e2{}, e3{}, e4{};
    e4.N = _Clean(-r->N_d);
    // Moves the moment by half the column flange, to the flange's centre line, and turns it to
    // static signs. With M_d = 200 kNm, V_d = 100 kN, N_d = 0 and a 20 mm flange this is -(200 +
    // 100 * 0.010) = -201 kNm. It stands outside the column branch because the beam panel uses it
    // as well.
    e4.M = _Clean(-(r->M_d + (r->V_d - r->N_d * std::tan(alpha)) * t_fu / 2.0));
    e4.V = _Clean(r->V_d);

    // 4.-6. Column panel.
    if (has_column) {
        _Sub_Title(stream, level, "Stützensteg", welded);
        // The extra indent is used when both panels are printed in full detail, and is taken back
        // after the panel.
        const bool nested = stream && level >= 2 && beam_runs;
        if (nested)
            Set_Oli_Left_Indent(indent_0 + 0.3);
        if (!column_stiffened) {
            // No error and no utilisation: U_sw and the return value stay as they are for
            // diagonals.
            if (diagonal) {
                if (stream)
                    Write_Oli_Text(stream,
                                   "%sKraftübertragung durch Diagonalsteifen  ê  "
                                   "Schubfeldnachweis nicht erforderlich %s\n",
                                   P, Get_Blue_Exclamation_Mark());
                if (stream && level >= 1)
                    Write_Oli_Text(stream, "%sAnforderungen an die Steifen: %s", P,
                                   joint->stiffener_check ? "s. Nachweis der Stegsteifen\n" : "");
                // Completes the line begun just above, which was left without a line end because
                // the stiffener check is switched off.
                if (stream && level >= 1 && !joint->stiffener_check)
                    Write_Oli_Text(stream, "Nachweis der Stegsteifen erforderlich %s\n",
                                   Get_Blue_Exclamation_Mark());
            } else {
                if (stream)
                    Write_Oli_Text(
                        stream, "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  ", P);
                Write_Red_Warning_Line(stream, "╬Hkein Nachweis möglich");
                // Without bounding stiffeners the return value alone records the missing check;
                // U_sw keeps its value.
                run.result = 1;
            }
        } else {
            // 6.1 Requirements.
            if (stream && level >= 1) {
                Write_Oli_Text(stream, "%sAnforderungen an die Steifen: ", P);
                if (joint->stiffener_check)
                    Write_Oli_Text(stream, "s. Nachweis der Stegsteifen\n");
                else
                    Write_Oli_Text(stream, "Nachweis der Stegsteifen erforderlich %s\n",
                                   Get_Blue_Exclamation_Mark());
                Write_Oli_Text(stream, "%sAnforderungen an das Schubfeld: ", P);
                // Part of the report only: the slenderness test neither raises U_sw nor sets the
                // return value. It uses the clear web depth between the column flanges and runs
                // when no separate buckling check was requested.
                if (joint->buckling_check) {
                    Write_Oli_Text(stream, "s. Beulnachweis\n");
                } else if (Check_Web_Shear_Buckling(h_c - t_fo - t_fu, cp->t_w, cp->material.fy,
                                                    cp->material.E, stream, level)) {
                    Write_Oli_Text(stream, "Beulnachweis erforderlich %s\n",
                                   Get_Blue_Exclamation_Mark());
                }
            }
            // 6.2 Web thickness.
            const double t_w =
                _Web_Thickness(stream, level, cp->t_w, col->web_plates, col->web_plate.t);
            // 6.3 Member-end forces.
            const double a_d2 = r->alpha_2 * Deg;
            // The ends are numbered by panel edge: 1 left, 2 top, 3 bottom, 4 right. End 1 is
            // shifted by the other column flange, t_fo, where end 4 used t_fu. Its shear has the
            // opposite sign to that of end 4, so equal shears V_d and V_d2 on both sides cancel.
            e1 = {_Clean(-r->N_d2),
                  _Clean(-(r->M_d2 + (r->V_d2 - r->N_d2 * std::tan(a_d2)) * t_fo / 2.0)),
                  _Clean(-r->V_d2)};
            e2 = {_Clean(-r->N_c2), _Clean(-r->M_c2), _Clean(r->V_c2)};
            e3 = {_Clean(-r->N_c), _Clean(-r->M_c), _Clean(-r->V_c)};
            if (stream && level >= 1) {
                Write_Oli_Text(stream, "%sSchnittgrößen am Stegfeld ╬S(Statik-Vorzeichen):\n", P);
                const bool long_form = level >= 2 && !two_sided;
                if (_Any(e1.N, e1.M, e1.V)) {
                    if (long_form)
                        Write_Oli_Text(
                            stream,
                            "%sN╬\\1╬r = -N╬\\d2╬r = %.2lf kN,  M╬\\1╬r = "
                            "-(M╬\\d2╬r+(V╬\\d2╬r-N╬\\d2╬r%stan(║╬\\2╬r))%st╬\\fc╬r/2) = "
                            "%.2lf kNm,  V╬\\1╬r = -V╬\\d2╬r = %.2lf kN\n",
                            P, e1.N * 0.001, dot, dot, e1.M * 1e-6, e1.V * 0.001);
                    else
                        Write_Oli_Text(
                            stream,
                            "%sN╬\\1╬r = %.2lf kN,  M╬\\1╬r = %.2lf kNm,  V╬\\1╬r = %.2lf "
                            "kN\n",
                            P, e1.N * 0.001, e1.M * 1e-6, e1.V * 0.001);
                }
                if (_Any(e3.N, e3.M, e3.V)) {
                    if (long_form)
                        Write_Oli_Text(
                            stream,
                            "%sN╬\\3╬r = -N╬\\c╬r = %.2lf kN,  M╬\\3╬r = -M╬\\c╬r = %.2lf "
                            "kNm,  V╬\\3╬r = -V╬\\c╬r = %.2lf kN\n",
                            P, e3.N * 0.001, e3.M * 1e-6, e3.V * 0.001);
                    else
                        Write_Oli_Text(
                            stream,
                            "%sN╬\\3╬r = %.2lf kN,  M╬\\3╬r = %.2lf kNm,  V╬\\3╬r = %.2lf "
                            "kN\n",
                            P, e3.N * 0.001, e3.M * 1e-6, e3.V * 0.001);
                }
                if (_Any(e4.N, e4.M, e4.V)) {
                    if (long_form)
                        Write_Oli_Text(stream,
                                       "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = "
                                       "-(M╬\\d╬r+(V╬\\d╬r-N╬\\d╬r%stan(║))%st╬\\fc╬r/2) = %.2lf "
                                       "kNm,  V╬\\4╬r = V╬\\d╬r = %.2lf kN\n",
                                       P, e4.N * 0.001, dot, dot, e4.M * 1e-6, e4.V * 0.001);
                    else
                        Write_Oli_Text(
                            stream,
                            "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf "
                            "kN\n",
                            P, e4.N * 0.001, e4.M * 1e-6, e4.V * 0.001);
                }
                if (_Any(e2.N, e2.M, e2.V)) {
                    if (long_form)
                        Write_Oli_Text(stream,
                                       "%sN╬\\2╬r = -N╬\\c2╬r = %.2lf kN,  M╬\\2╬r = -M╬\\c2╬r = "
                                       "%.2lf kNm,  V╬\\2╬r = V╬\\c2╬r = %.2lf kN\n",
                                       P, e2.N * 0.001, e2.M * 1e-6, e2.V * 0.001);
                    else
                        Write_Oli_Text(
                            stream,
                            "%sN╬\\2╬r = %.2lf kN,  M╬\\2╬r = %.2lf kNm,  V╬\\2╬r = %.2lf "
                            "kN\n",
                            P, e2.N * 0.001, e2.M * 1e-6, e2.V * 0.001);
                }
            }
            // 6.4 Node panel.
            const double b_p = h_c - (t_fo + t_fu) / 2.0;
            // The node panel is measured between flange centre lines, and a tilted edge is longer
            // than its projection: 300 mm at 10° gives 300 / 0.9848 = 304.6 mm. The shear field
            // further down uses clear dimensions instead.
            double l_b = b_p / std::cos(a_bc), l_t = b_p / std::cos(a_tc), l_r = 0.0, l_l = 0.0;
            const double d_st = col->d_st;
            if (!two_sided) {
                if (end_plate) {
                    // In a bolted one-sided joint the tension acts at the bolt rows, so the lever
                    // arm replaces the stiffener distance as panel depth. The upper edge is then
                    // taken as level, which is why its angle and length are reset before l_l is
                    // derived.
                    l_r = Calc_Lever_Arm_By_Joint_Type(g, side, r, nullptr, nullptr, nullptr, 0);
                    a_tc = 0.0;
                    l_t = b_p;
                } else {
                    // Corrects the stiffener distance by the tilt of both edges over half the
                    // column flange: d_st = 400, t_fu = 20, a_tc = 10° and a level bottom give 400
                    // - 10 * 0.1763 = 398.2 mm.
                    l_r = d_st + (t_fu / 2.0) * (std::tan(a_bc) - std::tan(a_tc));
                }
                // Closes the quadrilateral: the left depth follows from the right one and the rise
                // of both sloping edges. With l_r = 398.2, b_p = 300 and a_tc = 10° the top edge
                // rises 52.9 mm, leaving 345.3 mm.
                l_l = l_r - l_t * std::sin(a_tc) + l_b * std::sin(a_bc);
            } else {
                // Reads the opposite side's joint profile, so the member data of both sides must
                // be in the result even when one side is checked.
                const Side_Result *o = &result->side[1 - side];
                const double Delta = g->side_offset;
                // Height difference between the centres of the two upper beam flanges. With 16 mm
                // opposite, 12 mm here and Delta = 5, side 0 gets 2 + 5 = 7 mm; seen from side 1
                // the same joint gives -7 mm.
                const double e = (o->member.joint_profile.t_fo - m->joint_profile.t_fo) / 2.0 +
                                 (side == 0 ? Delta : -Delta);
                const bool tee_v1 = g->kind == JOINT_KIND_CORNER_HEAD && g->corner_variant == 1;
                // In these variants the top edge joins the two upper beam flanges, so its tilt
                // comes from their height difference and replaces the angle set earlier: e = 7 on
                // h_c = 300 gives 1.34°. l_t has to be recomputed with it. The test on h_c keeps
                // the division valid.
                if ((corner_v1 || tee_v1) && h_c > 0.001) {
                    a_tc = std::atan(e / h_c);
                    l_t = b_p / std::cos(a_tc);
                }
                const double T = std::tan(a_tc) + std::tan(a_bc);
                const double e_shift = Delta < 0.0 ? e : 0.0;
                // Side 0 derives l_r from the stiffener distance and side 1 derives l_l; the other
                // depth then follows from the slopes, as in the one-sided case.
                if (side == 0) {
                    l_r = d_st + e_shift - (t_fu / 2.0) * T;
                    l_l = l_r + l_b * std::sin(a_bc) - l_t * std::sin(a_tc);
                } else {
                    l_l = d_st - e_shift + (t_fu / 2.0) * T;
                    l_r = l_l + l_t * std::sin(a_tc) - l_b * std::sin(a_bc);
                }
                // Beam moments moved to the middle of their panel edges.
                Beam_Side_Data copy = *sd;
                // The length must belong to the member data held in the result, which the rest of
                // the check uses. Working on a copy leaves the joint record untouched.
                copy.member = r->member;
                const double z_s = Get_Joint_Side_Length(&copy, 0);
                // Height the inclined beam axis gains across the end plate: 20 mm at 10° gives 3.5
                // mm. Other connections have no plate to cross.
                const double p = end_plate ? sd->end_plate.t * std::tan(alpha) : 0.0;
                const double o_z = col->stiffener_level;
                const double z_c = cp->z_s;
                const double J_o = Calc_Inclined_Joint_Offset(g);
                const double a_d2t = std::tan(r->alpha_2 * Deg);
                const double a_4 = z_s + p - o_z + std::min(Delta, 0.0) - (t_fu / 2.0) * T;
                double a_1e;
                if (side == 0)
                    a_1e = z_s + p - o_z + std::tan(alpha) * (h_c - z_c) - z_c * a_d2t + J_o -
                           std::max(Delta, 0.0) + (t_fo / 2.0) * T;
                else
                    a_1e = z_s + Delta + p - o_z + std::tan(alpha) * (h_c - z_c) - z_c * a_d2t -
                           J_o + std::min(Delta, 0.0) + (t_fo / 2.0) * T;
                // The split into a force couple plus N/2 per flange holds only for moments about
                // the middle of the edge, so the axial force is moved there. With N = -100 kN, a_4
                // = 220 and l_r = 400 the moment changes by -100 * 0.020 = -2 kNm; an axis at
                // mid-depth changes nothing.
                e4.M += e4.N * (a_4 - l_r / 2.0);
                e1.M += e1.N * (a_1e - l_l / 2.0);
                if (stream && level >= 2 && joint->options.print_intermediate_results) {
                    Write_Oli_Text(stream,
                                   "%sSchnittgrößen in der Systemachse der Träger "
                                   "╬S(Statik-Vorzeichen):\n",
                                   P);
                    Write_Oli_Text(stream,
                                   "%sN╬\\1╬r = %.2lf kN,  M╬\\1╬r = %.2lf kNm,  V╬\\1╬r = %.2lf "
                                   "kN\n",
                                   P, e1.N * 0.001, e1.M * 1e-6, e1.V * 0.001);
                    Write_Oli_Text(stream,
                                   "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf "
                                   "kN\n",
                                   P, e4.N * 0.001, e4.M * 1e-6, e4.V * 0.001);
                    Write_Oli_Text(
                        stream, "%sWinkel am Knotenfeld: ║╬\\tc╬r = %.2lf°,  ║╬\\bc╬r = %.2lf°\n",
                        P, a_tc * Rad_To_Deg, a_bc * Rad_To_Deg);
                }
            }
            if (stream && level >= 2) {
                Write_Oli_Text(
                    stream,
                    "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf "
                    "mm,  l╬\\l╬r = %.1lf mm,  l╬\\r╬r = %.1lf mm\n",
                    P, l_b, l_t, l_l, l_r);
                if (!two_sided && end_plate)
                    Write_Oli_Text(stream,
                                   "%sgeschraubter Anschluss: l╬\\r╬r = z╬\\eq╬r' = %.1lf mm\n", P,
                                   l_r);
            }
            // The lengths are divisors in the node forces below. Strongly tilted edges can bring a
            // depth down to zero or below, and that ends the column panel here.
            if (l_b <= 0.001 || l_t <= 0.001 || l_l <= 0.001 || l_r <= 0.001) {
                _Not_Computable(&run);
            } else {
                // 6.5 Node forces.
                double F_b4 = e4.M / l_r + e4.N / 2.0, F_t4 = -e4.M / l_r + e4.N / 2.0;
                // The general rule turns the moment into a couple: M = -201 kNm over l_r = 400 mm
                // gives -502.5 kN at the bottom and +502.5 kN at the top. A one-sided end plate or
                // cleat connection takes its flange forces from the joint model instead.
                // Compression is entered as negative, since tension counts positive here.
                if (!two_sided && (end_plate || cleats)) {
                    F_t4 = Calc_Tension_Flange_Force(g, side, r, nullptr, 0);
                    F_b4 = -Calc_Compression_Flange_Force(g, side, r, nullptr, 0);
                }
                // On a tilted edge the column shear has a component along the column, which joins
                // the axial force; half goes to each column flange. With a level edge this is
                // simply N / 2.
                const double n3 = (e3.N + e3.V * std::tan(a_bc)) / 2.0;
                const double F_r3 = e3.M / l_b + n3, F_l3 = -e3.M / l_b + n3;
                // The transverse force is turned into the direction of the sloping stiffener.
                const double V_b3 = e3.V / std::cos(a_bc);
                const double n2 = (e2.N + e2.V * std::tan(a_tc)) / 2.0;
                const double F_r2 = e2.M / l_t + n2, F_l2 = -e2.M / l_t + n2;
                const double V_t2 = e2.V / std::cos(a_tc);
                // The opposite beam is split by the general rule for every connection type.
                const double F_b1 = e1.M / l_l + e1.N / 2.0, F_t1 = -e1.M / l_l + e1.N / 2.0;
                if (stream && level >= 2) {
                    Write_Oli_Text(stream, "%sKnotenkräfte am Schubfeld:\n", P);
                    if (_Any(F_b4, F_t4, e4.V))
                        Write_Oli_Text(
                            stream,
                            "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  V╬\\4╬r = %.2lf "
                            "kN\n",
                            P, F_b4 * 0.001, F_t4 * 0.001, e4.V * 0.001);
                    if (_Any(F_r3, F_l3, V_b3))
                        Write_Oli_Text(stream,
                                       "%sF╬\\r3╬r = %.2lf kN,  F╬\\l3╬r = %.2lf kN,  V╬\\b3╬r = "
                                       "%.2lf kN\n",
                                       P, F_r3 * 0.001, F_l3 * 0.001, V_b3 * 0.001);
                    if (_Any(F_r2, F_l2, V_t2))
                        Write_Oli_Text(stream,
                                       "%sF╬\\r2╬r = %.2lf kN,  F╬\\l2╬r = %.2lf kN,  V╬\\t2╬r = "
                                       "%.2lf kN\n",
                                       P, F_r2 * 0.001, F_l2 * 0.001, V_t2 * 0.001);
                    if (_Any(F_b1, F_t1, e1.V))
                        Write_Oli_Text(
                            stream,
                            "%sF╬\\b1╬r = %.2lf kN,  F╬\\t1╬r = %.2lf kN,  V╬\\1╬r = %.2lf "
                            "kN\n",
                            P, F_b1 * 0.001, F_t1 * 0.001, e1.V * 0.001);
                }
                // 6.6 Boundary members.
                const double c_bc = std::cos(a_bc), c_tc = std::cos(a_tc);
                // A beam flange force runs on in the sloping stiffener as F / cos. The difference
                // between the two ends is what the stiffener must hand over to the web. If F_b4 =
                // -500 kN and the other beam brings the same, N_b is 0 and the force passes
                // straight through; with no beam opposite the whole -500 kN enters the panel.
                const double N_b1 = F_b4 / c_bc, N_b2 = F_b1 / c_bc, N_b = N_b1 - N_b2;
                const double N_t1 = F_t4 / c_tc, N_t2 = F_t1 / c_tc, N_t = N_t1 - N_t2;
                // The column flanges carry their own node force plus the deviation force F * tan,
                // which arises where a sloping stiffener meets them. The suffix 1 stands for the
                // lower end and 2 for the upper.
                const double N_l1 = F_l3 + F_b1 * std::tan(a_bc);
                const double N_l2 = F_l2 - F_t1 * std::tan(a_tc), N_l = N_l1 - N_l2;
                const double N_r1 = F_r3 - F_b4 * std::tan(a_bc);
                const double N_r2 = F_r2 + F_t4 * std::tan(a_tc), N_r = N_r1 - N_r2;
                // 6.7 Shear flows.
                const double T[4] = {-V_b3 + N_b, -V_t2 - N_t, e1.V - N_l, e4.V + N_r};
                // Each entry of T combines the transverse force at an edge with the force its
                // boundary member sheds there. With N_b = -500 kN and no column shear, the bottom
                // edge carries -500 kN. The order bottom, top, left, right must match that of h
                // below.
                if (stream && level >= 2) {
                    const double Nv[4] = {N_b, N_t, N_l, N_r};
                    Write_Oli_Text(stream, "%sSchnittgrößen der Randsteifen:\n", P);
                    _Edge_Lines(stream, P,
                                "N╬\\b╬r = %.2lf kN,  N╬\\t╬r = %.2lf kN,  N╬\\l╬r = %.2lf kN,  "
                                "N╬\\r╬r = %.2lf kN\n",
                                Nv);
                    Write_Oli_Text(stream, "%sSchubfeldkräfte:\n", P);
                    _Edge_Lines(stream, P,
                                "T╬\\b╬r = %.2lf kN,  T╬\\t╬r = %.2lf kN,  T╬\\l╬r = %.2lf kN,  "
                                "T╬\\r╬r = %.2lf kN\n",
                                T);
                }
                // 6.8 Shear field at the stiffener cuts.
                int n_a = 0, n_b = 0;
                // The plates need defined contents before the calls, because st_t.b is read later
                // for welded joints even if no upper plate was found.
                Steel_Plate st_t, st_b;
                Init_Steel_Plate(&st_t);
                Init_Steel_Plate(&st_b);
                Get_Joint_Side_Plate_A(g, side, r->mirrored, &n_a, nullptr, nullptr, nullptr,
                                       &st_t);
                Get_Joint_Side_Plate_B(g, side, r->mirrored, &n_b, nullptr, nullptr, nullptr,
                                       &st_b);
                // A plate that does not exist counts with zero thickness and so takes nothing off
                // the panel depth.
                const double t_st_b = n_b > 0 ? st_b.t : 0.0, t_st_t = n_a > 0 ? st_t.t : 0.0;
                const double h_w = h_c - t_fo - t_fu;
                // Clear web depth between the column flanges, measured along the sloping edges.
                const double h_b = h_w / c_bc, h_t = h_w / c_tc;
                double h_r, h_l;
                // The lever arm ends at the bolts and not at an upper stiffener, so half the lower
                // stiffener is all that is deducted. The left depth again follows from the slopes.
                if (!two_sided && end_plate) {
                    h_r = l_r - t_st_b / 2.0;
                    h_l = h_r + h_b * std::sin(a_bc) - h_t * std::sin(a_tc);
                } else {
                    // The depths so far run between stiffener centres; half of each thickness,
                    // measured across the slope, comes off. Two level 15 mm stiffeners reduce 400
                    // mm to 385 mm.
                    const double c = (t_st_t / c_tc + t_st_b / c_bc) / 2.0;
                    h_r = l_r - c;
                    h_l = l_l - c;
                }
                if (stream && level >= 1) {
                    Write_Oli_Text(stream, "%sAbmessungen des Schubfelds", P);
                    if (level >= 2)
                        Write_Oli_Text(stream, " (am Anschnitt der Steifen): \n%s", P);
                    else
                        Write_Oli_Text(stream, ": ");
                    Write_Oli_Text(stream,
                                   "h╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, h╬\\l╬r = %.1lf mm, "
                                   "h╬\\r╬r = %.1lf mm\n",
                                   h_b, h_t, h_l, h_r);
                }
                // 6.9, 6.10 Stresses and check.
                const double h[4] = {h_b, h_t, h_l, h_r};
                double tau_max = 0.0;
                // A failure marks U_sw and skips the weld and boundary stiffener checks, which
                // need the stress or a valid panel.
                if (!_Shear_Field(&run, T, h, t_w, cp->material.fy, &tau_max)) {
                    _Not_Computable(&run);
                } else {
                    // 6.11 Weld around the web plate.
                    int n_d = 0;
                    Steel_Plate web_plate;
                    Init_Steel_Plate(&web_plate);
                    // n_d stays 0 without a web plate or without a weld of more than 0.1 mm, and
                    // the weld part is then skipped.
                    if (col->web_plates > 0 && col->a_s > 0.1)
                        Get_Joint_Side_Plate_D(g, side, r->mirrored, &n_d, nullptr, nullptr,
                                               &web_plate, 0);
                    if (n_d > 0) {
                        const double t_s = web_plate.t;
                        // A throat as thick as the plate needs no check: a_s = 10 on t_s = 10 is
                        // accepted at once, a_s = 5 is verified below.
                        if (col->a_s >= t_s - 0.001) {
                            if (stream && level >= 1)
                                Write_Oli_Text(stream,
                                               "%sSchweißnaht um das Stegblech herum: Nachweis "
                                               "nicht erforderlich %s\n",
                                               P, Get_Blue_Exclamation_Mark());
                        } else {
                            Weld_Connection W{};
                            Init_Weld_Connection(&W);
                            // W keeps a pointer to this local copy, so the copy must stay alive
                            // until Check_Weld_Connection has returned.
                            Partial_Factors factors = joint->factors;
                            W.factors = &factors;
                            Set_Default_Weld(&W.weld);
                            W.weld.a = col->a_s;
                            W.weld.l_w = std::min(std::min(h_b, h_t), std::min(h_l, h_r));
                            W.weld.full_length = 1;
                            Init_Steel_Plate(&W.plate_1);
                            // Plate 1 stands for the column web with its own thickness, without
                            // the web plate; plate 2 is the web plate welded to it.
                            Copy_Steel_Material(&cp->material, &W.plate_1.material);
                            W.plate_1.t = cp->t_w;
                            Copy_Steel_Plate(&web_plate, &W.plate_2);
                            W.method = joint->weld_component == 1 ? 0 : WELD_DIRECTIONAL;
                            W.load_kind = WELD_LOAD_PER_LENGTH;
                            W.checks = 1;
                            // The weld takes the share of the shear carried by the web plate: 120
                            // N/mm² on 10 mm is 1200 N/mm, or 1.2e6 N/m. The output factor 1e-5
                            // turns this into 12.00 kN/cm.
                            const double q = tau_max * t_s * 1000.0; // N/m
                            W.F_tau_par = q;
                            W.F_w_Ed_given = std::fabs(q);
                            if (stream && level >= 1)
                                Write_Oli_Text(stream, "%sSchweißnaht um das Stegblech herum:\n",
                                               P);
                            if (stream && level >= 2)
                                Write_Oli_Text(stream,
                                               "%sF╬\\w,Ed╬r = |max Í╬\\Ed╬r|%st╬\\s╬r = %.2lf "
                                               "kN/cm,  t╬\\s╬r = %.1lf mm\n",
                                               P, dot, q * 1e-5, t_s);
                            // At level 0 the weld check gets no stream and prints nothing, but its
                            // result still counts.
                            const int failed = Check_Weld_Connection(
                                &W, level >= 1 ? stream : nullptr, level, 0, "w");
                            if (failed || W.result_flags)
                                run.result = 1;
                            // Values of 999 and above are kept out of U_sw, as are zero and
                            // negative ones; failures reach the caller through the return value
                            // set above.
                            if (W.U_max > 0.0 && W.U_max < 999.0)
                                _Raise_U_sw(&run, W.U_max);
                        }
                    }
                    // 6.12 Boundary stiffeners, when the stiffener check does not verify them.
                    if (!joint->stiffener_check) {
                        // A missing or zero plate width falls back to the clear width beside the
                        // column web. The area takes both halves and the web between them: t_w =
                        // 10, b_b = 95 and t = 15 give 200 * 15 = 3000 mm².
                        double b_b = n_b > 0 && st_b.b >= 0.1 ? st_b.b : Calc_Clear_Web_Offset(cp);
                        const double A_b = (cp->t_w + 2.0 * b_b) * t_st_b;
                        double t_top = t_st_b, b_top = cp->t_w + 2.0 * b_b;
                        // The top starts out like the bottom stiffener. A welded joint has a plate
                        // of its own there, whose b is the full width and is not doubled. If no
                        // width is known, the beam's upper flange width is used.
                        if (welded) {
                            t_top = t_st_t;
                            b_top = st_t.b;
                        }
                        if (b_top < 0.1)
                            b_top = m->profile.b_fo;
                        const double A_t = t_top * b_top;
                        // The column flanges act as the vertical boundary members: t_fo on the
                        // left and t_fu on the right, in line with the shifts of the end moments.
                        const double A_l = cp->b_fo * cp->t_fo, A_r = cp->b_fu * cp->t_fu;
                        // A boundary member without area yields zero stress instead of a division
                        // by zero and so drops out of the maximum.
                        const double sig_b = A_b > 0.001 ? std::fabs(N_b) / A_b : 0.0;
                        const double sig_t = A_t > 0.001 ? std::fabs(N_t) / A_t : 0.0;
                        // The flanges are checked for the larger of their two end forces, whereas
                        // the stiffeners above use the difference between their ends.
                        const double sig_l =
                            A_l > 0.001 ? std::max(std::fabs(N_l1), std::fabs(N_l2)) / A_l : 0.0;
                        const double sig_r =
                            A_r > 0.001 ? std::max(std::fabs(N_r1), std::fabs(N_r2)) / A_r : 0.0;
                        const double sig_max =
                            std::max(std::max(sig_b, sig_t), std::max(sig_l, sig_r));
                        const double sig_Rd =
                            Divide_By_Factor(cp->material.fy, joint->factors.gamma_M0);
                        if (stream && level >= 1) {
                            Write_Oli_Text(stream, "%sSpannungen in den Randsteifen:\n", P);
                            Write_Oli_Text(stream,
                                           "%s╠╬\\b╬r = %.1lf N/mm²,  ╠╬\\t╬r = %.1lf N/mm²,  "
                                           "╠╬\\l╬r = %.1lf N/mm²,  ╠╬\\r╬r = %.1lf N/mm²\n",
                                           P, sig_b, sig_t, sig_l, sig_r);
                            Write_Oli_Text(stream, "%sNachweis der Randsteifen:\n", P);
                        }
                        // Without a usable design strength this check is left out and U_sw stays
                        // as the shear field left it.
                        if (sig_Rd > 0.001) {
                            // Rounding is on here, so a ratio up to 1.001 counts as exactly 1. The
                            // beam panel below calls the same function without it.
                            const double U = _Stress_U(sig_max, sig_Rd, true);
                            _Raise_U_sw(&run, U);
                            _Check_Line(stream, "╠", sig_max, sig_Rd, U);
                        }
                    }
                }
            }
        }
        if (nested)
            Set_Oli_Left_Indent(indent_0);
    }

    // 7., 8. Beam panel of a haunch.
    if (beam_runs) {
        _Sub_Title(stream, level, "Trägersteg", welded);
        const bool nested = stream && level >= 2 && has_column;
        if (nested)
            Set_Oli_Left_Indent(indent_0 + 0.3);
        // jp is the section at the joint and belongs to end 4; bp is the plain beam behind the
        // haunch and belongs to end 5.
        const Profile_Record *jp = &m->joint_profile;
        const Profile_Record *bp = &m->profile;
        const double t_w = _Web_Thickness(stream, level, jp->t_w, m->web_plates, m->web_plate.t);
        // Without a column the corner sits at the beam end: no column flange.
        const double t_fc = t_fu;
        // Forces at the far end of the haunch. They act there directly, so no shift through a
        // column flange is needed.
        _End e5{_Clean(-r->N_vd), _Clean(-r->M_vd), _Clean(r->V_vd)};
        e4.V = r->V_d;
        if (stream && level >= 1) {
            Write_Oli_Text(stream, "%sSchnittgrößen am Schubfeld ╬S(Statik-Vorzeichen):\n", P);
            if (level >= 2) {
                Write_Oli_Text(stream,
                               "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = "
                               "-(M╬\\d╬r+V╬\\d╬r%st╬\\fc╬r/2) = %.2lf kNm,  V╬\\4╬r = V╬\\d╬r = "
                               "%.2lf kN\n",
                               P, e4.N * 0.001, dot, e4.M * 1e-6, e4.V * 0.001);
                Write_Oli_Text(stream,
                               "%sN╬\\5╬r = -N╬\\v,d╬r = %.2lf kN,  M╬\\5╬r = -M╬\\v,d╬r = %.2lf "
                               "kNm,  V╬\\5╬r = V╬\\v,d╬r = %.2lf kN\n",
                               P, e5.N * 0.001, e5.M * 1e-6, e5.V * 0.001);
            } else {
                Write_Oli_Text(stream,
                               "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf kN,  "
                               "N╬\\5╬r = %.2lf kN,  M╬\\5╬r = %.2lf kNm,  V╬\\5╬r = %.2lf kN\n",
                               P, e4.N * 0.001, e4.M * 1e-6, e4.V * 0.001, e5.N * 0.001,
                               e5.M * 1e-6, e5.V * 0.001);
            }
        }
        // The corner angles were set for frame corners of variant 1 only. Other joints take the
        // tilt from the member itself, since a_1 and a_2 are still zero for them.
        const double b1 = corner_v1 ? a_1 : (m->inclined ? m->alpha_b * Deg : 0.0);
        const double b2 = corner_v1 ? a_2 : (m->haunched ? m->alpha_v * Deg : b1);
        const double l_4 =
            jp->h + (jp->t_fu - jp->t_fo) / 2.0 - (std::tan(b1) + std::tan(b2)) * t_fc / 2.0;
        const double l_5 = bp->h - (bp->t_fo + bp->t_fu) / 2.0;
        // The node panel starts at the centre line of the column flange: L_v = 600 with a 20 mm
        // flange gives 610 mm, and along a haunch at 15° l_b becomes 631.5 mm.
        const double L = m->L_v + t_fc / 2.0;
        const double l_b = L / std::cos(b2);
        // The end section is square to the inclined beam, which shortens the top edge for a
        // positive b1: h = 300, t_fo = 15 and 5° take off 285 * 0.0875 = 24.9 mm. For a level beam
        // the term vanishes.
        const double l_t = (bp->t_fo - bp->h) * std::tan(b1) + L / std::cos(b1);
        if (stream && level >= 2)
            Write_Oli_Text(
                stream,
                "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm, "
                " l╬\\l╬r = %.1lf mm,  l╬\\r╬r = %.1lf mm\n",
                P, l_b, l_t, l_4, l_5);
        // The same condition as in the column panel; a failure here also overrides a utilisation
        // the column panel has already stored.
        if (l_4 <= 0.001 || l_5 <= 0.001 || l_b <= 0.001 || l_t <= 0.001) {
            _Not_Computable(&run);
        } else {
            // Here the couple plus half the axial force is used for every connection type, bolted
            // ones included.
            const double F_b4 = e4.M / l_4 + e4.N / 2.0, F_t4 = -e4.M / l_4 + e4.N / 2.0;
            const double F_b5 = e5.M / l_5 + e5.N / 2.0, F_t5 = -e5.M / l_5 + e5.N / 2.0;
            if (stream && level >= 2) {
                Write_Oli_Text(stream, "%sKnotenkräfte am Schubfeld:\n", P);
                Write_Oli_Text(
                    stream,
                    "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  F╬\\b5╬r = %.2lf kN,  "
                    "F╬\\t5╬r = %.2lf kN\n",
                    P, F_b4 * 0.001, F_t4 * 0.001, F_b5 * 0.001, F_t5 * 0.001);
            }
            // End 5 acts along the beam axis, which is itself tilted by b1. The haunch flange
            // therefore meets it at b2 - b1, and F_t5 already lies in the top flange and needs no
            // cosine.
            const double N_b = F_b4 / std::cos(b2) - F_b5 / std::cos(b2 - b1);
            const double N_t = F_t4 / std::cos(b1) - F_t5;
            const double N_l = -(F_b4 * std::tan(b2) + F_t4 * std::tan(b1));
            // Deviation force at the kink where the haunch flange ends: 300 kN in the flange and
            // an angle of 15° give 300 * 0.268 = 80.4 kN, which the end stiffener has to take.
            const double N_r = F_b5 * std::tan(b2 - b1);
            // No member joins the sloping edges, so their shear comes from the boundary forces
            // alone. The end sections add their transverse force; the left entry equals V_4 - N_l
            // and the right one V_5 + N_r.
            const double T[4] = {-N_b, N_t, e4.V + F_t4 * std::tan(b1) + F_b4 * std::tan(b2),
                                 e5.V + F_b5 * std::tan(b2 - b1)};
            if (stream && level >= 2) {
                const double Nv[4] = {N_b, N_t, N_l, N_r};
                Write_Oli_Text(stream, "%sSchnittgrößen der Randsteifen:\n", P);
                _Edge_Lines(stream, P,
                            "N╬\\b╬r = %.2lf kN,  N╬\\t╬r = %.2lf kN,  N╬\\l╬r = %.2lf kN,  "
                            "N╬\\r╬r = %.2lf kN\n",
                            Nv);
                Write_Oli_Text(stream, "%sSchubfeldkräfte:\n", P);
                _Edge_Lines(stream, P,
                            "T╬\\b╬r = %.2lf kN,  T╬\\t╬r = %.2lf kN,  T╬\\l╬r = %.2lf kN,  "
                            "T╬\\r╬r = %.2lf kN\n",
                            T);
            }
            // Clear lengths, starting at the column face and running between the flanges, unlike
            // the centre-line lengths used for the node forces.
            const double h[4] = {m->L_v / std::cos(b2),
                                 m->L_v / std::cos(b1) + (bp->t_fo - bp->h) * std::tan(b1),
                                 jp->h - jp->t_fo - jp->t_fu, bp->h - bp->t_fo - bp->t_fu};
            if (stream && level >= 2) {
                Write_Oli_Text(stream, "%sAbmessungen des Schubfelds (am Anschnitt der Steifen):\n",
                               P);
                Write_Oli_Text(stream,
                               "%sh╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, h╬\\l╬r = %.1lf mm, "
                               "h╬\\r╬r = %.1lf mm\n",
                               P, h[0], h[1], h[2], h[3]);
            }
            double tau_max = 0.0;
            // The web is checked with the steel of the joint profile, not that of the column.
            if (!_Shear_Field(&run, T, h, t_w, jp->material.fy, &tau_max)) {
                _Not_Computable(&run);
            } else if (!joint->stiffener_check) {
                // Boundary stiffeners: haunch flange, beam flange, column flange, end stiffener.
                const double A_b = m->haunched ? m->b_f_v * m->t_f_v : bp->b_fu * bp->t_fu;
                const double A_t = bp->b_fo * bp->t_fo;
                // A splice has no column flange on the left; the zero area takes that edge out of
                // the check.
                const double A_l = has_column ? cp->b_fu * cp->t_fu : 0.0;
                double A_r = 0.0;
                // A welded frame corner describes its end stiffener in the member data, with the
                // clear web offset as the width if none is given. Other joints look up the plate,
                // and without one A_r stays 0 and the edge gives no stress.
                if (corner_v1 && welded && m->stiffeners) {
                    A_r = m->stiffener.t *
                          (m->stiffener.b >= 0.1 ? m->stiffener.b : Calc_Clear_Web_Offset(bp));
                } else {
                    int n_b = 0;
                    Steel_Plate st_b;
                    Init_Steel_Plate(&st_b);
                    Get_Joint_Side_Plate_B(g, side, r->mirrored, &n_b, nullptr, nullptr, nullptr,
                                           &st_b);
                    if (n_b > 0)
                        A_r = st_b.t * st_b.b;
                }
                const double sig_b = A_b > 0.001 ? std::fabs(N_b) / A_b : 0.0;
                const double sig_t = A_t > 0.001 ? std::fabs(N_t) / A_t : 0.0;
                // The two flange deviation forces enter the column flange at different corners, so
                // the larger of them governs and not their sum N_l.
                const double sig_l = A_l > 0.001 ? std::max(std::fabs(F_t4 * std::tan(b1)),
                                                            std::fabs(F_b4 * std::tan(b2))) /
                                                       A_l
                                                 : 0.0;
                const double sig_r = A_r > 0.001 ? std::fabs(N_r) / A_r : 0.0;
                const double sig_max = std::max(std::max(sig_b, sig_t), std::max(sig_l, sig_r));
                // Without a column the beam's steel bounds the stiffener stresses.
                const double f_y = has_column ? cp->material.fy : jp->material.fy;
                const double sig_Rd = Divide_By_Factor(f_y, joint->factors.gamma_M0);
                if (stream && level >= 1) {
                    Write_Oli_Text(stream, "%sSpannungen in den Randsteifen:\n", P);
                    Write_Oli_Text(stream,
                                   "%s╠╬\\b╬r = %.1lf N/mm²,  ╠╬\\t╬r = %.1lf N/mm²,  ╠╬\\l╬r = "
                                   "%.1lf N/mm²,  ╠╬\\r╬r = %.1lf N/mm²\n",
                                   P, sig_b, sig_t, sig_l, sig_r);
                    Write_Oli_Text(stream, "%sNachweis der Randsteifen:\n", P);
                }
                if (sig_Rd > 0.001) {
                    const double U = _Stress_U(sig_max, sig_Rd, false);
                    _Raise_U_sw(&run, U);
                    _Check_Line(stream, "╠", sig_max, sig_Rd, U);
                }
            }
            // 8.8 Resistance of the beam web-plate welds, reported only.
            if (stream && m->web_plates > 0 && m->a_s > 0.1 && m->a_s < m->web_plate.t - 0.001) {
                Steel_Plate web;
                Init_Steel_Plate(&web);
                // The joint web stands for both sides of the weld in the strength functions, so
                // the steel of the web plate does not enter.
                Copy_Steel_Material(&jp->material, &web.material);
                web.t = jp->t_w;
                const bool simplified = joint->weld_component == 1;
                const double f =
                    simplified
                        ? Calc_Weld_Shear_Strength_fvwd(&web, &web, joint->factors.gamma_M2,
                                                        nullptr, 0)
                        : Calc_Weld_Strength_f1wd(&web, &web, joint->factors.gamma_M2, nullptr, 0);
                // Two welds times 1000 mm per metre give 2000; the other method carries a further
                // 1/√2, hence 1414.2. With a_s = 5 and f = 200 N/mm² the results are 2000 kN/m and
                // 1414.2 kN/m. The second factor must fit the root of 2 in the printed formula.
                const double F_w_Rd = (simplified ? 2000.0 : 1414.213562373095) * m->a_s * f;
                Write_Oli_Text(stream, "%sZugtragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r", P);
                if (level >= 1)
                    Write_Oli_Text(stream,
                                   simplified ? " = 2%sf╬\\vw,d╬r%sa" : " = 2╬/1/2%sf╬\\1w,d╬r%sa",
                                   dot, dot);
                Write_Oli_Text(stream, " = %.2lf kN/m", F_w_Rd * 0.001);
                if (level >= 2)
                    Write_Oli_Text(stream, ",  a = %.1lf mm", m->a_s);
                Write_Oli_Text(stream, "\n");
            }
        }
        if (nested)
            Set_Oli_Left_Indent(indent_0);
    } else if (stream && beam_option && !beam_stiffened) {
        // 9. A haunch without bounding stiffeners is not verified as a shear field.
        _Sub_Title(stream, level, "Trägersteg", welded);
        // A note in the output only: unlike the unstiffened column web, this case leaves the
        // return value at what the column panel gave.
        Write_Oli_Text(stream,
                       "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  Nachweis wird "
                       "nicht geführt %s\n",
                       P, Get_Blue_Exclamation_Mark());
    }

    // 10. Governing values.
    if (r->U_sw < -0.001) {
        // The marker replaces the side's U, even if earlier checks left a regular value there, so
        // the missing verification is not covered up. It also reaches U_max through the fold
        // below.
        r->U = r->U_sw;
        run.result = 1;
    } else {
        Fold_Governing_Value(&r->U, r->U_sw);
    }
    Fold_Governing_Value(&result->U_max, r->U);
    if (stream) {
        // Restores the indent found on entry, whichever branches ran before.
        Set_Oli_Left_Indent(indent_0);
        Add_Oli_Vertical_Space(0.3);
    }
    // The switch is global and other lever-arm calculations read it, so it must be cleared before
    // leaving. Nothing returns between setting it and this line; a new early return would have to
    // clear it as well.
    Lever_Arm_Approximation = 0;
    return run.result;
}
