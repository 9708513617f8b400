// Axes, section lines and drawing symbols.
//
// Symbols are built in a local frame (origin at the reference point, x axis
// along the symbol's direction) and carried into the model with the frame
// transform. Sizes in sheet centimetres become model lengths through the
// block's scales; ex and ey (+1 or -1) follow the directions of the block's
// axes so that a symbol keeps its look on a reversed window.
#include "oli/symbols.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <string>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "base/transform.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/graphic_private.h"
#include "oli/lines.h"
#include "oli/texts.h"

// Writes each symbol as attribute records followed by lines, triangles and texts in the open
// block. Apart from Draw_Bold_Text, the drawing routines put their output in a group, and
// Draw_Ground_Level_Mark nests the group of the level triangle inside its own. Plot_Writer
// supplies the block, the scales and the axis directions; its scales are divisors and must not be
// zero. The level marks, the span arrow and the rebar label also store a text angle in it, which
// is not put back afterwards. An attribute record has to precede the drawing it is meant for.
static const double TWO_PI = 2.0 * M_PI;

// Mode 1 gives +1 for x, whereas _Ey gives +1 for mode 0; any other value counts as reversed in
// both.
static double _Ex(void) {
    return Plot_Writer->x_axis_mode == 1 ? 1.0 : -1.0;
}

static double _Ey(void) {
    return Plot_Writer->y_axis_mode == 0 ? 1.0 : -1.0;
}

// Turns a null label into an empty string, so callers can read its first character or pass it on
// without a test of their own.
static const char *_Text(const char *text) {
    return text ? text : "";
}

// Local points carried into the model: origin, angle (radians), scale 1.
static void _From_Frame(double *x, double *y, int n, double x0, double y0, double angle) {
    Transform_Points_From_Frame(x, y, n, x0, y0, angle, 1.0);
}

static void _Solid_Line_Record(void) {
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
}

// Line from point i to point j, filled triangle of points k, k + 1, k + 2.
static void _Line(const double *x, const double *y, int i, int j) {
    Draw_Line(x[i], y[i], x[j], y[j]);
}

// Takes three consecutive entries, so the point arrays of the symbols must keep each triangle's
// corners together.
static void _Filled_Triangle(const double *x, const double *y, int k) {
    if (Plot_Writer->fill_switch)
        Draw_Filled_Triangle(x + k, y + k);
}

// Two axes at right angles, each a line with a filled arrow head and a label
// at its tip. Without fills the shafts still stop half a head short.
void Draw_Axis_Cross(double x, double y, const char *label1, const char *label2, double size,
                     double angle) {
    FILE *block = Plot_Writer->block;
    Begin_Graphic_Group();
    Print_To_Optional_File(block, " 4 %d\n", 4);
    _Solid_Line_Record();
    Set_Fill_Pattern(55);
    // The lower limit takes effect for sizes below 0.75: size 0.5 would give 0.125 and is raised
    // to 0.1875.
    Print_To_Optional_File(block, " 13 %lf\n", fmax(0.25 * size, 0.1875));
    Print_To_Optional_File(block, " 8 %d\n", 6);
    // One scale serves both arms, so they have equal model lengths and the cross can be turned
    // without changing its shape.
    double l = size / Plot_Writer->max_scale;
    double t = 0.2 * l;

    // Entries 0 and 1 are the shaft, 2 to 4 the head with its tip first, 5 the label point. For l
    // = 10 and t = 2 the shaft ends at 9, the head spans 8 to 10 with a half width of 1, and the
    // label is at (10, -3).
    double ax[6] = {0, l - t / 2, l, l - t, l - t, l};
    double ay[6] = {0, 0, 0, t / 2, -t / 2, -1.5 * t};
    _From_Frame(ax, ay, 6, x, y, angle);
    _Line(ax, ay, 0, 1);
    _Filled_Triangle(ax, ay, 2);
    Draw_Text_Centred(ax[5], ay[5], _Text(label1));

    // The second arm swaps the roles of x and y, which puts its label on the outer side at (-3,
    // 10) in the same example.
    double bx[6] = {0, 0, 0, -t / 2, t / 2, -1.5 * t};
    double by[6] = {0, l - t / 2, l, l - t, l - t, l};
    _From_Frame(bx, by, 6, x, y, angle);
    _Line(bx, by, 0, 1);
    _Filled_Triangle(bx, by, 2);
    Draw_Text_Centred(bx[5], by[5], _Text(label2));
    End_Graphic_Group();
}

