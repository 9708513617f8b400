// Column flange in bending (Gk 4): the record operations, the row-to-stiffener distance,
// the defaults on HE280A computed against hand values after EN 1993-1-8 Tables 6.2 and
// 6.4, the welded joint (6.2.6.4.3) and the text form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component/column_flange.h"
#include "tests/component/component_fixture.h"
#include "tests/support/profile_tables.h"

class Column_Flange_Test : public Component_Fixture {
  protected:
    test_files::Shipped_Profile_Tables tables;

    // The defaults with both rows given two bolts.
    Column_Flange_Bending_Record Defaults() {
        Column_Flange_Bending_Record r;
        Init_Column_Flange_Bending(&r);
        Set_Column_Flange_Bending_Defaults(&r);
        r.row_bolts[0] = r.row_bolts[1] = 2;
        return r;
    }
};

TEST_F(Column_Flange_Test, RowStiffenerDistance) {
    const double z[3] = {50, 130, 210}, s[2] = {0, 300}, h[2] = {10, 10};
    EXPECT_DOUBLE_EQ(40.0, Calc_Row_Stiffener_Distance(0, 3, z, h, 2, s));
    EXPECT_DOUBLE_EQ(0.0, Calc_Row_Stiffener_Distance(1, 3, z, h, 2, s));
    EXPECT_DOUBLE_EQ(80.0, Calc_Row_Stiffener_Distance(2, 3, z, h, 2, s));
    // A row level with a stiffener has no distance.
    const double level[1] = {300};
    EXPECT_DOUBLE_EQ(0.0, Calc_Row_Stiffener_Distance(0, 1, level, h, 2, s));
}

TEST_F(Column_Flange_Test, DefaultsTakeTheColumnFromHE280A) {
    Column_Flange_Bending_Record r = Defaults();
    EXPECT_NEAR(8.0, r.t_wc, 1e-5);
    // The catalogue holds single-precision values.
    EXPECT_NEAR(24.0, r.s_c, 1e-5);
    EXPECT_NEAR(13.0, r.column_flange.t, 1e-5);
    EXPECT_DOUBLE_EQ(280.0, r.column_flange.b);
    EXPECT_DOUBLE_EQ(280.0, r.b_ep);
    EXPECT_DOUBLE_EQ(95.0, r.p[0]);
    EXPECT_DOUBLE_EQ(80.0, r.p[18]);
    EXPECT_DOUBLE_EQ(1.0, r.gamma_M0);
    EXPECT_DOUBLE_EQ(1.25, r.gamma_M2);
    Column_Flange_Bending_Record fresh;
    Init_Column_Flange_Bending(&fresh);
    Set_Column_Flange_Bending_Defaults(&fresh);
    EXPECT_EQ(0, fresh.row_bolts[0]); // the defaults leave the rows without bolts
}

