// The EN 1990 factor tables of the active national annex in the output list (partial
// factors for actions and combination factors, buildings and bridges) and their edit
// sheet; each shows the buildings or the bridges part only when the current application
// uses it.
#pragma once
#include <cstdio>

struct EC0_Parameters;

// The tables into the open list; 1 without a list, else 0 (also when nothing is due).
int Print_EC0_Parameters(FILE *list);
// The two collapsible panels of the block on the view area; the fields write into the block
// and are editable only with editable set.
void Edit_EC0_Parameters(int area, EC0_Parameters *block, int editable);
// Test support: both panels open, as at program start.
void Reset_EC0_Sheet(void);
