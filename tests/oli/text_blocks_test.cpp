/*
 * Checks the paragraphs, single lines, conditions and column lists that are written into a list,
 * along with the helpers that read and replace markup inside a text. Most tests write to a
 * captured list and compare the complete text, with Block building the frame of a paragraph. Text
 * width, styles, zero stripping, format number and an open column list persist between calls, so
 * the fixture sets or clears them. A column list has to be begun before its texts are written, and
 * its last row comes out when it is ended.
 */
#include "oli/text_blocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "oli/graphic_block.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "paragraph_capture.h"

using oli_test::List_Capture;

namespace {

// The two styles of 7 and the width of 17 reappear in the expected texts, as the style line of a
// block and as the margin 17.000 of the "!!" mark.
class Text_Blocks : public ::testing::Test {
  protected:
    void SetUp() override {
        oli_test::Reset_Paragraph_Writer();
        Oli_Layout.left_margin = Oli_Layout.right_margin = 0.0f;
        Set_Text_Width(17.0);
        Set_Text_Block_Style(7);
        Set_Column_Text_Style(7);
        Set_Trailing_Zero_Strip(0);
    }
    void TearDown() override {
        // Ends a column list that a test may have left open, so that its texts cannot turn up in
        // the next test. With a null list there is nowhere to write them.
        End_Columns(nullptr);
        Set_Trailing_Zero_Strip(0);
        oli_test::Reset_Paragraph_Writer();
    }
    List_Capture out;
};

// One closed paragraph block of the style with these lines.
std::string Block(int style, const std::string &lines) {
    // The caller supplies the leading space and the newline of each text line. The style is the
    // third line of the head.
    return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n" + lines +
           "#END_OF_TEXT\n0x0\n-1\n";
}

TEST(Markup, Open_Commands_At_A_Position) {
    const char *text = "╬bA╬rB"; // bytes: CE 'b' 'A' CE 'r' 'B'
    // A position is a byte offset, and what counts is the markup before it. At 2 the bold command
    // has been read, at 5 the ╬r has ended it, and at 0 nothing has been read yet.
    EXPECT_EQ(Is_Bold_Open(text, 2), 1);
    EXPECT_EQ(Is_Bold_Open(text, 5), 0);
    EXPECT_EQ(Is_Bold_Open(text, 0), 0);
    // The position may be the length of the text, here 4, which asks what is still open at its
    // end.
    EXPECT_EQ(Is_Markup_Open("x╬/2", "╬/", 4), 1);
    EXPECT_EQ(Is_Superscript_Open("x╬/2╬r", 6), 0);
    EXPECT_EQ(Is_Subscript_Open("W╬\\el", 5), 1);
    EXPECT_EQ(Is_Underscore_Markup_Open("╬_T", 3), 1);
    // A ╬r ends what came before it, not the ╬s that follows.
    EXPECT_EQ(Is_S_Markup_Open("╬r╬sx", 5), 1);
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Trimmed_Length("   "), 0);
    EXPECT_EQ(Trimmed_Length(nullptr), 0);
}

TEST(Markup, Replacement_Reopens_The_Commands_In_Effect) {
    char text[64] = "x╬b²y";
    Replace_Keeping_Markup(text, "²", "╬/2╬r", sizeof text);
    // The ╬r in the replacement ends the bold as well, so ╬b is written again before the "y".
    EXPECT_STREQ(text, "x╬b╬/2╬r╬by");

    // "²" is a single byte here. Two replacements lengthen the text from 5 to 7 characters, which
    // with the terminator exactly fill the 8 bytes. In the 6 bytes of the next case the result is
    // cut after 5 characters.
    char cut[8] = "a²b²c";
    Replace_Keeping_Markup(cut, "²", "[]", sizeof cut);
    EXPECT_STREQ(cut, "a[]b[]c");
    char shorter[6] = "a²b²c";
    Replace_Keeping_Markup(shorter, "²", "[]", sizeof shorter);
    EXPECT_STREQ(shorter, "a[]b[");

    // Many replacements grow the work text far beyond twice the buffer.
    char many[200];
    memset(many, '\xFD', 99);
    many[99] = '\0';
    Replace_Keeping_Markup(many, "\xFD", "╬b╬/2╬r", sizeof many);
    // 99 replacements of 7 bytes would need 693. The result is cut to the buffer, 199 characters
    // and the terminator.
    EXPECT_EQ(strlen(many), 199u);
}

TEST_F(Text_Blocks, Paragraph_In_The_Text_Block_Style) {
    Write_Text_Paragraph(out.list, "A = %d cm²", 3);
    Write_Text_Paragraph(out.list, "%s", "zwei\n");
    Write_Text_Paragraph(nullptr, "nothing");
    // "²" is turned into raised-text markup, a newline at the end of the text is not doubled, and
    // the null list adds nothing.
    EXPECT_EQ(out.Text(), Block(7, " A = 3 cm╬/2╬r\n") + Block(7, " zwei\n"));
}

