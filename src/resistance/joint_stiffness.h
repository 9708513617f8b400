// Rotational stiffness of one joint side for one load case (EN 1993-1-8 6.3): the stiffness
// coefficients of the basic components (Table 6.11), the effective coefficient of each
// tension bolt row, the equivalent lever arm and coefficient of several rows, S_j,ini, S_j
// and the rotation, with their report in the output list.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// Special values of a stiffness: infinitely stiff, and not determinable.
constexpr double STIFFNESS_INFINITE = 1e20;

// k_i in mm of component `component` (4x and 5x: 41, 51 the outer bolt pair of a four-bolt
// row) for bolt row `row` (from 0): 1e20 infinitely stiff or not computed for the side, 0 for
// a row without bolts, -1 after an error line.
double Calc_Stiffness_Coefficient(const Joint_Geometry *g, int side, int row, int component,
                                  const Side_Result *result, FILE *list, int detail);

// z_eq in mm of an end-plate side (0 for other sides, -1 when it cannot be determined).
double Calc_Equivalent_Lever_Arm(const Joint_Geometry *g, int side, const Side_Result *result,
                                 FILE *list, int detail);
// k_eq in mm of an end-plate side (0 for other sides and when z_eq <= 0.001).
double Calc_Equivalent_Stiffness(const Joint_Geometry *g, int side, const Side_Result *result,
                                 FILE *list, int detail);

// Stores S_j_ini, S_j and phi_j of the side; 0 when stored or nothing applies, 1 after a
// reported failure (the side result then keeps its values).
int Calc_Rotational_Stiffness(const Joint_Record *record, int side, Load_Case_Result *result,
                              FILE *list, int detail);
