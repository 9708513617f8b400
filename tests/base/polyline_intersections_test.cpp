#include "base/polyline_intersections.h"

#include <gtest/gtest.h>

#include "base/memory.h"

namespace {

const double SQUARE_X[4] = {0, 2, 2, 0};
const double SQUARE_Y[4] = {0, 0, 2, 2};

struct Results {
    double *x = nullptr;
    double *y = nullptr;
    ~Results() {
        Free_Double_Array(&x);
        Free_Double_Array(&y);
    }
};

TEST(Polyline_Intersections, Line_With_Closed_Square) {
    Results r;
    const double lx[2] = {-5, 5}, ly[2] = {1, 1};
    ASSERT_EQ(Intersect_Line_Polyline(4, SQUARE_X, SQUARE_Y, 1, lx, ly, &r.x, &r.y), 2);
    EXPECT_DOUBLE_EQ(r.x[0], 2);
    EXPECT_DOUBLE_EQ(r.y[0], 1);
    EXPECT_DOUBLE_EQ(r.x[1], 0);
    EXPECT_DOUBLE_EQ(r.y[1], 1);
    // y = 0 runs along the horizontal edges, which are parallel and skipped.
    const double zy[2] = {0, 0};
    ASSERT_EQ(Intersect_Line_Polyline(4, SQUARE_X, SQUARE_Y, 1, lx, zy, &r.x, &r.y), 2);
    EXPECT_DOUBLE_EQ(r.x[0], 2);
    EXPECT_DOUBLE_EQ(r.x[1], 0);
    // No crossing: null arrays.
    const double fy[2] = {7, 7};
    EXPECT_EQ(Intersect_Line_Polyline(4, SQUARE_X, SQUARE_Y, 1, lx, fy, &r.x, &r.y), 0);
    EXPECT_EQ(r.x, nullptr);
    EXPECT_EQ(r.y, nullptr);
}

TEST(Polyline_Intersections, Line_Through_A_Vertex_Counts_Once) {
    Results r;
    const double px[3] = {0, 1, 2}, py[3] = {0, 1, 0};
    const double lx[2] = {1, 1}, ly[2] = {-1, 3};
    ASSERT_EQ(Intersect_Line_Polyline(3, px, py, 0, lx, ly, &r.x, &r.y), 1);
    EXPECT_DOUBLE_EQ(r.x[0], 1);
    EXPECT_DOUBLE_EQ(r.y[0], 1);
    double fx[10], fy[10];
    EXPECT_EQ(Intersect_Line_Polyline_Fixed(3, px, py, 0, lx, ly, fx, fy), 1);
}

TEST(Polyline_Intersections, Segment_With_Closed_Square) {
    Results r;
    ASSERT_EQ(Intersect_Segment_Polyline(4, SQUARE_X, SQUARE_Y, 1, 1, -1, 1, 3, &r.x, &r.y), 2);
    EXPECT_DOUBLE_EQ(r.x[0], 1);
    EXPECT_DOUBLE_EQ(r.y[0], 0);
    EXPECT_DOUBLE_EQ(r.x[1], 1);
    EXPECT_DOUBLE_EQ(r.y[1], 2);
    // Along the edge x = 2: found on the two horizontal edges only.
    ASSERT_EQ(Intersect_Segment_Polyline(4, SQUARE_X, SQUARE_Y, 1, 2, -1, 2, 3, &r.x, &r.y), 2);
    EXPECT_DOUBLE_EQ(r.y[0], 0);
    EXPECT_DOUBLE_EQ(r.y[1], 2);
    // The diagonal: (0, 0) once (the copy on the closing edge is dropped),
    // (2, 2) twice.
    ASSERT_EQ(Intersect_Segment_Polyline(4, SQUARE_X, SQUARE_Y, 1, -1, -1, 3, 3, &r.x, &r.y), 3);
    EXPECT_DOUBLE_EQ(r.x[0], 0);
    EXPECT_DOUBLE_EQ(r.x[1], 2);
    EXPECT_DOUBLE_EQ(r.x[2], 2);
    // The fixed form keeps the copy found on the closing edge.
    double fx[10], fy[10];
    EXPECT_EQ(Intersect_Segment_Polyline_Fixed(4, SQUARE_X, SQUARE_Y, 1, -1, -1, 3, 3, fx, fy), 4);
    EXPECT_DOUBLE_EQ(fx[3], 0);
}

TEST(Polyline_Intersections, Fixed_Forms_Never_Count_More_Than_Ten) {
    // A comb of 12 teeth crossed by the line y = 1.
    double px[24], py[24];
    for (int i = 0; i < 24; i++) {
        px[i] = i;
        py[i] = (i % 2) ? 2 : 0;
    }
    const double lx[2] = {-1, 30}, ly[2] = {1, 1};
    double fx[10], fy[10];
    EXPECT_EQ(Intersect_Line_Polyline_Fixed(24, px, py, 0, lx, ly, fx, fy), 10);
    EXPECT_EQ(Intersect_Segment_Polyline_Fixed(24, px, py, 0, -1, 1, 30, 1, fx, fy), 10);
    Results r;
    EXPECT_EQ(Intersect_Line_Polyline(24, px, py, 0, lx, ly, &r.x, &r.y), 23);
}

TEST(Polyline_Intersections, Two_Polylines) {
    Results r;
    // Across the square and out through the point where the first edge left
    // it: the second edge's point repeats the last one and is skipped.
    const double ax[3] = {3, 0, -1}, ay[3] = {1, 1, 2};
    ASSERT_EQ(Intersect_Polylines(3, ax, ay, 0, 4, SQUARE_X, SQUARE_Y, 1, &r.x, &r.y), 2);
    EXPECT_DOUBLE_EQ(r.x[0], 2);
    EXPECT_DOUBLE_EQ(r.x[1], 0);
    const double bx[2] = {5, 6}, by[2] = {5, 6};
    EXPECT_EQ(Intersect_Polylines(2, bx, by, 0, 4, SQUARE_X, SQUARE_Y, 1, &r.x, &r.y), 0);
    EXPECT_EQ(r.x, nullptr);
}

TEST(Polyline_Intersections, Self_Intersections) {
    const double bow_x[4] = {0, 2, 2, 0}, bow_y[4] = {0, 2, 0, 2};
    EXPECT_EQ(Count_Polyline_Self_Intersections(4, bow_x, bow_y, 1), 1);
    EXPECT_EQ(Count_Polyline_Self_Intersections(4, SQUARE_X, SQUARE_Y, 1), 0);
    // Open bow tie without its closing edge still crosses once.
    EXPECT_EQ(Count_Polyline_Self_Intersections(4, bow_x, bow_y, 0), 1);
    // A vertex of a later edge touching the inside of an earlier edge counts.
    const double t_x[4] = {0, 4, 2, 2}, t_y[4] = {0, 0, 2, 0};
    EXPECT_EQ(Count_Polyline_Self_Intersections(4, t_x, t_y, 0), 1);
}

} // namespace
