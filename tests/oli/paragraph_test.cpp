/*
 * Checks the writer of the output list byte by byte: paragraphs, graphic headers, picture records
 * and the small text helpers. The setters only change a wanted format; the next Write_Oli_Text
 * compares it with that of the open paragraph and, if they differ, ends the block and writes a new
 * head. A head holds a flag word, the style and optional groups, closed by -1; after the text come
 * #END_OF_TEXT, an end word and another -1. The wanted format and the open paragraph are shared by
 * the whole process, so the order of calls matters and the fixture resets them around each test.
 */
#include "oli/paragraph.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "base/text_stream.h"
#include "paragraph_capture.h"
#include "platform/ruvowin.h"

using oli_test::List_Capture;

namespace {

// TearDown runs before the member out is destroyed, so the writer has let go of the stream by the
// time its file is closed.
class Paragraph : public ::testing::Test {
  protected:
    void SetUp() override { oli_test::Reset_Paragraph_Writer(); }
    void TearDown() override { oli_test::Reset_Paragraph_Writer(); }
    List_Capture out;
};

TEST_F(Paragraph, First_Text_With_Pending_Space_Then_Close) {
    Add_Oli_Vertical_Space(0.3);
    EXPECT_EQ(Write_Oli_Text(out.list, "text\n"), 0);
    EXPECT_EQ(Close_Oli_Paragraph(out.list), 0);
    // Space wanted before the first text goes into the head: flag 0x10 and the line "2 0.3".
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n text\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, Tab_Stops_Before_The_Next_Text_Give_A_Format_Change) {
    Write_Oli_Text(out.list, "a\n");
    const double stops[] = {2.5, 6};
    Set_Oli_Tab_Stops(2, nullptr, stops, 2);
    Write_Oli_Text(out.list, "b\n");
    // A new format in the same stream gets no second #SHOWPARA. The end word 0x4 says that a head
    // follows at once; 0x40 in that head announces the tab stops, listed as their count 2 and then
    // unit and position.
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n"
                          "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 2\n2 2.5\n2 6\n-1\n b\n");
}

TEST_F(Paragraph, Space_Between_Texts_Of_One_Format_Gives_End_Word_0x1004) {
    Write_Oli_Text(out.list, "a\n");
    Add_Oli_Vertical_Space(0.3);
    Write_Oli_Text(out.list, "b\n");
    // 0x1004 joins 0x1000, a space line follows, with 0x4, a new head follows. The space sits in
    // the end word here, so the new head does not repeat it with 0x10.
    EXPECT_EQ(out.Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n b\n");
}

TEST_F(Paragraph, Close_With_Space_Pending_Writes_0x1000_And_The_Space_Line) {
    Write_Oli_Text(out.list, "a\n");
    Add_Oli_Vertical_Space(0.3);
    EXPECT_EQ(Close_Oli_Paragraph(out.list), 0);
    // No 0x4 this time: the space is still written, but -1 follows it instead of a head.
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
}

// The blank marks the start of a line, not of a call: "abc" and "def" join without one. It also
// keeps a text such as #NEWPAGE out of the first column, where the list's own commands stand.
TEST_F(Paragraph, Lines_Each_Begin_With_One_Blank) {
    Write_Oli_Text(out.list, "one\n\nthree\n");
    Write_Oli_Text(out.list, "abc");
    Write_Oli_Text(out.list, "def\n");
    Write_Oli_Text(out.list, "#NEWPAGE\n");
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n one\n \n three\n abcdef\n #NEWPAGE\n");
}

TEST_F(Paragraph, Open_Line_Is_Ended_Before_A_Format_Change_And_A_Close) {
    Write_Oli_Text(out.list, "abc");
    Set_Oli_Text_Style(5);
    Write_Oli_Text(out.list, "x");
    Close_Oli_Paragraph(out.list);
    // The texts lack a line feed, so the writer adds one before each #END_OF_TEXT; otherwise the
    // command would run on in the text line.
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n abc\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n x\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, Same_Tab_List_Set_Again_Still_Changes_The_Format) {
    const double stops[] = {3};
    Set_Oli_Tab_Stops(2, nullptr, stops, 1);
    Write_Oli_Text(out.list, "a\n");
    // Setting tab stops counts as a change even with equal values, unlike the style and indent in
    // the next test, which are compared by value.
    Set_Oli_Tab_Stops(2, nullptr, stops, 1);
    Write_Oli_Text(out.list, "b\n");
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 3\n-1\n a\n"
                          "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 1\n2 3\n-1\n b\n");
}

