/*
 * Draws force diagrams, chart frames and quick graphs into memory streams and checks the records
 * they write. Small cases pin single labels, points or return values; the golden test compares a
 * whole drawing with stored output. Force diagrams go to whatever stream Plot_Writer->block names,
 * so a test swaps that pointer to start with empty output. The chart functions take their stream
 * as an argument, but a frame also leaves state behind that the calls after it depend on.
 */
#include "oli/diagrams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory.h"
#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"

namespace {

using Diagrams = Drawing_Test;

// Owns an initialised record for one test and frees it on scope exit. Value i sits at position i,
// so {0, 5, 3} gives the positions 0, 1, 2, which just fit the default length of 2.
struct Diagram {
    Force_Diagram d;
    Diagram(std::initializer_list<double> values, double length = 2) {
        Init_Force_Diagram(&d, (int)values.size());
        int i = 0;
        for (double v : values) {
            d.positions[i] = i;
            d.values[i] = v;
            i++;
        }
        d.x2 = length;
    }
    ~Diagram() { Free_Force_Diagram(&d); }
};

TEST_F(Diagrams, Record_Init_Copy_Free) {
    // The count is compared again after all three records are freed, so an array lost on the way,
    // also during a copy, fails the test.
    int before = Get_Allocation_Count();
    Force_Diagram a, b;
    Init_Force_Diagram(&a, 3);
    EXPECT_EQ(a.pattern, 11);
    EXPECT_EQ(a.reference_line, 1);
    EXPECT_EQ(a.spare, 2);
    EXPECT_EQ(a.scale, 1.0);
    EXPECT_EQ(a.text_offset, 0.3);
    EXPECT_EQ(a.decimals, 2);
    EXPECT_EQ(a.downward, 1);
    EXPECT_EQ(a.values[2], 0.0);
    strcpy(a.name, "My");
    a.values[1] = 7;
    Init_Force_Diagram(&b, 0);
    EXPECT_EQ(b.values, nullptr);
    Copy_Force_Diagram(&b, &a);
    EXPECT_STREQ(b.name, "My");
    EXPECT_EQ(b.count, 3);
    // The copy needs its own arrays: both records are freed below, and shared ones would be
    // released twice.
    EXPECT_NE(b.values, a.values);
    EXPECT_EQ(b.values[1], 7.0);
    Force_Diagram empty;
    Init_Force_Diagram(&empty, 0);
    // Copying an empty record over a filled one has to release the arrays b held and leave null
    // pointers, not keep the three old values.
    Copy_Force_Diagram(&b, &empty);
    EXPECT_EQ(b.values, nullptr);
    EXPECT_EQ(b.positions, nullptr);
    Free_Force_Diagram(&a);
    Free_Force_Diagram(&b);
    Free_Force_Diagram(&empty);
    EXPECT_EQ(a.values, nullptr);
    EXPECT_EQ(Get_Allocation_Count(), before);
}

TEST_F(Diagrams, Labels_And_Signs_At_Turning_Points) {
    Diagram rising({0, 5, 3});
    Draw_Force_Diagram(&rising.d);
    auto texts = Texts_Of(Block_Records());
    EXPECT_EQ(texts, (std::vector<std::string>{"0.00", "5.00", "+", "3.00"}));
    // One filled 32-point outline, matching the single sign between the labels.
    EXPECT_EQ(Count(Block_Records(), " 18 32 "), 1);

    Memory_Stream falling;
    Plot_Writer->block = falling.stream;
    // Here the zero is an inner turning point: it gets its own label, and the stretch on either
    // side of it gets its own sign.
    Diagram first({5, 0, 3});
    Draw_Force_Diagram(&first.d);
    texts = Texts_Of(falling.Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"5.00", "+", "0.00", "+", "3.00"}));
}

TEST_F(Diagrams, Geometry_Of_A_Downward_Diagram) {
    Diagram d({1, 2, 3}, 1.5); // the last position (2) lies beyond the member
    d.d.reference_line = 0;
    d.d.pattern = -1;
    Draw_Force_Diagram(&d.d);
    std::string r = Block_Records();
    // Record 20 selects a fill pattern; with pattern -1 none may be written.
    EXPECT_EQ(Count(r, " 20 "), 0);
    // Positive values below the member; the last ordinate at the member's end.
    EXPECT_NE(r.find(" 1  1.500000 0.000000 1.500000 -3.000000\n"), std::string::npos);
    // The text lies text_offset beyond the ordinate: -3 - 0.3 = -3.3.
    EXPECT_NE(r.find(" 9 1.500000 -3.300000 1.500000 -3.300000 210 \xAE"
                     "3.00\xAF"),
              std::string::npos);
    // Three ordinates, then back along the member. Position 2 is pulled in to 1.5 but keeps its
    // full value 3; it is not interpolated to 2.5.
    EXPECT_NE(r.find(" 18 5 0.000000 -1.000000 1.000000 -2.000000 1.500000 -3.000000 "
                     "1.500000 0.000000 0.000000 0.000000 \n"),
              std::string::npos);
}

