// Control-word text files: plain text the user writes outside the program, whose blocks open
// with '#' and a letter (the control word) and hold numbers separated by blanks, semicolons
// or line ends, optionally each record followed by a name. The load import reads its
// combinations from block 'S'; a small dialog asks for the file.
#pragma once
#include <cstdio>

// Most values a record may have, and the value buffer of Read_Control_Word_Block.
constexpr int CONTROL_WORD_MAX_VALUES = 20;
constexpr int CONTROL_WORD_BUFFER_VALUES = 30000;

// Asks for the file in the dialog and opens it ("w" when writing, else "r"); null when the
// user cancelled or the file cannot be opened (reported).
FILE *Choose_Control_Word_File(int write);

// Reads the records of block letter from a file the user chooses: record k's n values go to
// values[k * stride] onward, its name (with names non-null and name_size > 0) to
// names[k * name_size]. At most limit - 1 records (the arrays hold (limit - 1) records). 1 when a record was read or the dialog was
// cancelled (the count then unchanged), else 0.
int Read_Control_Word_Values(double *values, int *count, int n, int stride, int limit,
                             char *names, int name_size, char letter);

// Reads block letter from the stream's position, without names: the first, second and third
// value of each record to x, y and z (n >= 2, n >= 3). Nothing is read when n x limit exceeds
// the value buffer. 1 when a record was read, else 0; the count gets the records.
int Read_Control_Word_Block(FILE *stream, double *x, double *y, double *z, int n, int *count,
                            int limit, char letter);

// Writes "#text", one line of n values (x, y, z; n 1 to 3) per record and an empty line.
// 1 on success, 0 for a null stream, n = 0 or a failed write.
int Write_Control_Word_Block(FILE *stream, const double *x, const double *y, const double *z,
                             int n, int records, const char *text);

// Writes a template of a circular ring section with two reinforcement layers (cm) to a file
// the user chooses; m points per circle (below 1: 32). 1 when written, 0 when none chosen.
int Write_Ring_Section_Template(double outer_radius, double hole_radius, double outer_cover,
                                double inner_cover, int line_reinforcement, int m);

// Reads up to min(length, 255) characters of a line (its line end consumed, not stored),
// trailing blanks removed; the text lives in a process-wide buffer.
const char *Read_Fixed_Line(FILE *stream, int length);

// "Lesen z.Zt. nicht möglich" in a message box.
void Report_Reading_Unavailable(void);

// Test support: the remembered name, start directory and dialog centre as at program start.
void Reset_Control_Word_Files(void);
