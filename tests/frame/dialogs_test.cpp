// Finish dialog, info box, utilisation bar, buttons, the force-import text and the
// import-information file.
#include "frame/finish_dialog.h"
#include "frame/import_info.h"
#include "frame/page_items.h"
#include "frame/program.h"

#include "base/component_files.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"
#include "tests/support/view_layout.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/view_area.h"
#include "widgets/screen_colours.h"
#include "widgets/view_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using widget_test::Calls_Of;

// Parallel lists: texts[n] was drawn at height ys[n].
struct Item_Texts {
    std::vector<std::string> texts;
    std::vector<int> ys;
};

// Walks the area's linked item list and keeps the text items in list order, so a test can compare
// content and position together.
Item_Texts Texts_Of(int area) {
    Item_Texts out;
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
        if (i->kind == KIND_TEXT) {
            // A null text becomes "", since a std::string must not be built from a null pointer.
            out.texts.push_back(i->text ? i->text : "");
            out.ys.push_back(i->y);
        }
    return out;
}

struct Dialog_Test : ::testing::Test {
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
    }
};

// Each case scripts the events before the dialog opens, because Show_Finish_Dialog returns only
// with its result. In {20, 2} the event 20 neither confirms nor breaks off, so the OK behind it
// still decides.
TEST_F(Dialog_Test, FinishDialogResults) {
    struct Case {
        std::vector<int> events;
        int result;
    } cases[] = {
        {{2}, FINISH_SAVE}, // OK with the preset choice "speichern und beenden"
        {{1}, FINISH_BACK}, // broken off
        {{}, FINISH_BACK},  // no answer at all: the break button
        {{20, 2}, FINISH_SAVE},
    };
    for (const Case &c : cases) {
        // Drops what the previous case may have left in the script, so that it cannot answer this
        // dialog.
        Reset_Platform_Script();
        for (int event : c.events)
            Push_Scripted_Event(event);
        EXPECT_EQ(Show_Finish_Dialog(), c.result);
    }
    EXPECT_EQ(Last_Platform_Call("Add_Help_to_PS").find("\"FINISH_BTN_000\"") != std::string::npos,
              true);
    std::vector<std::string> sheets = Calls_Of("Define_Prop_Sheet");
    // Stops here if no sheet was recorded, as back() on an empty vector is undefined.
    ASSERT_FALSE(sheets.empty());
    EXPECT_NE(sheets.back().find("\"BEARBEITUNG BEENDEN\""), std::string::npos);
}

// The notice before listing many combinations: its five lines, the last one too, in the body
// font (the small one is too small to read), none running into another.
TEST_F(Dialog_Test, ManyLoadCasesNoticeInTheBodyFont) {
    Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Nachfrage", 20, 1);
    int area = Create_Scrollable_View_Area(100, 100, 490, 215, 0, 0);
    int y = 20;
    // From a start at y = 20 the result 104 means that the notice takes up 84 pixels.
    EXPECT_EQ(Draw_Many_Load_Cases_Notice(area, 20, &y, nullptr), 104);
    std::vector<test_layout::Item_Box> boxes = test_layout::View_Item_Boxes(area);
    ASSERT_EQ(boxes.size(), 5u);
    // Only the low 16 bits of font and style are compared; a difference in the higher bits alone
    // would not pass.
    for (const test_layout::Item_Box &b : boxes)
        EXPECT_NE(b.font & 0xFFFF, Sheet_Style_D & 0xFFFF) << b.what;
    for (const std::string &overlap : test_layout::Overlapping_Items(boxes))
        ADD_FAILURE() << overlap;
    Release_View_Area(area);
    Undefine_Prop_Sheet();
}