TEST_F(Column_Flange_Test, DefaultsComputedByHand) {
    Column_Flange_Bending_Record r = Defaults();
    ASSERT_EQ(0, Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0));
    std::string text;
    int result = -1;
    text = Listed([&](FILE *list) { result = Calc_Column_Flange_Bending(&r, list, 2); });
    EXPECT_EQ(0, result);
    // m = 0.5 (280 - 8) - 0.8 x 24 - 75 = 41.8; end rows without e1 (the column goes on):
    // l_eff = min(2 pi m, 4m + 1.25e) = 4 x 41.8 + 1.25 x 75 = 260.95 mm.
    double m = 41.8, e = 75, l = 4 * m + 1.25 * e;
    EXPECT_NEAR(m, r.m_row[0], 1e-5);
    EXPECT_NEAR(l, r.l_eff_row[0], 1e-4);
    // Alternative method (e_w = 37/4), n = min(75, 1.25m) = 52.25, preloaded bolts.
    double M = 0.25 * l * 13 * 13 * 235 / 1.0;
    double n = 1.25 * m, e_w = 9.25;
    double F1 = (8 * n - 2 * e_w) * M / (2 * m * n - e_w * (m + n));
    double F_t = 0.9 * 1000 * 245 / 1.25;
    double F2 = (2 * M + n * 2 * F_t) / (m + n);
    EXPECT_NEAR(std::min({F1, F2, 2 * F_t}), r.F_row[0], 0.1);
    EXPECT_NEAR(251.1e3, r.F_row[0], 60);
    EXPECT_NEAR(r.F_row[0], r.F_row[1], 1e-9);
    // The pair of rows as a group, p = 95: end rows in a group l_eff,cp = pi m + p,
    // l_eff,nc = 2m + 0.625e + 0.5p; the sums of both rows.
    double cp = M_PI * m + 95, nc = 2 * m + 0.625 * e + 47.5;
    EXPECT_NEAR(2 * std::min(cp, nc), r.l_eff_governing, 1e-4);
    EXPECT_EQ(2, r.governing_group_rows);
    double Mg = 0.25 * 2 * nc * 169 * 235;
    double F1g = (8 * n - 2 * e_w) * Mg / (2 * m * n - e_w * (m + n));
    double F2g = (2 * Mg + n * 4 * F_t) / (m + n);
    EXPECT_NEAR(std::min({F1g, F2g, 4 * F_t}), r.F_governing, 0.1);
    EXPECT_TRUE(Contains(text, "Äquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):"))
        << text;
    EXPECT_TRUE(Contains(text, "F╬\\t,fc,Rd,1╬r = ")) << text;
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Column_Flange_Test, RowCountAndFourBoltGroupsInTheCheck) {
    // Fewer rows than rows for groups: n is raised to n_g, and the added spacings are
    // checked against d_p like the others.
    Column_Flange_Bending_Record r = Defaults();
    r.n = 3;
    r.n_g = 5;
    r.p[0] = r.p[1] = r.p[2] = 90;
    r.p[3] = 10;
    std::string text = Listed(
        [&](FILE *list) { EXPECT_EQ(1, Check_Column_Flange_Bending_Input(&r, list, 0, 0)); });
    EXPECT_EQ(5, r.n);
    EXPECT_TRUE(Contains(text, "p╬\\4-5╬r = 10.0 mm")) << text;
    r.p[3] = 90;
    EXPECT_EQ(0, Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0));
    // Rows of four under a method other than the textbook's form no groups; the notice
    // only when groups were asked for and there is a list.
    for (int method : {0, 1}) {
        Column_Flange_Bending_Record f = Defaults();
        f.bolts_per_row = 4;
        f.four_bolt_method = method;
        f.w2 = 60;
        f.automatic_groups = 1;
        text = Listed([&](FILE *list) { Check_Column_Flange_Bending_Input(&f, list, 0, 0); });
        EXPECT_EQ(0, f.automatic_groups) << method;
        EXPECT_TRUE(Contains(text, "Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je "
                                   "Reihe nicht untersucht."))
            << text;
        text = Listed([&](FILE *list) { Check_Column_Flange_Bending_Input(&f, list, 0, 0); });
        EXPECT_FALSE(Contains(text, "Schraubengruppen werden")) << text;
    }
    Column_Flange_Bending_Record t = Defaults();
    t.bolts_per_row = 4;
    t.four_bolt_method = 2;
    t.w2 = 60;
    t.automatic_groups = 1;
    Check_Column_Flange_Bending_Input(&t, nullptr, 0, 0);
    EXPECT_EQ(1, t.automatic_groups);
}

