// Checks of one joint side for one load case after its joint resistance: bending and axial
// force (6.2.7.1 with the 5 % rule, or the N-M-V interaction), shear through the bolts, shear
// of the column web, beam web and end plate, then the further checks in a fixed order and the
// side's result block.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// side 0 right, 1 left; joint_kind: the kind of the caller's record (0 for the second model
// of a frame corner); label names the member in headings, null for "Träger"; sketch is handed
// to the weld-group check. Returns 0 when every check could be carried out, 1 when one could
// not or a utilisation cannot be computed. Detail above 2 acts as 2.
int Run_Side_Checks(Joint_Record *joint, int side, Load_Case_Result *result, int joint_kind,
                    const char *label, FILE *list, int detail, int sketch);
