// Plastic section resistance after EN 1993-1-1 6.2 against hand values from the published
// section values (IPE 300: A 53.81 cm2, W_pl,y 628.4 cm3, W_pl,z 125.2 cm3, A_vz 25.68 cm2),
// the reduction steps, refusals, and the section class from the check-point stresses.
#include "member/plastic_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "material/steel_material.h"
#include "oli/result_marks.h"
#include "profile/profile_prepare.h"
#include "profile/profile_record.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

const double kSqrt3 = 1.7320508075688772;

Profile_Record Prepared(Profile_Record p, double t_max) {
    Prepare_Profile(&p, nullptr, 0, "");
    Prepare_Steel_Material(&p.material, t_max, nullptr, 0, nullptr);
    return p;
}

Profile_Record Parametrised(int type, double h, double t_w, double b_o, double t_o, double b_u,
                            double t_u) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_fo = b_o, p.t_fo = t_o, p.b_fu = b_u, p.t_fu = t_u;
    return Prepared(p, fmax(t_w, fmax(t_o, t_u)));
}

// IPE 300 by its dimensions (rolled, r 15): headless the catalogue has no values to derive.
Profile_Record IPE300(void) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 4;
    p.h = 300, p.t_w = 7.1, p.b_fo = p.b_fu = 150, p.t_fo = p.t_fu = 10.7;
    p.rolled = 1, p.r = 15;
    return Prepared(p, 10.7);
}

struct Result {
    int code = -1;
    double U_gov = -9, U = -9, U_ct = -9;
    std::string text;
};

// Forces in kN and kNm, handed over in N and Nmm.
Result Check(Profile_Record p, double N, double M_y, double M_z, double V_y, double V_z,
             double T_t = 0, int proof = 1, int level = 2) {
    Result r;
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    r.code = Check_Plastic_Section_Resistance(&p, 1.0, 0, 0, proof, N * 1e3, M_y * 1e6, M_z * 1e6,
                                              V_y * 1e3, V_z * 1e3, T_t * 1e6, 0, 0, &r.U_gov, &r.U,
                                              &r.U_ct, f, level);
    fclose(f);
    r.text.assign(buffer, size);
    free(buffer);
    return r;
}

bool Has(const std::string &text, const char *part) {
    return text.find(part) != std::string::npos;
}

class Plastic_Resistance : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
};

// One force at a time: U = force / resistance from the published values, S235, gamma_M0 1.
TEST_F(Plastic_Resistance, IPE300_Single_Forces_Against_Published_Values) {
    const double N_pl = 53.81 * 23.5, M_pl_y = 628.4 * 0.235, M_pl_z = 125.2 * 0.235;
    const double V_pl_z = 25.68 * 23.5 / kSqrt3; // 348.4 kN
    struct Case {
        double N, M_y, M_z, V_z, U;
    } cases[] = {
        {-632, 0, 0, 0, 632 / N_pl},   {500, 0, 0, 0, 500 / N_pl}, {0, 100, 0, 0, 100 / M_pl_y},
        {0, -140, 0, 0, 140 / M_pl_y}, {0, 0, 20, 0, 20 / M_pl_z}, {0, 0, 0, 200, 200 / V_pl_z},
    };
    for (const Case &c : cases) {
        Result r = Check(IPE300(), c.N, c.M_y, c.M_z, 0, c.V_z);
        EXPECT_EQ(r.code, 0);
        EXPECT_NEAR(r.U, c.U, 0.01 * c.U) << c.N << " " << c.M_y << " " << c.M_z << " " << c.V_z;
        EXPECT_GE(r.U_gov, r.U);
    }
    EXPECT_NEAR(M_pl_y, 147.67, 0.01);
    EXPECT_NEAR(V_pl_z, 348.4, 0.1);
}

