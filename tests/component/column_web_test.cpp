// Column web components on HE280A S235 (h 270, b 280, t_w 8, t_f 13, r 24; A_vz = A -
// 2 b t_f + (t_w + 2r) t_f = 3174.4 mm², d_c = 196), German annex, against hand values
// after EN 1993-1-8 6.2.6.1 to 6.2.6.3.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component/column_web_compression.h"
#include "component/column_web_shear.h"
#include "component/column_web_tension.h"
#include "component/web_rules.h"
#include "profile/profile_section_values.h"
#include "tests/component/component_fixture.h"
#include "tests/support/profile_tables.h"

class Column_Web_Test : public Component_Fixture {
  protected:
    test_files::Shipped_Profile_Tables tables;
};

TEST_F(Column_Web_Test, PanelShearDefaults) {
    Column_Web_Panel_Shear_Record r;
    Init_Column_Web_Panel_Shear(&r);
    Set_Column_Web_Panel_Shear_Defaults(&r);
    ASSERT_EQ(0, Check_Column_Web_Panel_Shear_Input(&r, nullptr, 0, 0));
    EXPECT_NEAR(3174.4, r.A_vc, 0.5);
    EXPECT_NEAR(196.0, r.d_c, 1e-3);
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Column_Web_Panel_Shear(&r, list, 2)); });
    // (6.7): 0.9 x 235 x 3174.4 / (3^1/2 x 1.0) = 387.6 kN; d_c/t_w = 24.5 <= 69.
    EXPECT_NEAR(387.6e3, r.V_wp_Rd, 100);
    EXPECT_NEAR(0.9 * 235 * r.A_vc / sqrt(3.0), r.V_wp_Rd, 1e-6);
    EXPECT_TRUE(Contains(text, "d╬\\c╬r/t╬\\wc╬r = 24.50")) << text;
    EXPECT_TRUE(Contains(text, "Verfahren anwendbar")) << text;
    EXPECT_TRUE(Contains(text, " = 387.6 kN")) << text;
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

// Given a record from its profile, the check prepares the profile: its plastic moduli follow the
// switch as the call finds it, so the switch is part of what the memory compares.
TEST_F(Column_Web_Test, QuietPanelShearAsThePlainOne) {
    Column_Web_Panel_Shear_Record base;
    Set_Column_Web_Panel_Shear_Defaults(&base);
    std::vector<Column_Web_Panel_Shear_Record> records(8, base);
    records[1].gamma_M0 = 1.1;
    records[2].n_s = 1;
    records[2].web_plate.t = 8.0;
    records[2].web_plate.b = 150.0;
    records[3] = records[2];
    records[3].a_s = 3.0;
    records[3].weld_check_off = 0;
    records[4].stiffeners = 1;
    records[4].d_st = 300.0;
    records[4].stiffener.t = 10.0;
    records[4].stiffener.b = 100.0;
    records[5].from_profile = 0;
    records[5].d_c = 69.5 * 8.0; // too slender: status 2, not kept
    records[6].column.t_w = 9.0;
    records[7].material.grade = 2;
    records[7].column.material.grade = 2;
    for (int plastic : {0, 1}) {
        Set_Plastic_Moduli_Flag(plastic);
        Expect_Quiet_As_Plain(
            "panel in shear", records,
            [](Column_Web_Panel_Shear_Record *r) {
                return Check_Column_Web_Panel_Shear_Input(r, nullptr, 0, 0)
                           ? -1
                           : Calc_Column_Web_Panel_Shear(r, nullptr, 1);
            },
            [](Column_Web_Panel_Shear_Record *r) {
                int input = 0;
                const int status = Quiet_Column_Web_Panel_Shear(r, 0, 1, &input);
                return input ? -1 : status;
            },
            [](Column_Web_Panel_Shear_Record *r, const Column_Web_Panel_Shear_Record **out) {
                int input = 0;
                const int status = Quiet_Column_Web_Panel_Shear(r, 0, 1, &input, out);
                return input ? -1 : status;
            });
    }
    // Kept under one switch, the record is computed again under the other.
    Column_Web_Panel_Shear_Record plain[2], quiet[2];
    Set_Component_Result_Memory(1);
    for (int plastic : {0, 1}) {
        Set_Plastic_Moduli_Flag(plastic);
        plain[plastic] = quiet[plastic] = base;
        ASSERT_EQ(0, Check_Column_Web_Panel_Shear_Input(&plain[plastic], nullptr, 0, 0));
        ASSERT_EQ(0, Calc_Column_Web_Panel_Shear(&plain[plastic], nullptr, 1));
        int input = 0;
        const unsigned hits = Component_Result_Memory_Hits();
        EXPECT_EQ(0, Quiet_Column_Web_Panel_Shear(&quiet[plastic], 0, 1, &input));
        EXPECT_EQ(0u, Component_Result_Memory_Hits() - hits) << plastic;
        EXPECT_EQ(0, std::memcmp(&plain[plastic], &quiet[plastic], sizeof base)) << plastic;
    }
    EXPECT_NE(plain[0].column.W_pl_y, plain[1].column.W_pl_y);
    Set_Component_Result_Memory(0);
    Set_Plastic_Moduli_Flag(0);
}

