// View items: placement, growth of the content extent, setters of the last item and markers.
#include "widgets/view_items.h"

#include "tests/widgets/widget_fixture.h"
#include "widgets/view_internal.h"

namespace {

// Checks what adding, changing and deleting items does to an area's linked list and to its content
// extent, without any input. The helpers read the internal area record directly, so the tests
// depend on its field names and on how each kind uses them. Items are appended at the end, which
// is why area->last is the item just added and the one the "Set_Last" functions act on. The extent
// grows with each item and returns to zero on a clear, not on a partial delete.
struct ViewItems : widget_test::Sheet {
    int slot = -1;
    void SetUp() override {
        widget_test::Sheet::SetUp();
        slot = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 0);
    }
    // Looked up afresh on each call, because the slot gives null after Release_View_Area. Count
    // and the other uses dereference the result, so they must come before a release.
    Scrollable_View_Area *Area() { return _View_Area_Slot(slot); }
    int Count() {
        int n = 0;
        for (View_Item *i = Area()->first; i; i = i->next)
            n++;
        return n;
    }
    void Extent(int *w, int *h) { Get_View_Area_Extent(slot, w, h); }
};

TEST_F(ViewItems, RightAlignedTextEndsAtItsX) {
    Add_Text_to_View_Area(slot, 300, 40, "abcdefghij", 4096, 0, 1); // 77 pixels wide
    // Ten characters of 8 pixels less 3 make 77, so the stored x is 300 - 77 = 223. The stored
    // position is the left edge; alignment is settled when the item is added.
    EXPECT_EQ(Area()->last->x, 223);
    int w, h;
    Extent(&w, &h);
    // The right end 300 plus a margin of 10; the height is 40 + 10 in the same way.
    EXPECT_EQ(w, 310);
    EXPECT_EQ(h, 50);
    Add_Text_to_View_Area(slot, 300, 60, "abc", 4096 | VIEW_FONT_SHADED | VIEW_FONT_BOLD, 0, 0);
    EXPECT_EQ(Area()->last->style_or_x2, 2); // shaded wins over bold
    // The style flags are stripped from the font number and kept in style_or_x2 instead.
    EXPECT_EQ(Area()->last->font, 4096);
    Extent(&w, &h);
    EXPECT_EQ(w, 331); // 300 + 21 + 10
}

// Texts, lines and check boxes add a margin of 10, while hot spots, boxes and buttons end exactly
// at their edge. Lines and boxes may be given from either end, so the larger coordinate counts:
// the line from (90, 5) to (10, 70) gives 100 by 80. The turned "abc", 21 pixels long, reaches 30
// + 21 + 10 = 61.
TEST_F(ViewItems, GrowthOfEachShape) {
    struct Case {
        const char *what;
        void (*add)(int slot);
        int w, h;
    } cases[] = {
        {"check box without label",
         [](int s) { Add_Check_Box_to_View_Area(s, 30, 40, nullptr, 4096, 0, nullptr, nullptr); },
         40, 50},
        {"hot spot", [](int s) { Add_Hot_Spot_to_View_Area(s, 10, 10, 60, 200, 1, nullptr); }, 70,
         210},
        {"box without margin", [](int s) { Add_Box_to_View_Area(s, 50, 80, 20, 10, 0); }, 50, 80},
        {"line either way", [](int s) { Add_Line_to_View_Area(s, 90, 5, 10, 70, 0); }, 100, 80},
        {"turned 270 grows down",
         [](int s) { Add_Rotated_Text_to_View_Area(s, 20, 30, "abc", 4096, 0, 270); }, 30, 61},
        {"list box",
         [](int s) {
             Add_List_Box_to_View_Area(s, 10, 20, "P.bmp", 40, 30, 3, 0, nullptr, nullptr);
         },
         81, 66},
        {"button",
         [](int s) {
             Add_Bitmap_Button_to_View_Area(s, 5, 6, 30, 20, "B.bmp", 0, 0, 0, nullptr, 1, nullptr,
                                            nullptr);
         },
         35, 26},
    };
    for (const Case &c : cases) {
        // The extent never shrinks by itself, so without this the hot spot's height of 210 would
        // hide the 80 expected of the box after it.
        Clear_View_Area(slot);
        c.add(slot);
        int w, h;
        Extent(&w, &h);
        EXPECT_EQ(w, c.w) << c.what;
        EXPECT_EQ(h, c.h) << c.what;
    }
}

TEST_F(ViewItems, DropDownAndListBoxValuesOutsideTheTableStartAtZero) {
    Drop_Down_Entry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    int value = 7, picture = -1;
    Add_Drop_Down_to_View_Area(slot, 10, 20, entries, 4096, 12, 5, &value, nullptr);
    // The start value is corrected in the caller's variable, not just in the item: 7 is outside
    // the five entries, and -1 below is outside the three pictures.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Area()->last->aux, 96); // 12 characters of 8 pixels in font 0
    Add_List_Box_to_View_Area(slot, 10, 20, "P.bmp", 40, 30, 3, 0, &picture, nullptr);
    EXPECT_EQ(picture, 0);
}

