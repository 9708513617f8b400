// Bolt figures: the parts of a side view at hand-placed pixels, the switches of washers and
// outlines, and the end view's colours.
#include "screen/bolt_figures.h"

#include "tests/screen/screen_test_support.h"

namespace {

using BoltFigures = ScreenPicture;

TEST_F(BoltFigures, HorizontalBoltHeadOnTheRightFace) {
    // Plates from x 60 to 100 on the axis y 50; r 4, e 7, k 10, m 20, washers 1, wh 9.
    auto calls = Calls(
        [] { Draw_Pixel_Bolt_Elevation(100, 50, 60, 50, 4, 7, 10, 20, 1, 1, 9, 0, 11, 1, 22); });
    EXPECT_EQ(Only(calls, "pxRect("), std::vector<std::string>{"pxRect(101, 46, 59, 54)"});
    const std::vector<std::string> fills = {
        "pxFill(4, [100 41, 100 59, 101 59, 101 41])", // washer under the head
        // head: body 8 from the washer, chamfer 4 outermost, corners cut by 14/12 = 1
        "pxFill(8, [101 43, 109 43, 113 44, 113 56, 109 57, 101 57, 101 56, 101 44])",
        "pxFill(4, [59 41, 59 59, 60 59, 60 41])", // washer under the nut
        // bolt end: 20/2 = 10 beyond the nut's outer face, cap of 24/20 = 1
        "pxFill(6, [39 46, 29 46, 28 47, 28 53, 29 54, 39 54])",
        // nut: chamfers 60/20 = 3, body 140/10 = 14
        "pxFill(8, [42 43, 56 43, 59 44, 59 56, 56 57, 42 57, 39 56, 39 44])"};
    EXPECT_EQ(Only(calls, "pxFill("), fills);
    EXPECT_EQ(Colour_Now(), Screen_Colours.black);
}

TEST_F(BoltFigures, HeadOnTheLeftFaceReachesAFifthBackOverItsWasher) {
    auto calls = Calls(
        [] { Draw_Pixel_Bolt_Elevation(100, 50, 60, 50, 4, 7, 10, 20, 1, 1, 9, 2, 11, 1, 22); });
    auto fills = Only(calls, "pxFill(8, ");
    ASSERT_EQ(fills.size(), 2u);
    // Outer face k = 10 beyond the washer at 59, inner end 59 + 10/5 = 61.
    EXPECT_EQ(fills[0], "pxFill(8, [53 43, 61 43, 61 44, 61 56, 61 57, 53 57, 49 56, 49 44])");
    // Nut from the right washer's face 101 outward.
    EXPECT_EQ(fills[1],
              "pxFill(8, [104 43, 118 43, 121 44, 121 56, 118 57, 104 57, 101 56, 101 44])");
}

TEST_F(BoltFigures, WashersOfThicknessZeroAreLeftOut) {
    auto calls = Calls(
        [] { Draw_Pixel_Bolt_Elevation(50, 20, 50, 60, 4, 7, 10, 20, 0, 0, 9, 1, 11, 1, 22); });
    EXPECT_EQ(Only(calls, "pxFill(4, ").size(), 0u);
    // Head straight on the upper face, pointing up.
    EXPECT_EQ(Only(calls, "pxFill(8, ")[0],
              "pxFill(8, [43 20, 43 12, 44 8, 56 8, 57 12, 57 20, 56 20, 44 20])");
}

TEST_F(BoltFigures, NegativeThicknessOutlinesInTheFillButWashersKeepTheLine) {
    const int fill = 11, line = 22;
    auto calls = Calls([&] {
        Draw_Pixel_Bolt_Elevation(100, 50, 60, 50, 4, 7, 10, 20, 1, 1, 9, 0, fill, -1, line);
    });
    int line_selections = 0;
    for (const std::string &c : Only(calls, "pxFgc("))
        line_selections += c == "pxFgc(22)";
    EXPECT_EQ(line_selections, 2); // the two washers only
    // Shank edges, head, bolt end and nut: every outline edge drawn in the fill colour.
    EXPECT_EQ(Only(calls, "pxTkLn(").size(), 2u + 4u + 8u + 6u + 8u + 4u);
}

TEST_F(BoltFigures, UnknownOrientationDrawsNothing) {
    pxFgc(77);
    EXPECT_TRUE(Calls([] {
                    Draw_Pixel_Bolt_Elevation(100, 50, 60, 50, 4, 7, 10, 20, 1, 1, 9, 4, 11, 1, 22);
                }).empty());
    EXPECT_EQ(Colour_Now(), 77);
}

TEST_F(BoltFigures, EndViewColoursByTheHole) {
    const std::string black = "pxFgc(" + std::to_string(Screen_Colours.black) + ")";
    const std::string grey = "pxFgc(" + std::to_string(Screen_Colours.grey) + ")";
    // No hole: a black 16-corner washer circle, a grey hexagon, no dashed circle.
    auto solid = Calls([] { Draw_Pixel_Bolt_End_View(50, 50, 0, 8, 10, 5, 1); });
    EXPECT_EQ(Only(solid, "pxFill(16, [50 60, ").size(), 1u);
    EXPECT_EQ(Only(solid, "pxFill(6, [50 58, 57 54, 57 46, 50 42, 43 46, 43 54])").size(), 1u);
    EXPECT_TRUE(Only(solid, "pxSLn(").empty());
    std::vector<std::string> outlines;
    for (const std::string &c : Only(solid, "pxFgc("))
        if (c == black || c == grey)
            outlines.push_back(c);
    EXPECT_EQ(outlines, (std::vector<std::string>{black, black, grey, black}));
    // A hole: grey washer, black hexagon, the hole dashed between line styles 4 and 0.
    auto holed = Calls([] { Draw_Pixel_Bolt_End_View(50, 50, 5, 8, 10, 5, 33); });
    EXPECT_EQ(Only(holed, "pxSLn("), (std::vector<std::string>{"pxSLn(4)", "pxSLn(0)"}));
    EXPECT_EQ(Only(holed, "pxFill(").size(), 2u); // the hole is not filled
    EXPECT_TRUE(Calls([] { Draw_Pixel_Hexagon(50, 50, 0, 5, 1, 1); }).empty());
}

TEST_F(BoltFigures, InclinedBoltAtAngleZeroLiesAlongTheHorizontal) {
    // Head face at x 100, nut face 40 to the left: shank 101 to 59, head pointing right.
    auto calls =
        Calls([] { Draw_Pixel_Bolt_Inclined(100, 50, 40, 4, 7, 10, 20, 1, 1, 9, 0.0, 11, 1, 22); });
    auto fills = Only(calls, "pxFill(");
    ASSERT_EQ(fills.size(), 6u);
    EXPECT_EQ(fills[0], "pxFill(4, [101 46, 59 46, 59 54, 101 54])");
    EXPECT_EQ(fills[2],
              "pxFill(8, [101 43, 109 43, 113 44, 113 56, 109 57, 101 57, 101 56, 101 44])");
    // Nut pointing left from the nut-side washer at 59.
    EXPECT_EQ(fills[5], "pxFill(8, [56 57, 42 57, 39 56, 39 44, 42 43, 56 43, 59 44, 59 56])");
}

} // namespace
