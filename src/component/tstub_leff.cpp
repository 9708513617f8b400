// Effective lengths of the equivalent T-stub (EN 1993-1-8 Tables 6.4 to 6.6), alpha of
// Figure 6.11, the distances m and e_min and the distance and four-bolt row rules.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "component/component_internal.h"
#include "component/tstub.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

// Both prefix buffers are shared by all T-stubs, not kept per T-stub. _Set_Tstub_Prefixes
// overwrites them together, and Calc_Tstub_Leff empties both before it computes, so a prefix set
// earlier doesn't survive that call.
char _Tstub_Box_Prefix[96];
char _Tstub_List_Prefix[96];

// A bounded copy: set for every T-stub of every combination, so no formatting.
static void _Copy_Prefix(char (&to)[96], const char *from) {
    // The limit is 95 bytes, so the terminator lands at index 95 at the latest and a longer text
    // is cut there. A null source counts as an empty text: n is 0 and memcpy gets "" instead of
    // the null pointer.
    size_t n = from ? strnlen(from, sizeof to - 1) : 0;
    memcpy(to, from ? from : "", n);
    to[n] = '\0';
}

// Either argument may be null, which empties that prefix; there is no way to change one and keep
// the other.
void _Set_Tstub_Prefixes(const char *box, const char *list) {
    _Copy_Prefix(_Tstub_Box_Prefix, box);
    _Copy_Prefix(_Tstub_List_Prefix, list);
}

// The indent is kept on a grid of 0.001 cm: steps up and down return exactly to 0.
static void Step_Indent(double step) {
    // Without the rounding the steps would drift: 0.3 + 0.3 + 0.3 gives 0.8999999999999999 in
    // binary, which round brings to 900 and so back to 0.9. Steps finer than 0.001 would be lost
    // here.
    double indent = Get_Oli_Left_Indent() + step;
    Set_Oli_Left_Indent(std::round(indent * 1000.0) / 1000.0);
}

// A null stream makes this a no-op, so callers hand over the stream they print to and need no test
// of their own. Each step up needs one _Indent_Down under the same condition on every way out of a
// method, or all later output stays shifted.
void _Indent_Up(FILE *list) {
    if (list)
        Step_Indent(0.3);
}

void _Indent_Down(FILE *list) {
    if (list)
        Step_Indent(-0.3);
}

namespace {

const double PI = 3.14159265358979323846;

// Figure 6.11: lambda1 on the curves alpha (columns) at lambda2 = 0.0 .. 1.4 (rows).
const double Alpha_Curves[9] = {8.0, 7.0, 6.2832, 6.0, 5.5, 5.0, 4.75, 4.5, 4.45};

} // namespace

// Row k belongs to lambda2 = 0.1 k, column c to Alpha_Curves[c], and the entry is lambda1: row 5,
// column 2 says that the curve alpha = 6.2832 passes through lambda1 = 0.40 at lambda2 = 0.5. The
// value -1 marks a place without a curve point. Within a row the valid entries rise from left to
// right; Alpha_By_Table relies on that order to find the two neighbouring curves.
const double _Alpha_Table[15][9] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1},
    {0.39, 0.50, 0.60, 0.68, 0.73, 0.80, 0.84, 0.90, -1},
    {0.29, 0.40, 0.51, 0.58, 0.64, 0.73, 0.78, 0.84, 0.86},
    {0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83},
    {0.23, 0.30, 0.40, 0.46, 0.54, 0.63, 0.71, 0.79, 0.81},
    {0.23, 0.29, 0.37, 0.43, 0.51, 0.61, 0.69, 0.77, 0.79},
    {0.23, 0.29, 0.35, 0.40, 0.48, 0.59, 0.67, 0.76, 0.78},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.57, 0.66, 0.74, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.56, 0.65, 0.73, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.75},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.63, 0.71, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.70, 0.73},
};

namespace {

// lambda1 on the curve alpha at lambda2 (the analytic form of Figure 6.11); margin is
// how far below lambda2,lim the power form starts.
double Alpha_Curve_Lambda1(double alpha, double lambda2, double margin) {
    // From lim2 upwards the curve is the vertical line lambda1 = lim1. For alpha = 8 that gives
    // lim1 = 1.25 / 5.25 = 0.238 and lim2 = 8 * 0.238 / 2 = 0.952. Alpha must stay above 2.75,
    // where the divisor becomes zero; the searches therefore start at 2.76.
    double lim1 = 1.25 / (alpha - 2.75);
    double lim2 = alpha * lim1 / 2.0;
    // The power form runs from lambda1 = 1 at lambda2 = 0 down or up to lim1 at lim2, so it joins
    // the vertical part. The test also keeps the base of pow positive for a margin of 0 or more; a
    // negative base with this broken exponent would give NaN.
    if (lambda2 < lim2 - margin)
        return lim1 + (1.0 - lim1) * pow((lim2 - lambda2) / lim2, alpha / sqrt(2.0));
    return lim1;
}

// Reads alpha from the table by interpolating twice: first each curve between two rows to the
// given lambda2, then between the two curves on either side of lambda1. A result of -1 means that
// the table has no answer.
double Alpha_By_Table(double lambda1, double lambda2) {
    // 0.9 is the largest lambda1 in the table and 1.4 its last row. Between 0.02 and 0.1 the
    // lookup passes this test but still ends in -1, because row 0 holds no curve point and every
    // column is skipped.
    if (lambda1 > 0.9 || lambda2 < 0.02 || lambda2 > 1.4)
        return -1.0;
    // Finds the row k just above lambda2, so that rows k - 1 and k enclose it: lambda2 = 0.55
    // stops at k = 6 and uses rows 5 and 6. The bound of 14 keeps lambda2 = 1.4 on the last pair,
    // rows 13 and 14.
    int k = 1;
    while (k < 14 && lambda2 >= 0.1 * k)
        ++k;
    // 0.23 is the smallest table entry. A smaller lambda1 is raised to it and so reads alpha = 8
    // where that curve has reached 0.23. Further down, at lambda2 = 0.2 for instance, the first
    // curve lies at 0.39 and the result is -1.
    double l1 = lambda1 < 0.23 ? 0.23 : lambda1;
    int have_before = 0;
    double F_before = 0.0, alpha_before = 0.0;
    for (int c = 0; c < 9; ++c) {
        // A curve is usable only if it has a point in both rows; otherwise the -1 would enter the
        // interpolation as if it were a lambda1.
        double y1 = _Alpha_Table[k - 1][c], y2 = _Alpha_Table[k][c];
        if (y1 < 0.0 || y2 < 0.0)
            continue;
        double F = y1;
        Interpolate_Between_Points(0.1 * (k - 1), y1, 0.1 * k, y2, lambda2, &F);
        // A point within 0.01 of a curve takes the alpha of that curve as it is. With lambda2 =
        // 0.5 and lambda1 = 0.405 the column with 0.40 matches and 6.2832 is returned.
        if (fabs(F - l1) < 0.01)
            return Alpha_Curves[c];
        // As F rises with the column, the first F above l1 is the right neighbour and the curve
        // remembered before it the left one. For lambda2 = 0.5 and l1 = 0.35 these are 0.40 (alpha
        // 6.2832) and 0.30 (alpha 7.0), and the result is interpolated between the two alphas.
        if (F > l1) {
            // Beyond the outermost curve the figure gives nothing to interpolate with.
            if (!have_before)
                return -1.0;
            double alpha = Alpha_Curves[c];
            Interpolate_Between_Points(F, Alpha_Curves[c], F_before, alpha_before, l1, &alpha);
            return alpha;
        }
        have_before = 1;
        F_before = F;
        alpha_before = Alpha_Curves[c];
    }
    // Reached when lambda1 lies to the right of every usable curve, or when no column has a point
    // in both rows.
    return -1.0;
}

// Alpha is formed from the step index, not by adding up 0.0001, so the linear and the fast search
// get exactly the same alpha for the same i. The range 0 to 99999 covers alpha from 2.76 to
// 12.7599.
double Search_Difference(int i, double lambda1, double lambda2) {
    return fabs(Alpha_Curve_Lambda1(2.76 + 0.0001 * i, lambda2, 0.001) - lambda1);
}

} // namespace

// The search of the textbook method: alpha from 2.76 in steps of 0.0001, the first value
// whose difference to the curve is a new smallest one below 0.0001.
double _Alpha_By_Search_Linear(double lambda1, double lambda2) {
    double best = 1000.0, best_alpha = -1.0;
    for (int i = 0; i < 100000; ++i) {
        double diff = Search_Difference(i, lambda1, lambda2);
        // The strict comparison keeps the first of equal differences, so the smaller alpha wins.
        // The loop ends at the first step closer than 0.0001; without such a step it runs through
        // all 100000.
        if (diff < best) {
            best = diff;
            best_alpha = 2.76 + 0.0001 * i;
            if (diff < 0.0001)
                break;
        }
    }
    // A best step that missed 0.0001 still counts if it is closer than 0.001. Beyond that lambda1
    // is on no curve of the range and -1 is returned.
    return best < 0.001 ? best_alpha : -1.0;
}

