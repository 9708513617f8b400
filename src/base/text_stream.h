// Text streams: the conventions the system's text files share (free strings
// between the code-page-850 guillemets 0xAE and 0xAF, strings between delimiters
// of the caller's choice, section marker lines, fixed-width fields), and the table
// of the program's stdio functions handed to the GUI library at start-up.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/number_words.h"

// The program's own stream and formatting functions. The GUI library addresses
// the entries by position: the count, then 18 function addresses of pointer width.
struct Stdio_Functions {
    int32_t count; // 18
    FILE *(*fopen_fct)(const char *, const char *);
    int (*fclose_fct)(FILE *);
    size_t (*fread_fct)(void *, size_t, size_t, FILE *);
    size_t (*fwrite_fct)(const void *, size_t, size_t, FILE *);
    int (*ferror_fct)(FILE *);
    int (*fscanf_fct)(FILE *, const char *, ...);
    int (*fprintf_fct)(FILE *, const char *, ...);
    int (*fseek_fct)(FILE *, long, int);
    long (*ftell_fct)(FILE *);
    int (*fsetpos_fct)(FILE *, const fpos_t *);
    int (*fgetpos_fct)(FILE *, fpos_t *);
    char *(*fgets_fct)(char *, int, FILE *);
    int (*fgetc_fct)(FILE *);
    int (*fputs_fct)(const char *, FILE *);
    int (*fputc_fct)(int, FILE *);
    int (*ungetc_fct)(int, FILE *);
    int (*sscanf_fct)(const char *, const char *, ...);
    int (*sprintf_fct)(char *, const char *, ...);
};

extern const Stdio_Functions Stdio_Function_Table;

// Stdio table.
int Set_GUI_Stdio_Table(void);

// Quoted and delimited strings.
int _Skip_Blanks(FILE *stream);
int Read_Quoted_String(FILE *stream, char *buffer);
int Write_Quoted_String(FILE *stream, const char *text);
int Read_Delimited_Text(FILE *stream, char *buffer, int size, char opening, char closing);
int Write_Delimited_Text(FILE *stream, const char *text, char opening, char closing);

// Fixed-width text fields.
int Trim_String(char *text, int flags);
int Copy_String_Bounded(const char *source, char *destination, int size, int flags);

// Lines.
int Find_Marker_Line(FILE *stream, const char *marker, int from_start);
// The next line, from where the stream stands, whose first length bytes are those of prefix:
// 1 with the stream at the start of the line after it (or at the end), and the line's first
// size - 1 characters without its line feed in line (may be null); 0 with the stream at the
// end when there is none.
int Find_Line_Beginning(FILE *stream, const char *prefix, size_t length, char *line,
                        size_t size);
int Skip_Rest_Of_Line(FILE *stream);
int Read_Line_Bounded(FILE *stream, char *buffer, int size);

// Words: one blank-delimited word into buffer of size bytes (at most size - 1
// characters); WORD_READ, WORD_NONE at the end of the file, WORD_TOO_LONG for a
// longer word (a read error: buffer empty, the word passed over).
enum { WORD_READ = 0, WORD_NONE = 1, WORD_TOO_LONG = 2 };
int Read_Bounded_Word(FILE *stream, char *buffer, int size);

// Numbers: one number as fscanf(stream, "%lf") or "%d" reads it, with the same value, the
// stream left at the same place, and 1 where fscanf returns 1 (0 otherwise: no number, or the
// end of the stream). Plain decimals are converted here, a hundred times faster; REQUIRES: a
// stream that can seek (a file or a memory stream) for any other form.
int Read_Scanf_Double(FILE *stream, double *value);
int Read_Scanf_Int(FILE *stream, int *value);

// One word in memory (length characters, no white space in it) as Read_Decimal_Number takes
// it: true when it is all of one finite number, with the value strtod gives it (a plain
// decimal, sign, digits and point, is converted here with the same bits, without strtod).
bool Scan_Decimal_Word(const char *word, size_t length, double *value);

