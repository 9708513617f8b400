/*
 * Checks the integration of stresses over a cross section against closed-form results and central
 * differences. The first tests hand a law straight to the internal integrators for areas, circles,
 * line and point groups; the later ones mostly run a whole mask through Calc_Mask_Resultants and
 * its tangent variant. In Stress_Resultants::v, entries 0 to 3 are N, My, Mz and B, and entry 4 +
 * 4 j + i is the derivative of value i by strain component j. My weights the stress with the
 * second coordinate, Mz with the negated first one.
 */
#include "section/mask_integrate.h"
#include "section/mask_internal.h"
#include "section/mask_laws.h"
#include "section/mask_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Mask mode and resultant factors are set without naming a mask, so they outlive the test that
// sets them. Resetting on both sides keeps a test from inheriting warping mode or a zero factor,
// even when an ASSERT leaves the body early.
class Mask_Integration : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Mask_Settings(); }
    void TearDown() override { Reset_Mask_Settings(); }
};

// A law of one constant segment.
Material_Law Constant_Law(double sigma0) {
    // The zeroed law leaves its strain planes at zero, and the single segment reaches up to
    // MASK_OPEN_STRAIN, so the stress is sigma0 at whatever strain. Resultants reduce to sigma0
    // times area and first moments.
    Material_Law law = {};
    law.count = 1;
    law.segments[0] = Law_Segment{0., MASK_OPEN_STRAIN, 0., 0., sigma0, 0., 1., 0., LAW_CONSTANT};
    return law;
}

// Nodes and edges of a polygon in a mask, counter-clockwise when given so.
Mask_Group *Add_Polygon(Cross_Section_Mask *mask, Stress_Strain_Line *line, const double (*yz)[2],
                        int n) {
    // Needs n of at least 1, as the closing edge joins the last node to the first. Node and edge
    // numbers restart at 1 for each polygon and so repeat within a mask; edges and groups are
    // joined by pointer.
    Mask_Group *group = New_Mask_Area(Count_Mask_Groups(mask) + 1, line);
    Mask_Node *first = nullptr, *prev = nullptr;
    for (int i = 0; i < n; i++) {
        Mask_Node *node = New_Mask_Node(i + 1, yz[i][0], yz[i][1]);
        Add_Mask_Node(mask, node);
        if (prev) {
            Mask_Edge *e = New_Mask_Edge(i, prev, node, 0);
            Add_Mask_Edge(mask, e);
            Add_Group_Edge(group, e);
        } else {
            first = node;
        }
        prev = node;
    }
    Mask_Edge *e = New_Mask_Edge(n, prev, first, 0);
    Add_Mask_Edge(mask, e);
    Add_Group_Edge(group, e);
    Add_Mask_Group(mask, group);
    return group;
}

Mask_Group *Add_Rectangle(Cross_Section_Mask *mask, Stress_Strain_Line *line, double yc, double zc,
                          double b, double h) {
    // Counter-clockwise corners make the area positive. Centre (0.5, 0.5) with b = h = 1 gives
    // (0,0), (1,0), (1,1), (0,1).
    const double yz[4][2] = {{yc - b / 2, zc - h / 2},
                             {yc + b / 2, zc - h / 2},
                             {yc + b / 2, zc + h / 2},
                             {yc - b / 2, zc + h / 2}};
    return Add_Polygon(mask, line, yz, 4);
}

