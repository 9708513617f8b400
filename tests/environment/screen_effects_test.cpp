// Screen effects: progress bars, the hit test, the zoom frame and the picture sheet, on the
// recorded pixel calls of a headless window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "environment/screen_effects.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"

namespace {

// Every test in this fixture starts with graphics mode and prop sheets set up and an empty call
// log, so an expected call can only come from the test itself.
struct Effects : ::testing::Test {
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        // Clearing comes last, because tests such as the one for Reset_Sheet_Button compare the
        // whole log and would also see whatever the set-up recorded.
        Clear_Platform_Calls();
    }
};

std::vector<std::string> Calls_Of(const char *name) {
    std::vector<std::string> found;
    // The opening parenthesis ends the name, so a longer function name that merely begins with the
    // same letters is not matched.
    std::string prefix = std::string(name) + "(";
    for (const std::string &record : Platform_Calls())
        if (record.compare(0, prefix.size(), prefix) == 0)
            found.push_back(record);
    return found;
}

// Compares the full text including the arguments; it proves neither the order nor the number of
// the calls.
bool Called(const std::string &call) {
    for (const std::string &record : Platform_Calls())
        if (record == call)
            return true;
    return false;
}

TEST(Pick_Tolerance, Hits_Within_Three_Pixels_Of_The_Segment) {
    ASSERT_EQ(Get_Pick_Tolerance(), 3);
    struct Case {
        // The tolerance also reaches past the ends: 103 is three pixels beyond 100 and hits, 104
        // misses. The point -3,-3 hits although it lies about 4.2 pixels from the end point, so
        // the reach at the ends is not a circle.
        int px, py, hit;
    } cases[] = {{50, 3, 1}, {103, 0, 1}, {50, 4, 0}, {104, 0, 0}, {-3, -3, 1}, {50, -3, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(Is_Point_Near_Segment(0, 0, 100, 0, c.px, c.py), c.hit) << c.px << "," << c.py;
    // A slanted segment: distance from the line, not from the box.
    EXPECT_EQ(Is_Point_Near_Segment(0, 0, 100, 100, 50, 54), 1);
    // The point 50,54 lies 4/√2 = 2.8 pixels from the diagonal and hits; 50,55 lies 5/√2 = 3.5
    // pixels away and misses.
    EXPECT_EQ(Is_Point_Near_Segment(0, 0, 100, 100, 50, 55), 0);
    // A segment of zero length is never hit, not even at d = 0, where the point coincides with it.
    for (int d = -3; d <= 3; ++d)
        EXPECT_EQ(Is_Point_Near_Segment(10, 10, 10, 10, 10 + d, 10), 0) << d;
    // Changed only after the cases above, which count on a tolerance of 3.
    Set_Pick_Tolerance(5);
    EXPECT_EQ(Is_Point_Near_Segment(0, 0, 100, 0, 50, 5), 1);
}

TEST_F(Effects, Seventh_Progress_Bar_Is_Refused) {
    // Slots 0 to 5 are handed out in ascending order; a full table answers -1.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Open_Progress_Bar(10, 10 + 20 * i, 100, 0), i);
    EXPECT_EQ(Open_Progress_Bar(10, 200, 100, 0), -1);
    // Closing frees the slot number for reuse, so the next bar gets 2 again.
    Close_Progress_Bar(2);
    EXPECT_EQ(Open_Progress_Bar(10, 200, 100, 0), 2);
}

TEST_F(Effects, Progress_Bar_Clamps_And_Marks_The_Former_End) {
    int slot = Open_Progress_Bar(100, 50, 200, 0);
    ASSERT_EQ(slot, 0);
    Clear_Platform_Calls();
    // 1.7 is limited to 1.0, which puts the end at 100 + 200 = 300.
    Set_Progress_Bar(slot, 1.7);
    auto lines = Calls_Of("pxLine");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "pxLine(100, 50, 300, 50)");
    EXPECT_EQ(lines[8], "pxLine(300, 50, 300, 57)"); // black end line
    Clear_Platform_Calls();
    Set_Progress_Bar(slot, 1.0); // unchanged: nothing drawn
    EXPECT_TRUE(Platform_Calls().empty());
    // The new end is 100 + 0.25 * 200 = 150, so the shrinking bar clears from 150 to its former
    // end at 300.
    Set_Progress_Bar(slot, 0.25);
    EXPECT_TRUE(Called("pxRect(150, 50, 300, 57)"));
    EXPECT_TRUE(Called("pxLine(300, 50, 300, 57)")); // black line at the former end
    Clear_Platform_Calls();
    // Limited to 0, so the cleared part runs from the left edge 100 to the former end 150.
    Set_Progress_Bar(slot, -0.5);
    EXPECT_TRUE(Called("pxRect(100, 50, 150, 57)"));
    // Free and invalid slots do nothing.
    Clear_Platform_Calls();
    // Slot 5 is in range but not open, while -1 and 6 lie just outside the range 0 to 5.
    Set_Progress_Bar(5, 0.5);
    Set_Progress_Bar(-1, 0.5);
    Set_Progress_Bar(6, 0.5);
    Close_Progress_Bar(5);
    EXPECT_TRUE(Platform_Calls().empty());
}

TEST_F(Effects, Progress_Bar_Delay_Waits_Its_Seconds) {
    int slot = Open_Progress_Bar(100, 50, 200, 0);
    // The delay is given in seconds and slept in milliseconds: 0.25 becomes 250.
    Set_Progress_Bar_Delay(slot, 0.25);
    Clear_Platform_Calls();
    Set_Progress_Bar(slot, 0.5);
    EXPECT_EQ(Calls_Of("YRDSleep"), std::vector<std::string>{"YRDSleep(250)"});
}

TEST_F(Effects, Framed_Progress_Bar_Saves_And_Restores_The_Box) {
    int slot = Open_Progress_Bar(100, 50, 200, 1);
    // The box starts ten pixels left of and above the bar; the saved area extends ten pixels
    // further right and down than the box drawn.
    EXPECT_TRUE(Called("Save_Screen_Rectangle(90, 40, 320, 78)"));
    EXPECT_TRUE(Called("Draw_Prop_Sheet_Box(90, 40, 310, 68)"));
    Clear_Platform_Calls();
    Close_Progress_Bar(slot);
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
}

TEST_F(Effects, Zoom_Frame_Never_Reaches_The_End_Rectangle) {
    Set_Zoom_Frame_Steps(1, 5);
    Animate_Zoom_Frame(0, 0, 10, 10, 100, 100, 300, 300);
    // Sixteen lines are two frames of four sides, each drawn twice. With one step the frames stand
    // at 0 and 1/2 of the way: the second has its left edge at 50 and its right edge at (10 + 300)
    // / 2 = 155.
    auto lines = Calls_Of("pxLine");
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "pxLine(0, 0, 10, 0)");
    EXPECT_EQ(lines[8], "pxLine(50, 50, 155, 50)");
    EXPECT_EQ(Calls_Of("YRDSleep"), std::vector<std::string>(2, "YRDSleep(5)"));
    EXPECT_EQ(Platform_Calls().back(), "pxSBop(0)");
    // Values of -1 and 0 select the defaults, seen here as eleven frames with a pause of 15 ms
    // each.
    Set_Zoom_Frame_Steps(-1, 0);
    Clear_Platform_Calls();
    Animate_Zoom_Frame(0, 0, 10, 10, 100, 100, 300, 300);
    EXPECT_EQ(Calls_Of("YRDSleep"), std::vector<std::string>(11, "YRDSleep(15)"));
}

