// Sections of a bolted cover-plate splice beside the elevation. The default splice on two
// HEB 260 (h 260, b 260, t_w 10, t_f 17.5; plates 8 thick, flange plates 260 and 100 wide,
// web plates 190 high; gap 10) drawn at 1:1: the elevation is 600 wide (stub 300 per half),
// 610 wide (stubs of 300 and the gap), the reserve 130 (half the beam height), so a symmetric
// splice's one section stands in 740..1000 about x 870; the stack starts at y 0, the content
// ends at H 276 (260 and two 8 mm plates). Dimension lines: x 870 + 130 + 0.72 for the plate
// stack, y 276.6 for the web plates, 277.2 for the lower flange's width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/application_numbers.h"
#include "tests/drawing/joint_figures_support.h"
#include "tests/jointcheck/splice_fixture.h"
#include "tests/support/profile_tables.h"

using namespace figures;

namespace {

class SpliceSections : public ::testing::Test {
  protected:
    void SetUp() override {
        splice_test::Set_Splice_Joint(&f.joint, splice_test::HEB260());
        ASSERT_EQ(splice_test::Derive_Splice(&f.joint.geometry), 0);
        for (Beam_Side_Data &s : f.joint.geometry.side)
            s.member.joint_profile = s.member.profile;
    }
    std::string Draw() {
        double r = 0;
        std::string text = f.Draw(&r, 0, 0.1);
        EXPECT_DOUBLE_EQ(r, 1.0);
        EXPECT_FALSE(Contains(text, "nan"));
        EXPECT_FALSE(Contains(text, "inf"));
        // The elevation's block only; the plate views under it follow.
        return text.substr(0, text.find("\n -1\n"));
    }
    test_files::Shipped_Profile_Tables tables;
    test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                             std::to_string(Cover_Plate_Application_Number)};
    Joint_Fixture f;
};

std::string Rect(double x1, double y1, double x2, double y2) {
    char text[160];
    snprintf(text, sizeof text, " 18 4 %f %f %f %f %f %f %f %f", x1, y1, x1, y2, x2, y2, x2, y1);
    return text;
}

// The sections' part of the elevation's block: from the first section plate on.
std::string Sections(const std::string &text, double x_left) {
    size_t at =
        std::min(text.find(Rect(x_left - 130, 0, x_left + 130, 8)), text.find("Tr\x84ger links"));
    at = text.rfind("\n", at);
    return at == std::string::npos ? std::string() : text.substr(at);
}

std::string Text(const char *t) {
    return std::string("\xae") + t + "\xaf";
}

TEST_F(SpliceSections, SymmetricSpliceDrawsOneUnlabelledSection) {
    std::string text = Draw();
    std::string cut = Sections(text, 870);
    ASSERT_FALSE(cut.empty());
    // Inner plates at the outer plate's ends under the flanges (8 + 17.5), lower stack from
    // 260 + 8; web plates outside the 10 mm web, centred on 8 + 130.
    const std::string plates[] = {Rect(740, 25.5, 840, 33.5),    Rect(900, 25.5, 1000, 33.5),
                                  Rect(740, 268, 1000, 276),     Rect(740, 242.5, 840, 250.5),
                                  Rect(900, 242.5, 1000, 250.5), Rect(857, 43, 865, 233),
                                  Rect(875, 43, 883, 233)};
    for (const std::string &plate : plates)
        EXPECT_EQ(Count(cut, plate), 1) << plate;
    EXPECT_FALSE(Contains(text, "Tr\x84ger"));
    // Stack texts 0.16 cm inside the line; the lower flange's width only, no upper width.
    EXPECT_TRUE(Contains(cut, " 10 1000.560000 4.000000 1000.560000 4.000000 210 " + Text("8")));
    EXPECT_TRUE(
        Contains(cut, " 10 1000.880000 246.500000 1000.880000 246.500000 210 " + Text("8")));
    EXPECT_TRUE(
        Contains(cut, " 10 870.000000 277.040000 870.000000 277.040000 210 " + Text("260")));
    EXPECT_EQ(Count(cut, Text("260")), 1);
    EXPECT_TRUE(Contains(cut, " 10 879.000000 276.440000 879.000000 276.440000 210 " + Text("8")));
    // Flange bolts 50 from the plate edges (x 950 and 790), washers 37 wide and 4 thick on
    // both faces: through 0..33.5 and 242.5..276; web bolts at 8 + 130 - 95 + 30 = 73.
    for (double x : {950.0, 790.0}) {
        EXPECT_EQ(Count(cut, Rect(x - 18.5, 0, x + 18.5, -4)), 1) << x;
        EXPECT_EQ(Count(cut, Rect(x - 18.5, 33.5, x + 18.5, 37.5)), 1) << x;
        EXPECT_EQ(Count(cut, Rect(x - 18.5, 276, x + 18.5, 280)), 1) << x;
    }
    EXPECT_EQ(Count(cut, Rect(857, 54.5, 853, 91.5)), 1);
    EXPECT_EQ(Count(cut, Rect(883, 184.5, 887, 221.5)), 1);
}

