#include <cmath>
#include <functional>
#include <vector>

#include "section/line_geometry.h"
#include "section_fixture.h"

namespace {

using Section_Values = Engine_Test;

// IPE 300 as the member check builds it, against the published table values
// (EN 10365 dimensions; A 53.81 cm2, I_y 8356 cm4, I_z 603.8 cm4, W_el,y 557.1 cm3).
TEST_F(Section_Values, IPE_300_Matches_The_Published_Table) {
    std::string out = Console_Of([] {
        Build_IPE_300();
        EXPECT_EQ(Calc_DWQB_Section(), 0);
    });
    EXPECT_EQ(out, "");
    const double *v = Values();
    EXPECT_NEAR(v[DWQB_V_A], 53.81, 53.81e-3);
    EXPECT_NEAR(v[DWQB_V_IY], 8356, 8.356);
    EXPECT_NEAR(v[DWQB_V_IZ], 603.8, 0.6038);
    EXPECT_NEAR(v[DWQB_V_W1_MAX], 557.1, 0.5571);
    EXPECT_NEAR(v[DWQB_V_W1_MIN], -557.1, 0.5571);
    // The exact outline with its four root fillets: 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r^2.
    EXPECT_NEAR(v[DWQB_V_A], 2 * 15 * 1.07 + (30 - 2 * 1.07) * 0.71 + (4 - M_PI) * 1.5 * 1.5, 1e-3);
    EXPECT_NEAR(v[DWQB_V_YC], 0, 1e-6);
    EXPECT_NEAR(v[DWQB_V_ZC], 15, 1e-6);
    EXPECT_EQ(v[DWQB_V_PHI], 0);
    EXPECT_NEAR(v[DWQB_V_I1], v[DWQB_V_IY], 1e-9);
    EXPECT_NEAR(v[DWQB_V_I2], v[DWQB_V_IZ], 1e-9);
    EXPECT_NEAR(v[DWQB_V_IYZ], 0, 1e-6);
    EXPECT_NEAR(v[DWQB_V_IP], v[DWQB_V_IY] + v[DWQB_V_IZ], 1e-9);
    EXPECT_NEAR(v[DWQB_V_W2_MAX], v[DWQB_V_IZ] / 7.5, 1e-6);
    EXPECT_NEAR(v[DWQB_V_IP_A], (v[DWQB_V_IY] + v[DWQB_V_IZ]) / v[DWQB_V_A], 1e-9);
    EXPECT_NEAR(v[DWQB_V_Y_MIN], -7.5, 1e-9);
    EXPECT_NEAR(v[DWQB_V_Y_MAX], 7.5, 1e-9);
    EXPECT_NEAR(v[DWQB_V_Z_MIN], 0, 1e-9);
    EXPECT_NEAR(v[DWQB_V_Z_MAX], 30, 1e-9);
    EXPECT_EQ(v[DWQB_V_T_MAX], 1.07);
    // Open plates without fillets: sum of L t^3 / 3 over the centre lines.
    EXPECT_NEAR(v[DWQB_V_IT], 4 * 7.5 * pow(1.07, 3) / 3 + 28.93 * pow(0.71, 3) / 3, 1e-4);
    EXPECT_NEAR(v[DWQB_V_IT], 15.7019, 1e-4);
    // Plastic axes and moduli of the centre-line strips (hand calculation:
    // 4 * 7.5 * 1.07 * 14.465 + 0.71 * 14.465^2 and 4 * 7.5 * 1.07 * 3.75 + 28.93 * 0.71^2 / 4).
    EXPECT_NEAR(v[DWQB_V_PL_AXIS_Y], 0, 1e-9);
    EXPECT_NEAR(v[DWQB_V_PL_AXIS_Z], 15, 1e-9);
    EXPECT_NEAR(v[DWQB_V_WPL_Y], 612.884, 1e-3);
    EXPECT_NEAR(v[DWQB_V_WPL_Z], 124.021, 1e-3);
    // Open section: no closed-cell torsion flow.
    EXPECT_EQ(v[DWQB_V_TAU_T_MIN], 0);
    EXPECT_EQ(v[DWQB_V_TAU_T_MAX], 0);
    // The published perimeter of IPE 300 is 1.160 m2/m.
    EXPECT_NEAR(Get_DWQB_Result_Root()->integrals[DWQB_I_PERIM_OUTER], 116.0, 0.05);
    EXPECT_EQ(Get_DWQB_Result_Root()->integrals[DWQB_I_PERIM_INNER], 0);
}

// HE 300 B from its dimensions (h 30, b 30, t_w 1.1, t_f 1.9, r 2.7): published
// A 149.1 cm2, I_y 25170 cm4; from the dimensions 149.08 and 25166.
TEST_F(Section_Values, HE_300_B_Matches_Its_Dimensions) {
    Build_I_Section(30, 30, 1.1, 1.9, 2.7);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Values()[DWQB_V_A], 149.08, 149.08e-3);
    EXPECT_NEAR(Values()[DWQB_V_IY], 25166, 25.166);
    EXPECT_NEAR(Values()[DWQB_V_A], 149.1, 0.1491);
    EXPECT_NEAR(Values()[DWQB_V_IY], 25170, 25.17);
}

