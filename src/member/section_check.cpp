// Section check at a joint cut and its report. Utilisations between 1 and 1.001 count as
// exactly 1 (rounding of the inputs must not turn a passed check into a failed one).
#include "member/section_check.h"

#include <cmath>
#include <cstring>

#include "material/material_print.h"
#include "material/steel_grades.h"
#include "member/check_section_build.h"
#include "member/check_selection.h"
#include "member/check_settings.h"
#include "member/classification.h"
#include "member/member_check.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "member/profile_handover.h"
#include "profile/profile_record.h"
#include "profile/profile_values.h"
#include "profile/section_shape.h"
#include "member/tsv_profile.h"
#include "section/section_cache.h"

namespace {

// Index behind Get_Index_Suffix, shared by the whole process: it stays at the value last given to
// Set_Index_Suffix until the next call or Reset_Section_Check.
int _suffix = 0;
char _suffix_text[16];

// Both ends are strict: 1.0005 becomes 1, while 1.001 stays as it is and counts as exceeded.
// Values up to 1 pass through unchanged.
double _Tol(double U) {
    return U > 1 && U < 1.001 ? 1.0 : U;
}

// A utilisation of exactly 1 gets the ok mark. Round with _Tol first, otherwise 1.0005 is printed
// as not ok.
const char *_Mark(double U) {
    return U > 1 ? Get_Not_Ok_Mark() : Get_Ok_Mark();
}

// Narrowing to float lets two doubles that differ only beyond about seven digits reach the
// comparison as equal numbers, so the sign agrees better with the few decimals printed beside it.
const char *_Sign(double a, double b) {
    return Get_Comparison_Sign((float)a, (float)b);
}

void _Tab(double cm) {
    Set_Oli_Tab_Stops(2, nullptr, &cm, 1);
}

void _Tabs(double a, double b) {
    const double p[2] = {a, b};
    Set_Oli_Tab_Stops(2, nullptr, p, 2);
}

// Closed form of flat and round bars.
int _Closed_Form(const Profile_Record *p, double gamma_M0, int no_raise, int own_E, int proof, double N,
                 double M_y, double M_z, double V_y, double V_z, double T_t, double *out[8],
                 FILE *list, int level) {
    // For a round bar h is the diameter and t_w is not read. For a flat bar h and t_w are the two
    // sides of the rectangle.
    const int round = p->type == 2;
    const double f_y = p->material.fy;
    const double s_Rd = Divide_By_Factor(f_y, gamma_M0);
    const double d1 = p->h, d2 = p->t_w;
    // Forces come in kN and kNm, profile values in mm, so the factors 1000 and 1e6 give N/mm². For
    // N = 100 kN and A = 2000 mm² the stress is 50 N/mm².
    const double s_N = p->A != 0 ? 1000 * N / p->A : 0;
    double W_t = 0, tau_V;
    if (round) {
        // A circle bends alike about every axis, so the two moments and the two shear forces are
        // replaced by their resultants: M_y = 3 and M_z = 4 become M_y = 5 and M_z = 0. The zeroed
        // components also drop out of the classification and of the printed force list below.
        M_y = sqrt(M_y * M_y + M_z * M_z);
        M_z = 0;
        V_z = sqrt(V_y * V_y + V_z * V_z);
        V_y = 0;
    }
    // Stress at the outermost fibre, M·d / (2·I). In a flat bar the parts from both axes add up in
    // one corner, hence the absolute values. A 10 x 100 mm bar with I_y = 833333 mm⁴ under M_y = 2
    // kNm gets 2e6 · 100 / 1666667 = 120 N/mm².
    double s_M;
    if (round)
        s_M = p->I_y != 0 ? 1e6 * M_y * d1 / (2 * p->I_y) : 0;
    else
        s_M = 1e6 * ((p->I_y != 0 ? fabs(M_y) * d1 / (2 * p->I_y) : 0) +
                     (p->I_z != 0 ? fabs(M_z) * d2 / (2 * p->I_z) : 0));
    // s_M is not negative for positive dimensions, so s_max is the upper value. The governing
    // stress may still be the lower one: s_N = -50 and s_M = 120 give 70 and -170, and s_x becomes
    // 170.
    const double s_max = s_N + s_M, s_min = s_N - s_M;
    const double s_x = fmax(fabs(s_max), fabs(s_min));
    if (round) {
        // Solid circle: the torsion modulus is π/2·r³, about 1571 mm³ for a diameter of 20 mm, and
        // the peak shear stress from a shear force is 4/3 of the mean, which with kN to N makes
        // 1333.33.
        W_t = M_PI / 2 * pow(d1 / 2, 3);
        tau_V = p->A != 0 ? 1333.3333333333333 * V_z / p->A : 0;
    } else {
        // Rectangle: the peak shear stress is 1.5 times the mean, taken from the resultant of both
        // shear forces. The torsion modulus comes back through W_t, so it must be filled before
        // tau_T is formed.
        tau_V = p->A != 0 ? 1500 * sqrt(V_y * V_y + V_z * V_z) / p->A : 0;
        Calc_Rect_Torsion_Constant(d2, d1, &W_t);
    }
    const double tau_T = W_t > 0.001 ? fabs(T_t * 1e6) / W_t : 0;
    const double tau = tau_V + tau_T;
    // The larger of the normal stress and √3 times the shear stress is taken; the two are not
    // superposed. With s_x = 170 and tau = 60 this is max(170, 103.9) = 170 N/mm².
    const double s_v = fmax(s_x, 1.7320508075688772 * tau);
    // The c/t classification runs only when the caller gives a place for its result. Otherwise
    // U_ct stays 0 and the governing utilisation is that of the stresses alone.
    double U_ct = 0;
    if (out[2])
        Classify_Profile_Section(p, -1000 * N, -1e6 * M_y, -1e6 * M_z, gamma_M0, no_raise, own_E,
                                 nullptr, nullptr, nullptr, 3, &U_ct, list, level, "");
    // A zero resistance gives U = 0 instead of a division by zero. Rounding comes before the
    // maximum, so the governing value is rounded too.
    double U = _Tol(s_Rd != 0 ? s_v / s_Rd : 0);
    U_ct = _Tol(U_ct);
    // Same slot order as in _Check_Described, so callers can read out without knowing which path
    // ran: governing, stress and c/t utilisation, largest and smallest normal stress, shear
    // stress, equivalent stress, plastic limit moment. The last is 0 here because this path is
    // elastic.
    const double vals[8] = {fmax(U < 0 ? 0 : U, U_ct), U, U_ct, s_max, s_min, tau, s_v, 0};
    for (int k = 0; k < 8; k++)
        if (out[k])
            *out[k] = vals[k];
    // 0x100 is the bit that _Check_Described tests to see that a check was carried out. Both exits
    // of this function return it.
    if (!list)
        return 0x100;
    if (level > 0) {
        Write_Oli_Text(list, "%s", Oli_Line_Prefix);
        Write_Oli_Text(list, "elastischer Spannungsnachweis");
        Write_Oli_Text(list, " für  ");
        // The resultants of a round bar carry no axis index. The fixed indices for M_z and V_y
        // further down are reached by flat bars alone, since both values are 0 for a round one.
        const char *ax_y = round ? "" : "y", *ax_z = round ? "" : "z";
        const double f[6] = {N, M_y, V_z, M_z, V_y, T_t};
        int items = 0;
        for (int k = 0; k < 6; k++) {
            if (fabs(f[k]) <= 0.001)
                continue;
            const char *sep = items ? ", " : "";
            // A line takes four forces. The fifth opens a new line and therefore drops its comma.
            if (items == 4) {
                Write_Oli_Text(list, "\n%s  ", Oli_Line_Prefix);
                sep = "";
            }
            switch (k) {
            case 0:
                Write_Oli_Text(list, "%sN╬\\Ed╬r = %.2lf kN", sep, f[k]);
                break;
            case 1:
                Write_Oli_Text(list, "%sM╬\\%s,Ed╬r = %.2lf kNm", sep, ax_y, f[k]);
                break;
            case 2:
                Write_Oli_Text(list, "%sV╬\\%s,Ed╬r = %.2lf kN", sep, ax_z, f[k]);
                break;
            case 3:
                Write_Oli_Text(list, "%sM╬\\%s,Ed╬r = %.2lf kNm", sep, "z", f[k]);
                break;
            case 4:
                Write_Oli_Text(list, "%sV╬\\%s,Ed╬r = %.2lf kN", sep, "y", f[k]);
                break;
            default:
                Write_Oli_Text(list, "%sT╬\\t,Ed╬r = %.2lf kNm", sep, f[k]);
                break;
            }
            items++;
        }
        Write_Oli_Text(list, "\n");
        if (level != 1)
            Write_Oli_Text(list,
                           "%selastische Spannungen: min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max "
                           "Í = %.2lf N/mm²,  max ╠╬\\v╬r = %.2lf N/mm²\n",
                           Oli_Line_Prefix, s_min, s_max, tau, s_v);
    }
    _Tab(8.0);
    if (level > 1 && proof)
        Write_Oli_Text(list, "%szul. Vergleichsspannung: ╠╬\\v,Rd╬r = %.1lf N/mm²\n", Oli_Line_Prefix,
                       s_Rd);
    Write_Oli_Text(list, "%s", Oli_Line_Prefix);
    if (level > 0)
        Write_Oli_Text(list, "Nachweis: ╬t");
    Write_Oli_Text(list,
                   "╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  %s\n",
                   s_v, _Sign(s_v, s_Rd), s_Rd, level > 1 ? "╬\\╠v╬r" : "", U, _Sign(U, 1),
                   _Mark(U));
    // The summary line is worth printing only when both utilisations count; with one of them near
    // zero it would merely repeat the other.
    if (U > 0.001 && U_ct > 0.001) {
        Write_Oli_Text(list, "%s", Oli_Line_Prefix);
        if (level > 0)
            Write_Oli_Text(list, "Ausnutzungen: Tragfähigkeit ");
        Write_Oli_Text(list, "U╬\\╠╬r = %.3lf  %s  1  %s╬r,  ", U, _Sign(U, 1), _Mark(U));
        if (level > 0)
            Write_Oli_Text(list, "c/t-Verhältnis ");
        Write_Oli_Text(list, "U╬\\c/t╬r = %.3lf  %s  1  %s╬r\n", U_ct, _Sign(U_ct, 1), _Mark(U_ct));
    }
    Clear_Oli_Tab_Stops();
    return 0x100;
}

void _Heading(FILE *list, int method, int proof, const double *f) {
    _Tab(1.5);
    // The first letter completes the word: "e" or "p" before "lastische", then "r
    // Spannungsnachweis" or " Spannungen". Method 0 with proof gives "elastischer
    // Spannungsnachweis".
    Write_Oli_Text(list, "%s%slastische%s für  ", Oli_Line_Prefix, method < 1 ? "e" : "p",
                   proof ? "r Spannungsnachweis" : " Spannungen");
    static const char *const fmt[8] = {"%sN = %.2lf kN",       "%sM╬\\y╬r = %.2lf kNm",
                                       "%sV╬\\z╬r = %.2lf kN", "%sM╬\\z╬r = %.2lf kNm",
                                       "%sV╬\\y╬r = %.2lf kN", "%sT╬\\t╬r = %.2lf kNm",
                                       "%sT╬\\ð╬r = %.2lf kNm", "%sB = %.2lf kNm²"};
    const char *sep = "";
    // last_was_fourth prevents an empty line. With exactly four forces the break after the fourth
    // already ends the heading, and the final newline is skipped; a fifth force clears the flag
    // and needs that newline again.
    int items = 0, last_was_fourth = 0;
    for (int k = 0; k < 8; k++) {
        if (fabs(f[k]) <= 0.01)
            continue;
        Write_Oli_Text(list, fmt[k], sep, f[k]);
        items++;
        sep = ", ";
        last_was_fourth = 0;
        if (items == 4) {
            Write_Oli_Text(list, "\n");
            sep = "╬t";
            last_was_fourth = 1;
        }
    }
    if (!last_was_fourth)
        Write_Oli_Text(list, "\n");
}

// The elastic report of a built section.
void _Elastic_Report(FILE *list, int level, int type, const Section_Check_Result *r) {
    _Tabs(9.0, 35.0);
    // Both branches below take the 0.3 back, each at its own place. A new exit or branch has to do
    // so as well, or the indent grows with each report.
    Set_Oli_Left_Indent(Get_Oli_Left_Indent() + 0.3);
    const int s_present = r->U_sigma > 0.001, t_present = r->U_tau > 0.001;
    // Stresses of the result are in kN/cm² and coordinates in cm, so both are multiplied by 10 for
    // N/mm² and mm: 23.5 prints as 235 N/mm².
    const double fyd = r->f_yd * 10, tRd = r->tau_Rd * 10, svRd = r->sigma_v_Rd * 10;
    // As read below, points 0 and 1 hold the smallest and largest normal stress and 2 the one of
    // greatest magnitude; 3, 4 and 5 do the same for the shear stress, and 6 belongs to the
    // largest equivalent stress.
    const Check_Extreme_Point *pt = r->point;
    int step6 = 0;
    // Shape classes 1 and 10 get no table of extreme points. Level 1 also skips the allowable
    // stresses and the separate normal and shear checks, and goes straight to the equivalent
    // stress.
    if (type == 10 || type == 1 || level == 1) {
        Set_Oli_Left_Indent(Get_Oli_Left_Indent() - 0.3);
        if (level == 1) {
            _Tab(8.0);
            Write_Oli_Text(list, "%sNachweis: ", Oli_Line_Prefix);
            step6 = 1;
        }
    } else {
        const char *row = "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = "
                          "%.2lf N/mm², ╠╬\\v╬r = %.2lf N/mm²\n";
        auto line = [&](const char *what, const Check_Extreme_Point &p, double tau) {
            Write_Oli_Text(list, row, Oli_Line_Prefix, what, p.y * 10, p.z * 10, p.sigma * 10, tau * 10,
                           p.sigma_v * 10);
        };
        if (fabs(pt[1].sigma * 10) > 0.001)
            line("max ╠╬\\x╬r", pt[1], pt[1].tau);
        if (fabs(pt[0].sigma * 10) > 0.001)
            line("min ╠╬\\x╬r", pt[0], pt[0].tau);
        // The greatest shear stress may lie at the negative end. Point 3 is then printed with its
        // sign turned, so that the row shows a positive maximum for a negative minimum.
        const double t_max = fabs(pt[4].tau), t_min = fabs(pt[3].tau);
        if (t_max > t_min && t_max * 10 > 0.001)
            line("max Í", pt[4], pt[4].tau);
        else if (t_min > t_max && t_min * 10 > 0.001)
            line("max Í", pt[3], -pt[3].tau);
        line("max ╠╬\\v╬r", pt[6], pt[6].tau);
        Set_Oli_Left_Indent(Get_Oli_Left_Indent() - 0.3);
    }
    if (!step6) {
        Write_Oli_Text(list, "%szul. %s%sVergleichsspannung: ", Oli_Line_Prefix,
                       s_present ? "Normal-, " : "", t_present ? "Schub-, " : "");
        if (s_present)
            Write_Oli_Text(list, "╠╬\\x,Rd╬r = %.1lf N/mm²,  ", fyd);
        if (t_present)
            Write_Oli_Text(list, "Í╬\\Rd╬r = %.1lf N/mm²,  ", tRd);
        Write_Oli_Text(list, "╠╬\\v,Rd╬r = %.1lf N/mm²\n", svRd);
        _Tab(8.0);
        Write_Oli_Text(list, "%sNachweis: ", Oli_Line_Prefix);
        if (s_present) {
            const double s = fabs(pt[2].sigma * 10);
            Write_Oli_Text(list,
                           "╬tmax |╠╬\\x╬r| = %.2lf N/mm²  %s  ╠╬\\x,Rd╬r = %.2lf N/mm²  ê  "
                           "U╬\\╠x╬r = %.3lf  %s  1  %s\n",
                           s, _Sign(s, fyd), fyd, r->U_sigma, _Sign(r->U_sigma, 1), _Mark(r->U_sigma));
        }
        if (t_present) {
            const double t = fabs(pt[5].tau * 10);
            Write_Oli_Text(list,
                           "╬tmax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  "
                           "%s  1  %s\n",
                           t, _Sign(t, tRd), tRd, r->U_tau, _Sign(r->U_tau, 1), _Mark(r->U_tau));
        }
    }
    const double sv = pt[6].sigma_v * 10;
    Write_Oli_Text(list,
                   "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U╬\\╠%s╬r = %.3lf  %s  "
                   "1  %s\n",
                   sv, _Sign(sv, svRd), svRd, level != 1 && (s_present || t_present) ? "v" : "",
                   r->U_sigma_v, _Sign(r->U_sigma_v, 1), _Mark(r->U_sigma_v));
    // A total is given only when a normal or shear check was listed as well. Otherwise the
    // equivalent stress line above already carries the whole result, and its U has no index v for
    // the same reason.
    if (level != 1 && (s_present || t_present))
        Write_Oli_Text(list, "╬tGesamt: U╬\\╠╬r = %.3lf  %s  1  %s\n", r->U_el, _Sign(r->U_el, 1),
                       _Mark(r->U_el));
    Clear_Oli_Tab_Stops();
}

int _Present(double v) {
    return fabs(v) > 0.001;
}

// Prints one flange in up to three groups: shear with torsion, flange bending, and limit normal
// forces. The flag written tells a later group to open its own line. Moments arrive in kNcm, so T
// = 250 prints as 2.50 kNm.
void _Flange(FILE *list, const char *head, const char *ix, double V, double T, double U_t,
             double M, double U_s, double rho, double N_max, double N_min, double tRd, double fyd) {
    if (!(_Present(V) || _Present(T) || _Present(M) || _Present(N_max) || _Present(N_min)))
        return;
    Write_Oli_Text(list, "%s%s: ╬t", Oli_Line_Prefix, head);
    int written = 0;
    if (_Present(V) || _Present(T)) {
        if (_Present(V))
            Write_Oli_Text(list, "Querkraft V╬\\%s╬r = %.2lf kN", ix, V);
        if (_Present(T))
            Write_Oli_Text(list, "%sTorsion T╬\\p%s╬r = %.2lf kNm", _Present(V) ? ", " : "", ix,
                           T * 0.01);
        // The result holds utilisations, not stresses, so the stress is recovered from the
        // resistance: U_t = 0.5 with tRd = 135 gives 67.5 N/mm².
        if (_Present(U_t))
            Write_Oli_Text(list, ", Schubspg. Í╬\\%s╬r = %.2lf N/mm²  ê  U╬\\Í,%s╬r = %.3lf", ix,
                           U_t * tRd, ix, U_t);
        written = 1;
    }
    if (_Present(M)) {
        if (written)
            Write_Oli_Text(list, "\n%s ╬t", Oli_Line_Prefix);
        Write_Oli_Text(list, "Gurtbiegung M╬\\╠,%s╬r = %.2lf kNm, ", ix, M * 0.01);
        // rho lowers the yield stress this utilisation refers to, so it has to enter the way back
        // to a stress: 0.8 · 235 · 0.9 = 169.2 N/mm². A moment without a utilisation is reported
        // as a flange that can take no further load.
        if (_Present(U_s))
            Write_Oli_Text(list, "Biegespannung ╠╬\\%s╬r = %.2lf N/mm²  ê  U╬\\╠,%s╬r = %.3lf", ix,
                           U_s * fyd * rho, ix, U_s);
        else
            Write_Oli_Text(list, "keine weitere Lastaufnahme möglich %s", Get_Red_Exclamation_Mark());
        written = 1;
    }
    if (_Present(N_max) || _Present(N_min)) {
        if (written)
            Write_Oli_Text(list, "\n%s ╬t", Oli_Line_Prefix);
        Write_Oli_Text(list, "Grenznormalkräfte N╬\\max,%s╬r = %.2lf kN, N╬\\min,%s╬r = %.2lf kN", ix,
                       N_max, ix, N_min);
    }
    Write_Oli_Text(list, "\n");
}

void _TSV_Report(FILE *list, int level, const TSV_Result &t) {
    _Tab(10.0);
    const double fyd = t.f_yd * 10, tRd = t.tau_R * 10;
    // Level 1 leaves out the breakdown into flanges and web; the main bending part and the total
    // below are printed at either level.
    if (level != 1) {
        Write_Oli_Text(list,
                       "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf "
                       "N/mm²\n",
                       Oli_Line_Prefix, fyd, tRd);
        _Flange(list, "Obergurt", "O", t.V_o, t.M_xp_o, t.U_tau_o, t.M_Sa_o, t.U_MS_o, t.rho_o,
                t.N_o_max, t.N_o_min, tRd, fyd);
        _Flange(list, "Untergurt", "U", t.V_u, t.M_xp_u, t.U_tau_u, t.M_Sa_u, t.U_MS_u, t.rho_u,
                t.N_u_max, t.N_u_min, tRd, fyd);
        if (_Present(t.V_s) || _Present(t.M_xp_s) || _Present(t.N_s_max) || _Present(t.N_s_min)) {
            Write_Oli_Text(list, "%sSteg: ╬t", Oli_Line_Prefix);
            int written = 0;
            if (_Present(t.V_s)) {
                Write_Oli_Text(list, "Querkraft V╬\\S╬r = %.2lf kN", t.V_s);
                written = 1;
            }
            if (_Present(t.M_xp_s)) {
                Write_Oli_Text(list, "%sTorsion T╬\\pS╬r = %.2lf kNm", written ? ", " : "",
                               t.M_xp_s * 0.01);
                written = 1;
            }
            if (_Present(t.U_tau_s)) {
                Write_Oli_Text(list, "%sSchubspg. Í╬\\S╬r = %.2lf N/mm²  ê  U╬\\Í,S╬r = %.3lf",
                               written ? ", " : "", t.U_tau_s * tRd, t.U_tau_s);
                written = 1;
            }
            if (_Present(t.N_s_max) || _Present(t.N_s_min)) {
                if (written)
                    Write_Oli_Text(list, "\n%s ╬t", Oli_Line_Prefix);
                Write_Oli_Text(list,
                               "Grenznormalkräfte N╬\\max,S╬r = %.2lf kN, N╬\\min,S╬r = %.2lf kN",
                               t.N_s_max, t.N_s_min);
            }
            Write_Oli_Text(list, "\n");
        }
    }
    if (_Present(t.N) || _Present(t.M_ys)) {
        Write_Oli_Text(list, "%sHauptbieg.: ╬t", Oli_Line_Prefix);
        if (_Present(t.N)) {
            Write_Oli_Text(list, "N = %.2lf kN", t.N);
            if (_Present(t.N_max) || _Present(t.N_min)) {
                Write_Oli_Text(list, ", Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN",
                               t.N_max, t.N_min);
                if (_Present(t.U_N))
                    Write_Oli_Text(list, "  ê  U╬\\N╬r = %.3lf", t.U_N);
            }
        }
        if (_Present(t.M_ys)) {
            if (_Present(t.N))
                Write_Oli_Text(list, "\n ╬t");
            Write_Oli_Text(list, "M╬\\y╬r = %.2lf kNm, ", t.M_ys * 0.01);
            // Limit moments that are both near zero mean that nothing is left for M_y, so a
            // warning replaces the utilisation.
            if (_Present(t.M_s_min) || _Present(t.M_s_max)) {
                Write_Oli_Text(list, "Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm",
                               t.M_s_max * 0.01, t.M_s_min * 0.01);
                if (_Present(t.U_My))
                    Write_Oli_Text(list, "  ê  U╬\\My╬r = %.3lf", t.U_My);
            } else {
                Write_Oli_Text(list, "keine weitere Lastaufnahme möglich %s",
                               Get_Red_Exclamation_Mark());
            }
        }
        Write_Oli_Text(list, "\n");
    }
    Write_Oli_Text(list, "%sGesamt (ggf. aus Laststeigerung): max U = %.3lf  %s  1  %s\n",
                   Oli_Line_Prefix, t.U, _Sign(t.U, 1), _Mark(t.U));
    Clear_Oli_Tab_Stops();
}

void _Ct_Block(FILE *list, int level, int tube, const Section_Check_Result *r) {
    _Tab(10.0);
    if (level == 1) {
        Write_Oli_Text(list, "%sc/t-Verhältnis: ", Oli_Line_Prefix);
    } else {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%sc/t-Verhältnis", Oli_Line_Prefix);
        // class_index counts from 0 and is printed from 1, so index 2 reads as class 3. A negative
        // index means that no class is named.
        if (r->class_index < 0)
            Write_Oli_Text(list, ": ");
        else
            Write_Oli_Text(list, " bzgl. Q-Klasse %d:\n", r->class_index + 1);
    }
    auto line = [&](const char *what, double U) {
        Write_Oli_Text(list, "╬t%sAusnutzung U╬\\c/t╬r = %.3lf  %s  1  %s╬r\n", tube ? "" : what, U,
                       _Sign(U, 1), _Mark(U));
    };
    if (r->U_ct_out > 0.01)
        line("einseitig gestützt: ", r->U_ct_out);
    if (r->U_ct_int > 0.01) {
        line("beidseitig gestützt: ", r->U_ct_int);
        // The total adds something only when outstand and internal parts are both listed; for a
        // single kind it would repeat the line before.
        if (r->U_ct_out > 0.01 && r->U_ct_max > 0.01 && level != 1)
            line("gesamt: ", r->U_ct_max);
    }
    Clear_Oli_Tab_Stops();
}

// What the check of a handed-over section needs before its forces: the check description of
// the shape (request, slots, name), the partial-forces model with its shape factors (a plastic
// method), the option words, and the shape's class and dimensions that the c/t values read.
struct Section_Setup {
    int32_t request[CHECK_REQUEST_WORDS];
    Section_Check_Values values;
    char name[48];
    int has_shape, shape_class;
    // A copy of the shape's dimensions rather than a pointer: the hand-over fills one shared
    // shape, which the next profile overwrites while this set-up may still be kept.
    double start[SHAPE_DIMENSIONS];
};

// Describes the section at mid-length, position 0.5. If the shape yields no description, the
// option words stay zero from the memset. Null options mean the elastic method with all switches
// off. Neither the forces nor gamma_M0 enter here, which is what allows the result to be reused
// for other load cases.
void _Describe_Section(const Section_Shape *shape, const int *options, Section_Setup *s) {
    const int32_t request[CHECK_REQUEST_WORDS] = {-1, 0, 0, 0, 0, -1, 0, 4};
    memcpy(s->request, request, sizeof request);
    memset(&s->values, 0, sizeof s->values);
    memset(s->name, 0, sizeof s->name);
    Section_Check_Values &values = s->values;
    const int method = options ? options[0] : 0;
    if (Get_Section_At_Position(shape, 0.5, s->request, values.slot, s->name)) {
        // 2 is the method word of the elastic check. For a plastic method, slots 20 to 27 are
        // handed to the partial-forces model first, and its return value takes the place of the 2.
        int v = 2;
        if (method >= 1) {
            Section_Selection sel = {s->request[REQUEST_GRADE], s->request[REQUEST_COUNT],
                                     s->request[REQUEST_TYPE]};
            for (int k = 0; k < 8; k++)
                values.tsv.p[k] = values.slot[20 + k];
            v = Check_TSV_Resistance(1, &sel, &values.tsv, s->name);
        }
        // Puts the same number into the upper and the lower 16 bits and carries it as a float: 2
        // becomes 2 · 65536 + 2 = 131074, plus 0.1 that vanishes when the word is truncated to an
        // integer.
        auto word = [](int x) { return (float)(x * 65536.0 + x + 0.1); };
        values.method_word = word(v);
        values.class_word = word(options ? options[9] : 0);
        values.stress_word =
            word(4 + (options && options[1] ? 1 : 0) + (options && options[2] ? 2 : 0));
        values.limit_word = word(4096);
        s->request[REQUEST_SHAPE_KIND] = 2;
    }
    s->has_shape = shape != nullptr;
    s->shape_class = shape ? shape->shape_class : -1;
    if (shape)
        memcpy(s->start, shape->start, sizeof s->start);
    else
        memset(s->start, 0, sizeof s->start);
}

// The set-up of the section checked last, kept for the next check of the same profile while
// the engine holds its section unchanged. Kept only as long as a run of the joint checks
// switches it on: the catalogue, the steel grades and the national annex stay within a run.
struct Setup_Memory {
    int on = 0;
    // Marks the run the kept set-up belongs to; a different number given to
    // Keep_Section_Check_Setup drops it.
    unsigned epoch = 0;
    int valid = 0;
    Profile_Record profile; // without a NaN
    // The hand-over's stamp under which `profile` was its bytes (0 none): while it stays, a
    // profile equal to `profile` is the one handed over, with no second comparison.
    uint64_t handed_stamp = 0;
    // Part of the key beside the profile: the variant decides the shape handed over, and the
    // method decides the option words and whether the partial-forces model was prepared.
    int variant = 0, method = 0;
    unsigned generation = 0; // the engine's, right after the hand-over and to the check's end
    Section_Setup setup;
    unsigned hits = 0;
};

// Holds a single set-up, so a fully run check of another profile drops or replaces it. Checks gain
// from it when the load cases of one profile follow each other.
Setup_Memory _memory;

// Runs the check for a prepared set-up, then corrects and rounds the utilisations, blanks what was
// not asked for, fills out and writes the list. That order matters: the list prints the same
// corrected values the caller receives. The set-up is only read, so a kept one survives the call.
int _Check_Described(const Section_Setup *setup, const int *options, int proof, double gamma_M0,
                     int tube, double N, double M_y, double M_z, double V_y, double V_z,
                     double T_t, double T_w, double B, double *out[8], FILE *list, int level) {
    double s_o = 0, s_u = 0, tau_max = 0, s_v_max = 0, s_Ed = 0, M_gr = 0, U_int = 0, U_out = 0,
           U = 0;
    const int32_t *request = setup->request;
    const char *name = setup->name;
    const int method = options ? options[0] : 0;
    const int print = list && level > 0;
    const double heading_forces[8] = {N, M_y, V_z, M_z, V_y, T_t, T_w, B};
    if (print)
        _Heading(list, method, proof, heading_forces);
    const int32_t selector[2] = {1, 0};
    double *locals[9] = {&s_o, &s_u, &tau_max, &s_v_max, &s_Ed, &M_gr, &U_int, &U_out, &U};
    // Static, so the next check overwrites it and the function must not be entered twice at the
    // same time. What a caller needs leaves through out.
    static Section_Check_Result r;
    // The stresses at the extreme points are read for the list only.
    int code = Write_Section_Check_Result(selector, N, V_y, V_z, T_t, M_y, M_z, T_w, B, request,
                                          name, &setup->values, gamma_M0, locals,
                                          list ? 0 : SECTION_CHECK_NO_POINTS, 1, nullptr, nullptr,
                                          &r);
    // Without 0x100 no check took place: the function answers 0 and leaves the entries of out as
    // the caller set them.
    if (!(code & 0x100)) {
        if (print)
            Write_Oli_Text(list, "%sNachweis wurde nicht geführt\n", Oli_Line_Prefix);
        return 0;
    }
    U = U_int = U_out = 0;
    // Walls of a closed rectangle that meet at mid-thickness, and a box without outstands.
    const int type = setup->has_shape ? setup->shape_class : -1;
    if (setup->has_shape && !(r.final_mask & 0x4000)) {
        const double *d = setup->start;
        // The dimensions are in cm and compared in mm. With d[1] = 1.0 and d[6] = 0.5 the
        // difference 20 · 0.5 - 10 · 1.0 is 0: the two walls fill the bar, which is twice as thick
        // as one wall, so the c/t utilisations are halved, 0.8 to 0.4. This has to precede the
        // rounding, as 2.001 halves to 1.0005 and then counts as 1.
        if (type == 1 && (fabs(20 * d[6] - 10 * d[1]) < 0.001 || fabs(20 * d[6] - 10 * d[0]) < 0.001)) {
            r.U_ct_int *= 0.5;
            r.U_ct_out *= 0.5;
            r.U_ct_max *= 0.5;
        } else if (type == 9 && 10 * d[2] < 5 * d[6] + 10 * d[1] - 0.001) {
            r.U_ct_out = 0;
        }
    }
    // This bit tells that the partial-forces model gave the result. Its utilisations are then the
    // ones printed by _TSV_Report, otherwise those of _Elastic_Report, so just the set in use is
    // rounded.
    if (r.final_mask & 0x100000) {
        double *u[10] = {&r.tsv.U_tau,   &r.tsv.U_tau_o, &r.tsv.U_tau_u, &r.tsv.U_tau_s,
                         &r.tsv.U_MS,    &r.tsv.U_MS_o,  &r.tsv.U_MS_u,  &r.tsv.U_N,
                         &r.tsv.U_My,    &r.tsv.U};
        for (double *x : u)
            *x = _Tol(*x);
    } else {
        r.U_sigma = _Tol(r.U_sigma);
        r.U_tau = _Tol(r.U_tau);
        r.U_sigma_v = _Tol(r.U_sigma_v);
        r.U_el = _Tol(r.U_el);
    }
    r.U_ct_int = _Tol(r.U_ct_int);
    r.U_ct_out = _Tol(r.U_ct_out);
    r.U = _Tol(r.U);
    r.U_ct_max = _Tol(r.U_ct_max);
    r.U_gov = _Tol(r.U_gov);
    // A utilisation the caller gave no place for is set to 0, which also keeps it out of the short
    // line of level 0 and, for c/t, out of the c/t block.
    if (!out || !out[1])
        r.U = 0;
    if (!out || !out[2])
        r.U_ct_int = r.U_ct_out = r.U_ct_max = 0;
    // Without proof, utilisations and stresses are returned as 0. The limit moment M_gr is left
    // alone, since it is the result such a call can still use.
    if (!proof) {
        r.U_ct_max = r.U = r.U_gov = 0;
        tau_max = s_v_max = s_u = s_o = 0;
    }
    const double vals[8] = {r.U_gov, r.U, r.U_ct_max, fmax(s_o, s_u), fmin(s_o, s_u), tau_max,
                            s_v_max, M_gr};
    for (int k = 0; k < 8; k++)
        if (out && out[k])
            *out[k] = vals[k];
    if (list) {
        if (code & 0x8000) {
            Write_Oli_Text(list, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n",
                           Oli_Line_Prefix, Get_Red_Exclamation_Mark());
        } else {
            // go_on decides whether the detailed report follows. It is cleared for a plastic check
            // that ends with its message, and for a call without proof, which prints at most the
            // limit moment.
            int go_on = 1;
            if (method != 0 && !(r.final_mask & 0x1500001)) {
                Write_Oli_Text(list, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden",
                               Oli_Line_Prefix);
                if (r.final_mask & 0x31C)
                    Write_Oli_Text(list, " %s", Get_Red_Exclamation_Mark());
                Write_Oli_Text(list, "\n");
                go_on = (r.final_mask & 0x31C) != 0;
            }
            if (go_on && !proof) {
                Write_Oli_Text(list, "%s", Oli_Line_Prefix);
                if (code & 0x4000) {
                    if (print)
                        Write_Oli_Text(list, "plastisches Grenzmoment: ");
                    Write_Oli_Text(list, "M╬\\pl,N,Q╬r = %.2lf kNm\n", M_gr);
                }
                go_on = 0;
            }
            if (go_on) {
                if (print) {
                    if (!(code & 0x4000) && level != 1)
                        Write_Oli_Text(
                            list,
                            "%selastische Spannungen: max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf "
                            "N/mm²,  max ╠╬\\v╬r = %.2lf N/mm²\n",
                            Oli_Line_Prefix, fmax(fabs(r.point[0].sigma), fabs(r.point[1].sigma)) * 10,
                            fmax(fabs(r.point[3].tau), fabs(r.point[4].tau)) * 10,
                            r.point[6].sigma_v * 10);
                    Clear_Oli_Tab_Stops();
                    if (r.final_mask & 0x100000)
                        _TSV_Report(list, level, r.tsv);
                    else
                        _Elastic_Report(list, level, type, &r);
                    if (r.U_ct_int > 0.01 || r.U_ct_out > 0.01)
                        _Ct_Block(list, level, tube, &r);
                }
                // The short form for level 0. It excludes the detailed block above, which needs a
                // level over 0.
                if (level == 0 && (r.U > 0.001 || r.U_ct_max > 0.001)) {
                    Write_Oli_Text(list, "%s", Oli_Line_Prefix);
                    if (r.U > 0.001)
                        Write_Oli_Text(list, "U╬\\╠╬r = %.3lf  %s  1  %s╬r", r.U, _Sign(r.U, 1),
                                       _Mark(r.U));
                    if (r.U_ct_max > 0.001)
                        Write_Oli_Text(list, "%sU╬\\c/t╬r = %.3lf  %s  1  %s╬r",
                                       r.U > 0.001 ? ",  " : "", r.U_ct_max, _Sign(r.U_ct_max, 1),
                                       _Mark(r.U_ct_max));
                    Write_Oli_Text(list, "\n");
                }
            }
        }
    }
    // Done after the list is written on purpose: the branches above still test 0x4000 as the check
    // returned it, while the caller sees it set for a plastic check that ended with one of these
    // mask bits.
    if (method >= 1 && !(code & 0x4000) && (r.final_mask & 0x31C))
        code |= 0x4000;
    return code;
}

} // namespace