// Numbers as one whole word each, for the fields where a wrapped or glued value must not
// read as another one: NUMBER_READ with the value, NUMBER_NONE at the end of the file,
// NUMBER_MALFORMED when the word is not all of one number (whole: an optional sign and
// decimal digits; decimal: what strtod takes, finite). A whole number beyond long long
// reads as LLONG_MIN or LLONG_MAX. text (size bytes) gets the word as written for a
// report, cut to what fits and ended with "..." when longer.
enum { NUMBER_READ = 0, NUMBER_NONE = 1, NUMBER_MALFORMED = 2 };
int Read_Whole_Number(FILE *stream, long long *value, char *text, int size);
int Read_Decimal_Number(FILE *stream, double *value, char *text, int size);

// The end of a line after its last field: 0 when nothing but white space follows up to
// the line feed (left in the stream) or the end of the file; 1 when something does, with
// what follows in text (cut as above) and the stream left before the line feed.
int Read_Line_End(FILE *stream, char *text, int size);

// Fields of a record whose writer puts them in lines: where a field's word may stand.
// FIELD_ANYWHERE: after any white space (as fscanf reads; for layouts not known line by line);
// FIELD_ON_LINE: on the line the stream stands on; FIELD_LINE_START: at the start of the next
// line (after at most one line feed, so an empty line is a missing field). A field that is not
// where it must be reads as NUMBER_NONE (WORD_NONE), the stream left before the line feed.
enum { FIELD_ANYWHERE = 0, FIELD_ON_LINE = 1, FIELD_LINE_START = 2 };
int Read_Whole_Field(FILE *stream, int where, long long *value, char *text, int size);
int Read_Decimal_Field(FILE *stream, int where, double *value, char *text, int size);
int Read_Word_Field(FILE *stream, int where, char *buffer, int size);

// Why a reader refused its file, each text written whole from the same values: in English for
// the line a refresh writes on standard error, in German for the boxes and the list.
struct Read_Reason {
    char english[200];
    char german[300];
};
// A field's name in both languages ("bolt size", "Schraubengröße"; a symbol in both alike).
struct Field_Name {
    const char *english, *german;
};
// Both texts empty; nothing for null.
void Clear_Read_Reason(Read_Reason *reason);
// A version newer than the program's own (own), as written: "<name> <written> is newer than
// this program's <own>" ("<name> <written> ist neuer als die dieses Programms: <own>");
// nothing for null.
void Newer_Version_Reason(Read_Reason *reason, Field_Name name, const char *written, int own);

// One field within its range, named for the report: 0 when read; 1 with why in reason (may be
// null): "<name> <text as written> is not <range>" ("<name> <text> ist nicht <low> bis
// <high>", "... ist keine Zahl von <low> bis <high>", "... ist keine endliche Zahl"), or
// "<name> is missing" ("<name> fehlt") when it is not where it must be. The stream stays on
// the field's line.
int Read_Whole_In(FILE *stream, int where, Field_Name name, long long low, long long high,
                  int *value, Read_Reason *reason);
int Read_Decimal_In(FILE *stream, int where, Field_Name name, double low, double high,
                    double *value, Read_Reason *reason);
// A word field of at most size - 1 characters into buffer: 0 when read; 1 with "<name> is
// missing" or "<name> is too long (more than <size - 1> characters)" in reason (a longer
// word is passed over, never cut).
int Read_Word_In(FILE *stream, int where, Field_Name name, char *buffer, int size,
                 Read_Reason *reason);
// Read_Line_End after the field name: 1 with "\"<what follows>\" after the <name>" ("... nach:
// <name>") in reason.
int Read_Line_End_After(FILE *stream, Field_Name name, Read_Reason *reason);