// The open torsion constant with the fillet correction (not used for I_T yet)
// against the published values, which include the fillets: IPE 300 20.12 cm4,
// HE 300 B 185.0 cm4.
TEST_F(Section_Values, Fillet_Corrected_Torsion_Constant_Is_Near_The_Published_One) {
    struct Case {
        double h, b, tw, tf, r, published;
    };
    for (const Case &c :
         {Case{30, 15, 0.71, 1.07, 1.5, 20.12}, Case{30, 30, 1.1, 1.9, 2.7, 185.0}}) {
        SCOPED_TRACE(c.published);
        Build_I_Section(c.h, c.b, c.tw, c.tf, c.r);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        const double *root = Get_DWQB_Result_Root()->integrals;
        EXPECT_GT(root[DWQB_I_IT_FILLETS], root[DWQB_I_IT_OPEN]);
        EXPECT_NEAR(root[DWQB_I_IT_FILLETS], c.published, 0.03 * c.published);
    }
}

TEST_F(Section_Values, Square_Tube_Has_Outer_And_Inner_Perimeter) {
    Build_Square_Tube(10.5, 10.5, 0.5);
    std::string out = Console_Of([] { EXPECT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    // Corner points come from the solver: 1e-6 on points, a little more on sums.
    const double *v = Values();
    // 10.5^2 - 9.5^2 and (10.5^4 - 9.5^4)/12.
    EXPECT_NEAR(v[DWQB_V_A], 20, 1e-5);
    EXPECT_NEAR(v[DWQB_V_IY], 334.1666667, 1e-4);
    EXPECT_NEAR(v[DWQB_V_IZ], 334.1666667, 1e-4);
    const double *root = Get_DWQB_Result_Root()->integrals;
    EXPECT_NEAR(root[DWQB_I_PERIM_OUTER], 42, 1e-5);
    EXPECT_NEAR(root[DWQB_I_PERIM_INNER], 38, 1e-5);
    EXPECT_EQ(DWQB_Definition.n_cells, 1);
}

// A tube as the member check models it: a ring of 32 straight lines. Its faces
// are regular polygons of apothem r = a -+ t/2 (a = rho cos(pi/32)): perimeter
// 64 r tan(pi/32); the ring's area is 64 rho t sin(pi/32), 0.16 % below the
// circular tube pi (d - t) t; a polygon of n triangles with half-side h = r tan(pi/n)
// has the polar moment n (h r^3/2 + h^3 r/6).
TEST_F(Section_Values, Tube_Of_32_Lines) {
    const double d = 20, t = 1, rho = d / 2 - t / 2, tn = tan(M_PI / 32);
    Reset_DWQB_Section();
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    for (int k = 0; k < 32; k++)
        Add_DWQB_Node(k + 1, rho * sin(k * M_PI / 16), rho * cos(k * M_PI / 16));
    for (int k = 0; k < 32; k++)
        Add_DWQB_Line_Uniform(k + 1, k + 1, (k + 1) % 32 + 1, t);
    std::string out = Console_Of([] { ASSERT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    const double a = rho * cos(M_PI / 32), r_o = a + t / 2, r_i = a - t / 2;
    EXPECT_NEAR(Values()[DWQB_V_A], 64 * rho * t * sin(M_PI / 32), 1e-5);
    EXPECT_NEAR(Values()[DWQB_V_A], M_PI * (d - t) * t, 0.002 * M_PI * (d - t) * t);
    EXPECT_NEAR(Values()[DWQB_V_YC], 0, 1e-6);
    EXPECT_NEAR(Values()[DWQB_V_ZC], 0, 1e-6);
    auto polar = [&](double r) {
        double h = r * tn;
        return 32 * (h * r * r * r / 2 + h * h * h * r / 6);
    };
    double iy = (polar(r_o) - polar(r_i)) / 2;
    EXPECT_NEAR(Values()[DWQB_V_IY], iy, 1e-4);
    EXPECT_NEAR(Values()[DWQB_V_IZ], iy, 1e-4);
    const double *root = Get_DWQB_Result_Root()->integrals;
    EXPECT_NEAR(root[DWQB_I_PERIM_OUTER], 64 * r_o * tn, 1e-5);
    EXPECT_NEAR(root[DWQB_I_PERIM_INNER], 64 * r_i * tn, 1e-5);
}

TEST_F(Section_Values, Flat_Plate_Is_A_Rectangle) {
    Build_Flat_Plate(20, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const double *v = Values();
    EXPECT_NEAR(v[DWQB_V_A], 20, 1e-9);
    EXPECT_NEAR(v[DWQB_V_IY], 20.0 / 12, 1e-9);
    EXPECT_NEAR(v[DWQB_V_IZ], 20.0 * 400 / 12, 1e-9);
    EXPECT_NEAR(v[DWQB_V_IT], 20.0 / 3 * 1, 1e-9);
    EXPECT_NEAR(v[DWQB_V_IT], 6.66667, 1e-5);
    EXPECT_NEAR(v[DWQB_V_Y_MIN], -10, 1e-12);
    EXPECT_NEAR(v[DWQB_V_Y_MAX], 10, 1e-12);
    EXPECT_NEAR(v[DWQB_V_Z_MIN], -0.5, 1e-12);
    EXPECT_NEAR(v[DWQB_V_Z_MAX], 0.5, 1e-12);
    EXPECT_EQ(v[DWQB_V_T_MAX], 1);
    const double *root = Get_DWQB_Result_Root()->integrals;
    EXPECT_NEAR(root[DWQB_I_PERIM_OUTER], 42, 1e-9);
    EXPECT_EQ(root[DWQB_I_PERIM_INNER], 0);
    EXPECT_EQ(root[DWQB_I_T_MIN], 1);
    EXPECT_EQ(root[DWQB_I_T_MAX], 1);
    // A strip lying along the axis: h t^2 / 4 (flat bar), and b^2 t / 4.
    EXPECT_NEAR(v[DWQB_V_WPL_Y], 20.0 * 1 / 4, 1e-9);
    EXPECT_NEAR(v[DWQB_V_WPL_Z], 400.0 / 4, 1e-9);
}

// The centre-line third moments about the model's origin. A straight tapered
// strip along y (t from 1 to 3 over L = 10): int y^3 t dy = t0 L^4/4 + (t1 - t0) L^4/5
// = 2500 + 4000. A semicircle of radius 2 (t 0.2) from (-2, 0) over (0, 2):
// int z^3 = t R^4 int sin^3 = 4/3 t R^4, int y^2 z = 2/3 t R^4, int y^3 = int y z^2 = 0.
// Its n_sub of 20 takes four Gauss sub-intervals; one alone misses by about 1e-4.
TEST_F(Section_Values, Centre_Line_Third_Moments_Of_Straight_And_Arc_Lines) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Line_Plate_Data p = {};
    p.t_start = 1;
    p.t_end = 3;
    Add_DWQB_Line(1, 0, 1, 2, &p);
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const double *root = Get_DWQB_Result_Root()->integrals;
    EXPECT_NEAR(root[DWQB_I_C_YYY], 6500, 1e-9 * 6500);
    EXPECT_NEAR(root[DWQB_I_C_ZZZ], 0, 1e-9);
    EXPECT_EQ(root[DWQB_I_T_MIN], 1);
    EXPECT_EQ(root[DWQB_I_T_MAX], 3);
    // Exact int t^3/3 ds of the linear thickness: L/3 t_m (t_m^2 + dt^2/4) = 10/3 * 2 * 5.
    EXPECT_NEAR(root[DWQB_I_IT_OPEN], 100.0 / 3, 1e-9);

    Reset_DWQB_Section();
    Add_DWQB_Node(1, -2, 0);
    Add_DWQB_Node(2, 2, 0);
    Line_Plate_Data a = {};
    a.t_start = a.t_end = 0.2;
    a.sagitta = 2;
    DWQB_Line *l = Add_DWQB_Line(1, 0, 1, 2, &a);
    ASSERT_EQ(l->geometry.n_sub, 20);
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    root = Get_DWQB_Result_Root()->integrals;
    double tr4 = 0.2 * 16;
    EXPECT_NEAR(root[DWQB_I_C_ZZZ], 4.0 / 3 * tr4, 1e-8 * tr4);
    EXPECT_NEAR(root[DWQB_I_C_YYZ], 2.0 / 3 * tr4, 1e-8 * tr4);
    EXPECT_NEAR(root[DWQB_I_C_YYY], 0, 1e-9);
    EXPECT_NEAR(root[DWQB_I_C_YZZ], 0, 1e-9);
}

// A tee without fillets, flange 10 x 1 centred on z = 0 and web 1 x 9.5 above it: the
// outline is the two rectangles, so by their closed-form moments A = 19.5,
// z_c = 49.875/19.5, I_y = 206.56010, and the Wagner term of axis 1 (about the centroid)
// int v (u^2 + v^2) dA / I_1 = 377.75148/206.56010 = 1.828773; that of axis 2 is 0.
TEST_F(Section_Values, Tee_Wagner_Term_Against_The_Rectangles) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, -5, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 5, 0);
    Add_DWQB_Node(4, 0, 10);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 2, 3, 1);
    Add_DWQB_Line_Uniform(3, 2, 4, 1);
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const double *v = Values();
    EXPECT_NEAR(v[DWQB_V_A], 19.5, 1e-9);
    EXPECT_NEAR(v[DWQB_V_ZC], 49.875 / 19.5, 1e-9);
    EXPECT_NEAR(v[DWQB_V_IY], 206.5600962, 1e-6);
    EXPECT_NEAR(v[DWQB_V_IZ], 84.125, 1e-9);
    EXPECT_NEAR(v[DWQB_V_WAGNER_1], 1.8287728, 1e-6);
    EXPECT_NEAR(v[DWQB_V_WAGNER_2], 0, 1e-9);
}

TEST_F(Section_Values, Turned_Section_Keeps_Its_Principal_Values) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double a = Values()[DWQB_V_A], i1 = Values()[DWQB_V_I1], i2 = Values()[DWQB_V_I2];
    double iy = Values()[DWQB_V_IY], iz = Values()[DWQB_V_IZ];

    Build_IPE_300();
    DWQB_Transform turn = {0, 0, M_PI / 6};
    EXPECT_EQ(Transform_DWQB_Model(&turn), 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Values()[DWQB_V_PHI], M_PI / 6, 1e-9);
    EXPECT_NEAR(Values()[DWQB_V_A], a, 1e-6 * a);
    EXPECT_NEAR(Values()[DWQB_V_I1], i1, 1e-6 * i1);
    EXPECT_NEAR(Values()[DWQB_V_I2], i2, 1e-6 * i2);

    Build_IPE_300();
    DWQB_Transform quarter = {0, 0, M_PI / 2};
    Transform_DWQB_Model(&quarter);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Values()[DWQB_V_IY], iz, 1e-6 * iz);
    EXPECT_NEAR(Values()[DWQB_V_IZ], iy, 1e-6 * iy);
    // Centroid (0, 15) turned by a quarter: (-15, 0).
    EXPECT_NEAR(Values()[DWQB_V_YC], -15, 1e-6);
    EXPECT_NEAR(Values()[DWQB_V_ZC], 0, 1e-6);
}

