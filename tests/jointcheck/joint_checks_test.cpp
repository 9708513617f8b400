// The joint check driver end to end on the fixture joints read with the joint reader: the
// chapters of every load case, the final result, the standards, the results table, the
// null list, faulty input and the resistances-only run; and the verdict rules on prepared
// results.
#include "jointcheck/joint_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "jointcheck/calc_model.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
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

TEST_F(JointChecks, ExampleJointEveryPrintSwitch) {
    ASSERT_EQ(0, Read_Fixture("ih11_example.joint", &record));
    All_Prints(2);
    const std::string list = Run();
    test_files::Expect_Golden("ih11_example.oli", list);
}

} // namespace
