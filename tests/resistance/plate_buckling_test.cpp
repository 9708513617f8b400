#include "resistance/plate_buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "material/nad_en1993.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_files.h"

namespace {

// Expected values are hand calculations from EN 1993-1-5 for S235 (f_y 235, E 210000,
// nu 0.3): sigma_E = 189800 (t/b)² N/mm², i.e. 18.980 for t 10 on b 1000.
class PlateBuckling : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        test_support::Reset_Process_State();
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
    }

    static Steel_Plate Plate(double t, double b, double a) {
        Steel_Plate p;
        Init_Steel_Plate(&p);
        Reset_Steel_Material(&p.material);
        p.t = t;
        p.b = b;
        p.l = a;
        Prepare_Steel_Material(&p.material, t, nullptr, 0, nullptr);
        return p;
    }

    static std::string Listed(const std::function<void(FILE *)> &prints) {
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }

    static void Set_Eta(double eta) { Get_EC3_Parameters()->ec3_8.eta = eta; }
};

const double Sigma_E_10_1000 = 18.980008;

TEST_F(PlateBuckling, BucklingCoefficientOfInternalPanelsAndOutstands) {
    struct Case {
        int two_sided;
        double sigma_1, sigma_2, k, psi;
    } cases[] = {
        {1, 100, 100, 4.0, 1.0},      // uniform compression
        {1, 100, 0, 7.81, 0.0},       //
        {1, 100, -100, 23.92, -1.0},  // pure bending
        {1, -100, 100, 23.92, -1.0},  // the other order alike
        {1, 100, -200, 53.82, -2.0},  // 5.98 (1 - psi)²
        {1, 100, -400, 23.92, -4.0},  // beyond -3 the value at psi = -1
        {0, 100, 100, 0.431343, 1.0}, // outstand, 0.578 / 1.34
        {0, 50, 100, 0.50, 0.5},      // free edge more compressed: linear rule
        {0, 100, 50, 0.688095, 0.5},  // supported edge more compressed
        {0, -100, 100, 0.85, -1.0},   // free edge compressed, 0.57 + 0.21 + 0.07
        {0, -400, 100, 1.83, -4.0},   //
        {0, 100, -100, 23.8, -1.0},   // supported edge compressed, free edge in tension
        {1, 0, -50, 23.92, -3.0},     // no compressed edge: the limit, not a division by 0
    };
    Steel_Plate p = Plate(10, 1000, 2000);
    for (const Case &c : cases) {
        double psi = 99.0;
        double sigma_cr = Calc_Plate_Buckling_Coefficient(&p, c.two_sided, &psi, c.sigma_1,
                                                          c.sigma_2, nullptr, 0);
        SCOPED_TRACE(testing::Message() << c.two_sided << " " << c.sigma_1 << " " << c.sigma_2);
        EXPECT_NEAR(c.k * Sigma_E_10_1000, sigma_cr, 1e-4 * sigma_cr);
        EXPECT_NEAR(c.psi, psi, 1e-9);
    }
}

TEST_F(PlateBuckling, BucklingCoefficientLines) {
    Steel_Plate p = Plate(10, 1000, 2000);
    std::string text = Listed(
        [&](FILE *list) { Calc_Plate_Buckling_Coefficient(&p, 1, nullptr, 100, 100, list, 1); });
    EXPECT_NE(std::string::npos,
              text.find("zweiseitig gestütztes Blechfeld: Spannungsverhältnis © = "
                        "╠╬\\2╬r/╠╬\\1╬r = 1.000  ê  Beulwert k╬\\╠╬r = 4.00"));
    EXPECT_NE(std::string::npos, text.find("= 75.9 N/mm²,   ╠╬\\E╬r = 19.0 N/mm²"));
    EXPECT_EQ("", Listed([&](FILE *list) {
                  Calc_Plate_Buckling_Coefficient(&p, 1, nullptr, 100, 100, list, 0);
              }));
}

