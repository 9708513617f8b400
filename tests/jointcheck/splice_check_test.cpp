#include "jointcheck/splice_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "jointcheck/splice_internal.h"
#include "jointcheck/splice_table.h"
#include "jointcheck/splice_web.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "tests/jointcheck/splice_fixture.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using splice_test::Has;

class SpliceCheck : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record = {};
    Joint_Geometry &g = record.geometry;
    Load_Case_Result result = {};

    void SetUp() override { Use(splice_test::HEB260()); }
    void TearDown() override { Release_Joint(&record); }

    void Use(const Profile_Record &beam) {
        Release_Joint(&record);
        record = {};
        splice_test::Set_Splice_Joint(&record, beam);
        splice_test::Derive_Splice(&g);
        record.options.result_detail = 1;
        record.options.print_sketches = 0;
        record.options.print_intermediate_results = 0;
        record.loaded_case_count = 1;
        record.checks_active = 1;
        record.switch_9 = 0;  // elastic section check at the cut
        record.switch_11 = 1; // section check at the cut
        result = {};
    }
    // Forces of both connections (kN, kNm): the splice takes N_Ed = -N, M_Ed = -M.
    void Forces(double N, double M, double V) {
        for (Side_Result &s : result.side) {
            s.N_d = N * 1e3;
            s.M_d = M * 1e6;
            s.V_d = V * 1e3;
        }
    }
    std::string Checked(int *code, int load_case = 0) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            *code = Check_Splice_Plates(&record, load_case, &result, list, 0);
            Close_Oli_Paragraph(list);
        });
    }
    // The left beam's results lie in the first block, the right beam's in the second.
    Splice_Result &Left() { return result.side[0].splice; }
    Splice_Result &Right() { return result.side[1].splice; }
};

// Default sets on two HEB 260: outer plate 8 x 260 = 2080 mm2, inner plates 8 x 100 = 800 mm2
// each: f_a = 2080 / 3680 = 56.5 %, f_i = 800 / 3680 = 21.7 %.
TEST_F(SpliceCheck, PlateSharesAndSingleSideMode) {
    Forces(0.0, -100.0, 0.0);
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(0, code) << text;
    EXPECT_TRUE(Has(text, "Lastanteile: Außenlasche f╬\\a╬r = 56.5%,  je Innenlasche f╬\\i╬r = "
                          "21.7%"))
        << text;
    EXPECT_TRUE(Has(text, "Es wird nur eine Trägerseite betrachtet.")) << text;
    EXPECT_TRUE(Has(text, "Nachweisergebnis")) << text;
    EXPECT_FALSE(Has(text, "Nachweisergebnis gesamt")) << text;
    EXPECT_FALSE(Has(text, "nan")) << text;
    EXPECT_FALSE(Has(text, "inf")) << text;
}

// Pure tension N_Ed = 1000 kN shared by the profile's stiffnesses: flanges 17.5 x 260 =
// 4550 mm2 each, web 10 x (260 - 2 x 17.5) = 2250 mm2: N_fo = 1000 x 4550 / 11350 = 400.9 kN
// on six bolts M20 10.9 in two shear planes: F_v,Rd = 2 x 0.6 x 1000 x 314.16 / 1.25 =
// 301.6 kN (EN 1993-1-8 Table 3.4), U = 66.81 / 301.6 = 0.2215. Web: N_w = 198.2 kN on nine
// bolts: U = 22.03 / 301.6 = 0.0730; shear in the middle of the pattern 99.1 kN against the
// web's 10 x 190 x 235 / sqrt3 = 257.8 kN: U = 0.3845.
TEST_F(SpliceCheck, TensionSharedByTheProfile) {
    Forces(-1000.0, 0.0, 0.0);
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(0, code) << text;
    for (Splice_Result *a : {&Left(), &Right()}) {
        EXPECT_NEAR(400.88e3, a->N_fo, 10.0);
        EXPECT_NEAR(400.88e3, a->N_fu, 10.0);
        EXPECT_NEAR(198.24e3, a->N_w, 10.0);
        EXPECT_NEAR(0.0, a->M_y_w, 1.0);
    }
    const Splice_Result &a = Right();
    EXPECT_NEAR(0.2215, a.fo_U_bolt_shear, 0.0005);
    EXPECT_NEAR(0.3845, a.w_U_bolt_shear, 0.0010);
}

