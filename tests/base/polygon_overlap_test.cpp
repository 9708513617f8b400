#include "base/polygon_overlap.h"

#include <gtest/gtest.h>

namespace {

TEST(Polygon_Overlap, Overlapping_Squares_Give_The_Common_Square) {
    const double ax[4] = {0, 2, 2, 0}, ay[4] = {0, 0, 2, 2};
    const double bx[4] = {1, 3, 3, 1}, by[4] = {1, 1, 3, 3};
    double x[10], y[10];
    int count = -1;
    Intersect_Polygons(ax, ay, 4, bx, by, 4, x, y, &count, 10);
    ASSERT_EQ(count, 4);
    // Traced from the corner of polygon 1 inside polygon 2, clockwise.
    const double ex[4] = {2, 2, 1, 1}, ey[4] = {2, 1, 1, 2};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(x[i], ex[i], 1e-9) << i;
        EXPECT_NEAR(y[i], ey[i], 1e-9) << i;
    }
    EXPECT_EQ(x[4], 0.0); // cleared up to the capacity
}

TEST(Polygon_Overlap, Containment_Disjoint_And_Capacity) {
    const double ax[4] = {0, 4, 4, 0}, ay[4] = {0, 0, 4, 4};
    const double bx[4] = {1, 2, 2, 1}, by[4] = {1, 1, 2, 2};
    double x[10], y[10];
    int count = -1;
    Intersect_Polygons(ax, ay, 4, bx, by, 4, x, y, &count, 10);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(x[0], 1.0); // the inner square, turned clockwise
    EXPECT_EQ(y[0], 2.0);
    Intersect_Polygons(bx, by, 4, ax, ay, 4, x, y, &count, 10);
    EXPECT_EQ(count, 4);

    const double fx[4] = {10, 12, 12, 10};
    Intersect_Polygons(ax, ay, 4, fx, by, 4, x, y, &count, 10);
    EXPECT_EQ(count, 0);

    const double cx[4] = {1, 3, 3, 1}, cy[4] = {1, 1, 3, 3};
    const double dx[4] = {0, 2, 2, 0}, dy[4] = {0, 0, 2, 2};
    Intersect_Polygons(dx, dy, 4, cx, cy, 4, x, y, &count, 3);
    EXPECT_EQ(count, 3); // cut at the capacity
}

TEST(Polygon_Overlap, Strict_Segment_Crossing) {
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0), 1);
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 0, 2, 2, 0), 1); // at the first's second end
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 1, 1, 2, 0), 0); // x ranges only touch
    EXPECT_EQ(Segments_Cross(2, 2, 3, 3, 0, 4, 4, 0), 0); // at the first's first end
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 1, 2, 3), 0); // parallel
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 3, 3, 2), 0); // lines cross beyond
}

} // namespace