TEST_F(Text_Blocks, Trailing_Zeros_Stripped_When_Asked) {
    // Zeros go from the end of the decimals, and the point goes with them if no decimal is left:
    // 12.500 becomes 12.5 and 4.00 becomes 4. The zero in 0.05 stays because a digit follows, and
    // so does the full stop in "Ende.".
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"F = 12.500 kN", " F = 12.5 kN\n"},
        {"n = 4.00", " n = 4\n"},
        {"1.0. Kapitel", " 1. Kapitel\n"},
        {"a = 0.05 m", " a = 0.05 m\n"},
        {"Ende.", " Ende.\n"},
        {"x 3.000kN 2.10", " x 3kN 2.1\n"},
    };
    Set_Trailing_Zero_Strip(1);
    for (const Case &c : cases) {
        List_Capture one;
        Write_Text_Paragraph(one.list, "%s", c.in);
        EXPECT_EQ(one.Text(), Block(7, c.out)) << c.in;
    }
}

TEST_F(Text_Blocks, Flagged_Paragraph_Puts_The_Mark_Right_Of_The_Line) {
    Write_Text_Paragraph_Flagged(out.list, "Nachweis", 1);
    Write_Text_Paragraph_Flagged(out.list, "Nachweis", 0);
    // The flag 1 adds nothing. The flag 0 moves back up by 0.380, sets the left margin to the text
    // width, writes "!!" there and puts the margins back.
    EXPECT_EQ(out.Text(), Block(7, " Nachweis\n") + Block(7, " Nachweis\n") +
                              "#OLI setYPositionCM 1 -0.380\n#OLI setMarginsCM 1 17.000 0.000\n" +
                              Block(7, " ╬b!!\n") + "#OLI setMarginsCM 1 0.000 0.000\n");
}

TEST_F(Text_Blocks, Tabbed_Lines_Title_And_One_Line_Blocks) {
    Write_Tabbed_Text(out.list, 4.5, "a╬tb");
    Write_Tabbed_Text_Printf(out.list, 2, "%d%%", 5);
    EXPECT_EQ(Write_Text_Line(out.list, "Zeile %d", 1), 7);
    // The return value is the length of the formatted text, and it is the same without a list. In
    // the next call the newline counts too, so "immer" gives 6.
    EXPECT_EQ(Write_Text_Line(nullptr, "Zeile %d", 2), 7);
    EXPECT_EQ(Write_Text_Line_Always(out.list, "%s", "immer\n"), 6);
    Write_Title_Line(out.list, "Titel");
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4.5\n-1\n a╬tb\n#END_OF_TEXT\n0x0\n-1\n"
                          "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 2\n-1\n 5%\n#END_OF_TEXT\n0x0\n-1\n" +
                              Block(3, " Zeile 1\n") + Block(3, " immer\n") + Block(5, " Titel\n"));
}

// The older list format (number 334 and below) gets "#SHOWTABLE" blocks.
TEST_F(Text_Blocks, Table_Forms_Of_The_Older_Format) {
    Set_Oli_Format_Number(334);
    Write_Text_Paragraph(out.list, "a ╬_b");
    Write_Text_Paragraph(out.list, "c\n");
    Write_Text_Line(out.list, "x");
    Write_Title_Line(out.list, "T");
    // The number is not tied to one call, so one of the newer format is set again before the
    // comparison.
    Set_Oli_Format_Number(338);
    // The text with ╬_ gets a blank second line and an additional move of -0.380. The plain "c"
    // gets neither.
    EXPECT_EQ(out.Text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a ╬_b\n \n#END_OF_TEXT\n"
                          "#OLI setYPositionCM 1 -0.380\n#OLI setYPositionCM 1 -0.601\n"
                          "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n c\n#END_OF_TEXT\n"
                          "#OLI setYPositionCM 1 -0.601\n"
                          "#SHOWTABLE\n 0 0 1\n x\n 0 0 0 0\n#OLI setYPositionCM 1 -0.850\n"
                          "#SHOWTABLE\n 1 0 0\n T\n 0 0 0 0\n#OLI setYPositionCM 1 -0.900\n");
}

TEST_F(Text_Blocks, Version_Line_Right_Aligned) {
    oli_test::Temp_Dir exec;
    const char *old = getenv("EXEC");
    // Copied because setenv may invalidate the pointer that getenv returned. After that, old
    // serves only to tell whether the variable was set, so that it can be removed again if it was
    // not.
    std::string saved = old ? old : "";
    setenv("EXEC", exec.path.c_str(), 1);
    std::filesystem::create_directory(exec.File("Q9-TV817"));
    // The unnamed stream is closed at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(exec.File("Q9-TV817/VERSION")) << "Version 2.4 (2024)\n";
    std::filesystem::create_directory(exec.File("EMPTY"));
    std::ofstream(exec.File("EMPTY/VERSION")) << "";

    Write_Version_Line(out.list, "Q9-TV817"); // 18 characters: left 18 - 2.39994
    Write_Version_Line(out.list, "q9-none");
    Write_Version_Line(out.list, "EMPTY");
    if (old)
        setenv("EXEC", saved.c_str(), 1);
    else
        unsetenv("EXEC");
    // Without a version file the name appears in capitals with question marks. Those 20 characters
    // take about 2.667, hence the margin of 15.333. An empty file writes nothing.
    EXPECT_EQ(out.Text(), "#OLI setMarginsCM 1 15.600 0.000\n" + Block(3, " Version 2.4 (2024)\n") +
                              "#OLI setMarginsCM 1 0.000 0.000\n"
                              "#OLI setMarginsCM 1 15.333 0.000\n" +
                              Block(3, " Q9-NONE Version: ???\n") +
                              "#OLI setMarginsCM 1 0.000 0.000\n");
}

