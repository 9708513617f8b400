#include "joint/splice_geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "joint/joint_check.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/recording.h"
#include "tests/jointcheck/splice_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using splice_test::Has;

class SpliceGeometry : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record = {};
    Joint_Geometry &g = record.geometry;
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

// Default sets on two HEB 260, gap 10: rows at 30, 90, 150 mm from the plate ends of 400 mm,
// so w1 = 400 - 2 * 150 = 100, e11 = (400 - 10) / 2 - 150 = 45; one bolt 50 mm from each
// edge of the 260 mm plate: w2 = 160; inner plate 100 wide: e22 = 50; web plate 190 high
// with bolts at 30, 95, 160: e22 = 30.
TEST_F(SpliceGeometry, DerivedDistancesOnTwoHEB260) {
    splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
    EXPECT_EQ(0, splice_test::Derive_Splice(&g));
    for (int k : {SPLICE_UPPER_FLANGE, SPLICE_LOWER_FLANGE}) {
        const Splice_Plate_Set &f = g.splice[k];
        EXPECT_DOUBLE_EQ(100.0, f.w1);
        EXPECT_DOUBLE_EQ(160.0, f.w2);
        EXPECT_DOUBLE_EQ(45.0, f.left_bolts.e11);
        EXPECT_DOUBLE_EQ(45.0, f.right_bolts.e11);
        EXPECT_DOUBLE_EQ(50.0, f.left_bolts.e22);
        EXPECT_DOUBLE_EQ(400.0, f.inner_plate.l);
        EXPECT_NEAR(0.0, f.face_offset_outer, 1e-9);
        EXPECT_NEAR(0.0, f.face_offset_inner, 1e-9);
    }
    const Splice_Plate_Set &w = g.splice[SPLICE_WEB];
    EXPECT_DOUBLE_EQ(100.0, w.w1);
    EXPECT_DOUBLE_EQ(30.0, w.right_bolts.e22);
    EXPECT_DOUBLE_EQ(45.0, w.right_bolts.e11);
    EXPECT_EQ(0, w.has_inner_plates);
}

// IPE 300: the 260 mm default outer plate is wider than the 150 mm flange.
TEST_F(SpliceGeometry, FlangePlateWiderThanTheFlangeFails) {
    splice_test::Set_Splice_Joint(&record, splice_test::IPE300());
    int error = 0;
    const std::string text = Listed([&](FILE *list) {
        error = Check_Splice_Plate_Widths(&g.splice[0], &g.side[0].member.profile,
                                          &g.side[1].member.profile, 0.0, 0.0, 10.0, 0, list, 0, 0,
                                          "Gurtlasche oben: ");
    });
    EXPECT_EQ(1, error);
    EXPECT_TRUE(Has(text, std::string("Gurtlasche oben: Breite der Außenlasche 260.0 mm > max b = "
                                      "150.0 mm ") +
                              Get_Red_Exclamation_Mark()))
        << text;
    // The derived values are set all the same.
    EXPECT_DOUBLE_EQ(160.0, g.splice[0].w2);
}

