// Pin branch of the complete check of a bolted connection (EN 1993-1-8 3.13): geometric
// requirements of the eye bars (Table 3.9), shear, bearing, bending and tension of the
// pin, their interactions (Table 3.10), and for a replaceable pin the serviceability
// checks. Moments are N m in the record, printed in kNm.
#include <cmath>

#include "fastener/bolted_check_internal.h"
#include "fastener/fastener_internal.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// Checks a pin joint made of one eye bar 1 between two eye bars 2, where bar 1 carries the full
// force and each bar 2 half of it. _Check_Pin_Connection runs geometry, shear, bearing, bending
// and tension in turn, and each step stores its resistance in the shared results and adds failure
// bits to the status. The interactions come last because they read those stored resistances and
// the moment. A null list suppresses the output but not the calculation. The detail level adds
// formulas from 1 and input values and indentation from 2, so each section or heading that indents
// needs its matching end call under the same list and detail.
static void _Indent(double cm) {
    _Shift_Oli_Indent(cm);
}

// Every section of the pin branch is emphasised at every level.
static void _Section(Bolted_Check *k, const char *name) {
    if (!k->list)
        return;
    Write_Oli_Text(k->list, "%s╬H%s\n", Oli_Line_Prefix, name);
    // _Section_End takes this indent back under the same condition. A return between the two calls
    // would leave all later output shifted.
    if (k->detail >= 2)
        _Indent(0.3);
}

static void _Section_End(Bolted_Check *k) {
    if (k->list && k->detail >= 2)
        _Indent(-0.3);
}

// Yields 0 when the connection has no set of factors. Bending and contact stress test the result
// with _Factor_Missing before they divide by it.
static double _Factor(const Bolted_Connection *c, double Partial_Factors::*member) {
    return c->factors ? c->factors->*member : 0.0;
}

static const char *_Mark(bool ok) {
    return ok ? Get_Ok_Mark() : Get_Not_Ok_Mark();
}

// Sub-heading of one eye bar; level 2 indents its lines by a further 0.3 cm.
static void _Eye_Bar_Heading(Bolted_Check *k, const char *text, bool both, const char *suffix) {
    if (!k->list)
        return;
    // Below level 2 the heading is needed just to tell two bars apart, so a single checked bar
    // gets none. The suffix about half the force is for level 1, since level 2 prints that force
    // in its input line.
    if (k->detail >= 2) {
        Write_Oli_Text(k->list, "%s%s\n", Oli_Line_Prefix, text);
        _Indent(0.3);
    } else if (both) {
        Write_Oli_Text(k->list, "%s%s%s\n", Oli_Line_Prefix, text, k->detail == 1 ? suffix : "");
    }
}

// Counterpart of the indent in _Eye_Bar_Heading, which happens at level 2 whether or not both bars
// are checked.
static void _Eye_Bar_End(Bolted_Check *k) {
    if (k->list && k->detail >= 2)
        _Indent(-0.3);
}

// Type B distances: within 0.01 mm of the minimum counts as equal, and equal fails.
static bool _Distance_Passes(double *value, double minimum) {
    // The value is set to the minimum so that the printed number and comparison sign agree with
    // the verdict. For a minimum of 48 mm, 48.005 becomes 48 and fails, while 48.02 passes.
    if (std::fabs(*value - minimum) <= 0.01) {
        *value = minimum;
        return false;
    }
    return *value > minimum;
}