// V_z = 0.6 V_pl,z,Rd with M_y: rho_z = (0.6 / 0.5 - 1)^2 = 0.04 and no shear proof line.
// W_pl,y,f = 2 b t_f (h - t_f) / 2 = 464.3 cm3, W_V,y = 628.4 - 0.04 (628.4 - 464.3) = 621.8.
TEST_F(Plastic_Resistance, Shear_Reduces_The_Web_Share_Of_The_Bending_Resistance) {
    const double V = 0.6 * 25.68 * 23.5 / kSqrt3;
    Result r = Check(IPE300(), 0, 100, 0, 0, V);
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.U, 100 / (621.84 * 0.235), 0.005);
    EXPECT_FALSE(Has(r.text, "Nachweis: |V"));
    EXPECT_TRUE(Has(r.text, "╦╬\\z╬r = (|V╬\\z,Ed╬r|"));
    EXPECT_TRUE(Has(r.text, "M╬\\pl,V,y,Rd╬r = W╬\\V,y╬r"));
    EXPECT_TRUE(Has(r.text, "Nachweis: |M╬\\y,Ed╬r|/M╬\\pl,V,y,Rd╬r"));
}

// n = 0.1 with both moments: N_Ed below both N_c,lim (232 and 465 kN), so the moments keep
// their resistances; alpha 2, beta = 5n = 0.5 raised to 1 (EN 1993-1-1 6.41). M_y stays small
// enough that the tension keeps the flange roots out of compression (class 1 throughout).
TEST_F(Plastic_Resistance, Biaxial_Bending_Of_An_I_Section) {
    Result r = Check(IPE300(), 0.1 * 53.81 * 23.5, 10, 5, 0, 0);
    EXPECT_EQ(r.code, 0);
    const double U = pow(10 / (628.4 * 0.235), 2) + 5 / (125.2 * 0.235);
    EXPECT_NEAR(r.U, U, 0.01 * U);
    EXPECT_TRUE(Has(r.text, "mit ║ = 2.00,  ╗ = 1.00")) << r.text;
    EXPECT_TRUE(Has(r.text, "N╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1"));
}

// A shear utilisation of 1.2 ends the check after its line: the axial force is not proven.
TEST_F(Plastic_Resistance, A_Failed_Proof_Ends_The_Check) {
    Result r = Check(IPE300(), 100, 0, 0, 0, 1.2 * 25.68 * 23.5 / kSqrt3);
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.U, 1.2, 0.012);
    EXPECT_NEAR(r.U_gov, r.U, 1e-12);
    EXPECT_TRUE(Has(r.text, "|V╬\\z,Ed╬r|/V╬\\pl,z,Rd╬r"));
    EXPECT_FALSE(Has(r.text, "╬_Normalkraft"));
}

TEST_F(Plastic_Resistance, Refused_Profiles_And_Vanishing_Forces) {
    Profile_Record unequal = Parametrised(4, 400, 10, 200, 10, 250, 10);
    Result r = Check(unequal, 0, 100, 0, 0, 0);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(Has(r.text, "I-Profil mit ungleichen Flanschen"));
    EXPECT_EQ(r.U, 0);
    Profile_Record round = Parametrised(2, 40, 0, 0, 0, 0, 0);
    r = Check(round, 0, 1, 0, 0, 0);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(Has(r.text, "für dieses Profil nicht möglich"));
    Profile_Record inert = IPE300();
    inert.kind = PROFILE_KIND_INERT;
    EXPECT_EQ(Check(inert, 0, 1, 0, 0, 0).code, 2);
    // A catalogue profile whose values cannot be derived is not checked (no resistance 0).
    Profile_Record unknown;
    Init_Profile_Record(&unknown);
    unknown.kind = PROFILE_KIND_CATALOGUE;
    unknown.type = 4;
    snprintf(unknown.name, sizeof unknown.name, "%-39s", "IPE999");
    r = Check(unknown, 0, 1, 0, 0, 0);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(Has(r.text, "Nachweis nicht möglich"));
    // Warping torsion cannot be proven on an I section.
    Profile_Record ipe = IPE300();
    double U_gov = 0, U = 0;
    EXPECT_EQ(Check_Plastic_Section_Resistance(&ipe, 1.0, 0, 0, 1, 0, 1e7, 0, 0, 0, 0, 1e6, 0,
                                               &U_gov, &U, nullptr, nullptr, 2),
              2);
    // N 9 N, M_y 99 Nmm, B 999 Nmm2 count as 0: nothing to prove.
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    EXPECT_EQ(Check_Plastic_Section_Resistance(&ipe, 1.0, 0, 0, 1, 9, 99, 0, 0, 0, 0, 0, 999,
                                               &U_gov, &U, nullptr, f, 1),
              0);
    fclose(f);
    EXPECT_TRUE(Has(std::string(buffer, size), "Schnittgrößen = 0: Nachweis nicht erforderlich"));
    free(buffer);
    EXPECT_EQ(U, 0);
}