TEST_F(PlateBuckling, ShearBucklingCoefficient) {
    struct Case {
        double a, k;
    } cases[] = {
        {1000, 9.34},     // square panel: both formulas meet
        {1001, 9.329336}, // a/h_w = 1.001 still takes 4 + 5.34/alpha²
        {2000, 6.34},     // 5.34 + 4/4
        {500, 25.36},     // 4 + 5.34 * 4
        {0, 5.34},        // no panel length: a long panel
    };
    for (const Case &c : cases) {
        Steel_Plate p = Plate(10, 1000, c.a);
        EXPECT_NEAR(c.k * Sigma_E_10_1000, Calc_Shear_Buckling_Coefficient(&p, nullptr, 0),
                    1e-4 * c.k * Sigma_E_10_1000)
            << c.a;
    }
    Steel_Plate p = Plate(10, 1000, 1000);
    std::string text = Listed([&](FILE *list) { Calc_Shear_Buckling_Coefficient(&p, list, 2); });
    EXPECT_NE(
        std::string::npos,
        text.find("Schubbeulwert für a/h╬\\w╬r = 1.00 ¾ 1:  k╬\\Í╬r = 4 + 5.34/(a/h╬\\w╬r)² = "
                  "9.34,  a = 1000.0 mm,  h╬\\w╬r = 1000.0 mm"));
}

TEST_F(PlateBuckling, PlateReductionFactor) {
    struct Case {
        int two_sided;
        double lambda, psi, rho;
    } cases[] = {
        {1, 0.6, 1.0, 1.0},     // below 0.5 + sqrt(0.03) = 0.673
        {1, 1.0, 1.0, 0.78},    // (1 - 0.22) / 1
        {1, 2.0, -1.0, 0.4725}, // (2 - 0.11) / 4
        {0, 0.748, 1.0, 1.0},   // the limit itself
        {0, 1.0, 1.0, 0.812},   // (1 - 0.188) / 1
    };
    for (const Case &c : cases)
        EXPECT_NEAR(c.rho, Calc_Plate_Reduction_Factor(c.two_sided, nullptr, 0, c.lambda, c.psi),
                    1e-9)
            << c.two_sided << " " << c.lambda;
    std::string text =
        Listed([&](FILE *list) { Calc_Plate_Reduction_Factor(0, list, 1, 0.748, 1.0); });
    EXPECT_NE(std::string::npos, text.find("Abminderungsfaktor für ┼╬\\p╬r ¾ 0.748:  ╦ = 1\n"));
    text = Listed([&](FILE *list) { Calc_Plate_Reduction_Factor(1, list, 1, 1.0, 1.0); });
    EXPECT_NE(std::string::npos,
              text.find("für ┼╬\\p╬r > 0.5 + (0.085-0.055╬/.╬r©)╬/1/2╬r = 0.673:  ╦ = "
                        "(┼╬\\p╬r-0.055╬/.╬r(3+©))/┼╬\\p╬r² = 0.780 ¾ 1\n"));
}

TEST_F(PlateBuckling, ShearLagFactor) {
    struct Case {
        int position;
        double b_0, L_e, beta, kappa;
    } cases[] = {
        {1, 100, 5000, 1.0, 0.02},     // kappa 0.02
        {2, 102.5, 5000, 1.0, 0.0205}, // still below 0.02 + 0.001
        {1, 100, 1000, 0.939850, 0.1}, // 1 / (1 + 6.4 kappa²)
        {2, 100, 1000, 0.628141, 0.1}, // 1 / (1 + 6 (kappa - 1/(2500 kappa)) + 1.6 kappa²)
        {0, 100, 1000, 0.751880, 0.1}, // (0.55 + 0.25) beta_1
        {1, 1000, 1000, 1 / 5.9, 1.0}, // beyond 0.70
        {2, 1000, 1000, 1 / 8.6, 1.0}, //
        {7, 100, 1000, 0.0, 0.1},      // unknown position
    };
    for (const Case &c : cases) {
        double kappa = -1.0;
        EXPECT_NEAR(c.beta, Calc_Shear_Lag_Factor(c.position, &kappa, 1.0, c.b_0, 10, c.L_e), 1e-6)
            << c.position << " " << c.b_0;
        EXPECT_NEAR(c.kappa, kappa, 1e-12);
    }
    EXPECT_EQ(0.0, Calc_Shear_Lag_Factor(1, nullptr, 1.0, 100, 10, 0.0));
    EXPECT_EQ(0.0, Calc_Shear_Lag_Factor(1, nullptr, 1.0, 100, 0.0, 1000));
}