TEST_F(Section_Values, Transform_Moves_First_Then_Turns) {
    Reset_DWQB_Section();
    DWQB_Node *n = Add_DWQB_Node(1, 1, 2);
    DWQB_Transform move = {3, -1, 0};
    Transform_DWQB_Model(&move);
    EXPECT_DOUBLE_EQ(n->y, 4);
    EXPECT_DOUBLE_EQ(n->z, 1);
    DWQB_Transform turn = {0, 0, M_PI / 2};
    Transform_DWQB_Model(&turn);
    EXPECT_NEAR(n->y, -1, 1e-12);
    EXPECT_NEAR(n->z, 4, 1e-12);
}

struct Status_Case {
    const char *name;
    void (*build)();
    int status;
};

// A stopped computation keeps its status until the model is cleared, and the
// values are left as they were.
TEST_F(Section_Values, Failed_Models_Keep_Their_Status) {
    const Status_Case cases[] = {
        {"empty", [] { Reset_DWQB_Section(); }, DWQB_EMPTY},
        {"nodes only",
         [] {
             Reset_DWQB_Section();
             Add_DWQB_Node(1, 0, 0);
         },
         DWQB_EMPTY},
        {"zero length",
         [] {
             Reset_DWQB_Section();
             Add_DWQB_Node(1, 2, 3);
             Add_DWQB_Node(2, 2, 3);
             Add_DWQB_Line_Uniform(1, 1, 2, 1);
         },
         DWQB_ZERO_LENGTH},
        {"zero thickness",
         [] {
             Reset_DWQB_Section();
             Add_DWQB_Node(1, 0, 0);
             Add_DWQB_Node(2, 1, 0);
             Add_DWQB_Line_Uniform(1, 1, 2, 0);
         },
         DWQB_BAD_THICKNESS},
        {"unknown node",
         [] {
             Reset_DWQB_Section();
             Add_DWQB_Node(1, 0, 0);
             Add_DWQB_Line_Uniform(1, 1, 7, 1);
         },
         DWQB_UNKNOWN_NODE},
    };
    for (const Status_Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
        DWQB_Values.value[DWQB_V_A] = 123;
        EXPECT_EQ(Calc_DWQB_Section(), c.status);
        EXPECT_EQ(Calc_DWQB_Section(), c.status);
        EXPECT_EQ(Get_DWQB_Status(), c.status);
        EXPECT_EQ(Values()[DWQB_V_A], 123);
    }
    // A reset clears it.
    Build_Flat_Plate(2, 1);
    EXPECT_EQ(Calc_DWQB_Section(), 0);
}

