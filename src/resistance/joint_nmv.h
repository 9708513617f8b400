// N-M-V interaction of a joint side: the side as independent force carriers (bolt rows in
// tension and shear, compression centres, groups of rows), the largest multiple of a load
// direction they carry found as a linear programme (lp_solve 5.5), the M-N interaction polygon
// found by repeated solves, and plain-text printers of a solve and of a polygon.
// Units are the caller's, as long as forces, lever arms and moments agree.
#pragma once
#include <cstdint>
#include <cstdio>

// Mode bits of NMV_Model.mode and NMV_Result.mode.
enum : int32_t {
    NMV_NO_NM = 0x100,           // no tension or compression columns, no group rows
    NMV_NO_V = 0x200,            // no shear columns
    NMV_NO_INTERACTION = 0x1000, // no bolt-row interaction rows
    NMV_LINEARISE = 0x2000,      // linear distribution of row forces about lin_z0
    NMV_LIN_STIFFNESS = 0x4000,  // the linearisation weighted by the row stiffnesses
    NMV_AXIS = 0x8000,           // rows split by a neutral axis
    NMV_AXIS_AUTO = 0x10000,     // the neutral axis found elastically
    NMV_DN_ZERO = 0x10000000,    // dN zero while dM is not
    NMV_DM_ZERO = 0x20000000,    // dM zero while dN is not
    NMV_DV_ZERO = 0x40000000,    // dV zero (with NMV_NO_V)
};

// Flag bits of rows and groups, and of the result's per-row flags.
enum : int32_t {
    NMV_INACTIVE = 0x1,             // row or group takes no part; in the result: part off
    NMV_SHEAR_WITH_TENSION = 0x1000 // tension row: shear goes off with the tension part;
                                    // result tension flags: the row's shear part is off
};

// Result status.
enum : int32_t {
    NMV_STATUS_SOLVED = 0,
    NMV_STATUS_NO_MEMORY = 1,
    NMV_STATUS_INVALID = 2,
    NMV_STATUS_SOLVER_CALL = 3,
    NMV_STATUS_NUMERICAL = 4,
    NMV_STATUS_INFEASIBLE = 5,
    NMV_STATUS_UNBOUNDED = 6,
    NMV_STATUS_DEGENERATE = 7,
};

struct NMV_Row {
    double resistance;       // F_t,Rd of a bolt row / F_c,Rd of a compression centre; <= 0: off
    double shear_resistance; // F_v,Rd of the row's bolts (tension rows); <= 0: no shear part
    double z;                // position on the joint's axis; moments about its origin
    double stiffness;        // elastic neutral axis and weighted linearisation; default 100000
    int32_t flags;           // NMV_INACTIVE, NMV_SHEAR_WITH_TENSION
};

struct NMV_Group {
    double resistance; // limit of the sum of its rows' forces; <= 0: group and rows' tension off
    int32_t first_row; // first row index
    int32_t last_row;  // last row index, inclusive; first_row > last_row: no part
    int32_t flags;     // NMV_INACTIVE
};

// One allocation: this head, then the four arrays in the order of the pointers.
struct NMV_Model {
    int32_t mode; // request bits set by the caller
    int32_t n_tension_rows;
    int32_t n_compression_rows;
    int32_t n_tension_groups;
    int32_t n_compression_groups;
    NMV_Row *tension_rows;
    NMV_Row *compression_rows;
    NMV_Group *tension_groups;     // rows are tension rows
    NMV_Group *compression_groups; // rows are compression rows
    double dN, dM, dV;             // variable forces (load direction); N tension positive
    double N0, M0, V0;             // constant forces
    double tension_factor;         // weight of F_t/F_t,Rd in the bolt-row interaction, 1/1.4
    double shear_factor;           // weight of F_v/F_v,Rd, 1.0
    double tolerance;              // a variable force up to this magnitude is zero, 1e-6
    int32_t lin_row;               // reference tension row of the linearisation, 0
    double lin_z0;                 // rotation centre of the linearisation, 0
    int32_t axis_dir;              // +1: rows above axis_z in tension, -1: below; default 1
    double axis_z;                 // given neutral axis, 0
};

// One allocation: this head, then the arrays sized by the four counts.
struct NMV_Result {
    int32_t mode;   // mode bits in force for the last solve
    int32_t status; // NMV_STATUS_...
    int32_t n_tension_rows;
    int32_t n_compression_rows;
    int32_t n_tension_groups;
    int32_t n_compression_groups;
    int32_t active_tension;     // tension columns
    int32_t active_compression; // compression columns
    int32_t active_shear;       // shear columns
    int32_t active_tension_groups;
    int32_t active_compression_groups;
    int32_t active_interaction; // bolt rows with tension and shear part active
    double *Ft;                 // per tension row: tension force at the limit
    double *Fc;                 // per compression row: compression force at the limit
    double *V;                  // per tension row: shear force, with the sign of dV
    double *U_t;                // per tension row: Ft / resistance
    double *U_c;                // per compression row: Fc / resistance
    double *U_v;                // per tension row: |V| / shear resistance
    double *U_tg;               // per tension group
    double *U_cg;               // per compression group
    double *U_nmv; // per tension row: shear_factor * U_v + tension_factor * Ft / resistance
    int32_t *tension_flags;           // 0x1 tension part off, 0x1000 shear part off
    int32_t *compression_flags;       // 0x1 row off
    int32_t *shear_flags;             // 0x1 shear part off
    int32_t *tension_group_flags;     // 0x1 group off
    int32_t *compression_group_flags; // 0x1 group off
    int32_t *interaction_flags;       // 0x1 no interaction row
    int32_t axis_dir;                 // side of the neutral axis used, default 1
    double axis_z;                    // neutral axis used
    double N_lim, M_lim, V_lim;       // forces of the limit state
    double dN, dM, dV, N0, M0, V0;    // the model's forces, unchanged
    double V_zug;            // bolt shear resistance reduced by the tension at the limit state
    double V_max;            // bolt shear resistance reduced by the tension at the given forces
    double V_min;            // bolt shear resistance, tension rows at (1 - tension_factor)
    double eq_N, eq_M, eq_V; // equilibrium residuals
    double Ft_sum, Fc_sum;   // resultants
    double z_t, z_c;         // positions of the resultants
    double z;                // lever arm z_t - z_c
    double U;                // 1 / scale, 1e10 when scale is 0
    double scale;            // load factor, the optimum
};

