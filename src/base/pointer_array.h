// Pointer array: a growable array of untyped pointers. It owns its slot
// storage, never the items; slots beyond the count are always null. It grows
// in steps of 10 slots (or at once to the slot needed), sorts with null items
// last, and finds items linearly or by bisection in a sorted array.
#pragma once

struct Pointer_Array {
    void **items; // the slots, owned; null while capacity is 0
    int count;    // slots in use: items[0] .. items[count - 1]
    int capacity; // slots allocated; items[count] .. items[capacity - 1] are null
};

// Comparator of two items for sorting: negative, 0 or positive. Never given null.
typedef int (*Pointer_Array_Sort_Fct)(const void *item_a, const void *item_b);
// Comparator of (address of an item slot, address of the key pointer): 0 on a match;
// for the bisection negative when the item comes before the key, positive after.
typedef int (*Pointer_Array_Compare_Fct)(const void *item_address, const void *key_address);
// Predicate of (item, key): non-zero on a match.
typedef int (*Pointer_Array_Match_Fct)(const void *item, const void *key);

// Create, init, clear and destroy.
Pointer_Array *Create_Pointer_Array(int capacity);
int Init_Pointer_Array(Pointer_Array *array, int capacity);
void Clear_Pointer_Array(Pointer_Array *array);
void Destroy_Pointer_Array(Pointer_Array *array);
int Resize_Pointer_Array(Pointer_Array *array, int capacity);

// Size and items.
int Get_Pointer_Array_Count(const Pointer_Array *array);
int Get_Pointer_Array_Capacity(const Pointer_Array *array);
void *Get_Pointer_Array_Item(const Pointer_Array *array, int index);
void *Set_Pointer_Array_Item(Pointer_Array *array, int index, void *item);
void *Insert_Pointer_Array_Item(Pointer_Array *array, int index, void *item);
void *Remove_Pointer_Array_Item(Pointer_Array *array, int index);

// Sort and find.
void Sort_Pointer_Array(Pointer_Array *array, Pointer_Array_Sort_Fct compare);
void *Find_Pointer_Array_Item(const Pointer_Array *array, const void *key,
                              Pointer_Array_Compare_Fct compare, int *index);
void *Search_Pointer_Array(const Pointer_Array *array, const void *key,
                           Pointer_Array_Compare_Fct compare, int *index);
void *Find_Pointer_Array_Match(const Pointer_Array *array, const void *key,
                               Pointer_Array_Match_Fct match, int *index);
