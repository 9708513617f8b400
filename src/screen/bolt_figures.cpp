// Bolt figures in pixels. All sizes derived inside the figures are integer divisions of the
// integer arguments, so a figure of given pixel sizes is the same wherever it is drawn.
#include "screen/bolt_figures.h"

#include <cmath>

#include "platform/ruvowin.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

// Outline colour of shank, head, nut and bolt end: a negative thickness lets the outline
// disappear into the fill.
static int _Outline(int thickness, int fill, int line) {
    // Zero counts as visible: the thickness is only a switch here, and the callers in this file
    // pass a fixed width of 1 to the polygon or line.
    return thickness >= 0 ? line : fill;
}

// The eight corners of a nut or head: along u from the base, across v.
static void _Block_Corners(int x, int y, int h1, int h2, int h0, int d, int ux, int uy, int vx,
                           int vy, int px[8], int py[8]) {
    // Integer division makes the figure 2 * (d / 2) wide: d = 27 gives e = 13, c = 2 and a width
    // of 26. Below d = 12 the chamfer c is 0 and the ends stay square.
    const int e = d / 2, c = d / 12;
    // The corners run round the outline, along the -e side to the far end and back along the +e
    // side to the base. Both tables must keep this same order, because the polygon joins
    // neighbouring entries. With h0 = 0 the last four corners share the base line, which gives a
    // flat base.
    const int along[8] = {h0, h0 + h1, h0 + h1 + h2, h0 + h1 + h2, h0 + h1, h0, 0, 0};
    const int across[8] = {-e, -e, -e + c, e - c, e, e, e - c, -e + c};
    for (int i = 0; i < 8; ++i) {
        px[i] = x + along[i] * ux + across[i] * vx;
        py[i] = y + along[i] * uy + across[i] * vy;
    }
}

void Draw_Pixel_Nut_Side(int x, int y, int h1, int h2, int h0, int d, int orientation, int fill,
                         int thickness, int line) {
    int px[8], py[8];
    // Orientation 2 is not mirrored here. For a part on the left or lower face the caller moves
    // the base point and swaps the chamfer zones instead.
    if (orientation == 0 || orientation == 2)
        _Block_Corners(x, y, h1, h2, h0, d, 1, 0, 0, 1, px, py);
    else
        _Block_Corners(x, y, h1, h2, h0, d, 0, -1, 1, 0, px, py);
    Draw_Pixel_Polygon(8, px, py, fill, 1, _Outline(thickness, fill, line));
}

void Draw_Pixel_Chamfered_Block(int x, int y, int h1, int h2, int h0, int d, double angle, int fill,
                                int thickness, int line) {
    int px[8], py[8];
    _Block_Corners(x, y, h1, h2, h0, d, 0, -1, 1, 0, px, py);
    // The block is built pointing up, a quarter turn from the right; three more quarters complete
    // the circle, so angle 0 points right.
    Rotate_Pixel_Points(x, y, px, py, 8, angle + 3 * M_PI / 2);
    Draw_Pixel_Polygon(8, px, py, fill, 1, _Outline(thickness, fill, line));
}

// Corners of the bolt end, upright: across a, along t (down for positive h).
static void _End_Corners(int width, int h, int a[6], int t[6]) {
    // The sign lets the cap continue in the direction of h. Width 20 and h = 10 give r = 10 and c
    // = 3, so the cap ends at 13; h = -10 ends at -13.
    const int r = width / 2, c = (3 * width) / 20, sign = h < 0 ? -1 : 1;
    const int a0[6] = {-r, -r, -r + c, r - c, r, r};
    const int t0[6] = {0, h, h + sign * c, h + sign * c, h, 0};
    for (int i = 0; i < 6; ++i) {
        a[i] = a0[i];
        t[i] = t0[i];
    }
}

