/*
 * Exercises the colour marks, the one-line status writers, the file version check and the in-place
 * text helpers of the list output. Status lines are written into a List_Capture, and Lines_Of
 * strips everything up to the format's "-1" before the comparison. The plain switch, the EC 3 flag
 * and Refresh_Mode are global state, so the fixture or the test itself sets them before the calls
 * that depend on them. Most checks are tables of cases run by one loop, so a new case is normally
 * one more row.
 */
#include "oli/result_marks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/run_mode.h"
#include "paragraph_capture.h"
#include "platform/recording.h"
#include "tests/support/message_boxes.h"

using oli_test::List_Capture;

namespace {

// Expected strings in this file are assembled from these five literals, and Colours_And_Marks ties
// the getters to them.
const std::string red = "╬{C 1 230 0 0}";
const std::string blue = "╬{C 1 40 140 255}";
const std::string violet = "╬{C 1 165 75 165}";
const std::string grey = "╬{C 1 110 110 110}";
const std::string reset = "╬{C 768}";

// The paragraph text of a list: the lines between the format's "-1" and the close.
std::string Lines_Of(List_Capture &out) {
    std::string text = out.Text();
    // The first "-1\n" counts, and the 3 skips its three characters: "x\n-1\nline\n" gives
    // "line\n". Without a match the whole text comes back, so a failed comparison shows what was
    // really written.
    size_t start = text.find("-1\n");
    return start == std::string::npos ? text : text.substr(start + 3);
}

class Result_Marks : public ::testing::Test {
  protected:
    // The switch and the flag outlive a test, so a value left by an earlier one would change the
    // expected strings here.
    void SetUp() override {
        oli_test::Reset_Paragraph_Writer();
        Set_Plain_Result_Marks(0);
        Ec3_Condition_Flag = 0;
    }
    void TearDown() override {
        oli_test::Reset_Paragraph_Writer();
        Set_Plain_Result_Marks(0);
    }
};

// The expected side is a std::string, so EXPECT_EQ compares characters and not pointers.
TEST_F(Result_Marks, Colours_And_Marks) {
    EXPECT_EQ(Get_Grey_Colour_Mark(), grey);
    EXPECT_EQ(Get_Violet_Colour_Mark(), violet);
    EXPECT_EQ(Get_Blue_Colour_Mark(), blue);
    EXPECT_EQ(Get_Red_Colour_Mark(), red);
    EXPECT_EQ(Get_Colour_Reset_Mark(), reset);
    EXPECT_EQ(Get_Ok_Mark(), blue + "╬Hok" + reset);
    EXPECT_EQ(Get_Not_Ok_Mark(), red + "╬Hnicht ok !!" + reset);
    EXPECT_EQ(Get_Ec3_Condition_Mark(), red + "EC 3-Bedingung !!" + reset);
    EXPECT_EQ(Get_Red_Exclamation_Mark(), red + "╬H!!" + reset);
    EXPECT_EQ(Get_Blue_Exclamation_Mark(), blue + "╬H!!" + reset);
    EXPECT_EQ(Get_Check_Passed_Text(), blue + "Nachweis erbracht" + reset);
    EXPECT_EQ(Get_Check_Failed_Text(), red + "Tragfähigkeit nicht gewährleistet !!" + reset);
    // Code page 850 bytes of the literal: ä = 0x84.
    EXPECT_NE(std::string(Get_Check_Failed_Text()).find("Tragf\x84hig"), std::string::npos);
}

// The switch empties the ready-made marks, while a wrapped text keeps its colour codes. The 201
// letters are one over the limit. Their empty result fits a fallback to the not-ok mark, which the
// switch has emptied as well.
TEST_F(Result_Marks, Plain_Switch_Empties_The_Marks_Not_The_Wrapped_Texts) {
    Set_Plain_Result_Marks(1);
    EXPECT_STREQ(Get_Ok_Mark(), "");
    EXPECT_STREQ(Get_Blue_Exclamation_Mark(), "");
    EXPECT_EQ(Get_Grey_Text("x"), grey + "x" + reset);
    EXPECT_STREQ(Get_Grey_Text(std::string(201, 'a').c_str()), "");
}

TEST_F(Result_Marks, Wrapped_Texts_And_Their_Limit) {
    EXPECT_EQ(Get_Red_Emphasised_Text("Fehler"), red + "╬HFehler !!" + reset);
    EXPECT_EQ(Get_Violet_Text("Hinweis"), violet + "Hinweis" + reset);
    // 200 is the last accepted length and counts the text alone, without the colour codes. One
    // character more and the text is not cut but replaced as a whole by the not-ok mark.
    std::string s200(200, 'a');
    EXPECT_EQ(Get_Violet_Text(s200.c_str()), violet + s200 + reset);
    EXPECT_EQ(Get_Violet_Text((s200 + "b").c_str()), red + "╬Hnicht ok !!" + reset);
    // Each wrapper has one buffer: the second call overwrites the first result.
    const char *first = Get_Red_Emphasised_Text("eins");
    // A caller that needs both texts at once must copy the first before this call.
    const char *second = Get_Red_Emphasised_Text("zwei");
    EXPECT_STREQ(first, second);
    EXPECT_EQ(first, red + "╬Hzwei !!" + reset);
}

TEST_F(Result_Marks, Limit_Signs_With_Tolerance) {
    // The same value is judged from two sides: above the limit the upper sign is red and the lower
    // one plain, below it the other way round. A difference of 0.0005 still counts as equal, while
    // 0.0011 above or 0.002 below does not.
    struct Case {
        double value;
        std::string upper, lower;
    } cases[] = {
        {1.0005, "=", "="},
        {1.0011, red + "╬H>╬r" + reset, ">"},
        {0.9995, "=", "="},
        {0.998, "<", red + "╬H<╬r" + reset},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Get_Upper_Limit_Sign(c.value, 1.0), c.upper) << c.value;
        EXPECT_EQ(Get_Lower_Limit_Sign(c.value, 1.0), c.lower) << c.value;
    }
}