TEST_F(ViewItems, FieldsMeasureTheirTextAndLimitTheVisiblePart) {
    double number = 12.5;
    Add_Float_Field_to_View_Area(slot, 10, 20, &number, "%8.2f", 4096 | 0x1000 | VIEW_FONT_BOLD, 0,
                                 nullptr);
    // The width comes from the formatted number: "%8.2f" pads 12.5 to 8 characters.
    EXPECT_EQ(Area()->last->aux, 8);
    EXPECT_EQ(Area()->last->font, 0); // 4096 is 0x1000: fields draw in font 0
    char text[] = "Position      ";
    Add_Text_Field_to_View_Area(slot, 10, 40, text, 4096, 0, nullptr);
    EXPECT_EQ(Area()->last->aux, 14);
    Limit_Last_Text_Field_Width(slot, 30);
    // A limit above the capacity is cut to it, so 30 becomes 14. The capacity in aux stays at 14
    // whatever the visible width.
    EXPECT_EQ(Area()->last->y2_or_turn, 14);
    Limit_Last_Text_Field_Width(slot, 6);
    EXPECT_EQ(Area()->last->y2_or_turn, 6);
    Set_Last_Field_Disabled_Text(slot, "gesperrt");
    EXPECT_STREQ(Area()->last->second_text, "gesperrt");
    // Setters of another kind do nothing.
    Set_Last_Choice_Images(slot, nullptr, nullptr);
    // Kinds share the same fields, aux being a character count here but a pixel width in the
    // drop-down. A setter that ignored the kind would overwrite the field's capacity.
    Set_Last_Hot_Spot_Mode(slot, 3);
    EXPECT_EQ(Area()->last->kind, (unsigned)KIND_TEXT_FIELD);
    EXPECT_EQ(Area()->last->aux, 14);
}

TEST_F(ViewItems, MarkersCutTheTailFromTheFirstMatch) {
    Add_Text_to_View_Area(slot, 0, 10, "a", 4096, 0, 0);
    Add_View_Marker(slot, 1);
    Add_Text_to_View_Area(slot, 0, 20, "b", 4096, 0, 0);
    Add_View_Marker(slot, 1);
    Add_Text_to_View_Area(slot, 0, 300, "c", 4096, 0, 0);
    EXPECT_EQ(Count(), 5);
    Delete_View_Items_From_Marker(slot, 2); // not there
    EXPECT_EQ(Count(), 5);
    // The list is a, marker 1, b, marker 1, c. Cutting starts at the first marker 1 and takes it
    // along, so one item is left.
    Delete_View_Items_From_Marker(slot, 1);
    EXPECT_EQ(Count(), 1);
    EXPECT_STREQ(Area()->last->text, "a");
    Delete_View_Items_From_Marker(slot, 1); // the markers went with it
    EXPECT_EQ(Count(), 1);
    int w, h;
    Extent(&w, &h);
    EXPECT_EQ(h, 310); // not reduced
    Add_View_Marker(slot, 3);
    Delete_View_Items_From_Marker(slot, 3);
    Add_View_Marker(slot, 4);
    Clear_View_Area(slot);
    Add_View_Marker(slot, 4);
    Delete_View_Items_From_Marker(slot, 4);
    // Here the marker was the first item, so both ends must become null. A stale last pointer
    // would send the next append into a freed item, which the final add checks.
    EXPECT_EQ(Area()->first, nullptr);
    EXPECT_EQ(Area()->last, nullptr);
    Add_Text_to_View_Area(slot, 0, 10, "again", 4096, 0, 0);
    EXPECT_EQ(Count(), 1);
}

TEST_F(ViewItems, ClearAndReleaseEmptyTheExtent) {
    char buffer[64] = "Notiz";
    // The limit of 63 leaves one byte of the 64 for the terminator.
    Add_Multiline_Field_to_View_Area(slot, 10, 10, 200, 100, buffer, 63, 0, 0xFFFFFF, 1, nullptr);
    Set_Last_Multiline_Field_Font(slot, 0);
    EXPECT_EQ(Area()->last->edit_state->font, 0);
    EXPECT_EQ(Area()->last->edit_state->length, 5);
    Clear_View_Area(slot);
    // Started at -1 so that the zeros below must have been written by the call.
    int w = -1, h = -1;
    Extent(&w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    Release_View_Area(slot);
    EXPECT_EQ(_View_Area_Slot(slot), nullptr);
}

} // namespace
