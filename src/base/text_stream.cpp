// Text-stream helpers and the stdio function table.
#include "base/text_stream.h"
#include "base/number_words.h"

#include <cctype>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/ruvowin.h"

namespace {

enum { Number_Word_Max = 400 };

// The quoted-string reader stores at most this many bytes (99 characters and
// the terminator).
enum { Quoted_String_Size = 100 };

// Longest marker Find_Marker_Line compares.
enum { Marker_Max = 100 };

const int Open_Guillemet = 0xAE;  // «
const int Close_Guillemet = 0xAF; // »

} // namespace

// The library reads the table as pointer-width slots: slot 0 the count, slot k
// the k-th function.
static_assert(offsetof(Stdio_Functions, fopen_fct) == sizeof(void *));
static_assert(sizeof(Stdio_Functions) == 19 * sizeof(void *));

const Stdio_Functions Stdio_Function_Table = {
    .count = 18,
    .fopen_fct = fopen,
    .fclose_fct = fclose,
    .fread_fct = fread,
    .fwrite_fct = fwrite,
    .ferror_fct = ferror,
    .fscanf_fct = fscanf,
    .fprintf_fct = fprintf,
    .fseek_fct = fseek,
    .ftell_fct = ftell,
    .fsetpos_fct = fsetpos,
    .fgetpos_fct = fgetpos,
    .fgets_fct = fgets,
    .fgetc_fct = fgetc,
    .fputs_fct = fputs,
    .fputc_fct = fputc,
    .ungetc_fct = ungetc,
    .sscanf_fct = sscanf,
    .sprintf_fct = sprintf,
};

// Hands the table to the GUI library, which then reads and writes the program's
// streams with the run-time functions that opened them.
int Set_GUI_Stdio_Table(void) {
    return YRDSetStdioFctPtr(&Stdio_Function_Table);
}

// Returns the first character that is not a blank, tab or line feed (consumed),
// or EOF. A carriage return before a line feed is the line break of CR LF line ends, skipped
// with it; one on its own is returned.
int _Skip_Blanks(FILE *stream) {
    if (!stream)
        return EOF;
    for (;;) {
        int c;
        do
            c = fgetc(stream);
        while (c == ' ' || c == '\t' || c == '\n');
        if (c != '\r')
            return c;
        const int next = fgetc(stream);
        if (next != '\n') {
            if (next != EOF)
                ungetc(next, stream);
            return c;
        }
    }
}

// Reads a string between « and » into buffer (at least 100 bytes) and returns its
// length. When the next character after blanks is not «, that character is
// consumed, the buffer is empty and 0 is returned. A string without » within 100
// characters keeps its first 99; the rest and the » stay in the stream. The end
// of the file ends the string too.
int Read_Quoted_String(FILE *stream, char *buffer) {
    buffer[0] = '\0';
    if (_Skip_Blanks(stream) != Open_Guillemet)
        return 0;
    for (int i = 0; i < Quoted_String_Size; ++i) {
        int c = fgetc(stream);
        if (c == Close_Guillemet || c == EOF) {
            buffer[i] = '\0';
            return i;
        }
        buffer[i] = (char)c;
    }
    buffer[Quoted_String_Size - 1] = '\0';
    return Quoted_String_Size - 1;
}

// Writes «text»; a null text writes the guillemets alone. 0 on success.
int Write_Quoted_String(FILE *stream, const char *text) {
    if (!stream)
        return 1;
    return fprintf(stream, "«%s»", text ? text : "") < 0 ? 1 : 0;
}

// Reads a text between the opening and closing characters; white space before
// the opening one is skipped. Stores at most size - 1 characters; the rest of the
// text up to the closing character is consumed and dropped. Returns the number
// stored, 0 when the opening character does not follow, -1 for bad arguments.
int Read_Delimited_Text(FILE *stream, char *buffer, int size, char opening, char closing) {
    if (!buffer || size < 1 || !stream)
        return -1;
    char first;
    if (fscanf(stream, " %c", &first) != 1 || first != opening) {
        buffer[0] = '\0';
        return 0;
    }
    int stored = 0;
    int c;
    while ((c = fgetc(stream)) != EOF && c != (unsigned char)closing)
        if (stored < size - 1)
            buffer[stored++] = (char)c;
    buffer[stored] = '\0';
    return stored;
}

