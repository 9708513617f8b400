/*
 * Draws dimension lines and checks their texts, end marks, text positions and return values from
 * the records written. The basic call, the metre, unit and offset variants and the chain all write
 * to Plot_Writer->block, which many tests point at a fresh stream for each case. Style, rotation,
 * scale and the alternation of short texts are state in Plot_Writer or set through functions, so
 * the order of calls within a test matters. The fixture resets the writer state between tests.
 */
#include "oli/dimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "base/memory.h"
#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"

namespace {

using Dimensions = Drawing_Test;

// The y values (sheet) of the records 10 in order.
static std::vector<double> Main_Text_Y(const std::string &text) {
    // A text record holds its position twice; the first pair is enough. Lines that do not parse as
    // record 10 with two numbers are skipped.
    std::vector<double> ys;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        double x, y;
        if (sscanf(line.c_str(), " 10 %lf %lf", &x, &y) == 2)
            ys.push_back(y);
    }
    return ys;
}

TEST_F(Dimensions, Too_Short_Draws_An_Empty_Group) {
    // A rotation other than zero shows that the early exit restores it as well.
    Plot_Writer->rotation = 0.3;
    EXPECT_EQ(Draw_Dimension_Line(0, 0, 0.004, 0, 0.1, "1", "", 0, 0), 0.0);
    EXPECT_EQ(Block_Records(), " 30\n 31\n");
    EXPECT_EQ(Plot_Writer->rotation, 0.3);
    EXPECT_EQ(Draw_Metre_Dimension(0, 0, 0.005, 0, 0.1), 0.0);
    EXPECT_EQ(Block_Records(), " 30\n 31\n"); // no group at all
}

struct Text_Case {
    double length;
    const char *main;
    const char *raised; // nullptr: no raised text record
};

TEST_F(Dimensions, Drawing_Unit_Texts) {
    // The length is rounded to tenths before it is split: 123.44 becomes 123.4, so "123" and "4";
    // 7.96 becomes 8.0, so "8". A zero tenth still writes a raised blank, so each case has two
    // texts.
    const Text_Case cases[] = {
        {123.44, "123", "4"}, {12.04, "12", " "}, {7.96, "8", " "}, {0.5, "0", "5"}, {3, "3", " "},
    };
    for (const Text_Case &c : cases) {
        Memory_Stream out;
        Plot_Writer->block = out.stream;
        Draw_Dimension(0, 0, c.length, 0, 0.1, 0);
        auto texts = Texts_Of(out.Text());
        ASSERT_EQ(texts.size(), 2u) << c.length;
        EXPECT_EQ(texts[0], c.main);
        // A null expectation could not be compared here, so every case above must name a raised
        // text.
        EXPECT_EQ(texts[1], c.raised);
    }
}

TEST_F(Dimensions, Metre_And_Unit_Texts) {
    struct Case {
        int kind; // 0 metre, 1 unit
        double length, unit;
        const char *main;
        const char *raised;
    };
    // Metre lengths round to half centimetres. Below 1 m they are shown in centimetres: 0.856 is
    // 85.6, rounds to 85.5 and gives "85" and "5"; 0.858 gives "86". From 1 m on the main text is
    // in metres: 1.253 rounds to 1.255, so "1.25" and "5". Unit lengths are first divided by the
    // unit (50 / 10 = 5) and then treated alike. A negative unit rounds to tenths and keeps a
    // raised zero: 12.3 gives "12" and "3", 250 / 0.5 = 500 gives "5.00" and "0".
    const Case cases[] = {
        {0, 0.856, 0, "85", "5"},    {0, 2.348, 0, "2.35", nullptr}, {0, 1.0, 0, "1.00", nullptr},
        {0, 0.5, 0, "50", nullptr},  {0, 1.253, 0, "1.25", "5"},     {0, 0.858, 0, "86", nullptr},
        {1, 125.6, 1, "1.25", "5"},  {1, 85.8, 1, "86", nullptr},    {1, 12.3, 1, "12", "5"},
        {1, 12.3, -1, "12", "3"},    {1, 50, 10, "5", nullptr},      {1, 250, -0.5, "5.00", "0"},
        {1, 12.2, 1, "12", nullptr},
    };
    for (const Case &c : cases) {
        Memory_Stream out;
        Plot_Writer->block = out.stream;
        if (c.kind == 0)
            Draw_Metre_Dimension(0, 0, c.length, 0, 0.1);
        else
            Draw_Unit_Dimension(0, 0, c.length, 0, 0.1, c.unit, 0);
        auto texts = Texts_Of(out.Text());
        // Stops before texts[0] is read from an empty list.
        ASSERT_GE(texts.size(), 1u) << c.length;
        EXPECT_EQ(texts[0], c.main) << c.length << " " << c.unit;
        if (c.raised) {
            ASSERT_EQ(texts.size(), 2u) << c.length;
            EXPECT_EQ(texts[1], c.raised) << c.length;
        } else {
            EXPECT_EQ(texts.size(), 1u) << c.length;
        }
    }
    Memory_Stream out;
    Plot_Writer->block = out.stream;
    // The length would do, but a unit this close to zero makes the call return 0 without writing
    // even an empty group.
    EXPECT_EQ(Draw_Unit_Dimension(0, 0, 5, 0, 0.1, 0.000005, 0), 0.0);
    EXPECT_EQ(out.Text(), "");
}

