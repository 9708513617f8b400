// Profile sketch: set-up (embedded or standalone), the outline of each section type with
// its welds, web plates and ribs of I-shaped sections, dimensions, axes and marks.
#include "profile/profile_sketch.h"

#include <cmath>
#include <cstring>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "oli/arcs.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/symbols.h"
#include "oli/texts.h"
#include "platform/ruvogrft.h"

static const double Pi = 3.14159265358979323846;
static const double Degree = 0.017453292519943295;

static double Page_Height = 5.0;

// Section families by type code.
enum Family {
    // Result for a type code without a drawing routine; Draw_Sketch_Profile and
    // Make_Profile_Outline both refuse such a profile.
    NONE,
    FLAT,
    ROUND,
    ANGLE,
    I_SHAPE,
    CHANNEL,
    HOLLOW_RECT,
    TUBE,
    TEE,
    ZED,
    BOX,
    TRAPEZOID
};

// Several type codes share one outline routine, so what follows branches on the family and leaves
// differences such as rolled or welded to the record's own fields. A new code must be entered here
// before it can be drawn.
static Family _Family(int type) {
    switch (type) {
    case 1:
        return FLAT;
    case 2:
        return ROUND;
    case 3:
        return ANGLE;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        return I_SHAPE;
    case 6:
    case 12:
        return CHANNEL;
    case 8:
        return HOLLOW_RECT;
    case 9:
        return TUBE;
    case 11:
    case 15:
        return TEE;
    case 14:
        return ZED;
    case 16:
        return BOX;
    case 17:
        return TRAPEZOID;
    default:
        return NONE;
    }
}

// A cleared request has scale 0, which selects the standalone sketch, and fill slot 0, which still
// fills (with pattern 0). A caller who wants no fill has to set the slot to a negative value
// afterwards. A null pointer is ignored.
void Clear_Profile_Sketch_Request(Profile_Sketch_Request *request) {
    if (request)
        memset(request, 0, sizeof *request);
}

// The cast drops the fraction, so 7.9 gives a page height of 7. The value is shared by all later
// standalone sketches until it is set again or Reset_Profile_Sketch restores 5.
void Set_Profile_Sketch_Height(double height) {
    Page_Height = (double)(int)height;
}

void Reset_Profile_Sketch(void) {
    Page_Height = 5.0;
}

// While Make_Profile_Outline builds a list the outline routines hand their points (turned)
// here instead of drawing them.
struct Outline_Capture {
    // active diverts the points, inner asks for the inner contour instead of the outer one, and
    // found tells a stored contour from one that does not exist for the section.
    int active, inner, found;
    // Arrays owned by the caller of Make_Profile_Outline; max is their capacity and count the
    // number of points stored.
    double *x, *y;
    int max, count;
};
// One static instance serves every outline routine, so two outlines cannot be collected at the
// same time.
static Outline_Capture Capture;

// A contour longer than the arrays is cut off, not refused: 44 points into room for 20 stores the
// first 20 and still sets found.
static void _Capture(int n, const double *x, const double *y) {
    int m = n < Capture.max ? n : Capture.max;
    for (int i = 0; i < m; ++i)
        Capture.x[i] = x[i], Capture.y[i] = y[i];
    Capture.count = m;
    Capture.found = 1;
}

