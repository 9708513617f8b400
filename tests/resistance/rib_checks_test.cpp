#include "resistance/rib_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "component/result_memory.h"
#include "oli/paragraph.h"
#include "resistance/rib_checks_internal.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_files.h"

namespace {

// Hand calculations after EN 1993-1-8 (S235: f_y 235, f_u 360, beta_w 0.8; gamma_M0 1.0,
// gamma_M2 1.25): f_vw,d = 360/(√3*0.8*1.25) = 207.85 N/mm², f_1w,d = 360, f_2w,d = 259.2.
class RibChecks : public ::testing::Test {
  protected:
    Profile_Record column;
    Steel_Plate rib;

    void SetUp() override {
        Reset();
        // HE 300 B: h 300, t_w 11, b 300, t_f 19, r 27; d_w = 300 - 2*19 - 2*27 = 208.
        Init_Profile_Record(&column);
        column.type = 5;
        column.rolled = 1;
        column.h = 300;
        column.t_w = 11;
        column.b_fo = column.b_fu = 300;
        column.t_fo = column.t_fu = 19;
        column.r = 27;
        column.d_w = 208;
        Reset_Steel_Material(&column.material);
        Prepare_Steel_Material(&column.material, 19, nullptr, 0, nullptr);
        rib = Plate(12, 0, 0);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        test_support::Reset_Process_State();
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
    }

    static Steel_Plate Plate(double t, double b, double l) {
        Steel_Plate p;
        Init_Steel_Plate(&p);
        Reset_Steel_Material(&p.material);
        p.t = t;
        p.b = b;
        p.l = l;
        Prepare_Steel_Material(&p.material, t, nullptr, 0, nullptr);
        return p;
    }

    static std::string Listed(const std::function<void(FILE *)> &prints) {
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }

