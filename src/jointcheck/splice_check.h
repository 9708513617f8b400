// Verification of a bolted cover-plate splice for one load case: per beam the net-section
// stresses, the load sharing, the flange and web splices, the section at the cut and the
// governing utilisation, written into the load case's results.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// load_case: zero-based index, -1 at detail level 3. Returns 0 when the splice was verified,
// 1 when there are no splice plates or a check could not be made.
int Check_Splice_Plates(const Joint_Record *joint, int load_case, Load_Case_Result *result,
                        FILE *list, int message_boxes);

// Back to a fresh process: the bolt tables.
void Reset_Splice_Check_State(void);
