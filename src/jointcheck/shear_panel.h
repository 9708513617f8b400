// Elastic shear-panel check of a joint side: the column web panel between the transverse
// stiffeners and the beam web panel of a haunch are verified as ideal shear fields (corner
// forces, boundary-member forces, shear flows, shear stresses, boundary stiffeners and the
// weld around a web plate); the largest utilisation becomes the side's U_sw.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// side 0 right, 1 left. A detail level above 2 acts as 2. Returns 0, or 1 when a panel cannot
// be verified or the web-plate weld check fails. Folds U_sw into the side's U and U_max.
int Check_Elastic_Shear_Panel(const Joint_Record *joint, int side, Load_Case_Result *result,
                              FILE *stream, int level);
