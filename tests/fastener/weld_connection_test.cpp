// Weld connections: input check, text form, throat forces and the complete check. The
// golden list of the fillet weld lives in tests/fastener/data (code page 850).
#include "fastener/weld_connection.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "fastener/fastener_internal.h"
#include "fastener_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

using test_files::Expect_Golden;
using test_files::Text_Stream;
using test_files::Written;

// k.factors points at the factors member, so a test that changes factors.gamma_M2 affects the next
// check without rebuilding k. Make_Fillet() resets k but leaves factors alone.
class WeldConnection : public Fastener_Fixture {
  protected:
    Partial_Factors factors{};
    Weld_Connection k{};

    void SetUp() override {
        Fastener_Fixture::SetUp();
        Init_Partial_Factors(&factors);
        // Fixed here because the expected strengths rest on them: f_1w,d = 360 / (0.8 x 1.25) =
        // 360 N/mm², f_2w,d = 0.9 x 360 / 1.25 = 259.2 N/mm², f_vw,d = 360 / (sqrt(3) x 0.8 x
        // 1.25) = 207.85 N/mm².
        factors.gamma_M0 = 1.0;
        factors.gamma_M2 = 1.25;
        Make_Fillet(100);
    }

    // Fillet weld a = 4 mm, 90°, both faces, l_w with the full-length flag, S235 plates of
    // 10 mm (f_u 360, beta_w 0.8), N_Ed 100 kN, directional method, checks and summary.
    void Make_Fillet(double l_w) {
        // Starts from the initial state, so that a test can call Make_Fillet() again halfway and
        // lose the loads, kinds and flags it has set before.
        Init_Weld_Connection(&k);
        Set_Default_Weld(&k.weld);
        k.weld.l_w = l_w;
        k.plate_1.t = k.plate_2.t = 10;
        Prepare_Steel_Plate(&k.plate_1, nullptr, 0, 0x41, nullptr);
        Prepare_Steel_Plate(&k.plate_2, nullptr, 0, 0x41, nullptr);
        k.method = WELD_DIRECTIONAL;
        k.N_Ed = 100000;
        k.checks = k.summary = 1;
        k.factors = &factors;
    }

    // Runs the complete check and returns the listing. expected is the return code, not the
    // verdict: 0 also covers a weld whose utilisation is above 1, 1 means that the check could not
    // be carried out.
    std::string Checked(int detail, int expected) {
        return Listed([&](FILE *list) {
            EXPECT_EQ(expected, Check_Weld_Connection(&k, list, detail, 0, ""));
        });
    }
    // Runs the input check alone. It also writes results back into k, such as l_eff, a limited
    // penetration or a raised length, so consecutive calls build on each other.
    std::string Input(int verbose, int expected) {
        return Listed([&](FILE *list) {
            EXPECT_EQ(expected, Check_Weld_Connection_Input(&k, list, 1, verbose));
        });
    }
};

TEST_F(WeldConnection, DeepPenetrationIsLimited) {
    const struct {
        double theta, t2;
        int sides, packing;
        // Penetration expected after the check. The input is 3.0 mm, so a smaller value here shows
        // which limit has cut it: a / (2 cos(theta/2)), with the acute angle taken for 120°, or
        // half of what the plate leaves between two welds.
        double e;
    } cases[] = {
        {90, 10, 0, 0, 4 / (2 * std::cos(M_PI / 4))}, // 2.83
        {90, 6, 0, 0, 1.5},                           // (6 - 3)/2
        {90, 6, 1, 0, 4 / (2 * std::cos(M_PI / 4))},
        {60, 10, 0, 0, 4 / (2 * std::cos(M_PI / 6))}, // 2.31
        {120, 10, 0, 0, 4 / (2 * std::cos(M_PI / 6))},
        {90, 10, 0, 1, 3.0},                            // packing plate: unchanged
        {0.05, 10, 1, 0, 4 / (2 * std::cos(M_PI / 4))}, // an angle of 0 counts as 90°
    };
    for (const auto &c : cases) {
        // The input check overwrites k.weld.e, so the connection is built anew before a case sets
        // its values.
        Make_Fillet(100);
        k.weld.e = 3.0;
        k.weld.theta = c.theta;
        k.plate_2.t = c.t2;
        k.sides = c.sides;
        k.packing = c.packing;
        Check_Weld_Connection_Input(&k, nullptr, 0, 0);
        EXPECT_NEAR(c.e, k.weld.e, 1e-9) << c.theta << " " << c.t2 << " " << c.sides;
    }
}

