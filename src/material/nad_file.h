// National-annex files: the container of a set ("NAD/Version 1", the header with
// number, «name» and variant, one section per Eurocode), the loading and saving
// of a set, the forward section search of the block readers, and the one-time
// conversion of the old list of user sets into numbered files.
#pragma once
#include <cstdio>

struct NAD_Record;

// Whole files.
int Write_NAD_File(FILE *file, const NAD_Record *record);
int Read_NAD_File(FILE *file, NAD_Record *record);
// Why the last Read_NAD_File refused a set (a value not finite, a partial factor out of
// range, named with its value); empty after a sound read or a file of another format.
const char *Get_NAD_Read_Failure(void);

// Sets by file number (0: the built-in set of the local name in %DATA%/NAD).
int Load_NAD(int file_number, const char *local_name, NAD_Record *record);
int Save_NAD(int file_number, const NAD_Record *record);
int Export_Active_NAD(const char *path_stem);

// Conversion of the old list into %DRAM%/NADS (once per user directory).
int Safeguard_Proper_Version(void);

// Searches forward for a line beginning with key, stopping at a line beginning
// with stop_key: 1 found (position after it, an integer after the key into out),
// 2 stop key reached, 0 end of file (both with the position restored).
int Find_Section_Line(FILE *file, const char *key, const char *stop_key, int *out);
