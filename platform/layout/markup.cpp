/*
 * Splits code page 850 text with embedded escape marks into pieces of UTF-8 text, tabs and
 * drawings. Parse_Markup walks the bytes once, gathering characters in a current piece that also
 * carries the colour, style and script in force, and closes that piece when one of these changes
 * or something else comes between. Plain_Text and Printed_Length run the same parser, so they skip
 * the same marks.
 */
#include "platform/layout/markup.h"

#include "platform/layout/cp850.h"
#include "platform/layout/list_reader.h"

namespace oli_layout {

static const unsigned char Escape = 0xCE;

// The blank-separated numbers of a group, at most max of them; false on a word that is none.
static bool _Group_Numbers(std::string_view text, double *values, int max, int &count) {
    count = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i == start)
            break;
        // The count is tested before the write, so a number too many gives false and never lands
        // behind the array.
        if (count == max || !Parse_Number(text.substr(start, i - start), values[count]))
            return false;
        ++count;
    }
    return true;
}

// "C 1 r g b" or "C 768": the colour, or Default_Colour; false for other groups.
static bool _Colour_Group(const std::string &group, int &colour) {
    if (group.size() < 2 || group[0] != 'C')
        return false;
    double v[4];
    int count = 0;
    if (!_Group_Numbers(std::string_view(group).substr(1), v, 4, count))
        return false;
    if (count == 4 && v[0] == 1) {
        // Clamping keeps each part within its eight bits; 300 would otherwise spill into its
        // neighbour. "C 1 255 128 0" gives 0xFF8000.
        auto clamp = [](double x) { return x < 0 ? 0 : x > 255 ? 255 : int(x); };
        colour = clamp(v[1]) << 16 | clamp(v[2]) << 8 | clamp(v[3]);
        return true;
    }
    // Any other group with one to four numbers goes back to the default colour.
    if (count >= 1) {
        colour = Default_Colour;
        return true;
    }
    return false;
}

// An escape, a letter and four numbers: " ╬L 0 x1 y1 x2 y2 " or " ╬R n x1 y1 x2 y2 ".
static bool _Drawing_Group(const std::string &group, Text_Piece &piece) {
    size_t i = 0;
    while (i < group.size() && group[i] == ' ')
        ++i;
    if (i + 1 >= group.size() || (unsigned char)group[i] != Escape)
        return false;
    char letter = group[i + 1];
    if (letter != 'L' && letter != 'R')
        return false;
    // Five numbers are required, but the first is not kept: values takes the last four.
    double v[5];
    int count = 0;
    if (!_Group_Numbers(std::string_view(group).substr(i + 2), v, 5, count) || count != 5)
        return false;
    piece.kind = letter == 'L' ? Text_Piece::Line : Text_Piece::Rectangle;
    for (int k = 0; k < 4; ++k)
        piece.values[k] = v[k + 1];
    return true;
}

std::vector<Text_Piece> Parse_Markup(std::string_view text) {
    std::vector<Text_Piece> pieces;
    Text_Piece current;
    // Must run before the colour, style or script changes, or the text gathered so far would take
    // on the new look. It empties only the text and its count; the look carries over to the next
    // piece.
    auto flush = [&]() {
        if (!current.text.empty())
            pieces.push_back(current);
        current.text.clear();
        current.printed = 0;
    };
    size_t i = 0;
    while (i < text.size()) {
        unsigned char byte = text[i];
        if (byte != Escape) {
            Append_Utf8(current.text, Cp850_Character(byte));
            // Counts source characters, since one of them may take several bytes in UTF-8.
            ++current.printed;
            ++i;
            continue;
        }
        if (i + 1 >= text.size())
            break; // an escape at the end ends the text
        char letter = text[i + 1];
        i += 2;
        if (letter == '{') {
            // A drawing group holds an escape of its own; jumping to the brace keeps the main loop
            // from seeing it.
            size_t close = text.find('}', i);
            if (close == std::string_view::npos)
                break; // an open group ends the text
            std::string group(text.substr(i, close - i));
            i = close + 1;
            int colour = 0;
            Text_Piece drawing;
            if (_Colour_Group(group, colour)) {
                flush();
                current.colour = colour;
            } else if (_Drawing_Group(group, drawing)) {
                flush();
                drawing.colour = current.colour;
                pieces.push_back(drawing);
            }
            continue;
        }
        unsigned set = 0;
        switch (letter) {
        // Takes back all styles and the script, but the colour stays until another colour group.
        case 'r':
            flush();
            current.style = 0;
            current.script = Script_Normal;
            continue;
        case '\\':
            flush();
            current.script = Script_Index;
            continue;
        case '/':
            flush();
            current.script = Script_Exponent;
            continue;
        case 't': {
            flush();
            Text_Piece tab;
            tab.kind = Text_Piece::Tab;
            pieces.push_back(tab);
            continue;
        }
        case 'H': set = Style_Emphasis; break;
        case 'S': set = Style_Secondary; break;
        case '_': set = Style_Stressed; break;
        case 'b': set = Style_Key; break;
        case 'u': set = Style_Head_Cell; break;
        case 's': set = Style_Family; break;
        case 'B': set = Style_Verdict; break;
        case '@': set = Style_Chapter; break;
        default: continue; // a letter this layout does not know prints nothing
        }
        // Styles add up until 'r'. Setting one that is already on does not split the text.
        if (!(current.style & set)) {
            flush();
            current.style |= set;
        }
    }
    flush();
    return pieces;
}

// A tab becomes one blank, and lines and rectangles leave nothing.
std::string Plain_Text(std::string_view text) {
    std::string out;
    for (const Text_Piece &piece : Parse_Markup(text)) {
        if (piece.kind == Text_Piece::Text)
            out += piece.text;
        else if (piece.kind == Text_Piece::Tab)
            out += ' ';
    }
    return out;
}

// Sums the counts kept by the parser, not the size of the UTF-8 text, so an accented letter counts
// as one.
size_t Printed_Length(std::string_view text) {
    size_t n = 0;
    for (const Text_Piece &piece : Parse_Markup(text))
        n += piece.printed;
    return n;
}

} // namespace oli_layout