// Without the proof flag only the resistances are written.
TEST_F(Plastic_Resistance, Resistances_Only) {
    Result r = Check(IPE300(), 100, 50, 0, 0, 0, 0, 0);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.U, 0);
    EXPECT_TRUE(Has(r.text, "plastische Kenngrößen: "));
    EXPECT_TRUE(Has(r.text, "N╬\\pl,Rd╬r = A"));
    EXPECT_FALSE(Has(r.text, "Nachweis"));
}

// Circular hollow section 168.3 x 8: the resultant moment 5 kNm against
// W_pl = (d^3 - (d - 2t)^3) / 6 = 205.7 cm3; torsion 10 kNm with V 100 kN:
// W_t = 2 pi t r^2 = 322.9 cm3, tau_t = 30.97, f_T = 1 - 30.97 / 135.68 = 0.772 and
// V_pl,Rd = (2A/pi) f_y / sqrt3 = 348.0 kN (EN 1993-1-1 6.2.7(9), 6.2.6(3)g).
TEST_F(Plastic_Resistance, Circular_Hollow_Section) {
    Profile_Record tube = Parametrised(9, 168.3, 8, 0, 0, 0, 0);
    Result r = Check(tube, 0, 3, 4, 0, 0);
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.U, 5 / (205.74 * 0.235), 0.01 * r.U);
    EXPECT_TRUE(Has(r.text, "Kreis-Hohlprofil:  M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = 5.00 kNm"));
    r = Check(tube, 0, 0, 0, 0, 100, 10);
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.U, 100 / (0.77175 * 347.99), 0.01 * r.U);
    EXPECT_TRUE(Has(r.text, "V╬\\pl,T,Rd╬r"));
}

// Rectangular hollow section under n = 0.9 with both moments: 1 - 1.13 x 0.81 = 0.0847,
// 1.66 / 0.0847 = 19.6, limited to 6.
TEST_F(Plastic_Resistance, Hollow_Section_Exponent_Is_Limited) {
    Profile_Record rhs = Parametrised(8, 200, 10, 100, 10, 100, 10);
    const double N = 0.9 * rhs.A * 235e-3;
    Result r = Check(rhs, N, 1, 1, 0, 0);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(Has(r.text, "mit ║ = 6.00,  ╗ = 6.00")) << r.text;
}

// Flat bar 200 x 10: N_pl = 470 kN, M_pl,y = 10 x 200^2 / 4 x 235 = 23.5 kNm; with n = 0.5
// M_N,y,Rd = (1 - n^2) M_pl,y = 17.625 kNm (EN 1993-1-1 6.2.9.2).
TEST_F(Plastic_Resistance, Flat_Bar_Bending_With_Axial_Force) {
    Profile_Record flat = Parametrised(1, 200, 10, 0, 0, 0, 0);
    Result r = Check(flat, 235, 10, 0, 0, 0);
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.U, 10 / 17.625, 0.005);
    EXPECT_EQ(r.U_ct, 0); // not classified
}

// Shear at the full resistance of a flat bar's web leaves no area for the axial force: the
// section must not pass with the c/t utilisation alone.
TEST_F(Plastic_Resistance, Vanishing_Reduced_Axial_Resistance_Fails_The_Section) {
    Profile_Record flat = Parametrised(1, 200, 10, 0, 0, 0, 0);
    Result r = Check(flat, 50, 5, 0, 0, 300);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.U, -1);
    EXPECT_GT(r.U_gov, 1);
}