TEST_F(Column_Flange_Test, EndPlateNarrowerThanTheBoltsNeedFails) {
    Column_Flange_Bending_Record r = Defaults();
    r.column_from_profile = 0;
    r.column_flange.b = 300;
    r.e2s = 60;
    r.b_ep = 150;
    std::string text;
    text = Listed(
        [&](FILE *list) { EXPECT_EQ(1, Check_Column_Flange_Bending_Input(&r, list, 0, 0)); });
    // b_fc - 2 (e2s - d_p/2) = 300 - 2 (60 - 18.5) = 217.
    EXPECT_TRUE(Contains(text, "= 217.0 mm")) << text;
    r.b_ep = 0;
    EXPECT_EQ(0, Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0));
    EXPECT_DOUBLE_EQ(300.0, r.b_ep);
}

TEST_F(Column_Flange_Test, CountsAboveTheArraysFailTheCheck) {
    for (int count : {21, 1000}) {
        Column_Flange_Bending_Record r = Defaults();
        r.n_g = count;
        EXPECT_EQ(1, Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0));
        EXPECT_LE(r.n, COMPONENT_MAX_ROWS);
        Column_Flange_Bending_Record s = Defaults();
        s.stiffeners = 1;
        s.n_st = count;
        EXPECT_EQ(1, Check_Column_Flange_Bending_Input(&s, nullptr, 0, 0));
    }
}

TEST_F(Column_Flange_Test, StiffenerRules) {
    Column_Flange_Bending_Record r = Defaults();
    r.stiffeners = 1;
    r.n_st = 1;
    r.d_st = 400;
    r.e_st = -40;
    r.stiffener.t = 12;
    r.a_st = 5;
    r.a_st1 = 4;
    EXPECT_EQ(0, Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0));
    EXPECT_EQ(2, r.n_st);
    EXPECT_DOUBLE_EQ(400.0, r.p_st[0]);
    Column_Flange_Bending_Record z = Defaults();
    z.stiffeners = 1;
    z.n_st = 1;
    z.d_st = 0;
    z.stiffener.t = 12;
    std::string text;
    text = Listed(
        [&](FILE *list) { EXPECT_EQ(1, Check_Column_Flange_Bending_Input(&z, list, 0, 0)); });
    Column_Flange_Bending_Record c = Defaults();
    c.stiffeners = 1;
    c.n_st = 3;
    c.p_st[0] = 10;
    c.p_st[1] = 300;
    c.e_st = -40;
    c.stiffener.t = 12;
    text = Listed(
        [&](FILE *list) { EXPECT_EQ(1, Check_Column_Flange_Bending_Input(&c, list, 0, 0)); });
    EXPECT_TRUE(Contains(text, "Abstand zwischen den Steifen p╬\\st,1-2╬r = 10.0 mm")) << text;
}

TEST_F(Column_Flange_Test, FirstRowTooCloseToTheColumnEnd) {
    Column_Flange_Bending_Record r = Defaults();
    r.e1s = 15;
    std::string text;
    text = Listed(
        [&](FILE *list) { EXPECT_EQ(1, Check_Column_Flange_Bending_Input(&r, list, 0, 0)); });
    EXPECT_TRUE(Contains(text, "Die erste Schraubenreihe befindet sich nicht mehr an der Stütze"));
    r.e1s = 0;
    EXPECT_EQ(0, Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0));
}

