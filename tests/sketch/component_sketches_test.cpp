// Component sketches of Gk 4 and Gk 5: extents against hand-computed values, the end-plate
// sketch in its box (window, scale, forces, note), the cases that draw nothing or less, and
// golden blocks of the main variants.
#include "sketch/component_sketches.h"

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "drawing/sketch_frame.h"
#include "oli/graphic_block.h"
#include "oli/sketch_palette.h"
#include "tests/sketch/sketch_test_support.h"
#include "tests/support/test_files.h"

namespace {

bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

int Count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

int M20_Index() {
    for (int i = 0; i < BOLT_SIZE_COUNT; ++i)
        if (Bolt_Size_Table.d[i] == 20.0)
            return i;
    return -1;
}

// An M20 HV set with its dimensions given by hand.
void M20_Hv(Fastener *f) {
    Init_Fastener(f);
    f->size_index = M20_Index();
    f->hv = 1;
    f->d = 20;
    f->d_e = 35.0;
    f->t_k = 12.5;
    f->t_m = 16;
    f->t_p = 4;
    f->d_p = 37;
    f->washers = 2;
}

// End plate 150 x 20 x 330 on a column flange 300 x 19; beam 300 high (IPE300-like),
// two rows of two M20 HV at e_1 61, p 208.
void End_Plate_Example(End_Plate_Bending_Record *r) {
    Init_End_Plate_Bending(r);
    r->end_plate.t = 20;
    r->end_plate.b = 150;
    r->end_plate.l = 330;
    r->b_fc = 300;
    r->t_fc = 19;
    r->h_b = 300;
    r->h_pu = 15;
    r->t_fb = r->t_fb2 = 10.7;
    r->t_wb = 7.1;
    r->b_fb = 150;
    r->a_f = r->a_f2 = 6;
    r->a_w = 4;
    r->n = 2;
    r->e1 = 61;
    r->p[0] = 208;
    r->bolts_per_row = 2;
    r->row_bolts[0] = r->row_bolts[1] = 2;
    r->e2 = 35;
    M20_Hv(&r->fastener);
}

// Column flange 300 x 19, root 27, beam flange 150 x 10.7.
void Column_Flange_Example(Column_Flange_Bending_Record *r, int bolted) {
    Init_Column_Flange_Bending(r);
    r->column_flange.t = 19;
    r->column_flange.b = 300;
    r->t_wc = 11;
    r->s_c = 27;
    r->beam_flange.t = 10.7;
    r->beam_flange.b = 150;
    r->bolted = bolted;
    r->a = 5;
    M20_Hv(&r->fastener);
    if (bolted) {
        r->n = 2;
        r->p[0] = 208;
        r->e1s = 0;
        r->joint_distance = 0;
        r->t_ep = 20;
        r->b_ep = 150;
        r->e2s = 60;
        r->bolts_per_row = 2;
        r->row_bolts[0] = r->row_bolts[1] = 2;
    }
}

// A sketch in its box as the component driver frames Gk 4 and Gk 5.
template <typename Record, typename Extents, typename Draw>
std::string In_Box(const Record &r, Extents extents, Draw draw, int kind = 1) {
    return test_files::Written([&](FILE *list) {
        double w1 = 0, w2 = 0, h = 0;
        extents(&r, &w1, &w2, &h);
        Sketch_Placement p;
        EXPECT_EQ(0, Get_Sketch_Placement(5, 0, &p));
        if (kind == 2)
            p.kind = 2, p.x0_of_w1 = 0, p.x0_of_w2 = 1;
        Apply_Sketch_Placement(&p, &w1, &w2);
        double s = Begin_Sketch_At_Scale(w1, w2, h, p.mr, p.mt, p.mx, p.mb, 0, list);
        if (Sketch_Frame_Is_Open())
            draw(&r, list, s, Get_Sketch_Placement_X0(&p, w1, w2, s), 0, 0.6, 0.6, kind);
        End_Sketch_With_Note(list);
    });
}

class ComponentSketches : public ::testing::Test {
  protected:
    void SetUp() override { Init_Sketch_Palette(); }
};

TEST_F(ComponentSketches, ExtentsGk5) {
    End_Plate_Bending_Record r;
    End_Plate_Example(&r);
    double w1 = 0, w2 = 0, h = 0;
    Calc_Sketch_Extents_Gk5(&r, &w1, &w2, &h);
    // 1.7 x 300 + 20 + 19; max(330, 300 + 15) + 2 x 35.
    EXPECT_DOUBLE_EQ(549.0, w1);
    EXPECT_DOUBLE_EQ(300.0, w2);
    EXPECT_DOUBLE_EQ(400.0, h);
    r.t_fc = 0; // 0.05 x 300 in its place
    Calc_Sketch_Extents_Gk5(&r, &w1, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(545.0, w1);
    Calc_Sketch_Extents_Gk5(&r, nullptr, nullptr, nullptr);
}

TEST_F(ComponentSketches, ExtentsGk4) {
    Column_Flange_Bending_Record r;
    Column_Flange_Example(&r, 0);
    double w1 = 0, w2 = 0, h = 0;
    Calc_Sketch_Extents_Gk4(&r, &w1, &w2, &h);
    // Welded: 2 x 8 x 27 + 19 + 27; 150 + 4 x 19.
    EXPECT_DOUBLE_EQ(478.0, w1);
    EXPECT_DOUBLE_EQ(300.0, w2);
    EXPECT_DOUBLE_EQ(226.0, h);
    Column_Flange_Example(&r, 1);
    Calc_Sketch_Extents_Gk4(&r, &w1, &w2, &h);
    // L = max(5 x 20, 216) = 216: 216 + 20 + 19 + 27 + 216; e 35, e1 = 70,
    // P = 35 + 10.7 - 5.35 + 253.7 = 294.05, h = 35 + 294.05 + 70 - 35.
    EXPECT_DOUBLE_EQ(498.0, w1);
    EXPECT_DOUBLE_EQ(300.0, w2);
    EXPECT_NEAR(364.05, h, 1e-9);
    Calc_Sketch_Extents_Gk4(&r, nullptr, nullptr, nullptr);
    // A stiffener above the free edge lifts the column end by twice the overhang.
    r.e1s = 40;
    r.stiffeners = 1;
    r.n_st = 1;
    r.e_st = -50;
    r.d_st = 300;
    r.stiffener.t = 12;
    double h_stiff = 0;
    Calc_Sketch_Extents_Gk4(&r, nullptr, nullptr, &h_stiff);
    r.e_st = -30;
    double h_low = 0;
    Calc_Sketch_Extents_Gk4(&r, nullptr, nullptr, &h_low);
    // e_1s + e_st = -10: lifted by 20; at +10 not lifted.
    EXPECT_NEAR(20.0, h_stiff - h_low, 1e-9);
}

TEST_F(ComponentSketches, PlacementTable) {
    struct Case {
        int gk, splice;
        int kind;
        double mr, mt, mx, mb, x0; // x0 for w1 100, w2 50, s 10
    } cases[] = {
        {1, 0, 2, 0.6, 0.6, 0, 0, 50},    {4, 0, 1, 0.6, 0.6, 0, 0, 50},
        {5, 0, 1, 0.6, 0.6, 0, 0, 50},    {7, 0, 1, 0.6, 0, 0, 0, 0},
        {8, 0, 2, 0.6, 0.6, 1.2, 0, 62},  {9, 0, 1, 0.6, 0.6, 0, 0.6, 50},
        {12, 0, 2, 0.6, 0.6, 0, 0.6, 56}, {19, 0, 1, 0.6, 0.6, 0, 0.6, 50},
        {19, 1, 1, 0.6, 0.6, 9, 0, 50},   {20, 0, 1, 0.6, 0.6, 0, 0, 50},
    };
    for (const Case &c : cases) {
        Sketch_Placement p;
        ASSERT_EQ(0, Get_Sketch_Placement(c.gk, c.splice, &p)) << c.gk;
        EXPECT_EQ(c.kind, p.kind) << c.gk;
        EXPECT_EQ(c.mr, p.mr) << c.gk;
        EXPECT_EQ(c.mt, p.mt) << c.gk;
        EXPECT_EQ(c.mx, p.mx) << c.gk;
        EXPECT_EQ(c.mb, p.mb) << c.gk;
        double w1 = 100, w2 = 50;
        Apply_Sketch_Placement(&p, &w1, &w2);
        EXPECT_EQ(c.kind == 1 ? 0.0 : 50.0, w2) << c.gk;
        EXPECT_EQ(c.kind == 2 ? 0.0 : 100.0, w1) << c.gk;
        EXPECT_DOUBLE_EQ(c.x0, Get_Sketch_Placement_X0(&p, 100, 50, 10)) << c.gk;
    }
    Sketch_Placement p;
    EXPECT_EQ(1, Get_Sketch_Placement(13, 0, &p));
    EXPECT_EQ(0, p.kind);
}

TEST_F(ComponentSketches, Gk5InItsBox) {
    End_Plate_Bending_Record r;
    End_Plate_Example(&r);
    std::string list = In_Box(r, Calc_Sketch_Extents_Gk5, Draw_Sketch_Gk5);
    EXPECT_TRUE(Contains(list, "-0.200000 6.890000 4.800000 -0.200000\n")) << list;
    // Fep at (119, 200) and (479, 200) mm, at s = 100.
    EXPECT_TRUE(Contains(list, "1.190000 2.000000 1.190000 2.000000")) << list;
    EXPECT_TRUE(Contains(list, "4.790000 2.000000 4.790000 2.000000")) << list;
    EXPECT_EQ(2, Count(list, "«Fep»")) << list;
    EXPECT_EQ(2, Count(list, "«M20»")) << list;
    EXPECT_TRUE(Contains(list, "#OLI setYPositionCM 1 -5.000")) << list;
    EXPECT_TRUE(Contains(list, "#OLI setMarginsCM 1 7.590 0.000")) << list;
    EXPECT_TRUE(Contains(list, "In der Skizze sind nur die wesentlichen Abmessungen")) << list;
    EXPECT_FALSE(Contains(list, "nan")) << list;
    EXPECT_FALSE(Contains(list, "inf")) << list;
    test_files::Expect_Golden("gk5_end_plate.oli", list);
}

TEST_F(ComponentSketches, Gk5Variants) {
    End_Plate_Bending_Record r;
    End_Plate_Example(&r);
    // Free edge and h_pu 0: one flange, the single weld label at the tension flange.
    r.last_row_at_free_edge = 1;
    r.h_pu = 0;
    std::string free_edge = In_Box(r, Calc_Sketch_Extents_Gk5, Draw_Sketch_Gk5);
    // One row: no pitch; a row without bolts: no bolt and no size text.
    End_Plate_Example(&r);
    r.n = 3;
    r.p[1] = 80;
    r.row_bolts[1] = 0;
    r.row_bolts[2] = 2;
    std::string gap = In_Box(r, Calc_Sketch_Extents_Gk5, Draw_Sketch_Gk5);
    EXPECT_EQ(2, Count(gap, "«M20»")) << gap;
    // The front view.
    End_Plate_Example(&r);
    r.bolts_per_row = 4;
    r.row_bolts[0] = 4;
    r.w2 = 30;
    std::string front = In_Box(r, Calc_Sketch_Extents_Gk5, Draw_Sketch_Gk5, 2);
    test_files::Expect_Golden("gk5_variants.oli", free_edge + gap + front);
}

// Rows beyond the record's 20 entries or a negative count must not be read; kinds other
// than 1 and 2 draw nothing.
TEST_F(ComponentSketches, BoundsAndKinds) {
    End_Plate_Bending_Record r;
    End_Plate_Example(&r);
    for (int n : {-1, 25}) {
        r.n = n;
        for (int i = 0; i < COMPONENT_MAX_ROWS; ++i)
            r.row_bolts[i] = 2, r.p[i] = 20;
        std::string list = In_Box(r, Calc_Sketch_Extents_Gk5, Draw_Sketch_Gk5);
        EXPECT_EQ(n < 0 ? 0 : 20, Count(list, "«M20»")) << n;
    }
    Column_Flange_Bending_Record c;
    Column_Flange_Example(&c, 1);
    c.n = 40;
    c.stiffeners = 1;
    c.n_st = 40;
    In_Box(c, Calc_Sketch_Extents_Gk4, Draw_Sketch_Gk4);
    for (int kind : {0, 3}) {
        std::string list = test_files::Written([&](FILE *stream) {
            Open_Graphic_Block(stream, 0, 100, 100, 0, 0.1, 0.1, 0, nullptr);
            Plot_Writer->block = nullptr;
        });
        std::string drawn = test_files::Written([&](FILE *stream) {
            Open_Graphic_Block(stream, 0, 100, 100, 0, 0.1, 0.1, 0, nullptr);
            Draw_Sketch_Gk5(&r, stream, 100, 0, 0, 0.6, 0.6, kind);
            Draw_Sketch_Gk4(&c, stream, 100, 0, 0, 0.6, 0.6, kind);
            Plot_Writer->block = nullptr;
        });
        EXPECT_EQ(list, drawn) << kind;
    }
    // A sketch without width opens no block: the driver draws nothing and End writes nothing.
    End_Plate_Bending_Record empty;
    Init_End_Plate_Bending(&empty);
    EXPECT_EQ("", In_Box(empty, Calc_Sketch_Extents_Gk5, Draw_Sketch_Gk5));
}

TEST_F(ComponentSketches, Gk4Golden) {
    Column_Flange_Bending_Record r;
    Column_Flange_Example(&r, 0);
    std::string welded = In_Box(r, Calc_Sketch_Extents_Gk4, Draw_Sketch_Gk4);
    EXPECT_EQ(2, Count(welded, "«Ffc»")) << welded;
    Column_Flange_Example(&r, 1);
    r.backing_plates = 1;
    r.backing_plate.t = 10;
    r.stiffeners = 1;
    r.n_st = 1;
    r.stiffener.t = 12;
    r.e_st = 104;
    r.d_st = 250;
    r.a_st = 5;
    std::string bolted = In_Box(r, Calc_Sketch_Extents_Gk4, Draw_Sketch_Gk4);
    EXPECT_EQ(2, Count(bolted, "«Ffc»")) << bolted;
    EXPECT_EQ(2, Count(bolted, "«M20»")) << bolted;
    EXPECT_FALSE(Contains(welded + bolted, "nan"));
    EXPECT_FALSE(Contains(welded + bolted, "inf"));
    r.fastener.non_standard = 1;
    std::string plain = In_Box(r, Calc_Sketch_Extents_Gk4, Draw_Sketch_Gk4);
    EXPECT_EQ(0, Count(plain, "«M20»")) << plain;
    std::string front = In_Box(r, Calc_Sketch_Extents_Gk4, Draw_Sketch_Gk4, 2);
    test_files::Expect_Golden("gk4_column_flange.oli", welded + bolted + front);
}

// The side view of Gk 4 at 1 cm per mm, the bolted example by hand: t_p 20, L = 8 x 27 = 216,
// so xF = 216 + 27 + 19 = 262 and the beam's end face x_b = 282; e_1s = 0 puts the first row
// 2e = 70 above the free edge at y 0, the second 208 higher at 278; the pitch chain stands
// at x0 + w1/2 + 0.6 s = 249 + 249 + 6 = 504.
std::string Gk4_Side(const Column_Flange_Bending_Record &r) {
    double w1 = 0;
    Calc_Sketch_Extents_Gk4(&r, &w1, nullptr, nullptr);
    return sketch_test::In_Unit_Block(
        [&](FILE *stream) { Draw_Sketch_Gk4(&r, stream, 10, w1 / 2, 0, 0.6, 0.6, 1); });
}

// A bolt's upper shank edge at row y: from the head washer (282 + 4) to the nut washer
// (262 - 19 - 4), d/2 = 10 above the row.
std::string Shank_Edge(double y) {
    return sketch_test::Line(286, y - 10, 239, y - 10);
}

TEST_F(ComponentSketches, Gk4RowsByHand) {
    Column_Flange_Bending_Record r;
    Column_Flange_Example(&r, 1);
    r.joint_distance = 10; // the beam flange above the first row: the row stays at 2e
    std::string two = Gk4_Side(r);
    EXPECT_TRUE(Contains(two, Shank_Edge(70))) << two;
    EXPECT_TRUE(Contains(two, Shank_Edge(278))) << two;
    // The free edge without e_1s is not drawn.
    EXPECT_FALSE(Contains(two, sketch_test::Line(262, 0, 0, 0))) << two;
    // The pitch dimension (overrunning 0.1 at both ends); two rows: forces at mid-pitch, the
    // label 0.2 s left of x1 = 262 - 19 - 27 - 108 = 108 (and right of x2 = 262 + 27 + 108).
    EXPECT_TRUE(Contains(two, sketch_test::Line(504, 69.9, 504, 278.1))) << two;
    EXPECT_TRUE(Contains(two, " 10 106.000000 174.000000 ")) << two;
    EXPECT_TRUE(Contains(two, " 10 399.000000 174.000000 ")) << two;
    // Four-bolt mode: a two-bolt row of kind 2 is not drawn, yet the pitch chain counts it.
    r.bolts_per_row = 4;
    r.row_bolts[0] = 4, r.row_bolts[1] = 2;
    r.row_kind[1] = 2;
    std::string skipped = Gk4_Side(r);
    EXPECT_TRUE(Contains(skipped, Shank_Edge(70))) << skipped;
    EXPECT_FALSE(Contains(skipped, Shank_Edge(278))) << skipped;
    EXPECT_TRUE(Contains(skipped, sketch_test::Line(504, 69.9, 504, 278.1))) << skipped;
    r.row_kind[1] = 1;
    EXPECT_TRUE(Contains(Gk4_Side(r), Shank_Edge(278)));
    // One row: no pitch dimension, the forces at the row.
    r.bolts_per_row = 2;
    r.n = 1;
    std::string one = Gk4_Side(r);
    EXPECT_TRUE(Contains(one, Shank_Edge(70))) << one;
    EXPECT_FALSE(Contains(one, " 1  504.000000")) << one;
    EXPECT_TRUE(Contains(one, " 10 106.000000 70.000000 ")) << one;
}

// The side view of Gk 5 at 1 cm per mm, the example by hand: w1 = 1.7 x 300 + 20 + 19 = 549,
// x0 = 274.5, so x_c = 19 + 0.9 x 300 = 289, the beam end x_p = 309, the inner flange face
// x_i = 270; rows from y_r = 35 + 61 = 96; the bolt pattern's dimensions at 549 + 6 = 555.
std::string Gk5_Side(const End_Plate_Bending_Record &r) {
    double w1 = 0;
    Calc_Sketch_Extents_Gk5(&r, &w1, nullptr, nullptr);
    return sketch_test::In_Unit_Block(
        [&](FILE *stream) { Draw_Sketch_Gk5(&r, stream, 10, w1 / 2, 0, 0.6, 0.6, 1); });
}

// A bolt's upper shank edge at row y: head washer 309 + 4 to nut washer 270 - 4.
std::string Gk5_Shank(double y) {
    return sketch_test::Line(313, y - 10, 266, y - 10);
}

TEST_F(ComponentSketches, Gk5RowsWeldsAndForcesByHand) {
    End_Plate_Bending_Record r;
    End_Plate_Example(&r);
    std::string two = Gk5_Side(r);
    // Forces at mid-pitch 96 + 104, labels 0.2 s outside x_a = 289 - 30 - 120 = 139 and
    // x_b = 309 + 30 + 120 = 459.
    EXPECT_TRUE(Contains(two, " 10 137.000000 200.000000 ")) << two;
    EXPECT_TRUE(Contains(two, " 10 461.000000 200.000000 ")) << two;
    EXPECT_TRUE(Contains(two, sketch_test::Line(555, 95.9, 555, 304.1))) << two;
    // h_pu 15 > 2 a_f: the double label below the flange's outer face y_f = 50; the other
    // flange ends inside the plate (350 < 365 - 12): its double label at 309 + 6/sqrt2 and
    // 350 - 10.7 + 6/sqrt2, the text 0.1 s further out, and the throat 0.03 s over its
    // reference line.
    EXPECT_TRUE(Contains(two, " 9 314.242641 43.057359 ")) << two;  // 50 - 6/sqrt2 - 3 + 0.3
    EXPECT_FALSE(Contains(two, " 9 314.242641 49.300000 ")) << two; // no single label
    EXPECT_TRUE(Contains(two, " 9 314.242641 346.842641 ")) << two;
    // Free edge and h_pu 0: the single label beside the flange (y_f = 35, text at 35 - 1 + 0.3),
    // no second flange and none of its welds.
    r.last_row_at_free_edge = 1;
    r.h_pu = 0;
    std::string free_edge = Gk5_Side(r);
    EXPECT_TRUE(Contains(free_edge, " 9 314.242641 34.300000 ")) << free_edge;
    EXPECT_FALSE(Contains(free_edge, " 9 314.242641 331.842641 ")) << free_edge;
    EXPECT_FALSE(Contains(free_edge, sketch_test::Line(309, 324.3, 549, 324.3))) << free_edge;
    // A row without bolts: no bolt, no size text, but its pitch moves the next row (96, 304,
    // 384) and is dimensioned.
    End_Plate_Example(&r);
    r.n = 3;
    r.p[1] = 80;
    r.row_bolts[1] = 0;
    r.row_bolts[2] = 2;
    std::string gap = Gk5_Side(r);
    EXPECT_TRUE(Contains(gap, Gk5_Shank(96))) << gap;
    EXPECT_FALSE(Contains(gap, Gk5_Shank(304))) << gap;
    EXPECT_TRUE(Contains(gap, Gk5_Shank(384))) << gap;
    EXPECT_TRUE(Contains(gap, sketch_test::Line(555, 303.9, 555, 384.1))) << gap;
    EXPECT_EQ(2, Count(gap, "«M20»")) << gap;
    // One row: no pitch dimension, the forces at the row; a non-standard size: no size text.
    End_Plate_Example(&r);
    r.n = 1;
    r.fastener.non_standard = 1;
    std::string one = Gk5_Side(r);
    EXPECT_TRUE(Contains(one, " 10 137.000000 96.000000 ")) << one;
    EXPECT_FALSE(Contains(one, sketch_test::Line(555, 95.9, 555, 304.1))) << one;
    EXPECT_EQ(0, Count(one, "«M20»")) << one;
}

} // namespace
