// Screen drawing of model geometry: the view transform, the world primitives on recorded
// pixel calls, length dimensions and the axis cross.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "oli/symbols.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/world_draw.h"

using widget_test::Called;
using widget_test::Calls_Of;

namespace {

// Checks how model coordinates become screen pixels, mostly by comparing recorded pixel calls with
// hand-worked text. The transform tests need no window and look at numbers alone, while the
// drawing tests use this fixture, which empties the record after set-up so that the calls of
// opening the sheet don't count. Transform, pen width, line style and colour are set through
// separate calls and stay in force for the draws that follow, so their order within a test
// matters.
struct World : widget_test::Sheet {
    void SetUp() override {
        widget_test::Sheet::SetUp();
        Clear_Platform_Calls();
    }
};

TEST(View_Transform, Mirrored_Y_Maps_Point) {
    Set_View_Transform(0, 0, 0, 1, -1);
    double x = 3, y = 4;
    World_To_View(&x, &y);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, -4);
}

// With unequal scales, turning and scaling cannot be swapped, so the way back has to undo the
// steps in reverse order. The pair -0.5 and 3 would show a mistake there that equal scales hide.
// The small tolerance allows for rounding in sine and cosine.
TEST(View_Transform, View_To_World_Undoes_World_To_View) {
    const double angles[] = {0, 0.3, 1.5707963, 2.5, -1.2, 3.14159};
    const double scales[][2] = {{1, 1}, {10, -10}, {-0.5, 3}, {250, 250}};
    for (double a : angles)
        for (auto &s : scales) {
            Set_View_Transform(1.5, -2.0, a, s[0], s[1]);
            double x = 0.75, y = 3.25;
            World_To_View(&x, &y);
            View_To_World(&x, &y);
            EXPECT_NEAR(x, 0.75, 1e-9) << a << " " << s[0];
            EXPECT_NEAR(y, 3.25, 1e-9) << a << " " << s[0];
        }
}

// A lone coordinate is treated as a length: 2 becomes 2 * 5 = 10 and 2 * -3 = -6, with neither the
// origin (100, 200) nor the angle 0.7 taken into account. The last call, with two nulls, just has
// to return.
TEST(View_Transform, Single_Pointer_Scales_Length_Without_Origin) {
    Set_View_Transform(100, 200, 0.7, 5, -3);
    double x = 2;
    World_To_View(&x, nullptr);
    EXPECT_DOUBLE_EQ(x, 10);
    double y = 2;
    World_To_View(nullptr, &y);
    EXPECT_DOUBLE_EQ(y, -6);
    World_To_View(nullptr, nullptr);
}

// The second point runs on a circle of radius 2 about the first, so at a scale of 10 the distance
// stays 20 whatever the angle.
TEST(View_Transform, Distance_Is_Independent_Of_Angle) {
    for (double a = 0; a < 6.3; a += 0.4) {
        Set_View_Transform(1, 1, a, 10, 10);
        EXPECT_NEAR(Get_View_Distance(1, 2, 1 + 2 * cos(a / 3), 2 + 2 * sin(a / 3)), 20, 1e-9);
    }
}

// Dividing by 0 or NAN would spoil the result, so the way back uses 1 for both scales and then
// adds the origin: 3 + 1 = 4 and 4 + 2 = 6.
TEST(View_Transform, Zero_Or_Infinite_Scale_Counts_As_One_Going_Back) {
    Set_View_Transform(1, 2, 0, 0, NAN);
    double x = 3, y = 4;
    View_To_World(&x, &y);
    EXPECT_DOUBLE_EQ(x, 4);
    EXPECT_DOUBLE_EQ(y, 6);
}

TEST_F(World, Fill_Patterns_Have_Their_Sixteen_Rows) {
    Set_Dot_Fill_Pattern();
    Set_Wave_Fill_Pattern();
    Set_Stripe_Fill_Pattern();
    auto calls = Calls_Of("pxSUFA");
    // The rows repeat every two, four and one lines, but the full sixteen are written out in each
    // call.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "pxSUFA(5555 0000 5555 0000 5555 0000 5555 0000 5555 0000 5555 0000 "
                        "5555 0000 5555 0000)");
    EXPECT_EQ(calls[1], "pxSUFA(0810 0660 9189 6006 0810 0660 9189 6006 0810 0660 9189 6006 "
                        "0810 0660 9189 6006)");
    EXPECT_EQ(calls[2], "pxSUFA(1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 "
                        "1111 1111 1111 1111)");
}

