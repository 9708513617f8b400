// Basic component 19, a weld between two plates: its design resistance per unit length,
// or for the whole effective length when the length is given (simplified method), or the
// two strengths of the directional method, through the weld-connection check.
#pragma once
#include <cstdio>

#include "fastener/weld.h"
#include "material/steel_plate.h"

enum { WELD_COMPONENT_VERSION = 3 };

struct Weld_Component_Record {
    int standard_factors;
    double gamma_M2;
    Weld weld;
    Steel_Plate plate_1, plate_2;
    int packing;
    double t_p;
    int sides; // 0 both sides, 1 only the left, 2 only the right
    int check_only;
    int directional;
    double F_w_Rd; // N/m without length, N with it
    double f_1w_d, f_2w_d;
};

int Calc_Weld_Component(Weld_Component_Record *r, FILE *list, int detail);
Weld_Component_Record *Reset_Weld_Component_Result(Weld_Component_Record *r);
void Init_Weld_Component(Weld_Component_Record *r);
void Apply_Weld_Component_Factors(Weld_Component_Record *r);
void Set_Weld_Component_Defaults(Weld_Component_Record *r);
int Check_Weld_Component_Input(Weld_Component_Record *r, FILE *list, int option, int show_box);
void Copy_Weld_Component(const Weld_Component_Record *src, Weld_Component_Record *dst);
int Write_Weld_Component(FILE *file, const Weld_Component_Record *r);
int Read_Weld_Component(FILE *file, Weld_Component_Record *r);
void Print_Weld_Component_Input(Weld_Component_Record *r, FILE *list, int detail);
