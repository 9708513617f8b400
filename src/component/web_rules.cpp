// Column web rules shared by the components.
#include "component/web_rules.h"

#include <cmath>

#include "component/component_internal.h"
#include "fastener/bolt_group.h"
#include "material/material_print.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

double Calc_Rect_Elastic_Modulus(double b, double t) {
    return b * t * t / 6.0;
}

double Calc_Rect_Plastic_Modulus(double b, double t) {
    return b * t * t / 4.0;
}

double Calc_Omega_Shear_Interaction(double b_eff, double t_w, double A_v, double beta, FILE *list,
                                    int detail) {
    const char *D = Oli_Multiplication_Dot;
    double x = A_v > 0.0 ? b_eff * t_w / A_v : 0.0;
    double w1 = 1.0 / sqrt(1.0 + 1.3 * x * x), w2 = 1.0 / sqrt(1.0 + 5.2 * x * x);
    double omega;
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
    auto line1 = [&]() {
        Write_Oli_Text(list,
                       "%smit  ð╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = "
                       "%.3lf",
                       "", D, D, w1);
    };
    Write_Oli_Text(list, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung", "");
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
    Write_Oli_Text(list, "\n");
    return omega;
}

double Calc_Web_Buckling_Reduction(double d_w, double f_y, double E, double t_w, double b_eff,
                                   FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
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

double Calc_Web_Plate_Shear_Area(double A_vc, int n_s, double b_s, double t_s, double t_wc,
                                 FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    if (n_s < 1) {
        if (list && detail >= 2)
            Write_Oli_Text(list, "%sSchubfläche A╬\\v╬r = %.2lf cm²\n", "", A_vc * 0.01);
        return A_vc;
    }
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

int Check_Web_Plate(const Steel_Plate *plate, double a_s, double t_wc, double d_c,
                    const Steel_Material *column, double b_eff_t, double b_eff_c, double l_min,
                    int marks, FILE *list, int show_box, int show_all) {
    if (!plate || !column)
        return 0;
    const char *D = Oli_Multiplication_Dot;
    int boxes = marks && show_box;
    int failed_any = 0;
    double eps = Calc_Epsilon(column->fy, 0.0, nullptr);
    auto end_line = [&](int failed, int blue) {
        if (!list)
            return;
        if (marks && (failed || blue))
            Write_Oli_Text(list, "  %s", failed ? Get_Not_Ok_Mark() : Get_Ok_Mark());
        Write_Oli_Text(list, "\n");
    };
    double t_s = plate->t, b_s = plate->b, l_s = plate->l;
    if (t_s > 0.1) {
        int thin = t_s < t_wc - 0.05;
        if (list && (thin || show_all)) {
            Write_Oli_Text(list,
                           "%sStegblechdicke t╬\\s╬r = %.1lf mm %s Stegdicke t╬\\wc╬r = %.1lf mm",
                           "", t_s, Get_Comparison_Sign(t_s, t_wc), t_wc);
            end_line(thin, 1);
        }
    } else {
        if (list && show_all)
            Write_Oli_Text(list, "%sStegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm\n", "",
                           t_wc);
        t_s = t_wc;
    }
    if (t_s > 0.1 && b_s > 0.1) {
        double limit = 40.0 * eps * t_s;
        int failed = b_s > limit + 0.05;
        if (list && (failed || show_all)) {
            Write_Oli_Text(list,
                           "%sStegblechbreite b╬\\s╬r = %.1lf mm %s 40%s¥%st╬\\s╬r = %.2lf mm", "",
                           b_s, Get_Reverse_Comparison_Sign(limit, b_s), D, D, limit);
            Write_Oli_Text(list, ",  ¥ = %.2lf", eps);
            if (list) {
                if (marks && b_s > limit + 0.001)
                    Write_Oli_Text(list, "  %s", Get_Not_Ok_Mark());
                else if (marks && show_all)
                    Write_Oli_Text(list, "  %s", Get_Ok_Mark());
                Write_Oli_Text(list, "\n");
            }
        }
        if (failed) {
            if (boxes)
                Show_Box_Message("Stegblechbreite > %.2lf mm (40*¥*Stegblechdicke)!", limit);
            failed_any = 1;
        }
    }
    if (b_s > 0.1) {
        if (a_s > 0.001 || show_all) {
            double a = a_s > 0.001 ? a_s : 0.0;
            double need = d_c - 2.0 * sqrt(2.0) * a;
            int failed = b_s < need - 0.05;
            if (list && (failed || show_all)) {
                Write_Oli_Text(
                    list,
                    "%sStegblechbreite b╬\\s╬r = %.1lf mm %s d╬\\c╬r-2%sa╬\\s╬r%s2╬/1/2╬r = "
                    "%.1lf mm",
                    "", b_s, Get_Comparison_Sign(b_s, need), D, D, need);
                end_line(failed, 1);
            }
            if (failed) {
                if (boxes)
                    Show_Box_Message("Stegblechbreite < Steghöhe (ohne Ausrundung) - 2 * Länge des "
                                     "Schweißnahtschenkels am Steg!");
                failed_any = 1;
            }
        } else if (b_s < d_c - 0.05) {
            if (list) {
                Write_Oli_Text(
                    list,
                    "%sStegblechbreite b╬\\s╬r = %.1lf mm %s Stützensteghöhe zwischen den "
                    "Ausrundungen d╬\\c╬r = %.1lf mm",
                    "", b_s, Get_Comparison_Sign(b_s, d_c), d_c);
                end_line(1, 0);
            }
            if (boxes)
                Show_Box_Message("Stegblechbreite < Stützensteghöhe zwischen den Ausrundungen!");
            failed_any = 1;
        }
    }
    if (b_eff_c > 0.1 && b_eff_t > 0.1 && l_s > 0.001) {
        double need = b_eff_c + b_eff_t;
        int failed = l_s < need - 0.05;
        if (list && (failed || show_all)) {
            Write_Oli_Text(
                list, "%sStegblechlänge l╬\\s╬r = %.1lf mm %s b╬\\eff,c╬r+b╬\\eff,t╬r = %.2lf mm",
                "", l_s, Get_Comparison_Sign(l_s, need), need);
            end_line(failed, 1);
        }
        if (failed) {
            if (boxes)
                Show_Box_Message("Stegblechlänge < wirksame Breiten des Stützenstegs für Querdruck "
                                 "und Querzug!");
            failed_any = 1;
        }
    }
    if (l_min > 0.1 && l_s > 0.1) {
        int failed = l_s < l_min - 0.05;
        if (list && (failed || show_all)) {
            Write_Oli_Text(list, "%sStegblechlänge l╬\\s╬r = %.1lf mm %s min l╬\\s╬r = %.2lf mm",
                           "", l_s, Get_Comparison_Sign(l_s, l_min), l_min);
            if (failed && marks)
                Write_Oli_Text(list, ", Stegblech wird nicht berücksichtigt.\n");
            else
                end_line(0, 1);
        }
        if (failed) {
            if (boxes)
                Show_Box_Message("Stegblechlänge < Trägerhöhe!");
            failed_any = 1;
        }
    }
    if (plate->material.fy < column->fy - 0.1 || plate->material.fu < column->fu - 0.1) {
        if (list) {
            Write_Oli_Text(list,
                           "%sDie Stahlfestigkeit des Stegblechs ist geringer als die "
                           "Stahlfestigkeit des Stützenprofils",
                           "");
            end_line(1, 0);
        }
        if (boxes)
            Show_Box_Message("Die Stahlfestigkeit des Stegblechs ist geringer als die "
                             "Stahlfestigkeit des Stützenprofils!");
        failed_any = 1;
    }
    if (marks)
        return failed_any;
    if (failed_any && list)
        Write_Oli_Text(list, "%sAbmessungen des Stegblechs überprüfen %s\n", "",
                       Get_Red_Exclamation_Mark());
    return 0;
}

int Check_Rows_Above_Stiffener(const int *n, const double *row_spacings, double x_1, int m,
                               const double *level_spacings, double y_1, const double *t,
                               const double *q, double c, FILE *list, int show_box) {
    if (!n || *n == 0)
        return 0;
    // The positions are held for the 20 rows and levels of the joint model.
    if (*n < 0 || *n > WEB_RULES_MAX_ROWS || m > WEB_RULES_MAX_ROWS)
        return 1;
    int rows = *n;
    double x[WEB_RULES_MAX_ROWS], y[WEB_RULES_MAX_ROWS], u[WEB_RULES_MAX_ROWS];
    x[0] = x_1 > 0.0 ? x_1 : 0.0;
    for (int k = 1; k < rows; ++k)
        x[k] = x[k - 1] + row_spacings[k - 1];
    if (m < 1)
        return 0;
    y[0] = y_1 + x[0];
    for (int i = 1; i < m; ++i)
        y[i] = y[i - 1] + level_spacings[i - 1];
    for (int i = 0; i < m; ++i)
        u[i] = 0.5 * t[i] + 0.5 * c + q[i];
    int failed = 0;
    auto fail = [&](const char *text, const char *box, int row) {
        if (list) {
            Write_Oli_Text(list, text, "", row);
            Write_Oli_Text(list, "  %s\n", Get_Not_Ok_Mark());
        }
        if (show_box)
            Show_Box_Message(box, row);
        failed = 1;
    };
    if (x[0] < y[0] - u[0]) {
        if (rows > 1 && x[1] < y[0] - u[0])
            fail("%sEs befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des "
                 "Flanschs)",
                 "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs) "
                 "!",
                 0);
    } else if (x[0] <= y[0] + u[0]) {
        fail("%sDie erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)",
             "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs) !", 0);
    }
    for (int k = 0; k < rows; ++k)
        for (int i = 0; i < m; ++i)
            if (y[i] - u[i] + 0.001 < x[k] && x[k] < y[i] + u[i] - 0.001) {
                fail("%sSchraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)",
                     "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs) !",
                     k + 1);
                break;
            }
    return failed;
}

void Count_Rows_Above_Stiffener(int *n, const double *row_spacings, double x_1, int m,
                                const double *level_spacings, double y_1, const double *t,
                                const double *a, double d) {
    if (!n || *n <= 1 || m < 1 || *n > WEB_RULES_MAX_ROWS || m > WEB_RULES_MAX_ROWS)
        return;
    double x0 = x_1 > 0.0 ? x_1 : 0.0;
    double y = y_1 + x0;
    for (int i = 1; i < m; ++i)
        y += level_spacings[i - 1];
    double h = y - a[m - 1] - 0.5 * t[m - 1] - 0.5 * d + 0.001;
    double x = x0;
    int count = 0;
    for (int k = 0; k < *n; ++k) {
        if (k > 0)
            x += row_spacings[k - 1];
        if (x > h)
            break;
        ++count;
    }
    *n = count;
}

int Check_Min_Length(int kind, const Steel_Plate *plate, double r, double t, double F_Rd,
                     double f_y, double gamma_M0, const char *index, FILE *list, int detail) {
    if (!plate || t < 0.001 || gamma_M0 < 0.001 || f_y < 0.001)
        return 1;
    const char *D = Oli_Multiplication_Dot;
    const char *name = kind == 1 ? "st" : "R";
    if (!index)
        index = "";
    double tau = Calc_Shear_From_Product(f_y, gamma_M0);
    double l_min = 0.5 * F_Rd / (t * tau) + r;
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

void _Print_Web_Plates(FILE *list, int n_s, const Steel_Plate *web_plate, double a_s) {
    Write_Oli_Text(list, "%sVerstärkung des Stützenstegs durch %d Stegblech(e):\n", "", n_s);
    _Indent_Up(list);
    Print_Steel_Plate(web_plate, list, 96, 0, "s");
    if (a_s > 0.1)
        Write_Oli_Text(list, "%sNahtdicke um das Stegblech herum a╬\\s╬r = %.1lf mm\n", "", a_s);
    _Indent_Down(list);
}
