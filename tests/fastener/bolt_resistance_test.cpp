// Resistances of one fastener against hand calculations after EN 1993-1-8 section 3
// with the tabulated stress areas (M20: A_s = 245 mm²).
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "bolted_fixture.h"
#include "tests/material/grade_rows.h"

namespace {

class BoltResistance : public Bolted_Fixture {};

TEST(SlipHoleFactor, RowsOfTheStandardTable) {
    auto rows = grade_rows::Read_Rows(std::string(STAHL_TEST_DATA) + "/slip_hole_rows.txt");
    ASSERT_EQ(6u, rows.size());
    for (const auto &cells : rows)
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[1]),
                         Slip_Hole_Factor[std::atoi(cells[0].c_str())]);
}

TEST_F(BoltResistance, ShearPerShearPlane) {
    c.options |= BOLTED_THREAD_IN_SHEAR_PLANE;
    EXPECT_EQ(0, Calc_Bolt_Shear_Resistance(&c, nullptr, 0));
    EXPECT_NEAR(94080, c.results.F_v_Rd, 0.01); // 0.6 x 800 x 245 / 1.25
    Make_Connection(6, 6);
    c.options |= BOLTED_THREAD_IN_SHEAR_PLANE;
    Calc_Bolt_Shear_Resistance(&c, nullptr, 0);
    EXPECT_NEAR(98000, c.results.F_v_Rd, 0.01); // 0.5 x 1000 x 245 / 1.25
    c.options = 0;                              // shank: 0.6 x 1000 x 314.16 / 1.25
    Calc_Bolt_Shear_Resistance(&c, nullptr, 0);
    EXPECT_NEAR(0.6 * 1000 * M_PI * 100 / 1.25, c.results.F_v_Rd, 1e-6);
}

TEST_F(BoltResistance, LongJointAndPackingPlates) {
    c.options |= BOLTED_THREAD_IN_SHEAR_PLANE;
    const struct {
        double L_j, beta;
    } joints[] = {{400, 0.975}, {1500, 0.75}, {300, 1.0}, {0, 1.0}};
    for (const auto &j : joints) {
        c.L_j = j.L_j;
        Calc_Bolt_Shear_Resistance(&c, nullptr, 0);
        EXPECT_NEAR(94080 * j.beta, c.results.F_v_Rd, 0.01) << j.L_j;
    }
    c.L_j = 0;
    c.packing = 1;
    c.t_p = 10; // beta_p = 180 / 190
    Calc_Bolt_Shear_Resistance(&c, nullptr, 0);
    EXPECT_NEAR(94080 * 180.0 / 190.0, c.results.F_v_Rd, 0.01);
    std::string text = Listed([&](FILE *list) { Calc_Bolt_Shear_Resistance(&c, list, 1); });
    EXPECT_TRUE(Contains(text, "= 0.95  ê  F╬\\v,Rd╬r = 89.13 kN\n"));
    c.t_p = 6;
    Calc_Bolt_Shear_Resistance(&c, nullptr, 0);
    EXPECT_NEAR(94080, c.results.F_v_Rd, 0.01);
}

TEST_F(BoltResistance, M12BoltsInTwoMillimetreHoles) {
    Make_Connection(4, 5);
    c.fastener.hole_type = HOLE_OVERSIZE;
    c.fastener.hole_allowance = 2.0;
    double factor = 0;
    EXPECT_EQ(1, Get_M12_Clearance_Shear_Factor(&c.fastener, &factor));
    EXPECT_DOUBLE_EQ(0.85, factor);
    Calc_Bolt_Shear_Resistance(&c, nullptr, 0);
    EXPECT_NEAR(0.85 * 0.6 * 800 * M_PI * 36 / 1.25, c.results.F_v_Rd, 1e-6);
    c.fastener.hole_type = HOLE_NORMAL; // clearance 1 mm
    EXPECT_EQ(0, Get_M12_Clearance_Shear_Factor(&c.fastener, &factor));
    EXPECT_DOUBLE_EQ(1.0, factor);
    Make_Connection(4, 0);
    c.fastener.hole_type = HOLE_OVERSIZE;
    c.fastener.hole_allowance = 2.0;
    EXPECT_EQ(1, Get_M12_Clearance_Shear_Factor(&c.fastener, &factor));
    EXPECT_DOUBLE_EQ(1.0, factor); // class 4.6
}

