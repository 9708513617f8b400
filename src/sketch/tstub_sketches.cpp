// T-stub sketches: elevation and plan of a T-stub in tension, the T-stub in compression.
#include "sketch/tstub_sketches.h"

#include <cmath>
#include <initializer_list>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "sketch/fastener_pictures.h"
#include "sketch/sketch_internal.h"

static const double Pi = 3.141592653589793;

static void _Black(double x1, double y1, double x2, double y2) {
    Set_Sketch_Colour(Sketch_Black);
    Draw_Line(x1, y1, x2, y2);
}

// Listing the corners around the perimeter keeps the closed outline from crossing itself. The
// outline comes with the fill, so this suits only pieces whose four edges should all show.
static void _Rect(double x1, double y1, double x2, double y2, int slot) {
    double x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
    _Filled_Outline(4, x, y, slot, Sketch_Fill_4);
}

// Fills without an outline, unlike _Rect. Callers add the edges they want afterwards, so
// neighbouring parts such as web and flange can join without a line between them.
static void _Fill(double x1, double y1, double x2, double y2, int slot) {
    Set_Sketch_Colour(slot);
    Set_Fill_Pattern(Sketch_Fill_4);
    Draw_Rectangle(x1, y1, x2, y2);
}

// What the views draw with, from the T-stub's record.
struct Tstub_Geometry {
    // Except for rows and loc, these are flags tested for zero or non-zero. rows is clamped to
    // 0..TSTUB_MAX_ROWS, and loc holds the record's kind.
    int n4, rows, loc, next, backing, l_stub;
    // Here r is the drawn leg of the root fillet or weld and h the drawn half thickness of the
    // web. Both are derived for the picture and need not equal a size in the record.
    double t_f, b_p, m, e, e1, w, p, m1, m2, hole, r, H, h, t_w, t_st, b_st, t_bp;
    // B by T is the extent of the elevation and plan_w by plan_h that of the plan. The caller uses
    // them for the scale and the block's size. X replaces m2 when no stiffener or flange is next
    // to the rows.
    double B, T, plan_w, plan_h, X;
};

// Both views call this for themselves, so they agree on sizes as long as the record is the same.
// It must run after the input check, because it reads b_p and the plate values as the check leaves
// them.
static void _Tstub_Geometry(const Tstub *t, Tstub_Geometry *g) {
    *g = Tstub_Geometry{};
    const Fastener &f = t->fastener;
    g->n4 = t->bolts_per_row == 4;
    g->rows = t->n_rows < 0 ? 0 : (t->n_rows > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : t->n_rows);
    g->loc = t->kind;
    g->next = t->next_to_stiffener;
    g->l_stub = Is_Tstub_Option_Active(t);
    g->t_f = t->flange_plate.t;
    // The input check keeps the flange's width across the bolts in b_p or its length.
    g->b_p = t->b_p > 0.1 ? t->b_p : t->flange_plate.l;
    g->m = t->m, g->e = t->e, g->w = g->n4 ? t->w : 0.0, g->p = t->p;
    g->m1 = t->m_x, g->m2 = t->m2;
    // The clearance counts on both sides of the bolt: d = 20 with delta_d = 1 gives a hole of 22.
    // An e1 below 0.01 then becomes two holes, here 44, so the plate still gets a visible edge
    // distance.
    double clearance = f.hole_type == HOLE_OVERSIZE ? f.hole_allowance : f.delta_d;
    g->hole = f.d + 2 * clearance;
    g->e1 = t->e1 < 0.01 ? 2 * g->hole : t->e1;
    // The fillet is limited by both the lever arm and the flange: m = 60 and t_f = 20 give r =
    // min(10, 13.3) = 10 and H = min(10, 6.7) = 6.7.
    g->r = fmin(g->m / 6, 2 * g->t_f / 3);
    g->H = fmin(g->m / 6, g->t_f / 3);
    g->t_w = t->t_w;
    g->t_st = t->stiffener_plate.t;
    g->b_st = t->b_st;
    double web = g->loc == TSTUB_EXTENSION ? g->t_st : g->t_w;
    // Only four bolts per row use the real web thickness. Otherwise h + r equals t_f: with t_f =
    // 20 and r = 10 the web is drawn 20 wide, whatever t_w says.
    g->h = g->n4 && web > 0.1 ? web / 2 : g->t_f - g->r;
    // Backing plates count for two bolts per row on a column flange only.
    g->backing = t->backing_plates && !g->n4 && g->loc == TSTUB_COLUMN_FLANGE;
    g->t_bp = g->backing ? t->t_bp : 0.0;
    if (g->loc == TSTUB_EXTENSION) {
        double first = g->n4 && g->t_st > 0.1 ? g->t_st + 2 * g->H : 2 * g->t_f;
        g->B = first + 2 * (g->e1 + g->m1);
    } else {
        double first = g->n4 && g->t_w > 0.1 ? g->t_w + 2 * g->H : 2 * g->t_f;
        g->B = first + 2 * (g->m + g->e + g->w);
    }
    // The elevation draws its web down by the same 3 * (t_p + t_k + t_bp) below the flange. With
    // the flange's outer face at y = T, the web therefore ends at y = 0; change both together.
    g->T = g->t_f + 3 * (f.t_p + f.t_k) + 3 * g->t_bp;
    g->plan_w = g->loc == TSTUB_EXTENSION ? g->b_p : g->B;
    int gaps = g->rows > 1 ? g->rows - 1 : 0;
    g->X = g->next ? g->m2 : 2 * g->hole;
    // No plan is drawn for given effective lengths, so a zero height leaves the choice of scale to
    // the elevation.
    if (t->leff_given)
        g->plan_h = 0.0;
    else if (g->loc == TSTUB_COLUMN_FLANGE)
        g->plan_h = g->H + gaps * g->p + g->e1 + (g->next ? g->m2 : g->e1);
    else if (g->loc == TSTUB_END_PLATE)
        g->plan_h = 2 * g->H + gaps * g->p + g->X + (g->e1 > 0.1 ? g->e1 : g->X);
    else
        g->plan_h = 2 * g->H + g->e1 + g->m1;
}

