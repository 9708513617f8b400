// Graphic block and drawing state.
//
// Design notes. One process-wide Plot_Writer_State is shared by every drawing
// writer of the program. A drawing runs: Open_Graphic_Block (sets the block
// stream, the model-to-sheet transform and the axis modes, writes the header),
// Set_Extended_Graphic_Mode(1), attribute records, primitives and balanced
// groups, and the caller's closing " -1". Model points are turned by the block
// rotation about the model origin and then multiplied by the scales; the plot
// file gets the turned points without the scales (graphic_private.h).
#include "oli/graphic_block.h"

#include <cmath>
#include <cstring>

#include "base/base_helpers.h"
#include "base/message_sink.h"
#include "base/numeric.h"
#include "base/transform.h"
#include "oli/graphic_private.h"
#include "oli/graphic_value.h"
#include "oli/paragraph.h"
#include "oli/record_format.h"
#include "platform/ruvowin.h"

static const double TWO_PI = 2.0 * M_PI;

#define PLOT_WRITER_DEFAULTS                                                                       \
    {                                                                                              \
        nullptr, nullptr, 1.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1, 0, 0, 0.0, 0, 0, 1e100, 1e100, -1e100,  \
            -1e100, 1, 0, 0, 0, 0, 0.0, 0, 0, 0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 338, nullptr, 1.0, 5,  \
            0, 0, 0, 0, 1, 1, ""                                                                   \
    }

Plot_Writer_State List_Plot_Writer = PLOT_WRITER_DEFAULTS;
Plot_Writer_State *Plot_Writer = &List_Plot_Writer;

// The state as the program starts with it (tests reset it between cases).
void Init_Plot_Writer_State(Plot_Writer_State *state) {
    static const Plot_Writer_State defaults = PLOT_WRITER_DEFAULTS;
    *state = defaults;
}

// --- Private helpers shared with the primitives -------------------------------

// Most blocks are not turned: with the rotation a = +-0 the general turn has cos a = 1 and
// sin a = a, and for finite points x + y * a and y - x * a give its bits, signed zeros
// included, without the trigonometry and the extended precision.
void Turn_Model_Points(double *x, double *y, int n) {
    const double a = Plot_Writer->rotation;
    if (a == 0.0) {
        bool finite = true;
        for (int i = 0; i < n; i++)
            finite = finite && std::isfinite(x[i]) && std::isfinite(y[i]);
        if (finite) {
            for (int i = 0; i < n; i++) {
                const double px = x[i], py = y[i];
                x[i] = px + py * a;
                y[i] = py - px * a;
            }
            return;
        }
    }
    Transform_Points_To_Frame(x, y, n, 0.0, 0.0, a, 1.0);
}

void Turn_Model_Points_Back(double *x, double *y, int n) {
    Transform_Points_To_Frame(x, y, n, 0.0, 0.0, -Plot_Writer->rotation, 1.0);
}

double Plot_Y(double y) {
    return Plot_Writer->y_axis_mode == 2 ? Plot_Writer->y_mirror_sum - y : y;
}

void Write_Plot_Element(double x, double y, int end_id, int ending, double radius) {
    Plot_Writer_State *s = Plot_Writer;
    if (radius >= 0.0)
        Print_Graphic_Record(s->plot, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n",
                             s->plot_entity_counter, s->plot_point_counter, x, y, end_id,
                             s->plot_pen, radius);
    else
        Print_Graphic_Record(s->plot, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )\n",
                             s->plot_entity_counter, s->plot_point_counter, x, y, end_id,
                             s->plot_pen, ending);
    s->plot_entity_counter++;
    s->plot_point_counter++;
}

void Write_Plot_Loop(int n, const double *x, const double *y, int ending) {
    int first = Plot_Writer->plot_point_counter;
    for (int i = 0; i < n; i++) {
        int end_id = (i == n - 1) ? first : Plot_Writer->plot_point_counter + 1;
        Write_Plot_Element(x[i], y[i], end_id, ending, -1.0);
    }
}

