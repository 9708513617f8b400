#include "base/text_stream.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <random>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ruvowin.h"

namespace {

using test_files::Text_Stream;

// A stream that collects what is written to it.
struct Output_Stream {
    Output_Stream() { file = open_memstream(&data, &size); }
    ~Output_Stream() {
        if (file)
            fclose(file);
        free(data);
    }
    std::string Text() {
        fflush(file);
        return std::string(data, size);
    }
    char *data = nullptr;
    size_t size = 0;
    FILE *file;
};

TEST(Stdio_Table, Holds_18_Functions_In_Pointer_Width_Slots) {
    EXPECT_EQ(Stdio_Function_Table.count, 18);
    // The library addresses the entries by position.
    void *const *slots = reinterpret_cast<void *const *>(&Stdio_Function_Table);
    EXPECT_EQ(slots[1], reinterpret_cast<void *>(fopen));
    EXPECT_EQ(slots[7],
              reinterpret_cast<void *>(static_cast<int (*)(FILE *, const char *, ...)>(fprintf)));
    EXPECT_EQ(slots[12], reinterpret_cast<void *>(fgets));
    EXPECT_EQ(slots[16], reinterpret_cast<void *>(ungetc));
    EXPECT_EQ(slots[18],
              reinterpret_cast<void *>(static_cast<int (*)(char *, const char *, ...)>(sprintf)));
}

TEST(Stdio_Table, Is_Handed_To_The_GUI_Library_And_Written_Through) {
    EXPECT_EQ(Set_GUI_Stdio_Table(), 1);
    ASSERT_EQ(YRD_STDIO_FCT, static_cast<const void *>(&Stdio_Function_Table));
    const Stdio_Functions *table = static_cast<const Stdio_Functions *>(YRD_STDIO_FCT);
    Output_Stream out;
    EXPECT_EQ(table->fprintf_fct(out.file, "%s %d", "Lf.", 3), 5);
    EXPECT_EQ(out.Text(), "Lf. 3");
}

TEST(Skip_Blanks, Returns_The_First_Other_Character_Consumed) {
    Text_Stream in(" \t\n\n x\ry");
    EXPECT_EQ(_Skip_Blanks(in.file), 'x');
    EXPECT_EQ(_Skip_Blanks(in.file), '\r');
    EXPECT_EQ(_Skip_Blanks(in.file), 'y');
    EXPECT_EQ(_Skip_Blanks(in.file), EOF);
    // CR LF line ends: the pair is a line break; a quoted string on the next line is read.
    Text_Stream crlf(" 1\r\n\r\n «Deutschland»\r\n\r");
    int number = 0;
    ASSERT_EQ(fscanf(crlf.file, "%d", &number), 1);
    char name[100];
    EXPECT_EQ(Read_Quoted_String(crlf.file, name), 11);
    EXPECT_STREQ(name, "Deutschland");
    EXPECT_EQ(_Skip_Blanks(crlf.file), '\r');
    EXPECT_EQ(_Skip_Blanks(crlf.file), EOF);
}

struct Quoted_Case {
    std::string input;
    std::string text;
    int length;
    std::string rest;
};

TEST(Read_Quoted_String, Reads_Between_Guillemets_And_Keeps_99_Characters) {
    const std::string c100(100, 'c');
    const Quoted_Case cases[] = {
        {" \n\xAE"
         "Deutschland\xAF"
         "x",
         "Deutschland", 11, "x"},
        {"\t«Zeile mit Blanks» ", "Zeile mit Blanks", 16, " "},
        {" x«a»", "", 0, "«a»"},
        {"«»rest", "", 0, "rest"},
        {"«0123456789", "0123456789", 10, ""},
        {std::string("«") + std::string(150, 'q') + "»", std::string(99, 'q'), 99, std::string(50, 'q') + "»"},
        {std::string("«") + std::string(99, 'q') + "»!", std::string(99, 'q'), 99, "!"},
        // The 100th character is read and dropped; the closing guillemet stays.
        {"«" + c100 + "»", std::string(99, 'c'), 99, "»"},
        {"", "", 0, ""},
        {" \n\t", "", 0, ""},
    };
    for (const Quoted_Case &c : cases) {
        Text_Stream in(c.input);
        std::unique_ptr<char[]> buffer(new char[100]); // the documented minimum
        memset(buffer.get(), '?', 100);
        EXPECT_EQ(Read_Quoted_String(in.file, buffer.get()), c.length) << c.input;
        EXPECT_EQ(std::string(buffer.get()), c.text) << c.input;
        EXPECT_EQ(in.Rest(), c.rest) << c.input;
    }
}

TEST(Read_Quoted_String, Null_Stream_Gives_An_Empty_String) {
    char buffer[100] = "old";
    EXPECT_EQ(Read_Quoted_String(nullptr, buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST(Write_Quoted_String, Writes_The_Guillemets_Around_The_Text) {
    EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
    Output_Stream out;
    EXPECT_EQ(Write_Quoted_String(out.file, "Deutschland"), 0);
    EXPECT_EQ(Write_Quoted_String(out.file, nullptr), 0);
    EXPECT_EQ(out.Text(), "\xAE"
                          "Deutschland\xAF\xAE\xAF");

    Text_Stream in(out.Text());
    char buffer[100];
    EXPECT_EQ(Read_Quoted_String(in.file, buffer), 11);
    EXPECT_STREQ(buffer, "Deutschland");
}

struct Delimited_Case {
    std::string input;
    int size;
    char opening, closing;
    std::string text;
    int length;
    std::string rest;
};

TEST(Read_Delimited_Text, Stores_What_Fits_And_Consumes_To_The_Closing_Character) {
    const Delimited_Case cases[] = {
        {"[abcdefg]x", 5, '[', ']', "abcd", 4, "x"},
        {" \n\t[ab cd] y", 10, '[', ']', "ab cd", 5, " y"},
        {"[abcd]", 5, '[', ']', "abcd", 4, ""},
        {"[]x", 5, '[', ']', "", 0, "x"},
        {"[abc", 5, '[', ']', "abc", 3, ""},
        {"x[ab]", 5, '[', ']', "", 0, "[ab]"},
        {"  ", 5, '[', ']', "", 0, ""},
        {"[abc]", 1, '[', ']', "", 0, ""},
        {" «Stütze»;", 20, '«', '»', "Stütze", 6, ";"},
    };
    for (const Delimited_Case &c : cases) {
        Text_Stream in(c.input);
        std::unique_ptr<char[]> buffer(new char[c.size]);
        EXPECT_EQ(Read_Delimited_Text(in.file, buffer.get(), c.size, c.opening, c.closing),
                  c.length)
            << c.input;
        EXPECT_EQ(std::string(buffer.get()), c.text) << c.input;
        EXPECT_EQ(in.Rest(), c.rest) << c.input;
    }
}

TEST(Read_Delimited_Text, Bad_Arguments_Give_Minus_One) {
    Text_Stream in("[a]");
    char buffer[4];
    EXPECT_EQ(Read_Delimited_Text(in.file, nullptr, 4, '[', ']'), -1);
    EXPECT_EQ(Read_Delimited_Text(in.file, buffer, 0, '[', ']'), -1);
    EXPECT_EQ(Read_Delimited_Text(nullptr, buffer, 4, '[', ']'), -1);
    EXPECT_EQ(in.Rest(), "[a]");
}

TEST(Write_Delimited_Text, Writes_The_Text_Between_The_Characters) {
    EXPECT_EQ(Write_Delimited_Text(nullptr, "x", '[', ']'), 1);
    Output_Stream out;
    EXPECT_EQ(Write_Delimited_Text(out.file, "ab cd", '[', ']'), 0);
    EXPECT_EQ(Write_Delimited_Text(out.file, nullptr, '<', '>'), 0);
    EXPECT_EQ(out.Text(), "[ab cd]<>");
}

struct Trim_Case {
    const char *text;
    int flags;
    const char *result;
};

TEST(Trim_String, Removes_Leading_And_Trailing_White_Space_By_Flag) {
    const Trim_Case cases[] = {
        {"  ab c  ", 1, "ab c  "},
        {"  ab c  ", 2, "  ab c"},
        {" \t ab c \n\r", 3, "ab c"},
        {"ab", 3, "ab"},
        {"  ab  ", 0, "  ab  "},
        {" \t  \t", 3, ""},
        {" \t  \t", 1, ""},
        {" \t  \t", 2, ""},
        {"", 3, ""},
        {"Maß ", 2, "Maß"}, // bytes above 127 are no white space
        {"\xFF"
         "a\xFF",
         3,
         "\xFF"
         "a\xFF"},
    };
    for (const Trim_Case &c : cases) {
        std::string text = c.text;
        EXPECT_EQ(Trim_String(text.data(), c.flags), (int)strlen(c.result)) << c.text;
        EXPECT_STREQ(text.c_str(), c.result) << c.text;
    }
    EXPECT_EQ(Trim_String(nullptr, 3), 0);
}

struct Copy_Case {
    const char *source;
    int size;
    int flags;
    const char *result;
};

TEST(Copy_String_Bounded, Copies_Within_The_Size_Then_Trims_And_Pads) {
    const Copy_Case cases[] = {
        {"abc", 8, 4, "abc    "},     {"abcdefghij", 5, 0, "abcd"},
        {"abcdefghij", 5, 4, "abcd"}, {"  ab  ", 8, 3, "ab"},
        {"  ab  ", 8, 1, "ab  "},     {"  ab  ", 8, 7, "ab     "},
        {"ab   cdef", 6, 2, "ab"}, // trimmed after the cut
        {nullptr, 8, 0, ""},          {"abc", 1, 4, ""},
    };
    for (const Copy_Case &c : cases) {
        std::unique_ptr<char[]> destination(new char[c.size]);
        memset(destination.get(), '?', c.size);
        EXPECT_EQ(Copy_String_Bounded(c.source, destination.get(), c.size, c.flags),
                  (int)strlen(c.result))
            << (c.source ? c.source : "(null)");
        EXPECT_STREQ(destination.get(), c.result) << (c.source ? c.source : "(null)");
    }
    char buffer[4] = "xyz";
    EXPECT_EQ(Copy_String_Bounded("abc", nullptr, 4, 0), 0);
    EXPECT_EQ(Copy_String_Bounded("abc", buffer, 0, 0), 0);
    EXPECT_STREQ(buffer, "xyz");
}

TEST(Copy_String_Bounded, Source_And_Destination_May_Overlap) {
    char buffer[16] = "  hello";
    EXPECT_EQ(Copy_String_Bounded(buffer + 2, buffer, sizeof buffer, 0), 5);
    EXPECT_STREQ(buffer, "hello");
    char same[16] = "  hi  ";
    EXPECT_EQ(Copy_String_Bounded(same, same, 6, 3), 2);
    EXPECT_STREQ(same, "hi");
}

struct Marker_Case {
    std::string input;
    std::string marker;
    int found;
    std::string rest;
};

TEST(Find_Marker_Line, Finds_A_Line_Beginning_With_The_Marker) {
    const std::string long_marker = std::string(100, 'M') + "XYZ";
    const Marker_Case cases[] = {
        // A 13-character marker right after a 12-character line.
        {"abcdefghijkl\n#PROFIL_DATEN\nnext\n", "#PROFIL_DATEN", 1, "next\n"},
        {"x\n#NAD 12 «Deutschland»\nnext", "#NAD", 1, "next"},
        {"#NAD", "#NAD", 1, ""},
        {"xxxxxxxx#NAD\n#NAD\nrest", "#NAD", 1, "rest"},
        {"  #NAD\n#NA\nD\n", "#NAD", 0, ""},
        {"#nad\n", "#NAD", 0, ""},
        {std::string(100, 'M') + "ABC\nnext", long_marker, 1, "next"},
        {"", "#NAD", 0, ""},
    };
    for (const Marker_Case &c : cases) {
        Text_Stream in(c.input);
        EXPECT_EQ(Find_Marker_Line(in.file, c.marker.c_str(), 0), c.found) << c.input;
        EXPECT_EQ(in.Rest(), c.rest) << c.input;
    }
}

TEST(Find_Marker_Line, Searches_On_From_Where_The_Stream_Stands_Unless_Told_To_Rewind) {
    Text_Stream in("#A 1\n#B\n#A 2\n");
    EXPECT_EQ(Find_Marker_Line(in.file, "#B", 0), 1);
    EXPECT_EQ(Find_Marker_Line(in.file, "#B", 0), 0);
    EXPECT_EQ(Find_Marker_Line(in.file, "#B", 1), 1);
    EXPECT_EQ(Find_Marker_Line(in.file, "#A", 0), 1);
    EXPECT_EQ(in.Rest(), "");

    EXPECT_EQ(Find_Marker_Line(nullptr, "#A", 1), 0);
    EXPECT_EQ(Find_Marker_Line(in.file, nullptr, 1), 0);
    EXPECT_EQ(Find_Marker_Line(in.file, "", 1), 0);
}

TEST(Skip_Rest_Of_Line, Returns_The_Line_End_Or_EOF) {
    Text_Stream in("abc\n\nxyz");
    EXPECT_EQ(Skip_Rest_Of_Line(in.file), '\n');
    EXPECT_EQ(Skip_Rest_Of_Line(in.file), '\n');
    EXPECT_EQ(Skip_Rest_Of_Line(in.file), EOF);
    EXPECT_EQ(Skip_Rest_Of_Line(nullptr), EOF);
}

struct Line_Case {
    std::string input;
    int size;
    std::string text;
    int result;
    std::string rest;
};

TEST(Read_Line_Bounded, Stores_Up_To_Size_Minus_One_And_Skips_The_Rest) {
    const Line_Case cases[] = {
        {"abcdef\nxyz", 4, "abc", 4, "xyz"},
        {"abc\nxyz", 4, "abc", 4, "xyz"},
        {"ab\nxyz", 4, "ab", 3, "xyz"},
        {"ab", 10, "ab", 3, ""},
        {"\nxyz", 4, "", 1, "xyz"},
        {"abc\nxyz", 1, "", 1, "xyz"},
        {"", 4, "", 1, ""},
    };
    for (const Line_Case &c : cases) {
        Text_Stream in(c.input);
        std::unique_ptr<char[]> buffer(new char[c.size]);
        EXPECT_EQ(Read_Line_Bounded(in.file, buffer.get(), c.size), c.result) << c.input;
        EXPECT_EQ(std::string(buffer.get()), c.text) << c.input;
        EXPECT_EQ(in.Rest(), c.rest) << c.input;
    }
}

TEST(Read_Line_Bounded, Null_Stream_Gives_An_Empty_Line_And_Bad_Buffers_Minus_One) {
    char buffer[4] = "old";
    EXPECT_EQ(Read_Line_Bounded(nullptr, buffer, 4), 1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(Read_Line_Bounded(nullptr, nullptr, 4), -1);
    EXPECT_EQ(Read_Line_Bounded(nullptr, buffer, 0), -1);
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Words

// Each case: the text, the field size, then the words read one after the other with
// their results, and what stays in the stream.
TEST(Bounded_Word, Width_Comes_From_The_Field) {
    struct Case {
        const char *text;
        int size;
        std::vector<std::pair<int, std::string>> words;
        const char *rest;
    } cases[] = {
        {"  IPE300 \tIH3.1\nM20",
         7,
         {{WORD_READ, "IPE300"}, {WORD_READ, "IH3.1"}, {WORD_READ, "M20"}, {WORD_NONE, ""}},
         ""},
        // size - 1 characters fit; one more is a read error, never cut, and the reader
        // stands after the whole word.
        {"abcdef abcdefg x", 7, {{WORD_READ, "abcdef"}, {WORD_TOO_LONG, ""}, {WORD_READ, "x"}}, ""},
        {"word\n1.5", 5, {{WORD_READ, "word"}}, "\n1.5"},
        {"", 5, {{WORD_NONE, ""}}, ""},
        {" \n\t ", 5, {{WORD_NONE, ""}}, ""},
        // Code-page-850 letters belong to the word.
        {"Stütze~A rest", 20, {{WORD_READ, "Stütze~A"}}, " rest"},
        {"a", 1, {{WORD_TOO_LONG, ""}}, ""},
    };
    for (const Case &c : cases) {
        Text_Stream stream(c.text);
        for (const auto &[result, word] : c.words) {
            char buffer[64];
            memset(buffer, 'Z', sizeof buffer);
            EXPECT_EQ(Read_Bounded_Word(stream.file, buffer, c.size), result) << c.text;
            EXPECT_EQ(buffer, word) << c.text;
        }
        EXPECT_EQ(stream.Rest(), c.rest) << c.text;
    }
}

TEST(Bounded_Word, Wide_Fields_And_Bad_Arguments) {
    // A field wider than any fixed buffer of the old readers takes the whole word.
    std::string wide(300, 'w');
    Text_Stream stream(wide + " next");
    std::vector<char> buffer(301);
    EXPECT_EQ(Read_Bounded_Word(stream.file, buffer.data(), (int)buffer.size()), WORD_READ);
    EXPECT_EQ(std::string(buffer.data()), wide);

    char small[4] = "abc";
    EXPECT_EQ(Read_Bounded_Word(nullptr, small, sizeof small), WORD_NONE);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(Read_Bounded_Word(stream.file, nullptr, 4), WORD_NONE);
    EXPECT_EQ(Read_Bounded_Word(stream.file, small, 0), WORD_NONE);
    EXPECT_EQ(stream.Rest(), " next");
}


// The number readers against fscanf itself on the same text: the same result, the same
// bits, and the stream left at the same place. A file stream takes the fscanf road through
// a seek too, as the input files do.
struct Scan_Outcome {
    int result;
    uint64_t bits;
    std::string rest;
};

template <typename T>
Scan_Outcome Scan_With(const std::string &text, const char *format, bool by_fscanf, bool file) {
    test_files::Temp_Directory dir;
    std::unique_ptr<Text_Stream> memory;
    FILE *stream = nullptr;
    if (file) {
        test_files::Write_File(dir.File("numbers"), text);
        stream = fopen(dir.File("numbers").c_str(), "r");
    } else {
        memory = std::make_unique<Text_Stream>(text);
        stream = memory->file;
    }
    Scan_Outcome outcome = {0, 0, ""};
    // Three numbers one after the other, as the readers take a group.
    for (int i = 0; i < 3; i++) {
        T value = T(-12345);
        int result;
        if (by_fscanf)
            result = fscanf(stream, format, &value) == 1 ? 1 : 0;
        else if constexpr (std::is_same_v<T, double>)
            result = Read_Scanf_Double(stream, &value);
        else
            result = Read_Scanf_Int(stream, &value);
        uint64_t bits = 0;
        memcpy(&bits, &value, sizeof value);
        outcome.result = outcome.result * 2 + result;
        outcome.bits = outcome.bits * 31 + bits;
        if (!result)
            break;
    }
    int c;
    while ((c = fgetc(stream)) != EOF)
        outcome.rest += (char)c;
    if (file)
        fclose(stream);
    return outcome;
}

const std::string Number_Texts[] = {
    // Plain decimals, the input files' form.
    " 0.000000 -0.000000 12.5", "-25000000.000000 100000.123456 7\n", "\t\n 1.5\n 2.25\n 3",
    "+4.5 +0 -0", "00012.0100 0.1 0.3", "123456789012345678901234567890.5 1 2",
    "0.0000000000000000000000000000000000001 1 1", "1 2 3", "-2147483648 2147483647 99",
    "999999999 -999999999 1000000000", "12345678901 1 1", "1.5\v2.5\f3.5\r",
    // A long plain number: beyond the converted length, fscanf's.
    "1234567890123456789012345678901234567890123456.25 1 2",
    "0.12345678901234567890123456789012345678901234567890 1 2",
    // Other forms.
    "1e5 2E-3 -3.5e+2", "inf -infinity nan", "0x1p3 0X10 1", "1. .5 -.5", "1.2.3 4 5",
    "12abc 1 1", "- 1 2", "+ 1 2", "-", "", "   \n\t ", "1,5 2 3", "5x", "1e", "1e+ 2 3",
    "3\xA0 4 5", "7\x80 8 9", std::string("1\0 2 3", 6), "--1 2 3", "1-2 3 4", "0.5.5 1 1", "9.",
};

TEST(Read_Scanf_Numbers, Read_As_Fscanf_Reads_Them) {
    for (bool file : {false, true})
        for (const std::string &text : Number_Texts) {
            for (int kind = 0; kind < 2; kind++) {
                Scan_Outcome ours = kind == 0 ? Scan_With<double>(text, "%lf", false, file)
                                              : Scan_With<int>(text, "%d", false, file);
                Scan_Outcome library = kind == 0 ? Scan_With<double>(text, "%lf", true, file)
                                                 : Scan_With<int>(text, "%d", true, file);
                EXPECT_EQ(ours.result, library.result) << kind << " '" << text << "' " << file;
                EXPECT_EQ(ours.bits, library.bits) << kind << " '" << text << "' " << file;
                EXPECT_EQ(ours.rest, library.rest) << kind << " '" << text << "' " << file;
            }
        }
}

// Random plain decimals of every length the writer's "%lf" and longer forms give: the value
// has strtod's bits.
TEST(Read_Scanf_Numbers, Plain_Decimals_Have_Strtod_Bits) {
    srand(48);
    for (int i = 0; i < 20000; i++) {
        std::string text = rand() % 2 ? "-" : "";
        // Every other one within the 15 digits converted by a division.
        const int whole = 1 + rand() % (i % 2 ? 20 : 8), fraction = rand() % (i % 2 ? 22 : 8);
        for (int d = 0; d < whole; d++)
            text += (char)('0' + rand() % 10);
        if (fraction) {
            text += '.';
            for (int d = 0; d < fraction; d++)
                text += (char)('0' + rand() % 10);
        }
        Text_Stream stream(text + "\n");
        double value = 0;
        ASSERT_EQ(Read_Scanf_Double(stream.file, &value), 1) << text;
        const double expected = strtod(text.c_str(), nullptr);
        ASSERT_EQ(memcmp(&value, &expected, sizeof value), 0) << text;
        EXPECT_EQ(stream.Rest(), "\n");
    }
}

// ---------------------------------------------------------------------------
// Numbers as whole words and the end of a line

// The word is all of one number or none: a number glued to other characters, or beyond the
// reader's type, never reads as its leading digits or wrapped round. The report text is the
// word as written, cut with "..." to its room.
TEST(Number_Words, Whole_And_Decimal_Words) {
    struct Case {
        const char *text;
        int whole;            // result of Read_Whole_Number
        long long value;      // when read
        int decimal;          // result of Read_Decimal_Number
        double decimal_value; // when read
        const char *report;   // text of 12 bytes
        const char *rest;
    } cases[] = {
        {" 5\n", NUMBER_READ, 5, NUMBER_READ, 5, "5", "\n"},
        {"\t-0012 x", NUMBER_READ, -12, NUMBER_READ, -12, "-0012", " x"},
        {"+7", NUMBER_READ, 7, NUMBER_READ, 7, "+7", ""},
        {"4294967302 1", NUMBER_READ, 4294967302LL, NUMBER_READ, 4294967302.0, "4294967302", " 1"},
        {"99999999999999999999", NUMBER_READ, LLONG_MAX, NUMBER_READ, 1e20, "99999999...", ""},
        {"-99999999999999999999", NUMBER_READ, LLONG_MIN, NUMBER_READ, -1e20, "-9999999...", ""},
        {"1x 2", NUMBER_MALFORMED, 0, NUMBER_MALFORMED, 0, "1x", " 2"},
        {"1.5", NUMBER_MALFORMED, 0, NUMBER_READ, 1.5, "1.5", ""},
        {"1e309", NUMBER_MALFORMED, 0, NUMBER_MALFORMED, 0, "1e309", ""},
        {"2.5e1\r\n", NUMBER_MALFORMED, 0, NUMBER_READ, 25, "2.5e1", "\r\n"},
        {"nan", NUMBER_MALFORMED, 0, NUMBER_MALFORMED, 0, "nan", ""},
        {"-", NUMBER_MALFORMED, 0, NUMBER_MALFORMED, 0, "-", ""},
        {"", NUMBER_NONE, 0, NUMBER_NONE, 0, "", ""},
        {" \n ", NUMBER_NONE, 0, NUMBER_NONE, 0, "", ""},
    };
    for (const Case &c : cases) {
        for (int decimal = 0; decimal < 2; decimal++) {
            Text_Stream stream(c.text);
            char report[12];
            memset(report, 'Z', sizeof report);
            long long whole = -1;
            double value = -1;
            int result = decimal ? Read_Decimal_Number(stream.file, &value, report, sizeof report)
                                 : Read_Whole_Number(stream.file, &whole, report, sizeof report);
            EXPECT_EQ(result, decimal ? c.decimal : c.whole) << c.text << decimal;
            if (result == NUMBER_READ) {
                if (decimal)
                    EXPECT_EQ(value, c.decimal_value) << c.text;
                else
                    EXPECT_EQ(whole, c.value) << c.text;
            }
            EXPECT_STREQ(report, c.report) << c.text;
            EXPECT_EQ(stream.Rest(), c.rest) << c.text;
        }
    }
    // A word longer than any number the writers write is passed over whole.
    Text_Stream stream(std::string(500, '1') + " 2");
    long long value = 0;
    char report[8];
    EXPECT_EQ(Read_Whole_Number(stream.file, &value, report, sizeof report), NUMBER_MALFORMED);
    EXPECT_STREQ(report, "1111...");
    EXPECT_EQ(stream.Rest(), " 2");
}

// White space up to the line feed (or the end) ends a line; anything else is reported, the
// white space before the line feed (a CR) not with it, and the line feed stays.
TEST(Number_Words, Line_End_After_The_Last_Field) {
    struct Case {
        const char *text;
        int result;
        const char *report; // 12 bytes
        const char *rest;
    } cases[] = {
        {"\n 7", 0, "", "\n 7"},
        {" \t\r\n 7", 0, "", "\n 7"},
        {"   ", 0, "", ""},
        {"", 0, "", ""},
        {" 7\n 8", 1, "7", "\n 8"},
        {" 0 0 1\r\n", 1, "0 0 1", "\n"},
        {" LK~4~~~~~~~~~~~~\n", 1, "LK~4~~~~...", "\n"},
    };
    for (const Case &c : cases) {
        Text_Stream stream(c.text);
        char report[12];
        memset(report, 'Z', sizeof report);
        EXPECT_EQ(Read_Line_End(stream.file, report, sizeof report), c.result) << c.text;
        EXPECT_STREQ(report, c.report) << c.text;
        EXPECT_EQ(stream.Rest(), c.rest) << c.text;
    }
}

// A field stands where its line puts it: the first of a line after at most one line feed
// (an emptied line is a missing field, not the next line's value), the others on the same
// line; CR and blanks before a line feed are white space. A value out of range, glued or
// missing is named with its text as written, in English and in German, each text written
// whole; the stream stays on the field's line.
TEST(Read_Field, StandsWhereItsLinePutsItAndWithinItsRange) {
    const Field_Name flag = {"flag", "Kennung"};
    struct Case {
        const char *text;
        int where;
        int result;
        const char *english, *german;
        const char *rest;
    } cases[] = {
        {" 1 2\n", FIELD_ON_LINE, 0, "", "", " 2\n"},
        {" \r\n 1", FIELD_ON_LINE, 1, "flag is missing", "Kennung fehlt", "\n 1"},
        {"\n 1 2", FIELD_LINE_START, 0, "", "", " 2"},
        {" \r\n 1 2", FIELD_LINE_START, 0, "", "", " 2"},
        {"\n \n 1", FIELD_LINE_START, 1, "flag is missing", "Kennung fehlt", "\n 1"},
        {"\n\n\n 1", FIELD_ANYWHERE, 0, "", "", ""},
        {" 4294967297", FIELD_ON_LINE, 1, "flag 4294967297 is not 0 or 1",
         "Kennung 4294967297 ist nicht 0 oder 1", ""},
        {" 1.5 0", FIELD_ON_LINE, 1, "flag 1.5 is not 0 or 1", "Kennung 1.5 ist nicht 0 oder 1",
         " 0"},
        {"", FIELD_ANYWHERE, 1, "flag is missing", "Kennung fehlt", ""},
    };
    for (const Case &c : cases) {
        Text_Stream stream(c.text);
        Read_Reason reason = {};
        int value = -1;
        EXPECT_EQ(Read_Whole_In(stream.file, c.where, flag, 0, 1, &value, &reason), c.result)
            << c.text;
        EXPECT_STREQ(reason.english, c.english) << c.text;
        EXPECT_STREQ(reason.german, c.german) << c.text;
        EXPECT_EQ(stream.Rest(), c.rest) << c.text;
        if (c.result == 0) {
            EXPECT_EQ(value, 1) << c.text;
        }
    }
    struct Decimal_Case {
        const char *text;
        double low, high;
        int result;
        const char *english, *german;
    } decimals[] = {
        {" 10000", 0, 10000, 0, "", ""},
        {" 0.000000", 0, 10000, 0, "", ""},
        {" 1e300", 0, 10000, 1, "h 1e300 is not a number from 0 to 10000",
         "h 1e300 ist keine Zahl von 0 bis 10000"},
        {" -0.5", 0, 10000, 1, "h -0.5 is not a number from 0 to 10000",
         "h -0.5 ist keine Zahl von 0 bis 10000"},
        {" nan", 0, 10000, 1, "h nan is not a number from 0 to 10000",
         "h nan ist keine Zahl von 0 bis 10000"},
        {" 27.0x", 0, 10000, 1, "h 27.0x is not a number from 0 to 10000",
         "h 27.0x ist keine Zahl von 0 bis 10000"},
        {" 1e999", -DBL_MAX, DBL_MAX, 1, "h 1e999 is not a finite number",
         "h 1e999 ist keine endliche Zahl"},
        {"", 0, 10000, 1, "h is missing", "h fehlt"},
    };
    for (const Decimal_Case &c : decimals) {
        Text_Stream stream(c.text);
        Read_Reason reason = {};
        double value = -1;
        EXPECT_EQ(
            Read_Decimal_In(stream.file, FIELD_ON_LINE, {"h", "h"}, c.low, c.high, &value, &reason),
            c.result)
            << c.text;
        EXPECT_STREQ(reason.english, c.english) << c.text;
        EXPECT_STREQ(reason.german, c.german) << c.text;
    }
    Text_Stream stream(" 1 2 \r\n 3");
    Read_Reason reason = {};
    int value;
    const Field_Name a = {"a", "a"};
    ASSERT_EQ(Read_Whole_In(stream.file, FIELD_ON_LINE, a, 0, 9, &value, &reason), 0);
    EXPECT_EQ(Read_Line_End_After(stream.file, {"count", "Anzahl"}, &reason), 1);
    EXPECT_STREQ(reason.english, "\"2\" after the count");
    EXPECT_STREQ(reason.german, "\"2\" nach: Anzahl");
    Text_Stream twelve(" 12");
    ASSERT_EQ(Read_Whole_In(twelve.file, FIELD_ON_LINE, a, 0, 9, &value, &reason), 1);
    EXPECT_STREQ(reason.english, "a 12 is not 0 to 9");
    EXPECT_STREQ(reason.german, "a 12 ist nicht 0 bis 9");
}

// A word field longer than its room is refused, never cut; a missing one is named so; in
// English and in German.
TEST(Read_Field, WordsTooLongOrMissingAreNamed) {
    const Field_Name name = {"load name", "Lastname"};
    const struct {
        const char *text;
        const char *english, *german;
    } cases[] = {
        {" ABCD", "load name is too long (more than 3 characters)",
         "Lastname ist zu lang (mehr als 3 Zeichen)"},
        {"\n ABC", "load name is missing", "Lastname fehlt"},
        {" ABC", "", ""},
    };
    for (const auto &c : cases) {
        Text_Stream stream(c.text);
        Read_Reason reason = {};
        char word[4];
        EXPECT_EQ(Read_Word_In(stream.file, FIELD_ON_LINE, name, word, sizeof word, &reason),
                  c.english[0] ? 1 : 0)
            << c.text;
        EXPECT_STREQ(reason.english, c.english) << c.text;
        EXPECT_STREQ(reason.german, c.german) << c.text;
    }
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// The number scanner of the line readers and the lines through their own buffer

// A double of random bits (finite), or one of a random magnitude the forces and dimensions
// have (10^-6 to 10^15).
double Random_Double(std::mt19937_64 &random) {
    for (;;) {
        double value;
        if (random() % 2) {
            const uint64_t bits = random();
            memcpy(&value, &bits, sizeof value);
        } else {
            const double exponent = -6.0 + 21.0 * (double)(random() % 1000000) / 1e6;
            value = (random() % 2 ? -1.0 : 1.0) * pow(10.0, exponent);
        }
        if (std::isfinite(value))
            return value;
    }
}

// The bits strtod gives the text, as the readers took it before.
double Strtod_Bits(const std::string &text) {
    return strtod(text.c_str(), nullptr);
}

bool Same_Bits(double a, double b) {
    return memcmp(&a, &b, sizeof a) == 0;
}

// Random doubles as the writers write them ("%lf"; "%.17g" and "%e" as other writers and users
// do) read back through the word scanner and the line scanner to the bits strtod gives them.
TEST(Number_Scanner, Written_Doubles_Read_Back_To_The_Same_Bits) {
    std::mt19937_64 random(76);
    for (int i = 0; i < 30000; i++) {
        const double written = Random_Double(random);
        for (const char *format : {"%lf", "%.17g", "%e"}) {
            char text[400];
            snprintf(text, sizeof text, format, written);
            const double expected = Strtod_Bits(text);
            double word = 1.5;
            ASSERT_TRUE(Scan_Decimal_Word(text, strlen(text), &word)) << text;
            ASSERT_TRUE(Same_Bits(word, expected)) << text;
            // In a line as a load table's value line holds it, between other fields.
            std::string line = std::string(" 0.000000 ") + text + " -0.000000\n";
            line.append(9, '\0'); // the padding a line buffer gives
            Line_Fields fields = {line.data(), line.data() + line.find('\n')};
            double first = 1, value = 1, last = 1;
            ASSERT_TRUE(fields.Decimal(&first) && fields.Decimal(&value) && fields.Decimal(&last))
                << text;
            ASSERT_TRUE(Same_Bits(value, expected)) << text;
            ASSERT_TRUE(Same_Bits(first, 0.0) && Same_Bits(last, -0.0)) << text;
            ASSERT_TRUE(fields.Blank());
        }
    }
}

// Words the line scanner refuses as Read_Decimal_Number does: not all of one finite number.
TEST(Number_Scanner, Refuses_What_The_Field_Reader_Refuses) {
    for (const char *text : {"1e999", "-1e999", "inf", "nan", "1.5x", "x", "-", "+", ".", "1..2",
                             "0.000000x", "0.0000000.5", "1,5"}) {
        double value = 7.0;
        EXPECT_FALSE(Scan_Decimal_Word(text, strlen(text), &value)) << text;
        std::string line = std::string(" ") + text + "\n";
        line.append(9, '\0');
        Line_Fields fields = {line.data(), line.data() + line.find('\n')};
        EXPECT_FALSE(fields.Decimal(&value)) << text;
        EXPECT_EQ(value, 7.0) << text;
    }
    for (const char *text : {"5.", ".5", "+2", "0x10", "1e5", "00000000000000000001.25"}) {
        double value = 0;
        EXPECT_TRUE(Scan_Decimal_Word(text, strlen(text), &value)) << text;
        EXPECT_TRUE(Same_Bits(value, strtod(text, nullptr))) << text;
    }
}

// Lines through the buffer over blocks of 64 KiB, and the stream given back where the field
// readers go on: before the line feed of the last line taken, or the mark's.
TEST(Line_Buffer, Lines_Over_Blocks_And_The_Stream_Given_Back) {
    std::string text = "head";
    for (int i = 0; i < 5000; i++)
        text += "\n line " + std::to_string(i) + std::string(i % 37, 'x');
    text += "\nlast without a line feed";
    Text_Stream in(text);
    ASSERT_EQ(fseek(in.file, 4, SEEK_SET), 0);
    {
        Line_Buffer lines(in.file);
        const char *begin, *end;
        for (int i = 0; i < 5000; i++) {
            ASSERT_TRUE(lines.Next_Line(&begin, &end)) << i;
            ASSERT_EQ(std::string(begin, end),
                      " line " + std::to_string(i) + std::string(i % 37, 'x'));
            if (i == 4999)
                lines.Mark();
            lines.Take_Line();
        }
        // The last line has no line feed: not one of the buffer's lines.
        EXPECT_FALSE(lines.Next_Line(&begin, &end));
        lines.Back_To_Mark();
    }
    EXPECT_EQ(in.Rest(), "\n line 4999" + std::string(4999 % 37, 'x') + "\nlast without a line feed");

    // A stream that does not stand before a line feed gives no line and loses nothing.
    Text_Stream other("abc\ndef\n");
    {
        Line_Buffer lines(other.file);
        const char *begin, *end;
        EXPECT_FALSE(lines.Next_Line(&begin, &end));
    }
    EXPECT_EQ(other.Rest(), "abc\ndef\n");
}

// The keyword and marker searches read in blocks: a line start cut by a block's end, a match in
// the last line without a line feed, a line far longer than a block.
TEST(Find_Line_Beginning, Finds_Line_Starts_Across_Blocks) {
    const size_t block = 1 << 16;
    for (size_t before : {block - 3, block - 1, block, block + 1, 3 * block + 5}) {
        const std::string filler = std::string(before - 1, 'A') + "\n"; // 'A' as the marker's
        for (const char *after : {"\nrest", ""}) {
            Text_Stream in(filler + "ACTIV_NADNAME 12" + after);
            char line[40];
            ASSERT_EQ(Find_Line_Beginning(in.file, "ACTIV_NADNAME", 13, line, sizeof line), 1)
                << before;
            EXPECT_STREQ(line, "ACTIV_NADNAME 12");
            EXPECT_EQ(in.Rest(), std::string(*after ? "rest" : "")) << before;
        }
    }
    // Inside a line it is no line start.
    Text_Stream in(std::string(2 * block, 'x') + "ACTIV_NADNAME\n");
    EXPECT_EQ(Find_Line_Beginning(in.file, "ACTIV_NADNAME", 13, nullptr, 0), 0);
    EXPECT_EQ(in.Rest(), "");
}

} // namespace
