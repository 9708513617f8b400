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

// The image of the state stands in for the glyph: a button without an image for its state
// draws none (null), never a mask.
TEST_F(ViewDraw, ClearingAChoiceWithImagesSwapsTheImage) {
    static const unsigned char bits[2] = {0xFF, 0xFF};
    static const int palette[1] = {0};
    TreeView_Image image = {8, 2, 1, palette, bits};
    int on = 1, choice = 3;
    Add_Check_Box_to_View_Area(slot, 40, 30, "x", 4096, 0, &on, nullptr);
    Set_Last_Choice_Images(slot, &image, nullptr);
    Add_Radio_Button_to_View_Area(slot, 40, 60, "y", 4096, 0, 3, &choice, nullptr);
    Set_Last_Choice_Images(slot, nullptr, &image);
    Draw();
    EXPECT_EQ(Calls_Of("Draw_TreeViewImage"),
              (std::vector<std::string>{"Draw_TreeViewImage(image, 127, 77, 0)",
                                        "Draw_TreeViewImage(null, 127, 107, 0)"}));
    on = 0, choice = 1;
    Draw();
    EXPECT_EQ(Calls_Of("Draw_TreeViewImage"),
              (std::vector<std::string>{"Draw_TreeViewImage(null, 127, 77, 0)",
                                        "Draw_TreeViewImage(image, 127, 107, 0)"}));
    EXPECT_EQ(Count_Platform_Calls("pxMask"), 0);
}

// Disabled without a disabled text: the value itself, in the item's colour (not grey) and
// its own font; the disabled text is always in font 4096, whatever the field's font.
// A text field keeps the width it was made with when an edit leaves a shorter text than the
// padded one it held (a load combination's new name): its white and its frame stay where they
// were, not drawn around the new text alone.
TEST_F(ViewDraw, TextFieldKeepsItsWidthAfterAShorterEdit) {
    char name[41];
    snprintf(name, sizeof name, "%-40s", "LK 1 Eigengewicht + Schnee");
    Add_Text_Field_to_View_Area(slot, 20, 40, name, 0, 0, nullptr);
    Draw();
    const std::vector<std::string> rects = Calls_Of("pxRect"), lines = Calls_Of("pxLine");
    // 40 characters of 8 pixels less 3, made even, and 6 pixels either side.
    EXPECT_TRUE(Called("pxRect(114, 77, 444, 95)"));
    strcpy(name, "Wind"); // what the field editor leaves
    Draw();
    EXPECT_EQ(Calls_Of("pxRect"), rects);
    EXPECT_EQ(Calls_Of("pxLine"), lines);
    EXPECT_TRUE(Called("pxText(120, 90, \"Wind\", -1)"));
}

TEST_F(ViewDraw, DisabledNumberFieldKeepsTheItemsColourAndShowsItsValue) {
    double value = 12.25;
    int enabled = 0;
    Add_Float_Field_to_View_Area(slot, 20, 30, &value, "%6.2f", 0, 255, &enabled);
    Draw();
    EXPECT_EQ(Calls_Of("pxText"), std::vector<std::string>{"pxText(120, 80, \" 12.25\", -1)"});
    EXPECT_EQ(Last_Platform_Call("Pop_RFont"), "Pop_RFont(0)"); // the one the text is drawn in
    EXPECT_EQ(Count_Platform_Calls("pxRect"), 1); // the area's background only
    auto colours = Calls_Of("pxFgc");
    // Background, the text in 255, the grey frame, the colour restored.
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[1], "pxFgc(255)");
    EXPECT_EQ(colours[2], "pxFgc(12500670)");
    Set_Last_Field_Disabled_Text(slot, "aus");
    Draw();
    EXPECT_EQ(Calls_Of("pxText"), std::vector<std::string>{"pxText(120, 80, \"aus\", -1)"});
    EXPECT_EQ(Last_Platform_Call("Pop_RFont"), "Pop_RFont(4096)");
    EXPECT_EQ(Calls_Of("pxFgc")[1], "pxFgc(255)");
}

// Bold turned texts are drawn again one pixel further along the text: right at 0, up at 90,
// left at 180 and down at 270 degrees.
TEST_F(ViewDraw, BoldTurnedTextsRepeatOnePixelAlongTheText) {
    struct Case {
        int angle;
        const char *first, *second;
    } cases[] = {
        {0, "pxBTxt(150, 110, 150, 110, \"M\", 1, 0)", "pxBTxt(151, 110, 151, 110, \"M\", 1, 0)"},
        {90, "pxBTxt(150, 110, 150, 110, \"M\", 1, 256)",
         "pxBTxt(150, 109, 150, 109, \"M\", 1, 256)"},
        {180, "pxBTxt(150, 110, 150, 110, \"M\", 1, 512)",
         "pxBTxt(149, 110, 149, 110, \"M\", 1, 512)"},
        {270, "pxBTxt(150, 110, 150, 110, \"M\", 1, 1024)",
         "pxBTxt(150, 111, 150, 111, \"M\", 1, 1024)"},
    };
    for (const Case &c : cases) {
        Clear_View_Area(slot);
        Add_Rotated_Text_to_View_Area(slot, 50, 60, "M", 4096 | VIEW_FONT_BOLD, 0, c.angle);
        Draw();
        EXPECT_EQ(Calls_Of("pxBTxt"), (std::vector<std::string>{c.first, c.second})) << c.angle;
    }
}

