/*
 * Draws fastener symbols by type number and checks the outlines, fills and axis lines they write.
 * The fixture opens a second block on a wider window at scale 0.01 behind the one of the base
 * class, so sizes in model units appear in the records divided by 100. Records() cuts off both
 * headers, which lets the tests look at the symbol alone.
 */
#include "oli/fastener_symbols.h"

#include <gtest/gtest.h>

#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"

namespace {

class Fastener_Symbols : public Drawing_Test {
  protected:
    void SetUp() override {
        Drawing_Test::SetUp();
        Open_Graphic_Block_Plain(Plot_Writer->block, -100, -50, 200, 50, 0.01, 0.01);
    }
    std::string Records() {
        std::string r = Block_Records();
        // Block_Records() removes only the first header. The window line of the second ends in
        // "0.500000" (50 * 0.01), and 9 is the length of that number with its line end.
        return r.substr(r.find("0.500000\n") + 9);
    }
};

TEST_F(Fastener_Symbols, Hexagon) {
    Draw_Fastener_Symbol(0, 2, 20, 0, 0, 0);
    std::string r = Records();
    // Size 20 gives corners 0.1 from the centre, as 20 / 2 * 0.01; the two axis lines reach 1.6
    // times as far.
    EXPECT_NE(r.find(" 20  43\n 18 6 0.086600 -0.050000 0.000000 -0.100000 -0.086600 -0.050000 "
                     "-0.086600 0.050000 0.000000 0.100000 0.086600 0.050000 \n"),
              std::string::npos);
    EXPECT_NE(r.find(" 1  -0.160000 0.000000 0.160000 0.000000\n"), std::string::npos);
    EXPECT_NE(r.find(" 1  0.000000 -0.160000 0.000000 0.160000\n"), std::string::npos);
}

TEST_F(Fastener_Symbols, Head_And_Washer) {
    Draw_Fastener_Symbol(0, 0, 20, 100, 0, 0);
    std::string r = Records();
    EXPECT_NE(r.find(" 20  1\n 18 4 0.960000 -0.140000 1.000000 -0.140000 1.000000 0.140000 "
                     "0.960000 0.140000 \n"),
              std::string::npos);
    // The shank is filled in three bands with the patterns 19, 11 and 1, starting at -0.1, -0.05
    // and 0.05 across the axis.
    EXPECT_NE(r.find(" 20  19\n 18 4 0.860000 -0.100000 0.960000 -0.100000 0.960000 -0.050000 "),
              std::string::npos);
    EXPECT_NE(r.find(" 20  11\n 18 4 0.860000 -0.050000 "), std::string::npos);
    EXPECT_NE(r.find(" 20  1\n 18 4 0.860000 0.050000 0.960000 0.050000 0.960000 0.100000 "),
              std::string::npos);
    EXPECT_NE(r.find(" 38 4 0.28 0.05 0.04 0.05 0\n 1  0.660000 0.000000 1.160000 0.000000\n"),
              std::string::npos);
}

TEST_F(Fastener_Symbols, Side_Views) {
    Draw_Fastener_Symbol(0, 5, 20, 0, 0, 40);
    std::string r = Records();
    // The last argument, 40, is 0.4 on the sheet. The axis overhangs it by 0.1 at both ends, and
    // the cross strokes sit 0.05 outside.
    EXPECT_NE(r.find(" 1  -0.100000 0.000000 0.500000 0.000000\n"), std::string::npos);
    EXPECT_NE(r.find(" 1  -0.050000 -0.050000 -0.050000 0.050000\n"), std::string::npos);
    EXPECT_NE(r.find(" 1  0.450000 -0.050000 0.450000 0.050000\n"), std::string::npos);
    EXPECT_EQ(Count(r, " 1  "), 3);
    Memory_Stream flagged;
    Plot_Writer->block = flagged.stream;
    Draw_Fastener_Symbol(0, 4, 20, 0, 0, 40);
    // The two extra strokes start at the upper end of the second cross stroke, (0.45, 0.05).
    EXPECT_NE(flagged.Text().find(" 1  0.450000 0.050000 0.500000 0.100000\n"
                                  " 1  0.500000 0.100000 0.524000 0.076000\n"),
              std::string::npos);
}

TEST_F(Fastener_Symbols, Fill_Switch_Off_Keeps_Patterns_And_Lines) {
    // With the switch off each pattern is written as 0 and the polygons are left out, while the
    // lines stay.
    Set_Fill_Switch(0);
    Draw_Fastener_Symbol(0, 3, 20, 0, 0, 0);
    std::string r = Records();
    EXPECT_EQ(Count(r, " 18 "), 0);
    EXPECT_EQ(Count(r, " 20  0\n"), 2);
    EXPECT_EQ(Count(r, " 1  "), 2);
}

TEST_F(Fastener_Symbols, Unknown_Type_Writes_The_Group_Only) {
    // One past the last type, 7: the group is still opened and closed around nothing.
    Draw_Fastener_Symbol(0, 8, 20, 0, 0, 0);
    EXPECT_EQ(Records(), " 30\n 6 0.020000\n 31\n");
}

TEST_F(Fastener_Symbols, Drawing_Golden) {
    Set_Extended_Graphic_Mode(1);
    for (int type = 0; type < 8; type++)
        Draw_Fastener_Symbol(0, type, 16, -70 + 35 * type, 20, 10);
    // The same symbols again with y running downwards, to cover the mirrored case.
    Open_Graphic_Block_Plain(Plot_Writer->block, -100, 50, 200, -50, 0.01, 0.01);
    Draw_Fastener_Symbol(0, 0, 16, -50, 0, 0);
    Draw_Fastener_Symbol(0, 4, 16, 20, 0, 10);
    Draw_Fastener_Symbol(0, 6, 16, 120, 0, 0);
    Expect_Golden_Drawing("fastener_symbols_drawing");
}

} // namespace
