// End plate with thermal separation layer (Gk 15): the compression zone of the default
// record worked by hand, the permissible pressure of the pad and the text form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component/thermal_layer.h"
#include "tests/component/component_fixture.h"

class Thermal_Layer_Test : public Component_Fixture {};

TEST_F(Thermal_Layer_Test, PermissiblePressureOfThePad) {
    EXPECT_NEAR((25 + 5 + 1) / 0.7, 44.2857, 1e-4); // limited below
    EXPECT_DOUBLE_EQ(30.0, Calc_Pad_Permissible_Pressure(5.0));
    EXPECT_NEAR((4 + 2 + 1) / 0.7, Calc_Pad_Permissible_Pressure(2.0), 1e-12);
}

TEST_F(Thermal_Layer_Test, DefaultRecordByHand) {
    Thermal_Layer_Record r;
    Set_Thermal_Layer_Defaults(&r);
    ASSERT_EQ(0, Check_Thermal_Layer_Input(&r, nullptr, 0, 0));
    std::string text;
    int result = -1;
    text = Listed([&](FILE *list) { result = Calc_Thermal_Layer(&r, list, 2); });
    EXPECT_EQ(0, result) << text;
    // N_tot = 20 + 4 x 80 = 340 kN, M_e = -30 kNm (e = 0), layer 130 x 320:
    // sigma_o = -340000/41600 - 30e6/(130 x 320³/12) x 160 (top), z_0 from the zero line,
    // the tension resultant F beyond it carried by row 2 at +105 mm.
    double b = 130, l = 320, N = 340e3, M = -30e6;
    double s0 = -N / (b * l), k = M / (b * l * l * l / 12);
    double so = s0 + k * l / 2, su = s0 - k * l / 2;
    double z0 = so / (so - su) * l - l / 2, z = l / 2;
    double F = (z0 - z) * N / l + 6 * M * (z0 * z0 - z * z) / (l * l * l);
    double Np = N + F;
    double h_m = 2 * (z + (M + F * 105) / Np);
    double sigma = Np * Np / (2 * b * (M + F * 105 + z * Np));
    EXPECT_NEAR(sigma, Np / (b * h_m), 1e-9); // the rectangular block
    // One row (2 bolts, holes 22 mm) lies in the compressed zone.
    double A = M_PI * 22 * 22 / 4, U = M_PI * 22;
    double S = (h_m * b - 2 * A) / (10 * (2 * (h_m + b) + 2 * U));
    double zul = std::min((S * S + S + 1) / 0.7, 30.0);
    EXPECT_NEAR(zul, r.f_e, 1e-9);
    EXPECT_NEAR(sigma / zul, r.U_e, 1e-9);
    EXPECT_LT(r.U_e, 1.0);
    // F_c,e,Rd = b_e (t_fb + m' + min(ü_b, m')) f_e / gamma_Me with m' = 1.25 t_p + t_e/2.
    double m = 1.25 * 20 + 5, u_b = (320 - 160) - (300 - 150);
    EXPECT_NEAR(130 * (10.7 + m + std::min(u_b, m)) * zul, r.F_c_e_Rd, 1e-6);
    EXPECT_TRUE(Contains(text, "Kerncompactlagers")) << text;
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Thermal_Layer_Test, NoCompressionAndChecks) {
    Thermal_Layer_Record r;
    Set_Thermal_Layer_Defaults(&r);
    r.F_p_C = 0;
    r.N = -500e3; // tension only
    r.M = 0;
    std::string text;
    text = Listed([&](FILE *list) { EXPECT_EQ(0, Calc_Thermal_Layer(&r, list, 1)); });
    EXPECT_DOUBLE_EQ(0.0, r.F_c_e_Rd);
    EXPECT_TRUE(Contains(text, "F╬\\c,e,Rd╬r = ý")) << text;
    Thermal_Layer_Record c;
    Set_Thermal_Layer_Defaults(&c);
    c.n_sr = 3;
    EXPECT_EQ(1, Check_Thermal_Layer_Input(&c, nullptr, 0, 0));
    c.n_sr = 2;
    c.u_e = 5;
    EXPECT_EQ(0, Check_Thermal_Layer_Input(&c, nullptr, 0, 0));
    text = Listed([&](FILE *list) { Calc_Thermal_Layer(&c, list, 0); });
    EXPECT_TRUE(Contains(text, "allseitigen")) << text;
}

