// Design resistance of the T-stub flange against hand calculations after EN 1993-1-8
// Tables 6.2 and 6.6.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/component/component_fixture.h"

class Tstub_Resistance_Test : public Component_Fixture {};

TEST_F(Tstub_Resistance_Test, HandCheckStandardMethod) {
    Tstub t;
    Hand_Check_Tstub(&t);
    // l_eff,1 = l_eff,2 = 4m + 1.25e = 216.25 < 2 pi m.
    EXPECT_NEAR(216.25, t.l_eff_1, 1e-9);
    EXPECT_NEAR(216.25, t.l_eff_2, 1e-9);
    ASSERT_EQ(1, t.fastener.preloadable);
    std::string text;
    int result = -1;
    text = Listed([&](FILE *list) { result = Calc_Tstub_Resistance(&t, list, 2, 1); });
    EXPECT_EQ(0, result);
    // M_pl = 0.25 x 216.25 x 20² x 235 = 5.081875 kNm; F_T,1 = 508.19 kN; n = 45;
    // F_t,Rd = 0.9 x 1000 x 245 / 1.25 = 176.40 kN; F_T,2 = (2 M + n x 352.8 kN) / 85.
    EXPECT_NEAR(306.35e3, t.F_T_Rd, 5.0);
    EXPECT_NEAR((2 * 5.081875e6 + 45 * 352800.0) / 85.0, t.F_T_Rd, 1e-6);
    EXPECT_NEAR(216.25, t.l_eff, 1e-9);
    EXPECT_TRUE(Contains(text, "M╬\\pl,Rd╬r")) << text;
    EXPECT_TRUE(Contains(text, " = 5.08 kNm")) << text;
    EXPECT_TRUE(Contains(text, " = 508.19 kN")) << text;
    EXPECT_TRUE(Contains(text, " = 352.80 kN")) << text;
    EXPECT_TRUE(Contains(text, " = 306.35 kN")) << text;
    EXPECT_TRUE(Contains(text, "Abstützkräfte treten bei vorgespannten Schrauben immer auf !"))
        << text;
    EXPECT_TRUE(Contains(text, "Berechnung mit dem Standard-Verfahren")) << text;
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Tstub_Resistance_Test, HandCheckAlternativeMethod) {
    Tstub t;
    Hand_Check_Tstub(&t);
    t.alternative_method = 1;
    std::string text = Listed([&](FILE *list) { Calc_Tstub_Resistance(&t, list, 2, 1); });
    // e_w = d_p / 4 = 9.25: F_T,1 = (8n - 2e_w) M / (2mn - e_w (m + n)) = 616.78 kN.
    EXPECT_NEAR(37.0, t.fastener.d_p, 1e-9);
    EXPECT_TRUE(Contains(text, " = 616.78 kN")) << text;
    EXPECT_NEAR((2 * 5.081875e6 + 45 * 352800.0) / 85.0, t.F_T_Rd, 1e-6);
}

TEST_F(Tstub_Resistance_Test, NoPryingWhenBoltsAreLong) {
    // M20 10.9 without HV set: not preloadable. A thick grip makes L_b > L_b*.
    Tstub t;
    Hand_Check_Tstub(&t);
    t.fastener.hv = 0;
    t.t_c = 200.0;
    Calc_Tstub_Resistance(&t, nullptr, 0, 1);
    ASSERT_EQ(0, t.fastener.preloadable);
    double M = 0.25 * 216.25 * 400 * 235;
    EXPECT_NEAR(std::min(2 * M / 40, 352800.0), t.F_T_Rd, 1e-6);
    EXPECT_DOUBLE_EQ(0.0, t.weight_F);
}

TEST_F(Tstub_Resistance_Test, ComponentCallWritesOnlyTheBoltLineBreakAtLevelZero) {
    Tstub t;
    Hand_Check_Tstub(&t);
    std::string quiet = Listed([&](FILE *list) { Calc_Tstub_Resistance(&t, list, 0, 1); });
    EXPECT_EQ(std::string::npos, quiet.find("Zugtragfähigkeit")) << quiet;
    EXPECT_EQ(std::string::npos, quiet.find("Modus")) << quiet;
}

