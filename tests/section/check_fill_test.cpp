// The member check's stress-point and part tables filled from IPE 300 (outline
// path) and a channel on both paths.
#include <cmath>

#include "section/check_section_tables.h"
#include "section/stress_points.h"
#include "section_fixture.h"

namespace {

class Check_Fill : public Engine_Test {
  protected:
    void SetUp() override {
        Engine_Test::SetUp();
        Reset_Check_Section_Tables();
    }
    void TearDown() override {
        Engine_Test::TearDown();
        Reset_Check_Section_Tables();
    }
};

const Check_Section_Tables &T = Check_Tables;

TEST_F(Check_Fill, IPE_300_Stress_Points) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Fill_Check_Stress_Point_Table(), 0);
    EXPECT_EQ(T.n_parts, 5);
    EXPECT_EQ(T.n_stations, 55);
    EXPECT_EQ(T.n_points, 165);
    EXPECT_EQ(T.ref_alpha, 0);
    EXPECT_NEAR(T.ref_centroid[0], 0, 1e-9);
    EXPECT_NEAR(T.ref_centroid[1], 15, 1e-9);
    EXPECT_NEAR(T.ref_shear_centre[0], 0, 1e-6);
    EXPECT_NEAR(T.ref_shear_centre[1], 15, 1e-6);
    EXPECT_EQ(T.cos_alpha, 1);
    EXPECT_EQ(T.sin_alpha, 0);
    const double A = Values()[DWQB_V_A], it = Values()[DWQB_V_IT];
    for (int p = 0; p < 165; p++)
        EXPECT_NEAR(T.coef_N[p], 1 / A, 1e-12) << p;
    // The web (line 5, points 132..164): St Venant coefficient t/I_T at the faces.
    EXPECT_NEAR(0.71 / it, 0.045218, 1e-6);
    for (int k = 0; k < 11; k++) {
        int p = 132 + 3 * k;
        EXPECT_NEAR(T.coef_T[p], 0, 1e-12) << k;
        EXPECT_NEAR(T.coef_T[p + 1], -0.71 / it, 1e-9) << k;
        EXPECT_NEAR(T.coef_T[p + 2], 0.71 / it, 1e-9) << k;
        EXPECT_NEAR(T.point_t[p], 0.71, 1e-12);
        EXPECT_NEAR(T.point_y[p], 0, 1e-12);
        // Face points on the real outline: the left face of the upward web at
        // y = -t_w/2, its first and last station on the root fillets.
        if (k == 0 || k == 10) {
            EXPECT_LT(T.point_y[p + 1], -0.355 - 0.1) << k;
            EXPECT_GT(T.point_y[p + 2], 0.355 + 0.1) << k;
        } else {
            EXPECT_NEAR(T.point_y[p + 1], -0.355, 1e-6) << k;
            EXPECT_NEAR(T.point_y[p + 2], 0.355, 1e-6) << k;
        }
    }
    // Web at mid-height: the shear-stress coefficient of V_z, on all three points.
    EXPECT_NEAR(fabs(T.coef_Vz[132 + 15]), 0.051652, 0.005 * 0.051652);
    EXPECT_EQ(T.coef_Vz[132 + 15], T.coef_Vz[132 + 16]);
    // Flange tip of line 1 (station 0): omega = b h_m / 4, B coefficient omega / I_omega.
    EXPECT_NEAR(fabs(T.point_omega[0]), 15 * 28.93 / 4, 1e-6);
    EXPECT_NEAR(T.coef_B[0], T.point_omega[0] / Values()[DWQB_V_IW], 1e-12);
    EXPECT_EQ(T.line_omega[0][0], T.point_omega[0]);
    EXPECT_EQ(T.line_torsion_flow[4], 0);
    // The bending coefficient at the top of the web: (z - z_c) / I_1.
    EXPECT_NEAR(T.coef_My[132 + 30], (T.point_z[132 + 30] - 15) / Values()[DWQB_V_I1], 1e-12);
}

TEST_F(Check_Fill, IPE_300_Parts) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Fill_Check_Stress_Point_Table(), 0);
    ASSERT_EQ(Fill_Check_Part_Table(), 0);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(T.part_support[i], PART_OUTSTAND_FREE_AT_START) << i;
        EXPECT_NEAR(T.part_c_t[i], 5.2757, 1e-4) << i;
        EXPECT_EQ(T.part_ends[i][0], 33 * i) << i;
        EXPECT_EQ(T.part_ends[i][1], 33 * i + 30) << i;
        EXPECT_EQ(T.part_end_shift[i][0], 0) << i;
        EXPECT_NEAR(T.part_end_shift[i][1], 0.247333, 1e-6) << i;
    }
    EXPECT_EQ(T.part_support[4], PART_INTERNAL);
    EXPECT_NEAR(T.part_c_t[4], 35.0141, 1e-4);
    EXPECT_EQ(T.part_ends[4][0], 132);
    EXPECT_EQ(T.part_ends[4][1], 162);
    EXPECT_NEAR(T.part_end_shift[4][0], 0.0703422, 1e-7);
    EXPECT_NEAR(T.part_end_shift[4][1], 0.0703422, 1e-7);
}

