// Text streams: the conventions the system's text files share (free strings
// between the code-page-850 guillemets 0xAE and 0xAF, strings between delimiters
// of the caller's choice, section marker lines, fixed-width fields), and the table
// of the program's stdio functions handed to the GUI library at start-up.
#pragma once
#include <cstdint>
#include <cstdio>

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

// One field within its range, named for the report: 0 when read; 1 with why in reason (size
// bytes, may be null): "<name> <text as written> is not <range>", or "<name> is missing" when
// it is not where it must be. The stream stays on the field's line.
int Read_Whole_In(FILE *stream, int where, const char *name, long long low, long long high,
                  int *value, char *reason, int size);
int Read_Decimal_In(FILE *stream, int where, const char *name, double low, double high,
                    double *value, char *reason, int size);
// Read_Line_End after the field name: 1 with "\"<what follows>\" after the <name>" in reason.
int Read_Line_End_After(FILE *stream, const char *name, char *reason, int size);