// Bolt size labels only without the joint's one fastener and for standard bolts.
TEST_F(SpliceSections, SizeLabelsFollowTheCommonFastenerFlag) {
    struct Case {
        int uniform, non_standard_web;
        int labels;
    } cases[] = {{1, 0, 0}, {0, 0, 3}, {0, 1, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.uniform * 10 + c.non_standard_web);
        f.joint.uniform_fastener = c.uniform;
        f.joint.geometry.splice[1].right_bolts.fastener.non_standard = c.non_standard_web;
        f.joint.geometry.splice[1].left_bolts.fastener.non_standard = c.non_standard_web;
        std::string cut = Sections(Draw(), 870);
        EXPECT_EQ(Count(cut, Text("M20")), c.labels);
    }
}

// Beams 5 mm apart in height: two sections, the left one at 730.6 + 140 (the drawing moves
// right by 0.6 cm for the second label), the right one in a room of 260 (the right beam's
// flanges) after the reserve 130, about 730.6 + 280 + 130 + 130 = 1270.6; both labelled in
// blue, hanging from y -0.6.
TEST_F(SpliceSections, UnsymmetricSpliceDrawsBothLabelledSections) {
    f.joint.geometry.height_offset = 5;
    ASSERT_EQ(splice_test::Derive_Splice(&f.joint.geometry), 0);
    std::string text = Draw();
    std::string cut = Sections(text, 870.6);
    ASSERT_FALSE(cut.empty());
    EXPECT_TRUE(Contains(cut, " 9 870.600000 -0.600000 870.600000 -0.600000 226 " +
                                  Text("Tr\x84ger links")));
    EXPECT_TRUE(Contains(cut, " 9 1270.600000 -0.600000 1270.600000 -0.600000 226 " +
                                  Text("Tr\x84ger rechts")));
    EXPECT_EQ(Count(cut, Rect(1140.6, 0, 1400.6, 8)), 1);
    // Both widths in each section.
    EXPECT_EQ(Count(cut, Text("260")), 4);
}