TEST_F(Tstub_Resistance_Test, MissingLengthsFailWithoutText) {
    Tstub t;
    Hand_Check_Tstub(&t);
    t.l_eff_1 = 0.0;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Tstub_Resistance(&t, list, 2, 1)); });
    EXPECT_DOUBLE_EQ(-1.0, t.U_max);
    EXPECT_EQ(1, t.result_flags & 1);
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Tstub_Resistance_Test, InputErrorsOfAComponentCallEndAtOnce) {
    Tstub t;
    Hand_Check_Tstub(&t);
    t.flange_plate.t = 0.0;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Tstub_Resistance(&t, list, 1, 1)); });
    EXPECT_TRUE(Contains(text, "Fehler in den Abmessungen des T-Stummelflanschs")) << text;
    EXPECT_DOUBLE_EQ(0.0, t.F_T_Rd);
    // During a refresh no box appears.
    Clear_Platform_Calls();
    Refresh_Mode = 1;
    Calc_Tstub_Resistance(&t, nullptr, 0, 1);
    EXPECT_EQ(0, Boxes());
    Refresh_Mode = 0;
    Calc_Tstub_Resistance(&t, nullptr, 0, 1);
    EXPECT_GE(Boxes(), 1);
}

TEST_F(Tstub_Resistance_Test, UtilisationAndVerdict) {
    struct Case {
        double force_per_bolt; // N
        int failed;
        const char *verdict;
    } cases[] = {
        {0.5 * 306.35e3 * 0.5, 0, nullptr},
        {0.5 * 1.0005 * 0.0, 0, nullptr},
        {0.5 * 400e3, 1, nullptr},
    };
    for (const Case &c : cases) {
        Tstub t;
        Hand_Check_Tstub(&t);
        t.forces_switch = 1;
        t.summary_switch = 1;
        t.row_forces[0] = c.force_per_bolt;
        std::string text;
        text = Listed([&](FILE *list) { Calc_Tstub_Resistance(&t, list, 1, 0); });
        EXPECT_EQ(c.failed, t.result_flags & 1) << c.force_per_bolt;
        EXPECT_TRUE(Contains(text, c.failed ? Get_Check_Failed_Text() : Get_Check_Passed_Text()))
            << text;
    }
}

TEST_F(Tstub_Resistance_Test, UtilisationJustAboveOneCountsAsOne) {
    Tstub t;
    Hand_Check_Tstub(&t);
    Calc_Tstub_Resistance(&t, nullptr, 0, 1);
    double R = t.F_T_Rd;
    for (double U : {1.0005, 1.002}) {
        Tstub u;
        Hand_Check_Tstub(&u);
        u.forces_switch = 1;
        u.row_forces[0] = U * R / 2.0;
        Calc_Tstub_Resistance(&u, nullptr, 0, 1);
        EXPECT_EQ(U > 1.001 ? 1 : 0, u.result_flags & 1) << U;
        EXPECT_NEAR(U > 1.001 ? U : 1.0, u.U_max, 1e-9);
    }
}

TEST_F(Tstub_Resistance_Test, ZeroResistanceAgainstAForceFails) {
    // A zero partial factor for the bolts gives F_t,Rd = 0; the flange modes still
    // give a resistance, so make the flange take nothing either: a zero yield.
    Tstub t;
    Hand_Check_Tstub(&t);
    t.forces_switch = 1;
    t.summary_switch = 1;
    t.row_forces[0] = 1000.0;
    t.welds_ignored = 0;
    t.a_st = 0.2; // weld of 0.2 mm throat governs
    t.weld_method = 1;
    Partial_Factors zero = factors;
    zero.gamma_M2 = 0.0; // f_vw,d and F_t,Rd become 0
    t.partial_factors = &zero;
    std::string text = Listed([&](FILE *list) { Calc_Tstub_Resistance(&t, list, 1, 0); });
    EXPECT_LT(t.F_T_Rd, 0.001);
    EXPECT_EQ(1, t.result_flags & 1);
    EXPECT_TRUE(Contains(text, "Nachweis wird nicht geführt")) << text;
    EXPECT_TRUE(Contains(text, Get_Check_Failed_Text())) << text;
    EXPECT_FALSE(Contains(text, Get_Check_Passed_Text())) << text;
}

