// Bolted connection: two plates joined by bolts, rivets, injection bolts or a pin, with
// the categories of EN 1993-1-8 3.4, distances, check switches, design forces, partial
// factors and results. Record operations, the input check that runs before every
// complete check, the text form and the print of the input; the resistances of one
// fastener (bolt_resistance.cpp) and the complete check (bolted_check.cpp, pin_check.cpp).
#pragma once
#include <cstdio>

#include "fastener/fastener.h"
#include "material/partial_factors.h"
#include "material/steel_plate.h"

enum { BOLTED_CONNECTION_VERSION = 5 };

// Shear categories 0 none, 1 A, 2 B, 3 C; tension categories 0 none, 4 D, 5 E.
enum { SHEAR_CATEGORY_A = 1, SHEAR_CATEGORY_B = 2, SHEAR_CATEGORY_C = 3 };
enum { TENSION_CATEGORY_D = 4, TENSION_CATEGORY_E = 5 };

// Option bits.
enum {
    BOLTED_THREAD_IN_SHEAR_PLANE = 0x0008,
    BOLTED_SINGLE_LAP_ONE_ROW = 0x0010,
    BOLTED_SYMMETRIC_GROUP = 0x0040,
    BOLTED_PLATE_2_UNCHECKED = 0x0800,
    BOLTED_PIN_NO_SHEAR = 0x1000,
    BOLTED_NO_BEARING = 0x2000,
    BOLTED_PIN_MOMENT_GIVEN = 0x4000,
    BOLTED_PIN_IS_BOLT = 0x8000,
    BOLTED_PLATE_1_UNCHECKED = 0x10000
};

// Status bits of the complete check.
enum {
    BOLTED_FAILED = 0x001,
    BOLTED_SHEAR_FAILED = 0x003,
    BOLTED_TENSION_FAILED = 0x005,
    BOLTED_INTERACTION_FAILED = 0x007,
    BOLTED_PIN_BENDING_FAILED = 0x081,
    BOLTED_BEARING_FAILED = 0x101,
    BOLTED_GEOMETRY_FAILED = 0x201,
    BOLTED_PUNCHING_FAILED = 0x401
};

// Results, N, N m, N/mm²; written by the resistances and the complete check.
struct Bolted_Connection_Results {
    double F_v_Rd;                 // shear resistance per shear plane
    double F_b_Rd_1, F_b_Rd_ser_1; // bearing of plate 1 (eye bar 1), ULS and SLS
    double F_b_Rd_2, F_b_Rd_ser_2; // bearing of plate 2 (eye bar 2)
    double F_t_Rd;                 // tension resistance
    double B_p_Rd;                 // punching resistance
    double U_shear_tension;        // interaction of shear and tension (bolts)
    double F_p_C;                  // preload
    double F_s_Rd, F_s_Rd_ser;     // slip resistance, ULS (C) and SLS (B)
    double N_net_Rd;               // net section (category C)
    double V_eff_Rd;               // block tearing
    double N_u_Rd;                 // angle connected by one leg
    double F_b_Rd_resin;           // bearing of the resin of injection bolts
    double M_Rd, M_Rd_ser;         // bending resistance of the pin, ULS and SLS, N m
    double U_shear_bending;        // interaction of shear and bending (pins)
    double sigma_h_Ed_1, f_h_Rd_1; // contact stress of eye bar 1 and its limit
    double sigma_h_Ed_2, f_h_Rd_2; // contact stress of eye bar 2 and its limit
    double U_max;                  // largest utilisation; -1 when the input failed
};

