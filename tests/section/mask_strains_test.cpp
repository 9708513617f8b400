/*
 * Checks strain results on small sections: the utilisation and extremes of a given strain plane,
 * the ultimate planes reached along the parameter t, and the convex hull of strain limits that
 * replaces the plain limits in hull mode. Each test builds its section from rectangles and bars in
 * the fixture's mask, which owns all that is added and frees it in TearDown. The calculations turn
 * the mask to the angle of the plane, so several tests check that its local system is back at
 * angle 0 afterwards.
 */
#include "section/mask_hull.h"
#include "section/mask_laws.h"
#include "section/mask_state.h"
#include "section/mask_strains.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Mask_Strains : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Mask_Settings(); }
    void TearDown() override {
        Delete_Mask(mask);
        Reset_Mask_Settings();
    }

    // Looks the line up by the number of the named one, so groups of the same material share one
    // copy in the mask. This relies on a duplicate keeping its number.
    Stress_Strain_Line *Line(const char *name) {
        Stress_Strain_Line *line = Find_Mask_Material_By_Number(
            mask, Get_Element_Number(Find_Named_Stress_Strain_Line(name)));
        if (!line) {
            line = Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line(name));
            Add_Mask_Material(mask, line);
        }
        return line;
    }
    // Rectangle y0..y1, z -0.1..0.1 of a named line.
    void Rectangle(const char *name, double y0, double y1) {
        Mask_Group *g = New_Mask_Area(1, Line(name));
        const double yz[4][2] = {{y0, -0.1}, {y1, -0.1}, {y1, 0.1}, {y0, 0.1}};
        Mask_Node *n[4];
        for (int i = 0; i < 4; i++) {
            n[i] = New_Mask_Node(i, yz[i][0], yz[i][1]);
            Add_Mask_Node(mask, n[i]);
        }
        // The modulo closes the outline: edge 3 runs from node 3 back to node 0.
        for (int i = 0; i < 4; i++) {
            Mask_Edge *e = New_Mask_Edge(i, n[i], n[(i + 1) % 4], 0);
            Add_Mask_Edge(mask, e);
            Add_Group_Edge(g, e);
        }
        Add_Mask_Group(mask, g);
    }
    void Bars(const char *name, const double *y, int n) {
        Mask_Group *g = New_Mask_Point_Group(2, Line(name));
        for (int i = 0; i < n; i++) {
            Mask_Node *node = New_Mask_Node(10 + i, y[i], 0);
            Add_Mask_Node(mask, node);
            Add_Group_Point(g, node, 0.0001);
        }
        Add_Mask_Group(mask, g);
    }
    Polar_Strain_Plane State_Plane(double t, double angle = 0.) {
        const Ultimate_Strain_State s = {angle, t};
        // The nines make a field that the calculation leaves unwritten show up in the comparisons.
        Polar_Strain_Plane p = {9, 9, 9, 9};
        // ASSERT_EQ cannot be used here, since it returns without a value and this function
        // returns a plane.
        EXPECT_EQ(Calc_Ultimate_State_Plane(mask, &s, &p), 1);
        return p;
    }

    Cross_Section_Mask *mask = New_Mask(1, 0);
};

TEST_F(Mask_Strains, Utilisation_Under_The_Compression_Rule) {
    Rectangle("C30/37", -0.3, 0.3);
    Update_Mask(mask, 0);
    struct Case {
        double eps0, kappa, utilisation;
    };
    // The first value is the smaller root of 0.75 x^2 - 3.5 x + 1 = 0, about 0.3057. The allowed
    // edge strain itself moves between -3.5 and -2 with the strain at the other edge, so a plain
    // ratio to -2 does not hold.
    const Case cases[] = {
        {-1., 0., (3.5 - sqrt(9.25)) / 1.5}, // uniform -1: not 0.5
        {-2., 0., 1.},                       // uniform eps_c2
        {-1.75, 1.75 / 0.3, 1.},             // -3.5 at one edge, 0 at the other
    };
    for (int i = 0; i < 3; i++) {
        const Polar_Strain_Plane p = {M_PI, cases[i].eps0, cases[i].kappa, 0};
        Strain_Utilisation u;
        ASSERT_EQ(Calc_Mask_Strain_Utilisation(mask, &p, &u), 1);
        EXPECT_NEAR(u.utilisation, cases[i].utilisation, 1e-12) << i;
        // Compression over a compressive limit is negative over negative, hence a positive ratio.
        EXPECT_EQ(u.utilisation, u.positive);
    }
    EXPECT_NEAR((3.5 - sqrt(9.25)) / 1.5, 0.305746, 1e-6);
    // Concrete in tension gives no tension ratio, only negative ones against eps_cu.
    const Polar_Strain_Plane tension = {0, 1, 0, 0};
    Strain_Utilisation u;
    Calc_Mask_Strain_Utilisation(mask, &tension, &u);
    EXPECT_EQ(u.utilisation, 0.);
    EXPECT_NEAR(u.negative, -1. / 3.5, 1e-15);
    EXPECT_EQ(mask->local.phi, 0.);
}

