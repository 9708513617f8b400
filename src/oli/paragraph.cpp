// Paragraph stream writer of the output list.
//
// Design notes. One state serves the one list written at a time; a value sink (graphic_value.h)
// has its own while it is open, and the writer reaches the one written on through `writer`.
//   paragraph_state: 0 uninitialised, 1 closed, 2 open at a line start, 3 open within a line.
//   current_format is the format in force in the open block, wanted_format the one the setters
//   change. The tab table lives beside the formats (the format only holds the hook that writes
//   it), so every change of it raises tab_version; a difference to written_tab_version counts
//   as a format change just like a difference of the two records.
// Write_Oli_Text moves the state: 1 -> 2 by writing the opening and the wanted format; in 2/3 a
// differing wanted format is written as a format change ("#END_OF_TEXT", end word with 0x4, the
// new format); then the text goes out line by line, each list line behind one blank so that no
// text line can begin with '#'. Close_Oli_Paragraph ends the block and resets the wanted format.
// Bytes: each call gathers what it writes and hands it to the stream at its end, in one block
// (before a caller's hook, which writes into the stream itself, too): a list is written by the
// million small pieces, and the stream's own call costs more than the copy. A failed write gives
// -1 when it is found, at the latest at the end of the call; the steps taken stay taken.
#include "oli/paragraph.h"

#include <cfenv>
#include <charconv>
#include <cstdarg>
#include <cstring>

#include "base/text_stream.h"
#include "oli/text_format.h"
#include "platform/files.h"
#include "platform/ruvowin.h"

namespace {

const int max_tab_stops = OLI_MAX_TAB_STOPS;
const int max_text = 1000;
const size_t max_path = 260; // longest file name a picture record takes

Oli_Writer_State list_writer;
Oli_Writer_State *writer = &list_writer; // the state of the stream written on

} // namespace

static int _Write_Tab_Group(FILE *list, void *context);

// Every write of the writer goes to the block-write entry of the stdio table the program gave
// the GUI library (the run-time's own before that); 0, or -1 when not all of it was written.
static int _Stream_Write(FILE *list, const char *text, size_t length) {
    if (length == 0)
        return 0;
    const Stdio_Functions *table = (const Stdio_Functions *)YRD_STDIO_FCT;
    size_t written = table && table->fwrite_fct ? table->fwrite_fct(text, 1, length, list)
                                                : fwrite(text, 1, length, list);
    return written == length ? 0 : -1;
}

namespace {

const size_t max_line = max_text + 100; // a formatted line of the writer's own

// The bytes of the current call not yet handed to the stream.
struct Pending_Bytes {
    FILE *list;
    size_t used;
    char bytes[8192];
};

Pending_Bytes pending;
unsigned flush_count; // times pending bytes were handed over

} // namespace

// Hands the pending bytes to their stream: 0, or -1 when not all were written.
static int _Flush_Pending(void) {
    if (pending.used == 0)
        return 0;
    size_t used = pending.used;
    pending.used = 0;
    flush_count++;
    return _Stream_Write(pending.list, pending.bytes, used);
}

// The end of every call that writes: the bytes go out; -1 when the call or this write failed.
static int _Finish(int result) {
    return _Flush_Pending() != 0 ? -1 : result;
}

// Makes room for length bytes of list; 0, or -1 when pending bytes could not be written.
static int _Make_Room(FILE *list, size_t length) {
    int result = 0;
    if (pending.used > 0 && (pending.list != list || sizeof pending.bytes - pending.used < length))
        result = _Flush_Pending();
    pending.list = list;
    return result;
}

static int _Oli_Put(FILE *list, const char *text, size_t length) {
    if (length == 0)
        return 0;
    if (_Make_Room(list, length))
        return -1;
    if (length > sizeof pending.bytes)
        return _Stream_Write(list, text, length);
    memcpy(pending.bytes + pending.used, text, length);
    pending.used += length;
    return 0;
}

// A formatted write of the writer: 0, or -1 for a text over the line's room or a failed write.
static int _Oli_Print(FILE *list, const char *format, ...) __attribute__((format(printf, 2, 3)));

static int _Oli_Print(FILE *list, const char *format, ...) {
    static_assert(sizeof pending.bytes >= max_line);
    if (_Make_Room(list, max_line))
        return -1;
    char *line = pending.bytes + pending.used;
    va_list ap;
    va_start(ap, format);
    int length = Format_List_Text_V(line, max_line, format, ap);
    va_end(ap);
    if (length < 0 || length >= (int)max_line)
        return -1;
    pending.used += strlen(line);
    return 0;
}

// A constant text of the writer's own.
template <size_t N> static int _Oli_Put_Text(FILE *list, const char (&text)[N]) {
    return _Oli_Put(list, text, N - 1);
}

