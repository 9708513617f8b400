// Column web rules shared by the components.
#include "component/web_rules.h"

#include <cmath>

#include "component/component_internal.h"
#include "fastener/bolt_group.h"
#include "material/material_print.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

// Works out what limits a column web and its stiffening plates: section moduli, shear area with a
// web plate, the reductions omega for shear and rho for buckling, and the length a plate needs to
// pass a force by shear. The calculations keep no state of their own; they take plain numbers,
// return the result and write the derivation to the list if one is given and the detail level asks
// for it. _Calc_Web_Omega joins two of them, shear area first, because omega depends on it. Inputs
// are in mm and N; factors such as 0.01 (cm²) and 0.001 (kN) serve the printout only.
double Calc_Rect_Elastic_Modulus(double b, double t) {
    return b * t * t / 6.0;
}

// Gives 1.5 times the elastic modulus: b = 100 and t = 10 yield 2500 against 1666.7. As t is
// squared, it must be the dimension in the direction of bending; swapped arguments give another
// result.
double Calc_Rect_Plastic_Modulus(double b, double t) {
    return b * t * t / 4.0;
}

// Interpolates omega linearly over beta between 1 (up to 0.5), w1 (at 1) and w2 (at 2). With b_eff
// = 200, t_w = 10 and A_v = 4000, x is 0.5, w1 = 0.869 and w2 = 0.659; beta = 0.75 then gives
// 0.934 and beta = 1.5 gives 0.764. A beta outside 0 to 2 returns -1, which callers must not use
// as a factor.
double Calc_Omega_Shear_Interaction(double b_eff, double t_w, double A_v, double beta, FILE *list,
                                    int detail) {
    const char *D = Oli_Multiplication_Dot;
    // Without a positive A_v the ratio is set to 0, which avoids the division and makes w1 and w2
    // both 1.
    double x = A_v > 0.0 ? b_eff * t_w / A_v : 0.0;
    double w1 = 1.0 / sqrt(1.0 + 1.3 * x * x), w2 = 1.0 / sqrt(1.0 + 5.2 * x * x);
    double omega;
    // The bounds are widened by 0.001 so that a beta meant as 0, 1 or 2 but slightly off through
    // rounding still meets its case.
    if (beta < -0.001)
        omega = -1.0;
    else if (beta < 0.501)
        omega = 1.0;
    else if (beta < 0.999)
        omega = w1 + 2.0 * (1.0 - beta) * (1.0 - w1);
    else if (beta < 1.001)
        omega = w1;
    else if (beta < 1.999)
        omega = w1 + (beta - 1.0) * (w2 - w1);
    else if (beta < 2.001)
        omega = w2;
    else
        omega = -1.0;
    if (!list || detail < 1)
        return omega;
    const int L = detail;
    // Shared by the cases 0.5 < beta < 1 and beta = 1, which both rest on w1 alone.
    auto line1 = [&]() {
        Write_Oli_Text(list,
                       "%smit  ð╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = "
                       "%.3lf",
                       "", D, D, w1);
    };
    Write_Oli_Text(list, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung", "");
    // Repeats the bounds of the calculation above. Change both chains together, or the list shows
    // a formula other than the one used.
    if (beta < -0.001) {
        Write_Oli_Text(list, " ╗ < 0  %s", Get_Not_Ok_Mark());
    } else if (beta < 0.501) {
        if (L != 1)
            Write_Oli_Text(list, ": 0 ¾ ╗ ¾ 0.5  ê ");
        Write_Oli_Text(list, " ð = %.3lf", omega);
    } else if (beta < 0.999) {
        Write_Oli_Text(list, " 0.5 < ╗ < 1  ê ");
        if (L == 1)
            Write_Oli_Text(list, " ð = %.3lf", omega);
        else {
            Write_Oli_Text(list, " ð = ð╬\\1╬r + 2%s(1-╗)%s(1-ð╬\\1╬r) = %.3lf\n", D, D, omega);
            line1();
        }
    } else if (beta < 1.001) {
        Write_Oli_Text(list, " ╗ = 1  ê ");
        if (L == 1)
            Write_Oli_Text(list, " ð = %.3lf", omega);
        else {
            Write_Oli_Text(list, " ð = ð╬\\1╬r = %.3lf\n", omega);
            line1();
        }
    } else if (beta < 1.999) {
        Write_Oli_Text(list, " 1 < ╗ < 2  ê ");
        if (L == 1)
            Write_Oli_Text(list, " ð = %.3lf", omega);
        else {
            Write_Oli_Text(list, " ð = ð╬\\1╬r + (╗-1)%s(ð╬\\2╬r-ð╬\\1╬r) = %.3lf\n", D, omega);
            Write_Oli_Text(
                list,
                "%smit  ð╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = "
                "%.3lf,  ð╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r "
                "= %.3lf",
                "", D, D, w1, D, D, w2);
        }
    } else if (beta < 2.001) {
        Write_Oli_Text(list, " ╗ = 2  ê ");
        if (L == 1)
            Write_Oli_Text(list, " ð = %.3lf", omega);
        else {
            Write_Oli_Text(list, " ð = ð╬\\2╬r = %.3lf\n", omega);
            Write_Oli_Text(
                list,
                "%smit  ð╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = "
                "%.3lf",
                "", D, D, w2);
        }
    }
    // The branches leave their last line open; it is closed here once for all of them.
    Write_Oli_Text(list, "\n");
    return omega;
}

// Reduces the web resistance once the plate slenderness passes 0.72. For b_eff = d_w = 200, f_y =
// 235, E = 210000 and t_w = 8, q is 0.699, lambda 0.779 and rho 0.954. Stockier webs get exactly
// 1.
double Calc_Web_Buckling_Reduction(double d_w, double f_y, double E, double t_w, double b_eff,
                                   FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    // A zero E or t_w yields q = 0, hence lambda 0 and rho 1; the next line also keeps a negative
    // q out of the square root.
    double q = E > 0.0 && t_w > 0.0 ? b_eff * d_w * f_y / (E * t_w * t_w) : 0.0;
    double lambda = 0.932 * sqrt(q > 0.0 ? q : 0.0);
    double rho = lambda > 0.72 + 0.001 ? (lambda - 0.2) / (lambda * lambda) : 1.0;
    if (list && detail >= 1) {
        Write_Oli_Text(
            list,
            "%sPlattenschlankheitsgrad ┼╬\\p╬r = 0.932%s[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / "
            "(E%st╬\\w╬r╬/2╬r)]╬/1/2╬r = %.3lf",
            "", D, D, D, D, lambda);
        if (detail >= 2)
            Write_Oli_Text(list, ",  E = %.0lf N/mm²", E);
        Write_Oli_Text(list, "\n");
        if (lambda > 0.72 + 0.001)
            Write_Oli_Text(
                list,
                "%sAbminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-0.2) / ┼╬\\p╬r╬/2╬r = "
                "%.3lf\n",
                "", rho);
        else
            Write_Oli_Text(list, "%sAbminderungsbeiwert für Stegbeulen ╦ = 1\n", "");
    }
    return rho;
}

// Adds b_s times the plate thickness to the shear area, with the thickness capped at that of the
// web. A_vc = 3000, b_s = 150, t_s = 12 and t_wc = 10 give 3000 + 150 * 10 = 4500 mm², printed as
// 45.00 cm². The plate count only decides whether there is an increase: a second plate adds
// nothing.
double Calc_Web_Plate_Shear_Area(double A_vc, int n_s, double b_s, double t_s, double t_wc,
                                 FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    if (n_s < 1) {
        if (list && detail >= 2)
            Write_Oli_Text(list, "%sSchubfläche A╬\\v╬r = %.2lf cm²\n", "", A_vc * 0.01);
        return A_vc;
    }
    // A thickness below 0.1 mm counts as not given and is replaced by the web thickness.
    double t = t_s < 0.1 ? t_wc : t_s;
    double used = t < t_wc ? t : t_wc;
    double delta = b_s * used;
    double A_v = A_vc + delta;
    if (list && detail >= 2) {
        Write_Oli_Text(list, "%sAnordnung von zusätzlichen Stegblechen", "");
        if (n_s != 1)
            Write_Oli_Text(list, " (nur ein Stegblech zulässig)");
        Write_Oli_Text(list, ":\n");
        _Indent_Up(list);
        if (t > t_wc + 0.1)
            Write_Oli_Text(
                list, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n", "",
                t_wc);
        Write_Oli_Text(list, "%sSchubfläche ohne Verstärkung A╬\\v╬r' = %.2lf cm²\n", "",
                       A_vc * 0.01);
        Write_Oli_Text(list,
                       "%sErhöhung der Schubfläche um úA╬\\v╬r = b╬\\s╬r%st╬\\s╬r = %.2lf cm²,  "
                       "b╬\\s╬r = %.1lf mm,  t╬\\s╬r = %.1lf mm\n",
                       "", D, delta * 0.01, b_s, used);
        Write_Oli_Text(list, "%sSchubfläche mit Verstärkung A╬\\v╬r%s = %.2lf cm²\n", "",
                       " = A╬\\v╬r'+úA╬\\v╬r", A_v * 0.01);
        _Indent_Down(list);
    } else if (list && detail == 1) {
        Write_Oli_Text(list, "%sSchubfläche mit Verstärkung A╬\\v╬r%s = %.2lf cm²\n", "", "",
                       A_v * 0.01);
    }
    return A_v;
}

// Returns 1 if the plate is too short or the input unusable, otherwise 0. Half of F_Rd is spread
// over the shear strength of thickness t, then r is added: F_Rd = 200000, t = 10, tau = 135.7 and
// r = 18 need 73.7 + 18 = 91.7 mm, so a plate of 90 mm fails.
int Check_Min_Length(int kind, const Steel_Plate *plate, double r, double t, double F_Rd,
                     double f_y, double gamma_M0, const char *index, FILE *list, int detail) {
    // Leaves before the divisions by t and tau and before any output, so this failure shows only
    // in the return value.
    if (!plate || t < 0.001 || gamma_M0 < 0.001 || f_y < 0.001)
        return 1;
    const char *D = Oli_Multiplication_Dot;
    // kind selects the printed symbol only; the calculation is the same for both.
    const char *name = kind == 1 ? "st" : "R";
    if (!index)
        index = "";
    double tau = Calc_Shear_From_Product(f_y, gamma_M0);
    double l_min = 0.5 * F_Rd / (t * tau) + r;
    // The tolerance lets a plate of exactly the required length pass despite rounding.
    int short_plate = l_min > plate->l + 0.001;
    if (list) {
        Write_Oli_Text(list, "%sl╬\\%s,min╬r", "", name);
        if (detail > 0)
            Write_Oli_Text(list, " = 0.5%sF╬\\Rd╬r / (t╬\\%s╬r%sÍ╬\\Rd╬r)", D, index, D);
        if (r > 0.1)
            Write_Oli_Text(list, " + r╬\\%s╬r", name);
        Write_Oli_Text(list, " = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r", l_min,
                       Get_Reverse_Comparison_Sign(l_min, plate->l), plate->l, name);
        Write_Oli_Text(list, "  %s\n", short_plate ? Get_Not_Ok_Mark() : Get_Ok_Mark());
        if (detail > 0) {
            Write_Oli_Text(list, "%smit Í╬\\Rd╬r = f╬\\y%s╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.1lf N/mm²",
                           "", index, D, tau);
            if (detail == 1)
                Write_Oli_Text(list, ",  F╬\\Rd╬r = %.1lf kN", F_Rd * 0.001);
            if (detail >= 2) {
                Write_Oli_Text(list, ",  t╬\\%s╬r = %.1lf mm", index, t);
                if (r > 0.1)
                    Write_Oli_Text(list, ",  r╬\\%s╬r = %.1lf mm", name, r);
            }
            Write_Oli_Text(list, "\n");
        }
    }
    return short_plate;
}

double _Calc_Web_Omega(double A_vc, int n_s, double b_s, double t_s, double t_wc, double b_eff,
                       double t_w, double beta, FILE *list, int detail) {
    // full is the list only from detail 2 on. At detail 1 the headings and the shear area stay
    // silent, while omega below still gets the real list and writes its short result.
    FILE *full = list && detail > 1 ? list : nullptr;
    if (full) {
        Write_Oli_Text(full, "%s╬HSchubfläche\n", "");
        _Indent_Up(full);
    }
    double A_v = Calc_Web_Plate_Shear_Area(A_vc, n_s, b_s, t_s, t_wc, full, detail);
    if (full) {
        _Indent_Down(full);
        Write_Oli_Text(full, "%s╬HInteraktion mit der Schubbeanspruchung\n", "");
        _Indent_Up(full);
    }
    double omega = Calc_Omega_Shear_Interaction(b_eff, t_w, A_v, beta, list, detail);
    _Indent_Down(full);
    return omega;
}

// Prints one plate description for all n_s plates, and the weld thickness only where a_s exceeds
// 0.1 mm.
void _Print_Web_Plates(FILE *list, int n_s, const Steel_Plate *web_plate, double a_s) {
    Write_Oli_Text(list, "%sVerstärkung des Stützenstegs durch %d Stegblech(e):\n", "", n_s);
    _Indent_Up(list);
    Print_Steel_Plate(web_plate, list, 96, 0, "s");
    if (a_s > 0.1)
        Write_Oli_Text(list, "%sNahtdicke um das Stegblech herum a╬\\s╬r = %.1lf mm\n", "", a_s);
    _Indent_Down(list);
}
