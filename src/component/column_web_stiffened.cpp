// Stiffeners of the column web in transverse compression: partial-depth web stiffeners
// that make web buckling irrelevant (EN 1993-1-5 6 with k_F = 6 + 2 (h_w/a)²) and their
// minimum length, and full-height stiffeners as a strut (EN 1993-1-5 9.2.1, 9.3.3,
// buckling curve c).
#include <cmath>

#include "component/column_web_compression.h"
#include "component/component_internal.h"
#include "component/web_rules.h"
#include "member/classification.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// Decides whether stiffeners that do not span the full web depth make web buckling irrelevant,
// returning 1 if they do and 0 if not. Three tests run in a row: the length against half the web
// height, the class of the outstand, and the plate slenderness against 0.5. The first failure
// settles the answer and skips the rest.
int Check_Partial_Depth_Stiffeners(const Column_Web_Compression_Record *r, double t_w, FILE *list,
                                   int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    // At level 0 out is null, so the blocks guarded by it stay silent, while the heading below
    // depends on list alone and appears at each level.
    FILE *out = list && L >= 1 ? list : nullptr;
    // Clear web height between the flanges: the straight part plus the fillet or weld leg at both
    // ends. With d_wc = 196 and s_c = 24 it is 244 mm, so a stiffener of 121.9 mm or less fails
    // the length test below.
    double h_w = r->d_wc + 2.0 * r->s_c;
    double f_y = r->material.fy, E = r->material.E;
    if (list) {
        Write_Oli_Text(list, "%s", "");
        if (L >= 2)
            Write_Oli_Text(list, "╬HVerstärkung des Stegs durch Stegsteifen\n");
        else
            Write_Oli_Text(list, "Verstärkung des Stegs durch Stegsteifen:\n");
    }
    _Indent_Up(out);
    int effective = 1;
    if (r->stiffener.l <= 0.5 * h_w - 0.1) {
        if (out)
            Write_Oli_Text(
                out,
                "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm = %.2lf%sh╬\\w╬r: Stegsteifen "
                "nicht wirksam !\n",
                "", 0.5 * h_w, 0.5, D);
        effective = 0;
    }
    // A nonzero return refuses the stiffener. Because effective is tested first, a stiffener that
    // is already too short is not checked for its class and adds nothing more to the listing.
    if (effective && Check_Stiffener_Class(r->stiffener.b, r->stiffener.t, r->stiffener.material.fy,
                                           r->stiffener.material.E, 0, 0, list, L))
        effective = 0;
    if (effective) {
        double d_st = r->d_st;
        // The closer the stiffeners, the higher the buckling value: for h_w = 200 a spacing of 200
        // gives 6 + 2 = 8, a spacing of 400 only 6.5. Below 0.1 mm the quotient would run towards
        // infinity, so the limit of a very long panel, 6, is used.
        double k_F = d_st >= 0.1 ? 6.0 + 2.0 * (h_w / d_st) * (h_w / d_st) : 6.0;
        // Millimetres and N/mm² give newtons. With k_F = 8, E = 210000, t_w = 8 and h_w = 200 this
        // is 0.9 · 8 · 210000 · 512 / 200 = 3870720 N, listed as 3870.7 kN.
        double F_cr = 0.9 * k_F * E * t_w * t_w * t_w / h_w;
        double l_y = fmin(r->b_eff_c_wc, d_st);
        // For that critical force, l_y = 150 and f_y = 235 the slenderness is the root of 282000 /
        // 3870720, about 0.27. A critical force of zero or less gets a huge slenderness instead of
        // a division by zero, so the stiffeners then count as not effective.
        double lambda = F_cr > 0.0 ? sqrt(l_y * t_w * f_y / F_cr) : 1e9;
        if (out) {
            Write_Oli_Text(out, "%sBeulwert k╬\\F╬r", "");
            if (d_st > 0.1) {
                Write_Oli_Text(out, " = %s+2%s(h╬\\w╬r/d╬\\st╬r)²", "6", D);
                Write_Oli_Text(out, " = %.3lf", k_F);
                if (L >= 2)
                    Write_Oli_Text(out, ",  h╬\\w╬r = %.1lf mm,  d╬\\st╬r = %.1lf mm", h_w, d_st);
            } else {
                Write_Oli_Text(out, " = %.3lf", k_F);
            }
            Write_Oli_Text(out, "\n");
            Write_Oli_Text(out, "%sbezogener Schlankheitsgrad ┼╬\\F╬r", "");
            Write_Oli_Text(out, " = (l╬\\y╬r%st╬\\w╬r%sf╬\\y,w╬r/F╬\\cr╬r)╬/1/2╬r", D, D);
            Write_Oli_Text(out, " = %.3lf", lambda);
            if (L >= 2) {
                Write_Oli_Text(out, ",  F╬\\cr╬r = 0.9%sk╬\\F╬r%sE%st╬\\w╬r·/h╬\\w╬r = %.1lf kN", D,
                               D, D, F_cr * 0.001);
                Write_Oli_Text(out, ",  l╬\\y╬r = min(b╬\\eff,c╬r,d╬\\st╬r) = %.1lf mm", l_y);
            }
            Write_Oli_Text(out, "\n");
        }
        // The margin of 0.001 lets a slenderness that only exceeds 0.5 by rounding pass. A failure
        // here is no input error: the caller just gets 0.
        if (lambda < 0.5 + 0.001) {
            if (out)
                Write_Oli_Text(out, "%s┼╬\\F╬r ¾ 0.5: Stegbeulen nicht relevant\n", "");
        } else {
            if (out)
                Write_Oli_Text(out,
                               "%s┼╬\\F╬r > 0.5: Stegsteifen nicht wirksam, als zwischenliegende "
                               "Quersteifen anordnen !\n",
                               "");
            effective = 0;
        }
    }
    _Indent_Down(out);
    return effective;
}

