#include "resistance/joint_side_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "profile/profile_defaults.h"
#include "tests/support/profile_tables.h"

namespace {

TEST(JointSideGeometry, HalfFlangeThicknessWidensWithAProjectingEndPlate) {
    EXPECT_DOUBLE_EQ(7.85, Calc_Half_Flange_Thickness(10.7, -5.0));
    EXPECT_DOUBLE_EQ(5.35, Calc_Half_Flange_Thickness(10.7, -0.1));
    EXPECT_DOUBLE_EQ(5.35, Calc_Half_Flange_Thickness(10.7, 20.0));
}

TEST(JointSideGeometry, HaunchHeightAndItsInverse) {
    // 600 tan 10° = 105.80 mm.
    EXPECT_NEAR(105.80, Calc_Haunch_Height(600.0, 0.0, 10.0, nullptr), 0.005);
    EXPECT_DOUBLE_EQ(0.0, Calc_Haunch_Height(600.0, 0.0, 0.05, nullptr));
    EXPECT_DOUBLE_EQ(0.0, Calc_Haunch_Height(0.1, 0.0, 10.0, nullptr));
    char text[160];
    Calc_Haunch_Height(600.0, 0.0, 10.0, text);
    EXPECT_NE(nullptr, std::strstr(text, "= 105.8 mm"));
    EXPECT_NEAR(10.0, Calc_Haunch_Angle(600.0, 0.0, 600.0 * std::tan(10.0 * M_PI / 180.0)), 1e-9);
    EXPECT_DOUBLE_EQ(0.0, Calc_Haunch_Angle(600.0, 0.0, 0.05));
}

TEST(JointSideGeometry, ClearWebOffsetFollowsTheNarrowerFlange) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.t_w = 7.1;
    p.b_fo = 150.0;
    p.b_fu = 200.0;
    EXPECT_DOUBLE_EQ(46.45, Calc_Clear_Web_Offset(&p));
    p.b_fo = 200.0;
    p.b_fu = 150.0;
    EXPECT_DOUBLE_EQ(96.45, Calc_Clear_Web_Offset(&p));
}

TEST(JointSideGeometry, StraightWebDepthOfAnIpe300) {
    test_files::Shipped_Profile_Tables tables;
    Profile_Record ipe;
    Init_Profile_Record(&ipe);
    ASSERT_EQ(0, Set_Profile_From_Name(&ipe, "IPE300"));
    // 300 - 2 x 10.7 - 2 x 15 = 248.6.
    EXPECT_NEAR(248.6, Calc_Straight_Web_Depth(&ipe, 0.0, 0.0), 1e-4);
    EXPECT_NEAR(248.6, Calc_Straight_Web_Depth(&ipe, 5.0, 10.0), 1e-4);
    // A 12 mm throat on a 20 mm plate: legs 16.97 mm beyond the radius.
    EXPECT_NEAR(300 - 21.4 - 2 * 12 * std::sqrt(2.0), Calc_Straight_Web_Depth(&ipe, 12.0, 20.0),
                1e-4);
}

} // namespace
