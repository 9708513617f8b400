// Stress points and the further look-ups on IPE 300 and simple sections,
// against hand values from the published section values.
#include <cmath>

#include "section/stress_points.h"
#include "section_fixture.h"

namespace {

class Stress_Point : public Engine_Test {};

double Forces_Stress(const DWQB_Stress_Point &p, std::initializer_list<double> f, int which) {
    double forces[DWQB_N_FORCES] = {}, out[3];
    int k = 0;
    for (double x : f)
        forces[k++] = x;
    EXPECT_EQ(Calc_DWQB_Stress_Point_Stresses(&p, forces, out), 1);
    return out[which];
}

TEST_F(Stress_Point, IPE_300_Web_At_The_Centroid) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DWQB_Stress_Point p;
    ASSERT_EQ(Init_DWQB_Stress_Point(5, 0, 15, 0, DWQB_POINT_CENTROID, 0, 0, 0, 0,
                                     DWQB_POINT_SHEAR_CENTRE, 0, 0, &p),
              1);
    const double A = Values()[DWQB_V_A];
    EXPECT_NEAR(p.c_N, 1 / A, 1e-12);
    EXPECT_NEAR(p.c_My, 0, 1e-12);
    EXPECT_NEAR(p.c_Mz, 0, 1e-12);
    EXPECT_NEAR(p.c_T, 0, 1e-12);
    EXPECT_NEAR(p.c_B, 0, 1e-12);
    EXPECT_NEAR(fabs(p.c_Vz), 0.051652, 0.005 * 0.051652);
    EXPECT_NEAR(p.s, 0, 1e-12);
    EXPECT_NEAR(p.t, 0.71, 1e-12);
    EXPECT_NEAR(p.y0_abs, 0, 1e-9);
    EXPECT_NEAR(p.z0_abs, 15, 1e-9);
    // N = 100 kN, V_z = 50 kN.
    EXPECT_NEAR(Forces_Stress(p, {100, 0, 0, 0, 50}, 0), 100 / 53.81, 0.001 * 1.8583);
    EXPECT_NEAR(Forces_Stress(p, {100, 0, 0, 0, 50}, 0), 1.8583, 0.001 * 1.8583);
    EXPECT_NEAR(fabs(Forces_Stress(p, {100, 0, 0, 0, 50}, 1)), 2.5826, 0.005 * 2.5826);
    EXPECT_NEAR(Forces_Stress(p, {100, 0, 0, 0, 50}, 2), 4.8438, 0.005 * 4.8438);
}

TEST_F(Stress_Point, IPE_300_Flange_Tip_Bending_And_Bimoment) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DWQB_Stress_Point p;
    ASSERT_EQ(Init_DWQB_Stress_Point(1, 7.5, 0, 0, DWQB_POINT_CENTROID, 0, 0, 0, 0,
                                     DWQB_POINT_SHEAR_CENTRE, 0, 0, &p),
              1);
    // Below the plate: v is clamped to the face.
    EXPECT_EQ(fabs(p.v), 1);
    // M / W_el with W_el = I_y / 15 (557.07 cm3).
    EXPECT_NEAR(fabs(Forces_Stress(p, {0, 10000}, 0)), 10000 * 15 / Values()[DWQB_V_IY], 1e-9);
    EXPECT_NEAR(fabs(Forces_Stress(p, {0, 10000}, 0)), 17.951, 0.001 * 17.951);
    // B omega / I_omega with omega = b h_m / 4 at the tip.
    EXPECT_NEAR(fabs(Forces_Stress(p, {0, 0, 0, 0, 0, 0, 10000}, 0)),
                10000 * 15 * 28.93 / 4 / (1.07 * pow(15, 3) * 28.93 * 28.93 / 24), 1e-6);
    EXPECT_NEAR(fabs(Forces_Stress(p, {0, 0, 0, 0, 0, 0, 10000}, 0)), 8.6146, 1e-4);
    // The ordinate about the shear centre.
    EXPECT_NEAR(fabs(p.omega), 15 * 28.93 / 4, 1e-6);
}