// The slot needs d >= 4 t, here 4 x 10 = 40 mm. With d = 20 mm the error goes to the listing, with
// its summary line, and to a message box.
TEST_F(WeldConnection, SlotWeldGeometry) {
    k.weld.kind = WELD_SLOT;
    k.weld.d = 20;
    k.weld.l = 60;
    std::string text = Input(0, 1);
    EXPECT_TRUE(Contains(text, "Lochdurchmesser d = 20.0 mm < 4╬/.╬rt = 40.0 mm  " +
                                   std::string(Get_Not_Ok_Mark())));
    EXPECT_TRUE(Contains(text, "Fehler in den Eingabedaten"));
    EXPECT_EQ("Eingabeprüfung|Lochdurchmesser d = 20.0 mm < erf d = 40.0 mm",
              test_files::Last_Message_Box());
    // Make_Fillet() describes welds on both faces; the input check turns a slot weld into a single
    // one.
    EXPECT_EQ(1, k.sides);
    // Switching off the construction rules does not make this input acceptable: the return code
    // stays 1.
    k.method |= WELD_NO_CONSTRUCTION_RULES;
    Input(0, 1);
    k.method = 0;
    k.weld.d = 50;
    // A normal force on a slot weld is no input error. It is ignored with a note, and the check
    // returns 0.
    k.N_Ed = 5;
    text = Input(0, 0);
    EXPECT_TRUE(Contains(text, "Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  N╬\\Ed╬r "
                               "und M╬\\Ed╬r werden ignoriert\n"));
    // The two straight sides count, 2 (l - d) = 2 x (60 - 50) = 20 mm.
    EXPECT_DOUBLE_EQ(20, k.l_eff);
}

TEST_F(WeldConnection, PlugWeldThickness) {
    k.weld.kind = WELD_PLUG;
    k.weld.d = 60;
    k.weld.l = 60;
    // Up to t = 16 mm the plug has to fill the hole, a = t. Above that a must reach both 16 mm and
    // t/2: 16 mm is enough for t = 20 mm, but 20 mm is needed for t = 40 mm. The last case has t/2
    // = 16.00025 mm and passes with a = 16 mm, which shows the tolerance of the comparison.
    const struct {
        double t1, a;
        int expected;
    } cases[] = {{16, 16, 0}, {16, 15, 1},    {20, 16, 0},     {20, 15.99, 1},
                 {40, 20, 0}, {40, 19.99, 1}, {32.0005, 16, 0}};
    for (const auto &c : cases) {
        k.plate_1.t = c.t1;
        k.weld.a = c.a;
        EXPECT_EQ(c.expected, Check_Weld_Connection_Input(&k, nullptr, 0, 0)) << c.t1 << " " << c.a;
    }
    k.plate_1.t = 16;
    k.weld.a = 15;
    EXPECT_TRUE(Contains(Input(0, 1), "a = 15.0 mm != t = 16.0 mm"));
    k.weld.a = 16;
    EXPECT_TRUE(Contains(Input(1, 0), "a = 16.0 mm = t = 16.0 mm"));
    // A hole cannot be shorter than its diameter: l = 10 mm is raised to d = 24 mm, and l_eff
    // follows. Without the construction rules, below, l stays at 10 mm and l_eff with it.
    k.weld.d = 24;
    k.weld.l = 10;
    Input(0, 0);
    EXPECT_DOUBLE_EQ(24, k.weld.l);
    EXPECT_DOUBLE_EQ(24, k.l_eff);
    k.weld.l = 10;
    k.method = WELD_NO_CONSTRUCTION_RULES;
    Input(0, 0);
    EXPECT_DOUBLE_EQ(10, k.weld.l);
    EXPECT_DOUBLE_EQ(10, k.l_eff);
}

// A plate below 4 mm makes the input check return 1, but unlike the slot weld's diameter error it
// lists just its own line.
TEST_F(WeldConnection, ThinPlateIsAnErrorWithoutTheSummaryLine) {
    k.plate_1.t = 3;
    std::string text = Input(0, 1);
    EXPECT_TRUE(
        Contains(text, "Blechdicke t╬\\1╬r = 3.0 mm < 4 mm  " + std::string(Get_Not_Ok_Mark())));
    EXPECT_FALSE(Contains(text, "Fehler in den Eingabedaten"));
    text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, Get_Check_Failed_Text()));
    // -1 stands for "no utilisation". A 0 would be mistaken for an unloaded weld or for a run that
    // gives resistances only.
    EXPECT_DOUBLE_EQ(-1, k.U_max);
    EXPECT_EQ(WELD_NOT_COMPUTABLE, k.result_flags);
}

// For full penetration the check works with the plate thickness, a = t2 = 10 mm, and puts the
// caller's 2 mm back afterwards. Without that, a later switch to partial penetration would start
// from a wrong throat.
TEST_F(WeldConnection, FullPenetrationButtWeldThroatIsRestored) {
    k.weld.kind = WELD_BUTT;
    k.weld.full_penetration = 1;
    k.weld.a = 2;
    std::string text = Input(1, 0);
    EXPECT_TRUE(Contains(text, "wirksame Nahtdicke a = t╬\\2╬r = 10.0 mm\n"));
    EXPECT_DOUBLE_EQ(2, k.weld.a);
}

