// Dimensioned drawing of the whole joint in the output list. Until the joint drawing is
// built it draws nothing and returns 0, so that later sketches choose their scale freely.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

// sides: the side count or a side index; scale: the wanted 1:n or 0. Returns the scale used.
int Draw_Joint_Sketch(const Joint_Record *joint, int sides, int mode, double scale,
                      int load_kind, FILE *list, int detail, int drawing);
