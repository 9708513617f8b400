// Data check of a general joint before every calculation: normalises the geometry in place
// (switches that do not apply to the joint kind, clamped angles, derived dimensions),
// reports findings in the output list and as message boxes, and tells whether the joint
// may be calculated.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

// 0 when no error was found, 1 otherwise; a null geometry gives 0. model: the caller
// passes a calculation model; detail 0 only findings, above 0 heading and "ok" lines;
// messages: errors with a box text are shown as boxes.
int Check_Joint_Data(Joint_Geometry *geometry, int model, FILE *list, int detail, int messages);

// Allowed profile groups, ended by a negative entry. 0 allowed, 1 not allowed.
int Check_Profile_Type_Allowed(Profile_Record *profile, const int *groups, FILE *list,
                               int messages, const char *prefix);
int _Check_Profile_Type_Allowed(Profile_Record *profile, const int *groups, FILE *list,
                                int messages, const char *prefix);
