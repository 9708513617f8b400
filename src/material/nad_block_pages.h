// Output-list prints and edit pages of the national-annex blocks of EN 1995 (timber),
// EN 1996 (masonry) and EN 1999 (aluminium). Which groups and rows they show follows the
// current application (option strings, or the fixed lists of the family's programs).
#pragma once
#include <cstdio>

struct EC5_Parameters;
struct EC6_Parameters;
struct EC9_Parameters;

enum { EC5_GROUP_COUNT = 9 };

// Prints of the active set's block; 1 without a list, else 0 (also when the block is
// missing, then nothing is written).
int Print_EC5_Parameters(FILE *list);
int Print_EC6_Parameters(FILE *list);
int Print_EC9_Parameters(FILE *list);

// Decides the nine EN 1995 display groups; the EN 1995 page and print call it first.
void Select_EC5_Groups(void);
// Group flag g (0..8) as the last Select_EC5_Groups decided; 0 outside.
int Get_EC5_Group(int group);

// Edit pages on a scrollable view area; the fields write into the block and are editable
// only with editable set. The collapsible panels keep their open state for the process.
void Edit_EC5_Parameters(int area, EC5_Parameters *block, int editable);
void Edit_EC6_Parameters(int area, EC6_Parameters *block, int editable);
void Edit_EC9_Parameters(int area, EC9_Parameters *block, int editable);

// Test support: groups off and every panel open, as at program start.
void Reset_NAD_Block_Pages(void);
