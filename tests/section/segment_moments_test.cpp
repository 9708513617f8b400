#include <cmath>
#include <cstring>

#include "section_fixture.h"

namespace {

TEST(Segment_Moments, Unit_Square) {
    const double sq[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    // Exact moments of the unit square: int y^a z^b = 1/((a+1)(b+1)).
    for (int a = 0; a <= 3; a++) {
        for (int b = 0; b <= 3; b++) {
            long double sum = 0;
            for (int i = 0; i < 4; i++)
                sum += _Triangle_Moment(a, b, sq[i][0], sq[i][1], sq[i + 1][0], sq[i + 1][1]);
            EXPECT_NEAR((double)sum, 1.0 / ((a + 1) * (b + 1)), 1e-15) << a << b;
        }
    }
    // A segment through the origin adds nothing.
    EXPECT_EQ((double)_Triangle_Moment(2, 1, 1, 2, 3, 6), 0);

    DWQB_Segment_Moments m = {};
    int first = 0;
    for (int i = 0; i < 4; i++)
        _Add_Segment_Moments(&m, &first, sq[i][0] + 2, sq[i][1], sq[i + 1][0] + 2, sq[i + 1][1]);
    EXPECT_NEAR(m.m[0], 1, 1e-15);
    EXPECT_NEAR(m.m[1], 2.5, 1e-15);
    EXPECT_EQ(m.y_min, 2);
    EXPECT_EQ(m.y_max, 3);
    EXPECT_EQ(m.z_min, 0);
    EXPECT_EQ(m.z_max, 1);
}

TEST(Segment_Moments, Station_Values_Reproduce_Their_Stations) {
    // Ends 1 and 3, deviations at -0.6, -0.2, 0.2, 0.6.
    const double f[6] = {1, 3, 0.5, -0.25, 0.75, 2};
    EXPECT_NEAR(_Station_Value(f, -1), 1, 1e-12);
    EXPECT_NEAR(_Station_Value(f, 1), 3, 1e-12);
    const double s[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; k++)
        EXPECT_NEAR(_Station_Value(f, s[k]), (1 - s[k]) / 2 * 1 + (1 + s[k]) / 2 * 3 + f[2 + k],
                    1e-12);
}

TEST(Segment_Moments, Inertia_Tensor_Regularisation) {
    double iy = 4, iz = 1, iyz = 0, k = 0;
    EXPECT_EQ(_Regularise_Inertia_Tensor(&iy, &iz, &iyz, &k), 1);
    EXPECT_DOUBLE_EQ(k, 0.25);
    EXPECT_EQ(iy, 4);
    // A flat strip: the small moment becomes 1e-6 of the large one.
    iy = 0;
    iz = 8;
    iyz = 0;
    EXPECT_EQ(_Regularise_Inertia_Tensor(&iy, &iz, &iyz, &k), 0);
    EXPECT_NEAR(iy, 8e-6, 1e-18);
    EXPECT_NEAR(iz, 8, 1e-12);
    EXPECT_NEAR(k, 1 / (8 * 8e-6), 1e-3);
}

TEST(Segment_Moments, Linear_System) {
    double a[9] = {2, 1, 0, 1, 3, 1, 0, 1, 4};
    double b[3] = {3, 5, 5}; // x = (1, 1, 1)
    _Solve_Linear_System(a, b, 3);
    for (double x : b)
        EXPECT_NEAR(x, 1, 1e-12);
    // A zero diagonal gives a zero unknown.
    double z[4] = {1, 0, 0, 0};
    double r[2] = {2, 7};
    _Solve_Linear_System(z, r, 2);
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(r[1], 0);
}

using Cells = Engine_Test;

TEST_F(Cells, Buffer_Grows_To_11_Then_22_Cells) {
    for (int i = 1; i <= 12; i++) {
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(i * 1.5), 1);
        EXPECT_EQ(DWQB_State.cells_capacity, i <= 11 ? 11 : 22) << i;
    }
    EXPECT_EQ(DWQB_State.n_cells, 12);
    EXPECT_EQ(DWQB_State.cells_in_use, 12 * 15);
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(DWQB_State.cells[i], (i + 1) * 1.5);
    EXPECT_EQ(DWQB_State.cells_matrix, DWQB_State.cells + 12);
    EXPECT_EQ(DWQB_State.cells_rhs, DWQB_State.cells_matrix + 144);
    DWQB_State.cells_rhs[3 * 12 - 1] = 1; // the last right-hand side is inside the block

    // Failure: the message, the old block and count stay.
    for (int i = 13; i <= 22; i++)
        REALLOC_DWQB_CELLS_BUFFER(i);
    _DWQB_Fail_Allocation(1);
    std::string out = Console_Of([] { EXPECT_EQ(REALLOC_DWQB_CELLS_BUFFER(99), 0); });
    EXPECT_EQ(out, "REALLOC_DWQB_CELLS_BUFFER: ncells = 23, Speicherfehler !!!\n");
    EXPECT_EQ(DWQB_State.n_cells, 22);
    EXPECT_EQ(DWQB_State.cells[21], 22);
    _Clear_DWQB_Cells();
    EXPECT_EQ(REALLOC_DWQB_CELLS_BUFFER(5), 1);
    EXPECT_EQ(DWQB_State.cells[0], 5);
}

TEST_F(Cells, No_Block_At_All) {
    _DWQB_Fail_Allocation(1);
    std::string out = Console_Of([] { EXPECT_EQ(REALLOC_DWQB_CELLS_BUFFER(1), 0); });
    EXPECT_EQ(out, "REALLOC_DWQB_CELLS_BUFFER: ncells = 1, Speicherfehler !!!\n");
    EXPECT_EQ(DWQB_State.n_cells, 0);
}

using Line_Values = Engine_Test;

TEST_F(Line_Values, Normal_Stress_Coefficients) {
    double out[3] = {9, 9, 9};
    EXPECT_EQ(Calc_DWQB_Normal_Stress_Coefficients(nullptr, 0, 0), 0);
    EXPECT_EQ(Calc_DWQB_Normal_Stress_Coefficients(out, 0, 0), 1); // no section yet
    EXPECT_EQ(out[0], 0);
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const double *v = Values();
    Calc_DWQB_Normal_Stress_Coefficients(out, 7.5, 30);
    EXPECT_NEAR(out[0], 1 / v[DWQB_V_A], 1e-12);
    EXPECT_NEAR(out[1], 15 / v[DWQB_V_I1], 1e-12);
    EXPECT_NEAR(out[2], -7.5 / v[DWQB_V_I2], 1e-12);
}

TEST_F(Line_Values, Warping_Ordinate_Of_A_Line) {
    Build_Flat_Plate(10, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const DWQB_Line *l = Get_DWQB_First_Line();
    // Through the origin: the swept area is 0 everywhere.
    EXPECT_EQ(Calc_Line_Warping(l, -1), 0);
    EXPECT_EQ(Calc_Line_Warping(l, 0.5), 0);
    // Moved off the origin by 2 in z: twice the swept area, 2 * 10 = 20 at the end.
    Build_Flat_Plate(10, 1);
    DWQB_Transform up = {0, 2, 0};
    Transform_DWQB_Model(&up);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    l = Get_DWQB_First_Line();
    // The passes take the mean off: the ordinates run from +10 to -10.
    EXPECT_NEAR(Calc_Line_Warping(l, 1) - Calc_Line_Warping(l, -1), -20, 1e-12);
    EXPECT_NEAR(Calc_Line_Warping(l, 1), -10, 1e-12);
    EXPECT_NEAR(Calc_Line_Warping(l, 0), 0, 1e-12);
}

// A segment's ten moments as the outline integration adds them are the general moment's to
// the bit, for segments of every direction, through and far from the origin, short and long.
TEST(Segment_Moments, Segment_Moments_Equal_The_General_Moment_To_The_Bit) {
    static const int order[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1},
                                     {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
    const double segments[][4] = {
        {0, 0, 1, 0},         {1, 0, 1, 1},           {-7.5, 0.535, 7.5, 0.535},
        {0.355, 1.07, 0.355, 28.93}, {2.3, -4.1, -0.7, 9.9}, {1e-3, 2e-3, 3e-3, -1e-3},
        {123.4, -567.8, -91.2, 345.6}, {-0.1, -0.2, -0.3, -0.4}, {5, 5, 5, 5},
        {1.5, 2.5, -1.5, -2.5},
    };
    for (const auto &g : segments) {
        DWQB_Segment_Moments m = {};
        int first = 0;
        _Add_Segment_Moments(&m, &first, g[0], g[1], g[2], g[3]);
        for (int k = 0; k < 10; k++) {
            // The sum starts from 0, as the integration's does.
            const double expected =
                0.0 + (double)_Triangle_Moment(order[k][0], order[k][1], g[0], g[1], g[2], g[3]);
            EXPECT_EQ(memcmp(&m.m[k], &expected, sizeof expected), 0)
                << k << ": " << m.m[k] << " " << expected << " (" << g[0] << ", " << g[1] << ")";
        }
    }
}

} // namespace