// Width 0 switches off outlines, not drawing as a whole. Both line calls are counted, because a
// thick unstyled line goes through pxTkLn and a thin one through pxLine. The two fills are the
// circle and the polygon.
TEST_F(World, Pen_Zero_Draws_No_Lines_But_Dots_Fills_And_Texts) {
    Set_View_Transform(0, 0, 0, 10, 10);
    Set_Pen_Width(0);
    Draw_World_Line(0, 0, 5, 5);
    Draw_World_Rectangle(0, 0, 5, 5);
    Draw_World_Circle(0, 0, 3);
    double xs[] = {0, 1, 1}, ys[] = {0, 0, 1};
    Draw_World_Polygon(3, xs, ys);
    EXPECT_EQ(Count_Platform_Calls("pxLine") + Count_Platform_Calls("pxTkLn"), 0);
    Draw_World_Dot(1, 1);
    Fill_World_Circle(0, 0, 3);
    Fill_World_Polygon(3, xs, ys);
    Draw_World_Plain_Text(1, 1, "A", 4096);
    EXPECT_EQ(Count_Platform_Calls("pxDot"), 1);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 2);
    EXPECT_TRUE(Called("pxText(10, 10, \"A\", 1)"));
}

TEST_F(World, Dot_Is_A_Pixel_Up_To_Pen_Two_Else_A_Disc) {
    Set_View_Transform(0, 0, 0, 10, 10);
    Set_Pen_Width(2);
    Draw_World_Dot(1.04, 2.07);
    // The dot cuts off the fraction: 10.4 gives 10 and 20.7 gives 20, where rounding would give
    // 21. Lines round instead, so a dot and a line end at the same point can differ by a pixel.
    EXPECT_TRUE(Called("pxDot(10, 20)"));
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
    Set_Pen_Width(4);
    Draw_World_Dot(1, 2);
    std::string fill = Last_Platform_Call("pxFill");
    // rfind with position 0 tests for a prefix. The disc is a polygon of 72 points with radius 2,
    // half the pen width, starting at (10 + 2, 20).
    EXPECT_EQ(fill.rfind("pxFill(72, [12 20, ", 0), 0u) << fill;
    EXPECT_NE(fill.find("10 22"), std::string::npos); // 90 degrees
    EXPECT_NE(fill.find("8 20"), std::string::npos);  // 180 degrees
}

TEST_F(World, Styled_Pen_Three_Line_Gives_Three_Rows) {
    Set_View_Transform(0, 0, 0, 1, 1);
    Set_Pen_Width(3);
    Set_Line_Style(2);
    // Set_Line_Style comes before this, so that the list compared below holds nothing but the
    // calls of the draw itself.
    Clear_Platform_Calls();
    // A styled line is built from single-pixel rows at offsets 1, 0 and -1 across its direction,
    // and the style is set again before each row. Without a style, one pxTkLn call with width 3
    // does the job.
    Draw_World_Line(50, 10, 10, 10);
    std::vector<std::string> expected = {"pxSLn(2)", "pxLine(50, 11, 10, 11)",
                                         "pxSLn(2)", "pxLine(50, 10, 10, 10)",
                                         "pxSLn(2)", "pxLine(50, 9, 10, 9)"};
    EXPECT_EQ(Platform_Calls(), expected);
    Clear_Platform_Calls();
    Set_Line_Style(0);
    Draw_World_Line(50, 10, 10, 10);
    EXPECT_TRUE(Called("pxTkLn(50, 10, 10, 10, 3)"));
    Set_Pen_Width(1);
    Draw_World_Line(-1.5, -0.4, 2.5, 0.5);
    EXPECT_TRUE(Called("pxLine(-2, 0, 3, 1)")); // half away from zero
}

