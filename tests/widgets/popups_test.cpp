// Drop-down and picture-list pop-ups: placement, keys, mouse, the scroll bar and bad tables.
#include <string>

#include "platform/kernel.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/view_internal.h"

namespace {

using widget_test::Called;
using widget_test::Queue;

struct Popups : widget_test::Sheet {
    int slot = -1;
    Drop_Down_Entry entries[100];
    char texts[100][8];
    int value = 2;
    void SetUp() override {
        widget_test::Sheet::SetUp();
        slot = Create_Scrollable_View_Area(0, 0, 1000, 760, 0, 0);
        for (int i = 0; i < 100; i++) {
            snprintf(texts[i], sizeof texts[i], "E%d", i);
            entries[i] = {0, texts[i]};
        }
    }
    View_Item *Drop_Down(int count) {
        Add_Drop_Down_to_View_Area(slot, 10, 20, entries, 4096, 6, count, &value, nullptr);
        return _View_Area_Slot(slot)->last;
    }
};

TEST_F(Popups, FiveEntriesOpenBelowNearTheTopAndAboveNearTheBottom) {
    View_Item *item = Drop_Down(5);
    Queue({"key Esc"});
    EXPECT_EQ(_Run_Drop_Down_Popup(100, 100, item), 0);
    // Five rows of 13 + 6 below the baseline, 6 characters of 8 pixels + 32 wide.
    EXPECT_TRUE(Called("Save_Screen_Rectangle(93, 105, 173, 176)"));
    Queue({"key Esc"});
    EXPECT_EQ(_Run_Drop_Down_Popup(100, 740, item), 0);
    EXPECT_TRUE(Called("Save_Screen_Rectangle(93, 656, 173, 727)"));
    EXPECT_EQ(value, 2);
}

TEST_F(Popups, KeysMoveTheMarkAndEnterStoresIt) {
    View_Item *item = Drop_Down(5);
    Queue({"key Down", "key Down", "key Down", "key Down", "key Enter"});
    EXPECT_EQ(_Run_Drop_Down_Popup(100, 100, item), 1);
    EXPECT_EQ(value, 4); // limited to the last entry
    Queue({"key Up", "key Esc"});
    EXPECT_EQ(_Run_Drop_Down_Popup(100, 100, item), 0);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 2);
    EXPECT_EQ(Count_Platform_Calls("Push_Mouse_Move_Restriction"), 2);
}

TEST_F(Popups, ClickInsideStoresAndClickOutsideDoesNot) {
    View_Item *item = Drop_Down(5);
    // Row 3 of the list below (100, 100): top 105, rows 13 high.
    Queue({"click 120 150"});
    EXPECT_EQ(_Run_Drop_Down_Popup(100, 100, item), 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(M_LEFT, 0);
    Queue({"click 600 600", "key Enter"});
    EXPECT_EQ(_Run_Drop_Down_Popup(100, 100, item), 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(hitkey(), 13); // closed by the click, before the key
}

TEST_F(Popups, LongListScrollsWithAThumbAndTheArrow) {
    value = 50;
    View_Item *item = Drop_Down(100);
    Queue({"key Enter"});
    EXPECT_EQ(_Run_Drop_Down_Popup(100, 300, item), 1);
    // (768 - 300 - 48) / 13 = 32 rows below; the current entry in the middle: first row 34.
    EXPECT_TRUE(Called("pxText(100, 318, \"E34\", -1)"));
    EXPECT_EQ(value, 50);
    // Holding the down arrow: one row per 100 ms until the last row is shown.
    value = 0;
    Queue({"press 165 720"}); // 32 rows from 305 to 727: the arrow from 713 to 724
    Queue({"wait 5000", "release", "key Enter"});
    unsigned start = GetTickCount();
    EXPECT_EQ(_Run_Drop_Down_Popup(100, 300, item), 1);
    EXPECT_GE(GetTickCount() - start, 6800u); // 68 steps to the last first row
    EXPECT_EQ(value, 68);
}

TEST_F(Popups, NoPopupWithoutEntriesOrForAValueOutsideTheTable) {
    View_Item *item = Drop_Down(5);
    value = 7; // changed after creation
    EXPECT_EQ(_Run_Drop_Down_Popup(100, 100, item), 0);
    item->extra = 0;
    value = 0;
    EXPECT_EQ(_Run_Drop_Down_Popup(100, 100, item), 0);
    EXPECT_EQ(Count_Platform_Calls("Save_Screen_Rectangle"), 0);
}

TEST_F(Popups, PictureListAtTheScreenEdgeShowsOneRowAtLeast) {
    int picture = 1;
    Add_List_Box_to_View_Area(slot, 10, 20, "P.bmp", 40, 30, 6, 0, &picture, nullptr);
    View_Item *item = _View_Area_Slot(slot)->last;
    Queue({"key Down", "key Enter"});
    EXPECT_EQ(_Run_List_Box_Popup(750, 760, 100, 755, item), 1);
    EXPECT_EQ(picture, 2);
    // No room above or below the field within the area: one row of 34 pixels above it.
    EXPECT_TRUE(Called("Save_Screen_Rectangle(100, 715, 160, 755)"));
}

} // namespace