TEST_F(BoltResistance, OversizeHoleHasNoShearAndReducedBearing) {
    c.fastener.hole_type = HOLE_OVERSIZE;
    c.fastener.hole_allowance = 3.0;
    c.p_1 = 0;
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Bolt_Shear_Resistance(&c, list, 1)); });
    EXPECT_DOUBLE_EQ(0, c.results.F_v_Rd);
    EXPECT_TRUE(Contains(text, "Eine Abschertragfähigkeit wird bei Schraubenlöchern mit großem "
                               "Lochspiel nicht angesetzt.\n"));
    Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 1);
    // d_0 = 23: alpha_b = 30/69, k_1 = 2.5; x 0.8
    EXPECT_NEAR(0.8 * 2.5 * (30.0 / 69) * 360 * 20 * 10 / 1.25, c.results.F_b_Rd_1, 1e-6);
}

TEST_F(BoltResistance, BearingFactorsInAndAcrossTheForce) {
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Fastener_Bearing_Resistance(&c, list, 2, 1)); });
    // alpha_d,a = 30/66 = 0.4545, alpha_d,i = 70/66 - 0.25 = 0.8106, k_1 = 2.5
    EXPECT_TRUE(Contains(text, "= 0.45  (am Rand liegende Schraube)\n"));
    EXPECT_TRUE(Contains(text, "= 0.81  (innen liegende Schraube)\n"));
    EXPECT_TRUE(Contains(text, "k╬\\1╬r = 2.50\n"));
    EXPECT_NEAR(2.5 * (30.0 / 66) * 360 * 20 * 10 / 1.25, c.results.F_b_Rd_1, 1e-6);
    EXPECT_NEAR(65454.55, c.results.F_b_Rd_1, 0.01);

    c.e_2 = 40;
    c.p_2 = 60; // k_1 = min(2.8 x 40/22 - 1.7, 1.4 x 60/22 - 1.7, 2.5) = 2.118
    Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 2);
    EXPECT_NEAR((1.4 * 60 / 22 - 1.7) * (30.0 / 66) * 360 * 20 * 10 / 1.25, c.results.F_b_Rd_2,
                1e-6);
}

// The edge terms of EN 1993-1-8 Table 3.4 where they govern: across the force k_1 of an edge
// bolt, min(2.8 e_2/d_0 - 1.7, 1.4 p_2/d_0 - 1.7, 2.5), along it alpha_d of an end bolt,
// e_1/(3 d_0), against p_1/(3 d_0) - 1/4 of an inner one (alpha_b = min(alpha_d, f_ub/f_u, 1),
// f_ub/f_u = 800/360 = 2.22). M20 8.8 (d_0 = 22) in 10 mm S235 (f_u = 360), gamma_M2 = 1.25:
// F_b,Rd = k_1 alpha_b x 360 x 20 x 10 / 1.25 = k_1 alpha_b x 57.6 kN.
//   across, inner along: e_2 30, p_2 70, e_1 none, p_1 70:
//     k_1 = min(3.8182 - 1.7, 4.4545 - 1.7, 2.5) = 2.1182, alpha_b = 70/66 - 0.25 = 0.8106,
//     F = 2.1182 x 0.8106 x 57.6 = 98.90 kN
//   across in one column (no p_2), end along: e_2 25, e_1 30, p_1 70:
//     k_1 = min(2.8 x 25/22 - 1.7, 2.5) = 1.4818, alpha_b = 30/66 = 0.4545, F = 38.80 kN
//   a corner bolt: e_2 30, p_2 70, e_1 30, p_1 70: 2.1182 x 0.4545 x 57.6 = 55.46 kN
//   along alone (one end bolt, nothing across): e_1 40: k_1 = 2.5, alpha_b = 40/66 = 0.6061,
//     F = 87.27 kN
//   across far from the edge: e_2 40, no p_2: 2.8 x 40/22 - 1.7 = 3.39, k_1 = 2.5; inner
//     along alpha_b = 0.8106: F = 2.5 x 0.8106 x 57.6 = 116.73 kN
TEST_F(BoltResistance, BearingEdgeTermsAcrossAndAlongTheForce) {
    const struct {
        const char *what;
        double e_1, p_1, e_2, p_2;
        double F;        // N
        const char *k_1; // the list's k_1 of the edge bolt, with its line's end
    } cases[] = {
        {"across, inner along", 0, 70, 30, 70, 98899.83, "= 2.12  (am Rand liegende Schraube)\n"},
        {"across in one column, end along", 30, 70, 25, 0, 38796.69,
         "= 1.48  (am Rand liegende Schraube)\n"},
        {"a corner bolt", 30, 70, 30, 70, 55457.85, "= 2.12  (am Rand liegende Schraube)\n"},
        {"along alone", 40, 0, 0, 0, 87272.73, "k╬\\1╬r = 2.50\n"},
        {"across far from the edge", 0, 70, 40, 0, 116727.27, "k╬\\1╬r = 2.50  (der kleinste"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        c.e_11 = c.e_12 = k.e_1;
        c.p_1 = k.p_1;
        c.e_2 = k.e_2;
        c.p_2 = k.p_2;
        std::string text = Listed(
            [&](FILE *list) { EXPECT_EQ(0, Calc_Fastener_Bearing_Resistance(&c, list, 2, 1)); });
        EXPECT_NEAR(k.F, c.results.F_b_Rd_1, 0.01);
        EXPECT_TRUE(Contains(text, k.k_1)) << text;
        Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 2);
        EXPECT_NEAR(k.F, c.results.F_b_Rd_2, 0.01);
    }
}

