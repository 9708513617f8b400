// Intermediate plate of a welded beam splice or frame corner: the plate under the local
// normal force from the flanges' vertical shares and under the web's shear share, with the
// web welds on both sides, for one load case.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// a: the beam's load case ("am Träger"), b: the column's or second member's ("an der Stütze");
// both checks read and write the right-side block (side[0]) of each and fold into their
// U_max. a and b may be the same record. Returns 0, 1 when a utilisation cannot be computed or
// the plate computation failed, or the non-zero code of the plate's input check.
int Check_Local_Loads(const Joint_Record *joint, Load_Case_Result *a, Load_Case_Result *b,
                      FILE *list, int detail);