TEST_F(Column_Flange_Test, StiffenedColumnFormsGroupsBetweenTheStiffeners) {
    // Stiffeners 40 mm above the first row and 300 mm below it; rows 0, 90, 180.
    Column_Flange_Bending_Record r = Defaults();
    r.n = r.n_g = 3;
    r.p[0] = r.p[1] = 90;
    r.row_bolts[2] = 2;
    r.stiffeners = 1;
    r.n_st = 2;
    r.p_st[0] = 340;
    r.e_st = -40;
    r.stiffener.t = 12;
    r.a_st = r.a_st1 = 5;
    r.automatic_groups = 1;
    ASSERT_EQ(0, Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0));
    std::string text = Listed([&](FILE *list) { Calc_Column_Flange_Bending(&r, list, 1); });
    EXPECT_TRUE(Contains(text, " (zwischen den Steifen)")) << text;
    EXPECT_FALSE(Contains(text, " (oberhalb einer Steife)")) << text;
    EXPECT_EQ(0, r.end_group_rows);
    // Row 1 lies 40 - 6 - 0.8 x 2^1/2 x 5 mm below the top stiffener.
    EXPECT_NEAR(40 - 6 - 1.1313708498984762 * 5, r.m2_row[0], 1e-9);
    EXPECT_EQ(0, r.group_first[0]);
    EXPECT_EQ(1, r.group_last[0]);
    EXPECT_EQ(2, r.group_last[1]);
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Column_Flange_Test, StiffenerBetweenOneAndAHalfAndTwoTimesMStillActs) {
    // e = 60: m = 0.5 (280 - 8) - 0.8 x 24 - 60 = 56.8 mm. A 12 mm stiffener with 5 mm welds
    // 110 mm above row 1: m2 = 110 - 6 - 0.8 x 2^1/2 x 5 = 98.343 mm, between 1.5m = 85.2
    // and 2m = 113.6, so the row lies next to the stiffener (EN 1993-1-8 Table 6.4).
    // lambda1 = 56.8 / 116.8 = 0.48630, lambda2 = 98.343 / 116.8 = 0.84198; on the curves of
    // Figure 6.11 (lambda1 = L1 + (1 - L1) ((L2 - lambda2) / L2)^(alpha / 2^1/2),
    // L1 = 1.25 / (alpha - 2.75), L2 = alpha L1 / 2) solved by hand alpha = 5.3688 (the
    // figure's printed curves read about 5.4 between 5 and 5.5).
    // l_eff,nc = alpha m = 304.95 mm below l_eff,cp = 2 pi m = 356.88 mm: both modes take
    // 304.95 (with m2 dropped the row would take 4m + 1.25e = 302.2 mm).
    Column_Flange_Bending_Record r = Defaults();
    r.e2s = 60;
    r.stiffeners = 1;
    r.n_st = 2;
    r.p_st[0] = 500;
    r.e_st = -110;
    r.stiffener.t = 12;
    r.a_st = r.a_st1 = 5;
    ASSERT_EQ(0, Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0));
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Column_Flange_Bending(&r, list, 2)); });
    const double m = 56.8, alpha = 5.3688;
    EXPECT_NEAR(m, r.m_row[0], 1e-5);
    EXPECT_NEAR(110 - 6 - 1.1313708498984762 * 5, r.m2_row[0], 1e-9);
    // The search stops within 0.1 % of lambda1: alpha within 0.003, l_eff within 0.2 mm.
    EXPECT_NEAR(alpha * m, r.l_eff_row[0], 0.2);
    // Mode 2 governs: M = 0.25 l t^2 f_y = 0.25 x 304.95 x 13^2 x 235 Nmm, n = e_min = 60,
    // F_2 = (2M + n 2 F_t) / (m + n) = 233.08 kN with F_t = 0.9 x 1000 x 245 / 1.25 N
    // (mode 1, 243.62 kN, and 2 F_t = 352.8 kN are larger).
    EXPECT_NEAR(233.08e3, r.F_row[0], 40);
    EXPECT_TRUE(Contains(text, "Steife m╬\\2╬r = 98.3 mm\n")) << text;
    // Row 2, 205 mm below the stiffener, is beyond 2m: its m2 is 0.
    EXPECT_DOUBLE_EQ(0.0, r.m2_row[1]);
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Column_Flange_Test, WeldedJointEffectiveWidth) {
    Column_Flange_Bending_Record r;
    Init_Column_Flange_Bending(&r);
    r.bolted = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.t_wc = 10;
    r.s_c = 24;
    r.column_flange.t = 15;
    r.column_flange.b = 300;
    r.beam_flange.t = 12;
    r.beam_flange.b = 200;
    ASSERT_EQ(0, Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0));
    // k = (15/12)(235/235) = 1.25 -> 1; b_eff = 10 + 48 + 105 = 163 mm.
    std::string text;
    text = Listed([&](FILE *list) { Calc_Column_Flange_Bending(&r, list, 2); });
    // 235/360 x 200 = 130.6 <= 163: applies; F = 163 x 12 x 235 = 459.7 kN.
    EXPECT_NEAR(163.0, r.b_eff_welded, 1e-9);
    EXPECT_NEAR(163.0 * 12 * 235, r.F_welded, 1e-6);
    r.beam_flange.b = 150;
    Calc_Column_Flange_Bending(&r, nullptr, 0);
    EXPECT_NEAR(150.0, r.b_eff_welded, 1e-9);
    // b_fb 300: the limit 235/360 x 300 = 195.8 mm exceeds b_eff = 163.
    r.beam_flange.b = 300;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Column_Flange_Bending(&r, list, 1)); });
    EXPECT_TRUE(Contains(text, "= 195.8 mm")) << text;
    EXPECT_TRUE(Contains(text, "Der Anschluss ist auszusteifen (Stegsteifen) !!")) << text;
    EXPECT_DOUBLE_EQ(0.0, r.b_eff_welded);
    EXPECT_DOUBLE_EQ(0.0, r.F_welded);
}