// A line of the writer's records built without a format: the same bytes as "%s", "%d", "0x%x"
// and "%.6g".
struct Record_Line {
    char text[160];
    size_t n = 0;
    template <size_t N> Record_Line &Text(const char (&piece)[N]) {
        memcpy(text + n, piece, N - 1);
        n += N - 1;
        return *this;
    }
    Record_Line &Int(int value) {
        n = (size_t)(std::to_chars(text + n, text + sizeof text, value).ptr - text);
        return *this;
    }
    Record_Line &Hex(int value) {
        n = (size_t)(std::to_chars(text + n, text + sizeof text, (unsigned)value, 16).ptr - text);
        return *this;
    }
    Record_Line &General(double value) {
        n += (size_t)Format_List_Length_Text(text + n, sizeof text - n, value);
        return *this;
    }
};

static int _Oli_Put_Line(FILE *list, const Record_Line &line) {
    return _Oli_Put(list, line.text, line.n);
}

// A caller's hook writes into the stream itself, after the bytes gathered so far.
static int _Call_Hook(Oli_Format_Hook hook, FILE *list, void *context) {
    if (_Flush_Pending())
        return 0;
    return hook(list, context);
}

static const Oli_Paragraph_Format default_format = {
    .flags = 0,
    .head_hook_1 = nullptr,
    .head_hook_2 = nullptr,
    .text_style = 4,
    .space_before = 0.0,
    .extra_space = 0.0,
    .space_before_unit = 2,
    .extra_space_unit = 2,
    .left_indent = 0.0,
    .second_indent = 0.0,
    .left_indent_unit = 2,
    .second_indent_unit = 2,
    .line_spacing = 1.0,
    .pair_value_1 = 0,
    .pair_value_2 = 0,
    .tab_hook = nullptr,
    .hook_context = nullptr,
};

// Unit code of a value from its unit flags: 2 centimetres, 1, else 4.
static int _Unit_Code(int unit_flags) {
    if (unit_flags & 0x2)
        return 2;
    if (unit_flags & 0x1)
        return 1;
    return 4;
}

static bool _Formats_Equal(const Oli_Paragraph_Format &a, const Oli_Paragraph_Format &b) {
    return a.flags == b.flags && a.head_hook_1 == b.head_hook_1 && a.head_hook_2 == b.head_hook_2 &&
           a.text_style == b.text_style && a.space_before == b.space_before &&
           a.extra_space == b.extra_space && a.space_before_unit == b.space_before_unit &&
           a.extra_space_unit == b.extra_space_unit && a.left_indent == b.left_indent &&
           a.second_indent == b.second_indent && a.left_indent_unit == b.left_indent_unit &&
           a.second_indent_unit == b.second_indent_unit && a.line_spacing == b.line_spacing &&
           a.pair_value_1 == b.pair_value_1 && a.pair_value_2 == b.pair_value_2 &&
           a.tab_hook == b.tab_hook && a.hook_context == b.hook_context;
}

static void _Empty_Tab_Table(void) {
    writer->tab_count = 0;
}

// Step out of the uninitialised state: both formats default, no tabs, versions 0.
static void _Initialise_Writer(void) {
    writer->current_format = default_format;
    writer->wanted_format = default_format;
    _Empty_Tab_Table();
    writer->tab_version = 0;
    writer->written_tab_version = 0;
    writer->paragraph_state = 1;
}

static void _Leave_State_0(void) {
    if (writer->paragraph_state == 0)
        _Initialise_Writer();
}

// The flag word of a format: the flags field with the content bits recomputed.
static int _Flag_Word(const Oli_Paragraph_Format &f) {
    int word = f.flags & ~(0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800);
    if (f.head_hook_1)
        word |= 0x1;
    if (f.head_hook_2)
        word |= 0x2;
    if (f.space_before != 0.0)
        word |= 0x10;
    if (f.left_indent != 0.0 || f.second_indent != 0.0)
        word |= 0x20;
    if (f.tab_hook)
        word |= 0x40;
    if (f.pair_value_1 != 0 || f.pair_value_2 != 0)
        word |= 0x200;
    if (f.line_spacing != 1.0)
        word |= 0x400;
    if (f.extra_space != 0.0)
        word |= 0x800;
    return word;
}

