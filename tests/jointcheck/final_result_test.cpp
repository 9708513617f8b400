// The final result of the joint checks on prepared results: the governing utilisation over
// the load cases and sides, the minimum stiffness, the verdict with its tolerance, the
// failed-case text; and the result tables' cells, marks and table heads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "joint/load_table.h"
#include "jointcheck/calc_model.h"
#include "jointcheck/joint_checks.h"
#include "jointcheck/joint_checks_internal.h"
#include "jointcheck/result_tables.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "tests/oli/paragraph_capture.h"
#include "tests/support/fresh_process.h"

namespace {

class FinalResult : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Process_State();
        oli_test::Reset_Paragraph_Writer();
        Init_Joint(&copy);
    }
    void TearDown() override {
        Free_Load_Case_Results(&copy);
        Release_Joint(&copy);
        test_support::Reset_Process_State();
    }
    // A one-sided joint (right side) with count zeroed load cases, checks and stiffness on.
    void Cases(int count) {
        Resize_Load_Table(&copy.loads, count, LOAD_KIND_FACE_EC3);
        Renew_Load_Case_Results(&copy);
        copy.geometry.sides = 0;
        copy.geometry.kind = JOINT_KIND_BEAM_TO_COLUMN;
        copy.switch_16 = 1;
        copy.manual_components = 0;
        copy.checks_active = 1;
        copy.loaded_case_count = count;
    }
    Side_Summary &Right(int lc) { return copy.results[lc].side[0]; }
    std::string Final(int detail, const char *failed = "", int first_failed = -1) {
        oli_test::List_Capture capture;
        _Write_Final_Result(&copy, capture.list, detail, failed, first_failed);
        Close_Oli_Paragraph(capture.list);
        return capture.Text();
    }
    std::string Table() {
        oli_test::List_Capture capture;
        Print_Utilisation_Table(&copy, capture.list, nullptr);
        Close_Oli_Paragraph(capture.list);
        return capture.Text();
    }
    Joint_Record copy = {};
};

bool Has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// The line of the table that starts with " n   " (load case n).
std::string Row(const std::string &table, int lc) {
    char head[16];
    snprintf(head, sizeof head, "\n %-4d", lc);
    const size_t at = table.find(head);
    if (at == std::string::npos)
        return "";
    return table.substr(at + 1, table.find('\n', at + 1) - at - 1);
}

TEST_F(FinalResult, VerdictByUtilisationAndTolerance) {
    struct Case {
        double U;
        double tolerance;
        int detail;
        const char *line;   // expected maximum-utilisation line part
        int passed, failed; // verdict texts written
        bool tolerance_note;
    } cases[] = {
        {1.02, 3.0, 1, "max U = 1.020  >  1  ", 1, 0, true},
        {1.03, 3.0, 1, "max U = 1.030  >  1  ", 0, 1, false},
        {1.0, 0.0, 1, "max U = 1.000  ¾  1  ", 1, 0, false},
        {1.0, 0.0, 0, "max U = 1.000  ¾  1  ", 0, 0, false},
        {0.75, 5.0, 2, "max U = 0.750  <  1  ", 1, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.U);
        Cases(2);
        Right(0).U = 0.5;
        Right(1).U = c.U;
        copy.options.result_tolerance = c.tolerance;
        const std::string text = Final(c.detail);
        EXPECT_TRUE(Has(text, c.line)) << text;
        EXPECT_TRUE(Has(text, "Maximale Ausnutzung [Lk 2]:")) << text;
        EXPECT_TRUE(Has(text, c.U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark()));
        EXPECT_EQ(c.passed, (int)Has(text, Get_Check_Passed_Text())) << text;
        EXPECT_EQ(c.failed, (int)Has(text, Get_Check_Failed_Text())) << text;
        EXPECT_EQ(c.tolerance_note, Has(text, "  (3% Toleranz)")) << text;
        EXPECT_DOUBLE_EQ(c.U, copy.U_gov);
        EXPECT_EQ(2, copy.governing_case);
        Free_Load_Case_Results(&copy);
    }
}

// A load case that could not be computed leaves the position unverified: the failure verdict
// names it, and no maximum of the other cases stands above it as if it were the result. The
// case shown in detail is the failed one.
TEST_F(FinalResult, FailedLoadCaseGivesFailureVerdictWithoutMaximum) {
    Cases(3);
    Right(0).U = 0.4;
    Right(1).U = -1.0;
    Right(2).U = 0.9;
    copy.results[1].failed = 1;
    copy.check_failed = 1;
    const std::string text = Final(1, " Lk 2", 1);
    EXPECT_FALSE(Has(text, "Maximale Ausnutzung")) << text;
    EXPECT_TRUE(Has(text, Get_Check_Failed_Text()));
    EXPECT_FALSE(Has(text, Get_Check_Passed_Text())) << text;
    EXPECT_TRUE(Has(text, "Der Nachweis konnte nicht erbracht werden, s. Lk 2 ")) << text;
    EXPECT_EQ(2, copy.governing_case);
}

