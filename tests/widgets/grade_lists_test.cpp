// Concrete and reinforcing-steel grade lists: groups, ids, separators and lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "material/concrete_grades.h"
#include "material/material_pages.h"
#include "tests/widgets/page_fixture.h"
#include "widgets/grade_lists.h"
#include "widgets/view_internal.h"
#include "widgets/view_items.h"

namespace {

// Copies every entry into a string of its own, separators included, so a position in the result
// equals the index in the list and the strings stay valid after the list is freed.
std::vector<std::string> Texts(const Grade_Choice_List *list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count; ++i)
        texts.push_back(Grade_Choice_Text(list, i));
    return texts;
}

// The 35 entries of the full list add up as 5 old grades (0 to 4), a separator at 5, 15 normal
// grades (6 to 20), a separator at 21, 11 lightweight grades (22 to 32), a separator at 33 and
// "frei" at 34.
TEST(Grade_Lists, Full_Concrete_List_Has_Its_Groups_In_Order) {
    Grade_Choice_List *list = Create_Concrete_Grade_List(1, 7);
    // Ends the test on a wrong count, because the fixed indices below would otherwise read past
    // the end of the vector.
    ASSERT_EQ(list->count, 35);
    auto texts = Texts(list);
    EXPECT_EQ(texts[0], "B15");
    EXPECT_EQ(texts[4], "B55");
    EXPECT_EQ(texts[5], "-------");
    EXPECT_EQ(texts[6], "C12/15");
    EXPECT_EQ(texts[20], "C100/115");
    EXPECT_EQ(texts[21], "-------");
    EXPECT_EQ(texts[22], "LC12/13");
    EXPECT_EQ(texts[32], "LC60/66");
    EXPECT_EQ(texts[33], "-------");
    EXPECT_EQ(texts[34], "frei");
    EXPECT_EQ(list->ids[34], 20);
    EXPECT_EQ(list->flags[34], GRADE_FREE_CONCRETE);
    EXPECT_EQ(list->ids[5], -1);
    EXPECT_EQ(list->alpha_flag, 0);
    Free_Grade_Choice_List(list);
    // The second argument also carries the alpha flag: 7 leaves it at 0, 8 sets it to 1.
    list = Create_Concrete_Grade_List(1, 8);
    EXPECT_EQ(list->alpha_flag, 1);
    Free_Grade_Choice_List(list);
}

TEST(Grade_Lists, Short_And_Plain_Concrete_Lists) {
    Grade_Choice_List *normal = Create_Concrete_Grade_List(1, 0);
    ASSERT_EQ(normal->count, 15);
    EXPECT_EQ(Texts(normal).front(), "C12/15");
    EXPECT_EQ(Texts(normal).back(), "C100/115");
    // An id is not an index: C100/115 is entry 14 here and entry 20 in the full list, and has id
    // 19 in both.
    EXPECT_EQ(normal->ids[14], 19);
    // With no group chosen the result is still a list object with a count of 0, which is freed
    // like the others.
    Grade_Choice_List *none = Create_Concrete_Grade_List(0, 0);
    EXPECT_EQ(none->count, 0);
    Grade_Choice_List *old = Create_Concrete_Grade_List(0, 7);
    EXPECT_EQ(old->count, 5);
    Free_Grade_Choice_List(normal);
    Free_Grade_Choice_List(none);
    Free_Grade_Choice_List(old);
    // Freeing a null list is allowed and does nothing that a caller has to guard against.
    Free_Grade_Choice_List(nullptr);
}

TEST(Grade_Lists, Lookups_Tell_Normal_From_Lightweight_And_Skip_Separators) {
    Grade_Choice_List *list = Create_Concrete_Grade_List(1, 7);
    // Normal and lightweight grades share ids, so id 5 alone is ambiguous: the third argument
    // decides, 2 giving LC12/13 and 0 giving C12/15.
    EXPECT_STREQ(Grade_Choice_Text(list, Find_Grade_Choice_Index(list, 5, 2)), "LC12/13");
    EXPECT_STREQ(Grade_Choice_Text(list, Find_Grade_Choice_Index(list, 5, 0)), "C12/15");
    // An unknown id gives index 0, the same result as a match on the first entry, so the caller
    // cannot tell the two apart.
    EXPECT_EQ(Find_Grade_Choice_Index(list, 99, 0), 0);
    int id = 0, flags = 0;
    // The separator's own id is -1, but the lookup answers with the entry before it: index 21
    // gives the id of entry 20.
    Get_Grade_Choice_Entry(list, 21, &id, &flags); // separator after C100/115
    EXPECT_EQ(id, 19);
    EXPECT_EQ(flags, 0);
    // The flags pointer may be null when only the id is wanted.
    Get_Grade_Choice_Entry(list, 33, &id, nullptr);
    EXPECT_EQ(id, 15); // LC60/66
    for (int index : {-1, -100, 35, 1000}) {
        // Both start at 7 so that the checks prove the call wrote -1 and 0, rather than leaving
        // the variables alone. Index 35 is the first one past the end.
        id = 7;
        flags = 7;
        Get_Grade_Choice_Entry(list, index, &id, &flags);
        EXPECT_EQ(id, -1) << index;
        EXPECT_EQ(flags, 0) << index;
    }
    int bound = 5;
    // Corrects the caller's index in place, from the separator at 5 to B55 at 4.
    Skip_Grade_Choice_Separator(list, &bound);
    EXPECT_EQ(bound, 4);
    Free_Grade_Choice_List(list);
}

