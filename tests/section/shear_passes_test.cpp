// Shear flow, torsion and warping of the outline path against thin-walled
// theory on the centre lines and published profile values.
#include <cmath>

#include "section_fixture.h"

namespace {

class Shear_Pass_Test : public Engine_Test {};

TEST_F(Shear_Pass_Test, IPE_300_Shear_Centre_Warping_And_Shear_Extremes) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const double *v = Values();
    const double hm = 28.93;
    EXPECT_NEAR(v[DWQB_V_YM], 0, 1e-6);
    EXPECT_NEAR(v[DWQB_V_ZM], 15, 1e-6);
    EXPECT_NEAR(v[DWQB_V_YM], v[DWQB_V_YC], 1e-6);
    EXPECT_NEAR(v[DWQB_V_ZM], v[DWQB_V_ZC], 1e-6);
    const double iw = 1.07 * pow(15, 3) * hm * hm / 24;
    EXPECT_NEAR(v[DWQB_V_IW], iw, 1e-6 * iw);
    EXPECT_NEAR(v[DWQB_V_IW], 125.9e3, 0.001 * 125.9e3);
    EXPECT_NEAR(v[DWQB_V_IW_CENTROID], v[DWQB_V_IW], 1e-6 * iw);
    EXPECT_NEAR(v[DWQB_V_OMEGA_MIN], -15 * hm / 4, 1e-6);
    EXPECT_NEAR(v[DWQB_V_OMEGA_MAX], 15 * hm / 4, 1e-6);
    EXPECT_NEAR(v[DWQB_V_WAGNER_1], 0, 1e-6);
    EXPECT_NEAR(v[DWQB_V_WAGNER_2], 0, 1e-6);
    EXPECT_NEAR(v[DWQB_V_WAGNER_W], 0, 1e-6);
    EXPECT_NEAR(v[DWQB_V_IT], 15.7019, 1e-4);
    // Web at the centroid under unit V_z: V S / (I_y t_w), S on the centre lines.
    const double S = 15 * 1.07 * hm / 2 + 0.71 * (hm / 2) * (hm / 2) / 2;
    EXPECT_NEAR(S, 306.442, 1e-3);
    double tau = fmax(fabs(v[DWQB_V_TAU_MIN]), fabs(v[DWQB_V_TAU_MAX]));
    EXPECT_NEAR(tau, S / (v[DWQB_V_IY] * 0.71), 0.005 * tau);
    EXPECT_NEAR(tau, 0.051652, 0.005 * 0.051652);
    // Flange at the web under unit V_y: S / I_z of one flange half.
    double q = fmax(fabs(v[DWQB_V_Q_MIN]), fabs(v[DWQB_V_Q_MAX]));
    EXPECT_NEAR(q, 30.094 / 603.78, 0.005 * 0.049842);
}

TEST_F(Shear_Pass_Test, HE_300_B_Warping_Constant) {
    Build_I_Section(30, 30, 1.1, 1.9, 2.7);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Values()[DWQB_V_IW], 1687791, 0.001 * 1687791);
    EXPECT_NEAR(Values()[DWQB_V_IW], 1688e3, 0.001 * 1688e3);
}

// Flange halves tapered from t_1 = 0.8 at the tips to t_2 = 1.4 at the web (no
// radii; b = 15, flange centre lines h = 28 apart): the warping integrals take the
// quadrature. omega = y h/2 on the flanges, 0 on the web, so
// I_w = 4 (h/2)^2 int_0^c y^2 t(y) dy = h^2 c^3 (t_1/4 + t_2/12), c = b/2.
TEST_F(Shear_Pass_Test, Tapered_Flanges_Warping_Constant) {
    const double b = 15, h = 28, t1 = 0.8, t2 = 1.4, tw = 0.7;
    Reset_DWQB_Section();
    Add_DWQB_Node(1, b / 2, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, -b / 2, 0);
    Add_DWQB_Node(4, b / 2, h);
    Add_DWQB_Node(5, 0, h);
    Add_DWQB_Node(6, -b / 2, h);
    Line_Plate_Data f = {};
    f.t_start = t1;
    f.t_end = t2;
    Add_DWQB_Line(1, 0, 1, 2, &f);
    Add_DWQB_Line(2, 0, 3, 2, &f);
    Add_DWQB_Line(3, 0, 4, 5, &f);
    Add_DWQB_Line(4, 0, 6, 5, &f);
    Add_DWQB_Line_Uniform(5, 2, 5, tw);
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const double c = b / 2;
    const double iw = h * h * c * c * c * (t1 / 4 + t2 / 12);
    EXPECT_NEAR(iw, 104737.5, 1e-6);
    EXPECT_NEAR(Values()[DWQB_V_IW], iw, 1e-6 * iw);
    EXPECT_NEAR(Values()[DWQB_V_YM], 0, 1e-6);
    EXPECT_NEAR(Values()[DWQB_V_ZM], h / 2, 1e-6);
    EXPECT_NEAR(Values()[DWQB_V_OMEGA_MAX], c * h / 2, 1e-6);
}

