// The two verifications of one I-section web panel against plate and shear buckling after
// EN 1993-1-5: by effective cross-section areas (sections 4, 5, 7.1 and 8) and by reduced
// stresses (section 10). Forces N (compression positive), M (Nmm, compression at the bottom
// when positive), V (N); lengths mm. The section's web thickness is raised for web plates
// while a check runs and restored, with its derived values, before it returns.
#pragma once
#include <cstdio>

#include "profile/profile_record.h"

// n web plates of thickness t_s; P, S: plate and shear buckling flags of the screening;
// a: panel length. *U receives the utilisation (>= 0). Returns 1 when the panel cannot be
// verified (class undeterminable, flange-induced web buckling not excluded, no compression
// flange), else 0. sketch_option: from detail level 1 the effective section is drawn
// beside its resistances.
int Check_Shear_Buckling_Effective_Area(Profile_Record *section, int n, int P, double t_s, double a,
                                        double N, double M, double V, double gamma_M0,
                                        double gamma_M1, int S, double *U, FILE *stream, int level,
                                        int sketch_option);

// Same inputs; returns 1 when the utilisation comes back below -0.001, else 0.
int Check_Reduced_Stress_Method(Profile_Record *section, int n, int P, double t_s, double a,
                                double N, double M, double V, double gamma_M0, double gamma_M1,
                                int S, double *U, FILE *stream, int level);
