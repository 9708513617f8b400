// Lever arm of one joint side (EN 1993-1-8 6.2.7, Figure 6.15): the distance between the
// centre of tension and the centre of compression, chosen by the side's kind of connection
// (welded, bolted end plate, bolted flange cleats), with an optional report of its formula.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// Process-wide switch: while 1, end-plate sides with several tension rows take the approximate
// lever arm instead of z_eq. The elastic shear-panel and web-buckling checks raise it while
// they run. 0 at start.
extern int Lever_Arm_Approximation;
void Reset_Lever_Arm_Approximation(void);

// Returns z in mm (0 with a null side result or an unknown connection kind).
// tension_to_centroid: distance from the centre of tension to the centroid;
// centroid_to_compression: distance from the centroid to the centre of compression.
// Both are set to 0 first; either may be null. Reports only with a stream and detail > 1.
double Calc_Lever_Arm_By_Joint_Type(const Joint_Geometry *g, int side, const Side_Result *result,
                                    double *tension_to_centroid, double *centroid_to_compression,
                                    FILE *list, int detail);
