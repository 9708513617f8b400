// Design checks of a weld connection after EN 1993-1-8 4.5.3: the forces per unit length
// on the throat, the directional method (conditions 1 and 2) and the simplified method,
// butt and plug welds, the throat a fillet weld over a packing plate needs, and the
// complete check with its report.
//
// A partial factor or correlation factor that is missing (below 0.01) makes a strength
// an error of its check, never a division: an unguarded gamma_M2 of 0 would give an
// infinite resistance, a utilisation of 0 and a passed check.
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "fastener/fastener_internal.h"
#include "fastener/weld_connection.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// Verifies a weld: turns the loads into throat forces or stresses, sets them against the strength
// of the governing plate and keeps the highest utilisation in U_max. Check_Weld_Connection leads:
// it clears the results, checks the input, picks the path by weld kind and prints the verdict. The
// steps pass F_w_Ed, F_w_Rd and the stresses on through the shared Weld_Connection, so the forces
// must be found before they are compared. A return of 1 means a check could not be made; an
// overloaded weld returns 0 with U_max above 1. The quiet functions repeat the directional
// conditions without a report and must stay in step with them.
static const double Degree = M_PI / 180.0;

static void _Indent(double cm) {
    _Shift_Oli_Indent(cm);
}

// gamma_M2 of the connection's set, reloaded from the annex when the set follows it.
static double _Gamma_M2(Weld_Connection *k) {
    Partial_Factors *p = k->factors;
    // Without a set the factor is 0, which _Factors_Missing turns into an error of the check.
    if (!p)
        return 0.0;
    // The factors are fetched anew on each call and written into the set behind k->factors, so
    // values entered there by hand do not last while use_nad is set. The order of the assignments
    // must match the order in which Get_Partial_Factors fills the array.
    if (p->use_nad) {
        double f[9];
        Get_Partial_Factors(p->source, f);
        p->gamma_M0 = f[0];
        p->gamma_M1 = f[1];
        p->gamma_M2 = f[2];
        p->gamma_M3 = f[3];
        p->gamma_M4 = f[4];
        p->gamma_M5 = f[5];
        p->gamma_M6_ser = f[6];
        p->gamma_M7 = f[7];
        p->gamma_M3_ser = f[8];
    }
    return p->gamma_M2;
}

static bool _Factors_Missing(double gamma_M2, double beta_w) {
    // Both values are divisors of the strengths, so this is asked before a strength is computed;
    // where it holds, the strength stays 0.
    return gamma_M2 < 0.01 || beta_w < 0.01;
}

static const char *_Mark(double U) {
    return U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark();
}

static double _Snap(double U) {
    // Forgives an excess below one per mille: 1.0005 becomes 1.0 and passes, 1.002 stays and
    // fails. Callers print, mark and store the snapped value, so the result line and the verdict
    // agree.
    return U > 1.0 && U < 1.001 ? 1.0 : U;
}

static void _Take_U(Weld_Connection *k, double U) {
    // U_max can only grow here, which lets both conditions and both throats of one check share it.
    // It needs _Clear_Results before the next check.
    if (U > k->U_max)
        k->U_max = U;
}

// Finds the strength from the governing plate and multiplies it by the throat, giving the
// resistance per unit length whatever the direction of the force. The results stay in f_vw_d and
// F_w_Rd for _Simplified_Line.
int Calc_Weld_Resistance_Simplified(Weld_Connection *k, FILE *list, int detail) {
    if (!k)
        return 1;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    double gamma = _Gamma_M2(k), f_u, beta_w;
    Get_Weld_Governing_Plate(&k->plate_1, &k->plate_2, &f_u, &beta_w);
    // Zeroed before the guard, so that an early return leaves no strength of a former run behind.
    k->f_vw_d = k->F_w_Rd = 0.0;
    if (_Factors_Missing(gamma, beta_w))
        return 1;
    double f = f_u / std::sqrt(3.0) / (beta_w * gamma);
    // N/mm² times mm gives N/mm, and the factor 1000 makes it N/m: 207.8 N/mm² on a 4 mm throat
    // gives about 831000 N/m.
    double F = 1000.0 * f * k->weld.a;
    k->f_vw_d = f;
    k->F_w_Rd = F;
    if (list && detail >= 2) {
        Write_Oli_Text(
            list,
            "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = "
            "%.2lf N/mm²",
            P, D, f);
        Write_Oli_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", f_u, beta_w);
        Write_Oli_Text(list, "\n");
    }
    if (list && detail >= 1) {
        Write_Oli_Text(list, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa", P,
                       D);
        // 1 kN/cm is 100000 N/m, hence the factor 0.00001; 831000 N/m is printed as 8.31.
        Write_Oli_Text(list, " = %.2lf kN/cm", F * 0.00001);
        if (detail == 1) {
            Write_Oli_Text(list, ",  f╬\\vw,d╬r = %.2lf N/mm²", f);
            Write_Oli_Text(list, ",  a = %.1lf mm", k->weld.a);
        }
        Write_Oli_Text(list, "\n");
    }
    return F < -0.001 ? 1 : 0;
}

static void _Clear_Results(Weld_Connection *k) {
    // The given loads, throat forces and throat stresses are left alone: depending on load_kind
    // they are input that the directional method reads afterwards.
    k->result_flags = 0;
    k->sigma_1_w_Ed = k->sigma_2_w_Ed = k->f_1w_d = k->f_2w_d = 0.0;
    k->F_w_Ed = k->F_w_Rd = k->f_vw_d = k->A_w = k->U_max = 0.0;
}

int Calc_Weld_Connection_Shear_Strength(Weld_Connection *k, FILE *list, int detail) {
    if (!k)
        return 1;
    _Clear_Results(k);
    // Slot and plug welds return success with cleared results, so a caller sees F_w_Rd = 0 for
    // them.
    if (k->weld.kind != WELD_FILLET && k->weld.kind != WELD_BUTT)
        return 0;
    return Calc_Weld_Resistance_Simplified(k, list, detail);
}

static void _Resultant_Text(const Weld_Connection *k, FILE *list, int detail) {
    const char *P = Oli_Line_Prefix;
    if (!list || detail < 1)
        return;
    if (detail >= 2)
        Write_Oli_Text(
            list,
            "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden "
            "Kraft:\n%s",
            P, P);
    else
        Write_Oli_Text(list, "%sresultierende Nahtkraft: ", P);
    // Slot and plug welds show two terms because _Throat_Forces leaves the normal component out of
    // their resultant.
    if (k->weld.kind == WELD_SLOT || k->weld.kind == WELD_PLUG)
        Write_Oli_Text(list, "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r", "s",
                       "p");
    else
        Write_Oli_Text(list,
                       "F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)² + "
                       "F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r",
                       "s", "s", "p");
    Write_Oli_Text(list, " = %.2lf kN/cm\n", k->F_w_Ed * 0.00001);
}

