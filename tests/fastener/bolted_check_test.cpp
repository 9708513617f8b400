// Complete check of bolted and pinned connections. The golden list of the double-shear
// connection lives in tests/fastener/data (code page 850; scripts/regen-golden fastener).
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "bolted_fixture.h"

namespace {

using test_files::Expect_Golden;

// Runs Check_Bolted_Connection on the connection that Bolted_Fixture prepares in c. The expected
// resistances follow from that M20 8.8 bolt and its S235 plates, so a changed default in the
// fixture shifts the numbers below. The check writes into its argument (status, results and some
// input fields), which is why the tests read c after the call.
class BoltedCheck : public Bolted_Fixture {
  protected:
    // Shear only, forces given, summary on.
    void Shear_Only(double F_v_Ed) {
        c.forces_given = 1;
        c.summary = 1;
        // With bearing, tension and punching off, shear alone decides U_max and status.
        c.check_bearing = c.check_tension = c.check_punching = 0;
        // Puts the stress area of 245 mm² into the shear plane instead of the shank: 0.6 x 800 x
        // 245 / 1.25 = 94080 N, the resistance that the caller scales.
        c.options |= BOLTED_THREAD_IN_SHEAR_PLANE;
        c.F_v_Ed = F_v_Ed;
    }
    // Compares the return value inside the callback and hands back the listed text. A failed check
    // and refused input both return 1, so tests that must tell them apart look at c as well.
    std::string Checked(int detail, int expected) {
        return Listed(
            [&](FILE *list) { EXPECT_EQ(expected, Check_Bolted_Connection(&c, list, detail)); });
    }
};

// Brackets the tolerance at the limit. 1.0005 passes: it prints as 1.000 and U_max becomes exactly
// 1, so the summary agrees with the verdict. 1.0011 prints as 1.001 and fails.
TEST_F(BoltedCheck, UtilisationJustAboveOnePasses) {
    Shear_Only(1.0005 * 94080);
    std::string text = Checked(1, 0);
    EXPECT_TRUE(Contains(text, "U = 1.000  ¾  1  " + std::string(Get_Ok_Mark()) + "\n"));
    EXPECT_EQ(0, c.status);
    EXPECT_DOUBLE_EQ(1.0, c.results.U_max);
    EXPECT_TRUE(Contains(text, Get_Check_Passed_Text()));

    Shear_Only(1.0011 * 94080);
    text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, "U = 1.001  >  1  " + std::string(Get_Not_Ok_Mark()) + "\n"));
    EXPECT_EQ(BOLTED_SHEAR_FAILED, c.status);
    EXPECT_TRUE(Contains(text, Get_Check_Failed_Text()));
}

TEST_F(BoltedCheck, DoubleShearConnectionGolden) {
    c.n = 2;
    c.forces_given = 1;
    c.summary = 1;
    c.F_v_Ed = 100000;
    c.F_t_Ed = 20000;
    c.e_2 = 40;
    c.p_2 = 60;
    // In double shear plate_1 lies in the middle, so 20 mm balances two outer plates of 10 mm.
    c.plate_1.t = 20;
    // Input print and check go to the same list, so the golden file covers both, in this order.
    std::string text = Listed([&](FILE *list) {
        Print_Bolted_Connection_Input(&c, list, 2);
        Check_Bolted_Connection(&c, list, 2);
    });
    // Shear halves the force over two planes, bearing takes all 100 kN, and the interaction halves
    // the shear part again: 0.4145 + 0.1012 = 0.5157.
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\v,Rd╬r = "));
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r = 100.0 kN  <  F╬\\b,Rd╬r = "));
    EXPECT_TRUE(Contains(text, "(F╬\\v,Ed╬r/2)/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r)"));
    // shank in the shear plane: 0.6 x 800 x 314.16 / 1.25 = 120.64 kN; U = 50/120.64
    EXPECT_NEAR(0.6 * 800 * M_PI * 100 / 1.25, c.results.F_v_Rd, 1e-6);
    // interaction 0.5 x 100/120.64 + 20/(1.4 x 141.12)
    EXPECT_NEAR(0.5 * 100000 / c.results.F_v_Rd + 20000 / (1.4 * 141120), c.results.U_shear_tension,
                1e-9);
    EXPECT_NEAR(141120, c.results.F_t_Rd, 0.01); // 0.9 x 800 x 245 / 1.25
    Expect_Golden("bolted_double_shear.oli", text);
}

