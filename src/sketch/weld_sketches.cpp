// Weld sketches: weld triangles, the welded plates, the weld sections, the single weld
// connection's sketch, and the component sketch of the weld (Gk 19) built from them.
#include "sketch/weld_sketches.h"

#include <cmath>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "oli/arcs.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "platform/ruvogrft.h"
#include "sketch/component_sketches.h"
#include "sketch/sketch_internal.h"

// Draws welded joints of two plates as a cross-section, or slot and plug welds in plan.
// Draw_Weld_Connection_Sketch, in a block of its own, and Draw_Sketch_Gk19, at a given place, work
// out size and position, then call Draw_Weld_Plates before Draw_Weld_Section, so the welds lie
// over the plates. The section passes to _Inline_Butt or _Tee_Welds, which break each weld into
// Draw_Weld_Triangle calls. Plates and section derive leg, lean and corner points separately from
// the same inputs, so a change of geometry in one needs its match in the other.
static const double Pi = 3.141592653589793;

// A closed polygon filled in a slot and pattern with its black outline, one group.
void _Filled_Outline(int n, const double *x, const double *y, int slot, int pattern) {
    Begin_Graphic_Group();
    Set_Sketch_Colour(slot);
    Set_Fill_Pattern(pattern);
    Draw_Filled_Polygon(n, x, y);
    // The outline follows the fill, which would otherwise paint over the inner half of the lines.
    Set_Sketch_Colour(Sketch_Black);
    Draw_Polyline(n, x, y);
    End_Graphic_Group();
}

// Leaves a graphic group open in the new block; _Close_Own_Block ends it, so the two calls must
// come in pairs.
void _Open_Own_Block(FILE *list, double left, double top, double right, double bottom, double f) {
    Open_Graphic_Block(list, left, top, right, bottom, f, f, 0, nullptr);
    Set_Extended_Graphic_Mode(1);
    Begin_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " 8 %d\n", 6);
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 9);
    _Pen(1);
    _Solid();
    Set_Dimension_Style(8);
    Set_Extended_Graphic_Mode(1);
}

void _Close_Own_Block(FILE *list) {
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
    OLI_setYPositionCM(list, 1, -0.5f);
}

static void _Black_Line(double x1, double y1, double x2, double y2) {
    Set_Sketch_Colour(Sketch_Black);
    Draw_Line(x1, y1, x2, y2);
}

// Builds the triangle from the root R, the corner Q at distance c along the leg, and the far
// corner P at depth h, moved back towards the root by e. A negative e moves P further out, as a
// leaning plate needs on its left side.
void Draw_Weld_Triangle(int side, int kind, int no_dim, double s, double x_r, double y_r, double c,
                        double h, double e, double f_y, double f_x, int turned,
                        int with_dimension) {
    if (kind != WELD_FILLET && kind != WELD_BUTT)
        return;
    // A fillet weld ignores the turn, so its throat dimension below can rely on the unturned
    // corners.
    if (kind != WELD_BUTT)
        turned = 0;
    double sign = side == 0 ? 1.0 : -1.0;
    // Offsets of P and Q from the root R.
    double pu = sign * (c - e), pv = -h, qu = sign * c, qv = 0.0;
    // Quarter turn anticlockwise, (u, v) to (-v, u). With c = h = 5 and e = 0, side 0 has P (5,
    // -5) and Q (5, 0), which become (5, 5) and (0, 5); side 1 becomes (5, -5) and (0, -5).
    // Turned, both sides thus lie to the right of the root, side 0 above it and side 1 below.
    if (turned) {
        double u = pu;
        pu = -pv, pv = u;
        u = qu;
        qu = -qv, qv = u;
    }
    double x[3] = {x_r + pu, x_r + qu, x_r}, y[3] = {y_r + pv, y_r + qv, y_r};
    _Filled_Outline(3, x, y, Sketch_Green, side == 0 ? Sketch_Fill_2 : Sketch_Fill_1);
    if (!with_dimension)
        return;
    Set_Sketch_Colour(Sketch_Black);
    if (kind == WELD_FILLET) {
        double fx, fy;
        // The foot of the throat comes from the offsets when both are given; otherwise the middle
        // of PQ stands in for it. For a = 5 at 90 degrees _Tee_Welds passes c = 7.07 and offsets
        // of 3.54, so the foot lies 3.54 to the side and 3.54 down, exactly 5 from the root.
        if (f_x >= 0.001 && f_y >= 0.001)
            fx = x_r + sign * (c - f_x), fy = y_r - f_y;
        else
            fx = (x[0] + x[1]) / 2, fy = (y[0] + y[1]) / 2;
        if (side == 0)
            _Dimension(fx, fy, x_r, y_r, 2);
        else
            _Dimension(x_r, y_r, fx, fy, 2);
        return;
    }
    if (no_dim)
        return;
    // A butt weld is dimensioned by its leg c, half an s away from the root: above it when
    // unturned, to its left when turned.
    if (!turned) {
        double yd = y_r + s / 2;
        if (side == 0)
            _Dimension(x_r + c, yd, x_r, yd, 2);
        else
            _Dimension(x_r, yd, x_r - c, yd, 2);
    } else {
        double xd = x_r - s / 2;
        if (side == 0)
            _Dimension(xd, y_r, xd, y_r + c, -2);
        else
            _Dimension(xd, y_r - c, xd, y_r, 2);
    }
}

