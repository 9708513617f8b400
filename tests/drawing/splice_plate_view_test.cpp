// The splice-position views under a bolted cover-plate splice: the default splice on two
// HEB 260 (gap 10 mm), its plate views derived by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/application_numbers.h"
#include "drawing/splice_plate_view.h"
#include "tests/drawing/joint_figures_support.h"
#include "tests/jointcheck/splice_fixture.h"
#include "tests/support/profile_tables.h"

using namespace figures;

namespace {

class SplicePlateViews : public ::testing::Test {
  protected:
    void SetUp() override {
        splice_test::Set_Splice_Joint(&f.joint, splice_test::HEB260());
        ASSERT_EQ(splice_test::Derive_Splice(&f.joint.geometry), 0);
        for (Beam_Side_Data &s : f.joint.geometry.side)
            s.member.joint_profile = s.member.profile;
    }
    test_files::Shipped_Profile_Tables tables;
    test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                             std::to_string(Cover_Plate_Application_Number)};
    Joint_Fixture f;
};

std::string Block_Of(const std::string &text, const char *title) {
    size_t at = text.find(title);
    if (at == std::string::npos)
        return "";
    size_t begin = text.rfind("#SHOWGRAFIC", at), end = text.find("\n -1\n", at);
    return text.substr(begin, end - begin);
}

// Dimension texts of a block in the order written.
std::string Dimension_Texts(const std::string &block) {
    std::string out;
    for (size_t at = block.find("\n 10 "); at != std::string::npos;
         at = block.find("\n 10 ", at + 1)) {
        size_t open = block.find('\xae', at), close = block.find('\xaf', open);
        out += block.substr(open + 1, close - open - 1) + "|";
    }
    return out;
}

// Automatic scale: W_L 400 (the outer plates' length), H_L 520 (twice the outer breadth 260
// with inner plates), so 3.333 cm / 400 mm against 8 cm / 520 mm gives 1:120 and each view
// 400/120 + 2 = 5.333 cm wide. Upper flange, lower flange, web side by side.
TEST_F(SplicePlateViews, RowOfThreeViewsOfTheHeb260Splice) {
    double r = 0;
    std::string text = f.Draw(&r, 0, 0.0);
    EXPECT_FALSE(Contains(text, "nan"));
    EXPECT_FALSE(Contains(text, "inf"));
    const char *order[] = {"#OLI setMarginsCM 1 0.000 0.000\n#SHOWGRAFIC",
                           "\xae"
                           "Obergurt\xaf",
                           "#OLI setMarginsCM 1 5.333 0.000\n#SHOWGRAFIC",
                           "\xae"
                           "Untergurt\xaf",
                           "#OLI setMarginsCM 1 10.667 0.000\n#SHOWGRAFIC",
                           "\xae"
                           "Steg\xaf",
                           "#OLI setMarginsCM 1 0.000 0.000\n#OLI setYPositionCM 4 0.000\n"};
    size_t at = 0;
    for (const char *o : order) {
        at = text.find(o, at);
        ASSERT_NE(at, std::string::npos) << o;
    }
    for (const char *t : {"Obergurt", "Untergurt", "Steg"}) {
        SCOPED_TRACE(t);
        // Centred at the joint (W_L/2 = 200 mm = 1.666667 cm), 1 cm under the plate, in blue.
        EXPECT_TRUE(Contains(text, std::string("50 30 30 255\n 9 1.666667 -1.000000 1.666667 "
                                               "-1.000000 202 \xae") +
                                       t + "\xaf"));
    }
    // Flanges: overall 400; left 260 (equal groups); top e1 30, two p1 60, e11 45 at the gap;
    // right e2 50, w2 160, e2 50; the inner strip: right e2 50, e22 50, left the clear 60
    // between the inner plates and one inner plate's 100.
    const char *flange = "400|260|30|60|60|45|50|160|50|50|50|60|100|";
    EXPECT_EQ(Dimension_Texts(Block_Of(text, "\xae"
                                             "Obergurt\xaf")),
              flange);
    EXPECT_EQ(Dimension_Texts(Block_Of(text, "\xae"
                                             "Untergurt\xaf")),
              flange);
    EXPECT_EQ(Dimension_Texts(Block_Of(text, "\xae"
                                             "Steg\xaf")),
              "400|190|30|60|60|45|30|65|65|30|");
    // The flange views are 0.4 cm taller for the inner strip.
    EXPECT_TRUE(Contains(Block_Of(text, "\xae"
                                        "Obergurt\xaf"),
                         "\n-1.000000 4.333333 5.733333 -1.000000\n"));
}

