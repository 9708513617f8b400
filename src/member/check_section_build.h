// The member check's check-section builder as the profile module calls it: the option
// word of the builder, the build of one section description and the stresses at its
// stress points. Until the member check's builder is here, the build records what it
// receives, recomputes the model the engine holds and answers with its status, or with a
// result a test has set.
#pragma once
#include <cstdint>
#include <cstdio>

enum { CHECK_KEY_WORDS = 7, CHECK_SLOT_COUNT = 28, CHECK_NAME_SIZE = 40 };

// Option word of the builder: 0x1E at start.
extern int32_t Check_Section_Value_Options;

// Builds the check section of one description: offset (three doubles or null), key record
// (seven 32-bit words: caller, grade, caller, table record, caller, kind code, 0), name
// text, slots (single precision; 20..27 hold the dimensions), mode, the exchange file
// for kind 99 and the list file for messages. At most 0 on success, positive on failure.
int Build_Check_Section(const double *offset, const int32_t *key, const char *name,
                        const float *slots, int mode, FILE *exchange, FILE *list);

// Stresses at every stress point under N, V_y, V_z, T_t, M_y, M_z, T_w, B; returns 0.
int Calc_Check_Point_Stresses(double f1, double f2, double f3, double f4, double f5, double f6,
                              double f7, double f8);

// What the last build received (for tests).
struct Check_Build_Record {
    int calls;
    int has_offset;
    double offset[3];
    int32_t key[CHECK_KEY_WORDS];
    char name[CHECK_NAME_SIZE + 1];
    float slots[CHECK_SLOT_COUNT];
    int mode;
    int has_exchange;
    char exchange_marker_line[64]; // the line after the marker "#Q" of the name, when found
    int has_list;
};
const Check_Build_Record *Get_Check_Build_Record(void);
// The result the next builds give instead of the engine's status.
void Set_Check_Build_Result(int result);
// The forces of the last stress calculation (for tests); null before the first.
const double *Get_Check_Stress_Forces(void);

// Back to the state of a fresh process; tests call it.
void Reset_Check_Section_Build(void);
