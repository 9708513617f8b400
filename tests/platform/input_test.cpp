// The input side of the GUI stand-in: the one event queue, message bits, keys, ticks of the
// virtual clock, the end of the input, sheets taking clicks, scrollable areas, field editors,
// menus and the clipboard.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kernel.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"

namespace {

void Queue(const char *line) {
    ASSERT_EQ(Push_Scripted_Line(line), 0) << line;
}

TEST(Input, ScriptLinesAreUnderstoodOrRefused) {
    const char *good[] = {"move 10 20", "press 1 2", "release",         "click 3 4", "rclick 5 6",
                          "wheel -2",   "key Esc",   "key 336",         "type 1,5",  "wait 0",
                          "menu none",  "char 225",  "screenshot x.png"};
    for (const char *line : good)
        EXPECT_EQ(Push_Scripted_Line(line), 0) << line;
    const char *bad[] = {"click somewhere", "move 1", "key Nothing",
                         "wait -5",         "char x", "release now"};
    for (const char *line : bad)
        EXPECT_NE(Push_Scripted_Line(line), 0) << line;
}

TEST(Input, ClickGivesMoveDownAndUpWithTheMouseState) {
    Init_Grafik_Mode();
    Queue("click 100 200");
    EXPECT_EQ(GetYRDMessage(0, nullptr), YRD_MOVE);
    EXPECT_EQ(M_XPOS, 100);
    EXPECT_EQ(M_YPOS, 200);
    EXPECT_EQ(GetYRDMessage(0, nullptr), YRD_LEFT_DOWN);
    EXPECT_EQ(M_LEFT, 1);
    M_LEFT = 0; // writable; the next event rewrites it
    Get_Mouse_Event();
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(GetYRDMessage(0, nullptr), YRD_LEFT_UP);
    EXPECT_EQ(M_LEFT, 0);
}

TEST(Input, EventsOutsideTheMaskAreAppliedOnTheWay) {
    Init_Grafik_Mode();
    Queue("move 5 5");
    Queue("press 7 8");
    EXPECT_EQ(GetYRDMessage(YRD_LEFT_DOWN, nullptr), YRD_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 7);
    EXPECT_EQ(M_YPOS, 8);
}

// A release asked for while the button is up is not waited for: the click queued after it
// stays for whoever reads it next. With the button down the release is taken.
TEST(Input, ReleaseAloneWithTheButtonUpIsNotWaitedFor) {
    Init_Grafik_Mode();
    Queue("click 30 40");
    EXPECT_EQ(GetYRDMessage(YRD_LEFT_UP, nullptr), 0);
    EXPECT_EQ(GetYRDMessage(YRD_LEFT_DOWN, nullptr), YRD_LEFT_DOWN);
    EXPECT_EQ(GetYRDMessage(YRD_LEFT_UP, nullptr), YRD_LEFT_UP);
    int x = -9, y = -9, buttons = -9;
    msStat(&x, &y, &buttons);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(buttons, 0);
    Queue("press 50 60");
    EXPECT_EQ(GetYRDMessage(YRD_LEFT_DOWN, nullptr), YRD_LEFT_DOWN);
    msStat(&x, &y, &buttons);
    EXPECT_EQ(buttons, 1);
}

TEST(Input, AKeyWaitsOnlyWhileItHeadsTheQueue) {
    Queue("wait 0");
    Queue("key Enter");
    EXPECT_EQ(hitkey(), -1); // the wait hides it
    EXPECT_EQ(GetYRDMessage(YRD_KEY, nullptr), YRD_KEY);
    EXPECT_EQ(hitkey(), 13); // reported, not taken
    EXPECT_EQ(getkey(), 13);
    EXPECT_EQ(hitkey(), -1);
}

TEST(Input, TypedTextBecomesCodePage850Keys) {
    Queue("type a\xC3\xA4 b"); // a script is UTF-8
    EXPECT_EQ(getkey(), 'a');
    EXPECT_EQ(getkey(), 0x84);
    EXPECT_EQ(getkey(), ' ');
    EXPECT_EQ(getkey(), 'b');
}

TEST(Input, WaitLinesTickTheVirtualClock) {
    int buffer[YRD_MESSAGE_INTS];
    InitYRDMessage(buffer);
    EXPECT_EQ(GetTickCount(), 0u);
    YRDSleep(250);
    EXPECT_EQ(GetTickCount(), 250u);
    EXPECT_EQ(YRDSetTimer(1), 0);
    Queue("wait 350"); // 3 ticks of 100 ms (one more at least)
    Queue("move 1 1");
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(GetYRDMessage(YRD_TIMER_TICK | YRD_MOVE, buffer), YRD_TIMER_TICK);
    EXPECT_EQ(GetTickCount(), 600u);
    EXPECT_EQ(GetYRDMessage(YRD_TIMER_TICK | YRD_MOVE, buffer), YRD_MOVE);
    // A buffer interval of its own ticks without the timer.
    EXPECT_EQ(YRDSetTimer(0), 1);
    buffer[6] = 50;
    Queue("wait 20");
    EXPECT_EQ(GetYRDMessage(YRD_TIMER_TICK, buffer), YRD_TIMER_TICK);
    EXPECT_EQ(GetTickCount(), 620u);
}

TEST(Input, WithoutTimerAWaitOnlyAdvancesTheClock) {
    Queue("wait 1000");
    Queue("press 3 3");
    EXPECT_EQ(GetYRDMessage(YRD_TIMER_TICK | YRD_LEFT_DOWN, nullptr), YRD_LEFT_DOWN);
    EXPECT_EQ(GetTickCount(), 1000u);
}

TEST(Input, UsedUpInputReleasesThenClicksOutsideAndPressesEsc) {
    Init_Grafik_Mode();
    Queue("press 50 50");
    EXPECT_EQ(GetYRDMessage(YRD_LEFT_DOWN, nullptr), YRD_LEFT_DOWN);
    EXPECT_EQ(GetYRDMessage(0, nullptr), YRD_LEFT_UP);
    EXPECT_EQ(GetYRDMessage(0, nullptr), YRD_LEFT_WINDOW);
    EXPECT_EQ(M_XPOS, -1);
    EXPECT_EQ(M_YPOS, -1);
    EXPECT_EQ(GetYRDMessage(0, nullptr), YRD_LEFT_DOWN);
    EXPECT_EQ(GetYRDMessage(0, nullptr), YRD_LEFT_UP);
    EXPECT_EQ(GetYRDMessage(0, nullptr), YRD_KEY);
    EXPECT_EQ(getkey(), 27);
}

TEST(InputDeathTest, AWaitThatNeverEndsLogsAndExitsZero) {
    test_files::Temp_Directory dir;
    std::string log = dir.Path() + "/log.txt";
    setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
    EXPECT_EXIT(
        {
            for (;;)
                GetYRDMessage(YRD_WHEEL, nullptr);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(test_files::Read_File(log), "END input exhausted\n");
}

struct Sheet_Fixture : ::testing::Test {
    int ok = 0, cancel = 0;
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 20, 1);
        int area = Add_Escape_Area_to_PS(0, 60, 700, 700, 0, 100);
        Set_Escape_Area_to_MouseMoveEvent(area, 1);
        Add_Escape_Area_to_PS(703, 0, 1018, 54, 0, 1);
        ok = Add_Single_Button_to_PS(800, 720, 0, 11, 0, SYMBOLIC_OK_RASTER, 0);
        cancel = Add_Single_Button_to_PS(900, 720, 0, 12, 0, SYMBOLIC_BREAK_RASTER, 0);
    }
};

TEST_F(Sheet_Fixture, InputEndsTheEditAsTheLibraryWould) {
    Queue("move 10 10");    // on nothing
    Queue("move 300 300");  // into the mouse-move area
    Queue("click 710 20");  // the icon-bar area, only by a click
    Queue("click 810 730"); // OK button
    Queue("key Esc");
    Queue("key Enter");
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(M_LEFT, 1); // the button is down when the edit ends
    EXPECT_EQ(M_XPOS, 710);
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    // Used up: the break button, as before.
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
}

void Record_Draw(int handle, int sx, int sy, int x1, int y1, int x2, int y2, void *user) {
    char text[128];
    snprintf(text, sizeof text, "%d %d %d %d %d %d %d", handle > 0, sx, sy, x1, y1, x2, y2);
    *static_cast<std::string *>(user) = text;
}

TEST(ScrollableArea, OffsetsAreClampedAndActivationDraws) {
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 20, 1);
    std::string drawn;
    int area = Add_Scrollable_Area_to_PS(10, 20, 110, 220, 1, 0, 10, 10, Record_Draw, &drawn, 1);
    ASSERT_GT(area, 0);
    int x = -1, y = -1;
    Resize_Origin_of_Scrollable_Area_PS(area, 150, 180);
    Set_Scrollable_Area_PS(area, 80, 30);
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(x, 50); // 150 - 100
    EXPECT_EQ(y, 0);  // content lower than the area
    Set_Scrollable_Area_PS(area, -5, -5);
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(drawn, "");
    Set_Scrollable_Area_PS(area, 20, 0);
    Change_Activity_PS(area, 1);
    EXPECT_EQ(drawn, "1 20 0 10 20 110 220");
    drawn.clear();
    Change_Activity_PS(area, 0);
    EXPECT_EQ(drawn, "");
}

