// Internal operations of the joint model shared by its modules.
#pragma once
#include "joint/joint_record.h"

// Header switches of the calling program of the family (this program keeps the defaults).
void _Apply_Program_Header_Switches(Joint_Record *record);