// The sign of outward picks the side, and each piece starts at the hole's edge. With x = -78, hole
// 22, outward -40 and inward 50, the outer piece runs from -89 to -118 and the inner one from -67
// to -28. Below 0.001 thickness nothing is drawn, but the pen is still left at 1.
void Draw_Tstub_Backing_Plates(double x, double y, double hole_width, double t_bp, double outward,
                               double inward, double x_dim) {
    _Pen(2);
    if (t_bp > 0.001) {
        double side = outward < 0 ? -1.0 : 1.0, half = hole_width / 2;
        _Rect(x + side * half, y, x + outward, y + t_bp, Sketch_Olive);
        _Rect(x - side * half, y, x - side * inward, y + t_bp, Sketch_Olive);
        Set_Sketch_Colour(Sketch_Black);
        _Dimension(x_dim, y, x_dim, y + t_bp, -2);
    }
    _Pen(1);
}

// Draws two mirrored halves, each from an outer end of b towards the middle. Only the sum a_5 +
// a_6 matters here, and a_7 scales all the offsets. The pen is 1 on return, so callers that go on
// with thick lines must set it again.
void Draw_Tstub_Stiffener_Or_Flange(int mode, double x, double y, double b, double h, double a_5,
                                    double a_6, double a_7) {
    int far = mode != 1;
    // All offsets are measured from y_edge into the plate: downwards from y + h at the far edge,
    // upwards from y at the near one.
    double dir = far ? -1.0 : 1.0, y_edge = far ? y + h : y;
    double reach = a_5 + a_6, thick = mode == 0 ? 0.2 * a_7 : 1.2 * a_7;
    double band = mode == 2 ? reach : reach + 0.8 * a_7;
    double hidden = mode == 0 ? a_7 : 2 * a_7, solid = mode == 0 ? 1.2 * a_7 : 2.2 * a_7;
    double run = mode == 2 ? reach : reach - 0.2 * a_7;
    for (double sigma : {-1.0, 1.0}) {
        double x_edge = x + sigma * b / 2;
        _Pen(1);
        Set_Dash_Pattern(1);
        _Black(x_edge, y_edge + dir * hidden, x_edge - sigma * reach, y_edge + dir * hidden);
        Set_Dash_Pattern(0);
        double ys = y_edge + dir * solid, xs = x_edge - sigma * run;
        _Black(x_edge, ys, xs, ys);
        // This joins the solid line to the band's corner at 45 degrees. In mode 0 with a_7 = 10 it
        // goes from reach - 2 along and 12 deep to reach + 8 along and 2 deep. Mode 2 has no
        // corner to turn, as its halves end at reach.
        if (mode != 2)
            _Black(xs, ys, x_edge - sigma * (reach + 0.8 * a_7), y_edge + dir * thick);
        _Pen(2);
        double x_in = x_edge - sigma * band, y_in = y_edge + dir * thick;
        _Fill(x_edge, y_edge, x_in, y_in, mode == 0 ? Sketch_Light_Red : Sketch_Light_Blue);
        _Black(x_edge, y_in, x_in, y_in);
        _Black(x_edge, y_edge, x_in, y_edge);
        if (mode == 0)
            _Black(x_in, y_edge, x_in, y_in);
    }
    _Pen(1);
}

