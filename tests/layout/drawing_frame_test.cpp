// A block framed on its page: its labels' space on the page and in its own frame, the size of
// its labels, the neighbours' labels and lines that keep them off, and how far it reaches above
// and below its window, wherever it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing_frame.h"
#include "platform/label_widths.h"

namespace {

using namespace oli_layout;

// A block 10 cm wide and 5 cm high, its first y on top.
const double Window[4] = {0, 10, 5, 0};

TEST(Drawing_Frame, SpaceIsTheWindowWithRoomForLabelsWithinTheText) {
    struct Case {
        const char *name;
        double scale, x0, y0, text_left, text_right;
        double clip[4], space[4];
    } cases[] = {
        // clang-format off
        {"room all round", 1, 3.0, 4, 2.5, 19.5, {-0.5, -0.5, 10.5, 5.5}, {2.5, 3.5, 13.5, 9.5}},
        {"at the text's left edge: the margin is no room",
         1, 2.5, 4, 2.5, 19.5, {0, -0.5, 10.5, 5.5}, {2.5, 3.5, 13.0, 9.5}},
        {"indented by 2 mm", 1, 2.7, 4, 2.5, 19.5, {-0.2, -0.5, 10.5, 5.5},
         {2.5, 3.5, 13.2, 9.5}},
        {"ending at the text's right edge", 1, 12, 0, 2.5, 19.5, {-0.5, -0.5, 7.5, 5.5},
         {11.5, -0.5, 19.5, 5.5}},
        {"at half its size", 0.5, 3.0, 4, 2.5, 19.5, {-0.5, -0.5, 5.5, 3.0},
         {2.5, 3.5, 8.5, 7.0}},
        {"reading itself at the origin, 1 cm margin", 1, 0, 0, -1, 17, {-0.5, -0.5, 10.5, 5.5},
         {-0.5, -0.5, 10.5, 5.5}},
        {"reading itself at the origin, no margin", 1, 0, 0, 0, 17, {0, -0.5, 10.5, 5.5},
         {0, -0.5, 10.5, 5.5}},
        // clang-format on
    };
    for (const Case &c : cases) {
        const Block_Frame f = Frame_Block({Window, c.scale, c.x0, c.y0, c.text_left, c.text_right});
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(f.clip[k], c.clip[k], 1e-12) << c.name << " clip " << k;
            EXPECT_NEAR(f.space[k], c.space[k], 1e-12) << c.name << " space " << k;
        }
    }
}

TEST(Drawing_Frame, WideBlocksShrinkToTheTextTheirLabelsToALegibleSize) {
    struct Case {
        double width, text_width, scale, factor;
    } cases[] = {
        // clang-format off
        {10, 17, 1, 1},         {17, 17, 1, 1},        {34, 17, 0.5, 0.85},
        {20, 17, 0.85, 0.85},   {18, 17, 17.0 / 18, 17.0 / 18},
        {0, 0, 1, 1}, // nothing to shrink
        // clang-format on
    };
    for (const Case &c : cases) {
        const double window[4] = {0, c.width, 5, 0};
        const double scale = Block_Scale(window, c.text_width);
        EXPECT_DOUBLE_EQ(scale, c.scale) << c.width << " in " << c.text_width;
        EXPECT_DOUBLE_EQ(Label_Factor(scale), c.factor) << c.width << " in " << c.text_width;
    }
}

// The records of a block: its lines (x1 y1 x2 y2) and its texts (x y, left on the baseline).
struct Block_Records {
    std::vector<std::vector<double>> values;
    std::vector<int> kinds;
    std::vector<std::string> texts;
    void line(double x1, double y1, double x2, double y2) { add(1, {x1, y1, x2, y2}, ""); }
    void text(double x, double y, const std::string &t) { add(2, {x, y}, t); }
    void add(int kind, std::vector<double> v, const std::string &t) {
        kinds.push_back(kind);
        values.push_back(std::move(v));
        texts.push_back(t);
    }
    std::vector<Drawing_Record> records() const {
        std::vector<Drawing_Record> r;
        for (size_t k = 0; k < kinds.size(); ++k)
            r.push_back({kinds[k], values[k], texts[k]});
        return r;
    }
};

TEST(Drawing_Frame, ReachCountsLinesWithinTheSpaceWithTheirInk) {
    // On the page the window's top stands at y0 = 4, its bottom at 9; the space runs 0.5 cm
    // beyond both.
    struct Case {
        const char *name;
        double x1, y1, x2, y2; // on the sheet: y up, the window's top at 5
        double above, below;
    } cases[] = {
        {"on the window's top: its frame", 0, 5, 10, 5, 0, 0},
        {"2 mm above", 2, 5.2, 8, 5.2, 0.2 + Line_Ink, 0},
        {"3 mm below", 2, -0.3, 8, -0.3, 0, 0.3 + Line_Ink},
        {"a centimetre above: beyond the space, not drawn", 2, 6, 8, 6, 0, 0},
        {"up through the space's top: as far as the space", 1, 4, 1, 6, 0.5, 0},
        {"down through its bottom", 1, 1, 1, -2, 0, 0.5},
        {"above, but right of the space", 11, 5.2, 12, 5.2, 0, 0},
    };
    for (const Case &c : cases) {
        Block_Records b;
        b.line(c.x1, c.y1, c.x2, c.y2);
        const std::vector<Drawing_Record> records = b.records();
        Framed_Block framed =
            Read_Framed_Block(records, {Window, 1, 3, 4, 2.5, 19.5}, 1, Label_Ink);
        Place_Framed_Block(&framed);
        EXPECT_NEAR(framed.above, c.above, 1e-12) << c.name;
        EXPECT_NEAR(framed.below, c.below, 1e-12) << c.name;
    }
}