// Mode 0 gives the three old steels. Modes 1 and 2 differ in how they name entries 4 and 5, "BSt
// 500 (A)" against "B500A".
TEST(Grade_Lists, Rebar_List_Names_By_Mode) {
    Grade_Choice_List *old = Create_Rebar_Grade_List(0);
    EXPECT_EQ(Texts(old), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S"}));
    Grade_Choice_List *current = Create_Rebar_Grade_List(2);
    Grade_Choice_List *named = Create_Rebar_Grade_List(1);
    ASSERT_EQ(current->count, 8);
    EXPECT_EQ(Texts(current)[4], "B500A");
    EXPECT_EQ(Texts(current)[5], "B500B");
    EXPECT_EQ(Texts(named)[4], "BSt 500 (A)");
    EXPECT_EQ(Texts(named)[5], "BSt 500 (B)");
    EXPECT_EQ(named->flags[7], GRADE_FREE_STEEL);
    EXPECT_EQ(named->ids[7], 5);
    Free_Grade_Choice_List(old);
    Free_Grade_Choice_List(current);
    Free_Grade_Choice_List(named);
}

// The mode persists between calls, so the first check needs a process in which nothing has set it
// yet; the test leaves it at 1.
TEST(Grade_Lists, Material_Sheet_Mode_Starts_Inline) {
    EXPECT_EQ(Get_Material_Sheet_Mode(), 0);
    Set_Material_Sheet_Mode(1);
    EXPECT_EQ(Get_Material_Sheet_Mode(), 1);
}

struct Grade_Drop_Down : page_test::Page {};

// The drop-down item of the area (the pair table's painter follows it).
View_Item *Drop_Down_Item(int area) {
    // Returns the first drop-down only, so a test that adds several must clear the area between
    // them.
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
        if (i->kind == KIND_DROP_DOWN)
            return i;
    return nullptr;
}

TEST_F(Grade_Drop_Down, Separator_Falls_Back_And_Field_Records_Its_Width) {
    Grade_Choice_List *list = Create_Concrete_Grade_List(1, 7);
    int index = 21; // the separator after C100/115
    int state = 1;
    int width = Add_Grade_List_Drop_Down(20, 40, list, &index, &state);
    EXPECT_EQ(index, 20);
    View_Item *item = Drop_Down_Item(area);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->x, 27);
    EXPECT_EQ(item->extra, 35);
    // The item keeps the address of the caller's index, not a copy, so that variable must live as
    // long as the item is in use.
    EXPECT_EQ(item->value, &index);
    const Drop_Down_Entry *entries = (const Drop_Down_Entry *)item->target;
    EXPECT_STREQ(entries[34].text, "frei");
    EXPECT_EQ(entries[34].colour, list->colours[34]);
    EXPECT_GT(width, 33);
    // The width is 33 pixels plus 8 for each character of the field's size.
    EXPECT_EQ((width - 33) % 8, 0);
    const Last_Page_Item *last = Get_Last_Page_Item();
    EXPECT_EQ(last->x1, 20);
    EXPECT_EQ(last->x2, 20 + width);
    EXPECT_EQ(last->y1, 27);
    EXPECT_EQ(last->y2, 45);
    EXPECT_EQ(*item->enabled, 1);
    Free_Grade_Choice_List(list);
}

