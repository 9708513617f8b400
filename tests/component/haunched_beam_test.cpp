// Haunched beam in compression (Gk 20): the haunch geometry and the combination of its
// two parts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "component/haunched_beam.h"
#include "material/nad_record.h"
#include "tests/component/component_fixture.h"
#include "tests/support/profile_tables.h"

class Haunched_Beam_Test : public Component_Fixture {
  protected:
    test_files::Shipped_Profile_Tables tables;
};

TEST_F(Haunched_Beam_Test, DefaultsBothParts) {
    Haunched_Beam_Record r;
    Set_Haunched_Beam_Defaults(&r);
    ASSERT_EQ(0, Check_Haunched_Beam_Input(&r, nullptr, 0, 0));
    std::string input = Listed([&](FILE *list) { Print_Haunched_Beam_Input(&r, list, 1); });
    // h_v = 1200 tan 20° = 436.76 mm.
    EXPECT_TRUE(Contains(input, "tan(║╬\\v╬r) = 436.76 mm")) << input;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Haunched_Beam(&r, list, 2)); });
    double cot = 1.0 / tan(20 * M_PI / 180);
    EXPECT_GT(r.F_c_f_Rd_cos, 0.0);
    if (Get_NAD_Variant() != 0) {
        // German annex: the haunch flange alone, W_pl = b t_f,v (h - t_f), so that
        // F_c,f,Rd = b t_f,v f_y = 280 x 15 x 235 and cos 20° of it: 927.48 kN.
        EXPECT_NEAR(cos(20 * M_PI / 180) * 280 * 15 * 235, r.F_c_f_Rd_cos, 1.0);
        EXPECT_TRUE(Contains(text, "= 2909.610 cm")) << text;
    }
    EXPECT_GT(r.F_c_w_Rd, 0.0);
    EXPECT_NEAR(std::min(r.F_c_f_Rd_cos, cot * r.F_c_w_Rd), r.F_c_v_Rd, 1e-6);
    EXPECT_TRUE(Contains(text, "Anschluss Voute-Stütze")) << text;
    EXPECT_TRUE(Contains(text, "Anschluss Voute-Träger")) << text;
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
    // Only the haunch-beam part.
    r.haunch_column = 0;
    text = Listed([&](FILE *list) { Calc_Haunched_Beam(&r, list, 1); });
    EXPECT_NEAR(cot * r.F_c_w_Rd, r.F_c_v_Rd, 1e-6);
    EXPECT_TRUE(Contains(text, "F╬\\c,v,Rd╬r = F╬\\c,w,Rd╬r╬/.╬rcot ║╬\\v╬r = ")) << text;
}

TEST_F(Haunched_Beam_Test, ProportionsAndTextForm) {
    Haunched_Beam_Record r;
    Set_Haunched_Beam_Defaults(&r);
    r.alpha_v = 45.0005;
    EXPECT_EQ(0, Check_Haunched_Beam_Input(&r, nullptr, 0, 0));
    r.alpha_v = 45.01;
    EXPECT_EQ(1, Check_Haunched_Beam_Input(&r, nullptr, 0, 0));
    r.alpha_v = 20;
    Haunched_Beam_Record once, twice;
    std::string first =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Haunched_Beam(f, &r)); });
    Init_Haunched_Beam(&once);
    Init_Haunched_Beam(&twice);
    {
        test_files::Text_Stream in(first);
        ASSERT_EQ(0, Read_Haunched_Beam(in.file, &once));
    }
    std::string second = test_files::Written([&](FILE *f) { Write_Haunched_Beam(f, &once); });
    test_files::Text_Stream in(second);
    ASSERT_EQ(0, Read_Haunched_Beam(in.file, &twice));
    EXPECT_EQ(second, test_files::Written([&](FILE *f) { Write_Haunched_Beam(f, &twice); }));
    EXPECT_DOUBLE_EQ(1200.0, twice.L_v);
}

TEST_F(Haunched_Beam_Test, NoTotalResistanceFails) {
    // A flat haunch (alpha 0) of part B only: the haunch flange's cut parallel to the beam
    // flange has no length, so part B and the total are refused.
    Haunched_Beam_Record r;
    Set_Haunched_Beam_Defaults(&r);
    r.haunch_column = 0;
    r.alpha_v = 0;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Haunched_Beam(&r, list, 0)); });
    EXPECT_DOUBLE_EQ(0.0, r.F_c_v_Rd);
}

TEST_F(Haunched_Beam_Test, RecommendedRulesReduceTheWebOfADeepHaunch) {
    // Without the annex's alternative rules the whole haunched section counts: h = 270 +
    // 1200 tan 20° = 706.76 mm > 600 mm, so its web enters with 20 % of the thinner web
    // (HE280A: t_w 8, flange 280 x 13; haunch flange 280 x 15).
    // Plastic modulus of that section (the welds add no area), web h_w = 706.76 - 28 =
    // 678.76 mm of thickness t': A = 3640 + 4200 + t' h_w; the plastic axis lies in the web at
    // z_p = 15 + (A/2 - 4200)/t' above the bottom; W_pl = 4200 (z_p - 7.5) + t' (z_p - 15)²/2
    // + t' (693.76 - z_p)²/2 + 3640 (700.26 - z_p).
    //   haunch web 8 or 10 (the beam's 8 is the thinner): t' = 1.6 mm, A = 8926.02 mm²,
    //   z_p = 179.38 mm, W_pl = 2851.204 cm³;
    //   haunch web 6.5 (below the beam's, the proportion check off): t' = 1.3 mm, A = 8722.39
    //   mm², z_p = 138.998 mm, W_pl = 2805.343 cm³.
    Get_NAD_Variant(); // activates the annex first
    Get_NAD_Record()->variant = 0;
    ASSERT_EQ(0, Get_NAD_Variant());
    struct Case {
        double t_w_v;
        const char *reduced;
        double W_pl; // cm³
    } cases[] = {{8.0, "1.60", 2851.204}, {10.0, "1.60", 2851.204}, {6.5, "1.30", 2805.343}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t_w_v);
        Haunched_Beam_Record r;
        Set_Haunched_Beam_Defaults(&r);
        r.t_w_v = c.t_w_v;
        r.proportion_check = c.t_w_v >= r.t_w_b;
        ASSERT_EQ(0, Check_Haunched_Beam_Input(&r, nullptr, 0, 0));
        std::string text;
        text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Haunched_Beam(&r, list, 2)); });
        EXPECT_TRUE(Contains(text, "h = h╬\\b╬r+h╬\\v╬r = 706.8 mm > 600 mm")) << text;
        EXPECT_TRUE(
            Contains(text, std::string("t'╬\\w,v╬r = 0.2╬/.╬rt╬\\w,v╬r = ") + c.reduced + " mm"))
            << text;
        // The section's modulus as the profile module forms it agrees within 1 cm³ (0.03 %);
        // the unreduced web (t' = 8 mm) would give 3627.6 cm³.
        size_t at = text.find("W╬\\pl,v╬r = ");
        ASSERT_NE(std::string::npos, at) << text;
        EXPECT_NEAR(c.W_pl, atof(text.c_str() + at + strlen("W╬\\pl,v╬r = ")), 1.0) << text;
        EXPECT_FALSE(Contains(text, "NA-DE")) << text;
        EXPECT_GT(r.F_c_f_Rd_cos, 0.0);
    }
}