// Returns whether the bar meets its requirements; the caller sets the status. The verdict is
// complete before the list is tested, so it does not depend on printing. Geometry type 1 takes the
// thickness as given and checks the distances, any other type reaching the second half checks
// thickness, hole and, on request, the distances.
static bool _Check_Geometry_Of(Bolted_Check *k, int bar, bool distances) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    int detail = k->detail;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    double F = bar == 1 ? c->F_v_Ed : c->F_v_Ed / 2.0;
    double t = bar == 1 ? c->plate_1.t : c->plate_2.t;
    double f_y = bar == 1 ? c->plate_1.material.fy : c->plate_2.material.fy;
    double gamma = _Factor(c, &Partial_Factors::gamma_M0);
    double d0 = c->fastener.d0_rivet_pin, e1 = c->e_11, e2 = c->e_2;
    bool ok = true;
    if (c->geometry_type == 1) {
        // Force share of both minimum distances; the test keeps the division defined for a zero
        // thickness or yield strength. F = 100000 N, gamma = 1, t = 10 and f_y = 250 give 20 mm,
        // and with d0 = 30 that makes a_min = 40 and c_min = 30 mm.
        double base = t * f_y > 0.0 ? F * gamma / (2.0 * t * f_y) : 0.0;
        double a_min = base + 2.0 * d0 / 3.0, c_min = base + d0 / 3.0;
        // The distances are given from the hole centre, whereas the minima are clear distances
        // from the hole edge, so half the hole diameter is taken off. With d0 = 30, e1 = 55 gives
        // a = 40 mm.
        double a = e1 - 0.5 * d0, cc = e2 - 0.5 * d0;
        // Here equality passes, with 0.001 mm allowed for rounding, unlike the type B distances.
        bool a_ok = a_min <= a + 0.001, c_ok = c_min <= cc + 0.001;
        ok = a_ok && c_ok;
        if (!list)
            return ok;
        if (detail >= 2)
            Write_Oli_Text(list,
                           bar == 1
                               ? "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = "
                                 "%.1lf mm, F╬\\Ed╬r = %.2lf kN\n"
                               : "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = "
                                 "%.1lf mm, F╬\\Ed╬r/2 = %.1lf kN\n",
                           P, t, d0, F / 1000.0);
        if (detail >= 1)
            Write_Oli_Text(list,
                           "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = "
                           "(F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + 2/3%sd╬\\0╬r = %.1lf mm\n",
                           P, D, D, D, D, a_min);
        Write_Oli_Text(list,
                       "%sa = e╬\\1╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  a╬\\min╬r = %.1lf mm  %s\n", P,
                       D, a, Get_Comparison_Sign(a, a_min), a_min, _Mark(a_ok));
        if (detail >= 1)
            Write_Oli_Text(list,
                           "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = "
                           "(F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + d╬\\0╬r/3 = %.1lf mm\n",
                           P, D, D, D, c_min);
        Write_Oli_Text(list,
                       "%sc = e╬\\2╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  c╬\\min╬r = %.1lf mm  %s\n", P,
                       D, cc, Get_Comparison_Sign(cc, c_min), c_min, _Mark(c_ok));
        return ok;
    }
    // F = 100000 N, gamma = 1 and f_y = 250 give 0.7 times the root of 400, that is 14 mm. The
    // lower bound of 0 keeps a negative force from reaching the root.
    double t_min = f_y > 0.0 ? 0.7 * std::sqrt(std::fmax(0.0, F * gamma / f_y)) : 0.0;
    // The hole limit follows from the actual thickness and not from t_min: t = 14 mm allows d0 up
    // to 35 mm.
    double d0_max = 2.5 * t;
    bool t_ok = t_min <= t + 0.001, d_ok = d0 <= d0_max + 0.001;
    ok = t_ok && d_ok;
    // For d0 = 30 the minima are e1 = 48, c = 22.5, e1 - e2 = 9 and e2 = 37.5 mm. The limits for c
    // and e2 express the same condition, because c is e2 less half the hole: 22.5 + 15 = 37.5.
    double min_e1 = 1.6 * d0, min_c = 0.75 * d0, min_diff = 0.3 * d0, min_e2 = 1.25 * d0;
    // Working copies, because _Distance_Passes may overwrite them with the minimum; the distances
    // in the record stay as entered.
    double v_e1 = e1, v_c = e2 - d0 / 2.0, v_diff = e1 - e2, v_e2 = e2;
    bool e1_ok = true, c_ok = true, diff_ok = true, e2_ok = true;
    // Both bars use the same e1, e2 and hole, so the distances need checking once. When skipped,
    // the flags stay true and the list refers to eye bar 1.
    if (distances) {
        e1_ok = _Distance_Passes(&v_e1, min_e1);
        c_ok = _Distance_Passes(&v_c, min_c);
        diff_ok = _Distance_Passes(&v_diff, min_diff);
        e2_ok = _Distance_Passes(&v_e2, min_e2);
        ok = ok && e1_ok && c_ok && diff_ok && e2_ok;
    }
    if (!list)
        return ok;
    if (detail >= 2)
        Write_Oli_Text(list,
                       bar == 1
                           ? "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r = %.1lf kN\n"
                           : "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r/2 = %.1lf kN\n",
                       P, F / 1000.0);
    if (detail >= 1)
        Write_Oli_Text(
            list,
            "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = "
            "%.1lf mm\n",
            P, D, D, t_min);
    Write_Oli_Text(list, "%st = %.1lf mm  %s  t╬\\min╬r = %.1lf mm  %s\n", P, t,
                   Get_Comparison_Sign(t, t_min), t_min, _Mark(t_ok));
    if (detail >= 1)
        Write_Oli_Text(list, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n", P, D,
                       d0_max);
    Write_Oli_Text(list, "%sd╬\\0╬r = %.1lf mm  %s  d╬\\0,max╬r = %.1lf mm  %s\n", P, d0,
                   Get_Comparison_Sign(d0, d0_max), d0_max, _Mark(d_ok));
    if (!distances) {
        Write_Oli_Text(list, "%sKontrolle der Abstände s. Augenstab 1\n", P);
        return ok;
    }
    if (detail >= 1) {
        Write_Oli_Text(list, "%sMinimale Abstände:\n", P);
        Write_Oli_Text(list, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, ", P, D, min_e1);
        Write_Oli_Text(list, "min c = 0.75%sd╬\\0╬r = %.1lf mm, ", D, min_c);
        Write_Oli_Text(list, "%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, ", P, D,
                       min_diff);
        Write_Oli_Text(list, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n", D, D, min_e2);
    }
    Write_Oli_Text(list, "%se╬\\1╬r = %.1lf mm  %s  min e╬\\1╬r = %.1lf mm  %s\n", P, v_e1,
                   Get_Comparison_Sign(v_e1, min_e1), min_e1, _Mark(e1_ok));
    Write_Oli_Text(list, "%sc = e╬\\2╬r-d╬\\0╬r/2 = %.1lf mm  %s  min c = %.1lf mm  %s\n", P, v_c,
                   Get_Comparison_Sign(v_c, min_c), min_c, _Mark(c_ok));
    Write_Oli_Text(list, "%se╬\\1╬r-e╬\\2╬r = %.1lf mm  %s  min (e╬\\1╬r-e╬\\2╬r) = %.1lf mm  %s\n",
                   P, v_diff, Get_Comparison_Sign(v_diff, min_diff), min_diff, _Mark(diff_ok));
    Write_Oli_Text(list, "%se╬\\2╬r = %.1lf mm  %s  min e╬\\2╬r = %.1lf mm  %s\n", P, v_e2,
                   Get_Comparison_Sign(v_e2, min_e2), min_e2, _Mark(e2_ok));
    return ok;
}

static void _Check_Geometry(Bolted_Check *k, bool eye_1, bool eye_2) {
    Bolted_Connection *c = k->c;
    _Section(k, "Geometrische Anforderungen");
    bool both = eye_1 && eye_2;
    bool ok = true;
    if (eye_1) {
        _Eye_Bar_Heading(k, "╬_Augenstab 1", both, "");
        // The call stands before the && so that it is made whatever ok holds. In the other order a
        // failed bar 1 would suppress the check and output of bar 2 below.
        ok = _Check_Geometry_Of(k, 1, true) && ok;
        if (k->detail >= 2)
            _Eye_Bar_End(k);
    }
    if (eye_2) {
        _Eye_Bar_Heading(k, "╬_Augenstab 2╬r", both, "  ╬S(mit F╬\\Ed╬r╬S/2)");
        // Bar 2 takes over the type B distance check when bar 1 is excluded. Type A ignores this
        // argument and checks the distances for each bar, since its minima depend on the bar's
        // force, thickness and yield strength.
        ok = _Check_Geometry_Of(k, 2, !eye_1) && ok;
        if (k->detail >= 2)
            _Eye_Bar_End(k);
    }
    if (!ok)
        c->status |= BOLTED_GEOMETRY_FAILED;
    _Section_End(k);
}

// Compares the serviceability contact stress between pin and one eye bar with its limit. The limit
// is worked out and stored even without forces; the stress needs them and otherwise stays 0.
static void _Check_Contact_Stress(Bolted_Check *k, int bar) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    int detail = k->detail;
    const char *P = Oli_Line_Prefix;
    double sigma = 0.0;
    int sigma_failed = 0;
    if (c->forces_given) {
        sigma_failed = Calc_Pin_Bearing_Stress_SLS(c, list, detail, bar);
        sigma = bar == 1 ? c->results.sigma_h_Ed_1 : c->results.sigma_h_Ed_2;
    }
    // The weaker of pin and plate governs: 235 and 355 N/mm² give 235, and with a factor of 1 a
    // limit of 2.5 times 235 = 587.5 N/mm².
    double f_y = std::fmin(c->fastener.material.fy,
                           bar == 1 ? c->plate_1.material.fy : c->plate_2.material.fy);
    double gamma = _Factor(c, &Partial_Factors::gamma_M6_ser);
    bool missing = _Factor_Missing(gamma);
    double f_h = missing ? 0.0 : 2.5 * f_y / gamma;
    (bar == 1 ? c->results.f_h_Rd_1 : c->results.f_h_Rd_2) = f_h;
    // A failed calculation or a negative stress sets the bearing bit directly, because no
    // meaningful comparison line can follow. Values down to -0.001 are taken as rounding.
    if (c->forces_given && (sigma_failed || sigma < -0.001)) {
        if (list)
            Write_Oli_Text(list, "%s╬HFehler╬r: ╠╬\\h,Ed╬r < 0 %s\n", P,
                           Get_Red_Exclamation_Mark());
        c->status |= BOLTED_BEARING_FAILED;
    }
    if (list && detail >= 1 && !missing) {
        Write_Oli_Text(list,
                       "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / └╬\\M6,ser╬r = "
                       "%.2lf N/mm²",
                       P, detail >= 2 ? ": " : "", Oli_Multiplication_Dot, f_h);
        if (detail >= 2)
            Write_Oli_Text(list, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
        Write_Oli_Text(list, "\n");
    }
    // Repeats the error test after the limit has been printed, so the reader still sees the
    // permissible stress, and leaves before the comparison line.
    if (c->forces_given && (sigma_failed || sigma < -0.001))
        return;
    static const Check_Line_Format format =
        Check_Line_Format{"╠╬\\h,Ed╬r", "f╬\\h,Rd╬r", "N/mm²", 1.0, 1, 2};
    _Bolted_Check_Line(k, missing, f_h, sigma, format, BOLTED_BEARING_FAILED);
}

// Each checked bar gets its ultimate limit state check, and a replaceable pin adds the
// serviceability resistance and the contact stress. All of them report through the same bearing
// bit, so the status alone does not tell which bar or which limit state failed.
static void _Check_Bearing(Bolted_Check *k, bool eye_1, bool eye_2) {
    Bolted_Connection *c = k->c;
    bool replaceable = c->fastener.pin_replaceable != 0;
    bool both = eye_1 && eye_2;
    _Section(k, "Lochleibung");
    for (int bar = 1; bar <= 2; bar++) {
        if (bar == 1 ? !eye_1 : !eye_2)
            continue;
        _Eye_Bar_Heading(k, bar == 1 ? "╬_Augenstab 1 und Bolzen" : "╬_Augenstab 2 und Bolzen╬r",
                         both, "");
        // Selects half the force for bar 2, in the compared value as well as in the printed label,
        // which must stay in step.
        bool half = bar == 2;
        int failed = Calc_Fastener_Bearing_Resistance(c, k->list, k->detail, bar);
        Check_Line_Format uls = {half ? "F╬\\b,Ed╬r = F╬\\Ed╬r/2" : "F╬\\b,Ed╬r = F╬\\Ed╬r",
                                 "F╬\\b,Rd╬r",
                                 "kN",
                                 0.001,
                                 1,
                                 2};
        _Bolted_Check_Line(k, failed, bar == 1 ? c->results.F_b_Rd_1 : c->results.F_b_Rd_2,
                           half ? c->F_v_Ed / 2.0 : c->F_v_Ed, uls, BOLTED_BEARING_FAILED);
        if (replaceable) {
            // Reuses the failure variable: from here it belongs to the serviceability resistance,
            // the ultimate check having already consumed its own.
            failed = Calc_Pin_Bearing_Resistance_SLS(c, k->list, k->detail, bar);
            Check_Line_Format sls = {half ? "F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2"
                                          : "F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r",
                                     "F╬\\b,Rd,ser╬r",
                                     "kN",
                                     0.001,
                                     1,
                                     2};
            _Bolted_Check_Line(
                k, failed, bar == 1 ? c->results.F_b_Rd_ser_1 : c->results.F_b_Rd_ser_2,
                half ? c->F_v_Ed_ser / 2.0 : c->F_v_Ed_ser, sls, BOLTED_BEARING_FAILED);
            _Check_Contact_Stress(k, bar);
        }
        if (k->detail >= 2)
            _Eye_Bar_End(k);
    }
    _Section_End(k);
}

// Moment of the pin from the eye bars (EN 1993-1-8 Table 3.10 with b = t_1, a = t_2).
static void _Pin_Moment(Bolted_Check *k, bool service) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    // A moment supplied by the caller, or a connection without forces, leaves the record's moment
    // as it is.
    if ((c->options & BOLTED_PIN_MOMENT_GIVEN) || !c->forces_given)
        return;
    // Lever arm in mm. With t_1 = 20, a gap of 1 and t_2 = 10 it is (20 + 4 + 20) / 8 = 5.5 mm, so
    // 100000 N gives 550 N m, printed as 0.55 kNm. An arm of practically zero keeps the moment
    // already in the record.
    double s = (c->plate_1.t + 4.0 * c->gap_c + 2.0 * c->plate_2.t) / 8.0;
    if (s <= 0.001)
        return;
    // The division by 1000 turns N mm into N m. The result is written into the input side of the
    // record, where the bending check and _Interactions read it, so this has to run before both.
    double M = (service ? c->F_v_Ed_ser : c->F_v_Ed) * s / 1000.0;
    (service ? c->M_Ed_ser : c->M_Ed) = M;
    if (!list || k->detail < 1)
        return;
    const char *colon = k->detail >= 2 ? ": " : "";
    if (service) {
        Write_Oli_Text(
            list,
            "%sBiegemoment im GZG%s M╬\\Ed,ser╬r = F╬\\Ed,ser╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 "
            "= %.2lf kNm\n",
            P, colon, D, D, D, M / 1000.0);
        return;
    }
    Write_Oli_Text(
        list, "%sBiegemoment%s M╬\\Ed╬r = F╬\\Ed╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm", P,
        colon, D, D, D, M / 1000.0);
    if (k->detail >= 2)
        Write_Oli_Text(list, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, út = %.1lf mm",
                       c->plate_1.t, c->plate_2.t, c->gap_c);
    Write_Oli_Text(list, "\n");
}

