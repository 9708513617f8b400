// Walks of the partial-section group tree. A node with fewer than two children is a leaf
// itself; leaves are numbered depth first, children in list order.
#include "section/tsg_tree.h"

#include "base/memory.h"

// The count is for the node that owns the list, so the result is at least 1: a null, empty or
// one-item list makes that node the leaf, and whatever hangs below a single item is not visited.
int Count_TSG_Leaves(const TSG_Group_List *list) {
    if (!list || list->count < 2)
        return 1;
    int n = 0;
    for (int i = 0; i < list->count; i++)
        n += Count_TSG_Leaves(list->items[i].children);
    return n;
}

// Unlike Count_TSG_Leaves, an empty list gives 0 here and a one-item list is still opened.
// Get_TSG_Item must split items the same way, since Build_TSG_Stress_Table uses this count as its
// index range.
int Count_TSG_Items(const TSG_Group_List *list, int by_leaf) {
    if (!list || list->count <= 0)
        return 0;
    if (!by_leaf)
        return list->count;
    int n = 0;
    for (int i = 0; i < list->count; i++) {
        const TSG_Group_List *children = list->items[i].children;
        if (!children || children->count < 2) {
            n++;
            continue;
        }
        for (int j = 0; j < children->count; j++)
            n += Count_TSG_Leaves(children->items[j].children);
    }
    return n;
}

static int Leaves_Of(const TSG_Group *node) {
    return Count_TSG_Leaves(node->children);
}

const TSG_Group *Find_TSG_Leaf(const TSG_Group *node, int n, int *before) {
    int dummy;
    if (!before)
        before = &dummy;
    *before = 0;
    if (!node)
        return nullptr;
    // Past this test n lies in 0 to leaves - 1, so a node that is its own leaf can only see n = 0.
    if (n < 0 || n >= Leaves_Of(node))
        return node;
    const TSG_Group_List *children = node->children;
    if (!children || children->count < 2) {
        *before = n;
        return node;
    }
    int passed = 0;
    for (int i = 0; i < children->count; i++) {
        const TSG_Group *child = &children->items[i];
        const int leaves = Leaves_Of(child);
        // Skips whole subtrees until n falls inside one. With children of 3, 1 and 2 leaves, n = 4
        // passes 3, then 4, and descends into the third child with 0; before becomes 4 + 0.
        if (n - passed < leaves) {
            int inner;
            const TSG_Group *leaf = Find_TSG_Leaf(child, n - passed, &inner);
            *before = passed + inner;
            return leaf;
        }
        passed += leaves;
    }
    return node;
}

// By leaf, top_index receives the list item and leaf_index the position within it. For items with
// 3 leaves, no child list and 2 leaves, index 4 gives 2 and 0, while index 3 gives 1 and -1. A
// failed look-up leaves top_index equal to index.
const TSG_Group *Get_TSG_Item(const TSG_Group_List *list, int index, int by_leaf, int *top_index,
                              int *leaf_index) {
    int t, l;
    if (!top_index)
        top_index = &t;
    if (!leaf_index)
        leaf_index = &l;
    *top_index = index;
    *leaf_index = -1;
    if (!list || index < 0)
        return nullptr;
    if (!by_leaf)
        return index < list->count ? &list->items[index] : nullptr;
    int passed = 0;
    for (int i = 0; i < list->count; i++) {
        const TSG_Group *item = &list->items[i];
        const int leaves = item->children ? Leaves_Of(item) : 1;
        if (index - passed < leaves) {
            *top_index = i;
            if (!item->children)
                return item;
            int before;
            const TSG_Group *leaf = Find_TSG_Leaf(item, index - passed, &before);
            *leaf_index = index - passed;
            return leaf;
        }
        passed += leaves;
    }
    return nullptr;
}

int Calc_TSG_Item_Stresses(const double *forces, const TSG_Group *group, double f_y,
                           TSG_Group_Result *entry) {
    return Calc_TSG_Group_Stresses(forces, group, f_y, entry);
}

void Free_TSG_Stress_Table(TSG_Stress_Table *table) {
    if (table)
        Mem_Free(__FILE__, __LINE__, "group stress table", table);
}

int Build_TSG_Stress_Table(const double *forces, const TSG_Group_List *list, double f_y,
                           TSG_Stress_Table **table, int min_capacity, int by_leaf) {
    if (!table || !list || !forces)
        return 0;
    const int count = by_leaf ? Count_TSG_Items(list, 1) : list->count;
    const int capacity = min_capacity > count ? min_capacity : count;
    TSG_Stress_Table *t = *table;
    // A table that is too small is replaced, not grown, so its old entries and address are lost.
    // Clearing the caller's pointer keeps it from dangling if the allocation fails.
    if (t && t->capacity < capacity) {
        Free_TSG_Stress_Table(t);
        t = *table = nullptr;
    }
    if (!t) {
        const size_t size = sizeof(TSG_Stress_Table) +
                            (size_t)(capacity > 0 ? capacity : 1) * sizeof(TSG_Group_Result);
        t = (TSG_Stress_Table *)Mem_Calloc(__FILE__, __LINE__, "group stress table", 1, size);
        if (!t)
            return 0;
        // The entries start right behind the header in the same block, so freeing the table frees
        // them too.
        t->entries = (TSG_Group_Result *)(t + 1);
        t->capacity = capacity;
        *table = t;
    }
    t->count = count;
    t->u_max = 0.0;
    for (int i = 0; i < count; i++) {
        const TSG_Group *item = Get_TSG_Item(list, i, by_leaf, nullptr, nullptr);
        if (!item)
            return 0;
        Calc_TSG_Group_Stresses(forces, item, f_y, &t->entries[i]);
        // U stays 0 when f_y is 0, which leaves u_max at 0 as well.
        if (t->entries[i].U > t->u_max)
            t->u_max = t->entries[i].U;
    }
    return 1;
}
