// Internal operations of the joint check driver: the final result over the load cases and the
// text naming the failed load cases.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

// U_gov and governing_case of the calculation copy from its results (nothing when
// check_failed is set).
void _Find_Governing(Joint_Record *copy);
// S_j_min, S_j_ini_at_min and phi_j_at_min of both sides.
void _Find_Minimum_Stiffness(Joint_Record *copy);
// The governing results and "Endergebnis" of a run with active checks; list may be null.
// failed_text names the failed load cases, first_failed the first of them (0-based, -1 none).
void _Write_Final_Result(Joint_Record *copy, FILE *list, int detail, const char *failed_text,
                         int first_failed);
