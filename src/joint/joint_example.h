// The example joint: HE 280 A profiles with end plates, bolts, welds and flange cleats; the
// reader sets it when a stored record holds no joint.
#pragma once
#include "joint/joint_record.h"

void Set_Example_Joint_Geometry(Joint_Geometry *geometry);
void Set_Example_Joint(Joint_Record *record);