TEST_F(World, Arrow_Shorter_Than_Head_Gets_Head_As_Long_As_Itself) {
    Set_View_Transform(0, 0, 0, 1, 1);
    // The shaft is 6 long, less than the requested head length of 10, so the head is cut to 6 and
    // reaches back to x 0. Half the width on each side puts the barbs at 3 and -3.
    Draw_World_Arrow(0, 0, 6, 0, 10, 8, 1);
    // Head length 6, width 6: the barbs lie at the shaft's start.
    EXPECT_TRUE(Called("pxFill(3, [6 0, 0 3, 0 -3])")) << Last_Platform_Call("pxFill");
}

TEST_F(World, Vertical_Band_Is_Symmetric_In_X) {
    Set_View_Transform(0, 0, 0, 1, 1);
    // Width 4 about x 10 gives 8 and 12, two pixels on either side. Comparing the whole record
    // also fixes the order, pattern before fill and pxSFA(0) after it, and shows that no outline
    // is drawn.
    Fill_World_Band(10, 0, 10, 20, 4, Stripe_Fill_Pattern());
    std::vector<std::string> expected = {
        "pxSUFA(1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 "
        "1111)",
        "pxFill(4, [8 0, 8 20, 12 20, 12 0])", "pxSFA(0)"};
    EXPECT_EQ(Platform_Calls(), expected);
}

// The two placement codes change just the last argument of the call; the rectangle stays 5 pixels
// to each side of the point (20, 30).
TEST_F(World, Boxed_Text_Placement_Codes) {
    Set_View_Transform(0, 0, 0, 1, 1);
    Draw_World_Boxed_Text(20, 30, "x", 4096, 4, 4);
    Draw_World_Boxed_Text(20, 30, "x", 4096, 0, 0);
    Draw_World_Boxed_Text(20, 30, "x", 4096, 1, 1);
    auto calls = Calls_Of("pxBTxt");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "pxBTxt(15, 25, 25, 35, \"x\", 1, 210)");
    EXPECT_EQ(calls[1], "pxBTxt(15, 25, 25, 35, \"x\", 1, 201)");
    EXPECT_EQ(calls[2], "pxBTxt(15, 25, 25, 35, \"x\", 1, 228)");
}

// Fixed pitch of the stand-in's font 4096: 8 pixels a character less 3 after the last, so
// "abc" is 21 wide; bold adds 2. The text ends at the point (less the 2 of the cut space).
TEST_F(World, Right_Text_Ends_At_The_Point) {
    Set_View_Transform(0, 0, 0, 10, 10);
    Draw_World_Right_Text(10, 5, "abc", 4096);
    EXPECT_TRUE(Called("pxText(81, 50, \"abc\", 3)")); // 100 - (21 + 0 - 2)
    Clear_Platform_Calls();
    Draw_World_Right_Text(10, 5, "abc", 4096 | 0x10000);
    EXPECT_TRUE(Called("pxText(79, 50, \"abc\", 3)")); // 100 - (21 + 2 - 2)
    // 69632 is 4096 + 65536, the font number with the 0x10000 flag still in it.
    EXPECT_EQ(Last_Platform_Call("Pop_RFont"), "Pop_RFont(69632)"); // drawn with the flag
}

