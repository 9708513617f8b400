// Section check of a spliced beam at the splice: the beam's profile under the moment stored
// in the beam's splice area and the force block's N and V.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "jointcheck/load_case_result.h"

// The form taking a const record; the side form of the other joint checks takes a modifiable
// one. beam: 1 right, 0 left. Reads M_cut of the beam's splice area and writes U_sigma_cut and
// U_ct_cut there (not folded into U). Returns 0, or non-zero when the check cannot be made.
int Check_Section_At_Cut(const Joint_Record *joint, int beam, Load_Case_Result *result, FILE *list,
                         int detail);
