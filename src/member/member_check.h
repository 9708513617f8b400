// Member cross-section check: the check section built from a request, its elastic stresses,
// the plastic proofs and the classification that the check mask asks for, flexural buckling,
// and the result record the section check of the joint checks reports from. Its own report
// goes only to a report stream that a host may set (null in this program).
#pragma once
#include <cstdint>
#include <cstdio>

#include "model/check_records.h"
#include "section/line_tsv.h"
#include "section/plo.h"
#include "section/tsv.h"

// Words of the section request: shape kind (first), grade, catalogue count, type code and
// the interaction condition number (1 to 5).
enum {
    CHECK_REQUEST_WORDS = 8,
    REQUEST_SHAPE_KIND = 0,
    REQUEST_GRADE = 1,
    REQUEST_COUNT = 3,
    REQUEST_TYPE = 5,
    REQUEST_INTERACTION = 7,
};

// Values beside a section request. slot: 0..3 interaction values, 4 their yield strength
// (kN/m2), 5 the sixth interaction value; from 20 the builder's value block (a general
// section: A m2, I m4, W_o, W_u m3). tsv: the partial-forces record (its key is the profile
// kind code, its dims 14 and 15 the plastic shape factors).
struct Section_Check_Values {
    float slot[28];
    TSV_Check_Record tsv;
    float method_word, class_word, stress_word, limit_word; // v * 65536 + v + 0.1
    float plo_tolerance;
    float plo_options[3];
    float buckling_factor[2]; // in-plane, out-of-plane
    float buckling_length[2]; // m
    float k_y_theta, k_E_theta, fire_temperature;
};

struct Check_Extreme_Point {
    double y, z; // relative to the centroid (cm)
    double sigma, tau, sigma_v; // kN/cm2
};

struct Section_Check_Result {
    int32_t mask, final_mask, code, class_index;
    int32_t selector[2];
    TSV_Result tsv;
    PLO_Result plo;           // strain iteration
    Line_TSV_Result line_tsv; // partial internal forces of line sections
    // min sigma, max sigma, max |sigma|, min tau, max tau, max |tau|, max |sigma_v|
    Check_Extreme_Point point[7];
    double f_yd, tau_Rd, sigma_v_Rd; // kN/cm2
    double U_sigma, U_tau, U_sigma_v, U_el;
    double U_ct_int, U_ct_out, U, U_ct_max, U_b, U_gov;
};

void Init_Section_Check_Result(Section_Check_Result *result);

// Report stream of the check (null: silent).
void Set_Section_Check_Stream(FILE *stream);
FILE *Get_Section_Check_Stream(void);

// A bit of proof_options: the caller reads no stresses at the extreme points (result->point),
// which are then left empty when the check writes no report.
enum { SECTION_CHECK_NO_POINTS = 0x10000 };

// Forces N, V_y, V_z (kN), T_t, M_y, M_z, T_w (kNm), B (kNm2); outputs (each may be null):
// sigma_o, sigma_u, tau_max, sigma_v_max (MN/m2), sigma_Ed, M_gr (kNm), U_ct_int, U_ct_out,
// U, and U_b. Returns the result code.
int Write_Member_Section_Check(const int32_t *selector, double N, double V_y, double V_z,
                               double T_t, double M_y, double M_z, double T_w, double B,
                               const int32_t *request, const char *name,
                               const Section_Check_Values *values, double gamma_M0,
                               double *out[9], double gamma_M1, double *U_b, int proof_options,
                               int spatial, FILE *section_file, FILE *messages,
                               Section_Check_Result *result);
int Write_Section_Check_Result(const int32_t *selector, double N, double V_y, double V_z,
                               double T_t, double M_y, double M_z, double T_w, double B,
                               const int32_t *request, const char *name,
                               const Section_Check_Values *values, double gamma_M, double *out[9],
                               int proof_options, int spatial, FILE *section_file,
                               FILE *messages, Section_Check_Result *result);

// Normal stresses (MN/m2) at the four corners of a section of shape kind 2, 5 or 8 under N
// (kN), M_y, M_z (kNm); 1, or 0 (four zeros) for another kind or a section not built.
int Calc_Section_Corner_Stresses(double N, double M_y, double M_z, const int32_t *request,
                                 const char *name, const Section_Check_Values *values,
                                 double out[4], int spatial, FILE *section_file, FILE *messages);

// Back to a fresh process (no stream); tests call it.
void Reset_Member_Check(void);
