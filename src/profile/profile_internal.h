// Private helpers of the profile modules: the older table's layout, floats from
// little-endian bytes and the case-insensitive name order of the catalogue.
// Not for use outside src/profile/.
#pragma once
#include <cstdio>

enum { PROFIL_RECORD_COUNT = 2364, PROFIL_RECORD_SIZE = 160, PROFILE_VALUE_COUNT = 35 };

// The older table's file name in DATA.
extern const char Profile_Table_File[];

// The table <data>/PROFIL opened for reading, by every reader of it; nullptr when data names
// none, or when it cannot be opened. A missing table is no failure (its profiles are not
// found); one that is there but cannot be read is noted for Get_Profile_Table_Failure and told
// once on standard error.
FILE *_Open_Profile_Table(const char *data);

// The float stored in four little-endian bytes.
float _Read_Float_LE(const unsigned char *bytes);
// Negative, 0 or positive as a sorts before, with or after b, letters compared in lower case.
int _Compare_Names_Nocase(const char *a, const char *b);
