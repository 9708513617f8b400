// Plate part and profile classification and the buckling conditions of webs and
// stiffeners.
#include "member/classification.h"

#include <cmath>
#include <cstring>

#include "base/plane_geometry.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_record.h"

namespace {

// epsilon = (235/f_y x E/210000)^1/2; E below 0.001 counts as 210000, no strength gives 0.
double Epsilon_Of(double f_y, double E, FILE *) {
    if (f_y < 0.001)
        return 0.0;
    if (E < 0.001)
        E = 210000.0;
    return sqrt(235.0 / f_y * E / 210000.0);
}

// L1 to L3 are the largest c/t of classes 1 to 3, still without epsilon (epsilon squared for kind
// 2). k_sigma stays 0 except for outstands under a stress gradient.
struct Part_Limits {
    double L1, L2, L3;
    double psi, k_sigma;
    char load[96];
};

// Limits of a part (step 4 of the classification); alpha its magnitude. The load's text only
// for a list that prints it.
void Limits_Of_Part(int kind, double alpha, int at_support, Part_Limits *p, bool with_text) {
    // fmax(r, -3) in place: a NaN ratio gives -3 as fmax does, any other the larger.
    const double r = 1.0 - 1.0 / alpha;
    // alpha is sc / (sc - so) for edge stresses sc and so, hence 1 - 1/alpha is so / sc: alpha 0.5
    // gives psi = -1, alpha 2 gives 0.5. Below alpha 0.25 psi is held at -3. The marker 1000 means
    // uniform compression and gives 1.
    double psi = alpha >= 1000.0 ? 1.0 : (r > -3.0 ? r : -3.0);
    // Must follow the line that sets psi, since alpha = 1 would give psi = 0 there. The value 1
    // then leads to the limits of pure compression below.
    if (alpha >= 1000.0)
        alpha = 1.0;
    p->psi = psi;
    p->k_sigma = 0.0;
    p->load[0] = 0;
    int outstand = kind == 1 || kind == 3 || kind == 4;
    if (kind == 2) {
        p->L1 = 50;
        p->L2 = 70;
        p->L3 = 90;
    } else if (outstand) {
        // Within 0.01 of full compression the fixed limits apply. The formula below is not used,
        // because it would give 13.77 instead of 14 for class 3.
        if (fabs(fabs(alpha) - 1.0) < 0.01) {
            p->L1 = 9;
            p->L2 = 10;
            p->L3 = 14;
            if (with_text)
                snprintf(p->load, sizeof p->load, "Druck");
        } else {
            double k;
            // at_support means that the supported edge is the compressed one, which allows wider
            // parts. For alpha = 0.5 the class 1 limit is 9 / 0.5 = 18 with the free edge
            // compressed and 9 / 0.354 = 25.5 with the supported one.
            if (!at_support) {
                p->L1 = 9.0 / alpha;
                p->L2 = 10.0 / alpha;
                k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
            } else {
                p->L1 = 9.0 / (alpha * sqrt(alpha));
                p->L2 = 10.0 / (alpha * sqrt(alpha));
                k = 1.7 - 5.0 * psi + 17.1 * psi * psi;
            }
            // Lower bound of the buckling factor; the constant is 21 * sqrt(0.43) worked out in
            // advance.
            if (k < 0.43) {
                k = 0.43;
                p->L3 = 13.770620901034201;
            } else {
                p->L3 = 21.0 * sqrt(k);
            }
            p->k_sigma = k;
            if (with_text)
                snprintf(p->load, sizeof p->load, "Druck+Biegung (Ê = %.2lf, k╬\\╠╬r = %.2lf)", psi,
                         k);
        }
        // The two angle conditions replace only the class 3 limit, after either branch above;
        // classes 1 and 2 keep the outstand values.
        if (kind == 3)
            p->L3 = 15.0;
        if (kind == 4)
            p->L3 = 11.5;
    } else {
        // The first form gives 42 at psi = 1 and 63 at psi = 0. From psi = -1 downwards the second
        // takes over, starting at 62 * 2 * 1 = 124, the value used for pure bending.
        double L3 = psi > -1.0 ? 126.0 / (2.0 + psi) : 62.0 * (1.0 - psi) * sqrt(-psi);
        // A part compressed over its whole width with a gradient comes with alpha > 1. The
        // share of Table 5.2 is at most 1, so classes 1 and 2 keep 33 and 38 and only the
        // class-3 limit follows the stress ratio; 396 / (13 alpha - 1) with alpha > 1 would
        // make a compressed web class 3 as soon as a small moment is added.
        if (alpha > 1.01) {
            p->L1 = 33;
            p->L2 = 38;
            p->L3 = L3;
            if (with_text)
                snprintf(p->load, sizeof p->load, "Druck+Biegung (Ê = %.2lf)", psi);
        } else if (fabs(alpha - 1.0) < 0.01) {
            p->L1 = 33;
            p->L2 = 38;
            p->L3 = 42;
            if (with_text)
                snprintf(p->load, sizeof p->load, "Druck");
        } else if (fabs(alpha - 0.5) < 0.01) {
            // Pure bending gets the rounded table values. The formulas on either side meet them:
            // 396 / 5.5 and 36 / 0.5 are both 72, and 456 / 5.5 is 82.9 against 83.
            p->L1 = 72;
            p->L2 = 83;
            p->L3 = 124;
            if (with_text)
                snprintf(p->load, sizeof p->load, "Biegung");
        } else if (alpha > 0.5) {
            p->L1 = 396.0 / (13.0 * alpha - 1.0);
            p->L2 = 456.0 / (13.0 * alpha - 1.0);
            p->L3 = L3;
            if (with_text)
                snprintf(p->load, sizeof p->load, "Druck+Biegung (Ê = %.2lf)", psi);
        } else {
            // The division relies on the caller having turned away alpha below 0.01.
            p->L1 = 36.0 / alpha;
            p->L2 = 41.5 / alpha;
            p->L3 = L3;
            if (with_text)
                snprintf(p->load, sizeof p->load, "Druck+Biegung (Ê = %.2lf)", psi);
        }
    }
}

// The raise of the class-3 limit by the stress (EN 1993-1-1 5.5.2(9)); 1 when raised.
int Raise_Limit(int kind, double f_y, double sigma_com, double gamma_M0, double eps, double *L3,
                char *line, size_t size) {
    // sigma_com is positive in compression. A gamma_M0 of 0 is how Classify_Profile_Section
    // switches the raise off.
    if (sigma_com <= 0.1 || gamma_M0 <= 0.001)
        return 0;
    // With f_y = 235, sigma_com = 100 and gamma_M0 = 1, X is 2.35 and its root 1.533, so a limit
    // of 42 becomes 64.4. Kind 2 takes X without the root because its limits go with epsilon
    // squared. An X up to 1 would lower the limit and is ignored.
    double X = f_y / (sigma_com * gamma_M0);
    if (kind != 2)
        X = sqrt(X);
    if (X <= 1.0)
        return 0;
    const char *D = Oli_Multiplication_Dot;
    const char *suffix = kind == 2 ? "²" : "";
    double raised = X * (*L3);
    double value = kind == 2 ? raised * eps * eps : raised * eps;
    // Formed before *L3 is overwritten, because the text shows both the old and the raised limit.
    if (line && size > 0)
        snprintf(line, size,
                 "╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf",
                 sigma_com, X, D, *L3, D, suffix, raised, D, suffix, value);
    *L3 = raised;
    return 1;
}

// A slenderness equal to a limit still gets the better class. The tests must start at L3: for an
// outstand with alpha = 0.5 and its free edge compressed, L2 is 20 but L3 is 19.4, and a value
// between them has to be class 4.
int Class_Of(double lambda, const Part_Limits &p) {
    if (lambda > p.L3)
        return 4;
    if (lambda > p.L2)
        return 3;
    if (lambda > p.L1)
        return 2;
    return 1;
}

// Class 4 has no limit of its own and is shown against L3, the one it exceeds.
double Governing_Limit(int cls, const Part_Limits &p) {
    return cls == 1 ? p.L1 : cls == 2 ? p.L2 : p.L3;
}

// The c/t part and the limit text of a printed classification line (steps 5 and 6).
void Print_Ratio_And_Limit(FILE *list, int kind, double alpha, int uniform_only, double c_t,
                           const Part_Limits &p, double lambda, double limit, double eps) {
    // lambda and limit are compared without epsilon while the text shows c/t against limit *
    // epsilon. Both say the same, as lambda is c/t already divided by epsilon, twice for kind 2.
    Write_Oli_Text(list, " für");
    if (kind == 3) {
        Write_Oli_Text(list, " c/t = %.2lf", c_t);
        Write_Oli_Text(list, " (knickstabähnl. Verhalten)");
    } else if (kind == 2) {
        Write_Oli_Text(list, " c/t = %.2lf", c_t);
        Write_Oli_Text(list, " (runder Hohlquerschnitt)");
    } else {
        if (!uniform_only && fabs(alpha - 1.0) > 0.01)
            Write_Oli_Text(list, " ║ = %.3lf, ", alpha);
        Write_Oli_Text(list, " c/t = %.2lf", c_t);
        Write_Oli_Text(list, " (%s gestützt", kind == 1 || kind == 4 ? "einseitig" : "beidseitig");
        // The length test leaves out the plain word Druck, which has five characters; the longer
        // load texts are printed.
        if (!uniform_only && strlen(p.load) > 5)
            Write_Oli_Text(list, ", %s", p.load);
        Write_Oli_Text(list, ")");
    }
    Write_Oli_Text(list, " %s %.2lf%s¥", Get_Comparison_Sign(lambda, limit), limit,
                   Oli_Multiplication_Dot);
    if (kind == 2)
        Write_Oli_Text(list, "²");
    Write_Oli_Text(list, " = %.2lf", kind == 2 ? limit * eps * eps : limit * eps);
}

} // namespace

