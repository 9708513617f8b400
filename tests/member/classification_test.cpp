// Classification of plate parts and profiles against the limits of EN 1993-1-1 Table 5.2
// and the buckling conditions of webs and stiffeners.
#include "member/classification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/nad_record.h"
#include "member/section_plates.h"
#include "oli/paragraph.h"
#include "profile/profile_defaults.h"
#include "profile/profile_record.h"
#include "tests/support/fresh_process.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

class Classification : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Process_State();
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
    }
    static std::string Listed(const std::function<void(FILE *)> &prints) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }
    static bool Contains(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(Classification, LimitsOfTable52) {
    // S235: eps = 1. A ratio on a limit stays in the lower class.
    struct Case {
        int kind;
        double c_t, alpha;
        int cls;
    } cases[] = {
        {0, 33.0, 1.0, 1},
        {0, 33.01, 1.0, 2},
        {0, 38.0, 1000.0, 2},
        {0, 42.01, 1.0, 4},
        {0, 72.0, 0.5, 1},
        {0, 83.0, 0.5, 2},
        {0, 124.0, 0.5, 3},
        {0, 124.1, 0.5, 4},
        {1, 9.0, 1.0, 1},
        {1, 10.0, -1.0, 2},
        {1, 14.01, 1.0, 4},
        {3, 14.5, 1.0, 3},
        {4, 11.6, 1.0, 4},
        {2, 50.0, 1.0, 1},
        {2, 90.5, 1.0, 4},
        // Outstand compressed at the support, alpha 0.5: L1 = 9 / (0.5 x 0.5^1/2) = 25.46.
        {1, 25.45, -0.5, 1},
        {1, 25.47, -0.5, 2},
        // Internal, compressed over its whole width with a gradient (alpha 2 from the elastic
        // distribution, psi = 1 - 1/2 = 0.5): the share is 1, so 33 and 38 hold, and the
        // class-3 limit is 42 / (0.67 + 0.33 psi) ~ 126 / (2 + psi) = 50.4 (the
        // old 396 / (13 alpha - 1) = 15.84 made such a web class 2 at c/t 16).
        {0, 33.0, 2.0, 1},
        {0, 33.01, 2.0, 2},
        {0, 38.01, 2.0, 3},
        {0, 50.39, 2.0, 3},
        {0, 50.41, 2.0, 4},
        // A small compressed share: psi = 1 - 1/0.2 = -4 is held at -3. Internal: class-3
        // limit 62 (1 + 3) 3^1/2 = 429.55 (620 with psi -4). Outstand: k = 0.57 + 0.63 + 0.63
        // = 1.83, 21 x 1.83^1/2 = 28.41 (33.40 with psi -4), below L1 = 9 / 0.2 = 45.
        {0, 429.5, 0.2, 3},
        {0, 429.6, 0.2, 4},
        {1, 28.40, 0.2, 1},
        {1, 28.42, 0.2, 4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.cls, Classify_Plate_Part(c.kind, 0, nullptr, c.c_t, 235, 0, c.alpha, 0, 1.0,
                                             nullptr, 0, nullptr))
            << c.kind << " " << c.c_t << " " << c.alpha;
    // S355: eps = 0.81, 33 eps = 26.85.
    EXPECT_EQ(1,
              Classify_Plate_Part(0, 0, nullptr, 26.8, 355, 0, 1.0, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_EQ(2,
              Classify_Plate_Part(0, 0, nullptr, 26.9, 355, 0, 1.0, 0, 1.0, nullptr, 0, nullptr));
    // Not in compression or no strength: class 0.
    EXPECT_EQ(0,
              Classify_Plate_Part(0, 0, nullptr, 30, 235, 0, 0.005, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_EQ(0, Classify_Plate_Part(0, 0, nullptr, 30, 0, 0, 1.0, 0, 1.0, nullptr, 0, nullptr));
}

// epsilon of each material asked for in turn, each twice over: every part takes its own
// material's epsilon, whatever was classified before it. Internal
// part in compression, c/t = 33, class-1 utilisation U = (c/t) / (33 eps) = 1 / eps with
// eps = (235/f_y x E/210000)^1/2 by hand: S355 0.81362, S460 0.71475, S355 with E = 200000
// 0.81362 x 0.97590 = 0.79401; the plate limits of the section classification the same. The
// class follows from c/eps against 33, 38 and 42: 33, 40.56 (3), 46.17 (4), 41.56 (3).
TEST_F(Classification, EpsilonOfEachMaterialInTurn) {
    struct Case {
        double f_y, E, eps;
        int cls;
    } cases[] = {
        {235, 0, 1.0, 1},          {355, 0, 0.81362, 3},  {460, 0, 0.71475, 4},
        {355, 200000, 0.79401, 3}, {235, 210000, 1.0, 1}, {355, 0, 0.81362, 3},
    };
    for (int pass = 0; pass < 2; pass++)
        for (const Case &c : cases) {
            double U = 0;
            EXPECT_EQ(c.cls,
                      Classify_Plate_Part(0, 1, &U, 33.0, c.f_y, c.E, 1.0, 0, 1.0, nullptr, 0,
                                          nullptr))
                << c.f_y << " " << c.E;
            EXPECT_NEAR(1.0 / c.eps, U, 2e-5) << c.f_y << " " << c.E;
            const Plate_Part_Request q = {1, 0, 0, c.f_y, c.E, c.f_y, -100, -100, 0, 1.0};
            Plate_Part_Limits p;
            ASSERT_EQ(1, Calc_Plate_Part_Limits(&q, &p));
            EXPECT_NEAR(c.eps, p.epsilon, 1e-5) << c.f_y << " " << c.E;
        }
    // No strength: no epsilon, no class, for +0 and -0 alike.
    EXPECT_EQ(0, Classify_Plate_Part(0, 1, nullptr, 30, 0.0, 0, 1.0, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_EQ(0, Classify_Plate_Part(0, 1, nullptr, 30, -0.0, 0, 1.0, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_EQ(1, Classify_Plate_Part(0, 1, nullptr, 30, 235, 0, 1.0, 0, 1.0, nullptr, 0, nullptr));
}

TEST_F(Classification, StressRaisesTheClassThreeLimit) {
    // Outstand c/t 20 under 100 N/mm²: X = (235 / 100)^1/2 = 1.533, L3 = 21.46 -> class 3.
    EXPECT_EQ(4, Classify_Plate_Part(1, 0, nullptr, 20, 235, 0, 1.0, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_EQ(3,
              Classify_Plate_Part(1, 0, nullptr, 20, 235, 0, 1.0, 100, 1.0, nullptr, 0, nullptr));
    EXPECT_EQ(4,
              Classify_Plate_Part(1, 0, nullptr, 20, 235, 0, 1.0, 100, 0.0, nullptr, 0, nullptr));
    // The same through the force: 100 x 5 mm plate, 50 kN.
    EXPECT_EQ(3, Check_Plate_c_t_Ratio(1, 100, 5, 235, 50e3, 1.0, nullptr, 0));
    EXPECT_EQ(4, Check_Plate_c_t_Ratio(1, 100, 5, 235, 0, 1.0, nullptr, 0));
    EXPECT_EQ(2, Check_Plate_c_t_Ratio(1, 100, 10, 235, 0, 1.0, nullptr, 0));
    EXPECT_EQ(0, Check_Plate_c_t_Ratio(1, 0, 10, 235, 0, 1.0, nullptr, 0));
}

TEST_F(Classification, UtilisationAndPrintedLine) {
    double U = 0;
    // 1.0005 of the class-3 limit 42 reads 1.000.
    Classify_Plate_Part(0, 3, &U, 42 * 1.0005, 235, 0, 1.0, 0, 1.0, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(1.0, U);
    Classify_Plate_Part(0, 3, &U, 42 * 1.001, 235, 0, 1.0, 0, 1.0, nullptr, 0, nullptr);
    EXPECT_NEAR(1.001, U, 1e-12);
    std::string text = Listed([](FILE *list) {
        Classify_Plate_Part(0, 0, nullptr, 30, 235, 0, 0.5, 0, 1.0, list, 2, "Steg");
        Write_Oli_Text(list, "\n");
        Classify_Plate_Part(0, 0, nullptr, 30, 235, 0, 1.0, 0, 1.0, list, 2, "Flansch");
    });
    EXPECT_TRUE(Contains(text, "Biegung")) << text;
    EXPECT_FALSE(Contains(text, "Druck)")) << text; // "Druck" is never printed
    EXPECT_TRUE(Contains(text, "beidseitig gestützt")) << text;
}

TEST_F(Classification, ProfilesAndStiffeners) {
    test_files::Shipped_Profile_Tables tables;
    Profile_Record he;
    ASSERT_EQ(0, Init_Profile_HE280A(&he));
    int A = -1, B = -1, C = -1;
    // Pure compression: flanges (280 - 8 - 48)/2/13 = 8.6 <= 9, web 196/8 = 24.5 <= 33.
    EXPECT_EQ(1, Classify_Profile_Section(&he, 1e6, 0, 0, 1.0, 0, 0, &A, &B, &C, 0, nullptr,
                                          nullptr, 0, ""));
    EXPECT_EQ(1, A);
    EXPECT_EQ(1, B);
    EXPECT_EQ(1, C);
    // Tension only: class 0.
    EXPECT_EQ(0, Classify_Profile_Section(&he, -1e5, 0, 0, 1.0, 0, 0, &A, &B, &C, 0, nullptr,
                                          nullptr, 0, ""));
    EXPECT_EQ(0, Check_Profile_Plate_Buckling(&he, 1, -1e5, 0, 0, 1.0, nullptr, 0));
    EXPECT_EQ(0, Check_Profile_Plate_Buckling(&he, -1, 1e6, 0, 0, 1.0, nullptr, 0));
    // Bending about y: sigma = -M_y z / I_y with z downwards, so a positive moment
    // compresses the bottom flange and leaves the top one in tension.
    Classify_Profile_Section(&he, 0, 1e8, 0, 1.0, 0, 0, &A, &B, &C, 0, nullptr, nullptr, 0, "");
    EXPECT_EQ(0, A);
    EXPECT_EQ(1, B);
    EXPECT_EQ(1, C);
    double aA, aB, aC, sA, sB, sC;
    Calc_Psi_Elastic(&he, &aA, &aB, 0, 1e8, 0, &aC, &sA, &sB, &sC, nullptr);
    EXPECT_NEAR(0.5, aC, 0.01); // symmetric web in pure bending
    EXPECT_LT(sA, 0.0);
    EXPECT_GT(sB, 0.0);
    // The stiffener conditions.
    EXPECT_EQ(0, Check_Stiffener_Class(0, 10, 235, 0, 0, 1.0, nullptr, 0));
    EXPECT_EQ(1, Check_Stiffener_Class(150, 10, 235, 0, 0, 1.0, nullptr, 0));
    EXPECT_EQ(0, Check_Stiffener_Class(100, 10, 235, 0, 0, 1.0, nullptr, 0));
    std::string text =
        Listed([](FILE *list) { Check_Stiffener_Class(0, 0, 235, 0, 0, 1.0, list, 1); });
    EXPECT_TRUE(Contains(text, " ¾ 3")) << text;
}

// An outstand compressed over its whole width has alpha 1 (Table 5.2: alpha is the compressed
// share, 0 < alpha <= 1); one in tension throughout has none. IPE 300 S235 with the published
// values, M_y -50 kNm (top flange in compression), M_z 5 kNm, by hand:
//   flange line z 150 - 5.35 = 144.65 mm: sigma_My = 50e6 x 144.65 / 8356e4 = 86.56 N/mm2;
//   tip y 75: sigma_Mz = 5e6 x 75 / 603.8e4 = 62.11; root y 3.55 + r 15 = 18.55: 15.36;
//   top outstand: tip -148.67, root -101.92, compressed throughout: alpha 1, c/t 56.45 / 10.7
//   = 5.28 <= 9 eps = 9: class 1; bottom flange 86.56 - 62.11 = 24.45 > 0: in tension;
//   web 248.6 / 7.1 = 35.01 in pure bending (alpha 0.5) <= 72: class 1.
TEST_F(Classification, OutstandCompressedOverItsWholeWidth) {
    Profile_Record ipe;
    Init_Profile_Record(&ipe);
    ipe.kind = PROFILE_KIND_PARAMETRISED;
    ipe.type = 4;
    ipe.h = 300, ipe.t_w = 7.1, ipe.b_fo = ipe.b_fu = 150, ipe.t_fo = ipe.t_fu = 10.7;
    ipe.rolled = 1, ipe.r = 15;
    ipe.A = 5381, ipe.I_y = 8356e4, ipe.I_z = 603.8e4, ipe.z_s = 150, ipe.y_s = -75;
    ipe.c_fo = ipe.c_fu = 56.45, ipe.d_w = 248.6;
    ipe.material.fy = 235, ipe.material.E = 210000;
    for (double M_z : {5e6, -5e6}) {
        SCOPED_TRACE(M_z);
        double aA, aB, aC, sA, sB, sC;
        Calc_Psi_Elastic(&ipe, &aA, &aB, 0, -5e7, M_z, &aC, &sA, &sB, &sC, nullptr);
        EXPECT_EQ(aA, 1.0);
        EXPECT_NEAR(sA, 148.67, 0.05); // compression positive
        EXPECT_EQ(aB, 0.0);
        EXPECT_NEAR(aC, 0.5, 0.001);
        int A = -1, B = -1, C = -1;
        EXPECT_EQ(1, Classify_Profile_Section(&ipe, 0, -5e7, M_z, 1.0, 0, 0, &A, &B, &C, 0, nullptr,
                                              nullptr, 0, ""));
        EXPECT_EQ(1, A);
        EXPECT_EQ(0, B);
        EXPECT_EQ(1, C);
    }
    // The web of a tee (100 x 100 x 10 x 10, welded without throats): A 1900 mm2, z_s 28.68,
    // I_y 1,800,053 mm4; root z -18.68, tip z 71.32.
    Profile_Record tee;
    Init_Profile_Record(&tee);
    tee.kind = PROFILE_KIND_PARAMETRISED;
    tee.type = 11;
    tee.h = 100, tee.t_w = 10, tee.b_fo = 100, tee.t_fo = 10;
    tee.A = 1900, tee.I_y = 1800053, tee.I_z = 840833, tee.z_s = 28.68, tee.y_s = -50;
    struct Case {
        double N, M_y, alpha;
    } cases[] = {
        // N 100 kN, M_y 1 kNm: root -52.63 + 10.38 = -42.25, tip -52.63 - 39.62 = -92.25.
        {1e5, 1e6, 1.0},
        // N -100 kN, M_y -1 kNm: root 42.25, tip 92.25: in tension throughout.
        {-1e5, -1e6, 0.0},
        // M_y 1 kNm alone: tip -39.62, root 10.38: the free edge compressed over
        // 39.62 / 50.00 = 0.792 of the web.
        {0, 1e6, 0.792},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.N);
        double aA, aB, aC, sA, sB, sC;
        Calc_Psi_Elastic(&tee, &aA, &aB, c.N, c.M_y, 0, &aC, &sA, &sB, &sC, nullptr);
        EXPECT_NEAR(aC, c.alpha, 0.001);
    }
}

TEST_F(Classification, WebShearBuckling) {
    const EC3_Parameters *ec3 = Get_EC3_Parameters();
    double eta = ec3 && ec3->ec3_8.eta > 0 ? ec3->ec3_8.eta : 1.0;
    double limit = 72.0 / eta; // S235
    EXPECT_EQ(0, Check_Web_Shear_Buckling((limit + 0.0005) * 10, 10, 235, 0, nullptr, 0));
    EXPECT_EQ(1, Check_Web_Shear_Buckling((limit + 0.002) * 10, 10, 235, 0, nullptr, 0));
}

// Edge cases of the profile classification, each against EN 1993-1-1 Table 5.2 by hand (S235,
// eps = 1). An equal angle 150 x 150 x 10 in pure compression: h/t = 15 <= 15 (class 3) but
// (b + h) / 2t = 15 > 11.5: class 4 (sheet 3 of the table). Its legs as plain outstands,
// c/t = 140 / 10 = 14, would pass as class 3; the uniform compression of the elastic
// distribution (alpha 1000) must choose the angle conditions.
TEST_F(Classification, Angle_In_Uniform_Compression_Takes_The_Angle_Conditions) {
    Profile_Record angle;
    Init_Profile_Record(&angle);
    angle.kind = PROFILE_KIND_PARAMETRISED;
    angle.type = 3;
    angle.h = 150, angle.t_w = 10, angle.b_fo = 150, angle.t_fo = 10;
    angle.A = 2900, angle.I_y = angle.I_z = 6.3e6, angle.z_s = 108, angle.y_s = -42;
    angle.c_fo = angle.d_w = 140;
    angle.material.fy = 235, angle.material.E = 210000;
    int A = -1, B = -1, C = -1;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(4, Classify_Profile_Section(&angle, 1e5, 0, 0, 1.0, 1, 0, &A, &B, &C, 0, nullptr,
                                              list, 2, ""));
    });
    EXPECT_EQ(3, A); // h/t = 15 on the limit stays in class 3
    EXPECT_EQ(4, C);
    EXPECT_TRUE(Contains(text, "Bedingung 1")) << text;
    EXPECT_TRUE(Contains(text, "knickstabähnl. Verhalten")) << text;
    EXPECT_FALSE(Contains(text, "Schenkel")) << text;
}

// Solid bar, tube, flat bar, type 0 and trapezoid: class, slots and the printed frame.
TEST_F(Classification, Profiles_Without_Flanges) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.material.fy = 235, p.material.E = 210000;
    p.A = 1000, p.I_y = p.I_z = 1e6, p.z_s = 50;
    int A = -1, B = -1, C = -1;
    // Solid circular bar: class 1, no part line, the heading ends with ": ".
    p.type = 2, p.h = 40;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(1, Classify_Profile_Section(&p, 1e5, 0, 0, 1.0, 0, 0, &A, &B, &C, 0, nullptr,
                                              list, 2, ""));
    });
    EXPECT_EQ(1, C);
    EXPECT_EQ(0, A);
    EXPECT_TRUE(Contains(text, "= 1.00): \n#END_OF_TEXT")) << text;
    EXPECT_FALSE(Contains(text, "Q-Klasse")) << text;
    // Tube 100 x 2.5: d/t = 40 <= 50 eps^2: class 1, no closing "Gesamt" line.
    p.type = 9, p.h = 100, p.t_w = 2.5;
    text = Listed([&](FILE *list) {
        EXPECT_EQ(1, Classify_Profile_Section(&p, 1e5, 0, 0, 1.0, 0, 0, &A, &B, &C, 0, nullptr,
                                              list, 2, ""));
    });
    EXPECT_TRUE(Contains(text, "runder Hohlquerschnitt")) << text;
    EXPECT_FALSE(Contains(text, "Gesamt")) << text;
    EXPECT_FALSE(Contains(text, "║")) << text; // no alpha for a tube
    // Flat bar 100 x 10 in compression: 10 <= 33, class 1, no closing line either.
    p.type = 1, p.h = 100, p.t_w = 10;
    text = Listed([&](FILE *list) {
        EXPECT_EQ(1, Classify_Profile_Section(&p, 1e5, 0, 0, 1.0, 0, 0, &A, &B, &C, 0, nullptr,
                                              list, 2, ""));
    });
    EXPECT_FALSE(Contains(text, "Gesamt")) << text;
    // Type 0: -1, slots untouched; trapezoid: 0 and every slot 0.
    A = B = C = 7;
    p.type = 0;
    EXPECT_EQ(-1, Classify_Profile_Section(&p, 1e5, 0, 0, 1.0, 0, 0, &A, &B, &C, 0, nullptr,
                                           nullptr, 0, ""));
    EXPECT_EQ(7, A);
    EXPECT_EQ(7, C);
    p.type = 17;
    EXPECT_EQ(0, Classify_Profile_Section(&p, 1e5, 0, 0, 1.0, 0, 0, &A, &B, &C, 0, nullptr, nullptr,
                                          0, ""));
    EXPECT_EQ(0, A);
    EXPECT_EQ(0, B);
    EXPECT_EQ(0, C);
}

// A box whose compressed top flange has no overhang (b_u,o 0.001) gets no overhang line; with
// 30 mm it does: 30 / 10 = 3 <= 9, class 1.
TEST_F(Classification, Box_Overhang_Line_Only_With_An_Overhang) {
    Profile_Record box;
    Init_Profile_Record(&box);
    box.kind = PROFILE_KIND_PARAMETRISED;
    box.type = 16;
    box.h = 300, box.t_w = 10, box.b_fo = box.b_fu = 200, box.t_fo = box.t_fu = 10;
    box.A = 9600, box.I_y = 1.3e8, box.I_z = 6e7, box.z_s = 150, box.y_s = -100;
    box.c_fo = box.c_fu = 170, box.d_w = 270;
    box.material.fy = 235, box.material.E = 210000;
    for (double over : {0.001, 30.0}) {
        box.b_uo = box.b_uu = over;
        std::string text = Listed([&](FILE *list) {
            EXPECT_EQ(1, Classify_Profile_Section(&box, 1e5, 0, 0, 1.0, 1, 0, nullptr, nullptr,
                                                  nullptr, 0, nullptr, list, 2, ""));
        });
        EXPECT_EQ(Contains(text, "Überstand oben"), over > 0.001) << text;
    }
}

// A class-3 section (web c/t 280 / 7 = 40 between 38 and 42 in compression, S235) passes the
// plate buckling condition of the elastic-elastic method (class 3 allowed) and fails that of
// the elastic-plastic method (class 2); the printed line names the allowed class.
TEST_F(Classification, Class_3_Section_Passes_Only_The_Elastic_Method) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 4;
    p.h = 300, p.t_w = 7, p.b_fo = p.b_fu = 120, p.t_fo = p.t_fu = 10;
    p.A = 4360, p.I_y = 6.6e7, p.I_z = 2.9e6, p.z_s = 150, p.y_s = -60;
    p.c_fo = p.c_fu = 50, p.d_w = 280;
    p.material.fy = 235, p.material.E = 210000;
    EXPECT_EQ(0, Check_Profile_Plate_Buckling(&p, 0, 1e5, 0, 0, 1.0, nullptr, 0));
    EXPECT_EQ(1, Check_Profile_Plate_Buckling(&p, 1, 1e5, 0, 0, 1.0, nullptr, 0));
    EXPECT_EQ(0, Check_Web_Plate_Buckling(&p, 0, 1e5, 0, 0, 1.0, nullptr, 0));
    EXPECT_EQ(1, Check_Web_Plate_Buckling(&p, 1, 1e5, 0, 0, 1.0, nullptr, 0));
    std::string text =
        Listed([&](FILE *list) { Check_Profile_Plate_Buckling(&p, 1, 1e5, 0, 0, 1.0, list, 2); });
    EXPECT_TRUE(Contains(text, "Nachweisverfahren 'Elastisch-Plastisch' ê zul. Q-Klasse 2"))
        << text;
    EXPECT_TRUE(Contains(text, "Plattenbeulen: Q-Klasse des Profils 3")) << text;
    EXPECT_TRUE(Contains(text, "genauer Nachweis erforderlich")) << text;
    // Method -1: no condition, nothing written.
    text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Check_Profile_Plate_Buckling(&p, -1, 1e5, 0, 0, 1.0, list, 2));
    });
    EXPECT_FALSE(Contains(text, "Plattenbeulen")) << text;
}

// HE 300 B (published A 149.1 cm2, I_y 25170 cm4, I_z 8563 cm4), S235, N 500 kN: the web
// c/t 208 / 11 = 18.9 is class 1 in pure compression. Adding M_y 10 kNm leaves the web
// compressed throughout (-33.5 -+ 4.1 N/mm2 at its ends): still class 1, not class 3
// (a share above 1 once cut the class-1 limit to 396 / (13 x 4.6 - 1) = 6.7).
TEST_F(Classification, Web_Compressed_Throughout_Keeps_Its_Class_Under_A_Small_Moment) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 5;
    p.h = 300, p.t_w = 11, p.b_fo = p.b_fu = 300, p.t_fo = p.t_fu = 19;
    p.rolled = 1, p.r = 27;
    p.A = 14910, p.I_y = 2.517e8, p.I_z = 8.563e7, p.z_s = 150, p.y_s = -150;
    p.c_fo = p.c_fu = 117.5, p.d_w = 208;
    p.material.fy = 235, p.material.E = 210000;
    for (double M_y : {0.0, 1e7, -1e7}) {
        SCOPED_TRACE(M_y);
        int A = -1, B = -1, C = -1;
        EXPECT_EQ(1, Classify_Profile_Section(&p, 5e5, M_y, 0, 1.0, 1, 0, &A, &B, &C, 0, nullptr,
                                              nullptr, 0, ""));
        EXPECT_EQ(1, C);
        EXPECT_EQ(0, Check_Profile_Plate_Buckling(&p, 1, 5e5, M_y, 0, 1.0, nullptr, 0));
    }
    // The printed web line names the stress ratio, not a share above 1.
    std::string text = Listed([&](FILE *list) {
        Classify_Profile_Section(&p, 5e5, 1e7, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr,
                                 list, 2, "");
    });
    EXPECT_TRUE(Contains(text, "(beidseitig gestützt, Druck+Biegung (Ê = 0.78))")) << text;
    EXPECT_FALSE(Contains(text, " ║ = ")) << text;
}
