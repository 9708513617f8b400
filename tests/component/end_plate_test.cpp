// End plate in bending (Gk 5): record operations, the IH2.1 end plate with rows of four,
// an end plate of rows of two against hand values (EN 1993-1-8 Tables 6.2 and 6.6), the
// group reduction of 6.2.7.2 and the text form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component/component_internal.h"
#include "component/end_plate.h"
#include "profile/profile_defaults.h"
#include "tests/component/component_fixture.h"
#include "tests/support/profile_tables.h"

class End_Plate_Test : public Component_Fixture {
  protected:
    test_files::Shipped_Profile_Tables tables;
};

TEST_F(End_Plate_Test, GroupReductionOfTheRows) {
    double rows[3] = {100, 80, 60};
    _Reduce_Rows_By_Group(rows, 0, 2, 200);
    EXPECT_DOUBLE_EQ(100, rows[0]);
    EXPECT_DOUBLE_EQ(80, rows[1]);
    EXPECT_DOUBLE_EQ(20, rows[2]);
    double again[3] = {100, 80, 60};
    _Reduce_Rows_By_Group(again, 0, 2, 150);
    EXPECT_DOUBLE_EQ(100, again[0]);
    EXPECT_DOUBLE_EQ(50, again[1]);
    EXPECT_DOUBLE_EQ(0, again[2]);
    double enough[2] = {100, 80};
    _Reduce_Rows_By_Group(enough, 0, 1, 500);
    EXPECT_DOUBLE_EQ(80, enough[1]);
}

