// Process-wide switches of the section computation that the profile catalogue and the
// import of user sections turn on at their first use and never clear.
#pragma once

// 1: every section computation computes the full value set (outline path, plastic
// values, partial results) whatever the definition's request flags say.
extern int DWQB_Full_Values_Switch;
// 1: the computation that the definition's flag bit 0 requests always runs.
extern int DWQB_Flag0_Values_Switch;

// Back to the state of a fresh process (both 0); test fixtures call it.
void Reset_DWQB_Switches(void);
