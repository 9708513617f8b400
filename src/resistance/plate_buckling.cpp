// Plate and shear buckling of the joint's web panels after EN 1993-1-5 (4.4, 4.5, 5.2 to 5.5,
// section 10, Annex A.3, Table 3.1). Silent without a stream; the detail level chooses how
// many formula lines go into the output list.
#include "resistance/plate_buckling.h"

#include <cmath>

#include "base/numeric.h"
#include "material/nad_en1993.h"
#include "material/nad_record.h"
#include "member/classification.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

namespace {

const double Pi_Squared = 9.869604401089358;
const double Sqrt_3 = 1.7320508075688772;

// eta of the active annex; an unusable value falls back to 1.0 so that 0.83/eta stays finite.
double _Eta() {
    const EC3_Parameters *p = Get_EC3_Parameters();
    if (!p || p->ec3_8.eta < 0.001)
        return 1.0;
    return p->ec3_8.eta;
}

// Without a parameter record choice 3 applies, the one that raises beta to the power kappa in
// Check_Plate_Buckling_Panel.
int _Shear_Lag_Option() {
    const EC3_Parameters *p = Get_EC3_Parameters();
    return p ? p->ec3_8.shear_lag_note : 3;
}

// Falls back to the modulus of structural steel in N/mm² when the material brings none; a zero
// here would make every critical stress vanish.
double _E(const Steel_Plate *p) {
    return p->material.E > 0.001 ? p->material.E : 210000.0;
}

// Values outside 0 to 0.5 are physically unusable for steel and are replaced by 0.3, which also
// keeps 1 - nu² well away from zero.
double _Nu(const Steel_Plate *p) {
    double nu = p->material.nu;
    return nu > 0.0 && nu < 0.5 ? nu : 0.3;
}

// Euler stress of a plate strip of width w: pi² E t² / (12 (1 - nu²) w²); 0 for no width.
double _Sigma_E(const Steel_Plate *p, double w) {
    if (w < 0.001)
        return 0.0;
    double nu = _Nu(p);
    // For E = 210000 and nu = 0.3 this is 189800 * (t / w)²: t = 10 and w = 200 give 474.5 N/mm².
    return Pi_Squared * _E(p) * p->t * p->t / (12.0 * (1.0 - nu * nu) * w * w);
}

// The change is relative to the current indent, so each positive step needs a matching negative
// one on the same path, under the same condition.
void _Indent(FILE *stream, double cm) {
    if (stream)
        Set_Oli_Left_Indent(Get_Oli_Left_Indent() + cm);
}

// The sigma_E part of the critical-stress lines: its value alone at level 1, the formula above.
void _Sigma_E_Text(FILE *stream, int level, double sigma_E) {
    const char *D = Oli_Multiplication_Dot;
    if (level == 1)
        Write_Oli_Text(stream, ",   ╠╬\\E╬r = %.1lf N/mm²", sigma_E);
    else
        Write_Oli_Text(stream, "  mit ╠╬\\E╬r = (╔²%sE%st²)/(12%s(1-ã)%sb²) = %.1lf N/mm²", D, D, D,
                       D, sigma_E);
}

// A utilisation that exceeds 1 by less than a thousandth is rounding: 1.0004 becomes 1.0 and
// passes _Mark, while 1.002 stays and fails.
double _Snap_U(double U) {
    return U > 1.0 && U < 1.001 ? 1.0 : U;
}

const char *_Mark(double U) {
    return U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark();
}

} // namespace

// Elastic critical direct stress k * sigma_E over the plate's width b, with compression positive.
// The stress ratio goes out through psi, because the reduction factor and the split of the
// effective width need the same ratio.
double Calc_Plate_Buckling_Coefficient(const Steel_Plate *plate, int two_sided, double *psi,
                                       double sigma_1, double sigma_2, FILE *stream, int level) {
    if (psi)
        *psi = 0.0;
    if (!plate)
        return 0.0;
    // The ratio is always formed as smaller over larger. Which edge carries the larger stress
    // matters further down for the plate with one supported edge.
    double larger = sigma_2 > sigma_1 ? sigma_2 : sigma_1;
    double smaller = sigma_2 > sigma_1 ? sigma_1 : sigma_2;
    // Without a compressed edge the ratio has no value: take its limit (the tension side
    // dominates, -3 and below) or, with no stress at all, uniform compression.
    double r;
    if (std::fabs(larger) > 0.001)
        r = smaller / larger;
    else
        r = smaller < -0.001 ? -3.0 : 1.0;
    double k;
    if (two_sided) {
        // Uniform compression gives 8.2 / 2.05 = 4.0. Stresses of 100 and -50 give r = -0.5 and k
        // = 7.81 + 3.145 + 2.445 = 13.4. At r = 0 the first two formulas meet at 7.81.
        if (r > 0.0)
            k = 8.2 / (1.05 + r);
        else if (r > -1.0)
            k = 7.81 - 6.29 * r + 9.78 * r * r;
        else if (r > -3.0)
            k = 5.98 * (1.0 - r) * (1.0 - r);
        else
            k = 23.92;
    } else if (sigma_2 > sigma_1) {
        // With the larger stress at sigma_2 the low coefficients for a compressed free edge apply:
        // 0.43 at r = 1, 0.57 at r = 0 and 0.85 at r = -1, where the straight line and the
        // parabola meet.
        if (r > 0.0)
            k = 0.57 - 0.14 * r;
        else if (r > -1.0)
            k = 0.57 - 0.28 * r;
        else if (r > -3.0)
            k = 0.57 - 0.21 * r + 0.07 * r * r;
        else
            k = 1.83;
    } else {
        // Peak compression at the supported edge buckles later: k rises from 0.578 / 1.34 = 0.43
        // at r = 1 over 1.7 at r = 0 to 1.7 + 5 + 17.1 = 23.8 at r = -1, and is held there. Equal
        // stresses come here too and give the same 0.43 as the other branch.
        if (r > 0.0)
            k = 0.578 / (r + 0.34);
        else if (r > -1.0)
            k = 1.7 - 5.0 * r + 17.1 * r * r;
        else
            k = 23.8;
    }
    double sigma_E = _Sigma_E(plate, plate->b);
    double sigma_cr = k * sigma_E;
    if (stream && level >= 1) {
        Write_Oli_Text(stream, "%s%s", Oli_Line_Prefix,
                       two_sided ? "zweiseitig gestütztes Blechfeld: "
                                 : "einseitig gestütztes Blechfeld: ");
        Write_Oli_Text(stream, "Spannungsverhältnis © = ╠╬\\2╬r/╠╬\\1╬r = %.3lf  ê  ", r);
        Write_Oli_Text(stream, "Beulwert k╬\\╠╬r = %.2lf", k);
        Write_Oli_Text(stream, "\n");
        Write_Oli_Text(stream,
                       "%skritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r%s╠╬\\E╬r = %.1lf N/mm²",
                       Oli_Line_Prefix, Oli_Multiplication_Dot, sigma_cr);
        _Sigma_E_Text(stream, level, sigma_E);
        Write_Oli_Text(stream, "\n");
    }
    if (psi)
        *psi = r;
    return sigma_cr;
}

