#include "jointcheck/column_web_shear.h"

double Calc_Column_Web_Shear_Force(const Joint_Geometry *, int, const Load_Case_Result *, FILE *,
                                   int) {
    return 0.0;
}
