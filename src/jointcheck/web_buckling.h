// Web buckling of a joint side (frame corners): decides whether the column web panel between
// its stiffeners and the beam web panel of a haunch need a plate/shear buckling verification
// after EN 1993-1-5, finds their dimensions, screens them and runs the chosen method, folding
// the result into the side's and the load case's governing utilisation.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// side 0 right, 1 left; result may be null (then the geometry's beam side is read and no
// utilisation is stored). Returns 0 when every panel passed or needed no verification, 1 when
// a panel cannot be verified. A utilisation above 1 travels through U_sc, U and U_max alone.
int Check_Web_Buckling_Stiffeners(Joint_Record *joint, int side, Load_Case_Result *result,
                                  FILE *stream, int level);