TEST_F(WeldConnection, FilletWeldInputVerbose) {
    Set_Annex_Variant(1);
    std::string text = Input(1, 0);
    // The smallest throat is the larger of sqrt(t_max) - 0.5 = 2.66 mm and 3 mm, so 3 mm governs
    // for plates of 10 mm. The full-length flag leaves l_eff at l_w = 100 mm, with no deduction at
    // the weld ends; it is compared with 30 mm and with 6 a = 24 mm.
    EXPECT_TRUE(Contains(text, "t╬\\max╬r╬/1/2╬r - 0.5 = 2.66 mm")); // sqrt(10) - 0.5
    EXPECT_TRUE(Contains(text, "= 7.0 mm  "));
    EXPECT_TRUE(Contains(text, "a╬\\min╬r = 3 mm"));
    EXPECT_TRUE(Contains(text, "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 100.0 mm\n"));
    EXPECT_TRUE(Contains(text, "wirksame Nahtlänge l╬\\eff╬r = 100.0 mm > 30 mm"));
    EXPECT_TRUE(Contains(text, "wirksame Nahtlänge l╬\\eff╬r = 100.0 mm > 6╬/.╬ra = 24.0 mm"));
}

// Writes, reads back and writes again. Comparing the two texts covers the written fields at once,
// and the different numbers in the force and stress fields reveal values that are exchanged on
// reading.
TEST_F(WeldConnection, TextFormRoundTripIsByteIdentical) {
    k.weld.e = 1.5;
    k.sides = 2;
    k.packing = 1;
    k.t_p = 6;
    k.method = WELD_DIRECTIONAL | WELD_ECCENTRIC_ONE_SIDED;
    k.load_kind = WELD_LOAD_PER_LENGTH;
    k.M_p_Ed = 1500.5;
    k.M_s_Ed = 200;
    k.V_p_Ed = 3000;
    k.V_s_Ed = 4000;
    k.F_sigma_perp = 1;
    k.F_tau_perp = 2;
    k.F_tau_par = 3;
    k.sigma_perp = 4;
    k.tau_perp = 5;
    k.tau_par = 6;
    k.F_w_Ed_given = 7;
    k.sigma_w_Ed_given = 8;
    std::string first = Written([&](FILE *f) { EXPECT_EQ(0, Write_Weld_Connection(f, &k)); });
    // The first line carries the version of the form, 6, which the reader uses to tell older texts
    // from newer ones.
    ASSERT_EQ(" 6\n 2\n", first.substr(0, 6));
    Text_Stream in(first);
    Weld_Connection r;
    Init_Weld_Connection(&r);
    ASSERT_EQ(0, Read_Weld_Connection(in.file, &r));
    EXPECT_EQ(first, Written([&](FILE *f) { Write_Weld_Connection(f, &r); }));
    // Checked directly as well, since a value lost on writing would be absent from both texts
    // alike.
    EXPECT_EQ(2, r.sides);
    EXPECT_DOUBLE_EQ(1500.5, r.M_p_Ed);
}

// A stored connection of an older version: both-faces flag 1, load kind 1, t_p 5 mm.
std::string Old_Form(const Weld_Connection &k, int version) {
    return Written([&](FILE *f) {
        fprintf(f, " %d\n", version);
        Write_Weld(f, &k.weld);
        Write_Steel_Plate(f, &k.plate_1);
        Write_Steel_Plate(f, &k.plate_2);
        Steel_Plate packing;
        Init_Steel_Plate(&packing);
        packing.t = 5;
        Write_Steel_Plate(f, &packing);
        fprintf(f, " 0 1 0.0 0.0 0.0 77.0 100.0 200.0 300.0 0.0 0.0 0.0 400.0 0.0");
        // Versions 2, 3 and 4 append one value each, so an older text is shorter and the reader
        // must not expect more than its version holds.
        if (version >= 2)
            fprintf(f, " 1");
        if (version >= 3)
            fprintf(f, " 0");
        if (version >= 4)
            fprintf(f, " 0.0");
        fprintf(f, "\n");
    });
}

TEST_F(WeldConnection, OlderVersions) {
    Weld_Connection r;
    Init_Weld_Connection(&r);
    Text_Stream v4(Old_Form(k, 4));
    ASSERT_EQ(0, Read_Weld_Connection(v4.file, &r));
    EXPECT_EQ(0, r.sides);
    // Up to version 4 the stored values belong to one weld of a pair. With both faces set they are
    // doubled on reading, 100 to 200 and 400 to 800, and the user gets one notice. Version 5,
    // below, takes 100 as it stands.
    EXPECT_DOUBLE_EQ(200, r.F_sigma_perp);
    EXPECT_DOUBLE_EQ(800, r.F_w_Ed_given);
    EXPECT_EQ(1, Boxes());
    // The counter of message boxes keeps running, so an unchanged 1 after the second read proves
    // that nothing more was shown. The mode is global and is set back before the next read.
    Refresh_Mode = 1;
    Text_Stream again(Old_Form(k, 4));
    ASSERT_EQ(0, Read_Weld_Connection(again.file, &r));
    EXPECT_EQ(1, Boxes()); // no notice during a refresh
    Refresh_Mode = 0;
    Text_Stream v5(Old_Form(k, 5));
    ASSERT_EQ(0, Read_Weld_Connection(v5.file, &r));
    EXPECT_EQ(0, r.sides);
    EXPECT_DOUBLE_EQ(100, r.F_sigma_perp);
    Text_Stream v2(Old_Form(k, 2));
    ASSERT_EQ(0, Read_Weld_Connection(v2.file, &r));
    // A version 2 text ends before the later additions, so the packing plate is recognised by its
    // thickness being above 0.
    EXPECT_EQ(1, r.packing); // t_p 5 mm
    Text_Stream v0(Old_Form(k, 0));
    ASSERT_EQ(0, Read_Weld_Connection(v0.file, &r));
    // In version 0 the length comes from the connection's own values, 77 mm, and replaces the 100
    // mm stored with the weld.
    EXPECT_DOUBLE_EQ(77, r.weld.l_w);
    EXPECT_DOUBLE_EQ(0, r.V_s_Ed);
    Refresh_Mode = 1;
    std::string newer = Old_Form(k, 4);
    // Position 0 is a blank, position 1 the version digit. 7 is newer than the form written today
    // and is refused.
    newer[1] = '7';
    Text_Stream v7(newer);
    EXPECT_EQ(1, Read_Weld_Connection(v7.file, &r));
    // Cut off after 200 characters: an incomplete text must give an error, not a connection filled
    // in part.
    Text_Stream shortened(Old_Form(k, 4).substr(0, 200));
    EXPECT_EQ(1, Read_Weld_Connection(shortened.file, &r));
}

