// Leader texts and hatched strips.
#include "oli/leaders.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/base_helpers.h"
#include "base/transform.h"
#include "oli/graphic_block.h"
#include "oli/graphic_private.h"
#include "oli/lines.h"
#include "oli/plot_file.h"
#include "oli/record_format.h"
#include "oli/texts.h"

// Formats into 255 characters and removes trailing blanks; returns the length.
static int _Format_Note(char *note, size_t size, const char *format, va_list args) {
    vsnprintf(note, size, format, args);
    int m = (int)strlen(note);
    while (m > 0 && note[m - 1] == ' ')
        note[--m] = 0;
    return m;
}

static void _Begin_Leader(void) {
    Begin_Graphic_Group();
    Print_Graphic_Record(Plot_Writer->block, " 4 %d\n", 1);
    Print_Graphic_Record(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
}

// Leader to whichever end of the shelf is nearer (ties go to x2), then the
// shelf; returns 1 when the leader ends at the far end xs.
static int _Draw_Leader_And_Shelf(double x1, double y1, double x2, double y2, double xs) {
    double far_end = (xs - x1) * (xs - x1) + (y2 - y1) * (y2 - y1);
    double near_end = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    int to_far_end = far_end < near_end;
    Draw_Line(x1, y1, to_far_end ? xs : x2, y2);
    Draw_Line(x2, y2, xs, y2);
    return to_far_end;
}

// The formatted note is written as data ("%s"): a percent sign in it stays.
void Print_Leader_Text(double x1, double y1, double x2, double y2, double th, const char *format,
                       ...) {
    const Plot_Writer_State *w = Plot_Writer;
    char note[256];
    va_list args;
    va_start(args, format);
    int m = _Format_Note(note, sizeof note, format, args);
    va_end(args);
    _Begin_Leader();
    double unit = th / w->y_scale;
    double xs = x2 + (m + 1) * unit;
    if (w->plot) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(5);
        Set_Plot_Font(4);
    }
    int to_far_end = _Draw_Leader_And_Shelf(x1, y1, x2, y2, xs);
    double yt = w->y_axis_mode == 2 ? y2 - 0.2 * unit : y2 + 0.2 * unit;
    if (to_far_end)
        Print_Aligned_Rotated_Text(xs - 0.6 * unit, yt, 2, 1, "%s", note);
    else
        Print_Aligned_Rotated_Text(x2 + 0.6 * unit, yt, 2, 3, "%s", note);
    End_Graphic_Group();
}

void Print_Flagged_Leader_Text(double x1, double y1, double x2, double y2, int no_flag, double th,
                               const char *format, ...) {
    const Plot_Writer_State *w = Plot_Writer;
    char note[256];
    va_list args;
    va_start(args, format);
    int m = _Format_Note(note, sizeof note, format, args);
    va_end(args);
    _Begin_Leader();
    Print_Graphic_Record(w->block, " 13 %lf\n", th);
    double unit = th / w->y_scale;
    double xs = x2 + (m + 2) * 0.82 * unit;
    _Draw_Leader_And_Shelf(x1, y1, x2, y2, xs);
    double t = w->y_axis_mode == 2 ? -th : th;
    double yt = y2 + 0.2 * t / w->y_scale;
    Print_Aligned_Rotated_Text(x2 + 0.1 * unit, yt, 2, 3, "%s", note);
    Set_Fill_Pattern(1);
    if (w->plot)
        Set_Plot_Filling(0);
    double xf = x2 + 0.96 * m * unit;
    double fx[3] = {xf, xf + unit, xf};
    double fy[3] = {yt, yt, yt + t / w->y_scale};
    if (!no_flag && w->fill_switch)
        Draw_Filled_Triangle(fx, fy);
    Print_Graphic_Record(w->block, " 4 %d\n", 2);
    if (!no_flag) {
        Draw_Line(fx[0], fy[0], fx[1], fy[1]);
        Draw_Line(fx[1], fy[1], fx[2], fy[2]);
        Draw_Line(fx[0], fy[0], fx[2], fy[2]);
    }
    End_Graphic_Group();
}

