// Profile picture: framing by the automatic scale, the I-section contour with its radii, the
// weld marks of a welded section, hollow sections and their outlines, the axis marks, and the
// requests that draw nothing.
#include "screen/profile_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "material/steel_plate.h"
#include "profile/profile_record.h"
#include "tests/screen/screen_test_support.h"

namespace {

class ProfilePicture : public ScreenPicture {
  protected:
    void SetUp() override {
        ScreenPicture::SetUp();
        Init_Profile_Picture(&rq);
        rq.profile = &section;
        rq.fill_colour = Screen_Colours.light_blue;
        rq.line_colour = Screen_Colours.black;
        rq.line_thickness = 1;
    }
    // A rolled I-section h x b with web 6, flanges 10 and root radius r.
    void I_Section(double h, double b, double r) {
        Init_Profile_Record(&section);
        section.type = 4;
        section.rolled = 1;
        section.h = h;
        section.t_w = 6;
        section.b_fo = section.b_fu = b;
        section.t_fo = section.t_fu = 10;
        section.r = r;
    }
    Profile_Record section;
    Profile_Picture rq;
};

TEST_F(ProfilePicture, AutomaticScaleTrimsTheWindowAndPlacesTheSection) {
    // W 100, H 200 in 0,0-220,120: sx = 200/100 = 2, sy = 100/200 = 0.5; the scale is 0.5, the
    // right edge 0 + 20 + 50 = 70 and the reference point (10 + 25, 10).
    I_Section(200, 100, 12);
    rq.right = 220;
    rq.bottom = 120;
    auto all = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    auto calls = Only(all, "px");
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(Only(all, "GetYRDColor("), std::vector<std::string>{"GetYRDColor(-21)"});
    EXPECT_EQ(calls[0], "pxFgc(" + std::to_string(0xC0C0C0) + ")");
    EXPECT_EQ(Only(calls, "pxRect("), std::vector<std::string>{"pxRect(0, 0, 70, 120)"});
    auto fill = Only(calls, "pxFill(44, ");
    ASSERT_EQ(fill.size(), 1u);
    // Top-left flange corner 25 left of the web centre, bottom-left 100 lower.
    EXPECT_EQ(fill[0].rfind("pxFill(44, [10 10, ", 0), 0u) << fill[0];
    EXPECT_NE(fill[0].find(", 10 110, 60 110, "), std::string::npos) << fill[0];
    EXPECT_EQ(calls.back(), "pxFgc(" + std::to_string(Screen_Colours.black) + ")");
}

TEST_F(ProfilePicture, RolledSectionWithoutToeRadiusHasSharpTipsAndRootArcs) {
    // Scale 1 at (100, 20): half web 3, flange 10, r 8 -> the upper left root arc runs from
    // (89, 30) to (97, 38) about (89, 38) through (89 + trunc-rounded 8 sin 22.5 = 3,
    // 38 - Round_To_Pixel(8 cos 22.5 = 7.39) = 7); the tip corner (50, 30) stays sharp.
    I_Section(200, 100, 8);
    rq.scale = 1;
    rq.left = 100;
    rq.top = 20;
    rq.line_colour = -1;
    auto fill = Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "pxFill(");
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].rfind("pxFill(44, [50 20, 50 30, 50 30, 50 30, 50 30, 50 30, 89 30, 92 31, "
                            "95 32, 96 35, 97 38, 97 202, ",
                            0),
              0u)
        << fill[0];
}