namespace {

// What one drawing needs besides the request.
struct Sketch {
    const Profile_Sketch_Request *rq;
    const Profile_Record *p;
    Family family;
    // x0, y0 is also the pivot of the rotation. The routines build their points unturned around it
    // and turn them by angle just before output.
    double x0, y0, s, angle; // origin, scale, angle in radians
    double r1, r2, r3;       // upper and lower weld leg or root radius, toe radius
    // A negative fill_slot leaves the section unfilled.
    int fill_slot, fill_pattern, pen, outline;
    int flags;
    // Stays 0 while the outline is drawn and is set just before the dimensions, where the channel
    // reads it.
    int axes_mode;
};

// The three inner points of the quarter circle of radius r about c, from a towards b; with
// round off (welded, or no radius) all three on the corner.
void Rounding(double *x, double *y, double ax, double ay, double bx, double by, double cx,
              double cy, double r, int round, double corner_x, double corner_y) {
    // The three points are written in either case, so the point count and the indices of an
    // outline do not depend on whether its corners are rounded.
    if (!round || r <= 0.0) {
        for (int j = 0; j < 3; ++j)
            x[j] = corner_x, y[j] = corner_y;
        return;
    }
    double a1 = atan2(ay - cy, ax - cx), a2 = atan2(by - cy, bx - cx);
    double sweep = a2 - a1;
    // Brings the sweep into -Pi..Pi so that the arc takes the short way. From 170 to -170 degrees
    // the raw difference is -340; adding 360 gives the wanted 20.
    while (sweep > Pi)
        sweep -= 2 * Pi;
    while (sweep < -Pi)
        sweep += 2 * Pi;
    for (int j = 0; j < 3; ++j) {
        // The callers store the end points a and b themselves, so the three points lie at 1/4, 2/4
        // and 3/4 of the sweep: 22.5, 45 and 67.5 degrees into a quarter circle.
        double t = a1 + sweep * (j + 1) / 4.0;
        x[j] = cx + r * cos(t);
        y[j] = cy + r * sin(t);
    }
}

// Turns x and y in place, so a caller that needs unturned points afterwards, for example for weld
// marks, must copy them before the call. The routine then captures, or fills and strokes, the
// closed polygon.
void Outline(const Sketch &k, int n, double *x, double *y, int edges) {
    Rotate_Sketch_Points(x, y, n, k.x0, k.y0, k.angle);
    if (Capture.active) {
        // Sections drawn through this routine have a single contour. A request for the inner one
        // stores nothing, found stays 0 and Make_Profile_Outline reports failure.
        if (!Capture.inner)
            _Capture(n, x, y);
        return;
    }
    if (k.fill_slot >= 0) {
        Set_Sketch_Colour(k.fill_slot);
        Set_Fill_Pattern(k.fill_pattern);
        Draw_Filled_Polygon(n, x, y);
    }
    if (edges)
        for (int i = 0; i < n; ++i)
            Draw_Sketch_Line(x[(i + n - 1) % n], y[(i + n - 1) % n], x[i], y[i], k.outline, k.pen);
}

// Expects an unturned corner and turns it here; start is likewise given for the unturned section
// and gets k.angle added. Passing points that Outline has already turned would rotate them twice.
void Weld_Triangle(const Sketch &k, double x, double y, double leg, double start) {
    double px = x, py = y;
    Rotate_Sketch_Point(&px, &py, k.x0, k.y0, k.angle);
    Draw_Sketch_Triangle_Mark(px, py, leg, start + k.angle, Pi / 2, Sketch_Grey, 1, k.outline);
}

// Builds the -x half as points 0 to 21 from y0 to y0 + h, mirrors it to 44 points and hands them
// to Outline. Points 1 to 5 and 16 to 20 are the flange toes, 6 to 10 and 11 to 15 the web roots.
// The welds rely on these fixed indices.
void Draw_I_Shape(const Sketch &k) {
    const Profile_Record &p = *k.p;
    double x0 = k.x0, y0 = k.y0, h = p.h, tw = p.t_w, bo = p.b_fo, to = p.t_fo, bu = p.b_fu,
           tu = p.t_fu, r1 = k.r1, r2 = k.r2, r3 = k.r3 > 0.01 ? k.r3 : 0.0;
    int rolled = p.rolled;
    double x[44], y[44];
    x[0] = x0 - bo / 2, y[0] = y0;
    if (r3 > 0) {
        x[1] = x0 - bo / 2, y[1] = y0 + to - r3;
        x[5] = x0 - bo / 2 + r3, y[5] = y0 + to;
        // The zero corner is not used, because r3 is positive in this branch; sharp toes are
        // handled by the else branch, which puts all five points on the corner.
        Rounding(x + 2, y + 2, x[1], y[1], x[5], y[5], x0 - bo / 2 + r3, y0 + to - r3, r3, 1, 0, 0);
    } else {
        for (int i = 1; i <= 5; ++i)
            x[i] = x0 - bo / 2, y[i] = y0 + to;
    }
    // Leg points of the first root. With x0 = y0 = 0, tw = 10, to = 15 and r1 = 5 they are (-10,
    // 15) on the flange and (-5, 20) on the web; the fillet's centre is (-10, 20) and the sharp
    // corner (-5, 15).
    x[6] = x0 - tw / 2 - r1, y[6] = y0 + to;
    x[10] = x0 - tw / 2, y[10] = y0 + to + r1;
    Rounding(x + 7, y + 7, x[6], y[6], x[10], y[10], x0 - tw / 2 - r1, y0 + to + r1, r1, rolled,
             x0 - tw / 2, y0 + to);
    x[11] = x0 - tw / 2, y[11] = y0 + h - tu - r2;
    x[15] = x0 - tw / 2 - r2, y[15] = y0 + h - tu;
    Rounding(x + 12, y + 12, x[11], y[11], x[15], y[15], x0 - tw / 2 - r2, y0 + h - tu - r2, r2,
             rolled, x0 - tw / 2, y0 + h - tu);
    if (r3 > 0) {
        x[16] = x0 - bu / 2 + r3, y[16] = y0 + h - tu;
        x[20] = x0 - bu / 2, y[20] = y0 + h - tu + r3;
        Rounding(x + 17, y + 17, x[16], y[16], x[20], y[20], x0 - bu / 2 + r3, y0 + h - tu + r3, r3,
                 1, 0, 0);
    } else {
        for (int i = 16; i <= 20; ++i)
            x[i] = x0 - bu / 2, y[i] = y0 + h - tu;
    }
    x[21] = x0 - bu / 2, y[21] = y0 + h;
    // Mirrored points are stored backwards so that the outline continues round the section. Point
    // i pairs with 43 - i, which is why the root corners 8 and 13 meet 35 and 30 below.
    for (int i = 0; i < 22; ++i)
        x[43 - i] = 2 * x0 - x[i], y[43 - i] = y[i];
    // Outline turns x and y in place while Weld_Triangle turns its own points, so the weld corners
    // are kept unturned here.
    double plain_x[44], plain_y[44];
    memcpy(plain_x, x, sizeof x);
    memcpy(plain_y, y, sizeof y);
    Outline(k, 44, x, y, 1);
    // In a welded section points 8 and 35 lie exactly on the two root corners, so the line between
    // them is the joint of web and flange; 13 and 30 do the same at the other flange. These lines
    // use the turned points, because Draw_Sketch_Line gets no angle.
    if (!rolled) {
        Draw_Sketch_Line(x[8], y[8], x[35], y[35], k.outline, k.pen);
        // A butt-welded flange keeps its joint line but gets no fillet triangles, and neither does
        // one with a leg near zero.
        if (!p.butt_o && r1 >= 0.001) {
            Weld_Triangle(k, plain_x[8], plain_y[8], r1, Pi);
            Weld_Triangle(k, plain_x[35], plain_y[35], r1, 3 * Pi / 2);
        }
        Draw_Sketch_Line(x[13], y[13], x[30], y[30], k.outline, k.pen);
        if (!p.butt_u && r2 >= 0.001) {
            Weld_Triangle(k, plain_x[13], plain_y[13], r2, Pi / 2);
            Weld_Triangle(k, plain_x[30], plain_y[30], r2, 0.0);
        }
    }
}

// Web plates beside the web of an I-shaped section: on the -x side, and mirrored when the
// switch is not 1.
void Draw_Web_Plates(const Sketch &k) {
    // Works on the section already drawn, from its unturned dimensions, and turns its points
    // itself. The record must be present; Draw_Sketch_Profile checks that before calling.
    const Profile_Sketch_Request &rq = *k.rq;
    const Profile_Record &p = *k.p;
    // A plate record without a usable thickness falls back to the web thickness.
    double tp = rq.web_plate_record->t > 0.1 ? rq.web_plate_record->t : p.t_w;
    // Straight part of the web, without flanges and root legs. With h = 300, both flanges 10 and
    // both legs 5 it is 270; a plate 200 long then starts (270 - 200) / 2 = 35 further in, so that
    // it is centred on this part.
    double hf = p.h - p.t_fo - p.t_fu - k.r1 - k.r2;
    double hp = hf, top = k.y0 + p.t_fo + k.r1;
    if (rq.web_plate_record->l >= 0.1) {
        hp = rq.web_plate_record->l;
        top += (hf - hp) / 2;
    }
    double weld = rq.web_plate_weld_size;
    // Without a given size the fillet throat is tp / sqrt(2). The mark is drawn with leg sqrt(2) *
    // weld, so the default leg equals the plate thickness: 10 gives a throat of 7.07 and a leg of
    // 10.
    if (weld < 0.1)
        weld = rq.web_plate_weld_kind == 2 ? tp : tp / sqrt(2.0);
    for (int side = 0; side < (rq.web_plate == 1 ? 1 : 2); ++side) {
        double dir = side == 0 ? -1.0 : 1.0;
        double xw = k.x0 + dir * p.t_w / 2, xo = xw + dir * tp;
        // Points 0 and 3 lie on the web face, 1 and 2 on the outer face, so edge 3 to 0 is the
        // contact line that is stroked again in black over the grey.
        double x[4] = {xw, xo, xo, xw}, y[4] = {top, top, top + hp, top + hp};
        Rotate_Sketch_Points_4(x, y, k.x0, k.y0, k.angle);
        Begin_Graphic_Group();
        Set_Sketch_Colour(Sketch_Light_Grey);
        Set_Fill_Pattern(Sketch_Fill_1);
        Draw_Filled_Polygon(4, x, y);
        for (int i = 0; i < 4; ++i)
            Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], Sketch_Grey, 1);
        Draw_Sketch_Line(x[3], y[3], x[0], y[0], Sketch_Black, 1);
        End_Graphic_Group();
        // Welds at both ends of the plate.
        for (int end = 0; end < 2; ++end) {
            double ye = end == 0 ? top : top + hp;
            double px = xw, py = ye;
            Rotate_Sketch_Point(&px, &py, k.x0, k.y0, k.angle);
            // Start angles of the quarter triangles (0 +x, pi/2 -y, pi -x, 3pi/2 +y):
            // inside the plate or web, or outside the plate in the corner against the web.
            if (rq.web_plate_weld_kind == 2) {
                // Inside the plate (towards dir) and inside the web (against dir).
                double in_plate = end == 0 ? (dir < 0 ? Pi : 3 * Pi / 2) : (dir < 0 ? Pi / 2 : 0);
                // For the plate on the -x side at its first end the quarter starts at +y and
                // reaches +x, which is the web's material next to that corner.
                double in_web = end == 0 ? (dir < 0 ? 3 * Pi / 2 : Pi) : (dir < 0 ? 0 : Pi / 2);
                Draw_Sketch_Triangle_Mark(px, py, tp, in_plate + k.angle, Pi / 2, Sketch_Grey, 1,
                                          k.outline);
                // The web part of the mark takes the web thickness as its leg and the plate part
                // above the plate thickness, so the two triangles meet at the corner with
                // different sizes.
                if (p.t_w >= 0.001)
                    Draw_Sketch_Triangle_Mark(px, py, p.t_w, in_web + k.angle, Pi / 2, Sketch_Grey,
                                              1, k.outline);
            } else {
                double outside = end == 0 ? (dir < 0 ? Pi / 2 : 0.0) : (dir < 0 ? Pi : 3 * Pi / 2);
                Draw_Sketch_Triangle_Mark(px, py, sqrt(2.0) * weld, outside + k.angle, Pi / 2,
                                          Sketch_Grey, 1, k.outline);
            }
        }
    }
}

