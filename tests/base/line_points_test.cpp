/*
 * Runs small geometry helpers over cases whose results can be worked out by hand, mostly compared
 * to within 1e-12. Some helpers hand results back through pointers, some change the passed points
 * in place, others return a value. The order of a line's two points matters to the first three
 * tests, because it sets the direction in which a signed distance is measured.
 */
#include "base/line_points.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

const double kPi = 3.141592653589793;

struct Along_Case {
    double x1, y1, x2, y2, d;
    int from_second;
    double x, y;
};

// The distance runs from P1 towards P2 and may leave the segment. Measured from P2 it keeps that
// direction, so 3 from (10, 0) gives 13, not 7.
TEST(PointAlongLine, FromEitherPointInTheLineDirection) {
    const Along_Case cases[] = {
        {0, 0, 10, 0, 3, 0, 3, 0},  {0, 0, 10, 0, 3, 1, 13, 0}, {0, 0, 10, 0, -3, 0, -3, 0},
        {10, 0, 0, 0, 3, 0, 7, 0}, // direction P1 -> P2 runs to the left
        {0, 0, 3, 4, 5, 0, 3, 4},   {2, 0, 2, 10, 3, 0, 2, 3}, // vertical, up
        {2, 10, 2, 0, 3, 1, 2, -3},                            // vertical, down, from P2
        {1, 1, 1, 1, 2, 0, 1, -1}, // equal points count as pointing down
    };
    for (const Along_Case &c : cases) {
        double x = -99, y = -99;
        Point_Along_Line(c.x1, c.y1, c.x2, c.y2, c.d, c.from_second, &x, &y);
        EXPECT_NEAR(c.x, x, 1e-12) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " d "
                                   << c.d << " from_second " << c.from_second;
        EXPECT_NEAR(c.y, y, 1e-12) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " d "
                                   << c.d << " from_second " << c.from_second;
    }
}

// A positive distance counts from the first point; zero or a negative one counts from the second,
// so 0 gives 10 and -12 gives -2. The flag is set when the amount exceeds the length 10, not when
// it equals it.
TEST(PointAlongSegment, NegativeDistanceFromSecondPointAndBeyondFlag) {
    struct {
        double d, x;
        int beyond;
    } cases[] = {
        {3, 3, 0}, {-3, 7, 0}, {12, 12, 1}, {10, 10, 0}, {-10, 0, 0}, {-12, -2, 1}, {0, 10, 0},
    };
    for (const auto &c : cases) {
        double x = -99, y = -99;
        EXPECT_EQ(c.beyond, Point_Along_Segment(0, 0, 10, 0, c.d, &x, &y)) << c.d;
        EXPECT_NEAR(c.x, x, 1e-12) << c.d;
        EXPECT_NEAR(0, y, 1e-12) << c.d;
    }
}

TEST(ShiftLineParallel, MovesToTheLeftOfTheDirection) {
    struct {
        double x1, y1, x2, y2, d;
        double ex1, ey1, ex2, ey2;
    } cases[] = {
        {0, 0, 10, 0, 2, 0, 2, 10, 2},
        {10, 0, 0, 0, 2, 10, -2, 0, -2},
        {0, 0, 10, 0, -2, 0, -2, 10, -2},
        {0, 0, 0, 5, 1, -1, 0, -1, 5}, // up: left is -x
        {0, 0, 4, 4, std::sqrt(2.0), -1, 1, 3, 5},
    };
    for (const auto &c : cases) {
        // The shift works in place, so it gets copies. For (0, 0) to (4, 4) and a distance of root
        // 2, both ends move by (-1, 1).
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        Shift_Line_Parallel(&x1, &y1, &x2, &y2, c.d);
        EXPECT_NEAR(c.ex1, x1, 1e-12);
        EXPECT_NEAR(c.ey1, y1, 1e-12);
        EXPECT_NEAR(c.ex2, x2, 1e-12);
        EXPECT_NEAR(c.ey2, y2, 1e-12);
    }
}