// Writes the text between the two characters; a null text counts as empty.
int Write_Delimited_Text(FILE *stream, const char *text, char opening, char closing) {
    if (!stream)
        return 1;
    return fprintf(stream, "%c%s%c", opening, text ? text : "", closing) < 0 ? 1 : 0;
}

// Removes white space in place: flag 1 leading, flag 2 trailing. Returns the new
// length.
int Trim_String(char *text, int flags) {
    if (!text || !text[0])
        return 0;
    size_t length = strlen(text);
    if (flags & 2) {
        while (length > 0 && isspace((unsigned char)text[length - 1]))
            --length;
        text[length] = '\0';
        if (length == 0)
            return 0;
    }
    if (flags & 1) {
        size_t start = 0;
        while (start < length && isspace((unsigned char)text[start]))
            ++start;
        memmove(text, text + start, length - start + 1);
        length -= start;
    }
    return (int)length;
}

// Copies at most size - 1 characters of source into destination (the two may
// overlap), then trims (flags 1 and 2 as Trim_String) and with flag 4 pads with
// blanks to size - 1 characters. A null source copies nothing. Returns the length
// of the result.
int Copy_String_Bounded(const char *source, char *destination, int size, int flags) {
    if (!destination || size < 1)
        return 0;
    size_t length = 0;
    if (source) {
        length = strnlen(source, (size_t)size - 1);
        memmove(destination, source, length);
    }
    destination[length] = '\0';
    if (flags & 3)
        length = (size_t)Trim_String(destination, flags & 3);
    if (flags & 4) {
        memset(destination + length, ' ', (size_t)size - 1 - length);
        length = (size_t)size - 1;
        destination[length] = '\0';
    }
    return (int)length;
}

// Looks for the next line that begins with the marker (compared by its first 100
// characters), from the start of the stream when from_start is set. On success the stream
// stands at the start of the following line (or at the end of the stream) and 1 is returned;
// without a match it stands at the end. A line shorter than the marker cannot match.
int Find_Marker_Line(FILE *stream, const char *marker, int from_start) {
    if (!stream || !marker || !marker[0])
        return 0;
    if (from_start)
        rewind(stream);
    return Find_Line_Beginning(stream, marker, strnlen(marker, Marker_Max), nullptr, 0);
}

// The stream is read in blocks, in which memchr finds the prefix's first byte; only where that
// begins a line is the rest compared. What was read beyond the line found is given back with
// fseek (a file or a memory stream).
int Find_Line_Beginning(FILE *stream, const char *prefix, size_t length, char *line,
                        size_t size) {
    if (line && size > 0)
        line[0] = '\0';
    if (!stream || !prefix || length == 0)
        return 0;
    const size_t m = length;
    enum { Block = 1 << 16 };
    if (m >= Block || prefix[0] == '\n') {
        fseek(stream, 0, SEEK_END); // no line begins so: the search ends at the end
        return 0;
    }
    std::unique_ptr<char[]> memory(new char[Block]);
    char *const block = memory.get();
    size_t kept = 0;          // bytes kept at the front of the block from the block before
    bool line_starts = true;  // the block's first byte begins a line
    for (;;) {
        const size_t read = fread(block + kept, 1, Block - kept, stream);
        const size_t filled = kept + read;
        const bool end = read == 0;
        size_t at = 0, next = filled; // next: where the next block is to start
        for (;;) {
            const char *hit = (const char *)memchr(block + at, prefix[0], filled - at);
            if (!hit)
                break;
            const size_t i = (size_t)(hit - block);
            at = i + 1;
            if (i == 0 ? !line_starts : block[i - 1] != '\n')
                continue;
            if (filled - i < m && !end) {
                next = i; // the line's start is cut by the block's end
                break;
            }
            if (filled - i < m || memcmp(hit, prefix, m) != 0)
                continue;
            const char *feed = (const char *)memchr(hit, '\n', filled - i);
            const size_t line_end = feed ? (size_t)(feed - block) : filled;
            size_t copied = 0;
            if (line && size > 0) {
                copied = line_end - i < size - 1 ? line_end - i : size - 1;
                memcpy(line, hit, copied);
                line[copied] = '\0';
            }
            if (!feed && !end) {
                // The rest of the line from the stream, as far as it fits.
                int c;
                while ((c = getc_unlocked(stream)) != '\n' && c != EOF)
                    if (line && copied + 1 < size)
                        line[copied++] = (char)c;
                if (line && size > 0)
                    line[copied] = '\0';
                return 1;
            }
            const long back = feed ? (long)(filled - line_end - 1) : 0;
            return back == 0 || fseek(stream, -back, SEEK_CUR) == 0 ? 1 : 0;
        }
        if (end)
            return 0;
        line_starts = next < filled ? true : filled > 0 && block[filled - 1] == '\n';
        kept = filled - next;
        if (kept > 0)
            memmove(block, block + next, kept);
    }
}

