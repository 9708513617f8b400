// Weld groups: the lines of the profile types, the section values, the distribution of
// the design forces, the stresses at the end points, the weld checks and the report.
// Hand values: stresses of the line section from sigma = N/A + M_y z/I_y - M_z y/I_z and
// the directional method of EN 1993-1-8 4.5.3.2 with f_u 360 N/mm², beta_w 0.8,
// gamma_M2 1.25 (f_1w,d = 360 N/mm²). The golden list of the HE400A example lives in
// tests/fastener/data (code page 850).
#include "fastener/weld_group.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_memory.h"
#include "fastener/weld.h"
#include "fastener/weld_group_internal.h"
#include "fastener_fixture.h"
#include "oli/sketch_palette.h"
#include "profile/profile_prepare.h"
#include "tests/support/profile_tables.h"

namespace {

using test_files::Expect_Golden;

class WeldGroup : public Fastener_Fixture {
  protected:
    test_files::Shipped_Profile_Tables tables;
    Weld_Group_Check g{};

    void SetUp() override {
        Fastener_Fixture::SetUp();
        Init_Weld_Group_Check(&g);
    }

    std::string Checked(int level, int expected, int limits = 1, int sketch = 0, int detail = 1) {
        return Listed([&](FILE *list) {
            EXPECT_EQ(expected, Check_Weld_Group(&g, list, level, limits, sketch, detail));
        });
    }

    // A 24 mm S235 plate, gamma_M2 1.25, the directional method with weld checks.
    void Start(int type, double h, double t_w) {
        Init_Weld_Group_Check(&g);
        g.gamma_M2 = 1.25;
        g.plate.t = 24.0;
        Prepare_Steel_Plate(&g.plate, nullptr, 0, 0x41, "");
        g.check_mode = 1;
        g.directional = 1;
        Profile_Record *p = &g.profile;
        p->kind = PROFILE_KIND_PARAMETRISED;
        p->type = type;
        p->rolled = 1;
        p->h = h;
        p->t_w = t_w;
        Reset_Steel_Material(&p->material);
        ASSERT_EQ(0, Prepare_Profile(p, nullptr, 0, ""));
        double lengths[WELD_GROUP_SLOTS];
        Get_Standard_Weld_Lines(p, lengths, g.numbers);
    }

    // Flat bar 100 x 10 welded with 5 mm fillet welds on both long faces (slots 1, 2):
    // A = 1000 mm², I_y = 2 x 100³ x 5/12 = 833333 mm⁴, A_w,z = 1000 mm².
    void Flat_Bar() {
        Start(1, 100.0, 10.0);
        g.a[1] = g.a[2] = 5.0;
    }

