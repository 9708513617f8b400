/*
 * Verifies the stiffeners at one side of a steel joint: those of the column web, the beam
 * stiffener of a haunch and a triangular rib at the compression flange. Check_Web_Stiffeners
 * decides which groups take part, derives angles and lever arms, turns the internal forces into
 * stiffener forces, lists them and then checks plate after plate. A _Stiffener_Run carries the
 * joint, the result record and the output settings to the helpers, which collect the highest
 * utilisation in U_ss, with -1 as the mark of a failed check. Forces come before checks because
 * their sign can turn a tension check into a compression check.
 */
#include "jointcheck/web_stiffeners.h"

#include <cmath>

#include "component/component_frame.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "jointcheck/angle_values.h"
#include "jointcheck/flange_forces.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "member/classification.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_record.h"
#include "resistance/lever_arm.h"
#include "resistance/rib_checks.h"

namespace {

constexpr double Deg = 0.017453292519943295;

// std::tan and std::cos are overloaded; these wrappers have a single signature and can be handed
// over as a function without a cast.
double _Tan(double a) {
    return std::tan(a);
}
double _Cos(double a) {
    return std::cos(a);
}

// Plates thinner than 2.5 mm are no stiffeners.
bool _Real_Plate(double t) {
    return t > 0.001 && !Is_Between_Limits(t);
}

// Works in N, so anything below a thousandth of a newton becomes an exact 0.0. The force lines
// test with != 0.0 and would otherwise print rounding residues as 0.00 kN.
double _Zero_Small(double F) {
    return std::fabs(F) < 0.001 ? 0.0 : F;
}

// Everything one stiffener check needs beside the joint.
struct _Stiffener_Run {
    const Joint_Record *joint;
    // Null when the caller passes no load case result; then no stiffener force is computed and the
    // helpers leave the utilisation alone.
    Side_Result *r;
    FILE *stream;
    int level;
    int method; // 1 directional weld method
    double s_c; // contact share, at most 0.75
    int result; // 1 once a stiffener could not be verified
};

// Keeps the maximum of U_ss. A failure writes -1, and because a later U is accepted only while
// U_ss is at least -0.001, the -1 survives every following successful check: after 0.6, failed,
// 0.9 the value is still -1.
void _Raise_U_ss(_Stiffener_Run *run, int failed, double U) {
    if (!run->r)
        return;
    if (failed) {
        run->r->U_ss = -1.0;
        run->result = 1;
    } else if (run->r->U_ss >= -0.001 && U > run->r->U_ss) {
        run->r->U_ss = U;
    }
}

// For a stiffener that is needed but absent, or whose check failed: a red line in the list, and
// the same -1 and result 1 that _Raise_U_ss sets on failure.
void _Missing(_Stiffener_Run *run, const char *text) {
    Write_Red_Warning_Line(run->stream, text);
    if (run->r)
        run->r->U_ss = -1.0;
    run->result = 1;
}

// Passes F as a magnitude; the direction is expressed by kind alone, so callers must choose the
// kind from the sign first. The weld method, contact share and partial factors come from the run
// and are thus the same for the stiffeners checked through here.
int _Rib(_Stiffener_Run *run, const Profile_Record *section, int kind, double F,
         const Steel_Plate *plate, double r_st, double a_f, double a_w, double *U) {
    const Partial_Factors *f = &run->joint->factors;
    return Calc_Rib_Dimensions_Forces(section, kind, 1, run->method, F, 2, plate, r_st, a_f, a_w,
                                      run->s_c, f->gamma_M0, f->gamma_M2, U, nullptr, run->stream,
                                      run->level);
}

// Title and force line of one column stiffener.
void _Stiffener_Head(const _Stiffener_Run *run, bool titled, const char *title, const char *F_name,
                     const char *N_name, double F, const char *note) {
    FILE *s = run->stream;
    if (!s)
        return;
    if (titled)
        Write_Oli_Text(s, "%s%s%s", Oli_Line_Prefix, run->level >= 1 ? "╬H" : "", title);
    if (run->level >= 1) {
        Write_Oli_Text(s, "%s%s", Oli_Line_Prefix, F_name);
        if (run->level >= 2)
            Write_Oli_Text(s, " = %s", N_name);
        Write_Oli_Text(s, " = %.2lf kN%s\n", F * 0.001, note);
    }
}

} // namespace

