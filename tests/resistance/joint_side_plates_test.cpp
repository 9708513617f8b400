#include "joint/joint_side_plates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Beam-to-column joint of two HE 280 A (h 270, t_f 13, t_w 8) with a column web plate of
// 10 mm on 5 mm welds (leg 7.07 mm); the values are hand calculations.
class JointSidePlates : public ::testing::Test {
  protected:
    Joint_Geometry g = {};

    static void Set_He_280_A(Profile_Record *p) {
        p->type = 5;
        p->h = 270.0;
        p->t_w = 8.0;
        p->b_fo = p->b_fu = 280.0;
        p->t_fo = p->t_fu = 13.0;
    }
    void SetUp() override {
        Init_Joint_Geometry(&g);
        g.kind = JOINT_KIND_BEAM_TO_COLUMN;
        g.sides = JOINT_SIDE_RIGHT;
        Set_He_280_A(&g.column.profile);
        Set_He_280_A(&g.side[0].member.profile);
        Set_He_280_A(&g.side[0].member.joint_profile);
        g.column.web_plates = 1;
        g.column.web_plate.t = 10.0;
        g.column.a_s = 5.0;
    }
    void Incline(double alpha_b) {
        g.side[0].member.alpha_b = alpha_b;
        g.side[0].member.inclined = 1;
    }
};

TEST_F(JointSidePlates, ColumnWebPlateBetweenTheColumnStiffeners) {
    g.column.stiffeners = 1;
    g.column.stiffener.t = 10.0;
    g.column.d_st = 257.0; // C15: 270 - 13/2 - 13/2
    // 257 - 10 - 2 * 7.071
    EXPECT_NEAR(232.858, Get_Joint_Side_Plate_C(&g, 0, 0), 0.001);
    Incline(10.0);
    // 257 - 10/(2 cos 10°) - 7.071/cos 10° - 5 - 7.071 - 122 tan 10°
    EXPECT_NEAR(211.160, Get_Joint_Side_Plate_C(&g, 0, 0), 0.001);
    // The second-level flag drops the tan term and tilts both plate ends.
    g.column.stiffener_level_mode = 1;
    EXPECT_NEAR(232.485, Get_Joint_Side_Plate_C(&g, 0, 0), 0.001);
}

TEST_F(JointSidePlates, ColumnWebPlateWithoutStiffenersSpansTheBeam) {
    // 270 - 7.071
    EXPECT_NEAR(262.929, Get_Joint_Side_Plate_C(&g, 0, 0), 0.001);
    Incline(10.0);
    g.side[0].connection_type = CONNECTION_END_PLATE;
    g.side[0].end_plate.t = 20.0;
    // 270 - 20 tan 10° - 7.071/cos 10° - 122 tan 10°
    EXPECT_NEAR(237.781, Get_Joint_Side_Plate_C(&g, 0, 0), 0.001);
}

TEST_F(JointSidePlates, BeamWebPlateAndEmptyCases) {
    Beam_Member_Data *m = &g.side[0].member;
    m->web_plates = 1;
    m->web_plate.t = 10.0;
    m->a_s = 5.0;
    m->d_st = 250.0; // M32
    EXPECT_DOUBLE_EQ(250.0, Get_Joint_Side_Plate_C(&g, 0, 1));
    m->stiffeners = 1;
    g.column.stiffeners = 1;
    g.column.stiffener.t = 12.0;
    // 250 - 12 - 2 sqrt(2) 5
    EXPECT_NEAR(223.858, Get_Joint_Side_Plate_C(&g, 0, 1), 0.001);
    m->d_st = 10.0;
    EXPECT_DOUBLE_EQ(0.0, Get_Joint_Side_Plate_C(&g, 0, 1)); // never negative
    g.kind = JOINT_KIND_BEAM_SPLICE;
    EXPECT_DOUBLE_EQ(0.0, Get_Joint_Side_Plate_C(&g, 0, 0));
    int count = -1;
    Steel_Plate plate;
    Get_Joint_Side_Plate_A(&g, 0, 0, &count, nullptr, nullptr, nullptr, &plate);
    EXPECT_EQ(0, count);
    Get_Joint_Side_Plate_B(&g, 0, 0, &count, nullptr, nullptr, nullptr, &plate);
    EXPECT_EQ(0, count);
}