TEST_F(Check_Fill, Missing_Definition_Line) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DWQB_Definition.line_id[2] = 77;
    EXPECT_EQ(Fill_Check_Stress_Point_Table(), 10);
    EXPECT_EQ(Fill_Check_Part_Table(), 11);
    // Rows before the missing line are filled, the failing row is unclassified.
    EXPECT_EQ(T.part_support[1], PART_OUTSTAND_FREE_AT_START);
    EXPECT_EQ(T.part_support[2], PART_NOT_CLASSIFIED);
    // Without a definition line the part fill has nothing to do.
    DWQB_Definition.n_lines = 0;
    EXPECT_EQ(Fill_Check_Part_Table(), 0);
    Reset_DWQB_Section();
    DWQB_Definition.n_lines = 1;
    EXPECT_EQ(Fill_Check_Stress_Point_Table(), 10);
    EXPECT_EQ(Fill_Check_Part_Table(), 11);
}

// Flat bar, both ends free: no part heads a classified plate.
TEST_F(Check_Fill, Free_Standing_Plate_Is_Not_Classified) {
    Build_Flat_Plate(10, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Fill_Check_Part_Table(), 0);
    EXPECT_EQ(T.part_support[0], PART_NOT_CLASSIFIED);
    EXPECT_EQ(T.part_c_t[0], 0);
}

// A weld line (kind 1) carries no normal stress: its 33 points get zero
// coefficients of N, M_1 and M_2, while the plate beside it keeps 1/A.
TEST_F(Check_Fill, Weld_Line_Gets_No_Normal_Stress_Coefficients) {
    Build_Flat_Plate(10, 1);
    Add_DWQB_Node(3, 0, 3);
    Line_Plate_Data w = {};
    w.t_start = w.t_end = 0.5;
    Add_DWQB_Line(2, 1, 2, 3, &w);
    Console_Of([] { ASSERT_EQ(Calc_DWQB_Section(), 0); });
    ASSERT_EQ(Fill_Check_Stress_Point_Table(), 0);
    ASSERT_EQ(T.n_points, 66);
    for (int p = 0; p < 33; p++)
        EXPECT_NEAR(T.coef_N[p], 1 / 10.0, 1e-12) << p;
    for (int p = 33; p < 66; p++) {
        EXPECT_EQ(T.coef_N[p], 0) << p;
        EXPECT_EQ(T.coef_My[p], 0) << p;
        EXPECT_EQ(T.coef_Mz[p], 0) << p;
    }
}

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

// The channel on both paths: the same geometry of points, the same signs of
// the flows and shear coefficients on the web, the same warping ordinates.
TEST_F(Check_Fill, Channel_On_Both_Paths) {
    Build_Channel(false);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Fill_Check_Stress_Point_Table(), 0);
    ASSERT_EQ(Fill_Check_Part_Table(), 0);
    EXPECT_EQ(T.n_parts, 3);
    EXPECT_EQ(T.n_stations, 33);
    EXPECT_EQ(T.n_points, 99);
    static Check_Section_Tables cl;
    cl = Check_Tables;
    Reset_Check_Section_Tables();
    Build_Channel(true);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Fill_Check_Stress_Point_Table(), 0);
    ASSERT_EQ(Fill_Check_Part_Table(), 0);
    for (int k = 1; k < 10; k++) {
        int st = 11 + k, p = 33 + 3 * k;
        SCOPED_TRACE(k);
        for (int c = 0; c < 2; c++) {
            EXPECT_EQ(std::signbit(T.station_flow[c][st]), std::signbit(cl.station_flow[c][st]));
            EXPECT_NEAR(T.station_flow[c][st], cl.station_flow[c][st],
                        0.02 * fabs(cl.station_flow[c][st]) + 1e-9);
        }
        EXPECT_NEAR(T.coef_Vy[p], cl.coef_Vy[p], 0.02 * fabs(cl.coef_Vy[p]) + 1e-9);
        EXPECT_NEAR(T.coef_Vz[p], cl.coef_Vz[p], 0.02 * fabs(cl.coef_Vz[p]) + 1e-9);
        EXPECT_NE(cl.coef_Vz[p], 0);
        // The centre points agree; the face points lie on the same faces (the
        // outline's faces run on to the corners, so they are spread wider).
        EXPECT_NEAR(T.point_z[p], cl.point_z[p], 1e-9);
        for (int j = 0; j < 3; j++) {
            EXPECT_NEAR(T.point_y[p + j], cl.point_y[p + j], 1e-6) << j;
            EXPECT_NEAR(T.point_omega[p + j], cl.point_omega[p + j], 1e-4) << j;
            EXPECT_NEAR(T.coef_T[p + j], cl.coef_T[p + j], 1e-9) << j;
        }
    }
    // Flanges: warping static moment flows agree too.
    for (int k = 1; k < 10; k++)
        EXPECT_NEAR(T.station_flow[2][k], cl.station_flow[2][k],
                    0.02 * fabs(cl.station_flow[2][k]) + 1e-9)
            << k;
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(T.part_support[i], cl.part_support[i]) << i;
        EXPECT_EQ(T.part_ends[i][0], cl.part_ends[i][0]) << i;
        EXPECT_EQ(T.part_ends[i][1], cl.part_ends[i][1]) << i;
    }
}

