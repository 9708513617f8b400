// Dimension lines.
//
// Sizes given in sheet centimetres (the symbol size h) become model lengths
// through the block's scales. The dimension style bits (Set_Dimension_Style)
// suppress the extension line and end mark at the first (1) or second (2)
// point and choose dots instead of ticks (8). Texts that are too short for
// their dimension alternate between two distances from the line within a
// block (the alternation flag of the drawing state).
#include "oli/dimensions.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/base_helpers.h"
#include "base/line_points.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "base/sorting.h"
#include "base/transform.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/plot_file.h"
#include "oli/record_format.h"
#include "oli/texts.h"

static const double TWO_PI = 2.0 * M_PI;
static const double TICK_FACTOR = 1.5 * 0.5656854249492381;

static double _Truncate(double value) {
    return (double)(long long)value;
}

// Extension line and end mark of one end.
static void _Draw_Extension(double x, double y, double h, double c, double s) {
    const Plot_Writer_State *w = Plot_Writer;
    Draw_Line(x - 4.0 * h * s / w->x_scale, y + 4.0 * h * c / w->y_scale,
              x + 2.0 * h * s / w->x_scale, y - 2.0 * h * c / w->y_scale);
}

static void _Draw_Tick(double x, double y, double h, double a) {
    const Plot_Writer_State *w = Plot_Writer;
    double tx = TICK_FACTOR * h * cos(a + M_PI / 4.0) / w->x_scale;
    double ty = TICK_FACTOR * h * sin(a + M_PI / 4.0) / w->y_scale;
    if (w->y_reversed)
        ty = -ty;
    Draw_Line(x - tx, y - ty, x + tx, y + ty);
}

static void _Draw_Dot(double x, double y) {
    double diameter = 0.075 / Plot_Writer->x_scale;
    Draw_Filled_Circle(x, y, diameter);
    Draw_Arc(x, y, diameter, 0, 360);
}

// The points are turned by the block rotation once and the rotation is set
// to 0 inside the group, so the primitives take them as they stand; the
// group's end restores the rotation and the text angle.
double Draw_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char *text,
                           const char *raised, double min_length, int placement) {
    Plot_Writer_State *w = Plot_Writer;
    Begin_Graphic_Group();
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    Transform_Points_To_Frame(px, py, 2, 0.0, 0.0, w->rotation, 1.0);
    x1 = px[0], y1 = py[0], x2 = px[1], y2 = py[1];
    w->rotation = 0.0;

    double length = Round_To_Decimals(sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)), 2);
    if (length < 0.01) {
        End_Graphic_Group();
        return 0.0;
    }

    if (!Put_Graphic_Record_Words(w->block, {4, 1}))
        Print_Graphic_Record(w->block, " 4 %d\n", 1);
    if (w->plot)
        Set_Plot_Pen(1);
    if (!Put_Graphic_Record_Words(w->block, {38, 0, 0}))
        Print_Graphic_Record(w->block, " 38 %d %s %d\n", 0, " ", 0);
    if (w->plot)
        Set_Plot_Linetype(0);

    double a = Calc_Line_Angle(x1, y1, x2, y2);
    double c = cos(a), s = sin(a);
    double sx = w->x_scale, sy = w->y_scale;
    Draw_Line(x1 - h * c / sx, y1 - h * s / sy, x2 + h * c / sx, y2 + h * s / sy);

    int first_end = !(w->dimension_style & 1);
    int second_end = !(w->dimension_style & 2);
    if (first_end)
        _Draw_Extension(x1, y1, h, c, s);
    if (second_end)
        _Draw_Extension(x2, y2, h, c, s);
    if (w->dimension_style & 8) {
        Set_Fill_Pattern(0);
        if (first_end)
            _Draw_Dot(x1, y1);
        if (second_end)
            _Draw_Dot(x2, y2);
    } else {
        if (first_end)
            _Draw_Tick(x1, y1, h, a);
        if (second_end)
            _Draw_Tick(x2, y2, h, a);
    }

    double t = a;
    if (w->y_reversed)
        t += M_PI;
    t *= w->angle_sign;
    while (t > TWO_PI)
        t -= TWO_PI;
    w->text_angle = t;

    if (w->plot)
        Set_Plot_Font(2);
    double th = 2.1 * h;
    if (!Put_Graphic_Record_Words(w->block, {13, Graphic_Number_As_Read(th)}))
        Print_Graphic_Record(w->block, " 13 %lf\n", th);
    if (!Put_Graphic_Record_Words(w->block, {8, 6}))
        Print_Graphic_Record(w->block, " 8 %d\n", 6);

    int n = (int)strlen(text);
    double xm = x1 + (x2 - x1) * 0.5, ym = y1 + (y2 - y1) * 0.5;
    double result = 0.0;
    double tx, ty;
    if (length < min_length && placement == 0) {
        double d;
        if (w->dimension_alternation == 0) {
            d = 2.0 * h * 2.8 / sy;
            result = 2.0;
            w->dimension_alternation = 1;
        } else {
            d = 2.0 * h * 4.0 / sy;
            result = 3.2;
            w->dimension_alternation = 0;
        }
        tx = xm - d * s;
        ty = ym + d * c;
    } else {
        w->dimension_alternation = 0;
        double d = 2.0 * h * 0.8 / sy;
        if (placement == -1) {
            tx = x1 - d * s - n * h * c / sx;
            ty = y1 + d * c - n * h * s / sy;
        } else if (placement == 1) {
            tx = x2 - d * s + n * h * c / sx;
            ty = y2 + d * c + n * h * s / sy;
        } else {
            tx = xm - d * s;
            ty = ym + d * c;
        }
    }
    Draw_Aligned_Rotated_Text(tx, ty, text);

    if (raised && raised[0]) {
        if (!Put_Graphic_Record_Words(w->block, {13, Graphic_Number_As_Read(0.75 * th)}))
            Print_Graphic_Record(w->block, " 13 %lf\n", 0.75 * th);
        double u = 0.4 * w->angle_sign * n * th / sx;
        double v = 0.25 * th / sy;
        Draw_Rotated_Text(tx + c * u - s * v, ty + s * u + c * v, raised);
    }
    End_Graphic_Group();
    return result;
}

