#include "base/plane_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const double SQ = 0.1 / std::sqrt(2.0);

// Unit square, counter-clockwise.
const double SQUARE_X[] = {0, 1, 1, 0};
const double SQUARE_Y[] = {0, 0, 1, 1};

struct Point_Case {
    double px, py;
    int expected;
    const char *why;
};

TEST(Point_In_Polygon, Unit_Square_With_Tolerance) {
    // clang-format off
    const Point_Case cases[] = {
        {0.5, 0.5, 1, "inside"},
        {1.0, 0.5, 1, "on the right edge"},
        {0.0, 0.5, 1, "on the left edge"},
        {0.5, 0.0, 1, "on the bottom edge"},
        {0.5, 1.005, 1, "within the tolerance of the horizontal top edge"},
        {0.5, -0.005, 1, "within the tolerance of the horizontal bottom edge"},
        {1.005, 0.5, 0, "tolerance does not widen a vertical edge sideways"},
        {2.0, 0.5, 0, "outside to the right"},
        {-1.0, 0.5, 0, "outside to the left"},
        {0.5, 2.0, 0, "above"},
        {1.0, 1.0, 1, "vertex"},
        {0.0, 0.0, 1, "vertex at the start"},
        {1.005, 1.0, 1, "within the tolerance of a vertex"},
    };
    // clang-format on
    for (const Point_Case &c : cases)
        EXPECT_EQ(Point_In_Polygon(4, SQUARE_X, SQUARE_Y, c.px, c.py, 0.01), c.expected)
            << c.why << " (" << c.px << ", " << c.py << ")";
}

TEST(Point_In_Polygon, Vertex_At_The_Ray_Height_Counts_Once) {
    // Diamond: the left and right vertices lie at the height of the points.
    const double x[] = {1, 2, 1, 0};
    const double y[] = {0, 1, 2, 1};
    EXPECT_EQ(Point_In_Polygon(4, x, y, 1.5, 1.0, 0.01), 1);
    EXPECT_EQ(Point_In_Polygon(4, x, y, 0.5, 1.0, 0.01), 1);
    EXPECT_EQ(Point_In_Polygon(4, x, y, 3.0, 1.0, 0.01), 0);
    EXPECT_EQ(Point_In_Polygon(4, x, y, -1.0, 1.0, 0.01), 0);
}

TEST(Point_In_Polygon, Orientation_Does_Not_Matter_And_Empty_Is_Outside) {
    const double x[] = {0, 0, 1, 1};
    const double y[] = {0, 1, 1, 0};
    EXPECT_EQ(Point_In_Polygon(4, x, y, 0.5, 0.5, 0.01), 1);
    EXPECT_EQ(Point_In_Polygon(4, x, y, 1.5, 0.5, 0.01), 0);
    EXPECT_EQ(Point_In_Polygon(0, x, y, 0.5, 0.5, 0.01), 0);
}

