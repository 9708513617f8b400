// Private state and operations of the thin-walled engine: the model record,
// the engine's allocation helper, the winged-edge structure, the outlines, the
// kernels of the outline passes and the working steps of the driver.
// Not for use outside src/section/.
#pragma once
#include <cstddef>
#include <cstdint>

#include "section/dwqb_model.h"
#include "section/dwqb_results.h"

enum {
    DWQB_SECTION_RECORD = 38,
    DWQB_PRINCIPAL_RECORD = 14,
    DWQB_SHEAR_CENTRE_RECORD = 9,
    DWQB_N_GIVEN = 20,
};

// Entries of a principal record.
enum {
    DWQB_P_A = 0,
    DWQB_P_YC,
    DWQB_P_ZC,
    DWQB_P_Y,
    DWQB_P_Z,
    DWQB_P_ZZ,
    DWQB_P_YY,
    DWQB_P_YZ,
    DWQB_P_IY,
    DWQB_P_IZ,
    DWQB_P_IYZ,
    DWQB_P_PHI,
    DWQB_P_I1,
    DWQB_P_I2,
};
// Entries of a section record (0 to 13 as the principal record).
enum {
    DWQB_S_WAGNER_2 = 14,
    DWQB_S_WAGNER_1 = 15,
    DWQB_S_DY_MIN = 16,
    DWQB_S_DY_MAX,
    DWQB_S_DZ_MIN,
    DWQB_S_DZ_MAX,
    DWQB_S_COPY_1 = 20,
    DWQB_S_COPY_2,
    DWQB_S_WY_ZMIN = 22,
    DWQB_S_WY_ZMAX,
    DWQB_S_WZ_YMIN,
    DWQB_S_WZ_YMAX,
    DWQB_S_RW_Y_MIN = 26,
    DWQB_S_RW_Y_MAX,
    DWQB_S_RW_Z_MIN,
    DWQB_S_RW_Z_MAX,
    DWQB_S_U_MIN = 30,
    DWQB_S_U_MAX,
    DWQB_S_V_MIN,
    DWQB_S_V_MAX,
    DWQB_S_W1_VMIN = 34,
    DWQB_S_W1_VMAX,
    DWQB_S_W2_UMIN,
    DWQB_S_W2_UMAX,
};
// Entries of a shear-centre record.
enum {
    DWQB_SC_YM = 0,
    DWQB_SC_ZM,
    DWQB_SC_OMEGA_MIN,
    DWQB_SC_OMEGA_MAX,
    DWQB_SC_IW,
    DWQB_SC_SUM,
    DWQB_SC_U,
    DWQB_SC_V,
    DWQB_SC_WAGNER,
};

// Centre-line path: a node of the spanning tree with its predecessors (the
// tree parent first, then the nodes from which it was reached again, each with
// the line) and successors; the slots grow as far as a node needs.
struct DWQB_Tree_Slots {
    int *node;        // tree-node indices
    DWQB_Line **line; // the line to that node
    int n, capacity, line_capacity;
};
struct DWQB_Tree_Node {
    DWQB_Node *node;
    int parent;           // tree-node index, -1 at the root
    DWQB_Line *tree_line; // line from the parent
    DWQB_Tree_Slots pred, succ;
    int counter;
};
// One edge of a closed cell loop (circular, doubly linked).
struct DWQB_Cell_Edge {
    DWQB_Node *first, *second;
    DWQB_Line *line;
    DWQB_Cell_Edge *prev, *next;
};

// The static state of the engine.
struct DWQB_Model {
    DWQB_Node *node_head, *node_tail, *node_free;
    DWQB_Line *line_head, *line_tail, *line_free;
    int status;
    int last_found_id;
    DWQB_Line *last_found;
    // Masks built from the model (built with the plastic values).
    void *mask, *plastic_mask; // Cross_Section_Mask: strain iteration, plastic values
    int mask_failed, plastic_mask_failed;
    double mask_params[5]; // parameters the strain-iteration mask was built for
    // Material curve of the plastic values (Stress_Strain_Parameters), made once.
    double plastic_curve[10];
    int plastic_curve_made;
    double plastic_h; // its yield stress 1000 f_yd (kN/m2)
    // Provider hook.
    DWQB_Provider_Ops *provider;
    void *provider_handle;
    double provider_key;
    int provider_failed;
    // Working state of a computation.
    int flag_word;
    int outline_path;
    int plate_rect;
    double given[DWQB_N_GIVEN];
    double section_record[DWQB_SECTION_RECORD];
    double principal_record[DWQB_PRINCIPAL_RECORD];
    double shear_centre_record[DWQB_SHEAR_CENTRE_RECORD];
    // The records hung into the passes; null while absent.
    double *section_rec, *principal_rec, *shear_centre_rec;
    // Result tree.
    unsigned char *result_block;
    size_t result_capacity; // bytes
    DWQB_Shear_Line *shear_lines;
    int shear_capacity; // entries
    DWQB_Group_Result *root, *line_index;
    // Cell buffer: b values, b x b matrix, 3 b right-hand sides.
    double *cells;
    int cells_capacity, n_cells, cells_in_use;
    double *cells_matrix, *cells_rhs;
    // Centre-line path: tree, cells and the system array (n x n matrix, three
    // right-hand sides, the torsion circulations psi).
    DWQB_Tree_Node *tree;
    int tree_capacity, tree_used;
    DWQB_Cell_Edge *edge_free;
    DWQB_Cell_Edge **cl_cells;
    int cl_cells_capacity, cl_n_cells;
    DWQB_Cell_Edge *cell_edge, *cell_head; // iterator of _Next_Cell_Line
    int cell_index;
    double *system;
    int system_capacity; // doubles
};

