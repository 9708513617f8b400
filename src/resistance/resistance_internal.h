// Internal operations of the component method: the call context the driver hands to the
// set-up of each basic component, the set-ups themselves and the small rules they share.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"
#include "oli/paragraph.h"

// One call of the driver: the joint (calculation copy), the side and its blocks.
struct _Component_Call {
    const Joint_Record *joint;
    const Beam_Side_Data *sd; // the side's block of the joint geometry
    Side_Result *sr;          // the side's block of the load-case result
    Load_Case_Result *result;
    int side;
    FILE *list;
    int level;
    int printing; // list given and level >= 1
    int sketch;   // list given and the component sketches asked for
};

// The explanatory sketch of component n drawn from its filled record (of the component's
// record type), between the input check and the computation, by the drawer the program
// registers (Set_Component_Sketch_Drawer); nothing unless the call asks for sketches.
void _Draw_Component_Sketch(const _Component_Call *c, int n, const void *record);

// Set-ups of the components: 0 computed, not applicable or left out; non-zero on failure.
int _Setup_Gk1(const _Component_Call *c);
int _Setup_Gk2(const _Component_Call *c);
int _Setup_Gk3(const _Component_Call *c);
int _Setup_Gk4(const _Component_Call *c);
int _Setup_Gk5(const _Component_Call *c);
int _Setup_Gk6(const _Component_Call *c);
int _Setup_Gk7(const _Component_Call *c);
int _Setup_Gk8(const _Component_Call *c);
int _Setup_Gk9(const _Component_Call *c);
int _Setup_Gk10(const _Component_Call *c);
int _Setup_Gk11(const _Component_Call *c);
int _Setup_Gk12(const _Component_Call *c);
int _Setup_Gk15(const _Component_Call *c);
int _Setup_Gk19(const _Component_Call *c);
int _Setup_Gk20(const _Component_Call *c);

// Rows of the side the tension components use: all rows with the N-M-V option, else the
// rows in tension; never more than SIDE_RESULT_ROWS.
// Inline: the driver's applicability tests ask for them for every component.
inline int _Tension_Row_Count(const _Component_Call *c) {
    int n = c->joint->geometry.mnv_interaction ? c->sd->bolt_rows : c->sr->n_rows_tension;
    if (n > SIDE_RESULT_ROWS)
        n = SIDE_RESULT_ROWS;
    return n < 0 ? 0 : n;
}
inline int _Shear_Row_Count(const _Component_Call *c) {
    int n = c->sr->n_shear_rows;
    if (n > SIDE_RESULT_ROWS)
        n = SIDE_RESULT_ROWS;
    return n < 0 ? 0 : n;
}
// 1 when the first row lies in the end plate's upper projection, or the last of n rows in
// its lower projection (end-plate side only).
int _First_Row_In_Upper_Projection(const _Component_Call *c);
int _Last_Row_In_Lower_Projection(const _Component_Call *c, int n);

// Group mode 1: when a group resists less than the sum of its rows' governing values,
// takes the excess from the group's last row and carries a negative remainder upwards.
// first, last: rows counted from 0. rows: the per-row values changed in place; partner: the
// rows' other resistance, the smaller of the two counting towards the sum (may be null).
void _Reduce_Rows_By_Group(double *rows, const double *partner, int first, int last,
                           double F_group);

// Bolt force of a row on the thermal layer: its resistance times the N-M-V utilisation.
double _Layer_Row_Force(double F_tr_Rd, double U_MNV);

// Adds a triangular rib's dF to the flange resistance F, at most 20 % of F. Returns the new
// F; *limited is set when the 20 % cap applied.
double _Add_Rib_Resistance(double F, double dF, int *limited);
// Cut-out of the rib at the flange: the rib's own c, else 3/sqrt(2) of the flange weld; an
// end plate without projection at that flange raises it to t_p. *rib_length shrinks to a
// projection shorter than the rib.
double _Rib_Cut_Out(double c_rib, double a_weld, int end_plate, double projection, double t_p,
                    double *rib_length);
