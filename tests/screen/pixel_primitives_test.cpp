// Screen pixel primitives: the rounding rule and its saturation, and the calls each figure
// records, against coordinates worked out by hand.
#include "screen/pixel_primitives.h"

#include <cmath>
#include <limits>

#include "oli/sketch_primitives.h"
#include "tests/screen/screen_test_support.h"

namespace {

using Primitives = ScreenPicture;

TEST(RoundToPixel, RoundsUpFromFourNinthsSymmetrically) {
    const struct {
        double v;
        int expected;
    } cases[] = {{2.44, 2}, {2.45, 3},   {-2.45, -3},   {0.4445, 1}, {0.444, 0},
                 {0.0, 0},  {-0.444, 0}, {-0.4445, -1}, {99.5, 100}, {1.0, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(Round_To_Pixel(c.v), c.expected) << c.v;
}

TEST(RoundToPixel, NanAndHugeValuesStayDefined) {
    // Divisions by nearly zero sines reach the rounding: no undefined conversion to int.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Round_To_Pixel(std::nan("")), 0);
    EXPECT_EQ(Round_To_Pixel(inf), 1000000);
    EXPECT_EQ(Round_To_Pixel(-inf), -1000000);
    EXPECT_EQ(Round_To_Pixel(1.0e300), 1000000);
    EXPECT_EQ(Round_To_Pixel(-3.0e9), -1000000);
    EXPECT_EQ(Round_To_Pixel(999998.9), 999999);
}

TEST(SnapUnitValue, ScreenFiguresUseTheSharedSnap) {
    EXPECT_EQ(Snap_Unit_Value(0.9995), 1.0);
    EXPECT_EQ(Snap_Unit_Value(-0.0009), 0.0);
    EXPECT_EQ(Snap_Unit_Value(-0.9991), -1.0);
    EXPECT_EQ(Snap_Unit_Value(1.0011), 1.0011);
}

TEST(RotatePixelPoints, QuarterTurnsAreExactAndCounterClockwiseOnScreen) {
    // (10, 0) about the origin: a quarter turn moves it up the screen (y negative).
    const struct {
        double a;
        int x, y;
    } cases[] = {{0.0, 10, 0},          {M_PI / 2, 0, -10},          {M_PI, -10, 0},
                 {3 * M_PI / 2, 0, 10}, {M_PI / 2 + 0.0009, 0, -10}, {-M_PI / 2, 0, 10}};
    for (const auto &c : cases) {
        int x = 10, y = 0;
        Rotate_Pixel_Point(0, 0, &x, &y, c.a);
        EXPECT_EQ(x, c.x) << c.a;
        EXPECT_EQ(y, c.y) << c.a;
    }
    // 30 degrees: (8.66, -5) rounds to (9, -5).
    int x = 110, y = 20;
    Rotate_Pixel_Point(100, 20, &x, &y, M_PI / 6);
    EXPECT_EQ(x, 109);
    EXPECT_EQ(y, 15);
}

TEST_F(Primitives, CircleAndRingBeyondSixtyFourCornersDrawNothing) {
    pxFgc(12345);
    EXPECT_TRUE(Calls([] { Draw_Pixel_Circle(50, 50, 20, 65, 1, 1, 2); }).empty());
    EXPECT_TRUE(Calls([] { Draw_Pixel_Ring(50, 50, 20, 10, 65, 1, 1, 2); }).empty());
    EXPECT_EQ(Colour_Now(), 12345);
    // 64 corners fit: one fill of 64 points, 64 edges; the ring's slit polygon has 130.
    auto circle = Calls([] { Draw_Pixel_Circle(50, 50, 20, 64, 1, 1, 2); });
    EXPECT_EQ(Only(circle, "pxFill(64, [70 50, ").size(), 1u);
    EXPECT_EQ(Only(circle, "pxTkLn(").size(), 64u);
    auto ring = Calls([] { Draw_Pixel_Ring(50, 50, 20, 10, 64, 1, 1, 2); });
    EXPECT_EQ(Only(ring, "pxFill(130, ").size(), 1u);
    EXPECT_EQ(Only(ring, "pxTkLn(").size(), 128u);
    EXPECT_EQ(Colour_Now(), 12345);
}

TEST_F(Primitives, RingIsOneSlitPolygonElseAPlainDisc) {
    // Four corners, truncated: cos(3 pi/2) is -1.8e-16, so the corner below the centre lands
    // at x 9; outer corners, the slit
    // points, then the inner corners from 270 degrees down to 0.
    auto ring = Calls([] { Draw_Pixel_Ring(10, 10, 20, 10, 4, 7, -1, -1); });
    ASSERT_EQ(Only(ring, "pxFill(").size(), 1u);
    EXPECT_EQ(Only(ring, "pxFill(")[0],
              "pxFill(10, [30 10, 10 30, -10 10, 9 -10, 30 10, 20 10, 9 0, 0 10, 10 20, 20 10])");
    for (int r_in : {0, 20, 25}) {
        auto disc = Calls([&] { Draw_Pixel_Ring(10, 10, 20, r_in, 4, 7, -1, -1); });
        ASSERT_EQ(Only(disc, "pxFill(").size(), 1u) << r_in;
        EXPECT_EQ(Only(disc, "pxFill(")[0], "pxFill(4, [30 10, 10 30, -10 10, 9 -10])") << r_in;
    }
}

TEST_F(Primitives, CircleSegmentPointsAndSpanLimits) {
    // 0 to 90 degrees: 9 points from left of the centre round to below it.
    auto quarter = Calls([] { Draw_Pixel_Circle_Segment(100, 100, 16, 0.0, 90.0, 5, -1); });
    ASSERT_EQ(Only(quarter, "pxFill(").size(), 1u);
    EXPECT_EQ(Only(quarter, "pxFill(")[0].rfind("pxFill(9, [84 100, ", 0), 0u);
    EXPECT_NE(Only(quarter, "pxFill(")[0].find(", 100 116])"), std::string::npos);
    EXPECT_TRUE(Calls([] { Draw_Pixel_Circle_Segment(100, 100, 16, 0.0, 0.0005, 5, 1); }).empty());
    EXPECT_TRUE(
        Calls([] { Draw_Pixel_Circle_Segment(100, 100, 16, std::nan(""), 90, 5, 1); }).empty());
    EXPECT_TRUE(
        Calls([] { Draw_Pixel_Circle_Segment(100, 100, 16, 0, std::nan(""), 5, 1); }).empty());
    // A full turn gives 33 points, the last on the first; two turns draw the same disc.
    auto full = Calls([] { Draw_Pixel_Circle_Segment(100, 100, 16, 0.0, 360.0, 5, 1); });
    auto twice = Calls([] { Draw_Pixel_Circle_Segment(100, 100, 16, 0.0, 720.0, 5, 1); });
    EXPECT_EQ(Only(full, "pxFill(33, [84 100, ").size(), 1u);
    EXPECT_EQ(Only(full, "pxTkLn(").size(), 32u);
    EXPECT_EQ(full, twice);
}

TEST_F(Primitives, LabelEndsAtXByTheFontsCharacterWidth) {
    const struct { int kind, font, x; } cases[] = {{1, 4098, 80}, {2, 4097, 68}, {0, 4096, 74}};
    for (const auto &c : cases) {
        auto calls =
            Calls([&] { Draw_Pixel_Label(100, 40, "abcd", 1, Screen_Colours.red, c.kind); });
        const std::vector<std::string> expected = {
            "pxFgc(" + std::to_string(Screen_Colours.red) + ")",
            "Pop_RFont(" + std::to_string(c.font) + ")",
            "pxBTxt(" + std::to_string(c.x) + ", 40, " + std::to_string(c.x) +
                ", 40, \"abcd\", 4, 17)",
            "Push_RFont()", "pxFgc(" + std::to_string(Screen_Colours.black) + ")"};
        EXPECT_EQ(calls, expected) << c.kind;
    }
    // Left aligned: the text starts at x.
    auto left = Calls([] { Draw_Pixel_Label(100, 40, "abcd", 0, -1, 2); });
    EXPECT_EQ(Only(left, "pxBTxt(")[0], "pxBTxt(100, 40, 100, 40, \"abcd\", 4, 17)");
    EXPECT_TRUE(Only(left, "pxFgc(" + std::to_string(Screen_Colours.red)).empty());
}

TEST_F(Primitives, QuadrantWedgesAndTheirLimits) {
    EXPECT_TRUE(Calls([] { Draw_Pixel_Quadrant_Wedge(50, 50, 10, 4, 1, 1, 2); }).empty());
    EXPECT_TRUE(Calls([] { Draw_Pixel_Quadrant_Wedge(50, 50, 10, -1, 1, 1, 2); }).empty());
    const struct {
        int quadrant;
        const char *fill;
    } cases[] = {{0, "pxFill(3, [50 50, 60 50, 50 40])"},
                 {1, "pxFill(3, [50 50, 50 40, 40 50])"},
                 {2, "pxFill(3, [50 50, 40 50, 50 60])"},
                 {3, "pxFill(3, [50 50, 50 60, 60 50])"}};
    for (const auto &c : cases) {
        auto calls = Calls([&] { Draw_Pixel_Quadrant_Wedge(50, 50, 10, c.quadrant, 9, 1, 2); });
        EXPECT_EQ(Only(calls, "pxFill(")[0], c.fill) << c.quadrant;
        EXPECT_EQ(Only(calls, "pxTkLn(").size(), 3u);
    }
}

TEST_F(Primitives, MarkedDistanceWithoutTextAndWithEachPlacement) {
    auto calls = Calls([] { Draw_Marked_Distance(10, 20, 10, 80, "e1", 3); });
    const std::string black = "pxFgc(" + std::to_string(Screen_Colours.black) + ")";
    const std::string white = "pxFgc(" + std::to_string(Screen_Colours.white) + ")";
    const std::vector<std::string> expected = {black,
                                               "pxSFnt(4096)",
                                               "pxTkLn(10, 20, 10, 80, 1)",
                                               white,
                                               "pxMask(8, 18, 12, 22, 70 F8 F8 F8 70, 1)",
                                               black,
                                               "pxCrcl(10, 20, 2)",
                                               white,
                                               "pxMask(8, 78, 12, 82, 70 F8 F8 F8 70, 1)",
                                               black,
                                               "pxCrcl(10, 80, 2)"};
    EXPECT_EQ(calls, expected);
    const struct {
        int placement;
        const char *text;
    } cases[] = {{0, "pxText(4, 18, \"e1\", 2)"},
                 {1, "pxText(14, 53, \"e1\", 2)"},
                 {2, "pxText(12, 52, \"e1\", 2)"}};
    for (const auto &c : cases) {
        auto placed = Calls([&] { Draw_Marked_Distance(10, 20, 10, 80, "e1", c.placement); });
        EXPECT_EQ(Only(placed, "pxText("), std::vector<std::string>{c.text}) << c.placement;
    }
}

TEST_F(Primitives, FilletHugsTheCornerWithItsArc) {
    // Quadrant 0 at the origin, r 8: legs to (8, 0) and (0, -8); the arc about (8, -8)
    // passes (8 - trunc(8 cos 45), -8 + trunc(8 sin 45)) = (3, -3).
    auto calls = Calls([] { Draw_Pixel_Fillet(0, 0, 8, 0, 3, 1); });
    auto fill = Only(calls, "pxFill(");
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].rfind("pxFill(10, [0 0, 8 0, ", 0), 0u) << fill[0];
    EXPECT_NE(fill[0].find(", 3 -3, "), std::string::npos) << fill[0];
    EXPECT_NE(fill[0].find(", 0 -8])"), std::string::npos) << fill[0];
    // Two legs in the fill colour, eight arc edges in black, then the colour restored.
    auto lines = Only(calls, "pxTkLn(");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "pxTkLn(0, 0, 8, 0, 1)");
    EXPECT_EQ(lines[1], "pxTkLn(0, 0, 0, -8, 1)");
    EXPECT_EQ(calls.back(), "pxFgc(" + std::to_string(Screen_Colours.black) + ")");
    EXPECT_TRUE(Calls([] { Draw_Pixel_Fillet(0, 0, 8, 4, 3, 1); }).empty());
}

