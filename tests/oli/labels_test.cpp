/*
 * Checks boxed and circled labels and the fill pattern chart, through the records they write to
 * the list. Small cases compare single records with worked coordinates, while the golden tests
 * compare a whole drawing with stored output. The tests share the global Plot_Writer, whose block
 * stream receives the label records.
 */
#include "oli/labels.h"

#include <gtest/gtest.h>

#include "base/component_files.h"
#include "graphic_block_fixture.h"
#include "oli/graphic_block.h"
#include "platform/recording.h"
#include "tests/support/test_files.h"

namespace {

using Labels = Drawing_Test;

TEST_F(Labels, Box_Proportions) {
    Open_Graphic_Block_Plain(Plot_Writer->block, 0, 0, 10, 5, 1, 0.5);
    Draw_Boxed_Text(2, 2, 0.25, "A"); // e = 0.8 * 0.25 / 0.5 = 0.4: a square of 0.8
    std::string records = Block_Records();
    // The scales are 1 in x and 0.5 in y, so the centre (2, 2) lands at (2, 1). The half side 0.4
    // stays 0.4 in x but becomes 0.2 in y, with the upper edge written first.
    EXPECT_NE(records.find(" 24  1.600000 1.200000 2.400000 0.800000\n"), std::string::npos);
    Draw_Boxed_Text(2, 2, 0.25, "ABCDE"); // half width 0.8 * e * 5 = 4 e
    EXPECT_NE(Block_Records().find(" 24  0.400000 1.200000 3.600000 0.800000\n"),
              std::string::npos);
}

TEST_F(Labels, Empty_Circle) {
    Draw_Circled_Text(1, 1, 0.3, 1, "");
    // Diameter 0: every corner on the centre.
    EXPECT_NE(Block_Records().find(" 18 32 1.000000 1.000000 1.000000 1.000000 "),
              std::string::npos);
}

TEST_F(Labels, Drawing_Golden) {
    Set_Extended_Graphic_Mode(1);
    Draw_Boxed_Text(1, 1, 0.3, "1");
    Draw_Boxed_Number(3, 1, 0.3, 42);
    Draw_Boxed_Text_Scaled(6, 1, 0.3, 2, "Pos. 3");
    Draw_Circled_Text(1, 3.5, 0.3, 1, "A");
    Draw_Circled_Number(4, 3.5, 0.3, 1, 12);
    Set_Fill_Switch(0);
    Draw_Boxed_Text(8, 3.5, 0.2, "aus");
    Expect_Golden_Drawing("labels_drawing");
}

TEST_F(Labels, Fill_Pattern_Chart_Golden) {
    Memory_Stream list;
    Write_Fill_Pattern_Chart(list.stream);
    std::string text = list.Text();
    size_t block = text.find("#SHOWGRAFIC\n");
    // Stops here if the block is absent, since substr with npos as its start would throw.
    ASSERT_NE(block, std::string::npos);
    EXPECT_NE(text.substr(0, block).find("Auswahl an F\x81llmustern"), std::string::npos);
    // 74 is the exact length of the expected header, so the comparison ends with the " 20  0"
    // record.
    EXPECT_EQ(text.substr(block, 74), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                                      "0.000000 15.000000 26.000000 0.000000\n 20  0\n");
    Expect_Golden("labels_fill_chart.oli", text.substr(block));
}

TEST_F(Labels, Show_Fill_Pattern_Chart_Writes_The_Component_File) {
    test_files::Temp_Directory dir;
    std::string stem = dir.File("POS");
    Set_Component_Path(stem.c_str());
    FILE *before = Plot_Writer->block;
    Clear_Platform_Calls();
    Show_Fill_Pattern_Chart();
    // The chart goes to a file of its own, and later drawing must still reach the block that was
    // open before.
    EXPECT_EQ(Plot_Writer->block, before);
    EXPECT_STREQ(Plot_Writer->fill_chart_name, (stem + ".TMP").c_str());
    EXPECT_EQ(Count_Platform_Calls("Quick_OLI_View"), 1);
    FILE *f = fopen((stem + ".TMP").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    fclose(f);
    Set_Component_Path(nullptr);
}

} // namespace