TEST_F(WeldConnection, DirectionalMethodGolden) {
    // Input and check go into one listing, both at detail 2, because the golden file holds them
    // together.
    std::string text = Listed([&](FILE *list) {
        Print_Weld_Connection_Input(&k, list, 2);
        EXPECT_EQ(0, Check_Weld_Connection(&k, list, 2, 0, ""));
    });
    // N 100 kN over 2 x 100 mm: F_N = 5.00 kN/cm; at 45° 3.54 kN/cm each; sigma = tau = 88.39
    EXPECT_TRUE(Contains(text, "= 5.00 kN/cm\n"));
    EXPECT_TRUE(Contains(text, "F╬\\Ed╬r(╠╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(║) = 3.54 kN/cm\n"));
    EXPECT_NEAR(88.39, k.sigma_perp, 0.005);
    EXPECT_NEAR(88.39, k.tau_perp, 0.005);
    // sigma_1 = sqrt(sigma² + 3 tau²), which is 2 x 88.39 = 176.78 when both are equal. Condition
    // 1 gives 176.78 / 360 = 0.491, condition 2 gives 88.39 / 259.2 = 0.341; the larger one
    // becomes U_max.
    EXPECT_NEAR(176.78, k.sigma_1_w_Ed, 0.005);
    EXPECT_NEAR(360.0, k.f_1w_d, 1e-9);
    EXPECT_NEAR(259.2, k.f_2w_d, 1e-9);
    EXPECT_TRUE(Contains(text, "U╬\\╬r = 0.491  <  1"));
    EXPECT_TRUE(Contains(text, "U╬\\╬r = 0.341  <  1"));
    EXPECT_TRUE(Contains(text, "╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.491  <  1"));
    EXPECT_TRUE(Contains(text, Get_Check_Passed_Text()));
    EXPECT_NEAR(0.491, k.U_max, 0.0005);
    Expect_Golden("weld_fillet_directional.oli", text);
}

TEST_F(WeldConnection, SimplifiedMethod) {
    k.method = 0;
    std::string text = Checked(1, 0);
    // Forces per length are held in N/m and printed in kN/cm: 100000 N over 2 x 100 mm is 500
    // N/mm, or 500000 N/m. The resistance is 207.85 x 4 mm. The direction of the force does not
    // enter, hence 0.601 against 0.491 by the directional method.
    EXPECT_NEAR(500000, k.F_w_Ed, 1e-6);            // 5.00 kN/cm
    EXPECT_NEAR(831384, k.F_w_Rd, 1);               // 8.31 kN/cm
    EXPECT_NEAR(500000 / k.F_w_Rd, k.U_max, 1e-12); // 0.601
    EXPECT_TRUE(
        Contains(text, "F╬\\w,Ed╬r = 5.00 kN/cm  <  F╬\\w,Rd╬r = 8.31 kN/cm  ê  U╬\\╬r = 0.601"));
}

TEST_F(WeldConnection, ObliqueFilletWeldIsCheckedOnBothAngles) {
    // A weld on both faces of an oblique plate has 60° on one side and 120° on the other. At 60°
    // sigma = 500 sin(30°) / 4 = 62.5 and tau = 108.3 N/mm², so U = 197.6 / 360 = 0.549; at 120°
    // the two swap and U = 0.425. The worse angle gives U_max, and theta is put back.
    k.weld.theta = 60;
    std::string text = Checked(0, 0);
    EXPECT_TRUE(Contains(text, "Schweißnahtwinkel ┌ = 60.0°:\n"));
    EXPECT_TRUE(Contains(text, "Schweißnahtwinkel ┌ = 120.0°:\n"));
    EXPECT_TRUE(Contains(text, "U╬\\╬r = 0.549"));
    EXPECT_TRUE(Contains(text, "U╬\\╬r = 0.425"));
    EXPECT_NEAR(0.549, k.U_max, 0.0005);
    EXPECT_DOUBLE_EQ(60, k.weld.theta);
}

