// Column reinforcements of the elevation on the column example (r 83.6): stiffener bands
// 10.7 thick at the beam flanges' mid-planes, y 165 + 5.35 = 170.35 and + 289.3 = 459.65,
// from the column flange's inner face x 300 - 19 = 281 across the clear web 262 to x 19,
// with the throats C9 6 and C10 4; the web plate with its weld ring.
#include <gtest/gtest.h>

#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

class ColumnPlates : public ::testing::Test, public Joint_Fixture {};

std::string Sheet(double v) {
    char text[32];
    snprintf(text, sizeof text, "%f", v / 83.6);
    return text;
}

// A band from x_1 to x_2 between y_1 (below) and y_2 as the rectangle's polygon record.
std::string Band(double x_1, double x_2, double y_1, double y_2) {
    return " 18 4 " + Sheet(x_1) + " " + Sheet(y_2) + " " + Sheet(x_1) + " " + Sheet(y_1) + " " +
           Sheet(x_2) + " " + Sheet(y_1) + " " + Sheet(x_2) + " " + Sheet(y_2) + " \n";
}

const char *Stiffener_Fill = "50 224 224 224\n 20  26\n 18 4 ";

TEST_F(ColumnPlates, StiffenersAtTheBeamFlanges) {
    Column_Joint();
    double r = 0;
    std::string list = Draw(&r, 0, 0, 0, 0); // the elevation alone
    ASSERT_NEAR(83.6, r, 1e-9);
    EXPECT_TRUE(Contains(list, Band(281, 19, 165, 175.7))) << list;
    EXPECT_TRUE(Contains(list, Band(281, 19, 454.3, 465)));
    EXPECT_EQ(2, Count(list, Stiffener_Fill));
    // The end plate's welds give four a6 and one a4; each stiffener adds one of each.
    EXPECT_EQ(6, Count(list, "\xae"
                             "a6\xaf"));
    EXPECT_EQ(3, Count(list, "\xae"
                             "a4\xaf"));
    EXPECT_FALSE(Contains(list, "nan"));
}

TEST_F(ColumnPlates, StiffenerBreadthAndPresence) {
    struct Case {
        int k_st;
        double b_st, x_far;
        int bands;
    } cases[] = {{1, 0, 19, 2}, {1, 100, 181, 2}, {0, 0, 0, 0}};
    Column_Joint();
    for (const Case &c : cases) {
        joint.geometry.column.stiffeners = c.k_st;
        joint.geometry.column.stiffener.b = c.b_st;
        double r = 0;
        std::string list = Draw(&r, 0, 0, 0, 0);
        EXPECT_EQ(c.bands, Count(list, Stiffener_Fill)) << c.b_st;
        if (c.bands) {
            EXPECT_TRUE(Contains(list, Band(281, c.x_far, 165, 175.7))) << c.b_st;
        }
        EXPECT_EQ(c.k_st ? 6 : 4, Count(list, "\xae"
                                              "a6\xaf"));
    }
}

// Both sides drawn: the column's stiffeners once; the left side adds only its own
// additional stiffener (100 below the upper level) with the dimension of that distance.
TEST_F(ColumnPlates, SecondSideDrawsOnlyItsAdditionalStiffener) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->sides = JOINT_SIDE_BOTH;
    g->side[1] = g->side[0];
    double r = 0;
    std::string list = Draw(&r, JOINT_SIDE_BOTH, 20);
    EXPECT_EQ(2, Count(list, Stiffener_Fill));
    g->side[1].intermediate_stiffeners = 1;
    g->side[1].d_st_z = 100;
    std::string with = Draw(&r, JOINT_SIDE_BOTH, 20);
    EXPECT_EQ(3, Count(with, Stiffener_Fill));
    EXPECT_TRUE(Contains(with, "\xae"
                               "100\xaf"))
        << with;
}

// The weld ring needs a throat that fits the plate: 10 mm plate, throat 5 gives the ring,
// 9.9995 (above t - 0.001) none; the label names the throat in both cases.
TEST_F(ColumnPlates, WebPlateWeldRingOnlyWhereTheThroatFits) {
    struct Case {
        double a_D;
        bool ring;
        const char *label;
    } cases[] = {{5, true,
                  "\xae"
                  "a5\xaf"},
                 {9.9995, false,
                  "\xae"
                  "a10\xaf"}};
    Column_Joint();
    joint.geometry.column.stiffeners = 0;
    joint.geometry.column.web_plates = 1;
    joint.geometry.column.web_plate.t = 10;
    joint.geometry.column.web_plate.l = 200;
    for (const Case &c : cases) {
        joint.geometry.column.a_s = c.a_D;
        double r = 0;
        std::string all = Draw(&r, 0, 0);
        std::string list = all.substr(0, all.find("Schnitt A-A")); // the elevation
        EXPECT_EQ(c.ring ? 1 : 0, Count(list, "50 110 110 110\n 20  64\n 18 4 ")) << c.a_D;
        EXPECT_EQ(1, Count(list, "50 110 110 110\n 20  59\n 18 4 ")) << c.a_D << list;
        EXPECT_TRUE(Contains(list, c.label)) << c.a_D;
        EXPECT_FALSE(Contains(all, "nan"));
    }
}

} // namespace