TEST(Conditions, Text_Of_Value_Sign_And_Limit) {
    struct Case {
        double value;
        const char *condition;
        double limit;
        int decimals;
        const char *text;
    } cases[] = {
        {12.0, "<=", 10.0, 1, "12.0 > 10.0  ê  e1 = 10.0"},
        {8.0, "<=", 10.0, 1, "8.0 < 10.0"},
        {10.0, "=<", 10.0, 1, "10.0 = 10.0"},
        {10.0, "<", 10.0, 0, "10 = 10  ê  e1 = 10"},
        {10.0, ">=", 10.04, 1, "10.0 = 10.0"},
        {9.0, "=>", 10.0, 0, "9 < 10  ê  e1 = 10"},
        {11.0, ">", 10.0, 0, "11 > 10"},
        {11.0, "!=", 10.0, 0, "11 > 10"}, // no such condition: nothing appended
    };
    for (const Case &c : cases) {
        char result[256];
        EXPECT_STREQ(Format_Condition_Text("e1", c.value, c.condition, c.limit, c.decimals, result),
                     c.text)
            << c.value << c.condition << c.limit;
    }
}

TEST_F(Text_Blocks, Condition_Paragraphs) {
    EXPECT_EQ(Write_Condition_Paragraph(out.list, "N =", 8, "<=", 10, 1, "kN", "ok", "zu groß"), 1);
    EXPECT_EQ(out.Text(), Block(7, " N = 8.0 < 10.0╬r kN ok\n"));

    List_Capture failed;
    EXPECT_EQ(Write_Condition_Paragraph(failed.list, "N =", 12, "<=", 10, 1, "kN", "ok", "zu groß"),
              0);
    EXPECT_EQ(failed.Text(), Block(7, " N = ╬b12.0 > 10.0╬r kN ╬bzu groß\n") +
                                 "#OLI setYPositionCM 1 -0.380\n"
                                 "#OLI setMarginsCM 1 17.000 0.000\n" +
                                 Block(7, " ╬b!!\n") + "#OLI setMarginsCM 1 0.000 0.000\n");

    List_Capture unknown;
    EXPECT_EQ(
        Write_Condition_Paragraph(unknown.list, nullptr, 1, "~", 2, 0, nullptr, nullptr, nullptr),
        0);
    // An unknown condition returns 0 and is set in bold like a failed one, but gets no "!!" mark.
    // Null texts are taken as empty and their separating spaces remain.
    EXPECT_EQ(unknown.Text(), Block(7, "  ╬b1 < 2╬r  ╬b\n"));
}

TEST_F(Text_Blocks, Column_List_With_The_First_Column_At_The_Margin) {
    const double positions[] = {0.0, 3.0, 6.0};
    Begin_Columns(3, positions);
    for (const char *t : {"a", "b", "c", "d"})
        Write_Column_Text(out.list, "%s", t);
    End_Columns(out.list);
    // A first column at 0.0 needs no tab stop, so three columns give two. The fourth text starts a
    // new line, and End_Columns writes that unfinished row.
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 3\n2 6\n-1\n a╬tb╬tc\n d\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Text_Blocks, Column_List_With_Tabs_Only) {
    Set_Column_Text_Style(3);
    Begin_Columns_2(1.0, 5.0);
    Write_Column_Text(out.list, "x");
    Write_Column_Text(out.list, "%d", 2);
    End_Columns(out.list);
    // Here the first column does not start at the margin, so it has a tab stop of its own and its
    // text also begins with ╬t.
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n3\n0x0 2\n2 1\n2 5\n-1\n ╬tx╬t2\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Text_Blocks, Empty_Column_List_Is_Not_Open) {
    const double positions[] = {0.0};
    Begin_Columns(0, positions);
    Write_Column_Text(out.list, "x");
    EXPECT_EQ(out.Text(), "");
}

TEST_F(Text_Blocks, Column_List_Begun_While_Another_Is_Open) {
    Begin_Columns_2(0.0, 4.0);
    Write_Column_Text(out.list, "a");
    Begin_Columns_3(0.0, 2.0, 8.0);
    Write_Column_Text(out.list, "b");
    Write_Column_Text(out.list, "c");
    Write_Column_Text(out.list, "d");
    End_Columns(out.list);
    // Beginning a new list ends the open one. Its lone "a" comes out as a block with its own tab
    // stop at 4 before the new positions apply.
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"
                          "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 2\n2 8\n-1\n b╬tc╬td\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

} // namespace
