// Complete check of a bolted, riveted or injection-bolted connection (EN 1993-1-8
// section 3) with its report: categories A to E, shear, bearing, slip, net section,
// tension, punching, their interaction, block tearing, angles connected by one leg,
// the M12 rule and the resin bearing of injection bolts; pins in pin_check.cpp.
//
// Every check runs also without an output list, so the utilisations, the status word
// and the result are the same with and without a report. A resistance that cannot be
// determined is an error of its check (red line, status bits), never a utilisation.
#include <cmath>

#include "base/numeric.h"
#include "fastener/bolted_check_internal.h"
#include "fastener/fastener_internal.h"
#include "fastener/fastener_prepare.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// The indent is global to the output, so each positive shift needs an equal negative one on every
// path, or the rest of the report stays displaced.
static void _Indent(double cm) {
    _Shift_Oli_Indent(cm);
}

// The common end of the checks: it turns a resistance and an action into a printed line, the
// utilisation, the maximum and the status bits. R and E are in N, and the format's scale affects
// only the text. It returns 1 if the check failed and 0 if it passed or was not carried out.
int _Bolted_Check_Line(Bolted_Check *k, int failed, double R, double E,
                       const Check_Line_Format &fmt, int bits) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    const char *P = Oli_Line_Prefix;
    // A negative resistance is an error even if the calculation did not report one, because
    // dividing by it would give a negative and seemingly harmless utilisation.
    if (R < -0.001)
        failed = 1;
    // Without forces there is nothing to compare. The resistance is printed only at the lowest
    // detail, since at higher detail the calculation has already written it. A failed calculation
    // still sets its status bits.
    if (!c->forces_given) {
        if (list && k->detail <= 0)
            Write_Oli_Text(list, "%s%s = %.*lf %s\n", P, fmt.R_label, fmt.R_decimals, R * fmt.scale,
                           fmt.unit);
        if (failed)
            c->status |= bits;
        return failed;
    }
    if (failed) {
        if (list)
            Write_Oli_Text(list, "%s╬HFehler╬r: %s < 0 %s\n", P, fmt.R_label,
                           Get_Red_Exclamation_Mark());
        c->status |= bits;
        return 1;
    }
    // A resistance of zero without an error means that none is counted on, for example a slot
    // along the force with no bearing share. The line says that the check is skipped, and the
    // division by zero is avoided.
    if (R < 0.001) {
        if (list)
            Write_Oli_Text(list, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", P, fmt.R_label,
                           Get_Blue_Exclamation_Mark());
        return 0;
    }
    double U = E / R;
    // Excess below a tenth of a percent counts as fully used, so 1.0005 becomes 1.0 and passes
    // while 1.002 fails. This has to happen before the maximum is updated, or the summary would
    // contradict this line.
    if (U > 1.0 && U < 1.001)
        U = 1.0;
    if (list)
        Write_Oli_Text(list, "%s%s = %.*lf %s  %s  %s = %.*lf %s  ê  U = %.3lf  %s  1  %s\n", P,
                       fmt.E_label, fmt.E_decimals, E * fmt.scale, fmt.unit,
                       Get_Comparison_Sign(E, R), fmt.R_label, fmt.R_decimals, R * fmt.scale,
                       fmt.unit, U, Get_Comparison_Sign(U, 1.0),
                       U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    // Keeps the largest value across all checks of a run. It relies on the results having been
    // reset at the start, as nothing lowers it again.
    if (U > c->results.U_max)
        c->results.U_max = U;
    if (U > 1.0) {
        c->status |= bits;
        return 1;
    }
    return 0;
}

// At the lowest detail the name is written without a line end, so that the check's result follows
// on the same line. At detail 2 and above the heading also indents what comes after it, and
// _Bolted_Check_End has to be called to take that back.
void _Bolted_Check_Heading(Bolted_Check *k, const char *name, const char *suffix, int emphasised) {
    if (!k->list)
        return;
    const char *P = Oli_Line_Prefix;
    if (k->detail <= 0) {
        Write_Oli_Text(k->list, "%s%s: ", P, name);
        return;
    }
    Write_Oli_Text(k->list, "%s%s%s%s\n", P, emphasised && k->detail >= 2 ? "╬H" : "╬_", name,
                   suffix ? suffix : "");
    if (k->detail >= 2)
        _Indent(0.3);
}

// Uses the same condition as the indent in the heading, so a heading and its end cancel out at
// every detail level and without a list.
void _Bolted_Check_End(Bolted_Check *k) {
    if (k->list && k->detail >= 2)
        _Indent(-0.3);
}