TEST_F(Thermal_Layer_Test, TextFormRefusesTooManyRows) {
    Thermal_Layer_Record r, once;
    Set_Thermal_Layer_Defaults(&r);
    r.a_p = 5;
    std::string text =
        test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Thermal_Layer(f, &r)); });
    Init_Thermal_Layer(&once);
    {
        test_files::Text_Stream in(text);
        ASSERT_EQ(0, Read_Thermal_Layer(in.file, &once));
    }
    EXPECT_DOUBLE_EQ(105.0, once.z_r[1]);
    EXPECT_DOUBLE_EQ(5.0, once.a_p);
    std::string bad = text;
    size_t at = bad.find(" 2 2 80000");
    ASSERT_NE(std::string::npos, at);
    bad.replace(at, 10, " 2 25 80000");
    Thermal_Layer_Record b;
    Init_Thermal_Layer(&b);
    test_files::Text_Stream in(bad);
    EXPECT_EQ(1, Read_Thermal_Layer(in.file, &b));
}

TEST_F(Thermal_Layer_Test, BoltsOfTheZoneAsPins) {
    Thermal_Layer_Record r;
    Set_Thermal_Layer_Defaults(&r);
    r.V_Ed = 50e3;
    ASSERT_EQ(0, Check_Thermal_Layer_Input(&r, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { Calc_Thermal_Layer(&r, list, 2); });
    // Two bolts in the zone: F_Ed = 25 kN, M_Ed = 25 kN x 10 mm = 0.25 kNm.
    EXPECT_TRUE(Contains(text, "F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = 25.0 kN")) << text;
    EXPECT_TRUE(Contains(text, "= 0.25 kNm")) << text;
    EXPECT_GT(r.U_b, 0.0);
    EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent());
}

TEST_F(Thermal_Layer_Test, UniformPressureAndShearWithoutCompression) {
    // No moment about the layer's centre: N_tot = 20 + 4 x 80 = 340 kN spread evenly over
    // 130 x 320 mm, sigma_m = 8.173 N/mm², h_m = 320 mm; both rows lie within +-h_m/2, so
    // n_d = 4 bolts in holes of 22 mm: S = (320 x 130 - 4 x 380.13) / (10 (2 x 450 + 4 x
    // 69.12)) = 3.407, sigma_m,zul = (S² + S + 1) / 0.7 = 22.88 N/mm², U_e = 0.357.
    Thermal_Layer_Record r;
    Set_Thermal_Layer_Defaults(&r);
    r.M = 0;
    r.V_Ed = 0;
    ASSERT_EQ(0, Check_Thermal_Layer_Input(&r, nullptr, 0, 0));
    ASSERT_DOUBLE_EQ(160.0, r.z_se);
    double h_m = Calc_Thermal_Layer_Compression_Zone(&r, nullptr, 0);
    EXPECT_NEAR(320.0, h_m, 1e-6);
    EXPECT_NEAR(22.876, r.f_e, 1e-3);
    EXPECT_NEAR(0.3573, r.U_e, 1e-4);
    EXPECT_DOUBLE_EQ(0.0, r.U_b); // no shear, no bolt check
    // A layer in tension only carries no pressure; the shear goes to the bolts of all
    // n_s = 2 rows: F_Ed = 50 / 2 = 25 kN.
    Thermal_Layer_Record t;
    Set_Thermal_Layer_Defaults(&t);
    t.F_p_C = 0;
    t.N = -500e3;
    t.M = 0;
    t.V_Ed = 50e3;
    ASSERT_EQ(0, Check_Thermal_Layer_Input(&t, nullptr, 0, 0));
    std::string text;
    text = Listed([&](FILE *list) { h_m = Calc_Thermal_Layer_Compression_Zone(&t, list, 2); });
    EXPECT_DOUBLE_EQ(0.0, h_m);
    EXPECT_TRUE(Contains(text, "nur Zugspannungen vorhanden")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = 25.0 kN")) << text;
    EXPECT_GT(t.U_b, 0.0);
}
