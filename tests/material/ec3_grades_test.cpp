/*
 * Checks the EN 1993 steel table against published rows, and the functions that take its index:
 * names, strength families, the mapping to and from library ids, and the limit. Indices 0 to 25
 * are structural steels; stainless steels follow from 26 on and get no name and no library id. An
 * index that does not fit gives a neutral result, such as -1 or the caller's own value. Two things
 * are shared between calls: ten name buffers used in turn, and a name matrix that is filled once.
 */
#include "material/ec3_grades.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grade_rows.h"
#include "material/steel_grades.h"

namespace {

TEST(EC3GradeTable, EveryRowHoldsThePublishedValues) {
    auto rows = grade_rows::Read_Rows(std::string(STAHL_TEST_DATA) + "/ec3_grades_rows.txt");
    ASSERT_EQ(EC3_GRADE_COUNT, static_cast<int>(rows.size()));
    for (const auto &cells : rows) {
        ASSERT_EQ(5u, cells.size());
        int index = std::atoi(cells[0].c_str());
        SCOPED_TRACE(cells[1]);
        // The table is subscripted directly below, with no function in between to catch a bad
        // index.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, EC3_GRADE_COUNT);
        const EC3_Grade &g = EC3_Grade_Table[index];
        // Stored padded with blanks to 15 characters.
        std::string padded = cells[1];
        // S235 becomes S235 followed by eleven blanks.
        padded.resize(15, ' ');
        EXPECT_STREQ(padded.c_str(), g.name);
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[2]), g.beta_w);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[3]).first, g.fy_40);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[3]).second, g.fu_40);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[4]).first, g.fy_80);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[4]).second, g.fu_80);
    }
}

TEST(EC3GradeName, TrimmedNameOnlyForTabulatedStructuralSteels) {
    EXPECT_STREQ("S235", Get_EC_Grade_Name(0, 0));
    // Only the padding at the end goes: 13 of the 15 stored characters remain, with the blank
    // inside the name.
    EXPECT_STREQ("S460 Q/QL/QL1", Get_EC_Grade_Name(0, 14));
    EXPECT_STREQ("S460 MH/MLH", Get_EC_Grade_Name(0, 25));
    EXPECT_STREQ("", Get_EC_Grade_Name(1, 0));  // user values: no grade name
    EXPECT_STREQ("", Get_EC_Grade_Name(0, 26)); // stainless steels are never named
    EXPECT_STREQ("", Get_EC_Grade_Name(0, -1));
    EXPECT_STREQ("", Get_EC_Grade_Name(0, 31));
}

TEST(EC3GradeName, TenBuffersRotate) {
    const char *first = Get_EC_Grade_Name(0, 1);
    // These nine calls use up the other buffers, so none of them may return the first pointer.
    for (int i = 0; i < 9; i++)
        EXPECT_NE(first, Get_EC_Grade_Name(0, 2));
    EXPECT_STREQ("S275", first); // still intact after nine further calls
    const char *eleventh = Get_EC_Grade_Name(0, 0);
    // The eleventh call is back at the first buffer, and the old pointer now shows S235. A name
    // needed for longer than nine further calls must be copied.
    EXPECT_EQ(first, eleventh);
    EXPECT_STREQ("S235", first);
}

struct Family_Case {
    // Must return exactly 1 or 0, since the results are compared as numbers and added up below.
    int (*predicate)(int);
    const char *name;
    std::vector<int> members;
};

TEST(EC3GradeFamilies, MembersAndNothingElse) {
    const Family_Case cases[] = {
        {Is_Grade_S235, "S235", {0, 12, 15}},
        {Is_Grade_S275, "S275", {1, 4, 8, 16, 18, 22}},
        {Is_Grade_S355, "S355", {2, 5, 9, 13, 17, 19, 23}},
        {Is_Grade_S420, "S420", {6, 10, 20, 24}},
        {Is_Grade_S450_S460, "S450/S460", {3, 7, 11, 14, 21, 25}},
        {Is_Weathering_Grade, "weathering", {12, 13}},
    };
    for (const Family_Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Runs past both ends of the table, so indices that do not exist must answer 0 as well.
        for (int i = -2; i < 40; i++) {
            bool member = std::find(c.members.begin(), c.members.end(), i) != c.members.end();
            EXPECT_EQ(member ? 1 : 0, c.predicate(i)) << "index " << i;
        }
    }
}

