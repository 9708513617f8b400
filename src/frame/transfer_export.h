// Transfer of the position's connection to the family's general joint program: the
// connection mapped onto a general joint record and written to "%TEMP%\Q9-MERTA#export.dat"
// with the active national annex; and the notice that this program imports nothing.
#pragma once
#include <cstdio>

#include "frame/position.h"

// Writes the transfer file for the program's position and reports the outcome.
void Export_Connection_Data(void);
// The joint record of the connection into file: 0 when written.
int Write_Connection_Export(FILE *file, const Typified_Connection *record);
void Show_No_Import_Notice(void);

// Test support: the export's joint record freed.
void Reset_Transfer_Export(void);