// Skips to and over the next line end; returns the character read after the
// rest of the line ('\n', or EOF).
int Skip_Rest_Of_Line(FILE *stream) {
    if (!stream)
        return EOF;
    int c;
    do
        c = getc_unlocked(stream);
    while (c != '\n' && c != EOF);
    return c;
}

// Reads one line into buffer without its line end, at most size - 1 characters;
// the rest of a longer line is skipped. Returns the number of characters stored
// plus 1, or -1 for bad arguments. A null stream gives an empty buffer.
int Read_Line_Bounded(FILE *stream, char *buffer, int size) {
    if (!buffer || size < 1)
        return -1;
    int stored = 0;
    if (stream) {
        int c;
        while (stored < size - 1 && (c = fgetc(stream)) != EOF && c != '\n')
            buffer[stored++] = (char)c;
        if (stored == size - 1)
            Skip_Rest_Of_Line(stream);
    }
    buffer[stored] = '\0';
    return stored + 1;
}

// White space as isspace tells it in the "C" locale, the program's only one: EOF is none.
static inline bool _Is_Space(int c) {
    return Is_Text_Space(c);
}

// Words. White space before the word is skipped; the word ends at the next white
// space (left in the stream) or the end of the file. At most cap characters are stored in
// buffer (not ended); a longer word is passed over to its end, so that nothing of it is
// taken for the next value, and *cut is set. false at the end of the file.
// The buffer is no part of the stream: said so, the stream's buffer pointers stay in
// registers across the stores of the word.
static inline bool _Scan_Word(FILE *stream, char *__restrict buffer, size_t cap, size_t *stored,
                              bool *cut) {
    *stored = 0;
    *cut = false;
    if (!stream)
        return false;
    int c;
    do
        c = getc_unlocked(stream);
    while (_Is_Space(c));
    if (c == EOF)
        return false;
    while (c != EOF && !_Is_Space(c)) {
        if (*stored < cap)
            buffer[(*stored)++] = (char)c;
        else
            *cut = true;
        c = getc_unlocked(stream);
    }
    if (c != EOF)
        ungetc(c, stream);
    return true;
}

// The width comes from the caller's field: a longer word is a read error, never cut.
int Read_Bounded_Word(FILE *stream, char *__restrict buffer, int size) {
    if (!buffer || size < 1)
        return WORD_NONE;
    size_t stored;
    bool too_long;
    if (!_Scan_Word(stream, buffer, (size_t)size - 1, &stored, &too_long)) {
        buffer[0] = '\0';
        return WORD_NONE;
    }
    buffer[too_long ? 0 : stored] = '\0';
    return too_long ? WORD_TOO_LONG : WORD_READ;
}

