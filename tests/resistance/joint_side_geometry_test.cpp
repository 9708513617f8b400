#include "joint/joint_side_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "joint/load_case_result.h"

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
    // 300 - 21.4 - 2 x 16.97 = 244.66 mm
    EXPECT_NEAR(244.66, Calc_Straight_Web_Depth(&ipe, 12.0, 20.0), 0.005);
}

TEST(JointSideGeometry, InnerLeverArmBetweenTheFlangeCentres) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.h = 300.0;
    p.t_fo = p.t_fu = 10.7;
    p.z_s = 150.0;
    double a = -1.0, b = -1.0;
    // 300 - 5.35 - 5.35; with a plate 5 mm short of the lower flange: 300 - 5.35 - 7.85.
    EXPECT_NEAR(289.3, Calc_Inner_Lever_Arm(&p, 20.0, 20.0, &a, &b, nullptr, 0), 1e-9);
    EXPECT_NEAR(144.65, b, 1e-9);
    EXPECT_NEAR(144.65, a, 1e-9);
    EXPECT_NEAR(286.8, Calc_Inner_Lever_Arm(&p, 20.0, -5.0, &a, &b, nullptr, 0), 1e-9);
    EXPECT_NEAR(142.15, b, 1e-9);
    EXPECT_EQ(0.0, Calc_Inner_Lever_Arm(nullptr, 0.0, 0.0, &a, &b, nullptr, 0));
    EXPECT_EQ(0.0, a);
    EXPECT_EQ(0.0, b);
}

TEST(JointSideGeometry, RowWeightedDistanceOfTheTensionRows) {
    auto g = std::make_unique<Joint_Geometry>();
    Init_Joint_Geometry(g.get());
    Beam_Side_Data *s = &g->side[0];
    s->connection_type = CONNECTION_END_PLATE;
    s->member.joint_profile.h = 300.0;
    s->member.joint_profile.t_fu = 10.7;
    s->h_p_o = 20.0;
    s->h_p_u = 20.0;
    s->e_o = 40.0;
    s->p[0] = 100.0;
    s->bolts_per_row = 2;
    s->tension_rows_top = 2;
    s->bolts_in_row[0] = 4; // a four-bolt row weighs twice
    s->bolts_in_row[1] = 2;
    // Rows at 340 - 20 - 5.35 - 40 = 274.65 and 174.65: (2 · 274.65 + 174.65) / 3.
    EXPECT_NEAR((2 * 274.65 + 174.65) / 3.0, Calc_Row_Weighted_Distance(g.get(), 0, nullptr), 1e-9);
    // From a side result: the elastic-tension-zone count, rows without bolts left out.
    auto r = std::make_unique<Side_Result>();
    r->member.joint_profile = s->member.joint_profile;
    r->flange_offset_top = r->flange_offset_bottom = 20.0;
    r->edge_dist_top = 40.0;
    r->row_pitch[0] = 100.0;
    r->row_pitch[1] = 80.0;
    r->row_bolts[0] = 2;
    r->row_bolts[1] = 0;
    r->row_bolts[2] = 2;
    r->n_rows_tension = 2;
    r->n_rows_t = 3;
    EXPECT_NEAR(274.65, Calc_Row_Weighted_Distance(g.get(), 0, r.get()), 1e-9);
    g->tension_bolts_elastic = 1;
    EXPECT_NEAR((274.65 + 94.65) / 2.0, Calc_Row_Weighted_Distance(g.get(), 0, r.get()), 1e-9);
    r->row_bolts[0] = r->row_bolts[2] = 0;
    EXPECT_EQ(0.0, Calc_Row_Weighted_Distance(g.get(), 0, r.get()));
    s->connection_type = CONNECTION_WELDED;
    EXPECT_EQ(0.0, Calc_Row_Weighted_Distance(g.get(), 0, nullptr));
}

TEST(JointSideGeometry, HeightAndCentroidDepthOfAnInclinedOrHaunchedSide) {
    Beam_Side_Data s = {};
    s.member.profile.h = 300.0;
    s.member.profile.z_s = 150.0;
    EXPECT_DOUBLE_EQ(300.0, Calc_Side_Height_At_Joint(&s, 10.0));
    EXPECT_DOUBLE_EQ(150.0, Get_Joint_Side_Length(&s, 0));
    s.member.inclined = 1;
    s.member.alpha_b = 10.0;
    s.member.alpha_v = 10.0;
    const double c10 = std::cos(10.0 * M_PI / 180.0);
    EXPECT_NEAR(310.0 / c10, Calc_Side_Height_At_Joint(&s, 10.0), 1e-9);
    EXPECT_NEAR(150.0 / c10, Get_Joint_Side_Length(&s, 0), 1e-9);
    // A haunch below a horizontal beam: 300 - 5/cos 10° + 600 tan 10°; the centroid moves by
    // 150 tan 5° (half the haunch angle) unless flag 1.
    s.member.inclined = 0;
    s.member.alpha_b = 0.0;
    s.member.haunched = 1;
    s.member.L_v = 600.0;
    s.member.t_f_v = 10.0;
    const double t10 = std::tan(10.0 * M_PI / 180.0), t5 = std::tan(5.0 * M_PI / 180.0);
    EXPECT_NEAR(300.0 - 5.0 / c10 + 600.0 * t10, Calc_Side_Height_At_Joint(&s, 0.0), 1e-9);
    EXPECT_NEAR(150.0 + 150.0 * t5, Get_Joint_Side_Length(&s, 0), 1e-9);
    EXPECT_DOUBLE_EQ(150.0, Get_Joint_Side_Length(&s, 1));
    // A haunch on both sides of the beam is symmetric: no change of height by this rule.
    s.member.double_sided_haunch = 1;
    EXPECT_DOUBLE_EQ(300.0, Calc_Side_Height_At_Joint(&s, 0.0));
}