TEST_F(Result_Marks, Status_Lines) {
    struct Case {
        // The writers share one signature, so a single table can drive them all. An empty argument
        // also drops the blank or punctuation that would join it to the sentence: "Mpl" gives
        // "Berechnung Mpl !!", an empty text "Berechnung !!".
        int (*write)(FILE *, const char *);
        const char *argument;
        std::string line;
    } cases[] = {
        {Write_Calculation_Error_Line, "",
         " ╬H" + red + "Fehler bei der Berechnung !!" + reset + "\n"},
        {Write_Calculation_Error_Line, "Mpl",
         " ╬H" + red + "Fehler bei der Berechnung Mpl !!" + reset + "\n"},
        {Write_Check_Impossible_Line, "",
         " ╬HDer Nachweis konnte nicht erbracht werden " + red + "╬H!!" + reset + "\n"},
        {Write_Check_Impossible_Line, "5.2",
         " ╬HDer Nachweis konnte nicht erbracht werden, s. 5.2 " + red + "╬H!!" + reset + "\n"},
        {Write_Red_Warning_Line, "Achtung", " " + red + "Achtung !!" + reset + "\n"},
        {Write_Not_Calculated_Line, "",
         " Berechnung nicht durchgeführt " + blue + "╬H!!" + reset + "\n"},
        {Write_Not_Calculated_Line, "Beulen",
         " Beulen: Berechnung nicht durchgeführt " + blue + "╬H!!" + reset + "\n"},
        {Write_Data_Check_Error_Line, "", " " + red + "Fehler beim Datencheck  !" + reset + "\n"},
        {Write_Data_Check_Error_Line, "Profil",
         " " + red + "Fehler beim Datencheck Profil  !" + reset + "\n"},
        {Write_Violet_Note_Line, "Hinweis", " " + violet + "Hinweis !" + reset + "\n"},
        {Write_Ok_Line, "Nachweis", " Nachweis  " + blue + "╬Hok" + reset + "\n"},
        // A per cent sign in the argument is text, not a conversion.
        {Write_Red_Warning_Line, "100%s", " " + red + "100%s !!" + reset + "\n"},
    };
    for (const Case &c : cases) {
        // A fresh capture for each case keeps the lines of earlier cases out of the comparison.
        List_Capture out;
        EXPECT_EQ(c.write(out.list, c.argument), 0);
        EXPECT_EQ(Lines_Of(out), c.line) << c.argument;
        // A null list also gives 0, so the return value does not tell whether a line was written.
        EXPECT_EQ(c.write(nullptr, c.argument), 0);
        // Closed only after the comparison, because Lines_Of expects text without the close, and
        // while the stream of this capture still exists.
        Close_Oli_Paragraph(out.list);
    }
}

// The flag works as a one-time request. With 0 nothing is written, not even the opening of a
// paragraph; with 1 the first call writes the line and clears the flag, so the second adds
// nothing.
TEST_F(Result_Marks, Ec3_Condition_Warning_Once_Per_Flag) {
    List_Capture out;
    Write_Ec3_Condition_Warning(out.list);
    EXPECT_EQ(out.Text(), "");
    Ec3_Condition_Flag = 1;
    Write_Ec3_Condition_Warning(out.list);
    Write_Ec3_Condition_Warning(out.list);
    EXPECT_EQ(Lines_Of(out),
              " " + red + "Bedingung nach EC 3-1-8 sollte eingehalten werden !!" + reset + "\n");
    EXPECT_EQ(Ec3_Condition_Flag, 0);
}

