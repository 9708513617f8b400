// Pointer array. The slot storage goes through the allocation wrappers, so a
// failed allocation comes back as a null or 0 result and the array is left as
// it was; the array never ends the program.
#include "base/pointer_array.h"

#include <climits>
#include <cstdlib>

#include "base/memory.h"

// The comparator of the sort in progress; qsort's callback cannot carry it.
// This makes the sort non-re-entrant: a comparator must not sort again.
static Pointer_Array_Sort_Fct Sort_Compare = nullptr;

Pointer_Array *Create_Pointer_Array(int capacity) {
    Pointer_Array *array =
        static_cast<Pointer_Array *>(Mem_Malloc(__FILE__, __LINE__, "null", sizeof(Pointer_Array)));
    if (array == nullptr)
        return nullptr;
    if (!Init_Pointer_Array(array, capacity)) {
        Mem_Free(__FILE__, __LINE__, "null", array);
        return nullptr;
    }
    return array;
}

// REQUIRES: the record holds no slots of its own (a fresh or cleared record);
// any slots it held would be lost.
int Init_Pointer_Array(Pointer_Array *array, int capacity) {
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
    if (capacity < 1)
        return 1;
    return Resize_Pointer_Array(array, capacity);
}

void Clear_Pointer_Array(Pointer_Array *array) {
    Mem_Free(__FILE__, __LINE__, "null", array->items);
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
}

// Only for records made by Create_Pointer_Array.
void Destroy_Pointer_Array(Pointer_Array *array) {
    if (array == nullptr)
        return;
    Clear_Pointer_Array(array);
    Mem_Free(__FILE__, __LINE__, "null", array);
}

// A capacity below 1 gives everything back. Shrinking drops the items beyond
// the new capacity (the items themselves are not freed). New slots are null.
int Resize_Pointer_Array(Pointer_Array *array, int capacity) {
    if (capacity < 1) {
        Clear_Pointer_Array(array);
        return 1;
    }
    void **items = static_cast<void **>(Mem_Realloc(
        __FILE__, __LINE__, "null", array->items, static_cast<size_t>(capacity) * sizeof(void *)));
    if (items == nullptr)
        return 0;
    for (int i = array->capacity; i < capacity; i++)
        items[i] = nullptr;
    array->items = items;
    if (array->count > capacity)
        array->count = capacity;
    array->capacity = capacity;
    return 1;
}

// Makes room for the slot at index (index >= capacity): the larger of
// capacity + 10 and index + 1. 0 when that fails or cannot be counted in an int.
static int _Grow_Pointer_Array(Pointer_Array *array, int index) {
    long long wanted = static_cast<long long>(array->capacity) + 10;
    if (static_cast<long long>(index) + 1 > wanted)
        wanted = static_cast<long long>(index) + 1;
    if (wanted > INT_MAX)
        return 0;
    return Resize_Pointer_Array(array, static_cast<int>(wanted));
}

int Get_Pointer_Array_Count(const Pointer_Array *array) {
    return array->count;
}

int Get_Pointer_Array_Capacity(const Pointer_Array *array) {
    return array->capacity;
}

void *Get_Pointer_Array_Item(const Pointer_Array *array, int index) {
    if (index < 0 || index >= array->count)
        return nullptr;
    return array->items[index];
}

// Stores the item at index, growing the array when needed. Setting beyond the
// count makes the count index + 1; the slots skipped stay null. Returns the
// item replaced, null when the slot was not in use or growing failed.
void *Set_Pointer_Array_Item(Pointer_Array *array, int index, void *item) {
    if (index < 0)
        return nullptr;
    if (index >= array->capacity && !_Grow_Pointer_Array(array, index))
        return nullptr;
    void *old = nullptr;
    if (index < array->count)
        old = array->items[index];
    else
        array->count = index + 1;
    array->items[index] = item;
    return old;
}