namespace {

// A part with the epsilon of its material, which the parts of one profile share.
int Classify_Part_With_Epsilon(int kind, int utilisation_class, double *utilisation, double c_t,
                               double f_y, double eps, double alpha, double sigma_com,
                               double gamma_M0, FILE *list, int print_mode, const char *label) {
    // An unknown kind is treated as an internal part supported on both sides.
    if (kind < 0 || kind > 4)
        kind = 0;
    double lambda = eps > 0.0 ? c_t / eps : 0.0;
    if (utilisation)
        *utilisation = 0.0;
    // Also catches epsilon = 0, so a missing strength ends in class 0, meaning not classified, and
    // not in class 1.
    if (lambda < 0.001)
        return 0;
    int outstand = kind == 1 || kind == 3 || kind == 4;
    int at_support = 0;
    // The sign of alpha carries which edge is compressed. It is moved into a flag here because the
    // limit formulas need the magnitude.
    if (outstand && alpha < 0.0) {
        alpha = -alpha;
        at_support = 1;
    }
    // Too little compression to classify. The exit also keeps the limit formulas away from a
    // division by almost zero, and turns away internal parts with a negative alpha.
    if (alpha < 0.01)
        return 0;
    // The raise's line and the load's text are formed only for a list that prints them.
    const int printed = list && print_mode >= 1;
    Part_Limits p;
    Limits_Of_Part(kind, alpha, at_support, &p, printed);
    // The compressed share is the whole width (uniform compression, or a gradient over a part
    // of an internal kind compressed throughout).
    if (alpha >= 1000.0 || (!outstand && kind != 2 && alpha > 1.0))
        alpha = 1.0;
    // Second division for tubes: their limits are multiples of epsilon squared, so lambda must be
    // c/t / epsilon².
    if (kind == 2)
        lambda /= eps;
    char raise_line[200]; // formed and read only for a list that prints it
    raise_line[0] = 0;
    // Has to run before Class_Of, as it can change p.L3. The return value serves the printed line
    // alone.
    int raised = Raise_Limit(kind, f_y, sigma_com, gamma_M0, eps, &p.L3,
                             printed ? raise_line : nullptr, sizeof raise_line);
    int cls = Class_Of(lambda, p);
    double U = 0.0;
    // Measured against the limit of the wanted class, not of the class found: c/t = 30 with
    // epsilon 1 in pure compression is class 1, yet for wanted class 2 the utilisation is 30 / 38
    // = 0.79. Values above 3 use L3, and 0 asks for no utilisation.
    if (utilisation_class >= 1) {
        int k = utilisation_class < 3 ? utilisation_class : 3;
        double L = k == 1 ? p.L1 : k == 2 ? p.L2 : p.L3;
        U = L > 0.0 ? lambda / L : 0.0;
        // Removes a rounding excess, so that a part exactly at its limit is not shown as exceeded.
        if (U > 1.0 && U < 1.001)
            U = 1.0;
        if (utilisation)
            *utilisation = U;
    }
    // Class and utilisation are complete here; what follows only prints.
    if (!list || print_mode < 1)
        return cls;
    Write_Oli_Text(list, "%s", "");
    if (label && label[0]) {
        Write_Oli_Text(list, "%s", label);
        if (print_mode == 1)
            Write_Oli_Text(list, ": ");
        else
            Write_Oli_Text(list, "\n%s  ", "");
    }
    Write_Oli_Text(list, "Q-Klasse %d", cls);
    if (print_mode == 1) {
        if (U > 0.001) {
            Write_Oli_Text(list, ",  ");
            Write_Oli_Text(list, "Ausnutzung ");
            Write_Oli_Text(list, "U╬\\c/t╬r");
            Write_Oli_Text(list, " = %.3lf", U);
        }
        return cls;
    }
    Print_Ratio_And_Limit(list, kind, alpha, 0, c_t, p, lambda, Governing_Limit(cls, p), eps);
    int raise_printed = 0;
    // The raise touches L3 alone, so its line matters only when class 3 is the wanted class.
    if (utilisation_class >= 3 && raised) {
        Write_Oli_Text(list, "\n%s  %s", "", raise_line);
        raise_printed = 1;
    }
    if (U > 0.001) {
        Write_Oli_Text(list, "\n%s  ", "");
        Write_Oli_Text(list, "Ausnutzung ");
        Write_Oli_Text(list, "U╬\\c/t╬r");
        Write_Oli_Text(list, " = (c/t) / (max c/t)");
        Write_Oli_Text(list, " = %.3lf", U);
        // The raise line already ends with the permitted c/t. Without it the limit is worked back
        // from the utilisation: lambda / U is the bare limit and c_t / U the one including
        // epsilon. U is above 0.001 here, so the divisions hold.
        if (!raise_printed) {
            Write_Oli_Text(list, kind == 2 ? ",  max c/t = %.2lf%s¥²" : ",  max c/t = %.2lf%s¥",
                           lambda / U, Oli_Multiplication_Dot);
            Write_Oli_Text(list, " = %.2lf", c_t / U);
        }
    }
    return cls;
}

} // namespace

