/*
 * Checks dimension chains: points collected in a pointer array are ordered, moved onto a common
 * line and measured pair by pair. The chain call normally takes the points over and empties the
 * array, so each drawing needs them added again; some refusals leave them with the caller.
 * Dimension_Lines turns the written records back into measured end points, which the tests compare
 * with the expected spans.
 */
#include "oli/chains.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "base/pointer_array.h"
#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"

namespace {

// Holds the chain that the tests fill, and frees whatever a refused call has left in it.
class Chains : public Drawing_Test {
  protected:
    Pointer_Array chain{};
    // The points must be freed before the array is cleared, because their addresses are read from
    // it.
    void TearDown() override {
        // Points a writer did not consume.
        for (int i = 0; i < Get_Pointer_Array_Count(&chain); i++)
            free(Get_Pointer_Array_Item(&chain, i));
        Clear_Pointer_Array(&chain);
        Drawing_Test::TearDown();
    }
    void Add(std::initializer_list<std::pair<double, double>> points) {
        for (auto p : points)
            ASSERT_EQ(Add_Chain_Point(&chain, p.first, p.second), 1);
    }
};

// The dimension lines (first record 1 of each group) as x1 y1 x2 y2 of the
// measured points: the line runs h past both ends.
static std::vector<std::vector<double>> Dimension_Lines(const std::string &text, double h) {
    std::vector<std::vector<double>> lines;
    std::istringstream in(text);
    std::string line;
    bool first = false;
    while (std::getline(in, line)) {
        if (line == " 30") {
            first = true;
            continue;
        }
        double a, b, c, d;
        // Only the first line of a group is the dimension line, so the flag shuts out later ones.
        // The two spaces after the 1 keep records such as 10 and 18 from matching.
        if (first && line.compare(0, 4, " 1  ") == 0 &&
            sscanf(line.c_str(), " 1 %lf %lf %lf %lf", &a, &b, &c, &d) == 4) {
            double length = std::hypot(c - a, d - b);
            double ux = (c - a) / length, uy = (d - b) / length;
            // Each end moves inwards by h along the line: with h = 0.1, a line from x = -0.1 to
            // 3.1 gives 0 and 3. The length must not be zero, as it is a divisor.
            lines.push_back({a + h * ux, b + h * uy, c - h * ux, d - h * uy});
            first = false;
        }
    }
    return lines;
}

static void Expect_Line(const std::vector<double> &line, double x1, double y1, double x2,
                        double y2) {
    ASSERT_EQ(line.size(), 4u);
    EXPECT_NEAR(line[0], x1, 1e-6);
    EXPECT_NEAR(line[1], y1, 1e-6);
    EXPECT_NEAR(line[2], x2, 1e-6);
    EXPECT_NEAR(line[3], y2, 1e-6);
}

// Order 2 goes by rising x and order 0 by falling x, whatever the order of adding. The -1 is the y
// of the dimension line and replaces that of the points.
TEST_F(Chains, Horizontal_Orders) {
    Add({{3, 0}, {0, 0}, {7, 0}});
    Draw_Dimension_Chain(&chain, "mm", 2, -1, 0.1, 1, 0);
    EXPECT_EQ(Get_Pointer_Array_Count(&chain), 0);
    auto lines = Dimension_Lines(Block_Records(), 0.1);
    ASSERT_EQ(lines.size(), 2u);
    Expect_Line(lines[0], 0, -1, 3, -1);
    Expect_Line(lines[1], 3, -1, 7, -1);

    Memory_Stream back;
    Plot_Writer->block = back.stream;
    Add({{3, 0}, {0, 0}, {7, 0}});
    Draw_Dimension_Chain(&chain, "mm", 0, -1, 0.1, 1, 0);
    lines = Dimension_Lines(back.Text(), 0.1);
    ASSERT_EQ(lines.size(), 2u);
    Expect_Line(lines[0], 7, -1, 3, -1);
    Expect_Line(lines[1], 3, -1, 0, -1);
}

TEST_F(Chains, Vertical_Order_Sets_X) {
    Add({{5, 1}, {0, 4}});
    Draw_Dimension_Chain(&chain, "mm", 3, 2, 0.1, 1, 0);
    auto lines = Dimension_Lines(Block_Records(), 0.1);
    ASSERT_EQ(lines.size(), 1u);
    Expect_Line(lines[0], 2, 1, 2, 4);
}

TEST_F(Chains, Skipped_Pairs_And_Refusals) {
    // Both points have x = 2, so the horizontal distance is zero and nothing is written.
    Add({{2, 0}, {2, 5}});
    EXPECT_EQ(Draw_Dimension_Chain(&chain, "mm", 2, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Get_Pointer_Array_Count(&chain), 0); // freed all the same
    EXPECT_EQ(Block_Records(), "");

    Add({{0, 0}, {3, 0}});
    EXPECT_EQ(Draw_Dimension_Chain(&chain, "cm", 2, 0, 0.1, 0, 0), 0.0); // unit 0
    EXPECT_EQ(Get_Pointer_Array_Count(&chain), 0);
    EXPECT_EQ(Block_Records(), "");

    // An order outside the known ones is refused before the points are touched, so they remain for
    // TearDown to free.
    Add({{0, 0}, {3, 0}});
    EXPECT_EQ(Draw_Dimension_Chain(&chain, "mm", 4, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Get_Pointer_Array_Count(&chain), 2); // refused, untouched
    EXPECT_EQ(Draw_Dimension_Chain(nullptr, "mm", 0, 0, 0.1, 1, 0), 0.0);

    // One point has no partner to be measured against. This array is unknown to the fixture, so
    // the test frees the point itself.
    Pointer_Array single{};
    ASSERT_EQ(Add_Chain_Point(&single, 1, 1), 1);
    EXPECT_EQ(Draw_Dimension_Chain(&single, "mm", 0, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Draw_Inclined_Dimension_Chain(&single, nullptr, 0, 0, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Get_Pointer_Array_Count(&single), 1); // the point stays
    free(Get_Pointer_Array_Item(&single, 0));
    Clear_Pointer_Array(&single);
}

TEST_F(Chains, Unit_Texts) {
    struct Case {
        const char *unit_text;
        double unit;
        const char *main;
    };
    // The closing mark is part of the text searched for: without it the "1" expected for mm would
    // also be found in "1.25".
    const Case cases[] = {
        {"cm", 0.01,
         "\xAE"
         "1.25\xAF"}, // 1.25 / 0.01 = 125 -> hundreds
        {"mm", 1,
         "\xAE"
         "1\xAF"}, // drawing units with a raised digit
        {nullptr, 1,
         "\xAE"
         "1.25\xAF"}, // metres
        {"CM", 0.01,
         "\xAE"
         "1.25\xAF"}, // another text: metres
    };
    for (const Case &c : cases) {
        Memory_Stream out;
        Plot_Writer->block = out.stream;
        Add({{0, 0}, {1.25, 0}});
        Draw_Dimension_Chain(&chain, c.unit_text, 2, 0, 0.1, c.unit, 0);
        EXPECT_NE(out.Text().find(c.main), std::string::npos)
            << (c.unit_text ? c.unit_text : "null");
    }
}

// The line through the origin at 45 degrees takes (1, 0) to (0.5, 0.5) and (0, 3) to (1.5, 1.5).
// The distance is the root of 2, written as 1.41.
TEST_F(Chains, Inclined_Chain_Drops_Points_Onto_The_Line) {
    Add({{1, 0}, {0, 3}});
    Draw_Inclined_Dimension_Chain(&chain, nullptr, 0, 0, M_PI / 4, 0.1, 1, 0);
    EXPECT_EQ(Get_Pointer_Array_Count(&chain), 0);
    auto lines = Dimension_Lines(Block_Records(), 0.1);
    ASSERT_EQ(lines.size(), 1u);
    Expect_Line(lines[0], 0.5, 0.5, 1.5, 1.5);
    EXPECT_NE(Block_Records().find("\xAE"
                                   "1.41\xAF"),
              std::string::npos);
}

TEST_F(Chains, Drawing_Golden) {
    Set_Extended_Graphic_Mode(1);
    Set_Dimension_Style(8);
    Add({{1, 1}, {4, 1}, {2.5, 1}, {8, 1}});
    Draw_Dimension_Chain(&chain, "mm", 2, 0.5, 0.1, 1, -2);
    // Order 1 is drawn only here: a vertical chain at x = 9.5 whose points are not added in order
    // of y.
    Add({{9, 1}, {9, 4}, {9, 2}});
    Draw_Dimension_Chain(&chain, "cm", 1, 9.5, 0.1, 0.01, 0);
    Add({{1, 2}, {3, 4.2}, {2, 3.3}});
    Draw_Inclined_Dimension_Chain(&chain, "m", 1, 2, M_PI / 4, 0.1, 1, 0);
    Expect_Golden_Drawing("chains_drawing");
}

} // namespace