TEST_F(End_Plate_Test, IH2EndPlateWithRowsOfFour) {
    End_Plate_Bending_Record r = IH2_1_End_Plate();
    ASSERT_EQ(0, Check_End_Plate_Bending_Input(&r, nullptr, 0, 0));
    EXPECT_NEAR(400.0, r.h_b, 1e-4);
    EXPECT_NEAR(13.5, r.t_fb, 1e-4);
    std::string text;
    int result = -1;
    text = Listed([&](FILE *list) { result = Calc_End_Plate_Bending(&r, list, 2); });
    EXPECT_EQ(0, result) << text;
    EXPECT_TRUE(Contains(text, "IH2-Anschluss: ")) << text;
    EXPECT_TRUE(Contains(text, "Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 "
                               "╬_nicht╬r behandelt."));
    EXPECT_TRUE(
        Contains(text, "Die Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts 15059."));
    EXPECT_TRUE(Contains(text, "Äquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):"));
    EXPECT_TRUE(Contains(text, "F╬\\ep,Rd,1╬r")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\ep,Rd,2╬r")) << text;
    EXPECT_FALSE(Contains(text, "Schraubengruppe")) << text;
    // Both rows lie next to a flange and keep their four bolts: m of the inner bolts is
    // 0.5 (240 - 8.6) - 0.8 x 2^1/2 x 5 - 85 = 25.04 mm, l_eff,cp = 4 pi m.
    double m = 0.5 * (240 - 8.6) - 1.1313708498984762 * 5 - 85;
    EXPECT_NEAR(m, r.m_row[0], 1e-4);
    EXPECT_EQ(4, r.row_bolts[0]);
    EXPECT_EQ(4, r.row_bolts[1]);
    EXPECT_GT(r.F_row[0], 0.0);
    EXPECT_NEAR(r.F_row[0], r.F_row[1], 1e-6);
    EXPECT_EQ(-1, r.group_first[0]);
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(End_Plate_Test, TwoRowsOfTwoBetweenTheFlangesByHand) {
    // HE280A beam (the defaults) without an overhang row: h_pü 0, e1 60, p 95.
    End_Plate_Bending_Record r;
    Init_End_Plate_Bending(&r);
    Set_End_Plate_Bending_Defaults(&r);
    r.h_pu = 0;
    r.e1 = 60;
    ASSERT_EQ(0, Check_End_Plate_Bending_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_End_Plate_Bending(&r, list, 2)); });
    // m = 0.5 (280 - 8) - 0.8 x 2^1/2 x 4 - 70 = 61.47 mm, e = 70.
    double m = 0.5 * (280 - 8) - 1.1313708498984762 * 4 - 70;
    EXPECT_NEAR(m, r.m_row[0], 1e-4);
    // Both rows lie next to a flange: row 1 at 60 below the tension flange's middle at
    // 6.5 (half-width 6.5 + 0.8 x 2^1/2 x 7), row 2 at 155 above the other flange at
    // 6.5 + 270 - 13 = 263.5. Row 2 is the last row but, without a free edge, counts as
    // an inner row next to the flange: l_eff = min(2 pi m, alpha m).
    double h = 6.5 + 1.1313708498984762 * 7;
    EXPECT_NEAR(60 - 6.5 - h, r.m2_row[0], 1e-4);
    EXPECT_NEAR(263.5 - 155 - h, r.m2_row[1], 1e-4);
    double alpha = Calc_Alpha_Factor(nullptr, 0, m, 70, 263.5 - 155 - h);
    EXPECT_NEAR(std::min(2 * M_PI * m, alpha * m), r.l_eff_row[1], 1e-3);
    EXPECT_TRUE(Contains(text, "Teil des Stirnblechs zwischen den Trägerflanschen")) << text;
    EXPECT_FALSE(Contains(text, "Überstehender Teil")) << text;
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(End_Plate_Test, OverhangRowAlone) {
    End_Plate_Bending_Record r;
    Init_End_Plate_Bending(&r);
    Set_End_Plate_Bending_Defaults(&r);
    ASSERT_EQ(0, Check_End_Plate_Bending_Input(&r, nullptr, 0, 0));
    r.selected_row = 0;
    std::string text;
    text = Listed([&](FILE *list) { Calc_End_Plate_Bending(&r, list, 2); });
    // m_x = h_pü - e1 - 0.8 x 2^1/2 a_f = 80 - 40 - 7.92.
    EXPECT_NEAR(80 - 40 - 1.1313708498984762 * 7, r.m_row[0], 1e-9);
    EXPECT_GT(r.F_row[0], 0.0);
    EXPECT_DOUBLE_EQ(0.0, r.F_row[1]);
    EXPECT_TRUE(Contains(text, "Überstehender Teil des Stirnblechs")) << text;
    EXPECT_TRUE(Contains(text, "(Überstand)")) << text;
}

TEST_F(End_Plate_Test, ChecksOfTheRecord) {
    End_Plate_Bending_Record r;
    Init_End_Plate_Bending(&r);
    Set_End_Plate_Bending_Defaults(&r);
    r.n = 3;
    r.n_g = 5;
    r.p[2] = 80;
    r.p[3] = 20; // below d_p
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Check_End_Plate_Bending_Input(&r, list, 0, 0)); });
    EXPECT_EQ(5, r.n);
    EXPECT_EQ(5, r.n_g);
    EXPECT_TRUE(Contains(text, "p╬\\4-5╬r = 20.0 mm")) << text;
    End_Plate_Bending_Record deep;
    Init_End_Plate_Bending(&deep);
    Set_End_Plate_Bending_Defaults(&deep);
    deep.end_plate.l = 300;
    text =
        Listed([&](FILE *list) { EXPECT_EQ(1, Check_End_Plate_Bending_Input(&deep, list, 0, 0)); });
    EXPECT_TRUE(Contains(text, "Stirnblechlänge l╬\\ep╬r-h╬\\pü╬r")) << text;
    End_Plate_Bending_Record wide;
    Init_End_Plate_Bending(&wide);
    Set_End_Plate_Bending_Defaults(&wide);
    wide.b_fc = 0;
    EXPECT_EQ(0, Check_End_Plate_Bending_Input(&wide, nullptr, 0, 0));
    EXPECT_DOUBLE_EQ(280.0, wide.b_fc);
    wide.b_fc = 150; // < 280 - 2 (70 - 18.5) = 177
    EXPECT_EQ(1, Check_End_Plate_Bending_Input(&wide, nullptr, 0, 0));
    End_Plate_Bending_Record many;
    Init_End_Plate_Bending(&many);
    Set_End_Plate_Bending_Defaults(&many);
    many.n_g = 25;
    EXPECT_EQ(1, Check_End_Plate_Bending_Input(&many, nullptr, 0, 0));
    EXPECT_LE(many.n, COMPONENT_MAX_ROWS);
}

