// Plastic N-M-V interaction of a cross-section by condition: 1 doubly symmetric I about y,
// 2 monosymmetric about y, 3 doubly symmetric by areas and lever arm, 4 doubly symmetric about
// z, 5 circular ring.
#pragma once
#include <cstdint>

// c: four interaction values (m-based), c[4] f_yd (kN/m2), c[5] an elastic modulus (cm3).
// N (kN), M (kNm), V (kN). 0 checked (M_lim with the sign of M, flag, U); 1 N, 2 V, 3 N0,
// 4 M beyond its plastic value (U = ratio / limit, failure = {ratio, limit}); -1 an unknown
// condition or values that cannot carry anything (f_yd or a divisor at most 0.001).
int Check_Section_Interaction(const int32_t *selector, double N, double M, double V,
                              const double *c, int condition, double *M_lim, int32_t *flag,
                              double *U, double *failure);
double Transfer_Sign(double a, double b);
