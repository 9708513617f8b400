// Sketch palette and the two primitives: colours reach the open graphic block only for
// set slots, a line with a negative pen writes nothing, a circle always gets its outline.
#include "oli/sketch_palette.h"
#include "widgets/screen_colours.h"
#include "oli/sketch_primitives.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "oli/graphic_block.h"
#include "tests/support/test_files.h"

namespace {

// What the calls write into a graphic block opened in extended mode.
std::string Drawn(void (*draw)()) {
    return test_files::Written([&](FILE *list) {
        Open_Graphic_Block(list, 0, 100, 100, 0, 0.1, 0.1, 0, nullptr);
        Set_Extended_Graphic_Mode(1);
        draw();
        Plot_Writer->block = nullptr;
    });
}

std::string After_Open() {
    return Drawn([] {});
}

bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

TEST(SketchPalette, SlotsAfterInitialisation) {
    Init_Sketch_Palette();
    EXPECT_EQ(171, Sketch_Palette[19].red);
    EXPECT_EQ(12, Sketch_Palette[19].green);
    EXPECT_EQ(36, Sketch_Palette[19].blue);
    EXPECT_EQ(-1, Sketch_Palette[25].red);
    EXPECT_EQ(13, Sketch_Brown);
    EXPECT_EQ(6, Sketch_Blue);
    int r = -5, g = -5, b = -5;
    EXPECT_EQ(0, Get_Sketch_Palette_Colour(19, &r, &g, &b));
    EXPECT_EQ(171, r);
    EXPECT_EQ(12, g);
    EXPECT_EQ(36, b);
    for (int slot : {25, 30, -1}) {
        r = g = b = -5;
        EXPECT_EQ(1, Get_Sketch_Palette_Colour(slot, &r, &g, &b)) << slot;
        EXPECT_EQ(0, r);
        EXPECT_EQ(0, g);
        EXPECT_EQ(0, b);
    }
    // Slot 29 is never written: it keeps black.
    EXPECT_EQ(0, Get_Sketch_Palette_Colour(29, &r, &g, &b));
    EXPECT_EQ(0, r + g + b);
}

TEST(SketchPalette, FillPatternsAndStyle) {
    Init_Sketch_Palette();
    Init_Sketch_Style();
    EXPECT_EQ(34, Sketch_Fill_1);
    EXPECT_EQ(43, Sketch_Fill_2);
    EXPECT_EQ(26, Sketch_Fill_3);
    EXPECT_EQ(59, Sketch_Fill_4);
    const int expected[SKETCH_STYLE_SIZE][2] = {{26, 13}, {43, 5},  {34, 6},  {59, 2},
                                                {59, 10}, {43, 16}, {26, 15}, {34, 6}};
    for (int i = 0; i < SKETCH_STYLE_SIZE; ++i) {
        EXPECT_EQ(expected[i][0], Sketch_Style[i].fill_pattern) << i;
        EXPECT_EQ(expected[i][1], Sketch_Style[i].fill_slot) << i;
    }
    int first = -1, second = -1;
    Get_Sketch_Default_Slots(&first, &second);
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);
    Set_Sketch_Default_Slots(4, 5);
    Get_Sketch_Default_Slots(&first, &second);
    EXPECT_EQ(4, first);
    EXPECT_EQ(5, second);
}

TEST(SketchPalette, ColourOnlyForSetSlots) {
    Init_Sketch_Palette();
    std::string opened = After_Open();
    for (void (*draw)() : {+[] { Set_Sketch_Colour(30); }, +[] { Set_Sketch_Colour(-1); },
                           +[] { Set_Sketch_Colour(20); }})
        EXPECT_EQ(opened, Drawn(draw));
    std::string brown = Drawn([] { Set_Sketch_Colour(13); });
    EXPECT_TRUE(Contains(brown, "\n50 128 64 0\n")) << brown;
}

// The indices come from the GUI library's nearest colour: computing them again changes
// nothing, and the two browns are separate entries of the same colour.
TEST(ScreenColours, SecondInitialisationGivesTheSameIndices) {
    Reset_Screen_Colours();
    Init_Screen_Colours();
    Screen_Colour_Set first = Screen_Colours;
    Init_Screen_Colours();
    EXPECT_EQ(0, memcmp(&first, &Screen_Colours, sizeof first));
    EXPECT_EQ(Screen_Colours.brown, Screen_Colours.brown_2);
    EXPECT_NE(Screen_Colours.black, Screen_Colours.white);
    Set_Environment_Colour(7);
    EXPECT_EQ(7, Screen_Colours.environment);
    Reset_Screen_Colours();
}

TEST(ScreenColours, FieldTableStartsAtZeroAndWraps) {
    Reset_Sheet_Field_Table();
    EXPECT_EQ(0, Add_Sheet_Field(Field_Enabled));
    EXPECT_EQ(Field_Enabled, Sheet_Fields.state[0]);
    for (int i = 1; i < SHEET_FIELD_COUNT; ++i)
        EXPECT_EQ(i, Add_Sheet_Field(Field_Disabled));
    EXPECT_EQ(999, Sheet_Fields.current);
    // The 1001st field lands in entry 0 again.
    EXPECT_EQ(0, Add_Sheet_Field(Field_Disabled));
    EXPECT_EQ(Field_Disabled, Sheet_Fields.state[0]);
    Reset_Sheet_Field_Table();
    EXPECT_EQ(-1, Sheet_Fields.current);
    EXPECT_EQ(0, Sheet_Fields.state[0]);
    Reset_Screen_Colours();
}

TEST(SketchPrimitives, LineAndCircle) {
    Init_Sketch_Palette();
    std::string opened = After_Open();
    EXPECT_EQ(opened, Drawn([] { Draw_Sketch_Line(0, 0, 10, 10, 6, -1); }));
    EXPECT_EQ(opened, Drawn([] { Draw_Sketch_Line(0, 0, 10, 10, -1, 2); }));
    EXPECT_TRUE(Contains(Drawn([] { Draw_Sketch_Line(0, 0, 10, 10, 6, 3); }), " 4 3\n"));
    // No pen and no outline slot: the outline is drawn all the same.
    std::string circle = Drawn([] { Draw_Sketch_Circle(50, 50, 10, -1, 0, -1, -1); });
    EXPECT_GT(circle.size(), opened.size());
}

} // namespace