// HEB 260 with chamfered web plates: clear height 2 * (130 - 17.5) = 225 mm.
TEST_F(SpliceGeometry, WebPlateHeightLimit) {
    struct Case {
        double b;
        int error;
    };
    const Case cases[] = {{225.001, 0}, {225.002, 1}};
    for (const Case &c : cases) {
        splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
        Splice_Plate_Set &w = g.splice[SPLICE_WEB];
        w.outer_plate.b = c.b;
        int error = 0;
        const std::string text = Listed([&](FILE *list) {
            error =
                Check_Splice_Plate_Widths(&w, &g.side[0].member.profile, &g.side[1].member.profile,
                                          0.0, 0.0, 10.0, 1, list, 1, 0, "Steglasche: ");
        });
        EXPECT_EQ(c.error, error) << c.b;
        EXPECT_EQ(c.error == 1, Has(text, "Breite der Steglasche 225.0 mm > max b = 225.0 mm"))
            << text;
        Release_Joint(&record);
    }
    // Without chamfer the root radius 24 mm counts at both flanges: 225 - 48 = 177 < 190.
    splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
    g.splice[SPLICE_WEB].chamfered_edges = 0;
    Clear_Platform_Calls();
    EXPECT_EQ(1, Check_Splice_Plate_Widths(&g.splice[1], &g.side[0].member.profile,
                                           &g.side[1].member.profile, 0.0, 0.0, 10.0, 1, nullptr, 1,
                                           0, "Steglasche: "));
    // Too wide, and it reaches over the clear web at both ends (95 > 88.5 mm): each box is an
    // input check's.
    const std::vector<std::string> boxes = test_files::Shown_Message_Boxes();
    EXPECT_EQ(3, (int)boxes.size());
    for (const std::string &box : boxes)
        EXPECT_EQ(box.rfind("Eingabeprüfung|", 0), 0u) << box;
}

// A web plate placed 5 mm too high is reported with its overlap but is no error.
TEST_F(SpliceGeometry, WebPlatePositionWarnsOnly) {
    splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
    // Top edge 190 / 2 + 22.5 = 117.5 mm above the system line, 112.5 mm available.
    int error = 0;
    const std::string text = Listed([&](FILE *list) {
        error = Check_Splice_Plate_Widths(&g.splice[1], &g.side[0].member.profile,
                                          &g.side[1].member.profile, 0.0, -22.5, 10.0, 1, list, 0,
                                          0, "Steglasche: ");
    });
    EXPECT_EQ(0, error);
    EXPECT_TRUE(Has(text, "Steglasche zu weit oben (úz = -5.0 mm)")) << text;
    EXPECT_FALSE(Has(text, "zu weit unten")) << text;
}

// A bolt group without bolts leaves every derived value 0; no profiles: only the plate's own
// distances.
TEST_F(SpliceGeometry, EmptyGroupAndMissingProfiles) {
    splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
    Splice_Plate_Set &f = g.splice[0];
    f.w1 = f.w2 = 7.0;
    f.right_bolts.bolts_per_row = 0;
    EXPECT_EQ(0, Check_Splice_Plate_Widths(&f, &g.side[0].member.profile, &g.side[1].member.profile,
                                           0.0, 0.0, 10.0, 0, nullptr, 0, 0, "Gurtlasche oben: "));
    EXPECT_EQ(0.0, f.w1);
    EXPECT_EQ(0.0, f.w2);
    EXPECT_EQ(0.0, f.left_bolts.e11);
    f.right_bolts.bolts_per_row = 1;
    EXPECT_EQ(0, Check_Splice_Plate_Widths(&f, nullptr, &g.side[1].member.profile, 0.0, 0.0, 10.0,
                                           0, nullptr, 0, 0, "Gurtlasche oben: "));
    EXPECT_DOUBLE_EQ(100.0, f.w1);
    EXPECT_DOUBLE_EQ(160.0, f.w2);
    EXPECT_EQ(0.0, f.face_offset_outer);
}

// Offset beams: the right beam 20 mm lower steps the top faces by 20 mm.
TEST_F(SpliceGeometry, FaceOffsetsOfOffsetBeams) {
    splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
    Splice_Plate_Set &top = g.splice[0], &bottom = g.splice[2];
    const Profile_Record *l = &g.side[0].member.profile, *r = &g.side[1].member.profile;
    Check_Splice_Plate_Widths(&top, l, r, 20.0, 0.0, 10.0, 0, nullptr, 0, 0, "");
    Check_Splice_Plate_Widths(&bottom, l, r, 20.0, 0.0, 10.0, 2, nullptr, 0, 0, "");
    EXPECT_NEAR(20.0, top.face_offset_outer, 1e-9);
    EXPECT_NEAR(-20.0, top.face_offset_inner, 1e-9);
    EXPECT_NEAR(-20.0, bottom.face_offset_outer, 1e-9);
    EXPECT_NEAR(20.0, bottom.face_offset_inner, 1e-9);
}