// Critical shear stress of a web without stiffeners between its ends: b is the web depth and l the
// panel length. The bare stress is returned; slenderness and reduction are left to
// Calc_Shear_Buckling_Reduction.
double Calc_Shear_Buckling_Coefficient(const Steel_Plate *plate, FILE *stream, int level) {
    if (!plate)
        return 0.0;
    // A panel without a length counts as a long one: the smallest k_tau.
    double alpha = plate->b > 0.001 && plate->l > 0.001 ? plate->l / plate->b : 1.0e6;
    // Both formulas give 9.34 for a square panel, so the exact switching point has no effect on
    // the result. A ratio of 1.5 gives 5.34 + 4 / 2.25 = 7.12, a ratio of 0.5 gives 4 + 5.34 /
    // 0.25 = 25.36.
    bool long_panel = alpha > 1.001;
    double k = long_panel ? 5.34 + 4.0 / (alpha * alpha) : 4.0 + 5.34 / (alpha * alpha);
    double sigma_E = _Sigma_E(plate, plate->b);
    double tau_cr = k * sigma_E;
    if (stream && level >= 1) {
        Write_Oli_Text(stream, "%sSchubbeulwert für a/h╬\\w╬r = %.2lf %s 1:  k╬\\Í╬r",
                       Oli_Line_Prefix, alpha, long_panel ? ">" : "¾");
        Write_Oli_Text(stream,
                       long_panel ? " = 5.34 + 4/(a/h╬\\w╬r)²" : " = 4 + 5.34/(a/h╬\\w╬r)²");
        Write_Oli_Text(stream, " = %.2lf", k);
        if (level >= 2)
            Write_Oli_Text(stream, ",  a = %.1lf mm,  h╬\\w╬r = %.1lf mm", plate->l, plate->b);
        Write_Oli_Text(stream, "\n");
        Write_Oli_Text(stream,
                       "%skritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r%s╠╬\\E╬r = %.1lf N/mm²",
                       Oli_Line_Prefix, Oli_Multiplication_Dot, tau_cr);
        _Sigma_E_Text(stream, level, sigma_E);
        Write_Oli_Text(stream, "\n");
    }
    return tau_cr;
}

double Calc_Plate_Reduction_Factor(int two_sided, FILE *stream, int level, double lambda_p,
                                   double psi) {
    double rho = 1.0;
    bool reduced;
    double limit;
    if (two_sided) {
        // Uniform compression (psi = 1) gives a root of 0.03 and a limit of 0.5 + 0.173 = 0.673.
        // The root turns negative for psi above about 1.55 and is held at 0 so that the square
        // root stays defined.
        double root = 0.085 - 0.055 * psi;
        limit = 0.5 + std::sqrt(root > 0.0 ? root : 0.0);
        reduced = lambda_p > limit;
        // A slenderness of 1.0 under uniform compression gives rho = 1 - 0.055 * 4 = 0.78. The
        // upper bound of 1 keeps the formula from enlarging the plate near the limit.
        if (reduced)
            rho = std::fmin(1.0, (lambda_p - 0.055 * (3.0 + psi)) / (lambda_p * lambda_p));
    } else {
        limit = 0.748;
        reduced = lambda_p > limit;
        // Just above the limit the quotient is slightly more than 1 (0.56 / 0.5595), which the
        // bound cuts off. A slenderness of 1.0 gives 0.812.
        if (reduced)
            rho = std::fmin(1.0, (lambda_p - 0.188) / (lambda_p * lambda_p));
    }
    if (stream && level >= 1) {
        const char *D = Oli_Multiplication_Dot;
        Write_Oli_Text(stream, "%sAbminderungsfaktor ", Oli_Line_Prefix);
        if (two_sided) {
            Write_Oli_Text(stream, "für ┼╬\\p╬r %s 0.5 + (0.085-0.055%s©)╬/1/2╬r = %.3lf:  ╦ = ",
                           Get_Comparison_Sign(lambda_p, limit), D, limit);
            if (reduced)
                Write_Oli_Text(stream, "(┼╬\\p╬r-0.055%s(3+©))/┼╬\\p╬r² = %.3lf ¾ ", D, rho);
        } else {
            Write_Oli_Text(stream,
                           "für ┼╬\\p╬r %s 0.748:  ╦ = ", Get_Comparison_Sign(lambda_p, limit));
            if (reduced)
                Write_Oli_Text(stream, "(┼╬\\p╬r-0.188)/┼╬\\p╬r² = %.3lf ¾ ", rho);
        }
        Write_Oli_Text(stream, "1\n");
    }
    return rho;
}

double Calc_Shear_Lag_Factor(int position, double *kappa_out, double alpha_0, double b_0, double t,
                             double L_e) {
    // Without a width, thickness or effective length the factor is 0, and kappa_out is not
    // written, so callers have to initialise it.
    if (b_0 < 0.001 || t < 0.001 || L_e < 0.001)
        return 0.0;
    if (alpha_0 < 0.001)
        alpha_0 = 1.0;
    double kappa = alpha_0 * b_0 / L_e;
    if (kappa_out)
        *kappa_out = kappa;
    double beta_1, beta_2;
    // kappa = 0.1 lies in the middle band: beta_1 = 1 / 1.064 = 0.940 and beta_2 = 1 / (1 + 6 *
    // 0.096 + 0.016) = 0.628. Below 0.021 shear lag is neglected; from 0.701 on the simpler
    // hyperbolas take over.
    if (kappa < 0.021) {
        beta_1 = beta_2 = 1.0;
    } else if (kappa >= 0.701) {
        beta_1 = 1.0 / (5.9 * kappa);
        beta_2 = 1.0 / (8.6 * kappa);
    } else {
        beta_1 = 1.0 / (1.0 + 6.4 * kappa * kappa);
        beta_2 = 1.0 / (1.0 + 6.0 * (kappa - 1.0 / (2500.0 * kappa)) + 1.6 * kappa * kappa);
    }
    switch (position) {
    case SHEAR_LAG_SAGGING:
        return beta_1;
    case SHEAR_LAG_HOGGING:
        return beta_2;
    case SHEAR_LAG_END_SUPPORT:
        // The factor in front of beta_1 may not exceed 1, which is the case while 0.025 / kappa is
        // at most 0.45. kappa = 0.1 gives 0.8 * 0.940 = 0.752, and kappa = 0.05 leaves beta_1
        // unreduced.
        return 0.025 / kappa <= 0.45 ? (0.55 + 0.025 / kappa) * beta_1 : beta_1;
    default:
        return 0.0;
    }
}

// chi_w of EN 1993-1-5 Table 5.1 for a given slenderness, with its lines after "Abminderungsfaktor
// ".
static double _Chi_W(double lambda_w, int rigid_end_post, FILE *stream, int level) {
    double eta = _Eta();
    double chi;
    int branch;
    // With eta = 1.2 the plateau ends at a slenderness of 0.692. It lies where 0.83 / lambda_w
    // reaches eta, so the factor runs on without a jump.
    if (lambda_w < 0.83 / eta - 0.001) {
        chi = eta;
        branch = 0;
    } else if (lambda_w <= 1.079 || !rigid_end_post) {
        // Without a rigid end post this formula also serves slender webs: at 1.2 it gives 0.692,
        // against 1.37 / 1.9 = 0.721 with one. The variable branch is kept apart from the formula
        // because the printed range differs although the expression is the same.
        chi = 0.83 / lambda_w;
        branch = lambda_w <= 1.079 ? 1 : 2;
    } else {
        chi = 1.37 / (0.7 + lambda_w);
        branch = 2;
    }
    if (stream && level >= 1) {
        if (branch == 0) {
            Write_Oli_Text(stream, "für ┼╬\\w╬r < 0.83/┴ = %.3lf:  ╝╬\\w╬r = %.3lf = ┴\n",
                           0.83 / eta, chi);
        } else if (branch == 1) {
            Write_Oli_Text(stream,
                           "für 0.83/┴ = %.3lf ¾ ┼╬\\w╬r < 1.08:  ╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf\n",
                           0.83 / eta, chi);
        } else {
            Write_Oli_Text(stream, "für ┼╬\\w╬r ‗ 1.08:  ");
            if (rigid_end_post)
                Write_Oli_Text(stream, "╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = %.3lf", chi);
            else
                Write_Oli_Text(stream, "╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf", chi);
            Write_Oli_Text(stream, "\n");
        }
    }
    return chi;
}

