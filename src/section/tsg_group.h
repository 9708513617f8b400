// Records of the partial-section group tree of the plastic limit state: one
// group per line of the thin-walled model (a curved line with sub-groups for
// its pieces) and the list that holds the groups of a level.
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
