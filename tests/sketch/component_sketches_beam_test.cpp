// Sketches of the flange cleat, beam flange and web, plate and haunch (Gk 6 to 9, 20): extents
// by hand, the load cases and degenerate inputs of each sketch, golden blocks in their boxes.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "oli/sketch_palette.h"
#include "sketch/component_sketches.h"
#include "tests/sketch/sketch_test_support.h"

namespace {

using namespace sketch_test;

void Cleat_Example(Flange_Cleat_Bending_Record *r) {
    Init_Flange_Cleat_Bending(r);
    r->t_1a = r->t_2a = 10;
    r->l_1a = 80;
    r->r_a = 12;
    r->b_a = 100;
    r->g_a = 10;
    r->e_1 = 40;
    r->t_2 = 15;
    M20_Hv(&r->fastener);
}

void Haunch_Example(Haunched_Beam_Record *r) {
    Init_Haunched_Beam(r);
    r->haunch_beam = r->haunch_column = 1;
    r->t_w_v = 7.1, r->b_f_v = 150, r->t_f_v = 10.7, r->L_v = 300, r->alpha_v = 10, r->a_v = 4;
    r->b_f_b = 150, r->t_w_b = 7.1, r->t_f_b = 10, r->h_b = 300, r->s_b = 15;
}

void Plate_Example(Plate_Tension_Compression_Record *r) {
    Init_Plate_Tension_Compression(r);
    r->t = 10, r->b = 100, r->l = 300, r->b_net = 78;
    r->section_class = 1;
}

class BeamSketches : public ::testing::Test {
  protected:
    void SetUp() override { Init_Sketch_Palette(); }
};

TEST_F(BeamSketches, Extents) {
    double w1, w2, h;
    Flange_Cleat_Bending_Record cleat;
    Cleat_Example(&cleat);
    // 0.3 x 100 + 15 + (10 + 35) + max(1.5 x 80, 45); 80 + 35 + 50.
    Calc_Sketch_Extents_Gk6(&cleat, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(210, w1);
    EXPECT_DOUBLE_EQ(100, w2);
    EXPECT_DOUBLE_EQ(165, h);
    cleat.t_2 = 0; // 0.05 b_a in its place
    Calc_Sketch_Extents_Gk6(&cleat, &w1, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(200, w1);

    Beam_Flange_Web_Compression_Record flange;
    Init_Beam_Flange_Web_Compression(&flange);
    flange.h = 300;
    Calc_Sketch_Extents_Gk7(&flange, &w1, &w2, &h);
    EXPECT_EQ(300, w1);
    EXPECT_EQ(300, w2);
    EXPECT_EQ(300, h);

    Beam_Web_Tension_Record web;
    Init_Beam_Web_Tension(&web);
    web.t_wb = 7.1, web.b_eff_t_wb = 200;
    Calc_Sketch_Extents_Gk8(&web, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(231.95, w1);
    EXPECT_DOUBLE_EQ(300, w2);
    EXPECT_DOUBLE_EQ(231.95, h);

    // Gk 9: h is the plate's width whatever it carries.
    Plate_Tension_Compression_Record plate;
    Plate_Example(&plate);
    for (int kind = 0; kind < 8; ++kind) {
        plate.tension = kind & 1, plate.compression = (kind >> 1) & 1, plate.shear = kind >> 2;
        Calc_Sketch_Extents_Gk9(&plate, &w1, &w2, &h);
        EXPECT_EQ(300, w1);
        EXPECT_EQ(300, w2);
        EXPECT_EQ(100, h) << kind;
    }

    // Gk 20 at 10 degrees: 12 x 10 + 300; 18 x 10 + 300 + 300 tan 10.
    Haunched_Beam_Record haunch;
    Haunch_Example(&haunch);
    Calc_Sketch_Extents_Gk20(&haunch, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(420, w1);
    EXPECT_DOUBLE_EQ(150, w2);
    EXPECT_NEAR(480 + 52.898094212539494, h, 1e-9);
    haunch.alpha_v = 0;
    Calc_Sketch_Extents_Gk20(&haunch, nullptr, nullptr, &h);
    EXPECT_DOUBLE_EQ(480, h);
    Calc_Sketch_Extents_Gk6(&cleat, nullptr, nullptr, nullptr);
    Calc_Sketch_Extents_Gk20(&haunch, nullptr, nullptr, nullptr);
}

TEST_F(BeamSketches, Gk6Variants) {
    Flange_Cleat_Bending_Record r;
    Cleat_Example(&r);
    r.t_2 = 0;
    r.e_1 = 0;
    std::string thin =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk6(&r, stream, 10, 100, 0, 0.6, 0.6, 1); });
    // w1 = 200, x_l = 0: column flange 5 thick from x_q = 30 to x_p = 0.3 b_a + 5 = 35, the beam
    // from x_b = 35 + g_a, its flange 5 thick on y_f = 35 + 80 = 115; the bolt row at
    // y0 + d_e = 35 without its e_1 dimension.
    EXPECT_TRUE(Contains(thin, Line(35, 0, 35, 165))) << thin;
    EXPECT_TRUE(Contains(thin, Line(30, 0, 30, 165))) << thin;
    EXPECT_TRUE(Contains(thin, Line(45, 120, 200, 120))) << thin;
    EXPECT_FALSE(Contains(thin, "«40»")) << thin;
    EXPECT_EQ(1, Count(thin, "«M20»"));
    EXPECT_EQ(2, Count(thin, "«Fa»"));
    // The rolled angle gets its radius label; a catalogue angle without radii none.
    EXPECT_TRUE(Contains(thin, "«r12»")) << thin;
    r.from_profile = 1;
    Init_Profile_Record(&r.cleat);
    r.cleat.kind = PROFILE_KIND_PARAMETRISED, r.cleat.type = 3, r.cleat.rolled = 0;
    r.cleat.h = 120, r.cleat.b_fo = 80, r.cleat.t_w = r.cleat.t_fo = 10;
    r.fastener.non_standard = 1;
    std::string welded =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk6(&r, stream, 10, 100, 0, 0.6, 0.6, 1); });
    EXPECT_FALSE(Contains(welded, "«r12»")) << welded;
    EXPECT_FALSE(Contains(welded, "«M20»")) << welded;
    Expect_Finite(thin + welded);
}

TEST_F(BeamSketches, Gk7ShearAndSmallBeams) {
    Beam_Flange_Web_Compression_Record r;
    Init_Beam_Flange_Web_Compression(&r);
    r.h = 300, r.t_f = 10;
    struct Case {
        double V_Ed;
        int arrows;
    } cases[] = {{-5, 2}, {0.1, 0}, {0.11, 2}, {0, 0}};
    for (const Case &c : cases) {
        r.V_Ed = c.V_Ed;
        std::string list = In_Box(7, r, Calc_Sketch_Extents_Gk7, Draw_Sketch_Gk7);
        EXPECT_EQ(c.arrows, Count(list, "«V»")) << c.V_Ed;
        EXPECT_EQ(2, Count(list, "«Fc»")) << c.V_Ed;
    }
    // h 100 at s 200: 0.25 h = 25 < 0.6 s = 120; the head at 0.3 h = 30, the shaft from its
    // base 30 - 18 to the tail 30 - 120, at 100 - t_f/2.
    r.h = 100;
    std::string small =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk7(&r, stream, 200, 0, 0, 0.6, 0.6, 1); });
    EXPECT_TRUE(Contains(small, Line(12, 95, -90, 95))) << small;
    EXPECT_TRUE(Contains(small, Line(88, 95, 190, 95))) << small;
}