TEST_F(Dimensions, End_Marks_By_Style) {
    struct Case {
        int style, lines, circles;
    };
    // The dimension line, an extension line and a mark per drawn end; a dot
    // is a filled circle and its 32-line outline.
    const Case cases[] = {{0, 5, 0}, {1, 3, 0},      {2, 3, 0},
                          {3, 1, 0}, {8, 3 + 64, 2}, {9, 2 + 32, 1}};
    // Style 0 has two drawn ends: 1 + 2 * 2 = 5 lines. Styles 1 and 2 have one: 1 + 2 = 3. Style 3
    // has none. In style 8 both marks are dots: 1 + 2 extension lines + 2 * 32 outline lines.
    for (const Case &c : cases) {
        Memory_Stream out;
        Plot_Writer->block = out.stream;
        Set_Dimension_Style(c.style);
        Draw_Dimension(0, 0, 5, 0, 0.1, 0);
        EXPECT_EQ(Count(out.Text(), " 1  "), c.lines) << c.style;
        EXPECT_EQ(Count(out.Text(), " 18 32 "), c.circles) << c.style;
    }
}

TEST_F(Dimensions, Text_Placement_By_Mode) {
    Draw_Dimension(0, 0, 3, 0, 0.1, -2); // "3" needs 0.2 units: centred
    std::string records = Block_Records();
    EXPECT_NE(records.find(" 10 1.500000 0.160000 1.500000 0.160000 210 \xAE"
                           "3\xAF"),
              std::string::npos);

    Memory_Stream small;
    // At scale 0.01 the same text needs 0.2 / 0.01 = 20 units, far more than the length of 3, so
    // the sign of the mode decides on which side it goes.
    Open_Graphic_Block_Plain(small.stream, 0, 0, 1000, 500, 0.01, 0.01);
    Draw_Dimension(0, 0, 3, 0, 0.1, -2); // needs 20 units: beyond the first point
    EXPECT_NE(small.Text().find(" 10 -0.100000 0.160000 -0.100000 0.160000 210 \xAE"
                                "3\xAF"),
              std::string::npos);
    Draw_Dimension(0, 0, 3, 0, 0.1, 2); // beyond the second point
    // The second point lies at 3 * 0.01 = 0.03 on the sheet; the text starts one text height of
    // 0.1 further on.
    EXPECT_NE(small.Text().find(" 10 0.130000 0.160000 "), std::string::npos);
}

TEST_F(Dimensions, Short_Texts_Stagger_And_Room_Resets) {
    Open_Graphic_Block_Plain(Plot_Writer->block, 0, 0, 1000, 500, 0.01, 0.01);
    // The return value tells how far the text was moved out. Short texts alternate between 2.0 and
    // 3.2, so that neighbours in a row do not overlap.
    EXPECT_EQ(Draw_Dimension(0, 0, 3, 0, 0.1, 0), 2.0);
    EXPECT_EQ(Draw_Dimension(0, 0, 3, 0, 0.1, 0), 3.2);
    EXPECT_EQ(Draw_Dimension(0, 0, 3, 0, 0.1, 0), 2.0);
    EXPECT_EQ(Draw_Dimension(0, 0, 300, 0, 0.1, 0), 0.0); // room: resets
    EXPECT_EQ(Draw_Dimension(0, 0, 3, 0, 0.1, 0), 2.0);
    std::vector<double> ys = Main_Text_Y(Block_Records());
    ASSERT_EQ(ys.size(), 5u);
    // The heights agree with the return values: 1.6 h plus twice the shift, so 1.6 + 4 = 5.6 h and
    // 1.6 + 6.4 = 8 h. Unshifted text stays at 1.6 h, or 0.16.
    EXPECT_NEAR(ys[0], 0.56, 1e-9); // 5.6 h
    EXPECT_NEAR(ys[1], 0.80, 1e-9); // 8 h
    EXPECT_NEAR(ys[2], 0.56, 1e-9);
    EXPECT_NEAR(ys[3], 0.16, 1e-9);
    EXPECT_NEAR(ys[4], 0.56, 1e-9);
    // Every block opening starts the alternation anew.
    Plot_Writer->dimension_alternation = 1;
    Open_Graphic_Block_Plain(Plot_Writer->block, 0, 0, 1000, 500, 0.01, 0.01);
    EXPECT_EQ(Draw_Dimension(0, 0, 3, 0, 0.1, 0), 2.0);
}