TEST_F(Column_Web_Test, PanelShearSlendernessAndPlates) {
    Column_Web_Panel_Shear_Record r;
    Init_Column_Web_Panel_Shear(&r);
    r.gamma_M0 = 1.0;
    r.d_c = 69 * 8;
    r.t_wc = 8;
    r.A_vc = 3000;
    r.material.grade = 0;
    Prepare_Steel_Material(&r.material, 8, nullptr, 0, nullptr);
    EXPECT_EQ(0, Calc_Column_Web_Panel_Shear(&r, nullptr, 0));
    r.d_c = (69 + 0.002) * 8;
    EXPECT_EQ(2, Calc_Column_Web_Panel_Shear(&r, nullptr, 0));
    EXPECT_DOUBLE_EQ(0.0, r.V_wp_Rd);
    // A plate of thickness 0 counts as t_wc: A_v = A_vc + b_s t_wc.
    r.d_c = 196;
    r.n_s = 2;
    r.web_plate.b = 150;
    EXPECT_EQ(0, Calc_Column_Web_Panel_Shear(&r, nullptr, 0));
    EXPECT_NEAR(0.9 * 235 * (3000 + 150 * 8) / sqrt(3.0), r.V_wp_Rd, 1e-6);
    // Stiffeners: V_add = 4 M_pl,fc / d_st, limited to 2 (M_pl,fc + M_pl,st) / d_st.
    Column_Web_Panel_Shear_Record s = r;
    s.n_s = 0;
    s.stiffeners = 1;
    s.t_fc = 13;
    s.b_fc = 280;
    s.d_st = 300;
    s.stiffener.t = 10;
    s.stiffener.b = 100;
    Prepare_Steel_Plate(&s.stiffener, nullptr, 0, 0x41, "");
    Calc_Column_Web_Panel_Shear(&s, nullptr, 0);
    double M_fc = 280 * 169 / 4.0 * 235, M_st = 200 * 100 / 4.0 * 235;
    double add = std::min(4 * M_fc / 300, 2 * (M_fc + M_st) / 300);
    EXPECT_NEAR(0.9 * 235 * 3000 / sqrt(3.0) + add, s.V_wp_Rd, 1e-6);
}