// A nullptr list may silence the output but not change a result. A calculation step placed inside
// a printing branch would make the two runs differ, and as the printing depends on detail, all
// three levels are compared.
TEST_F(BoltedCheck, SameResultsWithAndWithoutAList) {
    c.n = 2;
    c.forces_given = 1;
    c.summary = 1;
    c.F_v_Ed = 150000;
    c.F_t_Ed = 60000;
    c.check_block_tearing = 1;
    c.A_nt = 500;
    c.A_nv = 1000;
    c.V_eff_Ed = 200000;
    for (int detail = 0; detail <= 2; detail++) {
        // Two copies, because the check changes its argument and a shared one would carry the
        // first run into the second.
        Bolted_Connection quiet = c, loud = c;
        int r1 = Check_Bolted_Connection(&quiet, nullptr, detail);
        int r2 = 0;
        Listed([&](FILE *list) { r2 = Check_Bolted_Connection(&loud, list, detail); });
        EXPECT_EQ(r1, r2);
        EXPECT_EQ(quiet.status, loud.status);
        EXPECT_DOUBLE_EQ(quiet.results.U_max, loud.results.U_max);
    }
}

// With plate 2 unchecked the bearing heading ends without a plate number and F_b_Rd_2 stays 0.
TEST_F(BoltedCheck, PlateTwoWithoutCheck) {
    c.forces_given = 1;
    c.F_v_Ed = 50000;
    c.options |= BOLTED_PLATE_2_UNCHECKED;
    std::string text = Checked(1, 0);
    EXPECT_TRUE(Contains(text, "╬_Lochleibung\n"));
    EXPECT_FALSE(Contains(text, "Blech 2"));
    EXPECT_DOUBLE_EQ(0, c.results.F_b_Rd_2);
}

// The check edits the fastener too: a preloaded bolt loses the flag in a category without preload.
// The ASSERT proves that the flag was set before, otherwise the final 0 would say nothing.
TEST_F(BoltedCheck, CategoryDClearsThePreload) {
    Make_Connection(6, 6, 1);
    ASSERT_EQ(1, c.fastener.preloadable);
    c.forces_given = 1;
    c.F_t_Ed = 50000;
    Check_Bolted_Connection(&c, nullptr, 0);
    EXPECT_EQ(0, c.fastener.preloadable);
}

// Block tearing and angle are switched on and must still be absent from the list, so the kind of
// fastener overrules the switches. No tension heading appears either, yet F_t_Rd is computed,
// because the interaction needs it: 198 x 346.36 / 1.25 = 54.86 kN.
TEST_F(BoltedCheck, RivetInTension) {
    c.fastener.kind = FASTENER_RIVET;
    c.fastener.material_index = 0;
    c.fastener.d0_rivet_pin = 21;
    c.forces_given = 1;
    c.F_v_Ed = 30000;
    c.F_t_Ed = 20000;
    c.check_block_tearing = c.check_angle = 1;
    std::string text = Checked(1, 0);
    EXPECT_FALSE(Contains(text, "Zugversagen"));
    EXPECT_FALSE(Contains(text, "Durchstanzen"));
    EXPECT_FALSE(Contains(text, "Blockversagen"));
    EXPECT_FALSE(Contains(text, "Winkel"));
    // 0.6 x 330 x pi 21²/4 / 1.25
    EXPECT_NEAR(0.6 * 330 * M_PI * 441 / 4 / 1.25, c.results.F_t_Rd, 1e-6);
    EXPECT_TRUE(Contains(text, "Kombination von Abscheren und Zug"));
}