TEST_F(Primitives, ArrowShaftHeadAndText) {
    // L 36 at angle 0 points left: shaft to 64, tip 4 beyond at 60, base 12 back at 72 with
    // half-width 4, text 8 beyond the tip.
    auto calls = Calls([] { Draw_Pixel_Arrow(100, 50, 36, "y", 0.0); });
    const std::vector<std::string> expected = {
        "pxTkLn(100, 50, 64, 50, 2)", "pxTri(60, 50, 72, 54, 72, 46)", "pxText(52, 50, \"y\", 1)"};
    EXPECT_EQ(calls, expected);
    // At a quarter turn the arrow points down the screen.
    auto down = Calls([] { Draw_Pixel_Arrow(100, 50, 36, nullptr, M_PI / 2); });
    EXPECT_EQ(down[0], "pxTkLn(100, 50, 100, 86, 2)");
    EXPECT_EQ(down[1], "pxTri(100, 90, 104, 78, 96, 78)");
}

TEST_F(Primitives, FiguresRestoreTheColourTheyFound) {
    pxFgc(-7); // a negative foreground is given back as it was
    const int x[3] = {0, 10, 0}, y[3] = {0, 0, 10};
    Draw_Pixel_Polygon(3, x, y, 5, 1, 6);
    Draw_Pixel_Polygon_Closed(3, x, y, 5, 1, 6);
    Draw_Pixel_Box(0, 0, 5, 5, 5, 1, 6);
    Draw_Pixel_Line(0, 0, 5, 5, 5, 1);
    Draw_Pixel_Rotated_Rectangle(10, 10, 6, 4, 0.3, 5, 1, 6);
    Draw_Pixel_Weld_Triangle(10, 10, 4, 4, 0.0, 1, 5, 6);
    Draw_Pixel_Wedge(10, 10, 5, 0.0, 1.0, 5, 1, 6);
    EXPECT_EQ(Colour_Now(), -7);
    // Switched-off parts record nothing; an empty polygon draws nothing at all.
    EXPECT_TRUE(Calls([&] { Draw_Pixel_Line(0, 0, 5, 5, -1, 1); }).empty());
    EXPECT_TRUE(Calls([&] { Fill_Pixel_Rectangle(0, 0, 5, 5, -1); }).empty());
    auto empty = Calls([&] { Draw_Pixel_Polygon(0, x, y, 5, 1, 6); });
    EXPECT_TRUE(Only(empty, "pxFill(").empty());
    EXPECT_TRUE(Only(empty, "pxTkLn(").empty());
}

TEST_F(Primitives, BoxAndWeldTriangleCorners) {
    auto box = Calls([] { Draw_Pixel_Box(1, 2, 11, 22, 5, 2, 6); });
    EXPECT_EQ(Only(box, "pxFill(")[0], "pxFill(4, [1 2, 1 22, 11 22, 11 2])");
    EXPECT_EQ(Only(box, "pxTkLn(").size(), 4u);
    // Kind 1 keeps the leg along the top; a quarter turn stands the triangle up.
    auto weld = Calls([] { Draw_Pixel_Weld_Triangle(50, 50, 6, 4, 0.0, 1, 5, 6); });
    EXPECT_EQ(Only(weld, "pxFill(")[0], "pxFill(3, [50 50, 44 54, 44 50])");
    auto turned = Calls([] { Draw_Pixel_Weld_Triangle(50, 50, 6, 4, M_PI / 2, 0, 5, 6); });
    EXPECT_EQ(Only(turned, "pxFill(")[0], "pxFill(3, [50 50, 54 56, 54 50])");
}

} // namespace