    // HE400A with the eight lines of a rolled I-section (not all round).
    void HE400A_Lines(double flange, double web) {
        Init_Weld_Group_Check_Example(&g);
        g.all_round = 0;
        for (int i = 0; i < 8; ++i)
            g.a[i] = flange;
        g.a[2] = g.a[6] = web;
        for (double &f : g.forces)
            f = 0.0;
    }
};

TEST_F(WeldGroup, StandardLinesOfEveryProfileType) {
    const struct {
        int type, spanned;
    } cases[] = {{1, 4},   {2, 1},   {3, 10},  {4, 12},  {5, 12},  {6, 10},
                 {7, 12},  {8, 4},   {9, 1},   {10, 12}, {11, 11}, {12, 10},
                 {13, 12}, {14, 10}, {15, 11}, {0, -1},  {16, -1}, {17, -1}};
    for (const auto &c : cases) {
        Profile_Record p;
        Init_Profile_Record(&p);
        p.type = c.type;
        p.h = 200;
        p.t_w = 10;
        p.b_fo = p.b_fu = 100;
        p.t_fo = p.t_fu = 12;
        double lengths[WELD_GROUP_SLOTS];
        int numbers[WELD_GROUP_SLOTS];
        EXPECT_EQ(c.spanned, Get_Standard_Weld_Lines(&p, lengths, numbers)) << c.type;
        if (c.spanned < 0) {
            for (int i = 0; i < WELD_GROUP_SLOTS; ++i)
                EXPECT_EQ(0, numbers[i]);
        }
    }
    // The I-section's slots carry the numbers 1 to 12 once each; the halves none.
    ASSERT_EQ(0, Init_Weld_Group_Check_Example(&g));
    const int expected[WELD_GROUP_SLOTS] = {1, 2, 4, 8, 6, 3, 5, 7, 9, 11, 10, 12};
    for (int i = 0; i < WELD_GROUP_SLOTS; ++i)
        EXPECT_EQ(expected[i], g.numbers[i]) << i;
    // A tube's circumference.
    Start(9, 100, 5);
    double lengths[WELD_GROUP_SLOTS];
    Get_Standard_Weld_Lines(&g.profile, lengths, nullptr);
    EXPECT_NEAR(M_PI * 100, lengths[0], 1e-9);
}

TEST_F(WeldGroup, GivenLengthsAreLimitedToTheProfile) {
    Start(1, 100.0, 10.0);
    double lengths[WELD_GROUP_SLOTS] = {50, 80, 150, 5};
    EXPECT_EQ(1, Limit_Weld_Line_Lengths(&g.profile, lengths));
    EXPECT_EQ(10, lengths[0]); // the short edge is t
    EXPECT_EQ(80, lengths[1]);
    EXPECT_EQ(100, lengths[2]);
    EXPECT_EQ(5, lengths[3]);
    Start(9, 100, 5);
    double round[WELD_GROUP_SLOTS] = {1000};
    EXPECT_EQ(9, Limit_Weld_Line_Lengths(&g.profile, round));
    EXPECT_EQ(1000, round[0]);
}

// HE400A (h 390, b 300, t_w 11, t_f 19, r 27) welded all round: the section values by
// hand, the governing point and its utilisation.
TEST_F(WeldGroup, ExampleAgainstHandValues) {
    ASSERT_EQ(0, Init_Weld_Group_Check_Example(&g));
    EXPECT_NEAR(1.25, g.gamma_M2, 1e-9);
    std::string text = Checked(2, 0, 1, 1, 1);
    // A = 2 x 300 x 10 + 4 x 117.5 x 10 + 2 x 298 x 5 + 4 x 19 x 10 = 14440 mm²
    EXPECT_TRUE(Contains(text, "▓A╬\\w╬r = 144.40 cm²"));
    // I_y = 2 x 3000 x 195² + 4 x 1175 x 176² + 2 x 298³ x 5/12 + 4 x 190 x 185.5²
    //       + 4 x 19³ x 10/12 = 421964800 mm⁴
    EXPECT_TRUE(Contains(text, "I╬\\w,y╬r = 42196.48 cm╬/4╬r"));
    // Top flange's end y = -150 at z = -195: -1190000/14440 + 225e6 (-195)/421964800
    //   - (-26e6)(-150)/I_z with I_z = 106732400 mm⁴: -82.41 - 103.98 - 36.54
    EXPECT_NEAR(-222.93, g.line_stresses[0], 0.01);
    EXPECT_NEAR(-180000.0 / 10700.0, g.line_stresses[1], 0.005);
    // sigma_perp = tau_perp = -222.93/2^1/2 = -157.63, tau_par = -16.82:
    // (4 x 157.63² + 3 x 16.82²)^1/2 = 316.61 N/mm² against 360 N/mm²
    EXPECT_NEAR(-157.63, g.stresses[0], 0.005);
    EXPECT_NEAR(316.61, g.conditions[0], 0.01);
    EXPECT_NEAR(360.0, g.conditions[1], 1e-6);
    EXPECT_NEAR(316.61 / 360.0, g.U_max, 0.0005);
    // The web carries V_z alone: 370000 / (2 x 298 x 5) = 124.16 N/mm².
    EXPECT_TRUE(Contains(text, "Í╬\\w,z╬r = 124.16 N/mm²"));
    EXPECT_TRUE(Contains(text, "Konstruktive Grenzwerte der Schweißnähte:"));
    EXPECT_TRUE(Contains(text, "Schnittgrößenverteilung:"));
    EXPECT_TRUE(Contains(text, "Nachweise in den Endpunkten der Nähte:"));
    EXPECT_TRUE(Contains(text, "Berechnungsquerschnitt:"));
    EXPECT_TRUE(Contains(text, "U╬\\w╬r = 0.879  <  1  " + std::string(Get_Ok_Mark())));
    Expect_Golden("weld_group_he400a.oli", text);
}

// Each line takes the strength of its own part. S355 (EN 10025-2): f_u 490 N/mm² up to
// 40 mm, 470 N/mm² above. The HE400A's flanges made 45 mm thick, its web 11 mm, a 24 mm
// S355 plate, no German annex. Both conditions of the directional method divide by f_u:
// against the same steel given 490 N/mm² above 40 mm too, the flange lines' utilisations
// grow by 490/470 and the web lines' stay. The flange lines come before and after the web
// lines: a band carried on from one line to the next shows.
TEST_F(WeldGroup, EachLineTakesTheStrengthOfItsOwnPart) {
    Set_Annex_Variant(0);
    const double forces[][6] = {
        {800e3, 0.0, 0.0, 0.0, 0.0, 0.0},
        {-300e3, 150e6, 20e6, 30e3, 80e3, 0.0},
        {0.0, -120e6, 0.0, 0.0, -60e3, 0.0},
    };
    for (const auto &f : forces) {
        double U[2][8];
        for (int flat : {0, 1}) {
            HE400A_Lines(6.0, 4.0);
            g.profile.material.grade = 2;
            ASSERT_EQ(0, Prepare_Steel_Material(&g.profile.material, 0.0, nullptr, 0, nullptr));
            ASSERT_EQ(490.0, g.profile.material.fu_40);
            ASSERT_EQ(470.0, g.profile.material.fu_80);
            if (flat)
                g.profile.material.fu_80 = 490.0;
            g.profile.t_fo = g.profile.t_fu = 45.0;
            g.plate.material.grade = 2;
            ASSERT_EQ(0, Prepare_Steel_Plate(&g.plate, nullptr, 0, 0x41, ""));
            std::copy(f, f + 6, g.forces);
            ASSERT_EQ(0, Check_Weld_Group(&g, nullptr, 0, 0, 0, 0)) << flat;
            std::copy(g.U_line, g.U_line + 8, U[flat]);
            // The list written at the highest level changes none of them.
            Checked(2, 0, 1, 0, 1);
            for (int slot = 0; slot < 8; slot++)
                EXPECT_EQ(U[flat][slot], g.U_line[slot]) << flat << ", slot " << slot;
        }
        for (int slot = 0; slot < 8; slot++) {
            ASSERT_GT(U[1][slot], 0.01) << slot;
            const bool web = slot == 2 || slot == 6;
            EXPECT_NEAR(web ? 1.0 : 490.0 / 470.0, U[0][slot] / U[1][slot], 1e-12)
                << "slot " << slot << ", N " << f[0];
        }
    }
}

TEST_F(WeldGroup, SymmetricISectionListsOneSideAndRefersTheMirrorLines) {
    HE400A_Lines(6.0, 4.0);
    g.forces[WG_N] = 100000.0;
    g.forces[WG_M_Y] = 50e6;
    g.forces[WG_V_Z] = 100000.0;
    std::string text = Checked(1, 0, 0, 0, 1);
    for (int n : {1, 2, 4, 6, 8})
        EXPECT_TRUE(Contains(text, "Naht " + std::to_string(n) + ": ╬ta╬\\w╬r = ")) << n;
    EXPECT_TRUE(Contains(text, "Naht 3: ╬tsiehe Naht 2"));
    EXPECT_TRUE(Contains(text, "Naht 5: ╬tsiehe Naht 4"));
    EXPECT_TRUE(Contains(text, "Naht 7: ╬tsiehe Naht 6"));
    EXPECT_FALSE(Contains(text, "Naht 3: ╬ta"));
    // The mirror lines are checked all the same.
    EXPECT_GT(g.U_line[5], 0.0);
    EXPECT_NEAR(g.U_line[1], g.U_line[5], 1e-9);
    // An M_z breaks the symmetry: every line is listed.
    g.forces[WG_M_Z] = 5e6;
    text = Checked(1, 0, 0, 0, 1);
    EXPECT_FALSE(Contains(text, "siehe"));
}

TEST_F(WeldGroup, WithoutForcesNothingIsChecked) {
    ASSERT_EQ(0, Init_Weld_Group_Check_Example(&g));
    for (double &f : g.forces)
        f = 0.0;
    Checked(2, 0);
    EXPECT_EQ(0.0, g.U_max);
}

TEST_F(WeldGroup, FlatBarAgainstHandValues) {
    Flat_Bar();
    // M_y 2 kNm: sigma = 2e6 x 50 / 833333 = 120 N/mm²; V_z 50 kN: tau = 50 N/mm²;
    // sigma_1 = (4 x 84.85² + 3 x 50²)^1/2 = 190.53 N/mm².
    g.forces[WG_M_Y] = 2e6;
    g.forces[WG_V_Z] = 50000.0;
    std::string text = Checked(2, 0);
    EXPECT_NEAR(120.0, std::fabs(g.line_stresses[0]), 1e-6);
    EXPECT_NEAR(50.0, g.line_stresses[2], 1e-6);
    EXPECT_NEAR(std::sqrt(4 * 7200.0 + 3 * 2500.0) / 360.0, g.U_max, 1e-6);
    // Simplified method: (120² + 50²)^1/2 = 130 N/mm² against f_vw,d = 360/3^1/2 = 207.85.
    g.directional = 0;
    Checked(2, 0);
    EXPECT_NEAR(130.0 / (360.0 / std::sqrt(3.0)), g.U_max, 0.0005);
    // M_y 5 kNm overloads the welds: sigma = 300 N/mm², sigma_perp = tau_perp = 212.13,
    // sigma_1 = (4 x 212.13² + 3 x 50²)^1/2 = 187500^1/2 = 433.01 N/mm² against 360:
    // U_w = 1.203. A failed verification with its utilisation, no failure of the check:
    // sigma_perp 212.13 stays below 0.9 f_u / gamma_M2 = 259.2 N/mm².
    g.directional = 1;
    g.forces[WG_M_Y] = 5e6;
    text = Checked(1, 0);
    EXPECT_NEAR(433.01, g.conditions[0], 0.005);
    EXPECT_NEAR(1.2028, g.U_max, 0.00005);
    EXPECT_TRUE(Contains(text, "U╬\\w╬r = 1.203  >  1  " + std::string(Get_Not_Ok_Mark())));
    EXPECT_FALSE(Contains(text, std::string(Get_Red_Colour_Mark()) + "nicht ok !!"));
    // The same without a list, built and then taken from the run's memory (the quiet check).
    Set_Component_Result_Memory(1);
    const unsigned hits = _Weld_Group_Memory_Hits();
    for (int round = 0; round < 2; round++) {
        EXPECT_EQ(0, Check_Weld_Group(&g, nullptr, 0, 0, 0, 0)) << round;
        EXPECT_NEAR(1.2028, g.U_max, 0.00005) << round;
    }
    EXPECT_EQ(hits + 1, _Weld_Group_Memory_Hits());
    Set_Component_Result_Memory(0);
}

// Only a utilisation below 1.001 is taken as 1; one just above stays what it is, with a list,
// without one and from the run's memory alike. Flat bar as above under M_y alone:
// sigma = M_y x 50 / 833333 = M_y / 16667, sigma_perp = tau_perp = sigma / 2^1/2,
// sigma_1 = (4 sigma_perp²)^1/2 = 2^1/2 sigma against f_1w,d = 360 N/mm² (sigma_perp stays
// below 0.9 f_u / gamma_M2 = 259.2 N/mm²).
TEST_F(WeldGroup, UtilisationJustAboveOneIsTakenAsOneWithinATenthOfAPerMilleOnly) {
    const struct {
        double M_y; // Nmm
        double U;
    } cases[] = {
        // sigma = 254.70, sigma_1 = 360.20: 1.00056, taken as 1.
        {4.245e6, 1.0},
        // sigma = 255.90, sigma_1 = 361.90: 1.00527.
        {4.265e6, 1.005270},
        // sigma = 259.20, sigma_1 = 366.57: 1.01823.
        {4.32e6, 1.018234},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.M_y);
        Flat_Bar();
        g.forces[WG_M_Y] = c.M_y;
        const std::string text = Checked(1, 0);
        EXPECT_NEAR(c.U, g.U_max, 0.000005);
        EXPECT_EQ(c.U > 1.0, Contains(text, std::string(Get_Not_Ok_Mark()))) << text;
        Set_Component_Result_Memory(1);
        const unsigned hits = _Weld_Group_Memory_Hits();
        for (int round = 0; round < 2; round++) {
            EXPECT_EQ(0, Check_Weld_Group(&g, nullptr, 0, 0, 0, 0)) << round;
            EXPECT_NEAR(c.U, g.U_max, 0.000005) << round;
        }
        EXPECT_EQ(hits + 1, _Weld_Group_Memory_Hits());
        Set_Component_Result_Memory(0);
    }
}