TEST_F(Tstub_Resistance_Test, LStubHalvesTheResistance) {
    Tstub t;
    Hand_Check_Tstub(&t);
    Calc_Tstub_Resistance(&t, nullptr, 0, 1);
    double full = t.F_T_Rd;
    Tstub half;
    Hand_Check_Tstub(&half);
    half.half_tstub = 1;
    Calc_Tstub_Resistance(&half, nullptr, 0, 1);
    EXPECT_NEAR(full, half.F_T_Rd, 1e-9); // kind 1 with computed lengths: no L-stub
    half.leff_given = 1;
    Calc_Tstub_Resistance(&half, nullptr, 0, 1);
    EXPECT_NEAR(0.5 * full, half.F_T_Rd, 1e-6);
}

TEST_F(Tstub_Resistance_Test, AlternativeMethodWithNoLeverFails) {
    // e_w (d_p / 4 = 9.25) so large against m and n that 2mn - e_w (m + n) <= 0.
    Tstub t;
    Hand_Check_Tstub(&t);
    t.alternative_method = 1;
    t.distance_check = 0;
    t.m_resistance = 5.0;
    t.e_min = 5.0;
    EXPECT_EQ(1, Calc_Tstub_Resistance(&t, nullptr, 0, 1));
    EXPECT_DOUBLE_EQ(-1.0, t.U_max);
}

TEST_F(Tstub_Resistance_Test, FourBoltMethodOneNeedsTheStiffenerDistance) {
    Tstub t;
    Hand_Check_Tstub(&t);
    t.bolts_per_row = 4;
    t.four_bolt_method = 1;
    t.next_to_stiffener = 1;
    t.m2 = 0.0;
    t.distance_check = 0;
    t.w2 = 60;
    t.b_p = 300;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Tstub_Resistance(&t, list, 1, 1)); });
    EXPECT_TRUE(Contains(text, "Fehler in den Abmessungen des T-Stummelflanschs")) << text;
}

TEST_F(Tstub_Resistance_Test, FourBoltMethodTwoModeThreeAndAdditionalCondition) {
    // Kind 1, method 2, inner row alone not next to the flange: F_T,3 = 0.9 sum F_t;
    // F_T,4 = 3.6 M / (1.8m + 0.8 n1). A thin flange makes mode 1 low, so check only
    // the formulas of mode 3 against the values.
    Tstub t;
    Hand_Check_Tstub(&t);
    t.bolts_per_row = 4;
    t.four_bolt_method = 2;
    t.w2 = 60;
    t.b_p = 400;
    t.e = 45;
    t.flange_plate.t = 40;
    t.leff_given = 1;
    t.l_eff_1 = t.l_eff_2 = 300;
    Calc_Tstub_Resistance(&t, nullptr, 0, 1);
    EXPECT_EQ(TSTUB_END_PLATE, t.kind);
    double M = 0.25 * 300 * 1600 * 235;
    double F_t = 0.9 * 1000 * 245 / 1.25;
    double n1 = 60, n = std::min(60 + 45.0, 50.0), n2 = std::min(45.0, 50 + 60.0);
    double F1 = 4 * M / 40;
    double F2 =
        (2 * M + (n1 + n2) * 0.25 * 4 * F_t * (3.6 - 1.6 * n1 / (n1 + n2))) / (40 + n1 + n2);
    double F3 = 0.9 * 4 * F_t;
    double F4 = 3.6 * M / (1.8 * 40 + 0.8 * n1);
    double expected = std::min(F1, F2);
    if (F3 < expected)
        expected = std::min(F3, F4);
    (void)n;
    EXPECT_NEAR(expected, t.F_T_Rd, 1e-6);
}