// The same search, fast: the curves fall with alpha, so the differences fall up to the
// crossing with lambda1; the crossing is bracketed by bisection over the step indexes and
// the first step within 0.0001 found by walking back from it. Without a crossing in the
// range the steps are scanned one by one.
double _Alpha_By_Search(double lambda1, double lambda2) {
    // True while the curve of step i lies to the right of lambda1. It must use the same step
    // formula and the same margin of 0.001 as Search_Difference, or the bracket would close on
    // another crossing than the one the differences show.
    auto above = [&](int i) {
        return Alpha_Curve_Lambda1(2.76 + 0.0001 * i, lambda2, 0.001) > lambda1;
    };
    // From here on above(lo) holds and above(hi) does not, and the bisection keeps it so. It ends
    // with two adjacent steps around the crossing after about 17 halvings instead of up to 100000
    // evaluations.
    int lo = 0, hi = 99999;
    if (!above(lo) || above(hi))
        return _Alpha_By_Search_Linear(lambda1, lambda2);
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        if (above(mid))
            lo = mid;
        else
            hi = mid;
    }
    // The crossing lies between the two adjacent steps lo and hi; the nearer one is the starting
    // point for the walk back.
    int i =
        Search_Difference(lo, lambda1, lambda2) < Search_Difference(hi, lambda1, lambda2) ? lo : hi;
    // For small alpha the curves lie far apart: near 2.76 a single step moves lim1 by more than 1.
    // Both neighbours of the crossing can then miss the limit of 0.0001, and the linear search
    // decides whether its looser limit of 0.001 is met.
    if (Search_Difference(i, lambda1, lambda2) >= 0.0001)
        return _Alpha_By_Search_Linear(lambda1, lambda2);
    // The linear search returns the first step that is close enough, which usually lies before the
    // crossing. On the vertical part near alpha = 8 one step moves lambda1 by about 0.0000045, so
    // about 22 steps ahead of the crossing qualify as well. Without this walk the two searches
    // would give slightly different alphas.
    while (i > 0 && Search_Difference(i - 1, lambda1, lambda2) < 0.0001)
        --i;
    return 2.76 + 0.0001 * i;
}

namespace {} // namespace

// Tries the sources in a fixed order: the region of the smallest value 4.45, bisection between
// 4.45 and 8, the cap at 8, the table and last the stepwise search. Each later source runs only
// while alpha is still negative. The result is -1 when e or m is below 0.001 or when no source
// answers, and the row methods then leave their lengths at 0.
double Calc_Alpha_Factor(FILE *list, int detail, double m, double e, double m2) {
    if (e < 0.001 || m < 0.001)
        return -1.0;
    // Example: m = 40, e = 50 and m2 = 35 give lambda1 = 40 / 90 = 0.444 and lambda2 = 35 / 90 =
    // 0.389, for which the bisection below finds an alpha of about 6.3. The sum m + e can't be
    // zero here, as both were tested above.
    double lambda1 = m / (m + e), lambda2 = m2 / (m + e);
    // At this point only the start of the output line is written. The value follows after the
    // calculation, so the line stays open until then and nothing else may write to the list in
    // between.
    if (list && detail >= 1) {
        Write_Oli_Text(list, "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche", "");
        if (detail != 1) {
            Write_Oli_Text(list, ":\n");
            _Indent_Up(list);
            Write_Oli_Text(list,
                           "%sEingabewerte ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / "
                           "(m+e) = %.3lf",
                           "", lambda1, lambda2);
        }
    }
    double alpha = -1.0;
    const char *label = " (berechnet)";
    // These numbers are Alpha_Curve_Lambda1 worked out for alpha = 4.45: L1 = 1.25 / 1.7, L2 =
    // 4.45 * L1 / 2, and in the condition 0.2647 = 1 - L1, 0.6112 = 1 / L2 and 3.1466 = 4.45 /
    // sqrt(2). If the curve formula changes, all five have to change with it.
    const double L2 = 1.6360294117647058, L1 = 0.7352941176470588;
    // True when the point lies on or to the right of the curve 4.45, the lowest value used. Above
    // L2 that curve is vertical, so comparing with L1 is enough; below L2 lambda1 is compared with
    // the power form.
    if ((lambda2 >= L2 && lambda1 >= L1) ||
        (lambda2 < L2 &&
         lambda1 >= L1 + 0.26470588235294124 *
                             pow((L2 - lambda2) * 0.6112359550561798, 3.1466251762801365))) {
        alpha = 4.45;
    } else {
        // The curves move to smaller lambda1 as alpha grows, so one comparison tells which half to
        // keep. In the example with lambda1 = 0.444 and lambda2 = 0.389 the first mid is 6.225,
        // its curve lies at 0.458, and the search goes on between 6.225 and 8.
        double low = 4.45, high = 8.0;
        for (int i = 0; i < 100; ++i) {
            double mid = 0.5 * (low + high);
            double curve = Alpha_Curve_Lambda1(mid, lambda2, 0.0);
            // The tolerance is relative, 0.1 % of lambda1, which is positive because m is at least
            // 0.001. The limit of 100 halvings ends the loop when lambda1 lies outside the curves
            // 4.45 to 8; alpha then remains -1 and the next sources get their turn.
            if (fabs(curve - lambda1) / lambda1 < 0.001) {
                alpha = mid;
                break;
            }
            if (lambda1 < curve)
                low = mid;
            else
                high = mid;
        }
        // Beyond the curve alpha = 8 the figure has no further curve: 8 is its largest value
        // (the textbook search would run on to 12.76, beyond what EN 1993-1-8 gives).
        if (alpha < 0.0 && lambda1 < Alpha_Curve_Lambda1(8.0, lambda2, 0.0)) {
            alpha = 8.0;
            label = " (s. Bild 6.11)";
        }
        // The label always goes with the last source tried, so the printed line names where the
        // value came from. If that source fails too, the label isn't printed.
        if (alpha < 0.0) {
            alpha = Alpha_By_Table(lambda1, lambda2);
            label = " (s. Bild 6.11)";
        }
        if (alpha < 0.0) {
            alpha = _Alpha_By_Search(lambda1, lambda2);
            label = " (n. Stahlbau-Praxis nach EC 3)";
        }
    }
    if (list) {
        // A failure is reported at every detail level once there is a list, even when a success
        // would print nothing. From detail 1 on the heading is still standing on an open line,
        // hence the line feed first; below that the message has to bring its own heading.
        if (alpha < 0.0) {
            if (detail < 1) {
                Write_Oli_Text(list, "%sBeiwert ║ ", "");
                if (detail == 0)
                    Write_Oli_Text(list, "für ausgesteifte Stützenflansche/Stirnbleche ");
            } else {
                Write_Oli_Text(list, "\n");
                Write_Oli_Text(list, "%sBeiwert ║ ", "");
            }
            Write_Oli_Text(list, "nicht ermittelbar !\n");
        } else if (detail >= 1) {
            if (detail != 1)
                Write_Oli_Text(list, "  ê ");
            Write_Oli_Text(list, " ║ = %.2lf%s\n", alpha, label);
        }
        // Balances the step up made above, which happens under the same condition: a list and a
        // detail of 2 or more.
        if (detail >= 2)
            _Indent_Down(list);
    }
    return alpha;
}

// Three sources by rank: an extension takes m1 as it is, a given m of at least 0.001 is returned
// without any print, and otherwise m is computed from the section. A result of 0 or less is
// returned as such; the callers' checks against d_p/2 have to catch it.
double Calc_Tstub_m(int kind, double b_f, double t_w, double w_s, double e, double m1,
                    double m_given, FILE *list, int detail) {
    if (kind == TSTUB_EXTENSION) {
        if (list && detail > 1)
            Write_Oli_Text(list,
                           "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n",
                           "", m1);
        return m1;
    }
    if (m_given >= 0.001)
        return m_given;
    // Half the flange outstand beside the web, less the weld part and the edge distance: b_f =
    // 200, t_w = 10, w_s = 6 and e = 50 give 95 - 6 - 50 = 39 mm.
    double m = 0.5 * (b_f - t_w) - w_s - e;
    // Clears rounding residue, so that a distance of nothing prints as 0.0 and not as -0.0. Larger
    // negative values are kept.
    if (fabs(m) < 0.001)
        m = 0.0;
    if (list && detail >= 1) {
        Write_Oli_Text(list, "%sAbstand der Schraubenachse vom Stummelsteg m = ", "");
        if (detail == 1) {
            Write_Oli_Text(list, "%.1lf mm", m);
            Write_Oli_Text(list, "\n");
        } else {
            Write_Oli_Text(list, "0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = ", Oli_Multiplication_Dot);
            Write_Oli_Text(list, "%.1lf mm", m);
            Write_Oli_Text(list, ",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm", e, w_s);
            Write_Oli_Text(list, "\n");
            if (m < 0.001)
                Write_Oli_Text(list, "%sAbstand m ¾ 0  ê  Fehler %s\n", "",
                               Get_Red_Exclamation_Mark());
        }
    }
    return m;
}