TEST_F(BeamSketches, Gk8WithoutEffectiveWidth) {
    Beam_Web_Tension_Record r;
    Init_Beam_Web_Tension(&r);
    r.t_wb = 10, r.b_eff_t_wb = 0;
    std::string list =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk8(&r, stream, 100, 100, 0, 0.6, 0.6, 2); });
    // Web from 15 to 45; the arrows 0.6 s = 60 long at y0 + 3 t_wb, heads on the web's edges
    // (x_l = x0 = 100), tails inside.
    EXPECT_EQ(2, Count(list, "«Ft»"));
    EXPECT_TRUE(Contains(list, Line(109, 30, 160, 30))) << list;
    EXPECT_TRUE(Contains(list, Line(91, 30, 40, 30))) << list;
    Expect_Finite(list);
}

TEST_F(BeamSketches, Gk9LoadCases) {
    Plate_Tension_Compression_Record r;
    Plate_Example(&r);
    struct Case {
        int tension, compression, shear;
        int ft, fc, vp;
    } cases[] = {
        {1, 0, 0, 2, 0, 0}, {0, 1, 0, 0, 2, 0}, {1, 1, 0, 2, 0, 0},
        {1, 1, 1, 2, 0, 2}, {0, 0, 1, 0, 0, 2},
    };
    for (const Case &c : cases) {
        r.tension = c.tension, r.compression = c.compression, r.shear = c.shear;
        std::string list = In_Box(9, r, Calc_Sketch_Extents_Gk9, Draw_Sketch_Gk9);
        EXPECT_EQ(c.ft, Count(list, "«Ft»")) << c.tension << c.compression << c.shear;
        EXPECT_EQ(c.fc, Count(list, "«Fc»")) << c.tension << c.compression << c.shear;
        EXPECT_EQ(c.vp, Count(list, "«Vp»")) << c.tension << c.compression << c.shear;
        EXPECT_TRUE(Contains(list, "«Blechdicke 10.0 mm»"));
    }
    // Class 4 in compression alone: the plate view draws nothing, the other view the effective
    // width 60 centred in the width 100.
    r.tension = r.shear = 0, r.compression = 1, r.section_class = 4, r.b_eff = 60;
    std::string empty = In_Unit_Block([&](FILE *) {});
    std::string plate =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk9(&r, stream, 10, 150, 0, 0.6, 0.6, 1); });
    EXPECT_EQ(empty, plate);
    std::string effective =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk9(&r, stream, 10, 300, 0, 0.6, 0.6, 2); });
    EXPECT_TRUE(Contains(effective, Line(300, 20, 0, 20))) << effective;
    EXPECT_TRUE(Contains(effective, Line(300, 80, 0, 80))) << effective;
    // No hole when the net width is the full width or 0; the width stays dimensioned.
    r.section_class = 1, r.tension = 1;
    for (double b_net : {100.0, 0.0}) {
        r.b_net = b_net;
        std::string list = In_Unit_Block(
            [&](FILE *stream) { Draw_Sketch_Gk9(&r, stream, 10, 150, 0, 0.6, 0.6, 1); });
        EXPECT_FALSE(Contains(list, "«39»")) << list;
        EXPECT_TRUE(Contains(list, "«100»")) << list;
    }
    // The splice checks pass d6 0: the caption sits on the plate's lower edge.
    std::string splice =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk9(&r, stream, 10, 150, 0, 0.6, 0, 1); });
    EXPECT_TRUE(Contains(splice, " 150.000000 0.000000 150.000000 0.000000 ")) << splice;
}

