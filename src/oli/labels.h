// Framed labels: a text or a number in a rectangular frame or in a circle,
// each drawn as one graphic group; and the chart of the 65 fill patterns of
// the output-list viewer.
#pragma once
#include <cstdio>

// Boxed labels at (x, y) with the text height h (cm); the frame's size is
// taken with the block's y scale, or with the given scale.
void Draw_Boxed_Text(double x, double y, double h, const char *text);
void Draw_Boxed_Number(double x, double y, double h, int number);
void Draw_Boxed_Text_Scaled(double x, double y, double h, double scale, const char *text);

// Circled labels with the text height h (cm) and the scale s.
void Draw_Circled_Text(double x, double y, double h, double s, const char *text);
void Draw_Circled_Number(double x, double y, double h, double s, int number);

// The chart of the 65 fill patterns: a paragraph and a whole graphic block on
// the given list stream; Show_ writes it into the component's ".TMP" file and
// shows that file with the environment's viewer.
void Write_Fill_Pattern_Chart(FILE *stream);
void Show_Fill_Pattern_Chart(void);
