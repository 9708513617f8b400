// The one thin-walled section model of the process: nodes and plate strips
// ("lines") with their geometry and outline segments, the section definition
// and the 49 section values that the member check reads, the section key by
// which a caller recognises the section last built, and the provider hook.
#pragma once
#include <cstdint>

// Straight or circular centre line of a strip with its linear thickness.
// Local coordinates: s from -1 (start) to +1 (end), v from -1 (right face,
// face 1) to +1 (left face, face 2).
struct DWQB_Line_Geometry {
    double y_a, z_a;    // start point
    double y_b, z_b;    // end point
    double sagitta;     // rise of the arc over the chord, + to the left; 0 straight
    double t_quarter;   // (t_a + t_b)/4
    double t_slope;     // (t_b - t_a)/4: half thickness at s is t_quarter + t_slope*s
    double length;      // chord (straight) or arc length
    double half_chord;  // L/2 straight, 0 for an arc
    double y_m, z_m;    // chord midpoint (straight) or circle centre (arc)
    double radius;      // signed arc radius; for a straight strip a normal offset
    double chord_angle; // atan2(dz, dy)
    double half_angle;  // half opening angle of the arc (sign of the sagitta)
    double cos_chord, sin_chord;
    double tolerance; // flatness tolerance the block was built with
    int32_t n_sub;    // polygon subdivisions of an arc, 0 straight
};

// Segment flags.
enum : uint32_t {
    DWQB_SEG_UNSET = 0x80000000u,
    DWQB_SEG_COMPUTED = 0x10000000u,
    DWQB_SEG_ARC = 0x20000000u,
    DWQB_SEG_LINKED_CAP = 0x40000000u, // cap at an end with winged-edge neighbours
    DWQB_SEG_EMPTY = 0x90000000u,      // fillet slot of zero length
    DWQB_SEG_INDEX = 0xFu,
};

// One of the ten segments of a strip's closed outline: 0 cap at the start,
// 1 fillet at the start, 2 middle, 3 fillet at the end, 4 cap into the end node
// (face 1); 5 cap at the end, 6 fillet at the end, 7 middle, 8 fillet at the
// start, 9 cap into the start node (face 2).
struct DWQB_Line;
struct DWQB_Outline_Segment {
    uint32_t flags;
    int32_t n_sub;
    double y_from, z_from, y_to, z_to;
    double sagitta;
    double s_from, s_to, v_from, v_to;
    DWQB_Line *line; // the line a middle segment follows; null otherwise
    int32_t spare;
};

// Whether a segment has been computed (and is not a zero-length slot).
inline bool Is_DWQB_Segment_Computed(const DWQB_Outline_Segment *s) {
    return (s->flags & DWQB_SEG_COMPUTED) && !(s->flags & DWQB_SEG_UNSET);
}

struct DWQB_Node {
    int32_t id;         // caller's node number
    int32_t line_count; // line ends attached
    int32_t index;      // position in the section definition after a fill
    int32_t spare;
    double y, z;
    double work[4];
    DWQB_Node *prev, *next;
    // Working values of a computation.
    int32_t degree;      // line ends not yet placed in a shear group
    int32_t visit_flags; // 0x1000 passed by a shear line, 0x2000 warping visited
    double warping;      // warping ordinate while a part is walked
    double acc[3];       // accumulated static moments (2) and warping moment
};

struct DWQB_Line_Result;

// Working block of the centre-line path: per line the walk mark, the strip's
// area, its end warping ordinates, the closed-cell torsion-flow coefficient and
// six functions at the eleven stations k/10 of the line from its start node.
enum { DWQB_STATIONS = 11 };
struct DWQB_Centre_Line_Block {
    int32_t mark; // 0 not walked, 1 from start to end, -1 from end to start
    double area;
    double omega_a, omega_b;
    double torsion_flow; // per unit torsion moment
    double S_y[DWQB_STATIONS], S_z[DWQB_STATIONS], S_w[DWQB_STATIONS];
    double q_z[DWQB_STATIONS], q_y[DWQB_STATIONS], q_w[DWQB_STATIONS];
};

