// Framed labels.
#include "oli/labels.h"

#include <cstdio>
#include <cstring>

#include "base/base_helpers.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/texts.h"

// The frame: half height e = 0.8 h / scale; half width 0.8 e per character,
// a single character (or none) getting a square.
static void _Draw_Boxed(double x, double y, double h, double scale, const char *text) {
    Begin_Graphic_Group();
    Set_Fill_Pattern(0);
    int n = (int)strlen(text);
    double e = 0.8 * h / scale;
    double f = n > 1.1 ? e * n * 0.8 : e * n;
    Draw_Rectangle(x - f, y - e, x + f, y + e);
    Draw_Rectangle_Outline(x - f, y - e, x + f, y + e);
    Draw_Aligned_Rotated_Text(x, y, text);
    End_Graphic_Group();
}

void Draw_Boxed_Text(double x, double y, double h, const char *text) {
    Print_To_Optional_File(Plot_Writer.block, " 13 %lf\n", h);
    _Draw_Boxed(x, y, h, Plot_Writer.y_scale, text);
}

void Draw_Boxed_Number(double x, double y, double h, int number) {
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Draw_Boxed_Text(x, y, h, text);
}

void Draw_Boxed_Text_Scaled(double x, double y, double h, double scale, const char *text) {
    Print_To_Optional_File(Plot_Writer.block, " 4 %d\n", 2);
    _Draw_Boxed(x, y, h, scale, text);
}

// Diameter 1.52 h / s per character, half as much again for one character
// (or none).
void Draw_Circled_Text(double x, double y, double h, double s, const char *text) {
    Begin_Graphic_Group();
    Print_To_Optional_File(Plot_Writer.block, " 38 %d %s %d\n", 0, " ", 0);
    Set_Fill_Pattern(0);
    Print_To_Optional_File(Plot_Writer.block, " 4 %d\n", 2);
    int n = (int)strlen(text);
    double diameter = n * (h / s) * 1.52;
    if (n < 1.1)
        diameter *= 1.5;
    Draw_Filled_Circle(x, y, diameter);
    Draw_Arc(x, y, diameter, 0, 360);
    Draw_Aligned_Rotated_Text(x, y, text);
    End_Graphic_Group();
}

void Draw_Circled_Number(double x, double y, double h, double s, int number) {
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Draw_Circled_Text(x, y, h, s, text);
}