// For an injection bolt the list ends after the resin bearing, although block tearing and angle
// are switched on and a tension force is given. The first case yields 1.2 x 20 x 15 x 1.1667 x 150
// / 1.25 = 50.4 kN against 40 kN.
TEST_F(BoltedCheck, InjectionBoltEndsAfterTheResinBearing) {
    Make_Connection(6, 5);
    c.fastener.kind = FASTENER_INJECTION_BOLT;
    c.fastener.f_b_resin = 150;
    c.no_spacing_check = 1;
    c.forces_given = 1;
    c.F_v_Ed = 40000;
    c.F_t_Ed = 10000;
    c.check_block_tearing = c.check_angle = 1;
    c.plate_1.t = 15; // t1/t2 = 1.5: beta = 5/3 - 0.5 = 1.1667, t_b = min(15, 30)
    std::string text = Checked(2, 0);
    EXPECT_FALSE(Contains(text, "Zugversagen"));
    EXPECT_FALSE(Contains(text, "Blockversagen"));
    EXPECT_TRUE(Contains(text, "╗ = 1.167,  t╬\\b,resin╬r = 15.0 mm\n"));
    EXPECT_NEAR(1.2 * 1.0 * 20 * 15 * (5.0 / 3 - 0.5) * 150 / 1.25, c.results.F_b_Rd_resin, 1e-6);
    c.plate_1.t = 20; // t1/t2 = 2: beta = 1, t_b = min(2 t2, 1.5 d) = 20
    c.fastener.hole_type = HOLE_OVERSIZE;
    c.fastener.hole_allowance = 5; // 3 mm above the normal hole: k_s = 0.7
    Check_Bolted_Connection(&c, nullptr, 0);
    // 40.32 kN. The factor falls by 0.1 for each millimetre above the normal allowance of 2 mm: 1
    // - 0.1 x 3 = 0.7.
    EXPECT_NEAR(1.2 * 0.7 * 20 * 20 * 1.0 * 150 / 1.25, c.results.F_b_Rd_resin, 1e-6);
    // 1 - 0.1 x 12 = -0.2 is raised to 0. A resistance that becomes 0 this way drops the check
    // instead of failing it, so the expected return value stays 0.
    c.fastener.hole_allowance = 14; // 12 mm above: k_s < 0
    c.F_v_Ed = 20000;
    text = Checked(2, 0);
    EXPECT_TRUE(Contains(text, " < 0  ê  ks = 0\n"));
    EXPECT_TRUE(Contains(text, "F╬\\b,Rd,resin╬r = 0  ê  Nachweis wird nicht geführt"));
}

// The rule compares the shear with the bearing resistance, so it can fail although this test sets
// no force. The failure is reported through the shear bit, even when bearing is the weaker side.
TEST_F(BoltedCheck, M12Rule) {
    Make_Connection(4, 5);
    c.fastener.hole_type = HOLE_OVERSIZE;
    c.fastener.hole_allowance = 2.0;
    c.e_11 = c.e_12 = 30;
    c.p_1 = 50;
    std::string text = Checked(1, 0);
    EXPECT_TRUE(Contains(text, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm\n"));
    EXPECT_TRUE(Contains(text, "¾"));
    // equal resistances fail the rule: thin plates make bearing govern
    c.plate_1.t = c.plate_2.t = 1.0;
    c.no_spacing_check = 1;
    text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, "F╬\\v,Rd╬r = "));
    EXPECT_EQ(BOLTED_SHEAR_FAILED, c.status & BOLTED_SHEAR_FAILED);
    c.fastener.hole_type = HOLE_NORMAL; // 1 mm: not covered
    c.plate_1.t = c.plate_2.t = 10;
    text = Checked(1, 0);
    EXPECT_FALSE(Contains(text, "M12-Schraube"));
}

TEST_F(BoltedCheck, AngleConnectedByOneLeg) {
    c.forces_given = 1;
    c.check_shear = c.check_bearing = c.check_tension = c.check_punching = 0;
    c.check_angle = 1;
    c.A_net_L = 1000;
    c.N_Ed = 100000;
    c.e_2 = 40;
    // beta grows linearly with p_1 between 2.5 d_0 and 5 d_0. For two bolts it runs from 0.4 to
    // 0.7, so 3.75 x 22 = 82.5 mm gives 0.55. For three bolts it starts at 0.5, and 6 d_0 shows
    // that it stays at 0.7 beyond the upper end.
    const struct {
        int bolts;
        double p_1, beta;
    } cases[] = {{2, 2.5 * 22, 0.4},
                 {2, 3.75 * 22, 0.55},
                 {2, 5 * 22, 0.7},
                 {3, 2.5 * 22, 0.5},
                 {3, 6 * 22, 0.7}};
    for (const auto &k : cases) {
        c.bolts_per_row = k.bolts;
        c.p_1 = k.p_1;
        // The middle row of two bolts gives 0.55 x 1000 x 360 / 1.25 = 158.4 kN.
        Check_Bolted_Connection(&c, nullptr, 0);
        EXPECT_NEAR(k.beta * 1000 * 360 / 1.25, c.results.N_u_Rd, 1e-6) << k.bolts << " " << k.p_1;
    }
    // A single bolt has no spacing to interpolate over. The width beside the hole counts twice
    // instead, 2 x (40 - 11) x 10 = 580 mm², which gives 167.04 kN; A_net_L no longer enters.
    c.bolts_per_row = 1;
    std::string text = Listed([&](FILE *list) { Check_Bolted_Connection(&c, list, 2); });
    EXPECT_TRUE(Contains(text, "und andere unsymmetrisch angeschlossene Bauteile\n"));
    EXPECT_TRUE(Contains(text, "Tragfähigkeit eines einseitig mit einer Schraubenreihe "
                               "angeschlossenen Winkels:\n"));
    EXPECT_NEAR(2 * (40 - 11) * 10 * 360 / 1.25, c.results.N_u_Rd, 1e-6);
}

