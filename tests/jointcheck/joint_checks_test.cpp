// The joint check driver end to end on the fixture joints read with the joint reader: the
// chapters of every load case, the final result, the standards, the results table, the
// null list, faulty input and the resistances-only run; and the verdict rules on prepared
// results.
#include "jointcheck/joint_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "base/application_numbers.h"
#include "base/run_mode.h"
#include "drawing/joint_drawing.h"
#include "jointcheck/calc_model.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "tests/jointcheck/typified_joint.h"
#include "tests/oli/paragraph_capture.h"
#include "tests/support/fresh_process.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using namespace driver_test;

class JointChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Process_State();
        oli_test::Reset_Paragraph_Writer();
    }
    void TearDown() override {
        // The results array belongs to the joint checks, not to the record's release.
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        test_support::Reset_Process_State();
    }
    // Every print switch on.
    void All_Prints(int detail) {
        Output_Options &o = record.options;
        o.print_graphics = o.print_additional_info = o.print_safety_factors = 1;
        o.print_input_parameters = o.print_annex_parameters = o.print_regulations = 1;
        o.print_design_values = o.print_intermediate_results = o.print_sketches = 1;
        o.result_detail = detail;
    }
    std::string Run() {
        oli_test::List_Capture capture;
        Run_Joint_Checks(&record, capture.list);
        Close_Oli_Paragraph(capture.list);
        return capture.Text();
    }
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record = {};
};

bool Has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// Number of times part occurs in text.
int Count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

// No number of the list is NaN or infinite ("Info", "infolge" are words).
void Expect_Finite_List(const std::string &list) {
    static const std::regex number(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$))");
    EXPECT_FALSE(std::regex_search(list, number)) << "nan or inf in the list";
}

TEST_F(JointChecks, ExampleJointEveryPrintSwitch) {
    ASSERT_EQ(0, Read_Fixture("ih11_example.joint", &record));
    All_Prints(2);
    const std::string list = Run();
    test_files::Expect_Golden("ih11_example.oli", list);
    Expect_Finite_List(list);
    // One chapter per combination, each between the bookmarks 19 and 20.
    EXPECT_EQ(3, Count(list, "#OLI setBookmark 19"));
    EXPECT_EQ(3, Count(list, "#OLI setBookmark 20"));
    for (const char *name :
         {"LK 1 Eigengewicht + Schnee", "LK 2 Eigengewicht + Wind", "LK 3 Schnee + Wind"})
        EXPECT_TRUE(Has(list, std::string(": ") + Get_Grey_Text(name))) << name;
    for (const char *chapter : {"Bemessungsgrößen", "negatives Biegemoment M╬\\d╬r  ê  ",
                                "Modell wird gespiegelt", "Querschnittstragfähigkeit im Anschnitt"})
        EXPECT_GE(Count(list, chapter), 3) << chapter;
    EXPECT_TRUE(Has(list, "Endergebnis"));
    EXPECT_TRUE(Has(list, "Vorschriften"));
    EXPECT_TRUE(Has(list, "  IH - Momententragfähige Stirnplattenanschlüsse, Stahlbau Verlags- "
                          "und Service GmbH, Ausgabe 2013\n"));
}

// The whole example as the component method should give it. Disabled while the column
// flange's set-up (basic component 4) with column stiffeners takes no distance of the first
// bolt row and of the stiffeners, so that every bolt row counts as lying at a stiffener and
// the joint resistance fails.
TEST_F(JointChecks, ExampleJointComputesEveryChapter) {
    ASSERT_EQ(0, Read_Fixture("ih11_example.joint", &record));
    All_Prints(2);
    const std::string list = Run();
    for (const char *chapter :
         {"Anschlusstragfähigkeit",
          "Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode",
          "M╬\\Ed╬r/M╬\\j,Rd╬r = ", "Nachweis der Schweißnähte am Trägerprofil",
          "Nachweis der Stegsteifen", "Nachweisergebnis", "Rotationssteifigkeit"})
        EXPECT_GE(Count(list, chapter), 3) << chapter;
    double largest = 0.0;
    int governing = 0;
    for (int lc = 0; lc < 3; lc++)
        if (record.results[lc].U_max > largest) {
            largest = record.results[lc].U_max;
            governing = lc + 1;
        }
    char line[64];
    snprintf(line, sizeof line, "Maximale Ausnutzung [Lk %d]:╬r ╬tmax U = %.3lf", governing,
             largest);
    EXPECT_TRUE(Has(list, line)) << line;
    EXPECT_TRUE(Has(list, "Minimale Rotationssteifigkeit"));
    EXPECT_GT(record.S_j_min[0], 0.001);
}