// A right beam 0.0015 mm lower than the left one is an offset splice: both beams under
// chapters of their own and the closing result over both.
TEST_F(SpliceCheck, OffsetBeamsVerifyBothSides) {
    g.height_offset = 0.0015;
    splice_test::Derive_Splice(&g);
    Forces(0.0, -100.0, 20.0);
    int code = -1;
    const std::string text = Checked(&code, 2);
    EXPECT_EQ(0, code) << text;
    EXPECT_TRUE(Has(text, "Das Versatzmoment beträgt")) << text;
    EXPECT_TRUE(Has(text, "Träger rechts")) << text;
    EXPECT_TRUE(Has(text, "Träger links")) << text;
    EXPECT_TRUE(Has(text, "Nachweisergebnis gesamt")) << text;
    EXPECT_TRUE(Has(text, "max U╬\\Lf3╬r = ")) << text;
    EXPECT_FALSE(Has(text, "Es wird nur eine Trägerseite betrachtet.")) << text;
    EXPECT_GT(Left().U_beam, 0.1);
    EXPECT_GT(Right().U_beam, 0.1);
}

// Equal beams: one side stands for both. M V > 0 on the right block skips the right beam;
// the left beam must then be verified whatever the sign of its own M V.
TEST_F(SpliceCheck, SingleSideModeVerifiesOneBeamAtLeast) {
    struct Case {
        double M_right, V_right, M_left, V_left;
        bool right, left;
    };
    const Case cases[] = {
        {-100.0, 50.0, -100.0, 50.0, true, false}, // left M V < 0 after a verified right beam
        {100.0, 50.0, 100.0, -50.0, false, true},  // right skipped, left M V < 0: verified
        {100.0, 50.0, 100.0, 50.0, false, true},
        {-100.0, 0.0, -100.0, 0.0, true, true}, // V = 0: both
    };
    for (const Case &c : cases) {
        result = {};
        result.side[0].M_d = c.M_right * 1e6;
        result.side[0].V_d = c.V_right * 1e3;
        result.side[1].M_d = c.M_left * 1e6;
        result.side[1].V_d = c.V_left * 1e3;
        int code = -1;
        const std::string text = Checked(&code);
        EXPECT_EQ(0, code) << text;
        EXPECT_EQ(c.right, Right().U_beam > 0.01) << c.M_right << " " << c.V_right;
        EXPECT_EQ(c.left, Left().U_beam > 0.01) << c.M_left << " " << c.V_left;
        EXPECT_GT(result.U_max, 0.01);
    }
}

// The beam's governing value reaches the load case: stored as U_splice of the block holding
// the beam's results and folded into U_max, also when it exceeds 1.
TEST_F(SpliceCheck, SpliceUtilisationDecidesTheLoadCase) {
    for (double M : {-50.0, -400.0}) {
        result = {};
        Forces(0.0, M, 0.0);
        int code = -1;
        Checked(&code);
        EXPECT_EQ(0, code);
        EXPECT_DOUBLE_EQ(Left().U_beam, result.side[0].U_splice);
        EXPECT_DOUBLE_EQ(Right().U_beam, result.side[1].U_splice);
        EXPECT_DOUBLE_EQ(std::max(result.side[0].U_splice, result.side[1].U_splice), result.U_max);
    }
    EXPECT_GT(result.U_max, 1.0);
    // The section at the cut is taken into U_splice, not into the beam's own value.
    result = {};
    Forces(0.0, -50.0, 0.0);
    int code = -1;
    Checked(&code);
    EXPECT_GT(Right().U_sigma_cut_moved, 0.0);
    EXPECT_EQ(0.0, Right().U_sigma_cut);
    EXPECT_GE(result.side[1].U_splice, std::max(Right().U_beam, Right().U_sigma_cut_moved) - 1e-12);
}

// A web plate refused by the plate component's input check leaves the beam not computable: a
// skipped check must not pass.
TEST_F(SpliceCheck, FailedInputCheckMakesTheBeamNotComputable) {
    g.splice[SPLICE_WEB].outer_plate.t = 0.005;
    Forces(-500.0, 0.0, 0.0);
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(1, code);
    EXPECT_TRUE(Has(text, "Fehler beim Datencheck")) << text;
    EXPECT_TRUE(Has(text, "Fehler bei der Berechnung")) << text;
    EXPECT_FALSE(Has(text, "Maximale Ausnutzung")) << text;
    EXPECT_EQ(-1.0, Right().U_beam);
    EXPECT_EQ(-1.0, result.side[1].U_splice);
    EXPECT_EQ(-1.0, result.U_max);
}