// Reports why the forces cannot be found and returns 1, so callers can return its value directly.
// The text in line is a format that takes two strings, first the prefix and then the mark.
static int _Not_Determinable(Weld_Connection *k, FILE *list, int detail, const char *line) {
    if (list) {
        if (detail >= 2)
            Write_Oli_Text(
                list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n",
                Oli_Line_Prefix);
        Write_Oli_Text(list, line, Oli_Line_Prefix, Get_Red_Exclamation_Mark());
    }
    // Forces of an earlier run are wiped, so a later step cannot take them for current ones.
    k->F_sigma_perp = k->F_tau_perp = k->F_tau_par = 0.0;
    k->F_w_Ed = 0.0;
    return 1;
}

// Throat forces of load kind 0 (forces in plate 2), N/m. The resultant text is written
// in the simplified method only.
static int _Throat_Forces(Weld_Connection *k, FILE *list, int detail, bool resultant) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const Weld *w = &k->weld;
    // The effective length divides the loads below, so it must have been set before this point.
    if (k->l_eff < 0.001)
        return _Not_Determinable(k, list, detail,
                                 "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n");
    bool fillet_like = w->kind == WELD_FILLET || w->kind == WELD_SLOT || w->kind == WELD_PLUG;
    bool shear_only = w->kind == WELD_SLOT || w->kind == WELD_PLUG;
    // The angle between plate and throat is half the opening angle for fillet, slot and plug
    // welds, so 90° gives 45°, and the full angle for butt welds.
    double phi = fillet_like ? w->theta / 2.0 : w->theta;
    // With plates in line the normal force acts square to the throat: 90° puts it wholly into
    // F_sigma_perp.
    if (w->theta < 0.1)
        phi = 90.0;
    int sides = k->sides;
    // Two welds share the load when the sides code is 0, and also when it is negative, that is,
    // not stated.
    double l = sides <= 0 ? 2.0 * k->l_eff : k->l_eff;
    double N = k->N_Ed, M_p = k->M_p_Ed, M_s = k->M_s_Ed, t2 = k->plate_2.t, a = w->a;
    bool full_butt = w->kind == WELD_BUTT && w->full_penetration;
    // The eccentricity counts for a stated single side, and only if the directional method and its
    // option are both chosen.
    bool eccentric =
        sides >= 1 && (k->method & WELD_DIRECTIONAL) && (k->method & WELD_ECCENTRIC_ONE_SIDED);
    bool left = sides == 1;
    // A moment over the thickness of plate 2 needs that thickness.
    if (std::fabs(M_p) > 0.001 && t2 < 0.001 && !eccentric)
        return _Not_Determinable(k, list, detail,
                                 "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n");
    double lever = t2 * 0.001;
    double n, delta_M = 0.0;
    if (full_butt) {
        n = std::fabs(N + (lever > 0 ? 6.0 * M_p / lever : 0.0));
    } else if (sides <= 0) {
        // Amounts are added, which gives the worse of the two welds. N = 100000 N, M_p = 200 Nm
        // and t2 = 10 mm give 100000 + 2 * 200 / 0.01 = 140000 N over both lengths, or 70000 N for
        // one weld.
        n = std::fabs(N) + (lever > 0 ? 2.0 * std::fabs(M_p) / lever : 0.0);
    } else if (eccentric) {
        // N acts at half the plate thickness from the weld; the divisor 2000 halves t2 and turns
        // mm into m. M_p lowers or raises this moment depending on the side.
        delta_M = left ? N * t2 / 2000.0 - M_p : N * t2 / 2000.0 + M_p;
        if (delta_M > 0.001 && a < 0.001)
            return _Not_Determinable(k, list, detail,
                                     "%swirksame Nahtdicke = 0  ê  Kräfte nicht ermittelbar %s\n");
        // Only a positive moment, which opens the root, adds to N. For N = 100000 N, t2 = 10 mm,
        // M_p = 0 and a = 4 mm, delta_M is 500 Nm and n = 100000 + 1000 * 500 / 4 = 225000 N.
        n = delta_M > 0.001 ? std::fabs(N + 1000.0 * delta_M / a) : std::fabs(N);
    } else {
        double m = lever > 0 ? M_p / lever : 0.0;
        // One weld of a pair carries half of N and its share of the couple M_p / t2. With N =
        // 100000 N, M_p = 200 Nm and t2 = 10 mm the left weld gets 70000 N and the right one 30000
        // N.
        n = left ? std::fabs(N / 2.0 + m) : std::fabs(N / 2.0 - m);
    }
    // M_s is spread linearly along the weld, which gives 6 M / l² at its end; 6000 also turns Nm
    // into Nmm. M_s = 300 Nm on l = 200 mm adds 9000 N to n, or 45 N/mm.
    double F_N = shear_only ? 0.0 : (n + 6000.0 * std::fabs(M_s) / l) / l;
    double F_Vp = std::fabs(k->V_p_Ed) / l, F_Vs = std::fabs(k->V_s_Ed) / l;
    double s = std::sin(phi * Degree), c = std::cos(phi * Degree);
    // Turns the forces in plate 2 into the throat plane and from N/mm into N/m. With F_N = 100
    // N/mm, no F_Vs and phi = 45° both components are about 70700 N/m.
    k->F_sigma_perp = 1000.0 * (F_N * s + F_Vs * c);
    k->F_tau_perp = 1000.0 * (F_N * c - F_Vs * s);
    k->F_tau_par = 1000.0 * F_Vp;
    double F_w = shear_only
                     ? std::hypot(k->F_tau_perp, k->F_tau_par)
                     : std::sqrt(k->F_sigma_perp * k->F_sigma_perp + k->F_tau_perp * k->F_tau_perp +
                                 k->F_tau_par * k->F_tau_par);
    k->F_w_Ed = F_w;
    // The resultant is also written to the given force and stress, so these fields describe the
    // same load after a run with forces.
    k->F_w_Ed_given = F_w;
    k->sigma_w_Ed_given = a < 0.001 ? 0.0 : 0.001 * F_w / a;
    if (list && detail >= 1 && sides <= 0)
        Write_Oli_Text(list, "%sbezogen auf 2 Nähte  ê  l╬\\eff╬r = %.1lf mm\n", P, l);
    if (list && detail >= 2) {
        Write_Oli_Text(list, "%sBemessungswerte der %smaximalen Kräfte:\n", P,
                       full_butt ? "" : "im Wurzelpunkt wirkenden ");
        if (eccentric && delta_M > 0.001)
            Write_Oli_Text(
                list,
                "%sZusatzmoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s "
                "M╬\\%s,Ed╬r = %.2lf kNm\n",
                P, "p", D, left ? "-" : "+", "p", delta_M * 0.001);
        else if (eccentric && delta_M < -0.001)
            Write_Oli_Text(list,
                           "%sZusatzmoment aus Lastexzentrizität muss nicht berücksichtigt werden "
                           "(kein Zug in der Nahtwurzel)\n",
                           P);
        if (!shear_only) {
            bool has_M_p = std::fabs(M_p) > 0.001, has_M_s = std::fabs(M_s) > 0.001;
            bool pair_member = sides >= 1 && !eccentric && !full_butt;
            bool eccentric_term = eccentric && delta_M > 0.001;
            bool plain = !pair_member && !eccentric_term && !has_M_s && (!has_M_p || eccentric);
            Write_Oli_Text(list, "%sF╬\\N,Ed╬r = ", P);
            if (plain) {
                Write_Oli_Text(list, "N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/cm\n", F_N * 0.01);
            } else {
                Write_Oli_Text(list, "(N╬\\Ed╬r");
                if (pair_member) {
                    Write_Oli_Text(list, "/2");
                    if (has_M_p)
                        Write_Oli_Text(list, " %s M╬\\%s,Ed╬r/t╬\\2╬r", left ? "+" : "-", "p");
                } else if (full_butt && has_M_p) {
                    Write_Oli_Text(list, " + M╬\\%s,Ed╬r%s6/t╬\\2╬r", "p", D);
                } else if (sides <= 0 && has_M_p) {
                    Write_Oli_Text(list, " + 2%sM╬\\%s,Ed╬r/t╬\\2╬r", D, "p");
                } else if (eccentric_term) {
                    Write_Oli_Text(list, " + úM╬\\%s,Ed╬r/a", "p");
                }
                if (has_M_s)
                    Write_Oli_Text(list, " + M╬\\%s,Ed╬r%s6/l╬\\eff╬r", "s", D);
                Write_Oli_Text(list, ")");
                Write_Oli_Text(list, " / l╬\\eff╬r = %.2lf kN/cm\n", F_N * 0.01);
            }
        }
        // F_N, F_Vp and F_Vs are in N/mm and need the factor 0.01 for kN/cm, while the throat
        // forces in N/m need 0.00001.
        if (F_Vp > 0.001)
            Write_Oli_Text(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/cm\n", P, "p",
                           "p", F_Vp * 0.01);
        if (F_Vs > 0.001)
            Write_Oli_Text(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/cm\n", P, "s",
                           "s", F_Vs * 0.01);
        Write_Oli_Text(list,
                       "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = "
                       "%.2lf°):\n",
                       P, phi);
        if (std::fabs(k->F_sigma_perp) > 0.001) {
            Write_Oli_Text(list, "%sF╬\\Ed╬r(╠╬\\%s╬r) = F╬\\N,Ed╬r%ssin(║)", P, "s", D);
            if (F_Vs > 0.001)
                Write_Oli_Text(list, " + F╬\\V%s,Ed╬r%scos(║)", "s", D);
            Write_Oli_Text(list, " = %.2lf kN/cm\n", k->F_sigma_perp * 0.00001);
        } else {
            Write_Oli_Text(list, "%sF╬\\Ed╬r(╠╬\\%s╬r) = 0\n", P, "s");
        }
        if (std::fabs(k->F_tau_perp) > 0.001) {
            Write_Oli_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\N,Ed╬r%scos(║)", P, "s", D);
            if (F_Vs > 0.001)
                Write_Oli_Text(list, " - F╬\\V%s,Ed╬r%ssin(║)", "s", D);
            Write_Oli_Text(list, " = %.2lf kN/cm\n", k->F_tau_perp * 0.00001);
        } else {
            Write_Oli_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", P, "s");
        }
        if (std::fabs(k->F_tau_par) > 0.001)
            Write_Oli_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/cm\n", P, "p", "p",
                           k->F_tau_par * 0.00001);
        else
            Write_Oli_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", P, "p");
    } else if (list && detail == 1) {
        Write_Oli_Text(list, "%sKräfte auf der wirksamen Nahtfläche:  ", P);
        if (std::fabs(k->F_sigma_perp) > 0.001)
            Write_Oli_Text(list, "F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/cm  ", "s",
                           k->F_sigma_perp * 0.00001);
        if (std::fabs(k->F_tau_perp) > 0.001)
            Write_Oli_Text(list, "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/cm  ", "s",
                           k->F_tau_perp * 0.00001);
        if (std::fabs(k->F_tau_par) > 0.001)
            Write_Oli_Text(list, "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/cm  ", "p", k->F_tau_par * 0.00001);
        Write_Oli_Text(list, "\n");
    }
    // The directional method passes false, as it judges the components and not their resultant.
    if (resultant)
        _Resultant_Text(k, list, detail);
    return 0;
}