// Von Mises: tau = 0 gives |sigma|, sigma = 0 gives sqrt(3) |tau|; the flags
// switch the parts off.
TEST_F(Stress_Point, Equivalent_Stress_Rules_And_Flags) {
    DWQB_Stress_Point p = {};
    p.c_N = 2;
    p.c_Vz = 3;
    p.c_B = 5;
    p.c_Tw = 7;
    double out[3];
    struct Case {
        int flags;
        double f[8];
        double sigma, tau;
    } cases[] = {
        {0, {-1, 0, 0, 0, 0, 0, 0, 0}, -2, 0},
        {0, {0, 0, 0, 0, 1, 0, 0, 0}, 0, 3},
        {0, {1, 0, 0, 0, 1, 0, 1, 1}, 7, 10},
        {DWQB_SP_NO_NORMAL, {1, 0, 0, 0, 1, 0, 0, 0}, 0, 3},
        {DWQB_SP_NO_SHEAR, {1, 0, 0, 0, 1, 0, 0, 0}, 2, 0},
        {DWQB_SP_NO_WARPING, {1, 0, 0, 0, 1, 0, 1, 1}, 2, 3},
    };
    for (const Case &c : cases) {
        p.flags = c.flags;
        ASSERT_EQ(Calc_DWQB_Stress_Point_Stresses(&p, c.f, out), 1);
        EXPECT_EQ(out[0], c.sigma) << c.flags;
        EXPECT_EQ(out[1], c.tau) << c.flags;
        EXPECT_DOUBLE_EQ(out[2], sqrt(c.sigma * c.sigma + 3 * c.tau * c.tau)) << c.flags;
    }
    p.flags = 0;
    double f[8] = {-1};
    Calc_DWQB_Stress_Point_Stresses(&p, f, out);
    EXPECT_EQ(out[2], 2);
    EXPECT_EQ(Calc_DWQB_Stress_Point_Stresses(nullptr, f, out), 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(Calc_DWQB_Stress_Point_Stresses(&p, nullptr, out), 0);
    EXPECT_EQ(Calc_DWQB_Stress_Point_Stresses(&p, f, nullptr), 0);
}

// St Venant parts of opposite sign on the two faces of an open plate; a point
// outside the thickness is clamped to its face.
TEST_F(Stress_Point, Faces_Of_An_Open_Plate) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DWQB_Stress_Point left, right, outside;
    Init_DWQB_Stress_Point(5, -0.355, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, &left);
    Init_DWQB_Stress_Point(5, 0.355, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, &right);
    Init_DWQB_Stress_Point(5, 3, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, &outside);
    EXPECT_NEAR(left.v, 1, 1e-9);
    EXPECT_NEAR(right.v, -1, 1e-9);
    EXPECT_EQ(outside.v, -1);
    const double it = Values()[DWQB_V_IT];
    EXPECT_NEAR(left.c_T, -0.71 / it, 1e-9);
    EXPECT_NEAR(right.c_T, 0.71 / it, 1e-9);
    EXPECT_NEAR(outside.c_T, right.c_T, 1e-12);
}

TEST_F(Stress_Point, Missing_Line_Keeps_The_Given_Values) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DWQB_Stress_Point p;
    EXPECT_EQ(
        Init_DWQB_Stress_Point(99, 1, 2, 0, DWQB_POINT_SHEAR_CENTRE, 0.5, 0, 0, 0.1, 1, 0, 0, &p),
        0);
    EXPECT_EQ(p.y, 1);
    EXPECT_EQ(p.beta, 0.1);
    EXPECT_NEAR(p.z0_abs, 15, 1e-9);
    EXPECT_NEAR(p.y0_abs, 0.5, 1e-9);
    EXPECT_EQ(p.c_N, 0);
    EXPECT_EQ(Init_DWQB_Stress_Point(99, 1, 2, 0x7, 0, 0, 0, 0, 0, 0, 0, 0, &p), 1);
    EXPECT_EQ(Init_DWQB_Stress_Point(5, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr), 0);
}

