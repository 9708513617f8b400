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
        // The section at the joint is the beam's own, as the data check leaves it.
        for (Beam_Side_Data &s : f.joint.geometry.side)
            s.member.joint_profile = s.member.profile;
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

// The outer flange plates are 8 thick and 400 long: the right-hand beam end's face stands at
// x 305 (joint axis 300 plus half the gap), its upper flange face at y 8, its lower one at
// 8 + 260; a plate's half on that side ends at 305 - 5 + 200 = 500, on the left at 100.
TEST_F(SpliceDrawing, PackingsOnlyInTheBeamEndWhoseFaceStandsBack) {
    const char *right_upper_outer =
        " 18 4 305.000000 10.000000 305.000000 8.000000 500.000000 8.000000 500.000000 10.000000";
    const char *left_upper_outer =
        " 18 4 295.000000 10.000000 295.000000 8.000000 100.000000 8.000000 100.000000 10.000000";
    const char *right_upper_inner = " 18 4 305.000000 25.500000 305.000000 27.500000 "
                                    "500.000000 27.500000 500.000000 25.500000";
    const char *right_lower_outer = " 18 4 305.000000 268.000000 305.000000 270.000000 "
                                    "500.000000 270.000000 500.000000 268.000000";
    struct Case {
        double d_1, d_1i, d_3;
        double t_o1; // the upper outer plate's thickness
        const char *present;
        int light_grey; // packings drawn (the upper outer one also at the face, so twice)
    } cases[] = {
        {0, 0, 0, 8, nullptr, 0},
        {2, 0, 0, 8, right_upper_outer, 2},
        {-2, 0, 0, 8, left_upper_outer, 2},
        {0.001, 0, 0, 8, nullptr, 0},
        {-0.001, 0, 0, 8, nullptr, 0},
        {0, 2, 0, 8, right_upper_inner, 1},
        {0, 0, 2, 8, right_lower_outer, 1},
        {2, 0, 0, 0.001, nullptr, 0}, // the outer plate switched off
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.d_1 << " " << c.d_1i << " " << c.d_3 << " " << c.t_o1);
        Joint_Geometry *g = &f.joint.geometry;
        ASSERT_EQ(splice_test::Derive_Splice(g), 0);
        g->splice[0].outer_plate.t = c.t_o1;
        g->splice[0].face_offset_outer = c.d_1;
        g->splice[0].face_offset_inner = c.d_1i;
        g->splice[2].face_offset_outer = c.d_3;
        std::string text = Draw();
        EXPECT_EQ(Count(text, "50 224 224 224"), c.light_grey);
        if (c.present) {
            EXPECT_EQ(Count(text, c.present), 1);
        }
        EXPECT_FALSE(Contains(text, "nan"));
        EXPECT_FALSE(Contains(text, "inf"));
    }
}

// HEB 260 flanges are 17.5 thick: bands from the flange face 17.5 inwards on both beam ends.
TEST_F(SpliceDrawing, FlangeBandsOfIBeams) {
    const char *right_upper_band = " 18 4 305.000000 8.000000 305.000000 25.500000 "
                                   "605.000000 25.500000 605.000000 8.000000";
    const char *left_lower_band = " 18 4 295.000000 268.000000 -5.000000 268.000000 "
                                  "-5.000000 250.500000 295.000000 250.500000";
    std::string text = Draw();
    EXPECT_EQ(Count(text, right_upper_band), 1);
    EXPECT_EQ(Count(text, left_lower_band), 1);
}

} // namespace
