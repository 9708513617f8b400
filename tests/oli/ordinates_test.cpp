/*
 * Checks ordinate diagrams by reading back the records they put into the graphic block. The
 * fixture supplies the block; a test that draws a second diagram points Plot_Writer->block at a
 * fresh stream, so that the texts of the two do not mix. The expected texts stand in the order of
 * writing: tick labels, then the axis label, then the caption.
 */
#include "oli/ordinates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"

namespace {

using Ordinates = Drawing_Test;

TEST_F(Ordinates, Refusals_Write_Nothing) {
    const double st[101] = {0, 1, 2};
    double ord[101] = {1, 2, 3};
    EXPECT_EQ(Draw_Ordinate_Diagram(0, 0, 10, 6, st, ord, 1, "N", "", 0.3), 0);
    EXPECT_EQ(Draw_Ordinate_Diagram(0, 0, 10, 6, st, ord, 0, "N", "", 0.3), 0);
    double wide[101];
    for (int i = 0; i < 101; i++)
        wide[i] = i;
    // The stations rise evenly by 1 here, so the count of 101 is what gets refused.
    EXPECT_EQ(Draw_Ordinate_Diagram(0, 0, 10, 6, wide, ord, 101, "N", "", 0.3), 0);
    const double close[3] = {0, 0.05, 0.09};
    EXPECT_EQ(Draw_Ordinate_Diagram(0, 0, 10, 6, close, ord, 3, "N", "", 0.3), 0);
    EXPECT_EQ(Draw_Ordinate_Diagram(0, 0, 0.3, 6, st, ord, 3, "N", "", 0.3), 0);   // W < 0.1
    EXPECT_EQ(Draw_Ordinate_Diagram(0, 0, 10, 0.4, st, ord, 3, "N", "x", 0.3), 0); // caption
    EXPECT_EQ(Draw_Equidistant_Ordinate_Diagram(0, 0, 10, 6, 0, 0.05, ord, 3, "N", "", 0.3), 0);
    EXPECT_EQ(Draw_Equidistant_Ordinate_Diagram(0, 0, 10, 6, 0, 1, ord, 1, "N", "", 0.3), 0);
    // One check covers the whole series: a refusal must come before the first record is written.
    EXPECT_EQ(Block_Records(), "");
}

TEST_F(Ordinates, Positive_Diagram) {
    const double st[3] = {0, 1, 2};
    double ord[3] = {2, 5, 3};
    // The base line stands for the smallest ordinate, 2, not for zero. The scale is (10 - 0.26) /
    // (5 - 2) = 3.246667 per unit, so ordinate 3 lies at 3.506667; stations 0 to 2 spread over the
    // height 6. The base value itself gets no tick label, hence 3, 4, 5.
    EXPECT_EQ(Draw_Ordinate_Diagram(0, 0, 10, 6, st, ord, 3, "N [kN]", "", 0.3), 1);
    std::string r = Block_Records();
    // Base line at xa = 0.26; ordinate 5 at 0.26 + 3 * 3.2467 = 10.
    EXPECT_NE(r.find(" 18 5 0.260000 0.000000 0.260000 0.000000 10.000000 3.000000 "
                     "3.506667 6.000000 0.260000 6.000000 \n"),
              std::string::npos);
    EXPECT_NE(r.find(" 1  0.260000 0.000000 0.260000 6.000000\n"), std::string::npos);
    auto texts = Texts_Of(r);
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "4", "5", "N [kN]"}));
    EXPECT_NE(r.find(" 14 90.000000 0\n"), std::string::npos); // the turned axis label
}

