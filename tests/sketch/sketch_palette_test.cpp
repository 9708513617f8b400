// Sketch palette and the two primitives: colours reach the open graphic block only for
// set slots, a line with a negative pen writes nothing, a circle always gets its outline.
#include "sketch/sketch_palette.h"

#include <string>

#include <gtest/gtest.h>

#include "oli/graphic_block.h"
#include "sketch/profile_sketch.h"
#include "tests/support/test_files.h"

namespace {

// What the calls write into a graphic block opened in extended mode.
std::string Drawn(void (*draw)()) {
    return test_files::Written([&](FILE *list) {
        Open_Graphic_Block(list, 0, 100, 100, 0, 0.1, 0.1, 0, nullptr);
        Set_Extended_Graphic_Mode(1);
        draw();
        Plot_Writer.block = nullptr;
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
}

TEST(SketchPalette, ColourOnlyForSetSlots) {
    Init_Sketch_Palette();
    std::string opened = After_Open();
    for (void (*draw)() : {+[] { Set_Sketch_Colour(30); }, +[] { Set_Sketch_Colour(-1); },
                           +[] { Set_Sketch_Colour(20); }})
        EXPECT_EQ(opened, Drawn(draw));
    std::string brown = Drawn([] { Set_Sketch_Colour(13); });
    EXPECT_TRUE(Contains(brown, "128 64 0")) << brown;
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

TEST(ProfileSketch, DrawsNothingYet) {
    Profile_Sketch_Request request;
    Clear_Profile_Sketch_Request(&request);
    EXPECT_EQ(nullptr, request.profile);
    EXPECT_EQ(0.0, request.scale);
    EXPECT_EQ(0.0, Draw_Sketch_Profile(&request, nullptr, 0, 1, 0));
}

} // namespace