// Mode 0 takes the y values, mode 1 the x values as view pixels; the length dimension
// measures the segment in world units after that.
TEST_F(World, Dimension_Modes_Read_Pixels_On_One_Axis) {
    Set_View_Transform(0, 0, 0, 100, -100);
    // In mode 0 the y of 50 is already a pixel, so the scale of -100 leaves it alone, while x 2
    // becomes 200. The line then runs 5 pixels past both ends, from -5 to 205. Mode 1 below gets
    // the same line from x 200 in pixels and y 0.5 * 100.
    Draw_World_Dimension(0, 0, 50, 2, 50, "2.00", "", 20);
    auto lines = Calls_Of("pxLine");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "pxLine(-5, 50, 205, 50)");
    Set_View_Transform(0, 0, 0, 100, 100);
    Clear_Platform_Calls();
    Draw_World_Dimension(1, 0, 0.5, 200, 0.5, "2.00", "", 20);
    lines = Calls_Of("pxLine");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "pxLine(-5, 50, 205, 50)");
    EXPECT_EQ(lines[1], "pxLine(0, 45, 0, 70)"); // 5 px before, 20 px beyond the line

    Set_View_Transform(0, 0, 0, 1000, 1000);
    // The three modes describe the same length: 245 pixels at a scale of 1000 are 0.245 in world
    // units, which mode 2 gets directly. Each must therefore write "24" with the index "5".
    struct Case {
        int mode;
        double x1, y1, x2, y2;
    } cases[] = {{1, 0, 0, 245, 0}, {0, 0, 0, 0, 245}, {2, 0, 0, 0.245, 0}};
    for (const Case &c : cases) {
        Clear_Platform_Calls();
        Draw_Length_Dimension(c.mode, c.x1, c.y1, c.x2, c.y2, 20);
        auto texts = Calls_Of("pxGBTt");
        ASSERT_EQ(texts.size(), 2u) << c.mode;
        EXPECT_NE(texts[0].find("\"24\", 2, 210)"), std::string::npos) << texts[0];
        EXPECT_NE(texts[1].find("\"5\", 1, 210)"), std::string::npos) << texts[1];
    }
}

// A count of zero or less must return before any point is read or any call is made, since the
// arrays hold a single point.
TEST_F(World, Polygon_With_No_Points_Draws_Nothing) {
    double xs[] = {1}, ys[] = {1};
    Draw_World_Polygon(0, xs, ys);
    Fill_World_Polygon(0, xs, ys);
    Draw_World_Polygon(-3, xs, ys);
    Fill_World_Polygon(-3, xs, ys);
    EXPECT_TRUE(Platform_Calls().empty());
}

TEST_F(World, Clear_Rectangle_Restores_Colour) {
    pxFgc(255);
    // Emptied after the colour is set, so the pxFgc(255) in the expected list can come only from
    // the restore. The rectangle is drawn in colour -1 in between.
    Clear_Platform_Calls();
    Clear_World_Rectangle(0, 0, 10, 5);
    std::vector<std::string> expected = {"pxFgc(-1)", "pxRect(0, 0, 10, 5)", "pxFgc(255)"};
    EXPECT_EQ(Platform_Calls(), expected);
}

// Length dimensions: values as a structural drawing writes them (worked by hand).
TEST(Length_Dimension, Texts_And_Index) {
    struct Case {
        double length;
        const char *text, *index;
    } cases[] = {{0.245, "24", "5"}, {0.248, "25", ""},  {1.2475, "1.25", ""},
                 {1.2449, "1.24", "5"}, {0.01, "1", ""}, {2.0, "2.00", ""},
                 {0.5, "50", ""}};
    for (const Case &c : cases) {
        char text[32], index[8];
        ASSERT_EQ(Format_Length_Dimension(c.length, text, 32, index, 8), 1) << c.length;
        EXPECT_STREQ(text, c.text) << c.length;
        EXPECT_STREQ(index, c.index) << c.length;
    }
    char text[32], index[8];
    // A length this small gives no text at all, and the return value 0 is how the caller learns
    // it.
    EXPECT_EQ(Format_Length_Dimension(0.005, text, 32, index, 8), 0);
}

TEST_F(World, Length_Dimension_Writes_Text_And_Index_By_Graphic_Text) {
    Set_View_Transform(0, 0, 0, 1000, 1000);
    Draw_Length_Dimension(2, 0, 0, 0.245, 0, 20);
    auto texts = Calls_Of("pxGBTt");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("\"24\", 2, 210)"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("\"5\", 1, 210)"), std::string::npos) << texts[1];
    // Each text follows its own character height.
    const auto &calls = Platform_Calls();
    std::string height;
    std::vector<std::string> heights;
    // Remembers the latest height call and pairs it with each text call, so a text written before
    // its own height was set would show the wrong value. The index height 8.4 is 0.7 of the 12.0
    // used for the main text.
    for (const auto &c : calls) {
        if (c.rfind("pxChH(", 0) == 0)
            height = c;
        if (c.rfind("pxGBTt(", 0) == 0)
            heights.push_back(height);
    }
    EXPECT_EQ(heights, (std::vector<std::string>{"pxChH(12.0)", "pxChH(8.4)"}));
    Clear_Platform_Calls();
    // When the length gives no text, the lines are left out as well, so the record stays empty.
    Draw_Length_Dimension(2, 0, 0, 0.005, 0, 20);
    EXPECT_TRUE(Platform_Calls().empty());
}

