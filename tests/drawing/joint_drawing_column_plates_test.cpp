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

// Marks at both ends (W2): the side's additional stiffener 100 below the upper level keeps its
// far-end marks and label while it spans the clear web like the others (breadth 0: 281 to 19);
// given a breadth of its own (100: 281 to 181) it ends short of the far flange and has none
// there, one a6 label fewer.
TEST_F(ColumnPlates, AdditionalStiffenerFarMarksOnlyAcrossTheWholeWeb) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->column.full_depth_stiffener = 1;
    g->side[0].intermediate_stiffeners = 1;
    g->side[0].d_st_z = 100;
    double r = 0;
    std::string whole = Draw(&r, 0, 0);
    EXPECT_TRUE(Contains(whole, Band(281, 19, 270.35 - 5.35, 270.35 + 5.35))) << whole;
    g->side[0].l_st_z = 100;
    std::string own = Draw(&r, 0, 0);
    EXPECT_TRUE(Contains(own, Band(281, 181, 270.35 - 5.35, 270.35 + 5.35)));
    const char *a6 = "\xae"
                     "a6\xaf";
    EXPECT_EQ(Count(whole, a6) - 1, Count(own, a6));
}

// Plates following the beam's slope (I; the beam here is level): the lower stiffener at
// 459.65 is a band 10.7 thick with triangle marks at its faces 454.3 and 465; with marks at
// both ends (W2) the far end x 19 gets the same two marks, and its label.
TEST_F(ColumnPlates, SlopedStiffenerMarksAtBothEnds) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->column.stiffener_level_mode = 1;
    for (int W2 : {0, 1}) {
        SCOPED_TRACE(W2);
        g->column.full_depth_stiffener = W2;
        double r = 0;
        std::string list = Draw(&r, 0, 0);
        for (double x : {281.0, 19.0})
            for (double y : {454.3, 465.0})
                EXPECT_EQ(x == 281.0 || W2 == 1,
                          Contains(list, " 18 3 " + Sheet(x) + " " + Sheet(y) + " "))
                    << x << " " << y;
    }
}

// A welded side of the frame corner F21 (level beam, at 1:1 with r 1): plate A, 10.7 thick
// (the beam's flange by default), runs from the column face x 300 across the column to
// 300 - (300 - 19) = 19, from y 0 up to 10.7, in pair 6 with edges of width 2. The label of
// its throat 5 stands beyond the far corner at (19 + 5 cos 45°, 10.7 + 5 cos 45°); with the
// diagonal flag inside it at (19 - 5·0.7071, 10.7 - 5·0.7071). A plate of 0.1 is no plate.
TEST_F(ColumnPlates, PlateAOfAWeldedF21Side) {
    struct Case {
        int D;
        double t;
        const char *label; // the label's leader starts here
    } cases[] = {{0, 0, " 1  22.535534 14.235534 "},
                 {1, 0, " 1  15.464466 7.164466 "},
                 {0, 0.1, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.D * 10 + c.t);
        Joint_Fixture f;
        f.Column_Joint();
        Joint_Geometry *g = &f.joint.geometry;
        g->kind = JOINT_KIND_FRAME_CORNER;
        g->corner_variant = 1;
        g->side[0].connection_type = CONNECTION_WELDED;
        g->a_z_f = 5;
        g->a_z_w = 4;
        g->tension_plate.t = c.t;
        g->column.diagonal_marker = c.D;
        g->column.stiffeners = 0;
        double r = 0;
        std::string all = f.Draw(&r, 0, 0.1);
        ASSERT_DOUBLE_EQ(1.0, r);
        std::string list = all.substr(0, all.find("Schnitt"));
        const char *band = "50 30 30 255\n 20  26\n 18 4 300.000000 10.700000 19.000000 "
                           "10.700000 19.000000 0.000000 300.000000 0.000000 \n";
        EXPECT_EQ(c.label != nullptr, Contains(list, band)) << list;
        EXPECT_EQ(c.label != nullptr,
                  Contains(list, "50 0 0 0\n 4 2\n 1  300.000000 10.700000 19.000000 10.700000\n"));
        if (c.label) {
            EXPECT_TRUE(Contains(list, c.label));
        }
        // (e_top is then 0.1: a plate of 0.1 would run from y 0.1 to 0.2.)
        EXPECT_FALSE(Contains(list, " 18 4 300.000000 0.200000 19.000000 0.200000 "));
    }
}

