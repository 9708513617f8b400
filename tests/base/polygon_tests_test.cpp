/*
 * Checks polygon helpers for orientation, point location, outline length, overlap, bounding boxes
 * and vertex removal. Most tests measure against one shared counterclockwise square of side 2, so
 * the expected values can be worked out by hand. Functions that reorder or remove vertices do so
 * in the caller's arrays, and the removing ones return the new count. Overlap is estimated by
 * sampling and gets a wide tolerance, while most other results are compared exactly or nearly so.
 */
#include "base/polygon_tests.h"

#include <gtest/gtest.h>

#include "base/memory.h"

namespace {

const double SQUARE_X[4] = {0, 2, 2, 0};
const double SQUARE_Y[4] = {0, 0, 2, 2};

TEST(Polygon_Tests, Orientation) {
    double x[4] = {0, 0, 1, 1}, y[4] = {0, 1, 1, 0};
    int before = Get_Allocation_Count();
    // The input runs clockwise and the flag 1 asks for counterclockwise, so the points come back
    // in reverse order, starting with the old last one.
    Orient_Polygon(4, x, y, 1);
    EXPECT_EQ(Get_Allocation_Count(), before);
    const double ex[4] = {1, 1, 0, 0}, ey[4] = {0, 1, 1, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
    Make_Polygon_Counterclockwise(4, x, y); // already so: unchanged
    EXPECT_EQ(x[0], 1.0);
    Make_Polygon_Clockwise(4, x, y);
    EXPECT_EQ(x[0], 0.0);
    EXPECT_EQ(y[1], 1.0);
    // Collinear points have no orientation and stay.
    double cx[3] = {0, 1, 2}, cy[3] = {0, 1, 2};
    // A reversal would put 2 in the first place.
    Orient_Polygon(3, cx, cy, 0);
    EXPECT_EQ(cx[0], 0.0);
}

TEST(Polygon_Tests, Flipped_Copy_Is_Counterclockwise) {
    const double x[3] = {0, 1, 1}, y[3] = {0, 0, 1};
    double rx[3], ry[3];
    // Each y becomes 10 - y, so (1, 1) turns into (1, 9). Mirroring flips the orientation, so the
    // order is reversed as well to keep the result counterclockwise.
    Copy_Polygon_Flipped_Y(3, x, y, 10, rx, ry);
    const double ex[3] = {1, 1, 0}, ey[3] = {9, 10, 10};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(rx[i], ex[i]);
        EXPECT_EQ(ry[i], ey[i]);
    }
}

TEST(Polygon_Tests, Point_Classification_Table) {
    // Results are 1 for inside, 0 for outside and 2 for on the outline, corners included.
    struct Case {
        double x, y;
        int result;
    };
    const Case cases[] = {
        {1, 1, 1}, {3, 1, 0},  {2, 1, 2}, {1, 0, 2},     {0, 0, 2},         {2, 2, 2},
        {1, 2, 2}, {-1, 1, 0}, {1, 3, 0}, {0.5, 1.5, 1}, {1.999, 1.999, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Classify_Point_To_Polygon(4, SQUARE_X, SQUARE_Y, c.x, c.y), c.result)
            << c.x << " " << c.y;
    EXPECT_EQ(Classify_Point_To_Polygon(0, SQUARE_X, SQUARE_Y, 1, 1), 0);
    // A non-convex polygon: the notch is outside.
    const double ux[8] = {0, 3, 3, 2, 2, 1, 1, 0}, uy[8] = {0, 0, 3, 3, 1, 1, 3, 3};
    EXPECT_EQ(Classify_Point_To_Polygon(8, ux, uy, 1.5, 2), 0);
    EXPECT_EQ(Classify_Point_To_Polygon(8, ux, uy, 0.5, 2), 1);
    EXPECT_EQ(Classify_Point_To_Polygon(8, ux, uy, 2.5, 2), 1);
}

TEST(Polygon_Tests, Outline_Length_Inside) {
    const double ox[4] = {1, 3, 3, 1}, oy[4] = {1, 1, 3, 3};
    // Of the second square, the bottom side from x = 1 to 2 and the left side from y = 1 to 2 lie
    // inside: 1 + 1 = 2.
    EXPECT_NEAR(Calc_Outline_Length_Inside_Polygon(4, ox, oy, 4, SQUARE_X, SQUARE_Y), 2.0, 1e-12);
    // Wholly inside: the whole perimeter; wholly outside: nothing.
    const double ix[4] = {0.5, 1.5, 1.5, 0.5}, iy[4] = {0.5, 0.5, 1.5, 1.5};
    EXPECT_NEAR(Calc_Outline_Length_Inside_Polygon(4, ix, iy, 4, SQUARE_X, SQUARE_Y), 4.0, 1e-12);
    const double fx[4] = {5, 6, 6, 5};
    EXPECT_EQ(Calc_Outline_Length_Inside_Polygon(4, fx, iy, 4, SQUARE_X, SQUARE_Y), 0.0);
    // A side crossing the square twice keeps only its middle piece.
    const double cx[3] = {-1, 3, 1}, cy[3] = {1, 1, 10};
    // The side at y = 1 runs from x = -1 to 3 and is inside from 0 to 2. The other two sides pass
    // the square without touching it.
    EXPECT_NEAR(Calc_Outline_Length_Inside_Polygon(3, cx, cy, 4, SQUARE_X, SQUARE_Y), 2.0, 1e-12);
}

TEST(Polygon_Tests, Sampled_Overlap) {
    double area, width, height;
    EXPECT_EQ(
        Calc_Polygons_Overlap(4, SQUARE_X, SQUARE_Y, 4, SQUARE_X, SQUARE_Y, &area, &width, &height),
        1);
    // The area comes from counted cells, so it is near 4 and not exact.
    EXPECT_NEAR(area, 4.0, 0.1);
    const double ox[4] = {1, 3, 3, 1}, oy[4] = {1, 1, 3, 3};
    EXPECT_NEAR(Calc_Polygons_Overlap_Area(4, SQUARE_X, SQUARE_Y, 4, ox, oy), 1.0, 0.05);
    const double fx[4] = {5, 6, 6, 5}, fy[4] = {5, 5, 6, 6};
    EXPECT_EQ(Calc_Polygons_Overlap(4, SQUARE_X, SQUARE_Y, 4, fx, fy, &area, &width, &height), 0);
    EXPECT_EQ(area, 0.0);
    // Equals -1e100 minus 1e100, the extent of an empty box whose limits were never narrowed.
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(height, -2e100);
    EXPECT_EQ(Calc_Polygons_Overlap_Area(4, SQUARE_X, SQUARE_Y, 4, fx, fy), 0.0);
    // Two equal points have no extent at all: no cell, no overlap, no UB.
    const double px[1] = {1}, py[1] = {1};
    EXPECT_EQ(Calc_Polygons_Overlap(1, px, py, 1, px, py, &area, &width, &height), 0);
}

TEST(Polygon_Tests, Rectangles_And_Boxes) {
    double x[4], y[4];
    // Width 4 and height 2 around the centre (10, 20): x is 10 - 2 and 10 + 2, y is 20 - 1 and 20
    // + 1.
    Make_Rectangle_Corners(4, 2, 10, 20, x, y);
    const double ex[4] = {8, 12, 12, 8}, ey[4] = {19, 19, 21, 21};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
    double x0, y0, x1, y1;
    // With no points the limits stay inverted, minimum above maximum, so callers can recognise an
    // empty box by the return value 0.
    EXPECT_EQ(Calc_Bounding_Box(0, x, y, &x0, &y0, &x1, &y1), 0);
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(y0, 1e100);
    EXPECT_EQ(x1, -1e100);
    EXPECT_EQ(y1, -1e100);
    Calc_Bounding_Box(4, x, y, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 8);
    EXPECT_EQ(y1, 21);
}

TEST(Polygon_Tests, Removing_Vertices) {
    double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 0.000001, 1};
    // Points 1 and 2 are 0.000001 apart and count as one. The later of the two survives, hence the
    // y value checked below.
    EXPECT_EQ(Remove_Repeated_Points(4, x, y), 3);
    EXPECT_EQ(x[1], 1.0);
    EXPECT_EQ(y[1], 0.000001);
    EXPECT_EQ(x[2], 0.0);
    double sx[3] = {5, 5.000001, 5}, sy[3] = {5, 5, 5};
    // All three points coincide within the tolerance. The result is then 0 and the arrays keep
    // their contents.
    EXPECT_EQ(Remove_Repeated_Points(3, sx, sy), 0);
    EXPECT_EQ(sx[1], 5.000001); // unchanged

    double ax[5] = {0, 4, 4, 2, 0}, ay[5] = {0, 0, 4, 1, 4};
    // The vertex (2, 1) dents the top side inwards. Dropping it leaves the square.
    EXPECT_EQ(Remove_Reflex_Vertices(5, ax, ay), 4);
    const double ex[4] = {0, 4, 4, 0}, ey[4] = {0, 0, 4, 4};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(ax[i], ex[i]);
        EXPECT_EQ(ay[i], ey[i]);
    }
}

} // namespace
