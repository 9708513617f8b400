// Centre-line path: sections computed from the centre lines of their plates
// alone, against thin-walled theory by hand.
#include <cmath>

#include "section_fixture.h"

namespace {

class Centre_Line : public Engine_Test {};

// Channel on its centre lines: flanges b = 8, web h = 20, t = 1.
void Build_Channel(int flags) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 8, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, 20);
    Add_DWQB_Node(4, 8, 20);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 2, 3, 1);
    Add_DWQB_Line_Uniform(3, 3, 4, 1);
    DWQB_Definition.flags = flags;
}

TEST_F(Centre_Line, Channel) {
    Build_Channel(0);
    std::string out = Console_Of([] { EXPECT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(Get_DWQB_Status(), 0);
    const double *v = Values();
    const double b = 8, h = 20, t = 1;
    EXPECT_NEAR(v[DWQB_V_A], 36, 1e-12);
    EXPECT_NEAR(v[DWQB_V_YC], 64.0 / 36, 1e-12);
    EXPECT_NEAR(v[DWQB_V_ZC], 10, 1e-12);
    // I_y = h^3 t / 12 + 2 b t (h/2)^2.
    EXPECT_NEAR(v[DWQB_V_IY], pow(h, 3) * t / 12 + 2 * b * t * 100, 1e-9);
    EXPECT_NEAR(v[DWQB_V_YM], -3 * b * b * t / (6 * b * t + h * t), 1e-4);
    EXPECT_NEAR(v[DWQB_V_YM], -2.82353, 1e-4);
    EXPECT_NEAR(v[DWQB_V_ZM], 10, 1e-4);
    EXPECT_NEAR(v[DWQB_V_IW], t * pow(b, 3) * h * h / 12 * (3 * b + 2 * h) / (6 * b + h), 1e-4);
    EXPECT_NEAR(v[DWQB_V_OMEGA_MIN], -51.7647, 1e-4);
    EXPECT_NEAR(v[DWQB_V_OMEGA_MAX], 51.7647, 1e-4);
    EXPECT_NEAR(v[DWQB_V_IT], 12, 1e-12);
    EXPECT_EQ(DWQB_Definition.n_cells, 0);
    EXPECT_EQ(DWQB_Definition.n_lines, 3);
    // Web at mid-height under unit V_z: S / I_y with S = b t h/2 + t (h/2)^2 / 2.
    double q = (b * t * h / 2 + t * h * h / 8) / v[DWQB_V_IY];
    EXPECT_NEAR(fabs(Find_DWQB_Line(2)->cl.q_z[5]), q, 1e-9);
    // Under V_y the largest flow is in the flange where y = y_c: t (b - y_c)^2 / 2 / I_z.
    double yc = 64.0 / 36, qy = t * (b - yc) * (b - yc) / 2 / v[DWQB_V_IZ];
    EXPECT_NEAR(fmax(fabs(v[DWQB_V_Q_MIN]), fabs(v[DWQB_V_Q_MAX])), qy, 1e-3 * qy);
}

// The same channel on both paths: the warping ordinates and the shear centre
// agree, and so do the signs of the flows.
TEST_F(Centre_Line, Channel_On_Both_Paths_Agrees) {
    Build_Channel(0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double cl[DWQB_N_VALUES];
    for (int e = 0; e < DWQB_N_VALUES; e++)
        cl[e] = Values()[e];
    Build_Channel(DWQB_DEF_OUTLINE_PATH);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    for (int e : {DWQB_V_YM, DWQB_V_ZM, DWQB_V_IW, DWQB_V_OMEGA_MIN, DWQB_V_OMEGA_MAX, DWQB_V_IT})
        EXPECT_NEAR(Values()[e], cl[e], 1e-4) << "entry " << e;
}

TEST_F(Centre_Line, Square_Tube_Bredt) {
    Build_Square_Tube(10.5, 10.5, 0.5);
    DWQB_Definition.flags = 0;
    std::string out = Console_Of([] { EXPECT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    const double b = 10, t = 0.5;
    EXPECT_EQ(DWQB_Definition.n_cells, 1);
    EXPECT_NEAR(Values()[DWQB_V_IT], 4 * b * pow(t, 3) / 3 + pow(b, 3) * t, 1e-9);
    EXPECT_NEAR(Values()[DWQB_V_IT], 501.667, 1e-3);
    // The system array keeps a_11 and, behind the right-hand sides, psi_1.
    const double *sys = DWQB_State.system;
    EXPECT_NEAR(sys[0], 4 * b / t, 1e-12);
    EXPECT_NEAR(fabs(sys[1 + 3]), b * t / 2, 1e-12);
    // Bredt flow per unit torque, psi / I_T, the same on every wall.
    for (int id = 1; id <= 4; id++)
        EXPECT_NEAR(fabs(Find_DWQB_Line(id)->cl.torsion_flow), 2.5 / Values()[DWQB_V_IT], 1e-12);
    // Symmetric: shear centre at the centroid, no warping worth the name.
    EXPECT_NEAR(Values()[DWQB_V_YM], 0, 1e-9);
    EXPECT_NEAR(Values()[DWQB_V_ZM], 5.25, 1e-9);
    // The cell flow closes each shear flow round the cell.
    for (int dir = 0; dir < 2; dir++) {
        double circ = 0;
        Build_Square_Tube(10.5, 10.5, 0.5);
        DWQB_Definition.flags = 0;
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        for (int id = 1; id <= 4; id++) {
            const DWQB_Line *l = Find_DWQB_Line(id);
            const double *q = dir ? l->cl.q_y : l->cl.q_z;
            double s = q[0] + q[10];
            for (int k = 1; k < 10; k++)
                s += (k % 2 ? 4 : 2) * q[k];
            // Lines 1 and 2 run along -y, 3 and 4 along +z: round the cell
            // (1, 2 reversed) the loop is 1, 4, -2, -3 or its reverse.
            double loop = id == 1 || id == 4 ? 1 : -1;
            circ += loop * s;
        }
        EXPECT_NEAR(circ, 0, 1e-9) << dir;
    }
}

// Doubly symmetric I-section on its centre lines: shear centre at the centroid
// and warping ordinates +-b h / 4 at the four flange tips.
TEST_F(Centre_Line, I_Section_Flange_Tips) {
    const double b = 15, h = 28.93, tf = 1.07, tw = 0.71;
    Reset_DWQB_Section();
    Add_DWQB_Node(1, b / 2, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, -b / 2, 0);
    Add_DWQB_Node(4, b / 2, h);
    Add_DWQB_Node(5, 0, h);
    Add_DWQB_Node(6, -b / 2, h);
    Add_DWQB_Line_Uniform(1, 1, 2, tf);
    Add_DWQB_Line_Uniform(2, 3, 2, tf);
    Add_DWQB_Line_Uniform(3, 4, 5, tf);
    Add_DWQB_Line_Uniform(4, 6, 5, tf);
    Add_DWQB_Line_Uniform(5, 2, 5, tw);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Values()[DWQB_V_YM], 0, 1e-9);
    EXPECT_NEAR(Values()[DWQB_V_ZM], h / 2, 1e-9);
    for (int id = 1; id <= 4; id++)
        EXPECT_NEAR(fabs(Find_DWQB_Line(id)->cl.omega_a), b * h / 4, 1e-9) << id;
    // Tips diagonally opposite have the same ordinate, tips of one flange opposite ones.
    EXPECT_NEAR(Find_DWQB_Line(1)->cl.omega_a, -Find_DWQB_Line(2)->cl.omega_a, 1e-9);
    EXPECT_NEAR(Find_DWQB_Line(1)->cl.omega_a, -Find_DWQB_Line(3)->cl.omega_a, 1e-9);
    EXPECT_NEAR(Values()[DWQB_V_IW], tf * pow(b, 3) * h * h / 24, 1e-6);
    // At the web junction the ordinate is 0.
    EXPECT_NEAR(Find_DWQB_Line(5)->cl.omega_a, 0, 1e-9);
}

// A single straight plate: I_min is regularised before the flows are formed,
// status 5 is recorded and the call still returns 0.
TEST_F(Centre_Line, Single_Plate_Records_Status_5) {
    Build_Flat_Plate(10, 1);
    DWQB_Definition.flags = 0;
    EXPECT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Get_DWQB_Status(), DWQB_SMALL_MOMENT);
    EXPECT_NEAR(Values()[DWQB_V_IZ], 1000.0 / 12, 1e-9);
    EXPECT_EQ(Values()[DWQB_V_IY], 0);
    // Finite flows: V_y through the plate gives S_z / I_z, 1.5 V/A at the middle.
    const DWQB_Line *l = Get_DWQB_First_Line();
    EXPECT_NEAR(fabs(l->cl.q_y[5]), 12.5 / (1000.0 / 12), 1e-9);
    for (int k = 0; k < DWQB_STATIONS; k++)
        EXPECT_TRUE(std::isfinite(l->cl.q_z[k]));
    // Modulus of a side with no distance is 0.
    EXPECT_EQ(Values()[DWQB_V_W1_MAX], 0);
    // The status holds until the model is cleared.
    EXPECT_EQ(Calc_DWQB_Section(), DWQB_SMALL_MOMENT);
}

// A given warping constant (flag 0x8) scales every ordinate by sqrt(given/computed).
TEST_F(Centre_Line, Given_Warping_Constant_Scales_The_Ordinates) {
    Build_Channel(0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double iw = Values()[DWQB_V_IW], w_max = Values()[DWQB_V_OMEGA_MAX];
    double tip = Find_DWQB_Line(1)->cl.omega_a;
    Build_Channel(DWQB_DEF_GIVEN_IW);
    DWQB_Values.value[DWQB_V_IW] = 4 * iw;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Values()[DWQB_V_IW], 4 * iw, 1e-9);
    EXPECT_NEAR(Values()[DWQB_V_OMEGA_MAX], 2 * w_max, 1e-9);
    EXPECT_NEAR(Find_DWQB_Line(1)->cl.omega_a, 2 * tip, 1e-9);
}

TEST_F(Centre_Line, Unconnected_Lines_Give_Status_4) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    Add_DWQB_Node(3, 0, 5);
    Add_DWQB_Node(4, 1, 5);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 3, 4, 1);
    DWQB_Values.value[DWQB_V_A] = 3;
    EXPECT_EQ(Calc_DWQB_Section(), DWQB_NOT_CONNECTED);
    EXPECT_EQ(Values()[DWQB_V_A], 3);
    EXPECT_EQ(Calc_DWQB_Section(), DWQB_NOT_CONNECTED);
}

// Two-cell box 20 x 10 with a middle web, t = 1 everywhere: Bredt for two
// cells gives psi = 200 / 30 in each, I_T = 2 * 200 * psi + sum L t^3 / 3.
void Build_Two_Cell_Box(int flags) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 20, 0);
    Add_DWQB_Node(4, 0, 10);
    Add_DWQB_Node(5, 10, 10);
    Add_DWQB_Node(6, 20, 10);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 2, 3, 1);
    Add_DWQB_Line_Uniform(3, 4, 5, 1);
    Add_DWQB_Line_Uniform(4, 5, 6, 1);
    Add_DWQB_Line_Uniform(5, 1, 4, 1);
    Add_DWQB_Line_Uniform(6, 2, 5, 1);
    Add_DWQB_Line_Uniform(7, 3, 6, 1);
    DWQB_Definition.flags = flags;
}