// Writes a format without the opening directive; a hook returning 0 fails it.
static int _Format_Lines(FILE *list, const Oli_Paragraph_Format &f) {
    int word = _Flag_Word(f);
    if (_Oli_Put_Line(list, Record_Line().Text("0x").Hex(word).Text("\n")))
        return -1;
    if ((word & 0x1) && !_Call_Hook(f.head_hook_1, list, f.hook_context))
        return -1;
    if ((word & 0x2) && !_Call_Hook(f.head_hook_2, list, f.hook_context))
        return -1;
    if (_Oli_Put_Line(list, Record_Line().Int(f.text_style).Text("\n")))
        return -1;
    if ((word & 0x10) && _Oli_Put_Line(list, Record_Line()
                                                 .Int(_Unit_Code(f.space_before_unit))
                                                 .Text(" ")
                                                 .General(f.space_before)
                                                 .Text("\n")))
        return -1;
    if ((word & 0x20) && _Oli_Put_Line(list, Record_Line()
                                                 .Int(_Unit_Code(f.left_indent_unit))
                                                 .Text(" ")
                                                 .General(f.left_indent)
                                                 .Text(" ")
                                                 .Int(_Unit_Code(f.second_indent_unit))
                                                 .Text(" ")
                                                 .General(f.second_indent)
                                                 .Text("\n")))
        return -1;
    if ((word & 0x40) && !(f.tab_hook == _Write_Tab_Group ? _Write_Tab_Group(list, f.hook_context)
                                                           : _Call_Hook(f.tab_hook, list,
                                                                        f.hook_context)))
        return -1;
    if ((word & 0x400) &&
        _Oli_Put_Line(list, Record_Line().General(f.line_spacing).Text("\n")))
        return -1;
    if ((word & 0x800) && _Oli_Put_Line(list, Record_Line()
                                                  .Int(_Unit_Code(f.extra_space_unit))
                                                  .Text(" ")
                                                  .General(f.extra_space)
                                                  .Text("\n")))
        return -1;
    if ((word & 0x200) &&
        _Oli_Put_Line(list,
                      Record_Line().Int(f.pair_value_1).Text(" ").Int(f.pair_value_2).Text("\n")))
        return -1;
    return 0;
}

static int _Tab_List(FILE *list, const int *kinds, const double *positions, int count);
static int _Tab_Spacing(FILE *list, int kind, double spacing);

namespace {

/*
 * The lines of the formats written last. A list repeats the same few formats in every
 * combination's paragraphs, and their lines depend on nothing but the format's fields, the
 * writer's tab table when the format's tab hook is the writer's own, and the rounding mode
 * of the lengths: a format is kept by all of these, only in the mode to nearest and only
 * without a caller's hook (which writes what it likes).
 */
const int kept_format_count = 64;
const int kept_format_tabs = 8;

// No member initialisers: the kept formats are then zero-initialised with the program's
// image, not written page by page before main (a one-position run uses a few of them).
struct Format_Key {
    unsigned char bytes[128 + kept_format_tabs * 12];
    size_t length; // set by _Format_Key_Of
    template <typename T> void Add(const T &value) {
        memcpy(bytes + length, &value, sizeof value);
        length += sizeof value;
    }
};

struct Kept_Format {
    Format_Key key;
    size_t text_length; // 0: empty
    char text[384];
};

Kept_Format kept_formats[kept_format_count];

} // namespace

// The key of a format that may be kept; false for one that may not.
static bool _Format_Key_Of(const Oli_Paragraph_Format &f, Format_Key *key) {
    key->length = 0;
    if (f.head_hook_1 || f.head_hook_2 || (f.tab_hook && f.tab_hook != _Write_Tab_Group))
        return false;
    if (f.tab_hook && writer->tab_count > kept_format_tabs)
        return false;
    if (std::fegetround() != FE_TONEAREST)
        return false;
    const int ints[] = {f.flags,
                        f.text_style,
                        f.space_before_unit,
                        f.extra_space_unit,
                        f.left_indent_unit,
                        f.second_indent_unit,
                        f.pair_value_1,
                        f.pair_value_2,
                        f.tab_hook ? 1 : 0};
    const double doubles[] = {f.space_before, f.extra_space, f.left_indent, f.second_indent,
                              f.line_spacing};
    key->Add(ints);
    key->Add(doubles); // by their bits
    if (f.tab_hook) {
        key->Add(writer->tab_count);
        const int stops = writer->tab_count < 0 ? 1 : writer->tab_count;
        for (int i = 0; i < stops; i++) {
            key->Add(writer->tab_kinds[i]);
            key->Add(writer->tab_positions[i]);
        }
    }
    return true;
}

static Kept_Format &_Kept_Place(const Format_Key &key) {
    unsigned hash = 0;
    for (size_t i = 0; i + 4 <= key.length; i += 4) {
        unsigned piece;
        memcpy(&piece, key.bytes + i, sizeof piece);
        hash = (hash ^ piece) * 0x9E3779B1u;
    }
    return kept_formats[(hash >> 16) % kept_format_count];
}