// Checks a shape the caller already has, elastically or plastically as options[0] says. Unlike
// Check_Member_Section it hands no profile over, filters no small forces and does not touch the
// kept set-up; the description is made anew on each call.
int Write_Elastic_Stress_Check(const Section_Shape *shape, const int *options, int proof,
                               double gamma_M0, int tube, double N, double M_y, double M_z,
                               double V_y, double V_z, double T_t, double T_w, double B,
                               double *out[8], FILE *list, int level) {
    Section_Setup setup;
    _Describe_Section(shape, options, &setup);
    return _Check_Described(&setup, options, proof, gamma_M0, tube, N, M_y, M_z, V_y, V_z, T_t,
                            T_w, B, out, list, level);
}

// Checks a profile under one set of forces. Small forces are cleared and cases without a check
// sorted out first; compact flat bars and round bars then take the closed form, and the rest goes
// through the section engine. 0 means that no check was made and 0x80000 that the steel does not
// match; in both cases out is left unwritten, so callers must look at the return value before
// reading it.
int Check_Member_Section(const Profile_Record *p, double gamma_M0, int no_raise, int own_E, int proof,
                         int method, double N, double M_y, double M_z, double V_y, double V_z,
                         double T_t, double T_w, double B, double *out[8], FILE *list, int level) {
    if (!p)
        return 0;
    // The pointers refer to this function's own copies, so clearing a small force does not reach
    // the caller. The order here differs from the printed one, and limit must follow it entry by
    // entry.
    double *f[8] = {&N, &M_y, &M_z, &V_y, &V_z, &T_t, &T_w, &B};
    const double limit[8] = {0.01, 0.0001, 0.0001, 0.01, 0.01, 0.0001, 0.0001, 0.000001};
    for (int k = 0; k < 8; k++)
        if (fabs(*f[k]) < limit[k])
            *f[k] = 0;
    const int print = list && level > 0;
    if (proof) {
        int any = 0;
        // Coarser than the limits above for moments: M_y = 0.0005 kNm survives the clearing, but
        // alone it does not call for a check. Without proof the test is skipped, because a limit
        // moment is wanted even when all forces are zero.
        for (int k = 0; k < 8; k++)
            any |= fabs(*f[k]) >= 0.001;
        if (!any) {
            if (print)
                Write_Oli_Text(list, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n",
                               Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
            return 0;
        }
    }
    const int inert = p->kind == PROFILE_KIND_INERT;
    // Flat and round bars are refused for each plastic method, the types of group 9 just for
    // method 1. An inert profile is likewise refused for method 1 but let through for higher ones.
    if (method >= 1) {
        if (inert) {
            if (method == 1) {
                if (print)
                    Write_Oli_Text(list, "%sQ9-PROFA-Profil: Nachweis nicht möglich %s\n",
                                   Oli_Line_Prefix, Get_Red_Exclamation_Mark());
                return 0;
            }
        } else if (p->type == 1 || p->type == 2 || (method == 1 && Is_Profile_Type_In_Group(9, p->type))) {
            if (print)
                Write_Oli_Text(list, "%splastischer Nachweis für dieses Profil nicht möglich %s\n",
                               Oli_Line_Prefix, Get_Red_Exclamation_Mark());
            return 0;
        }
    }
    // Warping torsion and bimoment are dropped for flat bars, round bars and hollow sections. The
    // note appears only when one of them was large enough to matter.
    if (!inert && (p->type == 9 || p->type == 1 || p->type == 2)) {
        if (fabs(T_w) > 0.0001 || fabs(B) > 0.000001) {
            static const char *const what[3] = {"Flachstahl", "Rundstahl", "Hohlprofil"};
            if (print)
                Write_Oli_Text(list,
                               "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                               "berücksichtigt.\n",
                               Oli_Line_Prefix, what[p->type == 9 ? 2 : p->type - 1]);
        }
        T_w = B = 0;
    }
    // Only flat bars change shape with the variant, but the hand-over compares it for every
    // profile: going from an elastic check (1) to a plastic one (0) invalidates the section cache
    // even for the same profile.
    int variant = 1;
    double *none[8] = {};
    double **o = out ? out : none;
    // A bar without section values has no closed form: no check rather than a NaN.
    const int no_values = p->A < 0.001 || p->I_y < 0.001 || p->I_z < 0.001;
    if (method == 0 && !inert) {
        if (p->type == 2)
            return no_values ? 0
                             : _Closed_Form(p, gamma_M0, no_raise, own_E, proof, N, M_y, M_z, V_y,
                                            V_z, T_t, o, list, level);
        if (p->type == 1) {
            const double h = p->h, t = p->t_w;
            // Sides up to about 5 to 1 count as compact: 100 x 25 mm has the ratio 4 and takes the
            // closed form, 100 x 10 mm goes on to the engine.
            if (t > 0 && h > 0 && h / t < 5.001 && t / h < 5.001)
                return no_values ? 0
                                 : _Closed_Form(p, gamma_M0, no_raise, own_E, proof, N, M_y, M_z,
                                                V_y, V_z, T_t, o, list, level);
            // A slender bar loaded in one plane is handed over as two touching walls. For 100 x 10
            // mm, 25 > 10 holds, so with M_z and V_y near zero it becomes variant 2; variant 3 is
            // the same with the sides exchanged. Under forces in both planes it stays at variant
            // 1.
            if (fabs(M_z) < 0.01 && fabs(V_y) < 0.01 && 0.25 * h > t)
                variant = 2;
            else if (fabs(M_y) < 0.01 && fabs(V_z) < 0.01 && 0.25 * t > h)
                variant = 3;
        }
    } else if (method != 0) {
        variant = 0;
    }
    // The profile checked last, its section still in the engine: its set-up again.
    Setup_Memory &kept = _memory;
    const Section_Shape *shape = nullptr;
    const Section_Setup *setup = nullptr;
    // The order of the tests matters: Repeat_Section_Engine_Profile comes last because on success
    // it already sets the engine's grade, options and section kind. If any test fails, shape is
    // still null and the full hand-over follows.
    if (kept.on && kept.valid && kept.variant == variant && kept.method == method &&
        kept.generation == Section_Cache_Generation() &&
        Same_Profile_Bytes(&kept.profile, true, p) &&
        (shape = Repeat_Section_Engine_Profile(p, variant, kept.handed_stamp)) != nullptr) {
        setup = &kept.setup;
        kept.hits++;
    }
    if (!shape)
        shape = Set_Section_Engine_Profile(p, variant);
    if (!shape)
        return 0;
    // The engine takes its strength from the grade and the thickness, not from the profile's fy.
    // When the two differ by more than 1 N/mm², say 355 against 335, the check would use another
    // steel than the profile states, so it stops here. This applies to a reused set-up too.
    const int grade = Get_Profile_Grade_Id(&p->material);
    const double fy_grade = Get_Steel_Grade_fy(grade, Get_Profile_Max_Thickness(p));
    if (fabs(fy_grade - p->material.fy) > 1)
        return 0x80000;
    const int options[10] = {method, 0, 0, 1, 0, 0, 0, 0, 1, 1};
    if (setup)
        return _Check_Described(setup, options, proof, gamma_M0, p->type == 9, N, M_y, M_z, V_y,
                                V_z, T_t, T_w, B, out, list, level);
    // Read before the description is made, so that a change of the engine's section by either the
    // description or the check shows up in the comparison below.
    const unsigned handed = Section_Cache_Generation();
    Section_Setup fresh;
    _Describe_Section(shape, options, &fresh);
    const int code = _Check_Described(&fresh, options, proof, gamma_M0, p->type == 9, N, M_y, M_z,
                                      V_y, V_z, T_t, T_w, B, out, list, level);
    // Kept when neither the set-up nor the check changed the engine's section: the builder's
    // three calls of a repeated check then find it unchanged.
    kept.valid = 0;
    // A profile holding a NaN is not kept, because equal bytes count as the same profile only
    // without one. If the stamp cannot be confirmed it is set to 0, and the next repeat compares
    // all bytes instead of trusting it.
    if (kept.on && Section_Cache_Generation() == handed && Same_Profile_Bits(p, p)) {
        memcpy(&kept.profile, p, sizeof *p); // every byte, for Same_Profile_Bytes
        if (!Handed_Over_Profile_Is(p, &kept.handed_stamp))
            kept.handed_stamp = 0;
        kept.variant = variant;
        kept.method = method;
        kept.generation = handed;
        kept.setup = fresh;
        kept.valid = 1;
    }
    return code;
}

// Passes the same switch and epoch to the key and mask memories, so that all three belong to one
// run. Use a new epoch whenever catalogue, grades or annex may have changed: switching off and on
// again under the same epoch does not itself drop the set-up.
void Keep_Section_Check_Setup(int on, unsigned epoch) {
    Keep_Check_Section_Keys(on, epoch);
    Keep_Check_Mask_Memory(on, epoch);
    if (epoch != _memory.epoch) {
        _memory.epoch = epoch;
        _memory.valid = 0;
    }
    _memory.on = on ? 1 : 0;
}

// Number of reuses since the last Reset_Section_Check; a new epoch does not clear it.
unsigned Section_Check_Setup_Hits(void) {
    return _memory.hits;
}

int Set_Index_Suffix(int n) {
    _suffix = n;
    return n;
}

// Gives the same buffer each time, so a text obtained earlier changes with the next call: after
// Set_Index_Suffix(3) it reads "_3". Sixteen characters hold any 32-bit int with sign and
// underscore.
const char *Get_Index_Suffix(void) {
    snprintf(_suffix_text, sizeof _suffix_text, "_%d", _suffix);
    return _suffix_text;
}

// The kept profile and set-up stay in memory but cannot be reached once valid is 0. The key and
// mask memories switched by Keep_Section_Check_Setup are not reset here.
void Reset_Section_Check(void) {
    _suffix = 0;
    _suffix_text[0] = 0;
    _memory.on = 0;
    _memory.epoch = 0;
    _memory.valid = 0;
    _memory.hits = 0;
}