TEST(Drawing_Frame, NeighboursInTheSpaceKeepTheLabelsOffInTheBlocksFrame) {
    Block_Records b;
    b.line(0, 0, 10, 0);
    const std::vector<Drawing_Record> records = b.records();
    // The block at (3, 4): its space on the page is 2.5 to 13.5 across, 3.5 to 9.5 down.
    const std::vector<Page_Box> labels = {
        {{3.0, 3.0, 4.0, 3.6}},   // reaching into its space from above
        {{3.0, 2.0, 4.0, 3.5}},   // ending at its top
        {{14.0, 5.0, 15.0, 5.5}}, // beside it
    };
    const std::vector<Drawing_Segment> lines = {
        {1.0, 6.0, 20.0, 6.0}, // across it
        {1.0, 3.0, 20.0, 3.0}, // above it
    };
    Framed_Block framed = Read_Framed_Block(records, {Window, 1, 3, 4, 2.5, 19.5}, 1, Label_Ink);
    Take_Neighbours(&framed, {&labels, &lines});
    ASSERT_EQ(framed.taken.size(), 1u);
    const double taken[4] = {0.0, -1.0, 1.0, -0.4};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(framed.taken[0].box[k], taken[k], 1e-12) << k;
    // Its own line first, then the neighbour's that runs through it.
    ASSERT_EQ(framed.lines().size(), 2u);
    EXPECT_NEAR(framed.lines()[0].y1, 5.0, 1e-12);
    EXPECT_NEAR(framed.lines()[1].x1, -2.0, 1e-12);
    EXPECT_NEAR(framed.lines()[1].y1, 2.0, 1e-12);
    EXPECT_NEAR(framed.lines()[1].x2, 17.0, 1e-12);

    // Without neighbours it is placed among its own lines.
    const Framed_Block alone =
        Read_Framed_Block(records, {Window, 1, 3, 4, 2.5, 19.5}, 1, Label_Ink);
    EXPECT_TRUE(alone.taken.empty());
    EXPECT_EQ(&alone.lines(), &alone.read.lines);
}

TEST(Drawing_Frame, PlacedWhereverItStandsItsLabelsMoveWithIt) {
    // Numbers crowded about one point among lines, so that some are moved and led back, and a
    // line above the window: the same places, leaders and reach at the origin and on a page.
    Block_Records b;
    b.line(0, 2, 10, 2);
    b.line(5, 0, 5, 5);
    b.line(1, 5.3, 9, 5.3);
    // Ten dimensions of a millimetre each along one line, each a figure of its own (its line
    // and its number between records 30 and 31): their numbers cannot all stand at their spans.
    for (int k = 0; k < 10; ++k) {
        const double x = 4.6 + 0.1 * k;
        b.add(30, {}, "");
        b.line(x, 2.5, x + 0.1, 2.5);
        b.text(x, 2.55, std::to_string(12000 + k));
        b.add(31, {}, "");
    }
    b.text(0.1, 4.9, "IPE300");
    const std::vector<Drawing_Record> records = b.records();
    Framed_Block at_origin = Read_Framed_Block(records, {Window, 1, 0, 0, -3, 17}, 1, Label_Ink);
    Framed_Block on_page = Read_Framed_Block(records, {Window, 1, 3, 4, 0, 20}, 1, Label_Ink);
    Place_Framed_Block(&at_origin);
    Place_Framed_Block(&on_page);
    ASSERT_EQ(at_origin.places.size(), 11u);
    ASSERT_EQ(on_page.places.size(), 11u);
    bool moved = false, led = false;
    for (size_t k = 0; k < 11; ++k) {
        const Label_Place &a = at_origin.places[k], &p = on_page.places[k];
        moved = moved || a.moved();
        led = led || a.leader;
        EXPECT_EQ(a.leader, p.leader) << k;
        EXPECT_NEAR(a.dx, p.dx, 1e-9) << k;
        EXPECT_NEAR(a.dy, p.dy, 1e-9) << k;
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a.box[c] + (c % 2 ? 4 : 3), p.box[c], 1e-9) << k << " box " << c;
        for (int c = 0; c < 2; ++c) {
            EXPECT_NEAR(a.leader_from[c] + (c ? 4 : 3), p.leader_from[c], 1e-9) << k;
            EXPECT_NEAR(a.leader_to[c] + (c ? 4 : 3), p.leader_to[c], 1e-9) << k;
        }
        EXPECT_NEAR(at_origin.read.labels[k].x + 3, on_page.read.labels[k].x, 1e-9) << k;
        EXPECT_NEAR(at_origin.read.labels[k].y + 4, on_page.read.labels[k].y, 1e-9) << k;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(led);
    EXPECT_NEAR(at_origin.read.lines[2].y1 + 4, on_page.read.lines[2].y1, 1e-9);
    // The line 3 mm above the top, and "IPE300" set above it or at its point.
    EXPECT_GE(at_origin.above, 0.3 + Line_Ink - 1e-12);
    EXPECT_NEAR(at_origin.above, on_page.above, 1e-9);
    EXPECT_NEAR(at_origin.below, on_page.below, 1e-9);

    // Given the places found before, it stands where they put it, as far up and down.
    Framed_Block again = Read_Framed_Block(records, {Window, 1, 3, 4, 0, 20}, 1, Label_Ink);
    Set_Framed_Places(&again, on_page.places);
    EXPECT_DOUBLE_EQ(again.above, on_page.above);
    EXPECT_DOUBLE_EQ(again.below, on_page.below);
    EXPECT_DOUBLE_EQ(again.read.labels[10].x, on_page.read.labels[10].x);
}

} // namespace
