// Construction rules of one weld (EN 1993-1-8 4.1, 4.3.5, 4.5.2 and the German national
// annex) and its effective length (4.5.1).
//
// Only plate thicknesses, partial-penetration throats and slot lengths are input errors;
// the throat rules of fillet welds are EC 3 conditions and notes that are marked but let
// the weld be designed.
#include <cmath>

#include "fastener/weld.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

// Checks one weld's plates, throat and hole length, and works out its effective length.
// Check_Weld_Limits first settles the angle, then checks both plates and branches by weld kind,
// gathering input errors into a result of 0 or 1. It may change theta and l in the weld, so it
// belongs before Print_Weld_Effective_Length, which reads l. Check_Weld_Effective_Length then
// judges a length handed to it. Text goes out only with a list, and message boxes depend on
// show_box alone; broken fillet conditions are passed on through the global Ec3_Condition_Flag,
// which is set here but not cleared.
static const double Degree = M_PI / 180.0;

// Without a parameter record no German annex applies, and a fillet weld is then held to the 3 mm
// minimum alone.
static int _German_Annex(void) {
    const EC3_Parameters *ec3 = Get_EC3_Parameters();
    return ec3 && ec3->variant != 0;
}

static int _Check_Plate(double t, int index, bool hollow, FILE *list, int show_box,
                        const char *prefix, int verbose) {
    const char *P = Oli_Line_Prefix;
    // A thickness up to 2.499 gives neither a line nor an error, which lets a plate with thickness
    // 0 pass through. The limits here lie 0.001 under the nominal value, so 3.9995 still counts as
    // 4 mm.
    if (t <= 2.499)
        return 0;
    // Hollow sections are never an error here, because t is already above the 2.5 mm that applies
    // to them. A 3 mm wall is confirmed in verbose output, while the same thickness in a plain
    // plate is refused.
    if (hollow) {
        if (t < 3.999 && verbose && list)
            Write_Oli_Text(list, "%s%sHohlprofil: Blechdicke t╬\\%d╬r = %.1lf mm %s 2.5 mm  %s\n",
                           P, prefix, index, t, Get_Comparison_Sign(t, 2.5), Get_Ok_Mark());
        return 0;
    }
    bool thin = t < 3.999;
    if ((thin || verbose) && list)
        Write_Oli_Text(list, "%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s 4 mm  %s\n", P, prefix, index,
                       t, Get_Comparison_Sign(t, 4.0), thin ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    if (thin && show_box)
        Show_Box_Message("Blechdicke t%d = %.1lf mm < 4 mm", index, t);
    return thin ? 1 : 0;
}

// Returns nothing: a failed rule shows in the marks and, for the minimum throats other than the 5
// mm one, in Ec3_Condition_Flag, so the caller's error result stays untouched.
static void _Check_Fillet_Throat(const Weld *w, double t1, double t2, bool hollow, FILE *list,
                                 int show_box, const char *prefix, int verbose) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    double a = w->a;
    bool skip_3mm = false;
    if (_German_Annex()) {
        double t_max = std::fmax(t1, t2);
        double t_min = std::fmin(t1, t2);
        // A plate that was not given must not set the smallest thickness: t1 0 and t2 10 give
        // t_min 10, not 0.
        if (t_min < 2.499)
            t_min = t1 > 2.499 ? t1 : t2;
        if (t_max > 29.999) {
            bool low = a < 4.999;
            if ((low || verbose) && list)
                Write_Oli_Text(list,
                               "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %.1lf mm %s "
                               "a╬\\min╬r = %.0lf mm  %s\n",
                               P, prefix, a, Get_Comparison_Sign(a, 5.0), 5.0,
                               low ? Get_Red_Exclamation_Mark() : Get_Ok_Mark());
            if (low && show_box)
                Show_Box_Message(
                    "%sNA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %.1lf mm %s amin = "
                    "%.2lf mm",
                    prefix, a, Get_Comparison_Sign(a, 5.0), 5.0);
            // A throat that misses 5 mm has been reported already, so the general 3 mm rule is
            // left out and the weld gets one line instead of two. This branch does not touch
            // Ec3_Condition_Flag.
            skip_3mm = low;
        } else if (t_max > 2.999) {
            // For t_max 16 the minimum is 4 - 0.5 = 3.5 mm. Below 12.25 mm the root gives less
            // than 3, and the general rule further down governs; that rule is checked after this
            // one in any case.
            double a_min = std::sqrt(t_max) - 0.5;
            bool low = a < a_min - 0.001;
            if ((low || verbose) && list)
                Write_Oli_Text(list,
                               "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %.1lf mm %s "
                               "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm  %s\n",
                               P, prefix, a, Get_Comparison_Sign(a, a_min), a_min,
                               low ? Get_Ec3_Condition_Mark() : Get_Ok_Mark());
            if (low) {
                Ec3_Condition_Flag = 1;
                if (show_box)
                    Show_Box_Message(
                        "%sNA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm %s amin "
                        "= %.2lf mm",
                        prefix, a, Get_Comparison_Sign(a, a_min), a_min);
            }
        }
        // The upper bound is advice only, with no flag and no box. For t_min 10 it is 7 mm: a
        // throat of 7.2 is always listed, while 7.05 appears only in verbose output, though marked
        // there as too high.
        if (!hollow && t_min > 0.001) {
            double a_max = 0.7 * t_min;
            bool high = a > a_max + 0.001;
            if ((a > a_max + 0.1 || verbose) && list) {
                Write_Oli_Text(
                    list, "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm", P,
                    prefix, a, Get_Comparison_Sign(a, a_max), D, a_max);
                if (high)
                    Write_Oli_Text(list, " (Schweisstechnik, s. DIN 18800)  %s\n",
                                   Get_Blue_Exclamation_Mark());
                else
                    Write_Oli_Text(list, "  %s\n", Get_Ok_Mark());
            }
        }
    }
    if (skip_3mm)
        return;
    bool low = a < 2.999;
    const char *sign = Get_Reverse_Comparison_Sign(a, 3.0);
    if ((low || verbose) && list)
        Write_Oli_Text(list, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm  %s\n", P, prefix,
                       a, sign, 3.0, low ? Get_Ec3_Condition_Mark() : Get_Ok_Mark());
    if (low) {
        Ec3_Condition_Flag = 1;
        if (show_box)
            Show_Box_Message("%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", prefix, a,
                             Get_Reverse_Comparison_Sign(a, 3.0), 3.0);
    }
}