TEST_F(Ordinates, Mixed_And_Negative_Diagrams) {
    const double st[2] = {0, 1};
    double mixed[2] = {-1, 2};
    Draw_Ordinate_Diagram(0, 0, 10, 6, st, mixed, 2, "M", "", 0.3);
    // With both signs present the zero label comes first, then the negative ticks, then the
    // positive ones.
    EXPECT_EQ(Texts_Of(Block_Records()), (std::vector<std::string>{"0", "-1", "1", "2", "M"}));

    Memory_Stream negative;
    Plot_Writer->block = negative.stream;
    double neg[2] = {-4, -1};
    Draw_Ordinate_Diagram(0, 0, 10, 6, st, neg, 2, "V", "", 0.3);
    // Negative ticks are labelled from the base axis at the right edge outwards.
    EXPECT_EQ(Texts_Of(negative.Text()), (std::vector<std::string>{"-1", "-2", "-3", "-4", "V"}));
    EXPECT_NE(negative.Text().find(" 1  10.000000 0.000000 10.000000 6.000000\n"),
              std::string::npos); // the base axis at x2
}

// Equal ordinates have no range to scale by, so the call changes the caller's array: the first and
// last values become 0 and the ticks run from 0 to 3. If all values are zero there is still no
// range, and just the axis label and caption are written, without a polygon.
TEST_F(Ordinates, Equal_Ordinates_Start_From_Zero) {
    const double st[3] = {0, 1, 2};
    double ord[3] = {3, 3, 3};
    Draw_Ordinate_Diagram(0, 0, 10, 6, st, ord, 3, "N", "", 0.3);
    EXPECT_EQ(ord[0], 0.0);
    EXPECT_EQ(ord[1], 3.0);
    EXPECT_EQ(ord[2], 0.0);
    EXPECT_EQ(Texts_Of(Block_Records()), (std::vector<std::string>{"1", "2", "3", "N"}));

    Memory_Stream zero;
    Plot_Writer->block = zero.stream;
    double zeros[3] = {0, 0, 0};
    Draw_Ordinate_Diagram(0, 0, 10, 6, st, zeros, 3, "N", "unten", 0.3);
    EXPECT_EQ(Count(zero.Text(), " 18 "), 0);
    EXPECT_EQ(Texts_Of(zero.Text()), (std::vector<std::string>{"N", "unten"}));
}

TEST_F(Ordinates, Step_And_Format_From_The_Range) {
    struct Case {
        double high;
        const char *first_tick;
    };
    // Ranges from 0: 37 gives ticks of 10, 0.84 of 0.4 ("%.1lf"), 0.084 of
    // 0.04 ("%.2lf").
    const Case cases[] = {{37, "10"}, {0.84, "0.4"}, {0.084, "0.04"}, {3, "1"}};
    for (const Case &c : cases) {
        Memory_Stream out;
        Plot_Writer->block = out.stream;
        const double st[2] = {0, 1};
        double ord[2] = {0, c.high};
        Draw_Ordinate_Diagram(0, 0, 10, 6, st, ord, 2, "", "", 0.3);
        auto texts = Texts_Of(out.Text());
        ASSERT_FALSE(texts.empty());
        // The range starts at 0, which gets no label, so the first text is one tick step and shows
        // both the step and its number format.
        EXPECT_EQ(texts[0], c.first_tick) << c.high;
    }
}

// Two diagrams side by side in one block: uneven stations with both signs on the left, equidistant
// negative ordinates on the right.
TEST_F(Ordinates, Drawing_Golden) {
    Set_Extended_Graphic_Mode(1);
    const double st[4] = {0, 0.5, 1.5, 2};
    double ord[4] = {-12, 8, 25, 3};
    Draw_Ordinate_Diagram(0.2, 0.2, 4.5, 4.8, st, ord, 4, "M [kNm]", "Stütze", 0.25);
    double eq[5] = {-0.4, -0.9, -0.2, -0.6, -0.3};
    Draw_Equidistant_Ordinate_Diagram(5.2, 0.2, 9.8, 4.8, 0, 3, eq, 5, "V [kN]", "Riegel", 0.25);
    Expect_Golden_Drawing("ordinates_drawing");
}

} // namespace
