// Computation of the thin-walled section: the result tree of the outline path
// with its visitor, the driver, the section values, outline access, extents and
// transform of the model, and the plate parts of the c/t classification.
#pragma once
#include "section/dwqb_model.h"

// Result tree.
enum { DWQB_INTEGRALS = 50 };
enum {
    DWQB_RESULT_LINE = 1,       // ordinary line
    DWQB_RESULT_LINE_KIND1 = 2, // model line of kind 1
    DWQB_RESULT_GROUP = 3,
};
// Shear-line flags.
enum {
    DWQB_SHEAR_FORWARD = 0x1,  // walked from the start node to the end node
    DWQB_SHEAR_BACKWARD = 0x2, // walked from the end node to the start node
    DWQB_SHEAR_CUT = 0x10000,  // the group begins where further lines meet
    DWQB_SHEAR_GROUP_START = 0x20000,
    DWQB_SHEAR_GROUP_END = 0x40000,
    DWQB_SHEAR_DONE = 0x100000, // working bit of the warping continuation
};

struct DWQB_Shear_Line {
    int32_t flags;
    DWQB_Line *line;
};

// Entries of an integral block.
enum {
    DWQB_I_A = 0,
    DWQB_I_Y,
    DWQB_I_Z,
    DWQB_I_YY,
    DWQB_I_YZ,
    DWQB_I_ZZ,
    DWQB_I_YYY,
    DWQB_I_YYZ,
    DWQB_I_YZZ,
    DWQB_I_ZZZ,
    DWQB_I_Y_MIN = 10,
    DWQB_I_Y_MAX,
    DWQB_I_Z_MIN,
    DWQB_I_Z_MAX,
    DWQB_I_T_MIN = 14,
    DWQB_I_T_MAX,
    DWQB_I_OMEGA_MIN = 16,
    DWQB_I_OMEGA_MAX,
    DWQB_I_C_A = 18,
    DWQB_I_C_Y,
    DWQB_I_C_Z,
    DWQB_I_C_YY,
    DWQB_I_C_YZ,
    DWQB_I_C_ZZ,
    DWQB_I_C_YYY = 24,
    DWQB_I_C_YYZ,
    DWQB_I_C_YZZ,
    DWQB_I_C_ZZZ,
    DWQB_I_W = 28,
    DWQB_I_WY,
    DWQB_I_WZ,
    DWQB_I_WW,
    DWQB_I_WYY,
    DWQB_I_WYZ,
    DWQB_I_WZZ,
    DWQB_I_Q1_Y = 35,
    DWQB_I_Q2_Y,
    DWQB_I_Q1_Z,
    DWQB_I_Q2_Z, // shear resultants
    DWQB_I_SW_Y = 39,
    DWQB_I_SW_Z, // warping-flow resultants
    DWQB_I_SHEAR_11 = 41,
    DWQB_I_SHEAR_12,
    DWQB_I_SHEAR_22, // shear-deformation terms
    DWQB_I_WARP_ENERGY = 44,
    DWQB_I_IT_OPEN = 45,
    DWQB_I_IT_CELLS = 46,
    DWQB_I_IT_FILLETS = 47,
    DWQB_I_PERIM_OUTER = 48,
    DWQB_I_PERIM_INNER = 49,
};

// A part, the section root or the line index. Members are DWQB_Group_Result
// (parts of the root) or DWQB_Line_Result; both begin with their kind.
struct DWQB_Group_Result {
    int32_t kind; // 3
    int32_t n_members;
    int32_t n_shear;
    int32_t n_cells;
    void **members;
    DWQB_Shear_Line *shear;
    double integrals[DWQB_INTEGRALS];
    double torsion_moment; // closed-cell torsion moment of the group
};

