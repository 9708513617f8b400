// Profile picture. Every corner is the reference point plus separately rounded lengths;
// the corner lists live on the stack (no allocation while drawing).
#include "screen/profile_picture.h"

#include <algorithm>
#include <cmath>

#include "base/plane_geometry.h"
#include "material/steel_plate.h"
#include "platform/ruvowin.h"
#include "profile/profile_prepare.h"
#include "profile/profile_record.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

enum { CONTOUR_MAX = 50 };

void Init_Profile_Picture(Profile_Picture *request) {
    if (!request)
        return;
    *request = Profile_Picture{};
    request->fill_colour = -1;
    request->line_colour = -1;
    request->background_colour = -1;
}

static int _Is_I_Section(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

// Types with a contour here.
static int _Has_Picture(int type) {
    return _Is_I_Section(type) || (type >= 1 && type <= 3) || type == 6 || type == 8 || type == 9 ||
           (type >= 11 && type <= 17 && type != 13);
}

namespace {

struct Contour {
    int n = 0;
    int x[CONTOUR_MAX], y[CONTOUR_MAX];
    void Add(int px, int py) {
        if (n < CONTOUR_MAX) {
            x[n] = px;
            y[n] = py;
            ++n;
        }
    }
};

// Work values of one drawing: the request, its scale and the section's lengths in mm.
struct Picture_Work {
    const Profile_Picture *rq;
    const Profile_Record *p;
    double s;
    double r1, r2, rt; // first and second radius or weld leg, toe radius (mm)
    int rx, ry;        // reference point
    int gx, gy;        // centroid point
    double a;          // picture angle, radians
    int background;
};

int Px(const Picture_Work &w, double length) {
    return Round_To_Pixel(length * w.s);
}

} // namespace

// The corner K rounded with radius rho (pixels): five points from K + rho d1 to K + rho d2,
// about the centre K + rho (d1 + d2). rho 0 keeps the sharp corner.
static void _Corner(Contour &c, int kx, int ky, int d1x, int d1y, int d2x, int d2y, int rho) {
    const int cx = kx + rho * (d1x + d2x), cy = ky + rho * (d1y + d2y);
    for (int i = 0; i <= 4; ++i) {
        const double t = i * M_PI / 8;
        const int oc = Round_To_Pixel(rho * cos(t)), os = Round_To_Pixel(rho * sin(t));
        c.Add(cx - oc * d2x - os * d1x, cy - oc * d2y - os * d1y);
    }
}

// A welded corner stays sharp; its first and last points mark the weld toes along the faces.
static void _Welded_Corner(Contour &c, int kx, int ky, int d1x, int d1y, int d2x, int d2y,
                           int leg) {
    c.Add(kx + leg * d1x, ky + leg * d1y);
    for (int i = 0; i < 3; ++i)
        c.Add(kx, ky);
    c.Add(kx + leg * d2x, ky + leg * d2y);
}

static void _Trace(const Contour &c, int thickness) {
    for (int i = 1; i <= c.n; ++i)
        pxTkLn(c.x[i - 1], c.y[i - 1], c.x[i % c.n], c.y[i % c.n], thickness);
}

// Fill, then the outline: thin on the contour, or from 3 pixels on the contour offset by half
// the width with the true edge traced thin in black.
static void _Fill_And_Outline(const Picture_Work &w, const Contour &c, int fill_n = -1) {
    const Profile_Picture *rq = w.rq;
    if (rq->fill_colour >= 0 && c.n > 0) {
        pxFgc(rq->fill_colour);
        pxFill(fill_n < 0 ? c.n : fill_n, c.x, c.y);
    }
    if (rq->line_colour < 0 || c.n < 1)
        return;
    if (rq->line_thickness < 3) {
        pxFgc(rq->line_colour);
        _Trace(c, rq->line_thickness);
        pxFgc(Screen_Colours.black);
        return;
    }
    double ox[CONTOUR_MAX], oy[CONTOUR_MAX];
    for (int i = 0; i < c.n; ++i) {
        ox[i] = c.x[i];
        oy[i] = c.y[i];
    }
    Offset_Polygon(c.n, ox, oy, rq->line_thickness / 2.0);
    Contour offset;
    for (int i = 0; i < c.n; ++i)
        offset.Add((int)std::trunc(ox[i]), (int)std::trunc(oy[i]));
    pxFgc(rq->line_colour);
    _Trace(offset, rq->line_thickness);
    pxFgc(Screen_Colours.black);
    _Trace(c, 1);
}

static void _Turn(const Picture_Work &w, Contour &c, int cx, int cy) {
    Rotate_Pixel_Points(cx, cy, c.x, c.y, c.n, w.a);
}

// Weld mark of a section built from plates: the half of the plates' overlap square at the
// inner corner (x, y); the square lies leftward by w and downward by h (signed pixels).
static void _Plate_Weld(const Picture_Work &w, int x, int y, int wx, int hy) {
    if (std::abs(wx) < 1 || std::abs(hy) < 1)
        return;
    Draw_Pixel_Weld_Triangle(x, y, wx, hy, w.a, 1, Screen_Colours.grey, w.rq->line_colour);
}

// I, H, DIL, S and W sections: the left half of 22 corners from the top flange's tip down to
// the bottom flange's tip, the right half its mirror image in reverse order.
static void _Draw_I_Section(const Picture_Work &w) {
    const Profile_Record *p = w.p;
    const int X = w.rx, Y = w.ry;
    const int bo2 = Px(w, p->b_fo / 2), bu2 = Px(w, p->b_fu / 2), tw2 = Px(w, p->t_w / 2);
    const int to = Px(w, p->t_fo), h = Px(w, p->h), tu = Px(w, p->t_fu);
    const int rt = w.rt > 0.01 ? Px(w, w.rt) : 0;
    const int l1 = Px(w, w.r1), l2 = Px(w, w.r2);
    Contour c;
    c.Add(X - bo2, Y);
    _Corner(c, X - bo2, Y + to, 0, -1, 1, 0, rt);
    if (p->rolled) {
        _Corner(c, X - tw2, Y + to, -1, 0, 0, 1, l1);
        _Corner(c, X - tw2, Y + h - tu, 0, -1, -1, 0, l2);
    } else {
        _Welded_Corner(c, X - tw2, Y + to, -1, 0, 0, 1, l1);
        _Welded_Corner(c, X - tw2, Y + h - tu, 0, -1, -1, 0, l2);
    }
    _Corner(c, X - bu2, Y + h - tu, 1, 0, 0, 1, rt);
    c.Add(X - bu2, Y + h);
    for (int i = 21; i >= 0; --i)
        c.Add(2 * X - c.x[i], c.y[i]);
    _Turn(w, c, w.gx, w.gy);
    _Fill_And_Outline(w, c);
    if (p->rolled)
        return;
    // Weld marks: a line along each flange's inner face between the weld toes, and a fillet
    // wedge in each web-flange corner (corners 8, 35 at the top, 13, 30 at the bottom).
    if (w.rq->line_colour >= 0) {
        pxFgc(w.rq->line_colour);
        pxTkLn(c.x[6], c.y[6], c.x[37], c.y[37], 1);
        pxTkLn(c.x[15], c.y[15], c.x[28], c.y[28], 1);
    }
    const struct {
        int corner, leg;
        double start;
    } wedges[4] = {{8, l1, M_PI}, {35, l1, 3 * M_PI / 2}, {13, l2, M_PI / 2}, {30, l2, 0.0}};
    for (const auto &wedge : wedges)
        if (wedge.leg >= 1)
            Draw_Pixel_Wedge(c.x[wedge.corner], c.y[wedge.corner], wedge.leg, w.a + wedge.start,
                             M_PI / 2, Screen_Colours.grey, 1, w.rq->line_colour);
}

// One shaped corner of a stiffener next to the web at (kx, ky): five points from the flange
// face to the web face (dy +1 at the top flange, -1 at the bottom one). Shape: snipe k > 0.1
// (a quarter circle about the corner cut out), else the root radius r (rolled) or a 45 degree
// chamfer of the weld leg (welded); sizes in pixels.
static void _Stiffener_Corner(Contour &c, int kx, int ky, int dy, int snipe, int rolled_r,
                              int chamfer, int kind) {
    if (kind == 0) {
        for (int i = 0; i <= 4; ++i) {
            const double t = i * M_PI / 8;
            c.Add(kx - Round_To_Pixel(snipe * cos(t)), ky + dy * Round_To_Pixel(snipe * sin(t)));
        }
    } else if (kind == 1) {
        _Corner(c, kx, ky, -1, 0, 0, dy, rolled_r);
    } else {
        for (int i = 0; i <= 4; ++i)
            c.Add(kx - chamfer + (chamfer * i) / 4, ky + dy * ((chamfer * i) / 4));
    }
    if (dy < 0) { // walked from the web face to the flange face
        std::reverse(c.x + c.n - 5, c.x + c.n);
        std::reverse(c.y + c.n - 5, c.y + c.n);
    }
}

// Stiffener pair seen in section on both web faces of an I-section.
static void _Draw_Stiffeners(const Picture_Work &w) {
    const Profile_Picture *rq = w.rq;
    const Profile_Record *p = w.p;
    const Steel_Plate *plate = rq->stiffener_plate;
    const double ch = p->h - p->t_fo - p->t_fu;
    double L = plate->l;
    if (L > ch || L < 0.1)
        L = ch;
    const double W = plate->b < 0.1 ? (p->b_fo - p->t_w) / 2 : plate->b;
    const double sqrt2 = 1.4142135623730951;
    const double rho_t = p->rolled ? p->r : p->a_o * sqrt2;
    const double rho_b = p->rolled ? p->r : p->a_u * sqrt2;
    double kt = 0, kb = 0;
    if (rq->stiffener_snipe > 0.001)
        kt = kb = rq->stiffener_snipe;
    else if (rq->stiffener_snipe >= -0.001)
        kt = 1.5 * rho_t, kb = 1.5 * rho_b;
    const int X = w.rx, Y = w.ry;
    const int xw = X - Px(w, p->t_w / 2), xo = xw - Px(w, W);
    const int yT = Y + Px(w, p->t_fo), yB = Y + Px(w, p->h) - Px(w, p->t_fu);
    const int kind_t = kt > 0.1 ? 0 : p->rolled ? 1 : 2, kind_b = kb > 0.1 ? 0 : p->rolled ? 1 : 2;
    Contour c;
    int top = yT, bottom = yB;
    const int shortened = L < ch - 0.1;
    if (shortened && !rq->stiffener_at_top)
        top = yB - Px(w, std::min(L, ch - kb));
    if (shortened && rq->stiffener_at_top)
        bottom = yT + Px(w, std::min(L, ch - kb));
    c.Add(xo, top);
    if (top == yT && !(shortened && !rq->stiffener_at_top))
        _Stiffener_Corner(c, xw, yT, 1, Px(w, kt), Px(w, p->r), Px(w, rho_t), kind_t);
    else
        for (int i = 0; i < 5; ++i)
            c.Add(xw, top);
    if (!(shortened && rq->stiffener_at_top))
        _Stiffener_Corner(c, xw, yB, -1, Px(w, kb), Px(w, p->r), Px(w, rho_b), kind_b);
    else
        for (int i = 0; i < 5; ++i)
            c.Add(xw, bottom);
    c.Add(xo, bottom);
    Contour right;
    for (int i = 0; i < c.n; ++i)
        right.Add(2 * X - c.x[i], c.y[i]);
    for (Contour *side : {&c, &right}) {
        _Turn(w, *side, w.gx, w.gy);
        Draw_Pixel_Polygon(side->n, side->x, side->y, Screen_Colours.pale_grey, 1,
                           Screen_Colours.grey);
    }
}

// Web plates on the left web face, and with a count other than 1 also on the right one.
static void _Draw_Web_Plates(const Picture_Work &w) {
    const Profile_Picture *rq = w.rq;
    const Profile_Record *p = w.p;
    const double tp = rq->web_plate->t < 0.1 ? p->t_w : rq->web_plate->t;
    const double hp = rq->web_plate->b < 0.1 ? p->d_w : rq->web_plate->b;
    const double ch = p->h - p->t_fo - p->t_fu;
    const int X = w.rx, Y = w.ry;
    const int xw = X - Px(w, p->t_w / 2), xo = xw - Px(w, tp);
    const int top = Y + Px(w, p->t_fo) + Px(w, ch / 2) - Px(w, hp / 2);
    const int bottom = top + Px(w, hp);
    const double a = rq->web_plate_weld;
    const int fillet = a <= tp - 0.001;
    const int leg = fillet ? Px(w, a * 1.4142135623730951) : Px(w, tp);
    for (int side = 0; side < (rq->web_plate_count == 1 ? 1 : 2); ++side) {
        const int m = side == 0 ? 1 : -1;
        Contour plate;
        plate.Add(X + m * (xo - X), top);
        plate.Add(X + m * (xo - X), bottom);
        plate.Add(X + m * (xw - X), bottom);
        plate.Add(X + m * (xw - X), top);
        _Turn(w, plate, w.gx, w.gy);
        Draw_Pixel_Polygon(4, plate.x, plate.y, Screen_Colours.pale_grey, 1, Screen_Colours.grey);
        // Fillets in the corners between the plate's ends and the web, or wedges over the
        // plate's outer corners when the weld is as thick as the plate.
        const int wx = X + m * ((fillet ? xw : xo) - X);
        double up = fillet ? M_PI / 2 : 0.0, down = fillet ? M_PI : -M_PI / 2;
        if (m < 0) {
            up = M_PI / 2 - up;
            down = M_PI / 2 - down;
        }
        int ux = wx, uy = top, dx = wx, dy = bottom;
        Rotate_Pixel_Point(w.gx, w.gy, &ux, &uy, w.a);
        Rotate_Pixel_Point(w.gx, w.gy, &dx, &dy, w.a);
        Draw_Pixel_Wedge(ux, uy, leg, w.a + up, M_PI / 2, Screen_Colours.grey, 1,
                         Screen_Colours.black);
        Draw_Pixel_Wedge(dx, dy, leg, w.a + down, M_PI / 2, Screen_Colours.grey, 1,
                         Screen_Colours.black);
    }
}

// Flat bar: R its top-left corner; mirrored horizontally it lies left of R.
static void _Draw_Flat_Bar(const Picture_Work &w) {
    const int sx = w.rq->mirror_horizontally ? -1 : 1;
    const int tw = Px(w, w.p->t_w), h = Px(w, w.p->h);
    Contour c;
    c.Add(w.rx, w.ry);
    c.Add(w.rx, w.ry + h);
    c.Add(w.rx + sx * tw, w.ry + h);
    c.Add(w.rx + sx * tw, w.ry);
    _Turn(w, c, w.rx, w.ry);
    _Fill_And_Outline(w, c);
}

// U and C sections: R at the back of the web at mid-height; the upper half mirrored about R.y.
static void _Draw_Channel(const Picture_Work &w) {
    const Profile_Record *p = w.p;
    const int sx = w.rq->mirror_horizontally ? -1 : 1;
    const int X = w.rx, Y = w.ry;
    const int h2 = Px(w, p->h / 2), bo = Px(w, p->b_fo), to = Px(w, p->t_fo), tw = Px(w, p->t_w);
    const int rt = w.rt > 0.01 ? Px(w, w.rt) : 0;
    const int r1 = p->rolled ? Px(w, w.r1) : 0;
    Contour c;
    c.Add(X, Y - h2);
    c.Add(X + sx * bo, Y - h2);
    _Corner(c, X + sx * bo, Y - h2 + to, 0, -1, -sx, 0, rt);
    _Corner(c, X + sx * tw, Y - h2 + to, sx, 0, 0, 1, r1);
    for (int i = 11; i >= 0; --i)
        c.Add(c.x[i], 2 * Y - c.y[i]);
    _Turn(w, c, w.rx, w.ry);
    _Fill_And_Outline(w, c);
    if (!p->rolled) {
        // Web and flange overlap at the two inner corners (corners 9 and 14).
        _Plate_Weld(w, c.x[9], c.y[9], sx * tw, -to);
        _Plate_Weld(w, c.x[14], c.y[14], sx * tw, to);
    }
}

// Rectangular hollow section: R at the centre of the top; outer and inner contours of 20
// corners, filled as one slit polygon of 42 corners.
static void _Draw_Hollow_Rectangle(const Picture_Work &w, int flags) {
    const Profile_Record *p = w.p;
    const int X = w.rx, Y = w.ry;
    const int b2 = Px(w, p->b_fo / 2), h = Px(w, p->h), tw = Px(w, p->t_w), to = Px(w, p->t_fo);
    const int ro = p->rolled ? Px(w, w.r1) : 0;
    const int ri = p->rolled && w.rt > 0.01 ? Px(w, w.rt) : 0;
    Contour outer, inner;
    _Corner(outer, X - b2, Y, 1, 0, 0, 1, ro);
    _Corner(outer, X - b2, Y + h, 0, -1, 1, 0, ro);
    _Corner(outer, X + b2, Y + h, -1, 0, 0, -1, ro);
    _Corner(outer, X + b2, Y, 0, 1, -1, 0, ro);
    _Corner(inner, X - b2 + tw, Y + to, 1, 0, 0, 1, ri);
    _Corner(inner, X - b2 + tw, Y + h - to, 0, -1, 1, 0, ri);
    _Corner(inner, X + b2 - tw, Y + h - to, -1, 0, 0, -1, ri);
    _Corner(inner, X + b2 - tw, Y + to, 0, 1, -1, 0, ri);
    _Turn(w, outer, w.gx, w.gy);
    _Turn(w, inner, w.gx, w.gy);
    const Profile_Picture *rq = w.rq;
    if (rq->fill_colour >= 0) {
        int fx[42], fy[42], n = 0;
        for (int i = 0; i < 20; ++i, ++n)
            fx[n] = outer.x[i], fy[n] = outer.y[i];
        fx[n] = outer.x[0], fy[n++] = outer.y[0];
        fx[n] = inner.x[0], fy[n++] = inner.y[0];
        for (int i = 19; i >= 1; --i, ++n)
            fx[n] = inner.x[i], fy[n] = inner.y[i];
        fx[n] = inner.x[0], fy[n++] = inner.y[0];
        pxFgc(rq->fill_colour);
        pxFill(n, fx, fy);
    }
    Picture_Work outline_only = w;
    Profile_Picture no_fill = *rq;
    no_fill.fill_colour = -1;
    outline_only.rq = &no_fill;
    _Fill_And_Outline(outline_only, outer);
    if (rq->line_colour >= 0 && !(flags & PROFILE_PICTURE_NO_INNER_CONTOUR)) {
        pxFgc(Screen_Colours.black);
        _Trace(inner, rq->line_thickness < 3 ? rq->line_thickness : 1);
    }
    if (!p->rolled) {
        // The four inner corners, each with the wall overlap square toward the outside.
        _Plate_Weld(w, inner.x[2], inner.y[2], tw, -to);
        _Plate_Weld(w, inner.x[7], inner.y[7], tw, to);
        _Plate_Weld(w, inner.x[12], inner.y[12], -tw, to);
        _Plate_Weld(w, inner.x[17], inner.y[17], -tw, -to);
    }
}

// Round bar and tube: R at the top of the circle; never turned.
static void _Draw_Round(const Picture_Work &w, int flags) {
    const Profile_Picture *rq = w.rq;
    const int ro = Px(w, w.p->h / 2);
    const int cx = w.rx, cy = w.ry + ro;
    if (w.p->type == 2) {
        Draw_Pixel_Circle(cx, cy, ro, 32, rq->fill_colour, rq->line_thickness, rq->line_colour);
        return;
    }
    const int ri = ro - Px(w, w.p->t_w);
    const int solid = flags & PROFILE_PICTURE_NO_INNER_CONTOUR;
    if (rq->line_thickness < 3) {
        if (solid)
            Draw_Pixel_Circle(cx, cy, ro, 32, rq->fill_colour, rq->line_thickness, rq->line_colour);
        else
            Draw_Pixel_Ring(cx, cy, ro, ri, 32, rq->fill_colour, rq->line_thickness,
                            rq->line_colour);
        return;
    }
    Draw_Pixel_Circle(cx, cy, ro + rq->line_thickness / 2, 32, rq->fill_colour, rq->line_thickness,
                      rq->line_colour);
    Draw_Pixel_Circle(cx, cy, ro, 32, -1, 1, Screen_Colours.black);
    if (!solid)
        Draw_Pixel_Circle(cx, cy, ri, 32, w.background, 1, Screen_Colours.black);
}

// Angle: R at the heel, leg 1 (h, thickness tw) along +x, leg 2 (bo, thickness to) upward.
static void _Draw_Angle(const Picture_Work &w, int flags) {
    const Profile_Record *p = w.p;
    const int mx = w.rq->mirror_horizontally ? -1 : 1, my = w.rq->mirror_vertically ? -1 : 1;
    const int X = w.rx, Y = w.ry;
    const int l1 = Px(w, p->h), l2 = Px(w, p->b_fo), t1 = Px(w, p->t_w), t2 = Px(w, p->t_fo);
    const int rt = w.rt > 0.01 ? Px(w, w.rt) : 0;
    const int r1 = p->rolled ? Px(w, w.r1) : 0;
    Contour c;
    c.Add(X, Y - l2);
    c.Add(X, Y);
    c.Add(X + l1, Y);
    _Corner(c, X + l1, Y - t1, 0, 1, -1, 0, rt);
    _Corner(c, X + t2, Y - t1, 1, 0, 0, -1, r1);
    _Corner(c, X + t2, Y - l2, 0, 1, -1, 0, rt);
    for (int i = 0; i < c.n; ++i) {
        c.x[i] = X + mx * (c.x[i] - X);
        c.y[i] = Y + my * (c.y[i] - Y);
    }
    _Turn(w, c, X, Y);
    _Fill_And_Outline(w, c);
    if ((flags & PROFILE_PICTURE_LEG_NUMBERS) && p->kind == PROFILE_KIND_PARAMETRISED) {
        // Leg 2 between its tip's outer corner and the root arc's end, leg 1 between the heel
        // and its tip's inner corner.
        int tip_x = X + mx * l1, tip_y = Y - my * t1;
        Rotate_Pixel_Point(X, Y, &tip_x, &tip_y, w.a);
        const struct {
            int ax, ay, bx, by;
            const char *digit;
        } legs[2] = {{c.x[0], c.y[0], c.x[12], c.y[12], "2"}, {c.x[1], c.y[1], tip_x, tip_y, "1"}};
        for (const auto &leg : legs) {
            const int cx = (leg.ax + leg.bx) / 2, cy = (leg.ay + leg.by) / 2;
            pxCrcl(cx, cy, 6);
            pxBTxt(cx - 6, cy - 6, cx + 6, cy + 6, leg.digit, 1, 192);
        }
    }
    if (!p->rolled) {
        int kx = X + mx * t2, ky = Y - my * t1;
        Rotate_Pixel_Point(X, Y, &kx, &ky, w.a);
        _Plate_Weld(w, kx, ky, mx * t2, my * t1);
    }
}

// T and half I-section: R at the centre of the flange's top; mirrored vertically upside down.
static void _Draw_Tee(const Picture_Work &w) {
    const Profile_Record *p = w.p;
    const int my = w.rq->mirror_vertically ? -1 : 1;
    const int X = w.rx, Y = w.ry;
    const int bo2 = Px(w, p->b_fo / 2), tw2 = Px(w, p->t_w / 2);
    const int to = Px(w, p->t_fo), h = Px(w, p->h);
    const int rt = w.rt > 0.01 ? Px(w, w.rt) : 0;
    const int l1 = Px(w, w.r1);
    Contour c;
    c.Add(X - bo2, Y);
    _Corner(c, X - bo2, Y + to, 0, -1, 1, 0, rt);
    if (p->rolled)
        _Corner(c, X - tw2, Y + to, -1, 0, 0, 1, l1);
    else
        _Welded_Corner(c, X - tw2, Y + to, -1, 0, 0, 1, l1);
    c.Add(X - tw2, Y + h);
    for (int i = 11; i >= 0; --i)
        c.Add(2 * X - c.x[i], c.y[i]);
    for (int i = 0; i < c.n; ++i)
        c.y[i] = Y + my * (c.y[i] - Y);
    _Turn(w, c, X, Y);
    _Fill_And_Outline(w, c);
    if (p->rolled || l1 < 1)
        return;
    // Under the flange on both sides of the web (corners 8 and 15), above it when upside down.
    const double left = my > 0 ? M_PI : M_PI / 2, right = my > 0 ? 3 * M_PI / 2 : 0.0;
    Draw_Pixel_Wedge(c.x[8], c.y[8], l1, w.a + left, M_PI / 2, Screen_Colours.grey, 1,
                     w.rq->line_colour);
    Draw_Pixel_Wedge(c.x[15], c.y[15], l1, w.a + right, M_PI / 2, Screen_Colours.grey, 1,
                     w.rq->line_colour);
}

// Z: R at the centre of the web's top; the top flange runs left, the bottom flange right.
static void _Draw_Z(const Picture_Work &w) {
    const Profile_Record *p = w.p;
    const int X = w.rx, Y = w.ry;
    const int b2 = Px(w, p->b_fo / 2), tw2 = Px(w, p->t_w / 2), tw = Px(w, p->t_w);
    const int to = Px(w, p->t_fo), h = Px(w, p->h);
    const int rt = w.rt > 0.01 ? Px(w, w.rt) : 0;
    const int r1 = p->rolled ? Px(w, w.r1) : 0;
    Contour c;
    c.Add(X - b2, Y);
    c.Add(X + tw2, Y);
    _Corner(c, X + tw2, Y + h - to, 0, -1, 1, 0, r1);
    _Corner(c, X + b2, Y + h - to, -1, 0, 0, 1, rt);
    c.Add(X + b2, Y + h);
    c.Add(X - tw2, Y + h);
    _Corner(c, X - tw2, Y + to, 0, 1, -1, 0, r1);
    _Corner(c, X - b2, Y + to, 1, 0, 0, -1, rt);
    _Turn(w, c, w.gx, w.gy);
    _Fill_And_Outline(w, c);
    if (!p->rolled) {
        // The web's overlap with each flange, at the inner corners (corners 4 and 16).
        _Plate_Weld(w, c.x[16], c.y[16], -tw, -to);
        _Plate_Weld(w, c.x[4], c.y[4], tw, to);
    }
}

// Box girder: R at the centre of the top; two webs whose outer faces meet the top flange's
// underside at +-bo/2 and the bottom flange's top at +-bu/2, flanges overhanging by Uo and Uu.
// Outer contour of 12 corners, the hole of 4 filled in the background colour.
static void _Draw_Box_Girder(const Picture_Work &w, int flags) {
    const Profile_Record *p = w.p;
    const Profile_Picture *rq = w.rq;
    const int X = w.rx, Y = w.ry;
    const int bo2 = Px(w, p->b_fo / 2), bu2 = Px(w, p->b_fu / 2);
    const int uo = Px(w, p->b_uo), uu = Px(w, p->b_uu);
    const int to = Px(w, p->t_fo), tu = Px(w, p->t_fu), h = Px(w, p->h);
    // Inclination of the webs: positive when they close toward the bottom.
    const double web_height = p->h - p->t_fo - p->t_fu;
    const double alpha = web_height > 0.001 ? atan((p->b_fo - p->b_fu) / 2 / web_height) : 0.0;
    const double web = p->t_w / cos(alpha);
    const int ww = Px(w, web);
    Contour outer, hole;
    outer.Add(X - bo2 - uo, Y);
    outer.Add(X - bo2 - uo, Y + to);
    outer.Add(X - bo2, Y + to);
    outer.Add(X - bu2, Y + h - tu);
    outer.Add(X - bu2 - uu, Y + h - tu);
    outer.Add(X - bu2 - uu, Y + h);
    for (int i = 5; i >= 0; --i)
        outer.Add(2 * X - outer.x[i], outer.y[i]);
    hole.Add(X - bo2 + ww, Y + to);
    hole.Add(X - bu2 + ww, Y + h - tu);
    hole.Add(X + bu2 - ww, Y + h - tu);
    hole.Add(X + bo2 - ww, Y + to);
    _Turn(w, outer, w.gx, w.gy);
    _Turn(w, hole, w.gx, w.gy);
    if (rq->fill_colour >= 0) {
        pxFgc(rq->fill_colour);
        pxFill(outer.n, outer.x, outer.y);
        pxFgc(w.background);
        pxFill(hole.n, hole.x, hole.y);
    }
    Picture_Work outline_only = w;
    Profile_Picture no_fill = *rq;
    no_fill.fill_colour = -1;
    outline_only.rq = &no_fill;
    _Fill_And_Outline(outline_only, outer);
    if (rq->line_colour >= 0 && !(flags & PROFILE_PICTURE_NO_INNER_CONTOUR)) {
        pxFgc(Screen_Colours.black);
        _Trace(hole, rq->line_thickness < 3 ? rq->line_thickness : 1);
    }
    // The webs' fillet welds in the angles between flange and outer web face, each leg the
    // web's horizontal width; the flange side is the start.
    const struct {
        int corner;
        double start, span;
    } welds[4] = {{3, M_PI, alpha - M_PI / 2},
                  {8, 0.0, M_PI / 2 - alpha},
                  {2, M_PI, alpha + M_PI / 2},
                  {9, 0.0, -M_PI / 2 - alpha}};
    if (ww >= 1)
        for (const auto &weld : welds)
            Draw_Pixel_Wedge(outer.x[weld.corner], outer.y[weld.corner], ww, w.a + weld.start,
                             weld.span, Screen_Colours.grey, 1, rq->line_colour);
}

// Trapezoid: R at the centre of the top; a top plate carried by two inclined webs down to feet
// at +-bu/2, open at the bottom.
static void _Draw_Trapezoid(const Picture_Work &w) {
    const Profile_Record *p = w.p;
    const int X = w.rx, Y = w.ry;
    const double alpha = Calc_Web_Inclination(p);
    const int bo2 = Px(w, p->b_fo / 2), bu2 = Px(w, p->b_fu / 2);
    const int h = Px(w, p->h), to = Px(w, p->t_fo), ww = Px(w, p->t_w / cos(alpha));
    Contour c;
    c.Add(X - bo2, Y);
    c.Add(X - bu2, Y + h);
    c.Add(X - bu2 + ww, Y + h);
    c.Add(X - bo2 + ww - Px(w, p->t_fo * tan(alpha)), Y + to);
    for (int i = 3; i >= 0; --i)
        c.Add(2 * X - c.x[i], c.y[i]);
    _Turn(w, c, w.rx, w.ry);
    _Fill_And_Outline(w, c);
}

// Extent of the section in mm for the automatic scale.
static void _Extent(const Profile_Record *p, double *W, double *H) {
    *H = p->h;
    if (_Is_I_Section(p->type) || p->type == 17)
        *W = std::max(p->b_fo, p->b_fu);
    else if (p->type == 16)
        *W = std::max(2 * p->b_uo + p->b_fo, 2 * p->b_uu + p->b_fu);
    else if (p->type == 1)
        *W = p->t_w;
    else if (p->type == 2 || p->type == 9)
        *W = p->h;
    else if (p->type == 3) {
        *W = p->h;
        *H = p->b_fo;
    } else
        *W = p->b_fo;
}

static const unsigned char Dot_Rows[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

static void _Axis_Marks(const Picture_Work &w) {
    const Profile_Record *p = w.p;
    pxFgc(Screen_Colours.green);
    const int L = Round_To_Pixel(0.2 * std::max(p->b_fo, p->h) * w.s);
    if (p->type == 3) {
        Draw_Pixel_Arrow(w.gx, w.gy, L, "z", w.a);
        Draw_Pixel_Arrow(w.gx, w.gy, L, "y",
                         w.rq->mirror_vertically ? w.a - M_PI / 2 : w.a + M_PI / 2);
    } else {
        Draw_Pixel_Arrow(w.gx, w.gy, L, "y", w.a);
        Draw_Pixel_Arrow(w.gx, w.gy, L, "z", w.a + M_PI / 2);
    }
    pxText(w.gx + 4, w.gy, "S", 1);
    if (std::fabs(p->y_M) > 0.1 || std::fabs(p->z_M) > 0.1) {
        const double c = cos(w.a), s = sin(w.a);
        const int mx = (int)std::trunc(w.gx - p->y_M * w.s * c - p->z_M * w.s * s);
        const int my = (int)std::trunc(w.gy + p->z_M * w.s * c + p->y_M * w.s * s);
        pxText(mx + 4, my, "M", 1);
        pxMask(mx - 2, my - 2, mx + 2, my + 2, Dot_Rows, 1);
    }
}

void Draw_Profile_Picture(Profile_Picture *rq, int flags) {
    if (!rq || !rq->profile)
        return;
    Profile_Record *p = rq->profile;
    if (Prepare_Profile(p, nullptr, 0, "") != 0)
        return;
    if (!_Has_Picture(p->type))
        return;
    Picture_Work w{};
    w.rq = rq;
    w.p = p;
    w.background = rq->background_colour < 0 ? Screen_Colours.environment : rq->background_colour;
    Get_Profile_Weld_Legs(p, &w.r1, &w.r2, &w.rt);
    w.a = rq->angle * M_PI / 180.0;
    double W, H;
    _Extent(p, &W, &H);
    int saved;
    if (rq->scale < 0.001) {
        if (!(W >= 1 && H >= 1)) // also a NaN extent
            return;
        int left = rq->left, top = rq->top, right = rq->right, bottom = rq->bottom;
        const double sx = (right - 10 - (left + 10)) / W, sy = (bottom - 10 - (top + 10)) / H;
        if (sy > sx) {
            w.s = sx;
            bottom = top + 20 + Round_To_Pixel(sx * H);
        } else {
            w.s = sy;
            right = left + 20 + Round_To_Pixel(sy * W);
        }
        if (!(w.s > 0))
            return; // a window without room inside its margins
        pxQFgc(&saved);
        pxFgc(GetYRDColor(-21));
        pxRect(left, top, right, bottom);
        w.rx = left + 10;
        w.ry = top + 10;
        if (_Is_I_Section(p->type) || p->type == 8 || p->type == 2 || p->type == 9 ||
            p->type == 14 || p->type == 11 || p->type == 15 || p->type == 16 || p->type == 17)
            w.rx += Px(w, W / 2);
        else if (p->type == 6 || p->type == 12)
            w.ry += Px(w, p->h / 2);
        if (p->type == 3 && !rq->mirror_vertically)
            w.ry += Px(w, p->b_fo);
        if ((p->type == 11 || p->type == 15) && rq->mirror_vertically)
            w.ry += Px(w, p->h);
    } else {
        pxQFgc(&saved);
        w.s = rq->scale;
        w.rx = rq->left;
        w.ry = rq->top;
    }
    // Centroid point from the section's top-left corner E.
    int ex = w.rx, ey = w.ry;
    if (p->type == 6 || p->type == 12)
        ey -= Px(w, p->h / 2);
    else if (p->type == 11 || p->type == 15) {
        ex -= Px(w, p->b_fo / 2);
        if (rq->mirror_vertically)
            ey -= Px(w, p->h);
    } else if (p->type != 1)
        ex -= Px(w, W / 2);
    w.gx = ex - Px(w, p->y_s);
    w.gy = ey + Px(w, p->z_s);
    if (p->type == 3) {
        const int dy = Px(w, p->y_s);
        w.gx = w.rx + Px(w, p->h) - Px(w, p->z_s);
        w.gy = rq->mirror_vertically ? w.ry - dy : w.ry + dy;
    } else if (p->type == 14 || p->type == 17) {
        w.gx = w.rx;
        w.gy = w.ry + Px(w, p->z_s);
    }

    if (_Is_I_Section(p->type)) {
        _Draw_I_Section(w);
        if (rq->stiffener_count > 0 && rq->stiffener_plate && rq->stiffener_plate->t >= 0.1)
            _Draw_Stiffeners(w);
        if (rq->web_plate_count > 0 && rq->web_plate)
            _Draw_Web_Plates(w);
    } else if (p->type == 1)
        _Draw_Flat_Bar(w);
    else if (p->type == 6 || p->type == 12)
        _Draw_Channel(w);
    else if (p->type == 8)
        _Draw_Hollow_Rectangle(w, flags);
    else if (p->type == 3)
        _Draw_Angle(w, flags);
    else if (p->type == 11 || p->type == 15)
        _Draw_Tee(w);
    else if (p->type == 14)
        _Draw_Z(w);
    else if (p->type == 16)
        _Draw_Box_Girder(w, flags);
    else if (p->type == 17)
        _Draw_Trapezoid(w);
    else
        _Draw_Round(w, flags);
    if (rq->show_axes)
        _Axis_Marks(w);
    pxFgc(saved);
}
