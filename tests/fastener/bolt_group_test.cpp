/*
 * Checks how a bolt group shares out a shear force and the moment from its eccentricity, how
 * weights shift the centroid, and the factor from Calc_Epsilon. Numbers are compared with hand
 * calculations, and the printed lines are caught by Listed, which gives a lambda a list file and
 * returns what was written to it. The group's centroid data outlive the call that computes them,
 * so the fixture resets them before each test. Forces are in N and lengths in mm, while the list
 * prints kN, kNm and cm².
 */
#include "fastener/bolt_group.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "fastener_fixture.h"

namespace {

class BoltGroup : public Fastener_Fixture {
  protected:
    // This override replaces the one of the base class, so that one has to be called by hand.
    void SetUp() override {
        Fastener_Fixture::SetUp();
        Reset_Bolt_Group_State();
    }
    // four bolts at (+-40, +-60) mm
    const double y[4] = {40, 40, -40, -40};
    // Entry i of y and z belongs to the same bolt, so the second bolt lies at (40, -60).
    const double z[4] = {60, -60, 60, -60};
};

TEST_F(BoltGroup, FourBoltsUnderEccentricShear) {
    // V_z = 100 kN at y_0 = 150 mm: I_p' = 4 (40² + 60²) = 20800 mm², M' = 15e6 N mm;
    // corner bolts T_z = 25 + 15e6 x 40/20800 = 53.85 kN, T_y = 15e6 x 60/20800 = 43.27 kN.
    double not_taken = -1;
    // Bolt number -1 asks for the most heavily loaded bolt. not_taken starts at -1, so the 0
    // checked afterwards proves that it was written.
    std::string text = Listed([&](FILE *list) {
        double T = Calc_Bolt_Group_Eccentric_Shear(4, y, z, nullptr, 0, 100000, 0, 150, 0, -1, 0,
                                                   nullptr, nullptr, &not_taken, list, 1);
        EXPECT_NEAR(std::hypot(53846.15, 43269.23), T, 0.01);
    });
    EXPECT_DOUBLE_EQ(0, not_taken);
    EXPECT_NEAR(20800, Get_Bolt_Group_Centroid()->I_p, 1e-9);
    EXPECT_TRUE(Contains(text, "max T╬\\i╬r = T╬\\1╬r = 69.08 kN  bei 4 Schrauben\n"));
    EXPECT_TRUE(Contains(text, "I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = 208.00 cm²\n"));
    EXPECT_TRUE(Contains(text, "M╬\\x╬r' = 15.00 kNm\n"));

    double T_y, T_z;
    // Bolt numbers count from 0, so 1 picks the second bolt, and T_y and T_z return its two
    // components.
    double T = Calc_Bolt_Group_Eccentric_Shear(4, y, z, nullptr, 0, 100000, 0, 150, 0, 1, 0, &T_y,
                                               &T_z, nullptr, nullptr, 0);
    EXPECT_NEAR(15e6 * 60 / 20800, T_y, 1e-6); // bolt 2 at z = -60
    EXPECT_NEAR(25000 + 15e6 * 40 / 20800, T_z, 1e-6);
    EXPECT_NEAR(std::hypot(T_y, T_z), T, 1e-6);

    // inertia mode 1: I = 4 x 40² = 6400 mm², no torsional T_y
    T = Calc_Bolt_Group_Eccentric_Shear(4, y, z, nullptr, 0, 100000, 0, 150, 0, 0, 1, &T_y, &T_z,
                                        nullptr, nullptr, 0);
    EXPECT_NEAR(0, T_y, 1e-9);
    // 25000 + 15e6 x 40 / 6400 = 25000 + 93750.
    EXPECT_NEAR(118750, T, 1e-6);
}

TEST_F(BoltGroup, WeightsShareTheLoad) {
    const double w[4] = {2, 2, 1, 1};
    double y_s, z_s, A, I_zz, I_yy, I_p;
    Calc_Point_Group_Centroid(4, y, z, w, &y_s, &z_s, &A, &I_zz, &I_yy, &I_p, 0, 0, 0);
    EXPECT_DOUBLE_EQ(6, A);
    // (2 x 40 + 2 x 40 - 40 - 40) / 6 = 13.33: the heavier bolts pull the centroid to their side.
    // In z the weights balance.
    EXPECT_NEAR(80.0 / 6, y_s, 1e-12);
    EXPECT_NEAR(0, z_s, 1e-12);
    // I_zz sums w z², here 6 x 60².
    EXPECT_NEAR(6 * 3600, I_zz, 1e-9);
    Calc_Point_Group_Centroid(4, y, z, w, &y_s, &z_s, &A, &I_zz, &I_yy, &I_p, 1, 0, 0);
    // About the centroid it would be smaller by 6 x 13.33², that is 8533 instead of 9600.
    EXPECT_NEAR(6 * 1600, I_yy, 1e-9); // about the origin
    Calc_Point_Group_Centroid(0, y, z, w, &y_s, &z_s, &A, &I_zz, &I_yy, &I_p, 0, 0, 0);
    EXPECT_EQ(0, A + y_s + z_s + I_p);
    // horizontal shear through the centroid's height: every bolt its share w V / A'
    double T = Calc_Bolt_Group_Eccentric_Shear(4, y, z, w, 60000, 0, 0, 500, 0, -1, 0, nullptr,
                                               nullptr, nullptr, nullptr, 0);
    // The force acts at z = 0, the height of the centroid, so the distance of 500 along its own
    // line gives no moment. A bolt of weight 2 takes 2/6 of 60000 N.
    EXPECT_NEAR(2 * 60000 / 6.0, T, 1e-6);
}

TEST_F(BoltGroup, SingleBoltCannotTakeAMoment) {
    const double y1[1] = {0}, z1[1] = {0};
    double not_taken = 0;
    std::string text = Listed([&](FILE *list) {
        double T = Calc_Bolt_Group_Eccentric_Shear(1, y1, z1, nullptr, 0, 10000, 2e6, 0, 0, -1, 0,
                                                   nullptr, nullptr, &not_taken, list, 0);
        // The bolt still gets the whole shear force. Only the moment is reported back.
        EXPECT_NEAR(10000, T, 1e-9);
    });
    // the moment about the bolt itself is lost, not 0
    EXPECT_NEAR(2e6, not_taken, 1e-9);
    EXPECT_TRUE(Contains(text, "Das Exzentrizitätsmoment M' = 2.00 kNm kann nicht aufgenommen"));
    // Without any load the result is 0 and the list stays empty, even at output level 2.
    EXPECT_EQ("", Listed([&](FILE *list) {
                  EXPECT_EQ(0,
                            Calc_Bolt_Group_Eccentric_Shear(4, y, z, nullptr, 0, 0, 0, 0, 0, -1, 0,
                                                            nullptr, nullptr, nullptr, list, 2));
              }));
}

TEST_F(BoltGroup, Epsilon) {
    // An E of 0 counts as steel, so no factor for the modulus enters.
    EXPECT_NEAR(0.814, Calc_Epsilon(355, 0, nullptr), 0.0005);
    EXPECT_NEAR(1.0, Calc_Epsilon(235, 210000, nullptr), 1e-12);
    EXPECT_NEAR(std::sqrt(235.0 / 355 * 70000 / 210000), Calc_Epsilon(355, 70000, nullptr), 1e-12);
    // A yield strength close to zero gives 0 instead of a huge factor.
    EXPECT_EQ(0, Calc_Epsilon(0.0009, 210000, nullptr));
    const struct {
        double f_y, E;
        const char *text;
    } cases[] = {
        {355, 0, "¥ = (235/355)╬/0.5╬r = 0.814"},
        {355, 70000, "¥ = (235/355╬/.╬r70000/210000)╬/0.5╬r = 0.470"},
        {3000, 210000, "¥ = 0.280"},
        {3000, 70000, "¥ = (70000/210000)╬/0.5╬r = 0.162"},
    };
    for (const auto &c : cases) {
        std::string text = Listed([&](FILE *list) { Calc_Epsilon(c.f_y, c.E, list); });
        // The blank in front and the paragraph end behind pin down the whole formula, so extra
        // terms after the value would fail.
        EXPECT_TRUE(Contains(text, std::string(" ") + c.text + "\n#END")) << c.f_y << " " << c.E;
    }
}

} // namespace
