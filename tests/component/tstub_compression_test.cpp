// The T-stub in compression on concrete (EN 1993-1-8 6.2.5) by hand, its text form, and
// the head of four-bolt rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component/tstub_compression.h"
#include "material/nad_en1992.h"
#include "tests/component/component_fixture.h"

class Tstub_Compression_Test : public Component_Fixture {
  protected:
    // Base plate 20 x 300 x 400 S235 under a column plate 20 x 200; c_1 = 50.
    Tstub_Compression Base_Plate() {
        Tstub_Compression c;
        Init_Tstub_Compression(&c);
        c.plate.t = 20;
        c.plate.b = 300;
        c.plate.l = 400;
        c.c_1 = 50;
        c.t_s = 20;
        c.b_s = 200;
        Link_Tstub_Compression_Subrecord(&c, &factors, 0, 1);
        return c;
    }
};

TEST_F(Tstub_Compression_Test, BasePlateByHand) {
    const EC2_Parameters *ec2 = Get_EC2_Parameters();
    ASSERT_NE(nullptr, ec2);
    const double alpha_cc = ec2->alpha_cc, gamma_c = ec2->gamma_c[0];
    ASSERT_GT(gamma_c, 1.0);
    Tstub_Compression c = Base_Plate();
    c.F_C_Ed = 200e3;
    std::string text;
    int result = -1;
    text = Listed([&](FILE *list) { result = Calc_Tstub_Compression_Resistance(&c, list, 2); });
    EXPECT_EQ(0, result);
    // f_cd = alpha_cc 20 / gamma_c; f_jd = 2/3 f_cd (with alpha_cc 1.0, gamma_c 1.5:
    // 8.889 N/mm², c_max = 20 (235 / (3 x 8.889))^1/2 = 59.37 mm); c_2 = 400 - 20 - 50 =
    // 330 -> c_max; c_3 = 50; l_eff = 200 + 100 = 300; b_eff = 50 + 20 + c_max.
    double f_jd = 2.0 / 3.0 * alpha_cc * 20 / gamma_c;
    double c_max = 20 * std::sqrt(235 / (3 * f_jd));
    if (alpha_cc == 1.0 && gamma_c == 1.5) {
        EXPECT_NEAR(59.37, c.c_max, 0.005);
    }
    // The German annex's alpha_cc 0.85: f_jd = 2/3 x 0.85 x 20 / 1.5 = 7.556 N/mm²,
    // c_max = 20 (235 / 22.667)^1/2 = 64.40 mm.
    if (alpha_cc == 0.85 && gamma_c == 1.5) {
        EXPECT_NEAR(64.40, c.c_max, 0.005);
    }
    EXPECT_NEAR(c_max, c.c_max, 1e-9);
    EXPECT_NEAR(300.0, c.l_eff, 1e-9);
    EXPECT_NEAR(70 + c_max, c.b_eff, 1e-9);
    EXPECT_NEAR(f_jd * (70 + c_max) * 300, c.F_C_Rd, 1e-6);
    EXPECT_NEAR(200e3 / c.F_C_Rd, c.U_max, 1e-12);
    EXPECT_TRUE(Contains(text, "c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 330.0 mm")) << text;
    char limited[64];
    snprintf(limited, sizeof limited, "ê  c╬\\2╬r = %.1lf mm", c_max);
    EXPECT_TRUE(Contains(text, limited)) << text;
    EXPECT_TRUE(Contains(text, Get_Check_Passed_Text())) << text;
}

TEST_F(Tstub_Compression_Test, FirstSpreadAboveItsLimitIsCut) {
    Tstub_Compression c = Base_Plate();
    Calc_Tstub_Compression_Resistance(&c, nullptr, 0);
    const double c_max = c.c_max;
    Tstub_Compression wide = Base_Plate();
    wide.c_1 = c_max + 10;
    std::string text =
        Listed([&](FILE *list) { Calc_Tstub_Compression_Resistance(&wide, list, 2); });
    char limited[64];
    snprintf(limited, sizeof limited, "ê  c╬\\1╬r = %.1lf mm", c_max);
    EXPECT_TRUE(Contains(text, limited)) << text;
    // c_2 = l_p - t_s - c_1 takes the given c_1, then both are cut: b_eff = 2 c_max + t_s.
    EXPECT_NEAR(2 * c_max + 20, wide.b_eff, 1e-9);
    // Equal within the tolerance: the ok mark, no cut.
    Tstub_Compression equal = Base_Plate();
    equal.c_1 = c_max + 0.0005;
    text = Listed([&](FILE *list) { Calc_Tstub_Compression_Resistance(&equal, list, 2); });
    snprintf(limited, sizeof limited, "ê  c╬\\1╬r =");
    EXPECT_FALSE(Contains(text, limited)) << text;
}