TEST_F(Mask_Strains, Two_Sided_Ratios_And_Fill_Rule) {
    const double y[2] = {0, 1};
    Bars("BSt 500 SA", y, 2);
    // The bars get -5 and -5 + 25 = 20. Each strain is divided by both limits, -25 and 25, giving
    // 0.2 and -0.2 for the first bar, -0.8 and 0.8 for the second; the outermost ratios are
    // reported.
    const Polar_Strain_Plane p = {0, -5, 25, 0};
    Strain_Utilisation u;
    ASSERT_EQ(Calc_Mask_Strain_Utilisation(mask, &p, &u), 1);
    EXPECT_NEAR(u.negative, -0.8, 1e-15);
    EXPECT_NEAR(u.positive, 0.8, 1e-15);
    EXPECT_NEAR(u.utilisation, 0.8, 1e-15);
    Strain_Extremes e;
    ASSERT_EQ(Calc_Mask_Strain_Extremes(mask, &p, &e), 1);
    EXPECT_EQ(e.v[3], -5.);
    EXPECT_EQ(e.v[4], 20.);
    EXPECT_EQ(e.v[8], 1.);
    // With bars alone the slots 1, 2, 5 and 6 have no values of their own and take those of 3, 4,
    // 7 and 8: first the strains, then the coordinates where they occur.
    for (int i = 1; i <= 2; i++) {
        EXPECT_EQ(e.v[i], e.v[i + 2]);
        EXPECT_EQ(e.v[i + 4], e.v[i + 6]);
    }
    // A turned plane: the local system comes back.
    const Polar_Strain_Plane turned = {2.0, -1, 3, 0};
    Calc_Mask_Strain_Extremes(mask, &turned, &e);
    EXPECT_EQ(mask->local.phi, 0.);
    EXPECT_EQ(e.v[0], 2.0);
}

TEST_F(Mask_Strains, No_Typed_Groups_Give_Zeros) {
    Stress_Strain_Parameters p = {};
    p.epsu = 5;
    // Type 3, unlike the 2 of the steel lines, puts the group in neither set of extremes, although
    // epsu is given.
    Stress_Strain_Line *other = New_Stress_Strain_Line(1, 3, "x", &p);
    Add_Mask_Material(mask, other);
    Mask_Group *g = New_Mask_Point_Group(1, other);
    Mask_Node *n = New_Mask_Node(1, 1, 1);
    Add_Mask_Node(mask, n);
    Add_Group_Point(g, n, 1);
    Add_Mask_Group(mask, g);
    const Polar_Strain_Plane plane = {0, 3, 1, 0};
    Strain_Extremes e;
    Calc_Mask_Strain_Extremes(mask, &plane, &e);
    // Starts at 1 because v[0] holds the angle of the plane.
    for (int i = 1; i < 9; i++)
        EXPECT_EQ(e.v[i], 0.);
    Strain_Utilisation u;
    Calc_Mask_Strain_Utilisation(mask, &plane, &u);
    EXPECT_EQ(u.utilisation, 0.);
    EXPECT_EQ(Calc_Mask_Strain_Utilisation(nullptr, &plane, &u), 0);
}

