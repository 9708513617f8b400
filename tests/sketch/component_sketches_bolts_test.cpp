// Sketches of the bolts in tension and shear, the plate in bearing and the thermal separation
// layer (Gk 10, 11, 12, 15): extents and arrow positions by hand, the bolt pictures the
// sketches hand on, the bolt counts of the records bounded, golden blocks in their boxes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oli/sketch_palette.h"
#include "sketch/component_sketches.h"
#include "sketch/fastener_pictures.h"
#include "sketch/sketch_symbols.h"
#include "tests/sketch/sketch_test_support.h"

namespace {

using namespace sketch_test;

// The records a drawing writes into a unit block, without the block's head and end.
template <typename Fn> std::string Body(Fn draw) {
    std::string empty = In_Unit_Block([](FILE *) {});
    std::string full = In_Unit_Block(draw);
    size_t head = empty.size() - 4; // " -1\n"
    return full.substr(head, full.size() - head - 4);
}

// The pens of the bolts seen along their axes, in drawing order: each bolt's dashed shank
// circle follows its dash record.
std::vector<int> Bolt_Pens(const std::string &list) {
    std::vector<int> pens;
    const std::string mark = " 38 2 0.03 0.05 0\n";
    for (size_t at = list.find(mark); at != std::string::npos; at = list.find(mark, at + 1)) {
        size_t pen = list.find(" 4 ", at + mark.size());
        pens.push_back(pen == std::string::npos ? -1 : atoi(list.c_str() + pen + 3));
    }
    return pens;
}

void Bearing_Example(Plate_Bearing_Record *r) {
    Init_Plate_Bearing(r);
    M20_Hv(&r->fastener);
    r->plate.t = 10;
    r->t_p = 0;
    r->m = 1;
    r->n_s1 = 1, r->n_s2 = 1;
    r->e1 = r->e2 = r->p1 = r->p2 = 0;
}

void Layer_Example(Thermal_Layer_Record *r) {
    Init_Thermal_Layer(r);
    r->layer.t = 20, r->layer.l = 400;
    r->h_b = 300, r->t_fb = 10.7, r->z_sb = 150, r->z_se = 200;
    r->t_p = 20, r->u_e = 10;
    r->n_s = 3;
    r->z_r[0] = -100, r->z_r[1] = 0, r->z_r[2] = 120;
    M20_Hv(&r->fastener);
}

class BoltSketches : public ::testing::Test {
  protected:
    void SetUp() override { Init_Sketch_Palette(); }
};

TEST_F(BoltSketches, Extents) {
    double w1, w2, h;
    Bolts_Tension_Record t;
    Init_Bolts_Tension(&t);
    M20_Hv(&t.fastener);
    // 4 x 37; 13 + 16 + 4.15 x 20 + 6.5 + 8.
    Calc_Sketch_Extents_Gk10(&t, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(148, w1);
    EXPECT_DOUBLE_EQ(148, w2);
    EXPECT_DOUBLE_EQ(126.5, h);
    Bolts_Shear_Record v;
    Init_Bolts_Shear(&v);
    M20_Hv(&v.fastener);
    Calc_Sketch_Extents_Gk11(&v, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(148, w1);
    EXPECT_DOUBLE_EQ(148, w2);
    EXPECT_DOUBLE_EQ(86.5, h);
    // An empty fastener keeps the height at 0.
    Init_Fastener(&v.fastener);
    v.fastener.t_k = -10;
    Calc_Sketch_Extents_Gk11(&v, nullptr, nullptr, &h);
    EXPECT_EQ(0, h);

    // 2 x 3 bolts: P = 2 x 70 + 50 = 190, Q = 2 x 60 + 2 x 40 = 200,
    // R = 1.5 x 13 + 5 + 16 + 0 + 10 + 3 + 8 = 61.5.
    Plate_Bearing_Record b;
    Bearing_Example(&b);
    b.n_s1 = 2, b.p1 = 70, b.e1 = 50, b.n_s2 = 3, b.p2 = 60, b.e2 = 40;
    Calc_Sketch_Extents_Gk12(&b, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(190, w1);
    EXPECT_DOUBLE_EQ(190, w2);
    EXPECT_DOUBLE_EQ(200, h);
    // A few rows: R governs, with a second shear plane t/2 more.
    b.n_s2 = 1, b.p2 = 0, b.e2 = 10, b.m = 2;
    Calc_Sketch_Extents_Gk12(&b, nullptr, nullptr, &h);
    EXPECT_DOUBLE_EQ(66.5, h);
    // Defaults: one bolt, no pitch: P = 5d + e_1.
    Bearing_Example(&b);
    Calc_Sketch_Extents_Gk12(&b, &w1, nullptr, &h);
    EXPECT_DOUBLE_EQ(100, w1);
    EXPECT_DOUBLE_EQ(120, h); // Q = 2 x 3d

    // w1 = 2 max(150, 200) + 2 x 20 + 20; w2 0; l_e + 2u.
    Thermal_Layer_Record l;
    Layer_Example(&l);
    w2 = 99;
    Calc_Sketch_Extents_Gk15(&l, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(460, w1);
    EXPECT_EQ(0, w2);
    EXPECT_DOUBLE_EQ(420, h);
    Calc_Sketch_Extents_Gk10(&t, nullptr, nullptr, nullptr);
    Calc_Sketch_Extents_Gk12(&b, nullptr, nullptr, nullptr);
    Calc_Sketch_Extents_Gk15(&l, nullptr, nullptr, nullptr);
}

// d 20, k 13, m 16, t_w 4 at s 10: joint plane y0 + 57, E 16; the lower arrow's head at
// y0 - 4 and tail at y0 + 12, the upper one's head at y0 + 127.5 and tail at y0 + 111.5.
TEST_F(BoltSketches, Gk10ArrowsAndBolt) {
    Bolts_Tension_Record r;
    Init_Bolts_Tension(&r);
    M20_Hv(&r.fastener);
    std::string list =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk10(&r, stream, 10, 74, 0, 0.6, 0.6, 1); });
    // Shafts from the head's base (0.15 E from the head) to the tail.
    EXPECT_TRUE(Contains(list, Line(74, -1.6, 74, 12))) << list;
    EXPECT_TRUE(Contains(list, Line(74, 125.1, 74, 111.5))) << list;
    EXPECT_EQ(2, Count(list, "«Ft»"));
    std::string bolt = Body([&](FILE *) {
        Init_Sketch_Palette();
        Draw_Fastener_Side_View(10, 74, 57, &r.fastener, 20, 20, 0, 0, 1);
    });
    EXPECT_TRUE(Contains(list, bolt)) << bolt;
    EXPECT_TRUE(Contains(list, "«M20 »")) << list;
    EXPECT_EQ(In_Unit_Block([](FILE *) {}), In_Unit_Block([&](FILE *stream) {
                  Draw_Sketch_Gk10(&r, stream, 10, 74, 0, 0.6, 0.6, 2);
              }));
}

TEST_F(BoltSketches, Gk11ThreadSwitch) {
    Bolts_Shear_Record r;
    Init_Bolts_Shear(&r);
    M20_Hv(&r.fastener);
    auto bolt = [&](int thread) {
        return Body([&](FILE *) {
            Init_Sketch_Palette();
            Draw_Fastener_Side_View(10, 74, 37, &r.fastener, 20, 20, 0, 0, thread);
        });
    };
    std::string in_thread = bolt(4), on_shank = bolt(0);
    ASSERT_NE(in_thread, on_shank);
    struct Case {
        int flags;
        const std::string *picture;
    } cases[] = {{6, &in_thread}, {4, &in_thread}, {2, &on_shank}, {0, &on_shank}};
    for (const Case &c : cases) {
        r.options = c.flags;
        std::string list = In_Unit_Block(
            [&](FILE *stream) { Draw_Sketch_Gk11(&r, stream, 10, 74, 0, 0.6, 0.6, 1); });
        EXPECT_TRUE(Contains(list, *c.picture)) << c.flags;
        EXPECT_EQ(2, Count(list, "«Fv»")) << c.flags;
        // T = 2d = 40: the arrow in plate 1 has its head at x0 + 20, its tail at x0 - 20.
        EXPECT_TRUE(Contains(list, Line(88, 33, 54, 33))) << list;
    }
}

TEST_F(BoltSketches, Gk12Bolts) {
    Plate_Bearing_Record r;
    Bearing_Example(&r);
    struct Case {
        const char *what;
        int n1, n2;
        double p1, p2;
        std::vector<int> pens;
        int arrows;
        const char *label;
    } cases[] = {
        {"single bolt", 1, 1, 0, 0, {2}, 1, "«Fb»"},
        {"2 x 3", 2, 3, 70, 60, {2, 2, 2, 2, 2, 2}, 3, "«Fb/6»"},
        {"one bolt, pitch shown", 1, 1, 60, 0, {2, 1}, 1, "«Fb»"},
        {"no rows", 3, 0, 70, 0, {1, 1, 1}, 0, "«Fb"},
        {"negative counts as 0", -4, -2, 0, 0, {1}, 0, "«Fb"},
    };
    for (const Case &c : cases) {
        r.n_s1 = c.n1, r.n_s2 = c.n2, r.p1 = c.p1, r.p2 = c.p2;
        std::string list = In_Box(12, r, Calc_Sketch_Extents_Gk12, Draw_Sketch_Gk12);
        EXPECT_EQ(c.pens, Bolt_Pens(list)) << c.what;
        EXPECT_EQ(c.arrows, Count(list, c.label)) << c.what;
        Expect_Finite(list);
    }
    // The pitch of a single bolt is dimensioned.
    r.n_s1 = 1, r.n_s2 = 1, r.p1 = 60, r.p2 = 0;
    EXPECT_TRUE(Contains(In_Box(12, r, Calc_Sketch_Extents_Gk12, Draw_Sketch_Gk12), "«60»"));
    // A count above the largest group a splice holds is drawn as 100.
    r.n_s1 = 5000, r.n_s2 = 1, r.p1 = 1;
    std::string many = In_Box(12, r, Calc_Sketch_Extents_Gk12, Draw_Sketch_Gk12);
    EXPECT_EQ(100u, Bolt_Pens(many).size());
    EXPECT_EQ(1, Count(many, "«Fb/100»"));
    double w1 = 0;
    Calc_Sketch_Extents_Gk12(&r, &w1, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(100, w1);
}

// Washers on both sides: the washer radius is cut to whole millimetres (18 for d_w 37); on one
// side no washer is drawn.
TEST_F(BoltSketches, Gk12WasherRadius) {
    Plate_Bearing_Record r;
    Bearing_Example(&r);
    auto symbol = [&](double washer) {
        return Body([&](FILE *) {
            Init_Sketch_Palette();
            Draw_Bolt_Symbol(150, 60, 10, 17.5, washer, Sketch_Light_Green, Sketch_Fill_4,
                             Sketch_Green, 2);
        });
    };
    // x0 200: x_1 = 200 - 5d/2, the row at e_2' = 3d.
    std::string both =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk12(&r, stream, 10, 200, 0, 0.6, 0.6, 2); });
    EXPECT_TRUE(Contains(both, symbol(18))) << both;
    r.fastener.washers = 1;
    std::string one =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk12(&r, stream, 10, 200, 0, 0.6, 0.6, 2); });
    EXPECT_TRUE(Contains(one, symbol(0))) << one;
    // The sketch ends with the force colour current: the block is closed by the caller.
    size_t last_colour = both.rfind("\n50 ");
    ASSERT_NE(std::string::npos, last_colour);
    EXPECT_EQ(0, both.compare(last_colour, 14, "\n50 255 50 50\n")) << both.substr(last_colour);
}