// The end-plate side of F21 with a head plate of 15 (level beam, 1:1; the beam's upper face at
// e_top 15, the plate projecting h_po 15 < e_o 61): plate A (the column stiffener, 10.7) across
// the clear web from 300 - 19 = 281 to 19, from e_top up by 10.7 (pair 5); the head plate 15
// thick between the flanges' mid-planes 290.5 and 290.5 - (262 + 19) = 9.5, its lower face on
// the column's end e_top + 15 - 15 = 15 (pair 6).
TEST_F(ColumnPlates, PlateAAndHeadPlateOfAnF21EndPlateSide) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 1;
    g->t_pz = 15;
    double r = 0;
    std::string all = Draw(&r, 0, 0.1);
    ASSERT_DOUBLE_EQ(1.0, r);
    std::string list = all.substr(0, all.find("Schnitt"));
    EXPECT_TRUE(Contains(list, std::string(Stiffener_Fill) +
                                   "281.000000 25.700000 19.000000 25.700000 19.000000 15.000000 "
                                   "281.000000 15.000000 \n"))
        << list;
    EXPECT_TRUE(Contains(list, "50 30 30 255\n 20  26\n 18 4 290.500000 15.000000 9.500000 "
                               "15.000000 9.500000 0.000000 290.500000 0.000000 \n"));
}

// F31 on the column example with both sides, side 1 set 40 lower: the joint line rises
// 40 over the column's 300 towards side 0 (m = 0.133333). The web plate (208 broad: the
// clear web 262 less the two root radii 27; 200 long) follows it: its near edge starts
// d_n = 150 - 104 = 46 from the face. Side 0 drawn alone (e_top 165, face x 300): from
// (254, 165 + 46 m) to (46, 165 + 254 m). Side 1 drawn alone (e_top 205, face x 770, the
// column end falling from 0 to -40 towards its far face): from (816, 205 - 46 m) to
// (1024, 205 - 254 m), the same slope as the column's end; y_f = 185 + 200 in both.
TEST_F(ColumnPlates, F31WebPlateFollowsTheJointLineOnEitherSide) {
    struct Case {
        int selection;
        const char *column, *plate;
    } cases[] = {
        {JOINT_SIDE_RIGHT, " 18 4 300.000000 0.000000 300.000000 670.000000 0.000000 670.000000 "
                           "0.000000 40.000000 \n",
         " 18 4 254.000000 171.133333 46.000000 198.866667 46.000000 385.000000 254.000000 "
         "385.000000 \n"},
        {JOINT_SIDE_LEFT, " 18 4 770.000000 0.000000 770.000000 670.000000 1070.000000 "
                          "670.000000 1070.000000 -40.000000 \n",
         " 18 4 816.000000 198.866667 1024.000000 171.133333 1024.000000 385.000000 816.000000 "
         "385.000000 \n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selection);
        Joint_Fixture f;
        f.Column_Joint();
        Joint_Geometry *g = &f.joint.geometry;
        g->kind = JOINT_KIND_CORNER_HEAD;
        g->corner_variant = 1;
        g->sides = JOINT_SIDE_BOTH;
        g->side[1] = g->side[0];
        g->side_offset = 40;
        g->column.stiffeners = 0;
        g->column.web_plates = 1;
        g->column.web_plate.t = 10;
        g->column.web_plate.l = 200;
        g->column.a_s = 5;
        double r = 0;
        std::string all = f.Draw(&r, c.selection, 0.1);
        ASSERT_DOUBLE_EQ(1.0, r);
        std::string list = all.substr(0, all.find("Schnitt"));
        EXPECT_TRUE(Contains(list, std::string("50 125 125 255\n 20  34\n") + c.column)) << list;
        EXPECT_TRUE(Contains(list, std::string("50 110 110 110\n 20  59\n") + c.plate));
    }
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