TEST_F(Mask_Strains, Ultimate_States_Of_Concrete_With_Bars) {
    Rectangle("C30/37", -0.3, 0.3);
    const double y[1] = {0.25};
    Bars("BSt 500 SA", y, 1);
    struct Case {
        double t, eps0, kappa;
    };
    // At t = 16 the concrete edge at -0.3 has -3.5 and the bar at 0.25 has 25: kappa = 28.5 / 0.55
    // = 51.818 and eps0 = -3.5 + 0.3 * 51.818 = 12.045. Values outside 0 to 33 give the plane of
    // the nearer end, as -1 and 40 show.
    const Case cases[] = {
        {0, -2, 0},  {-1, -2, 0}, {5, -1.75, 1.75 / 0.3}, {16, 12.045455, 51.818182},
        {33, 25, 0}, {40, 25, 0},
    };
    for (const Case &c : cases) {
        const Polar_Strain_Plane p = State_Plane(c.t);
        EXPECT_NEAR(p.eps0, c.eps0, 1e-6) << c.t;
        EXPECT_NEAR(p.kappa, c.kappa, 1e-6) << c.t;
        EXPECT_EQ(p.theta, 0.);
        // Every state is on the strain limit.
        Strain_Utilisation u;
        Calc_Mask_Strain_Utilisation(mask, &p, &u);
        EXPECT_NEAR(u.utilisation, 1., 1e-12) << c.t;
    }
    // t 5.5: -3.5 at -0.3, zero halfway between 0.3 and 0.25.
    const Polar_Strain_Plane p = State_Plane(5.5);
    EXPECT_NEAR(-p.eps0 / p.kappa, 0.275, 1e-12);
    EXPECT_NEAR(p.eps0 - 0.3 * p.kappa, -3.5, 1e-12);

    Mask_Resultants r;
    const Ultimate_Strain_State s0 = {0, 0};
    ASSERT_EQ(Calc_Ultimate_State_Resultants(mask, &s0, 1., &r), 1);
    // The concrete counts with its full area, 17500 * 0.12 = 2100, and the bar at strain -2 adds
    // 500000 * 2 / 2.5 * 0.0001 = 40 without a deduction for the concrete it displaces.
    EXPECT_NEAR(r.N, -17500. * 0.12 - 500000. * 0.0001 * 2. / 2.5, 1e-6);

    // Fibre strains: -3.5 at the concrete edge, 25 at the bar.
    const double fibres[3] = {0, -3.5, 25};
    Polar_Strain_Plane f;
    ASSERT_EQ(Calc_Plane_From_Fibre_Strains(mask, fibres, 0, &f), 1);
    EXPECT_NEAR(f.kappa, 51.818182, 1e-6);
    // Equal strains leave no curvature, so the plane is uniform.
    const double equal[3] = {0, 2, 2};
    Calc_Plane_From_Fibre_Strains(mask, equal, 0, &f);
    EXPECT_NEAR(f.eps0, 2., 1e-15);
    EXPECT_NEAR(f.kappa, 0., 1e-15);

    double sens[4];
    const Ultimate_Strain_State s10 = {0.3, 10};
    ASSERT_EQ(Calc_Ultimate_State_Sensitivity(mask, &s10, 0, sens), 1);
    EXPECT_EQ(sens[0], 0.);
    EXPECT_NE(sens[1], 0.);
}