// The butt weld of two plates in line: the joint face at x, the welds in the plate of
// thickness t to its right.
static void _Inline_Butt(double s, double x, double y, const Weld *w, int sides, double t) {
    int lower = sides == 0 || sides == 1, upper = sides == 0 || sides == 2;
    double a = w->a;
    // With full penetration the triangles meet at mid-thickness, or a single one spans the whole
    // plate from the face opposite its opening. They carry no dimension, since no_dim is 1.
    if (w->full_penetration) {
        if (lower && upper) {
            Draw_Weld_Triangle(1, WELD_BUTT, 1, s, x, y + t / 2, t / 2, t / 2, 0, 0, 0, 1, 0);
            Draw_Weld_Triangle(0, WELD_BUTT, 1, s, x, y + t / 2, t / 2, t / 2, 0, 0, 0, 1, 0);
        } else if (lower) {
            Draw_Weld_Triangle(1, WELD_BUTT, 1, s, x, y + t, t, t, 0, 0, 0, 1, 0);
        } else if (upper) {
            Draw_Weld_Triangle(0, WELD_BUTT, 1, s, x, y, t, t, 0, 0, 0, 1, 0);
        }
        return;
    }
    if (lower) {
        double root = y + a, e = 0.0;
        if (upper && a > t / 2)
            root = y + t / 2, e = a - t / 2;
        Draw_Weld_Triangle(1, WELD_BUTT, 0, s, x, root, a, a, e, 0, 0, 1, 1);
    }
    // The root lies a below the upper face. With t = 10 and a = 4 on both sides, the lower root is
    // at y + 4 and the upper at y + 6, which leaves 2 mm unwelded between them.
    if (upper)
        Draw_Weld_Triangle(0, WELD_BUTT, 0, s, x, y + t - a, a, a, 0, 0, 0, 1, 1);
}

