/*
 * Checks the intersections of a circle with lines, segments, rays and polylines, then point
 * positions, the overlap of two circles and a polygon of equal area. Many cases use radius 5 about
 * the origin and the line y = 3, where the 3-4-5 triangle puts the points at x = -4 and 4.
 * Intersection calls return the number of points and fill coordinate arrays. The arrays belong to
 * the test, except for the polyline call that allocates them and needs its allocations balanced.
 */
#include "base/circle_intersections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/memory.h"

namespace {

TEST(Circle_Intersections, Line_Points_Follow_The_Line_Direction) {
    double x[2] = {-99, -99}, y[2] = {-99, -99};
    const double lx[2] = {-10, 10}, ly[2] = {3, 3};
    ASSERT_EQ(Intersect_Circle_Line(0, 0, 5, lx, ly, x, y), 2);
    EXPECT_NEAR(x[0], -4, 1e-9);
    EXPECT_NEAR(y[0], 3, 1e-9);
    EXPECT_NEAR(x[1], 4, 1e-9);
    EXPECT_NEAR(y[1], 3, 1e-9);

    const double rx[2] = {10, -10};
    // The same line run backwards returns the same points in reverse order.
    ASSERT_EQ(Intersect_Circle_Line(0, 0, 5, rx, ly, x, y), 2);
    EXPECT_NEAR(x[0], 4, 1e-9);
    EXPECT_NEAR(x[1], -4, 1e-9);
    EXPECT_NEAR(y[1], 3, 1e-9);

    const double ty[2] = {5, 5};
    // Touching counts as one point, yet both array entries receive it.
    ASSERT_EQ(Intersect_Circle_Line(0, 0, 5, lx, ty, x, y), 1);
    EXPECT_NEAR(x[0], 0, 1e-9);
    EXPECT_NEAR(y[0], 5, 1e-9);
    EXPECT_NEAR(x[1], 0, 1e-9);
    EXPECT_NEAR(y[1], 5, 1e-9);

    double ux[2] = {-99, -99}, uy[2] = {-99, -99};
    const double my[2] = {6, 6};
    EXPECT_EQ(Intersect_Circle_Line(0, 0, 5, lx, my, ux, uy), 0);
    EXPECT_EQ(ux[0], -99); // untouched
}

TEST(Circle_Intersections, Segments_Count_Points_In_Range) {
    double x[2], y[2];
    const double sx[2] = {0, 10}, sy[2] = {3, 3};
    // The segment starts inside the circle, so x = -4 lies before its start and only 4 counts. The
    // unused second entry is set to 0.
    ASSERT_EQ(Intersect_Circle_Segment(0, 0, 5, sx, sy, x, y), 1);
    EXPECT_NEAR(x[0], 4, 1e-9);
    EXPECT_NEAR(y[0], 3, 1e-9);
    EXPECT_EQ(x[1], 0.0);

    const double tx[2] = {-10, 10}, ty[2] = {5, 5};
    EXPECT_EQ(Intersect_Circle_Segment(0, 0, 5, tx, ty, x, y), 0); // tangent

    const double ex[2] = {-4, 10};
    // The start lies exactly on the circle. The flag decides whether such an end point counts: 0
    // leaves it out, 1 puts it first.
    EXPECT_EQ(Intersect_Circle_Segment_Ex(0, 0, 5, ex, sy, 0, x, y), 1);
    EXPECT_NEAR(x[0], 4, 1e-9);
    EXPECT_EQ(Intersect_Circle_Segment_Ex(0, 0, 5, ex, sy, 1, x, y), 2);
    EXPECT_NEAR(x[0], -4, 1e-9);
}

TEST(Circle_Intersections, Ray_Goes_Forward_Only) {
    double x[2], y[2];
    const double rx[2] = {0, 1}, ry[2] = {3, 3};
    // The two points give start and direction only: the hit at 4 lies beyond the second point at
    // 1.
    ASSERT_EQ(Intersect_Circle_Ray(0, 0, 5, rx, ry, x, y), 1);
    EXPECT_NEAR(x[0], 4, 1e-9);
    const double far_x[2] = {-100, -99};
    EXPECT_EQ(Intersect_Circle_Ray(0, 0, 5, far_x, ry, x, y), 2);
    const double back_x[2] = {100, 101};
    EXPECT_EQ(Intersect_Circle_Ray(0, 0, 5, back_x, ry, x, y), 0);
}

TEST(Circle_Intersections, Polyline_Results_Are_Tracked_And_Released) {
    const double px[3] = {-10, 10, 10}, py[3] = {3, 3, -10};
    double *rx = nullptr, *ry = nullptr;
    int before = Get_Allocation_Count();
    // Only the first edge meets the circle. A closing edge from (10, -10) to (-10, 3) would pass
    // about 2.9 from the centre and add two more points.
    ASSERT_EQ(Intersect_Circle_Polyline(3, px, py, 1, 0, 0, 5, &rx, &ry), 2);
    EXPECT_NEAR(rx[0], -4, 1e-9);
    EXPECT_NEAR(rx[1], 4, 1e-9);
    EXPECT_EQ(Get_Allocation_Count(), before + 2);
    // Nothing found releases the arrays; the closed flag adds no closing edge.
    const double qx[3] = {-10, 10, 10}, qy[3] = {8, 8, 20};
    EXPECT_EQ(Intersect_Circle_Polyline(3, qx, qy, 1, 0, 0, 5, &rx, &ry), 0);
    EXPECT_EQ(rx, nullptr);
    EXPECT_EQ(ry, nullptr);
    // Passing the same pointers again also released the two arrays of the first call, so the count
    // is back at its start.
    EXPECT_EQ(Get_Allocation_Count(), before);
    EXPECT_EQ(Intersect_Circle_Polyline(1, qx, qy, 0, 0, 0, 5, &rx, &ry), 0);
    EXPECT_EQ(rx, nullptr);
}

TEST(Circle_Intersections, Fixed_Polyline_Stops_At_Ten) {
    // A zig-zag through the circle: two points per edge, 9 edges.
    double px[10], py[10];
    for (int i = 0; i < 10; i++) {
        px[i] = (i % 2) ? 10 : -10;
        py[i] = -4 + i * 0.8;
    }
    double rx[10], ry[10];
    // Nine edges with two crossings each would give 18 points; the count stops at 10, the size of
    // the arrays.
    EXPECT_EQ(Intersect_Circle_Polyline_Fixed(10, px, py, 0, 0, 0, 5, rx, ry), 10);
}

TEST(Circle_Intersections, Point_Position) {
    // The distance is about 5.0000008, close enough to count as on the circle. The result is 1
    // inside and 0 outside.
    EXPECT_EQ(Classify_Point_To_Circle(0, 0, 5, 3, 4.000001), 2);
    EXPECT_EQ(Classify_Point_To_Circle(0, 0, 5, 1, 1), 1);
    EXPECT_EQ(Classify_Point_To_Circle(0, 0, 5, 3, 4.1), 0);
}

struct Overlap_Case {
    // For a contained circle the expected area is that of the smaller one, and width and chord are
    // both its diameter.
    double r1, r2, d;
    int result;
    double area, width, chord;
};

TEST(Circle_Intersections, Overlap_Table) {
    const Overlap_Case cases[] = {
        {1, 1, 2, 1, 0, 0, 0},      // touching
        {1, 1, 3, 0, 0, 0, 0},      // apart
        {1, 3, 0.5, 1, M_PI, 2, 2}, // circle 1 inside circle 2
        {3, 1, 0.5, 1, M_PI, 2, 2}, // circle 2 inside circle 1
        {1, 1, 0, 1, M_PI, 2, 2},   // concentric equal circles
        // Small circle inside a large one, its centre not inside itself:
        // contained, not a lens (the lens has no real chord there).
        {1, 10, 5, 1, M_PI, 2, 2},
        {10, 1, 5, 1, M_PI, 2, 2},
    };
    for (const Overlap_Case &c : cases) {
        // Starting at -1 shows that the zeros for circles apart are really written.
        double area = -1, width = -1, chord = -1;
        EXPECT_EQ(Calc_Circle_Overlap(c.r1, c.r2, c.d, &area, &width, &chord), c.result) << c.d;
        EXPECT_NEAR(area, c.area, 1e-9) << c.r1 << " " << c.r2 << " " << c.d;
        EXPECT_NEAR(width, c.width, 1e-9);
        EXPECT_NEAR(chord, c.chord, 1e-9);
        EXPECT_NEAR(Calc_Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, 1e-9);
    }
}

TEST(Circle_Intersections, Lens_Of_Two_Unit_Circles) {
    // d = 1: chord sqrt(3), each segment (2pi/3 - sin(2pi/3)) / 2.
    double area, width, chord;
    ASSERT_EQ(Calc_Circle_Overlap(1, 1, 1, &area, &width, &chord), 1);
    EXPECT_NEAR(chord, sqrt(3.0), 1e-12);
    // The width along the line of centres is r1 + r2 - d = 1 + 1 - 1.
    EXPECT_NEAR(width, 1.0, 1e-12);
    EXPECT_NEAR(area, 2 * M_PI / 3 - sqrt(3.0) / 2, 1e-12);
}

TEST(Circle_Intersections, Equal_Area_Square) {
    double x[4], y[4];
    EXPECT_EQ(Make_Equal_Area_Polygon(1, 2, 3, 4, x, y), 0);
    // A square with half diagonal r has the area 2 * r * r; setting that equal to pi for radius 1
    // gives this r.
    double r = sqrt(M_PI / 2);
    EXPECT_EQ(x[0], 2 + r);
    EXPECT_EQ(y[0], 3.0);
    double area = 0;
    for (int i = 0; i < 4; i++) {
        int j = (i + 1) % 4;
        // Shoelace sum; it is positive only if the corners run counter-clockwise.
        area += (x[i] * y[j] - x[j] * y[i]) / 2;
    }
    EXPECT_NEAR(area, M_PI, 1e-12);
    x[0] = -5;
    // A corner count of 0 returns the same 0 as success, so only the arrays show that nothing was
    // done.
    EXPECT_EQ(Make_Equal_Area_Polygon(1, 0, 0, 0, x, y), 0);
    EXPECT_EQ(x[0], -5); // nothing written
}

} // namespace
