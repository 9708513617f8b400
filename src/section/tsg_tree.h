// Partial-section group tree of the plastic limit state: counting and finding its groups
// by position or by leaf, and the table of group shear stresses for a set of internal
// forces with the largest shear ratio.
#pragma once
#include "model/check_records.h"
#include "section/tsg_group.h"

// Entries and header in one block; reused while its capacity suffices.
struct TSG_Stress_Table {
    TSG_Group_Result *entries;
    int32_t count, capacity;
    double u_max; // largest shear ratio of the entries, 0 without entries
};

int Count_TSG_Leaves(const TSG_Group_List *list);
int Count_TSG_Items(const TSG_Group_List *list, int by_leaf);
// The n-th leaf below the node; the node itself (before 0) when n is beyond its leaves.
const TSG_Group *Find_TSG_Leaf(const TSG_Group *node, int n, int *before);
const TSG_Group *Get_TSG_Item(const TSG_Group_List *list, int index, int by_leaf, int *top_index,
                              int *leaf_index);
int Calc_TSG_Item_Stresses(const double *forces, const TSG_Group *group, double f_y,
                           TSG_Group_Result *entry);
// forces: N, V_y, V_z, T, M_y, M_z, T_w, B. 1 on success, 0 on failure (an allocation
// failure leaves *table null).
int Build_TSG_Stress_Table(const double *forces, const TSG_Group_List *list, double f_y,
                           TSG_Stress_Table **table, int min_capacity, int by_leaf);
void Free_TSG_Stress_Table(TSG_Stress_Table *table);