TEST_F(World, Dimension_Right_To_Left_Mirrors_Index_And_Keeps_Overhang) {
    Set_View_Transform(0, 0, 0, 100, 100);
    Draw_World_Dimension(2, 0, 0, 2, 0, "2.00", "5", 20);
    auto left_to_right = Calls_Of("pxLine");
    // The index is written after the main text, so the last pxGBTt record belongs to it.
    auto index_ltr = Calls_Of("pxGBTt").back();
    Clear_Platform_Calls();
    Draw_World_Dimension(2, 2, 0, 0, 0, "2.00", "5", 20);
    auto right_to_left = Calls_Of("pxLine");
    auto index_rtl = Calls_Of("pxGBTt").back();
    ASSERT_EQ(left_to_right.size(), 3u);
    ASSERT_EQ(right_to_left.size(), 3u);
    // Extension lines at 0 and 200 px; the dimension line 5 px beyond each.
    EXPECT_EQ(left_to_right[0], "pxLine(-5, 0, 205, 0)");
    EXPECT_EQ(right_to_left[0], "pxLine(205, 0, -5, 0)");
    int x_ltr = 0, x_rtl = 0;
    // Reads just the x at the start of the record. The middle of the line is at 100, so the index
    // must lie on opposite sides of it when the direction is reversed.
    sscanf(index_ltr.c_str(), "pxGBTt(%d", &x_ltr);
    sscanf(index_rtl.c_str(), "pxGBTt(%d", &x_rtl);
    EXPECT_LT(x_ltr, 100);
    EXPECT_GT(x_rtl, 100);
}

// With both scales 0 the dimension has no length on the screen, so dividing by that length would
// give NaN or infinity. Such a value cast to int commonly turns into -2147483648, which is what
// the loop searches the records for.
TEST_F(World, Zero_Scale_Dimension_And_Axis_Cross_Stay_Finite) {
    Set_View_Transform(0, 0, 0, 0, 0);
    Draw_World_Dimension(2, 0, 0, 2, 0, "2.00", "", 20);
    Draw_Axis_Cross(0, 0, "x", "y", 30, 30, 0, 0);
    for (const auto &c : Platform_Calls())
        EXPECT_EQ(c.find("-2147483648"), std::string::npos) << c;
}

TEST_F(World, Screen_Axis_Cross_Heads_Stay_Ten_Pixels_At_Every_Zoom) {
    for (double zoom : {1.0, 25.0, 400.0}) {
        Set_View_Transform(0, 0, 0, zoom, zoom);
        Clear_Platform_Calls();
        // The last argument passes the zoom, which makes 40 and 30 screen pixels at each scale.
        // The heads are then 10 long and 8 wide, from 40 back to 30 with barbs at 4 and -4, and
        // the labels stay 6 pixels off the axes.
        Draw_Axis_Cross(0.0, 0.0, "x", "y", 40.0, 30.0, 0.0, zoom);
        auto fills = Calls_Of("pxFill");
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_EQ(fills[0], "pxFill(3, [40 0, 30 4, 30 -4])") << zoom;
        EXPECT_EQ(fills[1], "pxFill(3, [0 30, -4 20, 4 20])") << zoom;
        EXPECT_TRUE(Called("pxText(6, 30, \"y\", 1)")) << zoom;
        EXPECT_TRUE(Called("pxText(40, -6, \"x\", 1)")) << zoom;
    }
}

TEST_F(World, Output_List_Axis_Cross_Is_A_Separate_Overload) {
    // Six arguments: the output list's symbol, which draws nothing on the screen.
    Draw_Axis_Cross(0.0, 0.0, "x", "y", 1.0, 0.0);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
}

} // namespace
