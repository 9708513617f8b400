/*
 * Pulls one item after another out of a line-based output list, held in a file or in memory.
 * next() fetches lines through read_line, chooses a branch by the directive word and by state_,
 * and passes blocks to readers that consume just the lines their block owns. state_ separates the
 * top of the list, where directives open blocks, from the inside of a paragraph, where lines are
 * text. A block reader that meets bad input calls fail(), which ends reading for good. Words are
 * converted by small strict parsers that accept a word only as a whole.
 */
#include "platform/layout/list_reader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace oli_layout {

// Bounds that keep a damaged list from asking for unbounded memory.
static const size_t Max_Line = 1 << 20;
static const int Max_Tab_Stops = 100;
static const int Max_Title_Lines = 1000;
static const int Max_Columns = 1000;
static const size_t Max_Table_Rows = 100000;
static const size_t Max_Block_Values = 4000000;
// Compared with the announced corner count before further corner lines are read; 200000 corners
// mean a record of 400001 values, the count itself included.
static const int Max_Corners = 200000;
static const size_t Max_Picture_Bytes = 16 << 20; // of a block; more pictures are skipped

static const unsigned char Open_Quote = 0xAE;  // «
static const unsigned char Close_Quote = 0xAF; // »

// The words are views into the given line, so they are void once its string is filled again;
// callers split anew after reading a line. " 2  0.3" gives "2" and "0.3", and a line of blanks
// gives no words.
static std::vector<std::string_view> _Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// std::from_chars takes a minus but no plus, so a plus is removed first. It also stops quietly at
// the first character it cannot use: "12x" leaves 12 in value, and only the comparison of end with
// the word's end turns it down. Use value only after true.
static bool _To_Long(std::string_view word, long &value, int base = 10) {
    if (!word.empty() && word[0] == '+')
        word.remove_prefix(1);
    if (word.empty())
        return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    return ec == std::errc() && end == word.data() + word.size();
}

static bool _To_Int(std::string_view word, int &value) {
    long v = 0;
    // Where long has 64 bits, 3000000000 parses well and is stopped only here, before the cast.
    // The smallest number accepted is -2147483647.
    if (!_To_Long(word, v) || v < -2147483647L || v > 2147483647L)
        return false;
    value = int(v);
    return true;
}

// The prefix and at least one digit are required: "0x1004" gives 4100, while a bare "1004" is
// refused. The result is never negative, so flag words can be tested bit by bit.
static bool _To_Hex(std::string_view word, int &value) {
    if (word.size() < 3 || word[0] != '0' || (word[1] != 'x' && word[1] != 'X'))
        return false;
    long v = 0;
    if (!_To_Long(word.substr(2), v, 16) || v < 0 || v > 0x7FFFFFFFL)
        return false;
    value = int(v);
    return true;
}

// A finite number in the form the lists are written in, whatever the locale.
bool Parse_Number(std::string_view word, double &value) {
    if (!word.empty() && word[0] == '+')
        word.remove_prefix(1);
    if (word.empty() || word.size() > 60)
        return false;
    // "1,5" and "1.5cm" fail because parsing ends before the word does, and "1e400" fails as out
    // of range. "inf" and "nan" do parse, hence the test for a finite value, which lets callers
    // compare and round without meeting either.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value,
                                     std::chars_format::general);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

static bool _To_Double(std::string_view word, double &value) { return Parse_Number(word, value); }

static bool _Starts_With(std::string_view line, std::string_view word) {
    return line.size() >= word.size() && line.substr(0, word.size()) == word;
}

// The line is exactly the directive word, maybe with blanks after it.
static bool _Is_Word(std::string_view line, std::string_view word) {
    if (!_Starts_With(line, word))
        return false;
    // A matching start is not enough: "#NEWPAGES" is not "#NEWPAGE", and "-1 0" is not the end
    // mark "-1".
    for (size_t i = word.size(); i < line.size(); ++i)
        if (line[i] != ' ' && line[i] != '\r' && line[i] != '\t')
            return false;
    return true;
}