// Stiffener ribs between the flanges on both sides of the web, coped at the corners.
void Draw_Ribs(const Sketch &k) {
    // Builds one 12-point rib per side of the web, with five points for each of its two web
    // corners. Like the web plates it starts from unturned dimensions and turns its own points.
    const Profile_Sketch_Request &rq = *k.rq;
    const Profile_Record &p = *k.p;
    double hc = p.h - p.t_fo - p.t_fu;
    // A recorded length counts only between 0.1 and the clear height hc; otherwise the rib fills
    // the whole height between the flanges.
    double L = rq.rib_record->l >= 0.1 && rq.rib_record->l <= hc ? rq.rib_record->l : hc;
    // Default width is the outstand of the narrower flange, so the rib does not project: flanges
    // of 200 and 180 with a web of 10 give (180 - 10) / 2 = 85.
    double w = rq.rib_record->b >= 0.1 ? rq.rib_record->b : (fmin(p.b_fo, p.b_fu) - p.t_w) / 2;
    double co = rq.rib_cope, cu = rq.rib_cope;
    // Without a given cope each end gets 1.5 times its own weld leg or root radius, so a leg of 8
    // gives a cope of 12. The two ends can differ when the legs do.
    if (rq.rib_cope <= 0.001)
        co = 1.5 * k.r1, cu = 1.5 * k.r2;
    double ya = k.y0 + p.t_fo, yb = k.y0 + p.h - p.t_fu;
    // A shorter rib stays attached to one flange, the far one for rib_side 0 and the near one
    // otherwise. Its length is limited so that the free end keeps the cope's distance from the
    // other flange. With ya = 10, yb = 290 and L = 150, side 0 moves ya to 140.
    if (L < hc - 0.1) {
        if (rq.rib_side == 0)
            ya = yb - fmin(L, hc - co);
        else
            yb = ya + fmin(L, hc - cu);
    }
    double sqrt2 = sqrt(2.0);
    for (int side = 0; side < 2; ++side) {
        double dir = side == 0 ? -1.0 : 1.0;
        double xw = k.x0 + dir * p.t_w / 2;
        double x[12], y[12];
        // A cope is a quarter circle about the corner; without one, a welded section's
        // rib is chamfered along the weld and a rolled one follows the root fillet.
        auto corner = [&](double *cx, double *cy, double c, double yf, double ydir, double throat,
                          int upper) {
            // cx[0], cy[0] the point on the flange side, cx[4], cy[4] on the web side.
            if (c > 0.1) {
                // The arc is centred on the corner of web and flange itself, so the quarter disc
                // is cut out of the rib.
                cx[0] = xw + dir * c, cy[0] = yf;
                cx[4] = xw, cy[4] = yf + ydir * c;
                Rounding(cx + 1, cy + 1, cx[0], cy[0], cx[4], cy[4], xw, yf, c, 1, 0, 0);
            } else if (!p.rolled) {
                // Reached for copes up to 0.1. The weld leg follows from the throat by sqrt(2), so
                // a throat of 5 gives a chamfer of 7.07; the three points between its ends just
                // keep the corner at five points.
                double leg = sqrt2 * throat;
                cx[0] = xw + dir * leg, cy[0] = yf;
                cx[4] = xw, cy[4] = yf + ydir * leg;
                for (int j = 1; j <= 3; ++j)
                    cx[j] = cx[0] + (cx[4] - cx[0]) * j / 4,
                    cy[j] = cy[0] + (cy[4] - cy[0]) * j / 4;
            } else {
                // Here the centre lies r away from both web and flange, outside the corner, so the
                // rib edge follows the root fillet of the rolled section.
                double r = p.r;
                cx[0] = xw + dir * r, cy[0] = yf;
                cx[4] = xw, cy[4] = yf + ydir * r;
                Rounding(cx + 1, cy + 1, cx[0], cy[0], cx[4], cy[4], xw + dir * r, yf + ydir * r, r,
                         1, xw, yf);
            }
            (void)upper;
        };
        double ux[5], uy[5], lx[5], ly[5];
        corner(ux, uy, co, ya, 1.0, p.a_o, 1);
        corner(lx, ly, cu, yb, -1.0, p.a_u, 0);
        x[0] = xw + dir * w, y[0] = ya;
        for (int j = 0; j < 5; ++j)
            x[1 + j] = ux[j], y[1 + j] = uy[j];
        // The second corner is entered backwards, web side first, so that the ring runs from the
        // first corner along the web to the second and out again without crossing itself.
        for (int j = 0; j < 5; ++j)
            x[6 + j] = lx[4 - j], y[6 + j] = ly[4 - j];
        x[11] = xw + dir * w, y[11] = yb;
        Rotate_Sketch_Points(x, y, 12, k.x0, k.y0, k.angle);
        Begin_Graphic_Group();
        Set_Sketch_Colour(Sketch_Pale_Grey);
        Set_Fill_Pattern(Sketch_Fill_1);
        Draw_Filled_Polygon(12, x, y);
        for (int i = 0; i < 12; ++i)
            Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 12], y[(i + 1) % 12], Sketch_Grey, 1);
        Draw_Sketch_Line(x[1], y[1], x[2], y[2], Sketch_Black, k.pen);
        Draw_Sketch_Line(x[3], y[3], x[4], y[4], Sketch_Black, k.pen);
        End_Graphic_Group();
    }
}

void Draw_Flat(const Sketch &k) {
    // x0, y0 is a corner of the flat, not its middle. flip_x makes the thickness negative, which
    // puts the plate on the -x side of x0: with t_w = 10 it covers x0 - 10 to x0.
    double t = k.rq->flip_x ? -k.p->t_w : k.p->t_w, h = k.p->h;
    double x[4] = {k.x0, k.x0, k.x0 + t, k.x0 + t}, y[4] = {k.y0, k.y0 + h, k.y0 + h, k.y0};
    Outline(k, 4, x, y, 1);
}

// h is the diameter, and the origin lies on the circle at its lowest y; the centre half a diameter
// away is turned about that origin. Circles bypass Outline and so handle capturing themselves.
void Draw_Round(const Sketch &k, int tube) {
    double d = k.p->h, cx = k.x0, cy = k.y0 + d / 2;
    Rotate_Sketch_Point(&cx, &cy, k.x0, k.y0, k.angle);
    if (Capture.active) {
        // A solid bar has no inner contour; returning with found still 0 makes
        // Make_Profile_Outline report that.
        if (Capture.inner && !tube)
            return;
        // Captured circles become 32 points at steps of 11.25 degrees. A tube with h = 100 and t_w
        // = 5 gives radius 50 outside and 45 inside.
        double r = Capture.inner ? d / 2 - k.p->t_w : d / 2, x[32], y[32];
        for (int i = 0; i < 32; ++i)
            x[i] = cx + r * cos(i * Pi / 16), y[i] = cy + r * sin(i * Pi / 16);
        _Capture(32, x, y);
        return;
    }
    if (k.fill_slot >= 0) {
        Set_Sketch_Colour(k.fill_slot);
        Set_Fill_Pattern(k.fill_pattern);
        if (tube)
            Draw_Filled_Ring(cx, cy, d, d - 2 * k.p->t_w);
        else
            Draw_Filled_Circle(cx, cy, d);
    }
    Set_Sketch_Colour(k.outline);
    // Draw_Arc takes no pen argument, unlike Draw_Sketch_Line, so the pen is written to the block
    // beforehand. A negative pen leaves the current one in force.
    if (k.pen >= 0)
        Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", k.pen);
    Draw_Arc(cx, cy, d, 0.0, 360.0);
    // The flag suppresses the inner stroke only; the fill above is a ring either way.
    if (tube && !(k.flags & PROFILE_SKETCH_NO_INNER))
        Draw_Arc(cx, cy, d - 2 * k.p->t_w, 0.0, 360.0);
}

// Mirror helpers of the outlines.
void Mirror_X(double *x, int n, double x0) {
    // Mirrors in place about the unturned axis x0, so it has to run before the points are rotated;
    // the same holds for Mirror_Y.
    for (int i = 0; i < n; ++i)
        x[i] = 2 * x0 - x[i];
}

void Mirror_Y(double *y, int n, double y0) {
    for (int i = 0; i < n; ++i)
        y[i] = 2 * y0 - y[i];
}

// Expects an unturned corner, like Weld_Triangle, and turns its own copies of x and y. Marks with
// a leg under 0.001 are dropped.
void Right_Triangle_Mark(const Sketch &k, double x, double y, int kind, double dx, double dy) {
    if (dx < 0.001 || dy < 0.001)
        return;
    Rotate_Sketch_Point(&x, &y, k.x0, k.y0, k.angle);
    Draw_Sketch_Right_Triangle(kind, x, y, dx, dy, k.angle, Sketch_Grey, k.outline);
}

