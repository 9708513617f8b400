// Side checks of one joint side and load case. The bending part compares the design forces with
// the joint resistances after EN 1993-1-8 6.2.7.1 (axial force below 5 % of N_pl,Rd is left out
// for a bending joint) or takes the N-M-V interaction's utilisation; then the shear checks, the
// further checks in a fixed order and the side's result block. Every utilisation goes through
// _Ratio: formed only when force and resistance exceed 0.001, below 0.001 taken as 0, above 1
// but below 1.001 taken as 1.
#include "jointcheck/side_checks.h"
#include "joint/joint_options.h"

#include <algorithm>
#include <cmath>

#include "jointcheck/angle_values.h"
#include "jointcheck/beam_end_welds.h"
#include "jointcheck/column_web_shear.h"
#include "jointcheck/intermediate_plate.h"
#include "jointcheck/partial_forces.h"
#include "jointcheck/shear_panel.h"
#include "jointcheck/web_buckling.h"
#include "jointcheck/web_stiffeners.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "resistance/component_method.h"
#include "resistance/lever_arm.h"

namespace {

// Error bits of the side, in the order of their messages.
enum {
    // Each value is a single bit, so one int can hold several failures of a side at once and the
    // result block can test each of them on its own.
    ERR_BENDING = 0x1,
    ERR_PARTIAL = 0x4,
    ERR_WELDS = 0x8,
    ERR_STIFFENERS = 0x10,
    ERR_SHEAR_PANEL = 0x20,
    ERR_BUCKLING = 0x40,
    ERR_LAYER = 0x80,
    ERR_INTERMEDIATE = 0x100
};

// Read by Write_Result_Block when the side's utilisation is an error value; the order of the
// entries is the order in which the texts are written.
const struct {
    int bit;
    const char *text;
} Error_Texts[] = {
    {ERR_BENDING, "Fehler bei Berechnung der Biegetragfähigkeit"},
    {ERR_PARTIAL, "Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen"},
    {ERR_WELDS, "Fehler bei Berechnung der Schweißnähte"},
    {ERR_STIFFENERS, "Fehler bei Berechnung der Stegsteifen (Rippen)"},
    {ERR_SHEAR_PANEL, "Fehler bei Berechnung des Schubfelds"},
    {ERR_BUCKLING, "Fehler bei Berechnung der Beultragfähigkeit"},
    {ERR_LAYER, "Fehler bei Berechnung der Trennschicht"},
};

// Option words of the calculation model that these checks read.
int Shear_Force_Included(const Joint_Record *j) {
    // When this is 0, V_Ed becomes 0, so the bolt shear ratio and the beam web ratio built on it
    // also become 0.
    return j->bolts_shear_bearing != 0;
}
// The record holds no switch that turns the refinement of V_j,Rd off: it always runs.
int No_Shear_Refinement(const Joint_Record *) {
    // The condition for the refinement in Check_Bending_Classic negates this, so the connection
    // type, U_MNV and the shear ratio alone decide there.
    return 0;
}
int Basic_Components_Printed(const Joint_Record *j) {
    // Nonzero keeps Run_Side_Checks from calculating and listing the thermal layer's component
    // again.
    return j->options.print_intermediate_results != 0;
}

// Gives force / resistance, or -1 as the error value that callers recognise by a test against
// -0.001. A resistance near zero gives 0 and not an error, so a missing resistance has to be
// caught before the call.
double _Ratio(double force, double resistance) {
    // Both comparisons are false for NaN, so a NaN input passes this test and is caught after the
    // division.
    if (std::fabs(force) <= 0.001 || std::fabs(resistance) <= 0.001)
        return 0.0;
    double u = force / resistance;
    if (!std::isfinite(u))
        return -1.0;
    // A negative quotient ends here too: a force of -50 against a resistance of 100 gives 0, not
    // -0.5.
    if (u < 0.001)
        return 0.0;
    // Without this step 1.0004 would print as 1.000 and still get the mark for a failed check.
    if (u > 1.0 && u < 1.001)
        u = 1.0;
    return u;
}

// The sign of a value that is kept survives: with limit 0.01, -0.005 becomes 0 while -5 stays -5.
// NaN fails the comparison and is passed on.
double Zero_Below(double value, double limit) {
    return std::fabs(value) < limit ? 0.0 : value;
}

// Exactly 1 counts as passed, which is why rounding excesses are set to 1 before a utilisation
// gets here.
const char *Mark(double u) {
    return u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark();
}

// "%s...= %.3lf  %s  1  %s\n" with the relation sign and the mark of u.
void Write_U_Line(FILE *list, const char *text, double u) {
    Write_Oli_Text(list, "%s%s = %.3lf  %s  1  %s\n", Oli_Line_Prefix, text, u,
                   Get_Comparison_Sign(u, 1.0), Mark(u));
}

// Working record of one side in one load case. Form_Design_Quantities fills the forces,
// Check_Bending_Classic the limits and the listed moment, and the writers only read them. The
// pointers refer to the caller's records, so whatever is stored through r is a result the caller
// sees.
struct Side_Check {
    Joint_Record *joint;
    const Joint_Geometry *g;
    const Beam_Side_Data *bs;
    Side_Result *r;
    Load_Case_Result *result;
    int side;
    const char *label;
    // Null turns off the text only; the utilisations are still formed and stored.
    FILE *list;
    int detail;
    int connection;
    // Design quantities (N, Nmm).
    double alpha; // radians
    // Lever arm in mm by which the axial force's moment is deducted from M_d.
    double z_bu;
    // Positive is compression, negative tension. The signed value picks the kind of check, the
    // absolute one is compared with the 5 % limit.
    double N_b_Ed, N_b_Ed_abs;
    double M_Ed, M_d_abs;
    double N_Ed, V_Ed;
    double N_fl; // flange force of a flange-cleat side
    double V_cw_Ed, V_bw_Ed;
    // Classic path.
    double N_pl_Rd, five_percent, limit;
    double M_Ed_checked; // the moment of the load state, before negative values count as 0
};

// Turns the side's internal forces into the quantities that the checks and the listing read, so it
// must run before both. Values below 0.01 N or Nmm become 0, which keeps numerical residue from
// triggering a check. M_Ed and N_b_Ed keep their sign; N_Ed, V_Ed and the two web shear forces are
// magnitudes.
void Form_Design_Quantities(Side_Check *c) {
    Side_Result *r = c->r;
    // The section angle is held in degrees; the factor is pi/180.
    c->alpha = r->member.section_angle * 0.017453292519943295;
    Lever_Arm_Approximation = 0;
    const double z = Calc_Lever_Arm_By_Joint_Type(c->g, c->side, r, nullptr, nullptr, nullptr, 0);
    struct Cos_Sin {
        double cos, sin;
    };
    // Each side keeps its own angle: the sides alternate within a combination.
    static thread_local Last_Angle_Value<double> tan_alpha[2];
    // Being thread_local, the entries are separate for each thread, so checks running in parallel
    // do not overwrite each other's angle.
    static thread_local Last_Angle_Value<Cos_Sin> cos_sin_alpha[2];
    // With an end plate the lever arm is shortened by the plate thickness times tan(alpha): z =
    // 400 mm, t = 20 mm and 10 degrees give 400 - 3.5 = 396.5 mm. Other connections take z as it
    // is.
    c->z_bu = c->connection == CONNECTION_END_PLATE
                  ? z - c->bs->end_plate.t *
                            tan_alpha[c->side].Of(c->alpha, [](double a) { return std::tan(a); })
                  : z;
    const Cos_Sin cs = cos_sin_alpha[c->side].Of(c->alpha, [](double a) {
        return Cos_Sin{std::cos(a), std::sin(a)};
    });
    // Axial force along the beam's own axis, from the components normal and parallel to the
    // connection plane: N_d = 100 kN, V_d = 50 kN and 10 degrees give 98.5 + 8.7 = 107.2 kN.
    c->N_b_Ed = r->N_d * cs.cos + r->V_d * cs.sin;
    c->N_b_Ed_abs = std::fabs(c->N_b_Ed);
    // The signed and the absolute value are cleared together, so that tests on either of them
    // agree.
    if (c->N_b_Ed_abs < 0.01)
        c->N_b_Ed = c->N_b_Ed_abs = 0.0;
    // Moment about the compression point: M_d = 100 kNm with N_d = 100 kN compression and z_bu =
    // 400 mm leaves 100 - 40 = 60 kNm. Tension has a negative N_d and raises the moment instead.
    c->M_Ed = Zero_Below(r->M_d - r->N_d * c->z_bu, 0.01);
    c->M_d_abs = Zero_Below(std::fabs(r->M_d), 0.01);
    // The direction is lost here; Check_Bending_Classic reads it again from the sign of r->N_d.
    c->N_Ed = Zero_Below(std::fabs(r->N_d), 0.01);
    c->V_Ed = Shear_Force_Included(c->joint) ? Zero_Below(std::fabs(r->V_d), 0.01) : 0.0;
    c->N_fl = c->connection == CONNECTION_FLANGE_CLEATS
                  ? Zero_Below(std::max(r->N_bt, r->N_bc), 0.01)
                  : 0.0;
    // Stays 0 for a beam splice or where there is no web panel resistance, and the column web
    // shear is then neither listed nor checked.
    c->V_cw_Ed = 0.0;
    // The shear force's lever arm is the one above: same side block, nothing changed since.
    if (r->V_wp_Rd_joint > 0.01 && c->g->kind != JOINT_KIND_BEAM_SPLICE)
        c->V_cw_Ed = Zero_Below(
            std::fabs(Calc_Column_Web_Shear_Force_Given_Lever_Arm(c->g, c->side, c->result, z)),
            0.01);
    c->V_bw_Ed = Zero_Below(std::fabs(r->V_bw), 0.01);
}

// From level 1 on the shear force function is called once more with the list, so that it writes
// its own derivation; its return value is not used. Level 0 prints the force already held in c.
// The factor 0.001 turns N into kN.
void Write_Column_Web_Shear(Side_Check *c) {
    FILE *list = c->list;
    if (c->detail >= 1) {
        Write_Oli_Text(list, "%sSchubkraft: ╬t", Oli_Line_Prefix);
        if (c->g->kind != JOINT_KIND_BEAM_SPLICE)
            Calc_Column_Web_Shear_Force(c->g, c->side, c->result, list, c->detail);
        if (c->detail >= 2)
            Write_Oli_Text(list, "%s╬Sim Stützensteg\n", Oli_Line_Prefix);
    } else {
        Write_Oli_Text(list, "%sV╬\\c,w,Ed╬r = %.2lf kN\n", Oli_Line_Prefix, c->V_cw_Ed * 0.001);
    }
}

// Step 8: the utilisation of the N-M-V interaction as the joint resistance left it.
void Report_NMV(Side_Check *c) {
    // Writes text only and changes no result, so U_MNV must already be in the side result when
    // this runs. Check_Bending_And_Shear folds that value in afterwards.
    FILE *list = c->list;
    if (!list)
        return;
    const Side_Result *r = c->r;
    if (c->detail >= 2) {
        Write_Oli_Text(list,
                       "%sresultierende Zugkraft F╬\\t,Rd╬r = %.1lf kN  bei  h╬\\t╬r = %.1lf mm\n",
                       Oli_Line_Prefix, r->F_t_sum * 0.001, r->z_t);
        Write_Oli_Text(list, "%sresultierende Druckkraft F╬\\c,Rd╬r = %.1lf kN", Oli_Line_Prefix,
                       r->F_c_sum * 0.001);
        // A lever arm of 0.1 mm or less is left out of the line, which is why the line break is
        // written separately below.
        if (std::fabs(r->z_c) > 0.1)
            Write_Oli_Text(list, "  bei  h╬\\c╬r = %.1lf mm", r->z_c);
        Write_Oli_Text(list, "\n");
        if (c->V_cw_Ed > 0.001) {
            Write_Oli_Text(list, "%sSchubkraft: ", Oli_Line_Prefix);
            if (c->g->kind != JOINT_KIND_BEAM_SPLICE)
                Calc_Column_Web_Shear_Force(c->g, c->side, c->result, list, 1);
            Write_Oli_Text(list, "%s╬Sim Stützensteg\n", Oli_Line_Prefix);
        }
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬HGesamttragfähigkeit╬r (MNV-Interaktion)\n", Oli_Line_Prefix);
    } else if (c->V_cw_Ed > 0.001) {
        if (c->detail == 1) {
            Write_Oli_Text(list, "%sSchubkraft: ", Oli_Line_Prefix);
            if (c->g->kind != JOINT_KIND_BEAM_SPLICE)
                Calc_Column_Web_Shear_Force(c->g, c->side, c->result, list, 1);
        } else {
            Write_Oli_Text(list, "%sV╬\\c,w,Ed╬r = %.2lf kN\n", Oli_Line_Prefix,
                           c->V_cw_Ed * 0.001);
        }
    }
    Write_U_Line(list, "U╬\\MNV╬r", r->U_MNV);
}

// Step 10: the design forces of the classic path.
void List_Design_Forces(Side_Check *c) {
    // Needs five_percent, limit and M_Ed_checked, so Check_Bending_Classic sets them before the
    // call. A quantity of 0.001 or less is left out, the same bound below which _Ratio gives 0.
    FILE *list = c->list;
    const int level = c->detail;
    const char *dot = Oli_Multiplication_Dot;
    // For load states other than 0 five_percent is 0, so this comparison is not listed there.
    if (c->five_percent > 0.001 && c->N_b_Ed_abs > 0.001) {
        const char *sign = Get_Comparison_Sign(c->N_b_Ed_abs, c->five_percent);
        if (level == 0) {
            Write_Oli_Text(list, "%sN╬\\b,Ed╬r = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r", Oli_Line_Prefix,
                           c->N_b_Ed_abs * 0.001, sign, dot);
        } else {
            Write_Oli_Text(list, "%sNormalkraft: ╬tN╬\\b,Ed╬r", Oli_Line_Prefix);
            // This angle is in degrees, unlike alpha. Up to 0.1 degree the short formula is
            // printed, while the value still comes from the full one.
            if (std::fabs(c->r->member.section_angle) <= 0.1)
                Write_Oli_Text(list, " = |N╬\\d╬r|");
            else
                Write_Oli_Text(list, " = |N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)|", dot, dot);
            Write_Oli_Text(list, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN",
                           c->N_b_Ed_abs * 0.001, sign, dot, c->five_percent * 0.001);
        }
        if (c->M_d_abs > 0.001) {
            // The signed force picks the kind of check. With N_pl,Rd = 2000 kN the limit is about
            // 100 kN: 120 kN leads to bending with compression, -120 kN to bending with tension,
            // 80 kN to bending alone.
            if (c->N_b_Ed > c->limit)
                Write_Oli_Text(list, "  ê  Biege-/Drucktragfähigkeit");
            else if (c->N_b_Ed < -c->limit)
                Write_Oli_Text(list, "  ê  Biege-/Zugtragfähigkeit");
            else if (level >= 1)
                Write_Oli_Text(list, "  ê  Biegetragfähigkeit");
        }
        Write_Oli_Text(list, "\n");
        if (level >= 2) {
            Write_Oli_Text(list, "%s╬Sbzgl. der %sachse", Oli_Line_Prefix, c->label);
            Write_Oli_Text(list, "╬r╬t  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN",
                           dot, c->N_pl_Rd * 0.001);
            Write_Oli_Text(list, "\n");
        }
    }
    // At or below the limit a side with bending resistance drops the axial force from its check,
    // so the force is not listed as a design force either.
    if (c->N_Ed > 0.001 && c->N_b_Ed_abs > c->limit) {
        Write_Oli_Text(list, "%s%sN╬\\Ed╬r = |N╬\\d╬r| = %.2lf kN\n", Oli_Line_Prefix,
                       level >= 1 ? "Normalkraft: ╬t" : "", c->N_Ed * 0.001);
        if (level >= 2)
            Write_Oli_Text(list, "%s╬Ssenkr. z. Anschlussebene\n", Oli_Line_Prefix);
    }
    if (std::fabs(c->M_Ed_checked) > 0.001) {
        const char *head = level >= 1 ? "Biegemoment: ╬t" : "";
        // The moment equals M_d when the axial force exceeds the limit, is absent or has no lever
        // arm, and also in the other load states; otherwise it was reduced by N_d times z_bu and
        // the longer formula is shown.
        if (std::fabs(c->M_Ed_checked - c->r->M_d) < 0.001) {
            Write_Oli_Text(list, "%s%sM╬\\Ed╬r = M╬\\d╬r = %.2lf kNm\n", Oli_Line_Prefix, head,
                           c->M_Ed_checked * 1e-6);
            if (level >= 2)
                Write_Oli_Text(list, "%s╬Ssenkr. z. Anschlussebene\n", Oli_Line_Prefix);
        } else {
            Write_Oli_Text(list, "%s%sM╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r%sz╬\\bu╬r = %.2lf kNm",
                           Oli_Line_Prefix, head, dot, c->M_Ed_checked * 1e-6);
            if (level >= 1)
                Write_Oli_Text(list, ",  z╬\\bu╬r = %.1lf mm", c->z_bu);
            Write_Oli_Text(list, "\n");
            if (level >= 2)
                Write_Oli_Text(list, "%s╬Sbzgl. des Druckpunkts\n", Oli_Line_Prefix);
        }
    }
    if (c->V_Ed > 0.001) {
        Write_Oli_Text(list, "%s%sV╬\\Ed╬r = |V╬\\d╬r| = %.2lf kN\n", Oli_Line_Prefix,
                       level >= 1 ? "Querkraft: ╬t" : "", c->V_Ed * 0.001);
        if (level >= 2)
            Write_Oli_Text(list, "%s╬Sparal. z. Anschlussebene\n", Oli_Line_Prefix);
    }
    if (c->N_fl > 0.001) {
        Write_Oli_Text(list, "%s", Oli_Line_Prefix);
        if (level >= 1)
            Write_Oli_Text(list, "Normalkraft im %sflansch: ╬t", c->label);
        Write_Oli_Text(list, "N╬\\b,Ed╬r = max(N╬\\b,t╬r,N╬\\b,c╬r) = %.2lf kN\n", c->N_fl * 0.001);
    }
    if (c->V_cw_Ed > 0.001)
        Write_Column_Web_Shear(c);
    if (c->V_bw_Ed > 0.001) {
        Write_Oli_Text(list, "%s%sV╬\\b,w,Ed╬r = %.2lf kN\n", Oli_Line_Prefix,
                       level >= 1 ? "Schubkraft: ╬t" : "", c->V_bw_Ed * 0.001);
        if (level >= 2)
            Write_Oli_Text(list, "%s╬Sim Trägersteg\n", Oli_Line_Prefix);
    }
    if (level >= 1)
        Add_Oli_Vertical_Space(0.3);
}

// Whether the refinement has rows to refine: shear rows that also carry tension.
int Shear_Rows_Refinable(const Side_Check *c) {
    const Side_Result *r = c->r;
    // The row count is limited to SIDE_RESULT_ROWS because it is used as an index into the side
    // result's row values.
    const int n = std::clamp(c->bs->bolt_rows, 0, (int)SIDE_RESULT_ROWS);
    // The shear rows are the last n_v of the n rows: with n = 4 and n_v = 2 they are the indices 2
    // and 3. The limit to n keeps the start index n - n_v from going negative.
    const int n_v = std::clamp(r->n_shear_rows, 0, n);
    double sum_F_v = 0.0, sum_F_tr = 0.0;
    for (int i = 0; i < n; i++)
        sum_F_v += r->F_vr_Rd_unreduced[i];
    for (int i = n - n_v; i < n; i++)
        sum_F_tr += r->F_tr_Rd[i];
    // Without tension in the shear rows there is nothing to reduce. Check_Bending_Classic asks the
    // same question beforehand to know whether the refinement will write its line, so both must
    // use this one function.
    return sum_F_v > 0.001 && sum_F_tr > 0.001;
}

// Step 9.9: V_j,Rd of a bolted end plate with the shear rows reduced by their share in the
// tension that bending leaves to them (U_MNV below 0.9).
void Refine_Shear_Resistance(Side_Check *c) {
    // Replaces F_vr_Rd, V_j_Rd and U_v in the side result. It starts from the unreduced row values
    // each time, so a second run does not reduce them twice. U_MNV must be final before the call
    // because the reduction depends on it.
    Side_Result *r = c->r;
    FILE *list = c->list;
    const int level = c->detail;
    const char *dot = Oli_Multiplication_Dot;
    const int n = std::clamp(c->bs->bolt_rows, 0, (int)SIDE_RESULT_ROWS);
    const int n_v = std::clamp(r->n_shear_rows, 0, n);
    if (!Shear_Rows_Refinable(c))
        return;
    const double U_MNV = r->U_MNV;
    const double sum_F_t = r->F_t_Rd_bolts;
    if (list) {
        const float percent = (float)(100.0 * U_MNV);
        if (level >= 2) {
            Write_Oli_Text(list,
                           "%s╬HAbscher-/Lochleibungstragfähigkeit bei nur %.1lf%%-iger Ausnutzung "
                           "der Biegetragfähigkeit\n",
                           Oli_Line_Prefix, (double)percent);
            const int kinds[2] = {2, 2};
            const double at[2] = {7.0, 32.0};
            Set_Oli_Tab_Stops(2, kinds, at, 2);
        } else {
            Write_Oli_Text(list,
                           "%sAbscher-/Lochleibungstragfähigkeit bei nur %.1lf%%-iger Ausnutzung "
                           "der Biegetragfähigkeit",
                           Oli_Line_Prefix, (double)percent);
        }
    }
    // Rows outside the shear group get their unreduced value back as well, although the sum for
    // V_j,Rd further down takes the shear rows only.
    for (int i = 0; i < n; i++)
        r->F_vr_Rd[i] = r->F_vr_Rd_unreduced[i];
    for (int i = n - n_v; i < n; i++) {
        const double F_vr = r->F_vr_Rd_unreduced[i];
        // A row with no shear resistance, or a side with no bolt tension resistance, keeps the
        // value just copied; this also avoids a division by zero below.
        if (!(F_vr > 0.001 && sum_F_t > 0.001))
            continue;
        // Linear interaction of bolt shear and tension, solved for the shear part. With U_MNV =
        // 0.6, F_tr,Rd = 100 kN and a tension sum of 300 kN the share is 60 / 420 = 0.143, so f_v
        // = 0.857 and a row of 150 kN keeps 128.6 kN.
        const double share = U_MNV * r->F_tr_Rd[i] / (1.4 * sum_F_t);
        // A share above 1 gives 0, so a row cannot contribute a negative resistance to the sum.
        const double f_v = share <= 1.0 ? 1.0 - share : 0.0;
        r->F_vr_Rd[i] = f_v * F_vr;
        if (list && level >= 2) {
            Write_Oli_Text(list, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\v╬r %s %.1lf kN = %.1lf kN",
                           Oli_Line_Prefix, i + 1, dot, F_vr * 0.001, r->F_vr_Rd[i] * 0.001);
            Write_Oli_Text(list,
                           "╬tmit  f╬\\v╬r = 1 - %.3lf%sF╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf\n",
                           U_MNV, dot, dot, f_v);
        }
    }
    double V_j_Rd = 0.0;
    for (int i = n - n_v; i < n; i++)
        V_j_Rd += r->F_vr_Rd[i];
    // Overwrites the value for full bending, so whoever reads V_j_Rd after this step gets the
    // refined resistance.
    r->V_j_Rd = V_j_Rd;
    if (list) {
        // Below level 2 the line opened at the start has no line break yet, and this text
        // completes it.
        if (level >= 2)
            Write_Oli_Text(list, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r", Oli_Line_Prefix);
        else
            Write_Oli_Text(list, " V╬\\j,Rd╬r");
        Write_Oli_Text(list, " = %.1lf kN\n", V_j_Rd * 0.001);
    }
    // Shear with no bolt left to carry it cannot pass as a zero utilisation.
    double U_v = V_j_Rd > 0.001 ? _Ratio(c->V_Ed, V_j_Rd) : -1.0;
    if (list) {
        // The error value has to be tested first, because Mark takes every number up to 1 as
        // passed, -1 included.
        if (U_v < -0.001)
            Write_Red_Warning_Line(list, "╬HTragfähigkeit nicht vorhanden");
        else
            Write_U_Line(list, "V╬\\Ed╬r/V╬\\j,Rd╬r", U_v);
    }
    // A ratio of 0 leaves U_v as the caller stored it, which is the ratio at full bending.
    if (U_v > 0.001 || U_v < -0.001)
        r->U_v = U_v;
}

// Steps 9.1 to 9.9. Returns 1 when the side has no resistance for its forces.
int Check_Bending_Classic(Side_Check *c) {
    // Settles the limit and the moment first, lists them, stops with U_MNV = -1 where a needed
    // resistance is missing, then takes the first of five load cases that applies. Bolt shear
    // comes last because its refinement reads the U_MNV stored here.
    Side_Result *r = c->r;
    FILE *list = c->list;
    const int level = c->detail;
    const Profile_Record *section = &r->member.joint_profile;
    c->N_pl_Rd = c->five_percent = 0.0;
    // A section of 5380 mm2 with fy = 235 N/mm2 and gamma_M0 = 1.0 gives N_pl,Rd = 1264.3 kN and a
    // limit of 63.2 kN.
    if (c->N_b_Ed_abs > 0.001) {
        c->N_pl_Rd = section->A * section->material.fy / c->joint->factors.gamma_M0;
        c->five_percent = 0.05 * c->N_pl_Rd;
    }
    // A partial factor of 0, for example, makes the quotient infinite. With both values at 0 the
    // limit drops to 0.001 N, so practically every axial force is taken into account.
    if (!std::isfinite(c->N_pl_Rd))
        c->N_pl_Rd = c->five_percent = 0.0;
    double M_Ed = c->M_Ed;
    // Up to the limit the axial force acts through the moment about the compression point; above
    // it M_d stays whole and the axial force gets its own term. With a limit of 63.2 kN, M_d = 100
    // kNm and z_bu = 400 mm, 50 kN of compression gives 80 kNm alone, whereas 100 kN gives 100 kNm
    // plus the axial term.
    if (r->load_state == 0) {
        c->limit = c->five_percent + 0.001;
        if (c->N_b_Ed_abs > c->limit)
            M_Ed = r->M_d;
    } else {
        // The other load states know no 5 % rule: any axial force above 0.001 N counts, and M_d
        // enters in full or not at all, depending on the flag that belongs to the state.
        c->limit = 0.001;
        c->five_percent = 0.0;
        const int flag = r->load_state == 2 ? r->any_component_flag : r->moment_component_flag;
        M_Ed = flag ? r->M_d : 0.0;
    }
    c->M_Ed_checked = M_Ed;
    if (list)
        List_Design_Forces(c);
    // Comes after the listing, so that a negative moment is still shown with its sign.
    if (M_Ed < 0.001)
        M_Ed = 0.0;

    double N_Ed = c->N_Ed;
    int no_bending_resistance = 0;
    // Without a bending resistance the axial force keeps its full value however small it is, since
    // no bending check covers it.
    if (r->M_j_Rd >= 0.001) {
        // An axial force up to the limit (5 % rule) is left to bending alone.
        if (!(c->N_b_Ed_abs > c->limit))
            N_Ed = 0.0;
    } else if (M_Ed > 0.001) {
        // Has to be recorded here, because _Ratio would turn the missing resistance into a
        // utilisation of 0.
        no_bending_resistance = 1;
    }
    // Negative N_d is tension and needs N_j,t,Rd; positive N_d is compression and needs N_j,c,Rd.
    // The test uses N_d and not the local N_Ed, so it also applies where the 5 % rule has set N_Ed
    // to 0.
    if ((r->N_j_t_Rd < 0.001 && r->N_d < -0.001) || (r->N_j_c_Rd < 0.001 && r->N_d > 0.001) ||
        no_bending_resistance) {
        // The negative value tells Check_Bending_And_Shear that the side has no resistance; it
        // then leaves out the shear checks.
        r->U_MNV = -1.0;
        if (list) {
            Write_Red_Warning_Line(list, "╬HTragfähigkeit nicht vorhanden");
            Add_Oli_Vertical_Space(0.3);
        }
        return 1;
    }
    // The sign of N_d lets at most one of the two axial ratios differ from 0, so tension and
    // compression are never added together.
    const double U_M = r->M_j_Rd > 0.001 ? _Ratio(M_Ed, r->M_j_Rd) : 0.0;
    const double U_Nt = r->N_d < -0.001 ? _Ratio(N_Ed, r->N_j_t_Rd) : 0.0;
    const double U_Nc = r->N_d > 0.001 ? _Ratio(N_Ed, r->N_j_c_Rd) : 0.0;
    // The five cases in order; the first that applies counts. Their texts stay in a static
    // table and their values apart, so that no table is built at each call.
    static const struct {
        const char *heading, *line;
    } rows[] = {
        {"Biege-/Zugtragfähigkeit", "N╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r"},
        {"Biege-/Drucktragfähigkeit", "N╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r"},
        {"Biegetragfähigkeit", "M╬\\Ed╬r/M╬\\j,Rd╬r"},
        {"Zugtragfähigkeit", "N╬\\Ed╬r/N╬\\j,t,Rd╬r"},
        {"Drucktragfähigkeit", "N╬\\Ed╬r/N╬\\j,c,Rd╬r"},
    };
    // The combined cases must come first: whenever one of them holds, the single conditions
    // further down hold too and would drop the other term.
    const bool applies[5] = {U_Nt > 0.001 && U_M > 0.001, U_Nc > 0.001 && U_M > 0.001,
                             U_M > 0.001, U_Nt > 0.001, U_Nc > 0.001};
    // Same index as rows and applies; a change of order has to be made in all three.
    const double U_N[5] = {U_Nt, U_Nc, 0.0, U_Nt, U_Nc};
    // When no case applies, U_MNV keeps the value it had on entry.
    for (int k = 0; k < 5; k++) {
        if (!applies[k])
            continue;
        const int combined = k < 2;
        // Each ratio was already rounded to 1 on its own, but the sum can pass 1 again: 0.3 +
        // 0.7005 = 1.0005 is taken as 1.
        double U = combined ? U_N[k] + U_M : (k == 2 ? U_M : U_N[k]);
        if (U > 1.0 && U < 1.001)
            U = 1.0;
        r->U_MNV = U;
        if (list) {
            if (level >= 2)
                Write_Oli_Text(list, "%s╬H%s\n", Oli_Line_Prefix, rows[k].heading);
            if (combined)
                Write_Oli_Text(list, "%s%s = %.3lf + %.3lf = %.3lf  %s  1  %s\n", Oli_Line_Prefix,
                               rows[k].line, U_N[k], U_M, U, Get_Comparison_Sign(U, 1.0),
                               Mark(U));
            else
                Write_U_Line(list, rows[k].line, U);
        }
        break;
    }

    // Shear through the bolts.
    const double U_v = _Ratio(c->V_Ed, r->V_j_Rd);
    if (U_v > 0.001)
        r->U_v = U_v;
    // Close to full bending the refinement is skipped and the resistance already in V_j_Rd stands.
    // A U_MNV of 0.90 is still refined, 0.95 is not.
    const int refine = c->connection == CONNECTION_END_PLATE && !No_Shear_Refinement(c->joint) &&
                       r->U_MNV < 0.901 && U_v > 0.001;
    // Below the detailed level the line at full bending gives way to the refined one only when
    // the bolts govern the shear and the refinement writes its own line. The beam web's and the
    // end plate's ratios are checked further on but must be known here.
    const double U_pl = _Ratio(c->V_Ed, r->V_pl_Rd), U_ep = _Ratio(c->V_bw_Ed, r->V_ep_Rd);
    // With U_v = 0.80, U_pl = 0.50 and U_ep = 0.30 the line at full bending is left out below
    // level 2; with U_pl = 0.90 it is written. This decides about text only, the refinement itself
    // depends on refine.
    const int refined_line =
        refine && U_v > std::max(U_pl, U_ep) + 0.001 && Shear_Rows_Refinable(c);
    if (list && U_v > 0.001) {
        if (level >= 2) {
            if (c->connection == CONNECTION_FLANGE_CLEATS)
                Write_Oli_Text(list, "%s╬HAbscher-/Lochleibungstragfähigkeit am Stützenflansch\n",
                               Oli_Line_Prefix);
            else
                Write_Oli_Text(
                    list,
                    "%s╬HAbscher-/Lochleibungstragfähigkeit bei 100%%-iger Ausnutzung der "
                    "Biegetragfähigkeit\n",
                    Oli_Line_Prefix);
        }
        if (level >= 2 || !refined_line)
            Write_U_Line(list, "V╬\\Ed╬r/V╬\\j,Rd╬r", U_v);
    }
    if (refine)
        Refine_Shear_Resistance(c);
    // U_v is negative when the refinement found no bolt resistance left. U_MNV is intact in that
    // case, which lets the caller tell it from missing bending resistance.
    return r->U_v < -0.001 ? 1 : 0;
}

// Step 11: shear of the flange bolts, the column web, the beam web and the end plate.
void Check_Shear_Types(Side_Check *c) {
    // Works through a table that ties each force and resistance to the result member receiving the
    // ratio. V_Ed and the web forces must be final, and the classic path has to be finished, since
    // its refinement may change V_j_Rd and U_v but none of the values used here.
    Side_Result *r = c->r;
    FILE *list = c->list;
    char heading[3][96]; // read only where a list is written
    if (list) { // the headings are list text only
        // The label is the caller's text; snprintf cuts a long one to fit the buffer.
        snprintf(heading[0], sizeof heading[0], "Abscher-/Lochleibungstragfähigkeit am %sflansch",
                 c->label);
        snprintf(heading[1], sizeof heading[1], "Schubtragfähigkeit des Stützenstegs");
        snprintf(heading[2], sizeof heading[2], "Schubtragfähigkeit des %sstegs", c->label);
    }
    struct {
        // Points into the side result, so a utilisation stored through it is the one folded in by
        // the caller.
        double *U;
        double force, resistance;
        const char *heading, *line;
    } const checks[] = {
        {&r->U_v2, c->N_fl, r->V_j_b_Rd, heading[0], "N╬\\b,Ed╬r/V╬\\j,b,Rd╬r"},
        {&r->U_wp, c->V_cw_Ed, r->V_wp_Rd_joint, heading[1], "V╬\\c,w,Ed╬r/V╬\\wp,Rd╬r"},
        {&r->U_pl, c->V_Ed, r->V_pl_Rd, heading[2], "V╬\\Ed╬r/V╬\\pl,Rd╬r"},
        {&r->U_ep, c->V_bw_Ed, r->V_ep_Rd, "Schubtragfähigkeit des Stirnblechs",
         "V╬\\b,w,Ed╬r/V╬\\ep,Rd╬r"},
    };
    // A ratio of 0.001 or less writes no line and leaves the result member unchanged.
    for (const auto &check : checks) {
        const double U = _Ratio(check.force, check.resistance);
        if (!(U > 0.001))
            continue;
        *check.U = U;
        if (list) {
            if (c->detail >= 2)
                Write_Oli_Text(list, "%s╬H%s\n", Oli_Line_Prefix, check.heading);
            Write_U_Line(list, check.line, U);
        }
    }
    if (list)
        Add_Oli_Vertical_Space(0.3);
}

// Steps 5 to 12. Returns 1 when a utilisation cannot be computed.
int Check_Bending_And_Shear(Side_Check *c) {
    Side_Result *r = c->r;
    FILE *list = c->list;
    Form_Design_Quantities(c);
    // With no force at all the function ends before the heading and before the folding, so the
    // side's U and the load case's U_max stay as they were.
    if (!(std::fabs(c->M_Ed) > 0.001 || c->N_Ed > 0.001 || c->V_Ed > 0.001 || c->N_fl > 0.001 ||
          c->V_cw_Ed > 0.001 || c->V_bw_Ed > 0.001))
        return 0;
    if (list) {
        Close_Oli_Paragraph(list);
        if (c->detail == 0) {
            Write_Chapter_Heading(list, Chapter_Level, "Nachweis der Anschlusstragfähigkeit");
        } else {
            Write_Chapter_Heading(list, Chapter_Level,
                                  "Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode");
            Add_Oli_Vertical_Space(0.3);
        }
        const int kind = 2;
        const double at = 13.0;
        Set_Oli_Tab_Stops(2, &kind, &at, 1);
    }
    // With the interaction U_MNV is only reported, since it was already calculated along with the
    // joint resistance; the classic path forms it here.
    const int nmv = c->connection == CONNECTION_END_PLATE && c->g->mnv_interaction;
    int failed = 0;
    if (nmv) {
        Report_NMV(c);
        Check_Shear_Types(c);
    } else if (Check_Bending_Classic(c)) {
        // Return value 1 has two causes. A missing bending or axial resistance ends the checks,
        // while a failure of the bolts in shear still lets the column web, beam web and end plate
        // be checked.
        failed = r->U_MNV < -0.001;
        if (!failed)
            Check_Shear_Types(c);
    } else {
        Check_Shear_Types(c);
    }
    int any_failed = 0;
    // The list also takes in U_tt and U_ts, which no step in this function sets; a negative value
    // left in any of these members marks the side as failed.
    for (double u : {r->U_MNV, r->U_wp, r->U_pl, r->U_ep, r->U_v, r->U_v2, r->U_tt, r->U_ts}) {
        Fold_Governing_Value(&r->U, u);
        if (u < -0.001)
            any_failed = 1;
    }
    // Must follow the loop, because U_max takes the side's value only after its single
    // utilisations have been folded into it.
    Fold_Governing_Value(&c->result->U_max, r->U);
    return any_failed || failed;
}

// Used when the side's overall value is not an error. A check appears with its error text if its
// bit is set, with its utilisation if that is above 1, and otherwise not at all.
void Write_Failure_Lines(const Side_Check *c, int errors) {
    FILE *list = c->list;
    const Side_Result *r = c->r;
    const struct {
        double U, U_ct;
        const char *text;
    } sections[] = {
        {r->U_sigma_c, r->U_ct_c, "Stützenquerschnitts"},
        {r->U_sigma_b, r->U_ct_b, "Trägerquerschnitts"},
        {r->U_sigma_v, r->U_ct_v, "Trägerquerschnitts am Anschnitt Voute-Träger"},
    };
    // The comparison is strict, as in Mark, so a utilisation of exactly 1 is not reported as a
    // failure.
    for (const auto &s : sections)
        if (s.U > 1.0 || s.U_ct > 1.0)
            Write_Oli_Text(list, "%sVersagen beim Nachweis des %s: U = %.3lf,  U╬\\c/t╬r = %.3lf\n",
                           Oli_Line_Prefix, s.text, s.U, s.U_ct);
    // One bit covers bending and all shear checks of the side, so when it is set their single
    // utilisations are not listed.
    if (errors & ERR_BENDING) {
        Write_Red_Warning_Line(list, "Fehler bei Berechnung der Biegetragfähigkeit");
    } else {
        if (r->U_MNV > 1.0)
            Write_Oli_Text(list, "%sVersagen beim Nachweis für Biegung: U = %.3lf\n",
                           Oli_Line_Prefix, r->U_MNV);
        // Bolt shear is checked in two places, and the larger of the two values stands for both.
        if (r->U_v > 1.0 || r->U_v2 > 1.0)
            Write_Oli_Text(list, "%sVersagen beim Nachweis für Abscheren/Lochleibung: U = %.3lf\n",
                           Oli_Line_Prefix, std::max(r->U_v, r->U_v2));
        if (r->U_pl > 1.0)
            Write_Oli_Text(list, "%sVersagen beim Nachweis für Schub im Trägersteg: U = %.3lf\n",
                           Oli_Line_Prefix, r->U_pl);
        if (r->U_ep > 1.0)
            Write_Oli_Text(list, "%sVersagen beim Nachweis für Schub im Stirnblech: U = %.3lf\n",
                           Oli_Line_Prefix, r->U_ep);
        if (r->U_wp > 1.0)
            Write_Oli_Text(list, "%sVersagen beim Nachweis Schub im Stützensteg: U = %.3lf\n",
                           Oli_Line_Prefix, r->U_wp);
    }
    const struct {
        int bit;
        double U;
        const char *error, *failure;
    } checks[] = {
        {ERR_PARTIAL, r->U_Gk, "Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen",
         "Versagen beim Nachweis mit Teilschnittgrößen"},
        {ERR_WELDS, r->U_sb, "Fehler bei Berechnung der Schweißnähte",
         "Versagen beim Nachweis der Schweißnähte"},
        {ERR_STIFFENERS, r->U_ss, "Fehler bei Berechnung der Stegsteifen (Rippen)",
         "Versagen beim Nachweis der Stegsteifen"},
        {ERR_SHEAR_PANEL, r->U_sw, "Fehler bei Berechnung des Schubfelds",
         "Versagen beim Schubfeldnachweis"},
        {ERR_BUCKLING, r->U_sc, "Fehler bei Berechnung der Beultragfähigkeit",
         "Versagen beim Beulnachweis"},
    };
    // The error is tested first, so a check that could not be finished is not reported with a
    // utilisation as well.
    for (const auto &check : checks) {
        if (errors & check.bit)
            Write_Red_Warning_Line(list, check.error);
        else if (check.U > 1.0)
            Write_Oli_Text(list, "%s%s: U = %.3lf\n", Oli_Line_Prefix, check.failure, check.U);
    }
    // These last two checks have no utilisation to report here, so they show up only when they
    // fail to calculate.
    if (errors & ERR_LAYER)
        Write_Red_Warning_Line(list, "Fehler bei Berechnung der Trennschicht");
    if (errors & ERR_INTERMEDIATE)
        Write_Red_Warning_Line(list, "Fehler bei Berechnung des Zwischenblechs");
}

// Step 15: the "Nachweisergebnis" block.
void Write_Result_Block(const Side_Check *c, int errors) {
    // Must run after the last check, because r->U and the error bits keep changing until then.
    FILE *list = c->list;
    const Side_Result *r = c->r;
    Close_Oli_Paragraph(list);
    Write_Chapter_Heading(list, Chapter_Level, "Nachweisergebnis");
    auto max_line = [&] {
        Write_Oli_Text(list, "%sMaximale Ausnutzung: max U = %.3lf", Oli_Line_Prefix, r->U);
        Write_Oli_Text(list, "  %s  1  %s\n", Get_Comparison_Sign(r->U, 1.0), Mark(r->U));
    };
    // Level 0 ends with one line, the maximum or the error, and returns before the text style is
    // changed.
    if (c->detail == 0) {
        // Any bound between the error value -1 and 0 would separate the two; a side without load
        // has U = 0 and counts as calculated.
        if (r->U > -0.1)
            max_line();
        else
            Write_Calculation_Error_Line(list, "");
        Add_Oli_Vertical_Space(0.3);
        return;
    }
    Add_Oli_Vertical_Space(0.3);
    if (r->U <= -0.1) {
        Write_Calculation_Error_Line(list, "");
        Set_Oli_Text_Style(3);
        const double cut[6] = {r->U_sigma_b, r->U_ct_b,    r->U_sigma_c,
                               r->U_ct_c,    r->U_sigma_v, r->U_ct_v};
        // Failed cross-section checks are named first and alone: if one of their values is
        // negative, the texts for the error bits are not written.
        if (std::any_of(cut, cut + 6, [](double u) { return u < -0.1; })) {
            Write_Red_Warning_Line(list, "Fehler beim Querschnittsnachweis");
        } else {
            for (const auto &e : Error_Texts)
                if (errors & e.bit)
                    Write_Red_Warning_Line(list, e.text);
        }
    } else {
        max_line();
        Set_Oli_Text_Style(3);
        Write_Failure_Lines(c, errors);
    }
    // Ends the style 3 set in both branches above, so the text that follows is not written in it.
    Set_Oli_Text_Style(4);
    Add_Oli_Vertical_Space(0.3);
}

} // namespace

// Runs the checks of one side. Bending and shear come first, then the further checks in fixed
// order, and each failure sets its bit without stopping the rest. The result block closes the
// side's chapter. A null list gives the same calculation without text. joint_kind is the caller's
// choice and is tested beside the kind stored in the geometry.
int Run_Side_Checks(Joint_Record *joint, int side, Load_Case_Result *result, int joint_kind,
                    const char *label, FILE *list, int detail, int sketch) {
    // Comes before anything else because side is used directly as an index into the geometry and
    // the result.
    if (!joint || !result || side < 0 || side > 1)
        return 1;
    // Each member set on its own: cleared whole first, the record took a string instruction
    // whose start costs more than the few stores it replaces.
    Side_Check c;
    // Nothing else initialises these members, so a number added to Side_Check has to be set here
    // too; otherwise the listing or a check could read an undefined value.
    c.alpha = c.z_bu = c.N_b_Ed = c.N_b_Ed_abs = c.M_Ed = c.M_d_abs = c.N_Ed = c.V_Ed = 0.0;
    c.N_fl = c.V_cw_Ed = c.V_bw_Ed = c.N_pl_Rd = c.five_percent = c.limit = 0.0;
    c.M_Ed_checked = 0.0;
    c.joint = joint;
    c.g = &joint->geometry;
    c.bs = &joint->geometry.side[side];
    c.r = &result->side[side];
    c.result = result;
    c.side = side;
    c.label = label ? label : "Träger";
    c.list = list;
    // Levels outside the range act as the nearest one, so the tests below need to distinguish only
    // 0, 1 and 2.
    c.detail = std::clamp(detail, 0, 2);
    c.connection = c.bs->connection_type;
    Side_Result *r = c.r;

    if (list) {
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, 4.0f);
        Write_Chapter_Heading_Marked(list, Chapter_Level, 16, "Nachweise");
        Add_Oli_Vertical_Space(0.3);
        // This return comes before Chapter_Level is raised, so it needs no matching decrement; the
        // bookmark is still set as at the regular end.
        if (joint->loaded_case_count == 0) {
            Write_Oli_Text(list,
                           "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n",
                           Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
            Add_Oli_Vertical_Space(0.3);
            Close_Oli_Paragraph(list);
            OLI_setBookmark(list, 17, 0);
            return 0;
        }
        // The lever arm function is called here for its listing only; Form_Design_Quantities gets
        // its own value later.
        if (c.detail >= 2 && c.connection == CONNECTION_END_PLATE) {
            if (!Joint_Lever_Arm_From_Z_eq(joint) || r->load_state != 0)
                Calc_Lever_Arm_By_Joint_Type(c.g, side, r, nullptr, nullptr, list, c.detail);
            else
                Write_Oli_Text(list,
                               "%sZur Berechnung des inneren Hebelarms z╬\\eq╬r s. "
                               "Rotationssteifigkeit\n",
                               Oli_Line_Prefix);
            Add_Oli_Vertical_Space(0.3);
        }
        // Raised only when a list is written and lowered again after the result block. A new
        // return between the two would shift the headings of the chapters that follow.
        Chapter_Level++;
    }

    int errors = 0;
    // Leaves out bending and shear only; the checks further down still run if their own options
    // ask for them.
    const int skip = !Joint_Checks_Resistances(joint) || Joint_Calculation_Mode(joint) == 2 ||
                     (c.connection == CONNECTION_WELDED && c.g->kind == JOINT_KIND_BEAM_SPLICE);
    if (!skip && Check_Bending_And_Shear(&c))
        errors |= ERR_BENDING;

    // The option is tested first, so a check that is switched off is not called and cannot set its
    // bit. The same pattern holds for the checks below.
    if (joint->partial_forces && Check_Partial_Forces(joint, side, result, list, c.detail))
        errors |= ERR_PARTIAL;
    // Each side's own connection decides on its welds (flange cleats have none to check here).
    const int welded_end = r->welds[0].a >= 0.1 || r->welds[1].a >= 0.1 || r->welds[2].a >= 0.1;
    // One weld of at least 0.1 mm among the three is enough; with none the chapter heading is left
    // out along with the check.
    if (joint->weld_check && c.connection != CONNECTION_FLANGE_CLEATS && welded_end) {
        if (list) {
            Close_Oli_Paragraph(list);
            Write_Chapter_Heading(list, Chapter_Level, "Nachweis der Schweißnähte am %sprofil",
                                  c.label);
            if (c.detail >= 1)
                Add_Oli_Vertical_Space(0.3);
        }
        if (Check_Beam_End_Welds(joint, side, result, label, list, c.detail, sketch))
            errors |= ERR_WELDS;
    }
    // Tied to side 0 so that it runs once per load case and not once per side. The level is raised
    // to at least 1 for this call alone.
    if (side == 0 && c.bs->thermal_layer && !Basic_Components_Printed(joint) &&
        Calc_Basic_Components(15, joint, 0, result, list, std::max(c.detail, 1), sketch))
        errors |= ERR_LAYER;
    // Also tied to side 0, because the plate belongs to the joint and not to one side. A frame
    // corner of variant 3 is included when the caller has it checked as a beam splice.
    if (side == 0 && joint_kind == JOINT_KIND_BEAM_SPLICE &&
        (c.g->kind == JOINT_KIND_BEAM_SPLICE ||
         (c.g->kind == JOINT_KIND_FRAME_CORNER && c.g->corner_variant == 3)) &&
        c.g->side[0].connection_type == CONNECTION_WELDED && c.g->intermediate_plate.t > 0.1 &&
        Check_Local_Loads(joint, result, result, list, c.detail))
        errors |= ERR_INTERMEDIATE;
    if (joint->stiffener_check &&
        Check_Web_Stiffeners(joint, side, result, joint_kind == JOINT_KIND_FRAME_CORNER, list,
                             c.detail))
        errors |= ERR_STIFFENERS;
    if (joint->shear_field_check && Check_Elastic_Shear_Panel(joint, side, result, list, c.detail))
        errors |= ERR_SHEAR_PANEL;
    if (joint->buckling_check && Check_Web_Buckling_Stiffeners(joint, side, result, list, c.detail))
        errors |= ERR_BUCKLING;
    // Reduces the bits to 0 or 1. A bending or shear utilisation above 1 sets no bit: it is a
    // failed check, not a failed calculation, and is seen in U.
    const int status = errors ? 1 : 0;
    if (!list)
        return status;

    // The further checks must be done by now, since the block shows the side's largest
    // utilisation.
    Write_Result_Block(&c, errors);
    Chapter_Level--;
    Close_Oli_Paragraph(list);
    OLI_setBookmark(list, 17, 0);
    return status;
}
