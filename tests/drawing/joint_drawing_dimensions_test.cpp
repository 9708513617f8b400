// Dimensions and labels of the elevation: the column example's flanges 19 | 19 on the first
// row and the depth 300 with the end plate's 20 on the second; the haunch, gap, web-plate
// and inclination labels by their edge cases.
#include <gtest/gtest.h>

#include "drawing/joint_drawing_internal.h"
#include "screen/pixel_primitives.h"
#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

class Dimensions : public ::testing::Test, public Joint_Fixture {};

// Every dimension writes its raised digit at this size.
int Dimension_Count(const std::string &list) {
    return Count(list, " 13 0.157500\n");
}

TEST_F(Dimensions, ColumnExampleRows) {
    Column_Joint();
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    ASSERT_NEAR(83.6, r, 1e-9);
    // Texts of the first row stand above y = H + 0.6 r = 680.16, of the second above 730.32.
    EXPECT_EQ(2, Count(list, "7.975885 210 \xae"
                             "19\xaf\n"))
        << list;
    EXPECT_TRUE(Contains(list, "7.975885 210 \xae"
                               "300\xaf\n") ||
                Contains(list, "8.575885 210 \xae"
                               "300\xaf\n"));
    EXPECT_EQ(1, Count(list, "\xae"
                             "20\xaf\n"));
    EXPECT_FALSE(Contains(list, "Lv ="));
}

TEST_F(Dimensions, HaunchLengthAsTextWhenCut) {
    Column_Joint();
    Beam_Member_Data *m = &joint.geometry.side[0].member;
    m->haunched = 1;
    m->alpha_v = 10;
    m->t_f_v = 10;
    m->L_v = 1250;
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    EXPECT_TRUE(Contains(list, " 7 7\n 9 ")) << list;
    EXPECT_TRUE(Contains(list, "\xaeLv = 1250.0 mm\xaf\n 7 9\n"));
    m->L_v = 500; // drawn whole: a dimension instead
    list = Draw(&r, 0, 0);
    EXPECT_FALSE(Contains(list, "Lv ="));
    EXPECT_TRUE(Contains(list, "\xae"
                               "500\xaf\n"));
}

// A separation layer of an end-plate splice opens a gap: 0.1 mm is no gap; 0.11 mm gets
// the gap's dimension and the layer's length.
TEST_F(Dimensions, GapDimensionedAboveTheTenth) {
    Beam_Splice();
    Beam_Side_Data *s = &joint.geometry.side[0];
    s->thermal_layer = 1;
    s->layer_plate.l = 300;
    double r = 0;
    s->layer_plate.t = 0.1;
    int without = Dimension_Count(Draw(&r, 0, 10));
    s->layer_plate.t = 0.11;
    std::string list = Draw(&r, 0, 10);
    EXPECT_EQ(without + 2, Dimension_Count(list));
    EXPECT_TRUE(Contains(list, "\xae"
                               "300\xaf\n"));
}

TEST_F(Dimensions, WebPlateLabelOneOrBothSides) {
    struct Case {
        int plates;
        const char *text;
    } cases[] = {{1, "\xaeStegblechverst\x84rkung (einseitig), t = 12.5 mm\xaf\n"},
                 {2, "\xaeStegblechverst\x84rkung (beidseitig), t = 12.5 mm\xaf\n"}};
    Column_Joint();
    joint.geometry.column.web_plates = 1;
    joint.geometry.column.web_plate.t = 12.5;
    joint.geometry.column.a_s = 5;
    for (const Case &c : cases) {
        joint.geometry.column.web_plates = c.plates;
        double r = 0;
        std::string list = Draw(&r, 0, 10);
        // On the label line y = H + 1.8 r = 630 + 180 at x = 0.
        EXPECT_TRUE(Contains(list, " 7 7\n 2 0.000000 8.100000 " + std::string(c.text) + " 7 9\n"))
            << list;
    }
    char text[96];
    _Format_Web_Plate_Label(text, sizeof text, 1, 8.04);
    EXPECT_STREQ("Stegblechverst\x84rkung (einseitig), t = 8.0 mm", text);
}

TEST_F(Dimensions, RoundToPixelTiesUpAtFiveNinths) {
    struct Case {
        double v;
        int n;
    } cases[] = {{5.44, 5}, {5.45, 6}, {-5.45, -6}, {0.0, 0}, {-0.44, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(c.n, Round_To_Pixel(c.v)) << c.v;
}

TEST_F(Dimensions, InclinationLabelOfAnInclinedBeam) {
    struct Case {
        double alpha_b;
        const char *label; // null: none
    } cases[] = {{0.0, nullptr},
                 {0.1, nullptr},
                 {5.44, "\xae"
                        "5\xf8\xaf"},
                 {5.45, "\xae"
                        "6\xf8\xaf"},
                 {-5.45, "\xae-6\xf8\xaf"}};
    Column_Joint();
    for (const Case &c : cases) {
        joint.geometry.side[0].member.inclined = 1;
        joint.geometry.side[0].member.alpha_b = c.alpha_b;
        double r = 0;
        std::string list = Draw(&r, 0, 0);
        if (c.label)
            EXPECT_EQ(1, Count(list, c.label)) << c.alpha_b;
        else
            EXPECT_FALSE(Contains(list, "\xf8\xaf")) << c.alpha_b;
        EXPECT_FALSE(Contains(list, "nan"));
    }
}

} // namespace
