// Screen pixel primitives. The figures keep no state; their point lists live on the stack in
// fixed sizes (no allocation while drawing).
#include "screen/pixel_primitives.h"

#include <cmath>
#include <cstring>

#include "oli/sketch_primitives.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"

// Turns centres, radii, angles and sizes into short lists of integer points and hands them to the
// window library, the fill before the lines so that outlines lie on top. Circles, rotated
// rectangles and wedges build their corners and go through Draw_Pixel_Polygon, while rings,
// fillets and segments issue their own fill and line calls. The foreground colour is the state
// they share: a figure that restores it reads it first, selects its own colours and puts the old
// one back last. A corner count for a generated circle is checked against the fixed list size
// before any point is written.
enum { CIRCLE_MAX_CORNERS = 64, RING_MAX_CORNERS = 2 * CIRCLE_MAX_CORNERS + 2 };

int Round_To_Pixel(double v) {
    // Callers divide by sines and tangents that may be nearly zero: a NaN or a huge value
    // must not reach the conversion to int.
    const double limit = 1000000.0;
    // This test has to stand apart: both comparisons below are false for a NaN, which would then
    // reach the cast.
    if (std::isnan(v))
        return 0;
    if (v >= limit)
        return (int)limit;
    if (v <= -limit)
        return -(int)limit;
    // Rounding the magnitude and putting the sign back keeps mirrored lengths equal: 2.45 gives 3
    // and -2.45 gives -3, while 2.44 gives 2.
    const double n = std::trunc(std::fabs(v) + 0.5555555555555556);
    return v < 0 ? -(int)n : (int)n;
}

// Cosine and sine of a, exact within 0.001 of the quarter turns 0, pi, pi/2, 3pi/2.
static void _Quarter_Cos_Sin(double a, double *c, double *s) {
    // The angle is not reduced to one turn first, so -pi/2 or 2 pi matches no case and takes the
    // plain cos and sin of the last branch.
    if (std::fabs(a) < 0.001) {
        *c = 1.0;
        *s = 0.0;
    } else if (std::fabs(a - M_PI) < 0.001) {
        *c = -1.0;
        *s = 1.2246467991473532e-16;
    } else if (std::fabs(a - M_PI / 2) < 0.001) {
        *c = 6.123233995736766e-17;
        *s = 1.0;
    } else if (std::fabs(a - 3 * M_PI / 2) < 0.001) {
        *c = -1.8369701987210297e-16;
        *s = -1.0;
    } else {
        *c = cos(a);
        *s = sin(a);
    }
}

void Rotate_Pixel_Points(int cx, int cy, int *x, int *y, int n, double a) {
    if (!x || !y)
        return;
    double c, s;
    _Quarter_Cos_Sin(a, &c, &s);
    for (int i = 0; i < n; ++i) {
        // Both offsets are read before x[i] is overwritten, because the new y needs the old x.
        // With y pointing down, these signs turn counter-clockwise: about (0, 0), the point (10,
        // 0) turned by pi/2 goes to (0, -10), straight up.
        const double dx = x[i] - cx, dy = y[i] - cy;
        x[i] = Round_To_Pixel(dx * c + dy * s + cx);
        y[i] = Round_To_Pixel(-dx * s + dy * c + cy);
    }
}

void Rotate_Pixel_Point(int cx, int cy, int *x, int *y, double a) {
    Rotate_Pixel_Points(cx, cy, x, y, 1, a);
}

void Rotate_Pixel_Quad(int cx, int cy, int x[4], int y[4], double a) {
    Rotate_Pixel_Points(cx, cy, x, y, 4, a);
}

