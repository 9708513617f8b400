#include "jointcheck/web_stiffeners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "oli/result_marks.h"
#include "resistance/rib_checks.h"
#include "tests/jointcheck/panel_fixture.h"

namespace {

using panel_fixture::Plate;

// Welded IPE 300 on an HE 300 B with 12 mm stiffener pairs (welds 5 mm): z = 289.3 mm,
// z_bo = z_bu = 144.65 mm; N_R,t = (-N z_bu + M)/z, N_R,c = (N z_bo + M)/z without shear.
class WebStiffeners : public panel_fixture::Panel_Test {
  protected:
    void SetUp() override {
        Panel_Test::SetUp();
        Column_Data *c = &g->column;
        c->stiffeners = 1;
        c->stiffener = Plate(12, 0, 0);
        c->a_st_f = c->a_st_w = 5;
        c->d_st = 289.3;
    }
    // Utilisation of one rib pair of the column under F, as the rib check gives it.
    double Rib_U(int kind, double F, double s_c, double a = 5, double t = 12) {
        double U = 0.0;
        Steel_Plate p = Plate(t, 0, 0);
        EXPECT_EQ(0, Calc_Rib_Dimensions_Forces(&g->column.profile, kind, 1, 1, F, 2, &p, 0.0, a,
                                                a, s_c, 1.0, 1.25, &U, nullptr, nullptr, 0));
        return U;
    }
    int Run(FILE *list = nullptr, int level = 1) {
        return Check_Web_Stiffeners(record.get(), 0, result.get(), 0, list, level);
    }
};

TEST_F(WebStiffeners, NegativeCompressionForceIsCheckedAsTensionStiffener) {
    // M_d = -50 kN * 289.3 mm: N_R,c = N_R,t = -50 kN.
    r->M_d = -50e3 * 289.3;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 1)); });
    EXPECT_TRUE(Contains(text, "Nachweis der Stegsteifen")) << text;
    EXPECT_TRUE(Contains(text, std::string("F╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit "
                                           "F╬\\t,Ed╬r = 50.00 kN ") +
                                   Get_Blue_Exclamation_Mark()))
        << text;
    EXPECT_TRUE(Contains(text, "F╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = "
                               "50.00 kN "))
        << text;
    EXPECT_TRUE(Contains(text, "N╬\\R,c╬r = (N╬\\d╬r")) << text;
    EXPECT_TRUE(Contains(text, " = -50.00 kN < 0 (Zugkraft)")) << text;
    // The compression stiffener as a tension rib, the tension stiffener as a compression rib.
    double expected = std::fmax(Rib_U(RIB_KIND_TENSION, 50e3, 0.0),
                                Rib_U(RIB_KIND_COMPRESSION, 50e3, 0.0));
    EXPECT_NEAR(expected, r->U_ss, 1e-9);
    EXPECT_NEAR(r->U_ss, r->U, 1e-12);
    EXPECT_NEAR(r->U_ss, result->U_max, 1e-12);
}

TEST_F(WebStiffeners, ContactShareAboveThreeQuartersCountsAsThreeQuarters) {
    // N = 200 kN, M = 200 kN * z_bo: N_R,t = 0, N_R,c = 400 * 144.65 / 289.3 = 200 kN.
    r->N_d = 200e3;
    r->M_d = 200e3 * 144.65;
    s->side_value_5 = 0.9;
    // Thick plates and thin welds, so that the relieved welds govern.
    g->column.a_st_f = g->column.a_st_w = 3;
    g->column.stiffener = Plate(30, 0, 0);
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 1)); });
    EXPECT_TRUE(Contains(text, " = 200.00 kN")) << text;
    EXPECT_FALSE(Contains(text, "N╬\\R,t╬r")) << text;
    EXPECT_NEAR(Rib_U(RIB_KIND_COMPRESSION, 200e3, 0.75, 3, 30), r->U_ss, 1e-9);
    EXPECT_GT(std::fabs(Rib_U(RIB_KIND_COMPRESSION, 200e3, 0.9, 3, 30) - r->U_ss), 1e-3);
}