// The largest throat of a partial-penetration butt weld leaves an unwelded part. The
// stem of an oblique plate 2 is t2/|sin theta| on either face (sin(180 - theta) equals
// sin theta); a plate almost in line with plate 1 has no stem bound.
static int _Check_Partial_Butt(const Weld *w, double t1, double t2, int sides, FILE *list,
                               int show_box, const char *prefix, int verbose) {
    const char *P = Oli_Line_Prefix;
    double a = w->a;
    // A throat of practically 0 is not an error: the list says that nothing was checked, even
    // without verbose.
    if (a < 0.1) {
        if (list)
            Write_Oli_Text(list, "%s%sNahtdicke a = 0  ê  kein Check\n", P, prefix);
        return 0;
    }
    double s = std::fabs(std::sin(w->theta * Degree));
    // Dividing by the sine gives the thickness along the face of plate 1: t2 10 at 45 degrees
    // counts as 14.14. Under a sine of 0.001 the quotient would grow without bound, so t_s is set
    // to 0 and drops out.
    double t_s = s >= 0.001 ? std::fabs(t2 / s) : 0.0;
    double t = std::fmax(t_s, t1);
    if (t <= 2.499)
        return 0;
    // The part left unwelded is a fifth of the thickness, but at least 3 mm when sides is 0. A 10
    // mm plate keeps 3 mm then and 2 mm otherwise.
    auto gap = [&](double thickness) {
        return sides == 0 ? std::fmax(0.2 * thickness, 3.0) : 0.2 * thickness;
    };
    double T = t, delta = 0.0;
    // Plate 1 limits the throat only when the plates are in line, with theta about 0; at an angle
    // the stem thickness t_s does so.
    if (t1 > 2.499 && w->theta < 0.1) {
        double g1 = gap(t1);
        if (!(t <= t1 - g1)) {
            T = t1 - g1;
            delta = g1;
        }
    }
    // The smaller remainder wins, and delta moves with T so that T + delta is again the thickness
    // printed. With theta 90, t1 20, t2 10 and sides 0, T falls from 20 to 7 and delta becomes 3.
    if (t_s > 2.499 && t_s - gap(t_s) < T) {
        T = t_s - gap(t_s);
        delta = gap(t_s);
    }
    bool both = sides == 0;
    // Welds from both sides share the remainder: T 7 allows 3.5 mm each, whereas a weld from one
    // side may use all of T.
    double a_lim = both ? T / 2.0 : T;
    bool too_thick = a > a_lim + 0.001;
    if ((too_thick || verbose) && list)
        Write_Oli_Text(
            list,
            both ? "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf "
                   "mm, t = %.1lf mm, út = %.1lf mm  %s\n"
                 : "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-út = %.1lf mm, "
                   "t = %.1lf mm, út = %.1lf mm  %s\n",
            P, prefix, a, Get_Reverse_Comparison_Sign(a, a_lim), a_lim, T + delta, delta,
            too_thick ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    if (too_thick && show_box)
        Show_Box_Message(
            both ? "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, t "
                   "= %.1lf mm, út = %.1lf mm\n"
                 : "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = "
                   "%.1lf mm, út = %.1lf mm\n",
            a, a_lim, T + delta, delta);
    return too_thick ? 1 : 0;
}

// Returns 1 for an input error and 0 otherwise, also for a null weld. A null prefix is replaced by
// an empty text before it reaches a format.
int Check_Weld_Limits(Weld *w, double t1, double t2, int sides, int hollow, FILE *list,
                      int show_box, const char *prefix, int verbose) {
    if (!w)
        return 0;
    if (!prefix)
        prefix = "";
    // With sides 1 a hollow section has neither the 3 mm minimum gap nor the halved throat of
    // _Check_Partial_Butt.
    if (hollow)
        sides = 1;
    // The angle is written back to the weld. A fillet angle near 0 counts as not given, but a butt
    // weld keeps its 0, which there means plates in line.
    if (w->kind == WELD_SLOT || w->kind == WELD_PLUG || (w->kind == WELD_FILLET && w->theta < 0.1))
        w->theta = 90.0;
    int errors = 0;
    errors |= _Check_Plate(t1, 1, hollow, list, show_box, prefix, verbose);
    errors |= _Check_Plate(t2, 2, hollow, list, show_box, prefix, verbose);
    const char *P = Oli_Line_Prefix;
    switch (w->kind) {
    case WELD_FILLET:
        if (w->a >= 0.1)
            _Check_Fillet_Throat(w, t1, t2, hollow != 0, list, show_box, prefix, verbose);
        break;
    case WELD_BUTT:
        if (!w->full_penetration)
            errors |= _Check_Partial_Butt(w, t1, t2, sides, list, show_box, prefix, verbose);
        break;
    case WELD_SLOT:
        // The effective length of a slot is 2(l - d), so l equal to d would leave nothing to carry
        // load and is an error.
        if (w->l < w->d + 0.001) {
            errors = 1;
            if (list)
                Write_Oli_Text(list, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n", P,
                               prefix, w->l);
        }
        break;
    case WELD_PLUG:
        // A plug hole shorter than its diameter is corrected rather than refused. The line is
        // written before l is raised, so it shows the length as entered.
        if (w->l < w->d) {
            if (list)
                Write_Oli_Text(list, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n",
                               P, prefix, w->l);
            w->l = w->d;
        } else if (verbose && list) {
            Write_Oli_Text(list, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n", P, prefix,
                           w->l, Get_Ok_Mark());
        }
        break;
    default:
        break;
    }
    return errors ? 1 : 0;
}

double Print_Weld_Effective_Length(const Weld *w, FILE *list) {
    if (!w)
        return 0.0;
    const char *P = Oli_Line_Prefix;
    double l_eff;
    // Slot and plug welds are handled before l_w is looked at, because their length comes from l
    // and d. A slot with l 60 and d 20 gives 80 mm.
    if (w->kind == WELD_SLOT) {
        l_eff = 2.0 * (w->l - w->d);
        if (list)
            Write_Oli_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n", P,
                           Oli_Multiplication_Dot, l_eff);
        return l_eff;
    }
    if (w->kind == WELD_PLUG) {
        l_eff = w->l;
        if (list)
            Write_Oli_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n", P, l_eff);
        return l_eff;
    }
    if (w->l_w <= 0.001)
        return 0.0;
    if (w->kind == WELD_BUTT || w->full_length) {
        l_eff = w->l_w;
        if (list)
            Write_Oli_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n", P, l_eff);
        return l_eff;
    }
    // One throat is deducted at each end: l_w 100 with a 5 gives 90 mm. Nothing is clamped, so a
    // weld shorter than 2a returns a negative length.
    l_eff = w->l_w - 2.0 * w->a;
    if (list)
        Write_Oli_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n", P,
                       Oli_Multiplication_Dot, l_eff);
    return l_eff;
}