// The polygon's fill and its outline edges i -> i+1 and the closing edge, no colour saving.
static void _Polygon(int n, const int *x, const int *y, int fill, int thickness, int line) {
    // Besides null lists this keeps out n = 0, for which the closing edge would read x[-1].
    if (n < 1 || !x || !y)
        return;
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, x, y);
    }
    if (thickness >= 0 && line >= 0) {
        pxFgc(line);
        for (int i = 0; i + 1 < n; ++i)
            pxTkLn(x[i], y[i], x[i + 1], y[i + 1], thickness);
        pxTkLn(x[n - 1], y[n - 1], x[0], y[0], thickness);
    }
}

void Draw_Pixel_Polygon(int n, const int *x, const int *y, int fill, int thickness, int line) {
    int saved;
    pxQFgc(&saved);
    _Polygon(n, x, y, fill, thickness, line);
    pxFgc(saved);
}

void Draw_Pixel_Polygon_Closed(int n, const int *x, const int *y, int fill, int thickness,
                               int line) {
    int saved;
    pxQFgc(&saved);
    if (n >= 1 && x && y) {
        if (fill >= 0) {
            pxFgc(fill);
            pxFill(n, x, y);
        }
        if (thickness >= 0 && line >= 0) {
            pxFgc(line);
            // The modulo wraps only the last end point: for n = 3 the edges are 0-1, 1-2 and 2-0.
            for (int i = 1; i <= n; ++i)
                pxTkLn(x[i - 1], y[i - 1], x[i % n], y[i % n], thickness);
        }
    }
    pxFgc(saved);
}

// Corners of an n-gon of radius r about (cx, cy), clockwise on the screen from (cx + r, cy).
static void _Circle_Corners(int cx, int cy, int r, int n, int *x, int *y) {
    // The sum is truncated, not the offset, so opposite corners can differ by a pixel: with cx =
    // 100, r = 10 and n = 8, corner 1 lies at x = 107 (from 107.07) and corner 3 at x = 92 (from
    // 92.93).
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        x[i] = (int)std::trunc(cx + r * cos(a));
        y[i] = (int)std::trunc(cy + r * sin(a));
    }
}

void Draw_Pixel_Circle(int cx, int cy, int r, int n, int fill, int thickness, int line) {
    if (n > CIRCLE_MAX_CORNERS || n < 1)
        return;
    int x[CIRCLE_MAX_CORNERS], y[CIRCLE_MAX_CORNERS];
    _Circle_Corners(cx, cy, r, n, x, y);
    Draw_Pixel_Polygon(n, x, y, fill, thickness, line);
}

void Draw_Pixel_Ring(int cx, int cy, int r_out, int r_in, int n, int fill, int thickness,
                     int line) {
    if (n > CIRCLE_MAX_CORNERS || n < 1)
        return;
    // The second half accepts negative radii with r_in nearer zero, such as -20 and -8. A zero
    // inner radius, equal radii or opposite signs give the disc of r_out, whose own call saves and
    // restores the colour.
    const int ring = (0 < r_in && r_in < r_out) || (r_out < r_in && r_in < 0);
    if (!ring) {
        Draw_Pixel_Circle(cx, cy, r_out, n, fill, thickness, line);
        return;
    }
    int saved;
    pxQFgc(&saved);
    int x[RING_MAX_CORNERS], y[RING_MAX_CORNERS];
    int ix[CIRCLE_MAX_CORNERS], iy[CIRCLE_MAX_CORNERS];
    _Circle_Corners(cx, cy, r_out, n, x, y);
    _Circle_Corners(cx, cy, r_in, n, ix, iy);
    // One polygon covers the ring: round the outside, back to its start, across the slit to the
    // inner start, then the inner corners backwards. For n = 4 that is ten points: outer 0 to 3,
    // the two slit points, inner 3, 2, 1, 0. The closing edge runs back along the slit, so the
    // slit encloses no area.
    x[n] = cx + r_out;
    y[n] = cy;
    x[n + 1] = cx + r_in;
    y[n + 1] = cy;
    for (int i = 0; i < n; ++i) {
        x[n + 2 + i] = ix[n - 1 - i];
        y[n + 2 + i] = iy[n - 1 - i];
    }
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(2 * n + 2, x, y);
    }
    if (thickness >= 0 && line >= 0) {
        // The two contours are traced separately so that the slit gets no line; the first n
        // entries of x and y are still the plain outer circle.
        _Polygon(n, x, y, -1, thickness, line);
        _Polygon(n, ix, iy, -1, thickness, line);
    }
    pxFgc(saved);
}