// White space as the readers take it: blank, tab, line feed, vertical tab, form feed and
// carriage return (so that a line ended by CR LF ends at its line feed).
inline bool Is_Text_Space(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Lines of a stream through a buffer of their own, for a reader of many lines (a load table of
// ten thousand combinations): blocks taken with fread, each line found with memchr, its fields
// scanned in memory. The stream stands, as the field readers leave it, before the line feed
// that ends the line before; Next_Line shows the line after that line feed, Take_Line takes it
// (the stream then stands before its line feed). Give_Back, also on destruction, sets the
// stream to the first byte not taken, so that the field readers go on from there as if they
// had read every line taken. REQUIRES: a stream that can seek (a file or a memory stream).
class Line_Buffer {
  public:
    explicit Line_Buffer(FILE *stream);
    ~Line_Buffer();
    Line_Buffer(const Line_Buffer &) = delete;
    Line_Buffer &operator=(const Line_Buffer &) = delete;
    // The next line without its line feed, [*begin, *end): false when the stream does not stand
    // before a line feed, or the line after it does not end with one within the buffer.
    bool Next_Line(const char **begin, const char **end);
    void Take_Line();
    // Lines taken after the mark can be given back to it (Back_To_Mark, which drops the mark);
    // the buffer keeps them until then.
    void Mark();
    void Back_To_Mark();
    // false when the stream cannot be set back.
    bool Give_Back();

  private:
    enum { Size = 1 << 16 };
    bool Fill();
    FILE *stream;
    char *buffer;
    size_t mark = 0, taken = 0, filled = 0, line_end = 0;
    bool at_end = false, held = false;
};

// The fields of a line in memory, left to right, as the field readers take them on a line.
// REQUIRES: the byte at end is a line feed (as Line_Buffer's lines have it), which ends every
// scan of digits and words, and the 8 bytes after it are readable (Line_Buffer pads them).
struct Line_Fields {
    const char *at, *end;
    // The next word: false when only white space is left.
    bool Word(const char **word, size_t *length) {
        Skip_Space();
        if (at == end)
            return false;
        *word = at;
        while (!Is_Text_Space((unsigned char)*at))
            at++;
        *length = (size_t)(at - *word);
        return true;
    }
    // Digits from p on into *integer (which wraps round beyond 19 of them); the place after them.
    static const char *Digits(const char *p, unsigned long long *integer) {
        for (unsigned d; (d = (unsigned)(unsigned char)*p - '0') <= 9; p++)
            *integer = *integer * 10 + d;
        return p;
    }
    // The next word as Read_Decimal_Field takes it: false when there is none or it is not all
    // of one finite number. The plain form the writers write is scanned here in one pass, and
    // their zero, "0.000000", the most frequent word of a load table, as one 8-byte word.
    bool Decimal(double *value) {
        Skip_Space();
        unsigned long long eight;
        memcpy(&eight, at, sizeof eight);
        static const char Zero[] = "0.000000";
        unsigned long long zero;
        memcpy(&zero, Zero, sizeof zero);
        if (eight == zero && Is_Text_Space((unsigned char)at[8])) {
            *value = 0.0;
            at += 8;
            return true;
        }
        const char *word = at, *p = at;
        const bool negative = *p == '-';
        p += negative || *p == '+';
        const char *digits = p;
        unsigned long long integer = 0;
        p = Digits(p, &integer);
        const char *point = p;
        size_t fraction = 0;
        if (*p == '.') {
            p = Digits(p + 1, &integer);
            fraction = (size_t)(p - point - 1);
        }
        const size_t count = (size_t)(point - digits) + fraction;
        if (point > digits && (*point != '.' || fraction > 0) && count <= Exact_Decimal_Digits &&
            Is_Text_Space((unsigned char)*p)) {
            const double magnitude = (double)integer / Exact_Powers_Of_Ten[fraction];
            *value = negative ? -magnitude : magnitude;
            at = p;
            return true;
        }
        while (!Is_Text_Space((unsigned char)*p))
            p++;
        at = p;
        return p > word && Scan_Decimal_Word(word, (size_t)(p - word), value);
    }
    // Nothing but white space is left.
    bool Blank() {
        Skip_Space();
        return at == end;
    }
    void Skip_Space() {
        while (at < end && Is_Text_Space((unsigned char)*at))
            at++;
    }
};
