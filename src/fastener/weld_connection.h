// Weld connection: the design check of one weld joining two plates after EN 1993-1-8
// 4.5 with its sides code, an optional packing plate, the method, the design values in
// one of three load kinds, the report switches, the partial factors and the results.
// Record operations, input check, text form and print of the input here; the throat
// forces, both methods and the complete check in weld_check.cpp.
#pragma once
#include <cstdio>

#include "fastener/weld.h"
#include "material/partial_factors.h"
#include "material/steel_plate.h"

enum { WELD_CONNECTION_VERSION = 6 };

// Method flags.
enum {
    WELD_NO_CONSTRUCTION_RULES = 0x04,
    WELD_DIRECTIONAL = 0x08,
    WELD_RULES_ONLY = 0x10,
    WELD_ECCENTRIC_ONE_SIDED = 0x20
};

// Load kinds: forces in plate 2, forces per unit length, stresses in the weld.
enum { WELD_LOAD_FORCES = 0, WELD_LOAD_PER_LENGTH = 1, WELD_LOAD_STRESSES = 2 };

// Result flags.
enum { WELD_NOT_COMPUTABLE = 1, WELD_CHECK_ERROR = 2 };

struct Weld_Connection {
    Weld weld;
    int sides;             // sides code (fastener/weld.h)
    Steel_Plate plate_1;   // "Blech 1"; the plate with the slot or hole
    Steel_Plate plate_2;   // "Anschlussblech 2", in which the forces of load kind 0 act
    int packing;           // 1: the fillet weld is made over a packing plate
    double t_p;            // packing plate thickness, mm
    int method;            // WELD_* method flags
    int load_kind;         // WELD_LOAD_*
    double N_Ed;           // normal force in plate 2, N
    double M_p_Ed;         // moment parallel to the weld axis, N m
    double M_s_Ed;         // moment perpendicular to the weld axis, N m
    double V_p_Ed, V_s_Ed; // shear forces parallel and perpendicular to the weld axis, N
    double F_sigma_perp;   // F_Ed(sigma perpendicular), N/m
    double F_tau_perp;     // F_Ed(tau perpendicular), N/m
    double F_tau_par;      // F_Ed(tau parallel), N/m
    double sigma_perp, tau_perp, tau_par; // stresses on the throat, N/mm²
    double F_w_Ed_given;                  // resultant per unit length (simplified method), N/m
    double sigma_w_Ed_given;              // resultant stress (simplified method), N/mm²
    int print_material_bands; // 1: the input print gives the material once with its bands
    int checks;               // 1: the design values are verified
    int summary;              // 1: the check ends with U_max and the verdict
    int skip_input_check;     // 1: the caller has run the input check
    Partial_Factors *factors; // the caller's, not owned; reloaded from the annex when it follows it
    double l_eff;             // effective length, mm, set by the input check
    // results
    int result_flags;                  // WELD_NOT_COMPUTABLE, WELD_CHECK_ERROR
    double sigma_1_w_Ed, sigma_2_w_Ed; // stresses of conditions 1 and 2, N/mm²
    double f_1w_d, f_2w_d;             // strengths of conditions 1 and 2, N/mm²
    double F_w_Ed, F_w_Rd;             // simplified method, N/m
    double f_vw_d;                     // N/mm²
    double A_w;                        // effective area of a plug weld, mm²
    double U_max;                      // -1 not computable, 1000 forces not determinable
};

// Init (results untouched), copy (the input without switches).
void Init_Weld_Connection(Weld_Connection *k);
void Copy_Weld_Connection(const Weld_Connection *src, Weld_Connection *dst);

// Input check; 1 when an input error was found.
int Check_Weld_Connection_Input(Weld_Connection *k, FILE *list, int show_box, int verbose);

// Text form: 0 on success, 1 on failure.
int Write_Weld_Connection(FILE *file, const Weld_Connection *k);
int Read_Weld_Connection(FILE *file, Weld_Connection *k);

// The input in the output list.
void Print_Weld_Connection_Input(const Weld_Connection *k, FILE *list, int detail);

// Resistance of the simplified method (f_vw,d and F_w,Rd stored); 1 when it could not be
// determined (also for gamma_M2 or beta_w below 0.01).
int Calc_Weld_Resistance_Simplified(Weld_Connection *k, FILE *list, int detail);
// Clears the results, then the resistance of a fillet or butt weld.
int Calc_Weld_Connection_Shear_Strength(Weld_Connection *k, FILE *list, int detail);
// Throat forces from the design values; 1 when they cannot be determined.
int Calc_Weld_Throat_Stresses(Weld_Connection *k, FILE *list, int detail);
// Checks of a fillet, slot or partial-penetration butt weld, and of a butt weld.
int Check_Weld_Throat(Weld_Connection *k, FILE *list, int detail, const char *label);
int Check_Butt_Weld(Weld_Connection *k, FILE *list, int detail, const char *label);

// Complete check with report: 1 when not computable or a check reported an error.
int Check_Weld_Connection(Weld_Connection *k, FILE *list, int detail, int show_box,
                          const char *label);

// A connection whose complete check without a list, once its input check has passed and with
// partial factors that do not follow the annex, is the directional method's for one fillet
// weld under its line forces: the check of Check_Quiet_Line_Forces.
bool Is_Quiet_Line_Force_Check(const Weld_Connection *k);
// That check of the throat a under the line forces F_sigma_perp, F_tau_perp and F_tau_par
// (N/m), from gamma_M2 and the governing plate's f_u and beta_w (Get_Weld_Governing_Plate of
// the connection's plates): the U_max that Check_Weld_Connection leaves; 1 when it fails
// (U_max -1).
int Check_Quiet_Line_Forces(double a, double F_sigma_perp, double F_tau_perp, double F_tau_par,
                            double gamma_M2, double f_u, double beta_w, double *U_max);
