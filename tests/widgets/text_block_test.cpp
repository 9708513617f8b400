// Text blocks: the file form byte for byte, reading back, damaged blocks and the long «» strings.
#include "widgets/text_block.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_files.h"

using test_files::Text_Stream;
using test_files::Written;

namespace {

// Compares the bytes the writer puts out with expected ones and feeds hand-made bytes to the
// reader, so a mistake in one direction cannot hide one in the other. A block is "TXB" with the
// character count and a line feed, then chunks of up to 100 characters, each between « (0xAE) and
// » (0xAF) and followed by a line feed. Texts that come back from reading or copying are handed to
// Free_Text_Block by the caller.
std::string Block_Of(const char *text) {
    return Written([&](FILE *f) { Write_Text_Block(f, text); });
}

// Reads a block from the bytes; the text as a string and whether one came back.
std::string Read_Back(const std::string &bytes, bool *present = nullptr) {
    Text_Stream in(bytes);
    char *text = Read_Text_Block(in.file);
    if (present)
        *present = text != nullptr;
    // Null and an empty text both become "" here, so a test that must tell them apart has to pass
    // present.
    std::string result = text ? text : "";
    Free_Text_Block(text);
    return result;
}

TEST(TextBlock, WritesTheFileFormByteForByte) {
    struct Case {
        const char *what;
        std::string text;
        // The literals are split after the hex escapes because an escape takes in the hex digits
        // behind it: "\x01" directly followed by c would be read as 0x1c.
        std::string bytes;
    } cases[] = {
        {"line break as 0x01", "ab\nc",
         "TXB4\n\xAE"
         "ab\x01"
         "c\xAF\n"},
        {"final line break kept", "x\n",
         "TXB2\n\xAE"
         "x\x01\xAF\n"},
        {"exactly one chunk", std::string(100, 'a'),
         "TXB100\n\xAE" + std::string(100, 'a') + "\xAF\n"},
        {"101 characters: 100 and 1", std::string(101, 'b'),
         "TXB101\n\xAE" + std::string(100, 'b') +
             "\xAF\n\xAE"
             "b\xAF\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Block_Of(c.text.c_str()), c.bytes) << c.what;
        EXPECT_EQ(Read_Back(c.bytes), c.text) << c.what;
    }
}

// A typed » (0xAF) used to end its chunk: the reader found no « behind it and dropped the
// rest of the remark. It is written as '>' and everything after it comes back.
TEST(TextBlock, ClosingGuillemetInTheTextKeepsTheRest) {
    const std::string text = "Stütze \xAE"
                             "A\xAF"
                             " geprüft\nzweite Zeile " +
                             std::string(120, 'x');
    const std::string bytes = Block_Of(text.c_str());
    // The count in the head is that of the original text, as » becomes '>' one for one and a line
    // break becomes a single 0x01. An inner « is written unchanged.
    const std::string head = "TXB" + std::to_string(text.size()) +
                             "\n\xAE"
                             "Stütze \xAE"
                             "A> geprüft\x01";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    std::string expected = text;
    expected[expected.find('\xAF')] = '>';
    EXPECT_EQ(Read_Back(bytes), expected);
}

TEST(TextBlock, NullAndEmptyWriteLengthZeroAndReadBackNull) {
    for (const char *text : {(const char *)nullptr, ""}) {
        std::string bytes = Block_Of(text);
        EXPECT_EQ(bytes, "TXB0\n");
        // Starts as true so that the false expected below can only come from the reader.
        bool present = true;
        Read_Back(bytes, &present);
        EXPECT_FALSE(present);
    }
    // The writer returns the number of bytes written: "TXB0" and the line feed make 5.
    EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(Write_Text_Block(f, nullptr), 5); }), "TXB0\n");
}

