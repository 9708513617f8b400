// Point evaluation of laws, the strain-dependent safety factor, and the evaluation modes of
// a reinforced-concrete rectangle against the parabola-rectangle stress block.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "section/mask_eval.h"
#include "section/mask_laws.h"
#include "section/mask_state.h"
#include "section/mask_strains.h"

namespace {

class Mask_Eval : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Mask_Settings();
        Reset_Mask_Command();
    }
    void TearDown() override {
        Reset_Mask_Settings();
        Reset_Mask_Command();
        Delete_Mask(mask);
    }
    // 0.3 x 0.5 m "C30/37" centred at the origin (counter-clockwise) with one bar of
    // 0.001 m^2 "BSt 500 SA" at z = -0.2.
    Cross_Section_Mask *Rectangle() {
        const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
        const double ys[1] = {0}, zs[1] = {-0.2}, as[1] = {0.001};
        mask =
            Build_Concrete_Test_Mask(1, 4, y, z, 1, ys, zs, as, Find_Named_Mask_Material("C30/37"),
                                     Find_Named_Mask_Material("BSt 500 SA"));
        return mask;
    }
    Cross_Section_Mask *mask = nullptr;
};

Material_Law One_Segment(int kind, double reference, double scale, double amplitude, double sigma0,
                         double exponent) {
    Material_Law law = {};
    law.count = 1;
    law.segments[0] = Law_Segment{reference, 1e9, 0, 0, sigma0, amplitude, scale, exponent, kind};
    return law;
}

TEST_F(Mask_Eval, LawPointValues) {
    struct Case {
        const char *what;
        int kind;
        double n, eps, factor, stress, tangent;
    } cases[] = {
        {"parabola", LAW_PARABOLA, 0, 1.0, 1.0, -15.0, -10.0},
        {"parabola, factor 2", LAW_PARABOLA, 0, 1.0, 2.0, -30.0, -20.0},
        {"power n 2 as parabola", LAW_POWER, 2, 1.0, 1.0, -15.0, -10.0},
        {"power plateau", LAW_POWER, 2, 3.0, 1.0, -20.0, 0.0},
        {"Sargin n 2 as parabola", LAW_RATIONAL, 2, 1.0, 1.0, -15.0, -10.0},
        {"kind 9 as power", 9, 2, 1.0, 1.0, -15.0, -10.0},
        {"linear", LAW_LINEAR, 0, 1.0, 1.0, -10.0, -10.0},
    };
    for (const Case &c : cases) {
        const Material_Law law = One_Segment(c.kind, 0.0, 0.5, -20.0, 0.0, c.n);
        double s = 99, t = 99;
        EXPECT_EQ(Calc_Law_Stress_Tangent(&law, c.factor, c.eps, &s, &t), 1);
        EXPECT_NEAR(s, c.stress, 1e-12) << c.what;
        EXPECT_NEAR(t, c.tangent, 1e-12) << c.what;
    }
    Material_Law empty = One_Segment(LAW_EMPTY, 0, 1, 5, 7, 0);
    double s = 99, t = 99;
    Calc_Law_Stress_Tangent(&empty, 1.0, 0.5, &s, &t);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(t, 0.0);
    Material_Law bounded = One_Segment(LAW_LINEAR, 0, 1, 5, 0, 0);
    bounded.segments[0].upper = 2.0;
    s = t = 99;
    Calc_Law_Stress_Tangent(&bounded, 1.0, 3.0, &s, &t);
    EXPECT_EQ(s, 99.0);
    EXPECT_EQ(t, 99.0);

    // Reinforcing steel 500 MN/m2 at 2.5 per mille: elastic, then the plateau.
    const Stress_Strain_Line *steel = Find_Named_Mask_Material("BSt 500 SA");
    ASSERT_NE(steel, nullptr);
    EXPECT_EQ(Calc_Line_Stress(steel, 1.0, &s), 1);
    EXPECT_NEAR(s, 200000.0, 1e-6);
    EXPECT_EQ(Calc_Line_Stress(steel, 10.0, &s), 1);
    EXPECT_NEAR(s, 500000.0, 1e-6);
    EXPECT_EQ(Calc_Line_Stress(steel, -1.0, &s), 1);
    EXPECT_NEAR(s, -200000.0, 1e-6);
    EXPECT_EQ(Calc_Line_Stress(nullptr, 1.0, &s), 0);
    EXPECT_EQ(s, 0.0);
}

TEST_F(Mask_Eval, StrainDependentSafetyFactor) {
    ASSERT_NE(Rectangle(), nullptr);
    struct {
        double eps_s, gamma;
    } cases[] = {{4.0, 1.75}, {-1.0, 2.1}, {1.5, 1.925}, {3.0, 1.75}};
    for (auto c : cases) {
        const Polar_Strain_Plane plane = {0, c.eps_s, 0, 0};
        double gamma = 0;
        EXPECT_EQ(Get_Strain_Dependent_Safety_Factor(mask, &plane, 0.0, &gamma, nullptr), 1);
        EXPECT_NEAR(gamma, c.gamma, 1e-12) << c.eps_s;
    }
    const Polar_Strain_Plane plane = {0, 4.0, 0, 0};
    double gamma = 0;
    Get_Strain_Dependent_Safety_Factor(mask, &plane, 1.3, &gamma, nullptr);
    EXPECT_EQ(gamma, 1.3);
    EXPECT_EQ(Get_Strain_Dependent_Safety_Factor(nullptr, &plane, 0.7, &gamma, nullptr), 0);
    EXPECT_EQ(gamma, 0.7);
}

