/*
 * Checks how arcs, sectors, circles, rings and obrounds are broken into chords and polygons, by
 * reading back the text that the drawing calls write. Two outputs are looked at: the records of
 * the graphic block and the entities of the plot file. The chords of an arc end on a grid of
 * angles counted from 0, not from the start of the arc, and a last chord goes to the exact end
 * angle. Some tests point Plot_Writer->block at a stream of their own, which keeps one drawing
 * apart from the others.
 */
#include "oli/arcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"
#include "oli/plot_file.h"

namespace {

using Arcs = Drawing_Test;

// Up to 180 degrees the step is 5.625 degrees. Steps 1 to 15 give 15 lines and the line to the end
// angle is the 16th; the grid angle at 90 adds none of its own.
TEST_F(Arcs, Quarter_Arc_Has_16_Lines_On_The_Grid) {
    Draw_Arc(0, 0, 2, 0, 90);
    auto lines = Lines_Of(Block_Records());
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_NEAR(lines[0][2], cos(M_PI / 32), 1e-6);
    EXPECT_NEAR(lines[14][2], cos(15 * M_PI / 32), 1e-6);
    EXPECT_NEAR(lines[15][2], 0, 1e-6); // the final line to 90 degrees
    EXPECT_NEAR(lines[15][3], 1, 1e-6);
    EXPECT_EQ(Count(Plot_Entities(), "-line"), 16);
    EXPECT_EQ(Plot_Entities().substr(0, 11), "-opengroup\n");
    EXPECT_EQ(Plot_Entities().substr(Plot_Entities().size() - 12), "-closegroup\n");
}

// Beyond 180 degrees the step doubles to 11.25, so 360 / 11.25 gives 32 lines.
TEST_F(Arcs, Full_Circle_Is_31_Grid_Lines_And_The_Closing_Line) {
    Draw_Arc(0, 0, 2, 0, 360);
    auto lines = Lines_Of(Block_Records());
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_NEAR(lines[31][0], cos(31 * M_PI / 16), 1e-6);
    EXPECT_NEAR(lines[31][2], 1, 1e-6);
    EXPECT_NEAR(lines[31][3], 0, 1e-6);
}

// The lines meet the circle at the sums 0, step, step + step, ... (not at multiples of the
// step), whose cosines and sines the drawing keeps in tables: every arc gives the bytes of a
// walk that computes them on the spot, for either step, negative starts, sweeps beyond one turn
// and the end just above or below a grid angle.
TEST_F(Arcs, Lines_Match_A_Walk_Of_Summed_Grid_Angles) {
    const double arcs[][2] = {{0, 90},     {10, 80},   {-30, 60},       {0, 360},   {0, 180},
                              {0, 180.01}, {350, 720}, {45, 0.001},     {200, -30}, {-400, 100},
                              {0, 700},    {33, 359},  {11.25, 11.2499}, {5, 540}};
    // Being volatile, the steps are read at run time, so the compiler cannot work out the sums
    // beforehand.
    volatile double fine_step = M_PI / 32.0, coarse_step = M_PI / 16.0;
    for (const auto &arc : arcs) {
        const double start = arc[0], sweep = arc[1], cx = 1.25, cy = -0.5, r = 0.75;
        double a0 = start * M_PI / 180.0, a1 = a0 + sweep * M_PI / 180.0;
        while (a0 < 0.0)
            a0 += 2.0 * M_PI;
        // The end was taken from the start before that was raised, so it needs its own turns: -30
        // with sweep 60 becomes 330 to 390. A negative sweep turns into the rest of the circle:
        // 200 with -30 runs from 200 to 530, still with the fine step.
        while (a1 < a0)
            a1 += 2.0 * M_PI;
        const double step = sweep <= 180.0 ? fine_step : coarse_step;
        std::string expected;
        char line[200];
        double px = cx + r * cos(a0), py = cy + r * sin(a0), t = 0.0;
        auto add = [&](double qx, double qy) {
            snprintf(line, sizeof line, " 1  %lf %lf %lf %lf\n", px, py, qx, qy);
            expected += line;
            px = qx;
            py = qy;
        };
        for (;;) {
            // Grid angles up to the start are walked over without a line, since t counts from 0.
            if (a0 < t && t <= a1)
                add(cx + r * cos(t), cy + r * sin(t));
            // The rounding ends the walk at a grid angle that the summing left a hair below the
            // end.
            if (Round_To_Decimals(t - a1, 5) >= 0.0)
                break;
            t += step;
            // Two turns are the limit of the grid. The arc from 350 with sweep 720 ends at 1070
            // degrees, so its last line jumps there from the last grid angle below 720.
            if (t >= 4.0 * M_PI)
                break;
        }
        add(cx + r * cos(a1), cy + r * sin(a1));
        Memory_Stream records;
        Plot_Writer->block = records.stream;
        Draw_Arc(cx, cy, 2.0 * r, start, sweep);
        EXPECT_EQ(records.Text(), expected) << start << " " << sweep;
        // The fixture's block goes back in before the local stream goes out of scope.
        Plot_Writer->block = block.stream;
    }
}

// The first line covers only 1.25 degrees, because the grid does not move with the start: steps 2
// to 15 give 14 lines and the end the 15th.
TEST_F(Arcs, Arc_From_An_Odd_Start) {
    Draw_Arc(0, 0, 2, 10, 80);
    auto lines = Lines_Of(Block_Records());
    ASSERT_EQ(lines.size(), 15u); // 10 degrees to 11.25, on to 84.375, then to 90
    EXPECT_NEAR(lines[0][0], cos(10 * M_PI / 180), 1e-6);
    EXPECT_NEAR(lines[0][2], cos(M_PI / 16 * 0.5 * 2), 1e-6);
    EXPECT_NEAR(lines[14][3], 1, 1e-6);
}

TEST_F(Arcs, Negative_Start_Is_Raised) {
    Draw_Arc(0, 0, 2, -30, 60);
    auto lines = Lines_Of(Block_Records());
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines[0][0], cos(-M_PI / 6), 1e-6);
    EXPECT_NEAR(lines[0][1], sin(-M_PI / 6), 1e-6);
    EXPECT_NEAR(lines.back()[3], 0.5, 1e-6);
    Memory_Stream other;
    Plot_Writer->block = other.stream;
    Draw_Arc(0, 0, 2, 330, 60);
    // The second arc went to the other stream, so Block_Records still holds the first one alone.
    EXPECT_EQ(other.Text(), Block_Records());
}