void Write_Plot_Circle_Loop(double cx, double cy, double r) {
    int first = Plot_Writer->plot_point_counter;
    Write_Plot_Element(cx, cy + r, first + 1, 0, r);
    Write_Plot_Element(cx, cy - r, first, 0, r);
}

std::string Graphic_Text(const char *text) {
    std::string clean;
    if (!text)
        return clean;
    for (const char *p = text; *p; p++)
        if ((unsigned char)*p != 0xAF)
            clean += *p;
    return clean;
}

void Write_Plot_Text(const std::string &text, int alignment, double x, double y,
                     Plot_Text_Angle form, double degrees) {
    Plot_Writer_State *s = Plot_Writer;
    int length = (int)text.size() + 1;
    if (form == PLOT_ANGLE_ZERO)
        Print_Graphic_Record(s->plot, "-text / 1 %d %d 2 1 %d %lf %lf 0. 1.2 0. 0.\n", length,
                             s->plot_font, alignment, x, y);
    else if (form == PLOT_ANGLE_NINETY)
        Print_Graphic_Record(s->plot, "-text / 1 %d %d 2 1 %d %lf %lf 90. 1.2 0. 0.\n", length,
                             s->plot_font, alignment, x, y);
    else
        Print_Graphic_Record(s->plot, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length,
                             s->plot_font, alignment, x, y, degrees);
    Print_Graphic_Record(s->plot, "    «%s»\n", text.c_str());
}

// --- Block and transform --------------------------------------------------------

static void _Write_Caption_Group(const Graphic_Caption_Set *captions, int first) {
    int present[3] = {0, 0, 0};
    for (int i = 0; i < 3 && captions; i++)
        present[i] = captions->caption[first + i][0] != 0;
    Print_Graphic_Record(Plot_Writer->block, " %d %d %d\n", present[0], present[1], present[2]);
    for (int i = 0; i < 3; i++)
        if (present[i]) {
            // A caption fills its 80 bytes at most; never read past them.
            Print_Graphic_Record(Plot_Writer->block, " %.79s\n", captions->caption[first + i]);
        }
}

// Opens a block: resets the transform, the axis modes, the angle sign, the
// text angle and the dimension alternation (not the extents, colours, fill
// switch, extended mode, dimension style or any plot value) and writes the
// header. With a rotation the window becomes the range of its turned corners,
// kept in the caller's order of the axes. Returns the print count of the
// window line (0 on a value sink's stream, which keeps the block as values).
int Open_Graphic_Block(FILE *stream, double x1, double y1, double x2, double y2, double x_scale,
                       double y_scale, double rotation, const Graphic_Caption_Set *captions) {
    Plot_Writer_State *s = Plot_Writer;
    s->dimension_alternation = 0;
    s->block = stream;
    s->x_scale = x_scale;
    s->y_scale = y_scale;
    s->max_scale = x_scale > y_scale ? x_scale : y_scale;
    s->rotation = rotation;
    s->text_angle = 0.0;

    int x_rising = x2 > x1;
    int y_rising = y2 > y1;
    if (Round_To_Decimals(fabs(rotation), 3) != 0.0) {
        double cx[4] = {x1, x2, x2, x1};
        double cy[4] = {y1, y1, y2, y2};
        Turn_Model_Points(cx, cy, 4);
        double x_low = cx[Find_Extreme_Index(4, cx, 0)];
        double x_high = cx[Find_Extreme_Index(4, cx, 1)];
        double y_low = cy[Find_Extreme_Index(4, cy, 0)];
        double y_high = cy[Find_Extreme_Index(4, cy, 1)];
        x1 = x_rising ? x_low : x_high;
        x2 = x_rising ? x_high : x_low;
        y1 = y_rising ? y_low : y_high;
        y2 = y_rising ? y_high : y_low;
    }
    s->y_mirror_sum = y1 + y2;
    s->x_axis_mode = x_rising ? 1 : 3;
    s->y_axis_mode = y_rising ? 0 : 2;
    s->y_reversed = y_rising ? 0 : 1;
    s->angle_sign = (x_rising == y_rising) ? 1.0 : -1.0;

    End_Oli_Paragraph_Before_Block(stream);
    if (Graphic_Value_Sink *sink = Graphic_Values_Of(stream)) {
        const double window[4] = {x1 * x_scale, x2 * x_scale, y1 * y_scale, y2 * y_scale};
        Open_Graphic_Value_Block(sink, window, captions);
        return 0;
    }
    Print_Graphic_Record(stream, "#SHOWGRAFIC\n");
    _Write_Caption_Group(captions, 0);
    _Write_Caption_Group(captions, 3);
    Print_Graphic_Record(stream, "%d\n", -1);
    return Print_Graphic_Record(stream, "%lf %lf %lf %lf\n", x1 * x_scale, x2 * x_scale,
                                y1 * y_scale, y2 * y_scale);
}