// Works out epsilon from f_y and E for a single part; an E of 0 counts as 210000. sigma_com is the
// largest compression as a positive number, and alpha may be the marker 1000 or negative for a
// compressed supported edge. Returns 1 to 4, or 0 when nothing is classified.
int Classify_Plate_Part(int kind, int utilisation_class, double *utilisation, double c_t,
                        double f_y, double E, double alpha, double sigma_com, double gamma_M0,
                        FILE *list, int print_mode, const char *label) {
    return Classify_Part_With_Epsilon(kind, utilisation_class, utilisation, c_t, f_y,
                                      Epsilon_Of(f_y, E, nullptr), alpha, sigma_com, gamma_M0,
                                      list, print_mode, label);
}

// Returns the class of a plate under uniform compression, not a yes or no. The stress for the
// raise is force / (c * t), so force counts positive in compression.
int Check_Plate_c_t_Ratio(int kind, double c, double t, double f_y, double force, double gamma_M0,
                          FILE *list, int print_mode) {
    if (c < 0.001 || t < 0.001)
        return 0;
    if (kind < 0 || kind > 4)
        kind = 0;
    double eps = Epsilon_Of(f_y, 0.0, nullptr);
    double lambda = eps > 0.0 ? c / (t * eps) : 0.0;
    if (lambda < 0.001)
        return 0;
    Part_Limits p;
    // 1000 is the marker of uniform compression, so the pure compression limits apply to outstands
    // and internal parts alike.
    Limits_Of_Part(kind, 1000.0, 0, &p, list && print_mode >= 1);
    if (kind == 2)
        lambda /= eps;
    Raise_Limit(kind, f_y, force / (c * t), gamma_M0, eps, &p.L3, nullptr, 0);
    int cls = Class_Of(lambda, p);
    if (list && print_mode >= 1) {
        Write_Oli_Text(list, "%s", "");
        Write_Oli_Text(list, "Q-Klasse %d", cls);
        if (print_mode >= 2)
            Print_Ratio_And_Limit(list, kind, 1.0, 1, c / t, p, lambda, Governing_Limit(cls, p),
                                  eps);
    }
    return cls;
}

