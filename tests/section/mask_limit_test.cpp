#include "section/mask_laws.h"
#include "section/mask_limit.h"
#include "section/mask_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Mask_Limit : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Mask_Settings(); }
    void TearDown() override {
        Delete_Mask(mask);
        Reset_Mask_Settings();
    }

    // Rectangle b (y) x h (z) centred at the origin of one bilinear S235 line.
    void Steel_Rectangle(double b, double h) {
        Stress_Strain_Parameters p;
        Make_Bilinear_Steel_Parameters(210000, 235, 0, 0, &p);
        Stress_Strain_Line *line = New_Stress_Strain_Line(1, 2, "S235", &p);
        Add_Mask_Material(mask, line);
        Mask_Group *g = New_Mask_Area(1, line);
        const double yz[4][2] = {
            {-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
        Mask_Node *n[4];
        for (int i = 0; i < 4; i++) {
            n[i] = New_Mask_Node(i + 1, yz[i][0], yz[i][1]);
            Add_Mask_Node(mask, n[i]);
        }
        for (int i = 0; i < 4; i++) {
            Mask_Edge *e = New_Mask_Edge(i + 1, n[i], n[(i + 1) % 4], 0);
            Add_Mask_Edge(mask, e);
            Add_Group_Edge(g, e);
        }
        Add_Mask_Group(mask, g);
    }

    Cross_Section_Mask *mask = New_Mask(1, 0);
};

// The elastic core at the limit strain 150 mm/m reduces the plastic moment by
// (ey / eu)^2 / 3 (textbook elastic-perfectly plastic rectangle).
const double CORE = 1. - (1.1190476190476 / 150.) * (1.1190476190476 / 150.) / 3.;

TEST_F(Mask_Limit, Plastic_Rectangle_Resistances) {
    Steel_Rectangle(0.1, 0.2);
    struct Case {
        double F[4];
        double lambda;
    };
    const Case cases[] = {
        {{0, 1, 0, 0}, 235. * CORE},                                // 234.99564 kNm
        {{0, -1, 0, 0}, 235. * CORE}, {{0, 0, 1, 0}, 117.5 * CORE}, // 117.49782 kNm
        {{1, 0, 0, 0}, 4700.},        {{-1, 0, 0, 0}, 4700.},
        {{2350, 176.25, 0, 0}, 1.}, // n^2 + m = 1 with n = 0.5, m = 0.75
    };
    // The default residual tolerance 1e-4 lets a pure axial limit plane keep its far
    // edge elastic (0.15 % below the squash load, on the safe side); 1e-6 is exact.
    const Mask_Search_Options tight = {1e-6, 100};
    for (const Case &c : cases) {
        Mask_Limit_Result r = {};
        const int ok = Calc_Mask_Limit_State(mask, c.F, 1., &tight, &r, 0);
        EXPECT_NE(ok, 0) << c.F[0] << " " << c.F[1] << " " << c.F[2];
        EXPECT_NEAR(r.load_factor, c.lambda, 0.0005 * c.lambda)
            << c.F[0] << " " << c.F[1] << " " << c.F[2];
        EXPECT_EQ(r.status, 0);
        EXPECT_NEAR(r.utilisation, 1., 1e-4);
        // The resultants of the limit plane are the factored load.
        const double size = fabs(r.forces.N) + fabs(r.forces.My) + fabs(r.forces.Mz);
        EXPECT_NEAR(r.forces.N, r.load_factor * c.F[0], 1e-5 * size);
        EXPECT_NEAR(r.forces.My, r.load_factor * c.F[1], 1e-5 * size);
        EXPECT_NEAR(r.forces.Mz, r.load_factor * c.F[2], 1e-5 * size);
        EXPECT_EQ(mask->local.phi, 0.);
    }
    EXPECT_NEAR(235. * CORE, 234.99564, 1e-5);
}

TEST_F(Mask_Limit, Load_Scale_Does_Not_Change_The_Resistance) {
    Steel_Rectangle(0.1, 0.2);
    const double tiny[4] = {0, 1e-9, 0, 0};
    Mask_Limit_Result r = {};
    ASSERT_NE(Calc_Mask_Limit_State(mask, tiny, 1., nullptr, &r, 0), 0);
    EXPECT_NEAR(r.load_factor * 1e-9, 235. * CORE, 0.0005 * 235.);
}

TEST_F(Mask_Limit, Plane_For_Forces_Of_The_Elastic_Rectangle) {
    Steel_Rectangle(0.1, 0.2);
    const double F[4] = {1175, 88.125, 0, 0};
    double plane[4];
    ASSERT_EQ(Calc_Mask_Plane_For_Forces(mask, F, plane), 1);
    // eps0 = N / EA, kappa = M / EI in mm/m and mm/m per m.
    EXPECT_NEAR(plane[0], M_PI / 2, 1e-5 * M_PI / 2);
    EXPECT_NEAR(plane[1], 0.2797619, 1e-5 * 0.2797619);
    EXPECT_NEAR(plane[2], 6.2946429, 1e-5 * 6.2946429);
    EXPECT_EQ(plane[3], 0.);

    // Plastic: the plane found gives the forces back.
    const double G[4] = {-1000, 0, 90, 0};
    ASSERT_EQ(Calc_Mask_Plane_For_Forces(mask, G, plane), 1);
    const Polar_Strain_Plane p = {plane[0], plane[1], plane[2], plane[3]};
    Mask_Resultants r;
    Calc_Mask_Resultants(mask, &p, 1., &r);
    EXPECT_NEAR(r.N, -1000, 1e-3);
    EXPECT_NEAR(r.Mz, 90, 1e-4);
    EXPECT_NEAR(r.My, 0, 1e-4);

    // Beyond the resistance: no plane.
    const double H[4] = {0, 300, 0, 0};
    EXPECT_EQ(Calc_Mask_Plane_For_Forces(mask, H, plane), 0);
    EXPECT_EQ(Initial_Strain_Factor, 1.0);
}

TEST_F(Mask_Limit, First_Method_Only_Counts_A_Negative_Factor_As_Failure) {
    Steel_Rectangle(0.1, 0.2);
    // A start plane on the limit whose resultants point against the load: the direction
    // residuals vanish at once, the projected factor is negative.
    const double F[4] = {0, 1, 0, 0};
    const Polar_Strain_Plane backwards = {3 * M_PI / 2, 0, 150. / 0.1, 0};
    Mask_Limit_Result r = {};
    r.plane = backwards;
    EXPECT_EQ(Calc_Mask_Limit_State(mask, F, 1., nullptr, &r, 1 | 2), 0);
    EXPECT_NEAR(r.load_factor, -235. * CORE, 1e-6 * 235.);
    EXPECT_EQ(r.status, 0);

    // Without flag 2 the other methods find the positive resistance.
    r = {};
    r.plane = backwards;
    EXPECT_NE(Calc_Mask_Limit_State(mask, F, 1., nullptr, &r, 1), 0);
    EXPECT_NEAR(r.load_factor, 235. * CORE, 0.0005 * 235.);
}

TEST_F(Mask_Limit, Direction_Basis) {
    const double axial[4] = {5, 0, 0, 0};
    Build_Load_Direction_Basis(axial);
    const double(*b)[4] = Get_Load_Direction_Basis();
    EXPECT_EQ(b[0][0], 1.);
    for (int i = 1; i < 4; i++)
        EXPECT_EQ(b[i][i], 1.) << i; // My', Mz', B axes
    const double general[4] = {1, 2, -3, 0.5};
    Build_Load_Direction_Basis(general);
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            double d = 0;
            for (int k = 0; k < 4; k++)
                d += b[i][k] * b[j][k];
            EXPECT_NEAR(d, i == j ? 1. : 0., 1e-14) << i << j;
        }
    const double zero[4] = {0, 0, 0, 0};
    Build_Load_Direction_Basis(zero);
    EXPECT_EQ(b[0][0], 1.);
}

