// Fastener pictures: side views of bolts, rivets and pins, and the top view.
#include "sketch/fastener_pictures.h"

#include <cmath>
#include <initializer_list>

#include "base/base_helpers.h"
#include "oli/arcs.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/sketch_palette.h"
#include "oli/texts.h"

// Writes bolts, rivets and pins as records into the block of Plot_Writer, in side view or top
// view. The side view passes the record to a routine for its kind, which works out the levels
// along the axis from the plate thicknesses and then lays filled shapes over one another, shank
// first. Colour, fill pattern, line width and dash are running state of the block: a filled
// polygon leaves black behind, and each view ends with the width back at class 1. The switch below
// sets the line width of the bolt side view and the top view and turns the bolt's size label on or
// off.
int Fastener_Emphasis = 1;

// Any nonzero value counts as on, because the views test it just for truth.
int Set_Fastener_Emphasis(int on) {
    Fastener_Emphasis = on;
    return Fastener_Emphasis;
}

void Reset_Fastener_Pictures(void) {
    Fastener_Emphasis = 1;
}

// The class holds for the lines that follow, so a routine that changes it for a detail has to set
// it back.
static void _Width(int width_class) {
    Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", width_class);
}

// A closed polygon in the body or washer fill with its black outline.
static void _Filled(int n, const double *x, const double *y, int slot, int pattern) {
    Set_Sketch_Colour(slot);
    Set_Fill_Pattern(pattern);
    Draw_Filled_Polygon(n, x, y);
    // Black stays the current colour afterwards. The face edges that follow a nut or head set no
    // colour of their own and rely on this.
    Set_Sketch_Colour(Sketch_Black);
    Draw_Polyline(n, x, y);
}

static void _Body(int n, const double *x, const double *y) {
    _Filled(n, x, y, Sketch_Green, Sketch_Fill_1);
}

static void _Washer(double x1, double y1, double x2, double y2) {
    const double x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
    _Filled(4, x, y, Sketch_Red, Sketch_Fill_3);
}

// Face edges of a hexagon seen from the side at x_face, between y_a and y_b, with strokes to
// the chamfered ends (at y_a_end and y_b_end) where the chamfer is there.
static void _Face(double x_face, double q, double y_a, double y_b, double y_a_end, double y_b_end,
                  int chamfer_a, int chamfer_b) {
    Draw_Line(x_face, y_a, x_face, y_b);
    if (chamfer_a) {
        // The two strokes form a V opening towards the end of the hexagon. With de = 24 the
        // callers pass q = 2 and a face edge 6 from the axis, so the strokes end 4 and 8 from it.
        Draw_Line(x_face, y_a, x_face - q, y_a_end);
        Draw_Line(x_face, y_a, x_face + q, y_a_end);
    }
    if (chamfer_b) {
        Draw_Line(x_face, y_b, x_face - q, y_b_end);
        Draw_Line(x_face, y_b, x_face + q, y_b_end);
    }
}

