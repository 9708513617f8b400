// N-M-V interaction of a bolted end-plate side: the side described as force carriers (bolt
// rows in tension and shear, the two flanges in compression, groups of rows) in kN and m, the
// largest multiple of its design forces found by the linear programme, and the resulting
// distribution of forces stored into the side's result block.
#pragma once
#include <cstdio>

#include "joint/load_case_result.h"
#include "resistance/joint_nmv.h"
#include "resistance/row_resistance.h"

// Number of tension groups of the model (column side, then end-plate side).
int Count_NMV_Tension_Groups(const Row_Assembly_Options *o, const Side_Result *s);
// Fills a model made with (bolt rows, 2, groups, 0) from the side: rows, compression centres,
// groups and the load direction dN, dM, dV (tension positive). caps gets the bolt-row caps
// 0.95 n_b,r / n_b sum F_t,Rd in kN (SIDE_RESULT_ROWS entries; 0 without component 10).
void Fill_NMV_Model(const Row_Assembly_Options *o, const Side_Result *s, NMV_Model *model,
                    double *caps);

// Runs the interaction for the side and writes its distribution and U_MNV. Returns 0 when the
// interaction is done (also when no model is needed), 1 when it failed: the message is written,
// the values it stored are cleared, and the caller goes on without the interaction.
int Calc_NMV_Distribution(const Row_Assembly_Options *o, Side_Result *s, FILE *list);
