// Preparation of a joint's members and materials before it is checked or drawn: profile
// checks, reinforcements switched off where they cannot exist, stiffeners clipped to the
// web, least effective welds, the haunch and the section at the joint, every part's
// material for its own thickness, the joint fastener distributed; the standard options.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

// 0, or 1 when a part failed its preparation. column_mode: the column profile is copied
// into the member and the texts name the column. Null side: 0.
int Prepare_Member_Data(Beam_Side_Data *side, int web_plate_argument, int column_mode,
                        const Profile_Record *column_profile, FILE *list, int web_plate_level,
                        int messages);
int Prepare_Column_Data(Column_Data *column, int web_plate_argument, FILE *list,
                        int web_plate_level, int messages);
// The record's uniform-fastener switch.
int Prepare_Joint_Materials(Joint_Record *record);
void Normalize_Joint_Record(Joint_Record *record);
