// Position record: what the user chose for one position (kind of joint, steel, bolts,
// the catalogue connection, the column, the load combinations, the print options) and
// what the last computation produced; and the position's input file, which stores it
// as text. The program holds one record for the whole run.
#pragma once
#include <cstdio>

#include "frame/catalogue.h"
#include "joint/load_table.h"
#include "oli/output_options.h"
#include "profile/profile_record.h"

// Versions of the input file.
enum { POSITION_FILE_OLDEST = 0, POSITION_FILE_VERSION = 2, NAD_SECTION_VERSION = 2 };

// Kinds of joint.
enum { JOINT_BEAM_TO_COLUMN = 0, JOINT_BEAM_SPLICE = 1 };

// The catalogue entry a record falls back to after an input read error.
enum { DEFAULT_CATALOGUE_ID = 433 };

// Results of one load combination; a utilisation of -1.0 means the check was not
// possible.
struct Combination_Result {
    double u_beam_section, u_beam_ct;     // beam cross-section and its c/t ratio
    double u_column_section, u_column_ct; // column cross-section and its c/t ratio
    double u_beam_beside_haunch, u_beam_beside_haunch_ct;
    double M_j_Rd; // Nmm
    double V_j_Rd; // N, the smaller of the joint's two shear resistances
    double M_c_Rd; // Nmm, beam cross-section
    double u_bending;
    double u_bolt_shear, u_bearing;
    double u_column_web_panel;
    double u_beam_web_shear;
    double u_beam_welds;
    double u_web_stiffeners;
    double u_partial_forces;
    double u_plate_buckling;
    double u_shear_panel;
    double u_end_plate_joint;
    double u_joint_components;
    double S_j;      // joint stiffness, Nmm/rad
    double rotation; // rad
    int failed;      // 1: the checks could not compute the combination; its values verify nothing
};

// One position. REQUIRES of every function below: a record that is zeroed or was set
// by one of the state functions, so that the arrays it points to are its own.
struct Typified_Connection {
    int kind;              // JOINT_BEAM_TO_COLUMN or JOINT_BEAM_SPLICE
    int bolt_class;        // strength-class index of the bolts: 5 = 8.8, 6 = 10.9
    int steel_grade;       // EC grade index: 0 = S235, 2 = S355
    int mirrored;          // 1: used upside down relative to the catalogue drawing
    Catalogue_Entry entry; // the chosen connection; id 0 = none
    Profile_Record column; // beam-to-column joints only
    int column_stiffeners; // 1: horizontal web stiffeners in the column
    Load_Table loads;
    Output_Options options;
    Combination_Result *results; // max(1, load count) records, owned
    int result_count;            // records in results
    double governing_utilisation;
    double governing_stiffness; // Nmm/rad
    double governing_rotation;  // rad
    int governing_combination;  // from 1, -1 none
    int failure_flag;           // a check of the last computation failed
    double S_j_ini;             // MNm/rad (resistances only)
    double M_j1_Rd, M_j2_Rd;    // kNm, positive and negative bending moment
    double V_j_Rd;              // kN
    double M_c_Rd;              // kNm, beam cross-section
    int used_load_combinations; // 1 the position's combinations, 0 the two fixed ones
    int checks_run;             // 1: the last computation ran the joint checks; 0: its
                                // results are no values (no connection, data refused)
    int load_kind_fallback;     // 1: the input file's load kind 0 was read as 2; the list says so
    char not_computed_reason[640]; // why the last computation computed no connection; empty
                                   // when it computed one
};

// State: defaults of a new position, and the reset after a read error.
void Init_Typified_Connection(Typified_Connection *record);
void Set_Typified_Connection_Defaults(Typified_Connection *record);
void Reset_Typified_Connection(Typified_Connection *record);
void Free_Typified_Connection(Typified_Connection *record);

// Results: a fresh zeroed array for the current load count, governing values cleared.
void Clear_Typified_Connection_Results(Typified_Connection *record);

// Input file: 0 on success, 1 on failure.
int Write_Typified_Connection(FILE *file, Typified_Connection *record);
int Read_Typified_Connection(FILE *file, Typified_Connection *record);
// The same for a file the window has just saved: the catalogue it read when it opened the
// position stays, and nothing is shown.
int Read_Saved_Typified_Connection(FILE *file, Typified_Connection *record);
// Why the last read failed ("damaged at line 7", "bolt class 999 is not ..."); empty
// after a sound read. Valid until the next read.
const char *Get_Position_Read_Failure(void);
// The same in German, written from the same values for the boxes ("beschädigt in Zeile 7",
// "Schraubenklasse 999 ist nicht ...").
const char *Get_Position_Read_Reason(void);
// Whether the last read was sound and of a version whose writer always ends the file with the
// national-annex section: such a file without it has lost it. Older files never had it.
int Position_Ends_With_NAD_Section(void);
// The "Lesefehler" box of a catalogue that cannot be read: why, in the words the list names it
// with; with the connection the position stores (null for none), that it is kept and computed
// with as stored, since no other can be chosen; without one, that nothing can be computed.
void Show_Catalogue_Read_Error(const Catalogue_Entry *stored);
