/*
 * Checks the directives, paragraphs and small graphic blocks that chapter headings put into a
 * list, along with the numbering, bookmark groups, margins and vertical positions behind them. A
 * test sets the layout, writes headings to a capture that stands in for the list, and compares the
 * captured text byte for byte or searches it for a fragment. Chapter counters, open bookmark
 * groups, position slots and margins live outside the list, so they carry over from call to call
 * and even from one capture to another. The fixture therefore puts this shared state back to a
 * known start before a test body runs.
 */
#include "oli/headings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/base_helpers.h"
#include "oli/graphic_block.h"
#include "oli/paragraph.h"
#include "paragraph_capture.h"

using oli_test::List_Capture;

namespace {

// The codes of the bookmark directives in a list, in order.
std::vector<int> Bookmark_Codes(const std::string &list) {
    // Only lines that start with the directive count, so the same words inside a heading text are
    // passed over. The number is read up to the first character that is no digit: "16 «╬@1. T»"
    // gives 16. A directive without a number would make stoi throw and fail the test.
    std::vector<int> codes;
    std::istringstream lines(list);
    std::string line;
    const std::string prefix = "#OLI setBookmark ";
    while (std::getline(lines, line))
        if (line.rfind(prefix, 0) == 0)
            codes.push_back(std::stoi(line.substr(prefix.size())));
    return codes;
}

// Gives the tests a common start: a text width of 17 with no margins, bookmarks down to level 6
// and groups for level 1 only. The exact numbers expected below rest on these values, so a change
// here shifts many of them.
class Headings : public ::testing::Test {
  protected:
    void SetUp() override {
        oli_test::Reset_Paragraph_Writer();
        // As the list head sets them: numbered, number and text separated by a blank.
        Init_Chapter_Headings(0, 0, 1);
        Set_Bookmark_Depth(6);
        Set_Bookmark_Close_Depth(1);
        Oli_Layout.left_margin = Oli_Layout.right_margin = 0.0f;
        Set_Text_Width(17.0);
        // Slots are taken without regard to the list, so one left occupied by an earlier test
        // would shift the indices that Position_Slots expects.
        Release_All_Y_Positions();
    }
    void TearDown() override { oli_test::Reset_Paragraph_Writer(); }
    List_Capture out;
};

// Level 1 is written in style 5 without the emphasis codes, and its bookmark carries 16, which
// opens a group. The margins are written again after the text, before the last move up of 0.190.
TEST_F(Headings, Level_1_Text_Form) {
    Write_Chapter_Heading(out.list, 1, "Eingabe %d", 3);
    EXPECT_EQ(out.Text(), "#OLI setMarginsCM 1 0.000 0.000\n"
                          "#OLI setYPositionCM 1 0.254\n"
                          "#OLI reserveSpaceCM 3.000\n"
                          "#OLI setBookmark 16 «╬@1. Eingabe 3»\n"
                          "\n#SHOWPARA\n0x0\n5\n-1\n ╬@1. Eingabe 3\n"
                          "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
                          "#OLI setYPositionCM 1 0.100\n"
                          "#OLI setMarginsCM 1 0.000 0.000\n"
                          "#OLI setYPositionCM 1 -0.190\n");
}

// The right margin is set straight in the layout and so must turn up in both margin directives.
// The bookmark holds the number and text without the emphasis codes ╬H and ╬r, and its code is 0
// because level 2 opens no group at close depth 1.
TEST_F(Headings, Level_2_Is_Emphasised_In_Style_4) {
    Oli_Layout.right_margin = 1.5f;
    Write_Chapter_Heading(out.list, 2, "Schrauben");
    EXPECT_EQ(out.Text(), "#OLI setMarginsCM 1 0.000 1.500\n"
                          "#OLI setYPositionCM 1 0.254\n"
                          "#OLI reserveSpaceCM 3.000\n"
                          "#OLI setBookmark 0 «╬@0.1. Schrauben»\n"
                          "\n#SHOWPARA\n0x0\n4\n-1\n ╬H╬@0.1. Schrauben╬r\n"
                          "#END_OF_TEXT\n0x0\n-1\n"
                          "#OLI setMarginsCM 1 0.000 1.500\n");
}

// A heading raises its own level and clears the deeper ones, while a skipped level shows as 0.
// After "2." a level 3 gives "2.0.1."; the next level 2 raises the 0 to "2.1.", and the level 3
// after it starts again at 1.
TEST_F(Headings, Numbering_Runs_Over_Levels) {
    struct Step {
        int level;
        const char *number;
    } steps[] = {
        {1, "1."},     {2, "1.1."}, {2, "1.2."},   {1, "2."},
        {3, "2.0.1."}, {2, "2.1."}, {3, "2.1.1."}, {9, "2.1.1.0.0.1."}, // deeper than 6 counts as 6
    };
    for (const Step &s : steps) {
        Write_Chapter_Heading(out.list, s.level, "T");
        EXPECT_STREQ(Get_Last_Heading_Number(), s.number) << s.level;
    }
    EXPECT_EQ(Get_Chapter_Number(1), 2);
    EXPECT_EQ(Get_Chapter_Number(0), 2); // clamped to level 1
    // Setting stores the number last used, not the next one: 7 is set, one count follows, and 8 is
    // read.
    Set_Chapter_Number(2, 7);
    Count_Chapter_Number(2);
    EXPECT_EQ(Get_Chapter_Number(2), 8);
}

// Both calls must return before they count, or the next real heading would skip a number.
TEST_F(Headings, Null_Stream_And_Negative_Level_Count_Nothing) {
    Write_Chapter_Heading(nullptr, 1, "T");
    Write_Chapter_Heading(out.list, -1, "T");
    EXPECT_EQ(Get_Chapter_Number(1), 0);
    EXPECT_EQ(out.Text(), "");
}

// With depth 2 the level 3 heading leaves no bookmark at all. Level 1 opens a group with 16, level
// 2 is a plain 0, and the second level 1 first closes the open group with 17 before its own 16.
TEST_F(Headings, Bookmark_Groups_Of_The_Program) {
    Set_Bookmark_Depth(2);
    for (int level : {1, 2, 3, 1})
        Write_Chapter_Heading(out.list, level, "T");
    EXPECT_EQ(Bookmark_Codes(out.Text()), (std::vector<int>{16, 0, 17, 16}));
}

// Levels down to 3 now open groups of their own, so 1, 2, 3 give three 16s. The following level 1
// closes all three, the deepest included, and opens one again; level 4 lies below the close depth
// and is a plain 0 that closes nothing.
TEST_F(Headings, Bookmark_Groups_Closed_Down_To_The_Level) {
    Set_Bookmark_Close_Depth(3);
    Set_Bookmark_Depth(4);
    for (int level : {1, 2, 3, 1, 4})
        Write_Chapter_Heading(out.list, level, "T");
    EXPECT_EQ(Bookmark_Codes(out.Text()), (std::vector<int>{16, 16, 16, 17, 17, 17, 16, 0}));

    // The group opened by the last level 1 heading is still open although the capture is a new
    // one, so closing everything writes two 17s: one for level 2 and one for level 1.
    List_Capture closing;
    Write_Chapter_Heading(closing.list, 2, "T"); // below the open level 1: opens level 2
    Close_All_Bookmarks(closing.list);
    EXPECT_EQ(Bookmark_Codes(closing.Text()), (std::vector<int>{16, 17, 17}));
}

// The marked form writes the caller's code as given, and the plain form writes no bookmark. All
// three headings still count, hence the number "3.".
TEST_F(Headings, Marked_And_Plain_Leave_The_Groups_Alone) {
    Write_Chapter_Heading_Marked(out.list, 1, 0, "Endergebnis");
    Write_Chapter_Heading_Marked(out.list, 1, 16, "Endergebnis");
    Write_Chapter_Heading_Plain(out.list, 1, "Anhang");
    EXPECT_EQ(Bookmark_Codes(out.Text()), (std::vector<int>{0, 16}));
    EXPECT_STREQ(Get_Last_Heading_Number(), "3.");
}

// Level 0 has no number, bookmark, margins or reserved space. It is printed in style 4, yet the
// style asked for beforehand must be back afterwards.
TEST_F(Headings, Level_0_Keeps_The_Wanted_Style) {
    Set_Oli_Text_Style(5);
    Write_Chapter_Heading(out.list, 0, "Vorbemerkung");
    EXPECT_EQ(out.Text(), "#OLI setYPositionCM 1 0.114\n"
                          "\n#SHOWPARA\n0x0\n4\n-1\n ╬HVorbemerkung╬r\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Get_Oli_Text_Style(), 5);
    EXPECT_EQ(Get_Chapter_Number(1), 0);
}

TEST_F(Headings, Tab_Form_Hangs_The_Text_At_The_Common_Column) {
    Init_Chapter_Headings(2, 1, 0);
    Write_Chapter_Heading(out.list, 1, "Text");
    std::string text = out.Text();
    // 0.28 + 0.28 + 0.35: one tab stop of kind 17 (unit code 1) at the text column.
    EXPECT_NE(text.find("\n#SHOWPARA\n0x40\n5\n0x0 1\n1 0.91\n-1\n ╬@1.╬tText\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("#OLI setMarginsCM 1 0.910 0.000\n#OLI setYPositionCM 1 -0.190\n"),
              std::string::npos);
    // The expected value is a float widened to double; a plain 0.91 would differ by more than this
    // comparison allows.
    EXPECT_DOUBLE_EQ(Get_Left_Margin(), 0.91f);

    // Wide steps and the gaps of the deepest levels 3 and 4.
    struct Case {
        int deepest, mode;
        const char *column;
    } cases[] = {{3, 1, "1 1.14\n"}, {4, 1, "1 1.32\n"}, {3, 2, "1 1.74\n"}, {0, 1, "1 0.63\n"}};
    // The column is one step per level plus a gap: 3 * 0.28 + 0.30 = 1.14, 4 * 0.28 + 0.20 = 1.32,
    // and with the wide step 3 * 0.48 + 0.30 = 1.74. A deepest level of 0 is laid out like one
    // level: 0.28 + 0.35 = 0.63.
    for (const Case &c : cases) {
        List_Capture one;
        Init_Chapter_Headings(c.deepest, c.mode, 0);
        Write_Chapter_Heading(one.list, 1, "x");
        EXPECT_NE(one.Text().find(c.column), std::string::npos) << c.deepest << " " << c.mode;
    }
}

TEST_F(Headings, Step_Modes_Set_Per_Level) {
    Init_Chapter_Headings(2, 1, 0);
    // One mode per level, beginning with level 1. The deepest level is 2, so the third entry adds
    // nothing to the column.
    const int modes[] = {2, 1, 2};
    Set_Heading_Step_Modes(modes); // 0.48 + 0.28 + 0.35
    Write_Chapter_Heading(out.list, 2, "x");
    EXPECT_NE(out.Text().find("\n1 1.11\n"), std::string::npos) << out.Text();
}

// The heading written without a number still takes 1, so the numbered one after it is "0.2." and
// the last brings the counter to 3.
TEST_F(Headings, Numbering_Off_Still_Counts) {
    Init_Chapter_Headings(0, 0, 3);
    Write_Chapter_Heading(out.list, 2, "Ohne");
    EXPECT_NE(out.Text().find("#OLI setBookmark 0 «Ohne»\n"), std::string::npos);
    EXPECT_NE(out.Text().find(" ╬HOhne╬r\n"), std::string::npos);
    EXPECT_EQ(Get_Chapter_Number(2), 1);
    Set_Heading_Numbering_On();
    Write_Chapter_Heading(out.list, 2, "Mit");
    EXPECT_NE(out.Text().find(" ╬H╬@0.2. Mit╬r\n"), std::string::npos);
    Set_Heading_Numbering_Off();
    Write_Chapter_Heading(out.list, 2, "Wieder ohne");
    EXPECT_NE(out.Text().find(" ╬HWieder ohne╬r\n"), std::string::npos);
    EXPECT_EQ(Get_Chapter_Number(2), 3);
    EXPECT_STREQ(Get_Last_Heading_Number(), "0.2."); // kept from the last numbered one
}

TEST_F(Headings, Register_Writes_Only_The_Bookmark) {
    // The text is passed through "%s" with a "%d" of its own, which must reach the bookmark
    // unchanged: the finished text may not be used as a format again.
    Register_Chapter_Heading(out.list, 1, "%s", "100%d");
    EXPECT_EQ(out.Text(), "#OLI setBookmark 16 «╬@1. 100%d»\n#OLI setYPositionCM 1 -0.190\n");
    EXPECT_STREQ(Get_Last_Heading_Number(), "1.");
    // The write switch is on again afterwards.
    Write_Chapter_Heading(out.list, 2, "x");
    EXPECT_NE(out.Text().find("╬@1.1. x"), std::string::npos);
}

// The limit applies to the text alone; the number "0.1. " in front of it comes on top of the 254
// characters.
TEST_F(Headings, Heading_Text_Is_Cut_To_254) {
    std::string long_text(300, 'a');
    Write_Chapter_Heading(out.list, 2, "%s", long_text.c_str());
    std::string text = out.Text();
    EXPECT_NE(text.find(" ╬H╬@0.1. " + std::string(254, 'a') + "╬r\n"), std::string::npos);
}

// The older list format (number 334 and below) writes headings as small graphic blocks.
TEST_F(Headings, Graphic_Form_Of_The_Older_Format) {
    Set_Oli_Format_Number(334);
    // This form gets its emphasis by drawing the text four times, shifted by 0.01 across and up.
    // The level 1 heading further down is drawn once, in a block 0.8 high instead of 0.7.
    Write_Chapter_Heading(out.list, 2, "Profil");
    EXPECT_EQ(out.Text(), "#OLI setMarginsCM 1 0.000 0.000\n#OLI reserveSpaceCM 3.000\n"
                          "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                          " 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
                          " 2 0.000000 0.100000 «0.1. Profil»\n"
                          " 2 0.010000 0.100000 «0.1. Profil»\n"
                          " 2 0.000000 0.110000 «0.1. Profil»\n"
                          " 2 0.010000 0.110000 «0.1. Profil»\n -1\n"
                          "#OLI setBookmark 0 «0.1. Profil»\n#OLI setBookmark 15 «»\n"
                          "#OLI setYPositionCM 1 -0.600\n#OLI setMarginsCM 1 0.000 0.000\n");
    EXPECT_STREQ(Get_Last_Heading_Number(), "0.1.");

    List_Capture tab;
    Init_Chapter_Headings(2, 1, 0);
    Write_Chapter_Heading(tab.list, 1, "Text");
    Set_Oli_Format_Number(338);
    EXPECT_EQ(tab.Text(), "#OLI setMarginsCM 1 0.000 0.000\n#OLI reserveSpaceCM 3.000\n"
                          "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                          " 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
                          " 2 0.000000 0.200000 «1.»\n"
                          " 2 0.910000 0.200000 «Text»\n -1\n"
                          "#OLI setBookmark 16 «Text»\n#OLI setBookmark 15 «»\n"
                          "#OLI setYPositionCM 1 -0.600\n#OLI setMarginsCM 1 0.910 0.000\n"
                          "#OLI setYPositionCM 1 -0.190\n");
}

// There are ten slots, 0 to 9. Restoring moves back and frees the slot, returning moves back and
// keeps it, and releasing frees it without writing. Calls on a free slot write nothing, and with 3
// and 5 both free the next store takes the lower one.
TEST_F(Headings, Position_Slots) {
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(Store_Y_Position(out.list), i);
    void *debug = Set_Debug_Output(nullptr);   // the message of the eleventh is not wanted here
    EXPECT_EQ(Store_Y_Position(out.list), -1); // eleventh: nothing stored
    Set_Debug_Output(debug);
    EXPECT_EQ(Store_Y_Position(nullptr), -1);
    Restore_Y_Position(out.list, 3);
    Restore_Y_Position(out.list, 3); // free now: no move
    Return_To_Y_Position(out.list, 4);
    Return_To_Y_Position(out.list, 4);
    Release_Y_Position(5);
    Return_To_Y_Position(out.list, 5);
    EXPECT_EQ(Store_Y_Position(out.list), 3);
    std::string text = out.Text();
    EXPECT_NE(text.find("#OLI storeYPosition 9\n#OLI restoreYPosition 3\n"
                        "#OLI restoreYPosition 4\n#OLI restoreYPosition 4\n"
                        "#OLI storeYPosition 3\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("storeYPosition 10"), std::string::npos);
}

// A line is 0.38 high, so two move by 0.760 and three reserve 1.140; ten small lines reserve
// 2.860. Setting one margin writes both, which is why the left 1.700 comes back with the right
// 0.500.
TEST_F(Headings, Moves_And_Reserves) {
    Move_Y_Position(out.list, -0.5);
    Move_Y_Lines(out.list, 2);
    Reserve_Lines(out.list, 3);
    Reserve_Small_Lines(out.list, 10);
    Set_Y_Position_Mode4(out.list);
    Move_Y_Lines(nullptr, 2);
    Set_Left_Margin(out.list, 1.7);
    Set_Right_Margin(out.list, 0.5);
    EXPECT_EQ(out.Text(), "#OLI setYPositionCM 1 -0.500\n#OLI setYPositionCM 1 0.760\n"
                          "#OLI reserveSpaceCM 1.140\n#OLI reserveSpaceCM 2.860\n"
                          "#OLI setYPositionCM 4 0.000\n#OLI setMarginsCM 1 1.700 0.000\n"
                          "#OLI setMarginsCM 1 1.700 0.500\n");
    EXPECT_FLOAT_EQ(Get_Left_Margin(), 1.7f);
    EXPECT_FLOAT_EQ(Get_Right_Margin(), 0.5f);
}

// The table holds the counts for the full width of 17; a style outside 0 to 10 gets 96, the same
// as style 4. With a left margin of 1.7 the count shrinks with the width left: 96 * 15.3 / 17 =
// 86.4, giving 86.
TEST_F(Headings, Characters_Per_Line) {
    const int full[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    for (int style = 0; style <= 10; style++)
        EXPECT_EQ(Chars_Per_Line(style), full[style]) << style;
    EXPECT_EQ(Chars_Per_Line(11), 96);
    EXPECT_EQ(Chars_Per_Line(-1), 96);
    Oli_Layout.left_margin = 1.7f;
    EXPECT_EQ(Chars_Per_Line(4), 86);
    EXPECT_EQ(Chars_Per_Text_Block_Line(), 95); // style 7: 106 * 15.3 / 17 = 95.4
    Set_Text_Width(0.0);
    EXPECT_EQ(Chars_Per_Line(4), 96); // no division by a zero width
}

} // namespace