TEST_F(PlateBuckling, ShearBucklingReductionByTable51) {
    // Web thicknesses on h_w = a = 1000 (k_tau 9.34) that give the slenderness wanted.
    struct Case {
        double t, lambda_w;
        int rigid;
        double eta, chi;
    } cases[] = {
        {12.681680, 0.69, 1, 1.2, 1.2},       // below 0.83/1.2 = 0.692
        {9.722621, 0.90, 1, 1.2, 0.922222},   // 0.83 / 0.9
        {8.105937, 1.0795, 1, 1.2, 0.769879}, // 1.37 / 1.7795
        {8.105937, 1.0795, 0, 1.2, 0.768874}, // 0.83 / 1.0795
        {5.833573, 1.5, 1, 1.2, 0.622727},    // 1.37 / 2.2
        {9.722621, 0.90, 1, 1.0, 0.922222},   //
    };
    for (const Case &c : cases) {
        Set_Eta(c.eta);
        Steel_Plate p = Plate(c.t, 1000, 1000);
        EXPECT_NEAR(c.chi, Calc_Shear_Buckling_Reduction(&p, c.rigid, nullptr, 1.0, 0), 2e-6)
            << c.lambda_w << " " << c.rigid;
    }
    Set_Eta(1.2);
    Steel_Plate p = Plate(12.681680, 1000, 1000);
    EXPECT_EQ(0.0, Calc_Shear_Buckling_Reduction(&p, 1, nullptr, 0.0, 0));
    std::string text =
        Listed([&](FILE *list) { Calc_Shear_Buckling_Reduction(&p, 1, list, 1.0, 1); });
    EXPECT_NE(
        std::string::npos,
        text.find("modifizierte Schlankheit ┼╬\\w╬r = 0.76╬/.╬r(f╬\\yw╬r/Í╬\\cr,p╬r) = 0.690\n"));
    EXPECT_NE(std::string::npos, text.find("Abminderungsfaktor für ┼╬\\w╬r < 0.83/┴ = 0.692:  "
                                           "╝╬\\w╬r = 1.200 = ┴\n"));
    // The tau_cr lines come first.
    EXPECT_LT(text.find("Schubbeulwert"), text.find("modifizierte Schlankheit"));
}

TEST_F(PlateBuckling, PanelWidthUnderTension) {
    Steel_Plate p = Plate(10, 400, 1000);
    double b_e1 = -1, b_t = -1;
    std::string text = Listed([&](FILE *list) {
        EXPECT_DOUBLE_EQ(400.0, Check_Plate_Buckling_Panel(&p, 0, 0.0, 1, -10, -10, 0, 1.0, &b_e1,
                                                           &b_t, list, 1));
    });
    EXPECT_DOUBLE_EQ(400.0, b_e1);
    EXPECT_DOUBLE_EQ(0.0, b_t);
    EXPECT_NE(std::string::npos, text.find("Zugblech:  b = 400.0 mm, ╠╬\\1╬r = -10.0 N/mm², "
                                           "╠╬\\2╬r = -10.0 N/mm²\n"));
    EXPECT_NE(std::string::npos, text.find("wirksame Breite b╬\\t,eff╬r = b = 400.0 mm\n"));
}

TEST_F(PlateBuckling, PanelWidthUnderBending) {
    // t 6 on b 1000, psi = -1: sigma_cr = 23.92 * 6.8328 = 163.44, lambda_p = 1.19910,
    // rho = (1.19910 - 0.11) / 1.19910² = 0.757458.
    Steel_Plate p = Plate(6, 1000, 2000);
    double b_e1 = 0, b_t = 0;
    double b_eff =
        Check_Plate_Buckling_Panel(&p, 0, 0.0, 1, 200, -200, 0, 1.0, &b_e1, &b_t, nullptr, 0);
    EXPECT_NEAR(378.729, b_eff, 0.01); // rho b / 2
    EXPECT_NEAR(500.0, b_t, 1e-9);     // b / 2
    EXPECT_NEAR(151.492, b_e1, 0.01);  // 0.4 b_eff
    // An outstand in uniform compression keeps the whole b_eff next to the supported edge.
    b_eff = Check_Plate_Buckling_Panel(&p, 0, 0.0, 0, 100, 100, 0, 1.0, &b_e1, &b_t, nullptr, 0);
    EXPECT_DOUBLE_EQ(b_eff, b_e1);
    EXPECT_EQ(0.0, b_t);
}

