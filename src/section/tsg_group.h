// Records of the partial-section group tree of the plastic limit state: one
// group per line of the thin-walled model (a curved line with sub-groups for
// its pieces), the list that holds the groups of a level, and the stresses of
// one group.
#pragma once
#include <cstdint>

struct TSG_Group_List;

struct TSG_Group {
    int32_t number; // the model line's id
    int32_t kind;   // the model line's kind
    double y, z;    // centre of the partial section
    double angle;   // direction of the line (rad)
    // Partial forces: Vy_i = c1 Vy + c2 Vz + c5 T_w + c8 T, Vz_i = c3 Vy + c4 Vz
    // + c6 T_w + c9 T, T_i = c7 T.
    double c[9];
    double weight;     // the area of the partial section
    double stress[3];  // shear stress per unit Vy_i, Vz_i, T_i
    double further[3]; // warping term, mean thickness by area, length
    TSG_Group_List *children;
};

struct TSG_Group_List {
    TSG_Group *items;
    int32_t count, capacity;
    int32_t section_kind;
    double y_ref, z_ref;
    double sums[16];
};

// Result of one partial-section group.
struct TSG_Group_Result {
    int32_t number;
    double y, z, third; // copied from the group (third: its angle)
    double F_y, F_z;    // the group's shares of the shear forces
    double T_g;         // its share of the St. Venant torsion
    double tau;         // combined shear stress
    double U;           // tau * sqrt3 / f
};
// forces: N, V_y, V_z, T_t, M_y, M_z, T_w, B. 1, or 0 (nothing written) when an input
// is missing.
int Calc_TSG_Group_Stresses(const double *forces, const TSG_Group *group, double f,
                            TSG_Group_Result *result);
