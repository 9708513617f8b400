// Effective lengths and alpha of the equivalent T-stub against the values of EN 1993-1-8
// Tables 6.4 to 6.6 and Figure 6.11, worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "component/component_internal.h"
#include "tests/component/component_fixture.h"

class Tstub_Leff_Test : public Component_Fixture {
  protected:
    // A column-flange end row taken alone: e 31, m 41, e1 47.
    static Tstub Column_End_Row() {
        Tstub t;
        Init_Tstub(&t);
        t.bolts_per_row = 2;
        t.single_row = 1;
        t.e = 31.0;
        t.m = 41.0;
        t.e1 = 47.0;
        return t;
    }
};

TEST_F(Tstub_Leff_Test, FigureTableMatchesTheDataFileRowByRow) {
    std::ifstream file(std::string(STAHL_TEST_DATA) + "/figure_6_11_rows.txt");
    ASSERT_TRUE(file.good());
    std::string line;
    int row = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream values(line);
        double lambda2;
        values >> lambda2;
        EXPECT_NEAR(0.1 * row, lambda2, 1e-9);
        for (int c = 0; c < 9; ++c) {
            double v;
            ASSERT_TRUE(values >> v) << "row " << row;
            EXPECT_DOUBLE_EQ(v, _Alpha_Table[row][c]) << "row " << row << " column " << c;
        }
        ++row;
    }
    EXPECT_EQ(15, row);
}

TEST_F(Tstub_Leff_Test, AlphaByCurveTableAndSearch) {
    struct Case {
        double m, e, m2, alpha, tolerance;
        const char *label;
    } cases[] = {
        {80, 20, 80, 4.45, 1e-9, "(berechnet)"},
        {30, 40, 30, 6.28, 0.01, "(berechnet)"},
        {10, 50, 30, 8.00, 1e-9, "(s. Bild 6.11)"},
        // Beyond the curve alpha = 8 the figure's largest value holds (a search would go on
        // to 11.08 here and overstate l_eff,nc): far beyond it, and a stiffened column flange
        // row with lambda1 0.144, lambda2 0.242 (HE 280 A, m 16.8, e 100).
        {15, 85, 150, 8.00, 1e-9, "(s. Bild 6.11)"},
        {16.8, 100, 28.27, 8.00, 1e-9, "(s. Bild 6.11)"},
        {40, 40, 5, 8.00, 1e-9, "(s. Bild 6.11)"}, // a stiffener very close: the alpha = 8 region
    };
    for (const Case &c : cases) {
        double alpha = 0;
        std::string text =
            Listed([&](FILE *list) { alpha = Calc_Alpha_Factor(list, 2, c.m, c.e, c.m2); });
        EXPECT_NEAR(c.alpha, alpha, c.tolerance) << c.m << " " << c.e << " " << c.m2;
        EXPECT_TRUE(Contains(text, c.label)) << text;
    }
    // The indent is back where it was, also after the failure text.
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Tstub_Leff_Test, AlphaOnTheCurveMatchesTheAnalyticForm) {
    // The bisection result lies on its curve: lambda1 from (30, 40, 30) is 3/7.
    double alpha = Calc_Alpha_Factor(nullptr, 0, 30, 40, 30);
    double lim1 = 1.25 / (alpha - 2.75), lim2 = alpha * lim1 / 2;
    double l2 = 30.0 / 70.0;
    double curve = lim1 + (1 - lim1) * std::pow((lim2 - l2) / lim2, alpha / std::sqrt(2.0));
    EXPECT_NEAR(3.0 / 7.0, curve, 0.001 * 3.0 / 7.0);
}

TEST_F(Tstub_Leff_Test, AlphaWithoutDistancesWritesNothing) {
    std::string text = Listed([](FILE *list) {
        EXPECT_DOUBLE_EQ(-1.0, Calc_Alpha_Factor(list, 2, 0.0005, 40, 30));
        EXPECT_DOUBLE_EQ(-1.0, Calc_Alpha_Factor(list, 2, 40, 0.0, 30));
    });
    EXPECT_EQ(std::string::npos, text.find("Beiwert"));
}