// Leaves the resultant throat force in F_w_Ed for each load kind: computed from plate forces,
// copied from a force per unit length, or formed from a stress and the throat.
int Calc_Weld_Throat_Stresses(Weld_Connection *k, FILE *list, int detail) {
    if (!k)
        return 1;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    bool simplified = !(k->method & WELD_DIRECTIONAL);
    double a = k->weld.a;
    const char *heading = "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden "
                          "resultierenden Kraft:\n";
    if (k->load_kind == WELD_LOAD_FORCES)
        return _Throat_Forces(k, list, detail, simplified);
    if (k->load_kind == WELD_LOAD_PER_LENGTH) {
        // A force on a weld without a throat is an error; with no force either, the weld passes on
        // with a stress of 0.
        if (a < 0.001 && k->F_w_Ed_given > 0.001) {
            if (list && detail >= 2)
                Write_Oli_Text(list, heading, P);
            if (list)
                Write_Oli_Text(list, "%swirksame Nahtdicke = 0  ê  Kraft nicht wirksam %s\n", P,
                               Get_Red_Exclamation_Mark());
            k->F_w_Ed = 0.0;
            return 1;
        }
        k->F_w_Ed = k->F_w_Ed_given;
        // Keeps the stress consistent with the given force: 200000 N/m on a 4 mm throat is 50
        // N/mm².
        k->sigma_w_Ed_given = a < 0.001 ? 0.0 : 0.001 * k->F_w_Ed / a;
        if (list && detail >= 1 && k->weld.l_w > 0.1) {
            Write_Oli_Text(list, "%s%s", P,
                           detail == 1 ? "Nahtkraft "
                                       : "Bemessungswert der auf die wirksame Nahtfläche "
                                         "einwirkenden Kraft ");
            Write_Oli_Text(list, "F╬\\w,Ed╬r = %.2lf kN/cm\n", k->F_w_Ed * 0.00001);
        }
        return 0;
    }
    if (a < 0.001 && k->sigma_w_Ed_given > 0.001) {
        if (list && detail >= 2)
            Write_Oli_Text(list, heading, P);
        if (list)
            Write_Oli_Text(list, "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n", P,
                           Get_Red_Exclamation_Mark());
        k->F_w_Ed = 0.0;
        return 1;
    }
    // The reverse of the step above: 50 N/mm² on 4 mm gives 200000 N/m, printed as 2.00 kN/cm.
    k->F_w_Ed = 1000.0 * k->sigma_w_Ed_given * a;
    k->F_w_Ed_given = k->F_w_Ed;
    if (list && detail >= 1) {
        if (detail >= 2)
            Write_Oli_Text(list, heading, P);
        Write_Oli_Text(list, detail >= 2 ? "%s" : "%sresultierende Nahtkraft ", P);
        Write_Oli_Text(list, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa", D);
        Write_Oli_Text(list, " = %.2lf kN/cm\n", k->F_w_Ed * 0.00001);
    }
    return 0;
}

// One strength against its stress: error, zero note or the result line.
static int _Condition(Weld_Connection *k, FILE *list, const char *index, double stress,
                      double strength, bool missing, const char *label) {
    const char *P = Oli_Line_Prefix;
    // The order of the tests matters: a missing factor also leaves the strength at 0, and asked
    // second it would pass as a mere note instead of an error.
    if (missing || strength < -0.001) {
        if (list)
            Write_Oli_Text(list, "%s╬HFehler╬r: f╬\\%sw,d╬r < 0 %s\n", P, index,
                           Get_Red_Exclamation_Mark());
        return 1;
    }
    // A strength of practically zero skips the condition without failing it, and so keeps the
    // division below away from zero.
    if (std::fabs(strength) <= 0.001) {
        if (list)
            Write_Oli_Text(list, "%sf╬\\%sw,d╬r = 0  ê  Nachweis wird nicht geführt %s\n", P, index,
                           Get_Blue_Exclamation_Mark());
        return 0;
    }
    double U = _Snap(stress / strength);
    if (list)
        Write_Oli_Text(
            list,
            "%s╠╬\\%s,w,Ed╬r = %.2lf N/mm²  %s  f╬\\%sw,d╬r = %.2lf N/mm²  ê  U╬\\%s╬r = "
            "%.3lf  %s  1  %s\n",
            P, index, stress, Get_Comparison_Sign(stress, strength), index, strength, label, U,
            Get_Comparison_Sign(U, 1.0), _Mark(U));
    _Take_U(k, U);
    return 0;
}

// _Condition without a list, given the quotient of stress and strength.
static int _Quiet_Condition(double quotient, double strength, bool missing, double *U_max) {
    // Keeps the order of the tests in _Condition. The quotient was formed beforehand and may be
    // infinite or not a number; it is not looked at until the strength has been accepted.
    if (missing || strength < -0.001)
        return 1;
    if (std::fabs(strength) <= 0.001)
        return 0;
    const double U = _Snap(quotient);
    if (U > *U_max)
        *U_max = U;
    return 0;
}

// Runs both directional conditions for a batch of points. Stresses and quotients are computed
// first for the whole batch, then a second loop judges them one by one.
void _Weld_Directional_Conditions(Weld_Throat_Points *p) {
    const int n = p->n;
    // The buffers live on the stack with a fixed size, so p->n must not exceed CAPACITY; this is
    // not checked here.
    double U_1[Weld_Throat_Points::CAPACITY], U_2[Weld_Throat_Points::CAPACITY];
    // The square roots and quotients of the points do not wait for one another; a quotient
    // that no condition takes (a strength missing or too small) is not used.
    int i = 0;
#if defined(__SSE2__)
    // Two points at a time: each lane is rounded as the single operation rounds it.
    const __m128d three = _mm_set1_pd(3.0);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    // The condition i + 2 <= n leaves an odd last point to the plain loop below: with n = 5 the
    // pairs 0-1 and 2-3 run here and point 4 runs there.
    for (; i + 2 <= n; i += 2) {
        const __m128d sp = _mm_loadu_pd(p->sigma_perp + i), tp = _mm_loadu_pd(p->tau_perp + i),
                      tl = _mm_loadu_pd(p->tau_par + i);
        const __m128d shear = _mm_add_pd(_mm_mul_pd(tp, tp), _mm_mul_pd(tl, tl));
        const __m128d s1 = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(sp, sp), _mm_mul_pd(three, shear)));
        // The mask clears the sign bit, which is the absolute value, as std::fabs gives it in the
        // plain loop.
        const __m128d s2 = _mm_and_pd(sp, magnitude);
        _mm_storeu_pd(p->sigma_1 + i, s1);
        _mm_storeu_pd(p->sigma_2 + i, s2);
        _mm_storeu_pd(U_1 + i, _mm_div_pd(s1, _mm_loadu_pd(p->f_1w_d + i)));
        _mm_storeu_pd(U_2 + i, _mm_div_pd(s2, _mm_loadu_pd(p->f_2w_d + i)));
    }
