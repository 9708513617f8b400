// Basic component 20, the haunched beam in compression: the compression resistance of the
// haunch flange referred to the beam plane, from the haunched section at the column as a
// beam flange and web in compression (Gk 7) and from the haunch flange pressing on the
// beam web like a flange on a column web (Gk 2).
#pragma once
#include <cstdio>

#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "profile/profile_record.h"

enum { HAUNCHED_BEAM_VERSION = 6 };

struct Haunched_Beam_Record {
    int standard_factors;
    double gamma_M0, gamma_M1;
    int haunch_beam;   // part B: the cut between haunch and beam
    int haunch_column; // part A: the cut between haunch and column
    double t_w_v, b_f_v;
    double b_f_b, t_w_b, t_f_b, h_b;
    double t_f_v;
    double L_v;
    double alpha_v; // degrees
    double a_v;
    Steel_Material material;
    int proportion_check;
    int from_profile;
    Profile_Record beam;
    int section_class;
    double V_Ed_v;
    double sigma_com_Ed;
    double s_b, d_b;
    int stiffeners;
    Steel_Plate stiffener;
    double c_st;
    double F_c_f_Rd_cos; // part A in the beam plane
    double F_c_w_Rd;     // part B before the factor cot alpha_v
    double F_c_v_Rd;
};

int Calc_Haunched_Beam(Haunched_Beam_Record *r, FILE *list, int detail);
Haunched_Beam_Record *Reset_Haunched_Beam_Result(Haunched_Beam_Record *r);
void Init_Haunched_Beam(Haunched_Beam_Record *r);
void Apply_Haunched_Beam_Factors(Haunched_Beam_Record *r);
void Set_Haunched_Beam_Defaults(Haunched_Beam_Record *r);
int Check_Haunched_Beam_Input(Haunched_Beam_Record *r, FILE *list, int report, int show_box);
void Copy_Haunched_Beam(const Haunched_Beam_Record *src, Haunched_Beam_Record *dst);
int Write_Haunched_Beam(FILE *file, const Haunched_Beam_Record *r);
int Read_Haunched_Beam(FILE *file, Haunched_Beam_Record *r);
void Print_Haunched_Beam_Input(Haunched_Beam_Record *r, FILE *list, int detail);
