// Weld group: the welds with which a profile is welded to a plate, treated as a line
// cross-section. The record with its slots of weld lines, the standard lines of each
// profile type, the example group, the check of one weld of the group, and the complete
// check: section values, distribution of the design forces to the lines, stresses at the
// end points, the weld checks of every end point, the report and the sketch.
#pragma once
#include <cstdio>

#include "material/steel_plate.h"
#include "profile/profile_record.h"

enum { WELD_GROUP_SLOTS = 20 };

// Distribution modes: conventional shear areas; line stiffnesses; as 0 with the outer
// flange welds split at the web axis and the shear distributed.
enum { WELD_GROUP_CONVENTIONAL = 0, WELD_GROUP_STIFFNESS = 1, WELD_GROUP_SPLIT = 2 };

struct Weld_Group_Check {
    double gamma_M2;
    Steel_Plate plate;                // the plate the profile is welded to
    double theta;                     // opening angle of the welds, degrees
    int kind;                         // WELD_FILLET or WELD_BUTT (fastener/weld.h)
    int full_penetration;             // butt welds through the thickness
    int end_craters;                  // the welds are not run over their full length
    int no_tips;                      // the welds along the flange tips are not formed
    Profile_Record profile;           // the welded profile
    double a[WELD_GROUP_SLOTS];       // throat of each slot, mm
    double lengths[WELD_GROUP_SLOTS]; // given length, mm; 0.1 or less: the profile's face
    int numbers[WELD_GROUP_SLOTS];    // number under which each slot is printed
    int all_round;                    // one weld round the whole profile
    int mode;                         // WELD_GROUP_*
    int no_effective_length;          // the effective length rule is not applied
    int no_limits;                    // the construction limits are not applied
    int no_symmetry;                  // the symmetric simplification is never used
    double contact_share;             // share of compression transferred by contact, cut to 0.75
    int check_mode;                   // < 0 line mode, 0 stresses only, 1 weld checks
    int directional;                  // directional method, else simplified
    double forces[6]; // N (N), M_y, M_z (Nmm), V_y, V_z (N), M_x (Nmm) at the centroid
    // results
    double U_max;                       // -1 when the group cannot be checked
    double U_line[WELD_GROUP_SLOTS];    // governing utilisation of each slot
    double stresses[3];                 // sigma_perp, tau_perp, tau_par at the governing point
    double conditions[4];               // sigma_1,w,Ed, f_1w,d, sigma_2,w,Ed, f_2w,d
    double line_stresses[3];            // sigma_w,x, tau_w,y, tau_w,z at the governing point
    double F_w[2];                      // F_w,Ed, F_w,Rd, N/m
    double sigma_max[WELD_GROUP_SLOTS]; // line mode: largest sigma_w,x per slot, N/mm²
    double sigma_min[WELD_GROUP_SLOTS]; // smallest sigma_w,x
    double tau_y_max[WELD_GROUP_SLOTS]; // largest tau_w,y (signed)
    double tau_z_max[WELD_GROUP_SLOTS]; // largest tau_w,z (signed)
};

enum { WG_N = 0, WG_M_Y = 1, WG_M_Z = 2, WG_V_Y = 3, WG_V_Z = 4, WG_M_X = 5 };

// Empty group: plate and profile initialised, theta 90, everything else 0. Returns 0.
int Init_Weld_Group_Check(Weld_Group_Check *g);
// The example: HE400A welded all round to a 24 mm plate under N, M_y, M_z, V_y and V_z.
// Returns the result of the plate's preparation.
int Init_Weld_Group_Check_Example(Weld_Group_Check *g);

// Standard numbers and default lengths of the profile type's slots; the number of slots
// spanned, -1 for a type outside 1..15.
int Get_Standard_Weld_Lines(const Profile_Record *profile, double lengths[WELD_GROUP_SLOTS],
                            int numbers[WELD_GROUP_SLOTS]);
// Lowers given lengths to the default lengths; returns the profile type.
int Limit_Weld_Line_Lengths(const Profile_Record *profile, double lengths[WELD_GROUP_SLOTS]);

// One weld of the group's kind checked as a weld connection: with the directional method
// under the group's N, M_y, V_z and V_y over the length value, else under the resultant
// stress value. Nonzero when the check failed; raises U_max of the group.
int Check_Weld_Group_Single_Weld(Weld_Group_Check *g, double a, double t_part, double value,
                                 const Steel_Material *part, FILE *list, int level);

// The complete check. Returns 0 when every checked point passed, 1 when the construction
// checks failed, the section cannot carry the forces, the distribution does not reproduce
// them or a point failed (U_max -1.0 in the first and third case).
int Check_Weld_Group(Weld_Group_Check *g, FILE *list, int level, int limits_report, int sketch,
                     int detail);

// A run of the joint checks keeps the lines of the groups it checks without a list. The mark
// of the lines the last Check_Weld_Group kept or took from the run's memory, 0 for none.
unsigned Last_Kept_Weld_Group_Mark(void);
// For a record whose bytes before its forces are those of the record checked when mark was
// given, at the same level and limits_report, without a list: the result of Check_Weld_Group
// under forces, with its U_max, from the kept lines alone; -1 when the lines are no longer
// kept (another run, their place given to others) or these forces need the complete check.
int Check_Marked_Weld_Group_Quietly(unsigned mark, int level, int limits_report,
                                    const double forces[6], double *U_max);
