/*
 * Checks the drawing primitives on both outputs they feed: numbered records in the list block and
 * line, point and area entities in the plot file. Block_Records and Plot_Entities accumulate
 * within a test, so each count includes the earlier calls. Pen, filling, fill switch, rotation and
 * extents are state that a call leaves behind for the next one, which makes the order of the steps
 * matter.
 */
#include "oli/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"
#include "oli/plot_file.h"

namespace {

using Lines = Drawing_Test;

TEST_F(Lines, First_Line_Is_Entity_1_With_Points_1_And_2) {
    Draw_Line(1, 2, 3, 4);
    EXPECT_EQ(Block_Records(), " 1  1.000000 2.000000 3.000000 4.000000\n");
    EXPECT_EQ(Plot_Entities(), "-line @1 ( @1 1.000000 2.000000 ) #2 0 0 1 0.0\n"
                               "-point @2 3.000000 4.000000\n");
    // Both counters hold the next free number: one line used entity 1, and its two ends used
    // points 1 and 2.
    EXPECT_EQ(Plot_Writer->plot_entity_counter, 2);
    EXPECT_EQ(Plot_Writer->plot_point_counter, 3);
}

TEST_F(Lines, Polyline_Counts) {
    const double x[3] = {0, 1, 2}, y[3] = {0, 1, 0};
    // A positive count closes the polyline: three points give two segments and the closing line.
    Draw_Polyline(3, x, y);
    EXPECT_EQ(Count(Block_Records(), " 1  "), 3);
    // The closing line runs from the first point to the last.
    EXPECT_NE(Block_Records().find(" 1  0.000000 0.000000 2.000000 0.000000\n"), std::string::npos);
    // A negative count leaves it open, so three points add two segments, 3 + 2 = 5. Counts of 1, 0
    // and -1 have no segment to draw and add nothing.
    Draw_Polyline(-3, x, y);
    EXPECT_EQ(Count(Block_Records(), " 1  "), 5);
    Draw_Polyline(1, x, y);
    Draw_Polyline(0, x, y);
    Draw_Polyline(-1, x, y);
    EXPECT_EQ(Count(Block_Records(), " 1  "), 5);
}

TEST_F(Lines, Rectangle_Corners_Follow_The_Axis_Modes) {
    Draw_Rectangle(4, 1, 2, 3); // right to left in x mode 1: swapped
    // The record follows the window, not the caller's order: x runs from 2 to 4, and the larger y
    // comes first.
    EXPECT_EQ(Block_Records(), " 24  2.000000 3.000000 4.000000 1.000000\n");
    Memory_Stream reversed;
    Open_Graphic_Block(reversed.stream, 10, 5, 0, 0, 1, 1, 0, nullptr);
    Draw_Rectangle(2, 1, 4, 3); // x mode 3 and y mode 2: both reversed
    std::string text = reversed.Text();
    // rfind skips the header that Open_Graphic_Block wrote to this stream and takes the last
    // record.
    EXPECT_EQ(text.substr(text.rfind(" 24")), " 24  4.000000 1.000000 2.000000 3.000000\n");
}

TEST_F(Lines, Fill_Switch_And_Plot_Filling) {
    const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    Set_Fill_Switch(0);
    Draw_Filled_Polygon(3, x, y);
    EXPECT_EQ(Block_Records(), "");
    Draw_Filled_Triangle(x, y); // regardless of the switch
    EXPECT_EQ(Count(Block_Records(), " 18 3"), 1);
    EXPECT_EQ(Count(Plot_Entities(), "-area"), 1);

    // A filling of -1 drops the areas from the plot but not from the list. The fill switch is
    // still 0, which does not hold back Draw_Polygon or Draw_Rectangle.
    Set_Plot_Filling(-1);
    Draw_Polygon(3, x, y);
    Draw_Rectangle(0, 0, 1, 1);
    Draw_Line(0, 0, 1, 1);
    EXPECT_EQ(Count(Plot_Entities(), "-area"), 1);
    EXPECT_EQ(Count(Plot_Entities(), "-line"), 1);
    // One record line each for the triangle, polygon, rectangle and line.
    EXPECT_EQ(Count(Block_Records(), "\n"), 4);
}

TEST_F(Lines, Polygons_Leave_The_Callers_Points_And_Widen_Extents) {
    Reset_Drawing_Extents();
    // With a rotation set, the points must be turned in a copy: the caller's arrays stay exactly
    // equal, and the extents come from the unturned points, x 2 to 9 and y 1 to 7.
    Plot_Writer->rotation = 0.3;
    const double x[3] = {5, 9, 2}, y[3] = {7, 1, 4};
    double cx[3] = {5, 9, 2}, cy[3] = {7, 1, 4};
    Draw_Polygon(3, cx, cy);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(cx[i], x[i]);
        EXPECT_EQ(cy[i], y[i]);
    }
    double x0, y0, x1, y1;
    Get_Drawing_Extents(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 2);
    EXPECT_EQ(x1, 9);
    EXPECT_EQ(y0, 1);
    EXPECT_EQ(y1, 7);
    // A polygon without points writes no record, so the count stays at 1.
    Draw_Polygon(0, x, y);
    EXPECT_EQ(Count(Block_Records(), " 18"), 1);
}

