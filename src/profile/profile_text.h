// Profile record text form: the group of values that stores a profile inside the
// position's input file and inside every record text that embeds a profile. The
// writer writes the current version; the reader takes every version from the
// oldest on. Only input values are stored; section values are derived again.
#pragma once
#include <cstdio>

#include "profile/profile_record.h"

// Versions of the text form.
enum { PROFILE_TEXT_OLDEST = 0, PROFILE_TEXT_VERSION = 10 };
// The largest dimension the reader takes, mm; the profile dialog's fields hold to it.
const double Profile_Dimension_Max = 10000.0;

// Write and read: 0 on success, 1 on failure.
int Write_Profile_Record(FILE *file, const Profile_Record *rec);
int Read_Profile_Record(FILE *file, Profile_Record *rec);
// The same, with why it failed in reason (may be null): the field, its text as written and its
// range; the stream stands on the field's line.
struct Read_Reason;
int Read_Profile_Record_Reporting(FILE *file, Profile_Record *rec, Read_Reason *reason);

// Back to a fresh process: the two once-per-run notices on a changed profile manager not
// yet shown. Test fixtures call it.
void Reset_Profile_Text_Notices(void);
