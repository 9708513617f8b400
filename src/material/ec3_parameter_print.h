// Tables of the active national annex's EN 1993 values in the output list: which of the ten
// rows the running application shows, the EN 1993-1-1 table (with the EN 1993-1-2 fire row)
// and the EN 1993-1-5 table, each headed by the standard's designation and the annex's name.
#pragma once
#include <cstdio>

enum { EC3_PRINT_ROW_COUNT = 10 };

// Decides the ten row flags from the application table; every print calls it first.
void Set_EC3_Print_Rows(void);
// Row flag k (0..9) as the last Set_EC3_Print_Rows decided it; 0 outside the range.
int Get_EC3_Print_Row(int row);
// The tables into the open list; 0 on success (also when nothing is due), 1 without a list.
int Print_EC3_1_Parameters(FILE *list);
int Print_EC3_1_5_Parameters(FILE *list);
int Print_EC3_1_8_Parameters(FILE *list);
int Print_EC3_1_9_Parameters(FILE *list);
int Print_EC3_6_Parameters(FILE *list);
// A heading for all EN 1993 tables, then the five tables above; 1 without a list.
int Print_EC3_Tables(FILE *list);
// Back to a fresh process: all rows off.
void Reset_EC3_Print_Rows(void);
