#include "jointcheck/splice_flange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "jointcheck/splice_internal.h"
#include "oli/paragraph.h"
#include "tests/jointcheck/splice_fixture.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using splice_test::Has;

class SpliceFlange : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record = {};
    Joint_Geometry &g = record.geometry;
    Load_Case_Result result = {};

    void SetUp() override {
        splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
        splice_test::Derive_Splice(&g);
    }
    void TearDown() override { Release_Joint(&record); }
    std::string Listed(std::function<void(FILE *)> body) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            body(list);
            Close_Oli_Paragraph(list);
        });
    }
};

// HEB 260: A = 118.4 cm2, web 10 mm with three holes of 22 mm at 65, 130 and 195 mm, which
// lie symmetric about the centroid. Compression takes no flange holes: 1000 kN over
// 11840 - 660 = 11180 mm2 = -89.45 N/mm2 everywhere. Forces below 0.001 compute nothing.
TEST_F(SpliceFlange, NetSectionStresses) {
    struct Case {
        double N, M;
        double web, top, bottom;
    };
    const Case cases[] = {
        {-1e6, 0.0, -89.45, -89.45, -89.45},
        {0.0005, 0.0009, 0.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        double s[3] = {7.0, 7.0, 7.0};
        EXPECT_EQ(0, Calc_Splice_Net_Section(&g, 1, s, c.N, c.M, 0, nullptr, 1, 0));
        EXPECT_NEAR(c.web, s[0], 0.05) << c.N;
        EXPECT_NEAR(c.top, s[1], 0.05) << c.N;
        EXPECT_NEAR(c.bottom, s[2], 0.05) << c.N;
    }
    // A positive moment compresses the top flange: its holes are not deducted, those of the
    // bottom flange and the web are.
    double s[3];
    const std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Calc_Splice_Net_Section(&g, 0, s, 0.0, 100e6, 0, list, 2, 1));
    });
    EXPECT_TRUE(Has(text, "Im Druckflansch oben brauchen Schraubenlöcher nicht")) << text;
    EXPECT_FALSE(Has(text, "Im Druckflansch unten")) << text;
    EXPECT_TRUE(Has(text, "Im Steg und im Zugflansch werden alle Schraubenlöcher")) << text;
    EXPECT_LT(s[1], 0.0);
    EXPECT_GT(s[2], -s[1]); // the net tension flange is stressed more
    // Gross section: 100 kNm / W_el,y 1148 cm3 = 87.1 N/mm2 at the outer fibre, so the flange
    // centres of the net section lie beyond 87.1 * 121.25 / 130 = 81.2 in tension.
    EXPECT_GT(s[2], 81.2);
}

// A negative moment puts the top flange in tension. Spliced by plates its holes count; without
// upper-flange plates it has none, and the note on the tension flange's holes is not written.
TEST_F(SpliceFlange, TopFlangeWithoutPlatesHasNoHoles) {
    double with_plates[3], without[3];
    const std::string spliced = Listed([&](FILE *list) {
        EXPECT_EQ(0, Calc_Splice_Net_Section(&g, 0, with_plates, 0.0, -100e6, 0, list, 2, 1));
    });
    EXPECT_TRUE(Has(spliced, "Im Steg und im Zugflansch werden alle Schraubenlöcher")) << spliced;
    g.splice[0].has_outer_plate = 0;
    const std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Calc_Splice_Net_Section(&g, 0, without, 0.0, -100e6, 0, list, 2, 1));
    });
    EXPECT_FALSE(Has(text, "Im Steg und im Zugflansch")) << text;
    EXPECT_FALSE(Has(text, "Im Druckflansch oben")) << text;
    EXPECT_TRUE(Has(text, "Im Druckflansch unten")) << text;
    // Gross section at the flange centre: 100e6 x 121.25 / 14920e4 = 81.27 N/mm2; the web's
    // holes alone raise it a little, the flange's holes much more.
    EXPECT_GT(without[1], 81.2);
    EXPECT_LT(without[1], 0.5 * (81.27 + with_plates[1]));
    EXPECT_GT(with_plates[1], without[1] + 5.0);
}

// The pair of web plates as one flat bar: only the web value; 190 x 8 under M = 10 kNm:
// 10e6 / (8 x 190^2 / 6) = 207.8 N/mm2 at the edges without holes, more with them.
TEST_F(SpliceFlange, WebPlateSection) {
    double s[3] = {7.0, 7.0, 7.0};
    EXPECT_EQ(0, Calc_Splice_Net_Section(&g, 1, s, 0.0, 10e6, 1, nullptr, 1, 0));
    EXPECT_GT(std::fabs(s[0]), 207.8);
    EXPECT_EQ(0.0, s[1]);
    EXPECT_EQ(0.0, s[2]);
}

