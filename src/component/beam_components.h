// Basic components 7 and 8 of the beam: the beam flange and web in compression
// (EN 1993-1-8 6.2.6.7, F_c,fb,Rd = M_c,Rd / (h - t_fb) with the shear interaction of
// EN 1993-1-1 6.2.8) and the beam web in tension (6.2.6.8, F_t,wb,Rd = b_eff t_wb f_y /
// gamma_M0), each optionally limited by its welds.
#pragma once
#include <cstdio>

#include "material/steel_material.h"
#include "profile/profile_record.h"

enum { BEAM_FLANGE_WEB_COMPRESSION_VERSION = 4, BEAM_WEB_TENSION_VERSION = 3 };

struct Beam_Flange_Web_Compression_Record {
    int standard_factors;
    double gamma_M0;
    int section_class;
    double V_Ed, A_v, h, t_f, W;
    Steel_Material material;
    int from_profile;
    Profile_Record beam;
    int weld_flag;
    double a_f;
    double gamma_M2;
    double b_f;
    double F_c_fb_Rd;
    double V_pl_Rd;
};

int Calc_Beam_Flange_Web_Compression(Beam_Flange_Web_Compression_Record *r, FILE *list, int detail);
Beam_Flange_Web_Compression_Record *
Reset_Beam_Flange_Web_Compression_Result(Beam_Flange_Web_Compression_Record *r);
void Init_Beam_Flange_Web_Compression(Beam_Flange_Web_Compression_Record *r);
void Apply_Beam_Flange_Web_Compression_Factors(Beam_Flange_Web_Compression_Record *r);
void Set_Beam_Flange_Web_Compression_Defaults(Beam_Flange_Web_Compression_Record *r);
int Check_Beam_Flange_Web_Compression_Input(Beam_Flange_Web_Compression_Record *r, FILE *list,
                                            int option, int show_box);
// The input check (no list, no message box) and, when it passes, the calculation without a list,
// from the component result memory where it holds: *input_status gets the check's result, the
// return is the calculation's (0 when the check refused). Given result, a record found in the
// memory is not copied into *r: *result points to the record after the calculation, the
// memory's (which may hold another V_Ed of the same class) or r, to be read before the
// component's next quiet call.
int Quiet_Beam_Flange_Web_Compression(Beam_Flange_Web_Compression_Record *r, int option, int level,
                                      int *input_status,
                                      const Beam_Flange_Web_Compression_Record **result = nullptr);
void Copy_Beam_Flange_Web_Compression(const Beam_Flange_Web_Compression_Record *src,
                                      Beam_Flange_Web_Compression_Record *dst);
int Write_Beam_Flange_Web_Compression(FILE *file, const Beam_Flange_Web_Compression_Record *r);
int Read_Beam_Flange_Web_Compression(FILE *file, Beam_Flange_Web_Compression_Record *r);
void Print_Beam_Flange_Web_Compression_Input(Beam_Flange_Web_Compression_Record *r, FILE *list,
                                             unsigned flags);

struct Beam_Web_Tension_Record {
    int standard_factors;
    double gamma_M0, gamma_M2;
    double t_wb;
    double b_eff_t_wb;
    Steel_Material material;
    int ultimate_form; // 1: f_u,wb and gamma_M2
    int weld_check_off;
    int weld_method; // 1 simplified, else directional
    double a_w;
    int status;
    double F_t_wb_Rd;
};

int Calc_Beam_Web_Tension(Beam_Web_Tension_Record *r, FILE *list, int detail);
// A joint side computes every row from one checked record: the input check (no list, no message
// box) and the calculation without a list apart, each from the component result memory where
// it holds; each returns what the function it stands for returns.
int Quiet_Check_Beam_Web_Tension_Input(Beam_Web_Tension_Record *r, int option);
int Quiet_Calc_Beam_Web_Tension(Beam_Web_Tension_Record *r, int level);
Beam_Web_Tension_Record *Reset_Beam_Web_Tension_Result(Beam_Web_Tension_Record *r);
void Init_Beam_Web_Tension(Beam_Web_Tension_Record *r);
void Apply_Beam_Web_Tension_Factors(Beam_Web_Tension_Record *r);
void Set_Beam_Web_Tension_Defaults(Beam_Web_Tension_Record *r);
int Check_Beam_Web_Tension_Input(Beam_Web_Tension_Record *r, FILE *list, int option, int show_box);
void Copy_Beam_Web_Tension(const Beam_Web_Tension_Record *src, Beam_Web_Tension_Record *dst);
int Write_Beam_Web_Tension(FILE *file, const Beam_Web_Tension_Record *r);
int Read_Beam_Web_Tension(FILE *file, Beam_Web_Tension_Record *r);
void Print_Beam_Web_Tension_Input(Beam_Web_Tension_Record *r, FILE *list, unsigned flags);
