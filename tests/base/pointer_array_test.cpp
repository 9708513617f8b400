/*
 * Exercises a growable array of pointers through its C-style functions and through direct reads of
 * its record. Most tests fill the fixture's array, call one operation, and compare the result with
 * a vector of the expected items. That comparison also requires the slots between count and
 * capacity to be null, so an operation that leaves a stale pointer behind fails. The items are
 * arrays with static storage, so the tests compare addresses and the array must not free what it
 * holds.
 */
#include "base/pointer_array.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Items are C strings; the tests compare them by name.
char P[] = "P", Q[] = "Q", R[] = "R", S[] = "S", X[] = "X";

// Each test gets its own array with capacity 0, so the first set in Fill has to allocate. It grows
// to 10 slots, which is why later tests can count on capacity 10 after a short Fill.
struct Array_Fixture : testing::Test {
    Pointer_Array *array = nullptr;
    void SetUp() override { array = Create_Pointer_Array(0); }
    void TearDown() override { Destroy_Pointer_Array(array); }
    // Overwrites from slot 0 and does not empty the array first. Items beyond the list stay, and a
    // second Fill in one test replaces the earlier items one by one.
    void Fill(std::initializer_list<char *> items) {
        int i = 0;
        for (char *item : items)
            Set_Pointer_Array_Item(array, i++, item);
    }
    // The items up to count, then a check that every slot beyond it is null.
    std::vector<void *> Items() {
        // With no slots, items is null and count is 0. Both iterators are then the same null
        // pointer and the vector is empty.
        std::vector<void *> items(array->items, array->items + array->count);
        for (int i = array->count; i < array->capacity; i++)
            EXPECT_EQ(array->items[i], nullptr) << "slot " << i << " beyond the count";
        return items;
    }
};

// Comparator for Sort_Pointer_Array, which passes the items themselves. A null is reported as a
// failure, and the early return keeps strcmp from reading through it, so the test run goes on.
int Compare_Names(const void *a, const void *b) {
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    if (a == nullptr || b == nullptr)
        return 0;
    return strcmp(static_cast<const char *>(a), static_cast<const char *>(b));
}

// Comparator for the search and find functions that work on slots. Both arguments are addresses of
// a char pointer, not the string itself, so each is dereferenced once. The tests pass the key as a
// plain string, and its address is what arrives here.
int Compare_Name_Slots(const void *item_address, const void *key_address) {
    return strcmp(*static_cast<char *const *>(item_address),
                  *static_cast<char *const *>(key_address));
}

// Predicate for Find_Pointer_Array_Match: nonzero means a match, the reverse of the comparators
// above, where 0 means equal. It gets the item and the key directly, without the extra level of
// address.
int Is_Name(const void *item, const void *key) {
    return strcmp(static_cast<const char *>(item), static_cast<const char *>(key)) == 0;
}

TEST(Pointer_Array_Create, Capacity_Below_One_Takes_No_Slots) {
    // A negative capacity counts as 0. It must not be stored as given, or the capacity would read
    // -3.
    for (int capacity : {-3, 0}) {
        Pointer_Array *array = Create_Pointer_Array(capacity);
        // ASSERT leaves the test at once, because the next lines read through the pointer.
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(array->items, nullptr);
        EXPECT_EQ(Get_Pointer_Array_Count(array), 0);
        EXPECT_EQ(Get_Pointer_Array_Capacity(array), 0);
        Destroy_Pointer_Array(array);
    }
    Pointer_Array *array = Create_Pointer_Array(4);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(Get_Pointer_Array_Capacity(array), 4);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(array->items[i], nullptr);
    Destroy_Pointer_Array(array);
}

TEST(Pointer_Array_Init, Record_On_The_Stack_Starts_Empty_And_Clears) {
    // The record is deliberately left uninitialised, so Init_Pointer_Array has to write the fields
    // before anything reads them.
    Pointer_Array array;
    ASSERT_EQ(Init_Pointer_Array(&array, 3), 1);
    EXPECT_EQ(array.count, 0);
    EXPECT_EQ(array.capacity, 3);
    // Setting slot 1 raises the count to 2 with slot 0 still null, so the clear has both a count
    // and slots to reset.
    Set_Pointer_Array_Item(&array, 1, P);
    Clear_Pointer_Array(&array);
    EXPECT_EQ(array.items, nullptr);
    EXPECT_EQ(array.count, 0);
    EXPECT_EQ(array.capacity, 0);
    Clear_Pointer_Array(&array); // clearing twice is harmless
}