TEST_F(Effects, Picture_Sheet_Centres_Picture_And_Button) {
    // Queued beforehand, because the sheet is already undefined again when the call returns.
    Push_Scripted_Event(1);
    Show_Picture_Sheet("Bild", "tools/bemop_fcd.bmp", 300, 200);
    // The sheet's centre is 511.5, 383.5. The picture fills 362 to 661 and 283 to 482, both ends
    // included, which gives exactly 300 by 200 pixels.
    EXPECT_TRUE(Called("Define_Prop_Sheet(360, 251, 663, 516, 1, 1, \"Bild\", 1, 1)"))
        << Last_Platform_Call("Define_Prop_Sheet");
    EXPECT_TRUE(Called("pxDrawDIB(\"tools/bemop_fcd.bmp\", 362, 283, 661, 482, 0, 0)"));
    EXPECT_TRUE(Called("Add_Single_Button_to_PS(494, 488, 1, 1, 0, face, 0)"));
    EXPECT_EQ(Count_Platform_Calls("Undefine_Prop_Sheet"), 1);
}

TEST_F(Effects, Reset_Sheet_Button_Snaps_And_Comments_On_Request) {
    // Without the snap flag and without a comment text exactly these two calls may appear, in this
    // order.
    Reset_Sheet_Button(7, 0, nullptr);
    std::vector<std::string> plain = {"Reset_Button_Frame(7)", "Change_Action_State_PS(7, 0)"};
    EXPECT_EQ(Platform_Calls(), plain);
    Clear_Platform_Calls();
    Reset_Sheet_Button(7, 1, "Tipp");
    EXPECT_EQ(Count_Platform_Calls("Snap_Colored_Layout_of_Single_Button"), 1);
    EXPECT_EQ(Count_Platform_Calls("Set_Comment_to_Button_PS"), 1);
}

