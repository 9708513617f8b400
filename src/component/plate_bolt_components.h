// Basic components 9 to 12: a plate in tension, compression or shear, the bolts of a row
// in tension (with punching), the bolts in shear (bearing type or slip resistant, with
// their tension on request) and a plate in bearing at a rectangular bolt group. The
// resistances of one bolt come through a Bolted_Connection built on each call.
#pragma once
#include <cstdio>

#include "fastener/fastener.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"

enum {
    PLATE_TENSION_COMPRESSION_VERSION = 4,
    BOLTS_TENSION_VERSION = 5,
    BOLTS_SHEAR_VERSION = 8,
    PLATE_BEARING_VERSION = 7
};

// Gk 9.
struct Plate_Tension_Compression_Record {
    int standard_factors;
    double gamma_M0, gamma_M2;
    double t, b, l;
    Steel_Material material;
    int tension, compression, shear;
    double b_net;
    int section_class;
    double b_eff;
    double N_t_Rd, N_c_Rd, V_Rd;
};

int Calc_Plate_Tension_Compression(Plate_Tension_Compression_Record *r, FILE *list, int detail);
Plate_Tension_Compression_Record *
Reset_Plate_Tension_Compression_Result(Plate_Tension_Compression_Record *r);
void Init_Plate_Tension_Compression(Plate_Tension_Compression_Record *r);
void Apply_Plate_Tension_Compression_Factors(Plate_Tension_Compression_Record *r);
void Set_Plate_Tension_Compression_Defaults(Plate_Tension_Compression_Record *r);
int Check_Plate_Tension_Compression_Input(Plate_Tension_Compression_Record *r, FILE *list,
                                          int option, int show_box);
void Copy_Plate_Tension_Compression(const Plate_Tension_Compression_Record *src,
                                    Plate_Tension_Compression_Record *dst);
int Write_Plate_Tension_Compression(FILE *file, const Plate_Tension_Compression_Record *r);
int Read_Plate_Tension_Compression(FILE *file, Plate_Tension_Compression_Record *r);
void Print_Plate_Tension_Compression_Input(Plate_Tension_Compression_Record *r, FILE *list,
                                           int detail);

// Gk 10.
struct Bolts_Tension_Record {
    int standard_factors;
    double gamma_M2, gamma_M7;
    Fastener fastener;
    int n_s;
    Steel_Plate plate;
    int rupture;
    int tension, punching;
    double F_tp_Rd;
};

int Calc_Bolts_Tension(Bolts_Tension_Record *r, FILE *list, int detail);
Bolts_Tension_Record *Reset_Bolts_Tension_Result(Bolts_Tension_Record *r);
void Init_Bolts_Tension(Bolts_Tension_Record *r);
void Apply_Bolts_Tension_Factors(Bolts_Tension_Record *r);
void Set_Bolts_Tension_Defaults(Bolts_Tension_Record *r);
int Check_Bolts_Tension_Input(Bolts_Tension_Record *r, FILE *list, int option, int show_box);
void Copy_Bolts_Tension(const Bolts_Tension_Record *src, Bolts_Tension_Record *dst);
int Write_Bolts_Tension(FILE *file, const Bolts_Tension_Record *r);
int Read_Bolts_Tension(FILE *file, Bolts_Tension_Record *r);
void Print_Bolts_Tension_Input(Bolts_Tension_Record *r, FILE *list, int detail);
// The input check (no list, no message box) and, when it passes, the calculation without a list,
// from the component result memory where it holds: *input_status gets the check's result, the
// return is the calculation's (0 when the check refused).
int Quiet_Bolts_Tension(Bolts_Tension_Record *r, int option, int level, int *input_status);

// Gk 11.
struct Bolts_Shear_Record {
    int standard_factors;
    double gamma_M2, gamma_M3;
    int options; // bit value 4: thread in the shear plane
    Fastener fastener;
    int m;
    double t_p;
    int n_s;
    int slip_class; // 0..3 = A to D
    int tension;
    double L_j;
    double F_v_Rd, F_t_Rd;
};

int Calc_Bolts_Shear(Bolts_Shear_Record *r, FILE *list, int detail);
Bolts_Shear_Record *Reset_Bolts_Shear_Result(Bolts_Shear_Record *r);
void Init_Bolts_Shear(Bolts_Shear_Record *r);
void Apply_Bolts_Shear_Factors(Bolts_Shear_Record *r);
void Set_Bolts_Shear_Defaults(Bolts_Shear_Record *r);
int Check_Bolts_Shear_Input(Bolts_Shear_Record *r, FILE *list, int option, int show_box);
void Copy_Bolts_Shear(const Bolts_Shear_Record *src, Bolts_Shear_Record *dst);
int Write_Bolts_Shear(FILE *file, const Bolts_Shear_Record *r);
int Read_Bolts_Shear(FILE *file, Bolts_Shear_Record *r);
void Print_Bolts_Shear_Input(Bolts_Shear_Record *r, FILE *list, int detail);
// As Quiet_Bolts_Tension.
int Quiet_Bolts_Shear(Bolts_Shear_Record *r, int option, int level, int *input_status);

// Gk 12.
struct Plate_Bearing_Record {
    int standard_factors;
    double gamma_M2;
    Fastener fastener;
    double t_p;
    Steel_Plate plate;
    int n_s1, n_s2;
    double e1, e2, p1, p2;
    int single_lap;
    int m;
    int label;
    double slot_factor;
    double F_b_Rd;
};

int Calc_Plate_Bearing(Plate_Bearing_Record *r, FILE *list, int detail);
Plate_Bearing_Record *Reset_Plate_Bearing_Result(Plate_Bearing_Record *r);
void Init_Plate_Bearing(Plate_Bearing_Record *r);
void Apply_Plate_Bearing_Factors(Plate_Bearing_Record *r);
void Set_Plate_Bearing_Defaults(Plate_Bearing_Record *r);
int Check_Plate_Bearing_Input(Plate_Bearing_Record *r, FILE *list, int option, int show_box);
void Copy_Plate_Bearing(const Plate_Bearing_Record *src, Plate_Bearing_Record *dst);
int Write_Plate_Bearing(FILE *file, const Plate_Bearing_Record *r);
int Read_Plate_Bearing(FILE *file, Plate_Bearing_Record *r);
void Print_Plate_Bearing_Input(Plate_Bearing_Record *r, FILE *list, int detail);
// A joint side computes several rows from one checked record: the input check (no list, no
// message box) and the calculation without a list apart, each from the component result memory
// where it holds; each returns what the function it stands for returns.
int Quiet_Check_Plate_Bearing_Input(Plate_Bearing_Record *r, int option);
int Quiet_Calc_Plate_Bearing(Plate_Bearing_Record *r, int level);
