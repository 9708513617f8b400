// Application table: which Eurocode blocks, and which optional parameter groups
// of them, the running program of the family shows. Read once from the
// application files %EXEC%/<directory>/APP<n>.DEF; the entry of the running
// program is found by the environment's current-object number.
#pragma once

enum { APPLICATION_CAPACITY = 300, APPLICATION_ALL_BLOCKS_MASK = 0x26F };

struct Application_Entry {
    char *name;               // upper case
    char *service;            // kind of object served ("Bauteil")
    char *option_strings[10]; // per EN 1990 .. EN 1999, or null
    int mask;                 // bit k: EN 199k used
    int application_number;
    int has_option_strings; // 1 when the file gave tokens, 0 when a number
};

struct Application_State {
    int loaded;
    int current_application; // -1 until determined, 0 when no entry applies
    int entry_found;
    int current_index;
    int current_mask;
    int all_rules;
    int count;
    Application_Entry entries[APPLICATION_CAPACITY];
};

// Loading and the current entry.
int Load_Application_Table(void);
int Get_Current_Application(void);
Application_State *Get_Application_State(void);

// Questions of the sheets and printed tables.
int Application_Uses_Option(int block, int position);
int Application_Has_Option_Strings(void);

// Test support: back to the state at program start (the table freed).
void Reset_Application_Table(void);