double Calc_Shear_Buckling_Reduction(const Steel_Plate *plate, int rigid_end_post, FILE *stream,
                                     double load_indicator, int level) {
    // The load indicator merely tells whether there is any shear to check; its size has no part in
    // the factor. Callers pass the shear stress, or 1.0 when the factor is wanted regardless of
    // the load.
    if (!plate || load_indicator < 0.001)
        return 0.0;
    double tau_cr = Calc_Shear_Buckling_Coefficient(plate, stream, level);
    double f_y = plate->material.fy;
    // No critical shear stress (no web thickness or depth): the web carries no shear.
    if (tau_cr < 0.001 || f_y < 0.001)
        return 0.0;
    // f_y = 235 and tau_cr = 300 give 0.76 * 0.885 = 0.673, still on the plateau for eta = 1.2.
    double lambda_w = 0.76 * std::sqrt(f_y / tau_cr);
    if (stream && level >= 1) {
        Write_Oli_Text(stream,
                       "%smodifizierte Schlankheit ┼╬\\w╬r = 0.76%s(f╬\\yw╬r/Í╬\\cr,p╬r) = %.3lf",
                       Oli_Line_Prefix, Oli_Multiplication_Dot, lambda_w);
        if (level >= 2)
            Write_Oli_Text(stream, ",  f╬\\yw╬r = %.1lf N/mm²", f_y);
        Write_Oli_Text(stream, "\n");
        Write_Oli_Text(stream, "%sAbminderungsfaktor ", Oli_Line_Prefix);
    }
    return _Chi_W(lambda_w, rigid_end_post, stream, level);
}

