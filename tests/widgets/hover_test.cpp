// Hover buttons, tooltips and the page hover handler: what is recorded for a page, and what the
// handler shows and takes away as the pointer moves.
#include "widgets/hover_buttons.h"

#include <string>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/widgets/page_fixture.h"
#include "widgets/page.h"

namespace {

using widget_test::Called;
using widget_test::Calls_Of;

// Exercises hover buttons and tooltips through the records they leave on a page and the platform
// calls made as the pointer moves. The fixture lays an escape area and a view area over the same
// screen rectangle. Track ties the two together, a test then adds its entries, and Point moves the
// mouse and runs the handler once. Tests that skip Track see the page without hover registration.
// M_XPOS, M_YPOS and the recorded calls are shared state, so each Point starts a fresh recording.
struct Hover : widget_test::Sheet {
    int area = -1, escape = -1, dx = 0, dy = 0;
    // Handed to the widgets by address, so they are members that last as long as the test; on and
    // off are the enabled flags.
    int on = 1, off = 0, chosen = 0;
    void SetUp() override {
        widget_test::Sheet::SetUp();
        escape = Add_Escape_Area_to_PS(100, 100, 700, 500, 0, 2000);
        area = Create_Scrollable_View_Area(100, 100, 700, 500, 0, 0);
    }
    // Kept out of SetUp so that a test can also build its page without a registered hover area.
    void Track() {
        Register_Hover_Area(escape, area, 100, 100, 700, 500, &dx, &dy);
        Begin_Page(area);
    }
    // Takes page coordinates and adds the area's origin of 100, so page (30, 30) is screen (130,
    // 130). The recording is cleared before the handler runs, so later counts cover this one move
    // only.
    void Point(int page_x, int page_y) {
        M_XPOS = page_x + 100;
        M_YPOS = page_y + 100;
        Clear_Platform_Calls();
        Track_Page_Hover();
    }
    int Count() {
        int n = 0;
        for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
            n++;
        return n;
    }
};

TEST_F(Hover, WithoutTrackingOnlyHotSpotsWork) {
    Begin_Page(area);
    EXPECT_EQ(Add_Hover_Image_Button(area, 10, 10, 20, 30, 0, 0, "a.bmp", "b.bmp", "c.bmp", "d.bmp",
                                     WHITE_CI, 1, &chosen, &on),
              0);
    EXPECT_EQ(Add_Text_Button(area, 10, 40, 80, 0, 0, "Start", 1, &chosen, &on), 0);
    // The refused buttons must leave nothing half built in the item list either.
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(
        Add_Image_Hot_Spot(area, 10, 10, 20, 30, 0, 0, "a.bmp", "b.bmp", WHITE_CI, 1, &chosen, &on),
        30);
    EXPECT_EQ(Count(), 2);
    Attach_Tooltip("Hilfe", 0, 0);
    EXPECT_EQ(Get_Item_Tooltip_Count(), 0);
}

TEST_F(Hover, TooltipKeepsFiveLines) {
    Track();
    // The tooltip belongs to the item set last, so this has to come before Attach_Tooltip; the
    // final 1 marks the item as enabled.
    Set_Last_Page_Item(10, 50, 20, 40, 1);
    Attach_Tooltip("eins\nzwei\ndrei\nvier\nfünf\nsechs", 1, 0);
    ASSERT_EQ(Get_Item_Tooltip_Count(), 1);
    const Item_Tooltip *t = Get_Item_Tooltip(0);
    EXPECT_EQ(t->line_count, 5);
    EXPECT_STREQ(t->lines[4], "fünf");
    // Five lines of 12 plus 6 make 66, in step with the single line of 18 in the placement test.
    EXPECT_EQ(t->height, 66);
    EXPECT_EQ(t->width, 32 + 6);
    // A disabled item gets no tooltip.
    Set_Last_Page_Item(10, 50, 20, 40, 0);
    Attach_Tooltip("nie", 1, 0);
    EXPECT_EQ(Get_Item_Tooltip_Count(), 1);
}

struct Tooltip_Case {
    int below, alignment, px, py;
    const char *saved; // "" none
};

TEST_F(Hover, TooltipBoxPlacement) {
    Track();
    // Screen positions include the origin of 100. Below the item, the box starts at x 100 + 30 =
    // 130 and y 100 + 40 + 5 = 145, and ends at 144 and 163. Above it, the bottom is 100 + 20 - 5
    // = 115.
    const Tooltip_Case cases[] = {
        // Item (10..50, 20..40), centre 30: width 5 + 3 + 6 = 14, height 18.
        {1, 0, 30, 30, "Save_Screen_Rectangle(130, 145, 144, 163)"},
        {0, 0, 30, 30, "Save_Screen_Rectangle(130, 97, 144, 115)"}, // 5 above
        {0, 3, 30, 30, "Save_Screen_Rectangle(116, 97, 130, 115)"}, // ends at the centre
        {1, 0, 10, 30, ""},                                         // on the edge: outside
        {1, 0, 30, 40, ""},
    };
    for (const Tooltip_Case &c : cases) {
        // A new page per case keeps the tooltip of the case before from answering in place of this
        // one.
        Begin_Page(area);
        Set_Last_Page_Item(10, 50, 20, 40, 1);
        Attach_Tooltip("a", c.below, c.alignment);
        Point(c.px, c.py);
        auto saved = Calls_Of("Save_Screen_Rectangle");
        if (*c.saved) {
            ASSERT_EQ(saved.size(), 1u);
            EXPECT_EQ(saved[0], c.saved);
        } else {
            EXPECT_TRUE(saved.empty()) << c.px << " " << c.py;
        }
        Point(600, 600); // away: the pixels go back
        if (*c.saved) {
            EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
        }
    }
}

TEST_F(Hover, LeavingAButtonRedrawsItsImageOrRestores) {
    Track();
    Add_Hover_Image_Button(area, 10, 10, 20, 30, 0, 0, "normal.bmp", "grau.bmp", "hell.bmp",
                           "grauhell.bmp", WHITE_CI, 1, &chosen, &on);
    Add_Framed_Text_Button(area, 100, 10, 81, 0, 0, BLACK_CI, BLACK_CI, 0, "OK", 2, &chosen, &on);
    ASSERT_EQ(Get_Hover_Button_Count(), 2);
    Point(20, 20);
    EXPECT_NE(Calls_Of("pxDrawPartialTransparentDIB").at(0).find("\"hell.bmp\""),
              std::string::npos);
    // Leaving an image button draws its normal image over the hover image.
    Point(300, 300);
    auto drawn = Calls_Of("pxDrawPartialTransparentDIB");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NE(drawn[0].find("\"normal.bmp\""), std::string::npos);
    Point(120, 20); // the caption button: no image
    EXPECT_TRUE(Calls_Of("pxDrawPartialTransparentDIB").empty());
    Point(300, 300);
    EXPECT_TRUE(Calls_Of("pxDrawPartialTransparentDIB").empty());
    // Counts the last move only: a button without an image gets its saved pixels back instead of a
    // redraw.
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
}

// A nested sheet in front switches the page's escape area off: nothing reacts.
TEST_F(Hover, InactiveEscapeAreaDoesNotReact) {
    Track();
    Set_Last_Page_Item(10, 50, 20, 40, 1);
    Attach_Tooltip("a", 1, 0);
    // Switched off only after the tooltip is attached, so the entry exists and the handler itself
    // has to ignore it.
    Change_Activity_PS(escape, 0);
    Point(30, 30);
    EXPECT_EQ(Count_Platform_Calls("Save_Screen_Rectangle"), 0);
    // After the sheet is gone the page state holds no escape area: entries added then never
    // react either.
    Unregister_Hover_Area(area);
    EXPECT_EQ(Get_Page_State_Record()->escape_area, -1);
    Point(30, 30);
    EXPECT_EQ(Count_Platform_Calls("Save_Screen_Rectangle"), 0);
}

TEST_F(Hover, DisabledTextButtonHasNoHotSpot) {
    Track();
    Add_Text_Button(area, 10, 40, 81, 0, 0, "Start", 1, &chosen, &off);
    bool hot_spot = false, inactive = false;
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next) {
        hot_spot |= i->kind == KIND_HOT_SPOT;
        // The kind is tested first, so text is turned into a string for bitmap items only.
        inactive |= i->kind == KIND_BITMAP && std::string(i->text) == "TextButtonBgInaktive.bmp";
    }
    EXPECT_FALSE(hot_spot);
    EXPECT_TRUE(inactive);
    // The disabled button is still recorded for hovering, with the inactive variant of its hover
    // image.
    EXPECT_STREQ(Get_Hover_Button(0)->hover_image, "TextButtonBgInaktive_ro.bmp");
}