TEST(Result_Mark_Numbers, Eighteen_And_Twenty_Four) {
    double first = 0, second = 0;
    Get_Result_Mark_Numbers(&first, &second);
    EXPECT_EQ(first, 18.0);
    EXPECT_EQ(second, 24.0);
    // Passes by returning: two null pointers are accepted.
    Get_Result_Mark_Numbers(nullptr, nullptr);
}

TEST(File_Version, Newer_Records_Are_Refused_With_A_Message_Outside_Refresh) {
    struct Case {
        // Only a record newer than the program is refused: 7 against 7 and 3 against 7 give 1, 8
        // against 7 gives 0. The refusal does not depend on the message, so silent cases return 0
        // too. Kind 0 speaks of the input file, kind 1 of the import file.
        int found, program, kind, refresh;
        int result;
        const char *message; // the message box, title and lines, or null for none
    } cases[] = {
        {7, 7, 0, 0, 1, nullptr},
        {3, 7, 1, 0, 1, nullptr},
        {8, 7, 0, 1, 0, nullptr}, // refresh mode: silent
        {8, 7, 2, 0, 0, nullptr}, // kind 2: silent
        {8, 7, 0, 0, 0,
         "Dateiversion|!! ACHTUNG !!|Die Eingabedatei ist aktueller als die Programmversion"
         "|Bitte aktualisieren Sie das Programm."},
        {8, 7, 1, 0, 0,
         "Dateiversion|!! ACHTUNG !!|Die Importdatei ist aktueller als die Programmversion"
         "|Bitte fordern Sie eine neue Programmversion an."},
    };
    // EXPECT macros carry on after a failure, so the restore at the end is reached even when a
    // case fails.
    int saved_refresh = Refresh_Mode;
    for (const Case &c : cases) {
        // Without this the last case would also find the box shown by the case before it.
        Clear_Platform_Calls();
        Refresh_Mode = c.refresh;
        EXPECT_EQ(Check_File_Version(c.found, c.program, c.kind), c.result) << c.found;
        if (c.message)
            EXPECT_EQ(test_files::Shown_Message_Boxes(), std::vector<std::string>{c.message});
        else
            EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 0);
    }
    Refresh_Mode = saved_refresh;
}

TEST(Stored_Texts, Tilde_And_Blank) {
    struct Case {
        const char *in, *out;
        // Tells whether anything but blanks is left: "~~~" is converted and still gives 0.
        int result;
    } cases[] = {
        {"~~~", "   ", 0},
        {"", "", 0},
        {"a~b", "a b", 1},
        {"~x", " x", 1},
    };
    for (const Case &c : cases) {
        // strcpy does not check the size, so a new input may have at most 15 characters.
        char text[16];
        strcpy(text, c.in);
        EXPECT_EQ(Tilde_To_Blank(text), c.result) << c.in;
        EXPECT_STREQ(text, c.out);
    }
    char text[] = " a b ";
    EXPECT_EQ(Blank_To_Tilde(text), 1);
    EXPECT_STREQ(text, "~a~b~");
}

TEST(Stored_Texts, Trim_Remove_Pad_Upper) {
    // The two results differ for a text of blanks only: Trim_Blanks gives 1 although nothing is
    // left, Remove_All_Blanks gives 0.
    struct Case {
        const char *in, *trimmed;
        int trim_result;
        const char *removed;
        int remove_result;
    } cases[] = {
        {"", "", 0, "", 0},
        {"   ", "", 1, "", 0},
        {"  a b  ", "a b", 1, "ab", 1},
    };
    for (const Case &c : cases) {
        char text[16];
        strcpy(text, c.in);
        EXPECT_EQ(Trim_Blanks(text), c.trim_result) << '"' << c.in << '"';
        EXPECT_STREQ(text, c.trimmed);
        // Trim_Blanks worked in place, so the input has to be copied again.
        strcpy(text, c.in);
        EXPECT_EQ(Remove_All_Blanks(text), c.remove_result);
        EXPECT_STREQ(text, c.removed);
    }

    // The length includes the terminator: 10 cuts twelve letters to nine, and 6 fills "ab" up to
    // five characters.
    char pad[16] = "abcdefghijkl";
    Pad_With_Blanks(pad, 10);
    EXPECT_STREQ(pad, "abcdefghi");
    char shorter[8] = "ab";
    Pad_With_Blanks(shorter, 6);
    EXPECT_STREQ(shorter, "ab   ");
    Pad_With_Blanks(nullptr, 6);

    // Only the plain letters change; the umlaut keeps its byte.
    char upper[] = "s235 jr ä";
    Upper_Case_String(upper);
    EXPECT_STREQ(upper, "S235 JR ä");
}

} // namespace