// A plate strip between two nodes.
struct DWQB_Line {
    int32_t id;
    DWQB_Node *start, *end; // null when no node had the id
    int32_t kind;           // 0 plate; 1 out of corners and section integrals
    double t_start, t_end;
    double rot_start, rot_end; // end-cut rotations (rad), 0 square
    double r_left_start, r_right_start, r_left_end, r_right_end; // fillet radii
    double mean_thickness;
    double length; // chord between the end nodes, set by the computation
    // Plate part of the c/t classification.
    int32_t part_mark;                     // part number, 0 unassigned
    int32_t part_kind;                     // 0 free-free, 1, 2, 3 supported-supported; negated on
                                           // further lines of the part; -2 no plate
    int32_t part_first, part_last;         // list positions of the end lines
    int32_t part_first_end, part_last_end; // 1 when the part ends at that line's end node
    double part_c, part_t;                 // width and mean thickness
    double part_fillet_first, part_fillet_last; // fillet fractions of c
    DWQB_Line *prev, *next;
    // Winged-edge structure.
    uint32_t left_flags, right_flags;
    DWQB_Line *next_at_start, *prev_at_start, *prev_at_end, *next_at_end;
    DWQB_Line *left_outline, *right_outline, *part_root;
    DWQB_Line_Geometry geometry;
    DWQB_Outline_Segment segments[10];
    DWQB_Line_Result *result;
    int32_t work_int;
    double work_double;
    DWQB_Centre_Line_Block cl;
};

// Plate data of a line: nine values in this order.
struct Line_Plate_Data {
    double t_start, t_end, sagitta, rot_start, rot_end;
    double r_left_start, r_right_start, r_left_end, r_right_end;
};

// Status of the model.
enum DWQB_Status {
    DWQB_OK = 0,
    DWQB_EMPTY = 1,         // no node or no line
    DWQB_ZERO_LENGTH = 2,   // a line's end nodes coincide
    DWQB_BAD_THICKNESS = 3, // a mean thickness <= 0
    DWQB_NOT_CONNECTED = 4, // centre-line path: lines do not join all nodes
    DWQB_SMALL_MOMENT = 5,  // centre-line path: principal moment below 0.0001
    DWQB_UNKNOWN_NODE = 6,  // a line named a node id that does not exist
    DWQB_NO_MEMORY = 7,     // working buffers could not grow; values unchanged
};

enum { DWQB_MAX_DEF = 100 };

// Compact table of the current section for the member check.
struct DWQB_Section_Definition {
    char name[28];
    int32_t header[3]; // the caller's source marks, -1 after a reset
    int32_t flags;     // 0x1, 0x2, 0x4, 0x8, 0x10, 0x20 given values; 0x1000 outline path
    int32_t n_lines;
    int32_t n_nodes;
    int32_t node_id[DWQB_MAX_DEF];
    int32_t line_id[DWQB_MAX_DEF];
    int32_t line_start[DWQB_MAX_DEF]; // 0-based node index, -1 missing
    int32_t line_end[DWQB_MAX_DEF];
    float node_y[DWQB_MAX_DEF];
    float node_z[DWQB_MAX_DEF];
    float line_t[DWQB_MAX_DEF]; // mean thickness
    int32_t n_cells;
};

// Definition flags.
enum {
    DWQB_DEF_PLATE_RECT = 0x1,
    DWQB_DEF_GIVEN_PRINCIPAL = 0x2,
    DWQB_DEF_GIVEN_IT = 0x4,
    DWQB_DEF_GIVEN_IW = 0x8,
    DWQB_DEF_GIVEN_WPL = 0x10,
    DWQB_DEF_GIVEN_SHEAR_CENTRE = 0x20,
    DWQB_DEF_OUTLINE_PATH = 0x1000,
};