// On the centre-line path the normal-stress coefficients come from the section
// values; no line result of an earlier outline computation is read.
TEST_F(Stress_Point, Centre_Line_Section_Gives_Normal_Coefficients_Only) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0); // outline path: line results exist
    Build_I_Section(30, 15, 0.71, 1.07, 0);
    DWQB_Definition.flags = 0;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DWQB_Stress_Point p;
    ASSERT_EQ(Init_DWQB_Stress_Point(1, 7.5, 0.535, 0, DWQB_POINT_CENTROID, 0, 0, 0, 0,
                                     DWQB_POINT_SHEAR_CENTRE, 0, 0, &p),
              1);
    const double *v = Values();
    EXPECT_NEAR(p.c_N, 1 / v[DWQB_V_A], 1e-12);
    EXPECT_NEAR(p.c_My, (0.535 - v[DWQB_V_ZC]) / v[DWQB_V_I1], 1e-12);
    EXPECT_NEAR(p.c_Mz, -7.5 / v[DWQB_V_I2], 1e-12);
    EXPECT_EQ(p.c_Vy, 0);
    EXPECT_EQ(p.c_Vz, 0);
    EXPECT_EQ(p.c_T, 0);
    EXPECT_EQ(p.c_B, 0);
    EXPECT_EQ(p.c_Tw, 0);
}

// Load axes turned by beta: the moment coefficients turn with them; with the
// angle counted from the principal axis of an unturned section nothing changes.
TEST_F(Stress_Point, Turned_Load_Axes) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double c0[3], c1[3];
    _Calc_Normal_Stress_Coefficients(7.5, 30, DWQB_POINT_CENTROID, 0, 0, 0, 0, c0);
    _Calc_Normal_Stress_Coefficients(7.5, 30, DWQB_POINT_CENTROID, 0, 0, 1, M_PI / 2, c1);
    EXPECT_NEAR(c1[1], c0[2], 1e-12);
    EXPECT_NEAR(c1[2], -c0[1], 1e-12);
    // N at P0 = (7.5, 30), u0 = 7.5 and v0 = 15 from the centroid: the normal-force
    // coefficient takes c_N - v0 c_My + u0 c_Mz (the member check's convention).
    double c2[3];
    _Calc_Normal_Stress_Coefficients(7.5, 30, DWQB_POINT_ABSOLUTE, 7.5, 30, 0, 0, c2);
    EXPECT_NEAR(c2[0], c0[0] - 15 * c0[1] + 7.5 * c0[2], 1e-12);
    EXPECT_NEAR(c2[1], c0[1], 1e-12);
    EXPECT_EQ(_Calc_Normal_Stress_Coefficients(0, 0, 0, 0, 0, 0, 0, nullptr), 0);
}

// An unequal angle (phi != 0) with the load axes along y and z (angle kind 0):
// the coefficients must equal the unsymmetric bending formulas in y and z,
// sigma = M_y (I_z dz - I_yz dy)/D - M_z (I_y dy - I_yz dz)/D, D = I_y I_z - I_yz^2,
// which do not go through the principal axes at all.
TEST_F(Stress_Point, Unequal_Angle_Under_Moments_About_y_And_z) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 0, 6);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 1, 3, 1);
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const double *v = Values();
    ASSERT_GT(fabs(v[DWQB_V_PHI]), 0.1);
    double iy = v[DWQB_V_IY], iz = v[DWQB_V_IZ], iyz = v[DWQB_V_IYZ];
    double D = iy * iz - iyz * iyz;
    const double pts[][2] = {{10, 0}, {0, 6}, {5, 0.5}};
    for (const auto &pt : pts) {
        SCOPED_TRACE(testing::Message() << pt[0] << ", " << pt[1]);
        double dy = pt[0] - v[DWQB_V_YC], dz = pt[1] - v[DWQB_V_ZC];
        double c[3];
        _Calc_Normal_Stress_Coefficients(pt[0], pt[1], DWQB_POINT_CENTROID, 0, 0, 0, 0, c);
        EXPECT_NEAR(c[0], 1 / v[DWQB_V_A], 1e-12);
        EXPECT_NEAR(c[1], (iz * dz - iyz * dy) / D, 1e-9);
        EXPECT_NEAR(c[2], -(iy * dy - iyz * dz) / D, 1e-9);
    }
}