TEST_F(Section_Values, Without_The_Outline_Path_The_Centre_Lines_Are_Used) {
    Build_Flat_Plate(2, 1);
    DWQB_Definition.flags = 0;
    DWQB_Values.value[DWQB_V_A] = 7;
    EXPECT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Values()[DWQB_V_A], 2);
    EXPECT_EQ(Get_DWQB_Result_Root(), nullptr);
    EXPECT_EQ(Get_DWQB_First_Line()->result, nullptr);
    // On its centre line a single plate has I_y = 0: status 5 is recorded and
    // the call still succeeds.
    EXPECT_EQ(Get_DWQB_Status(), DWQB_SMALL_MOMENT);
    Build_Flat_Plate(2, 1);
    // The process-wide switch takes the outline path whatever the flags say.
    DWQB_Full_Values_Switch = 1;
    EXPECT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Values()[DWQB_V_A], 2, 1e-12);
}

// When the result tree cannot grow the section is refused with status 7 and
// the values stay; the status holds until the model is cleared.
TEST_F(Section_Values, Result_Buffer_Failure_Is_Reported) {
    for (int fail_at : {1, 2}) {
        SCOPED_TRACE(fail_at);
        Reset_DWQB_Engine();
        Build_IPE_300();
        DWQB_Values.value[DWQB_V_A] = 5;
        _DWQB_Fail_Allocation(fail_at); // 1: result block, 2: shear lines
        EXPECT_EQ(Calc_DWQB_Section(), DWQB_NO_MEMORY);
        _DWQB_Fail_Allocation(0);
        EXPECT_EQ(Values()[DWQB_V_A], 5);
        EXPECT_EQ(Calc_DWQB_Section(), DWQB_NO_MEMORY);
        Build_IPE_300();
        EXPECT_EQ(Calc_DWQB_Section(), 0);
        EXPECT_NEAR(Values()[DWQB_V_A], 53.81, 0.01);
    }
}

