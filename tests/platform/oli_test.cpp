// Output-list library stand-in: layout directives, printed length and table reading.
#include "platform/recording.h"
#include "platform/ruvogrft.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Everything written to a temporary stream, read back as bytes.
std::string Contents(FILE *file) {
    // The stream has just been written to, so it must be repositioned before reading: the C
    // library requires that between output and input on the same stream, and reading has to start
    // at the first byte.
    std::string text;
    rewind(file);
    // An int, because fgetc returns every byte value as well as EOF; in a char, a byte of 0xFF
    // could pass for the end of the file.
    int c;
    while ((c = fgetc(file)) != EOF)
        text += (char)c;
    return text;
}

// All commands go to one stream, so the single comparison at the end checks the order of the lines
// as well as their text. Lengths carry three decimals (-0.6011333 becomes -0.601). An empty
// bookmark text still writes its pair of quotes, while a null text leaves them out.
TEST(OliCommands, EveryCommandWritesItsDirectiveLine) {
    FILE *list = tmpfile();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(OLI_setFlags(list, 896), 0);
    EXPECT_EQ(OLI_setLayout(list, 4115), 0);
    EXPECT_EQ(OLI_setMarginsCM(list, 1, 13.0f, 0.0f), 0);
    EXPECT_EQ(OLI_setMarginsChar(list, 1, 5, 0), 0);
    EXPECT_EQ(OLI_resetMaxMargin(list), 0);
    EXPECT_EQ(OLI_pushMargins(list), 0);
    EXPECT_EQ(OLI_popMargins(list, 1048576), 0);
    EXPECT_EQ(OLI_reserveSpaceCM(list, 6.0f), 0);
    EXPECT_EQ(OLI_setYPositionCM(list, 1, -0.5f), 0);
    EXPECT_EQ(OLI_setYPositionCM(list, 1, -0.6011333f), 0);
    EXPECT_EQ(OLI_setYPositionCM(list, 4, 0.0f), 0);
    EXPECT_EQ(OLI_storeYPosition(list, 1), 0);
    EXPECT_EQ(OLI_restoreYPosition(list, 9), 0);
    EXPECT_EQ(OLI_setBookmark(list, 16, "Lk 1: Ständige Bemessungssituation"), 0);
    EXPECT_EQ(OLI_setBookmark(list, 15, ""), 0);
    EXPECT_EQ(OLI_setBookmark(list, 17, nullptr), 0);
    EXPECT_EQ(OLI_setConvertionFlags(list, 1), 0);
    EXPECT_EQ(Contents(list), "#OLI setFlags 896\n"
                              "#OLI setLayout 4115\n"
                              "#OLI setMarginsCM 1 13.000 0.000\n"
                              "#OLI setMarginsChar 1 5 0\n"
                              "#OLI resetMaxMargin\n"
                              "#OLI pushMargins\n"
                              "#OLI popMargins 1048576\n"
                              "#OLI reserveSpaceCM 6.000\n"
                              "#OLI setYPositionCM 1 -0.500\n"
                              "#OLI setYPositionCM 1 -0.601\n"
                              "#OLI setYPositionCM 4 0.000\n"
                              "#OLI storeYPosition 1\n"
                              "#OLI restoreYPosition 9\n"
                              "#OLI setBookmark 16 «Lk 1: Ständige Bemessungssituation»\n"
                              "#OLI setBookmark 15 «»\n"
                              "#OLI setBookmark 17\n"
                              "#OLI setConvertionFlags 1\n");
    fclose(list);
}

// 0.0005f is stored slightly above one half thousandth and so becomes 0.001. -0.0004f rounds to
// zero, which plain printf formatting would show as -0.000; the directive must carry no sign
// there.
TEST(OliCommands, LengthsAreRoundedToThousandthsWithoutNegativeZero) {
    struct Case {
        float cm;
        const char *expected;
    } cases[] = {
        {0.1f, "#OLI reserveSpaceCM 0.100\n"},          {0.0005f, "#OLI reserveSpaceCM 0.001\n"},
        {-0.0004f, "#OLI reserveSpaceCM 0.000\n"},      {-12.25f, "#OLI reserveSpaceCM -12.250\n"},
        {1234.5678f, "#OLI reserveSpaceCM 1234.568\n"},
    };
    for (const Case &c : cases) {
        // A new stream for each case, so that Contents returns just the one directive under test.
        FILE *list = tmpfile();
        ASSERT_NE(list, nullptr);
        OLI_reserveSpaceCM(list, c.cm);
        EXPECT_EQ(Contents(list), c.expected) << c.cm;
        fclose(list);
    }
}

TEST(OliCommands, BookmarkTextCannotBreakTheDirective) {
    FILE *list = tmpfile();
    ASSERT_NE(list, nullptr);
    // The literal is split because a hex escape takes every hex digit that follows: joined to it,
    // the letter c would become part of the escape. The line break and the byte 0xAF each come out
    // as one space, which keeps the directive on one line and its quotes paired.
    OLI_setBookmark(list, 0,
                    "a\nb"
                    "\xAF"
                    "c");
    EXPECT_EQ(Contents(list), "#OLI setBookmark 0 «a b c»\n");
    fclose(list);
}

TEST(OliCommands, NullStreamWritesNothingAndFails) {
    EXPECT_EQ(OLI_setFlags(nullptr, 640), -1);
    EXPECT_EQ(OLI_setYPositionCM(nullptr, 1, 0.1f), -1);
    EXPECT_EQ(OLI_setBookmark(nullptr, 17, nullptr), -1);
    EXPECT_EQ(OLI_pushMargins(nullptr), -1);
}