TEST_F(Arcs, Sector_Points) {
    // The sector steps by 11.25 degrees even at a sweep of 180: centre, start, 16 grid points and
    // end make 19 points, or 38 numbers.
    Draw_Filled_Sector(0, 0, 2, 90, 180);
    std::string record = Block_Records();
    EXPECT_EQ(record.substr(0, 7), " 18 19 ");
    std::istringstream in(record.substr(7));
    std::vector<double> v;
    double d;
    while (in >> d)
        v.push_back(d);
    ASSERT_EQ(v.size(), 38u);
    EXPECT_EQ(v[0], 0);         // the centre
    EXPECT_NEAR(v[3], 1, 1e-6); // the point at 90 degrees
    EXPECT_NEAR(v[4], cos(101.25 * M_PI / 180), 1e-6);
    EXPECT_NEAR(v[35], -1, 1e-6); // the grid point at 270
    EXPECT_NEAR(v[37], -1, 1e-6); // and the end point at 270
    EXPECT_EQ(Plot_Entities(), "-opengroup\n-closegroup\n");
}

// A filling of -1 keeps the shapes out of the plot file, while the block still receives both
// polygons.
TEST_F(Arcs, Circles_And_Rings_Respect_The_Plot_Filling) {
    Set_Plot_Filling(-1);
    Draw_Filled_Circle(1, 1, 1);
    Draw_Filled_Ring(1, 1, 2, 1);
    EXPECT_EQ(Plot_Entities(), "");
    EXPECT_EQ(Count(Block_Records(), " 18 32 "), 1);
    EXPECT_EQ(Count(Block_Records(), " 18 66 "), 1);
}

TEST_F(Arcs, Uniform_Circle_Stays_Round_On_The_Sheet) {
    // The block doubles x and leaves y alone, so a circle of radius 1 is recorded with radii 2 and
    // 1.
    Open_Graphic_Block_Plain(Plot_Writer->block, 0, 0, 10, 5, 2, 1);
    Draw_Filled_Circle(0, 0, 2);
    Draw_Filled_Circle_Uniform(0, 0, 2);
    std::string records = Block_Records();
    records = records.substr(records.find(" 18 32 "));
    // Searching from position 1 passes over the header of the first polygon. No coordinate can
    // match, as none here exceeds 2 in size.
    size_t second = records.find(" 18", 1);
    // Point 8 lies at 90 degrees: y radius 1 on the ellipse, 2 on the circle.
    std::istringstream a(records.substr(7, second - 7)), b(records.substr(second + 7));
    std::vector<double> va, vb;
    double d;
    while (a >> d)
        va.push_back(d);
    while (b >> d)
        vb.push_back(d);
    ASSERT_EQ(va.size(), 64u);
    ASSERT_EQ(vb.size(), 64u);
    EXPECT_NEAR(va[0], 2, 1e-6);
    EXPECT_NEAR(va[17], 1, 1e-6);
    EXPECT_NEAR(vb[0], 2, 1e-6);
    EXPECT_NEAR(vb[17], 2, 1e-6);
}

TEST_F(Arcs, Drawing_Golden) {
    Set_Plot_Filling(2);
    Set_Plot_Pen(1);
    Draw_Arc(1, 1, 1.5, 0, 90);
    Draw_Arc(3, 1, 1, 200, 250); // a long sweep: steps of pi/16
    Write_Arc_Records(5, 1, 1, 45, 90);
    Draw_Filled_Sector(7, 1, 1.5, 30, 60);
    Draw_Filled_Circle(9, 1, 0.8);
    Draw_Filled_Circle_Uniform(1, 3.5, 0.8);
    Draw_Filled_Ring(3, 3.5, 1.5, 0.8);
    Draw_Obround_Outline(5.5, 3.5, 2, 0.8);
    Draw_Obround_Outline(8, 3.5, 0.6, 1.6);
    Draw_Filled_Obround(5.5, 4.6, 1.5, 0.4);
    Draw_Filled_Obround(9.5, 3.5, 0.4, 1.2);
    // The last two shapes are drawn in a window whose y limits are reversed.
    Open_Graphic_Block(Plot_Writer->block, 0, 5, 10, 0, 1, 1, 0.2, nullptr);
    Draw_Filled_Circle(2, 2, 1);
    Draw_Arc(2, 2, 1, 0, 45);
    Expect_Golden_Drawing("arcs_drawing");
}

} // namespace