TEST_F(FinalResult, GoverningScanOverSidesAndSpliceValues) {
    struct Case {
        const char *name;
        void (*set)(Load_Case_Summary *);
        double U_gov;
        int governing;
    } cases[] = {
        {"splice value counts",
         [](Load_Case_Summary *r) {
             r[0].side[0].U = 0.5;
             r[1].side[1].U_splice = 0.8;
         },
         0.8, 2},
        {"a value that cannot be computed stays",
         [](Load_Case_Summary *r) {
             r[0].side[0].U = 0.5;
             r[1].side[0].U_local = -1.0;
             r[2].side[0].U = 3.0;
         },
         -1.0, 2},
        {"second model and left side",
         [](Load_Case_Summary *r) {
             r[0].side[1].U_second = 0.7;
             r[2].side[0].U = 0.69;
         },
         0.7, 1},
        {"-0.0005 is an ordinary value", [](Load_Case_Summary *r) { r[0].side[0].U = -0.0005; },
         0.0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Cases(3);
        c.set(copy.results);
        _Find_Governing(&copy);
        EXPECT_DOUBLE_EQ(c.U_gov, copy.U_gov);
        EXPECT_EQ(c.governing, copy.governing_case);
        Free_Load_Case_Results(&copy);
    }
}

// A skipped case or one without moment has S_j = 0: it must not hide the stiffness of the
// others; -1 (not computable) wins and stays.
TEST_F(FinalResult, MinimumStiffnessPassesOverCasesWithoutStiffness) {
    Cases(3);
    Right(0).S_j = 8.0e12;
    Right(0).S_j_ini = 16.0e12;
    Right(0).phi_j = 0.002;
    Right(2).S_j = 5.0e12;
    Right(2).S_j_ini = 15.0e12;
    Right(2).phi_j = 0.004;
    Right(0).U = 0.5;
    const std::string text = Final(1);
    EXPECT_DOUBLE_EQ(5.0e12, copy.S_j_min[0]);
    EXPECT_DOUBLE_EQ(15.0e12, copy.S_j_ini_at_min[0]);
    EXPECT_DOUBLE_EQ(0.004, copy.phi_j_at_min[0]);
    // 5e12 Nmm/rad = 5000 MNm/rad; 0.004 rad = 0.229 degrees.
    EXPECT_TRUE(Has(text, "Minimale Rotationssteifigkeit:╬r ╬tmin S╬\\j╬r = 5000.0 MNm/rad,  "
                          "S╬\\j,ini╬r = 15000.0 MNm/rad,  ┌╬\\j╬r = 0.229°\n"))
        << text;

    // Only the first combination loaded: its stiffness is the minimum.
    Free_Load_Case_Results(&copy);
    Cases(3);
    Right(0).S_j = 8.0e12;
    Right(0).S_j_ini = 16.0e12;
    Right(0).U = 0.5;
    EXPECT_TRUE(Has(Final(1), "min S╬\\j╬r = 8000.0 MNm/rad"));
    EXPECT_DOUBLE_EQ(8.0e12, copy.S_j_min[0]);

    Free_Load_Case_Results(&copy);
    Cases(3);
    Right(0).S_j = 3.0e12;
    Right(1).S_j = -1.0;
    Right(2).S_j = 1.0e12;
    Right(0).U = 0.5;
    const std::string failed = Final(1);
    EXPECT_DOUBLE_EQ(-1.0, copy.S_j_min[0]);
    EXPECT_TRUE(Has(failed, "der minimalen Rotationssteifigkeit")) << failed;
    EXPECT_FALSE(Has(failed, "Minimale Rotationssteifigkeit"));

    Free_Load_Case_Results(&copy);
    Cases(1);
    Right(0).S_j = 2.0e19;
    Right(0).U = 0.5;
    EXPECT_TRUE(Has(Final(1), "Rotationssteifigkeit:╬r ╬tS╬\\j╬r = ý\n"));
}

TEST_F(FinalResult, NullListSetsTheSameValues) {
    Cases(2);
    Right(0).U = 0.3;
    Right(1).U = 0.6;
    Right(1).S_j = 4e12;
    copy.check_failed = 0;
    _Write_Final_Result(&copy, nullptr, 1, "", -1);
    EXPECT_DOUBLE_EQ(0.6, copy.U_gov);
    EXPECT_EQ(2, copy.governing_case);
    EXPECT_DOUBLE_EQ(4e12, copy.S_j_min[0]);
}

TEST_F(FinalResult, FailedCaseTextEndsWithDotsAtFiftyCharacters) {
    char text[64] = "";
    for (int lc = 0; lc < 12; lc++)
        Append_Failed_Case(text, lc);
    EXPECT_STREQ(" Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 ...", text);
}

TEST_F(FinalResult, UtilisationCellsAroundTheRedLimit) {
    Cases(3);
    Right(0).U = 1.001;
    Right(1).U = 1.0011;
    Right(2).U = 1.2;
    const std::string table = Table();
    const std::string red = Get_Red_Colour_Mark();
    EXPECT_FALSE(Has(Row(table, 1), red)) << table;
    EXPECT_TRUE(Has(Row(table, 1), "  1.001 ")) << table;
    EXPECT_TRUE(Has(Row(table, 2), red + "  1.001╬H!╬r")) << table;
    // The largest value of a one-sided joint carries the star, red or not.
    EXPECT_TRUE(Has(Row(table, 3), red + "  1.200╬H*╬r")) << table;
    EXPECT_TRUE(Has(table, "╬H*╬r) maximale Ausnutzung\n"));
}

// Two combinations at the same maximum (within 0.0001) both carry the star; one just below
// does not.
TEST_F(FinalResult, EqualMaximaAreBothMarked) {
    Cases(3);
    Right(0).U = 0.8;
    Right(1).U = 0.75;
    Right(2).U = 0.80005;
    const std::string table = Table();
    EXPECT_TRUE(Has(Row(table, 1), "  0.800╬H*╬r")) << table;
    EXPECT_FALSE(Has(Row(table, 2), "╬H*╬r")) << table;
    EXPECT_TRUE(Has(Row(table, 3), "  0.800╬H*╬r")) << table;
}

TEST_F(FinalResult, TableHeadByCountOfCasesAndColumns) {
    // Only U and the beam stress: the table shows Lk and U, the number line keeps the
    // positions for one stress column.
    Cases(20);
    for (int lc = 0; lc < 20; lc++) {
        Right(lc).U = 0.5;
        Right(lc).U_sigma_b = 0.5;
    }
    std::string table = Table();
    EXPECT_TRUE(Has(table, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n"
                           "4.4 4.6 12.4 12.6 12.5 20.5 20.5 20.5\n Lk     U    \n --    ---   \n"))
        << table;
    Free_Load_Case_Results(&copy);
    Cases(21);
    for (int lc = 0; lc < 21; lc++)
        Right(lc).U = 0.5;
    table = Table();
    EXPECT_TRUE(Has(table, "1 1 -1 -1 8 0 0 0 0 0 0 0 2\n")) << table;
}

TEST_F(FinalResult, TableColumnsStiffnessAndMarks) {
    Cases(2);
    Right(0).U = 0.8;
    Right(0).U_MNV = 0.8;
    Right(0).U_v = 0.3;
    Right(0).S_j_ini = 1e20;
    Right(0).S_j = 4e12;
    Right(0).phi_j = 0.0;
    Right(1).U = 0.8;
    copy.check_failed = 1;
    const std::string table = Table();
    // check_failed: no row is marked as the maximum.
    EXPECT_FALSE(Has(Row(table, 1), "╬H*╬r")) << table;
    EXPECT_TRUE(Has(table, " Lk    U╬\\m╬r      U╬\\v╬r       U       S╬\\j,ini╬r  S╬\\j╬r"))
        << table;
    EXPECT_TRUE(Has(Row(table, 1), "   ý     4000.0    0    ")) << table;
    EXPECT_TRUE(Has(Row(table, 2), "    ---     ---     --- ")) << table;
    EXPECT_TRUE(Has(table, "U╬\\m╬r: Ausnutzung aus Biegung;  U╬\\v╬r: Ausnutzung aus "
                           "Abscheren/Lochleibung;  U: Ausnutzung der Verbindung"))
        << table;
}

TEST_F(FinalResult, StiffnessTableOnlyForTwoSidedJoints) {
    Cases(2);
    Right(0).S_j_ini = 1e13;
    Right(0).S_j = 1e13;
    Right(0).U = 0.5;
    oli_test::List_Capture capture;
    Print_Stiffness_Table(&copy, capture.list);
    EXPECT_EQ("", capture.Text());
    copy.geometry.sides = 2;
    copy.results[1].U_max = 0.5;
    copy.results[0].U_max = 0.4;
    Print_Stiffness_Table(&copy, capture.list);
    Close_Oli_Paragraph(capture.list);
    const std::string table = capture.Text();
    EXPECT_TRUE(Has(table, "#SHOWTABLE\n0 0 0\n2 1 -1 -1 5\n4.4 4.6 28.5 28.5 36.5\n")) << table;
    EXPECT_TRUE(Has(table, "         rechts         ")) << table;
    EXPECT_TRUE(Has(Row(table, 2), "  0.500╬H*╬r")) << table;
}

} // namespace
