// Design resistances of one fastener of a bolted connection after EN 1993-1-8 section 3:
// shear per shear plane, bearing on one plate, tension, punching, slip in the ultimate
// limit state, block tearing, and the pin's contact stress and bearing at serviceability.
//
// A resistance whose partial factor is missing (below 0.001) is never divided by it:
// the value is stored as 0 and the operation reports it as not determined, so the
// complete check writes its error line instead of a utilisation of 0.
#include <cmath>

#include "fastener/bolted_connection.h"
#include "fastener/fastener_internal.h"
#include "fastener/fastener_prepare.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// Indexed directly by hole_type, so the order of the values must match the hole type constants:
// normal, oversize, short slot across and along the force, long slot across and along it. Both the
// ultimate and the serviceability slip checks read it, and neither tests the index here, so
// callers check the range against HOLE_TYPE_COUNT first.
const double Slip_Hole_Factor[HOLE_TYPE_COUNT] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};

enum { GAMMA_M0, GAMMA_M2, GAMMA_M3, GAMMA_M4, GAMMA_M6_SER, GAMMA_M7, GAMMA_M3_SER };

// Selects one partial factor. A connection without a factor set yields 0.0, which falls under the
// missing-factor limit, so callers need a single test for both cases. GAMMA_M3_SER has no case of
// its own and is served by the default branch, so a new selector needs its own case or it silently
// returns that factor.
static double _Gamma(const Bolted_Connection *c, int which) {
    const Partial_Factors *p = c->factors;
    if (!p)
        return 0.0;
    switch (which) {
    case GAMMA_M0:
        return p->gamma_M0;
    case GAMMA_M2:
        return p->gamma_M2;
    case GAMMA_M3:
        return p->gamma_M3;
    case GAMMA_M4:
        return p->gamma_M4;
    case GAMMA_M6_SER:
        return p->gamma_M6_ser;
    case GAMMA_M7:
        return p->gamma_M7;
    default:
        return p->gamma_M3_ser;
    }
}

// Oversize holes carry their clearance in hole_allowance, while other hole types use the regular
// delta_d. The M12 rule must look at the clearance that really applies.
static double _Clearance(const Fastener *f) {
    return f->hole_type == HOLE_OVERSIZE ? f->hole_allowance : f->delta_d;
}

// Gives two separate answers. The return value says whether the fastener is an M12 bolt with more
// than 1 and up to 2 mm clearance, and factor holds the shear reduction. The bearing check needs
// only the first answer, the shear check needs both.
int Get_M12_Clearance_Shear_Factor(const Fastener *f, double *factor) {
    // Set before any early return, so a caller can multiply by the factor without looking at the
    // return value. A null pointer is accepted when the factor is not wanted.
    if (factor)
        *factor = 1.0;
    if (!f || f->kind != FASTENER_BOLT || f->derived_size_index != 4)
        return 0;
    double c = _Clearance(f);
    // The small offsets keep exactly 1 mm out of the range and exactly 2 mm inside it despite
    // rounding. Written as a negated condition, the test also turns away a clearance that is not a
    // number.
    if (!(c > 1.001 && c < 2.001))
        return 0;
    int g = f->derived_grade_index;
    // The rule can apply without a reduction: grade index 3 with 2 mm clearance returns 1 with
    // 0.85, grade index 2 with the same clearance returns 1 with a factor of 1.0.
    if (factor && (g == 1 || g == 3 || g == 4 || g == 5 || g == 6))
        *factor = 0.85;
    return 1;
}

// Packing plates in the shear plane (EN 1993-1-8 3.6.1(12)).
static double _Packing_Factor(const Bolted_Connection *c, double d, const char *layer,
                              const char *what, double F, FILE *list, int detail) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    // Up to a third of the diameter the packing has no effect. For d = 24 mm the limit is 8 mm,
    // and the small offset keeps a plate of exactly 8 mm on the unreduced side.
    if (c->t_p <= d / 3.0 + 0.001) {
        if (list && detail > 1) {
            Write_Oli_Text(list, "%s%s", P, layer);
            Write_Oli_Text(list,
                           " mit t╬\\p╬r ¾ d/3 = %.1lf mm:  Schertragfähigkeit muss nicht "
                           "abgemindert werden!\n",
                           d / 3.0);
        }
        return 1.0;
    }
    // For d = 24 mm and t_p = 12 mm this gives 216 / (192 + 36) = 0.95. At t_p = d/3 the formula
    // yields exactly 1, so there is no jump at the limit. F serves only the printed product; the
    // caller does the multiplication.
    double beta_p = std::fmin(1.0, 9.0 * d / (8.0 * d + 3.0 * c->t_p));
    if (list && detail >= 1) {
        Write_Oli_Text(list, "%s%s", P, layer);
        Write_Oli_Text(list,
                       " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r = "
                       "9%sd/(8%sd+3%st╬\\p╬r) = %.2lf  ê  %s = %.2lf kN\n",
                       c->t_p, d / 3.0, D, D, D, beta_p, what, beta_p * F / 1000.0);
    }
    return beta_p;
}

