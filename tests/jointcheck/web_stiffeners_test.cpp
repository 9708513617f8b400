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
        EXPECT_EQ(0, Calc_Rib_Dimensions_Forces(&g->column.profile, kind, 1, 1, F, 2, &p, 0.0, a, a,
                                                s_c, 1.0, 1.25, &U, nullptr, nullptr, 0));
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
    double expected =
        std::fmax(Rib_U(RIB_KIND_TENSION, 50e3, 0.0), Rib_U(RIB_KIND_COMPRESSION, 50e3, 0.0));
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
        {300.0, 0.0, 0.0, 100.0},    // no position: takes nothing instead of dividing by 0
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
        snprintf(line, sizeof line, "N╬\\R,z╬r = %.2lf kN  ê  N╬\\R,t╬r = %.2lf kN", c.N_Rz,
                 c.N_Rt);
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

// The rib 10 x 100 x 150 (S235) with its corner cut c_R and welds a_R = 5 under F = 40 kN as
// above, on the working section of two 19 mm flanges and a 10.7 mm web, whose
// clear height 1.5 (150 + 38) - 38 = 244 mm leaves it connected on two sides. With the cut r:
// b_1 = 100 - r, e_F = 100 - b_1/2, l_1 = 150 - r, e_H = 150 - l_1/3, H = F e_F/e_H, and at
// the column F_Ed = (F² + 3 H²)^1/2 against b_1 t_R f_y = 2350 b_1 N, which governs (at the
// beam (H² + 3 F²)^1/2 against 2350 l_1; the welds (F² + H²)^1/2 / (2 b_1) against
// a f_u/(3^1/2 beta_w gamma_M2) = 5 x 207.85 N/mm).
// Flush with the flange below, an end plate t_p = 20 mm covers the rib's corner: the cut is
// at least t_p. r = 20: b_1 = 80, e_F = 60, e_H = 106.67, H = 22.5 kN,
// F_Ed = (1600 + 1518.75)^1/2 = 55.85 kN against 188.0 kN: U = 0.2971.
// r = 10 (welded, or a cut beyond the end plate): b_1 = 90, e_F = 55, e_H = 103.33,
// H = 21.29 kN, F_Ed = (1600 + 1359.8)^1/2 = 54.40 kN against 211.5 kN: U = 0.2572.
// Without a cut of its own (c_R = 0, no flange weld) on a 30 mm end plate r = 30: b_1 = 70,
// e_F = 65, e_H = 110, H = 23.64 kN, F_Ed = (1600 + 1676.0)^1/2 = 57.24 kN against
// 164.5 kN: U = 0.3479 (the welds 0.319); without the end plate's thickness it would be
// r = 0 and U = 0.2252.
TEST_F(WebStiffeners, TriangularRibOnAnEndPlateClearsThePlate) {
    const struct {
        int connection;
        double c_R, t_p, r_R, U;
    } cases[] = {
        {CONNECTION_END_PLATE, 10.0, 20.0, 20.0, 0.29705},
        {CONNECTION_END_PLATE, 10.0, 8.0, 10.0, 0.25723},
        {CONNECTION_WELDED, 10.0, 20.0, 10.0, 0.25723},
        {CONNECTION_END_PLATE, 0.0, 30.0, 30.0, 0.34794},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.connection * 100 + c.t_p);
        r->U_ss = r->U = result->U_max = 0.0;
        r->N_d = 200e3;
        r->M_d = 200e3 * 144.65;
        r->rib_flag = 1;
        r->flange_offset_bottom = 0.0;
        r->welds[2].a = 0.0;
        s->connection_type = c.connection;
        s->end_plate = Plate(c.t_p, 300, 150);
        s->rib = 1;
        s->rib_plate = Plate(10, 100, 150);
        s->a_R = 5;
        s->c_R = c.c_R;
        g->column.stiffeners = 0;
        std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
        EXPECT_TRUE(Contains(text, "N╬\\R,c╬r = 40.00 kN")) << text;
        char cut[64];
        snprintf(cut, sizeof cut, "r╬\\R╬r = r╬\\st╬r = %.1lf mm", c.r_R);
        EXPECT_TRUE(Contains(text, cut)) << text;
        EXPECT_NEAR(c.U, r->U_ss, 0.00005);
        const double with_list = r->U_ss;
        r->U_ss = r->U = result->U_max = 0.0;
        EXPECT_EQ(0, Run());
        EXPECT_EQ(with_list, r->U_ss);
    }
}

TEST_F(WebStiffeners, TensionPlateOfAWeldedFrameCorner) {
    // Welded corner, beam on the column head: the tension plate needs no stiffener flag.
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 1;
    g->column.stiffeners = 0;
    g->tension_plate = Plate(15, 0, 0);
    g->a_z_f = g->a_z_w = 6;
    struct Case {
        double M_d;
        const char *line;
    } cases[] = {
        {100e6, "F╬\\t,Ed╬r = 345.66 kN"},
        {-100e6, "F╬\\t,Ed╬r < 0  ê  vereinfachter Beulnachweis"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.M_d);
        r->U_ss = r->U = result->U_max = 0.0;
        r->M_d = c.M_d;
        std::string text = Listed([&](FILE *list) { Run(list, 1); });
        EXPECT_TRUE(Contains(text, "Nachweis der Stegsteifen / Zugblech")) << text;
        EXPECT_TRUE(Contains(text, c.line)) << text;
        EXPECT_FALSE(Contains(text, "Drucksteife")) << text;
    }
    // In tension the plate 15 x 150 (the beam flange's breadth) carries 345.66 kN at most at
    // 345.66/(15*150*235) = 0.654; its welds may govern.
    r->U_ss = 0.0;
    r->M_d = 100e6;
    EXPECT_EQ(0, Run());
    EXPECT_GE(r->U_ss, 345.66e3 / (15.0 * 150.0 * 235.0) - 1e-4);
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
