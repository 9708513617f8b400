/*
 * Pins down the plane geometry helpers with small hand-worked cases. The frame tests pass arrays
 * of x and y that the transforms overwrite in place, so a point sent to a frame and back must
 * return to where it began. The angle tests run mostly on tables and fix the ranges, the snapping
 * of nearly vertical or horizontal lines and the results for zero length. EXPECT_EQ marks values
 * that must be exact, the other forms those that may carry rounding.
 */
#include "base/transform.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

const double kPi = 3.141592653589793;

TEST(FrameTransform, CountBelowOneChangesNothing) {
    double x[] = {1, 2};
    double y[] = {3, 4};
    // The -9 entries are sentinels that show a write to the integer outputs.
    int ix[] = {-9, -9};
    int iy[] = {-9, -9};
    for (int n : {0, -1}) {
        Transform_Points_To_Frame(x, y, n, 5, 5, 1, 2);
        Transform_Points_From_Frame(x, y, n, 5, 5, 1, 2);
        Transform_Points_To_Frame_Rounded(x, y, n, 5, 5, 1, 2, ix, iy);
    }
    EXPECT_EQ(1, x[0]);
    EXPECT_EQ(4, y[1]);
    EXPECT_EQ(-9, ix[0]);
    EXPECT_EQ(-9, iy[1]);
}

TEST(FrameTransform, QuarterTurnIsNotSnapped) {
    double x[] = {1};
    double y[] = {0};
    Transform_Points_To_Frame(x, y, 1, 0, 0, kPi / 2, 1);
    // For (1, 0) the turn leaves x = cos a and y = -sin a. The residue in x must come through,
    // while y is exactly -1 because sin(kPi / 2) rounds to 1.
    EXPECT_EQ(std::cos(kPi / 2), x[0]); // 6.1e-17, not 0
    EXPECT_NE(0.0, x[0]);
    EXPECT_EQ(-1, y[0]);
}

TEST(FrameTransform, ToFrameThenBackRoundTrips) {
    struct {
        double x0, y0, a, s;
    } frames[] = {{0, 0, 0, 1}, {3, -2, 0.7, 2.5}, {-10, 4, -2.1, 0.01}, {1e3, 1e3, kPi, -3}};
    for (const auto &f : frames) {
        double x[] = {0, 1.5, -7, 123.25};
        double y[] = {0, -2, 8, 0.5};
        Transform_Points_To_Frame(x, y, 4, f.x0, f.y0, f.a, f.s);
        Transform_Points_From_Frame(x, y, 4, f.x0, f.y0, f.a, f.s);
        EXPECT_NEAR(0, x[0], 1e-9);
        EXPECT_NEAR(1.5, x[1], 1e-9);
        EXPECT_NEAR(-7, x[2], 1e-9);
        EXPECT_NEAR(123.25, x[3], 1e-9);
        EXPECT_NEAR(0, y[0], 1e-9);
        EXPECT_NEAR(-2, y[1], 1e-9);
        EXPECT_NEAR(8, y[2], 1e-9);
        EXPECT_NEAR(0.5, y[3], 1e-9);
    }
}

TEST(FrameTransform, ToFrameTranslatesRotatesScales) {
    // Origin (1, 1), a quarter turn, scale 2: the point (1, 3) lies 2 along
    // the frame's x axis (the plane's y axis), i.e. at 4 frame units.
    double x[] = {1};
    double y[] = {3};
    Transform_Points_To_Frame(x, y, 1, 1, 1, kPi / 2, 2);
    EXPECT_NEAR(4, x[0], 1e-12);
    EXPECT_NEAR(0, y[0], 1e-12);
}

// A scale of 0 has no inverse; it counts as 1 instead of filling the points
// with infinities and NaN.
TEST(FrameTransform, FromFrameWithScaleZeroCountsAsOne) {
    // 1e-320 differs from 0, yet its reciprocal overflows to infinity, so a plain comparison with
    // 0 would miss it.
    for (double s : {0.0, -0.0, 1e-320}) {
        double x[] = {2, 0};
        double y[] = {0, 0};
        Transform_Points_From_Frame(x, y, 2, 10, 20, kPi / 2, s);
        // With scale 1, (2, 0) turns to (0, 2) and lands at (10, 22) once the origin is added.
        EXPECT_NEAR(10, x[0], 1e-12) << s;
        EXPECT_NEAR(22, y[0], 1e-12) << s;
        EXPECT_EQ(10, x[1]) << s;
        EXPECT_EQ(20, y[1]) << s;
    }
}

TEST(FrameTransform, RoundedHalvesAwayFromZero) {
    double x[] = {2.5, -2.5, 0.49, -0.49};
    double y[] = {-2.5, 2.5, 1.5, -1.5};
    int ix[4];
    int iy[4];
    Transform_Points_To_Frame_Rounded(x, y, 4, 0, 0, 0, 1, ix, iy);
    EXPECT_EQ(3, ix[0]);
    EXPECT_EQ(-3, ix[1]);
    EXPECT_EQ(0, ix[2]);
    EXPECT_EQ(0, ix[3]);
    EXPECT_EQ(-3, iy[0]);
    EXPECT_EQ(3, iy[1]);
    EXPECT_EQ(2, iy[2]);
    EXPECT_EQ(-2, iy[3]);
    EXPECT_EQ(2.5, x[0]); // the doubles are transformed too
}

