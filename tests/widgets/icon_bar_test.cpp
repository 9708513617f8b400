// Icon bar: drawing the main bar, hover, tooltips, presses and a pop-up bar.
#include "widgets/icon_bar.h"

#include <string>

#include "tests/widgets/widget_fixture.h"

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

} // namespace
