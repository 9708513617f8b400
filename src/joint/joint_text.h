// Joint record text form: record version 18 with geometry version 43, blank-separated;
// the reader takes every older version and converts it (the transfer file for the
// family's joint program holds it).
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

enum { JOINT_RECORD_VERSION = 18, JOINT_GEOMETRY_VERSION = 43 };

// Set while a transfer file of another program of the family is read: no notices, the
// import wording of the version check. This program never sets it.
extern int Joint_Import_Mode;
void Reset_Joint_Text_State(void);

// 0 on success, 1 on a failed write or a record that cannot be written (bolt rows
// outside 0..20).
int Write_Joint_Record(FILE *file, Joint_Record *record);
int Write_Member_Section_Data(FILE *file, const Beam_Side_Data *side);

// 0 on success, 1 on a read error, an unsupported version or bolt rows outside 0..20,
// 2 when no joint was stored (the example joint is set). REQUIRES: an initialised record.
int Read_Joint_Record(FILE *file, Joint_Record *record);
int Read_Member_Section_Data(FILE *file, Beam_Side_Data *side, int geometry_version);
