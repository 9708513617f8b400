// Graphic blocks kept as values.
//
// Design notes. The block writers print records piece by piece (a record may take several
// calls, a call several records): literal bytes, numbers and integers. On the sink's stream
// they hand the pieces here instead, and the pieces are read as a list reader reads the printed
// line: words split at blanks, a line feed ends the record, the text between the guillemets is
// its text (a line's first; what follows it is not read), the words before it its numbers up to
// the first that is none; the first number is the kind, -1 ends the block, a line without a
// number is no record. A number handed as a number is its word: rounded as printed and read
// back (Graphic_Number_As_Read), never printed. Only where a number is printed against other
// characters without a blank, or inside a text, is its text formed, as the list would hold it.
// The writers of a drawing's many records (lines, areas, texts, groups, colours) hand a record
// whole instead where the sink stands at a line's start: the words of its line as the reader
// takes them, into the same pools, and its end; nothing of it is read then.
#include "oli/graphic_value.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "base/base_helpers.h"
#include "oli/graphic_block.h"
#include "oli/record_format.h"
#include "platform/ruvogrft.h"

void Add_Graphic_Value_Record(Graphic_Block_Value *block, int kind, std::span<const double> values,
                              std::string_view text) {
    Graphic_Value_Record r;
    r.kind = kind;
    r.first = block->values.size();
    r.count = values.size();
    r.text_first = block->texts.size();
    r.text_size = text.size();
    block->values.insert(block->values.end(), values.begin(), values.end());
    block->texts.append(text);
    block->records.push_back(r);
}

Graphic_Value_Sink *Open_Value_Sink = nullptr;
FILE *Open_Value_Stream = nullptr;

namespace {

// What reaches the stream itself is dropped; inside a block, or where it opens one as text,
// it is counted as lost to the values.
ssize_t _Stray_Write(void *cookie, const char *bytes, size_t n) {
    Graphic_Value_Sink *sink = (Graphic_Value_Sink *)cookie;
    if (sink->block || std::string_view(bytes, n).find("#SHOWGRAFIC") != std::string_view::npos)
        sink->stray_bytes += (long)n;
    return (ssize_t)n;
}

// A number of the line, where the line's numbers go on and a block takes them.
inline void _Take(Graphic_Value_Sink *sink, double value) {
    if (sink->block && !sink->stopped) {
        sink->block->values.push_back(value);
        ++sink->line_count;
    }
}

// The pending number's text, as the list holds it, onto the word.
void _Pending_Into_Word(Graphic_Value_Sink *sink) {
    char text[GRAPHIC_NUMBER_ROOM];
    const size_t n = sink->pending_whole ? Format_Graphic_Integer(text, (int)sink->pending)
                                         : Format_Graphic_Number(text, sink->pending);
    sink->word.append(text, n);
    sink->has_pending = false;
}

// A word of literal characters as the reader reads it: a short whole number (a record's kind, a
// flag) digit by digit, anything else as strtod reads it, a leading sign and the longest number.
// 2 where the word is wholly a number, 1 where one begins it, 0 where none does.
int _Word_Number(const char *p, const char *end, double *value) {
    const bool minus = *p == '-';
    const char *digits = minus || *p == '+' ? p + 1 : p;
    if (digits < end && end - digits <= 9) {
        long whole = 0;
        const char *d = digits;
        for (; d < end && *d >= '0' && *d <= '9'; ++d)
            whole = whole * 10 + (*d - '0');
        if (d == end) {
            *value = minus ? (whole == 0 ? -0.0 : -(double)whole) : (double)whole;
            return 2;
        }
    }
    if (*p == '+')
        ++p;
    const std::from_chars_result read = std::from_chars(p, end, *value);
    return read.ec != std::errc() ? 0 : read.ptr == end ? 2 : 1;
}

// The word of literal characters ends: a word not wholly a number ends the line's numbers.
void _End_Literal_Word(Graphic_Value_Sink *sink) {
    if (!sink->stopped) {
        double v = 0;
        const int read = _Word_Number(sink->word.data(), sink->word.data() + sink->word.size(), &v);
        if (read > 0)
            _Take(sink, v);
        sink->stopped = read != 2;
    }
    sink->word.clear();
}

inline void _End_Word(Graphic_Value_Sink *sink) {
    if (sink->has_pending) {
        sink->has_pending = false;
        _Take(sink, sink->pending_whole ? sink->pending : Graphic_Number_As_Read(sink->pending));
    } else if (!sink->word.empty()) {
        _End_Literal_Word(sink);
    }
}

// The line ends: the open block's next record where it has a number (the first its kind), the
// block's end where that is -1.
void _End_Line(Graphic_Value_Sink *sink) {
    _End_Word(sink);
    if (Graphic_Block_Value *block = sink->block) {
        const int kind = sink->line_count > 0 ? int(block->values[sink->line_first]) : 0;
        if (sink->line_count == 0 || kind == -1) {
            block->values.resize(sink->line_first);
            block->texts.resize(sink->text_first);
            if (sink->line_count > 0) {
                block->ended = true;
                sink->block = nullptr;
            }
        } else {
            Graphic_Value_Record r;
            r.kind = kind;
            r.first = sink->line_first + 1;
            r.count = sink->line_count - 1;
            r.text_first = sink->text_first;
            r.text_size = block->texts.size() - sink->text_first;
            block->records.push_back(r);
        }
        sink->line_first = block->values.size();
        sink->text_first = block->texts.size();
    }
    sink->line_count = 0;
    sink->state = 0;
    sink->stopped = false;
}

// A print of the base's writer into the open sink.
int _Put_Format(const char *format, va_list args);

} // namespace

