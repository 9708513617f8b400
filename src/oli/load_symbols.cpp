// Load symbols.
#include "oli/load_symbols.h"

#include <cmath>
#include <cstring>

#include "base/base_helpers.h"
#include "base/transform.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/texts.h"

static const char *_Text(const char *text) {
    return text ? text : "";
}

// Arrow count of a line load: intervals per sheet centimetre of horizontal
// extent, at least 2.
static int _Line_Load_Intervals(double dx, double per_cm) {
    int k = (int)(dx * Plot_Writer->max_scale * per_cm + 0.0001);
    return k < 2 ? 2 : k;
}

// One arrow of a line load: tip at (x, y), length g, pointing along angle.
// With a label point the empty text record follows (uniform load).
static void _Line_Load_Arrow(double x, double y, double g, double angle, int with_label,
                             double th) {
    double h = 0.15 * g;
    double px[6] = {0, -h, -h, -g, -h, -g - h};
    double py[6] = {0, -h / 2.0, h / 2.0, 0, 0, 0};
    Transform_Points_From_Frame(px, py, 6, x, y, angle, 1.0);
    Begin_Graphic_Group();
    Set_Fill_Pattern(55);
    Draw_Line(px[4], py[4], px[3], py[3]);
    if (Plot_Writer->fill_switch)
        Draw_Filled_Triangle(px, py);
    if (with_label) {
        Print_To_Optional_File(Plot_Writer->block, " 13 %lf\n", th);
        Print_To_Optional_File(Plot_Writer->block, " 8 %d\n", 6);
        Plot_Writer->text_angle = 0.0;
        Print_Aligned_Rotated_Text(px[5], py[5], 0, 4, "%s", "");
    }
    End_Graphic_Group();
}

// The framed label centred on (xm, ym).
static void _Load_Label(double xm, double ym, double th, const char *label) {
    double smax = Plot_Writer->max_scale;
    Set_Fill_Pattern(0);
    double bh = 1.3 * th / smax;
    double bw = 0.75 * (double)strlen(label) * th / smax;
    Draw_Rectangle(xm - bw / 2.0, ym - bh / 2.0, xm + bw / 2.0, ym + bh / 2.0);
    Plot_Writer->text_angle = 0.0;
    Draw_Aligned_Rotated_Text(xm, ym, label);
}

static void _Begin_Line_Load(double th) {
    FILE *block = Plot_Writer->block;
    Begin_Graphic_Group();
    Print_To_Optional_File(block, " 4 %d\n", 2);
    Print_To_Optional_File(block, " 38 %d %s %d\n", 0, " ", 0);
    Set_Fill_Pattern(55);
    Print_To_Optional_File(block, " 13 %lf\n", th);
    Print_To_Optional_File(block, " 8 %d\n", 6);
}

// About five arrows per sheet centimetre, tips on the line, tails g above.
void Draw_Uniform_Line_Load(double x1, double y1, double x2, double y2, double g, double th,
                            const char *label) {
    double dx = x2 - x1;
    if (dx > -0.00001 && dx < 0.00001)
        return;
    label = _Text(label);
    int k = _Line_Load_Intervals(dx, 5.0);
    _Begin_Line_Load(th);
    for (int i = 0; i <= k; i++)
        _Line_Load_Arrow(x1 + i * dx / k, y1 + i * (y2 - y1) / k, g, 4.71238898038469, 1, th);
    Draw_Line(x1, y1, x2, y2);
    Draw_Line(x1, y1 + g, x2, y2 + g);
    _Load_Label((x1 + x2) / 2.0, (y1 + y2 + g) / 2.0, th, label);
    End_Graphic_Group();
}

// About one arrow per 2 sheet centimetres, lengths running from q1 to q2.
// The arrows are drawn in model coordinates on any window, as the uniform
// load's are. The label's height follows the running arrow length one step
// past the last arrow.
void Draw_Trapezoidal_Line_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                                double th, const char *label) {
    double dx = x2 - x1;
    if (dx > -0.00001 && dx < 0.00001)
        return;
    label = _Text(label);
    int k = _Line_Load_Intervals(dx, 0.5);
    double step = (q2 - q1) / k;
    _Begin_Line_Load(th);
    double g = q1;
    for (int i = 0; i <= k; i++) {
        _Line_Load_Arrow(x1 + i * dx / k, y1 + i * (y2 - y1) / k, g, -M_PI / 2.0, 0, th);
        g += step;
    }
    Draw_Line(x1, y1, x2, y2);
    Draw_Line(x1, y1 + q1, x2, y2 + q2);
    _Load_Label((x1 + x2) / 2.0, (y1 + y2 + g) / 2.0, th, label);
    End_Graphic_Group();
}