// Without the symmetry option the tension part counts half: 72.0 + 135.7 = 207.7 kN. With it the
// sum is 144.0 + 135.7 = 279.7 kN; the shear part is the same in both.
TEST_F(BoltedCheck, BlockTearingWithoutSymmetryTakesHalfTheTension) {
    c.forces_given = 1;
    c.check_shear = c.check_bearing = c.check_tension = c.check_punching = 0;
    c.check_block_tearing = 1;
    c.A_nt = 500;
    c.A_nv = 1000;
    c.V_eff_Ed = 100000;
    Check_Bolted_Connection(&c, nullptr, 0);
    EXPECT_NEAR(0.5 * 500 * 360 / 1.25 + 1000 * 235 / std::sqrt(3.0), c.results.V_eff_Rd, 1e-6);
    c.options |= BOLTED_SYMMETRIC_GROUP;
    Check_Bolted_Connection(&c, nullptr, 0);
    EXPECT_NEAR(500 * 360 / 1.25 + 1000 * 235 / std::sqrt(3.0), c.results.V_eff_Rd, 1e-6);
    factors.gamma_M0 = 0; // stays "not checked", not an error
    std::string text = Checked(0, 0);
    EXPECT_TRUE(Contains(text, "V╬\\eff,Rd╬r = 0  ê  Nachweis wird nicht geführt"));
}

// With every check off the connection passes with U_max = 0. The line about the maximum is left
// out although summary is on, since there is no utilisation to report.
TEST_F(BoltedCheck, NothingSwitchedOn) {
    c.forces_given = 1;
    c.summary = 1;
    c.check_shear = c.check_bearing = c.check_tension = c.check_punching = 0;
    std::string text = Checked(1, 0);
    EXPECT_DOUBLE_EQ(0, c.results.U_max);
    EXPECT_EQ(0, c.status);
    EXPECT_FALSE(Contains(text, "Maximale Ausnutzung"));
}

// Categories B and C of an HV M20 10.9 bolt, normal hole, class A surface, one friction
// surface (EN 1993-1-8 3.9): F_p,C = 0.7 x 1000 x 245 = 171.5 kN.
TEST_F(BoltedCheck, SlipAtServiceabilityAndNetSection) {
    Make_Connection(6, 6, 1);
    // The preload alone is not enough: categories B and C refuse a bolt that is not
    // slip-resistant.
    c.fastener.slip_resistant = 1;
    c.shear_category = SHEAR_CATEGORY_B;
    c.tension_category = TENSION_CATEGORY_E;
    c.forces_given = 1;
    c.F_v_Ed = 40000;
    c.F_v_Ed_ser = 40000;
    c.F_t_Ed = 50000;
    c.F_t_Ed_ser = 50000;
    std::string text = Checked(1, 0);
    // tension at serviceability: 0.5 x (171.5 - 0.8 x 50) / 1.1 = 59.77 kN
    EXPECT_NEAR(0.5 * (171500 - 40000) / 1.1, c.results.F_s_Rd_ser, 1e-6);
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed,ser╬r = 40.0 kN  <  F╬\\s,Rd,ser╬r = 59.77 kN  ê  "
                               "U = 0.669  <  1"));
    // category C: slip at the ultimate limit state and the net section A_net f_y / gamma_M0
    c.shear_category = SHEAR_CATEGORY_C;
    c.A_net = 1500;
    // The net section is compared with the summed force, not with the force of one bolt: 300 /
    // 352.5 = 0.851.
    c.sum_F_v_Ed = 300000;
    text = Checked(1, 0);
    EXPECT_NEAR(0.5 * (171500 - 40000) / 1.25, c.results.F_s_Rd, 1e-6); // 52.6 kN
    EXPECT_NEAR(1500 * 235 / 1.0, c.results.N_net_Rd, 1e-6);            // 352.5 kN
    EXPECT_TRUE(Contains(text, "▓F╬\\v,Ed╬r = 300.0 kN  <  N╬\\net,Rd╬r = 352.50 kN  ê  "
                               "U = 0.851  <  1"));
    // c went through category B just before, so this 0 also shows that results of an earlier call
    // do not linger.
    EXPECT_DOUBLE_EQ(0, c.results.F_v_Rd); // no shear check in category C
}