// Stores the bending resistance in N m and compares it with the moment from _Pin_Moment. A
// replaceable pin is then checked a second time with the service moment and its own partial
// factor.
static void _Check_Bending(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    int detail = k->detail;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const Fastener *f = &c->fastener;
    _Section(k, "Biegung");
    _Pin_Moment(k, false);
    double d = f->pin_d, f_yp = f->material.fy;
    // Section moduli of a solid circle in mm³: d = 30 gives W_el = 2651, and the factor 16 / (3
    // pi), about 1.70, raises it to W_pl = 4500, which equals d cubed over 6.
    double W_el = M_PI * d * d * d / 32.0;
    double W_pl = W_el * 16.0 / (3.0 * M_PI);
    bool bolt = (c->options & BOLTED_PIN_IS_BOLT) != 0;
    // The derived class decides, and it matters just for a pin that is really a bolt: class 10.9
    // is limited to the elastic modulus, other bolts may use the plastic one.
    bool hv = bolt && f->derived_grade_index == BOLT_GRADE_10_9;
    double gamma = _Factor(c, &Partial_Factors::gamma_M0);
    bool missing = _Factor_Missing(gamma);
    double M_Rd = 0.0;
    // True pin, bolt of class 10.9 and other bolts, in that order. A pin with d = 30, f_yp = 235
    // and gamma = 1 gets 1.5 times 235 times 2651, about 934000 N mm or 934 N m. A missing factor
    // leaves 0, which also makes _Interactions skip the bending combination.
    if (!missing)
        M_Rd = (!bolt ? 1.5 * f_yp * W_el
                : hv  ? 0.9 * f_yp * W_el
                      : 0.9 * f_yp * W_pl) /
               gamma / 1000.0;
    c->results.M_Rd = M_Rd;
    if (list && !missing) {
        if (detail >= 2) {
            if (hv)
                Write_Oli_Text(list,
                               "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der "
                               "Biegewiderstand mit dem elastischen Widerstandsmoment berechnet.\n",
                               P);
            Write_Oli_Text(list, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·", P,
                           bolt ? "der Schraube" : "des Bolzens", ": ", D, W_el / 1000.0);
            if (bolt && !hv)
                Write_Oli_Text(list, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s╔) = %.2lf cm·", D, D,
                               W_pl / 1000.0);
            Write_Oli_Text(list, "\n");
        }
        if (detail >= 1) {
            const char *colon = detail >= 2 ? ": " : "";
            if (!bolt)
                Write_Oli_Text(
                    list, "%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r", P,
                    colon, D, D);
            else
                Write_Oli_Text(
                    list, "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\%s╬r) / └╬\\M0╬r", P,
                    colon, D, D, hv ? "el" : "pl");
            Write_Oli_Text(list, " = %.3lf kNm", M_Rd / 1000.0);
            if (detail >= 2)
                Write_Oli_Text(list, ",  f╬\\yp╬r = %.1lf N/mm²", f_yp);
            Write_Oli_Text(list, "\n");
        }
    }
    // The factor 0.001 converts the N m of the record to the printed kNm; the forces use the same
    // factor from N to kN.
    static const Check_Line_Format uls = {"M╬\\Ed╬r", "M╬\\Rd╬r", "kNm", 0.001, 2, 3};
    _Bolted_Check_Line(k, missing, M_Rd, c->M_Ed, uls, BOLTED_PIN_BENDING_FAILED);
    if (f->pin_replaceable) {
        // Fills the service moment before it is compared below. The ultimate moment set earlier
        // stays untouched, as the two have separate fields.
        _Pin_Moment(k, true);
        double gamma_ser = _Factor(c, &Partial_Factors::gamma_M6_ser);
        bool missing_ser = _Factor_Missing(gamma_ser);
        // Uses 0.8 and the elastic modulus with no distinction between pin and bolt. For the pin
        // with d = 30 and f_yp = 235 and a factor of 1 this is about 498 N m.
        double M_ser = missing_ser ? 0.0 : 0.8 * f_yp * W_el / gamma_ser / 1000.0;
        c->results.M_Rd_ser = M_ser;
        if (list && !missing_ser) {
            if (detail >= 2)
                Write_Oli_Text(
                    list, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n", P,
                    ": ", D, W_el / 1000.0);
            if (detail >= 1) {
                Write_Oli_Text(
                    list,
                    "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / "
                    "└╬\\M6,ser╬r = %.3lf kNm",
                    P, detail >= 2 ? ": " : "", D, D, M_ser / 1000.0);
                if (detail >= 2)
                    Write_Oli_Text(list, ",  f╬\\yp╬r = %.1lf N/mm²", f_yp);
                Write_Oli_Text(list, "\n");
            }
        }
        static const Check_Line_Format sls = {"M╬\\Ed,ser╬r", "M╬\\Rd,ser╬r", "kNm", 0.001, 2, 3};
        _Bolted_Check_Line(k, missing_ser, M_ser, c->M_Ed_ser, sls, BOLTED_PIN_BENDING_FAILED);
    }
    _Section_End(k);
}