// Finds the value c for the stiffeners and leaves the length check itself to Check_Min_Length,
// whose status is returned unchanged. Whether the stiffeners are effective is not asked here; that
// is the job of Check_Partial_Depth_Stiffeners.
int Check_Partial_Depth_Stiffener_Length(const Column_Web_Compression_Record *r, double t_w,
                                         double F, FILE *list, int detail) {
    const int L = detail;
    double c;
    // An entered c_st takes precedence. Otherwise c is 1.5 times the fillet radius or weld leg:
    // s_c without a profile, r for a rolled one, and the leg 2^1/2 a_u for a welded one, hence the
    // factor 2.1213 = 1.5 · 2^1/2. So r = 24 gives 36 mm and a_u = 5 gives 10.6 mm.
    if (r->c_st > 0.001)
        c = r->c_st;
    else if (!r->from_profile)
        c = 1.5 * r->s_c;
    else if (r->column.rolled)
        c = 1.5 * r->column.r;
    else
        c = 2.121320343559643 * r->column.a_u;
    if (list) {
        Write_Oli_Text(list, "%s", "");
        // At level 0 the heading ends without a line break, so that the next output can continue
        // on the same line.
        if (L >= 2)
            Write_Oli_Text(list, "╬HLänge der Steifen\n");
        else if (L == 1)
            Write_Oli_Text(list, "Länge der Steifen:\n");
        else
            Write_Oli_Text(list, "Länge der Steifen:  ");
    }
    FILE *out = list && L >= 1 ? list : nullptr;
    _Indent_Up(out);
    int status =
        Check_Min_Length(1, &r->stiffener, c, t_w, F, r->material.fy, r->gamma_M0, "w", list, L);
    _Indent_Down(out);
    return status;
}

