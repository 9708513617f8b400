#include "base/numeric.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct Two_Point_Case {
    double x1, y1, x2, y2, x;
    double y;   // expected value
    int result; // expected flag
};

// Sloped, vertical with two values, vertical flat, and out-of-range cases.
const Two_Point_Case kTwoPointCases[] = {
    {0, 10, 2, 20, 1, 15, 1},         // inside
    {0, 10, 2, 20, 3, 25, 0},         // beyond x2: value, but out of range
    {0, 10, 2, 20, 0, 10, 1},         // at the end point
    {2, 20, 0, 10, 1.5, 17.5, 1},     // reversed order of the points
    {5, 1, 5, 3, 5, 2, 1},            // vertical, on it: the mean
    {5, 1, 5, 3, 6, 0, 0},            // vertical, off it: no value
    {5, 4, 5, 4, 6, 4, 0},            // one flat point: y1, but outside
    {0, 1e6, 1, 1e6, 1.0002, 1e6, 1}, // the range tolerance grows with |y|
    {0, 1, 1, 1, 1.0002, 1, 0},       // ... and is small for small y
};

TEST(Interpolation, TwoPointRule) {
    for (const Two_Point_Case &c : kTwoPointCases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << ","
                                        << c.y2 << ") at " << c.x);
        double y = -99;
        EXPECT_EQ(c.result, Interpolate_Linear(c.x1, c.y1, c.x2, c.y2, c.x, &y));
        EXPECT_DOUBLE_EQ(c.y, y);
        y = -99;
        EXPECT_EQ(c.result, Interpolate_Between_Points(c.x1, c.y1, c.x2, c.y2, c.x, &y));
        EXPECT_DOUBLE_EQ(c.y, y);
    }
}

// Chart: curve for p = 1 from (0, 0) to (10, 10); curve for p = 3 from
// (0, 10) to (10, 30).
TEST(Interpolation, TwoCurvesBothDirections) {
    double x = 5;
    double y = -1;
    EXPECT_EQ(1, Interpolate_Two_Curves(1, 0, 10, 0, 10, 3, 0, 10, 10, 30, 2, &y, &x, 1));
    EXPECT_DOUBLE_EQ(12.5, y); // 5 on curve 1, 20 on curve 2, halfway
    EXPECT_DOUBLE_EQ(5, x);

    // Given y = 10: x = 10 on curve 1, x = 0 on curve 2.
    y = 10;
    x = -1;
    EXPECT_EQ(1, Interpolate_Two_Curves(1, 0, 10, 0, 10, 3, 0, 10, 10, 30, 2, &y, &x, 0));
    EXPECT_DOUBLE_EQ(5, x);
    EXPECT_DOUBLE_EQ(10, y);
}

TEST(Interpolation, TwoCurvesOutOfRangeStoresNothing) {
    // x = 11 lies beyond both curves.
    double x = 11;
    double y = -1;
    EXPECT_EQ(0, Interpolate_Two_Curves(1, 0, 10, 0, 10, 3, 0, 10, 10, 30, 2, &y, &x, 1));
    EXPECT_EQ(-1, y);

    // A vertical curve 2 with two values has no y at x = 4: nothing stored.
    x = 4;
    EXPECT_EQ(0, Interpolate_Two_Curves(1, 0, 10, 0, 10, 3, 5, 5, 10, 30, 2, &y, &x, 1));
    EXPECT_EQ(-1, y);

    // Parameter beyond p2: the value is stored, the flag says out of range.
    x = 5;
    EXPECT_EQ(0, Interpolate_Two_Curves(1, 0, 10, 0, 10, 3, 0, 10, 10, 30, 4, &y, &x, 1));
    EXPECT_DOUBLE_EQ(27.5, y);

    // Both curves are in range (x = 5 and x = 10 at y = 5) but drawn for the
    // same parameter: the last step has no value, so 0 is stored and returned.
    y = 5;
    x = -1;
    EXPECT_EQ(0, Interpolate_Two_Curves(1, 0, 10, 0, 10, 1, 0, 20, 0, 10, 2, &y, &x, 0));
    EXPECT_EQ(0, x);
}

TEST(Elementary, SmallFunctions) {
    EXPECT_EQ(1, Always_True());
    EXPECT_EQ(-1, Sign_With_Tolerance(-2e-6));
    EXPECT_EQ(0, Sign_With_Tolerance(-1e-6));
    EXPECT_EQ(0, Sign_With_Tolerance(5e-7));
    EXPECT_EQ(1, Sign_With_Tolerance(2e-6));
    EXPECT_EQ(9, Square(-3));
    EXPECT_EQ(-27, Cube(-3));
    EXPECT_DOUBLE_EQ(5, Distance_2D(1, 1, 4, 5));
    EXPECT_EQ(0, Distance_2D(2, 3, 2, 3));
    EXPECT_EQ(0, Power_Positive(0, 0.5));
    EXPECT_EQ(0, Power_Positive(-4, 2));
    EXPECT_EQ(6.25, Power_Positive(2.5, 2));
    EXPECT_DOUBLE_EQ(2, Power_Positive(8, 1.0 / 3.0));

    double a = 1, b = 2;
    Swap_Values(&a, &b);
    EXPECT_EQ(2, a);
    EXPECT_EQ(1, b);
    Swap_Doubles(&a, &b);
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);
}

