// Small services: keyword lines, names, widths, the deadline, code-page conversions, file
// names and the out-of-memory end.
#include "base/small_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"

namespace {

struct Text_File {
    test_files::Temp_Directory dir;
    FILE *file = nullptr;
    explicit Text_File(const std::string &text) {
        std::string name = dir.Path() + "/text.nad";
        test_files::Write_File(name, text);
        file = fopen(name.c_str(), "r");
    }
    ~Text_File() {
        if (file)
            fclose(file);
    }
};

TEST(FindKeywordLine, FindsTheFirstLineFromTheStart) {
    Text_File t("#NADS 4\nEC3 a\n#NADS 7\nrest\n");
    ASSERT_TRUE(t.file);
    int number = -1;
    EXPECT_EQ(Find_Keyword_Line("#NADS", t.file, &number), 1);
    EXPECT_EQ(number, 4);
    char line[64];
    ASSERT_TRUE(Read_Text_Line(line, sizeof line, t.file));
    EXPECT_STREQ(line, "EC3 a"); // the file stands after the keyword line
    // Standing behind the first match, the search still starts at the top.
    number = -1;
    EXPECT_EQ(Find_Keyword_Line("#NADS", t.file, nullptr), 1);
    EXPECT_EQ(Find_Keyword_Line("EC3", t.file, &number), 1);
    EXPECT_EQ(number, -1); // no number behind the keyword
    EXPECT_EQ(Find_Keyword_Line("MISSING", t.file, &number), 0);
    EXPECT_TRUE(feof(t.file));
}

TEST(FindKeywordLine, TheTailOfALongLineIsNoLineStart) {
    std::string text(600, 'x');
    text += "#KEY 5\n#KEY 9\n";
    text.replace(511, 7, "#KEY 3 "); // starts at byte 511 of the long line
    Text_File t(text);
    int number = -1;
    EXPECT_EQ(Find_Keyword_Line("#KEY", t.file, &number), 1);
    EXPECT_EQ(number, 9);
    Text_File last("#END 12"); // a last line without line feed
    EXPECT_EQ(Find_Keyword_Line("#END", last.file, &number), 1);
    EXPECT_EQ(number, 12);
}

// Each case: the file, the keyword, whether a line starts with it, the number behind it (-1
// none) and the text the stream stands before afterwards.
TEST(FindKeywordLine, MatchesOnlyWholeKeywordsAtLineStarts) {
    std::string long_line(700, 'y');
    struct Case {
        std::string text, keyword;
        int found, number;
        std::string rest;
    } cases[] = {
        {"ACTIV_NAD\nACTIV_NADNAME 3\nx", "ACTIV_NADNAME", 1, 3, "x"},
        {" ACTIV_NADNAME 3\n", "ACTIV_NADNAME", 0, -1, ""}, // a blank first: no line start
        {"ACTIV_NADNAM\nACTIV_NADNAM", "ACTIV_NADNAME", 0, -1, ""}, // shorter lines, last without line feed
        {"ACTIV_NADNAMEX 7\n", "ACTIV_NADNAME", 1, -1, ""},          // the keyword as a line's start
        {"ACTIV_NADNAME", "ACTIV_NADNAME", 1, -1, ""},               // exactly, at the end
        {std::string("#KE\0Y 5\n#KEY 6\n", 15), "#KEY", 1, 6, ""},  // a NUL byte ends no line
        {std::string("#KEY 5\0 9\n", 10), "#KEY", 1, 5, ""},
        {"\n\n#KEY 8", "#KEY", 1, 8, ""},
        {"a\nb\n", "", 1, -1, "b\n"}, // an empty keyword: the first line
        {"", "", 0, -1, ""},
        {long_line + "\n" + long_line + " 4\n", long_line, 0, -1, ""}, // longer than a line compared
        {std::string(520, 'k') + "\n", std::string(511, 'k'), 1, -1, ""},
        {"#KEY" + std::string(600, ' ') + "5\n", "#KEY", 1, -1, ""}, // the number beyond 511
    };
    for (const Case &c : cases) {
        test_files::Text_Stream t(c.text);
        ASSERT_TRUE(t.file);
        int number = -1;
        EXPECT_EQ(Find_Keyword_Line(c.keyword.c_str(), t.file, &number), c.found) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
        EXPECT_EQ(t.Rest(), c.rest) << c.text;
    }
}

TEST(Names, TrimPadAndLengths) {
    EXPECT_STREQ(Trim_Name_Copy("  HE 280 A  "), "HE 280 A");
    EXPECT_STREQ(Trim_Name_Copy("    "), "");
    EXPECT_EQ(std::string(Pad_Name_Copy("IPE300", 8)), "IPE300  ");
    EXPECT_EQ(std::string(Pad_Name_Copy("IPE300", 3)), "IPE");
    EXPECT_STREQ(Pad_Name_Copy("IPE300", -4), ""); // nothing written before the buffer
    EXPECT_EQ(Get_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Get_Trimmed_Length("   "), 0);
    EXPECT_EQ(Get_Trimmed_Length(""), 0);
    EXPECT_EQ(Read_Text_Line(nullptr, 5, stdin), nullptr);
    char buffer[4];
    EXPECT_EQ(Read_Text_Line(buffer, 0, stdin), nullptr);
}

TEST(SmallHelpers, SignsMarksAndApostrophes) {
    EXPECT_EQ(Sign_Of(0.0), 1);
    EXPECT_EQ(Sign_Of(-0.5), -1);
    char text[] = "a b ?c";
    EXPECT_EQ(Blanks_To_Question_Marks(text), 6);
    EXPECT_STREQ(text, "a?b??c");
    EXPECT_EQ(Question_Marks_To_Blanks(text), 6);
    EXPECT_STREQ(text, "a b  c");
    EXPECT_STREQ(Replace_Apostrophes("it's"), "it\xB4s");
}

TEST(Widths, FixedPitchInTheFontGiven) {
    Set_RFont(0);
    EXPECT_EQ(Get_Text_Pixel_Width("abcdefghij"), 77);
    EXPECT_EQ(Get_Text_Pixel_Width(nullptr), 0);
    EXPECT_EQ(Get_Text_Pixel_Width_In_Font("abc", 4098), 16);
    EXPECT_EQ(Get_Text_Pixel_Width("abc"), 21); // font 0 again
}

TEST(Timeout, RunsOnTheProgramClock) {
    Start_Timeout(1.0);
    EXPECT_EQ(Is_Timeout_Reached(), 0);
    YRDSleep(999);
    EXPECT_EQ(Is_Timeout_Reached(), 0);
    YRDSleep(1);
    EXPECT_EQ(Is_Timeout_Reached(), 1);
}

TEST(Umlauts, CodePagesAndEntities) {
    // Code page 850: Ä 142, Ö 153, Ü 154, ä 132, ö 148, ü 129, ß 225; ANSI 196 ... 223.
    EXPECT_STREQ(Convert_Umlauts_850_To_Ansi("\x8E\x99\x9A\x84\x94\x81\xE1x"),
                 "\xC4\xD6\xDC\xE4\xF6\xFC\xDFx");
    EXPECT_STREQ(Convert_Umlauts_Ansi_To_850("\xC4\xD6\xDC\xE4\xF6\xFC\xDFx"),
                 "\x8E\x99\x9A\x84\x94\x81\xE1x");
    EXPECT_STREQ(Convert_Umlauts_850_To_Html("Ma\xE1 \x84"), "Ma&szlig; &auml;");
    std::string many(200, '\xE1');
    std::string html = Convert_Umlauts_850_To_Html(many.c_str());
    EXPECT_LE(html.size(), 510u);
    EXPECT_EQ(html.size() % 7, 0u); // whole entities only
}

TEST(FileNames, RefusedFormsAndCharacters) {
    struct Case {
        const char *name;
        int valid;
    } cases[] = {{"...", 1}, {"", 1},     {"Pos 1.txt", 1}, {".", 0},  {"..", 0},
                 {"a/b", 0}, {"a\\b", 0}, {"c:x", 0},       {"a*", 0}, {"a?", 0},
                 {"a\"", 0}, {"<a", 0},   {"a>", 0},        {"a|b", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(Is_Valid_File_Name(c.name, 0), c.valid) << c.name;
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 0);
    EXPECT_EQ(Is_Valid_File_Name("..", 1), 0);
    EXPECT_EQ(Last_Platform_Call("Fill_Message"),
              "Fill_Message(\"Eine Datei darf weder '.' noch '..' heißen!\")");
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"), "Set_Message_Title(\"Dateiname\")");
}

TEST(AbortOutOfMemoryDeathTest, ShowsItsThreeLinesAndExitsZero) {
    test_files::Temp_Directory dir;
    std::string log = dir.Path() + "/log.txt";
    setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
    EXPECT_EXIT(Abort_Out_Of_Memory(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(test_files::Read_File(log), "MESSAGE Speicher\n"
                                          "| Die Aktion erfordert eine Speicherkapazität, die\n"
                                          "| vom Rechner zur Zeit nicht zur Verfügung gestellt\n"
                                          "| wird. Die Sitzung muß leider abgebrochen werden.\n"
                                          "= OK\n");
}

} // namespace