TEST_F(Mask_Integration, Area_Orientation_Gives_The_Sign) {
    Material_Law law = Constant_Law(10.);
    const double ccw[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const double cw[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Unit square under stress 10: N = 10 * 1, My = 10 * 0.5, Mz = -10 * 0.5. Walking the corners
    // clockwise negates all three.
    const double expected[2][3] = {{10, 5, -5}, {-10, -5, 5}};
    for (int k = 0; k < 2; k++) {
        Cross_Section_Mask *mask = New_Mask(1, 0);
        Stress_Strain_Line *line =
            Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("B25"));
        Add_Mask_Material(mask, line);
        Mask_Group *g = Add_Polygon(mask, line, k ? cw : ccw, 4);
        Update_Mask(mask, 0);
        Stress_Resultants r = {};
        ASSERT_EQ(_Integrate_Area(nullptr, &law, g->members, 1., &r, 0x1), 1);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(r.v[i], expected[k][i], 1e-12) << k << " " << i;
        // Tangent only: the values stay.
        Stress_Resultants t = {};
        _Integrate_Area(nullptr, &law, g->members, 1., &t, 0x2);
        EXPECT_EQ(t.v[0], 0.);
        Delete_Mask(mask);
    }
}

TEST_F(Mask_Integration, Circle_With_Hole_And_Line_Member) {
    Material_Law law = Constant_Law(10.);
    Mask_Node *centre = New_Mask_Node(1, 0.3, -0.2);
    Stress_Resultants r = {};
    // Both calls add into r, and a negative radius subtracts its disc: 10 pi (2^2 - 1^2) = 30 pi.
    // The moments are this force times the centre's coordinates.
    _Integrate_Circle(&law, centre, 2., 1., &r, 0x3);
    _Integrate_Circle(&law, centre, -1., 1., &r, 0x3);
    EXPECT_NEAR(r.v[0], 10. * 3 * M_PI, 1e-11);
    EXPECT_NEAR(r.v[1], 10. * 3 * M_PI * -0.2, 1e-11);
    EXPECT_NEAR(r.v[2], -10. * 3 * M_PI * 0.3, 1e-11);

    // A linear law over a circle: N = sigma at the centre times the area; the moment
    // about the centre is E kappa I = E kappa pi R^4 / 4.
    Material_Law linear = {};
    linear.count = 1;
    linear.segments[0] = Law_Segment{0., MASK_OPEN_STRAIN, 0., 0., 0., 1000., 1., 1., LAW_LINEAR};
    linear.effective = Polar_Strain_Plane{0., 0.5, 2., 0.};
    Mask_Node *origin = New_Mask_Node(2, 0, 0);
    Stress_Resultants c = {};
    _Integrate_Circle(&linear, origin, 2., 1., &c, 0x3);
    EXPECT_NEAR(c.v[0], 500. * 4 * M_PI, 1e-9);
    EXPECT_NEAR(c.v[2], -1000. * 2. * M_PI * 16 / 4, 1e-9);
    EXPECT_NEAR(c.v[4], 1000. * 4 * M_PI, 1e-9);   // dN/deps0 = E A
    EXPECT_NEAR(c.v[10], -1000. * M_PI * 4, 1e-9); // dMz/dku = -E I
    EXPECT_NEAR(c.v[13], 1000. * M_PI * 4, 1e-9);  // dMy/dkv = E I
    Delete_Mask_Node(centre);
    Delete_Mask_Node(origin);

    Mask_Node *a = New_Mask_Node(1, 0, 0), *b = New_Mask_Node(2, 3, 4);
    Mask_Edge *e = New_Mask_Edge(1, a, b, 0);
    Mask_Group *lines = New_Mask_Line_Group(1, Find_Named_Stress_Strain_Line("B25"));
    Add_Group_Line(lines, e, 0.5);
    Stress_Resultants l = {};
    // The edge from (0,0) to (3,4) is 5 long, so the force is 5 * 0.5 * 10 * 2 = 50 from length,
    // thickness, stress and factor.
    _Integrate_Line_Group(&law, lines->members, 2., &l, 0x1);
    EXPECT_NEAR(l.v[0], 50., 1e-12);
    EXPECT_NEAR(l.v[1], 50. * 2., 1e-12);   // centre v = 2
    EXPECT_NEAR(l.v[2], -50. * 1.5, 1e-12); // centre u = 1.5
    // Holders go before what they hold: the group, then its edge, then the nodes of the edge.
    Delete_Mask_Group(lines);
    Delete_Mask_Edge(e);
    Delete_Mask_Node(a);
    Delete_Mask_Node(b);
}

TEST_F(Mask_Integration, Point_Group_And_Parabola_Exactness) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Stress_Strain_Line *steel =
        Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("BSt 500 S"));
    Add_Mask_Material(mask, steel);
    Mask_Group *points = New_Mask_Point_Group(1, steel);
    Mask_Node *node = New_Mask_Node(1, 1, 0.25);
    Add_Mask_Node(mask, node);
    Add_Group_Point(points, node, 2.);
    Add_Mask_Group(mask, points);
    Update_Mask(mask, 0);
    // The integrator takes no strain plane as an argument; it uses the one stored in the law.
    // Curvature 1 gives the bar at u = 1 a strain of 1, below the yield strain 2.381, so its
    // stress is about 209996 on an area of 2.
    steel->law.effective = Polar_Strain_Plane{0, 0, 1, 0};
    Stress_Resultants r = {};
    _Integrate_Point_Group(nullptr, &steel->law, points->members, 1., &r, 0x3);
    EXPECT_NEAR(r.v[0], 2 * 500000. / 2.381, 1e-6);
    EXPECT_NEAR(r.v[1], r.v[0] * 0.25, 1e-6);
    EXPECT_NEAR(r.v[2], -r.v[0], 1e-6);
    Delete_Mask(mask);

    // Concrete from -2 to 0 mm/m across a unit square: sigma = -fcd (1 - u^2),
    // N = -2/3 fcd, Mz = -integral sigma u = fcd (1/2 - 1/4).
    mask = New_Mask(1, 0);
    Stress_Strain_Line *concrete =
        Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("C30/37"));
    Add_Mask_Material(mask, concrete);
    Add_Rectangle(mask, concrete, 0.5, 0.5, 1, 1);
    // The strain is -2 + 2 u, so the whole square lies in the parabola. The stress does not vary
    // along z, hence My is N times the mean z of 0.5.
    const Polar_Strain_Plane plane = {0, -2, 2, 0};
    Mask_Resultants m;
    ASSERT_EQ(Calc_Mask_Resultants(mask, &plane, 1., &m), 1);
    EXPECT_NEAR(m.N, -17500. * 2 / 3, 1e-9);
    EXPECT_NEAR(m.Mz, 17500. * 0.25, 1e-9);
    EXPECT_NEAR(m.My, -17500. * 2 / 3 * 0.5, 1e-9);
    Delete_Mask(mask);
}

