/*
 * Draws weld seams and the two connected plates in window pixels, where y grows downwards.
 * Draw_Butt_Weld_Preview finds where plate 2 meets the surface and hands each seam to
 * Draw_Preview_Weld_Triangle, while Draw_Weld_Preview draws the plates alone. Both work out the
 * left and right foot of plate 2 from x, t_2 and theta by the same formula, so seam and plate fit
 * only when they are given the same values. On a packing plate the foot lies at y - t_p, and the
 * seam needs that height as its y.
 */
#include "pages/weld_pictures.h"

#include <cmath>
#include <cstdio>

#include "fastener/weld.h"
#include "platform/ruvowin.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

static int _Px(double v) {
    return Round_To_Pixel(v);
}

void Draw_Preview_Weld_Triangle(int x, int y, int leg, double face_angle, int side, int kind,
                                int full_penetration, int line_width, int dimension) {
    if ((kind != WELD_FILLET && kind != WELD_BUTT) || leg <= 0)
        return;
    const Screen_Colour_Set &sc = Screen_Colours;
    // The sine is negated because screen y grows downwards: at pi/2 the face direction is (0, -1),
    // straight up.
    double fx = cos(face_angle), fy = -sin(face_angle);
    // A fillet weld lies outside the face, a butt weld's groove behind it.
    int along = kind == WELD_FILLET ? side : -side;
    // Corner 0 is the root, corner 1 lies on the surface, corner 2 on the face. An upright fillet
    // with side 1 and leg 20 gives (x, y), (x + 20, y), (x, y - 20).
    int xs[3] = {x, x + along * leg, x + _Px(leg * fx)};
    int ys[3] = {y, y, y + _Px(leg * fy)};
    Draw_Pixel_Polygon_Closed(3, xs, ys, sc.pale_green, line_width, sc.black);
    if (!dimension)
        return;
    if (kind == WELD_BUTT) {
        // The unprepared plate face, continued beyond the groove.
        pxFgc(sc.black);
        pxSLn(3);
        pxLine(xs[2], ys[2], xs[2] + _Px(25 * fx), ys[2] + _Px(25 * fy));
        pxLine(xs[1], ys[1], xs[1] + _Px(25 * fx), ys[1] + _Px(25 * fy));
        pxSLn(0);
        Draw_Marked_Distance(x, y - 3, xs[1], y - 3, full_penetration ? nullptr : "a", 0);
        return;
    }
    // Both legs are equal, so the line from the root to the middle of the opposite side meets it
    // at a right angle: leg 20 on an upright face marks about 14 px.
    Draw_Marked_Distance(x, y, (xs[1] + xs[2]) / 2, (ys[1] + ys[2]) / 2, "a", 2);
}

void Draw_Butt_Weld_Preview(int x, int y, int t_2, int depth, int leg, double theta, int sides,
                            int kind, int full_penetration, int line_width, int dimension) {
    const Screen_Colour_Set &sc = Screen_Colours;
    double q = theta * 0.017453292519943295;
    if (kind == WELD_BUTT && q < 0.001) {
        // Plates in line: a square groove down from the top of the thinner plate.
        int half = depth > 8 ? depth / 8 : 1;
        // half is an eighth of the depth but at least 1: depth 40 gives a groove 10 px wide.
        Draw_Pixel_Box(x - half, y - depth, x + half, y, sc.pale_green, line_width, sc.black);
        if (dimension) {
            pxFgc(sc.black);
            pxSLn(3);
            pxLine(x + half, y - depth, x + half + 25, y - depth);
            pxLine(x + half, y, x + half + 25, y);
            pxSLn(0);
            Draw_Marked_Distance(x + half + 20, y - depth, x + half + 20, y, "a", 1);
        }
        return;
    }
    // The division by sin(q) below needs an angle clearly above 0.
    if (q < 0.001)
        return;
    // Plate 2 leans at phi = pi - theta: the left corner holds theta, the right one pi - theta.
    double phi = M_PI - q;
    // The surface cuts the leaning plate obliquely, so its foot is wider than the plate: t_2 = 20
    // at 30 degrees gives 40 px, 20 on each side of x.
    double width = t_2 / sin(q);
    int left = x - _Px(width / 2), right = left + _Px(width);
    int size = kind == WELD_BUTT ? depth : leg;
    if (sides == 0 || sides == 1)
        Draw_Preview_Weld_Triangle(left, y, size, phi, -1, kind, full_penetration, line_width,
                                   dimension);
    // With both seams drawn only the left one carries the dimension, so the mark appears once.
    if (sides == 0 || sides == 2)
        Draw_Preview_Weld_Triangle(right, y, size, phi, 1, kind, full_penetration, line_width,
                                   dimension && sides == 2);
}