static void _Bolt_Side_View(double s, double x, double y, const Fastener &f, double t1, double t2,
                            double t3, int thread_in_plate1) {
    // A countersink counts only when its depth exceeds 0.001, and the head (CH) and the nut (CN)
    // are decided separately.
    int CH = f.countersunk && f.t_ks > 0.001, CN = f.countersunk && f.t_ms > 0.001;
    int N = t2 > 0.001;
    double d = f.d, de = f.d_e, D = f.countersunk_head_d;
    // A countersunk side gets no washer. The head has one only when the fastener has two;
    // otherwise the washer thickness goes to the nut side.
    double w_h = f.washers == 2 && !CH ? f.t_p : 0.0, w_n = CN ? 0.0 : f.t_p;
    // y_f is where the shank starts under the head. On the nut side it runs half a head height
    // past the nut: t3 = 0, t2 = 10, t_p = 3, t_m = 16 and t_k = 13 give y_e = y + 35.5, and with
    // d = 20 the chamfer c = 3 puts the tip at y + 38.5.
    double y_f = y - t1 - w_h, y_e, c = 0;
    if (N && !CN)
        y_e = y + t3 + t2 + w_n + f.t_m + f.t_k / 2, c = 0.15 * d;
    else if (N)
        y_e = y + t3 + t2;
    else
        y_e = y + t3;
    int width = Fastener_Emphasis ? 2 : 1;
    _Width(width);
    // Shank, chamfered at a free end.
    const double sx[6] = {x - d / 2, x - d / 2, x - d / 2 + c, x + d / 2 - c, x + d / 2, x + d / 2};
    // With c = 0 the two middle points fall onto the corners at y_e, and the shank becomes a plain
    // rectangle.
    const double sy[6] = {y_f, y_e, y_e + c, y_e + c, y_e, y_f};
    Set_Sketch_Colour(Sketch_Green);
    Set_Fill_Pattern(Sketch_Fill_1);
    Draw_Filled_Polygon(6, sx, sy);
    Set_Sketch_Colour(Sketch_Black);
    // Without a nut side the shank simply stops at y_e, so its ends stay open and just the two
    // flanks are drawn.
    if (N) {
        Draw_Polyline(6, sx, sy);
    } else {
        Draw_Line(x - d / 2, y_f, x - d / 2, y_e);
        Draw_Line(x + d / 2, y_f, x + d / 2, y_e);
    }
    // A nonzero c also marks a free threaded end, so a countersunk nut or a missing nut side skips
    // the thread.
    if (c > 0.001) {
        _Width(1);
        // The thread starts at the outer face of the outer plate for an injection bolt, else at
        // half the depth of plate 1 or of the outer plate. Its lines run c inside the flanks and
        // slant out to them at the start.
        double y_s = f.kind == FASTENER_INJECTION_BOLT ? y + t3 + t2
                     : thread_in_plate1                ? y - t1 / 2
                                                       : y + t3 + t2 / 2;
        Draw_Line(x - d / 2, y_s, x + d / 2, y_s);
        Draw_Line(x - d / 2, y_e, x + d / 2, y_e);
        Draw_Line(x - d / 2 + c, y_s, x - d / 2 + c, y_e + c);
        Draw_Line(x + d / 2 - c, y_s, x + d / 2 - c, y_e + c);
        Draw_Line(x - d / 2 + c, y_s, x - d / 2, y_s - c);
        Draw_Line(x + d / 2 - c, y_s, x + d / 2, y_s - c);
        // Washers, nut and head are still to come and take the class chosen at the top.
        _Width(width);
    }
    if (N && w_n > 0.001)
        _Washer(x - f.d_p / 2, y + t3 + t2, x + f.d_p / 2, y + t3 + t2 + f.t_p);
    if (w_h > 0.001)
        _Washer(x - f.d_p / 2, y_f, x + f.d_p / 2, y - t1);
    double q = de / 12;
    if (N && !CN) {
        double y_n = y + t3 + t2 + f.t_p, m = f.t_m;
        const double nx[8] = {x - de / 2, x - de / 2, x - de / 2 + q, x + de / 2 - q,
                              x + de / 2, x + de / 2, x + de / 2 - q, x - de / 2 + q};
        // Both ends of the nut give 15 percent of the height to the chamfer: m = 16 splits into
        // 2.4, 11.2 and 2.4.
        const double ny[8] = {y_n + 0.85 * m, y_n + 0.15 * m, y_n,     y_n,
                              y_n + 0.15 * m, y_n + 0.85 * m, y_n + m, y_n + m};
        _Body(8, nx, ny);
        int chamfer = 0.15 * m > 0;
        // A hexagon measuring de across its corners shows its inner edges at de / 4 from the axis,
        // the same x as the 60 degree corner of the top view.
        for (double face : {x - de / 4, x + de / 4})
            _Face(face, q, y_n + 0.15 * m, y_n + 0.85 * m, y_n, y_n + m, chamfer, chamfer);
    } else if (N) {
        double y_o = y + t3 + t2;
        const double nx[4] = {x - d / 2, x - D / 2, x + D / 2, x + d / 2};
        const double ny[4] = {y_o - f.t_ms, y_o, y_o, y_o - f.t_ms};
        _Body(4, nx, ny);
    }
    if (!CH) {
        double y_h = y_f, k = f.t_k;
        const double hx[8] = {x - de / 2, x - de / 2, x - de / 2 + q, x + de / 2 - q,
                              x + de / 2, x + de / 2, x + de / 2 - q, x - de / 2 + q};
        // Four of the points lie at y_h, so the head sits square on its washer or plate and just
        // the outer fifth of its height is chamfered.
        const double hy[8] = {y_h, y_h - 0.8 * k, y_h - k, y_h - k, y_h - 0.8 * k, y_h, y_h, y_h};
        _Body(8, hx, hy);
        int chamfer = 0.2 * k > 0;
        for (double face : {x - de / 4, x + de / 4})
            _Face(face, q, y_h - 0.8 * k, y_h, y_h - k, y_h, chamfer, 0);
    } else {
        // The cone has width D at the outer face of plate 1 and narrows to the shank at depth
        // t_ks, mirroring the countersunk nut.
        const double hx[4] = {x - D / 2, x - d / 2, x + d / 2, x + D / 2};
        const double hy[4] = {y - t1, y - t1 + f.t_ks, y - t1 + f.t_ks, y - t1};
        _Body(4, hx, hy);
    }
    // The size label half a paper millimetre below the head; only sizes of the table have one.
    if (!f.non_standard && Fastener_Emphasis && f.size_index >= 0 &&
        f.size_index < BOLT_SIZE_COUNT) {
        Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 7);
        Print_Aligned_Text(x, y_f - f.t_k - 0.05 * s, 2, 4, "M%-3.0f",
                           Bolt_Size_Table.d[f.size_index]);
        Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 9);
    }
    _Width(1);
}