TEST_F(Section_Values, A_Second_Section_Takes_No_Allocation) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    int calls = _DWQB_Allocation_Calls();
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    Build_Flat_Plate(3, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(_DWQB_Allocation_Calls(), calls);
}

TEST_F(Section_Values, Given_Values_Are_Kept) {
    // 0x2 with a centroid and angle of 0: I_y = I_1, I_z = I_2, I_yz = 0 exactly.
    Build_Flat_Plate(20, 1);
    DWQB_Definition.flags |= DWQB_DEF_GIVEN_PRINCIPAL | DWQB_DEF_GIVEN_IT | DWQB_DEF_GIVEN_WPL;
    double *v = DWQB_Values.value;
    v[DWQB_V_A] = 21;
    v[DWQB_V_I1] = 2;
    v[DWQB_V_I2] = 700;
    v[DWQB_V_W1_MAX] = 4;
    v[DWQB_V_W1_MIN] = -4;
    v[DWQB_V_IT] = 0; // not positive: the computed one stays
    v[DWQB_V_WPL_Y] = 6;
    v[DWQB_V_WPL_Z] = 0; // one modulus 0: both computed
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(v[DWQB_V_A], 21);
    EXPECT_EQ(v[DWQB_V_IY], 2);
    EXPECT_EQ(v[DWQB_V_IZ], 700);
    EXPECT_EQ(v[DWQB_V_IYZ], 0);
    EXPECT_EQ(v[DWQB_V_ZZ0], 2);
    EXPECT_EQ(v[DWQB_V_W1_MAX], 4);
    EXPECT_EQ(v[DWQB_V_W1_MIN], -4);
    EXPECT_NEAR(v[DWQB_V_IT], 20.0 / 3, 1e-9);
    EXPECT_NEAR(v[DWQB_V_WPL_Y], 5, 1e-9);

    // A turned given principal system and both plastic moduli.
    Build_Flat_Plate(20, 1);
    DWQB_Definition.flags |= DWQB_DEF_GIVEN_PRINCIPAL | DWQB_DEF_GIVEN_WPL | DWQB_DEF_GIVEN_IW;
    v[DWQB_V_A] = 10;
    v[DWQB_V_YC] = 1;
    v[DWQB_V_ZC] = 0;
    v[DWQB_V_PHI] = M_PI / 2;
    v[DWQB_V_I1] = 2;
    v[DWQB_V_I2] = 8;
    v[DWQB_V_WPL_Y] = 6;
    v[DWQB_V_WPL_Z] = 7;
    v[DWQB_V_IW] = 50;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(v[DWQB_V_IY], 8, 1e-12);
    EXPECT_NEAR(v[DWQB_V_IZ], 2, 1e-12);
    EXPECT_NEAR(v[DWQB_V_YY0], 2 + 10, 1e-12);
    EXPECT_NEAR(v[DWQB_V_SY], 10, 1e-12);
    EXPECT_EQ(v[DWQB_V_WPL_Y], 6);
    EXPECT_EQ(v[DWQB_V_WPL_Z], 7);
    EXPECT_EQ(v[DWQB_V_IW], 50);
    EXPECT_GE(v[DWQB_V_IW_CENTROID], 50);
}

