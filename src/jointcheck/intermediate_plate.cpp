// Intermediate plate between two welded members: the vertical shares of the flange forces
// press on (or pull at) the plate over its height between the overhangs, the web shares shear
// it and the web welds on both sides. A (the beam) and B (the column or second member) are the
// right-side blocks of their load cases; the side checks of a splice give the same block twice.
#include "jointcheck/intermediate_plate.h"

#include <algorithm>
#include <cmath>

#include "component/plate_bolt_components.h"
#include "fastener/weld.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

namespace {

double Round_Utilisation(double u) { return u > 1.0 && u < 1.001 ? 1.0 : u; }

// A component-9 record of the plate over its free height.
void Fill_Plate(const Joint_Record *joint, Plate_Tension_Compression_Record *p) {
    // The caller sets the load flags (compression, tension or shear) after this; only geometry,
    // material and partial factors are filled here.
    const Joint_Geometry *g = &joint->geometry;
    const Steel_Plate *plate = &g->intermediate_plate;
    Init_Plate_Tension_Compression(p);
    p->standard_factors = 0;
    p->gamma_M0 = joint->factors.gamma_M0;
    p->gamma_M2 = joint->factors.gamma_M2;
    Copy_Steel_Material(&plate->material, &p->material);
    p->t = plate->t;
    p->b = plate->b;
    // The overhangs above and below carry nothing: a plate 300 mm high with 20 mm of overhang at
    // each end is computed with l = 260 mm.
    p->l = plate->l - g->h_zw_o - g->h_zw_u;
}

// Stores U_zp into both blocks and folds it, block A first. 1 when it is not computable.
int Govern(Load_Case_Result *a, Load_Case_Result *b, double U) {
    // U_local holds the value of the latest call, so when shear follows a normal force the earlier
    // utilisation is carried on only by the folds below.
    a->side[0].U_local = U;
    b->side[0].U_local = U;
    // The side value is folded before U_max, because U_max takes the side's result and not U
    // itself. With the same record passed as a and b, the same value is simply folded twice.
    for (Load_Case_Result *lc : {a, b}) {
        Fold_Governing_Value(&lc->side[0].U, U);
        Fold_Governing_Value(&lc->U_max, lc->side[0].U);
    }
    // Callers mark a utilisation without usable resistance with -1; the small margin keeps a plain
    // zero from being taken for it.
    return U < -0.001 ? 1 : 0;
}

// Web welds on one member's side of the plate: both faces over the plate's free height less the
// member's flanges. Returns F_w,Rd in N, or -1 when the member has no web weld.
double Web_Weld_Resistance(const Joint_Record *joint, const Side_Result *m, FILE *list,
                           int detail, const char *name) {
    const double a = m->welds[1].a;
    // The negated comparison also turns away a NaN thickness. The -1 must stay distinct from 0:
    // the caller skips a missing weld, but lets a weld of zero strength reduce the resistance to
    // nothing.
    if (!(a > 0.1))
        return -1.0;
    const Joint_Geometry *g = &joint->geometry;
    const Profile_Record *section = &m->member.joint_profile;
    const double l_eff = g->intermediate_plate.l - g->h_zw_o - g->h_zw_u - section->t_fo -
                         section->t_fu;
    // The strength functions compare two plates, so the member's web is passed as a plate of its
    // own material and thickness.
    Steel_Plate web;
    Init_Steel_Plate(&web);
    Copy_Steel_Material(&section->material, &web.material);
    web.t = section->t_w;
    FILE *strength_list = detail >= 2 ? list : nullptr;
    // Both ways count two welds. The simplified one takes 2·a·l_eff with the shear strength: a = 5
    // mm and l_eff = 260 mm give 2600 mm², at 200 N/mm² 520 kN. The other uses 2/√3 = 1.1547, the
    // two welds times the 1/√3 that turns f_1w,d into a stress along the weld.
    const int simplified = joint->weld_component == 1;
    double F_w;
    if (simplified)
        F_w = 2.0 * a * l_eff *
              Calc_Weld_Shear_Strength_fvwd(&g->intermediate_plate, &web, joint->factors.gamma_M2,
                                            strength_list, detail);
    else
        F_w = 1.1547005383792517 * a * l_eff *
              Calc_Weld_Strength_f1wd(&g->intermediate_plate, &web, joint->factors.gamma_M2,
                                      strength_list, detail);
    // Overhangs and flanges that use up the plate's height make l_eff negative. The result becomes
    // 0 and not a negative number, which the caller would read as "no weld".
    if (!std::isfinite(F_w) || F_w < 0.0)
        F_w = 0.0;
    if (list && detail >= 1) {
        const char *dot = Oli_Multiplication_Dot;
        Write_Oli_Text(list, "%s%s:  F╬\\w,Rd╬r", Oli_Line_Prefix, name);
        if (detail >= 2) {
            if (simplified)
                Write_Oli_Text(list, " = 2%sa%sl╬\\eff╬r%sf╬\\vw,d╬r", dot, dot, dot);
            else
                Write_Oli_Text(list, " = 2%sa%sl╬\\eff╬r%sf╬\\1w,d╬r/3╬/1/2╬r", dot, dot, dot);
        }
        Write_Oli_Text(list, " = %.2lf kN\n", F_w * 0.001);
    }
    return F_w;
}

void Write_Not_Needed(FILE *list) {
    Write_Oli_Text(list, "  ê  ");
    Write_Oli_Text(list, "Nachweis nicht erforderlich %s\n", Get_Blue_Exclamation_Mark());
}

} // namespace