// Format for forces held in N and shown in kN. It stores the label pointers as given, so they have
// to outlive the check line; string literals do.
static const Check_Line_Format Kn(const char *E_label, const char *R_label) {
    return Check_Line_Format{E_label, R_label, "kN", 0.001, 1, 2};
}

// The pointer to member lets one function read whichever factor is wanted. A missing factor set
// gives 0.0, which the callers then recognise as a missing factor.
static double _Gamma_Or_Zero(const Bolted_Connection *c, double Partial_Factors::*member) {
    return c->factors ? c->factors->*member : 0.0;
}

// Slip resistance at serviceability (category B), computed here.
static void _Check_Slip_SLS(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    const Fastener *f = &c->fastener;
    FILE *list = k->list;
    int detail = k->detail;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    static const Check_Line_Format format =
        Check_Line_Format{"F╬\\v,Ed,ser╬r", "F╬\\s,Rd,ser╬r", "kN", 0.001, 1, 2};
    _Bolted_Check_Heading(k, "Gleiten", nullptr, 0);
    // No resistance exists to pass to the check line, so the error text and the status bits are
    // written here directly. The bits are set even without forces or a list, and the heading's
    // indent is taken back before leaving.
    if (!f->slip_resistant) {
        if (list)
            Write_Red_Warning_Line(list,
                                   "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        if (c->forces_given && list)
            Write_Oli_Text(list, "%s╬HFehler╬r: F╬\\v,Ed,ser╬r < 0 %s\n", P,
                           Get_Red_Exclamation_Mark());
        c->status |= BOLTED_SHEAR_FAILED;
        _Bolted_Check_End(k);
        return;
    }
    int hole = f->hole_type >= 0 && f->hole_type < HOLE_TYPE_COUNT ? f->hole_type : 0;
    double k_s = Slip_Hole_Factor[hole];
    double mu = Get_Slip_Factor(c->slip_class, 0.0);
    double gamma = _Gamma_Or_Zero(c, &Partial_Factors::gamma_M3_ser);
    int n = c->n;
    double F_pC = Calc_Preload_Fp_C(f->f_ub, f->A_s, 0.0, nullptr, 0);
    c->results.F_p_C = F_pC;
    // Tension reduces the clamping force only when a bolt has a tension category and a tension
    // force at serviceability. Otherwise the full preload acts on the friction faces.
    bool tension = f->kind == FASTENER_BOLT && c->forces_given && c->F_t_Ed_ser > 0.001 &&
                   c->tension_category != 0;
    // A missing factor or a slip class outside the table leaves F at 0 and is handed on as a
    // failure. The check line then reports an error, where a plain zero would only be noted as not
    // checked.
    bool missing = _Factor_Missing(gamma) || c->slip_class < 0 || c->slip_class >= SLIP_CLASS_COUNT;
    double F = 0.0;
    if (!missing)
        F = tension ? k_s * n * mu * (F_pC - 0.8 * c->F_t_Ed_ser) / gamma
                    : k_s * n * mu * F_pC / gamma;
    if (list && detail >= 2) {
        static const char *texts[HOLE_TYPE_COUNT] = {
            "Normales Lochspiel",
            "Übergroßes Loch",
            "Kurzes Langloch, Längsachse quer zur Kraftrichtung",
            "Kurzes Langloch, Längsachse parallel zur Kraftrichtung",
            "Großes Langloch, Längsachse quer zur Kraftrichtung",
            "Großes Langloch, Längsachse parallel zur Kraftrichtung"};
        Write_Oli_Text(list, "%sBemessungswert des Gleitwiderstands im GZG:\n", P);
        Write_Oli_Text(list, "%s%s", P, texts[hole]);
        Write_Oli_Text(list, "  ê  Beiwert k╬\\s╬r = %.2lf\n", k_s);
        Write_Oli_Text(list, "%sAnzahl Reibflächen n = %d\n", P, n);
    }
    if (list && detail >= 1 && !missing) {
        const char *colon = detail >= 2 ? ": " : "";
        Write_Oli_Text(list, "%sVorspannkraft ", P);
        // The preload was computed silently above; this second call with the list only writes its
        // derivation between the label and the line end.
        Calc_Preload_Fp_C(f->f_ub, f->A_s, 0.0, list, detail);
        Write_Oli_Text(list, "\n");
        if (tension) {
            Write_Oli_Text(list,
                           "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n", P,
                           colon);
            Write_Oli_Text(
                list,
                "%s  F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed,ser╬r)) / "
                "└╬\\M3,ser╬r = %.2lf kN",
                P, D, D, D, D, F / 1000.0);
        } else {
            Write_Oli_Text(
                list,
                "%sGleitwiderstand im GZG%s F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / "
                "└╬\\M3,ser╬r = %.2lf kN",
                P, colon, D, D, D, F / 1000.0);
        }
        if (detail == 1)
            Write_Oli_Text(list, ",  k╬\\s╬r = %.2lf,  n = %d", k_s, n);
        Write_Oli_Text(list, "\n");
    }
    c->results.F_s_Rd_ser = F;
    _Bolted_Check_Line(k, missing, F, c->F_v_Ed_ser, format, BOLTED_SHEAR_FAILED);
    _Bolted_Check_End(k);
}

// Compares the yield resistance of plate 1's net area with sum_F_v_Ed, the force of the whole
// group, and not with the force of one fastener as the neighbouring checks do. With A_net = 1500
// mm², f_y = 355 and a factor of 1.0 it is 532.5 kN.
static void _Check_Net_Section(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    const char *P = Oli_Line_Prefix;
    _Bolted_Check_Heading(k, "Querschnittsversagen", nullptr, 0);
    double gamma = _Gamma_Or_Zero(c, &Partial_Factors::gamma_M0);
    bool missing = _Factor_Missing(gamma);
    double f_y = c->plate_1.material.fy;
    double N = missing ? 0.0 : c->A_net * f_y / gamma;
    if (list && !missing) {
        if (k->detail >= 2)
            Write_Oli_Text(list,
                           "%sBemessungswert für den plastischen Widerstand des Nettoquerschnitts "
                           "längs der kritischen Risslinie durch die Löcher:\n",
                           P);
        if (k->detail >= 1) {
            Write_Oli_Text(list,
                           "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / "
                           "└╬\\M0╬r = %.2lf kN",
                           P, Oli_Multiplication_Dot, N / 1000.0);
            if (k->detail >= 2)
                Write_Oli_Text(list, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
            Write_Oli_Text(list, "\n");
        }
    }
    c->results.N_net_Rd = N;
    _Bolted_Check_Line(k, missing, N, c->sum_F_v_Ed, Kn("▓F╬\\v,Ed╬r", "N╬\\net,Rd╬r"),
                       BOLTED_INTERACTION_FAILED);
    _Bolted_Check_End(k);
}

// Runs the checks of the shear category. A and B use shear and bearing, B adds slip at
// serviceability, and C replaces shear by slip at the ultimate limit state and adds the net
// section. The resistances stored here are read by the M12 rule and the interaction, so this part
// has to run before them.
static void _Shear_Category_Section(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    int detail = k->detail;
    int s = c->shear_category;
    if (s < SHEAR_CATEGORY_A || s > SHEAR_CATEGORY_C)
        return;
    static const char *headings[3] = {
        "%s╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n",
        "%s╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n",
        "%s╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n"};
    if (list && detail >= 2) {
        // The index s - 1 needs the categories A to C to be consecutive and to start at 1. The
        // range test above keeps other values away from the array.
        Write_Oli_Text(list, headings[s - 1], Oli_Line_Prefix);
        _Indent(0.3);
    }
    bool two = c->n == 2;
    bool halve_text = two && c->forces_given;
    const char *fastener_name = c->fastener.kind == FASTENER_RIVET ? "Niet" : "Schraube";
    // With two shear planes each plane and each outer plate takes half of the force. For F_v_Ed =
    // 100 kN, shear and plate 2 are checked with 50 kN and plate 1 with 100 kN.
    double E_half = two ? c->F_v_Ed / 2.0 : c->F_v_Ed;
    if (s == SHEAR_CATEGORY_C) {
        if (c->check_shear) {
            _Bolted_Check_Heading(k, "Gleiten", nullptr, 0);
            int failed = Calc_Slip_Resistance(c, list, detail);
            // Takes the whole force although there may be two friction faces, because the slip
            // resistance already contains their number. Halving here would count the second face
            // twice.
            _Bolted_Check_Line(k, failed, c->results.F_s_Rd, c->F_v_Ed,
                               Kn("F╬\\v,Ed╬r", "F╬\\s,Rd╬r"), BOLTED_SHEAR_FAILED);
            _Bolted_Check_End(k);
        }
    } else if (c->check_shear) {
        _Bolted_Check_Heading(k, "Abscheren", halve_text ? "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)" : nullptr,
                              0);
        int failed = Calc_Bolt_Shear_Resistance(c, list, detail);
        _Bolted_Check_Line(k, failed, c->results.F_v_Rd, E_half,
                           Kn(two ? "F╬\\v,Ed╬r/2" : "F╬\\v,Ed╬r", "F╬\\v,Rd╬r"),
                           BOLTED_SHEAR_FAILED);
        _Bolted_Check_End(k);
    }
    if (c->check_bearing) {
        // Plate 2 can be left out by option. Its resistance then stays at 0, which later readers
        // take as not available.
        bool plate_2 = !(c->options & BOLTED_PLATE_2_UNCHECKED);
        char name[80];
        if (detail >= 1 && plate_2)
            snprintf(name, sizeof name, "Lochleibung von Blech 1 und %s", fastener_name);
        else
            snprintf(name, sizeof name, "Lochleibung");
        _Bolted_Check_Heading(k, name, nullptr, 0);
        int failed = Calc_Fastener_Bearing_Resistance(c, list, detail, 1);
        _Bolted_Check_Line(k, failed, c->results.F_b_Rd_1, c->F_v_Ed,
                           Kn("F╬\\v,Ed╬r", "F╬\\b,Rd╬r"), BOLTED_BEARING_FAILED);
        _Bolted_Check_End(k);
        if (plate_2) {
            // Below detail 1 plate 2 gets no heading of its own and its result line follows plate
            // 1's directly. The heading is written by hand for this reason, with the same indent
            // as the common function, so the common end can still undo it.
            if (list && detail >= 1) {
                Write_Oli_Text(list, "%s╬_Lochleibung von Blech 2 und %s╬r%s\n", Oli_Line_Prefix,
                               s == SHEAR_CATEGORY_A ? fastener_name : "Schraube",
                               halve_text ? "  ╬S(mit F╬\\v,Ed╬r╬S/2)" : "");
                if (detail >= 2)
                    _Indent(0.3);
            }
            failed = Calc_Fastener_Bearing_Resistance(c, list, detail, 2);
            _Bolted_Check_Line(k, failed, c->results.F_b_Rd_2, E_half,
                               Kn(two ? "F╬\\v,Ed╬r/2" : "F╬\\v,Ed╬r", "F╬\\b,Rd╬r"),
                               BOLTED_BEARING_FAILED);
            if (detail >= 1)
                _Bolted_Check_End(k);
        }
    }
    if (s == SHEAR_CATEGORY_B && c->check_slip)
        _Check_Slip_SLS(k);
    // The net section counts only in category C, and an area of practically zero is taken as not
    // given. Without that test a missing area would yield a line about a zero resistance.
    if (s == SHEAR_CATEGORY_C && c->check_net_section && c->A_net > 0.1)
        _Check_Net_Section(k);
    if (list && detail >= 2)
        _Indent(-0.3);
}

// M12 bolts in holes of up to 2 mm clearance: the shear resistance must stay below the
// bearing resistance. Does not enter U_max.
static void _Check_M12_Rule(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    const Fastener *f = &c->fastener;
    const Bolted_Connection_Results &r = c->results;
    double clearance = f->hole_type == HOLE_OVERSIZE ? f->hole_allowance : f->delta_d;
    // Needs shear and plate 1 bearing from the shear section, so it does nothing when one of them
    // was not computed, as in category C. The clearance limits match those of
    // Get_M12_Clearance_Shear_Factor, and both places must change together.
    if (!(r.F_v_Rd > 0.001 && r.F_b_Rd_1 > 0.001 && f->derived_size_index == 4 &&
          clearance > 1.001 && clearance < 2.001))
        return;
    // Plate 2 takes part only if its resistance was computed. An unchecked plate has 0 there, and
    // taking it as the minimum would always fail the rule.
    double F_b_min = r.F_b_Rd_2 > 0.001 && r.F_b_Rd_2 < r.F_b_Rd_1 ? r.F_b_Rd_2 : r.F_b_Rd_1;
    bool passed = r.F_v_Rd < F_b_min;
    // Set before the list is looked at, so the verdict is the same without a report. As no
    // utilisation belongs to this rule, the status is the only trace of a failure.
    if (!passed)
        c->status |= BOLTED_SHEAR_FAILED;
    if (!list)
        return;
    const char *P = Oli_Line_Prefix;
    const char *name = "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm";
    if (k->detail <= 0) {
        Write_Oli_Text(list, "%s%s: ", P, name);
    } else {
        if (k->detail >= 2)
            _Indent(0.3);
        Write_Oli_Text(list, "%s╬_%s\n", P, name);
        if (k->detail >= 2)
            _Indent(0.3);
    }
    Write_Oli_Text(list, "%s", P);
    if (passed)
        Write_Oli_Text(list, "F╬\\v,Rd╬r = %.2lf kN ¾ %.2lf kN = F╬\\b,Rd╬r  %s", r.F_v_Rd / 1000.0,
                       F_b_min / 1000.0, Get_Ok_Mark());
    else
        Write_Oli_Text(list, "F╬\\v,Rd╬r = %.2lf kN > %.2lf kN = F╬\\b,Rd╬r  %s", r.F_v_Rd / 1000.0,
                       F_b_min / 1000.0, Get_Not_Ok_Mark());
    Write_Oli_Text(list, "\n");
    // Takes back both indents of 0.3 made above in one step.
    if (k->detail >= 2)
        _Indent(-0.6);
}

// Bearing of the resin of injection bolts (EN 1993-1-8 3.6.2, Table 3.5).
static void _Check_Resin_Bearing(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    int detail = k->detail;
    const Fastener *f = &c->fastener;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const char *name = "Lochleibung des Injektionsharzes";
    if (list) {
        if (detail <= 0) {
            Write_Oli_Text(list, "%s%s: ", P, name);
        } else {
            if (detail >= 2)
                _Indent(0.3);
            Write_Oli_Text(list, "%s╬_%s\n", P, name);
            if (detail >= 2)
                _Indent(0.3);
        }
    }
    // At serviceability, which is what category B stands for here, the resin gets no increase. The
    // other categories are checked at the ultimate limit state with 1.2.
    double k_t = c->shear_category == SHEAR_CATEGORY_B ? 1.0 : 1.2;
    bool oversize = f->hole_type == HOLE_OVERSIZE;
    // Each millimetre of clearance beyond the normal one costs a tenth: an allowance of 5 mm
    // against a regular 2 mm gives 0.7. More than 10 mm extra would turn it negative, so it is set
    // to 0, and the flag lets the report say so.
    double k_s = oversize ? 1.0 - 0.1 * (f->hole_allowance - f->delta_d) : 1.0;
    bool negative = k_s < 0.0;
    if (negative)
        k_s = 0.0;
    double t1 = c->plate_1.t, t2 = c->plate_2.t, d = f->d;
    // A plate 2 without thickness would divide by zero; the ratio 0 then leads to the branch for
    // thin inner plates.
    double r = t2 > 0.0 ? t1 / t2 : 0.0;
    double t_b, beta;
    // The effective resin thickness is limited by 1.5 d, and beta falls from 4/3 at a ratio of 1
    // to 1.0 at a ratio of 2 without a jump. With t1 = 15, t2 = 10 and d = 20 mm the ratio is 1.5,
    // beta is 5/3 - 0.5 = 1.17 and t_b is 15 mm.
    if (r >= 2.0) {
        t_b = std::fmin(2.0 * t2, 1.5 * d);
        beta = 1.0;
    } else {
        t_b = std::fmin(t1, 1.5 * d);
        beta = r <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - r / 3.0;
    }
    double gamma = _Gamma_Or_Zero(c, &Partial_Factors::gamma_M4);
    bool missing = _Factor_Missing(gamma);
    double F = missing ? 0.0 : k_t * k_s * d * t_b * beta * f->f_b_resin / gamma;
    c->results.F_b_Rd_resin = F;
    if (list && !missing) {
        const char *formula = "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = "
                              "(k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%sf╬\\b,resin╬r) / └╬\\M4╬r = "
                              "%.2lf kN";
        if (detail >= 2) {
            Write_Oli_Text(list, "%s%s", P, oversize ? "Übergroßes Loch" : "Normales Lochspiel");
            if (oversize)
                Write_Oli_Text(list, "  ê  Beiwert k╬\\s╬r = 1-0.1%s(úd╬\\groß╬r-úd) = %.3lf", D,
                               k_s);
            else
                Write_Oli_Text(list, "  ê  Beiwert k╬\\s╬r = %.1lf", k_s);
            if (negative)
                Write_Oli_Text(list, " < 0  ê  ks = 0");
            Write_Oli_Text(list, "\n");
            Write_Oli_Text(list,
                           "%sBeiwerte aus Tabelle 3.5 für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  "
                           "t╬\\b,resin╬r = %.1lf mm\n",
                           P, r, beta, t_b);
            Write_Oli_Text(list, formula, P, ": ", D, D, D, D, D, F / 1000.0);
            Write_Oli_Text(list, "\n");
            Write_Oli_Text(list, "%s  mit k╬\\t╬r = %.1lf  (%s)", P, k_t,
                           c->shear_category == SHEAR_CATEGORY_B ? "GZG" : "GZT");
            Write_Oli_Text(list, "\n");
        } else if (detail == 1) {
            Write_Oli_Text(list, formula, P, "", D, D, D, D, D, F / 1000.0);
            Write_Oli_Text(list, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf", k_t, k_s);
            Write_Oli_Text(list, "\n");
        }
    }
    // Uses the whole shear force, since beta and the effective thickness already describe how the
    // plates share it. Unlike the M12 rule, this utilisation enters the maximum.
    _Bolted_Check_Line(k, missing, F, c->F_v_Ed, Kn("F╬\\v,Ed╬r", "F╬\\b,Rd,resin╬r"),
                       BOLTED_BEARING_FAILED);
    if (list && detail >= 2)
        _Indent(-0.6);
}

static void _Tension_Category_Section(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    int t = c->tension_category;
    if (t != TENSION_CATEGORY_D && t != TENSION_CATEGORY_E)
        return;
    // Category D means no preload, so the flag is cleared in the caller's own fastener before the
    // tension resistance is computed from it. The change remains after the check.
    if (t == TENSION_CATEGORY_D)
        c->fastener.preloadable = 0;
    if (list && k->detail >= 2) {
        Write_Oli_Text(list,
                       t == TENSION_CATEGORY_D
                           ? "%s╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"
                           : "%s╬HZugverbindung Kategorie E:  Vorgespannt\n",
                       Oli_Line_Prefix);
        _Indent(0.3);
    }
    bool rivet = c->fastener.kind == FASTENER_RIVET;
    if (c->check_tension) {
        // A rivet gets neither a separate heading nor an end. Both calls carry the same condition,
        // so the indent stays balanced.
        if (!rivet)
            _Bolted_Check_Heading(k, "Zugversagen", nullptr, 0);
        int failed = Calc_Fastener_Tension_Resistance(c, list, k->detail);
        _Bolted_Check_Line(k, failed, c->results.F_t_Rd, c->F_t_Ed, Kn("F╬\\t,Ed╬r", "F╬\\t,Rd╬r"),
                           BOLTED_TENSION_FAILED);
        if (!rivet)
            _Bolted_Check_End(k);
    }
    // Punching is not evaluated for rivets; Calc_Punching_Resistance would return for them without
    // a value.
    if (c->check_punching && !rivet) {
        _Bolted_Check_Heading(k, "Durchstanzen", nullptr, 0);
        int failed = Calc_Punching_Resistance(c, list, k->detail);
        _Bolted_Check_Line(k, failed, c->results.B_p_Rd, c->F_t_Ed, Kn("F╬\\t,Ed╬r", "B╬\\p,Rd╬r"),
                           BOLTED_PUNCHING_FAILED);
        _Bolted_Check_End(k);
    }
    if (list && k->detail >= 2)
        _Indent(-0.3);
}

// EN 1993-1-8 Table 3.4: shear and tension of one bolt.
static void _Check_Shear_Tension(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    Bolted_Connection_Results &r = c->results;
    // Both resistances are divisors and must come from earlier checks of this run. When slip
    // replaces shear in category C, F_v_Rd is 0 and the interaction is skipped; the tension has
    // then already reduced the slip resistance.
    if (!c->forces_given || r.F_v_Rd <= 0.001 || r.F_t_Rd <= 0.001)
        return;
    const char *P = Oli_Line_Prefix;
    bool two = c->n == 2;
    // F_v_Rd belongs to one shear plane, so half the force counts with two planes. For one plane,
    // 50 kN on 100 kN in shear and 70 kN on 100 kN in tension give 0.5 + 70/140 = 1.0, which is
    // just allowed.
    double U = (two ? 0.5 : 1.0) * c->F_v_Ed / r.F_v_Rd + c->F_t_Ed / (1.4 * r.F_t_Rd);
    r.U_shear_tension = U;
    _Bolted_Check_Heading(k, "Kombination von Abscheren und Zug", nullptr, 1);
    // This sum has no resistance of its own for the common check line, so the error case, the
    // rounding down to 1.0, the maximum and the status bits are repeated here. They should stay in
    // step with _Bolted_Check_Line.
    if (U < -0.001) {
        if (list)
            Write_Oli_Text(list, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n", P,
                           Get_Red_Exclamation_Mark());
        c->status |= BOLTED_INTERACTION_FAILED;
    } else {
        if (U > 1.0 && U < 1.001)
            U = 1.0;
        if (list)
            Write_Oli_Text(
                list, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s  1  %s\n", P,
                two ? "(F╬\\v,Ed╬r/2)" : "F╬\\v,Ed╬r", Oli_Multiplication_Dot, U,
                Get_Comparison_Sign(U, 1.0), U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
        if (U > r.U_max)
            r.U_max = U;
        if (U > 1.0)
            c->status |= BOLTED_INTERACTION_FAILED;
    }
    _Bolted_Check_End(k);
}

// Takes both strengths from plate 1, and the symmetric group option decides whether the net
// tension area counts fully or by half. It is compared with V_eff_Ed, a force of the whole group.
static void _Check_Block_Tearing(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    const char *P = Oli_Line_Prefix;
    _Bolted_Check_Heading(k, "Blockversagen von Schraubengruppen", nullptr, 1);
    if (list && k->detail >= 1)
        Write_Oli_Text(list, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n", P);
    if (list && k->detail >= 2)
        Write_Oli_Text(list, "%sBemessungswert für den Widerstand gegen Blockversagen:\n", P);
    // The areas are given: a thickness of 1 turns them into the resistance's A_nt, A_nv.
    double V = Calc_Block_Tearing_Resistance(
        (c->options & BOLTED_SYMMETRIC_GROUP) != 0, 1.0, c->A_nt, c->A_nv, c->plate_1.material.fy,
        c->plate_1.material.fu, _Gamma_Or_Zero(c, &Partial_Factors::gamma_M0),
        _Gamma_Or_Zero(c, &Partial_Factors::gamma_M2), list, k->detail);
    c->results.V_eff_Rd = V;
    _Bolted_Check_Line(k, 0, V, c->V_eff_Ed, Kn("V╬\\eff,Ed╬r", "V╬\\eff,Rd╬r"), BOLTED_FAILED);
    _Bolted_Check_End(k);
}

// Angles connected by one leg with one bolt row (EN 1993-1-8 3.10.3).
static void _Check_Angle(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    int detail = k->detail;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const char *name = "Einseitig angeschlossene Winkel unter Zugbeanspruchung";
    int n = c->bolts_per_row;
    if (list) {
        if (detail <= 0) {
            Write_Oli_Text(list, "%s%s: \n", P, name);
        } else {
            _Bolted_Check_Heading(k, name, nullptr, 1);
            Write_Oli_Text(list, "%s╬Sund andere unsymmetrisch angeschlossene Bauteile\n", P);
            if (detail >= 2) {
                Write_Oli_Text(list,
                               "%sTragfähigkeit eines einseitig mit einer Schraubenreihe "
                               "angeschlossenen Winkels:\n",
                               P);
                Write_Oli_Text(list, "%sAnschluss mit %d Schraube(n):\n", P, n);
            }
        }
    }
    double d0 = Get_Fastener_Hole_Diameter(&c->fastener);
    double t = c->plate_1.t, f_u = c->plate_1.material.fu, p1 = c->p_1;
    double gamma = _Gamma_Or_Zero(c, &Partial_Factors::gamma_M2);
    bool missing = _Factor_Missing(gamma);
    double N = 0.0;
    const char *formula;
    // One bolt, or a missing spacing, leaves only the net strip beside the hole. With e_2 = 35, d0
    // = 22, t = 8 mm, f_u = 360 and a factor of 1.25 this is 2 * 24 * 8 * 360 / 1.25 = 110.6 kN.
    if (n <= 1 || p1 < 0.001) {
        if (!missing)
            N = 2.0 * (c->e_2 - 0.5 * d0) * t * f_u / gamma;
        formula =
            "%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / └╬\\M2╬r = "
            "%.2lf kN";
        if (list && detail >= 1 && !missing)
            Write_Oli_Text(list, formula, P, D, D, D, D, N / 1000.0);
    } else {
        // The reduction grows with the spacing from 0.4 for two bolts, or 0.5 for more, up to 0.7,
        // and is linear between 2.5 d0 and 5 d0. Two bolts with d0 = 22 and p1 = 77 mm lie at 40 %
        // of the way from 55 to 110 mm, so beta is 0.52.
        double low = n == 2 ? 0.4 : 0.5, beta;
        if (p1 < 2.5 * d0 + 0.001)
            beta = low;
        else if (p1 > 5.0 * d0 - 0.001)
            beta = 0.7;
        else
            Interpolate_Linear(2.5 * d0, low, 5.0 * d0, 0.7, p1, &beta);
        if (!missing)
            N = beta * c->A_net_L * f_u / gamma;
        const char *index = n == 2 ? "2" : "3";
        if (list && detail >= 2 && !missing)
            Write_Oli_Text(list, "%sAbminderungsbeiwert ╗╬\\%s╬r = %.2lf für p╬\\1╬r = %.1lf mm\n",
                           P, index, beta, p1);
        if (list && detail >= 1 && !missing)
            Write_Oli_Text(
                list,
                "%sTragfähigkeit N╬\\u,Rd╬r = (╗╬\\%s╬r%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = "
                "%.2lf kN",
                P, index, D, D, N / 1000.0);
    }
    if (list && detail >= 1 && !missing) {
        if (detail >= 2)
            Write_Oli_Text(list, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
        Write_Oli_Text(list, "\n");
    }
    c->results.N_u_Rd = N;
    // N_Ed is the force of the whole angle, so it is neither divided by the bolts nor by the shear
    // planes.
    _Bolted_Check_Line(k, missing, N, c->N_Ed, Kn("N╬\\Ed╬r", "N╬\\u,Rd╬r"), BOLTED_FAILED);
    if (detail >= 1)
        _Bolted_Check_End(k);
}

// Closes the report with the largest utilisation and the verdict. It only writes text and changes
// neither the status nor the results, so leaving it out has no effect on the outcome.
static void _Summary(Bolted_Check *k) {
    Bolted_Connection *c = k->c;
    FILE *list = k->list;
    double U = c->results.U_max;
    if (!c->forces_given || !c->summary || !list)
        return;
    // With nothing checked and no failure there is nothing to sum up. A failure without a usable
    // utilisation still goes on, so that the report ends with a verdict.
    if (U <= 0.001 && !(c->status & BOLTED_FAILED))
        return;
    const char *P = Oli_Line_Prefix;
    Add_Oli_Vertical_Space(0.3);
    Write_Oli_Text(list, "%s%sMaximale Ausnutzung", P, k->detail >= 2 ? "╬H" : "");
    // Values outside this range are not shown as a number. The -1 set after invalid input ends up
    // here and is reported as not determinable.
    if (U > 0.001 && U < 999.999) {
        Write_Oli_Text(list, " U╬\\max╬r = %.3lf  %s  1  %s\n", U, Get_Comparison_Sign(U, 1.0),
                       U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
        // Compares against the whole mask, so the geometry warning appears only if all of its bits
        // are set and not merely one it may share with other failures.
        if ((c->status & BOLTED_GEOMETRY_FAILED) == BOLTED_GEOMETRY_FAILED)
            Write_Red_Warning_Line(list, "Voraussetzungen nicht erfüllt (Geometrie)");
    } else if (c->status & BOLTED_FAILED) {
        Write_Oli_Text(list, " nicht ermittelbar\n");
    } else {
        Write_Oli_Text(list, "\n");
    }
    // The status outranks the number: a check that ended in an error adds no utilisation, so a
    // maximum below 1 alone does not prove that the connection passed.
    if (U < -0.001 || U > 1.0 || (c->status & BOLTED_FAILED)) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬B%s\n", P, Get_Check_Failed_Text());
    } else if (k->detail >= 1) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬B%s\n", P, Get_Check_Passed_Text());
    }
    Write_Ec3_Condition_Warning(list);
}

// Runs the complete check and leaves the values in results and the failures in status. The return
// value is zero if the connection passed. Forces are optional: without them the resistances are
// still computed, but no utilisation and no summary follow.
int Check_Bolted_Connection(Bolted_Connection *c, FILE *list, int detail) {
    if (!c)
        return 1;
    Bolted_Check k{c, list, detail < 0 ? 0 : detail};
    // Both are reset first, because the checks only add status bits and only raise U_max. The
    // zeros also tell the later checks which resistances were not computed in this run.
    c->results = Bolted_Connection_Results{};
    c->status = 0;
    if (Check_Bolted_Connection_Input(c, list, 0)) {
        c->status |= BOLTED_FAILED;
        // A negative maximum marks the input as unusable. With forces the flow still reaches the
        // summary, which then reports the failure; without them it ends right here.
        c->results.U_max = -1.0;
        if (!c->forces_given)
            return 1;
    } else if (c->fastener.kind == FASTENER_PIN) {
        _Check_Pin_Connection(&k);
    } else {
        // The shear section comes first since the M12 rule and the interaction read its results.
        // The tension section has to precede the interaction for the same reason.
        _Shear_Category_Section(&k);
        int kind = c->fastener.kind;
        if (kind == FASTENER_BOLT)
            _Check_M12_Rule(&k);
        // For an injection bolt the resin check takes the place of the tension, interaction, block
        // tearing and angle checks. If bearing is switched off, it follows the path of the other
        // fasteners.
        if (kind == FASTENER_INJECTION_BOLT && c->check_bearing) {
            _Check_Resin_Bearing(&k);
        } else {
            _Tension_Category_Section(&k);
            _Check_Shear_Tension(&k);
            // Block tearing and the angle rule are written for bolt groups, so rivets do not reach
            // them even if the options are set.
            if (kind != FASTENER_RIVET) {
                if (c->check_block_tearing)
                    _Check_Block_Tearing(&k);
                if (c->check_angle)
                    _Check_Angle(&k);
            }
        }
    }
    if (!c->forces_given)
        return c->status & BOLTED_FAILED;
    _Summary(&k);
    return c->status & BOLTED_FAILED;
}
