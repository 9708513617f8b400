// Plate and shear buckling after EN 1993-1-5 for the joint's web checks: the buckling
// coefficients and critical stresses, the reduction factors rho, chi_w and the shear-lag
// factor, the effective width of one panel, the shear buckling resistance of a web with
// its flanges, and the reduced-stress check of a web panel. Panels are Steel_Plate records
// (t, breadth b = panel width or h_w, length l = panel length a); stresses in N/mm²,
// compression positive. Formula lines go to the list when a stream and level >= 1 are given.
#pragma once
#include <cstdio>

#include "material/steel_plate.h"

// Shear-lag positions of Calc_Shear_Lag_Factor.
enum { SHEAR_LAG_END_SUPPORT = 0, SHEAR_LAG_SAGGING = 1, SHEAR_LAG_HOGGING = 2 };

// sigma_cr,p (N/mm²) and the stress ratio psi; sigma_1 at the supported edge, sigma_2 at
// the other (for an outstand the free) edge. two_sided: internal panel.
double Calc_Plate_Buckling_Coefficient(const Steel_Plate *plate, int two_sided, double *psi,
                                       double sigma_1, double sigma_2, FILE *stream, int level);

// tau_cr (N/mm²) of an unstiffened web panel a x h_w.
double Calc_Shear_Buckling_Coefficient(const Steel_Plate *plate, FILE *stream, int level);

// Plate reduction factor rho.
double Calc_Plate_Reduction_Factor(int two_sided, FILE *stream, int level, double lambda_p,
                                   double psi);

// Shear-lag factor beta of a flange b_0 x t over the effective length L_e; kappa (may be null)
// receives alpha_0 b_0 / L_e. 0 for a missing dimension or an unknown position.
double Calc_Shear_Lag_Factor(int position, double *kappa, double alpha_0, double b_0, double t,
                             double L_e);

// Shear buckling reduction factor chi_w; 0 when the load indicator is below 0.001.
double Calc_Shear_Buckling_Reduction(const Steel_Plate *plate, int rigid_end_post, FILE *stream,
                                     double load_indicator, int level);

// Effective compression width b_eff (mm) of one panel under its edge stresses; *b_e1 the part
// next to the more compressed edge, *b_t the tension zone (both may be null).
double Check_Plate_Buckling_Panel(const Steel_Plate *plate, int shear_lag_position, double L_e,
                                  int two_sided, double sigma_1, double sigma_2, int column_like,
                                  double gamma_M0, double *b_e1, double *b_t, FILE *stream,
                                  int level);

// Shear buckling resistance V_b,Rd (N) of a web (breadth h_w, length a) between two flanges
// (breadth b_f, thickness t_f); M_Ed the moment's magnitude (Nmm); *V_bw_Rd (may be null)
// receives the web's share. The distances are not used.
double Calc_Shear_Buckling_Resistance(const Steel_Plate *web, const Steel_Plate *flange_1,
                                      double distance_1, const Steel_Plate *flange_2,
                                      double distance_2, int rigid_end_post, double N_Ed,
                                      double M_Ed, double gamma_M0, double gamma_M1,
                                      double *V_bw_Rd, FILE *stream, int level);

// Utilisation (>= 0) of a web panel by the reduced-stress method; the plate's breadth is the
// width for plate buckling, h_w the width for the shear terms. column_like: a short panel whose
// direct stress along its length a is also checked for column-like buckling (the plate factor
// is then never raised). gamma_M0 is not used.
double Check_Reduced_Stress_Buckling(const Steel_Plate *web, double h_w, int two_sided,
                                     double sigma_1, double sigma_2, double tau, int column_like,
                                     double gamma_M0, double gamma_M1, FILE *stream, int level);
