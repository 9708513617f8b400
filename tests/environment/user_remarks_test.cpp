// User remarks: the wrapping at a pixel width (font 0 measures 8n - 3 pixels), the printing
// variants, the position's remarks at the head of the list, the text items of a view area and
// the remarks sheet.
#include "environment/user_remarks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory.h"
#include "oli/paragraph.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/environment/tool_support.h"
#include "tests/oli/paragraph_capture.h"
#include "widgets/multiline_field.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"
#include "widgets/view_items.h"

using oli_test::List_Capture;
using tool_support::Calls_Of;

namespace {

// The list lines (without their leading blank) the writer makes of text.
std::vector<std::string> Wrapped(const char *text) {
    List_Capture out;
    // Begins with no paragraph open, whatever an earlier test left behind, so that the captured
    // text starts with its own paragraph head.
    Close_Oli_Paragraph(nullptr);
    EXPECT_EQ(Write_Wrapped_Text(out.list, text), 0);
    Close_Oli_Paragraph(out.list);
    std::string all = out.Text();
    // The paragraph head ends with a line holding -1. The 4 is the length of the searched text, so
    // start is the first character of the first list line.
    size_t start = all.find("\n-1\n") + 4;
    std::string body = all.substr(start, all.find("#END_OF_TEXT") - start);
    std::vector<std::string> lines;
    // Each list line begins with one blank that isn't part of the text: for " ab" with its line
    // feed at 3, substr(1, 2) gives "ab". An empty source line arrives as two blanks and so comes
    // out as one.
    for (size_t at = 0, end; (end = body.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(body.substr(at + 1, end - at - 1));
    return lines;
}

// n words of four letters joined by single blanks, 5n - 1 characters in all, so Words(20) has 99.
std::string Words(int n) {
    std::string text;
    for (int i = 0; i < n; i++)
        text += i ? " wort" : "wort";
    return text;
}

TEST(Wrap, LinesAtThePixelWidth) {
    // A line takes in the character that first carries it past the width. At 600 pixels 75
    // characters measure 597 and 76 measure 605, so the line holds 76; at 675 it is 85, with 677
    // pixels. Among words the break goes back to behind the last blank: fifteen words with their
    // blanks make 75 characters. However large the width, a line ends after 310 characters.
    std::string a100(100, 'a'), words = Words(20);
    struct Case {
        int width;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {600, a100, {std::string(76, 'a'), std::string(24, 'a')}},
        {675, a100, {std::string(85, 'a'), std::string(15, 'a')}},
        {600, words, {words.substr(0, 75), words.substr(75)}}, // the blank stays at the end
        {600, "ab\n\ncd", {"ab", " ", "cd"}},
        {600, "ab\ncd", {"ab", "cd"}},
        {600, "\n", {" "}},
        {-5, "abc", {"a", "b", "c"}}, // a line takes at least one character
        {100000,
         std::string(700, 'x'),
         {std::string(310, 'x'), std::string(310, 'x'), std::string(80, 'x')}},
    };
    for (const Case &c : cases) {
        // The width is shared state that stays set until the next change, so every case sets its
        // own before writing.
        Set_Wrap_Width(c.width);
        EXPECT_EQ(Wrapped(c.text.c_str()), c.lines) << c.width << " " << c.text;
        EXPECT_EQ(Get_Wrap_Width(), c.width);
    }
}

TEST(Wrap, PrintingVariants) {
    List_Capture out;
    Close_Oli_Paragraph(nullptr);
    // Null, an empty text, a lone blank and a lone line feed all count as no remarks. The line
    // feed matters because the remarks sheet returns just that when it is confirmed empty.
    for (const char *nothing : {(const char *)nullptr, "", " ", "\n"}) {
        EXPECT_EQ(Write_User_Remarks_With_Logo(out.list, nothing), 0);
        EXPECT_EQ(Write_User_Remarks(out.list, nothing), 0);
    }
    EXPECT_EQ(out.Text(), "");
    Write_Oli_Text(out.list, "open paragraph\n"); // closed before the directives
    std::string text = std::string(100, 'a') + "\n\nZweiter Absatz";
    EXPECT_EQ(Write_User_Remarks_With_Logo(out.list, text.c_str()), 0);
    // Each variant sets its own wrap width and leaves it set: 600 with the logo, 675 without. The
    // golden text holds both outputs one after the other, so the same 100 letters break at 76 and
    // then at 85.
    EXPECT_EQ(Get_Wrap_Width(), 600);
    EXPECT_EQ(Write_User_Remarks(out.list, text.c_str()), 0);
    EXPECT_EQ(Get_Wrap_Width(), 675);
    test_files::Expect_Golden("user_remarks.oli", out.Text());
}

TEST(Wrap, ViewAreaItems) {
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
    int slot = Create_Scrollable_View_Area(10, 10, 500, 400, 0, 0);
    int y = 30;
    std::string text = std::string(30, 'b') + "\n\nzwei";
    // At 100 pixels a line takes 13 characters, since 12 measure 93 and 13 measure 101. The 30
    // letters thus become 13 + 13 + 4.
    Add_Wrapped_Text_to_View_Area(slot, 5, &y, 100, text.c_str(), 0, 7, 14);
    EXPECT_EQ(y, 30 + 5 * 14); // 13 + 13 + 4 b, the empty line, "zwei"
    std::vector<std::string> texts;
    // The empty line moves y on by 14 but makes no item of its own, hence the step from 58 to 86.
    // The items are read before the area that holds them is released.
    for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next) {
        EXPECT_EQ(item->kind, (unsigned)KIND_TEXT);
        texts.push_back(std::to_string(item->y) + " " + item->text);
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"30 " + std::string(13, 'b'), "44 " + std::string(13, 'b'),
                                        "58 bbbb", "86 zwei"}));
    Release_View_Area(slot);
}