TEST_F(End_Plate_Test, TextFormRoundTripAndVersions) {
    End_Plate_Bending_Record r = IH2_1_End_Plate();
    Check_End_Plate_Bending_Input(&r, nullptr, 0, 0);
    r.group_option = 1;
    r.t_fb2 = 12;
    r.a_f2 = 6;
    std::string first =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_End_Plate_Bending(f, &r)); });
    End_Plate_Bending_Record once, twice;
    Init_End_Plate_Bending(&once);
    Init_End_Plate_Bending(&twice);
    {
        test_files::Text_Stream in(first);
        ASSERT_EQ(0, Read_End_Plate_Bending(in.file, &once));
    }
    EXPECT_EQ(2, once.group_option);
    EXPECT_EQ(4, once.row_bolts[1]);
    std::string second = test_files::Written([&](FILE *f) { Write_End_Plate_Bending(f, &once); });
    {
        test_files::Text_Stream in(second);
        ASSERT_EQ(0, Read_End_Plate_Bending(in.file, &twice));
    }
    EXPECT_EQ(second, test_files::Written([&](FILE *f) { Write_End_Plate_Bending(f, &twice); }));
    // Version 13: t_fb2 = t_fb, a_f2 = a_f, the control of the corresponding row stays 1.
    std::string v13 = " 13" + first.substr(3);
    size_t last_line = v13.rfind('\n', v13.size() - 2);
    v13 = v13.substr(0, last_line + 1);
    End_Plate_Bending_Record old;
    Init_End_Plate_Bending(&old);
    test_files::Text_Stream in(v13);
    ASSERT_EQ(0, Read_End_Plate_Bending(in.file, &old));
    EXPECT_NEAR(old.t_fb, old.t_fb2, 1e-12);
    EXPECT_DOUBLE_EQ(7.0, old.a_f2);
    EXPECT_EQ(1, old.corresponding_row_control);
    EXPECT_EQ(4, old.row_bolts[0]);
    // An initialised record reads back.
    End_Plate_Bending_Record empty, back;
    Init_End_Plate_Bending(&empty);
    Init_End_Plate_Bending(&back);
    std::string none =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_End_Plate_Bending(f, &empty)); });
    test_files::Text_Stream in2(none);
    EXPECT_EQ(0, Read_End_Plate_Bending(in2.file, &back));
}

TEST_F(End_Plate_Test, GroupClosedByAWideSpacing) {
    // A 600 mm beam given by its dimensions, five rows of two between the flanges at 50,
    // 130, 210, 410 and 490 mm: the smallest spacing is 80 mm, so a spacing may not exceed
    // 1.5 x 80 = 120 mm nor differ from its neighbour by more than 40 mm. The 200 mm
    // spacing after row 3 closes the group of rows 1 to 4 at row 3; the next automatic
    // group starts below it with rows 4 and 5.
    End_Plate_Bending_Record r;
    Init_End_Plate_Bending(&r);
    Set_End_Plate_Bending_Defaults(&r);
    r.beam_from_profile = 0;
    r.h_b = 600;
    r.t_fb = r.t_fb2 = 13;
    r.t_wb = 8;
    r.b_fb = 280;
    r.end_plate.l = 650;
    r.h_pu = 0;
    r.e1 = 50;
    r.n = r.n_g = 5;
    const double p[4] = {80, 80, 200, 80};
    for (int i = 0; i < 4; ++i)
        r.p[i] = p[i];
    r.automatic_groups = 1;
    r.group_option = 2;
    ASSERT_EQ(0, Check_End_Plate_Bending_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_End_Plate_Bending(&r, list, 2)); });
    EXPECT_TRUE(Contains(text, "Gruppe geschlossen")) << text;
    EXPECT_TRUE(Contains(text, "p╬\\3-4╬r = 200.0 mm)  ê  Gruppe geschlossen")) << text;
    const int first[4] = {0, 0, -1, 3}, last[4] = {1, 2, -1, 4};
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(first[g], r.group_first[g]) << g;
        EXPECT_EQ(last[g], r.group_last[g]) << g;
        EXPECT_EQ(first[g] < 0, r.F_group[g] == 0.0) << g;
    }
    EXPECT_TRUE(Contains(text, "F╬\\ep,Rd,4-5╬r")) << text;
    EXPECT_FALSE(Contains(text, "F╬\\ep,Rd,1-4╬r")) << text;
}