TEST_F(BeamSketches, Gk20Degenerate) {
    Haunched_Beam_Record r;
    Haunch_Example(&r);
    r.alpha_v = 0;
    std::string flat = In_Box(20, r, Calc_Sketch_Extents_Gk20, Draw_Sketch_Gk20);
    Expect_Finite(flat);
    Haunch_Example(&r);
    r.haunch_beam = r.haunch_column = 0;
    r.stiffeners = 1, r.stiffener.t = 10, r.stiffener.l = 0.05;
    auto draw = [&](FILE *stream) { Draw_Sketch_Gk20(&r, stream, 10, 210, 0, 0.6, 0.6, 1); };
    std::string off = In_Unit_Block(draw);
    EXPECT_EQ(0, Count(off, "«Fcf»") + Count(off, "«Fcw»"));
    EXPECT_FALSE(Contains(off, " 38 2 0.1 0.1 0")) << off;
    // x_f = 60, y_t = 360: a stiffener of l_st 0.05 spans the clear height 300 - 2 x 10 from
    // 350 down to 70, only where the beam junction is checked.
    double x_s = 60 + 300 - 0.5 * 10.7 / sin(10 * 3.141592653589793 / 180) + 5;
    char bottom[64];
    snprintf(bottom, sizeof bottom, "%lf 70.000000\n", x_s - 10);
    EXPECT_FALSE(Contains(off, bottom)) << off;
    r.haunch_beam = 1;
    std::string beam = In_Unit_Block(draw);
    EXPECT_EQ(1, Count(beam, "«Fcw»"));
    EXPECT_EQ(0, Count(beam, "«Fcf»"));
    EXPECT_TRUE(Contains(beam, " 38 2 0.1 0.1 0")) << beam;
    EXPECT_TRUE(Contains(beam, bottom)) << bottom << beam;
}