List_Reader::List_Reader(FILE *file) : file_(file) {}
// Only a view is kept, so the text must outlive the reader.
List_Reader::List_Reader(std::string_view text) : text_(text) {}

// False means either the end of the list or a line that is too long; only state_ tells the two
// apart. next() looks at it, while the block readers call fail() in both cases, which keeps the
// message set first.
bool List_Reader::read_line(std::string &line) {
    line.clear();
    if (file_) {
        int c;
        bool any = false;
        while ((c = getc(file_)) != EOF) {
            any = true;
            if (c == '\n')
                break;
            if (line.size() >= Max_Line)
                return fail("a line longer than 1 MiB");
            line += char(c);
        }
        // Without any byte this is the end of the file. An empty line has at least its newline and
        // so counts as read, as does a last line without one.
        if (!any)
            return false;
    } else {
        // After a last line without a newline offset_ stands one past the size, so the test must
        // be >= and not ==.
        if (offset_ >= text_.size())
            return false;
        size_t end = text_.find('\n', offset_);
        if (end == std::string_view::npos)
            end = text_.size();
        if (end - offset_ > Max_Line)
            return fail("a line longer than 1 MiB");
        line.assign(text_.substr(offset_, end - offset_));
        offset_ = end + 1;
    }
    ++line_number_;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// The first failure wins: when read_line has reported an overlong line, the caller's more general
// message changes nothing. The result is false in every case, so a reader can report and leave in
// one statement.
bool List_Reader::fail(const std::string &why) {
    if (state_ != Failed) {
        state_ = Failed;
        error_ = "line " + std::to_string(line_number_) + ": " + why;
    }
    return false;
}

// Reads one line of numbers: exactly count of them (more when at_least).
static bool _Numbers(std::string_view line, std::vector<double> &values, size_t count,
                     bool at_least = false) {
    // Emptied first, so one vector can serve several lines in turn. After false it may hold the
    // numbers before the bad word.
    values.clear();
    for (std::string_view word : _Words(line)) {
        double v = 0;
        if (!_To_Double(word, v))
            return false;
        values.push_back(v);
    }
    return at_least ? values.size() >= count : values.size() == count;
}

// A unit code and a length ("2 0.3").
static bool _Unit_Length(std::string_view line, double &length, int *unit_code = nullptr) {
    // Both words must be there and be numbers. Callers that pass no unit_code still have the code
    // checked, but do not get it.
    auto words = _Words(line);
    int unit = 0;
    if (words.size() != 2 || !_To_Int(words[0], unit) || !_To_Double(words[1], length))
        return false;
    if (unit_code)
        *unit_code = unit;
    return true;
}

// The flag word decides which lines follow, and they must be taken in exactly this order; the
// 0x200 pair comes last although its bit is lower than 0x400 and 0x800. With 0x30 the list holds
// the flags, the style, the space before, the indents and then "-1". Fields whose flag is not set
// keep the defaults assigned here.
bool List_Reader::read_format(Paragraph_Format &format) {
    format = Paragraph_Format();
    std::string line;
    if (!read_line(line))
        return fail("the list ends inside a paragraph format");
    auto words = _Words(line);
    if (words.size() != 1 || !_To_Hex(words[0], format.flags))
        return fail("no paragraph flag word");
    // Going on would take lines of another meaning for the style and all that follows it.
    if (format.flags & 0x3)
        return fail("paragraph head lines of a caller are not understood");
    if (!read_line(line))
        return fail("no text style");
    words = _Words(line);
    if (words.size() != 1 || !_To_Int(words[0], format.style))
        return fail("no text style");
    if (format.flags & 0x10) {
        if (!read_line(line) || !_Unit_Length(line, format.space_before))
            return fail("no space before the paragraph");
    }
    if (format.flags & 0x20) {
        std::vector<double> v;
        if (!read_line(line) || !_Numbers(line, v, 4))
            return fail("no indents");
        // Of the four numbers the second and the fourth are the indents: "0 1.5 0 2" gives 1.5 and
        // 2. The other two only have to be numbers.
        format.left_indent = v[1];
        format.second_indent = v[3];
    }
    if (format.flags & 0x40) {
        if (!read_line(line))
            return fail("no tab stops");
        words = _Words(line);
        int kind = 0;
        if (words.empty() || !_To_Hex(words[0], kind))
            return fail("no tab-stop word");
        // Two forms: "0x2" alone, followed by one line with the spacing, or "0x0 3", followed by
        // three lines with one stop each.
        if (kind == 2 && words.size() == 1) {
            format.tab_kind = 2;
            if (!read_line(line) ||
                !_Unit_Length(line, format.tab_spacing, &format.tab_spacing_unit))
                return fail("no tab spacing");
        } else if (kind == 0 && words.size() == 2) {
            int count = 0;
            if (!_To_Int(words[1], count) || count < 0 || count > Max_Tab_Stops)
                return fail("a bad tab-stop count");
            format.tab_kind = 0;
            for (int i = 0; i < count; ++i) {
                double position = 0;
                int unit = 0;
                if (!read_line(line) || !_Unit_Length(line, position, &unit))
                    return fail("a bad tab stop");
                // Both vectors grow together, so a stop and its unit share an index.
                format.tab_stops.push_back(position);
                format.tab_units.push_back(unit);
            }
        } else {
            return fail("a bad tab-stop group");
        }
    }
    if (format.flags & 0x400) {
        std::vector<double> v;
        if (!read_line(line) || !_Numbers(line, v, 1))
            return fail("no line spacing");
        format.line_spacing = v[0];
    }
    if (format.flags & 0x800) {
        if (!read_line(line) || !_Unit_Length(line, format.extra_space))
            return fail("no extra space");
    }
    if (format.flags & 0x200) {
        std::vector<double> v;
        if (!read_line(line) || !_Numbers(line, v, 2))
            return fail("no value pair");
        format.pair[0] = int(v[0]);
        format.pair[1] = int(v[1]);
    }
    // The end mark also proves that the flags matched the lines: one line too many or too few
    // shows up here and not later as paragraph text.
    if (!read_line(line) || !_Is_Word(line, "-1"))
        return fail("the paragraph format does not end with -1");
    return true;
}

// After "#END_OF_TEXT" of a paragraph: the end word, the space line, a new format or "-1".
bool List_Reader::read_end(List_Item &item) {
    std::string line;
    if (!read_line(line))
        return fail("the list ends after #END_OF_TEXT");
    auto words = _Words(line);
    if (words.size() != 1 || !_To_Hex(words[0], item.end_word))
        return fail("no end word after #END_OF_TEXT");
    // The item is reused from call to call, so an earlier paragraph's space would otherwise show
    // through when the bit is not set.
    item.space_after = 0;
    if (item.end_word & End_Space_Follows) {
        if (!read_line(line) || !_Unit_Length(line, item.space_after))
            return fail("no space line after the end word");
    }
    if (item.end_word & End_Format_Follows) {
        if (!read_format(pending_format_))
            return false;
        format_pending_ = true;
        state_ = In_Paragraph;
    } else {
        if (!read_line(line) || !_Is_Word(line, "-1"))
            return fail("the paragraph does not end with -1");
        // Only an end without a new format leaves the paragraph; from here on plain text lines are
        // an error again.
        state_ = Top;
    }
    return true;
}

// Reads three title counts, the titles, the table line, the column boundaries if there are any,
// and then rows up to "#END_OF_TEXT". Titles are taken by count and not inspected, so one of them
// may begin with '#'.
bool List_Reader::read_table(Table_Block &table) {
    table = Table_Block();
    std::string line;
    std::vector<double> v;
    if (!read_line(line) || !_Numbers(line, v, 3))
        return fail("no title counts of a table");
    for (int k = 0; k < 3; ++k) {
        // The range is tested before the casts below, which would be undefined for a number too
        // large for int; a fraction such as 1.5 is refused, not cut.
        if (v[k] < 0 || v[k] > Max_Title_Lines || v[k] != std::floor(v[k]))
            return fail("a bad title count of a table");
    }
    int counts[3] = {int(v[0]), int(v[1]), int(v[2])};
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < counts[k]; ++i) {
            if (!read_line(line))
                return fail("the list ends inside the titles of a table");
            table.titles[k].push_back(line.size() && line[0] == ' ' ? line.substr(1) : line);
        }
    }
    if (!read_line(line) || !_Numbers(line, v, 4, true))
        return fail("no table line");
    bool zeros = true;
    for (double x : v)
        zeros = zeros && x == 0;
    // A table line of zeros has no rows and no "#END_OF_TEXT" after it, so nothing more may be
    // read here.
    if (zeros)
        return true; // titles only
    // "2 1 -1 -1 3" stands for two head rows, one unit row and three column boundaries on the next
    // line. Without a fifth number, or with 0, there is no line of boundaries.
    if (v[2] != -1 || v[3] != -1 || v[0] < 0 || v[1] < 0 || v[0] > 1000 || v[1] > 1 ||
        v[0] != std::floor(v[0]) || v[1] != std::floor(v[1]))
        return fail("a bad table line");
    table.has_body = true;
    table.head_rows = int(v[0]);
    table.unit_rows = int(v[1]);
    int columns = 0;
    if (v.size() > 4) {
        if (v[4] < 0 || v[4] > Max_Columns || v[4] != std::floor(v[4]))
            return fail("a bad column count");
        columns = int(v[4]);
    }
    if (columns > 0) {
        if (!read_line(line) || !_Numbers(line, table.columns, size_t(columns)))
            return fail("a bad line of column boundaries");
    }
    for (;;) {
        if (!read_line(line))
            return fail("the list ends inside a table");
        if (_Is_Word(line, "#END_OF_TEXT"))
            return true;
        // Rows are written with a blank in front, so a '#' in the first place cannot be cell text;
        // it means that the end mark is lacking.
        if (!line.empty() && line[0] == '#')
            return fail("a directive inside a table");
        if (table.rows.size() >= Max_Table_Rows)
            return fail("a table of too many rows");
        // Only one blank goes. The others stay, since the column boundaries are counted in
        // characters.
        table.rows.push_back(line.size() && line[0] == ' ' ? line.substr(1) : line);
    }
}