// 45-degree hatch lines over the strip's rectangle, written straight into
// the plot file (one entity and two point numbers per stroke).
static void _Write_Hatch(const double *rx, const double *ry, double x1, double y1, double x2,
                         double y2, double step_x, double step_y, double kx, double ky) {
    Plot_Writer_State *w = Plot_Writer;
    double low_x = fmin(fmin(rx[0], rx[1]), fmin(rx[2], rx[3]));
    double low_y = fmin(fmin(ry[0], ry[1]), fmin(ry[2], ry[3]));
    double high_x = fmax(fmax(rx[0], rx[1]), fmax(rx[2], rx[3]));
    double high_y = fmax(fmax(ry[0], ry[1]), fmax(ry[2], ry[3]));
    double end_x = fmax(x1, x2) + 1e-6, end_y = fmax(y1, y2) + 1e-6;
    // A step below the resolution of the coordinates would never move the walk.
    if (low_x + step_x == low_x && low_y + step_y == low_y)
        return;
    for (double px = low_x, py = low_y; px <= end_x && py <= end_y; px += step_x, py += step_y) {
        double qx = px + kx, qy = py + ky;
        if (!(qx < high_x && qy < high_y))
            continue;
        int point = w->plot_point_counter;
        Print_Graphic_Record(w->plot, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n",
                             w->plot_entity_counter, point, px, py, point + 1, w->plot_pen,
                             w->plot_linetype);
        Print_Graphic_Record(w->plot, "-point @%d %lf %lf\n", point + 1, qx, qy);
        w->plot_entity_counter += 1;
        w->plot_point_counter += 2;
    }
}

// The offset of the far edge and the hatch stroke follow the side; they are
// at right angles to the line only for lines parallel to an axis, which is
// what the symbol serves. A side outside 0 to 3 or a width of 0 gives no
// hatch step; the strip then gets no hatch lines (the walk would not move).
void Draw_Hatched_Strip(double x1, double y1, double x2, double y2, double w, int side) {
    Plot_Writer_State *s = Plot_Writer;
    double theta = Calc_Line_Angle(x1, y1, x2, y2);
    double st = sin(theta), ct = cos(theta);
    double k = 1.41 * w;
    double ox = 0, oy = 0, kx = 0, ky = 0;
    switch (side) {
    case 0:
        ox = -w * st, oy = -w * ct;
        kx = k * sin(theta - M_PI / 4.0), ky = -k * cos(theta - M_PI / 4.0);
        break;
    case 1:
        ox = w * st, oy = w * ct;
        kx = k * sin(theta - M_PI / 4.0), ky = k * cos(theta - M_PI / 4.0);
        break;
    case 2:
        ox = w * st, oy = -w * ct;
        kx = k * sin(theta + M_PI / 4.0), ky = k * cos(theta + M_PI / 4.0);
        break;
    case 3:
        ox = -w * st, oy = w * ct;
        kx = k * sin(theta - M_PI / 4.0), ky = k * cos(theta - M_PI / 4.0);
        break;
    default:
        break;
    }
    int valid_side = side >= 0 && side <= 3;
    double step_x = valid_side ? fabs(w * ct) : 0.0;
    double step_y = valid_side ? fabs(w * st) : 0.0;

    Begin_Graphic_Group();
    Print_Graphic_Record(s->block, " 6 %lf\n", 0.0);
    Print_Graphic_Record(s->block, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Set_Fill_Pattern(45);
    double rx[4] = {x1, x2, x2 + ox, x1 + ox};
    double ry[4] = {y1, y2, y2 + oy, y1 + oy};

    if (s->plot) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(0);
        double my[4];
        for (int i = 0; i < 4; i++)
            my[i] = s->y_axis_mode == 2 ? s->y_mirror_sum - ry[i] : ry[i];
        double ly1 = s->y_axis_mode == 2 ? s->y_mirror_sum - y1 : y1;
        double ly2 = s->y_axis_mode == 2 ? s->y_mirror_sum - y2 : y2;
        if (step_x > 0.0 || step_y > 0.0)
            _Write_Hatch(rx, my, x1, ly1, x2, ly2, step_x, step_y, kx, ky);
    }

    // The strip's polygon goes to the list only.
    FILE *plot = s->plot;
    s->plot = nullptr;
    if (s->fill_switch)
        Draw_Polygon(4, rx, ry);
    s->plot = plot;
    End_Graphic_Group();
}