TEST_F(Paragraph, Unchanged_Format_Keeps_One_Block) {
    Write_Oli_Text(out.list, "a\n");
    // Style 4 and indent 0 are the defaults already in force, so both texts stay in one paragraph.
    Set_Oli_Text_Style(4);
    Set_Oli_Left_Indent(0.0);
    Write_Oli_Text(out.list, "b\n");
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n");
}

TEST_F(Paragraph, Tab_Stops_Keep_At_Most_100_With_Their_Unit_Codes) {
    std::vector<double> positions(150);
    for (int i = 0; i < 150; i++)
        positions[i] = i + 1;
    Set_Oli_Tab_Stops(17, nullptr, positions.data(), 150);
    // An empty text still opens the paragraph, which makes the head visible without any text line.
    // Kind 17 is 0x11, so its 0x1 bit gives unit code 1 for each stop; of the 150 positions the
    // first 100 are kept.
    Write_Oli_Text(out.list, "%s", "");
    std::string text = out.Text();
    EXPECT_NE(text.find("0x0 100\n1 1\n"), std::string::npos);
    EXPECT_NE(text.find("\n1 100\n-1\n"), std::string::npos);
    EXPECT_EQ(text.find("1 101\n"), std::string::npos);

    // Each stop its own kind: unit code 2 for 0x2, 1 for 0x1, else 4.
    Close_Oli_Paragraph(out.list);
    List_Capture second;
    // 50 is 0x32 and holds the bit 0x2, so it gets unit code 2 like the first stop. With a kinds
    // array given, the single kind in the first argument is not used.
    const int kinds[] = {2, 1, 4, 50};
    const double at[] = {1, 2, 3, 4};
    Set_Oli_Tab_Stops(0, kinds, at, 4);
    Write_Oli_Text(second.list, "%s", "");
    EXPECT_EQ(second.Text(), "\n#SHOWPARA\n0x40\n4\n0x0 4\n2 1\n1 2\n4 3\n2 4\n-1\n");
}

TEST_F(Paragraph, Tab_Spacing_And_Emptied_Table) {
    Set_Oli_Tab_Spacing(2, 1.5);
    Write_Oli_Text(out.list, "a\n");
    // The result tells whether anything changed: -1 when a table was emptied, 0 when there was
    // none. After emptying, the head still carries 0x40, with a count of 0, and "c" then joins the
    // paragraph of "b".
    EXPECT_EQ(Clear_Oli_Tab_Stops(), -1);
    Write_Oli_Text(out.list, "b\n");
    EXPECT_EQ(Clear_Oli_Tab_Stops(), 0); // already empty: no change
    Write_Oli_Text(out.list, "c\n");
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n4\n0x2\n2 1.5\n-1\n a\n"
                          "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n b\n c\n");
}

TEST_F(Paragraph, Block_Flag_And_Both_0x80_Flags_Mark_The_End_Word) {
    Write_Oli_Text(out.list, "a\n");
    Set_Oli_Block_Flag();
    Close_Oli_Paragraph(out.list);
    // The block flag is set after the text, so it shows in the end word as 0x2000 and not in the
    // head.
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x2000\n-1\n");

    List_Capture second;
    Set_Oli_Format_Flags(0x80 | 0x4000); // only 0x188 is taken
    Write_Oli_Text(second.list, "a\n");
    // The open paragraph already has 0x80; wanting it again for what follows turns into 0x100 in
    // the end word.
    Set_Oli_Format_Flags(0x80);
    Close_Oli_Paragraph(second.list);
    EXPECT_EQ(second.Text(), "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x100\n-1\n");
}

