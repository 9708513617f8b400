// Section check of a spliced beam at the splice: the beam's profile under the moment stored
// in the beam's splice area and the force block's N and V.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// Which beam of a cover-plate splice. A type of its own, so that a call can never reach the
// side form of the joint checks (side 0 right) with the splice's numbering (1 right).
enum class Splice_Beam : int { Left = 0, Right = 1 };

// The splice form of the section check at the cut. Reads M_cut of the beam's splice area and writes U_sigma_cut and
// U_ct_cut there (not folded into U). Returns 0, or non-zero when the check cannot be made.
int Check_Section_At_Cut(const Joint_Record *joint, Splice_Beam which, Load_Case_Result *result,
                         FILE *list, int detail);
