// Joint check driver: prepares the caller's joint record, copies it into the calculation
// model, echoes the input, runs every load combination for every joint side (design forces,
// section at the cut, joint resistance, side checks, rotational stiffness) or the cover-plate
// splice checks, writes the results table and the final result, and hands the results back.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

// list: the open output list, or null to compute and hand back without writing anything.
// The record is normalised, its results array rebuilt and the results handed back into it.
void Run_Joint_Checks(Joint_Record *record, FILE *list);

// The calculation copy of the record as a run makes it before it draws the list's drawings
// from it (the record normalised as the run normalises it), nothing written or computed: the
// joint those drawings are drawn of. Valid until the next run or call.
const Joint_Record *Prepare_Joint_Check_Copy(Joint_Record *record);

// Appends " Lk n" (lc + 1) to the text naming failed load cases, comma-separated, while it is
// shorter than 50 characters; " ..." ends a text of 50 to 54 characters.
void Append_Failed_Case(char text[64], int lc);