// A partial factor of 0 must not end up as a divisor. Each resistance reports its own error and
// sets its own bit, and the check goes on to the next one, hence four messages and four bits. The
// comparison of status is exact, so an additional bit breaks the test too.
TEST_F(BoltedCheck, ZeroPartialFactorIsAnErrorOfEachCheck) {
    c.forces_given = 1;
    c.summary = 1;
    c.F_v_Ed = 50000;
    c.F_t_Ed = 10000;
    factors.gamma_M2 = 0;
    std::string text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: F╬\\v,Rd╬r < 0 "));
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: F╬\\b,Rd╬r < 0 "));
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: F╬\\t,Rd╬r < 0 "));
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: B╬\\p,Rd╬r < 0 "));
    EXPECT_EQ(BOLTED_SHEAR_FAILED | BOLTED_BEARING_FAILED | BOLTED_TENSION_FAILED |
                  BOLTED_PUNCHING_FAILED,
              c.status);
    EXPECT_TRUE(Contains(text, Get_Check_Failed_Text()));

    // category B at serviceability and C's net section compute their own resistances
    Make_Connection(6, 6, 1);
    c.fastener.slip_resistant = 1;
    c.shear_category = SHEAR_CATEGORY_B;
    c.tension_category = TENSION_CATEGORY_E;
    c.forces_given = 1;
    c.F_v_Ed_ser = 40000;
    // gamma_M2 gets its value back, so that the serviceability slip resistance is the one left
    // without a usable factor.
    factors.gamma_M2 = 1.25;
    factors.gamma_M3_ser = 0;
    text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: F╬\\s,Rd,ser╬r < 0 "));
    factors.gamma_M3_ser = 1.1; // 0.5 x 171.5 / 1.1 = 77.95 kN
    Check_Bolted_Connection(&c, nullptr, 0);
    // No F_t_Ed_ser is set after the rebuild, so the whole preload counts: 77.95 kN instead of the
    // 59.77 kN under tension.
    EXPECT_NEAR(0.5 * 171500 / 1.1, c.results.F_s_Rd_ser, 1e-6);
    c.shear_category = SHEAR_CATEGORY_C;
    c.A_net = 1500;
    c.sum_F_v_Ed = 100000;
    // The net section treats gamma_M0 = 0 as an error, whereas block tearing drops its check for
    // the same value.
    factors.gamma_M0 = 0;
    text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: N╬\\net,Rd╬r < 0 "));
}

TEST_F(BoltedCheck, ZeroPartialFactorOfTheResinAngleAndPinResistances) {
    c.forces_given = 1;
    c.F_v_Ed = 20000;
    c.N_Ed = 50000;
    c.e_2 = 40;
    c.check_tension = c.check_punching = 0;
    c.check_shear = c.check_bearing = 0;
    c.check_angle = 1;
    // Not exactly 0: a factor this small is treated like 0. Dividing by 0.0005 instead of 1.25
    // would make the resistance 2500 times as large and let nearly any force pass.
    factors.gamma_M2 = 0.0005;
    std::string text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: N╬\\u,Rd╬r < 0 "));
    // The angle reports through the general bit BOLTED_FAILED, as the interaction of shear and
    // tension does.
    EXPECT_EQ(BOLTED_FAILED, c.status);

    Make_Connection(6, 5);
    c.fastener.kind = FASTENER_INJECTION_BOLT;
    c.fastener.f_b_resin = 150;
    c.forces_given = 1;
    c.F_v_Ed = 20000;
    factors.gamma_M2 = 1.25;
    factors.gamma_M4 = 0;
    text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: F╬\\b,Rd,resin╬r < 0 "));
    EXPECT_EQ(BOLTED_BEARING_FAILED, c.status);
}

// A plate thinner than 1 mm is refused before any resistance exists. U_max = -1 tells this apart
// from 0, which stands for nothing checked, and the summary still closes with the failed verdict.
TEST_F(BoltedCheck, InputErrorWithForcesEndsWithTheFailedVerdict) {
    c.forces_given = 1;
    c.summary = 1;
    c.plate_1.t = 0.5;
    std::string text = Checked(1, 1);
    EXPECT_DOUBLE_EQ(-1.0, c.results.U_max);
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung nicht ermittelbar\n"));
    EXPECT_TRUE(Contains(text, Get_Check_Failed_Text()));
    // The input error must come back as 1 even when no forces are given.
    c.forces_given = 0;
    EXPECT_EQ(1, Check_Bolted_Connection(&c, nullptr, 0));
}