// Works outwards from the web's axis at x_0, in layers: flange, web, fillets or welds, reference
// lines, dimensions, then bolts and backing plates. Later layers cover earlier ones, so the order
// matters.
void Draw_Tstub_Elevation(FILE *list, const Tstub *t, double s, double x_0, double y_0,
                          double x_dim, double y_dim) {
    (void)list;
    if (!t)
        return;
    Tstub_Geometry g;
    _Tstub_Geometry(t, &g);
    const Fastener &f = t->fastener;
    int ext = g.loc == TSTUB_EXTENSION;
    double m = ext ? g.m1 : g.m, e_end = ext ? g.e1 : g.e;
    // m is measured from a point 0.8 r out from the web's face, not from the face itself. With h =
    // 10, r = 10 and m = 60 the inner bolt axis is at 10 + 8 + 60 = 78.
    double h = g.h, r = g.r, a = h + 0.8 * r + m, a_out = a + g.w, hw = g.hole / 2;
    double y_u = y_0 - g.t_f, y_w = y_u - 3 * (f.t_k + f.t_p + g.t_bp);
    double end = a_out + e_end;
    _Pen(2);
    // Flange pieces between the holes; the middle one outlined along its top, its ends and
    // its underside out to the fillets or welds.
    double holes[4];
    int n_holes = 0;
    // The axes must be stored from left to right, since the loop below cuts the flange at them in
    // that order. An L-stub has bolts on the left only, and its flange stops at the web's right
    // face.
    holes[n_holes++] = -a_out;
    if (g.n4)
        holes[n_holes++] = -a;
    if (!g.l_stub) {
        holes[n_holes++] = a;
        if (g.n4)
            holes[n_holes++] = a_out;
    }
    double right_end = g.l_stub ? h : end;
    double x = -end;
    // n_holes axes give n_holes + 1 pieces. With axes at -78 and 78, hole 22 and e = 40 they are
    // -118..-89, -67..67 and 89..118. A piece without positive width, as between overlapping
    // holes, is skipped.
    for (int i = 0; i <= n_holes; ++i) {
        double x_next = i < n_holes ? holes[i] - hw : right_end;
        int middle = x < 0 && x_next > 0; // the piece across the web
        if (x_next > x) {
            if (!middle) {
                _Rect(x_0 + x, y_u, x_0 + x_next, y_0, Sketch_Blue);
            } else {
                _Fill(x_0 + x, y_u, x_0 + x_next, y_0, Sketch_Blue);
                _Black(x_0 + x, y_0, x_0 + x_next, y_0);
                _Black(x_0 + x, y_u, x_0 + x, y_0);
                if (!g.l_stub)
                    _Black(x_0 + x_next, y_u, x_0 + x_next, y_0);
                // The underside line stops at h + r on each side, so that flange, fillet and web
                // read as one body.
                _Black(x_0 + x, y_u, x_0 - h - r, y_u);
                if (!g.l_stub)
                    _Black(x_0 + h + r, y_u, x_0 + x_next, y_u);
            }
        }
        if (i < n_holes)
            x = holes[i] + hw;
    }
    // The web with its root fillets (column flange) or welds (end plate).
    int web_slot = g.loc == TSTUB_COLUMN_FLANGE ? Sketch_Blue : Sketch_Light_Blue;
    _Fill(x_0 - h, y_w, x_0 + h, y_u, web_slot);
    for (double side : {-1.0, 1.0}) {
        if (g.l_stub && side > 0)
            continue;
        double xf = x_0 + side * h;
        if (g.loc == TSTUB_COLUMN_FLANGE) {
            double px[10], py[10];
            double cx = xf + side * r, cy = y_u - r;
            for (int j = 0; j <= 9; ++j) {
                // Ten points in steps of 10 degrees run from the toe on the flange (90 degrees) to
                // the web's face (180 degrees); side mirrors them. The eleventh point, the corner,
                // is needed for the fill only, so just the arc gets a black line.
                double phi = Pi / 2 + j * (Pi / 2) / 9;
                px[j] = cx + side * r * cos(phi);
                py[j] = cy + r * sin(phi);
            }
            double fx[11], fy[11];
            for (int j = 0; j < 10; ++j)
                fx[j] = px[j], fy[j] = py[j];
            fx[10] = xf, fy[10] = y_u;
            Set_Sketch_Colour(Sketch_Blue);
            Set_Fill_Pattern(Sketch_Fill_4);
            Draw_Filled_Polygon(11, fx, fy);
            Set_Sketch_Colour(Sketch_Black);
            Draw_Polyline(-10, px, py);
        } else {
            double tx[3] = {xf, xf + side * r, xf}, ty[3] = {y_u, y_u, y_u - r};
            _Filled_Outline(3, tx, ty, Sketch_Blue, Sketch_Fill_4);
        }
        _Black(xf, y_u - r, xf, y_w);
        // The right side of an L-stub is skipped by this loop, so its plain web face is drawn
        // here, up to the flange because it has no fillet.
        if (g.l_stub)
            _Black(x_0 + h, y_u, x_0 + h, y_w);
    }
    // Reference lines of m.
    _Pen(1);
    Set_Dash_Pattern(1);
    for (double side : {-1.0, 1.0}) {
        if (g.l_stub && side > 0)
            continue;
        double xr = x_0 + side * (h + 0.8 * r);
        _Black(x_0 + side * (h + r), y_u, xr, y_u);
        _Black(xr, y_u, xr, y_w);
    }
    _Pen(2);
    Set_Dash_Pattern(0);
    // Dimensions on the left.
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x_dim, y_u, x_dim, y_0, 2);
    double yd = y_dim + 0.25 * s;
    _Dimension(x_0 - end, yd, x_0 - a_out, yd, 2);
    if (g.n4 && g.w > 0.001)
        _Dimension(x_0 - a_out, yd, x_0 - a, yd, 2);
    _Dimension(x_0 - a, yd, x_0 - h - 0.8 * r, yd, 2);
    if (g.n4)
        _Dimension(x_0 - h, yd, x_0 + h, yd, -2);
    // Bolts with their heads under the flange, and the backing plates.
    for (int i = 0; i < n_holes; ++i)
        Draw_Fastener_Side_View(s, x_0 + holes[i], y_0 - g.t_bp, &f, g.t_f, 0, g.t_bp, 0, 1);
    for (int i = 0; i < n_holes; ++i) {
        double xb = holes[i], side = xb < 0 ? -1.0 : 1.0;
        // With two bolts per row w is 0 and a_out equals a, so each bolt counts as outer. Its
        // inner backing plate then reaches m - 0.2 r, which ends exactly at the fillet's toe h +
        // r.
        int outer = fabs(fabs(xb) - a_out) < 1e-9;
        double out = outer ? e_end : g.w / 2, in = outer && g.n4 ? g.w / 2 : m - 0.2 * r;
        Draw_Tstub_Backing_Plates(x_0 + xb, y_u - g.t_bp, g.hole, g.t_bp, side * out, in, x_dim);
    }
    _Pen(1);
}

