// Closed-form principal section values and St. Venant torsion constants of the parametrised
// standard shapes (I, T, U, rectangular and circular hollow, L, Z, welded I "Q22"), in the
// centred frame of their check-section model. Units cm.
#pragma once
#include <cstdint>

enum { PARAMETRIC_VALUE_SLOTS = 17 };

// Slot 0 the flag word (0x2 principal group, 0x4 torsion constant); 1 width, 2 height, 3 A,
// 4, 5 centroid, 6 I_T, 7 principal angle, 8, 9 I_eta, I_zeta, 10..13 the four moduli.
struct Parametric_Section_Values {
    int32_t flags;
    double slot[PARAMETRIC_VALUE_SLOTS];
};

// 1 when the type has closed formulas (the asked groups filled), else 0 with a zero record.
int Calc_Parametric_Section_Values(int type, const float *dims, int asked,
                                   Parametric_Section_Values *result);