// A given area of 0 leaves no axis to search: the centroid and zero moduli.
TEST_F(Section_Values, Zero_Given_Area_Gives_Zero_Plastic_Moduli) {
    Build_Flat_Plate(20, 1);
    DWQB_Definition.flags |= DWQB_DEF_GIVEN_PRINCIPAL;
    DWQB_Values.value[DWQB_V_YC] = 1.5;
    DWQB_Values.value[DWQB_V_ZC] = 2.5;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Values()[DWQB_V_PL_AXIS_Y], 1.5);
    EXPECT_EQ(Values()[DWQB_V_PL_AXIS_Z], 2.5);
    EXPECT_EQ(Values()[DWQB_V_WPL_Y], 0);
    EXPECT_EQ(Values()[DWQB_V_WPL_Z], 0);
}

TEST_F(Section_Values, Plastic_Axis_Of_An_Unsymmetric_Tee_Halves_The_Area) {
    // Flange 10 x 1 at z = 0, web 10 x 1 below it (centre lines). For c in
    // [0, 0.5] the flange strip is split across its thickness and the web is cut:
    // beyond - before = 10 (0.5 - c) - 10 (0.5 + c) + (10 - c) - c = 10 - 22 c,
    // so c = 10/22; the moduli of the four parts about c sum to
    // 10 (0.5 - c)^2 / 2 + 10 (0.5 + c)^2 / 2 + c^2 / 2 + (10 - c)^2 / 2.
    Reset_DWQB_Section();
    Add_DWQB_Node(1, -5, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 5, 0);
    Add_DWQB_Node(4, 0, 10);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 2, 3, 1);
    Add_DWQB_Line_Uniform(3, 2, 4, 1);
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double c = 10.0 / 22;
    double w =
        5 * (0.5 - c) * (0.5 - c) + 5 * (0.5 + c) * (0.5 + c) + c * c / 2 + (10 - c) * (10 - c) / 2;
    EXPECT_NEAR(Values()[DWQB_V_PL_AXIS_Z], c, 1e-3);
    EXPECT_NEAR(Values()[DWQB_V_WPL_Y], w, 1e-2);
    // Symmetric about z: the other axis is y = 0.
    EXPECT_NEAR(Values()[DWQB_V_PL_AXIS_Y], 0, 1e-12);
}

