/*
 * Draws axis, level, support and reinforcement symbols into a graphic block and checks the text
 * records they leave there. Small tests search or count single records by their leading number,
 * and the last one compares a whole drawing with a stored golden result. The writer appends to
 * whatever stream Plot_Writer->block points to, so a test that needs a clean count points it to a
 * new Memory_Stream first.
 */
#include "oli/symbols.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"

namespace {

using Symbols = Drawing_Test;

TEST_F(Symbols, Axis_Cross_Proportions) {
    // From start 1 with length 0.6 the tip lies at 1.6, the base of the head at 1.6 - 0.12 = 1.48
    // and the shaft end at 1.6 - 0.06 = 1.54, inside the head.
    Draw_Axis_Cross(1, 1, "z", "y", 0.6, 0);
    std::string r = Block_Records();
    // 45 is the length of these six records, 4 + 5 + 10 + 8 + 13 + 5, and must follow any change
    // to them.
    EXPECT_EQ(r.substr(0, 45), " 30\n 4 4\n 38 0   0\n 20  55\n 13 0.187500\n 8 6\n");
    // Shafts stop half a head short of the tips at 0.6.
    EXPECT_NE(r.find(" 1  1.000000 1.000000 1.540000 1.000000\n"), std::string::npos);
    EXPECT_NE(r.find(" 1  1.000000 1.000000 1.000000 1.540000\n"), std::string::npos);
    // Heads 0.12 long; labels 0.18 below and left of the tips.
    EXPECT_NE(r.find(" 18 3 1.600000 1.000000 1.480000 1.060000 1.480000 0.940000 \n"),
              std::string::npos);
    EXPECT_NE(r.find(" 9 1.600000 0.820000 1.600000 0.820000 210 \xAEz\xAF\n"), std::string::npos);
    EXPECT_NE(r.find(" 9 0.820000 1.600000 0.820000 1.600000 210 \xAEy\xAF\n"), std::string::npos);

    Memory_Stream off;
    Plot_Writer->block = off.stream;
    // With filling off the heads vanish and the two shafts stay; the record that carried 55 now
    // carries 0.
    Set_Fill_Switch(0);
    Draw_Axis_Cross(1, 1, "z", "y", 0.6, 0);
    EXPECT_EQ(Count(off.Text(), " 18 "), 0);
    EXPECT_EQ(Count(off.Text(), " 1  "), 2);
    EXPECT_NE(off.Text().find(" 20  0\n"), std::string::npos);
}

TEST_F(Symbols, Dash_Dot_Axis_Variants) {
    // Null labels give the bare axis, with neither leaders nor triangles.
    Draw_Dash_Dot_Axis(1, 1, 5, 1, 0.5, nullptr, nullptr);
    EXPECT_EQ(Block_Records(), " 30\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"
                               " 1  1.000000 1.000000 5.000000 1.000000\n"
                               " 20  64\n 38 0   0\n 13 0.250000\n 8 6\n 31\n");

    Memory_Stream labelled;
    Plot_Writer->block = labelled.stream;
    Draw_Dash_Dot_Axis(1, 1, 5, 1, 0.5, "A", "A");
    std::string r = labelled.Text();
    // Leaders of 1 cm, triangles pointing away from the line, labels beyond.
    EXPECT_NE(r.find(" 1  1.000000 2.000000 1.000000 1.000000\n"), std::string::npos);
    EXPECT_NE(r.find(" 1  5.000000 1.000000 5.000000 2.000000\n"), std::string::npos);
    // An equilateral triangle of side 0.26: half the side is 0.13 and the height 0.26 * 0.866 =
    // 0.225167, which puts the base at 2 - 0.225167 = 1.774833.
    EXPECT_NE(r.find(" 18 3 1.000000 2.000000 1.130000 1.774833 0.870000 1.774833 \n"),
              std::string::npos);
    EXPECT_EQ(Count(r, " 18 3 "), 2);
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \xAE escape.
    EXPECT_NE(r.find(" 10 1.000000 2.138889 1.000000 2.138889 210 \xAE"
                     "A\xAF\n"),
              std::string::npos);

    Memory_Stream empty;
    Plot_Writer->block = empty.stream;
    // Unlike null, an empty label keeps its leader and triangle. The axis and two leaders make
    // three lines, with two triangles but one text.
    Draw_Dash_Dot_Axis(1, 1, 5, 1, -0.5, "", "B");
    EXPECT_EQ(Count(empty.Text(), " 18 3 "), 2);
    EXPECT_EQ(Count(empty.Text(), " 10 "), 1); // the empty label is not drawn
    EXPECT_EQ(Count(empty.Text(), " 1  "), 3);
}

TEST_F(Symbols, Rebar_Label_Needs_5_Units) {
    // Just under the limit nothing at all is written, so the next call can use the same stream.
    Draw_Rebar_Label(0, 0, 4.9, 0, 0.1, 0, 0, 15, 3.35, 0.03, 1, 0);
    EXPECT_EQ(Block_Records(), "");
    // The 0.03 is printed times 100 as C=3cm, while 3.35 and 15 keep their scale.
    Draw_Rebar_Label(0, 0, 5, 0, 0.1, 2, 3, 15, 3.35, 0.03, 1, 4);
    std::string r = Block_Records();
    EXPECT_NE(r.find("\xAE"
                     " 3.35 cm\xFD\xAF"),
              std::string::npos);
    EXPECT_NE(r.find("\xAE   14/15.0\xAF"), std::string::npos);
    EXPECT_NE(r.find("\xAE"
                     "C=3cm V=1\xAF"),
              std::string::npos);
    EXPECT_NE(r.find("\xAE"
                     "BSt 500S Nr. 4\xAF"),
              std::string::npos);
    EXPECT_NE(r.find(" 27 1.7 0.6 %FONT%\\DURCHM.OCM\n"), std::string::npos);
}

TEST_F(Symbols, Bold_Text_Changes_No_State) {
    Plot_Writer->text_angle = 0.7;
    Draw_Bold_Text(1, 1, "fett");
    // The text is put down four times, and no " 30" record is written, unlike the axis symbols
    // above.
    EXPECT_EQ(Count(Block_Records(), " 2 "), 4);
    EXPECT_EQ(Count(Block_Records(), " 30"), 0);
    EXPECT_EQ(Count(Plot_Entities(), "-text / 1 5 0 2 1 7 "), 4);
    EXPECT_EQ(Plot_Writer->text_angle, 0.7);
}

TEST_F(Symbols, Drawing_Golden) {
    // The mode, the order of the calls and their arguments all shape the golden result, so
    // changing one of them means renewing it.
    Set_Extended_Graphic_Mode(1);
    Draw_Axis_Cross(0.5, 0.5, "z", "y", 0.6, 0.3);
    Draw_Dash_Dot_Axis(1.5, 0.5, 4, 0.5, 0.3, "A", "A");
    Draw_Axis_Arrow(5, 0.5, 0.8, M_PI / 2, "x");
    Draw_Axis_Arrow(6, 0.5, 0.8, 0.4, "N");
    Draw_Level_Mark(7, 1, 3, "+3.50", "OK Decke", 64, 1);
    Draw_Level_Triangle(0.5, 2.5, "0.00", 0, 1);
    Draw_Ground_Level_Mark(2, 2.5, "-1.20", 1);
    Draw_Support_Symbol(3.5, 2.5, 0, 11, 1, 1, 1);
    Draw_Support_Symbol(5, 2.5, 30, 11, 0, 0, 1);
    Draw_Ground_Hatch(6.5, 2.5, 0, 1);
    Draw_Span_Arrow(0.5, 4, 4.5, 4, "l = 6.00 m", "Feld 1");
    Draw_Span_Arrow(5, 4, 9, 4.5, "", "Feld 2");
    Draw_Rebar_Label(0, 3, 8, 3, 0.1, 1, 4, 20, 10.05, 0.035, 2, 0);
    Draw_Bold_Text(8.5, 2, "Achtung");
    // Opens another block on the same stream, so the two symbols below are recorded under its
    // settings.
    Open_Graphic_Block(Plot_Writer->block, 10, 5, 0, 0, 1, 1, 0, nullptr);
    Draw_Level_Triangle(5, 2, "rev", 1, 1);
    Draw_Support_Symbol(7, 2, 0, 11, 1, 1, 1);
    Expect_Golden_Drawing("symbols_drawing");
}

} // namespace