// The choice goes back only with OK: a radio button changed and then broken off gives -1.
TEST_F(Dialog_Test, FinishDialogChoiceAndBreak) {
    // "beenden ohne zu speichern" at (40, 56) of the area that starts at (392, 347).
    for (int ok : {1, 0}) {
        Reset_Platform_Script();
        Push_Scripted_Event(20);
        // The option's point is 392 + 40 = 432 and 347 + 56 = 403 in the window; the click lies 4
        // pixels to the right of it and 3 above.
        ASSERT_EQ(Push_Scripted_Line("click 436 400"), 0);
        Push_Scripted_Event(ok ? 2 : 1);
        EXPECT_EQ(Show_Finish_Dialog(), ok ? FINISH_NO_SAVE : FINISH_BACK);
    }
    // Three choices: "speichern ohne zu rechnen" at (40, 78) of the area from (392, 317).
    Reset_Platform_Script();
    Push_Scripted_Event(20);
    // Here the point is 392 + 40 = 432 and 317 + 78 = 395, so the same offset gives 436 and 392.
    ASSERT_EQ(Push_Scripted_Line("click 436 392"), 0);
    Push_Scripted_Event(2);
    EXPECT_EQ(Show_Finish_Dialog(FINISH_THREE_CHOICES), FINISH_SAVE_NO_COMPUTE);
    // Forgets the sheets of the dialogs above, so that exactly the two from the next loop are
    // counted, two choices first.
    Clear_Platform_Calls();
    for (int form : {FINISH_TWO_CHOICES, FINISH_THREE_CHOICES}) {
        Push_Scripted_Event(1);
        EXPECT_EQ(Show_Finish_Dialog(form), FINISH_BACK);
    }
    // Sheet heights 155 and 215 (the notes below the choices in the body font), centred in the
    // 768-pixel window.
    std::vector<std::string> sheets = Calls_Of("Define_Prop_Sheet");
    ASSERT_EQ(sheets.size(), 2u);
    // (768 - 155) / 2 = 306.5 gives the top 307 and the bottom 307 + 155 = 462; for the higher
    // sheet (768 - 215) / 2 = 276.5 gives 277 and 277 + 215 = 492.
    EXPECT_NE(sheets[0].find("307, "), std::string::npos) << sheets[0];
    EXPECT_NE(sheets[0].find("462, "), std::string::npos) << sheets[0];
    EXPECT_NE(sheets[1].find("277, "), std::string::npos) << sheets[1];
    EXPECT_NE(sheets[1].find("492, "), std::string::npos) << sheets[1];
}

// The arrow keys move the choice between the options, stopping at the first and the last;
// OK takes the choice they left.
TEST_F(Dialog_Test, FinishDialogArrowKeys) {
    // The dialog starts on FINISH_SAVE, so "Up" alone changes nothing. With three choices the
    // first "Down" reaches FINISH_SAVE_NO_COMPUTE, the second FINISH_NO_SAVE, and a third stays
    // there rather than wrapping round to the top.
    struct Case {
        int form;
        std::vector<const char *> keys;
        int result;
    } cases[] = {
        {FINISH_TWO_CHOICES, {"Down"}, FINISH_NO_SAVE},
        {FINISH_TWO_CHOICES, {"Down", "Down"}, FINISH_NO_SAVE},
        {FINISH_TWO_CHOICES, {"Down", "Up"}, FINISH_SAVE},
        {FINISH_TWO_CHOICES, {"Up"}, FINISH_SAVE},
        {FINISH_THREE_CHOICES, {"Down"}, FINISH_SAVE_NO_COMPUTE},
        {FINISH_THREE_CHOICES, {"Down", "Down", "Down"}, FINISH_NO_SAVE},
        {FINISH_THREE_CHOICES, {"Down", "Down", "Up"}, FINISH_SAVE_NO_COMPUTE},
    };
    for (const Case &c : cases) {
        Reset_Platform_Script();
        // Collects the key names only to show them when the case fails.
        std::string keys;
        for (const char *key : c.keys) {
            ASSERT_EQ(Push_Scripted_Line((std::string("key ") + key).c_str()), 0);
            keys += std::string(key) + " ";
        }
        // Enter closes the dialog with the current choice, as the OK event does in the tests
        // above.
        ASSERT_EQ(Push_Scripted_Line("key Enter"), 0);
        EXPECT_EQ(Show_Finish_Dialog(c.form), c.result) << keys;
    }
}

// Draw callback for Show_Info_Box. The context points to an int that counts the calls; y moves on
// by 18 and is also returned, so the caller learns where the content ends.
int Draw_Two_Lines(int area, int x, int *y, void *context) {
    ++*static_cast<int *>(context);
    Add_Text_to_View_Area(area, x, *y, "eins", 0, BLACK_CI, 0);
    *y += 18;
    return *y;
}

