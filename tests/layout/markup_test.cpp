// The list's characters in Unicode and its in-line mark-up split into styled pieces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
        // The letters of the formulas beyond the code page's: the slip factor and the
        // stiffness modification's exponent base, the concrete annex's nu, theta and alpha,
        // the plate buckling's xi, Phi and chi, the T-stub's weights, the joint's rotation.
        {0xC6, u8"μ"}, {0xC7, u8"ν"}, {0xB0, u8"θ"}, {0xE0, u8"α"}, {0xD1, u8"ξ"},
        {0xA5, u8"Φ"}, {0xA2, u8"χ"}, {0xBD, u8"δ"}, {0xDA, u8"φ"}, {0x87, u8"⊥"},
        {0x86, u8"∥"}, {0xB8, u8"ψ"}, {0xD2, u8"ψ"}, {0xD3, u8"ζ"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Cp850_To_Utf8(std::string(1, char(c.byte))), U8(c.shown)) << int(c.byte);
}

// Every byte above 0x7F of every list the tests keep is either a letter or sign of German
// text, which the code page shows as it is meant, the mark-up's escape, or a glyph of the list font: a byte the
// writers use as a symbol but the layout shows as the code page's letter ("ã" for mu) fails.
TEST(Layout_Characters, EverySymbolByteOfTheListsHasItsGlyph) {
    const std::u32string plain = U"äöüÄÖÜß°²«»½§±";
    auto symbol = [](char32_t c) {
        return (c >= 0x0391 && c <= 0x03D1) || (c >= 0x2200 && c <= 0x2300) || c == 0x2030 ||
               c == 0x21D2 || c == 0x00B3;
    };
    std::map<unsigned char, std::string> unmapped; // byte, the first list holding it
    int lists = 0;
    for (const auto &folder :
         std::filesystem::directory_iterator(std::string(STAHL_SOURCE_DIR) + "/tests")) {
        std::filesystem::path data = folder.path() / "data";
        if (!std::filesystem::is_directory(data))
            continue;
        for (const auto &file : std::filesystem::directory_iterator(data)) {
            std::string extension = file.path().extension().string();
            if (extension != ".oli" && extension != ".OLI")
                continue;
            ++lists;
            std::ifstream in(file.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (unsigned char b : bytes) {
                if (b < 0x80 || b == 0xCE) // 0xCE: the mark-up's escape
                    continue;
                char32_t shown = Cp850_Character(b);
                if (plain.find(shown) == std::u32string::npos && !symbol(shown))
                    unmapped.emplace(b, file.path().filename().string());
            }
        }
    }
    EXPECT_GE(lists, 50);
    for (const auto &[byte, list] : unmapped)
        ADD_FAILURE() << "byte 0x" << std::hex << int(byte) << " of " << list
                      << " has no glyph of the list font";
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
