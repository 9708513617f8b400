// Sketches of the column web (Gk 1 to 3): extents against hand-computed values (HE300B as
// published), the elevation's geometry in a unit block, the variants that draw less, and golden
// blocks of the main variants in their boxes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oli/sketch_palette.h"
#include "sketch/component_sketches.h"
#include "tests/sketch/sketch_test_support.h"

namespace {

using namespace sketch_test;

// HE300B: d_c 208, t_wc 11, t_fc 19, b_fc 300, r_c 27.
void He300b_Panel(Column_Web_Panel_Shear_Record *r) {
    Init_Column_Web_Panel_Shear(r);
    r->d_c = 208;
    r->t_wc = 11;
    r->t_fc = 19;
    r->b_fc = 300;
    r->s = 27;
}

void He300b_Compression(Column_Web_Compression_Record *r, int kind) {
    Init_Column_Web_Compression(r);
    r->d_wc = 208;
    r->t_wc = 11;
    r->t_fc = 19;
    r->s_c = 27;
    r->kind = kind;
    r->t_fb = 10.7;
    r->a = 5;
    r->s_p = 40;
}

void He300b_Tension(Column_Web_Tension_Record *r, int bolted) {
    Init_Column_Web_Tension(r);
    r->d_wc = 208;
    r->t_wc = 11;
    r->t_fc = 19;
    r->s_c = 27;
    r->bolted = bolted;
    r->t_fb = 10.7;
    r->a_b = 5;
    r->b_eff_t = 250;
}

class ColumnSketches : public ::testing::Test {
  protected:
    void SetUp() override { Init_Sketch_Palette(); }
};

TEST_F(ColumnSketches, Extents) {
    struct Case {
        const char *what;
        double w1, w2, h;
        double got_w1, got_w2, got_h;
    };
    std::vector<Case> cases;
    auto add = [&](const char *what, double w1, double w2, double h, auto extents,
                   const auto &record) {
        Case c{what, w1, w2, h, 0, 0, 0};
        extents(&record, &c.got_w1, &c.got_w2, &c.got_h);
        cases.push_back(c);
    };
    Column_Web_Panel_Shear_Record p;
    He300b_Panel(&p);
    // h_c = 208 + 2 (19 + 27) = 300, the published height; k = 41.6.
    add("Gk 1 plain", 300, 424.8, 300, Calc_Sketch_Extents_Gk1, p);
    p.stiffeners = 1, p.stiffener.t = 12, p.d_st = 250;
    add("Gk 1 stiffeners: 2k + d_st + t_st", 300, 424.8, 345.2, Calc_Sketch_Extents_Gk1, p);
    Column_Web_Panel_Shear_Record deep;
    Init_Column_Web_Panel_Shear(&deep);
    deep.d_c = 500, deep.t_fc = 10, deep.s = 10, deep.b_fc = 200, deep.n_s = 1;
    // h_c 540, k 100: web plates alone raise the panel to 6k = 600.
    add("Gk 1 web plate: 6k", 200, 840, 600, Calc_Sketch_Extents_Gk1, deep);

    Column_Web_Compression_Record c;
    He300b_Compression(&c, 0);
    // w2 = 300 + 4k + a_f sqrt2.
    add("Gk 2 welded", 208, 466.4 + 7.0710678118654755, 300, Calc_Sketch_Extents_Gk2, c);
    He300b_Compression(&c, 1);
    c.stiffeners = 1, c.stiffener.t = 12, c.stiffener.b = 100, c.d_st = 250;
    // w1 = 11 + 5 + 200; E = 1.2 x 19 + 5 sqrt2; h = d_st + 3k.
    add("Gk 2 end plate, stiffeners", 216, 466.4 + 22.8 + 7.0710678118654755, 374.8,
        Calc_Sketch_Extents_Gk2, c);
    c.stiffener.b = 0; // the extents count the flag alone
    add("Gk 2 stiffener flag, no breadth", 16, 466.4 + 22.8 + 7.0710678118654755, 374.8,
        Calc_Sketch_Extents_Gk2, c);
    He300b_Compression(&c, 2);
    c.t_fb = 10, c.a = 12, c.n_s = 1;
    // E = t_a/2; L7 = 1.4 x 208 + 10 = 301.2; with a web plate L7 - t_a + h_c = 591.2.
    add("Gk 2 cleats, web plate", 208, 471.4, 591.2, Calc_Sketch_Extents_Gk2, c);

    Column_Web_Tension_Record t;
    He300b_Tension(&t, 0);
    // h = h_c - t_fb + 3k = 414.1.
    add("Gk 3 welded", 270.4, 424.8 + 7.0710678118654755, 414.1, Calc_Sketch_Extents_Gk3, t);
    He300b_Tension(&t, 1);
    // + 1.2 t_fc; h = h_c - t_fb + b_eff,t.
    add("Gk 3 bolted", 270.4, 424.8 + 22.8 + 7.0710678118654755, 539.3, Calc_Sketch_Extents_Gk3, t);
    t.b_eff_t = 20, t.n_s = 1;
    // Web plates: 2k + h_c + m3/2 = 393.2 above max(309.3, 300).
    add("Gk 3 bolted, web plate", 270.4, 424.8 + 22.8 + 7.0710678118654755, 393.2,
        Calc_Sketch_Extents_Gk3, t);
    t.from_profile = 1;
    t.column.b_fo = 300;
    add("Gk 3 from the profile", 300, 424.8 + 22.8 + 7.0710678118654755, 393.2,
        Calc_Sketch_Extents_Gk3, t);

    for (const Case &k : cases) {
        EXPECT_NEAR(k.w1, k.got_w1, 1e-9) << k.what;
        EXPECT_NEAR(k.w2, k.got_w2, 1e-9) << k.what;
        EXPECT_NEAR(k.h, k.got_h, 1e-9) << k.what;
    }
    Calc_Sketch_Extents_Gk1(&p, nullptr, nullptr, nullptr);
    Calc_Sketch_Extents_Gk2(&c, nullptr, nullptr, nullptr);
    Calc_Sketch_Extents_Gk3(&t, nullptr, nullptr, nullptr);
}

// HE300B without stiffeners or plates: H = h_c = 300, the stub from 0.2 H to 0.8 H, the shear
// arrows at the beam flange levels beside the root lines.
TEST_F(ColumnSketches, Gk1PanelGeometry) {
    Column_Web_Panel_Shear_Record r;
    He300b_Panel(&r);
    std::string list = In_Unit_Block(
        [&](FILE *stream) { Draw_Sketch_Gk1(&r, stream, 10, 424.8, 0, 0.6, 0.6, 2); });
    // x_R = 424.8 - 3 x 41.6 = 300: the stub's flange lines at 60, 69, 240 and 231.
    for (double y : {60.0, 69.0, 240.0, 231.0})
        EXPECT_TRUE(Contains(list, Line(300, y, 424.8, y))) << y << list;
    // A = 0.25 x 208 = 52: P1 = (300 - 19 - 27 - 26, 60 + 4.5); the horizontal arrow's shaft runs
    // from the head's base (P1 - 0.15 A) to its tail P1 - A.
    EXPECT_TRUE(Contains(list, Line(220.2, 64.5, 176, 64.5))) << list;
    // P2 = (0 + 19 + 27 + 26, 300 - 64.5), its arrow pointing the other way.
    EXPECT_TRUE(Contains(list, Line(79.8, 235.5, 124, 235.5))) << list;
    EXPECT_EQ(2, Count(list, "«Vwp»"));
    Expect_Finite(list);
}

TEST_F(ColumnSketches, Gk1StiffenersAndWebPlates) {
    Column_Web_Panel_Shear_Record r;
    He300b_Panel(&r);
    r.stiffeners = 1, r.stiffener.t = 12, r.d_st = 250;
    // l_st 0 and l_st beyond the clear width 2 r_c + d_c = 262: both span 281 to 19.
    for (double l_st : {0.0, 300.0}) {
        r.stiffener.l = l_st;
        std::string list = In_Unit_Block(
            [&](FILE *stream) { Draw_Sketch_Gk1(&r, stream, 10, 424.8, 0, 0.6, 0.6, 2); });
        // H = 345.2, ym = 172.6: the lower stiffener from 41.6 to 53.6.
        EXPECT_TRUE(Contains(list, Line(19, 41.6, 19, 53.6))) << l_st << list;
        EXPECT_TRUE(Contains(list, Line(281, 41.6, 281, 53.6))) << l_st;
    }
    // A web plate welded with a throat above its thickness gets neither seam nor weld label.
    r.n_s = 1, r.web_plate.t = 8, r.web_plate.b = 150, r.a_s = 10;
    std::string thick = In_Unit_Block(
        [&](FILE *stream) { Draw_Sketch_Gk1(&r, stream, 10, 424.8, 0, 0.6, 0.6, 2); });
    EXPECT_FALSE(Contains(thick, "«a10»")) << thick;
    EXPECT_FALSE(Contains(thick, " 20  64")) << thick;
    r.a_s = 5;
    std::string seam = In_Unit_Block(
        [&](FILE *stream) { Draw_Sketch_Gk1(&r, stream, 10, 424.8, 0, 0.6, 0.6, 2); });
    EXPECT_TRUE(Contains(seam, "«a5»")) << seam;
    EXPECT_TRUE(Contains(seam, " 20  64")) << seam;
    EXPECT_TRUE(Contains(seam, "«150»")) << seam;
    // The plate's width is dimensioned across the plate at mid-height (ym = 172.6) between
    // stiffeners, below the drawing (y0 - 0.6 s = -6) without them; the web centre lies at
    // 300 - 19 - 27 - 104 = 150, so the plate spans 75 to 225 (the dimension line overruns
    // each end by 0.1).
    EXPECT_TRUE(Contains(seam, Line(225.1, 172.6, 74.9, 172.6))) << seam;
    r.stiffeners = 0;
    std::string free = In_Unit_Block(
        [&](FILE *stream) { Draw_Sketch_Gk1(&r, stream, 10, 424.8, 0, 0.6, 0.6, 2); });
    EXPECT_TRUE(Contains(free, Line(225.1, -6, 74.9, -6))) << free;
    EXPECT_FALSE(Contains(free, Line(225.1, 150, 74.9, 150))) << free; // H = 300, ym = 150
}

TEST_F(ColumnSketches, Gk2Variants) {
    Column_Web_Compression_Record r;
    He300b_Compression(&r, 0);
    r.a = 0.1; // no weld marks: the beam starts at the column face
    double w2 = 0, h = 0;
    Calc_Sketch_Extents_Gk2(&r, nullptr, &w2, &h);
    std::string bare =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk2(&r, stream, 10, w2, 0, 0.6, 0.6, 2); });
    EXPECT_FALSE(Contains(bare, "«a0»")) << bare;
    EXPECT_EQ(2, Count(bare, "«Fc»"));
    // x_R = w2 - w2 + h_c = 300: the beam end line at the column face, flanges at
    // 0.3 d_wc = 62.4 from bottom and top.
    EXPECT_TRUE(Contains(bare, Line(300, 237.6 + 5.35, 300, 62.4 - 5.35))) << bare;

    // The stiffener flag without a breadth: no stiffeners, the flanges stay at 0.3 d_wc while
    // the extents count the stiffener distance (H = 374.8).
    He300b_Compression(&r, 0);
    r.stiffeners = 1, r.stiffener.t = 12, r.d_st = 250;
    Calc_Sketch_Extents_Gk2(&r, nullptr, &w2, &h);
    EXPECT_NEAR(374.8, h, 1e-9);
    std::string flagged =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk2(&r, stream, 10, w2, 0, 0.6, 0.6, 2); });
    EXPECT_TRUE(Contains(flagged, Line(300, 374.8 - 62.4 + 5.35, 300, 62.4 - 5.35))) << flagged;

    // Stiffeners longer than d + s_c - 0.1 but shorter than the clear width: drawn with their
    // length, not dimensioned.
    r.stiffener.b = 100, r.stiffener.l = 240;
    std::string long_st =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk2(&r, stream, 10, w2, 0, 0.6, 0.6, 2); });
    EXPECT_TRUE(Contains(long_st, Line(41, 56.4, 41, 68.4))) << long_st;
    EXPECT_FALSE(Contains(long_st, "«240»")) << long_st;
    r.stiffener.l = 150;
    std::string short_st =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk2(&r, stream, 10, w2, 0, 0.6, 0.6, 2); });
    EXPECT_TRUE(Contains(short_st, "«150»")) << short_st;

    // Angle cleats: the arrows start at the cleat's root, its radius marked as a radius.
    He300b_Compression(&r, 2);
    r.t_fb = 10, r.a = 12;
    Calc_Sketch_Extents_Gk2(&r, nullptr, &w2, &h);
    std::string cleats =
        In_Unit_Block([&](FILE *stream) { Draw_Sketch_Gk2(&r, stream, 10, w2, 0, 0.6, 0.6, 2); });
    EXPECT_TRUE(Contains(cleats, "«r12»")) << cleats;
    EXPECT_FALSE(Contains(cleats, "«a12»")) << cleats;
    EXPECT_EQ(2, Count(cleats, "«Fc»"));
    Expect_Finite(bare + flagged + long_st + cleats);
}