// The origin is the outer heel. One leg runs along +x with length h and thickness t_w, the other
// towards -y with length b_fo and thickness t_fo, until a flip mirrors them.
void Draw_Angle(const Sketch &k) {
    const Profile_Record &p = *k.p;
    double x0 = k.x0, y0 = k.y0, l1 = p.h, t1 = p.t_w, l2 = p.b_fo, t2 = p.t_fo;
    double r1 = k.r1, r3 = k.r3 > 0.01 ? k.r3 : 0.0;
    int rolled = p.rolled;
    double x[18], y[18];
    x[0] = x0, y[0] = y0 - l2;
    x[1] = x0, y[1] = y0;
    x[2] = x0 + l1, y[2] = y0;
    x[3] = x0 + l1, y[3] = y0 - t1 + r3;
    x[7] = x0 + l1 - r3, y[7] = y0 - t1;
    // Rounding gets the true corner here, so with r3 = 0 the toe points collapse onto it and no
    // separate branch is needed.
    Rounding(x + 4, y + 4, x[3], y[3], x[7], y[7], x0 + l1 - r3, y0 - t1 + r3, r3, 1, x0 + l1,
             y0 - t1);
    x[8] = x0 + t2 + r1, y[8] = y0 - t1;
    x[12] = x0 + t2, y[12] = y0 - t1 - r1;
    Rounding(x + 9, y + 9, x[8], y[8], x[12], y[12], x0 + t2 + r1, y0 - t1 - r1, r1, rolled,
             x0 + t2, y0 - t1);
    x[13] = x0 + t2, y[13] = y0 - l2 + r3;
    x[17] = x0 + t2 - r3, y[17] = y0 - l2;
    Rounding(x + 14, y + 14, x[13], y[13], x[17], y[17], x0 + t2 - r3, y0 - l2 + r3, r3, 1, x0 + t2,
             y0 - l2);
    double lx[2] = {x0 + t2 / 2, x0 + l1 / 2}, ly[2] = {y0 - l2 / 2, y0 - t1 / 2};
    // Outline and label positions are mirrored together, and before any turning, since the mirror
    // axes pass through the unturned origin.
    if (k.rq->flip_y)
        Mirror_Y(y, 18, y0), Mirror_Y(ly, 2, y0);
    if (k.rq->flip_x)
        Mirror_X(x, 18, x0), Mirror_X(lx, 2, x0);
    // Point 10 is the middle of the root and coincides with the inner corner when the section is
    // welded. It is saved after mirroring but before Outline turns it, which is the state
    // Right_Triangle_Mark expects.
    double inner_x = x[10], inner_y = y[10];
    Outline(k, 18, x, y, 1);
    if (k.flags & PROFILE_SKETCH_LEG_LABELS) {
        Rotate_Sketch_Points(lx, ly, 2, x0, y0, k.angle);
        Set_Sketch_Colour(k.outline);
        Draw_Aligned_Rotated_Text(lx[0], ly[0], "2");
        Draw_Aligned_Rotated_Text(lx[1], ly[1], "1");
    }
    if (!rolled && p.a_o > 0.1)
        Right_Triangle_Mark(k, inner_x, inner_y, k.rq->flip_y ? 3 : 0, t2, t1);
}

// The flange starts at y0 and the web ends at y0 + h; flip_y puts the whole tee on the -y side of
// the origin. Points 0 to 11 are the -x half, mirrored backwards to make 24.
void Draw_Tee(const Sketch &k) {
    const Profile_Record &p = *k.p;
    double x0 = k.x0, y0 = k.y0, h = p.h, tw = p.t_w, b = p.b_fo, tf = p.t_fo;
    double r1 = k.r1, r3 = k.r3 > 0.01 ? k.r3 : 0.0;
    int rolled = p.rolled;
    double x[24], y[24];
    x[0] = x0 - b / 2, y[0] = y0;
    x[1] = x0 - b / 2, y[1] = y0 + tf - r3;
    x[5] = x0 - b / 2 + r3, y[5] = y0 + tf;
    Rounding(x + 2, y + 2, x[1], y[1], x[5], y[5], x0 - b / 2 + r3, y0 + tf - r3, r3, 1, x0 - b / 2,
             y0 + tf);
    x[6] = x0 - tw / 2 - r1, y[6] = y0 + tf;
    x[10] = x0 - tw / 2, y[10] = y0 + tf + r1;
    Rounding(x + 7, y + 7, x[6], y[6], x[10], y[10], x0 - tw / 2 - r1, y0 + tf + r1, r1, rolled,
             x0 - tw / 2, y0 + tf);
    x[11] = x0 - tw / 2, y[11] = y0 + h;
    for (int j = 0; j < 12; ++j)
        x[12 + j] = 2 * x0 - x[11 - j], y[12 + j] = y[11 - j];
    if (k.rq->flip_y)
        Mirror_Y(y, 24, y0);
    // Points 8 and 15 are the two root corners of a welded tee, kept unturned for Weld_Triangle;
    // the joint line below uses the turned ones.
    double cx[2] = {x[8], x[15]}, cy[2] = {y[8], y[15]};
    Outline(k, 24, x, y, 1);
    if (!rolled) {
        Draw_Sketch_Line(x[8], y[8], x[15], y[15], k.outline, k.pen);
        if (r1 >= 0.001) {
            // Mirroring moves the web from the +y to the -y side of the flange, so the quarter
            // triangles need other start angles: the -x weld goes from Pi to Pi / 2, the other
            // from 3 * Pi / 2 to 0.
            int flipped = k.rq->flip_y;
            Weld_Triangle(k, cx[0], cy[0], r1, flipped ? Pi / 2 : Pi);
            Weld_Triangle(k, cx[1], cy[1], r1, flipped ? 0.0 : 3 * Pi / 2);
        }
    }
}

// The origin lies on the back of the web at half height, so the section spans y0 - h / 2 to y0 + h
// / 2. _Extent, _Reference and _Dimensions rely on the same convention.
void Draw_Channel(const Sketch &k) {
    const Profile_Record &p = *k.p;
    double x0 = k.x0, y0 = k.y0, h = p.h, tw = p.t_w, b = p.b_fo, tf = p.t_fo;
    double r1 = k.r1, r3 = k.r3 > 0.01 ? k.r3 : 0.0;
    int rolled = p.rolled;
    double x[24], y[24], yl = y0 - h / 2;
    x[0] = x0 + tw, y[0] = yl + tf + r1;
    x[4] = x0 + tw + r1, y[4] = yl + tf;
    Rounding(x + 1, y + 1, x[0], y[0], x[4], y[4], x0 + tw + r1, yl + tf + r1, r1, rolled, x0 + tw,
             yl + tf);
    x[5] = x0 + b - r3, y[5] = yl + tf;
    x[9] = x0 + b, y[9] = yl + tf - r3;
    Rounding(x + 6, y + 6, x[5], y[5], x[9], y[9], x0 + b - r3, yl + tf - r3, r3, 1, x0 + b,
             yl + tf);
    x[10] = x0 + b, y[10] = yl;
    x[11] = x0, y[11] = yl;
    x[12] = x0, y[12] = y0 + h / 2;
    x[13] = x0 + b, y[13] = y0 + h / 2;
    // The second flange mirrors the first about y0 in reverse order, so point 14 + j comes from 9
    // - j; the root middle 2 therefore reappears as 21.
    for (int j = 0; j < 10; ++j)
        x[14 + j] = x[9 - j], y[14 + j] = 2 * y0 - y[9 - j];
    if (k.rq->flip_x)
        Mirror_X(x, 24, x0);
    double c2x = x[2], c2y = y[2], c21x = x[21], c21y = y[21];
    if (!rolled) // the corners themselves
        c2x = x[1], c2y = y[1], c21x = x[22], c21y = y[22];
    Outline(k, 24, x, y, 1);
    if (!rolled && p.a_o > 0.1) {
        Right_Triangle_Mark(k, c2x, c2y, 3, tw, tf);
        Right_Triangle_Mark(k, c21x, c21y, 0, tw, tf);
    }
}