struct DWQB_Line_Result {
    int32_t kind; // 1, or 2 for a model line of kind 1
    int32_t flag; // 1
    DWQB_Line *line;
    DWQB_Shear_Line *shear;
    double integrals[DWQB_INTEGRALS];
    // Station values: ends at s = -1, +1, then deviations at -0.6, -0.2, 0.2, 0.6.
    double omega_a, omega_b; // warping ordinates at the ends
    double pole_y, pole_z;   // pole they refer to
    double S_a[6], S_b[6];   // static moments, then flows of unit principal shear forces
    double S_omega[6];       // warping static moment, then per unit warping torque
    double q_T;              // closed-cell torsion flow
    double psi;              // cell torsion term of the warping ordinate
    double int_ds_t, int_qa_t, int_qb_t, int_sw_t;
    double torsion_moment; // closed-cell torsion moment of the line
    double omega_min, omega_max;
};

inline int DWQB_Result_Kind(const void *record) {
    return record ? *(const int32_t *)record : 0;
}

// Visitor of the result tree. Every function returns 0 to stop the walk.
typedef int DWQB_Group_Function(DWQB_Group_Result *group, void *ctx);
typedef int DWQB_Line_Function(DWQB_Line *line, int kind, void *ctx);
typedef int DWQB_Shear_Function(DWQB_Shear_Line *entry, void *ctx);
struct DWQB_Visitor {
    DWQB_Group_Function *visit_section_begin;
    DWQB_Group_Function *visit_part_begin;
    DWQB_Line_Function *visit_line;
    DWQB_Shear_Function *visit_shear_line;
    DWQB_Group_Function *visit_part_end;
    DWQB_Group_Function *visit_section_end;
    void *section_ctx, *part_ctx, *line_ctx, *shear_ctx;
};

int Visit_DWQB_Model(const DWQB_Visitor *visitor);
int Visit_DWQB_Group(DWQB_Group_Result *group, const DWQB_Visitor *visitor);
// The section root and the line index of the last outline computation; null
// when absent.
DWQB_Group_Result *Get_DWQB_Result_Root(void);
DWQB_Group_Result *Get_DWQB_Line_Index(void);

// Driver.
// The status reached (DWQB_Status): 0 after a complete computation; a stored
// non-zero status is returned at once. Without the outline path (switch off,
// definition flag 0x1000 clear) the section is computed on its centre lines.
int Calc_DWQB_Section(void);
// Calc_DWQB_Section, then the member check's section cache is invalidated.
int Recalc_DWQB_Section(void);
void Calc_DWQB_Section_Values(void);

// Outline access.
typedef int DWQB_Segment_Function(double y0, double z0, double y1, double z1, double s0, double s1,
                                  void *user);
void Get_DWQB_Outline_Points(double e, const DWQB_Outline_Segment *segment, double *out_y,
                             double *out_z);
int Walk_DWQB_Outline_Segment(const DWQB_Outline_Segment *segment, int n, DWQB_Segment_Function *fn,
                              void *user);
// e = 0 centre line, -1 face 1 (right), +1 face 2 (left).
void Get_DWQB_Line_Point(const DWQB_Line *line, double s, double e, double *out_y, double *out_z);
void Get_DWQB_Line_Centre_Point(const DWQB_Line *line, double s, double *out_y, double *out_z);
void Get_DWQB_Line_Local_Coords(const DWQB_Line *line, double y, double z, double *out_s,
                                double *out_v);
// 0 when the stored extents were used, 1 when computed.
// Walks the line's computed segments in order (arcs in pieces) and passes the
// pieces whose line coordinate s does not exceed s_limit to fn; where a piece
// crosses s_limit it is cut there and the cut through the line to its centre
// point is passed too, so that the pieces enclose the part of the line up to
// s_limit. 0 as soon as fn returns 0, else 1.
int Walk_DWQB_Line_Outline_To(const DWQB_Line *line, double s_limit, DWQB_Segment_Function *fn,
                              void *user);
int Calc_DWQB_Outline_Extents(double *y_min, double *z_min, double *y_max, double *z_max);
struct DWQB_Transform {
    double dy, dz, angle;
};
// Moves every node by (dy, dz), then turns it about the origin; returns 1.
int Transform_DWQB_Model(const DWQB_Transform *transform);

// Normal-stress coefficients of N, M_1, M_2 at (y, z); 0 only for a null out.
int Calc_DWQB_Normal_Stress_Coefficients(double *out, double y, double z);