// The elevation's cover-plate dimensions: the gap, then the lower plate's length; the upper
// one again only when the two differ by more than 0.2 mm.
TEST_F(SplicePlateViews, PlateLengthsInTheElevation) {
    struct Case {
        double upper, lower;
        int dims;
    } cases[] = {{500, 500, 1}, {500, 500.1, 1}, {500, 500.4, 2}, {500.4, 500, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.upper << " " << c.lower);
        f.joint.geometry.splice[0].outer_plate.l = c.upper;
        f.joint.geometry.splice[2].outer_plate.l = c.lower;
        double r = 0;
        std::string text = f.Draw(&r, 0, 0.1);
        std::string elevation = text.substr(0, text.find("\n -1\n"));
        EXPECT_EQ(Count(elevation, " 210 \xae"
                                   "500"),
                  c.dims);
        EXPECT_EQ(Count(elevation, " 210 \xae"
                                   "10\xaf"),
                  1); // the gap
    }
}

// The view alone at 1 mm per cm: a flange set with two rows of one bolt each side.
class SplicePlateView : public ::testing::Test {
  protected:
    void SetUp() override {
        memset(&set, 0, sizeof set);
        set.has_outer_plate = set.has_inner_plates = 1;
        set.outer_plate.b = 200;
        set.outer_plate.l = 300;
        set.inner_plate.b = 80;
        set.inner_plate.l = 300;
        for (Splice_Bolt_Group *G : {&set.left_bolts, &set.right_bolts}) {
            G->row_count = 2;
            G->bolts_per_row = 1;
            G->e1 = 40;
            G->p1 = 50;
            G->e2 = 40;
            G->e11 = 55;
            G->e22 = 40;
            G->fastener.size_index = 6;
        }
        set.w1 = 20;
        set.w2 = 120;
    }
    std::string Draw(double gap, int position, int flags) {
        return test_files::Written([&](FILE *list) {
            Draw_Sketch_Flange_Web_Detail(16, 43, &set, 1.0, 300, 400, gap, position, list, flags);
        });
    }
    Splice_Plate_Set set;
};

const char Dashed[] = " 38 2 0.1 0.1 0\n";
const char Plate[] = "50 72 69 126\n 20  43\n 18 4 ";

TEST_F(SplicePlateView, GapDecidesHowTheTopChainEnds) {
    struct Case {
        double gap;
        const char *top; // e1, p1, then e11 or w1, p1, e1
        int dashed;
    } cases[] = {{0.0, "300|200|40|50|20|50|40|", 0},
                 {0.05, "300|200|40|50|20|50|40|", 1},
                 {0.1, "300|200|40|50|20|50|40|", 1},
                 {0.2, "300|200|40|50|55|", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gap);
        std::string text = Draw(c.gap, 0, 2);
        EXPECT_EQ(Dimension_Texts(text).substr(0, strlen(c.top)), c.top);
        EXPECT_EQ(Count(text, Dashed), c.dashed);
    }
}