static void _Box_With(int x1, int y1, int x2, int y2, int fill, int line_width) {
    Draw_Pixel_Box(x1, y1, x2, y2, fill, line_width, Screen_Colours.black);
}

void Draw_Weld_Preview(int x, int y, int t_1, int l_1, int t_2, int l_2, int t_p, int n_1,
                       int n_2, double theta, int line_width, int in_line, int dimension) {
    const Screen_Colour_Set &sc = Screen_Colours;
    char number[16];
    if (in_line) {
        _Box_With(x - l_1, y - t_1, x, y, sc.light_blue, line_width);
        _Box_With(x, y - t_2, x + l_2, y, sc.pale_blue, line_width);
        if (dimension) {
            Draw_Marked_Distance(x - l_1 + 15, y - t_1, x - l_1 + 15, y, "t1", 1);
            Draw_Marked_Distance(x + l_2 - 15, y - t_2, x + l_2 - 15, y, "t2", 1);
        } else {
            pxFgc(sc.black);
            snprintf(number, sizeof number, "%d", n_1);
            pxText(x - l_1 / 2, y - t_1 / 2 + 4, number, -1);
            snprintf(number, sizeof number, "%d", n_2);
            pxText(x + l_2 / 2, y - t_2 / 2 + 4, number, -1);
        }
        return;
    }
    double q = theta * 0.017453292519943295;
    if (q < 0.001)
        return;
    // Upright within 0.001 rad: no run-off of the top edge.
    double tangent = fabs(q - M_PI / 2) < 0.001 ? 1e20 : tan(q);
    double width = t_2 / sin(q);
    int left = x - _Px(width / 2), right = left + _Px(width);
    _Box_With(x - l_1 / 2, y, x + l_1 / 2, y + t_1, sc.light_blue, line_width);
    int foot = y;
    if (t_p > 0) {
        int pad = t_2 / 2 + 4;
        _Box_With(left - pad, y - t_p, right + pad, y, sc.beige, line_width);
        if (dimension)
            Draw_Marked_Distance(right + pad + 10, y - t_p, right + pad + 10, y, "tp", 1);
        // Plate 2 starts on top of the packing plate, so the points below use foot instead of y.
        foot = y - t_p;
    }
    // Plate 2 rises l_2 px; a plate leaning left (theta below 90) runs off to the left.
    int dx = _Px(-l_2 / tangent);
    // At 60 degrees and l_2 = 100 dx is -58, so the top edge lies 58 px further left than the
    // foot.
    int xs[4] = {left, right, right + dx, left + dx};
    int ys[4] = {foot, foot, foot - l_2, foot - l_2};
    Draw_Pixel_Polygon_Closed(4, xs, ys, sc.pale_blue, line_width, sc.black);
    if (dimension) {
        Draw_Marked_Distance(x - l_1 / 2 + 15, y, x - l_1 / 2 + 15, y + t_1, "t1", 1);
        Draw_Marked_Distance(left + dx, foot - l_2 + 12, right + dx, foot - l_2 + 12, "t2", 0);
    } else {
        pxFgc(sc.black);
        snprintf(number, sizeof number, "%d", n_1);
        pxText(x - l_1 / 4, y + t_1 / 2 + 4, number, -1);
        snprintf(number, sizeof number, "%d", n_2);
        pxText((left + right) / 2 + dx / 2 - 3, foot - l_2 / 2, number, -1);
    }
}