void Fill_Pixel_Rectangle(int x1, int y1, int x2, int y2, int colour) {
    if (colour < 0)
        return;
    int saved;
    pxQFgc(&saved);
    // The corners must follow the perimeter; exchanging the last two would fill a bow tie.
    const int x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
    pxFgc(colour);
    pxFill(4, x, y);
    pxFgc(saved);
}

void Draw_Pixel_Box(int x1, int y1, int x2, int y2, int fill, int thickness, int line) {
    int saved;
    pxQFgc(&saved);
    Fill_Pixel_Rectangle(x1, y1, x2, y2, fill);
    if (thickness >= 0 && line >= 0) {
        pxFgc(line);
        pxTkLn(x1, y1, x1, y2, thickness);
        pxTkLn(x1, y2, x2, y2, thickness);
        pxTkLn(x2, y2, x2, y1, thickness);
        pxTkLn(x2, y1, x1, y1, thickness);
    }
    pxFgc(saved);
}

void Draw_Pixel_Line(int x1, int y1, int x2, int y2, int colour, int thickness) {
    if (colour < 0 || thickness < 0)
        return;
    int saved;
    pxQFgc(&saved);
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, thickness);
    pxFgc(saved);
}

void Draw_Pixel_Rotated_Rectangle(int x, int y, int w, int h, double angle, int fill, int thickness,
                                  int line) {
    // Integer halves keep the figure symmetric about its centre, so an odd size loses a pixel: w =
    // 15 spans from x - 7 to x + 7.
    const int hw = w / 2, hh = h / 2;
    int qx[4] = {x + hw, x + hw, x - hw, x - hw}, qy[4] = {y + hh, y - hh, y - hh, y + hh};
    Rotate_Pixel_Quad(x, y, qx, qy, angle);
    Draw_Pixel_Polygon(4, qx, qy, fill, thickness, line);
}

void Draw_Pixel_Wedge(int x, int y, int r, double start, double span, int fill, int thickness,
                      int line) {
    const double c1 = Snap_Unit_Value(cos(start)), s1 = Snap_Unit_Value(sin(start));
    const double c2 = Snap_Unit_Value(cos(start + span)), s2 = Snap_Unit_Value(sin(start + span));
    // Rounding the offsets before adding them keeps the legs the same wherever the apex lies. With
    // r = 10, start 0 and span pi/2 at (50, 50), the corners are (50, 50), (60, 50) and (50, 40).
    // A negative span turns clockwise.
    const int px[3] = {x, x + Round_To_Pixel(r * c1), x + Round_To_Pixel(r * c2)};
    const int py[3] = {y, y - Round_To_Pixel(r * s1), y - Round_To_Pixel(r * s2)};
    Draw_Pixel_Polygon(3, px, py, fill, thickness, line);
}

void Draw_Pixel_Quadrant_Wedge(int x, int y, int r, int quadrant, int fill, int thickness,
                               int line) {
    if (quadrant < 0 || quadrant > 3)
        return;
    Draw_Pixel_Wedge(x, y, r, quadrant * (M_PI / 2), M_PI / 2, fill, thickness, line);
}