// One caption group: three presence flags, then a line per present caption.
static bool _Caption_Flags(std::string_view line, int flags[3]) {
    auto words = _Words(line);
    if (words.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!_To_Int(words[i], flags[i]) || flags[i] < 0 || flags[i] > 1)
            return false;
    return true;
}

// The block has no closing directive: its lines are taken strictly in order, and the records run
// until one numbered -1 or a lone 0.
bool List_Reader::read_graphic(Graphic_Block &graphic) {
    graphic = Graphic_Block();
    std::string line;
    for (int group = 0; group < 2; ++group) {
        int flags[3];
        if (!read_line(line) || !_Caption_Flags(line, flags))
            return fail("no caption flags of a graphic block");
        for (int i = 0; i < 3; ++i) {
            if (!flags[i])
                continue;
            if (!read_line(line))
                return fail("the list ends inside the captions of a graphic block");
            // Captions that are not present leave no gap: the flags "1 0 1" give two entries, the
            // second of them being the third caption.
            graphic.captions[group].push_back(line.size() && line[0] == ' ' ? line.substr(1)
                                                                             : line);
        }
    }
    if (!read_line(line))
        return fail("no mode line of a graphic block");
    auto words = _Words(line);
    int first = 0, flags = 0, mode = 1;
    if (words.empty() || !_To_Int(words[0], first))
        return fail("no mode line of a graphic block");
    // The line is either one number, which leaves flags at 0 and mode at 1, or -999 followed by
    // both. These two decide whether the extra lines below exist.
    if (first == -999) {
        if (words.size() != 3 || !_To_Int(words[1], flags) || !_To_Int(words[2], mode))
            return fail("a bad mode line of a graphic block");
    } else if (words.size() != 1) {
        return fail("a bad mode line of a graphic block");
    }
    std::vector<double> v;
    // This line has to be consumed to stay in step, but its numbers are not kept; the next read
    // overwrites v with the window proper.
    if (flags & 0x10000) {
        if (!read_line(line) || !_Numbers(line, v, 4))
            return fail("no second window of a graphic block");
    }
    if (!read_line(line) || !_Numbers(line, v, 4))
        return fail("no window of a graphic block");
    for (int i = 0; i < 4; ++i)
        graphic.window[i] = v[i];
    // The differences are taken without sign, so a window given from right to left or from top to
    // bottom passes as well.
    if (std::fabs(v[1] - v[0]) > 1000 || std::fabs(v[3] - v[2]) > 1000)
        return fail("a graphic window larger than 10 m");
    if (mode == 3) {
        if (!read_line(line) || !_Numbers(line, v, 1))
            return fail("no scale value of a graphic block");
    }
    size_t values = 0, picture_bytes = 0;
    for (;;) {
        if (!read_line(line))
            return fail("the list ends inside a graphic block");
        if (!line.empty() && line[0] == '#')
            return fail("a directive inside a graphic block");
        Graphic_Record record;
        std::string_view rest = line;
        size_t quote = line.find(char(Open_Quote));
        if (quote != std::string::npos) {
            size_t close = line.find(char(Close_Quote), quote + 1);
            if (close == std::string::npos)
                return fail("a text without its closing guillemet");
            record.text = line.substr(quote + 1, close - quote - 1);
            // Only the part before the text is split into words, so blanks and digits inside the
            // guillemets never become values: 5 1.5 2 «a 7» gives kind 5, the values 1.5 and 2,
            // and the text "a 7".
            rest = std::string_view(line).substr(0, quote);
        }
        words = _Words(rest);
        if (words.empty()) {
            if (quote != std::string::npos)
                return fail("a text without its record");
            continue; // an empty line between records
        }
        if (!_To_Int(words[0], record.kind))
            return fail("a graphic record without its number");
        // -1 ends the block whatever follows it, but 0 does so only when it stands alone; "0 3" is
        // an ordinary record.
        if (record.kind == -1 || (record.kind == 0 && words.size() == 1))
            return true;
        // These two kinds need their own path because the fourth word may be a name, which the
        // number loop below would refuse. "27 3 4 arrow" gives the values 3 and 4 and the text
        // "arrow"; a text in guillemets goes before the word.
        if (record.kind == 27 || record.kind == 34) {
            // A symbol named by a file or a word: its position and the name.
            for (size_t i = 1; i < words.size() && i < 3; ++i) {
                double x = 0;
                if (!_To_Double(words[i], x))
                    return fail("a bad value in a graphic record");
                record.values.push_back(x);
            }
            if (words.size() > 3 && quote == std::string::npos)
                record.text = std::string(words[3]);
            graphic.records.push_back(std::move(record));
            continue;
        }
        for (size_t i = 1; i < words.size(); ++i) {
            double x = 0;
            if (!_To_Double(words[i], x))
                return fail("a bad value in a graphic record");
            record.values.push_back(x);
        }
        if (record.kind == 18) {
            // A polygon may spread its corners over further lines.
            if (record.values.empty() || record.values[0] < 0 || record.values[0] > Max_Corners ||
                record.values[0] != std::floor(record.values[0]))
                return fail("a bad corner count of a polygon");
            // One value for the count and two for each corner. "18 3 0 0 4 0" has five of the
            // seven values wanted, so a further line such as "4 2" must complete it. A line in
            // between must hold at least one number, and a surplus is an error.
            size_t wanted = 1 + 2 * size_t(record.values[0]);
            while (record.values.size() < wanted) {
                if (!read_line(line))
                    return fail("the list ends inside a polygon");
                std::vector<double> more;
                if (!_Numbers(line, more, 1, true))
                    return fail("a bad corner line of a polygon");
                record.values.insert(record.values.end(), more.begin(), more.end());
            }
            if (record.values.size() != wanted)
                return fail("a polygon with more values than corners");
        } else if (record.kind == 75 && !record.values.empty() &&
                   std::fabs(record.values[0]) < 1e9 && (int(record.values[0]) & 0x1000)) {
            // The picture's bytes follow as hexadecimal pairs between braces.
            size_t at = quote == std::string::npos ? line.size()
                                                   : line.find(char(Close_Quote), quote + 1) + 1;
            bool open = false, keep = true;
            // The first digit of a pair, or -1 when none is waiting. It outlives the line, so a
            // pair may be split by blanks or a line break; "4" and then "f" still make 0x4F.
            int high = -1;
            for (;;) {
                for (; at < line.size(); ++at) {
                    char c = line[at];
                    if (!open) {
                        if (c == '{')
                            open = true;
                        else if (c != ' ' && c != '\t' && c != '\r')
                            return fail("a bad byte of a picture");
                        continue;
                    }
                    if (c == '}')
                        break;
                    if (c == ' ' || c == '\t' || c == '\r')
                        continue;
                    int digit = c >= '0' && c <= '9'   ? c - '0'
                                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                       : -1;
                    if (digit < 0)
                        return fail("a bad byte of a picture");
                    if (high < 0) {
                        high = digit;
                        continue;
                    }
                    // The limit covers all pictures of the block together. A picture that passes
                    // it loses its bytes, but its digits are still checked and consumed up to the
                    // brace, so that the next record is found; the record itself stays, with no
                    // bytes.
                    if (keep && picture_bytes + record.bytes.size() >= Max_Picture_Bytes) {
                        keep = false;
                        record.bytes.clear();
                        record.bytes.shrink_to_fit();
                    }
                    if (keep)
                        record.bytes.push_back((unsigned char)(high << 4 | digit));
                    high = -1;
                }
                // Leaving the inner loop by the brace keeps at inside the line; running out of
                // characters does not, and then the next line is needed.
                if (at < line.size())
                    break; // the closing brace
                if (!read_line(line))
                    return fail("the list ends inside the bytes of a picture");
                if (!line.empty() && line[0] == '#')
                    return fail("a directive inside the bytes of a picture");
                at = 0;
            }
            // A digit still waiting at the brace means an odd number of digits.
            if (high >= 0)
                return fail("a bad byte of a picture");
        }
        // A picture that was dropped adds nothing, so a smaller one after it can still fit.
        picture_bytes += record.bytes.size();
        // The extra one makes records without values count towards the limit too.
        values += record.values.size() + 1;
        if (values > Max_Block_Values)
            return fail("a graphic block of too many records");
        graphic.records.push_back(std::move(record));
    }
}

