/*
 * Checks the aluminium grade table and its getters against a data file of published rows, then the
 * list of user-defined alloys. Ids 0 to 96 address the built-in rows and ids with bit 0x8000 set
 * address user rows; an id that matches neither yields one shared default row, never null. The
 * user list outlives a single test, so the fixture empties it after each one.
 */
#include "material/alu_grades.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "grade_rows.h"

namespace {

class AluGradeLibrary : public testing::Test {
  protected:
    // Runs after a failed assertion too, so BucklingClass can count on 0x8001 being unused
    // whatever ran before it.
    void TearDown() override { Clear_User_Alu_Grades(); }
};

TEST_F(AluGradeLibrary, EveryBuiltInRowHoldsThePublishedValues) {
    auto rows = grade_rows::Read_Rows(std::string(STAHL_TEST_DATA) + "/alu_grades_rows.txt");
    // Read_Rows returns no rows when the file cannot be opened, so a wrong data path also stops
    // the test here.
    ASSERT_EQ(ALU_GRADE_ROWS, static_cast<int>(rows.size()));
    for (const auto &cells : rows) {
        // Must stop the test on a mismatch, because the code below indexes cells up to 10.
        ASSERT_EQ(11u, cells.size());
        int id = std::atoi(cells[0].c_str());
        SCOPED_TRACE(cells[1]);
        const Alu_Grade *g = Get_Alu_Grade(id);
        EXPECT_EQ(id, g->id);
        EXPECT_STREQ(cells[1].c_str(), g->name);
        EXPECT_STREQ(cells[2].c_str(), g->alloy);
        EXPECT_STREQ(cells[3].c_str(), g->temper);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[4]).first, g->t_min);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[4]).second, g->t_max);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[5]).first, g->f_o);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[5]).second, g->f_u);
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[6]), g->A50);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[7]).first, g->f_o_haz);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[7]).second, g->f_u_haz);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[8]).first, g->rho_o_haz);
        EXPECT_DOUBLE_EQ(grade_rows::Pair(cells[8]).second, g->rho_u_haz);
        EXPECT_STREQ(cells[9].c_str(), g->buckling_class);
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[10]), g->n_p);
        // The elastic constants are the same for every row, so the data file has no cells for
        // them.
        EXPECT_DOUBLE_EQ(70000.0, g->E);
        EXPECT_DOUBLE_EQ(27000.0, g->G);
        EXPECT_DOUBLE_EQ(0.3, g->nu);
        EXPECT_DOUBLE_EQ(2.3e-05, g->alpha_T);
    }
}

TEST_F(AluGradeLibrary, LessOrEqualSignIsTheFontByte) {
    EXPECT_STREQ("6082 T6/T651 \xF3 6", Get_Alu_Grade_Name(42));
    EXPECT_STREQ("H112, l\x84ngs", Get_Alu_Grade_Temper(92));
}

// The material print names the alloy ("Legierung ..."): it must be the alloy of the
// row's own name (EN AW-6005A, not a 6000A that no standard knows). A slash list
// ("5005/5005A") starts with the alloy the name shows.
TEST_F(AluGradeLibrary, AlloyIsTheDesignationThatBeginsTheName) {
    for (int id = 0; id < 97; id++) {
        std::string name = Get_Alu_Grade_Name(id);
        std::string alloy = Get_Alu_Grade_Alloy(id);
        // Without a slash, find gives npos and substr keeps the whole alloy.
        std::string first = alloy.substr(0, alloy.find('/'));
        EXPECT_EQ(name.substr(0, name.find(' ')), first) << id;
    }
    EXPECT_STREQ("6005A", Get_Alu_Grade_Alloy(75));
    EXPECT_STREQ("6005A", Get_Alu_Grade_Alloy(79));
}

