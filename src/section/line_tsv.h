// Partial internal forces of general line sections: the options with the warping decision
// for a line-section solver that the thin-walled model hosts through its provider hook, and
// the list texts of its results. Without an installed solver the computations return 0.
#pragma once
#include <cstdint>
#include <cstdio>

#include "model/check_records.h"
#include "section/plo.h"

struct Line_TSV_Options {
    int32_t flags; // 0x1 no warping equilibrium, 0x4 warping whatever the section
    int32_t second;
    double alpha, y_s, z_s, y_M, z_M;
    double L; // 100
    double reserve;
};
enum : uint32_t { LTSV_STARTED = 0x10, LTSV_NO_WARPING = 0x10000, LTSV_VALID = 0x1000000 };
struct Line_TSV_Result {
    uint32_t flags;
    double f_pl, U;
    double B_pl;     // kNcm^2
    double V_y, V_z; // kN
    double M_y, M_z; // kNcm
};
struct Line_TSV_Line_Result {
    int32_t number;
    int32_t kind; // 1 weld
    double angle;
    double V_y, V_z, T;
    double U_tau;
    double y_s, z_s, w_s, t, b;
    double N, M_y, M_z;
    double U_sigma, U;
    int32_t sub_index; // < 0 none
};
struct Line_TSV_Result_List {
    Line_TSV_Line_Result *entries;
    int32_t count, capacity;
};

int Calc_Line_Section_TSV(const PLO_Forces *forces, const double *material,
                          const Line_TSV_Options *options, Line_TSV_Result *result,
                          Line_TSV_Result_List **lines);
int Calc_Line_Section_TSV_For_Check(const PLO_Forces *forces, const double *material,
                                    Line_TSV_Check_Record *check, Line_TSV_Result *result,
                                    Line_TSV_Result_List **lines);
int Write_Line_Section_TSV_Result(FILE *file, int unused, const char *prefix,
                                  const PLO_Forces *forces, const Line_TSV_Result *result,
                                  const Line_TSV_Result_List *lines);
int Write_Section_Line_Table(FILE *file, int unused, const char *prefix);
Line_TSV_Result_List *Reserve_Line_TSV_Results(Line_TSV_Result_List *list, int capacity);
void Free_Line_TSV_Results(Line_TSV_Result_List *list);
const Line_TSV_Line_Result *Find_Line_TSV_Result(const Line_TSV_Result_List *list, int number);
int _Matches_Second_Word(const void *record, int value);
int _Matches_Third_Word(const void *record, int value);