static int _Write_Format(FILE *list, const Oli_Paragraph_Format &f) {
    Format_Key key;
    if (!_Format_Key_Of(f, &key))
        return _Format_Lines(list, f);
    Kept_Format &kept = _Kept_Place(key);
    if (kept.text_length > 0 && kept.key.length == key.length &&
        memcmp(kept.key.bytes, key.bytes, key.length) == 0)
        return _Oli_Put(list, kept.text, kept.text_length);
    // Written as always; its lines kept when they stand whole in the pending bytes.
    if (_Make_Room(list, sizeof kept.text))
        return -1;
    const size_t start = pending.used;
    const unsigned flushes = flush_count;
    const int result = _Format_Lines(list, f);
    const size_t length = pending.used - start;
    if (result == 0 && flushes == flush_count && length > 0 && length <= sizeof kept.text) {
        kept.key = key;
        kept.text_length = length;
        memcpy(kept.text, pending.bytes + start, length);
    }
    return result;
}

// The tab-stop group of the writer's own table (the hook the tab setters install).
static int _Write_Tab_Group(FILE *list, void *) {
    if (writer->tab_count < 0)
        return _Tab_Spacing(list, writer->tab_kinds[0], writer->tab_positions[0]) == 0;
    return _Tab_List(list, writer->tab_kinds, writer->tab_positions, writer->tab_count) == 0;
}

// End-word bits shared by a format change and a close.
static int _End_Word_Bits(double space) {
    int word = 0;
    if (space != 0.0)
        word |= 0x1000;
    if (writer->current_format.flags & 0x2000)
        word |= 0x2000;
    if ((writer->current_format.flags & 0x80) && (writer->wanted_format.flags & 0x80))
        word |= 0x100;
    return word;
}

static int _Write_End_Word(FILE *list, int word, double space) {
    if (_Oli_Put_Line(list, Record_Line().Text("#END_OF_TEXT\n0x").Hex(word).Text("\n")))
        return -1;
    if ((word & 0x1000) && _Oli_Put_Line(list, Record_Line().Text("2 ").General(space).Text("\n")))
        return -1;
    return 0;
}

// Brings the open block (or a new one) up to the wanted format.
static int _Update_Format(FILE *list) {
    if (writer->paragraph_state == 1) {
        if (_Oli_Put_Text(list, "\n#SHOWPARA\n") || _Write_Format(list, writer->wanted_format) ||
            _Oli_Put_Text(list, "-1\n"))
            return -1;
        writer->paragraph_state = 2;
        writer->open_list = list;
        writer->tab_version = 0;
        writer->written_tab_version = 0;
        writer->wanted_format.space_before = 0.0;
        writer->current_format = writer->wanted_format;
        return 0;
    }
    if (_Formats_Equal(writer->current_format, writer->wanted_format) &&
        writer->written_tab_version == writer->tab_version)
        return 0;
    if (writer->paragraph_state == 3) {
        if (_Oli_Put_Text(list, "\n"))
            return -1;
        writer->paragraph_state = 2;
    }
    double space = writer->wanted_format.space_before;
    writer->wanted_format.space_before = 0.0;
    if (_Write_End_Word(list, 0x4 | _End_Word_Bits(space), space) ||
        _Write_Format(list, writer->wanted_format) || _Oli_Put_Text(list, "-1\n"))
        return -1;
    writer->current_format = writer->wanted_format;
    writer->written_tab_version = writer->tab_version;
    return 0;
}

// The formatted text into the block: each list line behind one blank.
static int _Write_Text(FILE *list, const char *text) {
    _Leave_State_0();
    if (_Update_Format(list))
        return -1;

    const char *piece = text;
    const char *end = text + strlen(text);
    // The text and a blank per line fit the pending bytes at once (a text is under 1000
    // characters): each piece is copied straight behind the last.
    static_assert(sizeof pending.bytes >= 2 * max_text);
    if (_Make_Room(list, 2 * (size_t)(end - text)))
        return -1;
    while (piece < end) {
        const char *line_feed = (const char *)memchr(piece, '\n', (size_t)(end - piece));
        size_t piece_length = line_feed ? (size_t)(line_feed - piece) : (size_t)(end - piece);
        char *out = pending.bytes + pending.used;
        if (writer->paragraph_state == 2) {
            *out++ = ' ';
            writer->paragraph_state = 3;
        }
        memcpy(out, piece, piece_length);
        out += piece_length;
        if (line_feed) {
            *out++ = '\n';
            writer->paragraph_state = 2;
        }
        pending.used = (size_t)(out - pending.bytes);
        if (!line_feed)
            break;
        piece = line_feed + 1;
    }
    return 0;
}

