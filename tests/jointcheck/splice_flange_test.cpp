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