// b_fo is the overall width over both flanges: one reaches from the web to x0 - b / 2 at y0, the
// other to x0 + b / 2 at y0 + h.
void Draw_Zed(const Sketch &k) {
    const Profile_Record &p = *k.p;
    double x0 = k.x0, y0 = k.y0, h = p.h, tw = p.t_w, b = p.b_fo, tf = p.t_fo;
    double r1 = k.r1, r3 = k.r3 > 0.01 ? k.r3 : 0.0;
    int rolled = p.rolled;
    double x[24], y[24];
    x[0] = x0 - tw / 2, y[0] = y0 + tf + r1;
    x[4] = x0 - tw / 2 - r1, y[4] = y0 + tf;
    Rounding(x + 1, y + 1, x[0], y[0], x[4], y[4], x0 - tw / 2 - r1, y0 + tf + r1, r1, rolled,
             x0 - tw / 2, y0 + tf);
    x[5] = x0 - b / 2 + r3, y[5] = y0 + tf;
    x[9] = x0 - b / 2, y[9] = y0 + tf - r3;
    Rounding(x + 6, y + 6, x[5], y[5], x[9], y[9], x0 - b / 2 + r3, y0 + tf - r3, r3, 1, x0 - b / 2,
             y0 + tf);
    x[10] = x0 - b / 2, y[10] = y0;
    x[11] = x0 + tw / 2, y[11] = y0;
    // A half turn about (x0, y0 + h / 2) maps the section onto itself. It keeps the direction of
    // travel, so unlike the mirrored outlines the points are copied in forward order. With y0 = 0
    // and h = 200 a point at y = 15 returns at 185.
    for (int j = 0; j < 12; ++j)
        x[12 + j] = 2 * x0 - x[j], y[12 + j] = 2 * y0 + h - y[j];
    Outline(k, 24, x, y, 1);
    if (!rolled && p.a_o > 0.1) {
        Right_Triangle_Mark(k, x0 + tw / 2, y0 + h - tf, 0, tw, tf);
        Right_Triangle_Mark(k, x0 - tw / 2, y0 + tf, 2, tw, tf);
    }
}

// 20 points of a rounded rectangle's outline, right half first, mirrored about x0.
void Rounded_Rectangle(double *x, double *y, double x0, double xr, double yb, double yt, double r,
                       int round) {
    // Each corner takes five points, so the corner middles are 2, 7, 12 and 17; the hollow
    // section's weld marks use those indices.
    x[0] = xr - r, y[0] = yb;
    x[4] = xr, y[4] = yb + r;
    Rounding(x + 1, y + 1, x[0], y[0], x[4], y[4], xr - r, yb + r, r, round, xr, yb);
    x[5] = xr, y[5] = yt - r;
    x[9] = xr - r, y[9] = yt;
    Rounding(x + 6, y + 6, x[5], y[5], x[9], y[9], xr - r, yt - r, r, round, xr, yt);
    for (int j = 0; j < 10; ++j)
        x[10 + j] = 2 * x0 - x[9 - j], y[10 + j] = y[9 - j];
}

void Draw_Hollow_Rectangle(const Sketch &k) {
    const Profile_Record &p = *k.p;
    double x0 = k.x0, y0 = k.y0, h = p.h, b = p.b_fo, tw = p.t_w, tf = p.t_fo;
    int rolled = p.rolled;
    // For a rolled section r1 rounds the outer and r3 the inner corners. A welded one has sharp
    // corners, with all five points of each corner on one spot.
    double r1 = rolled ? k.r1 : 0.0, r3 = rolled ? k.r3 : 0.0;
    double ox[20], oy[20], ix[20], iy[20];
    Rounded_Rectangle(ox, oy, x0, x0 + b / 2, y0, y0 + h, r1, rolled);
    Rounded_Rectangle(ix, iy, x0, x0 + b / 2 - tw, y0 + tf, y0 + h - tf, r3, rolled);
    // Inner corners in ring order, saved before the points are turned because Right_Triangle_Mark
    // does the turning.
    double mark_x[4] = {ix[2], ix[7], ix[12], ix[17]}, mark_y[4] = {iy[2], iy[7], iy[12], iy[17]};
    Rotate_Sketch_Points(ox, oy, 20, x0, y0, k.angle);
    Rotate_Sketch_Points(ix, iy, 20, x0, y0, k.angle);
    if (Capture.active) {
        _Capture(20, Capture.inner ? ix : ox, Capture.inner ? iy : oy);
        return;
    }
    if (k.fill_slot >= 0) {
        // The wall is filled as one polygon: round the outer ring and back to its start, then
        // across to the inner ring and round it the opposite way. The 20 + 1 + 1 + 18 points use
        // up the 40 places exactly.
        double fx[40], fy[40];
        int n = 0;
        for (int i = 0; i < 20; ++i, ++n)
            fx[n] = ox[i], fy[n] = oy[i];
        fx[n] = ox[0], fy[n] = oy[0], ++n;
        fx[n] = ix[0], fy[n] = iy[0], ++n;
        for (int i = 19; i >= 2; --i, ++n)
            fx[n] = ix[i], fy[n] = iy[i];
        Set_Sketch_Colour(k.fill_slot);
        Set_Fill_Pattern(k.fill_pattern);
        Draw_Filled_Polygon(n, fx, fy);
    }
    for (int i = 0; i < 20; ++i)
        Draw_Sketch_Line(ox[(i + 19) % 20], oy[(i + 19) % 20], ox[i], oy[i], k.outline, k.pen);
    if (!(k.flags & PROFILE_SKETCH_NO_INNER))
        for (int i = 0; i < 20; ++i)
            Draw_Sketch_Line(ix[(i + 19) % 20], iy[(i + 19) % 20], ix[i], iy[i], k.outline, k.pen);
    if (!rolled) {
        const int kinds[4] = {2, 1, 0, 3};
        for (int j = 0; j < 4; ++j)
            Right_Triangle_Mark(k, mark_x[j], mark_y[j], kinds[j], tw, tf);
    }
}