TEST_F(Mask_Limit, Ultimate_State_Search_And_Counters) {
    Steel_Rectangle(0.1, 0.2);
    Set_Mask_Search_Counting(1);
    Reset_Mask_Search_Counters();
    const double F[4] = {0, 1, 0, 0};
    Ultimate_State_Result r = {};
    ASSERT_NE(Calc_Mask_Ultimate_State(mask, F, 1., nullptr, &r, 0), 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.state.angle, M_PI / 2, 1e-3);
    // The ultimate states of steel reach 150 mm/m at both edges at t = 16 only.
    EXPECT_NEAR(r.state.t, 16., 1e-3);
    EXPECT_NEAR(r.load_factor, 235. * CORE, 0.0005 * 235.);
    long evaluations, tangents;
    Get_Mask_Search_Counters(&evaluations, &tangents);
    EXPECT_GT(evaluations, 0);
    EXPECT_EQ(Set_Mask_Search_Counting(0), 1);
}

TEST_F(Mask_Limit, Null_Arguments) {
    const double F[4] = {1, 0, 0, 0};
    Mask_Limit_Result r = {};
    r.load_factor = 7;
    EXPECT_EQ(Calc_Mask_Limit_State(nullptr, F, 1., nullptr, &r, 0), 0);
    EXPECT_EQ(r.load_factor, 7.);
    EXPECT_EQ(Calc_Mask_Limit_State(mask, nullptr, 1., nullptr, &r, 0), 0);
    Equilibrium_Plane_Result e = {};
    EXPECT_EQ(Find_Mask_Equilibrium_Plane_Safe(nullptr, F, 1., nullptr, &e, 0), 0);
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(Find_Mask_Equilibrium_Plane_Safe(mask, F, 1., nullptr, nullptr, 0), 0);
}

} // namespace

