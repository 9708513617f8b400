// T-stub sketches: the root radius and bolt positions of the elevation by hand, backing plates
// where they count, the plan's row numbers, the cases that write nothing, the compression
// sketch, and golden blocks of an elevation and a plan.
#include "sketch/tstub_sketches.h"

#include <string>

#include <gtest/gtest.h>

#include "oli/sketch_palette.h"
#include "sketch/fastener_pictures.h"
#include "tests/sketch/sketch_test_support.h"

namespace {

using namespace sketch_test;

template <typename Fn> std::string Body(Fn draw) {
    std::string empty = In_Unit_Block([](FILE *) {});
    std::string full = In_Unit_Block(draw);
    size_t head = empty.size() - 4;
    return full.substr(head, full.size() - head - 4);
}

// A column-flange T-stub: two M20 per row, two rows at pitch 80, t_f 20, m 40, e 50.
void Column_Tstub(Tstub *t) {
    Init_Tstub(t);
    t->bolts_per_row = 2;
    t->n_rows = 2;
    t->p = 80;
    t->e = 50;
    t->m = 40;
    t->e1 = 40;
    t->flange_plate.t = 20;
    t->kind = TSTUB_COLUMN_FLANGE;
    M20_Hv(&t->fastener);
}

std::string Sketch(const Tstub &t, int view, double scale = 0) {
    return test_files::Written(
        [&](FILE *list) { Draw_Tstub_Tension_Sketch(&t, list, scale, view); });
}

class TstubSketches : public ::testing::Test {
  protected:
    void SetUp() override { Init_Sketch_Palette(); }
};

// t_f 5 and m 40: r = 2 t_f / 3 = 10/3, not m/6; the web's half thickness t_f - r = 5/3, the
// reference line of m at 5/3 + 0.8 r = 13/3, its stroke from 5/3 + r = 5.
TEST_F(TstubSketches, RootRadius) {
    Tstub t;
    Column_Tstub(&t);
    t.flange_plate.t = 5;
    std::string list =
        In_Unit_Block([&](FILE *stream) { Draw_Tstub_Elevation(stream, &t, 10, 0, 0, -6, 0); });
    EXPECT_TRUE(Contains(list, Line(5, -5, 4.333333, -5))) << list;
    EXPECT_TRUE(Contains(list, Line(-5, -5, -4.333333, -5))) << list;
    Expect_Finite(list);
}

// Four bolts per row with a given web thickness: inner bolts at t_w/2 + 0.8 r + m, the outer
// ones w further out; both views 2w wider.
TEST_F(TstubSketches, FourBoltsPerRow) {
    Tstub t;
    Column_Tstub(&t);
    t.kind = TSTUB_END_PLATE;
    t.bolts_per_row = 4;
    t.w = 60;
    t.t_w = 10;
    // r = min(40/6, 40/3) = 20/3: a = 5 + 16/3 + 40.
    double a = 5 + 16.0 / 3 + 40;
    std::string list =
        In_Unit_Block([&](FILE *stream) { Draw_Tstub_Elevation(stream, &t, 10, 0, 0, -6, 0); });
    for (double x : {-a - 60, -a, a, a + 60}) {
        std::string bolt = Body([&](FILE *) {
            Init_Sketch_Palette();
            Draw_Fastener_Side_View(10, x, 0, &t.fastener, 20, 0, 0, 0, 1);
        });
        EXPECT_TRUE(Contains(list, bolt)) << x;
    }
    Tstub two;
    Column_Tstub(&two);
    two.kind = TSTUB_END_PLATE;
    two.t_w = 10;
    // The elevation's scale is chosen for its width: compare the blocks' windows.
    std::string four_block = Sketch(t, 1), two_block = Sketch(two, 1);
    EXPECT_NE(four_block, two_block);
    Expect_Finite(four_block + two_block);
}

TEST_F(TstubSketches, BackingPlates) {
    // Without a thickness only the two line-width records.
    EXPECT_EQ(" 4 2\n 4 1\n",
              Body([](FILE *) { Draw_Tstub_Backing_Plates(0, 0, 22, 0.001, 40, 30, -6); }));
    std::string plates = Body([](FILE *) { Draw_Tstub_Backing_Plates(0, 0, 22, 10, -40, 30, -6); });
    // Outward to the left from the hole's edge at -11 to -40, inward from 11 to 30.
    EXPECT_TRUE(Contains(plates, Line(-11, 0, -11, 10))) << plates;
    EXPECT_TRUE(Contains(plates, Line(30, 10, 30, 0)) || Contains(plates, Line(30, 0, 30, 10)))
        << plates;
    EXPECT_TRUE(Contains(plates, "«10»")) << plates;
    // They count for two bolts per row on a column flange only.
    Tstub t;
    Column_Tstub(&t);
    t.backing_plates = 1;
    t.t_bp = 10;
    const std::string olive = "50 128 128 0\n";
    EXPECT_EQ(4, Count(Sketch(t, 1), olive));
    t.kind = TSTUB_END_PLATE;
    EXPECT_EQ(0, Count(Sketch(t, 1), olive));
}

TEST_F(TstubSketches, PlanRows) {
    Tstub t;
    Column_Tstub(&t);
    t.n_rows = 3;
    std::string rows = Sketch(t, 0);
    for (const char *number : {"«1»", "«2»", "«3»"})
        EXPECT_TRUE(Contains(rows, number)) << number;
    const std::string grey_line = " 4 3\n50 110 110 110\n";
    EXPECT_FALSE(Contains(rows, grey_line)) << rows;
    t.n_rows = 1;
    std::string single = Sketch(t, 0);
    EXPECT_TRUE(Contains(single, grey_line)) << single;
    EXPECT_FALSE(Contains(single, "«1»")) << single;
    // Row counts beyond the record's rows are bounded.
    t.n_rows = 40;
    Expect_Finite(Sketch(t, 0));
    Expect_Finite(rows + single);
}

TEST_F(TstubSketches, NothingWritten) {
    Tstub t;
    Column_Tstub(&t);
    // Given by its effective lengths: no plan, but an elevation.
    t.leff_given = 1;
    t.l_eff_1 = t.l_eff_2 = 200;
    EXPECT_EQ("", Sketch(t, 0));
    EXPECT_EQ(1, Count(Sketch(t, 1), "#SHOWGRAFIC"));
    // A failed input check writes nothing at all.
    Column_Tstub(&t);
    t.flange_plate.t = 0;
    EXPECT_EQ("", Sketch(t, 1));
    EXPECT_EQ("", Sketch(t, 0));
    // The scale text on the elevation only.
    Column_Tstub(&t);
    EXPECT_TRUE(Contains(Sketch(t, 1, 5), "«Maßstab 1:5.0»"));
    EXPECT_FALSE(Contains(Sketch(t, 0, 5), "Maßstab"));
    EXPECT_FALSE(Contains(Sketch(t, 1), "Maßstab"));
}

TEST_F(TstubSketches, Compression) {
    Tstub_Compression c;
    Init_Tstub_Compression(&c);
    c.plate.t = 20, c.plate.l = 400, c.plate.b = 300;
    c.c_1 = 40, c.c_2 = 40, c.t_s = 10, c.b_eff = 90;
    std::string list =
        test_files::Written([&](FILE *stream) { Draw_Tstub_Compression_Sketch(&c, stream, 0); });
    for (const char *d : {"«40»", "«10»", "«90»", "«20»"})
        EXPECT_TRUE(Contains(list, d)) << d << list;
    Expect_Finite(list);
    c.c_1 = 0.5; // no spread: fails its check
    EXPECT_EQ("", test_files::Written(
                      [&](FILE *stream) { Draw_Tstub_Compression_Sketch(&c, stream, 0); }));
}

TEST_F(TstubSketches, Golden) {
    Tstub t;
    Column_Tstub(&t);
    t.next_to_stiffener = 1, t.m2 = 45;
    t.backing_plates = 1, t.t_bp = 8;
    std::string elevation = Sketch(t, 1);
    std::string plan = Sketch(t, 0);
    Tstub overhang;
    Column_Tstub(&overhang);
    overhang.kind = TSTUB_EXTENSION, overhang.n_rows = 1, overhang.m_x = 35, overhang.e1 = 40;
    overhang.e = 50, overhang.b_p = 200, overhang.flange_plate.l = 200;
    std::string extension = Sketch(overhang, 1) + Sketch(overhang, 0);
    std::string all = elevation + plan + extension;
    Expect_Finite(all);
    EXPECT_EQ(4, Count(all, "#SHOWGRAFIC"));
    test_files::Expect_Golden("tstub_sketches.oli", all);
}

} // namespace
