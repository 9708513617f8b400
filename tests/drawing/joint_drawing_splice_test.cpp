// The beam ends of a bolted cover-plate splice: packing plates where the flange faces of the
// two beams step, flange bands of I-like beams. The splice is the default one on two
// HEB 260 (gap 10 mm, outer flange plates 520 long), drawn at 1:1 so that the list's
// coordinates are millimetres.
#include <gtest/gtest.h>

#include <string>

#include "base/application_numbers.h"
#include "tests/drawing/joint_figures_support.h"
#include "tests/jointcheck/splice_fixture.h"
#include "tests/support/profile_tables.h"

using namespace figures;

namespace {

class SpliceDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        splice_test::Set_Splice_Joint(&f.joint, splice_test::HEB260());
        ASSERT_EQ(splice_test::Derive_Splice(&f.joint.geometry), 0);
        // The section at the joint is the beam's own, as the data check leaves it.
        for (Beam_Side_Data &s : f.joint.geometry.side)
            s.member.joint_profile = s.member.profile;
    }
    std::string Draw() {
        double r = 0;
        std::string text = f.Draw(&r, 0, 0.1);
        EXPECT_DOUBLE_EQ(r, 1.0);
        return text;
    }
    test_files::Shipped_Profile_Tables tables;
    test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                             std::to_string(Cover_Plate_Application_Number)};
    Joint_Fixture f;
};

// The outer flange plates are 8 thick and 400 long: the right-hand beam end's face stands at
// x 305 (joint axis 300 plus half the gap), its upper flange face at y 8, its lower one at
// 8 + 260; a plate's half on that side ends at 305 - 5 + 200 = 500, on the left at 100.
TEST_F(SpliceDrawing, PackingsOnlyInTheBeamEndWhoseFaceStandsBack) {
    const char *right_upper_outer =
        " 18 4 305.000000 10.000000 305.000000 8.000000 500.000000 8.000000 500.000000 10.000000";
    const char *left_upper_outer =
        " 18 4 295.000000 10.000000 295.000000 8.000000 100.000000 8.000000 100.000000 10.000000";
    const char *right_upper_inner = " 18 4 305.000000 25.500000 305.000000 27.500000 "
                                    "500.000000 27.500000 500.000000 25.500000";
    const char *right_lower_outer = " 18 4 305.000000 268.000000 305.000000 270.000000 "
                                    "500.000000 270.000000 500.000000 268.000000";
    struct Case {
        double d_1, d_1i, d_3;
        double t_o1; // the upper outer plate's thickness
        const char *present;
        int light_grey; // packings drawn (the upper outer one also at the face, so twice)
        int in_section; // the symmetric splice's one section (the right beam's) shows positive
                        // steps: one packing under the outer plate, two under the inner plates
    } cases[] = {
        {0, 0, 0, 8, nullptr, 0, 0},
        {2, 0, 0, 8, right_upper_outer, 2, 1},
        {-2, 0, 0, 8, left_upper_outer, 2, 0},
        {0.001, 0, 0, 8, nullptr, 0, 0},
        {-0.001, 0, 0, 8, nullptr, 0, 0},
        {0, 2, 0, 8, right_upper_inner, 1, 2},
        {0, 0, 2, 8, right_lower_outer, 1, 1},
        {2, 0, 0, 0.001, nullptr, 0, 0}, // the outer plate switched off
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.d_1 << " " << c.d_1i << " " << c.d_3 << " " << c.t_o1);
        Joint_Geometry *g = &f.joint.geometry;
        ASSERT_EQ(splice_test::Derive_Splice(g), 0);
        g->splice[0].outer_plate.t = c.t_o1;
        g->splice[0].face_offset_outer = c.d_1;
        g->splice[0].face_offset_inner = c.d_1i;
        g->splice[2].face_offset_outer = c.d_3;
        std::string text = Draw();
        EXPECT_EQ(Count(text, "50 224 224 224"), c.light_grey + c.in_section);
        if (c.present) {
            EXPECT_EQ(Count(text, c.present), 1);
        }
        EXPECT_FALSE(Contains(text, "nan"));
        EXPECT_FALSE(Contains(text, "inf"));
    }
}

// HEB 260 flanges are 17.5 thick: bands from the flange face 17.5 inwards on both beam ends.
TEST_F(SpliceDrawing, FlangeBandsOfIBeams) {
    const char *right_upper_band = " 18 4 305.000000 8.000000 305.000000 25.500000 "
                                   "605.000000 25.500000 605.000000 8.000000";
    const char *left_lower_band = " 18 4 295.000000 268.000000 -5.000000 268.000000 "
                                  "-5.000000 250.500000 295.000000 250.500000";
    std::string text = Draw();
    EXPECT_EQ(Count(text, right_upper_band), 1);
    EXPECT_EQ(Count(text, left_lower_band), 1);
}

// Plates of the default HEB 260 splice (z_s 130, flanges 17.5): stack top y 0, outer flange
// plates 8 x 400 centred on the joint axis x 300, inner plates 8 thick under the flanges;
// web plates 190 x 400 centred on the second beam's centroid 8 + 130 = 138.
const char *Splice_Plates[] = {
    " 18 4 100.000000 0.000000 100.000000 8.000000 500.000000 8.000000 500.000000 0.000000 \n",
    " 18 4 100.000000 25.500000 100.000000 33.500000 500.000000 33.500000 500.000000 25.500000 \n",
    " 18 4 100.000000 268.000000 100.000000 276.000000 500.000000 276.000000 500.000000 268.000000 "
    "\n",
    " 18 4 100.000000 242.500000 100.000000 250.500000 500.000000 250.500000 500.000000 242.500000 "
    "\n"};
