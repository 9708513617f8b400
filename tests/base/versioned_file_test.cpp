// Versioned data files: versions and structures, values present from a version
// on, texts with their blank bytes, long texts and comments.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "base/versioned_file.h"
#include "platform/recording.h"
#include "tests/support/message_boxes.h"

namespace {

// Returns a temporary file holding exactly these bytes, placed at its start for reading. The
// caller closes it, which also deletes it.
FILE *Stream(const std::string &text) {
    FILE *f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    return f;
}

// Reads the whole file from the start and leaves the position at the end, so a test must rewind
// before it parses the same stream.
std::string Content(FILE *f) {
    std::string text;
    rewind(f);
    // An int keeps the byte 0xFF distinct from EOF.
    int c;
    while ((c = fgetc(f)) != EOF)
        text += (char)c;
    return text;
}

// The status tells the cases apart: 0 accepted, 2 newer than the program, -1 a negative version, 1
// no readable number. A version equal to the program's is accepted.
TEST(VersionedFile, NewerFilesAreRefusedWithAMessage) {
    Clear_Platform_Calls();
    FILE *f = Stream(" 2.000000  # Datenversionsnummer\n");
    EXPECT_EQ(Read_Data_Version(f, 1.5), 2);
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 1);
    rewind(f);
    EXPECT_EQ(Read_Data_Version(f, 2.0), 0);
    EXPECT_DOUBLE_EQ(Get_Current_Data_Version(), 2.0);
    fclose(f);

    // A structure newer than the program is refused the same way; the depth stays raised
    // for the caller to end.
    Clear_Platform_Calls();
    f = Stream(" 1.0  # Datenversionsnummer\n 3.0 # Strukturversionsnummer\n 7\n");
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    // No stream is passed: the structure and value readers go on with the file last given to
    // Read_Data_Version.
    EXPECT_EQ(Read_Structure_Version(2.0), 2);
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 1);
    EXPECT_DOUBLE_EQ(Get_Current_Data_Version(), 3.0);
    End_Structure_Version();
    EXPECT_DOUBLE_EQ(Get_Current_Data_Version(), 1.0);
    fclose(f);

    f = Stream(" -1.0\n");
    EXPECT_EQ(Read_Data_Version(f, 3.0), -1);
    fclose(f);
    f = Stream("kein\n");
    EXPECT_EQ(Read_Data_Version(f, 3.0), 1);
    fclose(f);
}

TEST(VersionedFile, ValuesPresentFromAVersionOn) {
    FILE *f = Stream(" 2.0 # Datenversionsnummer\n 7 # Kommentar\n 8\n");
    ASSERT_EQ(Read_Data_Version(f, 3.0), 0);
    int i = 0;
    // The file has version 2.0, so a value present from 3 on takes the default, rounded half away
    // from zero for an int. Nothing is consumed, which is why the 7 is still there for the third
    // read.
    EXPECT_EQ(Read_Versioned_Value(&i, 'i', 3, 2.5), 0);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(Read_Versioned_Value(&i, 'i', 3, -2.5), 0);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(Read_Versioned_Value(&i, 'i', 2, 0), 0);
    EXPECT_EQ(i, 7);
    double d = 0;
    EXPECT_EQ(Read_Versioned_Value(&d, 'd', 2, 0), 0); // the comment line is skipped
    EXPECT_DOUBLE_EQ(d, 8);
    EXPECT_EQ(Read_Versioned_Value(&d, 'd', 2, 0), 1); // end of the file
    EXPECT_EQ(Read_Versioned_Value(&d, 'x', 2, 0), 1);
    fclose(f);

    f = Stream(" 3.0\n 5 6\n");
    ASSERT_EQ(Read_Data_Version(f, 3.0), 0);
    // This reader returns the value itself, not a status; the absent value gives 1.5 rounded to 2
    // and leaves the 5 unread.
    EXPECT_EQ(Read_Versioned_Int(4, 1.5), 2);
    EXPECT_EQ(Read_Versioned_Int(3, 1.5), 5);
    EXPECT_EQ(Read_Int_Value(), 6);
    fclose(f);
}

TEST(VersionedFile, TolerantTextVersionTest) {
    // The literal is split because the hex escape would otherwise take the b as a further digit.
    FILE *f = Stream(" 3.0\n a\x8C"
                     "b\n");
    ASSERT_EQ(Read_Data_Version(f, 3.0), 0);
    char text[DATA_WORD_SIZE];
    long start = Get_Data_File_Position();
    EXPECT_EQ(Read_Versioned_Value(text, 't', 3.004, 0), 0);
    EXPECT_STREQ(text, ""); // absent for the exact test
    // Going back to the saved position makes both readers judge the same bytes: 3.0 is below 3.004
    // for the exact test but close enough for the tolerant one.
    Set_Data_File_Position(start);
    EXPECT_EQ(Read_Versioned_Text(text, 3.004, "vorgabe"), 0);
    EXPECT_STREQ(text, "a b"); // present for the tolerant one
    EXPECT_EQ(Read_Versioned_Text(text, 3.1, "vorgabe"), 0);
    EXPECT_STREQ(text, "vorgabe");
    fclose(f);
}