// The design forces act at the profile's centroid; a weld group whose own centroid lies
// elsewhere takes N with the moment N e about its centroid. Flat bar 200 x 20, long faces
// a 5 and the top edge a 10 (l 20): A = 2200 mm², e = -9.09 mm; sigma = 46.43 + 0.10714 z
// from the two equilibrium conditions about the profile's centroid.
TEST_F(WeldGroup, NormalForceOfAnEccentricGroup) {
    Start(1, 200.0, 20.0);
    g.a[0] = 10.0;
    g.a[1] = g.a[2] = 5.0;
    g.no_effective_length = 1;
    g.check_mode = -1;
    g.forces[WG_N] = 100000.0;
    EXPECT_EQ(0, Check_Weld_Group(&g, nullptr, 0, 0, 0, 0));
    EXPECT_NEAR(57.14, g.sigma_max[1], 0.01);
    EXPECT_NEAR(35.71, g.sigma_min[1], 0.01);
    EXPECT_NEAR(35.71, g.sigma_max[0], 0.01);
    // Reported with the moment about the line section's centroid.
    std::string text = Checked(2, 0, 1, 0, 1);
    EXPECT_TRUE(Contains(text, "M╬\\w,y╬r = M╬\\y,Ed╬r - N╬\\Ed╬r╬/.╬rz╬\\w╬r = 0.91 kNm"));
}