extern DWQB_Model DWQB_State;

// Engine allocation: every block of the engine is taken here, so that the
// calls can be counted and a failure injected in tests.
void *_DWQB_Realloc(void *block, size_t size);
void _DWQB_Free(void *block);
int _DWQB_Allocation_Calls(void);
// The n-th allocation from now fails (1 = the next); 0 none.
void _DWQB_Fail_Allocation(int n);

// Line geometry of a line's end nodes.
void _Set_Model_Line_Geometry(DWQB_Line *line);

// Winged-edge structure.
void _Winged_Edge_Structure(void);
void _Winged_Edge_Outline(DWQB_Line *line, unsigned flags);
int _Compare_Lines_Round_Node(const void *a, const void *b);
// Angular key of a line leaving a node.
double _Line_Key_At_Node(const DWQB_Line *line, const DWQB_Node *node);

// Outlines.
void _Set_Line_Outlines(void);
void _Line_Outline(DWQB_Node *node, DWQB_Line *a, int code_a, DWQB_Outline_Segment *fillet_a,
                   DWQB_Outline_Segment *cap_a, DWQB_Line *b, int code_b,
                   DWQB_Outline_Segment *cap_b, DWQB_Outline_Segment *fillet_b);
int _Calc_Line_Node_Rot_Outline(const DWQB_Node *node, double *s, const DWQB_Line *line, double rot,
                                double v);
// Intersection of face v_a of a and face v_b of b from (x[0], x[1]); 1 on success;
// x holds the parameters reached in either case. limit: squared residual limit.
int _Intersect_Line_Geometries(const DWQB_Line_Geometry *a, double v_a, const DWQB_Line_Geometry *b,
                               double v_b, double *x, double limit);
// The residual function of the intersection (solver callback).
void _Line_Intersection_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                                 int *flag);

// Outline walk.
int _Walk_DWQB_Outline_Segment(const DWQB_Outline_Segment *segment, int n,
                               DWQB_Segment_Function *fn, void *user);
double _Outline_Segment_Length(const DWQB_Outline_Segment *segment);

// Segment moments (moments m00 .. m03, then y_min, y_max, z_min, z_max).
struct DWQB_Segment_Moments {
    double m[10];
    double y_min, y_max, z_min, z_max;
};
long double _Triangle_Moment(int a, int b, double y1, double z1, double y2, double z2);
void _Add_Segment_Moments(DWQB_Segment_Moments *moments, int *first, double y1, double z1,
                          double y2, double z2);
struct DWQB_Segment_Moments_Context {
    DWQB_Segment_Moments *moments;
    int *first;
};
int _Segment_Moments_Callback(double y1, double z1, double y2, double z2, double s1, double s2,
                              void *context);
struct DWQB_Projection_Record {
    double *out; // eight values: least/greatest along axis 1, axis 2, rotated y, rotated z
    int first;
    int rotate;
    double y0, z0;
    double cos_r, sin_r;
    double axis1_y, axis1_z;
    double axis2_y, axis2_z;
};
void _Add_Segment_Projections(DWQB_Projection_Record *record, double y1, double z1, double y2,
                              double z2);
int _Segment_Projections_Callback(double y1, double z1, double y2, double z2, double s1, double s2,
                                  void *record);
int _Add_Segment_Length(double y1, double z1, double y2, double z2, double s1, double s2,
                        void *accumulator);
int _Compare_Ints(const void *a, const void *b);
// Record of Apply_Init_Line_Shear_Constants.
struct DWQB_Shear_Constants_Record {
    const DWQB_Line *line;
    int started;
    double value;          // printed with a jump
    double y_last, z_last; // end of the last segment
    double sums[3];        // area and first moments enclosed
};
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void *record);