// The extension has a branch of its own with a single row and returns early. Column flange and end
// plate share the rest, with rows placed downwards from y_first.
void Draw_Tstub_Plan(FILE *list, const Tstub *t, double s, double x_0, double y_0, double x_dim,
                     double y_dim) {
    (void)list;
    if (!t || t->leff_given)
        return;
    Tstub_Geometry g;
    _Tstub_Geometry(t, &g);
    const Fastener &f = t->fastener;
    double r = g.r, c = g.h + r;
    _Pen(2);
    if (g.loc == TSTUB_EXTENSION) {
        double b_p = g.b_p, height = 2 * r + g.m1 + g.e1, y_b = y_0 - height;
        // With r = 10, m1 = 50 and e1 = 44 the plate is 114 high and the row lies 70 below its
        // top, which leaves e1 to the lower edge.
        double y_row = y_0 - 2 * r - g.m1;
        _Fill(x_0 - b_p / 2, y_b, x_0 + b_p / 2, y_0, Sketch_Blue);
        _Black(x_0 - b_p / 2, y_b, x_0 - b_p / 2, y_0);
        _Black(x_0 + b_p / 2, y_b, x_0 + b_p / 2, y_0);
        _Dimension(x_0 + b_p / 2, y_dim, x_0 - b_p / 2, y_dim, -2);
        _Black(x_0 - b_p / 2, y_b, x_0 + b_p / 2, y_b);
        double b = g.n4 ? g.b_st : b_p;
        // With a_5 = b / 2 and a_6 = 0 the two halves meet at x_0 and form one band along the top
        // edge.
        Draw_Tstub_Stiffener_Or_Flange(2, x_0, y_b, b, height, b / 2, 0, r);
        _Pen(2);
        Set_Sketch_Colour(Sketch_Black);
        _Dimension(x_dim, y_b, x_dim, y_row, 2);
        _Dimension(x_dim, y_row, x_dim, y_0 - 2 * r, 2);
        double yd = y_dim + 0.6 * s, x_bolt = x_0 - (b_p / 2 - g.e);
        _Dimension(x_0 - b_p / 2, yd, x_bolt, yd, 2);
        if (g.n4) {
            _Dimension(x_bolt, yd, x_bolt + g.w, yd, 2);
            _Dimension(x_bolt + g.w, yd, x_0 + (b_p / 2 - g.e) - g.w, yd, 0);
        }
        for (double side : {-1.0, 1.0}) {
            double xb = x_0 + side * (b_p / 2 - g.e);
            Draw_Fastener_Top_View(s, xb, y_row, &f, 0);
            if (g.n4)
                Draw_Fastener_Top_View(s, xb - side * g.w, y_row, &f, 0);
        }
        _Pen(1);
        Set_Dash_Pattern(3);
        Set_Sketch_Colour(Sketch_Black);
        Draw_Rectangle_Outline(x_0 - b_p / 2, y_b, x_0 + b_p / 2, y_0);
        Set_Dash_Pattern(0);
        _Pen(3);
        Set_Sketch_Colour(Sketch_Grey);
        Draw_Line(x_bolt, y_b - 0.3 * r, x_bolt, y_0 + 0.3 * r);
        Set_Sketch_Colour(Sketch_Black);
        _Pen(1);
        return;
    }
    double half = c + g.m + g.e + g.w, y_b = y_0 - g.plan_h;
    int col = g.loc == TSTUB_COLUMN_FLANGE;
    double y_first;
    // On a column flange the stiffener is at the top edge, so m2 and r come off there. On an end
    // plate the beam flange is at the bottom, so the top keeps the edge distance.
    if (col)
        y_first = y_0 - r - (g.next ? g.m2 : g.e1);
    else
        y_first = y_0 - (g.e1 > 0.1 ? g.e1 : g.X);
    // The end plate's lower edge is counted from the last row: X down to the flange's weld line,
    // then 2 r to the edge. That is the depth of the dashed line in mode 1, so the m2 dimension
    // ends on it.
    if (!col)
        y_b = y_first - (g.rows > 1 ? g.rows - 1 : 0) * g.p - g.X - 2 * r;
    double height = y_0 - y_b;
    // Plate, web band and the lines of the fillets or welds.
    _Fill(x_0 - half, y_b, x_0 + half, y_0, Sketch_Blue);
    _Black(x_0 - half, y_b, x_0 - half, y_0);
    _Black(x_0 + half, y_b, x_0 + half, y_0);
    if (col)
        _Black(x_0 - half, y_b, x_0 + half, y_b);
    // The web's lines lie at three offsets: with h = 10 and r = 10 the band ends at 12, the dashed
    // line is at 20 and the solid one at 22.
    double band = c - 0.8 * r;
    _Fill(x_0 - band, y_b, x_0 + band, y_0, Sketch_Light_Blue);
    _Black(x_0 - band, y_b, x_0 - band, y_0);
    _Black(x_0 + band, y_b, x_0 + band, y_0);
    if (col)
        _Black(x_0 - band, y_b, x_0 + band, y_b);
    _Pen(1);
    Set_Dash_Pattern(1);
    _Black(x_0 - c, y_b, x_0 - c, y_0);
    _Black(x_0 + c, y_b, x_0 + c, y_0);
    Set_Dash_Pattern(0);
    _Black(x_0 - c - 0.2 * r, y_b, x_0 - c - 0.2 * r, y_0);
    _Black(x_0 + c + 0.2 * r, y_b, x_0 + c + 0.2 * r, y_0);
    _Pen(2);
    if (g.next) {
        double b = g.n4 ? g.b_st : 2 * half;
        // In both cases b / 2 less a_5 + a_6 leaves c, so the stiffener or flange stops where the
        // web's weld begins, and its band meets the web band at c - 0.8 r.
        double a_5 = g.n4 ? g.b_st / 2 - (c + g.m + g.w) : g.e, a_6 = g.n4 ? g.m + g.w : g.m;
        Draw_Tstub_Stiffener_Or_Flange(col ? 0 : 1, x_0, y_b, b, height, a_5, a_6, r);
        _Pen(2);
    }
    if (!col) {
        _Pen(3);
        _Black(x_0 - half, y_0, x_0 + half, y_0);
        _Pen(2);
    }
    // Bolts, numbered from the lowest row up when there are several.
    for (int i = 0; i < g.rows; ++i) {
        double y_i = y_first - i * g.p;
        for (double side : {-1.0, 1.0}) {
            Draw_Fastener_Top_View(s, x_0 + side * (c + g.m), y_i, &f, 0);
            if (g.n4)
                Draw_Fastener_Top_View(s, x_0 + side * (c + g.m + g.w), y_i, &f, 0);
        }
        if (g.rows > 1) {
            char number[16];
            snprintf(number, sizeof number, "%d", g.rows - i);
            Set_Sketch_Colour(Sketch_Black);
            Draw_Text_Centred(x_0 - (c + g.m), y_i, number);
        }
    }
    Set_Sketch_Colour(Sketch_Black);
    double y_last = y_first - (g.rows > 1 ? g.rows - 1 : 0) * g.p;
    // Each kind dimensions here the edge away from the stiffener or flange. The m2 dimension
    // further down covers the other end, and only when there is such a neighbour.
    if (col)
        _Dimension(x_dim, y_b, x_dim, y_last, 2);
    else
        _Dimension(x_dim, y_first, x_dim, y_0, 2);
    for (int i = 0; i + 1 < g.rows; ++i)
        _Dimension(x_dim, y_first - (i + 1) * g.p, x_dim, y_first - i * g.p, 0);
    if (g.next) {
        if (col)
            _Dimension(x_dim, y_first, x_dim, y_0 - r, 2);
        else
            _Dimension(x_dim, y_last - g.m2, x_dim, y_last, 2);
    }
    // The plate's outline dash-dotted; a single row gets its grey line.
    _Pen(1);
    Set_Dash_Pattern(3);
    Draw_Rectangle_Outline(x_0 - half, y_b, x_0 + half, y_0);
    if (g.rows == 1) {
        _Pen(3);
        Set_Sketch_Colour(Sketch_Grey);
        Draw_Line(x_0 - half - 0.3 * r, y_first, x_0 + half + 0.3 * r, y_first);
        Set_Sketch_Colour(Sketch_Black);
        _Pen(1);
    }
    // The pattern is reset only now, so the grey line of a single row is dash-dotted too. Leaving
    // it set would carry over into whatever is drawn next.
    Set_Dash_Pattern(0);
}