TEST_F(ProfilePicture, WeldedSectionGetsWedgesAndLinesAcrossTheWeb) {
    // Throat 4 at 2 px/mm: legs Round_To_Pixel(4 * 1.4142 * 2) = 11 px at the four corners.
    I_Section(200, 100, 0);
    section.rolled = 0;
    section.a_o = section.a_u = 4;
    rq.scale = 2;
    rq.left = 100;
    rq.top = 20;
    auto calls = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    auto wedges = Only(calls, "pxFill(3, ");
    const std::vector<std::string> expected = {
        "pxFill(3, [94 40, 83 40, 94 51])",      // upper left, web face at 100 - 6
        "pxFill(3, [106 40, 106 51, 117 40])",   // upper right
        "pxFill(3, [94 400, 94 389, 83 400])",   // lower left
        "pxFill(3, [106 400, 117 400, 106 389])" // lower right
    };
    EXPECT_EQ(wedges, expected);
    auto lines = Only(calls, "pxTkLn(");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "pxTkLn(83, 40, 117, 40, 1)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "pxTkLn(83, 400, 117, 400, 1)"), lines.end());
}

TEST_F(ProfilePicture, ThickOutlineGoesOnTheOffsetContourWithAThinBlackEdge) {
    Init_Profile_Record(&section);
    section.type = 8;
    section.rolled = 1;
    section.h = 200;
    section.b_fo = section.b_fu = 100;
    section.t_w = section.t_fo = section.t_fu = 10;
    section.r = 15;
    section.r2 = 10;
    rq.scale = 1;
    rq.left = 100;
    rq.top = 20;
    rq.line_colour = Screen_Colours.blue;
    for (int thickness : {2, 3}) {
        rq.line_thickness = thickness;
        auto calls = Calls([&] { Draw_Profile_Picture(&rq, 0); });
        int thick = 0, thin = 0;
        for (const std::string &c : Only(calls, "pxTkLn(")) {
            thick += c.find(", " + std::to_string(thickness) + ")") != std::string::npos;
            thin += c.find(", 1)") != std::string::npos;
        }
        EXPECT_EQ(Only(calls, "pxFill(42, ").size(), 1u) << thickness;
        if (thickness == 2) {
            EXPECT_EQ(thick, 40); // outer in blue, inner in black, both on the contour
            EXPECT_EQ(thin, 0);
        } else {
            EXPECT_EQ(thick, 20); // the offset outer contour
            EXPECT_EQ(thin, 40);  // true outer and inner contours in black
        }
    }
    // The inner contour's lines can be left out.
    rq.line_thickness = 2;
    auto calls = Calls([&] { Draw_Profile_Picture(&rq, PROFILE_PICTURE_NO_INNER_CONTOUR); });
    EXPECT_EQ(Only(calls, "pxTkLn(").size(), 20u);
}

TEST_F(ProfilePicture, TubeAsRingOrSolidDisc) {
    Init_Profile_Record(&section);
    section.type = 9;
    section.h = 100;
    section.t_w = 10;
    section.rolled = 1;
    rq.scale = 1;
    rq.left = 100;
    rq.top = 20;
    auto ring = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    ASSERT_EQ(Only(ring, "pxFill(").size(), 1u);
    EXPECT_EQ(Only(ring, "pxFill(")[0].rfind("pxFill(66, [150 70, ", 0), 0u);
    auto disc = Calls([&] { Draw_Profile_Picture(&rq, PROFILE_PICTURE_NO_INNER_CONTOUR); });
    ASSERT_EQ(Only(disc, "pxFill(").size(), 1u);
    EXPECT_EQ(Only(disc, "pxFill(")[0].rfind("pxFill(32, [150 70, ", 0), 0u);
}

TEST_F(ProfilePicture, AxesOfADoublySymmetricSectionShowSButNoM) {
    I_Section(200, 100, 12);
    rq.scale = 1;
    rq.left = 100;
    rq.top = 20;
    rq.show_axes = 1;
    auto calls = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    // Centroid at mid-height under the reference point; arrows of 0.2 * 200 = 40 px, tip
    // 40/9 = 4 further, text 8 beyond the tip.
    auto texts = Only(calls, "pxText(");
    const std::vector<std::string> expected = {
        "pxText(48, 120, \"y\", 1)", "pxText(100, 172, \"z\", 1)", "pxText(104, 120, \"S\", 1)"};
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(Only(calls, "pxMask(").empty());
}

