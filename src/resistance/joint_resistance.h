// Joint resistance of one side and load case by the component method (EN 1993-1-8 6.2.7):
// chooses and computes the basic components, then assembles the row, group, moment, axial and
// shear resistances, or the N-M-V distribution, into the side's result block and the chapters
// "Grundkomponenten" and "Anschlusstragfähigkeit" of the output list.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"
#include "resistance/row_resistance.h"

// joint: the calculation copy (its component bit set is adjusted to the side's member copy).
// level: output level 0..2; print_components: write the chapter of the basic components;
// message: show a message box when a component fails. The side's any_component_flag and
// moment_component_flag are set anew by every call. Returns 0 when assembled (also with no
// component to compute), the result of Select_Basic_Components when it refuses, 1 on a failed
// component, wrong web plates, a failed N-M-V interaction or an M12 row failing its bearing.
int Calc_Joint_Resistance(Joint_Record *joint, int side, Load_Case_Result *result, FILE *list,
                          int level, int sketch, int print_components, int message);

// The options of the assembly as the calculation copy holds them for one side.
void Get_Row_Assembly_Options(const Joint_Record *joint, int side, const Side_Result *s, int level,
                              int print_components, Row_Assembly_Options *o);