// Box girder: two plates with outstands and inclined webs; a clear height of nothing would
// divide by zero, so the caller draws no such box.
void Draw_Box(const Sketch &k) {
    const Profile_Record &p = *k.p;
    double x0 = k.x0, y0 = k.y0, h = p.h, tw = p.t_w, bo = p.b_fo, to = p.t_fo, uo = p.b_uo,
           bu = p.b_fu, tu = p.t_fu, uu = p.b_uu;
    // delta is how far each web moves sideways over the clear height hc; it is negative when b_fu
    // is the wider plate, and phi takes the same sign.
    double delta = (bo - bu) / 2, hc = h - to - tu;
    // w is the web thickness measured horizontally. With bo = 100, bu = 40 and hc = 40, delta is
    // 30 and the web 50 long, so tw = 8 gives w = 10.
    double phi = atan(delta / hc), w = tw * sqrt(hc * hc + delta * delta) / hc;
    double ox[12], oy[12];
    // b_fo and b_fu are measured over the outer faces of the webs; the outstands b_uo and b_uu
    // come on top, on both sides.
    const double lx[6] = {x0 - bo / 2 - uo, x0 - bo / 2 - uo, x0 - bo / 2,
                          x0 - bu / 2,      x0 - bu / 2 - uu, x0 - bu / 2 - uu};
    const double ly[6] = {y0, y0 + to, y0 + to, y0 + h - tu, y0 + h - tu, y0 + h};
    for (int i = 0; i < 6; ++i) {
        ox[i] = lx[i], oy[i] = ly[i];
        ox[11 - i] = 2 * x0 - lx[i], oy[11 - i] = ly[i];
    }
    // The inner cell starts one horizontal web width inside the outer faces.
    double cx[4] = {x0 - bo / 2 + w, x0 - bu / 2 + w, x0 + bu / 2 - w, x0 + bo / 2 - w};
    double cy[4] = {y0 + to, y0 + h - tu, y0 + h - tu, y0 + to};
    Rotate_Sketch_Points(ox, oy, 12, x0, y0, k.angle);
    Rotate_Sketch_Points(cx, cy, 4, x0, y0, k.angle);
    if (Capture.active) {
        if (Capture.inner)
            _Capture(4, cx, cy);
        else
            _Capture(12, ox, oy);
        return;
    }
    if (k.fill_slot >= 0) {
        // Outer ring and inner cell are joined into one polygon through a seam, each closed by
        // repeating its first point: 12 + 1 + 4 + 1 = 18 places.
        double fx[18], fy[18];
        int n = 0;
        for (int i = 0; i < 12; ++i, ++n)
            fx[n] = ox[i], fy[n] = oy[i];
        fx[n] = ox[0], fy[n] = oy[0], ++n;
        for (int i = 0; i < 4; ++i, ++n)
            fx[n] = cx[i], fy[n] = cy[i];
        fx[n] = cx[0], fy[n] = cy[0], ++n;
        Set_Sketch_Colour(k.fill_slot);
        Set_Fill_Pattern(k.fill_pattern);
        Draw_Filled_Polygon(n, fx, fy);
    }
    for (int i = 0; i < 12; ++i)
        Draw_Sketch_Line(ox[(i + 11) % 12], oy[(i + 11) % 12], ox[i], oy[i], k.outline, k.pen);
    if (!(k.flags & PROFILE_SKETCH_NO_INNER))
        for (int i = 0; i < 4; ++i)
            Draw_Sketch_Line(cx[(i + 3) % 4], cy[(i + 3) % 4], cx[i], cy[i], k.outline, k.pen);
    // Each mark starts at the plate line and spans to the outer face of the web, with leg w, so it
    // lies in the end of the web. Vertical webs give quarter spans; with phi at 36.87 degrees they
    // become 53.13 at the b_fo plate and 126.87 at the b_fu plate.
    struct Mark {
        double x, y, start, span;
    } marks[4] = {{x0 - bo / 2, y0 + to, 0.0, phi - Pi / 2},
                  {x0 + bo / 2, y0 + to, Pi, Pi / 2 - phi},
                  {x0 - bu / 2, y0 + h - tu, 0.0, phi + Pi / 2},
                  {x0 + bu / 2, y0 + h - tu, Pi, -Pi / 2 - phi}};
    for (Mark &m : marks) {
        Rotate_Sketch_Point(&m.x, &m.y, x0, y0, k.angle);
        Draw_Sketch_Triangle_Mark(m.x, m.y, w, m.start + k.angle, m.span, Sketch_Grey, 1,
                                  k.outline);
    }
}

void Draw_Trapezoid(const Sketch &k) {
    const Profile_Record &p = *k.p;
    double x0 = k.x0, y0 = k.y0, h = p.h, bo = p.b_fo, bu = p.b_fu, to = p.t_fo;
    // The web thickness is converted to its horizontal width, as the corners below are placed
    // along x.
    double phi = Calc_Web_Inclination(&p), w = p.t_w / cos(phi);
    double x[8], y[8];
    // The profile is open at y0 + h and closed by the plate at y0. The fourth point lies t_fo away
    // from y0, so the slope of the web over that distance, to * tan(phi), is taken off its x.
    const double lx[4] = {x0 - bo / 2, x0 - bu / 2, x0 - bu / 2 + w,
                          x0 - bo / 2 + w - to * tan(phi)};
    const double ly[4] = {y0, y0 + h, y0 + h, y0 + to};
    for (int i = 0; i < 4; ++i) {
        x[i] = lx[i], y[i] = ly[i];
        x[7 - i] = 2 * x0 - lx[i], y[7 - i] = ly[i];
    }
    Outline(k, 8, x, y, 1);
}

} // namespace

// Extent of a standalone sketch and the origin that puts the section into it.
static int _Extent(const Sketch &k, double *W, double *H, double *ox, double *oy) {
    const Profile_Record &p = *k.p;
    // These origins must match the reference points of the drawing routines. An angle with b_fo =
    // 60 extends from its origin to y0 - 60, so its oy is 60, and 0 once flip_y turns that leg
    // round. A change in one place needs the same change in the other.
    switch (k.family) {
    case FLAT:
        *W = p.t_w, *H = p.h, *ox = k.rq->flip_x ? p.t_w : 0, *oy = 0;
        break;
    case ROUND:
    case TUBE:
        *W = p.h, *H = p.h, *ox = p.h / 2, *oy = 0;
        break;
    case I_SHAPE:
        *W = fmax(p.b_fo, p.b_fu), *H = p.h, *ox = *W / 2, *oy = 0;
        break;
    case ANGLE:
        *W = p.h, *H = p.b_fo, *ox = 0, *oy = k.rq->flip_y ? 0 : p.b_fo;
        break;
    case CHANNEL:
        *W = p.b_fo, *H = p.h, *ox = 0, *oy = p.h / 2;
        break;
    case TEE:
        *W = p.b_fo, *H = p.h, *ox = p.b_fo / 2, *oy = k.rq->flip_y ? p.h : 0;
        break;
    case ZED:
    case HOLLOW_RECT:
        *W = p.b_fo, *H = p.h, *ox = p.b_fo / 2, *oy = 0;
        break;
    case BOX:
        *W = fmax(p.b_fo + 2 * p.b_uo, p.b_fu + 2 * p.b_uu), *H = p.h, *ox = *W / 2, *oy = 0;
        break;
    case TRAPEZOID:
        *W = fmax(p.b_fo, p.b_fu), *H = p.h, *ox = *W / 2, *oy = 0;
        break;
    default:
        return 0;
    }
    return 1;
}

// Reference corner of the axis marks.
static void _Reference(const Sketch &k, double *xr, double *yr) {
    const Profile_Record &p = *k.p;
    *xr = k.x0, *yr = k.y0;
    // Families without a case, such as FLAT, use the drawing origin itself.
    switch (k.family) {
    case I_SHAPE:
    case TRAPEZOID:
        *xr = k.x0 - fmax(p.b_fo, p.b_fu) / 2;
        break;
    case ROUND:
    case TUBE:
        *xr = k.x0 - p.h / 2;
        break;
    case CHANNEL:
        *yr = k.y0 - p.h / 2;
        break;
    // _Axes subtracts y_s from this, so the centroid of a zed comes out at x0, the middle of its
    // web.
    case ZED:
        *xr = k.x0 + p.y_s;
        break;
    case TEE:
    case HOLLOW_RECT:
        *xr = k.x0 - p.b_fo / 2;
        break;
    case BOX:
        *xr = k.x0 - fmax(p.b_fo + 2 * p.b_uo, p.b_fu + 2 * p.b_uu) / 2;
        break;
    case ANGLE:
        *xr = k.x0 + p.h;
        break;
    default:
        break;
    }
}