TEST_F(Tstub_Resistance_Test, FourBoltMethodOneWeightsAndBeamFlange) {
    // Inner row of four next to the flange, given lengths 300 mm: m 30, m_s = m2 40,
    // w2 50, w3 = e 40, b_p 300 (w1 = 120), tension stiffener 200 x 15, t_w 10.
    Tstub t;
    Hand_Check_Tstub(&t);
    t.bolts_per_row = 4;
    t.four_bolt_method = 1;
    t.alternative_method = 0;
    t.inner_row = 1;
    t.next_to_stiffener = 1;
    t.leff_given = 1;
    t.l_eff_1 = t.l_eff_2 = 300;
    t.e = 40;
    t.w2 = 50;
    t.m = 30;
    t.m2 = 40;
    t.b_p = 300;
    t.stiffener_plate.t = 15;
    t.stiffener_plate.l = 200;
    t.t_w = 10;
    t.e_min = 40;
    t.m_resistance = 30;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Tstub_Resistance(&t, list, 3, 1)); });
    double S = 2 / pow(40.0, 3) + 1 / pow(80.0, 3) + 1 / pow(30.0, 3);
    double wF = (2 / pow(40.0, 3)) / S, wS = (1 / pow(80.0, 3) + 1 / pow(30.0, 3)) / S;
    double Fi = (120 + 50) / 200.0, Fa = 1 - Fi;
    EXPECT_NEAR(wF, t.weight_F, 1e-12);
    double M = 0.25 * 300 * 400 * 235, F_t = 0.9 * 1000 * 245 / 1.25;
    double n = 1.25 * 30, m_s = 40, n_s = 50;
    double F1 = 4 * M * wF / m_s + 4 * M * wS / 30;
    double F2 = (2 * M * Fa * wF + 2 * n_s * F_t) / (m_s + n_s) +
                (2 * M * (Fi * wF + wS) + 2 * n * F_t) / (30 + n);
    double F3 = 4 * F_t;
    double F = std::min({F1, F2, F3});
    // Beam-flange limit: (A_F + A_S) f_y,st / gamma_M0 with A_S = l_eff w_S t_w.
    double limit = (200 * 15 + 300 * wS * 10) * 235;
    EXPECT_NEAR(std::min(F, limit), t.F_T_Rd, 1e-6);
    EXPECT_TRUE(Contains(text, "Gewichtungsfaktoren für den ")) << text;
    EXPECT_TRUE(Contains(text, "Zugtragfähigkeit des Trägerflanschs")) << text;
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Tstub_Resistance_Test, BackingPlatesOnlyOnAColumnFlange) {
    // The hand-check T-stub (m 40, n 45, l_eff 216.25, t_f 20, S235, M20 10.9 HV) as a
    // column flange with 10 mm backing plates: M_bp,Rd = 0.25 x 216.25 x 10² x 235 =
    // 1.27 kNm; standard F_T,1 = (4 M_pl + 2 M_bp) / m = (20.3275 + 2.5409) / 40 =
    // 571.71 kN; alternative (e_w 9.25) ((8n - 2e_w) M_pl + 4n M_bp) / (2mn - e_w (m + n))
    // = (1735.46 + 228.68) / 2813.75 = 698.05 kN. Mode 2 (306.35 kN) still governs.
    Tstub t;
    Hand_Check_Tstub(&t);
    t.kind = TSTUB_COLUMN_FLANGE;
    t.backing_plates = 1;
    t.t_bp = 10;
    std::string text = Listed([&](FILE *list) { Calc_Tstub_Resistance(&t, list, 2, 1); });
    EXPECT_TRUE(Contains(text, "M╬\\bp,Rd╬r")) << text;
    EXPECT_TRUE(Contains(text, " = 1.27 kNm")) << text;
    EXPECT_TRUE(Contains(text, " = 571.71 kN")) << text;
    EXPECT_NEAR(306.35e3, t.F_T_Rd, 5.0);
    t.alternative_method = 1;
    text = Listed([&](FILE *list) { Calc_Tstub_Resistance(&t, list, 2, 1); });
    EXPECT_TRUE(Contains(text, " = 698.05 kN")) << text;
    // An end plate keeps no backing-plate moment.
    Tstub e;
    Hand_Check_Tstub(&e);
    e.backing_plates = 1;
    e.t_bp = 10;
    text = Listed([&](FILE *list) { Calc_Tstub_Resistance(&e, list, 2, 1); });
    EXPECT_FALSE(Contains(text, "M╬\\bp,Rd╬r")) << text;
    EXPECT_TRUE(Contains(text, " = 508.19 kN")) << text;
}

