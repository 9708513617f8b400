// The lists of runs over many varied load combinations, as reviewed golden files: every case
// printed as it is computed (result detail 2), and the results table with one case in detail
// after it (detail 3 with the governing case, detail 5 with a chosen one). They pin the lists
// while the way the cases are computed and kept changes.
#include "jointcheck/joint_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/application_numbers.h"
#include "jointcheck/calc_model.h"
#include "oli/paragraph.h"
#include "tests/jointcheck/typified_joint.h"
#include "tests/jointcheck/varied_combinations.h"
#include "tests/oli/paragraph_capture.h"
#include "tests/support/fresh_process.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using namespace varied_combinations;

class DetailPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Process_State();
        oli_test::Reset_Paragraph_Writer();
    }
    void TearDown() override {
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        test_support::Reset_Process_State();
    }
    std::string Run(const char *fixture, int detail, int combination_detail) {
        std::optional<test_files::Environment_Variable> program;
        if (std::string(fixture).find("cover_plate") != std::string::npos)
            program.emplace("YRD_APPLICATION_NUMBER",
                            std::to_string(Cover_Plate_Application_Number));
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        record = Joint_Record{};
        test_support::Reset_Process_State();
        oli_test::Reset_Paragraph_Writer();
        if (Read_With_Combinations(fixture, &record, 0, Combination_Count))
            return "";
        // The drawings and sketches are pinned elsewhere; here they would only swell the files.
        record.options.print_graphics = record.options.print_sketches = 0;
        record.options.result_detail = detail;
        record.options.combination_detail = combination_detail;
        oli_test::List_Capture capture;
        Run_Joint_Checks(&record, capture.list);
        Close_Oli_Paragraph(capture.list);
        return capture.Text();
    }
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record = {};
};

TEST_F(DetailPrint, ManyCombinations) {
    const struct {
        const char *fixture;
        int detail, combination_detail;
        const char *golden;
    } cases[] = {
        {"ih31_no_stiffeners.joint", 2, 0, "combinations_ih31_detail2.oli"},
        {"ih11_example.joint", 3, 1, "combinations_ih11_detail3.oli"},
        {"ih31_no_stiffeners.joint", 3, 1, "combinations_ih31_detail3.oli"},
        {"ih21_beam_splice.joint", 3, 1, "combinations_ih21_detail3.oli"},
        {"cover_plate_splice_heb260.joint", 3, 1, "combinations_heb260_detail3.oli"},
        {"ih11_example.joint", 5, -8, "combinations_ih11_detail5.oli"},
        {"ih21_beam_splice.joint", 5, -4, "combinations_ih21_detail5.oli"},
        {"cover_plate_splice_heb260.joint", 5, -7, "combinations_heb260_detail5.oli"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        const std::string list = Run(c.fixture, c.detail, c.combination_detail);
        ASSERT_FALSE(list.empty());
        test_files::Expect_Golden(c.golden, list);
    }
}

} // namespace