TEST(EC3GradeFamilies, EveryStructuralSteelBelongsToOneStrengthFamily) {
    for (int i = 0; i < EC3_STRUCTURAL_GRADE_COUNT; i++) {
        // A sum of 1 rules out both a steel without a family and one in two families.
        // Is_Weathering_Grade is left out because its members 12 and 13 are also in S235 and S355.
        int families = Is_Grade_S235(i) + Is_Grade_S275(i) + Is_Grade_S355(i) + Is_Grade_S420(i) +
                       Is_Grade_S450_S460(i);
        EXPECT_EQ(1, families) << "index " << i;
    }
}

TEST(EC3GradeMapping, ToLibraryIds) {
    // Several rows share one library id: 0, 12 and 15 all give 5. The way back therefore cannot
    // restore every index.
    const int expected[EC3_STRUCTURAL_GRADE_COUNT] = {
        5, 6, 7, 32, 8, 10, 33, 12, 9, 11, 34, 13, 5, 7, 12, 5, 6, 7, 6, 7, 33, 12, 6, 7, 33, 12};
    for (int i = 0; i < EC3_STRUCTURAL_GRADE_COUNT; i++)
        EXPECT_EQ(expected[i], Map_EC_Grade_To_Grade_Id(i)) << "index " << i;
    EXPECT_EQ(6, Map_EC_Grade_To_Grade_Id(18)); // the plain S275 row
    for (int i : {-1, 26, 27, 30, 31, 1000})
        EXPECT_EQ(-1, Map_EC_Grade_To_Grade_Id(i)) << "index " << i;
}

TEST(EC3GradeMapping, InverseForTheLibraryIdsThatHaveOne) {
    for (int id : {5, 6, 7, 8, 9, 10, 11, 12, 13, 32, 33, 34}) {
        int index = Map_Grade_Id_To_EC_Grade(id);
        ASSERT_GE(index, 0) << "id " << id;
        // Goes from id to index and back to id, the only direction in which the round trip is
        // unique.
        EXPECT_EQ(id, Map_EC_Grade_To_Grade_Id(index)) << "id " << id;
    }
    // The last value has 5 in its low bits, yet must not match: the whole id counts.
    for (int id : {-1, 0, 4, 14, 31, 35, 5 | 0x10000})
        EXPECT_EQ(-1, Map_Grade_Id_To_EC_Grade(id)) << "id " << id;
}

TEST(EC3GradeLimit, TabulatedGradesHaveTheLimit150) {
    EXPECT_DOUBLE_EQ(150.0, Get_EC_Grade_Limit(0, 0, 7.0));
    EXPECT_DOUBLE_EQ(150.0, Get_EC_Grade_Limit(0, 25, 7.0));
    // The third argument comes back unchanged when the first is 1 or the index is not a structural
    // steel.
    EXPECT_DOUBLE_EQ(7.0, Get_EC_Grade_Limit(1, 0, 7.0));
    EXPECT_DOUBLE_EQ(7.0, Get_EC_Grade_Limit(0, 26, 7.0));
    EXPECT_DOUBLE_EQ(7.0, Get_EC_Grade_Limit(0, -3, 7.0));
}

TEST(EC3GradeNameMatrix, FilledOnceFromTheLibrary) {
    // Does nothing if the matrix is already filled; the expectations then rely on its entries
    // being unchanged.
    Fill_Grade_Name_Matrix();
    EXPECT_STREQ("S235 (St37)", Grade_Name_Matrix[0][0]);
    EXPECT_STREQ("S275 (St44)", Grade_Name_Matrix[0][1]);
    EXPECT_STREQ("S355 (St52)", Grade_Name_Matrix[0][2]);
    EXPECT_STREQ("---", Grade_Name_Matrix[0][3]);
    EXPECT_STREQ("S275 N/NL", Grade_Name_Matrix[1][0]);
    EXPECT_STREQ("S355 N/NL", Grade_Name_Matrix[1][1]);
    EXPECT_STREQ("S460 N/NL", Grade_Name_Matrix[1][2]);
    EXPECT_STREQ("---", Grade_Name_Matrix[1][3]);
    EXPECT_STREQ("S275 M/ML", Grade_Name_Matrix[2][0]);
    EXPECT_STREQ("S355 M/ML", Grade_Name_Matrix[2][1]);
    EXPECT_STREQ("S460 M/ML", Grade_Name_Matrix[2][2]);
    EXPECT_STREQ("", Grade_Name_Matrix[2][3]);
    // A second call changes nothing.
    std::strcpy(Grade_Name_Matrix[0][0], "changed");
    Fill_Grade_Name_Matrix();
    EXPECT_STREQ("changed", Grade_Name_Matrix[0][0]);
    // The matrix is not filled a second time, so the entry has to be put back by hand for later
    // users.
    std::strcpy(Grade_Name_Matrix[0][0], "S235 (St37)");
}

} // namespace