// Numbers. Nearly every number of the program's files is a plain decimal: an optional
// sign, digits and, for a double, a point with digits after it, ended by white space or
// the end of the stream. Such a number is converted here with the bits strtod (behind
// fscanf) gives it, which are those of the correctly rounded value: up to 15 digits, the
// digits as an integer divided by the power of ten of the fraction, both exact doubles, so
// that the one rounding of the division is the only one (Clinger's fast path); longer ones
// through std::from_chars, which rounds correctly too. The sign is applied to the
// magnitude, as strtod does. Any other form (an exponent, "inf", a hexadecimal number, a
// malformed or overlong one) is left to fscanf: the stream is set back to where the number
// began, after the white space, which fscanf would have skipped too.
namespace {

// Longest plain number converted here; a longer one goes to fscanf.
enum { Plain_Number_Max = 40 };

enum { PLAIN_NUMBER, PLAIN_END, NOT_PLAIN };

struct Plain_Number {
    char text[Plain_Number_Max]; // digits (and point) without the sign
    int length;
    int digits, fraction_digits;
    unsigned long long integer; // the digits as one integer, while they are few enough to be exact
    bool negative;
    int taken; // characters read after the white space, the one that ended the number too
    int last;  // the character that ended the number or broke its form; EOF at the end
};

// Skips white space and reads a plain number; PLAIN_END at the end of the stream before
// any number. The digits before the point and those after it in two loops; what was taken
// is counted at the end: the sign, the characters stored, and the one that ended the number.
int _Take_Plain_Number(FILE *stream, bool fraction, Plain_Number *number) {
    int c;
    do
        c = getc_unlocked(stream);
    while (_Is_Space(c));
    if (c == EOF)
        return PLAIN_END;
    const bool sign = c == '-' || c == '+';
    number->negative = c == '-';
    if (sign)
        c = getc_unlocked(stream);
    char *text = number->text;
    int length = 0, whole = 0;
    unsigned long long integer = 0;
    bool too_long = false, form = false;
    for (; c >= '0' && c <= '9'; c = getc_unlocked(stream)) {
        if (length == Plain_Number_Max) {
            too_long = true;
            break;
        }
        text[length++] = (char)c;
        integer = integer * 10 + (unsigned)(c - '0');
    }
    whole = length;
    form = whole > 0;
    if (!too_long && form && fraction && c == '.') {
        if (length == Plain_Number_Max) {
            too_long = true;
        } else {
            text[length++] = '.';
            for (c = getc_unlocked(stream); c >= '0' && c <= '9'; c = getc_unlocked(stream)) {
                if (length == Plain_Number_Max) {
                    too_long = true;
                    break;
                }
                text[length++] = (char)c;
                integer = integer * 10 + (unsigned)(c - '0');
            }
            form = length > whole + 1; // digits after the point
        }
    }
    const bool point = length > whole;
    number->length = length;
    number->digits = length - (point ? 1 : 0);
    number->fraction_digits = point ? length - whole - 1 : 0;
    // The integer holds the digits only while there are few enough of them not to wrap.
    number->integer = number->digits <= Exact_Decimal_Digits ? integer : 0;
    number->last = c;
    number->taken = (sign ? 1 : 0) + length + (c != EOF ? 1 : 0);
    // Too long for here, no digit at all, a point without digits after it, or a character
    // that would go on the number (an exponent, a second point, a letter).
    if (too_long || !form || (c != EOF && !_Is_Space(c)))
        return NOT_PLAIN;
    return PLAIN_NUMBER;
}

// Sets the stream back to where the number began and reads it with fscanf.
int _Scan_With_Library(FILE *stream, const Plain_Number *number, const char *format,
                       void *value) {
    if (number->taken == 1 && number->last != EOF) {
        ungetc(number->last, stream);
    } else {
        long here = ftell(stream);
        if (here < number->taken || fseek(stream, here - number->taken, SEEK_SET) != 0)
            return 0;
    }
    return fscanf(stream, format, value) == 1 ? 1 : 0;
}

// A plain number read: the character after it goes back, as fscanf leaves it.
int _Accept(FILE *stream, const Plain_Number *number) {
    if (number->last != EOF)
        ungetc(number->last, stream);
    return 1;
}

} // namespace

