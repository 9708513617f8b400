#include "jointcheck/flange_forces.h"

double Calc_Tension_Flange_Force(const Joint_Geometry *, int, const Side_Result *, FILE *, int) {
    return 0.0;
}
double Calc_Compression_Flange_Force(const Joint_Geometry *, int, const Side_Result *, FILE *,
                                     int) {
    return 0.0;
}
double Select_Governing_Flange_Resistance(int, int, const Joint_Geometry *, int,
                                          const Side_Result *, FILE *, int) {
    return 0.0;
}