TEST_F(BoltSketches, Gk15Rows) {
    Thermal_Layer_Record r;
    Layer_Example(&r);
    struct Case {
        int n_s, hv, non_standard;
        int sizes;
    } cases[] = {{3, 1, 0, 3}, {0, 1, 0, 0}, {3, 1, 1, 0}, {-1, 1, 0, 0}, {25, 1, 0, 20}};
    for (const Case &c : cases) {
        Layer_Example(&r);
        r.n_s = c.n_s, r.fastener.hv = c.hv, r.fastener.non_standard = c.non_standard;
        std::string list = In_Box(15, r, Calc_Sketch_Extents_Gk15, Draw_Sketch_Gk15);
        EXPECT_EQ(c.sizes, Count(list, "«M20»")) << c.n_s;
        EXPECT_EQ(2, Count(list, "«Fc»")) << c.n_s;
        Expect_Finite(list);
    }
    // The HV switch off: no washer under the head.
    Layer_Example(&r);
    r.n_s = 1, r.z_r[0] = -50, r.fastener.hv = 0;
    std::string list =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk15(&r, stream, 10, 230, 0, 0.6, 0.6, 1); });
    // x_L = 230 - 10 - 20, x_R = 260; the row at y_a - 50 = 10 + 200 - 50.
    std::string bolt = Body([&](FILE *) {
        Init_Sketch_Palette();
        Draw_Bolt_Side_View(260, 160, 200, 160, 10, 17.5, 13, 16, 0, 4, 18.5, 0, Sketch_Green,
                            Sketch_Fill_4, 1);
    });
    EXPECT_TRUE(Contains(list, bolt)) << bolt;
}

