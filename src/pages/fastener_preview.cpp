/*
 * Paints one fastener in section with pixel calls, stacked along a vertical axis around a
 * reference row y. Draw_Fastener_Preview turns millimetres into pixels with the scale, works out
 * the outer faces of the clamped package and branches on the kind. For bolts the shank is painted
 * first and the washers, head and nut go over it, with the hexagon and countersink helpers doing
 * the shapes. Rivets and pins have their own branches. Nothing is kept between calls, and the
 * colours are read from Screen_Colours each time.
 */
#include "pages/fastener_preview.h"

#include <initializer_list>

#include "fastener/fastener.h"
#include "platform/ruvowin.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

// The outline runs from the lower left corner upwards and round; y grows downwards, so heights are
// subtracted from y0. A chamfer height of 0 puts its corner points on one line and leaves a plain
// edge. The inset is w / 12: w = 48 gives l = 4 and a body from x0 - 24 to x0 + 24.
void Draw_Preview_Hexagon_Side_View(int x0, int y0, int c, int d, int e, int w, int fill) {
    const int black = Screen_Colours.black;
    int l = w / 12, m = x0 - w / 2, a = x0 + w / 2;
    int xs[8] = {m, m, m + l, a - l, a, a, a - l, m + l};
    int ys[8] = {y0 - e, y0 - e - c, y0 - e - c - d, y0 - e - c - d, y0 - e - c, y0 - e, y0, y0};
    Draw_Pixel_Polygon_Closed(8, xs, ys, fill, 1, black);
    // A regular hexagon seen across its corners shows the two front edges a quarter of the width
    // from the axis, 12 px for w = 48.
    for (int edge : {x0 - w / 4, x0 + w / 4}) {
        Draw_Pixel_Line(edge, y0 - e, edge, y0 - e - c, black, 1);
        if (d > 0) {
            Draw_Pixel_Line(edge, y0 - e - c, edge - l, y0 - e - c - d, black, 1);
            Draw_Pixel_Line(edge, y0 - e - c, edge + l, y0 - e - c - d, black, 1);
        }
        if (e > 0) {
            Draw_Pixel_Line(edge, y0 - e, edge - l, y0, black, 1);
            Draw_Pixel_Line(edge, y0 - e, edge + l, y0, black, 1);
        }
    }
}

// A shank of width w from top to bottom, its free lower end chamfered by ch.
static void _Shank(int x, int top, int bottom, int w, int ch, int fill) {
    // Halves are whole pixels: an odd width of 21 is drawn from x - 10 to x + 10.
    int l = x - w / 2, r = x + w / 2;
    int xs[6] = {l, r, r, r - ch, l + ch, l};
    int ys[6] = {top, top, bottom - ch, bottom, bottom, bottom - ch};
    Draw_Pixel_Polygon_Closed(6, xs, ys, fill, 1, Screen_Colours.black);
}

// Countersunk head (down) or nut (up): wide face at y, narrow one depth away.
static void _Countersink(int x, int y, int depth, int wide, int narrow, int fill) {
    int xs[4] = {x - wide / 2, x + wide / 2, x + narrow / 2, x - narrow / 2};
    int ys[4] = {y, y, y + depth, y + depth};
    Draw_Pixel_Polygon_Closed(4, xs, ys, fill, 1, Screen_Colours.black);
}

