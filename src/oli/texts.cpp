// Text primitives.
#include "oli/texts.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/base_helpers.h"
#include "oli/graphic_block.h"
#include "oli/graphic_private.h"
#include "oli/record_format.h"
#include "oli/text_format.h"

static const double DEGREES_PER_RADIAN = 57.29577951308232;

// Block alignment code 200 + h + v: h is 4 right, 2 centre, 1 left; v is 0
// bottom, 8 middle, 24 top.
int Get_Text_Alignment_Code(int vertical, int horizontal) {
    int h = horizontal == 1 ? 4 : (horizontal == 4 ? 2 : 1);
    int v = vertical == 0 ? 0 : (vertical == 4 ? 8 : 24);
    return 200 + h + v;
}

// Keypad layout: top row 7 8 9, middle 4 5 6, bottom 1 2 3 (left to right);
// values outside {3, 4, 1} x {2, 4, 0} give 5.
int Get_Plot_Alignment_Number(int vertical, int horizontal) {
    int column;
    if (horizontal == 3)
        column = 0;
    else if (horizontal == 4)
        column = 1;
    else if (horizontal == 1)
        column = 2;
    else
        return 5;
    if (vertical == 2)
        return 7 + column;
    if (vertical == 4)
        return 4 + column;
    if (vertical == 0)
        return 1 + column;
    return 5;
}

// The text's record at the sheet point: " <plain> %lf %lf «%s»\n" without an alignment code,
// " <coded> %lf %lf %lf %lf %d «%s»\n" (the point twice) with one.
static void _Write_Text_Record(double bx, double by, const std::string &text, int code, int plain,
                               int coded) {
    FILE *block = Plot_Writer->block;
    if (Graphic_Record_Values values{block}) {
        if (code == 0)
            values.Integer(plain).Number(bx).Number(by);
        else
            values.Integer(coded).Number(bx).Number(by).Number(bx).Number(by).Integer(code);
        values.Text(text.c_str()).End();
    } else if (code == 0) {
        Print_Graphic_Record(block, " %d %lf %lf «%s»\n", plain, bx, by, text.c_str());
    } else {
        Print_Graphic_Record(block, " %d %lf %lf %lf %lf %d «%s»\n", coded, bx, by, bx, by, code,
                             text.c_str());
    }
}

// A text at the current text angle: record 14 with the angle relative to the
// block rotation, then record 3 (code 0) or record 10 with the code. The
// point is turned by the block rotation.
static void _Write_Angled(double x, double y, const std::string &text, int code, int keypad) {
    Plot_Writer_State *s = Plot_Writer;
    Turn_Model_Points(&x, &y, 1);
    const double degrees = (s->text_angle - s->rotation) * DEGREES_PER_RADIAN;
    if (Graphic_Record_Values values{s->block})
        values.Integer(14).Number(degrees).Integer(0).End();
    else
        Print_Graphic_Record(s->block, " 14 %lf 0\n", degrees);
    double bx = x * s->x_scale, by = y * s->y_scale;
    _Write_Text_Record(bx, by, text, code, 3, 10);
    if (s->plot)
        Write_Plot_Text(text, keypad, x, Plot_Y(y), PLOT_ANGLE_DEGREES,
                        (s->rotation + s->text_angle) * DEGREES_PER_RADIAN);
}

// A straight text: record 2 (code 0) or record 9 with the code; the point is
// not turned.
static void _Write_Straight(double x, double y, const std::string &text, int code, int keypad,
                            Plot_Text_Angle form) {
    Plot_Writer_State *s = Plot_Writer;
    double bx = x * s->x_scale, by = y * s->y_scale;
    _Write_Text_Record(bx, by, text, code, 2, 9);
    if (s->plot)
        Write_Plot_Text(text, keypad, x, Plot_Y(y), form,
                        (s->rotation + s->text_angle) * DEGREES_PER_RADIAN);
}

// Formats into 255 characters; a longer result is cut.
static std::string _Format(const char *format, va_list args) {
    char buffer[256];
    Format_List_Text_V(buffer, sizeof buffer, format, args);
    return Graphic_Text(buffer);
}

void Draw_Rotated_Text(double x, double y, const char *text) {
    _Write_Angled(x, y, Graphic_Text(text), 0, 7);
}

void Draw_Aligned_Rotated_Text(double x, double y, const char *text) {
    _Write_Angled(x, y, Graphic_Text(text), 210, 5);
}

void Print_Aligned_Rotated_Text(double x, double y, int vertical, int horizontal,
                                const char *format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = _Format(format, args);
    va_end(args);
    _Write_Angled(x, y, text, Get_Text_Alignment_Code(vertical, horizontal),
                  Get_Plot_Alignment_Number(vertical, horizontal));
}

void Draw_Text(double x, double y, const char *text) {
    _Write_Straight(x, y, Graphic_Text(text), 0, 7, PLOT_ANGLE_ZERO);
}

void Draw_Text_Right_Centred(double x, double y, const char *text) {
    _Write_Straight(x, y, Graphic_Text(text), 212, 6, PLOT_ANGLE_ZERO);
}

void Draw_Text_Centred(double x, double y, const char *text) {
    _Write_Straight(x, y, Graphic_Text(text), 210, 5, PLOT_ANGLE_ZERO);
}

void Draw_Vertical_Text_Centred(double x, double y, const char *text) {
    _Write_Straight(x, y, Graphic_Text(text), 466, 5, PLOT_ANGLE_NINETY);
}

void Draw_Text_Centred_Top(double x, double y, const char *text) {
    _Write_Straight(x, y, Graphic_Text(text), 226, 8, PLOT_ANGLE_ZERO);
}

void Draw_Text_Centred_Bottom(double x, double y, const char *text) {
    _Write_Straight(x, y, Graphic_Text(text), 202, 2, PLOT_ANGLE_ZERO);
}

void Print_Aligned_Text(double x, double y, int vertical, int horizontal, const char *format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = _Format(format, args);
    va_end(args);
    _Write_Straight(x, y, text, Get_Text_Alignment_Code(vertical, horizontal),
                    Get_Plot_Alignment_Number(vertical, horizontal), PLOT_ANGLE_DEGREES);
}