// The remarks sheet at 1024 x 768.
struct Sheet : ::testing::Test {
    // Both are static because the function handed to the sheet is a lambda without captures, which
    // can reach only static data.
    static int capacity;
    static std::string shown;
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        // Stays at -1 if no multiline field is ever seen while the sheet runs.
        capacity = -1;
        // The field as the sheet runs it.
        Set_CallSometimesFunc_to_PS([] {
            // Looks through all slots, skipping empty ones, for the multiline field. Its values
            // are copied out here because the tests look at them only after the sheet has been
            // closed.
            for (int slot = 0; slot < VIEW_AREA_SLOTS; slot++)
                if (Scrollable_View_Area *area = _View_Area_Slot(slot))
                    for (View_Item *item = area->first; item; item = item->next)
                        if (item->kind == KIND_MULTILINE) {
                            capacity = item->edit_state->capacity;
                            shown = item->text;
                        }
        });
    }
    void Queue(std::initializer_list<const char *> lines) {
        for (const char *line : lines)
            ASSERT_EQ(Push_Scripted_Line(line), 0) << line;
    }
    // The sheet frees the old text when a change is confirmed, so a text handed to it must come
    // from this allocator and not be a literal.
    static char *Copy(const char *text) { return Mem_Strdup(__FILE__, __LINE__, "t", text); }
};
int Sheet::capacity;
std::string Sheet::shown;

TEST_F(Sheet, LayoutAndCancel) {
    // With nothing queued the sheet is left as if cancelled, and the null that went in comes back.
    char *none = Edit_User_Remarks(nullptr, "Vorbemerkungen");
    EXPECT_EQ(none, nullptr);
    // 600 x 400 pixels, both edges included, in the middle of the 1024 x 768 screen: 811 - 212 + 1
    // = 600 and 583 - 184 + 1 = 400.
    EXPECT_EQ(Last_Platform_Call("Define_Prop_Sheet"),
              "Define_Prop_Sheet(212, 184, 811, 583, 1, 0, \"Vorbemerkungen\", 10, 1)");
    EXPECT_EQ(Last_Platform_Call("Add_Escape_Area_to_PS"),
              "Add_Escape_Area_to_PS(217, 218, 806, 578, 1, 1)");
    EXPECT_EQ(Last_Platform_Call("Set_Windows_Break_Button"), "Set_Windows_Break_Button(2)");
    EXPECT_EQ(capacity, 5000);
    // The field shows a line feed even when there are no remarks.
    EXPECT_EQ(shown, "\n");
    EXPECT_EQ(Count_Platform_Calls("Undefine_Prop_Sheet"), 1);

    // Confirmed without a change, no remarks become one line feed.
    Queue({"click 784 251"});
    char *confirmed = Edit_User_Remarks(nullptr, "Vorbemerkungen");
    ASSERT_NE(confirmed, nullptr);
    EXPECT_STREQ(confirmed, "\n");
    Mem_Free(__FILE__, __LINE__, "t", confirmed);

    std::string long_text(2000, 'r');
    char *text = Copy(long_text.c_str());
    Queue({"key Esc"});
    EXPECT_EQ(Edit_User_Remarks(text, "Vorbemerkungen"), text);
    // The room grows with the text: 5000 without remarks, 8000 for 2000 characters.
    EXPECT_EQ(capacity, 8000);
    Mem_Free(__FILE__, __LINE__, "t", text);
}

