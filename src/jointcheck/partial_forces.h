// Joint resistance with partial internal forces: every basic component with a resistance is
// checked against the force that the flange forces, the beam shear and the column web shear
// put on it; the largest utilisation becomes the side's U_Gk.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// side 0 right, 1 left. Returns 1 when a utilisation could not be computed, else 0.
int Check_Partial_Forces(const Joint_Record *joint, int side, Load_Case_Result *result,
                         FILE *stream, int level);