TEST(Fonts, FixedPitchMetrics) {
    int left = -1, right = -1;
    Set_RFont(0);
    pxQTxX("abcdefghij", 10, &left, &right);
    EXPECT_EQ(right - left, 77);
    pxQTxX("abc", 0, &left, &right);
    EXPECT_EQ(right - left, 0);
    Pop_RFont(4098 | 0x10000);
    pxQTxX("abc", -1, &left, &right);
    EXPECT_EQ(right - left, 16);
    Push_RFont();
    EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 8);
}

TEST(ShortEdit, TextStartsSelectedAndKeysEndTheField) {
    struct Case {
        const char *keys;
        int result, last_key;
        const char *text;
    } cases[] = {
        {"type Neu|key Enter", 1, 13, "Neu"},
        {"type Neu|key Tab", 1, 9, "Neu"},
        {"key End|type X|key Down", 0, 336, "AltX"},
        {"type Neu|key Esc", 0, 27, "Alt"},
        {"key Home|key Delete|key Up", 0, 328, "lt"},
        {"type NeuerText|key Enter", 1, 13, "NeuerT"}, // six visible, no scroll mode
        {"type Neu|click 900 700", 0, 0, "Neu"},
    };
    for (const Case &c : cases) {
        Reset_Platform_State();
        std::string keys = c.keys;
        size_t start = 0;
        while (start < keys.size()) {
            size_t bar = keys.find('|', start);
            if (bar == std::string::npos)
                bar = keys.size();
            Queue(keys.substr(start, bar - start).c_str());
            start = bar + 1;
        }
        char text[16] = "Alt";
        EXPECT_EQ(Short_Edit_Text(10, 10, text, 6, 0), c.result) << c.keys;
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.last_key) << c.keys;
        EXPECT_STREQ(text, c.text) << c.keys;
    }
}