// A block written straight into the list after text: the paragraph ends before it (its open
// line too), the text after it opens a paragraph of its own with the format wanted for it, its
// space included. Without an open paragraph, or with one open in another stream, nothing.
TEST_F(Paragraph, Block_After_Text_Ends_The_Paragraph_And_Keeps_The_Wanted_Format) {
    // The result is 0 here too: having nothing to end is no failure, unlike Close_Oli_Paragraph,
    // which gives -1.
    EXPECT_EQ(End_Oli_Paragraph_Before_Block(out.list), 0);
    EXPECT_EQ(out.Text(), "");
    Write_Oli_Text(out.list, "a");
    const double stops[] = {13};
    Set_Oli_Tab_Stops(2, nullptr, stops, 1);
    Add_Oli_Vertical_Space(0.3);
    List_Capture other;
    EXPECT_EQ(End_Oli_Paragraph_Before_Block(other.list), 0);
    EXPECT_EQ(other.Text(), "");
    EXPECT_EQ(End_Oli_Paragraph_Before_Block(out.list), 0);
    fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n t\n#END_OF_TEXT\n", out.list);
    EXPECT_EQ(End_Oli_Paragraph_Before_Block(out.list), 0);
    Write_Oli_Text(out.list, "b\n");
    Close_Oli_Paragraph(out.list);
    // The first paragraph ends with 0x0 and not 0x1000, because the pending space is held back for
    // the next one. That head has 0x50, which is 0x10 for the space plus 0x40 for the tab stop.
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"
                          "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n t\n#END_OF_TEXT\n"
                          "\n#SHOWPARA\n0x50\n4\n2 0.3\n0x0 1\n2 13\n-1\n b\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, Close_Without_An_Open_Block_Writes_Nothing) {
    EXPECT_EQ(Close_Oli_Paragraph(out.list), -1);
    EXPECT_EQ(out.Text(), "");
}