// Line values.
double _Station_Value(const double *stations, double s);
double Calc_Line_Warping(const DWQB_Line *line, double s);
int Get_DWQB_Line_Shear_Values(const DWQB_Line *line, int kind, double *out, double s, double angle,
                               int per_thickness);
int Get_DWQB_Line_Warping_Values(const DWQB_Line *line, int kind, double *out, double s,
                                 double y_ref, double z_ref, int normalised);
int Get_DWQB_Shear_Extremes(int kind, int n, double *out_min, double angle, double *out_max,
                            int per_thickness);
int _Line_Shear_Extremes_Callback(DWQB_Line *line, int kind, void *context);

// Kernels of the outline passes.
// out: area, first moments y, z, second moments yy, yz, zz of the piece -1..x.
void _Calc_Line_Piece_Integrals(const DWQB_Line_Geometry *g, double x, double *out);
int _Calc_Principal_Record(const double *integrals, double *record);
int _Calc_Section_Record(const double *integrals, double *record);
int _Calc_Shear_Centre_Record(const double *integrals, double *record);
// Work record of a pass: the reference records that the callbacks build.
struct DWQB_Pass_Work {
    double *section_out; // section-level record (38), or null
    double part_section[DWQB_SECTION_RECORD];
    double part_principal[DWQB_PRINCIPAL_RECORD];
    double part_shear_centre[DWQB_SHEAR_CENTRE_RECORD];
    double ref_y, ref_z; // the section's reference point (its centroid)
    double section_shear_centre[DWQB_SHEAR_CENTRE_RECORD];
};
int _Section_Record_Callback(DWQB_Group_Result *root, void *work);
int _Part_Record_Callback(DWQB_Group_Result *part, void *work);
int _Section_Shear_Centre_Callback(DWQB_Group_Result *root, void *work);
int _Part_Shear_Centre_Callback(DWQB_Group_Result *part, void *work);
void _Calc_Part_Warping(DWQB_Group_Result *part);
// Visit of the lines of one cell outline: pre for the owner line, side for every
// line with a side on that outline, post at the end; 0 from any of them stops.
struct DWQB_Cell_Visitor {
    int (*pre)(const DWQB_Line *owner, unsigned side_flags, void *ctx);
    int (*side)(DWQB_Line *line, const DWQB_Line *owner, unsigned side_flags, void *ctx);
    int (*post)(const DWQB_Line *owner, unsigned side_flags, void *ctx);
    void *ctx;
};
int _Visit_Outline_Sides(void **records, int count, const DWQB_Line *owner, unsigned side_flags,
                         const DWQB_Cell_Visitor *visitor);
int _Visit_Group_Cells(DWQB_Group_Result *group, const DWQB_Cell_Visitor *visitor);
int _Count_Line_Records(DWQB_Line *line, int kind, void *counter);
void _Reset_Node_Working_Fields(void);

// Shear-flow and warping passes.
// Context of the warping normalisation step.
struct DWQB_Warping_Context {
    double *parent; // integral block of the parent group, or null
    double m;       // ordinate shift of the last group
    double y_c, z_c;
    double sums[14];
    double k_z, k_y;
    int mode; // 1: the mean is taken relative to the parent
    int n_parts;
};
int _Line_Static_Moments(DWQB_Shear_Line *entry, void *work);
void _Normalise_Group_Warping(void *group, DWQB_Warping_Context *context);
int Normalise_Group_Warping_Step(DWQB_Group_Result *group, void *context);
int _Shift_Warping_Callback(DWQB_Shear_Line *entry, void *context);
int _Finish_Part_Shear_Flow(DWQB_Group_Result *part, void *work);
int _Part_Shear_Flow_Callback(DWQB_Group_Result *part, void *work);
int _Finish_Part_Torsion(DWQB_Group_Result *part, void *work);
int _Shear_Line_Warping_Moment(DWQB_Shear_Line *entry, void *work);
int _Scale_Torsion_Flow_Callback(DWQB_Shear_Line *entry, void *factor);
int _Fill_Cell_Shear_System(DWQB_Line *line, int kind, void *ctx);
int _Apply_Cell_Shear_Flows(DWQB_Line *line, int kind, void *ctx);
int _Fill_Cell_Warping_System(DWQB_Line *line, int kind, void *ctx);
int _Apply_Cell_Warping_Flows(DWQB_Line *line, int kind, void *ctx);
void _Solve_Cell_System(double *matrix, double *rhs1, double *rhs2, double *rhs3, int n, int n_rhs);
void _Normalise_Warping(void);
// Both return 0 when a closed cell could not be entered into the cell buffer.
int _Calc_Shear_Flow_Pass(void);
int _Calc_Warping_Pass(void);