// Without an end distance and a spacing along the force (a bolt of a row far from any plate
// end) no alpha_d enters: alpha_b = min(f_ub/f_u, 1.0) (EN 1993-1-8 Table 3.4), and the list
// says only alpha_b. M20 (d_0 = 22) in 10 mm plates, e_2 40 mm and nothing else:
// k_1 = min(2.8 x 40/22 - 1.7, 2.5) = 2.5, gamma_M2 = 1.25.
//   8.8 in S235: f_ub/f_u = 800/360 = 2.22, alpha_b = 1: 2.5 x 360 x 20 x 10 / 1.25 = 144 kN
//   4.6 in S355: f_ub/f_u = 400/490 = 0.816 governs: 2.5 x 0.816 x 490 x 20 x 10 / 1.25
//     = 2.5 x 400 x 20 x 10 / 1.25 = 160 kN (with alpha_b = 1 it would be 196 kN)
TEST_F(BoltResistance, BearingWithoutEndDistanceOrSpacingAlongTheForce) {
    const struct {
        const char *what;
        int grade, steel;
        double f_u, F;
        const char *line; // the list's line along the force, whole
    } cases[] = {
        {"8.8 in S235", 5, 0, 360.0, 144000.0, " in Kraftrichtung wirkend:  ║╬\\b╬r = 1.00\n"},
        {"4.6 in S355", 0, 2, 490.0, 160000.0,
         " in Kraftrichtung wirkend:  ║╬\\b╬r = 0.82  (der kleinere Wert von  "
         "f╬\\ub╬r/f╬\\u╬r = 0.82  oder  1.0)\n"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        Make_Connection(6, k.grade);
        for (Steel_Plate *plate : {&c.plate_1, &c.plate_2}) {
            plate->material.grade = plate->material.ec_grade = k.steel;
            Prepare_Steel_Plate(plate, nullptr, 0, 65, nullptr);
            ASSERT_DOUBLE_EQ(k.f_u, plate->material.fu);
        }
        c.e_11 = c.e_12 = 0;
        c.p_1 = 0;
        c.e_2 = 40;
        std::string text = Listed(
            [&](FILE *list) { EXPECT_EQ(0, Calc_Fastener_Bearing_Resistance(&c, list, 2, 1)); });
        EXPECT_NEAR(k.F, c.results.F_b_Rd_1, 0.01);
        EXPECT_TRUE(Contains(text, k.line)) << text;
        EXPECT_FALSE(Contains(text, "║╬\\d,a╬r")) << text;
        EXPECT_FALSE(Contains(text, "║╬\\d,i╬r")) << text;
        Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 2);
        EXPECT_NEAR(k.F, c.results.F_b_Rd_2, 0.01);
    }
}

// EN 1993-1-4: a stainless bolt bears on the reduced strength f_u,red = 0.5 f_y + 0.6 f_u
// of the ply, here S235: 117.5 + 216 = 333.5 N/mm² < 360.
TEST_F(BoltResistance, StainlessBoltBearsOnTheReducedPlyStrength) {
    Make_Connection(6, 8); // M20, class 70
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Fastener_Bearing_Resistance(&c, list, 2, 1)); });
    // alpha_b = min(30/66, 700/333.5, 1) = 0.4545; F = 2.5 x 0.4545 x 333.5 x 20 x 10 / 1.25
    EXPECT_NEAR(60636.36, c.results.F_b_Rd_1, 0.01);
    EXPECT_TRUE(Contains(text, "= 333.5 N/mm² ¾ f╬\\u╬r  (Edelstahl)\n"));
    EXPECT_TRUE(Contains(text, "f╬\\u╬r = 333.5 N/mm² (s.o.)"));
    Make_Connection(6, 5); // class 8.8 keeps the full 360 N/mm²
    Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 1);
    EXPECT_NEAR(65454.55, c.results.F_b_Rd_1, 0.01);
}