#endif
    // Goes on from the i the paired loop reached, or does the whole batch without SSE2. Both loops
    // must hold the same formulas, or a result would depend on the position of its point.
    for (; i < n; ++i) {
        const double sp = p->sigma_perp[i], tp = p->tau_perp[i], tl = p->tau_par[i];
        const double s1 = std::sqrt(sp * sp + 3.0 * (tp * tp + tl * tl));
        const double s2 = std::fabs(sp);
        p->sigma_1[i] = s1;
        p->sigma_2[i] = s2;
        U_1[i] = s1 / p->f_1w_d[i];
        U_2[i] = s2 / p->f_2w_d[i];
    }
    for (i = 0; i < n; ++i) {
        double U = 0.0;
        int failed = _Quiet_Condition(U_1[i], p->f_1w_d[i], p->missing[i], &U);
        // Condition 2 is skipped without a normal stress, as in _Directional.
        if (p->sigma_2[i] > 0.001)
            failed |= _Quiet_Condition(U_2[i], p->f_2w_d[i], p->missing[i], &U);
        p->failed[i] = failed;
        // A failed point gets -1, so it cannot be taken for a weld with low utilisation.
        p->U[i] = failed ? -1.0 : U;
    }
}

static void _Strength_Line_1(FILE *list, int detail, double f1, double f_u, double beta_w) {
    Write_Oli_Text(list, "%sTragfähigkeit einer Schweißnaht (Bed.1):  ", Oli_Line_Prefix);
    Write_Oli_Text(list, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.2lf N/mm²",
                   Oli_Multiplication_Dot, f1);
    if (detail >= 2)
        Write_Oli_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", f_u, beta_w);
    Write_Oli_Text(list, "\n");
}