/*
 * Formats the text (under 1000 characters, else -1 and nothing written) and writes it into the
 * open paragraph block, opening one or writing a format change first when the wanted format
 * differs. A text without a final line feed leaves the line open; the next text continues it.
 * An empty text only brings the block up to date.
 */
int Write_Oli_Text(FILE *list, const char *format, ...) {
    if (!list)
        return -1;
    char text[max_text];
    va_list ap;
    va_start(ap, format);
    int length = Format_List_Text_V(text, sizeof text, format, ap);
    va_end(ap);
    if (length < 0 || length >= max_text)
        return -1;
    return _Finish(_Write_Text(list, text));
}

// The wanted format back to the defaults, the tab table emptied, the block closed.
static void _Reset_After_Close(void) {
    writer->wanted_format = default_format;
    writer->tab_version++;
    _Empty_Tab_Table();
    writer->paragraph_state = 1;
}

/*
 * Ends the open block: a pending line is ended, then "#END_OF_TEXT", the end word (with the
 * pending space line) and "-1". In every case, also without a block or a stream (-1), the
 * wanted format returns to the defaults afterwards.
 */
int Close_Oli_Paragraph(FILE *list) {
    if (writer->paragraph_state == 0)
        _Initialise_Writer();
    if (writer->paragraph_state == 1 || !list) {
        _Reset_After_Close();
        return -1;
    }
    if (writer->paragraph_state == 3)
        _Oli_Put_Text(list, "\n"); // a failure here is not the close's concern
    double space = writer->wanted_format.space_before;
    int result = 0;
    if (_Write_End_Word(list, _End_Word_Bits(space), space) || _Oli_Put_Text(list, "-1\n"))
        result = -1;
    _Reset_After_Close();
    return _Finish(result);
}

/*
 * A block or a contents line goes straight into the list, so a paragraph still open there would
 * hold it as text or end inside it: that paragraph is ended first (end word without a format, no
 * space). The wanted format and its pending space stay for the text after the block, which
 * opens a paragraph of its own. Nothing is written when no paragraph is open in this stream.
 */
int End_Oli_Paragraph_Before_Block(FILE *list) {
    if (!list || writer->paragraph_state < 2 || list != writer->open_list)
        return 0;
    int result = 0;
    if (writer->paragraph_state == 3 && _Oli_Put_Text(list, "\n"))
        result = -1;
    if (_Write_End_Word(list, _End_Word_Bits(0.0), 0.0) || _Oli_Put_Text(list, "-1\n"))
        result = -1;
    writer->paragraph_state = 1;
    return _Finish(result);
}

// Writes nothing: an open block gets a format change before its next text.
const Oli_Paragraph_Format *Reset_Oli_Paragraph_Format(void) {
    if (writer->paragraph_state == 0) {
        writer->current_format = default_format;
        writer->paragraph_state = 1;
        writer->written_tab_version = 0;
        writer->tab_version = 1;
    } else {
        writer->tab_version++;
    }
    writer->wanted_format = default_format;
    _Empty_Tab_Table();
    return &default_format;
}

int Set_Oli_Text_Style(int style) {
    _Leave_State_0();
    writer->wanted_format.text_style = style;
    return style;
}

int Get_Oli_Text_Style(void) {
    _Leave_State_0();
    return writer->wanted_format.text_style;
}

// Added to the wanted space; it goes out once, before the next text.
void Add_Oli_Vertical_Space(double cm) {
    _Leave_State_0();
    writer->wanted_format.space_before += cm;
}

void Set_Oli_Left_Indent(double cm) {
    _Leave_State_0();
    writer->wanted_format.left_indent = cm;
}

double Get_Oli_Left_Indent(void) {
    _Leave_State_0();
    return writer->wanted_format.left_indent;
}

void Set_Oli_Second_Indent(double cm) {
    _Leave_State_0();
    writer->wanted_format.second_indent = cm;
}

double Get_Oli_Second_Indent(void) {
    _Leave_State_0();
    return writer->wanted_format.second_indent;
}

void Set_Oli_Extra_Space(double cm) {
    _Leave_State_0();
    writer->wanted_format.extra_space = cm;
}

double Get_Oli_Extra_Space(void) {
    _Leave_State_0();
    return writer->wanted_format.extra_space;
}

void Set_Oli_Line_Spacing(double factor) {
    _Leave_State_0();
    writer->wanted_format.line_spacing = factor;
}

double Get_Oli_Line_Spacing(void) {
    _Leave_State_0();
    return writer->wanted_format.line_spacing;
}

// Only the caller-owned bits 0x8, 0x80 and 0x100 are replaced.
void Set_Oli_Format_Flags(int flags) {
    _Leave_State_0();
    writer->wanted_format.flags = (writer->wanted_format.flags & ~0x188) | (flags & 0x188);
}