// Where a set lands decides how far the array grows: 10 more slots, or at
// once to the slot asked for when that lies further out.
TEST(Pointer_Array_Set, Growth_Takes_The_Larger_Of_Ten_More_And_Index_Plus_One) {
    // The cases sit on both sides of the switch. From capacity 0, index 9 needs 10 slots and the
    // ten suffice, while index 10 needs 11 and gets 11. From capacity 10, index 19 gives 20 and
    // index 25 gives 26. The count becomes the index plus one.
    struct Case {
        int capacity, index, want_capacity, want_count;
    } cases[] = {
        {0, 0, 10, 1},    {0, 9, 10, 10},   {0, 10, 11, 11}, {10, 10, 20, 11},
        {10, 19, 20, 20}, {10, 25, 26, 26}, {5, 2, 5, 3}, // inside the capacity: no growth
    };
    for (const Case &c : cases) {
        Pointer_Array *array = Create_Pointer_Array(c.capacity);
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(Set_Pointer_Array_Item(array, c.index, P), nullptr);
        EXPECT_EQ(Get_Pointer_Array_Capacity(array), c.want_capacity)
            << c.capacity << " set at " << c.index;
        EXPECT_EQ(Get_Pointer_Array_Count(array), c.want_count);
        // Runs to the capacity, not the count, so it covers both the slots skipped before the
        // index and the spare ones after it.
        for (int i = 0; i < array->capacity; i++)
            EXPECT_EQ(array->items[i], i == c.index ? P : nullptr) << "slot " << i;
        Destroy_Pointer_Array(array);
    }
}

TEST_F(Array_Fixture, Set_Below_Count_Returns_The_Replaced_Item) {
    Fill({P, Q, R});
    EXPECT_EQ(Set_Pointer_Array_Item(array, 1, X), Q);
    EXPECT_EQ(Get_Pointer_Array_Count(array), 3);
    EXPECT_EQ(Items(), (std::vector<void *>{P, X, R}));
}

TEST_F(Array_Fixture, Out_Of_Range_Indexes_Give_Null_And_Change_Nothing) {
    Fill({P, Q});
    EXPECT_EQ(Set_Pointer_Array_Item(array, -1, X), nullptr);
    EXPECT_EQ(Insert_Pointer_Array_Item(array, -1, X), nullptr);
    EXPECT_EQ(Remove_Pointer_Array_Item(array, -1), nullptr);
    EXPECT_EQ(Remove_Pointer_Array_Item(array, 2), nullptr);
    EXPECT_EQ(Get_Pointer_Array_Item(array, -1), nullptr);
    EXPECT_EQ(Get_Pointer_Array_Item(array, 2), nullptr);
    EXPECT_EQ(Get_Pointer_Array_Item(array, 5), nullptr); // inside capacity, beyond count
    EXPECT_EQ(Get_Pointer_Array_Item(array, 1), Q);
    EXPECT_EQ(Items(), (std::vector<void *>{P, Q}));
    // Still the 10 slots from Fill: a refused index must not make the array grow.
    EXPECT_EQ(Get_Pointer_Array_Capacity(array), 10);
}

TEST_F(Array_Fixture, Insert_Moves_The_Later_Items_Up) {
    Fill({P, Q, R});
    // Insert returns the item it was given, unlike Set, which returns the one it replaced. For a
    // non-null item, a null result therefore means the index was refused.
    EXPECT_EQ(Insert_Pointer_Array_Item(array, 1, X), X);
    EXPECT_EQ(Items(), (std::vector<void *>{P, X, Q, R}));
    EXPECT_EQ(Insert_Pointer_Array_Item(array, 0, S), S);
    EXPECT_EQ(Items(), (std::vector<void *>{S, P, X, Q, R}));
}