// For an extension the free edge is the one at e1, and b_f, b_c and e play no part. Otherwise e is
// reduced where the other part is narrower. As with Calc_Tstub_m, a value of 0 or less is returned
// and not corrected.
double Calc_Tstub_e_min(int kind, double b_f, double b_c, double e, double e1, FILE *list,
                        int detail) {
    if (kind == TSTUB_EXTENSION) {
        if (list && detail > 1) {
            Write_Oli_Text(list,
                           "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = "
                           "e╬\\1╬r = %.1lf mm\n",
                           "", e1);
            if (e1 < 0.001)
                Write_Oli_Text(list, "%sAbstand e╬\\min╬r ¾ 0  ê  Fehler %s\n", "",
                               Get_Red_Exclamation_Mark());
        }
        return e1;
    }
    double e_min = e;
    // The plate projects beyond the narrower column flange by half the difference on each side,
    // and that part can't bear: b_f = 220, b_c = 200 and e = 50 give e_min = 50 - 10 = 40 mm. A
    // b_c below 0.001 means that there is no width to compare with.
    if (b_c >= 0.001 && b_f > b_c)
        e_min -= 0.5 * (b_f - b_c);
    if (fabs(e_min) < 0.001)
        e_min = 0.0;
    if (list && detail > 0) {
        Write_Oli_Text(list,
                       "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = ", "");
        Write_Oli_Text(list, "%.1lf mm\n", e_min);
        if (e_min < 0.001 && detail != 1)
            Write_Oli_Text(list, "%sAbstand e╬\\min╬r = 0  ê  Fehler %s\n", "",
                           Get_Red_Exclamation_Mark());
    }
    return e_min;
}

namespace {

// Row flags normalised for the kind (shared by the check and the computation).
void Normalise_Row_Flags(Tstub *t, int kind) {
    // The flags are changed in the caller's own T-stub and stay changed. Both Check_Four_Bolt_Row
    // and Calc_Tstub_Leff start with this, so they judge and compute the same arrangement. After
    // it, a column flange always has two bolts per row, an outer end plate row is never next to a
    // stiffener, and an extension is one single outer row beside the flange.
    if (t->bolts_per_row != 2 && t->bolts_per_row != 4)
        t->bolts_per_row = 2;
    if (kind == TSTUB_COLUMN_FLANGE)
        t->bolts_per_row = 2;
    if (kind == TSTUB_END_PLATE && !t->inner_row)
        t->next_to_stiffener = 0;
    if (kind == TSTUB_EXTENSION) {
        t->n_rows = 1;
        t->single_row = 1;
        t->inner_row = 0;
        t->next_to_stiffener = 1;
    }
}

// 1 when a distance is below d_p/2 (or p below d_p): the rule of both operations.
int Distances_Violated(const Tstub *t, int kind, double d_p) {
    // The 0.001 lets a distance of exactly d_p/2 pass despite rounding: for d_p = 30 the limit is
    // 14.999, so 15.0 is accepted and 14.9 is not. An e1 of up to 0.001 stands for no free end and
    // isn't tested. The limits must agree with those of Check_Four_Bolt_Row, which reports each of
    // them separately.
    double Q = 0.5 * d_p - 0.001;
    int four = t->bolts_per_row == 4;
    if (kind == TSTUB_EXTENSION)
        return t->e1 < Q || t->m_x < Q || (four && t->w2 < Q);
    return t->e < Q || t->m < Q || (t->e1 > 0.001 && t->e1 < Q) ||
           (t->next_to_stiffener && t->m2 < Q) || (t->n_rows >= 2 && t->p < d_p - 0.001) ||
           (four && t->w2 < Q);
}

} // namespace

