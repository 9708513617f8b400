// Profile-manager client: starts the environment's profile manager (or its first-generation
// program) with a preselected name and a family filter, waits behind a small animated box
// until its window has closed and takes the chosen name from %TEMP%/PROFIL.
#pragma once
#include <cstdio>

// Window titles searched for the two generations (code page 1252).
extern const char Profile_Manager_Title[];
extern const char First_Profile_Program_Title[];
// The first-generation program in EXEC.
extern const char First_Profile_Program[];

// Stores a copy of the name with every blank written as '~'; null clears it.
void Set_Profile_Manager_Default(const char *name);
// Stores a copy of the family-letter filter (may be empty); null clears it.
void Set_Profile_Manager_Filter(const char *filter);

// wait 1: starts the manager, waits and returns the chosen name (blanks trimmed; valid until
// the next run) or null when nothing was chosen. wait 0: starts the first-generation program
// and returns null at once.
const char *Run_Profile_Manager(int wait);

// The box that the manager is not installed: its name, and that a profile is typed by name.
void Show_Profile_Manager_Missing(void);

// The first line of an answer file (at most 100 characters), its line end and outer blanks
// removed, in the answer buffer; an empty name when the file has no line.
const char *Read_Profile_Manager_Answer(FILE *file);

// No preselection, no filter, an empty answer, as at program start.
void Reset_Profile_Manager(void);
