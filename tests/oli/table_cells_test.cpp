/*
 * Checks how raw table data become fixed-width cells, how footnote marks are fitted into them, and
 * how two numbers are compared at a given number of decimals. The kind string decides how the
 * untyped data pointer is read, and the row picks the element. Footnotes live in a global registry
 * that Format_Table_Cell_Marked consults, so they must be registered before the cell is formatted.
 * Values are compared as they would print, which is why the decimals also decide the sign.
 */
#include "oli/table_cells.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Cell(const char *kind, const void *data, int row, int width, int element_size,
                 int decimals, double factor = 1.0, int underline = 0) {
    // The buffer is local; the std::string return value gives the caller a copy of its own.
    char result[table_cell_size];
    return Format_Table_Cell(kind, data, row, width, element_size, decimals, factor, underline,
                             result);
}

TEST(Table_Cell, Numbers_And_Markers) {
    const double values[] = {3.14159,
                             0.0,
                             oli_marker_not_required,
                             oli_marker_dashes,
                             oli_marker_auto,
                             oli_marker_blank,
                             oli_marker_infinity,
                             -oli_marker_infinity,
                             12.0};
    // The row is an index into values. A cell is one blank plus the field, so width 8 gives nine
    // printed characters. The factor applies before rounding: 3.14159 * 10 with one decimal is
    // 31.4. Underlining covers the field but not the leading blank.
    struct Case {
        const char *kind;
        int row, width, decimals;
        double factor;
        int underline;
        std::string cell;
    } cases[] = {
        {"kN", 0, 8, 2, 1.0, 0, "     3.14"},
        {"kN", 0, 8, 2, 1.0, 1, " ╬u    3.14╬r"},
        {"kN", 0, 8, 1, 10.0, 0, "     31.4"},
        {"cm╬/2", 1, 8, 2, 1.0, 0, "     -   "}, // zero area: a dash mid-field
        {"kN", 1, 8, 2, 1.0, 0, "     0.00"},
        {"kN", 2, 8, 2, 1.0, 0, "    n.e. "},
        {"kN", 3, 8, 2, 1.0, 1, "      ---"}, // markers are never underlined
        {"kN", 4, 8, 2, 1.0, 0, "     auto"},
        {"kN", 5, 8, 2, 1.0, 0, "         "},
        {"kN", 6, 8, 2, 1.0, 0, "      \xEC  "},
        {"kN", 7, 8, 2, 1.0, 0, "     -\xEC  "},
        {"kN", 2, 3, 2, 1.0, 0, " n.e. "}, // a marker wider than the field replaces it
        {"kN", 8, 6, 0, 1.0, 0, "     12"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Cell(c.kind, values, c.row, c.width, 0, c.decimals, c.factor, c.underline),
                  c.cell)
            << c.kind << " row " << c.row;
}

TEST(Table_Cell, Running_Numbers_Start_At_The_Decimals) {
    // No data are read, so the data pointer may be null. The decimals carry the first number: 5
    // gives 5, 6, 7, while 0 counts from 1.
    for (int row = 0; row < 3; row++) {
        EXPECT_EQ(Cell("ZZ", nullptr, row, 3, 0, 0), "   " + std::to_string(row + 1));
        EXPECT_EQ(Cell("ZZ", nullptr, row, 3, 0, 5), "   " + std::to_string(row + 5));
    }
}

TEST(Table_Cell, Texts_And_Characters) {
    // The element size 12 passed below is the distance between rows and must match this second
    // dimension. At width 10 the marked-up text takes 15 bytes, of which 4 are mark-up, leaving
    // the same 11 printed characters as the first. At width 5 only four letters fit.
    char texts[3][12] = {"IPE 300", "╬bHEB╬r", "abcdefghijk"};
    EXPECT_EQ(Cell("TXT", texts, 0, 10, 12, 0), "  IPE 300  ");
    // Mark-up bytes get blanks of their own so the column keeps its printed width.
    EXPECT_EQ(Cell("TXT", texts, 1, 10, 12, 0), "  ╬bHEB╬r"
                                                "      ");
    EXPECT_EQ(Cell("TXT", texts, 2, 5, 12, 0), "  abcd");

    // A text this long is not cut to the width like the one above; five question marks replace the
    // whole cell.
    char long_text[1200];
    memset(long_text, 'x', sizeof long_text - 1);
    long_text[sizeof long_text - 1] = '\0';
    EXPECT_EQ(Cell("TXT", long_text, 0, 10, 1200, 0), "?????");

    // Characters are stepped one byte at a time although the element size is 0.
    const char chars[] = {'a', 'b', 'c'};
    EXPECT_EQ(Cell("CHAR", chars, 1, 5, 0, 0), "   b  ");
    EXPECT_EQ(Cell("CHAR", chars, 2, 0, 0, 0), " c");
}

TEST(Table_Cell, Reinforcement_Labels) {
    // The third number is not printed but selects one: 3 gives 12 and 7 gives 25. A second number
    // of 2 adds "2er Bnd.", and that label runs past width 8 uncut. A count of 0 leaves the cell
    // blank, a negative one gives dashes.
    const Table_Bar_Record bars[] = {{4, 2, 3}, {3, 1, 7}, {0, 1, 0}, {-1, 1, 0}};
    EXPECT_EQ(Cell("GEW", bars, 0, 8, 0, 0), " ╬b╬u4 \x8C 12 2er Bnd.╬r");
    EXPECT_EQ(Cell("GEW", bars, 1, 8, 0, 0), "   ╬b╬u3 \x8C 25╬r");
    EXPECT_EQ(Cell("GEW", bars, 2, 8, 0, 0), "         ");
    EXPECT_EQ(Cell("GEW", bars, 3, 8, 0, 0), "    ---  ");
}

class Footnotes : public ::testing::Test {
  protected:
    // Marks left in the registry would change the padding of marked cells in the next test.
    void SetUp() override { Clear_Table_Footnotes(); }
    void TearDown() override { Clear_Table_Footnotes(); }
};

TEST_F(Footnotes, Marked_Number_Cell_Keeps_Its_Width) {
    // Both key and mark must be new for an entry to count, so two of these four remain. The
    // longest mark, "12)", sets the width of 3.
    Register_Table_Footnote(1, "1)", "erste Fussnote");
    Register_Table_Footnote(12, "12)", "zweite");
    Register_Table_Footnote(1, "3)", "same key: ignored");
    Register_Table_Footnote(7, "12)", "same mark: ignored");
    EXPECT_EQ(Count_Table_Footnotes(), 2);
    EXPECT_EQ(Table_Footnote_Mark_Width(), 3);

    const double values[] = {3.14159};
    char result[table_cell_size];
    int key = 1;
    // The cell gives up three leading blanks for the mark: six characters, "1)" and one filling
    // blank again make nine.
    Format_Table_Cell_Marked("kN", values, 0, 8, 0, 2, 1.0, 0, 0, result, &key);
    EXPECT_STREQ(result, "  3.14╬/1)╬r ");
    EXPECT_EQ(Get_Table_Footnotes()->use_counts[0], 1);

    // An unregistered key gives an empty mark, and three blanks take its place to hold the column.
    int unknown = 99;
    Format_Table_Cell_Marked("kN", values, 0, 8, 0, 2, 1.0, 0, 1, result, &unknown);
    EXPECT_STREQ(result, " ╬b 3.14╬r╬/╬r   "); // the bold command stays whole

    char texts[1][8] = {"ab"};
    Format_Table_Cell_Marked("TXT", texts, 0, 4, 8, 0, 1.0, 0, 0, result, &key);
    EXPECT_STREQ(result, "  ab ╬/1)╬r "); // text cells grow
}

TEST_F(Footnotes, Registry_Grows_And_Cuts) {
    // Keys and marks are all different, since a repeated one would be ignored. The entries fill
    // indexes 0 to 11, so the next one lands at 12.
    for (int i = 0; i < 12; i++)
        Register_Table_Footnote(i, std::to_string(i).c_str(), "t");
    EXPECT_EQ(Count_Table_Footnotes(), 12);
    EXPECT_EQ(Get_Table_Footnotes()->capacity, 15);
    // Over-long input is shortened, the mark to 9 characters and the text to 199.
    Register_Table_Footnote(100, "1234567890abc", std::string(300, 'z').c_str());
    EXPECT_STREQ(Get_Table_Footnotes()->marks[12], "123456789");
    EXPECT_EQ(strlen(Get_Table_Footnotes()->texts[12]), 199u);

    // Without a registered mark the cell gets no padding.
    Clear_Table_Footnotes();
    const double values[] = {1.0};
    char result[table_cell_size];
    int key = 3;
    Format_Table_Cell_Marked("kN", values, 0, 4, 0, 1, 1.0, 0, 0, result, &key);
    EXPECT_STREQ(result, "  1.0╬/╬r");
}

TEST(Comparison, Signs_At_Decimals) {
    // The sign -9 is the byte 0xF7 read as a signed char, 247 - 256, and it marks a value below
    // the limit but within the tolerance. 9.98 is 0.02 short and gets '<'; 10.004 rounds to 10.00
    // and counts as equal.
    struct Case {
        double a, b;
        int decimals;
        double tolerance;
        int sign;
    } cases[] = {
        {9.99, 10.0, 2, 0.01, -9},  {9.98, 10.0, 2, 0.01, '<'}, {10.004, 10.0, 2, 0.0, '='},
        {10.01, 10.0, 2, 0.0, '>'}, {5.0, 7.0, 1, 0.0, '<'},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Comparison_Sign_Tolerant(c.a, c.b, c.decimals, c.tolerance), c.sign) << c.a;
    EXPECT_EQ(Comparison_Sign(9.99, 10.0, 2), '<');
    EXPECT_EQ(Comparison_Sign(10.0, 10.001, 2), '=');
}

TEST(Comparison, Formula_Lines) {
    // Modes 0 and 4 append the name with the smaller value, here 5 of 5 and 7, then 7 of 8 and 7;
    // mode 2 or a null name leaves that part out. A unit of "%s" is printed as text.
    EXPECT_STREQ(Format_Comparison_Line(5, 7, 1, 0, 0, "max", "kN"),
                 "5.0 kN < 7.0 kN  ê max = 5.0 kN");
    EXPECT_STREQ(Format_Comparison_Line(5, 7, 1, 0, 2, "max", "kN"), "5.0 kN < 7.0 kN");
    EXPECT_STREQ(Format_Comparison_Line(8, 7, 0, 0, 4, "N", nullptr), "8 > 7  ê N = 7 ");
    EXPECT_STREQ(Format_Comparison_Line(5, 7, 1, 0, 3, nullptr, "%s"), "5.0 %s < 7.0 %s");
    EXPECT_STREQ(Format_Comparison_Line(9.99, 10, 2, 0.01, 0, nullptr, nullptr), "9.99 \xF7 10.00");
}

} // namespace