const char *Web_Plate = " 18 4 100.000000 43.000000 100.000000 233.000000 500.000000 233.000000 "
                        "500.000000 43.000000 \n";

// A web bolt's washer outline (M20: washer diameter 37) starts straight below its centre.
std::string Web_Bolt(double x, double y) {
    char text[80];
    snprintf(text, sizeof text, " 18 16 %f %f ", x, y + 18.5);
    return text;
}

// Web bolts: three rows 30 from the plate ends at pitch 60, three bolts from 30 below the
// plate's upper edge at 65.
const double Right_Rows[3] = {470, 410, 350}, Left_Rows[3] = {130, 190, 250};
const double Bolt_Levels[3] = {73, 138, 203};

int Count_Web_Bolts(const std::string &text, const double (&rows)[3]) {
    int n = 0;
    for (double x : rows)
        for (double y : Bolt_Levels)
            n += Count(text, Web_Bolt(x, y));
    return n;
}

TEST_F(SpliceDrawing, PlatesAndWebBoltsOfTheDefaultSplice) {
    std::string text = Draw();
    for (const char *plate : Splice_Plates)
        EXPECT_EQ(Count(text, plate), 1) << plate;
    EXPECT_EQ(Count(text, Web_Plate), 1);
    EXPECT_EQ(Count_Web_Bolts(text, Right_Rows), 9);
    EXPECT_EQ(Count_Web_Bolts(text, Left_Rows), 9);
}

// The splice plates belong to the joint, not to a side: drawn once whichever sides are drawn
// (four flange plates and the web plate). The section beside the elevation stands with side 0
// (the right beam's section of a symmetric splice: one outer and two inner plates per flange,
// two web plates).
TEST_F(SpliceDrawing, PlatesDrawnOnceForEverySelection) {
    for (int selection : {0, 1, 2}) {
        SCOPED_TRACE(selection);
        double r = 0;
        std::string text = f.Draw(&r, selection, 0.1);
        // The elevation's block; the plate views under it draw the plates again.
        std::string elevation = text.substr(0, text.find("\n -1\n"));
        int section = selection == 1 ? 0 : 8;
        EXPECT_EQ(Count(elevation, "50 72 69 126\n 20  43\n 18 4 "), 5 + section);
    }
}

// No web plate: neither the plate nor a web bolt; the flange plates stay. Groups without rows
// or without bolts in a row draw no bolt (both groups alike, so that the splice stays
// symmetric and in its place).
TEST_F(SpliceDrawing, MissingWebPlateAndEmptyBoltGroups) {
    struct Case {
        double t_w;
        int rows, per_row;
        int web_plates, bolts;
    } cases[] = {
        {0, 3, 3, 0, 0}, {10, 0, 3, 1, 0}, {10, 3, 0, 1, 0}, {10, -1, 3, 1, 0}, {10, 3, -2, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.t_w << " " << c.rows << " " << c.per_row);
        Splice_Plate_Set *web = &f.joint.geometry.splice[1];
        web->outer_plate.t = c.t_w;
        for (Splice_Bolt_Group *group : {&web->right_bolts, &web->left_bolts}) {
            group->row_count = c.rows;
            group->bolts_per_row = c.per_row;
        }
        std::string text = Draw();
        EXPECT_EQ(Count(text, Web_Plate), c.web_plates);
        EXPECT_EQ(Count_Web_Bolts(text, Right_Rows), c.bolts);
        EXPECT_EQ(Count_Web_Bolts(text, Left_Rows), c.bolts);
        for (const char *plate : Splice_Plates)
            EXPECT_EQ(Count(text, plate), 1) << plate;
        EXPECT_FALSE(Contains(text, "nan"));
    }
}

// Without an upper outer plate and with the beam ends bearing on each other, a packing fills
// the gap over the top flanges (17.5) once the gap exceeds 0.1.
TEST_F(SpliceDrawing, ContactPackingInTheGapOfAFlangeWithoutPlates) {
    struct Case {
        double delta_s;
        int contact;
        const char *packing;
        int count;
    } cases[] = {
        {0.11, 1,
         " 18 4 299.945000 0.000000 299.945000 17.500000 300.055000 17.500000 300.055000 0.000000 "
         "\n",
         1},
        {0.11, 0,
         " 18 4 299.945000 0.000000 299.945000 17.500000 300.055000 17.500000 300.055000 0.000000 "
         "\n",
         0},
        {0.1, 1,
         " 18 4 299.950000 0.000000 299.950000 17.500000 300.050000 17.500000 300.050000 0.000000 "
         "\n",
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta_s << " " << c.contact);
        Joint_Geometry *g = &f.joint.geometry;
        g->splice[0].has_outer_plate = 0;
        g->splice[0].outer_plate.t = 0;
        g->contact_compression = c.contact;
        g->delta_s = c.delta_s;
        ASSERT_EQ(splice_test::Derive_Splice(g), 0);
        EXPECT_EQ(Count(Draw(), c.packing), c.count);
    }
}

} // namespace