void Put_Graphic_Value_Bytes(Graphic_Value_Sink *sink, const char *bytes, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            _End_Line(sink);
        } else if (sink->state == 0) {
            if (c == ' ' || (c >= '\t' && c <= '\r')) {
                _End_Word(sink);
            } else if (c == '\xae') {
                _End_Word(sink);
                sink->state = 1;
            } else {
                if (sink->has_pending)
                    _Pending_Into_Word(sink);
                sink->word += c;
            }
        } else if (sink->state == 1) {
            if (c == '\xaf')
                sink->state = 2;
            else if (sink->block)
                sink->block->texts += c;
        }
    }
}

// The printed line's «text»: its bytes up to a » in it, and nothing after that is read. A
// line feed in it would end the line inside the text: such a text, or one after a text, is read
// as its bytes.
void Put_Graphic_Value_Line_Text(Graphic_Value_Sink *sink, const char *text) {
    const size_t n = strlen(text);
    if (sink->state != 0 || memchr(text, '\n', n)) {
        Put_Graphic_Value_Bytes(sink, "\xae", 1);
        Put_Graphic_Value_Bytes(sink, text, n);
        Put_Graphic_Value_Bytes(sink, "\xaf", 1);
        return;
    }
    if (sink->block) {
        const char *close = (const char *)memchr(text, '\xaf', n);
        sink->block->texts.append(text, close ? (size_t)(close - text) : n);
    }
    sink->state = 2;
}

void End_Graphic_Value_Read_Line(Graphic_Value_Sink *sink) {
    _End_Line(sink);
}

namespace {

// The words of literal characters from p to end, separated by blanks, each wholly a number, onto
// words (room for 32): false where a character or a word is any other.
bool _Literal_Words(const char *p, const char *end, double *words, int *count) {
    while (p < end) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        const char *word = p;
        for (; p < end && *p != ' '; ++p)
            if (*p == '\n' || (*p >= '\t' && *p <= '\r') || *p == '\xae')
                return false;
        if (*count == 32 || _Word_Number(word, p, &words[*count]) != 2)
            return false;
        ++*count;
    }
    return true;
}

} // namespace

bool Put_Graphic_Value_Format_Words(Graphic_Value_Sink *sink, const char *format, va_list args) {
    double words[32];
    int count = 0;
    const char *f = format, *run = format;
    for (; *f; ++f) {
        if (*f != '%')
            continue;
        // A directive, a word of its own: a blank before it (or the line's start) and after
        // it a blank or the line's end.
        if ((f > format && f[-1] != ' ') || !_Literal_Words(run, f, words, &count) || count == 32)
            return false;
        const char *d = f[1] == 'l' ? f + 2 : f + 1;
        if (!((*d == 'd' && d == f + 1) || *d == 'f' || *d == 's') || (d[1] != ' ' && d[1] != '\n'))
            return false;
        if (*d == 'd') {
            words[count++] = va_arg(args, int);
        } else if (*d == 'f') {
            words[count++] = Graphic_Number_As_Read(va_arg(args, double));
        } else {
            const char *s = va_arg(args, const char *);
            if (!s || !_Literal_Words(s, s + strlen(s), words, &count))
                return false;
        }
        f = d;
        run = d + 1;
    }
    // The line's end closes the format.
    if (f == format || f[-1] != '\n' || !_Literal_Words(run, f - 1, words, &count))
        return false;
    for (int i = 0; i < count; ++i)
        Put_Graphic_Value_Word(sink, words[i]);
    _End_Line(sink);
    return true;
}

void Put_Graphic_Value_Number(Graphic_Value_Sink *sink, double value) {
    if (sink->state != 0 || sink->has_pending || !sink->word.empty()) {
        // Inside a text, or against other characters: its printed text.
        char text[GRAPHIC_NUMBER_ROOM];
        const size_t n = Format_Graphic_Number(text, value);
        Put_Graphic_Value_Bytes(sink, text, n);
        return;
    }
    sink->pending = value;
    sink->pending_whole = false;
    sink->has_pending = true;
}