// Entries of the section values.
enum {
    DWQB_V_A = 0,
    DWQB_V_YC,
    DWQB_V_ZC,
    DWQB_V_SY,
    DWQB_V_SZ, // A*y_c, A*z_c
    DWQB_V_ZZ0,
    DWQB_V_YY0,
    DWQB_V_YZ0, // integrals of z^2, y^2, yz about the origin
    DWQB_V_IT,  // 8
    DWQB_V_IY,
    DWQB_V_IZ,
    DWQB_V_IYZ,
    DWQB_V_IP, // 12: I_1 + I_2
    DWQB_V_PHI,
    DWQB_V_I1,
    DWQB_V_I2,
    DWQB_V_W1_MAX,
    DWQB_V_W1_MIN, // 16, 17
    DWQB_V_W2_MAX,
    DWQB_V_W2_MIN, // 18, 19
    DWQB_V_WAGNER_1,
    DWQB_V_WAGNER_2,
    DWQB_V_YM,
    DWQB_V_ZM,       // 22, 23
    DWQB_V_IP_A,     // 24: (I_1 + I_2)/A
    DWQB_V_WAGNER_W, // 25
    DWQB_V_IZW,
    DWQB_V_IYW,         // 26, 27
    DWQB_V_IW_CENTROID, // 28
    DWQB_V_IW,          // 29
    DWQB_V_PL_AXIS_Y,
    DWQB_V_PL_AXIS_Z, // 30, 31
    DWQB_V_SHEAR_DEF_Y,
    DWQB_V_SHEAR_DEF_Z, // 32, 33
    DWQB_V_WPL_Y,
    DWQB_V_WPL_Z, // 34, 35
    DWQB_V_OMEGA_MIN,
    DWQB_V_OMEGA_MAX, // 36, 37
    DWQB_V_TAU_T_MIN,
    DWQB_V_TAU_T_MAX, // 38, 39
    DWQB_V_Q_MIN,
    DWQB_V_Q_MAX, // 40, 41
    DWQB_V_TAU_MIN,
    DWQB_V_TAU_MAX, // 42, 43
    DWQB_V_Y_MIN,
    DWQB_V_Y_MAX,
    DWQB_V_Z_MIN,
    DWQB_V_Z_MAX, // 44..47
    DWQB_V_T_MAX, // 48
    DWQB_N_VALUES = 49,
};

struct DWQB_Section_Values {
    double value[DWQB_N_VALUES];
};

extern DWQB_Section_Definition DWQB_Definition;
extern DWQB_Section_Values DWQB_Values;

// Key of the last section built: the head is compared and copied byte for byte.
enum { DWQB_KEY_DATA = 220 };
struct DWQB_Section_Key {
    int32_t first; // the member check keeps 99999 here for "unknown"
    unsigned char key_data[DWQB_KEY_DATA];
    int32_t data_length; // bytes of the variable part
    int32_t capacity;    // bytes allocated for data
    unsigned char *data; // variable part, owned by the key
};

// Outside component that may supply an object for a key value.
struct DWQB_Provider_Ops {
    void *(*create)(const double *key, void *user);
    int (*call)(void *a1, void *a2, void *a3, void *a4, void *a5, void *a6, void *user);
    void (*release)(void *handle, void *user);
    void *user;
};

// Model.
// Clears the model and the definition, zeroes the values; returns the values.
DWQB_Section_Values *Reset_DWQB_Section(void);
void Clear_DWQB_Model(void);
// Always returns a node (an exhausted memory ends the program).
DWQB_Node *Add_DWQB_Node(int id, double y, double z);
// plate may be null (all zero). Sets status 6 when an end node is unknown.
DWQB_Line *Add_DWQB_Line(int id, int kind, int start_id, int end_id, const Line_Plate_Data *plate);
DWQB_Line *Add_DWQB_Line_Uniform(int id, int start_id, int end_id, double t);
int Get_DWQB_Status(void);
int Fill_DWQB_Section_Definition(void);
DWQB_Line *Find_DWQB_Line(int id);
DWQB_Outline_Segment *Find_DWQB_Line_Outline(int id);
int Get_DWQB_Line_Kind(const DWQB_Line *line);
// Lists in creation order.
DWQB_Node *Get_DWQB_First_Node(void);
DWQB_Line *Get_DWQB_First_Line(void);

// Section key.
int Compare_DWQB_Section_Key(const DWQB_Section_Key *a, const DWQB_Section_Key *b);
int Copy_DWQB_Section_Key(DWQB_Section_Key *to, const DWQB_Section_Key *from);
void Free_DWQB_Section_Key(DWQB_Section_Key *key);

// Provider hook.
DWQB_Provider_Ops *Set_DWQB_Provider_Ops(DWQB_Provider_Ops *ops);
DWQB_Provider_Ops *Get_DWQB_Provider_Ops(void);
void *Get_DWQB_Provider_Handle(const double *key);
void *Get_DWQB_Current_Provider_Handle(void);
int Call_DWQB_Provider(void *a1, void *a2, void *a3, void *a4, void *a5, void *a6);

// Back to the state of a fresh process: frees every record and buffer of the
// engine, forgets the provider table and clears its diagnostics. Tests call it.
void Reset_DWQB_Engine(void);
