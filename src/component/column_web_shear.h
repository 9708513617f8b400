// Basic component 1, the column web panel in shear (EN 1993-1-8 6.2.6.1): the plastic
// shear resistance V_wp,Rd = 0.9 f_y A_v / (3^1/2 gamma_M0) of the panel, valid up to a
// web slenderness d_c/t_w of 69 epsilon, with transverse stiffeners (6.8) and one
// supplementary web plate whose welds may limit its share.
#pragma once
#include <cstdio>

#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "profile/profile_record.h"

enum { COLUMN_WEB_PANEL_SHEAR_VERSION = 3 };

struct Column_Web_Panel_Shear_Record {
    int standard_factors;
    double gamma_M0, gamma_M2;
    double d_c, t_wc, t_fc, b_fc, A_vc;
    Steel_Material material;
    int stiffeners;
    Steel_Plate stiffener; // t_st, b_st of one outstand
    double d_st;
    int n_s;
    Steel_Plate web_plate;
    double a_s;
    double b_eff_t_wc, b_eff_c_wc;
    int from_profile;
    Profile_Record column;
    int weld_check_off; // 1: the welds of the web plate are not checked
    double s;
    double V_wp_Rd;
};

int Calc_Column_Web_Panel_Shear(Column_Web_Panel_Shear_Record *r, FILE *list, int detail);
Column_Web_Panel_Shear_Record *
Reset_Column_Web_Panel_Shear_Result(Column_Web_Panel_Shear_Record *r);
void Init_Column_Web_Panel_Shear(Column_Web_Panel_Shear_Record *r);
void Apply_Column_Web_Panel_Shear_Factors(Column_Web_Panel_Shear_Record *r);
void Set_Column_Web_Panel_Shear_Defaults(Column_Web_Panel_Shear_Record *r);
int Check_Column_Web_Panel_Shear_Input(Column_Web_Panel_Shear_Record *r, FILE *list, int option,
                                       int show_box);
// The input check (no list, no message box) and, when it passes, the calculation without a list,
// from the component result memory where it holds: *input_status gets the check's result, the
// return is the calculation's (0 when the check refused). Given result, a record found in the
// memory is not copied into *r: *result points to the record after the calculation, the
// memory's or r, to be read before the component's next quiet call.
int Quiet_Column_Web_Panel_Shear(Column_Web_Panel_Shear_Record *r, int option, int level,
                                 int *input_status, const Column_Web_Panel_Shear_Record **result = nullptr);
void Copy_Column_Web_Panel_Shear(const Column_Web_Panel_Shear_Record *src,
                                 Column_Web_Panel_Shear_Record *dst);
int Write_Column_Web_Panel_Shear(FILE *file, const Column_Web_Panel_Shear_Record *r);
int Read_Column_Web_Panel_Shear(FILE *file, Column_Web_Panel_Shear_Record *r);
void Print_Column_Web_Panel_Shear_Input(Column_Web_Panel_Shear_Record *r, FILE *list, int detail,
                                        int flange_data);
