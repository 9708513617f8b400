// Icon bar: drawing the main bar, hover, tooltips, presses and a pop-up bar.
#include "widgets/icon_bar.h"

#include <deque>
#include <string>

#include "platform/presenter.h"
#include "tests/support/test_files.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/dialog_helpers.h"

namespace {

using widget_test::Called;
using widget_test::Calls_Of;
using widget_test::Queue;

struct IconBar : widget_test::Sheet {
    void SetUp() override {
        widget_test::Sheet::SetUp();
        Main_Icon_Bar.x1 = NPIXEL_X - 321;
        Main_Icon_Bar.x2 = NPIXEL_X - 6;
    }
    // The sheet hands the bar over once the mouse is in it.
    static void Enter(int x, int y) {
        char move[32];
        snprintf(move, sizeof move, "move %d %d", x, y);
        Queue({move});
        GetYRDMessage(YRD_MOVE, nullptr);
    }
};

TEST_F(IconBar, MainBarDrawsItsSevenPictures) {
    Draw_Icon_Bar(&Main_Icon_Bar);
    const int pictures[7][2] = {{302, 693}, {259, 748}, {216, 793}, {1, 838},
                                {44, 883},  {130, 928}, {173, 973}};
    auto calls = Calls_Of("pxDrawPartialTransparentDIB");
    ASSERT_EQ(calls.size(), 7u);
    for (int i = 0; i < 7; i++) {
        int sx = pictures[i][0], X = pictures[i][1];
        char expected[200];
        snprintf(expected, sizeof expected,
                 "pxDrawPartialTransparentDIB(\"Buttons.bmp\", %d, 51, %d, 87, %d, 9, %d, 45, 201, "
                 "-1, 192, 192, 192)",
                 sx, sx + 41, X, X + 41);
        EXPECT_EQ(calls[i], expected);
    }
    EXPECT_TRUE(Called("pxRect(693, 9, 734, 45)")); // background fill first
    Clear_Platform_Calls();
    Set_Icon_Bar_Background_Fill(0);
    Draw_Icon_Bar(&Main_Icon_Bar);
    EXPECT_EQ(Count_Platform_Calls("pxRect"), 0);
}

TEST_F(IconBar, RestingOnHelpShowsItsTooltipOnce) {
    Enter(940, 20);
    Queue({"wait 300", "move 941 21", "wait 300", "move 600 300"});
    EXPECT_EQ(Run_Icon_Bar(&Main_Icon_Bar), 0);
    EXPECT_EQ(Count_Platform_Calls("Save_Screen_Rectangle"), 1);
    EXPECT_TRUE(Called("pxText(945, 54, \"Hilfe\", 5)")); // box at (940, 40)
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
    // Hover image while on it, normal again after leaving.
    EXPECT_TRUE(Called("pxDrawPartialTransparentDIB(\"Buttons.bmp\", 130, 89, 171, 125, 928, 9, "
                       "969, 45, 201, -1, 192, 192, 192)"));
    EXPECT_EQ(
        Calls_Of("pxDrawPartialTransparentDIB").back(),
        "pxDrawPartialTransparentDIB(\"Buttons.bmp\", 130, 51, 171, 87, 928, 9, 969, 45, 201, "
        "-1, 192, 192, 192)");
    EXPECT_EQ(Last_Platform_Call("YRDSetTimer"), "YRDSetTimer(0)");
}

TEST_F(IconBar, TooltipShowsAgainOnlyAfterTheMouseLeftTheButton) {
    // Resting on "Hilfe" (928..969) shows the tooltip; moving within the button and resting
    // again does not; over the gap before it (926, inside the bar, on no button) the tooltip
    // goes, and back on the button a rest shows it a second time.
    Enter(940, 20);
    Queue({"wait 300", "move 941 21", "wait 300", "move 926 20", "move 940 20", "wait 300",
           "move 600 300"});
    EXPECT_EQ(Run_Icon_Bar(&Main_Icon_Bar), 0);
    EXPECT_EQ(Count_Platform_Calls("Save_Screen_Rectangle"), 2);
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 2);
}