// Distances to the section are multiples of s, so they stay the same size on paper at any scale,
// while the measured points are in section units. No rotation is applied, so this may only run for
// an unturned sketch.
static void _Dimensions(const Sketch &k) {
    const Profile_Record &p = *k.p;
    double x0 = k.x0, y0 = k.y0, s = k.s;
    Set_Sketch_Colour(Sketch_Black);
    switch (k.family) {
    case I_SHAPE: {
        double xl = x0 - fmax(p.b_fo, p.b_fu) / 2 - 0.48 * s;
        Draw_Dimension(xl, y0, xl, y0 + p.h, 0.1, -2);
        Draw_Dimension(x0 + p.b_fo / 2, y0 - 0.24 * s, x0 - p.b_fo / 2, y0 - 0.24 * s, 0.1, -2);
        // The second flange gets its own dimension only when its width differs by more than 0.1.
        if (fabs(p.b_fo - p.b_fu) > 0.1) {
            double yb = y0 - 0.24 * s + p.h - p.t_fu;
            Draw_Dimension(x0 + p.b_fu / 2, yb, x0 - p.b_fu / 2, yb, 0.1, -2);
        }
        break;
    }
    case FLAT: {
        // The thickness dimension lies within the plate's height, which is why Draw_Sketch_Profile
        // reserves no extra height for a flat.
        double t = k.rq->flip_x ? -p.t_w : p.t_w, yd = y0 + p.h - 0.4 * s;
        Draw_Dimension(x0 - 0.48 * s, y0, x0 - 0.48 * s, y0 + p.h, 0.1, -2);
        Draw_Dimension(x0 + t, yd, x0, yd, 0.1, -2);
        break;
    }
    case ROUND: {
        double xd = x0 - p.h / 2 - 0.6 * s;
        Draw_Dimension(xd, y0, xd, y0 + p.h, 0.1, -2);
        break;
    }
    case TUBE: {
        double xo = x0 + p.h / 2 + 0.6 * s, xi = x0 - p.h / 2 - 0.6 * s;
        Draw_Dimension(xo, y0, xo, y0 + p.h, 0.1, -2);
        Draw_Dimension(xi, y0 + p.t_w, xi, y0 + p.h - p.t_w, 0.1, -2);
        break;
    }
    case ANGLE: {
        double l1 = p.h, l2 = p.b_fo;
        // flip_y moves the second leg to the other side of y0, and its dimension then stands
        // beyond the end of the first leg instead of beside the heel.
        if (k.rq->flip_y) {
            double xd = x0 + l1 + 0.48 * s;
            Draw_Dimension(xd, y0, xd, y0 + l2, 0.1, -2);
        } else {
            double xd = x0 - 0.48 * s;
            Draw_Dimension(xd, y0 - l2, xd, y0, 0.1, -2);
        }
        double y1 = y0 + (k.rq->flip_y ? l2 : -l2) + 0.48 * s;
        Draw_Dimension(x0 + l1, y1, x0, y1, 0.1, -2);
        break;
    }
    case TEE: {
        double b = p.b_fo, xd = x0 - b / 2 - 0.48 * s;
        if (k.rq->flip_y) {
            Draw_Dimension(xd, y0 - p.h, xd, y0, 0.1, -2);
            Draw_Dimension(x0 + b / 2, y0 - p.h - 0.48 * s, x0 - b / 2, y0 - p.h - 0.48 * s, 0.1,
                           -2);
        } else {
            Draw_Dimension(xd, y0, xd, y0 + p.h, 0.1, -2);
            Draw_Dimension(x0 + b / 2, y0 - 0.48 * s, x0 - b / 2, y0 - 0.48 * s, 0.1, -2);
        }
        break;
    }
    case CHANNEL: {
        double xd = x0 - 0.48 * s;
        // The M mark stands at x0 - y_s - y_M. When axes are shown, the height dimension moves out
        // by the same amount and so stays 0.48 * s beyond the mark.
        if (k.axes_mode > 0 && fabs(p.y_M) > 0.1)
            xd -= p.y_M + p.y_s;
        Draw_Dimension(xd, y0 - p.h / 2, xd, y0 + p.h / 2, 0.1, -2);
        double yf = y0 + p.t_fo - p.h / 2 + 0.48 * s;
        Draw_Dimension(x0 + p.b_fo, yf, x0, yf, 0.1, -2);
        break;
    }
    case ZED: {
        double xd = x0 - p.b_fo / 2 - 0.48 * s, yd = y0 + p.t_fo + 0.48 * s;
        Draw_Dimension(xd, y0, xd, y0 + p.h, 0.1, -2);
        Draw_Dimension(x0 + p.b_fo / 2, yd, x0 - p.b_fo / 2, yd, 0.1, -2);
        break;
    }
    case HOLLOW_RECT: {
        double b = p.b_fo, xo = x0 + b / 2 + 0.6 * s, xi = x0 - b / 2 - 0.6 * s;
        Draw_Dimension(xo, y0, xo, y0 + p.h, 0.1, -2);
        Draw_Dimension(xi, y0 + p.t_fo, xi, y0 + p.h - p.t_fo, 0.1, -2);
        // Overall and clear width are both dimensioned inside the hollow, kept apart by 0.3 * s on
        // either side of half height.
        double yo = y0 + p.h / 2 + 0.3 * s, yi = y0 + p.h / 2 - 0.3 * s;
        Draw_Dimension(x0 + b / 2, yo, x0 - b / 2, yo, 0.1, -2);
        Draw_Dimension(x0 + b / 2 - p.t_w, yi, x0 - b / 2 + p.t_w, yi, 0.1, -2);
        break;
    }
    case BOX: {
        double W = fmax(p.b_fu + 2 * p.b_uu, p.b_fo + 2 * p.b_uo), xd = x0 - W / 2 - 0.48 * s;
        Draw_Dimension(xd, y0, xd, y0 + p.h, 0.1, -2);
        // A chain of three dimensions on one line: outstand, width over the webs, outstand.
        auto plate = [&](double b, double u, double yd) {
            Draw_Dimension(x0 + b / 2 + u, yd, x0 + b / 2, yd, 0.1, -2);
            Draw_Dimension(x0 + b / 2, yd, x0 - b / 2, yd, 0.1, -2);
            Draw_Dimension(x0 - b / 2, yd, x0 - b / 2 - u, yd, 0.1, 2);
        };
        plate(p.b_fo, p.b_uo, y0 - 0.24 * s);
        if (fabs(p.b_fo - p.b_fu) > 0.1 || fabs(p.b_uo - p.b_uu) > 0.1)
            plate(p.b_fu, p.b_uu, y0 + p.h - p.t_fu - 0.24 * s);
        break;
    }
    case TRAPEZOID: {
        double xd = x0 - fmax(p.b_fo, p.b_fu) / 2 - 0.48 * s;
        Draw_Dimension(xd, y0, xd, y0 + p.h, 0.1, -2);
        Draw_Dimension(x0 + p.b_fo / 2, y0 - 0.48 * s, x0 - p.b_fo / 2, y0 - 0.48 * s, 0.1, -2);
        Draw_Dimension(x0 + p.b_fu / 2, y0 + p.h - 0.48 * s, x0 - p.b_fu / 2, y0 + p.h - 0.48 * s,
                       0.1, -2);
        break;
    }
    default:
        break;
    }
}

// Draws a dot of diameter 0.1 * s with its outline; the label begins 0.15 * s from the centre,
// which is 0.1 * s clear of the rim. The colour is the one the caller has set.
static void _Mark(double x, double y, double s, const char *label) {
    Set_Fill_Pattern(SKETCH_MARK_FILL);
    Draw_Filled_Circle(x, y, 0.1 * s);
    Draw_Arc(x, y, 0.1 * s, 0.0, 360.0);
    Print_Aligned_Text(x + 0.15 * s, y, 4, 3, "%s", label);
}

static void _Axes(const Sketch &k, int mode) {
    const Profile_Record &p = *k.p;
    double xr, yr, s = k.s, flip = k.rq->flip_y ? -1.0 : 1.0;
    _Reference(k, &xr, &yr);
    // The centroid is measured from the reference corner, with y_s towards -x and z_s towards +y,
    // or towards -y for a flipped section.
    double cx = xr - p.y_s, cy = yr + flip * p.z_s;
    // An angle's axis cross stands where its two distances swap roles, labels "y", "z".
    int angle = k.family == ANGLE;
    double ax = angle ? xr - p.z_s : cx, ay = angle ? yr + flip * p.y_s : cy;
    const char *first = mode == 1 ? (angle ? "y" : "z") : "";
    const char *second = mode == 1 ? (angle ? "z" : "y") : "";
    Set_Sketch_Colour(Sketch_Green);
    // Mode 1 draws a labelled cross, mode 2 an unlabelled one and mode 3 a dot. The S mark below
    // appears in any mode.
    if (mode == 1 || mode == 2)
        Draw_Axis_Cross(ax, ay, first, second, mode == 1 ? 0.5 : 1.0, Pi / 2);
    else if (mode == 3)
        Draw_Filled_Circle(ax, ay, 0.1 * s);
    _Mark(cx, cy, s, "S");
    // M is offset from the centroid, not from the reference corner. It is left out when both
    // distances are at most 0.1, where it would fall on S.
    if (fabs(p.y_M) > 0.1 || fabs(p.z_M) > 0.1)
        _Mark(cx - p.y_M, cy + flip * p.z_M, s, "M");
}

