// Load table: resizing and copies, removal of empty combinations, and the text form with
// its older versions and damaged inputs.
#include "joint/load_table.h"

#include "base/memory.h"
#include "base/text_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "tests/support/test_files.h"

namespace {

// A table as its owner holds it, released at the end of the test.
struct Owned_Table {
    // Starts zeroed, with three null array pointers and count 0, so the first resize, copy or read
    // of a test meets a table that owns nothing yet.
    Load_Table table = {};
    ~Owned_Table() {
        // The arrays are freed one by one because each is an allocation of its own. A table must
        // therefore never share an array with another Owned_Table, or both destructors would free
        // it.
        Mem_Free(__FILE__, __LINE__, "test", table.face_loads_system);
        Mem_Free(__FILE__, __LINE__, "test", table.node_loads);
        Mem_Free(__FILE__, __LINE__, "test", table.face_loads_ec3);
    }
};

// Numbers the arrays as Copy_Load_Array does and in the order of the text form: 0
// face_loads_system, 1 node_loads, 2 face_loads_ec3. The pointer is looked up anew on each call,
// so it is right after a resize has replaced the arrays; it is null for an array the table lacks.
Load_Record *Array(Load_Table &table, int number) {
    Load_Record *arrays[3] = {table.face_loads_system, table.node_loads, table.face_loads_ec3};
    return arrays[number];
}

// The text form of the table (result of the writer in *result).
std::string Written(Load_Table &table, int *result = nullptr) {
    // The table is not const because the writer changes it: the names in memory are cut and
    // trimmed to what a reader would get back.
    char *buffer = nullptr;
    size_t size = 0;
    FILE *stream = open_memstream(&buffer, &size);
    int status = Write_Load_Table(stream, &table);
    // open_memstream sets buffer and size to their final values only on a flush or close, so the
    // stream is closed before either is used.
    fclose(stream);
    if (result)
        *result = status;
    // Built from pointer and size, so a writer that printed nothing gives an empty string. The
    // buffer comes from malloc and is the caller's to free.
    std::string text(buffer, size);
    free(buffer);
    return text;
}

int Read_Text(const std::string &text, Load_Table &table) {
    // The cast only satisfies fmemopen's signature; in mode "r" the text is not written to. It has
    // to outlive the stream, which reads from it directly.
    FILE *stream = fmemopen((void *)text.data(), text.size(), "r");
    int result = Read_Load_Table(stream, &table);
    fclose(stream);
    return result;
}

void Name(Load_Record &record, const char *name) {
    // Bounded by the field's size, so a longer name is cut and still ends in a null character.
    snprintf(record.name, sizeof record.name, "%s", name);
}

// Every value distinct and with decimals; the axial force of beam 1 stays 0, as every
// table read from a file has it.
void Fill(Load_Table &table) {
    // The table must have been resized first, as count and the arrays are taken as they are. Array
    // 2, record 1, value 11 becomes 3e6 + 1000 + 11 + 0.125 = 3001011.125. An eighth is exact in
    // binary and in six decimals, so the tests may compare with == even after a trip through the
    // text form.
    for (int number = 0; number < 3; number++) {
        for (int i = 0; i < table.count; i++) {
            // Starts at 1 to leave out value 0, N_b1, which the reader sets to 0 when it holds a
            // force; a filled table would otherwise not come back from its text unchanged.
            for (int k = 1; k < LOAD_VALUE_COUNT; k++)
                Array(table, number)[i].values[k] = (number + 1) * 1e6 + i * 1000 + k + 0.125;
        }
    }
}

TEST(Load_Table, Resize_Gives_At_Least_One_Fresh_Record_And_Clears_The_Flags) {
    // Both zero and a negative count must end as one record, so that record 0 exists after every
    // resize.
    for (int count : {0, -4, 3}) {
        SCOPED_TRACE(count);
        Owned_Table owned;
        // Set beforehand, since a zeroed table would pass the checks below even if the resize left
        // the flags alone.
        owned.table.option_flag = 1;
        owned.table.unhaunched_axis = 1;
        Resize_Load_Table(&owned.table, count, 2);
        int expected = count < 1 ? 1 : count;
        ASSERT_EQ(owned.table.count, expected);
        EXPECT_EQ(owned.table.kind, 2);
        EXPECT_EQ(owned.table.option_flag, 0);
        EXPECT_EQ(owned.table.unhaunched_axis, 0);
        for (int number = 0; number < 3; number++) {
            for (int i = 0; i < expected; i++) {
                // A fresh name is one blank, not the empty string; it becomes empty only once the
                // table is written.
                EXPECT_STREQ(Array(owned.table, number)[i].name, " ");
                EXPECT_FALSE(Is_Load_Record_Nonzero(&owned.table, i));
            }
        }
    }
    Resize_Load_Table(nullptr, 2, 2); // ignored
}

TEST(Load_Table, Copies_Are_Deep_And_A_Copy_Onto_Itself_Changes_Nothing) {
    Owned_Table source, target;
    Resize_Load_Table(&source.table, 2, 4);
    Fill(source.table);
    Name(source.table.node_loads[1], "Wind");
    source.table.option_flag = 1;
    source.table.unhaunched_axis = 1;

    // The target owns no arrays yet, so the copy has to allocate them as well as fill them.
    Copy_Load_Table(&source.table, &target.table);
    ASSERT_EQ(target.table.count, 2);
    EXPECT_EQ(target.table.kind, 4);
    EXPECT_EQ(target.table.option_flag, 1);
    EXPECT_EQ(target.table.unhaunched_axis, 1);
    EXPECT_STREQ(target.table.node_loads[1].name, "Wind");
    // Different addresses show that the target has memory of its own; with a shared array, a
    // change to one table would show in the other and the array would be freed twice at the end of
    // the test.
    EXPECT_NE(target.table.node_loads, source.table.node_loads);
    // Comparing the text forms covers all names and values of the three arrays at once, to six
    // decimals.
    EXPECT_EQ(Written(target.table), Written(source.table));

    // A copy that released the target's arrays before reading the source would destroy its own
    // input here.
    Copy_Load_Table(&source.table, &source.table);
    EXPECT_STREQ(source.table.node_loads[1].name, "Wind");
    EXPECT_EQ(source.table.face_loads_ec3[1].values[V_c2], 3001011.125);

    // One array made equal to another; the others stay.
    Copy_Load_Array(&source.table, 1, 2);
    EXPECT_STREQ(source.table.face_loads_ec3[1].name, "Wind");
    // The arguments are source, then target: array 1 went onto array 2, so the leading 3 of
    // 3001011.125 turned into the 2 of array 1. Array 0 keeps its 1001011.125.
    EXPECT_EQ(source.table.face_loads_ec3[1].values[V_c2], 2001011.125);
    EXPECT_EQ(source.table.face_loads_system[1].values[V_c2], 1001011.125);
    // An array copied onto itself and a number outside 0 to 2 are both accepted and leave the data
    // alone.
    Copy_Load_Array(&source.table, 0, 0);
    Copy_Load_Array(&source.table, 0, 3);
    EXPECT_EQ(source.table.face_loads_system[1].values[V_c2], 1001011.125);
}

// A source whose count fell below one gives a copy of one fresh record per array it has, as a
// resize makes it, whatever its arrays hold.
TEST(Load_Table, A_Source_Without_Records_Copies_Into_One_Fresh_Record) {
    Owned_Table source, target;
    Resize_Load_Table(&source.table, 2, 1);
    Fill(source.table);
    Name(source.table.node_loads[0], "Wind");
    // Set by hand, without a resize, so the arrays still hold two filled records that the copy
    // must not take over.
    source.table.count = 0;
    Copy_Load_Table(&source.table, &target.table);
    ASSERT_EQ(target.table.count, 1);
    // The expected record is zero throughout but for the blank that starts the name.
    Load_Record fresh = {};
    fresh.name[0] = ' ';
    for (int number = 0; number < 3; number++) {
        ASSERT_NE(Array(target.table, number), nullptr) << number;
        // memcmp also looks at the name's bytes behind the terminator, so remains of "Wind" or of
        // the filled values would show.
        EXPECT_EQ(memcmp(Array(target.table, number), &fresh, sizeof fresh), 0) << number;
    }
}

// A computation's copy: the array in force with every byte, the other two absent, also in a
// copy of the copy; such a table is not written, and a resize gives it all three again.
TEST(Load_Table, A_Copy_For_A_Computation_Holds_Only_The_Array_In_Force) {
    // The kind picks the array in force: 0 and 4 take array 0, 1 takes array 1, 2 takes array 2,
    // and 3 has none, so a copy of it holds no array at all.
    struct Case {
        int kind, in_force; // array number; -1 none
    } cases[] = {{0, 0}, {4, 0}, {1, 1}, {2, 2}, {3, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        Owned_Table source, copy, second;
        Resize_Load_Table(&source.table, 3, c.kind);
        Fill(source.table);
        // Goes into array 2 whatever the kind, so only the case of kind 2 has to carry this name
        // into the copy.
        Name(Array(source.table, 2)[2], "Schnee");
        source.table.option_flag = 1;
        source.table.unhaunched_axis = 1;
        // Must come before the copy: writing turns the source's blank names into empty ones.
        // Written later, the source would differ from the copy in its name bytes and the memcmp
        // below would fail.
        const std::string before = Written(source.table);

        Copy_Load_Table_In_Force(&source.table, &copy.table);
        // The ordinary copy has to cope with absent arrays and keep them absent, rather than
        // allocate or read them.
        Copy_Load_Table(&copy.table, &second.table);
        for (Load_Table *t : {&copy.table, &second.table}) {
            EXPECT_EQ(t->count, 3);
            EXPECT_EQ(t->kind, c.kind);
            EXPECT_EQ(t->option_flag, 1);
            EXPECT_EQ(t->unhaunched_axis, 1);
            for (int number = 0; number < 3; number++) {
                const Load_Record *array = Array(*t, number);
                // For kind 3 in_force is -1, so this holds for each of the three numbers and all
                // the pointers must be null, although count is still 3.
                if (number != c.in_force) {
                    EXPECT_EQ(array, nullptr) << number;
                    continue;
                }
                ASSERT_NE(array, nullptr);
                EXPECT_NE(array, Array(source.table, number));
                EXPECT_EQ(memcmp(array, Array(source.table, number), 3 * sizeof *array), 0);
            }
            int result = 0;
            // The writer refuses before its first character; a half-written table would leave a
            // file that no reader could follow.
            EXPECT_EQ(Written(*t, &result), "");
            EXPECT_EQ(result, 1);
        }
        EXPECT_EQ(Written(source.table), before); // the source as it was

        // An absent array copied onto another changes nothing.
        const int absent = c.in_force == 0 ? 1 : 0;
        // For kind 0 this copies the missing array 1 onto array 0, for kinds 1 and 2 the missing
        // array 0 onto the one in force. For kind 3 source and target are both missing.
        Copy_Load_Array(&copy.table, absent, c.in_force < 0 ? 2 : c.in_force);
        // With no array in force there is nothing to compare, and Array would give a null pointer
        // to index.
        if (c.in_force >= 0) {
            EXPECT_EQ(Array(copy.table, c.in_force)[1].values[M_b1],
                      Array(source.table, c.in_force)[1].values[M_b1]);
        }

        // The count changes from 3 to 2 and the kind to 2, yet all three arrays must be there
        // again, not just the one that kind uses.
        Resize_Load_Table(&copy.table, 2, 2);
        for (int number = 0; number < 3; number++)
            ASSERT_NE(Array(copy.table, number), nullptr) << number;
    }
}

TEST(Load_Table, Nonzero_Test_Looks_At_The_Array_In_Force) {
    Owned_Table owned;
    Resize_Load_Table(&owned.table, 2, 1);
    // Each array has its own pattern, so a look into the wrong one gives a wrong answer: a clear
    // force in record 0 of array 0, a value exactly on the limit in record 1 of array 1, and one
    // just past it in record 0 of array 2.
    owned.table.face_loads_system[0].values[M_b1] = 5e6;
    owned.table.node_loads[1].values[V_c2] = 0.001; // counts as zero
    // The size counts, not the sign: 0.0011 is above the limit of 0.001, so this record is not
    // empty.
    owned.table.face_loads_ec3[0].values[N_b2] = -0.0011;

    struct Case {
        // Besides the real kinds, the cases cover kind 3 and the unknown kind 7, which have no
        // array to look at, and the indexes 2 (equal to count) and -1. All of these answer 0.
        int kind, index, expected;
    } cases[] = {{0, 0, 1}, {4, 0, 1}, {1, 0, 0}, {1, 1, 0}, {2, 0, 1},
                 {2, 1, 0}, {3, 0, 0}, {7, 0, 0}, {0, 2, 0}, {0, -1, 0}};
    for (const Case &c : cases) {
        // Assigned directly, because a resize would replace the records and lose the values set
        // above.
        owned.table.kind = c.kind;
        EXPECT_EQ(Is_Load_Record_Nonzero(&owned.table, c.index), c.expected)
            << "kind " << c.kind << " index " << c.index;
    }
    EXPECT_EQ(Is_Load_Record_Nonzero(nullptr, 0), 0);
}

TEST(Load_Table, Removing_Empty_Records_Compacts_Only_The_Array_In_Force) {
    Owned_Table owned;
    Resize_Load_Table(&owned.table, 4, 2);
    // Kept across the removal, so the checks below rely on the records being moved within the same
    // array, not into a new one.
    Load_Record *records = owned.table.face_loads_ec3;
    Name(records[0], "A");
    records[0].values[M_b1] = 1e6;
    Name(records[1], "leer");
    // On the limit of 0.001 and so empty: the values decide on removal, not the name.
    records[1].values[V_b1] = 0.001;
    Name(records[2], "B");
    records[2].values[V_c2] = -2e3;
    Name(records[3], "leer");
    // Sits at index 1, the place that record 2 moves to in face_loads_ec3; were this array
    // compacted too, the name would be overwritten.
    Name(owned.table.node_loads[1], "bleibt");

    Remove_Empty_Load_Records(&owned.table);
    ASSERT_EQ(owned.table.count, 2);
    EXPECT_STREQ(records[0].name, "A");
    // "B" moved from index 2 to index 1, with its values; the order of the records that stay is
    // kept.
    EXPECT_STREQ(records[1].name, "B");
    EXPECT_EQ(records[1].values[V_c2], -2e3);
    EXPECT_STREQ(owned.table.node_loads[1].name, "bleibt");

    // Nothing left: one (empty) record stays.
    Owned_Table empty;
    Resize_Load_Table(&empty.table, 2, 0);
    Remove_Empty_Load_Records(&empty.table);
    // Both records are empty, but the count stops at 1, the same lower bound that a resize keeps.
    EXPECT_EQ(empty.table.count, 1);

    // Resistances only: nothing is removed.
    Resize_Load_Table(&empty.table, 3, 3);
    // Kind 3 has no array in force, so the nonzero test answers 0 for each record. Without an
    // exception for this kind, the removal would shrink the table to one record.
    Remove_Empty_Load_Records(&empty.table);
    EXPECT_EQ(empty.table.count, 3);
    Remove_Empty_Load_Records(nullptr);
}

TEST(Load_Table, Text_Form_Has_One_Name_Word_And_One_Value_Line_Per_Record) {
    Owned_Table owned;
    Resize_Load_Table(&owned.table, 1, 2);
    Name(owned.table.face_loads_system[0], "Lk 1");
    // 45 characters with two leading blanks. The writer keeps the first 40, blanks included, which
    // loses three dots, a blank and the "x"; the leading blanks are trimmed only in the name in
    // memory.
    Name(owned.table.node_loads[0], "  Wind von links, 45 Zeichen lang ......... x");
    owned.table.face_loads_ec3[0].values[M_b1] = -1.5e6;
    owned.table.face_loads_ec3[0].values[V_c2] = 12.25;
    owned.table.unhaunched_axis = 1;

    // Starts as 1, so the 0 checked below must come from the writer.
    int result = 1;
    std::string text = Written(owned.table, &result);
    EXPECT_EQ(result, 0);
    // Three values, the N, M and V of one member; four such groups make the twelve values of a
    // record.
    const std::string zero = " 0.000000 0.000000 0.000000";
    // The version stands on a line of its own, then kind, count, option flag and axis flag, then
    // the arrays in the order 0, 1, 2. Blanks in a name are written as "~" and the name is filled
    // up to 40 characters, which keeps it a single word: "Lk 1" takes 4 and 36 follow.
    EXPECT_EQ(text, " 6\n"
                    " 2 1 0 1\n"
                    " 0 Lk~1" +
                        std::string(36, '~') + "\n" + zero + zero + zero + zero + "\n" +
                        " 0 ~~Wind~von~links,~45~Zeichen~lang~......\n" + zero + zero + zero +
                        zero + "\n" + " 0 " + std::string(40, '~') + "\n" +
                        " 0.000000 -1500000.000000 0.000000" + zero + zero +
                        " 0.000000 0.000000 12.250000\n");
    // The names in memory are as they read back: cut, trimmed, a lone blank empty.
    EXPECT_STREQ(owned.table.face_loads_system[0].name, "Lk 1");
    EXPECT_STREQ(owned.table.node_loads[0].name, "Wind von links, 45 Zeichen lang ......");
    // The fresh name " " was written as 40 tildes, which read back as blanks only and so trim to
    // nothing.
    EXPECT_STREQ(owned.table.face_loads_ec3[0].name, "");
}

TEST(Load_Table, Written_Read_And_Written_Again_Gives_The_Same_Bytes) {
    Owned_Table first, second;
    Resize_Load_Table(&first.table, 3, 4);
    Fill(first.table);
    Name(first.table.face_loads_system[0], "Lk 1: g + q");
    Name(first.table.node_loads[2], "Schnee und Wind, ungünstig");
    Name(first.table.face_loads_ec3[1], "x");
    first.table.option_flag = 1;
    first.table.unhaunched_axis = 1;

    std::string text = Written(first.table);
    ASSERT_EQ(Read_Text(text, second.table), 0);
    // The names are padded in the file and trimmed on reading; equal bytes show that the padding
    // is rebuilt the same way.
    EXPECT_EQ(Written(second.table), text);
    EXPECT_EQ(second.table.kind, 4);
    EXPECT_EQ(second.table.option_flag, 1);
    // The umlaut takes more than one byte in UTF-8 and must come through the name word unchanged.
    EXPECT_STREQ(second.table.node_loads[2].name, "Schnee und Wind, ungünstig");
    // Array 2, record 2, value 10: 3e6 + 2000 + 10 + 0.125.
    EXPECT_EQ(second.table.face_loads_ec3[2].values[M_c2], 3002010.125);
}

// One small sample per older version, checked where the versions differ.
TEST(Load_Table, Older_Versions_Read_With_Their_Own_Layout) {
    // Twelve values equal to their position, so an expected array shows directly where each one
    // went.
    const std::string v12 = " 1 2 3 4 5 6 7 8 9 10 11 12\n";
    struct Case {
        const char *what;
        std::string text;
        int option_flag, unhaunched_axis;
        // In array 1, versions 0 to 4 give column 2's shear force as its first value: 10 moves to
        // index 11, and 11 and 12 are dropped. In array 2 of version 0, beam 2 reads 24 25 26 27
        // as M, N, unused, V and is stored as N 25, M 24, V 27. Index 0 is 0 throughout because
        // the records hold a beam 1 axial force.
        double node[12], ec3[12]; // expected record 1 of arrays 1 and 2
    } cases[] = {
        {"version 0: array 2 holds beam 1, beam 2 as M, N, unused, V",
         "0\n2 1\n 0 A\n" + v12 + " 0 B\n" + v12 + " 0 C\n 21 22 23 24 25 26 27\n",
         0,
         0,
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 10},
         {0, 22, 23, 25, 24, 27, 0, 0, 0, 0, 0, 0}},
        {"version 1: column 1 follows",
         "1\n2 1\n 0 A\n" + v12 + " 0 B\n" + v12 + " 0 C\n 21 22 23 24 25 26 27 31 32 33\n",
         0,
         0,
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 10},
         {0, 22, 23, 25, 24, 27, 31, 32, 33, 0, 0, 0}},
        {"version 2: column 2 follows, its first value the shear force",
         "2\n2 1\n 0 A\n" + v12 + " 0 B\n" + v12 +
             " 0 C\n 21 22 23 24 25 26 27 31 32 33 41 42 43\n",
         0,
         0,
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 10},
         {0, 22, 23, 25, 24, 27, 31, 32, 33, 0, 0, 41}},
        {"version 3: beam 2 as N, M, V",
         "3\n2 1\n 0 A\n" + v12 + " 0 B\n" + v12 + " 0 C\n 21 22 23 24 25 26 31 32 33 41 42 43\n",
         0,
         0,
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 10},
         {0, 22, 23, 24, 25, 26, 31, 32, 33, 0, 0, 41}},
        {"version 4: the option flag",
         "4\n2 1 1\n 0 A\n" + v12 + " 0 B\n 1 2 3 4 5 6 7 8 9 5000 0 0\n" +
             " 0 C\n 21 22 23 24 25 26 31 32 33 41 42 43\n",
         1,
         0,
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 5000},
         {0, 22, 23, 24, 25, 26, 31, 32, 33, 0, 0, 41}},
        {"version 5: column 2 as N, M, V",
         "5\n2 1 1\n 0 A\n" + v12 + " 0 B\n" + v12 + " 0 C\n 21 22 23 24 25 26 31 32 33 41 42 43\n",
         1,
         0,
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {0, 22, 23, 24, 25, 26, 31, 32, 33, 41, 42, 43}},
        {"version 6: the un-haunched axis flag",
         "6\n1 1 0 1\n 0 A\n" + v12 + " 0 B\n" + v12 +
             " 0 C\n 21 22 23 24 25 26 31 32 33 41 42 43\n",
         0,
         1,
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {0, 22, 23, 24, 25, 26, 31, 32, 33, 41, 42, 43}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Owned_Table owned;
        // Versions before 4 have no option flag in the head; the reader must then set 0, not leave
        // this 7 standing.
        owned.table.option_flag = 7;
        ASSERT_EQ(Read_Text(c.text, owned.table), 0);
        ASSERT_EQ(owned.table.count, 1);
        EXPECT_EQ(owned.table.option_flag, c.option_flag);
        EXPECT_EQ(owned.table.unhaunched_axis, c.unhaunched_axis);
        EXPECT_STREQ(owned.table.face_loads_system[0].name, "A");
        EXPECT_STREQ(owned.table.face_loads_ec3[0].name, "C");
        for (int k = 0; k < LOAD_VALUE_COUNT; k++) {
            EXPECT_EQ(owned.table.node_loads[0].values[k], c.node[k]) << "node value " << k;
            EXPECT_EQ(owned.table.face_loads_ec3[0].values[k], c.ec3[k]) << "ec3 value " << k;
        }
        // A beam-1 axial force in any array is dropped in all three.
        EXPECT_EQ(owned.table.face_loads_system[0].values[N_b1], 0);
    }
}

