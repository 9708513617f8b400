#include "jointcheck/shear_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "resistance/lever_arm.h"
#include "tests/jointcheck/panel_fixture.h"

namespace {

using panel_fixture::Plate;

// Welded IPE 300 on an HE 300 B (S235, gamma_M0 1.0) with full-depth stiffener pairs of
// 12 mm at the beam flanges: d_st = 289.3 mm, h_w = 300 - 2*19 = 262 mm, t_w = 11 mm.
// Under M_d alone the panel carries V = M_d/d_st on its top and bottom edges (EN 1993-1-8
// 5.3(3)), tau = V/(t_w h_w) against f_y/sqrt(3) = 135.677 N/mm².
class ShearPanel : public panel_fixture::Panel_Test {
  protected:
    void SetUp() override {
        Panel_Test::SetUp();
        Column_Data *c = &g->column;
        c->stiffeners = 1;
        c->full_depth_stiffener = 1;
        c->stiffener = Plate(12, 0, 0);
        c->a_st_f = c->a_st_w = 5;
        c->d_st = 289.3;
        record->shear_field_check = 1;
        record->stiffener_check = 1;
        record->buckling_check = 1;
    }
    int Run(FILE *list = nullptr, int level = 2) {
        return Check_Elastic_Shear_Panel(record.get(), 0, result.get(), list, level);
    }
};

TEST_F(ShearPanel, WeldedColumnPanelUnderBeamMoment) {
    r->M_d = 100e6;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
    // V = 100e6/289.3 = 345.66 kN; tau = 345662/(11*262) = 119.94; U = 119.94/135.677.
    EXPECT_NEAR(0.88400, r->U_sw, 5e-5);
    EXPECT_EQ(r->U_sw, r->U);
    EXPECT_EQ(r->U_sw, result->U_max);
    EXPECT_TRUE(Contains(text, "Elastischer Schubfeldnachweis")) << text;
    EXPECT_TRUE(Contains(text, "Stützensteg als ideales Schubfeld")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\b4╬r = -345.66 kN,  F╬\\t4╬r = 345.66 kN")) << text;
    // Shear field at the stiffener cuts: h_l = h_r = 289.3 - 12.
    EXPECT_TRUE(Contains(text, "h╬\\b╬r = 262.0 mm, h╬\\t╬r = 262.0 mm, h╬\\l╬r = 277.3 mm, "
                               "h╬\\r╬r = 277.3 mm"))
        << text;
    EXPECT_TRUE(Contains(text, "max Í╬\\Ed╬r = 119.9 N/mm²")) << text;
    EXPECT_TRUE(Contains(text, "Í╬\\Rd╬r = 135.7 N/mm²  ê  U = 0.884")) << text;
    EXPECT_EQ(0, Lever_Arm_Approximation);
    // The same values without a list.
    const double with_list = r->U_sw;
    r->U_sw = r->U = result->U_max = 0.0;
    EXPECT_EQ(0, Run(nullptr, 2));
    EXPECT_EQ(with_list, r->U_sw);
}

TEST_F(ShearPanel, TwoSidedJointTakesTheMomentDifference) {
    // Both sides IPE 300 at the same level: the panel carries (M_d - M_d2)/d_st.
    g->sides = JOINT_SIDE_BOTH;
    g->side[1] = *s;
    result->side[1].member = r->member;
    struct Case {
        double M_d, M_d2, U;
    } cases[] = {
        {100e6, 100e6, 0.0},                                      // balanced
        {100e6, 40e6, 60e6 / 289.3 / (11.0 * 262.0) / 135.677},   // 0.5304
        {100e6, -40e6, 140e6 / 289.3 / (11.0 * 262.0) / 135.677}, // 1.2376
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.M_d2);
        r->U_sw = r->U = result->U_max = 0.0;
        r->M_d = c.M_d;
        r->M_d2 = c.M_d2;
        std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
        EXPECT_NEAR(c.U, r->U_sw, 5e-5);
        EXPECT_FALSE(Contains(text, "-0.00")) << text;
    }
}

// Flange cleats: the panel keeps l_r = d_st, but its corner forces are the flange forces of
// the cleats' lever arm z = h_b + b - e_o + t_a/2 = 300 + 100 - 40 + 5 = 365 mm, b the leg on
// the column (EN 1993-1-8 Fig. 6.15): F = 100e6/365 = 273.97 kN, tau = 273973/(11*262) =
// 95.07 N/mm², U = 95.07/135.677 = 0.70069.
TEST_F(ShearPanel, FlangeCleatsTakeTheCornerForcesFromTheirLeverArm) {
    s->connection_type = CONNECTION_FLANGE_CLEATS;
    s->cleat_angle.t_w = 10;
    s->cleat_angle.b_fo = 100;
    s->b_a = 180;
    s->e_o = 40;
    r->M_d = 100e6;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
    EXPECT_TRUE(Contains(text, "F╬\\b4╬r = -273.97 kN,  F╬\\t4╬r = 273.97 kN")) << text;
    EXPECT_TRUE(Contains(text, "l╬\\l╬r = 289.3 mm,  l╬\\r╬r = 289.3 mm")) << text;
    EXPECT_NEAR(100e6 / 365.0 / (11.0 * 262.0) / (235.0 / std::sqrt(3.0)), r->U_sw, 5e-6);
}

TEST_F(ShearPanel, StressAtTheDesignValueIsExactlyOne) {
    const double tau_Rd = 235.0 / std::sqrt(3.0);
    r->M_d = (tau_Rd + 0.0004) * 11.0 * 262.0 * 289.3;
    EXPECT_EQ(0, Run());
    EXPECT_EQ(1.0, r->U_sw);
}

TEST_F(ShearPanel, UnboundedPanels) {
    r->M_d = 100e6;
    // Diagonal stiffeners carry the panel force: no check, U_sw as it was.
    g->column.stiffeners = 2;
    r->U_sw = 0.25;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 1)); });
    EXPECT_TRUE(Contains(text, "Kraftübertragung durch Diagonalsteifen")) << text;
    EXPECT_EQ(0.25, r->U_sw);
    // No stiffeners at all: cannot be verified.
    g->column.stiffeners = 0;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Run(list, 1)); });
    EXPECT_TRUE(Contains(text, "keine Steifen zur Begrenzung des Schubfelds vorhanden")) << text;
    EXPECT_TRUE(Contains(text, "kein Nachweis möglich")) << text;
    EXPECT_EQ(0, Lever_Arm_Approximation);
}

