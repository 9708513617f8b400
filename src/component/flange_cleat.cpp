// Flange cleat in bending (Gk 6).
#include "component/flange_cleat.h"

#include <cstring>

#include "component/component_frame.h"
#include "component/component_internal.h"
#include "component/tstub.h"
#include "component/web_rules.h"
#include "fastener/fastener_prepare.h"
#include "material/material_print.h"
#include "material/partial_factors.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "profile/profile_print.h"
#include "profile/profile_text.h"

// Computes the bending resistance of an angle cleat's bolted leg by treating it as a T-stub
// flange, and keeps the input record that this needs. The record is initialised or given defaults,
// or read from a file, then checked, which also refreshes the dimensions derived from a profile,
// and then calculated. The calculation fills a T-stub from the record, takes over its resistance
// and effective length, and can lower the resistance by a bending check of the leg. Functions
// returning int give 0 for success; lengths are in mm and forces in N, scaled to kN for printing.
Flange_Cleat_Bending_Record *Reset_Flange_Cleat_Bending_Result(Flange_Cleat_Bending_Record *r) {
    if (r)
        r->F_a_Rd = r->l_eff = 0.0;
    return r;
}

void Init_Flange_Cleat_Bending(Flange_Cleat_Bending_Record *r) {
    if (!r)
        return;
    // Clearing has to come first, because it would wipe out whatever the nested Init calls below
    // set up. It also leaves the results, dimensions and switches such as from_profile and
    // leg_check at zero.
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Steel_Material(&r->material);
    Init_Fastener(&r->fastener);
    Init_Profile_Record(&r->cleat);
    r->cleat.kind = 1;
    r->alternative_method = 1;
}

// Overwrites the three gamma values from the steel table when standard_factors is set. With the
// flag at zero the user's own values stay untouched.
void Apply_Flange_Cleat_Bending_Factors(Flange_Cleat_Bending_Record *r) {
    if (!r || !r->standard_factors)
        return;
    double f[9] = {0};
    Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
    // The table index equals the number in the factor's name, so gamma_M7 comes from f[7].
    r->gamma_M0 = f[0];
    r->gamma_M2 = f[2];
    r->gamma_M7 = f[7];
}

namespace {

// Derives leg sizes, root radius and steel from the cleat profile, overwriting whatever the record
// held. The profile is prepared first because its dimensions are read straight afterwards. Leg 1
// takes the flange values t_fo and b_fo, leg 2 the web thickness.
void Take_From_Profile(Flange_Cleat_Bending_Record *r) {
    Prepare_Profile(&r->cleat, nullptr, 0, nullptr);
    r->t_1a = r->cleat.t_fo;
    r->l_1a = r->cleat.b_fo;
    r->t_2a = r->cleat.t_w;
    r->r_a = r->cleat.r;
    Copy_Steel_Material(&r->cleat.material, &r->material);
}

// Distance from the bolt axis to the start of the root radius, where the leg is checked for
// bending. With l_1a = 150, t_2a = 10, e_1 = 40 and r_a = 12 it is 88 mm. The result can be zero
// or negative for a short leg, so callers test it before dividing.
double Leg_Lever(const Flange_Cleat_Bending_Record *r) {
    return r->l_1a - r->t_2a - r->e_1 - r->r_a;
}

} // namespace

void Set_Flange_Cleat_Bending_Defaults(Flange_Cleat_Bending_Record *r) {
    if (!r)
        return;
    Init_Flange_Cleat_Bending(r);
    Reset_Steel_Material(&r->material);
    r->from_profile = 1;
    Init_Profile_L150X100X10(&r->cleat);
    // Fills t_1a and t_2a, which the two material preparations below need as thicknesses.
    Take_From_Profile(r);
    Prepare_Steel_Material(&r->material, r->t_1a, nullptr, 0, "Winkelschenkel 1: ");
    Prepare_Steel_Material(&r->material, r->t_2a, nullptr, 0, "Winkelschenkel 2: ");
    r->b_a = 260;
    r->g_a = 12;
    r->e_1 = 40;
    Set_Default_Fastener(&r->fastener);
    Prepare_Fastener(&r->fastener, nullptr, 0);
    // Takes effect because Init has switched standard_factors on.
    Apply_Flange_Cleat_Bending_Factors(r);
}

