// The section check at a joint cut: one member cross-section under eight internal forces,
// flat and round bars in closed form, every other section on the thin-walled engine through
// the member cross-section check, with the report of the output list.
#pragma once
#include <cstdio>

struct Profile_Record;
struct Section_Shape;

// Forces: N (kN, tension positive), M_y, M_z (kNm), V_y, V_z (kN), T_t, T_w (kNm), B (kNm2).
// out: U_gov, U, U_c/t, sigma_max, sigma_min, tau, sigma_v (N/mm2), M_gr (kNm); each may be
// null, and a null U_c/t skips the closed form's classification. Returns the result code
// (0x100 check made, 0x4000 plastic result or fallback, 0x8000 not verifiable, 0x80000 the
// material's yield strength is not its grade's; 0 no check).
int Check_Member_Section(const Profile_Record *profile, double gamma_M0, int no_raise, int own_E,
                         int proof, int method, double N, double M_y, double M_z, double V_y,
                         double V_z, double T_t, double T_w, double B, double *out[8], FILE *list,
                         int level);

// options: method, normal-stress proof, shear-stress proof, six unread, classification.
int Write_Elastic_Stress_Check(const Section_Shape *shape, const int *options, int proof,
                               double gamma_M0, int tube, double N, double M_y, double M_z,
                               double V_y, double V_z, double T_t, double T_w, double B,
                               double *out[8], FILE *list, int level);

// The set-up of the section checked last (its hand-over to the engine, check description and
// partial-forces model) kept for the next check of the very same profile while the engine
// holds its section unchanged. For one run of the joint checks, in which the catalogue, the
// steel grades and the national annex stay: on while its checks run, off outside them; a
// change of epoch (a number the run gives) forgets what was kept. It switches the builder's
// memory of its last key with it.
void Keep_Section_Check_Setup(int on, unsigned epoch);
// Checks that took their set-up from the memory since the last reset (tests).
unsigned Section_Check_Setup_Hits(void);

int Set_Index_Suffix(int n);
const char *Get_Index_Suffix(void);

// Back to a fresh process; tests call it.
void Reset_Section_Check(void);
