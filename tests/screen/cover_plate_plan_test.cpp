// Cover plate in plan: the plate, the inner plates' edges, the dashed beam ends and the two bolt
// groups placed from the plate's ends and long edges, and the y cursor it moves.
#include "screen/cover_plate_plan.h"

#include <cstdio>

#include "joint/splice_plate.h"
#include "tests/screen/screen_test_support.h"

namespace {

class CoverPlatePlan : public ScreenPicture {
  protected:
    void SetUp() override {
        ScreenPicture::SetUp();
        Reset_Cover_Plate_Plan();
        // Plate 400 long, 260 wide, inner plates 100 wide; M20-like bolts, two columns of one
        // pair on each beam end, 40 from the plate end and the long edges, 70 apart.
        Clear_Splice_Plate_Set(&set);
        set.has_outer_plate = 1;
        set.has_inner_plates = 1;
        set.outer_plate.l = 400;
        set.outer_plate.b = 260;
        set.inner_plate.b = 100;
        for (Splice_Bolt_Group *g : {&set.left_bolts, &set.right_bolts}) {
            g->row_count = 2;
            g->bolts_per_row = 1;
            g->fastener.d = 20;
            g->fastener.d_s = 30;
            g->fastener.d_p = 37;
            g->e1 = 40;
            g->p1 = 70;
            g->e2 = 40;
            g->p2 = 60;
        }
    }
    // Centres of the bolts drawn: each hexagon starts straight below its centre (radius
    // Round_To_Pixel(0.5 * 15) = 8 at s 0.5).
    static std::vector<std::string> Bolt_Centres(const std::vector<std::string> &calls, int r) {
        std::vector<std::string> out;
        for (const std::string &c : Only(calls, "pxFill(6, [")) {
            int x = 0, y = 0;
            if (sscanf(c.c_str(), "pxFill(6, [%d %d", &x, &y) == 2)
                out.push_back(std::to_string(x) + " " + std::to_string(y - r));
        }
        return out;
    }
    Splice_Plate_Set set;
};

TEST_F(CoverPlatePlan, PlateInnerEdgesBeamEndsAndBoltsAtHalfScale) {
    // s 0.5 on x_c 300 from y 100: the plate spans 300 -+ 100, 100 to 100 + 2 * 65; the inner
    // plates' edges lie 50 px inside the long edges; the gap 10 puts the beam ends 3 px either
    // side of x_c (Round_To_Pixel(2.5) = 3).
    int y = 100;
    auto calls = Calls([&] { Draw_Cover_Plate_Plan(300, &y, &set, 0.5, 10); });
    EXPECT_EQ(y, 230);
    auto fills = Only(calls, "pxFill(4, ");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0], "pxFill(4, [200 100, 400 100, 400 230, 200 230])");
    auto lines = Only(calls, "pxTkLn(");
    ASSERT_GE(lines.size(), 8u);
    const std::vector<std::string> edges = {
        "pxTkLn(200, 100, 400, 100, 2)", "pxTkLn(400, 100, 400, 230, 2)",
        "pxTkLn(400, 230, 200, 230, 2)", "pxTkLn(200, 230, 200, 100, 2)",
        "pxTkLn(200, 150, 400, 150, 2)", "pxTkLn(200, 180, 400, 180, 2)",
        "pxTkLn(297, 100, 297, 230, 1)", "pxTkLn(303, 100, 303, 230, 1)"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), edges);
    // The beam ends dashed (style 4 before, 0 after).
    auto styles = Only(calls, "pxSLn(");
    ASSERT_GE(styles.size(), 2u);
    EXPECT_EQ(styles[0], "pxSLn(4)");
    EXPECT_EQ(styles[1], "pxSLn(0)");
    // Left group from x 200 + 20, right from 400 - 20, columns 35 apart; each pair 20 inside
    // the long edges.
    const std::vector<std::string> bolts = {"220 120", "220 210", "255 120", "255 210",
                                            "380 120", "380 210", "345 120", "345 210"};
    EXPECT_EQ(Bolt_Centres(calls, 8), bolts);
}

TEST_F(CoverPlatePlan, EdgeCasesOfTheSetAndItsGroups) {
    // No plate: nothing drawn, y unchanged; nor at a scale below 0.001.
    int y = 100;
    set.has_outer_plate = 0;
    EXPECT_TRUE(Calls([&] { Draw_Cover_Plate_Plan(300, &y, &set, 0.5, 10); }).empty());
    EXPECT_EQ(y, 100);
    set.has_outer_plate = 1;
    EXPECT_TRUE(Calls([&] { Draw_Cover_Plate_Plan(300, &y, &set, 0.0005, 10); }).empty());
    EXPECT_EQ(y, 100);
    // Gap 0: one dashed line at x_c; no inner plates: no grey edges.
    set.has_inner_plates = 0;
    auto calls = Calls([&] { Draw_Cover_Plate_Plan(300, &y, &set, 0.5, 0); });
    auto lines = Only(calls, "pxTkLn(");
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "pxTkLn(300, 100, 300, 230, 1)");
    // An empty left group draws no bolts; the right one keeps its four.
    set.left_bolts.row_count = 0;
    y = 100;
    EXPECT_EQ(Bolt_Centres(Calls([&] { Draw_Cover_Plate_Plan(300, &y, &set, 0.5, 0); }), 8).size(),
              4u);
    set.left_bolts.row_count = 2;
    set.right_bolts.bolts_per_row = 0;
    y = 100;
    EXPECT_EQ(Bolt_Centres(Calls([&] { Draw_Cover_Plate_Plan(300, &y, &set, 0.5, 0); }), 8).size(),
              4u);
    // Edge distance half the breadth: both bolts of a pair on the centre line y 165.
    set.left_bolts.e2 = 130;
    set.left_bolts.row_count = 1;
    y = 100;
    const std::vector<std::string> pair = {"220 165", "220 165"};
    EXPECT_EQ(Bolt_Centres(Calls([&] { Draw_Cover_Plate_Plan(300, &y, &set, 0.5, 0); }), 8), pair);
    // The foreground colour survives.
    pxFgc(4242);
    Calls([&] { Draw_Cover_Plate_Plan(300, &y, &set, 0.5, 0); });
    EXPECT_EQ(Colour_Now(), 4242);
}

} // namespace
