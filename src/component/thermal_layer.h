// Basic component 15, an end-plate splice with a thermal separation layer (an elastomeric
// bearing pad): the compressed part of the layer under the characteristic forces and the
// bolt forces, the permissible mean pressure of the pad from its form factor, the bolts in
// the compression zone as pins bent over the layer thickness, and the design compression
// resistance F_c,e,Rd of the layer under the beam's compression flange.
#pragma once
#include <cstdio>

#include "fastener/fastener.h"
#include "material/steel_plate.h"

enum { THERMAL_LAYER_VERSION = 1, THERMAL_LAYER_MAX_ROWS = 20 };

struct Thermal_Layer_Record {
    double gamma_Me;
    Steel_Plate layer; // t_e, b_e, l_e
    double h_b, t_fb, z_sb, z_se;
    int n_s, n_sr;
    int uniform_forces;
    double F_r[THERMAL_LAYER_MAX_ROWS];
    double z_r[THERMAL_LAYER_MAX_ROWS];
    Fastener fastener;
    double F_p_C;
    double N, M;
    int standard_factors;
    double gamma_M0, gamma_M2;
    double t_p, a_p;
    double V_Ed;
    double u_e; // edge distance of the layer, at most t_e
    int zone_only;
    double A_eff, f_e, F_c_e_Rd, U_e, U_b;
};

int Calc_Thermal_Layer(Thermal_Layer_Record *r, FILE *list, int detail);
Thermal_Layer_Record *Reset_Thermal_Layer_Result(Thermal_Layer_Record *r);
void Init_Thermal_Layer(Thermal_Layer_Record *r);
void Apply_Thermal_Layer_Factors(Thermal_Layer_Record *r);
void Set_Thermal_Layer_Defaults(Thermal_Layer_Record *r);
int Check_Thermal_Layer_Input(Thermal_Layer_Record *r, FILE *list, int option, int show_box);
void Copy_Thermal_Layer(const Thermal_Layer_Record *src, Thermal_Layer_Record *dst);
int Write_Thermal_Layer(FILE *file, const Thermal_Layer_Record *r);
int Read_Thermal_Layer(FILE *file, Thermal_Layer_Record *r);
void Print_Thermal_Layer_Input(Thermal_Layer_Record *r, FILE *list, int detail);

// h_m of the compressed layer (0 none), -1.0 when the layer or the bolts fail; sets f_e,
// U_e and U_b.
double Calc_Thermal_Layer_Compression_Zone(Thermal_Layer_Record *r, FILE *list, int detail);
// The permissible mean pressure of the pad from its form factor, at most 30 N/mm².
double Calc_Pad_Permissible_Pressure(double S);
