// The list's characters in Unicode and its in-line mark-up split into styled pieces.
#include <gtest/gtest.h>

#include <string>

#include "platform/layout/cp850.h"
#include "platform/layout/markup.h"

namespace {

using namespace oli_layout;

std::string U8(const char8_t *text) { return reinterpret_cast<const char *>(text); }

// The literals below are code page 850 in the program (its execution character set).
TEST(Layout_Characters, GermanTextAndTheListFontSignsBecomeUnicode) {
    EXPECT_EQ(Cp850_To_Utf8("Träger-Stützenverbindung, Schweißnähte, Maß"),
              U8(u8"Träger-Stützenverbindung, Schweißnähte, Maß"));
    struct Case {
        unsigned char byte;
        const char8_t *shown;
    } cases[] = {
        {0xF3, u8"≤"}, {0xF2, u8"≥"}, {0xBA, u8"α"}, {0xCC, u8"σ"}, {0xD6, u8"τ"},
        {0xB2, u8"Σ"}, {0x88, u8"⇒"}, {0xA3, u8"Δ"}, {0xC0, u8"γ"}, {0xF8, u8"°"},
        {0xE6, u8"µ"}, {0x81, u8"ü"}, {0xE1, u8"ß"}, {0x15, u8"§"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Cp850_To_Utf8(std::string(1, char(c.byte))), U8(c.shown)) << int(c.byte);
}

TEST(Layout_Markup, IndexExponentAndResetMakePiecesOfTheirScript) {
    auto pieces = Parse_Markup("M╬\\j,Rd╬r = 4 cm╬/4╬r.");
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0].text, "M");
    EXPECT_EQ(pieces[0].script, Script_Normal);
    EXPECT_EQ(pieces[1].text, "j,Rd");
    EXPECT_EQ(pieces[1].script, Script_Index);
    EXPECT_EQ(pieces[2].text, " = 4 cm");
    EXPECT_EQ(pieces[3].text, "4");
    EXPECT_EQ(pieces[3].script, Script_Exponent);
    EXPECT_EQ(pieces[4].text, ".");
    EXPECT_EQ(pieces[4].script, Script_Normal);
}

TEST(Layout_Markup, StylesColoursAndTabs) {
    auto pieces = Parse_Markup("╬@1.╬tNachweise ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}╬r Ende");
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0].style, unsigned(Style_Chapter));
    EXPECT_EQ(pieces[1].kind, Text_Piece::Tab);
    EXPECT_EQ(pieces[2].text, "Nachweise ");
    EXPECT_EQ(pieces[3].text, "nicht ok !!");
    EXPECT_EQ(pieces[3].colour, 0xE60000);
    EXPECT_EQ(pieces[3].style, unsigned(Style_Chapter | Style_Emphasis));
    EXPECT_EQ(pieces[4].text, " Ende");
    EXPECT_EQ(pieces[4].colour, Default_Colour);
    EXPECT_EQ(pieces[4].style, 0u);
}

TEST(Layout_Markup, DrawingGroupsInTheText) {
    auto pieces = Parse_Markup("a ╬{╬L 0 -1 -1 2.5 0.3 } b ╬{╬R 1 0 0 1 1 }");
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[1].kind, Text_Piece::Line);
    EXPECT_EQ(pieces[1].values[0], -1);
    EXPECT_EQ(pieces[1].values[2], 2.5);
    EXPECT_EQ(pieces[1].values[3], 0.3);
    EXPECT_EQ(pieces[3].kind, Text_Piece::Rectangle);
    EXPECT_EQ(pieces[3].values[2], 1);
}

// The printed length as the list writer counts it.
TEST(Layout_Markup, PrintedLengthSkipsCommandsAndGroups) {
    struct Case {
        const char *text;
        size_t length;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"M╬\\j,Rd╬r", 5},
        {"╬{C 1 40 140 255}╬Hok╬{C 768}", 2},
        {"ab╬", 2},          // an escape at the end ends the text
        {"ab╬{C 1 2 3", 2},  // so does an open group
        {"a╬xb", 2},         // an unknown letter prints nothing
        {"\xF3 3", 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Printed_Length(c.text), c.length) << c.text;
    EXPECT_EQ(Plain_Text("╬@1.1.╬tBemessungsgrößen"), U8(u8"1.1. Bemessungsgrößen"));
}

} // namespace