// EN 1993-1-5 4.5.3/4.5.4: column-like behaviour of a short panel, rho replaced by rho_c.
static double _Column_Like(const Steel_Plate *plate, int two_sided, double sigma_cr_p, double rho,
                           double sigma_1, double sigma_2, double gamma_M0, FILE *stream,
                           int level) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    double a = plate->l, t = plate->t, E = _E(plate), f_y = plate->material.fy;
    double nu = _Nu(plate);
    if (a < 0.001 || t < 0.001 || f_y < 0.001)
        return rho;
    // The panel is seen as a column strip whose buckling length is the panel length a; the width b
    // does not enter.
    double sigma_cr_c = Pi_Squared * E * t * t / (12.0 * (1.0 - nu * nu) * a * a);
    // A column stress this low belongs to a very long panel, which behaves as a plate alone, so
    // rho is handed back.
    if (sigma_cr_c <= 1.0)
        return rho;
    double i = t / std::sqrt(12.0);
    double lambda_1 = std::sqrt(Pi_Squared) * std::sqrt(E / f_y);
    // a = 300, t = 10, E = 210000 and f_y = 235 give i = 2.887, lambda_1 = 93.9 and lambda_c =
    // 1.107. With the imperfection factor 0.49 that leads to Phi = 1.334 and chi_c = 0.481.
    double lambda_c = a / (i * lambda_1);
    double chi_c = 1.0, Phi = 0.0;
    if (lambda_c >= 0.201) {
        Phi = 0.5 * (1.0 + 0.49 * (lambda_c - 0.2) + lambda_c * lambda_c);
        chi_c = std::fmin(1.0, 1.0 / (Phi + std::sqrt(Phi * Phi - lambda_c * lambda_c)));
    }
    // The ratio of plate to column stress decides how far the panel acts as a column. Below 1
    // chi_c stands alone, above 2 rho stands alone. At 1.5, xi = 0.5 and the weight is 0.5 * 1.5 =
    // 0.75, so rho_c is 0.75 rho + 0.25 chi_c.
    double r = sigma_cr_p / sigma_cr_c, xi, rho_c;
    if (r < 1.0) {
        xi = 0.0;
        rho_c = chi_c;
    } else if (static_cast<float>(r) <= 2.0f) {
        xi = r - 1.0;
        rho_c = (rho - chi_c) * xi * (2.0 - xi) + chi_c;
    } else {
        xi = 1.0;
        rho_c = rho;
    }
    if (stream && level >= 1) {
        Write_Oli_Text(
            stream, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n", P);
        if (level >= 2)
            _Indent(stream, 0.3);
        Write_Oli_Text(
            stream,
            "%skritische Knickspannung ╠╬\\cr,c╬r = (╔²%sE%st²)/(12%s(1-ã)%sa²) = %.1lf N/mm²\n", P,
            D, D, D, D, sigma_cr_c);
        if (level == 1) {
            Write_Oli_Text(stream, "%sSchlankheitsgrad ┼", P);
            Write_Oli_Text(stream, " = %.3lf", lambda_c);
            Write_Oli_Text(stream, "\n");
        } else {
            Write_Oli_Text(stream, "%sTrägheitsradius des Blechs i", P);
            Write_Oli_Text(stream, " = (I╬\\p╬r / A╬\\p╬r)╬/1/2╬r");
            Write_Oli_Text(stream, " = %.1lf mm\n", i);
            Write_Oli_Text(stream, "%sKnicklänge des Blechs L╬\\cr╬r", P);
            Write_Oli_Text(stream, " = %.1lf mm\n", a);
            Write_Oli_Text(stream, "%sSchlankheitsgrad ┼", P);
            // The plate class is looked up for the choice of the printed formula; rho_c is already
            // fixed at this point.
            double force = std::fmax(sigma_1, sigma_2) * plate->b * t;
            int cls = Check_Plate_c_t_Ratio(two_sided ? PLATE_PART_INTERNAL : PLATE_PART_OUTSTAND,
                                            plate->b, t, f_y, force, gamma_M0, nullptr, 0);
            if (cls == 4)
                Write_Oli_Text(stream, " = (A╬\\eff╬r/A╬\\p╬r)╬/1/2╬r%sL╬\\cr╬r / (i%s┼╬\\1╬r)", D,
                               D);
            else
                Write_Oli_Text(stream, " = L╬\\cr╬r / (i%s┼╬\\1╬r)", D);
            Write_Oli_Text(stream, " = %.3lf", lambda_c);
            Write_Oli_Text(stream, "  mit ┼╬\\1╬r = ╔%s(E╬\\p╬r/f╬\\y,p╬r)╬/1/2╬r = %.1lf", D,
                           lambda_1);
            Write_Oli_Text(stream, "\n");
        }
        if (lambda_c < 0.201) {
            Write_Oli_Text(stream, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n", P, chi_c);
        } else {
            Write_Oli_Text(
                stream, "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝",
                P);
            if (level >= 2)
                Write_Oli_Text(stream, " = 1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r)");
            Write_Oli_Text(stream, " = %.3lf ¾ 1\n", chi_c);
            if (level >= 2)
                Write_Oli_Text(stream,
                               "%s  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für "
                               "Knicklinie 'c'\n",
                               P, D, D, Phi, 0.49);
        }
        Write_Oli_Text(stream,
                       "%sendgültiger Abminderungsfaktor ╦ = ╦╬\\c╬r = (╦-ó╬\\c╬r)%sÐ%s(2-Ð) + "
                       "ó╬\\c╬r = %.3lf",
                       P, D, D, rho_c);
        Write_Oli_Text(stream, " mit Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = %.3lf, 0 ¾ Ð ¾ 1", xi);
        Write_Oli_Text(stream, "\n");
        if (level >= 2)
            _Indent(stream, -0.3);
    }
    return rho_c;
}

// Returns the effective width of one plate: first reduced for plate buckling, then, given an
// effective length, for shear lag. b_e1_out gets the part at the more compressed edge and b_t_out
// the tension zone, both as they stand before shear lag.
double Check_Plate_Buckling_Panel(const Steel_Plate *plate, int shear_lag_position, double L_e,
                                  int two_sided, double sigma_1, double sigma_2, int column_like,
                                  double gamma_M0, double *b_e1_out, double *b_t_out, FILE *stream,
                                  int level) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    if (b_e1_out)
        *b_e1_out = 0.0;
    if (b_t_out)
        *b_t_out = 0.0;
    if (!plate)
        return 0.0;
    double b = plate->b, b_eff, b_e1, b_t = 0.0;
    // With no compressed edge there is nothing to buckle and the full width counts, yet the shear
    // lag step at the end still applies.
    if (sigma_1 < 0.001 && sigma_2 < 0.001) {
        b_eff = b_e1 = b;
        if (stream && level >= 1) {
            Write_Oli_Text(
                stream, "%sZugblech:  b = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n",
                P, b, sigma_1, sigma_2);
            Write_Oli_Text(stream, "%swirksame Breite ", P);
            Write_Oli_Text(stream, "b╬\\t,eff╬r");
            Write_Oli_Text(stream, " = b");
            Write_Oli_Text(stream, " = %.1lf mm\n", b_eff);
        } else if (stream) {
            Write_Oli_Text(stream, "%s", P);
            Write_Oli_Text(stream, "b╬\\t,eff╬r");
            Write_Oli_Text(stream, " = %.1lf mm\n", b_eff);
        }
    } else {
        if (stream && level >= 1) {
            Write_Oli_Text(
                stream,
                sigma_1 > -0.001 && sigma_2 > -0.001 ? "%sDruckblech:  " : "%sBeulfeld:  ", P);
            Write_Oli_Text(stream,
                           "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², "
                           "╠╬\\2╬r = %.1lf N/mm²\n",
                           plate->l, b, plate->t, sigma_1, sigma_2);
        }
        double psi = 0.0;
        // The call fills psi, on which both the reduction factor and the split into compression
        // and tension zones depend, so it has to come before them.
        double sigma_cr_p = Calc_Plate_Buckling_Coefficient(plate, two_sided, &psi, sigma_1,
                                                            sigma_2, stream, level);
        double lambda_p = 0.0;
        if (sigma_cr_p >= 0.001 && gamma_M0 >= 0.001)
            lambda_p = std::sqrt(plate->material.fy / sigma_cr_p);
        if (stream && level >= 1) {
            Write_Oli_Text(stream, "%sBeulschlankheitsgrad ", P);
            Write_Oli_Text(stream, "┼╬\\p%s╬r = (f╬\\y╬r/╠╬\\cr,p╬r)╬/1/2╬r", "");
            Write_Oli_Text(stream, " = %.3lf", lambda_p);
            Write_Oli_Text(stream, "\n");
        }
        double rho = Calc_Plate_Reduction_Factor(two_sided, stream, level, lambda_p, psi);
        if (column_like)
            rho = _Column_Like(plate, two_sided, sigma_cr_p, rho, sigma_1, sigma_2, gamma_M0,
                               stream, level);
        if (psi >= 0.0) {
            b_eff = rho * b;
        } else {
            // Under a stress reversal rho applies to the compression zone alone. b = 300, psi =
            // -0.5 and rho = 0.9 give a zone of 300 / 1.5 = 200, of which 180 is effective, and a
            // tension zone of 300 * 0.5 / 1.5 = 100.
            b_eff = rho * b / (1.0 - psi);
            b_t = b * -psi / (1.0 - psi);
        }
        double b_e2 = 0.0;
        if (two_sided) {
            // The share is 2 / (5 - psi), held between 0.4 and 0.5: uniform compression splits
            // evenly, while psi = -0.5 would give 0.364 and is raised to 0.4. Of 180 mm, 72 then
            // go to b_e1 and 108 to b_e2.
            b_e1 = std::fmin(0.5 * b_eff, std::fmax(0.4 * b_eff, 2.0 * b_eff / (5.0 - psi)));
            b_e2 = b_eff - b_e1;
        } else {
            b_e1 = b_eff;
        }
        if (stream) {
            Write_Oli_Text(stream, "%s", P);
            if (level >= 1) {
                Write_Oli_Text(stream, "wirksame Breite%s ",
                               L_e > 0.001 ? " aus Plattenbeulen" : "");
                Write_Oli_Text(stream, "b╬\\c,eff╬r");
                if (psi < 0.0)
                    Write_Oli_Text(stream, " = (╦%sb) / (1-©)", D);
                else
                    Write_Oli_Text(stream, " = ╦%sb", D);
                Write_Oli_Text(stream, " = %.1lf mm", b_eff);
                if (two_sided)
                    Write_Oli_Text(stream, "  (b╬\\e1╬r = %.1lf mm,  b╬\\e2╬r = %.1lf mm)", b_e1,
                                   b_e2);
                if (b_t > 0.001)
                    Write_Oli_Text(stream, ",  b╬\\t,eff╬r = %.1lf mm", b_t);
            } else {
                Write_Oli_Text(stream, "b╬\\c,eff╬r");
                Write_Oli_Text(stream, " = %.1lf mm", b_eff);
            }
            Write_Oli_Text(stream, "\n");
        }
    }
    if (b_e1_out)
        *b_e1_out = b_e1;
    if (b_t_out)
        *b_t_out = b_t;
    // An effective length of 0 is how a caller asks for plate buckling alone.
    if (L_e <= 0.001)
        return b_eff;
    // Shear lag over the effective length, by the annex's choice.
    double beta_ult = 0.0, kappa = 0.0;
    int option = _Shear_Lag_Option();
    if (option == 3) {
        double beta = Calc_Shear_Lag_Factor(shear_lag_position, &kappa, 1.0, b, plate->t, L_e);
        // For kappa up to 1 the power lies above beta, since beta is at most 1: 0.628 to the power
        // 0.1 is 0.955. For larger kappa it would fall below beta, and the maximum keeps beta as
        // the lower bound.
        beta_ult = std::fmax(beta, std::pow(beta, kappa));
    } else if (option == 2) {
        // In this choice plate buckling enters through alpha_0, which shortens the width in kappa:
        // an effective 180 of 300 mm gives the root of 0.6, or 0.775.
        double alpha_0 = b > 0.001 ? std::sqrt(b_eff / b) : 1.0;
        beta_ult = Calc_Shear_Lag_Factor(shear_lag_position, &kappa, alpha_0, b, plate->t, L_e);
    }
    double width = beta_ult * b_eff;
    if (stream) {
        Write_Oli_Text(stream, "%swirksame Breite aus Schubverzerrung b╬\\eff╬r", P);
        if (level >= 1)
            Write_Oli_Text(stream, " = ╗╬\\ult╬r%sb╬\\c,eff╬r", D);
        Write_Oli_Text(stream, " = %.1lf mm", width);
        if (level == 0)
            Write_Oli_Text(stream, ",  ╗╬\\ult╬r = %.3lf", beta_ult);
        Write_Oli_Text(stream, "\n");
    }
    return width;
}

