// General steel-joint record: partial factors, joint steel and fastener, the option
// switches of the calculation, the geometry (column, two beam sides, plates, three
// cover-plate splices, geometry switches), the load table and the print options;
// its defaults for this program, initialisations and copies.
#pragma once
#include "fastener/fastener.h"
#include "fastener/weld.h"
#include "joint/load_table.h"
#include "joint/splice_plate.h"
#include "material/partial_factors.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "oli/output_options.h"
#include "profile/profile_record.h"

struct Load_Case_Summary;
struct Splice_Result;

// Most bolt rows of a beam side.
enum { JOINT_MAX_BOLT_ROWS = 20 };

// Joint kinds, side selections, connection types.
enum {
    JOINT_KIND_BEAM_TO_COLUMN = 0,
    JOINT_KIND_BEAM_SPLICE = 1,
    JOINT_KIND_FRAME_CORNER = 2,
    JOINT_KIND_CORNER_HEAD = 3
};
enum { JOINT_SIDE_RIGHT = 0, JOINT_SIDE_LEFT = 1, JOINT_SIDE_BOTH = 2 };
enum {
    CONNECTION_WELDED = 0,
    CONNECTION_END_PLATE = 1,
    CONNECTION_FLANGE_CLEATS = 2,
    CONNECTION_COVER_PLATES = 3
};

struct Column_Data {
    Profile_Record profile;        // C1
    int web_plates;                // C2: 0, 1 or 2
    Steel_Plate web_plate;         // C3
    double a_s;                    // C4
    int stiffeners;                // C5: 0 none, 1 transverse, 2 transverse and diagonal
    int stiffeners_at_all_flanges; // C6
    Steel_Plate stiffener;         // C7
    Steel_Plate diagonal;          // C8
    double a_st_f, a_st_w;         // C9, C10
    double c_st;                   // C11: cope, 0 derived
    int full_depth_stiffener;      // C12 derived
    int diagonal_marker;           // C13 derived
    int stiffener_level_mode;      // C14 derived: levels without the tan(alpha) t_f term
    double d_st;                   // C15 derived: distance of the stiffeners at the flanges
    double stiffener_level;        // C16 derived: level of the upper stiffener
    double alpha_d;                // C17 derived
    double d_sto, d_stu;           // C18, C19 derived
};

struct Beam_Member_Data {
    Profile_Record profile;   // M1
    double alpha_b;           // M2
    double alpha_v;           // M3
    double L_v;               // M4 (also L_p of an end-plate splice)
    double t_w_v, b_f_v, t_f_v; // M5..M7
    double a_v;               // M8
    double r_v;               // M9
    int rolled_haunch;        // M10
    int double_sided_haunch;  // M11
    int web_plates;           // M12
    Steel_Plate web_plate;    // M13
    double a_s;               // M14
    int stiffeners;           // M15
    Steel_Plate stiffener;    // M16
    Steel_Plate diagonal;     // M17
    double c_st;              // M18
    double a_st_f, a_st_w;    // M19, M20
    int end_plate_splice;     // M21
    Steel_Plate splice_plate; // M22
    double splice_e_2, splice_e_o, splice_p; // M23..M25
    double splice_values[3];  // M26
    int full_depth_stiffener; // M27 derived
    int inclined;             // M28 derived
    int haunched;             // M29 derived
    double section_angle;     // M30 derived
    Profile_Record joint_profile; // M31 derived: the section at the joint
    double d_st;              // M32 derived: distance of the beam stiffeners
};

struct Beam_Side_Data {
    Beam_Member_Data member;
    int connection_type;        // S1
    Weld top_weld;              // S2
    Weld web_weld;              // S3
    Weld bottom_weld;           // S4
    double side_value_5;        // S5
    Fastener fastener;          // S6
    int thread_in_shear_plane;  // S7
    int slip_class;             // S8
    int packing;                // S9
    Steel_Plate packing_plate;  // S10
    Steel_Plate end_plate;      // S11
    double h_p_o, h_p_u;        // S12, S13
    int thermal_layer;          // S14
    Steel_Plate layer_plate;    // S15
    double gamma_e;             // S16
    double F_p_C;               // S17, N
    int layer_bolt_forces;      // S18
    double u_e;                 // S19
    Profile_Record cleat_angle; // S20
    double b_a, g_a;            // S21, S22
    int rib;                    // S23
    Steel_Plate rib_plate;      // S24
    double a_R, c_R;            // S25, S26
    int weld_sides;             // S27
    int bolts_per_row;          // S28
    int bolt_rows;              // S29
    int tension_rows_top, tension_rows_bottom; // S30, S31
    int shear_rows_top, shear_rows_bottom;     // S32, S33
    double e_2, w_2;            // S34, S35
    double e_1_column;          // S36: e_1'
    double e_o;                 // S37
    double p[JOINT_MAX_BOLT_ROWS]; // S38
    int cleat_rows;             // S39
    double e_t, p_t;            // S40, S41
    int bolts_in_row[JOINT_MAX_BOLT_ROWS]; // S42
    int bolt_kind[JOINT_MAX_BOLT_ROWS];    // S43
    int intermediate_stiffeners; // S44
    double d_st_z, l_st_z, t_st_z; // S45..S47
    double beta_j;              // S48
    double e_u;                 // S49 derived
    double inner_gauge;         // S50 derived
    double corner_angle;        // S51 derived
    int side_switch_52;         // S52
    int intermediate_active;    // S53 derived
    int column_stiffeners;      // S54 derived: bit 1 top, bit 2 bottom flange
};