// Without column stiffeners the joint resistance and the side checks run through.
TEST_F(JointChecks, UnstiffenedJointChapters) {
    ASSERT_EQ(0, Read_Fixture("ih31_no_stiffeners.joint", &record));
    All_Prints(2);
    const std::string list = Run();
    test_files::Expect_Golden("ih31_no_stiffeners.oli", list);
    Expect_Finite_List(list);
    for (const char *chapter :
         {"Anschlusstragfähigkeit",
          "Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode",
          "M╬\\Ed╬r/M╬\\j,Rd╬r = ", "Nachweisergebnis", "Rotationssteifigkeit"})
        EXPECT_EQ(2, Count(list, chapter) >= 2 ? 2 : Count(list, chapter)) << chapter;
    EXPECT_GT(record.results[0].side[0].M_j_Rd, 1e6);
    EXPECT_GT(record.results[0].side[0].U, 0.001);
}

TEST_F(JointChecks, ResultDetailThreeWritesTheResultsTable) {
    ASSERT_EQ(0, Read_Fixture("ih31_no_stiffeners.joint", &record));
    record.options.result_detail = 3;
    record.options.combination_detail = 1;
    const std::string list = Run();
    EXPECT_TRUE(Has(list, "Ergebnistabelle"));
    EXPECT_TRUE(Has(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8")) << list;
    // The table replaces the chapters of the load cases; one load case follows in detail.
    EXPECT_EQ(1, Count(list, "#OLI setBookmark 19"));
    EXPECT_TRUE(Has(list, " (maßgebend)"));
}

// The same run with and without a list: the same results and governing values.
TEST_F(JointChecks, NullListGivesTheSameResults) {
    ASSERT_EQ(0, Read_Fixture("ih31_no_stiffeners.joint", &record));
    All_Prints(2);
    Run();
    const int count = record.loads.count;
    std::vector<Load_Case_Summary> listed(record.results, record.results + count);
    const double U_gov = record.U_gov, S_j_min = record.S_j_min[0];
    const int governing = record.governing_case, failed = record.check_failed;

    Run_Joint_Checks(&record, nullptr);
    ASSERT_EQ(count, record.loads.count);
    EXPECT_EQ(U_gov, record.U_gov);
    EXPECT_EQ(S_j_min, record.S_j_min[0]);
    EXPECT_EQ(governing, record.governing_case);
    EXPECT_EQ(failed, record.check_failed);
    for (int lc = 0; lc < count; lc++) {
        const Side_Summary &a = listed[lc].side[0], &b = record.results[lc].side[0];
        EXPECT_EQ(listed[lc].U_max, record.results[lc].U_max) << lc;
        const double Side_Summary::*fields[] = {
            &Side_Summary::U,       &Side_Summary::M_j_Rd,  &Side_Summary::V_j_Rd,
            &Side_Summary::V_pl_Rd, &Side_Summary::M_c_Rd,  &Side_Summary::U_sigma_b,
            &Side_Summary::U_MNV,   &Side_Summary::U_v,     &Side_Summary::U_sb,
            &Side_Summary::S_j,     &Side_Summary::S_j_ini, &Side_Summary::phi_j};
        for (auto f : fields)
            EXPECT_EQ(a.*f, b.*f) << lc;
    }
}

TEST_F(JointChecks, FaultyInputIsNotVerified) {
    ASSERT_EQ(0, Read_Fixture("ih31_no_stiffeners.joint", &record));
    record.geometry.side[0].end_plate.t = 0.0;
    record.options.result_detail = 1;
    const std::string list = Run();
    EXPECT_TRUE(Has(list, "Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"))
        << list;
    EXPECT_FALSE(Has(list, "#OLI setBookmark 19"));
    EXPECT_TRUE(Has(list, Get_Check_Failed_Text()));
    EXPECT_EQ(1, record.check_failed);
}

// The input check shows its findings in message boxes too when the program runs with a
// window; a refresh shows none (it must not wait for an answer nobody gives).
TEST_F(JointChecks, FaultyInputIsShownInABoxOnlyInTheWindow) {
    for (int refresh : {0, 1}) {
        SCOPED_TRACE(refresh);
        test_files::Temp_Directory logs;
        const std::string log = logs.File("messages.log");
        test_files::Environment_Variable message_log{"YRD_MESSAGE_LOG", log};
        Refresh_Mode = refresh;
        ASSERT_EQ(0, Read_Fixture("ih31_no_stiffeners.joint", &record));
        record.geometry.side[0].end_plate.t = 0.0;
        record.options.result_detail = 1;
        const std::string list = Run();
        Refresh_Mode = 0;
        EXPECT_EQ(1, record.check_failed);
        const std::string boxes = test_files::Read_File(log);
        EXPECT_EQ(!refresh, boxes.find("MESSAGE") != std::string::npos) << boxes;
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        record = {};
    }
}

// Resistances only: the two fixed combinations of the typified connection, no final result.
TEST_F(JointChecks, ResistancesOnlyHandsBackTheResistances) {
    ASSERT_EQ(0, Read_Fixture("ih11_resistances.joint", &record));
    const std::string list = Run();
    EXPECT_FALSE(Has(list, "Endergebnis"));
    EXPECT_EQ(0, record.checks_active);
    ASSERT_EQ(2, record.loads.count);
    const Side_Summary &first = record.results[0].side[0], &second = record.results[1].side[0];
    EXPECT_GT(first.M_j_Rd, 1e6);
    EXPECT_GT(first.V_j_Rd, 1e3);
    EXPECT_GT(first.V_pl_Rd, 1e3);
    // The plate of IH1.1 is symmetric: the same resistance for the opposite moment.
    EXPECT_NEAR(first.M_j_Rd, second.M_j_Rd, 1e-6 * first.M_j_Rd);
}

// Resistances only: the initial stiffness and the beam's section resistance at the cut are
// handed back as well.
TEST_F(JointChecks, ResistancesOnlyHandsBackStiffnessAndSectionResistance) {
    ASSERT_EQ(0, Read_Fixture("ih11_resistances.joint", &record));
    Run_Joint_Checks(&record, nullptr);
    EXPECT_GT(record.results[0].side[0].S_j_ini, 1e9);
    EXPECT_GT(record.results[0].side[0].M_c_Rd, 1e6);
}

// A beam splice computes with the bare beam web: the beams' web plates and a haunch
// connected on both sides are cleared in the calculation copy (the caller's record keeps them).
TEST_F(JointChecks, BeamSpliceClearsTheBeamsWebPlates) {
    ASSERT_EQ(0, Read_Fixture("ih21_beam_splice.joint", &record));
    for (Beam_Side_Data &s : record.geometry.side) {
        s.member.web_plates = 1;
        s.member.double_sided_haunch = 1;
    }
    Run_Joint_Checks(&record, nullptr);
    for (const Beam_Side_Data &s : Joint_Check_Copy.geometry.side) {
        EXPECT_EQ(0, s.member.web_plates);
        EXPECT_EQ(0, s.member.double_sided_haunch);
    }
    EXPECT_EQ(1, record.geometry.side[0].member.web_plates);
}

// A load name is user input: it goes into the heading as text, a line end as a blank.
TEST_F(JointChecks, LoadNamesAreTextOnly) {
    ASSERT_EQ(0, Read_Fixture("ih31_no_stiffeners.joint", &record));
    snprintf(record.loads.face_loads_ec3[0].name, sizeof record.loads.face_loads_ec3[0].name, "%s",
             "Wind\n%s %n%d");
    record.options.result_detail = 1;
    const std::string list = Run();
    EXPECT_TRUE(Has(list, std::string("Lk 1: ") + Get_Grey_Text("Wind %s %n%d"))) << list;
}

// The cover-plate splice on two HEB 260: one beam side, the flange and web checks and the
// splice's own result; at result detail 3 its table.
TEST_F(JointChecks, CoverPlateSplice) {
    test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                             std::to_string(Cover_Plate_Application_Number)};
    ASSERT_EQ(0, Read_Fixture("cover_plate_splice_heb260.joint", &record));
    record.options.result_detail = 2;
    std::string list = Run();
    test_files::Expect_Golden("cover_plate_splice_heb260.oli", list);
    Expect_Finite_List(list);
    EXPECT_TRUE(Has(list, "Es wird nur eine Trägerseite betrachtet."));
    EXPECT_TRUE(Has(list, "Nachweisergebnis"));
    EXPECT_FALSE(Has(list, "Nachweisergebnis gesamt"));
    EXPECT_TRUE(Has(list, "Endergebnis"));
    EXPECT_GT(record.U_gov, 0.001);
    EXPECT_EQ(0, record.check_failed);

    record.options.result_detail = 3;
    record.options.combination_detail = 1;
    list = Run();
    EXPECT_TRUE(Has(list, "Ergebnistabelle"));
    EXPECT_TRUE(Has(list, "Ausnutzungen"));
    // The governing combination follows in detail with the splice's own chapters.
    const size_t governing = list.find(" (maßgebend)");
    ASSERT_NE(std::string::npos, governing);
    EXPECT_NE(std::string::npos, list.find("Nachweisergebnis", governing));
}

// The HEB 260 splice as a user prints it: every print switch on and a sketch file named. The
// list shows the elevation with plates and bolts, the section beside it and the three
// splice-position views; the sketch file holds the elevation with the section.
TEST_F(JointChecks, CoverPlateSpliceEveryPrintSwitchAndSketchFile) {
    test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                             std::to_string(Cover_Plate_Application_Number)};
    ASSERT_EQ(0, Read_Fixture("cover_plate_splice_heb260.joint", &record));
    All_Prints(2);
    test_files::Temp_Directory dir;
    const std::string sketch = dir.File("POS10001.SPF");
    Set_Joint_Sketch_File_Name(sketch.c_str());
    const std::string list = Run();
    Set_Joint_Sketch_File_Name("");
    test_files::Expect_Golden("cover_plate_splice_heb260_all_prints.oli", list);
    Expect_Finite_List(list);
    const std::string plot = test_files::Read_File(sketch);
    ASSERT_FALSE(plot.empty());
    test_files::Expect_Golden("cover_plate_splice_heb260_all_prints.spf", plot);
    Expect_Finite_List(plot);
    for (const char *view : {"\xaeObergurt\xaf", "\xaeUntergurt\xaf", "\xaeSteg\xaf"})
        EXPECT_EQ(1, Count(list, view)) << view;
    EXPECT_TRUE(Has(list, "Endergebnis"));
}

} // namespace
