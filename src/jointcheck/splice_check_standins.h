// Stand-ins of the cover-plate splice checks until the splice checks exist: they record
// their arguments and report a failure, so that no cover-plate splice passes unchecked.
#pragma once
#include <cstdio>

#include "jointcheck/splice_plate.h"
#include "profile/profile_record.h"

// 1 (not checked).
int Check_Splice_Plate_Widths(Splice_Plate_Set *set, const Profile_Record *beam_1,
                              const Profile_Record *beam_2, double offset, double web_position,
                              double gap, int position, const char *label, FILE *list,
                              int messages, int detail);
int Check_Splice_Bolt_Spacing(Splice_Plate_Set *set, const Profile_Record *beam_1,
                              const Profile_Record *beam_2, int position, FILE *list,
                              int messages, int detail);

// What the stand-ins were last called with (test support).
struct Splice_Check_Call {
    int calls;
    int last_position;
    double last_gap;
    double last_web_position;
};
extern Splice_Check_Call Splice_Width_Calls;
extern Splice_Check_Call Splice_Spacing_Calls;
void Reset_Splice_Check_Standins(void);
