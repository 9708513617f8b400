/*
 * Each check overwrites its own file-wide call record and returns 1 without looking at plates,
 * beams or list, so a reader finds the last arguments and the number of calls since the last
 * reset.
 */
#include "jointcheck/splice_check_standins.h"

Splice_Check_Call Splice_Width_Calls = {};
Splice_Check_Call Splice_Spacing_Calls = {};

void Reset_Splice_Check_Standins(void) {
    Splice_Width_Calls = {};
    Splice_Spacing_Calls = {};
}

int Check_Splice_Plate_Widths(Splice_Plate_Set *, const Profile_Record *, const Profile_Record *,
                              double, double web_position, double gap, int position,
                              const char *, FILE *, int, int) {
    Splice_Width_Calls.calls++;
    Splice_Width_Calls.last_position = position;
    Splice_Width_Calls.last_gap = gap;
    Splice_Width_Calls.last_web_position = web_position;
    return 1;
}

int Check_Splice_Bolt_Spacing(Splice_Plate_Set *, const Profile_Record *, const Profile_Record *,
                              int position, FILE *, int, int) {
    // This check takes no gap or web position, so those two fields stay zero in its record.
    Splice_Spacing_Calls.calls++;
    Splice_Spacing_Calls.last_position = position;
    return 1;
}