// Marks the paragraph now being written: its end word will carry 0x2000.
void Set_Oli_Block_Flag(void) {
    _Leave_State_0();
    writer->current_format.flags |= 0x2000;
}

// The tab setters work in every state and do not leave the uninitialised one.
static void _Tab_Table_Changed(void) {
    writer->wanted_format.tab_hook = _Write_Tab_Group;
    writer->tab_version++;
}

int Clear_Oli_Tab_Stops(void) {
    int previous = writer->tab_count;
    if (writer->tab_count != 0) {
        _Empty_Tab_Table();
        _Tab_Table_Changed();
    }
    return previous;
}

// Each stop takes its own kind, or the common kind without a kind array; stops beyond 100
// are dropped.
void Set_Oli_Tab_Stops(int kind, const int *kinds, const double *positions, int count) {
    if (count < 1 || !positions) {
        Clear_Oli_Tab_Stops();
        return;
    }
    if (count > max_tab_stops)
        count = max_tab_stops;
    for (int i = 0; i < count; i++) {
        writer->tab_positions[i] = positions[i];
        writer->tab_kinds[i] = kinds ? kinds[i] : kind;
    }
    writer->tab_count = count;
    _Tab_Table_Changed();
}

void Set_Oli_Tab_Spacing(int kind, double spacing) {
    if (spacing <= 0.0) {
        Clear_Oli_Tab_Stops();
        return;
    }
    writer->tab_count = -1;
    writer->tab_positions[0] = spacing;
    writer->tab_kinds[0] = kind;
    _Tab_Table_Changed();
}

int Write_Oli_Paragraph_Head(FILE *list, const Oli_Paragraph_Format *format) {
    if (!list || !format)
        return -1;
    if (_Oli_Print(list, "\n#SHOWPARA\n"))
        return _Finish(-1);
    return _Finish(_Write_Format(list, *format));
}

// End word of a format change: 0x1004 with the space line when there is space, else the
// record's flags without 0x1000 and with 0x4; then the new format.
int Write_Oli_Format_Change(FILE *list, const Oli_End_Record *end,
                            const Oli_Paragraph_Format *format) {
    if (!list || !end || !format)
        return -1;
    if (end->space != 0.0) {
        if (_Oli_Print(list, "0x%x\n%d %.6g\n", end->flags | 0x1004, _Unit_Code(end->space_unit),
                       end->space))
            return _Finish(-1);
    } else if (_Oli_Print(list, "0x%x\n", (end->flags & ~0x1000) | 0x4)) {
        return _Finish(-1);
    }
    return _Finish(_Write_Format(list, *format));
}

int Write_Oli_End_Record(FILE *list, const Oli_End_Record *end) {
    if (!list || !end)
        return -1;
    if (end->space != 0.0) {
        if (_Oli_Print(list, "0x%x\n%d %.6g\n", (end->flags | 0x1000) & ~0x4,
                       _Unit_Code(end->space_unit), end->space))
            return _Finish(-1);
    } else if (_Oli_Print(list, "0x%x\n", end->flags & ~0x1004)) {
        return _Finish(-1);
    }
    return Write_Oli_Format_End(list);
}

int Write_Oli_Format_End(FILE *list) {
    return list ? _Finish(_Oli_Print(list, "-1\n")) : -1;
}

int Write_Oli_End_Of_Text(FILE *list) {
    return list ? _Finish(_Oli_Print(list, "#END_OF_TEXT\n")) : -1;
}

static int _Tab_List(FILE *list, const int *kinds, const double *positions, int count) {
    if (count < 0 || !positions || !kinds)
        count = 0;
    if (_Oli_Put_Line(list, Record_Line().Text("0x0 ").Int(count).Text("\n")))
        return -1;
    for (int i = 0; i < count; i++)
        if (_Oli_Put_Line(list, Record_Line()
                                    .Int(_Unit_Code(kinds[i]))
                                    .Text(" ")
                                    .General(positions[i])
                                    .Text("\n")))
            return -1;
    return 0;
}

static int _Tab_Spacing(FILE *list, int kind, double spacing) {
    return _Oli_Put_Line(
        list, Record_Line().Text("0x2\n").Int(_Unit_Code(kind)).Text(" ").General(spacing).Text("\n"));
}

// A list of stops: "0x0 <count>", then one "<unit code> <position>" line per stop.
int Write_Oli_Tab_List(FILE *list, const int *kinds, const double *positions, int count) {
    if (!list)
        return -1;
    return _Finish(_Tab_List(list, kinds, positions, count));
}

int Write_Oli_Tab_Spacing(FILE *list, int kind, double spacing) {
    if (!list)
        return -1;
    return _Finish(_Tab_Spacing(list, kind, spacing));
}