// Treats the two outstands and the web between them as a strut across the clear web height and
// returns a resistance in newtons. The stiffeners must first pass the class, stiffness and torsion
// tests; a failure in one of them returns F0, the resistance without stiffeners. As the end result
// is the larger of F0 and the strut value, stiffeners never lower the resistance.
double Calc_Full_Height_Stiffeners(const Column_Web_Compression_Record *r, double t_w, double F0,
                                   FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    FILE *out = list && L >= 1 ? list : nullptr;
    double b_st = r->stiffener.b, t_st = r->stiffener.t;
    double f_y_st = r->stiffener.material.fy, E_st = r->stiffener.material.E;
    // A plate without a modulus gets that of steel. It has to happen before the first check, since
    // E_st goes into the class check, divides in the torsion limit and enters the strut
    // slenderness.
    if (E_st < 0.001)
        E_st = 210000.0;
    // Shared exit of the three refusals: it notes in the listing, at each level, that the
    // stiffeners do not count and hands back F0 unchanged.
    auto not_effective = [&]() {
        if (list) {
            Write_Oli_Text(list, "%s", "");
            Write_Oli_Text(list, " ê Quersteifen nicht wirksam !");
            Write_Oli_Text(list, "\n");
        }
        return F0;
    };
    if (list) {
        Write_Oli_Text(list, "%s", "");
        if (L >= 2)
            Write_Oli_Text(list, "╬H");
        Write_Oli_Text(list, "Verstärkung des Stegs durch Quersteifen:");
        Write_Oli_Text(list, "\n");
    }
    if (Check_Stiffener_Class(b_st, t_st, f_y_st, E_st, 0, 0, list, L))
        return not_effective();
    double h_wc = r->d_wc + 2.0 * r->s_c;
    // A missing spacing is set to the ratio 2^1/2, which selects the long-panel rule. The other
    // rule divides by d_st squared and is therefore reached only with a spacing of at least 0.001
    // mm.
    double ratio = r->d_st >= 0.001 ? r->d_st / h_wc : sqrt(2.0);
    bool long_panel = ratio >= sqrt(2.0) - 0.001;
    // Both rules agree at a/h_wc = 2^1/2, so the margin of 0.001 causes no noticeable jump. With
    // h_wc = 200 and t_w = 8 a long panel needs 0.75 · 200 · 512 = 76800 mm⁴ (7.68 cm⁴), a spacing
    // of 200 mm twice that.
    double I_min = long_panel ? 0.75 * h_wc * t_w * t_w * t_w
                              : 1.5 * pow(h_wc * t_w, 3.0) / (r->d_st * r->d_st);
    // Total width of the cross-section, an outstand on each side plus the web. For b_st = 80, t_w
    // = 8 and t_st = 10 it is 168 mm and I_st is 3951360 mm⁴, about 395 cm⁴.
    double w = 2.0 * b_st + t_w;
    double I_st = w * w * w * t_st / 12.0;
    if (list) {
        Write_Oli_Text(list, "%s", "");
        if (L >= 2)
            Write_Oli_Text(list, "╬HMindestanforderung an das Trägheitsmoment der Steifen\n");
        else
            Write_Oli_Text(list, "Mindestanforderung an das Trägheitsmoment der Steifen:\n");
        if (L >= 1) {
            _Indent_Up(list);
            Write_Oli_Text(list, "%sLänge des Beulfelds (Abstand der Steifen) a = %.1lf mm\n", "",
                           r->d_st);
            Write_Oli_Text(list, "%sSteghöhe zwischen den Flanschen h╬\\wc╬r", "");
            if (L >= 2)
                Write_Oli_Text(list, " = d╬\\c╬r+2%ss╬\\c╬r", D);
            Write_Oli_Text(list, " = %.1lf mm\n", h_wc);
            Write_Oli_Text(list, "%sTrägheitsmoment der Steifen I╬\\st╬r", "");
            if (L >= 2)
                Write_Oli_Text(list, " = (2%sb╬\\st╬r+t╬\\wc╬r)·%st╬\\st╬r / 12", D, D);
            Write_Oli_Text(list, " = %.2lf cm╬/4╬r\n", I_st * 1e-4);
            Write_Oli_Text(
                list,
                long_panel
                    ? "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf ‗ 2╬/1/2╬r:  I╬\\st,min╬r"
                    : "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf < 2╬/1/2╬r:  I╬\\st,min╬r",
                "", ratio);
            if (L >= 2) {
                if (long_panel)
                    Write_Oli_Text(list, " = 0.75%sh╬\\wc╬r%st╬\\wc╬r·", D, D);
                else
                    Write_Oli_Text(list, " = 1.5%s(h╬\\wc╬r%st╬\\wc╬r)· / a²", D, D);
            }
            Write_Oli_Text(list, " = %.2lf cm╬/4╬r", I_min * 1e-4);
            Write_Oli_Text(list, " %s I╬\\st╬r", Get_Comparison_Sign(I_min, I_st));
        } else {
            Write_Oli_Text(list, "%sI╬\\st,min╬r = %.2lf cm╬/4╬r", "", I_min * 1e-4);
            Write_Oli_Text(list, " %s %.2lf cm╬/4╬r = I╬\\st╬r", Get_Comparison_Sign(I_min, I_st),
                           I_st * 1e-4);
        }
        // The mark uses the same margin of 0.001 as the decision below; change both together, or
        // the listing may contradict the result.
        Write_Oli_Text(list, "  %s\n", I_st >= I_min - 0.001 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
        if (L >= 1)
            _Indent_Down(list);
    }
    if (I_st < I_min - 0.001)
        return not_effective();
    double I_T = b_st * t_st * t_st * t_st / 3.0;
    double I_p = (b_st * t_st * t_st * t_st + t_st * b_st * b_st * b_st) / 12.0;
    // A degenerate plate with I_p = 0 gets the ratio 0 instead of a division by zero and so fails
    // the test against a positive limit.
    double tors = I_p > 0.0 ? I_T / I_p : 0.0;
    double tors_limit = 5.3 * f_y_st / E_st;
    if (list) {
        Write_Oli_Text(list, "%s", "");
        if (L >= 2)
            Write_Oli_Text(list, "╬HAnforderung an die Steifen zur Vermeidung von Drillknicken\n");
        else
            Write_Oli_Text(list, "Anforderung an die Steifen zur Vermeidung von Drillknicken:\n");
        _Indent_Up(out);
        if (out) {
            Write_Oli_Text(out, "%sTorsionsträgheitsmoment der Steifen I╬\\T╬r", "");
            if (L >= 2)
                Write_Oli_Text(out, " ¸ b╬\\st╬r%st╬\\st╬r· / 3", D);
            Write_Oli_Text(out, " = %.2lf cm╬/4╬r\n", I_T * 1e-4);
            Write_Oli_Text(out, "%spolares Trägheitsmoment der Steifen I╬\\p╬r", "");
            if (L >= 2)
                Write_Oli_Text(out, " = b╬\\st╬r%st╬\\st╬r· / 12 + t╬\\st╬r%sb╬\\st╬r· / 12", D, D);
            Write_Oli_Text(out, " = %.2lf cm╬/4╬r\n", I_p * 1e-4);
        }
        Write_Oli_Text(list, "%sI╬\\T╬r / I╬\\p╬r ¸ %.3lf %s %.3lf = 5.3%sf╬\\y,st╬r/E╬\\st╬r", "",
                       tors, Get_Reverse_Comparison_Sign(tors, tors_limit), tors_limit, D);
        Write_Oli_Text(list, "  %s\n",
                       tors >= tors_limit - 0.001 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
        _Indent_Down(out);
    }
    if (tors < tors_limit - 0.001)
        return not_effective();
    // Reference slenderness at which the elastic buckling stress equals the yield strength: for
    // E_st = 210000 and f_y_st = 235 it is about 93.9.
    double lambda1 = M_PI * sqrt(E_st / f_y_st);
    double A_st = w * t_st;
    double i = sqrt(I_st / A_st);
    double L_cr = h_wc;
    double lambda = L_cr / (i * lambda1);
    // Only selects symbols and one extra line of the listing; F_st is computed with A_st whatever
    // the class.
    int class4 = Check_Plate_c_t_Ratio(1, b_st, t_st, f_y_st, 0.0, r->gamma_M0, nullptr, 0) == 4;
    double chi = 1.0, Phi = 0.0;
    // Up to a slenderness of 0.2 there is no reduction and chi stays 1. Above it curve c with 0.49
    // applies: lambda = 0.5 gives Phi = 0.6985 and chi = 0.843. The listing below branches at the
    // same 0.201, so Phi is printed only where it was computed.
    if (lambda >= 0.2 + 0.001) {
        Phi = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
        chi = fmin(1.0, 1.0 / (Phi + sqrt(Phi * Phi - lambda * lambda)));
    }
    // The stiffener's yield strength is applied to the whole area, web part included. With A_st =
    // 1680 mm², chi = 1, f_y_st = 235 and gamma_M1 = 1.1 this is 358.9 kN.
    double F_st = chi * A_st * f_y_st / r->gamma_M1;
    if (list) {
        Write_Oli_Text(list, "%s", "");
        if (L >= 2)
            Write_Oli_Text(list,
                           "╬HTragfähigkeit des ausgesteiften Stegs mit Querdruckbeanspruchung\n");
        else if (L == 1)
            Write_Oli_Text(list,
                           "Tragfähigkeit des ausgesteiften Stegs mit Querdruckbeanspruchung:\n");
        else
            Write_Oli_Text(list,
                           "Tragfähigkeit des ausgesteiften Stegs mit Querdruckbeanspruchung:  ");
        if (L >= 1) {
            _Indent_Up(list);
            Write_Oli_Text(list, "%sFläche der Steifen einschl. Steg A╬\\st╬r", "");
            if (L >= 2)
                Write_Oli_Text(list, " = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r", D, D);
            Write_Oli_Text(list, " = %.2lf cm²\n", A_st * 0.01);
            if (class4)
                Write_Oli_Text(list,
                               "%seffektive Fläche der Steifen A╬\\eff╬r = A╬\\st╬r = %.2lf cm²\n",
                               "", A_st * 0.01);
            if (L >= 2) {
                Write_Oli_Text(list, "%sTrägheitsradius der Steifen i", "");
                Write_Oli_Text(list, " = (I╬\\st╬r / A╬\\st╬r)╬/1/2╬r");
                Write_Oli_Text(list, " = %.1lf mm\n", i);
                Write_Oli_Text(list, "%sKnicklänge der Steifen L╬\\cr╬r", "");
                Write_Oli_Text(list, " = h╬\\wc╬r");
                Write_Oli_Text(list, " = %.1lf mm\n", L_cr);
            }
            Write_Oli_Text(list, "%sSchlankheitsgrad ┼", "");
            if (L >= 2) {
                if (class4)
                    Write_Oli_Text(list, " = (A╬\\eff╬r/A╬\\st╬r)╬/1/2╬r%sL╬\\cr╬r / (i%s┼╬\\1╬r)",
                                   D, D);
                else
                    Write_Oli_Text(list, " = L╬\\cr╬r / (i%s┼╬\\1╬r)", D);
            }
            Write_Oli_Text(list, " = %.3lf", lambda);
            if (L >= 2)
                Write_Oli_Text(list, "  mit ┼╬\\1╬r = ╔%s(E╬\\st╬r/f╬\\y,st╬r)╬/1/2╬r = %.1lf", D,
                               lambda1);
            Write_Oli_Text(list, "\n");
            if (lambda < 0.201) {
                Write_Oli_Text(list, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n", "", 1.0);
            } else {
                Write_Oli_Text(
                    list,
                    "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝", "");
                if (L >= 2)
                    Write_Oli_Text(list, " = 1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r)");
                Write_Oli_Text(list, " = %.3lf ¾ 1\n", chi);
                if (L >= 2)
                    Write_Oli_Text(list,
                                   "  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für "
                                   "Knicklinie 'c'\n",
                                   D, D, Phi, 0.49);
            }
            Write_Oli_Text(list, "%s", "");
            Write_Oli_Text(list, "Bemessungswert für die Beanspruchbarkeit auf Biegeknicken ");
            Write_Oli_Text(list, "F╬\\c,w,Rd╬r");
            if (L >= 2) {
                if (class4)
                    Write_Oli_Text(list, " = ╝%sA╬\\eff╬r%sf╬\\y,st╬r / └╬\\M1╬r", D, D);
                else
                    Write_Oli_Text(list, " = ╝%sA╬\\st╬r%sf╬\\y,st╬r / └╬\\M1╬r", D, D);
            }
            Write_Oli_Text(list, " = %.1lf kN\n", F_st * 0.001);
            _Indent_Down(list);
        } else {
            Write_Oli_Text(list, "%s", "");
            Write_Oli_Text(list, "F╬\\c,w,Rd╬r");
            Write_Oli_Text(list, " = %.1lf kN\n", F_st * 0.001);
        }
    }
    double F = fmax(F_st, F0);
    if (list) {
        Write_Oli_Text(list, "%s", "");
        if (L >= 2)
            Write_Oli_Text(list, "╬HMaximale Tragfähigkeit\n");
        else
            Write_Oli_Text(list, "Maximale Tragfähigkeit:\n");
        _Indent_Up(out);
        Write_Oli_Text(list, "%sF╬\\c,w,Rd╬r = %.1lf kN", "", F * 0.001);
        // Forces are in newtons, so the remark on which value governs is left out when the two
        // differ by less than 0.1 N.
        if (F_st + 0.1 < F0)
            Write_Oli_Text(list, "  (Tragfähigkeit ohne Quersteifen)");
        else if (F0 < F_st - 0.1)
            Write_Oli_Text(list, "  (Tragfähigkeit mit Quersteifen)");
        Write_Oli_Text(list, "\n");
        _Indent_Down(out);
    }
    return F;
}