TEST(Load_Table, Beam_1_Axial_Force_Is_Dropped_Only_Where_One_Array_Holds_It) {
    Owned_Table owned;
    // The two records of each array are "a" and "b". Only array 0's "a" (0.0005) and array 2's "b"
    // (20000) have a beam 1 axial force.
    const std::string zeros = " 0 0 0 0 0 0 0 0 0 0 0 0\n";
    ASSERT_EQ(Read_Text("6\n2 2 0 0\n"
                        " 0 a\n 0.0005 0 0 0 0 0 0 0 0 0 0 0\n 0 b\n" +
                            zeros + " 0 a\n" + zeros + " 0 b\n" + zeros + " 0 a\n" + zeros +
                            " 0 b\n 20000 0 0 0 0 0 0 0 0 0 0 0\n",
                        owned.table),
              0);
    EXPECT_EQ(owned.table.face_loads_system[0].values[N_b1], 0.0005); // counts as zero, kept
    // 20000 is a real force and is dropped, while the 0.0005 of the other record stays: one
    // record's force does not clear the whole table.
    EXPECT_EQ(owned.table.face_loads_ec3[1].values[N_b1], 0);
}

// Inputs a reader must refuse. A refused count leaves the table as it was.
TEST(Load_Table, Damaged_Inputs_Are_Read_Errors) {
    const std::string record = " 0 Lk~1\n 1 2 3 4 5 6 7 8 9 10 11 12\n";
    const std::string valid = "6\n2 1 0 0\n" + record + record + record;
    struct Case {
        const char *what;
        std::string text;
        // Version, kind and count are checked before the table is resized, so a fault there leaves
        // 5. The flags and records are read after it: a fault there leaves the head's count, 1 or
        // 10000, in the table although the read failed.
        int count_after; // the table's count after the read; 5: untouched
    } cases[] = {
        {"empty", "", 5},
        {"no version", "Version\n", 5},
        {"newer version", "7\n2 1 0 0\n" + record + record + record, 5},
        {"negative version", "-1\n2 1\n" + record + record + record, 5},
        {"count above 10,000", "6\n2 10001 0 0\n" + record, 5},
        {"count missing", "6\n2\n", 5},
        {"count of 10,000 with one record", "6\n2 10000 0 0\n" + record, 10000},
        {"option flag missing", "4\n2 1\n", 1},
        {"un-haunched flag missing", "6\n2 1 0\n", 1},
        {"placeholder not a number", "6\n2 1 0 0\n x Lk~1\n", 1},
        {"values cut short", "6\n2 1 0 0\n" + record + record + " 0 Lk~1\n 1 2 3 4 5 6 7 8 9\n", 1},
        {"array 2 of version 0 cut short", "0\n2 1\n" + record + record + " 0 C\n 1 2 3 4 5 6\n",
         1},
        {"name word of 48 characters",
         "6\n2 1 0 0\n 0 " + std::string(48, 'n') + "\n 1 2 3 4 5 6 7 8 9 10 11 12\n" + record +
             record,
         1},
        // A kind the checks do not know would compute the joint without forces.
        {"kind 5", "6\n5 1 0 0\n" + record + record + record, 5},
        {"kind -1", "6\n-1 1 0 0\n" + record + record + record, 5},
        // Forces that are no numbers would run through every check of the combination.
        {"nan force", "6\n2 1 0 0\n 0 Lk~1\n 1 2 nan 4 5 6 7 8 9 10 11 12\n" + record + record, 1},
        {"infinite force",
         "6\n2 1 0 0\n" + record + " 0 Lk~1\n 1 2 3 4 5 6 7 8 9 10 11 -inf\n" + record, 1},
        {"force beyond a double",
         "6\n2 1 0 0\n" + record + record + " 0 Lk~1\n 1e999 2 3 4 5 6 7 8 9 10 11 12\n", 1},
        {"nan beam 2 moment in array 2 of version 3",
         "3\n2 1\n" + record + record + " 0 C\n 21 22 23 24 NAN 26 31 32 33 41 42 43\n", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Owned_Table owned;
        // Neither the count 5 nor the kind 1 occurs in a case that gets as far as the resize, so
        // an untouched table can be told from a resized one.
        Resize_Load_Table(&owned.table, 5, 1);
        EXPECT_EQ(Read_Text(c.text, owned.table), 1);
        EXPECT_EQ(owned.table.count, c.count_after);
    }
    Owned_Table owned;
    // The same record text read in full, which shows that the cases above fail by their damage and
    // not by the text they share.
    ASSERT_EQ(Read_Text(valid, owned.table), 0);
    // A missing stream and a missing table both count as a read error.
    EXPECT_EQ(Read_Load_Table(nullptr, &owned.table), 1);
    FILE *stream = fmemopen((void *)valid.data(), valid.size(), "r");
    EXPECT_EQ(Read_Load_Table(stream, nullptr), 1);
    fclose(stream);
}

// The head's numbers are whole words within their range: read with "%d", a version, kind or
// count beyond an int wrapped round to a known one (count 4294967297 read as one combination,
// version 4294967302 as 6), and one glued to letters read as its digits. A value more on the
// head's line would shift every record. Each is refused with the field and its text as
// written, in English and in German, each text whole (the German one was the English with its
// phrases replaced, "load name's placeholder" became "Lastname's placeholder").
TEST(Load_Table, Head_Fields_Are_Whole_Words_Refused_By_Name) {
    const std::string record = " 0 Lk~1\n 1 2 3 4 5 6 7 8 9 10 11 12\n";
    const std::string records = record + record + record;
    struct Case {
        std::string text;
        // The same refusal in both languages. The field's text is quoted as it stands in the
        // input, not as a converted number, so "6x" or 4294967302 appears unchanged.
        const char *english, *german;
    } cases[] = {
        {" 4294967302\n 2 1 0 0\n" + records,
         "load table version 4294967302 is newer than this program's 6",
         "Version der Lasttabelle 4294967302 ist neuer als die dieses Programms: 6"},
        {" 6x\n 2 1 0 0\n" + records, "load table version 6x is not 0 to 6",
         "Version der Lasttabelle 6x ist nicht 0 bis 6"},
        {" -1\n 2 1 0 0\n" + records, "load table version -1 is not 0 to 6",
         "Version der Lasttabelle -1 ist nicht 0 bis 6"},
        {"\n\n 6\n 2 1 0 0\n" + records, "load table version is missing",
         "Version der Lasttabelle fehlt"},
        {" 6 2\n 1 0 0\n" + records, "\"2\" after the load table version",
         "\"2\" nach: Version der Lasttabelle"},
        {" 6\n 4294967298 1 0 0\n" + records, "kind of loads 4294967298 is not 0 to 4",
         "Lastart 4294967298 ist nicht 0 bis 4"},
        {" 6\n 2.0 1 0 0\n" + records, "kind of loads 2.0 is not 0 to 4",
         "Lastart 2.0 ist nicht 0 bis 4"},
        {" 6\n 2 4294967297 0 0\n" + records,
         "number of load combinations 4294967297 is not 1 to 10000",
         "Anzahl der Lastkombinationen 4294967297 ist nicht 1 bis 10000"},
        {" 6\n 2 -4294967295 0 0\n" + records,
         "number of load combinations -4294967295 is not 1 to 10000",
         "Anzahl der Lastkombinationen -4294967295 ist nicht 1 bis 10000"},
        {" 6\n 2 1x 0 0\n" + records, "number of load combinations 1x is not 1 to 10000",
         "Anzahl der Lastkombinationen 1x ist nicht 1 bis 10000"},
        {" 6\n 2\n" + records, "number of load combinations is missing",
         "Anzahl der Lastkombinationen fehlt"},
        {" 6\n 2 1 4294967296 0\n" + records,
         "load table option flag 4294967296 is not -2147483648 to 2147483647",
         "Kennung der Lasttabelle 4294967296 ist nicht -2147483648 bis 2147483647"},
        {" 6\n 2 1 0 1e0\n" + records, "un-haunched axis flag 1e0 is not 0 or 1",
         "Kennung der Achse ohne Voute 1e0 ist nicht 0 oder 1"},
        {" 6\n 2 1 0 0 7\n" + records, "\"7\" after the load table's head",
         "\"7\" nach: Kopf der Lasttabelle"},
        {" 5\n 2 1 0 0\n" + records, "\"0\" after the load table's head",
         "\"0\" nach: Kopf der Lasttabelle"},
        // A record's values are refused alike, by the field they stand in.
        {" 6\n 2 1 0 0\n", "load name's placeholder is missing",
         "Platzhalter des Lastnamens fehlt"},
        {" 6\n 2 1 0 0\n 0 Lk~1\n 1 2 3x\n", "V of beam 1 3x is not a number from -1e+12 to 1e+12",
         "V von Träger 1 3x ist keine Zahl von -1e+12 bis 1e+12"},
        {" 6\n 2 1 0 0\n 0 Lk~1\n 1 2 3 4 5e16\n",
         "M of beam 2 5e16 is not a number from -1e+15 to 1e+15",
         "M von Träger 2 5e16 ist keine Zahl von -1e+15 bis 1e+15"},
        {" 6\n 2 1 0 0\n 0 Lk~1\n 1 2 3 4 5 6 7 8 9 10 11 12 13\n",
         "\"13\" after the V of column 2", "\"13\" nach: V von Stütze 2"},
        {" 6\n 2 1 0 0\n 0 " + std::string(48, 'L') + "\n",
         "load name is too long (more than 47 characters)",
         "Lastname ist zu lang (mehr als 47 Zeichen)"},
        {" 6\n 2 1 0 0\n 0 Lk~1 x\n", "\"x\" after the load name", "\"x\" nach: Lastname"},
        // Version 2 held an unused value after beam 2's moment and axial force in the third
        // array's records.
        {" 2\n 2 1\n" + record + record + " 0 Lk~1\n 1 2 3 4 5 x\n",
         "unused value x is not a number from -1e+12 to 1e+12",
         "unbenutzter Wert x ist keine Zahl von -1e+12 bis 1e+12"},
    };
    for (const Case &c : cases) {
        // The first 30 characters are enough to tell which case failed without printing all the
        // records.
        SCOPED_TRACE(c.text.substr(0, 30));
        Owned_Table owned;
        // Filled beforehand, so a reader that returned 1 without setting both texts would be
        // noticed.
        Read_Reason reason = {"stale", "alt"};
        FILE *stream = fmemopen((void *)c.text.data(), c.text.size(), "r");
        EXPECT_EQ(Read_Load_Table_Reporting(stream, &owned.table, &reason), 1);
        fclose(stream);
        EXPECT_STREQ(reason.english, c.english);
        EXPECT_STREQ(reason.german, c.german);
    }
    // Signs, leading zeros, blanks and a CR before the line feed read as before.
    Owned_Table owned;
    // A successful read must clear both texts; an old reason left standing would look like a
    // refusal.
    Read_Reason reason = {"stale", "alt"};
    const std::string sound = " +6 \r\n 02 +1 0 0\t\r\n" + records;
    FILE *stream = fmemopen((void *)sound.data(), sound.size(), "r");
    EXPECT_EQ(Read_Load_Table_Reporting(stream, &owned.table, &reason), 0);
    fclose(stream);
    EXPECT_STREQ(reason.english, "");
    EXPECT_STREQ(reason.german, "");
    EXPECT_EQ(owned.table.kind, 2);
    EXPECT_EQ(owned.table.count, 1);
}

// A stream that cannot be set back after the records read from memory (a pipe) cannot give the
// table back: refused, in both languages.
TEST(Load_Table, Stream_That_Cannot_Be_Set_Back_Is_Refused) {
    const std::string record = " 0 Lk~1\n 1 2 3 4 5 6 7 8 9 10 11 12\n";
    // A sound table, so the refusal can only come from the stream itself.
    const std::string text = " 6\n 2 1 0 0\n" + record + record + record;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // About 120 bytes, which the pipe holds by itself; the write returns although nobody is
    // reading yet.
    ASSERT_EQ(write(ends[1], text.data(), text.size()), (ssize_t)text.size());
    // Without this the reader would wait for more data at the end of the text instead of meeting
    // the end of the file.
    close(ends[1]);
    // The stream takes over the descriptor, so the fclose below closes the read end as well.
    FILE *stream = fdopen(ends[0], "r");
    ASSERT_NE(stream, nullptr);
    Owned_Table owned;
    Read_Reason reason = {};
    EXPECT_EQ(Read_Load_Table_Reporting(stream, &owned.table, &reason), 1);
    fclose(stream);
    EXPECT_STREQ(reason.english, "the load table cannot be read back from the file");
    EXPECT_STREQ(reason.german, "die Lasttabelle kann nicht aus der Datei gelesen werden");
}

TEST(Load_Table, Name_Word_Of_47_Characters_Fills_The_Name) {
    // The longest word the reader accepts, one short of the 48 refused among the damaged inputs.
    // It is longer than the 40 characters the writer produces, so reading must not cut names to
    // that length.
    const std::string name(47, 'n');
    const std::string values = " 1 2 3 4 5 6 7 8 9 10 11 12\n";
    Owned_Table owned;
    ASSERT_EQ(
        Read_Text("6\n2 1 0 0\n 0 " + name + "\n" + values + " 0 b\n" + values + " 0 c\n" + values,
                  owned.table),
        0);
    EXPECT_EQ(std::string(owned.table.face_loads_system[0].name), name);
}

TEST(Load_Table, Count_Below_One_In_A_File_Reads_One_Record) {
    const std::string record = " 0 Lk~1\n 0 2 3 4 5 6 7 8 9 10 11 12\n";
    Owned_Table owned;
    // Here -3 fits an int and is raised to one record, so one record per array follows;
    // -4294967295, beyond an int, is refused in the test of the head's fields.
    ASSERT_EQ(Read_Text("6\n2 -3 1 1\n" + record + record + record, owned.table), 0);
    EXPECT_EQ(owned.table.count, 1);
    EXPECT_STREQ(owned.table.face_loads_ec3[0].name, "Lk 1");
}

TEST(Load_Table, A_Failed_Write_Is_Reported) {
    Owned_Table owned;
    // Gives a complete table that could be written, so the 1 below comes from the failed prints
    // and not from a missing array.
    Resize_Load_Table(&owned.table, 1, 2);
    // Every print fails on a stream opened for reading.
    test_files::Temp_Directory directory;
    test_files::Write_File(directory.File("empty"), "");
    FILE *stream = fopen(directory.File("empty").c_str(), "r");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(Write_Load_Table(stream, &owned.table), 1);
    fclose(stream);
    EXPECT_EQ(Write_Load_Table(nullptr, &owned.table), 1);
    // Refused for the missing table alone; the stream is a usable one.
    EXPECT_EQ(Write_Load_Table(stdout, nullptr), 1);
}

} // namespace