void Draw_Pixel_Bolt_End(int x, int y, int width, int h, int orientation, int fill, int thickness,
                         int line) {
    int a[6], t[6], px[6], py[6];
    _End_Corners(width, h, a, t);
    const int turned = orientation == 0 || orientation == 2;
    for (int i = 0; i < 6; ++i) {
        // A quarter turn clockwise on the screen: downward becomes leftward.
        px[i] = turned ? x - t[i] : x + a[i];
        // The point (a, t) becomes (-t, a): a corner at a = -10, t = 13 lands 13 left of and 10
        // above the base point.
        py[i] = turned ? y + a[i] : y + t[i];
    }
    Draw_Pixel_Polygon(6, px, py, fill, 1, _Outline(thickness, fill, line));
}

static void _Washer(int x1, int y1, int x2, int y2, int fill, int line) {
    // The sign of the line colour alone chooses the width passed on; the bolt's thickness has no
    // influence on its washers.
    Draw_Pixel_Box(x1, y1, x2, y2, fill, line >= 0 ? 1 : -1, line);
}

void Draw_Pixel_Bolt_Elevation(int x1, int y1, int x2, int y2, int r, int e, int k, int m, int w1,
                               int w2, int wh, int orientation, int fill, int thickness, int line) {
    if (orientation < 0 || orientation > 3)
        return;
    int saved;
    // The fills below change the foreground colour, so it is kept here and put back at the end.
    // The only early return stands before this point.
    pxQFgc(&saved);
    const int outline = _Outline(thickness, fill, line);
    const int d = 2 * e;
    // Two chamfers and the body share the nut height, each cut to whole pixels: m = 20 gives 3 +
    // 14 + 3 = 20, but m = 18 gives 2 + 12 + 2 = 16.
    const int nut_h0 = (3 * m) / 20, nut_h1 = (7 * m) / 10;
    const int head_body = (4 * k) / 5, head_chamfer = (2 * k) / 5;
    // In both horizontal cases x1 is the right face and x2 the left one, so washers add to x1 and
    // subtract from x2. With orientation 0, x1 = 100, x2 = 60 and washers of 4, the shank runs
    // from 104 to 56.
    if (orientation == 0 || orientation == 2) {
        // Horizontal axis: the head's washer at the head face, the nut's at the other.
        const int xa = orientation == 0 ? x1 + w1 : x1 + w2;
        const int xb = orientation == 0 ? x2 - w2 : x2 - w1;
        pxFgc(fill);
        pxRect(xa, y1 - r, xb, y2 + r);
        // Only the long sides are outlined; head and nut are drawn over the shank's ends later.
        Draw_Pixel_Line(xa, y1 - r, xb, y1 - r, outline, 1);
        Draw_Pixel_Line(xa, y2 + r, xb, y2 + r, outline, 1);
        if (orientation == 0) {
            if (w1 > 0)
                _Washer(x1, y1 - wh, x1 + w1, y2 + wh, fill, line);
            Draw_Pixel_Nut_Side(x1 + w1, y1, head_body, head_chamfer, 0, d, 0, fill, thickness,
                                line);
            if (w2 > 0)
                _Washer(x2 - w2, y1 - wh, x2, y2 + wh, fill, line);
            // Starts at the nut's outer face: x2 = 60, w2 = 4, m = 20 give 36, and the end runs m
            // / 2 left to 26 before its cap. The nut shares this base point but points right, back
            // to the washer.
            Draw_Pixel_Bolt_End(x2 - w2 - m, y2, 2 * r, m / 2, 0, fill, thickness, line);
            Draw_Pixel_Nut_Side(x2 - w2 - m, y2, nut_h1, nut_h0, nut_h0, d, 0, fill, thickness,
                                line);
        } else {
            if (w1 > 0)
                _Washer(x2 - w1, y1 - wh, x2, y2 + wh, fill, line);
            // The figure points right, so a head on the left starts at its outer end, k beyond the
            // washer, and passes its chamfer as h0 to keep it on the outside.
            Draw_Pixel_Nut_Side(x2 - w1 - k, y1, head_body, 0, head_chamfer, d, 2, fill, thickness,
                                line);
            if (w2 > 0)
                _Washer(x1, y1 - wh, x1 + w2, y2 + wh, fill, line);
            // Positive h would run left after the quarter turn; the minus sign sends the end
            // right, away from the plates.
            Draw_Pixel_Bolt_End(x1 + w2 + m, y2, 2 * r, -(m / 2), 2, fill, thickness, line);
            Draw_Pixel_Nut_Side(x1 + w2, y2, nut_h1, nut_h0, nut_h0, d, 2, fill, thickness, line);
        }
    } else {
        // Here y1 is the upper face in both cases. Screen y grows downward, so washers subtract
        // from y1 and add to y2.
        const int ya = orientation == 1 ? y1 - w1 : y1 - w2;
        const int yb = orientation == 1 ? y2 + w2 : y2 + w1;
        pxFgc(fill);
        pxRect(x1 - r, ya, x2 + r, yb);
        Draw_Pixel_Line(x1 - r, ya, x1 - r, yb, outline, 1);
        Draw_Pixel_Line(x2 + r, ya, x2 + r, yb, outline, 1);
        if (orientation == 1) {
            if (w1 > 0)
                _Washer(x1 - wh, y1 - w1, x2 + wh, y1, fill, line);
            Draw_Pixel_Nut_Side(x1, y1 - w1, head_body, head_chamfer, 0, d, 1, fill, thickness,
                                line);
            if (w2 > 0)
                _Washer(x1 - wh, y2, x2 + wh, y2 + w2, fill, line);
            // The end is not turned here, so positive h runs down, while the nut from the same
            // point rises to the washer.
            Draw_Pixel_Bolt_End(x1, y2 + w2 + m, 2 * r, m / 2, 1, fill, thickness, line);
            Draw_Pixel_Nut_Side(x1, y2 + w2 + m, nut_h1, nut_h0, nut_h0, d, 1, fill, thickness,
                                line);
        } else {
            if (w1 > 0)
                _Washer(x1 - wh, y2, x2 + wh, y2 + w1, fill, line);
            // As for the left-hand head, the base is the outer end, now the lowest point, and the
            // chamfer comes first.
            Draw_Pixel_Nut_Side(x1, y2 + w1 + k, head_body, 0, head_chamfer, d, 3, fill, thickness,
                                line);
            if (w2 > 0)
                _Washer(x1 - wh, y1 - w2, x2 + wh, y1, fill, line);
            Draw_Pixel_Bolt_End(x1, y1 - w2 - m, 2 * r, -(m / 2), 3, fill, thickness, line);
            Draw_Pixel_Nut_Side(x1, y1 - w2, nut_h1, nut_h0, nut_h0, d, 3, fill, thickness, line);
        }
    }
    pxFgc(saved);
}