TEST_F(Stress_Point, Absolute_Points_And_Angles) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double y, z, a;
    EXPECT_EQ(Get_DWQB_Absolute_Point(1, 1, 2, &y, &z), 1);
    EXPECT_NEAR(z, 17, 1e-9);
    EXPECT_EQ(Get_DWQB_Absolute_Point(3, 1, 2, &y, &z), 0);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(Get_DWQB_Absolute_Angle(1, 0.5, &a), 1);
    EXPECT_EQ(a, 0.5);
    EXPECT_EQ(Get_DWQB_Absolute_Angle(2, 0.5, &a), 0);
    double out[5];
    EXPECT_EQ(Get_DWQB_Line_Shear_Flows(nullptr, 0, 0, 0, out), 0);
    EXPECT_EQ(out[0], 0);
    const DWQB_Line *web = Find_DWQB_Line(5);
    EXPECT_EQ(Get_DWQB_Line_Shear_Stresses(web, 0, 0, 0, out), 1);
    EXPECT_NEAR(fabs(out[1]), 0.051652, 0.005 * 0.051652);
    EXPECT_NEAR(out[4], 1 / 0.71, 1e-12);
    EXPECT_EQ(Get_DWQB_Line_Warping_Stresses(Find_DWQB_Line(1), -1, out), 1);
    EXPECT_NEAR(fabs(out[0]), 108.4875 / Values()[DWQB_V_IW], 1e-9);
    EXPECT_NEAR(out[2], 15, 1e-9);
}

TEST_F(Stress_Point, Section_Summary) {
    DWQB_Section_Summary s;
    s.A = 5;
    EXPECT_EQ(Get_DWQB_Section_Summary(&s), 0);
    EXPECT_EQ(s.A, 0);
    EXPECT_EQ(s.n_parts, 0);
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Get_DWQB_Section_Summary(&s), 1);
    // y_c and z_c are the 24th and 25th doubles.
    const double *d = (const double *)&s;
    EXPECT_EQ(d[23], s.y_c);
    EXPECT_EQ(d[24], s.z_c);
    EXPECT_NEAR(s.z_c, 15, 1e-9);
    EXPECT_EQ(s.n_parts, 1);
    EXPECT_EQ(s.n_cells, 0);
    EXPECT_NEAR(s.A, Values()[DWQB_V_A], 1e-12);
    EXPECT_NEAR(s.W_y, 557.1, 0.6);
    EXPECT_NEAR(s.I_w, 125934, 1);
    EXPECT_NEAR(s.I_T, 15.7019, 1e-4);
    EXPECT_NEAR(s.width_z, 30, 1e-9);
    EXPECT_NEAR(s.I_pM, s.I_p, 1e-6);
    EXPECT_NEAR(s.wagner_w, 0, 1e-6);
    // A centre-line computation has no outline results.
    Build_I_Section(30, 15, 0.71, 1.07, 0);
    DWQB_Definition.flags = 0;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Get_DWQB_Section_Summary(&s), 0);
    EXPECT_EQ(Get_DWQB_Section_Summary(nullptr), 0);
}