// Steps of the upper flange faces: the left section shows steps below -0.1 mm by their
// magnitude, the right one steps above 0.001 mm, dimensioned only above 0.1 mm.
TEST_F(SpliceSections, PackingsByTheSignAndSizeOfTheStep) {
    struct Case {
        double s_o;
        std::string packing; // the one packing of the sections, or none
        bool dimensioned;
    } cases[] = {
        {-0.2, Rect(740.6, 8, 1000.6, 8.2), true},
        {-0.05, "", false},
        {0.05, Rect(1140.6, 8, 1400.6, 8.05), false},
        {0.2, Rect(1140.6, 8, 1400.6, 8.2), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.s_o);
        f.joint.geometry.height_offset = 5;
        ASSERT_EQ(splice_test::Derive_Splice(&f.joint.geometry), 0);
        // One step alone: the beams' 5 mm offset steps the other faces too.
        for (Splice_Plate_Set &set : f.joint.geometry.splice)
            set.face_offset_outer = set.face_offset_inner = 0;
        f.joint.geometry.splice[0].face_offset_outer = c.s_o;
        std::string cut = Sections(Draw(), 870.6);
        ASSERT_FALSE(cut.empty());
        EXPECT_EQ(Count(cut, "50 224 224 224"), c.packing.empty() ? 0 : 1);
        if (!c.packing.empty()) {
            EXPECT_EQ(Count(cut, c.packing), 1);
        }
        // The packing's text is a 0 with a raised 2.
        EXPECT_EQ(Count(cut, Text("0")) > 0, c.dimensioned);
    }
}

} // namespace
namespace {

// The web plates' place on beams 5 mm apart in height (plate 190 high about y 8 + 5 + 125;
// the left beam's top face at 8, the right one's at 13): a chain left of the left stub at
// x 300.6 - 300 - 0.3 (190, 35 up to 8, 35 down to 268) and right of the right stub at
// 300.6 + 300 + 0.6 (190, 30 up to 13, 40 down to 273). Texts stand 0.16 beside the line,
// on the side the end marks leave; equal beams at one level get neither chain.
TEST_F(SpliceSections, WebPlateChainsWhereTheBeamsStep) {
    std::string equal = Draw();
    EXPECT_FALSE(Contains(equal, " 10 0.460000 "));
    f.joint.geometry.height_offset = 5;
    ASSERT_EQ(splice_test::Derive_Splice(&f.joint.geometry), 0);
    std::string text = Draw();
    const char *texts[] = {" 10 0.460000 138.000000 0.460000 138.000000 210 \xae"
                           "190\xaf",
                           " 10 0.460000 25.500000 0.460000 25.500000 210 \xae"
                           "35\xaf",
                           " 10 0.140000 250.500000 0.140000 250.500000 210 \xae"
                           "35\xaf",
                           " 10 601.360000 138.000000 601.360000 138.000000 210 \xae"
                           "190\xaf",
                           " 10 601.360000 28.000000 601.360000 28.000000 210 \xae"
                           "30\xaf",
                           " 10 601.040000 253.000000 601.040000 253.000000 210 \xae"
                           "40\xaf"};
    for (const char *t : texts)
        EXPECT_EQ(Count(text, t), 1) << t;
}

// Beams 304.7 high (stubs and reserve grow with them: the section's axis at 609.4 + 152.35
// + 140 = 901.75): the lower flange line 304.7 is cut to 304 before the upper plate's 8 is
// added, so the lower bolts run from 312 - 17.5 - 8 = 286.5 to 312 + 8 = 320, their nut-side
// washer 320..324, not at the plate's face 320.7.
TEST_F(SpliceSections, LowerBoltsFromTheFlangeLineInWholeMillimetres) {
    for (Beam_Side_Data &s : f.joint.geometry.side)
        s.member.profile.h = s.member.joint_profile.h = 304.7;
    std::string cut = Sections(Draw(), 901.75);
    ASSERT_FALSE(cut.empty());
    for (double x : {981.75, 821.75}) {
        EXPECT_EQ(Count(cut, Rect(x - 18.5, 320, x + 18.5, 324)), 1) << x;
        EXPECT_EQ(Count(cut, Rect(x - 18.5, 286.5, x + 18.5, 282.5)), 1) << x;
        EXPECT_EQ(Count(cut, Rect(x - 18.5, 320.7, x + 18.5, 324.7)), 0) << x;
    }
    // The plates themselves stand at the exact faces.
    EXPECT_EQ(Count(cut, Rect(771.75, 312.7, 1031.75, 320.7)), 1);
}

// No upper outer plate and the right beam 4 mm higher (level step d_2 = -4): the drawing
// starts 4 lower (y_T 4). The lower outer plate lies on the left beam's face 4 + 260; the
// right beam's face 4 + 260 - 4 stands back and gets a 4 mm packing under the plate. Both
// sections centre the web plates (190 high) on the left beam's centroid 4 + 130.
TEST_F(SpliceSections, WithoutUpperPlateTheLevelStepPlacesTheRightBeam) {
    Joint_Geometry *g = &f.joint.geometry;
    g->height_offset = -4;
    g->splice[0].has_outer_plate = 0;
    g->splice[0].has_inner_plates = 0;
    ASSERT_EQ(splice_test::Derive_Splice(g), 0);
    std::string text = Draw();
    size_t at = text.find("Tr\x84ger links");
    ASSERT_NE(at, std::string::npos);
    std::string cut = text.substr(at);
    EXPECT_EQ(Count(cut, Rect(740.6, 264, 1000.6, 272)), 1);
    EXPECT_EQ(Count(cut, Rect(1140.6, 260, 1400.6, 264)), 1);
    EXPECT_EQ(Count(cut, Rect(1140.6, 264, 1400.6, 272)), 1);
    EXPECT_EQ(Count(cut, Rect(857.6, 39, 865.6, 229)), 1);
    EXPECT_EQ(Count(cut, Rect(1257.6, 39, 1265.6, 229)), 1);
}

} // namespace
namespace {

// Two flat bars 200 x 20 spliced by the web plates alone (the flange positions without plates,
// whatever thickness their records keep): the section about x 840 (room 280) dimensions the
// bar's 20 and the web bolts' chain 3 x 1.8 beyond the room, from the plate's edge
// (200 - 190) / 2 = 5 down: e2 30, p2 65, 65, e22 30; no plate view of the web under the
// elevation, whose chain shows the bolt rows instead.
TEST_F(SpliceSections, FlatBarsGetTheWebBoltChain) {
    Profile_Record bar;
    Init_Profile_Record(&bar);
    bar.type = 1;
    bar.h = 200.0;
    bar.t_w = 20.0;
    Prepare_Profile(&bar, nullptr, 0, "");
    Joint_Geometry *g = &f.joint.geometry;
    for (Beam_Side_Data &s : g->side)
        s.member.profile = s.member.joint_profile = bar;
    g->splice[0].has_outer_plate = g->splice[2].has_outer_plate = 0;
    ASSERT_EQ(splice_test::Derive_Splice(g), 0);
    double r = 0;
    std::string list = f.Draw(&r, 0, 0.1);
    EXPECT_FALSE(Contains(list, "\xaeSteg\xaf"));
    std::string text = list.substr(0, list.find("\n -1\n"));
    EXPECT_TRUE(
        Contains(text, " 10 840.000000 200.440000 840.000000 200.440000 210 " + Text("20")));
    struct Link {
        double y;
        const char *text;
    } chain[] = {{20, "30"}, {67.5, "65"}, {132.5, "65"}, {180, "30"}};
    for (const Link &c : chain) {
        char line[96];
        snprintf(line, sizeof line, " 10 981.640000 %f 981.640000 %f 210 ", c.y, c.y);
        EXPECT_EQ(Count(text, std::string(line) + Text(c.text)), 1) << line;
    }
    // No flange plate in the elevation or the section.
    EXPECT_FALSE(Contains(text, Rect(740, 0, 1000, 8)));
    EXPECT_FALSE(Contains(text, Rect(100, 0, 500, 8)));
}

} // namespace
namespace {

// The elevation's block of a cover-plate splice: three label rows beyond y = 0 (the block
// reaches 1.2 cm below it), the scale label at the left margin 0.6 cm below y = 0, and the
// right end X_r = W + R + 0.6 r, with another 0.6 r when the halves differ. At 1:0.1
// (r = 1) the symmetric splice is W = 2 * 300 + R_0 130 + b_A 280 = 1010 wide, R = 130:
// X_r = 1140.6 and the window ends 0.4 + 4 * 0.6 further out, at 1143.4; 5 mm of height
// offset adds the second section (130 + 260) and 0.6 more: 1400 + 130 + 1.2 + 2.8.
TEST_F(SpliceSections, BlockAndScaleLabelOfTheSplice) {
    struct Case {
        double offset;
        const char *right;
    } cases[] = {{0, "-0.400000 1143.400000 "}, {5, "-0.400000 1534.000000 "}};
    for (const Case &c : cases) {
        f.joint.geometry.height_offset = c.offset;
        ASSERT_EQ(splice_test::Derive_Splice(&f.joint.geometry), 0);
        std::string text = Draw();
        size_t at = text.find(c.right);
        ASSERT_NE(at, std::string::npos) << c.offset << "\n" << text.substr(0, 300);
        EXPECT_EQ(text.find(" -1.200000\n", at), text.find('\n', at) - 10) << c.offset;
        EXPECT_TRUE(Contains(text, " 9 -0.400000 -0.600000 -0.400000 -0.600000 "))
            << text.substr(0, 600);
        EXPECT_TRUE(Contains(text, "Ma\xe1stab 1:0.1\xaf\n"));
    }
}

} // namespace