// Welded I 300 / 10 / 200 x 15 with its neck welds a_o at the upper and a_u at the lower
// flange, outer plates 200 wide. An inner plate lies on the flange's inner face beside the web
// and clears the neck weld's leg a 2^1/2 there: max b_i = (200 - 10)/2 - a 2^1/2, with a = 4:
// 95 - 5.657 = 89.343 mm, with a = 7: 95 - 9.899 = 85.101 mm. Each flange by its own weld.
TEST_F(SpliceGeometry, InnerPlatesClearTheNeckWeldOfTheirFlange) {
    Profile_Record beam;
    Init_Profile_Record(&beam);
    beam.kind = PROFILE_KIND_PARAMETRISED;
    beam.type = 4;
    beam.rolled = 0;
    beam.h = 300, beam.t_w = 10, beam.b_fo = beam.b_fu = 200, beam.t_fo = beam.t_fu = 15;
    struct Case {
        double a_o, a_u, b_i;
        int upper, lower; // error of the upper and the lower flange's set
    };
    const Case cases[] = {
        {4, 7, 85.1, 0, 0},
        {4, 7, 87.0, 0, 1},
        {7, 4, 87.0, 1, 0},
        {4, 7, 89.4, 1, 1},
        {4, 4, 89.3, 0, 0},
    };
    const char *labels[3] = {"Gurtlasche oben: ", "", "Gurtlasche unten: "};
    for (const Case &c : cases) {
        beam.a_o = c.a_o;
        beam.a_u = c.a_u;
        ASSERT_EQ(0, Prepare_Profile(&beam, nullptr, 0, ""));
        splice_test::Set_Splice_Joint(&record, beam);
        for (int k : {SPLICE_UPPER_FLANGE, SPLICE_LOWER_FLANGE}) {
            SCOPED_TRACE(testing::Message() << c.a_o << "/" << c.a_u << ", " << c.b_i << ", " << k);
            Splice_Plate_Set &f = g.splice[k];
            f.outer_plate.b = 200.0;
            f.inner_plate.b = c.b_i;
            int error = -1;
            const std::string text = Listed([&](FILE *list) {
                error = Check_Splice_Plate_Widths(&f, &g.side[0].member.profile,
                                                  &g.side[1].member.profile, 0.0, 0.0, 10.0, k,
                                                  list, 0, 0, labels[k]);
            });
            const int expected = k == SPLICE_UPPER_FLANGE ? c.upper : c.lower;
            EXPECT_EQ(expected, error) << text;
            const double a = k == SPLICE_UPPER_FLANGE ? c.a_o : c.a_u;
            char line[128];
            snprintf(line, sizeof line, "%sBreite der Innenlaschen %.1lf mm > max b = %.1lf mm",
                     labels[k], c.b_i, 95.0 - a * 1.4142135623730951);
            EXPECT_EQ(expected == 1, Has(text, line)) << text;
        }
        Release_Joint(&record);
    }
}

TEST_F(SpliceGeometry, BoltSpacingHeadingsAndRefusals) {
    splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
    splice_test::Derive_Splice(&g);
    const Profile_Record *l = &g.side[0].member.profile, *r = &g.side[1].member.profile;
    int error = -1;
    // Equal groups: one heading without the beam's name.
    std::string text = Listed(
        [&](FILE *list) { error = Check_Splice_Bolt_Spacing(&g.splice[1], l, r, 1, list, 0, 1); });
    EXPECT_EQ(0, error) << text;
    EXPECT_TRUE(Has(text, "Schraubenabstände am Steg")) << text;
    EXPECT_FALSE(Has(text, "Träger:")) << text;
    // Different groups: both, named.
    g.splice[1].right_bolts.p1 = 70.0;
    splice_test::Derive_Splice(&g);
    text =
        Listed([&](FILE *list) { Check_Splice_Bolt_Spacing(&g.splice[1], l, r, 1, list, 0, 1); });
    EXPECT_TRUE(Has(text, "linker Träger: Schraubenabstände")) << text;
    EXPECT_TRUE(Has(text, "rechter Träger: Schraubenabstände")) << text;
    // Zero distances fail.
    g.splice[0].left_bolts.e1 = 0.0;
    g.splice[0].right_bolts.e1 = 0.0;
    text = Listed(
        [&](FILE *list) { error = Check_Splice_Bolt_Spacing(&g.splice[0], l, r, 0, list, 0, 0); });
    EXPECT_EQ(1, error);
    EXPECT_TRUE(Has(text, "Schraubenabstand e╬\\1╬r = 0")) << text;
}

