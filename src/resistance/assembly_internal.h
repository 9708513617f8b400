// Helpers shared by the modules of the joint resistance assembly.
#pragma once
#include "joint/load_case_result.h"

// 1 when basic component number was computed for the side (bit number-1 of status_flags).
int Component_Computed(const Side_Result *s, int number);
// A row count from the record bounded to the per-row arrays.
int Rows_In_Tension_Count(int n);
// Flange compression resistances: the smaller of the stored value (below 0.001 not yet set)
// and components 1 (V_wp,Rd/beta_j), 2, 7, 20 and, when asked, 15.
void Calc_Flange_Compression_Resistances(Side_Result *s, int with_15);