TEST_F(IconBar, EndShowsItsPressedImageAndReturnsAfterTheRelease) {
    Enter(990, 20);
    Queue({"press 990 20"});
    Clear_Platform_Calls();
    Queue({"wait 100", "release"});
    EXPECT_EQ(Run_Icon_Bar(&Main_Icon_Bar), 7);
    EXPECT_TRUE(Called("pxDrawPartialTransparentDIB(\"Buttons.bmp\", 173, 165, 214, 201, 973, 9, "
                       "1014, 45, 201, -1, 192, 192, 192)"));
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(IconBar, ClickBetweenButtonsOrOnADisabledOneGivesNothing) {
    Enter(742, 20);
    Queue({"click 742 20"}); // between print settings (..734) and preview (748..)
    EXPECT_EQ(Run_Icon_Bar(&Main_Icon_Bar), 0);
    EXPECT_EQ(M_LEFT, 0);
    Main_Icon_Bar.buttons[6].enabled = 0;
    Enter(990, 20);
    Queue({"click 990 20"});
    EXPECT_EQ(Run_Icon_Bar(&Main_Icon_Bar), 0);
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(IconBar, TooltipNearTheRightEdgeEndsFivePixelsBefore) {
    Enter(1000, 20);
    Queue({"wait 200", "move 600 300"});
    EXPECT_EQ(Run_Icon_Bar(&Main_Icon_Bar), 0);
    // "Ende": 29 pixels + 10 wide, ending at 1024 - 5.
    EXPECT_TRUE(Called("Save_Screen_Rectangle(980, 40, 1019, 59)"));
}

Icon_Button popup_buttons[1] = {
    {42, 37, 0, 0, 0, 40, 0, 80, 0, 120, 5, 3, 1, 21, "Unterpunkt", nullptr}};
Icon_Bar popup_bar = {1, 100, 60, 160, 110, "Pop.bmp", popup_buttons};
Icon_Button test_buttons[1] = {
    {42, 37, 0, 0, 0, 40, 0, 80, 0, 120, 0, 0, 1, 20, "Gruppe", &popup_bar}};
Icon_Bar test_bar = {1, 100, 10, 160, 50, "Test.bmp", test_buttons};

TEST_F(IconBar, PopupBarUnrollsAndItsCodeBecomesTheResult) {
    Enter(120, 20);
    Queue({"move 120 22", "move 120 55", "move 125 75", "click 125 75"});
    EXPECT_EQ(Run_Icon_Bar(&test_bar), 21);
    EXPECT_TRUE(Called("Save_Screen_Rectangle(93, 58, 167, 112)"));
    EXPECT_EQ(Count_Platform_Calls("Wait_Seconds"), 4);
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
}

TEST_F(IconBar, PopupBarClosesWhenTheMouseMovesUpOrAway) {
    Enter(120, 20);
    Queue({"move 120 22", "move 120 40", "move 120 30", "move 600 300"});
    EXPECT_EQ(Run_Icon_Bar(&test_bar), 0);
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
    Clear_Platform_Calls();
    // Towards the pop-up but too slowly: the second is up.
    Enter(120, 20);
    Queue({"move 120 22", "move 120 49", "wait 1500", "move 120 52", "move 600 300"});
    EXPECT_EQ(Run_Icon_Bar(&test_bar), 0);
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
}

// In a window, where a box waits for the user: the user's input handed out in order.
namespace user {
std::deque<Input_Event> input;
int ok_x = -100, ok_y = -100; // where the box's button label "OK" was drawn last
const int Click_Ok = -2;      // an identifier in input standing for a click on it
int Open(int, int, const char *) {
    return 0;
}
void Close(void) {}
void Title(const char *) {}
int Next_Input(Input_Event *event, int) {
    if (input.empty()) {
        ADD_FAILURE() << "waited for input the user never gives";
        *event = Input_Event{INPUT_KEY, 0, 0, 27, "", 0};
        return 1;
    }
    if (input.front().kind == INPUT_ID && input.front().value == Click_Ok) {
        input.pop_front();
        for (int kind : {INPUT_RELEASE, INPUT_PRESS, INPUT_MOVE})
            input.push_front(Input_Event{kind, ok_x + 8, ok_y - 5, 0, "", 0});
    }
    *event = input.front();
    input.pop_front();
    return 1;
}
int Shot(const char *) {
    return 0;
}
void Clip(int, int, int, int) {}
void Rect(int, int, int, int, int) {}
void Line(int, int, int, int, int, int) {}
void Text(int x, int y, const char *text, int n, int, int, int) {
    if (std::string(text, (size_t)n) == "OK") {
        ok_x = x;
        ok_y = y;
    }
}
void Mask(int, int, int, int, const unsigned char *, int, int) {}
void Bitmap(const char *, int, int, int, int, int, int, int, int, int) {}
void Buffer(int) {}
int Save(int, int, int, int) {
    return 1;
}
void Restore(int) {}
void Flush(void) {}
const Window_Presenter presenter = {Open,  Close,   Title,   Next_Input, Shot,   Clip, Rect,
                                    Line,  Text,    Mask,    Bitmap,     Buffer, Save, Restore,
                                    Flush, nullptr, nullptr, nullptr,    nullptr};
void Click(int x, int y) {
    input.push_back(Input_Event{INPUT_MOVE, x, y, 0, "", 0});
    input.push_back(Input_Event{INPUT_PRESS, x, y, 0, "", 0});
    input.push_back(Input_Event{INPUT_RELEASE, x, y, 0, "", 0});
}
} // namespace user

struct IconBar_In_Window : IconBar {
    test_files::Temp_Directory directory;
    void SetUp() override {
        setenv("DISPLAY", ":99", 1);
        setenv("YRD_GUI", "window", 1);
        setenv("YRD_MESSAGE_LOG", directory.File("messages.log").c_str(), 1);
        Reset_Platform_State();
        Install_Window_Presenter(&user::presenter);
        IconBar::SetUp();
        ASSERT_EQ(Active_Window_Presenter(), &user::presenter);
        user::input.clear();
    }
    void TearDown() override {
        Exit_Grafik_Mode();
        Install_Window_Presenter(nullptr);
        unsetenv("DISPLAY");
        unsetenv("YRD_MESSAGE_LOG");
        setenv("YRD_GUI", "headless", 1);
        Reset_Platform_State();
        user::input.clear();
    }
};

// A text the number field refuses, ended by a click on "Vorschau", "Hilfe" or "Ende": the
// box that says so waits for its OK, and then the button does what it was clicked for, as a
// tab does. The user's next click, into the field to put the value right, is the field's.
// Before, the box took the click's release, the button stayed lit waiting for one, and that
// next click anywhere opened the preview, the help or the end question.
TEST_F(IconBar_In_Window, ButtonClickedToEndARefusedEditActsAfterTheBoxAndNoLaterClick) {
    const int cell_x = 200, cell_y = 300;
    const int area = Add_Escape_Area_to_PS(Main_Icon_Bar.x1, 3, Main_Icon_Bar.x2, 42, 1, 77);
    ASSERT_GT(area, 0);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    struct Case {
        int button; // of the main bar
        const char *typed;
        const char *ok; // the box's OK: Enter, or a click on it
    } cases[] = {{2, "12abc", "Enter"}, {5, "1,5", "Enter"}, {6, "", "Enter"}, {2, "", "click"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(Main_Icon_Bar.buttons[c.button].tooltip) + " after \"" + c.typed +
                     "\"");
        const Icon_Button &b = Main_Icon_Bar.buttons[c.button];
        const int x = Main_Icon_Bar.x1 + b.x_offset + b.width / 2;
        const int y = Main_Icon_Bar.y1 + b.y_offset + b.height / 2;
        Clear_Platform_Calls();
        Draw_Icon_Button(Main_Icon_Bar.x1, Main_Icon_Bar.y1, &b, Main_Icon_Bar.bitmap, ICON_NORMAL);
        const std::string normal = widget_test::Calls_Of("pxDrawPartialTransparentDIB").back();
        user::input.clear();
        if (*c.typed)
            for (const char *p = c.typed; *p; ++p)
                user::input.push_back(Input_Event{INPUT_KEY, 0, 0, (unsigned char)*p, "", 0});
        else
            user::input.push_back(Input_Event{INPUT_KEY, 0, 0, 8, "", 0}); // emptied
        user::Click(x, y);
        double value = 10.0;
        Float_Edit_Text typed = {};
        EXPECT_EQ(Short_Edit_Float(cell_x, cell_y, "%8.2f", &value, &typed), 0);
        ASSERT_TRUE(typed.refused);
        EXPECT_EQ(value, 10.0);
        // The box's OK: the key, or a click on its button.
        user::input.push_back(std::string(c.ok) == "Enter"
                                  ? Input_Event{INPUT_KEY, 0, 0, 13, "", 0}
                                  : Input_Event{INPUT_ID, 0, 0, user::Click_Ok, "", 0});
        user::Click(cell_x, cell_y);
        const size_t later = 3;
        EXPECT_EQ(Hold_Typed_Value(&value, 0.0, 1000.0, "N", "kN", 2, typed.text), 1);
        EXPECT_EQ(user::input.size(), later) << "the box waited for its OK";
        // The main sheet hands the bar over on the move back in; the bar acts on the press.
        EXPECT_EQ(Edit_Prop_Sheet(), 77);
        EXPECT_EQ(Run_Icon_Bar(&Main_Icon_Bar), b.code);
        EXPECT_EQ(M_LEFT, 0);
        EXPECT_EQ(widget_test::Calls_Of("pxDrawPartialTransparentDIB").back(), normal)
            << "the button left lit";
        // The click into the field is still the user's next.
        ASSERT_EQ(user::input.size(), later);
        EXPECT_EQ(GetYRDMessage(YRD_LEFT_DOWN, nullptr), YRD_LEFT_DOWN);
        EXPECT_EQ(M_XPOS, cell_x);
        EXPECT_EQ(M_YPOS, cell_y);
        EXPECT_EQ(GetYRDMessage(YRD_LEFT_UP, nullptr), YRD_LEFT_UP);
        EXPECT_TRUE(user::input.empty());
    }
}

} // namespace