// Points of an M-N interaction polygon. One allocation: head, then the points.
struct NMV_Limits {
    int32_t count;
    double (*points)[3]; // N_lim, M_lim, V_zug per point, in polygon order
    double max_N, min_N;
    double max_M, min_M;
    double max_V_zug, min_V_zug;
};

// The growable ring of polygon points while a polygon is built.
enum : int32_t { NMV_VACANT_ENTRY = 0x1000 };
struct NMV_Limit_Entry {
    double N, M, V_zug;
    int32_t flags; // NMV_VACANT_ENTRY; other bits are the builder's marks
    int32_t prev, next;
};
struct NMV_Limit_Ring {
    NMV_Limit_Entry *entries; // grows by 20 entries
    int32_t capacity;
    int32_t live;       // live points
    int32_t first;      // a live entry, -1 when empty
    int32_t first_free; // head of the vacant entries (linked by next), -1 when none
};

// Model: create (negative counts as 0; null when memory is short), defaults, loads, free.
NMV_Model *New_NMV_Model(int n_tension_rows, int n_compression_rows, int n_tension_groups,
                         int n_compression_groups);
void Reset_NMV_Model(NMV_Model *model);
NMV_Model *Clear_NMV_Loads(NMV_Model *model);
void Free_NMV_Model(NMV_Model *model);

// Result: create (null when memory is short), reset, free. A result fits a model when its
// four counts equal the model's.
NMV_Result *New_NMV_Result(int n_tension_rows, int n_compression_rows, int n_tension_groups,
                           int n_compression_groups);
void Reset_NMV_Result(NMV_Result *result);
void Free_NMV_Result(NMV_Result *result);

// Solve: 1 when the result holds a valid answer (status 0), else 0. The model is only read.
int Solve_NMV_Interaction(const NMV_Model *model, NMV_Result *result);
// Elastic neutral axis of the model's rows; 1, or 0 for a null model. Outputs may be null.
// Prints a diagnostic line on standard output when no axis fits every row.
int jointNMV_Neutral_Axis_Elastic(const NMV_Model *model, double eps, double *position,
                                  int *direction, int *diagnostic);

// Interaction polygon (N_lim, M_lim, V_zug) by repeated solves; overwrites the model's mode, dV
// and variable forces. Null on a failed solve or short memory.
NMV_Limits *Calc_NMV_Interaction_Limits(NMV_Model *model, NMV_Result *result, int axes_only,
                                        double tolerance);
NMV_Limits *Calc_NMV_Limits_Refined(NMV_Model *model, NMV_Result *result, double tolerance);
NMV_Limits *Calc_NMV_Limits_Axes(NMV_Model *model, NMV_Result *result, double tolerance);
void Free_NMV_Limits(NMV_Limits *limits);

// Polygon ring: insert the result's point after an entry (-1 or any entry of an empty ring:
// the first point); returns the new entry's index + 1, 0 when it cannot act. Remove returns 1,
// or 0 when it cannot act. Free_NMV_Limit_Ring releases the entries.
int Insert_NMV_Limit_Point(NMV_Limit_Ring *ring, const NMV_Result *result, int after);
int Remove_NMV_Limit_Point(NMV_Limit_Ring *ring, int entry);
void Free_NMV_Limit_Ring(NMV_Limit_Ring *ring);

// Axis helpers: sums over the rows on their side of axis x with direction a; 0, or 1 for a
// null model. Side sign: 0 when a == c, else the whole part of d, negated for a < c and kind 2.
int Calc_NMV_Axis_Sums(const NMV_Model *model, double x, int a, double *sum_kzz, double *sum_kz_z,
                       double *ratio);
int Get_NMV_Side_Sign(double a, int kind, double c, double d);

// Governing components of the last solve ("T1 -C2 I1 TG1-2 L3"); 1 when the text was cut.
int Format_NMV_Variable_Name(const NMV_Model *model, const NMV_Result *result, int first,
                             char *buffer, int size, double tolerance);
int Get_NMV_Variable_Name(const NMV_Model *model, const NMV_Result *result, int first, char *buffer,
                          int size, double tolerance);

// Plain-text printers ("%.4f", no output-list mark-up); a null stream writes nothing.
void Print_NMV_Result(FILE *stream, const char *title, const NMV_Model *model,
                      const NMV_Result *result);
void Print_NMV_Interaction(FILE *stream, const char *title, const NMV_Limits *limits, int first);
void Print_NMV_Interaction_Limits(FILE *stream, const char *title, const NMV_Limits *limits,
                                  NMV_Model *model, NMV_Result *result, int first);