// Inserting at or beyond the count is a set; below it the items from index
// on move up by one slot. Returns the item, null on failure.
void *Insert_Pointer_Array_Item(Pointer_Array *array, int index, void *item) {
    if (index < 0)
        return nullptr;
    if (index >= array->count) {
        if (index >= array->capacity && !_Grow_Pointer_Array(array, index))
            return nullptr;
        Set_Pointer_Array_Item(array, index, item);
        return item;
    }
    if (array->count == array->capacity && !_Grow_Pointer_Array(array, array->count))
        return nullptr;
    for (int i = array->count; i > index; i--)
        array->items[i] = array->items[i - 1];
    array->items[index] = item;
    array->count++;
    return item;
}

// Takes the item out and closes the gap; the slot given up becomes null.
void *Remove_Pointer_Array_Item(Pointer_Array *array, int index) {
    if (index < 0 || index >= array->count)
        return nullptr;
    void *item = array->items[index];
    for (int i = index; i < array->count - 1; i++)
        array->items[i] = array->items[i + 1];
    array->count--;
    array->items[array->count] = nullptr;
    return item;
}

// Order of two slots for qsort: null items after every other item, two nulls
// equal, so the caller's comparator only ever sees real items.
static int _Compare_Slots(const void *slot_a, const void *slot_b) {
    const void *a = *static_cast<void *const *>(slot_a);
    const void *b = *static_cast<void *const *>(slot_b);
    if (a == nullptr)
        return b == nullptr ? 0 : 1;
    if (b == nullptr)
        return -1;
    return Sort_Compare(a, b);
}

void Sort_Pointer_Array(Pointer_Array *array, Pointer_Array_Sort_Fct compare) {
    if (array->count < 2)
        return;
    Sort_Compare = compare;
    qsort(array->items, static_cast<size_t>(array->count), sizeof(void *), _Compare_Slots);
    Sort_Compare = nullptr;
}

// Linear search with a comparator of slot addresses; index gets the position
// of the first match, or count when there is none.
void *Find_Pointer_Array_Item(const Pointer_Array *array, const void *key,
                              Pointer_Array_Compare_Fct compare, int *index) {
    for (int i = 0; i < array->count; i++) {
        if (compare(&array->items[i], &key) == 0) {
            *index = i;
            return array->items[i];
        }
    }
    *index = array->count;
    return nullptr;
}

// Bisection in an array sorted by compare. Index gets the position of the
// match, or the position at which the key would be inserted. The two ends are
// tried first, so inside the loop items[high] always lies after the key and
// the loop ends on the insert position.
void *Search_Pointer_Array(const Pointer_Array *array, const void *key,
                           Pointer_Array_Compare_Fct compare, int *index) {
    if (array->count == 0) {
        *index = 0;
        return nullptr;
    }
    int last = array->count - 1;
    int result = compare(&array->items[last], &key);
    if (result == 0) {
        *index = last;
        return array->items[last];
    }
    if (result < 0) {
        *index = array->count;
        return nullptr;
    }
    result = compare(&array->items[0], &key);
    if (result == 0) {
        *index = 0;
        return array->items[0];
    }
    if (result > 0) {
        *index = 0;
        return nullptr;
    }
    int low = 0;
    int high = last;
    while (low < high) {
        int middle = (low + high) / 2;
        result = compare(&array->items[middle], &key);
        if (result == 0) {
            *index = middle;
            return array->items[middle];
        }
        if (result < 0)
            low = middle + 1;
        else
            high = middle;
    }
    *index = low;
    return nullptr;
}

// Linear search with a predicate of (item, key); index as for Find_Pointer_Array_Item.
void *Find_Pointer_Array_Match(const Pointer_Array *array, const void *key,
                               Pointer_Array_Match_Fct match, int *index) {
    for (int i = 0; i < array->count; i++) {
        if (match(array->items[i], key)) {
            *index = i;
            return array->items[i];
        }
    }
    *index = array->count;
    return nullptr;
}
