// Design shear force of the column web panel of one joint side (EN 1993-1-8 5.3(3)): the
// difference of the beam moments over the lever arm, less half the difference of the column
// shear forces, with its formula line for the output list.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// V_c,w,Ed in N, signed; exactly 0 below 0.001 N. side 0 right, 1 left; result holds both
// side blocks. Writes its formula line only with a list and detail >= 1.
double Calc_Column_Web_Shear_Force(const Joint_Geometry *g, int side,
                                   const Load_Case_Result *result, FILE *list, int detail);
// The same without a list, for a caller that holds the end-plate lever arm already:
// end_plate_z as Calc_Lever_Arm_By_Joint_Type gives it for the side's block now (read only for
// an end-plate side; the others take their inner lever arm as above).
double Calc_Column_Web_Shear_Force_Given_Lever_Arm(const Joint_Geometry *g, int side,
                                                   const Load_Case_Result *result,
                                                   double end_plate_z);