// Returns the scale used: the request's own for an embedded sketch, the chosen one for a
// standalone sketch. A refused request gives its scale back unchanged, so for a standalone sketch
// a result still near zero means nothing was drawn. A null request gives 0.
double Draw_Sketch_Profile(const Profile_Sketch_Request *request, FILE *list, int flags,
                           int axes_mode, int dimensions) {
    if (!request)
        return 0.0;
    const Profile_Record *p = request->profile;
    if (!p)
        return request->scale;
    Sketch k{};
    k.rq = request;
    k.p = p;
    k.family = _Family(p->type);
    k.flags = flags;
    if (k.family == NONE)
        return request->scale;
    // A box or trapezoid without clear height would divide by zero in its web inclination.
    if (k.family == BOX && !(p->h - p->t_fo - p->t_fu > 0.001))
        return request->scale;
    // Written as a negated comparison so that a height that is not a number is refused as well.
    if (k.family == TRAPEZOID && !(p->h > 0.001))
        return request->scale;
    // The outline routines take their legs and radii from k, so this has to come before any of
    // them.
    Get_Profile_Weld_Legs(p, &k.r1, &k.r2, &k.r3);
    k.fill_slot = request->fill_slot;
    k.fill_pattern = request->fill_slot == 0 ? 0 : Sketch_Fill_1;
    k.pen = request->outline_pen;
    k.outline = request->outline_slot;
    // A scale of practically zero asks for a sketch with its own graphic block; any larger one
    // draws into the block already open.
    int standalone = request->scale < 1e-08;
    double a = dimensions ? 1.0 : 0.4;
    double e = dimensions && k.family != FLAT ? 1.0 : 0.4;
    // Room set aside for dimension lines when the scale is chosen; a and e widen the block's frame
    // to match.
    double withheld_w = dimensions ? 1.2 : 0.0;
    double withheld_h = dimensions && k.family != FLAT ? 0.6 : 0.0;
    if (!standalone) {
        k.x0 = request->x0, k.y0 = request->y0, k.s = request->scale;
        k.angle = request->angle * Degree;
        // Dimensions and axes are computed without rotation, so they are dropped for a turned
        // embedded sketch, where they would not fit the section.
        if (fabs(request->angle) > 0.001)
            axes_mode = 0, dimensions = 0;
    } else {
        if (!list)
            return request->scale;
        double W = 0, H = 0, ox = 0, oy = 0;
        // Sections under 1 in either direction are refused before a scale is sought, and so are
        // sizes that are not numbers.
        if (!_Extent(k, &W, &H, &ox, &oy) || !(W >= 1.0) || !(H >= 1.0))
            return request->scale;
        // With the default page height of 5 this leaves 5 - 0.8 - 0.6 = 3.6 for a dimensioned
        // section and 4.2 for one without dimensions.
        double f = Choose_Drawing_Scale(W, H, 15.2 - withheld_w, Page_Height - 0.8 - withheld_h, 1);
        // f is the drawing scale and s its reciprocal, the section length that corresponds to one
        // unit on paper; offsets and mark sizes are multiples of s.
        k.s = 1.0 / f;
        Open_Graphic_Block(list, -a * k.s, H + 0.4 * k.s, W + a * k.s, -e * k.s, f, f,
                           request->angle * Degree, nullptr);
        Set_Extended_Graphic_Mode(1);
        Print_To_Optional_File(Plot_Writer->block, " 8 %d\n", 6);
        Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 9);
        Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", 1);
        Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
        Set_Dimension_Style(8);
        Set_Sketch_Colour(Sketch_Black);
        // The requested angle has already gone to the graphic block, so the points themselves stay
        // unturned; setting k.angle as well would rotate the section twice.
        k.x0 = ox, k.y0 = oy, k.angle = 0.0;
    }
    Begin_Graphic_Group();
    switch (k.family) {
    case I_SHAPE:
        Draw_I_Shape(k);
        // Plates and ribs follow the section so that they are drawn over its fill and edges.
        if (request->web_plate > 0 && request->web_plate_record)
            Draw_Web_Plates(k);
        if (request->ribs > 0 && request->rib_record && request->rib_record->t >= 0.1)
            Draw_Ribs(k);
        break;
    case TEE:
        Draw_Tee(k);
        if (request->web_plate > 0 && request->web_plate_record)
            Draw_Web_Plates(k);
        if (request->ribs > 0 && request->rib_record)
            Draw_Ribs(k);
        break;
    case FLAT:
        Draw_Flat(k);
        break;
    case ROUND:
        Draw_Round(k, 0);
        break;
    case TUBE:
        Draw_Round(k, 1);
        break;
    case ANGLE:
        Draw_Angle(k);
        break;
    case CHANNEL:
        Draw_Channel(k);
        break;
    case ZED:
        Draw_Zed(k);
        break;
    case HOLLOW_RECT:
        Draw_Hollow_Rectangle(k);
        break;
    case BOX:
        Draw_Box(k);
        break;
    case TRAPEZOID:
        Draw_Trapezoid(k);
        break;
    default:
        break;
    }
    // Must be set before _Dimensions, which moves a channel's height dimension when axes are
    // shown. The local value is used because a turned embedded sketch has reset it to 0.
    k.axes_mode = axes_mode;
    if (dimensions)
        _Dimensions(k);
    if (axes_mode > 0)
        _Axes(k, axes_mode);
    End_Graphic_Group();
    // Only a sketch that opened its own block ends it and moves the list position on; an embedded
    // one leaves both to its surroundings.
    if (standalone) {
        Print_To_Optional_File(Plot_Writer->block, " -1\n");
        OLI_setYPositionCM(list, 1, -0.5f);
    }
    return k.s;
}

// Runs the normal drawing with Capture switched on and returns 0 if a contour was stored, 1
// otherwise. Being built on the static Capture and a swapped Plot_Writer, it must not run
// alongside other drawing. Contours longer than max_points are cut off without an error.
int Make_Profile_Outline(const Profile_Record *profile, int options, double x0, double y0,
                         double angle, double *x, double *y, int max_points, int *count,
                         double *extra_x, double *extra_y) {
    if (count)
        *count = 0;
    if (!profile || !x || !y || max_points <= 0 || _Family(profile->type) == NONE)
        return 1;
    // An angle's outline lies a quarter turn further.
    double degrees = angle + (_Family(profile->type) == ANGLE ? 90.0 : 0.0);
    Profile_Sketch_Request rq;
    Clear_Profile_Sketch_Request(&rq);
    // A scale of 1 selects the embedded branch, which needs no list and takes x0, y0 and the angle
    // as given, so the points come out in section units.
    rq.x0 = x0, rq.y0 = y0, rq.scale = 1.0, rq.angle = degrees;
    rq.fill_slot = rq.outline_slot = rq.outline_pen = -1;
    rq.profile = profile;
    // Nothing reaches a list or the drawing state while the points are collected: they are
    // drawn on a state of their own, begun as a copy of the one drawn on, without streams.
    Plot_Writer_State *const drawn_on = Plot_Writer;
    // The state is copied by value, so Plot_Writer must point to a valid state even though nothing
    // is drawn on it.
    Plot_Writer_State own = *drawn_on;
    own.block = nullptr;
    own.plot = nullptr;
    Plot_Writer = &own;
    Capture = Outline_Capture{1, (options & PROFILE_OUTLINE_INNER) ? 1 : 0, 0, x, y, max_points, 0};
    // Dimensions and axes are off, and the cleared request has neither web plates nor ribs, so
    // just the section routine runs. It goes on past Outline to its joint lines and weld marks,
    // which end up on the streamless state.
    Draw_Sketch_Profile(&rq, nullptr, 0, 0, 0);
    int found = Capture.found, n = Capture.count;
    // Clearing Capture ends the diversion; otherwise later sketches would store points through
    // pointers to this caller's arrays instead of drawing.
    Capture = Outline_Capture{};
    Plot_Writer = drawn_on;
    if (count)
        *count = n;
    // Turns one further point of the caller in place, about the same origin and by the same angle,
    // including an angle section's extra 90 degrees. It happens even when no contour was found.
    if (extra_x && extra_y)
        Rotate_Sketch_Point(extra_x, extra_y, x0, y0, degrees * Degree);
    return found ? 0 : 1;
}
