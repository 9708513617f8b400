// The option words of the joint record by their roles, as the joint resistance and the joint
// checks read them: one place names each row of the record.
#pragma once
#include "joint/joint_record.h"

// Row 8: the load cases are verified (0: resistances only).
inline bool Joint_Verifies_Load_Cases(const Joint_Record *j) {
    return j->switch_8 != 0;
}

// Row 9: the section check's method (1 plastic, 0 elastic).
inline int Joint_Section_Check_Method(const Joint_Record *j) {
    return j->switch_9;
}

// Row 10: a cover-plate splice shares its forces by the plates' stiffnesses.
inline bool Joint_Splice_Shares_By_Plates(const Joint_Record *j) {
    return j->switch_10 == 1;
}

// Row 11: the beam section at the cut is checked.
inline bool Joint_Checks_Section_At_Cut(const Joint_Record *j) {
    return j->switch_11 != 0;
}

// Row 12: the resistance checks by the component method.
inline bool Joint_Checks_Resistances(const Joint_Record *j) {
    return j->switch_12 != 0;
}

// Row 16: stiffness and the lever arm z_eq.
inline bool Joint_Lever_Arm_From_Z_eq(const Joint_Record *j) {
    return j->switch_16 != 0;
}

// Row 20: the buckling method (1 effective areas, else reduced stresses).
inline int Joint_Buckling_Method(const Joint_Record *j) {
    return j->switch_20;
}

// Row 23: the column section at the cut is checked too.
inline bool Joint_Checks_Column_Section(const Joint_Record *j) {
    return j->switch_23 != 0;
}

// Row 26: 0 components by joint type, 1 chosen ones, 2 none.
inline int Joint_Calculation_Mode(const Joint_Record *j) {
    return j->manual_components;
}

// Row 27: the forces of the upper column are not used.
inline bool Joint_Ignores_Upper_Column(const Joint_Record *j) {
    return j->switch_27 != 0;
}

// Row 28: missing column forces from the joint's equilibrium.
inline bool Joint_Uses_Equilibrium(const Joint_Record *j) {
    return j->switch_28 != 0;
}