static void _Strength_Line_2(FILE *list, int detail, double f2, double f_u) {
    Write_Oli_Text(list, "%sTragfähigkeit einer Schweißnaht (Bed.2):  ", Oli_Line_Prefix);
    Write_Oli_Text(list, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.2lf N/mm²",
                   Oli_Multiplication_Dot, f2);
    if (detail >= 2)
        Write_Oli_Text(list, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
    Write_Oli_Text(list, "\n");
}

// Runs the directional method: strengths first, then the stresses for the given load kind, then
// condition 1 on the combined stress and condition 2 on the normal stress. Without k->checks it
// ends after the strengths.
static int _Directional(Weld_Connection *k, FILE *list, int detail, const char *label) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    double gamma = _Gamma_M2(k), f_u, beta_w;
    Get_Weld_Governing_Plate(&k->plate_1, &k->plate_2, &f_u, &beta_w);
    bool missing = _Factors_Missing(gamma, beta_w);
    // For f_u = 360, beta_w = 0.8 and gamma_M2 = 1.25 this gives f1 = 360 and f2 = 0.9 * 360 /
    // 1.25 = 259.2 N/mm².
    double f1 = missing ? 0.0 : f_u / (beta_w * gamma);
    double f2 = missing ? 0.0 : 0.9 * f_u / gamma;
    k->f_1w_d = f1;
    k->f_2w_d = f2;
    if (!k->checks) {
        if (missing) {
            if (list)
                Write_Oli_Text(list, "%s╬HFehler╬r: f╬\\1w,d╬r < 0 %s\n", P,
                               Get_Red_Exclamation_Mark());
            return 1;
        }
        if (!list)
            return 0;
        if (detail >= 2) {
            Write_Oli_Text(list, "%sBedingung 1:\n", P);
            _Strength_Line_1(list, detail, f1, f_u, beta_w);
            Write_Oli_Text(list, "%sBedingung 2:\n", P);
            _Strength_Line_2(list, detail, f2, f_u);
        } else if (detail == 1) {
            _Strength_Line_1(list, detail, f1, f_u, beta_w);
            _Strength_Line_2(list, detail, f2, f_u);
        } else {
            Write_Oli_Text(list, "%sTragfähigkeiten einer Schweißnaht:", P);
            Write_Oli_Text(list, "  f╬\\1w,d╬r = %.2lf N/mm²", f1);
            Write_Oli_Text(list, ", f╬\\2w,d╬r = %.2lf N/mm²", f2);
            Write_Oli_Text(list, "\n");
        }
        return 0;
    }
    double a = k->weld.a;
    if (k->load_kind == WELD_LOAD_FORCES) {
        if (_Throat_Forces(k, list, detail, false)) {
            // 1000 stands for a utilisation that cannot be found; it fails the verdict, and
            // _Summary does not print it as a number.
            k->U_max = 1000.0;
            return 1;
        }
    }
    // Given stresses are used as they stand; for the other load kinds they are formed here from
    // the throat forces.
    if (k->load_kind != WELD_LOAD_STRESSES) {
        bool forces = std::fabs(k->F_sigma_perp) > 0.001 || std::fabs(k->F_tau_perp) > 0.001 ||
                      std::fabs(k->F_tau_par) > 0.001;
        if (a < 0.001 && forces) {
            if (list) {
                if (detail >= 2)
                    Write_Oli_Text(list,
                                   "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden "
                                   "Spannungen:\n",
                                   P);
                Write_Oli_Text(list,
                               "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n", P,
                               Get_Red_Exclamation_Mark());
            }
            k->sigma_1_w_Ed = 0.0;
            k->U_max = 1000.0;
            return 1;
        }
        // N/m to N/mm, then divided by the throat: 70700 N/m on 4 mm gives 17.7 N/mm². The zero
        // for a missing throat is reached only without forces, as the test above has returned
        // otherwise.
        k->sigma_perp = a < 0.001 ? 0.0 : 0.001 * std::fabs(k->F_sigma_perp) / a;
        k->tau_perp = a < 0.001 ? 0.0 : 0.001 * std::fabs(k->F_tau_perp) / a;
        k->tau_par = a < 0.001 ? 0.0 : 0.001 * std::fabs(k->F_tau_par) / a;
    }
    double sp = k->sigma_perp, tp = k->tau_perp, tl = k->tau_par;
    if (list && detail >= 2) {
        Write_Oli_Text(
            list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n",
            P);
        Write_Oli_Text(list, "%s", P);
        if (std::fabs(sp) > 0.001)
            Write_Oli_Text(list, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.2lf N/mm²,", "s", "s", sp);
        else
            Write_Oli_Text(list, "╠╬\\%s╬r = 0,", "s");
        if (std::fabs(tp) > 0.001)
            Write_Oli_Text(list, "  Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²,", "s", "s", tp);
        else
            Write_Oli_Text(list, "  Í╬\\%s╬r = 0,", "s");
        if (std::fabs(tl) > 0.001)
            Write_Oli_Text(list, "  Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²\n", "p", "p", tl);
        else
            Write_Oli_Text(list, "  Í╬\\%s╬r = 0\n", "p");
    } else if (list && detail == 1) {
        Write_Oli_Text(list, "%sSpannungen auf der wirksamen Nahtfläche:  ", P);
        if (std::fabs(sp) > 0.001)
            Write_Oli_Text(list, "╠╬\\%s╬r = %.2lf N/mm²  ", "s", sp);
        if (std::fabs(tp) > 0.001)
            Write_Oli_Text(list, "Í╬\\%s╬r = %.2lf N/mm²  ", "s", tp);
        if (std::fabs(tl) > 0.001)
            Write_Oli_Text(list, "Í╬\\%s╬r = %.2lf N/mm²  ", "p", tl);
        Write_Oli_Text(list, "\n");
    }
    // The shear stresses count three times in the square. With normal and transverse shear stress
    // both 17.7 N/mm², s1 is twice that, 35.4 N/mm².
    double s1 = std::sqrt(sp * sp + 3.0 * (tp * tp + tl * tl));
    k->sigma_1_w_Ed = s1;
    if (list && detail >= 2)
        Write_Oli_Text(list, "%sBedingung 1:\n", P);
    if (list && detail >= 1) {
        Write_Oli_Text(
            list,
            "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.2lf N/mm²\n", P,
            "s", D, "s", "p", s1);
        if (!missing)
            _Strength_Line_1(list, detail, f1, f_u, beta_w);
    }
    int result = _Condition(k, list, "1", s1, f1, missing, label);
    double s2 = std::fabs(sp);
    k->sigma_2_w_Ed = s2;
    if (s2 > 0.001) {
        if (list && detail >= 2)
            Write_Oli_Text(list, "%sBedingung 2:\n", P);
        if (list && detail >= 1) {
            Write_Oli_Text(list, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.2lf N/mm²\n", P, "s", s2);
            if (!missing)
                _Strength_Line_2(list, detail, f2, f_u);
        }
        // The results are joined with a bitwise or, so an error in condition 1 is kept while
        // condition 2 still gets its line.
        result |= _Condition(k, list, "2", s2, f2, missing, label);
    }
    return result;
}

// The simplified method's comparison of F_w,Ed with F_w,Rd.
static int _Simplified_Line(Weld_Connection *k, FILE *list, int resistance_failed,
                            const char *label) {
    const char *P = Oli_Line_Prefix;
    // The load is tested before the resistance, so a negative force is reported even if the
    // resistance failed as well.
    if (k->F_w_Ed < -0.001) {
        if (list)
            Write_Oli_Text(list, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n", P,
                           Get_Red_Exclamation_Mark());
        return 1;
    }
    if (resistance_failed) {
        if (list)
            Write_Oli_Text(list, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n", P,
                           Get_Red_Exclamation_Mark());
        return 1;
    }
    // No resistance means no check and no error: U_max is left as it was.
    if (k->F_w_Rd < 0.001) {
        if (list)
            Write_Oli_Text(list, "%sF╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", P,
                           Get_Blue_Exclamation_Mark());
        return 0;
    }
    double U = _Snap(k->F_w_Ed / k->F_w_Rd);
    if (list)
        Write_Oli_Text(
            list,
            "%sF╬\\w,Ed╬r = %.2lf kN/cm  %s  F╬\\w,Rd╬r = %.2lf kN/cm  ê  U╬\\%s╬r = %.3lf  "
            "%s  1  %s\n",
            P, k->F_w_Ed * 0.00001, Get_Comparison_Sign(k->F_w_Ed, k->F_w_Rd), k->F_w_Rd * 0.00001,
            label, U, Get_Comparison_Sign(U, 1.0), _Mark(U));
    _Take_U(k, U);
    return 0;
}

int Check_Weld_Throat(Weld_Connection *k, FILE *list, int detail, const char *label) {
    if (!k)
        return 1;
    if (!label)
        label = "";
    // The directional method handles a run without checks itself; the rest of this function is the
    // simplified method.
    if (k->method & WELD_DIRECTIONAL)
        return _Directional(k, list, detail, label);
    // The load must be on the throat before the comparison. If that fails, the resistance is not
    // computed and U_max marks the check as impossible.
    if (k->checks && Calc_Weld_Throat_Stresses(k, list, detail)) {
        k->U_max = 1000.0;
        return 1;
    }
    int failed = Calc_Weld_Resistance_Simplified(k, list, detail);
    if (!k->checks)
        return failed;
    // _Simplified_Line is called even if the resistance failed, because it writes the error line.
    return _Simplified_Line(k, list, failed, label) | failed;
}

int Check_Butt_Weld(Weld_Connection *k, FILE *list, int detail, const char *label) {
    if (!k)
        return 1;
    if (!label)
        label = "";
    Weld *w = &k->weld;
    double t1 = k->plate_1.t, t2 = k->plate_2.t;
    // For plates in line the thinner plate limits the weld; otherwise the thickness of plate 2
    // does.
    double t = w->theta < 0.001 ? std::fmin(t1, t2) : t2;
    bool through = w->full_penetration != 0;
    // A partial weld whose throat fills the plate counts as welded through: for t = 10 mm that is
    // a = 10 from one side or a = 5 from both. An unstated side is never promoted.
    if (!through && ((k->sides > 0 && std::fabs(w->a - t) <= 0.001) ||
                     (k->sides == 0 && std::fabs(w->a - t / 2.0) <= 0.001))) {
        through = true;
        if (list && detail >= 2)
            Write_Oli_Text(list, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", Oli_Line_Prefix,
                           w->a);
    }
    if (!through)
        return Check_Weld_Throat(k, list, detail, label);
    // A weld through the thickness is verified as a fully penetrated one: its throat forces
    // take the whole N over l_eff, not the half of one weld of a pair.
    double saved_a = w->a;
    // These fields are changed for the calculation and put back at the end, so the code between
    // must not return early; stop serves that purpose.
    int saved_sides = k->sides, saved_full = w->full_penetration;
    w->a = t;
    k->sides = 1;
    w->full_penetration = 1;
    int result = 0;
    if (k->method & WELD_DIRECTIONAL) {
        result = _Directional(k, list, detail, label);
    } else {
        bool stop = false;
        if (k->checks) {
            if (k->load_kind == WELD_LOAD_FORCES) {
                if (Calc_Weld_Throat_Stresses(k, list, detail)) {
                    k->U_max = 1000.0;
                    result = 1;
                    stop = true;
                }
            } else if (k->load_kind == WELD_LOAD_PER_LENGTH) {
                k->F_w_Ed = k->F_w_Ed_given;
            } else {
                // The stress acts over the full plate thickness, so t takes the place of the
                // entered throat.
                k->F_w_Ed = 1000.0 * k->sigma_w_Ed_given * t;
            }
        }
        if (!stop) {
            int failed = Calc_Weld_Resistance_Simplified(k, list, detail);
            result = failed;
            // Without a force there is nothing to compare, and the result is that of the
            // resistance alone.
            if (k->checks && k->F_w_Ed > 0.001)
                result |= _Simplified_Line(k, list, failed, label);
        }
    }
    w->a = saved_a;
    k->sides = saved_sides;
    w->full_penetration = saved_full;
    return result;
}

// Plug weld (EN 1993-1-8 4.3.5 with the strength of 4.5.3.3): the resistance over the
// perimeter of the hole.
static int _Check_Plug_Weld(Weld_Connection *k, FILE *list, int detail, const char *label) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const Weld *w = &k->weld;
    if (k->checks) {
        // Plate forces go through the common throat calculation; the other two kinds are turned
        // into F_w_Ed right here.
        if (k->load_kind == WELD_LOAD_FORCES) {
            if (Calc_Weld_Throat_Stresses(k, list, detail)) {
                k->U_max = 1000.0;
                return 1;
            }
        } else if (k->load_kind == WELD_LOAD_PER_LENGTH) {
            k->F_w_Ed = k->F_w_Ed_given;
        } else {
            k->F_w_Ed = 1000.0 * k->sigma_w_Ed_given * w->a;
        }
    }
    // For a long hole the part beyond the round ends is l - d; a length not given or below d
    // counts as a round hole.
    double d = w->d, extra = std::fmax(w->l - d, 0.0);
    // Circle plus rectangle: d = 20 and l = 50 mm give 314 + 30 * 20 = 914 mm².
    double A_w = M_PI * d * d / 4.0 + extra * d;
    k->A_w = A_w;
    if (list && detail >= 1)
        Write_Oli_Text(list,
                       "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n",
                       P, D, D, A_w * 0.01);
    double gamma = _Gamma_M2(k), f_u, beta_w;
    Get_Weld_Governing_Plate(&k->plate_1, &k->plate_2, &f_u, &beta_w);
    bool missing = _Factors_Missing(gamma, beta_w);
    double f = missing ? 0.0 : f_u / std::sqrt(3.0) / (beta_w * gamma);
    k->f_vw_d = f;
    if (list && detail >= 2 && !missing) {
        Write_Oli_Text(
            list,
            "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = "
            "%.2lf N/mm²",
            P, D, f);
        Write_Oli_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", f_u, beta_w);
        Write_Oli_Text(list, "\n");
    }
    // Spreads the area's resistance over the edge of the hole, to match a force per unit length.
    // With d = 20 and l = 50 mm the edge is 62.8 + 60 = 122.8 mm, so area over edge is 7.44 mm;
    // for a round hole it is d / 4.
    double perimeter = M_PI * d + 2.0 * extra;
    double F = perimeter > 0.001 ? 1000.0 * f * A_w / perimeter : 0.0;
    k->F_w_Rd = F;
    if (list && detail >= 1 && !missing) {
        Write_Oli_Text(list,
                       "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = "
                       "f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = %.2lf kN/cm",
                       P, D, D, D, F * 0.00001);
        if (detail == 1)
            Write_Oli_Text(list, ",  f╬\\vw,d╬r = %.2lf N/mm²", f);
        Write_Oli_Text(list, "\n");
    }
    bool failed = missing || F < -0.001;
    // The return value can be dropped, as failed already holds the error and a negative force does
    // not get here.
    if (k->checks && k->F_w_Ed > 0.001)
        _Simplified_Line(k, list, failed, label);
    else if (missing && list)
        Write_Oli_Text(list, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n", P, Get_Red_Exclamation_Mark());
    return failed ? 1 : 0;
}

// The throat that a fillet weld over a packing plate needs. Changes no result.
static void _Packing_Plate(Weld_Connection *k, FILE *list, int detail) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const Weld *w = &k->weld;
    if (list) {
        Write_Oli_Text(list, "%s╬HSchweißen mit Futterblechen\n", P);
        _Indent(0.3);
    }
    double phi = w->theta;
    // With welds on both sides the sharper angle is taken: 120° is treated as 60°.
    if (k->sides == 0)
        phi = std::fmin(w->theta, 180.0 - w->theta);
    if (list && detail >= 2 && std::fabs(phi - 90.0) > 0.001)
        Write_Oli_Text(list, "%sminimaler Neigungswinkel ┌ = %.0lf°\n", P, phi);
    // The lower bound keeps the division by c finite as the angle nears 180°.
    double c = std::cos(phi / 2.0 * Degree);
    if (c < 0.001)
        c = 0.001;
    double a = w->a, a_erf;
    // Scales the throat to full use: a = 4 mm at U_max = 0.9 needs 3.6 mm. U_max must therefore be
    // final; without a utilisation the throat itself is taken.
    if (k->U_max >= 0.001) {
        a_erf = k->U_max * a;
        if (list && detail >= 2)
            Write_Oli_Text(list,
                           "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  "
                           "U╬\\max╬r = %.3lf\n",
                           P, D, a_erf, k->U_max);
    } else {
        a_erf = a;
        if (list && detail >= 2)
            Write_Oli_Text(list, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n", P, a_erf);
    }
    // The required throat never goes below 3 mm.
    if (a_erf < 3.0 - 0.001) {
        if (list && detail >= 2)
            Write_Oli_Text(list,
                           "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n",
                           P, a_erf, 3.0, 3.0);
        a_erf = 3.0;
    }
    double a1 = a_erf / c;
    if (list && detail >= 2)
        Write_Oli_Text(
            list,
            "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = "
            "%.1lf mm,  cos(┌/2) = %.3lf\n",
            P, a1, c);
    // A packing plate thinner than the leg has to be bridged by the weld; a thicker one can take
    // welds of its own.
    bool across = k->t_p < a1 - 0.001;
    if (across) {
        // Lengthens the leg by the plate and goes back to the throat. With 3.6 mm, 90° and t_p = 3
        // mm: a1 = 5.09, and (5.09 + 3) * 0.707 = 5.7 mm.
        a_erf = (a1 + k->t_p) * c;
        if (list) {
            if (detail >= 2)
                Write_Oli_Text(
                    list,
                    "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n  ", P);
            else if (detail == 1)
                Write_Oli_Text(list, "%s", P);
            if (detail >= 1)
                Write_Oli_Text(
                    list,
                    "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = "
                    "%.1lf mm\n",
                    D, a_erf);
        }
    } else if (list) {
        if (detail >= 2)
            Write_Oli_Text(
                list, "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n  ",
                P);
        else if (detail == 1)
            Write_Oli_Text(list, "%s", P);
        if (detail >= 1)
            Write_Oli_Text(
                list,
                "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte "
                "der Dicke 2 x a╬\\erf╬r = %.1lf mm.\n",
                a_erf);
    }
    if (list) {
        if (k->checks) {
            // Without a throat the ratio is set to 2, which reads as too thin; an excess below one
            // per mille is accepted as in _Snap.
            double ratio = a > 0.0 ? a_erf / a : 2.0;
            bool too_thin = ratio >= 1.001;
            Write_Oli_Text(list, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm", P, a,
                           Get_Comparison_Sign(a, a_erf), a_erf);
            Write_Oli_Text(list, "  %s\n", too_thin ? Get_Not_Ok_Mark() : Get_Ok_Mark());
        } else if (detail == 0) {
            Write_Oli_Text(list,
                           across ? "%sa╬\\erf╬r = %.1lf mm\n" : "%s2 x a╬\\erf╬r = %.1lf mm\n", P,
                           a_erf);
        }
        _Indent(-0.3);
    }
}

static void _Summary(Weld_Connection *k, FILE *list, int detail) {
    if (!k->checks || !k->summary || !list)
        return;
    const char *P = Oli_Line_Prefix;
    double U = k->U_max;
    // The upper limit keeps the marker value 1000 from being printed as a utilisation.
    if (detail >= 1 && U > 0.001 && U < 999.999) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s", P);
        if (detail == 1)
            Write_Oli_Text(list, "maximale Ausnutzung U╬\\max╬r");
        else
            Write_Oli_Text(list, "╬Hmaximale Ausnutzung U╬\\max╬r╬H");
        Write_Oli_Text(list, " = %.3lf  %s  1  %s\n", U, Get_Comparison_Sign(U, 1.0),
                       U > 1.0 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    }
    // A failed verdict is written at every level of detail, a passed one from level 1 on. The
    // negative test catches the -1 set after a failed input check.
    if (U < -0.001 || U > 1.0 || (k->result_flags & WELD_NOT_COMPUTABLE)) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬B%s\n", P, Get_Check_Failed_Text());
    } else if (detail >= 1) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬B%s\n", P, Get_Check_Passed_Text());
    }
    Write_Ec3_Condition_Warning(list);
}