// Computes the shear resistance of one shear plane in N and stores it in F_v_Rd. A return of 1
// means the value could not be determined. A return of 0 with a stored 0 means that no shear
// resistance is counted on, which the check line treats differently from an error.
int Calc_Bolt_Shear_Resistance(Bolted_Connection *c, FILE *list, int detail) {
    if (!c)
        return 1;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const Fastener *f = &c->fastener;
    // Cleared before the first test that can fail, so an early return leaves 0 and not the value
    // of a previous run. The M12 rule and the shear and tension interaction read this field later
    // and take 0 as not available.
    c->results.F_v_Rd = 0.0;
    if (f->kind < 0 || f->kind >= FASTENER_KIND_COUNT)
        return 1;
    double gamma = _Gamma(c, GAMMA_M2);
    if (_Factor_Missing(gamma))
        return 1;
    // From here on a null list alone means no output, so the blocks below need not repeat the test
    // on detail. The calculation itself does not depend on it.
    if (!list || detail < 1)
        list = nullptr;
    bool bolt_like = f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT;
    double r = 1.0;
    // Has to be settled before the large clearance test below. An M12 bolt in an oversize hole of
    // up to 2 mm clearance keeps a reduced shear resistance, and without this flag it would be
    // given none at all.
    bool m12 = f->kind == FASTENER_BOLT && Get_M12_Clearance_Shear_Factor(f, &r);
    if (!m12 && bolt_like && f->hole_type == HOLE_OVERSIZE &&
        f->hole_allowance > f->delta_d + 0.01) {
        if (list)
            Write_Oli_Text(list,
                           "%sEine Abschertragfähigkeit wird bei Schraubenlöchern mit großem "
                           "Lochspiel nicht angesetzt.\n",
                           P);
        return 0;
    }
    const char *colon = detail > 1 ? ": " : "";
    // d starts as the bolt diameter and is replaced by the hole diameter for rivets and the pin
    // diameter for pins. The packing factor further down uses whichever was set, so each branch
    // must leave the right one behind.
    double F = 0.0, d = f->d, alpha_v = 0.6, beta_Lf = 1.0;
    const char *layer = "Futterblech";
    if (bolt_like) {
        double A;
        bool thread = (c->options & BOLTED_THREAD_IN_SHEAR_PLANE) != 0;
        if (!thread) {
            // With the shank in the shear plane the gross area is used, and alpha_v stays at 0.6
            // whatever the grade.
            A = f->A;
            if (list && detail > 1)
                Write_Oli_Text(list,
                               "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²\n", P,
                               alpha_v, A / 100.0);
        } else {
            A = f->A_s;
            int g = f->derived_grade_index;
            // With the thread in the shear plane the coefficient depends on the grade: indices 0,
            // 2 and 5 keep 0.6, the others drop to 0.5. The pin branch repeats this choice for
            // pins treated as bolts, so both places must change together.
            alpha_v = g == 0 || g == 2 || g == 5 ? 0.6 : 0.5;
            if (list && detail > 1) {
                Write_Oli_Text(list, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf", P, alpha_v);
                if (!f->user_strengths)
                    Write_Oli_Text(list, " für FK %s", Get_Bolt_Grade_Text(g));
                Write_Oli_Text(list, ",  A = %.2lf cm²\n", A / 100.0);
            }
        }
        // In a long joint the end bolts carry more than the average. For d = 20 mm the reduction
        // starts beyond 300 mm; L_j = 700 mm gives 1 - 400/4000 = 0.90, and from 1300 mm on the
        // lower limit of 0.75 holds. The test on d guards the division.
        if (c->L_j > 15.0 * d + 0.001 && d > 0.0) {
            beta_Lf = std::fmax(0.75, std::fmin(1.0, 1.0 - (c->L_j - 15.0 * d) / (200.0 * d)));
            if (list && detail > 1)
                Write_Oli_Text(
                    list,
                    "%slanger Anschluss:  ╗╬\\Lf╬r = 1 - (L╬\\j╬r-15%sd)/(200%sd) = %.2lf "
                    "‗ 0.75,  L╬\\j╬r = %.1lf mm\n",
                    P, D, D, beta_Lf, c->L_j);
        }
        // Lengths are in mm and strengths in N/mm², so F is in N and only the text divides by
        // 1000. With alpha_v = 0.6, f_ub = 800, A = 245 mm² and a factor of 1.25 the result is
        // 94080 N, printed as 94.08 kN.
        F = beta_Lf * alpha_v * f->f_ub * A / gamma;
        if (list) {
            Write_Oli_Text(list, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = ", P, colon);
            if (beta_Lf < 0.99)
                Write_Oli_Text(list, "╗╬\\Lf╬r%s", D);
            Write_Oli_Text(list, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN", D, D, F / 1000.0);
            if (detail == 1) {
                Write_Oli_Text(list, ",  ║╬\\v╬r = %.2lf", alpha_v);
                if (beta_Lf < 0.99)
                    Write_Oli_Text(list, ",  ╗╬\\Lf╬r = %.2lf", beta_Lf);
            } else {
                Write_Oli_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²", f->f_ub);
            }
            Write_Oli_Text(list, "\n");
        }
    } else if (f->kind == FASTENER_RIVET) {
        // A driven rivet fills its hole, so the hole diameter and not the nominal one gives the
        // sheared area. For 22 mm that is 380 mm², and with f_ur = 400 and a factor of 1.25 about
        // 73 kN per plane.
        d = f->d0_rivet_pin;
        double A_0 = M_PI * d * d / 4.0;
        if (list && detail > 1)
            Write_Oli_Text(
                list, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n",
                P, D, A_0 / 100.0);
        F = 0.6 * f->material.fu * A_0 / gamma;
        if (list) {
            Write_Oli_Text(
                list,
                "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / "
                "└╬\\M2╬r = %.2lf kN",
                P, colon, D, D, F / 1000.0);
            if (detail > 1)
                Write_Oli_Text(list, ",  f╬\\ur╬r = %.1lf N/mm²", f->material.fu);
            Write_Oli_Text(list, "\n");
        }
    } else {
        // A pin may be designed as a bolt by option. This changes the wording, makes the
        // coefficient depend on the grade instead of a fixed 0.6, and also opens the way to the
        // packing reduction below. The strength is still taken from the pin's material.
        bool as_bolt = (c->options & BOLTED_PIN_IS_BOLT) != 0;
        const char *name = as_bolt ? "der Schraube" : "des Bolzens";
        if (as_bolt) {
            int g = f->derived_grade_index;
            alpha_v = g == 0 || g == 2 || g == 5 ? 0.6 : 0.5;
            layer = "Trennschicht";
        }
        d = f->pin_d;
        double A = M_PI * d * d / 4.0;
        if (list && detail > 1)
            Write_Oli_Text(list, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n", P, name, D,
                           A / 100.0);
        F = alpha_v * A * f->material.fu / gamma;
        if (list) {
            Write_Oli_Text(
                list,
                "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / "
                "└╬\\M2╬r = %.2lf kN",
                P, colon, alpha_v, D, D, F / 1000.0);
            if (detail > 1)
                Write_Oli_Text(list, ",  f╬\\up╬r = %.1lf N/mm²", f->material.fu);
            Write_Oli_Text(list, "\n");
        }
    }
    // A real pin is exempt from the packing rule, and only one treated as a bolt takes part in it.
    // The other kinds are reduced whenever the connection has packing plates.
    bool packing_applies =
        c->packing && (f->kind != FASTENER_PIN || (c->options & BOLTED_PIN_IS_BOLT));
    if (packing_applies)
        F *= _Packing_Factor(c, d, layer, "F╬\\v,Rd╬r", F, list, detail);
    // Applied after the packing factor so that the value printed here already contains both
    // reductions and equals the one that is stored.
    if (m12) {
        F *= r;
        if (r < 0.999 && list)
            Write_Oli_Text(list,
                           "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  "
                           "Abminderungsfaktor %.2lf  ê  F╬\\v,Rd╬r = %.2lf kN\n",
                           P, r, F / 1000.0);
    }
    c->results.F_v_Rd = F;
    // The small negative tolerance keeps a result of zero from counting as a failure. Only inputs
    // of the wrong sign bring the value below it.
    return F < -0.001 ? 1 : 0;
}

// Works out the bearing resistance of plate 1 or 2, with any plate number other than 2 taken as
// plate 1. The basic formula is evaluated and printed first. Reductions for slots, large clearance
// and packing follow, each with its own line, so the first printed value may be higher than the
// stored one.
int Calc_Fastener_Bearing_Resistance(Bolted_Connection *c, FILE *list, int detail, int plate) {
    if (!c)
        return 1;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const Fastener *f = &c->fastener;
    const Steel_Plate *pl = plate == 2 ? &c->plate_2 : &c->plate_1;
    // A reference into the results, so the assignment at the end reaches the field of the chosen
    // plate. It is cleared at once because an early return must not leave an older value.
    double &stored = plate == 2 ? c->results.F_b_Rd_2 : c->results.F_b_Rd_1;
    stored = 0.0;
    if (f->kind < 0 || f->kind >= FASTENER_KIND_COUNT)
        return 0;
    if (!list || detail < 1)
        list = nullptr;
    const char *colon = detail > 1 ? ": " : "";
    double t = pl->t;
    // Pins follow a formula of their own, based on the lower yield strength of plate and pin and
    // on gamma_M0. They return from this block and so bypass the edge distances, slot reductions
    // and packing below.
    if (f->kind == FASTENER_PIN) {
        double gamma = _Gamma(c, GAMMA_M0);
        if (_Factor_Missing(gamma))
            return 1;
        double f_y_min = std::fmin(pl->material.fy, f->material.fy);
        double F = 1.5 * t * f->pin_d * f_y_min / gamma;
        if (list) {
            Write_Oli_Text(list,
                           "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / "
                           "└╬\\M0╬r = %.2lf kN",
                           P, colon, D, D, D, F / 1000.0);
            if (detail > 1)
                Write_Oli_Text(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", f_y_min, t);
            Write_Oli_Text(list, "\n");
        }
        stored = F;
        return F < -0.001 ? 1 : 0;
    }
    double gamma = _Gamma(c, GAMMA_M2);
    if (_Factor_Missing(gamma))
        return 1;
    bool rivet = f->kind == FASTENER_RIVET;
    bool bolt_like = !rivet;
    // For a rivet d is the filled hole, while d0 comes from the common hole function for all
    // kinds. The edge and spacing ratios use d0, the bearing area uses d.
    double d = rivet ? f->d0_rivet_pin : f->d;
    double f_fastener = rivet ? f->material.fu : f->f_ub;
    double f_u = pl->material.fu;
    double d0 = Get_Fastener_Hole_Diameter(f);
    const char *who = rivet ? "r Niet" : " Schraube";
    // countersunk depth of this plate
    bool deducted = false;
    // Half the countersunk depth does not count as bearing thickness: a 20 mm plate with a depth
    // of 8 mm bears over 16 mm. In a double lap joint plate 1 lies in the middle and keeps its
    // full thickness.
    if (f->kind == FASTENER_BOLT && f->countersunk) {
        double k = plate == 2 ? f->t_ms : f->t_ks;
        if (c->n == 2)
            k = plate == 1 ? 0.0 : (f->t_ms > 0.001 ? std::fmax(f->t_ks, f->t_ms) : f->t_ms);
        if (k > 0.001) {
            t -= k / 2.0;
            deducted = true;
        }
    }
    bool stainless = f->kind == FASTENER_BOLT && f->grade_index >= BOLT_GRADE_FIRST_STAINLESS;
    if (stainless) {
        // Stainless steel gets a reduced strength because its holes deform strongly before
        // rupture. With f_y = 220 and f_u = 520 it is 110 + 312 = 422 N/mm². This must come before
        // the strength ratio below, which divides by the reduced value.
        f_u = std::fmin(f_u, 0.5 * pl->material.fy + 0.6 * pl->material.fu);
        if (list && detail > 1)
            Write_Oli_Text(list,
                           "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  "
                           "(Edelstahl)\n",
                           P, D, D, f_u);
    }
    double e1 = plate == 2 ? c->e_12 : c->e_11;
    double alpha_b = 1.0;
    bool have_alpha = false;
    // A start value larger than any real ratio, so the first computed one replaces it. The flag
    // records whether that happened, since distances that are not given are simply left out of the
    // minimum.
    double alpha_min = 1e30;
    if (e1 > 0.1 && d0 > 0.0) {
        // The end distance and the spacing each give a ratio and the smaller one governs. With d0
        // = 22 mm, e1 = 40 mm gives 0.61, and p_1 = 70 mm gives 1.06 - 0.25 = 0.81 below, so the
        // end fastener decides.
        double a = e1 / (3.0 * d0);
        alpha_min = std::fmin(alpha_min, a);
        have_alpha = true;
        if (list && detail > 1)
            Write_Oli_Text(
                list,
                "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  (am "
                "Rand liegende%s)\n",
                P, D, a, who);
    }
    if (c->p_1 > 0.1 && d0 > 0.0) {
        double a = c->p_1 / (3.0 * d0) - 0.25;
        alpha_min = std::fmin(alpha_min, a);
        have_alpha = true;
        if (list && detail > 1)
            Write_Oli_Text(
                list,
                "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.2lf  "
                "(innen liegende%s)\n",
                P, D, a, who);
    }
    // A plate strength of zero would divide by zero, so the ratio falls back to 1.0, which sets no
    // bound below the general limit.
    double ratio = f_u > 0.0 ? f_fastener / f_u : 1.0;
    if (have_alpha) {
        alpha_b = std::fmin(std::fmin(alpha_min, ratio), 1.0);
        if (list && detail > 1)
            Write_Oli_Text(list,
                           "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d╬r  oder  "
                           "f╬\\ub╬r/f╬\\u╬r = %.2lf  oder  1.0)\n",
                           P, alpha_b, ratio);
    } else {
        // Without an end distance or a spacing no alpha_d bounds alpha_b, but the fastener's
        // own strength still does (EN 1993-1-8 Table 3.4): a 4.6 bolt in S355 bears 400/490.
        alpha_b = std::fmin(ratio, 1.0);
        if (list && detail > 1) {
            if (alpha_b < 1.0)
                Write_Oli_Text(list,
                               "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.2lf  (der kleinere Wert "
                               "von  f╬\\ub╬r/f╬\\u╬r = %.2lf  oder  1.0)\n",
                               P, alpha_b, ratio);
            else
                Write_Oli_Text(list, "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.2lf\n", P, alpha_b);
        }
    }
    // The factor across the force starts at its upper limit of 2.5 and can only be lowered, by a
    // narrow edge distance or spacing. With d0 = 22 mm an edge distance of 30 mm gives 2.12, while
    // 33 mm already reaches 2.5.
    double k1 = 2.5, k1_min = 1e30;
    bool have_k1 = false;
    if (c->p_2 > 0.001 && d0 > 0.0) {
        double k = 1.4 * c->p_2 / d0 - 1.7;
        k1_min = k;
        have_k1 = true;
        // With an edge distance given, this line is left out because the block below prints one
        // common minimum of both terms. That is also why the spacing has to be evaluated first.
        if (list && detail > 1 && c->e_2 <= 0.001)
            Write_Oli_Text(
                list,
                "%squer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = "
                "%.2lf  (innen liegende%s)\n",
                P, D, k, who);
    }
    if (c->e_2 > 0.001 && d0 > 0.0) {
        double k = 2.8 * c->e_2 / d0 - 1.7;
        k1_min = std::fmin(k1_min, k);
        have_k1 = true;
        if (list && detail > 1) {
            char terms[120];
            if (c->p_2 > 0.001)
                snprintf(terms, sizeof terms, "2.8%se╬\\2╬r/d╬\\0╬r-1.7, 1.4%sp╬\\2╬r/d╬\\0╬r-1.7",
                         D, D);
            else
                snprintf(terms, sizeof terms, "2.8%se╬\\2╬r/d╬\\0╬r-1.7", D);
            Write_Oli_Text(
                list,
                "%squer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(%s) = %.2lf  (am Rand "
                "liegende%s)\n",
                P, terms, k1_min, who);
        }
    }
    if (have_k1 && (c->e_2 > 0.1 || c->p_2 > 0.1)) {
        k1 = std::fmin(2.5, k1_min);
        if (list && detail > 1)
            Write_Oli_Text(list,
                           "%s  ê  k╬\\1╬r = %.2lf  (der kleinste Wert von  k╬\\1╬r  oder  2.5)\n",
                           P, k1);
    } else if (list && detail > 1) {
        Write_Oli_Text(list, "%squer zur Kraftrichtung wirkend:  k╬\\1╬r = %.2lf\n", P, k1);
    }
    double product = k1 * alpha_b;
    // A single lap joint with one bolt row bends out of its plane, so the product of k1 and
    // alpha_b is limited to 1.5. It needs the option, one shear plane and no spacing p_1, and
    // rivets are left out.
    bool single_lap =
        bolt_like && c->p_1 < 0.001 && c->n == 1 && (c->options & BOLTED_SINGLE_LAP_ONE_ROW);
    if (single_lap) {
        if (list && detail > 1) {
            Write_Oli_Text(list,
                           "%s1-schnittiger Anschluss mit nur einer Schraubenreihe:  "
                           "k╬\\1╬r%s║╬\\b╬r = %.2lf %s 1.5",
                           P, D, product, Get_Comparison_Sign(product, 1.5));
            if (product > 1.5)
                Write_Oli_Text(list, "  ê  k╬\\1╬r%s║╬\\b╬r = %.2lf", D, 1.5);
            Write_Oli_Text(list, "\n");
        }
        product = std::fmin(product, 1.5);
    }
    // With k1 = 2.5, alpha_b = 0.606, f_u = 490, d = 20 mm, t = 10 mm and a factor of 1.25 this
    // gives about 118.8 kN. Here t already lacks the countersink share and f_u may be the reduced
    // stainless value.
    double F = product * f_u * d * t / gamma;
    if (list) {
        Write_Oli_Text(
            list,
            "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\1╬r%s║╬\\b╬r%sf╬\\u╬r%sd%st) / "
            "└╬\\M2╬r = %.2lf kN",
            P, colon, D, D, D, D, F / 1000.0);
        if (detail == 1) {
            if (single_lap)
                Write_Oli_Text(list, ",  k╬\\1╬r%s║╬\\b╬r = %.2lf", D, product);
            else
                Write_Oli_Text(list, ",  k╬\\1╬r = %.2lf,  ║╬\\b╬r = %.2lf", k1, alpha_b);
        } else {
            Write_Oli_Text(list, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm", f_u,
                           stainless ? " (s.o.)" : "", t);
            if (deducted)
                Write_Oli_Text(list, " (Senkschraube)");
            else
                Write_Oli_Text(list, ",  d = %.1lf mm", d);
        }
        Write_Oli_Text(list, "\n");
    }
    // At most one of the following reductions applies, since they depend on the same hole type.
    // Rivets skip them all.
    if (bolt_like) {
        int h = f->hole_type;
        double dummy;
        // An M12 bolt with up to 2 mm clearance is already covered by the shear reduction and by
        // the comparison of shear with bearing, so the 0.8 for large clearance is not applied on
        // top.
        bool m12 = f->kind == FASTENER_BOLT && Get_M12_Clearance_Shear_Factor(f, &dummy);
        if (h == HOLE_SHORT_SLOT_PERPENDICULAR || h == HOLE_LONG_SLOT_PERPENDICULAR) {
            F *= 0.6;
            if (list)
                Write_Oli_Text(
                    list,
                    "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird "
                    "mit 0.6 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n",
                    P, F / 1000.0);
        } else if (h == HOLE_SHORT_SLOT_PARALLEL || h == HOLE_LONG_SLOT_PARALLEL) {
            // The share is a percentage set by the user: above 99.9 the bearing counts in full, 50
            // halves it, and below 0.1 the slot gives no bearing at all. The last case stores 0
            // and returns 0, which is not an error.
            double s = c->slot_bearing_share;
            if (s > 99.9) {
                if (list)
                    Write_Oli_Text(list,
                                   "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit "
                                   "wird voll angesetzt\n",
                                   P);
            } else if (s >= 0.1) {
                F *= s / 100.0;
                if (list)
                    Write_Oli_Text(
                        list,
                        "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit "
                        "%.1lf abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n",
                        P, s / 100.0, F / 1000.0);
            } else {
                F = 0.0;
                if (list)
                    Write_Oli_Text(list,
                                   "%sLangloch in Kraftrichtung  ê  keine "
                                   "Lochleibungstragfähigkeit (F╬\\b,Rd╬r = 0)\n",
                                   P);
            }
        } else if (h == HOLE_OVERSIZE && f->hole_allowance > f->delta_d + 0.01 && !m12) {
            F *= 0.8;
            if (list)
                Write_Oli_Text(list,
                               "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 "
                               "abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n",
                               P, F / 1000.0);
        }
    }
    if (c->packing)
        F *= _Packing_Factor(c, d, "Futterblech", "F╬\\b,Rd╬r", F, list, detail);
    stored = F;
    return F < -0.001 ? 1 : 0;
}

// Leaves the strength formula to Calc_Bolt_Tension_Resistance and adds the label, the storing and
// the status. An injection bolt returns at once with success and the field untouched.
int Calc_Fastener_Tension_Resistance(Bolted_Connection *c, FILE *list, int detail) {
    if (!c)
        return 1;
    const Fastener *f = &c->fastener;
    if (f->kind == FASTENER_INJECTION_BOLT)
        return 0;
    c->results.F_t_Rd = 0.0;
    double gamma_M2 = _Gamma(c, GAMMA_M2);
    if (_Factor_Missing(gamma_M2))
        return 1;
    if (!list || detail < 1)
        list = nullptr;
    // The label is written without a line end and the newline follows after the call, so the
    // formula text lands on the same line. A change to one of the three pieces affects the layout
    // of the others.
    if (list)
        Write_Oli_Text(list,
                       f->kind == FASTENER_RIVET ? "%sZugtragfähigkeit eines Niets%s "
                                                 : "%sZugtragfähigkeit einer Schraube%s ",
                       Oli_Line_Prefix, detail > 1 ? ": " : "");
    double F = Calc_Bolt_Tension_Resistance(f, c->tension_rupture, gamma_M2, _Gamma(c, GAMMA_M7),
                                            list, detail);
    if (list)
        Write_Oli_Text(list, "\n");
    c->results.F_t_Rd = F;
    return F < -0.001 ? 1 : 0;
}

int Calc_Punching_Resistance(Bolted_Connection *c, FILE *list, int detail) {
    if (!c)
        return 1;
    const Fastener *f = &c->fastener;
    if (f->kind == FASTENER_RIVET)
        return 0;
    c->results.B_p_Rd = 0.0;
    double gamma = _Gamma(c, GAMMA_M2);
    if (_Factor_Missing(gamma))
        return 1;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    double t_p = c->plate_2.t, f_u = c->plate_2.material.fu;
    // In single shear the plate with the smaller product of thickness and strength governs, as
    // both enter linearly. A 12 mm plate with f_u = 360 (4320) is weaker than a 10 mm plate with
    // 490 (4900). With two shear planes the outer plate 2 is used.
    if (c->n == 1 && c->plate_1.t * c->plate_1.material.fu < t_p * f_u) {
        t_p = c->plate_1.t;
        f_u = c->plate_1.material.fu;
    }
    // The punching perimeter uses the mean of d_s and d_e. A countersunk head with a smaller
    // diameter replaces that mean, since a larger perimeter would overstate the resistance.
    double d_m = (f->d_s + f->d_e) / 2.0;
    if (f->countersunk && f->countersunk_head_d < d_m)
        d_m = f->countersunk_head_d;
    double B = 0.6 * M_PI * d_m * t_p * f_u / gamma;
    if (list && detail >= 1) {
        Write_Oli_Text(
            list,
            "%sDurchstanztragfähigkeit%s B╬\\p,Rd╬r = (0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r)) / "
            "└╬\\M2╬r = %.2lf kN",
            P, detail > 1 ? ": " : "", D, D, D, D, B / 1000.0);
        if (detail == 1)
            Write_Oli_Text(list, ",  t╬\\p╬r = %.1lf mm", t_p);
        else {
            Write_Oli_Text(list, ",  d╬\\m╬r = %.1lf mm", d_m);
            Write_Oli_Text(list, ",  t╬\\p╬r = %.1lf mm", t_p);
            Write_Oli_Text(list, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
        }
        Write_Oli_Text(list, "\n");
    }
    c->results.B_p_Rd = B;
    return B < -0.001 ? 1 : 0;
}

static const char *_Slip_Hole_Text(int hole_type) {
    switch (hole_type) {
    case HOLE_NORMAL:
        return "Normales Lochspiel";
    case HOLE_OVERSIZE:
        return "Übergroßes Loch";
    case HOLE_SHORT_SLOT_PERPENDICULAR:
        return "Kurzes Langloch s zur Kraftrichtung";
    case HOLE_SHORT_SLOT_PARALLEL:
        return "Kurzes Langloch p zur Kraftrichtung";
    case HOLE_LONG_SLOT_PERPENDICULAR:
        return "Großes Langloch s zur Kraftrichtung";
    // Covers the long slot along the force. The caller has already turned away hole types outside
    // the table, so nothing else arrives here.
    default:
        return "Großes Langloch p zur Kraftrichtung";
    }
}

// Gives the slip resistance at the ultimate limit state for one fastener over all friction faces.
// The number of faces is part of the result, so the caller compares it with the full shear force
// and not with half of it.
int Calc_Slip_Resistance(Bolted_Connection *c, FILE *list, int detail) {
    if (!c)
        return 1;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const Fastener *f = &c->fastener;
    if (f->kind == FASTENER_RIVET)
        return 0;
    // Tested before the list is dropped for low detail, so the warning appears in the shortest
    // report too. The return of 1 then makes the check line report an error.
    if (!f->slip_resistant) {
        if (list)
            Write_Red_Warning_Line(list,
                                   "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return 1;
    }
    c->results.F_p_C = c->results.F_s_Rd = 0.0;
    // Only a class of the table has a friction coefficient; a hole type outside its
    // table no slip factor.
    if (c->slip_class < 0 || c->slip_class >= SLIP_CLASS_COUNT || f->hole_type < 0 ||
        f->hole_type >= HOLE_TYPE_COUNT)
        return 1;
    double gamma = _Gamma(c, GAMMA_M3);
    if (_Factor_Missing(gamma))
        return 1;
    if (!list || detail < 1)
        list = nullptr;
    double k_s = Slip_Hole_Factor[f->hole_type];
    double mu = Bolt_Size_Table.mu[c->slip_class];
    int n = c->n;
    if (list && detail > 1) {
        Write_Oli_Text(list, "%sBemessungswert des Gleitwiderstands:\n", P);
        Write_Oli_Text(list, "%s%s", P, _Slip_Hole_Text(f->hole_type));
        Write_Oli_Text(list, "  ê  Beiwert k╬\\s╬r = %.2lf\n", k_s);
        Write_Oli_Text(list, "%sAnzahl Reibflächen n = %d\n", P, n);
    }
    if (list)
        Write_Oli_Text(list, "%sVorspannkraft ", P);
    // The first call is silent and only supplies the limit. A preload given by the user counts
    // only if it does not exceed it: against a computed 137 kN, a given 120 kN is used and 150 kN
    // is ignored. The second call below just prints the derivation.
    double F_pC = Calc_Preload_Fp_C(f->f_ub, f->A_s, 0.0, nullptr, 0);
    if (f->F_pC_given > 0.001 && f->F_pC_given < F_pC + 0.1) {
        F_pC = f->F_pC_given;
        if (list)
            Write_Oli_Text(list, "F╬\\p,C╬r = %.1lf kN", F_pC / 1000.0);
    } else if (list) {
        Calc_Preload_Fp_C(f->f_ub, f->A_s, 0.0, list, detail);
    }
    if (list)
        Write_Oli_Text(list, "\n");
    c->results.F_p_C = F_pC;
    const char *colon = detail > 1 ? ": " : "";
    double F;
    if (f->kind == FASTENER_BOLT && c->forces_given && c->F_t_Ed > 0.001 &&
        c->tension_category >= 1) {
        // External tension relieves the clamped faces, so 80 % of it is taken off the preload.
        // With 137.2 kN preload, 50 kN tension, k_s = 1, one face, mu = 0.5 and a factor of 1.25
        // the result falls from 54.9 to 38.9 kN. If the tension outweighs the preload, F turns
        // negative and the function reports a failure.
        F = k_s * n * mu * (F_pC - 0.8 * c->F_t_Ed) / gamma;
        if (list) {
            Write_Oli_Text(list,
                           "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n", P,
                           colon);
            Write_Oli_Text(
                list,
                "%s  F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed╬r)) / └╬\\M3╬r = "
                "%.2lf kN",
                P, D, D, D, D, F / 1000.0);
        }
    } else {
        F = k_s * n * mu * F_pC / gamma;
        if (list)
            Write_Oli_Text(list,
                           "%sGleitwiderstand im GZT%s F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / "
                           "└╬\\M3╬r = %.2lf kN",
                           P, colon, D, D, D, F / 1000.0);
    }
    if (list) {
        if (detail == 1)
            Write_Oli_Text(list, ",  k╬\\s╬r = %.2lf,  n = %d", k_s, n);
        Write_Oli_Text(list, "\n");
    }
    c->results.F_s_Rd = F;
    return F < -0.001 ? 1 : 0;
}

// Adds rupture of the net tension area to yielding of the net shear area. It takes plain numbers
// and no connection, so a caller that already has areas can pass them as lengths with a thickness
// of 1.
double Calc_Block_Tearing_Resistance(int concentric, double t, double l_nt, double l_nv, double f_y,
                                     double f_u, double gamma_M0, double gamma_M2, FILE *list,
                                     int detail) {
    if (gamma_M0 < 0.001 || gamma_M2 < 0.001)
        return 0.0;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    double A_nt = t * l_nt, A_nv = t * l_nv;
    // An eccentric load counts only half of the tension part. With A_nt = 500, A_nv = 1000 mm²,
    // f_u = 360, f_y = 235 and factors 1.25 and 1.0 a concentric group gets 144 + 135.7 = 279.7
    // kN, an eccentric one 72 + 135.7 = 207.7 kN.
    double V =
        (concentric ? 1.0 : 0.5) * f_u * A_nt / gamma_M2 + f_y * A_nv / (std::sqrt(3.0) * gamma_M0);
    if (list && detail >= 1) {
        if (detail > 1)
            Write_Oli_Text(list,
                           concentric ? "%ssymmetrisch angeordnete Schraubengruppe unter "
                                        "zentrischer Belastung:\n"
                                      : "%sSchraubengruppe unter exzentrischer Belastung:\n",
                           P);
        if (concentric)
            Write_Oli_Text(list,
                           "%sSchubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + "
                           "(A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.2lf kN",
                           P, D, D, V / 1000.0);
        else
            Write_Oli_Text(list,
                           "%sSchubwiderstand V╬\\eff,Rd╬r = (0.5%sA╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + "
                           "(A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.2lf kN",
                           P, D, D, D, V / 1000.0);
        if (detail > 1)
            Write_Oli_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  f╬\\y╬r = %.1lf N/mm²", f_u, f_y);
        Write_Oli_Text(list, "\n");
    }
    return V;
}

// Contact stress between pin and plate under the serviceability load, using the play between hole
// and pin. Other fasteners return 0 untouched. A stress of -1 marks a value that could not be
// computed and is stored as well.
int Calc_Pin_Bearing_Stress_SLS(Bolted_Connection *c, FILE *list, int detail, int plate) {
    if (!c)
        return 1;
    const Fastener *f = &c->fastener;
    if (f->kind != FASTENER_PIN)
        return 0;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const Steel_Plate *pl = plate == 2 ? &c->plate_2 : &c->plate_1;
    double &stored = plate == 2 ? c->results.sigma_h_Ed_2 : c->results.sigma_h_Ed_1;
    // With two shear planes each outer plate takes half the load, while plate 1 in the middle
    // takes all of it.
    bool halved = plate == 2 && c->n == 2;
    double F = halved ? c->F_v_Ed_ser / 2.0 : c->F_v_Ed_ser;
    double d = f->pin_d, t = pl->t;
    double denominator = d * d * t;
    double sigma;
    if (denominator <= 0.001) {
        sigma = -1.0;
    } else {
        // For E = 210000, F = 100 kN, d = 50 mm, t = 20 mm and 1 mm of play the radicand is 420000
        // and the stress 383 N/mm². A hole smaller than the pin makes it negative, so the root is
        // not taken; values around zero count as no stress.
        double radicand = pl->material.E * F * (f->d0_rivet_pin - d) / denominator;
        if (radicand < -0.001)
            sigma = -1.0;
        else if (radicand < 0.001)
            sigma = 0.0;
        else
            sigma = 0.591 * std::sqrt(radicand);
    }
    if (list && detail >= 1) {
        Write_Oli_Text(
            list,
            "%sLochleibungsspannung%s ╠╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/"
            "(d²%st))╬/1/2╬r = %.1lf N/mm²",
            P, detail > 1 ? ": " : "", D, D, D, D, sigma);
        if (detail > 1 && halved)
            Write_Oli_Text(list, ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2");
        Write_Oli_Text(list, "\n");
    }
    stored = sigma;
    return sigma < -0.001 ? 1 : 0;
}

// Same form as the pin bearing at the ultimate limit state, but with 0.6 in place of 1.5 and the
// serviceability factor. The fastener kind is not tested here, so the call makes sense only for a
// pin with its diameter set.
int Calc_Pin_Bearing_Resistance_SLS(Bolted_Connection *c, FILE *list, int detail, int plate) {
    if (!c)
        return 1;
    const Fastener *f = &c->fastener;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    const Steel_Plate *pl = plate == 2 ? &c->plate_2 : &c->plate_1;
    double &stored = plate == 2 ? c->results.F_b_Rd_ser_2 : c->results.F_b_Rd_ser_1;
    stored = 0.0;
    double gamma = _Gamma(c, GAMMA_M6_SER);
    if (_Factor_Missing(gamma))
        return 1;
    double f_y_min = std::fmin(pl->material.fy, f->material.fy);
    // With t = 20 mm, d = 50 mm, the lower yield strength 235 and a factor of 1.0 this gives
    // 141000 N, which is 141 kN.
    double F = 0.6 * pl->t * f->pin_d * f_y_min / gamma;
    if (list && detail >= 1) {
        Write_Oli_Text(
            list,
            "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) "
            "/ └╬\\M6,ser╬r = %.2lf kN",
            P, detail > 1 ? ": " : "", D, D, D, F / 1000.0);
        if (detail > 1)
            Write_Oli_Text(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", f_y_min, pl->t);
        Write_Oli_Text(list, "\n");
    }
    stored = F;
    return F < -0.001 ? 1 : 0;
}