static void _Rivet_Side_View(double x, double y, const Fastener &f, double t1, double t2,
                             double t3) {
    double d0 = f.d0_rivet_pin, top = y + t3 + t2, bottom = y - t1;
    _Width(2);
    Set_Sketch_Colour(Sketch_Green);
    Set_Fill_Pattern(Sketch_Fill_1);
    // The fill carries no outline. Flanks, shoulders and half circles are stroked one by one
    // below, so that no line crosses the rivet where the shank meets a head.
    Draw_Rectangle(x - d0 / 2, bottom, x + d0 / 2, top);
    // The third argument is a diameter and the last a sweep. With d0 = 20 each head has radius 14,
    // and the shoulders run from 10 to 14 beside the axis.
    Draw_Filled_Sector(x, bottom, 1.4 * d0, 180.0, 180.0);
    Draw_Filled_Sector(x, top, 1.4 * d0, 0.0, 180.0);
    Set_Sketch_Colour(Sketch_Black);
    Draw_Line(x - d0 / 2, bottom, x - d0 / 2, top);
    Draw_Line(x + d0 / 2, bottom, x + d0 / 2, top);
    for (double yc : {bottom, top}) {
        Draw_Line(x - d0 / 2, yc, x - 0.7 * d0, yc);
        Draw_Line(x + d0 / 2, yc, x + 0.7 * d0, yc);
    }
    Draw_Arc(x, bottom, 1.4 * d0, 180.0, 180.0);
    Draw_Arc(x, top, 1.4 * d0, 0.0, 180.0);
    Draw_Dimension(x + d0 / 2, y - t1 / 2, x - d0 / 2, y - t1 / 2, 0.1, 2);
    _Width(1);
}