TEST_F(Column_Web_Test, PanelShearWebPlateWeldsLimitThePlatesShare) {
    // A_vc 3000, t_wc 8, one S235 plate 8 x 150 with 3 mm welds: A_v = 3000 + 150 x 8 = 4200,
    // V_wp,Rd = 0.9 x 235 x 4200 / 3^1/2 = 512.86 kN, the plate's share 1200/4200 of it
    // 146.53 kN; f_vw,d = 360 / (3^1/2 x 0.8 x 1.25) = 207.85 N/mm², F_w,Rd = 207.85 x 3 x
    // 150 = 93.53 kN governs: V_wp,Rd = 512.86 - 146.53 + 93.53 = 459.86 kN.
    Column_Web_Panel_Shear_Record r;
    Init_Column_Web_Panel_Shear(&r);
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.d_c = 196;
    r.t_wc = 8;
    r.A_vc = 3000;
    Prepare_Steel_Material(&r.material, 8, nullptr, 0, nullptr);
    r.n_s = 1;
    r.a_s = 3;
    r.web_plate.t = 8;
    r.web_plate.b = 150;
    Prepare_Steel_Plate(&r.web_plate, nullptr, 0, 0x41, "");
    // Switched off (the initial state) the welds are neither checked nor listed.
    ASSERT_EQ(1, r.weld_check_off);
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Column_Web_Panel_Shear(&r, list, 2)); });
    EXPECT_NEAR(512.86e3, r.V_wp_Rd, 5);
    EXPECT_FALSE(Contains(text, "Schweißnähte am Stegblech")) << text;
    r.weld_check_off = 0;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Column_Web_Panel_Shear(&r, list, 2)); });
    EXPECT_NEAR(459.86e3, r.V_wp_Rd, 5);
    EXPECT_TRUE(Contains(text, "Gesamtschubtragfähigkeit:  V╬\\wp,Rd╬r = 459.86 kN")) << text;
    // Welds short of the share by less than 0.01 N do not govern.
    const double share = 0.9 * 235 * 4200 / std::sqrt(3.0) * 1200 / 4200;
    const double f_vw = 360 / (std::sqrt(3.0) * 0.8 * 1.25);
    r.a_s = (share - 0.005) / (f_vw * 150);
    text = Listed([&](FILE *list) { Calc_Column_Web_Panel_Shear(&r, list, 2); });
    EXPECT_NEAR(0.9 * 235 * 4200 / std::sqrt(3.0), r.V_wp_Rd, 1e-6);
    EXPECT_TRUE(Contains(text, "nicht maßgebend")) << text;
}

TEST_F(Column_Web_Test, PanelShearStiffenersNeedTheColumnFlange) {
    // With stiffeners and no column flange the input fails, b_st stays as given.
    Column_Web_Panel_Shear_Record r;
    Init_Column_Web_Panel_Shear(&r);
    Set_Column_Web_Panel_Shear_Defaults(&r);
    r.from_profile = 0;
    r.stiffeners = 1;
    r.d_st = 250;
    r.stiffener.t = 10;
    r.stiffener.b = 200;
    r.t_fc = 0;
    EXPECT_EQ(1, Check_Column_Web_Panel_Shear_Input(&r, nullptr, 0, 0));
    EXPECT_DOUBLE_EQ(200.0, r.stiffener.b);
    // With the flange b_st is cut to (b_fc - t_wc) / 2 = (280 - 8) / 2 = 136.
    r.t_fc = 13;
    EXPECT_EQ(0, Check_Column_Web_Panel_Shear_Input(&r, nullptr, 0, 0));
    EXPECT_NEAR(136.0, r.stiffener.b, 1e-5); // profile values in single precision
}