// Fitted web bolts with the thread in the shear plane are refused by the shear component: the
// shear check is skipped, so the beam is not computable although its bearing passes.
TEST_F(SpliceCheck, RefusedWebBoltsMakeTheBeamNotComputable) {
    for (Splice_Bolt_Group *b :
         {&g.splice[SPLICE_WEB].right_bolts, &g.splice[SPLICE_WEB].left_bolts}) {
        b->fastener.fitted = 1;
        b->thread_in_shear_plane = 1;
    }
    Forces(0.0, -50.0, 50.0);
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(1, code);
    EXPECT_TRUE(Has(text, "Fehler beim Datencheck")) << text;
    EXPECT_EQ(-1.0, Right().U_beam);
    EXPECT_EQ(-1.0, result.U_max);
}

TEST_F(SpliceCheck, NoPlatesNoCheck) {
    for (Splice_Plate_Set &s : g.splice)
        s.has_outer_plate = 0;
    Forces(0.0, -50.0, 0.0);
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(1, code);
    EXPECT_TRUE(Has(text, "keine Laschen vorhanden  ê  kein Nachweis")) << text;
}

// Default web group of 3 x 3 bolts, p1 = 60, p2 = 65, e2 = 30, w1 = 100.
TEST_F(SpliceCheck, WebBoltPositions) {
    double y[SPLICE_WEB_MAX_BOLTS], z[SPLICE_WEB_MAX_BOLTS];
    const Splice_Plate_Set *web = &g.splice[SPLICE_WEB];
    const double ys[3] = {50.0, 110.0, 170.0}, zs[3] = {30.0, 95.0, 160.0};
    for (int beam : {1, 0}) {
        ASSERT_EQ(9, _Splice_Web_Bolt_Positions(web, &web->right_bolts, beam, y, z,
                                                SPLICE_WEB_MAX_BOLTS));
        for (int i = 0; i < 9; i++) {
            EXPECT_DOUBLE_EQ((beam == 1 ? -1.0 : 1.0) * ys[i / 3], y[i]) << i;
            EXPECT_DOUBLE_EQ(zs[i % 3], z[i]) << i;
        }
    }
    EXPECT_EQ(-1, _Splice_Web_Bolt_Positions(web, &web->right_bolts, 1, y, z, 8));
}

// The beam's end distance at the joint gap belongs to the row next to the gap (bolt 1):
// gap 20 mm gives e11 = 40 mm, alpha_b = 40 / (3 x 22) = 0.61 in the beam web there.
TEST_F(SpliceCheck, EndDistanceAtTheGapRow) {
    g.delta_s = 20.0;
    splice_test::Derive_Splice(&g);
    ASSERT_DOUBLE_EQ(40.0, g.splice[SPLICE_WEB].right_bolts.e11);
    record.options.result_detail = 2;
    Forces(-300.0, -100.0, 80.0);
    int code = -1;
    const std::string text = Checked(&code);
    const size_t web = text.find("Lochleibung╬r (getrennt");
    ASSERT_NE(std::string::npos, web) << text;
    const size_t bolt_1 = text.find("Schraube 1:", web), bolt_2 = text.find("Schraube 2:", web);
    const size_t bolt_7 = text.find("Schraube 7:", web), bolt_8 = text.find("Schraube 8:", web);
    ASSERT_NE(std::string::npos, bolt_8);
    const std::string first = text.substr(bolt_1, bolt_2 - bolt_1);
    const std::string last = text.substr(bolt_7, bolt_8 - bolt_7);
    const std::string beam_web_1 = first.substr(0, first.find("vertikal"));
    const std::string beam_web_7 = last.substr(0, last.find("vertikal"));
    EXPECT_TRUE(Has(beam_web_1, "= 0.61")) << beam_web_1;
    EXPECT_FALSE(Has(beam_web_7, "= 0.61")) << beam_web_7;
}

// Two flat bars 200 x 20 spliced by the web plates alone: the bar is the web ("Träger").
TEST_F(SpliceCheck, FlatBarsSplicedByWebPlates) {
    Profile_Record bar;
    Init_Profile_Record(&bar);
    Prepare_Profile_Silent(&bar);
    bar.h = 200.0;
    bar.t_w = 20.0;
    Prepare_Profile(&bar, nullptr, 0, "");
    Use(bar);
    g.splice[0].has_outer_plate = g.splice[2].has_outer_plate = 0;
    Forces(-100.0, -5.0, 40.0);
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(0, code) << text;
    EXPECT_FALSE(Has(text, "Lastaufteilung auf die Laschen")) << text;
    EXPECT_TRUE(Has(text, "Schrauben (Lochleibung)") || Has(text, "Laschen") ||
                Has(text, "Spannungen"))
        << text;
    EXPECT_GT(result.U_max, 0.05);
    EXPECT_LT(result.U_max, 1.0);
    EXPECT_DOUBLE_EQ(100e3, Right().N_w);
    EXPECT_DOUBLE_EQ(40e3, Right().V_z_w);
}