TEST_F(WeldGroup, DistributedShearAddsUpToTheDesignForce) {
    HE400A_Lines(8.0, 5.0);
    g.forces[WG_N] = 200000.0;
    g.forces[WG_M_Y] = 100e6;
    g.forces[WG_M_Z] = 10e6;
    g.forces[WG_V_Z] = 300000.0;
    g.forces[WG_V_Y] = 50000.0;
    for (int mode : {WELD_GROUP_STIFFNESS, WELD_GROUP_SPLIT}) {
        g.mode = mode;
        std::string text = Checked(2, 0);
        EXPECT_FALSE(Contains(text, "können nicht aufgenommen werden")) << mode;
        EXPECT_GT(g.U_max, 0.0);
    }
    // Line stiffnesses: the webs (2 x 298 x 5 mm²) take V_z alone.
    g.mode = WELD_GROUP_STIFFNESS;
    g.forces[WG_M_Z] = g.forces[WG_V_Y] = 0.0;
    g.forces[WG_N] = g.forces[WG_M_Y] = 0.0;
    g.no_symmetry = 1;
    Checked(2, 0);
    EXPECT_NEAR(300000.0 / 2980.0, g.line_stresses[2], 1e-6);
}

TEST_F(WeldGroup, SplitFlangeWeldsAreCheckedWithoutNumbers) {
    HE400A_Lines(8.0, 5.0);
    g.mode = WELD_GROUP_SPLIT;
    g.forces[WG_N] = -300000.0;
    g.forces[WG_M_Z] = 40e6;
    Checked(1, 0);
    EXPECT_EQ(0, g.numbers[12]);
    EXPECT_GT(g.U_line[12], 0.0);
    EXPECT_GT(g.U_line[13], 0.0);
    EXPECT_NEAR(std::fmax(g.U_line[12], g.U_line[0]), std::fmax(g.U_line[0], g.U_line[12]), 0);
    double highest = 0.0;
    for (double U : g.U_line)
        highest = std::fmax(highest, U);
    EXPECT_EQ(highest, g.U_max);
}

TEST_F(WeldGroup, ShearWithoutItsLinesFails) {
    HE400A_Lines(8.0, 0.0);
    g.forces[WG_V_Z] = 100000.0;
    std::string text = Checked(1, 1);
    EXPECT_EQ(-1.0, g.U_max);
    EXPECT_TRUE(Contains(text, "Querkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann "
                               "nicht aufgenommen werden"));
}

TEST_F(WeldGroup, ContactShareReducesCompressionOnly) {
    Flat_Bar();
    g.check_mode = -1;
    g.contact_share = 0.9; // acts as 0.75
    g.forces[WG_N] = -50000.0;
    g.forces[WG_M_Y] = 2e6;
    // -50 -/+ 120 N/mm²: the compressed top keeps a quarter, the tension stays.
    EXPECT_EQ(0, Check_Weld_Group(&g, nullptr, 0, 0, 0, 0));
    EXPECT_NEAR(-170.0 * 0.25, g.sigma_min[1], 1e-6);
    EXPECT_NEAR(70.0, g.sigma_max[1], 1e-6);
}

