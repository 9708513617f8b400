#include "oli/load_symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"

namespace {

using Load_Symbols = Drawing_Test;

// The first corners (tips) of the record-18 heads in order.
static std::vector<std::pair<double, double>> Tips(const std::string &text) {
    std::vector<std::pair<double, double>> tips;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        double x, y;
        if (sscanf(line.c_str(), " 18 3 %lf %lf", &x, &y) == 2)
            tips.push_back({x, y});
    }
    return tips;
}

TEST_F(Load_Symbols, Uniform_Line_Load) {
    Draw_Uniform_Line_Load(0, 0, 2, 0, 0.5, 0.25, "q = 5 kN/m");
    std::string r = Block_Records();
    auto tips = Tips(r);
    ASSERT_EQ(tips.size(), 11u);
    for (int i = 0; i <= 10; i++) {
        EXPECT_NEAR(tips[i].first, 0.2 * i, 1e-6);
        EXPECT_NEAR(tips[i].second, 0, 1e-6);
    }
    // Shaft from the head's base (0.075 above the tip) to the tail at 0.5.
    EXPECT_NE(r.find(" 1  0.000000 0.075000 0.000000 0.500000\n"), std::string::npos);
    EXPECT_NE(r.find(" 1  0.000000 0.500000 2.000000 0.500000\n"), std::string::npos);
    // Label box: 1.3 th high, 0.75 th per character wide, centred at (1, 0.25).
    EXPECT_NE(r.find(" 24  0.062500 0.412500 1.937500 0.087500\n"), std::string::npos);
    EXPECT_NE(r.find(" 10 1.000000 0.250000 1.000000 0.250000 210 "), std::string::npos);
    EXPECT_EQ(Count(r, " 202 \xAE\xAF"), 11); // the empty texts at the tails

    Memory_Stream shorter;
    Plot_Writer->block = shorter.stream;
    Draw_Uniform_Line_Load(0, 0, 0.3, 0, 0.5, 0.25, "q");
    tips = Tips(shorter.Text());
    ASSERT_EQ(tips.size(), 3u); // one interval raised to two
    EXPECT_NEAR(tips[1].first, 0.15, 1e-6);

    Memory_Stream vertical;
    Plot_Writer->block = vertical.stream;
    Draw_Uniform_Line_Load(1, 0, 1, 2, 0.5, 0.25, "q");
    EXPECT_EQ(vertical.Text(), "");
}

TEST_F(Load_Symbols, Trapezoidal_Line_Load) {
    Draw_Trapezoidal_Line_Load(0, 0, 4, 0, 1, 2, 0.25, "q");
    std::string r = Block_Records();
    auto lines = Lines_Of(r);
    // Shafts from 0.15 g above the tips to the tails at g = 1, 1.5, 2.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_NEAR(lines[0][3], 1.0, 1e-6);
    EXPECT_NEAR(lines[1][0], 2.0, 1e-6);
    EXPECT_NEAR(lines[1][1], 0.225, 1e-6);
    EXPECT_NEAR(lines[1][3], 1.5, 1e-6);
    EXPECT_NEAR(lines[2][3], 2.0, 1e-6);
    EXPECT_NE(r.find(" 1  0.000000 1.000000 4.000000 2.000000\n"), std::string::npos);
    EXPECT_EQ(Count(r, " 10 "), 1);                                 // only the label
    EXPECT_NE(r.find(" 10 2.000000 1.250000 "), std::string::npos); // (0 + 0 + 2.5) / 2
}

TEST_F(Load_Symbols, Horizontal_Member_Load) {
    Draw_Horizontal_Member_Load(0, 0, 0, 400, 50, 50);
    auto lines = Lines_Of(Block_Records());
    ASSERT_EQ(lines.size(), 2u + 3u * 3u);
    EXPECT_EQ(lines[0], (std::vector<double>{0, 0, 0, -400}));
    EXPECT_EQ(lines[1], (std::vector<double>{-50, 0, -50, -400}));
    for (int i = 0; i < 3; i++) {
        const auto &shaft = lines[2 + 3 * i];
        EXPECT_NEAR(shaft[0], 0, 1e-9); // tip on the member
        EXPECT_NEAR(shaft[1], -200.0 * i, 1e-9);
        EXPECT_NEAR(shaft[2], -50, 1e-9); // tail at x = -50: pointing +x
        EXPECT_NEAR(shaft[3], -200.0 * i, 1e-9);
    }
}

TEST_F(Load_Symbols, Axial_Member_Load) {
    Draw_Axial_Member_Load(0, 0, 600, 0, 10, 0);
    auto lines = Lines_Of(Block_Records());
    ASSERT_EQ(lines.size(), 1u + 3u * 3u);
    for (int i = 0; i < 3; i++) {
        const auto &shaft = lines[1 + 3 * i];
        EXPECT_NEAR(shaft[0], 200.0 * (i + 1), 1e-9); // tip ahead
        EXPECT_NEAR(shaft[2], 200.0 * i, 1e-9);       // tail behind: pointing +x
    }
    Memory_Stream none;
    Plot_Writer->block = none.stream;
    Draw_Axial_Member_Load(0, 0, 600, 0, 0, 0);
    EXPECT_EQ(Lines_Of(none.Text()).size(), 1u); // the member only
}

TEST_F(Load_Symbols, Vertical_Member_Load_With_Negative_Values) {
    Draw_Vertical_Member_Load(0, 0, 400, 0, -30, -30);
    auto lines = Lines_Of(Block_Records());
    ASSERT_EQ(lines.size(), 2u + 3u * 3u);
    // The tails lie below the member as drawn; the heads point up onto it.
    EXPECT_NEAR(lines[2][1], 0, 1e-9);
    EXPECT_NEAR(lines[2][3], -30, 1e-9);
    EXPECT_GT(lines[3][3], -30); // a barb near the tip
}

// Members under 200 units had no interval and divided by zero.
TEST_F(Load_Symbols, Short_Members_Get_One_Interval) {
    Draw_Axial_Member_Load(0, 0, 150, 0, 10, 10);
    Draw_Normal_Member_Load(0, 0, 150, 0, 10, 20);
    Draw_Horizontal_Member_Load(0, 0, 0, 0, 10, 10);
    std::string r = Block_Records();
    EXPECT_EQ(r.find("nan"), std::string::npos);
    EXPECT_EQ(r.find("inf"), std::string::npos);
    auto lines = Lines_Of(r);
    EXPECT_EQ(lines.size(), (1u + 3u) + (2u + 6u) + (2u + 6u));
}

TEST_F(Load_Symbols, Drawing_Golden) {
    Open_Graphic_Block_Plain(Plot_Writer->block, -100, -1000, 1000, 100, 0.008, 0.004);
    Set_Extended_Graphic_Mode(1);
    Draw_Uniform_Line_Load(0, 0, 300, 0, 60, 0.2, "g = 2.5");
    Draw_Trapezoidal_Line_Load(400, 0, 900, 50, 40, 90, 0.2, "q");
    Draw_Axial_Member_Load(0, 400, 600, 300, 20, 0);
    Draw_Horizontal_Member_Load(700, 300, 700, 700, 50, 20);
    Draw_Vertical_Member_Load(0, 800, 400, 800, 40, 40);
    Draw_Normal_Member_Load(500, 900, 900, 700, 30, 60);
    Expect_Golden_Drawing("load_symbols_drawing");
}

} // namespace
