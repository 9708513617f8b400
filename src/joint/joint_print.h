// Echo of a joint's input parameters in the output list: the column with its
// reinforcements, each beam side with profile, inclination, haunch and reinforcements, and
// the connection (bolts, end plate or flange cleats or cover plates, welds, ribs, layer).
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

// 1 when a profile of an unsuitable type was found (its notice is in the list), else 0.
// detail adds the section at the joint and the haunch dimensions.
int Print_Joint_Parameters(Joint_Geometry *geometry, FILE *list, int detail);