TEST_F(Effects, Sand_Clock_Steps_Every_Fifty_Milliseconds_And_Wraps) {
    Start_Clock_Animation(40, 60, 0xC0C0C0);
    Step_Clock_Animation();
    EXPECT_EQ(Last_Platform_Call("pxDrawPartialTransparentDIB"),
              "pxDrawPartialTransparentDIB(\"animsandclock.bmp\", 0, 0, -1, -1, 40, 60, 71, 121, "
              "201, -1, 192, 192, 192)");
    Step_Clock_Animation(); // too early: nothing
    EXPECT_EQ(Count_Platform_Calls("pxDrawPartialTransparentDIB"), 1);
    // Twelve more steps make thirteen frames. Each is 31 pixels wide in the strip, so frame 11
    // starts at 11 * 31 = 341 and the thirteenth is the first again.
    for (int i = 1; i <= 12; ++i) {
        YRDSleep(51); // the deadline is in seconds: a hair past it
        Step_Clock_Animation();
    }
    auto frames = Calls_Of("pxDrawPartialTransparentDIB");
    ASSERT_EQ(frames.size(), 13u);
    EXPECT_NE(frames[11].find("\", 341, 0,"), std::string::npos) << frames[11];
    EXPECT_EQ(frames[12], frames[0]);
    EXPECT_TRUE(Called("pxRect(40, 60, 71, 121)"));
}

TEST_F(Effects, Rubber_Band_Follows_The_Pointer_Until_Release) {
    for (const char *line : {"press 10 20", "move 50 60", "move 80 90", "release"})
        ASSERT_EQ(Push_Scripted_Line(line), 0) << line;
    // Takes the press out of the script first, so that the button counts as down when the drag
    // begins.
    GetYRDMessage(YRD_LEFT_DOWN, nullptr);
    Clear_Platform_Calls();
    int x = -1, y = -1;
    Drag_Rubber_Band_Rectangle(10, 20, &x, &y);
    EXPECT_EQ(x, 80);
    EXPECT_EQ(y, 90);
    // Drawn at the start, redrawn (erased) and drawn per move, erased at the release: every
    // rectangle drawn an even number of times in XOR.
    auto lines = Calls_Of("pxLine");
    // Six rectangles of four lines: one at the start, two for each of the two moves and one at the
    // release.
    EXPECT_EQ(lines.size(), 4u * 6u);
    EXPECT_TRUE(Called("pxLine(10, 20, 80, 20)"));
    EXPECT_EQ(Platform_Calls().back(), "msVisi(0)");
}

TEST_F(Effects, Rubber_Band_With_Button_Up_Leaves_Position_Untouched) {
    int x = -7, y = -7;
    // No press was scripted, so the band is drawn once and erased at once, 2 * 4 lines, and the
    // output variables are never written.
    Drag_Rubber_Band_Rectangle(10, 20, &x, &y);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -7);
    EXPECT_EQ(Count_Platform_Calls("pxLine"), 8);
}

} // namespace