// Kinds 0 and 1 ask a question: two buttons, and 1 as the result of OK. Kind -1 only informs: one
// button and the result 0 whatever the event.
TEST_F(Dialog_Test, InfoBoxKinds) {
    struct Case {
        int kind;
        std::vector<int> events;
        int result, buttons;
        const char *title;
    } cases[] = {
        {1, {2}, 1, 2, "Nachfrage"},
        {1, {1}, 0, 2, "Nachfrage"},
        {0, {2}, 1, 2, "Nachfrage"},
        // An info box has no OK button: an OK event cannot confirm it.
        {-1, {2}, 0, 1, "Info"},
        {-1, {}, 0, 1, "Info"},
    };
    for (const Case &c : cases) {
        Reset_Platform_Script();
        // The button count and the title below are read from the recorded calls, which must
        // therefore belong to this case alone.
        Clear_Platform_Calls();
        for (int event : c.events)
            Push_Scripted_Event(event);
        int drawn = 0;
        EXPECT_EQ(Show_Info_Box(c.kind, 390, 115, "KEY", &drawn, Draw_Two_Lines), c.result)
            << c.kind;
        // Requires at least one call and sets no upper bound, so the box may draw its content more
        // than once.
        EXPECT_GE(drawn, 1);
        EXPECT_EQ((int)Calls_Of("Add_Single_Button_to_PS").size(), c.buttons) << c.kind;
        EXPECT_NE(Last_Platform_Call("Define_Prop_Sheet").find(c.title), std::string::npos);
    }
}

// Adds an empty 600 by 400 view area to the sheet of the base fixture, whose SetUp has to run
// first.
struct Bar_Test : widget_test::Sheet {
    int area = -1;
    void SetUp() override {
        widget_test::Sheet::SetUp();
        area = Create_Scrollable_View_Area(0, 0, 600, 400, 0, 0);
    }
};

// From 0 to 1 the bar is as many pixels long as u in per cent, rounded to the nearest: 0.004 gives
// 0, 0.333 gives 33 and 0.996 gives 100. Values outside that range, NAN and INFINITY give no green
// at all, but one red box and one row of x.
TEST_F(Bar_Test, GreenLengthOrRedOverflow) {
    struct Case {
        double u;
        int length; // -1: the red overflow bar
    } cases[] = {{0.5, 50},   {0.0, 0},  {1.0, 100}, {0.004, 0}, {0.996, 100},
                 {0.333, 33}, {1.2, -1}, {-0.1, -1}, {NAN, -1},  {INFINITY, -1}};
    // One green level for each pixel row from y = 91 to y = 100, brightest at y = 96, which gives
    // the bar a rounded look.
    const int greens[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
    for (const Case &c : cases) {
        Clear_View_Area(area);
        Draw_Utilisation_Bar(area, 400, 100, c.u);
        int green_rows = 0, red_boxes = 0, x_texts = 0, background = 0;
        for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next) {
            // The light grey ground always spans the full 100 pixels, from (400, 91) to (500,
            // 100), however long the green part is.
            if (i->kind == KIND_BOX && i->colour == Nearest_RGB_Color(220, 220, 220) &&
                i->x == 400 && i->y == 91 && i->style_or_x2 == 500 && i->y2_or_turn == 100)
                background++;
            if (i->kind == KIND_BOX && i->colour == Nearest_RGB_Color(255, 0, 0))
                red_boxes++;
            if (i->kind == KIND_TEXT && std::string(i->text) == "xxxxxxxxxxxx")
                x_texts++;
            // Counts the horizontal lines that have the green of their own row. The range check on
            // y comes before the lookup and keeps the index into greens within 0 to 9. A line in
            // the colour found for (120, 120, 120) is left out, even if a green shade should map
            // to that same colour.
            if (i->kind == KIND_LINE && i->y == i->y2_or_turn && i->y >= 91 && i->y <= 100 &&
                i->colour == Nearest_RGB_Color(0, greens[i->y - 91], 0) &&
                i->colour != Nearest_RGB_Color(120, 120, 120)) {
                EXPECT_EQ(i->x, 400);
                // For a line this field holds the right end, for example 400 + 33 = 433 at u =
                // 0.333.
                EXPECT_EQ(i->style_or_x2, 400 + c.length) << c.u;
                green_rows++;
            }
        }
        EXPECT_EQ(background, 1) << c.u;
        // A length of 0 still needs all ten lines, each from 400 to 400.
        EXPECT_EQ(green_rows, c.length < 0 ? 0 : 10) << c.u;
        EXPECT_EQ(red_boxes, c.length < 0 ? 1 : 0) << c.u;
        EXPECT_EQ(x_texts, c.length < 0 ? 1 : 0) << c.u;
    }
}

