// The member check's tables of its current check section: the parts with their
// support kind and c/t ratio, the stress points with the coefficients that turn
// internal forces into stresses, and the stresses of the last evaluation with
// their extremes. One process-wide record; the section engine fills it.
#pragma once
#include <cstdint>

enum {
    CHECK_MAX_PARTS = 100,
    CHECK_MAX_STATIONS = 1100, // 11 per line
    CHECK_MAX_POINTS = 3300,   // 33 per line
};

// Support kind of a part for the c/t classification.
enum Part_Support_Kind {
    PART_NOT_CLASSIFIED = -2,
    PART_CIRCULAR_WALL = -1,
    PART_OUTSTAND_FREE_AT_START = 0,
    PART_OUTSTAND_FREE_AT_END = 1,
    PART_INTERNAL = 2,
};

struct Check_Section_Tables {
    int32_t section_kind; // how the internal forces are applied; 0 no usable section
    int32_t n_parts;
    int32_t n_stations;
    int32_t n_points;
    int32_t part_support[CHECK_MAX_PARTS]; // Part_Support_Kind
    int32_t part_ends[CHECK_MAX_PARTS][2]; // stress-point index of start and end
    double ref_alpha;                      // principal angle (rad)
    double ref_centroid[2];                // y_s, z_s
    double ref_shear_centre[2];            // y_M, z_M
    double part_c_t[CHECK_MAX_PARTS];
    double part_end_shift[CHECK_MAX_PARTS][2]; // effective ends g, h (0..1) along the part
    double line_torsion_flow[CHECK_MAX_PARTS]; // closed-cell flow per unit torsion moment
    double line_omega[2][CHECK_MAX_PARTS];     // warping ordinate at line start, at line end
    double point_y[CHECK_MAX_POINTS], point_z[CHECK_MAX_POINTS];
    double point_omega[CHECK_MAX_POINTS];
    double point_t[CHECK_MAX_POINTS];
    double station_flow[3][CHECK_MAX_STATIONS]; // shear force 1, shear force 2, warping torsion
    double coef_N[CHECK_MAX_POINTS], coef_My[CHECK_MAX_POINTS], coef_Mz[CHECK_MAX_POINTS];
    double coef_B[CHECK_MAX_POINTS];
    double coef_Vy[CHECK_MAX_POINTS], coef_Vz[CHECK_MAX_POINTS];
    double coef_T[CHECK_MAX_POINTS], coef_Tw[CHECK_MAX_POINTS];
    double cos_alpha, sin_alpha;
    double sigma[CHECK_MAX_POINTS], tau[CHECK_MAX_POINTS], sigma_v[CHECK_MAX_POINTS];
    // sigma min/max, tau min/max, sigma_v min/max, largest magnitude of sigma, tau, sigma_v.
    double extreme_value[9];
    int32_t extreme_index[9];
    // Whether the coefficients of M_z, B, V_y, T_t and T_w are all finite at the points (so that
    // a zero force adds a zero there): 0 not yet known, 1 finite, 2 not. Whoever fills the
    // coefficients sets it to 0.
    int32_t off_plane_coefs;
};

extern Check_Section_Tables Check_Tables;

// Section kind, counts and everything from ref_alpha on to 0, then cos_alpha 1; returns 0.
int Clear_Check_Section_Tables(void);
// Back to the state of a fresh process (all zero); tests call it.
void Reset_Check_Section_Tables(void);

// Support kind of part index (-2 outside or unclassified) with its c/t (at least 1) and its
// end stresses (N/mm2, at the effective ends); outputs may be null.
int Get_Check_Part(int index, double *c_t, double *sigma_start, double *sigma_end);

// The same part's kind and end stresses, in place for the loops over every part; the stresses
// are left alone for a kind of -2.
inline int Get_Check_Part_Stresses(int index, double *sigma_start, double *sigma_end) {
    const Check_Section_Tables *t = &Check_Tables;
    if (!(index >= 0 && index < t->n_parts && index < CHECK_MAX_PARTS))
        return PART_NOT_CLASSIFIED;
    const int kind = t->part_support[index];
    if (kind == PART_NOT_CLASSIFIED)
        return kind;
    double s0 = 0, s1 = 0;
    const int a = t->part_ends[index][0], b = t->part_ends[index][1];
    if (a >= 0 && a < CHECK_MAX_POINTS)
        s0 = 10 * t->sigma[a];
    if (b >= 0 && b < CHECK_MAX_POINTS)
        s1 = 10 * t->sigma[b];
    const double g = t->part_end_shift[index][0], h = t->part_end_shift[index][1];
    if (g != 0 || h != 0) {
        const double a0 = s0, b0 = s1;
        s0 = a0 * (1 - g) + b0 * g;
        s1 = b0 * (1 - h) + a0 * h;
    }
    *sigma_start = s0;
    *sigma_end = s1;
    return kind;
}

// Table of a section given by its values D0..D16 (cm units): four corner points for kinds
// 1, 2, 5, 6, 7, two points on the z axis otherwise. Writes the engine's section values
// too. The section kind is not set.
void Fill_Check_Value_Table(int kind, const float *D);

// Stresses at every point under N, V_y, V_z, T_t, M_y, M_z, T_w, B (kN, kNcm, kNcm2) after
// the section kind has adapted the forces, with their extremes; returns 0.
int Calc_Check_Point_Stresses(double N, double V_y, double V_z, double T_t, double M_y, double M_z,
                              double T_w, double B);
// The same for a reader of the extremes' values alone: every extreme_value as above, but
// extreme_index -1 and sigma written at the parts' ends only (tau, sigma_v and the other
// places keep what they held), where the processor has AVX and no point gives a NaN; else
// Calc_Check_Point_Stresses. Returns 0.
int Calc_Check_Point_Extreme_Values(double N, double V_y, double V_z, double T_t, double M_y,
                                    double M_z, double T_w, double B);
// Four points at a time where the processor has AVX (on at start), else two; the stresses and
// extremes are the same to the bit. Tests switch it off to check the two-point road.
void Use_Wide_Point_Stresses(int on);
int Calc_Check_Point_Stresses_No_Tw(double N, double V_y, double V_z, double T_t, double M_y,
                                    double M_z, double B);
// The same adaptation on a caller's forces with the angle given; returns 1.
int Transform_Forces_To_Principal_Axes(double *N, double *V_y, double *V_z, double *T_t,
                                       double *M_y, double *M_z, double *T_w, double *B,
                                       double alpha, int kind);
// Forces at the reference point (y0, z0, omega0) to the centroid (y1, z1) and the shear
// centre (y2, z2), turned by alpha; f: N, V_y, V_z, (passed), M_y, M_z, T, B. Returns 0.
int Move_Section_Forces(double y0, double z0, double omega0, double alpha, double y1, double z1,
                        double y2, double z2, double *f);
int Move_Section_Forces_Back(double unused, double y0, double z0, double omega0, double alpha,
                             double y1, double z1, double y2, double z2, double *f);
