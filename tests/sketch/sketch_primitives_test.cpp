// Sketch primitives: what each figure writes (or does not write) into the open block, and
// the point-list helpers at their exact quarter-angle values.
#include "oli/sketch_primitives.h"

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "oli/graphic_block.h"
#include "oli/sketch_palette.h"
#include "tests/support/test_files.h"

namespace {

// Records a drawing writes after the block's own header, in extended mode with fills on.
std::string Records(const std::function<void()> &draw) {
    // The header is measured by opening an identical block and drawing nothing. Both
    // Open_Graphic_Block calls must keep the same arguments, because only the length of this
    // capture is used to cut the second one.
    std::string head = test_files::Written([](FILE *list) {
        Open_Graphic_Block(list, 0, 100, 100, 0, 0.1, 0.1, 0, nullptr);
        Plot_Writer->block = nullptr;
    });
    std::string all = test_files::Written([&](FILE *list) {
        Open_Graphic_Block(list, 0, 100, 100, 0, 0.1, 0.1, 0, nullptr);
        // These switches are set only in the second capture, so any record they wrote would count
        // as the figure's own and the empty-output cases would fail.
        Set_Extended_Graphic_Mode(1);
        Set_Fill_Switch(1);
        draw();
        Plot_Writer->block = nullptr;
    });
    return all.substr(head.size());
}

int Count(const std::string &text, const std::string &part) {
    int n = 0;
    // The search resumes one character after the last match's start, so overlapping matches count:
    // "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class SketchFigures : public ::testing::Test {
  protected:
    void SetUp() override { Init_Sketch_Palette(); }
};

// The ring's 65 corners are one more than RingAtItsLargestCount draws. The polygon with n 0 gets
// null arrays, so it has to return before reading a point.
TEST_F(SketchFigures, SizeAndSwitchTestsWriteNothing) {
    struct Case {
        const char *what;
        std::function<void()> draw;
    } cases[] = {
        {"line, pen -1", [] { Draw_Sketch_Line(0, 0, 1, 1, 0, -1); }},
        {"hexagon r 0.05", [] { Draw_Sketch_Hexagon(0, 0, 0.05, 0, 34, 1, 0); }},
        {"circle polygon r 0.05", [] { Draw_Sketch_Circle_Polygon(0, 0, 0.05, 0, 34, 1, 0); }},
        {"symbol type 4", [] { Draw_Sketch_Symbol(0, 0, 5, 4, 0, 1, 0); }},
        {"symbol type -1", [] { Draw_Sketch_Symbol(0, 0, 5, -1, 0, 1, 0); }},
        {"symbol r 0.0005", [] { Draw_Sketch_Symbol(0, 0, 0.0005, 0, 0, 1, 0); }},
        {"ring n 65", [] { Draw_Sketch_Ring(65, 0, 0, 10, 5, 0, 34, 1, 0); }},
        {"ring n 0", [] { Draw_Sketch_Ring(0, 0, 0, 10, 5, 0, 34, 1, 0); }},
        {"ring without fill", [] { Draw_Sketch_Ring(8, 0, 0, 10, 5, -1, 34, 1, 0); }},
        {"circle if visible r 0.1", [] { Draw_Sketch_Circle_If_Visible(0, 0, 0.1, 0, 34, 1, 0); }},
        {"polygon n 0", [] { Draw_Sketch_Polygon(0, nullptr, nullptr, 0, 34, 1, 0); }},
    };
    for (const Case &c : cases)
        EXPECT_EQ("", Records(c.draw)) << c.what;
}

TEST_F(SketchFigures, RectangleOutlineEdgeByEdge) {
    std::string r = Records([] { Draw_Sketch_Rectangle(0, 0, 10, 20, -1, 34, 2, 0); });
    // The width record is repeated for each of the four edges, not written once for the figure.
    EXPECT_EQ(4, Count(r, " 4 2\n")) << r;
    EXPECT_EQ(4, Count(r, " 1  ")) << r;
    EXPECT_EQ(0, Count(r, " 20  ")) << r; // no fill
    EXPECT_EQ(5, Count(r, " 52\n")) << r; // the figure's group and one per edge
    EXPECT_EQ(Count(r, " 52\n"), Count(r, " 53\n"));
    // Filled and outlined: the fill first, the outline on top.
    std::string f = Records([] { Draw_Sketch_Rectangle(0, 0, 10, 20, 13, 26, 1, 0); });
    // This has to be an ASSERT: npos is the largest size_t, so with the fill missing the next
    // comparison would still pass.
    ASSERT_NE(std::string::npos, f.find(" 20  26\n")) << f;
    EXPECT_LT(f.find("\n50 128 64 0\n"), f.find(" 20  26\n"));
    EXPECT_LT(f.find(" 20  26\n"), f.find(" 4 1\n"));
}

TEST_F(SketchFigures, CircleOutlineAlwaysDrawn) {
    // A pen of -1 suppresses a sketch line completely, but here it only drops the width record;
    // the circle's line records still come.
    std::string c = Records([] { Draw_Sketch_Circle(50, 50, 10, -1, 0, -1, -1); });
    EXPECT_GT(Count(c, " 1  "), 0) << c;
    EXPECT_EQ(0, Count(c, " 4 ")) << c;
}

TEST_F(SketchFigures, HexagonWidthBackToOneAfterFill) {
    std::string h = Records([] { Draw_Sketch_Hexagon(0, 0, 10, 2, 59, 3, 0); });
    size_t fill = h.find(" 20  59\n");
    ASSERT_NE(std::string::npos, fill) << h;
    // Both searches start at the fill, so width records written before it cannot match.
    size_t one = h.find(" 4 1\n", fill);
    size_t three = h.find(" 4 3\n", fill);
    ASSERT_NE(std::string::npos, one) << h;
    EXPECT_LT(one, three);
    EXPECT_EQ(6, Count(h.substr(three), " 1  ")) << h; // closed outline of six corners
}

TEST_F(SketchFigures, MarksAlwaysFillWithPattern64) {
    // No argument in either call is 64, so the pattern comes from the figure itself.
    std::string t = Records([] { Draw_Sketch_Symbol(0, 0, 5, 1, 4, 1, 0); });
    EXPECT_EQ(1, Count(t, " 20  64\n")) << t;
    EXPECT_EQ(3, Count(t, " 4 1\n")) << t;
    std::string r = Records([] { Draw_Sketch_Right_Triangle(2, 0, 0, 5, 3, 0, -1, 0); });
    EXPECT_EQ(1, Count(r, " 20  64\n")) << r;
    EXPECT_EQ(3, Count(r, " 4 1\n")) << r;
}

// 64 corners with a hole: 2 * 64 + 2 points in one polygon, 128 outline edges.
TEST_F(SketchFigures, RingAtItsLargestCount) {
    std::string r = Records([] { Draw_Sketch_Ring(64, 0, 0, 10, 5, 0, 34, 1, 0); });
    EXPECT_EQ(1, Count(r, " 4 2\n")) << r;
    // Each of the two corner loops gives 64 edges; the two extra polygon points add no line
    // records.
    EXPECT_EQ(128, Count(r, " 1  ")) << r;
}

TEST(SketchPointHelpers, SnapUnitValue) {
    const double cases[][2] = {{0.0009, 0.0},   {-0.0009, 0.0}, {1.0011, 1.0011}, {0.9995, 1.0},
                               {-0.9995, -1.0}, {0.5, 0.5},     {0.001, 0.001}};
    for (const auto &c : cases)
        EXPECT_EQ(c[1], Snap_Unit_Value(c[0])) << c[0];
}

// Angles close to a quarter turn are replaced by the exact one before rotating: 1.5705 gives
// cos(pi/2) = 6.1e-17, not 0.0003. A positive angle takes (1, 0) to (0, -1).
TEST(SketchPointHelpers, RotateAtQuarterAngles) {
    struct Case {
        double angle, x, y;
    } cases[] = {
        {1.5705, 6.123233995736766e-17, -1.0},        {0.0005, 1.0, 0.0},
        {3.1416, -1.0, -1.2246467991473532e-16},      {4.7124, -1.8369701987210297e-16, 1.0},
        {-M_PI / 2, cos(-M_PI / 2), -sin(-M_PI / 2)},
    };
    for (const Case &c : cases) {
        double x = 1.0, y = 0.0;
        Rotate_Sketch_Points(&x, &y, 1, 0.0, 0.0, c.angle);
        EXPECT_EQ(c.x, x) << c.angle;
        EXPECT_EQ(c.y, y) << c.angle;
    }
    // About another centre, four points at once.
    double x[4] = {2, 3, 3, 2}, y[4] = {1, 1, 2, 2};
    // Relative to the centre (2, 1), point 1 goes from (1, 0) to (0, -1), giving (2, 0), and point
    // 2 from (1, 1) to (1, -1), giving (3, 0).
    Rotate_Sketch_Points_4(x, y, 2, 1, M_PI / 2);
    EXPECT_DOUBLE_EQ(2.0, x[1]);
    EXPECT_NEAR(0.0, y[1], 1e-15);
    EXPECT_DOUBLE_EQ(3.0, x[2]);
    EXPECT_NEAR(0.0, y[2], 1e-15);
}

TEST(SketchPointHelpers, QuarterArcPoints) {
    double x[3], y[3];
    // Points lie at x = sin, y = -cos of their angle. The arc's ends are left out, so a single
    // point falls at 45 degrees.
    Make_Quarter_Arc_Points(x, y, 0, 1, 0, 0, 1, 1, 1);
    EXPECT_DOUBLE_EQ(sqrt(0.5), x[0]);
    EXPECT_DOUBLE_EQ(-sqrt(0.5), y[0]);
    // Start 4 is 180 degrees and -1 counts downwards; three points split the quarter into steps of
    // 90 / 4 = 22.5 degrees.
    Make_Quarter_Arc_Points(x, y, 4, 3, 0, 0, 1, 1, -1);
    const double degrees[3] = {157.5, 135.0, 112.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(sin(degrees[i] * M_PI / 180), x[i], 1e-15) << i;
        EXPECT_NEAR(-cos(degrees[i] * M_PI / 180), y[i], 1e-15) << i;
    }
}

} // namespace