static void _Angle_Line(FILE *list, int detail, double theta) {
    if (list)
        Write_Oli_Text(list, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n", Oli_Line_Prefix,
                       detail >= 2 ? "╬H" : "", theta);
}

static void _Section(FILE *list, int detail, const char *heading) {
    // The indent is moved here and moved back in _Section_End under the same condition, so both
    // need the same list and detail.
    if (list && detail >= 2) {
        Write_Oli_Text(list, "%s╬H%s\n", Oli_Line_Prefix, heading);
        _Indent(0.3);
    }
}

static void _Section_End(FILE *list, int detail) {
    if (list && detail >= 2)
        _Indent(-0.3);
}

// Tells whether Check_Quiet_Line_Forces covers a connection: a fillet weld with one throat to
// check, line forces and no packing. The method must equal WELD_DIRECTIONAL exactly, so an added
// option rules it out. The angle test mirrors the one in Check_Weld_Connection; k must not be
// null.
bool Is_Quiet_Line_Force_Check(const Weld_Connection *k) {
    const Weld *w = &k->weld;
    const bool two_throats = k->sides == 0 && w->theta > 0.1 && std::fabs(w->theta - 90.0) > 0.001;
    return w->kind == WELD_FILLET && !two_throats && k->method == WELD_DIRECTIONAL &&
           k->load_kind == WELD_LOAD_PER_LENGTH && k->checks && !k->packing;
}

