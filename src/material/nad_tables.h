// The tables of all national-annex blocks in the output list and the display options,
// with which the user decides whether the sheets and tables show all rules or only those
// of one application of the family.
#pragma once
#include <cstdio>

// The tables of every block whose group of programs is in use (EN 1992, 1993, 1995, 1999;
// the EN 1996 group never is here); 1 without a list, else 0.
int Print_NAD_Tables(FILE *list);
// The EN 1990 tables, when any group is in use; 1 without a list, else 0.
int Print_EC0_Table_If_Used(FILE *list);

// The display-options sheet; 1 when confirmed with OK (the chosen application, or all rules,
// becomes current), else 0.
int Edit_Display_Options(void);
// Height in pixels of the sheet for count applications on a screen height pixels high.
int Display_Options_Height(int count, int screen_height);

// Test support: the sheet centred on the screen again, as at program start.
void Reset_Display_Options(void);