TEST_F(Column_Web_Test, CompressionDefaults) {
    Column_Web_Compression_Record r;
    Init_Column_Web_Compression(&r);
    Set_Column_Web_Compression_Defaults(&r);
    ASSERT_EQ(0, Check_Column_Web_Compression_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Column_Web_Compression(&r, list, 2)); });
    // b_eff = 10 + 2 x 2^1/2 x 7 + 5 (13 + 24) + 40 = 254.8 mm; k_wc = 1.7 - 0.8 = 0.9;
    // lambda_p = 0.932 (254.8 x 196 x 235 / (210000 x 64))^1/2 = 0.871, rho = 0.885;
    // omega_1 = 1 / (1 + 1.3 (254.8 x 8 / 3174.4)²)^1/2 = 0.807; gamma_M1 = 1.1.
    EXPECT_NEAR(254.8, r.b_eff_c_wc, 0.05);
    double b = 10 + 2 * sqrt(2.0) * 7 + 5 * 37 + 40;
    double lambda = 0.932 * sqrt(b * 196 * 235 / (210000.0 * 64));
    double rho = (lambda - 0.2) / (lambda * lambda);
    double x = b * 8 / r.A_vc, omega = 1 / sqrt(1 + 1.3 * x * x);
    EXPECT_NEAR(0.871, lambda, 0.0005);
    EXPECT_NEAR(0.885, rho, 0.0005);
    EXPECT_NEAR(0.807, omega, 0.0005);
    EXPECT_NEAR(omega * rho * 0.9 * b * 8 * 235 / 1.1, r.F_c_wc_Rd, 1.0);
    EXPECT_NEAR(279.72e3, r.F_c_wc_Rd, 10);
    EXPECT_TRUE(Contains(text, "└╬\\M1╬r = 279.7")) << text;
    EXPECT_TRUE(Contains(text, " (maßgebend)")) << text;
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Column_Web_Test, CompressionStressAndOmegaRanges) {
    Column_Web_Compression_Record r;
    Init_Column_Web_Compression(&r);
    Set_Column_Web_Compression_Defaults(&r);
    Check_Column_Web_Compression_Input(&r, nullptr, 0, 0);
    r.sigma_com_Ed = 0.7 * 235;
    Calc_Column_Web_Compression(&r, nullptr, 0);
    double F_k1 = r.F_c_wc_Rd;
    r.sigma_com_Ed = 0.8 * 235;
    Calc_Column_Web_Compression(&r, nullptr, 0);
    EXPECT_NEAR(0.9 * F_k1, r.F_c_wc_Rd, 1e-6);
    r.sigma_com_Ed = 2.0 * 235;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Column_Web_Compression(&r, list, 2)); });
    EXPECT_TRUE(Contains(text, "Widerstand = 0")) << text;
    // beta outside (-0.001, 2.001): omega = 1 with its note.
    r.sigma_com_Ed = 0;
    r.beta = 2.002;
    text = Listed([&](FILE *list) { Calc_Column_Web_Compression(&r, list, 1); });
    EXPECT_TRUE(Contains(text, "d.h. ð = 1.")) << text;
    // One web plate thicker than the web: t_w = 1.5 t_wc.
    Column_Web_Compression_Record p = r;
    p.beta = 1.0;
    p.n_s = 1;
    p.web_plate.t = 12;
    p.web_plate.b = 150;
    text = Listed([&](FILE *list) { Calc_Column_Web_Compression(&p, list, 1); });
    EXPECT_TRUE(Contains(text, "= 12.0 mm")) << text;
}

TEST_F(Column_Web_Test, CompressionWeldedWithoutWeldAndTwoPlates) {
    // Welded joint without a weld size: b_eff,c = t_fb + 5 (t_fc + s_c) = 10 + 5 (13 + 24)
    // = 195.0 mm, in the words of a plain web.
    Column_Web_Compression_Record r;
    Init_Column_Web_Compression(&r);
    Set_Column_Web_Compression_Defaults(&r);
    Check_Column_Web_Compression_Input(&r, nullptr, 0, 0);
    r.kind = 0;
    r.a = 0;
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Column_Web_Compression(&r, list, 2)); });
    EXPECT_NEAR(195.0, r.b_eff_c_wc, 1e-5); // profile values in single precision
    EXPECT_TRUE(Contains(text, "wirksame Breite des Stegs für Querdruck")) << text;
    // Two plates of web thickness: t_w = t_wc + 0.5 x 2 x 8 = 16.0 mm.
    r.n_s = 2;
    r.web_plate.t = 8;
    r.web_plate.b = 150;
    text = Listed([&](FILE *list) { Calc_Column_Web_Compression(&r, list, 1); });
    EXPECT_TRUE(Contains(text, "= 16.0 mm")) << text;
}