TEST_F(Section_Values, Outline_Extents) {
    // Stored extents are returned unchanged.
    Reset_DWQB_Section();
    double *v = DWQB_Values.value;
    v[DWQB_V_Y_MIN] = -1;
    v[DWQB_V_Y_MAX] = 2;
    v[DWQB_V_Z_MIN] = -3;
    v[DWQB_V_Z_MAX] = 4;
    double y0, z0, y1, z1;
    EXPECT_EQ(Calc_DWQB_Outline_Extents(&y0, &z0, &y1, &z1), 0);
    EXPECT_EQ(y0, -1);
    EXPECT_EQ(z1, 4);

    // Plate rectangles without the outline path.
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, 10);
    Add_DWQB_Line_Uniform(1, 1, 2, 2);
    EXPECT_EQ(Calc_DWQB_Outline_Extents(&y0, &z0, &y1, &z1), 1);
    EXPECT_DOUBLE_EQ(y0, -1);
    EXPECT_DOUBLE_EQ(y1, 1);
    EXPECT_DOUBLE_EQ(z0, 0);
    EXPECT_DOUBLE_EQ(z1, 10);

    // The outline with its fillets (and the stored extents are not changed).
    Build_IPE_300();
    EXPECT_EQ(Calc_DWQB_Outline_Extents(&y0, &z0, &y1, &z1), 1);
    EXPECT_NEAR(y0, -7.5, 1e-9);
    EXPECT_NEAR(y1, 7.5, 1e-9);
    EXPECT_NEAR(z0, 0, 1e-9);
    EXPECT_NEAR(z1, 30, 1e-9);
    EXPECT_EQ(v[DWQB_V_Y_MAX], 0);

    // A line with an unknown node: the strips that have both nodes.
    Reset_DWQB_Section();
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 4, 0);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 2, 9, 1);
    std::string out =
        Console_Of([&] { EXPECT_EQ(Calc_DWQB_Outline_Extents(&y0, &z0, &y1, &z1), 1); });
    EXPECT_EQ(out, "");
    EXPECT_DOUBLE_EQ(y0, 0);
    EXPECT_DOUBLE_EQ(y1, 4);
    EXPECT_DOUBLE_EQ(z0, -0.5);
    EXPECT_DOUBLE_EQ(z1, 0.5);
}

