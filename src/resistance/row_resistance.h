// Joint resistances of one side and load case from its basic components (EN 1993-1-8
// 6.2.7.2): tension resistance of every bolt row alone, limited by the bolts, as part of a
// group and reduced by the compression zone, the plastic-distribution check; then the
// moment, axial and shear resistances and the summary "Gesamt" of the output list.
#pragma once
#include <cstdio>

#include "joint/load_case_result.h"

// The joint options the assembly reads, taken from the calculation copy by the caller.
struct Row_Assembly_Options {
    int output_level;        // 0 minimal, 1 standard, 2 detailed
    int print_components;    // detail lines of the row resistances need it
    int calc_mode;           // 0 automatic: the "maßgebende Grundkomponente" lines
    int beam_splice;         // joint kind 1
    int connection_type;     // CONNECTION_*
    int n_rows;              // bolt rows in tension taken (elastic zone or plain count)
    int n_bolt_rows;         // bolt rows of the side
    int bolts_per_row;       // n_b: components 10 and 11 give the resistance of n_b bolts
    int shear_bolts_per_row; // bolts per row in shear when the rows' own counts do not apply
    // Bolt-row groups limit the rows. Every joint sets 1 (Get_Row_Assembly_Options); 0, the
    // initial value, leaves each row at its value alone, which the row tests use to hold a
    // row's components to hand values without the group resistances of a whole side.
    int groups_considered;
    int group_mode;          // 1 effects in the rows, 2 automatic groups, else one group per side
    int limit_by_bolts;      // rows cut to lim_F_t_Rd instead of the check 6.2.7.2(9)
    int simplified_shear;    // shear rows keep (1 - 1/1.4) of their resistance
    int shear_check;         // the shear-force check of the joint is on
    int end_plate_shear;     // the end plate's shear check is on
    int weld_method;         // 1 simplified
    int haunched;            // the member copy has a haunch
    int mnv_path;            // the N-M-V interaction replaced the row resistances
    double lever_arm;        // z of the joint type, mm
};

void Init_Row_Assembly_Options(Row_Assembly_Options *o);

// Limit resistance of each bolt row set by its bolts (N), filled for its rows in tension by
// every row calculation (the rows after them keep what an earlier one left).
extern double lim_F_t_Rd[SIDE_RESULT_ROWS];
void Reset_Row_Resistance(void);

// Tension resistances per row into F_tr_Rd, F_tr_Rd_tension and the flange compression
// resistances. Returns 1 when rows carry tension, else 0; *governing gets the set of
// components that reduced a row (bit n-1 for component n).
int Calc_Bolt_Row_Resistances(const Row_Assembly_Options *o, Side_Result *s, FILE *list,
                              int *governing);
// Final list of the row resistances; heading "(Biegung)", or "(MNV-Interaktion)" without sum
// and components on the N-M-V path.
void Print_Bolt_Row_List(const Row_Assembly_Options *o, const Side_Result *s, int governing,
                         FILE *list);

// End plate: flanges' line, M_j,Rd = sum F_tr,Rd h_r over rows with h_r > 0; N_j,t,Rd and
// N_j,c,Rd are 0.
void Calc_End_Plate_Moment_Resistance(const Row_Assembly_Options *o, Side_Result *s,
                                      int rows_in_tension, FILE *list);

// Welded joint: F_t_Rd_welded, F_Rd_welded after the compression side, the flanges,
// M_j,Rd = F_Rd z, N_j,t,Rd and N_j,c,Rd.
void Calc_Welded_Joint_Resistance(const Row_Assembly_Options *o, Side_Result *s, FILE *list);
// Flange cleats: the row at the column flange, its reductions, the flanges, M_j,Rd, N_j,t,Rd
// (both cleats) and N_j,c,Rd.
void Calc_Flange_Cleat_Resistance(const Row_Assembly_Options *o, Side_Result *s, FILE *list);

// Bolts in shear and bearing: F_vr_Rd per shear row, reduced by the tension, and V_j,Rd.
// Returns 1 when an M12 bolt row fails its bearing condition.
int Calc_Bolt_Shear_Resistances(const Row_Assembly_Options *o, const Joint_Record *joint, int side,
                                Side_Result *s, FILE *list);
// Shear resistances of end plate, column web and beam web (V_ep_Rd, V_wp_Rd_joint, V_pl_Rd);
// reduced: the variant without resistance checks (partial internal forces only).
void Calc_Joint_Shear_Resistances(const Row_Assembly_Options *o, const Joint_Record *joint,
                                  int side, Side_Result *s, int reduced, FILE *list);
// Summary "Gesamt" of the resistances above 0.001.
void Print_Resistance_Summary(const Side_Result *s, int output_level, FILE *list);