// Differing groups: the left chain runs e2 | w2 | e2 (one bolt per row, no p2); the web's
// chains end with e22 and its bolts are not mirrored; the web never has the inner strip.
TEST_F(SplicePlateView, ChainsOfDifferingGroupsAndTheWeb) {
    set.left_bolts.e2 = 30;
    set.left_bolts.e22 = 50;
    set.w2 = 140;
    EXPECT_EQ(Dimension_Texts(Draw(0, 0, 2)), "300|30|140|30|40|50|20|50|40|40|140|40|");
    std::string web = Draw(0, 1, 6);
    EXPECT_EQ(Dimension_Texts(web), "300|30|50|40|50|20|50|40|40|40|");
    EXPECT_EQ(Count(web, Plate), 1);
    std::string flange = Draw(0, 0, 6);
    EXPECT_EQ(Count(flange, Plate), 3);
}

// Bolt centres, read from each bolt's washer outline (M20: washer diameter 37; the outline
// starts straight above its centre, at y + 18.5). Outer plate 300 x 200 at x 0..300:
// left rows at e1 40 and 40 + 50, right rows at 300 - 40 and 300 - 90, bolts at e2 40 and
// mirrored at 200 - 40. The inner strip starts 1 cm (r = 1 mm) above the plate, g = 201: the
// lower plate's bolts at 201 + 40, the upper's at 201 + 200 - 40. The inner plates are shorter
// (280) but the rows keep their places, measured from the outer plate's ends.
TEST_F(SplicePlateView, BoltsOfBothStripsFromTheOuterPlateEnds) {
    set.inner_plate.l = 280;
    std::string text = Draw(0.2, 0, 6);
    for (double x : {40.0, 90.0, 210.0, 260.0})
        for (double y : {40.0, 160.0, 241.0, 361.0}) {
            char washer[80];
            snprintf(washer, sizeof washer, " 18 16 %f %f ", x, y + 18.5);
            EXPECT_EQ(Count(text, washer), 1) << x << " " << y;
        }
    EXPECT_EQ(Count(text, " 18 16 "), 16);
    // The inner plates: 280 long, centred at 150, 80 broad at the strip's edges.
    EXPECT_TRUE(Contains(text, " 18 4 10.000000 201.000000 290.000000 201.000000 "
                               "290.000000 281.000000 10.000000 281.000000 \n"));
    // Dashed gap lines over the outer plate and each inner plate.
    EXPECT_EQ(Count(text, Dashed), 3);
    // The web: no mirror, no inner strip.
    EXPECT_EQ(Count(Draw(0.2, 1, 6), " 18 16 "), 4);
}

TEST_F(SplicePlateView, WhatIsLeftOut) {
    // Neither plate flag: nothing at all.
    Splice_Plate_Set empty = set;
    empty.has_outer_plate = empty.has_inner_plates = 0;
    std::string none = test_files::Written([&](FILE *list) {
        Draw_Sketch_Flange_Web_Detail(16, 43, &empty, 1.0, 300, 400, 0, 0, list, 6);
    });
    EXPECT_EQ(none, "");
    // Inner plates only: the title and the outer plate's chains, no plate, no bolt.
    std::string bolts_all = Draw(0, 0, 6);
    set.has_outer_plate = 0;
    std::string inner_only = Draw(0, 0, 6);
    EXPECT_TRUE(Contains(inner_only, "\xae"
                                     "Obergurt\xaf"));
    EXPECT_EQ(Count(inner_only, Plate), 0);
    EXPECT_EQ(Count(inner_only, "50 30 150 30\n"), 0);
    EXPECT_EQ(Dimension_Texts(inner_only), "300|200|40|50|20|50|40|40|120|40|");
    // Groups without rows or bolts draw no bolt.
    set.has_outer_plate = 1;
    for (int rows : {0, -1}) {
        set.left_bolts.row_count = set.right_bolts.row_count = rows;
        EXPECT_EQ(Count(Draw(0, 0, 6), "50 30 150 30\n"), 0) << rows;
    }
    set.left_bolts.row_count = set.right_bolts.row_count = 2;
    set.left_bolts.bolts_per_row = set.right_bolts.bolts_per_row = 0;
    EXPECT_EQ(Count(Draw(0, 0, 6), "50 30 150 30\n"), 0);
    EXPECT_GT(Count(bolts_all, "50 30 150 30\n"), 0);
}

} // namespace
