// Partial-internal-forces method of a steel section under the eight internal forces of a
// thin-walled bar: the plate, ring/disc and rectangle models, the load-increase search for
// one utilisation of the whole section and the list text. Units: cm, cm^2, kN, kNcm, kNcm^2,
// kN/cm^2.
#pragma once
#include <cstdint>
#include <cstdio>

struct TSV_Forces {
    double N;    // normal force
    double V_y;  // shear force along y (principal axes)
    double V_z;  // shear force along z
    double M_xp; // primary (St. Venant) torsion, kNcm
    double M_y;  // bending moment about y, kNcm
    double M_z;  // bending moment about z, kNcm
    double M_xs; // secondary torsion about the shear centre, kNcm
    double M_w;  // bimoment about the shear centre, kNcm^2
};

struct TSV_Material {
    double f_y;  // yield strength (not read by the method)
    double f_yd; // design yield strength of every resistance
};

// Model kinds.
enum {
    TSV_KIND_RING = 1,
    TSV_KIND_T = 2,
    TSV_KIND_I = 3,
    TSV_KIND_DISC = 14,
    TSV_KIND_RECTANGLE = 15,
};

struct TSV_Section {
    int32_t tag;     // caller's tag, carried along
    int32_t kind;    // TSV_KIND_*
    double alpha;    // principal axes to model axes, rad
    double y_S, z_S; // centroid
    double y_M, z_M; // shear centre
    double y_0, z_0; // reference point O
    double y_o, z_o; // centre of the top flange
    double b_o, t_o;
    double y_u, z_u; // centre of the bottom flange
    double b_u, t_u;
    double y_w, z_w; // centre of the web
    double h_s, t_s; // web; ring: D and t; rectangle: height (z) and width (y)
};

// Result flags.
enum : uint32_t {
    TSV_SHEAR_OK = 0x1,    // U_tau <= 1, reduction factors computed
    TSV_FLANGES_OK = 0x2,  // U_MS <= 1, normal-force limits computed
    TSV_NORMAL_OK = 0x4,   // U_N <= 1, moment limits computed
    TSV_MOMENT_DONE = 0x8, // U_My and U computed
    TSV_COMPLETE = 0xf,
    TSV_PARTIAL_FORCES = 0x10,
    TSV_RECTANGLE = 0x80000,
    TSV_TOP_FLANGE = 0x100000,
    TSV_BOTTOM_FLANGE = 0x200000,
    TSV_WEB = 0x400000,
    TSV_CIRCLE = 0x800000,
    TSV_HAS_U = 0x1000000, // U holds a utilisation of the whole section
};

struct TSV_Result {
    uint32_t flags;
    double V_o, V_u, V_s;          // shear of the plates; circle/rectangle: V_s resultant
    double M_xp_o, M_xp_u, M_xp_s; // primary torsion of the plates
    double M_Sa_o, M_Sa_u;         // flange moments in their planes; rectangle: M_z about O
    double N;
    double M;    // main moment about O; circle: resultant
    double M_ys; // main moment about the centroid
    double N_o_min, N_o_max, N_u_min, N_u_max, N_s_min, N_s_max, N_min, N_max;
    double M_min, M_max, M_s_min, M_s_max;
    double f_yd, tau_R;
    double rho_o, rho_u, rho_s;
    double U_tau, U_tau_o, U_tau_u, U_tau_s;
    double U_MS, U_MS_o, U_MS_u;
    double U_N, U_My;
    double U;
};

// Utilisation a stage reports when its resistance is 0: it fails and stops the evaluation.
#define TSV_NO_RESISTANCE 1000.0

// Evaluation.
void Init_TSV_Result(TSV_Result *result);
// One evaluation; false only without a result record. Pure function.
bool _Evaluate_TSV(const TSV_Forces *forces, const TSV_Material *material,
                   const TSV_Section *section, TSV_Result *result);
// U of a complete evaluation, else the largest stage utilisation (never below 0).
double Get_TSV_Governing_Utilisation(const TSV_Result *result);
// Evaluation plus load-increase search; 1 with a result record, else 0.
int Solve_TSV(const TSV_Forces *forces, const TSV_Material *material, const TSV_Section *section,
              TSV_Result *result);

// List text of a result; 0 without stream or result, else 1.
int Write_TSV_Result(FILE *stream, int ignored, const char *prefix, const TSV_Result *result);