TEST_F(ProfilePicture, RequestsThatDrawNothing) {
    I_Section(200, 100, 12);
    pxFgc(4242);
    Profile_Picture none;
    Init_Profile_Picture(&none);
    EXPECT_TRUE(Calls([&] { Draw_Profile_Picture(&none, 0); }).empty()); // no profile
    EXPECT_TRUE(Calls([&] { Draw_Profile_Picture(nullptr, 0); }).empty());
    // A window with no room inside its 10-pixel margins.
    rq.right = 15;
    rq.bottom = 15;
    EXPECT_TRUE(Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "px").empty());
    // No type.
    section.type = 0;
    rq.right = 220;
    rq.bottom = 120;
    EXPECT_TRUE(Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "px").empty());
    EXPECT_EQ(Colour_Now(), 4242);
}

TEST_F(ProfilePicture, AngleContourAndLegNumbersOfAParametrisedAngle) {
    // Leg 1 100 x 10 along +x, leg 2 80 x 10 upward, heel at (100, 200), scale 1.
    Init_Profile_Record(&section);
    section.type = 3;
    section.rolled = 1;
    section.h = 100;
    section.b_fo = 80;
    section.t_w = section.t_fo = 10;
    section.r = 12;
    section.r2 = 6;
    rq.scale = 1;
    rq.left = 100;
    rq.top = 200;
    auto calls = Calls([&] { Draw_Profile_Picture(&rq, PROFILE_PICTURE_LEG_NUMBERS); });
    auto fill = Only(calls, "pxFill(");
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].rfind("pxFill(18, [100 120, 100 200, 200 200, ", 0), 0u) << fill[0];
    // "2" halfway between (100, 120) and the root arc's end (110, 178); "1" halfway between
    // the heel and the tip's inner corner (200, 190).
    const std::vector<std::string> circles = {"pxCrcl(105, 149, 6)", "pxCrcl(150, 195, 6)"};
    EXPECT_EQ(Only(calls, "pxCrcl("), circles);
    EXPECT_EQ(Only(calls, "pxBTxt(")[0], "pxBTxt(99, 143, 111, 155, \"2\", 1, 192)");
    // Without the flag no numbers.
    EXPECT_TRUE(Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "pxCrcl(").empty());
    // A catalogue angle keeps its contour but gets no leg numbers, flag or not.
    section.kind = PROFILE_KIND_CATALOGUE;
    snprintf(section.name, sizeof section.name, "%s", "L100X10");
    auto catalogue = Calls([&] { Draw_Profile_Picture(&rq, PROFILE_PICTURE_LEG_NUMBERS); });
    EXPECT_EQ(Only(catalogue, "pxFill(18, ").size(), 1u);
    EXPECT_TRUE(Only(catalogue, "pxCrcl(").empty());
    EXPECT_TRUE(Only(catalogue, "pxBTxt(").empty());
}

TEST_F(ProfilePicture, FlatBarTakesNoWebPlates) {
    // Flat bar 10 x 100 from its top-left corner (100, 20); web plates on both faces asked for.
    Init_Profile_Record(&section);
    section.type = 1;
    section.rolled = 1;
    section.h = 100;
    section.t_w = 10;
    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    plate.t = 10;
    plate.b = 50;
    rq.scale = 1;
    rq.left = 100;
    rq.top = 20;
    rq.web_plate_count = 2;
    rq.web_plate = &plate;
    rq.web_plate_weld = 4;
    auto calls = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    EXPECT_EQ(Only(calls, "pxFill("),
              std::vector<std::string>{"pxFill(4, [100 20, 100 120, 110 120, 110 20])"});
    EXPECT_EQ(Only(calls, "pxTkLn(").size(), 4u);
}