// Channel on its centre lines: flanges b = 8, web h = 20, t = 1, no radii.
void Build_Channel(bool outline) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 8, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, 20);
    Add_DWQB_Node(4, 8, 20);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 2, 3, 1);
    Add_DWQB_Line_Uniform(3, 3, 4, 1);
    if (outline)
        DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
}

TEST_F(Shear_Pass_Test, Channel_Shear_Centre_And_Warping) {
    Build_Channel(true);
    std::string out = Console_Of([] { EXPECT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    const double *v = Values();
    const double b = 8, h = 20, t = 1;
    EXPECT_NEAR(v[DWQB_V_YM], -3 * b * b * t / (6 * b * t + h * t), 1e-4);
    EXPECT_NEAR(v[DWQB_V_YM], -2.82353, 1e-4);
    EXPECT_NEAR(v[DWQB_V_ZM], 10, 1e-4);
    EXPECT_NEAR(v[DWQB_V_IW], t * pow(b, 3) * h * h / 12 * (3 * b + 2 * h) / (6 * b + h), 1e-4);
    EXPECT_NEAR(v[DWQB_V_IW], 16062.75, 1e-2);
    EXPECT_NEAR(v[DWQB_V_OMEGA_MIN], -51.7647, 1e-4);
    EXPECT_NEAR(v[DWQB_V_OMEGA_MAX], 51.7647, 1e-4);
    EXPECT_NEAR(v[DWQB_V_IT], 12, 1e-4);
}

TEST_F(Shear_Pass_Test, Square_Tube_Bredt_Torsion) {
    Build_Square_Tube(10.5, 10.5, 0.5);
    std::string out = Console_Of([] { EXPECT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    const double b = 10, t = 0.5;
    EXPECT_NEAR(Values()[DWQB_V_IT], 4 * b * pow(t, 3) / 3 + pow(b, 3) * t, 1e-3);
    EXPECT_NEAR(Values()[DWQB_V_IT], 501.667, 1e-3);
    EXPECT_EQ(DWQB_Definition.n_cells, 1);
    // Bredt: q_T = 1/(2 A_m), the same on all four walls.
    EXPECT_NEAR(fabs(Values()[DWQB_V_TAU_T_MIN]), 1 / (2 * b * b * t), 1e-6);
    EXPECT_NEAR(fabs(Values()[DWQB_V_TAU_T_MAX]), 1 / (2 * b * b * t), 1e-6);
    double q_T = Find_DWQB_Line(1)->result->q_T;
    EXPECT_NEAR(fabs(q_T), 1 / (2 * b * b), 1e-9);
    for (int id = 1; id <= 4; id++) {
        const DWQB_Line_Result *r = Find_DWQB_Line(id)->result;
        // Round the cell the flows run one way: |q_T| equal everywhere.
        EXPECT_NEAR(fabs(r->q_T), fabs(q_T), 1e-12) << id;
    }
    // The cell flow closes the circulation of the shear flows: no slip round the cell.
    double circ_a = 0, circ_b = 0;
    for (int id = 1; id <= 4; id++) {
        DWQB_Line *l = Find_DWQB_Line(id);
        int sign = (l->right_flags & 0x10000) ? 1 : -1;
        circ_a += sign * l->result->int_qa_t;
        circ_b += sign * l->result->int_qb_t;
    }
    EXPECT_NEAR(circ_a, 0, 1e-9);
    EXPECT_NEAR(circ_b, 0, 1e-9);
}

// A single straight plate walked from its free start: the static moment about
// a reference point at the start is t (y - y_a)^2 / 2, a parabola that the
// ends and the four deviations hold exactly.
TEST_F(Shear_Pass_Test, Static_Moments_Of_A_Single_Straight_Line) {
    Build_Flat_Plate(10, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DWQB_Line *l = Get_DWQB_First_Line();
    DWQB_Shear_Line *entry = l->result->shear;
    ASSERT_EQ(entry->flags & (DWQB_SHEAR_FORWARD | DWQB_SHEAR_BACKWARD), DWQB_SHEAR_FORWARD);
    _Reset_Node_Working_Fields();
    DWQB_Pass_Work work = {};
    work.ref_y = -5;
    EXPECT_EQ(_Line_Static_Moments(entry, &work), 1);
    const DWQB_Line_Result *r = l->result;
    EXPECT_EQ(r->S_a[0], 0);
    EXPECT_NEAR(r->S_a[1], 10 * 1 * 5, 1e-12);
    // Deviation from the chord: 12.5 (1 + s)^2 - 25 (1 + s) = -12.5 (1 - s^2).
    const double inner[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; k++)
        EXPECT_NEAR(r->S_a[2 + k], -12.5 * (1 - inner[k] * inner[k]), 1e-12) << k;
    for (double s : {-1.0, -0.7, 0.0, 0.3, 0.95, 1.0})
        EXPECT_NEAR(_Station_Value(r->S_a, s), 12.5 * (1 + s) * (1 + s), 1e-12) << s;
    // Lying on the y axis the plate has no moment in z; the end node carries the total on.
    for (int k = 0; k < 6; k++)
        EXPECT_NEAR(r->S_b[k], 0, 1e-12);
    EXPECT_NEAR(l->end->acc[0], 50, 1e-12);
    EXPECT_TRUE(l->start->visit_flags & 0x1000);
    EXPECT_TRUE(l->end->visit_flags & 0x1000);
    // omega_b: twice the area swept about the origin, 0 on a line through it.
    EXPECT_EQ(r->omega_a, 0);
    EXPECT_NEAR(r->omega_b, 0, 1e-12);
}

// The station polynomial reproduces every inner deviation at its own station
// and vanishes at the others and at the ends.
TEST_F(Shear_Pass_Test, Station_Interpolation_Reproduces_Inner_Stations) {
    const double inner[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; k++) {
        double f[6] = {0, 0, 0, 0, 0, 0};
        f[2 + k] = 1;
        for (int j = 0; j < 4; j++) {
            double expect = j == k ? 1 : 0;
            EXPECT_NEAR(_Station_Value(f, inner[j]), expect, 1e-12) << k << " " << j;
        }
        EXPECT_NEAR(_Station_Value(f, -1), 0, 1e-15);
        EXPECT_NEAR(_Station_Value(f, 1), 0, 1e-15);
    }
}

TEST_F(Shear_Pass_Test, Zero_Area_Group_Keeps_Its_Warping_Integrals) {
    DWQB_Group_Result g = {};
    g.kind = DWQB_RESULT_GROUP;
    for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++)
        g.integrals[k] = k;
    DWQB_Warping_Context c = {};
    c.n_parts = 1;
    _Normalise_Group_Warping(&g, &c);
    EXPECT_EQ(c.m, 0);
    for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++)
        EXPECT_EQ(g.integrals[k], k) << k;
    EXPECT_EQ(Normalise_Group_Warping_Step(nullptr, &c), 1);
}

// Two separate equal plates, symmetric to both axes: two parts, one common
// shear centre at the centroid.
TEST_F(Shear_Pass_Test, Two_Separate_Plates_Share_One_Shear_Centre) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, -5, 5);
    Add_DWQB_Node(2, 5, 5);
    Add_DWQB_Node(3, -5, -5);
    Add_DWQB_Node(4, 5, -5);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 3, 4, 1);
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
    std::string out = Console_Of([] { EXPECT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(Get_DWQB_Result_Root()->n_members, 2);
    EXPECT_NEAR(Values()[DWQB_V_YM], 0, 1e-9);
    EXPECT_NEAR(Values()[DWQB_V_ZM], 0, 1e-9);
    EXPECT_EQ(DWQB_Definition.n_cells, 0);
}

// A cell that the cell buffer cannot take would leave the Bredt part out of
// I_T: the computation refuses the section and leaves the values alone.
TEST_F(Shear_Pass_Test, Cell_Buffer_Failure_Refuses_The_Section) {
    bool found = false;
    for (int n = 1; n <= 12 && !found; n++) {
        Reset_DWQB_Engine();
        Build_Square_Tube(10.5, 10.5, 0.5);
        _DWQB_Fail_Allocation(n);
        int status = -1;
        std::string out = Console_Of([&] { status = Calc_DWQB_Section(); });
        _DWQB_Fail_Allocation(0);
        if (out.find("REALLOC_DWQB_CELLS_BUFFER: ncells = 1, Speicherfehler !!!") ==
            std::string::npos)
            continue;
        found = true;
        EXPECT_EQ(status, DWQB_NO_MEMORY);
        EXPECT_EQ(Values()[DWQB_V_A], 0);
        EXPECT_EQ(Values()[DWQB_V_IT], 0);
    }
    EXPECT_TRUE(found);
}

} // namespace