int Read_Scanf_Double(FILE *stream, double *value) {
    Plain_Number number;
    switch (_Take_Plain_Number(stream, true, &number)) {
    case PLAIN_END:
        return 0;
    case PLAIN_NUMBER: {
        double magnitude;
        if (number.digits <= Exact_Decimal_Digits) {
            // At most 15 digits: at most 15 of them after the point, within the table.
            magnitude = (double)number.integer / Exact_Powers_Of_Ten[number.fraction_digits];
        } else {
            const char *end = number.text + number.length;
            const std::from_chars_result r = std::from_chars(number.text, end, magnitude);
            if (r.ec != std::errc() || r.ptr != end)
                break;
        }
        *value = number.negative ? -magnitude : magnitude;
        return _Accept(stream, &number);
    }
    }
    return _Scan_With_Library(stream, &number, "%lf", value);
}

// Nine digits always fit an int; a longer number is left to fscanf and its overflow rule.
int Read_Scanf_Int(FILE *stream, int *value) {
    Plain_Number number;
    switch (_Take_Plain_Number(stream, false, &number)) {
    case PLAIN_END:
        return 0;
    case PLAIN_NUMBER:
        if (number.digits <= 9) {
            const int magnitude = (int)number.integer;
            *value = number.negative ? -magnitude : magnitude;
            return _Accept(stream, &number);
        }
        break;
    }
    return _Scan_With_Library(stream, &number, "%d", value);
}

// Numbers as whole words. A word longer than the longest number the writers write (a
// double's "%lf" runs to 316 characters) is no number of theirs.
namespace {

// The characters into the report text as far as they fit, ended with "..." when they do
// not fit or were cut before.
void _Report_Text(char *text, int size, const char *from, size_t length, bool cut) {
    if (!text || size < 1)
        return;
    if (!cut && length < (size_t)size) {
        memcpy(text, from, length);
        text[length] = '\0';
        return;
    }
    const size_t room = size > 4 ? (size_t)size - 4 : 0;
    const size_t kept = length < room ? length : room;
    memcpy(text, from, kept);
    strcpy(text + kept, size > 4 ? "..." : "");
}

// The next word into word (Number_Word_Max + 1 bytes); false at the end of the file. A
// longer word is passed over whole and left cut in word, *whole false.
bool _Take_Number_Word(FILE *stream, char *word, size_t *length, bool *whole) {
    bool cut;
    const bool found = _Scan_Word(stream, word, Number_Word_Max, length, &cut);
    word[*length] = '\0';
    *whole = !cut;
    return found;
}

} // namespace

// A word of a number, converted as the readers that split their text themselves convert it
// (base/number_words): a plain decimal at the fast path, any other form as strtod takes it.
bool Scan_Decimal_Word(const char *word, size_t length, double *value) {
    return length <= Number_Word_Max && Parse_Decimal_Word(word, length, value);
}

int Read_Whole_Number(FILE *stream, long long *value, char *text, int size) {
    char word[Number_Word_Max + 1];
    size_t length;
    bool whole;
    const bool found = _Take_Number_Word(stream, word, &length, &whole);
    _Report_Text(text, size, word, length, !whole);
    if (!found)
        return NUMBER_NONE;
    if (!whole || !Parse_Whole_Word(word, length, value))
        return NUMBER_MALFORMED;
    return NUMBER_READ;
}

int Read_Decimal_Number(FILE *stream, double *value, char *text, int size) {
    char word[Number_Word_Max + 1];
    size_t length;
    bool whole;
    const bool found = _Take_Number_Word(stream, word, &length, &whole);
    _Report_Text(text, size, word, length, !whole);
    if (!found)
        return NUMBER_NONE;
    if (!whole || !Scan_Decimal_Word(word, length, value))
        return NUMBER_MALFORMED;
    return NUMBER_READ;
}

int Read_Line_End(FILE *stream, char *text, int size) {
    if (text && size > 0)
        text[0] = '\0';
    if (!stream)
        return 0;
    int c;
    do
        c = getc_unlocked(stream);
    while (c != '\n' && _Is_Space(c));
    if (c == EOF)
        return 0;
    char rest[Number_Word_Max + 1];
    size_t length = 0;
    bool cut = false;
    for (; c != EOF && c != '\n'; c = getc_unlocked(stream)) {
        if (length < Number_Word_Max)
            rest[length++] = (char)c;
        else
            cut = true;
    }
    if (c != EOF)
        ungetc(c, stream);
    if (length == 0)
        return 0;
    while (length > 0 && _Is_Space((unsigned char)rest[length - 1]))
        length--; // a blank or CR before the line feed is no part of what follows
    _Report_Text(text, size, rest, length, cut);
    return 1;
}

