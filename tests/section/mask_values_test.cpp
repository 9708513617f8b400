/*
 * Checks area, centroid, second moments, principal axes and the split tension and compression
 * forces of polygonal sections against values worked out by hand, and strain planes and resultants
 * against their own inverse transforms. A section is assembled in steps: material line, nodes,
 * edges joined into a closed ring, then the group holding those edges. The calculations read the
 * finished mask and fill an array or struct whose slots the tests mostly address by index. Mask
 * settings are shared state, so the fixture resets them before and after each test.
 */
#include "section/mask_laws.h"
#include "section/mask_state.h"
#include "section/mask_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Mask_Values : public ::testing::Test {
  protected:
    // The mask member is created while the fixture is constructed, before this reset runs.
    void SetUp() override { Reset_Mask_Settings(); }
    void TearDown() override {
        Delete_Mask(mask);
        Reset_Mask_Settings();
    }
    // Builds one closed polygon from n corners given as y, z pairs. n must not exceed 8, the size
    // of the node array; the tests pass 4 and 6.
    Mask_Group *Polygon(const char *name, const double (*yz)[2], int n) {
        Stress_Strain_Line *line =
            Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line(name));
        Add_Mask_Material(mask, line);
        Mask_Group *g = New_Mask_Area(1, line);
        Mask_Node *nodes[8];
        for (int i = 0; i < n; i++) {
            nodes[i] = New_Mask_Node(i, yz[i][0], yz[i][1]);
            Add_Mask_Node(mask, nodes[i]);
        }
        for (int i = 0; i < n; i++) {
            // The modulo closes the ring: for n = 4 the last edge runs from node 3 back to node 0.
            Mask_Edge *e = New_Mask_Edge(i, nodes[i], nodes[(i + 1) % n], 0);
            Add_Mask_Edge(mask, e);
            Add_Group_Edge(g, e);
        }
        Add_Mask_Group(mask, g);
        return g;
    }
    Cross_Section_Mask *mask = New_Mask(1, 0);
};