TEST_F(Stress_Point, Sampled_Extremes_And_Line_Look_Ups) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double lo[5], hi[5];
    Calc_DWQB_Outline_Stress_Extremes(DWQB_POINT_CENTROID, 0, 0, 0, 0, lo, hi);
    EXPECT_NEAR(hi[1], 15 / Values()[DWQB_V_IY], 1e-9);
    EXPECT_NEAR(lo[1], -15 / Values()[DWQB_V_IY], 1e-9);
    Calc_DWQB_Shear_Stress_Extremes(0, 0, 1, lo, hi);
    EXPECT_NEAR(fmax(fabs(lo[1]), fabs(hi[1])), 0.051652, 0.005 * 0.051652);
    Calc_DWQB_Warping_Stress_Extremes(0, 11, lo, hi);
    EXPECT_NEAR(hi[0], 108.4875 / Values()[DWQB_V_IW], 1e-9);
    double a, b;
    EXPECT_EQ(Get_DWQB_Line_Warping_Ends(99, &a, &b), 0);
    // On the outline path the table fill leaves the end ordinates in the lines.
    ASSERT_EQ(Fill_Check_Stress_Point_Table(), 0);
    ASSERT_EQ(Get_DWQB_Line_Warping_Ends(1, &a, &b), 1);
    EXPECT_NEAR(fabs(a), 108.4875, 1e-6);
    EXPECT_NEAR(b, 0, 1e-6);
    // A centre-line computation of the same lines leaves its own.
    Build_I_Section(30, 15, 0.71, 1.07, 0);
    DWQB_Definition.flags = 0;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Get_DWQB_Line_Warping_Ends(1, &a, &b), 1);
    EXPECT_NEAR(fabs(a), 15 * 28.93 / 4, 1e-6);
    EXPECT_NEAR(b, 0, 1e-6);
    int kind, first, last, fe, le;
    double ff, fl, c, t;
    ASSERT_EQ(Get_DWQB_Line_Plate_Part(5, &kind, &first, &last, &fe, &le, &ff, &fl, &c, &t), 1);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 4);
    EXPECT_EQ(Get_DWQB_Line_Plate_Part(99, &kind, &first, &last, &fe, &le, &ff, &fl, &c, &t), 0);
}

// A given warping constant (flag 0x8): the bimoment coefficient is the
// ordinate about the shear centre over the given constant, whatever pole the
// point names for its own ordinate.
TEST_F(Stress_Point, Given_Warping_Constant_Divides_The_Shear_Centre_Ordinate) {
    for (int given : {0, 1}) {
        SCOPED_TRACE(given);
        Reset_DWQB_Section();
        Add_DWQB_Node(1, 8, 0);
        Add_DWQB_Node(2, 0, 0);
        Add_DWQB_Node(3, 0, 20);
        Add_DWQB_Node(4, 8, 20);
        Add_DWQB_Line_Uniform(1, 1, 2, 1);
        Add_DWQB_Line_Uniform(2, 2, 3, 1);
        Add_DWQB_Line_Uniform(3, 3, 4, 1);
        DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH | (given ? DWQB_DEF_GIVEN_IW : 0);
        const double iw = 16062.75;
        DWQB_Values.value[DWQB_V_IW] = 4 * iw;
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        DWQB_Stress_Point p;
        // Flange tip at (8, 0); P1 at the origin, away from the shear centre.
        ASSERT_EQ(Init_DWQB_Stress_Point(1, 8, 0, 0, 1, 0, 0, 0, 0, DWQB_POINT_ABSOLUTE, 0, 0, &p),
                  1);
        EXPECT_NEAR(fabs(p.c_B), 51.7647 / (given ? 4 * iw : iw), 1e-8);
        // The point's own ordinate refers to its pole: not the shear centre's.
        EXPECT_GT(fabs(fabs(p.omega) - 51.7647), 1);
    }
}

} // namespace
