#include "resistance/lever_arm.h"

int Lever_Arm_Approximation = 0;

void Reset_Lever_Arm_Approximation(void) { Lever_Arm_Approximation = 0; }

double Calc_Lever_Arm_By_Joint_Type(const Joint_Geometry *, int, const Side_Result *,
                                    double *tension_to_centroid, double *centroid_to_compression,
                                    FILE *, int) {
    if (tension_to_centroid)
        *tension_to_centroid = 0.0;
    if (centroid_to_compression)
        *centroid_to_compression = 0.0;
    return 0.0;
}
