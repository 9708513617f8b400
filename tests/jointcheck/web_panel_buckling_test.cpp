// Web-panel verifications against plate and shear buckling: effective cross-section areas and
// reduced stresses, against hand calculations of EN 1993-1-5 (S235, E 210000, eta 1.2).
#include "jointcheck/web_panel_buckling.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "profile/profile_prepare.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_files.h"

namespace {

class WebPanelBuckling : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        test_support::Reset_Process_State();
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
    }
    // Welded I-section h x t_w with equal flanges b x t_f and fillet welds of throat a.
    static Profile_Record Welded_I(double h, double t_w, double b, double t_f, double a) {
        Profile_Record p;
        Init_Profile_Record(&p);
        p.kind = PROFILE_KIND_PARAMETRISED;
        p.type = 4;
        p.h = h;
        p.t_w = t_w;
        p.b_fo = p.b_fu = b;
        p.t_fo = p.t_fu = t_f;
        p.rolled = 0;
        p.a_o = p.a_u = a;
        EXPECT_EQ(0, Prepare_Profile(&p, nullptr, 0, nullptr));
        return p;
    }
    template <typename Fn> static std::string Listed(Fn prints) {
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }
};

// Section used throughout: welded I 1000 x 8 with flanges 300 x 20 and 4 mm welds:
// A = 19680 mm², I_y = 3.471424e9 mm⁴, c_w = 960 - 2·4·√2 = 948.686 mm, A_v = 7680 mm².
// Panel length 3000 mm: shear buckling k_tau = 5.34 + 4 (960/3000)² = 5.7496,
// tau_cr = 5.7496 · 189800 (8/960)² = 75.783, lambda_w = 0.76 √(235/75.783) = 1.33833,
// chi_w (rigid end post) = 1.37/(0.7 + 1.33833) = 0.672124,
// V_bw,Rd = 0.672124 · 235 · 960 · 8 / (√3 · 1.1) = 636.694 kN.
const double V_bw_Rd = 636694.0;

TEST_F(WebPanelBuckling, SectionValuesOfTheHandCalculations) {
    Profile_Record p = Welded_I(1000, 8, 300, 20, 4);
    EXPECT_NEAR(19680.0, p.A, 0.01);
    EXPECT_NEAR(3.471424e9, p.I_y, 1.0);
    EXPECT_NEAR(948.686, p.d_w, 0.001);
    EXPECT_NEAR(7680.0, p.A_vz, 0.01);
}

TEST_F(WebPanelBuckling, EffectiveAreaUnderUniformCompression) {
    // N = 2000 kN: flanges c/t = 7.02, rho = 1. Web psi = 1, k = 4, sigma_E = 189800 (8/948.686)²
    // = 13.497: lambda_p = √(235/53.99) = 2.0863, rho = (2.0863 - 0.22)/2.0863² = 0.42877,
    // b_eff = 406.76, A_h = 8 (948.686 - 406.76) = 4335.4, A_eff = 15344.6 mm²,
    // N_Rd = 3605.98 kN, U = 0.55463. Web class 4: k = 0.3, limit 0.3·210000/235·√(7680/6000)
    // = 303.30.
    Profile_Record p = Welded_I(1000, 8, 300, 20, 4);
    double U = -5;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Check_Shear_Buckling_Effective_Area(&p, 0, 1, 0.0, 3000, 2000e3, 0, 0, 1.0,
                                                         1.1, 0, &U, list, 1, 0));
    });
    EXPECT_NEAR(0.55463, U, 1e-4);
    EXPECT_NE(std::string::npos, text.find("h╬\\w╬r/t╬\\w╬r = 120.00")) << text;
    EXPECT_NE(std::string::npos, text.find(") = 303.30")) << text;
    EXPECT_NE(std::string::npos,
              text.find("N╬\\Rd╬r = (f╬\\y╬r╬/.╬rA╬\\eff╬r) / └╬\\M0╬r = 3605.9"))
        << text;
    EXPECT_EQ(std::string::npos, text.find("Schubbeulen")); // S off: no shear part
    // The same without a list.
    double U_silent = -5;
    EXPECT_EQ(0, Check_Shear_Buckling_Effective_Area(&p, 0, 1, 0.0, 3000, 2000e3, 0, 0, 1.0, 1.1, 0,
                                                     &U_silent, nullptr, 1, 0));
    EXPECT_DOUBLE_EQ(U, U_silent);
}

