// Flange cleat in bending (Gk 6): T-stub with l_eff = 0.5 b_a (EN 1993-1-8 Table 6.6) and
// the bending of leg 1 at its root.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component/flange_cleat.h"
#include "tests/component/component_fixture.h"
#include "tests/support/profile_tables.h"

class Flange_Cleat_Test : public Component_Fixture {
  protected:
    test_files::Shipped_Profile_Tables tables;

    // Leg 1 150 x 10, leg 2 10, r_a 12, b_a 260, e_1 60, M20 10.9 HV, S235.
    static Flange_Cleat_Bending_Record Given() {
        Flange_Cleat_Bending_Record r;
        Init_Flange_Cleat_Bending(&r);
        r.gamma_M0 = 1.0;
        r.gamma_M2 = 1.25;
        r.gamma_M7 = 1.1;
        r.t_1a = 10;
        r.l_1a = 150;
        r.t_2a = 10;
        r.r_a = 12;
        r.b_a = 260;
        r.g_a = 12;
        r.e_1 = 60;
        Reset_Steel_Material(&r.material);
        Set_Default_Fastener(&r.fastener);
        return r;
    }
};

TEST_F(Flange_Cleat_Test, DefaultsGiveHalfTheWidth) {
    Flange_Cleat_Bending_Record r;
    Set_Flange_Cleat_Bending_Defaults(&r);
    ASSERT_EQ(0, Check_Flange_Cleat_Bending_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { Calc_Flange_Cleat_Bending(&r, list, 2); });
    EXPECT_TRUE(Contains(text, "0.5╬/.╬rb╬\\a╬r = 130.0 mm")) << text;
    EXPECT_NEAR(130.0, r.l_eff, 1e-9);
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Flange_Cleat_Test, LeverOfTheLegAndTheGap) {
    Flange_Cleat_Bending_Record r = Given();
    r.leg_check = 1;
    ASSERT_EQ(0, Check_Flange_Cleat_Bending_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { Calc_Flange_Cleat_Bending(&r, list, 2); });
    // g_a 12 > 0.4 t_1a: m = 150 - 10 + 5 - 60 = 85; lever a = 150 - 10 - 60 - 12 = 68.
    EXPECT_TRUE(Contains(text, "m = l╬\\1a╬r-t╬\\2a╬r+t╬\\1a╬r/2-e╬\\1╬r = 85.0 mm")) << text;
    EXPECT_TRUE(Contains(text, "Hebelarm a = 68.0 mm")) << text;
    // Leg: F = 2 W_pl f_y / (a gamma_M0) with W_pl = 130 x 10² / 4 = 3250 mm³: 2 x 3250 x
    // 235 / 68 = 22.46 kN, below the T-stub's mode 1 (4 x 0.764 kNm / 85 mm = 35.94 kN,
    // 39.79 kN by the alternative method): the leg governs.
    EXPECT_NEAR(22.46e3, r.F_a_Rd, 5.0);
    EXPECT_TRUE(Contains(text, "  (maßgebend)")) << text;
    // A narrow gap: m = l_1a - t_2a - 0.8 r_a - e_1.
    Flange_Cleat_Bending_Record n = Given();
    n.g_a = 3;
    text = Listed([&](FILE *list) { Calc_Flange_Cleat_Bending(&n, list, 2); });
    EXPECT_TRUE(Contains(text, " = 70.4 mm  für  g╬\\a╬r ¾ 0.4")) << text;
    // A lever of the leg at zero is refused; b_a = 0 too.
    Flange_Cleat_Bending_Record z = Given();
    z.leg_check = 1;
    z.e_1 = 128;
    EXPECT_EQ(1, Check_Flange_Cleat_Bending_Input(&z, nullptr, 0, 0));
    Flange_Cleat_Bending_Record b = Given();
    b.b_a = 0;
    EXPECT_EQ(1, Check_Flange_Cleat_Bending_Input(&b, nullptr, 0, 0));
}

TEST_F(Flange_Cleat_Test, TextForm) {
    Flange_Cleat_Bending_Record r = Given(), once;
    r.leg_check = 1;
    std::string text =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Flange_Cleat_Bending(f, &r)); });
    Init_Flange_Cleat_Bending(&once);
    once.alternative_method = 0;
    {
        test_files::Text_Stream in(text);
        ASSERT_EQ(0, Read_Flange_Cleat_Bending(in.file, &once));
    }
    EXPECT_EQ(1, once.leg_check);
    EXPECT_EQ(1, once.alternative_method);
    std::string v5 = " 5" + text.substr(2);
    v5 = v5.substr(0, v5.rfind(' '));
    Flange_Cleat_Bending_Record old;
    Init_Flange_Cleat_Bending(&old);
    test_files::Text_Stream in(v5);
    ASSERT_EQ(0, Read_Flange_Cleat_Bending(in.file, &old));
    EXPECT_EQ(0, old.leg_check);
}