// Checks the input, derives the geometry, fixes the scale, then opens the block and draws one view
// in it. Each early return comes before the block is opened, so no block is left open.
void Draw_Tstub_Tension_Sketch(const Tstub *tstub, FILE *list, double scale, int view) {
    if (!tstub)
        return;
    if (!view && tstub->leff_given)
        return;
    // The check gets a writable copy, so anything it changes reaches the drawing but not the
    // caller's record.
    Tstub t = *tstub;
    if (Check_Tstub_Input(&t, nullptr, 0, 0))
        return;
    Init_Sketch_Palette();
    Tstub_Geometry g;
    _Tstub_Geometry(&t, &g);
    int overhang_plan = !view && g.loc == TSTUB_EXTENSION;
    // The automatic choice takes the larger width and height of both views, so elevation and plan
    // of one T-stub come out at the same scale.
    double f = scale < 0.001 ? Choose_Drawing_Scale(fmax(g.B, g.plan_w), fmax(g.T, g.plan_h), 14,
                                                    overhang_plan ? 20 : 21.2, 1)
                             : 0.1 / scale;
    if (!(f > 0.0))
        return;
    // s is the model length of one centimetre on paper: scale 5 gives f = 0.02 and s = 50 mm.
    // Margins, dimension offsets and text positions are multiples of it and keep their printed
    // size at any scale.
    double s = 1 / f, width = view ? g.B : g.plan_w, height = view ? g.T : g.plan_h;
    // The extension's plan needs more room below, since it has two rows of dimensions, at -1.2 s
    // and -0.6 s.
    _Open_Own_Block(list, -s, height + 0.4 * s, width + s, overhang_plan ? -1.6 * s : -0.4 * s, f);
    if (scale > 0.001 && view) {
        Set_Sketch_Colour(Sketch_Green);
        Print_Aligned_Text(-s, -0.4 * s, 0, 3, "Maßstab 1:%.1lf", scale);
        Set_Sketch_Colour(Sketch_Black);
    }
    if (view)
        Draw_Tstub_Elevation(list, &t, s, width / 2, height, -0.6 * s, 0);
    else
        Draw_Tstub_Plan(list, &t, s, width / 2, height, -0.6 * s, overhang_plan ? -1.2 * s : 0);
    _Close_Own_Block(list);
}

