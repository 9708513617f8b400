/*
 * Checks the look-ups of the steel-grade library, which serves two built-in tables and a list of
 * user rows through one id. Bit 0x8000 of the id selects the user list; otherwise an upper half of
 * 1 selects the Eurocode table and other values the old standard's. An id without a row yields a
 * fallback record instead of null, so names and strengths can be read without a check. The user
 * list is shared state that outlives a call, so the fixture empties it after each test.
 */
#include "material/steel_grades.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "grade_rows.h"
#include "platform/recording.h"

namespace {

class SteelGradeLibrary : public testing::Test {
  protected:
    void TearDown() override { Clear_User_Steel_Grades(); }
};

TEST_F(SteelGradeLibrary, BothBuiltInTablesHoldThePublishedRows) {
    auto rows = grade_rows::Read_Rows(std::string(STAHL_TEST_DATA) + "/steel_grades_rows.txt");
    // Stops here on a wrong row count, since a shortened data file would otherwise pass with fewer
    // rows compared.
    ASSERT_EQ(STEEL_GRADE_ROWS, static_cast<int>(rows.size()));
    for (const auto &cells : rows) {
        ASSERT_EQ(8u, cells.size());
        int id = std::atoi(cells[0].c_str());
        SCOPED_TRACE(cells[1]);
        // Of the strengths only the first yield strength differs between the tables, so cell 2
        // holds a pair, Eurocode value first; the cells after it serve both.
        auto fy_1 = grade_rows::Pair(cells[2]); // Eurocode / old standard
        for (int table = 0; table < 2; table++) {
            const Steel_Grade *g = Get_Steel_Grade(id | (table ? STEEL_GRADE_EC_TABLE : 0));
            EXPECT_EQ(id, g->id);
            // Rows 5 to 7 carry the bare name in the Eurocode table; row 6 gives kEcNames[1],
            // S275.
            if (table == 1 && id >= 5 && id <= 7) {
                static const char *kEcNames[] = {"S235", "S275", "S355"};
                EXPECT_STREQ(kEcNames[id - 5], g->name);
            } else {
                EXPECT_STREQ(cells[1].c_str(), g->name);
            }
            EXPECT_DOUBLE_EQ(table ? fy_1.first : fy_1.second, g->fy_1);
            EXPECT_DOUBLE_EQ(grade_rows::Number(cells[3]), g->fy_2);
            EXPECT_DOUBLE_EQ(grade_rows::Number(cells[4]), g->t_lim);
            EXPECT_DOUBLE_EQ(grade_rows::Number(cells[5]), g->t_max);
            EXPECT_DOUBLE_EQ(grade_rows::Number(cells[6]), g->f_u);
            EXPECT_DOUBLE_EQ(grade_rows::Number(cells[7]), g->weld_factor);
            EXPECT_DOUBLE_EQ(210000.0, g->E);
            EXPECT_DOUBLE_EQ(81000.0, g->G);
            EXPECT_DOUBLE_EQ(0.3, g->nu);
            EXPECT_DOUBLE_EQ(1.2e-05, g->alpha_T);
        }
    }
}

struct Fy_Case {
    int id;
    double t;
    double fy;
};

// The limit itself still belongs to the thin range: row 5 has 240 at 40.0 mm and 215 at 40.5 mm.
// The Eurocode fallback steps down in the same way, 235 at 10 mm and 215 at 41 mm.
TEST_F(SteelGradeLibrary, YieldStrengthByTableAndThickness) {
    const Fy_Case cases[] = {
        {5, 40.0, 240},                         // old standard, at the limit
        {5 | STEEL_GRADE_EC_TABLE, 40.0, 235},  // Eurocode table
        {5, 40.5, 215},                         // above t_lim
        {27, 81.0, 640},                        // t_lim 80: fy_2
        {27, 80.0, 640},                        //
        {7 | STEEL_GRADE_EC_TABLE, 10.0, 355},  //
        {7, 10.0, 360},                         //
        {5 | 0x20000, 40.0, 240},               // only ">> 16 == 1" selects the Eurocode
        {44, 10.0, 240},                        // fallback of the old table
        {44 | STEEL_GRADE_EC_TABLE, 10.0, 235}, // fallback of the Eurocode table
        {44 | STEEL_GRADE_EC_TABLE, 41.0, 215}, //
        {0x8000 | 3, 10.0, 240},                // missing user grade: old fallback
        {0x8000 | 3 | STEEL_GRADE_EC_TABLE, 10.0, 235},
        {-1, 10.0, 240},
    };
    for (const Fy_Case &c : cases)
        EXPECT_DOUBLE_EQ(c.fy, Get_Steel_Grade_fy(c.id, c.t)) << "id " << c.id << " t " << c.t;
}

TEST_F(SteelGradeLibrary, RowsWithoutEntryFallBack) {
    EXPECT_STREQ("?????", Get_Steel_Grade_Name(44));
    EXPECT_STREQ("?????", Get_Steel_Grade_Name(0x8000 | 7));
    EXPECT_STREQ("?????", Get_Steel_Grade_Name(-5));
    EXPECT_EQ(44, Get_Steel_Grade(1000)->id);
    EXPECT_EQ(Get_Default_Grade_Record(0), Get_Steel_Grade(1000));
    EXPECT_EQ(Get_Default_Grade_Record(1), Get_Steel_Grade(1000 | STEEL_GRADE_EC_TABLE));
    EXPECT_DOUBLE_EQ(235.0, Get_Default_Grade_Record(1)->fy_1);
    EXPECT_DOUBLE_EQ(240.0, Get_Default_Grade_Record(0)->fy_1);
    EXPECT_DOUBLE_EQ(240.0, Get_Default_Grade_Record(7)->fy_1);
    // The upper half is 0x800 here and not 1, so the old table's row 5 answers.
    EXPECT_STREQ("S235 (St37)", Get_Steel_Grade_Name(5 | 0x8000000));
}

TEST_F(SteelGradeLibrary, ElasticConstants) {
    double G = 0;
    EXPECT_DOUBLE_EQ(210000.0, Get_Steel_Grade_E(3, &G));
    EXPECT_DOUBLE_EQ(81000.0, G);
    EXPECT_DOUBLE_EQ(210000.0, Get_Steel_Grade_E(3, nullptr));
}

TEST_F(SteelGradeLibrary, DesignStresses) {
    double out[4] = {-1, -1, -1, -1};
    EXPECT_EQ(1, Calc_Steel_Design_Stresses(5, 10.0, 1.1, out));
    // 240 / 1.1 = 218.18; the third entry is that divided by the square root of 3, 125.97.
    EXPECT_NEAR(218.1818, out[0], 1e-4);
    EXPECT_NEAR(218.1818, out[1], 1e-4);
    EXPECT_NEAR(125.9673, out[2], 1e-4);
    EXPECT_NEAR(218.1818, out[3], 1e-4);

    // A factor of 0 gives zero stresses instead of a division by zero, and still counts as
    // success.
    EXPECT_EQ(1, Calc_Steel_Design_Stresses(5, 10.0, 0.0, out));
    for (double v : out)
        EXPECT_DOUBLE_EQ(0.0, v);

    EXPECT_EQ(0, Calc_Steel_Design_Stresses(5, 10.0, 1.1, nullptr));
    EXPECT_EQ(0, Calc_Steel_Design_Stresses(44, 10.0, 1.1, out));
    // A user id that is not in the list is served from the fallback row.
    EXPECT_EQ(1, Calc_Steel_Design_Stresses(0x8000 | 9, 10.0, 1.0, out));
    EXPECT_DOUBLE_EQ(240.0, out[0]);
}

// Uses the Eurocode S235 row as a template. The row only holds the name pointer, so the string has
// to live until the row has been added.
static Steel_Grade User_Row(int id, const char *name, double fy_1) {
    Steel_Grade row = *Get_Steel_Grade(5 | STEEL_GRADE_EC_TABLE);
    row.id = id;
    row.name = name;
    row.fy_1 = fy_1;
    return row;
}

TEST_F(SteelGradeLibrary, AddingTheSameNumberTwiceKeepsOneRow) {
    Steel_Grade row = User_Row(100, "Eigene Güte", 300);
    // 0x8000 | 100 = 0x8064: the returned id is the one for later look-ups.
    EXPECT_EQ(0x8064, Add_User_Steel_Grade(&row));
    row.fy_1 = 310;
    row.name = "Zweite";
    EXPECT_EQ(0x8064, Add_User_Steel_Grade(&row));
    EXPECT_EQ(1, Count_User_Steel_Grades());
    EXPECT_STREQ("Zweite", Get_Steel_Grade_Name(0x8064));
    EXPECT_DOUBLE_EQ(310.0, Get_Steel_Grade_fy(0x8064, 10.0));
    // The table bit is ignored for user grades, and the name is the library's own copy.
    EXPECT_DOUBLE_EQ(310.0, Get_Steel_Grade_fy(0x8064 | STEEL_GRADE_EC_TABLE, 10.0));
    EXPECT_NE(row.name, Get_Steel_Grade_Name(0x8064));
}

TEST_F(SteelGradeLibrary, UserRowsAddDeleteAndGrow) {
    EXPECT_EQ(0, Add_User_Steel_Grade(nullptr));
    EXPECT_EQ(0, Delete_User_Steel_Grade(0x8001)); // empty list
    for (int n = 1; n <= 25; n++) {
        char name[16];
        // The buffer ends with each pass, so the look-up of U17 after the loop passes only if the
        // library has copied the name.
        std::snprintf(name, sizeof name, "U%d", n);
        Steel_Grade row = User_Row(n, name, 200 + n);
        EXPECT_EQ(0x8000 | n, Add_User_Steel_Grade(&row));
    }
    EXPECT_EQ(25, Count_User_Steel_Grades());
    EXPECT_STREQ("U17", Get_Steel_Grade_Name(0x8000 | 17));
    EXPECT_EQ(1, Delete_User_Steel_Grade(0x8000 | 3));
    EXPECT_EQ(0, Delete_User_Steel_Grade(0x8000 | 3));
    EXPECT_EQ(24, Count_User_Steel_Grades());
    EXPECT_STREQ("U4", Get_User_Steel_Grade_At(2)->name); // later rows moved down
    EXPECT_STREQ("?????", Get_Steel_Grade_Name(0x8000 | 3));
    // After the deletion 24 rows are left, index 0 to 23; 24 and -1 fall outside and get the
    // Eurocode fallback.
    EXPECT_EQ(Get_Default_Grade_Record(1), Get_User_Steel_Grade_At(24));
    EXPECT_EQ(Get_Default_Grade_Record(1), Get_User_Steel_Grade_At(-1));
    // A null name is stored as "?????".
    Steel_Grade unnamed = User_Row(0x8000 | 40, nullptr, 250);
    EXPECT_EQ(0x8028, Add_User_Steel_Grade(&unnamed));
    EXPECT_STREQ("?????", Get_Steel_Grade_Name(0x8028));
    // Re-adding a row of the list itself (name pointer inside the list) is safe.
    EXPECT_EQ(0x8000 | 17, Add_User_Steel_Grade(Get_Steel_Grade(0x8000 | 17)));
    EXPECT_STREQ("U17", Get_Steel_Grade_Name(0x8000 | 17));
    Clear_User_Steel_Grades();
    EXPECT_EQ(0, Count_User_Steel_Grades());
    EXPECT_STREQ("?????", Get_Steel_Grade_Name(0x8000 | 17));
}

// An index outside 0 to 2 or a missing list yields 5, which is the S235 row.
TEST_F(SteelGradeLibrary, IdListLookUp) {
    const int ids[] = {7, 12, 33};
    EXPECT_EQ(12, Get_Grade_Id_At(1, ids, 3));
    EXPECT_EQ(5, Get_Grade_Id_At(3, ids, 3));
    EXPECT_EQ(5, Get_Grade_Id_At(-1, ids, 3));
    EXPECT_EQ(5, Get_Grade_Id_At(0, nullptr, 3));
}

TEST_F(SteelGradeLibrary, GradeListFillsNamesAndFindsTheLastSelected) {
    const int ids[] = {5, 7, 5, 12};
    Clear_Platform_Calls();
    // 5 stands at index 0 and 2, and the later one is returned. A selection that is missing gives
    // 0, the same as a hit on the first entry.
    EXPECT_EQ(2, Fill_Grade_List(3, ids, 4, 5));
    ASSERT_EQ(4, Count_Platform_Calls("Fill_Stringlist_of_PS"));
    EXPECT_NE(std::string::npos,
              Platform_Calls()[1].find(Get_Steel_Grade_Name(7)));
    EXPECT_EQ(0, Fill_Grade_List(3, ids, 4, 99));
    // Cleared again so that the final count covers just the two calls without a list or without
    // ids.
    Clear_Platform_Calls();
    EXPECT_EQ(0, Fill_Grade_List(3, nullptr, 4, 5));
    EXPECT_EQ(0, Fill_Grade_List(3, ids, 0, 5));
    EXPECT_EQ(0, Count_Platform_Calls("Fill_Stringlist_of_PS"));
}

} // namespace