static void _Pin_Side_View(double x, double y, const Fastener &f, double t1, double t2, double t4) {
    double d = f.pin_d, c = 0.15 * d;
    // For a pin, y is the middle of plate 1, with t4 and t2 laid on both sides of it. With d = 40,
    // t1 = 20, t4 = 2 and t2 = 10 the straight part reaches 42 each way and the chamfer adds 6.
    double y_b = y - t1 / 2 - t4 - t2 - d / 2, y_t = y + t1 / 2 + t4 + t2 + d / 2;
    _Width(2);
    const double px[8] = {x - d / 2, x - d / 2, x - d / 2 + c, x + d / 2 - c,
                          x + d / 2, x + d / 2, x + d / 2 - c, x - d / 2 + c};
    const double py[8] = {y_b, y_t, y_t + c, y_t + c, y_t, y_b, y_b - c, y_b - c};
    _Body(8, px, py);
    Draw_Dimension(x + d / 2, y, x - d / 2, y, 0.1, 2);
    Draw_Dimension(x + f.d0_rivet_pin / 2, y_t, x - f.d0_rivet_pin / 2, y_t, 0.1, 2);
    _Width(1);
}

void Draw_Fastener_Side_View(double s, double x, double y, const Fastener *fastener, double t1,
                             double t2, double t3, double t4, int thread_in_plate1) {
    if (!fastener)
        return;
    // Each kind receives just the lengths it uses: s serves the bolt's label, t4 the pin. A kind
    // not listed writes nothing.
    switch (fastener->kind) {
    case FASTENER_BOLT:
    case FASTENER_INJECTION_BOLT:
        _Bolt_Side_View(s, x, y, *fastener, t1, t2, t3, thread_in_plate1);
        break;
    case FASTENER_RIVET:
        _Rivet_Side_View(x, y, *fastener, t1, t2, t3);
        break;
    case FASTENER_PIN:
        _Pin_Side_View(x, y, *fastener, t1, t2, t4);
        break;
    default:
        break;
    }
}

void Draw_Fastener_Top_View(double s, double x, double y, const Fastener *fastener,
                            int with_dimensions) {
    if (!fastener)
        return;
    // The kind is not consulted here; the hexagon is drawn from d_e whatever the record holds.
    const Fastener &f = *fastener;
    double de = f.d_e;
    _Width(Fastener_Emphasis ? 2 : 1);
    // Seen from the head, a washer shows only when there are two, as in the side view. It goes
    // first so that the hexagon lies on top.
    if (f.washers == 2 && f.t_p > 0.001) {
        Set_Sketch_Colour(Sketch_Brown);
        Set_Fill_Pattern(Sketch_Fill_3);
        Draw_Filled_Circle(x, y, f.d_p);
        Set_Sketch_Colour(Sketch_Black);
        Draw_Arc(x, y, f.d_p, 0.0, 360.0);
        if (with_dimensions) {
            double x_d = x + de / 2 + s;
            Draw_Dimension(x_d, y - f.d_p / 2, x_d, y + f.d_p / 2, 0.1, 2);
        }
    }
    double hx[6], hy[6];
    // Corners at 0 and 180 degrees put the full de on the horizontal, which is the width
    // dimensioned below.
    const double corners[6] = {180, 120, 60, 0, 300, 240};
    for (int i = 0; i < 6; ++i) {
        double a = corners[i] * 3.14159265358979323846 / 180.0;
        hx[i] = x + de / 2 * cos(a);
        hy[i] = y + de / 2 * sin(a);
    }
    _Body(6, hx, hy);
    if (with_dimensions) {
        double y_d = y + de / 2 + 0.5 * s;
        Draw_Dimension(x + de / 2, y_d, x - de / 2, y_d, 0.1, 2);
    }
    _Width(1);
    // The shank is hidden under the head, so its circle is dashed. The dash record stays in force
    // until the solid one after the arc.
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Set_Sketch_Colour(Sketch_Black);
    Draw_Arc(x, y, f.d, 0.0, 360.0);
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
}
