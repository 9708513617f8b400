// The print-control sheet: its field checks, the detailed-combination choice, the remarks
// editing with the line breaking, and a run of the sheet by the event script.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory.h"
#include "environment/output_options_internal.h"
#include "environment/output_options_sheet.h"
#include "oli/output_options.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/field_edit.h"
#include "tests/support/view_layout.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

// A record that gives back its remarks.
struct Options : Output_Options {
    Options() {
        memset(static_cast<Output_Options *>(this), 0, sizeof(Output_Options));
        Init_Output_Options(this);
    }
    ~Options() { Init_Output_Options(this); }
    Options(const Options &) = delete;
    void Remarks(const std::string &text) {
        Init_Output_Options(this);
        remarks = Mem_Strdup(__FILE__, __LINE__, "test", text.c_str());
    }
};

TEST(Output_Options_Sheet, Tolerance_Stays_Within_0_To_10_Percent) {
    struct Case {
        double typed, kept;
    } cases[] = {{12, 10}, {-1, 0}, {10, 10}, {0, 0}, {2.5, 2.5}, {NAN, 0}, {HUGE_VAL, 10}};
    for (const Case &c : cases) {
        double value = c.typed;
        const Number_Field_Edit edit = {&value, "Toleranz im Endergebnis", nullptr};
        _Tolerance_Field_Changed(&edit);
        EXPECT_EQ(value, c.kept) << c.typed;
    }
    const Number_Field_Edit none = {nullptr, "Toleranz im Endergebnis", nullptr};
    _Tolerance_Field_Changed(&none);
}

TEST(Output_Options_Sheet, Detailed_Combination_Choice) {
    Options o;
    struct Case {
        int choice;
        double number;
        int stored;
    } stores[] = {{2, 7, -7},
                  {2, 6.95, -7},
                  {1, 7, 1},
                  {0, 7, 0},
                  // Within the reader's 10000 combinations, and within int on the way.
                  {2, 1e10, -10000},
                  {2, 20000, -10000},
                  {2, NAN, -1},
                  {2, -3, -1}};
    for (const Case &c : stores) {
        Output_Sheet.combination_choice = c.choice;
        Output_Sheet.combination_number = c.number;
        _Store_Combination_Detail(&o);
        EXPECT_EQ(o.combination_detail, c.stored) << c.choice << " " << c.number;
    }
    struct Take {
        int stored, choice;
        double number;
    } takes[] = {{-7, 2, 7}, {0, 0, 7}, {1, 1, 7}, {3, 1, 7}};
    for (const Take &t : takes) {
        o.combination_detail = t.stored;
        _Take_Combination_Detail(&o);
        EXPECT_EQ(Output_Sheet.combination_choice, t.choice) << t.stored;
        EXPECT_EQ(Output_Sheet.combination_number, t.number) << t.stored;
    }
    Output_Sheet.combination_number = 0.05;
    o.combination_detail = 1;
    _Take_Combination_Detail(&o);
    EXPECT_EQ(Output_Sheet.combination_number, 1);
}

// Lines that end with a line feed and are longer than 110 characters are broken once at
// their last blank within 110; the count follows.
TEST(Output_Options_Sheet, Remark_Lines_Are_Broken_And_Counted) {
    std::string words;
    while (words.size() < 130)
        words += "Wort" + std::to_string(words.size() % 10) + " ";
    words.resize(130); // blanks at 5, 11, ..., the last within 110 at 107 (0-based)
    size_t last_blank = words.rfind(' ', 109);
    std::string broken = words;
    broken[last_blank] = '\n';
    std::string solid(130, 'x');
    struct Case {
        std::string text, after;
        int lines;
    } cases[] = {
        {words + "\n", broken + "\n", 2},
        {words, words, 0},                           // the last line stays
        {solid + "\nkurz\n", solid + "\nkurz\n", 2}, // no blank to break at
        {"a\nb\n" + words + "\n" + words, "a\nb\n" + broken + "\n" + words, 4},
        {std::string(110, 'y') + "\n", std::string(110, 'y') + "\n", 1},
    };
    for (const Case &c : cases) {
        Options o;
        o.Remarks(c.text);
        EXPECT_EQ(Edit_Output_Remarks(&o), 0); // no request: no editor
        EXPECT_EQ(std::string(o.remarks), c.after);
        EXPECT_EQ(Output_Sheet.remark_lines, c.lines);
    }
    Options none;
    EXPECT_EQ(Edit_Output_Remarks(&none), 0);
    EXPECT_EQ(Output_Sheet.remark_lines, 0);
}