struct Bolted_Connection {
    Fastener fastener;
    Steel_Plate plate_1; // the middle plate of a double-shear connection (pins: eye bar 1)
    Steel_Plate plate_2; // an outer plate of thickness t_2 (pins: eye bar 2)
    int packing;         // 1: a packing plate lies in the shear plane
    double t_p;          // packing plate thickness, mm
    int shear_category;
    int tension_category;
    int options;                      // BOLTED_* option bits
    double e_11, e_12, e_2, p_1, p_2; // distances, mm (pins: e_11 from the loaded end)
    int no_spacing_check;             // 1: distances are not tested
    double A_net;                     // net area along the critical line (category C), mm²
    int n;                            // shear planes, 1 or 2
    int slip_class;                   // 0..3 = A to D
    double gap_c;                     // clearance between the eye bars of a pin, mm
    int geometry_type;                // pins: 0 none, 1 type A, 2 type B
    int check_punching, check_shear, check_bearing, check_slip, check_net_section;
    int check_tension, check_block_tearing;
    double A_nt, A_nv; // block tearing, mm²
    int check_angle;   // single-leg angle in tension
    int bolts_per_row;
    double A_net_L;            // net area of the angle, mm²
    double L_j;                // length of a long joint, mm
    double slot_bearing_share; // % of the bearing kept for slots parallel to the force
    double F_v_Ed, F_v_Ed_ser, sum_F_v_Ed;
    double F_t_Ed, F_t_Ed_ser;
    double V_eff_Ed, N_Ed;
    double M_Ed, M_Ed_ser;          // pin bending moments, N m (kN mm)
    int print_material_bands;       // 1: the input print adds the thickness bands of plate 1
    int forces_given;               // 1: design forces are given
    int summary;                    // 1: the check ends with the maximum and the verdict
    const Partial_Factors *factors; // the caller's, not owned
    int tension_rupture;            // 1: F_t,Rd with k_2 = 1.0
    int status;                     // BOLTED_* status bits of the complete check
    Bolted_Connection_Results results;
};

// Init, copy (the input fields only).
void Init_Bolted_Connection(Bolted_Connection *c);
void Copy_Bolted_Connection(const Bolted_Connection *src, Bolted_Connection *dst);

// Input check before every complete check; 1 when the input is not usable.
int Check_Bolted_Connection_Input(Bolted_Connection *c, FILE *list, int show_box);

// Text form: 0 on success, 1 on failure. notices: the reader may show its conversion notices.
int Write_Bolted_Connection(FILE *file, const Bolted_Connection *c);
int Read_Bolted_Connection(FILE *file, Bolted_Connection *c, int notices);

// Input section of the connection's report.
void Print_Bolted_Connection_Input(const Bolted_Connection *c, FILE *list, int detail);

// Resistances of one fastener; each stores its value in the results and returns 1 when
// it could not be determined (also for a partial factor below 0.001), else 0.
extern const double Slip_Hole_Factor[HOLE_TYPE_COUNT];
int Calc_Bolt_Shear_Resistance(Bolted_Connection *c, FILE *list, int detail);
int Calc_Fastener_Bearing_Resistance(Bolted_Connection *c, FILE *list, int detail, int plate);
int Calc_Fastener_Tension_Resistance(Bolted_Connection *c, FILE *list, int detail);
int Calc_Punching_Resistance(Bolted_Connection *c, FILE *list, int detail);
int Calc_Slip_Resistance(Bolted_Connection *c, FILE *list, int detail);
int Calc_Pin_Bearing_Stress_SLS(Bolted_Connection *c, FILE *list, int detail, int plate);
int Calc_Pin_Bearing_Resistance_SLS(Bolted_Connection *c, FILE *list, int detail, int plate);
// M12 bolts in holes of up to 2 mm clearance: 1 when the rule applies; factor 0.85 or 1.0.
int Get_M12_Clearance_Shear_Factor(const Fastener *f, double *factor);
// V_eff,Rd of EN 1993-1-8 3.10.2, N; 0 for a partial factor below 0.001.
double Calc_Block_Tearing_Resistance(int concentric, double t, double l_nt, double l_nv, double f_y,
                                     double f_u, double gamma_M0, double gamma_M2, FILE *list,
                                     int detail);

// Complete check: 1 when the connection fails or cannot be checked, else 0.
int Check_Bolted_Connection(Bolted_Connection *c, FILE *list, int detail);