TEST_F(Array_Fixture, Insert_At_Or_Beyond_Count_Sets_The_Slot) {
    Fill({P});
    EXPECT_EQ(Insert_Pointer_Array_Item(array, 1, Q), Q);
    // The count is 2 here, so there is nothing to move up. Slots 2 and 3 stay null and become part
    // of the count, which rises to 5.
    EXPECT_EQ(Insert_Pointer_Array_Item(array, 4, R), R);
    EXPECT_EQ(Items(), (std::vector<void *>{P, Q, nullptr, nullptr, R}));
    // Slot 30 needs 31 slots, more than the 20 that ten extra would give, so the capacity becomes
    // 31.
    EXPECT_EQ(Insert_Pointer_Array_Item(array, 30, X), X);
    EXPECT_EQ(Get_Pointer_Array_Capacity(array), 31);
    EXPECT_EQ(Get_Pointer_Array_Count(array), 31);
}

TEST_F(Array_Fixture, Insert_Into_A_Full_Array_Grows_It_By_Ten) {
    // Even slots hold Q and odd ones P, so neighbours differ and a shift by one place shows up in
    // the checks below.
    for (int i = 0; i < 10; i++)
        Set_Pointer_Array_Item(array, i, i % 2 ? P : Q);
    ASSERT_EQ(Get_Pointer_Array_Capacity(array), 10);
    EXPECT_EQ(Insert_Pointer_Array_Item(array, 3, X), X);
    EXPECT_EQ(Get_Pointer_Array_Capacity(array), 20);
    EXPECT_EQ(Get_Pointer_Array_Count(array), 11);
    EXPECT_EQ(Get_Pointer_Array_Item(array, 3), X);
    EXPECT_EQ(Get_Pointer_Array_Item(array, 4), P);  // the old item 3
    EXPECT_EQ(Get_Pointer_Array_Item(array, 10), P); // the old last item
    // Called for its check alone: slots 11 to 19 must be null after the growth.
    Items();
}

TEST_F(Array_Fixture, Remove_Closes_The_Gap_And_Nulls_The_Freed_Slot) {
    Fill({P, Q, R});
    EXPECT_EQ(Remove_Pointer_Array_Item(array, 0), P);
    EXPECT_EQ(Items(), (std::vector<void *>{Q, R}));
    EXPECT_EQ(array->items[2], nullptr);
    // R is now the last item, so this removal has nothing to move down.
    EXPECT_EQ(Remove_Pointer_Array_Item(array, 1), R);
    EXPECT_EQ(Remove_Pointer_Array_Item(array, 0), Q);
    EXPECT_EQ(Get_Pointer_Array_Count(array), 0);
    // In an empty array index 0 equals the count, so it is out of range like any other index at
    // the count.
    EXPECT_EQ(Remove_Pointer_Array_Item(array, 0), nullptr);
}

TEST_F(Array_Fixture, Resize_Keeps_The_First_Items_And_Nulls_New_Slots) {
    Fill({P, Q, R, S, X});
    // Shrinking below the count cuts the count as well, so S and X drop out of the array.
    ASSERT_EQ(Resize_Pointer_Array(array, 3), 1);
    EXPECT_EQ(Get_Pointer_Array_Capacity(array), 3);
    EXPECT_EQ(Items(), (std::vector<void *>{P, Q, R}));
    ASSERT_EQ(Resize_Pointer_Array(array, 8), 1);
    EXPECT_EQ(Items(), (std::vector<void *>{P, Q, R})); // slots 3..7 null again
    // Size 0 gives the slots up altogether and leaves the same state as a new array of capacity 0.
    ASSERT_EQ(Resize_Pointer_Array(array, 0), 1);
    EXPECT_EQ(array->items, nullptr);
    EXPECT_EQ(Get_Pointer_Array_Count(array), 0);
    EXPECT_EQ(Get_Pointer_Array_Capacity(array), 0);
}