TEST_F(Tstub_Leff_Test, ColumnFlangeEndRowTakenAlone) {
    Tstub t = Column_End_Row();
    Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 60.0, nullptr, 0, 0);
    EXPECT_NEAR(148.375, t.l_eff_1, 1e-9);
    EXPECT_NEAR(148.375, t.l_eff_2, 1e-9);
    // As a group member the pair is (cp, nc) = (pi m + 2 e1, 2m + 0.625e + e1).
    t = Column_End_Row();
    Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 60.0, nullptr, 0, 1);
    EXPECT_NEAR(M_PI * 41 + 94, t.l_eff_1, 1e-9);
    EXPECT_NEAR(222.8, t.l_eff_1, 0.05);
    EXPECT_NEAR(148.375, t.l_eff_2, 1e-9);
    // Without e1 the row is an inner row's 2 pi m and 4m + 1.25e.
    t = Column_End_Row();
    t.e1 = 0.0;
    std::string text =
        Listed([&](FILE *list) { Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 60.0, list, 2, 0); });
    EXPECT_NEAR(4 * 41 + 1.25 * 31, t.l_eff_2, 1e-9);
    EXPECT_NEAR(std::min(2 * M_PI * 41, 4 * 41 + 1.25 * 31), t.l_eff_1, 1e-9);
    EXPECT_TRUE(Contains(text, "(e╬\\1╬r = ý)"));
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Tstub_Leff_Test, ColumnFlangeGroupOfThree) {
    Tstub t = Column_End_Row();
    t.n_rows = 3;
    t.single_row = 0;
    t.p = 37.0;
    std::string text =
        Listed([&](FILE *list) { Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 37.0, list, 2, 0); });
    // Sum cp = 131.0 + 2 x 74, sum nc = 65.5 + 2 x 37.
    EXPECT_NEAR(139.5, t.l_eff_1, 1e-9);
    EXPECT_NEAR(139.5, t.l_eff_2, 1e-9);
    EXPECT_TRUE(Contains(text, "Gruppe von 3 Schraubenreihen:")) << text;
    EXPECT_TRUE(Contains(text, " = 279.0 mm")) << text;
    EXPECT_TRUE(Contains(text, " = 139.5 mm")) << text;
}

TEST_F(Tstub_Leff_Test, DistanceCheckAgainstWasherDiameter) {
    // e = 31 < 63/2 - 0.001: stops with check 1.
    Tstub t = Column_End_Row();
    Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 63.0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(-1.0, t.l_eff_1);
    EXPECT_DOUBLE_EQ(-1.0, t.l_eff_2);
    t = Column_End_Row();
    EXPECT_EQ(1, Check_Four_Bolt_Row(&t, TSTUB_COLUMN_FLANGE, 63.0, nullptr, 0));
    t = Column_End_Row();
    EXPECT_EQ(0, Check_Four_Bolt_Row(&t, TSTUB_COLUMN_FLANGE, 60.0, nullptr, 0));
    Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 60.0, nullptr, 0, 0);
    EXPECT_NEAR(148.375, t.l_eff_1, 1e-9);
    // Check 2 reports the distance and goes on, without a box.
    t = Column_End_Row();
    t.distance_check = 2;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Check_Four_Bolt_Row(&t, TSTUB_COLUMN_FLANGE, 63.0, list, 1));
    });
    EXPECT_TRUE(Contains(text, "Abstand der Schraubenachse zum freien Rand e = 31.0 mm")) << text;
    EXPECT_EQ(0, Boxes());
    Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 63.0, nullptr, 0, 0);
    EXPECT_NEAR(148.375, t.l_eff_1, 1e-9);
    // Check 1 with the box flag shows one box for e (and m).
    t = Column_End_Row();
    Check_Four_Bolt_Row(&t, TSTUB_COLUMN_FLANGE, 63.0, nullptr, 1);
    EXPECT_EQ(1, Boxes());
}

TEST_F(Tstub_Leff_Test, GivenLengthsAreKeptAndMustBePositive) {
    Tstub t = Column_End_Row();
    t.leff_given = 1;
    t.l_eff_1 = 120.0;
    t.l_eff_2 = 130.0;
    Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 60.0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(120.0, t.l_eff_1);
    EXPECT_DOUBLE_EQ(130.0, t.l_eff_2);
    EXPECT_EQ(0, Check_Four_Bolt_Row(&t, TSTUB_COLUMN_FLANGE, 60.0, nullptr, 0));
    t.l_eff_2 = 0.0;
    EXPECT_EQ(1, Check_Four_Bolt_Row(&t, TSTUB_COLUMN_FLANGE, 60.0, nullptr, 0));
}

TEST_F(Tstub_Leff_Test, ColumnFlangeAlwaysHasTwoBolts) {
    Tstub t = Column_End_Row();
    t.bolts_per_row = 4;
    Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 60.0, nullptr, 0, 0);
    EXPECT_EQ(2, t.bolts_per_row);
    EXPECT_NEAR(148.375, t.l_eff_1, 1e-9);
}