// Placement and least length from the mode and the room w the text needs
// (value compared with it).
static void _Placement(int mode, double value, double w, int *placement, double *min_length) {
    if (mode == -2 || mode == 2) {
        *placement = value < w ? (mode < 0 ? -1 : 1) : 0;
        *min_length = 0.0;
    } else if (mode == -1 || mode == 1) {
        *placement = mode;
        *min_length = w;
    } else {
        *placement = 0;
        *min_length = w;
    }
}

static double _Distance(double x1, double y1, double x2, double y2) {
    return sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// Drawing units with a raised tenths digit: 123.44 gives "123" and "4",
// 7.96 gives "8" and a blank (so the raised records are still written).
double Draw_Dimension(double x1, double y1, double x2, double y2, double h, int mode) {
    double g = Round_To_Decimals(_Distance(x1, y1, x2, y2), 1);
    double i = _Truncate(g + 0.0001);
    double f = g - i;
    char raised[32], text[64];
    if (f < 0.05)
        strcpy(raised, " ");
    else
        snprintf(raised, sizeof raised, "%.0lf", f * 10.0);
    snprintf(text, sizeof text, "%.0f", i);
    double w = 2.0 * h * (int)strlen(text) / Plot_Writer->max_scale;
    int placement;
    double min_length;
    _Placement(mode, i, w, &placement, &min_length);
    return Draw_Dimension_Line(x1, y1, x2, y2, h, text, raised, min_length, placement);
}

// Both points moved by the offset to the left of the direction first ->
// second; the measured length is unchanged.
double Draw_Offset_Dimension(double x1, double y1, double x2, double y2, double offset, double h,
                             int mode) {
    double beta = atan2(y2 - y1, x2 - x1);
    double dx = -sin(beta) * offset, dy = cos(beta) * offset;
    return Draw_Dimension(x1 + dx, y1 + dy, x2 + dx, y2 + dy, h, mode);
}

double Draw_Unit_Dimension(double x1, double y1, double x2, double y2, double h, double unit,
                           int mode) {
    if (unit > -0.00001 && unit < 0.00001)
        return 0.0;
    return _Draw_Unit_Dimension(x1, y1, x2, y2, h, unit, mode);
}

// The length divided by |unit|: with a raised half (positive unit) or a
// raised tenths digit (negative unit); from 100 on in hundreds with two
// decimals. REQUIRES: unit is not 0.
double _Draw_Unit_Dimension(double x1, double y1, double x2, double y2, double h, double unit,
                            int mode) {
    double magnitude = fabs(unit);
    double v = Round_To_Decimals(_Distance(x1, y1, x2, y2) / magnitude, 1);
    double i = _Truncate(v + 0.0001);
    double f = v - i;
    double value = i;
    char raised[32] = "";
    if (unit <= 0.0) {
        snprintf(raised, sizeof raised, "%.0lf", f * 10.0);
    } else if (f >= 0.74999) {
        value = Round_To_Decimals(v, 0);
    } else if (f >= 0.25) {
        strcpy(raised, "5");
    }
    char text[64];
    if (value < 100.0)
        snprintf(text, sizeof text, "%.0f", value);
    else
        snprintf(text, sizeof text, "%.2f", value * 0.01);
    double w = 2.0 * h * (int)strlen(text) / (magnitude * Plot_Writer->max_scale);
    int placement;
    double min_length;
    _Placement(mode, value, w, &placement, &min_length);
    return Draw_Dimension_Line(x1, y1, x2, y2, h, text, raised, min_length * magnitude, placement);
}

// Texts of a length d in metres: centimetres below 1 m ("85" with a raised
// "5" for 0.856), metres from 1 m ("2.35" for 2.348).
static void _Metre_Texts(double d, char *text, size_t text_size, char *raised, size_t raised_size) {
    double cm = d * 100.0;
    double i = _Truncate(cm + 0.0001);
    double f = cm - i;
    double f2 = Round_To_Decimals(f, 2);
    int half = f2 >= 0.25 && f2 < 0.74999;
    snprintf(raised, raised_size, "%s", half ? "5" : "");
    if (d < 1.0) {
        if (half)
            snprintf(text, text_size, "%d", (int)i);
        else
            snprintf(text, text_size, "%.0f", cm);
    } else {
        if (Round_To_Decimals(f - 0.75, 2) >= 0.0)
            i += 1.0;
        snprintf(text, text_size, "%.2f", i * 0.01);
    }
}

double Draw_Metre_Dimension(double x1, double y1, double x2, double y2, double h) {
    double d = Round_To_Decimals(_Distance(x1, y1, x2, y2), 3);
    if (d < 0.01)
        return 0.0;
    char text[64], raised[8];
    _Metre_Texts(d, text, sizeof text, raised, sizeof raised);
    double min_length = 1.68 * h * (int)strlen(text) / Plot_Writer->x_scale;
    return Draw_Dimension_Line(x1, y1, x2, y2, h, text, raised, min_length, 0);
}

// Work arrays of the chain: copies of the points and the order along the line.
static double *chain_x = nullptr;
static double *chain_y = nullptr;
static int *chain_index = nullptr;

// The points are projected onto the line and measured pair by pair in their
// order along it (by x, or by y for a vertical line, in the line's direction).
void Draw_Metre_Dimension_Chain(int n, const double *xs, const double *ys, double lx1, double ly1,
                                double lx2, double ly2, double h) {
    if (n < 2)
        return;
    Store_Double_Array(n, &chain_x, xs);
    Store_Double_Array(n, &chain_y, ys);
    Project_Points_On_Line(n, chain_x, chain_y, lx1, ly1, lx2, ly2);
    chain_index = (int *)Realloc_Tracked(chain_index, (size_t)n * sizeof(int), 0);
    if (Round_To_Decimals(fabs(lx2 - lx1), 5) != 0.0)
        Sort_Index_By_Values(n, chain_x, chain_index, lx1 < lx2);
    else
        Sort_Index_By_Values(n, chain_y, chain_index, ly1 < ly2);

    for (int k = 0; k + 1 < n; k++) {
        int a = chain_index[k], b = chain_index[k + 1];
        double d = Round_To_Decimals(_Distance(chain_x[a], chain_y[a], chain_x[b], chain_y[b]), 3);
        if (d < 0.01)
            continue;
        char text[64], raised[8];
        _Metre_Texts(d, text, sizeof text, raised, sizeof raised);
        double min_length = (int)strlen(text) * h * 1.68 / Plot_Writer->x_scale;
        Draw_Dimension_Line(chain_x[a], chain_y[a], chain_x[b], chain_y[b], h, text, raised,
                            min_length, 0);
    }
    Free_Double_Array(&chain_x);
    Free_Double_Array(&chain_y);
    Free_Double_Array(&chain_index);
}
