// Picture buttons: blank faces, the zoom animation and the visual-check button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/widgets/widget_fixture.h"
#include "widgets/palettes.h"

using widget_test::Calls_Of;
using widget_test::Called;

namespace {

struct Palettes : widget_test::Sheet {
    void SetUp() override {
        widget_test::Sheet::SetUp();
        Clear_Platform_Calls();
    }
};

TEST(Blank_Button_Face, Width_Twenty_Has_Three_Zero_Bytes) {
    Button_Face_Raster face;
    ASSERT_EQ(Init_Blank_Button_Face(&face, 20, 17), 0);
    EXPECT_EQ(face.width, 20);
    EXPECT_EQ(face.height, 17);
    EXPECT_EQ(face.bytes_per_row, 0);
    ASSERT_NE(face.bits, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(face.bits[i], 0) << i;
    Free_Blank_Button_Face(&face);
    EXPECT_EQ(face.bits, nullptr);
}

TEST_F(Palettes, Zoom_Rectangle_Draws_Seven_XOR_Frames_Twice) {
    pxFgc(4711);
    Clear_Platform_Calls();
    Animate_Zoom_Rectangle(100, 100, 106, 106, 10, 20, 610, 320);
    const auto &calls = Platform_Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "pxFgc(1)");
    EXPECT_EQ(calls[1], "pxSBop(3)");
    EXPECT_EQ(Count_Platform_Calls("pxLine"), 7 * 8);
    EXPECT_EQ(Count_Platform_Calls("pxFlsh"), 7);
    EXPECT_EQ(Calls_Of("YRDSleep"), std::vector<std::string>(7, "YRDSleep(10)"));
    // The first frame is the start rectangle, the last one the end rectangle: 6 x 0.16666667
    // is a hair above 1, so a shrinking coordinate is cut one pixel further out.
    auto lines = Calls_Of("pxLine");
    EXPECT_EQ(lines[0], "pxLine(100, 100, 106, 100)");
    EXPECT_EQ(lines[4], lines[0]); // drawn again: erased
    EXPECT_EQ(lines[48], "pxLine(9, 19, 610, 19)");
    EXPECT_EQ(calls[calls.size() - 2], "pxFgc(4711)");
    EXPECT_EQ(calls.back(), "pxSBop(0)");
}

TEST_F(Palettes, Visual_Check_Button_Carries_The_Eye_And_Its_Tooltip) {
    int button = Add_Visual_Check_Button(40, 50, 17);
    EXPECT_TRUE(Called("Add_Single_Button_to_PS(40, 50, 1, 17, 0, face, 0)"));
    EXPECT_TRUE(Called("Reset_Button_Frame(" + std::to_string(button) + ")"));
    EXPECT_NE(Last_Platform_Call("Set_Comment_to_Button_PS").find("optische Kontrolle"),
              std::string::npos);
    const Button_Face_Raster *eye = Visual_Check_Eye_Raster();
    EXPECT_EQ(eye->width, 35);
    EXPECT_EQ(eye->height, 20);
    EXPECT_EQ(eye->bytes_per_row, 5);
    // Row 8: 01FF83C000, row 13: 03ADCC0000.
    EXPECT_EQ(eye->bits[7 * 5 + 1], 0xFF);
    EXPECT_EQ(eye->bits[7 * 5 + 3], 0xC0);
    EXPECT_EQ(eye->bits[12 * 5 + 1], 0xAD);
}

} // namespace
