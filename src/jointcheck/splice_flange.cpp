#include "jointcheck/splice_flange.h"

void Reset_Splice_Flange_Tables(void) {}

int Calc_Splice_Net_Section(const Joint_Geometry *, int, double result[3], double, double, int,
                            FILE *, int, int) {
    result[0] = result[1] = result[2] = 0.0;
    return 1;
}

int Calc_Splice_Flange_Forces(const Joint_Geometry *, const double[3], Load_Case_Result *, double,
                              double, double, int, int, FILE *, int, int, int, int) {
    return 1;
}
