#include "jointcheck/splice_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joint/load_case_result.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "tests/jointcheck/splice_fixture.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using splice_test::Has;

class SpliceTable : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record = {};
    std::vector<Load_Case_Summary> results;
    std::vector<Splice_Result> splices; // two per load case

    void SetUp() override {
        splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
        splice_test::Derive_Splice(&record.geometry);
    }
    void TearDown() override {
        record.results = nullptr;
        record.splice_results = nullptr;
        record.loads.count = 1;
        Release_Joint(&record);
    }
    // n load cases; case i (from 0) with U_l = U = u[i] in both blocks.
    void Cases(const std::vector<double> &u) {
        results.assign(u.size(), Load_Case_Summary{});
        splices.assign(2 * u.size(), Splice_Result{});
        for (size_t i = 0; i < u.size(); i++) {
            for (int s = 0; s < 2; s++)
                Splice(i, s).U_beam = u[i];
            results[i].U_max = u[i];
        }
        record.results = results.data();
        record.splice_results = splices.data();
        record.loads.count = (int)u.size();
    }
    Splice_Result &Splice(size_t load_case, int side) { return splices[2 * load_case + side]; }
    std::string Table() {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            Print_Splice_Utilisation_Table(&record, list);
            Close_Oli_Paragraph(list);
        });
    }
};

// A symmetric splice: only the second block's columns, no beam names; the largest row blue
// with the asterisk, a row above 1.001 red with the exclamation mark.
TEST_F(SpliceTable, SymmetricSpliceMarksMaximumAndFailures) {
    Cases({0.5, 0.8, 0.3});
    Splice(0, 1).U_sigma_cut_moved = 0.4;
    const std::string text = Table();
    EXPECT_TRUE(Has(text, "╬HAusnutzungen")) << text;
    EXPECT_FALSE(Has(text, "links")) << text;
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 4.5 20.5\n")) << text;
    EXPECT_TRUE(Has(text, std::string(Get_Blue_Colour_Mark()) + "  0.800╬H*╬r")) << text;
    EXPECT_TRUE(Has(text, "U╬\\l╬r: Ausnutzung der Laschen")) << text;
    Cases({0.5, 1.2});
    const std::string failed = Table();
    EXPECT_TRUE(Has(failed, std::string(Get_Red_Colour_Mark()) + "  1.200╬H*╬r")) << failed;
    Cases({1.2, 0.5});
    results[1].U_max = 1.1;
    const std::string red = Table();
    EXPECT_TRUE(Has(red, "  1.100╬H!╬r")) << red;
}

// 21 load cases add the extra head line, 20 do not; an offset splice names the beams.
TEST_F(SpliceTable, ManyLoadCasesAndOffsetBeams) {
    Cases(std::vector<double>(20, 0.5));
    EXPECT_FALSE(Has(Table(), " 0 0 0 0 0 0 0 2"));
    Cases(std::vector<double>(21, 0.5));
    EXPECT_TRUE(Has(Table(), "1 1 -1 -1 4 0 0 0 0 0 0 0 2\n"));
    record.geometry.height_offset = 5.0;
    Cases({0.5});
    Splice(0, 0).U_sigma_cut_moved = 0.3;
    const std::string text = Table();
    EXPECT_TRUE(Has(text, "Träger links")) << text;
    EXPECT_TRUE(Has(text, "Träger rechts")) << text;
}

// A not computable U_l removes the maximum mark; a case the method does not fit says so.
TEST_F(SpliceTable, NotComputableAndNotApplicable) {
    Cases({0.5, 0.7});
    Splice(0, 1).U_beam = -1.0;
    Splice(0, 1).U_sigma_cut_moved = 0.2;
    results[1].flags = 1;
    const std::string text = Table();
    EXPECT_FALSE(Has(text, "0.500╬H*╬r")) << text;
    EXPECT_TRUE(Has(text, "  Verfahren nicht anwendbar")) << text;
    EXPECT_TRUE(Has(text, "  Fehler")) << text;
}

} // namespace