namespace {

// Linear stress over the section with tension positive, while N and the sigmas handed to callers
// are positive in compression.
struct Stress_Field {
    double s0, k_y, k_z;
    double Sigma(double y, double z) const { return s0 + k_y * y + k_z * z; }
};

// alpha and the largest compression (tension positive) of a part by its rule.
enum { RULE_INTERNAL, RULE_FLANGE, RULE_LEG, RULE_TEE_WEB };

// alpha of an outstand from the stresses at its tip and its root (tension positive, the two
// not equal): the compressed share of the width, positive when the compression reaches the
// free edge, negative when only the supported edge is compressed; at most 1 in magnitude
// (the outstand compressed over its whole width), 0 without compression.
double Outstand_Alpha(double tip, double root) {
    // Tip -100 and root 50 give -100 / -150 = 0.67; with the two exchanged the result is -100 /
    // 150 = -0.67. The sign later picks the limits for the free or the supported edge.
    if (tip < root) {
        if (tip >= 0.0)
            return 0.0;
        return root <= 0.0 ? 1.0 : tip / (tip - root);
    }
    if (root >= 0.0)
        return 0.0;
    return tip <= 0.0 ? -1.0 : root / (tip - root);
}

void Part_By_Rule(int rule, double s1, double s2, double *alpha, double *sigma, int *small) {
    *alpha = 0.0;
    *sigma = 0.0;
    // Stresses -100 and 50 give 0.67; -100 and -50 give 2, the case alpha > 1 that Limits_Of_Part
    // handles separately. This branch returns early, so the cut-off for small shares below does
    // not apply to it.
    if (rule == RULE_INTERNAL) {
        double sc = fmin(s1, s2), so = fmax(s1, s2);
        *sigma = sc;
        if (sc >= 0.0)
            *alpha = 0.0;
        else if (s1 == s2)
            *alpha = 1000.0;
        else
            *alpha = sc / (sc - so);
        return;
    }
    double a = 0.0;
    // sigma takes the edge with the greater compression. When the root governs, alpha comes out
    // negative.
    if (rule == RULE_LEG) { // P1 the tip, P2 the root
        if (s2 < s1) {
            if (s2 < 0.0) {
                a = Outstand_Alpha(s1, s2);
                *sigma = s2;
            }
        } else if (s1 >= 0.0) {
            a = 0.0;
        } else if (s1 == s2) {
            a = 1000.0;
            *sigma = s1;
        } else {
            a = Outstand_Alpha(s1, s2);
            *sigma = s1;
        }
    } else { // tee web: P1 the root, P2 the tip
        // The points are passed in the opposite order to a leg. Uniform compression gives -1000;
        // the classification takes the magnitude and reaches the same pure compression limits as
        // for +1000.
        if (s1 <= s2) {
            a = s1 == s2 ? (s1 < 0.0 ? -1000.0 : 0.0) : Outstand_Alpha(s2, s1);
            *sigma = s1;
        } else {
            a = Outstand_Alpha(s2, s1);
            *sigma = s2;
        }
    }
    // A share this small counts as no compression. The flag passed in is set but not cleared, so
    // one such part is enough for the note at the end of Calc_Psi_Elastic.
    if (fabs(a) <= 0.01 && a != 0.0) {
        *small = 1;
        a = 0.0;
    }
    *alpha = a;
}

// The flange rule: tip P1 or P2, root at +-(t_w/2 + a) on the flange's line.
void Flange_Part(const Stress_Field &f, double y1, double y2, double z, double root, double *alpha,
                 double *sigma, int *small) {
    // Only the half with the more compressed tip is followed, and its root is taken on the same
    // side. y1 must therefore be the negative side and y2 the positive one, measured from the web
    // axis.
    double s1 = f.Sigma(y1, z), s2 = f.Sigma(y2, z);
    double tip, rt;
    if (s2 < s1) {
        tip = s2;
        rt = f.Sigma(+root, z);
    } else {
        tip = s1;
        rt = f.Sigma(-root, z);
    }
    double a;
    // If the root is the more compressed end, alpha turns negative and sigma is the root stress.
    if (tip <= rt) {
        a = tip == rt ? (tip < 0.0 ? 1000.0 : 0.0) : Outstand_Alpha(tip, rt);
        *sigma = tip;
    } else {
        a = Outstand_Alpha(tip, rt);
        *sigma = rt;
    }
    if (fabs(a) <= 0.01 && a != 0.0) {
        *small = 1;
        a = 0.0;
    }
    *alpha = a;
}

} // namespace