TEST_F(Tstub_Compression_Test, SpreadFactorIsLimitedToThree) {
    Tstub_Compression c = Base_Plate();
    c.A_ratio = 16;
    std::string text = Listed([&](FILE *list) { Calc_Tstub_Compression_Resistance(&c, list, 2); });
    EXPECT_TRUE(Contains(text, "ê  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 3")) << text;
    double f_jd =
        2.0 / 3.0 * Get_EC2_Parameters()->alpha_cc * 20 / Get_EC2_Parameters()->gamma_c[0] * 3;
    EXPECT_NEAR(20 * std::sqrt(235 / (3 * f_jd)), c.c_max, 1e-9);
}

TEST_F(Tstub_Compression_Test, UtilisationToleranceAndInputErrors) {
    Tstub_Compression c = Base_Plate();
    Calc_Tstub_Compression_Resistance(&c, nullptr, 0);
    double R = c.F_C_Rd;
    for (double U : {1.0005, 1.002}) {
        Tstub_Compression d = Base_Plate();
        d.F_C_Ed = U * R;
        EXPECT_EQ(U > 1.001 ? 1 : 0, Calc_Tstub_Compression_Resistance(&d, nullptr, 0)) << U;
    }
    Tstub_Compression bad = Base_Plate();
    bad.f_ck = 4;
    std::string text;
    text =
        Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Tstub_Compression_Resistance(&bad, list, 1)); });
    EXPECT_DOUBLE_EQ(-1.0, bad.U_max);
    EXPECT_TRUE(Contains(text, "Betonfestigkeit f╬\\ck╬r < 5 N/mm²")) << text;
    Tstub_Compression wide = Base_Plate();
    wide.b_s = 301;
    text =
        Listed([&](FILE *list) { EXPECT_EQ(1, Check_Tstub_Compression_Input(&wide, list, 0, 0)); });
    EXPECT_TRUE(Contains(text, "Breite des Stützenblechs > Breite der Fußplatte")) << text;
}

// Input that fails its check still reaches the check against a design force: F_C,Rd is 0
// and the list says the check is not made (with the failed verdict after it); without a
// design force there is nothing to say.
TEST_F(Tstub_Compression_Test, FailedInputSaysTheCheckIsNotMade) {
    const char *not_made = "F╬\\C,Rd╬r = 0  ê  Nachweis wird nicht geführt";
    for (double F_C_Ed : {100e3, 0.0}) {
        SCOPED_TRACE(F_C_Ed);
        Tstub_Compression c = Base_Plate();
        c.c_1 = 0.5; // below 1 mm
        c.F_C_Ed = F_C_Ed;
        int result = -1;
        const std::string text =
            Listed([&](FILE *list) { result = Calc_Tstub_Compression_Resistance(&c, list, 2); });
        EXPECT_EQ(1, result);
        EXPECT_DOUBLE_EQ(-1.0, c.U_max);
        EXPECT_EQ(0.0, c.F_C_Rd);
        EXPECT_TRUE(Contains(text, "Fehler in den Geometriedaten")) << text;
        EXPECT_EQ(F_C_Ed > 0, Contains(text, not_made)) << text;
        EXPECT_TRUE(Contains(text, Get_Check_Failed_Text())) << text;
    }
}