TEST(Rounding, RoundToStepAddsFiveNinths) {
    struct {
        double value, step, expected;
    } cases[] = {
        {1.45, 1, 2},                               // 1.45 + 5/9 >= 2: rounds up below one half
        {1.44, 1, 1},                               // 1.44 + 5/9 < 2
        {-1.4, 1, -1},                              // the magnitude is rounded, the sign kept
        {-1.45, 1, -2},   {0, 1, 0},   {7.3, 0, 7}, // a step of 0 counts as 1
        {0.23, 0.5, 0.5},                           // 0.46 + 5/9 >= 1
        {0.22, 0.5, 0},   {12, 5, 10},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(c.expected, Round_To_Step(c.value, c.step))
            << c.value << " step " << c.step;
    }
}

TEST(Rounding, RoundToDecimals) {
    struct {
        double x;
        int n;
        double expected;
    } cases[] = {
        {2.346, 2, 2.35},
        {2.5, 0, 3},
        {-2.5, 0, -2}, // floor(x + 0.5): halves go up, also below zero
        {-2.51, 0, -3},
        {1.23456789, 5, 1.23457},
        {0.1, 14, 0.1}, // through text formatting
        {1.123456789012345, 14, 1.12345678901235},
        {-0.000000000000004, 14, 0},
        {1e20, 15, 1e20},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(c.expected, Round_To_Decimals(c.x, c.n)) << c.x << " to " << c.n;
    }
    // Huge precisions need no more room than the digits a double has.
    EXPECT_DOUBLE_EQ(1.5, Round_To_Decimals(1.5, 5000));
    EXPECT_DOUBLE_EQ(-1e300, Round_To_Decimals(-1e300, 2000));
}

TEST(Rounding, CountDigits) {
    struct {
        int k, digits;
    } cases[] = {{0, 1},   {9, 1},       {10, 2},          {99, 2}, {100, 3},
                 {999, 3}, {1000000, 7}, {2147483647, 10}, {-5, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(c.digits, Count_Digits(c.k)) << c.k;
}

TEST(Rounding, FindExtremeIndexFirstWins) {
    const double v[] = {3, 7, 7, 1, 1};
    EXPECT_EQ(1, Find_Extreme_Index(4, v, 1));
    EXPECT_EQ(3, Find_Extreme_Index(5, v, 0));
    EXPECT_EQ(0, Find_Extreme_Index(1, v + 3, 1));
    EXPECT_EQ(0, Find_Extreme_Index(0, nullptr, 0));
}

TEST(DrawingScale, PreferredValuesAndExact) {
    struct {
        double w, h, avail_w, avail_h;
        int exact;
        double expected;
    } cases[] = {
        {40, 10, 20, 20, 0, 0.5},         // A = 200
        {5.2, 1, 100, 100, 0, 10},        // A = 6 -> B = 10
        {33, 1, 100, 100, 0, 100.0 / 35}, // A = 33 -> B = 35
        {30, 1, 100, 100, 0, 100.0 / 30}, // A = 30 is preferred itself
        {1, 4.5, 100, 100, 0, 20},        // height governs: A = 5
        {1, 1, 0.999, 0.5, 0, 100},       // no usable space: A = 0 -> B = 1
        {5.2, 1, 100, 100, 1, 100.0 / 6}, {40, 10, 20, 20, 1, 0.5},
        {1, 1, 0.999, 0.5, 1, 100}, // exact without a ratio: no division by 0
        {0, 0, 20, 20, 1, 100},     // empty drawing
        {1, 1, 0.999, 100, 1, 100}, // only the height counts: A = 1
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(c.expected, Choose_Drawing_Scale(c.w, c.h, c.avail_w, c.avail_h, c.exact))
            << c.w << "x" << c.h << " in " << c.avail_w << "x" << c.avail_h << " exact " << c.exact;
    }
}

TEST(Computation, SolveQuadratic) {
    double r1 = -1, r2 = -1;
    EXPECT_EQ(0, Solve_Quadratic(-5, 6, &r1, &r2)); // (x - 2)(x - 3)
    EXPECT_DOUBLE_EQ(3, r1);
    EXPECT_DOUBLE_EQ(2, r2);
    EXPECT_EQ(0, Solve_Quadratic(2, 1, &r1, &r2)); // double root -1
    EXPECT_DOUBLE_EQ(-1, r1);
    EXPECT_DOUBLE_EQ(-1, r2);
    EXPECT_EQ(1, Solve_Quadratic(0, 1, &r1, &r2)); // x^2 + 1: no real root
    EXPECT_EQ(0, r1);
    EXPECT_EQ(0, r2);
}

TEST(Computation, IntegrateSimpson) {
    const double squares[] = {0, 1, 4, 9, 16};
    EXPECT_DOUBLE_EQ(8.0 / 3.0, Integrate_Simpson(0, 2, 3, squares));
    // An even count leaves its last value out; the steps follow the values used.
    EXPECT_DOUBLE_EQ(8.0 / 3.0, Integrate_Simpson(0, 2, 4, squares));
    EXPECT_DOUBLE_EQ(64.0 / 3.0, Integrate_Simpson(0, 4, 5, squares));
    EXPECT_DOUBLE_EQ(-8.0 / 3.0, Integrate_Simpson(2, 0, 3, squares));
    // Degenerate input: no interval, no values, one or two values.
    EXPECT_EQ(0, Integrate_Simpson(1, 1, 3, squares));
    EXPECT_EQ(0, Integrate_Simpson(0, 2, 0, squares));
    EXPECT_EQ(4, Integrate_Simpson(0, 10, 1, squares + 2));
    EXPECT_EQ(2.5, Integrate_Simpson(0, 10, 2, squares + 1));
}

} // namespace