// IPE 300 S235 in compression: web c/t 248.6 / 7.1 = 35.0 above 33 (class 1) and below 38
// (class 2), flanges 56.45 / 10.7 = 5.3 below 9: class 2. Under M_y alone class 1.
TEST_F(Plastic_Resistance, Section_Class_From_The_Check_Points) {
    struct Case {
        double N, M_y;
        int method, cls;
    } cases[] = {{-500, 0, 0, 2}, {0, 100, 0, 1}, {-500, 0, 1, 2}};
    for (const Case &c : cases) {
        Profile_Record p = IPE300();
        double U_ct = -1;
        char *buffer = nullptr;
        size_t size = 0;
        FILE *f = open_memstream(&buffer, &size);
        EXPECT_EQ(Check_Member_Section_Class(&p, 1.0, 0, 0, 0, c.method, c.N, c.M_y, 0, 0, 0, 0, 0,
                                             0, &U_ct, f, 2),
                  0);
        fclose(f);
        std::string text(buffer, size);
        free(buffer);
        char want[40];
        snprintf(want, sizeof want, "Querschnitt in Klasse %d", c.cls);
        EXPECT_TRUE(Has(text, want)) << text;
        EXPECT_GT(U_ct, 0);
        EXPECT_LT(U_ct, 1);
        snprintf(want, sizeof want, "(bzgl. Querschnittsklasse %d)", c.method > 0 ? 2 : 3);
        EXPECT_TRUE(Has(text, want)) << text;
    }
    // Web in compression against class 2: 35.0 / 38 = 0.92 (the engine's web runs between the
    // flange centres, a little longer than d_w).
    Profile_Record p = IPE300();
    double U_ct = 0;
    EXPECT_EQ(Check_Member_Section_Class(&p, 1.0, 0, 0, 0, 1, -500, 0, 0, 0, 0, 0, 0, 0, &U_ct,
                                         nullptr, 2),
              0);
    EXPECT_NEAR(U_ct, 35.01 / 38, 0.08);
    // Tension only: nothing in compression, nothing written.
    EXPECT_EQ(Check_Member_Section_Class(&p, 1.0, 0, 0, 0, 0, 500, 0, 0, 0, 0, 0, 0, 0, &U_ct,
                                         nullptr, 2),
              0);
    EXPECT_EQ(U_ct, 0);
}

// A welded I with a slender web, 600 x 5, flanges 200 x 15, S235 in compression: web c/t about
// (600 - 2 x 15 - 2 x 5) / 5 = 112 against 42 for class 3: beyond every limit, so the section
// is class 4, not class 3.
TEST_F(Plastic_Resistance, Section_Beyond_Class_3_Is_Reported_As_Class_4) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 4;
    p.h = 600, p.t_w = 5, p.b_fo = p.b_fu = 200, p.t_fo = p.t_fu = 15;
    p = Prepared(p, 15);
    double U_ct = -1;
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    EXPECT_EQ(
        Check_Member_Section_Class(&p, 1.0, 1, 0, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &U_ct, f, 2), 0);
    fclose(f);
    std::string text(buffer, size);
    free(buffer);
    EXPECT_NEAR(U_ct, 112.0 / 42, 0.15);
    EXPECT_TRUE(Has(text, "Querschnitt in Klasse 4")) << text;
    EXPECT_FALSE(Has(text, "Querschnitt in Klasse 3")) << text;
}

} // namespace

namespace {

// N 300 kN, M_y 80 kNm, V_z 250 kN on IPE 300 S235, by hand from the published values:
// rho_z = (250 / 174.2 - 1)^2 = 0.189, A_red = 53.81 - 0.189 x 21.71 = 49.70 cm2,
// N_V,Rd = 1168 kN, n = 0.257; W_V,y = 628.4 - 0.189 x 164.1 = 597.3 cm3 (140.4 kNm);
// N_c,lim = 0.5 h_w t_w (1 - rho) f_y = 188 kN < N, a = (49.70 - 32.10) / 49.70 = 0.354,
// f_N = (1 - n) / (1 - a/2) = 0.903: M = 126.8 kNm, U = 0.631.
TEST_F(Plastic_Resistance, Report_Of_All_Three_Reductions) {
    Result r = Check(IPE300(), 300, 80, 0, 0, 250);
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.U, 0.631, 0.006);
    test_files::Expect_Golden("plastic_resistance_ipe300.oli", r.text);
}

} // namespace