namespace {

class Mask_Warping_Limit : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Mask_Settings(); }
    void TearDown() override {
        Delete_Mask(mask);
        Reset_Mask_Settings();
    }
    Mask_Group *Plate(Stress_Strain_Line *line, double yc, double zc, double b, double h) {
        Mask_Group *g = New_Mask_Area(Count_Mask_Groups(mask) + 1, line);
        const double yz[4][2] = {{yc - b / 2, zc - h / 2},
                                 {yc + b / 2, zc - h / 2},
                                 {yc + b / 2, zc + h / 2},
                                 {yc - b / 2, zc + h / 2}};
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
        return g;
    }
    Cross_Section_Mask *mask = New_Mask(1, 0);
};

// Two flanges of an I-section (b 150, tf 10.7, flange centres 289.3 mm apart) with the
// warping ordinate omega = y z of each flange: the plastic bimoment is the flanges' plastic
// moments about their own axes times the distance of the flanges.
TEST_F(Mask_Warping_Limit, Plastic_Bimoment_Of_Two_Flanges) {
    Set_Mask_Mode(MASK_MODE_WARPING);
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(210000, 235, 0, 0, &p);
    Stress_Strain_Line *line = New_Stress_Strain_Line(1, 2, "S235", &p);
    Add_Mask_Material(mask, line);
    const double b = 0.15, tf = 0.0107, hf = 0.2893;
    Mask_Group *top = Plate(line, 0, hf / 2, b, tf);
    Mask_Group *bottom = Plate(line, 0, -hf / 2, b, tf);
    const Group_Warping_Plane wt = {0, hf / 2, 0, WARPING_PLANE_PRESENT};
    const Group_Warping_Plane wb = {0, -hf / 2, 0, WARPING_PLANE_PRESENT};
    Set_Group_Warping_Plane(top, &wt);
    Set_Group_Warping_Plane(bottom, &wb);
    const Law_Options o = {LAW_WARPING, 0};
    Set_Mask_Law_Options(mask, &o);
    Update_Mask(mask, 0);
    ASSERT_EQ(Has_Mask_Warping(mask), 1);

    const double Bpl = hf * 235000. * tf * b * b / 4.; // 4.0923 kNm^2
    const double F[4] = {0, 0, 0, 1};
    Mask_Limit_Result r = {};
    const Mask_Search_Options tight = {1e-6, 100};
    ASSERT_NE(Calc_Mask_Limit_State(mask, F, 1., &tight, &r, 0), 0);
    EXPECT_NEAR(r.load_factor, Bpl * CORE, 0.0005 * Bpl);
    EXPECT_NE(r.plane.w, 0.);
    EXPECT_NEAR(r.forces.B, r.load_factor, 1e-4 * r.load_factor);
    EXPECT_NEAR(r.forces.N, 0., 1e-3);

    // The elastic equilibrium plane of a small bimoment: w = -B / (E Iw) (eps = -w omega).
    const double Iw = 2. * (hf / 2) * (hf / 2) * tf * b * b * b / 12.;
    double plane[4];
    const double G[4] = {0, 0, 0, 0.5};
    ASSERT_EQ(Calc_Mask_Plane_For_Forces(mask, G, plane), 1);
    EXPECT_NEAR(plane[3], -0.5 / (210000. * Iw), 1e-5 * 0.5 / (210000. * Iw));
    EXPECT_NEAR(plane[2], 0., 1e-6);
}

TEST_F(Mask_Warping_Limit, Zero_Forces_Give_A_Plane_Without_Resultants) {
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(210000, 235, 0, 0, &p);
    Stress_Strain_Line *line = New_Stress_Strain_Line(1, 2, "S235", &p);
    Add_Mask_Material(mask, line);
    Plate(line, 0.1, 0.2, 0.1, 0.3);
    const double F[4] = {0, 0, 0, 0};
    Equilibrium_Plane_Result e = {};
    ASSERT_EQ(Find_Mask_Equilibrium_Plane_Safe(mask, F, 1., nullptr, &e, 2), 1);
    Mask_Resultants r;
    Calc_Mask_Resultants(mask, &e.plane, 1., &r);
    EXPECT_NEAR(r.N, 0., 1e-2);
    EXPECT_NEAR(r.My, 0., 1e-3);
    EXPECT_NEAR(r.Mz, 0., 1e-3);
}

} // namespace
