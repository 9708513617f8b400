// Design forces of one joint side in one load combination ("Bemessungsgrößen"): the forces
// at the cuts stored in the side's result block, the mirrored model, the elastic tension
// zone, the 5 % rule, the moment at the plate face, the flange forces and the load state.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// 1 when no bolt row lies in the elastic tension zone (the side is not checked), else 0.
int Calc_Design_Forces(Joint_Record *joint, Load_Case_Result *result, int lc, int side, FILE *list,
                       int detail, int sketch, int intermediate, int variant);
