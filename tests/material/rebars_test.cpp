#include "material/rebars.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(Rebars, SmallerStandardDiameter) {
    const struct {
        double d, smaller;
    } cases[] = {{0.020, 0.016}, {0.021, 0.020}, {0.05, 0.032}, {0.033, 0.032},
                 {0.032, 0.028}, {0.008, 0.006}, {0.006, -1},   {0.001, -1}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(c.smaller, Get_Smaller_Bar_Diameter(c.d)) << c.d;
}

TEST(Rebars, AxisDistance) {
    EXPECT_DOUBLE_EQ(0.03 + 0.008 + 0.008, Calc_Bar_Axis_Distance(0.03, 0.008, 1, 0.016));
    EXPECT_DOUBLE_EQ(0.03 + 0.008 + 0.016, Calc_Bar_Axis_Distance(0.03, 0.008, 2, 0.016));
}

TEST(Rebars, CountsForAnArea) {
    EXPECT_EQ(4, Calc_Bar_Count(0.000402, 0.012)); // 3.55 bars of 12 mm
    EXPECT_EQ(2, Calc_Bar_Count(0.000402, 0.016)); // 1.9996 bars of 16 mm
    // Bundles of two 16 mm bars, 1 cm² already present: (8.04 - 1) / 4.02 -> 2.
    EXPECT_EQ(2, Calc_Bundle_Count(0.000804, 0.016, 2, 0.0001));
    EXPECT_EQ(2, Calc_Bundle_Count(0.000804, 0.016, -2, 0.0001));
}

TEST(Rebars, AreasOfBarSets) {
    // 3 bars of 12 mm and 2 of 16 mm: 3.39 + 4.02 = 7.41 cm², each row to six decimals (m²).
    double a12 = Calc_Bar_Area(3, 0.012);
    double a16 = Calc_Bar_Area(2, 0.016);
    EXPECT_DOUBLE_EQ(0.000339, a12);
    EXPECT_DOUBLE_EQ(0.000402, a16);
    EXPECT_NEAR(7.41, (a12 + a16) * 10000.0, 1e-9);
    EXPECT_NEAR(2 * 0.785398163397448279 * 0.016 * 0.016 * 2, Calc_Bundle_Area(2, 2, 0.016), 1e-15);
    EXPECT_DOUBLE_EQ(0.0, Calc_Bundle_Area(-2, 2, 0.016));
}

TEST(Rebars, Spacings) {
    // s = 0.2001 m -> 20.0 cm.
    EXPECT_DOUBLE_EQ(0.20, Calc_Bar_Spacing_Rounded(0.000565, 0.012));
    // s = 0.1257 m -> 12.5 cm; s = 0.1131 m -> 11.0 cm.
    EXPECT_DOUBLE_EQ(0.125, Calc_Bar_Spacing_Rounded(0.0009, 0.012));
    EXPECT_DOUBLE_EQ(0.11, Calc_Bar_Spacing_Rounded(0.001, 0.012));
    EXPECT_DOUBLE_EQ(0.0, Calc_Bar_Spacing_Rounded(0.000000009, 0.012));
    EXPECT_DOUBLE_EQ(0.200172, Calc_Bar_Spacing(0.000565, 0.012));
    EXPECT_DOUBLE_EQ(0.0, Calc_Bar_Spacing(-0.000000009, 0.012));
}

TEST(Rebars, DiameterIndexForAnArea) {
    // Two layers of 3 bars: 6 bars of 10 mm give 4.71 cm², 12 mm 6.78 cm².
    EXPECT_EQ(3, Find_Bar_Diameter_Index(0.0006, 3, 2));
    EXPECT_EQ(0, Find_Bar_Diameter_Index(0.0, 3, 1));
    EXPECT_EQ(-1, Find_Bar_Diameter_Index(0.01, 2, 1)); // 2 x 32 mm give only 16.1 cm²
}

TEST(Rebars, CountAndDiameterForAnArea) {
    int count = 0, index = 0;
    // 10 cm² in one layer with 12..16 mm: 5 bars of 16 mm (10.05 cm²).
    EXPECT_EQ(1, Find_Bar_Count_And_Diameter(0.001, 2, 3, 5, 1, &count, &index));
    EXPECT_EQ(5, count);
    EXPECT_EQ(5, index);
    // The first count that reaches the area wins, then the smallest diameter.
    EXPECT_EQ(1, Find_Bar_Count_And_Diameter(0.0002, 2, 0, 9, 1, &count, &index));
    EXPECT_EQ(2, count);
    EXPECT_EQ(3, index); // 2 x 12 mm = 2.26 cm²
    EXPECT_EQ(1, Find_Bar_Count_And_Diameter(0.0, 0, 0, 9, 1, &count, &index));
    EXPECT_EQ(0, count);
    EXPECT_EQ(0, index);
}

// The search never ended for layers <= 0 or an empty index range.
TEST(Rebars, CountAndDiameterSearchEndsWhenTheAreaCannotBeReached) {
    const struct {
        double area;
        int first, last, layers;
    } cases[] = {
        {0.001, 0, 9, 0},    // no layer
        {0.001, 0, 9, -1},   // negative layers
        {0.001, 5, 4, 1},    // empty index range
        {0.001, -1, 3, 1},   // index range outside the table
        {0.001, 3, 10, 1},   //
        {INFINITY, 0, 9, 1}, // an area that no count reaches
        {NAN, 0, 9, 1},      //
        {1e12, 0, 9, 1},     // absurdly large
    };
    for (const auto &c : cases) {
        int count = 7, index = 7;
        EXPECT_EQ(0,
                  Find_Bar_Count_And_Diameter(c.area, 1, c.first, c.last, c.layers, &count, &index))
            << c.area << " " << c.first << ".." << c.last << " k " << c.layers;
        EXPECT_EQ(0, count);
        EXPECT_EQ(-1, index);
    }
}

TEST(Rebars, BarsOnLinesAndCircles) {
    EXPECT_EQ(7, Calc_Bars_On_Length(1.0, 0.15));
    EXPECT_EQ(2, Calc_Bars_On_Length(0.1, 0.15));
    // 0.30 wide, 3 cm cover, 2 cm clear spacing, 16 mm bars: 0.224 / 0.036 = 6.2 -> 6.
    EXPECT_EQ(6, Calc_Bar_Spaces(0.30, 0.03, 0.02, 0.016));
    EXPECT_EQ(0, Calc_Bar_Spaces(0.08, 0.03, 0.02, 0.016));
    EXPECT_NEAR(0.0765, Calc_Spacing_On_Circle(8, 0.1), 5e-5);
    EXPECT_EQ(8, Calc_Bars_On_Circle(0.0765, 0.1));
    EXPECT_DOUBLE_EQ(1e100, Calc_Spacing_On_Circle(0, 0.1));
    EXPECT_DOUBLE_EQ(0.25, Calc_Spacing_On_Length(5, 1.0));
    EXPECT_DOUBLE_EQ(1e100, Calc_Spacing_On_Length(1, 1.0));
}

} // namespace