// Lines to the right keep a negative angle, (1, -1) giving -pi/4, while those to the left continue
// past pi, (-1, -1) giving 5 pi/4.
TEST(Angles, LineAngle) {
    struct {
        double x1, y1, x2, y2, expected;
    } cases[] = {
        {0, 0, 1, -1, -kPi / 4},
        {0, 0, -1, -1, 5 * kPi / 4},
        {0, 0, -1, 1, 3 * kPi / 4},
        {0, 0, 0.000005, 1, kPi / 2},           // vertical within 1e-5
        {0, 0, 0.000005, -1, 4.71238898038469}, // vertical, pointing down
        {2, 3, 2, 3, 4.71238898038469},         // equal points
        {0, 0, -1, 0, kPi},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(c.expected, Calc_Line_Angle(c.x1, c.y1, c.x2, c.y2))
            << "(" << c.x1 << "," << c.y1 << ")->(" << c.x2 << "," << c.y2 << ")";
    }
    // The vertical angles are the exact doubles the line frames rely on.
    EXPECT_EQ(1.0, std::sin(Calc_Line_Angle(0, 0, 0, 1)));
    EXPECT_EQ(-1.0, std::sin(Calc_Line_Angle(0, 1, 0, 0)));
}

// Unlike Calc_Line_Angle, (1, -1) gives 7 pi/4 here, and nearly horizontal lines snap too: (-2,
// 0.000001) gives kPi itself, not about 5e-7 less.
TEST(Angles, DirectionAngle) {
    struct {
        double x1, y1, x2, y2, expected;
    } cases[] = {
        {0, 0, 1, -1, 7 * kPi / 4},     {0, 0, 1, 0.000001, 0}, // exactly 0 within the tolerance
        {0, 0, -2, 0.000001, kPi},      {0, 0, 0, 3, kPi / 2},      {0, 0, 0, -3, 4.71238898038469},
        {1, 1, 1, 1, 4.71238898038469}, {0, 0, -1, 1, 3 * kPi / 4},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(c.expected, Calc_Direction_Angle(c.x1, c.y1, c.x2, c.y2))
            << "(" << c.x1 << "," << c.y1 << ")->(" << c.x2 << "," << c.y2 << ")";
    }
    EXPECT_EQ(0.0, Calc_Direction_Angle(0, 0, 1, 0.000001));
    EXPECT_EQ(kPi, Calc_Direction_Angle(0, 0, -2, 0.000001));
}

TEST(Angles, AngleBetweenLines) {
    EXPECT_NEAR(kPi / 2, Calc_Angle_Between_Lines(0, 0, 1, 0, 5, 5, 5, 9), 1e-12);
    // Opposite directions give pi, not 0, so the order of a line's two points matters.
    EXPECT_NEAR(kPi, Calc_Angle_Between_Lines(0, 0, 1, 0, 0, 0, -3, 0), 1e-12);
    EXPECT_NEAR(kPi / 4, Calc_Angle_Between_Lines(0, 0, 1, 1, 0, 0, 2, 0), 1e-12);
    // Parallel directions whose cosine rounds past 1: 0, not NaN.
    EXPECT_EQ(0.0, Calc_Angle_Between_Lines(0, 0, 0.1, 1.2, 0, 0, 0.1 * 3.7, 1.2 * 3.7));
    // A direction of zero length has no angle: 0, not NaN.
    EXPECT_EQ(0.0, Calc_Angle_Between_Lines(1, 1, 1, 1, 0, 0, 1, 0));
    EXPECT_EQ(0.0, Calc_Angle_Between_Lines(0, 0, 1, 0, 2, 2, 2, 2));
}

// The expected values follow from raising negative angles by whole turns, taking the mean and
// turning it by 180 if the two lie more than 180 apart: 10 and 200 have the mean 105, hence 285;
// -90 becomes 270, whose mean with 0 is 135, hence 315.
TEST(Angles, BisectorDegreesAndRadians) {
    struct {
        double a, b, expected;
    } cases[] = {
        {350, 10, 0},    {10, 200, 285}, {-90, 0, 315},
        {30, 90, 60},    {90, 30, 60},   {0, 180, 90}, // exactly 180 apart: the mean
        {-720, 90, 45},                                // raised by whole turns
        {400, 420, 410},                               // 360 or more is not reduced
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(c.expected, Calc_Bisector_Angle_Deg(c.a, c.b), 1e-9) << c.a << ", " << c.b;
        EXPECT_NEAR(c.expected * kPi / 180,
                    Calc_Bisector_Angle_Rad(c.a * kPi / 180, c.b * kPi / 180), 1e-9)
            << c.a << ", " << c.b;
    }
}

TEST(Angles, NormalizeAndMirror) {
    EXPECT_DOUBLE_EQ(3 * kPi / 2, Normalize_Angle_Rad(-kPi / 2));
    // Two turns are needed here: -3.5 pi + 4 pi = pi/2.
    EXPECT_DOUBLE_EQ(kPi / 2, Normalize_Angle_Rad(-3.5 * kPi));
    EXPECT_EQ(7.0, Normalize_Angle_Rad(7.0));           // not reduced
    EXPECT_EQ(-0.00004, Normalize_Angle_Rad(-0.00004)); // 0 at 4 decimals
    // The second argument is the mirror position: 2 * 3 - 1 = 5.
    EXPECT_EQ(5, Mirror_Coordinate(1, 3));
    EXPECT_EQ(-1, Mirror_Coordinate(1, 0));
}

} // namespace