// Despite its name this checks T-stubs with two bolts per row as well: the arrangement of
// four-bolt rows, the given effective lengths and the bolt distances. It returns 1 for a null
// T-stub or an error. With distance_check 0 the distances are skipped, with 1 a distance too small
// is an error, and with other values it is listed without changing the result; 2 also silences the
// message boxes.
int Check_Four_Bolt_Row(Tstub *t, int kind, double d_p, FILE *list, int show_box) {
    if (!t)
        return 1;
    const char *kind_text = kind == TSTUB_COLUMN_FLANGE ? "Stützenflansch"
                            : kind == TSTUB_END_PLATE   ? "Stirnblech (zw. den Flanschen)"
                                                        : "Stirnblech (Überstand)";
    const char *pre = "Äquivalenter T-Stummel: ";
    int boxes = show_box && t->distance_check != 2;
    char box[96] = ""; // the message boxes' head, formed only when they may show
    if (boxes)
        snprintf(box, sizeof box, "Äquivalenter T-Stummel - %s:\n", kind_text);
    int result = 0;
    Normalise_Row_Flags(t, kind);
    // After the normalisation only the end plate can fail here: a column flange no longer has four
    // bolts and an extension always counts as next to a stiffener. An outer end plate row has just
    // lost its stiffener flag, so it is tested first and gets the message that fits it. Method 2
    // has formulas for the other rows and is exempt.
    if (t->bolts_per_row == 4 && t->four_bolt_method != 2) {
        t->n_rows = 1;
        if (kind == TSTUB_END_PLATE && !t->inner_row) {
            if (list)
                Write_Oli_Text(list,
                               "%s%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen "
                               "sind zugelassen!\n",
                               "", pre);
            if (boxes)
                Show_Box_Message("%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen "
                                 "sind zugelassen!",
                                 box);
            result = 1;
        } else if (!t->next_to_stiffener) {
            if (list)
                Write_Oli_Text(list,
                               "%s%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben "
                               "einer Steife liegen!\n",
                               "", pre);
            if (boxes)
                Show_Box_Message("%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss "
                                 "neben einer Steife liegen!",
                                 box);
            result = 1;
        }
    }
    // Given lengths replace the calculation entirely, since Calc_Tstub_Leff returns at once for
    // them, so both must be usable; one of the two isn't enough.
    if (t->leff_given && (t->l_eff_1 < 0.001 || t->l_eff_2 < 0.001)) {
        if (list)
            Write_Oli_Text(list, "%s%swirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n",
                           "", pre);
        if (boxes)
            Show_Box_Message("%swirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0", box);
        result = 1;
    }
    if (t->distance_check == 0)
        return result;
    double Q = 0.5 * d_p - 0.001, half = 0.5 * d_p;
    int violated = 0;
    if (kind != TSTUB_EXTENSION) {
        // Gathers the tests of e and m: the list gets a line for each, but one message box covers
        // both. The other distances below have a box each.
        int edge = 0;
        if (t->e < Q) {
            if (list)
                Write_Oli_Text(list,
                               "%s%sAbstand der Schraubenachse zum freien Rand e = %.1lf mm < "
                               "d╬\\p╬r/2 = %.1lf mm\n",
                               "", pre, t->e, half);
            edge = 1;
        }
        if (t->m < Q) {
            if (list)
                Write_Oli_Text(list,
                               "%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < "
                               "d╬\\p╬r/2 = %.1lf mm\n",
                               "", pre, t->m, half);
            edge = 1;
        }
        if (edge && boxes)
            Show_Box_Message("%sAbstand der Schraubenachse zum freien Rand oder Steganschnitt "
                             "überprüfen:\nAbstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = "
                             "%.1lf mm",
                             box, half);
        violated |= edge;
        // The distances tested here serve only the length formulas, which don't run when the
        // lengths are given. The edge tests above apply in both cases.
        if (!t->leff_given) {
            if (t->e1 > 0.001 && t->e1 < Q) {
                if (list)
                    Write_Oli_Text(list,
                                   "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = "
                                   "%.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                                   "", pre, t->e1, half);
                if (boxes)
                    Show_Box_Message("%sAbstand der Schraubenachse zum freien Rand e1 < dp/2 = "
                                     "%.1lf mm",
                                     box, half);
                violated = 1;
            }
            if (t->next_to_stiffener && t->m2 < Q) {
                if (list)
                    Write_Oli_Text(list,
                                   "%s%sAbstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm "
                                   "< d╬\\p╬r/2 = %.1lf mm\n",
                                   "", pre, t->m2, half);
                if (boxes)
                    Show_Box_Message("%sAbstand der Schraubenachse zur Steife m2 < dp/2 = "
                                     "%.1lf mm",
                                     box, half);
                violated = 1;
            }
            // Between two rows the whole d_p is required, not half of it, because each of the two
            // bolts needs its half: for d_p = 30, p must reach 30 mm.
            if (t->n_rows >= 2 && t->p < d_p - 0.001) {
                if (list)
                    Write_Oli_Text(list,
                                   "%s%sAbstand der Schraubenachsen untereinander p = %.1lf mm < "
                                   "d╬\\p╬r = %.1lf mm\n",
                                   "", pre, t->p, d_p);
                if (boxes)
                    Show_Box_Message("%sAbstand der Schraubenachsen untereinander p < dp = "
                                     "%.1lf mm",
                                     box, d_p);
                violated = 1;
            }
        }
    } else {
        int edge = 0;
        if (t->e1 < Q) {
            if (list)
                Write_Oli_Text(list,
                               "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf "
                               "mm < d╬\\p╬r/2 = %.1lf mm\n",
                               "", pre, t->e1, half);
            edge = 1;
        }
        if (t->m_x < Q) {
            if (list)
                Write_Oli_Text(list,
                               "%s%sAbstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = "
                               "%.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                               "", pre, t->m_x, half);
            edge = 1;
        }
        if (edge && boxes) {
            if (t->leff_given)
                Show_Box_Message("%sAbstand der Schraubenachse zum freien Rand oder "
                                 "Flanschanschnitt überprüfen:\nAbstand e1 < dp/2  oder  "
                                 "Abstand m1 < dp/2,  dp/2 = %.1lf mm",
                                 box, half);
            else
                Show_Box_Message("%sAbstand der Schraubenachse zum freien Rand oder Flansch "
                                 "überprüfen:\nAbstand e1 < dp/2  oder  Abstand m1 < dp/2,  "
                                 "dp/2 = %.1lf mm",
                                 box, half);
        }
        violated |= edge;
    }
    if (!t->leff_given && t->bolts_per_row == 4 && t->w2 < Q) {
        if (list)
            Write_Oli_Text(list,
                           "%s%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < "
                           "d╬\\p╬r/2 = %.1lf mm\n",
                           "", pre, t->w2, half);
        if (boxes)
            Show_Box_Message("%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 "
                             "= %.1lf mm",
                             box, t->w2, half);
        violated = 1;
    }
    if (violated && t->distance_check == 1)
        result = 1;
    return result;
}

namespace {

// Each row method fills only the pair that belongs to its row position. Clearing first makes the
// other pairs read 0, and also the own pair when a formula doesn't apply or alpha can't be found.
void Clear_Row_Results(Tstub_Row *r) {
    r->alpha = 0.0;
    r->l_nc_i = r->l_cp_i = r->l_nc_si = r->l_cp_si = 0.0;
    r->l_nc_a = r->l_cp_a = r->l_nc_sa = r->l_cp_sa = 0.0;
}

double Min2(double a, double b) {
    return a < b ? a : b;
}
double Min3(double a, double b, double c) {
    return Min2(Min2(a, b), c);
}

// The two-bolt formulas of the column flange and the end plate between the flanges
// (inner row, end row, inner row next to a stiffener or flange); end_plate changes the
// texts of the end row without e1 and of the heading next to the flange.
void Two_Bolt_Row(Tstub_Row *r, FILE *list, int detail, int end_plate) {
    const char *D = Oli_Multiplication_Dot;
    // Formulas are printed from detail 2 on. Calc_Alpha_Factor below still gets the list itself,
    // so a missing alpha is reported at lower levels too.
    FILE *out = detail >= 2 ? list : nullptr;
    double m = r->m, e = r->e, e1 = r->e1, p = r->p;
    // An e1 of up to 0.1 means that the free end is far away; the formulas then drop their e1
    // terms, and the print for the column flange shows it as infinite.
    int alone = r->single_row, has_e1 = e1 > 0.1;
    if (r->inner_row && !r->next_to_stiffener) {
        if (out) {
            Write_Oli_Text(out, "%s(andere) innere Schraubenreihe\n", "");
            _Indent_Up(out);
        }
        // The cp values belong to circular yield patterns, the nc values to the others. For m = 40
        // and e = 50 a row acting alone gets cp = 2 * pi * 40 = 251.3 and nc = 160 + 62.5 = 222.5
        // mm. In a group an inner row contributes by its spacing p alone.
        if (alone) {
            r->l_cp_i = 2.0 * PI * m;
            r->l_nc_i = 4.0 * m + 1.25 * e;
            if (out) {
                Write_Oli_Text(out, "%sl╬\\eff,cp,i╬r = 2%s╔%sm = %.1lf mm\n", "", D, D, r->l_cp_i);
                Write_Oli_Text(out, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%se = %.1lf mm\n", "", D, D,
                               r->l_nc_i);
            }
        } else {
            r->l_cp_i = 2.0 * p;
            r->l_nc_i = p;
            if (out) {
                Write_Oli_Text(out, "%sl╬\\eff,cp,i╬r = 2%sp = %.1lf mm\n", "", D, r->l_cp_i);
                Write_Oli_Text(out, "%sl╬\\eff,nc,i╬r = p = %.1lf mm\n", "", r->l_nc_i);
            }
        }
        _Indent_Down(out);
        return;
    }
    if (!r->inner_row && !r->next_to_stiffener) {
        if (out) {
            Write_Oli_Text(out, "%s(andere) äußere Schraubenreihe\n", "");
            _Indent_Up(out);
        }
        // Near a free end the pattern can run out to the edge, which the second term of each
        // minimum covers. With m = 40, e = 50 and e1 = 30, cp = min(251.3, 185.7) = 185.7 and nc =
        // min(222.5, 141.25) = 141.25 mm.
        if (alone && has_e1) {
            r->l_cp_a = Min2(2.0 * PI * m, PI * m + 2.0 * e1);
            r->l_nc_a = Min2(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e1);
            if (out) {
                Write_Oli_Text(out, "%sl╬\\eff,cp,a╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n",
                               "", D, D, D, D, r->l_cp_a);
                Write_Oli_Text(out,
                               "%sl╬\\eff,nc,a╬r = min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r) = "
                               "%.1lf mm\n",
                               "", D, D, D, D, r->l_nc_a);
            }
        } else if (alone) {
            r->l_cp_a = 2.0 * PI * m;
            r->l_nc_a = 4.0 * m + 1.25 * e;
            if (out && end_plate) {
                Write_Oli_Text(out, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm\n", "", D, D, r->l_cp_a);
                Write_Oli_Text(out, "%sl╬\\eff,nc,a╬r = 4%sm + 1.25%se = %.1lf mm\n", "", D, D,
                               r->l_nc_a);
            } else if (out) {
                Write_Oli_Text(out, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm  (e╬\\1╬r = ý)\n", "", D,
                               D, r->l_cp_a);
                Write_Oli_Text(out, "%sl╬\\eff,nc,a╬r = 4%sm+1.25%se = %.1lf mm  (e╬\\1╬r = ý)\n",
                               "", D, D, r->l_nc_a);
            }
        } else if (has_e1) {
            // The end row's share of a group: its own outer half plus what reaches towards the
            // next row. For m = 40, e = 50, e1 = 30 and p = 80, cp = min(205.7, 140) = 140 and nc
            // = min(151.25, 70) = 70 mm.
            r->l_cp_a = Min2(PI * m + p, 2.0 * e1 + p);
            r->l_nc_a = Min2(2.0 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p);
            if (out) {
                Write_Oli_Text(out, "%sl╬\\eff,cp,a╬r = min(╔%sm+p, 2%se╬\\1╬r+p) = %.1lf mm\n", "",
                               D, D, r->l_cp_a);
                Write_Oli_Text(out,
                               "%sl╬\\eff,nc,a╬r = min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp) = "
                               "%.1lf mm\n",
                               "", D, D, D, D, r->l_nc_a);
            }
        } else {
            r->l_cp_a = PI * m + p;
            r->l_nc_a = 2.0 * m + 0.625 * e + 0.5 * p;
            if (out && end_plate) {
                Write_Oli_Text(out, "%sl╬\\eff,cp,a╬r = ╔%sm+p = %.1lf mm\n", "", D, r->l_cp_a);
                Write_Oli_Text(out, "%sl╬\\eff,nc,a╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm\n", "", D,
                               D, D, r->l_nc_a);
            } else if (out) {
                Write_Oli_Text(out, "%sl╬\\eff,cp,a╬r = ╔%sm+p = %.1lf mm  (e╬\\1╬r = ý)\n", "", D,
                               r->l_cp_a);
                Write_Oli_Text(out,
                               "%sl╬\\eff,nc,a╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm  (e╬\\1╬r = "
                               "ý)\n",
                               "", D, D, D, r->l_nc_a);
            }
        }
        _Indent_Down(out);
        return;
    }
    if (r->inner_row) {
        if (out) {
            Write_Oli_Text(out,
                           end_plate ? "%sinnere Schraubenreihe neben dem Trägerzugflansch\n"
                                     : "%sinnere Schraubenreihe neben einer Steife\n",
                           "");
            _Indent_Up(out);
        }
        double alpha = Calc_Alpha_Factor(list, detail, m, e, r->m2);
        r->alpha = alpha;
        // Without an alpha both lengths remain 0, while the indent is still taken back below.
        if (alpha >= 0.001) {
            if (alone) {
                r->l_cp_si = 2.0 * PI * m;
                r->l_nc_si = alpha * m;
                if (out) {
                    Write_Oli_Text(out, "%sl╬\\eff,cp,si╬r = 2%s╔%sm = %.1lf mm\n", "", D, D,
                                   r->l_cp_si);
                    Write_Oli_Text(out, "%sl╬\\eff,nc,si╬r = ║%sm = %.1lf mm\n", "", D, r->l_nc_si);
                }
            } else {
                // The deduction 2 m + 0.625 e is half the length 4 m + 1.25 e of a row without
                // stiffener, so only the gain from the stiffener and half the spacing remain. For
                // m = 40, e = 50, p = 80 and alpha = 6.3, nc = 40 + 252 - 111.25 = 180.75 mm.
                r->l_cp_si = PI * m + p;
                r->l_nc_si = 0.5 * p + alpha * m - (2.0 * m + 0.625 * e);
                if (out) {
                    Write_Oli_Text(out, "%sl╬\\eff,cp,si╬r = ╔%sm+p = %.1lf mm\n", "", D,
                                   r->l_cp_si);
                    Write_Oli_Text(out,
                                   "%sl╬\\eff,nc,si╬r = 0.5%sp+║%sm-(2%sm+0.625%se) = %.1lf mm\n",
                                   "", D, D, D, D, r->l_nc_si);
                }
            }
        }
        _Indent_Down(out);
        return;
    }
    // End row next to a stiffener (column flange).
    if (out) {
        Write_Oli_Text(out, "%säußere Schraubenreihe neben einer Steife\n", "");
        _Indent_Up(out);
    }
    // An end row beside a stiffener has lengths only when it acts alone. The group branch of
    // Calc_Tstub_Leff doesn't ask for them, as it clears the stiffener flag of its end row.
    if (!alone) {
        if (out)
            Write_Oli_Text(out, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n", "");
    } else if (!has_e1) {
        // With the free end far away the circular pattern governs, so nc is set to the same value
        // and the minimum of both is still right. No alpha is needed and r->alpha stays 0.
        r->l_cp_sa = r->l_nc_sa = 2.0 * PI * m;
        if (out) {
            Write_Oli_Text(out, "%sl╬\\eff,cp,sa╬r = 2%s╔%sm = %.1lf mm  (e╬\\1╬r = ý)\n", "", D, D,
                           r->l_cp_sa);
            Write_Oli_Text(out, "%sl╬\\eff,nc,sa╬r ‗ l╬\\eff,cp,sa╬r  (e╬\\1╬r = ý)\n", "");
        }
    } else {
        // For m = 40, e = 50, e1 = 30 and alpha = 6.3, nc = 30 + 252 - 111.25 = 170.75 mm; the
        // deduction is again half the length of a row without stiffener.
        double alpha = Calc_Alpha_Factor(list, detail, m, e, r->m2);
        r->alpha = alpha;
        if (alpha >= 0.001) {
            r->l_cp_sa = Min2(2.0 * PI * m, PI * m + 2.0 * e1);
            r->l_nc_sa = e1 + alpha * m - (2.0 * m + 0.625 * e);
            if (out) {
                Write_Oli_Text(out,
                               "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n", "",
                               D, D, D, D, r->l_cp_sa);
                Write_Oli_Text(out,
                               "%sl╬\\eff,nc,sa╬r = e╬\\1╬r+║%sm - (2%sm+0.625%se) = %.1lf mm\n",
                               "", D, D, D, r->l_nc_sa);
            }
        }
    }
    _Indent_Down(out);
}

} // namespace

void Calc_Leff_Column_Flange_Row(Tstub_Row *row, FILE *list, int detail) {
    if (!row)
        return;
    Clear_Row_Results(row);
    Two_Bolt_Row(row, list, detail, 0);
}

void Calc_Leff_End_Plate_Row(Tstub_Row *row, FILE *list, int detail) {
    if (!row)
        return;
    Clear_Row_Results(row);
    // Only the outer row beside the flange has formulas of its own here; the other positions share
    // Two_Bolt_Row with the column flange. Through Calc_Tstub_Leff just the extension gets past
    // this point, as the normalisation clears the stiffener flag of other outer end plate rows.
    if (row->inner_row || !row->next_to_stiffener) {
        Two_Bolt_Row(row, list, detail, 1);
        return;
    }
    // The extension row outside the beam tension flange.
    const char *D = Oli_Multiplication_Dot;
    FILE *out = detail >= 2 ? list : nullptr;
    // In the extension the bolts bend the plate about the flange, so the roles turn: m_x and e1
    // stand where m and e stand in the other rows, and e becomes the distance to the side edge.
    double mx = row->m_x, e = row->e, ex = row->e1, bp = row->b_p;
    int w_given = row->w > 0.1;
    // A w of up to 0.1 counts as not given and is derived from the plate width: b_p = 200 and e =
    // 50 give w = 100 mm.
    double w = w_given ? row->w : bp - 2.0 * e;
    if (out) {
        Write_Oli_Text(out,
                       "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm",
                       "", ex, mx);
        if (row->stiffened_extension)
            Write_Oli_Text(out, ",  ausgesteift");
        else if (w_given)
            Write_Oli_Text(out, ",  w = %.1lf mm,  ", w);
        else
            Write_Oli_Text(out, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  ", D, w);
        if (!row->stiffened_extension)
            Write_Oli_Text(out, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm", bp, e);
        Write_Oli_Text(out, "\n");
        Write_Oli_Text(out, "%säußere Schraubenreihe neben dem Trägerzugflansch\n", "");
        _Indent_Up(out);
    }
    if (!row->single_row) {
        if (out)
            Write_Oli_Text(out, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n", "");
    } else if (row->stiffened_extension) {
        // With a stiffener on the extension the patterns across the whole plate width don't form,
        // so the terms with w and 0.5 b_p drop out.
        row->l_cp_sa = Min2(2.0 * PI * mx, PI * mx + 2.0 * e);
        row->l_nc_sa = Min2(4.0 * mx + 1.25 * ex, e + 2.0 * mx + 0.625 * ex);
        if (out) {
            Write_Oli_Text(out,
                           "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n",
                           "", D, D, D, D, row->l_cp_sa);
            Write_Oli_Text(out,
                           "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, "
                           "e+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n",
                           "", D, D, D, D, row->l_nc_sa);
        }
    } else {
        // Example with m_x = 35, e_x = 40, e = 50, b_p = 200 and w = 100: cp = min(219.9, 210.0,
        // 210.0) = 210.0 mm, and nc = min(190, 145, 100, 145) = 100 mm, so half the plate width
        // governs.
        row->l_cp_sa = Min3(2.0 * PI * mx, PI * mx + w, PI * mx + 2.0 * e);
        row->l_nc_sa = Min2(Min2(4.0 * mx + 1.25 * ex, e + 2.0 * mx + 0.625 * ex),
                            Min2(0.5 * bp, 0.5 * w + 2.0 * mx + 0.625 * ex));
        if (out) {
            Write_Oli_Text(out,
                           "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+w, "
                           "╔%sm╬\\x╬r+2%se) = %.1lf mm\n",
                           "", D, D, D, D, D, row->l_cp_sa);
            Write_Oli_Text(out,
                           "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, "
                           "e+2%sm╬\\x╬r+0.625%se╬\\x╬r, 0.5%sb╬\\p╬r, "
                           "0.5%sw+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n",
                           "", D, D, D, D, D, D, D, D, row->l_nc_sa);
        }
    }
    _Indent_Down(out);
}

namespace {

// One term of a four-bolt minimum: its printed formula (line prefix, `dots` dots, the
// value), its number in the minimum and its value.
struct Leff_Term {
    const char *format;
    int dots;
    int number;
    double value;
};

void Print_Term(FILE *out, const Leff_Term &t) {
    const char *D = Oli_Multiplication_Dot;
    char text[400];
    // The count of dots chooses how many text arguments go ahead of the value. It has to match the
    // format exactly: with a wrong count printf would take a text for the number or the other way
    // round. Four dots are the most that can be passed; higher counts fall into the same case.
    switch (t.dots) {
    case 0:
        snprintf(text, sizeof text, t.format, "", t.value);
        break;
    case 1:
        snprintf(text, sizeof text, t.format, "", D, t.value);
        break;
    case 2:
        snprintf(text, sizeof text, t.format, "", D, D, t.value);
        break;
    case 3:
        snprintf(text, sizeof text, t.format, "", D, D, D, t.value);
        break;
    default:
        snprintf(text, sizeof text, t.format, "", D, D, D, D, t.value);
        break;
    }
    // The finished text is passed as an argument and not as the format, so a percent sign in it
    // wouldn't be read as a placeholder.
    Write_Oli_Text(out, "%s", text);
}

// The terms, then "name = min(terms) = value"; returns the minimum.
double Term_Minimum(FILE *out, const char *name, const char *kind, const Leff_Term *terms,
                    int count) {
    // At least one term is required, as the first is read without a test of count.
    double minimum = terms[0].value;
    for (int i = 1; i < count; ++i)
        minimum = Min2(minimum, terms[i].value);
    if (out) {
        for (int i = 0; i < count; ++i)
            Print_Term(out, terms[i]);
        Write_Oli_Text(out, "%s", name);
        Write_Oli_Text(out, " = min(");
        // The printed number comes from the term and not from its place in the array. Where terms
        // are left out for a stiffened extension, the list therefore shows 1, 3, 4 and still
        // agrees with the formula lines above.
        for (int i = 0; i < count; ++i)
            Write_Oli_Text(out, "%sl╬\\eff,%s,%d╬r", i ? ", " : "", kind, terms[i].number);
        Write_Oli_Text(out, ")");
        Write_Oli_Text(out, " = %.1lf mm\n", minimum);
    }
    return minimum;
}

// Method 1's l_eff,nc,si from the yield-line angles; 0 when the geometry gives none.
double Yield_Line_Length(double m, double m2, double w2, double w3, double *sin_beta,
                         double *cos_alpha, double *sin_gamma) {
    *sin_beta = *cos_alpha = *sin_gamma = 0.0;
    // For w2 and w3 of 0 or more, A / B = 4 - m / B, so the sine below lies between 0.866 and 1.
    // The tests after this keep zero out of the divisors and negative values out of the roots.
    double A = 4.0 * w2 + 3.0 * m + 4.0 * w3, B = w2 + w3 + m;
    if (m2 <= 0.0 || m <= 0.0 || A <= 0.0 || B <= 0.0)
        return 0.0;
    double sb = 0.5 * sqrt(A / B);
    double ca = 0.5 * sqrt(A * m) / B;
    double sg = m / sqrt(m * m + m2 * m2);
    *sin_beta = sb;
    *cos_alpha = ca;
    *sin_gamma = sg;
    if (sb <= 0.0 || sg <= 0.0 || ca <= 0.0)
        return 0.0;
    // fmax guards the roots against a tiny negative value left by rounding when a sine or cosine
    // is close to 1.
    double sa = sqrt(fmax(0.0, 1.0 - ca * ca));
    double cb = sqrt(fmax(0.0, 1.0 - sb * sb));
    double c = 2.0 * (w2 + w3) + m;
    // Example: m = 40, m2 = 35, w2 = 60 and w3 = 45 give sin(beta) = 0.965, cos(alpha) = 0.507 and
    // sin(gamma) = 0.753. The bracket adds up to 16.26, and 0.5 * 40 * 16.26 is about 325.2 mm.
    return 0.5 * m *
           (c * ca / (m * sb * sb) + cb / sb + c / m2 + m2 / m +
            sqrt(m * m + m2 * m2) * ca / (m * sg) + (1.0 + sa) / ca);
}

} // namespace

// Four row positions are handled in turn: the extension, the inner row beside the flange, other
// inner rows and other outer rows. Method 0 works with alpha, method 1 with the yield-line length
// and method 2 with minima over several patterns; any other number counts as 0. Where a method has
// no formula for a position the lengths stay 0.
void Calc_Leff_Four_Bolt_Row(Tstub_Row *r, FILE *list, int method, int detail) {
    if (!r)
        return;
    Clear_Row_Results(r);
    if (method != 1 && method != 2)
        method = 0;
    const char *D = Oli_Multiplication_Dot;
    FILE *out = detail >= 2 ? list : nullptr;
    double m = r->m, w2 = r->w2, w3 = r->e, e1 = r->e1, p = r->p;
    // What the plate width leaves between the two inner bolts: b_p = 300, w2 = 60 and e = 45 give
    // w1 = 300 - 210 = 90 mm.
    double w1 = r->b_p - 2.0 * (w2 + w3);
    int alone = r->single_row;
    if (!r->inner_row && r->next_to_stiffener) {
        // Extension row outside the tension flange.
        double mx = r->m_x, ex = r->e1;
        int stiff = r->stiffened_extension;
        if (out) {
            Write_Oli_Text(out,
                           "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf "
                           "mm,  w╬\\2╬r╬S = %.1lf mm",
                           "", ex, mx, w3, w2);
            if (stiff)
                Write_Oli_Text(out, ",  ausgesteift");
            else
                Write_Oli_Text(
                    out,
                    ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  "
                    "b╬\\p╬r╬S = %.1lf mm,  b╬\\st╬r╬S = %.1lf mm",
                    D, w1, r->b_p, r->b_st);
            Write_Oli_Text(out, "\n");
            Write_Oli_Text(
                out, "%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n", "");
            _Indent_Up(out);
        }
        if (!alone) {
            _Indent_Down(out);
            return;
        }
        // The arrays hold exactly the largest number of terms: six cp terms for method 1 and five
        // nc terms for the other methods, both without a stiffener. Another term needs a larger
        // array.
        Leff_Term cp[6], nc[5];
        int ncp = 0, nnc = 0;
        cp[ncp++] = {"%sl╬\\eff,cp,1╬r = 2%s(╔%sm╬\\x╬r + w╬\\2╬r) = %.1lf mm\n", 2, 1,
                     2.0 * (PI * mx + w2)};
        // Terms that contain w1 belong to patterns reaching across the middle of the plate, where
        // a stiffened extension has its stiffener; they are left out in that case.
        if (!stiff)
            cp[ncp++] = {"%sl╬\\eff,cp,2╬r = ╔%sm╬\\x╬r + 2%sw╬\\2╬r + w╬\\1╬r = %.1lf mm\n", 2, 2,
                         PI * mx + 2.0 * w2 + w1};
        cp[ncp++] = {"%sl╬\\eff,cp,3╬r = ╔%sm╬\\x╬r + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", 2, 3,
                     PI * mx + 2.0 * (w2 + w3)};
        nc[nnc++] = {"%sl╬\\eff,nc,1╬r = 4%sm╬\\x╬r + 1.25%se╬\\x╬r + w╬\\2╬r = %.1lf mm\n", 2, 1,
                     4.0 * mx + 1.25 * ex + w2};
        if (!stiff)
            nc[nnc++] = {"%sl╬\\eff,nc,2╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r "
                         "= %.1lf mm\n",
                         3, 2, 2.0 * mx + 0.625 * ex + w2 + 0.5 * w1};
        nc[nnc++] = {"%sl╬\\eff,nc,3╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + w╬\\3╬r = %.1lf "
                     "mm\n",
                     2, 3, 2.0 * mx + 0.625 * ex + w2 + w3};
        if (method != 1) {
            cp[ncp++] = {"%sl╬\\eff,cp,4╬r = 4%s╔%sm╬\\x╬r = %.1lf mm\n", 2, 4, 4.0 * PI * mx};
            nc[nnc++] = {"%sl╬\\eff,nc,4╬r = 8%sm╬\\x╬r + 2.5%se╬\\x╬r = %.1lf mm\n", 2, 4,
                         8.0 * mx + 2.5 * ex};
            if (!stiff)
                nc[nnc++] = {"%sl╬\\eff,nc,5╬r = w╬\\2╬r + w╬\\3╬r + 0.5%sw╬\\1╬r = %.1lf mm\n", 1,
                             5, w2 + w3 + 0.5 * w1};
        } else {
            cp[ncp++] = {"%sl╬\\eff,cp,4╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r = %.1lf "
                         "mm\n",
                         2, 4, 0.5 * PI * mx + w2 + w3 + ex};
            if (!stiff)
                cp[ncp++] = {"%sl╬\\eff,cp,5╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r + "
                             "e╬\\x╬r = %.1lf mm\n",
                             3, 5, 0.5 * PI * mx + w2 + 0.5 * w1 + ex};
            cp[ncp++] = {"%sl╬\\eff,cp,6╬r = ╔%sm╬\\x╬r + w╬\\2╬r + 2%se╬\\x╬r = %.1lf mm\n", 2, 6,
                         PI * mx + w2 + 2.0 * ex};
            // This one term is itself a minimum, so the list shows a single line for both parts.
            // With b_p = 300, b_st = 150 and a_st = 5 it is min(150, 75 + 5.7) = 80.7 mm.
            if (!stiff)
                nc[nnc++] = {"%sl╬\\eff,nc,4╬r = min(0.5%sb╬\\p╬r, "
                             "0.5%sb╬\\st╬r+0.8%s2╬/1/2╬r%sa╬\\st╬r) = %.1lf mm\n",
                             4, 4, Min2(0.5 * r->b_p, 0.5 * r->b_st + 0.8 * sqrt(2.0) * r->a_st)};
        }
        r->l_cp_sa = Term_Minimum(out, "l╬\\eff,cp,sa╬r", "cp", cp, ncp);
        r->l_nc_sa = Term_Minimum(out, "l╬\\eff,nc,sa╬r", "nc", nc, nnc);
        _Indent_Down(out);
        return;
    }
    if (r->inner_row && r->next_to_stiffener) {
        if (out) {
            Write_Oli_Text(out,
                           alone ? "%sinnere Schraubenreihe neben dem Trägerzugflansch / der "
                                   "Zugsteife\n"
                                 : "%sandere innere Schraubenreihe neben einer Steife\n",
                           "");
            _Indent_Up(out);
        }
        // Only method 2 has a formula for this row as part of a group; for the others both lengths
        // stay 0.
        if (!alone && method != 2) {
            _Indent_Down(out);
            return;
        }
        double alpha = 0.0;
        // Method 1 does without alpha, so r->alpha stays 0 and a point outside the alpha curves
        // can't stop it. For the others the edge distance is that of the inner bolt, w2 + w3, not
        // e alone.
        if (method != 1) {
            if (out)
                Write_Oli_Text(out,
                               "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf "
                               "mm\n",
                               "", w2 + w3);
            alpha = Calc_Alpha_Factor(list, detail, m, w2 + w3, r->m2);
            r->alpha = alpha;
            if (alpha < 0.001) {
                _Indent_Down(out);
                return;
            }
        }
        if (method == 0) {
            // Twice the 2 pi m of a two-bolt row, for four bolts: m = 40 gives 502.7 mm. The nc
            // length is the same alpha m as with two bolts.
            r->l_cp_si = 4.0 * PI * m;
            r->l_nc_si = alpha * m;
            if (out) {
                Write_Oli_Text(out, "%sl╬\\eff,cp,si╬r", "");
                Write_Oli_Text(out, " = l╬\\eff,cp╬r = 4%s╔%sm", D, D);
                Write_Oli_Text(out, " = %.1lf mm\n", r->l_cp_si);
                Write_Oli_Text(out, "%sl╬\\eff,nc,si╬r", "");
                Write_Oli_Text(out, " = l╬\\eff,nc╬r = ║%sm", D);
                Write_Oli_Text(out, " = %.1lf mm\n", r->l_nc_si);
            }
        } else if (method == 1) {
            Leff_Term cp[2] = {
                {"%sl╬\\eff,cp,1╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n", 2, 1, 2.0 * (PI * m + w2)},
                {"%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", 2, 2,
                 PI * m + 2.0 * (w2 + w3)}};
            r->l_cp_si = Term_Minimum(out, "l╬\\eff,cp,si╬r", "cp", cp, 2);
            double sb, ca, sg;
            // This is 0 if m2 isn't positive, as the yield lines then have no stiffener distance
            // to work with; the angles are printed as 0 in that case.
            r->l_nc_si = Yield_Line_Length(m, r->m2, w2, w3, &sb, &ca, &sg);
            if (out) {
                Write_Oli_Text(out, "%sl╬\\eff,nc,si╬r = %.1lf mm", "", r->l_nc_si);
                Write_Oli_Text(out, ", sin(╗) = %.3lf,  cos(║) = %.3lf,  sin(└) = %.3lf", sb, ca,
                               sg);
                Write_Oli_Text(out, "\n");
            }
        } else if (alone) {
            Leff_Term cp[3] = {
                {"%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", 2, 1, 4.0 * PI * m},
                {"%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n", 2, 2, 2.0 * (PI * m + w2)},
                {"%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", 2, 3,
                 PI * m + 2.0 * (w2 + w3)}};
            Leff_Term nc[2] = {{"%sl╬\\eff,nc,1╬r = ║%sm = %.1lf mm\n", 1, 1, alpha * m},
                               {"%sl╬\\eff,nc,2╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", 2,
                                2, 4.0 * m + 1.25 * (w2 + w3)}};
            r->l_cp_si = Term_Minimum(out, "l╬\\eff,cp,si╬r", "cp", cp, 3);
            r->l_nc_si = Term_Minimum(out, "l╬\\eff,nc,si╬r", "nc", nc, 2);
        } else {
            // As part of a group the row also takes up the spacing: each pattern of the single row
            // is widened by p, once or twice.
            Leff_Term cp[2] = {{"%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n", 4, 1,
                                2.0 * PI * m + 2.0 * w2 + 2.0 * p},
                               {"%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n",
                                2, 2, PI * m + 2.0 * (w2 + w3) + p}};
            r->l_cp_si = Term_Minimum(out, "l╬\\eff,cp,si╬r", "cp", cp, 2);
            r->l_nc_si = alpha * m + p;
            if (out)
                Write_Oli_Text(out, "%sl╬\\eff,nc,i╬r = ║%sm + p = %.1lf mm\n", "", D, r->l_nc_si);
        }
        _Indent_Down(out);
        return;
    }
    // Inner and end rows without the flange beside them: the textbook method only.
    if (r->inner_row) {
        if (out) {
            Write_Oli_Text(out, "%sandere innere Schraubenreihe\n", "");
            _Indent_Up(out);
        }
        // Methods 0 and 1 pass through both branches without a result: the heading is printed, the
        // lengths stay 0.
        if (method == 2 && alone) {
            Leff_Term cp[3] = {
                {"%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", 2, 1, 4.0 * PI * m},
                {"%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n", 2, 2, 2.0 * (PI * m + w2)},
                {"%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", 2, 3,
                 PI * m + 2.0 * (w2 + w3)}};
            r->l_cp_i = Term_Minimum(out, "l╬\\eff,cp,i╬r", "cp", cp, 3);
            r->l_nc_i = 4.0 * m + 1.25 * (w2 + w3);
            if (out)
                Write_Oli_Text(out,
                               "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", "",
                               D, D, r->l_nc_i);
        } else if (method == 2) {
            Leff_Term cp[2] = {{"%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n", 4, 1,
                                2.0 * PI * m + 2.0 * w2 + 2.0 * p},
                               {"%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n",
                                2, 2, PI * m + 2.0 * (w2 + w3) + p}};
            r->l_cp_i = Term_Minimum(out, "l╬\\eff,cp,i╬r", "cp", cp, 2);
            r->l_nc_i = 4.0 * m + 1.25 * (w2 + w3) + p;
            if (out)
                Write_Oli_Text(out,
                               "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n",
                               "", D, D, r->l_nc_i);
        }
        _Indent_Down(out);
        return;
    }
    if (out) {
        Write_Oli_Text(out, "%sandere äußere Schraubenreihe\n", "");
        _Indent_Up(out);
    }
    if (method == 2 && alone) {
        // Here e1 is the distance to the free end, and it limits only the nc pattern. The longer
        // first nc term is exactly twice the second without e1, so the second governs as long as
        // e1 is below 2 m + 0.625 (w2 + w3).
        Leff_Term cp[2] = {{"%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", 2, 1, 4.0 * PI * m},
                           {"%sl╬\\eff,cp,2╬r = 2%s╔%sm + 2%sw╬\\2╬r = %.1lf mm\n", 3, 2,
                            2.0 * PI * m + 2.0 * w2}};
        Leff_Term nc[2] = {{"%sl╬\\eff,nc,1╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", 2, 1,
                            4.0 * m + 1.25 * (w2 + w3)},
                           {"%sl╬\\eff,nc,2╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + p╬\\1╬r = %.1lf "
                            "mm\n",
                            2, 2, 2.0 * m + 0.625 * (w2 + w3) + e1}};
        r->l_cp_a = Term_Minimum(out, "l╬\\eff,cp,a╬r", "cp", cp, 2);
        r->l_nc_a = Term_Minimum(out, "l╬\\eff,nc,a╬r", "nc", nc, 2);
    } else if (method == 2) {
        Leff_Term cp[3] = {{"%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n", 4, 1,
                            2.0 * PI * m + 2.0 * w2 + 2.0 * p},
                           {"%sl╬\\eff,cp,2╬r = 2%s╔%sm + 4%se╬\\1╬r + 4%sp = %.1lf mm\n", 4, 2,
                            2.0 * PI * m + 4.0 * e1 + 4.0 * p},
                           {"%sl╬\\eff,cp,3╬r = ╔%sm + 2%se╬\\1╬r + 2%sp + w╬\\2╬r = %.1lf mm\n", 3,
                            3, PI * m + 2.0 * e1 + 2.0 * p + w2}};
        r->l_cp_a = Term_Minimum(out, "l╬\\eff,cp,a╬r", "cp", cp, 3);
        r->l_nc_a = 2.0 * m + 0.625 * (w2 + w3) + e1;
        if (out)
            Write_Oli_Text(
                out, "%sl╬\\eff,nc,a╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = %.1lf mm\n",
                "", D, D, r->l_nc_a);
    }
    _Indent_Down(out);
}

namespace {

void Fill_Row(const Tstub *t, Tstub_Row *r) {
    // Copies the inputs only. Alpha and the lengths of the row are still undefined afterwards;
    // each of the three methods behind Run_Row_Formula clears them before it computes.
    r->single_row = t->single_row;
    r->next_to_stiffener = t->next_to_stiffener;
    r->inner_row = t->inner_row;
    r->stiffened_extension = t->stiffened_extension;
    r->m = t->m;
    r->e = t->e;
    r->e1 = t->e1;
    r->m2 = t->m2;
    r->p = t->p;
    r->m_x = t->m_x;
    r->b_p = t->b_p;
    r->w = t->w;
    r->w2 = t->w2;
    r->b_st = t->b_st;
    r->a_st = t->a_st;
}

void Run_Row_Formula(Tstub_Row *r, int kind, int four, int method, FILE *list, int level) {
    // The number of bolts decides before the kind, so an extension or end plate with four bolts
    // never reaches the two-bolt formulas.
    if (four)
        Calc_Leff_Four_Bolt_Row(r, list, method, level);
    else if (kind == TSTUB_COLUMN_FLANGE)
        Calc_Leff_Column_Flange_Row(r, list, level);
    else
        Calc_Leff_End_Plate_Row(r, list, level);
}

} // namespace

// Sets l_eff_1 and l_eff_2 for failure modes 1 and 2 from the distances in the T-stub, which must
// be set beforehand. Given lengths are left as they are. For a single row with group_member set,
// the two fields carry the raw cp and nc lengths instead.
void Calc_Tstub_Leff(Tstub *t, int kind, double d_p, FILE *list, int detail, int group_member) {
    if (!t || t->leff_given)
        return;
    _Set_Tstub_Prefixes("", "");
    // -1 stays in place when the method leaves before computing, for an arrangement or distance
    // that isn't allowed. A formula that ran without a result leaves 0 instead, so a usable length
    // has to be tested as greater than 0.
    t->l_eff_1 = t->l_eff_2 = -1.0;
    Normalise_Row_Flags(t, kind);
    int four = t->bolts_per_row == 4;
    int method = t->four_bolt_method == 1 || t->four_bolt_method == 2 ? t->four_bolt_method : 0;
    // Methods 0 and 1 know one row only, and at the end plate only the inner row beside the
    // flange.
    if (four && method != 2) {
        t->n_rows = 1;
        if (kind == TSTUB_END_PLATE && !(t->inner_row && t->next_to_stiffener))
            return;
        if (kind == TSTUB_EXTENSION && !t->next_to_stiffener)
            return;
    }
    // Only distance_check 1 stops the calculation; with other values the lengths are computed even
    // if a distance is too small.
    if (t->distance_check == 1 && Distances_Violated(t, kind, d_p))
        return;
    // At detail 1 just the results are printed, so the formulas get level 0. They still get the
    // list, through which a missing alpha is reported.
    int level = detail >= 2 ? detail : 0;
    FILE *out = detail >= 1 ? list : nullptr;
    int headed = out && (!group_member || t->n_rows >= 2);
    if (headed) {
        const char *text = kind == TSTUB_COLUMN_FLANGE
                               ? "irksame Länge des T-Stummelflanschs (Stützenflansch)"
                               : "irksame Länge des T-Stummelflanschs (Stirnblech)";
        Write_Oli_Text(out, "%s", "");
        if (detail == 1)
            Write_Oli_Text(out, "w%s:", text);
        else
            Write_Oli_Text(out, "╬HW%s", text);
        Write_Oli_Text(out, "\n");
        _Indent_Up(out);
    }
    Tstub_Row row;
    Fill_Row(t, &row);
    if (t->n_rows <= 1) {
        Run_Row_Formula(&row, kind, four, method, list, level);
        double cp, nc;
        // The flags choose the same pair that the row method has filled; reading another pair
        // would give the 0 from the clearing.
        if (t->inner_row && t->next_to_stiffener) {
            cp = row.l_cp_si;
            nc = row.l_nc_si;
        } else if (t->inner_row) {
            cp = row.l_cp_i;
            nc = row.l_nc_i;
        } else if (t->next_to_stiffener) {
            cp = row.l_cp_sa;
            nc = row.l_nc_sa;
        } else {
            cp = row.l_cp_a;
            nc = row.l_nc_a;
        }
        // A member hands on cp and nc separately because the minimum belongs to the sums, not to
        // the rows. Two rows with cp/nc of 140/150 and 160/70 give min(300, 220) = 220, while
        // adding up their own minima would give just 210.
        if (group_member) {
            t->l_eff_1 = cp;
            t->l_eff_2 = nc;
        } else {
            // Mode 1 may form either pattern, mode 2 only the nc one, so l_eff_1 is never above
            // l_eff_2. An inner row with m = 40 and e = 100 has cp = 251.3 and nc = 285: mode 1
            // gets 251.3 and mode 2 gets 285 mm.
            t->l_eff_1 = Min2(nc, cp);
            t->l_eff_2 = nc;
            if (out) {
                Write_Oli_Text(out,
                               "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, "
                               "l╬\\eff,cp╬r) = %.1lf mm",
                               "", t->l_eff_1);
                if (detail == 1)
                    Write_Oli_Text(out, ",  l╬\\eff,cp╬r = %.1lf mm", cp);
                Write_Oli_Text(out, "\n");
                Write_Oli_Text(out,
                               "%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf "
                               "mm\n",
                               "", t->l_eff_2);
            }
        }
    } else if (four) {
        // Only method 2 gets here, as the others were set to one row above. No group length is
        // formed for four bolts per row, and both results are 0.
        t->l_eff_1 = t->l_eff_2 = 0.0;
    } else {
        int n = t->n_rows;
        FILE *full = detail > 1 ? list : nullptr;
        if (full) {
            Write_Oli_Text(full, "%sGruppe von %d Schraubenreihen:\n", "", n);
            if (t->single_row)
                Write_Oli_Text(full,
                               "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit "
                               "den Werten für die einzelnen Schraubenreihen ermittelt.\n",
                               "");
        }
        // Three copies of the same inputs differ only in their position flags. The single_row flag
        // is kept, so if it is set the group adds up the lengths of rows acting alone, which the
        // list then says.
        Tstub_Row end_row = row, si_row = row, inner = row;
        end_row.inner_row = 0;
        end_row.next_to_stiffener = 0;
        Run_Row_Formula(&end_row, kind, 0, method, list, level);
        double sum_cp = end_row.l_cp_a, sum_nc = end_row.l_nc_a;
        // One row is the end row and the rest are inner rows; if one of them lies next to the
        // stiffener, it is taken off. Four rows make 1 + 3, or 1 + 1 + 2 with a stiffener. Two
        // rows with a stiffener leave 0 inner rows, whose formula is still run and printed but
        // adds nothing.
        int inner_count = n - 1;
        if (t->next_to_stiffener) {
            if (full)
                Write_Oli_Text(full,
                               kind == TSTUB_COLUMN_FLANGE
                                   ? "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben "
                                     "einer Steife\n"
                                   : "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben "
                                     "dem Trägerzugflansch\n",
                               "");
            si_row.inner_row = 1;
            si_row.next_to_stiffener = 1;
            Run_Row_Formula(&si_row, kind, 0, method, list, level);
            sum_cp += si_row.l_cp_si;
            sum_nc += si_row.l_nc_si;
            inner_count = n - 2;
        }
        inner.inner_row = 1;
        inner.next_to_stiffener = 0;
        Run_Row_Formula(&inner, kind, 0, method, list, level);
        sum_cp += inner_count * inner.l_cp_i;
        sum_nc += inner_count * inner.l_nc_i;
        if (full) {
            const char *names[2] = {"cp", "nc"};
            double sums[2] = {sum_cp, sum_nc};
            for (int k = 0; k < 2; ++k) {
                Write_Oli_Text(full, "%s ê  ▓l╬\\eff,%s╬r = l╬\\eff,%s,a╬r", "", names[k],
                               names[k]);
                if (t->next_to_stiffener)
                    Write_Oli_Text(full, " + l╬\\eff,%s,si╬r", names[k]);
                if (inner_count == 1)
                    Write_Oli_Text(full, " + l╬\\eff,%s,i╬r", names[k]);
                else if (inner_count > 1)
                    Write_Oli_Text(full, " + %d%sl╬\\eff,%s,i╬r", inner_count,
                                   Oli_Multiplication_Dot, names[k]);
                Write_Oli_Text(full, " = %.1lf mm\n", sums[k]);
            }
        }
        // Example for a column flange with three rows, one beside a stiffener, m = 40, e = 50, e1
        // = 30, p = 80 and alpha = 6.3: the cp sum is 140 + 205.7 + 160 = 505.7 and the nc sum 70
        // + 180.75 + 80 = 330.75, so both modes get 330.75 mm.
        t->l_eff_1 = Min2(sum_nc, sum_cp);
        t->l_eff_2 = sum_nc;
        if (out) {
            Write_Oli_Text(
                out,
                "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf "
                "mm",
                "", t->l_eff_1);
            if (detail == 1)
                Write_Oli_Text(out, ",  ▓l╬\\eff,cp╬r = %.1lf mm", sum_cp);
            Write_Oli_Text(out, "\n");
            Write_Oli_Text(out, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", "",
                           t->l_eff_2);
        }
    }
    // The early returns all lie ahead of the step up at the heading, so this one step down is
    // enough to balance it.
    if (headed)
        _Indent_Down(out);
}