// A 30 mm pin in double shear, with plate_1 in the middle, outer plates of half its thickness and
// a gap of 1 mm. The base SetUp has to run first, because the values set here overwrite parts of
// the connection it builds.
class PinCheck : public Bolted_Fixture {
  protected:
    void SetUp() override {
        Bolted_Fixture::SetUp();
        c.fastener.kind = FASTENER_PIN;
        c.fastener.material_index = 1; // S235J2 + C450: f_yp 350, f_up 450
        c.fastener.pin_d = 30;
        c.fastener.d0_rivet_pin = 31;
        c.forces_given = 1;
        c.summary = 1;
        c.plate_1.t = 20;
        c.plate_2.t = 10;
        c.gap_c = 1;
        c.F_v_Ed = 100000;
    }
};

TEST_F(PinCheck, DoubleShearPin) {
    std::string text = Listed([&](FILE *list) { Check_Bolted_Connection(&c, list, 2); });
    // The check itself writes n = 2 and M_Ed into c; SetUp sets neither of them for the pin.
    EXPECT_EQ(2, c.n);
    // lever (20 + 4 + 20)/8 = 5.5 mm: M_Ed = 100 kN x 5.5 mm = 550 N m
    EXPECT_NEAR(550, c.M_Ed, 1e-9);
    // W_el = 2650.7 mm³, so M_Rd = 1.5 x 350 x 2650.7 / 1000 = 1391.6 N m. The division by 1000 is
    // needed because moments are kept in N m, but lengths in mm.
    double W_el = M_PI * 27000 / 32;
    EXPECT_NEAR(1.5 * 350 * W_el / 1.0 / 1000, c.results.M_Rd, 1e-9);
    // shear: 0.6 x pi 900/4 x 450 / 1.25 with F_Ed/2
    EXPECT_NEAR(0.6 * M_PI * 225 * 450 / 1.25, c.results.F_v_Rd, 1e-6);
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r = F╬\\Ed╬r/2 = 50.0 kN"));
    // a = 50000 / 152681 = 0.327 and b = 550 / 1391.6 = 0.395; the sum of the squares is 0.263.
    double a = 50000 / c.results.F_v_Rd, b = 550 / c.results.M_Rd;
    EXPECT_NEAR(a * a + b * b, c.results.U_shear_bending, 1e-12);
    EXPECT_TRUE(Contains(text, "╬HKombination von Abscheren und Biegung\n"));
}

TEST_F(PinCheck, SeparationLayerRoad) {
    // Assigned, not added, so earlier options are gone. Together these make a bolt in single shear
    // under a given moment: the force is not halved, and bearing, geometry and tension vanish from
    // the list.
    c.options =
        BOLTED_PLATE_2_UNCHECKED | BOLTED_NO_BEARING | BOLTED_PIN_MOMENT_GIVEN | BOLTED_PIN_IS_BOLT;
    c.fastener.derived_grade_index = 5;
    c.M_Ed = 400; // N m
    // The diameter of a circle of 245 mm², about 17.66 mm, so the shear area equals the stress
    // area of an M20.
    c.fastener.pin_d = 2 * std::sqrt(245 / M_PI);
    c.fastener.d0_rivet_pin = 22;
    std::string text = Listed([&](FILE *list) { Check_Bolted_Connection(&c, list, 1); });
    // The given moment has to survive; without BOLTED_PIN_MOMENT_GIVEN it would be replaced by
    // force times lever.
    EXPECT_DOUBLE_EQ(400, c.M_Ed);
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r = F╬\\Ed╬r = 100.0 kN"));
    EXPECT_FALSE(Contains(text, "Lochleibung"));
    EXPECT_FALSE(Contains(text, "Geometrische"));
    EXPECT_FALSE(Contains(text, "╬HZug\n"));
    double d = c.fastener.pin_d, W_el = M_PI * d * d * d / 32;
    // 16 / (3 pi) = 1.698 is the ratio of the plastic to the elastic section modulus of a circle.
    // Class 8.8 uses the plastic one, about 289.3 N m, so the 400 N m overload the bolt and
    // U_shear_bending exceeds 1.
    EXPECT_NEAR(0.9 * 350 * W_el * 16 / (3 * M_PI) / 1000, c.results.M_Rd, 1e-9);
    double a = 100000 / c.results.F_v_Rd, b = 400 / c.results.M_Rd;
    EXPECT_NEAR(a * a + b * b, c.results.U_shear_bending, 1e-12);
    c.fastener.derived_grade_index = 6; // class 10.9: elastic modulus
    c.fastener.material_index = 1;
    Check_Bolted_Connection(&c, nullptr, 0);
    EXPECT_NEAR(0.9 * 350 * W_el / 1000, c.results.M_Rd, 1e-9);
}