TEST_F(ShearPanel, VanishingPanelIsNotComputable) {
    // A column whose flanges fill its depth leaves no web: no division by it.
    g->column.profile.h = 38.0;
    r->M_d = 100e6;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(1, Run(list, 2)); });
    EXPECT_EQ(-1.0, r->U_sw);
    EXPECT_EQ(-1.0, r->U);
    EXPECT_EQ(-1.0, result->U_max);
    EXPECT_FALSE(Contains(text, "nan")) << text;
    EXPECT_FALSE(Contains(text, "inf")) << text;
}

TEST_F(ShearPanel, BeamSpliceWithoutStiffenedHaunchWritesNothing) {
    g->kind = JOINT_KIND_BEAM_SPLICE;
    r->M_d = 100e6;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
    EXPECT_EQ("", text);
    EXPECT_EQ(0.0, r->U_sw);
}

TEST_F(ShearPanel, HaunchPanelOfABeamSplice) {
    // Straight haunch of L_v = 400 mm, section at the joint 500 mm deep, stiffened at both ends;
    // no column: M_4 = -M_d. Edge at the joint l_4 = 500, at the haunch end l_5 = 289.3:
    // F_b4 = -200 kN, F_b5 = -80e6/289.3 = -276.53 kN, T_b = T_t = 76.53 kN over h = 400 mm,
    // tau = 76530/(7.1*400) = 26.95 N/mm², U = 26.95/135.677 = 0.19861.
    g->kind = JOINT_KIND_BEAM_SPLICE;
    record->haunch_check = 1;
    Beam_Member_Data *m = &r->member;
    m->haunched = 1;
    m->stiffeners = 1;
    m->full_depth_stiffener = 1;
    m->L_v = 400;
    m->joint_profile.h = 500;
    r->M_d = 100e6;
    r->M_vd = 80e6;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
    EXPECT_TRUE(Contains(text, "Trägersteg als ideales Schubfeld")) << text;
    EXPECT_FALSE(Contains(text, "Stützensteg")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\b4╬r = -200.00 kN,  F╬\\t4╬r = 200.00 kN,  F╬\\b5╬r = "
                               "-276.53 kN,  F╬\\t5╬r = 276.53 kN"))
        << text;
    EXPECT_NEAR(0.198611, r->U_sw, 5e-6);
    EXPECT_EQ(0, Lever_Arm_Approximation);
    // Without the end stiffeners the haunch is reported and not verified.
    m->full_depth_stiffener = 0;
    r->U_sw = 0.0;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 1)); });
    EXPECT_EQ("", text);
    g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    text = Listed([&](FILE *list) { Run(list, 1); });
    EXPECT_TRUE(Contains(text, "Nachweis wird nicht geführt")) << text;
}

TEST_F(ShearPanel, WebPlateWeldAtLeastAsThickAsThePlateNeedsNoCheck) {
    Column_Data *c = &g->column;
    c->web_plates = 1;
    c->web_plate = Plate(8, 0, 0);
    c->a_s = 8;
    r->M_d = 100e6;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 1)); });
    EXPECT_TRUE(Contains(text, "Schweißnaht um das Stegblech herum: Nachweis nicht erforderlich"))
        << text;
    // One plate adds its thickness to the web: tau = 345662/(19*262).
    EXPECT_NEAR(345661.9 / (19.0 * 262.0) / 135.677, r->U_sw, 5e-5);
    // A thinner weld carries the shear flow tau t_s = 69.44 * 8 = 555.5 N/mm along its axis:
    // tau_par = 555.5/4 = 138.9 N/mm², sqrt(3) * 138.9 = 240.5 against f_1w,d = 360.
    c->a_s = 4;
    r->U_sw = r->U = result->U_max = 0.0;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
    EXPECT_TRUE(Contains(text, "Schweißnaht um das Stegblech herum:\n")) << text;
    EXPECT_NEAR(std::sqrt(3.0) * 345661.9 / (19.0 * 262.0) * 8.0 / 4.0 / 360.0, r->U_sw, 1e-3);
}

} // namespace