TEST(ProjectPointsOnLine, DropsPointsPerpendicularly) {
    double x[] = {5, 2, 0};
    double y[] = {7, 0, 2};
    Project_Points_On_Line(1, x, y, 0, 0, 10, 0);
    EXPECT_NEAR(5, x[0], 1e-12);
    EXPECT_NEAR(0, y[0], 1e-12);
    EXPECT_EQ(2, x[1]); // beyond the count: untouched

    // Both (2, 0) and (0, 2) drop onto the diagonal at (1, 1).
    Project_Points_On_Line(2, x + 1, y + 1, 0, 0, 1, 1);
    EXPECT_NEAR(1, x[1], 1e-12);
    EXPECT_NEAR(1, y[1], 1e-12);
    EXPECT_NEAR(1, x[2], 1e-12);
    EXPECT_NEAR(1, y[2], 1e-12);

    double px[] = {5};
    double py[] = {7};
    Project_Points_On_Line(1, px, py, 0, 1, 10, 1); // a line off the origin
    EXPECT_NEAR(5, px[0], 1e-12);
    EXPECT_NEAR(1, py[0], 1e-12);
    Project_Points_On_Line(0, px, py, 0, 0, 10, 0);
    EXPECT_NEAR(1, py[0], 1e-12);
}

// The side of the line does not matter, and the line is unbounded: (20, 20) has distance 0 from
// the line through (0, 0) and (1, 1).
TEST(PointLineDistance, AbsoluteCrossDistance) {
    EXPECT_NEAR(7, Calc_Point_Line_Distance(5, 7, 0, 0, 10, 0), 1e-12);
    EXPECT_NEAR(7, Calc_Point_Line_Distance(5, -7, 0, 0, 10, 0), 1e-12);
    EXPECT_NEAR(std::sqrt(0.5), Calc_Point_Line_Distance(0, 0, 0, 1, 1, 0), 1e-12);
    EXPECT_NEAR(2, Calc_Point_Line_Distance(1, 2, 3, 0, 3, 5), 1e-12); // vertical
    EXPECT_NEAR(0, Calc_Point_Line_Distance(20, 20, 0, 0, 1, 1), 1e-12);
}

// The last argument sets the decimals compared: a deviation of 0.001 vanishes at 2 decimals but
// counts at 3.
TEST(IsPointOnLine, ComparesToDecimals) {
    struct {
        double x1, y1, x2, y2, px, py;
        int n, expected;
    } cases[] = {
        {0, 0, 10, 10, 5, 5, 2, 1},
        {0, 0, 10, 10, 20, 20, 2, 1}, // the line, not the segment
        {0, 0, 10, 10, 5, 5.001, 2, 1},
        {0, 0, 10, 10, 5, 5.001, 3, 0},
        {3, 0, 3, 5, 3, 2, 2, 0}, // never on a vertical line
        {-3, 0, -3, 5, -3, 2, 2, 0},
        {2, 2, 2, 2, 7, 2, 2, 1}, // equal points: the line's y is theirs
        {2, 2, 2, 2, 7, 3, 2, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.expected, Is_Point_On_Line(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.n))
            << "(" << c.px << "," << c.py << ") n " << c.n;
    }
}

// The extent is the largest minus the smallest projection. Along atan2(4, 3) the points project to
// 0, 5 and 1.4, giving 5. Without points the result is 2e100, not 0, so a caller must check for an
// empty set.
TEST(ExtentInDirection, SpreadOfProjections) {
    const double x[] = {0, 3, 1};
    const double y[] = {0, 4, 1};
    EXPECT_NEAR(3, Calc_Points_Extent_In_Direction(3, x, y, 0), 1e-12);
    EXPECT_NEAR(4, Calc_Points_Extent_In_Direction(3, x, y, kPi / 2), 1e-12);
    EXPECT_NEAR(5, Calc_Points_Extent_In_Direction(3, x, y, std::atan2(4.0, 3.0)), 1e-12);
    EXPECT_NEAR(3, Calc_Points_Extent_In_Direction(3, x, y, kPi), 1e-12);
    EXPECT_EQ(0, Calc_Points_Extent_In_Direction(1, x + 1, y + 1, 1.0));
    EXPECT_EQ(2e100, Calc_Points_Extent_In_Direction(0, x, y, 0));
}

} // namespace