// An axis-parallel quad from xa to xb, y +- half, turned about (cx, cy).
static void _Turned_Quad(int cx, int cy, int xa, int xb, int y, int half, double angle, int qx[4],
                         int qy[4]) {
    // Corners 0-1 and 2-3 are the two long edges; the inclined bolt draws its shank outline from
    // exactly these pairs.
    qx[0] = xa, qy[0] = y - half;
    qx[1] = xb, qy[1] = y - half;
    qx[2] = xb, qy[2] = y + half;
    qx[3] = xa, qy[3] = y + half;
    Rotate_Pixel_Quad(cx, cy, qx, qy, angle);
}

void Draw_Pixel_Bolt_Inclined(int x, int y, int L, int r, int e, int k, int m, int w1, int w2,
                              int wh, double angle, int fill, int thickness, int line) {
    int saved;
    pxQFgc(&saved);
    const int outline = _Outline(thickness, fill, line);
    const int d = 2 * e;
    int qx[4], qy[4];
    // Each part is turned by the same angle about the head-side face (x, y), which keeps them on
    // one axis.
    _Turned_Quad(x, y, x + w1, x - L - w2, y, r, angle, qx, qy);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(4, qx, qy);
    }
    // Must come before the washers, which reuse qx and qy.
    Draw_Pixel_Line(qx[0], qy[0], qx[1], qy[1], outline, 1);
    Draw_Pixel_Line(qx[2], qy[2], qx[3], qy[3], outline, 1);
    if (w1 > 0) {
        _Turned_Quad(x, y, x, x + w1, y, wh, angle, qx, qy);
        Draw_Pixel_Polygon(4, qx, qy, fill, line >= 0 ? 1 : -1, line);
    }
    int hx = x + w1, hy = y;
    // First the base point is moved round the pivot, then the block turns about that base;
    // together this equals turning the whole bolt.
    Rotate_Pixel_Point(x, y, &hx, &hy, angle);
    Draw_Pixel_Chamfered_Block(hx, hy, (4 * k) / 5, (2 * k) / 5, 0, d, angle, fill, thickness,
                               line);
    if (w2 > 0) {
        _Turned_Quad(x, y, x - L, x - L - w2, y, wh, angle, qx, qy);
        Draw_Pixel_Polygon(4, qx, qy, fill, line >= 0 ? 1 : -1, line);
    }
    // The bolt end points away from the plates: leftward before turning.
    int ex = x - L - w2 - m, ey = y;
    Rotate_Pixel_Point(x, y, &ex, &ey, angle);
    int a[6], t[6], px[6], py[6];
    _End_Corners(2 * r, m / 2, a, t);
    for (int i = 0; i < 6; ++i) {
        // The same quarter turn as in Draw_Pixel_Bolt_End, done in whole pixels before the free
        // rotation about (ex, ey).
        px[i] = ex - t[i];
        py[i] = ey + a[i];
    }
    Rotate_Pixel_Points(ex, ey, px, py, 6, angle);
    Draw_Pixel_Polygon(6, px, py, fill, 1, outline);
    int nx = x - L - w2, ny = y;
    Rotate_Pixel_Point(x, y, &nx, &ny, angle);
    // The extra half turn makes the nut grow from the washer away from the plates, so its base is
    // the inner face, unlike the nuts of the elevation at the left or lower face.
    Draw_Pixel_Chamfered_Block(nx, ny, (7 * m) / 10, (3 * m) / 20, (3 * m) / 20, d, angle + M_PI,
                               fill, thickness, line);
    pxFgc(saved);
}

