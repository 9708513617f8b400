// Load table: the load combinations of a joint, each a name and twelve internal forces,
// kept in three parallel arrays (one per way of stating the forces), with its text form
// inside the position input file and the joint record's text form.
#pragma once
#include <cstdio>

// Place of each internal force in a record: N, M, V at beam 1, beam 2, column 1 (below)
// and column 2 (above). Forces in N, moments in Nmm.
enum Load_Value_Index {
    N_b1,
    M_b1,
    V_b1,
    N_b2,
    M_b2,
    V_b2,
    N_c1,
    M_c1,
    V_c1,
    N_c2,
    M_c2,
    V_c2,
    LOAD_VALUE_COUNT
};

// One load combination.
struct Load_Record {
    char name[48];                   // at most 40 characters survive the text form; fresh: " "
    double values[LOAD_VALUE_COUNT]; // N and Nmm, order of Load_Value_Index
};

// How the forces are stated; the kind names the array in force.
enum Load_Table_Kind {
    LOAD_KIND_FACE_SYSTEM = 0,       // connection face, system axes, sign rule of EN 1993-1-8
    LOAD_KIND_NODE = 1,              // intersection of the system axes, static sign rule
    LOAD_KIND_FACE_EC3 = 2,          // connection face, perpendicular to the connection plane
    LOAD_KIND_RESISTANCES_ONLY = 3,  // no forces: only the resistances are computed
    LOAD_KIND_FACE_SYSTEM_STATIC = 4 // connection face, system axes, static sign rule
};

// The table, held by value in its owner; it owns its three arrays of count records. A copy
// made for a computation (Copy_Load_Table_In_Force) holds the array in force only: the
// other two are null, in every copy made of it too, until the table is resized.
struct Load_Table {
    int count;                      // number of combinations, at least 1 once resized
    int kind;                       // Load_Table_Kind
    Load_Record *face_loads_system; // array 0: kinds 0 and 4
    Load_Record *node_loads;        // array 1: kind 1
    Load_Record *face_loads_ec3;    // array 2: kind 2
    int option_flag;                // stored and copied only
    int unhaunched_axis;            // 1: node loads refer to the un-haunched beam axis
};

// Most combinations a table read from a file may hold.
enum { LOAD_TABLE_MAX_COUNT = 10000 };
// The largest force (N) and moment (Nmm) the text form's reader takes, either sign.
const double LOAD_FORCE_MAX = 1e12, LOAD_MOMENT_MAX = 1e15;

// Size and copy. Allocation failures end the program.
void Resize_Load_Table(Load_Table *table, int count, int kind);
void Copy_Load_Table(const Load_Table *source, Load_Table *target);
// The checks read the array in force alone: ten thousand combinations are 1.4 MB per array.
void Copy_Load_Table_In_Force(const Load_Table *source, Load_Table *target);
void Copy_Load_Array(Load_Table *table, int from, int to);

// Contents.
int Is_Load_Record_Nonzero(const Load_Table *table, int index);
// The array the table's kind puts in force; null for kind 3 and unknown kinds.
Load_Record *Load_Array_In_Force(const Load_Table *table);
void Remove_Empty_Load_Records(Load_Table *table);

// Text form, version 6; the reader takes versions 0 to 6. 0 on success, 1 on failure.
// The writer leaves every name cut to 40 characters and trimmed of blanks; a table without
// all three arrays (a computation's copy) is not written.
int Write_Load_Table(FILE *file, Load_Table *table);
int Read_Load_Table(FILE *file, Load_Table *table);
// The same, with why a field was refused in reason (may be null: the field, its text as
// written and what it may be; the stream stands on its line). A count below 1 in the head
// reads one record.
struct Read_Reason;
int Read_Load_Table_Reporting(FILE *file, Load_Table *table, Read_Reason *reason);
