// The list reader: every block and directive of the output-list format, and damaged lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/layout/list_reader.h"
#include "tests/support/test_files.h"

namespace {

using namespace oli_layout;

// Returns the items of a list that must read without error. A void ASSERT cannot stand in a
// function with a return value, so a failure is only recorded here and the items go back as they
// are. Callers therefore assert the number of items before they index into them.
std::vector<List_Item> Items(const std::string &text) {
    std::vector<List_Item> items;
    std::string error;
    EXPECT_EQ(Read_List_Text(text, items, &error), 0) << error;
    return items;
}

// The paragraph writer's own example: a format with pending space, a format change to two
// tab stops, the close.
TEST(Layout_Reader, ParagraphWithFormatChange) {
    // Bits of the flag word call for lines after the style: 0x10 brings "2 0.3", the space before,
    // and 0x40 the tab lines. There "0x0 2" gives the kind and the number of stops, then each stop
    // has its unit and position. After #END_OF_TEXT comes the end word. With 0x1004 a line "2
    // 0.25" of space after follows, then a new flag word, which opens the next format without
    // another #SHOWPARA; a -1 in that place closes the paragraph for good.
    auto items = Items("\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n erste Zeile\n\n"
                       "#END_OF_TEXT\n0x1004\n2 0.25\n0x40\n4\n0x0 2\n2 2.5\n1 6\n-1\n"
                       " a╬tb╬tc\n #NEWPAGE\n#END_OF_TEXT\n0x2000\n-1\n");
    // A format change ends one paragraph and starts another, so the one #SHOWPARA gives two starts
    // and two ends. With two text lines, the tabbed line and the page break that makes 8.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0].kind, List_Item::Paragraph_Start);
    EXPECT_EQ(items[0].format.style, 4);
    EXPECT_DOUBLE_EQ(items[0].format.space_before, 0.3);
    EXPECT_EQ(items[1].text, "erste Zeile");
    EXPECT_EQ(items[2].kind, List_Item::Text_Line); // the empty line of the text
    EXPECT_EQ(items[2].text, "");
    EXPECT_EQ(items[3].kind, List_Item::Paragraph_End);
    EXPECT_EQ(items[3].end_word, 0x1004);
    EXPECT_DOUBLE_EQ(items[3].space_after, 0.25);
    EXPECT_EQ(items[4].kind, List_Item::Paragraph_Start);
    EXPECT_EQ(items[4].format.tab_kind, 0);
    EXPECT_EQ(items[4].format.tab_stops, (std::vector<double>{2.5, 6}));
    // Units and positions are kept in two vectors that run in step: the lines "2 2.5" and "1 6"
    // give units 2 and 1 for the stops 2.5 and 6.
    EXPECT_EQ(items[4].format.tab_units, (std::vector<int>{2, 1}));
    EXPECT_EQ(items[5].text, "a╬tb╬tc");
    EXPECT_EQ(items[6].kind, List_Item::New_Page); // the list head's " #NEWPAGE"
    EXPECT_EQ(items[7].kind, List_Item::Paragraph_End);
    EXPECT_EQ(items[7].end_word, 0x2000);
}

TEST(Layout_Reader, EveryPartOfAFullFormat) {
    // 0xe70 sets six bits, and six parts follow the style 7 in a fixed order: space before, the
    // two indents, tabs, line spacing, extra space and the pair. The tabs take two lines. Their
    // kind 0x2 is followed by one spacing with its unit, "1 1.5", where kind 0 has a count and
    // single stops.
    auto items = Items("#SHOWPARA\n0xe70\n7\n2 0.5\n2 0.3 2 0.1\n0x2\n1 1.5\n1.2\n2 0.4\n3 4\n"
                       "-1\n x\n#END_OF_TEXT\n0x0\n-1\n");
    ASSERT_EQ(items.size(), 3u);
    const Paragraph_Format &f = items[0].format;
    EXPECT_EQ(f.style, 7);
    EXPECT_DOUBLE_EQ(f.space_before, 0.5);
    EXPECT_DOUBLE_EQ(f.left_indent, 0.3);
    EXPECT_DOUBLE_EQ(f.second_indent, 0.1);
    EXPECT_EQ(f.tab_kind, 2);
    EXPECT_DOUBLE_EQ(f.tab_spacing, 1.5);
    EXPECT_EQ(f.tab_spacing_unit, 1);
    EXPECT_DOUBLE_EQ(f.line_spacing, 1.2);
    EXPECT_DOUBLE_EQ(f.extra_space, 0.4);
    EXPECT_EQ(f.pair[0], 3);
    EXPECT_EQ(f.pair[1], 4);
}

TEST(Layout_Reader, TablesInTheirWrittenForms) {
    // The first line of a table counts its titles in three groups, whose lines follow. The next
    // gives head rows, unit rows, two numbers and, if there are columns, their count, with the
    // boundaries on a line of their own. The expected rows include those of head and units: in the
    // last case 2 head rows, 1 unit row and 1 further row make 4.
    struct Case {
        const char *name, *text;
        int head_rows, unit_rows;
        std::vector<double> columns;
        size_t rows, titles;
    } cases[] = {
        {"list head label", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SLabel\n#END_OF_TEXT\n", 0, 0, {},
         1, 0},
        {"one-decimal boundaries", "#SHOWTABLE\n0 0 1\n Legende\n1 1 -1 -1 3\n4.4 4.6 24.5\n"
         " Lk  M\n --  kNm\n 1   106.40\n#END_OF_TEXT\n", 1, 1, {4.4, 4.6, 24.5}, 3, 1},
        {"blanks before the numbers", "#SHOWTABLE\n 1 1 0\n Kopf\n Unterkopf\n 1 0 -1 -1 2\n"
         " 12 42\n a\n b\n#END_OF_TEXT\n", 1, 0, {12, 42}, 2, 2},
        {"six decimals and the long-table tail", "#SHOWTABLE\n0 0 0\n2 1 -1 -1 3 0 0 0 0 0 0 0 2\n"
         " 5.000000 18.000000 27.000000\n h1\n h2\n u\n r\n#END_OF_TEXT\n", 2, 1, {5, 18, 27}, 4,
         0},
    };
    for (const Case &c : cases) {
        auto items = Items(c.text);
        ASSERT_EQ(items.size(), 1u) << c.name;
        const Table_Block &t = items[0].table;
        EXPECT_TRUE(t.has_body) << c.name;
        EXPECT_EQ(t.head_rows, c.head_rows) << c.name;
        EXPECT_EQ(t.unit_rows, c.unit_rows) << c.name;
        // The boundaries are compared exactly, not within a tolerance. This holds because a
        // decimal such as 4.4 must read to the same double as the literal in the case, and
        // 5.000000 to the same as 5.
        EXPECT_EQ(t.columns, c.columns) << c.name;
        EXPECT_EQ(t.rows.size(), c.rows) << c.name;
        EXPECT_EQ(t.titles[0].size() + t.titles[1].size() + t.titles[2].size(), c.titles)
            << c.name;
    }
    // Titles alone end with a line of zeros, and nothing follows.
    auto items = Items("#SHOWTABLE\n1 0 0\n Nur Titel\n 0 0 0 0 0\n#NEWPAGE\n");
    ASSERT_EQ(items.size(), 2u);
    // The zeros make the difference: "0 0 -1 -1" in the first case above also has no head or unit
    // rows, yet opens a body that runs to #END_OF_TEXT. After "0 0 0 0 0" the reader must look for
    // the next block at once, or it would take #NEWPAGE for a row.
    EXPECT_FALSE(items[0].table.has_body);
    EXPECT_EQ(items[0].table.titles[0], std::vector<std::string>{"Nur Titel"});
    EXPECT_EQ(items[1].kind, List_Item::New_Page);
}

TEST(Layout_Reader, GraphicBlockRecords) {
    // Two lines of three counts each announce the captions: "1 0 1" is followed by two lines for
    // captions[0], "0 1 0" by one for captions[1]. The line "-999 65536 3" stands where the other
    // lists here have -1. The lone 50 after the window is not a record, since the first record is
    // of kind 1. A -1 ends the records.
    auto items = Items("#SHOWGRAFIC\n 1 0 1\n Oben\n Auch oben\n 0 1 0\n Unten\n"
                       "-999 65536 3\n0 1 0 1\n-0.4 17.4 9.3 -0.6\n50\n"
                       " 1  0.0 0.0 1.0 1.0\n 9 1 2 1 2 466 «HE300B»\n"
                       "18 3\n0 0  1 0\n 0.5 1\n 38 2 0.03 0.05 0\n"
                       "75 4096 1 2 «.bmp»\n{00ff\n11}\n"
                       "27 0 3.5 %FONT%\\schnittgr_ec3.ocm\n -1\n");
    ASSERT_EQ(items.size(), 1u);
    const Graphic_Block &g = items[0].graphic;
    EXPECT_EQ(g.captions[0], (std::vector<std::string>{"Oben", "Auch oben"}));
    EXPECT_EQ(g.captions[1], std::vector<std::string>{"Unten"});
    EXPECT_DOUBLE_EQ(g.window[0], -0.4);
    // The window keeps its four numbers in written order; they are not sorted, even though the
    // last, -0.6, is below the third, 9.3.
    EXPECT_DOUBLE_EQ(g.window[3], -0.6);
    ASSERT_EQ(g.records.size(), 6u);
    EXPECT_EQ(g.records[0].kind, 1);
    EXPECT_EQ(g.records[0].values.size(), 4u);
    EXPECT_EQ(g.records[1].kind, 9);
    EXPECT_EQ(g.records[1].text, "HE300B");
    // The leading kind is not among the values, so 466, the sixth number of the line, is
    // values[4].
    EXPECT_EQ(g.records[1].values[4], 466);
    EXPECT_EQ(g.records[2].kind, 18); // corners over two further lines
    // The corner count stays in front as a value: 3 corners give 1 + 3 * 2 = 7 values. The count,
    // not the line end, decides how far the record reaches.
    EXPECT_EQ(g.records[2].values, (std::vector<double>{3, 0, 0, 1, 0, 0.5, 1}));
    EXPECT_EQ(g.records[3].values, (std::vector<double>{2, 0.03, 0.05, 0}));
    EXPECT_EQ(g.records[4].kind, 75); // its bytes over two lines
    EXPECT_EQ(g.records[4].text, ".bmp");
    EXPECT_EQ(g.records[4].bytes, (std::vector<unsigned char>{0x00, 0xff, 0x11}));
    EXPECT_EQ(g.records[5].kind, 27);
    EXPECT_EQ(g.records[5].values, (std::vector<double>{0, 3.5}));
    // This text has no « » around it and runs to the end of its line. The %FONT% in it stays as
    // written; the reader does not replace it.
    EXPECT_EQ(g.records[5].text, "%FONT%\\schnittgr_ec3.ocm");
}

TEST(Layout_Reader, DirectivesAlsoInsideAParagraph) {
    auto items = Items("#OLI reserveSpaceCM 16.000\n#CONTENTS\n POS. 12: Riegelstoß\n"
                       "#OLI setBookmark 16 «╬@1. Lk 1: LK 1»\n#OLI setBookmark 17\n"
                       "#SHOWPARA\n0x0\n4\n-1\n ╬Hok\n#OLI setBookmark 19\n#END_OF_TEXT\n0x0\n-1\n"
                       "#OLI setYPositionCM 1 -0.190\n");
    // The directive inside the paragraph becomes an item of its own between the text line and the
    // paragraph's end, at index 6. The paragraph goes on after it and closes at index 7.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0].name, "reserveSpaceCM");
    EXPECT_EQ(items[0].arguments, std::vector<double>{16});
    EXPECT_EQ(items[1].kind, List_Item::Contents);
    EXPECT_EQ(items[1].text, "POS. 12: Riegelstoß");
    EXPECT_EQ(items[2].arguments, std::vector<double>{16});
    EXPECT_TRUE(items[2].has_text);
    EXPECT_EQ(items[2].text, "╬@1. Lk 1: LK 1");
    EXPECT_FALSE(items[3].has_text);
    EXPECT_EQ(items[6].name, "setBookmark");
    EXPECT_EQ(items[6].arguments, std::vector<double>{19});
    EXPECT_EQ(items[8].arguments, (std::vector<double>{1, -0.19}));
}

// A damaged list gives an error naming its line, and the reader stays failed.
TEST(Layout_Reader, DamagedListsGiveAnErrorWithTheLine) {
    struct Case {
        const char *name, *text;
        long line;
    } cases[] = {
        {"text outside a block", "\n some text\n", 2},
        {"unknown directive", "#SHOWPICTURE\n", 1},
        {"list ends in a paragraph", "#SHOWPARA\n0x0\n4\n-1\n text\n", 5},
        {"format without -1", "#SHOWPARA\n0x0\n4\n text\n", 4},
        {"flag word not hexadecimal", "#SHOWPARA\n16\n4\n-1\n", 2},
        {"space line missing", "#SHOWPARA\n0x10\n4\n-1\n", 4},
        {"too many tab stops", "#SHOWPARA\n0x40\n4\n0x0 101\n", 4},
        {"caller head lines", "#SHOWPARA\n0x1\n", 2},
        {"end word missing", "#SHOWPARA\n0x0\n4\n-1\n x\n#END_OF_TEXT\n-1\n", 7},
        {"table ends early", "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 3 9\n row\n", 5},
        {"table boundaries missing", "#SHOWTABLE\n0 0 0\n1 0 -1 -1 3\n 3 9\n", 4},
        {"graphic without its end", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n", 6},
        {"graphic text unclosed", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 2 0 0 «abc\n", 6},
        {"polygon of a billion corners", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n18 1e9 0 0\n",
         6},
        {"number with a comma", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0,5 0 1 1\n", 6},
        {"window not finite", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 inf 0 1\n", 5},
        {"picture byte not hexadecimal",
         "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n75 4096 0 0 «.bmp»\n{00\n0g}\n", 8},
        {"picture of half a byte",
         "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n75 4096 0 0 «.bmp»\n{00f}\n", 7},
        {"picture bytes without their brace",
         "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n75 4096 0 0 «.bmp»\n00ff\n", 7},
        {"list ends inside a picture",
         "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n75 4096 0 0 «.bmp»\n{00ff\n", 7},
        {"bookmark unclosed", "#OLI setBookmark 0 «Titel\n", 1},
        {"directive inside a table", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#OLI setFlags 896\n", 4},
    };
    for (const Case &c : cases) {
        List_Reader reader{std::string_view(c.text)};
        List_Item item;
        int status;
        // next() gives 1 for an item, 0 at the end and -1 for an error. Sound items before the
        // damage still come out, such as the start of a paragraph that is never closed, so the
        // loop passes over them first.
        while ((status = reader.next(item)) == 1) {
        }
        EXPECT_EQ(status, -1) << c.name;
        EXPECT_EQ(reader.error().rfind("line " + std::to_string(c.line) + ":", 0), 0u)
            << c.name << ": " << reader.error();
        EXPECT_EQ(reader.next(item), -1) << c.name;
    }
}

// The shipped examples' lists read to their end; each cut at any line either reads to its
// end or gives an error, never more.
TEST(Layout_Reader, ExampleListsAndTheirCuts) {
    for (const char *name : {"example_column_joint", "example_beam_splice", "example_resistances"}) {
        std::string list = test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                 "/tests/frame/data/" + name + ".oli");
        ASSERT_FALSE(list.empty()) << name;
        std::vector<List_Item> items;
        std::string error;
        ASSERT_EQ(Read_List_Text(list, items, &error), 0) << name << ": " << error;
        size_t graphics = 0, tables = 0;
        for (const List_Item &item : items) {
            graphics += item.kind == List_Item::Graphic;
            tables += item.kind == List_Item::Table;
        }
        // The examples must hold a graphic and a table, or the cuts below would miss the blocks
        // with the most structure.
        EXPECT_GE(graphics, 1u) << name;
        EXPECT_GE(tables, 1u) << name;
        // At most 41 cuts for a list of whatever length: 4100 bytes give a step of 101 and cuts
        // from 0 to 4040. The + 1 keeps the step above zero for lists under 41 bytes, where the
        // loop would otherwise not end. Cuts fall on byte positions, so they may also split a
        // line, a number or a character of several bytes.
        size_t step = list.size() / 41 + 1;
        for (size_t cut = 0; cut < list.size(); cut += step) {
            List_Reader reader{std::string_view(list).substr(0, cut)};
            List_Item item;
            int status;
            while ((status = reader.next(item)) == 1) {
            }
            // Either the cut list ended cleanly, as it may between two blocks, or the reader must
            // say what was wrong; stopping without a message fails.
            EXPECT_TRUE(status == 0 || !reader.error().empty()) << name << " cut at " << cut;
        }
    }
}

// A list saved with Windows line ends reads to the same items: CR LF is one line break, in
// texts, tables, captions, graphic records and pictures alike.
TEST(Layout_Reader, WindowsLineEndsReadAsTheSameItems) {
    // What each item holds for its kind (the reader leaves the other fields as they were).
    auto digest = [](const std::vector<List_Item> &items) {
        // Writes the items as one string, so that two readings compare with a single ==. A field
        // added to an item is compared only once it is added here too. Pictures enter by their
        // number of bytes and directives by their number of arguments, not by the values.
        std::string text;
        for (const List_Item &item : items) {
            text += std::to_string(item.kind) + "|";
            switch (item.kind) {
            case List_Item::Paragraph_Start:
                text += std::to_string(item.format.flags) + " " + std::to_string(item.format.style);
                break;
            case List_Item::Paragraph_End:
                text += std::to_string(item.end_word) + " " + std::to_string(item.space_after);
                break;
            case List_Item::Table:
                // The letters T, R, C and G mark where a line came from, so a title read as a row
                // changes the digest although the text is the same.
                for (const auto &titles : item.table.titles)
                    for (const std::string &title : titles)
                        text += "T" + title + "\n";
                for (const std::string &row : item.table.rows)
                    text += "R" + row + "\n";
                break;
            case List_Item::Graphic:
                for (const auto &captions : item.graphic.captions)
                    for (const std::string &caption : captions)
                        text += "C" + caption + "\n";
                for (const Graphic_Record &record : item.graphic.records) {
                    text += "G" + std::to_string(record.kind) + " " + record.text + " " +
                            std::to_string(record.bytes.size());
                    for (double value : record.values)
                        text += " " + std::to_string(value);
                    text += "\n";
                }
                break;
            case List_Item::Directive:
                text += item.name + " " + std::to_string(item.arguments.size()) + " " + item.text;
                break;
            default:
                // Text lines, contents entries and page breaks come here.
                text += item.text;
            }
            text += "\n";
        }
        return text;
    };
    for (const char *name : {"example_column_joint", "example_beam_splice", "example_resistances"}) {
        SCOPED_TRACE(name);
        const std::string list = test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                       "/tests/frame/data/" + name + ".oli");
        // An empty list would give two equal digests of nothing, and the comparison would prove
        // nothing.
        ASSERT_FALSE(list.empty());
        std::string crlf;
        // Puts a CR before each LF. This expects examples saved with plain LF; a line already
        // ending in CR LF would get a second CR.
        for (char c : list)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        std::vector<List_Item> lf_items, crlf_items;
        std::string error;
        ASSERT_EQ(Read_List_Text(list, lf_items, &error), 0) << error;
        ASSERT_EQ(Read_List_Text(crlf, crlf_items, &error), 0) << error;
        ASSERT_EQ(crlf_items.size(), lf_items.size());
        const std::string lf_digest = digest(lf_items);
        EXPECT_TRUE(digest(crlf_items) == lf_digest); // a difference is too long to print
        // From a file as from memory.
        FILE *file = tmpfile();
        // tmpfile opens in binary mode, so the CR LF pairs reach the reader as written, and the
        // file vanishes when closed.
        ASSERT_NE(file, nullptr);
        fwrite(crlf.data(), 1, crlf.size(), file);
        // After writing, the position is at the end of the file, and C asks for a repositioning
        // between writing and reading on one stream.
        rewind(file);
        List_Reader reader(file);
        std::vector<List_Item> file_items;
        List_Item item;
        int status;
        // The same item is filled again by each call, so push_back has to store a copy before the
        // next one.
        while ((status = reader.next(item)) == 1)
            file_items.push_back(item);
        fclose(file);
        // The loop also stops on -1, so the status must show that the whole file was read.
        EXPECT_EQ(status, 0) << reader.error();
        EXPECT_TRUE(digest(file_items) == lf_digest);
    }
}

} // namespace