TEST_F(BoltResistance, SingleLapJointWithOneRowLimitsTheProduct) {
    c.e_11 = 0;
    c.p_1 = 0; // alpha_b = 1, k_1 = 2.5
    c.options |= BOLTED_SINGLE_LAP_ONE_ROW;
    Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 1);
    EXPECT_NEAR(1.5 * 360 * 20 * 10 / 1.25, c.results.F_b_Rd_1, 1e-6);
    c.n = 2;
    Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 1);
    EXPECT_NEAR(2.5 * 360 * 20 * 10 / 1.25, c.results.F_b_Rd_1, 1e-6);
}

TEST_F(BoltResistance, CountersunkDepthReducesTheBearingThickness) {
    c.plate_1.t = 12;
    c.fastener.countersunk = 1;
    c.fastener.t_ks = 5;
    std::string text =
        Listed([&](FILE *list) { Calc_Fastener_Bearing_Resistance(&c, list, 2, 1); });
    EXPECT_TRUE(Contains(text, "t = 9.5 mm (Senkschraube)\n"));
    EXPECT_NEAR(2.5 * (30.0 / 66) * 360 * 20 * 9.5 / 1.25, c.results.F_b_Rd_1, 1e-6);
}

TEST_F(BoltResistance, SlotsReduceTheBearing) {
    Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 1);
    double full = c.results.F_b_Rd_1;
    c.fastener.hole_type = HOLE_SHORT_SLOT_PERPENDICULAR;
    Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 1);
    EXPECT_NEAR(0.6 * full, c.results.F_b_Rd_1, 1e-6);
    c.fastener.hole_type = HOLE_SHORT_SLOT_PARALLEL;
    for (double share : {100.0, 50.0, 0.0}) {
        c.slot_bearing_share = share;
        Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 1);
        EXPECT_NEAR(full * share / 100.0, c.results.F_b_Rd_1, 1e-6) << share;
    }
}

TEST_F(BoltResistance, TensionAndPunching) {
    Make_Connection(6, 6);
    EXPECT_EQ(0, Calc_Fastener_Tension_Resistance(&c, nullptr, 0));
    EXPECT_NEAR(176400, c.results.F_t_Rd, 0.01);
    EXPECT_EQ(0, Calc_Punching_Resistance(&c, nullptr, 0));
    // B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2, d_m = (30 + 32.95)/2
    EXPECT_NEAR(0.6 * M_PI * 31.475 * 10 * 360 / 1.25, c.results.B_p_Rd, 1e-6);
    c.fastener.kind = FASTENER_INJECTION_BOLT;
    c.results.F_t_Rd = 7;
    EXPECT_EQ(0, Calc_Fastener_Tension_Resistance(&c, nullptr, 0));
    EXPECT_DOUBLE_EQ(7, c.results.F_t_Rd); // none: nothing stored
}

