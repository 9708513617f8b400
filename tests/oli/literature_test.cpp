/*
 * Exercises the numbered literature list, the symbol list, the note blocks and the drawing
 * commands by writing them into a captured list and comparing the resulting text, mostly whole.
 * The lists, blocks, margins and text width live outside the test objects, so a common fixture
 * resets them around each test. Symbols can cite literature, which ties the first two lists
 * together: registering such a symbol also enters its literature text. Note blocks follow a fixed
 * order of begin, add lines, write, and writing ends the block.
 */
#include "oli/literature.h"

#include <gtest/gtest.h>

#include <string>

#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/text_blocks.h"
#include "paragraph_capture.h"

using oli_test::List_Capture;

namespace {

// GoogleTest builds a new fixture object for each test, so the capture starts empty, but the
// module state behind the tested functions outlives it and has to be reset by hand.
class Literature : public ::testing::Test {
  protected:
    void SetUp() override {
        oli_test::Reset_Paragraph_Writer();
        Clear_Literature_List();
        Clear_Symbol_List();
        Oli_Layout.left_margin = Oli_Layout.right_margin = 0.0f;
        Set_Text_Width(17.0);
        Release_All_Y_Positions();
        Set_Column_Text_Style(7);
        // Blocks 0 to 10 are the valid ones. Writing to a null list produces no text but still
        // ends the block.
        for (int b = 0; b < 11; b++)
            Write_Note_Block(b, 0, nullptr); // ends any block a test left open
    }
    void TearDown() override {
        Clear_Literature_List();
        Clear_Symbol_List();
        oli_test::Reset_Paragraph_Writer();
    }
    List_Capture out;
};

// A repeated text gets its first number back, 1 here, and adds no second entry. The write to a
// null list must leave the captured text unchanged.
TEST_F(Literature, Entries_Are_Numbered_Once) {
    EXPECT_EQ(Add_Literature_Entry("DIN EN 1993-1-8"), 1);
    EXPECT_EQ(Add_Literature_Entry("Typisierte Anschlüsse"), 2);
    EXPECT_EQ(Add_Literature_Entry("DIN EN 1993-1-8"), 1);
    Write_Literature_List(out.list);
    Write_Literature_List(nullptr);
    EXPECT_EQ(out.Text(), "#OLI reserveSpaceCM 1.430\n"
                          "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
                          "#OLI setYPositionCM 1 -0.800\n#OLI setConvertionFlags 1\n"
                          "#SHOWTABLE\n 0 0 2\n  [1] DIN EN 1993-1-8\n  [2] Typisierte Anschlüsse\n"
                          "0 0 -1 -1\n#END_OF_TEXT\n#OLI setConvertionFlags 0\n");
}

// The list holds 20 entries. A new text then gets 0, while a text already present is still found:
// "5" was the sixth one added, hence 6. An empty list writes nothing, not even its heading.
TEST_F(Literature, Full_List_And_Empty_List) {
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(Add_Literature_Entry(std::to_string(i).c_str()), i + 1);
    EXPECT_EQ(Add_Literature_Entry("21"), 0);
    EXPECT_EQ(Add_Literature_Entry("5"), 6);
    Clear_Literature_List();
    Write_Literature_List(out.list);
    EXPECT_EQ(out.Text(), "");
}

// The result is the length in bytes of the stored text, symbol and description each closed by
// "╬r". A symbol already present gives 0 even with a different description. The symbol itself is
// not a format in the plain call, so "100%s" stays as it is; the number variant formats both
// parts.
TEST_F(Literature, Symbols_Registered_Once) {
    EXPECT_EQ(Register_Symbol("f╬\\y", "Streckgrenze in %s", "N/mm²"),
              (int)strlen("f╬\\y╬r - Streckgrenze in N/mm²╬r"));
    EXPECT_EQ(Register_Symbol("f╬\\y", "anders"), 0);
    EXPECT_EQ(Register_Symbol("100%s", "%s", "Prozent"), (int)strlen("100%s╬r - Prozent╬r"));
    EXPECT_EQ(Register_Symbol_Number("M%d", "Moment %d", 2), (int)strlen("M2╬r - Moment 2╬r"));
    EXPECT_EQ(Register_Symbol_Literature("EC", "nach [%d]", "DIN EN 1993-1-8"),
              (int)strlen("EC╬r - nach [1]╬r"));
    EXPECT_EQ(Count_Symbols(), 4);
    // The saved count is 4, so restoring it discards only the fifth symbol. Dropping more symbols
    // than are left, 5 of 3, stops at zero.
    Save_Symbol_Count();
    Register_Symbol("x", "y");
    EXPECT_EQ(Count_Symbols(), 5);
    Restore_Symbol_Count();
    EXPECT_EQ(Count_Symbols(), 4);
    Drop_Symbols(1);
    EXPECT_EQ(Count_Symbols(), 3);
    Drop_Symbols(5);
    EXPECT_EQ(Count_Symbols(), 0);
}

TEST_F(Literature, Symbol_Text_And_Columns) {
    Register_Symbol("a", "erste");
    Register_Symbol("b╬\\2", "zweite");
    Write_Symbol_Text(out.list);
    EXPECT_EQ(out.Text(), "#OLI setYPositionCM 1 0.100\n\n#SHOWPARA\n0x0\n3\n-1\n"
                          " a╬r - erste╬r     b╬\\2╬r - zweite╬r  \n#END_OF_TEXT\n0x0\n-1\n"
                          "#OLI setYPositionCM 1 0.400\n");

    // A second capture keeps this layout apart from the running text already in the first. The
    // same symbols now stand one to a line, with a tab in place of the dash.
    List_Capture columns;
    Write_Symbol_Columns(columns.list);
    EXPECT_EQ(columns.Text(), "#OLI setYPositionCM 1 0.100\n"
                              "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 3\n-1\n a╬terste\n b╬\\2╬tzweite\n"
                              "#END_OF_TEXT\n0x0\n-1\n");
    Set_Column_Text_Style(7);
}

TEST_F(Literature, Symbol_Text_Breaks_At_The_Line_Capacity) {
    std::string long_description(70, 'd');
    Register_Symbol("s1", "%s", long_description.c_str()); // 78 characters + 4
    Register_Symbol("s2", "%s", long_description.c_str());
    Set_Text_Width(17.0);
    Oli_Layout.left_margin = 8.5f; // half the line: 80 characters
    Write_Symbol_Text(out.list);
    Oli_Layout.left_margin = 0.0f;
    std::string text = out.Text();
    // Finding the end of the paragraph directly after the first entry shows that the second did
    // not fit on the line and went into a paragraph of its own.
    EXPECT_NE(text.find(" s1╬r - " + long_description + "╬r  \n#END_OF_TEXT"), std::string::npos)
        << text;
    EXPECT_NE(text.find(" s2╬r - " + long_description + "╬r  \n#END_OF_TEXT"), std::string::npos);
}

// A leading "+" marks a continuation, which gets an indent instead of a number or mark. Style 2
// numbers by line index from 0, counting continuations and blanks: A is 0, "+B" 1, the blank 2, so
// C gets 3.
TEST_F(Literature, Note_Block_Styles) {
    struct Case {
        int style;
        std::string text;
    } cases[] = {
        {2, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  0 A\n    B\n \n  3 C\n#END_OF_TEXT\n"},
        {1, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬/o╬r A\n   B\n \n ╬/o╬r C\n#END_OF_TEXT\n"},
        {3, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n >>> A !\n     B !\n \n >>> C !\n#END_OF_TEXT\n"},
        {0, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n A\n B\n \n C\n#END_OF_TEXT\n"},
        {4, "\n#SHOWPARA\n0x0\n3\n-1\n A\n#END_OF_TEXT\n0x0\n-1\n \n"
            "\n#SHOWPARA\n0x0\n3\n-1\n C\n#END_OF_TEXT\n0x0\n-1\n"},
    };
    for (const Case &c : cases) {
        Begin_Note_Block(4);
        Add_Note_Line(4, "A");
        Add_Note_Line(4, "+B");
        Add_Note_Line(4, " ");
        Add_Note_Line(4, "%s", "C");
        EXPECT_EQ(Count_Note_Lines(4), 4);
        EXPECT_STREQ(Get_Note_Line(4, 1), "+B");
        List_Capture one;
        Write_Note_Block(4, c.style, one.list);
        EXPECT_EQ(one.Text(), c.text) << c.style;
        EXPECT_EQ(Is_Note_Block_Active(4), 0);
        // Once the block has ended its lines read as the placeholder, yet the count stays at 4, as
        // checked after the loop. Beginning the block again starts the count afresh.
        EXPECT_STREQ(Get_Note_Line(4, 0), "?????");
    }
    Add_Note_Line(4, "inactive");
    EXPECT_EQ(Count_Note_Lines(4), 4); // nothing added to an ended block
    EXPECT_STREQ(Get_Note_Line(11, 0), "?????");
    EXPECT_EQ(Count_Note_Lines(-1), 0);
    Begin_Note_Block(11); // ignored
    EXPECT_EQ(Is_Note_Block_Active(11), 0);
}

// Lines past the hundredth are dropped, and a line is cut to 299 characters.
TEST_F(Literature, Note_Block_Holds_100_Lines) {
    Begin_Note_Block(0);
    for (int i = 0; i < 120; i++)
        Add_Note_Line(0, "Zeile %d", i);
    EXPECT_EQ(Count_Note_Lines(0), 100);
    std::string long_line(400, 'x');
    Write_Note_Block(0, 0, nullptr);
    Begin_Note_Block(0);
    Add_Note_Line(0, "%s", long_line.c_str());
    EXPECT_EQ(strlen(Get_Note_Line(0, 0)), 299u);
    Write_Note_Block(0, 0, nullptr);
}

// Lines fill the columns in the order added, so a and b share a row. The blank line takes no cell:
// it separates the rows, and c starts again in the left column.
TEST_F(Literature, Two_Column_Note_Block) {
    Begin_Note_Block_2(1, 0.0, 4.0);
    Add_Note_Line(1, "a");
    Add_Note_Line(1, "b");
    Add_Note_Line(1, "  ");
    Add_Note_Line(1, "c");
    Add_Note_Line(1, "d");
    Write_Note_Block(1, 0, out.list);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n a╬tb\n"
                          "#END_OF_TEXT\n0x1004\n2 0.19\n0x40\n7\n0x0 1\n2 4\n-1\n c╬td\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Literature, Framed_Note_Block) {
    Begin_Note_Block(2);
    Add_Note_Line(2, "eins");
    Add_Note_Line(2, "zwei");
    Add_Note_Line(2, "   "); // a blank line
    Add_Note_Line(2, "drei");
    Add_Note_Line(2, "%s", "vier");
    Write_Framed_Note_Block(out.list, 2, 10.0);
    oli_test::Expect_Golden("literature_framed_note.oli", out.Text());
    // Five lines with the blank counted: (5 + 0.8) x 0.38 = 2.204 cm of frame, plus 0.5 cm gives
    // 2.704.
    EXPECT_NE(out.Text().find("#OLI reserveSpaceCM 2.704\n"), std::string::npos);
    EXPECT_EQ(Is_Note_Block_Active(2), 0);

    // Lines of one-line blocks: 0.286 cm a line; without a width the widest line sets it.
    List_Capture lines;
    Begin_Note_Block(3);
    Add_Note_Line(3, "%s", "zwanzig Zeichen lang");
    Write_Framed_Note_Lines(lines.list, 3, -1.0);
    // One line: (1 + 0.8) x 0.286 = 0.5148 cm high, plus 0.5 cm gives 1.015 reserved. The 20
    // characters at 0.18 cm make the width of 3.6.
    EXPECT_NE(lines.Text().find("#OLI reserveSpaceCM 1.015\n"), std::string::npos) << lines.Text();
    EXPECT_NE(lines.Text().find("3.600000 0.000000 0.514800"), std::string::npos) << lines.Text();
}

// Three columns: the width is that of the widest third-column line plus the third position,
// and a frame without a width takes 0.18 cm a character of it. Six lines, no blank:
// (6 / 3 + 0.8) x 0.38 = 1.064 cm high, 1.564 cm reserved; "ffff" at 6.5: 4 + 6 = 10
// characters, 1.8 cm wide.
TEST_F(Literature, Three_Column_Framed_Note_Block) {
    Begin_Note_Block_3(5, 0.0, 3.0, 6.5);
    const char *lines[] = {"a", "bb", "ccc", "d", "e", "ffff"};
    for (const char *line : lines)
        Add_Note_Line(5, "%s", line);
    EXPECT_EQ(Count_Note_Lines(5), 6);
    Write_Framed_Note_Block(out.list, 5, -1.0);
    std::string text = out.Text();
    EXPECT_NE(text.find("#OLI reserveSpaceCM 1.564\n"), std::string::npos) << text;
    EXPECT_NE(text.find("0.000000 1.800000 0.000000 1.064000\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" a╬tbb╬tccc\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" d╬te╬tffff\n"), std::string::npos) << text;
    EXPECT_EQ(Is_Note_Block_Active(5), 0);
}

// The literature text is cited by its number in the description; the symbol is numbered too.
TEST_F(Literature, Numbered_Symbol_Citing_Literature) {
    // Takes number 1, so that the text cited below becomes number 2.
    Add_Literature_Entry("DIN EN 1993-1-1");
    // The description is formatted twice: with the number, then with the literature text.
    EXPECT_EQ(Register_Symbol_Literature_Number("k%d", "%%s, [%d]", 3, "DIN EN 1993-1-8"),
              (int)strlen("k3╬r - DIN EN 1993-1-8, [2]╬r"));
    // Symbol k3 exists already, so the result is 0. The cited text is known too, so the literature
    // list gains no third entry.
    EXPECT_EQ(Register_Symbol_Literature_Number("k%d", "anders [%d]", 3, "DIN EN 1993-1-8"), 0);
    List_Capture list;
    Write_Literature_List(list.list);
    EXPECT_NE(list.Text().find("  [2] DIN EN 1993-1-8\n"), std::string::npos) << list.Text();
    EXPECT_EQ(list.Text().find("  [3]"), std::string::npos);
}

// The prefix goes in front of the plain symbol's name only; the framed one keeps "kreis" and adds
// four lines around its 1.0 by 0.5 area. The null list adds nothing.
TEST_F(Literature, Font_Symbols) {
    Set_Font_Symbol_Prefix("sym_");
    Draw_Font_Symbol(out.list, 3.0, 2.5, "pfeil");
    Draw_Framed_Font_Symbol(out.list, 1.0, 0.5, "kreis");
    Draw_Font_Symbol(nullptr, 3.0, 2.5, "pfeil");
    Set_Font_Symbol_Prefix(nullptr);
    EXPECT_EQ(out.Text(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3.0 0 2.5\n"
                          " 27 0 2.5 %FONT%\\sym_pfeil\n-1\n#OLI setYPositionCM 1 -0.300\n"
                          "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1.0 0 0.5\n"
                          " 27 0 0.5 %FONT%\\kreis\n"
                          " 1  0.000000 0.000000 0.000000 0.500000\n"
                          " 1  0.000000 0.500000 1.000000 0.500000\n"
                          " 1  1.000000 0.500000 1.000000 0.000000\n"
                          " 1  1.000000 0.000000 0.000000 0.000000\n"
                          "-1\n#OLI setYPositionCM 1 -0.300\n");
}

// Line coordinates are limited to 0 to 1: 1.5 becomes 1, -0.5 becomes 0 and 2.0 becomes 1. The
// double line lies 0.1 either side of the given 0.5. The "here" variants write -1 in place of a
// position.
TEST_F(Literature, Markup_Drawing_Commands) {
    Markup_Line(out.list, 0.1, 0.2, 1.5, -0.5);
    Markup_Line_From_Here(out.list, 2.0);
    Markup_Double_Line(out.list, 0.5);
    Markup_Rectangle(out.list, 1, 70, 0.2, 0.3, 0.9, 0.4);
    Markup_Rectangle(out.list, 0, 12, 0, 0, 0.1, 0.2);
    Markup_Rectangle_Here(out.list, 0, 64);
    Markup_Line(nullptr, 0, 0, 1, 1);
    EXPECT_EQ(out.Text(), " ╬{╬L 0 0.100000 0.200000 1.000000 0.000000 } "
                          " ╬{╬L 0 -1 -1 1.000000 1.000000 }"
                          " ╬{╬L 0 -1 -1 0.400000 0.400000 } "
                          " ╬{╬L 0 -1 -1 0.600000 0.600000 } "
                          " ╬{╬R 3840 0.200000 0.300000 0.400000 0.900000 } "
                          " ╬{╬R 12 0.000000 0.000000 0.100000 0.200000 } "
                          " ╬{╬R 64 -1 -1 -1 -1} ");
}

} // namespace