TEST_F(ColumnSketches, Gk3WeldedHasNoEffectiveWidthOrEndPlate) {
    Column_Web_Tension_Record r;
    He300b_Tension(&r, 0);
    std::string welded = In_Box(3, r, Calc_Sketch_Extents_Gk3, Draw_Sketch_Gk3);
    He300b_Tension(&r, 1);
    std::string bolted = In_Box(3, r, Calc_Sketch_Extents_Gk3, Draw_Sketch_Gk3);
    EXPECT_EQ(2, Count(welded, "«Ft»"));
    EXPECT_EQ(2, Count(bolted, "«Ft»"));
    EXPECT_FALSE(Contains(welded, "«250»")) << welded;
    EXPECT_TRUE(Contains(bolted, "«250»")) << bolted;
    // The end plate is the only slate fill of the elevation.
    EXPECT_EQ(0, Count(welded, "50 72 69 126"));
    EXPECT_LT(0, Count(bolted, "50 72 69 126"));
    Expect_Finite(welded + bolted);
}

TEST_F(ColumnSketches, CrossSectionViews) {
    Column_Web_Panel_Shear_Record p;
    He300b_Panel(&p);
    p.stiffeners = 1, p.stiffener.t = 12, p.stiffener.b = 100, p.stiffener.l = 200;
    std::string gk1 = In_Box(1, p, Calc_Sketch_Extents_Gk1, Draw_Sketch_Gk1, 1);
    Column_Web_Compression_Record c;
    He300b_Compression(&c, 0);
    std::string gk2 = In_Box(2, c, Calc_Sketch_Extents_Gk2, Draw_Sketch_Gk2, 1);
    Column_Web_Tension_Record t;
    He300b_Tension(&t, 0);
    std::string gk3 = In_Box(3, t, Calc_Sketch_Extents_Gk3, Draw_Sketch_Gk3, 1);
    for (const std::string *list : {&gk1, &gk2, &gk3}) {
        EXPECT_TRUE(Contains(*list, "«Stützenprofil»")) << *list;
        Expect_Finite(*list);
    }
}