TEST_F(Mask_Strains, Hull_Of_Concrete_And_Bar) {
    Rectangle("C30/37", 0, 1);
    Set_Mask_Hull_Mode(mask, 1);
    Polar_Strain_Plane p = State_Plane(0);
    EXPECT_NEAR(p.eps0, -2., 1e-12);
    EXPECT_EQ(p.kappa, 0.);
    const Strain_Limit_Hull *h = mask->hull;
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->compression_count, 3);
    // The middle point lies on the line from -3.5 at 0 to zero at 1: at 3/7 it has -3.5 * 4/7 =
    // -2. This point keeps uniform compression at -2.
    const double hull[3][2] = {{0, -3.5}, {3. / 7., -2}, {1, -3.5}};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(h->compression[i].u, hull[i][0], 1e-15);
        EXPECT_NEAR(h->compression[i].strain, hull[i][1], 1e-15);
    }
    EXPECT_EQ(h->tension_count, 0);

    const double y[1] = {0.9};
    Bars("BSt 500 S", y, 1);
    Update_Mask(mask, MASK_LAWS_VALID); // the bar changes the hull
    // The diagonal joins the concrete limit -3.5 at 0 to the bar limit 5 at 0.9, a rise of 8.5. It
    // is the plane at t = 16.
    const double slope = 8.5 / 0.9;
    p = State_Plane(16);
    EXPECT_NEAR(p.kappa, slope, 1e-12);
    EXPECT_NEAR(p.eps0, -3.5, 1e-12);
    EXPECT_NEAR(mask->hull->diagonal_slope, slope, 1e-12);
    p = State_Plane(33);
    EXPECT_NEAR(p.eps0, 5., 1e-12);
    EXPECT_NEAR(p.kappa, 0., 1e-12);
    p = State_Plane(40);
    EXPECT_NEAR(p.eps0, 5., 1e-12);
    // Halfway to 16 the plane still turns about -3.5 at the edge, with half the slope of the
    // diagonal.
    p = State_Plane(8);
    EXPECT_NEAR(p.kappa, slope / 2, 1e-12);
    EXPECT_NEAR(p.eps0, -3.5, 1e-12);
    p = State_Plane(-3);
    EXPECT_NEAR(p.eps0, -2., 1e-12);
    // The hull is kept while angle and mask stay.
    const Strain_Limit_Hull *kept = mask->hull;
    State_Plane(24.5);
    EXPECT_EQ(mask->hull, kept);
    EXPECT_TRUE(mask->state & MASK_HULL_VALID);
    // A turned direction rebuilds it and leaves the local system alone.
    State_Plane(10, M_PI);
    EXPECT_EQ(mask->hull->angle, M_PI);
    EXPECT_EQ(mask->local.phi, 0.);
}

TEST_F(Mask_Strains, Hull_Of_A_Circle_Only_Is_Empty) {
    Mask_Node *c = New_Mask_Node(1, 0, 0);
    Add_Mask_Node(mask, c);
    Add_Mask_Group(mask, New_Mask_Circle(1, Line("C30/37"), c, 0.2));
    Update_Mask(mask, 0);
    // A circle adds no points to the hull. The build still succeeds, with index -1 standing for no
    // point.
    ASSERT_EQ(Build_Convex_Hull(mask), 1);
    EXPECT_EQ(mask->hull->compression_count, 0);
    EXPECT_EQ(mask->hull->tension_count, 0);
    EXPECT_EQ(mask->hull->compression_top, -1);
    EXPECT_EQ(mask->hull->tension_diagonal, -1);
}

TEST_F(Mask_Strains, Hull_Reports_Inconsistent_Limits_On_The_Console) {
    Rectangle("C30/37", 0, 1);
    // A pre-strained tendon whose tensile limit lies below the concrete's compressive one.
    Stress_Strain_Parameters p = {};
    p.betaD = p.betaZ = 1000;
    p.epsD = -1;
    p.epsZ = 1;
    p.epsu = 5;
    p.exponent = 1;
    // The pre-strain shifts the tensile limit from 5 to 5 - 10 = -5.
    p.epsV = 10;
    Stress_Strain_Line *tendon = New_Stress_Strain_Line(7, 2, "tendon", &p);
    Add_Mask_Material(mask, tendon);
    Mask_Group *g = New_Mask_Point_Group(3, tendon);
    Mask_Node *n = New_Mask_Node(30, 0.5, 0);
    Add_Mask_Node(mask, n);
    Add_Group_Point(g, n, 0.001);
    Add_Mask_Group(mask, g);
    mask->state |= MASK_OWN_PLANES_IN_LIMITS;
    Update_Mask(mask, 0);
    testing::internal::CaptureStdout();
    // The conflict is only printed; the build still returns 1, so a caller cannot tell it from the
    // result.
    EXPECT_EQ(Build_Convex_Hull(mask), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Convex_Hull: Druck > Zug !!!"), std::string::npos) << out;
    // Without the own strains the limits are consistent: no message.
    mask->state &= ~(unsigned)MASK_OWN_PLANES_IN_LIMITS;
    testing::internal::CaptureStdout();
    // Building the hull reads the bit itself, so no update is needed in between. The tendon limit
    // is 5 again and the slope (5 + 3.5) / 0.5 = 17.
    Build_Convex_Hull(mask);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(mask->hull->diagonal_slope, (5. + 3.5) / 0.5, 1e-12);
}

} // namespace
