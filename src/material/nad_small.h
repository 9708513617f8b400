// Small entries of the national-annex module that the program's start and the
// EN 1991 tables use.
#pragma once

// Does nothing; the program's start calls it once.
void NAD_Startup_Stub(int unused = 0);

// Reads the EN 1991 tables named "DIN 1055-(4+5)" from the environment's table
// file into the active set; non-zero when that record was found.
int Load_EC1_Tables_DIN_1055(void);