TEST_F(ProfilePicture, WeldedTeeWedgesUnderTheFlangeOrAboveItUpsideDown) {
    // Throat 4: legs Round_To_Pixel(4 * 1.4142) = 6 at the web faces 95 and 105.
    Init_Profile_Record(&section);
    section.type = 11;
    section.rolled = 0;
    section.h = 100;
    section.b_fo = 100;
    section.t_w = section.t_fo = 10;
    section.a_o = 4;
    rq.scale = 1;
    rq.left = 100;
    rq.top = 20;
    const std::vector<std::string> under = {"pxFill(3, [95 30, 89 30, 95 36])",
                                            "pxFill(3, [105 30, 105 36, 111 30])"};
    EXPECT_EQ(Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "pxFill(3, "), under);
    rq.mirror_vertically = 1;
    const std::vector<std::string> above = {"pxFill(3, [95 10, 95 4, 89 10])",
                                            "pxFill(3, [105 10, 111 10, 105 4])"};
    EXPECT_EQ(Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "pxFill(3, "), above);
}

TEST_F(ProfilePicture, WeldedChannelMarksBothWebFlangeJunctions) {
    // U 100 x 50, web 6, flanges 10, scale 1, back of the web at (100, 100).
    Init_Profile_Record(&section);
    section.type = 12;
    section.rolled = 0;
    section.h = 100;
    section.b_fo = section.b_fu = 50;
    section.t_w = 6;
    section.t_fo = section.t_fu = 10;
    section.a_o = section.a_u = 3;
    rq.scale = 1;
    rq.left = 100;
    rq.top = 100;
    auto calls = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    // Inner corners (106, 60) and (106, 140); the halves of the overlap squares toward the back.
    const std::vector<std::string> welds = {"pxFill(3, [106 60, 100 50, 100 60])",
                                            "pxFill(3, [106 140, 100 150, 100 140])"};
    EXPECT_EQ(Only(calls, "pxFill(3, "), welds);
    EXPECT_EQ(Only(calls, "pxFill(24, ").size(), 1u);
}

TEST_F(ProfilePicture, StiffenerSnipesFromTheRootRadius) {
    // Rolled 240 x 240, web 6, flanges 10, r 24, scale 1 at (200, 20); a stiffener of
    // breadth 0 stands out (240 - 6)/2 = 117 from the web face 197, over the whole height.
    I_Section(240, 240, 24);
    rq.scale = 1;
    rq.left = 200;
    rq.top = 20;
    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    plate.t = 10;
    plate.b = 0;
    plate.l = 0;
    rq.stiffener_count = 1;
    rq.stiffener_plate = &plate;
    // Snipe 0: 1.5 r = 36 mm, a quarter circle about the corner (197, 30):
    // 36 cos 22.5 = 33.26 -> 33, 36 sin 22.5 = 13.78 -> 14, 36 cos 45 = 25.46 -> 26.
    auto calls = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    auto stiffeners = Only(calls, "pxFill(12, ");
    ASSERT_EQ(stiffeners.size(), 2u);
    EXPECT_EQ(stiffeners[0].rfind("pxFill(12, [80 30, 161 30, 164 44, 171 56, 183 63, 197 66, "
                                  "197 214, ",
                                  0),
              0u)
        << stiffeners[0];
    EXPECT_EQ(stiffeners[1].rfind("pxFill(12, [320 30, 239 30, ", 0), 0u) << stiffeners[1];
    // Snipe -1: the stiffener follows the root radius from (173, 30) to (197, 54).
    rq.stiffener_snipe = -1;
    auto rounded = Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "pxFill(12, ");
    ASSERT_EQ(rounded.size(), 2u);
    EXPECT_EQ(rounded[0].rfind("pxFill(12, [80 30, 173 30, ", 0), 0u) << rounded[0];
    EXPECT_NE(rounded[0].find(", 197 54, 197 226, "), std::string::npos) << rounded[0];
    // A plate thinner than 0.1 mm draws no stiffeners.
    plate.t = 0.05;
    EXPECT_TRUE(Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "pxFill(12, ").empty());
}

