// Member sections: plate chains with holes and stiffener joints, stress points on the lines
// of the model and their stresses under the six internal forces.
#include "profile/member_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "profile/profile_section_values.h"
#include "section/section_cache.h"
#include "section/dwqb_model.h"
#include "section/dwqb_switches.h"

namespace {

class Member_Section : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_All();
        Init_Member_Section_Record(&sec);
    }
    void TearDown() override { Reset_All(); }
    static void Reset_All() {
        Reset_Profile_Section_Values();
        Reset_Member_Section();
        Reset_DWQB_Engine();
        Reset_DWQB_Switches();
        Reset_Section_Cache();
    }
    void Flat_Bar(double h, double t) {
        sec.profile.kind = PROFILE_KIND_PARAMETRISED;
        sec.profile.type = 1;
        sec.profile.h = h;
        sec.profile.t_w = t;
    }
    void Point(int i, int flags, double y, double z) {
        sec.point[i].id = i;
        sec.point[i].flags = flags;
        sec.point[i].y = y;
        sec.point[i].z = z;
        if (sec.n_points <= i)
            sec.n_points = i + 1;
    }
    Member_Section_Record sec;
};

// (start z, end z) of every line along the plate, in mm.
std::vector<std::pair<double, double>> Line_Spans_z() {
    std::vector<std::pair<double, double>> v;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        v.push_back({l->start->z * 10, l->end->z * 10});
    return v;
}

TEST_F(Member_Section, Hole_Splits_The_Plate_And_A_Point_In_Its_Gap_Fails) {
    Flat_Bar(200, 10);
    sec.holes[0].diameter[0] = 22;
    sec.holes[0].position[0] = 50;
    Point(0, SP_WEB, 0, 100);
    ASSERT_EQ(Calc_Profile_Section_Values(&sec.profile, sec.layout, sec.holes, 0, sec.n_points,
                                          sec.point),
              0);
    auto spans = Line_Spans_z();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_NEAR(spans[0].first, 0, 1e-9);
    EXPECT_NEAR(spans[0].second, 39, 1e-9);
    EXPECT_NEAR(spans[1].first, 61, 1e-9);
    EXPECT_NEAR(spans[1].second, 200, 1e-9);
    EXPECT_EQ(sec.point[0].line_id, 2);
    // Net area by hand.
    EXPECT_NEAR(sec.profile.A, (200 - 22) * 10, 1.0);

    sec.point[0].line_id = 0;
    sec.point[0].z = 45;
    EXPECT_EQ(Calc_Profile_Section_Values(&sec.profile, sec.layout, sec.holes, 0, sec.n_points,
                                          sec.point),
              1);
    EXPECT_EQ(sec.point[0].line_id, 0);
}

