// Equivalent T-stub in tension (EN 1993-1-8 6.2.4): one bolt row or group of rows of a
// column flange, an end plate or a flange cleat, with its flange and stiffener plates,
// backing plates, bolts, options, row forces and results; its text form (version 8),
// the effective lengths and alpha of Figure 6.11 (tstub_leff.cpp) and the input check
// and design resistance (tstub_resistance.cpp).
#pragma once
#include <cstdio>

#include "fastener/fastener.h"
#include "material/partial_factors.h"
#include "material/steel_plate.h"

enum { TSTUB_VERSION = 8, TSTUB_ROW_GROUP_VERSION = 5, TSTUB_MAX_ROWS = 20 };

// Tstub_Kind.
enum { TSTUB_COLUMN_FLANGE = 0, TSTUB_END_PLATE = 1, TSTUB_EXTENSION = 2 };

struct Tstub {
    int bolts_per_row;       // 2 or 4 (rows of four only on end plates)
    int n_rows;              // rows of the T-stub, 1 to TSTUB_MAX_ROWS
    int single_row;          // 1 taken alone, 0 member of a group
    int inner_row;           // 1 inner row, 0 end row
    int next_to_stiffener;   // next to a stiffener / the beam tension flange
    int stiffened_extension; // kind 2: the extension is stiffened
    double e, p, m, m2, e1, m_x, w, b_p, w2, b_st, a_st;
    int four_bolt_method; // 0, 1 or 2
    int leff_given;       // l_eff_1 and l_eff_2 are given
    int distance_check;   // 0 none, 1 stops, 2 reported only
    double l_eff_1, l_eff_2;
    Steel_Plate flange_plate;
    Steel_Plate stiffener_plate;
    int backing_plates;
    double t_bp;
    Fastener fastener;
    int kind; // TSTUB_COLUMN_FLANGE ..
    int alternative_method;
    double t_c; // counter plate; 0.1 or less: t_f
    double t_w; // T-stub web
    int stiffener_moments;
    int welds_ignored;
    int half_tstub;
    int one_bolt_extension;
    double row_forces[TSTUB_MAX_ROWS]; // F_t,Ed per bolt, N
    int material_print;
    int forces_switch;
    int summary_switch;
    const Partial_Factors *partial_factors; // places M0, M2, M7; not owned
    double e_min;                           // for n of the resistance
    double m_resistance;                    // m of the resistance
    int ultimate_option;
    int weld_method; // 1: f_vw,d; else f_1w,d
    // Results.
    int result_flags; // bit 0 failed
    double F_T_Rd;
    double l_eff;
    double weight_F;
    double reserved_result;
    double U_max;
};

// Working record of one row formula.
struct Tstub_Row {
    int single_row, next_to_stiffener, inner_row, stiffened_extension;
    double m, e, e1, m2, p, m_x, b_p, w, w2, b_st, a_st;
    double alpha;
    double l_nc_i, l_cp_i, l_nc_si, l_cp_si, l_nc_a, l_cp_a, l_nc_sa, l_cp_sa;
};

void Init_Tstub(Tstub *t);
void Reset_Tstub(Tstub *t);
void Copy_Tstub(const Tstub *src, Tstub *dst);
int Write_Tstub(FILE *file, const Tstub *t);
int Read_Tstub(FILE *file, Tstub *t);
// Link to the owning stand-alone check: its factor set (the head of its record) and its
// print and forces switches; nothing for a null T-stub.
void Link_Tstub_Subrecord(Tstub *t, const Partial_Factors *owner_factors, int print_switch,
                          int forces_switch);
int Is_Tstub_Option_Active(const Tstub *t);

// Effective lengths (Figure 6.11, Tables 6.4 to 6.6).
double Calc_Alpha_Factor(FILE *list, int detail, double m, double e, double m2);
double Calc_Tstub_m(int kind, double b_f, double t_w, double w_s, double e, double m1,
                    double m_given, FILE *list, int detail);
double Calc_Tstub_e_min(int kind, double b_f, double b_c, double e, double e1, FILE *list,
                        int detail);
int Check_Four_Bolt_Row(Tstub *t, int kind, double d_p, FILE *list, int show_box);
void Calc_Tstub_Leff(Tstub *t, int kind, double d_p, FILE *list, int detail, int group_member);
void Calc_Leff_Column_Flange_Row(Tstub_Row *row, FILE *list, int detail);
void Calc_Leff_End_Plate_Row(Tstub_Row *row, FILE *list, int detail);
void Calc_Leff_Four_Bolt_Row(Tstub_Row *row, FILE *list, int method, int detail);

// Input check and resistance (Table 6.2).
int Check_Tstub_Input(Tstub *t, FILE *list, int show_box, int named);
int Calc_Tstub_Resistance(Tstub *t, FILE *list, int detail, int component_call);