TEST_F(PlateBuckling, ShortPanelInterpolatesWithColumnBuckling) {
    // a = 0.61237 b makes sigma_cr,p = 75.920 = 1.5 sigma_cr,c (50.613): xi = 0.5.
    // rho = 0.497313 (lambda_p 1.75936); lambda_c = 2.25882, chi_c = 0.158696 (curve c);
    // rho_c = (rho - chi_c) 0.75 + chi_c = 0.412659.
    Steel_Plate p = Plate(10, 1000, 612.3724356957945);
    double b_eff =
        Check_Plate_Buckling_Panel(&p, 0, 0.0, 1, 100, 100, 1, 1.0, nullptr, nullptr, nullptr, 0);
    EXPECT_NEAR(412.659, b_eff, 0.05);
    // Plate-like alone.
    EXPECT_NEAR(
        497.313,
        Check_Plate_Buckling_Panel(&p, 0, 0.0, 1, 100, 100, 0, 1.0, nullptr, nullptr, nullptr, 0),
        0.05);
    std::string text = Listed([&](FILE *list) {
        Check_Plate_Buckling_Panel(&p, 0, 0.0, 1, 100, 100, 1, 1.0, nullptr, nullptr, list, 2);
    });
    EXPECT_NE(std::string::npos, text.find(" mit Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = 0.500, 0 ¾ Ð ¾ 1"));
    EXPECT_NE(std::string::npos, text.find("= 0.413"));
}

TEST_F(PlateBuckling, ShearLagReducesTheReturnedWidthOnly) {
    // Tension flange 400 x 10 over L_e 2000: kappa 0.2, beta_1 = 1/(1 + 0.256) = 0.796178;
    // annex option 3: beta^kappa = 0.955428.
    Steel_Plate p = Plate(10, 400, 1000);
    double b_e1 = 0;
    double width =
        Check_Plate_Buckling_Panel(&p, 1, 2000, 1, -50, -50, 0, 1.0, &b_e1, nullptr, nullptr, 0);
    EXPECT_NEAR(400.0 * std::pow(1.0 / 1.256, 0.2), width, 1e-6);
    EXPECT_DOUBLE_EQ(400.0, b_e1);
}

class ShearBucklingResistance : public PlateBuckling {
  protected:
    // Web 1000 x 8, a = 2000; flanges 300 x 20; S235; gamma_M0 1.0, gamma_M1 1.1; eta 1.2.
    // tau_cr = 6.34 * 12.147 = 77.013, lambda_w = 1.32759, chi_w = 0.83/lambda_w = 0.625192,
    // V_bw,Rd = 616.90 kN; M_f,Rd = 300*20*235*1020 = 1438.2 kNm; c = 2000 (0.25 + 0.024) = 548,
    // V_bf,Rd = 300*20²*235 / (548*1.1) = 46.78 kN; limit 1184.09 kN.
    Steel_Plate web = Plate(8, 1000, 2000);
    Steel_Plate flange = Plate(20, 300, 0);
};

TEST_F(ShearBucklingResistance, WebAndFlangeContributions) {
    double V_bw = 0;
    double V_b = Calc_Shear_Buckling_Resistance(&web, &flange, 0, &flange, 0, 0, 0, 0, 1.0, 1.1,
                                                &V_bw, nullptr, 0);
    EXPECT_NEAR(616904.5, V_bw, 1.0);
    EXPECT_NEAR(663686.2, V_b, 1.0);
}

TEST_F(ShearBucklingResistance, MomentAndAxialForceReduceTheFlangeShare) {
    struct Case {
        double N_Ed, M_Ed, V_bf;
    } cases[] = {
        {0, 719.1e6, 35086.3},        // (1 - 0.5²)
        {1410000, 359.55e6, 35086.3}, // f_N,f = 0.5 halves M_f,Rd
        {0, 1438.2e6, 0.0},           // M_Ed = M_f,Rd
        {3000000, 0, 0.0},            // N_Ed beyond the flanges' squash load
    };
    for (const Case &c : cases) {
        double V_b = Calc_Shear_Buckling_Resistance(&web, &flange, 0, &flange, 0, 0, c.N_Ed, c.M_Ed,
                                                    1.0, 1.1, nullptr, nullptr, 0);
        EXPECT_NEAR(616904.5 + c.V_bf, V_b, 1.0) << c.N_Ed << " " << c.M_Ed;
    }
    std::string text = Listed([&](FILE *list) {
        Calc_Shear_Buckling_Resistance(&web, &flange, 0, &flange, 0, 0, 0, 1438.2e6, 1.0, 1.1,
                                       nullptr, list, 1);
    });
    EXPECT_NE(std::string::npos,
              text.find("M╬\\Ed╬r ‗ M╬\\f,Rd╬r:  Beanspruchbarkeit V╬\\bf,Rd╬r = 0\n"));
}