TEST_F(Tstub_Leff_Test, GroupMemberWritesNoHeadingAndNoModeLines) {
    Tstub t = Column_End_Row();
    std::string text =
        Listed([&](FILE *list) { Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 60.0, list, 1, 1); });
    EXPECT_EQ(std::string::npos, text.find("Modus")) << text;
    EXPECT_EQ(std::string::npos, text.find("irksame")) << text;
}

TEST_F(Tstub_Leff_Test, InnerRowNextToStiffenerUsesAlpha) {
    // Inner row alone next to a stiffener: l_eff,cp 2 pi m, l_eff,nc alpha m; with
    // m 30, e 40, m2 30 alpha is about 6.28.
    Tstub t;
    Init_Tstub(&t);
    t.bolts_per_row = 2;
    t.single_row = 1;
    t.inner_row = 1;
    t.next_to_stiffener = 1;
    t.e = 40;
    t.m = 30;
    t.m2 = 30;
    Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 30.0, nullptr, 0, 0);
    double alpha = Calc_Alpha_Factor(nullptr, 0, 30, 40, 30);
    EXPECT_NEAR(std::min(2 * M_PI * 30, alpha * 30), t.l_eff_1, 1e-9);
    EXPECT_NEAR(alpha * 30, t.l_eff_2, 1e-9);
}

TEST_F(Tstub_Leff_Test, EndPlateExtensionRow) {
    // Kind 2: m_x 40, e 50 (across), e1 = e_x 35, b_p 240, w = b_p - 2e = 140.
    Tstub t;
    Init_Tstub(&t);
    t.bolts_per_row = 2;
    t.m_x = 40;
    t.e = 50;
    t.e1 = 35;
    t.b_p = 240;
    Calc_Tstub_Leff(&t, TSTUB_EXTENSION, 30.0, nullptr, 0, 0);
    double cp = std::min({2 * M_PI * 40, M_PI * 40 + 140, M_PI * 40 + 100});
    double nc = std::min({4 * 40 + 1.25 * 35, 50 + 80 + 0.625 * 35, 120.0, 70 + 80 + 0.625 * 35});
    EXPECT_NEAR(nc, t.l_eff_2, 1e-9);
    EXPECT_NEAR(std::min(cp, nc), t.l_eff_1, 1e-9);
    EXPECT_EQ(1, t.next_to_stiffener);
    EXPECT_EQ(0, t.inner_row);
}