// Centre-line path.
// 0, or DWQB_NOT_CONNECTED / DWQB_NO_MEMORY (values unchanged); status 5 is
// recorded in the model while 0 is returned.
int _Calc_Centre_Line_Section(void);
// Adds 12 I_y, 12 I_z, 12 I_yz of the line's plate rectangle about (y0, z0).
void _Calc_Line_Rect_Moments(const DWQB_Line *line, double y0, double z0, double *acc);
// Cell iterator: the lines of cell `cell` (other < 0), or those it shares with
// cell `other`; sign +1 when the loop runs from the line's start node (shared:
// when both loops run the same way).
void _Start_Cell_Lines(int cell, int other);
DWQB_Line *_Next_Cell_Line(int *sign);
void _Free_Centre_Line_Buffers(void);

// Line group records of the plastic limit state.
struct TSG_Group;
struct TSG_Group_List;
// Fills the record (cleared first); a curved line gets its child list when the
// memory is there. Returns 1.
int _Build_Line_Group_Record(const DWQB_Line *line, TSG_Group *record);
// Frees the child lists below a record.
void _Free_Line_Group_Children(TSG_Group *record);
// visit_line function for a TSG_Group_List context: 0 when it is missing or full.
int _Line_Group_Record_Callback(DWQB_Line *line, int kind, void *list);
// Adds (a, b, c, d) times each record's area to its first four resultants.
void _Add_Group_Record_Loads(TSG_Group *record, double a, double b, double c, double d);
// Sums of the leaves: forces of the pairs (c1, c3), (c2, c4), (c5, c6), (c8, c9),
// moments of the first three about (y0, z0); the torsion term takes c7 plus the
// moment of the closed-cell torsion pair.
struct DWQB_Group_Resultants {
    double f_y[4], f_z[4];
    double moment[3];
    double torsion;
};
void _Sum_Group_Record_Resultants(DWQB_Group_Resultants *sum, double *area, const TSG_Group *record,
                                  double y0, double z0);

// Group sums.
int _Sum_Group_Integrals(DWQB_Group_Result *group);
int _Sum_Group_Warping_Integrals(DWQB_Group_Result *group);

// Driver steps.
int _Init_Result_Buffer(void);
int REALLOC_DWQB_CELLS_BUFFER(double value);
// Empties the cell buffer (keeps its block) before a part's cells are entered.
void _Clear_DWQB_Cells(void);
int _Regularise_Inertia_Tensor(double *i_y, double *i_z, double *i_yz, double *k);
void _Solve_Linear_System(double *matrix, double *rhs, int n);
void _Calc_Plastic_Axes(double area, double y_c, double z_c);

// The value of an entry as given before the computation (0 when not kept).
double _DWQB_Given(int entry);

// Section values.
int _Integrate_DWQB_Lines(void);
// Tests: 0 has the integration walk every arc anew instead of handing its kept points to the
// later walks (on again with Reset_DWQB_Engine).
void Allow_DWQB_Arc_Memory(int allowed);
void _Calc_Section_Record_With_Extremes(DWQB_Group_Result *group, const double *integrals,
                                        double *record);

// Plate parts.
int _Calc_Plate_Parts(int outline, int mode);
DWQB_Line *_Find_Collinear_Line(const DWQB_Line *line, const DWQB_Node *node);

// Masks built from the model (plastic values and strain iteration).
struct Cross_Section_Mask;
struct Mask_Group;
struct Mask_Node;
struct Stress_Strain_Parameters;
// The user record of the model walk that builds a mask.
struct DWQB_Mask_Holder {
    Cross_Section_Mask *mask;
    Mask_Group *group;
    Mask_Node *first, *previous;
    const Stress_Strain_Parameters *curve;
    int32_t mask_counter, area_counter, node_counter, edge_counter;
    double y_M, z_M;
    double sums[5]; // int w_M^2, int w_fit^2, int w_fit, int w_fit y, int w_fit z
};
int _Mask_Area_From_DWQB_Line(DWQB_Line *line, int kind, void *holder);
int _Mask_Outline_Callback(double y0, double z0, double y1, double z1, double s0, double s1,
                           void *holder);
int _Mask_Warping_Callback(DWQB_Group_Result *section, void *holder);
int _New_Mask_Callback(DWQB_Group_Result *section, void *holder);
// Limit state about the axis at the saved local system; 1 on success.
int _Calc_Mask_Limit_State(Cross_Section_Mask *mask, double *result, unsigned law_options,
                           double law_value, double h, double y, double z, double angle,
                           const double *saved_factors, int mode);
// Deletes both masks of the model (model clear).
void _Delete_DWQB_Masks(void);