// Shear alone: no beam-web stress block; each web plate 8 x 190 takes half of V_z,w = 100 kN
// against V_Rd = 8 x 190 x 235 / sqrt3 = 206.23 kN (U = 100 / 412.46 = 0.2424), the beam web
// is taken 190 mm high (the plates' height, a model assumption beside its clear depth 177 mm):
// V_Rd = 10 x 190 x 235 / sqrt3 = 257.79 kN, U = 0.3879, which governs the plates' value.
TEST_F(SpliceCheck, WebInShearAloneByThePlateComponent) {
    record.options.result_detail = 2;
    Forces(0.0, 0.0, 100.0);
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(0, code) << text;
    const Splice_Result &a = Right();
    EXPECT_NEAR(100e3, a.V_z_w, 1.0);
    EXPECT_EQ(0.0, a.w_U_stress_max);
    EXPECT_TRUE(Has(text, "V╬\\Ed╬r = 100.00 kN  <  V╬\\Rd╬r/f╬\\a╬r = 412.46 kN  ê  U = 0.242"))
        << text;
    EXPECT_TRUE(Has(text, "╬HTräger╬r (Modellannahme: b = 190.0 mm)\n")) << text;
    EXPECT_TRUE(Has(text, "V╬\\Ed╬r = 100.00 kN  <  V╬\\Rd╬r = 257.79 kN  ê  U = 0.388")) << text;
    EXPECT_NEAR(100e3 / (10.0 * 190.0 * 235.0 / std::sqrt(3.0)), a.w_U_plate, 1e-5);
    // The plates come first: no stress block of the beam web before them.
    const size_t web = text.find("Schnittgrößen im Steg");
    ASSERT_NE(std::string::npos, web);
    EXPECT_LT(text.find("╬HLaschen\n", web), text.find("╬HTräger", web)) << text;
}

// 9 N and 9 kNmm count as no forces: the splice sees the shear alone, as above.
TEST_F(SpliceCheck, ForcesBelowTenNewtonAndAHundredthKilonewtonMetreAreNone) {
    Forces(-0.009, -0.009e-3 * 1e3, 100.0);
    int code = -1;
    Checked(&code);
    EXPECT_EQ(0, code);
    const Splice_Result &a = Right();
    EXPECT_EQ(0.0, a.N_w);
    EXPECT_EQ(0.0, a.M_y_w);
    EXPECT_EQ(0.0, a.N_fo);
    EXPECT_EQ(0.0, a.w_U_stress_max);
    EXPECT_NEAR(100e3 / (10.0 * 190.0 * 235.0 / std::sqrt(3.0)), a.w_U_plate, 1e-5);
    // 11 N is a force.
    result = {};
    Forces(-0.011, 0.0, 100.0);
    Checked(&code);
    EXPECT_GT(std::fabs(Right().N_w), 1.0);
}

// By the plates' stiffnesses with the upper flange in compression: with contact the
// profile's flange 17.5 x 260 takes slot 0 in place of the plates, the inner upper plates get
// no line (six lines); without upper plates and without contact the web plates are lines 1
// and 2 and the upper flange carries nothing.
TEST_F(SpliceCheck, LoadSharingLinesByContactAndMissingPlates) {
    record.switch_10 = 1;
    record.options.result_detail = 2;
    g.contact_compression = 1;
    Forces(0.0, -100.0, 0.0);
    int code = -1;
    std::string text = Checked(&code);
    EXPECT_EQ(0, code) << text;
    EXPECT_TRUE(Has(text, "Linie 1: ╬ta╬\\w╬r = 17.5 mm╬tl╬\\w╬r = 260.0 mm")) << text;
    EXPECT_TRUE(Has(text, "Linie 2: ╬ta╬\\w╬r = 8.0 mm╬tl╬\\w╬r = 190.0 mm")) << text;
    EXPECT_TRUE(Has(text, "Linie 3: ╬tsiehe Linie 2\n")) << text;
    EXPECT_TRUE(Has(text, "Linie 6")) << text;
    EXPECT_FALSE(Has(text, "Linie 7")) << text;
    EXPECT_LT(Right().N_fo, -1e3);

    g.contact_compression = 0;
    g.splice[SPLICE_UPPER_FLANGE].has_outer_plate = 0;
    result = {};
    text = Checked(&code);
    EXPECT_TRUE(Has(text, "Linie 1: ╬ta╬\\w╬r = 8.0 mm╬tl╬\\w╬r = 190.0 mm")) << text;
    EXPECT_TRUE(Has(text, "Linie 2: ╬tsiehe Linie 1\n")) << text;
    EXPECT_FALSE(Has(text, "Linie 6")) << text;
    EXPECT_EQ(0.0, Right().N_fo);
}