static const Oli_Graphic_Header default_graphic_header = {
    .caption_hook_1 = nullptr,
    .caption_hook_2 = nullptr,
    .hook_context = nullptr,
    .flags = 0,
    .kind = 1,
    .second_window = {0.0, 0.0, 0.0, 0.0},
    .window = {0.0, 10.0, 0.0, 5.0},
    .kind_3_value = 50.0,
};

void Set_Oli_Graphic_Header_Defaults(Oli_Graphic_Header *header) {
    if (header)
        *header = default_graphic_header;
}

static int _Write_Caption_Group(FILE *list, Oli_Format_Hook hook, void *context) {
    if (hook)
        return _Call_Hook(hook, list, context) ? 0 : -1;
    return _Oli_Print(list, "0 0 0\n");
}

/*
 * Head of a "#SHOWGRAFIC" block: two empty lines and the directive, the two caption groups
 * (from the hooks, else "0 0 0" each), "-999 <flags> " when there are flags, the kind, the
 * second window with flag 0x10000, the window (x1 x2 y1 y2) and, for kind 3, one more value.
 * Without a header the defaults are written: kind 1, window 0 10 0 5.
 */
static int _Graphic_Header(FILE *list, const Oli_Graphic_Header &h) {
    if (_Oli_Print(list, "\n\n#SHOWGRAFIC\n") ||
        _Write_Caption_Group(list, h.caption_hook_1, h.hook_context) ||
        _Write_Caption_Group(list, h.caption_hook_2, h.hook_context))
        return -1;
    if (h.flags != 0 && _Oli_Print(list, "-999 %d ", h.flags))
        return -1;
    if (_Oli_Print(list, "%d\n", h.kind))
        return -1;
    if ((h.flags & 0x10000) &&
        _Oli_Print(list, "%.6g %.6g %.6g %.6g\n", h.second_window[0], h.second_window[1],
                   h.second_window[2], h.second_window[3]))
        return -1;
    if (_Oli_Print(list, "%.6g %.6g %.6g %.6g\n", h.window[0], h.window[1], h.window[2],
                   h.window[3]))
        return -1;
    if (h.kind == 3 && _Oli_Print(list, "%.6g\n", h.kind_3_value))
        return -1;
    return 0;
}

int Write_Oli_Graphic_Header(FILE *list, const Oli_Graphic_Header *header) {
    if (!list)
        return -1;
    if (End_Oli_Paragraph_Before_Block(list))
        return -1;
    return _Finish(_Graphic_Header(list, header ? *header : default_graphic_header));
}

int Write_Oli_Graphic_End(FILE *list) {
    return list ? _Finish(_Oli_Print(list, "0\n\n")) : -1;
}

static const Oli_Picture_Record default_picture_record = {
    .flags = 0,
    .value = 300,
    .pair_1 = {1.0, 1.0},
    .pair_2 = {10.0, 10.0},
};

void Set_Oli_Picture_Record_Defaults(Oli_Picture_Record *record) {
    if (record)
        *record = default_picture_record;
}

// The extension of a file name from its last dot, or "" when its last part has none (a dot
// in a directory name is no extension).
static const char *_File_Extension(const char *name) {
    const char *dot = nullptr;
    for (const char *p = name; *p; p++) {
        if (*p == '.')
            dot = p;
        else if (*p == '/' || *p == '\\')
            dot = nullptr;
    }
    return dot ? dot : "";
}

// "{", the bytes as hexadecimal pairs with a line feed after every 64, "}".
static int _Write_Embedded_Bytes(FILE *list, FILE *picture) {
    if (_Oli_Print(list, "{"))
        return -1;
    unsigned char bytes[64];
    size_t got;
    while ((got = fread(bytes, 1, sizeof bytes, picture)) > 0) {
        char line[2 * sizeof bytes + 2];
        for (size_t i = 0; i < got; i++)
            snprintf(line + 2 * i, 3, "%.2x", bytes[i]);
        if (got == sizeof bytes)
            strcpy(line + 2 * got, "\n");
        if (_Oli_Print(list, "%s", line))
            return -1;
    }
    if (ferror(picture))
        return -1;
    return _Oli_Print(list, "}\n");
}

/*
 * Picture record 75: flags, the caller's x and y, the record's value with flags 0x30, its first
 * pair with 0x1, its second pair with any of 0xE, then the file name in guillemets. With flag
 * 0x1000 the picture travels inside the list: only the name's extension is written and the
 * file's bytes follow. The file is opened before anything is written, so a missing picture
 * leaves no half record; a name over 260 characters is refused. Without a record the defaults
 * (no flags) are used.
 */
