/*
 * Checks the functions that move, scale and clip polygons given as separate x and y arrays. The
 * offset, bisector, scaling and growing functions change the arrays in place, so the tests hand
 * them copies or fresh arrays. Clipping instead returns its points in arrays that the caller frees
 * with Free_Double_Array. Expected points are worked out by hand on small squares, triangles and
 * saws.
 */
#include "base/polygon_offset.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/memory.h"

namespace {

void Expect_Points(const double *x, const double *y, const double *ex, const double *ey, int n,
                   double tolerance = 1e-9) {
    for (int i = 0; i < n; i++) {
        EXPECT_NEAR(x[i], ex[i], tolerance) << "point " << i;
        EXPECT_NEAR(y[i], ey[i], tolerance) << "point " << i;
    }
}

// One row of the table. A negative count means an open line of that many points, a positive one a
// closed polygon. A positive d moves each edge to the left of its direction, which is inwards for
// a counterclockwise square.
struct Offset_Case {
    const char *name;
    int count;
    double d;
    double x[4], y[4];
    double ex[4], ey[4];
};

TEST(Polygon_Offset, Offset_Polyline_Table) {
    // In the open corner, the first edge moves up to y = 1 and the second left to x = 9, so the
    // joint lands on (9, 1). The tiny distance expects the input back: d is 0.000001 and the
    // tolerance 1e-9, so a move by d would fail.
    const Offset_Case cases[] = {
        {"open corner", -3, 1, {0, 10, 10}, {0, 0, 10}, {0, 9, 9}, {1, 1, 10}},
        {"closed square in", 4, 1, {0, 10, 10, 0}, {0, 0, 10, 10}, {1, 9, 9, 1}, {1, 1, 9, 9}},
        {"closed square out",
         4,
         -1,
         {0, 10, 10, 0},
         {0, 0, 10, 10},
         {-1, 11, 11, -1},
         {-1, -1, 11, 11}},
        {"straight run", -3, 1, {0, 5, 10}, {0, 0, 0}, {0, 5, 10}, {1, 1, 1}},
        {"reversal", -3, 1, {0, 10, 0}, {0, 0, 0}, {0, 10, 0}, {1, 0, -1}},
        {"two points", -2, 1, {0, 10}, {0, 0}, {0, 10}, {1, 1}},
        {"tiny distance",
         4,
         0.000001,
         {0, 10, 10, 0},
         {0, 0, 10, 10},
         {0, 10, 10, 0},
         {0, 0, 10, 10}},
        {"count 1", 1, 1, {3}, {4}, {3}, {4}},
        {"count 0", 0, 1, {3}, {4}, {3}, {4}},
        {"count -1", -1, 1, {3}, {4}, {3}, {4}},
    };
    for (const Offset_Case &c : cases) {
        SCOPED_TRACE(c.name);
        double x[4], y[4];
        for (int i = 0; i < 4; i++) {
            x[i] = c.x[i];
            y[i] = c.y[i];
        }
        Offset_Polyline(x, y, c.count, c.d);
        int n = c.count < 0 ? -c.count : c.count;
        // A count of 0 still compares one point, to show that it was left alone.
        Expect_Points(x, y, c.ex, c.ey, n > 0 ? n : 1);
    }
}

TEST(Polygon_Offset, Offset_Polyline_Refuses_100_Points) {
    double x[100], y[100];
    // A zigzag has real corners, so an offset by 1 would visibly move the points if it were
    // carried out.
    for (int i = 0; i < 100; i++) {
        x[i] = i;
        y[i] = (i % 2) ? 1 : 0;
    }
    Offset_Polyline(x, y, 100, 1);
    Offset_Polyline(x, y, -100, 1);
    for (int i = 0; i < 100; i++) {
        EXPECT_EQ(x[i], i);
        EXPECT_EQ(y[i], (i % 2) ? 1 : 0);
    }
}

TEST(Polygon_Offset, Bisectors_Go_Outwards_Whatever_The_Sign) {
    // A corner moved by the square root of 2 along its diagonal shifts by 1 on each axis, so (0,
    // 0) goes to (-1, -1).
    const double ex[4] = {-1, 3, 3, -1}, ey[4] = {-1, -1, 3, 3};
    for (double d : {sqrt(2.0), -sqrt(2.0)}) {
        double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
        // Equal counts before and after show that the call released whatever it allocated.
        int before = Get_Allocation_Count();
        EXPECT_EQ(Offset_Polygon_Along_Bisectors(4, x, y, d), 0);
        EXPECT_EQ(Get_Allocation_Count(), before);
        Expect_Points(x, y, ex, ey, 4);
    }
}

TEST(Polygon_Offset, Scaling_And_Growing) {
    const double ex[4] = {-1, 3, 3, -1}, ey[4] = {-1, -1, 3, 3};
    double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
    // The centroid is (1, 1), so doubling takes 0 to 1 + 2 * (0 - 1) = -1. Growing by 1 on each
    // axis below reaches the same square.
    Scale_Polygon_About_Centroid(4, x, y, 2);
    Expect_Points(x, y, ex, ey, 4);
    double gx[4] = {0, 2, 2, 0}, gy[4] = {0, 0, 2, 2};
    Grow_Polygon_From_Centroid(4, gx, gy, 1, 1);
    Expect_Points(gx, gy, ex, ey, 4);
    // A point level with the centroid stays level.
    double tx[3] = {0, 2, 1}, ty[3] = {0, 0, 3};
    // The centroid is (1, 1). The top vertex (1, 3) has no x distance to it and keeps x = 1, while
    // its y goes from 3 to 4.
    Grow_Polygon_From_Centroid(3, tx, ty, 1, 1);
    EXPECT_NEAR(tx[2], 1, 1e-12);
    EXPECT_NEAR(ty[2], 4, 1e-12);
}

TEST(Polygon_Offset, Clip_Square_By_Vertical_Line) {
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
    // The line runs upwards, and the part to its left is kept.
    const double lx[2] = {1, 1}, ly[2] = {-5, 5};
    double *rx = nullptr, *ry = nullptr;
    int count = -1;
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, lx, ly, &count, &rx, &ry), 1);
    ASSERT_EQ(count, 4);
    const double ex[4] = {0, 1, 1, 0}, ey[4] = {0, 0, 2, 2};
    Expect_Points(rx, ry, ex, ey, 4);
    // The other direction keeps the right half.
    const double rlx[2] = {1, 1}, rly[2] = {5, -5};
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, rlx, rly, &count, &rx, &ry), 1);
    ASSERT_EQ(count, 4);
    EXPECT_NEAR(rx[0], 1, 1e-12);
    EXPECT_NEAR(rx[1], 2, 1e-12);
    // A line missing the polygon.
    const double mx[2] = {5, 5};
    // The square lies wholly to the left of this upward line. The return value 0 tells this apart
    // from a real cut.
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, mx, ly, &count, &rx, &ry), 0);
    EXPECT_EQ(count, 4);
    Free_Double_Array(&rx);
    Free_Double_Array(&ry);
}

// A saw with three teeth across the line yields more than n + 2 points: the
// result grows instead of running past its places.
TEST(Polygon_Offset, Clip_Non_Convex_Polygon_Grows_The_Result) {
    // Nine points would allow for 11 places, but 12 are needed. The line runs leftwards, so its
    // left side is the part below y = 2.
    const double x[9] = {0, 6, 6, 5, 4, 3, 2, 1, 0}, y[9] = {0, 0, 1, 3, 1, 3, 1, 3, 1};
    const double lx[2] = {10, -10}, ly[2] = {2, 2};
    double *rx = nullptr, *ry = nullptr;
    int count = 0;
    EXPECT_EQ(Clip_Polygon_By_Line(9, x, y, lx, ly, &count, &rx, &ry), 1);
    ASSERT_EQ(count, 12);            // six vertices below the line and six crossings
    EXPECT_NEAR(rx[10], 0.5, 1e-12); // crossing on the last tooth
    EXPECT_NEAR(ry[10], 2, 1e-12);
    EXPECT_EQ(rx[11], 0.0);
    EXPECT_EQ(ry[11], 1.0);
    Free_Double_Array(&rx);
    Free_Double_Array(&ry);
}

} // namespace
