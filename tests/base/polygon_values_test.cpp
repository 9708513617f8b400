/*
 * Checks the area, perimeter, centroid, moments and equivalent rectangle of polygons against
 * values known in closed form. The figures are listed in both directions where it matters, since
 * some results carry the sign of the orientation and others do not. Empty and zero-area input have
 * their own tests because a division by the area has no meaning there. Calc_Equivalent_Rectangle
 * also rewrites the points it is given, so its input arrays are not const.
 */
#include "base/polygon_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Polygon_Values, Unit_Square_Both_Orientations) {
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    const double cx[4] = {0, 0, 1, 1}, cy[4] = {0, 1, 1, 0};
    for (int clockwise = 0; clockwise < 2; clockwise++) {
        const double *px = clockwise ? cx : x;
        const double *py = clockwise ? cy : y;
        // Area, perimeter and centroid are the same for both directions, but the moments turn
        // negative for a clockwise polygon.
        double sign = clockwise ? -1 : 1;
        EXPECT_DOUBLE_EQ(Calc_Polygon_Area(4, px, py), 1);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Perimeter(4, px, py), 4);
        double xs, ys;
        EXPECT_EQ(Calc_Polygon_Centroid(4, px, py, &xs, &ys), 0);
        EXPECT_DOUBLE_EQ(xs, 0.5);
        EXPECT_DOUBLE_EQ(ys, 0.5);
        Polygon_Centroid c = Get_Polygon_Centroid(4, px, py);
        EXPECT_DOUBLE_EQ(c.x, 0.5);
        EXPECT_DOUBLE_EQ(c.y, 0.5);
        // Area 1 times the centroid distance 0.5. The second moments below are the integral of a
        // square from 0 to 1, which is 1/3, and the product moment is 0.5 * 0.5.
        EXPECT_DOUBLE_EQ(Calc_Polygon_Static_Moment_X(4, px, py), sign * 0.5);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Static_Moment_Y(4, px, py), sign * 0.5);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Second_Moment_X(4, px, py), sign / 3);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Second_Moment_Y(4, px, py), sign / 3);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Product_Moment(4, px, py), sign * 0.25);
    }
}

TEST(Polygon_Values, Empty_Polygon) {
    const double x[1] = {0}, y[1] = {0};
    EXPECT_EQ(Calc_Polygon_Area(0, x, y), 0);
    EXPECT_EQ(Calc_Polygon_Perimeter(0, x, y), 0);
    EXPECT_EQ(Calc_Polygon_Static_Moment_X(0, x, y), 0);
    EXPECT_EQ(Calc_Polygon_Second_Moment_Y(0, x, y), 0);
    EXPECT_EQ(Calc_Polygon_Product_Moment(0, x, y), 0);
    double xs, ys;
    // Without points there is not even a mean to fall back on, so the result is NaN, whereas the
    // plain sums above are 0.
    Calc_Polygon_Centroid(0, x, y, &xs, &ys);
    EXPECT_TRUE(std::isnan(xs));
    EXPECT_TRUE(std::isnan(ys));
    EXPECT_TRUE(std::isnan(Get_Polygon_Centroid(0, x, y).x));
    double b, h, phi;
    double mx[1] = {0}, my[1] = {0};
    Calc_Equivalent_Rectangle(0, mx, my, &b, &h, &phi);
    EXPECT_TRUE(std::isnan(b) && std::isnan(h) && std::isnan(phi));
}

// Zero area used to divide by zero: the centroid is then the mean of the
// points and the equivalent rectangle has no size.
TEST(Polygon_Values, Zero_Area_Is_Guarded) {
    const double x[3] = {0, 1, 5}, y[3] = {0, 1, 5};
    double xs, ys;
    Calc_Polygon_Centroid(3, x, y, &xs, &ys);
    EXPECT_DOUBLE_EQ(xs, 2.0);
    EXPECT_DOUBLE_EQ(ys, 2.0);
    const double px[2] = {1, 1}, py[2] = {2, 2};
    Calc_Polygon_Centroid(2, px, py, &xs, &ys);
    EXPECT_DOUBLE_EQ(xs, 1.0);
    EXPECT_DOUBLE_EQ(ys, 2.0);
    double mx[3] = {0, 1, 5}, my[3] = {0, 1, 5};
    // Starting at -1 shows that the zeros are really written.
    double b = -1, h = -1, phi = -1;
    Calc_Equivalent_Rectangle(3, mx, my, &b, &h, &phi);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(h, 0.0);
    EXPECT_FALSE(std::isnan(phi));
    // A tiny but real polygon keeps its own centroid.
    const double tx[3] = {0, 1e-4, 0}, ty[3] = {0, 0, 1e-4};
    Calc_Polygon_Centroid(3, tx, ty, &xs, &ys);
    EXPECT_NEAR(xs, 1e-4 / 3, 1e-18);
}

TEST(Polygon_Values, Equivalent_Rectangle) {
    double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 2, 2};
    double b, h, phi;
    // Besides the sizes, this moves the points so that the centroid (2, 1) becomes the origin: (0,
    // 0) turns into (-2, -1).
    Calc_Equivalent_Rectangle(4, x, y, &b, &h, &phi);
    EXPECT_NEAR(b, 4, 1e-12);
    EXPECT_NEAR(h, 2, 1e-12);
    EXPECT_NEAR(phi, 0, 1e-12);
    const double ex[4] = {-2, 2, 2, -2}, ey[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; i++) {
        EXPECT_DOUBLE_EQ(x[i], ex[i]);
        EXPECT_DOUBLE_EQ(y[i], ey[i]);
    }

    // Turned by +30 degrees about the origin, and the same listed clockwise.
    for (int clockwise = 0; clockwise < 2; clockwise++) {
        double rx[4], ry[4];
        const double a = M_PI / 6;
        for (int i = 0; i < 4; i++) {
            // Counting down from 3 lists the same corners in the opposite direction.
            int k = clockwise ? 3 - i : i;
            // Rotates the centred rectangle and then shifts it by (3, -1), so neither its centroid
            // nor its axes match the coordinate system.
            rx[i] = ex[k] * cos(a) - ey[k] * sin(a) + 3;
            ry[i] = ex[k] * sin(a) + ey[k] * cos(a) - 1;
        }
        Calc_Equivalent_Rectangle(4, rx, ry, &b, &h, &phi);
        EXPECT_NEAR(b, 4, 1e-9);
        EXPECT_NEAR(h, 2, 1e-9);
        // The angle is the turn that brings the figure back to its axes, so it has the opposite
        // sign to the rotation applied above.
        EXPECT_NEAR(phi, -M_PI / 6, 1e-12);
    }

    // A square has no principal direction: angle 0 (not 0/0).
    double sx[4] = {0, 3, 3, 0}, sy[4] = {0, 0, 3, 3};
    // Both second moments about the centroid are 81 / 12 = 6.75 and the product moment is 0, so
    // the ratio that gives the angle has nothing above or below the line.
    Calc_Equivalent_Rectangle(4, sx, sy, &b, &h, &phi);
    EXPECT_EQ(phi, 0.0);
    EXPECT_NEAR(b, 3, 1e-12);
    EXPECT_NEAR(h, 3, 1e-12);
}

} // namespace