    // Compression rib pair under 400 kN in the HE 300 B.
    int Pair(int cross_section, int method, double r_st, double a, double s_c, double *U,
             double *share = nullptr, FILE *list = nullptr, int level = 0) {
        return Calc_Rib_Dimensions_Forces(&column, RIB_KIND_COMPRESSION, cross_section, method,
                                          400e3, 2, &rib, r_st, a, a, s_c, 1.0, 1.25, U, share,
                                          list, level);
    }
};

// Rib pair, full depth (three-sided), corner cut 1.5 r = 40.5: b_R = (300-11)/2 = 144.5,
// b_1 = 104, e_F = 92.5, l_R = 262, l_1 = 181, e_H = 262.
// F = 200 kN * (300-54-11)/300 = 156.667 kN, H = F * 92.5/262 = 55.312 kN, web 86.667 kN.
// At the flange: (F² + 3H²)^½ = 183.64 kN against 104*12*235 = 293.28 kN: U = 0.62615.
// At the web in shear: 156.667 against 181*12*235/√3 = 294.69 kN: U = 0.53163.
// Flange welds (a 5): per weld F/(2 b_1) = 753.2 N/mm across, H/(2 b_1) = 265.9 along;
//   directional: sigma = tau_perp = 106.52, tau_par = 53.18, sigma_1 = 232.10: U = 0.64473;
//   simplified: 798.8 / (207.85*5) = 0.76862.
// Web welds: F/(2 l_1) = 432.8 N/mm along: U = 0.41644 by either method.
TEST_F(RibChecks, RibPairByDirectionalAndSimplifiedMethod) {
    double U = -1, share = -1;
    EXPECT_EQ(0, Pair(1, 1, 0.0, 5, 0.0, &U, &share));
    EXPECT_NEAR(0.64473, U, 1e-4);
    EXPECT_NEAR(86666.7, share, 0.1);
    EXPECT_EQ(0, Pair(1, 0, 0.0, 5, 0.0, &U));
    EXPECT_NEAR(0.76862, U, 1e-4);
    // Cross-sections alone.
    EXPECT_EQ(0, Pair(1, 1, 0.0, 0.0, 0.0, &U));
    EXPECT_NEAR(0.62615, U, 1e-4);
    // Welds alone.
    EXPECT_EQ(0, Pair(0, 1, 0.0, 5, 0.0, &U));
    EXPECT_NEAR(0.64473, U, 1e-4);
}

TEST_F(RibChecks, RibDimensionLines) {
    std::string text = Listed([&](FILE *list) {
        double U;
        Pair(1, 1, 0.0, 5, 0.0, &U, nullptr, list, 2);
    });
    EXPECT_NE(std::string::npos, text.find("╬_Abmessungen, Hebelarme, Kräfte je Rippe\n"));
    EXPECT_NE(
        std::string::npos,
        text.find("b╬\\R╬r = 144.5 mm (maximale Breite),  b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 104.0 mm,"
                  "  e╬\\F╬r = b╬\\R╬r-0.5╬/.╬rb╬\\1╬r = 92.5 mm  mit  r╬\\R╬r = 40.5 mm\n"));
    EXPECT_NE(std::string::npos, text.find("dreiseitiger Rippenanschluss:\n"));
    EXPECT_NE(std::string::npos, text.find("l╬\\R╬r = h-2╬/.╬rt╬\\f╬r = 262.0 mm,  "));
    EXPECT_NE(
        std::string::npos,
        text.find("F = 0.5╬/.╬rF╬\\c,Ed╬r ╬/.╬r (b╬\\f╬r-2╬/.╬rr-t╬\\w╬r)/b╬\\f╬r = 156.67 kN,"
                  "  H = F ╬/.╬r e╬\\F╬r/e╬\\H╬r = 55.31 kN\n"));
    EXPECT_NE(std::string::npos, text.find("Steglastanteil F╬\\c,Ed╬r - 2╬/.╬rF = 86.67 kN\n"));
    EXPECT_NE(std::string::npos, text.find("Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\s╬r) = F / "
                                           "(2╬/.╬rb╬\\1╬r) = 7.53 kN/cm,  F╬\\Ed╬r(Í╬\\p╬r) = H / "
                                           "(2╬/.╬rb╬\\1╬r) = 2.66 kN/cm\n"));
    EXPECT_EQ(std::string::npos, text.find(" nan"));
    EXPECT_EQ(std::string::npos, text.find(" inf"));
}

TEST_F(RibChecks, NoCornerCutKeepsTheWholeBreadth) {
    std::string text = Listed([&](FILE *list) {
        double U;
        Pair(1, 1, -1.0, 5, 0.0, &U, nullptr, list, 2);
    });
    EXPECT_NE(std::string::npos, text.find("b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 144.5 mm,"));
}

TEST_F(RibChecks, ContactShareRelievesTheWelds) {
    // 75 % by contact: the weld line forces times 0.25; 0.76862 * 0.25.
    double U = 0;
    std::string text = Listed([&](FILE *list) { Pair(0, 0, 0.0, 5, 0.75, &U, nullptr, list, 1); });
    EXPECT_NEAR(0.19215, U, 1e-4);
    EXPECT_NE(std::string::npos, text.find("75% Spannungsabtrag über Druckkontakt\n"));
    // A tension stiffener has no contact share.
    EXPECT_EQ(0, Calc_Rib_Dimensions_Forces(&column, RIB_KIND_TENSION, 0, 0, 400e3, 2, &rib, 0.0, 5,
                                            5, 0.75, 1.0, 1.25, &U, nullptr, nullptr, 0));
    EXPECT_NEAR(0.76862, U, 1e-4);
}

TEST_F(RibChecks, ShortRibIsConnectedOnTwoSides) {
    // l_st 150: l_1 = 109.5, e_H = 150 - 36.5 = 113.5, H = 127.68 kN;
    // flange (F² + 3H²)^½ / 293.28 = 0.92409; web (H² + 3F²)^½ / (109.5*12*235) = 0.97119.
    rib.l = 150;
    double U = 0;
    std::string text = Listed([&](FILE *list) { Pair(1, 1, 0.0, 0.0, 0.0, &U, nullptr, list, 2); });
    EXPECT_NEAR(0.97119, U, 1e-4);
    EXPECT_NE(std::string::npos, text.find("zweiseitiger Rippenanschluss:\n"));
    EXPECT_NE(std::string::npos, text.find("e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = 113.5 mm,  "));
    // Only the cross-sections: no weld group at a throat of 0.1 mm.
    EXPECT_EQ(std::string::npos, text.find("Schweißnähte"));
}

TEST_F(RibChecks, SlenderRibFailsItsPrecondition) {
    // 6 mm: c/t = 24.1, class 4 even at the rib's low stress: no check, result 1, U 0.
    rib = Plate(6, 0, 0);
    double U = -1;
    EXPECT_EQ(1, Pair(1, 1, 0.0, 5, 0.0, &U));
    EXPECT_EQ(0.0, U);
}

TEST_F(RibChecks, RibWithoutBreadthCannotBeVerified) {
    rib.b = 40.5; // b_1 = b_R - r_R = 0
    double U = -1;
    EXPECT_EQ(1, Pair(1, 1, 0.0, 5, 0.0, &U));
    EXPECT_EQ(0.0, U);
}

TEST_F(RibChecks, RibActsWithinTheRoundingTolerance) {
    struct Case {
        int result;
        double U;
        int acts;
    } cases[] = {{0, 0.8, 1},   {0, 1.0, 1},   {0, 1.0005, 1},
                 {0, 1.001, 1}, {0, 1.002, 0}, {1, 0.5, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(c.acts, _Rib_Check_Acts(c.result, c.U)) << c.result << " " << c.U;
}

// Triangular rib 100 x 100 x 10, cut-out 15: d = 85, x = 0.5*85+15 = 57.5,
// y = 2/3*85+15 = 71.667. Leg at the column S_1 = 149.58 kN, at the beam S_2 = 134.16 kN
// governs: H = 199.75 kN / (3 (y/x)² + 1)^½ = 83.958 kN, F = H y/x = 104.644 kN.
// The rib's own check then gives U = 1.000 at the beam (its limit by construction).
TEST_F(RibChecks, TriangularRibAddsTheForceOfItsLegs) {
    rib = Plate(10, 100, 100);
    EXPECT_NEAR(104643.9, Check_Triangular_Rib(&rib, nullptr, 0, 15, 5, 1.0, 1.25), 0.5);
    // Without welds only the legs and the rib's check limit it.
    EXPECT_NEAR(104643.9, Check_Triangular_Rib(&rib, nullptr, 0, 15, 0, 1.0, 1.25), 0.5);
    // Welds of 3 mm: S_w = 2 * 207.85 * 3 * 85 = 106.00 kN < S_2 scales F to 82.679 kN.
    EXPECT_NEAR(82679.4, Check_Triangular_Rib(&rib, nullptr, 0, 15, 3, 1.0, 1.25), 0.5);
    std::string text =
        Listed([&](FILE *list) { Check_Triangular_Rib(&rib, list, 1, 15, 5, 1.0, 1.25); });
    EXPECT_NE(std::string::npos, text.find("╬_Dreieckrippe\n"));
    EXPECT_NE(std::string::npos, text.find("Zusatztragfähigkeit durch eine Dreieckrippe "
                                           "úF╬\\c,f,Rd╬r = F = 104.64 kN\n"));
    text = Listed([&](FILE *list) { Check_Triangular_Rib(&rib, list, 2, 15, 5, 1.0, 1.25); });
    EXPECT_NE(std::string::npos,
              text.find("Zulässige Schnittgrößen am Träger F╬\\2╬r = 104.64 kN,  "
                        "H╬\\2╬r = 83.96 kN  ê  S╬\\2╬r = 134.16 kN\n"));
    EXPECT_NE(std::string::npos, text.find("Nachweise für F = 104.64 kN:\n"));
    EXPECT_EQ(std::string::npos, text.find("unwirksam"));
}

TEST_F(RibChecks, TriangularRibThatFailsItsCheckDoesNotAct) {
    // Legs 100 (column) and 60 (beam): the column leg governs with F = 78.36 kN,
    // H = 41.00 kN; the rib's check at the beam gives (H² + 3F²)^½ = 168.7 kN against
    // 45*10*235 = 105.75 kN with its own H = F*57.5/45: U = 1.59.
    rib = Plate(10, 100, 60);
    std::string text = Listed(
        [&](FILE *list) { EXPECT_EQ(0.0, Check_Triangular_Rib(&rib, list, 1, 15, 5, 1.0, 1.25)); });
    EXPECT_NE(std::string::npos, text.find("Dreieckrippe unwirksam "));
}

TEST_F(RibChecks, TriangularRibWithoutConnectedLength) {
    rib = Plate(10, 100, 15);
    std::string text = Listed(
        [&](FILE *list) { EXPECT_EQ(0.0, Check_Triangular_Rib(&rib, list, 2, 15, 5, 1.0, 1.25)); });
    EXPECT_EQ("", text);
    EXPECT_EQ(0.0, Check_Triangular_Rib(&rib, nullptr, 2, 15, 5, 1.0, 1.25));
    // A negative cut-out counts as none instead of moving the leg centroids past the corner.
    rib = Plate(10, 100, 100);
    double none = Check_Triangular_Rib(&rib, nullptr, 0, 0, 5, 1.0, 1.25);
    EXPECT_GT(none, 0.0);
    EXPECT_DOUBLE_EQ(none, Check_Triangular_Rib(&rib, nullptr, 0, -300, 5, 1.0, 1.25));
}

// Head plate 20 x 300 on the HE 300 B in compression, 500 kN: outstand 144.5/20, class 1;
// N_c,Rd = 300*20*235 = 1410 kN: U = 0.35461. Butt weld to the flange (t_f 19):
// 500 kN / 300 mm / 19 mm = 87.72 N/mm²: U = 87.72/259.2 = 0.33842 (condition 2).
// Web welds a 7 over d_w 208: 500 kN / 416 mm = 1201.9 N/mm along, tau = 171.70:
// √3 * 171.70 / 360 = 0.82611.
TEST_F(RibChecks, HeadPlateInCompression) {
    Steel_Plate head = Plate(20, 300, 300);
    double U = -1;
    EXPECT_EQ(0, Check_Head_Plate(&column, HEAD_PLATE_COMPRESSION, 1, 500e3, &head, 1, 19, 7, 1.0,
                                  1.25, &U, nullptr, 0));
    EXPECT_NEAR(0.82611, U, 1e-4);
    // Without welds only the cross-section.
    EXPECT_EQ(0, Check_Head_Plate(&column, HEAD_PLATE_COMPRESSION, 1, 500e3, &head, 1, 0.1, 0.0,
                                  1.0, 1.25, &U, nullptr, 0));
    EXPECT_NEAR(0.35461, U, 1e-5);
    // Flange weld alone (web welds left out).
    EXPECT_EQ(0, Check_Head_Plate(&column, HEAD_PLATE_TENSION, 1, 500e3, &head, 1, 19, 0.0, 1.0,
                                  1.25, &U, nullptr, 0));
    EXPECT_NEAR(0.35461, U, 1e-5); // tension: min(1410, 0.9*6000*360/1.25) = 1410 kN governs
}

TEST_F(RibChecks, HeadPlateWithoutBreadthTakesTheFlangeWidth) {
    Steel_Plate head = Plate(20, 0, 300);
    double U = -1;
    std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Check_Head_Plate(&column, HEAD_PLATE_COMPRESSION, 1, 500e3, &head, 1, 19, 7,
                                      1.0, 1.25, &U, list, 2));
    });
    EXPECT_NEAR(0.82611, U, 1e-4);
    EXPECT_NE(std::string::npos, text.find("t╬\\pk╬r = 20.0 mm, b╬\\pk╬r = 300.0 mm,  "
                                           "l╬\\pk╬r = 300.0 mm\n"));
}