TEST_F(WebStiffeners, IntermediateStiffenerSharesTheTensionForce) {
    // M = 100 kN * z: N_R,t = 100 kN before the intermediate stiffener.
    struct Case {
        double d_st, d_st_z, N_Rz, N_Rt; // mm, kN
    } cases[] = {
        {289.3, 284.3, 100.0, 0.0},  // 5 mm from the tension level, within t_st = 12
        {300.0, 200.0, 5.35, 94.65}, // 100 * (300 - 289.3) / 200
        {400.0, 350.0, 0.0, 100.0},  // above the tension level: takes nothing (no line)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.d_st_z);
        r->U_ss = 0.0;
        r->M_d = 100e3 * 289.3;
        g->column.d_st = c.d_st;
        s->intermediate_stiffeners = 1;
        s->d_st_z = c.d_st_z;
        std::string text = Listed([&](FILE *list) { Run(list, 1); });
        char line[128];
        snprintf(line, sizeof line, "N╬\\R,z╬r = %.2lf kN  ê  N╬\\R,t╬r = %.2lf kN", c.N_Rz, c.N_Rt);
        EXPECT_EQ(c.N_Rz > 0.0, Contains(text, line)) << text;
        EXPECT_EQ(c.N_Rz > 0.0, Contains(text, "Zwischensteife")) << text;
    }
}

TEST_F(WebStiffeners, NothingToCheck) {
    // A beam splice without beam stiffener and rib: nothing at all.
    g->kind = JOINT_KIND_BEAM_SPLICE;
    r->M_d = 100e6;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
    EXPECT_EQ("", text);
    EXPECT_EQ(0.0, r->U_ss);
    // A 2 mm plate is no stiffener: heading, no check, U_ss stays.
    g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    g->column.stiffener = Plate(2.0, 0, 0);
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
    EXPECT_TRUE(Contains(text, "Nachweis der Stegsteifen")) << text;
    EXPECT_FALSE(Contains(text, "Drucksteife")) << text;
    EXPECT_EQ(0.0, r->U_ss);
}

TEST_F(WebStiffeners, ZeroLeverArmTakesTheTensionFlangeForce) {
    Init_Profile_Record(&r->member.joint_profile);
    Init_Profile_Record(&r->member.profile);
    r->N_bt = 80e3;
    r->M_d = 100e6;
    std::string text = Listed([&](FILE *list) { Run(list, 1); });
    EXPECT_TRUE(Contains(text, "N╬\\R,t╬r = N╬\\t╬r = 80.00 kN")) << text;
    EXPECT_NEAR(Rib_U(RIB_KIND_TENSION, 80e3, 0.0), r->U_ss, 1e-9);
}

TEST_F(WebStiffeners, TriangularRibTakesAFifthOfTheCompressionForce) {
    // N_R,c = 200 kN as above; the rib takes 20 % = 40 kN, checked as one triangular rib.
    r->N_d = 200e3;
    r->M_d = 200e3 * 144.65;
    r->rib_flag = 1;
    s->rib = 1;
    s->rib_plate = Plate(10, 100, 150);
    s->a_R = 5;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
    EXPECT_TRUE(Contains(text, "Dreieckrippe (Druck)")) << text;
    EXPECT_TRUE(Contains(text, "Annahme: F╬\\c,Ed╬r = 20%")) << text;
    EXPECT_TRUE(Contains(text, "N╬\\R,c╬r = 40.00 kN")) << text;
    EXPECT_FALSE(Contains(text, "Die Zugsteife wird nicht nachgewiesen")) << text;
    EXPECT_GT(r->U_ss, 0.0);
}

TEST_F(WebStiffeners, SameValuesWithoutList) {
    r->N_d = 50e3;
    r->M_d = 120e6;
    Listed([&](FILE *list) { Run(list, 2); });
    double with_list = r->U_ss;
    r->U_ss = r->U = result->U_max = 0.0;
    Run(nullptr, 2);
    EXPECT_GT(with_list, 0.0);
    EXPECT_EQ(with_list, r->U_ss);
}

} // namespace
