// Basic component 5, the end plate in bending (EN 1993-1-8 6.2.6.5): the bolt row in
// the overhang beyond the tension flange as a T-stub of kind 2, the rows between the
// beam flanges as T-stubs of kind 1, alone and in groups, with rows of two or of four
// bolts.
#pragma once
#include <cstdio>

#include "component/column_flange.h"
#include "component/tstub.h"
#include "fastener/fastener.h"
#include "material/steel_plate.h"
#include "profile/profile_record.h"

enum { END_PLATE_BENDING_VERSION = 16 };

struct End_Plate_Bending_Record {
    int standard_factors;
    double gamma_M0, gamma_M2, gamma_M7;
    Steel_Plate end_plate; // t_p, b_p, l_p
    int n, n_g;
    Fastener fastener;
    double e1;
    double p[COMPONENT_MAX_ROWS];
    double e2;
    double h_b, t_fb, t_fb2, t_wb;
    double a_f, a_w, a_f2;
    double h_pu; // overhang beyond the outer face of the tension flange
    double b_fc, t_fc;
    int last_row_at_free_edge;
    int bolts_per_row;
    double w2;
    double b_fb;
    Steel_Material beam_material;
    int four_bolt_method;
    int beam_from_profile;
    Profile_Record beam;
    int welds_ignored;
    int corresponding_row_control;
    int alternative_method;
    int intermediate_stiffener;
    double t_st, p_st, a_st;
    int automatic_groups;
    int group_option;
    int row_bolts[COMPONENT_MAX_ROWS];
    int row_kind[COMPONENT_MAX_ROWS];
    // Results.
    int governing_group_rows;
    double F_row[COMPONENT_MAX_ROWS];
    double l_eff_row[COMPONENT_MAX_ROWS];
    double F_governing, l_eff_governing;
    double l_eff_min[COMPONENT_MAX_ROWS];
    double third_result[COMPONENT_MAX_ROWS];
    double m2_row[COMPONENT_MAX_ROWS];
    double m_row[COMPONENT_MAX_ROWS];
    double l_eff_group[COMPONENT_MAX_ROWS];
    double F_group[COMPONENT_MAX_ROWS];
    int group_first[COMPONENT_MAX_ROWS];
    int group_last[COMPONENT_MAX_ROWS];
    // Set by the caller.
    int ultimate_option;
    int weld_method;
    int option_A; // the T-stub's stiffened_extension
    int selected_row;
    int option_B; // the T-stub's distance_check
};

int Calc_End_Plate_Bending(End_Plate_Bending_Record *r, FILE *list, int detail);
End_Plate_Bending_Record *Reset_End_Plate_Bending_Result(End_Plate_Bending_Record *r);
void Init_End_Plate_Bending(End_Plate_Bending_Record *r);
void Apply_End_Plate_Bending_Factors(End_Plate_Bending_Record *r);
void Set_End_Plate_Bending_Defaults(End_Plate_Bending_Record *r);
int Check_End_Plate_Bending_Input(End_Plate_Bending_Record *r, FILE *list, int option,
                                  int show_box);
// The input check (no list, no message box) and, when it passes, the calculation without a list,
// from the component result memory where it holds: *input_status gets the check's result, the
// return is the calculation's (0 when the check refused). Given result, a record found in the
// memory is not copied into *r: *result points to the record after the calculation, the
// memory's or r, to be read before the component's next quiet call.
int Quiet_End_Plate_Bending(End_Plate_Bending_Record *r, int option, int level,
                            int *input_status, const End_Plate_Bending_Record **result = nullptr);
void Copy_End_Plate_Bending(const End_Plate_Bending_Record *src, End_Plate_Bending_Record *dst);
int Write_End_Plate_Bending(FILE *file, const End_Plate_Bending_Record *r);
int Read_End_Plate_Bending(FILE *file, End_Plate_Bending_Record *r);
void Print_End_Plate_Bending_Input(End_Plate_Bending_Record *r, FILE *list, unsigned flags);
