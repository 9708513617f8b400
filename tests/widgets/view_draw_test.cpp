// Drawing a view area: what each item draws, where, and when it is skipped.
#include "widgets/view_draw.h"

#include "platform/ruvogrft.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/view_internal.h"

namespace {

using widget_test::Called;
using widget_test::Calls_Of;

struct ViewDraw : widget_test::Sheet {
    int slot = -1;
    void SetUp() override {
        widget_test::Sheet::SetUp();
        slot = Create_Scrollable_View_Area(100, 50, 500, 350, 0, 0);
    }
    void Draw() {
        Clear_Platform_Calls();
        Show_View_Area(slot);
    }
};

TEST_F(ViewDraw, AreaIsFramedClippedAndBuffered) {
    Draw();
    auto calls = Platform_Calls();
    EXPECT_TRUE(Called("Draw_Funny_Area_to_PS(4, 98, 48, 502, 352, 0)"));
    EXPECT_TRUE(Called("pxView(100, 50, 500, 350)"));
    EXPECT_TRUE(Called("pxBuff(-1)"));
    EXPECT_TRUE(Called("pxFgc(15793151)")); // 255, 251, 240
    EXPECT_TRUE(Called("pxRect(100, 50, 500, 350)"));
    EXPECT_EQ(Last_Platform_Call("pxView"), "pxView(0, 0, 1023, 767)"); // clip restored
}

TEST_F(ViewDraw, TextsBelowTheAreaAreSkippedFromThirteenPixels) {
    Add_Text_to_View_Area(slot, 10, 310, "ten", 4096, 0, 0);      // baseline 10 below
    Add_Text_to_View_Area(slot, 10, 313, "thirteen", 4096, 0, 0); // 13 below
    Draw();
    EXPECT_TRUE(Called("pxText(110, 360, \"ten\", -1)"));
    EXPECT_EQ(Count_Platform_Calls("pxText"), 1);
}

TEST_F(ViewDraw, ShadedAndBoldTexts) {
    Add_Text_to_View_Area(slot, 10, 20, "s", 4096 | VIEW_FONT_SHADED, 0, 0);
    Add_Text_to_View_Area(slot, 10, 40, "b", 4096 | VIEW_FONT_BOLD, 0, 0);
    Draw();
    // Background 255, 251, 240 x 0.65 + black x 0.35, truncated.
    EXPECT_TRUE(Called("Nearest_RGB_Color(165, 163, 156)"));
    EXPECT_EQ(Calls_Of("pxText"), (std::vector<std::string>{
                                      "pxText(111, 70, \"s\", -1)", "pxText(110, 70, \"s\", -1)",
                                      "pxText(110, 90, \"b\", -1)", "pxText(111, 90, \"b\", -1)"}));
}

TEST_F(ViewDraw, CheckBoxAndRadioGlyphs) {
    int on = 1, choice = 2;
    Add_Check_Box_to_View_Area(slot, 40, 30, "Steife", 4096, 0, &on, nullptr);
    Add_Radio_Button_to_View_Area(slot, 40, 60, "A", 4096, 0, 1, &choice, nullptr);
    Draw();
    EXPECT_TRUE(Called("pxMask(120, 70, 132, 82, FFF8 FFF8 C018 C058 C0D8 D1D8 DB98 DF18 CE18 "
                       "C418 C018 FFF8 FFF8, 2)"));
    EXPECT_TRUE(Called("pxMask(120, 100, 131, 111, 0F00 3FC0 70E0 6060 C030 C030 C030 C030 6060 "
                       "70E0 3FC0 0F00, 2)"));
}

TEST_F(ViewDraw, ChoiceImagesReplaceTheMasks) {
    static const unsigned char bits[2] = {0xFF, 0xFF};
    static const int palette[1] = {0};
    TreeView_Image set = {8, 2, 1, palette, bits}, clear = {8, 2, 1, palette, bits};
    int on = 1;
    Add_Check_Box_to_View_Area(slot, 40, 30, "x", 4096, 0, &on, nullptr);
    Set_Last_Choice_Images(slot, &set, &clear);
    Draw();
    EXPECT_EQ(Count_Platform_Calls("pxMask"), 0);
    EXPECT_TRUE(Called("Draw_TreeViewImage(image, 127, 77, 0)"));
}

TEST_F(ViewDraw, DisabledNumberFieldShowsItsDisabledText) {
    double value = 3.5;
    int enabled = 0;
    Add_Float_Field_to_View_Area(slot, 20, 30, &value, "%5.1f", 4096, 255, &enabled);
    Set_Last_Field_Disabled_Text(slot, "--");
    Draw();
    EXPECT_FALSE(Called("pxFgc(16777215)")); // no white box
    EXPECT_TRUE(Called("pxText(120, 80, \"--\", -1)"));
    EXPECT_TRUE(Called("pxFgc(12500670)")); // grey frame 190, 190, 190
    enabled = 1;
    Draw();
    EXPECT_TRUE(Called("pxText(120, 80, \"  3.5\", -1)"));
    EXPECT_TRUE(Called("pxRect(114, 67, 164, 85)")); // width 37 made even: 38
}

TEST_F(ViewDraw, DropDownWithAValueOutsideItsTableDrawsNoEntry) {
    Drop_Down_Entry entries[2] = {{0, "S235"}, {0, "S355"}};
    int value = 1;
    Add_Drop_Down_to_View_Area(slot, 20, 30, entries, 4096, 6, 2, &value, nullptr);
    Draw();
    EXPECT_TRUE(Called("pxText(120, 80, \"S355\", -1)"));
    value = 9;
    Draw();
    EXPECT_EQ(Count_Platform_Calls("pxText"), 0);
    EXPECT_TRUE(Called("pxMask(178, 70, 190, 82, FFF8 8008 8008 8008 8008 BFE8 9FC8 8F88 8708 "
                       "8208 8008 8008 FFF8, 2)"));
}

TEST_F(ViewDraw, CallbackDrawsOnlyASlotInUseActiveWithItsHandle) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    int handle = area->handle;
    Clear_Platform_Calls();
    Draw_View_Area_Callback(handle + 1, 0, 0, 100, 50, 500, 350, area);
    Set_View_Area_Activity(slot, 0);
    Draw_View_Area_Callback(handle, 0, 0, 100, 50, 500, 350, area);
    EXPECT_EQ(Count_Platform_Calls("pxBuff"), 0);
    Set_View_Area_Activity(slot, 1);
    Clear_Platform_Calls();
    Draw_View_Area_Callback(handle, 0, 0, 100, 50, 500, 350, area);
    EXPECT_EQ(Count_Platform_Calls("pxBuff"), 2);
    Release_View_Area(slot);
    Clear_Platform_Calls();
    Draw_View_Area_Callback(handle, 0, 0, 100, 50, 500, 350, area);
    int outside = 0;
    Draw_View_Area_Callback(handle, 0, 0, 100, 50, 500, 350, &outside);
    EXPECT_EQ(Count_Platform_Calls("pxBuff"), 0);
}