TEST_F(WebPanelBuckling, EffectiveAreaBendingShearInteraction) {
    // M = 1400 kNm (compression at the bottom). Web psi = -1, k = 23.9, lambda_p = 0.8541 <
    // 0.874: fully effective; W_eff = I/500 = 6942848 mm³, M_Rd = 1631.57 kNm, eta_1 = 0.858069.
    // Web class 3 (c/t 118.6 <= 124): k = 0.4. M > M_f,Rd = 6000·980·235 = 1381.8 kNm: no
    // flange contribution, V_b,Rd = V_bw,Rd.
    // Interaction: W_pl = 2·6000·490 + 8·960²/4 = 7723200 mm³, M_pl,Rd = 1814.952 kNm,
    // eta_1 = 0.771370, eta_1,lim = 0.761343; U = eta_1 + (1 - eta_1,lim)(2 eta_3w - 1)².
    struct Case {
        double V, U;
        bool interaction;
    } cases[] = {
        {600e3, 0.958181, true},             // eta_3 = 0.942368, interaction governs
        {0.5005 * V_bw_Rd, 0.858069, false}, // at the limit 0.501: no interaction
        {0.502 * V_bw_Rd, 0.858069, true},   // U_int = 0.771370 + 0.238657·0.004² < eta_1
    };
    for (const Case &c : cases) {
        Profile_Record p = Welded_I(1000, 8, 300, 20, 4);
        double U = -5;
        std::string text = Listed([&](FILE *list) {
            EXPECT_EQ(0, Check_Shear_Buckling_Effective_Area(&p, 0, 1, 0.0, 3000, 0, 1400e6, c.V,
                                                             1.0, 1.1, 1, &U, list, 2, 0));
        });
        EXPECT_NEAR(c.U, U, 3e-4) << c.V;
        EXPECT_NE(std::string::npos,
                  text.find("M╬\\Rd╬r = (f╬\\y╬r╬/.╬rW╬\\eff╬r) / └╬\\M0╬r = 1631.57 kNm"))
            << text;
        EXPECT_EQ(c.interaction, text.find("╬_Interaktion\n") != std::string::npos) << text;
        EXPECT_EQ(!c.interaction, text.find("nicht erforderlich, da") != std::string::npos);
        if (c.interaction) {
            EXPECT_NE(std::string::npos, text.find("M╬\\pl,Rd╬r = W╬\\pl╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = "
                                                   "1814."))
                << text;
        }
    }
}

// The interaction above under a negligible axial force: 0.05 N is no axial force, 0.2 N is
// one (N_pl,Rd = 19680·235 = 4624.80 kN, N_c,lim = min(0.25 N_pl,Rd, 0.5·960·8·235) =
// 902.40 kN, far above it: M_pl,Rd stays unreduced); the utilisation is the same.
TEST_F(WebPanelBuckling, AxialForceBelowATenthOfANewtonIsNone) {
    for (double N : {0.05, 0.2}) {
        Profile_Record p = Welded_I(1000, 8, 300, 20, 4);
        double U = -5;
        std::string text = Listed([&](FILE *list) {
            EXPECT_EQ(0, Check_Shear_Buckling_Effective_Area(&p, 0, 1, 0.0, 3000, N, 1400e6, 600e3,
                                                             1.0, 1.1, 1, &U, list, 2, 0));
        });
        EXPECT_NEAR(0.958181, U, 3e-4) << N;
        EXPECT_EQ(N > 0.1, text.find("N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M0╬r = 4624.80 kN") !=
                               std::string::npos)
            << text;
        EXPECT_EQ(N > 0.1, text.find("= 902.40 kN") != std::string::npos) << text;
        EXPECT_EQ(std::string::npos, text.find("f╬\\N,pl╬r")) << text;
    }
}