TEST_F(Mask_Integration, Coordinate_Range_And_Point_Stress) {
    Mask_Node *centre = New_Mask_Node(1, 3, 0);
    Stress_Strain_Line *line = Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("B25"));
    Mask_Group *circle = New_Mask_Circle(1, line, centre, 2.);
    double lo, hi;
    ASSERT_EQ(Get_Group_Coordinate_Range(circle, &lo, &hi), 1);
    EXPECT_EQ(lo, 1.);
    EXPECT_EQ(hi, 5.);
    // A hole has no extent of its own: a negative radius returns 0, as does an area without edges.
    Set_Mask_Circle_Radius(circle, -2.);
    EXPECT_EQ(Get_Group_Coordinate_Range(circle, &lo, &hi), 0);
    Mask_Group *empty = New_Mask_Area(2, line);
    EXPECT_EQ(Get_Group_Coordinate_Range(empty, &lo, &hi), 0);

    Set_Mask_Mode(MASK_MODE_WARPING);
    const Group_Warping_Plane warping = {0, 1, 0, WARPING_PLANE_PRESENT};
    Set_Group_Warping_Plane(empty, &warping);
    Build_Material_Law(line, nullptr);
    // The fourth component is the warp, which scales the group's warping plane. At (2, 0) that
    // plane gives 1 * 2 = 2: with warp 0 the strain stays -1, with warp 1 it is -1 - 2 = -3.
    const Polar_Strain_Plane plain = {0, -1, 0, 0}, warped = {0, -1, 0, 1};
    double e1, e2, s1;
    Calc_Group_Point_Stress(nullptr, empty, &plain, 2, 0, &e1, &s1);
    Calc_Group_Point_Stress(nullptr, empty, &warped, 2, 0, &e2, nullptr);
    EXPECT_EQ(e1, -1.);
    EXPECT_EQ(e2, -3.);
    EXPECT_EQ(s1, -17500. * 0.75);
    Calc_Group_Point_Stress(nullptr, nullptr, nullptr, 2, 0, &e1, &s1);
    EXPECT_EQ(e1, 0.);
    EXPECT_EQ(s1, 0.);
    Delete_Mask_Group(circle);
    Delete_Mask_Group(empty);
    Delete_Mask_Node(centre);
    Delete_Stress_Strain_Line(line);
}

