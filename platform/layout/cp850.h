// Code page 850 as the list font shows it: the text of a list turned into UTF-8 for the PDF.
#pragma once

#include <string>
#include <string_view>

namespace oli_layout {

// The character the list font shows for one byte: the code page's, except the bytes the font
// draws as Greek letters and signs (0xF2 and 0xF3 the greater-or-equal and less-or-equal
// signs of the result lines, 0xBA alpha, 0xCC sigma, 0x88 the result arrow, ...); the three
// control bytes the program prints as symbols keep them.
char32_t Cp850_Character(unsigned char byte);

// Appends the UTF-8 form of one character.
void Append_Utf8(std::string &out, char32_t c);

// The whole text in UTF-8, byte by byte.
std::string Cp850_To_Utf8(std::string_view text);

} // namespace oli_layout