TEST_F(ShearBucklingResistance, WideFlangeIsCutTo30EpsilonTf) {
    // b_f = 30 * 20 + 8 = 608 mm: c = 2000 (0.25 + 1.6*608*400/8e6) = 597.28,
    // V_bf,Rd = 608*400*235 / (597.28*1.1) = 86.988 kN.
    Steel_Plate wide = Plate(20, 700, 0);
    double V_b = Calc_Shear_Buckling_Resistance(&web, &wide, 0, &wide, 0, 0, 0, 0, 1.0, 1.1,
                                                nullptr, nullptr, 0);
    EXPECT_NEAR(616904.5 + 86988.3, V_b, 1.0);
}

TEST_F(ShearBucklingResistance, StockyWebIsLimitedByEta) {
    // h_w 500, t_w 20: chi_w = eta; V_bw,Rd is the limit itself, 1.2*235*500*20/(√3*1.1).
    Steel_Plate stocky = Plate(20, 500, 500);
    std::string text = Listed([&](FILE *list) {
        EXPECT_NEAR(1480116.1,
                    Calc_Shear_Buckling_Resistance(&stocky, &flange, 0, &flange, 0, 0, 0, 0, 1.0,
                                                   1.1, nullptr, list, 1),
                    1.0);
    });
    EXPECT_NE(std::string::npos, text.find("  >  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = 1480.1 kN\n"));
    EXPECT_NE(std::string::npos, text.find("  mit lim V╬\\b,Rd╬r = "));
}

TEST_F(ShearBucklingResistance, MissingPartialFactorGivesNoResistance) {
    double V_bw = -1;
    EXPECT_EQ(0.0, Calc_Shear_Buckling_Resistance(&web, &flange, 0, &flange, 0, 0, 0, 0, 1.0, 0.0,
                                                  &V_bw, nullptr, 0));
    EXPECT_EQ(0.0, V_bw);
}

TEST_F(ShearBucklingResistance, ReducedStressMethod) {
    // Pure shear 100 N/mm²: alpha_ult = 235/(100√3) = 1.35677, alpha_cr = 0.770133,
    // lambda_p = 1.32731 (≈ lambda_w 1.32759), chi_w = 1.37/2.02731 = 0.675772,
    // sqrt(3) tau / tau_Rd = 1.19973; the shear check alone gives 1.19990.
    EXPECT_NEAR(1.19990,
                Check_Reduced_Stress_Buckling(&web, 1000, 1, 0, 0, 100, 0, 1.0, 1.1, nullptr, 0),
                1e-4);
    // sigma 100 (uniform) with tau 50: alpha_ult 1.77643, alpha_cr 0.445280, lambda_p 1.99737,
    // rho 0.445514, sigma_Rd 95.178, chi_w 0.507907, tau_Rd 108.507,
    // (100/95.178)² + 3 (50/108.507)² = 1.74091.
    EXPECT_NEAR(1.74091,
                Check_Reduced_Stress_Buckling(&web, 1000, 1, 100, 100, 50, 0, 1.0, 1.1, nullptr, 0),
                2e-4);
    // Tension without shear.
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0.0,
                  Check_Reduced_Stress_Buckling(&web, 1000, 1, -20, -20, 0, 0, 1.0, 1.1, list, 1));
    });
    EXPECT_NE(std::string::npos, text.find("Beulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n"));
}

TEST_F(ShearBucklingResistance, ReducedStressLinesOfPureShear) {
    std::string text = Listed([&](FILE *list) {
        Check_Reduced_Stress_Buckling(&web, 1000, 1, 0, 0, 100, 0, 1.0, 1.1, list, 2);
    });
    EXPECT_NE(std::string::npos, text.find("  mit ║╬\\cr,x╬r = 0,  ║╬\\cr,Í╬r = "
                                           "Í╬\\cr,p╬r/Í╬\\Ed╬r = 0.770\n"));
    EXPECT_NE(std::string::npos,
              text.find("Nachweis: 3╬/1/2╬r╬/.╬rÍ╬\\Ed╬r/Í╬\\Rd╬r = 1.200  >  1"));
    EXPECT_EQ(std::string::npos, text.find(" nan"));
}

