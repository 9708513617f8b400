// The older form of the user's national annexes: all sets in one list file
// %DRAM%/NADs-EC2.DEF, and in a position's input file the set it used as the
// section "ACTIV_NAD_EC2" with its EN 1992, EN 1993 and EN 1995 blocks and a small
// load-factor block. Read only: the list is built once and a position's old
// section is matched against it, so that the annex can be chosen by name.
#pragma once
#include <cstdio>

#include "material/nad_en1992.h"
#include "material/nad_en1993.h"
#include "material/nad_en1995.h"

// The first part of the EN 1990 block in its older shape (92 doubles).
struct Old_Load_Factors {
    double gamma[4][7][2]; // persistent, accidental, seismic, serviceability: (sup, inf)
    double psi[12][3];     // psi0, psi1, psi2 of the building rows
};

struct Old_NAD_Entry {
    int number;    // 19 the EN values, 17 local definitions, else from the file
    int origin;    // 0 built-in first entry, 1 from the list file, 2 read from a data file
    char name[32]; // at most 25 characters from a file
    EC2_Parameters ec2;
    EC3_Parameters ec3;
    EC5_Parameters ec5;
    Old_Load_Factors load_factors;
    Old_NAD_Entry *previous, *next;
};

struct Old_NAD_List {
    Old_NAD_Entry *first, *last;
    int count;
    Old_NAD_Entry *current;
    int loaded;
};

// Load-factor block.
void Set_Old_Load_Factor_Defaults(Old_Load_Factors *block);
int Read_Old_Load_Factors(FILE *file, Old_Load_Factors *block);

// The list.
Old_NAD_Entry *New_Old_NAD_Entry(void);
Old_NAD_Entry *Load_Old_NAD_List(void);
const Old_NAD_List *Get_Old_NAD_List(void);
int Read_Old_Local_NAD(FILE *file);

// Test support: frees the list (back to "not loaded").
void Free_Old_NAD_List(void);