// Needs the resistances that the preceding checks left in the results. One that is 0.001 or less
// drops its combination, which also avoids dividing by zero; without a shear resistance both are
// dropped.
static void _Interactions(Bolted_Check *k, double share) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    Bolted_Connection_Results &r = c->results;
    const char *P = Oli_Line_Prefix;
    if (!c->forces_given || r.F_v_Rd <= 0.001)
        return;
    if (r.M_Rd > 0.001) {
        // The terms are squared before adding: a shear ratio of 0.5 and a moment ratio of 0.6 give
        // 0.25 + 0.36 = 0.61. The share must match the one used in the shear check.
        double a = share * c->F_v_Ed / r.F_v_Rd, b = c->M_Ed / r.M_Rd;
        double U = a * a + b * b;
        // Stored before the rounding below, so this field can hold 1.0005 while the list and U_max
        // show 1.
        r.U_shear_bending = U;
        if (list)
            Write_Oli_Text(list, "%s╬HKombination von Abscheren und Biegung\n", P);
        if (U < -0.001) {
            if (list)
                Write_Oli_Text(list, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", P,
                               Get_Red_Exclamation_Mark());
            c->status |= BOLTED_FAILED;
        } else {
            // An excess below 0.001 counts as exactly 1 and passes. It is set before printing so
            // that number, sign, mark and status agree.
            if (U > 1.0 && U < 1.001)
                U = 1.0;
            if (list)
                Write_Oli_Text(
                    list, "%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = %.3lf  %s  1  %s\n",
                    P, U, Get_Comparison_Sign(U, 1.0), _Mark(U <= 1.0));
            if (U > r.U_max)
                r.U_max = U;
            if (U > 1.0)
                c->status |= BOLTED_FAILED;
        }
    }
    if (r.F_t_Rd > 0.001) {
        // Linear sum with the tension part reduced by 1.4: a shear ratio of 0.5 with F_t,Ed = 70
        // and F_t,Rd = 100 kN gives 0.5 + 0.5 = 1.
        double U = share * c->F_v_Ed / r.F_v_Rd + c->F_t_Ed / (1.4 * r.F_t_Rd);
        // The tolerance is ten times that of the bending combination: 1.008 is taken as 1 here.
        if (U > 1.0 && U < 1.01)
            U = 1.0;
        if (list) {
            Write_Oli_Text(list, "%s╬HKombination von Abscheren und Zug\n", P);
            Write_Oli_Text(
                list, "%sF╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s  1  %s\n",
                P, Oli_Multiplication_Dot, U, Get_Comparison_Sign(U, 1.0),
                _Mark(!(U > 1.0 || U < -0.1)));
        }
        // U_max collects the largest utilisation, so it is raised and never lowered by a
        // combination.
        if (U > r.U_max)
            r.U_max = U;
        if (U > 1.0)
            c->status |= BOLTED_FAILED;
    }
}