// A base plate 0.1 mm broader than the column plate: c_3 = 0.05 mm is not printed, and the
// length is the plate's breadth, l_eff = b_s + 2 c_3 = 299.9 + 0.1 = 300 mm; F_C,Rd =
// f_jd b_eff l_eff with b_eff = c_1 + t_s + c_max as in BasePlateByHand.
TEST_F(Tstub_Compression_Test, NarrowProjectionOfTheBasePlateCounts) {
    Tstub_Compression c = Base_Plate();
    c.b_s = 299.9;
    const std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Tstub_Compression_Resistance(&c, list, 2)); });
    const double f_jd =
        2.0 / 3.0 * Get_EC2_Parameters()->alpha_cc * 20 / Get_EC2_Parameters()->gamma_c[0];
    const double c_max = 20 * std::sqrt(235 / (3 * f_jd));
    EXPECT_NEAR(300.0, c.l_eff, 1e-9);
    EXPECT_NEAR(f_jd * (70 + c_max) * 300, c.F_C_Rd, 1e-6);
    EXPECT_FALSE(Contains(text, "c╬\\3╬r = 0.5")) << text;
}

TEST_F(Tstub_Compression_Test, TextFormVersions) {
    Tstub_Compression c = Base_Plate();
    c.F_C_Ed = 123456.5;
    std::string first = test_files::Written([&](FILE *f) { Write_Tstub_Compression(f, &c); });
    Tstub_Compression r, again;
    Init_Tstub_Compression(&r);
    Init_Tstub_Compression(&again);
    {
        test_files::Text_Stream in(first);
        ASSERT_EQ(0, Read_Tstub_Compression(in.file, &r));
    }
    std::string second = test_files::Written([&](FILE *f) { Write_Tstub_Compression(f, &r); });
    {
        test_files::Text_Stream in(second);
        ASSERT_EQ(0, Read_Tstub_Compression(in.file, &again));
    }
    EXPECT_EQ(second, test_files::Written([&](FILE *f) { Write_Tstub_Compression(f, &again); }));
    EXPECT_DOUBLE_EQ(123456.5, again.F_C_Ed);
    // Version 0: b_s is the plate's breadth, the plate's length t_s + c_1 + c_2.
    std::string plate = test_files::Written([&](FILE *f) { Write_Steel_Plate(f, &c.plate); });
    std::string old = " 0\n" + plate + " 0.6 1 20 0 50 60 20\n";
    Tstub_Compression o;
    Init_Tstub_Compression(&o);
    test_files::Text_Stream in(old);
    ASSERT_EQ(0, Read_Tstub_Compression(in.file, &o));
    EXPECT_DOUBLE_EQ(300.0, o.b_s);
    EXPECT_DOUBLE_EQ(130.0, o.plate.l);
}

TEST_F(Tstub_Compression_Test, FourBoltHeader) {
    std::string brief = Listed([](FILE *list) { Print_Four_Bolt_Row_Header(0, 1, list, 1); });
    EXPECT_TRUE(Contains(brief, "IH2-Anschluss: ╬tVerbindungen mit 4 Schrauben je Schraubenreihe "
                                "werden im EC 3-1-8 ╬_nicht╬r behandelt."))
        << brief;
    EXPECT_TRUE(Contains(brief, "Die Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts "
                                "15059."))
        << brief;
    std::string full = Listed([](FILE *list) { Print_Four_Bolt_Row_Header(2, 0, list, 2); });
    EXPECT_TRUE(Contains(full, "IH4-Anschluss: ╬tStirnblechverbindung mit Überstand")) << full;
    EXPECT_TRUE(Contains(full, "nach Stahlbau-Praxis nach EC 3, Bd.3.")) << full;
    std::string none = Listed([](FILE *list) { Print_Four_Bolt_Row_Header(1, 2, list, 2); });
    EXPECT_FALSE(Contains(none, "Anschluss: ")) << none;
    EXPECT_TRUE(Contains(none, "nach der Dissertation, TU Dortmund.")) << none;
}

TEST_F(Tstub_Compression_Test, TstubInputPrint) {
    Tstub t;
    Hand_Check_Tstub(&t);
    t.bolts_per_row = 4;
    t.four_bolt_method = 1;
    t.forces_switch = 1;
    t.row_forces[0] = 50e3;
    std::string text = Listed([&](FILE *list) { Print_Tstub_Input(&t, list, 1); });
    EXPECT_TRUE(Contains(text, "Berechnungsmethode nach der Dissertation, TU Dortmund")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\t,Ed╬r = 50.0 kN")) << text;
    EXPECT_TRUE(Contains(text, "(IH2-Anschluss)")) << text;
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}