void Put_Graphic_Value_Integer(Graphic_Value_Sink *sink, int value) {
    if (sink->state != 0 || sink->has_pending || !sink->word.empty()) {
        char text[16];
        const size_t n = Format_Graphic_Integer(text, value);
        Put_Graphic_Value_Bytes(sink, text, n);
        return;
    }
    sink->pending = value;
    sink->pending_whole = true;
    sink->has_pending = true;
}

void Open_Graphic_Value_Block(Graphic_Value_Sink *sink, const double window[4],
                              const Graphic_Caption_Set *captions) {
    // A line left unended before the block is no record of it.
    sink->block = nullptr;
    sink->has_pending = false;
    sink->word.clear();
    _End_Line(sink);
    sink->blocks.emplace_back();
    Graphic_Block_Value &block = sink->blocks.back();
    if (sink->blocks.size() <= sink->rooms.size()) {
        const Graphic_Block_Room &room = sink->rooms[sink->blocks.size() - 1];
        block.values.reserve(room.values);
        block.records.reserve(room.records);
        block.texts.reserve(room.texts);
    }
    for (int i = 0; i < 6 && captions; ++i) {
        block.caption_flags[i / 3][i % 3] = captions->caption[i][0] != 0;
        if (captions->caption[i][0])
            block.captions[i].assign(
                captions->caption[i],
                strnlen(captions->caption[i], sizeof captions->caption[i] - 1));
    }
    for (int k = 0; k < 4; ++k)
        block.window[k] = Graphic_Number_As_Read(window[k]);
    block.margins[0] = sink->margins[0];
    block.margins[1] = sink->margins[1];
    block.set_beside = sink->y_restored;
    block.new_row = sink->y_stored;
    sink->y_restored = sink->y_stored = false;
    sink->block = &block;
    sink->line_first = sink->text_first = 0;
}

int Open_Graphic_Value_Sink(Graphic_Value_Sink *sink) {
    if (Open_Value_Sink)
        return -1;
    cookie_io_functions_t io = {nullptr, _Stray_Write, nullptr, nullptr};
    sink->stream = fopencookie(sink, "w", io);
    if (!sink->stream)
        return -1;
    // Unbuffered: what is written reaches _Stray_Write while the block it falls in is open.
    setvbuf(sink->stream, nullptr, _IONBF, 0);
    Open_Value_Sink = sink;
    Open_Value_Stream = sink->stream;
    Set_Optional_File_Values(sink->stream, _Put_Format);
    sink->plot_writer = List_Plot_Writer;
    sink->plot_writer.plot = nullptr; // a drawing in memory writes no sketch file
    Plot_Writer = &sink->plot_writer;
    Write_On_Own_Paragraph_Writer(&sink->paragraph_writer);
    return 0;
}

void Close_Graphic_Value_Sink(Graphic_Value_Sink *sink) {
    if (Open_Value_Sink == sink) {
        Write_On_List_Paragraph_Writer();
        Plot_Writer = &List_Plot_Writer;
        Open_Value_Sink = nullptr;
        Open_Value_Stream = nullptr;
        Set_Optional_File_Values(nullptr, nullptr);
    }
    if (sink->stream)
        fclose(sink->stream);
    sink->stream = nullptr;
    sink->block = nullptr;
}

int Set_List_Margins_CM(FILE *list, int mode, float left, float right) {
    if (Graphic_Value_Sink *sink = Graphic_Values_Of(list); sink && mode == 1) {
        sink->margins[0] = OLI_Length_As_Read(left);
        sink->margins[1] = OLI_Length_As_Read(right);
    }
    return OLI_setMarginsCM(list, mode, left, right);
}

int Store_List_Y_Position(FILE *list, int slot) {
    if (Graphic_Value_Sink *sink = Graphic_Values_Of(list); sink && slot == 1)
        sink->y_stored = true;
    return OLI_storeYPosition(list, slot);
}

int Restore_List_Y_Position(FILE *list, int slot) {
    if (Graphic_Value_Sink *sink = Graphic_Values_Of(list); sink && slot == 1)
        sink->y_restored = true;
    return OLI_restoreYPosition(list, slot);
}

int Set_List_Y_Position_CM(FILE *list, int mode, float cm) {
    if (Graphic_Value_Sink *sink = Graphic_Values_Of(list))
        sink->y_stored = true;
    return OLI_setYPositionCM(list, mode, cm);
}

void Reset_Graphic_Values(void) {
    if (Open_Value_Sink)
        Close_Graphic_Value_Sink(Open_Value_Sink);
}

namespace {

int _Put_Format(const char *format, va_list args) {
    if (Open_Value_Sink)
        return Put_Graphic_Value_Format(Open_Value_Sink, format, args);
    return 0;
}

} // namespace
