// Drop-down and picture-list pop-ups: placement, keys, mouse, the scroll bar and bad tables.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/kernel.h"
#include "platform/presenter.h"
#include "tests/support/test_files.h"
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
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 4); // the list's and the dot's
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

// The window's pixels as a presenter keeps them: filled rectangles, masks and saved rectangles
// put back (texts and lines left out).
namespace shown {
const int W = 1024, H = 768;
std::vector<int> pixels;
std::map<int, std::vector<int>> saved; // handle: x1, y1, x2, y2, then the pixels
int next_handle = 0;
void Put(int x, int y, int colour) {
    if (x >= 0 && x < W && y >= 0 && y < H)
        pixels[(size_t)y * W + x] = colour;
}
int Open(int, int, const char *) {
    pixels.assign((size_t)W * H, 0xFFFFFF);
    return 0;
}
void Close(void) {}
void Title(const char *) {}
int Next_Input(Input_Event *, int) {
    ADD_FAILURE() << "the pop-up waited for the user";
    return 0;
}
int Shot(const char *) {
    return 0;
}
void Clip(int, int, int, int) {}
void Rect(int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            Put(x, y, colour);
}
void Line(int, int, int, int, int, int) {}
void Text(int, int, const char *, int, int, int, int) {}
void Mask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row,
          int colour) {
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            if (bits[(y - y1) * bytes_per_row + (x - x1) / 8] & (0x80 >> ((x - x1) % 8)))
                Put(x, y, colour);
}
void Bitmap(const char *, int, int, int, int, int, int, int, int, int) {}
void Buffer(int) {}
int Save(int x1, int y1, int x2, int y2) {
    std::vector<int> kept = {x1, y1, x2, y2};
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            kept.push_back(x >= 0 && x < W && y >= 0 && y < H ? pixels[(size_t)y * W + x] : 0);
    saved[++next_handle] = kept;
    return next_handle;
}
void Restore(int handle) {
    auto found = saved.find(handle);
    if (found == saved.end())
        return;
    const std::vector<int> &k = found->second;
    size_t i = 4;
    for (int y = k[1]; y <= k[3]; y++)
        for (int x = k[0]; x <= k[2]; x++)
            Put(x, y, k[i++]);
    saved.erase(found);
}
void Flush(void) {}
const Window_Presenter presenter = {Open,  Close,   Title,   Next_Input, Shot,   Clip, Rect,
                                    Line,  Text,    Mask,    Bitmap,     Buffer, Save, Restore,
                                    Flush, nullptr, nullptr, nullptr,    nullptr};
int Count(int colour) {
    int n = 0;
    for (int p : pixels)
        n += p == colour;
    return n;
}
} // namespace shown

struct Popup_In_Window : Popups {
    test_files::Temp_Directory directory;
    void SetUp() override {
        setenv("DISPLAY", ":99", 1);
        setenv("YRD_GUI", "window", 1);
        setenv("YRD_MESSAGE_LOG", directory.File("messages.log").c_str(), 1);
        Reset_Platform_State();
        Install_Window_Presenter(&shown::presenter);
        Popups::SetUp();
        ASSERT_EQ(Active_Window_Presenter(), &shown::presenter);
    }
    void TearDown() override {
        Exit_Grafik_Mode();
        Install_Window_Presenter(nullptr);
        unsetenv("YRD_MESSAGE_LOG");
        Reset_Platform_State();
    }
};

// An open drop-down marks its field with a red dot; closed, by a key or a choice, it leaves
// no dot behind (over a neighbouring field that the page does not draw again).
TEST_F(Popup_In_Window, ClosedDropDownLeavesNoDot) {
    const int red = 255;
    View_Item *item = Drop_Down(5);
    for (const char *end : {"key Esc", "key Enter"}) {
        Queue({"key Down", end});
        _Run_Drop_Down_Popup(100, 100, item);
        EXPECT_EQ(shown::Count(red), 0) << end;
    }
    int picture = 1;
    Add_List_Box_to_View_Area(slot, 10, 200, "P.bmp", 40, 30, 6, 0, &picture, nullptr);
    Queue({"key Esc"});
    _Run_List_Box_Popup(0, 760, 100, 300, _View_Area_Slot(slot)->last);
    EXPECT_EQ(shown::Count(red), 0);
}

} // namespace