// Type B is strict: a distance must exceed its minimum by a margin. 38.755 mm against 38.75 mm
// fails and 38.77 mm passes, so the margin lies between 0.005 and 0.02 mm.
TEST_F(PinCheck, TypeBDistancesEqualToTheMinimumFail) {
    c.geometry_type = 2;
    c.options |= BOLTED_PLATE_2_UNCHECKED;
    c.e_2 = 60;           // min e_2 = 1.25 x 31 = 38.75
    const double d0 = 31; // min e_1 = 49.6; e_1 - e_2 must exceed 9.3
    c.plate_1.t = 30;
    c.e_11 = 80; // all distances well above their minima
    Check_Bolted_Connection(&c, nullptr, 0);
    EXPECT_EQ(0, c.status & 0x200);
    c.e_2 = 1.25 * d0 + 0.005; // printed as the minimum, fails
    c.e_11 = 80;
    std::string text = Listed([&](FILE *list) { Check_Bolted_Connection(&c, list, 1); });
    EXPECT_EQ(BOLTED_GEOMETRY_FAILED, c.status & BOLTED_GEOMETRY_FAILED);
    // Both numbers round to 38.8, and the sign ¾ also occurs in passed checks; the mark behind it
    // carries the verdict.
    EXPECT_TRUE(Contains(text, "e╬\\2╬r = 38.8 mm  ¾  min e╬\\2╬r = 38.8 mm  " +
                                   std::string(Get_Not_Ok_Mark())));
    EXPECT_TRUE(Contains(text, "Voraussetzungen nicht erfüllt (Geometrie) !!"));
    c.e_2 = 1.25 * d0 + 0.02;
    Check_Bolted_Connection(&c, nullptr, 0);
    EXPECT_EQ(0, c.status & 0x200);
}

// Both eye bars use the same e_11 and e_2, so the list refers back to the first instead of
// repeating the distances. The second heading names F_Ed/2, because each outer bar takes half the
// force.
TEST_F(PinCheck, TypeBSecondEyeBarRefersToTheFirst) {
    c.geometry_type = 2;
    c.e_11 = 80;
    c.e_2 = 60;
    c.plate_1.t = 30;
    c.plate_2.t = 15;
    std::string text = Listed([&](FILE *list) { Check_Bolted_Connection(&c, list, 1); });
    EXPECT_TRUE(Contains(text, "Kontrolle der Abstände s. Augenstab 1\n"));
    EXPECT_TRUE(Contains(text, "╬_Augenstab 2╬r  ╬S(mit F╬\\Ed╬r╬S/2)\n"));
}

// Type A is lenient where type B is strict: 0.0005 mm short still passes, 0.002 mm short fails.
TEST_F(PinCheck, TypeAToleranceOfTheEdgeDistance) {
    c.geometry_type = 1;
    c.options |= BOLTED_PLATE_2_UNCHECKED;
    c.e_2 = 100;
    // a_min = F gamma_M0 / (2 t f_y) + 2 d_0 / 3 = 100000 / (2 x 20 x 235) + 20.667
    double a_min = 100000.0 / (2 * 20 * 235) + 2 * 31 / 3.0;
    // a_min counts from the edge of the hole and e_11 from its centre, hence half of d_0 is added:
    // 31.305 + 15.5 = 46.805 mm.
    c.e_11 = a_min + 15.5 - 0.0005;
    Check_Bolted_Connection(&c, nullptr, 0);
    EXPECT_EQ(0, c.status & 0x200);
    c.e_11 = a_min + 15.5 - 0.002;
    Check_Bolted_Connection(&c, nullptr, 0);
    EXPECT_EQ(BOLTED_GEOMETRY_FAILED, c.status & BOLTED_GEOMETRY_FAILED);
}