int Open_Graphic_Block_Uniform(FILE *stream, double x1, double y1, double x2, double y2,
                               double scale, double rotation, const Graphic_Caption_Set *captions) {
    return Open_Graphic_Block(stream, x1, y1, x2, y2, scale, scale, rotation, captions);
}

int Open_Graphic_Block_Plain(FILE *stream, double x1, double y1, double x2, double y2,
                             double x_scale, double y_scale) {
    return Open_Graphic_Block(stream, x1, y1, x2, y2, x_scale, y_scale, 0.0, nullptr);
}

void Redirect_Graphic_Stream(FILE *stream) {
    Plot_Writer->saved_block = Plot_Writer->block;
    Plot_Writer->block = stream;
}

void Restore_Graphic_Stream(void) {
    Plot_Writer->block = Plot_Writer->saved_block;
}

// Turns the point by the block rotation once, as the primitives do.
void Model_To_Sheet(double x, double y, double *sheet_x, double *sheet_y) {
    Turn_Model_Points(&x, &y, 1);
    if (sheet_x)
        *sheet_x = x * Plot_Writer->x_scale;
    if (sheet_y)
        *sheet_y = y * Plot_Writer->y_scale;
}

void Sheet_Length_To_Model(double length, double *along_x, double *along_y) {
    *along_x = length / Plot_Writer->x_scale;
    *along_y = length / Plot_Writer->y_scale;
}

// The angle is multiplied by the angle sign. Above 2*pi it is reduced into
// (0, 2*pi], by the remainder (a huge angle in one step); values at or below 2*pi, negative
// ones included, stay. An angle that is no finite number is refused: the angle stays as it was.
void Set_Text_Angle(double angle) {
    double a = angle * Plot_Writer->angle_sign;
    if (!std::isfinite(a))
        return;
    if (a > TWO_PI) {
        a = std::fmod(a, TWO_PI);
        if (a <= 0.0)
            a += TWO_PI;
    }
    Plot_Writer->text_angle = a;
}

double Get_Text_Angle(void) {
    return Plot_Writer->text_angle;
}

void Reset_Drawing_Extents(void) {
    Plot_Writer->extent_x_min = 1e100;
    Plot_Writer->extent_y_min = 1e100;
    Plot_Writer->extent_x_max = -1e100;
    Plot_Writer->extent_y_max = -1e100;
}

void Get_Drawing_Extents(double *x_min, double *y_min, double *x_max, double *y_max) {
    if (x_min)
        *x_min = Plot_Writer->extent_x_min;
    if (y_min)
        *y_min = Plot_Writer->extent_y_min;
    if (x_max)
        *x_max = Plot_Writer->extent_x_max;
    if (y_max)
        *y_max = Plot_Writer->extent_y_max;
}