// The integration keeps the points of each arc for the later walks of the same section. Every
// value and every line's integrals must be those of a walk of each arc anew, to the bit:
// fillets of rolled sections, a curved plate of varying thickness with fillets at its ends,
// and sections without any arc.
TEST_F(Section_Values, Kept_Arc_Points_Give_The_Walked_Values_To_The_Bit) {
    auto curved_plate = [] {
        Reset_DWQB_Section();
        Add_DWQB_Node(1, -6, 0);
        Add_DWQB_Node(2, 6, 0);
        Add_DWQB_Node(3, -6, -8);
        Add_DWQB_Node(4, 9, 1);
        Line_Plate_Data p = {};
        p.t_start = 0.8;
        p.t_end = 1.4;
        p.sagitta = 3.5;
        p.r_left_start = p.r_right_start = p.r_left_end = p.r_right_end = 0.9;
        Add_DWQB_Line(1, 0, 1, 2, &p);
        Line_Plate_Data q = {};
        q.t_start = q.t_end = 1.1;
        q.r_left_end = q.r_right_end = 0.9;
        Add_DWQB_Line(2, 0, 3, 1, &q);
        q.t_start = q.t_end = 0.7;
        q.r_left_end = q.r_right_end = 0;
        q.r_left_start = q.r_right_start = 0.9;
        Add_DWQB_Line(3, 0, 2, 4, &q);
        DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
    };
    struct Case {
        const char *what;
        std::function<void()> build;
    };
    const Case cases[] = {
        {"IPE 300", [] { Build_IPE_300(); }},
        {"HE 300 B", [] { Build_I_Section(30, 30, 1.1, 1.9, 2.7); }},
        {"shallow, wide fillets", [] { Build_I_Section(8, 20, 0.9, 1.3, 1.7); }},
        {"curved plate with fillets", curved_plate},
        {"tube", [] { Build_Square_Tube(20, 10, 0.8); }},
        {"flat plate", [] { Build_Flat_Plate(12, 1.5); }},
    };
    struct Outcome {
        int status;
        std::vector<unsigned char> bytes;
    };
    auto run = [](const Case &c, int kept) {
        Reset_All();
        Allow_DWQB_Arc_Memory(kept);
        c.build();
        Outcome o;
        o.status = Calc_DWQB_Section();
        auto add = [&o](const void *p, size_t n) {
            const unsigned char *b = (const unsigned char *)p;
            o.bytes.insert(o.bytes.end(), b, b + n);
        };
        add(Values(), sizeof DWQB_Values.value);
        if (const DWQB_Group_Result *root = Get_DWQB_Result_Root())
            add(root->integrals, sizeof root->integrals);
        for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
            if (l->result)
                add(l->result->integrals, sizeof l->result->integrals);
        return o;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome walked = run(c, 0), kept = run(c, 1);
        EXPECT_EQ(walked.status, 0);
        EXPECT_EQ(kept.status, walked.status);
        ASSERT_GT(walked.bytes.size(), sizeof DWQB_Values.value);
        EXPECT_TRUE(kept.bytes == walked.bytes);
    }
}

} // namespace