TEST_F(JointSidePlates, StiffenerDefaultsAtTheFlangeLevels) {
    g.column.stiffeners = 1;
    g.column.stiffener.t = 12.0;
    g.column.a_st_f = 6.0;
    int count = 0;
    double d1 = -1, d2 = -1, d3 = -1;
    Steel_Plate plate;
    Get_Joint_Side_Plate_A(&g, 0, 0, &count, &d1, &d2, &d3, &plate);
    EXPECT_EQ(1, count);
    EXPECT_DOUBLE_EQ(12.0, plate.t);
    EXPECT_DOUBLE_EQ(136.0, plate.b); // (280 - 8) / 2
    EXPECT_DOUBLE_EQ(244.0, plate.l); // 270 - 2 * 13
    EXPECT_DOUBLE_EQ(6.0, d2);
}

TEST_F(JointSidePlates, ColumnHeadInclinationOfATJoint) {
    EXPECT_DOUBLE_EQ(0.0, Calc_Joint_Inclination_Angle(&g, 0));
    g.kind = JOINT_KIND_CORNER_HEAD;
    g.corner_variant = 1;
    g.sides = JOINT_SIDE_BOTH;
    g.side_offset = 30.0;
    g.column.profile.h = 300.0;
    EXPECT_NEAR(std::atan(0.1), Calc_Joint_Inclination_Angle(&g, 0), 1e-12);
    EXPECT_DOUBLE_EQ(0.0, Calc_Joint_Inclination_Angle(&g, 1));
}

TEST_F(JointSidePlates, WebPlatesWithTheirDefaults) {
    int count = -1;
    Steel_Plate plate;
    double untouched_1 = 3.0, untouched_2 = 4.0;
    // Column web plate: breadth between the 5 mm welds (legs 7.07 mm) 270 - 26 - 2 * 7.071,
    // length as the computed web-plate length.
    Get_Joint_Side_Plate_D(&g, 0, 0, &count, &untouched_1, &untouched_2, &plate, 0);
    EXPECT_EQ(1, count);
    EXPECT_DOUBLE_EQ(10.0, plate.t);
    EXPECT_NEAR(229.858, plate.b, 0.001);
    EXPECT_NEAR(262.929, plate.l, 0.001);
    EXPECT_EQ(3.0, untouched_1);
    EXPECT_EQ(4.0, untouched_2);
    // Beam web plate without thickness: the beam's web, no weld leg.
    g.side[0].member.web_plates = 2;
    g.side[0].member.d_st = 200.0;
    Get_Joint_Side_Plate_D(&g, 0, 0, &count, nullptr, nullptr, &plate, 1);
    EXPECT_EQ(2, count);
    EXPECT_DOUBLE_EQ(8.0, plate.t);
    EXPECT_DOUBLE_EQ(244.0, plate.b);
    EXPECT_DOUBLE_EQ(200.0, plate.l);
    // A beam splice has none; a null count or plate is left alone.
    g.kind = JOINT_KIND_BEAM_SPLICE;
    Get_Joint_Side_Plate_D(&g, 0, 0, &count, nullptr, nullptr, &plate, 0);
    EXPECT_EQ(0, count);
    Get_Joint_Side_Plate_D(&g, 0, 0, nullptr, nullptr, nullptr, &plate, 0);
    // Frame corner of variant 2: no column web plate; of variant 1: no beam web plate.
    g.kind = JOINT_KIND_FRAME_CORNER;
    g.corner_variant = 2;
    Get_Joint_Side_Plate_D(&g, 0, 0, &count, nullptr, nullptr, &plate, 0);
    EXPECT_EQ(0, count);
    g.corner_variant = 1;
    Get_Joint_Side_Plate_D(&g, 0, 0, &count, nullptr, nullptr, &plate, 1);
    EXPECT_EQ(0, count);
}

TEST_F(JointSidePlates, ColumnWebPlateOfAFrameCornerBetweenStiffenerAndHeadPlate) {
    g.kind = JOINT_KIND_FRAME_CORNER;
    g.corner_variant = 1;
    g.head_plate_effective = 1;
    g.t_pz = 20.0;
    g.column.stiffeners = 1;
    g.column.stiffener.t = 10.0;
    g.column.d_st = 257.0;
    // 257 - 20/2 - 7.071 - 10/2 - 7.071: the head plate at one end, the stiffener at the other.
    EXPECT_NEAR(227.858, Get_Joint_Side_Plate_C(&g, 0, 0), 0.001);
}

} // namespace
