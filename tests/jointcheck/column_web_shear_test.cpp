/*
 * Checks the column web shear force, M/z less half the difference of the column shears, both as a
 * returned value and as the line printed for it. Each test sets up side 0 through the fixture's
 * shared geometry, side and result, then calls the calculation with or without a list. Welded
 * sides take z from the profile, while end-plate sides take it from the bolt rows or from the
 * caller. Since the fixture's state persists within a test, later steps build on values set
 * earlier.
 */
#include "jointcheck/column_web_shear.h"

#include "resistance/lever_arm.h"
#include "tests/resistance/side_fixture.h"

namespace {

using side_fixture::Side_Test;

class Column_Web_Shear_Test : public Side_Test {
  protected:
    // A welded side whose flange centres lie 500 mm apart.
    void Welded_500() {
        // The lever arm is the depth less half of each flange thickness: 520 - 20/2 - 20/2 = 500
        // mm.
        s->connection_type = CONNECTION_WELDED;
        Profile_Record *p = &r->member.joint_profile;
        p->h = 520.0;
        p->t_fo = p->t_fu = 20.0;
    }
    // Returns the listed text and passes the force out through V, so one call serves checks on
    // both.
    std::string Line(int detail, double *V) {
        return Listed([&](FILE *list) {
            *V = Calc_Column_Web_Shear_Force(g, 0, result.get(), list, detail);
        });
    }
};

TEST_F(Column_Web_Shear_Test, MomentDifferenceOverLeverArmLessHalfColumnShearDifference) {
    Welded_500();
    struct Case {
        double M_d, M_d2, V_c, V_c2, expected; // Nmm, N
    } cases[] = {
        {100e6, 0.0, 0.0, 0.0, 200000.0},       // 100 kNm / 0.5 m
        {100e6, 40e6, 0.0, 0.0, 120000.0},      // (100 - 40) / 0.5
        {0.0, 0.0, 30000.0, 10000.0, -10000.0}, // -(30 - 10)/2, sign kept
        {100e6, 0.0, 30000.0, 10000.0, 190000.0},
        {50e6, 50e6, 20000.0, 20000.0, 0.0},
        {0.0, 0.0, 0.0, 0.0015, 0.0}, // 0.00075 N counts as 0
    };
    // All four inputs are written on every pass, because the cases share one result record and a
    // value left over would enter the next sum.
    for (const Case &c : cases) {
        r->M_d = c.M_d;
        r->M_d2 = c.M_d2;
        r->V_c = c.V_c;
        r->V_c2 = c.V_c2;
        // The 1e-6 tolerance is finer than the last case's 0.00075 N, so an unrounded remainder
        // would fail there.
        EXPECT_NEAR(Calc_Column_Web_Shear_Force(g, 0, result.get(), nullptr, 2), c.expected, 1e-6)
            << c.M_d << " " << c.M_d2 << " " << c.V_c << " " << c.V_c2;
    }
}

TEST_F(Column_Web_Shear_Test, LineByDetailLevel) {
    Welded_500();
    r->M_d = 100e6;
    double V = 0.0;
    const std::string level2 = Line(2, &V);
    EXPECT_DOUBLE_EQ(V, 200000.0);
    EXPECT_TRUE(Contains(
        level2, "V╬\\c,w,Ed╬r = M╬\\d╬r/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 200.00 kN\n z = 500.0 mm\n"))
        << level2;
    const std::string level1 = Line(1, &V);
    EXPECT_TRUE(Contains(level1, " = 200.00 kN,  z = 500.0 mm\n")) << level1;
    EXPECT_EQ(Line(0, &V).find("V╬\\c,w,Ed"), std::string::npos);
    EXPECT_DOUBLE_EQ(V, 200000.0);

    // Nothing at all for a zero force, even at the highest level.
    r->M_d2 = r->M_d;
    // Equal moments cancel and the column shears are zero, leaving nothing to print.
    EXPECT_EQ(Line(2, &V).find("V╬\\c,w,Ed"), std::string::npos);
    EXPECT_EQ(V, 0.0);
}

TEST_F(Column_Web_Shear_Test, FormulaNamesTheJointsSymbols) {
    Welded_500();
    r->M_d = 100e6;
    double V = 0.0;
    g->sides = JOINT_SIDE_BOTH;
    EXPECT_TRUE(Contains(Line(1, &V), "= (M╬\\d1╬r-M╬\\d2╬r)/z - (V╬\\c1╬r-V╬\\c2╬r)/2"));
    g->kind = JOINT_KIND_FRAME_CORNER;
    // This corner variant prints a single moment; variant 1 below prints the difference of two,
    // and both show one column shear.
    g->corner_variant = 3;
    EXPECT_TRUE(Contains(Line(1, &V), "= M╬\\d╬r/z - V╬\\c╬r/2"));
    g->corner_variant = 1;
    EXPECT_TRUE(Contains(Line(1, &V), "= (M╬\\d1╬r-M╬\\d2╬r)/z - V╬\\c╬r/2"));
}

TEST_F(Column_Web_Shear_Test, NoLeverArmDropsTheMomentTerm) {
    s->connection_type = CONNECTION_WELDED;
    // An empty profile gives no distance between flange centres, so only -(20 - 0)/2 = -10 kN
    // remains despite the 100 kNm moment.
    r->member.joint_profile = Profile_Record{};
    r->M_d = 100e6;
    r->V_c = 20000.0;
    double V = 0.0;
    const std::string text = Line(2, &V);
    EXPECT_DOUBLE_EQ(V, -10000.0);
    EXPECT_TRUE(Contains(text, "V╬\\c,w,Ed╬r = -(V╬\\c1╬r-V╬\\c2╬r)/2 = -10.00 kN\n")) << text;
    EXPECT_EQ(text.find("z = "), std::string::npos);
}

TEST_F(Column_Web_Shear_Test, EndPlateSideNamesItsLeverArm) {
    // One tension row 250 mm above the compression point: z_eq of a single row is h_r.
    One_Row(250.0);
    r->M_d = 50e6;
    r->load_state = 0;
    double V = 0.0;
    const std::string text = Line(2, &V);
    const double z = Calc_Lever_Arm_By_Joint_Type(g, 0, r, nullptr, nullptr, nullptr, 0);
    // Stops the test before the division below if the rows yield no lever arm.
    ASSERT_GT(z, 0.001);
    EXPECT_NEAR(V, 50e6 / z, 1e-6);
    EXPECT_TRUE(Contains(text, "\n z = z╬\\eq╬r = ")) << text;
    // The load state selects the printed symbol: z_eq for 0, z_b for 1.
    r->load_state = 1;
    EXPECT_TRUE(Contains(Line(2, &V), "\n z = z╬\\b╬r = "));
}

// A caller holding the end-plate lever arm hands it in: the force is the one computed with it,
// bit for bit where it is the side's own; a welded side keeps its flange centres' distance.
TEST_F(Column_Web_Shear_Test, GivenLeverArmServesAnEndPlateSideOnly) {
    One_Row(250.0);
    r->M_d = 50e6;
    r->V_c = 30000.0;
    r->V_c2 = 10000.0;
    r->load_state = 0;
    const double z = Calc_Lever_Arm_By_Joint_Type(g, 0, r, nullptr, nullptr, nullptr, 0);
    ASSERT_GT(z, 0.001);
    EXPECT_EQ(Calc_Column_Web_Shear_Force_Given_Lever_Arm(g, 0, result.get(), z),
              Calc_Column_Web_Shear_Force(g, 0, result.get(), nullptr, 0));
    // 50 kNm / 0.4 m - (30 - 10) kN / 2
    EXPECT_NEAR(Calc_Column_Web_Shear_Force_Given_Lever_Arm(g, 0, result.get(), 400.0), 115000.0,
                1e-6);

    Welded_500();
    r->M_d = 100e6;
    // Clears the shears set for the end-plate part, which would otherwise take 10 kN off the
    // expected 200 kN.
    r->V_c = r->V_c2 = 0.0;
    // The 123 mm handed in is ignored: 100 kNm / 0.5 m gives 200 kN, whereas 123 mm would give
    // about 813 kN.
    EXPECT_NEAR(Calc_Column_Web_Shear_Force_Given_Lever_Arm(g, 0, result.get(), 123.0), 200000.0,
                1e-6);
}

} // namespace
