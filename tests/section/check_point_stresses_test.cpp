// Stresses at the check points: a rectangle given by its values against the hand values, and
// the shortcut for forces in the plane against the sum of all eight terms, to the bit (the sign
// of a zero stress, a NaN from an infinite coefficient) with the extremes' first indices, four
// points at a time and two, and the extremes' values alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "section/check_section_tables.h"
#include "section/dwqb_model.h"
#include "section/dwqb_switches.h"

namespace {

class Check_Point_Stresses : public ::testing::Test {
  protected:
    void SetUp() override { Reset_All(); }
    void TearDown() override { Reset_All(); }
    static void Reset_All() {
        Reset_Check_Section_Tables();
        Reset_DWQB_Engine();
        Reset_DWQB_Switches();
    }
};

Check_Section_Tables &T = Check_Tables;

bool Same_Bits(double a, double b) {
    return memcmp(&a, &b, sizeof a) == 0;
}

// Rectangle b = 10 cm, h = 20 cm given by its values (kind 1, corners): A = 200 cm2,
// W = 10 * 20^2 / 6 = 666.67 cm3. N = 100 kN, M_y = 1000 kNcm: 0.5 + 1.5 = 2.0 kN/cm2 at one
// face, 0.5 - 1.5 = -1.0 kN/cm2 at the other.
TEST_F(Check_Point_Stresses, Rectangle_Given_By_Its_Values) {
    float D[17] = {};
    D[0] = 200;              // A
    D[1] = 10 * 8000 / 12.0; // I_y
    D[2] = 10 * 400 / 6.0;   // W at the points 0 and 1
    D[3] = -10 * 400 / 6.0;  // W at the points 2 and 3
    D[13] = -5, D[14] = 5, D[15] = -10, D[16] = 10;
    Fill_Check_Value_Table(1, D);
    T.section_kind = 1;
    ASSERT_EQ(T.n_points, 4);
    Calc_Check_Point_Stresses(100, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_NEAR(T.sigma[0], 2.0, 1e-6);
    EXPECT_NEAR(T.sigma[3], -1.0, 1e-6);
    EXPECT_NEAR(T.extreme_value[1], 2.0, 1e-6);  // max sigma
    EXPECT_NEAR(T.extreme_value[0], -1.0, 1e-6); // min sigma
    EXPECT_EQ(T.extreme_index[1], 0);             // the first of the two equal points
    EXPECT_EQ(T.extreme_index[0], 2);
    EXPECT_NEAR(T.extreme_value[6], 2.0, 1e-6); // largest magnitude
    EXPECT_NEAR(T.extreme_value[8], 2.0, 1e-6); // sigma_v without shear
}

// Coefficients of seven points (N, M_y, M_z, B, V_y, V_z, T_t, T_w). Point 2 gives -0 for
// N = -0 under M_y with a coefficient -0, while the M_z term adds +0: the whole sum is +0.
// Point 3 likewise for the shear stress. Points 0 and 5 are equal (first index wins), point 4
// has no coefficient at all.
const double coefs[7][8] = {
    {0.01, 0.5, 0.2, 0.001, 0.1, 0.3, 0.05, 0.002},
    {0.01, -0.5, -0.2, -0.001, -0.1, -0.3, 0.05, -0.002},
    {0.01, -0.0, 0.2, 0.0, 0.1, 0.3, 0.0, 0.0},
    {0.01, 0.25, 0.2, 0.0, 0.1, -0.0, 0.0, 0.0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0.01, 0.5, 0.2, 0.001, 0.1, 0.3, 0.05, 0.002},
    {0.01, 0.1, -0.4, 0.0, -0.2, 0.15, -0.05, 0.001},
};

void Fill(double inf_at_Mz = 0) {
    T.n_points = 7;
    T.section_kind = 1;
    for (int i = 0; i < 7; i++) {
        const double *c = coefs[i];
        T.coef_N[i] = c[0], T.coef_My[i] = c[1], T.coef_Mz[i] = c[2], T.coef_B[i] = c[3];
        T.coef_Vy[i] = c[4], T.coef_Vz[i] = c[5], T.coef_T[i] = c[6], T.coef_Tw[i] = c[7];
    }
    if (inf_at_Mz != 0)
        T.coef_Mz[1] = inf_at_Mz;
    T.off_plane_coefs = 0; // the coefficients changed
}

struct Forces {
    const char *what;
    double N, V_y, V_z, T_t, M_y, M_z, T_w, B;
};

void Expect_Extremes_Of_One_Scan(const double *const x[3], int n);

// The first points of the smallest and the largest of x[0..n-1] in one scan in point order,
// and of the two the one of the larger magnitude.
struct Scan_Extremes {
    int lo, hi, big;
};
Scan_Extremes Scan(const double *x, int n) {
    Scan_Extremes e = {0, 0, 0};
    for (int i = 1; i < n; i++) {
        if (x[e.lo] > x[i])
            e.lo = i;
        else if (x[e.hi] < x[i])
            e.hi = i;
    }
    e.big = fabs(x[e.lo]) > fabs(x[e.hi]) ? e.lo : e.hi;
    return e;
}

// Every stress of the first n points as the sum of its four terms in order, the extremes by
// one scan each.
void Expect_As_The_Full_Sum(const Forces &f, int n = 7) {
    SCOPED_TRACE(f.what);
    SCOPED_TRACE(n);
    T.n_points = n;
    static double sigma[CHECK_MAX_POINTS], tau[CHECK_MAX_POINTS], sigma_v[CHECK_MAX_POINTS];
    for (int i = 0; i < n; i++) {
        sigma[i] = f.N * T.coef_N[i] + f.M_y * T.coef_My[i] + f.M_z * T.coef_Mz[i] +
                   f.B * T.coef_B[i];
        tau[i] = f.V_y * T.coef_Vy[i] + f.V_z * T.coef_Vz[i] + f.T_t * T.coef_T[i] +
                 f.T_w * T.coef_Tw[i];
        sigma_v[i] = sqrt(sigma[i] * sigma[i] + 3 * tau[i] * tau[i]);
    }
    // Both roads: four points at a time where the processor has AVX, and two.
    for (int wide : {1, 0}) {
        SCOPED_TRACE(wide ? "four points at a time" : "two points at a time");
        Use_Wide_Point_Stresses(wide);
        Calc_Check_Point_Stresses(f.N, f.V_y, f.V_z, f.T_t, f.M_y, f.M_z, f.T_w, f.B);
        Use_Wide_Point_Stresses(1);
        const double *x[3] = {sigma, tau, sigma_v};
        Expect_Extremes_Of_One_Scan(x, n);
        for (int a = 0; a < 3; a++) {
            const double *got = a == 0 ? T.sigma : a == 1 ? T.tau : T.sigma_v;
            for (int i = 0; i < n; i++)
                EXPECT_TRUE(Same_Bits(got[i], x[a][i]))
                    << "array " << a << " point " << i << ": " << got[i] << " " << x[a][i];
        }
    }
    // The extremes' values alone: the same values with no point, sigma at the parts' ends (two
    // parts over the points, one of them not classified), nothing else written; with a NaN
    // at a point, the whole road.
    SCOPED_TRACE("the extremes' values alone");
    T.n_parts = 3;
    const int ends[3][2] = {{0, n - 1}, {n / 2, n / 3}, {n - 1, 0}};
    for (int k = 0; k < 3; k++)
        T.part_ends[k][0] = ends[k][0], T.part_ends[k][1] = ends[k][1];
    T.part_support[0] = PART_INTERNAL, T.part_support[1] = PART_OUTSTAND_FREE_AT_END;
    T.part_support[2] = PART_NOT_CLASSIFIED;
    for (int i = 0; i < n; i++)
        T.sigma[i] = T.tau[i] = T.sigma_v[i] = -7.0;
    Calc_Check_Point_Extreme_Values(f.N, f.V_y, f.V_z, f.T_t, f.M_y, f.M_z, f.T_w, f.B);
    T.n_parts = 0;
    bool nan = false;
    for (int i = 0; i < n; i++)
        nan = nan || std::isnan(sigma_v[i]);
    const double *x[3] = {sigma, tau, sigma_v};
    if (nan) {
        Expect_Extremes_Of_One_Scan(x, n);
        return;
    }
    for (int a = 0; a < 3; a++) {
        const auto [lo, hi, big] = Scan(x[a], n);
        EXPECT_TRUE(Same_Bits(T.extreme_value[2 * a], x[a][lo])) << a;
        EXPECT_TRUE(Same_Bits(T.extreme_value[2 * a + 1], x[a][hi])) << a;
        EXPECT_TRUE(Same_Bits(T.extreme_value[6 + a], fabs(x[a][big]))) << a;
    }
    for (int k = 0; k < 9; k++)
        EXPECT_EQ(T.extreme_index[k], -1) << k;
    for (int i = 0; i < n; i++) {
        const bool end = i == 0 || i == n - 1 || i == n / 2 || i == n / 3;
        EXPECT_TRUE(Same_Bits(T.sigma[i], end ? sigma[i] : -7.0)) << "sigma at " << i;
        EXPECT_EQ(T.tau[i], -7.0) << "tau at " << i;
        EXPECT_EQ(T.sigma_v[i], -7.0) << "sigma_v at " << i;
    }
}

// The extremes in the tables are those of one scan of x in point order.
void Expect_Extremes_Of_One_Scan(const double *const x[3], int n) {
    for (int a = 0; a < 3; a++) {
        const auto [lo, hi, big] = Scan(x[a], n);
        EXPECT_EQ(T.extreme_index[2 * a], lo) << a;
        EXPECT_EQ(T.extreme_index[2 * a + 1], hi) << a;
        EXPECT_EQ(T.extreme_index[6 + a], big) << a;
        EXPECT_TRUE(Same_Bits(T.extreme_value[2 * a], x[a][lo])) << a;
        EXPECT_TRUE(Same_Bits(T.extreme_value[2 * a + 1], x[a][hi])) << a;
        EXPECT_TRUE(Same_Bits(T.extreme_value[6 + a], fabs(x[a][big]))) << a;
    }
}

const Forces cases[] = {
    {"plane, sagging with compression", -40, 0, 25, 0, 1200, 0, 0, 0},
    {"plane, hogging with tension", 30, 0, -60, 0, -800, 0, 0, 0},
    {"plane, N = -0 and shear only", -0.0, 0, 5, 0, 5, 0, 0, 0},
    {"plane, forces given as -0", 0, -0.0, 7, -0.0, 3, -0.0, -0.0, -0.0},
    {"no forces", 0, 0, 0, 0, 0, 0, 0, 0},
    {"every force -0", -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0},
    {"plane without shear, the others -0", -0.0, -0.0, -0.0, -0.0, 300, -0.0, -0.0, -0.0},
    {"moment about z", 10, 0, 5, 0, 100, 50, 0, 0},
    {"shear along y and torsion", 10, 8, 5, 2, 100, 0, 0, 0},
    {"warping", 10, 0, 5, 0, 100, 0, 3, 40},
    // Sums whose last bit depends on the order of their terms.
    {"every force, uneven values", 0.7, 1.0 / 3.0, 0.9, 1e-3 / 7.0, 1e5 / 3.0, 0.3, 1.1, 7e3},
};

TEST_F(Check_Point_Stresses, Every_Stress_Is_The_Full_Sum_To_The_Bit) {
    Fill();
    // Every count of points: the points are taken in pairs where the processor allows, the
    // last one of an odd count alone.
    for (const Forces &f : cases)
        for (int n = 1; n <= 7; n++)
            Expect_As_The_Full_Sum(f, n);
    // Point 2 of the third case: -0 of the terms in the plane, +0 of the whole sum.
    Calc_Check_Point_Stresses(-0.0, 0, 5, 0, 5, 0, 0, 0);
    EXPECT_FALSE(std::signbit(T.sigma[2]));
    EXPECT_FALSE(std::signbit(T.tau[3]));
}

// An infinite M_z coefficient makes 0 * inf a NaN in the full sum: forces in the plane must
// give that NaN too; once the coefficient is finite again (and marked changed), numbers again.
TEST_F(Check_Point_Stresses, A_Zero_Force_On_An_Infinite_Coefficient_Gives_NaN) {
    Fill(std::numeric_limits<double>::infinity());
    for (const Forces &f : cases)
        Expect_As_The_Full_Sum(f);
    Calc_Check_Point_Stresses(-40, 0, 25, 0, 1200, 0, 0, 0);
    EXPECT_TRUE(std::isnan(T.sigma[1]));
    Fill();
    Calc_Check_Point_Stresses(-40, 0, 25, 0, 1200, 0, 0, 0);
    EXPECT_FALSE(std::isnan(T.sigma[1]));
    Expect_As_The_Full_Sum(cases[0]);
}

// A section's worth of points: coefficients that repeat with different periods, so that the
// smallest and largest values come back at many points, in both of a pair's places and far
// apart; a -0 coefficient, a point without coefficients, a single largest moment coefficient at
// the last point and a single smallest one inside. Every count of points, every force case,
// then a NaN at the first point and one inside, before and after the single smallest value (an
// infinite coefficient under a zero force).
void Fill_Many(int n) {
    T.section_kind = 1;
    for (int i = 0; i < n; i++) {
        T.coef_N[i] = 0.01 * ((i * 7) % 5 - 2);
        T.coef_My[i] = 0.1 * ((i * 13) % 11 - 5);
        T.coef_Mz[i] = 0.05 * ((i * 3) % 7 - 3);
        T.coef_B[i] = 0.001 * ((i * 5) % 3 - 1);
        T.coef_Vy[i] = 0.02 * ((i * 11) % 9 - 4);
        T.coef_Vz[i] = 0.03 * ((i * 17) % 13 - 6);
        T.coef_T[i] = 0.01 * ((i * 19) % 5 - 2);
        T.coef_Tw[i] = 0.001 * ((i * 23) % 7 - 3);
    }
    T.coef_My[37] = -0.0;
    T.coef_N[90] = T.coef_My[90] = T.coef_Mz[90] = T.coef_B[90] = 0;
    T.coef_Vy[90] = T.coef_Vz[90] = T.coef_T[90] = T.coef_Tw[90] = 0;
    T.coef_My[n - 1] = 0.9, T.coef_Vz[n - 1] = 0.4;
    T.coef_My[100] = -0.8, T.coef_Vz[100] = -0.5;
    T.off_plane_coefs = 0;
}

TEST_F(Check_Point_Stresses, The_Extremes_Of_Many_Points_Are_Those_Of_One_Scan) {
    const int most = 150;
    for (const Forces &f : cases)
        for (int n = 1; n <= most; n++) {
            Fill_Many(n);
            Expect_As_The_Full_Sum(f, n);
        }
    const double inf = std::numeric_limits<double>::infinity();
    for (int at : {0, 61, 120}) {
        SCOPED_TRACE(at);
        for (const Forces &f : cases) {
            Fill_Many(most);
            T.coef_Mz[at] = inf;
            Expect_As_The_Full_Sum(f, most);
        }
    }
    Fill_Many(most);
    T.coef_Mz[0] = inf;
    Calc_Check_Point_Stresses(-40, 0, 25, 0, 1200, 0, 0, 0);
    EXPECT_TRUE(std::isnan(T.sigma[0]));
    EXPECT_EQ(T.extreme_index[1], 0); // a NaN at the first point stays the extreme
}

// Whoever fills the coefficients leaves their finiteness to be found anew.
TEST_F(Check_Point_Stresses, Filling_The_Values_Forgets_The_Finiteness) {
    Fill();
    Calc_Check_Point_Stresses(-40, 0, 25, 0, 1200, 0, 0, 0);
    EXPECT_EQ(T.off_plane_coefs, 1);
    float D[17] = {};
    D[0] = 200, D[2] = 666, D[3] = -666, D[13] = -5, D[14] = 5, D[15] = -10, D[16] = 10;
    Fill_Check_Value_Table(1, D);
    EXPECT_EQ(T.off_plane_coefs, 0);
}

} // namespace
