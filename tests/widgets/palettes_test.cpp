// Picture buttons: palettes, blank faces, the zoom animation and the visual-check button.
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

// Palettes: two buttons of 20 x 17 from a strip, grown from (500, 400), wanted at (300, 200).
const char *const kTips[2] = {"Schraube", "Niet mit langem Namen"};

Button_Palette_Request Request(const char *title) {
    Button_Palette_Request r{};
    r.origin_x = 500, r.origin_y = 400;
    r.x = 300, r.y = 200;
    r.title = title;
    r.w = 20, r.h = 17;
    r.n = 2;
    r.tooltips = kTips;
    r.bitmap = "tools/palette.bmp";
    return r;
}

int Title_Width(const char *title) {
    Pop_RFont(0);
    int left = 0, right = 0;
    pxQTxX(title, -1, &left, &right);
    Push_RFont();
    return right - left;
}

int Font_Height(void) {
    Pop_RFont(0);
    const int H = RFONT_HEIGHT;
    Push_RFont();
    return H;
}

// Button x positions of the last palette.
std::vector<int> Button_X(void) {
    std::vector<int> xs;
    for (const std::string &c : Calls_Of("Add_Single_Button_to_PS")) {
        int x = 0;
        sscanf(c.c_str(), "Add_Single_Button_to_PS(%d", &x);
        xs.push_back(x);
    }
    return xs;
}

TEST_F(Palettes, Row_Palette_Returns_The_Button_Or_99_Beside_Them) {
    const int H = Font_Height();
    struct Case {
        const char *click;
        int result;
    } cases[] = {
        {"click 307 %d", 1},  // the first button starts at x + 7
        {"click 332 %d", 2},  // the second 25 further
        {"click 10 10", 99},  // outside the palette
        {"click 356 %d", 99}, // on the sheet beside the buttons
    };
    for (const Case &c : cases) {
        char line[40];
        snprintf(line, sizeof line, c.click, 200 + H + 14);
        widget_test::Queue({line});
        EXPECT_EQ(Run_Button_Row_Palette(Request("Art")), c.result) << line;
    }
    // The edit ended by the event n + 1.
    widget_test::Queue({"3"});
    EXPECT_EQ(Run_Button_Row_Palette(Request("Art")), -1);
    EXPECT_TRUE(Called("Set_ClickOutsideEvent_to_PS(99)"));
    EXPECT_GT(Count_Platform_Calls("Undefine_Prop_Sheet"), 0);
}

TEST_F(Palettes, Row_Palette_Layout) {
    const int H = Font_Height();
    widget_test::Queue({"3"});
    Run_Button_Row_Palette(Request("Art"));
    // Narrow title: W = 2 x 20 + 5 + 16 = 61, buttons at 7 and 32, the strip over both.
    EXPECT_EQ(Button_X(), (std::vector<int>{307, 332}));
    char call[120];
    snprintf(call, sizeof call, "Define_Prop_Sheet(300, 200, 361, %d, 0, 0, \"\", 2, 0)",
             200 + H + 17 + 20);
    EXPECT_TRUE(Called(call)) << call;
    snprintf(
        call, sizeof call,
        "pxDrawTransparentDIB(\"tools/palette.bmp\", 308, %d, 358, %d, 201, -1, 192, 192, 192)",
        200 + H + 13, 200 + H + 13 + 17);
    EXPECT_TRUE(Called(call)) << call;
    EXPECT_EQ(Count_Platform_Calls("Snap_Colored_Layout_of_Single_Button"), 2);
    // The pointer starts on the first button's centre.
    snprintf(call, sizeof call, "msStCu(%d, %d)", 300 + 10 + 8, 200 + 8 + H + 12);
    EXPECT_TRUE(Called(call)) << call;

    // A title wider than the buttons centres them under it.
    const char *title = "Verbindungsmittel auswählen";
    const int t = Title_Width(title);
    ASSERT_GT(t, 45 + 16);
    Clear_Platform_Calls();
    widget_test::Queue({"3"});
    Run_Button_Row_Palette(Request(title));
    const std::vector<int> xs = Button_X();
    ASSERT_EQ(xs.size(), 2u);
    const int W = t + 16;
    const int left_gap = xs[0] - 300, right_gap = 300 + W - (xs[1] + 20);
    EXPECT_LE(abs(left_gap - right_gap), 2) << left_gap << " " << right_gap;
}

TEST_F(Palettes, Second_Palette_Starts_Where_The_First_Closed) {
    const int H = Font_Height();
    char move[40], click[40];
    snprintf(move, sizeof move, "move 335 %d", 200 + H + 20);
    snprintf(click, sizeof click, "click 335 %d", 200 + H + 20);
    widget_test::Queue({move, click});
    EXPECT_EQ(Run_Button_Row_Palette(Request("Art")), 2);
    Clear_Platform_Calls();
    Button_Palette_Request r = Request("Art");
    r.x = 100, r.y = 50; // the same place relative to the sheet
    widget_test::Queue({"3"});
    Run_Button_Row_Palette(r);
    char call[40];
    snprintf(call, sizeof call, "msStCu(135, %d)", 50 + H + 20);
    EXPECT_TRUE(Called(call)) << call;
    // The column form remembers its own position.
    Clear_Platform_Calls();
    widget_test::Queue({"3"});
    Run_Button_Column_Palette(Request("Art"));
    snprintf(call, sizeof call, "msStCu(%d, %d)", 300 + 10 + 8, 200 + 8 + H + 12);
    EXPECT_TRUE(Called(call)) << call;
}

// The column: labels beside the buttons, the sheet as wide as the longest label needs.
TEST_F(Palettes, Column_Palette_Writes_The_Tooltips_As_Labels) {
    const int H = Font_Height();
    const int W = 20 + Title_Width(kTips[1]) + 21;
    char click[40];
    snprintf(click, sizeof click, "click %d %d", 300 + W - 20 - 8 + 3, 200 + H + 12 + 22 + 3);
    widget_test::Queue({click});
    EXPECT_EQ(Run_Button_Column_Palette(Request("Art")), 2);
    char call[120];
    snprintf(call, sizeof call, "Add_Single_Button_to_PS(%d, %d, 1, 2, 0, face, 0)", 300 + W - 28,
             200 + H + 12 + 22);
    EXPECT_TRUE(Called(call)) << call;
    snprintf(call, sizeof call, "pxText(308, %d, \"Niet mit langem Namen\", -1)",
             200 + H + 12 + 22 + 1 + (17 + H) / 2);
    EXPECT_TRUE(Called(call)) << call;
}

} // namespace