// The click of one button sets its own flag in the next build, never another's.
TEST_F(Bar_Test, ButtonClicksReachTheirFlags) {
    int a = 0, b = 0, updown = 0;
    // Stands for one redraw. Clearing first leaves only the items of this build in the list, and
    // each button call can pick up a click stored since the build before.
    auto build = [&] {
        Clear_View_Area(area);
        Add_Hot_Spot_Button(area, 10, 10, 50, 30, &a, "A");
        Add_Work_Button(area, 100, 20, &b, "Arbeit");
        Add_Up_Down_Buttons(area, 200, 20, &updown);
    };
    build();
    std::vector<View_Item *> spots;
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
        if (i->kind == KIND_HOT_SPOT)
            spots.push_back(i);
    // One region each for "A" and the work button and two for the up-down pair, in the order in
    // which build adds them. The indices 1 and 3 used for the clicks rely on this order.
    ASSERT_EQ(spots.size(), 4u);
    // Simulate a click on the work button's region: it stores its value.
    *static_cast<int *>(spots[1]->target) = spots[1]->data2_value;
    // The stored click takes effect only now, when the work button is added again and sets b.
    build();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(updown, 0);
    // Reset by hand, so that a 1 after the next build could only come from the click being used a
    // second time.
    b = 0;
    build();
    EXPECT_EQ(b, 0); // the click counts once
    // The builds since then have cleared the area, so the regions are collected again instead of
    // using pointers to the earlier items.
    spots.clear();
    for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
        if (i->kind == KIND_HOT_SPOT)
            spots.push_back(i);
    *static_cast<int *>(spots[3]->target) = spots[3]->data2_value; // lower up-down region
    build();
    // The lower region reports 2, and the flags of the other buttons stay 0.
    EXPECT_EQ(updown, 2);
    EXPECT_EQ(a + b, 0);
}

TEST(Force_Import_Text, NamesTheThreePrograms) {
    // The joined literals make four lines with no line break after the last one; a trailing "\n"
    // would fail the comparison.
    EXPECT_STREQ(Get_Force_Import_Sources_Text(),
                 "Schnittgrößenimport aus\nQ9-RAMO² (2D-Rahmen)\nQ9-SPATIO² (3D-Stabtragwerk)\n"
                 "Q9-KONTI (Durchlaufträger)");
}

// Points the component path at a stem in a temporary directory, so that the import file is looked
// for there. The directory starts out empty, which is what MissingFile builds on.
struct Import_Info_Test : Bar_Test {
    test_files::Temp_Directory directory;
    std::string stem;
    void SetUp() override {
        Bar_Test::SetUp();
        stem = directory.File("POS01");
        Set_Component_Path(stem.c_str());
    }
};

// Without the file the base name is empty rather than null, the count is 0, and drawing adds no
// item, not even the heading, and returns the starting y of 20.
TEST_F(Import_Info_Test, MissingFile) {
    EXPECT_STREQ(Get_Import_Info_Base_Name(), "");
    EXPECT_EQ(Count_Import_Info_Lines(), 0);
    EXPECT_EQ(Open_Import_Info_File(), nullptr);
    int y = 20;
    EXPECT_EQ(Draw_Import_Info(area, 20, &y, nullptr), 20);
    EXPECT_EQ(_View_Area_Slot(area)->first, nullptr);
}

TEST_F(Import_Info_Test, LinesCountedDrawnAppendedAndRemoved) {
    // Four lines: the empty second one counts, and so does the last one without a line end.
    test_files::Write_File(stem + ".EXP", "Rahmen R1\n\nStab 12, Knoten 4\nohne Zeilenende");
    EXPECT_EQ(Count_Import_Info_Lines(), 4);
    int y = 20;
    EXPECT_EQ(Draw_Import_Info(area, 20, &y, nullptr), 20 + 22 + 4 * 18);
    Item_Texts t = Texts_Of(area);
    const std::vector<std::string> expected = {
        "Schnittgrößenimport: Informationen zum exportierenden Bauteil:", "Rahmen R1", "",
        "Stab 12, Knoten 4", "ohne Zeilenende"};
    EXPECT_EQ(t.texts, expected);
    const std::vector<int> ys = {20, 42, 60, 78, 96};
    EXPECT_EQ(t.ys, ys);

    // With these arguments the file opens for appending: the old lines must still be there in the
    // count afterwards.
    FILE *file = Access_Import_Info_File(0, 0);
    ASSERT_NE(file, nullptr);
    // The leading line break only ends the open last line, so the count rises from 4 to 5 and not
    // to 6.
    fputs("\nnoch eine\n", file);
    // Must come before the next count, since the written text may still be in the stream's buffer
    // until the file is closed.
    fclose(file);
    EXPECT_EQ(Count_Import_Info_Lines(), 5);
    // With 1 as the first argument the call removes the file and has no stream to return; the
    // count of 0 confirms that it is gone.
    EXPECT_EQ(Access_Import_Info_File(1, 0), nullptr);
    EXPECT_EQ(Count_Import_Info_Lines(), 0);
}

} // namespace