// Limit moment of the rectangle: parabola-rectangle block (17/21, 99/238) with
// eps_c -3.5 and eps_s 9.89 per mille gives 200.53 kNm.
TEST_F(Mask_Eval, LimitStateOfTheRectangle) {
    ASSERT_NE(Rectangle(), nullptr);
    double F[3] = {0, -1, 0};
    std::vector<double> report(MASK_REPORT_SIZE, 0.0);
    ASSERT_EQ(Eval_Mask_Limit_State(mask, F, report.data()), 1);
    EXPECT_NEAR(report[6], 200.53, 0.2);
    EXPECT_NEAR(report[15], -3.5, 0.01); // concrete edge
    EXPECT_NEAR(report[17], 9.89, 0.05); // steel
    EXPECT_NEAR(report[4], -1.0, 1e-4);  // resultants over the load factor
    // Points: four corners, then the bar; the bar yields at 500 MN/m2.
    EXPECT_NEAR(report[MASK_REPORT_STRESS + 4], 500000.0, 1.0);
    EXPECT_NEAR(report[MASK_REPORT_STRAIN + 4], 9.89, 0.05);
    EXPECT_EQ(report[MASK_REPORT_STRAIN + 5], 0.0);

    // The same through the command entry; without a current mask nothing runs.
    std::vector<double> command(MASK_REPORT_SIZE, 7.0);
    const double input[6] = {0, -1, 0, 0, 0, 0};
    EXPECT_EQ(Run_Mask_Command(3, input, command.data()), 0);
    EXPECT_EQ(command[0], 0.0);
    EXPECT_EQ(Set_Current_Mask(mask, 0, 1), 1);
    EXPECT_EQ(Run_Mask_Command(3, input, command.data()), 1);
    EXPECT_NEAR(command[6], 200.53, 0.2);
    EXPECT_EQ(command[1], -1.0);
    EXPECT_EQ(Run_Mask_Command(9, input, command.data()), 0);
    EXPECT_EQ(command[6], 0.0);
    EXPECT_EQ(Release_Current_Mask(), 1);
    EXPECT_EQ(Release_Current_Mask(), 0);
}

TEST_F(Mask_Eval, LeverArmOfTheRectangle) {
    ASSERT_NE(Rectangle(), nullptr);
    // -3.5 at the compressed edge, 10 at the bar, strains growing towards -z.
    const double fibres[3] = {-M_PI / 2, -3.5, 10.0};
    std::vector<double> report(MASK_REPORT_SIZE, 0.0);
    ASSERT_EQ(Eval_Mask_Lever_Arm(mask, fibres, 32, report.data()), 1);
    const double x = 0.45 * 3.5 / 13.5;
    EXPECT_NEAR(report[10], x, 1e-9);                      // compression depth
    EXPECT_NEAR(report[11], 0.45, 1e-9);                   // effective depth
    EXPECT_NEAR(report[6], 500.0, 1e-6);                   // steel force
    EXPECT_NEAR(report[9], 0.45 - 99.0 / 238.0 * x, 1e-3); // lever arm
    for (int k = 13; k <= 16; k++)
        EXPECT_EQ(report[k], 0.0);
    // Strain mode: the plane through the two fibres.
    std::fill(report.begin(), report.end(), 0.0);
    ASSERT_EQ(Eval_Mask_Strains(mask, fibres, 32, report.data()), 1);
    EXPECT_NEAR(report[12], 4.0, 1e-9);
    EXPECT_NEAR(report[15], -3.5, 1e-9);
    EXPECT_NEAR(report[17], 10.0, 1e-9);
}

