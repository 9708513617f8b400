#include <cmath>

#include "section/line_geometry.h"
#include "section_fixture.h"

namespace {

TEST(Line_Geometry, Straight_Line_Points_And_Coordinates) {
    DWQB_Line_Geometry g;
    Set_Line_Geometry(0, 0, 4, 0, 0, 1, 3, 0.001, &g);
    EXPECT_EQ(g.n_sub, 0);
    EXPECT_DOUBLE_EQ(g.length, 4);
    EXPECT_DOUBLE_EQ(g.half_chord, 2);
    EXPECT_DOUBLE_EQ(g.t_quarter, 1);
    EXPECT_DOUBLE_EQ(g.t_slope, 0.5);
    double y, z;
    // Left face (v = +1) at the start: half of t_a = 0.5 to the left (+z).
    Line_Point(-1, 1, &g, &y, &z);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_DOUBLE_EQ(z, 0.5);
    Line_Point(1, -1, &g, &y, &z);
    EXPECT_DOUBLE_EQ(y, 4);
    EXPECT_DOUBLE_EQ(z, -1.5);
    double dy, dz;
    Line_Tangent(0.3, 1, &g, &dy, &dz);
    EXPECT_DOUBLE_EQ(dy, 2);
    EXPECT_DOUBLE_EQ(dz, 0.5);
    Line_Point(0, 0, nullptr, &y, &z);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
    Set_Line_Geometry(0, 0, 1, 1, 0, 1, 1, 0.001, nullptr); // no block: nothing
}

TEST(Line_Geometry, Sagitta_At_The_Tolerance_Is_Straight) {
    DWQB_Line_Geometry g;
    Set_Line_Geometry(0, 0, 10, 0, 0.01, 1, 1, 0.001, &g);
    EXPECT_EQ(g.n_sub, 0);
    EXPECT_EQ(g.radius, 0);
    Set_Line_Geometry(0, 0, 10, 0, 0.0101, 1, 1, 0.001, &g);
    EXPECT_GT(g.n_sub, 0);
    // A very flat arc has k = 0 and a single subdivision.
    EXPECT_EQ(g.n_sub, 1);
}

TEST(Line_Geometry, Semicircle) {
    DWQB_Line_Geometry g;
    Set_Line_Geometry(-2, 0, 2, 0, 2, 0.2, 0.2, 0.001, &g);
    EXPECT_NEAR(g.half_angle, M_PI / 2, 1e-12);
    EXPECT_NEAR(g.radius, 2, 1e-12);
    EXPECT_NEAR(g.y_m, 0, 1e-12);
    EXPECT_NEAR(g.z_m, 0, 1e-12);
    EXPECT_EQ(g.n_sub, 20); // k = trunc(0.7854 / 0.07746) = 10
    EXPECT_NEAR(g.length, 2 * M_PI, 1e-12);
    double y, z;
    Line_Point(0, 0, &g, &y, &z); // apex, to the left of the chord
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, 2, 1e-12);
}

TEST(Line_Geometry, Negative_Sagitta_Bends_To_The_Right) {
    DWQB_Line_Geometry g;
    Set_Line_Geometry(0, 0, 6, 0, -1, 0.5, 0.5, 0.001, &g);
    EXPECT_LT(g.radius, 0);
    EXPECT_LT(g.half_angle, 0);
    double y, z;
    Line_Point(0, 0, &g, &y, &z);
    EXPECT_NEAR(y, 3, 1e-12);
    EXPECT_NEAR(z, -1, 1e-12);
    // R = (L^2 + 4 f^2) / (8 f) = (36 + 4) / -8.
    EXPECT_NEAR(g.radius, -5, 1e-12);
}

TEST(Line_Geometry, Local_Coordinates_Undo_The_Point) {
    DWQB_Line_Geometry lines[3];
    Set_Line_Geometry(1, 2, 7, -3, 0, 0.4, 1.2, 0.001, &lines[0]);
    Set_Line_Geometry(1, 2, 7, -3, 1.5, 0.4, 1.2, 0.001, &lines[1]);
    Set_Line_Geometry(1, 2, 7, -3, -2.5, 0.8, 0.3, 0.001, &lines[2]);
    for (const DWQB_Line_Geometry &g : lines) {
        for (double s : {-1.0, -0.4, 0.0, 0.7, 1.0}) {
            for (double v : {-1.0, -0.3, 0.5, 1.0}) {
                double y, z, s2, v2;
                Line_Point(s, v, &g, &y, &z);
                Line_Local_Coords(y, z, &g, &s2, &v2);
                EXPECT_NEAR(s2, s, 1e-9) << g.sagitta;
                EXPECT_NEAR(v2, v, 1e-9) << g.sagitta;
            }
        }
    }
}