TEST_F(Centre_Line, Two_Cell_Box_On_Both_Paths) {
    const double it = 2 * 200 * (200.0 / 30) + 70.0 / 3;
    for (int flags : {0, (int)DWQB_DEF_OUTLINE_PATH}) {
        SCOPED_TRACE(flags);
        Build_Two_Cell_Box(flags);
        std::string out = Console_Of([] { EXPECT_EQ(Calc_DWQB_Section(), 0); });
        EXPECT_EQ(out, "");
        EXPECT_EQ(DWQB_Definition.n_cells, 2);
        EXPECT_NEAR(Values()[DWQB_V_IT], it, 1e-6 * it);
        EXPECT_NEAR(Values()[DWQB_V_YM], 10, 1e-6);
        EXPECT_NEAR(Values()[DWQB_V_ZM], 5, 1e-6);
    }
    // The middle web carries no Bredt flow.
    Build_Two_Cell_Box(0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Find_DWQB_Line(6)->cl.torsion_flow, 0, 1e-12);
    EXPECT_NEAR(fabs(Find_DWQB_Line(5)->cl.torsion_flow), (200.0 / 30) / Values()[DWQB_V_IT],
                1e-12);
}

// A hub reached again over 60 paths: 59 cells, 60 predecessors at one node
// and 60 successors at another; the slots grow, nothing is written past them.
// The same section twice reuses the grown buffers.
TEST_F(Centre_Line, Many_Cells_At_One_Node) {
    for (int round = 0; round < 2; round++) {
        Reset_DWQB_Section();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 0, 100);
        for (int i = 0; i < 60; i++) {
            Add_DWQB_Node(10 + i, i - 29.5, 50);
            Add_DWQB_Line_Uniform(100 + i, 1, 10 + i, 0.1);
            Add_DWQB_Line_Uniform(200 + i, 10 + i, 2, 0.1);
        }
        std::string out = Console_Of([] { EXPECT_EQ(Calc_DWQB_Section(), 0); });
        EXPECT_EQ(out, "");
        EXPECT_EQ(DWQB_Definition.n_cells, 59);
        EXPECT_EQ(DWQB_State.tree[0].succ.n, 60);
        EXPECT_NEAR(Values()[DWQB_V_YM], 0, 1e-6);
        EXPECT_TRUE(std::isfinite(Values()[DWQB_V_IT]));
        EXPECT_GT(Values()[DWQB_V_IT], 0);
    }
    int calls = _DWQB_Allocation_Calls();
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, 100);
    Add_DWQB_Node(3, 10, 50);
    Add_DWQB_Line_Uniform(1, 1, 3, 0.1);
    Add_DWQB_Line_Uniform(2, 3, 2, 0.1);
    Add_DWQB_Line_Uniform(3, 1, 2, 0.1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(_DWQB_Allocation_Calls(), calls);
}

// The tree or the system array cannot grow: status 7 before any value is
// written and the cell count -2 when the tree failed.
TEST_F(Centre_Line, Memory_Failure_Refuses_The_Section) {
    bool tree = false, system = false;
    for (int n = 1; n <= 30; n++) {
        Reset_DWQB_Engine();
        Build_Square_Tube(10.5, 10.5, 0.5);
        DWQB_Definition.flags = 0;
        _DWQB_Fail_Allocation(n);
        int status = Calc_DWQB_Section();
        _DWQB_Fail_Allocation(0);
        if (status == 0)
            break;
        EXPECT_EQ(status, DWQB_NO_MEMORY) << n;
        EXPECT_EQ(Values()[DWQB_V_A], 0) << n;
        EXPECT_EQ(Values()[DWQB_V_IT], 0) << n;
        if (DWQB_Definition.n_cells == -2)
            tree = true;
        else if (DWQB_Definition.n_cells == 1)
            system = true;
        // The status holds until the model is cleared.
        EXPECT_EQ(Calc_DWQB_Section(), DWQB_NO_MEMORY);
    }
    EXPECT_TRUE(tree);
    EXPECT_TRUE(system);
}

} // namespace