TEST_F(ColumnSketches, Golden) {
    Column_Web_Panel_Shear_Record p;
    He300b_Panel(&p);
    p.stiffeners = 1, p.stiffener.t = 12, p.d_st = 250;
    p.n_s = 1, p.web_plate.t = 8, p.web_plate.b = 150, p.a_s = 5;
    std::string gk1 = In_Box(1, p, Calc_Sketch_Extents_Gk1, Draw_Sketch_Gk1);
    Column_Web_Compression_Record c;
    He300b_Compression(&c, 0);
    std::string welded = In_Box(2, c, Calc_Sketch_Extents_Gk2, Draw_Sketch_Gk2);
    He300b_Compression(&c, 1);
    std::string end_plate = In_Box(2, c, Calc_Sketch_Extents_Gk2, Draw_Sketch_Gk2);
    He300b_Compression(&c, 2);
    c.t_fb = 10, c.a = 12;
    std::string cleats = In_Box(2, c, Calc_Sketch_Extents_Gk2, Draw_Sketch_Gk2);
    Column_Web_Tension_Record t;
    He300b_Tension(&t, 1);
    std::string gk3 = In_Box(3, t, Calc_Sketch_Extents_Gk3, Draw_Sketch_Gk3);
    EXPECT_EQ(2, Count(gk1, "«Vwp»"));
    EXPECT_EQ(2, Count(welded + end_plate + cleats, "«Fc»") / 3);
    std::string all = gk1 + welded + end_plate + cleats + gk3;
    Expect_Finite(all);
    EXPECT_EQ(5, Count(all, "In der Skizze sind nur"));
    test_files::Expect_Golden("gk1_gk3_column_web.oli", all);
}

} // namespace