TEST_F(Sheet, ButtonsConfirmCancelAndHelp) {
    char *text = Copy("alt\n"); // edited texts end with a line feed the caret stays before
    Queue({"click 744 251"});   // help, then the sheet is left by its window's break
    // Comparing char pointers checks that the very same block comes back, not merely an equal
    // text. The caller still owns it and may pass it on again.
    EXPECT_EQ(Edit_User_Remarks(text, "Vorbemerkungen"), text);
    EXPECT_EQ(Last_Platform_Call("Helpview"), "Helpview(\"USER_COMMENT\")");
    Queue({"click 704 251"}); // abbrechen
    EXPECT_EQ(Edit_User_Remarks(text, "Vorbemerkungen"), text);
    EXPECT_STREQ(text, "alt\n");

    // The click puts the caret into the field, and Ctrl+A makes the typed text replace the old
    // one. The closing line feed survives this, so the result still ends with it.
    Queue({"click 400 400", "wait 0", "key Ctrl+A", "type neuer Text", "click 784 251",
           "click 784 251"});
    char *changed = Edit_User_Remarks(text, "Vorbemerkungen");
    ASSERT_NE(changed, nullptr);
    EXPECT_STREQ(changed, "neuer Text\n");
    Mem_Free(__FILE__, __LINE__, "t", changed); // the old text was freed on confirmation
}

TEST(Output_Options, Remarks_At_The_Head_Of_The_List) {
    oli_test::Reset_Paragraph_Writer();
    List_Capture out;
    EXPECT_EQ(Write_Output_Remarks(out.list, ""), 0);
    // A null list with real remarks is accepted and writes nothing.
    EXPECT_EQ(Write_Output_Remarks(nullptr, "x"), 0);
    EXPECT_EQ(out.Text(), "");
    // The percent sign shows that remarks are written as plain text and not taken as a format.
    EXPECT_EQ(Write_Output_Remarks(out.list, "Zeile 1\n\n100% Zeile 3"), 0);
    Close_Oli_Paragraph(out.list);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n ╬HVorbemerkungen\n Zeile 1\n  \n"
                          " 100% Zeile 3\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
}

// A remark line longer than the paragraph writer takes in one text was dropped whole; it
// goes out in list lines wrapped at the wrap width (600 pixels: 76 characters of 8n - 3
// pixels), broken after a blank where there is one, and never longer than 310 characters.
struct Remark_Wrap {
    int width;
    // Lengths of the pieces made of 700 letters without a blank: 9 x 76 + 16 at 600 pixels, 2 x
    // 310 + 80 where only the limit of 310 applies.
    std::vector<size_t> unbroken_lengths;
};

class Output_Options_Wrap : public ::testing::TestWithParam<Remark_Wrap> {};

INSTANTIATE_TEST_SUITE_P(Widths, Output_Options_Wrap,
                         ::testing::Values(Remark_Wrap{600, {76, 76, 76, 76, 76, 76, 76, 76, 76, 16}},
                                           Remark_Wrap{100000, {310, 310, 80}}));

TEST_P(Output_Options_Wrap, Long_Remark_Lines_Are_Written_In_Pieces) {
    oli_test::Reset_Paragraph_Writer();
    Set_Wrap_Width(GetParam().width);
    List_Capture out;
    std::string words;
    // Each word carries the length reached so far (Wort0, Wort6, Wort12), so no two are alike and
    // a lost, doubled or swapped piece would show in the joined text.
    while (words.size() < 1200)
        words += "Wort" + std::to_string(words.size()) + " ";
    std::string unbroken(700, 'x');
    std::string remarks = words + "\n" + unbroken;
    EXPECT_EQ(Write_Output_Remarks(out.list, remarks.c_str()), 0);
    Close_Oli_Paragraph(out.list);

    std::string text = out.Text();
    // 15 is the length of the heading with its line feed, so body starts at the first remark line.
    std::string body = text.substr(text.find("Vorbemerkungen\n") + 15);
    body = body.substr(0, body.find("#END_OF_TEXT"));
    std::string joined_words, joined_unbroken;
    std::vector<size_t> unbroken_lengths;
    for (size_t at = 0; at < body.size();) {
        size_t end = body.find('\n', at);
        std::string line = body.substr(at, end - at);
        ASSERT_EQ(line[0], ' ');
        // 310 characters and the leading blank.
        EXPECT_LE(line.size(), 311u);
        // The first letter tells the two remark lines apart: pieces of the unbroken one start with
        // x, those of the words with W.
        if (line[1] == 'x') {
            joined_unbroken += line.substr(1);
            unbroken_lengths.push_back(line.size() - 1);
        } else {
            // This holds for the last piece too, because words itself ends with a blank.
            EXPECT_EQ(line.back(), ' ') << "broken inside a word: " << line;
            joined_words += line.substr(1);
        }
        at = end + 1;
    }
    EXPECT_EQ(joined_words, words);
    EXPECT_EQ(joined_unbroken, unbroken);
    EXPECT_EQ(unbroken_lengths, GetParam().unbroken_lengths);
}

} // namespace
