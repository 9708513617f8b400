/*
 * Decides for one side of a joint which web panels need a buckling verification and runs it. The
 * entry function reads the joint's options once, finds from plates and stiffeners whether the
 * column web and the haunched beam web have edges that bound a panel, and derives each panel's
 * length from the geometry. Two screenings, one for direct stress and one for shear, decide
 * whether a panel goes on to the chosen method. Utilisations travel back through the result
 * record, while the return value only tells that a panel could not be verified. A global lever-arm
 * switch is on during this work.
 */
#include "jointcheck/web_buckling.h"
#include "joint/joint_options.h"

#include <cmath>

#include "joint/joint_side_plates.h"
#include "jointcheck/web_panel_buckling.h"
#include "member/classification.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/lever_arm.h"

namespace {

constexpr double Deg = 3.14159265358979323846 / 180.0;

// Options of the joint that steer the check. The record keeps the beam-web verification in
// the haunch switch, the buckling method (1 effective areas, else reduced stresses) in header
// switch 20 and the design method of the class screening in header switch 9.
struct Buckling_Options {
    int beam_web, stiffener_check, method, design_method, sketch;
    double gamma_M0, gamma_M1;
};

Buckling_Options _Options(const Joint_Record *joint) {
    Buckling_Options o;
    o.beam_web = joint->haunch_check;
    o.stiffener_check = joint->stiffener_check;
    o.method = Joint_Buckling_Method(joint);
    o.design_method = Joint_Section_Check_Method(joint);
    o.sketch = joint->options.print_sketches;
    o.gamma_M0 = joint->factors.gamma_M0;
    o.gamma_M1 = joint->factors.gamma_M1;
    return o;
}

// Only points to the separate stiffener check or says that it is still required; it neither runs
// that check nor changes the result of this one.
void _Stiffener_Requirement_Line(FILE *stream, const Buckling_Options &o) {
    if (!stream)
        return;
    Write_Oli_Text(stream, "%sAnforderungen an die Steifen: ", Oli_Line_Prefix);
    if (o.stiffener_check)
        Write_Oli_Text(stream, "s. Nachweis der Stegsteifen\n");
    else
        Write_Oli_Text(stream, "Nachweis der Stegsteifen erforderlich %s\n",
                       Get_Blue_Exclamation_Mark());
}

// "Stütze"/"Träger" header of a part; from level 2 the part is indented by 0.3 cm.
void _Part_Header(FILE *stream, int level, const char *name, const char *web_suffix,
                  const Buckling_Options &o) {
    if (!stream)
        return;
    // With method 0 only the web is verified, so the suffix turns the part's name into that of its
    // web: "Stütze" and "nsteg" print as "Stützensteg".
    Write_Oli_Text(stream, "%s%s%s%s%s", Oli_Line_Prefix, level >= 1 ? "╬H" : "", name,
                   o.method == 0 ? web_suffix : "", level == 0 ? ":\n" : "\n");
    // Relative to the caller's indent. _Part_End takes the same 0.3 off again, so both calls need
    // the same level.
    if (level >= 2)
        Set_Oli_Left_Indent(Get_Oli_Left_Indent() + 0.3);
}

void _Part_End(FILE *stream, int level) {
    if (stream && level >= 2)
        Set_Oli_Left_Indent(Get_Oli_Left_Indent() - 0.3);
}

// A panel whose length cannot be formed (a beam standing upright, stiffeners at one level).
void _Panel_Not_Verifiable(FILE *stream) {
    if (stream)
        Write_Red_Warning_Line(stream, "╬Hkein Nachweis möglich");
}

// Runs the chosen method on one panel and folds its utilisation into the side's U and the
// load case's U_max; returns 1 when the panel cannot be verified.
int _Verify_Panel(const Buckling_Options &o, const Profile_Record *profile, int n, int P, int S,
                  double t_s, double length, double N, double M, double V, Load_Case_Result *result,
                  int side, FILE *stream, int level) {
    double local_U = 0.0;
    Side_Result *block = result ? &result->side[side] : nullptr;
    // Without a result record the utilisation goes into a local, because both methods refuse a
    // null U; they then still run and print.
    double *U_sc = block ? &block->U_sc : &local_U;
    int failed = 0;
    // The -1 marks a panel without a usable length; the test after the branches turns a negative
    // utilisation into a failure.
    if (length <= 0.001) {
        _Panel_Not_Verifiable(stream);
        *U_sc = -1.0;
    } else {
        // Both methods thicken the web of the section they are given while they work, so they get
        // a copy and the joint's own profile stays untouched.
        Profile_Record panel;
        Copy_Profile_Record(profile, &panel);
        if (o.method == 1)
            failed =
                Check_Shear_Buckling_Effective_Area(&panel, n, P, t_s, length, N, M, V, o.gamma_M0,
                                                    o.gamma_M1, S, U_sc, stream, level, o.sketch);
        else
            failed = Check_Reduced_Stress_Method(&panel, n, P, t_s, length, N, M, V, o.gamma_M0,
                                                 o.gamma_M1, S, U_sc, stream, level);
    }
    if (*U_sc < -0.001)
        failed = 1;
    if (block) {
        // U_sc is overwritten by each panel, so after column and beam it holds the beam's value; U
        // and U_max are folded to take in both.
        Fold_Governing_Value(&block->U, *U_sc);
        Fold_Governing_Value(&result->U_max, block->U);
    }
    return failed != 0;
}

// Class screening of a panel's profile: 1 when plate buckling must be verified.
int _Plate_Screening(const Buckling_Options &o, const Profile_Record *profile, double N, double M,
                     FILE *stream, int level) {
    // Method 1 also reduces the flanges, so the whole profile is screened; the other method
    // verifies the web alone. Shear is not passed here, it has its own screening in the caller.
    if (o.method == 1)
        return Check_Profile_Plate_Buckling(profile, o.design_method, N, M, 0.0, o.gamma_M0, stream,
                                            level);
    return Check_Web_Plate_Buckling(profile, o.design_method, N, M, 0.0, o.gamma_M0, stream, level);
}

} // namespace