// The welds of a T-joint whose face corners on the line y are x_L and x_R.
static void _Tee_Welds(double s, double y, double x_L, double x_R, const Weld *w, int sides,
                       double theta, double e_p) {
    // Divides by sin(theta), so the in-line case must be sorted out beforehand, as
    // Draw_Weld_Section does. Left is the side of the angle theta, right that of 180 degrees minus
    // theta.
    int left = sides == 0 || sides == 1, right = sides == 0 || sides == 2;
    double a = w->a, c_t = cos(theta), s_t = sin(theta), cot = c_t / s_t;
    double W = x_R - x_L, half = theta / 2;
    if (w->kind == WELD_BUTT) {
        double x_M = x_L + W / 2;
        if (left && right) {
            if (w->full_penetration) {
                // The shift e = -(W / 2) * cot puts the far corner on the leaning left face of
                // plate 2, at x_L - (W / 2) * cot in depth W / 2. The right weld uses the opposite
                // sign because its leg points the other way.
                Draw_Weld_Triangle(1, WELD_BUTT, 1, s, x_M, y, W / 2, W / 2, -(W / 2) * cot, 0, 0,
                                   0, 0);
                Draw_Weld_Triangle(0, WELD_BUTT, 1, s, x_M, y, W / 2, W / 2, (W / 2) * cot, 0, 0, 0,
                                   0);
            } else {
                // The root face keeps at least 3 mm and a fifth of the joint.
                double r = fmax(fmax(W / 2 - a, 1.5), 0.1 * W);
                // Here r is half the root face. W = 10 and a = 4 give r = max(1, 1.5, 1) = 1.5, so
                // the roots lie 3 mm apart. The long shift e cancels r again, and the far corner
                // stays on the plate's face at x_L - a * cot wherever the root has moved.
                Draw_Weld_Triangle(1, WELD_BUTT, 0, s, x_M - r, y, a, a,
                                   x_L - a * cot - x_M + r + a, 0, 0, 0, 1);
                Draw_Weld_Triangle(0, WELD_BUTT, 0, s, x_M + r, y, a, a,
                                   x_M + r + a - x_R + a * cot, 0, 0, 0, 1);
            }
        } else if (left) {
            if (w->full_penetration)
                Draw_Weld_Triangle(1, WELD_BUTT, 1, s, x_R, y, W, W, -W * cot, 0, 0, 0, 0);
            else
                Draw_Weld_Triangle(1, WELD_BUTT, 0, s, x_L + a, y, a, a, -a * cot, 0, 0, 0, 1);
        } else if (right) {
            if (w->full_penetration)
                Draw_Weld_Triangle(0, WELD_BUTT, 1, s, x_L, y, W, W, W * cot, 0, 0, 0, 0);
            else
                Draw_Weld_Triangle(0, WELD_BUTT, 0, s, x_R - a, y, a, a, a * cot, 0, 0, 0, 1);
        }
        return;
    }
    if (w->kind != WELD_FILLET)
        return;
    if (left) {
        // The throat a bisects the angle theta, hence the leg c = a / cos(theta / 2). The
        // penetration e_p moves the root into the plate, and h and e are chosen so that the
        // visible leg is c - e_p along both plates.
        double c = a / cos(half), x_r = x_L + e_p;
        Draw_Weld_Triangle(1, WELD_FILLET, 0, s, x_r, y, c, (c - e_p) * s_t, (c - e_p) * (1 - c_t),
                           a * sin(half), c - a * cos(half), 0, 1);
        // With penetration two more dimensions follow: the throat outside the plate, from the face
        // corner to the middle of the weld's surface, and e_p itself above the joint line.
        if (e_p >= 0.1) {
            double px = x_L - (c - e_p) * c_t, py = y - (c - e_p) * s_t;
            Set_Sketch_Colour(Sketch_Black);
            _Dimension(x_L, y, (x_r - c + px) / 2, (y + py) / 2, 2);
            _Dimension(x_r, y + s / 2, x_L, y + s / 2, 2);
        }
    }
    if (right) {
        // On the right the angle is 180 degrees minus theta, and the cosine of its half is
        // sin(theta / 2). At theta = 60 and a = 5 the left leg is 5.77 and the right one 10.
        double c = a / sin(half), x_r = x_R - e_p;
        // Within 0.1 degree of a right angle the right triangle gets no throat dimension; both
        // legs are then a * sqrt(2).
        int dimension = fabs(theta - Pi / 2) > 0.1 * Pi / 180;
        Draw_Weld_Triangle(0, WELD_FILLET, 0, s, x_r, y, c, (c - e_p) * s_t, (c - e_p) * (1 + c_t),
                           a * cos(half), c - a * sin(half), 0, dimension);
        if (e_p >= 0.1) {
            double px = x_R - (c - e_p) * c_t, py = y - (c - e_p) * s_t;
            Set_Sketch_Colour(Sketch_Black);
            _Dimension(x_R, y, (x_r + c + px) / 2, (y + py) / 2, -2);
            _Dimension(x_R, y + s / 2, x_r, y + s / 2, -2);
        }
    }
}

