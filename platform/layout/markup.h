// The in-line mark-up of a list text, split into pieces of one style: text, tab jumps and the
// small drawings of the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oli_layout {

// Style letters after the escape byte, as bits.
enum : unsigned {
    Style_Emphasis = 0x1,   // H
    Style_Secondary = 0x2,  // S
    Style_Stressed = 0x4,   // _
    Style_Key = 0x8,        // b
    Style_Head_Cell = 0x10, // u
    Style_Family = 0x20,    // s
    Style_Verdict = 0x40,   // B
    Style_Chapter = 0x80,   // @
};

enum Script { Script_Normal, Script_Index, Script_Exponent };

const int Default_Colour = -1;

struct Text_Piece {
    enum Kind { Text, Tab, Line, Rectangle };
    Kind kind = Text;
    std::string text;     // UTF-8
    size_t printed = 0;   // printed characters (one per byte of the list)
    unsigned style = 0;
    Script script = Script_Normal;
    int colour = Default_Colour; // 0xRRGGBB
    double values[4] = {0, 0, 0, 0}; // a line's or rectangle's x1 y1 x2 y2, -1 the current point
};

// One line of list text (code page 850) in pieces; the style starts plain at every line.
std::vector<Text_Piece> Parse_Markup(std::string_view text);

// The printed text alone (UTF-8), tabs as one blank: bookmark titles and table cells.
std::string Plain_Text(std::string_view text);

// The printed length of a text with mark-up, as the list writer counts it.
size_t Printed_Length(std::string_view text);

} // namespace oli_layout