// Frame of a member load in the caller's y-reversed coordinates: direction as
// drawn, one interval per 200 units of length. A member shorter than 200
// still gets one interval (the count used to be 0 there, and the step a
// division by zero).
struct _Member_Frame {
    double c, s; // cosine and sine of the member's direction as drawn
    int n;       // intervals
    double step; // length of one interval
};

static _Member_Frame _Member(double x1, double y1, double x2, double y2) {
    _Member_Frame f;
    double dx = x2 - x1, dy = y2 - y1;
    double length = sqrt(dx * dx + dy * dy);
    double theta = atan2(-dy, dx);
    f.c = cos(theta);
    f.s = sin(theta);
    f.n = (int)(0.005 * length);
    if (f.n < 1)
        f.n = 1;
    f.step = length / f.n;
    return f;
}

// Open arrow from a tail to a tip (drawn coordinates): the shaft and two
// barbs, one group.
static void _Member_Arrow(double tip_x, double tip_y, double tail_x, double tail_y, double length,
                          double head_length, double half_width) {
    double angle = atan2(tail_y - tip_y, tail_x - tip_x) + 3.141592653589793;
    double px[4] = {0, -length, -head_length, -head_length};
    double py[4] = {0, 0, -half_width, half_width};
    Transform_Points_From_Frame(px, py, 4, tip_x, tip_y, angle, 1.0);
    Begin_Graphic_Group();
    Draw_Line(px[0], py[0], px[1], py[1]);
    Draw_Line(px[0], py[0], px[2], py[2]);
    Draw_Line(px[0], py[0], px[3], py[3]);
    End_Graphic_Group();
}

// Arrows along the member, forward for positive values. The walk stops
// early when the end value is exactly 0 and the load has run out; every
// arrow lies on the member (the arrow one step beyond its end that a
// non-zero end value used to add is not drawn).
void Draw_Axial_Member_Load(double x1, double y1, double x2, double y2, double qa, double qb) {
    _Member_Frame f = _Member(x1, y1, x2, y2);
    Draw_Line(x1, -y1, x2, -y2);
    for (int i = 0; i < f.n; i++) {
        double q = qa - i * (qa - qb) / f.n;
        if (qb == 0.0 && fabs(q) <= 0.000001)
            break;
        double ax = x1 + i * f.c * f.step, ay = y1 - i * f.s * f.step;
        double bx = x1 + (i + 1) * f.c * f.step, by = y1 - (i + 1) * f.s * f.step;
        if (q > 0.0)
            _Member_Arrow(bx, -by, ax, -ay, f.step, 0.35 * f.step, 0.1 * f.step);
        else
            _Member_Arrow(ax, -ay, bx, -by, f.step, 0.35 * f.step, 0.1 * f.step);
    }
}

// Shared walk of the three direction loads: at each division point an arrow
// whose tail lies at the point moved by (-q ux, -q uy) in the caller's frame.
static void _Direction_Load(double x1, double y1, double x2, double y2, double qa, double qb,
                            double ux, double uy) {
    _Member_Frame f = _Member(x1, y1, x2, y2);
    Draw_Line(x1, -y1, x2, -y2);
    Draw_Line(x1 - ux * qa, -(y1 - uy * qa), x2 - ux * qb, -(y2 - uy * qb));
    for (int i = 0; i <= f.n; i++) {
        double q = qa - i * (qa - qb) / f.n;
        double px = x1 + i * f.c * f.step, py = y1 - i * f.s * f.step;
        _Member_Arrow(px, -py, px - ux * q, -(py - uy * q), fabs(q), 0.35 * fabs(q), 0.1 * f.step);
    }
}

void Draw_Horizontal_Member_Load(double x1, double y1, double x2, double y2, double qa, double qb) {
    _Direction_Load(x1, y1, x2, y2, qa, qb, 1.0, 0.0);
}

void Draw_Vertical_Member_Load(double x1, double y1, double x2, double y2, double qa, double qb) {
    _Direction_Load(x1, y1, x2, y2, qa, qb, 0.0, 1.0);
}

// Arrows along the left-hand normal of the member as drawn.
void Draw_Normal_Member_Load(double x1, double y1, double x2, double y2, double qa, double qb) {
    _Member_Frame f = _Member(x1, y1, x2, y2);
    _Direction_Load(x1, y1, x2, y2, qa, qb, f.s, f.c);
}