TEST_F(End_Plate_Test, BoltsOutsideTheBeamFlangeAreNoticed) {
    // A gauge of 400 - 2 x 50 = 300 mm over a 280 mm flange: the bolts lie 10 mm outside
    // it. Their distance to the flange edge is then negative, never the 1.2 d_0 that would
    // allow narrowing the plate, so the validity notice stands and the plate keeps 400 mm.
    End_Plate_Bending_Record r;
    Init_End_Plate_Bending(&r);
    Set_End_Plate_Bending_Defaults(&r);
    r.end_plate.b = 400;
    r.e2 = 50;
    r.b_fc = 400;
    ASSERT_EQ(0, Check_End_Plate_Bending_Input(&r, nullptr, 0, 0));
    std::string text = Listed([&](FILE *list) { Calc_End_Plate_Bending(&r, list, 1); });
    EXPECT_TRUE(Contains(text, "úe╬\\2╬r = -10.0 mm < 0.")) << text;
    EXPECT_TRUE(Contains(text, "Die Gültigkeit des Verfahrens ist nicht gewährleistet")) << text;
    EXPECT_FALSE(Contains(text, "reduz. Stirnblechbreite")) << text;
}

// A bolt row must lie on the plate: the rows' distance to the plate's edges is the smaller of
// e1 (first row to the upper edge) and l_p - z_n (last row, at z_n = e1 + sum of p, to the
// lower edge), against the bolt diameter d = 20 mm (M20).
TEST_F(End_Plate_Test, RowsOffThePlateAtEitherEdgeAreRefused) {
    struct Case {
        const char *what;
        double e1, l_p;
        int n;
        double p[4];
        const char *edge; // the distance named, "" for none
    } cases[] = {
        // z_n = 40 + 95 + 80 + 80 + 90 = 385, l_p - z_n = 400 - 385 = 15 < 20 < e1 = 40.
        {"last row 15 mm from the lower edge", 40, 400, 5, {95, 80, 80, 90}, "15.0"},
        // z_n = 40 + 95 + 80 + 80 + 80 = 375, l_p - z_n = 25 >= 20: on the plate.
        {"last row 25 mm from the lower edge", 40, 400, 5, {95, 80, 80, 80}, ""},
        // e1 = 15 < 20, l_p - z_n = 400 - 110 = 290.
        {"first row 15 mm from the upper edge", 15, 400, 2, {95}, "15.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        End_Plate_Bending_Record r;
        Init_End_Plate_Bending(&r);
        Set_End_Plate_Bending_Defaults(&r);
        r.e1 = c.e1;
        r.end_plate.l = c.l_p;
        r.n = r.n_g = c.n;
        for (int i = 0; i + 1 < c.n; ++i)
            r.p[i] = c.p[i];
        int failed = -1;
        std::string text =
            Listed([&](FILE *list) { failed = Check_End_Plate_Bending_Input(&r, list, 0, 0); });
        ASSERT_NEAR(20.0, r.fastener.d, 1e-9);
        const std::string named = std::string("(e╬\\1╬r = ") + c.edge + " mm < d = 20.0 mm)";
        if (*c.edge) {
            EXPECT_EQ(1, failed);
            EXPECT_TRUE(Contains(text, "nicht am Stirnblech " + named)) << text;
        } else {
            EXPECT_FALSE(Contains(text, "nicht am Stirnblech")) << text;
        }
    }
}