// Column and beam are handled one after the other and independently: a column panel that cannot be
// verified does not stop the beam part, and the two failure flags are or-ed.
int Check_Web_Buckling_Stiffeners(Joint_Record *joint, int side, Load_Case_Result *result,
                                  FILE *stream, int level) {
    if (!joint || side < 0 || side > 1)
        return 1;
    const char *PF = Oli_Line_Prefix;
    const Buckling_Options o = _Options(joint);
    Joint_Geometry *g = &joint->geometry;
    const Beam_Side_Data *beam_side = &g->side[side];
    Side_Result *block = result ? &result->side[side] : nullptr;
    const Beam_Member_Data *member = block ? &block->member : &beam_side->member;
    const Column_Data *column = &g->column;
    const int connection = beam_side->connection_type;
    const bool has_column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const int mirrored = block ? block->mirrored : 0;

    // Plates at the tension and the compression flange level bound the column panel.
    int count_A = 0, count_B = 0;
    Steel_Plate plate_A, plate_B;
    Init_Steel_Plate(&plate_A);
    Init_Steel_Plate(&plate_B);
    Get_Joint_Side_Plate_A(g, side, mirrored, &count_A, nullptr, nullptr, nullptr, &plate_A);
    Get_Joint_Side_Plate_B(g, side, mirrored, &count_B, nullptr, nullptr, nullptr, &plate_B);

    const bool beam_stiffened =
        (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1 &&
         connection == CONNECTION_WELDED && member->end_plate_splice) ||
        (member->haunched && member->stiffeners != 0 && member->full_depth_stiffener);
    const bool diagonal = column->stiffeners == 2;
    // A welded connection needs a plate at both flange levels to close the panel. Otherwise plate
    // B is enough, as the end-plate case takes the panel length from the lever arm.
    const bool bounding = count_B > 0 && (connection != CONNECTION_WELDED || count_A > 0);
    const bool column_stiffened = column->stiffeners != 0 && bounding && !diagonal;
    const bool beam_part =
        o.beam_web && member->haunched && beam_stiffened && !member->profile.rolled;
    if (!beam_part && !has_column)
        return 0;

    // Global state for the lever-arm calculation below. It is set after the early returns and
    // cleared just before the last one, so a return added in between would leave it on.
    Lever_Arm_Approximation = 1;
    if (stream) {
        Close_Oli_Paragraph(stream);
        Write_Chapter_Heading(stream, Chapter_Level, "Beulnachweis");
        if (level > 0)
            Add_Oli_Vertical_Space(0.3);
    }
    int failed = 0;
    const double N_d = block ? block->N_d : 0.0, M_d = block ? block->M_d : 0.0,
                 V_d = block ? block->V_d : 0.0;
    const double N_c = block ? block->N_c : 0.0, M_c = block ? block->M_c : 0.0,
                 V_c = block ? block->V_c : 0.0;

    if (has_column) {
        _Part_Header(stream, level, "Stütze", "nsteg", o);
        const Profile_Record *col = &column->profile;
        if (column_stiffened) {
            double tan_a = 0.0, cos_a = 1.0;
            if (member->inclined) {
                tan_a = std::tan(member->alpha_b * Deg);
                cos_a = std::cos(member->alpha_b * Deg);
            }
            // Stiffeners lie horizontal in the columns this program builds: the panel's
            // edges shift by tan(alpha) across the beam flange.
            const double slope = 0.0, cos_st = 1.0, shift = tan_a;
            const double t_A = connection == CONNECTION_WELDED && count_A > 0 ? plate_A.t : 0.0;
            const double t_B = count_B > 0 ? plate_B.t : 0.0;
            if (level >= 1)
                _Stiffener_Requirement_Line(stream, o);
            const int P = _Plate_Screening(o, col, N_c, M_c, stream, level);
            const double h_w = col->h - col->t_fo - col->t_fu;
            double b;
            if (connection == CONNECTION_END_PLATE) {
                const double z =
                    Calc_Lever_Arm_By_Joint_Type(g, side, block, nullptr, nullptr, nullptr, 0);
                b = z - 0.5 * t_B;
            } else if (std::fabs(cos_a) < 0.001) {
                b = 0.0;
            } else {
                // Clear stiffener distance at one edge of the column web, b1 is that at the other
                // edge. With d_st 400, t_fu 10, both plates 10, h_w 300 and alpha_b 15 degrees, b0
                // is 391.2 and b1 310.8; above 10 degrees the longer edge counts, so b is 391.2.
                // At 5 degrees the edges are 390.4 and 364.2 and the shorter one is used.
                const double b0 = column->d_st + 0.5 * member->joint_profile.t_fu * shift -
                                  0.5 * (t_B / cos_st + t_A / cos_a);
                const double b1 = b0 + (slope - tan_a) * h_w;
                b = member->inclined && std::fabs(member->alpha_b) > 10.001 ? std::fmax(b0, b1)
                                                                            : std::fmin(b0, b1);
            }
            const int S = Check_Web_Shear_Buckling(h_w, col->t_w, col->material.fy, col->material.E,
                                                   stream, level);
            // When neither screening asks for it, the panel is not verified and U_sc, U and U_max
            // stay as they were, even if b is 0.
            if (P || S)
                failed |= _Verify_Panel(o, col, column->web_plates, P, S, column->web_plate.t, b,
                                        N_c, M_c, V_c, result, side, stream, level);
        } else if (column->stiffeners != 0 && diagonal) {
            if (stream)
                Write_Oli_Text(stream,
                               "%sKraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht "
                               "erforderlich %s\n",
                               PF, Get_Blue_Exclamation_Mark());
            if (level >= 1)
                _Stiffener_Requirement_Line(stream, o);
        } else {
            if (stream)
                Write_Oli_Text(stream,
                               "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  ", PF);
            Write_Red_Warning_Line(stream, "╬Hkein Nachweis möglich");
            failed = 1;
        }
        _Part_End(stream, level);
    }

    const Profile_Record *beam = &member->profile, *plane = &member->joint_profile;
    if (beam_part) {
        _Part_Header(stream, level, "Träger", "steg", o);
        double sin_b = 0.0, tan_b = 0.0, cos_b = 1.0;
        if (member->inclined) {
            sin_b = std::sin(member->alpha_b * Deg);
            tan_b = std::tan(member->alpha_b * Deg);
            cos_b = std::cos(member->alpha_b * Deg);
        }
        const double cos_v = member->haunched ? std::cos(member->alpha_v * Deg) : cos_b;
        if (level >= 1)
            _Stiffener_Requirement_Line(stream, o);
        const int P = _Plate_Screening(o, plane, N_d, M_d, stream, level);
        const double h_w = beam->h - beam->t_fo - beam->t_fu;
        const double h_w2 = plane->h - plane->t_fo - plane->t_fu;
        double a = 0.0, h = 0.0;
        if (std::fabs(cos_b) >= 0.001 && std::fabs(cos_v) >= 0.001) {
            // The haunch length is projected onto the beam's slope for a_1 and onto the haunch's
            // slope for a_2. With L_v 1000, a level beam and alpha_v 20 degrees they are 1000 and
            // 1064.2; the slopes differ by more than 10 degrees, so the longer length and the
            // larger web depth count. At 8 degrees the smaller values do. If a cosine vanishes, a
            // stays 0 and _Verify_Panel rejects the panel.
            const double d = member->L_v - beam->t_fo * sin_b;
            const double a_1 = d / cos_b - tan_b * h_w, a_2 = d / cos_v;
            if (member->haunched && std::fabs(member->alpha_v - member->alpha_b) > 10.001) {
                a = std::fmax(a_1, a_2);
                h = std::fmax(h_w, h_w2);
            } else if (member->inclined && std::fabs(member->alpha_b) > 10.001) {
                a = std::fmax(a_1, a_2);
                h = h_w;
            } else {
                a = std::fmin(a_1, a_2);
                h = std::fmin(h_w, h_w2);
            }
        }
        const int S = Check_Web_Shear_Buckling(h, plane->t_w, plane->material.fy, beam->material.E,
                                               stream, level);
        // The beam panel has no web plates, hence the zeros for their number and thickness. The
        // sign of the shear force has no effect on the utilisation, as both methods take its
        // absolute value.
        if (P || S)
            failed |= _Verify_Panel(o, connection == CONNECTION_WELDED ? plane : beam, 0, P, S, 0.0,
                                    a, N_d, M_d, -V_d, result, side, stream, level);
        _Part_End(stream, level);
    } else if (has_column && o.beam_web && member->haunched && !beam->rolled) {
        // This case is only reported: the haunch web has no bounding stiffeners, and the return
        // value is left as the column part set it.
        _Part_Header(stream, level, "Träger", "steg", o);
        if (stream)
            Write_Oli_Text(stream,
                           "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  Nachweis "
                           "wird nicht geführt %s\n",
                           PF, Get_Blue_Exclamation_Mark());
        _Part_End(stream, level);
    }

    if (stream)
        Add_Oli_Vertical_Space(0.3);
    Lever_Arm_Approximation = 0;
    return failed;
}
