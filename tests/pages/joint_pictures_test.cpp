// Joint pictures: the common scale by hand (HE300B column, IPE300 beam), the beams counted
// by the arrangement, a scale kept without extents, the painters' anchors and the preview's
// store-draw-load cycle.
#include "pages/joint_pictures.h"

#include <gtest/gtest.h>

#include "../support/profile_tables.h"
#include "joint/joint_example.h"
#include "pages/joint_page_state.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "profile/profile_defaults.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"

namespace {

struct JointPictures : ::testing::Test {
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record{};
    Joint_Geometry *g = &record.geometry;
    void SetUp() override {
        Init_Joint(&record);
        Set_Example_Joint(&record);
        Init_Screen_Colours();
        Clear_Platform_Calls();
    }
    void TearDown() override { Release_Joint(&record); }
};

// Widths 300 (HE300B) and 150 (IPE300), heights 300: 280 / 300 = 0.9333 px/mm.
TEST_F(JointPictures, CommonScaleByHand) {
    ASSERT_EQ(Set_Profile_From_Name(&g->column.profile, "HE300B"), 0);
    ASSERT_EQ(Set_Profile_From_Name(&g->side[0].member.profile, "IPE300"), 0);
    g->sides = JOINT_SIDE_RIGHT;
    EXPECT_NEAR(Calc_Profile_Picture_Scale(g, 280, 280), 0.9333, 0.0001);
    EXPECT_NEAR(Joint_Pages.picture_scale, 0.9333, 0.0001);
}

TEST_F(JointPictures, BeamsCountedByTheArrangement) {
    ASSERT_EQ(Set_Profile_From_Name(&g->side[0].member.profile, "HE300B"), 0);
    ASSERT_EQ(Set_Profile_From_Name(&g->side[1].member.profile, "IPE300"), 0);
    g->column.profile.type = 0; // no column picture
    struct Case {
        int sides;
        double scale; // box 150 x 300
    } cases[] = {{JOINT_SIDE_LEFT, 1.0}, {JOINT_SIDE_RIGHT, 0.5}, {JOINT_SIDE_BOTH, 0.5}};
    for (const Case &c : cases) {
        g->sides = c.sides;
        EXPECT_NEAR(Calc_Profile_Picture_Scale(g, 150, 300), c.scale, 1e-9) << c.sides;
    }
}

TEST_F(JointPictures, NoExtentsKeepThePreviousScale) {
    Joint_Pages.picture_scale = 0.42;
    g->column.profile.type = 0;
    g->side[0].member.profile.type = 0;
    g->side[1].member.profile.type = 0;
    g->sides = JOINT_SIDE_BOTH;
    EXPECT_EQ(Calc_Profile_Picture_Scale(g, 280, 280), 0.42);
    EXPECT_EQ(Calc_Profile_Picture_Scale(nullptr, 280, 280), 0.42);
}

TEST_F(JointPictures, PaintersDrawTheSections) {
    ASSERT_EQ(Set_Profile_From_Name(&g->side[0].member.profile, "IPE300"), 0);
    Joint_Pages.picture_scale = 0.5;
    Paint_Beam_Profile(0, 0, 280, 280, &g->side[0]);
    const int beam_calls = (int)Platform_Calls().size();
    EXPECT_GT(beam_calls, 0);
    Clear_Platform_Calls();
    Paint_Column_Profile(0, 0, 280, 280, &g->column);
    EXPECT_GT(Platform_Calls().size(), 0u);
    // Without a common scale the picture fits the rectangle.
    Clear_Platform_Calls();
    Joint_Pages.picture_scale = 0.0;
    Paint_Beam_Profile(0, 0, 280, 280, &g->side[0]);
    EXPECT_GT(Platform_Calls().size(), 0u);
    Paint_Beam_Profile(0, 0, 280, 280, nullptr); // nothing to draw
}

// The typed 100 degrees is clamped by the field's callback; the repaint stores 85.
TEST_F(JointPictures, PreviewRepaintStoresDrawsAndReloads) {
    Load_Joint_Page_State(g);
    Joint_Side_Page_State &s = Joint_Pages.side[0];
    Joint_Pages.current_side = 0;
    s.haunched = 1;
    s.L_v = 300.0;
    s.alpha_v = 100.0;
    On_Haunch_Angle_Changed(0, &s.alpha_v);
    Add_Joint_Preview_Painter(-1, 0, 0, 400, 400, g); // no area: only the state is set
    EXPECT_EQ(Joint_Pages.preview_mode, 1);
    EXPECT_EQ(Joint_Pages.preview_side, g->sides);
    Paint_Joint_Preview(0, 0, 400, 400, g);
    EXPECT_DOUBLE_EQ(g->side[0].member.alpha_v, 85.0);
    EXPECT_DOUBLE_EQ(g->side[0].member.L_v, 300.0);
    EXPECT_EQ(Joint_Pages.side[0].haunched, 1);
    EXPECT_DOUBLE_EQ(Joint_Pages.side[0].alpha_v, 85.0);
    EXPECT_GE(Joint_Pages.preview_height, 0);
    // The page form is back: a store now gives the record unchanged.
    const double F_p_C = g->side[0].F_p_C;
    Paint_Joint_Preview(0, 0, 400, 400, g);
    EXPECT_DOUBLE_EQ(g->side[0].F_p_C, F_p_C);
}

} // namespace
