// Result tables of the joint checks: per joint side the utilisations of every check that
// applies, U and the rotational stiffness over the load combinations, and the table of both
// sides' stiffnesses with the combinations' utilisation and the residuals of the node
// equilibrium.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

// One table per present side (right, then left); title is appended to the heading of a
// one-sided joint when longer than one character. Nothing for a null list.
void Print_Utilisation_Table(const Joint_Record *joint, FILE *list, const char *title);
// At most one table; only for beam-to-column joints and T-joints. Nothing for a null list.
void Print_Stiffness_Table(const Joint_Record *joint, FILE *list);