TEST(TextBlock, DamagedBlocksReadSafely) {
    struct Case {
        const char *what;
        std::string bytes;
        // A block with a usable length yields a text even when it has no chunks, namely an empty
        // one; a bad head or a length below zero yields null.
        bool present;
        std::string text;
    } cases[] = {
        {"blanks and line feeds before",
         " \n \nTXB2\n\xAE"
         "ab\xAF\n",
         true, "ab"},
        {"promises more than its chunks",
         "TXB10\n\xAE"
         "abc\xAF\n",
         true, "abc"},
        {"chunks beyond the length are not kept",
         "TXB3\n\xAE"
         "abcdef\xAF\n\xAE"
         "gh\xAF\n",
         true, "abc"},
        {"no chunk at all", "TXB3\nxyz", true, ""},
        {"tab before T", "\tTXB2\n", false, ""},
        {"another letter", "UXB2\n", false, ""},
        {"negative length",
         "TXB-4\n\xAE"
         "ab\xAF\n",
         false, ""},
        {"no number", "TXBx\n", false, ""},
        {"end of file", "", false, ""},
        {"huge length stays bounded",
         "TXB2000000000\n\xAE"
         "ab\xAF\n",
         true, "ab"},
    };
    for (const Case &c : cases) {
        bool present = false;
        std::string text = c.bytes.empty() ? "" : Read_Back(c.bytes, &present);
        EXPECT_EQ(present, c.present) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

// The block announces 600 characters, so the length is not what stops the reader. One chunk gives
// at most 255; the other 45 q and the » are still in the stream where the next « would have to be,
// so "more" is not reached.
TEST(TextBlock, ChunkOfThreeHundredEndsTheBlockAfter255) {
    std::string bytes = "TXB600\n\xAE" + std::string(300, 'q') +
                        "\xAF\n\xAE"
                        "more\xAF\n";
    EXPECT_EQ(Read_Back(bytes), std::string(255, 'q'));
}

TEST(TextBlock, LongQuotedStrings) {
    struct Case {
        const char *what;
        std::string bytes;
        // The number of characters stored, or -1 if the first character after blanks, tabs and
        // line feeds is not «. That character is used up, which is why rest begins at the « behind
        // it.
        int result;
        std::string stored, rest;
    } cases[] = {
        {"empty",
         "\xAE\xAF"
         "x",
         0, "", "x"},
        {"white space before",
         " \t\n\xAE"
         "ab\xAF\n",
         2, "ab", "\n"},
        {"carriage return is no white space",
         "\r\xAE"
         "ab\xAF",
         -1, "",
         "\xAE"
         "ab\xAF"},
        {"another character consumed",
         "x\xAE"
         "ab\xAF",
         -1, "",
         "\xAE"
         "ab\xAF"},
        {"end of file ends the string",
         "\xAE"
         "abc",
         3, "abc", ""},
        {"255 with its closing mark",
         "\xAE" + std::string(255, 'z') +
             "\xAF"
             "r",
         255, std::string(255, 'z'), "r"},
        {"longer: the rest stays", "\xAE" + std::string(257, 'z') + "\xAF", 255,
         std::string(255, 'z'), "zz\xAF"},
    };
    for (const Case &c : cases) {
        Text_Stream in(c.bytes);
        // One more than the longest string, for the terminator. The buffer is not preset, so the
        // reader has to terminate it even when it returns -1.
        char buffer[LONG_QUOTED_STRING_LENGTH + 1];
        EXPECT_EQ(Read_Long_Quoted_String(in.file, buffer), c.result) << c.what;
        EXPECT_EQ(std::string(buffer), c.stored) << c.what;
        EXPECT_EQ(in.Rest(), c.rest) << c.what;
    }
}

TEST(TextBlock, CopySizeAndFree) {
    char *copy = Copy_Text_Block(nullptr, 8);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "\n");
    // Index 8 is still part of the block: a length of 8 leaves room for 8 characters and the
    // terminator.
    for (int i = 1; i <= 8; i++)
        EXPECT_EQ(copy[i], '\0');
    EXPECT_EQ(Free_Text_Block(copy), nullptr);

    copy = Copy_Text_Block("abcdef", 3);
    EXPECT_STREQ(copy, "abc");
    // The size counts the terminator: 3 characters and 1.
    EXPECT_EQ(Get_Text_Block_Size(copy), 4);
    Free_Text_Block(copy);
    // With length 0 there is no room for the line feed that a null source gave above.
    copy = Copy_Text_Block(nullptr, 0);
    EXPECT_STREQ(copy, "");
    Free_Text_Block(copy);
    EXPECT_EQ(Copy_Text_Block("abc", -1), nullptr);
    EXPECT_EQ(Get_Text_Block_Size(nullptr), 0);
    EXPECT_EQ(Free_Text_Block(nullptr), nullptr);
}

} // namespace
