// Ordinate diagrams.
#include "oli/ordinates.h"

#include <cmath>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/texts.h"

// Draws ordinate diagrams as commands for the plot writer's graphic block. Both public functions
// build a layout, refuse unsuitable sizes or point counts, turn stations into y values and hand
// these to one shared drawing routine. That routine first settles the range and its sign, which
// fix the scale, the side of the base line and the ticks, then draws area, axes, ticks, axis label
// and caption. The equidistant variant works in static arrays, so the next such call overwrites
// its polygon.
static const int MAX_POINTS = 100;

// The last equidistant diagram's polygon.
static double equidistant_x[MAX_POINTS + 2];
static double equidistant_y[MAX_POINTS + 2];

// A range touching zero takes the sign of its other end: 0 to 5 is POSITIVE, -5 to 0 is NEGATIVE.
enum _Kind { POSITIVE, NEGATIVE, MIXED, ALL_ZERO };

static const char *_Text(const char *text) {
    return text ? text : "";
}

// Smallest and largest ordinate and their range; all equal ordinates become
// a diagram from 0 (the caller's first and last entries are set to 0).
static _Kind _Ordinate_Range(double *ordinates, int n, double *f, double *g, double *r) {
    *f = ordinates[Find_Extreme_Index(n, ordinates, 0)];
    *g = ordinates[Find_Extreme_Index(n, ordinates, 1)];
    *r = *g - *f;
    // Ordinates 5, 5, 5 become 0, 5, 0 with f = 0 and r = 5, so the scale is not divided by a
    // range near 0.
    if (fabs(*r) < 0.00001) {
        ordinates[0] = 0.0;
        ordinates[n - 1] = 0.0;
        if (*g > 0.0) {
            *f = 0.0;
            *r = *g;
        } else if (*f < 0.0) {
            *g = 0.0;
            *r = -*f;
        }
    }
    if (*f >= 0.0 && *g > 0.0)
        return POSITIVE;
    if (*g <= 0.0 && *f < 0.0)
        return NEGATIVE;
    if (*f < 0.0 && *g > 0.0)
        return MIXED;
    // Reached only when f and g are both 0.
    return ALL_ZERO;
}

// Tick step and label decimals from half the range: its leading digit times
// its power of ten (37 gives 10, 0.84 gives 0.4 with one decimal).
static double _Tick_Step(double r, int *decimals) {
    double h = r / 2.0;
    double unit = 1.0;
    *decimals = 0;
    // A tiny h truncates to 0 below; the caller then draws no ticks.
    if (h <= 0.0000001 || (h >= 1.0 && h <= 10.0)) {
        unit = 1.0;
    } else if (h > 10.0) {
        int divisions = 0;
        // Stops at 10, not below it: a range of 200 gives h = 100, one division, and 10 * 10 = 100
        // as the step.
        while (h > 10.0 && divisions < 10000) {
            h /= 10.0;
            divisions++;
        }
        unit = pow(10.0, divisions);
    } else {
        int k = 0;
        while (h < 1.0 && k < 1000) {
            h *= 10.0;
            k++;
        }
        unit = pow(10.0, -k);
        *decimals = k;
    }
    // The 0.0001 keeps a product that rounding left just under a whole number, such as 2.9999999,
    // from being cut to the digit below.
    return (double)(long long)(h + 0.0001) * unit;
}

struct _Layout {
    double x1, y1, x2, y2; // the rectangle, y1 raised for a caption
    double xa;             // left edge of the diagram
    double e;
    int equidistant;
};