// The field being edited shows its selection (white on blue) until a key moves the caret or
// types, then the caret: one line in the gap after the characters before it (fixed pitch here:
// 8 pixels a character less 3). The canvas keeps the last drawing before the ending key.
TEST(ShortEdit, ShowsTheSelectionOrTheCaret) {
    test_files::Temp_Directory dir;
    const int x = 10, y = 10;
    struct Case {
        const char *keys;
        bool selection;
        int caret_x; // -1: none
    } cases[] = {
        {"key Enter", true, -1},
        {"key End|key Enter", false, x + 2 + 21 + 1}, // after "Alt"
        {"key Home|key Enter", false, x + 2},
        {"key Left|key Enter", false, x + 2 + 13 + 1}, // after "Al"
        {"type X|key Enter", false, x + 2 + 5 + 1},    // after "X"
        {"key Backspace|key Enter", false, x + 2},     // the text gone
    };
    for (const Case &c : cases) {
        Reset_Platform_State();
        std::string keys = c.keys;
        for (size_t start = 0; start < keys.size();) {
            size_t bar = keys.find('|', start);
            if (bar == std::string::npos)
                bar = keys.size();
            Queue(keys.substr(start, bar - start).c_str());
            start = bar + 1;
        }
        char text[16] = "Alt";
        Short_Edit_Text(x, y, text, 6, 0);
        ASSERT_EQ(Write_Window_Image(dir.File("edit.ppm").c_str()), 0);
        const std::string image = test_files::Read_File(dir.File("edit.ppm"));
        auto pixel = [&](int px, int py) {
            return image.substr(
                std::string("P6\n1024 768\n255\n").size() + 3 * ((size_t)py * 1024 + px), 3);
        };
        const std::string blue("\x33\x66\xCC", 3), black("\0\0\0", 3);
        int selected = 0, dark = 0, dark_x = -1;
        for (int px = x; px <= x + 6 * 8 + 4; px++) {
            selected += pixel(px, y + 9) == blue;
            if (pixel(px, y + 9) == black) {
                dark++;
                dark_x = px;
            }
        }
        EXPECT_EQ(selected > 0, c.selection) << c.keys;
        EXPECT_EQ(dark, c.caret_x < 0 ? 0 : 1) << c.keys;
        EXPECT_EQ(dark_x, c.caret_x) << c.keys;
    }
}

TEST(ShortEdit, ScrollModeAllowsLongerTexts) {
    Queue("type 0123456789|");
    Queue("key Enter");
    char text[16] = "";
    Set_Short_Edit_Text_Scrollmode(12);
    EXPECT_EQ(Short_Edit_Text(0, 0, text, 4, 0), 1);
    EXPECT_STREQ(text, "0123456789|");
}