TEST(Points_Collinear, Cases) {
    // clang-format off
    struct {
        double x1, y1, x2, y2, x3, y3, t;
        int expected;
    } cases[] = {
        {0, 0, 2, 2, 5, 5, 0.1, 1},
        {0, 0, 2, 2, 5, 5.1, 0.1, 0},
        {0, 0, 0, 2, 0.05, 7, 0.1, 1}, // vertical line
        {0, 0, 0, 2, 0.2, 7, 0.1, 0},
        {0, 0, 0, 0.05, 0, 7, 0.1, 0}, // P1 and P2 coincide
        {0, 0, 3, 0, -4, 0.05, 0.1, 1}, // horizontal line
        {0, 0, 3, 0, -4, 0.2, 0.1, 0},
        {0, 0, 3, 0, -4, 0, 0.0, 0},    // no tolerance: never on a horizontal line
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(Points_Collinear(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.t), c.expected)
            << c.x3 << ", " << c.y3;
}

TEST(Point_Inside_Segment, Cases) {
    // clang-format off
    struct {
        double x1, y1, x2, y2, x3, y3;
        int expected;
    } cases[] = {
        {0, 0, 10, 0, 0.05, 0, 0}, // too close to P1
        {0, 0, 10, 0, 9.95, 0, 0}, // too close to P2
        {0, 0, 10, 0, 5, 0, 1},
        {0, 0, 10, 0, 5, 0.2, 0},  // off the horizontal segment
        {0, 0, 10, 0, -5, 0, 0},   // on the line, before P1
        {0, 0, 0, 10, 0, 5, 1},    // vertical segment
        {0, 0, 0, 10, 0.05, 5, 1},
        {0, 0, 10, 10, 5, 5, 1},   // sloping segment
        {0, 0, 10, 10, 5, 5.5, 0},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(Point_Inside_Segment(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 0.1), c.expected)
            << c.x3 << ", " << c.y3;
}

TEST(Polygon_Values, Square_Either_Orientation) {
    const double ccw_x[] = {0, 2, 2, 0}, ccw_y[] = {0, 0, 2, 2};
    const double cw_x[] = {0, 0, 2, 2}, cw_y[] = {0, 2, 2, 0};
    const double *xs[] = {ccw_x, cw_x}, *ys[] = {ccw_y, cw_y};
    for (int k = 0; k < 2; k++) {
        double cx = -1, cy = -1, a = -1, p = -1;
        Polygon_Values(4, xs[k], ys[k], &cx, &cy, &a, &p);
        EXPECT_DOUBLE_EQ(a, 4.0) << k;
        EXPECT_DOUBLE_EQ(p, 8.0) << k;
        EXPECT_DOUBLE_EQ(cx, 1.0) << k;
        EXPECT_DOUBLE_EQ(cy, 1.0) << k;
    }
}

TEST(Polygon_Values, Triangle_Degenerate_And_Null_Addresses) {
    const double tx[] = {0, 3, 0}, ty[] = {0, 0, 3};
    double cx, cy, a, p;
    Polygon_Values(3, tx, ty, &cx, &cy, &a, &p);
    EXPECT_DOUBLE_EQ(a, 4.5);
    EXPECT_NEAR(cx, 1.0, 1e-12);
    EXPECT_NEAR(cy, 1.0, 1e-12);
    EXPECT_NEAR(p, 6.0 + 3.0 * std::sqrt(2.0), 1e-12);

    // A flat polygon has no centroid; its perimeter still counts.
    const double lx[] = {0, 4, 2}, ly[] = {0, 0, 0};
    Polygon_Values(3, lx, ly, &cx, &cy, &a, &p);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(cx, 0.0);
    EXPECT_EQ(cy, 0.0);
    EXPECT_DOUBLE_EQ(p, 8.0);

    Polygon_Values(3, tx, ty, nullptr, nullptr, &a, nullptr);
    EXPECT_DOUBLE_EQ(a, 4.5);
}

// Where the corner (1, 0) of a unit square ends up, and what the result is.
struct Offset_Case {
    const char *name;
    int n;
    double x[6], y[6];
    int corner; // index of the point (1, 0)
};

TEST(Offset_Polygon, Convex_Corner_Moves_Outwards_In_Both_Orientations) {
    // clang-format off
    const Offset_Case cases[] = {
        {"counter-clockwise", 4, {0, 1, 1, 0}, {0, 0, 1, 1}, 1},
        {"clockwise", 4, {0, 0, 1, 1}, {0, 1, 1, 0}, 3},
        {"repeated corner held back", 5, {0, 1, 1, 1, 0}, {0, 0, 0, 1, 1}, 1},
    };
    // clang-format on
    for (const Offset_Case &c : cases) {
        double x[6], y[6];
        std::copy(c.x, c.x + c.n, x);
        std::copy(c.y, c.y + c.n, y);
        ASSERT_EQ(Offset_Polygon(c.n, x, y, 0.1), 0) << c.name;
        EXPECT_NEAR(x[c.corner], 1 + SQ, 1e-12) << c.name;
        EXPECT_NEAR(y[c.corner], -SQ, 1e-12) << c.name;
    }
    // The held-back duplicate gets the same position as the corner after it.
    double x[] = {0, 1, 1, 1, 0}, y[] = {0, 0, 0, 1, 1};
    ASSERT_EQ(Offset_Polygon(5, x, y, 0.1), 0);
    EXPECT_DOUBLE_EQ(x[1], x[2]);
    EXPECT_DOUBLE_EQ(y[1], y[2]);
    EXPECT_NEAR(x[0], -SQ, 1e-12);
    EXPECT_NEAR(y[4], 1 + SQ, 1e-12);
}

TEST(Offset_Polygon, Straight_Corners_Move_Perpendicular) {
    // Counter-clockwise rectangle with mid-points on the bottom and right edges.
    double x[] = {0, 1, 2, 2, 2, 0};
    double y[] = {0, 0, 0, 1, 2, 2};
    ASSERT_EQ(Offset_Polygon(6, x, y, 0.1), 0);
    EXPECT_NEAR(x[1], 1.0, 1e-12); // horizontal chord: moves down
    EXPECT_NEAR(y[1], -0.1, 1e-12);
    EXPECT_NEAR(x[3], 2.1, 1e-12); // vertical chord: moves right
    EXPECT_NEAR(y[3], 1.0, 1e-12);
}

TEST(Offset_Polygon, Refusals_Leave_The_Polygon_Untouched) {
    // More than 50 points: nothing done, result 0.
    double bx[51], by[51];
    for (int i = 0; i < 51; i++) {
        double a = 2 * std::numbers::pi * i / 51;
        bx[i] = std::cos(a);
        by[i] = std::sin(a);
    }
    double bx0[51], by0[51];
    std::copy(bx, bx + 51, bx0);
    std::copy(by, by + 51, by0);
    EXPECT_EQ(Offset_Polygon(51, bx, by, 0.1), 0);
    for (int i = 0; i < 51; i++) {
        EXPECT_EQ(bx[i], bx0[i]);
        EXPECT_EQ(by[i], by0[i]);
    }

    // clang-format off
    struct {
        const char *name;
        int n;
        double x[4], y[4];
    } cases[] = {
        {"no points", 0, {}, {}},
        {"flat", 3, {0, 1, 2}, {0, 0, 0}},
        {"one point", 1, {5}, {5}},
        // The corner (0, 0) has unequal legs whose shortened chord is vertical.
        {"degenerate chord", 3, {0, -1, -2}, {0, -1, 2}},
    };
    // clang-format on
    for (const auto &c : cases) {
        double x[4], y[4];
        std::copy(c.x, c.x + 4, x);
        std::copy(c.y, c.y + 4, y);
        EXPECT_EQ(Offset_Polygon(c.n, x, y, 0.1), 1) << c.name;
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(x[i], c.x[i]) << c.name;
            EXPECT_EQ(y[i], c.y[i]) << c.name;
        }
    }
}

TEST(Intersect_Lines, Crossing_And_Parallel) {
    double x = -1, y = -1;
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 2, 2, 0, &x, &y), 0); // y = x, y = -x + 2
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_EQ(Intersect_Lines(2, -5, 2, 5, 0, 3, 1, 3, &x, &y), 0); // x = 2, y = 3
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 3.0);
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(Intersect_Lines(1, 0, 1, 1, 3, 0, 3, 5, &x, &y), 1); // two verticals
}

