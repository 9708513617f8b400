// Scrollable view areas: slots, sliders, scroll positions and the short-key settings.
#include "widgets/view_area.h"

#include <cstdlib>

#include "platform/kernel.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"

namespace {

using widget_test::Called;
using widget_test::Queue;

// Drives view areas through their slot numbers and checks the outcome in the getters and in the
// recorded platform calls. The fixture adds nothing to the common sheet set-up. The scrolling
// tests follow one path: create an area, add a box that sets the content size, show the area,
// scroll it and read the position back. The furthest scroll position is the content size less the
// visible size, and many of the expected numbers follow from that. The short-key tests queue keys,
// run Edit_View_Area and look at what is left in the queue.
struct ViewArea : widget_test::Sheet {};

// Slots run from 0 to 19. Creating and reserving draw on the same slots: with 5 and 12 released,
// creating takes 5 and reserving gets 12.
TEST_F(ViewArea, TwentySlotsThenTheMessageOnceAndTheLowestFreeSlot) {
    for (int i = 0; i < 20; i++)
        ASSERT_EQ(Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0), -1);
    // The whole captured output is compared, so a message printed twice would fail too.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\n");
    Release_View_Area(5);
    Release_View_Area(12);
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0), 5);
    EXPECT_EQ(Reserve_Scrollable_View_Area(), 12);
    Release_All_View_Areas();
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0), 0);
}