// Normal force and shear are checked one after the other, each skipped when its force is at most
// 0.001 N. Each part folds its own utilisation through Govern; no combined value of the two is
// formed here.
int Check_Local_Loads(const Joint_Record *joint, Load_Case_Result *a, Load_Case_Result *b,
                      FILE *list, int detail) {
    if (!joint || !a || !b)
        return 1;
    // The driver hands over levels 3 to 5 together with a null list for its silent runs; the code
    // below knows only 0 to 2.
    detail = std::clamp(detail, 0, 2);
    const Side_Result *A = &a->side[0], *B = &b->side[0];
    if (list) {
        Close_Oli_Paragraph(list);
        Write_Chapter_Heading(list, Chapter_Level, "Nachweis des Zwischenblechs");
        Add_Oli_Vertical_Space(0.3);
    }

    // Normal force: of the two sums the one of larger magnitude governs, with its sign
    // (compression positive); a tie takes the compression flanges' sum.
    const double S_t = A->V_bt + B->V_bt, S_c = A->V_bc + B->V_bc;
    // For example, S_t = -150 kN and S_c = 130 kN give S = -150 kN: tension governs with F_Ed =
    // 150 kN.
    const double S = std::fabs(S_t) > std::fabs(S_c) ? S_t : S_c;
    const double F_Ed = std::fabs(S);
    int result = 0, normal_fault = 0;
    if (list) {
        // At detail 0 the force itself is not printed; the list gets either the verdict line
        // further down or the note that no check is needed.
        if (detail >= 1) {
            Write_Oli_Text(list, "%s╬HNormalkraft:╬r lokale Beanspruchung F╬\\zp,Ed╬r",
                           Oli_Line_Prefix);
            if (detail >= 2)
                Write_Oli_Text(list, " = max(▓V╬\\b,t╬r,▓V╬\\b,c╬r)");
            Write_Oli_Text(list, " = %.2lf kN", F_Ed * 0.001);
            if (F_Ed > 0.001)
                Write_Oli_Text(list, "\n");
            else
                Write_Not_Needed(list);
        } else if (!(F_Ed > 0.001)) {
            Write_Oli_Text(list, "%s", Oli_Line_Prefix);
            Write_Not_Needed(list);
        }
    }
    if (F_Ed > 0.001) {
        Plate_Tension_Compression_Record plate;
        Fill_Plate(joint, &plate);
        // S cannot be zero here, so exactly one of the two flags is set; the flag also decides
        // which resistance is read after the calculation.
        plate.compression = S > 0.0;
        plate.tension = S < 0.0;
        plate.section_class = 3;
        // No bolt holes are deducted: the net width equals the full width.
        plate.b_net = plate.b;
        const int input = Check_Plate_Tension_Compression_Input(&plate, list, 0, 0);
        if (input) {
            Write_Data_Check_Error_Line(list, "");
            result = input;
        } else {
            normal_fault = Calc_Plate_Tension_Compression(&plate, detail >= 2 ? list : nullptr,
                                                          detail);
            const double F_Rd = plate.compression ? plate.N_c_Rd : plate.N_t_Rd;
            if (list && detail >= 1)
                Write_Oli_Text(list, "%sTragfähigkeit des Zwischenblechs:  F╬\\zp,Rd╬r = %.2lf kN\n",
                               Oli_Line_Prefix, F_Rd * 0.001);
            // A loaded plate without resistance cannot pass.
            double U = -1.0;
            // An infinite resistance would give U = 0 and pass, so it is excluded along with zero
            // and NaN; U then keeps its -1.
            if (F_Rd > 0.001 && std::isfinite(F_Rd)) {
                U = Round_Utilisation(F_Ed / F_Rd);
                if (list) {
                    if (detail >= 1)
                        Write_Oli_Text(list, "%sNachweis:  ", Oli_Line_Prefix);
                    else
                        Write_Oli_Text(list, "%s", Oli_Line_Prefix);
                    Write_Oli_Text(list,
                                   "F╬\\zp,Ed╬r = %.1lf kN  %s  F╬\\zp,Rd╬r = %.1lf kN  ê  "
                                   "U╬\\zp╬r = %.3lf  %s  1  %s\n",
                                   F_Ed * 0.001, Get_Comparison_Sign(F_Ed, F_Rd), F_Rd * 0.001, U,
                                   Get_Comparison_Sign(U, 1.0),
                                   U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
                }
            } else if (list) {
                Write_Red_Warning_Line(list, "Tragfähigkeit nicht vorhanden");
            }
            if (Govern(a, b, U))
                result = 1;
        }
    }

    // Shear force.
    const double V_Ed = std::max(std::fabs(A->V_bw), std::fabs(B->V_bw));
    if (list) {
        if (detail == 1) {
            Write_Oli_Text(list, "%s╬HQuerkraft:╬r lokale Beanspruchung V╬\\zp,Ed╬r",
                           Oli_Line_Prefix);
        } else if (detail >= 2) {
            Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(list, "%s╬HQuerkraft:╬r lokale Beanspruchung V╬\\zp,Ed╬r",
                           Oli_Line_Prefix);
            Write_Oli_Text(list, " = |V╬\\b,w╬r|");
        }
        if (detail >= 1) {
            Write_Oli_Text(list, " = %.2lf kN", V_Ed * 0.001);
            if (V_Ed > 0.001)
                Write_Oli_Text(list, "\n");
            else
                Write_Not_Needed(list);
        } else if (!(V_Ed > 0.001)) {
            Write_Oli_Text(list, "%s", Oli_Line_Prefix);
            Write_Not_Needed(list);
        }
    }
    if (!(V_Ed > 0.001))
        return result ? result : normal_fault;

    // A fresh record keeps the normal-force flags and results out of the shear calculation.
    Plate_Tension_Compression_Record plate;
    Fill_Plate(joint, &plate);
    plate.shear = 1;
    const int input = Check_Plate_Tension_Compression_Input(&plate, list, 0, 0);
    if (input) {
        Write_Data_Check_Error_Line(list, "");
        return input;
    }
    const int shear_fault =
        Calc_Plate_Tension_Compression(&plate, detail >= 2 ? list : nullptr, detail);
    // The weakest link governs: plate 600 kN, beam welds 520 kN and no web weld on the other
    // member (-1) give 520 kN.
    double V_Rd = plate.V_Rd;
    if (list && detail >= 1)
        Write_Oli_Text(list, "%sBlech:  V╬\\zp,Rd╬r = %.2lf kN\n", Oli_Line_Prefix, V_Rd * 0.001);
    const double F_w_A = Web_Weld_Resistance(joint, A, list, detail, "Schweißnähte am Träger");
    if (F_w_A >= 0.0)
        V_Rd = std::min(V_Rd, F_w_A);
    const double F_w_B = Web_Weld_Resistance(joint, B, list, detail, "Schweißnähte an der Stütze");
    if (F_w_B >= 0.0)
        V_Rd = std::min(V_Rd, F_w_B);
    if (list && detail >= 1)
        Write_Oli_Text(list, "%sTragfähigkeit des Zwischenblechs:  V╬\\zp,Rd╬r = %.2lf kN\n",
                       Oli_Line_Prefix, V_Rd * 0.001);
    double U = -1.0;
    // Web welds clamped to 0 end up here as well: the resistance is then 0, U stays -1 and the
    // shear check counts as not computable.
    if (V_Rd > 0.001 && std::isfinite(V_Rd)) {
        U = Round_Utilisation(V_Ed / V_Rd);
        if (list) {
            Write_Oli_Text(list, "%s", Oli_Line_Prefix);
            if (detail >= 1)
                Write_Oli_Text(list, "Nachweis:  ");
            Write_Oli_Text(list,
                           "V╬\\zp,Ed╬r = %.1lf kN  %s  V╬\\zp,Rd╬r = %.1lf kN  ê  U╬\\zp╬r = "
                           "%.3lf  %s  1  %s\n",
                           V_Ed * 0.001, Get_Comparison_Sign(V_Ed, V_Rd), V_Rd * 0.001, U,
                           Get_Comparison_Sign(U, 1.0),
                           U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
        }
    } else if (list) {
        Write_Red_Warning_Line(list, "Tragfähigkeit nicht vorhanden");
    }
    // Govern stands first on purpose: after a true shear_fault the || would skip it, and the
    // utilisation would never reach the two blocks.
    const int shear_result = Govern(a, b, U) || shear_fault ? 1 : 0;
    if (result && result != 1)
        return result; // the plate's input code of the normal-force part
    return shear_result || result ? 1 : 0;
}
