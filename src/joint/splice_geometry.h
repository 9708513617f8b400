// Geometric checks of a cover-plate splice position for the joint's data check: the plate
// widths against the beams' flanges and webs, the derived distances of the plate set, and
// the edge distances and spacings of its bolts.
#pragma once
#include <cstdio>

#include "joint/splice_plate.h"
#include "profile/profile_record.h"

// Derives the set's distances (face offsets, w1, w2, e11, e22) and checks the plates against
// the beams. position: SPLICE_*; dz: offset of the right beam's system line below the left
// one's, web_position: web-plate centre below the left system line, gap: gap between the
// beam ends (mm). Either profile may be null: the checks needing it are skipped.
// Returns 0, or 1 on an error (written into the list with the label).
int Check_Splice_Plate_Widths(Splice_Plate_Set *set, const Profile_Record *left,
                              const Profile_Record *right, double dz, double web_position,
                              double gap, int position, FILE *list, int message_boxes, int unused,
                              const char *label);

// Checks edge distances and spacings of both bolt groups; print > 0 writes each check.
// Groups larger than the flange tables hold are refused. Returns 0, or 1 on an error.
int Check_Splice_Bolt_Spacing(Splice_Plate_Set *set, const Profile_Record *left,
                              const Profile_Record *right, int position, FILE *list,
                              int message_boxes, int print);
