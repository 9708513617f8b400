// Text primitives: plain texts at a point, texts at the current text angle and
// aligned texts. Each writes one text record (2, 3, 9 or 10, the angled ones
// after a record 14) into the open graphic block and, while a plot file is
// open, one text entity. A byte » (0xAF) in a text is left out: it would end
// the text early in both files.
#pragma once

// Alignment arguments of the print forms.
// Horizontal: 1 right, 4 centre, 3 (any other) left.
// Vertical: 0 bottom, 4 middle, 2 (any other) top.

// Texts at the current text angle (the point is turned by the block rotation).
void Draw_Rotated_Text(double x, double y, const char *text);
void Draw_Aligned_Rotated_Text(double x, double y, const char *text);
void Print_Aligned_Rotated_Text(double x, double y, int vertical, int horizontal,
                                const char *format, ...) __attribute__((format(printf, 5, 6)));

// Straight texts (the point is not turned).
void Draw_Text(double x, double y, const char *text);
void Draw_Text_Right_Centred(double x, double y, const char *text);
void Draw_Text_Centred(double x, double y, const char *text);
void Draw_Vertical_Text_Centred(double x, double y, const char *text);
void Draw_Text_Centred_Top(double x, double y, const char *text);
void Draw_Text_Centred_Bottom(double x, double y, const char *text);
void Print_Aligned_Text(double x, double y, int vertical, int horizontal, const char *format, ...)
    __attribute__((format(printf, 5, 6)));

// Codes of an alignment: the block's record code (200 + h + v) and the plot's
// keypad number.
int Get_Text_Alignment_Code(int vertical, int horizontal);
int Get_Plot_Alignment_Number(int vertical, int horizontal);
