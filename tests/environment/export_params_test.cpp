// Export object headers and parameter lists: text form, reading quirks, sizing and the
// value scatter.
#include "environment/export_params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/memory.h"
#include "tests/support/test_files.h"

using test_files::Text_Stream;
using test_files::Written;

namespace {

// Pins down the text of headers and parameter lists and what the readers accept, then the routines
// that size, fill, copy and query a list in memory. The `Header` and `List` fixtures each own one
// structure, and their `Read` helpers empty it before parsing, so one test can read many texts in
// turn. Several tests look at what is left in the stream, because the next reader starts there.
// `Dup` makes heap copies that are handed over to a header or list and not freed by the tests
// themselves.
char *Dup(const char *text) {
    return Mem_Strdup(__FILE__, __LINE__, "test", text);
}

// The header is initialised before each test and freed after it. `Read` frees it as well before
// parsing, so nothing from an earlier read can pass for a result. It takes the stream by
// reference, which lets the caller check the unread rest afterwards.
struct Header : ::testing::Test {
    Export_Object_Header header{};
    void SetUp() override { Init_Export_Object_Header(&header); }
    void TearDown() override { Free_Export_Object_Header(&header); }
    void Read(Text_Stream &in, int expected = 1) {
        Free_Export_Object_Header(&header);
        EXPECT_EQ(Read_Export_Object_Header(in.file, &header), expected);
    }
};

TEST_F(Header, RoundTripOfATypeThreeHeader) {
    ASSERT_EQ(Set_Export_Object_Header(&header, 3, 12, 0, "Stab 1"), 1);
    std::string line =
        Written([&](FILE *f) { EXPECT_EQ(Write_Export_Object_Header(f, &header), 1); });
    EXPECT_EQ(line, "0x3 12 «Stab 1» 0 0\n");
    Text_Stream in(line);
    Read(in);
    EXPECT_EQ(header.type, 3);
    EXPECT_EQ(header.id, 12);
    EXPECT_EQ(header.flags, 0);
    EXPECT_STREQ(header.name, "Stab 1");
    EXPECT_EQ(header.header_comment, nullptr);
}

TEST_F(Header, CommentIsATextBlockEndedByEoc) {
    Set_Export_Object_Header(&header, 4, 2, 7, nullptr);
    // The header takes over this copy; the fixture's TearDown releases it with the header.
    Set_Export_Header_Comment(Dup("zwei\nZeilen"), &header);
    std::string text = Written([&](FILE *f) { Write_Export_Object_Header(f, &header); });
    // The last 1 in the header line announces the comment block. Its length counts the line break
    // as one character, 4 + 1 + 6 = 11, and the break is stored as \x01, which the reader turns
    // back.
    EXPECT_EQ(text, "0x4 2 «» 7 1\nTXB11\n\xAE"
                    "zwei\x01Zeilen\xAF\n#EOC\n");
    Text_Stream in(text + "next\n");
    Read(in);
    EXPECT_EQ(header.flags, 7);
    EXPECT_STREQ(header.name, "");
    EXPECT_STREQ(header.header_comment, "zwei\nZeilen");
    // The reader has to consume the #EOC line with its line end, or whatever is read next would
    // start in the wrong place.
    EXPECT_EQ(in.Rest(), "next\n");
}

TEST_F(Header, ReadingQuirks) {
    {
        // The type is read with the C rules for number prefixes: 3 and 0x3 both give 3, while 010
        // below gives 8.
        Text_Stream in("3 12 «» 0 0\n");
        Read(in);
        EXPECT_EQ(header.type, 3);
        EXPECT_STREQ(header.name, "");
    }
    {
        Text_Stream in("0x3 12 «Stab 1»\n5 1\n");
        Read(in);
        EXPECT_EQ(header.flags, 0);
        EXPECT_EQ(header.header_comment, nullptr);
        EXPECT_EQ(in.Rest(), "5 1\n"); // the next line is left unread
    }
    {
        Text_Stream in("010 1 Stab 4 0\n");
        Read(in);
        EXPECT_EQ(header.type, 8);     // octal
        EXPECT_STREQ(header.name, ""); // "S" consumed in the name's place
    }
    {
        // Only 199 of the 250 characters are kept, but the whole name is consumed: the flags
        // behind it still come out as 2. The strings of a parameter list behave differently, see
        // the long string test below.
        Text_Stream in(std::string("0x3 1 \xAE") + std::string(250, 'n') + "\xAF 2 0\n");
        Read(in);
        EXPECT_EQ(std::string(header.name), std::string(199, 'n'));
        EXPECT_EQ(header.flags, 2);
    }
    // The guard on the stream is for the empty text, for which no stream may be available. The
    // others lack an id or have a type or id that is not a number.
    for (const char *bad : {"", "0x3\n", "x 1 «a» 0 0\n", "3 y «a» 0 0\n"}) {
        Text_Stream in(bad);
        if (in.file)
            Read(in, 0);
    }
}

// `Read` asks for no counts of its own and passes 1 as the last argument, so the sizes come from
// the file. It picks up the unread rest before the stream goes out of scope.
struct List : ::testing::Test {
    Export_Param_List list{};
    void TearDown() override { Free_Param_List(&list); }
    int Read(const std::string &text, std::string *rest = nullptr) {
        Free_Param_List(&list);
        Text_Stream in(text);
        int result = Read_Param_List(in.file, 0, 0, 0, &list, 1);
        if (rest)
            *rest = in.Rest();
        return result;
    }
};

TEST_F(List, TextFormOfTheExample) {
    int ints[] = {3, 7};
    double doubles[] = {1.5};
    const char *strings[] = {"IPE 300"};
    // Integers, doubles and strings each take four arguments: the values, a source map, the number
    // of entries and a target map. A null map means plain order, so entry k goes from place k to
    // place k.
    ASSERT_EQ(Put_Param_Values(&list, ints, nullptr, 2, nullptr, doubles, nullptr, 1, nullptr,
                               strings, nullptr, 1, nullptr),
              1);
    std::string text = Written([&](FILE *f) { EXPECT_EQ(Write_Param_List(f, &list), 1); });
    // The first line counts integers, doubles and strings. Each kind that has values then gets its
    // own line, and an empty list is the count line alone.
    EXPECT_EQ(text, "2 1 1\n 3 7\n 1.500000e+00\n«IPE 300»\n");
    ASSERT_EQ(Read(text), 1);
    EXPECT_EQ(Get_Param_Int(&list, 1), 7);
    EXPECT_DOUBLE_EQ(Get_Param_Double(&list, 0), 1.5);
    EXPECT_STREQ(Get_Param_String(&list, 0), "IPE 300");

    Export_Param_List empty{};
    EXPECT_EQ(Written([&](FILE *f) { Write_Param_List(f, &empty); }), "0 0 0\n");
}

TEST_F(List, ReadingCases) {
    // Missing numbers fail the read. A missing string is tolerated as long as something else
    // stands in its place, as the 5 does here; if the file ends there instead, the read fails.
    struct Case {
        const char *what;
        std::string text;
        int result;
    } cases[] = {
        {"two doubles", "0 2 0\n 1.000000e+00 2.500000e-01\n", 1},
        {"double count 3 with two numbers", "0 3 0\n 1.0 2.0\n", 0},
        {"short run of integers", "2 0 0\n 5\n", 0},
        {"missing count", "1 2\n", 0},
        {"count above a million", "1000001 0 0\n", 0},
        {"negative count reads nothing", "-4 0 0\n", 1},
        {"missing string becomes empty", "0 0 2\n«a»\n5\n", 1},
        {"file ends before the second string", "0 0 2\n«a»\n", 0},
        {"a million strings declared, none there", "0 0 1000000\n", 0},
        {"last string cut by the end of the file", "0 0 2\n«a» «b", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Read(c.text), c.result) << c.what;
    Read("0 2 0\n 1.000000e+00 2.500000e-01\n");
    EXPECT_DOUBLE_EQ(Get_Param_Double(&list, 1), 0.25);
    std::string rest;
    Read("0 0 2\n«a»\n5\n", &rest);
    EXPECT_STREQ(Get_Param_String(&list, 1), "");
    EXPECT_EQ(rest, "\n"); // the character in the missing string's place is consumed
    Read("0 0 2\n«a» «b");
    EXPECT_STREQ(Get_Param_String(&list, 1), "b");
    // Counts the rest of the file cannot hold fail before the list is sized for them.
    for (const char *text : {"1000000 0 0\n 1 2 3\n", "0 999999 0\n", "0 0 1000000\n«a»"}) {
        EXPECT_EQ(Read(text), 0) << text;
        // A failed read must not leave counts behind that promise values nobody has read.
        EXPECT_EQ(list.int_count + list.double_count + list.string_count, 0) << text;
    }
    // Exactly as many characters as values is enough.
    EXPECT_EQ(Read("3 0 0\n1 2 3"), 1);
    EXPECT_EQ(Get_Param_Int(&list, 2), 3);
}

TEST_F(List, LongStringKeepsNinetyNineAndLeavesTheRest) {
    std::string rest;
    ASSERT_EQ(Read("0 0 1\n\xAE" + std::string(120, 's') + "\xAF\n", &rest), 1);
    EXPECT_EQ(std::string(Get_Param_String(&list, 0)), std::string(99, 's'));
    // The shared string reader takes 100 characters before it cuts: the rest starts behind them.
    EXPECT_EQ(rest, std::string(20, 's') + "\xAF\n");
}

TEST_F(List, WantedCountsSizeTheListWhenFileCountsAreNotTaken) {
    Text_Stream in("3 0\n 1 2 3\n");
    // With 0 as the last argument the wanted counts size the list. The wanted -1 for strings also
    // means that the file has no third count: were one read, it would swallow the 1, and the
    // second integer would be 3 instead of 2.
    ASSERT_EQ(Read_Param_List(in.file, 2, 0, -1, &list, 0), 1);
    EXPECT_EQ(list.int_count, 2);
    EXPECT_EQ(Get_Param_Int(&list, 1), 2);
    EXPECT_EQ(list.string_count, 0);
}

TEST_F(List, GettersOutOfRange) {
    Resize_Param_List(&list, 2, 1, 2);
    list.ints[1] = 9;
    list.strings[0] = Dup("a");
    EXPECT_EQ(Get_Param_Int(&list, -1), 0);
    EXPECT_EQ(Get_Param_Int(&list, 2), 0);
    EXPECT_DOUBLE_EQ(Get_Param_Double(&list, 1), 0.0);
    EXPECT_STREQ(Get_Param_String(&list, 2), "");
    EXPECT_STREQ(Get_Param_String(&list, -1), "");
    // An index within the list whose string was never set gives null, while an index outside gives
    // an empty string. Callers have to allow for both.
    EXPECT_EQ(Get_Param_String(&list, 1), nullptr);
    EXPECT_STREQ(Get_Param_String(nullptr, 0), "");
}

TEST_F(List, ResizeFreesAndGrowsStrings) {
    const char *five[] = {"a", "b", "c", "d", "e"};
    Put_Param_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, five,
                     nullptr, 5, nullptr);
    // A negative size counts as zero. Shrinking to two strings and growing again must give null
    // places, not the old c, d and e.
    ASSERT_EQ(Resize_Param_List(&list, -3, 0, 2), 1);
    EXPECT_EQ(list.string_count, 2);
    EXPECT_EQ(list.ints, nullptr);
    ASSERT_EQ(Resize_Param_List(&list, 0, 0, 5), 1);
    EXPECT_STREQ(list.strings[1], "b");
    for (int i = 2; i < 5; i++)
        EXPECT_EQ(list.strings[i], nullptr);
}

TEST_F(List, ScatterWithMaps) {
    int ints[] = {10, 20};
    const char *strings[] = {"x", "y"};
    Resize_Param_List(&list, 3, 0, 3);
    list.ints[2] = 5;
    list.strings[2] = Dup("old");
    list.strings[0] = Dup("keep");
    // Entry k copies values[source[k]] to list place target[k]. Entry 0 moves the 20 to place 0.
    // Entry 1 has no source, so place 2 keeps its integer but loses its string.
    int source[] = {1, -1};
    int target[] = {0, 2};
    ASSERT_EQ(Put_Param_Values(&list, ints, source, 2, target, nullptr, nullptr, 0, nullptr,
                               strings, source, 2, target),
              1);
    EXPECT_EQ(list.ints[0], 20);
    EXPECT_EQ(list.ints[2], 5); // negative source: kept
    EXPECT_STREQ(list.strings[0], "y");
    EXPECT_EQ(list.strings[2], nullptr); // negative source: cleared
    // A target behind the end makes the list grow to fit: place 6 needs 7 integers.
    int far[] = {6};
    ASSERT_EQ(Put_Param_Values(&list, ints, nullptr, 1, far, nullptr, nullptr, 0, nullptr, nullptr,
                               nullptr, 0, nullptr),
              1);
    EXPECT_EQ(list.int_count, 7);
    EXPECT_EQ(list.ints[6], 10);
    // A negative target drops the value without touching the list.
    int skip[] = {-1};
    EXPECT_EQ(Put_Param_Values(&list, ints, nullptr, 1, skip, nullptr, nullptr, 0, nullptr, nullptr,
                               nullptr, 0, nullptr),
              1);
    EXPECT_EQ(list.int_count, 7); // never shrunk
}

TEST_F(List, CopyClearValuesAndArrays) {
    int ints[] = {1, 0};
    double doubles[] = {NAN};
    const char *strings[] = {nullptr, "s"};
    Put_Param_Values(&list, ints, nullptr, 2, nullptr, doubles, nullptr, 1, nullptr, strings,
                     nullptr, 2, nullptr);
    Export_Param_List copy{};
    ASSERT_EQ(Copy_Param_List(&copy, &list), 1);
    EXPECT_EQ(copy.strings[0], nullptr);
    EXPECT_STREQ(copy.strings[1], "s");
    // The copy has strings of its own, so either list can be freed or changed without harming the
    // other.
    EXPECT_NE(copy.strings[1], list.strings[1]);
    EXPECT_EQ(Has_Param_Values(&copy), 1);
    // Clearing resets the values but keeps the sizes, unlike freeing the list.
    Clear_Param_List(&copy);
    EXPECT_EQ(copy.int_count, 2);
    EXPECT_EQ(Has_Param_Values(&copy), 0);
    copy.doubles[0] = NAN;
    EXPECT_EQ(Has_Param_Values(&copy), 0); // not-a-number counts as zero

    int out_ints[3];
    int int_defaults[3] = {7, 8, 9};
    const char *out_strings[3];
    // The list holds two integers and two strings, but three of each are asked for. The third
    // integer comes from the defaults, 9, and the third string, having no defaults, is empty.
    ASSERT_EQ(Get_Param_Arrays(&list, out_ints, int_defaults, 3, nullptr, nullptr, 0, out_strings,
                               nullptr, 3),
              1);
    EXPECT_EQ(out_ints[0], 1);
    EXPECT_EQ(out_ints[2], 9);
    // The strings handed out are the list's own pointers, so they must not be used once the list
    // is freed or resized.
    EXPECT_EQ(out_strings[1], list.strings[1]);
    EXPECT_STREQ(out_strings[2], "");
    // Copying from null empties the target.
    ASSERT_EQ(Copy_Param_List(&copy, nullptr), 1);
    EXPECT_EQ(copy.int_count + copy.double_count + copy.string_count, 0);
    // This list is local to the test, so the fixture does not release it.
    Free_Param_List(&copy);
}

} // namespace
