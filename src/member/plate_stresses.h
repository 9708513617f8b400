// Stresses of a plate at its two faces from its internal forces per unit width (membrane,
// bending and transverse shear), their principal values and extremes through the thickness,
// and the utilisations against the design strengths of a grade. Library operations: nothing
// in the joint checks calls them.
#pragma once
#include <cstdint>

struct Plate_Record {
    double t;          // cm
    int32_t bits;      // 0x4/0x100 compression, 0x4/0x200 tension, 0x8 shear, 0x10 von Mises
    int32_t grade_key; // grade key of the steel
    double gamma_M;
};

// n_x, n_y, n_xy, v_x, v_y (kN/m), m_x, m_y, m_xy (kNm/m).
struct Plate_Forces {
    double n_x, n_y, n_xy, v_x, v_y, m_x, m_y, m_xy;
};

struct Plate_Face_Stresses {
    double sigma_x, sigma_y, tau_xy;
    double sigma_1, sigma_2, radius, direction; // direction in degrees
};

// MN/m2. Indicators: -1 face one (n/t - 6m/t2), +1 face two, 0 the transverse shear; the
// von Mises indicator is the relative position through the thickness (-1 .. +1).
struct Plate_Stress_Result {
    Plate_Face_Stresses face[2];
    double tau_xz, tau_yz;
    double sigma_max, at_max; // largest principal stress
    double sigma_min, at_min; // smallest principal stress
    double tau_max, at_tau;   // largest shear stress
    double sigma_v, at_v;     // largest von Mises stress
    double sigma_abs, at_abs; // largest principal stress magnitude
};

struct Plate_Utilisations {
    double U_c, U_t, U_tau, U_v;
    double U;    // the largest
    double U_ct; // max(U_c, U_t)
    double at;   // indicator of the governing stress
};

// 1, or 0 when a pointer is missing.
int Calc_Plate_Point_Stresses(const Plate_Record *plate, const Plate_Forces *forces,
                              Plate_Stress_Result *result);
// resistances: compression, tension, shear, von Mises (MN/m2). 1, or 0 when a pointer is
// missing.
int Calc_Plate_Utilisations(int bits, const double *resistances,
                            const Plate_Stress_Result *stresses, Plate_Utilisations *result);
// Stresses and utilisations against the grade's design strengths for the plate's thickness;
// 1 when the grade's strengths were found.
int Check_Plate_Point_Stresses(const Plate_Record *plate, const Plate_Forces *forces,
                               Plate_Utilisations *utilisations, Plate_Stress_Result *stresses);