// The governing walk of a beam: a value that cannot be computed stops the walk and replaces
// the result line; of equal values the first position keeps its name; a splice whose closing
// value is 0 gets its heading alone.
TEST_F(SpliceCheck, GoverningWalkAndResultLines) {
    auto govern = [&](Splice_Result values, int *splice_result, double *U) {
        result = {};
        result.side[0].splice = values;
        Splice_Beam_State st = {};
        st.block = &result.side[0];
        st.beam = 1;
        st.detail = 1;
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        const std::string text = test_files::Written([&](FILE *list) {
            st.list = list;
            st.texts = 1;
            _Govern_Splice_Beam(&st, &result, 0, splice_result, 0);
            Close_Oli_Paragraph(list);
        });
        *U = result.side[0].splice.U_beam;
        return text;
    };
    Splice_Result a = {};
    a.fo_U_outer_plate = 0.3;
    a.fo_U_bolt_shear = -1.0;
    a.fo_U_stress_max = 0.95;
    a.w_U_plate = 0.9;
    int splice_result = 0;
    double U = 0.0;
    std::string text = govern(a, &splice_result, &U);
    EXPECT_EQ(-1.0, U);
    EXPECT_EQ(-1.0, result.side[0].splice.fo_U_gov);
    EXPECT_EQ(1, splice_result);
    EXPECT_EQ(-1.0, result.U_max);
    EXPECT_TRUE(Has(text, "Nachweisergebnis")) << text;
    EXPECT_FALSE(Has(text, "Maximale Ausnutzung")) << text;
    EXPECT_TRUE(Has(text, "Fehler bei der Berechnung")) << text;

    Splice_Result b = {};
    b.fo_U_stress_max = 0.6;
    b.w_U_plate = 0.6;
    splice_result = 0;
    text = govern(b, &splice_result, &U);
    EXPECT_EQ(0, splice_result);
    EXPECT_DOUBLE_EQ(0.6, U);
    EXPECT_TRUE(Has(text, "Maximale Ausnutzung╬r:  max U╬\\rechts╬r = 0.600  ")) << text;
    EXPECT_TRUE(Has(text, "Obergurt - Spannungen")) << text;
    EXPECT_FALSE(Has(text, "Steg - Laschen")) << text;

    result = {};
    Close_Oli_Paragraph(nullptr);
    Reset_Oli_Paragraph_Format();
    text = test_files::Written([&](FILE *list) {
        _Write_Splice_Closing_Result(&result, list, 0, 1, 0);
        Close_Oli_Paragraph(list);
    });
    EXPECT_TRUE(Has(text, "Nachweisergebnis gesamt")) << text;
    EXPECT_FALSE(Has(text, "Maximale Ausnutzung")) << text;
}

// The closing value over both beams: each beam's governing value and its two section-at-cut
// utilisations, the left beam's in the first block, the right beam's in the second. Whichever
// of the six is largest is printed for the load case; one not computable gives the error line
// however large the others are.
TEST_F(SpliceCheck, ClosingValueOverBothBeams) {
    const struct {
        const char *name;
        double left[3], right[3]; // U_beam, U_sigma at the cut, U_c/t at the cut
        const char *line;         // null: the calculation error line
    } cases[] = {
        {"left beam", {0.640, 0.210, 0.330}, {0.420, 0.150, 0.120}, "max U╬\\Lf2╬r = 0.640  "},
        {"left stress at the cut", {0.420, 0.785, 0.330}, {0.420, 0.150, 0.120},
         "max U╬\\Lf2╬r = 0.785  "},
        {"left c/t at the cut", {0.420, 0.210, 0.912}, {0.420, 0.150, 0.120},
         "max U╬\\Lf2╬r = 0.912  "},
        {"right beam", {0.420, 0.210, 0.330}, {0.731, 0.150, 0.120}, "max U╬\\Lf2╬r = 0.731  "},
        {"right stress at the cut", {0.420, 0.210, 0.330}, {0.420, 0.854, 0.120},
         "max U╬\\Lf2╬r = 0.854  "},
        {"right c/t at the cut", {0.420, 0.210, 0.330}, {0.420, 0.150, 1.064},
         "max U╬\\Lf2╬r = 1.064  "},
        {"right c/t not computable", {1.200, 0.210, 0.330}, {0.420, 0.150, -1.0}, nullptr},
    };
    for (const auto &c : cases) {
        result = {};
        Splice_Result *beam[2] = {&Left(), &Right()};
        const double *values[2] = {c.left, c.right};
        for (int b = 0; b < 2; b++) {
            beam[b]->U_beam = values[b][0];
            beam[b]->U_sigma_cut_moved = values[b][1];
            beam[b]->U_ct_cut_moved = values[b][2];
        }
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        const std::string text = test_files::Written([&](FILE *list) {
            _Write_Splice_Closing_Result(&result, list, 1, 1, 0);
            Close_Oli_Paragraph(list);
        });
        EXPECT_TRUE(Has(text, "Nachweisergebnis gesamt")) << c.name << text;
        if (!c.line) {
            EXPECT_FALSE(Has(text, "Maximale Ausnutzung")) << c.name << text;
            EXPECT_TRUE(Has(text, "Fehler bei der Berechnung")) << c.name << text;
            continue;
        }
        EXPECT_TRUE(Has(text, std::string("Maximale Ausnutzung:  ") + c.line)) << c.name << text;
        EXPECT_FALSE(Has(text, "Fehler bei der Berechnung")) << c.name << text;
    }
}