// Shared drawing of both members once the stations' y values are known.
static void _Draw(const _Layout &l, const double *ys, double *ordinates, int n, double *px,
                  double *py, const char *axis_label, const char *caption) {
    FILE *block = Plot_Writer->block;
    Begin_Graphic_Group();
    double f, g, r;
    // Must come before the points are formed: it may change the first and last ordinate, and f and
    // r define X().
    _Kind kind = _Ordinate_Range(ordinates, n, &f, &g, &r);
    double w = l.x2 - l.xa;
    double s = w / r, axis = r * s;
    // With a zero range the quotient above is unusable, so scale and axis length are replaced here
    // before X() is used.
    if (fabs(r) < 0.00001)
        s = 1.0, axis = r;
    auto X = [&](double v) { return l.xa + s * (v - f); };

    // The base stands at zero only in a MIXED diagram or when the range ends at zero. Ordinates
    // from 10 to 30 put 10 on the left edge, those from -30 to -10 put -10 on the right edge.
    double base = kind == POSITIVE ? l.xa : (kind == MIXED ? X(0.0) : l.x2);
    // Two extra points on the base, level with the first and last station, close the area; px and
    // py therefore need n + 2 entries.
    px[0] = base, py[0] = ys[0];
    for (int i = 0; i < n; i++)
        px[i + 1] = X(ordinates[i]), py[i + 1] = ys[i];
    px[n + 1] = base, py[n + 1] = ys[n - 1];
    double xmin = px[Find_Extreme_Index(n + 2, px, 0)];
    double xmax = px[Find_Extreme_Index(n + 2, px, 1)];
    double ymin = py[Find_Extreme_Index(n + 2, py, 0)];
    double ymax = py[Find_Extreme_Index(n + 2, py, 1)];

    Set_Fill_Pattern(11);
    Print_To_Optional_File(block, " 6 %lf\n", 0.015);
    if (r > 0.00001) {
        if (Plot_Writer->fill_switch)
            Draw_Polygon(n + 2, px, py);
        Draw_Polyline(n + 2, px, py);
    }

    Print_To_Optional_File(block, " 6 %lf\n", 0.04);
    double axis_x = (kind == POSITIVE || kind == ALL_ZERO) ? (l.equidistant ? l.xa : xmin)
                    : kind == NEGATIVE                     ? (l.equidistant ? l.x2 : xmax)
                                                           : X(0.0);
    // Given stations need not start at 0, so their axes follow the polygon's extent; equidistant
    // ones fill the rectangle.
    double axis_low = l.equidistant ? l.y1 : ymin;
    double axis_top = l.equidistant ? l.y2 : ymax;
    double axis_left = l.equidistant ? l.xa : xmin;
    Draw_Line(axis_x, axis_low, axis_x, axis_top);
    Draw_Line(axis_left, axis_top, axis_left + axis, axis_top);

    Print_To_Optional_File(block, " 6 %lf\n", 0.01);
    int decimals;
    double t = _Tick_Step(r, &decimals);
    Plot_Writer->text_angle = 0.0;
    Print_To_Optional_File(block, " 8 %d\n", 6);
    Print_To_Optional_File(block, " 13 %lf\n", 0.8 * l.e);

    // Places the labels above the upper tick ends, which reach 0.06 over the axis.
    double label_y = axis_top + 0.06 + 0.4 * l.e + 0.02;
    auto tick = [&](double v) {
        char text[64];
        snprintf(text, sizeof text, "%.*lf", decimals, v);
        Draw_Line(X(v), axis_top - 0.06, X(v), axis_top + 0.06);
        Draw_Aligned_Rotated_Text(X(v), label_y, text);
    };
    // A step of 0 would keep the loops below from ending.
    if (r > 0.00001 && t > 0.0) {
        if (kind == POSITIVE) {
            // Multiples up to the smallest ordinate are skipped: for 10 to 47 the step is 10 and
            // ticks stand at 20, 30 and 40.
            for (int k = 1; k * t <= g; k++)
                if (k * t > f)
                    tick(k * t);
        } else if (kind == NEGATIVE) {
            // Multiples above the largest ordinate would stand beyond the
            // value axis; only those within the range are drawn.
            for (int k = 1; - k * t >= f; k++)
                if (-k * t <= g)
                    tick(-k * t);
        } else if (kind == MIXED) {
            // Zero gets only a label, since the base axis already crosses the value axis there.
            Draw_Aligned_Rotated_Text(X(0.0), label_y, "0");
            for (int k = 1; - k * t >= f; k++)
                tick(-k * t);
            for (int k = 1; k * t <= g; k++)
                tick(k * t);
        }
    }

    Print_To_Optional_File(block, " 7 %d\n", 7);
    Clear_Fill_Pattern();
    Print_To_Optional_File(block, " 23 %d %d\n", 1, 0);
    // With e = 0.5 the diagram starts 0.46 right of x1 and the gap is 0.44, so a label left of it
    // stands at x1 + 0.02.
    double gap = 0.8 * l.e + 0.04;
    if (l.equidistant) {
        double label_x = kind == NEGATIVE ? l.x2 + 0.04 + 0.8 * l.e
                         : kind == MIXED  ? X(0.0) - gap
                                          : l.xa - gap;
        Draw_Vertical_Text_Centred(label_x, (l.y1 + l.y2) / 2.0, _Text(axis_label));
        Plot_Writer->text_angle = 0.0;
        if (caption && caption[0])
            Draw_Text_Centred((l.x2 + l.xa) / 2.0, l.y1 - 0.95 * l.e, caption);
    } else {
        Print_To_Optional_File(block, " 13 %lf\n", l.e);
        // Only the axis label is turned; the angle returns to 0 for the caption.
        Set_Text_Angle(M_PI / 2.0);
        double label_x = kind == NEGATIVE ? xmax + gap : (kind == MIXED ? X(0.0) : xmin) - gap;
        Draw_Aligned_Rotated_Text(label_x, (ymin + ymax) / 2.0, _Text(axis_label));
        Plot_Writer->text_angle = 0.0;
        if (caption && caption[0])
            Draw_Aligned_Rotated_Text((xmin + xmax) / 2.0, ymin - 0.95 * l.e, caption);
    }
    End_Graphic_Group();
}