TEST(ShortEdit, FloatKeepsItsValueOnEscAndBadText) {
    double value = 2.5;
    Queue("type 12.75");
    Queue("key Tab");
    EXPECT_EQ(Short_Edit_Float(0, 0, "%8.2f", &value), 1);
    EXPECT_DOUBLE_EQ(value, 12.75);
    Queue("type 99");
    Queue("key Esc");
    EXPECT_EQ(Short_Edit_Float(0, 0, "%8.2f", &value), 0);
    EXPECT_DOUBLE_EQ(value, 12.75);
    Queue("type abc");
    Queue("key Enter");
    EXPECT_EQ(Short_Edit_Float(0, 0, "%8.2f", &value), 1);
    EXPECT_DOUBLE_EQ(value, 12.75);
}

// A text that reads as no number leaves the value as it was and is told with the edit that
// refused it, for the field's check to tell; "nan" reads as a double but is no number a field
// holds. Before, "nan" was stored and a refused text was dropped unseen; then the refused text
// was kept in one place for every field, read by whichever check ran next.
TEST(ShortEdit, FloatTellsTheTextItRefused) {
    struct Case {
        std::vector<const char *> keys;
        double kept;
        const char *refused; // null: taken, or Esc
    } cases[] = {
        {{"type 1,5", "key Enter"}, 2.5, "1,5"},        {{"key Backspace", "key Tab"}, 2.5, ""},
        {{"type nan", "key Enter"}, 2.5, "nan"},        {{"type -nan", "key Up"}, 2.5, "-nan"},
        {{"type 7x", "click 900 700"}, 2.5, "7x"},      {{"type 1e3", "key Enter"}, 1000, nullptr},
        {{"type inf", "key Enter"}, HUGE_VAL, nullptr}, {{"type 1,5", "key Esc"}, 2.5, nullptr},
    };
    for (const Case &c : cases) {
        Reset_Platform_State();
        for (const char *key : c.keys)
            Queue(key);
        double value = 2.5;
        Float_Edit_Text typed;
        typed.refused = -1;
        Short_Edit_Float(0, 0, "%8.2f", &value, &typed);
        EXPECT_EQ(value, c.kept) << c.keys[0];
        if (c.refused) {
            EXPECT_EQ(typed.refused, 1) << c.keys[0];
            EXPECT_STREQ(typed.text, c.refused);
        } else {
            EXPECT_EQ(typed.refused, 0) << c.keys[0];
        }
    }
    // Each edit tells its own text: a later edit that takes its text changes nothing of what an
    // earlier one told, and the longest text an edit takes (64 characters) is told whole.
    Reset_Platform_State();
    Queue("type 1,5");
    Queue("key Enter");
    double value = 2.5;
    Float_Edit_Text first, second;
    Short_Edit_Float(0, 0, "%8.2f", &value, &first);
    Queue("type 3");
    Queue("key Enter");
    Short_Edit_Float(0, 0, "%8.2f", &value, &second);
    EXPECT_EQ(first.refused, 1);
    EXPECT_STREQ(first.text, "1,5");
    EXPECT_EQ(second.refused, 0);
    EXPECT_EQ(value, 3.0);
    const std::string long_text(70, 'x');
    Queue(("type " + long_text).c_str());
    Queue("key Enter");
    Short_Edit_Float(0, 0, "%8.2f", &value, &first);
    EXPECT_EQ(first.refused, 1);
    EXPECT_EQ(std::string(first.text), long_text.substr(0, 64));
}

int command_runs = 0;
void Count_Command(void) {
    command_runs++;
}

TEST(Menu, ScriptedChoiceRunsTheCommand) {
    command_runs = 0;
    Menue_Entry sub_entries[] = {{"aufsteigend", 1, nullptr, " ", 0, Count_Command}};
    Menue_Record sub = {1, 11, 1, 0, 1, sub_entries};
    Menue_Entry entries[] = {{"Spalte sortieren", 1, &sub, " ", 0, nullptr},
                             {"Spalte belegen", 0, nullptr, " ", 0, Count_Command}};
    Menue_Record menu = {2, 16, 1, 0, 1, entries};
    Queue("menu Spalte sortieren/aufsteigend");
    Queue("menu Spalte belegen"); // disabled
    Queue("menu none");
    EXPECT_EQ(Menue_Manager(&menu), 1);
    EXPECT_EQ(Menue_Manager(&menu), 0);
    EXPECT_EQ(Menue_Manager(&menu), 0);
    EXPECT_EQ(Menue_Manager(&menu), 0); // nothing queued
    EXPECT_EQ(command_runs, 1);
    Queue("char 225");
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 225);
    EXPECT_LT(Get_UserSelected_SpecialCharacter(), 0);
}

TEST(Clipboard, KeepsTextAndCutsToTheBuffer) {
    char buffer[4];
    EXPECT_EQ(YRDGetClipboardText(buffer, sizeof buffer), 0);
    YRDSetClipboardText("abcdef");
    EXPECT_EQ(YRDGetClipboardText(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "abc");
}

} // namespace