TEST_F(Member_Section, Joints_And_Holes_Make_Segments_Of_The_Chain) {
    Flat_Bar(200, 10);
    sec.layout[0].count = 2;
    sec.layout[0].spacing[0] = 60;
    sec.layout[0].spacing[1] = 80;
    const double pos[3] = {30, 100, 170};
    for (int i = 0; i < 3; i++) {
        sec.holes[0].diameter[i] = 22;
        sec.holes[0].position[i] = pos[i];
    }
    // A point exactly at the joint z = 60 matches both lines and keeps the later one.
    Point(0, SP_WEB, 0, 60);
    ASSERT_EQ(Calc_Profile_Section_Values(&sec.profile, sec.layout, sec.holes, 0, sec.n_points,
                                          sec.point),
              0);
    auto spans = Line_Spans_z();
    const double expected[6][2] = {{0, 19}, {41, 60}, {60, 89}, {111, 140}, {140, 159}, {181, 200}};
    ASSERT_EQ(spans.size(), 6u);
    for (int i = 0; i < 6; i++) {
        EXPECT_NEAR(spans[i].first, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(spans[i].second, expected[i][1], 1e-9) << i;
    }
    EXPECT_EQ(sec.point[0].line_id, 3);

    // A count of -1 drops every hole and joint; 0 keeps hole 0 only.
    sec.point[0].line_id = 0;
    sec.layout[0].count = -1;
    ASSERT_EQ(Calc_Profile_Section_Values(&sec.profile, sec.layout, sec.holes, 0, 0, nullptr), 0);
    EXPECT_EQ(Line_Spans_z().size(), 1u);
    sec.layout[0].count = 0;
    ASSERT_EQ(Calc_Profile_Section_Values(&sec.profile, sec.layout, sec.holes, 0, 0, nullptr), 0);
    EXPECT_EQ(Line_Spans_z().size(), 2u);
}

TEST_F(Member_Section, Flat_Bar_Stiffener_Stands_At_The_Web_Joint) {
    sec.profile.kind = PROFILE_KIND_PARAMETRISED;
    sec.profile.type = 4;
    sec.profile.h = 300;
    sec.profile.t_w = 10;
    sec.profile.b_fo = sec.profile.b_fu = 150;
    sec.profile.t_fo = sec.profile.t_fu = 10;
    sec.layout[0].count = 1;
    sec.layout[0].spacing[0] = 120;
    sec.layout[0].profile.type = 1;
    sec.layout[0].profile.h = 50;
    sec.layout[0].profile.t_w = 8;
    ASSERT_EQ(Calc_Profile_Section_Values(&sec.profile, sec.layout, sec.holes, 0, 0, nullptr), 0);
    // Web joint at z = t_fo + 120 with a plate towards +y reaching t_w/2 + 50.
    bool joint = false, tip = false;
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next) {
        if (fabs(n->y) < 1e-9 && fabs(n->z * 10 - 130) < 1e-9)
            joint = true;
        if (fabs(n->y * 10 - 55) < 1e-9 && fabs(n->z * 10 - 130) < 1e-9)
            tip = true;
    }
    EXPECT_TRUE(joint);
    EXPECT_TRUE(tip);
    double a = 2 * 150 * 10 + 280 * 10 + 50 * 8; // flanges, clear web, stiffener off the web face
    EXPECT_NEAR(sec.profile.A, a, 0.01 * a);
}

// Flat bar 200 x 10: sigma = N/A + M/W with W = 10 * 200^2 / 6, tau = 1.5 V / A at mid-height.
TEST_F(Member_Section, Stresses_At_The_Points_Follow_The_Forces) {
    Flat_Bar(200, 10);
    Point(0, SP_WEB, 0, 0);
    Point(1, SP_WEB, 0, 100);
    Point(2, SP_WEB, 0, 200);
    ASSERT_EQ(Calc_Section_Point_Stresses(&sec, nullptr, nullptr), 0);
    Section_Forces f;
    Clear_Section_Forces(&f);
    f.N = 100000;       // 100 kN
    f.M_y = 10000000;   // 10 kNm
    f.V_z = 40000;      // 40 kN
    ASSERT_EQ(Calc_Section_Point_Stresses(&sec, &f, nullptr), 0);
    const double w = 10 * 200 * 200 / 6.0, sn = 50, sm = 1e7 / w;
    EXPECT_NEAR(sec.point[1].sigma, sn, 0.5);
    EXPECT_NEAR(std::fabs(sec.point[0].sigma - sn), sm, 0.01 * sm);
    EXPECT_NEAR(sec.point[0].sigma + sec.point[2].sigma, 2 * sn, 0.5);
    EXPECT_NEAR(std::fabs(sec.point[1].tau), 1.5 * 40000 / 2000, 0.3);
    EXPECT_NEAR(sec.point[1].sigma_v,
                sqrt(sec.point[1].sigma * sec.point[1].sigma + 3 * sec.point[1].tau * sec.point[1].tau),
                1e-6);

    // Forces all below 0.001: the stresses stay.
    Section_Forces tiny;
    Clear_Section_Forces(&tiny);
    tiny.N = 0.0005;
    ASSERT_EQ(Calc_Section_Point_Stresses(&sec, &tiny, nullptr), 0);
    EXPECT_NEAR(sec.point[1].sigma, sn, 0.5);
}