// A single row has no row spacing: p1 = 0 is no error there, with two rows it is.
TEST_F(SpliceGeometry, SingleRowNeedsNoRowSpacing) {
    splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
    const Profile_Record *l = &g.side[0].member.profile, *r = &g.side[1].member.profile;
    for (int rows : {1, 2}) {
        for (Splice_Bolt_Group *b : {&g.splice[0].left_bolts, &g.splice[0].right_bolts}) {
            b->row_count = rows;
            b->p1 = 0.0;
        }
        splice_test::Derive_Splice(&g);
        const std::string text = Listed(
            [&](FILE *list) { Check_Splice_Bolt_Spacing(&g.splice[0], l, r, 0, list, 0, 1); });
        EXPECT_EQ(rows == 2, Has(text, "Schraubenabstand p╬\\1╬r = 0")) << rows << text;
    }
}

// Groups larger than the check's tables are refused with an error line.
TEST_F(SpliceGeometry, OversizedBoltGroupsAreRefused) {
    struct Case {
        int position, rows, per_row, error;
    };
    const Case cases[] = {
        {0, 7, 7, 0},                 // 49 bolts per flange half
        {0, 10, 5, 1},                // 50
        {1, 7, 7, 0},                 // 49 web bolts
        {1, 10, 5, 1}, {1, 1, 22, 1}, // more holes across than the net section holds
        {1, 1, 21, 0},                // as many as it holds
    };
    for (const Case &c : cases) {
        splice_test::Set_Splice_Joint(&record, splice_test::HEB260());
        Splice_Plate_Set &s = g.splice[c.position];
        for (Splice_Bolt_Group *b : {&s.left_bolts, &s.right_bolts}) {
            b->row_count = c.rows;
            b->bolts_per_row = c.per_row;
            b->p1 = b->p2 = 60.0;
        }
        const std::string text = Listed([&](FILE *list) {
            Check_Splice_Bolt_Spacing(&s, &g.side[0].member.profile, &g.side[1].member.profile,
                                      c.position, list, 0, 0);
        });
        EXPECT_EQ(c.error == 1, Has(text, "Zu viele Schrauben")) << c.rows << "x" << c.per_row;
        Release_Joint(&record);
    }
}

} // namespace

namespace {

// The joint's data check refuses the default plates on IPE 300 and passes them on HEB 260.
TEST_F(SpliceGeometry, DataCheckOfTheDefaultSplices) {
    struct Case {
        Profile_Record (*beam)();
        int result;
    };
    const Case cases[] = {{splice_test::HEB260, 0}, {splice_test::IPE300, 1}};
    for (const Case &c : cases) {
        splice_test::Set_Splice_Joint(&record, c.beam());
        int result = -1;
        const std::string text =
            Listed([&](FILE *list) { result = Check_Joint_Data(&g, 0, list, 1, 0); });
        EXPECT_EQ(c.result, result) << text;
        EXPECT_EQ(c.result == 1,
                  Has(text, std::string("Gurtlasche oben: Breite der Außenlasche 260.0 mm > max b "
                                        "= 150.0 mm ") +
                                Get_Red_Exclamation_Mark()))
            << text;
        Release_Joint(&record);
    }
}

} // namespace