void Draw_Pixel_Weld_Triangle(int x, int y, int w, int h, double angle, int kind, int fill,
                              int line) {
    // Both kinds share the sloping side from (x, y) to (x - w, y + h); kind selects the
    // right-angled corner, (x, y + h) for 0 and (x - w, y) otherwise. Negative w or h flips the
    // triangle to the other side of (x, y), which is also the pivot and stays put.
    int px[3] = {x, x - w, kind != 0 ? x - w : x};
    int py[3] = {y, y + h, kind != 0 ? y : y + h};
    Rotate_Pixel_Points(x, y, px, py, 3, angle);
    int saved;
    pxQFgc(&saved);
    pxFgc(fill);
    pxFill(3, px, py);
    pxFgc(line);
    pxTkLn(px[0], py[0], px[1], py[1], 1);
    pxTkLn(px[0], py[0], px[2], py[2], 1);
    pxTkLn(px[1], py[1], px[2], py[2], 1);
    pxFgc(saved);
}

void Draw_Pixel_Fillet(int cx, int cy, int r, int quadrant, int fill, int thickness) {
    // Screen directions of the first and the second leg per quadrant.
    static const int d1[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    static const int d2[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    if (quadrant < 0 || quadrant > 3)
        return;
    const int *u = d1[quadrant], *v = d2[quadrant];
    // The arc's centre is the square's far corner; from there the arc runs from the end of
    // the first leg (k = 0) to the end of the second (k = 8).
    const int fx = cx + r * (u[0] + v[0]), fy = cy + r * (u[1] + v[1]);
    int x[10], y[10];
    x[0] = cx;
    y[0] = cy;
    for (int k = 0; k <= 8; ++k) {
        const double a = k * M_PI / 16;
        // The offsets are truncated, not the sums: the arc then meets both legs exactly.
        const int oc = (int)std::trunc(r * cos(a)), os = (int)std::trunc(r * sin(a));
        // For quadrant 0, r = 10 and corner (100, 100) the centre is (110, 90): k = 0 gives (110,
        // 100), k = 4 gives (103, 97) and k = 8 gives (100, 90).
        x[k + 1] = fx - oc * v[0] - os * u[0];
        y[k + 1] = fy - oc * v[1] - os * u[1];
    }
    int saved;
    pxQFgc(&saved);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(10, x, y);
    }
    if (thickness >= 0) {
        // Both legs are drawn before black is selected, so they take the fill colour, or the
        // caller's colour when there is no fill; the arc alone is black.
        pxTkLn(x[0], y[0], x[1], y[1], thickness);
        pxTkLn(x[0], y[0], x[9], y[9], thickness);
        pxFgc(Screen_Colours.black);
        for (int k = 1; k <= 8; ++k)
            pxTkLn(x[k], y[k], x[k + 1], y[k + 1], thickness);
    }
    pxFgc(saved);
}

void Draw_Pixel_Circle_Segment(int x, int y, int r, double start, double span, int fill,
                               int thickness) {
    if (!std::isfinite(start) || !std::isfinite(span) || span < 0.001)
        return;
    // Beyond a full turn the picture is the same disc; more points would overrun the list.
    if (span > 360.0)
        span = 360.0;
    if (std::fabs(start) > 1.0e6)
        return;
    // Points sit on whole multiples of 11.25 degrees, and the 0.001 keeps a multiple that came out
    // slightly low. Start 0 and span 90 give k = 0 to 8, nine points; a full turn from 0 gives 33,
    // the last on the first, which fits the list.
    const long k0 = (long)std::trunc((start + 0.001) / 11.25);
    const long k1 = (long)std::trunc((start + span + 0.001) / 11.25 + 1);
    enum { SEGMENT_MAX_POINTS = 34 };
    int px[SEGMENT_MAX_POINTS], py[SEGMENT_MAX_POINTS];
    int n = 0;
    for (long k = k0; k < k1 && n < SEGMENT_MAX_POINTS; ++k, ++n) {
        const double a = k * M_PI / 16;
        px[n] = x - Round_To_Pixel(r * cos(a));
        py[n] = y + Round_To_Pixel(r * sin(a));
    }
    // Truncation towards zero can leave no step for a short span below zero: start -5 and span 1
    // give k0 = k1 = 0.
    if (n < 1)
        return;
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, px, py);
    }
    if (thickness >= 0) {
        pxFgc(Screen_Colours.black);
        // The loop stops before the closing edge, so the chord gets no line.
        for (int i = 0; i + 1 < n; ++i)
            pxTkLn(px[i], py[i], px[i + 1], py[i + 1], thickness);
    }
}

