// Load-combination table of the output list: each combination of partial factors applied to
// numbered load cases printed as a formula such as 1.35╬/.╬r(Lf1+Lf2)+1.5╬/.╬rLf3, load cases
// with the same factors grouped in brackets behind their common factors. The labels of the last
// table can be fetched one by one.
#pragma once
#include <cstdio>

// One combination; the record owns its name and factor arrays.
struct Load_Combination {
    char *name;             // or null
    int situation;          // design situation code
    double *first_factors;  // one per load case
    double *second_factors; // one per load case
};

struct Load_Combination_List {
    int two_line_head; // not 0: table flags 0x1 and 0x8, else 0x1
    int no_names;      // 0: a column "Bezeichnung" with the names
    int no_situations; // 0: a column "Bemessungssit." with the situation texts
    int load_case_count;
    int *load_case_numbers; // printed in the labels; -1 leaves the load case out
    int combination_count;
    Load_Combination *combinations;
    const char *(*situation_text)(int code);   // or null
    const char *(*load_case_label)(int index); // or null: "Lf" and the number
};

// Record.
void Init_Load_Combination_List(int load_cases, int combinations, Load_Combination_List *list);
void Free_Load_Combination_List(Load_Combination_List *list);

// Table and labels.
void Write_Load_Combination_Table(FILE *list_stream, Load_Combination_List *list);
const char *Get_Combination_Label(int index);

// Test support: the labels of the last table as at program start (none).
void Reset_Load_Table_Print(void);