TEST(Cross_Segments, Cases) {
    // clang-format off
    struct {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int expected;
        double x, y;
    } cases[] = {
        {0, 0, 1, 1, 0, 1, 1, 0, 0, 0.5, 0.5},
        {0, 0, 1, 1, 2, 0, 3, -1, -1, 0, 0},  // lines meet at (1, 1), off the second
        {0, 0, 1, 1, 0, 1, 1, 2, 1, 0, 0},    // parallel
        {0, 0, 0, 4, -1, 2, 1, 2, 0, 0, 2},   // vertical segment
        {0, 0, 0, 4, -1, 5, 1, 5, -1, 0, 0},  // beyond the vertical segment's end
        {0, 0, 2, 0, 2, -1, 2, 1, 0, 2, 0},   // touching at an end point
    };
    // clang-format on
    for (const auto &c : cases) {
        double x = -7, y = -7;
        EXPECT_EQ(Cross_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
                  c.expected);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(Distance_Point_Segment, Cases) {
    // clang-format off
    struct {
        double x1, y1, x2, y2, px, py, expected;
    } cases[] = {
        {0, 0, 10, 0, 5, 3, 3},
        {0, 0, 10, 0, 12, 0, 2},
        {0, 0, 10, 0, -3, 4, 5},   // before the start: distance to P1
        {0, 0, 0, 10, 4, 5, 4},    // vertical segment
        {0, 0, 10, 10, 0, 10, std::sqrt(50.0)},
        {2, 2, 2, 2, 5, 6, 5},     // segment of length 0
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_NEAR(Distance_Point_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.expected, 1e-12)
            << c.px << ", " << c.py;
}

TEST(Intersect_Circles, Sides_Touching_And_Apart) {
    double x, y;
    EXPECT_EQ(Intersect_Circles(0, 0, 2, 2, 0, 2, 0, &x, &y), 0);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, -std::sqrt(3.0), 1e-12);
    EXPECT_EQ(Intersect_Circles(0, 0, 2, 2, 0, 2, 1, &x, &y), 0);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, std::sqrt(3.0), 1e-12);

    EXPECT_EQ(Intersect_Circles(0, 0, 1, 2, 0, 1, 1, &x, &y), 0); // touching
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);

    // Not meeting: the outputs hold half the vector between the centres.
    EXPECT_EQ(Intersect_Circles(0, 0, 0.5, 2, 4, 0.5, 0, &x, &y), 1);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);
    EXPECT_EQ(Intersect_Circles(3, 3, 1, 3, 3, 2, 0, &x, &y), 1); // concentric
    EXPECT_EQ(Intersect_Circles(0, 0, 2, 2, 0, 2, 0, nullptr, &y), 0);
    EXPECT_NEAR(y, -std::sqrt(3.0), 1e-12);
}

} // namespace

TEST(Polygon_Signed_Area, Sign_Follows_The_Turning_Sense)
{
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 1, 1};
    const double xr[4] = {0, 0, 2, 2}, yr[4] = {0, 1, 1, 0};
    const double xl[3] = {0, 1, 2}, yl[3] = {0, 1, 2};
    EXPECT_DOUBLE_EQ(Calc_Polygon_Signed_Area(4, x, y), 2.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Signed_Area(4, xr, yr), -2.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Signed_Area(3, xl, yl), 0.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Signed_Area(0, x, y), 0.0);
}