// The field's size in characters: the widest text's pixel width, + 2 in a styled font and + 3
// for a non-empty text, over 8. The stand-in's fonts are fixed-pitch: 4096 8 pixels a
// character less 3 after the last, 4098 6 less 2.
TEST_F(Grade_Drop_Down, Field_Size_From_The_Widest_Text) {
    // Rows of 7 bytes hold six characters and the terminator; that row length is the stride passed
    // below.
    static const char texts[2][7] = {"C12/15", "B25"};
    struct Case {
        int font, size, width;
    } cases[] = {
        {4096, 6, 81},           // 45 + 3 = 48: 6 characters, 6 x 8 + 33
        {4096 | 0x10000, 6, 81}, // 45 + 2 + 3 = 50
        {4098, 4, 65},           // 34 + 3 = 37: 4 characters
    };
    for (const Case &c : cases) {
        // Without this, Drop_Down_Item would find the field of the first case again.
        Clear_View_Area(area);
        Set_Page_Font(c.font);
        int index = 0, state = 1;
        EXPECT_EQ(Add_Choice_Drop_Down(20, 40, texts[0], nullptr, 7, 2, &index, &state), c.width)
            << c.font;
        // A drop-down item holds its size in characters in the colour member. The division by 8
        // drops the remainder: 50 gives 6, 37 gives 4.
        EXPECT_EQ(Drop_Down_Item(area)->colour, c.size) << c.font;
    }
}

TEST_F(Grade_Drop_Down, Read_Only_Field_Sits_On_A_Grey_Box_Over_Its_Width) {
    Grade_Choice_List *list = Create_Rebar_Grade_List(1);
    // A state of -1 makes the field read-only, which shows as 0 behind the item's enabled pointer;
    // a state of 1 gives 1.
    int index = 0, state = -1;
    int width = Add_Grade_List_Drop_Down(20, 40, list, &index, &state);
    View_Item *first = _View_Area_Slot(area)->first;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->kind, KIND_DROP_DOWN); // the box comes first
    EXPECT_EQ(*Drop_Down_Item(area)->enabled, 0);
    EXPECT_EQ(Get_Last_Page_Item()->x2, 20 + width);
    int none = Add_Choice_Drop_Down(0, 0, "ab", nullptr, 1, 2, &index, &state);
    EXPECT_EQ(none, 0); // stride below 2
    Free_Grade_Choice_List(list);
}

// The plain choices: caption at (x, y), drop-down item 75 + 7 to the right, editable; no
// record needed and nothing added below.
TEST_F(Grade_Drop_Down, Plain_Grade_Choices_Caption_And_Drop_Down) {
    Grade_Choice_List *concrete = Create_Concrete_Grade_List(1, 4);
    Grade_Choice_List *steel = Create_Rebar_Grade_List(2);
    int c = 16, s = 3; // "frei" and "B500A"
    EXPECT_EQ(Add_Concrete_Grade_Choice(area, 10, 30, nullptr, concrete, &c), 0);
    View_Item *caption = _View_Area_Slot(area)->first;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->kind, (unsigned)KIND_TEXT);
    EXPECT_STREQ(caption->text, "Betongüte");
    EXPECT_EQ(caption->x, 10);
    EXPECT_EQ(caption->y, 30);
    EXPECT_EQ(Drop_Down_Item(area)->x, 92);
    EXPECT_EQ(*Drop_Down_Item(area)->enabled, 1);
    std::string dump = page_test::Dump_Items(area);
    EXPECT_EQ(dump.find("Betonparameter"), std::string::npos) << dump; // no free definition
    // Empties the area so that its first item is the steel caption, not the concrete one.
    Clear_View_Area(area);
    EXPECT_EQ(Add_Rebar_Grade_Choice(area, 10, 30, nullptr, steel, &s), 0);
    EXPECT_STREQ(_View_Area_Slot(area)->first->text, "Stahlgüte");
    EXPECT_EQ(Drop_Down_Item(area)->x, 92);
    Free_Grade_Choice_List(concrete);
    Free_Grade_Choice_List(steel);
}

TEST_F(Grade_Drop_Down, Captions_Of_Concrete_And_Steel) {
    Grade_Choice_List *list = Create_Concrete_Grade_List(1, 0);
    int index = 3;
    Concrete_Grade record;
    Init_Concrete_Grade(&record, 3, 0, 2200);
    EXPECT_EQ(Add_Concrete_Grade_Field(area, 10, 30, &record, list, &index), 0);
    std::string dump = page_test::Dump_Items(area);
    // The search text stops before the umlaut, so the match does not depend on how the dump
    // encodes it.
    EXPECT_NE(dump.find("Betong"), std::string::npos) << dump;
    EXPECT_EQ(Drop_Down_Item(area)->x, 92);
    Free_Grade_Choice_List(list);
}

} // namespace
