// The EN 1992 parameters of the active national annex in the output list: the EN 1992-1-1
// table and, in the annex print, the EN 1992-1-2 (fire) and EN 1992-2 (bridges) tables.
// Which rows appear follows 33 relevance flags of the current application, which the
// EN 1992 sheet shares.
#pragma once
#include <cstdio>

enum {
    EC2_RELEVANCE_FLAG_COUNT = 33,
    EC2_FLAG_FURTHER_SITUATIONS = 1,
    EC2_FLAG_FIRE = 27,
    EC2_FLAG_BUILDINGS = 30,
    EC2_FLAG_BRIDGES = 31
};

// Recomputes the flags for the current application.
void Set_EC2_Relevance_Flags(void);
// Flag k as last computed; 0 outside 0..32.
int Get_EC2_Relevance_Flag(int flag);

// Sets the flags, then writes the EN 1992-1-1 table; 1 without a list, else 0.
int Print_EC2_Parameters(FILE *list);
// The heading of the annex parameters, the EN 1992-1-1 table, then the fire and bridge
// tables when their flags are set; 1 without a list, else 0.
int Print_EC2_NAD_Parameters(FILE *list);

// Test support: all flags off, as at program start.
void Reset_EC2_Relevance_Flags(void);
