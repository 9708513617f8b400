// Legacy profile table and look-up by name: the 35 values, code and result number of a
// rolled profile from the catalogue (profile manager usable) or from the older table
// %DATA%/PROFIL with its bounded bisection; the memory of the last look-up; the family
// code and shape class of a name; the round-tube sizes and their PROFIL names.
#pragma once
#include <cstdio>

enum { PROFILE_TABLE_VALUES = 35, PROFILE_CATALOGUE_RESULT = 65536, ROUND_TUBE_DIAMETERS = 55 };

// Look-up: the PROFIL record number (1..2364), 65536 for a catalogue profile, 0 when not
// found. values receives 35 floats, code (at least 8 characters) the four code characters.
int Lookup_Profile_Values(const char *name, float *values, char *code);
// The last open of %DATA%/PROFIL since Forget_Profile_Table_Failure that failed on a file that
// is there but cannot be read (a folder, a FIFO, no permission), for the list in red: "<path>:
// <reason>" in German; "" when every open found it or it is missing. The open told the failure
// on standard error in one line, once for each new one.
const char *Get_Profile_Table_Failure(void);
// That failure in red in the list, "Die Profiltabelle kann nicht gelesen werden (<path>:
// <reason>) !!", beside the final result; nothing without one.
void Write_Profile_Table_Failure(FILE *list);
// A computation forgets the failures before it: its list names only those of its own opens.
void Forget_Profile_Table_Failure(void);
// In the window, where a look-up found the table unreadable: a "Lesefehler" box that names the
// failure noted (Get_Profile_Table_Failure) as the list does, "Die Profiltabelle kann nicht
// gelesen werden" and "(<path>: <reason>):", then "<profile> kann nicht gelesen werden." and
// what follows from it (null: nothing). Shown once for each failure: the window's many look-ups
// of one table say it once, and again only for another failure or after the table was read.
// 1 when shown; 0 without a failure, or when it was told.
int Show_Profile_Table_Failure(const char *profile, const char *consequence);
// Whether a look-up has anything to search: a usable profile manager's catalogue, or the
// older table %DATA%/PROFIL that can be opened. 0 when DATA is unset or names no table.
int Is_Profile_Table_Available(void);

// Bounded bisection over count records of the open table; the key is cut at its first
// blank. Search: the record number or 0; Find: 0 when found, 1 when not.
int Search_Profile_Table(char *key, FILE *file, int count, float *values, char *code);
int Find_In_Profile_Table(char *key, FILE *file, int count, float *values, char *code);

// Family code (0 unknown, 1 I/H, 2 tee, 3 channel, 4 rectangular hollow, 5 angle, 6 Z,
// 7 tube, 11 flat, 12 round bar) and shape class (-1 for none) of a name.
int Get_Profile_Family(const char *name);
int Get_Profile_Shape_Class(const char *name);

// Round tubes: diameter index 0..54, wall index 0..37.
void Find_Round_Tube_Name(int diameter_index, int wall_index, char *name);
int Parse_Round_Tube_Name(const char *name, int *diameter_index, int *position, int *wall_index);
void Clamp_Round_Tube_Indices(int *diameter_index, int *wall_index, int *position);
void Fill_Tube_Diameter_List(int list, int colour);
void Fill_Tube_Thickness_List(int diameter_index, int list, int colour);

// Back to a fresh process: the look-up memory empty. Test fixtures call it.
void Reset_Profile_Table(void);
// Test support: the opens of the table after the next kept ones fail with the errno error, as a
// table that became unreadable while the program ran (error 0: none).
void Set_Profile_Table_Open_Fault(int kept, int error);
// The round (1..11) in which the last Search_Profile_Table found its key, 0 when it did
// not (for tests and the benchmark).
int Get_Profile_Search_Rounds(void);