// The editor gives back the text unchanged when broken off: 4 characters are no remarks,
// 5 stay; the combination choice survives the editor.
TEST(Output_Options_Sheet, Remarks_Editor_Keeps_Five_Characters) {
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    struct Case {
        const char *text, *kept;
    } cases[] = {{"Hall", nullptr}, {"Hallo", "Hallo"}, {"", nullptr}};
    for (const Case &c : cases) {
        Options o;
        o.Remarks(c.text);
        o.combination_detail = -3;
        Output_Sheet.remarks_requested = 1;
        Output_Sheet.combination_choice = 2;
        Output_Sheet.combination_number = 4;
        Clear_Platform_Calls();
        EXPECT_EQ(Edit_Output_Remarks(&o), 1);
        EXPECT_NE(Last_Platform_Call("Define_Prop_Sheet").find("\"Vorbemerkungen\""),
                  std::string::npos);
        if (c.kept)
            EXPECT_STREQ(o.remarks, c.kept);
        else
            EXPECT_EQ(o.remarks, nullptr) << c.text;
        EXPECT_EQ(o.combination_detail, -4);
        EXPECT_EQ(Output_Sheet.combination_choice, 2);
        EXPECT_EQ(Output_Sheet.combination_number, 4);
        EXPECT_EQ(Output_Sheet.remarks_requested, 0);
    }
}

class Output_Options_Run : public ::testing::Test {
  protected:
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
    }
    static void Script(const char *line) { ASSERT_EQ(Push_Scripted_Line(line), 0) << line; }
};

// The sheet at the window's centre: its area's content starts at (287, 134).
TEST_F(Output_Options_Run, Tabular_Results_With_Combination_7_And_A_Clamped_Tolerance) {
    Options o;
    o.result_detail = 1;
    Script("click 352 427"); // "tabellarisch" at (55, 292)
    Script("click 372 459"); // "Lastkombination detailliert: Nr." at (75, 328)
    Script("click 637 462"); // its number at (340, 328)
    Script("wait 0");
    Script("type 7");
    Script("key Tab"); // on to the tolerance
    Script("type 12");
    Script("key Enter");     // the last field
    Script("click 352 225"); // "Eingabeparameter" off at (55, 91)
    Push_Scripted_Event(8);
    EXPECT_EQ(Edit_Output_Options(&o), 0);
    EXPECT_EQ(o.result_detail, 3);
    EXPECT_EQ(o.combination_detail, -7);
    EXPECT_EQ(o.result_tolerance, 10);
    EXPECT_EQ(o.print_input_parameters, 0);
    EXPECT_NE(Last_Platform_Call("Define_Prop_Sheet").find("\"Ausdrucksteuerung\""),
              std::string::npos);
    EXPECT_NE(Last_Platform_Call("Add_Help_to_PS").find("kq540_ausdruck"), std::string::npos);

    // Broken off, the values edited so far stay too; the choice comes back from the record.
    Script("click 352 391"); // "standard" at (55, 256)
    Push_Scripted_Event(9);
    Edit_Output_Options(&o);
    EXPECT_EQ(o.result_detail, 1);
    EXPECT_EQ(o.combination_detail, -7);
}

// No label of the sheet in the small font, and none running into a field, a mark or
// another label: with the drawing's scale and the detailed combination's number shown.
TEST_F(Output_Options_Run, Labels_In_The_Body_Font_Clear_Of_The_Fields) {
    Options o;
    o.print_graphics = 1;
    o.result_detail = 3;
    Output_Sheet.combination_choice = 2;
    Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Ausdrucksteuerung", 20, 1);
    // The sheet's area at the window's centre: 450 pixels wide.
    int slot = Create_Scrollable_View_Area(287, 134, 736, 681, 0, 1);
    _Build_Output_Options_Page(slot, &o);
    std::vector<test_layout::Item_Box> boxes = test_layout::View_Item_Boxes(slot);
    int texts = 0;
    for (const test_layout::Item_Box &b : boxes) {
        if (b.font < 0)
            continue;
        texts++;
        EXPECT_NE(b.font & 0xFFFF, Sheet_Style_D & 0xFFFF) << b.what; // not the small font
        EXPECT_LT(b.x2, 450 - 17) << b.what;                          // left of the slider
    }
    EXPECT_GT(texts, 20);
    for (const std::string &overlap : test_layout::Overlapping_Items(boxes))
        ADD_FAILURE() << overlap;
    Release_View_Area(slot);
    Undefine_Prop_Sheet();
}

// The largest drawing scale and combination number the sheet holds are shown whole, still
// clear of the labels. Before, the combination's field showed "1000" of 10000.
TEST_F(Output_Options_Run, Largest_Scale_And_Combination_Shown_Whole) {
    Options o;
    o.print_graphics = 1;
    o.result_detail = 3;
    o.graphics_scale = output_options_graphics_scale_max;
    Output_Sheet.combination_choice = 2;
    Output_Sheet.combination_number = output_options_combination_max;
    Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Ausdrucksteuerung", 20, 1);
    int slot = Create_Scrollable_View_Area(287, 134, 736, 681, 0, 1);
    _Build_Output_Options_Page(slot, &o);
    struct Shown {
        const double *number;
        const char *text;
    } shown[] = {{&o.graphics_scale, "10000.0"}, {&Output_Sheet.combination_number, "10000"}};
    for (const Shown &expected : shown) {
        int fields = 0;
        for (View_Item *i = _View_Area_Slot(slot)->first; i; i = i->next) {
            if (i->kind != KIND_NUMBER || i->number != expected.number)
                continue;
            fields++;
            char printed[64];
            snprintf(printed, sizeof printed, i->text, *i->number);
            printed[i->aux < (int)sizeof printed ? i->aux : (int)sizeof printed - 1] = '\0';
            EXPECT_STREQ(printed, expected.text); // what the field draws
        }
        EXPECT_EQ(fields, 1) << expected.text;
    }
    for (const std::string &overlap :
         test_layout::Overlapping_Items(test_layout::View_Item_Boxes(slot)))
        ADD_FAILURE() << overlap;
    Release_View_Area(slot);
    Undefine_Prop_Sheet();
}