TEST_F(ViewDraw, TooltipStaysOnTheScreen) {
    widget_test::Queue({"move 1020 760"});
    Get_Mouse_Event();
    GetYRDMessage(YRD_MOVE, nullptr);
    Draw_Tooltip_Box("Hilfe\nzweite Zeile");
    // Widest line 93 + 10, two lines of 14 + 5: moved to end at 1015, 759.
    EXPECT_TRUE(Called("Save_Screen_Rectangle(912, 726, 1015, 759)"));
    EXPECT_TRUE(Called("pxText(917, 740, \"Hilfe\", 5)"));
    Hide_Tooltip_Box();
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
    Hide_Tooltip_Box();
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
}

TEST_F(ViewDraw, CaptionedAreaWithoutColoursDrawsOnlyItsFrame) {
    Clear_Platform_Calls();
    Draw_Captioned_Area(10, 10, 200, 100, "Titel", 0, 3, -1, -10000, -10000);
    EXPECT_EQ(Count_Platform_Calls("Draw_Funny_Area_to_PS"), 1);
    EXPECT_EQ(Count_Platform_Calls("pxRect"), 0);
    EXPECT_EQ(Count_Platform_Calls("pxBTxt"), 0);
    Draw_Captioned_Area(10, 10, 200, 100, "Titel", 0, 3, -1, 0, 0xFFFFFF);
    EXPECT_TRUE(Called("pxRect(12, 12, 198, 98)"));
    EXPECT_TRUE(Called("pxBTxt(15, 10, 197, 100, \"Titel\", 5, 0)"));
}

} // namespace