// A dash-dot line between two points; at each labelled end a solid leader
// of 2 len across it, a filled triangle and the label beyond the leader.
void Draw_Dash_Dot_Axis(double x1, double y1, double x2, double y2, double len, const char *label1,
                        const char *label2) {
    const Plot_Writer_State *w = Plot_Writer;
    Begin_Graphic_Group();
    Print_To_Optional_File(w->block, " 6 %lf\n", 0.025);
    Print_To_Optional_File(w->block, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    double a = Calc_Line_Angle(x1, y1, x2, y2);
    double c = cos(a), s = sin(a);
    // The leader follows the normal (-s, c), to the left of the direction from point 1 to point 2
    // when len is positive. For a horizontal line its end is 2 len / y_scale above the point; a
    // negative len puts it below.
    double p1x = x1 - 2.0 * len * s / w->x_scale, p1y = y1 + 2.0 * len * c / w->y_scale;
    double p2x = x2 - 2.0 * len * s / w->x_scale, p2y = y2 + 2.0 * len * c / w->y_scale;
    // The test is for null only: an empty label still gets its leader and triangle and loses just
    // the text.
    if (label1)
        Draw_Line(p1x, p1y, x1, y1);
    Draw_Line(x1, y1, x2, y2);
    if (label2)
        Draw_Line(x2, y2, p2x, p2y);

    double r = 0.26 / w->max_scale;
    // The sign of r follows the side of the leader, so that the triangle's base lies back towards
    // the axis. With a = 0 and a positive len the corners are the leader end and two points 0.866
    // |r| below it, half of |r| to either side.
    if (len > 0.0)
        r = -r;
    Set_Fill_Pattern(64);
    // Ends the dash pattern set above, which would otherwise apply to lines drawn later.
    _Solid_Line_Record();
    if (w->fill_switch) {
        if (label1) {
            double tx[3] = {p1x, p1x + r * cos(a + 2.0 * M_PI / 3.0),
                            p1x + r * cos(a + M_PI / 3.0)};
            double ty[3] = {p1y, p1y + r * sin(a + 2.0 * M_PI / 3.0),
                            p1y + r * sin(a + M_PI / 3.0)};
            Draw_Filled_Triangle(tx, ty);
        }
        if (label2) {
            double tx[3] = {p2x, p2x - r * cos(a - M_PI / 3.0),
                            p2x - r * cos(a - 2.0 * M_PI / 3.0)};
            double ty[3] = {p2y, p2y - r * sin(a - M_PI / 3.0),
                            p2y - r * sin(a - 2.0 * M_PI / 3.0)};
            Draw_Filled_Triangle(tx, ty);
        }
    }
    Print_To_Optional_File(w->block, " 13 %lf\n", 0.25);
    Print_To_Optional_File(w->block, " 8 %d\n", 6);
    const char *labels[2] = {label1, label2};
    double px[2] = {p1x, p2x}, py[2] = {p1y, p2y};
    for (int k = 0; k < 2; k++) {
        if (!labels[k] || !labels[k][0])
            continue;
        // The distance grows with the label's byte count, so longer texts stand further from the
        // leader end: 4 bytes give 4.5 * 0.25 / 2.7, about 0.42 cm.
        double q = (strlen(labels[k]) + 0.5) * 0.25 / (2.7 * w->x_scale);
        // Keeps the label beyond the leader when that points to the other side.
        if (len < 0.0)
            q = -q;
        Draw_Aligned_Rotated_Text(px[k] - q * s, py[k] + q * c, labels[k]);
    }
    End_Graphic_Group();
}

// One labelled direction arrow with a short cross stroke at its start.
void Draw_Axis_Arrow(double x, double y, double size, double angle, const char *label) {
    const Plot_Writer_State *w = Plot_Writer;
    Begin_Graphic_Group();
    Print_To_Optional_File(w->block, " 4 %d\n", 4);
    _Solid_Line_Record();
    Set_Fill_Pattern(55);
    Print_To_Optional_File(w->block, " 13 %lf\n", 0.25 * size);
    Print_To_Optional_File(w->block, " 8 %d\n", 6);
    double tx = 0.2 * size / w->x_scale, ty = 0.2 * size / w->y_scale;
    double l;
    // The length uses the scale of the axis the arrow follows, so it measures the same on the
    // sheet along x and y even if the scales differ; oblique arrows use max_scale. Angles 0 and pi
    // must match exactly, the quarter angles to 4 decimals.
    if (angle == 0.0 || angle == M_PI)
        l = size / w->x_scale;
    else if (Round_To_Decimals(angle - M_PI / 2.0, 4) == 0.0 ||
             Round_To_Decimals(angle - 1.5 * M_PI, 4) == 0.0)
        l = size / w->y_scale;
    else
        l = size / w->max_scale;
    // With size 1 and scales of 1 the shaft runs to 0.9, the head from 0.8 to 1, and the label
    // sits at 1.2.
    double px[6] = {0, l - tx / 2, l, l - tx, l - tx, l + tx};
    double py[6] = {0, 0, 0, ty / 2, -ty / 2, 0};
    _From_Frame(px, py, 6, x, y, angle);
    _Line(px, py, 0, 1);
    _Filled_Triangle(px, py, 2);
    Draw_Aligned_Rotated_Text(px[5], py[5], _Text(label));
    // The stroke is centred on the start point and turned a further quarter, so it crosses the
    // shaft at right angles.
    double cx[2] = {-tx / 2, tx / 2}, cy[2] = {0, 0};
    _From_Frame(cx, cy, 2, x, y, angle + M_PI / 2.0);
    _Line(cx, cy, 0, 1);
    End_Graphic_Group();
}

// The level triangle: apex and the two upper corners.
static void _Level_Triangle_Points(double x, double y, double size, double *tx, double *ty) {
    // At size 1 the triangle is 0.32 cm wide and 0.22 cm high on the sheet. The direction signs
    // cancel a reversed axis, so the upper corners stay above the apex.
    double dx = 0.16 * _Ex() * size / Plot_Writer->x_scale;
    double dy = 0.22 * _Ey() * size / Plot_Writer->y_scale;
    tx[0] = x, ty[0] = y;
    tx[1] = x + dx, ty[1] = y + dy;
    tx[2] = x - dx, ty[2] = y + dy;
}

void Draw_Level_Triangle(double x, double y, const char *text, int filled, double size) {
    const Plot_Writer_State *w = Plot_Writer;
    Begin_Graphic_Group();
    // The pattern must be set before the triangle is drawn; an unfilled mark still goes through
    // the fill call, with pattern 0.
    Set_Fill_Pattern(filled ? 64 : 0);
    double tx[3], ty[3];
    _Level_Triangle_Points(x, y, size, tx, ty);
    _Filled_Triangle(tx, ty, 0);
    Draw_Polyline(3, tx, ty);
    Print_To_Optional_File(w->block, " 13 %lf\n", 0.24 * size);
    // Sets the label level whatever angle an earlier symbol left behind.
    Plot_Writer->text_angle = 0.0;
    // At 0.33 the text clears the triangle's upper edge, at 0.22, by 0.11 cm times size.
    Draw_Rotated_Text(x - 0.14 * _Ex() * size / w->x_scale, y + 0.33 * _Ey() * size / w->y_scale,
                      _Text(text));
    End_Graphic_Group();
}

void Draw_Level_Mark(double x, double y, double length, const char *text1, const char *text2,
                     int pattern, double size) {
    const Plot_Writer_State *w = Plot_Writer;
    double ex = _Ex(), ey = _Ey();
    Begin_Graphic_Group();
    Print_To_Optional_File(w->block, " 6 %lf\n", 0.035 * size);
    Set_Fill_Pattern(pattern);
    double tx[3], ty[3];
    _Level_Triangle_Points(x, y, size, tx, ty);
    Draw_Polyline(3, tx, ty);
    _Filled_Triangle(tx, ty, 0);
    // The level line starts just outside the left corner (0.17 against 0.16) and runs to the given
    // length on the other side.
    Draw_Line(x - 0.17 * ex * size / w->x_scale, y, x + length * ex * size / w->x_scale, y);
    Print_To_Optional_File(w->block, " 13 %lf\n", 0.24 * size);
    Plot_Writer->text_angle = 0.0;
    Draw_Rotated_Text(x - 0.14 * ex * size / w->x_scale, y + 0.33 * ey * size / w->y_scale,
                      _Text(text1));
    // These records come after text1 because they apply to text2 only, which is smaller at 0.2
    // against 0.24.
    Print_To_Optional_File(w->block, " 13 %lf\n", 0.2 * size);
    Print_To_Optional_File(w->block, " 8 %d\n", 0);
    Print_To_Optional_File(w->block, " 6 %lf\n", 0.02 * size);
    Print_To_Optional_File(w->block, " 16 %lf\n", 0.05 * size / w->x_scale);
    Draw_Rotated_Text(x + 0.25 * ex * size / w->x_scale, y + 0.1 * ey * size / w->y_scale,
                      _Text(text2));
    End_Graphic_Group();
}

void Draw_Ground_Level_Mark(double x, double y, const char *text, double size) {
    const Plot_Writer_State *w = Plot_Writer;
    double ex = _Ex(), ey = _Ey();
    Begin_Graphic_Group();
    // Draws the apex at (x, y) with its own group and label; the two strokes below are added to
    // the outer group.
    Draw_Level_Triangle(x, y, text, 1, size);
    // The strokes lie 0.08 and 0.16 below the apex and shrink from a half width of 0.16 to 0.1, so
    // they taper downwards.
    double y1 = y - 0.08 * ey * size / w->y_scale;
    Draw_Line(x - 0.16 * ex * size / w->x_scale, y1, x + 0.16 * ex * size / w->x_scale, y1);
    double y2 = y - 0.16 * ey * size / w->y_scale;
    Draw_Line(x - 0.1 * ex * size / w->x_scale, y2, x + 0.1 * ex * size / w->x_scale, y2);
    End_Graphic_Group();
}

// A triangle with its apex at the support point, an optional hinge circle
// and base line; a positive angle (degrees) turns it clockwise.
void Draw_Support_Symbol(double x, double y, double angle, int pattern, int hinge, int base_line,
                         double size) {
    const Plot_Writer_State *w = Plot_Writer;
    double dx = 0.08 * _Ex() * size / w->x_scale;
    // The minus sign hangs the triangle below the support point, and _Ey keeps it there on a
    // reversed y axis.
    double dy = -0.15 * _Ey() * size / w->y_scale;
    double db = dy - 0.04 * size / w->y_scale;
    Begin_Graphic_Group();
    double px[5] = {0, dx, -dx, dx, -dx};
    double py[5] = {0, dy, dy, db, db};
    // The frame transform takes radians and turns the other way, hence the conversion and the
    // minus sign.
    _From_Frame(px, py, 5, x, y, -angle * M_PI / 180.0);
    Set_Fill_Pattern(pattern);
    _Filled_Triangle(px, py, 0);
    Print_To_Optional_File(w->block, " 6 %lf\n", 0.015 * size);
    Draw_Polyline(3, px, py);
    if (base_line)
        _Line(px, py, 3, 4);
    if (hinge) {
        // Without this the hinge would take the triangle's pattern. The circle comes last so that
        // it lies over the apex.
        Set_Fill_Pattern(0);
        double diameter = 0.065 * size / w->x_scale;
        Draw_Arc(x, y, diameter, 0, 360);
        Draw_Filled_Circle(x, y, diameter);
    }
    End_Graphic_Group();
}

// A base line with six slanted hatch strokes above it.
void Draw_Ground_Hatch(double x, double y, double angle, double size) {
    const Plot_Writer_State *w = Plot_Writer;
    Begin_Graphic_Group();
    double half = 0.15 * size / w->x_scale;
    double px[3] = {half, -half, -half}; // B1, T0, B0
    double py[3] = {0, 0.1 * size / w->y_scale, 0};
    _From_Frame(px, py, 3, x, y, -angle * M_PI / 180.0);
    Print_To_Optional_File(w->block, " 6 %lf\n", 0.015 * size);
    _Line(px, py, 0, 2);
    // Written after the base line, so this pen applies to the hatch strokes alone.
    Print_To_Optional_File(w->block, " 4 %d\n", 1);
    // Taken from the points already turned, so one step vector serves both the base row and the
    // upper row.
    double dx = (px[0] - px[2]) / 6.0, dy = (py[0] - py[2]) / 6.0;
    for (int k = 1; k <= 6; k++)
        Draw_Line(px[2] + k * dx, py[2] + k * dy, px[1] + (k - 1) * dx, py[1] + (k - 1) * dy);
    End_Graphic_Group();
}

// A line with open arrow heads at both ends; text1 above it, text2 in the
// line's gap (when text1 is empty) or below it.
void Draw_Span_Arrow(double x1, double y1, double x2, double y2, const char *text1,
                     const char *text2) {
    const Plot_Writer_State *w = Plot_Writer;
    text1 = _Text(text1);
    text2 = _Text(text2);
    double ah = 0.35 / w->max_scale;
    Begin_Graphic_Group();
    Print_To_Optional_File(w->block, " 6 %lf\n", 0.017);
    double a = Calc_Line_Angle(x1, y1, x2, y2);
    double xm = (x1 + x2) / 2.0, ym = (y1 + y2) / 2.0;
    // Half the gap for text2: 8 bytes leave 0.5 cm free on each side of the middle. With text1
    // present the gap is zero and the two halves meet.
    double g = text1[0] ? 0.0 : strlen(text2) * 0.25 / (4.0 * w->max_scale);
    Draw_Line(x1, y1, xm - g * cos(a), ym - g * sin(a));
    Draw_Line(xm + g * cos(a), ym + g * sin(a), x2, y2);
    // The head strokes open 18 degrees to either side of the line, forwards from point 1 and
    // backwards from point 2.
    double b[2] = {a + M_PI / 10.0, a - M_PI / 10.0};
    for (double angle : b)
        Draw_Line(x1 + ah * cos(angle), y1 + ah * sin(angle), x1, y1);
    for (double angle : b)
        Draw_Line(x2 - ah * cos(angle), y2 - ah * sin(angle), x2, y2);

    double t = a * w->angle_sign;
    // Only whole turns above 2 pi are taken off; a negative angle passes unchanged.
    while (t > TWO_PI)
        t -= TWO_PI;
    Plot_Writer->text_angle = t;
    Print_To_Optional_File(w->block, " 13 %lf\n", 0.25);
    double d = 0.2 / w->y_scale;
    // The offset follows the line's normal: for a horizontal line text1 is 0.2 cm above the middle
    // and text2 the same distance below.
    Draw_Aligned_Rotated_Text(xm - d * sin(a), ym + d * cos(a), text1);
    if (text1[0])
        Draw_Aligned_Rotated_Text(xm + d * sin(a), ym - d * cos(a), text2);
    else
        Draw_Aligned_Rotated_Text(xm, ym, text2);
    End_Graphic_Group();
}

// The label of a reinforcement layer between two points: the layer line
// with cross strokes and ticks at its ends, and four lines of text.
// REQUIRES: grade 0 to 2, diameter 0 to 11 (indexes of the two tables).
void Draw_Rebar_Label(double x1, double y1, double x2, double y2, double h, int grade, int diameter,
                      double spacing, double area, double cover, double v, int position_number) {
    static const int diameters[12] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};
    static const char *const grades[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
    // The check vanishes in builds with NDEBUG, so callers must keep to the ranges themselves.
    // Diameter indexes 10 and 11 pass it and print 0.
    assert(grade >= 0 && grade < 3 && diameter >= 0 && diameter < 12);
    // Compares the squared length with 5 squared: a label line shorter than 5 model units draws
    // nothing at all.
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 25.0)
        return;
    const Plot_Writer_State *w = Plot_Writer;
    double sx = w->x_scale, sy = w->y_scale;
    Begin_Graphic_Group();
    Print_To_Optional_File(w->block, " 4 %d\n", 1);
    _Solid_Line_Record();
    double a = Calc_Line_Angle(x1, y1, x2, y2);
    double c = cos(a), s = sin(a);
    // The layer line runs past both points by h, measured on the sheet.
    Draw_Line(x1 - h * c / sx, y1 - h * s / sy, x2 + h * c / sx, y2 + h * s / sy);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    for (int k = 0; k < 2; k++)
        Draw_Line(px[k] - 6.0 * h * s / sx, py[k] + 6.0 * h * c / sy, px[k] + 4.4 * h * s / sx,
                  py[k] - 4.4 * h * c / sy);
    // The tick's half length is about 0.85 h; at 45 degrees to the line that makes 0.6 h along it
    // and 0.6 h across.
    double tick = 1.5 * 0.5656854249492381 * h;
    double tx = tick * cos(a + M_PI / 4.0) / sx, ty = tick * sin(a + M_PI / 4.0) / sy;
    for (int k = 0; k < 2; k++)
        Draw_Line(px[k] - tx, py[k] - ty, px[k] + tx, py[k] + ty);

    double t = a * w->angle_sign;
    while (t > TWO_PI)
        t -= TWO_PI;
    Plot_Writer->text_angle = t;
    Print_To_Optional_File(w->block, " 13 %lf\n", 2.1 * h);
    Print_To_Optional_File(w->block, " 8 %d\n", 6);
    double xm = (x1 + x2) / 2.0, ym = (y1 + y2) / 2.0;
    // k is the distance from the line along its normal, positive to the left. Area and diameter
    // stand at 1.6 h and 4.8 h, cover and grade at 1.6 h and 4 h on the other side.
    double k = 1.6 * h / sy;
    Print_Aligned_Rotated_Text(xm - k * s, ym + k * c, 4, 4, "%5.2f cm²", area);
    k = 4.8 * h / sy;
    double dx = xm - k * s, dy = ym + k * c;
    // This record takes sheet positions, so the model point is multiplied by the scales first. The
    // shift of 8.48 h and 1.3 h follows the sheet axes and does not turn with the line.
    Print_To_Optional_File(w->block, " 27 %.1f %.1f %%FONT%%\\%s\n", dx * sx - 8.48 * h,
                           dy * sy + 1.3 * h, "DURCHM.OCM");
    Print_Aligned_Rotated_Text(dx, dy, 4, 4, "   %d/%4.1f", diameters[diameter], spacing);
    Print_To_Optional_File(w->block, " 13 %lf\n", 1.8 * h);
    k = -1.6 * h / sy;
    // The factor 100 turns metres into the printed centimetres: a cover of 0.03 reads C=3cm.
    Print_Aligned_Rotated_Text(xm - k * s, ym + k * c, 4, 4, "C=%.0fcm V=%.0f", cover * 100.0, v);
    k = -4.0 * h / sy;
    // Position numbers below 1 mean none, and the grade is printed alone; grade 1 with number 7
    // reads "BSt 420S Nr. 7".
    if (position_number >= 1)
        Print_Aligned_Rotated_Text(xm - k * s, ym + k * c, 4, 4, "%s Nr. %i", grades[grade],
                                   position_number);
    else
        Print_Aligned_Rotated_Text(xm - k * s, ym + k * c, 4, 4, "%s", grades[grade]);
    End_Graphic_Group();
}

// Four copies of the text a hundredth of a centimetre apart; no group records
// and no change of the state.
void Draw_Bold_Text(double x, double y, const char *text) {
    const Plot_Writer_State *w = Plot_Writer;
    std::string clean = Graphic_Text(text);
    double dx = 0.01 / w->x_scale, dy = 0.01 / w->y_scale;
    // The copies sit at the corners of a small square, which thickens the strokes both ways.
    double cx[4] = {x, x + dx, x, x + dx};
    double cy[4] = {y, y, y + dy, y + dy};
    for (int k = 0; k < 4; k++)
        Print_To_Optional_File(w->block, " 2 %lf %lf «%s»\n", cx[k] * w->x_scale,
                               cy[k] * w->y_scale, clean.c_str());
    // The plot file is optional: without one the block records are the whole result.
    if (!w->plot)
        return;
    Print_To_Optional_File(w->plot, "-opengroup\n");
    for (int k = 0; k < 4; k++)
        Write_Plot_Text(clean, 7, cx[k], Plot_Y(cy[k]), PLOT_ANGLE_ZERO, 0.0);
    Print_To_Optional_File(w->plot, "-closegroup\n");
}