// Draws just the welds, on top of what Draw_Weld_Plates has drawn with the same x, y, sides and
// t_f. The opening angle theta is in degrees, and a value below 0.001 means plates in line, for
// which a butt weld is the only kind drawn.
void Draw_Weld_Section(double s, double x, double y, const Weld *weld, int sides, double t_f,
                       double t) {
    if (!weld)
        return;
    _Pen(2);
    if (weld->theta < 0.001) {
        if (weld->kind == WELD_BUTT)
            _Inline_Butt(s, x, y, weld, sides, t);
        return;
    }
    double theta = weld->theta * Pi / 180, s_t = sin(theta), cot = cos(theta) / s_t;
    // A leaning plate meets the line y over t / sin(theta), more than its thickness: 11.55 for t =
    // 10 at 60 degrees.
    double x_L = x - t / 2, x_R = x_L + t / s_t, a = weld->a;
    double c = sides == 2 ? a / sin(theta / 2) : a / cos(theta / 2), V = c * s_t;
    int fillet_like = weld->kind == WELD_FILLET || weld->kind == WELD_BUTT;
    // V is the height of the weld below the line. With a = 5 at 90 degrees V is 7.07, so a packing
    // plate of 10 takes this branch, while one of 5 is bridged by welds that start at plate 1.
    if (t_f > 0.001 && fillet_like && t_f > V + 0.001) {
        // A packing plate thicker than the weld: the welds move to its lower face, and a
        // weld at each of its ends joins it to plate 1.
        double xl = x_L - t_f * cot, xr = x_R - t_f * cot;
        _Tee_Welds(s, y - t_f, xl, xr, weld, sides, theta, 0.0);
        // These roots lie 2 * a outside the corners of plate 2, where Draw_Weld_Plates ends the
        // widened packing plate. Both places must keep the same overhang.
        if (sides == 0 || sides == 1)
            Draw_Weld_Triangle(1, weld->kind, 0, s, xl - 2 * a, y, V, V, V, 0, 0, 0, 1);
        if (sides == 0 || sides == 2)
            Draw_Weld_Triangle(0, weld->kind, 0, s, xr + 2 * a, y, V, V, V, 0, 0, 0, 0);
    } else {
        _Tee_Welds(s, y, x_L, x_R, weld, sides, theta, weld->e);
    }
    _Pen(1);
}

void Draw_Weld_Plates(double x, double y, const Weld *weld, int sides, double t_f, double t_A,
                      double t_B, int label_A, int label_B, double X0, double Y0, double X1) {
    if (!weld)
        return;
    char text_A[16], text_B[16];
    snprintf(text_A, sizeof text_A, "%d", label_A);
    snprintf(text_B, sizeof text_B, "%d", label_B);
    _Pen(2);
    if (weld->theta < 0.1) {
        // The joint face is at x, and each plate runs 1.5 times the greater thickness to its side.
        // Their lower faces are flush, so a difference in thickness shows as a step at the top.
        double T = fmax(t_A, t_B);
        _Box(x - 1.5 * T, y, x, y + t_A, Sketch_Blue, Sketch_Fill_4);
        _Box(x, y, x + 1.5 * T, y + t_B, Sketch_Blue, Sketch_Fill_4);
        _Black_Line(x - 1.5 * T, y, x, y);
        _Black_Line(x - 1.5 * T, y + t_A, x, y + t_A);
        _Black_Line(x, y, x + 1.5 * T, y);
        _Black_Line(x, y + t_B, x + 1.5 * T, y + t_B);
        _Black_Line(x, y, x, y + T);
        Draw_Aligned_Rotated_Text(x - 0.75 * T, y + t_A / 2, text_A);
        Draw_Aligned_Rotated_Text(x + 0.75 * T, y + t_B / 2, text_B);
        _Dimension(X0, y, X0, y + t_A, 2);
        _Dimension(X1, y, X1, y + t_B, 2);
        return;
    }
    double theta = weld->theta * Pi / 180, s_t = sin(theta), c_t = cos(theta), cot = c_t / s_t;
    double a = weld->a;
    double L = sides == 2 ? a / sin(theta / 2) : a / cos(theta / 2), V = L * s_t;
    double ext = fmax(1.5 * t_A, 1.2 * L), g = t_f;
    // A packing plate thicker than the weld is widened by 2 * a at each end to make room for its
    // own welds, and plates 1 and 2 grow by the same amount. This test has to agree with the one
    // in Draw_Weld_Section.
    double add = t_f > V ? 2 * a : 0.0;
    // Plate 1.
    double half = ext + t_B / 2 + add;
    _Box(x - half, y, x + half, y + t_A, Sketch_Blue, Sketch_Fill_4);
    _Black_Line(x - half, y, x + half, y);
    _Black_Line(x - half, y + t_A, x + half, y + t_A);
    Draw_Aligned_Rotated_Text(x, y + t_A / 2, text_A);
    _Dimension(X1, y, X1, y + t_A, 2);
    // Plate 2 below it, leaning by the opening angle.
    double W = t_B / s_t, y_top = y - g, depth = ext + add;
    // Going down by g moves the plate sideways by g * cot, so its faces continue the lines through
    // the corners on plate 1. Below 90 degrees the lower end moves to the left.
    double xl = x - t_B / 2 - g * cot, xr = xl + W, shift = depth * cot;
    double px[4] = {xl, xr, xr - shift, xl - shift};
    double py[4] = {y_top, y_top, y_top - depth, y_top - depth};
    Begin_Graphic_Group();
    Set_Sketch_Colour(Sketch_Light_Blue);
    Set_Fill_Pattern(Sketch_Fill_4);
    Draw_Filled_Polygon(4, px, py);
    End_Graphic_Group();
    _Black_Line(xl, y_top, xr, y_top);
    _Black_Line(xl, y_top, xl - shift, y_top - depth);
    _Black_Line(xr, y_top, xr - shift, y_top - depth);
    Draw_Aligned_Rotated_Text((xl + xr) / 2 - shift / 2, y_top - depth / 2, text_B);
    if (fabs(Pi / 2 - theta) <= 0.001) {
        _Dimension(xr, Y0, xl, Y0, 2);
    } else {
        // The thickness of a leaning plate is measured square to its faces: from a point on the
        // left face at three quarters of the depth, along (sin, -cos). For t_B = 10 at 60 degrees
        // that is (8.66, -5), of length 10, where a horizontal dimension would show 11.55.
        double z = 0.75 * depth, ax = xl - z * cot, ay = y_top - z;
        _Dimension(ax, ay, ax + t_B * s_t, ay - t_B * c_t, 2);
    }
    // Packing plate.
    if (t_f > 0.001) {
        double ql = x - t_B / 2 - t_f * cot, qr = ql + W;
        if (add > 0.0 && 2 * a > 0.001) {
            double bx[4] = {ql - 2 * a, ql - 2 * a, qr + 2 * a, qr + 2 * a};
            double by[4] = {y - t_f, y, y, y - t_f};
            _Filled_Outline(4, bx, by, Sketch_Olive, Sketch_Fill_4);
        } else {
            // Without welds of its own the packing plate ends flush with plate 2, its ends
            // following the same lean.
            double bx[4] = {x - t_B / 2, x - t_B / 2 + W, qr, ql};
            double by[4] = {y, y, y - t_f, y - t_f};
            _Filled_Outline(4, bx, by, Sketch_Olive, Sketch_Fill_4);
        }
        _Dimension(X1, y - t_f, X1, y, -2);
    }
    _Pen(1);
}

