// Plate stresses from internal forces per unit width, against hand values of the plate
// formulas (sigma = n / t -+ 6 m / t2, tau = 1.5 v / t), and their utilisations.
#include "member/plate_stresses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "material/steel_grades.h"

namespace {

TEST(Plate_Stresses, Bending_Alone) {
    // t 1 cm, m_x 1 kNm/m: 6 * 1 / 0.01^2 kN/m2 = 60 MN/m2 at the faces.
    const Plate_Record p = {1.0, 0x1C, 5 | 0x10000, 1.0};
    const Plate_Forces f = {0, 0, 0, 0, 0, 1, 0, 0};
    Plate_Stress_Result r;
    ASSERT_EQ(Calc_Plate_Point_Stresses(&p, &f, &r), 1);
    EXPECT_NEAR(r.face[0].sigma_x, -60, 1e-9);
    EXPECT_NEAR(r.face[1].sigma_x, 60, 1e-9);
    // The larger principal stress: along x at the tension face, along y (0 there) at the other.
    EXPECT_NEAR(r.face[1].direction, 0.0, 1e-12);
    EXPECT_NEAR(r.face[0].direction, 90.0, 1e-12);
    EXPECT_NEAR(r.sigma_max, 60, 1e-9);
    EXPECT_EQ(r.at_max, 1.0);
    EXPECT_NEAR(r.sigma_min, -60, 1e-9);
    EXPECT_EQ(r.at_min, -1.0);
    EXPECT_NEAR(r.tau_max, 30, 1e-9); // Mohr radius
    EXPECT_NEAR(r.sigma_v, 60, 1e-9);
    EXPECT_EQ(fabs(r.at_v), 1.0); // no maximum inside
}

TEST(Plate_Stresses, Twisting_Turns_The_Principal_Axes) {
    // m_xy alone: pure shear of 60 at the faces, principal directions -+45 degrees.
    const Plate_Record p = {1.0, 0, 0, 1.0};
    const Plate_Forces f = {0, 0, 0, 0, 0, 0, 0, 1};
    Plate_Stress_Result r;
    Calc_Plate_Point_Stresses(&p, &f, &r);
    EXPECT_NEAR(r.face[0].direction, -45, 1e-9);
    EXPECT_NEAR(r.face[1].direction, 45, 1e-9);
    EXPECT_NEAR(r.face[1].sigma_1, 60, 1e-9);
    EXPECT_NEAR(r.face[1].sigma_2, -60, 1e-9);
    EXPECT_NEAR(r.sigma_v, 60 * sqrt(3.0), 1e-9);
}

TEST(Plate_Stresses, Transverse_Shear_Peaks_Inside) {
    // v_x 100 kN/m over t 1 cm: tau_xz = 1.5 * 100 / 0.01 kN/m2 = 15 MN/m2 at the middle.
    const Plate_Record p = {1.0, 0, 0, 1.0};
    Plate_Forces f = {0, 0, 0, 100, 0, 0, 0, 0};
    Plate_Stress_Result r;
    Calc_Plate_Point_Stresses(&p, &f, &r);
    EXPECT_NEAR(r.tau_xz, 15, 1e-9);
    EXPECT_NEAR(r.tau_max, 15, 1e-9);
    EXPECT_EQ(r.at_tau, 0.0);
    EXPECT_NEAR(r.sigma_v, 15 * sqrt(3.0), 1e-9);
    EXPECT_NEAR(r.at_v, 0.0, 1e-6);
    // With n_x 1000 kN/m (100 MN/m2 throughout) the middle still governs: sqrt(100^2 + 3 15^2).
    f.n_x = 1000;
    Calc_Plate_Point_Stresses(&p, &f, &r);
    EXPECT_NEAR(r.sigma_v, sqrt(100.0 * 100 + 3 * 15.0 * 15), 1e-9);
    // Bending with shear: sigma(z) = 60 z, tau = 15 (1 - z2); the faces (60) govern, as
    // 3600 z2 + 675 (1 - z2)2 stays below 3600 inside.
    f = {0, 0, 0, 100, 0, 1, 0, 0};
    Calc_Plate_Point_Stresses(&p, &f, &r);
    EXPECT_NEAR(r.sigma_v, 60, 1e-9);
}

TEST(Plate_Stresses, Zero_Thickness_And_Missing_Inputs) {
    const Plate_Record p = {0.0, 0x1C, 0, 1.0};
    const Plate_Forces f = {10, 20, 30, 40, 50, 60, 70, 80};
    Plate_Stress_Result r;
    ASSERT_EQ(Calc_Plate_Point_Stresses(&p, &f, &r), 1);
    EXPECT_EQ(r.face[0].sigma_x, 0.0);
    EXPECT_EQ(r.sigma_v, 0.0);
    EXPECT_EQ(Calc_Plate_Point_Stresses(nullptr, &f, &r), 0);
    EXPECT_EQ(Calc_Plate_Point_Stresses(&p, nullptr, &r), 0);
    EXPECT_EQ(Calc_Plate_Point_Stresses(&p, &f, nullptr), 0);
}

TEST(Plate_Stresses, Utilisations) {
    const Plate_Record p = {1.0, 0x1C, 5 | 0x10000, 1.0};
    const Plate_Forces f = {0, 0, 0, 0, 0, 1, 0, 0}; // -+60
    Plate_Stress_Result s;
    Calc_Plate_Point_Stresses(&p, &f, &s);
    const double R[4] = {240, 120, 30, 100};
    Plate_Utilisations u;
    ASSERT_EQ(Calc_Plate_Utilisations(0x1C, R, &s, &u), 1);
    EXPECT_NEAR(u.U_c, 0.25, 1e-12);
    EXPECT_NEAR(u.U_t, 0.5, 1e-12);
    EXPECT_NEAR(u.U_tau, 1.0, 1e-12);
    EXPECT_NEAR(u.U_v, 0.6, 1e-12);
    EXPECT_NEAR(u.U, 1.0, 1e-12);
    EXPECT_NEAR(u.U_ct, 0.5, 1e-12);
    EXPECT_EQ(u.at, s.at_tau);
    // Compression only (0x100).
    Calc_Plate_Utilisations(0x100, R, &s, &u);
    EXPECT_NEAR(u.U, 0.25, 1e-12);
    EXPECT_EQ(u.at, -1.0);
    EXPECT_EQ(u.U_t, 0.0);
    // Without check bits nothing is used.
    Calc_Plate_Utilisations(0, R, &s, &u);
    EXPECT_EQ(u.U, 0.0);
    EXPECT_EQ(u.U_ct, 0.0);
    EXPECT_EQ(Calc_Plate_Utilisations(0x1C, nullptr, &s, &u), 0);

    // Against S235 at 10 mm, gamma 1.0: von Mises 60 / 235.
    const double f_y = Get_Steel_Grade_fy(p.grade_key, 10);
    ASSERT_NEAR(f_y, 235, 1e-9);
    Plate_Utilisations c;
    Plate_Stress_Result cs;
    EXPECT_EQ(Check_Plate_Point_Stresses(&p, &f, &c, &cs), 1);
    EXPECT_NEAR(c.U_v, 60 / 235.0, 1e-9);
    EXPECT_NEAR(c.U_tau, 30 / (235 / sqrt(3.0)), 1e-9);
    EXPECT_NEAR(c.U, c.U_v, 1e-12);
}

} // namespace