TEST_F(Column_Flange_Test, WeldedJointWithTheUltimateOption) {
    Column_Flange_Bending_Record r;
    Init_Column_Flange_Bending(&r);
    r.bolted = 0;
    r.gamma_M0 = 1.1;
    r.t_wc = 10;
    r.s_c = 24;
    r.column_flange.t = 15;
    r.beam_flange.t = 12;
    r.beam_flange.b = 200;
    Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0);
    r.ultimate_option = 1;
    std::string text = Listed([&](FILE *list) { Calc_Column_Flange_Bending(&r, list, 1); });
    EXPECT_NEAR(163.0 * 12 * 360 / 1.1, r.F_welded, 1e-6);
    EXPECT_TRUE(Contains(text, "└╬\\Mu╬r")) << text;
}

TEST_F(Column_Flange_Test, TextFormRoundTripAndVersions) {
    Column_Flange_Bending_Record r = Defaults();
    r.n = 4;
    r.n_g = 3;
    r.p[1] = 85;
    r.p[2] = 70;
    r.row_bolts[2] = r.row_bolts[3] = 2;
    r.stiffeners = 1;
    r.n_st = 3;
    r.p_st[0] = 150;
    r.p_st[1] = 200;
    r.a_st = 5;
    r.a_st1 = 6;
    r.group_option = 2;
    r.a = 7;
    std::string first =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Column_Flange_Bending(f, &r)); });
    Column_Flange_Bending_Record once, twice;
    Init_Column_Flange_Bending(&once);
    Init_Column_Flange_Bending(&twice);
    {
        test_files::Text_Stream in(first);
        ASSERT_EQ(0, Read_Column_Flange_Bending(in.file, &once));
    }
    std::string second =
        test_files::Written([&](FILE *f) { Write_Column_Flange_Bending(f, &once); });
    {
        test_files::Text_Stream in(second);
        ASSERT_EQ(0, Read_Column_Flange_Bending(in.file, &twice));
    }
    EXPECT_EQ(second,
              test_files::Written([&](FILE *f) { Write_Column_Flange_Bending(f, &twice); }));
    EXPECT_EQ(4, once.n);
    EXPECT_DOUBLE_EQ(70.0, once.p[2]);
    EXPECT_DOUBLE_EQ(200.0, once.p_st[1]);
    EXPECT_DOUBLE_EQ(6.0, once.a_st1);
    // An initialised record (n = n_g = 0) reads back.
    Column_Flange_Bending_Record empty, back;
    Init_Column_Flange_Bending(&empty);
    Init_Column_Flange_Bending(&back);
    std::string none =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Column_Flange_Bending(f, &empty)); });
    test_files::Text_Stream in(none);
    EXPECT_EQ(0, Read_Column_Flange_Bending(in.file, &back));
    EXPECT_EQ(0, back.n);
}