void Draw_Pixel_Label(int x, int y, const char *text, int align, int colour, int font_kind) {
    if (!text)
        return;
    int saved;
    pxQFgc(&saved);
    // A negative colour does not suppress the text here; it is drawn in the colour already
    // selected.
    if (colour >= 0)
        pxFgc(colour);
    const int length = (int)strlen(text);
    const int font = font_kind == 1 ? 4098 : font_kind == 2 ? 4097 : 4096;
    // The width is estimated per character, not measured: five characters in the default font move
    // x left by 32 (6.5 * 5, truncated).
    if (align == 1)
        x -= font_kind == 1 ? 5 * length : font_kind == 2 ? 8 * length : (int)(6.5 * length);
    Pop_RFont(font);
    pxBTxt(x, y, x, y, text, length, 17);
    Push_RFont();
    pxFgc(saved);
}

// White 5 x 5 dot: one byte per row, leftmost pixel in the high bit.
static const unsigned char Dot_Rows[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

void Draw_Marked_Distance(int x1, int y1, int x2, int y2, const char *text, int placement) {
    pxFgc(Screen_Colours.black);
    pxSFnt(4096);
    pxTkLn(x1, y1, x2, y2, 1);
    const int ex[2] = {x1, x2}, ey[2] = {y1, y2};
    for (int i = 0; i < 2; ++i) {
        if (Screen_Colours.white < 0)
            continue;
        pxFgc(Screen_Colours.white);
        // The dot covers the line's end and must precede the ring, which would otherwise be
        // painted over. Reselecting black also sets the colour of the text below.
        pxMask(ex[i] - 2, ey[i] - 2, ex[i] + 2, ey[i] + 2, Dot_Rows, 1);
        pxFgc(Screen_Colours.black);
        pxCrcl(ex[i], ey[i], 2);
    }
    if (!text)
        return;
    const int length = (int)strlen(text);
    // Taking 3 pixels per character centres the text on the assumption of 6 pixel wide characters.
    // A placement other than 0, 1 or 2 writes nothing.
    if (placement == 0)
        pxText((x1 + x2) / 2 - 3 * length, y1 - 2, text, length);
    else if (placement == 1)
        pxText(x1 + 4, (y1 + y2) / 2 + 3, text, length);
    else if (placement == 2)
        pxText((x1 + x2) / 2 + 2, (y1 + y2) / 2 + 2, text, length);
}

void Draw_Pixel_Arrow(int x, int y, int L, const char *text, double angle) {
    const double s = Snap_Unit_Value(sin(angle)), c = Snap_Unit_Value(cos(angle));
    // The head reaches m beyond the shaft's end, is q long and 2m wide at its base. For L = 90,
    // angle 0 and (100, 100), the shaft ends at x = 10, the tip is at x = 0 and the base runs from
    // (30, 110) to (30, 90). Below L = 9, m is 0 and the head collapses to a line. No colour is
    // selected, so the caller chooses it beforehand.
    const int m = L / 9, q = L / 3;
    const int sx = (int)std::trunc(x - L * c), sy = (int)std::trunc(y + L * s);
    const int tx = (int)std::trunc(sx - m * c), ty = (int)std::trunc(sy + m * s);
    const double bx = tx + q * c, by = ty - q * s;
    pxTkLn(x, y, sx, sy, 2);
    pxTri(tx, ty, (int)std::trunc(bx + m * s), (int)std::trunc(by + m * c),
          (int)std::trunc(bx - m * s), (int)std::trunc(by - m * c));
    if (text)
        pxText((int)std::trunc(tx - 8 * c), (int)std::trunc(ty + 8 * s), text, (int)strlen(text));
}