// Plan view of a slot or plug weld's lap joint.
static void _Lap_Plan(const Weld *w, double s) {
    // Draws from the back to the front: plate 2, plate 1 over it, then the opening. The parts lie
    // between 0.5 * d and 2.5 * d + l, which leaves a margin of 0.5 * d on both sides of the width
    // 3 * d + l reserved by the caller.
    double d = w->d, l = w->l, a = w->a;
    _Pen(2);
    // Plate 2 with its left end dashed.
    _Box(0.5 * d, 0, 2 * d + l, 2 * d, Sketch_Light_Blue, Sketch_Fill_4);
    _Black_Line(0.5 * d, 0, 2 * d + l, 0);
    _Black_Line(0.5 * d, 2 * d, 2 * d + l, 2 * d);
    _Black_Line(2 * d + l, 0, 2 * d + l, 2 * d);
    Set_Dash_Pattern(1);
    _Black_Line(0.5 * d, 0, 0.5 * d, 2 * d);
    Set_Dash_Pattern(0);
    Draw_Aligned_Rotated_Text(1.5 * d + l / 2, d / 8, "2");
    // Plate 1 on it with its right end dashed.
    _Box(d, 0.25 * d, 2.5 * d + l, 1.75 * d, Sketch_Blue, Sketch_Fill_4);
    _Black_Line(d, 0.25 * d, 2.5 * d + l, 0.25 * d);
    _Black_Line(d, 1.75 * d, 2.5 * d + l, 1.75 * d);
    _Black_Line(d, 0.25 * d, d, 1.75 * d);
    Set_Dash_Pattern(1);
    _Black_Line(2.5 * d + l, 0.25 * d, 2.5 * d + l, 1.75 * d);
    Set_Dash_Pattern(0);
    Draw_Aligned_Rotated_Text(2 * d + l, d, "1");
    // The slot or hole.
    auto slot = [&](double inset, int slot_colour, int pattern) {
        // The round ends are centred at 2 * d and d + l, so the opening is l long overall. With d
        // = 20 and l = 60 the centres are at 40 and 80 and the ends at 30 and 90; with l = d both
        // centres coincide and a circle remains.
        double y1 = 0.5 * d + inset, y2 = 1.5 * d - inset, dia = d - 2 * inset;
        Set_Sketch_Colour(slot_colour);
        Set_Fill_Pattern(pattern);
        Draw_Rectangle(2 * d, y1, d + l, y2);
        Draw_Filled_Sector(2 * d, d, dia, 90, 180);
        Draw_Filled_Sector(d + l, d, dia, 270, 180);
        _Black_Line(2 * d, y1, d + l, y1);
        _Black_Line(2 * d, y2, d + l, y2);
        Draw_Arc(2 * d, d, dia, 90, 180);
        Draw_Arc(d + l, d, dia, 270, 180);
    };
    slot(0.0, Sketch_Green, Sketch_Fill_1);
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(-0.6 * s, 0.5 * d, -0.6 * s, 1.5 * d, 2);
    char text[64];
    snprintf(text, sizeof text, "a = %.1lf mm", a);
    if (w->kind == WELD_SLOT)
        Draw_Text_Centred(1.5 * d + l / 2, 0.5 * d + 0.707107 * a, text);
    else
        Draw_Text_Centred(1.5 * d + l / 2, 0.75 * d, text);
    _Dimension(2 * d, 1.5 * d + 0.6 * s, d + l, 1.5 * d + 0.6 * s, 2);
    if (w->kind == WELD_SLOT)
        slot(1.414214 * a, Sketch_Light_Blue, Sketch_Fill_4);
    _Pen(1);
}

