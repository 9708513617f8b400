// EN 1991 block of the national-annex set: up to ten wind and snow tables whose
// shapes come from the environment's definition file and whose values come, per
// national annex, from a values file in which each annex has a record of its own.
// The block owns its tables; a table owns its texts and values.
#pragma once
#include <cstdio>

enum { EC1_TABLE_SLOTS = 10 };

struct EC1_Table {
    char *title;       // first line after the "#TAB" line
    char *subtitle;    // second line
    char *description; // line after the table's "~TAB" line of the values file, or null
    char *word;        // the word ending the definition
    int columns, rows; // matrix size (both at least 1)
    int valid;         // 1 when values were read for the current annex
    int layout[8];     // not interpreted here (4 and 5 stored as differences to 0 and 1)
    double *values;    // rows x columns, row after row
};

struct EC1_Tables {
    int mode;                           // 1 or 2: from the values file, then set by the variant
    int data_1, data_2;                 // from the "~DATA" line
    int choices[EC1_TABLE_SLOTS];       // from the "~TAB99" line
    EC1_Table *tables[EC1_TABLE_SLOTS]; // slot i: table number i + 1, or null
};

// Definitions and values.
int Load_EC1_Table_Definitions(EC1_Tables *block);
void Set_EC1_Defaults(EC1_Tables *block);
void Load_EC1_Values(int user_flag, const char *name, EC1_Tables *block);
int Load_EC1_Values_From_File(const char *path, const char *name, EC1_Tables *block);
void Apply_EC1_Variant(EC1_Tables *block, int variant);

// Write (the writer from the mode on; Save adds "#NAD" and the name in the user's file).
int Write_EC1_Values(FILE *file, const EC1_Tables *block);
int Save_EC1_Values(int append, const char *name, const EC1_Tables *block);

// Compare (non-zero when different), copy (returns data_2), free, check.
int Compare_EC1_Tables(const EC1_Tables *a, const EC1_Tables *b);
int Copy_EC1_Tables(EC1_Tables *destination, const EC1_Tables *source);
void Free_EC1_Tables(EC1_Tables *block);
int Check_EC1_Tables(void);
