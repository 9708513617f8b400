// Column reinforcements of the elevation on the column example (r 83.6): stiffener bands
// 10.7 thick at the beam flanges' mid-planes, y 165 + 5.35 = 170.35 and + 289.3 = 459.65,
// from the column flange's inner face x 300 - 19 = 281 across the clear web 262 to x 19,
// with the throats C9 6 and C10 4; the web plate with its weld ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The weld-mark records of a list, in the order written.
std::vector<std::string> Marks(const std::string &list) {
    std::vector<std::string> out;
    for (size_t at = list.find(" 18 3 "); at != std::string::npos; at = list.find(" 18 3 ", at + 1))
        out.push_back(list.substr(at, list.find('\n', at) - at));
    return out;
}

// Plates following the beam's slope (I) on a level beam are square bands like the others, so
// their weld marks must be the same: in the corners between band and flange, outside the band
// (at the lower stiffener 454.3..465 of side 0: from x 281 towards the web, up from 454.3
// and down from 465), at both ends with W2 (x 19 too), and so for side 1 drawn alone.
TEST_F(ColumnPlates, SlopedStiffenerMarksLieOutsideTheBand) {
    for (int side : {0, 1})
        for (int W2 : {0, 1}) {
            SCOPED_TRACE(side * 10 + W2);
            std::vector<std::string> marks[2];
            for (int I : {0, 1}) {
                Joint_Fixture f;
                f.Column_Joint();
                Joint_Geometry *g = &f.joint.geometry;
                g->column.full_depth_stiffener = W2;
                g->column.stiffener_level_mode = I;
                if (side == 1) {
                    g->sides = JOINT_SIDE_LEFT;
                    g->side[1] = g->side[0];
                }
                double r = 0;
                std::string all = f.Draw(&r, side, 0.1);
                ASSERT_DOUBLE_EQ(1.0, r);
                marks[I] = Marks(all.substr(0, all.find("Schnitt")));
                std::sort(marks[I].begin(), marks[I].end());
            }
            EXPECT_EQ(marks[0], marks[1]);
            if (side == 0) {
                const std::string corners[] = {
                    " 18 3 281.000000 454.300000 281.000000 445.814719 272.514719 454.300000 ",
                    " 18 3 281.000000 465.000000 272.514719 465.000000 281.000000 473.485281 ",
                    " 18 3 19.000000 454.300000 27.485281 454.300000 19.000000 445.814719 ",
                    " 18 3 19.000000 465.000000 19.000000 473.485281 27.485281 465.000000 "};
                for (int k = 0; k < 4; k++)
                    EXPECT_EQ(k < 2 || W2 == 1,
                              std::count(marks[1].begin(), marks[1].end(), corners[k]) == 1)
                        << corners[k];
            }
        }
}

// F21's diagonal stiffener (flag D, 200 x 10 at 45°) centred between the stiffener levels
// (x 281 - 262/2 = 150, y 309.65 - 289.3/2 = 165): its ends lie at
// (150 ± 100 cos 45°, 165 ∓ 100 sin 45°) = (220.710678, 94.289322) and (79.289322, 235.710678),
// where the quad's corners show them. The label of a_B (6, code 2: text 0.1 left of and 0.3
// below its point) stands at the first end, that of a_B2 (4, code 0) at the other.
TEST_F(ColumnPlates, DiagonalStiffenerLabelsAtItsEnds) {
    Column_Joint();
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 1;
    g->column.diagonal_marker = 1;
    g->column.diagonal.l = 200;
    g->column.diagonal.t = 10;
    g->column.alpha_d = 45;
    double r = 0;
    std::string all = Draw(&r, 0, 0.1);
    ASSERT_DOUBLE_EQ(1.0, r);
    std::string list = all.substr(0, all.find("Schnitt"));
    EXPECT_TRUE(Contains(list, std::string(Stiffener_Fill) +
                                   "224.246212 97.824856 217.175144 90.753788 75.753788 "
                                   "232.175144 82.824856 239.246212 \n"))
        << list;
    EXPECT_TRUE(Contains(list, " 9 220.610678 94.619322 220.610678 94.619322 204 \xae"
                               "a6\xaf"));
    EXPECT_TRUE(Contains(list, " 9 79.389322 235.440678 79.389322 235.440678 201 \xae"
                               "a4\xaf"));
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