TEST_F(PinCheck, ReplaceablePinAddsServiceabilityChecks) {
    c.fastener.pin_replaceable = 1;
    c.F_v_Ed_ser = 70000;
    std::string text = Listed([&](FILE *list) { Check_Bolted_Connection(&c, list, 1); });
    EXPECT_TRUE(Contains(text, "F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r = 70.0 kN"));
    EXPECT_TRUE(Contains(text, "F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2 = 35.0 kN"));
    // The weaker of pin and plate governs the contact stress: 2.5 x 235 = 587.5 N/mm². Bending
    // compares 70000 x 5.5 / 1000 = 385 N m with 0.8 x 350 x 2650.7 / 1000 = 742.2 N m.
    EXPECT_NEAR(2.5 * 235 / 1.0, c.results.f_h_Rd_1, 1e-9); // min(f_yp 350, f_y 235)
    EXPECT_NEAR(0.8 * 350 * M_PI * 27000 / 32 / 1.0 / 1000, c.results.M_Rd_ser, 1e-9);
    EXPECT_NEAR(70000 * 5.5 / 1000, c.M_Ed_ser, 1e-9);
    EXPECT_TRUE(Contains(text, "╠╬\\h,Ed╬r = "));
    // Contact stress and serviceability bending share this factor, so both lose their resistance
    // together.
    factors.gamma_M6_ser = 0;
    text = Listed([&](FILE *list) { Check_Bolted_Connection(&c, list, 1); });
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: f╬\\h,Rd╬r < 0 "));
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: M╬\\Rd,ser╬r < 0 "));
    EXPECT_EQ(BOLTED_BEARING_FAILED | BOLTED_PIN_BENDING_FAILED,
              c.status & (BOLTED_BEARING_FAILED | BOLTED_PIN_BENDING_FAILED));
}

// For a pin gamma_M0 enters both bending and bearing, so both report an error. Without M_Rd the
// interaction has no divisor and is left out of the list.
TEST_F(PinCheck, ZeroGammaM0IsABendingError) {
    factors.gamma_M0 = 0;
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(1, Check_Bolted_Connection(&c, list, 1)); });
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: M╬\\Rd╬r < 0 "));
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: F╬\\b,Rd╬r < 0 "));
    EXPECT_EQ(BOLTED_PIN_BENDING_FAILED, c.status & BOLTED_PIN_BENDING_FAILED);
    EXPECT_FALSE(Contains(text, "Kombination von Abscheren und Biegung"));
}

// This interaction tolerates more than the plain shear check: 1.005 prints as 1.000 and passes,
// where 1.0011 fails for a bolt in shear. 1.02 fails here too.
TEST_F(PinCheck, ShearAndTensionWithItsOwnTolerance) {
    c.options = BOLTED_NO_BEARING;
    c.M_Ed = 0;
    c.options |= BOLTED_PIN_MOMENT_GIVEN;
    c.fastener.size_index = 6;
    c.fastener.grade_index = 5;
    Prepare_Fastener(&c.fastener, nullptr, 0);
    c.fastener.A_s = 245;
    c.fastener.f_ub = 800;
    // F_t,Rd = 0.9 x 800 x 245 / 1.25 = 141.12 kN; choose F_t,Ed for U = 1.005
    double F_v_Rd = 0.6 * M_PI * 225 * 450 / 1.25;
    double a = 0.5 * c.F_v_Ed / F_v_Rd;
    // a = 0.3275, so F_t_Ed is about 133.9 kN here and 136.8 kN in the second round. Both stay
    // below 141.12 kN: tension alone passes, and the sum decides.
    c.F_t_Ed = (1.005 - a) * 1.4 * 141120;
    std::string text = Listed([&](FILE *list) { Check_Bolted_Connection(&c, list, 1); });
    EXPECT_TRUE(
        Contains(text, "(1.4╬/.╬rF╬\\t,Rd╬r) = 1.000  ¾  1  " + std::string(Get_Ok_Mark())));
    EXPECT_EQ(0, c.status);
    c.F_t_Ed = (1.02 - a) * 1.4 * 141120;
    Check_Bolted_Connection(&c, nullptr, 0);
    EXPECT_EQ(BOLTED_FAILED, c.status & BOLTED_FAILED);
}

// The pin is still bent by the force of SetUp, but without a shear resistance there is nothing to
// combine. The bare word covers the interaction with bending and the one with tension.
TEST_F(PinCheck, NoShearCheckMeansNoInteraction) {
    c.options = BOLTED_PIN_NO_SHEAR;
    std::string text = Listed([&](FILE *list) { Check_Bolted_Connection(&c, list, 1); });
    EXPECT_DOUBLE_EQ(0, c.results.F_v_Rd);
    EXPECT_FALSE(Contains(text, "Kombination"));
}

} // namespace