// The vertical slider takes its 17 pixels from the right and the horizontal one from the bottom:
// 310 - 17 = 293 and 220 - 17 = 203. Less the origin 10, 20 this leaves 283 x 183; the origin
// itself does not move.
TEST_F(ViewArea, SlidersTakeSeventeenPixels) {
    int slot = Create_Scrollable_View_Area(10, 20, 310, 220, 1, 1);
    int w = 0, h = 0;
    Get_View_Area_Size(slot, &w, &h);
    EXPECT_EQ(w, 283);
    EXPECT_EQ(h, 183);
    EXPECT_TRUE(Called("Add_Scrollable_Area_to_PS(10, 20, 293, 203, 1, 0, 10, 10, 1)"));
    int x = 0, y = 0;
    Get_View_Area_Origin(slot, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}

TEST_F(ViewArea, FreeOrBadSlotsAreIgnored) {
    // A value no area would give here, to show that the getters leave their output alone for a
    // free or bad slot.
    int w = 77;
    Get_View_Area_Size(3, &w, nullptr);
    Get_View_Area_Extent(-1, &w, nullptr);
    EXPECT_EQ(w, 77);
    // 20 is the first number past the last slot.
    EXPECT_EQ(Get_View_Area_Background(20), -1);
    Show_View_Area(7);
    Clear_View_Area(-1);
    Add_Text_to_View_Area(4, 0, 0, "x", 4096, 0, 0);
    EXPECT_EQ(Edit_View_Area(4), 0);
}

TEST_F(ViewArea, ClearingKeepsTheScrollPositionAsFarAsTheContentAllows) {
    int slot = Create_Scrollable_View_Area(0, 0, 217, 217, 1, 1); // 200 x 200 visible
    Add_Box_to_View_Area(slot, 0, 0, 1000, 1000, 0);
    Show_View_Area(slot);
    int dx = 300, dy = 500;
    Scroll_View_Area_By(slot, &dx, &dy);
    Show_View_Area(slot);
    Clear_View_Area(slot);
    Add_Box_to_View_Area(slot, 0, 0, 1000, 600, 0);
    // The old position is fitted to the new content here: x may go up to 1000 - 200 = 800 and
    // keeps its 300, while y has to come down from 500.
    Show_View_Area(slot);
    int x = -1, y = -1;
    Inquire_View_Area_Scroll(slot, &x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 400); // 600 - 200
}

TEST_F(ViewArea, SmallContentGreysTheSliderAndHasNoFraction) {
    int slot = Create_Scrollable_View_Area(0, 0, 217, 200, 0, 1); // 200 x 200 visible
    Add_Box_to_View_Area(slot, 0, 0, 100, 150, 0);
    // Drops the calls made while creating the area, so that the greying found below comes from
    // showing it.
    Clear_Platform_Calls();
    Show_View_Area(slot);
    EXPECT_TRUE(Called("Change_Activity_PS(0, -1)"));
    Set_View_Area_Scroll_Fraction(slot, -1, 0.5);
    // Preset to 1 so that the zeros expected below must have been written by the getter.
    double fx = 1, fy = 1;
    Get_View_Area_Scroll_Fraction(slot, &fx, &fy);
    EXPECT_EQ(fy, 0.0);
    Clear_View_Area(slot);
    Add_Box_to_View_Area(slot, 0, 0, 100, 400, 0);
    Set_View_Area_Scroll_Fraction(slot, -1, 0.5);
    Get_View_Area_Scroll_Fraction(slot, &fx, &fy);
    EXPECT_DOUBLE_EQ(fy, 0.5); // 100 of 200
    EXPECT_EQ(fx, 0.0);        // no horizontal slider
}

// With 500 of content and 200 visible the offset runs from 0 to 300. Scroll_View_Area_By replaces
// the distance asked for by the one really moved: from 250, asking for 100 ends at 300 and returns
// 50; from 30, asking for -50 ends at 0 and returns -30.
TEST_F(ViewArea, ScrollByStopsAtTheContentEdges) {
    int slot = Create_Scrollable_View_Area(0, 0, 217, 217, 1, 1);
    Add_Box_to_View_Area(slot, 0, 0, 500, 500, 0);
    Show_View_Area(slot);
    struct Case {
        int start, d, offset, done;
    } cases[] = {{30, -50, 0, -30}, {30, 20, 50, 20}, {250, 100, 300, 50}, {0, 0, 0, 0}};
    for (const Case &c : cases) {
        int dx = c.start, dy = 0;
        // Back to the origin first, because the area is shared by the cases and would otherwise
        // start where the last one ended.
        Set_View_Area_Scroll_Fraction(slot, 0, 0);
        Show_View_Area(slot);
        Scroll_View_Area_By(slot, &dx, &dy);
        Show_View_Area(slot);
        // Has to be set again, since the scroll to the start position wrote its own result into
        // dx.
        dx = c.d;
        Scroll_View_Area_By(slot, &dx, &dy);
        EXPECT_EQ(dx, c.done) << c.start << " " << c.d;
        Show_View_Area(slot);
        int x = -1, y = -1;
        Inquire_View_Area_Scroll(slot, &x, &y);
        EXPECT_EQ(x, c.offset) << c.start << " " << c.d;
    }
}

TEST_F(ViewArea, ScrollToRectangleTakesTenStepsUnlessVisible) {
    int slot = Create_Scrollable_View_Area(0, 0, 217, 217, 1, 1);
    Add_Box_to_View_Area(slot, 0, 0, 1000, 1000, 0);
    Show_View_Area(slot);
    // This rectangle lies wholly in the visible 200 x 200, so there is no movement and no pause.
    Scroll_View_Area_To_Rectangle(slot, 10, 10, 50, 50);
    EXPECT_EQ(Count_Platform_Calls("YRDSleep"), 0);
    Scroll_View_Area_To_Rectangle(slot, 500, 600, 550, 650);
    EXPECT_EQ(Count_Platform_Calls("YRDSleep"), 10);
    // Ten pauses bring the clock to 300, which is 30 for each step.
    EXPECT_EQ(GetTickCount(), 300u);
    int x = -1, y = -1;
    Inquire_View_Area_Scroll(slot, &x, &y);
    // 550 - 200 = 350 across and 650 - 200 = 450 down, the smallest scroll that shows the whole
    // rectangle.
    EXPECT_EQ(x, 350); // the rectangle's right edge at the area's right edge
    EXPECT_EQ(y, 450); // and its bottom at the bottom
}

TEST_F(ViewArea, ShortKeySettingsMustReadAsNumbers) {
    setenv("YRD_USER_UseSheetBreakShortKey", "1", 1);
    // Not a number, so the Ok key stays off although it is bound below.
    setenv("YRD_USER_UseSheetOkShortKey", "ja", 1);
    int slot = Create_Scrollable_View_Area(0, 0, 300, 300, 0, 0);
    int chosen = 0;
    Bind_View_Area_Break_Key(slot, 9, &chosen);
    Bind_View_Area_Ok_Key(slot, 5, &chosen);
    Queue({"key Enter"});
    EXPECT_EQ(Edit_View_Area(slot), 0);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(hitkey(), 13); // stays for the sheet
    // hitkey only looks at the key; it must be taken out here or Enter would still be waiting
    // ahead of Esc.
    getkey();
    Queue({"key Esc"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(chosen, 9);
    // Esc was used up by the bound key, so nothing is left for the sheet.
    EXPECT_EQ(hitkey(), -1);
}

// Both settings are on but neither key is bound to the area; a key is taken only when it has both.
TEST_F(ViewArea, UnboundShortKeysStayQueued) {
    setenv("YRD_USER_UseSheetBreakShortKey", "1", 1);
    setenv("YRD_USER_UseSheetOkShortKey", "1", 1);
    int slot = Create_Scrollable_View_Area(0, 0, 300, 300, 0, 0);
    Queue({"key Esc"});
    EXPECT_EQ(Edit_View_Area(slot), 0);
    EXPECT_EQ(hitkey(), 27);
    getkey();
    Queue({"key Enter"});
    EXPECT_EQ(Edit_View_Area(slot), 0);
    EXPECT_EQ(hitkey(), 13);
}

TEST_F(ViewArea, ReservedSlotGetsItsLibraryAreaWhenDefined) {
    int slot = Reserve_Scrollable_View_Area();
    ASSERT_EQ(slot, 0);
    int stop = 0;
    Set_View_Area_Stop_Flag(slot, &stop);
    Set_View_Area_Background(slot, 77);
    Set_View_Area_Frame_Flag(slot, 0); // kept for the area to come
    // Setting the flag on a reserved slot only stores it, as there is no library area to pass it
    // to.
    EXPECT_EQ(Count_Platform_Calls("Set_Scrollable_Area_PS_Frameflag"), 0);
    Show_View_Area(slot); // no library area yet: nothing happens
    EXPECT_EQ(Count_Platform_Calls("Add_Scrollable_Area_to_PS"), 0);
    EXPECT_EQ(Count_Platform_Calls("Resize_Origin_of_Scrollable_Area_PS"), 0);
    Define_Reserved_View_Area(slot, 0, 0, 200, 100, 0, 1);
    EXPECT_TRUE(Called("Add_Scrollable_Area_to_PS(0, 0, 183, 100, 1, 0, 10, 10, 1)"));
    EXPECT_EQ(Get_View_Area_Background(slot), 77);
    Define_Reserved_View_Area(slot, 0, 0, 300, 300, 0, 0); // in use now: ignored
    EXPECT_EQ(Count_Platform_Calls("Add_Scrollable_Area_to_PS"), 1);
    Clear_Platform_Calls();
    Show_View_Area(slot);
    EXPECT_TRUE(Called("pxBuff(-1)"));                           // drawn,
    EXPECT_EQ(Count_Platform_Calls("Draw_Funny_Area_to_PS"), 0); // without its frame
    // The defined slot still holds number 0, so the next area gets 1.
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 10, 10, 0, 0), 1);
}

TEST_F(ViewArea, InputServicesSwitchTheWheelOn) {
    Start_Sheet_Input_Services();
    EXPECT_TRUE(Called("Set_MouseWheel_Activity(1)"));
    // Only checks that a function is installed, not which one.
    EXPECT_NE(YRD_STDIO_FCT, nullptr);
}

} // namespace