TEST_F(Tstub_Leff_Test, FourBoltMethodsRefuseRowsTheyDoNotCover) {
    Tstub t;
    Init_Tstub(&t);
    t.bolts_per_row = 4;
    t.four_bolt_method = 0;
    t.inner_row = 0;
    t.e = 40;
    t.m = 40;
    t.w2 = 60;
    std::string text = Listed(
        [&](FILE *list) { EXPECT_EQ(1, Check_Four_Bolt_Row(&t, TSTUB_END_PLATE, 30.0, list, 0)); });
    EXPECT_TRUE(Contains(text, "nur innere Schraubenreihen sind zugelassen!")) << text;
    Calc_Tstub_Leff(&t, TSTUB_END_PLATE, 30.0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(-1.0, t.l_eff_1);
}

TEST_F(Tstub_Leff_Test, FourBoltMethodZeroNextToFlange) {
    // Method 0: l_eff,cp = 4 pi m, l_eff,nc = alpha' m with e' = w2 + w3.
    Tstub t;
    Init_Tstub(&t);
    t.bolts_per_row = 4;
    t.four_bolt_method = 0;
    t.single_row = 1;
    t.inner_row = 1;
    t.next_to_stiffener = 1;
    t.e = 30;
    t.w2 = 55;
    t.m = 40;
    t.m2 = 45;
    t.b_p = 360;
    Calc_Tstub_Leff(&t, TSTUB_END_PLATE, 30.0, nullptr, 0, 0);
    double alpha = Calc_Alpha_Factor(nullptr, 0, 40, 85, 45);
    ASSERT_GT(alpha, 4.4);
    EXPECT_NEAR(std::min(4 * M_PI * 40, alpha * 40), t.l_eff_1, 1e-9);
    EXPECT_NEAR(alpha * 40, t.l_eff_2, 1e-9);
}

TEST_F(Tstub_Leff_Test, FastSearchEqualsTheStepByStepSearch) {
    // Points beyond the curve alpha = 8 and points the search cannot reach.
    for (double l2 = 0.05; l2 < 2.0; l2 += 0.13)
        for (double l1 = 0.02; l1 < 0.4; l1 += 0.027) {
            double fast = _Alpha_By_Search(l1, l2), slow = _Alpha_By_Search_Linear(l1, l2);
            EXPECT_DOUBLE_EQ(slow, fast) << l1 << " " << l2;
        }
    EXPECT_NEAR(11.08, _Alpha_By_Search(0.15, 1.5), 0.01);
}

TEST_F(Tstub_Leff_Test, ColumnFlangeRowPatternsOfTable64) {
    // m 40, e 50, p 80, e1 60 (or none), m2 45 next to a stiffener: the pair (l_eff,cp,
    // l_eff,nc) of each row pattern of EN 1993-1-8 Table 6.4, by hand; alpha from Figure
    // 6.11 for lambda1 = 40/90, lambda2 = 45/90.
    const double pi_m = M_PI * 40, alpha = Calc_Alpha_Factor(nullptr, 0, 40, 50, 45);
    ASSERT_GT(alpha, 4.45);
    ASSERT_LT(alpha, 8.0);
    struct Case {
        const char *name;
        int single, inner, stiffener;
        double e1, cp, nc;
    } cases[] = {
        {"inner alone", 1, 1, 0, 0, 2 * pi_m, 222.5},
        {"inner in a group", 0, 1, 0, 0, 160.0, 80.0},
        {"end alone", 1, 0, 0, 60, pi_m + 120, 171.25},
        {"end in a group", 0, 0, 0, 60, 200.0, 100.0},
        {"end in a group, no e1", 0, 0, 0, 0, pi_m + 80, 151.25},
        {"inner at a stiffener alone", 1, 1, 1, 0, 2 * pi_m, alpha * 40},
        {"inner at a stiffener in a group", 0, 1, 1, 0, pi_m + 80, 40 + alpha * 40 - 111.25},
        {"end at a stiffener alone", 1, 0, 1, 60, pi_m + 120, 60 + alpha * 40 - 111.25},
        {"end at a stiffener alone, no e1", 1, 0, 1, 0, 2 * pi_m, 2 * pi_m},
        {"end at a stiffener in a group", 0, 0, 1, 60, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        Tstub t;
        Init_Tstub(&t);
        t.bolts_per_row = 2;
        t.single_row = c.single;
        t.inner_row = c.inner;
        t.next_to_stiffener = c.stiffener;
        t.e = 50;
        t.m = 40;
        t.m2 = 45;
        t.p = 80;
        t.e1 = c.e1;
        Calc_Tstub_Leff(&t, TSTUB_COLUMN_FLANGE, 30.0, nullptr, 0, 1);
        EXPECT_NEAR(c.cp, t.l_eff_1, 1e-9) << c.name;
        EXPECT_NEAR(c.nc, t.l_eff_2, 1e-9) << c.name;
    }
}

TEST_F(Tstub_Leff_Test, EndPlateRowsOfFourByTheTextbookMethod) {
    // Rows of four between the flanges, method 2: m 30, w3 = e 40, w2 50, p 80, e1 60,
    // m2 45; alpha' with e' = w2 + w3 = 90.
    const double pi_m = M_PI * 30, alpha = Calc_Alpha_Factor(nullptr, 0, 30, 90, 45);
    ASSERT_GT(alpha, 4.45);
    struct Case {
        const char *name;
        int single, inner, flange;
        double cp, nc;
    } cases[] = {
        {"end alone", 1, 0, 0, std::min(4 * pi_m, 2 * pi_m + 100), 176.25},
        {"end in a group", 0, 0, 0, pi_m + 120 + 160 + 50, 176.25},
        {"inner alone", 1, 1, 0, pi_m + 180, 232.5},
        {"inner in a group", 0, 1, 0, pi_m + 180 + 80, 312.5},
        {"next to the flange alone", 1, 1, 1, pi_m + 180, std::min(alpha * 30, 232.5)},
        {"next to the flange in a group", 0, 1, 1, pi_m + 180 + 80, alpha * 30 + 80},
    };
    for (const Case &c : cases) {
        Tstub t;
        Init_Tstub(&t);
        t.bolts_per_row = 4;
        t.four_bolt_method = 2;
        t.single_row = c.single;
        t.inner_row = c.inner;
        t.next_to_stiffener = c.flange;
        t.e = 40;
        t.w2 = 50;
        t.m = 30;
        t.m2 = 45;
        t.p = 80;
        t.e1 = 60;
        t.b_p = 300;
        ASSERT_EQ(0, Check_Four_Bolt_Row(&t, TSTUB_END_PLATE, 30.0, nullptr, 0)) << c.name;
        Calc_Tstub_Leff(&t, TSTUB_END_PLATE, 30.0, nullptr, 0, 1);
        EXPECT_NEAR(c.cp, t.l_eff_1, 1e-9) << c.name;
        EXPECT_NEAR(c.nc, t.l_eff_2, 1e-9) << c.name;
    }
}