TEST_F(Tstub_Resistance_Test, WeldOfTheFlangeLimitsTheResistance) {
    // Welds of a 3 mm throat along l_eff on both faces: 2 f_vw,d a l_eff = 2 x 207.85 x 3
    // x 216.25 = 269.68 kN < 306.35 kN; with 5 mm (449.47 kN) they do not govern.
    Tstub t;
    Hand_Check_Tstub(&t);
    t.welds_ignored = 0;
    t.weld_method = 1;
    t.stiffener_plate.material.grade = 0;
    Prepare_Steel_Plate(&t.stiffener_plate, nullptr, 0, 64, "");
    t.a_st = 5;
    std::string text = Listed([&](FILE *list) { Calc_Tstub_Resistance(&t, list, 1, 0); });
    EXPECT_NEAR(306.35e3, t.F_T_Rd, 5.0);
    EXPECT_TRUE(Contains(text, "nicht maßgebend")) << text;
    t.a_st = 3;
    text = Listed([&](FILE *list) { Calc_Tstub_Resistance(&t, list, 1, 0); });
    EXPECT_NEAR(269.68e3, t.F_T_Rd, 5.0);
    EXPECT_TRUE(Contains(text, "Gesamttragfähigkeit des T-Stummelflanschs")) << text;
}

TEST_F(Tstub_Resistance_Test, ModeLinesAndTheOverhangFit) {
    // Given lengths 0.05 mm apart share one line "für Modus 1+2"; 0.2 mm apart get two.
    for (double gap : {0.05, 0.2}) {
        Tstub t;
        Hand_Check_Tstub(&t);
        t.leff_given = 1;
        t.l_eff_1 = 216.25;
        t.l_eff_2 = 216.25 + gap;
        std::string text = Listed([&](FILE *list) { Calc_Tstub_Resistance(&t, list, 2, 1); });
        EXPECT_EQ(gap < 0.1, Contains(text, "für Modus 1+2:  M╬\\pl,Rd╬r")) << gap;
        EXPECT_EQ(gap > 0.1, Contains(text, "für Modus 2:  M╬\\pl,2,Rd╬r")) << gap;
    }
    // An overhang T-stub without thickness and too short for its bolts: one dimension
    // message, and the fit 2e + d_p = 2 x 45 + 37 = 127 mm > l_f = 100 mm still tested.
    Tstub o;
    Hand_Check_Tstub(&o);
    o.kind = TSTUB_EXTENSION;
    o.distance_check = 0;
    o.flange_plate.t = 0;
    o.flange_plate.l = 100;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(1, Check_Tstub_Input(&o, list, 0, 0)); });
    size_t first = text.find("Fehler in den Abmessungen des T-Stummelflanschs");
    ASSERT_NE(std::string::npos, first) << text;
    EXPECT_EQ(std::string::npos,
              text.find("Fehler in den Abmessungen des T-Stummelflanschs", first + 1))
        << text;
    EXPECT_TRUE(Contains(text, "e+d╬\\p╬r = 127.0 mm ‗ Flanschlänge l╬\\f╬r = 100.0 mm")) << text;
}
