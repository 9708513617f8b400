// Elastic distribution of in-plane forces on a group of bolts: centroid and polar
// moment of a weighted point set, the bolt forces under two shear forces and a torsional
// moment about any point with the largest force and its report; and the material
// factor epsilon with its formula text.
#pragma once
#include <cstdio>

// Centroid values of the last Calc_Bolt_Group_Eccentric_Shear call.
struct Bolt_Group_Centroid {
    double y_s, z_s; // centroid, mm
    double A;        // A' = sum of the weights
    double I_zz;     // sum w (z - z_s)², mm²
    double I_yy;     // sum w (y - y_s)², mm²
    double I_p;      // the moment of inertia used for the torsion, mm²
};
const Bolt_Group_Centroid *Get_Bolt_Group_Centroid(void);
void Reset_Bolt_Group_State(void);

// Centroid and second moments about the reference point: mode 0 the centroid, 1 the
// origin, any other (y_ref, z_ref). w may be null (every weight 1); outputs optional.
void Calc_Point_Group_Centroid(int n, const double *y, const double *z, const double *w,
                               double *y_s, double *z_s, double *A, double *I_zz, double *I_yy,
                               double *I_p, int mode, double y_ref, double z_ref);

// Bolt forces, N, of (V_y, V_z, M_x) acting at (y_0, z_0): the largest, or that of bolt k
// when k >= 0 and both T_y_k and T_z_k are given. inertia_mode 0 I_p', 1 only y
// distances, 2 only z distances. moment_not_taken (optional) receives what a group
// without moment of inertia cannot take.
double Calc_Bolt_Group_Eccentric_Shear(int n, const double *y, const double *z, const double *w,
                                       double V_y, double V_z, double M_x, double y_0, double z_0,
                                       int k, int inertia_mode, double *T_y_k, double *T_z_k,
                                       double *moment_not_taken, FILE *list, int detail);

// epsilon = sqrt(235/f_y x E/210000); 0 for f_y below 0.001, E below 0.001 counts as
// 210000. With a list the formula text, without a line break.
double Calc_Epsilon(double f_y, double E, FILE *list);