struct Joint_Geometry {
    int kind;             // G1
    int sides;            // G2
    double side_offset;   // G3
    int corner_variant;   // G4
    Column_Data column;   // G5
    Beam_Side_Data side[2]; // G6 right, G7 left
    Steel_Plate intermediate_plate; // G8
    double h_zw_o, h_zw_u;          // G9, G10
    Steel_Plate tension_plate;      // G11
    double a_z_f, a_z_w;            // G12, G13
    double t_pz;                    // G14
    int head_plate_effective;       // G15
    Splice_Plate_Set splice[3];     // G16..G18: top flange, web, bottom flange
    double delta_s;                 // G19
    double height_offset;           // G20
    double delta_z_Lw;              // G21
    int all_rows_individually;      // G22
    int tension_bolts_elastic;      // G23
    int automatic_groups;           // G24
    int beam_centred;               // G25
    int cover_plate_position;       // G26
    int contact_compression;        // G27
    int bolt_arrangement_check;     // G28
    int weld_check;                 // G29
    int end_plate_method;           // G30
    int limit_bolt_resistance;      // G31
    int angle_leg_bending;          // G32
    int dimension_check;            // G33
    int tstub_welds;                // G34
    int tstub_alternative;          // G35
    int tstub_corresponding_row;    // G36
    int group_reference;            // G37
    int shear_all_rows;             // G38
    int mnv_interaction;            // G39
    int no_block_tearing;           // G40
    int end_plate_shear_check;      // G41
    int print_uniform_steel;        // G42
    int print_uniform_fastener;     // G43
};


struct Joint_Record {
    int advanced_settings;   // 1
    Partial_Factors factors; // 2
    int uniform_steel;       // 3
    Steel_Material steel;    // 4
    int uniform_fastener;    // 5
    Fastener fastener;       // 6
    int component_set;       // 7: bit n-1 for basic component n
    int switch_8, switch_9, switch_10, switch_11, switch_12; // 8..12
    int weld_check;          // 13
    int bolts_shear_bearing; // 14
    int partial_forces;      // 15
    int switch_16;           // 16
    int haunch_check;        // 17
    int stiffener_check;     // 18
    int buckling_check;      // 19
    int switch_20;           // 20
    int shear_field_check;   // 21
    int column_web_panel;    // 22
    int switch_23;           // 23
    int weld_component;      // 24
    int weld_component_off;  // 25
    int manual_components;   // 26
    int switch_27, switch_28; // 27, 28
    int example_marker;      // 29
    Joint_Geometry geometry; // 30
    Load_Table loads;        // 31
    Output_Options options;  // 32
    Load_Case_Summary *results; // 33: owned by the joint checks, one per load combination
    // Beside results for a beam splice, else null: two per load combination (side 0, side 1).
    Splice_Result *splice_results;
    // Results handed back by the joint checks (never written to the text form).
    double U_gov;             // governing utilisation over all load cases; 0 not determined
    double S_j_min[2];        // minimum secant stiffness, right then left side, Nmm/rad
    double S_j_ini_at_min[2]; // S_j,ini of the case that gave the minimum
    double phi_j_at_min[2];   // rotation of that case, rad
    int governing_case;       // 1-based; -1 none
    int check_failed;         // input rejected or a load case failed to verify
    int checks_active;        // 1: load cases verified; 0: resistances and stiffness only
    int loaded_case_count;    // load records with any value above 0.001
};

// The basic-component set of a fresh record.
constexpr int Default_Component_Set = 0xC0EFF;

// Initialisation. A record is zero-initialised by its owner (or initialised before) and made
// usable by Init_Joint; Release_Joint frees what it owns (load table, remarks).
void Init_Joint(Joint_Record *record);
void _Init_Joint_Defaults(Joint_Record *record);
void Release_Joint(Joint_Record *record);
void Set_Joint_Defaults_By_Program(Joint_Geometry *geometry);

void Init_Joint_Geometry(Joint_Geometry *geometry);
void Init_Joint_Geometry_If_Given(Joint_Geometry *geometry);
int Init_Column_Data(Column_Data *column);
void _Init_Beam_Side(Beam_Side_Data *side);
int _Init_Beam_Member_Data(Beam_Side_Data *side);

// Copies. A copy onto itself changes nothing.
int Init_Beam_Side_Data(const Beam_Side_Data *source, Beam_Side_Data *target);
void Copy_Beam_Side_Data(const Beam_Side_Data *source, Beam_Side_Data *target);
int Copy_Beam_Side_For_Calculation(const Beam_Side_Data *source, Beam_Side_Data *target);
int Copy_Joint_Geometry(const Joint_Geometry *source, Joint_Geometry *target);