TEST_F(ShearBucklingResistance, LowStressKeepsTheSlenderness) {
    // Uniform compression on the 1000 x 8 web: lambda_p = (235/48.589)^½ = 2.19921,
    // rho = (2.19921 - 0.22)/2.19921² = 0.409222, U = 100*1.1/(0.409222*235) = 1.14384.
    // The slenderness does not depend on the stress: 1 N/mm² gives one hundredth.
    EXPECT_NEAR(1.14384,
                Check_Reduced_Stress_Buckling(&web, 1000, 1, 100, 100, 0, 0, 1.0, 1.1, nullptr, 0),
                1e-4);
    EXPECT_NEAR(0.0114384,
                Check_Reduced_Stress_Buckling(&web, 1000, 1, 1, 1, 0, 0, 1.0, 1.1, nullptr, 0),
                1e-6);
}

TEST_F(ShearBucklingResistance, VerySlenderPanelIsNotTakenAsStocky) {
    // A 1 mm web of 3000 mm under 150 N/mm²: alpha_cr far below 0.001; the slenderness stays
    // large and the panel fails instead of passing with rho = 1.
    Steel_Plate thin = Plate(1, 3000, 6000);
    double U = Check_Reduced_Stress_Buckling(&thin, 3000, 1, 150, 150, 0, 0, 1.0, 1.1, nullptr, 0);
    EXPECT_GT(U, 5.0);
    EXPECT_TRUE(std::isfinite(U));
}

// Short panels under direct stress along their length a also buckle like a column of length a
// (EN 1993-1-5 10(5), 4.5.3, 4.5.4): rho_x = (rho - chi_c) xi (2 - xi) + chi_c with
// xi = sigma_cr,p/sigma_cr,c - 1 in [0, 1], chi_c by buckling curve a (alpha 0.21) at
// lambda_c = (f_y/sigma_cr,c)^½, sigma_cr,c = 189800 (t/a)². Panel 10 x 1000 (h_w 1000):
// sigma_cr,p = 4 x 18.980 = 75.920, lambda_p = 1.75936, rho = 0.497313 (as above).
// a = 612.372 = 1000 (1.5/4)^½: sigma_cr,c = 50.613 = sigma_cr,p/1.5, xi = 0.5;
// lambda_c = (235/50.613)^½ = 2.15477, Phi = 0.5 (1 + 0.21 x 1.95477 + 2.15477²) = 3.026773,
// chi_c = 1/(Phi + (Phi² - lambda_c²)^½) = 0.194084,
// rho_x = (0.497313 - 0.194084) x 0.75 + 0.194084 = 0.421506,
// U = 100 x 1.1/(0.421506 x 235) = 1.11051 (plate-like alone 0.94123: passed wrongly).
// With tau = 30 as well: k_tau = 4 + 5.34/0.612372² = 18.24, tau_cr = 346.195,
// alpha_ult = 235/(100² + 3 x 30²)^½ = 2.085288, 1/alpha_cr = 1/(2 x 0.759200)
// + ((1/(2 x 0.759200))² + (30/346.195)²)^½ = 1.322852, lambda_p = (2.085288 x 1.322852)^½
// = 1.660881, rho = (1.660881 - 0.22)/1.660881² = 0.522337, rho_x = (0.522337 - 0.194084)
// x 0.75 + 0.194084 = 0.440274, sigma_Rd = 94.0585; chi_w = 1.37/(0.7 + 1.660881) = 0.580292,
// tau_Rd = 123.9714; U = (100/94.0585)² + 3 (30/123.9714)² = 1.30601 (plate-like 0.97874).
// a = 300: xi = 0 and chi_c = 0.62670 exceeds rho, which stays (0.94123). a = 800: xi = 1.
TEST_F(ShearBucklingResistance, ShortPanelBucklesLikeAColumnUnderDirectStress) {
    const double a_half = 612.3724356957945;
    struct Case {
        double a, sigma, tau, U_column_like, U_plate_like;
    } cases[] = {
        {a_half, 100, 0, 1.11051, 0.94123},  // interpolated, xi = 0.5
        {a_half, 100, 30, 1.30601, 0.97874}, // with shear: rho at lambda_p of (10.2)
        {300, 100, 0, 0.94123, 0.94123},     // chi_c above rho: never raised
        {800, 100, 0, 0.94123, 0.94123},     // xi = 1: plate-like
    };
    for (const Case &c : cases) {
        Steel_Plate p = Plate(10, 1000, c.a);
        EXPECT_NEAR(c.U_column_like,
                    Check_Reduced_Stress_Buckling(&p, 1000, 1, c.sigma, c.sigma, c.tau, 1, 1.0, 1.1,
                                                  nullptr, 0),
                    2e-4)
            << c.a << " " << c.tau;
        EXPECT_NEAR(c.U_plate_like,
                    Check_Reduced_Stress_Buckling(&p, 1000, 1, c.sigma, c.sigma, c.tau, 0, 1.0, 1.1,
                                                  nullptr, 0),
                    2e-4)
            << c.a << " " << c.tau;
    }
    // Shear alone is not touched by the direct-stress interaction.
    Steel_Plate p = Plate(10, 1000, a_half);
    EXPECT_DOUBLE_EQ(
        Check_Reduced_Stress_Buckling(&p, 1000, 1, 0, 0, 100, 0, 1.0, 1.1, nullptr, 0),
        Check_Reduced_Stress_Buckling(&p, 1000, 1, 0, 0, 100, 1, 1.0, 1.1, nullptr, 0));
}