TEST_F(BoltResistance, SlipResistanceInTheUltimateLimitState) {
    Make_Connection(6, 6, 1);
    c.fastener.slip_resistant = 1;
    Prepare_Fastener(&c.fastener, nullptr, 0);
    EXPECT_EQ(0, Calc_Slip_Resistance(&c, nullptr, 0));
    EXPECT_NEAR(171500, c.results.F_p_C, 0.01);
    EXPECT_NEAR(68600, c.results.F_s_Rd, 0.01); // 0.5 x 171.5 / 1.25
    c.forces_given = 1;
    c.F_t_Ed = 50000;
    c.tension_category = TENSION_CATEGORY_E;
    Calc_Slip_Resistance(&c, nullptr, 0);
    EXPECT_NEAR(52600, c.results.F_s_Rd, 0.01); // 0.5 x (171.5 - 40) / 1.25
    c.slip_class = 4;                           // no friction coefficient outside the table
    EXPECT_EQ(1, Calc_Slip_Resistance(&c, nullptr, 0));
    c.slip_class = -1;
    EXPECT_EQ(1, Calc_Slip_Resistance(&c, nullptr, 0));
    c.slip_class = 0;
    c.fastener.slip_resistant = 0;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Slip_Resistance(&c, list, 1)); });
    EXPECT_TRUE(Contains(text, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt !!"));
}

TEST_F(BoltResistance, BlockTearing) {
    // EN 1993-1-8 3.10.2: 500 x 360 / 1.25 + 1000 x 235 / (sqrt 3 x 1.0)
    EXPECT_NEAR(144000 + 135677.31,
                Calc_Block_Tearing_Resistance(1, 10, 50, 100, 235, 360, 1.0, 1.25, nullptr, 0),
                0.01);
    EXPECT_NEAR(279.7,
                Calc_Block_Tearing_Resistance(1, 10, 50, 100, 235, 360, 1.0, 1.25, nullptr, 0) /
                    1000,
                0.05); // 144.0 + 135.7 kN
    EXPECT_NEAR(72000 + 135677.31,
                Calc_Block_Tearing_Resistance(0, 10, 50, 100, 235, 360, 1.0, 1.25, nullptr, 0),
                0.01);
    EXPECT_DOUBLE_EQ(
        0, Calc_Block_Tearing_Resistance(1, 10, 50, 100, 235, 360, 0.0, 1.25, nullptr, 0));
}

TEST_F(BoltResistance, MissingPartialFactorIsNeverDividedBy) {
    c.forces_given = 1;
    factors.gamma_M2 = 0;
    factors.gamma_M0 = 0.0005;
    factors.gamma_M3 = 0;
    factors.gamma_M6_ser = 0;
    c.fastener.slip_resistant = 1;
    c.results.F_v_Rd = c.results.F_b_Rd_1 = c.results.F_t_Rd = c.results.B_p_Rd = 5;
    EXPECT_EQ(1, Calc_Bolt_Shear_Resistance(&c, nullptr, 0));
    EXPECT_EQ(1, Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 1));
    EXPECT_EQ(1, Calc_Fastener_Tension_Resistance(&c, nullptr, 0));
    EXPECT_EQ(1, Calc_Punching_Resistance(&c, nullptr, 0));
    EXPECT_EQ(1, Calc_Slip_Resistance(&c, nullptr, 0));
    EXPECT_EQ(0, c.results.F_v_Rd);
    EXPECT_EQ(0, c.results.F_b_Rd_1);
    EXPECT_EQ(0, c.results.F_t_Rd);
    EXPECT_EQ(0, c.results.B_p_Rd);
    c.fastener.kind = FASTENER_PIN;
    EXPECT_EQ(1, Calc_Fastener_Bearing_Resistance(&c, nullptr, 0, 1));
    EXPECT_EQ(1, Calc_Pin_Bearing_Resistance_SLS(&c, nullptr, 0, 1));
    c.factors = nullptr; // a caller without factors
    EXPECT_EQ(1, Calc_Bolt_Shear_Resistance(&c, nullptr, 0));
}

TEST_F(BoltResistance, PinContactStressAtServiceability) {
    c.fastener.kind = FASTENER_PIN;
    c.fastener.pin_d = 30;
    c.fastener.d0_rivet_pin = 31;
    c.fastener.material_index = 0;
    Prepare_Fastener(&c.fastener, nullptr, 0);
    c.n = 2;
    c.F_v_Ed_ser = 100000;
    EXPECT_EQ(0, Calc_Pin_Bearing_Stress_SLS(&c, nullptr, 0, 1));
    // 0.591 sqrt(210000 x 100000 x 1 / (900 x 10))
    EXPECT_NEAR(0.591 * std::sqrt(210000.0 * 100000 / 9000), c.results.sigma_h_Ed_1, 1e-6);
    Calc_Pin_Bearing_Stress_SLS(&c, nullptr, 0, 2);
    EXPECT_NEAR(0.591 * std::sqrt(210000.0 * 50000 / 9000), c.results.sigma_h_Ed_2, 1e-6);
    c.fastener.d0_rivet_pin = 30; // no clearance
    Calc_Pin_Bearing_Stress_SLS(&c, nullptr, 0, 1);
    EXPECT_DOUBLE_EQ(0, c.results.sigma_h_Ed_1);
    c.plate_1.t = 0;
    EXPECT_EQ(1, Calc_Pin_Bearing_Stress_SLS(&c, nullptr, 0, 1));
    EXPECT_DOUBLE_EQ(-1.0, c.results.sigma_h_Ed_1);
    c.plate_1.t = 10;
    EXPECT_EQ(0, Calc_Pin_Bearing_Resistance_SLS(&c, nullptr, 0, 1));
    EXPECT_NEAR(0.6 * 10 * 30 * 235 / 1.0, c.results.F_b_Rd_ser_1, 1e-6);
}

} // namespace