// The combination's number typed into its field is shown whole as soon as the field is left,
// and a text that is no number is told in a box titled with the field's name, with the number
// the field keeps. Before, 10000 showed as "1000" until the sheet was built again, and "1,5" or
// an emptied field kept the number without a word.
TEST_F(Output_Options_Run, Typed_Combination_Shown_Whole_At_Once_Or_Told) {
    struct Case {
        const char *typed;
        const char *drawn;
        int stored;
        const char *told; // "" none
    } cases[] = {
        {"type 10000", "10000", -10000, ""},
        {"type 20000", "10000", -10000,
         "Fill_Message(\"HINWEIS: Nummer der Lastkombination darf den Wert 10 000 nicht "
         "überschreiten.\")"},
        {"type 1,5", "   7", -7,
         "Fill_Message(\"HINWEIS: \\\"1,5\\\" ist keine Zahl; Nummer der Lastkombination "
         "beh\x84lt den Wert 7.\")"},
        {"key Backspace", "   7", -7,
         "Fill_Message(\"HINWEIS: Das Feld ist leer; Nummer der Lastkombination beh\x84lt den "
         "Wert 7.\")"},
    };
    for (const Case &c : cases) {
        Options o;
        o.result_detail = 3;
        o.combination_detail = -7;
        Script("click 637 462"); // the number at (340, 328)
        Script("wait 0");
        Script(c.typed);
        Script("key Enter"); // on to the tolerance
        Script("key Esc");   // which stays
        Push_Scripted_Event(8);
        Clear_Platform_Calls();
        Edit_Output_Options(&o);
        EXPECT_EQ(o.combination_detail, c.stored) << c.typed;
        const std::vector<std::string> calls = Platform_Calls();
        EXPECT_EQ(test_field_edit::Drawn_After_The_Edit(calls), c.drawn) << c.typed;
        const std::vector<std::string> boxes = test_field_edit::Box_Texts(calls);
        if (*c.told)
            EXPECT_EQ(boxes, (std::vector<std::string>{
                                 "Set_Message_Title(\"Nummer der Lastkombination\")", c.told}))
                << c.typed;
        else
            EXPECT_TRUE(boxes.empty()) << c.typed;
    }
}

// The count beside "Vorbemerkungen" is that of the remarks from the sheet's first drawing
// on, before the editor ever ran, and not the count of the remarks of the sheet opened before:
// every count the sheet draws, opened and closed at once.
TEST_F(Output_Options_Run, Remark_Lines_Counted_Before_The_First_Drawing) {
    struct Case {
        const char *remarks;
        const char *count;
    } cases[] = {{"Eins\nZwei\nDrei\nVier\nFuenf\n", "\"(5 Zeilen)\""},
                 {"Eins\nZwei\n", "\"(2 Zeilen)\""}};
    Reset_Output_Options_Sheet();
    for (const Case &c : cases) {
        Options o;
        o.Remarks(c.remarks);
        Push_Scripted_Event(8);
        Clear_Platform_Calls();
        Edit_Output_Options(&o);
        int counts = 0;
        for (const std::string &call : Platform_Calls()) {
            if (call.find(" Zeilen)\"") == std::string::npos)
                continue;
            counts++;
            EXPECT_NE(call.find(c.count), std::string::npos) << call;
        }
        EXPECT_GT(counts, 0) << c.remarks;
    }
}

TEST_F(Output_Options_Run, The_Remarks_Button_Runs_The_Editor) {
    Options o;
    o.Remarks("Erste Zeile\nzweite Zeile\n");
    Script("click 350 178"); // the button left of "Vorbemerkungen" at (55, 47)
    Push_Scripted_Event(2);  // the editor broken off
    Push_Scripted_Event(8);
    Clear_Platform_Calls();
    Edit_Output_Options(&o);
    EXPECT_EQ(Count_Platform_Calls("Define_Prop_Sheet"), 2);
    EXPECT_STREQ(o.remarks, "Erste Zeile\nzweite Zeile\n");
    bool counted = false;
    for (const std::string &call : Platform_Calls())
        counted = counted || call.find("\"(2 Zeilen)\"") != std::string::npos;
    EXPECT_TRUE(counted);
}

} // namespace
