// Set-ups of the basic components kept for a run: the components whose records follow from the
// joint, the side's prepared rows and a few values of the side's result (the column web panel,
// web and flange, the end plate, the beam flange and web, the bolts in tension and in shear and
// the bearing) give their outcome again, without building and comparing their records, when a
// later combination of the run brings the same joint, prepared side and values.
#pragma once
#include "joint/joint_record.h"
#include "joint/load_case_result.h"
#include "resistance/resistance_internal.h"

// The joint resistance opens the side's components without a list: the side's inputs are
// compared with the kept ones (or kept), and the ranges the kept set-ups write tested for zero,
// once, at its first kept set-up, for all of them.
// Nothing is opened while the component result memory is off. Closed by End_Kept_Setups (or
// the next Begin).
void Begin_Kept_Setups(const Joint_Record *joint, int side, const Load_Case_Result *result);
void End_Kept_Setups(void);

// The set-up of component n, every component's: where it goes through the kept outcomes, the
// kept one where it holds, else the set-up itself, whose outcome is then kept; any other set-up
// run while a side is open is taken to write anywhere in the side's result. Same return value
// as the set-up.
int Run_Kept_Setup(int n, const _Component_Call *c, int (*setup)(const _Component_Call *));

// Back to a fresh process: nothing open, no comparison, the counts 0. Test fixtures call it.
void Reset_Kept_Setups(void);

// Tests only: every outcome given again is also computed afresh on a copy of the combination's
// result and compared with it in every byte, in its return value and in the plastic-moduli
// switch; a difference counts (the kept outcome stands).
void Check_Kept_Setups(int on);
unsigned Kept_Setup_Hits(void);
unsigned Kept_Setup_Differences(void);