TEST_F(WebPanelBuckling, FlangeInducedWebBuckling) {
    // k by the web's class; limit k E/f_y √(A_w/A_fc) (EN 1993-1-5 8). A web 1960 x 5 under
    // N = 500 kN (class 4, k = 0.3): limit 268.085 √(9800/6000) = 342.62 < 392: the panel
    // cannot be verified and its plate part gives 0.
    struct Case {
        double h, t_w, N, M;
        int rc;
        const char *line;
    } cases[] = {
        {1000, 30, 0, 1000e6, 0, "mit k = 0.55"},
        {1000, 8, 0, 1000e6, 0, "mit k = 0.40"},
        {1000, 8, 2000e3, 0, 0, "mit k = 0.30"},
        {2000, 5, 500e3, 0, 1, "flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden"},
    };
    for (const Case &c : cases) {
        Profile_Record p = Welded_I(c.h, c.t_w, 300, 20, 4);
        double U = -5;
        std::string text = Listed([&](FILE *list) {
            EXPECT_EQ(c.rc, Check_Shear_Buckling_Effective_Area(&p, 0, 1, 0.0, 3000, c.N, c.M, 0,
                                                                1.0, 1.1, 0, &U, list, 1, 0));
        });
        EXPECT_NE(std::string::npos, text.find(c.line)) << text;
        if (c.rc) {
            EXPECT_EQ(0.0, U);
            EXPECT_NE(std::string::npos, text.find("= 342.62")) << text;
        } else {
            EXPECT_GT(U, 0.0);
        }
    }
}

TEST_F(WebPanelBuckling, PlateOrShearPartAlone) {
    // S only: eta_3 = 400 kN / V_b,Rd with the flange share of EN 1993-1-5 5.4 (M = 0):
    // c = 3000 (0.25 + 1.6·300·20²·235/(8·960²·235)) = 828.13 mm,
    // V_bf,Rd = 300·20²·235/(828.13·1.1) = 30.95 kN, V_b,Rd = 667.64 kN, U = 0.599121.
    Profile_Record p = Welded_I(1000, 8, 300, 20, 4);
    double U = -5;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Check_Shear_Buckling_Effective_Area(&p, 0, 0, 0.0, 3000, 0, 0, 400e3, 1.0, 1.1,
                                                         1, &U, list, 1, 0));
    });
    EXPECT_NEAR(0.599121, U, 3e-4);
    EXPECT_EQ(std::string::npos, text.find("Plattenbeulen"));
    EXPECT_EQ(std::string::npos, text.find("Interaktion"));
}

TEST_F(WebPanelBuckling, TensionPanelWithoutShearIsFreeOfBuckling) {
    for (int method = 0; method < 2; method++) {
        Profile_Record p = Welded_I(1000, 8, 300, 20, 4);
        double U = -5;
        std::string text = Listed([&](FILE *list) {
            int r = method ? Check_Shear_Buckling_Effective_Area(&p, 1, 1, 10, 3000, -500e3, 0, 0,
                                                                 1.0, 1.1, 1, &U, list, 1, 0)
                           : Check_Reduced_Stress_Method(&p, 1, 1, 10, 3000, -500e3, 0, 0, 1.0, 1.1,
                                                         1, &U, list, 1);
            EXPECT_EQ(0, r);
        });
        EXPECT_EQ(0.0, U);
        // sigma = -500000/(19680 + 960·5) = -20.4 N/mm² with the web plate's half thickness.
        EXPECT_NE(std::string::npos,
                  text.find("Spannungen ╠╬\\o╬r = -20.4 N/mm²,  ╠╬\\u╬r = -20.4 N/mm²,  Í = 0.0 "
                            "N/mm²  ê  keine Beulgefahr"))
            << text;
        // The section is handed back as given.
        EXPECT_EQ(8.0, p.t_w);
        EXPECT_NEAR(19680.0, p.A, 0.01);
    }
}

TEST_F(WebPanelBuckling, WebPlatesThickenTheWeb) {
    // One plate of 10 mm on a 10 mm web: 15 mm for plate buckling (n t_s/2), 20 mm for shear
    // (t_s once); two plates: 20 mm for plate buckling, still 20 mm for shear.
    struct Case {
        int n;
        const char *plate, *shear;
    } cases[] = {{1, "t╬\\w╬r = 15.0 mm", "t╬\\w╬r = 20.0 mm"},
                 {2, "t╬\\w╬r = 20.0 mm", "t╬\\w╬r = 20.0 mm"}};
    for (const Case &c : cases) {
        Profile_Record p = Welded_I(1000, 10, 300, 20, 4);
        double U = 0;
        std::string text = Listed([&](FILE *list) {
            Check_Shear_Buckling_Effective_Area(&p, c.n, 1, 10, 3000, 0, 1000e6, 300e3, 1.0, 1.1, 1,
                                                &U, list, 2, 0);
        });
        EXPECT_NE(std::string::npos, text.find(std::string("Vergrößerung der Stegdicke auf ") +
                                               c.plate + " (analog Gk 2"))
            << text;
        EXPECT_NE(std::string::npos, text.find(std::string("Vergrößerung der Stegdicke auf ") +
                                               c.shear + " (analog Gk 1"))
            << text;
        std::string reduced = Listed([&](FILE *list) {
            Check_Reduced_Stress_Method(&p, c.n, 1, 10, 3000, 0, 1000e6, 300e3, 1.0, 1.1, 1, &U,
                                        list, 2);
        });
        EXPECT_NE(std::string::npos,
                  reduced.find(std::string("Vergrößerung der Stegdicke auf ") + c.plate))
            << reduced;
        EXPECT_EQ(10.0, p.t_w);
        EXPECT_NEAR(2 * 6000 + 960 * 10, p.A, 0.01);
    }
}