TEST_F(ShearBucklingResistance, ColumnLikeLinesOfTheReducedStressCheck) {
    Steel_Plate p = Plate(10, 1000, 612.3724356957945);
    std::string text = Listed([&](FILE *list) {
        Check_Reduced_Stress_Buckling(&p, 1000, 1, 100, 100, 0, 1, 1.0, 1.1, list, 2);
    });
    EXPECT_NE(std::string::npos, text.find("kritische Knickspannung ╠╬\\cr,c╬r = ")) << text;
    EXPECT_NE(std::string::npos, text.find(" = 50.6 N/mm²\n")) << text;
    EXPECT_NE(std::string::npos, text.find("(f╬\\y╬r/╠╬\\cr,c╬r)╬/1/2╬r = 2.155\n")) << text;
    EXPECT_NE(std::string::npos, text.find(" = 3.027,  ║ = 0.21 für Knicklinie 'a'\n")) << text;
    EXPECT_NE(std::string::npos, text.find("ó╬\\c╬r = 0.422 mit Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = "
                                           "0.500, 0 ¾ Ð ¾ 1\n"))
        << text;
    // sigma_Rd = 0.421506 x 235/1.1 = 90.05.
    EXPECT_NE(std::string::npos, text.find("└╬\\M1╬r = 90.0 N/mm²\n")) << text;
    // A very short panel keeps the plate factor and says so.
    Steel_Plate q = Plate(10, 1000, 300);
    text = Listed([&](FILE *list) {
        Check_Reduced_Stress_Buckling(&q, 1000, 1, 100, 100, 0, 1, 1.0, 1.1, list, 1);
    });
    EXPECT_NE(std::string::npos,
              text.find("endgültiger Abminderungsfaktor ╦ = min(╦, ╦╬\\c╬r) = 0.497\n"))
        << text;
    // A panel long enough to act as a plate alone prints no interaction.
    Steel_Plate r = Plate(10, 1000, 800);
    text = Listed([&](FILE *list) {
        Check_Reduced_Stress_Buckling(&r, 1000, 1, 100, 100, 0, 1, 1.0, 1.1, list, 2);
    });
    EXPECT_EQ(std::string::npos, text.find("Interaktion")) << text;
}

} // namespace

namespace {

// Whole reports, reviewed: the reduced-stress check under compression and shear, and the
// shear buckling resistance with the flange contribution, both at detail 2.
TEST_F(ShearBucklingResistance, ReportsAtFullDetail) {
    test_files::Expect_Golden("reduced_stress.txt", Listed([&](FILE *list) {
                                  Check_Reduced_Stress_Buckling(&web, 1000, 1, 100, 100, 50, 0, 1.0,
                                                                1.1, list, 2);
                              }));
    test_files::Expect_Golden("shear_buckling_resistance.txt", Listed([&](FILE *list) {
                                  Calc_Shear_Buckling_Resistance(&web, &flange, 0, &flange, 0, 0,
                                                                 1410000, 359.55e6, 1.0, 1.1,
                                                                 nullptr, list, 2);
                              }));
}

} // namespace
