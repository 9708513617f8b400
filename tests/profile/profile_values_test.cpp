#include "profile/profile_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "profile/profile_prepare.h"
#include "tests/support/profile_tables.h"

namespace {

const double PI = 3.14159265358979323846;

class ProfileValues : public ::testing::Test {
  protected:
    void SetUp() override { test_files::Reset_Profile_Modules(); }
    void TearDown() override { test_files::Reset_Profile_Modules(); }

    static Profile_Record Make(int type, double h, double t_w, double b_fo, double t_fo,
                               double b_fu, double t_fu, int rolled) {
        Profile_Record rec;
        Init_Profile_Record(&rec);
        rec.type = type;
        rec.h = h;
        rec.t_w = t_w;
        rec.b_fo = b_fo;
        rec.t_fo = t_fo;
        rec.b_fu = b_fu;
        rec.t_fu = t_fu;
        rec.rolled = rolled;
        return rec;
    }
};

TEST_F(ProfileValues, FlatBarHandValues) {
    Profile_Record bar = Make(1, 100, 10, 0, 0, 0, 0, 1);
    ASSERT_EQ(Prepare_Profile(&bar, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(bar.A, 1000.0);
    EXPECT_DOUBLE_EQ(bar.U, 220.0);
    EXPECT_DOUBLE_EQ(bar.A_vz, 1000.0);
    EXPECT_DOUBLE_EQ(bar.A_vy, 1000.0);
    EXPECT_NEAR(bar.I_y, 833333.3, 0.1); // 10 * 100^3 / 12
    EXPECT_NEAR(bar.I_z, 8333.3, 0.1);   // 100 * 10^3 / 12
    EXPECT_DOUBLE_EQ(bar.d_w, 100.0);
}

// Welded I 300 / 10 / 200 x 15, fillet welds a = 5: the welds add no area, their legs
// a * sqrt 2 shorten the free web and flange widths.
TEST_F(ProfileValues, WeldedAndRolledISection) {
    Profile_Record welded = Make(4, 300, 10, 200, 15, 200, 15, 0);
    welded.a_o = welded.a_u = 5.0;
    ASSERT_EQ(Prepare_Profile(&welded, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(welded.A, 8700.0);
    EXPECT_NEAR(welded.d_w, 255.858, 0.001); // 270 - 2 * 5 sqrt 2
    EXPECT_NEAR(welded.c_fo, 87.929, 0.001); // 95 - 5 sqrt 2
    EXPECT_NEAR(welded.c_fu, 87.929, 0.001);
    EXPECT_DOUBLE_EQ(welded.A_vz, 2700.0);
    EXPECT_DOUBLE_EQ(welded.A_vy, 6000.0);
    EXPECT_DOUBLE_EQ(welded.z_s, 150.0);
    EXPECT_NEAR(welded.I_y, 138352500.0, 0.5); // 200 * 300^3/12 - 190 * 270^3/12
    EXPECT_NEAR(welded.I_z, 20022500.0, 0.5);  // 2 * 15 * 200^3/12 + 270 * 10^3/12
    EXPECT_EQ(welded.symmetric, 1);

    Profile_Record rolled = Make(4, 300, 10, 200, 15, 200, 15, 1);
    rolled.r = 18.0;
    ASSERT_EQ(Prepare_Profile(&rolled, nullptr, 0, ""), 0);
    EXPECT_NEAR(rolled.A, 8978.124, 0.001);    // 8700 + (4 - pi) 18^2
    EXPECT_NEAR(rolled.A_vz, 3668.124, 0.001); // A - 2 b t_f + (t_w + 2 r) t_f
}

TEST_F(ProfileValues, RoundSections) {
    Profile_Record tube = Make(9, 88.9, 5, 0, 0, 0, 0, 1);
    ASSERT_EQ(Prepare_Profile(&tube, nullptr, 0, ""), 0);
    EXPECT_NEAR(tube.A, 1317.898, 0.001); // pi * 5 * 83.9
    EXPECT_NEAR(tube.A_vz, 839.0, 0.05);  // 2 A / pi
    EXPECT_NEAR(tube.A_vy, 839.0, 0.05);
    EXPECT_NEAR(tube.d_w, 78.9, 1e-9);

    Profile_Record bar = Make(2, 20, 0, 0, 0, 0, 0, 1);
    ASSERT_EQ(Prepare_Profile(&bar, nullptr, 0, ""), 0);
    EXPECT_NEAR(bar.A, 314.16, 0.005);
    EXPECT_NEAR(bar.U, 62.83, 0.005);
    EXPECT_DOUBLE_EQ(bar.z_s, 10.0);
    EXPECT_DOUBLE_EQ(bar.y_s, -10.0);
}

TEST_F(ProfileValues, TroughWithFootAsWideAsFlange) {
    Profile_Record trough = Make(17, 150, 8, 100, 8, 100, 0, 0);
    ASSERT_EQ(Prepare_Profile(&trough, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(trough.U, 100.0 + 100.0 + 300.0);
    EXPECT_DOUBLE_EQ(trough.d_w, 142.0);
    // Band 100 x 8 and two webs 8 x 142: the void between the webs is subtracted.
    EXPECT_NEAR(trough.A, 800.0 + 2 * 8 * 142.0, 1e-6);
}

// A trough whose flange the derivation widened to the width of its two webs: the clear
// width under the flange comes out a hair below 0. The void must still be subtracted:
// the section is the flange band plus the two webs, not the full outer trapezoid
// (13424.9 mm², 3.4 times too much).
TEST_F(ProfileValues, WidenedTroughKeepsItsVoid) {
    Profile_Record trough = Make(17, 150, 12, 10, 8, 200, 0, 0);
    ASSERT_EQ(Prepare_Profile(&trough, nullptr, 0, ""), 0);
    ASSERT_NEAR(trough.b_fo, 18.9986, 0.0001);
    double theta = std::atan((trough.b_fu - trough.b_fo) / (2.0 * trough.h));
    double w = 12.0 / std::cos(theta);
    double W = trough.b_fo + 2.0 * 8.0 * std::tan(theta);
    double band_and_webs = 8.0 * (W + trough.b_fo) / 2.0 + 2.0 * (150.0 - 8.0) * w;
    EXPECT_NEAR(trough.A, 3947.7, 0.05);
    EXPECT_NEAR(trough.A, band_and_webs, 0.05);
    // The outline (flange band and webs meeting under the flange) integrated as a polygon.
    EXPECT_NEAR(trough.I_z, 7486067.6, 1.0);
    EXPECT_NEAR(trough.c_fo, 0.0, 1e-12);

    // Exactly 19.0 leaves a clear width of +0.0014: the same section.
    Profile_Record nineteen = Make(17, 150, 12, 19.0, 8, 160, 0, 0);
    ASSERT_EQ(Prepare_Profile(&nineteen, nullptr, 0, ""), 0);
    EXPECT_NEAR(nineteen.A, 3947.7, 0.5);
}

TEST_F(ProfileValues, RectangleTorsionTable) {
    double W_T = -1.0;
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(100, 10, &W_T), 0.313 * 100 * 1000, 1e-9);
    EXPECT_NEAR(W_T, 0.313 * 100 * 100, 1e-9);
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(100, 50, nullptr), 0.229 * 100 * 125000, 1e-6);
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(120, 100, nullptr), 0.1648 * 120 * 1e6, 1e-3);
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(8, 100, nullptr), 0.333 * 100 * 512, 1e-9);
    W_T = 7.0;
    EXPECT_EQ(Calc_Rect_Torsion_Constant(100, 0.0005, &W_T), 0.0);
    EXPECT_EQ(W_T, 7.0);
}

TEST_F(ProfileValues, TrapezoidArea) {
    EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(10, 4, 6), 50.0);
    EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(10, 6, 4), 60.0);
}

// Angles and tees against their outline: L 100 x 10 (r 12, r2 6) of the tables has
// A 19.15 cm², I_y = I_z 176.7 cm⁴ and principal moments 280.3 / 73.0 cm⁴.
TEST_F(ProfileValues, EqualAngleAgainstItsOutline) {
    Profile_Record angle = Make(3, 100, 10, 100, 10, 0, 0, 1);
    angle.r = 12.0;
    angle.r2 = 6.0;
    ASSERT_EQ(Prepare_Profile(&angle, nullptr, 0, ""), 0);
    EXPECT_NEAR(angle.A, 1915.46, 1915.46 * 0.01);
    EXPECT_NEAR(angle.I_y, 176.68e4, 176.68e4 * 0.01);
    EXPECT_NEAR(angle.I_z, angle.I_y, 1e-6 * angle.I_y);
    EXPECT_NEAR(angle.y_s, -28.2, 0.3);
    EXPECT_NEAR(angle.z_s, 100.0 - 28.2, 0.3);
    double mean = (angle.I_y + angle.I_z) / 2.0;
    EXPECT_NEAR(mean - angle.I_yz, 280.3e4, 280.3e4 * 0.01); // I_yz < 0 in this convention
    EXPECT_NEAR(mean + angle.I_yz, 73.0e4, 73.0e4 * 0.01);
}


// Welded plate sections without welds summed from their rectangles by hand (area, first
// moments about the top and left edges, own moments plus area times distance squared).
// y_s of the tee and the hollow section come from the thin-walled model: not compared here.
TEST_F(ProfileValues, PlateSectionsAgainstTheirRectangles) {
    const double none = 1e30;
    struct Case {
        const char *what;
        int type;
        double h, t_w, b_fo, t_fo, b_fu, t_fu, b_u;
        double A, y_s, z_s, I_y, I_z, I_yz;
        double A_vz, A_vy; // EN 1993-1-1 6.2.6(3), eta 1: the webs' h_w t_w; T: t_w (h - t_f/2)
    } cases[] = {
        // Tee 200: flange 150 x 15, web 10 x 185 centred.
        {"tee", 11, 200, 10, 150, 15, 0, 0, 0, 4100.0, none, 52.62195, 15470980.69, 4234166.67,
         0.0, 1925.0, 2175.0},
        // Channel 200: flanges 75 x 11, web 8 x 178 at the left edge. One web: A_vz 1424, not
        // 2 t_w (h - t_f) = 3024, which left 50 mm² for A_vy.
        {"channel", 12, 200, 8, 75, 11, 0, 0, 0, 3074.0, -21.98146, 100.0, 18511384.67,
         1638819.61, 0.0, 1424.0, 1650.0},
        // Z 200 x 80: flanges (80 + 8)/2 = 44 wide, the top one at the left.
        {"Z", 14, 200, 8, 80, 10, 0, 0, 0, 2320.0, -40.0, 100.0, 11837333.33, 434773.33,
         -1504800.0, 1440.0, 880.0},
        // Rectangular hollow 200 x 100, side walls 5, top and bottom walls 8.
        {"hollow", 8, 200, 5, 100, 8, 0, 0, 0, 3440.0, none, 100.0, 19945386.67, 5488666.67, 0.0,
         1840.0, 1600.0},
        // Box 500: flanges 300 + 2 x 20 overhang, webs 10 x 460 with outer faces 300 apart.
        // The webs stand at the flange's 300, not at the tips of the 340: I_z 324.52e6, where
        // webs at the tips gave 381.56e6.
        {"box", 16, 500, 10, 300, 20, 300, 20, 20, 22800.0, -170.0, 250.0, 946040000.0,
         324520000.0, 0.0, 9200.0, 13600.0},
        // Box widening from 300 to 360 over the webs' height: each web a slanted strip 10 mm
        // wide across, integrated over its height (webs at the wider flange gave 404.6e6).
        {"widening box", 16, 500, 10, 300, 20, 360, 20, 0, 22400.0, -180.0, 262.85714,
         919283809.52, 359046666.67, 0.0, 9200.0, 13200.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record rec = Make(c.type, c.h, c.t_w, c.b_fo, c.t_fo, c.b_fu, c.t_fu, 0);
        rec.b_uo = rec.b_uu = c.b_u;
        ASSERT_EQ(Prepare_Profile(&rec, nullptr, 0, ""), 0);
        EXPECT_NEAR(rec.A, c.A, 1e-6);
        if (c.y_s != none) {
            EXPECT_NEAR(rec.y_s, c.y_s, 1e-4);
        }
        EXPECT_NEAR(rec.z_s, c.z_s, 1e-4);
        EXPECT_NEAR(rec.I_y, c.I_y, 0.01);
        EXPECT_NEAR(rec.I_z, c.I_z, 0.01);
        EXPECT_NEAR(rec.I_yz, c.I_yz, 0.01);
        EXPECT_NEAR(rec.A_vz, c.A_vz, 1e-6);
        EXPECT_NEAR(rec.A_vy, c.A_vy, 1e-6);
    }
}

} // namespace
