// Limit states of the cross-section mask: the load factor at which a load vector brings
// the section to its strain limit (direction searches on strain planes and on ultimate
// strain states, and a load-factor iteration over equilibrium planes), and the strain
// plane in equilibrium with given internal forces. The searches keep their working values
// in one process-wide search state: one search at a time, never from a solver callback.
#pragma once

#include "section/mask.h"
#include "section/mask_integrate.h"
#include "section/mask_strains.h"

struct Mask_Search_Options {
    double tol;         // residual tolerance (sum of squares <= tol^2); default 1e-4
    int max_iterations; // limit of each solve's iteration counter; default 100
};

struct Mask_Limit_Result {
    Polar_Strain_Plane plane; // limit strain plane
    Mask_Resultants forces;   // its resultants (about the mask origin)
    double residual;          // norm of the residuals of the producing solve
    int iterations;           // solver iterations of the whole search
    double load_factor;       // -1 until a method produced one
    double utilisation;       // strain utilisation of the plane
    int status;               // 0: converged on the residual test; else solver result + 1
};

struct Ultimate_State_Result {
    Ultimate_Strain_State state;
    Mask_Resultants forces;
    double residual;
    int iterations;
    double load_factor;
    int status;
};

struct Equilibrium_Plane_Result {
    Polar_Strain_Plane plane; // on entry the start plane when flag 1 asks for it
    double residual;
    int iterations;
    int status;
};

// Limit load factor (target utilisation 1, or the caller's). Flags: 1 result.plane is a
// start plane; 2 first method only; 4 skip the ultimate-state search. Nonzero on success.
int Calc_Mask_Limit_State(Cross_Section_Mask *mask, const double *forces, double steel_factor,
                          const Mask_Search_Options *options, Mask_Limit_Result *result, int flags);
int Calc_Mask_Limit_Load_Factor(Cross_Section_Mask *mask, const double *forces, double steel_factor,
                                const Mask_Search_Options *options, Mask_Limit_Result *result,
                                int flags, double target);

// Evaluation counters of the search callbacks (off by default).
void Reset_Mask_Search_Counters(void);
void Get_Mask_Search_Counters(long *evaluations, long *tangents);
int Set_Mask_Search_Counting(int on);

// Direction searches.
int Find_Mask_Limit_Plane(Cross_Section_Mask *mask, const double *forces,
                          const Mask_Search_Options *options, double steel_factor, double y_r,
                          double z_r, Mask_Limit_Result *result, int flags, double target);
int Find_Mask_Ultimate_State(Cross_Section_Mask *mask, const double *forces,
                             const Mask_Search_Options *options, double steel_factor,
                             const double *reference, double y_r, double z_r,
                             Ultimate_State_Result *result, int flags);
int Calc_Mask_Ultimate_State(Cross_Section_Mask *mask, const double *forces, double steel_factor,
                             const Mask_Search_Options *options, Ultimate_State_Result *result,
                             int flags);
// out = {angle, t}.
int Estimate_Mask_Ultimate_State(Cross_Section_Mask *mask, const double *forces, double *out,
                                 double steel_factor, double y_r, double z_r);
// Orthonormal basis u0 (the vector's direction), b1, b2, b3; null: the current target.
void Build_Load_Direction_Basis(const double *vector);
// The basis last built (4 x 4, u0 first); for tests and diagnosis.
const double (*Get_Load_Direction_Basis(void))[4];

// Equilibrium plane.
int Find_Mask_Equilibrium_Plane(Cross_Section_Mask *mask, const double *forces,
                                const Mask_Search_Options *options, double steel_factor,
                                Equilibrium_Plane_Result *result, int flags);
// Flag 2: no fall-back over the limit state.
int Find_Mask_Equilibrium_Plane_Safe(Cross_Section_Mask *mask, const double *forces,
                                     double steel_factor, const Mask_Search_Options *options,
                                     Equilibrium_Plane_Result *result, int flags);
// Plane {angle, eps0, kappa, w} for the forces (tol 1e-6); 1 on success.
int Calc_Mask_Plane_For_Forces(Cross_Section_Mask *mask, const double *forces, double *plane);
void Scale_Mask_Equilibrium_Residuals(const double *forces);
void Estimate_Mask_Equilibrium_Plane(const double *forces, Equilibrium_Plane_Result *result);