// Finds for parts A and B (the flanges) and C (the web, or the whole of a one-part profile) the
// compressed share alpha and the largest compression from an elastic stress distribution. N is
// positive in compression. Output pointers may be null, and a part the profile type does not have
// stays 0.
void Calc_Psi_Elastic(const Profile_Record *pr, double *alpha_A, double *alpha_B, double N,
                      double M_y, double M_z, double *alpha_C, double *sigma_A, double *sigma_B,
                      double *sigma_C, FILE *list) {
    double aA = 0, aB = 0, aC = 0, sA = 0, sB = 0, sC = 0;
    // Called on each way out. It flips the sign, since the stresses are tension positive inside
    // but Raise_Limit expects compression as a positive number.
    auto store = [&]() {
        if (alpha_A)
            *alpha_A = aA;
        if (alpha_B)
            *alpha_B = aB;
        if (alpha_C)
            *alpha_C = aC;
        if (sigma_A)
            *sigma_A = -sA;
        if (sigma_B)
            *sigma_B = -sB;
        if (sigma_C)
            *sigma_C = -sC;
    };
    if (!pr) {
        store();
        return;
    }
    bool no_moments = fabs(M_y) < 0.1 && fabs(M_z) < 0.1;
    // Without noticeable moments the stress is uniform: compression marks all three parts with
    // 1000, tension leaves everything 0.
    if (no_moments) {
        if (fabs(N) >= 0.1 && N > 0.001) {
            double s = pr->A > 0.0 ? -N / pr->A : 0.0;
            aA = aB = aC = 1000.0;
            sA = sB = sC = s;
        }
        store();
        return;
    }
    double s0 = pr->A > 0.0 ? -N / pr->A : 0.0;
    // For these types the direction of bending does not matter, so both moments are joined to one
    // resultant and the result goes to part C. An axial stress of -50 with a bending stress of 100
    // gives edges -150 and 50, hence alpha = -150 / -200 = 0.75.
    if (pr->type == 2 || pr->type == 9) {
        if (pr->I_y == 0.0) {
            sC = s0;
            aC = s0 < 0.0 ? 1000.0 : 0.0;
        } else {
            double d = 0.5 * pr->h * sqrt(M_y * M_y + M_z * M_z) / pr->I_y;
            double lo = s0 - d, hi = s0 + d;
            sC = lo;
            if (lo == hi)
                aC = lo < 0.0 ? 1000.0 : 0.0;
            else
                aC = lo / (lo - hi);
        }
        store();
        return;
    }
    // General bending with a product of inertia. If I_yz is 0 the gradients become M_z / I_z and
    // -M_y / I_y, so a positive M_y compresses the side of positive z, which is the lower flange.
    double D = pr->I_y * pr->I_z - pr->I_yz * pr->I_yz;
    Stress_Field f;
    f.s0 = s0;
    f.k_y = D != 0.0 ? (pr->I_y * M_z + pr->I_yz * M_y) / D : 0.0;
    f.k_z = D != 0.0 ? -(pr->I_z * M_y + pr->I_yz * M_z) / D : 0.0;
    // No gradient means one stress everywhere. The value 1 leads to the same limits as the marker
    // 1000.
    if (D == 0.0 || (f.k_y == 0.0 && f.k_z == 0.0)) {
        double a = s0 < 0.0 ? 1.0 : 0.0;
        aA = aB = aC = a;
        sA = sB = sC = s0;
        store();
        return;
    }
    double a_o = 0, a_u = 0, a_3 = 0;
    // The legs shorten the parts below, so the stresses are taken where the flat width ends and
    // not at the plate junction.
    Get_Profile_Weld_Legs(pr, &a_o, &a_u, &a_3);
    // Two points of the zero-stress line.
    double zx1, zy1, zx2, zy2;
    double zs = pr->z_s, ys = pr->y_s;
    // Solves s0 + k_y * y + k_z * z = 0 for y at the heights -zs and +zs. With k_y = 0 the line is
    // level and its height is -s0 / k_z, drawn across a nominal width.
    if (f.k_y != 0.0) {
        zy1 = -zs;
        zx1 = -(f.s0 + f.k_z * zy1) / f.k_y;
        zy2 = zs;
        zx2 = -(f.s0 + f.k_z * zy2) / f.k_y;
    } else {
        double w = pr->b_fo > 0.001 ? pr->b_fo : pr->t_w;
        zx1 = -0.5 * w;
        zx2 = 0.5 * w;
        zy1 = zy2 = -f.s0 / f.k_z;
    }
    int small = 0, noted = 0;
    // A part's line parallel to the zero-stress line, without the crossing point this test
    // throws away.
    auto parallel = [&](double x1, double y1, double x2, double y2) {
        // Along such a part the stress is constant. Treating it as uniform avoids an alpha built
        // from the difference of two almost equal stresses.
        return Lines_Parallel(x1, y1, x2, y2, zx1, zy1, zx2, zy2) != 0;
    };
    auto uniform = [&](double x1, double y1, double *a, double *s) {
        *s = f.Sigma(x1, y1);
        *a = *s < 0.0 ? 1000.0 : 0.0;
    };
    // Remembers that some share is a real fraction, neither 1 nor the marker, because only then is
    // the closing note of interest.
    auto note_alpha = [&](double a) {
        if (fabs(a - 1.0) > 0.01 && a != 1000.0)
            noted = 1;
    };
    double h = pr->h, tw = pr->t_w, bo = pr->b_fo, to = pr->t_fo, bu = pr->b_fu, tu = pr->t_fu;
    int t = pr->type;
    auto internal_part = [&](double x1, double y1, double x2, double y2, double *a, double *s) {
        if (parallel(x1, y1, x2, y2)) {
            uniform(x1, y1, a, s);
            return;
        }
        Part_By_Rule(RULE_INTERNAL, f.Sigma(x1, y1), f.Sigma(x2, y2), a, s, &small);
        note_alpha(*a);
    };
    // Angle: the horizontal leg lies at the far end, z = h - zs - to/2. For both legs the first
    // point is the free tip and the second the root behind the weld, the order RULE_LEG expects.
    if (t == 3) {
        double z = h - zs - 0.5 * to;
        double x1 = -ys - bo, x2 = -ys - tw - a_o;
        if (parallel(x1, z, x2, z))
            uniform(x1, z, &aA, &sA);
        else {
            Part_By_Rule(RULE_LEG, f.Sigma(x1, z), f.Sigma(x2, z), &aA, &sA, &small);
            note_alpha(aA);
        }
        double xc = -ys - 0.5 * tw;
        double z1 = -zs, z2 = h - zs - to - a_o;
        if (parallel(xc, z1, xc, z2))
            uniform(xc, z1, &aC, &sC);
        else {
            Part_By_Rule(RULE_LEG, f.Sigma(xc, z1), f.Sigma(xc, z2), &aC, &sC, &small);
            note_alpha(aC);
        }
    } else if (t == 8 || t == 16) {
        // Box section: the flanges are taken between the webs and are supported on both sides, so
        // they follow the internal rule.
        internal_part(-0.5 * bo + tw + a_3, 0.5 * to - zs, 0.5 * bo - tw - a_3, 0.5 * to - zs, &aA,
                      &sA);
        internal_part(-0.5 * bu + tw + a_3, h - zs - 0.5 * tu, 0.5 * bu - tw - a_3,
                      h - zs - 0.5 * tu, &aB, &sB);
        double x1 = 0.5 * tw - 0.5 * bo, y1 = to + a_3 - zs;
        double x2 = 0.5 * tw - 0.5 * bu, y2 = h - zs - tu - a_3;
        internal_part(x1, y1, x2, y2, &aC, &sC);
        // The web on the negative side has been evaluated above. The opposite one replaces its
        // result when one of its edges is more compressed, so the worse web is classified.
        double r1 = f.Sigma(0.5 * (bo - tw), y1), r2 = f.Sigma(0.5 * (bu - tw), y2);
        if (fmin(r1, r2) < sC && !parallel(x1, y1, x2, y2)) {
            Part_By_Rule(RULE_INTERNAL, r1, r2, &aC, &sC, &small);
            note_alpha(aC);
        }
    } else if (t == 1 || (t >= 4 && t <= 7) || (t >= 10 && t <= 13) || t == 15) {
        // Type 1 has no flanges and goes straight to the web part.
        if (t != 1) {
            double z = 0.5 * to - zs;
            if (parallel(-0.5 * bo, z, 0.5 * bo, z))
                uniform(-0.5 * bo, z, &aA, &sA);
            else {
                Flange_Part(f, -0.5 * bo, 0.5 * bo, z, 0.5 * tw + a_o, &aA, &sA, &small);
                note_alpha(aA);
            }
        }
        // Only these types get a separate lower flange; for the others of this group alpha_B stays
        // 0.
        if (t == 4 || t == 5 || t == 7 || t == 10 || t == 13) {
            double z = h - zs - 0.5 * tu;
            if (parallel(-0.5 * bu, z, 0.5 * bu, z))
                uniform(-0.5 * bu, z, &aB, &sB);
            else {
                Flange_Part(f, -0.5 * bu, 0.5 * bu, z, 0.5 * tw + a_u, &aB, &sB, &small);
                note_alpha(aB);
            }
        }
        double z1 = to + a_o - zs, z2 = h - zs - tu - a_u;
        // The web of type 11 has a free end, so the sign of alpha matters and the tee rule is
        // used.
        if (t == 11) {
            if (parallel(0, z1, 0, z2))
                uniform(0, z1, &aC, &sC);
            else {
                Part_By_Rule(RULE_TEE_WEB, f.Sigma(0, z1), f.Sigma(0, z2), &aC, &sC, &small);
                note_alpha(fabs(aC));
            }
        } else {
            internal_part(0, z1, 0, z2, &aC, &sC);
        }
    }
    store();
    if (list && (noted || small))
        Write_Oli_Text(list, "%sDer Beiwert ║ wird elastisch ermittelt.\n", "");
}

