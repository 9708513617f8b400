// Basic component 6, the flange cleat in bending (EN 1993-1-8 6.2.6.6): an angle bolted
// to the column flange with one bolt row, modelled as one equivalent T-stub with the
// effective length 0.5 b_a, optionally with the bending of its leg at the root.
#pragma once
#include <cstdio>

#include "fastener/fastener.h"
#include "material/steel_material.h"
#include "profile/profile_record.h"

enum { FLANGE_CLEAT_BENDING_VERSION = 6 };

struct Flange_Cleat_Bending_Record {
    int standard_factors;
    double gamma_M0, gamma_M2, gamma_M7;
    double t_1a, l_1a, t_2a, r_a;
    double b_a, g_a, e_1;
    Steel_Material material;
    Fastener fastener;
    double t_2;
    int from_profile;
    Profile_Record cleat;
    int leg_check;
    int alternative_method;
    double F_a_Rd;
    double l_eff;
};

int Calc_Flange_Cleat_Bending(Flange_Cleat_Bending_Record *r, FILE *list, int detail);
Flange_Cleat_Bending_Record *Reset_Flange_Cleat_Bending_Result(Flange_Cleat_Bending_Record *r);
void Init_Flange_Cleat_Bending(Flange_Cleat_Bending_Record *r);
void Apply_Flange_Cleat_Bending_Factors(Flange_Cleat_Bending_Record *r);
void Set_Flange_Cleat_Bending_Defaults(Flange_Cleat_Bending_Record *r);
int Check_Flange_Cleat_Bending_Input(Flange_Cleat_Bending_Record *r, FILE *list, int option,
                                     int show_box);
void Copy_Flange_Cleat_Bending(const Flange_Cleat_Bending_Record *src,
                               Flange_Cleat_Bending_Record *dst);
int Write_Flange_Cleat_Bending(FILE *file, const Flange_Cleat_Bending_Record *r);
int Read_Flange_Cleat_Bending(FILE *file, Flange_Cleat_Bending_Record *r);
void Print_Flange_Cleat_Bending_Input(Flange_Cleat_Bending_Record *r, FILE *list, unsigned flags);