TEST_F(Mask_Eval, PointsOfGroupKindsAndTheReportLimit) {
    // Bars only: the concrete line is still in the mask.
    const double ys[2] = {0, 0.1}, zs[2] = {0, 0}, as[2] = {0.001, 0.001};
    mask = Build_Concrete_Test_Mask(3, 2, nullptr, nullptr, 2, ys, zs, as, nullptr,
                                    Find_Named_Mask_Material("BSt 500 SA"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(Count_Mask_Materials(mask), 2);
    EXPECT_STREQ(Get_Mask_Material(mask, 0)->name, "B25");
    EXPECT_EQ(Count_Mask_Groups(mask), 2);
    EXPECT_EQ(Build_Concrete_Test_Mask(3, 4, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                                       nullptr, nullptr),
              nullptr);
    // A circle gives 32 points.
    Mask_Node *centre = New_Mask_Node(50, 0, 0);
    ASSERT_EQ(Add_Mask_Node(mask, centre), 1);
    Mask_Group *circle = New_Mask_Circle(9, Get_Mask_Material(mask, 0), centre, 0.2);
    ASSERT_EQ(Add_Mask_Group(mask, circle), 1);
    std::vector<double> report(MASK_REPORT_SIZE, 0.0);
    const Polar_Strain_Plane plane = {0, -1.0, 0, 0};
    ASSERT_EQ(Fill_Mask_Point_Values(mask, &plane, report.data()), 1);
    for (int i = 0; i < 2 + 32; i++)
        EXPECT_EQ(report[MASK_REPORT_STRAIN + i], -1.0) << i;
    EXPECT_EQ(report[MASK_REPORT_STRAIN + 34], 0.0);
    Delete_Mask(mask);

    // More than 256 points: refused before any point is written.
    std::vector<double> y(300), z(300);
    for (int i = 0; i < 300; i++) {
        y[i] = std::cos(2 * M_PI * i / 300);
        z[i] = std::sin(2 * M_PI * i / 300);
    }
    mask = Build_Concrete_Test_Mask(4, 300, y.data(), z.data(), 0, nullptr, nullptr, nullptr,
                                    Find_Named_Mask_Material("C30/37"), nullptr);
    ASSERT_NE(mask, nullptr);
    std::fill(report.begin(), report.end(), 0.0);
    EXPECT_EQ(Fill_Mask_Point_Values(mask, &plane, report.data()), 0);
    for (int i = MASK_REPORT_STRESS; i < MASK_REPORT_SIZE; i++)
        ASSERT_EQ(report[i], 0.0) << i;
}

TEST_F(Mask_Eval, ExtremeFibreRules) {
    ASSERT_NE(Rectangle(), nullptr);
    std::vector<double> report(MASK_REPORT_SIZE, 0.0);
    // All compressed: the tension point is (0, 0).
    const Polar_Strain_Plane compressed = {-M_PI / 2, -2.0, 1.0, 0};
    EXPECT_EQ(Find_Mask_Extreme_Fibres(mask, &compressed, report.data()), 1);
    EXPECT_EQ(report[15], 0.0);
    EXPECT_EQ(report[16], 0.0);
    EXPECT_NEAR(report[14], 0.25, 1e-12);
    // All stretched: the compression point is (0, 0).
    const Polar_Strain_Plane stretched = {-M_PI / 2, 2.0, 1.0, 0};
    EXPECT_EQ(Find_Mask_Extreme_Fibres(mask, &stretched, report.data()), 1);
    EXPECT_EQ(report[13], 0.0);
    EXPECT_NEAR(report[16], -0.2, 1e-12);
    // A zero extreme strain leaves the points at 1e10.
    const Polar_Strain_Plane zero = {0, 0.0, 0.0, 0};
    EXPECT_EQ(Find_Mask_Extreme_Fibres(mask, &zero, report.data()), 0);
    EXPECT_EQ(report[13], 1e10);
}

TEST_F(Mask_Eval, ReinforcementFactorReachesTheSafetyFactor) {
    ASSERT_NE(Rectangle(), nullptr);
    // The bar is the marked steel the factor acts on.
    Group_Weight marked = {1, 1.0}, old;
    Exchange_Group_Weight(&old, Get_Mask_Group(mask, 1), &marked);
    const double F[4] = {0, -100, 0, 0};
    const double range[4] = {0.0, 10.0, 1.0, 1.75};
    Reinforcement_Factor_Result r = {};
    ASSERT_EQ(Find_Mask_Reinforcement_Factor(mask, F, range, nullptr, &r), 1);
    EXPECT_EQ(r.outcome, REINFORCEMENT_FOUND);
    EXPECT_NEAR(r.limit.load_factor, 1.75, 0.003);
    // M = 175 kNm needs about 175/200.53 of the bar (the lever arm grows a little).
    EXPECT_GT(r.factor, 0.8);
    EXPECT_LT(r.factor, 0.9);
    // One bar already carries 1.75 x 100 kNm: the lower end of the range.
    const double from_one[4] = {1.0, 10.0, 1.0, 1.75};
    EXPECT_EQ(Find_Mask_Reinforcement_Factor(mask, F, from_one, nullptr, &r), 0);
    EXPECT_EQ(r.outcome, REINFORCEMENT_LOWER_END);
    EXPECT_EQ(r.factor, 1.0);
    // The required factor from the steel strain: 1.75 once the bar strains beyond 3 per mille.
    const double strain_rule[4] = {0.0, 10.0, 1.0, 0.0};
    ASSERT_EQ(Find_Mask_Reinforcement_Factor(mask, F, strain_rule, nullptr, &r), 1);
    EXPECT_NEAR(r.limit.load_factor, 1.75, 0.003);
    // Even ten bars do not carry 10000 kNm.
    const double big[4] = {0, -10000, 0, 0};
    EXPECT_EQ(Find_Mask_Reinforcement_Factor(mask, big, range, nullptr, &r), 0);
    EXPECT_EQ(r.outcome, REINFORCEMENT_NOT_REACHED);
    EXPECT_EQ(Find_Mask_Reinforcement_Factor(nullptr, big, range, nullptr, &r), 0);
    EXPECT_EQ(r.outcome, 1);
}

} // namespace
