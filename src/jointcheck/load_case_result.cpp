/*
 * Keeps a running maximum; a value below -0.001 overrides it and blocks later maxima.
 */
#include "jointcheck/load_case_result.h"

void Fold_Governing_Value(double *governing, double value) {
    if (!governing)
        return;
    if (value < -0.001) {
        *governing = value;
        return;
    }
    if (*governing >= -0.001 && value > *governing)
        *governing = value;
}