// Returns 1 if any input is unusable, otherwise 0. It also modifies the record, so it belongs
// before the calculation whenever the profile may have changed.
int Check_Flange_Cleat_Bending_Input(Flange_Cleat_Bending_Record *r, FILE *list, int option,
                                     int show_box) {
    (void)option;
    if (!r)
        return 0;
    // Must precede the range tests, so that they judge the profile's current dimensions and not
    // stale ones.
    if (r->from_profile)
        Take_From_Profile(r);
    int failed =
        r->t_1a < 0.01 || r->l_1a < 0.01 || r->t_2a < 0.01 || r->b_a < 0.01 || r->e_1 < 0.01;
    // The leg check divides by its lever.
    if (r->leg_check && Leg_Lever(r) <= 0.001)
        failed = 1;
    // One material record serves both legs, so it is prepared for each thickness. The calls do not
    // stop at the first failure; later parts are still prepared and can report to the list.
    if (Prepare_Steel_Material(&r->material, r->t_1a, list, show_box, "Winkelschenkel 1: "))
        failed = 1;
    if (Prepare_Steel_Material(&r->material, r->t_2a, list, show_box, "Winkelschenkel 2: "))
        failed = 1;
    if (Prepare_Fastener(&r->fastener, list, show_box))
        failed = 1;
    return failed;
}

// A null source leaves the destination freshly initialised. Results are not carried over, so the
// copy has to be calculated before its resistance is used.
void Copy_Flange_Cleat_Bending(const Flange_Cleat_Bending_Record *src,
                               Flange_Cleat_Bending_Record *dst) {
    if (!dst)
        return;
    Init_Flange_Cleat_Bending(dst);
    if (!src)
        return;
    *dst = *src;
    // The nested copy functions run after the plain assignment, so their treatment of these
    // members has the last word.
    Copy_Steel_Material(&src->material, &dst->material);
    Copy_Fastener(&src->fastener, &dst->fastener);
    Copy_Profile_Record(&src->cleat, &dst->cleat);
    Reset_Flange_Cleat_Bending_Result(dst);
}

// Writes the version number and then the fields in exactly the order the reader expects. The
// results and alternative_method are not stored. Values go out with six decimals, so 1/3 comes
// back as 0.333333.
int Write_Flange_Cleat_Bending(FILE *file, const Flange_Cleat_Bending_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", FLANGE_CLEAT_BENDING_VERSION) < 0)
        return 1;
    const double nine[9] = {r->r_a, r->b_a,      r->t_1a,     r->l_1a, r->t_2a,
                            r->g_a, r->gamma_M0, r->gamma_M2, r->e_1};
    for (double v : nine)
        if (fprintf(file, " %lf", v) < 0)
            return 1;
    if (fprintf(file, "\n") < 0 || Write_Fastener(file, &r->fastener) ||
        Write_Steel_Material(file, &r->material) || fprintf(file, " %d", r->standard_factors) < 0 ||
        fprintf(file, " %lf", r->t_2) < 0 || fprintf(file, " %d\n", r->from_profile) < 0 ||
        Write_Profile_Record(file, &r->cleat))
        return 1;
    // These two fields stand last because they joined the format in versions 5 and 6. A further
    // field would go after them, with a higher version and its own condition in the reader.
    return fprintf(file, " %lf %d\n", r->gamma_M7, r->leg_check) < 0 ? 1 : 0;
}

int Read_Flange_Cleat_Bending(FILE *file, Flange_Cleat_Bending_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0, result = 1;
    if (fscanf(file, "%d", &v) == 1 && Check_File_Version(v, FLANGE_CLEAT_BENDING_VERSION, 0)) {
        // A version of zero or below counts as success with no field read.
        if (v <= 0)
            result = 0;
        else if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->r_a, &r->b_a, &r->t_1a, &r->l_1a,
                        &r->t_2a, &r->g_a, &r->gamma_M0, &r->gamma_M2, &r->e_1) == 9 &&
                 !Read_Fastener(file, &r->fastener) && !Read_Steel_Material(file, &r->material) &&
                 (v < 2 || fscanf(file, "%d", &r->standard_factors) == 1) &&
                 (v < 3 || fscanf(file, "%lf", &r->t_2) == 1) &&
                 (v < 4 || (fscanf(file, "%d", &r->from_profile) == 1 &&
                            !Read_Profile_Record(file, &r->cleat))) &&
                 (v < 5 || fscanf(file, "%lf", &r->gamma_M7) == 1) &&
                 (v < 6 || fscanf(file, "%d", &r->leg_check) == 1))
            result = 0;
    }
    // Not part of the file, so it is set here, even when reading failed.
    r->alternative_method = 1;
    return result;
}

