// Bolted connection sketch: the plates cut along the force with two fasteners, or the fork
// and eye bar of a pin.
#include "sketch/bolt_connection_sketch.h"

#include <cmath>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "oli/arcs.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/symbols.h"
#include "oli/texts.h"
#include "sketch/fastener_pictures.h"
#include "sketch/sketch_internal.h"

// Draws a joint in section along the force. Draw_Bolt_Connection_Sketch checks a copy of the
// input, derives hole, width, height and scale, opens a block and then either leaves the pin to
// _Pin_Views or stacks the plates from bottom to top with _Layer and sets the fasteners on them.
// Coordinates are in the units of the joint, while s is one unit on paper, so margins and
// dimension offsets keep their size at any scale. Colour, pen and pattern stay set between calls,
// so the order of drawing matters.
static void _Black(double x1, double y1, double x2, double y2) {
    Set_Sketch_Colour(Sketch_Black);
    Draw_Line(x1, y1, x2, y2);
}

// Leaves its colour and pattern set; outlines drawn afterwards must choose their own colour, as
// _Black does.
static void _Fill(double x1, double y1, double x2, double y2, int slot) {
    Set_Sketch_Colour(slot);
    Set_Fill_Pattern(Sketch_Fill_4);
    Draw_Rectangle(x1, y1, x2, y2);
}

// One plate layer from y1 to y2 cut by the holes: pieces from x_start to the first hole,
// between the holes and from the last hole to x_end; drawn ends where asked.
static void _Layer(double y1, double y2, double x_start, int start_drawn, double x_end,
                   int end_drawn, const double *holes, int n_holes, double hole_width, int slot) {
    // With holes at 30 and 80, width 10 and ends at 0 and 110, the pieces run from 0 to 25, 35 to
    // 75 and 85 to 110.
    double x = x_start;
    for (int i = 0; i <= n_holes; ++i) {
        double x_next = i < n_holes ? holes[i] - hole_width / 2 : x_end;
        // A piece without length is skipped, as happens when a hole reaches the plate end or the
        // next hole.
        if (x_next > x) {
            _Fill(x, y1, x_next, y2, slot);
            _Black(x, y1, x_next, y1);
            _Black(x, y2, x_next, y2);
            // Edges at holes are always drawn. An outer end appears only on request; without its
            // line the plate seems to run on.
            if (i > 0 || start_drawn)
                _Black(x, y1, x, y2);
            if (i < n_holes || end_drawn)
                _Black(x_next, y1, x_next, y2);
        }
        if (i < n_holes)
            x = holes[i] + hole_width / 2;
    }
}