int Write_Oli_Picture_Record(FILE *list, const Oli_Picture_Record *record, double x, double y,
                             const char *file_name) {
    if (!list || !file_name || strlen(file_name) > max_path)
        return -1;
    const Oli_Picture_Record &r = record ? *record : default_picture_record;
    FILE *picture = nullptr;
    if (r.flags & 0x1000) {
        picture = OS_Open_Regular_File(file_name);
        if (!picture)
            return -1;
    }
    int result = -1;
    if (_Oli_Print(list, "75 %d %.6g %.6g", r.flags, x, y) == 0 &&
        (!(r.flags & 0x30) || _Oli_Print(list, " %d", r.value) == 0) &&
        (!(r.flags & 0x1) || _Oli_Print(list, " %.6g %.6g", r.pair_1[0], r.pair_1[1]) == 0) &&
        (!(r.flags & 0xE) || _Oli_Print(list, " %.6g %.6g", r.pair_2[0], r.pair_2[1]) == 0) &&
        _Oli_Print(list, " «%s»\n", picture ? _File_Extension(file_name) : file_name) == 0)
        result = picture ? _Write_Embedded_Bytes(list, picture) : 0;
    if (picture)
        fclose(picture);
    return _Finish(result);
}

// The signs compare in single precision, so values that differ below it count as equal.
const char *Get_Comparison_Sign(double value, double limit) {
    float v = (float)value, l = (float)limit;
    if (v < l)
        return "<";
    if (v == l)
        return "\xF3";
    return ">";
}

const char *Get_Reverse_Comparison_Sign(double value, double limit) {
    float v = (float)value, l = (float)limit;
    if (v > l)
        return ">";
    if (v == l)
        return "\xF2";
    return "<";
}

// One static buffer of 100 bytes, overwritten by the next call; a longer result is "".
const char *Format_Into_Static_Buffer(const char *format, ...) {
    static char buffer[100];
    va_list ap;
    va_start(ap, format);
    int length = vsnprintf(buffer, sizeof buffer, format, ap);
    va_end(ap);
    if (length < 0 || length >= (int)sizeof buffer)
        buffer[0] = '\0';
    return buffer;
}

// Windows-1252 byte of each code-page-850 byte 0x80..0xFF; characters Windows-1252 lacks go
// to look-alikes (shades and double lines to '_', '+', '-', 0xA6).
static const unsigned char cp850_to_1252[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x5F, 0x5F, 0x5F, 0xA6, 0xA6, 0xC1, 0xC2, 0xC0, 0xA9, 0xA6, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2D, 0x2D, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2D, 0x2D, 0xA6, 0x2D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0xCC, 0xB7,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x5F, 0x20,
};

/*
 * Stripping drops each 0xCE with the byte after it, and a whole "0xCE {...}" group; a line feed
 * inside an unclosed group is kept and ends the group. An escape or open group at the very end
 * ends the text. Converting maps every byte to Windows-1252 (the control bytes 0x0F, 0x14 and
 * 0x15 to the symbols code page 850 shows for them). With the convert flag the result is the
 * position of the terminator, else the text.
 */
char *Strip_Oli_Markup(char *text, int strip, int convert) {
    if (!text)
        return text;
    if (strip) {
        unsigned char *in = (unsigned char *)text;
        unsigned char *out = in;
        while (*in) {
            if (*in != 0xCE) {
                *out++ = *in++;
                continue;
            }
            if (!in[1])
                break;
            if (in[1] != '{') {
                in += 2;
                continue;
            }
            in += 2;
            while (*in && *in != '}' && *in != '\n')
                in++;
            if (!*in)
                break;
            if (*in == '}')
                in++;
        }
        *out = '\0';
    }
    if (!convert)
        return text;
    unsigned char *p = (unsigned char *)text;
    for (; *p; p++) {
        if (*p >= 0x80)
            *p = cp850_to_1252[*p - 0x80];
        else if (*p == 0x0F)
            *p = 0xA4;
        else if (*p == 0x14)
            *p = 0xB6;
        else if (*p == 0x15)
            *p = 0xA7;
    }
    return (char *)p;
}

// Test support: the writer as the program starts, uninitialised with no paragraph open.
void Reset_Paragraph_Writer(void) {
    list_writer = Oli_Writer_State{};
    writer = &list_writer;
    pending.used = 0;
    for (Kept_Format &kept : kept_formats)
        kept.text_length = 0;
}

void Write_On_Own_Paragraph_Writer(Oli_Writer_State *state) {
    _Flush_Pending();
    *state = list_writer;
    writer = state;
}

void Write_On_List_Paragraph_Writer(void) {
    _Flush_Pending();
    writer = &list_writer;
}