TEST_F(BeamSketches, Golden) {
    Flange_Cleat_Bending_Record cleat;
    Cleat_Example(&cleat);
    std::string gk6 = In_Box(6, cleat, Calc_Sketch_Extents_Gk6, Draw_Sketch_Gk6);
    Beam_Flange_Web_Compression_Record flange;
    Init_Beam_Flange_Web_Compression(&flange);
    flange.h = 300, flange.t_f = 10.7, flange.V_Ed = 50000;
    std::string gk7 = In_Box(7, flange, Calc_Sketch_Extents_Gk7, Draw_Sketch_Gk7);
    Beam_Web_Tension_Record web;
    Init_Beam_Web_Tension(&web);
    web.t_wb = 7.1, web.b_eff_t_wb = 200;
    std::string gk8 = In_Box(8, web, Calc_Sketch_Extents_Gk8, Draw_Sketch_Gk8);
    Plate_Tension_Compression_Record plate;
    Plate_Example(&plate);
    plate.tension = 1;
    std::string gk9 = In_Box(9, plate, Calc_Sketch_Extents_Gk9, Draw_Sketch_Gk9);
    Haunched_Beam_Record haunch;
    Haunch_Example(&haunch);
    haunch.stiffeners = 1, haunch.stiffener.t = 10;
    std::string gk20 = In_Box(20, haunch, Calc_Sketch_Extents_Gk20, Draw_Sketch_Gk20);
    EXPECT_EQ(2, Count(gk6, "«Fa»"));
    EXPECT_EQ(2, Count(gk7, "«V»"));
    EXPECT_EQ(2, Count(gk8, "«Ft»"));
    EXPECT_EQ(2, Count(gk9, "«Ft»"));
    EXPECT_TRUE(Contains(gk20, "«10°»"));
    std::string all = gk6 + gk7 + gk8 + gk9 + gk20;
    Expect_Finite(all);
    test_files::Expect_Golden("gk6_gk20_beam.oli", all);
}

// The views that no caller asks for still draw sound records.
TEST_F(BeamSketches, OtherViews) {
    Flange_Cleat_Bending_Record cleat;
    Cleat_Example(&cleat);
    Beam_Web_Tension_Record web;
    Init_Beam_Web_Tension(&web);
    web.t_wb = 7.1, web.b_eff_t_wb = 200;
    Haunched_Beam_Record haunch;
    Haunch_Example(&haunch);
    std::string views = In_Box(6, cleat, Calc_Sketch_Extents_Gk6, Draw_Sketch_Gk6, 2) +
                        In_Box(8, web, Calc_Sketch_Extents_Gk8, Draw_Sketch_Gk8, 1) +
                        In_Box(20, haunch, Calc_Sketch_Extents_Gk20, Draw_Sketch_Gk20, 2);
    Expect_Finite(views);
    EXPECT_EQ(3, Count(views, "#SHOWGRAFIC"));
}

} // namespace