TEST_F(Column_Flange_Test, OlderVersionsAndRefusedCounts) {
    Column_Flange_Bending_Record r = Defaults();
    r.a_st = 5;
    r.a_st1 = 6;
    r.group_option = 1;
    std::string text = test_files::Written([&](FILE *f) { Write_Column_Flange_Bending(f, &r); });
    // Version 16: no a_st1 stored, it reads as a_st; a stored option 1 reads as 2.
    std::string v16 = " 16" + text.substr(3);
    size_t cut = v16.rfind(' ');
    v16 = v16.substr(0, cut) + "\n";
    Column_Flange_Bending_Record o;
    Init_Column_Flange_Bending(&o);
    {
        test_files::Text_Stream in(v16);
        ASSERT_EQ(0, Read_Column_Flange_Bending(in.file, &o));
    }
    EXPECT_DOUBLE_EQ(5.0, o.a_st1);
    EXPECT_EQ(2, o.group_option);
    // n_g above 20 is refused before any spacing is read.
    std::string bad = text;
    size_t at = bad.find(" 1 0 2 0\n");
    ASSERT_NE(std::string::npos, at);
    bad.replace(at, 9, " 1 0 99 0\n");
    Column_Flange_Bending_Record b;
    Init_Column_Flange_Bending(&b);
    test_files::Text_Stream in(bad);
    EXPECT_EQ(1, Read_Column_Flange_Bending(in.file, &b));
}

TEST_F(Column_Flange_Test, AutomaticGroupsWithoutStiffeners) {
    // Four rows 80 mm apart form three groups of 2, 3 and 4 rows from the first row.
    Column_Flange_Bending_Record r = Defaults();
    r.n = r.n_g = 4;
    r.p[0] = r.p[1] = r.p[2] = 80;
    r.row_bolts[2] = r.row_bolts[3] = 2;
    r.automatic_groups = 1;
    r.group_option = 2;
    ASSERT_EQ(0, Check_Column_Flange_Bending_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Column_Flange_Bending(&r, list, 1)); });
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(0, r.group_first[g]) << g;
        EXPECT_EQ(g + 1, r.group_last[g]) << g;
        EXPECT_GT(r.F_group[g], 0.0) << g;
    }
    // Groups of end rows without a free end: 2 (pi m + p) and 2 (2m + 0.625e + 0.5p) for
    // two rows, each inner row adding 2p and p (m 41.8, e 75, p 80): the second group
    // sums 2 x 211.32 + 160 = 582.64 and 2 x 170.475 + 80 = 420.95 mm.
    EXPECT_NEAR(420.95, r.l_eff_group[1], 1e-3);
    // A last spacing of 130 mm (above 1.5 x 80) differs from its neighbour by 50 mm (more
    // than 40): the four-row group closes at row 3, and no group follows it.
    Column_Flange_Bending_Record c = Defaults();
    c.n = c.n_g = 4;
    c.p[0] = c.p[1] = 80;
    c.p[2] = 130;
    c.row_bolts[2] = c.row_bolts[3] = 2;
    c.automatic_groups = 1;
    c.group_option = 2;
    ASSERT_EQ(0, Check_Column_Flange_Bending_Input(&c, nullptr, 0, 0));
    text = Listed([&](FILE *list) { Calc_Column_Flange_Bending(&c, list, 2); });
    EXPECT_TRUE(Contains(text, "p╬\\3-4╬r = 130.0 mm)  ê  Gruppe geschlossen")) << text;
    EXPECT_EQ(1, c.group_last[0]);
    EXPECT_EQ(2, c.group_last[1]);
    EXPECT_EQ(-1, c.group_first[2]);
    EXPECT_DOUBLE_EQ(0.0, c.F_group[2]);
}