TEST_F(RibChecks, FlangeWeldLineForceButtAndDoubleFillet) {
    // Welded section: no root radii. Simplified method, line force per weld.
    column.rolled = 0;
    Steel_Plate head = Plate(20, 300, 300);
    double U = 0;
    std::string butt = Listed([&](FILE *list) {
        Check_Head_Plate(&column, HEAD_PLATE_TENSION, 0, 500e3, &head, 1, 19, 0.0, 1.0, 1.25, &U,
                         list, 1);
    });
    EXPECT_NE(std::string::npos,
              butt.find("Bemessungsgröße:  F╬\\Ed╬r = F / b╬\\z╬r = 16.67 kN/cm"));
    // 1666.7 N/mm against 207.85*19 = 3949.1 N/mm.
    EXPECT_NEAR(0.42204, U, 1e-4);
    std::string fillet = Listed([&](FILE *list) {
        Check_Head_Plate(&column, HEAD_PLATE_TENSION, 0, 500e3, &head, 0, 7, 0.0, 1.0, 1.25, &U,
                         list, 1);
    });
    EXPECT_NE(std::string::npos,
              fillet.find("Bemessungsgröße:  F╬\\Ed╬r = 0.5╬/.╬rF / b╬\\z╬r = 8.33 kN/cm"));
    // 833.3 N/mm against 207.85*7 = 1454.9 N/mm: 0.57277 (above the section's 0.35461).
    EXPECT_NEAR(0.57277, U, 1e-4);
}