TEST_F(WeldConnection, ShortWeldFailsWithoutError) {
    // 20 mm is below both length limits (30 mm and 6 a = 24 mm), yet this is no input error. A
    // fifth of the length gives five times the utilisation, 5 x 0.491 = 2.455: the verdict is
    // negative while the return code and result_flags stay 0.
    Make_Fillet(20);
    std::string text = Checked(1, 0);
    EXPECT_NEAR(2.455, k.U_max, 0.0005);
    EXPECT_TRUE(Contains(text, "maximale Ausnutzung U╬\\max╬r = 2.455  >  1  " +
                                   std::string(Get_Not_Ok_Mark())));
    EXPECT_TRUE(Contains(text, Get_Check_Failed_Text()));
    EXPECT_EQ(0, k.result_flags);
}

TEST_F(WeldConnection, MissingPartialFactorIsAnErrorNotAPass) {
    // Without gamma_M2 there is no strength to divide by. The check has to report an error, with
    // both flags set and U_max = -1, so that the missing value cannot end as a pass.
    factors.gamma_M2 = 0;
    std::string text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: f╬\\1w,d╬r < 0 "));
    EXPECT_TRUE(Contains(text, Get_Check_Failed_Text()));
    EXPECT_EQ(WELD_NOT_COMPUTABLE | WELD_CHECK_ERROR, k.result_flags);
    EXPECT_DOUBLE_EQ(-1, k.U_max);
    k.method = 0;
    text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: F╬\\w,Rd╬r < 0 "));
    EXPECT_FALSE(Contains(text, Get_Check_Passed_Text()));
    k.plate_1.material.beta_w = 0.005; // beta_w below 0.01 as well
    k.plate_2.material.beta_w = 0.005;
    factors.gamma_M2 = 1.25;
    // l_eff is normally a result of the input check. Whoever skips that check has to supply it,
    // and for the plug weld below the number of sides too.
    k.skip_input_check = 1;
    k.l_eff = 100;
    Checked(1, 1);
    k.weld.kind = WELD_PLUG;
    k.weld.d = 20;
    k.weld.l = 40;
    k.weld.a = 10;
    k.N_Ed = 0;
    k.V_p_Ed = 50000;
    k.l_eff = 40;
    k.sides = 1;
    text = Checked(1, 1);
    EXPECT_TRUE(Contains(text, "╬HFehler╬r: F╬\\w,Rd╬r < 0 "));
}

// Condition 2 of EN 1993-1-8 (4.1): sigma_perp <= 0.9 f_u / gamma_M2 = 259.2 N/mm²; a
// utilisation less than 0.001 above 1 passes as 1; without sigma_perp there is no condition 2.
TEST_F(WeldConnection, ConditionTwoAndTheSignOfTheForces) {
    // The throat stresses are given directly, so the cases hit the limit exactly. sigma_1 is then
    // just sigma_perp, about 0.72 of f_1w,d, and condition 2 governs.
    k.load_kind = WELD_LOAD_STRESSES;
    const struct {
        double sigma_perp;
        const char *line;
    } cases[] = {
        {259.3,
         "╠╬\\2,w,Ed╬r = 259.30 N/mm²  >  f╬\\2w,d╬r = 259.20 N/mm²  ê  U╬\\╬r = 1.000  ¾  1"},
        {259.1,
         "╠╬\\2,w,Ed╬r = 259.10 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  ê  U╬\\╬r = 1.000  <  1"},
        {-259.1, "╠╬\\2,w,Ed╬r = 259.10 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²"},
    };
    for (const auto &c : cases) {
        k.sigma_perp = c.sigma_perp;
        std::string text = Checked(1, 0);
        EXPECT_TRUE(Contains(text, std::string(c.line))) << text;
        EXPECT_FALSE(Contains(text, Get_Not_Ok_Mark())) << c.sigma_perp;
        // 259.3 / 259.2 = 1.0004 lies within the tolerance and is stored as 1, so a caller
        // comparing U_max with 1 reaches the same verdict as the listing.
        EXPECT_LE(k.U_max, 1.0);
        EXPECT_TRUE(Contains(text, Get_Check_Passed_Text()));
    }
    k.sigma_perp = 0;
    k.tau_par = 100;
    std::string text = Checked(2, 0);
    EXPECT_FALSE(Contains(text, "Bedingung 2"));
    EXPECT_DOUBLE_EQ(0, k.sigma_2_w_Ed);
    // With tau_par alone sigma_1 = sqrt(3) x 100 = 173.2 N/mm², and U = 173.2 / 360 = 0.481.
    EXPECT_NEAR(std::sqrt(3.0) * 100 / 360, k.U_max, 1e-9);
    // forces of either sign give the same throat stresses: N_Ed -100 kN as +100 kN
    Make_Fillet(100);
    k.N_Ed = -100000;
    Checked(0, 0);
    EXPECT_NEAR(2 * 100000 / 200.0 * std::sin(M_PI / 4) / 4 / 360, k.U_max, 1e-9); // 0.491
}

