// A weld between two plates (Gk 19) by the simplified method of EN 1993-1-8 4.5.3.3.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component/weld_component.h"
#include "tests/component/component_fixture.h"

class Weld_Component_Test : public Component_Fixture {};

TEST_F(Weld_Component_Test, FilletWeldBothSidesAndOneSide) {
    Weld_Component_Record r;
    Set_Weld_Component_Defaults(&r);
    r.gamma_M2 = 1.25;
    ASSERT_EQ(0, Check_Weld_Component_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Weld_Component(&r, list, 1)); });
    // f_vw,d = 360 / 3^1/2 / (0.8 x 1.25) = 207.8 N/mm²; a = 4 mm on both sides: N/m.
    double f_vw = 360 / sqrt(3.0) / (0.8 * 1.25);
    EXPECT_NEAR(2 * f_vw * 4 * 1000, r.F_w_Rd, 1.0);
    EXPECT_TRUE(Contains(text, "Gesamt F╬\\w,Rd╬r = 16.63 kN/cm")) << text;
    // One side of 200 mm: l_eff = l_w.
    r.sides = 1;
    r.weld.l_w = 200;
    text = Listed([&](FILE *list) { Print_Weld_Component_Input(&r, list, 1); });
    EXPECT_TRUE(Contains(text, "nur die linke Seite")) << text;
    Calc_Weld_Component(&r, nullptr, 0);
    EXPECT_NEAR(f_vw * 4 * 200, r.F_w_Rd, 1.0);
}

// Only a fillet weld on both faces (side selection 0) counts twice; a two-sided weld of which
// one side is computed, the left (1) or the right (2), counts once, per length and over l_w.
TEST_F(Weld_Component_Test, OnlyBothFacesDoubleTheFilletWeld) {
    // f_vw,d = 360 / 3^1/2 / (0.8 x 1.25) = 207.85 N/mm², a = 4 mm: 831.4 N/mm of one face.
    const double one_face = 360 / sqrt(3.0) / (0.8 * 1.25) * 4;
    const struct {
        int sides;
        double l_w, F_w_Rd;
        const char *side_text;
    } cases[] = {
        {0, 0.0, 2 * one_face * 1000, nullptr},
        {1, 0.0, one_face * 1000, "nur die linke Seite"},
        {2, 0.0, one_face * 1000, "nur die rechte Seite"},
        {0, 200.0, 2 * one_face * 200, nullptr},
        {1, 200.0, one_face * 200, "nur die linke Seite"},
        {2, 200.0, one_face * 200, "nur die rechte Seite"},
    };
    for (const auto &c : cases) {
        Weld_Component_Record r;
        Set_Weld_Component_Defaults(&r);
        r.gamma_M2 = 1.25;
        r.sides = c.sides;
        r.weld.l_w = c.l_w;
        ASSERT_EQ(0, Check_Weld_Component_Input(&r, nullptr, 0, 0)) << c.sides;
        const std::string text = Listed([&](FILE *list) {
            Print_Weld_Component_Input(&r, list, 1);
            EXPECT_EQ(0, Calc_Weld_Component(&r, list, 2));
        });
        EXPECT_NEAR(c.F_w_Rd, r.F_w_Rd, 1.0) << c.sides << " " << c.l_w;
        EXPECT_EQ(c.sides == 0, Contains(text, "beidseitige Naht")) << c.sides << text;
        if (c.side_text) {
            EXPECT_TRUE(Contains(text, c.side_text)) << c.sides << text;
        }
    }
}

TEST_F(Weld_Component_Test, TextForm) {
    Weld_Component_Record r, once;
    Set_Weld_Component_Defaults(&r);
    r.directional = 1;
    r.sides = 2;
    std::string text =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Weld_Component(f, &r)); });
    Init_Weld_Component(&once);
    test_files::Text_Stream in(text);
    ASSERT_EQ(0, Read_Weld_Component(in.file, &once));
    EXPECT_EQ(1, once.directional);
    EXPECT_EQ(2, once.sides);
}

TEST_F(Weld_Component_Test, VersionTwoKeepsTheMethod) {
    // Version 2 ends with the standard-factor flag: the method flag keeps its value.
    Weld_Component_Record r;
    Set_Weld_Component_Defaults(&r);
    r.directional = 0;
    std::string text =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Weld_Component(f, &r)); });
    ASSERT_EQ(" 0\n", text.substr(text.size() - 3));
    std::string v2 = " 2" + text.substr(2, text.size() - 2 - 3) + "\n";
    Weld_Component_Record old;
    Init_Weld_Component(&old);
    old.directional = 1;
    test_files::Text_Stream in(v2);
    ASSERT_EQ(0, Read_Weld_Component(in.file, &old));
    EXPECT_EQ(1, old.directional);
    EXPECT_EQ(r.standard_factors, old.standard_factors);
}
