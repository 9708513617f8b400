// Profile parameter print: the parameters of one profile in the output list, in a
// long form (every dimension named in words, two to a line) or a short form (symbols
// and values on one line), with the construction, on request the section values and
// the steel.
#pragma once
#include <cstdio>

#include "profile/profile_record.h"

// Option bits: print the material; bits 1 and 2 go on to the material print.
enum { PROFILE_PRINT_MATERIAL = 0x1 };

// Print. Nothing is written for a missing stream or profile.
void Print_Profile_Parameters(Profile_Record *profile, FILE *stream, int long_form, int with_values,
                              int options);

// Principal moments of area (mm⁴) from I_y, I_z and I_yz, major first when I_yz < 0 or
// I_y > I_z (the order the print shows).
void Calc_Profile_Principal_Moments(const Profile_Record *profile, double *i1, double *i2);