// Hand values for the depth of the haunch flange's centre line at the connection face.
TEST(JointSideGeometry, HaunchFlangeAxisDepthAgainstHandValues) {
    Beam_Side_Data s = {};
    s.member.profile.h = 400.0;
    s.member.profile.z_s = 200.0;
    // Plain beam: its depth, v not added.
    EXPECT_DOUBLE_EQ(400.0, Calc_Side_Height_At_Joint(&s, 15.0));
    // Haunch under a horizontal beam, a_v = 8°, L_v = 800, t_v = 12:
    // 400 - 6/0.990268 + 800·0.140541 = 400 - 6.059 + 112.433 = 506.374.
    s.member.haunched = 1;
    s.member.alpha_v = 8.0;
    s.member.L_v = 800.0;
    s.member.t_f_v = 12.0;
    EXPECT_NEAR(506.374, Calc_Side_Height_At_Joint(&s, 0.0), 0.001);
    // Inclined beam with a haunch, h = 360, v = 15, a_b = 5°, a_v = 12°, L_v = 1000, t_v = 15:
    // 375/0.996195 - 7.5/0.978148 + 1000·(0.212557 - 0.087489)
    // = 376.432 - 7.668 + 125.068 = 493.832.
    s.member.profile.h = 360.0;
    s.member.inclined = 1;
    s.member.alpha_b = 5.0;
    s.member.alpha_v = 12.0;
    s.member.L_v = 1000.0;
    s.member.t_f_v = 15.0;
    EXPECT_NEAR(493.832, Calc_Side_Height_At_Joint(&s, 15.0), 0.001);
    // Haunch on both flanges of an inclined beam still takes the formula; not inclined it does not.
    s.member.double_sided_haunch = 1;
    EXPECT_NEAR(493.832, Calc_Side_Height_At_Joint(&s, 15.0), 0.001);
    s.member.inclined = 0;
    EXPECT_DOUBLE_EQ(360.0, Calc_Side_Height_At_Joint(&s, 15.0));
    EXPECT_EQ(0.0, Calc_Side_Height_At_Joint(nullptr, 0.0));
}

TEST(JointSideGeometry, OffsetBetweenTwoSides) {
    auto g = std::make_unique<Joint_Geometry>();
    Init_Joint_Geometry(g.get());
    g->side[0].member.profile.z_s = 150.0;
    g->side[1].member.profile.z_s = 200.0;
    g->side_offset = 30.0;
    EXPECT_EQ(0.0, Calc_Inclined_Joint_Offset(g.get())); // one side
    g->sides = JOINT_SIDE_BOTH;
    // Horizontal beams: 30 + 200 - 150.
    EXPECT_NEAR(80.0, Calc_Inclined_Joint_Offset(g.get()), 1e-9);
    // A haunch on both sides of the second beam adds its height 600 tan 10°.
    g->side[1].member.haunched = 1;
    g->side[1].member.double_sided_haunch = 1;
    g->side[1].member.L_v = 600.0;
    g->side[1].member.alpha_v = 10.0;
    EXPECT_NEAR(80.0 + 600.0 * std::tan(10.0 * M_PI / 180.0), Calc_Inclined_Joint_Offset(g.get()),
                1e-9);
}

// Depth at the column axis, by hand: z_s/cos a_b, the haunch's shift, tan phi (c + t_p).
TEST(JointSideGeometry, DepthAtColumnAxis) {
    Beam_Side_Data s = {};
    s.member.profile.h = 300.0;
    s.member.profile.z_s = 150.0;
    EXPECT_DOUBLE_EQ(150.0, Calc_Side_Depth_At_Column_Axis(&s, 20.0, 150.0)); // level beam
    s.member.inclined = 1;
    s.member.alpha_b = s.member.alpha_v = 10.0;
    // 150/cos 10° + tan 10°·(150 + 20)
    EXPECT_NEAR(182.289579, Calc_Side_Depth_At_Column_Axis(&s, 20.0, 150.0), 1e-6);
    s.member.inclined = 0;
    s.member.alpha_b = 0.0;
    s.member.haunched = 1;
    s.member.L_v = 600.0;
    // phi 5°, X = 600 - 150 tan 5° = 586.8767: 150 + tan 5°·X + tan 5°·170
    EXPECT_NEAR(216.218131, Calc_Side_Depth_At_Column_Axis(&s, 20.0, 150.0), 1e-6);
    s.member.double_sided_haunch = 1; // only the haunch height 600 tan 10°
    EXPECT_NEAR(255.796188, Calc_Side_Depth_At_Column_Axis(&s, 20.0, 150.0), 1e-6);
    EXPECT_EQ(0.0, Calc_Side_Depth_At_Column_Axis(nullptr, 0.0, 0.0));
}

} // namespace
