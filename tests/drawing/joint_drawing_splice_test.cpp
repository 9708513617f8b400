// The beam ends of a bolted cover-plate splice: packing plates where the flange faces of the
// two beams step, flange bands of I-like beams. The splice is the default one on two
// HEB 260 (gap 10 mm, outer flange plates 520 long), drawn at 1:1 so that the list's
// coordinates are millimetres.
#include <gtest/gtest.h>

#include <string>

#include "environment/application_numbers.h"
#include "tests/drawing/joint_figures_support.h"
#include "tests/jointcheck/splice_fixture.h"
#include "tests/support/profile_tables.h"

using namespace figures;

namespace {

class SpliceDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        splice_test::Set_Splice_Joint(&f.joint, splice_test::HEB260());
        ASSERT_EQ(splice_test::Derive_Splice(&f.joint.geometry), 0);
    }
    std::string Draw() {
        double r = 0;
        std::string text = f.Draw(&r, 0, 0.1);
        EXPECT_DOUBLE_EQ(r, 1.0);
        return text;
    }
    test_files::Shipped_Profile_Tables tables;
    test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                             std::to_string(Cover_Plate_Application_Number)};
    Joint_Fixture f;
};

TEST_F(SpliceDrawing, Dump) {
    printf("%s\n", Draw().c_str());
}

} // namespace