TEST_F(WeldConnection, ThroatForcesOfOneWeldAndOfAnEccentricWeld) {
    k.sides = 1;
    k.N_Ed = 10000;
    k.method = 0;
    std::string text = Checked(2, 0);
    // Half of N_Ed goes to the weld here although sides is 1: 5000 N / 100 mm = 50 N/mm = 0.50
    // kN/cm. The eccentric flag, next, applies the whole force.
    EXPECT_TRUE(Contains(text, "F╬\\N,Ed╬r = (N╬\\Ed╬r/2) / l╬\\eff╬r = 0.50 kN/cm\n"));
    k.method = WELD_DIRECTIONAL | WELD_ECCENTRIC_ONE_SIDED;
    text = Checked(2, 0);
    // delta M = N t2 / 2000 = 0.05 kNm; n = N + 1000 delta M / a
    EXPECT_TRUE(Contains(text, "= 0.05 kNm\n"));
    // The offset of the weld adds to the force: 50 Nm over a = 4 mm is 12500 N, so n = 22500 N, or
    // 225000 N/m before the split by sin(45°).
    EXPECT_NEAR(1000 * (10000 + 1000 * 50.0 / 4) / 100 * std::sin(M_PI / 4), k.F_sigma_perp, 1e-6);
    // Compression does not open the root of the weld, so the additional moment is left out and the
    // plain 10000 N remain. The result is positive, as the magnitude counts.
    k.N_Ed = -10000;
    text = Checked(2, 0);
    EXPECT_TRUE(Contains(text, "(kein Zug in der Nahtwurzel)"));
    EXPECT_NEAR(1000 * 10000 / 100.0 * std::sin(M_PI / 4), k.F_sigma_perp, 1e-6);
    // slot welds carry no normal force
    Make_Fillet(100);
    k.weld.kind = WELD_SLOT;
    k.weld.d = 50;
    k.weld.l = 80;
    k.plate_1.t = 10;
    k.V_p_Ed = 30000;
    // N_Ed is still the 100 kN of Make_Fillet(), yet no force perpendicular to the throat results.
    // The shear acts on l_eff = 2 x (80 - 50) = 60 mm.
    Check_Weld_Connection(&k, nullptr, 0, 0, "");
    EXPECT_DOUBLE_EQ(0, k.F_sigma_perp);
    EXPECT_NEAR(30000.0 / 60 * 1000, k.F_tau_par, 1e-6);
}

TEST_F(WeldConnection, ButtWelds) {
    k.weld.kind = WELD_BUTT;
    k.weld.full_penetration = 0;
    k.weld.theta = 60;
    k.weld.a = 3;
    std::string text = Checked(0, 0);
    // With partial penetration from both faces the obtuse angle is listed before the acute one. A
    // single butt weld, below, has no second angle and lists none.
    size_t first = text.find("┌ = 120.0°"), second = text.find("┌ = 60.0°");
    ASSERT_NE(std::string::npos, first);
    ASSERT_NE(std::string::npos, second);
    EXPECT_LT(first, second);
    k.sides = 1;
    text = Checked(0, 0);
    EXPECT_FALSE(Contains(text, "Schweißnahtwinkel"));
    // one face with a = t2: through the thickness (the input check would apply the rule
    // of a weld on both faces to this load kind, so the caller has run its own)
    k.weld.theta = 90;
    k.weld.a = 10;
    k.method = 0;
    k.skip_input_check = 1;
    k.l_eff = 100;
    text = Checked(2, 0);
    EXPECT_TRUE(Contains(text, "Die Naht ist durchgeschweißt (a = 10.0 mm)\n"));
    // For the check the weld is treated as fully penetrated; the caller's throat, sides and flag
    // must come back unchanged.
    EXPECT_DOUBLE_EQ(10, k.weld.a);
    EXPECT_EQ(1, k.sides);
    EXPECT_EQ(0, k.weld.full_penetration);
    // verified as a fully penetrated weld: N_Ed 100 kN over t l = 10 x 100 mm, 100 N/mm²;
    // F_w,Ed = 10.00 kN/cm against F_w,Rd = 207.85 x 10 = 20.78 kN/cm, U = 0.481
    EXPECT_NEAR(1e6, k.F_w_Ed, 1e-6);
    EXPECT_NEAR(1e6 / (360 / std::sqrt(3.0) / (0.8 * 1.25) * 10 * 1000), k.U_max, 1e-9);
    EXPECT_TRUE(Contains(text, "F╬\\w,Ed╬r = 10.00 kN/cm  <  F╬\\w,Rd╬r = 20.78 kN/cm  ê  "
                               "U╬\\╬r = 0.481"));
    // from both faces with a = t/2 each: the same weld, the same utilisation, and no jump
    // against a throat just below t/2 (two welds of 4.99 mm over 2 l_eff)
    k.sides = 0;
    k.weld.a = 5;
    Checked(0, 0);
    EXPECT_NEAR(0.481, k.U_max, 0.0005);
    k.weld.a = 4.99;
    Checked(0, 0);
    EXPECT_NEAR(1e6 / 2 / (360 / std::sqrt(3.0) / (0.8 * 1.25) * 4.99 * 1000), k.U_max, 1e-9);
    EXPECT_NEAR(0.482, k.U_max, 0.0005);
}