TEST_F(WebPanelBuckling, ReducedStressPureShearIgnoresStressesWithoutPlateFlag) {
    // P off: the edge stresses of M = 1000 kNm are dropped; tau = 400000/7680 = 52.083 N/mm²,
    // tau_Rd = chi_w f_y/(√3 gamma_M1) = 0.672124·235/1.905256 = 82.9007, U = 0.628264.
    Profile_Record p = Welded_I(1000, 8, 300, 20, 4);
    double U = -5;
    EXPECT_EQ(0, Check_Reduced_Stress_Method(&p, 0, 0, 0.0, 3000, 0, 1000e6, 400e3, 1.0, 1.1, 1, &U,
                                             nullptr, 0));
    EXPECT_NEAR(0.628264, U, 3e-4);
    // With S off as well nothing is left to verify.
    EXPECT_EQ(0, Check_Reduced_Stress_Method(&p, 0, 0, 0.0, 3000, 0, 1000e6, 400e3, 1.0, 1.1, 0, &U,
                                             nullptr, 0));
    EXPECT_EQ(0.0, U);
}

TEST_F(WebPanelBuckling, ReducedStressShortPanelBucklesLikeAColumn) {
    // Stiffeners 500 mm apart: a/c_w = 500/948.686 = 0.527. N = 800 kN alone: sigma = 800000/
    // 19680 = 40.650 N/mm² on the whole web (psi = 1). sigma_cr,p = 4 x 189800 (8/948.686)²
    // = 53.987, lambda_p = 2.08636, rho = (2.08636 - 0.22)/2.08636² = 0.428763;
    // sigma_cr,c = 189800 (8/500)² = 48.589, xi = 53.987/48.589 - 1 = 0.111104,
    // lambda_c = 2.19921, Phi = 0.5 (1 + 0.21 x 1.99921 + 2.19921²) = 3.128168,
    // chi_c = 0.186819 (curve a), rho_x = (0.428763 - 0.186819) x 0.111104 x 1.888896
    // + 0.186819 = 0.237594; U = 40.650 x 1.1/(0.237594 x 235) = 0.80086
    // (plate-like alone 0.44378). As long as it is wide (a = 948.686) the flag stays off.
    Profile_Record p = Welded_I(1000, 8, 300, 20, 4);
    double U = -5;
    EXPECT_EQ(0, Check_Reduced_Stress_Method(&p, 0, 1, 0.0, 500, 800e3, 0, 0, 1.0, 1.1, 0, &U,
                                             nullptr, 0));
    EXPECT_NEAR(0.80086, U, 3e-4);
    EXPECT_EQ(0, Check_Reduced_Stress_Method(&p, 0, 1, 0.0, 948.6862915010153, 800e3, 0, 0, 1.0,
                                             1.1, 0, &U, nullptr, 0));
    EXPECT_NEAR(40.650 * 1.1 / (0.428763 * 235), U, 3e-4);
}

