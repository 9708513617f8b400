// Editing a view area: clicks on items, field editing with keyboard travel, hover tracking
// and change functions that rebuild the page.
#include "widgets/view_edit.h"

#include <cstring>

#include "tests/widgets/widget_fixture.h"
#include "widgets/view_internal.h"

namespace {

using widget_test::Called;
using widget_test::Queue;

// Drives view areas with scripted mouse and keyboard input and checks the values, scroll positions
// and recorded platform calls that result. The base set-up opens a sheet first, then an area is
// created on it with its corner at screen (100, 50), so an item at (40, 30) lies at (140, 80). A
// test adds items holding pointers to its own variables, queues input, and then lets
// Edit_View_Area or Track_View_Area_Mouse consume it. Input must be queued before that call,
// because the script is what the call reads.
struct ViewEdit : widget_test::Sheet {
    int slot = -1;
    void SetUp() override {
        widget_test::Sheet::SetUp();
        slot = Create_Scrollable_View_Area(100, 50, 500, 350, 0, 0);
    }
};

// Starts at -1, which a check box never writes, so a change function that was not called can be
// told from one called with 0.
int last_change = -1;
void Note_Change(int value, double *) {
    last_change = value;
}

TEST_F(ViewEdit, CheckBoxTogglesAndCallsItsChangeFunction) {
    last_change = -1;
    int value = 0, enabled = 1;
    Add_Check_Box_to_View_Area(slot, 40, 30, "Steife", 4096, 0, &value, &enabled);
    Set_Last_Field_Callback(slot, Note_Change);
    Show_View_Area(slot);
    // The box stands left of x: screen (140, 80) is the label start.
    Queue({"click 125 75"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(last_change, 1);
    EXPECT_EQ(M_LEFT, 0);
    Queue({"click 125 75"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(value, 0);
    // The item keeps the address of this variable, so clearing it here disables the box already in
    // the area. The same click then returns 0 and leaves the value alone.
    enabled = 0;
    Queue({"click 125 75"});
    EXPECT_EQ(Edit_View_Area(slot), 0);
    EXPECT_EQ(value, 0);
}

// The first click is at (25, 25) in the area, where the radio button and both hot spots lie, and
// the radio button added first takes it. The second is at (80, 90), off the button but on both
// spots, so the earlier spot writes its 5 and the later one writes nothing. Each Edit_View_Area
// call uses up one queued click.
TEST_F(ViewEdit, FirstAddedOfOverlappingItemsWins) {
    int a = 0, b = 0, hit = 0;
    Add_Radio_Button_to_View_Area(slot, 40, 30, nullptr, 4096, 0, 1, &a, nullptr);
    Add_Hot_Spot_to_View_Area(slot, 0, 0, 100, 100, 5, &b);
    Add_Hot_Spot_to_View_Area(slot, 0, 0, 100, 100, 6, &hit);
    Queue({"click 125 75", "click 180 140"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(hit, 0);
}

// A miss counts as a change only while there is something to clear: the first click at (300, 300)
// turns 3 into 0 and returns 1, the second finds 0 and returns 0. The last click hits the text at
// screen (120, 80) and writes the item's own value 3 back.
TEST_F(ViewEdit, ClickOnNothingClearsAChoiceText) {
    int chosen = 3;
    Add_Choice_Text_to_View_Area(slot, 20, 30, "Zeile", 4096, 0, 0, 0xFF, 3, &chosen);
    Queue({"click 300 300"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(chosen, 0);
    Queue({"click 300 300"});
    EXPECT_EQ(Edit_View_Area(slot), 0);
    Queue({"click 121 78"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(chosen, 3);
}

TEST_F(ViewEdit, FieldsEditWithTravelSkippingDisabledOnes) {
    double thickness = 10.0, width = 200.0, skipped = 1.0;
    // The trailing blanks matter: the length of the initial text sets the field's capacity, here
    // 10 characters, so a bare "IPE300" would leave room for 6.
    char name[] = "IPE300    ";
    int off = 0;
    Add_Float_Field_to_View_Area(slot, 20, 30, &thickness, "%6.1f", 4096, 0, nullptr);
    Add_Float_Field_to_View_Area(slot, 20, 60, &skipped, "%6.1f", 4096, 0, &off);
    Add_Text_Field_to_View_Area(slot, 20, 90, name, 4096, 0, nullptr);
    Add_Float_Field_to_View_Area(slot, 20, 120, &width, "%6.1f", 4096, 0, nullptr);
    Show_View_Area(slot);
    // One Edit_View_Area call runs the whole chain. Tab goes from thickness past the disabled
    // field to the name, Enter goes on to the width, and Esc there drops the typed 250 and ends
    // the edit.
    Queue({"click 130 78", "wait 0", "type 12.5", "key Tab", "type HEB200", "key Enter", "type 250",
           "key Esc"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_DOUBLE_EQ(thickness, 12.5);
    EXPECT_DOUBLE_EQ(skipped, 1.0);
    EXPECT_STREQ(name, "HEB200");
    EXPECT_DOUBLE_EQ(width, 200.0); // Esc restores
    // Two float editors open, for thickness and width; a third would mean that travel had stopped
    // at the disabled field.
    EXPECT_EQ(Count_Platform_Calls("Short_Edit_Float"), 2);
    // The editor opens 8 pixels left of and 14 above the field's point: (20, 30) is screen (120,
    // 80), which gives (112, 66).
    EXPECT_TRUE(Called("Short_Edit_Float(112, 66, \"%6.1f\")"));
    EXPECT_TRUE(Called("Set_Short_Edit_Text_Scrollmode(10)") == false); // all 10 visible
}

// The visible width and the capacity are separate limits. Four characters show, which turns
// scrolling on with the full capacity of 12, and of the 16 typed characters the first 12 are kept.
// That is what the 13-byte array can hold with its terminator.
TEST_F(ViewEdit, TextFieldWithFewerVisibleCharactersScrolls) {
    char name[] = "abcdefghijkl";
    Add_Text_Field_to_View_Area(slot, 20, 30, name, 4096, 0, nullptr);
    Limit_Last_Text_Field_Width(slot, 4);
    Queue({"click 130 78", "wait 0", "type 0123456789ABCDEF", "key Enter"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_TRUE(Called("Set_Short_Edit_Text_Scrollmode(12)"));
    EXPECT_STREQ(name, "0123456789AB"); // never more than the maximum
}

TEST_F(ViewEdit, FieldNearTheTopAfterScrollingIsNotOpened) {
    int slot2 = Create_Scrollable_View_Area(100, 50, 517, 350, 0, 1);
    double value = 1.0;
    Add_Float_Field_to_View_Area(slot2, 20, 40, &value, "%6.1f", 4096, 0, nullptr);
    // The tall box stretches the content to 1000 pixels, so that the area, 300 high, has room to
    // scroll.
    Add_Box_to_View_Area(slot2, 0, 0, 10, 1000, 0);
    Show_View_Area(slot2);
    int dx = 0, dy = 29; // field top 11 pixels below the area's top
    Scroll_View_Area_By(slot2, &dx, &dy);
    Show_View_Area(slot2);
    Queue({"click 125 60"});
    EXPECT_EQ(Edit_View_Area(slot2), 0);
    EXPECT_EQ(Count_Platform_Calls("Short_Edit_Float"), 0);
    // Scrolling is relative: 29 less 1 leaves 28, which puts the field's y at 40 - 28 = 12. At 11
    // a click opens no editor, at 12 it does, so these two positions pin the limit.
    dx = 0, dy = -1;
    Scroll_View_Area_By(slot2, &dx, &dy);
    Show_View_Area(slot2);
    Queue({"click 125 62", "key Esc"});
    EXPECT_EQ(Edit_View_Area(slot2), 1);
    EXPECT_EQ(Count_Platform_Calls("Short_Edit_Float"), 1);
}

// The second field at y 700 is far below the 300 visible pixels, so Tab has to scroll before its
// editor can open. The scroll of 405 puts the field at 700 - 405 = 295, 5 pixels above the bottom
// edge.
TEST_F(ViewEdit, TravelScrollsTheNextFieldIntoView) {
    int slot2 = Create_Scrollable_View_Area(100, 50, 517, 350, 0, 1);
    double a = 1.0, b = 2.0;
    Add_Float_Field_to_View_Area(slot2, 20, 40, &a, "%6.1f", 4096, 0, nullptr);
    Add_Float_Field_to_View_Area(slot2, 20, 700, &b, "%6.1f", 4096, 0, nullptr);
    Show_View_Area(slot2);
    Queue({"click 130 88", "wait 0", "key Tab", "type 7", "key Enter"});
    EXPECT_EQ(Edit_View_Area(slot2), 1);
    EXPECT_DOUBLE_EQ(b, 7.0);
    int x = -1, y = -1;
    Inquire_View_Area_Scroll(slot2, &x, &y);
    EXPECT_EQ(y, 405); // 50 + 700 + 5 - 350
}

// The change function's arguments carry no slot, so the test passes it through this variable,
// which must be set before the edit starts. The flag below lives at file level because the rebuilt
// check box keeps its address after the function returns.
int rebuild_slot = -1;
int rebuild_flag = 0;
// Clears the very list whose item is being edited, so the caller must not touch that item or its
// successors once this returns.
void Rebuild_Page(int, double *) {
    Clear_View_Area(rebuild_slot);
    Add_Check_Box_to_View_Area(rebuild_slot, 40, 30, "neu", 4096, 0, &rebuild_flag, nullptr);
}

TEST_F(ViewEdit, ChangeFunctionThatRebuildsTheAreaEndsTheEdit) {
    rebuild_slot = slot;
    double a = 1.0, b = 2.0;
    Add_Float_Field_to_View_Area(slot, 20, 30, &a, "%6.1f", 4096, 0, nullptr);
    Set_Last_Field_Callback(slot, Rebuild_Page);
    Add_Float_Field_to_View_Area(slot, 20, 60, &b, "%6.1f", 4096, 0, nullptr);
    Queue({"click 130 78", "wait 0", "type 3", "key Tab", "type 9", "key Enter"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_DOUBLE_EQ(a, 3.0);
    EXPECT_DOUBLE_EQ(b, 2.0); // no travel into the freed list
    int value = 0;
    // The second half repeats this with a click: the box at (40, 90) is hit at screen (125, 135),
    // and its own change function removes it while the click is still being handled.
    Add_Check_Box_to_View_Area(slot, 40, 90, "x", 4096, 0, &value, nullptr);
    Set_Last_Field_Callback(slot, Rebuild_Page);
    Queue({"click 125 135"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
}

TEST_F(ViewEdit, BitmapButtonShowsItsPressedImageUntilReleased) {
    int pressed = 0;
    Add_Bitmap_Button_to_View_Area(slot, 10, 10, 30, 20, "B.bmp", 40, 0xC0C0C0, 0, "Knopf", 4,
                                   &pressed, nullptr);
    Queue({"press 120 65"});
    Clear_Platform_Calls();
    Queue({"release"});
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(pressed, 4);
    // Hover image, normal again, pressed while held, normal after the release, and the
    // redrawn area.
    auto images = widget_test::Calls_Of("pxDrawPartialTransparentDIB");
    // Asserted rather than expected, because the lines below index into the list and would read
    // past the end of a shorter one.
    ASSERT_EQ(images.size(), 5u);
    // The source columns are 30 wide: the pressed image starts at 90 and the normal one at 30,
    // both in rows 40 to 59. The target is 110 to 139 by 60 to 79 with both ends included, and
    // 0xC0C0C0 appears as three times 192.
    EXPECT_EQ(images[2], "pxDrawPartialTransparentDIB(\"B.bmp\", 90, 40, 119, 59, 110, 60, 139, "
                         "79, 201, -1, 192, 192, 192)");
    EXPECT_EQ(images[3], "pxDrawPartialTransparentDIB(\"B.bmp\", 30, 40, 59, 59, 110, 60, 139, "
                         "79, 201, -1, 192, 192, 192)");
}

TEST_F(ViewEdit, HoverShowsTheTooltipAndTheWheelEndsTracking) {
    int pressed = 0;
    Add_Bitmap_Button_to_View_Area(slot, 10, 10, 30, 20, "B.bmp", 40, 0xC0C0C0, 2, "Knopf", 4,
                                   &pressed, nullptr);
    Start_Sheet_Input_Services();
    Queue({"move 300 300", "move 120 65", "wheel -1"});
    Track_View_Area_Mouse(slot);
    EXPECT_TRUE(Called("setMouseCursor(2)"));
    // The text stands 5 right of and 34 below the pointer at (120, 65).
    EXPECT_TRUE(Called("pxText(125, 99, \"Knopf\", 5)"));
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
    EXPECT_TRUE(Called("setMouseCursor(0)"));
    EXPECT_EQ(M_XPOS, 120); // ended at the wheel, not by leaving
}

// The wheel over a tall area scrolls it 30 pixels a notch, never above the top nor past the
// end.
TEST_F(ViewEdit, WheelOverTheAreaScrollsIt) {
    int tall = Create_Scrollable_View_Area(100, 50, 517, 350, 0, 1);
    Add_Box_to_View_Area(tall, 0, 0, 10, 1000, 0);
    Show_View_Area(tall);
    Start_Sheet_Input_Services();
    struct Case {
        const char *where;
        int notches, expected_y;
    } cases[] = {
        {"move 300 200", -2, 60},  // down two notches
        {"move 300 200", 1, 30},   // up one
        {"move 300 200", -20, -1}, // not past the end (checked below)
        {"move 300 200", 99, 0},   // not above the top
    };
    // The cases build on each other, since the area keeps its scroll between them: 0, then 60,
    // then 30. Reordering them changes the expected values. A negative expected_y selects the
    // range check, whose upper bound is 1000 - 300 = 700.
    for (const Case &c : cases) {
        char wheel[32];
        snprintf(wheel, sizeof wheel, "wheel %d", c.notches);
        Queue({c.where, wheel});
        Track_View_Area_Mouse(tall);
        int x = -1, y = -1;
        Inquire_View_Area_Scroll(tall, &x, &y);
        if (c.expected_y >= 0) {
            EXPECT_EQ(y, c.expected_y) << c.where << " " << c.notches;
        } else {
            EXPECT_GT(y, 600);
            EXPECT_LE(y, 1000 - (350 - 50));
        }
        EXPECT_EQ(x, 0);
    }
}

} // namespace

namespace {

using widget_test::Called;
using widget_test::Queue;

// Adds no area of its own, so that each test can set one up with the spot or flag it needs.
struct ViewHover : widget_test::Sheet {};

TEST_F(ViewHover, HotSpotShowsItsCursorAndTooltipUntilTheMouseLeaves) {
    int slot = Create_Scrollable_View_Area(100, 50, 500, 350, 0, 0);
    int value = 0;
    Add_Hot_Spot_to_View_Area(slot, 10, 10, 60, 40, 1, &value);
    Set_Last_Hot_Spot_Mode(slot, 3);
    Set_Last_Hot_Spot_Tooltip(slot, "Profil\nwählen", 4096, 0, 0);
    // The spot covers screen 110 to 170 by 60 to 100. Two moves fall inside it, one leaves it but
    // stays in the area, and the last leaves the area.
    Queue({"move 300 300", "move 120 70", "move 125 72", "move 300 300", "move 600 600"});
    Track_View_Area_Mouse(slot);
    EXPECT_TRUE(Called("setMouseCursor(3)"));
    EXPECT_EQ(Count_Platform_Calls("Save_Screen_Rectangle"), 1); // shown once while inside
    // The second line keeps x 125, which is 120 + 5, so the tooltip stays where the first move
    // inside put it and does not follow the pointer to 125.
    EXPECT_TRUE(Called("pxText(125, 118, \"wählen\", 6)"));
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
    EXPECT_EQ(M_XPOS, 600); // ended by leaving the area
    EXPECT_EQ(value, 0);
}

TEST_F(ViewHover, StopFlagEndsTrackingAtTheNextTick) {
    int slot = Create_Scrollable_View_Area(100, 50, 500, 350, 0, 0);
    int stop = 0;
    Set_View_Area_Stop_Flag(slot, &stop);
    Queue({"move 300 300", "wait 250", "move 310 300"});
    Track_View_Area_Mouse(slot);
    // Nothing stopped it: it ran on to the end sequence, which moves the mouse out.
    EXPECT_EQ(M_XPOS, -1);
    // The area holds the flag's address, so no second registration is needed. Had the queued move
    // been read, M_XPOS would be 300.
    stop = 1;
    Queue({"move 300 300"});
    Track_View_Area_Mouse(slot);
    EXPECT_EQ(M_XPOS, -1); // ended before waiting
}

} // namespace