TEST_F(ProfilePicture, WebPlateWeldAsThickAsThePlateMarksItsOuterCorners) {
    I_Section(240, 240, 24);
    rq.scale = 1;
    rq.left = 200;
    rq.top = 20;
    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    plate.t = 10;
    plate.b = 100;
    rq.web_plate_count = 1;
    rq.web_plate = &plate;
    rq.web_plate_weld = 10;
    // Centred on the clear height 220: top 20 + 10 + 110 - 50 = 90, 10 thick from x 197.
    auto calls = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    const std::vector<std::string> expected = {"pxFill(4, [187 90, 187 190, 197 190, 197 90])",
                                               "pxFill(3, [187 90, 197 90, 187 80])",
                                               "pxFill(3, [187 190, 187 200, 197 190])"};
    auto fills = Only(calls, "pxFill(");
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(fills.begin() + 1, fills.end()), expected);
    // A thinner weld: fillets of leg 4 * 1.4142 = 5.66 -> 6 between the plate's ends and the web.
    rq.web_plate_weld = 4;
    auto fillets = Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "pxFill(3, ");
    const std::vector<std::string> corners = {"pxFill(3, [197 90, 197 84, 191 90])",
                                              "pxFill(3, [197 190, 191 190, 197 196])"};
    EXPECT_EQ(fillets, corners);
    // Two plates: the right one is the mirror image on the web's right face 203, its fillets
    // in the corners between its ends and the web (starts 0 and 3 pi/2).
    rq.web_plate_count = 2;
    auto both = Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "pxFill(");
    const std::vector<std::string> right = {"pxFill(4, [213 90, 213 190, 203 190, 203 90])",
                                            "pxFill(3, [203 90, 209 90, 203 84])",
                                            "pxFill(3, [203 190, 203 196, 209 190])"};
    ASSERT_EQ(both.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(both.begin() + 4, both.end()), right);
    // A T-section takes no web plates.
    Init_Profile_Record(&section);
    section.type = 11;
    section.rolled = 1;
    section.h = 100;
    section.b_fo = 100;
    section.t_w = section.t_fo = 10;
    rq.web_plate_count = 2;
    EXPECT_EQ(Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "pxFill(").size(), 1u);
}

// A box girder 310 high with flanges 10, webs 10, top flange 300 and bottom flange 200 wide
// with overhangs uo and uu; or a trapezoid.
void Box_Girder(Profile_Record *p, double b_o, double b_u, double u_o, double u_u) {
    Init_Profile_Record(p);
    p->type = 16;
    p->h = 310;
    p->t_w = 10;
    p->b_fo = b_o;
    p->b_fu = b_u;
    p->t_fo = p->t_fu = 10;
    p->b_uo = u_o;
    p->b_uu = u_u;
}

TEST_F(ProfilePicture, BoxGirderOuterContourHoleAndWebWelds) {
    // Parallel webs, scale 1 at (200, 20): flanges 200 wide overhanging 20 at the top and 10 at
    // the bottom, the hole 10 inside the webs' outer faces and between the flanges.
    Box_Girder(&section, 200, 200, 20, 10);
    rq.scale = 1;
    rq.left = 200;
    rq.top = 20;
    rq.background_colour = 77;
    auto calls = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    auto fills = Only(calls, "pxFill(");
    ASSERT_EQ(fills.size(), 6u);
    EXPECT_EQ(fills[0], "pxFill(12, [80 20, 80 30, 100 30, 100 320, 90 320, 90 330, 310 330, "
                        "310 320, 300 320, 300 30, 320 30, 320 20])");
    EXPECT_EQ(fills[1], "pxFill(4, [110 30, 110 320, 290 320, 290 30])");
    // The hole is painted in the background colour, right after the outer fill.
    auto fgc = std::find(calls.begin(), calls.end(), fills[1]);
    EXPECT_EQ(*(fgc - 1), "pxFgc(77)");
    // Welds of leg 10 outside the webs, above the bottom flange and under the top flange.
    EXPECT_EQ(fills[2], "pxFill(3, [100 320, 90 320, 100 310])");
    EXPECT_EQ(fills[3], "pxFill(3, [300 320, 310 320, 300 310])");
    EXPECT_EQ(fills[4], "pxFill(3, [100 30, 90 30, 100 40])");
    EXPECT_EQ(fills[5], "pxFill(3, [300 30, 310 30, 300 40])");
    // 12 outer and 4 inner edges, 4 x 3 weld edges.
    EXPECT_EQ(Only(calls, "pxTkLn(").size(), 12u + 4u + 12u);
}