// A torsion moment alone gives the open section's shear t T / I_T at the faces (about
// 15 N/mm2 for T = 0.1 kNm on 200 x 10), not zero.
TEST_F(Member_Section, Torsion_Alone_Gives_Shear) {
    Flat_Bar(200, 10);
    Point(0, SP_WEB, 5, 100);
    ASSERT_EQ(Calc_Section_Point_Stresses(&sec, nullptr, nullptr), 0);
    Section_Forces f;
    Clear_Section_Forces(&f);
    f.T = 100000;
    ASSERT_EQ(Calc_Section_Point_Stresses(&sec, &f, nullptr), 0);
    EXPECT_NEAR(std::fabs(sec.point[0].tau), 1e5 * 10 / (200 * 1000 / 3.0), 1.0);
    EXPECT_NEAR(sec.point[0].sigma, 0.0, 1e-9);
}

// Set up again after the geometry changed: the old line ids do not survive, so a point that
// now lies in a hole is found out.
TEST_F(Member_Section, Set_Up_Again_Forgets_Old_Line_Ids) {
    Flat_Bar(200, 10);
    Point(0, SP_WEB, 0, 45);
    Point(1, SP_WEB, 0, 150);
    sec.point[1].id = -1; // not in use: skipped
    ASSERT_EQ(Calc_Section_Point_Stresses(&sec, nullptr, nullptr), 0);
    EXPECT_EQ(sec.point[0].line_id, 1);
    EXPECT_EQ(sec.point[1].line_id, 0);
    sec.holes[0].diameter[0] = 22;
    sec.holes[0].position[0] = 50;
    EXPECT_EQ(Calc_Section_Point_Stresses(&sec, nullptr, nullptr), 1);
    EXPECT_EQ(sec.point[0].line_id, 0);
}

TEST_F(Member_Section, Points_On_A_Ring_Take_The_Chord_Lines) {
    sec.profile.kind = PROFILE_KIND_PARAMETRISED;
    sec.profile.type = 9;
    sec.profile.h = 100;
    sec.profile.t_w = 10;
    Point(0, SP_WEB, 0, 45);  // node 1: first match line 1, turned into 32
    Point(1, SP_WEB, 0, -45); // opposite node 17: lines 16 and 17, the first wins
    ASSERT_EQ(Calc_Section_Point_Stresses(&sec, nullptr, nullptr), 0);
    EXPECT_EQ(sec.point[0].line_id, 32);
    EXPECT_EQ(sec.point[1].line_id, 16);
}

TEST_F(Member_Section, Stiffener_Offsets_Of_Two_Point_Stiffeners) {
    Profile_Record c;
    Init_Profile_Record(&c);
    c.type = 12;
    c.h = 100;
    c.t_fo = 8;
    double a = 1, w = 1, o = 1, g = 1;
    Calc_Stiffener_Offsets(&c, 10, &a, &w, &o, &g);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(o, 0.0);
    EXPECT_NEAR(g, 46, 1e-12);
    EXPECT_TRUE(Is_Two_Point_Stiffener(&c));
    c.type = 1;
    EXPECT_FALSE(Is_Two_Point_Stiffener(&c));
    Calc_Stiffener_Offsets(&c, 10, &a, &w, &o, &g);
    EXPECT_EQ(g, 0.0);
}