void Draw_Weld_Connection_Sketch(const Weld_Connection *connection, FILE *list, double scale) {
    if (!connection)
        return;
    // The check works on a copy, so the caller's connection stays as it is.
    Weld_Connection k = *connection;
    if (Check_Weld_Connection_Input(&k, nullptr, 0, 0))
        return;
    Init_Sketch_Palette();
    const Weld &w = k.weld;
    double t1 = k.plate_1.t, t2 = k.plate_2.t;
    double t_f = w.kind == WELD_FILLET && k.packing ? k.t_p : 0.0;
    int plan = w.kind == WELD_SLOT || w.kind == WELD_PLUG, inline_joint = w.theta < 0.001;
    double width, height, ext = 0.0, T = fmax(t1, t2);
    if (plan) {
        width = 3 * w.d + w.l;
        height = 2 * w.d;
    } else if (inline_joint) {
        width = 3 * T;
        height = T;
    } else {
        // theta * Pi / 360 is half the opening angle in radians, which makes the second term 1.2
        // times the leg on the left side.
        ext = fmax(1.5 * t1, 1.2 * w.a / cos(w.theta * Pi / 360));
        width = 2 * ext + t2;
        height = ext + t1 + t_f;
    }
    // f converts model mm to cm on the sheet, and s is the model length of one such cm: a scale of
    // 1:2 gives f = 0.05 and s = 20. The test after it is written so that a NaN also draws
    // nothing.
    double f = scale < 0.001 ? Choose_Drawing_Scale(width, height, 14, 20.6, 1) : 0.1 / scale;
    if (!(f > 0.0))
        return;
    double s = 1 / f;
    // The margin of one s at the sides and below holds the dimension lines, which stand 0.6 * s
    // outside the joint.
    _Open_Own_Block(list, -s, height + 0.4 * s, width + s, -s, f);
    if (scale > 0.001) {
        Set_Sketch_Colour(Sketch_Green);
        Print_Aligned_Text(-s, -s, 0, 3, "Maßstab 1:%.1lf", scale);
        Set_Sketch_Colour(Sketch_Black);
    }
    if (plan) {
        _Lap_Plan(&w, s);
    } else if (inline_joint) {
        // The thicker plate goes to the left, plate 1 if both are equal, and the labels move with
        // it. The welds lie in the right plate, hence the smaller thickness for the section.
        int thick_first = t1 >= t2;
        Draw_Weld_Plates(1.5 * T, 0, &w, k.sides, t_f, thick_first ? t1 : t2, thick_first ? t2 : t1,
                         thick_first ? 1 : 2, thick_first ? 2 : 1, -0.6 * s, -0.6 * s,
                         width + 0.6 * s);
        Draw_Weld_Section(s, 1.5 * T, 0, &w, k.sides, t_f, fmin(t1, t2));
    } else {
        // With t1 = 10, t2 = 8, a = 5 at 90 degrees and no packing, ext is 15, x is 19 and y is
        // 15. The plates then fill exactly the width 38 and the height 25 computed above.
        double x = ext + t2 / 2, y = ext + t_f;
        Draw_Weld_Plates(x, y, &w, k.sides, t_f, t1, t2, 1, 2, -0.6 * s, -0.6 * s, width + 0.6 * s);
        Draw_Weld_Section(s, x, y, &w, k.sides, t_f, t2);
    }
    _Close_Own_Block(list);
}