TEST_F(Lines, Dimension_Style_Is_Stored) {
    Set_Dimension_Style(8);
    EXPECT_EQ(Plot_Writer->dimension_style, 8);
    EXPECT_EQ(Block_Records(), "");
}

// Every primitive once, on the upward window and on a reversed one.
TEST_F(Lines, Drawing_Golden) {
    Set_Plot_Pen(8);
    Set_Plot_Linetype(2);
    Set_Plot_Filling(4);
    Draw_Line(0.5, 0.5, 9.5, 4.5);
    const double px[4] = {1, 2, 2.5, 1.5}, py[4] = {1, 1, 2, 2.5};
    Draw_Polyline(4, px, py);
    Draw_Polyline(-4, px, py);
    Draw_Rectangle_Outline(3, 1, 4, 2);
    Draw_Rectangle(4.5, 1, 5.5, 2);
    Draw_Centred_Rectangle_Outline(7, 1.5, 1, 1);
    Draw_Centred_Rectangle(8.5, 1.5, 1, 0.5);
    Draw_Rectangle_With_Hole(1, 3, 3, 4.5, 1.5, 3.5, 2.5, 4);
    Draw_Rectangle_With_Hole(3.5, 3, 4.5, 4.5, 3, 3, 4, 4); // hole not inside: no hole
    Draw_Filled_Polygon(4, px, py);
    const double tx[3] = {5, 6, 5.5}, ty[3] = {3, 3, 4};
    Draw_Filled_Triangle(tx, ty);
    const double ox[4] = {6.5, 9.5, 9.5, 6.5}, oy[4] = {2.5, 2.5, 4.5, 4.5};
    const int sizes[1] = {3};
    const double hx[3] = {7, 7.5, 7}, hy[3] = {3, 3, 3.5};
    // pi * 0.25 is the area of a circle of radius 0.5. Around (8.5, 3.5) it spans x 8 to 9, inside
    // the outer rectangle and clear of the triangular hole, which ends at x = 7.5.
    const double cx[1] = {8.5}, cy[1] = {3.5}, area[1] = {M_PI * 0.25};
    Draw_Filled_Polygon_With_Holes(4, ox, oy, 1, sizes, hx, hy, 1, cx, cy, area);
    Draw_Band(0.5, 4.8, 9.5, 4.8, 0.2, 1);
    // A reversed window with a rotation: mirrored plot y, turned points.
    Open_Graphic_Block(Plot_Writer->block, 0, 5, 10, 0, 0.5, 0.5, 0.2, nullptr);
    Draw_Line(1, 1, 2, 2);
    Draw_Rectangle(1, 1, 2, 2);
    Draw_Polygon(4, px, py);
    Expect_Golden_Drawing("lines_drawing");
}

} // namespace
