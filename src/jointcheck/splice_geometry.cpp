/*
 * Both checks answer with the constant 1 whatever the input: the unnamed arguments are never read
 * and nothing is printed.
 */
#include "jointcheck/splice_geometry.h"

int Check_Splice_Plate_Widths(Splice_Plate_Set *, const Profile_Record *, const Profile_Record *,
                              double, double, double, int, FILE *, int, int, const char *) {
    return 1;
}

int Check_Splice_Bolt_Spacing(Splice_Plate_Set *, const Profile_Record *, const Profile_Record *,
                              int, FILE *, int, int) {
    return 1;
}