// Channel 100 x 8 (flange), trapezoid h 50, t_w 4, top 30, foot 90 (tan a = 30 / 50 = 0.6,
// cos a = 0.857493), flat bar 10 thick; host plate 10 mm.
TEST_F(Member_Section, Stiffener_Contact_Thickness_And_Foot_Width) {
    Profile_Record c, tr, fl;
    Init_Profile_Record(&c);
    c.type = 12, c.h = 100, c.t_w = 6, c.t_fo = 8;
    Init_Profile_Record(&tr);
    tr.type = 17, tr.h = 50, tr.t_w = 4, tr.b_fo = 30, tr.t_fo = 4, tr.b_fu = 90;
    Init_Profile_Record(&fl);
    fl.type = 1, fl.h = 80, fl.t_w = 10;
    EXPECT_EQ(Get_Stiffener_Contact_Thickness(nullptr), 0.0);
    EXPECT_EQ(Get_Stiffener_Contact_Thickness(&c), 8.0);
    EXPECT_NEAR(Get_Stiffener_Contact_Thickness(&tr), 4 / 0.8574929257, 1e-6);
    EXPECT_EQ(Get_Stiffener_Contact_Thickness(&fl), 10.0);
    // Outer faces (the start mode): the channel's full height, the flat bar's thickness.
    EXPECT_EQ(Get_Stiffener_Width_Mode(), 1);
    EXPECT_NEAR(Calc_Stiffener_Foot_Width(&c, 10), 100.0, 1e-12);
    EXPECT_NEAR(Calc_Stiffener_Foot_Width(&fl, 10), 10.0, 1e-12);
    const double trapezoid = 90 + 10 * 0.6 - 4 / 0.8574929257;
    EXPECT_NEAR(Calc_Stiffener_Foot_Width(&tr, 10), trapezoid, 1e-6);
    // Centre lines: the channel between its flange centres, nothing for the flat bar.
    EXPECT_EQ(Set_Stiffener_Width_Mode(0), 1);
    EXPECT_NEAR(Calc_Stiffener_Foot_Width(&c, 10), 92.0, 1e-12);
    EXPECT_EQ(Calc_Stiffener_Foot_Width(&fl, 10), 0.0);
    EXPECT_NEAR(Calc_Stiffener_Foot_Width(&tr, 10), trapezoid, 1e-6);
    EXPECT_EQ(Calc_Stiffener_Foot_Width(nullptr, 10), 0.0);
    Reset_Member_Section();
    EXPECT_EQ(Get_Stiffener_Width_Mode(), 1);
}

} // namespace

namespace {

std::string Section_Line(Member_Section_Record *sec, int mode, int plastic, int *result) {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    *result = Write_Profile_Section_Values(sec, &sec->profile, f, mode, plastic);
    fclose(f);
    std::string text(buffer, size);
    free(buffer);
    return text;
}

// Flat bar 200 x 10 with a hole of 22 at 50 from the top: net A 17.80 cm2; the centroid moves
// down to (2000 * 100 - 220 * 50) / 1780 = 106.2 mm; I_y of the net section by hand.
TEST_F(Member_Section, Net_Section_Values_Line) {
    Flat_Bar(200, 10);
    sec.holes[0].diameter[0] = 22;
    sec.holes[0].position[0] = 50;
    int result = -1;
    std::string text = Section_Line(&sec, 1, 0, &result);
    EXPECT_EQ(result, 0);
    const double zs = (2000.0 * 100 - 220 * 50) / 1780;
    const double iy = 10 * pow(200, 3) / 12 + 2000 * pow(100 - zs, 2) -
                      (10 * pow(22, 3) / 12 + 220 * pow(50 - zs, 2));
    char expected[200];
    snprintf(expected, sizeof expected, "A = 17.80 cm²,  z╬\\s╬r = %.1f mm, I╬\\y╬r = %.2f cm╬/4╬r",
             zs, iy * 1e-4);
    EXPECT_NE(text.find(std::string("Querschnittswerte: ") + expected), std::string::npos) << text;
    // Mode 0 or no list: nothing.
    EXPECT_EQ(Section_Line(&sec, 0, 0, &result), "");
    EXPECT_EQ(Write_Profile_Section_Values(&sec, &sec.profile, nullptr, 1, 0), 0);
    // A profile without a type has no values: the one red line and 1.
    sec.profile.type = 0;
    text = Section_Line(&sec, 1, 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_NE(text.find("Querschnittswerte nicht ermittelbar"), std::string::npos) << text;
}

} // namespace