TEST_F(Hover, MissingToolLocksTheImportButton) {
    Track();
    int offered = 1;
    Add_Import_From_Program_Button(10, 50, nullptr, 3, &chosen, &offered);
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
        if (i->kind == KIND_BUTTON) {
            ASSERT_NE(i->enabled, nullptr);
            // The caller offers 1 but the button reads 0, so it is not tied to the caller's flag.
            EXPECT_EQ(*i->enabled, 0);
        }
}

int Tool_There() {
    return 1;
}
int Tool_Missing() {
    return 0;
}

// The button follows the caller's offer only when the registered check finds the selection
// tool; without a check, or without an offer, it stays locked.
TEST_F(Hover, ImportButtonAsksTheRegisteredToolCheck) {
    struct Case {
        Selection_Tool_Check check;
        bool offer;
        // Whether the button must point at the caller's own flag rather than at a locked one.
        bool follows_offer;
    };
    const Case cases[] = {{nullptr, true, false},
                          {Tool_Missing, true, false},
                          {Tool_There, true, true},
                          {Tool_There, false, false}};
    for (const Case &c : cases) {
        Set_Selection_Tool_Check(c.check);
        // Removes the button of the previous case; otherwise the count of one below would fail
        // from the second case on.
        Clear_View_Area(area);
        Track();
        int offered = 1;
        Add_Import_From_Program_Button(10, 50, nullptr, 3, &chosen, c.offer ? &offered : nullptr);
        int buttons = 0;
        for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
            if (i->kind == KIND_BUTTON) {
                buttons++;
                ASSERT_NE(i->enabled, nullptr);
                // Compares addresses, not values: an unlocked button shares the caller's variable.
                EXPECT_EQ(i->enabled == &offered, c.follows_offer) << c.offer;
                EXPECT_EQ(*i->enabled, c.follows_offer ? 1 : 0) << c.offer;
            }
        // Makes sure the checks inside the loop ran, exactly once.
        EXPECT_EQ(buttons, 1);
    }
    // The check outlives the test, and the last case leaves Tool_There registered, which would
    // unlock the button in a test that expects no check.
    Set_Selection_Tool_Check(nullptr);
}

} // namespace