// Without inner plates the outer plate takes the whole flange force ("Lasche"), and the
// bolts have one shear plane: 6 bolts under 400 kN, F_v,Rd = 0.6 x 1000 x 314.16 / 1.25 =
// 150.8 kN: U = 66.67 / 150.8 = 0.442.
TEST_F(SpliceFlange, SinglePlatePerFlange) {
    g.splice[0].has_inner_plates = 0;
    splice_test::Derive_Splice(&g);
    _Splice_Area(&result, 1)->N_fo = 400e3;
    const double stresses[3] = {0.0, 100.0, -100.0};
    int code = -1;
    const std::string text = Listed([&](FILE *list) {
        code = Calc_Splice_Flange_Forces(&g, stresses, &result, 1.0, 1.25, 1.25, 1, 1, list, 1, 0,
                                         0, 0);
    });
    EXPECT_EQ(0, code) << text;
    EXPECT_TRUE(Has(text, "Außenlasche f╬\\a╬r = 100.0%,  je Innenlasche f╬\\i╬r = 0.0%")) << text;
    EXPECT_TRUE(Has(text, "╬HLasche\n")) << text;
    EXPECT_NEAR(0.442, _Splice_Area(&result, 1)->fo_U_bolt_shear, 0.001);
    EXPECT_EQ(0.0, _Splice_Area(&result, 1)->fo_U_inner_plates);
}

// The holes of a tension flange under a large web moment (EN 1993-1-1 6.2.5(5)): HEB 260
// flange 260 x 17.5 = 4550 mm2, S235 (f_u 360), A_f f_y/gamma_M0 = 1069.25 kN.
// Two bolts per half, d_0 = 22: A_f,net = 4550 - 4 x 22 x 17.5 = 3010 mm2,
// 0.9 x 3010 x 360 / 1.25 = 780.19 kN < 1069.25: the net-section stress (150 N/mm2) counts.
// One bolt per half, d_0 = 11: A_f,net = 4165 mm2, 1079.57 kN > 1069.25: the gross stress
// 400 kN / 4550 mm2 = 87.91 N/mm2 counts.
TEST_F(SpliceFlange, TensionFlangeHolesByTheNetSectionRule) {
    struct Case {
        int n_2;
        double d, delta_d;
        const char *line;
        double U;
    } cases[] = {
        {2, 20, 2, "= 780.19 kN  <  A╬\\f╬r", 150.0 / 235.0},
        {1, 10, 1, "= 1079.57 kN  >  A╬\\f╬r", 400e3 / 4550.0 / 235.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n_2);
        Splice_Bolt_Group *group = &g.splice[0].right_bolts;
        group->bolts_per_row = c.n_2;
        group->fastener.d = c.d;
        group->fastener.delta_d = c.delta_d;
        Splice_Result *area = _Splice_Area(&result, 1);
        *area = Splice_Result{};
        area->N_fo = 400e3;
        area->M_y_w = 50e6; // |M_y,w / N_f| = 125 mm, above a tenth of the plate's width
        const double stresses[3] = {0.0, 150.0, -150.0};
        const std::string text = Listed([&](FILE *list) {
            Calc_Splice_Flange_Forces(&g, stresses, &result, 1.0, 1.25, 1.25, 1, 1, list, 2, 0, 0,
                                      0);
        });
        EXPECT_TRUE(Has(text, c.line)) << text;
        EXPECT_TRUE(Has(text, "1069.25 kN,  A╬\\f,net╬r")) << text;
        EXPECT_TRUE(
            Has(text, c.n_2 == 2 ? "  ê  Lochabzug berücksichtigen\n" : "  ê  kein Lochabzug\n"))
            << text;
        EXPECT_NEAR(c.U, area->fo_U_sigma_x, 1e-5);
    }
}

// Nothing to check: no plates and no contact, or no force.
TEST_F(SpliceFlange, NothingToCheck) {
    const double stresses[3] = {0.0, -0.0005, 0.0};
    g.splice[0].has_outer_plate = 0;
    g.contact_compression = 1;
    _Splice_Area(&result, 0)->N_fo = -300e3;
    const std::string text = Listed([&](FILE *list) {
        EXPECT_EQ(0, Calc_Splice_Flange_Forces(&g, stresses, &result, 1.0, 1.25, 1.25, 0, 1, list,
                                               1, 0, 0, 0));
    });
    EXPECT_FALSE(Has(text, "Obergurt")) << text;
    // A compressed flange with contact checks the beam flange alone.
    const double compressed[3] = {0.0, -50.0, 0.0};
    const std::string contact = Listed([&](FILE *list) {
        EXPECT_EQ(0, Calc_Splice_Flange_Forces(&g, compressed, &result, 1.0, 1.25, 1.25, 0, 1, list,
                                               1, 0, 0, 0));
    });
    EXPECT_TRUE(Has(contact, "Druckkraftübertragung über Kontakt")) << contact;
    EXPECT_FALSE(Has(contact, "Schrauben")) << contact;
    EXPECT_NEAR(50.0 / 235.0, _Splice_Area(&result, 0)->fo_U_stress_max, 1e-6);
}

TEST(SpliceUtilisation, RoundsJustAboveOne) {
    EXPECT_EQ(1.0, _Splice_Round_Utilisation(1.0005));
    EXPECT_EQ(1.001, _Splice_Round_Utilisation(1.001));
    EXPECT_EQ(0.5, _Splice_Round_Utilisation(0.5));
    EXPECT_EQ(-1.0, _Splice_Round_Utilisation(-1.0));
}

} // namespace