TEST_F(Diagrams, Nothing_For_Short_Members_Or_No_Values) {
    Diagram shorter({1, 2}, 0.05);
    Draw_Force_Diagram(&shorter.d);
    Force_Diagram none;
    Init_Force_Diagram(&none, 0);
    none.x2 = 2;
    Draw_Force_Diagram(&none);
    EXPECT_EQ(Block_Records(), "");
}

TEST_F(Diagrams, Chart_Tick_Decimals) {
    struct Case {
        double step;
        const char *label;
    };
    // The decimals follow the step: two for 0.05, one for 0.5, none for 5. The text delimiters
    // belong to the label, so "0.5" cannot match inside "0.50".
    const Case cases[] = {{0.05, "\xAE"
                                 "0.05\xAF"},
                          {0.5, "\xAE"
                                "0.5\xAF"},
                          {5, "\xAE"
                              "5\xAF"}};
    for (const Case &c : cases) {
        Memory_Stream out;
        Chart_Frame f;
        Init_Chart_Frame(&f);
        f.x_max = 10 * c.step;
        f.x_step = c.step;
        EXPECT_EQ(Draw_Chart_Frame(out.stream, &f), 0);
        EXPECT_NE(out.Text().find(c.label), std::string::npos) << c.step;
    }
}

TEST_F(Diagrams, Empty_Range_Switches_The_Chart_Off) {
    Memory_Stream out;
    Chart_Frame f;
    Init_Chart_Frame(&f);
    // A range this small makes Draw_Chart_Frame return 1. The close and even a quick graph with
    // usable points then write nothing, until a later frame succeeds.
    f.y_max = 0.0004;
    EXPECT_EQ(Draw_Chart_Frame(out.stream, &f), 1);
    Close_Chart_Block();
    const double x[2] = {1, 2}, y[2] = {1, 2};
    Draw_Quick_Graph(out.stream, 2, x, y, 1, 0, 5, 5);
    EXPECT_EQ(out.Text(), "");
    Init_Chart_Frame(&f);
    EXPECT_EQ(Draw_Chart_Frame(out.stream, &f), 0);
    Close_Chart_Block();
    EXPECT_EQ(out.Text().substr(out.Text().size() - 4), " -1\n");
}

// Points with all x (or all y) at zero have no extent to scale by: nothing is written,
// never an infinite window.
TEST_F(Diagrams, Quick_Graph_Without_An_Extent_Writes_Nothing) {
    const double zero[2] = {0, 0}, some[2] = {1, 2};
    Memory_Stream out;
    Draw_Quick_Graph(out.stream, 2, zero, some, 1, 0, 5, 5);
    Draw_Quick_Graph(out.stream, 2, some, zero, 1, 0, 5, 5);
    EXPECT_EQ(out.Text(), "");
    // rfind limited to position 0 is a prefix test; the records after the window line stay open.
    Draw_Quick_Graph(out.stream, 2, some, some, 1, 0, 4, 4);
    // 0 to 2 over 4 cm: 2 cm per unit, the window 1 cm beyond.
    EXPECT_EQ(out.Text().rfind("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                               "-1.000000 5.000000 -1.000000 5.000000\n",
                               0),
              0u);
}

TEST_F(Diagrams, Drawing_Golden) {
    Set_Extended_Graphic_Mode(1);
    Diagram d({-2, 4, 6, 1, -1});
    d.d.x1 = 1, d.d.y1 = 2.5, d.d.x2 = 9, d.d.y2 = 3;
    for (int i = 0; i < 5; i++)
        d.d.positions[i] = 2 * i;
    d.d.scale = 0.25;
    d.d.decimals = 1;
    Draw_Force_Diagram(&d.d);
    // The same values once more on a level member, now drawn to the other side.
    d.d.downward = 0;
    d.d.y1 = d.d.y2 = 4.5;
    Draw_Force_Diagram(&d.d);
    // Ends the diagram's block, so that the chart frame starts its own in the same stream.
    Print_To_Block(" -1\n");

    Chart_Frame f;
    Init_Chart_Frame(&f);
    f.x_min = -20, f.x_max = 80, f.y_min = -1, f.y_max = 3;
    f.x_step = 20, f.y_step = 0.5, f.grid = 1;
    strcpy(f.x_title, "x [cm]");
    // The percent sign would show in the golden file if the title were ever used as a format.
    strcpy(f.y_title, "M [kNm] 100%");
    Draw_Chart_Frame(Plot_Writer->block, &f);
    Close_Chart_Block();
    f.x_mode = 3, f.y_mode = 2, f.grid = 0;
    Draw_Chart_Frame(Plot_Writer->block, &f);
    Close_Chart_Block();
    const double qx[4] = {-1, 0, 2, 3}, qy[4] = {0.5, 1, -1, 2};
    Draw_Quick_Graph(Plot_Writer->block, 4, qx, qy, 1, 2, 6, 3);
    // The quick graph ends its own block; open an empty one for the driver.
    Open_Graphic_Block_Plain(Plot_Writer->block, 0, 0, 10, 5, 1, 1);
    Expect_Golden_Drawing("diagrams_drawing");
}

} // namespace