// --- Gk 19, weld ---------------------------------------------------------------------------

void Calc_Sketch_Extents_Gk19(const Weld_Component_Record *r, double *w1, double *w2, double *h) {
    // Reserves the space that Draw_Sketch_Gk19 relies on. Both widths receive the same value, null
    // outputs are skipped, and a null record leaves the outputs unchanged.
    if (!r)
        return;
    const Weld &w = r->weld;
    double t1 = r->plate_1.t, t2 = r->plate_2.t, a = w.a, t_p = r->packing ? r->t_p : 0.0;
    double W, H;
    if (w.kind == WELD_BUTT && w.theta < 0.001) {
        W = 3 * fmax(t1, t2);
        H = fmax(t1, t2);
    } else {
        double q, t1_eff = t1;
        if (w.kind == WELD_FILLET) {
            double D = a * Sqrt2;
            t1_eff = t1 + t_p;
            // D is the leg at a right angle, whatever theta is. With t1 = 10, t2 = 8, a = 5 and a
            // packing plate of 10, q is 10 + 15 = 25, which gives W = 58 and H = 45, the size
            // Draw_Weld_Plates draws at 90 degrees.
            q = (t_p > D ? 2 * a : 0.0) + fmax(1.2 * D, 1.5 * t1);
        } else if (w.kind == WELD_BUTT) {
            q = w.full_penetration ? fmax(1.2 * t2, 1.5 * t1) + (t2 < 0 ? 2 * t2 : 0.0)
                                   : fmax(1.2 * a, 1.5 * t1);
        } else {
            q = fmax(1.2 * a * Sqrt2, 1.5 * t1);
        }
        W = 2 * q + t2;
        H = fmax(0.0, t1_eff + q);
    }
    if (w1)
        *w1 = W;
    if (w2)
        *w2 = W;
    if (h)
        *h = H;
}

void Draw_Sketch_Gk19(const Weld_Component_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind) {
    (void)list;
    _Begin_Sketch();
    if (!r || kind != 1)
        return;
    const Weld &w = r->weld;
    double W = 0, H = 0;
    Calc_Sketch_Extents_Gk19(r, &W, nullptr, &H);
    double t_A = r->plate_1.t, t_B = r->plate_2.t;
    int label_A = 1, label_B = 2;
    // With the thicker plate as t_A, the height H equals t_A, and the lower faces at P - t_A come
    // to lie on y0.
    if (w.kind == WELD_BUTT && w.theta < 0.001 && t_A < t_B) {
        // The thicker plate of an in-line joint stands on the left.
        t_A = r->plate_2.t, t_B = r->plate_1.t;
        label_A = 2, label_B = 1;
    }
    double t_f = w.kind == WELD_FILLET && r->packing ? r->t_p : 0.0;
    // P is the top of plate 1, so P - t_A below is the reference line of the joint. Q is the
    // middle between the two vertical dimension lines, and N the distance of the horizontal one
    // below the sketch.
    double P = y0 + fmax(H, 0.0), Q = x0 + d5 * s, N = d6 * s;
    Draw_Weld_Plates(x0, P - t_A, &w, r->sides, t_f, t_A, t_B, label_A, label_B, Q - W / 2, y0 - N,
                     Q + W / 2);
    Draw_Weld_Section(s, x0, P - t_A, &w, r->sides, t_f, t_B);
    if (w.l_w > 0.1)
        Print_Aligned_Text(x0, P + 0.2 * N, 0, 4, "lw = %.1lf mm", w.l_w);
}