TEST_F(WeldGroup, TubeTorsionAndShear) {
    Start(9, 100.0, 5.0);
    g.a[0] = 4.0;
    // tau_T = M_x / (2 pi R² a) = 1e6 / (2 pi 50² 4) = 15.92 N/mm², parallel to the weld.
    g.forces[WG_M_X] = 1e6;
    std::string text = Checked(2, 0);
    EXPECT_TRUE(Contains(text, "Í╬\\w,T╬r = 15.92 N/mm²"));
    EXPECT_NEAR(std::sqrt(3.0) * 1e6 / (2 * M_PI * 2500 * 4) / 360.0, g.U_max, 1e-6);
    // V_z 50 kN on half the ring area (pi 100 x 4 / 2): the largest tangential stress
    // 2 V / A = 79.58 N/mm², in every distribution mode.
    g.forces[WG_M_X] = 0.0;
    g.forces[WG_V_Z] = 50000.0;
    for (int mode : {WELD_GROUP_CONVENTIONAL, WELD_GROUP_STIFFNESS, WELD_GROUP_SPLIT}) {
        g.mode = mode;
        Checked(0, 0);
        EXPECT_NEAR(2 * 50000.0 / (M_PI * 100 * 4), std::fabs(g.line_stresses[2]), 0.01) << mode;
    }
}

TEST_F(WeldGroup, TorsionOfAnAllRoundIGroupIsChecked) {
    ASSERT_EQ(0, Init_Weld_Group_Check_Example(&g));
    Checked(0, 0);
    double without = g.U_max;
    // tau_T = M_x / (2 A_p a_min) = 20e6 / (2 x 15898 x 5) = 125.8 N/mm², added along
    // every line on its adverse side.
    g.forces[WG_M_X] = 20e6;
    std::string text = Checked(2, 0); // overloaded, which is no failure of the check
    EXPECT_TRUE(Contains(text, "Í╬\\w,T╬r = 125.80 N/mm²"));
    EXPECT_GT(g.U_max, without + 0.1);
    EXPECT_GT(g.U_max, 1.0);
    // All lines present outside the all-round mode: the ring's modulus, with its note.
    HE400A_Lines(8.0, 5.0);
    g.forces[WG_M_X] = 20e6;
    text = Checked(1, 0);
    EXPECT_TRUE(Contains(text, "Das Torsionswiderstandsmoment W╬\\t,w╬r wird für ein "
                               "geschlossenes Hohlprofil ermittelt " +
                                   std::string(Get_Blue_Exclamation_Mark())));
    // Without the ring there is no torsion modulus: M_x is ignored with a red line.
    HE400A_Lines(8.0, 0.0);
    g.forces[WG_M_X] = 20e6;
    text = Checked(1, 0);
    EXPECT_TRUE(Contains(text, "M╬\\x,Ed╬r wird ignoriert !!"));
}

TEST_F(WeldGroup, FullPenetrationButtWeldIsCheckedWithoutTheHalfAngle) {
    Flat_Bar();
    g.kind = WELD_BUTT;
    g.full_penetration = 1;
    g.forces[WG_M_Y] = 2e6;
    Checked(2, 0);
    EXPECT_NEAR(120.0, std::fabs(g.stresses[0]), 1e-6); // sigma_perp = sigma_w,x
    EXPECT_NEAR(0.0, g.stresses[1], 1e-9);
    EXPECT_EQ(0, g.no_tips); // restored
}

TEST_F(WeldGroup, LineModeChecksNothing) {
    Flat_Bar();
    g.check_mode = -1;
    g.forces[WG_M_Y] = 50e6; // 3000 N/mm²
    std::string text = Checked(2, 0);
    EXPECT_EQ(0.0, g.U_max);
    EXPECT_NEAR(3000.0, g.sigma_max[1], 1e-6);
    EXPECT_NEAR(-3000.0, g.sigma_min[2], 1e-6);
    EXPECT_TRUE(Contains(text, "Linie 2"));
    EXPECT_FALSE(Contains(text, "Nachweis"));
}

TEST_F(WeldGroup, FailedConstructionCheckEndsTheCheck) {
    Flat_Bar();
    g.plate.t = 3.0;
    g.forces[WG_M_Y] = 2e6;
    std::string text = Checked(1, 1);
    EXPECT_EQ(-1.0, g.U_max);
    EXPECT_TRUE(Contains(text, "Blechdicke t╬\\1╬r = 3.0 mm < 4 mm"));
}

TEST_F(WeldGroup, ShortAndThinLinesVanish) {
    Flat_Bar();
    g.a[1] = 0.1; // not a weld, even with a length
    g.lengths[1] = 80.0;
    g.end_craters = 1;
    g.forces[WG_M_Y] = 1e6;
    // One face left, 100 - 2 x 5 = 90 mm long: sigma = 6 M / (a l²) = 148.15 N/mm².
    Checked(0, 0);
    EXPECT_NEAR(6e6 / (5.0 * 90 * 90), std::fabs(g.line_stresses[0]), 0.01);
}

// The beam's section (its 44-point outline, centroid mark) in a block of its own, then the
// block of the weld lines, both after the heading; the table goes beside the picture.
TEST_F(WeldGroup, SketchShowsTheSectionBeforeTheWeldLines) {
    ASSERT_EQ(0, Init_Weld_Group_Check_Example(&g));
    std::string text = Checked(1, 0, 0, 1, 0);
    size_t heading = text.find("Berechnungsquerschnitt:");
    ASSERT_NE(std::string::npos, heading);
    size_t section = text.find("#SHOWGRAFIC", heading);
    ASSERT_NE(std::string::npos, section);
    size_t welds = text.find("#SHOWGRAFIC", section + 1);
    ASSERT_NE(std::string::npos, welds);
    size_t outline = text.find(" 18 44 ", section);
    EXPECT_LT(outline, welds);
    size_t centroid = text.find("«S»", section);
    EXPECT_LT(centroid, welds);
    EXPECT_FALSE(Contains(text, "#OLI setYPositionCM 1 -0.4"));
    EXPECT_FALSE(Contains(text, "nan"));
    EXPECT_FALSE(Contains(text, "inf"));
    EXPECT_TRUE(Contains(text, "╬tNaht 12: ╬ta╬\\w╬r = 10.0 mm╬tl╬\\w╬r = 19.0 mm"));
}