// Returns 1 on the early exits, with the results still at the zeros set by the reset; otherwise
// the status comes from the final resistance. Detail 1 prints a short listing and higher values
// add formulas; at 0 a given list still gets the closing result line.
int Calc_Flange_Cleat_Bending(Flange_Cleat_Bending_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    FILE *out = list && L > 0 ? list : nullptr;
    FILE *full = list && L > 1 ? list : nullptr;
    Reset_Flange_Cleat_Bending_Result(r);
    Partial_Factors factors;
    Init_Partial_Factors(&factors);
    factors.gamma_M0 = r->gamma_M0;
    factors.gamma_M2 = r->gamma_M2;
    factors.gamma_M7 = r->gamma_M7;
    static Tstub t;
    // The T-stub is static and keeps its contents between calls, so it is initialised anew each
    // time.
    Init_Tstub(&t);
    Copy_Steel_Material(&r->material, &t.flange_plate.material);
    t.flange_plate.t = r->t_1a;
    t.flange_plate.l = r->b_a;
    Copy_Fastener(&r->fastener, &t.fastener);
    t.t_c = r->t_2;
    t.kind = TSTUB_EXTENSION;
    t.alternative_method = r->alternative_method;
    // Points to a local variable, so the T-stub's factors are valid only until this function
    // returns.
    t.partial_factors = &factors;
    t.welds_ignored = 1;
    Reset_Tstub(&t);
    t.n_rows = 1;
    t.single_row = 1;
    t.inner_row = 0;
    t.next_to_stiffener = 1;
    t.e1 = r->e_1;
    t.b_p = r->b_a;
    // The gap decides where the leg is taken as clamped. With t_1a = 10 the limit is 4 mm. For
    // l_1a = 150, t_2a = 10, e_1 = 40 and r_a = 12, a gap of 12 gives m = 150 - 10 + 5 - 40 = 105
    // mm, while a gap of 3 gives 150 - 10 - 9.6 - 40 = 90.4 mm.
    bool wide_gap = r->g_a > 0.4 * r->t_1a;
    double m = wide_gap ? r->l_1a - r->t_2a + 0.5 * r->t_1a - r->e_1
                        : r->l_1a - r->t_2a - 0.8 * r->r_a - r->e_1;
    t.m = t.m_x = m; // of the extension kind the row's m is m_x
    // Half the cleat width serves as effective length for modes 1 and 2 alike; a width of 260
    // gives 130 mm.
    double l = 0.5 * r->b_a;
    t.l_eff_1 = t.l_eff_2 = l;
    if (out) {
        Write_Oli_Text(out, "%s", "");
        if (L == 1)
            Write_Oli_Text(out, "wirksame Länge des T-Stummelflanschs (Winkel):");
        else
            Write_Oli_Text(out, "╬HWirksame Länge des T-Stummelflanschs (Winkel)");
        Write_Oli_Text(out, "\n");
        _Indent_Up(out);
        Write_Oli_Text(out, "%sfür Modus 1+2:  ▓l╬\\eff╬r = 0.5%sb╬\\a╬r = %.1lf mm\n", "", D, l);
        _Indent_Down(out);
    }
    if (l < 0.001) {
        Report_Tstub_Length_Failure(list);
        return 1;
    }
    t.e_min = r->e_1;
    t.m_resistance = m;
    if (full) {
        if (wide_gap)
            Write_Oli_Text(full,
                           "%sAbstand der Schraubenachse vom 2. Schenkel m = "
                           "l╬\\1a╬r-t╬\\2a╬r+t╬\\1a╬r/2-e╬\\1╬r = "
                           "%.1lf mm  für  g╬\\a╬r > 0.4%st╬\\1a╬r = %.1lf mm\n",
                           "", m, D, 0.4 * r->t_1a);
        else
            Write_Oli_Text(full,
                           "%sAbstand der Schraubenachse vom 2. Schenkel m = "
                           "l╬\\1a╬r-t╬\\2a╬r-0.8%sr╬\\a╬r-e╬\\1╬r = "
                           "%.1lf mm  für  g╬\\a╬r ¾ 0.4%st╬\\1a╬r = %.1lf mm\n",
                           "", D, m, D, 0.4 * r->t_1a);
    }
    // Tested after printing, so a detailed listing still shows the m that caused the failure.
    if (m < 0.001 || r->e_1 < 0.001) {
        Report_Tstub_Length_Failure(list);
        return 1;
    }
    if (Calc_Tstub_Resistance(&t, list, L, 1)) {
        Report_Tstub_Resistance_Failure(list);
        return 1;
    }
    r->F_a_Rd = t.F_T_Rd;
    r->l_eff = t.l_eff;
    if (r->leg_check) {
        double a = Leg_Lever(r);
        double W = Calc_Rect_Plastic_Modulus(r->l_eff, r->t_1a);
        // With W = 3250 mm³, fy = 235, a = 88 and gamma_M0 = 1 this gives about 17358 N, printed
        // as 17.36 kN. A lever too small to divide by yields zero resistance.
        double F = a > 0.001 ? 2.0 * W * r->material.fy / (a * r->gamma_M0) : 0.0;
        if (out) {
            Write_Oli_Text(out, "%s", "");
            if (L == 1) {
                Write_Oli_Text(out, "Biegung des Winkelschenkels:\n");
                _Indent_Up(out);
                Write_Oli_Text(out, "%sZugtragfähigkeit F╬\\T,f,Rd╬r ", "");
                Write_Oli_Text(out, "= %.2lf kN", F * 0.001);
            } else {
                Write_Oli_Text(out, "╬HBiegung des Winkelschenkels\n");
                _Indent_Up(out);
                Write_Oli_Text(out, "%sNachweis am Anschnitt (Hebelarm a = %.1lf mm)\n", "", a);
                Write_Oli_Text(out, "%sZugtragfähigkeit F╬\\T,f,Rd╬r ", "");
                Write_Oli_Text(out, "= 2%sW╬\\pl╬r/a %s f╬\\y╬r/└╬\\M0╬r", D, D);
                Write_Oli_Text(out, "= %.2lf kN", F * 0.001);
                Write_Oli_Text(out, ",  W╬\\pl╬r = %.2lf cm\xFA", W * 0.001);
            }
            // The 0.001 N margin keeps practically equal values from being marked as governing.
            if (r->F_a_Rd - 0.001 > F)
                Write_Oli_Text(out, "  (maßgebend)");
            Write_Oli_Text(out, "\n");
            _Indent_Down(out);
        }
        // Lowers the resistance only; l_eff remains the T-stub's value.
        if (F < r->F_a_Rd)
            r->F_a_Rd = F;
    }
    if (list) {
        Write_Oli_Text(list, "%s%sTragfähigkeit eines Winkels mit Biegung╬r  ", "",
                       full ? "╬H" : "");
        if (out) {
            Write_Oli_Text(out, "\n");
            _Indent_Up(out);
            Write_Oli_Text(out, "%sF╬\\a,Rd╬r = %.2lf kN", "", r->F_a_Rd * 0.001);
            if (r->l_eff > 0.001)
                Write_Oli_Text(out, ",  zugeh. l╬\\eff╬r = %.1lf mm\n", r->l_eff);
            else
                Write_Oli_Text(out, "\n");
            _Indent_Down(out);
        } else {
            Write_Oli_Text(list, "F╬\\a,Rd╬r = %.2lf kN", r->F_a_Rd * 0.001);
            Write_Oli_Text(list, "\n");
        }
    }
    return _Resistance_Status(list, r->F_a_Rd);
}