// Picture width 41 made even (42) + 20 = 62, height 30 raised to the odd 31 + 5 = 36; the
// entry's picture from column 0 enabled, column 1 disabled.
TEST_F(ViewDraw, PictureListBoxAndItsPictureByState) {
    int picture = 2, enabled = 1;
    Add_List_Box_to_View_Area(slot, 10, 20, "P.bmp", 41, 30, 4, 0, &picture, &enabled);
    Draw();
    EXPECT_TRUE(Called("pxRect(110, 70, 172, 106)"));
    EXPECT_EQ(Last_Platform_Call("pxLine"), "pxLine(110, 106, 110, 70)");
    EXPECT_TRUE(Called("pxMask(157, 73, 169, 85, FFF8 8008 8008 8008 8008 BFE8 9FC8 8F88 8708 "
                       "8208 8008 8008 FFF8, 2)"));
    EXPECT_EQ(Last_Platform_Call("pxDrawPartialTransparentDIB"),
              "pxDrawPartialTransparentDIB(\"P.bmp\", 0, 60, 40, 89, 113, 73, 153, 102, 201, -1, "
              "255, 255, 255)");
    enabled = 0;
    Draw();
    EXPECT_FALSE(Called("pxRect(110, 70, 172, 106)"));
    EXPECT_EQ(Last_Platform_Call("pxDrawPartialTransparentDIB"),
              "pxDrawPartialTransparentDIB(\"P.bmp\", 41, 60, 81, 89, 113, 73, 153, 102, 201, -1, "
              "255, 255, 255)");
}

// A pinned bitmap stays where it is when the area is scrolled.
TEST_F(ViewDraw, PinnedBitmapIgnoresTheScrollOffsets) {
    Add_Bitmap_to_View_Area(slot, "A.bmp", 10, 20, 50, 60, 0xC0C0C0);
    Add_Bitmap_to_View_Area(slot, "B.bmp", 10, 20, 50, 60, 0xC0C0C0);
    Pin_Last_View_Bitmap(slot);
    Clear_Platform_Calls();
    Draw_View_Area(30, 40, 100, 50, 500, 350, _View_Area_Slot(slot));
    EXPECT_EQ(Calls_Of("pxDrawTransparentDIB"),
              (std::vector<std::string>{
                  "pxDrawTransparentDIB(\"A.bmp\", 80, 30, 120, 70, 201, -1, 192, 192, 192)",
                  "pxDrawTransparentDIB(\"B.bmp\", 110, 70, 150, 110, 201, -1, 192, 192, 192)"}));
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

// What a painter found as its clip when it was called, and its frame.
struct Painted {
    int x1, y1, x2, y2;     // frame
    int cx1, cy1, cx2, cy2; // clip
};
std::vector<Painted> painted;

// Paints far beyond its frame, as a picture of a mistyped dimension does.
void Paint_Beyond_The_Frame(int x1, int y1, int x2, int y2, const void *) {
    Painted p = {x1, y1, x2, y2, 0, 0, 0, 0};
    pxQVwp(&p.cx1, &p.cy1, &p.cx2, &p.cy2);
    painted.push_back(p);
    pxRect(x1 - 500, y1 - 500, x2 + 500, y2 + 500);
}

// A painter draws within its frame and the area's (100, 50, 500, 350); the area's clip is put
// back after it. One without a frame of its own keeps the area's clip; one whose frame lies
// outside the area clips everything away, and is called all the same.
TEST_F(ViewDraw, PainterIsClippedToItsFrameWithinTheArea) {
    struct Case {
        const char *what;
        int x1, y1, x2, y2; // frame in the area
        int clip[4];        // window pixels
    } cases[] = {
        {"inside", 50, 60, 150, 160, {150, 110, 250, 210}},
        {"beyond the area's corner", 300, 250, 600, 400, {400, 300, 500, 350}},
        {"a point", 30, 40, 30, 40, {100, 50, 500, 350}},
        {"outside the area", 600, 500, 700, 600, {-1, -1, -1, -1}},
    };
    for (const Case &c : cases) {
        Clear_View_Area(slot);
        Add_Painter_to_View_Area(slot, c.x1, c.y1, c.x2, c.y2, nullptr, Paint_Beyond_The_Frame);
        painted.clear();
        Draw();
        ASSERT_EQ(painted.size(), 1u) << c.what;
        const Painted &p = painted[0];
        EXPECT_EQ(p.x1, 100 + c.x1) << c.what;
        EXPECT_EQ(p.y2, 50 + c.y2) << c.what;
        EXPECT_EQ((std::vector<int>{p.cx1, p.cy1, p.cx2, p.cy2}),
                  (std::vector<int>(c.clip, c.clip + 4)))
            << c.what;
        // The area's own clip back for what follows, then the window's.
        const std::vector<std::string> views = Calls_Of("pxView");
        ASSERT_GE(views.size(), 2u) << c.what;
        EXPECT_EQ(views[views.size() - 2], "pxView(100, 50, 500, 350)") << c.what;
        EXPECT_EQ(views.back(), "pxView(0, 0, 1023, 767)") << c.what;
    }
}

} // namespace
