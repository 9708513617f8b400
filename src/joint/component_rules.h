// The basic components' rules that the joint's data check and print apply too: the
// construction rules of a supplementary web plate and of bolt rows at stiffener levels, the
// range test of small dimensions, the running positions of bolt rows and the method text of
// a row of four bolts. The components' own headers (component/web_rules.h, component_frame.h,
// tstub_compression.h) include this one.
#pragma once
#include <cstdio>

#include "material/steel_material.h"
#include "material/steel_plate.h"

enum { WEB_RULES_MAX_ROWS = 20 };

int Check_Web_Plate(const Steel_Plate *plate, double a_s, double t_wc, double d_c,
                    const Steel_Material *column, double b_eff_t, double b_eff_c, double l_min,
                    int marks, FILE *list, int show_box, int show_all);
// More than 20 rows or levels fail the check and leave a count as it is.
int Check_Rows_Above_Stiffener(const int *n, const double *row_spacings, double x_1, int m,
                               const double *level_spacings, double y_1, const double *t,
                               const double *q, double c, FILE *list, int show_box);
void Count_Rows_Above_Stiffener(int *n, const double *row_spacings, double x_1, int m,
                                const double *level_spacings, double y_1, const double *t,
                                const double *a, double d);

// 1 when 0.001 < x < 2.5 - 0.001: positive, but too small to count as a dimension.
int Is_Between_Limits(double x);

// positions[0] = x0, then the running sums of the n-1 spacings; nothing for n <= 0.
void Calc_Cumulative_Positions(int n, double *positions, double x0, const double *spacings);

// The method text of a four-bolt row: "dem Schlussbericht des AIF-Projekts 15059"
// (0), "der Dissertation, TU Dortmund" (1), "Stahlbau-Praxis nach EC 3, Bd.3" (2).
const char *Get_Four_Bolt_Method_Text(int method);