// Corners every 360/n degrees from straight below the centre.
static void _Round_Figure(int x, int y, int radius, int n, int fill, int thickness, int line) {
    if (radius <= 0)
        return;
    // Room for 16 corners; n must not exceed that.
    int px[16], py[16];
    for (int i = 0; i < n; ++i) {
        // The product starts as a double, so i / n is never an integer division.
        const double a = 2 * M_PI * i / n;
        // Sine goes to x and cosine to the downward y, so corner 0 is at the bottom and the next
        // lies to its right: a hexagon of radius 20 has corner 1 at about (x + 17, y + 10).
        px[i] = x + Round_To_Pixel(radius * sin(a));
        py[i] = y + Round_To_Pixel(radius * cos(a));
    }
    Draw_Pixel_Polygon(n, px, py, fill, thickness, line);
}

void Draw_Pixel_Hexagon(int x, int y, int radius, int fill, int thickness, int line) {
    _Round_Figure(x, y, radius, 6, fill, thickness, line);
}

void Draw_Pixel_Circle16(int x, int y, int radius, int fill, int thickness, int line) {
    _Round_Figure(x, y, radius, 16, fill, thickness, line);
}

void Draw_Pixel_Bolt_End_View(int x, int y, int hole_radius, int hexagon_radius, int washer_radius,
                              int fill, int hole_colour) {
    int washer_colour = hole_radius > 0 ? Screen_Colours.grey : Screen_Colours.black;
    int hexagon_colour = hole_radius > 0 ? Screen_Colours.black : Screen_Colours.grey;
    // Overrides both choices above, with or without a hole.
    if (hole_colour < 0)
        washer_colour = hexagon_colour = Screen_Colours.grey;
    // Drawn from the largest part inwards, so that a filled washer does not cover the hexagon.
    if (washer_radius > 0)
        Draw_Pixel_Circle16(x, y, washer_radius, fill, 1, washer_colour);
    if (hexagon_radius > 0)
        Draw_Pixel_Hexagon(x, y, hexagon_radius, fill, 1, hexagon_colour);
    if (hole_radius > 0) {
        pxSLn(4);
        Draw_Pixel_Circle16(x, y, hole_radius, -1, 1, hole_colour);
        // The line style goes back to 0, not to a saved value; a caller using another style must
        // set it again.
        pxSLn(0);
    }
}