// Takes gamma_M2, f_u and beta_w as ready values and checks no input, so the caller answers for
// both. On failure it returns 1 and leaves U_max at -1, as the complete check does.
int Check_Quiet_Line_Forces(double a, double F_sigma_perp, double F_tau_perp, double F_tau_par,
                            double gamma_M2, double f_u, double beta_w, double *U_max) {
    // As _Directional without a list, then the complete check's verdict.
    const bool missing = _Factors_Missing(gamma_M2, beta_w);
    const double f1 = missing ? 0.0 : f_u / (beta_w * gamma_M2);
    const double f2 = missing ? 0.0 : 0.9 * f_u / gamma_M2;
    const bool forces = std::fabs(F_sigma_perp) > 0.001 || std::fabs(F_tau_perp) > 0.001 ||
                        std::fabs(F_tau_par) > 0.001;
    *U_max = -1.0;
    if (a < 0.001 && forces)
        return 1;
    const double sp = a < 0.001 ? 0.0 : 0.001 * std::fabs(F_sigma_perp) / a;
    const double tp = a < 0.001 ? 0.0 : 0.001 * std::fabs(F_tau_perp) / a;
    const double tl = a < 0.001 ? 0.0 : 0.001 * std::fabs(F_tau_par) / a;
    // With a = 4 mm and normal and transverse shear forces of 70700 N/m, sp = tp = 17.7 and s1 =
    // 35.4 N/mm²; against f1 = 360 the utilisation is 0.098.
    const double s1 = std::sqrt(sp * sp + 3.0 * (tp * tp + tl * tl));
    double U = 0.0;
    // With a missing factor f1 is 0 and the quotient has no meaning; _Quiet_Condition rejects it
    // before use.
    int failed = _Quiet_Condition(s1 / f1, f1, missing, &U);
    const double s2 = std::fabs(sp);
    if (s2 > 0.001)
        failed |= _Quiet_Condition(s2 / f2, f2, missing, &U);
    if (!failed)
        *U_max = U;
    return failed;
}