// Without the utilisation option the resistances are computed but no plate, bolt or shear
// utilisation is formed; the stresses still count.
TEST_F(SpliceCheck, ResistancesOnlyWithoutUtilisationOption) {
    record.switch_8 = 0;
    Forces(0.0, -120.0, 60.0);
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(0, code) << text;
    const Splice_Result &a = Right();
    for (double u : {a.fo_U_outer_plate, a.fo_U_inner_plates, a.fo_U_bolt_shear, a.fo_U_bearing,
                     a.w_U_bolt_shear, a.w_U_bearing})
        EXPECT_EQ(0.0, u);
    EXPECT_GT(a.fo_U_stress_max, 0.1);
    EXPECT_GT(a.w_U_stress_max, 0.1);
    EXPECT_TRUE(Has(text, "Abschertragfähigkeit")) << text;
}

// The whole chapter of a load case at detail level 1 on two HEB 260 under M and V.
TEST_F(SpliceCheck, ReportAtDetailOne) {
    Forces(0.0, -120.0, 60.0);
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(0, code);
    // By the profile's stiffnesses the flanges act at their mid-planes (lever 121.25 mm):
    // I = 2 (260 x 17.5 x 121.25^2 + 260 x 17.5^3 / 12) + 10 x 225^3 / 12 = 143.5086e6 mm4,
    // N_fo = 120 kNm x 121.25 mm x 4550 mm2 / I = 461.31 kN, 76.89 kN per bolt; the web takes
    // M_y,w = 120 kNm x (10 x 225^3 / 12) / I = 7.937 kNm. At the plates' free end (e1 = 30
    // mm) each 8 mm plate bears 2.5 x (30 / 66) x 360 x 20 x 8 / 1.25 = 52.36 kN (EN 1993-1-8
    // Table 3.4), outer and inner plate together 104.73 kN: U = 0.734.
    EXPECT_NEAR(-461.31e3, Right().N_fo, 50.0);
    EXPECT_NEAR(461.31e3, Right().N_fu, 50.0);
    EXPECT_NEAR(7.937e6, std::fabs(Right().M_y_w), 2e3);
    EXPECT_NEAR(60e3, Right().V_z_w, 1.0);
    EXPECT_NEAR(0.7341, Right().fo_U_bearing, 0.0005);
    // The web plates under the larger web moment govern.
    EXPECT_GT(result.U_max, Right().fo_U_bearing);
    EXPECT_TRUE(Has(text, "Steg - Laschen")) << text;
    // At detail 1 the line section is computed without its report.
    EXPECT_FALSE(Has(text, "Querschnittslinien")) << text;
    test_files::Expect_Golden("splice_check_heb260_detail1.oli", text);
}