// Follows the same steps as the tension sketch, but with a single view drawn directly from the
// checked copy. The plate lies at the top, with the web below it.
void Draw_Tstub_Compression_Sketch(const Tstub_Compression *tstub, FILE *list, double scale) {
    if (!tstub)
        return;
    Tstub_Compression c = *tstub;
    if (Check_Tstub_Compression_Input(&c, nullptr, 0, 0))
        return;
    Init_Sketch_Palette();
    double t = c.plate.t, t_s = c.t_s, c_1 = c.c_1;
    // A c_2 below 0.1 means the plate's full length is drawn and c_2 is what remains of it: l =
    // 300, c_1 = 100 and t_s = 10 give 190. Otherwise the drawn plate is b_eff wide.
    int base = c.c_2 < 0.1;
    double b = base ? c.plate.l : c.b_eff, c_2 = base ? c.plate.l - c_1 - t_s : c.c_2;
    double width = base ? c.plate.l : c_1 + t_s + c_2, height = 2.2 * t;
    double f = scale < 0.001 ? Choose_Drawing_Scale(width, height, 14, 20.6, 1) : 0.1 / scale;
    if (!(f > 0.0))
        return;
    double s = 1 / f;
    _Open_Own_Block(list, -s, height + 0.4 * s, width + s, -s, f);
    if (scale > 0.001) {
        Set_Sketch_Colour(Sketch_Green);
        Print_Aligned_Text(-s, -s, 0, 3, "Maßstab 1:%.1lf", scale);
        Set_Sketch_Colour(Sketch_Black);
    }
    _Pen(2);
    _Black(-0.6 * s, 2.2 * t, width + 0.6 * s, 2.2 * t);
    _Fill(c_1, 0, c_1 + t_s, 1.2 * t, Sketch_Light_Blue);
    _Black(c_1, 0, c_1, 1.2 * t);
    _Black(c_1 + t_s, 0, c_1 + t_s, 1.2 * t);
    // The weld triangles are drawn with legs of a quarter of the plate's thickness, independent of
    // any weld size. Both share the heights in ly.
    double leg = 0.25 * t;
    double lx[3] = {c_1, c_1 - leg, c_1}, ly[3] = {1.2 * t, 1.2 * t, 1.2 * t - leg};
    _Filled_Outline(3, lx, ly, Sketch_Blue, Sketch_Fill_4);
    double rx[3] = {c_1 + t_s, c_1 + t_s + leg, c_1 + t_s};
    _Filled_Outline(3, rx, ly, Sketch_Blue, Sketch_Fill_4);
    // Centres the plate on the overall width: c_1 = c_2 = 50, t_s = 10 and b_eff = 80 give width
    // 110 and x_p = 15. With the full plate length x_p is 0.
    double x_p = (width - b) / 2;
    _Rect(x_p, 1.2 * t, x_p + b, 2.2 * t, Sketch_Blue);
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(-0.6 * s, 1.2 * t, -0.6 * s, 2.2 * t, 2);
    _Dimension(0, 0, c_1, 0, 2);
    _Dimension(c_1, 0, c_1 + t_s, 0, 2);
    _Dimension(c_1 + t_s, 0, c_1 + t_s + c_2, 0, 2);
    _Dimension(x_p, -0.6 * s, x_p + b, -0.6 * s, 2);
    _Pen(1);
    _Close_Own_Block(list);
}