// Fixed order of the pin checks. The option bits can drop shear, bearing or single eye bars,
// whereas bending is called in every case. Failure bits are added to the status, so one failed
// check does not stop the following ones.
void _Check_Pin_Connection(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    int options = c->options;
    bool eye_1 = !(options & BOLTED_PLATE_1_UNCHECKED);
    bool eye_2 = !(options & BOLTED_PLATE_2_UNCHECKED);
    // A true pin is compared with half the force, matching one of the two planes beside eye bar 1;
    // a bolt used as pin is compared with the full force. The shear label below is chosen from the
    // same value.
    double share = (options & BOLTED_PIN_IS_BOLT) ? 1.0 : 0.5;
    // Both geometry types derive a minimum from the force, so the check is left out without
    // forces, for other geometry types and when neither bar is to be checked.
    if (c->forces_given && (c->geometry_type == 1 || c->geometry_type == 2) && (eye_1 || eye_2))
        _Check_Geometry(k, eye_1, eye_2);
    if (!(options & BOLTED_PIN_NO_SHEAR)) {
        _Section(k, "Abscheren");
        int failed = Calc_Bolt_Shear_Resistance(c, k->list, k->detail);
        Check_Line_Format format = {
            share < 1.0 ? "F╬\\v,Ed╬r = F╬\\Ed╬r/2" : "F╬\\v,Ed╬r = F╬\\Ed╬r",
            "F╬\\v,Rd╬r",
            "kN",
            0.001,
            1,
            2};
        _Bolted_Check_Line(k, failed, c->results.F_v_Rd, share * c->F_v_Ed, format,
                           BOLTED_SHEAR_FAILED);
        _Section_End(k);
    }
    if (!(options & BOLTED_NO_BEARING) && (eye_1 || eye_2))
        _Check_Bearing(k, eye_1, eye_2);
    _Check_Bending(k);
    // Tension of 0.1 N or less counts as none, and the section with its resistance calculation is
    // skipped.
    if (c->F_t_Ed > 0.1) {
        _Section(k, "Zug");
        int failed = Calc_Fastener_Tension_Resistance(c, k->list, k->detail);
        static const Check_Line_Format format = {"F╬\\t,Ed╬r", "F╬\\t,Rd╬r", "kN", 0.001, 2, 3};
        _Bolted_Check_Line(k, failed, c->results.F_t_Rd, c->F_t_Ed, format,
                           BOLTED_PIN_BENDING_FAILED);
        _Section_End(k);
    }
    // Has to stay last, since it combines the shear, bending and tension resistances obtained
    // above.
    _Interactions(k, share);
}