TEST_F(Mask_Values, Rectangle_Values_By_Order) {
    const double yz[4][2] = {{0, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {0, 0.2}};
    Polygon("B25", yz, 4);
    Mask_Section_Values v;
    ASSERT_EQ(Calc_Mask_Section_Values(mask, MASK_SELECT_ALL, 2, &v), 1);
    EXPECT_NEAR(v.v[0], 0.08, 1e-15);
    EXPECT_NEAR(v.v[1], 0.1, 1e-15);
    EXPECT_NEAR(v.v[2], 0., 1e-15);
    // Index 4 refers to the origin, index 7 to the centroid: the shift adds 0.08 * 0.1^2 = 0.0008
    // to 0.000266667.
    EXPECT_NEAR(v.v[4], 0.08 * (0.01 + 0.04 / 12), 1e-15);
    EXPECT_NEAR(v.v[6], 0.2 * 0.4 * 0.4 * 0.4 / 12, 1e-15); // 0.00106667
    EXPECT_NEAR(v.v[7], 0.4 * 0.2 * 0.2 * 0.2 / 12, 1e-15); // 0.000266667
    EXPECT_EQ(v.v[8], 0.);
    EXPECT_EQ(v.v[9], 0.);
    // v still holds the moments of the order 2 call, so the zeros from index 3 on show that a
    // lower order clears them.
    ASSERT_EQ(Calc_Mask_Section_Values(mask, MASK_SELECT_ALL, 1, &v), 1);
    for (int i = 3; i < 10; i++)
        EXPECT_EQ(v.v[i], 0.);
    // Concrete is type 1: a steel-only selection sees nothing.
    ASSERT_EQ(Calc_Mask_Section_Values(mask, MASK_SELECT_STEEL, 2, &v), 1);
    EXPECT_EQ(v.v[0], 0.);
    // Weight 0 never counts.
    Group_Weight zero = {0, 0.}, old;
    Exchange_Group_Weight(&old, Get_Mask_Group(mask, 0), &zero);
    Calc_Mask_Section_Values(mask, MASK_SELECT_ALL, 2, &v);
    EXPECT_EQ(v.v[0], 0.);
}

TEST_F(Mask_Values, Principal_Axes) {
    // A square turned by 30 degrees has no product moment: angle 0.
    double sq[4][2];
    for (int i = 0; i < 4; i++) {
        const double a = M_PI / 6 + i * M_PI / 2;
        sq[i][0] = cos(a);
        sq[i][1] = sin(a);
    }
    Polygon("B25", sq, 4);
    Mask_Section_Values v;
    Calc_Mask_Section_Values(mask, MASK_SELECT_ALL, 2, &v);
    // With equal moments (side^4 / 12 = 1/3 each) every direction is principal, and an angle taken
    // from rounding residues would be arbitrary. The exact comparison requires such a residue to
    // count as zero.
    EXPECT_EQ(v.v[8], 0.);
    EXPECT_NEAR(v.v[6], v.v[7], 1e-14);
    // TearDown deletes whatever mask points to, so the member must get a new mask here or the old
    // one would be deleted twice.
    Delete_Mask(mask);
    mask = New_Mask(1, 0);
    // Equal-leg L 1 x 1, legs 0.1: principal axes at 45 degrees.
    const double L[6][2] = {{0, 0}, {1, 0}, {1, 0.1}, {0.1, 0.1}, {0.1, 1}, {0, 1}};
    Polygon("B25", L, 6);
    Calc_Mask_Section_Values(mask, MASK_SELECT_ALL, 2, &v);
    EXPECT_NEAR(fabs(v.v[8]), M_PI / 4, 1e-12);
    // Centroidal values by hand: A = 0.19, yc = zc = (0.05 + 0.0045 ... ) / A
    const double A = 0.19, c = (0.1 * 0.5 + 0.09 * 0.05) / A;
    EXPECT_NEAR(v.v[1], c, 1e-14);
    const double Iy = (1. * 0.001 / 3 + 0.1 * (1 - 0.001) / 3) - A * c * c;
    const double Iyz = (0.5 * 0.01 / 2 + 0.005 * (1 - 0.01) / 2) - A * c * c;
    // Turning the axes keeps the sum of the moments, and with Iy = Iz the principal values are Iy
    // +- |Iyz|, here 0.0180004 +- 0.0106579. Sum and absolute difference leave open which of the
    // two comes first.
    EXPECT_NEAR(v.v[6] + v.v[7], 2 * Iy, 1e-12);
    EXPECT_NEAR(fabs(v.v[6] - v.v[7]), 2 * fabs(Iyz), 1e-12);
}

TEST_F(Mask_Values, Tension_And_Compression_Resultants_Under_Bending) {
    const double yz[4][2] = {{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}};
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(210000, 235, 0, 0, &p);
    Stress_Strain_Line *steel = New_Stress_Strain_Line(1, 2, "S235", &p);
    Add_Mask_Material(mask, steel);
    Mask_Group *g = New_Mask_Area(1, steel);
    Mask_Node *n[4];
    for (int i = 0; i < 4; i++) {
        n[i] = New_Mask_Node(i, yz[i][0], yz[i][1]);
        Add_Mask_Node(mask, n[i]);
    }
    for (int i = 0; i < 4; i++) {
        Mask_Edge *e = New_Mask_Edge(i, n[i], n[(i + 1) % 4], 0);
        Add_Mask_Edge(mask, e);
        Add_Group_Edge(g, e);
    }
    Add_Mask_Group(mask, g);
    // Bending about y, elastic core half-width c = ey / kappa. The tension part keeps the
    // whole elastic segment (it straddles zero), so it also holds the core's compression.
    const Polar_Strain_Plane plane = {M_PI / 2, 0, 1000, 0};
    double out[6];
    ASSERT_EQ(Calc_Mask_Tension_Compression_Resultants(mask, &plane, 1., out), 1);
    const double fy = 235000, c = p.epsZ / 1000;
    // The elastic segment from -c to c cancels in the force but not in the moment, where stress
    // and lever change sign together: slope fy / c times the integral of z^2, 2 c^3 / 3.
    const double Nt = fy * 0.2 * (0.2 - c);
    const double Myt = 0.2 * (fy / c * 2 * c * c * c / 3 + fy * (0.04 - c * c) / 2);
    // Each part takes three slots, its force and the y and z of its point of action: tension
    // first, then compression.
    EXPECT_NEAR(out[0], Nt, 1e-9);
    EXPECT_NEAR(out[3], -Nt, 1e-9);
    EXPECT_NEAR(out[2], Myt / Nt, 1e-12);
    // The compression part loses the whole elastic segment: only the plateau below -c.
    EXPECT_NEAR(out[5], -(0.2 + c) / 2, 1e-12);
    EXPECT_NEAR(out[1], 0., 1e-15);
    // The laws are whole again.
    Mask_Resultants r;
    Calc_Mask_Resultants(mask, &plane, 1., &r);
    // If one sign were still missing from the laws, N would be near 235000 * 0.2 * 0.2 = 9400
    // instead of 0.
    EXPECT_NEAR(r.N, 0., 1e-6);
    double ext[4];
    Calc_Mask_Node_Extents(mask, ext, 0);
    EXPECT_EQ(ext[0], -0.1);
    EXPECT_EQ(ext[3], 0.2);
}

TEST_F(Mask_Values, Zero_Lines_And_Transforms) {
    struct Case {
        Polar_Strain_Plane plane;
        double angle, y, z;
    };
    // The expected angle is theta + pi/2 brought into 0 to 2 pi, so theta = -2 gives 5.85 rather
    // than -0.43. The point is the foot of the perpendicular from the origin: -1 + 2 y = 0 gives y
    // = 0.5.
    const Case cases[] = {
        {{0, -1, 2, 0}, M_PI / 2, 0.5, 0},        {{M_PI, 1, 0.5, 0}, 3 * M_PI / 2, 2, 0},
        {{0, 1, 0, 0}, M_PI / 2, 1e10, 0}, // no gradient: +1e10
        {{0, 0, 0, 0}, M_PI / 2, 1e10, 0}, // no strain at all: still at infinity
        {{-2, 0, 1, 0}, -2 + 5 * M_PI / 2, 0, 0},
    };
    for (const Case &c : cases) {
        double line[3];
        ASSERT_EQ(Calc_Plane_Zero_Line(mask, &c.plane, line), 1);
        EXPECT_NEAR(line[0], c.angle, 1e-15);
        EXPECT_NEAR(line[1], c.y, 1e-15 * fabs(c.y) + 1e-15);
        // At a distance of 1e10 a rounding error of 6e-17 in a sine or cosine grows to 6e-7, hence
        // the wide tolerance.
        EXPECT_NEAR(line[2], c.z, 1e-6);
        EXPECT_FALSE(std::isnan(line[1]) || std::isnan(line[2]));
    }
    const Polar_Strain_Plane p = {0.7, 0.3, 2., 0.1};
    Polar_Strain_Plane t, back;
    Transform_Polar_Plane(&p, 1, -2, 0.4, &t, 0);
    Transform_Polar_Plane(&t, 1, -2, 0.4, &back, 1);
    EXPECT_NEAR(back.eps0, p.eps0, 1e-14);
    EXPECT_NEAR(back.theta, p.theta, 1e-15);
    // The transformed plane gives the same strain at a point in local coordinates.
    double e1, e2;
    Calc_Plane_Strain_At(mask, &p, 2, 3, &e1);
    // Offsets 1 and 5 from the new origin (1, -2), turned by 0.4, give u = 2.868 and v = 4.216.
    const double u = cos(0.4) * (2 - 1) + sin(0.4) * (3 + 2), v = cos(0.4) * (3 + 2) - sin(0.4) * 1;
    Calc_Plane_Strain_At(mask, &t, u, v, &e2);
    EXPECT_NEAR(e1, e2, 1e-14);

    const Mask_Resultants r = {10, 2, -3, 1};
    Mask_Resultants s, b;
    Resultants_To_System(&r, 0.5, -1, 0.3, &s, 0);
    Resultants_From_System(&s, 0.5, -1, 0.3, &b, 0);
    EXPECT_NEAR(b.My, r.My, 1e-14);
    EXPECT_NEAR(b.Mz, r.Mz, 1e-14);
    EXPECT_EQ(s.N, 10.);
    // Moving the reference point to (0, 1) without turning: My' = My - 1 * N.
    Resultants_To_System(&r, 0, 1, 0, &s, 0);
    EXPECT_EQ(s.My, -8.);
    EXPECT_EQ(Calc_Plane_Zero_Line(nullptr, &p, nullptr), 0);
}

} // namespace
