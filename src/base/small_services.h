// Small services of the environment library used all over the program: the end on exhausted
// memory, the keyword-line search of text files, name trimming and padding, text widths in
// pixels, a deadline clock, conversions of the German special characters between code pages,
// a file-name test and a few string helpers. The string services return a static buffer of
// their own that the next call of the same service overwrites.
#pragma once
#include <cstdio>

// Shows the out-of-memory message box and ends the program with status 0; never returns.
[[noreturn]] void Abort_Out_Of_Memory(void);
// The block, or the end through Abort_Out_Of_Memory when it is null.
void *Require_Block(void *block);

// Rewinds the file and reads it line by line until a line begins with keyword; 1 with the
// file after that line, 0 (file at its end) when none does. A number after the keyword (blanks
// allowed before it) goes into *number when number is not null.
int Find_Keyword_Line(const char *keyword, FILE *file, int *number);

// The name without leading and trailing blanks (at most 511 characters are copied).
const char *Trim_Name_Copy(const char *name);
// The first length characters of the name (length cut to 0 .. 511), filled with blanks up to
// length characters.
const char *Pad_Name_Copy(const char *name, int length);
// One line of at most size - 1 characters without its line feed; nullptr when buffer or file
// is null, size is not positive or nothing could be read.
char *Read_Text_Line(char *buffer, int size, FILE *file);
// Length of text without its trailing blanks.
int Get_Trimmed_Length(const char *text);

// Width in pixels of text in the raster font in force, or in font; 0 for a null text.
int Get_Text_Pixel_Width(const char *text);
int Get_Text_Pixel_Width_In_Font(const char *text, int font);

// 1 for x >= 0, else -1.
int Sign_Of(double x);
// Blanks to "?" and back, in place; the text's length.
int Blanks_To_Question_Marks(char *text);
int Question_Marks_To_Blanks(char *text);

// Deadline seconds from now on the program's clock, and whether it is reached.
void Start_Timeout(double seconds);
int Is_Timeout_Reached(void);

// The seven German special characters between code page 850, Windows ANSI and HTML entities
// (at most 511 characters are copied; the HTML form stops after 503).
const char *Convert_Umlauts_Ansi_To_850(const char *text);
const char *Convert_Umlauts_850_To_Ansi(const char *text);
const char *Convert_Umlauts_850_To_Html(const char *text);

// 0 for "." and "..", and for a name with \ / : * ? " < > |; else 1. show: a failure is
// shown in a message box.
int Is_Valid_File_Name(const char *name, int show);
// Apostrophes written as the byte 0xB4 (at most 511 characters).
const char *Replace_Apostrophes(const char *text);

// The deadline as at program start.
void Reset_Small_Services(void);