void Draw_Fastener_Preview(int x, int y, const Fastener *f, double s, int t_1, int t_2, int gap,
                           int offset) {
    if (!f)
        return;
    const Screen_Colour_Set &sc = Screen_Colours;
    const int part = sc.pale_green, washer = sc.pale_red;
    // With y = 100, t_1 = 20, gap = 10, offset = 0 and t_2 = 15 the package runs from 80 to 125.
    // The pin branch computes its own ends instead.
    int top = y - t_1, bottom = y + gap + offset + t_2;
    if (f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT) {
        int d = Round_To_Pixel(f->d * s), t_p = Round_To_Pixel(f->t_p * s);
        int d_p = Round_To_Pixel(f->d_p * s), d_e = Round_To_Pixel(f->d_e * s);
        int t_k = Round_To_Pixel(f->t_k * s), t_m = Round_To_Pixel(f->t_m * s);
        int ch = Round_To_Pixel(0.15 * f->d * s);
        // The flag alone is not enough: without a sinking depth the hexagon head is drawn. A sunk
        // nut needs a sunk head as well.
        int countersunk = f->countersunk && f->t_ks > 0.001;
        int nut_sunk = countersunk && f->t_ms > 0.001;
        // The head gets a washer at a count of exactly 2; the nut side gets one unless the nut is
        // sunk.
        int head_washer = !countersunk && f->washers == 2 ? t_p : 0;
        int nut_washer = nut_sunk ? 0 : t_p;
        // The hexagon helper builds upwards from its base, so the nut is placed by its lower face.
        // The shank ends ch + 2 pixels below that.
        int nut_bottom = nut_sunk ? bottom : bottom + nut_washer + t_m;
        _Shank(x, top - head_washer, nut_bottom + ch + 2, d, ch, part);
        if (countersunk) {
            double wide = f->countersunk_head_d > 0.001 ? f->countersunk_head_d : 2.0 * f->d;
            _Countersink(x, top, Round_To_Pixel(f->t_ks * s), Round_To_Pixel(wide * s), d, part);
        } else {
            if (head_washer > 0)
                Draw_Pixel_Box(x - d_p / 2, top - head_washer, x + d_p / 2, top, washer, 1,
                               sc.black);
            int chamfer = Round_To_Pixel(f->t_k * s / 5.0);
            Draw_Preview_Hexagon_Side_View(x, top - head_washer, t_k - chamfer, chamfer, 0, d_e,
                                           part);
        }
        if (nut_sunk) {
            int depth = Round_To_Pixel(f->t_ms * s);
            double wide = f->countersunk_head_d > 0.001 ? f->countersunk_head_d : 2.0 * f->d;
            int xs[4] = {x - d / 2, x + d / 2, x + Round_To_Pixel(wide * s) / 2,
                         x - Round_To_Pixel(wide * s) / 2};
            int ys[4] = {bottom - depth, bottom - depth, bottom, bottom};
            Draw_Pixel_Polygon_Closed(4, xs, ys, part, 1, sc.black);
        } else {
            if (nut_washer > 0)
                Draw_Pixel_Box(x - d_p / 2, bottom, x + d_p / 2, bottom + nut_washer, washer, 1,
                               sc.black);
            // The straight part and both chamfers add up to t_m again: 26 px with chamfers of 4
            // leaves 18 straight.
            int chamfer = Round_To_Pixel(0.15 * f->t_m * s);
            Draw_Preview_Hexagon_Side_View(x, nut_bottom, t_m - 2 * chamfer, chamfer, chamfer, d_e,
                                           part);
        }
    } else if (f->kind == FASTENER_RIVET) {
        int d_0 = Round_To_Pixel(f->d0_rivet_pin * s);
        // The head radius is 0.7 of the diameter: 20 mm at scale 2 gives a shank of 40 px and r =
        // 28, so the head overhangs by 8 px on each side.
        int r = Round_To_Pixel((f->d0_rivet_pin / 2.0 + f->d0_rivet_pin / 5.0) * s);
        Draw_Pixel_Box(x - d_0 / 2, top, x + d_0 / 2, bottom, part, 1, sc.black);
        Draw_Pixel_Circle_Segment(x, top, r, 180.0, 180.0, part, 1);
        Draw_Pixel_Circle_Segment(x, bottom, r, 0.0, 180.0, part, 1);
        Draw_Pixel_Line(x - r, top, x + r, top, sc.black, 1);
        Draw_Pixel_Line(x - r, bottom, x + r, bottom, sc.black, 1);
        Draw_Marked_Distance(x - d_0 / 2, (top + bottom) / 2, x + d_0 / 2, (top + bottom) / 2,
                             "d0", 0);
    } else if (f->kind == FASTENER_PIN) {
        // Eye bar 1 sits between two layers of eye bar 2: the pin runs through the fork.
        int D = Round_To_Pixel(f->pin_d * s), k = Round_To_Pixel(0.15 * f->pin_d * s);
        int ch = Round_To_Pixel(3.0 * f->pin_d * s / 20.0);
        // Plate 2 counts on both sides of plate 1, and the gap plays no part here. The pin
        // projects k beyond the outer bars, and its chamfer takes the same 0.15 share of the
        // diameter.
        int p_top = y - t_1 - offset - t_2 - k, p_bottom = y + offset + t_2 + k;
        int l = x - D / 2, r = x + D / 2;
        int xs[8] = {l + ch, r - ch, r, r, r - ch, l + ch, l, l};
        int ys[8] = {p_top, p_top, p_top + ch, p_bottom - ch, p_bottom, p_bottom, p_bottom - ch,
                     p_top + ch};
        Draw_Pixel_Polygon_Closed(8, xs, ys, part, 1, sc.black);
        Draw_Marked_Distance(l, y - t_1 / 2, r, y - t_1 / 2, "d", 0);
    }
}

void Draw_Fastener_Preview_At(int x, int y, double scale, const Fastener *f, int t_1, int t_2,
                              int gap, int offset) {
    Draw_Fastener_Preview(x, y, f, scale, t_1, t_2, gap, offset);
}
