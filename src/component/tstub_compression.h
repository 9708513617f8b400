// Equivalent T-stub in compression (EN 1993-1-8 6.2.5): a base plate on concrete or
// grout under a column plate, or a T-stub flange over a web, with its resistance
// F_C,Rd = f_jd b_eff l_eff and an optional check against a design force; and the two
// prints of the T-stub family: the head of four-bolt rows and the input of a T-stub in
// tension. The method text of a four-bolt row, which the joint's print writes too, lies in
// joint/component_rules.h.
#pragma once
#include <cstdio>

#include "component/tstub.h"
#include "joint/component_rules.h"
#include "material/partial_factors.h"
#include "material/steel_plate.h"

enum { TSTUB_COMPRESSION_VERSION = 1 };

struct Tstub_Compression {
    Steel_Plate plate; // base plate (t_p, b_p, l_p) or T-stub flange (t_f, breadth)
    double beta_j;     // joint coefficient, 2/3
    double A_ratio;    // A_c1/A_c0, 1.0
    double f_ck;       // N/mm², 20.0
    double c_1, c_2;   // available spread; c_2 below 0.1: base plate, c_2 = l_p - t_s - c_1
    double t_s;        // column plate (base plate) or web (T-stub) thickness
    double b_s;        // column plate breadth (base plate)
    double F_C_Ed;     // N
    int owner_grade;
    int check_flag;
    int summary_flag;
    const Partial_Factors *owner; // gamma_M0 of the owner; not owned
    // Results.
    double l_eff, b_eff;
    int status; // bit value 2: resistance or check failed
    double F_C_Rd, c_max, U_max;
};

void Init_Tstub_Compression(Tstub_Compression *c);
int Check_Tstub_Compression_Input(Tstub_Compression *c, FILE *list, int show_box, int labelled);
void Copy_Tstub_Compression(const Tstub_Compression *src, Tstub_Compression *dst);
int Write_Tstub_Compression(FILE *file, const Tstub_Compression *c);
int Read_Tstub_Compression(FILE *file, Tstub_Compression *c);
void Link_Tstub_Compression_Subrecord(Tstub_Compression *c, const Partial_Factors *owner,
                                      int owner_grade, int check_flag);
int Calc_Tstub_Compression_Resistance(Tstub_Compression *c, FILE *list, int detail);
void Print_Tstub_Compression_Input(const Tstub_Compression *c, FILE *list, int detail);

// form 1 IH2, 0 or below IH4, above 1 none.
void Print_Four_Bolt_Row_Header(int method, int form, FILE *list, int detail);
void Print_Tstub_Input(const Tstub *t, FILE *list, int detail);