TEST(VersionedFile, TextsWithBlanksAndTheEmptyMarker) {
    FILE *f = tmpfile();
    ASSERT_EQ(Write_Data_Version(f, 1.0), 0);
    EXPECT_EQ(Write_Structure_Version(2.0), 0);
    EXPECT_EQ(Write_Typed_Value("a b", 't'), 0);
    EXPECT_EQ(Write_Typed_Value("", 't'), 0);
    int i = 4;
    double d = 0.5;
    EXPECT_EQ(Write_Typed_Value(&i, 'i'), 0);
    EXPECT_EQ(Write_Typed_Value(&d, 'd'), 0);
    EXPECT_EQ(Write_Placeholder_Value('s'), 0);
    EXPECT_EQ(Write_Value_Line_End(), 0);
    EXPECT_EQ(Write_Data_Comment("Ende"), 0);
    // An unknown type letter fails and writes nothing, as the content compared next shows.
    EXPECT_EQ(Write_Typed_Value(&i, 'x'), 1);
    EXPECT_EQ(Content(f), " 1.000000  # Datenversionsnummer\n 2.000000 # Strukturversionsnummer\n"
                          " a\x8C"
                          "b  !\xA7$%&/()=?  4  5.000000e-01  *** \n# Ende\n");

    rewind(f);
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    ASSERT_EQ(Read_Structure_Version(2.0), 0);
    char text[DATA_WORD_SIZE];
    EXPECT_EQ(Read_Versioned_Value(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "a b");
    EXPECT_EQ(Read_Versioned_Value(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "");
    // Skipping must follow the order of writing: the int, the double, then the placeholder, which
    // counts as one word.
    EXPECT_EQ(Skip_Data_Value('i'), 0);
    EXPECT_EQ(Skip_Versioned_Value('d', 2.0), 0);
    EXPECT_EQ(Skip_Versioned_Value('s', 2.0), 0);
    EXPECT_EQ(Read_Structure_Version(2.0), 1); // nothing but a comment left
    // Each Read_Structure_Version call gets its end, the failed one included.
    End_Structure_Version();
    End_Structure_Version();
    EXPECT_DOUBLE_EQ(Get_Current_Data_Version(), 1.0);
    fclose(f);

    char blank[4] = "";
    // An empty text grows to one byte when encoded, so the buffer needs room for it; decoding that
    // single byte gives the empty text again, not a blank.
    EXPECT_EQ(Encode_Text_Blanks(blank), 1);
    EXPECT_EQ((unsigned char)blank[0], 0x8C);
    EXPECT_EQ(Decode_Text_Blanks(blank), 1);
    EXPECT_STREQ(blank, "");
}

TEST(VersionedFile, LongTexts) {
    FILE *f = tmpfile();
    ASSERT_EQ(Write_Data_Version(f, 1.0), 0);
    char *empty = nullptr;
    EXPECT_EQ(Write_Long_Text(&empty), 0);
    char line[] = "zwei\nZeilen mit  Blanks";
    char *text = line;
    EXPECT_EQ(Write_Long_Text(&text), 0);
    // The length in front, 23 bytes here, lets line feeds and double blanks stand unencoded. A
    // null text is written as length 0 and read back as null.
    EXPECT_EQ(Content(f), " 1.000000  # Datenversionsnummer\n 0 \n 23 zwei\nZeilen mit  Blanks\n");

    rewind(f);
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    char *read = nullptr;
    EXPECT_EQ(Read_Versioned_Long_Text(&read, 1.0, "x"), 0);
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(Read_Versioned_Long_Text(&read, 1.0, "x"), 0);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read, line);
    EXPECT_EQ(Read_Versioned_Long_Text(&read, 2.0, "vorgabe"), 0);
    EXPECT_STREQ(read, "vorgabe");
    // The text read belongs to the caller, who releases it with Free_Double_Array although it
    // holds characters.
    Free_Double_Array(&read);
    fclose(f);
}

// A length the file only claims fails the read instead of taking the memory.
TEST(VersionedFile, ClaimedLongTextLengthBeyondTheFile) {
    // The claimed length still fits a 32-bit int, so the number itself can be read and the failure
    // has to come from the few bytes that follow.
    FILE *f = Stream(" 1.0\n 2000000000 kurz\n");
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    char *read = nullptr;
    EXPECT_EQ(Read_Versioned_Long_Text(&read, 1.0, nullptr), 1);
    EXPECT_EQ(read, nullptr);
    fclose(f);
}

TEST(VersionedFile, WordsLongerThanTheBufferFail) {
    // The word has to stay longer than DATA_WORD_SIZE; raising that constant past 400 would need a
    // longer word here.
    std::string text = " 1.0\n " + std::string(400, 'w') + "\n";
    FILE *f = Stream(text);
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    char word[DATA_WORD_SIZE];
    EXPECT_EQ(Read_Versioned_Value(word, 's', 1.0, 0), 1);
    fclose(f);
}

TEST(VersionedFile, NestingIsBounded) {
    std::string text = " 1.0\n";
    for (int i = 0; i < 25; i++)
        text += " 1.0\n";
    FILE *f = Stream(text);
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    int ok = 0;
    for (int i = 0; i < 25; i++)
        if (Read_Structure_Version(1.0) == 0)
            ok++;
    // The data version takes one level itself, which leaves DATA_VERSION_DEPTH - 1 for structures.
    // The 25 attempts must exceed that number, or the limit is not reached.
    EXPECT_EQ(ok, DATA_VERSION_DEPTH - 1);
    for (int i = 0; i < 25; i++)
        End_Structure_Version();
    fclose(f);
}

} // namespace
