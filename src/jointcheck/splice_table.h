// Table of the splice utilisations of every load case after the load-case checks.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

// Writes "Ausnutzungen" from the joint's load-case results; nothing without a list.
void Print_Splice_Utilisation_Table(const Joint_Record *joint, FILE *list);
