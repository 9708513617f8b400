// Joint page state: the edited form of the general joint's page values (counts as numbers,
// flags split into check box and choice, preload in kN, share in per cent, the haunch by
// length, height and angle), loaded from a Joint_Geometry before the pages are built and
// stored back after editing; the field callbacks keep dependent values consistent.
#pragma once

#include "joint/joint_record.h"

struct Joint_Side_Page_State {
    double n, n_zo, n_zu, n_qo, n_qu, n_t; // bolt-row counts
    int four_bolts, four_bolts_before;     // drop-down index: 0 "2", 1 "4"
    int inclined, haunched, haunch_both_sides;
    double alpha_b, alpha_v, L_v, h_v; // degrees, mm
    double alpha_p, l_p;               // display only
    int thread_in_shear_plane;
    int web_plates_on, web_plate_count;
    int stiffeners_on, stiffener_second_kind;
    int end_plate_splice;
    int layer_index;  // 0..3: t_e 5, 10, 15, 20 mm
    int layer_picked; // the user chose an entry: only then the index replaces t_e
    int weld_choice;  // 1 full penetration, 0 partial, 2 intermediate plate
    int hy;           // "an den Flanschen einseitig (HY-Naht)"
    double contact_percent;
    int row_codes[JOINT_MAX_BOLT_ROWS]; // 0 four bolts, 1 two (pair flag 0), 2 two (pair flag 1)
};

struct Joint_Page_State {
    int column_web_plates_on, column_web_plate_count;
    int column_stiffeners_on, column_diagonal;
    int spacing_check, tstub_lateral_check;
    int head_plate_on;
    double splice_rows[3][2][2]; // set, group (0 left, 1 right), n_r1 / n_r2
    int same_bolts[3];           // "= rechts"
    int bottom_as_top;           // "= unten"
    int first_load_done;
    double filler_outer[3], filler_inner[3];
    double delta_z, delta_z_lw;
    int current_side;
    int copy_from_left, copy_from_right; // "wie links", "wie rechts"
    int even_request[2];                 // "Schrauben gleichmäßig" of the web set's groups
    int hint_on, hint_colour;
    double picture_scale;
    int preview_mode, preview_owner, preview_side, preview_height;
    Joint_Side_Page_State side[2];
};

extern Joint_Page_State Joint_Pages;

// The four layer thicknesses of the drop-down, mm.
extern const double Joint_Layer_Thickness[4];

void Load_Side_Page_State(Beam_Side_Data *side_record, int side);
void Load_Joint_Page_State(Joint_Geometry *geometry);
void Store_Side_Page_State(Beam_Side_Data *side_record, int side);
// The result of the joint data check.
int Store_Joint_Page_State(Joint_Geometry *geometry);
void Set_Extended_Settings_Hint(int flag);

// Field callbacks (the int argument is unused).
void Clamp_Beam_Inclination(int value, double *number);
void Clamp_Contact_Share(int value, double *number);
void On_Haunch_Angle_Changed(int value, double *number);
void On_Haunch_Length_Changed(int value, double *number);
void On_Haunch_Height_Changed(int value, double *number);
// Change callback of the layer-thickness drop-down of the current side.
void On_Layer_Thickness_Picked(int value, double *number);

// The state as at program start.
void Reset_Joint_Page_State(void);