// The component sketches of the splice: the plates, the bolts in shear and the
// bearing of the governing bolt, each in a graphic block of its own, at detail 1 and above.
// Pure tension N_Ed = 1000 kN verifies both beams (V = 0). Per beam: each flange draws the
// outer plate, the inner plates and the beam flange, its bolts in shear and the governing
// bolt's three bearing parts (7); the web draws its plates in tension, its bolts in shear and
// the governing bolt's four bearing computations (6): 2 x 20 = 40 blocks.
TEST_F(SpliceCheck, ComponentSketchesOfTheSplice) {
    Forces(-1000.0, 0.0, 0.0);
    struct Case {
        int detail, sketches;
        int blocks;
    };
    // Sketches asked for at detail 0 (result lines only) and detail 2 without sketches draw
    // none; the last case's blocks are looked at below.
    const Case cases[] = {{0, 1, 0}, {2, 0, 0}, {1, 1, 40}};
    // The window line (sheet cm) is the fifth line of a block. A component sketch leaves 0.2
    // cm left of its drawing; the net section's pictures (drawn with sketches too) 0.4 cm.
    auto window = [](const std::string &b) {
        size_t at = 0;
        for (int i = 0; i < 4; i++)
            at = b.find('\n', at) + 1;
        return b.substr(at, b.find('\n', at) - at);
    };
    auto blocks_of = [&](const std::string &text) {
        std::vector<std::string> blocks;
        for (size_t at = text.find("#SHOWGRAFIC\n"); at != std::string::npos;
             at = text.find("#SHOWGRAFIC\n", at + 1)) {
            const std::string block = text.substr(at, text.find("\n -1\n", at) - at);
            if (window(block).rfind("-0.200000 ", 0) == 0)
                blocks.push_back(block);
        }
        return blocks;
    };
    std::vector<std::string> blocks;
    for (const Case &c : cases) {
        record.options.result_detail = c.detail;
        record.options.print_sketches = c.sketches;
        result = {};
        Forces(-1000.0, 0.0, 0.0);
        int code = -1;
        const std::string text = Checked(&code);
        EXPECT_EQ(0, code) << c.detail;
        blocks = blocks_of(text);
        EXPECT_EQ(c.blocks, (int)blocks.size()) << "detail " << c.detail;
    }
    ASSERT_EQ(40u, blocks.size());
    // The window: 0.2 cm left of the drawing, the drawing, the side band twice and 0.2 cm on
    // the right; the top band and 0.2 cm above.
    // Outer plate 8 x 260, drawn 2 x 260 = 520 mm long, 260 mm high. The box leaves 16 - 0.4 -
    // 1.2 = 14.4 cm by 5 - 0.4 = 4.6 cm: the height governs, 260 / 4.6 cm gives 1:5.653
    // (f = 100 / 5653 cm per mm). Right edge 520 f + 0.2 + 1.2 = 10.598656, top 260 f + 0.2.
    EXPECT_EQ("-0.200000 10.598656 4.799328 -0.200000", window(blocks[0]));
    EXPECT_EQ(std::string::npos, blocks[0].find("M 1:"));
    // Inner plates 8 x 100 at the outer plate's scale: top 100 f + 0.2, labelled 1:5.7.
    EXPECT_EQ("-0.200000 10.598656 1.968972 -0.200000", window(blocks[1]));
    EXPECT_NE(std::string::npos, blocks[1].find("M 1:5.7")) << blocks[1];
    // The beam flange at a scale of its own (the same drawing size as the outer plate).
    EXPECT_EQ(window(blocks[0]), window(blocks[2]));
    EXPECT_EQ(std::string::npos, blocks[2].find("M 1:"));
    // The governing bolt's bearing: the flange automatic, the plates at the flange's scale.
    EXPECT_EQ(std::string::npos, blocks[4].find("M 1:"));
    EXPECT_NE(std::string::npos, blocks[5].find("M 1:"));
    EXPECT_NE(std::string::npos, blocks[6].find("M 1:"));
    // The web plates 8 x 190, 380 mm long: 190 / 4.6 cm gives 1:4.131, right edge
    // 380 x 100 / 4131 + 1.4 = 10.598741, top 190 x 100 / 4131 + 0.2 = 4.799371.
    EXPECT_EQ("-0.200000 10.598741 4.799371 -0.200000", window(blocks[14]));
    // Tension arrows on the plates, shear arrows on the bolts.
    for (int i : {0, 1, 2, 14})
        EXPECT_NE(std::string::npos, blocks[i].find("Ft")) << i;
    for (int i : {3, 10, 15})
        EXPECT_NE(std::string::npos, blocks[i].find("Fv")) << i;
}