// The record is made even when the stream is null and the command itself fails. Clearing first
// lets the whole log be compared, not just its last entries.
TEST(OliCommands, CommandsAreRecorded) {
    Clear_Platform_Calls();
    OLI_setYPositionCM(nullptr, 1, -0.5f);
    OLI_setBookmark(nullptr, 16, "Kapitel");
    EXPECT_EQ(Platform_Calls(),
              (std::vector<std::string>{"OLI_setYPositionCM(null, 1, -0.500)",
                                        "OLI_setBookmark(null, 16, \"Kapitel\")"}));
}

// A marker and the character after it count nothing, so "W╬\el╬r" leaves W, e and l. A braced
// group is skipped up to its closing brace, including a marker inside it. An unclosed group stops
// at the line break, which itself counts: 2 + 1 + 2 = 5. A lone marker at the end adds nothing,
// and a null text has length 0.
TEST(PrintedLength, MarkupPrintsNothing) {
    struct Case {
        const char *text;
        int expected;
    } cases[] = {
        {"", 0},
        {"Abcd", 4},
        {"Stäbe", 5},
        {"W╬\\el╬r", 3},
        {"cm╬/4╬r", 3},
        {"╬HVorbemerkungen", 14},
        {"a╬tb", 2},
        {"╬{C 1 230 0 0}rot╬{C 768}", 3},
        {" ╬{╬L 0 -1 -1 0.000000 0.000000 } ", 2},
        {"ab╬{C 1", 2},
        {"ab╬{C 1\ncd", 5},
        {"ab╬", 2},
        {"╬u╬bFehler╬r╬u", 6},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MT_String_Length(c.text), c.expected) << c.text;
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

// Rewound so that the reader starts at the first line; the caller closes the stream.
FILE *StreamOf(const char *text) {
    FILE *file = tmpfile();
    fputs(text, file);
    rewind(file);
    return file;
}

// The smallest table: no titles, no head rows and no boundaries, only rows up to the end mark. The
// leading blank of each row is not part of the stored text.
TEST(OliTables, ReadsTheErrorListBlock) {
    FILE *file = StreamOf("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Fehler 1\n Fehler 2\n#END_OF_TEXT\n");
    OLI_Table *table = readOLITableFromFILE(file);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->has_table, 1);
    EXPECT_EQ(table->head_rows, 0);
    EXPECT_TRUE(table->boundaries.empty());
    EXPECT_EQ(table->rows, (std::vector<std::string>{"Fehler 1", "Fehler 2"}));
    deleteOLITable(table);
    fclose(file);
}

TEST(OliTables, ReadsTitlesBoundariesAndRows) {
    // The first block's "0 0 1" announces one title line, and the final 3 of "1 1 -1 -1 3" the
    // three boundaries on the next line. The head and unit rows stay in the row list, ahead of the
    // data row. The page directive before the block is passed over.
    FILE *file = StreamOf("#NEWPAGE\n"
                          "#SHOWTABLE\n 0 0 1\n Lastkombinationen\n1 1 -1 -1 3\n4.4 4.6 24.5\n"
                          " Lk   M\n --  kNm\n 1   12.0\n#END_OF_TEXT\n"
                          "#SHOWTABLE\n1 0 0\n Kapitel\n0 0 0 0\n");
    OLI_Table *table = readOLITableFromFILE(file);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->title_counts[2], 1);
    EXPECT_EQ(table->title_lines, (std::vector<std::string>{"Lastkombinationen"}));
    EXPECT_EQ(table->head_rows, 1);
    EXPECT_EQ(table->unit_rows, 1);
    EXPECT_EQ(table->boundaries, (std::vector<double>{4.4, 4.6, 24.5}));
    EXPECT_EQ(table->rows, (std::vector<std::string>{"Lk   M", "--  kNm", "1   12.0"}));
    deleteOLITable(table);

    // Reading goes on where the previous call stopped, so successive calls walk through the
    // blocks. This one has a title but no table, and needs no end mark.
    table = readOLITableFromFILE(file);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->has_table, 0);
    EXPECT_EQ(table->title_lines, (std::vector<std::string>{"Kapitel"}));
    deleteOLITable(table);

    // With no block left the result is null, which is how a caller reading in a loop knows to
    // stop.
    EXPECT_EQ(readOLITableFromFILE(file), nullptr);
    fclose(file);
}

// Among these are input that ends too early, two title counts instead of three, fewer titles or
// boundaries than announced, and rows with no end mark.
TEST(OliTables, MalformedBlocksGiveNull) {
    const char *cases[] = {
        "",
        "#SHOWTABLE\n",
        "#SHOWTABLE\n0 0\n",
        "#SHOWTABLE\n0 0 2\n one title\n",
        "#SHOWTABLE\n0 0 0\n1 1 5 5\n#END_OF_TEXT\n",
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 10\n#END_OF_TEXT\n",
        "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n row without end\n",
    };
    for (const char *text : cases) {
        FILE *file = StreamOf(text);
        OLI_Table *table = readOLITableFromFILE(file);
        EXPECT_EQ(table, nullptr) << text;
        // Normally this passes null, so the delete function has to accept it; if a block were read
        // after all, the table would still be released.
        deleteOLITable(table);
        fclose(file);
    }
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
}

TEST(OliTables, ColoursAreKept) {
    int colours[OLI_TABLE_COLOUR_COUNT];
    // The full set is fetched first, so that setting it back changes just the first two entries.
    getOLITableColours(colours);
    colours[0] = colours[1] = 0xF0F0F0;
    setOLITableColours(colours);
    // A second array, so that the values compared come from the library and not from the array
    // handed to it.
    int again[OLI_TABLE_COLOUR_COUNT];
    getOLITableColours(again);
    EXPECT_EQ(again[0], 0xF0F0F0);
    EXPECT_EQ(again[1], 0xF0F0F0);
}

} // namespace