// The first standard scale 1:denominator under which the drawing of a x b
// fits into c x d (ratio = min(b / (100 d), a / (100 c))); -1 with a message
// when even 1:1500 does not fit.
int Choose_Standard_Scale(double a, double b, double c, double d) {
    static const double denominators[18] = {5,   10,  25,  50,  75,  100, 125, 150,  175,
                                            200, 250, 300, 350, 400, 500, 750, 1000, 1500};
    double ratio_b = b / (100.0 * d);
    double ratio_a = a / (100.0 * c);
    double ratio = ratio_b < ratio_a ? ratio_b : ratio_a;
    for (int i = 0; i < 18; i++)
        if (ratio > 1.0 / denominators[i])
            return i;
    Set_Sink_Message_Mode(0);
    Sink_Message("Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                 "  -> Geometriedaten überprüfen und korrigieren.");
    return -1;
}

// --- Groups ---------------------------------------------------------------------

// The group record (" <kind>\n", printed as the first line of lines), and in the extended
// mode the one 22 above it (the second line).
static void _Write_Group_Records(FILE *block, int kind, const char *lines) {
    const int extended = Plot_Writer->extended_mode;
    Graphic_Value_Sink *sink = Graphic_Values_Of(block);
    if (!sink) {
        Put_Stream_Bytes(block, lines, extended ? 8 : 4);
    } else if (Graphic_Value_Line_Start(sink)) {
        Put_Graphic_Value_Word(sink, kind);
        End_Graphic_Value_Line(sink);
        if (extended) {
            Put_Graphic_Value_Word(sink, kind + 22);
            End_Graphic_Value_Line(sink);
        }
    } else {
        Put_Graphic_Value_Bytes(sink, lines, extended ? 8 : 4);
    }
}

// One level: a nested group overwrites the slots of the outer one.
void Begin_Graphic_Group(void) {
    Plot_Writer_State *s = Plot_Writer;
    // " 30\n", and " 52\n" in the extended mode.
    if (s->block)
        _Write_Group_Records(s->block, 30, " 30\n 52\n");
    if (s->plot) {
        s->saved_plot_pen = s->plot_pen;
        s->saved_plot_filling = s->plot_filling;
        s->saved_plot_linetype = s->plot_linetype;
        s->saved_plot_font = s->plot_font;
    }
    s->saved_text_angle = s->text_angle;
    s->saved_rotation = s->rotation;
}

void End_Graphic_Group(void) {
    Plot_Writer_State *s = Plot_Writer;
    // " 31\n", and " 53\n" in the extended mode.
    if (s->block)
        _Write_Group_Records(s->block, 31, " 31\n 53\n");
    if (s->plot) {
        s->plot_pen = s->saved_plot_pen;
        s->plot_filling = s->saved_plot_filling;
        s->plot_linetype = s->saved_plot_linetype;
        s->plot_font = s->saved_plot_font;
    }
    s->text_angle = s->saved_text_angle;
    s->rotation = s->saved_rotation;
}

// --- Fill, mode and dash attributes --------------------------------------------------

void Set_Fill_Switch(int on) {
    Plot_Writer->fill_switch = on;
}

// " 20  %d\n".
static void _Write_Fill_Pattern_Record(FILE *block, int pattern) {
    if (Graphic_Record_Values values{block})
        values.Integer(20).Integer(pattern).End();
    else
        Print_Graphic_Record(block, " 20  %d\n", pattern);
}

void Set_Fill_Pattern(int pattern) {
    _Write_Fill_Pattern_Record(Plot_Writer->block, Plot_Writer->fill_switch ? pattern : 0);
}

void Clear_Fill_Pattern(void) {
    _Write_Fill_Pattern_Record(Plot_Writer->block, 0);
}

void Set_Extended_Graphic_Mode(int on) {
    Plot_Writer->extended_mode = on;
}

int Get_Extended_Graphic_Mode(void) {
    return Plot_Writer->extended_mode;
}

void Set_Dash_Pattern(int kind) {
    FILE *block = Plot_Writer->block;
    switch (kind) {
    case 1:
        Print_Graphic_Record(block, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        break;
    case 2:
        Print_Graphic_Record(block, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
        break;
    case 3:
        Print_Graphic_Record(block, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
        break;
    case 4:
        Print_Graphic_Record(block, " 38 %d %s %d\n", 2, "0.01 0.28", 0);
        break;
    default:
        Print_Graphic_Record(block, " 38 %d %s %d\n", 0, " ", 0);
        break;
    }
}

void Write_Graphic_Record_61(void) {
    if (Plot_Writer->extended_mode)
        Print_Graphic_Record(Plot_Writer->block, "61\n");
}

void Write_Graphic_Record_59(void) {
    if (Plot_Writer->extended_mode)
        Print_Graphic_Record(Plot_Writer->block, "59\n");
}

void Write_Graphic_Record_60(void) {
    if (Plot_Writer->extended_mode)
        Print_Graphic_Record(Plot_Writer->block, "60\n");
}

// The fill-pattern bracket 61, 62 (value), 59, 20 (pattern), 60.
void Write_Record_62_Group(int value, int pattern) {
    Plot_Writer_State *s = Plot_Writer;
    if (!s->extended_mode)
        return;
    if (!s->fill_switch) {
        Print_Graphic_Record(s->block, "20 0\n");
        return;
    }
    Print_Graphic_Record(s->block, "61\n");
    Print_Graphic_Record(s->block, "62 %d\n", value);
    Print_Graphic_Record(s->block, "59\n");
    Print_Graphic_Record(s->block, " 20  %d\n", pattern);
    Print_Graphic_Record(s->block, "60\n");
}

// --- Colours --------------------------------------------------------------------------

static void _Write_Colour_Record(int record, int red, int green, int blue, double lightness) {
    if (!Plot_Writer->extended_mode)
        return;
    Adjust_Colour_Lightness(&red, &green, &blue, lightness);
    if (Graphic_Record_Values values{Plot_Writer->block})
        values.Integer(record).Integer(red).Integer(green).Integer(blue).End();
    else
        Print_Graphic_Record(Plot_Writer->block, "%d %d %d %d\n", record, red, green, blue);
}

void Set_Line_Colour(int red, int green, int blue) {
    Plot_Writer->line_red = red;
    Plot_Writer->line_green = green;
    Plot_Writer->line_blue = blue;
    _Write_Colour_Record(50, red, green, blue, Plot_Writer->line_lightness);
}

void Set_Line_Colour_Packed(int packed) {
    int red, green, blue;
    Unpack_RGB(packed, &red, &green, &blue);
    Set_Line_Colour(red, green, blue);
}

void Set_Line_Lightness(double percent) {
    Plot_Writer->line_lightness = percent;
    _Write_Colour_Record(50, Plot_Writer->line_red, Plot_Writer->line_green, Plot_Writer->line_blue,
                         percent);
}

void Set_Fill_Colour(int red, int green, int blue) {
    Plot_Writer->fill_red = red;
    Plot_Writer->fill_green = green;
    Plot_Writer->fill_blue = blue;
    _Write_Colour_Record(51, red, green, blue, Plot_Writer->fill_lightness);
}

void Set_Fill_Colour_Packed(int packed) {
    int red, green, blue;
    Unpack_RGB(packed, &red, &green, &blue);
    Set_Fill_Colour(red, green, blue);
}

void Set_Fill_Lightness(double percent) {
    Plot_Writer->fill_lightness = percent;
    _Write_Colour_Record(51, Plot_Writer->fill_red, Plot_Writer->fill_green, Plot_Writer->fill_blue,
                         percent);
}

static int _Round_Component(double value) {
    double scaled = value * 255.0;
    return (int)(scaled >= 0.0 ? scaled + 0.5 : scaled - 0.5);
}

// The hexcone model of hue, saturation and lightness: the lightness is scaled
// by (1 + percent / 100) and the colour rebuilt. Percent 0 gives the colour
// back unchanged; the results are not clamped.
void Adjust_Colour_Lightness(int *red, int *green, int *blue, double percent) {
    double r = *red * (1.0 / 255.0);
    double g = *green * (1.0 / 255.0);
    double b = *blue * (1.0 / 255.0);
    double max = fmax(r, fmax(g, b));
    double min = fmin(r, fmin(g, b));
    double lightness = (max + min) / 2.0;
    double d = max - min;
    double hue = 0.0, saturation = 0.0;
    if (lightness > 0.0 && d > 0.0) {
        saturation = lightness <= 0.5 ? d / (max + min) : d / (2.0 - max - min);
        double h;
        if (r == max)
            h = (g == min) ? 5.0 + (max - b) / d : 1.0 - (max - g) / d;
        else if (g == max)
            h = (b == min) ? 1.0 + (max - r) / d : 3.0 - (max - b) / d;
        else
            h = (r == min) ? 3.0 + (max - g) / d : 5.0 - (max - r) / d;
        hue = h / 6.0;
    }
    double l = lightness * (1.0 + percent * 0.01);
    double q = l <= 0.5 ? l * (1.0 + saturation) : l + saturation - l * saturation;
    if (q <= 0.0) {
        *red = *green = *blue = 0;
        return;
    }
    double p = 2.0 * l - q;
    if (hue == 1.0)
        hue = 0.0;
    int sector = (int)(6.0 * hue);
    double f = 6.0 * hue - sector;
    double rising = p + (q - p) * f;
    double falling = q - (q - p) * f;
    double cr, cg, cb;
    switch (sector) {
    case 0:
        cr = q, cg = rising, cb = p;
        break;
    case 1:
        cr = falling, cg = q, cb = p;
        break;
    case 2:
        cr = p, cg = q, cb = rising;
        break;
    case 3:
        cr = p, cg = falling, cb = q;
        break;
    case 4:
        cr = rising, cg = p, cb = q;
        break;
    default:
        cr = q, cg = p, cb = falling;
        break;
    }
    *red = _Round_Component(cr);
    *green = _Round_Component(cg);
    *blue = _Round_Component(cb);
}

static int _Clamp_Component(int value) {
    if (value < 0)
        return 0;
    if (value > 255)
        return 255;
    return value;
}

// Red in bits 0 to 7, green in 8 to 15, blue in 16 to 23.
int Pack_RGB(int red, int green, int blue) {
    return _Clamp_Component(red) | (_Clamp_Component(green) << 8) | (_Clamp_Component(blue) << 16);
}

void Unpack_RGB(int packed, int *red, int *green, int *blue) {
    if (red)
        *red = packed & 0xFF;
    if (green)
        *green = (packed >> 8) & 0xFF;
    if (blue)
        *blue = (packed >> 16) & 0xFF;
}

// The environment's nearest drawing colour of the colour made lighter or
// darker by the percentage.
static int _Palette_Colour(int packed, double percent) {
    int red, green, blue;
    Unpack_RGB(packed, &red, &green, &blue);
    Adjust_Colour_Lightness(&red, &green, &blue, percent);
    return Nearest_RGB_Color(red, green, blue);
}

int Lighten_Palette_Colour(int packed, double percent) {
    return _Palette_Colour(packed, percent);
}

int Darken_Palette_Colour(int packed, double percent) {
    return _Palette_Colour(packed, -percent);
}

int Get_Oli_Format_Number(void) {
    return Plot_Writer->oli_format_number;
}

void Set_Oli_Format_Number(int number) {
    Plot_Writer->oli_format_number = number;
}

// Test support: the writer state as at program start.
void Reset_Plot_Writer(void) {
    Init_Plot_Writer_State(&List_Plot_Writer);
    Plot_Writer = &List_Plot_Writer;
}