// Row dimensions from the system axis y_a = 10 + 200 = 210, the lower point first: the row at
// z -100 from 110 up to the axis, the one at z +120 from the axis up to 330; the i-th stands
// at x0 + (i + 1) 0.6 s + t_e/2 + m + t_p + t_w = 230 + 6 (i + 1) + 10 + 16 + 20 + 4 (the
// dimension lines overrun each end by 0.1). Without rows none of them.
TEST_F(BoltSketches, Gk15RowDimensionsFromTheAxis) {
    Thermal_Layer_Record r;
    Layer_Example(&r);
    std::string list =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk15(&r, stream, 10, 230, 0, 0.6, 0.6, 1); });
    EXPECT_TRUE(Contains(list, Line(286, 109.9, 286, 210.1))) << list;
    EXPECT_TRUE(Contains(list, Line(298, 209.9, 298, 330.1))) << list;
    r.n_s = 0;
    std::string none =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk15(&r, stream, 10, 230, 0, 0.6, 0.6, 1); });
    EXPECT_FALSE(Contains(none, " 1  286.000000 ")) << none;
    EXPECT_FALSE(Contains(none, "«M20»")) << none;
    EXPECT_EQ(2, Count(none, "«Fc»")) << none;
}

TEST_F(BoltSketches, Golden) {
    Bolts_Tension_Record t;
    Init_Bolts_Tension(&t);
    M20_Hv(&t.fastener);
    std::string gk10 = In_Box(10, t, Calc_Sketch_Extents_Gk10, Draw_Sketch_Gk10);
    Bolts_Shear_Record v;
    Init_Bolts_Shear(&v);
    M20_Hv(&v.fastener);
    v.options = 4;
    std::string gk11 = In_Box(11, v, Calc_Sketch_Extents_Gk11, Draw_Sketch_Gk11);
    Plate_Bearing_Record b;
    Bearing_Example(&b);
    b.n_s1 = 2, b.p1 = 70, b.e1 = 50, b.n_s2 = 3, b.p2 = 60, b.e2 = 40;
    std::string gk12 = In_Box(12, b, Calc_Sketch_Extents_Gk12, Draw_Sketch_Gk12);
    Thermal_Layer_Record l;
    Layer_Example(&l);
    std::string gk15 = In_Box(15, l, Calc_Sketch_Extents_Gk15, Draw_Sketch_Gk15);
    EXPECT_EQ(2, Count(gk10, "«Ft»"));
    EXPECT_EQ(2, Count(gk11, "«Fv»"));
    EXPECT_EQ(3, Count(gk12, "«Fb/6»"));
    EXPECT_EQ(3, Count(gk15, "«M20»"));
    std::string all = gk10 + gk11 + gk12 + gk15;
    Expect_Finite(all);
    test_files::Expect_Golden("gk10_gk15_bolts.oli", all);
    // The section of the bearing plate that no caller asks for.
    b.t_p = 5, b.m = 2;
    Expect_Finite(In_Box(12, b, Calc_Sketch_Extents_Gk12, Draw_Sketch_Gk12, 1));
}

} // namespace