int Check_Weld_Connection(Weld_Connection *k, FILE *list, int detail, int show_box,
                          const char *label) {
    if (!k)
        return 1;
    if (!label)
        label = "";
    if (detail < 0)
        detail = 0;
    // Results are cleared before the input check, so flags and U_max belong to this run.
    _Clear_Results(k);
    if (!k->skip_input_check && Check_Weld_Connection_Input(k, list, show_box, detail >= 2)) {
        k->result_flags |= WELD_NOT_COMPUTABLE;
        // Set before _Summary, which turns the negative value into a failed verdict.
        k->U_max = -1.0;
        _Summary(k, list, detail);
        return 1;
    }
    Weld *w = &k->weld;
    // Ends after the input rules: no strength is computed, and U_max stays at 0.
    if ((k->method & WELD_RULES_ONLY) || w->kind < WELD_FILLET || w->kind > WELD_PLUG) {
        _Summary(k, list, detail);
        return 0;
    }
    double theta = w->theta;
    int failed = 0;
    switch (w->kind) {
    case WELD_FILLET:
        _Section(list, detail, "Tragfähigkeit einer Kehlnaht");
        // An oblique fillet weld on both sides has two different throats, so the check runs twice:
        // for theta = 60 with 60° and then with 120°. U_max keeps the higher result, while the
        // other result fields hold the second run.
        if (k->sides == 0 && theta > 0.1 && std::fabs(theta - 90.0) > 0.001) {
            _Angle_Line(list, detail, theta);
            failed |= Check_Weld_Throat(k, list, detail, label);
            w->theta = 180.0 - theta;
            _Angle_Line(list, detail, w->theta);
            failed |= Check_Weld_Throat(k, list, detail, label);
            // The second run changed the angle in the record; the caller must get its own value
            // back.
            w->theta = theta;
        } else {
            failed |= Check_Weld_Throat(k, list, detail, label);
        }
        _Section_End(list, detail);
        break;
    case WELD_SLOT:
        _Section(list, detail, "Tragfähigkeit einer Schlitznaht");
        failed |= Check_Weld_Throat(k, list, detail, label);
        _Section_End(list, detail);
        break;
    case WELD_BUTT: {
        // Butt welds are checked with the supplementary angle, 120° for theta = 60; plates in line
        // keep their angle. Check_Butt_Weld reads it from the record, so it is written there and
        // restored after the runs.
        double check_angle = theta > 0.1 ? 180.0 - theta : theta;
        _Section(list, detail,
                 w->full_penetration ? "Tragfähigkeit einer durchgeschweißten Stumpfnaht"
                                     : "Tragfähigkeit einer nicht durchgeschweißten Stumpfnaht");
        w->theta = check_angle;
        // Two runs are needed only for a partial weld from both sides at an oblique angle; a weld
        // through the thickness is one throat.
        if (!w->full_penetration && k->sides == 0 && check_angle > 0.1 &&
            std::fabs(check_angle - 90.0) > 0.001) {
            _Angle_Line(list, detail, check_angle);
            failed |= Check_Butt_Weld(k, list, detail, label);
            w->theta = theta;
            _Angle_Line(list, detail, theta);
            failed |= Check_Butt_Weld(k, list, detail, label);
        } else {
            failed |= Check_Butt_Weld(k, list, detail, label);
        }
        w->theta = theta;
        _Section_End(list, detail);
        break;
    }
    default:
        _Section(list, detail, "Tragfähigkeit von Lochschweißungen");
        failed |= _Check_Plug_Weld(k, list, detail, label);
        _Section_End(list, detail);
        break;
    }
    if (failed) {
        k->result_flags |= WELD_NOT_COMPUTABLE | WELD_CHECK_ERROR;
        _Summary(k, list, detail);
        // Set after _Summary, which still works with the U_max the checks left; the caller then
        // sees -1 for a result it must not use.
        k->U_max = -1.0;
        return 1;
    }
    // Comes after the throat checks, because the required throat is scaled with the final U_max.
    if (w->kind == WELD_FILLET && k->packing && k->result_flags == 0)
        _Packing_Plate(k, list, detail);
    _Summary(k, list, detail);
    return 0;
}