TEST_F(Column_Web_Test, CompressionWithStiffenersByHand) {
    // HE280A (d_wc 196, s_c 24, t_wc 8, h_w = 244), end plate, defaults (F0 = 279.72 kN),
    // S235 stiffeners 100 x 10 on both sides, d_st 300 mm.
    Column_Web_Compression_Record r;
    Init_Column_Web_Compression(&r);
    Set_Column_Web_Compression_Defaults(&r);
    r.stiffeners = 1;
    r.d_st = 300;
    r.stiffener.t = 10;
    r.stiffener.b = 100;
    r.stiffener.material.grade = 0;
    ASSERT_EQ(0, Check_Column_Web_Compression_Input(&r, nullptr, 0, 0));
    // Full height, as a strut of w = 2 x 100 + 8 = 208 mm by 10 mm: I_st = 208³ x 10 / 12 =
    // 749.9 cm⁴ >= 1.5 (244 x 8)³ / 300² = 12.4 cm⁴; I_T / I_p = 0.040 >= 5.3 x 235 /
    // 210000; i = (I_st / 2080)^1/2 = 60.0 mm, lambda = 244 / (60.0 x 93.9) = 0.043 < 0.2:
    // F = 2080 x 235 / 1.1 = 444.36 kN > F0.
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Column_Web_Compression(&r, list, 2)); });
    EXPECT_NEAR(444.36e3, r.F_c_wc_Rd, 10);
    EXPECT_TRUE(Contains(text, "(Tragfähigkeit mit Quersteifen)")) << text;
    EXPECT_TRUE(Contains(text, " = 749.91 cm╬/4╬r")) << text;
    // Partial depth, 150 mm >= h_w / 2: k_F = 6 + 2 (244/300)² = 7.323, F_cr = 0.9 k_F E
    // t_w³ / h_w = 2904.2 kN, lambda_F = (254.8 x 8 x 235 / F_cr)^1/2 = 0.406 <= 0.5: no
    // web buckling, F = omega k_wc t_w b_eff f_y / gamma_M0 = 0.8069 x 0.9 x 8 x 254.8 x
    // 235 = 347.85 kN. Its length needs 0.5 F / (t_w f_y / 3^1/2) + 1.5 r = 160.24 + 36 =
    // 196.24 mm: 150 mm is too short, 200 mm enough.
    r.stiffener.l = 150;
    text = Listed([&](FILE *list) { EXPECT_EQ(1, Calc_Column_Web_Compression(&r, list, 2)); });
    EXPECT_NEAR(347.85e3, r.F_c_wc_Rd, 50);
    EXPECT_TRUE(Contains(text, "Stegbeulen nicht relevant")) << text;
    // rho = gamma_M1 / gamma_M0 makes both resistances equal: one line, none governs.
    EXPECT_FALSE(Contains(text, "(maßgebend)")) << text;
    EXPECT_TRUE(Contains(text, " = 196.2 mm")) << text;
    r.stiffener.l = 200;
    EXPECT_EQ(0, Calc_Column_Web_Compression(&r, nullptr, 0));
    // Shorter than half the web: not effective, the web buckles as without them.
    r.stiffener.l = 0.5 * 244 - 0.1;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Column_Web_Compression(&r, list, 1)); });
    EXPECT_TRUE(Contains(text, "Stegsteifen nicht wirksam !")) << text;
    EXPECT_NEAR(279.72e3, r.F_c_wc_Rd, 10);
}

