// Ready-made text blocks of the output list on top of the paragraph writer: text paragraphs
// with number clean-up and superscripts, one-line and title blocks, the version line of a
// program, tabbed lines, condition lines with a bold "!!" for a failed condition, and column
// lists. With them small helpers on marked-up text. All printf-style writers format into 255
// bytes; a null list writes nothing.
#pragma once
#include <cstdio>

// Mark-up helpers.
int Trimmed_Length(const char *text);
int Is_Markup_Open(const char *text, const char *command, int position);
int Is_Subscript_Open(const char *text, int position);
int Is_Superscript_Open(const char *text, int position);
int Is_Underscore_Markup_Open(const char *text, int position);
int Is_Bold_Open(const char *text, int position);
int Is_S_Markup_Open(const char *text, int position);
void Replace_Keeping_Markup(char *text, const char *find, const char *replacement, int size);

// Settings.
void Set_Text_Block_Style(int style);
int Get_Text_Block_Style(void);
void Set_Trailing_Zero_Strip(int strip);
int Get_Trailing_Zero_Strip(void);
void Set_Column_Text_Style(int style);
int Get_Column_Text_Style(void);

// Paragraphs and lines.
void Write_Text_Paragraph(FILE *list, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void Write_Text_Paragraph_Flagged(FILE *list, const char *text, int status);
void Write_Tabbed_Text(FILE *list, double position_cm, const char *text);
void Write_Tabbed_Text_Printf(FILE *list, double position_cm, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
int Write_Text_Line(FILE *list, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Write_Text_Line_Always(FILE *list, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void Write_Title_Line(FILE *list, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Write_Version_Line(FILE *list, const char *program_name);

// Conditions "value sign limit". REQUIRES: result holds 256 bytes.
char *Format_Condition_Text(const char *name, double value, const char *condition, double limit,
                            int decimals, char *result);
int Write_Condition_Paragraph(FILE *list, const char *prefix, double value, const char *condition,
                              double limit, int decimals, const char *middle,
                              const char *if_satisfied, const char *if_failed);

// Column lists: texts placed at tab positions, the last column ending the line.
void Begin_Columns(int count, const double *positions);
void Begin_Columns_2(double position_1, double position_2);
void Begin_Columns_3(double position_1, double position_2, double position_3);
void Write_Column_Text(FILE *list, const char *format, ...) __attribute__((format(printf, 2, 3)));
void End_Columns(FILE *list);

// Test support: column list, switches and buffer as at program start.
void Reset_Text_Blocks(void);