TEST_F(Array_Fixture, Sort_Puts_Nulls_Last_And_Never_Compares_Them) {
    // Nulls set inside the range are items too: the count is 5 before and after the sort.
    Fill({R, nullptr, P, nullptr, Q});
    Sort_Pointer_Array(array, Compare_Names); // Compare_Names fails on a null
    EXPECT_EQ(Items(), (std::vector<void *>{P, Q, R, nullptr, nullptr}));
}

TEST_F(Array_Fixture, Sort_Of_Fewer_Than_Two_Items_Calls_Nothing) {
    // Static, so the lambda can use it without a capture; a lambda with captures would not convert
    // to a plain function pointer. It also outlives the test, hence the reset on the next line.
    static int calls;
    calls = 0;
    auto counting = [](const void *, const void *) {
        calls++;
        return 0;
    };
    Sort_Pointer_Array(array, counting);
    Fill({P});
    Sort_Pointer_Array(array, counting);
    EXPECT_EQ(calls, 0);
    // Replaces P as well, so the count is 3 but no two non-null items are left to compare.
    Fill({nullptr, nullptr, nullptr});
    Sort_Pointer_Array(array, counting);
    EXPECT_EQ(calls, 0);
}

// Sorted B, D, F, H: the index is the match or the insert position.
TEST_F(Array_Fixture, Search_Gives_The_Match_Or_The_Insert_Position) {
    char B[] = "B", D[] = "D", F[] = "F", H[] = "H";
    Fill({B, D, F, H});
    struct Case {
        const char *key;
        void *want;
        int want_index;
    } cases[] = {
        {"A", nullptr, 0}, {"B", B, 0},       {"C", nullptr, 1},
        {"D", D, 1},       {"E", nullptr, 2}, {"F", F, 2},
        {"G", nullptr, 3}, {"H", H, 3},       {"I", nullptr, 4},
    };
    for (const Case &c : cases) {
        int index = -1;
        EXPECT_EQ(Search_Pointer_Array(array, c.key, Compare_Name_Slots, &index), c.want) << c.key;
        EXPECT_EQ(index, c.want_index) << c.key;
    }
}

TEST_F(Array_Fixture, Search_Of_Short_Arrays) {
    int index = -1;
    EXPECT_EQ(Search_Pointer_Array(array, "M", Compare_Name_Slots, &index), nullptr);
    EXPECT_EQ(index, 0);
    Fill({Q});
    // The first entry spells out the tuple type because the list's element type is deduced from
    // it; the bare braces of the others cannot supply one.
    for (auto [key, want, want_index] :
         {std::tuple<const char *, void *, int>{"A", nullptr, 0}, {"Q", Q, 0}, {"Z", nullptr, 1}}) {
        EXPECT_EQ(Search_Pointer_Array(array, key, Compare_Name_Slots, &index), want) << key;
        EXPECT_EQ(index, want_index) << key;
    }
}

TEST_F(Array_Fixture, Find_Gives_The_First_Match_Or_Count) {
    // Same text as Q at another address. The checks compare addresses, so they tell the first
    // match from the later one.
    char Q2[] = "Q";
    Fill({P, Q, R, Q2});
    int index = -1;
    EXPECT_EQ(Find_Pointer_Array_Item(array, "Q", Compare_Name_Slots, &index), Q);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Find_Pointer_Array_Item(array, "Z", Compare_Name_Slots, &index), nullptr);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(Find_Pointer_Array_Match(array, "Q", Is_Name, &index), Q);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Find_Pointer_Array_Match(array, "R", Is_Name, &index), R);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Find_Pointer_Array_Match(array, "Z", Is_Name, &index), nullptr);
    EXPECT_EQ(index, 4);
}

TEST_F(Array_Fixture, Find_In_An_Empty_Array_Gives_Index_Zero) {
    int index = -1;
    EXPECT_EQ(Find_Pointer_Array_Match(array, "P", Is_Name, &index), nullptr);
    EXPECT_EQ(index, 0);
    // Reset because the call above already left 0 here, which would hide a missing write.
    index = -1;
    EXPECT_EQ(Find_Pointer_Array_Item(array, "P", Compare_Name_Slots, &index), nullptr);
    EXPECT_EQ(index, 0);
}

} // namespace