TEST_F(Column_Web_Test, OmegaAndRhoHelpers) {
    double A_v = 3000, b = 200, t = 8, x = b * t / A_v;
    double w1 = 1 / sqrt(1 + 1.3 * x * x), w2 = 1 / sqrt(1 + 5.2 * x * x);
    EXPECT_DOUBLE_EQ(1.0, Calc_Omega_Shear_Interaction(b, t, A_v, 0.5, nullptr, 0));
    EXPECT_NEAR(w1 + 0.5 * (1 - w1), Calc_Omega_Shear_Interaction(b, t, A_v, 0.75, nullptr, 0),
                1e-12);
    EXPECT_NEAR(0.5 * (w1 + w2), Calc_Omega_Shear_Interaction(b, t, A_v, 1.5, nullptr, 0), 1e-12);
    EXPECT_NEAR(w2, Calc_Omega_Shear_Interaction(b, t, A_v, 2.0005, nullptr, 0), 1e-12);
    EXPECT_DOUBLE_EQ(-1.0, Calc_Omega_Shear_Interaction(b, t, A_v, 2.002, nullptr, 0));
    // rho: lambda_p from b_eff d_w f_y / (E t_w²); pick b_eff for lambda_p 0.72 and 0.722.
    auto beff_for = [](double lambda) {
        return pow(lambda / 0.932, 2) * 210000 * 64 / (196 * 235);
    };
    EXPECT_DOUBLE_EQ(1.0,
                     Calc_Web_Buckling_Reduction(196, 235, 210000, 8, beff_for(0.72), nullptr, 0));
    EXPECT_NEAR((0.722 - 0.2) / (0.722 * 0.722),
                Calc_Web_Buckling_Reduction(196, 235, 210000, 8, beff_for(0.722), nullptr, 0),
                1e-9);
    // Rows against stiffener levels: a row on the first level's axis.
    double rows[1] = {0}, levels[1] = {0}, t_l[1] = {10}, q[1] = {5};
    int n = 1;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(1, Check_Rows_Above_Stiffener(&n, rows, 50, 1, levels, 0, t_l, q, 20, list, 0));
    });
    EXPECT_TRUE(Contains(text, "Die erste Schraubenreihe befindet sich in Höhe")) << text;
    EXPECT_TRUE(Contains(text, "Schraubenreihe 1 befindet sich in Höhe")) << text;
    int many = 21;
    EXPECT_EQ(1, Check_Rows_Above_Stiffener(&many, rows, 50, 1, levels, 0, t_l, q, 20, nullptr, 0));
    Count_Rows_Above_Stiffener(&many, rows, 50, 1, levels, 0, t_l, q, 20);
    EXPECT_EQ(21, many);
    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    EXPECT_EQ(1, Check_Min_Length(1, &plate, 0, 8, 1e5, 0.0, 1.0, "w", nullptr, 0));
}