void Print_Flange_Cleat_Bending_Input(Flange_Cleat_Bending_Record *r, FILE *list, unsigned flags) {
    if (!r || !list)
        return;
    Write_Oli_Text(list, "%sFlanschwinkel:\n", "");
    _Indent_Up(list);
    if (r->from_profile) {
        Print_Profile_Parameters(&r->cleat, list, 1, 0, 1);
    } else {
        Write_Oli_Text(list, "%sSchenkel 1 an der Stütze:  ", "");
        Write_Oli_Text(list,
                       "Schenkeldicke t╬\\1a╬r = %.1lf mm,  Schenkellänge l╬\\1a╬r = %.1lf mm\n",
                       r->t_1a, r->l_1a);
        Write_Oli_Text(list, "%sSchenkel 2 am Träger:  ", "");
        Write_Oli_Text(list, "Schenkeldicke t╬\\2a╬r = %.1lf mm\n", r->t_2a);
        Write_Oli_Text(list, "%sAusrundungsradius r╬\\a╬r = %.1lf mm\n", "", r->r_a);
    }
    Write_Oli_Text(list, "%sBreite des Flanschwinkels b╬\\a╬r = %.1lf mm\n", "", r->b_a);
    // In profile mode the material was taken from the cleat, so it is printed separately only for
    // dimensions entered by hand.
    if (!r->from_profile)
        Print_Material_Parameters(&r->material, list, flags, 0, "");
    _Indent_Down(list);
    Write_Oli_Text(list, "%sAbstand des Trägerkopfes vom Stützenflansch g╬\\a╬r = %.1lf mm\n", "",
                   r->g_a);
    Write_Oli_Text(list, "%sVerbindungsmittel:\n", "");
    _Indent_Up(list);
    Print_Fastener(&r->fastener, -1, 0, list, 1);
    if (r->t_2 > 0.1)
        Write_Oli_Text(list, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n", "", r->t_2);
    _Indent_Down(list);
    Write_Oli_Text(list,
                   "%sAbstand der Schraubenreihe (im Schenkel 1) vom Rand e╬\\1╬r = %.1lf mm\n", "",
                   r->e_1);
    // Names and values are matched by position, so both arrays and the count passed below must
    // change together.
    const char *names[3] = {"M0", "M2", "M7"};
    double values[3] = {r->gamma_M0, r->gamma_M2, r->gamma_M7};
    Print_Component_Factors(list, 3, names, values, r->standard_factors);
}
