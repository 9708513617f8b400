// Basic component 3, the column web in transverse tension (EN 1993-1-8 6.2.6.3):
// F_t,wc,Rd = omega b_eff,t,wc t_w,eff f_y / gamma_M0, the effective width from the
// column-flange T-stub (bolted) or from the welded beam flange (reduced near a free
// column end), supplementary web plates by their welds and grade, and full-height
// stiffeners of a welded joint as a tie.
#pragma once
#include <cstdio>

#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "profile/profile_record.h"

enum { COLUMN_WEB_TENSION_VERSION = 5 };

struct Column_Web_Tension_Record {
    int standard_factors;
    double gamma_M0;
    double d_wc, t_wc, A_vc;
    double beta;
    Steel_Material material;
    int bolted; // connection kind: 1 bolted, 0 welded
    double t_fb, a_b, t_fc, s_c;
    double x_e;     // distance of the beam flange from a free column end; 0 none
    double b_eff_t; // bolted: Sum l_eff of the column-flange T-stub
    int stiffeners;
    Steel_Plate stiffener;
    int n_s;
    Steel_Plate web_plate;
    double a_s;
    double b_eff_c;
    int from_profile;
    Profile_Record column;
    double b_eff_t_wc;
    double F_t_wc_Rd;
};

int Calc_Column_Web_Tension(Column_Web_Tension_Record *r, FILE *list, int detail);
Column_Web_Tension_Record *Reset_Column_Web_Tension_Result(Column_Web_Tension_Record *r);
void Init_Column_Web_Tension(Column_Web_Tension_Record *r);
void Apply_Column_Web_Tension_Factors(Column_Web_Tension_Record *r);
void Set_Column_Web_Tension_Defaults(Column_Web_Tension_Record *r);
int Check_Column_Web_Tension_Input(Column_Web_Tension_Record *r, FILE *list, int option,
                                   int show_box);
// The input check (no list, no message box) and, when it passes, the calculation without a list,
// from the component result memory where it holds: *input_status gets the check's result, the
// return is the calculation's (0 when the check refused). Given result, a record found in the
// memory is not copied into *r: *result points to the record after the calculation, the
// memory's or r, to be read before the component's next quiet call.
int Quiet_Column_Web_Tension(Column_Web_Tension_Record *r, int option, int level, int *input_status,
                             const Column_Web_Tension_Record **result = nullptr);
void Copy_Column_Web_Tension(const Column_Web_Tension_Record *src, Column_Web_Tension_Record *dst);
int Write_Column_Web_Tension(FILE *file, const Column_Web_Tension_Record *r);
int Read_Column_Web_Tension(FILE *file, Column_Web_Tension_Record *r);
void Print_Column_Web_Tension_Input(Column_Web_Tension_Record *r, FILE *list, int detail,
                                    int beam_data);
