/*
 * Checks that a text call writes its text twice, as a numbered record in the graphic block stream
 * and as a "-text" command in the plot stream. The tests share the global Plot_Writer, whose
 * streams, rotation and text angle shape what later calls write. A test sets that state, draws,
 * and compares the text captured from both streams. Tests that swap in streams of their own read
 * the result from those instead.
 */
#include "oli/texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"

namespace {

using Texts = Drawing_Test;

// The keypad number places the anchor as on a number pad, 7 8 9 on top and 1 2 3 below. Values out
// of range fall back separately: (7, 4) keeps the code 226 of (2, 4) but gets the middle keypad 5,
// and (0, 9) gets 201 with 5.
TEST(Text_Alignment, Codes_Table) {
    struct Case {
        int vertical, horizontal, code, keypad;
    };
    const Case cases[] = {
        {0, 1, 204, 3}, {2, 3, 225, 7}, {1, 2, 225, 5}, {4, 4, 210, 5},
        {4, 1, 212, 6}, {2, 4, 226, 8}, {0, 4, 202, 2}, {0, 3, 201, 1},
        {4, 3, 209, 4}, {2, 1, 228, 9}, {7, 4, 226, 5}, {0, 9, 201, 5},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Get_Text_Alignment_Code(c.vertical, c.horizontal), c.code)
            << c.vertical << " " << c.horizontal;
        EXPECT_EQ(Get_Plot_Alignment_Number(c.vertical, c.horizontal), c.keypad)
            << c.vertical << " " << c.horizontal;
    }
}

TEST_F(Texts, Print_Aligned_Text_Writes_Code_And_Keypad) {
    Print_Aligned_Text(1, 2, 0, 1, "%d kN", 12);
    // The block record repeats the point and ends in the alignment code. The plot command carries
    // the length plus one, so the five characters of "12 kN" give 6.
    EXPECT_EQ(Block_Records(), " 9 1.000000 2.000000 1.000000 2.000000 204 «12 kN»\n");
    EXPECT_EQ(Plot_Entities(), "-text / 1 6 0 2 1 3 1.000000 2.000000 0.000000 1.2 0. 0.\n"
                               "    «12 kN»\n");
}

TEST_F(Texts, Reversed_Window_Mirrors_The_Plot_Y_Only) {
    // The scale of 2 turns (1, 3) into (2, 6) in the block, while the plot keeps the unscaled
    // point and mirrors y in the window: 10 - 3 = 7.
    Open_Graphic_Block(Plot_Writer->block, 0, 10, 10, 0, 2, 2, 0, nullptr);
    Draw_Text(1, 3, "A");
    std::string block = Block_Records();
    EXPECT_EQ(block.substr(block.rfind(" 2 ")), " 2 2.000000 6.000000 «A»\n");
    EXPECT_EQ(Plot_Entities(), "-text / 1 2 0 2 1 7 1.000000 7.000000 0. 1.2 0. 0.\n    «A»\n");
}

TEST_F(Texts, Angles_Relative_To_The_Block_Rotation) {
    // The block record holds the angle less the rotation, 30 - 10 = 20 degrees, and the plot holds
    // the sum, 30 + 10 = 40.
    Plot_Writer->rotation = 10 * M_PI / 180;
    Set_Text_Angle(30 * M_PI / 180);
    Draw_Rotated_Text(0, 0, "x");
    EXPECT_EQ(Block_Records().substr(0, 20), " 14 20.000000 0\n 3 0");
    EXPECT_NE(Plot_Entities().find(" 40.000000 1.2 0. 0.\n"), std::string::npos);
}

TEST_F(Texts, Empty_Long_And_Guillemet_Texts) {
    Draw_Text(0, 0, "");
    EXPECT_EQ(Block_Records(), " 2 0.000000 0.000000 «»\n");
    EXPECT_EQ(Plot_Entities().substr(0, 16), "-text / 1 1 0 2 ");

    std::string long_text(300, 'x');
    Memory_Stream block2, plot2;
    Plot_Writer->block = block2.stream;
    FILE *fixture_plot = Plot_Writer->plot;
    Plot_Writer->plot = plot2.stream;
    // The 300 characters are cut to 255 in the block, and the plot length follows the cut text:
    // 255 + 1 = 256.
    Print_Aligned_Rotated_Text(0, 0, 4, 4, "%s", long_text.c_str());
    EXPECT_NE(block2.Text().find("«" + std::string(255, 'x') + "»\n"), std::string::npos);
    EXPECT_EQ(plot2.Text().substr(0, 18), "-text / 1 256 0 2 ");

    // A » inside a text would end it early in both files: it is left out.
    Memory_Stream block3, plot3;
    Plot_Writer->block = block3.stream;
    Plot_Writer->plot = plot3.stream;
    // The literal is split because a hex escape takes in following hex digits, and b is one.
    Draw_Text_Centred(0, 0,
                      "a\xAF"
                      "b");
    Print_Aligned_Text(0, 0, 0, 0, "%s",
                       "\xAF\xAF"
                       "c");
    EXPECT_EQ(block3.Text(), " 9 0.000000 0.000000 0.000000 0.000000 210 «ab»\n"
                             " 9 0.000000 0.000000 0.000000 0.000000 201 «c»\n");
    EXPECT_EQ(plot3.Text().find("\xAF"
                                "b"),
              std::string::npos);
    // The length is counted after the removal: two characters left plus one gives 3.
    EXPECT_NE(plot3.Text().find("-text / 1 3 0 2 1 5 "), std::string::npos);
    Plot_Writer->plot = fixture_plot;
}

TEST_F(Texts, Null_Streams_Write_Nothing) {
    Plot_Writer->block = nullptr;
    FILE *fixture_plot = Plot_Writer->plot;
    Plot_Writer->plot = nullptr;
    Draw_Text(0, 0, "a");
    Print_Aligned_Rotated_Text(0, 0, 0, 0, "%s", "b");
    Plot_Writer->plot = fixture_plot;
    EXPECT_EQ(Block_Records(), "");
    EXPECT_EQ(Plot_Entities(), "");
}

TEST_F(Texts, Drawing_Golden) {
    Set_Plot_Font(3);
    Draw_Text(1, 1, "Träger");
    Draw_Text_Right_Centred(2, 1, "Stütze");
    Draw_Text_Centred(3, 1, "ß 50%");
    Draw_Vertical_Text_Centred(4, 1, "vertikal");
    Draw_Text_Centred_Top(5, 1, "oben");
    Draw_Text_Centred_Bottom(6, 1, "unten");
    Print_Aligned_Text(7, 1, 4, 3, "%.2f", 3.14159);
    Set_Text_Angle(M_PI / 4);
    Draw_Rotated_Text(1, 3, "45°");
    Draw_Aligned_Rotated_Text(3, 3, "mittig");
    Print_Aligned_Rotated_Text(5, 3, 2, 1, "M = %d kNm", 120);
    // A rotated block: angled texts are turned, straight ones are not.
    Open_Graphic_Block(Plot_Writer->block, 0, 5, 10, 0, 1, 1, 0.5, nullptr);
    Set_Text_Angle(0.25);
    Draw_Aligned_Rotated_Text(2, 2, "gedreht");
    Draw_Text(2, 2, "gerade");
    Print_Aligned_Text(2, 2, 0, 4, "%s", "Winkel");
    Expect_Golden_Drawing("texts_drawing");
}

} // namespace