TEST_F(Column_Web_Test, WebPlateRules) {
    // Column web S235 (epsilon 1), t_wc 8, d_c 196; a plate S235 8 x 190 x 400 with 5 mm
    // welds meets every rule: 190 <= 40 x 8 = 320, 190 >= 196 - 2 x 5 x 2^1/2 = 181.86,
    // 400 >= 150 + 200.
    Steel_Material column;
    Init_Steel_Material(&column);
    Prepare_Steel_Material(&column, 8, nullptr, 0, nullptr);
    auto plate_of = [](double t, double b, double l, int grade) {
        Steel_Plate p;
        Init_Steel_Plate(&p);
        p.t = t;
        p.b = b;
        p.l = l;
        p.material.grade = grade;
        Prepare_Steel_Plate(&p, nullptr, 0, 0x41, "");
        return p;
    };
    struct Case {
        double t, b, l;
        int grade;
        double l_min;
        const char *line; // the failing rule's line, nullptr when all are met
    } cases[] = {
        {8, 190, 400, 0, 0, nullptr},
        {8, 330, 400, 0, 0, "40╬/.╬r¥╬/.╬rt╬\\s╬r = 320.00 mm"},
        {8, 150, 400, 0, 0, "d╬\\c╬r-2╬/.╬ra╬\\s╬r╬/.╬r2╬/1/2╬r = 181.9 mm"},
        {8, 190, 300, 0, 0, "b╬\\eff,c╬r+b╬\\eff,t╬r = 350.00 mm"},
        {8, 190, 400, 0, 450, "Stegblech wird nicht berücksichtigt."},
        {0, 190, 400, 0, 0, nullptr}, // thickness 0 stands for t_wc
    };
    for (const Case &c : cases) {
        Steel_Plate p = plate_of(c.t, c.b, c.l, c.grade);
        int marked = -1, warned = -1;
        std::string with_marks = Listed([&](FILE *list) {
            marked = Check_Web_Plate(&p, 5, 8, 196, &column, 150, 200, c.l_min, 1, list, 0, 0);
        });
        std::string warning = Listed([&](FILE *list) {
            warned = Check_Web_Plate(&p, 5, 8, 196, &column, 150, 200, c.l_min, 0, list, 0, 0);
        });
        EXPECT_EQ(c.line ? 1 : 0, marked) << c.b << " " << c.l;
        EXPECT_EQ(0, warned) << c.b << " " << c.l; // without marks only a warning
        if (c.line) {
            EXPECT_TRUE(Contains(with_marks, c.line)) << with_marks;
            EXPECT_TRUE(Contains(warning, "Abmessungen des Stegblechs überprüfen")) << warning;
        } else {
            EXPECT_EQ("", with_marks);
        }
    }
    // A weaker plate under an S355 column.
    Steel_Material strong;
    Init_Steel_Material(&strong);
    strong.grade = 2;
    Prepare_Steel_Material(&strong, 8, nullptr, 0, nullptr);
    Steel_Plate weak = plate_of(8, 190, 400, 0);
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(1, Check_Web_Plate(&weak, 5, 8, 196, &strong, 150, 200, 0, 1, list, 0, 0));
    });
    EXPECT_TRUE(Contains(text, "Stahlfestigkeit des Stegblechs ist geringer")) << text;
}

TEST_F(Column_Web_Test, TensionDefaultsAndWebPlates) {
    Column_Web_Tension_Record r;
    Init_Column_Web_Tension(&r);
    Set_Column_Web_Tension_Defaults(&r);
    ASSERT_EQ(0, Check_Column_Web_Tension_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Column_Web_Tension(&r, list, 2)); });
    // omega_1 = 1 / (1 + 1.3 (100 x 8 / 3174.4)²)^1/2 = 0.961; F = 0.961 x 100 x 8 x 235.
    double x = 100 * 8 / r.A_vc, omega = 1 / sqrt(1 + 1.3 * x * x);
    EXPECT_NEAR(0.961, omega, 0.0005);
    EXPECT_NEAR(omega * 100 * 8 * 235, r.F_t_wc_Rd, 0.01); // t_wc single precision
    EXPECT_NEAR(180.7e3, r.F_t_wc_Rd, 50);
    EXPECT_TRUE(Contains(text, "(l╬\\eff╬r aus Gk 4)")) << text;
    // Web plates: t_w,eff 1.5, 1.4 (S355), 1.3 (S460) or 1.0 t_wc; omega off (beta 3).
    // Fillet-welded plates on both sides count as one (EN 1993-1-8 6.2.6.3(8)); butt-welded
    // ones give 2.0 t_wc.
    struct Case {
        double a_s;
        int grade;
        double factor;
        int n_s;
    } cases[] = {{8, 0, 1.5, 1}, {6, 2, 1.4, 1}, {6, 7, 1.3, 1},
                 {4, 2, 1.0, 1}, {6, 2, 1.4, 2}, {8, 0, 2.0, 2}};
    for (const Case &c : cases) {
        Column_Web_Tension_Record p = r;
        p.beta = 3.0;
        p.n_s = c.n_s;
        p.web_plate.t = 8;
        p.web_plate.b = 150;
        p.web_plate.material.grade = c.grade;
        p.a_s = c.a_s;
        Calc_Column_Web_Tension(&p, nullptr, 0);
        EXPECT_NEAR(100 * 8 * c.factor * 235, p.F_t_wc_Rd, 0.01)
            << c.a_s << " " << c.grade << " " << c.n_s;
    }
}

