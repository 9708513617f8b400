// Basic component 2, the column web in transverse compression (EN 1993-1-8 6.2.6.2):
// F_c,wc,Rd = omega k_wc b_eff,c,wc t_wc f_y / gamma_M0, not more than the same with rho
// over gamma_M1; supplementary web plates, partial-depth web stiffeners that make plate
// buckling irrelevant and full-height stiffeners carrying the force as a strut.
#pragma once
#include <cstdio>

#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "profile/profile_record.h"

enum { COLUMN_WEB_COMPRESSION_VERSION = 6 };

// Connection kinds of the compression flange.
enum { WEB_CONNECTION_WELDED = 0, WEB_CONNECTION_END_PLATE = 1, WEB_CONNECTION_CLEAT = 2 };

struct Column_Web_Compression_Record {
    int standard_factors;
    double gamma_M0, gamma_M1;
    double d_wc, t_wc, A_vc;
    double beta;
    Steel_Material material;
    double sigma_com_Ed;
    int kind;
    double t_fb; // beam flange, or the angle's t_a
    double a;    // a_b, a_p or the angle's root radius r_a
    double t_fc, s_c, s_p;
    int stiffeners;
    Steel_Plate stiffener; // t_st, b_st of one outstand, l_st
    double d_st, c_st;
    int n_s;
    Steel_Plate web_plate;
    double a_s;
    double b_eff_t;
    int from_profile;
    Profile_Record column;
    double b_eff_c_wc;
    double F_c_wc_Rd;
};

int Calc_Column_Web_Compression(Column_Web_Compression_Record *r, FILE *list, int detail);
Column_Web_Compression_Record *
Reset_Column_Web_Compression_Result(Column_Web_Compression_Record *r);
void Init_Column_Web_Compression(Column_Web_Compression_Record *r);
void Apply_Column_Web_Compression_Factors(Column_Web_Compression_Record *r);
void Set_Column_Web_Compression_Defaults(Column_Web_Compression_Record *r);
int Check_Column_Web_Compression_Input(Column_Web_Compression_Record *r, FILE *list, int option,
                                       int show_box);
// The input check (no list, no message box) and, when it passes, the calculation without a list,
// from the component result memory where it holds: *input_status gets the check's result, the
// return is the calculation's (0 when the check refused). Given result, a record found in the
// memory is not copied into *r: *result points to the record after the calculation, the
// memory's or r, to be read before the component's next quiet call.
int Quiet_Column_Web_Compression(Column_Web_Compression_Record *r, int option, int level,
                                 int *input_status, const Column_Web_Compression_Record **result = nullptr);
void Copy_Column_Web_Compression(const Column_Web_Compression_Record *src,
                                 Column_Web_Compression_Record *dst);
int Write_Column_Web_Compression(FILE *file, const Column_Web_Compression_Record *r);
int Read_Column_Web_Compression(FILE *file, Column_Web_Compression_Record *r);
void Print_Column_Web_Compression_Input(Column_Web_Compression_Record *r, FILE *list, int detail);

// The two stiffener treatments inside the computation (column_web_stiffened.cpp).
// Partial-depth stiffeners: 1 when they make plate buckling irrelevant.
int Check_Partial_Depth_Stiffeners(const Column_Web_Compression_Record *r, double t_w, FILE *list,
                                   int detail);
// Minimum length of effective partial-depth stiffeners: 1 when too short.
int Check_Partial_Depth_Stiffener_Length(const Column_Web_Compression_Record *r, double t_w,
                                         double F, FILE *list, int detail);
// Full-height stiffeners as a strut: the governing resistance of F0 and the strut.
double Calc_Full_Height_Stiffeners(const Column_Web_Compression_Record *r, double t_w, double F0,
                                   FILE *list, int detail);