TEST_F(WebPanelBuckling, EffectiveSectionSketchStandsBesideTheResistances) {
    // N = 1000 kN, M = 1000 kNm: web edge stresses -85.83 and 187.46 N/mm² (psi = -0.45787),
    // k_sigma = 7.81 - 6.29 psi + 9.78 psi² = 12.7403, sigma_E = 189800 (8/948.686)² = 13.497,
    // lambda_p = √(235/(k sigma_E)) = 1.16904, rho = (lambda_p - 0.055 (3 + psi))/lambda_p²
    // = 0.75310; b_c = 650.74, b_eff = 490.07, b_e1 = 196.03 at the compressed bottom edge,
    // b_t = 297.95, hole l_h = 160.67 mm centred 697.98 mm below the top: A_eff = 18394.6 mm²,
    // z_s,eff = 486.17 mm (gross 500). Effective web parts: 591.99 mm above the hole, 196.03
    // mm below it.
    struct Case {
        int level, option;
        bool sketch;
    } cases[] = {{1, 1, true}, {2, 1, true}, {1, 0, false}, {0, 1, false}};
    double U_plain = -5;
    Profile_Record q = Welded_I(1000, 8, 300, 20, 4);
    EXPECT_EQ(0, Check_Shear_Buckling_Effective_Area(&q, 0, 1, 0.0, 3000, 1000e3, 1000e6, 0, 1.0,
                                                     1.1, 0, &U_plain, nullptr, 1, 0));
    for (const Case &c : cases) {
        Profile_Record p = Welded_I(1000, 8, 300, 20, 4);
        double U = -5;
        std::string text = Listed([&](FILE *list) {
            EXPECT_EQ(0, Check_Shear_Buckling_Effective_Area(&p, 0, 1, 0.0, 3000, 1000e3, 1000e6, 0,
                                                             1.0, 1.1, 0, &U, list, c.level,
                                                             c.option));
        });
        SCOPED_TRACE(text);
        EXPECT_DOUBLE_EQ(U_plain, U); // the sketch changes no number
        size_t block = text.find("#SHOWGRAFIC");
        EXPECT_EQ(c.sketch, block != std::string::npos);
        if (c.level >= 1) {
            EXPECT_NE(std::string::npos,
                      text.find("Schwerpunktabstand von oben z╬\\s,eff╬r = 486.2 mm"));
            // The resistances stand at one tab stop of 11 cm: the block they open sets it.
            size_t label = text.find("Traglasten ╬t");
            ASSERT_NE(std::string::npos, label);
            size_t stops = text.rfind("\n0x0 1\n2 11\n", label);
            ASSERT_NE(std::string::npos, stops) << "no tab stop at 11 cm";
            EXPECT_GT(stops, text.find("Schwerpunktabstand"));
            EXPECT_GT(text.find("#END_OF_TEXT", stops), label);
        }
        if (!c.sketch) {
            EXPECT_NE(std::string::npos, text.find(" kN,  M╬\\Rd╬r"));
            continue;
        }
        // The resistances stand one under the other left of the sketch.
        EXPECT_NE(std::string::npos, text.find("╬tM╬\\Rd╬r = (f")) << "line break and tab";
        EXPECT_EQ(std::string::npos, text.find(" kN,  M╬\\Rd╬r"));
        EXPECT_LT(text.find("Traglasten"), block);
        std::string graphic = text.substr(block, text.find("\n -1\n", block) - block);
        for (const char *record : {"\n 8 6\n", "\n 7 9\n", "\n 4 1\n", "\n 38 0   0\n"})
            EXPECT_NE(std::string::npos, graphic.find(record)) << record;
        // Dimensions (whole mm, the tenth raised): z_s,eff from the top, the two web parts.
        for (const char *length : {"«486»", "«592»", "«196»"})
            EXPECT_NE(std::string::npos, graphic.find(length)) << length << "\n" << graphic;
        EXPECT_NE(std::string::npos, graphic.find("«2»\n")) << graphic;
        EXPECT_NE(std::string::npos, text.find("Nachweis: ", block));
        // The section is handed back as given.
        EXPECT_EQ(8.0, p.t_w);
    }
}

TEST_F(WebPanelBuckling, SketchOfAnUnmovedCentroidShowsNoWebParts) {
    // Uniform compression (2000 kN): the hole lies centred (psi = 1, b_e1 = b_e2), z_s,eff stays
    // at 500 mm and only that dimension is drawn.
    Profile_Record p = Welded_I(1000, 8, 300, 20, 4);
    double U = -5;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Check_Shear_Buckling_Effective_Area(&p, 0, 1, 0.0, 3000, 2000e3, 0, 0, 1.0,
                                                         1.1, 0, &U, list, 1, 1));
    });
    EXPECT_NEAR(0.55463, U, 1e-4);
    size_t block = text.find("#SHOWGRAFIC");
    ASSERT_NE(std::string::npos, block) << text;
    std::string graphic = text.substr(block);
    EXPECT_NE(std::string::npos, graphic.find("«500»")) << graphic;
    // Only one dimension: no web parts beside the hole.
    int lengths = 0;
    for (size_t at = graphic.find("«"); at != std::string::npos; at = graphic.find("«", at + 1))
        if (at + 1 < graphic.size() && std::isdigit(static_cast<unsigned char>(graphic[at + 1])))
            lengths++;
    EXPECT_EQ(1, lengths) << graphic;
}

} // namespace