// Skips to the word of a field where it may stand; false when there is none (the line feed
// or the end of the file then stops it, the line feed left in the stream).
static bool _Skip_To_Field(FILE *stream, int where) {
    if (!stream)
        return false;
    int feeds = where == FIELD_ANYWHERE ? INT_MAX : where == FIELD_LINE_START ? 1 : 0;
    int c;
    for (;;) {
        c = getc_unlocked(stream);
        if (c == '\n') {
            if (feeds-- > 0)
                continue;
            ungetc(c, stream);
            return false;
        }
        if (!_Is_Space(c))
            break;
    }
    if (c == EOF)
        return false;
    ungetc(c, stream);
    return true;
}

int Read_Whole_Field(FILE *stream, int where, long long *value, char *text, int size) {
    if (!_Skip_To_Field(stream, where)) {
        _Report_Text(text, size, "", 0, false);
        return NUMBER_NONE;
    }
    return Read_Whole_Number(stream, value, text, size);
}

int Read_Decimal_Field(FILE *stream, int where, double *value, char *text, int size) {
    if (!_Skip_To_Field(stream, where)) {
        _Report_Text(text, size, "", 0, false);
        return NUMBER_NONE;
    }
    return Read_Decimal_Number(stream, value, text, size);
}

int Read_Word_Field(FILE *stream, int where, char *buffer, int size) {
    if (!_Skip_To_Field(stream, where)) {
        if (buffer && size > 0)
            buffer[0] = '\0';
        return WORD_NONE;
    }
    return Read_Bounded_Word(stream, buffer, size);
}

namespace {

enum { Field_Text_Size = 48 };

// A field's text that is not within range (both languages' predicates after the text), or a
// field that is missing where its text is empty.
int _Refuse_Field(Read_Reason *reason, Field_Name name, const char *text, const char *range,
                  const char *german_predicate) {
    if (!reason)
        return 1;
    if (*text) {
        snprintf(reason->english, sizeof reason->english, "%s %s is not %s", name.english, text,
                 range);
        snprintf(reason->german, sizeof reason->german, "%s %s %s", name.german, text,
                 german_predicate);
    } else {
        snprintf(reason->english, sizeof reason->english, "%s is missing", name.english);
        snprintf(reason->german, sizeof reason->german, "%s fehlt", name.german);
    }
    return 1;
}

} // namespace

void Clear_Read_Reason(Read_Reason *reason) {
    if (reason)
        reason->english[0] = reason->german[0] = '\0';
}

void Newer_Version_Reason(Read_Reason *reason, Field_Name name, const char *written, int own) {
    if (!reason)
        return;
    snprintf(reason->english, sizeof reason->english, "%s %s is newer than this program's %d",
             name.english, written, own);
    snprintf(reason->german, sizeof reason->german, "%s %s ist neuer als die dieses Programms: %d",
             name.german, written, own);
}

int Read_Whole_In(FILE *stream, int where, Field_Name name, long long low, long long high,
                  int *value, Read_Reason *reason) {
    long long read = 0;
    char text[Field_Text_Size];
    const int result = Read_Whole_Field(stream, where, &read, text, sizeof text);
    if (result == NUMBER_READ && read >= low && read <= high && read >= INT_MIN &&
        read <= INT_MAX) {
        *value = (int)read;
        return 0;
    }
    char range[64], german[80];
    const bool two = high == low + 1;
    snprintf(range, sizeof range, two ? "%lld or %lld" : "%lld to %lld", low, high);
    snprintf(german, sizeof german, two ? "ist nicht %lld oder %lld" : "ist nicht %lld bis %lld",
             low, high);
    return _Refuse_Field(reason, name, result == NUMBER_NONE ? "" : text, range, german);
}