TEST_F(Paragraph, Null_Stream_Leaves_The_Pending_Format_For_The_Next_List) {
    Set_Oli_Text_Style(5);
    Add_Oli_Vertical_Space(0.5);
    // The text is lost but the style and space are not used up; the next text in a real stream
    // opens with them.
    EXPECT_EQ(Write_Oli_Text(nullptr, "lost\n"), -1);
    EXPECT_EQ(Write_Oli_Text(out.list, "kept\n"), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x10\n5\n2 0.5\n-1\n kept\n");
}

TEST_F(Paragraph, Close_With_Null_Stream_Resets_The_Wanted_Format) {
    Set_Oli_Text_Style(7);
    // The result -1 only says that nothing was written; the wanted format still goes back to its
    // defaults, which is what the fixture's reset relies on.
    EXPECT_EQ(Close_Oli_Paragraph(nullptr), -1);
    EXPECT_EQ(Get_Oli_Text_Style(), 4);
}

// The limit is 999 characters after formatting. A longer text is not cut, and not even a paragraph
// head is written for it.
TEST_F(Paragraph, Text_Of_1000_Characters_Is_Refused_Whole) {
    std::string long_text(1000, 'x');
    EXPECT_EQ(Write_Oli_Text(out.list, "%s", long_text.c_str()), -1);
    EXPECT_EQ(out.Text(), "");
    std::string fits(999, 'y');
    EXPECT_EQ(Write_Oli_Text(out.list, "%s", fits.c_str()), 0);
    EXPECT_NE(out.Text().find(" " + fits), std::string::npos);
}

TEST_F(Paragraph, Failed_Write_Gives_Minus_One) {
    oli_test::Temp_Dir dir;
    std::string name = dir.File("ro.oli");
    FILE *create = fopen(name.c_str(), "w");
    fclose(create);
    FILE *read_only = fopen(name.c_str(), "r");
    ASSERT_NE(read_only, nullptr);
    // The failure has to show in the result of this very call, not only when the stream is closed.
    EXPECT_EQ(Write_Oli_Text(read_only, "x\n"), -1);
    fclose(read_only);
}

// A format with every optional group, in the order the viewer reads them.
static int _Head_Hook(FILE *list, void *context) {
    return fprintf(list, "head %s\n", (const char *)context) > 0;
}

static int _Failing_Hook(FILE *, void *) {
    return 0;
}

TEST_F(Paragraph, Full_Format_Writes_Every_Group_In_Order) {
    Oli_Paragraph_Format f = *Reset_Oli_Paragraph_Format();
    f.flags = 0x8;
    f.head_hook_1 = _Head_Hook;
    f.text_style = 3;
    f.space_before = 0.25;
    f.left_indent = 1.5;
    f.second_indent_unit = 1;
    f.line_spacing = 1.2;
    f.extra_space = 0.1;
    f.extra_space_unit = 0;
    f.pair_value_1 = 3;
    f.hook_context = (void *)"ctx";
    EXPECT_EQ(Write_Oli_Paragraph_Head(out.list, &f), 0);
    // The flag word 0xe39 is the sum of 0x8 from flags and one bit for each optional group; the
    // style has none. The second indent is written as "1 0" although it is zero, because both
    // indents share a line. Unit 0 of the extra space comes out as 4. The closing -1 is missing
    // since only the head is written.
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0xe39\nhead ctx\n3\n2 0.25\n2 1.5 1 0\n1.2\n4 0.1\n3 0\n");

    f.head_hook_2 = _Failing_Hook;
    EXPECT_EQ(Write_Oli_Paragraph_Head(out.list, &f), -1);
}

// The writer gathers its bytes; a caller's hook writes into the stream itself and must find
// everything before it already there, and its own lines before what follows.
TEST_F(Paragraph, Hooks_Write_Between_The_Writers_Own_Lines) {
    // The two head hooks write before the style line and the tab hook after it, where the tab
    // stops would stand. Each hook sets its own flag: 0x1, 0x2 and 0x40.
    struct Case {
        Oli_Format_Hook Oli_Paragraph_Format::*hook;
        const char *expected;
    } cases[] = {
        {&Oli_Paragraph_Format::head_hook_1,
         "\n#SHOWPARA\n0x1\nhead tab\n4\n-1\n#END_OF_TEXT\n"},
        {&Oli_Paragraph_Format::head_hook_2,
         "\n#SHOWPARA\n0x2\nhead tab\n4\n-1\n#END_OF_TEXT\n"},
        {&Oli_Paragraph_Format::tab_hook,
         "\n#SHOWPARA\n0x40\n4\nhead tab\n-1\n#END_OF_TEXT\n"},
    };
    for (const Case &c : cases) {
        List_Capture each;
        Oli_Paragraph_Format f = *Reset_Oli_Paragraph_Format();
        f.*c.hook = _Head_Hook;
        f.hook_context = (void *)"tab";
        EXPECT_EQ(Write_Oli_Paragraph_Head(each.list, &f), 0);
        EXPECT_EQ(Write_Oli_Format_End(each.list), 0);
        EXPECT_EQ(Write_Oli_End_Of_Text(each.list), 0);
        EXPECT_EQ(each.Text(), c.expected);
    }
}

// The writer keeps the lines of the formats it wrote last: a format differing in any one
// field, tab stop or unit must still get its own lines, however often the formats alternate.
TEST_F(Paragraph, Formats_Differing_In_One_Field_Keep_Their_Own_Lines) {
    const double two_stops[] = {2.5, 7.0}, near_stop[] = {2.5000000001}, nine_stops[] = {
                                                                             1, 2, 3, 4, 5, 6, 7,
                                                                             8, 9};
    const int kinds[] = {1, 2};
    // Each variant starts from the default format and differs from its neighbours in a field, a
    // unit or the number of stops. The position in the list matters, because the last check names
    // variant 10.
    const std::vector<std::function<void()>> variants = {
        [] {},
        [] { Set_Oli_Left_Indent(0.5); },
        [] {
            Set_Oli_Left_Indent(0.5);
            Set_Oli_Second_Indent(0.25);
        },
        [] { Set_Oli_Second_Indent(0.25); },
        [] { Set_Oli_Extra_Space(0.2); },
        [] { Set_Oli_Line_Spacing(1.5); },
        [] { Set_Oli_Text_Style(5); },
        [] { Set_Oli_Format_Flags(0x8); },
        [] { Add_Oli_Vertical_Space(0.3); },
        [&] { Set_Oli_Tab_Stops(2, nullptr, two_stops, 1); },
        [&] { Set_Oli_Tab_Stops(1, nullptr, two_stops, 1); },
        [&] { Set_Oli_Tab_Stops(2, nullptr, two_stops, 2); },
        [&] { Set_Oli_Tab_Stops(0, kinds, two_stops, 2); },
        [&] { Set_Oli_Tab_Stops(2, nullptr, near_stop, 1); },
        [&] { Set_Oli_Tab_Stops(2, nullptr, nine_stops, 9); },
        [] { Set_Oli_Tab_Spacing(2, 1.25); },
        [] { Set_Oli_Tab_Spacing(1, 1.25); },
        [] {
            Set_Oli_Left_Indent(0.5);
            Set_Oli_Tab_Spacing(2, 1.25);
        },
    };
    // The setters must run before the text, which takes over the wanted format. Closing puts the
    // defaults back, so nothing of one variant leaks into the next.
    auto write = [](const std::function<void()> &variant) {
        List_Capture each;
        variant();
        Write_Oli_Text(each.list, "x\n");
        Close_Oli_Paragraph(each.list);
        return each.Text();
    };
    std::vector<std::string> reference;
    for (const auto &variant : variants) {
        Reset_Paragraph_Writer(); // nothing kept: every format written from its fields
        oli_test::Reset_Paragraph_Writer();
        reference.push_back(write(variant));
    }
    // The lines kept from the reference pass are dropped, so the first round builds them again and
    // later rounds can meet lines kept from earlier ones.
    Reset_Paragraph_Writer();
    oli_test::Reset_Paragraph_Writer();
    for (int round = 0; round < 3; round++)
        for (size_t v = 0; v < variants.size(); v++)
            EXPECT_EQ(write(variants[v]), reference[v]) << "variant " << v << " round " << round;
    // The references come from the same writer, so one of them is also pinned to literal text:
    // variant 10, a single stop with unit code 1.
    EXPECT_EQ(reference[10], "\n#SHOWPARA\n0x40\n4\n0x0 1\n1 2.5\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n");
}

// The pieces of an end word, written one by one. Write_Oli_Format_Change adds 0x4, so 0x2000
// becomes 0x2004, and writes the head without -1. Write_Oli_End_Record drops a 0x4 that is set and
// closes with -1. Both add 0x1000 and the space line once the space is not zero.
TEST_F(Paragraph, Piecewise_End_Words) {
    Oli_End_Record end = {0x2000, 0.0, 2};
    Oli_Paragraph_Format f = *Reset_Oli_Paragraph_Format();
    Write_Oli_Format_Change(out.list, &end, &f);
    Write_Oli_End_Record(out.list, &end);
    end.space = 0.4;
    end.flags = 0x4;
    Write_Oli_Format_Change(out.list, &end, &f);
    Write_Oli_End_Record(out.list, &end);
    Write_Oli_End_Of_Text(out.list);
    EXPECT_EQ(out.Text(), "0x2004\n0x0\n4\n0x2000\n-1\n"
                          "0x1004\n2 0.4\n0x0\n4\n0x1000\n2 0.4\n-1\n#END_OF_TEXT\n");
}

TEST_F(Paragraph, Setters_And_Getters_Of_The_Wanted_Format) {
    Set_Oli_Left_Indent(0.3);
    Set_Oli_Second_Indent(0.6);
    Set_Oli_Extra_Space(0.2);
    Set_Oli_Line_Spacing(1.5);
    EXPECT_EQ(Set_Oli_Text_Style(7), 7);
    EXPECT_DOUBLE_EQ(Get_Oli_Left_Indent(), 0.3);
    EXPECT_DOUBLE_EQ(Get_Oli_Second_Indent(), 0.6);
    EXPECT_DOUBLE_EQ(Get_Oli_Extra_Space(), 0.2);
    EXPECT_DOUBLE_EQ(Get_Oli_Line_Spacing(), 1.5);
    EXPECT_EQ(Get_Oli_Text_Style(), 7);
    Reset_Oli_Paragraph_Format();
    EXPECT_DOUBLE_EQ(Get_Oli_Left_Indent(), 0.0);
    EXPECT_EQ(Get_Oli_Text_Style(), 4);
}

TEST_F(Paragraph, Writes_Through_The_Stdio_Table_Handed_To_The_Library) {
    Set_GUI_Stdio_Table();
    // Confirms that the library's pointer now leads to this table; the text below must then come
    // out the same as through plain stdio.
    ASSERT_EQ(YRD_STDIO_FCT, (const void *)&Stdio_Function_Table);
    Write_Oli_Text(out.list, "über %d\n", 1);
    Close_Oli_Paragraph(out.list);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n über 1\n#END_OF_TEXT\n0x0\n-1\n");
}

// Writes the caption's own count line and the caption text, in place of the "0 0 0" line that
// stands there without a hook.
static int _Caption_Hook(FILE *list, void *context) {
    return fprintf(list, "1 0 0\n %s\n", (const char *)context) > 0;
}

// With flags 0 the line after the captions is the kind alone; otherwise it is -999, the flags in
// decimal and the kind. 0x10000, written as 65536, also brings the second window. Each case fills
// that window, so the 0x8 case shows that the flag decides and not the values. Kind 3 adds a last
// line, 50 by default.
TEST_F(Paragraph, Graphic_Header_Defaults_Kinds_And_Second_Window) {
    EXPECT_EQ(Write_Oli_Graphic_Header(out.list, nullptr), 0);
    EXPECT_EQ(out.Text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");

    struct Case {
        int flags, kind;
        const char *expected;
    } cases[] = {
        {0, 1, "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n"},
        {0, 3, "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n3\n0 10 0 5\n50\n"},
        {0x10000, 1, "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 1\n-1 2.5 3 -4\n0 10 0 5\n"},
        {0x10000, 3, "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n-1 2.5 3 -4\n0 10 0 5\n50\n"},
        {0x8, 1, "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 8 1\n0 10 0 5\n"},
    };
    for (const Case &c : cases) {
        List_Capture each;
        Oli_Graphic_Header h;
        Set_Oli_Graphic_Header_Defaults(&h);
        h.flags = c.flags;
        h.kind = c.kind;
        h.second_window[0] = -1;
        h.second_window[1] = 2.5;
        h.second_window[2] = 3;
        h.second_window[3] = -4;
        EXPECT_EQ(Write_Oli_Graphic_Header(each.list, &h), 0);
        EXPECT_EQ(each.Text(), c.expected) << c.flags << " " << c.kind;
    }
}

TEST_F(Paragraph, Graphic_Header_Captions_From_Hooks_And_End) {
    Oli_Graphic_Header h;
    Set_Oli_Graphic_Header_Defaults(&h);
    h.caption_hook_2 = _Caption_Hook;
    h.hook_context = (void *)"Bild 1";
    h.window[0] = 12.5;
    h.window[1] = -0.25;
    EXPECT_EQ(Write_Oli_Graphic_Header(out.list, &h), 0);
    EXPECT_EQ(Write_Oli_Graphic_End(out.list), 0);
    // The second caption hook replaces the second "0 0 0" line and leaves the first. The final "0"
    // and the empty line come from Write_Oli_Graphic_End.
    EXPECT_EQ(out.Text(), "\n\n#SHOWGRAFIC\n0 0 0\n1 0 0\n Bild 1\n1\n12.5 -0.25 0 5\n0\n\n");

    h.caption_hook_1 = _Failing_Hook;
    EXPECT_EQ(Write_Oli_Graphic_Header(out.list, &h), -1);
    EXPECT_EQ(Write_Oli_Graphic_Header(nullptr, nullptr), -1);
    EXPECT_EQ(Write_Oli_Graphic_End(nullptr), -1);
}

// The values follow in a fixed order whatever the bits: 300 for 0x10, then the pair for 0x1, then
// the pair 10 10. 0xE sets three bits but gives that last pair only once, and 0x20 adds no value
// to 0x10.
TEST_F(Paragraph, Picture_Record_Optional_Values_By_Flag) {
    struct Case {
        int flags;
        const char *expected;
    } cases[] = {
        {0x0, "75 0 1.5 2 «C:\\bilder\\a.bmp»\n"},
        {0x10, "75 16 1.5 2 300 «C:\\bilder\\a.bmp»\n"},
        {0x30, "75 48 1.5 2 300 «C:\\bilder\\a.bmp»\n"},
        {0x1, "75 1 1.5 2 1 1 «C:\\bilder\\a.bmp»\n"},
        {0x4, "75 4 1.5 2 10 10 «C:\\bilder\\a.bmp»\n"},
        {0xE, "75 14 1.5 2 10 10 «C:\\bilder\\a.bmp»\n"},
        {0x3F, "75 63 1.5 2 300 1 1 10 10 «C:\\bilder\\a.bmp»\n"},
    };
    for (const Case &c : cases) {
        List_Capture each;
        Oli_Picture_Record r;
        Set_Oli_Picture_Record_Defaults(&r);
        r.flags = c.flags;
        EXPECT_EQ(Write_Oli_Picture_Record(each.list, &r, 1.5, 2, "C:\\bilder\\a.bmp"), 0);
        EXPECT_EQ(each.Text(), c.expected) << c.flags;
    }
    // 0x31 is 0x1 + 0x10 + 0x20, so 150 and the first pair are written while 8 and 6 stay out. A
    // null record counts as flags 0.
    Oli_Picture_Record r = {0x31, 150, {0.5, 0.75}, {8, 6}};
    EXPECT_EQ(Write_Oli_Picture_Record(out.list, &r, 0, -1, "b.wmf"), 0);
    EXPECT_EQ(Write_Oli_Picture_Record(out.list, nullptr, 3, 4, "c.bmp"), 0);
    EXPECT_EQ(out.Text(), "75 49 0 -1 150 0.5 0.75 «b.wmf»\n75 0 3 4 «c.bmp»\n");
}

// The bytes of a picture file as the list carries them with flag 0x1000.
static std::string _Hex_Lines(const std::vector<unsigned char> &bytes) {
    std::string hex;
    char pair[3];
    for (size_t i = 0; i < bytes.size(); i++) {
        snprintf(pair, sizeof pair, "%.2x", bytes[i]);
        hex += pair;
        // A line holds 64 bytes, or 128 digits. The break follows the 64th byte at once, so a file
        // of exactly 64 bytes has its closing brace on a new line, while 130 bytes end with four
        // digits before the brace.
        if (i % 64 == 63)
            hex += "\n";
    }
    return hex;
}

TEST_F(Paragraph, Picture_Record_Embeds_The_File_As_Hexadecimal_Lines) {
    oli_test::Temp_Dir dir;
    // Sizes around the line length: empty, part of a line, exactly one line, and two lines with a
    // rest. The name with two dots shows that the extension starts at the last one.
    struct Case {
        size_t size;
        const char *name;
        const char *extension;
    } cases[] = {
        {0, "leer.bmp", ".bmp"},
        {3, "klein.Bild.png", ".png"},
        {64, "voll.bmp", ".bmp"},
        {130, "lang.bmp", ".bmp"},
    };
    for (const Case &c : cases) {
        std::vector<unsigned char> bytes(c.size);
        for (size_t i = 0; i < c.size; i++)
            bytes[i] = (unsigned char)(i * 37 + 250);
        std::string path = dir.File(c.name);
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        if (!bytes.empty())
            fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);

        List_Capture each;
        Oli_Picture_Record r;
        Set_Oli_Picture_Record_Defaults(&r);
        r.flags = 0x1000;
        EXPECT_EQ(Write_Oli_Picture_Record(each.list, &r, 1, 2, path.c_str()), 0);
        // With 0x1000, decimal 4096, the record names only the extension, since the content
        // follows between braces.
        EXPECT_EQ(each.Text(),
                  std::string("75 4096 1 2 «") + c.extension + "»\n{" + _Hex_Lines(bytes) + "}\n")
            << c.name;
    }
    // Spot-check the layout independently of the helper: 0xfa, 0x1f, 0x44 ...
    List_Capture small;
    Oli_Picture_Record r = {0x1000, 300, {1, 1}, {10, 10}};
    Write_Oli_Picture_Record(small.list, &r, 0, 0, dir.File("klein.Bild.png").c_str());
    // The bytes are i * 37 + 250 modulo 256: 250, 31 and 68, which is fa, 1f and 44.
    EXPECT_EQ(small.Text(), "75 4096 0 0 «.png»\n{fa1f44}\n");
}

TEST_F(Paragraph, Picture_Record_Refusals_Write_Nothing) {
    oli_test::Temp_Dir dir;
    Oli_Picture_Record r = {0x1000, 300, {1, 1}, {10, 10}};
    EXPECT_EQ(Write_Oli_Picture_Record(out.list, &r, 0, 0, dir.File("fehlt.bmp").c_str()), -1);
    EXPECT_EQ(Write_Oli_Picture_Record(out.list, &r, 0, 0, nullptr), -1);
    std::string long_name(261, 'a');
    // Without the embedding flag no file is opened, so the length of 261 characters alone is the
    // reason for the refusal.
    r.flags = 0;
    EXPECT_EQ(Write_Oli_Picture_Record(out.list, &r, 0, 0, long_name.c_str()), -1);
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(Write_Oli_Picture_Record(nullptr, &r, 0, 0, "a.bmp"), -1);

    // A dot in a directory name is no extension.
    std::string sub = dir.File("bilder.v2");
    ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    std::string path = sub + "/ohne";
    FILE *f = fopen(path.c_str(), "wb");
    fputc(0x0A, f);
    fclose(f);
    r.flags = 0x1000;
    EXPECT_EQ(Write_Oli_Picture_Record(out.list, &r, 0, 0, path.c_str()), 0);
    // The last dot of the path is in "bilder.v2", before the slash, so the extension is empty. The
    // byte 0x0A keeps its leading zero and is written in lower case.
    EXPECT_EQ(out.Text(), "75 4096 0 0 «»\n{0a}\n");
}

// Both functions agree on < and > and differ only in the sign for equality. 1 + 1e-12 counts as
// equal, because neighbouring single-precision numbers near 1 lie about 1e-7 apart.
TEST(Comparison_Sign, Single_Precision_Three_Ways) {
    struct Case {
        double value, limit;
        const char *sign, *reverse;
    } cases[] = {
        {1.0, 2.0, "<", "<"},
        {2.0, 1.0, ">", ">"},
        {1.0, 1.0, "\xF3", "\xF2"},
        {1.0, 1.0 + 1e-12, "\xF3", "\xF2"}, // below single precision
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(Get_Comparison_Sign(c.value, c.limit), c.sign) << c.value;
        EXPECT_STREQ(Get_Reverse_Comparison_Sign(c.value, c.limit), c.reverse) << c.value;
    }
}

// 99 characters is the longest result; one more gives an empty text, not a shortened one.
TEST(Static_Buffer, Result_Of_100_Characters_Gives_The_Empty_Text) {
    std::string s99(99, 'a'), s100(100, 'b');
    EXPECT_EQ(std::string(Format_Into_Static_Buffer("%s", s99.c_str())), s99);
    EXPECT_STREQ(Format_Into_Static_Buffer("%s", s100.c_str()), "");
    EXPECT_STREQ(Format_Into_Static_Buffer("%d/%s", 3, "x"), "3/x");
}

// An escape takes away the character after it, or a whole group up to the closing brace. A line
// feed ends an unclosed group, and the brace after it stays as ordinary text.
TEST(Strip_Markup, Removes_Commands_And_Groups) {
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"W╬\\el╬r", "Wel"},
        {"╬{C 1 230 0 0}rot╬{C 768}", "rot"},
        {"a╬{C 1\nb}c", "a\nb}c"}, // line feed before the brace is kept
        {"ab╬", "ab"},             // escape at the end
        {"ab╬{C 1", "ab"},         // open group at the end
        {"plain", "plain"},
    };
    for (const Case &c : cases) {
        char text[64];
        // The text is changed in place, so each literal is first copied into a writable buffer.
        // With the arguments 1, 0 the result is the start of the text; with 0, 1 in the next test
        // it is the end.
        strcpy(text, c.in);
        EXPECT_EQ(Strip_Oli_Markup(text, 1, 0), text);
        EXPECT_STREQ(text, c.out) << c.in;
    }
}

TEST(Strip_Markup, Converts_To_Windows_1252) {
    char text[] = "ä\xCE\xDB\xFF\x15 x";
    char *end = Strip_Oli_Markup(text, 0, 1);
    EXPECT_EQ(end, text + strlen(text));
    // The replacement is character for character: \xCE becomes a plus sign, \xDB an underscore,
    // \xFF a blank and \x15 the code \xA7, while ordinary characters stay.
    EXPECT_STREQ(text, "\xE4+_ \xA7 x");
}

} // namespace
