// Basic component 4, the column flange in bending (EN 1993-1-8 6.2.6.4): in a bolted
// joint equivalent T-stubs of kind 0 for every bolt row and group of rows, unstiffened
// or with transverse stiffeners, with or without backing plates; in a welded joint the
// effective width of the unstiffened flange (4.10). Also the clear distance of a bolt
// row from the stiffener bordering its field, which the end plate shares.
#pragma once
#include <cstdio>

#include "component/tstub.h"
#include "fastener/fastener.h"
#include "material/steel_plate.h"
#include "profile/profile_record.h"

enum { COLUMN_FLANGE_BENDING_VERSION = 17, COMPONENT_MAX_ROWS = 20 };

struct Column_Flange_Bending_Record {
    int standard_factors;
    double gamma_M0, gamma_M2, gamma_M7;
    double t_wc;
    Steel_Plate column_flange; // t_fc, b_fc and material
    double s_c;                // root radius, or the web weld leg of a welded column
    int column_from_profile;
    Profile_Record column;
    int bolted;
    int n;   // bolt rows
    int n_g; // rows used for group formation
    Fastener fastener;
    int backing_plates;
    Steel_Plate backing_plate;
    double e1s; // first row from the free end of the column; 0: the column continues
    double p[COMPONENT_MAX_ROWS];
    double e2s;
    int stiffeners;
    int n_st;
    Steel_Plate stiffener;
    double d_st;
    double e_st;
    double a_st1, a_st;
    double p_st[COMPONENT_MAX_ROWS];
    double t_st_z;
    int last_row_flag;
    double b_ep, t_ep;
    int alternative_method;
    int automatic_groups;
    int group_option; // 0 governing group, 1 reducing rows, 2 all groups
    int bolts_per_row;
    double w2;
    int four_bolt_method;
    int row_bolts[COMPONENT_MAX_ROWS];
    int row_kind[COMPONENT_MAX_ROWS]; // 1 inner pair, 0 outer pair of a row of four
    double joint_distance;
    Steel_Plate beam_flange; // welded joint
    double a;                // welded joint: weld throat
    // Results.
    int end_group_rows;
    int governing_group_rows;
    double F_row[COMPONENT_MAX_ROWS];
    double l_eff_row[COMPONENT_MAX_ROWS];
    double F_end_group, l_eff_end_group;
    double F_governing, l_eff_governing;
    double F_welded, b_eff_welded;
    double l_eff_min[COMPONENT_MAX_ROWS];
    double third_result[COMPONENT_MAX_ROWS];
    double m2_row[COMPONENT_MAX_ROWS];
    double m_row[COMPONENT_MAX_ROWS];
    double l_eff_group[COMPONENT_MAX_ROWS];
    double F_group[COMPONENT_MAX_ROWS];
    int group_first[COMPONENT_MAX_ROWS];
    int group_last[COMPONENT_MAX_ROWS];
    int ultimate_option;
    int selected_row;
    int option_B; // the T-stub's distance_check
};

int Calc_Column_Flange_Bending(Column_Flange_Bending_Record *r, FILE *list, int detail);
Column_Flange_Bending_Record *Reset_Column_Flange_Bending_Result(Column_Flange_Bending_Record *r);
void Init_Column_Flange_Bending(Column_Flange_Bending_Record *r);
void Apply_Column_Flange_Bending_Factors(Column_Flange_Bending_Record *r);
int Check_Column_Flange_Bending_Input(Column_Flange_Bending_Record *r, FILE *list, int option,
                                      int show_box);
// The input check (no list, no message box) and, when it passes, the calculation without a list,
// from the component result memory where it holds: *input_status gets the check's result, the
// return is the calculation's (0 when the check refused). Given result, a record found in the
// memory is not copied into *r: *result points to the record after the calculation, the
// memory's or r, to be read before the component's next quiet call.
int Quiet_Column_Flange_Bending(Column_Flange_Bending_Record *r, int option, int level,
                                int *input_status, const Column_Flange_Bending_Record **result = nullptr);
void Set_Column_Flange_Bending_Defaults(Column_Flange_Bending_Record *r);
void Copy_Column_Flange_Bending(const Column_Flange_Bending_Record *src,
                                Column_Flange_Bending_Record *dst);
int Write_Column_Flange_Bending(FILE *file, const Column_Flange_Bending_Record *r);
int Read_Column_Flange_Bending(FILE *file, Column_Flange_Bending_Record *r);
void Print_Column_Flange_Bending_Input(Column_Flange_Bending_Record *r, FILE *list, unsigned flags);

// Clear distance m2 of row i (of n at z[]) from the nearest stiffener bordering its field
// (n_s stiffeners at s[] with half-widths h[]); 0 when none counts.
double Calc_Row_Stiffener_Distance(int i, int n, const double *z, const double *h, int n_s,
                                   const double *s);