int Read_Decimal_In(FILE *stream, int where, Field_Name name, double low, double high,
                    double *value, Read_Reason *reason) {
    double read = 0.0;
    char text[Field_Text_Size];
    const int result = Read_Decimal_Field(stream, where, &read, text, sizeof text);
    if (result == NUMBER_READ && read >= low && read <= high) {
        *value = read;
        return 0;
    }
    char range[64], german[80];
    // An unbounded field (any finite value) says so, not the limits of a double.
    if (low <= -DBL_MAX && high >= DBL_MAX) {
        snprintf(range, sizeof range, "a finite number");
        snprintf(german, sizeof german, "ist keine endliche Zahl");
    } else {
        snprintf(range, sizeof range, "a number from %g to %g", low, high);
        snprintf(german, sizeof german, "ist keine Zahl von %g bis %g", low, high);
    }
    return _Refuse_Field(reason, name, result == NUMBER_NONE ? "" : text, range, german);
}

int Read_Word_In(FILE *stream, int where, Field_Name name, char *buffer, int size,
                 Read_Reason *reason) {
    const int result = Read_Word_Field(stream, where, buffer, size);
    if (result == WORD_READ)
        return 0;
    if (reason && result == WORD_TOO_LONG) {
        snprintf(reason->english, sizeof reason->english,
                 "%s is too long (more than %d characters)", name.english, size - 1);
        snprintf(reason->german, sizeof reason->german, "%s ist zu lang (mehr als %d Zeichen)",
                 name.german, size - 1);
    } else if (reason) {
        _Refuse_Field(reason, name, "", "", "");
    }
    return 1;
}

int Read_Line_End_After(FILE *stream, Field_Name name, Read_Reason *reason) {
    char rest[Field_Text_Size];
    if (Read_Line_End(stream, rest, sizeof rest) == 0)
        return 0;
    if (reason) {
        snprintf(reason->english, sizeof reason->english, "\"%s\" after the %s", rest,
                 name.english);
        snprintf(reason->german, sizeof reason->german, "\"%s\" nach: %s", rest, name.german);
    }
    return 1;
}

// Nine bytes more than a block: a line's scan reads up to 8 bytes beyond its line feed.
// Not cleared: only what Fill read, and the 9 bytes it pads behind that, are ever looked at.
Line_Buffer::Line_Buffer(FILE *stream) : stream(stream), buffer(new char[Size + 9]) {}

Line_Buffer::~Line_Buffer() {
    Give_Back();
    delete[] buffer;
}

// Moves what is kept (from the mark) to the front and reads on; false when nothing more came.
bool Line_Buffer::Fill() {
    if (at_end || !stream)
        return false;
    if (mark > 0) {
        memmove(buffer, buffer + mark, filled - mark);
        taken -= mark;
        filled -= mark;
        mark = 0;
    }
    if (filled == Size)
        return false;
    const size_t read = fread(buffer + filled, 1, Size - filled, stream);
    filled += read;
    memset(buffer + filled, 0, 9);
    if (read == 0)
        at_end = true;
    return read > 0;
}

bool Line_Buffer::Next_Line(const char **begin, const char **end) {
    if (taken == filled && !Fill())
        return false;
    if (buffer[taken] != '\n')
        return false;
    size_t from = taken + 1;
    for (;;) {
        const char *feed = (const char *)memchr(buffer + from, '\n', filled - from);
        if (feed) {
            line_end = (size_t)(feed - buffer);
            *begin = buffer + taken + 1;
            *end = feed;
            return true;
        }
        const size_t moved = mark;
        from = filled - moved; // the buffer moves by the mark
        if (!Fill())
            return false;
    }
}

void Line_Buffer::Mark() {
    mark = taken;
    held = true;
}

void Line_Buffer::Back_To_Mark() {
    taken = mark;
    held = false;
}

// Without a mark held, what is taken is given up for the next block.
void Line_Buffer::Take_Line() {
    taken = line_end;
    if (!held)
        mark = taken;
}

bool Line_Buffer::Give_Back() {
    if (!stream || taken == filled)
        return true;
    const long back = (long)(filled - taken);
    filled = taken;
    at_end = false;
    return fseek(stream, -back, SEEK_CUR) == 0;
}
