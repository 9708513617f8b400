/*
 * Checks the text that the table writer puts into a list. The tests allocate column records with
 * Columns, fill numeric ones through Number_Column and call OliTabelle or Write_Table on a
 * captured list. They then compare the whole text, a telling piece of it, or just the lines that
 * Body cuts out between the table head and the end of the block. Footnotes, row threshold and
 * margins are state outside the calls, so the fixture sets them before a test runs. Smaller tests
 * cover transposed tables and the helpers for printed length and column kind.
 */
#include "oli/table_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "base/memory.h"
#include "oli/headings.h"
#include "oli/table_cells.h"
#include "paragraph_capture.h"
#include "platform/recording.h"

using oli_test::List_Capture;

namespace {

// Allocated column records, freed at the end.
struct Columns {
    Table_Column *records = nullptr;
    explicit Columns(int count) { Alloc_Table_Columns(count, &records); }
    // The struct owns the array. A copy would hold the same pointer and free it a second time, so
    // the tests hand on c.records and never the struct itself.
    ~Columns() { Free_Double_Array(&records); }
    Table_Column &operator[](int i) { return records[i]; }
};

// Fills in what a numeric column needs and leaves the sum, marking modes, stride and footnote keys
// as allocated. The unit goes into kind, the same field that says "TXT" for a text column. The
// data pointer is stored, not the numbers, so the array has to live until the table is written.
void Number_Column(Table_Column &c, const char *heading, const char *unit, const double *data,
                   int width, int decimals) {
    snprintf(c.column_heading, sizeof c.column_heading, "%s", heading);
    snprintf(c.kind, sizeof c.kind, "%s", unit);
    c.data = data;
    c.width = width;
    c.decimals = decimals;
}

// The body lines of the first table block, after the given number of head lines (title
// counts, table line, column starts, heading and unit lines).
std::vector<std::string> Body(const std::string &list, int head_lines) {
    std::vector<std::string> lines;
    std::istringstream in(list);
    std::string line;
    // Runs past everything up to the first block, such as flag calls and moves. If there is no
    // block the stream ends here, the later loops do nothing and the result is empty.
    while (std::getline(in, line) && line != "#SHOWTABLE") {
    }
    // One column gives 4 head lines: title counts, table line, heading, unit. A second column adds
    // the line of column starts and makes it 5, and Table_No_Unit_Line takes one away again.
    for (int i = 0; i < head_lines && std::getline(in, line); i++) {
    }
    // Whatever stands before the end mark counts as body, so a sum row is returned as a last line
    // after the data rows.
    while (std::getline(in, line) && line != "#END_OF_TEXT")
        lines.push_back(line);
    return lines;
}

// Footnotes and the paragraph writer's state outlive a single table, so they are cleared on both
// sides of a test. A mark registered by one test would otherwise change the text after the next
// test's table.
class Table_Writer : public ::testing::Test {
  protected:
    void SetUp() override {
        oli_test::Reset_Paragraph_Writer();
        Clear_Table_Footnotes();
        // High enough that the small tables here do not count as long and get no flag call of
        // their own. The test for long tables lowers it to 2, and this line puts it back for the
        // next test.
        Set_Table_Row_Threshold(100);
        Oli_Layout.left_margin = Oli_Layout.right_margin = 0.0f;
    }
    void TearDown() override {
        Clear_Table_Footnotes();
        oli_test::Reset_Paragraph_Writer();
    }
    List_Capture out;
};

// A table with every part: group heading over two columns, left-aligned text column, units,
// underlined and bold extremes, a footnote mark, row lines, the sum row, a note and the long
// head line.
TEST_F(Table_Writer, Full_Table_Golden) {
    // Column 0 stays as allocated. Without data it shows the row number.
    Columns c(4);
    static const double n[] = {12.5, -3.25, 100.0, 0.0};
    static const double m[] = {1.5, 2.25, -0.5, 3.0};
    static char names[4][12] = {"LK 1", "LK 2", "LK ╬b3╬r", "LK 4"};
    // The leading '-' asks for left alignment. A '+' does the same for the right and is not
    // printed.
    snprintf(c[1].column_heading, 75, "-Name");
    snprintf(c[1].kind, 45, "TXT");
    c[1].width = 12;
    c[1].data = names;
    snprintf(c[2].group_heading, 100, "Kräfte");
    Number_Column(c[2], "N", "kN", n, 8, 2);
    c[2].underline_mode = 2;
    c[2].sum = 1;
    // "=" continues the group heading of the column before, so "Kräfte" spans N and M.
    snprintf(c[3].group_heading, 100, "=");
    Number_Column(c[3], "M", "kNm", m, 8, 2);
    c[3].bold_mode = -1;
    // The 5 is a key chosen by the caller, not an index. The key array below holds one entry per
    // row, with 0 for no footnote, so just row 1 gets the mark "1)". The use count checked at the
    // end is found at index 0, the place of the first registered footnote.
    Register_Table_Footnote(5, "1)", "maßgebend");
    static const int keys[] = {0, 5, 0, 0};
    c[3].footnote_keys = keys;
    static const int lines[] = {1, 1, 1, 1};
    // The percent signs show that notes are written as plain text. Taken as a format, "%s" would
    // read an argument that nobody passed.
    const char *notes[] = {"Hinweis: 100% %s bleibt Text"};
    EXPECT_EQ(OliTabelle(out.list, 4, 4, c.records, nullptr, lines, 0,
                         Table_Flags_640 | Table_Long_Head, nullptr, nullptr, 1, notes),
              0);
    oli_test::Expect_Golden("table_writer_full.oli", out.Text());
    EXPECT_EQ(Get_Table_Footnotes()->use_counts[0], 1);
}

TEST_F(Table_Writer, Selected_Rows_Show_Ends_Extremes_And_Turns) {
    Columns c(1);
    // Row 0 is the first row and the smallest value, row 4 the last and the largest. Row 1 is a
    // turn, as 1, 3, 2 rises and falls. The flat 2, 2 adds no row, although the values fall before
    // it and rise after it.
    static const double v[] = {1, 3, 2, 2, 5};
    Number_Column(c[0], "V", "kN", v, 4, 0);
    OliTabelle(out.list, 1, 5, c.records, nullptr, nullptr, 0, Table_Selected_Rows, nullptr,
               nullptr, 0, nullptr);
    EXPECT_EQ(Body(out.Text(), 4), (std::vector<std::string>{"    1", "    3", "    5"}));
    // A one-column table writes no column starts.
    EXPECT_NE(out.Text().find(" 1 1 -1 -1 0\n   V  \n"), std::string::npos) << out.Text();
}

// Markers are no values: the extreme rows are those of the real smallest and largest values,
// not a "not required", dashes, "auto" or blank row.
TEST_F(Table_Writer, Extreme_Rows_Pass_Over_Markers) {
    Columns c(1);
    static const double v[] = {
        4, oli_marker_not_required, 7, oli_marker_dashes, 2, oli_marker_auto, oli_marker_blank};
    Number_Column(c[0], "V", "kN", v, 6, 0);
    OliTabelle(out.list, 1, 7, c.records, nullptr, nullptr, 0, Table_Extreme_Rows, nullptr, nullptr,
               0, nullptr);
    // The real values are 4, 7 and 2. The chosen rows keep their table order, so 7 from row 2
    // comes before 2 from row 4.
    EXPECT_EQ(Body(out.Text(), 4), (std::vector<std::string>{"      7", "      2"}));
}

TEST_F(Table_Writer, Selected_Rows_With_Sign_Changes_And_A_Compare_Column) {
    Columns c(2);
    static const double a[] = {1, 1, 1, 2, 2, 2};
    static const double b[] = {5, 6, 7, 7, -7, -7};
    Number_Column(c[0], "A", "kN", a, 4, 0);
    Number_Column(c[1], "B", "kN", b, 4, 0);
    Table_Options options;
    // The options are set up for a given number of rows because they hold a switch for each row.
    // They are released with Free_Table_Options after the last table that uses them.
    Init_Table_Options(&options, 6);
    options.flags = Table_Selected_Rows;
    options.compare_column = 0;
    // Write_Table takes the rows first and then the columns, here 6 and 2. OliTabelle takes them
    // the other way round, so swapping one call for the other means swapping these two numbers.
    Write_Table(out.list, 6, 2, c.records, &options);
    Free_Table_Options(&options);
    // Rows 0, 5 (ends), 3 (A's largest first), 4 (B's smallest), 3+4 (sign change of B),
    // 0+1 and 1+2 (B changes while A stays).
    std::vector<std::string> body = Body(out.Text(), 5);
    // Several rules pick the same row, for example row 3 as A's largest and as one side of B's
    // sign change. A row is still printed once, and together the rules cover rows 0 to 5.
    EXPECT_EQ(body.size(), 6u);
}

TEST_F(Table_Writer, Extreme_Rows_Only) {
    Columns c(1);
    // Both extremes occur twice, yet one row is printed for each of them.
    static const double v[] = {4, 1, 9, 1, 9};
    Number_Column(c[0], "V", "kN", v, 4, 0);
    OliTabelle(out.list, 1, 5, c.records, nullptr, nullptr, 0, Table_Extreme_Rows, nullptr, nullptr,
               0, nullptr);
    EXPECT_EQ(Body(out.Text(), 4), (std::vector<std::string>{"    1", "    9"}));
}

TEST_F(Table_Writer, Reversed_Switched_And_Zero_Rows) {
    Columns c(2);
    static const double v[] = {1, 0.001, 3};
    Number_Column(c[1], "V", "kN", v, 4, 1);
    Table_Options options;
    Init_Table_Options(&options, 3);
    options.flags = Table_Reversed | Table_No_Unit_Line | Table_No_Moves;
    Write_Table(out.list, 3, 2, c.records, &options);
    // The row numbers stay those of the data, so the reversed table counts 3, 2, 1. The value
    // 0.001 shows as 0.0 at one decimal.
    EXPECT_EQ(Body(out.Text(), 4),
              (std::vector<std::string>{"    3  3.0", "    2  0.0", "    1  1.0"}));
    EXPECT_NE(out.Text().find("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.000000\n"), std::string::npos)
        << out.Text();
    EXPECT_EQ(out.Text().find("setYPositionCM"), std::string::npos);

    List_Capture skipped;
    // Assigned, not added, so the table runs forwards again and has its unit line back, which
    // makes 5 head lines. Row 1 is dropped because 0.001 counts as zero, and row 2 because its
    // switch is off. Only the first row is left.
    options.flags = Table_Skip_Zero_Rows;
    options.row_switches[2] = 0;
    Write_Table(skipped.list, 3, 2, c.records, &options);
    EXPECT_EQ(Body(skipped.Text(), 5), (std::vector<std::string>{"    1  1.0"}));
    Free_Table_Options(&options);

    // Without number columns every row counts as zero.
    List_Capture none;
    // Null options stand for the defaults. Using one of the two allocated columns is allowed.
    Write_Table(none.list, 3, 1, c.records, nullptr);
    EXPECT_EQ(Body(none.Text(), 4).size(), 3u);
    List_Capture none_skipped;
    Table_Options skip;
    Init_Table_Options(&skip, 3);
    skip.flags = Table_Skip_Zero_Rows;
    Write_Table(none_skipped.list, 3, 1, c.records, &skip);
    Free_Table_Options(&skip);
    EXPECT_TRUE(Body(none_skipped.Text(), 4).empty());
}

TEST_F(Table_Writer, Sum_Skips_Markers_And_Not_Required_Wins) {
    Columns c(2);
    static const double v[] = {1, 2, oli_marker_dashes};
    static const double w[] = {1, oli_marker_not_required, 2};
    Number_Column(c[0], "V", "kN", v, 5, 0);
    c[0].sum = 1;
    Number_Column(c[1], "W", "kN", w, 5, 0);
    c[1].sum = 1;
    OliTabelle(out.list, 2, 3, c.records, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    std::vector<std::string> body = Body(out.Text(), 5);
    ASSERT_EQ(body.size(), 4u);
    // V adds 1 and 2 and passes over the dashes, which gives 3. W would also come to 3, but one
    // "not required" value turns its whole sum into "n.e.".
    EXPECT_EQ(body[3], "     3 n.e.  ╬{╬L 0 -1 -1 0.000000 0.000000 }");
}

TEST_F(Table_Writer, Marking_Modes) {
    // Row 2 holds the largest value, 4. Row 0 holds the smallest, -5, which is also the largest in
    // magnitude, and row 3 holds -1, the smallest in magnitude. Mode 3 marks two rows at once and
    // mode 0 none.
    static const double v[] = {-5, 2, 4, -1};
    struct Case {
        int mode;
        std::vector<int> rows;
    } cases[] = {{1, {2}}, {7, {2}}, {-1, {0}}, {2, {0}}, {-2, {3}}, {3, {0, 3}}, {0, {}}};
    for (const Case &k : cases) {
        Columns c(1);
        Number_Column(c[0], "V", "kN", v, 4, 0);
        c[0].underline_mode = k.mode;
        List_Capture one;
        OliTabelle(one.list, 1, 4, c.records, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        std::vector<std::string> body = Body(one.Text(), 4);
        std::vector<int> marked;
        // No rows are left out and there is no sum row, so body line r is data row r.
        for (int r = 0; r < (int)body.size(); r++)
            if (body[(size_t)r].find("╬u") != std::string::npos)
                marked.push_back(r);
        EXPECT_EQ(marked, k.rows) << k.mode;
    }
}

TEST_F(Table_Writer, Governing_Cell_Over_All_Number_Columns) {
    Columns c(2);
    static const double a[] = {1, 7};
    static const double b[] = {3, -2};
    Number_Column(c[0], "A", "kN", a, 4, 0);
    Number_Column(c[1], "B", "kN", b, 4, 0);
    OliTabelle(out.list, 2, 2, c.records, nullptr, nullptr, 999, 0, nullptr, nullptr, 0, nullptr);
    // 999 marks the largest number of the whole table in bold, here 7 in column A. The commands
    // enclose the padded cell "   7", so they take nothing from its width of 4.
    EXPECT_EQ(Body(out.Text(), 5), (std::vector<std::string>{"    1    3", " ╬b   7╬r   -2"}));
    List_Capture both;
    OliTabelle(both.list, 2, 2, c.records, nullptr, nullptr, 9999, 0, nullptr, nullptr, 0, nullptr);
    // 9999 underlines both ends of the range over the two columns, 7 and -2.
    EXPECT_EQ(Body(both.Text(), 5), (std::vector<std::string>{"    1    3", " ╬u   7╬r ╬u  -2╬r"}));
    List_Capture own;
    OliTabelle(own.list, 2, 2, c.records, nullptr, nullptr, 1, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Body(own.Text(), 5), (std::vector<std::string>{"    1    3", "    7   -2"}));
}

TEST_F(Table_Writer, Captions_Widen_And_Row_Breaks) {
    Columns c(2);
    static const double v[] = {1.25, 2.5};
    Number_Column(c[1], "+Rechts", "kN", v, 3, 1);
    snprintf(c[0].column_heading, 75, "Lastfall");
    // The counts go out as the first line of the block, and the captions are taken in that order,
    // so the array needs as many texts as the counts add up to, here 1 + 0 + 1 = 2.
    const int counts[3] = {1, 0, 1};
    const char *captions[] = {"Titel %s", "Legende"};
    static const int breaks[] = {1, 0};
    Table_Options options;
    Init_Table_Options(&options, 2);
    options.row_breaks = breaks;
    options.flags = Table_Widen_Numbers;
    Write_Table(out.list, 2, 2, c.records, &options);
    Free_Table_Options(&options);
    EXPECT_NE(out.Text().find("  Lastfall  Rechts\n"), std::string::npos) << out.Text();
    // The value 1.25 lies exactly between two steps at one decimal. printf would round it to the
    // even digit and write 1.2, but the table shows 1.3. The break of row 0 follows as a line of
    // its own.
    EXPECT_NE(out.Text().find("        1     1.3\n ╬{╬L 0 -1 -1 0.500000 0.500000 }\n"),
              std::string::npos)
        << out.Text();

    List_Capture captioned;
    OliTabelle(captioned.list, 2, 2, c.records, nullptr, nullptr, 0, Table_Fixed_Widths, counts,
               captions, 0, nullptr);
    EXPECT_NE(captioned.Text().find("#SHOWTABLE\n 1 0 1\n Titel %s\n Legende\n 1 1 -1 -1 1\n"
                                    " 5.000000\n"),
              std::string::npos)
        << captioned.Text();
}

TEST_F(Table_Writer, Unused_Footnote_Only_Reserves_Space) {
    Columns c(1);
    Register_Table_Footnote(1, "1)", "nie benutzt");
    OliTabelle(out.list, 1, 1, c.records, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    std::string text = out.Text();
    size_t end = text.find("#END_OF_TEXT\n");
    // Stops the test here, since substr would throw on a position of npos.
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(text.substr(end), "#END_OF_TEXT\n#OLI setYPositionCM 1 -0.400\n"
                                "#OLI reserveSpaceCM 0.286\n#OLI setYPositionCM 1 -0.114\n"
                                "#OLI setYPositionCM 1 0.228\n#OLI setMarginsCM 1 0.000 0.000\n");
}

TEST_F(Table_Writer, Too_Few_Allocated_Columns_Is_An_Error_Not_An_Exit) {
    Columns c(2);
    Clear_Platform_Calls();
    // Three columns are asked of two allocated ones. The count is checked before anything is
    // written, so the list stays empty. Exactly two columns, as in the last call, are accepted.
    EXPECT_EQ(
        OliTabelle(out.list, 3, 1, c.records, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
        -1);
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(Write_Table(out.list, 1, 3, c.records, nullptr), -1);
    EXPECT_EQ(
        OliTabelle(out.list, 2, 1, c.records, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
        0);
}

TEST_F(Table_Writer, Long_Tables_And_Flag_Calls) {
    Columns c(1);
    // Two rows already reach a threshold of 2, so the second table below gets the 640 call without
    // a flag. In the first one Table_Flags_896 decides, and just that one call is written.
    Set_Table_Row_Threshold(2);
    OliTabelle(out.list, 1, 2, c.records, nullptr, nullptr, 0, Table_Flags_896 | Table_No_Moves,
               nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(out.Text().rfind("#OLI setFlags 896\n#SHOWTABLE", 0), 0u) << out.Text();
    List_Capture long_table;
    OliTabelle(long_table.list, 1, 2, c.records, nullptr, nullptr, 0, Table_No_Moves, nullptr,
               nullptr, 0, nullptr);
    EXPECT_EQ(long_table.Text().rfind("#OLI setFlags 640\n#SHOWTABLE", 0), 0u);
    List_Capture empty;
    OliTabelle(empty.list, 1, 0, c.records, nullptr, nullptr, 0, Table_Flags_640, nullptr, nullptr,
               0, nullptr);
    // With no rows there is no block, but a flag call is still written, and it is 896 although
    // Table_Flags_640 was given.
    EXPECT_EQ(empty.Text(), "#OLI setFlags 896\n");
}

TEST_F(Table_Writer, Gathered_Rows_With_A_Stride) {
    struct Row {
        int id;
        double value;
        char name[8];
    };
    static const Row rows[] = {{1, 1.5, "ab"}, {2, 2.5, "cd"}};
    Columns c(2);
    snprintf(c[0].kind, 45, "TXT");
    snprintf(c[0].column_heading, 75, "-T");
    c[0].width = 8;
    c[0].data = rows[0].name;
    // Data points at the member in the first record, and stride is the distance in bytes to the
    // same member of the next one. Both columns can so read from one array of records without
    // copying.
    c[0].stride = sizeof(Row);
    Number_Column(c[1], "V", "kN", &rows[0].value, 4, 1);
    c[1].stride = sizeof(Row);
    OliTabelle(out.list, 2, 2, c.records, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Body(out.Text(), 5), (std::vector<std::string>{"  ab       1.5", "  cd       2.5"}));
}

TEST_F(Table_Writer, Transposed_Table) {
    static const double n[] = {12.5, -3.0};
    static const double m[] = {100, 2};
    Table_Item items[2] = {{"N", "kN", 6, 1, n, 1.0}, {"M╬\\y", "kNm", 6, 0, m, 1.0}};
    Write_Transposed_Table(out.list, 2, 2, items);
    // Each item becomes a line, with name and unit in bold and its values side by side. N is
    // written with one decimal and M with none, as the items ask.
    EXPECT_EQ(out.Text(), "#OLI setYPositionCM 1 0.100\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n"
                          " 3.000000 8.000000 16.000000\n"
                          " ╬bN╬r   kN╬r    12.5   -3.0 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
                          " ╬bM╬\\y╬r  kNm╬r    100      2\n"
                          "#END_OF_TEXT\n#OLI setYPositionCM 1 -0.400\n");
    List_Capture none;
    Write_Transposed_Table(none.list, 0, 2, items);
    // A first count of zero writes nothing at all, not even the moves before and after the block.
    EXPECT_EQ(none.Text(), "");
}

TEST(Table_Helpers, Reduced_Length_And_Number_Columns) {
    EXPECT_EQ(Reduced_Printed_Length("cm╬/2╬r"), 3);
    // The commands themselves count nothing, and longer raised text counts less than its
    // characters: "a" and five raised digits give 5, not 6. One raised or two lowered characters
    // still count in full.
    EXPECT_EQ(Reduced_Printed_Length("a╬/12345╬r"), 5);
    EXPECT_EQ(Reduced_Printed_Length("W╬\\el╬r"), 3);
    EXPECT_EQ(Reduced_Printed_Length(nullptr), 0);
    Table_Column column;
    // Just kind changes between the calls, so it decides the answer. "TXT kN" stays a text column
    // even though a unit follows.
    for (const char *kind : {"TXT", "TXT kN", "CHAR", "GEW", "ZZ"}) {
        snprintf(column.kind, sizeof column.kind, "%s", kind);
        EXPECT_EQ(Is_Number_Column(&column), 0) << kind;
    }
    snprintf(column.kind, sizeof column.kind, "kN");
    EXPECT_EQ(Is_Number_Column(&column), 1);
}

} // namespace