// Shear resistance of a web panel as the sum of a web part and a flange part, with an upper limit.
// Forces are in N and moments in Nmm; the text converts them to kN and kNm. V_bw_Rd_out receives
// the web part alone, which stays 0 on an early return.
double Calc_Shear_Buckling_Resistance(const Steel_Plate *web, const Steel_Plate *flange_1,
                                      double distance_1, const Steel_Plate *flange_2,
                                      double distance_2, int rigid_end_post, double N_Ed,
                                      double M_Ed, double gamma_M0, double gamma_M1,
                                      double *V_bw_Rd_out, FILE *stream, int level) {
    (void)distance_1;
    (void)distance_2;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    if (V_bw_Rd_out)
        *V_bw_Rd_out = 0.0;
    // Without usable partial factors no resistance can be formed: the web is taken as carrying
    // nothing rather than dividing by zero.
    if (!web || !flange_1 || !flange_2 || gamma_M0 < 0.001 || gamma_M1 < 0.001)
        return 0.0;
    double h_w = web->b, t_w = web->t, a = web->l, f_yw = web->material.fy;
    bool text = stream && level >= 1;
    // 1. Contribution of the web.
    if (text) {
        Write_Oli_Text(stream, "%sBeitrag des Stegs:\n", P);
        _Indent(stream, 0.3);
    }
    // The resistance is wanted whatever the load is, so 1.0 stands in for the shear indicator; a 0
    // would return no resistance.
    double chi_w = Calc_Shear_Buckling_Reduction(web, rigid_end_post, stream, 1.0, level);
    // chi_w = 1, f_yw = 235, a web of 300 x 8 and gamma_M1 = 1.1 give 564000 / 1.905 = 296000 N.
    double V_bw = chi_w * f_yw * h_w * t_w / (Sqrt_3 * gamma_M1);
    if (text) {
        Write_Oli_Text(stream, "%s", P);
        Write_Oli_Text(stream, "Beanspruchbarkeit ");
        Write_Oli_Text(stream,
                       "V╬\\bw,Rd╬r = (╝╬\\w╬r%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r) / (3╬/1/2╬r%s└╬\\M1╬r) "
                       "= %.2lf kN",
                       D, D, D, D, V_bw * 0.001);
        Write_Oli_Text(stream, "\n");
        _Indent(stream, -0.3);
        Write_Oli_Text(stream, "%sBeitrag der Flansche:\n", P);
        _Indent(stream, 0.3);
    }
    // 2./3. Plastic moment of the flanges alone, reduced by an axial force.
    double b_1 = flange_1->b, t_1 = flange_1->t, f_y1 = flange_1->material.fy;
    double b_2 = flange_2->b, t_2 = flange_2->t, f_y2 = flange_2->material.fy;
    double N_1 = b_1 * t_1 * f_y1, N_2 = b_2 * t_2 * f_y2;
    // The weaker flange force acts at the distance of the flange centres. Two flanges of 200 x 15
    // in 235 N/mm² carry 705000 N each; with h_w = 400 the moment is 705000 * 415 = 292.6 kNm.
    double M_f_k = std::fmin(N_1, N_2) * (h_w + 0.5 * (t_1 + t_2));
    double M_f_Rd = M_f_k / gamma_M0;
    if (text) {
        Write_Oli_Text(stream, "%saufnehmbares Moment ", P);
        if (level == 1) {
            Write_Oli_Text(stream, "M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm", M_f_Rd * 1e-6);
            Write_Oli_Text(stream, ",  M╬\\f,k╬r = %.2lf kNm", M_f_k * 1e-6);
        } else {
            Write_Oli_Text(stream, "alleine der eff. Flächen der Flansche ");
            Write_Oli_Text(stream, "M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm", M_f_Rd * 1e-6);
            Write_Oli_Text(stream, "\n%s", P);
            Write_Oli_Text(
                stream,
                "%s  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/"
                "2)%sf╬\\y╬r = %.2lf kNm",
                P, D, D, M_f_k * 1e-6);
            Write_Oli_Text(stream,
                           ",  A╬\\f1╬r = b╬\\f1╬r%st╬\\f1╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\f2╬r%st╬"
                           "\\f2╬r = %.2lf cm²",
                           D, b_1 * t_1 * 0.01, D, b_2 * t_2 * 0.01);
        }
        Write_Oli_Text(stream, "\n");
    }
    if (N_Ed > 0.001) {
        double squash = N_1 + N_2;
        // The axial force is measured against both flanges together: 141 kN on 1410 kN with
        // gamma_M0 = 1 leaves 0.9 of the moment. Flanges without a squash load get a ratio of 2,
        // which ends in a moment of 0 below, without a division by zero.
        double ratio = squash > 0.001 ? N_Ed * gamma_M0 / squash : 2.0;
        double f_N_f = 1.0 - ratio;
        M_f_Rd = ratio > 1.0 ? 0.0 : M_f_Rd * f_N_f;
        if (stream && level >= 2) {
            Write_Oli_Text(
                stream,
                "%sN╬\\Ed╬r > 0:  f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/"
                "└╬\\M0╬r) = %.3lf  %s  1",
                P, D, f_N_f, Get_Comparison_Sign(f_N_f, 1.0));
            Write_Oli_Text(stream, "  ê  M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n", D,
                           M_f_Rd * 1e-6);
        }
    }
    // 4./5. Contribution of the flanges (EN 1993-1-5 5.4).
    double V_bf = 0.0;
    // The flanges can help with shear as long as they are not used up by the bending moment;
    // otherwise V_bf stays 0.
    if (M_Ed < M_f_Rd - 0.001) {
        double position = 9.0;
        if (stream)
            Set_Oli_Tab_Stops(2, nullptr, &position, 1);
        if (text)
            Write_Oli_Text(stream, "%sM╬\\Ed╬r = %.2lf kNm < M╬\\f,Rd╬r = %.2lf kNm:\n", P,
                           M_Ed * 1e-6, M_f_Rd * 1e-6);
        double bf[2], tf[2] = {t_1, t_2}, fy[2] = {f_y1, f_y2}, c[2], width[2] = {b_1, b_2};
        for (int i = 0; i < 2; ++i) {
            double eps = fy[i] > 0.001 ? std::sqrt(235.0 / fy[i]) : 1.0;
            // The flange width that counts is 15 eps t to each side of the web plus the web
            // itself: t = 15, eps = 1 and t_w = 8 allow 458 mm, so a 200 mm flange counts in full.
            double limit = 30.0 * eps * tf[i] + t_w;
            bf[i] = std::fmin(width[i], limit);
            double denominator = t_w * h_w * h_w * f_yw;
            // c is the distance over which the flange bends between its plastic hinges. a = 1000,
            // a flange of 200 x 15, a web of 400 x 8 and equal steel give 1000 * (0.25 + 0.05625)
            // = 306 mm.
            c[i] = denominator > 0.001
                       ? a * (0.25 + 1.6 * bf[i] * tf[i] * tf[i] * fy[i] / denominator)
                       : 0.0;
            if (text) {
                Write_Oli_Text(stream,
                               "%sFlansch %d: ╬tt╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm ¾ "
                               "2%s15%st╬\\f╬r%s¥ = %.1lf mm,  a = %.1lf mm\n",
                               P, i + 1, tf[i], bf[i], D, D, D, limit, a);
                Write_Oli_Text(stream,
                               "%s           ╬tc = a%s(0.25+(1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/"
                               "(t╬\\w╬r%sh╬\\w╬r²%sf╬\\yw╬r)) = %.1lf mm\n",
                               P, D, D, D, D, D, D, c[i]);
            }
        }
        // The flange with the smaller force governs, measured with the limited widths and not with
        // those of the moment above. Equal forces choose the first flange, and the remark naming
        // the governing one is then left out.
        double p_1 = bf[0] * tf[0] * fy[0], p_2 = bf[1] * tf[1] * fy[1];
        int g = p_2 < p_1 ? 1 : 0;
        // A panel without a length gives c = 0: no flange contribution rather than an infinite one.
        if (c[g] > 0.001 && M_f_Rd > 0.001) {
            double m = M_Ed / M_f_Rd;
            // With the 200 x 15 flange, c = 306.25 and gamma_M1 = 1.1 the flange could give 31.4
            // kN; at half the flange moment the bracket is 0.75 and 23.5 kN remain.
            V_bf = bf[g] * tf[g] * tf[g] * fy[g] / (c[g] * gamma_M1) * (1.0 - m * m);
        }
        if (text) {
            Write_Oli_Text(stream, "%s", P);
            Write_Oli_Text(stream, "Beanspruchbarkeit ");
            Write_Oli_Text(
                stream,
                "V╬\\bf,Rd╬r = (b╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(c%s└╬\\M1╬r)%s(1-(M╬\\Ed╬r/"
                "M╬\\f,Rd╬r)²) = %.2lf kN",
                D, D, D, D, V_bf * 0.001);
            if (std::fabs(p_1 - p_2) > 0.001)
                Write_Oli_Text(stream, "  (Flansch %d maßgeb.)", g + 1);
            Write_Oli_Text(stream, "\n");
        }
        // The tab stop set at the start of this branch must not carry over into later paragraphs.
        if (stream)
            Clear_Oli_Tab_Stops();
    } else if (text) {
        Write_Oli_Text(stream, "%s", P);
        Write_Oli_Text(stream, "M╬\\Ed╬r ‗ M╬\\f,Rd╬r:  Beanspruchbarkeit ");
        Write_Oli_Text(stream, "V╬\\bf,Rd╬r = 0\n");
    }
    if (text)
        _Indent(stream, -0.3);
    // 6. Upper limit eta f_yw h_w t_w / (sqrt 3 gamma_M1).
    double eta = _Eta();
    // Where chi_w sits on its plateau eta, the web part already equals this limit and the flanges
    // add nothing.
    double limit = eta * f_yw * h_w * t_w / (Sqrt_3 * gamma_M1);
    double sum = V_bw + V_bf;
    double V_b = std::fmin(sum, limit);
    if (stream) {
        Write_Oli_Text(stream, "%s", P);
        if (level >= 1 && V_bf > 0.001)
            Write_Oli_Text(stream, "Bemessungswert der Beanspruchbarkeit ");
        Write_Oli_Text(stream, "V╬\\b,Rd╬r = V╬\\bw,Rd╬r + V╬\\bf,Rd╬r = %.1lf kN", sum * 0.001);
        if (sum > limit + 0.001) {
            Write_Oli_Text(stream, "  %s  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = %.1lf kN\n",
                           Get_Comparison_Sign(sum, limit), V_b * 0.001);
            if (level >= 1)
                Write_Oli_Text(
                    stream,
                    "%s  mit lim V╬\\b,Rd╬r = (┴%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r)/(3╬/1/2╬r%s"
                    "└╬\\M1╬r) = %.2lf kN\n",
                    P, D, D, D, D, limit * 0.001);
        } else {
            Write_Oli_Text(stream, "\n");
        }
    }
    if (V_bw_Rd_out)
        *V_bw_Rd_out = V_bw;
    return V_b;
}

