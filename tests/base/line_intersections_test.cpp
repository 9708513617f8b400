#include "base/line_intersections.h"

#include <gtest/gtest.h>

namespace {

TEST(Line_Intersections, Slope_Form_Lines) {
    double x = -1, y = -1;
    // Two vertical lines are parallel: (0, 0) and 1.
    EXPECT_EQ(Intersect_Lines_Slope_Form(1, 0, 1, 5, 3, 0, 3, 5, &x, &y), 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    // x = 2 (vertical) and y = 3.
    EXPECT_EQ(Intersect_Lines_Slope_Form(2, -1, 2, 1, 0, 3, 5, 3, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 3.0);
    // The same with the vertical line second.
    EXPECT_EQ(Intersect_Lines_Slope_Form(0, 3, 5, 3, 2, -1, 2, 1, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 3.0);
    // Lines within 1e-5 in x count as vertical, slopes within 1e-5 as parallel.
    EXPECT_EQ(Intersect_Lines_Slope_Form(0, 0, 0.000009, 1, 1, 0, 1, 1, &x, &y), 1);
    EXPECT_EQ(Intersect_Lines_Slope_Form(0, 0, 1, 1, 0, 1, 1, 2.000009, &x, &y), 1);
}

struct Segment_Case {
    double c[8];
    int result;
    double x, y;
};

TEST(Line_Intersections, Segments_Table) {
    const Segment_Case cases[] = {
        {{0, 0, 10, 0, 5, -1, 5, 1}, 1, 5, 0},
        {{0, 0, 10, 0, 15, -1, 15, 1}, 0, 15, 0}, // point stored though off the first
        {{0, 0, 10, 0, 10.000004, -1, 10.000004, 1}, 1, 10.000004, 0}, // rounding tolerance
        {{0, 0, 10, 0, 10.00001, -1, 10.00001, 1}, 0, 10.00001, 0},
        {{0, 0, 10, 0, 0, 1, 10, 1}, 0, 0, 0}, // parallel: (0, 0) and 0
        {{0, 0, 4, 4, 0, 4, 4, 0}, 1, 2, 2},
    };
    for (const Segment_Case &c : cases) {
        double x = -7, y = -7;
        EXPECT_EQ(Intersect_Segments(c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5], c.c[6], c.c[7],
                                     &x, &y),
                  c.result)
            << c.c[4];
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(Line_Intersections, Ray_Reaches_Far_Segments_Only_Forwards) {
    double x, y;
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, 50, -1, 50, 1, &x, &y), 1);
    EXPECT_NEAR(x, 50.0, 1e-9);
    EXPECT_NEAR(y, 0.0, 1e-9);
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, -5, -1, -5, 1, &x, &y), 0);
    // Far beyond the direction point: the ray reaches 1000 x 5000.
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, 5000, -1, 5000, 1, &x, &y), 1);
}

TEST(Line_Intersections, Line_With_Segment) {
    const double lx[2] = {0, 1}, ly[2] = {0, 0};
    double x = -1, y = -1;
    const double on_x[2] = {5, 9}, on_y[2] = {0, 0};
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, on_x, on_y), 2);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    const double off_y[2] = {1, 1};
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, on_x, off_y), 0);
    // The line is unbounded; the segment is not.
    const double cross_x[2] = {20, 20}, cross_y[2] = {-1, 1};
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, cross_x, cross_y), 1);
    EXPECT_DOUBLE_EQ(x, 20.0);
    const double miss_y[2] = {1, 2};
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, cross_x, miss_y), 0);
}

TEST(Line_Intersections, Parallel_Segments_Overlap) {
    double x1, y1, x2, y2;
    ASSERT_EQ(Calc_Parallel_Segments_Overlap(0, 0, 10, 0, 5, 0, 20, 0, &x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(x1, 5.0);
    EXPECT_EQ(y1, 0.0);
    EXPECT_EQ(x2, 10.0);
    EXPECT_EQ(y2, 0.0);
    EXPECT_EQ(Calc_Parallel_Segments_Overlap(0, 0, 10, 0, 5, 1, 20, 1, &x1, &y1, &x2, &y2), 0);
    // Directions do not matter, only the ranges.
    ASSERT_EQ(Calc_Parallel_Segments_Overlap(10, 10, 0, 0, 15, 15, 5, 5, &x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(x1, 5.0);
    EXPECT_EQ(y1, 5.0);
    EXPECT_EQ(x2, 10.0);
    EXPECT_EQ(y2, 10.0);
    // Not parallel, and disjoint ranges.
    EXPECT_EQ(Calc_Parallel_Segments_Overlap(0, 0, 1, 1, 0, 0, 1, 2, &x1, &y1, &x2, &y2), 0);
    EXPECT_EQ(Calc_Parallel_Segments_Overlap(0, 0, 1, 0, 2, 0, 3, 0, &x1, &y1, &x2, &y2), 0);
}

} // namespace
