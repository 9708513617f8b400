// Standard designations: turns the family's small standard numbers (0 to 32)
// into the designation printed in headings and short references, the lines of
// the standard's literature entry (the national-annex line only while the German
// annex is active), and reads the version text of a program of the family.
// Every text lives in a static buffer that the next call of the same kind overwrites.
#pragma once

// Designations.
const char *Get_Standard_Designation(int number, int with_edition, int short_form);

// Literature: fills lines[0..9] and returns how many carry the entry.
int Get_Standard_Literature(int number, const char *lines[10]);

// Edition of the German concrete standards: 1 the older editions (start), 0 the newer.
void Set_Standard_Edition_Selector(int value);
int Get_Standard_Edition_Selector(void);

// Prestandard of EN 1992-1-2 in the literature (0 at start).
void Set_EN_1992_1_2_Prestandard(int value);
int Get_EN_1992_1_2_Prestandard(void);

// Version text of the program in %EXEC%/<directory>, or null; failure (may be null) names the
// file and the errno where it is there but cannot be read.
struct Version_File_Failure;
const char *Read_Version_File(const char *directory, Version_File_Failure *failure = nullptr);

// The active set's name and its heading form (declared with the set in
// material/nad_record.h; repeated here for the writers of headings).
const char *Get_Active_NAD_Name(void);
const char *Get_Active_NAD_Title(void);

// Test support: the edition and prestandard selectors as at program start.
void Reset_Standard_Designations(void);
