// Stress points of the current thin-walled section (the coefficients that turn
// eight internal forces into sigma, tau and sigma_v at a point of a line), the
// further look-ups of the computed section, and the fill of the member check's
// stress-point and part tables.
#pragma once
#include <cstdint>

#include "section/dwqb_model.h"

// Point kinds: 0 absolute, 1 relative to the centroid, 2 to the shear centre.
enum { DWQB_POINT_ABSOLUTE = 0, DWQB_POINT_CENTROID = 1, DWQB_POINT_SHEAR_CENTRE = 2 };
// Stress-point flags.
enum {
    DWQB_SP_NO_NORMAL = 0x1,  // no sigma from N, M_y', M_z'
    DWQB_SP_NO_SHEAR = 0x2,   // no tau from V_y', V_z', M_T
    DWQB_SP_NO_WARPING = 0x4, // no bimoment, no warping torsion
};

struct DWQB_Stress_Point {
    int32_t flags;
    int32_t line_id;
    double y, z;
    double s, v;           // line coordinates; v clamped to [-1, 1]
    int32_t p0_kind;       // normal-force point
    int32_t angle_kind;    // 1: beta counted from principal axis 1
    int32_t p1_kind;       // pole of the shear and warping values
    double y0, z0, beta;   // as given
    double y1, z1;         // as given
    double y0_abs, z0_abs; // P0 absolute
    double y1_abs, z1_abs; // P1 absolute
    double t, inv_t;
    double omega; // about P1
    double c_N, c_My, c_Mz;
    double c_Vy, c_Vz, c_T;
    double c_B;
    double c_Tw;
};

// Internal forces: N, M_y', M_z', V_y', V_z', M_T, B, T_w; result sigma, tau, sigma_v.
enum { DWQB_N_FORCES = 8 };

// 1 when set up; 0 for a null point or a line not in the model (the record
// then holds the given values and the absolute points), except with all three
// kinds of stress switched off (0x7).
//
// On a section computed on its centre lines the normal-stress coefficients come
// from the section values; the shear and warping coefficients stay 0 (that path
// keeps no line results).
int Init_DWQB_Stress_Point(int line_id, double y, double z, int flags, int p0_kind, double y0,
                           double z0, int angle_kind, double beta, int p1_kind, double y1,
                           double z1, DWQB_Stress_Point *point);
// Zeroes a non-null result; 0 when any pointer is null, else 1.
int Calc_DWQB_Stress_Point_Stresses(const DWQB_Stress_Point *point, const double *forces,
                                    double *result);
// c_N, c_My', c_Mz' at (y, z); 0 only when out is null.
int _Calc_Normal_Stress_Coefficients(double y, double z, int p0_kind, double y0, double z0,
                                     int angle_kind, double beta, double *out);

// Further point look-ups: 1, or 0 for a null line or output (outputs zeroed first).
int Get_DWQB_Absolute_Point(int kind, double y, double z, double *out_y, double *out_z);
int Get_DWQB_Absolute_Angle(int kind, double beta, double *out);
int Get_DWQB_Line_Shear_Flows(const DWQB_Line *line, double s, double beta, int angle_kind,
                              double *out);
int Get_DWQB_Line_Shear_Stresses(const DWQB_Line *line, double s, double beta, int angle_kind,
                                 double *out);
int Get_DWQB_Line_Warping(const DWQB_Line *line, double s, int pole_kind, double y_p, double z_p,
                          double *out);
int Get_DWQB_Line_Warping_Stresses(const DWQB_Line *line, double s, double *out);

// Summary of the section values: two int32 share the first of 86 doubles, so
// that y_c and z_c are the 24th and 25th.
struct DWQB_Section_Summary {
    int32_t n_parts, n_cells;
    double y_min, y_max, z_min, z_max;
    double dy_min, dy_max, dz_min, dz_max; // relative to the centroid
    double u_min, u_max, v_min, v_max;
    double width_y, width_z, width_u, width_v;
    double t_min, t_max;
    double perimeter_outer, perimeter_inner, perimeter;
    double A, y_c, z_c, phi;
    double zz0, yy0, yz0; // about the origin
    double I_y, I_z, I_yz;
    double r_y, r_z, r_yz;
    double W_y_zmax, W_y_zmin, W_z_ymax, W_z_ymin, W_y, W_z;
    double I_1, I_2, I_p, I_pM, r_1, r_2, r_p;
    double W_1_vmax, W_1_vmin, W_2_umax, W_2_umin, W_1, W_2;
    double y_M, z_M, dy_M, dz_M, u_M, v_M;
    double I_w_centroid, I_w, r_w, I_zw, I_yw, w_min, w_max, W_w_min, W_w_max, W_w;
    double I_T, I_T_open, I_T_cells;
    double k_y, k_z, k_yz, A_y, A_z, k_1, k_2, A_1, A_2;
    double i_pM;
    double wagner_u, wagner_v;
    double wagner_w;
};
static_assert(sizeof(DWQB_Section_Summary) == 86 * sizeof(double));

// Zeroes the summary; fills it and returns 1 when the outline path's results
// exist, else 0.
int Get_DWQB_Section_Summary(DWQB_Section_Summary *summary);
// Least and greatest c_N, c_My', c_Mz' over the outline points; returns 1.
int Calc_DWQB_Outline_Stress_Extremes(int p0_kind, double y0, double z0, int angle_kind,
                                      double beta, double *least, double *greatest);
// Five values sampled at n stations of every line (11 when n < 2); return 1.
int Calc_DWQB_Shear_Flow_Extremes(int angle_kind, double beta, int n, double *least,
                                  double *greatest);
int Calc_DWQB_Shear_Stress_Extremes(int angle_kind, double beta, int n, double *least,
                                    double *greatest);
int Calc_DWQB_Warping_Flow_Extremes(int kind, int n, double *least, double *greatest);
int Calc_DWQB_Warping_Stress_Extremes(int kind, int n, double *least, double *greatest);
// 1 and the line's end warping ordinates as the last computation left them; 0
// when no line has the id.
int Get_DWQB_Line_Warping_Ends(int id, double *out_a, double *out_b);
// 1 and the line's plate part: support kind, first and last line, their end
// flags; fillet fractions at both ends, width and mean thickness. 0 without line.
int Get_DWQB_Line_Plate_Part(int id, int *kind, int *first, int *last, int *first_end,
                             int *last_end, double *fillet_first, double *fillet_last, double *c,
                             double *t);

// Member-check tables: after Calc_DWQB_Section, in this order.
// 0; 10 when the model has no line or a definition line is missing (filled up to it).
int Fill_Check_Stress_Point_Table(void);
// 0; 11 when the model has no line or a definition line is missing.
int Fill_Check_Part_Table(void);