TEST_F(WeldConnection, PlugWeld) {
    k.weld.kind = WELD_PLUG;
    k.weld.d = 20;
    k.weld.l = 40;
    k.weld.a = 10;
    k.method = 0;
    k.N_Ed = 0;
    k.V_p_Ed = 50000;
    std::string text = Checked(1, 0);
    // The plug's area is a circle of d = 20 mm plus a rectangle of 20 x 20 mm, 714 mm². Its
    // resistance is spread over the perimeter, pi d + 2 (l - d) = 102.8 mm, whereas the load is
    // spread over l_eff = l = 40 mm: 50000 N / 40 mm = 1250 N/mm.
    EXPECT_NEAR(M_PI * 100 + 400, k.A_w, 1e-9); // 7.14 cm²
    EXPECT_NEAR(207.85, k.f_vw_d, 0.005);
    EXPECT_NEAR(1000 * k.f_vw_d * k.A_w / (M_PI * 20 + 40), k.F_w_Rd, 1e-6); // 14.43 kN/cm
    EXPECT_NEAR(1250000, k.F_w_Ed, 1e-6);                                    // 12.50 kN/cm
    EXPECT_TRUE(
        Contains(text, "F╬\\w,Ed╬r = 12.50 kN/cm  <  F╬\\w,Rd╬r = 14.43 kN/cm  ê  U╬\\╬r = 0.866"));
    EXPECT_TRUE(Contains(text, "A╬\\w╬r = ╔╬/.╬rd²/4 + (l-d)╬/.╬rd = 7.14 cm²\n"));
}

TEST_F(WeldConnection, PackingPlate) {
    k.packing = 1;
    // A packing plate at least as thick as a_1 = 3 / 0.707 = 4.24 mm gets separate welds of a_erf.
    // A thinner one, below, is welded over, and its thickness is added to the leg of the weld
    // before converting back to a throat.
    k.t_p = 5;
    std::string text = Checked(2, 0);
    // a_erf = 0.491 x 4 = 1.96 mm, raised to 3 mm
    EXPECT_TRUE(Contains(text, "a╬\\erf╬r = U╬\\max╬r╬/.╬ra = 2.0 mm,  U╬\\max╬r = 0.491\n"));
    EXPECT_TRUE(Contains(text, "a╬\\erf╬r = 2.0 mm < 3.0 mm  ê  a╬\\erf╬r = 3.0 mm\n"));
    EXPECT_TRUE(Contains(text, "a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = 4.2 mm,  cos(┌/2) = 0.707\n"));
    EXPECT_TRUE(Contains(text, "separater Schweißnähte der Dicke 2 x a╬\\erf╬r = 3.0 mm.\n"));
    EXPECT_TRUE(Contains(text, "Nahtdicke a = 4.0 mm  >  a╬\\erf╬r = 3.0 mm  " +
                                   std::string(Get_Ok_Mark())));
    k.t_p = 2; // a_erf = (4.24 + 2) x 0.707 = 4.4
    text = Checked(2, 0);
    EXPECT_TRUE(Contains(text, "Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 4.4 mm  " +
                                   std::string(Get_Not_Ok_Mark())));
    EXPECT_TRUE(Contains(text, Get_Check_Passed_Text())); // the verdict stays
    EXPECT_EQ(0, k.result_flags);
    k.sides = 1;
    k.weld.theta = 120;
    text = Checked(2, 0);
    EXPECT_TRUE(Contains(text, "cos(┌/2) = 0.500\n"));
    // With welds on both faces the angles are 120° and 60°, and the smaller one is used.
    k.sides = 0;
    text = Checked(2, 0);
    EXPECT_TRUE(Contains(text, "minimaler Neigungswinkel ┌ = 60°\n"));
    // Without checks there is no utilisation to reduce the throat, so a_erf is the full a = 4 mm.
    // 6 mm exceeds a_1 = 5.66 mm, which again leads to separate welds.
    k.checks = 0;
    k.weld.theta = 90;
    k.t_p = 6; // a_1 = 4 / 0.707 = 5.66 mm
    text = Checked(0, 0);
    EXPECT_TRUE(Contains(text, "2 x a╬\\erf╬r = 4.0 mm\n"));
}

TEST_F(WeldConnection, RulesOnlyAndResistancesOnly) {
    // Only the construction rules decide here: the verdict is positive although no strength
    // condition has been listed.
    k.method |= WELD_RULES_ONLY;
    std::string text = Checked(1, 0);
    EXPECT_TRUE(Contains(text, Get_Check_Passed_Text()));
    EXPECT_FALSE(Contains(text, "Bedingung"));
    k.method = WELD_DIRECTIONAL;
    // Loads are not verified; the strengths are worked out and listed, and U_max stays 0 instead
    // of the -1 of a failed run.
    k.checks = 0;
    text = Checked(0, 0);
    EXPECT_NEAR(360.0, k.f_1w_d, 1e-9);
    EXPECT_NEAR(259.2, k.f_2w_d, 1e-9);
    EXPECT_DOUBLE_EQ(0, k.U_max);
    EXPECT_TRUE(Contains(text, "Tragfähigkeiten einer Schweißnaht:  f╬\\1w,d╬r = 360.00 N/mm², "
                               "f╬\\2w,d╬r = 259.20 N/mm²\n"));
    EXPECT_FALSE(Contains(text, "maximale Ausnutzung"));
}