// At detail level 2 the line section reports itself: the lines numbered in slot order, the
// forces at the profile's centroid, the section values and the stresses at the line ends.
TEST_F(SpliceCheck, LineSectionReportAtDetailTwo) {
    Forces(0.0, -120.0, 60.0);
    record.options.result_detail = 2;
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(0, code);
    for (const char *line :
         {"Linie 1: ╬ta╬\\w╬r = 17.5 mm╬tl╬\\w╬r = 260.0 mm",
          "Linie 2: ╬ta╬\\w╬r = 10.0 mm╬tl╬\\w╬r = 225.0 mm",
          "Linie 3: ╬ta╬\\w╬r = 17.5 mm╬tl╬\\w╬r = 260.0 mm",
          // I_w,y = 143.5086e6 mm4 (above); sigma at the flanges 120e6 x 121.25 / I = 101.39,
          // at the web ends 120e6 x 112.5 / I = 94.07 N/mm2, tau = 60 kN / 2250 mm2.
          "I╬\\w,y╬r = 14350.86 cm╬/4╬r", "= 101.39 N/mm²", "= 94.07 N/mm²", "= 26.67 N/mm²"})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    EXPECT_LT(text.find("Querschnittslinien"), text.find("Obergurt: "));
}

// By the plates' stiffnesses (default sets on HEB 260, web plates 8 x 190): eight lines, the
// outer plates 8 x 260 at the flanges' outer faces (z = -/+130 mm), the inner plates 8 x 100
// at their inner faces (-/+112.5 mm), the web plates in the middle. M_Ed = 100 kNm:
// I = 2 (2080 x 130^2 + 260 x 8^3 / 12) + 4 (800 x 112.5^2 + 100 x 8^3 / 12) + 2 x 8 x 190^3
// / 12 = 119.9886e6 mm4; N_fo = 100e6 (2080 x 130 + 2 x 800 x 112.5) / I = 375.37 kN and
// M_y,w = 100e6 x 9.1453e6 / I = 7.622 kNm on both web plates together.
TEST_F(SpliceCheck, LoadSharingByPlateStiffnesses) {
    record.switch_10 = 1;
    record.options.result_detail = 2;
    ASSERT_EQ(8.0, g.splice[SPLICE_WEB].outer_plate.t);
    ASSERT_EQ(190.0, g.splice[SPLICE_WEB].outer_plate.b);
    Forces(0.0, -100.0, 0.0);
    int code = -1;
    const std::string text = Checked(&code);
    EXPECT_EQ(0, code) << text;
    EXPECT_NEAR(-375.37e3, Right().N_fo, 200.0);
    EXPECT_NEAR(375.37e3, Right().N_fu, 200.0);
    EXPECT_NEAR(0.0, Right().N_w, 1.0);
    EXPECT_NEAR(7.622e6, std::fabs(Right().M_y_w), 5e3);
    EXPECT_TRUE(Has(text, "Lastaufteilung (Laschen) am Bruttoquerschnitt")) << text;
    // Numbered over the slots 0, 1, 5, 2, 6, 3, 4, 7: line 2 an inner upper plate, line 4 a
    // web plate, line 6 the lower outer plate.
    for (const char *line : {"Linie 2: ╬ta╬\\w╬r = 8.0 mm╬tl╬\\w╬r = 100.0 mm",
                             "Linie 4: ╬ta╬\\w╬r = 8.0 mm╬tl╬\\w╬r = 190.0 mm",
                             "Linie 6: ╬ta╬\\w╬r = 8.0 mm╬tl╬\\w╬r = 260.0 mm", "Linie 8"})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    EXPECT_FALSE(Has(text, "Linie 9")) << text;
}

} // namespace

namespace {

// EN 1993-1-8 3.6.1(10): a flange spliced by an outer plate alone with one bolt row per beam is
// a single-lap joint with one bolt row, and the bearing of the HEB 260 flange (t = 17.5 mm,
// k_1 = 2.5, alpha_b = 1) is limited to 1.5 x 360 x 20 x 17.5 / 1.25 = 151.2 kN per bolt;
// with the inner plates the flange lies in double shear: 2.5 x ... = 252.0 kN.
TEST_F(SpliceCheck, FlangeBearingLimitedOnlyInASingleLapJointWithOneRow) {
    const struct {
        int inner_plates;
        const char *flange;
    } cases[] = {
        {0, "Flansch\n Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/."
            "╬rd╬/.╬rt) / └╬\\M2╬r = 151.20 kN"},
        {1, "Flansch\n Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/."
            "╬rd╬/.╬rt) / └╬\\M2╬r = 252.00 kN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inner_plates);
        Use(splice_test::HEB260());
        for (int k : {0, 2}) {
            g.splice[k].right_bolts.row_count = g.splice[k].left_bolts.row_count = 1;
            g.splice[k].has_inner_plates = c.inner_plates;
        }
        splice_test::Derive_Splice(&g);
        record.options.result_detail = 2;
        Forces(-300.0, -100.0, 80.0);
        int code = -1;
        const std::string text = Checked(&code);
        EXPECT_TRUE(Has(text, c.flange)) << text;
    }
}

} // namespace
