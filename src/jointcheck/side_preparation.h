// Preparation of every joint side for every load combination before the checks: the beam
// member copy in the combination's orientation (mirrored under a negative moment), the
// flange and web welds and the bolt-row geometry in input or reversed order.
#pragma once
#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// Fills the side blocks of results, one record per load combination of joint; always 0.
// Writes nothing, allocates nothing.
int Prepare_Side_Load_Cases(Joint_Record *joint, Load_Case_Result *results);
// The same for load case lc alone, into result: for a caller that keeps one work record for
// the load case it computes instead of a whole array.
void Prepare_Side_Load_Case(Joint_Record *joint, int lc, Load_Case_Result *result);
// One side s of load case lc, for a caller that sets the joint up for each side (the lower
// column turned over for the left side) before the side is prepared and computed.
void Prepare_One_Side_Load_Case(Joint_Record *joint, int s, int lc, Load_Case_Result *result);
