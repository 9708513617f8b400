// Plastic limit state of the thin-walled section by strain iteration: the shear forces and
// torsion go to the partial sections of the model, their shear reduces each line's yield
// strength after von Mises, and the limit state of the normal stresses on the reduced mask
// is iterated until the load factors of shear and normal stresses agree. With the look-ups
// and settings of the member check and the per-line results of the report.
#pragma once
#include <cstdint>

#include "model/check_records.h"
#include "section/mask.h"
#include "section/tsg_group.h"

struct PLO_Forces {
    double N;        // kN
    double V_y, V_z; // kN
    double T;        // torsion, kNcm
    double M_y, M_z; // kNcm
    double T_w;      // warping torsion, kNcm
    double B;        // bimoment, kNcm^2
};

struct PLO_Material {
    double strength;  // caller's, not read
    double f_y;       // kN/cm^2
    double E;         // kN/cm^2
    double eps_u;     // limit strain, per mille (<= 0: 150)
    double hardening; // hardening slope as a fraction of the secant 10 f_y 1000 / eps_u
    double extension; // > 0: laws extended beyond the limit strains by this factor
    double target;    // target utilisation of the limit-state search
};

enum {
    PLO_NO_WARPING = 0x1,
    PLO_SHEAR_SHORTCUT = 0x2,
    PLO_FORCE_WARPING = 0x4,
};
struct PLO_Options {
    int32_t flags;
    double alpha;        // principal angle (rad)
    double y_ref, z_ref; // reference point (cm)
    double y_M, z_M;     // shear centre (cm), carried
    double tolerance;    // 0.001
    double L;            // reference length, 100
    double reserve;
};

enum : uint32_t {
    PLO_FOUND = 0x1,
    PLO_RAN = 0x10,
    PLO_NO_NORMAL = 0x1000,
    PLO_NO_SHEAR = 0x2000,
    PLO_WARPING_NOT_ITERATED = 0x10000,
    PLO_SHEAR_NOT_ITERATED = 0x20000,
    PLO_VALID = 0x1000000,
};
struct PLO_Result {
    uint32_t flags;
    double f_tau, f_sigma, f_pl, U;
    Polar_Strain_Plane plane;          // limit strains (per mille)
    double zero_angle, zero_y, zero_z; // zero line (rad, cm)
    double N_pl;
    double V_y_f, V_z_f, T_f;
    double M_y_pl, M_z_pl; // kNcm, axes of the input forces
    double T_w_f;
    double B_pl; // kNcm^2
};

struct PLO_Line_Result {
    int32_t number;
    int32_t kind; // 1 weld
    TSG_Group_Result stress;
    double weight;
};
struct PLO_Line_Result_List {
    PLO_Line_Result *entries;
    int32_t count, capacity;
};

struct TSG_Stress_Table;
struct Mask_Limit_Result;
struct Mask_Search_Options;

// 1 on success. *lines (may be null) is taken over and on success handed back filled.
int Calc_DWQB_PLO(const PLO_Forces *forces, const PLO_Material *material,
                  const PLO_Options *options, PLO_Result *result, PLO_Line_Result_List **lines);
// One evaluation of the normal-stress load factor for the shear load factor x.
int Calc_PLO_Normal_Load_Factor(const double *turned, const PLO_Material *material,
                                const Mask_Search_Options *search, double x, int with_warping,
                                const TSG_Stress_Table *table, double target,
                                Mask_Limit_Result *limit, int search_flags, uint32_t *flags);
// The model's mask with every line's strength reduced for the shear load factor x; null
// when a line's parameters cannot be set.
Cross_Section_Mask *Get_DWQB_PLO_TSG_Querschnitt(const PLO_Material *material,
                                                 const TSG_Stress_Table *table, double x);

// Member check.
struct Check_Section_Descriptor;
int Calc_DWQB_PLO_For_Check(const PLO_Forces *forces, const PLO_Material *material,
                            const Check_Section_Descriptor *section, PLO_Check_Record *check,
                            const void *unused, PLO_Result *result, PLO_Line_Result_List **lines);
const PLO_Line_Result *Find_PLO_Line_Result(const PLO_Line_Result_List *list, int number);
void Free_PLO_Line_Results(PLO_Line_Result_List *list);