static _Layout _Make_Layout(double x1, double y1, double x2, double y2, const char *caption,
                            double e, int equidistant) {
    _Layout l;
    l.x1 = x1, l.x2 = x2, l.y2 = y2, l.e = e;
    // The caption goes 0.95 e below the raised edge, which leaves 0.35 e above the caller's y1.
    l.y1 = (caption && caption[0]) ? y1 + 1.3 * e : y1;
    l.xa = x1 + (e - 0.04);
    l.equidistant = equidistant;
    return l;
}

// The stations are scaled by their span, not shifted by the smallest one: a
// diagram whose first station is 0 fills the height exactly.
int Draw_Ordinate_Diagram(double x1, double y1, double x2, double y2, const double *stations,
                          double *ordinates, int n, const char *axis_label, const char *caption,
                          double e) {
    // Tested ahead of the other limits because the span below reads the stations.
    if (n < 1)
        return 0;
    _Layout l = _Make_Layout(x1, y1, x2, y2, caption, e, 0);
    double span =
        stations[Find_Extreme_Index(n, stations, 1)] - stations[Find_Extreme_Index(n, stations, 0)];
    // Keeps the divisor span above 0 and n within the fixed arrays.
    if (span < 0.1 || x2 - l.xa < 0.1 || y2 - l.y1 < 0.1 || n < 2 || n > MAX_POINTS)
        return 0;
    double ys[MAX_POINTS];
    for (int i = 0; i < n; i++)
        ys[i] = l.y1 + stations[i] * (y2 - l.y1) / span;
    double px[MAX_POINTS + 2], py[MAX_POINTS + 2];
    _Draw(l, ys, ordinates, n, px, py, axis_label, caption);
    return 1;
}

// The stations are spaced equally over the height; s0 and s1 serve only the
// refusal test.
int Draw_Equidistant_Ordinate_Diagram(double x1, double y1, double x2, double y2, double s0,
                                      double s1, double *ordinates, int n, const char *axis_label,
                                      const char *caption, double e) {
    _Layout l = _Make_Layout(x1, y1, x2, y2, caption, e, 1);
    if (s1 - s0 < 0.1 || x2 - l.xa < 0.1 || y2 - l.y1 < 0.1 || n < 2 || n > MAX_POINTS)
        return 0;
    double ys[MAX_POINTS];
    // n points leave n - 1 gaps: 5 points over a height of 8 stand at 0, 2, 4, 6 and 8 above y1.
    for (int i = 0; i < n; i++)
        ys[i] = l.y1 + i * (y2 - l.y1) / (n - 1);
    _Draw(l, ys, ordinates, n, equidistant_x, equidistant_y, axis_label, caption);
    return 1;
}