// "#OLI <command> [arguments] [«text»]".
bool List_Reader::read_directive(const std::string &line, List_Item &item) {
    item.kind = List_Item::Directive;
    item.arguments.clear();
    item.text.clear();
    item.has_text = false;
    std::string_view rest = std::string_view(line).substr(4);
    size_t quote = rest.find(char(Open_Quote));
    if (quote != std::string_view::npos) {
        size_t close = rest.find(char(Close_Quote), quote + 1);
        if (close == std::string_view::npos)
            return fail("a directive text without its closing guillemet");
        item.text = std::string(rest.substr(quote + 1, close - quote - 1));
        // Tells an empty text between guillemets from no text at all.
        item.has_text = true;
        rest = rest.substr(0, quote);
    }
    auto words = _Words(rest);
    if (words.empty())
        return fail("a layout directive without its command");
    item.name = std::string(words[0]);
    for (size_t i = 1; i < words.size(); ++i) {
        double v = 0;
        if (!_To_Double(words[i], v))
            return fail("a bad argument of #OLI " + item.name);
        item.arguments.push_back(v);
    }
    return true;
}

// Only the fields that belong to the item's kind are set; the others may still hold what an
// earlier call left there. After -1 the item may be half filled.
int List_Reader::next(List_Item &item) {
    if (state_ == Failed)
        return -1;
    if (state_ == Done)
        return 0;
    // Comes before any reading, since the format was consumed together with the paragraph end and
    // the next line already belongs to the new paragraph.
    if (format_pending_) {
        format_pending_ = false;
        item.kind = List_Item::Paragraph_Start;
        item.format = pending_format_;
        return 1;
    }
    std::string line;
    for (;;) {
        if (!read_line(line)) {
            if (state_ == Failed)
                return -1;
            // A list may stop only between blocks.
            if (state_ == In_Paragraph) {
                fail("the list ends inside a paragraph");
                return -1;
            }
            state_ = Done;
            return 0;
        }
        // Tested before the paragraph branch, so a layout directive may stand between the text
        // lines of a paragraph without ending it.
        if (_Starts_With(line, "#OLI ") || _Is_Word(line, "#OLI")) {
            return read_directive(line, item) ? 1 : -1;
        }
        if (state_ == In_Paragraph) {
            if (_Is_Word(line, "#END_OF_TEXT")) {
                item.kind = List_Item::Paragraph_End;
                return read_end(item) ? 1 : -1;
            }
            if (!line.empty() && line[0] == '#') {
                fail("a directive inside a paragraph: " + line.substr(0, 40));
                return -1;
            }
            // Inside a paragraph the page break stands one place to the right, behind the
            // character that begins each text line; in the first place it would fail as a
            // directive just above. The test for an empty line matters because substr(1) would
            // throw on it.
            if (_Is_Word(std::string_view(line).substr(line.empty() ? 0 : 1), "#NEWPAGE")) {
                item.kind = List_Item::New_Page;
                return 1;
            }
            item.kind = List_Item::Text_Line;
            // The first character is dropped whatever it is, unlike in tables, where only a blank
            // goes.
            item.text = line.empty() ? line : line.substr(1);
            return 1;
        }
        // Blank lines are skipped only between blocks; in a paragraph they are text lines.
        if (line.empty() || _Words(line).empty())
            continue;
        if (_Is_Word(line, "#SHOWPARA")) {
            item.kind = List_Item::Paragraph_Start;
            if (!read_format(item.format))
                return -1;
            // Set only after the format was read whole, as its lines are not paragraph text.
            state_ = In_Paragraph;
            return 1;
        }
        if (_Is_Word(line, "#SHOWTABLE")) {
            item.kind = List_Item::Table;
            return read_table(item.table) ? 1 : -1;
        }
        if (_Is_Word(line, "#SHOWGRAFIC")) {
            item.kind = List_Item::Graphic;
            return read_graphic(item.graphic) ? 1 : -1;
        }
        if (_Is_Word(line, "#NEWPAGE")) {
            item.kind = List_Item::New_Page;
            return 1;
        }
        if (_Is_Word(line, "#CONTENTS")) {
            if (!read_line(line)) {
                fail("the list ends after #CONTENTS");
                return -1;
            }
            item.kind = List_Item::Contents;
            item.text = line.size() && line[0] == ' ' ? line.substr(1) : line;
            return 1;
        }
        // Blank lines were skipped above, so line[0] exists.
        fail(line[0] == '#' ? "an unknown directive: " + line.substr(0, 40)
                            : std::string("text outside a block"));
        return -1;
    }
}

// Returns 0 for a list read to its end and -1 for a damaged one. The items before the damage stay
// in the vector, and error is written only on failure.
int Read_List_Text(std::string_view text, std::vector<List_Item> &items, std::string *error) {
    List_Reader reader(text);
    items.clear();
    List_Item item;
    int status;
    while ((status = reader.next(item)) == 1)
        items.push_back(item);
    if (status < 0 && error)
        *error = reader.error();
    return status;
}

} // namespace oli_layout
