// The basic components' rules the joint shares with them.
#include "joint/component_rules.h"

#include <cmath>

#include "fastener/bolt_group.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

// Rules are tested one after another, and a broken one does not end the check, so the list can
// hold several findings. With marks set, the return value is 1 when a rule failed. Without marks
// it is 0 in any case, and a failure shows only in the list. Dimensions are compared with a
// tolerance of 0.05 mm. A width or length of 0 skips the rules that need it, and a null plate or
// column counts as nothing to check.
int Check_Web_Plate(const Steel_Plate *plate, double a_s, double t_wc, double d_c,
                    const Steel_Material *column, double b_eff_t, double b_eff_c, double l_min,
                    int marks, FILE *list, int show_box, int show_all) {
    if (!plate || !column)
        return 0;
    const char *D = Oli_Multiplication_Dot;
    int boxes = marks && show_box;
    int failed_any = 0;
    double eps = Calc_Epsilon(column->fy, 0.0, nullptr);
    // Closes a line that is already begun, so it must follow the text it marks. A failed rule gets
    // the not-ok mark, otherwise blue asks for the ok mark. Without marks only the line break is
    // written.
    auto end_line = [&](int failed, int blue) {
        if (!list)
            return;
        if (marks && (failed || blue))
            Write_Oli_Text(list, "  %s", failed ? Get_Not_Ok_Mark() : Get_Ok_Mark());
        Write_Oli_Text(list, "\n");
    };
    // Local copies: the thickness filled in below for a missing input does not reach the caller's
    // plate.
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
        // The width limit below then works with the column web's thickness.
        t_s = t_wc;
    }
    if (t_s > 0.1 && b_s > 0.1) {
        // With eps = 1.0 and t_s = 8 mm the limit is 320 mm, and a width of 320.1 mm fails.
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
        // The weld at the web takes a leg of a_s times the root of 2 on either side. With d_c =
        // 200 and a_s = 5 the plate needs 200 - 14.14 = 185.86 mm. When everything is listed and
        // there is no weld, a is 0 and the same branch compares with the full d_c.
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
    // A caller that passes 0 for either effective width leaves this rule out, as the joint's data
    // check does.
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
            // This text brings its own line break, so end_line must not run as well.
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
    // The general hint below is only for lists without marks, where the single lines do not say
    // which rule failed.
    if (marks)
        return failed_any;
    if (failed_any && list)
        Write_Oli_Text(list, "%sAbmessungen des Stegblechs überprüfen %s\n", "",
                       Get_Red_Exclamation_Mark());
    return 0;
}

// Rows and levels are put on one axis, and each level gets a band that no row may lie in. The
// result is 1 when a second row lies above the first level or a row lies in a band. No rows or no
// levels give 0. n is only read.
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
    // y_1 is the distance from the first row to the first level, so x[0] is added to reach the
    // origin of the rows.
    y[0] = y_1 + x[0];
    for (int i = 1; i < m; ++i)
        y[i] = y[i - 1] + level_spacings[i - 1];
    // Half the band: half the level's thickness, half of c and the allowance q. With t = 20, c =
    // 40 and q = 0 it is 30, so a level at 90 blocks 60 to 120. A row at 50 lies above it, and one
    // at 130 is clear.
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
    // One row above the first level is allowed, a second one is not. The limits of the band count
    // as inside here, while the loop below shrinks the band by 0.001 on both sides.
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
                // One finding per row is enough, even where bands overlap.
                break;
            }
    return failed;
}

// Replaces *n by the number of leading rows that end above the last level, which may be 0. A count
// of 1 or less is left as it is, as are counts beyond the array limit.
void Count_Rows_Above_Stiffener(int *n, const double *row_spacings, double x_1, int m,
                                const double *level_spacings, double y_1, const double *t,
                                const double *a, double d) {
    if (!n || *n <= 1 || m < 1 || *n > WEB_RULES_MAX_ROWS || m > WEB_RULES_MAX_ROWS)
        return;
    double x0 = x_1 > 0.0 ? x_1 : 0.0;
    double y = y_1 + x0;
    for (int i = 1; i < m; ++i)
        y += level_spacings[i - 1];
    // Lowest position a row may have. With the last level at 250, a = 5, t = 10 and d = 30 it is
    // 225.001, so of rows at 50, 150 and 250 two are counted.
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

// 0 gives 0, so a missing dimension can be told from one that is too small: 2.0 gives 1, 2.5 gives
// 0.
int Is_Between_Limits(double x) {
    return x > 0.001 && x < 2.5 - 0.001 ? 1 : 0;
}

// Reads n - 1 spacings: x0 = 50 with spacings 80 and 70 gives 50, 130, 200.
void Calc_Cumulative_Positions(int n, double *positions, double x0, const double *spacings) {
    if (n <= 0 || !positions)
        return;
    positions[0] = x0;
    for (int i = 1; i < n; ++i)
        positions[i] = positions[i - 1] + spacings[i - 1];
}

// An unknown method gives an empty text, not null, so the result can be printed without a test.
const char *Get_Four_Bolt_Method_Text(int method) {
    switch (method) {
    case 0:
        return "dem Schlussbericht des AIF-Projekts 15059";
    case 1:
        return "der Dissertation, TU Dortmund";
    case 2:
        return "Stahlbau-Praxis nach EC 3, Bd.3";
    default:
        return "";
    }
}
