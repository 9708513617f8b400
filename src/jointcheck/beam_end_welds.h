// Welds of a beam end to the column flange, end plate, intermediate plate or the other beam
// of a welded splice: the weld group of eight lines under the side's design forces, and the
// deviation forces of inclined flanges.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// side 0 right, 1 left; label names the member ("%sflansch"), null for "Träger". Stores U_sb
// (-1.0 when the welds cannot be verified) and folds it into U and U_max. Returns 0, or 1
// when the welds cannot be verified or the weld-group check fails. Detail above 2 acts as 2.
int Check_Beam_End_Welds(const Joint_Record *joint, int side, Load_Case_Result *result,
                         const char *label, FILE *list, int detail, int sketch);