// Returns 1 for a null joint, a side other than 0 or 1, or when a stiffener could not be verified,
// else 0. U_ss is not reset here: its value on entry takes part in the maximum, and a -1 already
// there stays. Without a result the forces remain 0 and no plate is checked.
int Check_Web_Stiffeners(const Joint_Record *joint, int side, Load_Case_Result *result,
                         int frame_corner, FILE *stream, int level) {
    if (!joint || side < 0 || side > 1)
        return 1;
    const Joint_Geometry *g = &joint->geometry;
    const Beam_Side_Data *sd = &g->side[side];
    const Column_Data *col = &g->column;
    Side_Result *r = result ? &result->side[side] : nullptr;
    // The member of the load case result takes precedence over the one in the joint's geometry, so
    // angles, profiles and haunch data match the forces of that load case.
    const Beam_Member_Data *m = r ? &r->member : &sd->member;
    const char *P = Oli_Line_Prefix;
    const char *dot = Oli_Multiplication_Dot;
    if (level < 0)
        level = 0;

    const bool has_column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const bool welded = sd->connection_type == CONNECTION_WELDED;
    const bool end_plate = sd->connection_type == CONNECTION_END_PLATE;
    const bool corner_v1 = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1;
    const bool tee_v1 = g->kind == JOINT_KIND_CORNER_HEAD && g->corner_variant == 1;
    // A mirrored side exchanges the roles of the inclined stiffeners: own sides take the
    // inclination at the tension stiffener, mirrored ones at the compression stiffener. It also
    // selects the force fed into the diagonal.
    const int mirrored = r ? r->mirrored : 0;
    const bool own = !mirrored;
    const bool head_effective = g->head_plate_effective != 0;

    // 1. Participation.
    const bool column_part = has_column && (col->stiffeners != 0 || (corner_v1 && welded));
    // The beam option of the record (verification of the haunched beam) enables its stiffener.
    const bool beam_part = joint->haunch_check && m->haunched && m->stiffeners;
    const bool rib = r && r->rib_flag;
    // Leaves before the heading and before any indentation is changed, so an uninvolved side
    // leaves no trace in the list or in the utilisations.
    if (!column_part && !beam_part && !rib)
        return 0;

    _Stiffener_Run run = {joint,
                          r,
                          stream,
                          level,
                          joint->weld_component == 1 ? 0 : 1,
                          std::fmin(sd->side_value_5, 0.75),
                          0};
    // Together with the upper bound above this keeps the contact share within 0 to 0.75; an input
    // of 0.9 becomes 0.75, one of -0.1 becomes 0.
    if (run.s_c < 0.0)
        run.s_c = 0.0;

    // 2. Heading.
    const double indent_0 = stream ? Get_Oli_Left_Indent() : 0.0;
    if (stream) {
        Close_Oli_Paragraph(stream);
        Write_Chapter_Heading(stream, Chapter_Level, "Nachweis der Stegsteifen%s",
                              corner_v1 && welded ? " / Zugblech" : "");
        if (level >= 1)
            Add_Oli_Vertical_Space(0.3);
        if (level >= 2 && column_part && beam_part) {
            Write_Oli_Text(stream, "%s╬_Bemessungsgrößen\n", P);
            Set_Oli_Left_Indent(indent_0 + 0.3);
        }
    }

    // 3. Angles of the tension and compression sides (radians).
    const double a_1 = m->inclined ? m->alpha_b * Deg : 0.0;
    const bool av_flag = m->haunched != 0;
    const double a_v = av_flag ? m->alpha_v * Deg : a_1;
    double a_t = 0.0, a_c = 0.0;
    double phi = Calc_Joint_Inclination_Angle(g, 0);
    // Seen from the other side the same joint inclination has the opposite sign.
    if (side == 1)
        phi = -phi;
    // Outside these corner cases both angles stay 0 and the formulas below reduce to a plain
    // division by z. At a frame corner without haunch both the tension and the compression side
    // take the beam angle; with a haunch a_c is 0 there, unless a mirrored corner of variant 1
    // sets it to a_v.
    if (corner_v1 || tee_v1 || frame_corner) {
        if (mirrored && corner_v1)
            a_c = a_v;
        else if (mirrored && tee_v1)
            a_c = phi;
        else if (frame_corner)
            a_c = av_flag ? 0.0 : a_1;
        const double a_t_mirrored = frame_corner && !av_flag ? a_1 : 0.0;
        if (own)
            a_t = tee_v1 && (welded || head_effective) ? phi : a_1;
        else
            a_t = a_t_mirrored;
    }

    // 4. Lever arms.
    double z = 0.0, z_bo = 0.0, z_bu = 0.0;
    if (r) {
        if (welded) {
            // The joint profile is used as soon as it has a height; otherwise the lever arm comes
            // from the plain beam profile.
            const Profile_Record *sec = m->joint_profile.h > 0.1 ? &m->joint_profile : &m->profile;
            z = Calc_Inner_Lever_Arm(sec, 0.0, 0.0, &z_bo, &z_bu, nullptr, 0);
        } else {
            z = Calc_Lever_Arm_By_Joint_Type(g, side, r, &z_bo, &z_bu, nullptr, 0);
        }
        if (end_plate) {
            // Each side keeps its own angles: the sides alternate within a combination.
            static thread_local Last_Angle_Value<double> tan_b[2];
            // Moves the reference point along the inclined beam axis through the end plate
            // thickness. With t = 20 mm and alpha_b = 5° the shift is 1.75 mm; z_bu loses what
            // z_bo gains, so their sum is unchanged.
            const double shift = sd->end_plate.t * tan_b[side].Of(m->alpha_b * Deg, _Tan);
            z_bu -= shift;
            z_bo += shift;
        }
    }

    // 5. Stiffener forces.
    double N_Rt = 0.0, N_Rz = 0.0, N_Rc = 0.0, N_Rdg = 0.0, N_Rb = 0.0, N_clt = 0.0;
    double z_t = z, z_c_col = 0.0, z_cu = 0.0, alpha_dg = 0.0, d_z = 0.0, l_factor = 0.0;
    const double t_fc = col->profile.t_fo;
    double ds_t = 0.0, ds_c = 0.0;
    const bool diagonal = has_column && col->alpha_d > 0.1;
    if (r && has_column) {
        // Guards the divisions by the lever arm below. N_Rc stays 0 in this case, so neither a
        // compression stiffener nor the triangular rib is checked.
        if (z < 0.001) {
            // Without a lever arm the tension stiffener takes the tension flange force.
            N_Rt = r->N_bt;
            if (stream && level >= 1)
                Write_Oli_Text(stream, "%sN╬\\R,t╬r = N╬\\t╬r = %.2lf kN\n", P, N_Rt * 0.001);
        } else {
            // Where the force is introduced at mid-thickness of the column flange, the moment is
            // taken there too: V_d times half the flange thickness is added to M_d, and the lever
            // arm is corrected for the inclination over that distance.
            if (welded || (own && head_effective))
                ds_t = t_fc / 2.0;
            if (welded)
                ds_c = t_fc / 2.0;
            static thread_local Last_Angle_Value<double> tan_t[2], cos_t[2], tan_c[2], cos_c[2];
            z_t = z - ds_t * tan_t[side].Of(a_t, _Tan);
            // Tension is positive here and N_d is positive in compression. With N_d = 100 kN, M_d
            // = 80 kNm, z = 400 mm, z_bu = z_bo = 200 mm and no inclination, N_Rt = (-20 + 80) /
            // 0.4 = 150 kN and N_Rc below = (20 + 80) / 0.4 = 250 kN; the difference is N_d again.
            N_Rt = (-r->N_d * z_bu + r->M_d + r->V_d * ds_t) / (cos_t[side].Of(a_t, _Cos) * z_t);
            if (sd->intermediate_stiffeners && r->load_state == 0) {
                const double d_st = col->d_st;
                // On a mirrored side the position is counted from the opposite end of d_st.
                d_z = mirrored ? d_st - sd->d_st_z : sd->d_st_z;
                // The intermediate stiffener lies practically in line with the tension force, less
                // than one stiffener thickness away, and takes it whole; the upper stiffener is
                // left with 0 and drops out of the check.
                if (std::fabs(z_t - d_z) < col->stiffener.t) {
                    N_Rz = N_Rt;
                    N_Rt = 0.0;
                } else if (z_t <= d_z || d_z <= 0.001) {
                    // A stiffener without a position above the compression flange gets nothing.
                    N_Rz = 0.0;
                } else {
                    // With N_Rt = 200 kN, d_st = 500, z_t = 400 and d_z = 250 mm the share is 200
                    // * 100 / 250 = 80 kN. The branch before has already excluded a d_z near 0. If
                    // z_t exceeds d_st, the share changes sign.
                    N_Rz = N_Rt * (d_st - z_t) / d_z;
                    if (sd->l_st_z > 0.1) {
                        double l_st = col->stiffener.l;
                        // No length given means the clear depth between the column flanges.
                        if (l_st <= 0.1)
                            l_st = col->profile.h - col->profile.t_fo - col->profile.t_fu;
                        if (l_st > 0.1) {
                            // A shorter intermediate stiffener attracts proportionally less: half
                            // the length turns 80 kN into 40 kN.
                            l_factor = sd->l_st_z / l_st;
                            N_Rz *= l_factor;
                        }
                    }
                    // Must follow the length factor, so that both stiffeners together still carry
                    // the full force: 200 kN becomes 160 + 40 kN in the example.
                    N_Rt -= N_Rz;
                }
            }
            // Compression is positive, the opposite of N_Rt. The lever arm grows by the
            // inclination term where that of the tension side shrinks.
            N_Rc = (r->N_d * z_bo + r->M_d + r->V_d * ds_c) /
                   (cos_c[side].Of(a_c, _Cos) * (z + ds_c * tan_c[side].Of(a_c, _Tan)));
        }
        if (diagonal) {
            z_c_col = Calc_Inner_Lever_Arm(&col->profile, 0.0, 0.0, nullptr, &z_cu, nullptr, 0);
            if (z_c_col > 0.001) {
                // Flange force of the column from its own moment and axial force, at both column
                // sections on record. The one larger in magnitude governs and keeps its sign;
                // without a lever arm N_clt stays 0.
                const double n1 = (r->M_c - r->N_c * z_cu) / z_c_col;
                const double n2 = (r->M_c2 - r->N_c2 * z_cu) / z_c_col;
                N_clt = std::fabs(n2) > std::fabs(n1) ? n2 : n1;
            }
            alpha_dg = (frame_corner || corner_v1) ? a_1 : 0.0;
            const double a_d = col->alpha_d * Deg;
            // Resolves the stiffener force and the column flange force along the diagonal,
            // compression positive. For N_Rt = 150 kN, N_clt = 100 kN, 45° and alpha_dg = 0 this
            // gives 250 * 0.7071 = 176.8 kN. N_Rt enters without the part already given to the
            // intermediate stiffener.
            if (own)
                N_Rdg = N_Rt * std::cos(a_d + alpha_dg) + N_clt * std::sin(a_d);
            else
                N_Rdg = N_Rc * std::cos(a_d + alpha_dg) - N_clt * std::sin(a_d);
        }
    }
    double N_bc_prime = 0.0;
    if (r && beam_part && own) {
        N_bc_prime = Calc_Compression_Flange_Force(g, side, r, nullptr, 0);
        // Deflection force where the haunch flange meets the beam: 300 kN with alpha_v = 15° and
        // a_1 = 0 gives 300 * tan 15° = 80.4 kN.
        N_Rb = N_bc_prime * std::sin(a_v - a_1) / std::cos(a_v);
    }
    N_Rt = _Zero_Small(N_Rt);
    N_Rz = _Zero_Small(N_Rz);
    N_Rc = _Zero_Small(N_Rc);
    N_Rdg = _Zero_Small(N_Rdg);
    N_Rb = _Zero_Small(N_Rb);

    // 6. Force lines.
    if (stream && level >= 1 && z >= 0.001) {
        if (N_Rt != 0.0) {
            Write_Oli_Text(stream, "%sN╬\\R,t╬r = (-N╬\\d╬r%sz╬\\bu╬r + M╬\\d╬r", P, dot);
            if (ds_t > 0.1)
                Write_Oli_Text(stream, " + V╬\\d╬r%sús", dot);
            if (std::fabs(a_t) > 0.001)
                Write_Oli_Text(stream, ") / (z%scos(║╬\\t╬r))", dot);
            else
                Write_Oli_Text(stream, ") / z");
            Write_Oli_Text(stream, " = %.2lf kN", N_Rt * 0.001);
            if (level >= 2) {
                Write_Oli_Text(stream, std::fabs(a_t) > 0.001 ? "  (geneigt)\n%s  " : ",  ", P);
                Write_Oli_Text(stream, "z%s", welded ? " = z╬\\b╬r" : " = z╬\\eq╬r");
                if (ds_t > 0.1 && a_t > 0.001)
                    Write_Oli_Text(stream, "-ús%stan(║╬\\t╬r)", dot);
                Write_Oli_Text(stream, " = %.1lf mm,  z╬\\bu╬r = %.1lf mm", z_t, z_bu);
                if (ds_t > 0.1)
                    Write_Oli_Text(stream, ",  ús = t╬\\fc╬r/2 = %.1lf mm", ds_t);
                if (std::fabs(a_t) > 0.001)
                    Write_Oli_Text(stream, ",  ║╬\\t╬r = %.2lf°", a_t / Deg);
            }
            if (N_Rt < 0.0)
                Write_Oli_Text(stream, " < 0 (Druckkraft)");
            Write_Oli_Text(stream, "\n");
        }
        if (N_Rz != 0.0) {
            Write_Oli_Text(stream, "%sN╬\\R,z╬r", P);
            if (level >= 2) {
                Write_Oli_Text(stream, " = N╬\\R,t╬r %s (d╬\\st╬r-z)/d╬\\st,z╬r", dot);
                if (l_factor > 0.0)
                    Write_Oli_Text(stream, " %s l╬\\st,z╬r/l╬\\st╬r", dot);
            }
            Write_Oli_Text(stream, " = %.2lf kN", N_Rz * 0.001);
            if (N_Rz < 0.0)
                Write_Oli_Text(stream, " < 0 (Druckkraft)");
            Write_Oli_Text(stream, "  ê  N╬\\R,t╬r = %.2lf kN\n", N_Rt * 0.001);
        }
        if (N_Rc != 0.0) {
            Write_Oli_Text(stream, "%sN╬\\R,c╬r = (N╬\\d╬r%sz╬\\bo╬r + M╬\\d╬r", P, dot);
            if (ds_c > 0.1)
                Write_Oli_Text(stream, " + V╬\\d╬r%sús", dot);
            if (std::fabs(a_c) > 0.001)
                Write_Oli_Text(stream, ") / (z%scos(║╬\\c╬r))", dot);
            else
                Write_Oli_Text(stream, ") / z");
            Write_Oli_Text(stream, " = %.2lf kN", N_Rc * 0.001);
            if (level >= 2) {
                Write_Oli_Text(stream, std::fabs(a_c) > 0.001 ? "  (geneigt)\n%s  " : ",  ", P);
                Write_Oli_Text(stream, "z%s", welded ? " = z╬\\b╬r" : " = z╬\\eq╬r");
                if (ds_c > 0.1 && a_c > 0.001)
                    Write_Oli_Text(stream, "+ús%stan(║╬\\c╬r)", dot);
                Write_Oli_Text(stream, " = %.1lf mm,  z╬\\bo╬r = %.1lf mm",
                               z + ds_c * std::tan(a_c), z_bo);
                if (ds_c > 0.1)
                    Write_Oli_Text(stream, ",  ús = t╬\\fc╬r/2 = %.1lf mm", ds_c);
                if (std::fabs(a_c) > 0.001)
                    Write_Oli_Text(stream, ",  ║╬\\c╬r = %.2lf°", a_c / Deg);
            }
            if (N_Rc < 0.0)
                Write_Oli_Text(stream, " < 0 (Zugkraft)");
            Write_Oli_Text(stream, "\n");
        }
    }
    // Kept outside the block above because the diagonal can also receive a force when the lever
    // arm is 0, through N_Rt = N_bt or the column moments.
    if (stream && level >= 1 && N_Rdg != 0.0) {
        Write_Oli_Text(stream, "%sDiagonalsteife (║╬\\d╬r = %.2lf°):\n", P, col->alpha_d);
        Write_Oli_Text(stream,
                       "%sN╬\\c,l,t╬r = -N╬\\c,Ed╬r%sz╬\\cu╬r/z╬\\c╬r + M╬\\c,Ed╬r/z╬\\c╬r = "
                       "%.2lf kN",
                       P, dot, N_clt * 0.001);
        if (level >= 2)
            Write_Oli_Text(stream, ",  z╬\\c╬r = %.1lf mm,  z╬\\cu╬r = %.1lf mm", z_c_col, z_cu);
        if (N_clt < 0.0)
            Write_Oli_Text(stream, " < 0 (Druckkraft)");
        Write_Oli_Text(stream, "\n");
        Write_Oli_Text(stream, "%sN╬\\R,dg╬r = N╬\\R,%s╬r%scos(║╬\\d╬r", P, own ? "t" : "c", dot);
        if (alpha_dg != 0.0)
            Write_Oli_Text(stream, "+║╬\\b╬r");
        Write_Oli_Text(stream,
                       own ? ") + N╬\\c,l,t╬r%ssin(║╬\\d╬r) = %.2lf kN"
                           : ") - N╬\\c,l,t╬r%ssin(║╬\\d╬r) = %.2lf kN",
                       dot, N_Rdg * 0.001);
        if (N_Rdg < 0.0)
            Write_Oli_Text(stream, " < 0 (Zugkraft)");
        Write_Oli_Text(stream, "\n");
    }
    if (stream && level >= 1 && N_Rb != 0.0)
        Write_Oli_Text(stream, "%sN╬\\R,b╬r = N'╬\\b,c╬r%ssin(ú║╬\\v╬r)/cos(║╬\\v╬r) = %.2lf kN\n",
                       P, dot, N_Rb * 0.001);
    if (stream && level >= 2 && column_part && beam_part)
        Set_Oli_Left_Indent(indent_0);

    // 7. Column stiffeners.
    if (column_part) {
        int n_a = 0, n_b = 0;
        double cut_a = 0.0, af_a = 0.0, aw_a = 0.0, cut_b = 0.0, af_b = 0.0, aw_b = 0.0;
        Steel_Plate plate_a, plate_b;
        Init_Steel_Plate(&plate_a);
        Init_Steel_Plate(&plate_b);
        // Plate A serves the tension stiffener, plate B the compression stiffener and, as a copy,
        // the intermediate one. A count of 0 means the plate is absent and leads to the red line
        // below.
        Get_Joint_Side_Plate_A(g, side, mirrored, &n_a, &cut_a, &af_a, &aw_a, &plate_a);
        Get_Joint_Side_Plate_B(g, side, mirrored, &n_b, &cut_b, &af_b, &aw_b, &plate_b);
        // On a mirrored side of a corner the effective head plate takes the place of the lower
        // stiffener and is checked by Check_Head_Plate instead of as a rib.
        const bool head_plate_c =
            mirrored && head_effective &&
            (g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD);
        const bool tension_plate = own && welded && corner_v1;
        const bool stiffened = col->stiffeners != 0;
        const bool flag_c = stiffened || (corner_v1 && welded && head_plate_c);
        const bool flag_t = stiffened || tension_plate;
        const bool flag_z = sd->intermediate_stiffeners != 0;
        // The diagonal force is computed for every column with a diagonal angle, but the check
        // also requires stiffener setting 2.
        const bool flag_d = col->stiffeners == 2 && diagonal;

        // Intermediate stiffener: the compression stiffener's plate with its own dimensions.
        Steel_Plate plate_z = plate_b;
        if (sd->l_st_z > 0.1)
            plate_z.l = sd->l_st_z;
        if (sd->t_st_z > 0.1)
            plate_z.t = sd->t_st_z;

        // Lengths of an inclined joint.
        double cos_incl = 1.0;
        if ((corner_v1 || tee_v1 || frame_corner) && std::fabs(m->alpha_b) > 0.001)
            cos_incl = tee_v1 ? std::cos(phi) : std::cos(m->alpha_b * Deg);
        const char *note_c = "", *note_t = "";
        char text_c[96], text_t[96];
        // cos_incl is exactly 1.0 unless it was set above, so the comparison is meant literally;
        // the second condition prevents a division by nearly 0.
        if (cos_incl != 1.0 && std::fabs(cos_incl) > 0.001) {
            const bool both = frame_corner && !m->haunched;
            if (own || both) {
                // The default length has to be filled in before dividing. A length of 270 mm at
                // 10° becomes 270 / 0.9848 = 274.2 mm, and the note shows this value from detail
                // level 2.
                if (plate_a.l <= 0.1)
                    plate_a.l = col->profile.h - col->profile.t_fo - col->profile.t_fu;
                plate_a.l /= cos_incl;
                snprintf(text_t, sizeof text_t, ", l╬\\st╬r/cos(║╬\\t╬r) = %.1lf mm  (geneigt)",
                         plate_a.l);
                if (level >= 2)
                    note_t = text_t;
            }
            if (mirrored || both) {
                if (plate_b.l <= 0.1)
                    plate_b.l = col->profile.h - col->profile.t_fo - col->profile.t_fu;
                plate_b.l /= cos_incl;
                snprintf(text_c, sizeof text_c, ", l╬\\st╬r/cos(║╬\\c╬r) = %.1lf mm  (geneigt)",
                         plate_b.l);
                if (level >= 2)
                    note_c = text_c;
            }
        }

        // Takes part: flag, force; then existence decides between the check and the red line.
        const bool part_c = flag_c && std::fabs(N_Rc) > 0.1 && (n_b == 0 || _Real_Plate(plate_b.t));
        const bool part_t = flag_t && std::fabs(N_Rt) > 0.1 && (n_a == 0 || _Real_Plate(plate_a.t));
        const bool part_z = flag_z && std::fabs(N_Rz) > 0.1 && (n_b == 0 || _Real_Plate(plate_z.t));
        const bool part_d = flag_d && std::fabs(N_Rdg) > 0.1 && _Real_Plate(col->diagonal.t);
        const int parts = part_c + part_t + part_z + part_d;
        // A single stiffener at a low detail level needs no title, because the chapter heading
        // already says enough.
        const bool titled = parts > 1 || level >= 2;
        double indent_1 = 0.0;
        if (stream && parts > 0 && beam_part) {
            Write_Oli_Text(stream, "%s╬HStütze\n", P);
            if (level >= 2) {
                indent_1 = Get_Oli_Left_Indent();
                Set_Oli_Left_Indent(indent_1 + 0.3);
            }
        }
        const Profile_Record *section = &col->profile;
        // The mark is formed only for a list.
        const char *blue = stream ? Get_Blue_Exclamation_Mark() : "";
        if (part_c) {
            _Stiffener_Head(&run, titled,
                            head_plate_c ? "Kopfplatte (Druck)\n" : "Drucksteife (unten)\n",
                            "F╬\\c,Ed╬r", "N╬\\R,c╬r", N_Rc, note_c);
            if (n_b == 0) {
                _Missing(&run, "keine Drucksteifen vorhanden");
            } else {
                double U = 0.0, F = N_Rc;
                int failed;
                if (F < 0.0) {
                    if (stream)
                        Write_Oli_Text(stream,
                                       "%sF╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit "
                                       "F╬\\t,Ed╬r = %.2lf kN %s\n",
                                       P, -F * 0.001, blue);
                }
                // For an ordinary stiffener a negative force means tension, so the rib check
                // changes its kind while F is passed as a magnitude.
                if (head_plate_c)
                    failed =
                        Check_Head_Plate(section, HEAD_PLATE_COMPRESSION, run.method, std::fabs(F),
                                         &plate_b, 0, af_b, aw_b, joint->factors.gamma_M0,
                                         joint->factors.gamma_M2, &U, stream, level);
                else
                    failed = _Rib(&run, section, F < 0.0 ? RIB_KIND_TENSION : RIB_KIND_COMPRESSION,
                                  std::fabs(F), &plate_b, cut_b, af_b, aw_b, &U);
                if (failed)
                    _Missing(&run, "Fehler beim Nachweis der Drucksteife");
                else
                    _Raise_U_ss(&run, 0, U);
            }
        }
        if (part_t) {
            _Stiffener_Head(&run, titled, tension_plate ? "Zugblech\n" : "Zugsteife (oben)\n",
                            "F╬\\t,Ed╬r", "N╬\\R,t╬r", N_Rt, note_t);
            if (n_a == 0) {
                _Missing(&run, "keine Zugsteifen vorhanden");
            } else {
                double U = 0.0, F = N_Rt;
                int failed = 0;
                if (tension_plate && F < 0.0) {
                    // A compressed tension plate is screened for local buckling only.
                    if (stream)
                        Write_Oli_Text(stream,
                                       "%sF╬\\t,Ed╬r < 0  ê  vereinfachter Beulnachweis %s\n", P,
                                       blue);
                    // Outstand on one side of the web: a plate 200 mm wide on a 10 mm web gives 95
                    // mm. Without a width the column flange's own outstand is used. U stays 0
                    // here, so this screening affects the result only by failing.
                    double c = plate_a.b > 0.1 ? (plate_a.b - section->t_w) / 2.0 : section->c_fo;
                    failed = Check_Stiffener_Class(c, plate_a.t, plate_a.material.fy, 0.0, -F,
                                                   joint->factors.gamma_M0, stream, level);
                } else if (tension_plate) {
                    failed = Check_Head_Plate(section, HEAD_PLATE_TENSION, run.method, F, &plate_a,
                                              0, af_a, aw_a, joint->factors.gamma_M0,
                                              joint->factors.gamma_M2, &U, stream, level);
                } else {
                    if (F < 0.0 && stream)
                        Write_Oli_Text(stream,
                                       "%sF╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit "
                                       "F╬\\c,Ed╬r = %.2lf kN %s\n",
                                       P, -F * 0.001, blue);
                    failed = _Rib(&run, section, F < 0.0 ? RIB_KIND_COMPRESSION : RIB_KIND_TENSION,
                                  std::fabs(F), &plate_a, cut_a, af_a, aw_a, &U);
                }
                if (failed)
                    _Missing(&run, "Fehler beim Nachweis der Zugsteife");
                else
                    _Raise_U_ss(&run, 0, U);
            }
        }
        if (part_z) {
            _Stiffener_Head(&run, titled, "Zwischensteife\n", "F╬\\z,Ed╬r", "N╬\\R,z╬r", N_Rz, "");
            if (n_b == 0) {
                _Missing(&run, "keine Drucksteifen vorhanden");
            } else {
                double U = 0.0, F = N_Rz;
                if (F < 0.0 && stream)
                    Write_Oli_Text(stream,
                                   "%sF╬\\z,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r "
                                   "= %.2lf kN %s\n",
                                   P, -F * 0.001, blue);
                int failed = _Rib(&run, section, F < 0.0 ? RIB_KIND_COMPRESSION : RIB_KIND_TENSION,
                                  std::fabs(F), &plate_z, cut_b, af_b, aw_b, &U);
                _Raise_U_ss(&run, failed, U);
            }
        }
        if (part_d) {
            _Stiffener_Head(&run, titled, "Diagonalsteife\n", "F╬\\d,Ed╬r", "N╬\\R,dg╬r", N_Rdg,
                            "");
            double U = 0.0, F = N_Rdg;
            // Compression is positive for the diagonal, so here the negative force leads to the
            // tension check.
            int failed = F < 0.0 ? _Rib(&run, section, RIB_KIND_TENSION, -F, &col->diagonal, -1.0,
                                        col->a_st_f, col->a_st_w, &U)
                                 : _Rib(&run, section, RIB_KIND_DIAGONAL, F, &col->diagonal,
                                        col->c_st, col->a_st_f, col->a_st_w, &U);
            _Raise_U_ss(&run, failed, U);
        }
        if (stream && parts > 0 && beam_part && level >= 2)
            Set_Oli_Left_Indent(indent_1);
    }

    // 8. Beam stiffener of a haunch.
    if (beam_part) {
        double indent_1 = 0.0;
        if (stream && column_part) {
            Write_Oli_Text(stream, "%s╬HTräger\n", P);
            if (level >= 2) {
                indent_1 = Get_Oli_Left_Indent();
                Set_Oli_Left_Indent(indent_1 + 0.3);
            }
        }
        if (stream && level >= 1) {
            Write_Oli_Text(stream, "%sF╬\\c,Ed╬r", P);
            if (level >= 2)
                Write_Oli_Text(stream, " = N╬\\R,b╬r");
            Write_Oli_Text(stream, " = %.2lf kN\n", N_Rb * 0.001);
        }
        // Only a compressive force is checked. The force line above appears in any case, and the
        // note that nothing is verified is written only when column stiffeners share the chapter.
        if (N_Rb > 0.001 && _Real_Plate(m->stiffener.t)) {
            double U = 0.0;
            int failed = _Rib(&run, &m->profile, RIB_KIND_COMPRESSION, N_Rb, &m->stiffener, m->c_st,
                              m->a_st_f, m->a_st_w, &U);
            _Raise_U_ss(&run, failed, U);
        } else if (stream && column_part) {
            Write_Oli_Text(stream, "%sDie Zugsteife wird nicht nachgewiesen %s\n", P,
                           Get_Blue_Exclamation_Mark());
        }
        if (stream && column_part && level >= 2)
            Set_Oli_Left_Indent(indent_1);
    }

    // 9. Triangular rib at the compression flange: 20 % of the compression stiffener force.
    if (rib && has_column && N_Rc > 0.001) {
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        Copy_Steel_Plate(&sd->rib_plate, &plate);
        plate.b = sd->rib_plate.b;
        // Taken before the width may be limited below, so a length derived from the width keeps
        // the full rib width.
        plate.l = sd->rib_plate.l > 0.001 ? sd->rib_plate.l : sd->rib_plate.b;
        // 2.1213 is 1.5 times the square root of 2: without a given cut-out, a weld of a = 5 mm
        // asks for 10.6 mm.
        double cut = sd->c_R >= 0.001 ? sd->c_R : 2.121320343559643 * r->welds[2].a;
        if (end_plate) {
            // If the end plate ends flush with the flange, the cut-out must at least clear the
            // plate thickness. If it projects less than the rib is wide, the projection limits the
            // width: 100 mm becomes 60 mm for an offset of 60 mm.
            if (r->flange_offset_bottom < 0.001) {
                if (cut < sd->end_plate.t)
                    cut = sd->end_plate.t;
            } else if (r->flange_offset_bottom < plate.b) {
                plate.b = r->flange_offset_bottom;
            }
        }
        // The rib check expects an I-section, so a substitute is built: column flange thickness
        // for the flanges, the beam's lower flange as web. The height follows the rib; l = 100 and
        // t_fc = 15 mm give 1.5 * 130 = 195 mm. The HE280A values must be loaded first, as they
        // would overwrite these.
        Profile_Record section;
        Init_Profile_Record(&section);
        Init_Profile_HE280A(&section);
        section.rolled = 0;
        section.t_fo = section.t_fu = t_fc;
        section.t_w = m->profile.t_fu;
        section.h = 1.5 * (plate.l + 2.0 * t_fc);
        Copy_Steel_Material(&plate.material, &section.material);
        const double F = 0.2 * N_Rc;
        if (stream) {
            Write_Oli_Text(stream, "%s%sDreieckrippe (Druck)\n", P, level >= 1 ? "╬H" : "");
            if (level == 1)
                Write_Oli_Text(stream, "%sF╬\\c,Ed╬r = %.2lf kN\n", P, F * 0.001);
            else if (level >= 2)
                Write_Oli_Text(stream, "%sAnnahme: F╬\\c,Ed╬r = 20%%%sN╬\\R,c╬r = %.2lf kN\n", P,
                               dot, F * 0.001);
        }
        double U = 0.0;
        int failed = Calc_Rib_Dimensions_Forces(
            &section, RIB_KIND_TRIANGULAR, 1, 0, F, 1, &plate, cut, sd->a_R, sd->a_R, run.s_c,
            joint->factors.gamma_M0, joint->factors.gamma_M2, &U, nullptr, stream, level);
        _Raise_U_ss(&run, failed, U);
    }

    // 10. Governing values.
    if (r) {
        // U has to take in U_ss before it is folded into the maximum of the load case, otherwise
        // U_max would miss the stiffeners.
        Fold_Governing_Value(&r->U, r->U_ss);
        Fold_Governing_Value(&result->U_max, r->U);
    }
    if (stream) {
        Set_Oli_Left_Indent(indent_0);
        Add_Oli_Vertical_Space(0.3);
    }
    return run.result;
}
