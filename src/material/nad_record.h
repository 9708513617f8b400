// The national-annex parameter set of the process: the list of available sets
// (two built-in, the user's numbered files), the active set's name, its
// activation and the getters through which every check reaches its block.
// Everything here is process-wide state, activated on first use.
#pragma once

#include "material/nad_en1990.h"
#include "material/nad_en1991.h"
#include "material/nad_en1992.h"
#include "material/nad_en1993.h"
#include "material/nad_en1995.h"
#include "material/nad_en1996.h"
#include "material/nad_en1999.h"

// The parameter set: number, origin, variant, name and one block per Eurocode.
struct NAD_Record {
    int number; // 19 recommended values, 18 German annex, a user set its header's number; < 0 not
                // activated
    int user_flag; // 1 when loaded from a user file; -1 until the first activation
    int variant;   // third number of the file header; non-zero: the annex's alternative rules
    char name[28]; // "EC-Standard" after defaults, the header's name after loading
    EC0_Parameters ec0;
    EC1_Tables ec1;
    EC2_Parameters ec2;
    EC3_Parameters ec3;
    EC5_Parameters ec5;
    EC6_Parameters ec6;
    EC9_Parameters ec9;
};

// Defaults of a free-standing record (number 19, "EC-Standard", every block's
// defaults; the EN 1991 tables without definitions).
void Init_NAD_Record(NAD_Record *record);

// List of the available sets.
enum { NAD_LIST_CAPACITY = 300, NAD_NAME_SIZE = 28 };

struct NAD_List_Entry {
    int file_number; // 0 for the built-in sets, n for the user file NADS/<n>.NAD
    int number;      // the set's number from its file header
    char *name;      // heap copy
};

struct NAD_List {
    int count; // 0 while the list is not built
    NAD_List_Entry entries[NAD_LIST_CAPACITY];
    char *active_name; // heap copy; null until the first choice
    int active_number; // the active entry's number
};

void Load_NAD_List(void);
const NAD_List *Get_NAD_List(void);

// Activation of the active name's set.
int Activate_NAD(void);
void Set_Active_NAD_Name(const char *name); // null drops the name

// Blocks of the active set (never null; the first call activates the set).
EC0_Parameters *Get_EC0_Parameters(void);
EC1_Tables *Get_EC1_Tables(void);
EC2_Parameters *Get_EC2_Parameters(void);
EC3_Parameters *Get_EC3_Parameters(void);
EC5_Parameters *Get_EC5_Parameters(void);
EC6_Parameters *Get_EC6_Parameters(void);
EC9_Parameters *Get_EC9_Parameters(void);
int Get_NAD_Variant(void);
NAD_Record *Get_NAD_Record(void);

// Names.
const char *Get_Active_NAD_Name(void);
const char *Get_Active_NAD_Title(void);
int Get_Active_NAD_Number(void);

// Makes sure a set is active ("Deutschland" when none is).
void Ensure_Active_NAD(void);

// Test support: back to the state at program start (list, name, record, the
// application table, the built-in German concrete block and the factor cache).
void Reset_NAD_State(void);