TEST_F(WeldConnection, ZeroThroatGivesNoStress) {
    k.load_kind = WELD_LOAD_PER_LENGTH;
    k.method = 0;
    k.weld.a = 0;
    // No force on no throat is a stress of 0, not a division by zero. The same throat with a force
    // of 1000 has no finite stress and returns 1, as do forces on an effective length of 0.
    k.F_w_Ed_given = 0;
    k.skip_input_check = 1;
    k.l_eff = 100;
    EXPECT_EQ(0, Calc_Weld_Throat_Stresses(&k, nullptr, 0));
    EXPECT_DOUBLE_EQ(0, k.sigma_w_Ed_given);
    k.F_w_Ed_given = 1000;
    EXPECT_EQ(1, Calc_Weld_Throat_Stresses(&k, nullptr, 0));
    k.l_eff = 0;
    k.load_kind = WELD_LOAD_FORCES;
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Weld_Throat_Stresses(&k, list, 2)); });
    EXPECT_TRUE(Contains(text, "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar"));
}

TEST_F(WeldConnection, ShearStrengthForTheRibCheck) {
    // A leftover from an earlier check: the function has to clear it, or the caller would read an
    // old utilisation next to the new strength.
    k.U_max = 5;
    EXPECT_EQ(0, Calc_Weld_Connection_Shear_Strength(&k, nullptr, 0));
    EXPECT_NEAR(207.85, k.f_vw_d, 0.005);
    EXPECT_DOUBLE_EQ(0, k.U_max);
    k.weld.kind = WELD_PLUG;
    EXPECT_EQ(0, Calc_Weld_Connection_Shear_Strength(&k, nullptr, 0));
    // A plug weld gets no shear strength from this function. The 0 comes without an error code, so
    // callers have to look at the value.
    EXPECT_DOUBLE_EQ(0, k.f_vw_d);
}

// The directional conditions of a weld group's points, checked together (in pairs and one by
// one), give each point what the weld connection's check of that point alone gives: sigma_1,w,Ed,
// sigma_2,w,Ed and the utilisation bit for bit, and the failure of a missing strength. Groups
// of one to nine points, with stresses of either sign, none, a condition 2 that is skipped, a
// strength of 0 and a missing one.
TEST_F(WeldConnection, PointsCheckedTogetherAsOneByOne) {
    const double stresses[][3] = {
        // sigma_perp, tau_perp, tau_par (N/mm²)
        {120.0, 80.0, 40.0},   {-95.5, 60.25, 0.0}, {0.0, 0.0, 210.0},
        {0.0005, 30.0, -12.0}, {-310.0, -5.0, 1.5}, {1e-9, 0.0, 0.0},
        {250.0, 250.0, 250.0}, {-0.3, 0.0, 0.0},    {88.8, -140.0, 77.7},
    };
    // gamma_M2: the strengths of the plates, missing, and too small to be checked.
    const double gammas[] = {1.25, 0.0, 1e9};
    for (const double gamma : gammas) {
        // Even and odd counts matter, since an odd one leaves a last point without a partner for
        // the checking in pairs.
        for (int n = 1; n <= 9; n++) {
            Weld_Throat_Points p;
            p.n = n;
            Weld_Connection one[9];
            int failed[9];
            for (int i = 0; i < n; i++) {
                Make_Fillet(100);
                // The copies in one[] share this factors object through their pointer, so gamma is
                // set before the check that follows at once.
                factors.gamma_M2 = gamma;
                one[i] = k;
                one[i].sides = 1;
                one[i].method = WELD_DIRECTIONAL | WELD_NO_CONSTRUCTION_RULES;
                one[i].load_kind = WELD_LOAD_STRESSES;
                one[i].sigma_perp = p.sigma_perp[i] = stresses[i][0];
                one[i].tau_perp = p.tau_perp[i] = stresses[i][1];
                one[i].tau_par = p.tau_par[i] = stresses[i][2];
                failed[i] = Check_Weld_Connection(&one[i], nullptr, 0, 0, "");
                // The strengths are taken over from the single check, so that the comparison
                // concerns the conditions and not the way the strengths are obtained.
                p.f_1w_d[i] = one[i].f_1w_d;
                p.f_2w_d[i] = one[i].f_2w_d;
                p.missing[i] = gamma < 0.01;
            }
            _Weld_Directional_Conditions(&p);
            for (int i = 0; i < n; i++) {
                const std::string at = "gamma " + std::to_string(gamma) + ", " + std::to_string(n) +
                                       " points, point " + std::to_string(i);
                EXPECT_EQ(failed[i], p.failed[i]) << at;
                // Compared exactly, with no tolerance: a different order of the floating-point
                // operations in the group version could already show here.
                EXPECT_EQ(one[i].U_max, p.U[i]) << at;
                EXPECT_EQ(one[i].sigma_1_w_Ed, p.sigma_1[i]) << at;
                EXPECT_EQ(one[i].sigma_2_w_Ed, p.sigma_2[i]) << at;
            }
        }
    }
}

} // namespace