TEST_F(Column_Web_Test, TensionWeldedNearAFreeEnd) {
    Column_Web_Tension_Record r;
    Init_Column_Web_Tension(&r);
    Set_Column_Web_Tension_Defaults(&r);
    r.bolted = 0;
    r.t_fb = 12;
    r.a_b = 6;
    r.beta = 3.0;
    Check_Column_Web_Tension_Input(&r, nullptr, 0, 0);
    double ra = sqrt(2.0) * 6, s = r.s_c, tf = r.t_fc;
    Calc_Column_Web_Tension(&r, nullptr, 0);
    EXPECT_NEAR(12 + 2 * ra + 5 * (tf + s), r.b_eff_t_wc, 1e-9);
    r.x_e = ra - 0.01;
    Calc_Column_Web_Tension(&r, nullptr, 0);
    EXPECT_NEAR(12 + ra + 2.5 * (tf + s), r.b_eff_t_wc, 1e-9);
    // With stiffeners the welded joint is a tie.
    r.x_e = 0;
    r.stiffeners = 1;
    r.stiffener.t = 10;
    r.stiffener.b = 100;
    Prepare_Steel_Plate(&r.stiffener, nullptr, 0, 0x41, "");
    Calc_Column_Web_Tension(&r, nullptr, 0);
    EXPECT_NEAR(235 * (r.t_wc + 200) * 10, r.F_t_wc_Rd, 1e-3);
}

TEST_F(Column_Web_Test, TextFormsRoundTrip) {
    Column_Web_Panel_Shear_Record a, a1, a2;
    Init_Column_Web_Panel_Shear(&a);
    Set_Column_Web_Panel_Shear_Defaults(&a);
    Init_Column_Web_Panel_Shear(&a1);
    Init_Column_Web_Panel_Shear(&a2);
    Column_Web_Compression_Record b, b1, b2;
    Init_Column_Web_Compression(&b);
    Set_Column_Web_Compression_Defaults(&b);
    b.c_st = 12;
    Init_Column_Web_Compression(&b1);
    Init_Column_Web_Compression(&b2);
    Column_Web_Tension_Record c, c1, c2;
    Init_Column_Web_Tension(&c);
    Set_Column_Web_Tension_Defaults(&c);
    Init_Column_Web_Tension(&c1);
    Init_Column_Web_Tension(&c2);
    auto round = [](auto *src, auto *once, auto *twice, auto write, auto read) {
        std::string first = test_files::Written([&](FILE *f) { EXPECT_EQ(0, write(f, src)); });
        {
            test_files::Text_Stream in(first);
            ASSERT_EQ(0, read(in.file, once));
        }
        std::string second = test_files::Written([&](FILE *f) { write(f, once); });
        test_files::Text_Stream in(second);
        ASSERT_EQ(0, read(in.file, twice));
        EXPECT_EQ(second, test_files::Written([&](FILE *f) { write(f, twice); }));
    };
    round(&a, &a1, &a2, Write_Column_Web_Panel_Shear, Read_Column_Web_Panel_Shear);
    round(&b, &b1, &b2, Write_Column_Web_Compression, Read_Column_Web_Compression);
    round(&c, &c1, &c2, Write_Column_Web_Tension, Read_Column_Web_Tension);
    EXPECT_DOUBLE_EQ(12.0, b1.c_st);
    EXPECT_NEAR(c.A_vc, c1.A_vc, 1e-5);
}