TEST_F(ProfilePicture, BoxGirderWithInclinedWebs) {
    // Top 300, bottom 200 over the clear height 290: tan a = 50/290, webs 10/cos a = 10.15 wide
    // (10 px). The upper left weld follows the web down toward the middle: its second leg ends
    // at (x + 10 sin a, y + 10 cos a) = (x + 1.72, y + 9.85) -> (x + 2, y + 10).
    Box_Girder(&section, 300, 200, 0, 0);
    rq.scale = 1;
    rq.left = 200;
    rq.top = 20;
    auto fills = Only(Calls([&] { Draw_Profile_Picture(&rq, 0); }), "pxFill(");
    ASSERT_EQ(fills.size(), 6u);
    EXPECT_EQ(fills[0], "pxFill(12, [50 20, 50 30, 50 30, 100 320, 100 320, 100 330, 300 330, "
                        "300 320, 300 320, 350 30, 350 30, 350 20])");
    EXPECT_EQ(fills[1], "pxFill(4, [60 30, 110 320, 290 320, 340 30])");
    EXPECT_EQ(fills[4], "pxFill(3, [50 30, 40 30, 52 40])");
    EXPECT_EQ(fills[5], "pxFill(3, [350 30, 360 30, 348 40])");
}

TEST_F(ProfilePicture, BoxGirderAndTrapezoidFitTheirWidestPart) {
    // Box: W = max(2 * 20 + 200, 200) = 240, H = 310; in 0,0-260,640 sx = 1, sy = 2: scale 1,
    // the bottom 20 + 310, the reference 10 + 120 right of the left edge.
    Box_Girder(&section, 200, 200, 20, 0);
    rq.right = 260;
    rq.bottom = 640;
    auto calls = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    EXPECT_EQ(Only(calls, "pxRect("), std::vector<std::string>{"pxRect(0, 0, 260, 330)"});
    auto fills = Only(calls, "pxFill(12, ");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rfind("pxFill(12, [10 10, 10 20, 30 20, ", 0), 0u) << fills[0];
    // Trapezoid 200 high, top 100, bottom 300: W 300 in 0,0-320,520: scale 1, reference 160.
    Init_Profile_Record(&section);
    section.type = 17;
    section.h = 200;
    section.t_w = section.t_fo = 10;
    section.b_fo = 100;
    section.b_fu = 300;
    rq.right = 320;
    rq.bottom = 520;
    calls = Calls([&] { Draw_Profile_Picture(&rq, 0); });
    EXPECT_EQ(Only(calls, "pxRect("), std::vector<std::string>{"pxRect(0, 0, 320, 220)"});
    // Webs sloping 100 over 200: 10 / cos a = 11.18 -> 11 wide; under the top plate the outer
    // face lies 50 + 5 out from the centre, the inner face 11.18 further in: 160 - 43.8.
    EXPECT_EQ(Only(calls, "pxFill("),
              std::vector<std::string>{
                  "pxFill(8, [110 10, 10 210, 21 210, 116 20, 204 20, 299 210, 310 210, 210 10])"});
    EXPECT_EQ(Only(calls, "pxTkLn(").size(), 8u);
}

} // namespace
