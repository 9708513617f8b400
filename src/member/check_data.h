// The check object a host member carries (`Member_Check_Data`: kind, values, options and
// the descriptor's extra integers in one zeroed block) and the section-check hook through
// which a host hands over the section of one of its members.
#pragma once
#include <cstdint>

struct Section_Shape;
struct Section_Check_Values;
struct Check_Name_Record;

struct Member_Check_Data {
    int32_t kind;      // host check kind: 211..214, 261, 262, 264
    int32_t n_values;  // >= 0
    double *values;    // start of the data block
    int32_t n_options; // >= 0
    int32_t *options;  // behind the values
    int32_t *extras;   // behind the options; count from the descriptor
    const void *descriptor;
    int32_t reserved;
};

// A host's descriptor: its third int32 is the number of extra integers of its kind.
struct Member_Check_Descriptor {
    int32_t head[2];
    int32_t n_extras;
};
typedef const Member_Check_Descriptor *(*Member_Check_Descriptor_Function)(int kind);

// Host member record: only its reference to the check data belongs to this system.
struct Host_Member_Record {
    Member_Check_Data *check_data;
};

// Null when the record or its block cannot be allocated (nothing stays allocated then).
Member_Check_Data *Create_Member_Check_Data(int kind, int n_values, int n_options,
                                            Member_Check_Descriptor_Function descriptor);
void Free_Member_Check_Data(Member_Check_Data *data);
Member_Check_Data *Get_Host_Check_Data(const Host_Member_Record *host);
const void *Get_Host_Check_Descriptor(const Host_Member_Record *host);
int Get_Host_Check_Kind(const Host_Member_Record *host);

// Multiplies the record's first eight doubles by the factor; returns the record.
double *Scale_Eight_Doubles(double *record, double factor);

// Section-check hook: one process-wide slot, empty at start.
typedef int (*Section_Check_Hook)(void *host, Section_Shape *section, Section_Check_Values *values,
                                  Check_Name_Record *name);
void Set_Section_Check_Hook(Section_Check_Hook hook);
// The hook's answer; 0 with an empty slot (nothing written then).
int Call_Section_Check_Hook(void *host, Section_Shape *section, Section_Check_Values *values,
                            Check_Name_Record *name);
// Empties the slot and zeroes the hook interface tables: the fresh-process state.
void Clear_Section_Check_Tables(void);
// The hook interface tables (16, 16 and 13 int32); table 0, 1 or 2, else null.
int32_t *Get_Section_Check_Table(int table);