// Concrete rectangle, steel bars with an own pre-strain, a warped steel plate; turned.
Cross_Section_Mask *Mixed_Mask() {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Stress_Strain_Line *concrete =
        Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("C30/37"));
    Add_Mask_Material(mask, concrete);
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(200000, 500, 25, 2000, &p);
    p.epsV = 0.4;
    Stress_Strain_Line *steel = New_Stress_Strain_Line(2, 2, "bars", &p);
    Add_Mask_Material(mask, steel);
    // p is reused: this call sets epsV back to 0, so only the bars carry the pre-strain of 0.4.
    Make_Bilinear_Steel_Parameters(210000, 235, 0, 0, &p);
    Stress_Strain_Line *plate = New_Stress_Strain_Line(3, 2, "plate", &p);
    Add_Mask_Material(mask, plate);

    Add_Rectangle(mask, concrete, 0.1, 0.05, 0.3, 0.5);
    Mask_Group *bars = New_Mask_Point_Group(10, steel);
    const double at[3][2] = {{0.0, -0.15}, {0.2, -0.15}, {0.1, 0.25}};
    for (const auto &yz : at) {
        // All three nodes get the number 20; the group takes them by pointer, so numbers may
        // repeat.
        Mask_Node *n = New_Mask_Node(20, yz[0], yz[1]);
        Add_Mask_Node(mask, n);
        Add_Group_Point(bars, n, 0.0005);
    }
    Add_Mask_Group(mask, bars);
    Mask_Group *flange = Add_Rectangle(mask, plate, 0.1, 0.33, 0.4, 0.02);
    const Group_Warping_Plane w = {0.01, 0.2, -0.1, WARPING_PLANE_PRESENT};
    Set_Group_Warping_Plane(flange, &w);
    Law_Options o = {LAW_WARPING, 0.};
    Set_Mask_Law_Options(mask, &o);
    Set_Mask_Local_System(mask, 0.02, 0.01, 0.3, 0);
    return mask;
}

TEST_F(Mask_Integration, Tangent_Matches_Central_Differences) {
    Set_Mask_Mode(MASK_MODE_WARPING);
    Cross_Section_Mask *mask = Mixed_Mask();
    const Mask_Local_System before = mask->local;
    const Strain_Plane base = {-0.5, 1.0, 1.5, 0.5};
    Polar_Strain_Plane polar;
    Strain_Plane_To_Polar(&base, &polar);
    Stress_Resultants t;
    ASSERT_EQ(Calc_Mask_Resultants_Tangent(mask, &polar, 1., &t), 1);
    // The calculation must give the local system back bit for bit. An angle restored by adding and
    // subtracting could differ in the last bit and would fail here.
    EXPECT_EQ(memcmp(&mask->local.phi, &before.phi, sizeof(double)), 0);
    EXPECT_EQ(memcmp(&mask->local.y0, &before.y0, sizeof(double)), 0);
    EXPECT_EQ(memcmp(&mask->local.z0, &before.z0, sizeof(double)), 0);
    EXPECT_NE(t.v[3], 0.);  // a bimoment from the warped plate
    EXPECT_LT(t.v[19], 0.); // dB/dw = -integral Et omega^2 of the elastic plate

    Mask_Resultants m;
    Calc_Mask_Resultants(mask, &polar, 1., &m);
    EXPECT_NEAR(m.N, t.v[0], 1e-9 * fabs(t.v[0]));
    EXPECT_NEAR(m.B, t.v[3], 1e-9 * fabs(t.v[3]) + 1e-12);

    const double h[4] = {1e-6, 1e-5, 1e-5, 1e-5};
    for (int j = 0; j < 4; j++) {
        // Component j is addressed as the j-th double from eps0, so the fields of Strain_Plane
        // must keep the column order of the tangent.
        Strain_Plane plus = base, minus = base;
        (&plus.eps0)[j] += h[j];
        (&minus.eps0)[j] -= h[j];
        Polar_Strain_Plane pp, pm;
        Strain_Plane_To_Polar(&plus, &pp);
        Strain_Plane_To_Polar(&minus, &pm);
        Mask_Resultants rp, rm;
        Calc_Mask_Resultants(mask, &pp, 1., &rp);
        Calc_Mask_Resultants(mask, &pm, 1., &rm);
        const double d[4] = {(rp.N - rm.N) / (2 * h[j]), (rp.My - rm.My) / (2 * h[j]),
                             (rp.Mz - rm.Mz) / (2 * h[j]), (rp.B - rm.B) / (2 * h[j])};
        for (int i = 0; i < 4; i++) {
            // Columns are stored one after another: row 2 (Mz) of column 1 is entry 4 + 4 + 2 =
            // 10.
            const double tangent = t.v[4 + 4 * j + i];
            // A purely relative tolerance would vanish with the entry itself, so a small share of
            // entry 4 + 5 j from the same column is added.
            const double scale = fabs(t.v[4 + 4 * j + i]) + 1e-6 * fabs(t.v[4 + 5 * j]);
            EXPECT_NEAR(tangent, d[i], 1e-5 * scale) << "row " << i << " column " << j;
        }
    }
    Delete_Mask(mask);
}