// Each end point's index stands clear of its dot, on the side away from the profile: the
// index's point (the near end of its text, centred on the dot's height) at least half a
// radius beyond the dot's rim. Read from the list's picture of the weld lines: the dots are
// the 32-point polygons, an index the nearest one-digit text on its dot's height.
TEST_F(WeldGroup, EndPointIndicesStandClearOfTheirDots) {
    ASSERT_EQ(0, Init_Weld_Group_Check_Example(&g));
    std::string text = Checked(1, 0, 0, 1, 0);
    size_t section = text.find("#SHOWGRAFIC", text.find("Berechnungsquerschnitt:"));
    ASSERT_NE(std::string::npos, section);
    size_t welds = text.find("#SHOWGRAFIC", section + 1);
    ASSERT_NE(std::string::npos, welds);
    const size_t end = text.find("\n -1\n", welds);
    ASSERT_NE(std::string::npos, end);
    struct Point {
        double x, y, r;
    };
    std::vector<Point> dots, indices;
    for (size_t at = welds; at < end;) {
        const size_t next = text.find('\n', at + 1);
        const std::string line = text.substr(at + 1, next - at - 1);
        at = next;
        double x, y;
        int code = 0, used = 0;
        char digit[8] = "";
        if (line.rfind(" 18 32 ", 0) == 0) {
            const char *p = line.c_str() + 7;
            double v[64];
            int read = 0;
            while (read < 64 && sscanf(p, "%lf%n", &v[read], &used) == 1) {
                p += used;
                ++read;
            }
            ASSERT_EQ(read, 64) << line;
            double cx = 0, cy = 0;
            for (int i = 0; i < 32; ++i) {
                cx += v[2 * i] / 32;
                cy += v[2 * i + 1] / 32;
            }
            dots.push_back({cx, cy, std::hypot(v[0] - cx, v[1] - cy)});
        } else if (sscanf(line.c_str(), " 9 %lf %lf %*f %*f %d \xae%7[0-9]\xaf", &x, &y, &code,
                          digit) == 4 &&
                   strlen(digit) == 1 && (code == 209 || code == 212)) {
            indices.push_back({x, y, 0});
        }
    }
    // Each dot's index: the nearest of the texts on its height.
    ASSERT_GE(dots.size(), 16u);
    for (const Point &d : dots) {
        double nearest = 1e9;
        for (const Point &i : indices)
            if (std::fabs(i.y - d.y) < 1e-6)
                nearest = std::min(nearest, std::fabs(i.x - d.x));
        ASSERT_LT(nearest, 1e9) << "dot at " << d.x << " " << d.y;
        EXPECT_GE(nearest, 1.5 * d.r - 1e-6)
            << "dot at " << d.x << " " << d.y << " of radius " << d.r;
    }
}

TEST(WeldGroupSketch, PenOfAWeldLine) {
    EXPECT_EQ(2, _Weld_Line_Pen(0.05, 10.0));
    EXPECT_EQ(5, _Weld_Line_Pen(1.0, 10.0));
    EXPECT_EQ(3, _Weld_Line_Pen(0.35, 10.0));
}

TEST_F(WeldGroup, SingleWeldRaisesTheGroupsUtilisation) {
    ASSERT_EQ(0, Init_Weld_Group_Check_Example(&g));
    g.directional = 0;
    g.U_max = 0.1;
    // 100 N/mm² against f_vw,d = 360 / (3^1/2 x 0.8 x 1.25) = 207.85 N/mm²
    EXPECT_EQ(0,
              Check_Weld_Group_Single_Weld(&g, 5.0, 11.0, 100.0, &g.profile.material, nullptr, 0));
    EXPECT_NEAR(100.0 / 207.846, g.U_max, 0.0005);
    EXPECT_EQ(0, Check_Weld_Group_Single_Weld(nullptr, 5.0, 11.0, 100.0, nullptr, nullptr, 0));
}

} // namespace

namespace {

// The picture of the sketch once the profile sketch draws: a block, a numbered line in
// the weld colour with the pen of its throat at the scale.
TEST_F(WeldGroup, PictureOfALine) {
    ASSERT_EQ(0, Init_Weld_Group_Check_Example(&g));
    _Weld_Group_Work w{};
    w.type = g.profile.type;
    w.word = "Naht";
    w.y_s = -150.0;
    w.z_s = 195.0;
    _Weld_Line &L = w.line[0];
    L.present = 1;
    L.a = 10.0;
    L.py[0] = 150.0;
    L.py[1] = -150.0;
    L.pz[0] = L.pz[1] = 0.0;
    for (int k = 2; k < WELD_LINE_POINTS; ++k)
        L.pz[k] = -1.0;
    std::string text = Listed([&](FILE *list) {
        Init_Sketch_Palette();
        _Draw_Weld_Group_Picture(&g, &w, list, 1.0, 390.0, 300.0);
    });
    EXPECT_TRUE(Contains(text, "#SHOWGRAFIC"));
    EXPECT_TRUE(Contains(text, " 4 5\n"));
    EXPECT_TRUE(Contains(text, " 7 10\n"));
    EXPECT_TRUE(Contains(text, "#OLI restoreYPosition 1"));
}

} // namespace