// Unequal angle (legs 10 and 6, t 1, phi = -0.366): the shear-stress coefficients of
// unit principal shear forces, times t and integrated along the lines (Simpson over the
// eleven stations, exact for the parabolic flows), must add up to a unit force along their
// own principal axis and nothing across it (equilibrium; a rotation taken the wrong way
// would leave sin 2 phi = 0.67 across). The outline path forms its static moments on the
// centre lines but its moments of area on the outline, so it balances to about 5 %.
TEST_F(Check_Fill, Principal_Shear_Coefficients_Balance_On_An_Angle) {
    for (int outline = 0; outline < 2; outline++) {
        SCOPED_TRACE(outline ? "outline path" : "centre-line path");
        Reset_Check_Section_Tables();
        Reset_DWQB_Section();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        Add_DWQB_Node(3, 0, 6);
        Add_DWQB_Line_Uniform(1, 1, 2, 1);
        Add_DWQB_Line_Uniform(2, 1, 3, 1);
        DWQB_Definition.flags = outline ? DWQB_DEF_OUTLINE_PATH : 0;
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        ASSERT_EQ(Fill_Check_Stress_Point_Table(), 0);
        const double phi = Values()[DWQB_V_PHI];
        ASSERT_GT(fabs(phi), 0.1);
        const double u[2] = {cos(phi), sin(phi)}, w[2] = {-sin(phi), cos(phi)};
        double R1[2] = {0, 0}, R2[2] = {0, 0};
        for (int i = 0; i < 2; i++) {
            const int p0 = 33 * i, p10 = p0 + 30;
            const double dy = T.point_y[p10] - T.point_y[p0], dz = T.point_z[p10] - T.point_z[p0];
            double s1 = 0, s2 = 0;
            for (int k = 0; k <= 10; k++) {
                const int p = p0 + 3 * k;
                const double wk = (k == 0 || k == 10) ? 1 : (k % 2 ? 4 : 2);
                s1 += wk * T.coef_Vy[p] * T.point_t[p];
                s2 += wk * T.coef_Vz[p] * T.point_t[p];
            }
            // int q ds = L/30 sum(...); times the unit direction (dy, dz)/L.
            R1[0] += s1 / 30 * dy;
            R1[1] += s1 / 30 * dz;
            R2[0] += s2 / 30 * dy;
            R2[1] += s2 / 30 * dz;
        }
        const double tol = outline ? 0.06 : 1e-9;
        EXPECT_NEAR(fabs(R1[0] * u[0] + R1[1] * u[1]), 1, tol);
        EXPECT_NEAR(R1[0] * w[0] + R1[1] * w[1], 0, tol / 2);
        EXPECT_NEAR(fabs(R2[0] * w[0] + R2[1] * w[1]), 1, tol);
        EXPECT_NEAR(R2[0] * u[0] + R2[1] * u[1], 0, tol / 2);
    }
}

// A given torsion constant (flag 0x4) forms the St Venant face part of column 11.
TEST_F(Check_Fill, Given_Torsion_Constant_In_The_Torsion_Column) {
    Build_IPE_300();
    DWQB_Definition.flags |= DWQB_DEF_GIVEN_IT;
    DWQB_Values.value[DWQB_V_IT] = 20;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Values()[DWQB_V_IT], 20);
    ASSERT_EQ(Fill_Check_Stress_Point_Table(), 0);
    EXPECT_NEAR(T.coef_T[132 + 1], -0.71 / 20, 1e-12);
    EXPECT_NEAR(T.coef_T[132 + 2], 0.71 / 20, 1e-12);
    // The centre-line path reads the stored value the same way.
    Build_I_Section(30, 15, 0.71, 1.07, 0);
    DWQB_Definition.flags = DWQB_DEF_GIVEN_IT;
    DWQB_Values.value[DWQB_V_IT] = 20;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_EQ(Fill_Check_Stress_Point_Table(), 0);
    EXPECT_NEAR(T.coef_T[132 + 1], -0.71 / 20, 1e-6);
}

TEST_F(Check_Fill, Clear_Keeps_The_Part_Kinds_And_Sets_Cos_1) {
    Check_Tables.n_points = 5;
    Check_Tables.part_support[0] = 2;
    Check_Tables.coef_N[7] = 3;
    Check_Tables.extreme_index[8] = 4;
    EXPECT_EQ(Clear_Check_Section_Tables(), 0);
    EXPECT_EQ(T.n_points, 0);
    EXPECT_EQ(T.part_support[0], 2);
    EXPECT_EQ(T.coef_N[7], 0);
    EXPECT_EQ(T.extreme_index[8], 0);
    EXPECT_EQ(T.cos_alpha, 1);
    EXPECT_EQ(T.sin_alpha, 0);
}

} // namespace