TEST_F(Mask_Integration, Resultant_Factors_Keep_The_Tangent_Regular) {
    Cross_Section_Mask *mask = Mixed_Mask();
    const Polar_Strain_Plane plane = {0.4, -0.5, 5, 0};
    Stress_Resultants plain, scaled;
    Calc_Mask_Resultants_Tangent(mask, &plane, 1., &plain);
    // The factors belong to N, My, Mz and B; the zero switches Mz off. Its row and the column of
    // its conjugate curvature would both be zero and make the matrix singular, so their crossing,
    // entry 10, becomes 1e-6. Entry 13 involves factors of 1 only and stays.
    const double f[4] = {1, 1, 0, 1};
    Set_Resultant_Factors(f);
    Calc_Mask_Resultants_Tangent(mask, &plane, 1., &scaled);
    EXPECT_EQ(scaled.v[2], 0.);
    EXPECT_EQ(scaled.v[10], 1e-6);
    EXPECT_EQ(scaled.v[0], plain.v[0]);
    EXPECT_EQ(scaled.v[8], 0.); // dN/dky: conjugate factor of ky is sMz = 0
    EXPECT_EQ(scaled.v[13], plain.v[13]);
    Delete_Mask(mask);
}

TEST_F(Mask_Integration, Group_Factors_Links_And_Nulls) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(210000, 235, 0, 0, &p);
    Stress_Strain_Line *a = New_Stress_Strain_Line(1, 2, "a", &p);
    Stress_Strain_Line *b = New_Stress_Strain_Line(2, 2, "b", &p);
    Add_Mask_Material(mask, a);
    Add_Mask_Material(mask, b);
    Mask_Group *g = Add_Rectangle(mask, a, 0, 0, 0.1, 0.2);
    const Polar_Strain_Plane plane = {0, 5, 0, 0};
    Mask_Resultants r;
    Calc_Mask_Resultants(mask, &plane, 1., &r);
    // Strain 5 is far beyond yield at 235 / 210 = 1.119, so the full 235000 acts on 0.1 * 0.2 =
    // 0.02: N = 4700.
    EXPECT_NEAR(r.N, 235000 * 0.02, 1e-9);

    // Steel factor applies to selected type-2 lines only.
    Group_Weight w = {1, 0.5}, old;
    Exchange_Group_Weight(&old, g, &w);
    Calc_Mask_Resultants(mask, &plane, 0.8, &r);
    EXPECT_NEAR(r.N, 235000 * 0.02 * 0.4, 1e-9);

    // A link adds the linked line's stresses times the link factor; a self link is ignored.
    w = {0, 1.};
    Exchange_Group_Weight(&old, g, &w);
    // Both lines have the same parameters, so the link leaves 1 - 0.25 = 0.75 of the stress.
    Set_Stress_Strain_Link(a, b, -0.25);
    Calc_Mask_Resultants(mask, &plane, 1., &r);
    EXPECT_NEAR(r.N, 235000 * 0.02 * 0.75, 1e-9);
    w = {0, 0.};
    Exchange_Group_Weight(&old, g, &w);
    Calc_Mask_Resultants(mask, &plane, 1., &r);
    EXPECT_EQ(r.N, 0.);
    w = {0, 1.};
    Exchange_Group_Weight(&old, g, &w);
    Set_Stress_Strain_Link(a, a, 1.);
    Calc_Mask_Resultants(mask, &plane, 1., &r);
    EXPECT_NEAR(r.N, 235000 * 0.02, 1e-9);
    Set_Stress_Strain_Link(a, nullptr, 0.);

    // A null plane fails with 0 but still clears the result, which held 4700 from the call before.
    EXPECT_EQ(Calc_Mask_Resultants(mask, nullptr, 1., &r), 0);
    EXPECT_EQ(r.N, 0.);
    EXPECT_EQ(Calc_Mask_Resultants(mask, &plane, 1., nullptr), 0);
    Stress_Resultants t;
    EXPECT_EQ(Calc_Mask_Resultants_Tangent(nullptr, &plane, 1., &t), 0);

    Cross_Section_Mask *empty = New_Mask(2, 0);
    Set_Mask_Local_System(empty, 0, 0, 0.7, 0);
    const Polar_Strain_Plane turned = {1.1, 1, 1, 0};
    // A mask without groups is valid input: the call succeeds, and the local angle is unchanged
    // although the plane is turned by 1.1.
    EXPECT_EQ(Calc_Mask_Resultants(empty, &turned, 1., &r), 1);
    EXPECT_EQ(empty->local.phi, 0.7);
    Delete_Mask(empty);
    Delete_Mask(mask);
}

} // namespace