TEST(Line_Geometry, Tangent_Is_The_Derivative_Of_The_Point) {
    DWQB_Line_Geometry g;
    Set_Line_Geometry(0, 0, 5, 2, 1.2, 0.5, 1.5, 0.001, &g);
    const double h = 1e-6;
    for (double s : {-0.9, 0.1, 0.8}) {
        for (double v : {-1.0, 0.0, 1.0}) {
            double y0, z0, y1, z1, dy, dz;
            Line_Point(s - h, v, &g, &y0, &z0);
            Line_Point(s + h, v, &g, &y1, &z1);
            Line_Tangent(s, v, &g, &dy, &dz);
            EXPECT_NEAR(dy, (y1 - y0) / (2 * h), 1e-6);
            EXPECT_NEAR(dz, (z1 - z0) / (2 * h), 1e-6);
        }
    }
}

// Piece integrals against closed forms: a straight strip of linear thickness
// and a quarter circle of constant thickness.
TEST(Line_Geometry, Piece_Integrals) {
    DWQB_Line_Geometry g;
    Set_Line_Geometry(0, 0, 6, 0, 0, 1, 3, 0.001, &g);
    double out[6];
    _Calc_Line_Piece_Integrals(&g, -1, out);
    for (double v : out)
        EXPECT_EQ(v, 0);
    _Calc_Line_Piece_Integrals(&g, 1, out);
    // t(y) = 1 + y/3: area 12, int y = int (y + y^2/3) = 18 + 24 = 42, int y^2 = 72 + 108 = 180.
    EXPECT_NEAR(out[0], 12, 1e-12);
    EXPECT_NEAR(out[1], 42, 1e-12);
    EXPECT_NEAR(out[3], 180, 1e-12);
    EXPECT_NEAR(out[2], 0, 1e-12);
    EXPECT_NEAR(out[5], 0, 1e-12);
    _Calc_Line_Piece_Integrals(&g, 0, out); // y in [0, 3]: area 4.5, int y = 4.5 + 3
    EXPECT_NEAR(out[0], 4.5, 1e-12);
    EXPECT_NEAR(out[1], 7.5, 1e-12);

    // Quarter circle of radius R about the origin from (R, 0) to (0, R), t = 1:
    // area pi R/2, int y = int z = R^2, int y^2 = int z^2 = pi R^3/4, int yz = R^3/2.
    const double R = 2;
    // The arc bulges away from the origin: to the right of its chord.
    Set_Line_Geometry(R, 0, 0, R, -(R - R / sqrt(2.0)), 1, 1, 0.001, &g);
    _Calc_Line_Piece_Integrals(&g, 1, out);
    EXPECT_NEAR(out[0], M_PI * R / 2, 1e-9);
    EXPECT_NEAR(out[1], R * R, 1e-9);
    EXPECT_NEAR(out[2], R * R, 1e-9);
    EXPECT_NEAR(out[3], M_PI * R * R * R / 4, 1e-9);
    EXPECT_NEAR(out[5], M_PI * R * R * R / 4, 1e-9);
    EXPECT_NEAR(out[4], R * R * R / 2, 1e-9);
    // Half of it.
    _Calc_Line_Piece_Integrals(&g, 0, out);
    EXPECT_NEAR(out[0], M_PI * R / 4, 1e-9);
    EXPECT_NEAR(out[2], R * R * (1 - cos(M_PI / 4)), 1e-9);

    // The same arc with t from 1 to 3, t(theta) = 1 + 4 theta/pi from (R, 0):
    // area R pi/2 (1 + 3)/2 = pi R, int y = R^2 int cos (1 + 4 theta/pi) = R^2 (3 - 4/pi),
    // int z = R^2 int sin (1 + 4 theta/pi) = R^2 (1 + 4/pi).
    Set_Line_Geometry(R, 0, 0, R, -(R - R / sqrt(2.0)), 1, 3, 0.001, &g);
    _Calc_Line_Piece_Integrals(&g, 1, out);
    EXPECT_NEAR(out[0], M_PI * R, 1e-9);
    EXPECT_NEAR(out[1], R * R * (3 - 4 / M_PI), 1e-9);
    EXPECT_NEAR(out[2], R * R * (1 + 4 / M_PI), 1e-9);
}

} // namespace