// EN 1993-1-5 section 10(5) with 4.5.3 and 4.5.4: in a short panel the direct stress along
// its length a also buckles the plate like a column of length a. rho_x is interpolated between
// the plate factor rho and chi_c (buckling curve a, EN 1993-1-5 4.5.3(5)) with
// xi = sigma_cr,p/sigma_cr,c - 1 in [0, 1]. The result never exceeds rho: where EN would allow
// more than the plate factor (very short panels, xi = 0), the plate factor is kept.
static double _Reduced_Stress_Column_Like(const Steel_Plate *plate, double sigma_cr_p, double rho,
                                          FILE *stream, int level) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    double a = plate->l, f_y = plate->material.fy;
    double sigma_cr_c = _Sigma_E(plate, a);
    // Without a usable length, yield stress or critical stress there is no column to compare with,
    // and the plate factor stays.
    if (sigma_cr_c < 0.001 || f_y < 0.001 || sigma_cr_p < 0.001)
        return rho;
    double xi = std::fmin(1.0, std::fmax(0.0, sigma_cr_p / sigma_cr_c - 1.0));
    // Long enough to behave as a plate alone: nothing to interpolate, nothing to print.
    if (xi >= 1.0)
        return rho;
    const double alpha = 0.21;
    // The root of f_y over the critical stress is the same slenderness that _Column_Like forms
    // from the radius of gyration. The imperfection factor differs, 0.21 here against 0.49 there,
    // so the two functions cannot replace each other.
    double lambda_c = std::sqrt(f_y / sigma_cr_c);
    double chi_c = 1.0, Phi = 0.0;
    if (lambda_c > 0.2) {
        Phi = 0.5 * (1.0 + alpha * (lambda_c - 0.2) + lambda_c * lambda_c);
        chi_c = std::fmin(1.0, 1.0 / (Phi + std::sqrt(Phi * Phi - lambda_c * lambda_c)));
    }
    double rho_c = (rho - chi_c) * xi * (2.0 - xi) + chi_c;
    // With rho = 0.8 and xi = 0.5, chi_c = 0.9 interpolates to 0.825 and the result stays 0.8,
    // while chi_c = 0.5 gives 0.725, which governs.
    double rho_x = std::fmin(rho, rho_c);
    if (stream && level >= 1) {
        Write_Oli_Text(
            stream, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n", P);
        if (level >= 2)
            _Indent(stream, 0.3);
        Write_Oli_Text(
            stream,
            "%skritische Knickspannung ╠╬\\cr,c╬r = (╔²%sE%st²)/(12%s(1-ã)%sa²) = %.1lf N/mm²\n", P,
            D, D, D, D, sigma_cr_c);
        Write_Oli_Text(stream, "%sSchlankheitsgrad ┼╬\\c╬r = (f╬\\y╬r/╠╬\\cr,c╬r)╬/1/2╬r = %.3lf\n",
                       P, lambda_c);
        if (lambda_c <= 0.2) {
            Write_Oli_Text(stream, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n", P, chi_c);
        } else {
            Write_Oli_Text(
                stream, "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝",
                P);
            if (level >= 2)
                Write_Oli_Text(stream, " = 1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r)");
            Write_Oli_Text(stream, " = %.3lf ¾ 1\n", chi_c);
            if (level >= 2)
                Write_Oli_Text(stream,
                               "%s  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für "
                               "Knicklinie 'a'\n",
                               P, D, D, Phi, alpha);
        }
        // The text calls rho_c the final factor when it governs; otherwise rho_c is shown as an
        // intermediate value and the minimum gets a line of its own.
        if (rho_c <= rho) {
            Write_Oli_Text(stream,
                           "%sendgültiger Abminderungsfaktor ╦ = ╦╬\\c╬r = (╦-ó╬\\c╬r)%sÐ%s(2-Ð) + "
                           "ó╬\\c╬r = %.3lf",
                           P, D, D, rho_c);
        } else {
            Write_Oli_Text(stream, "%s╦╬\\c╬r = (╦-ó╬\\c╬r)%sÐ%s(2-Ð) + ó╬\\c╬r = %.3lf", P, D, D,
                           rho_c);
        }
        Write_Oli_Text(stream, " mit Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = %.3lf, 0 ¾ Ð ¾ 1", xi);
        Write_Oli_Text(stream, "\n");
        if (rho_c > rho)
            Write_Oli_Text(stream, "%sendgültiger Abminderungsfaktor ╦ = min(╦, ╦╬\\c╬r) = %.3lf\n",
                           P, rho_x);
        if (level >= 2)
            _Indent(stream, -0.3);
    }
    return rho_x;
}

// Utilisation of a web panel by the reduced stress method, with compression positive. Shear
// buckling is checked alone first, then direct stress and shear together through one common
// slenderness, and the larger value is returned. 0 means there is nothing to verify and -1 that no
// verification is possible, so callers must test the sign before comparing with 1.
double Check_Reduced_Stress_Buckling(const Steel_Plate *web, double h_w, int two_sided,
                                     double sigma_1, double sigma_2, double tau, int column_like,
                                     double gamma_M0, double gamma_M1, FILE *stream, int level) {
    (void)gamma_M0;
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    if (!web)
        return 0.0;
    bool text = stream && level >= 1;
    double a = web->l, b = web->b, t = web->t, f_y = web->material.fy;
    // 1. Tension plate without shear.
    if (sigma_1 < 0.001 && sigma_2 < 0.001 && tau < 0.001) {
        if (text) {
            Write_Oli_Text(stream, "%sZugblech: a = %.1lf mm, b = %.1lf mm", P, a, b);
            if (sigma_1 < -0.001 || sigma_2 < -0.001)
                Write_Oli_Text(stream, ", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²", sigma_1,
                               sigma_2);
            if (tau < -0.001)
                Write_Oli_Text(stream, ", Í = %.2lf N/mm²", tau);
            Write_Oli_Text(stream, "\n");
            Write_Oli_Text(stream, "%sBeulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n", P);
        }
        return 0.0;
    }
    // 2. Design stresses.
    double sigma_Ed = std::fmax(sigma_1, sigma_2);
    // Shear counts when tau is positive, so it is expected as a magnitude. sigma_Ed is the larger
    // edge stress and turns negative if both edges are in tension.
    bool has_sigma = sigma_Ed > 0.001, has_tau = tau > 0.001;
    if (text) {
        Write_Oli_Text(stream, "%s", P);
        Write_Oli_Text(stream,
                       sigma_1 <= -0.001 || sigma_2 <= -0.001 ? "Beulfeld: " : "Druckblech: ");
        Write_Oli_Text(stream, "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm", a, b, t);
        if (std::fabs(sigma_1) > 0.001 || std::fabs(sigma_2) > 0.001)
            Write_Oli_Text(stream, ", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²", sigma_1,
                           sigma_2);
        if (has_tau)
            Write_Oli_Text(stream, ", Í = %.2lf N/mm²", tau);
        Write_Oli_Text(stream, "\n");
    }
    if (stream) {
        Write_Oli_Text(stream, "%sBeulspannungen: ", P);
        if (has_sigma)
            Write_Oli_Text(stream, "╠╬\\Ed╬r = %.2lf N/mm²", sigma_Ed);
        if (has_sigma && has_tau)
            Write_Oli_Text(stream, ",  ");
        if (has_tau)
            Write_Oli_Text(stream, "Í╬\\Ed╬r = %.2lf N/mm²", tau);
        Write_Oli_Text(stream, "\n");
        if (has_sigma && has_tau)
            Write_Oli_Text(stream, "%s╬_Plattenbeulen\n", P);
    }
    // 3. Plate buckling lines.
    if (has_sigma)
        Calc_Plate_Buckling_Coefficient(web, two_sided, nullptr, sigma_1, sigma_2, stream, level);
    // Shear buckling works with the web depth h_w, direct stress with the panel's own width b; the
    // copy leaves the caller's plate unchanged.
    Steel_Plate shear_panel = *web;
    shear_panel.b = h_w;
    // 4. Shear buckling alone.
    double U = 0.0;
    if (has_tau) {
        if (stream && has_sigma)
            Write_Oli_Text(stream, "%s╬_Schubbeulen\n", P);
        double chi_w = Calc_Shear_Buckling_Reduction(&shear_panel, 1, stream, tau, level);
        // This limit contains the root of 3, unlike the one of the interaction further down, where
        // the factor 3 stands in the formula. The two are not interchangeable.
        double tau_Rd = gamma_M1 > 0.001 ? chi_w * f_y / (Sqrt_3 * gamma_M1) : 0.0;
        // A web without shear resistance cannot be verified.
        double U_tau = tau_Rd > 0.001 ? _Snap_U(tau / tau_Rd) : -1.0;
        if (U_tau < -0.001) {
            if (stream)
                Write_Calculation_Error_Line(stream, "");
            return -1.0;
        }
        // The result of the pure shear check is kept and compared with the interaction at the end.
        U = std::fmax(0.0, U_tau);
        if (stream) {
            Write_Oli_Text(stream, "%sNachweis: ", P);
            Write_Oli_Text(stream, "Í╬\\Ed╬r/Í╬\\Rd╬r");
            Write_Oli_Text(stream, " = %.3lf  %s  1  %s\n", U_tau, Get_Comparison_Sign(U_tau, 1.0),
                           _Mark(U_tau));
        }
    }
    // 5. Load amplifiers, silently.
    double psi = 0.0, sigma_cr_p = 0.0, tau_cr = 0.0;
    // Run again without a stream: the lines are already in the list, and what is needed now is the
    // numbers, including psi, which the printing call did not ask for.
    if (has_sigma)
        sigma_cr_p =
            Calc_Plate_Buckling_Coefficient(web, two_sided, &psi, sigma_1, sigma_2, nullptr, 0);
    if (has_tau)
        tau_cr = Calc_Shear_Buckling_Coefficient(&shear_panel, nullptr, 0);
    // A compressed or sheared panel without a critical stress cannot be verified.
    if ((has_sigma && sigma_cr_p < 0.001) || (has_tau && tau_cr < 0.001) || f_y < 0.001 ||
        gamma_M1 < 0.001) {
        if (stream)
            Write_Calculation_Error_Line(stream, "");
        return -1.0;
    }
    // The equivalent stress relative to yield, squared. sigma = 100, tau = 50 and f_y = 235 give
    // 0.1811 + 0.1358 = 0.3169, so alpha_ult is 1.776.
    double s = Square(sigma_Ed / f_y) + 3.0 * Square(tau / f_y);
    // Low stresses keep their amplifier: 1/sqrt(s) for every s above 0.
    double alpha_ult = s > 0.0 ? 1.0 / std::sqrt(s) : 0.0;
    // 6. alpha_cr by EN 1993-1-5 (10.6), held as its inverse so that no term divides by zero.
    double inv_x = has_sigma ? sigma_Ed / sigma_cr_p : 0.0;
    double inv_tau = has_tau ? tau / tau_cr : 0.0;
    // With inverse amplifiers an absent stress is simply a 0. For inv_x = 0.25, inv_tau = 0.2 and
    // psi = 1, q is 0.125 and inv_cr = 0.125 + 0.236 = 0.361, an alpha_cr of 2.77. With alpha_ult
    // = 1.776 the slenderness becomes 0.80. Under shear alone inv_cr is just inv_tau.
    double q = (1.0 + psi) / 4.0 * inv_x;
    double inv_cr = q + std::sqrt(q * q + (1.0 - psi) / 2.0 * inv_x * inv_x + inv_tau * inv_tau);
    double alpha_cr = inv_cr > 0.0 ? 1.0 / inv_cr : 0.0;
    // 7. A very slender panel (alpha_cr tiny) keeps its slenderness: only a very stocky one
    //    (1/alpha_cr at most 0.001) is taken as not slender.
    double lambda_p = inv_cr <= 0.001 ? 0.0 : std::sqrt(alpha_ult * inv_cr);
    // 8. Texts of the amplifiers.
    if (text) {
        Write_Oli_Text(stream, "%sLaststeigerungsfaktor für Spannungen ║╬\\ult╬r", P);
        if (level >= 2) {
            Write_Oli_Text(stream, " = 1 / (");
            if (std::fabs(sigma_Ed) > 0.001)
                Write_Oli_Text(stream, "(╠╬\\Ed╬r/f╬\\y╬r)²");
            if (std::fabs(sigma_Ed) > 0.001 && has_tau)
                Write_Oli_Text(stream, "+");
            if (has_tau)
                Write_Oli_Text(stream, "3%s(Í╬\\Ed╬r/f╬\\y╬r)²", D);
            Write_Oli_Text(stream, ")╬/1/2╬r");
        }
        Write_Oli_Text(stream, " = %.3lf\n", alpha_ult);
        Write_Oli_Text(stream, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r", P);
        if (level >= 2)
            Write_Oli_Text(stream,
                           " = 1 / ((1+©)/(4%s║╬\\cr,x╬r)+(((1+©)/(4%s║╬\\cr,x╬r))²+(1-©)/(2%s║╬"
                           "\\cr,x╬r²)+1/║╬\\cr,Í╬r²)╬/1/2╬r)",
                           D, D, D);
        Write_Oli_Text(stream, " = %.3lf\n", alpha_cr);
        if (level >= 2) {
            Write_Oli_Text(stream, "%s  mit ║╬\\cr,x╬r = ", P);
            if (has_sigma)
                Write_Oli_Text(stream, "╠╬\\cr,p╬r/╠╬\\Ed╬r = %.3lf,  ", 1.0 / inv_x);
            else
                Write_Oli_Text(stream, "0,  ");
            Write_Oli_Text(stream, "║╬\\cr,Í╬r = ");
            if (has_tau)
                Write_Oli_Text(stream, "Í╬\\cr,p╬r/Í╬\\Ed╬r = %.3lf\n", 1.0 / inv_tau);
            else
                Write_Oli_Text(stream, "0\n");
        }
        Write_Oli_Text(stream,
                       "%sbezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\w╬r = (║╬\\ult╬r/║╬\\cr╬r)╬/1/"
                       "2╬r = %.3lf\n",
                       P, lambda_p);
    }
    // 9./10. Limit stresses.
    double sigma_Rd = 0.0, tau_Rd = 0.0;
    if (std::fabs(sigma_Ed) > 0.001) {
        // Tension beside shear does not buckle the plate but still uses up its yield stress, so it
        // enters the interaction with rho = 1.
        double rho =
            has_sigma ? Calc_Plate_Reduction_Factor(two_sided, stream, level, lambda_p, psi) : 1.0;
        // The column effect is judged with the critical direct stress alone, while rho itself
        // comes from the common slenderness of both stresses.
        if (has_sigma && column_like)
            rho = _Reduced_Stress_Column_Like(web, sigma_cr_p, rho, stream, level);
        sigma_Rd = rho * f_y / gamma_M1;
    }
    if (std::fabs(tau) > 0.001) {
        if (text)
            Write_Oli_Text(stream, "%sAbminderungsfaktor ", P);
        // Both factors are read at the same lambda_p, which already contains direct stress and
        // shear together. The 1 selects the curve for a rigid end post, as in the pure shear
        // check.
        double chi_w = _Chi_W(lambda_p, 1, stream, level);
        tau_Rd = chi_w * f_y / gamma_M1;
    }
    // 11. Their line.
    if (text) {
        Write_Oli_Text(stream, "%s", P);
        Write_Oli_Text(stream, "Grenzbeulspannungen ");
        if (sigma_Rd > 0.001)
            Write_Oli_Text(stream, "╠╬\\Rd╬r = ╦%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²", D, sigma_Rd);
        if (sigma_Rd > 0.001 && tau_Rd > 0.001)
            Write_Oli_Text(stream, ",  ");
        if (tau_Rd > 0.001)
            Write_Oli_Text(stream, "Í╬\\Rd╬r = ╝╬\\w╬r%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²", D, tau_Rd);
        Write_Oli_Text(stream, "\n");
    }
    // 12. Interaction.
    double U_int = 0.0;
    const char *formula = nullptr;
    // Declared outside the branches because formula points into it until the line is written.
    char buffer[120];
    if (sigma_Rd > 0.001 && tau_Rd > 0.001) {
        // Going on with lambda_p = 0.80, psi = 1, eta = 1.2 and gamma_M1 = 1.1: rho = 0.906 gives
        // 193.5 and chi_w = 1.037 gives 221.5 N/mm², so the sum is 0.267 + 0.153 = 0.42.
        U_int = Square(sigma_Ed / sigma_Rd) + 3.0 * Square(tau / tau_Rd);
        snprintf(buffer, sizeof buffer, "(╠╬\\Ed╬r/╠╬\\Rd╬r)² + 3%s(Í╬\\Ed╬r/Í╬\\Rd╬r)²", D);
        formula = buffer;
    } else if (tau_Rd > 0.001) {
        // A single stress is compared linearly, so the value is a true load ratio; the sum of
        // squares above is not, as half the load gives a quarter of it.
        U_int = Sqrt_3 * tau / tau_Rd;
        snprintf(buffer, sizeof buffer, "3╬/1/2╬r%sÍ╬\\Ed╬r/Í╬\\Rd╬r", D);
        formula = buffer;
    } else if (sigma_Rd > 0.001) {
        U_int = sigma_Ed / sigma_Rd;
        formula = "╠╬\\Ed╬r/╠╬\\Rd╬r";
    }
    // Rounded before printing and returning, so that the mark in the list and the caller's own
    // comparison with 1 agree.
    U_int = _Snap_U(U_int);
    if (stream && formula) {
        Write_Oli_Text(stream, "%sNachweis: ", P);
        Write_Oli_Text(stream, "%s", formula);
        Write_Oli_Text(stream, " = %.3lf  %s  1  %s\n", U_int, Get_Comparison_Sign(U_int, 1.0),
                       _Mark(U_int));
    }
    return std::fmax(U, U_int);
}
