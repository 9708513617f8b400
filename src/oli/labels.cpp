// Framed labels.
#include "oli/labels.h"

#include <cstdio>
#include <cstring>

#include "base/base_helpers.h"
#include "base/component_files.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/record_format.h"
#include "oli/text_blocks.h"
#include "oli/texts.h"
#include "platform/ruvowin.h"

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
    Print_Graphic_Record(Plot_Writer->block, " 13 %lf\n", h);
    _Draw_Boxed(x, y, h, Plot_Writer->y_scale, text);
}

void Draw_Boxed_Number(double x, double y, double h, int number) {
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Draw_Boxed_Text(x, y, h, text);
}

void Draw_Boxed_Text_Scaled(double x, double y, double h, double scale, const char *text) {
    Print_Graphic_Record(Plot_Writer->block, " 4 %d\n", 2);
    _Draw_Boxed(x, y, h, scale, text);
}

// Diameter 1.52 h / s per character, half as much again for one character
// (or none).
void Draw_Circled_Text(double x, double y, double h, double s, const char *text) {
    Begin_Graphic_Group();
    Print_Graphic_Record(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
    Set_Fill_Pattern(0);
    Print_Graphic_Record(Plot_Writer->block, " 4 %d\n", 2);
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

// Rows of six cells of 2.5 x 2 cm, one per pattern 0 to 64: the filled cell,
// its frame, and the pattern's number on a blank patch.
void Write_Fill_Pattern_Chart(FILE *stream) {
    Write_Text_Paragraph(stream, "%s",
                         "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
    Open_Graphic_Block_Plain(stream, 0, 26, 15, 0, 1, 1);
    double x = 0.0, y = 0.0;
    for (int i = 0; i <= 64; i++) {
        Set_Fill_Pattern(i);
        Draw_Rectangle(x, y, x + 2.5, y + 2.0);
        Draw_Rectangle_Outline(x, y, x + 2.5, y + 2.0);
        Set_Fill_Pattern(0);
        Draw_Rectangle(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
        char number[16];
        snprintf(number, sizeof number, "%d", i);
        Draw_Text_Centred(x + 1.25, y + 1.0, number);
        if (x >= 12.5) {
            x = 0.0;
            y += 2.0;
        } else {
            x += 2.5;
        }
    }
    Print_Graphic_Record(stream, " -1\n");
}

// The chart's stream is closed here, so the drawing state gets its former
// block stream back rather than keep the closed one.
void Show_Fill_Pattern_Chart(void) {
    FILE *file = Open_Component_File(".TMP", "w");
    if (!file)
        return;
    FILE *block = Plot_Writer->block;
    Write_Fill_Pattern_Chart(file);
    fclose(file);
    Plot_Writer->block = block;
    if (!Build_Component_File_Name(Plot_Writer->fill_chart_name, ".TMP",
                                   (int)sizeof Plot_Writer->fill_chart_name))
        return;
    Quick_OLI_View(Get_Component_Path(), Plot_Writer->fill_chart_name);
}