// A run of the joint checks keeps the lines of the groups it checks without a list and
// applies each combination's forces to them. The check from the kept lines gives every
// result of the record bit for bit as the check that builds them afresh: for forces of
// either sign, tension and compression, shear, none at all or too small to count, forces that
// break the symmetry and torsion, and groups that cannot carry them; a group that differs in one input is not taken for a kept one, a tube (whose
// points follow the forces) is built afresh, and a list is written in full. The results built
// afresh are pinned to the bit as well (a hash of every result of every group and force): a
// change of the distribution's or the stresses' arithmetic that moves a bit shows.
TEST_F(WeldGroup, KeptLinesGiveEveryResultAsBuiltAfresh) {
    struct Variant {
        const char *name;
        std::function<void(Weld_Group_Check *)> make;
        bool kept;
    };
    const Variant variants[] = {
        {"I lines", [&](Weld_Group_Check *) { HE400A_Lines(6.0, 4.0); }, true},
        {"I lines, butt welds",
         [&](Weld_Group_Check *) {
             HE400A_Lines(6.0, 4.0);
             g.kind = WELD_BUTT;
             g.full_penetration = 1;
         },
         true},
        {"I lines, stiffness distribution, simplified method, contact",
         [&](Weld_Group_Check *) {
             HE400A_Lines(5.0, 4.0);
             g.mode = WELD_GROUP_STIFFNESS;
             g.directional = 0;
             g.contact_share = 0.5;
         },
         true},
        {"I lines, split flange welds",
         [&](Weld_Group_Check *) {
             HE400A_Lines(6.0, 4.0);
             g.mode = WELD_GROUP_SPLIT;
         },
         true},
        {"I lines, butt welds, simplified method",
         [&](Weld_Group_Check *) {
             HE400A_Lines(6.0, 4.0);
             g.kind = WELD_BUTT;
             g.full_penetration = 1;
             g.directional = 0;
         },
         true},
        {"I lines, 50 mm plate",
         [&](Weld_Group_Check *) {
             HE400A_Lines(6.0, 4.0);
             g.plate.t = 50.0;
             Prepare_Steel_Plate(&g.plate, nullptr, 0, 0x41, "");
         },
         true},
        {"I lines, gamma_M2 missing: every loaded point fails",
         [&](Weld_Group_Check *) {
             HE400A_Lines(6.0, 4.0);
             g.gamma_M2 = 0.0;
         },
         true},
        {"I lines, contact",
         [&](Weld_Group_Check *) {
             HE400A_Lines(6.0, 4.0);
             g.contact_share = 0.5;
         },
         true},
        {"I lines, thinner inner welds of the top flange: not symmetric",
         [&](Weld_Group_Check *) {
             HE400A_Lines(6.0, 4.0);
             g.a[1] = g.a[4] = 4.0;
         },
         true},
        {"I flange lines alone: shear V_z has no line",
         [&](Weld_Group_Check *) { HE400A_Lines(6.0, 0.0); }, true},
        {"I all round", [&](Weld_Group_Check *) { Init_Weld_Group_Check_Example(&g); }, true},
        {"flat bar", [&](Weld_Group_Check *) { Flat_Bar(); }, true},
        {"flat bar welded on one face: no stiffness about z",
         [&](Weld_Group_Check *) {
             Flat_Bar();
             g.a[2] = 0.0;
         },
         true},
        {"tube",
         [&](Weld_Group_Check *) {
             Start(9, 100.0, 5.0);
             g.a[0] = 4.0;
         },
         false},
    };
    // N, M_y, M_z, V_y, V_z, M_x (N, Nmm)
    // The last row's moment is set for each group to bring the utilisation just above 1,
    // which the check takes as 1.
    double forces[][6] = {
        {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},          {0.0, 150e6, 0.0, 0.0, 80e3, 0.0},
        {0.0, -150e6, 0.0, 0.0, -80e3, 0.0},     {300e3, 0.0, 0.0, 0.0, 0.0, 0.0},
        {-300e3, 100e6, 0.0, 0.0, 50e3, 0.0},    {100e3, -80e6, 20e6, 30e3, 40e3, 0.0},
        {-50e3, 60e6, 0.0, 0.0, 20e3, 10e6},     {0.0, 0.0, 0.0, 0.0, 120e3, 0.0},
        {0.0, 400e6, 0.0, 0.0, 0.0, 0.0},        {2000e3, -900e6, 0.0, 0.0, -600e3, 0.0},
        {0.4, 400.0, 0.0, 0.0, -0.4, 0.0},       {0.0, 0.0, 0.0, 60e3, 0.0, 0.0},
        {0.0, 400e6, 0.0, 0.0, 0.0, 0.0},
    };
    const int count = sizeof forces / sizeof forces[0];
    uint64_t hash = 14695981039346656037ull;
    auto add = [&](const void *data, size_t n) {
        const unsigned char *b = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < n; ++i)
            hash = (hash ^ b[i]) * 1099511628211ull;
    };
    int marked_checks = 0;
    static_assert(sizeof(Weld_Group_Check) - offsetof(Weld_Group_Check, U_max) ==
                      (1 + 3 + 4 + 3 + 2 + 5 * WELD_GROUP_SLOTS) * sizeof(double),
                  "the results end the record without padding");
    for (const Variant &v : variants) {
        v.make(&g);
        const Weld_Group_Check base = g;
        Weld_Group_Check fresh[count];
        int fresh_status[count];
        Set_Component_Result_Memory(0);
        Weld_Group_Check probe = base;
        std::copy(forces[count - 1], forces[count - 1] + 6, probe.forces);
        probe.forces[WG_M_Y] = 400e6;
        Check_Weld_Group(&probe, nullptr, 0, 0, 0, 0);
        const bool near_one = probe.U_max > 0.001;
        forces[count - 1][WG_M_Y] = near_one ? 400e6 * 1.0005 / probe.U_max : 400e6;
        for (int i = 0; i < count; i++) {
            fresh[i] = base;
            std::copy(forces[i], forces[i] + 6, fresh[i].forces);
            fresh_status[i] = Check_Weld_Group(&fresh[i], nullptr, 0, 0, 0, 0);
            add(&fresh_status[i], sizeof fresh_status[i]);
            add(&fresh[i].U_max, sizeof fresh[i] - offsetof(Weld_Group_Check, U_max));
        }
        if (near_one) {
            EXPECT_EQ(1.0, fresh[count - 1].U_max) << v.name;
        }
        Set_Component_Result_Memory(1);
        const unsigned hits = _Weld_Group_Memory_Hits();
        for (int round = 0; round < 2; round++)
            for (int i = 0; i < count; i++) {
                Weld_Group_Check kept = base;
                std::copy(forces[i], forces[i] + 6, kept.forces);
                EXPECT_EQ(fresh_status[i], Check_Weld_Group(&kept, nullptr, 0, 0, 0, 0))
                    << v.name << ", forces " << i;
                EXPECT_EQ(0, std::memcmp(&fresh[i], &kept, sizeof kept))
                    << v.name << ", forces " << i << ": U_max " << kept.U_max << " against "
                    << fresh[i].U_max;
            }
        EXPECT_EQ(v.kept ? 2u * count - 1u : 0u, _Weld_Group_Memory_Hits() - hits) << v.name;

        // The kept lines by their mark, without the record: the same result and U_max, or
        // the complete check asked for (torsion, a group the quiet check does not take); not
        // at another level, and no more once the memory is emptied.
        const unsigned mark = Last_Kept_Weld_Group_Mark();
        EXPECT_EQ(v.kept, mark != 0u) << v.name;
        for (int i = 0; v.kept && i < count; i++) {
            double U = -5.0;
            const int status = Check_Marked_Weld_Group_Quietly(mark, 0, 0, forces[i], &U);
            if (status < 0) {
                EXPECT_EQ(-5.0, U) << v.name << ", forces " << i;
                continue;
            }
            marked_checks++;
            EXPECT_NE(6, i) << v.name << ": torsion needs the complete check";
            EXPECT_EQ(fresh_status[i], status) << v.name << ", forces " << i;
            EXPECT_EQ(0, std::memcmp(&fresh[i].U_max, &U, sizeof U))
                << v.name << ", forces " << i << ": U_max " << U << " against " << fresh[i].U_max;
        }
        if (mark) {
            double U = -5.0;
            EXPECT_EQ(-1, Check_Marked_Weld_Group_Quietly(mark, 1, 0, forces[1], &U)) << v.name;
        }

        // One throat, one length, the plate's thickness or the detail level changed: built
        // afresh, not taken for the kept group.
        const std::function<void(Weld_Group_Check *)> changes[] = {
            [](Weld_Group_Check *c) { c->a[3] += 1.0; },
            [](Weld_Group_Check *c) { c->lengths[1] = 50.0; },
            [](Weld_Group_Check *c) { c->plate.t = 3.0; },
            [](Weld_Group_Check *c) { c->profile.t_fu += 2.0; },
        };
        for (const auto &change : changes) {
            Weld_Group_Check other = base, other_fresh = base;
            change(&other);
            change(&other_fresh);
            std::copy(forces[4], forces[4] + 6, other.forces);
            std::copy(forces[4], forces[4] + 6, other_fresh.forces);
            Set_Component_Result_Memory(0);
            const int status = Check_Weld_Group(&other_fresh, nullptr, 1, 1, 0, 0);
            Set_Component_Result_Memory(1);
            Weld_Group_Check warm = base;
            Check_Weld_Group(&warm, nullptr, 1, 1, 0, 0);
            EXPECT_EQ(status, Check_Weld_Group(&other, nullptr, 1, 1, 0, 0)) << v.name;
            EXPECT_EQ(0, std::memcmp(&other_fresh, &other, sizeof other)) << v.name;
        }

        // A list is written in full with the memory on.
        Weld_Group_Check listed = base, listed_fresh = base;
        std::copy(forces[5], forces[5] + 6, listed.forces);
        std::copy(forces[5], forces[5] + 6, listed_fresh.forces);
        Set_Component_Result_Memory(0);
        const std::string text = Listed(
            [&](FILE *list) { Check_Weld_Group(&listed_fresh, list, 2, 1, 0, 1); });
        Set_Component_Result_Memory(1);
        const unsigned before = _Weld_Group_Memory_Hits();
        EXPECT_EQ(text,
                  Listed([&](FILE *list) { Check_Weld_Group(&listed, list, 2, 1, 0, 1); }))
            << v.name;
        EXPECT_EQ(before, _Weld_Group_Memory_Hits()) << v.name;
        EXPECT_EQ(0, std::memcmp(&listed_fresh, &listed, sizeof listed)) << v.name;
        Reset_Component_Result_Memory();
        if (mark) {
            double U = -5.0;
            EXPECT_EQ(-1, Check_Marked_Weld_Group_Quietly(mark, 0, 0, forces[1], &U)) << v.name;
        }
    }
    EXPECT_GT(marked_checks, 50) << "the quiet check by the mark was taken";
    EXPECT_EQ(hash, 0x4925d2600fb45f31ull) << std::hex << hash;
}