TEST_F(RibChecks, HeadPlateAtLevelZeroWritesTheCheckLinesOnly) {
    Steel_Plate head = Plate(20, 300, 300);
    double U = 0;
    std::string text = Listed([&](FILE *list) {
        Check_Head_Plate(&column, HEAD_PLATE_COMPRESSION, 1, 500e3, &head, 1, 0.0, 0.0, 1.0, 1.25,
                         &U, list, 0);
    });
    EXPECT_NE(std::string::npos, text.find("Querschnitt:  F╬\\Ed╬r = 500.00 kN  <  F╬\\Rd╬r = "
                                           "1410.00 kN  ê  U = 0.355  <  1"));
    EXPECT_EQ(std::string::npos, text.find("Bemessungsgröße"));
}

TEST_F(RibChecks, HeadPlateWebWeldsNeedAWebDepth) {
    column.d_w = 0;
    Steel_Plate head = Plate(20, 300, 300);
    double U = -1;
    EXPECT_EQ(1, Check_Head_Plate(&column, HEAD_PLATE_COMPRESSION, 0, 500e3, &head, 1, 0.0, 7, 1.0,
                                  1.25, &U, nullptr, 0));
    EXPECT_NEAR(0.35461, U, 1e-5);
}

} // namespace

namespace {

// Whole reports, reviewed: the rib pair at detail 2 by the directional method, and the head
// plate with double fillet welds by the simplified method at detail 3.
TEST_F(RibChecks, ReportsAtFullDetail) {
    test_files::Expect_Golden("rib_pair_directional.txt", Listed([&](FILE *list) {
                                  double U;
                                  Pair(1, 1, 0.0, 5, 0.0, &U, nullptr, list, 2);
                              }));
    Steel_Plate head = Plate(20, 300, 300);
    test_files::Expect_Golden("head_plate_simplified.txt", Listed([&](FILE *list) {
                                  double U;
                                  Check_Head_Plate(&column, HEAD_PLATE_COMPRESSION, 0, 500e3, &head,
                                                   0, 7, 7, 1.0, 1.25, &U, list, 3);
                              }));
}

} // namespace