// Classifies the parts of a profile one by one and returns the worst class: 1 to 4, 0 when there
// is nothing to classify, -1 for an unknown type. utilisation receives the highest c/t utilisation
// of the parts with respect to utilisation_class.
int Classify_Profile_Section(const Profile_Record *pr, double N, double M_y, double M_z,
                             double gamma_M0, int no_raise, int own_E, int *class_A, int *class_B,
                             int *class_C, int utilisation_class, double *utilisation, FILE *list,
                             int print_mode, const char *label) {
    if (!pr)
        return 0;
    int cA = 0, cB = 0, cC = 0;
    double U = 0.0;
    auto store = [&]() {
        if (class_A)
            *class_A = cA;
        if (class_B)
            *class_B = cB;
        if (class_C)
            *class_C = cC;
        if (utilisation)
            *utilisation = U;
    };
    // Pure tension needs no class, and profiles of kind 2 are not classified here. The outputs are
    // still set to 0.
    if (pr->kind == 2 || (N <= 0.01 && fabs(M_y) <= 0.0001 && fabs(M_z) <= 0.0001)) {
        store();
        return 0;
    }
    int t = pr->type;
    // Leaves before store, so the caller's variables keep their values. Plate_Buckling relies on
    // this by starting class_C at -1.
    if (t == 0 || t > 17)
        return -1;
    // A partial factor of 0 makes Raise_Limit return at once, so no separate flag has to be passed
    // down.
    double g = no_raise ? 0.0 : gamma_M0;
    // An E of 0 lets Epsilon_Of fall back to 210000 unless the material's own modulus is wanted.
    double E = own_E ? pr->material.E : 0.0;
    double f_y = pr->material.fy;
    const double eps = Epsilon_Of(f_y, E, nullptr);
    bool printing = list && print_mode >= 1;
    if (printing) {
        if (print_mode == 1) {
            if (utilisation_class > 0)
                Write_Oli_Text(list, "%s╬Sc/t-Ausnutzung bzgl. Q-Klasse %d\n", "",
                               utilisation_class);
        } else {
            Write_Oli_Text(list, "%sQuerschnittsklasse", "");
            if (label)
                Write_Oli_Text(list, "%s", label);
            Write_Oli_Text(list, " (¥ = %.2lf)", eps);
            if (utilisation_class > 0)
                Write_Oli_Text(list, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", utilisation_class);
            Write_Oli_Text(list, ": ");
            if (t != 2)
                Write_Oli_Text(list, "\n");
        }
    }
    double aA = 0, aB = 0, aC = 0, sA = 0, sB = 0, sC = 0;
    // These types use no stresses in the switch below: type 2 has a fixed class, type 14 a fixed
    // alpha, and type 17 has no case.
    if (t != 2 && t != 14 && t != 17)
        Calc_Psi_Elastic(pr, &aA, &aB, N, M_y, M_z, &aC, &sA, &sB, &sC,
                         list && print_mode >= 2 ? list : nullptr);
    // Classifies one part with the shared epsilon and keeps the highest utilisation in U. A
    // missing part must not be passed, because each call also ends a printed line.
    auto part = [&](const char *name, int kind, double c_t, double alpha, double sigma) {
        double u = 0.0;
        int c = Classify_Part_With_Epsilon(kind, utilisation_class, &u, c_t, f_y, eps, alpha, sigma,
                                           g, list, print_mode, name);
        if (u > U)
            U = u;
        if (printing)
            Write_Oli_Text(list, "\n");
        return c;
    };
    double tw = pr->t_w, to = pr->t_fo, tu = pr->t_fu;
    switch (t) {
    case 1:
        cC = part("", 0, pr->h / tw, aC, sC);
        break;
    case 2:
        cC = 1;
        break;
    case 3: {
        // Both legs compressed over their whole width take the angle conditions; the marker
        // 1000 of a uniform compression counts as 1 like everywhere else, or an angle in pure
        // compression would escape the (b + h) / 2t condition.
        auto whole = [](double a) { return fabs(a) >= 1000.0 || fabs(fabs(a) - 1.0) < 0.01; };
        // L 100x100x10 in pure compression, without the raise: both conditions give 10. With f_y =
        // 355 this is 12.3 after division by epsilon 0.81; the first condition (15) holds as class
        // 3, the second (11.5) fails and makes the angle class 4.
        if (whole(aA) && whole(aC)) {
            cA = part("Bedingung 1", 3, fmax(pr->h / tw, pr->b_fo / to), aA, sA);
            cC = part("Bedingung 2", 4, 0.5 * (pr->h / tw + pr->b_fo / to), aC, sC);
        } else {
            // With a stress gradient in either leg, each leg is an outstand of its own with its
            // flat width.
            cA = part("Schenkel 2", 1, pr->c_fo / to, aA, sA);
            cC = part("Schenkel 1", 1, pr->d_w / tw, aC, sC);
        }
        break;
    }
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        cA = part("Flansch oben", 1, pr->c_fo / to, aA, sA);
        cB = part("Flansch unten", 1, pr->c_fu / tu, aB, sB);
        cC = part("Steg", 0, pr->d_w / tw, aC, sC);
        break;
    case 6:
    case 12:
        cA = part("Flansche", 1, pr->c_fo / to, aA, sA);
        cC = part("Steg", 0, pr->d_w / tw, aC, sC);
        break;
    case 8:
        cA = part("Flansch oben", 0, pr->c_fo / to, aA, sA);
        cB = part("Flansch unten", 0, pr->c_fu / tu, aB, sB);
        cC = part("Stege", 0, pr->d_w / tw, aC, sC);
        break;
    case 9:
        // Tubes are classified by the ratio h / t_w with the limits of kind 2.
        cC = part("", 2, pr->h / tw, aC, sC);
        break;
    case 11:
    case 15:
        cA = part("Flansch", 1, pr->c_fo / to, aA, sA);
        cC = part("Steg", 1, pr->d_w / tw, aC, sC);
        break;
    case 14:
        // Taken as fully compressed whatever the forces are. The stress 0 keeps the class 3 limit
        // from being raised.
        cA = part("Flansche", 1, pr->c_fo / to, 1.0, 0.0);
        cC = part("Steg", 0, pr->d_w / tw, 1.0, 0.0);
        break;
    case 16: {
        cA = part("Flansch oben", 0, pr->c_fo / to, aA, sA);
        // The flange strip outside the webs is an outstand, taken as uniformly compressed with the
        // flange's largest stress. It is looked at only when the flange itself is compressed, and
        // the worse of the two classes counts.
        if (cA > 0 && pr->b_uo > 0.001) {
            int o = part("Überstand oben", 1, pr->b_uo / to, 1.0, sA);
            if (o > cA)
                cA = o;
        }
        cB = part("Flansch unten", 0, pr->c_fu / tu, aB, sB);
        if (cB > 0 && pr->b_uu > 0.001) {
            int o = part("Überstand unten", 1, pr->b_uu / tu, 1.0, sB);
            if (o > cB)
                cB = o;
        }
        cC = part("Stege", 0, pr->d_w / tw, aC, sC);
        break;
    }
    default:
        break;
    }
    int cls = cA > cB ? cA : cB;
    if (cC > cls)
        cls = cC;
    if (U > 1.0 && U < 1.001)
        U = 1.0;
    // Profiles with a single part, such as types 1, 2 and 9, get no total line, as it would repeat
    // the line of the part.
    if (list && cls > 0 && (cA > 0 || cB > 0)) {
        Write_Oli_Text(list, "%s", "");
        if (print_mode >= 1)
            Write_Oli_Text(list, "Gesamt: ");
        Write_Oli_Text(list, "Q-Klasse %d", cls);
        if (U > 0.001) {
            Write_Oli_Text(list, ",  ");
            if (print_mode >= 1)
                Write_Oli_Text(list, "c/t-Ausnutzung ");
            Write_Oli_Text(list, "U╬\\c/t╬r = %.3lf", U);
            Write_Oli_Text(list, "  %s  1  %s╬r", Get_Comparison_Sign(U, 1.0),
                           U > 1.0 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
        }
        Write_Oli_Text(list, "\n");
    }
    store();
    return cls;
}

// Method 0 measures against class 3 and a positive method against class 2. A negative method, a
// missing profile or kind 2 gives 0, and so does an unknown type, since U then keeps its start
// value.
double Calc_Profile_c_t_Utilisation(const Profile_Record *pr, int method, double N, double M_y,
                                    double M_z, double gamma_M0, int no_raise, int own_E,
                                    FILE *list, int print_mode) {
    if (!pr || method < 0 || pr->kind == 2)
        return 0.0;
    double U = 0.0;
    Classify_Profile_Section(pr, N, M_y, M_z, gamma_M0, no_raise, own_E, nullptr, nullptr, nullptr,
                             method == 0 ? 3 : 2, &U, list, print_mode, "");
    return U;
}

namespace {

// Returns 1 when the class found is worse than the method permits (3 for method 0, otherwise 2),
// so that a more exact proof is needed. With web set, the class of part C alone decides.
int Plate_Buckling(const Profile_Record *pr, int method, double N, double M_y, double M_z,
                   double gamma_M0, FILE *list, int print_mode, int web) {
    if (!pr || method < 0)
        return 0;
    if (!web && pr->kind == 2)
        return 0;
    int m = method == 0 ? 3 : 2;
    if (list && print_mode >= 2)
        Write_Oli_Text(list, "%sNachweisverfahren '%s' ê zul. Q-Klasse %d\n", "",
                       method > 0 ? "Elastisch-Plastisch" : "Elastisch-Elastisch", m);
    // Runs without a list, with the class 3 limit not raised and E at 210000, so the answer
    // depends on the plain limits. A profile that is not classified gives 0 or -1, which is not
    // above m and leads to 0.
    int class_C = -1;
    int cls = Classify_Profile_Section(pr, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, &class_C,
                                       0, nullptr, nullptr, 0, "");
    if (web)
        cls = class_C;
    int result = cls > m ? 1 : 0;
    if (list) {
        Write_Oli_Text(list,
                       web ? "%sPlattenbeulen: Q-Klasse des Stegblechs %d"
                           : "%sPlattenbeulen: Q-Klasse des Profils %d",
                       "", cls);
        if (result) {
            Write_Oli_Text(list, " %s╬H>╬r%s ", Get_Red_Colour_Mark(), Get_Colour_Reset_Mark());
            Write_Oli_Text(list, "%d", m);
            Write_Oli_Text(list, "  ê  genauer Nachweis erforderlich %s",
                           Get_Red_Exclamation_Mark());
        } else {
            Write_Oli_Text(list, " ¾ ");
            Write_Oli_Text(list, "%d", m);
            Write_Oli_Text(list, "  %s", Get_Ok_Mark());
        }
        Write_Oli_Text(list, "\n");
    }
    return result;
}

} // namespace

int Check_Profile_Plate_Buckling(const Profile_Record *pr, int method, double N, double M_y,
                                 double M_z, double gamma_M0, FILE *list, int print_mode) {
    return Plate_Buckling(pr, method, N, M_y, M_z, gamma_M0, list, print_mode, 0);
}

int Check_Web_Plate_Buckling(const Profile_Record *pr, int method, double N, double M_y, double M_z,
                             double gamma_M0, FILE *list, int print_mode) {
    return Plate_Buckling(pr, method, N, M_y, M_z, gamma_M0, list, print_mode, 1);
}

int Check_Web_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE *list,
                             int print_mode) {
    const EC3_Parameters *ec3 = Get_EC3_Parameters();
    // Without parameters, or with an eta that is not positive, 1.0 is used.
    double eta = ec3 && ec3->ec3_8.eta > 0.0 ? ec3->ec3_8.eta : 1.0;
    double eps = Epsilon_Of(f_y, E, nullptr);
    // With epsilon 1 and eta 1.2 the limit is 60: a web of 500 x 8 mm has 62.5 and returns 1,
    // while with eta 1 the limit is 72 and it returns 0. The 0.001 below absorbs rounding at the
    // limit.
    double limit = 72.0 * eps / eta;
    double ratio = t_p > 0.0 ? h_p / t_p : 0.0;
    int result = ratio > limit + 0.001 ? 1 : 0;
    if (list) {
        Write_Oli_Text(list, "%sSchubbeulen: ", "");
        Write_Oli_Text(list, "h╬\\p╬r/t╬\\p╬r = %.2lf", ratio);
        if (result)
            Write_Oli_Text(list, " %s╬H>╬r%s ", Get_Red_Colour_Mark(), Get_Colour_Reset_Mark());
        else
            Write_Oli_Text(list, " ¾ ");
        Write_Oli_Text(list, "72%s¥/┴ = %.2lf", Oli_Multiplication_Dot, limit);
        if (print_mode >= 2)
            Write_Oli_Text(list, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm", h_p, t_p);
        if (result)
            Write_Oli_Text(list, "  ê  genauer Nachweis erforderlich %s",
                           Get_Red_Exclamation_Mark());
        else
            Write_Oli_Text(list, "  %s", Get_Ok_Mark());
        Write_Oli_Text(list, "\n");
    }
    return result;
}

int Check_Stiffener_Class(double c, double t, double f_y, double unused, double force,
                          double gamma_M0, FILE *list, int print_mode) {
    (void)unused;
    if (list && print_mode >= 1) {
        Write_Oli_Text(list, "%sVoraussetzung: Steifen nicht beulgefährdet:", "");
        if (print_mode == 1)
            Write_Oli_Text(list, "  ");
        else
            Write_Oli_Text(list, "\n%s", "");
    }
    // Without a stiffener width or thickness there is nothing to buckle; the requirement counts as
    // met.
    if (t < 0.001 || c < 0.001) {
        if (list) {
            if (print_mode <= 0)
                Write_Oli_Text(list, "%sQ-Klasse der Steifen %d", "", 0);
            else
                Write_Oli_Text(list, " ¾ %d", 3);
            Write_Oli_Text(list, "  %s\n", Get_Ok_Mark());
        }
        return 0;
    }
    // An outstand under uniform compression. With c = 150, t = 10 and f_y = 235 the ratio 15
    // exceeds 14 and gives class 4. A force of 150000 means 100 N/mm², which for gamma_M0 = 1
    // raises the limit to 21.5 and gives class 3.
    int cls = Classify_Plate_Part(1, 0, nullptr, c / t, f_y, 210000.0, 1.0, force / (c * t),
                                  gamma_M0, list, print_mode, nullptr);
    if (list) {
        // In the print modes from 1 on the classification has already written the class itself.
        if (print_mode <= 0)
            Write_Oli_Text(list, "%sQ-Klasse der Steifen %d", "", cls);
        if (cls == 4) {
            Write_Oli_Text(list, " %s╬H>╬r%s ", Get_Red_Colour_Mark(), Get_Colour_Reset_Mark());
            Write_Oli_Text(list, "%d", 3);
            Write_Oli_Text(list, "  %s", Get_Not_Ok_Mark());
        } else {
            if (print_mode >= 1)
                Write_Oli_Text(list, " ¾ %d", 3);
            Write_Oli_Text(list, "  %s", Get_Ok_Mark());
        }
        Write_Oli_Text(list, "\n");
    }
    // Classes 1 to 3 are all accepted; only class 4 reports a stiffener at risk of buckling.
    return cls == 4 ? 1 : 0;
}
