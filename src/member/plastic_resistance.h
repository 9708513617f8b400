// Plastic resistance of a member cross-section after EN 1993-1-1 6.2 (I-like profiles with
// equal flanges, rectangular and circular hollow sections, flat bars), each reduction step
// written with its formula, and the cross-section class of a profile from the stresses at
// the check points of its thin-walled model.
#pragma once
#include <cstdio>

struct Profile_Record;

// Forces in N, Nmm and Nmm2 (N tension positive): N, M_y, M_z, V_y, V_z, T_t, T_w, B.
// U_gov, U, U_ct may be null; each given one starts at 0. U is -1 when the reduced axial
// resistance vanishes (U_gov is then 1000: the section is not verified). With proof 0 only
// the plastic resistances are computed and printed. Returns 0 when the check was made, 2
// when it cannot be made for this profile or these forces.
int Check_Plastic_Section_Resistance(Profile_Record *profile, double gamma_M0, int no_raise,
                                     int own_E, int proof, double N, double M_y, double M_z,
                                     double V_y, double V_z, double T_t, double T_w, double B,
                                     double *U_gov, double *U, double *U_ct, FILE *list, int level);

// Forces in kN, kNm and kNm2; method <= 0 elastic (class 3), > 0 elastic-plastic (class 2).
// 0 done (U_ct may be 0: nothing in compression), 1 the classification failed.
int Check_Member_Section_Class(Profile_Record *profile, double gamma_M0, int no_raise, int fire,
                               double eps_factor, int method, double N, double M_y, double M_z,
                               double V_y, double V_z, double T_t, double T_w, double B,
                               double *U_ct, FILE *list, int level);