// A run of the joint checks keeps, without a list, the rib's steel, the resistances of its
// cross-sections and its input-checked weld connections. A stiffener checked from them gives
// the utilisation and the status bit for bit as one computed afresh: tension and
// compression ribs, a two-sided short rib, a diagonal, both weld methods, contact, forces
// from zero to beyond the resistance, a thin rib whose class the force sets and one without
// lever arms; a rib that differs in one input is computed afresh,
// and a list is written in full.
TEST_F(RibChecks, KeptPartsGiveTheSameCheckAsComputedAfresh) {
    struct Case {
        int kind, cross_section, method;
        double t, b, l, r_st, a, s_c, gamma_M2;
        bool kept = true; // a rib without lever arms keeps nothing
    };
    const Case cases[] = {
        {RIB_KIND_COMPRESSION, 1, 1, 12, 0, 0, 0, 5, 0.0, 1.25},
        {RIB_KIND_COMPRESSION, 1, 0, 12, 0, 0, 0, 5, 0.4, 1.25},
        {RIB_KIND_TENSION, 1, 1, 10, 120, 0, 20, 4, 0.0, 1.25},
        {RIB_KIND_TENSION, 0, 0, 10, 120, 0, -1, 4, 0.0, 1.25},
        {RIB_KIND_COMPRESSION, 1, 1, 15, 100, 150, 15, 6, 0.25, 1.25},
        {RIB_KIND_DIAGONAL, 1, 1, 12, 0, 0, 20, 5, 0.0, 1.25},
        {RIB_KIND_DIAGONAL, 1, 0, 8, 0, 0, 20, 3, 0.0, 1.25},
        // gamma_M2 missing: the welds fail; a huge one leaves them no strength to check.
        {RIB_KIND_TENSION, 0, 1, 10, 120, 0, 20, 4, 0.0, 0.0},
        {RIB_KIND_TENSION, 0, 1, 10, 120, 0, 20, 4, 0.0, 1e9},
        // Narrower than the radius it clears: no lever arm, never verified.
        {RIB_KIND_COMPRESSION, 1, 1, 12, 15, 0, 20, 5, 0.0, 1.25, false},
        // A thin compression rib: its class follows the force, up to one that buckles.
        {RIB_KIND_COMPRESSION, 1, 1, 5, 0, 0, 0, 4, 0.0, 1.25},
        {RIB_KIND_DIAGONAL, 1, 0, 5, 0, 0, 20, 3, 0.3, 1.25},
    };
    const double forces[] = {0.0, 1.0, 150e3, 400e3, 900e3, 2500e3, 400e3, 150e3};
    for (size_t c = 0; c < sizeof cases / sizeof cases[0]; c++) {
        const Case &k = cases[c];
        const Steel_Plate plate = Plate(k.t, k.b, k.l);
        auto check = [&](double F, const Steel_Plate &p, double *U, FILE *list, int level) {
            return Calc_Rib_Dimensions_Forces(&column, k.kind, k.cross_section, k.method, F, 2, &p,
                                              k.r_st, k.a, k.a, k.s_c, 1.0, k.gamma_M2, U, nullptr,
                                              list, level);
        };
        double U_fresh[8];
        int fresh[8];
        Set_Component_Result_Memory(0);
        for (int i = 0; i < 8; i++)
            fresh[i] = check(forces[i], plate, &U_fresh[i], nullptr, 0);
        Set_Component_Result_Memory(1);
        const unsigned hits = _Rib_Memory_Hits();
        for (int round = 0; round < 2; round++)
            for (int i = 0; i < 8; i++) {
                double U = -5.0;
                EXPECT_EQ(fresh[i], check(forces[i], plate, &U, nullptr, 0)) << c << " " << i;
                EXPECT_EQ(0, std::memcmp(&U_fresh[i], &U, sizeof U))
                    << c << " " << i << ": " << U << " against " << U_fresh[i];
            }
        if (k.kept) {
            EXPECT_GT(_Rib_Memory_Hits(), hits) << c;
        } else {
            EXPECT_EQ(1, fresh[7]) << c;
        }

        // A thinner rib, another steel: not taken for the kept parts.
        Steel_Plate thin = Plate(k.t - 2.0, k.b, k.l);
        Steel_Plate other = plate;
        other.material.fy = other.material.fy_40 = 355.0;
        other.material.fu = other.material.fu_40 = 490.0;
        for (const Steel_Plate *p : {&thin, &other}) {
            double U_0 = 0.0, U_1 = 0.0;
            Set_Component_Result_Memory(0);
            const int s_0 = check(400e3, *p, &U_0, nullptr, 0);
            Set_Component_Result_Memory(1);
            check(400e3, plate, &U_1, nullptr, 0);
            EXPECT_EQ(s_0, check(400e3, *p, &U_1, nullptr, 0)) << c;
            EXPECT_EQ(0, std::memcmp(&U_0, &U_1, sizeof U_0)) << c;
        }

        // A list at every level is written in full.
        for (int level = 0; level <= 2; level++) {
            double U_0 = 0.0, U_1 = 0.0;
            Set_Component_Result_Memory(0);
            const std::string text =
                Listed([&](FILE *list) { check(400e3, plate, &U_0, list, level); });
            Set_Component_Result_Memory(1);
            EXPECT_EQ(text, Listed([&](FILE *list) { check(400e3, plate, &U_1, list, level); }))
                << c << " level " << level;
            EXPECT_EQ(U_0, U_1) << c;
        }
        Reset_Component_Result_Memory();
    }
}