int Check_Weld_Effective_Length(int kind, int full_penetration, double a, double l_eff, FILE *list,
                                const char *prefix, int verbose) {
    bool applies = kind == WELD_FILLET || (kind == WELD_BUTT && !full_penetration);
    // Full-penetration butt, slot and plug welds have no minimum length here, and a length under
    // 0.001 is taken as nothing to check.
    if (!applies || l_eff < 0.001)
        return 0;
    if (!prefix)
        prefix = "";
    const char *P = Oli_Line_Prefix;
    // Both limits must hold and are reported separately; 6a governs once a exceeds 5 mm. A length
    // of 33 with a 6 passes 30 but misses 36, so the result is 1.
    bool short_30 = l_eff < 30.0;
    bool short_6a = l_eff < 6.0 * a;
    if ((short_30 || verbose) && list) {
        Write_Oli_Text(list, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm", P, prefix,
                       l_eff, Get_Comparison_Sign(l_eff, 30.0));
        if (short_30)
            Write_Oli_Text(list, "  ê  statisch nicht wirksam %s", Get_Blue_Exclamation_Mark());
        else
            Write_Oli_Text(list, "  %s", Get_Ok_Mark());
        Write_Oli_Text(list, "\n");
    }
    // A missed limit is written even without verbose, and a verbose run also confirms the limits
    // that hold.
    if ((short_6a || verbose) && list) {
        Write_Oli_Text(list, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm", P,
                       prefix, l_eff, Get_Comparison_Sign(l_eff, 6.0 * a), Oli_Multiplication_Dot,
                       6.0 * a);
        if (short_6a)
            Write_Oli_Text(list, "  ê  statisch nicht wirksam %s", Get_Blue_Exclamation_Mark());
        else
            Write_Oli_Text(list, "  %s", Get_Ok_Mark());
        Write_Oli_Text(list, "\n");
    }
    return short_30 || short_6a ? 1 : 0;
}