TEST_F(AluGradeLibrary, FieldGettersAndFallback) {
    EXPECT_DOUBLE_EQ(260.0, Get_Alu_Grade_f_o(42));
    EXPECT_DOUBLE_EQ(310.0, Get_Alu_Grade_f_u(42));
    // The range starts just above 6, so a thickness of exactly 6 stays out of this row.
    EXPECT_DOUBLE_EQ(6.001, Get_Alu_Grade_t_min(43));
    EXPECT_DOUBLE_EQ(12.5, Get_Alu_Grade_t_max(43));
    // Id 97 is past the table: the fallback row.
    EXPECT_DOUBLE_EQ(180.0, Get_Alu_Grade_f_o(97));
    EXPECT_DOUBLE_EQ(220.0, Get_Alu_Grade_f_u(97));
    EXPECT_DOUBLE_EQ(0.0, Get_Alu_Grade_t_min(97));
    EXPECT_DOUBLE_EQ(10.0, Get_Alu_Grade_t_max(97));
    EXPECT_STREQ("?????", Get_Alu_Grade_Name(97));
    EXPECT_STREQ("?????", Get_Alu_Grade_Alloy(-1));
    // A user id with no entry behind it falls back in the same way as an id past the table.
    EXPECT_STREQ("?????", Get_Alu_Grade_Temper(0x8002));
    EXPECT_EQ(Get_Default_Alu_Grade(), Get_Alu_Grade(500));
    EXPECT_EQ(97, Get_Default_Alu_Grade()->id);
    double G = 0;
    EXPECT_DOUBLE_EQ(70000.0, Get_Alu_Grade_E(3, &G));
    EXPECT_DOUBLE_EQ(27000.0, G);
}

TEST_F(AluGradeLibrary, BucklingClass) {
    EXPECT_EQ(1, Is_Alu_Grade_Class_B(0));
    EXPECT_EQ(0, Is_Alu_Grade_Class_B(45));
    EXPECT_EQ(0, Is_Alu_Grade_Class_B(0x8001)); // empty list: counts as class A
    EXPECT_EQ(0, Is_Alu_Grade_Class_B(97));
}

TEST_F(AluGradeLibrary, UserAlloys) {
    // Works on a copy: the built-in row stays as it is, and the fields not set below keep the
    // valid values of row 42.
    Alu_Grade row = *Get_Alu_Grade(42);
    row.id = 1;
    row.name = "Eigene";
    row.alloy = nullptr;
    row.temper = "T6";
    row.buckling_class = "b";
    row.f_o = 222;
    // The plain number 1 comes back with bit 0x8000 added, and the row is found only under that
    // id.
    EXPECT_EQ(0x8001, Add_User_Alu_Grade(&row));
    EXPECT_EQ(1, Is_Alu_Grade_Class_B(0x8001)); // "b" becomes the constant "B"
    EXPECT_STREQ("B", Get_Alu_Grade(0x8001)->buckling_class);
    EXPECT_STREQ("?????", Get_Alu_Grade_Alloy(0x8001));
    EXPECT_DOUBLE_EQ(222.0, Get_Alu_Grade_f_o(0x8001));

    row.buckling_class = "Bx"; // anything but "B" is class A
    row.f_o = 230;
    // The same id again replaces the row instead of adding one, so the count stays at 1.
    EXPECT_EQ(0x8001, Add_User_Alu_Grade(&row));
    EXPECT_EQ(1, Count_User_Alu_Grades());
    EXPECT_EQ(0, Is_Alu_Grade_Class_B(0x8001));
    EXPECT_DOUBLE_EQ(230.0, Get_Alu_Grade_f_o(0x8001));

    for (int n = 2; n <= 12; n++) {
        row.id = n;
        EXPECT_EQ(0x8000 | n, Add_User_Alu_Grade(&row));
    }
    EXPECT_EQ(12, Count_User_Alu_Grades());
    EXPECT_EQ(1, Delete_User_Alu_Grade(0x8001));
    EXPECT_EQ(0, Delete_User_Alu_Grade(0x8001));
    // Deleting closes the gap: 0x8002 moves to position 0, and the eleven remaining rows fill
    // positions 0 to 10, which makes 11 the first position past the end.
    EXPECT_EQ(0x8002, Get_User_Alu_Grade_At(0)->id);
    EXPECT_EQ(Get_Default_Alu_Grade(), Get_User_Alu_Grade_At(11));
    EXPECT_EQ(0, Add_User_Alu_Grade(nullptr));
    // Replacing a row with itself keeps its texts.
    EXPECT_EQ(0x8005, Add_User_Alu_Grade(Get_Alu_Grade(0x8005)));
    EXPECT_STREQ("Eigene", Get_Alu_Grade_Name(0x8005));
}

} // namespace
