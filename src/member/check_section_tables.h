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
};

extern Check_Section_Tables Check_Tables;

// Section kind, counts and everything from ref_alpha on to 0, then cos_alpha 1; returns 0.
int Clear_Check_Section_Tables(void);
// Back to the state of a fresh process (all zero); tests call it.
void Reset_Check_Section_Tables(void);
