// Default and named profiles: the setters that start a record with a default catalogue
// profile, a named catalogue profile, the default flat bar or a flat bar from a plate,
// each derived silently; and the net area of a profile with holes.
#pragma once
#include "material/steel_plate.h"
#include "profile/profile_record.h"

// Default catalogue profiles: the result of the derivation (1 when the catalogue does
// not know the name). REQUIRES: a record.
int Init_Profile_HE280A(Profile_Record *rec);
int Init_Profile_L150X100X10(Profile_Record *rec);
int Init_Profile_L120X10(Profile_Record *rec);
int Init_Profile_L100X10(Profile_Record *rec);
int Init_Profile_T100(Profile_Record *rec);
int Init_Profile_R88_9x5(Profile_Record *rec);

// The flat bar 100 x 10 with the default steel. REQUIRES: a record.
int Prepare_Profile_Silent(Profile_Record *rec);

// A catalogue profile by name with the record's steel kept: 0 on success, 1 when the
// record is missing, the catalogue does not know the name or the name's family has no
// profile type.
int Set_Profile_From_Name(Profile_Record *rec, const char *name);

// A flat bar of the plate's breadth, thickness and material. REQUIRES: a record.
int Set_Profile_From_Plate(const Steel_Plate *plate, Profile_Record *rec);

// Area less n holes of d x t (mm²); for an angle with equalise_first the longer first
// leg is taken as long and thick as the second first (clear: the second as the first).
double Calc_Profile_Net_Area(const Profile_Record *rec, int equalise_first, int n, double d,
                             double t);
