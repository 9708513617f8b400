// The national-annex parameter set of the process: the list of available sets
// (two built-in, the user's numbered files), the active set's name, its
// activation and the getters through which every check reaches its block.
// Everything here is process-wide state, activated on first use.
#pragma once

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
    char *active_name;  // heap copy; null until the first choice
    int active_number;  // the active entry's number
};

void Load_NAD_List(void);
const NAD_List *Get_NAD_List(void);

// Activation of the active name's set.
int  Activate_NAD(void);
void Set_Active_NAD_Name(const char *name); // null drops the name

// Names.
const char *Get_Active_NAD_Name(void);
const char *Get_Active_NAD_Title(void);
int Get_Active_NAD_Number(void);

// Makes sure a set is active ("Deutschland" when none is).
void Ensure_Active_NAD(void);
