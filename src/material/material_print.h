// Material prints and plate resistances: a part's material and a plate's
// dimensions in the echo of the input and in the component reports, and the shear,
// tension and torsion resistance of a plain plate with their printed formulas.
// Strengths N/mm², lengths mm, forces N; the list shows kN, cm² and cm³.
#pragma once
#include <cstdio>

#include "material/steel_material.h"
#include "material/steel_plate.h"

// What the material prints add to the strengths.
enum {
    MATERIAL_PRINT_BETA_W = 0x02, // the weld correlation factor
    MATERIAL_PRINT_E = 0x04,      // the elastic modulus
    MATERIAL_PRINT_ALPHA_T = 0x80 // the thermal expansion coefficient (steel only)
};

// Materials and plates. suffix goes into every symbol's subscript ("" for none).
void Print_Material_Parameters(const Steel_Material *m, FILE *list, unsigned flags, int with_values,
                               const char *suffix);
void Print_Material_Thickness_Bands(const Steel_Material *m, FILE *list, unsigned flags,
                                    int with_values, const char *suffix);
int Print_Steel_Plate(const Steel_Plate *p, FILE *list, unsigned flags, int with_values,
                      const char *suffix);

// Plate resistances; detail 0 the result, 1 with the formula, 2 with areas and lengths.
double Print_Plate_Shear_Resistance(double f_y, double f_u, double t, double l, double l_net,
                                    double gamma_M0, double gamma_M2, FILE *list, int detail,
                                    const char *symbol);
double Print_Plate_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net,
                                      double gamma_M0, double gamma_M2, FILE *list, int detail);
double Print_Plate_Torsion_Resistance(double f_y, double t, double h, double gamma_M0, FILE *list,
                                      int detail, const char *symbol);

// Small formulas.
double Calc_Shear_From_Product(double a, double b);
double Divide_By_Factor(double a, double b);