// The fork of a pin with its eye bar, and for eye bars the section A-A above.
static void _Pin_Views(const Bolted_Connection *c, double s, double e11, double height,
                       int eye_bars) {
    const Fastener &f = c->fastener;
    double t1 = c->plate_1.t, t2 = c->plate_2.t, gap = c->gap_c, d0 = f.d0_rivet_pin;
    double L = eye_bars ? e11 : d0;
    // Heights from below: lower fork plate, gap, bar, gap, upper fork plate. With t1 = 20, t2 =
    // 10, gap = 1 and pin_d = 20 they are 13, 23, 45 and 55. The 0.65 pin_d left below and above
    // matches the 1.3 pin_d in the caller's height.
    double y0 = 0.65 * f.pin_d, yl1 = y0 + t2, yu0 = yl1 + 2 * gap + t1, yu1 = yu0 + t2;
    double y_m = (y0 + yu1) / 2;
    double x_s = 1.5 * L, x_c = x_s + t1 + 2 * gap;
    double x_p = x_c + gap + (eye_bars ? e11 : 1.5 * d0);
    // Has to equal the caller's width: for eye bars 3 e11 + 3 gap + t1, otherwise 4.5 d0 + 3 gap +
    // t1.
    double x_e = x_p + (eye_bars ? 0.5 * e11 : 1.5 * d0);
    _Pen(2);
    // The fork, closed to the left into its stem; the stem's cut end is left open.
    double fx[12] = {0, x_s, x_s, x_e, x_e, x_c, x_c, x_e, x_e, x_s, x_s, 0};
    double fy[12] = {y_m - t2, y_m - t2, y0, y0, yl1, yl1, yu0, yu0, yu1, yu1, y_m + t2, y_m + t2};
    _Filled_Outline(12, fx, fy, Sketch_Blue, Sketch_Fill_4);
    // White over the left edge of the stem, so it must follow the outline.
    Set_Sketch_Colour(Sketch_White);
    Draw_Line(0, y_m - t2, 0, y_m + t2);
    // The eye bar between the fork plates.
    double ye0 = yl1 + gap, ye1 = ye0 + t1;
    // No line is drawn at x_e, so the bar looks cut off there, while its left end has an edge.
    _Fill(x_c + gap, ye0, x_e, ye1, Sketch_Blue);
    _Black(x_c + gap, ye0, x_e, ye0);
    _Black(x_c + gap, ye1, x_e, ye1);
    _Black(x_c + gap, ye0, x_c + gap, ye1);
    Set_Sketch_Colour(Sketch_Black);
    double x_d = x_e + 0.6 * s;
    _Dimension(x_d, y0, x_d, yl1, 0);
    _Dimension(x_d, yl1, x_d, ye0, 0);
    _Dimension(x_d, ye0, x_d, ye1, 0);
    _Dimension(x_d, ye1, x_d, yu0, 0);
    _Dimension(x_d, yu0, x_d, yu1, 0);
    _Pen(1);
    Draw_Fastener_Side_View(s, x_p, y_m, &f, t1, t2, 0, gap, 0);
    if (!eye_bars)
        return;
    // Section A-A through the eye bar.
    double e2 = c->e_2, y_side = yu1 + 0.65 * f.pin_d;
    Set_Sketch_Colour(Sketch_Black);
    Draw_Dash_Dot_Axis(x_p, y0 - 0.3 * s, x_p, y_side, 0.2, "A", "A");
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 4);
    Print_Aligned_Text(0, height + 1.2 * s, 0, 3, "%s", "Schnitt A-A");
    // Centre of the section, placed e2 above the end of the cutting axis; the caller adds 2 e2 to
    // the height for it.
    double y_c = y_side + e2;
    _Pen(2);
    Set_Sketch_Colour(Sketch_Blue);
    Set_Fill_Pattern(Sketch_Fill_4);
    // The arc takes a diameter, 2 * e2, to meet the straight part that reaches e2 to either side.
    Draw_Filled_Sector(x_p, y_c, 2 * e2, 90, 180);
    Draw_Rectangle(x_p, y_c - e2, x_e, y_c + e2);
    Set_Sketch_Colour(Sketch_Black);
    Draw_Arc(x_p, y_c, 2 * e2, 90, 180);
    Draw_Line(x_p, y_c - e2, x_e, y_c - e2);
    Draw_Line(x_p, y_c + e2, x_e, y_c + e2);
    // The hole is painted white over the filled bar and outlined afterwards; in another order the
    // fill would cover it.
    Set_Sketch_Colour(Sketch_White);
    Set_Fill_Pattern(0);
    Draw_Filled_Circle(x_p, y_c, d0);
    Set_Sketch_Colour(Sketch_Black);
    Draw_Arc(x_p, y_c, d0, 0, 360);
    _Pen(1);
    // The dashed line marks the inner back of the fork at x_c. The pattern is reset at once so
    // that the dimensions come out solid.
    Set_Dash_Pattern(1);
    _Black(x_c, y_c - e2, x_c, y_c + e2);
    Set_Dash_Pattern(0);
    double y_d = y_c + e2 + 0.6 * s;
    _Dimension(x_p - e11, y_d, x_p, y_d, 2);
    _Dimension(x_e + 0.6 * s, y_c, x_e + 0.6 * s, y_c + e2, 2);
}

