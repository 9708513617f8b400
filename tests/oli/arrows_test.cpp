/*
 * Checks the records written for force arrows, labelled arrows and moment arcs, mostly by
 * searching the block's text for exact lines. A force arrow takes its sizes from its length, while
 * the other arrows are given the length and width of the head. The label stands between the bytes
 * AE and AF, after a number that sets its alignment. Tests that loop over cases give each case a
 * new stream, so that the counts and searches see one arrow only.
 */
#include "oli/arrows.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"

namespace {

using Arrows = Drawing_Test;

// The sizes follow from the length 2: the head is 0.15 * 2 = 0.3 long and 0.075 * 2 = 0.15 wide to
// either side, and the label stands 0.225 * 2 = 0.45 beyond the tail. The shaft starts at the base
// of the head, not at the tip.
TEST_F(Arrows, Vertical_Force_Arrow) {
    Draw_Vertical_Force_Arrow(0, 0, 2, "Ft");
    // The literal is split after \xAE because a hex escape takes in all hex digits that follow,
    // and the F of the label is one.
    EXPECT_EQ(Block_Records(), " 30\n 4 2\n 38 0   0\n 20  55\n"
                               " 1  0.000000 0.300000 0.000000 2.000000\n"
                               " 18 3 0.000000 0.000000 0.150000 0.300000 -0.150000 0.300000 \n"
                               " 13 0.220000\n 8 6\n 14 0.000000 0\n"
                               " 10 0.000000 2.450000 0.000000 2.450000 210 \xAE"
                               "Ft\xAF\n 31\n");
}

// The reversed window acts like a length of -2: x and y of the head both change sign, so its
// corners swap sides as well.
TEST_F(Arrows, Vertical_Force_Arrow_On_A_Reversed_Window) {
    Open_Graphic_Block_Plain(Plot_Writer->block, 0, 5, 10, 0, 1, 1);
    Draw_Vertical_Force_Arrow(0, 0, 2, "Ft");
    std::string r = Block_Records();
    EXPECT_NE(r.find(" 1  0.000000 -0.300000 0.000000 -2.000000\n"), std::string::npos);
    EXPECT_NE(r.find(" 18 3 0.000000 0.000000 -0.150000 -0.300000 0.150000 -0.300000 \n"),
              std::string::npos);
    EXPECT_NE(r.find(" 10 0.000000 -2.450000 "), std::string::npos);
}

TEST_F(Arrows, Horizontal_Force_Arrow) {
    Draw_Horizontal_Force_Arrow(0, 0, 1, "Fc");
    std::string r = Block_Records();
    EXPECT_NE(r.find(" 1  0.150000 0.000000 1.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(r.find(" 18 3 0.000000 0.000000 0.150000 0.075000 0.150000 -0.075000 \n"),
              std::string::npos);
    EXPECT_NE(r.find(" 10 1.225000 0.000000 1.225000 0.000000 226 \xAE"
                     "Fc\xAF\n"),
              std::string::npos);
}

// With length 0 all the proportions vanish, yet the shaft is still written, as a line from the
// point to itself.
TEST_F(Arrows, Zero_Length_Places_The_Label_Alone) {
    Draw_Vertical_Force_Arrow(1, 1, 0, "V");
    std::string r = Block_Records();
    EXPECT_NE(r.find(" 1  1.000000 1.000000 1.000000 1.000000\n"), std::string::npos);
    EXPECT_NE(r.find(" 10 1.000000 1.000000 1.000000 1.000000 210 \xAEV\xAF"), std::string::npos);
}

TEST_F(Arrows, Fill_Switch_Off_Drops_The_Head) {
    Set_Fill_Switch(0);
    Draw_Horizontal_Force_Arrow(0, 0, 1, "");
    std::string r = Block_Records();
    EXPECT_NE(r.find(" 20  0\n"), std::string::npos);
    EXPECT_EQ(Count(r, " 18 "), 0);
    EXPECT_EQ(Count(r, " 1  "), 1);
    EXPECT_NE(r.find("\xAE\xAF"), std::string::npos); // the empty label is still written
}

// A label used to be the format of the text primitive: "%s" or "%n" in
// a label read arguments that were never passed.
TEST_F(Arrows, Labels_Are_Data_Not_Formats) {
    // The label must come out byte for byte, including the single percent sign at its end.
    Draw_Vertical_Force_Arrow(0, 0, 1, "F%s%n 100%");
    Draw_Labelled_Arrow(0, 0, 0, 1, 0.2, 0.1, 2, 0.2, "M%d");
    std::string r = Block_Records();
    EXPECT_NE(r.find("\xAE"
                     "F%s%n 100%\xAF"),
              std::string::npos);
    EXPECT_NE(r.find("\xAE"
                     "M%d\xAF"),
              std::string::npos);
}

// The number depends on the quarter in which the arrow points. The diagonals tested belong to the
// quarter that begins there counter-clockwise: 45 degrees goes with up, 135 with left and 315 with
// right. Angles a full turn apart, such as -90 and 270, agree.
TEST_F(Arrows, Labelled_Arrow_Alignment_By_Direction) {
    struct Case {
        double angle;
        int code;
    };
    const Case cases[] = {
        {0, 212},
        {-M_PI / 2, 202},
        {M_PI / 4, 226},
        {M_PI, 209},
        {3 * M_PI / 2, 202},
        {7 * M_PI / 4, 212},
        {3 * M_PI / 4, 209},
    };
    for (const Case &c : cases) {
        Memory_Stream out;
        Plot_Writer->block = out.stream;
        Draw_Labelled_Arrow(0, 0, c.angle, 1, 0.2, 0.1, 0, 0.2, "a");
        char code[16];
        // The space in front and the label behind tie the match to the whole number.
        snprintf(code, sizeof code,
                 " %d \xAE"
                 "a",
                 c.code);
        EXPECT_NE(out.Text().find(code), std::string::npos) << c.angle;
    }
}

TEST_F(Arrows, Arrow_Between_Points) {
    Draw_Arrow_Between_Points(0, 0, 3, 4, 0.5, 0.2, 0);
    std::string r = Block_Records();
    // The shaft from the tip (0, 0) to the tail (3, 4), length 5.
    EXPECT_NE(r.find(" 1  0.000000 0.000000 3.000000 4.000000\n"), std::string::npos);
    // The shaft and the two strokes of the open head.
    EXPECT_EQ(Count(r, " 1  "), 3);
}

TEST_F(Arrows, Head_Styles) {
    struct Case {
        int style, lines, polygons;
    };
    // Style 0 is an open head of two strokes beside the shaft, style 1 has one line more, and
    // style 2 has a filled triangle. The unknown style 7 draws no line or polygon, but its group
    // is still opened.
    const Case cases[] = {{0, 3, 0}, {1, 4, 0}, {2, 1, 1}, {7, 0, 0}};
    for (const Case &c : cases) {
        Memory_Stream out;
        Plot_Writer->block = out.stream;
        Draw_Arrow(1, 1, 0.5, 2, 0.3, 0.2, c.style);
        EXPECT_EQ(Count(out.Text(), " 1  "), c.lines) << c.style;
        EXPECT_EQ(Count(out.Text(), " 18 3"), c.polygons) << c.style;
        EXPECT_EQ(out.Text().substr(0, 4), " 30\n");
    }
}

// At the angle pi/2 the distance -1 gives the point (0, -1). The head runs 0.2 from there along
// the tangent (-1, 0), which puts its tip at (-0.2, -1).
TEST_F(Arrows, Moment_Arc_With_Negative_Radius) {
    Draw_Moment_Arc(0, 0, -1, 0, M_PI / 2, 0.2, 0.1, 2, 0.2, "M");
    std::string r = Block_Records();
    // The arc keeps radius 1; the head starts at distance -1 on the far side.
    EXPECT_NE(r.find(" 1  1.000000 0.000000 "), std::string::npos);
    EXPECT_NE(r.find(" 18 3 -0.200000 -1.000000 "), std::string::npos);
}

TEST_F(Arrows, Drawing_Golden) {
    Set_Extended_Graphic_Mode(1);
    Draw_Vertical_Force_Arrow(1, 1, 2, "Ft");
    Draw_Horizontal_Force_Arrow(2, 1, 1.5, "Fc");
    // The negative length covers an arrow that points the other way.
    Draw_Horizontal_Force_Arrow(2, 2, -1.5, "Fv");
    Draw_Arrow(5, 1, 0.5, 1.5, 0.3, 0.2, 0);
    Draw_Arrow(5, 2, 0.5, 1.5, 0.3, 0.2, 1);
    Draw_Labelled_Arrow(7, 1, -0.3, 1.5, 0.3, 0.2, 2, 0.25, "N");
    Draw_Arrow_Between_Points(7, 3, 9, 4, 0.3, 0.2, 2);
    Draw_Moment_Arc(3, 3.5, 0.8, 0.2, 2.5, 0.25, 0.15, 2, 0.25, "M");
    Expect_Golden_Drawing("arrows_drawing");
}

} // namespace
