// Web stiffeners of a joint side: the stiffener forces from the side's design forces, then
// the column stiffeners (compression, tension, intermediate, diagonal; head plate and tension
// plate of a frame corner), the stiffener of a haunched beam and the triangular rib, each
// checked as a rib or plate; the largest utilisation becomes the side's U_ss.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// side 0 right, 1 left; frame_corner: the joint as entered is a frame corner and this is its
// first calculation model. Returns 0, or 1 when a stiffener could not be verified.
int Check_Web_Stiffeners(const Joint_Record *joint, int side, Load_Case_Result *result,
                         int frame_corner, FILE *stream, int level);