// Draws nothing if the connection is null, fails the input check or leads to no positive scale. A
// scale below 0.001 asks for one that fits the sheet.
void Draw_Bolt_Connection_Sketch(const Bolted_Connection *connection, FILE *list, double scale) {
    if (!connection)
        return;
    // The check gets a pointer to this copy, so the caller's record stays untouched.
    Bolted_Connection c = *connection;
    if (Check_Bolted_Connection_Input(&c, nullptr, 0))
        return;
    Init_Sketch_Palette();
    const Fastener &f = c.fastener;
    double d = f.d, t1 = c.plate_1.t, t2 = c.plate_2.t, gap = c.gap_c;
    double t_f = c.packing ? c.t_p : 0.0;
    int pin = f.kind == FASTENER_PIN, rivet = f.kind == FASTENER_RIVET;
    int eye_bars = pin && c.geometry_type > 0, two_planes = c.n >= 2;
    // Unset distances as the drawing assumes them.
    double e11 = c.e_11 < 0.001 ? 2 * d : c.e_11, e12 = c.e_12 < 0.001 ? 2 * d : c.e_12;
    // With d = 20 and nothing set, both end distances become 40 and the spacing 80.
    double p1 = c.p_1 < 0.001 ? e11 + e12 : c.p_1;
    // An oversize hole takes the allowance in place of delta_d, a slot along the force adds it on
    // top. Slots across the force do not widen the hole in this cut. Rivets and pins override all
    // of this with their own hole diameter.
    double hole = d + f.delta_d;
    if (f.hole_type == HOLE_OVERSIZE)
        hole = d + f.hole_allowance;
    else if (f.kind == FASTENER_BOLT &&
             (f.hole_type == HOLE_SHORT_SLOT_PARALLEL || f.hole_type == HOLE_LONG_SLOT_PARALLEL))
        hole = d + f.delta_d + f.hole_allowance;
    if (rivet || pin)
        hole = f.d0_rivet_pin;
    double x1 = 1.5 * e11, x2 = x1 + p1;
    double width, height;
    if (pin) {
        double d0 = f.d0_rivet_pin;
        width = eye_bars ? 3 * e11 + 3 * gap + t1 : 4.5 * d0 + 3 * gap + t1;
        height = t1 + 2 * t2 + 2 * gap + 1.3 * f.pin_d + (eye_bars ? 2 * c.e_2 : 0.0);
    } else {
        width = 1.5 * (e11 + e12) + p1;
        if (rivet)
            height = t1 + t2 + 1.4 * f.d0_rivet_pin;
        else
            height = t1 + t2 + (two_planes ? t2 : 0.0) + t_f + 2 * f.t_p + 1.5 * f.t_k + f.t_m +
                     0.15 * d;
    }
    // A scale of 5 gives fs = 0.02 and s = 50.
    double fs = scale < 0.001 ? Choose_Drawing_Scale(width, height, 14, 19.4, 1) : 0.1 / scale;
    // Written as a negated comparison so that NaN is caught too.
    if (!(fs > 0.0))
        return;
    double s = 1 / fs;
    // The extra 1.6 s at the top leaves room for the section title, which stands at height + 1.2
    // s.
    _Open_Own_Block(list, -s, height + 1.6 * s, width + s, -s, fs);
    if (scale > 0.001) {
        Set_Sketch_Colour(Sketch_Green);
        Print_Aligned_Text(-s, -s, 0, 3, "Maßstab 1:%.1lf", scale);
        Set_Sketch_Colour(Sketch_Black);
    }
    if (pin) {
        _Pin_Views(&c, s, e11, height, eye_bars);
        // The pin path leaves early and has to close the block itself.
        _Close_Own_Block(list);
        return;
    }
    // Plates, plate 1 lowest (below it the second plate 2 of a double-shear joint).
    int n_holes = p1 > 0.1 ? 2 : 1;
    double holes[2] = {x1, x2}, x_end = x2 + 1.5 * e12;
    // Leaves room below the plates for the washer and bolt head, or for the rivet head.
    double y = rivet ? 0.7 * f.d0_rivet_pin : f.t_p + f.t_k;
    _Pen(2);
    if (two_planes) {
        // The test uses the entered e_12, not the assumed one: without an entry the plate runs to
        // x_end with an open end instead of showing an edge at a distance nobody gave.
        _Layer(y, y + t2, 0, 0, c.e_12 >= 0.1 ? x2 + e12 : x_end, c.e_12 >= 0.1, holes, n_holes,
               hole, Sketch_Light_Blue);
        y += t2;
    }
    double y1 = y, y_j = y + t1;
    _Layer(y1, y_j, x1 - e11, 1, x_end, 0, holes, n_holes, hole, Sketch_Blue);
    double y2 = y_j;
    // Packing lies between plate 1 and the upper plate and lifts the latter by its thickness.
    if (t_f > 0.0) {
        _Layer(y_j, y_j + t_f, 0, 0, c.e_12 >= 0.1 ? x2 + e12 : x_end, c.e_12 >= 0.1, holes,
               n_holes, hole, Sketch_Olive);
        y2 += t_f;
    }
    double x_end2 = c.e_12 >= 0.1 ? x2 + e12 : x_end;
    _Layer(y2, y2 + t2, 0, 0, x_end2, c.e_12 >= 0.1, holes, n_holes, hole, Sketch_Light_Blue);
    Set_Sketch_Colour(Sketch_Black);
    Draw_Aligned_Rotated_Text((x1 - e11 + x1 - hole / 2) / 2, y1 + t1 / 2, "1");
    double last = holes[n_holes - 1] + hole / 2;
    Draw_Aligned_Rotated_Text((last + x_end2) / 2, y2 + t2 / 2, "2");
    // Only an entered end distance gets a dimension; the assumed one is drawn without a figure.
    if (c.e_11 >= 0.1)
        _Dimension(x1 - e11, -0.6 * s, x1, -0.6 * s, 2);
    if (n_holes == 2)
        _Dimension(x1, -0.6 * s, x2, -0.6 * s, 2);
    _Dimension(width + 0.6 * s, y1, width + 0.6 * s, y_j, 0);
    _Dimension(-0.6 * s, y2, -0.6 * s, y2 + t2, 2);
    if (t_f > 0.0)
        _Dimension(-0.6 * s, y_j, -0.6 * s, y2, -2);
    // Fasteners; only the first carries the size label.
    _Pen(1);
    // In double shear the part below the joint at y_j holds plate 1 and the lower plate 2, so both
    // thicknesses are passed on.
    double t_clamp = two_planes ? t1 + t2 : t1;
    int thread = c.options & BOLTED_THREAD_IN_SHEAR_PLANE;
    Draw_Fastener_Side_View(s, x1, y_j, &f, t_clamp, t2, t_f, gap, thread);
    if (p1 > 0.1) {
        // The emphasis is a setting shared by later drawings, so it is switched back on after the
        // second fastener.
        Set_Fastener_Emphasis(0);
        Draw_Fastener_Side_View(s, x2, y_j, &f, t_clamp, t2, t_f, gap, thread);
        Set_Fastener_Emphasis(1);
    }
    _Close_Own_Block(list);
}