TEST_F(Dimensions, Reversed_Window_Turns_Text_And_Mirrors_Ticks) {
    Memory_Stream up, down;
    Open_Graphic_Block_Plain(up.stream, 0, 0, 10, 5, 1, 1);
    Draw_Dimension(0, 0, 4, 0, 0.1, 0);
    // y running from 5 down to 0 makes the window reversed, which turns the angle sign to -1.
    Open_Graphic_Block_Plain(down.stream, 0, 5, 10, 0, 1, 1);
    Draw_Dimension(0, 0, 4, 0, 0.1, 0);
    // Text angle pi, times the angle sign -1: -pi, written relative to 0.
    EXPECT_NE(down.Text().find(" 14 -180.000000 0\n"), std::string::npos);
    EXPECT_NE(up.Text().find(" 14 0.000000 0\n"), std::string::npos);
    // The first tick: from (x - tx, y - ty) with ty negated.
    EXPECT_NE(up.Text().find(" 1  -0.060000 -0.060000 0.060000 0.060000\n"), std::string::npos);
    EXPECT_NE(down.Text().find(" 1  -0.060000 0.060000 0.060000 -0.060000\n"), std::string::npos);
}

TEST_F(Dimensions, Rotated_Block_Turns_Points_Once) {
    // Set after the block was opened, so the window stays as it is and only the points turn.
    Plot_Writer->rotation = M_PI / 2;
    Draw_Dimension(0, 0, 0, 4, 0.1, 0);
    // Turned by -90 degrees the dimension runs from (0, 0) to (4, 0).
    std::string records = Block_Records();
    // The line overhangs both ends by 0.1, from -0.1 to 4.1. Points turned twice would end at (0,
    // -4) instead of (4, 0). The prefix stops within the y value, which prints as a negative zero.
    EXPECT_EQ(records.substr(0, 40), " 30\n 4 1\n 38 0   0\n 1  -0.100000 -0.0000");
    EXPECT_NE(records.find(" 4.100000 0.000000\n"), std::string::npos);
    EXPECT_EQ(Plot_Writer->rotation, M_PI / 2);
}

TEST_F(Dimensions, Metre_Chain_Orders_Along_The_Line) {
    // The points are unsorted on purpose. The chain has to order them along its direction; their
    // offset across it does not change the texts.
    const double xs[4] = {3.001, 0.5, 2, 2.001}, ys[4] = {1, 2, 0, 5};
    int before = Get_Allocation_Count();
    Draw_Metre_Dimension_Chain(4, xs, ys, 0, 0, 10, 0, 0.1);
    EXPECT_EQ(Get_Allocation_Count(), before);
    auto texts = Texts_Of(Block_Records());
    // 0.5 -> 2 (1.50), 2 -> 2.001 skipped, 2.001 -> 3.001 (1.00).
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "1.50");
    EXPECT_EQ(texts[1], "1.00");
    Memory_Stream out;
    Plot_Writer->block = out.stream;
    // The direction runs down in y, so the order is 5, 2, 1, 0 and the first gap is 3.
    Draw_Metre_Dimension_Chain(4, xs, ys, 0, 10, 0, 0, 0.1); // vertical, downwards
    texts = Texts_Of(out.Text());
    ASSERT_EQ(texts.size(), 3u); // 5 -> 2 -> 1 -> 0 in y
    EXPECT_EQ(texts[0], "3.00");
    // A single point has no neighbour to measure to; the call only has to return.
    Draw_Metre_Dimension_Chain(1, xs, ys, 0, 10, 0, 0, 0.1);
}

TEST_F(Dimensions, Drawing_Golden) {
    Set_Extended_Graphic_Mode(1);
    Set_Dimension_Style(8);
    Draw_Dimension(1, 1, 4, 1, 0.1, 0);
    Draw_Dimension(5, 0.5, 5, 3.5, 0.1, -2);
    Draw_Offset_Dimension(6, 1, 9, 2, 0.5, 0.1, 2);
    Set_Dimension_Style(0);
    Draw_Metre_Dimension(1, 4, 3.5, 4, 0.1);
    Draw_Unit_Dimension(6, 4, 9.5, 4, 0.1, 0.01, 1);
    Set_Dimension_Style(2);
    // Two lines of length 0.2, too short for their text, bring the alternation of short texts into
    // the golden file.
    Draw_Dimension_Line(1, 2.5, 1.2, 2.5, 0.1, "kurz", "", 1, 0);
    Draw_Dimension_Line(1, 3, 1.2, 3, 0.1, "kurz", "", 1, 0);
    // A reversed and turned block in the same stream covers both effects together.
    Open_Graphic_Block(Plot_Writer->block, 0, 5, 10, 0, 1, 1, 0.3, nullptr);
    Draw_Dimension(2, 2, 5, 3, 0.1, 0);
    Expect_Golden_Drawing("dimensions_drawing");
}

} // namespace
