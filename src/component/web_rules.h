// Shared rules of the column web and its reinforcements: rectangle moduli, the shear
// interaction factor omega (EN 1993-1-8 Table 6.3), the web buckling reduction rho
// (6.2.6.2(1)), the shear area with a supplementary web plate (6.2.6.1(6)) and the minimum
// length of a stiffener passing a force by shear. The web plate's construction rules, the
// rules for bolt rows at stiffener levels and the count of rows above a stiffener, which the
// joint's data check applies too, lie in joint/component_rules.h.
#pragma once
#include <cstdio>

#include "joint/component_rules.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"

double Calc_Rect_Elastic_Modulus(double b, double t);
double Calc_Rect_Plastic_Modulus(double b, double t);
double Calc_Omega_Shear_Interaction(double b_eff, double t_w, double A_v, double beta, FILE *list,
                                    int detail);
double Calc_Web_Buckling_Reduction(double d_w, double f_y, double E, double t_w, double b_eff,
                                   FILE *list, int detail);
double Calc_Web_Plate_Shear_Area(double A_vc, int n_s, double b_s, double t_s, double t_wc,
                                 FILE *list, int detail);
int Check_Min_Length(int kind, const Steel_Plate *plate, double r, double t, double F_Rd,
                     double f_y, double gamma_M0, const char *index, FILE *list, int detail);
