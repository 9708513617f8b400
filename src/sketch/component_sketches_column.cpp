// Component sketches of the column web: the panel in shear (Gk 1) and the web in transverse
// compression (Gk 2) and tension (Gk 3). The elevation shows the column with the beam's
// flange zone or stub on its right; the cross-section view draws the column profile.
#include <cmath>
#include <initializer_list>

#include "base/base_helpers.h"
#include "oli/arrows.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "profile/profile_prepare.h"
#include "profile/profile_sketch.h"
#include "sketch/component_sketches.h"
#include "sketch/sketch_internal.h"
#include "sketch/sketch_symbols.h"

// --- Shared column elevation -------------------------------------------------------------

// Flange strips, web zone, edge lines and the hidden root lines of a column between xL and
// xR (outer faces) from y0 to yT; root the root radius or weld leg at the web.
static void _Column_Elevation(double xL, double xR, double y0, double yT, double t_fc,
                              double root) {
    // Works from the right face to the left, so xR must be the larger value. The fills come before
    // the edge lines that border them, because a later fill would cover the lines.
    _Box(xR, y0, xR - t_fc, yT, Sketch_Blue, Sketch_Fill_1);
    _Line(xR, y0, xR, yT);
    _Box(xR - t_fc, y0, xL + t_fc, yT, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(xR - t_fc, y0, xR - t_fc, yT);
    _Box(xL + t_fc, y0, xL, yT, Sketch_Style[7]);
    _Line(xL + t_fc, y0, xL + t_fc, yT);
    _Line(xL, y0, xL, yT);
    _Hidden_On();
    // The root lines lie one root dimension inside the inner flange faces, dashed and in the
    // flange colour. _Solid follows directly so that later outlines are not dashed as well.
    Draw_Sketch_Line(xL + t_fc + root, y0, xL + t_fc + root, yT, Sketch_Style[7].fill_slot, 1);
    Draw_Sketch_Line(xR - t_fc - root, y0, xR - t_fc - root, yT, Sketch_Style[7].fill_slot, 1);
    _Solid();
}

// The web plate, b_wp wide and G high, centred on (xc, ym), with its seam when the weld is
// thinner than the plate; its width is dimensioned at y_dim.
static void _Web_Plate(const Steel_Plate *plate, double a_s, double xc, double ym, double G,
                       double s, double y_dim) {
    double b = plate->b, x1 = xc - b / 2, x2 = xc + b / 2, y1 = ym - G / 2, y2 = ym + G / 2;
    // A weld as thick as the plate, within 0.001, leaves no seam to show. A thinner one projects
    // by its leg length: with a_s = 5 and t = 8 the rim is 5 * Sqrt2 = 7.07 wide on all four
    // sides.
    if (a_s <= plate->t - 0.001) {
        double grow = a_s * Sqrt2;
        _Box(x1 - grow, y1 - grow, x2 + grow, y2 + grow, Sketch_Grey, SKETCH_MARK_FILL);
        Draw_Fillet_Weld_Section(xc, y2, a_s, 0, s, -1, 1, Sketch_Black);
    }
    // Drawn after the larger seam box, so the plate covers its middle and just the rim stays
    // visible. Swapping the two would hide the plate.
    Draw_Sketch_Rectangle(x1, y1, x2, y2, Sketch_Style[6].fill_slot, Sketch_Style[6].fill_pattern,
                          1, Sketch_Grey);
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x2, y_dim, x1, y_dim, 2);
}

// One stiffener of thickness t centred on yc, from x_face leftward over L.
static void _Stiffener(double x_face, double L, double yc, double t) {
    // x_face is the inner face of the right flange at all call sites, and L is subtracted from it,
    // so a short stiffener ends inside the web and not at the left flange.
    Draw_Sketch_Rectangle(x_face, yc - t / 2, x_face - L, yc + t / 2, Sketch_Style[6].fill_slot,
                          Sketch_Style[6].fill_pattern, 1, Sketch_Grey);
    _Line(x_face, yc - t / 2, x_face, yc + t / 2);
    _Line(x_face - L, yc - t / 2, x_face - L, yc + t / 2);
}

// The beam's flange zone from x_b to x_e: flanges of thickness t_fb centred on y_u and y_l.
static void _Beam_Flange_Zone(double x_b, double x_e, double y_u, double y_l, double t_fb) {
    // The y values are flange centres, so each flange reaches half its thickness to either side.
    // The web fills the gap from l2 to u1, which requires y_u to lie above y_l by more than t_fb.
    double u1 = y_u - t_fb / 2, u2 = y_u + t_fb / 2, l1 = y_l - t_fb / 2, l2 = y_l + t_fb / 2;
    _Box(x_b, u1, x_e, u2, Sketch_Style[7]);
    _Box(x_b, l1, x_e, l2, Sketch_Style[7]);
    _Box(x_b, l2, x_e, u1, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x_b, u1, x_e, u1);
    _Line(x_b, u2, x_e, u2);
    _Line(x_b, l1, x_e, l1);
    _Line(x_b, l2, x_e, l2);
    // Closes the beam at its connection end. The end at x_e gets no line, which shows that the
    // beam continues there.
    _Line(x_b, u2, x_b, l1);
}

// Sets the colour and the heavier pen for the force arrows. The three elevations call it shortly
// before their arrows and set the colour back to black after the last one.
static void _Arrow_Pen(int slot) {
    Set_Sketch_Colour(slot);
    _Pen(3);
}

// The cross-section view of the column (no caller asks for it): the record's profile or a
// local I-profile, web plates and ribs, caption and dimensions.
struct Column_Section {
    // Takes effect together with a non-null column; otherwise h_c, t_wc, b, t_fc and root build
    // the local I-profile. root and d are still needed with a record's profile, since the
    // dimensions below are placed with them.
    int from_profile;
    const Profile_Record *column;
    double h_c, t_wc, b, t_fc, root, d;
    int web_plates;
    // Points into the caller's record, as column and stiffener do, so that record must outlive the
    // drawing call. It must be set whenever web_plates is nonzero, because its thickness and width
    // are then read.
    const Steel_Plate *web_plate;
    double a_s;
    int stiffeners;
    const Steel_Plate *stiffener;
    double rib_cope;
    int rib_side;
    int chain; // 0 the panel's dimensions, 1 the chain t_fc, root, d of Gk 2 and 3
};

// x0 is the web's centre line and y0 the bottom of the lower flange. Sizes of the part are added
// as they stand, while the annotation distances d5 and d6 are multiplied by s first.
static void _Column_Section_View(const Column_Section *c, FILE *list, double s, double x0,
                                 double y0, double d5, double d6) {
    // A local record serves both sources, so the drawing and dimension code below need not know
    // which one was chosen, and the caller's record is not written to.
    Profile_Record p;
    if (c->from_profile && c->column) {
        Copy_Profile_Record(c->column, &p);
    } else {
        Init_Profile_Record(&p);
        p.kind = PROFILE_KIND_PARAMETRISED;
        p.type = 4;
        p.rolled = 1;
        p.h = c->h_c;
        p.t_w = c->t_wc;
        p.b_fo = p.b_fu = c->b;
        p.t_fo = p.t_fu = c->t_fc;
        p.r = c->root;
        Prepare_Profile(&p, nullptr, 0, "");
    }
    Profile_Sketch_Request rq;
    Clear_Profile_Sketch_Request(&rq);
    rq.x0 = x0, rq.y0 = y0, rq.scale = s;
    rq.fill_slot = Sketch_Style[7].fill_slot;
    rq.outline_pen = 1;
    rq.outline_slot = Sketch_Black;
    // The request keeps the address of the local p, so p has to stay alive and unchanged until
    // Draw_Sketch_Profile has returned.
    rq.profile = &p;
    rq.web_plate = c->web_plates;
    rq.web_plate_record = c->web_plate;
    rq.web_plate_weld_kind = 0;
    rq.web_plate_weld_size = c->a_s;
    rq.ribs = c->stiffeners;
    rq.rib_record = c->stiffener;
    rq.rib_cope = c->rib_cope;
    rq.rib_side = c->rib_side;
    Draw_Sketch_Profile(&rq, _Profile_Stream(list, s), 0, 0, 0);
    Print_Aligned_Text(x0, y0 - 0.2 * d6 * s, 2, 4, "%s", "Stützenprofil");
    Set_Sketch_Colour(Sketch_Black);
    // Read from p and not from c, so the dimensions match the outline drawn even when a record's
    // profile replaces the local values.
    double h = p.h, b = p.b_fo, t_w = p.t_w, t_f = p.t_fo;
    double x_r = x0 + b / 2, x_d = x_r + d5 * s, y_top = y0 + h + d6 * s;
    _Dimension(x_r, y0 - d6 * s, x0 - b / 2, y0 - d6 * s, -2);
    _Dimension(x0 + t_w / 2, y_top, x0 - t_w / 2, y_top, -2);
    if (c->web_plates) {
        // The plate's thickness is dimensioned to the left of the web, at half the section's
        // height, starting from the web's surface.
        double t_wp = c->web_plate->t, ym = y0 + h / 2;
        _Dimension(x0 - t_w / 2, ym, x0 - t_w / 2 - t_wp, ym, -2);
        // The plate's width is centred on the clear web, not on the total height. With t_f = 15,
        // root = 20 and d = 200 the centre lies 135 above y0, so a plate 180 wide is dimensioned
        // from 45 to 225.
        double yc = y0 + t_f + c->root + c->d / 2, b_wp = c->web_plate->b;
        _Dimension(x_r, yc - b_wp / 2, x_r, yc + b_wp / 2, -2);
    }
    // The chain stacks flange, root and clear web without gaps, each part starting where the last
    // ended. The return at its end keeps the panel's dimensions, which use the same x_d, from
    // being drawn over it.
    if (c->chain) {
        _Dimension(x_d, y0, x_d, y0 + t_f, -2);
        _Dimension(x_d, y0 + t_f, x_d, y0 + t_f + c->root, 0);
        _Dimension(x_d, y0 + t_f + c->root, x_d, y0 + t_f + c->root + c->d, 2);
        // A width of 0.1 or less counts as not given and gets no dimension. Otherwise both ribs
        // are dimensioned, one on either side of the web.
        if (c->stiffeners && c->stiffener->b > 0.1) {
            _Dimension(x0 + t_w / 2, y_top, x0 + t_w / 2 + c->stiffener->b, y_top, 2);
            _Dimension(x0 - t_w / 2 - c->stiffener->b, y_top, x0 - t_w / 2, y_top, -2);
        }
        return;
    }
    _Dimension(x_d, y0, x_d, y0 + t_f, -2);
    if (!c->stiffeners) {
        _Dimension(x_d, y0 + h - p.d_w, x_d, y0 + h, -2);
        return;
    }
    // In the panel's view length and width are tested separately, so a stiffener with just one of
    // them given still gets that dimension. The length is measured up from the inner face of the
    // lower flange.
    if (c->stiffener->l > 0.1)
        _Dimension(x_d, y0 + t_f, x_d, y0 + t_f + c->stiffener->l, -2);
    if (c->stiffener->b > 0.1)
        _Dimension(x0 + t_w / 2, y_top, x0 + t_w / 2 + c->stiffener->b, y_top, 2);
}

// --- Gk 1, column web panel in shear -------------------------------------------------------

struct Gk1_Geometry {
    // h_c is the column's full depth, k the spacing unit of a fifth of the clear web, and H the
    // height of the elevation. Extents and drawing both take them from _Gk1_Geometry, which keeps
    // the two in step.
    double h_c, k, H;
};

static void _Gk1_Geometry(const Column_Web_Panel_Shear_Record *r, Gk1_Geometry *g) {
    double d_c = r->d_c, r_c = r->s;
    g->h_c = d_c + 2 * (r->t_fc + r_c);
    g->k = 0.2 * d_c;
    // The height needed by the stiffeners: their outer faces plus a margin k at both ends. With
    // d_c = 200, d_st = 300 and t = 10, k is 40 and A is 80 + 300 + 10 = 390.
    double A = r->stiffeners ? 2 * g->k + r->d_st + r->stiffener.t : 0.0;
    double B = 0.0;
    // The height needed by the web plate: between stiffeners its drawn height d_st - 2 * t plus
    // the two margins, here 80 + 280 = 360, otherwise 6 * k = 240. The largest of A, B and h_c
    // wins, so H is not less than the column's depth.
    if (r->n_s > 0)
        B = 2 * g->k + (r->stiffeners ? r->d_st - 2 * r->stiffener.t : 4 * g->k);
    g->H = fmax(g->h_c, fmax(A, B));
}

void Calc_Sketch_Extents_Gk1(const Column_Web_Panel_Shear_Record *r, double *w1, double *w2,
                             double *h) {
    // A null record leaves the outputs as they were, so the caller must preset them. The output
    // pointers are optional and are tested one by one.
    if (!r)
        return;
    Gk1_Geometry g;
    _Gk1_Geometry(r, &g);
    if (w1)
        *w1 = r->b_fc;
    // The 3 * k is the length of the beam stub. _Gk1_Elevation sets the column's right face 3 * k
    // left of x0, so a change here has to be made there too.
    if (w2)
        *w2 = g.h_c + 3 * g.k;
    if (h)
        *h = g.H;
}

static void _Gk1_Elevation(const Column_Web_Panel_Shear_Record *r, double s, double x0, double y0,
                           double d5, double d6) {
    Gk1_Geometry g;
    _Gk1_Geometry(r, &g);
    double t_fc = r->t_fc, r_c = r->s, d_c = r->d_c, H = g.H, k = g.k;
    // x0 is the right end of the beam stub, and the column stands to the left of it. The view
    // fills the height from y0 to yT, and ym is the middle on which plate and stiffeners are
    // centred.
    double xR = x0 - 3 * k, xL = xR - g.h_c, yT = y0 + H, ym = y0 + H / 2;
    // m and delta are drawing proportions of the stub, not record values: its distance from the
    // view's ends when there are no stiffeners, and its flange thickness.
    double m = 0.2 * H, delta = 0.03 * H;
    double t_st = r->stiffener.t, d_st = r->d_st;
    // Between stiffeners the plate stops half a stiffener thickness short of their inner faces.
    // Without them it takes 0.8 * H, leaving a tenth of the height free at both ends.
    double G = r->stiffeners ? d_st - 2 * t_st : 0.8 * H;
    double xc = xR - t_fc - r_c - d_c / 2;
    // 1.-4. The column.
    _Column_Elevation(xL, xR, y0, yT, t_fc, r_c);
    // 5. Flange and clear web above the drawing.
    Set_Sketch_Colour(Sketch_Black);
    double yd = yT + d6 * s;
    _Dimension(xR, yd, xR - t_fc, yd, -2);
    _Dimension(xR - t_fc - r_c, yd, xL + t_fc + r_c, yd, 2);
    // 6. Web plate.
    int plates = r->n_s > 0;
    // With stiffeners the plate's width is dimensioned across its middle, because the stiffener
    // length takes the line below the column.
    if (plates)
        _Web_Plate(&r->web_plate, r->a_s, xc, ym, G, s, r->stiffeners ? ym : y0 - d6 * s);
    // 7. Stiffeners.
    if (r->stiffeners) {
        double l_st = r->stiffener.l, full = 2 * r_c + d_c;
        // A length of 0.1 or less, or one that reaches the full clearance between the flanges, is
        // drawn as full. With r_c = 20 and d_c = 200, full is 240: a length of 180 stays 180,
        // while 0 or 300 becomes 240.
        double L = l_st > 0.1 && l_st < full ? l_st : full;
        double x_face = xR - t_fc, y_lo = ym - d_st / 2, y_hi = ym + d_st / 2;
        _Stiffener(x_face, L, y_lo, t_st);
        _Stiffener(x_face, L, y_hi, t_st);
        Set_Sketch_Colour(Sketch_Black);
        double x1 = x0 + d5 * s, x2 = x0 + 2 * d5 * s;
        _Dimension(x1, y_lo - t_st / 2, x1, y_lo + t_st / 2, -2);
        _Dimension(x1, y_hi - t_st / 2, x1, y_hi + t_st / 2, 2);
        _Dimension(x2, y_lo, x2, y_hi, 2);
        _Dimension(x_face, y0 - d6 * s, x_face - L, y0 - d6 * s, 2);
    }
    // 8. Beam stub.
    double yb = r->stiffeners ? ym - (d_st + delta) / 2 : y0 + m;
    double yt = r->stiffeners ? ym + (d_st + delta) / 2 : yT - m;
    _Box(xR, yb, x0, yt, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(xR, yb, xR, yt);
    for (double y : {yb, yb + delta, yt, yt - delta})
        Draw_Sketch_Line(xR, y, x0, y, Sketch_Grey, 1);
    // 9. Shear flow at two panel corners.
    _Arrow_Pen(Sketch_Red);
    // The arrows grow with the panel but do not fall below 0.6 * s, so they stay legible at coarse
    // scales. With d_c = 200 they are 50 long at s = 10 and 60 at s = 100.
    double A = fmax(0.25 * d_c, 0.6 * s), a = A / 2;
    double p1x, p1y, p2x, p2y;
    if (plates) {
        // The arrows sit at the lower right and upper left corners, half an arrow length inside
        // the plate. Without a plate they move to the edges of the clear web, level with the
        // middle of the stub's flanges.
        double b_wp = r->web_plate.b;
        p1x = xc + b_wp / 2 - a, p1y = ym - G / 2 + a;
        p2x = xc - b_wp / 2 + a, p2y = ym + G / 2 - a;
    } else {
        p1x = xR - t_fc - r_c - a, p1y = y0 + m + delta / 2;
        p2x = xL + t_fc + r_c + a, p2y = yT - m - delta / 2;
    }
    // The second corner repeats the first with the signs reversed, giving two opposed pairs. The
    // calls of length 0.0 carry the label, set 0.2 * s further along than the arrow they belong
    // to.
    Draw_Horizontal_Force_Arrow(p1x, p1y, A, "");
    Draw_Vertical_Force_Arrow(p1x, p1y + a, -A, "");
    Draw_Vertical_Force_Arrow(p1x, p1y + a - 0.2 * s, 0.0, "Vwp");
    Draw_Horizontal_Force_Arrow(p2x, p2y, -A, "");
    Draw_Vertical_Force_Arrow(p2x, p2y - a, A, "");
    Draw_Vertical_Force_Arrow(p2x, p2y - a + 0.2 * s, 0.0, "Vwp");
    Set_Sketch_Colour(Sketch_Black);
}

// kind 2 draws the elevation and kind 1 the cross-section; other values draw neither.
// _Begin_Sketch runs before the null test, so it is carried out for a null record too.
void Draw_Sketch_Gk1(const Column_Web_Panel_Shear_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind) {
    _Begin_Sketch();
    if (!r)
        return;
    if (kind == 2) {
        _Gk1_Elevation(r, s, x0, y0, d5, d6);
    } else if (kind == 1) {
        Gk1_Geometry g;
        _Gk1_Geometry(r, &g);
        Column_Section c{r->from_profile, &r->column,    g.h_c,  r->t_wc,
                         r->b_fc,         r->t_fc,       r->s,   r->d_c,
                         r->n_s,          &r->web_plate, r->a_s, r->stiffeners,
                         &r->stiffener,   0.0,           1,      0};
        _Column_Section_View(&c, list, s, x0, y0, d5, d6);
    }
}

// --- Gk 2, column web in transverse compression ----------------------------------------------

static double _Gk2_k(const Column_Web_Compression_Record *r) {
    return 0.2 * r->d_wc;
}

static double _Gk2_h_c(const Column_Web_Compression_Record *r) {
    return r->d_wc + 2 * (r->t_fc + r->s_c);
}

// Besides giving the size to callers, this fixes the layout of _Gk2_Elevation, which calls it for
// width and height. Its terms and the offsets used there must be changed together.
void Calc_Sketch_Extents_Gk2(const Column_Web_Compression_Record *r, double *w1, double *w2,
                             double *h) {
    if (!r)
        return;
    double k = _Gk2_k(r), h_c = _Gk2_h_c(r), t_a = r->t_fb;
    int c = r->kind;
    if (w1)
        *w1 = r->from_profile ? r->column.b_fo
                              : (r->stiffeners ? r->t_wc + 5 + 2 * r->stiffener.b : r->d_wc);
    // The distance from the column face to the end of the weld: plate and weld leg for kind 1,
    // half the cleat thickness for kind 2, otherwise the leg alone. With t_fc = 15 and a = 5, kind
    // 1 gives 18 + 7.07 = 25.07.
    double E = c == 1 ? 1.2 * r->t_fc + r->a * Sqrt2 : (c == 2 ? t_a / 2 : r->a * Sqrt2);
    if (w2)
        *w2 = h_c + 4 * k + E;
    // Twice the distance f that _Gk2_Elevation keeps between a beam flange's centre and the end of
    // the view when the stiffeners do not set it. For d_wc = 200 and kind 0 that is 3 * 40 = 120,
    // so f is 60.
    double L7 = c == 2 ? 1.4 * r->d_wc + t_a : 3 * k;
    double S = r->stiffeners ? (c == 2 ? r->d_st - t_a : r->d_st + r->t_fb) : h_c;
    // The stiffener spacing plus the two end distances. The web plate and the cleats of kind 2 can
    // raise this value but not lower it, and the column's depth is the final lower limit.
    double H2 = r->stiffeners ? r->d_st + L7 : 0.0;
    if (r->n_s > 0)
        H2 = fmax(H2, L7 - r->t_fb + S);
    if (c == 2)
        H2 = fmax(H2, S + 7 * k);
    if (h)
        *h = fmax(h_c, H2);
}

static void _Gk2_Elevation(const Column_Web_Compression_Record *r, FILE *list, double s, double x0,
                           double y0, double d5, double d6) {
    double W2 = 0, H = 0;
    Calc_Sketch_Extents_Gk2(r, nullptr, &W2, &H);
    double k = _Gk2_k(r), h_c = _Gk2_h_c(r), d = r->d_wc, t_fc = r->t_fc, s_c = r->s_c;
    // t_a and t_fb come from the same field: for kind 2 that one thickness serves both the beam
    // flange and the cleat.
    double t_fb = r->t_fb, t_a = r->t_fb, a_f = r->a, t_st = r->stiffener.t, d_st = r->d_st;
    int c = r->kind;
    // In this view a stiffener counts when its width exceeds 0.1. The flag alone neither draws it
    // nor makes it set the plate height or f.
    int stiff = r->stiffeners && r->stiffener.b > 0.1;
    // Places the column so that the beam ends exactly at x0: W2 is h_c + 4 * k + E, and x_e below
    // comes to xR + E + 4 * k.
    double xR = x0 - W2 + h_c, xL = xR - h_c, yT = y0 + H;
    double e0, f, G, leg;
    if (c == 2) {
        e0 = t_a / 2;
        f = (1.4 * d + t_a) / 2;
        G = stiff ? d_st - 2 * t_st : f + h_c;
        leg = 0;
    } else {
        leg = a_f * Sqrt2;
        e0 = c == 1 ? 1.2 * t_fc : 0.0;
        if (stiff) {
            G = d_st - 2 * t_st;
            // Derived from H so that the flanges stay d_st apart, in line with the stiffeners,
            // even when the column's depth sets the height. With H = 420 and d_st = 300 f is 60;
            // with H = 500 it would be 100.
            f = (H - d_st) / 2;
        } else {
            f = 0.3 * d;
            G = f + h_c;
        }
    }
    double y_u = y0 + H - f, y_l = y0 + f, x_b = xR + e0, x_e = x_b + leg + 4 * k;
    // 1., 2. The column and its dimension chain.
    _Column_Elevation(xL, xR, y0, yT, t_fc, s_c);
    Set_Sketch_Colour(Sketch_Black);
    double yd = yT + d6 * s, xw = xR - t_fc - s_c;
    _Dimension(xR, yd, xR - t_fc, yd, -2);
    _Dimension(xR - t_fc, yd, xw, yd, 0);
    _Dimension(xw, yd, xw - d, yd, 2);
    // 3. Web plate.
    if (r->n_s > 0)
        _Web_Plate(&r->web_plate, r->a_s, xw - d / 2, y0 + H / 2, G, s, y0 - d6 * s);
    // 4. Stiffeners.
    if (stiff) {
        double l_st = r->stiffener.l, full = 2 * s_c + d;
        double L = l_st > 0.1 && l_st < full - 0.1 ? l_st : full;
        // For kind 2 the stiffeners move outward by t_a, from the beam flange's centre to that of
        // the cleat leg lying on it, which spans t_a / 2 to 1.5 * t_a from the flange's centre.
        double shift = c == 2 ? t_a : 0.0, c_u = y_u + shift, c_l = y_l - shift;
        _Stiffener(xR - t_fc, L, c_u, t_st);
        _Stiffener(xR - t_fc, L, c_l, t_st);
        Set_Sketch_Colour(Sketch_Black);
        // The length is dimensioned when the stiffener ends before the far root. With d = 200 and
        // s_c = 20 a length of 180 gets a dimension, while 230 is drawn at its true length without
        // one.
        if (l_st > 0.1 && l_st < d + s_c - 0.1)
            _Dimension(xR - t_fc, y0 - d6 * s, xR - t_fc - L, y0 - d6 * s, 2);
        double xs = xR - 0.75 * h_c, xd = x0 + 2 * d5 * s;
        _Dimension(xs, c_u - t_st / 2, xs, c_u + t_st / 2, -2);
        _Dimension(xd, c_l, xd, c_l + d_st, 2);
    }
    // 5. The beam's flange zone.
    _Beam_Flange_Zone(x_b, x_e, y_u, y_l, t_fb);
    double xd = x0 + d5 * s;
    if (c != 2) {
        if (a_f > 0.1) {
            _Weld_Mark(x_b, y_u - t_fb / 2, a_f, 0);
            // The weld symbols sit half a leg out from the beam's end and from the flange face, in
            // the middle of the weld. Just the upper flange is marked, with separate orientation
            // codes for its lower and upper faces.
            Draw_Fillet_Weld_Section(x_b + leg / 2, y_u - t_fb / 2 - leg / 2, a_f, 0, s, -1, 1,
                                     Sketch_Black);
            _Weld_Mark(x_b, y_u + t_fb / 2, a_f, 3);
            Draw_Fillet_Weld_Section(x_b + leg / 2, y_u + t_fb / 2 + leg / 2, a_f, 3, s, -1, 1,
                                     Sketch_Black);
        }
        Set_Sketch_Colour(Sketch_Black);
        _Dimension(xd, y_u - t_fb / 2, xd, y_u + t_fb / 2, 2);
    }
    if (c == 1) {
        // The plate has to cover the end of the upper dashed line, and at least 2 * a_f. With s_p
        // = 30 and a_f = 5 it rises max(15 + 7.07, 10) = 22.07 above the flange; with s_p = 4 it
        // rises 10.
        double s_p = r->s_p, top = y_u + t_fb / 2 + fmax(s_p / 2 + leg, 2 * a_f);
        Draw_Sketch_Rectangle(xR, y_l - t_fb / 2 - 2 * a_f, x_b, top, Sketch_Style[5].fill_slot,
                              Sketch_Style[5].fill_pattern, 1, Sketch_Black);
        _Hidden_On();
        double yf = y_u + t_fb / 2, yg = y_u - t_fb / 2;
        // The dashed lines show the force spreading through the end plate: from the weld toe at
        // x_b they widen by s_p / 2 on their way to the column face. They follow the plate because
        // its fill would cover them.
        Draw_Sketch_Line(xR, yf + leg + s_p / 2, x_b, yf + leg, Sketch_Black, 2);
        Draw_Sketch_Line(xR, yg - leg - s_p / 2, x_b, yg - leg, Sketch_Black, 2);
        _Solid();
        Set_Sketch_Colour(Sketch_Black);
        _Dimension(xd, yg - leg - s_p / 2, xd, yg, -2);
    } else if (c == 2) {
        Profile_Record cleat;
        Init_Profile_Record(&cleat);
        cleat.kind = PROFILE_KIND_PARAMETRISED;
        cleat.type = 3;
        cleat.rolled = 1;
        // The cleat is an equal-legged angle with legs of 3 * k, a drawing proportion. Its root
        // radius comes from the record's field a, which holds the weld size for the other kinds.
        cleat.h = cleat.b_fo = 3 * k;
        cleat.t_w = cleat.t_fo = t_a;
        cleat.r = a_f;
        Prepare_Profile(&cleat, nullptr, 0, "");
        Profile_Sketch_Request rq;
        Clear_Profile_Sketch_Request(&rq);
        rq.x0 = xR, rq.scale = s;
        rq.fill_slot = Sketch_Style[5].fill_slot;
        rq.outline_pen = 1;
        rq.outline_slot = Sketch_Black;
        rq.profile = &cleat;
        // One request serves both cleats. Just y0 and flip_y change between the calls, so both
        // must be set again before the second one.
        rq.y0 = y_u + t_a / 2;
        rq.flip_y = 1;
        Draw_Sketch_Profile(&rq, _Profile_Stream(list, s), 0, 0, 0);
        rq.y0 = y_l - t_a / 2;
        rq.flip_y = 0;
        Draw_Sketch_Profile(&rq, _Profile_Stream(list, s), 0, 0, 0);
        // The cleat's root radius, labelled as a radius: the field holds no weld.
        Draw_Radius_Mark(xR + t_a + a_f / 4, y_u + 1.5 * t_a + a_f / 4, a_f, 3, s,
                         Sketch_Style[3].fill_slot, -1, Sketch_Black);
        Set_Sketch_Colour(Sketch_Black);
        _Dimension(xd, y_u + t_a / 2, xd, y_u + 1.5 * t_a, 2);
    }
    // 6. The compression on both sides of the web.
    _Arrow_Pen(Sketch_Red);
    double A = fmax(0.6 * s, k);
    // The right arrow is placed clear of the weld or of the cleat's root, level with the part that
    // brings the force in: the flange's centre, or for kind 2 the cleat leg's. The left arrow
    // takes the same height with the opposite sign.
    double x_a = c == 2 ? xR + t_a + a_f : x_b + leg, y_a = c == 2 ? y_u + t_a : y_u;
    Draw_Horizontal_Force_Arrow(x_a, y_a, -A, "Fc");
    Draw_Horizontal_Force_Arrow(xw, y_a, A, "Fc");
    Set_Sketch_Colour(Sketch_Black);
}

void Draw_Sketch_Gk2(const Column_Web_Compression_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind) {
    _Begin_Sketch();
    if (!r)
        return;
    if (kind == 2) {
        _Gk2_Elevation(r, list, s, x0, y0, d5, d6);
    } else if (kind == 1) {
        // The same width as in Calc_Sketch_Extents_Gk2 for a column without a profile record, so
        // both must change together. When a record's profile is used, the section view takes its
        // width from there.
        double b = r->stiffeners ? r->t_wc + 5 + 2 * r->stiffener.b : r->d_wc;
        Column_Section c{r->from_profile,
                         &r->column,
                         _Gk2_h_c(r),
                         r->t_wc,
                         b,
                         r->t_fc,
                         r->s_c,
                         r->d_wc,
                         r->n_s,
                         &r->web_plate,
                         r->a_s,
                         r->stiffeners,
                         &r->stiffener,
                         r->c_st,
                         1,
                         1};
        _Column_Section_View(&c, list, s, x0, y0, d5, d6);
    }
}

// --- Gk 3, column web in transverse tension ------------------------------------------------

static double _Gk3_h_c(const Column_Web_Tension_Record *r) {
    return r->d_wc + 2 * (r->t_fc + r->s_c);
}

void Calc_Sketch_Extents_Gk3(const Column_Web_Tension_Record *r, double *w1, double *w2,
                             double *h) {
    if (!r)
        return;
    double d = r->d_wc, k = 0.2 * d, h_c = _Gk3_h_c(r), t_fb = r->t_fb;
    int c = r->bolted;
    if (w1)
        *w1 = r->from_profile ? r->column.b_fo
                              : (r->stiffeners ? r->t_wc + 5 + 2 * r->stiffener.b : 1.3 * d);
    // The parts are the column, the beam's length 3 * k, the weld leg and, for a bolted joint, the
    // end plate's thickness of 1.2 * t_fc. _Gk3_Elevation relies on this sum to make the beam end
    // at x0.
    if (w2)
        *w2 = h_c + 3 * k + r->a_b * Sqrt2 + (c != 0 ? 1.2 * r->t_fc : 0.0);
    double m3 = c != 0 ? r->b_eff_t : 3 * k, W3 = 0.0;
    // The web plate's height in the elevation plus a margin k at both ends. Without stiffeners,
    // h_c = 270, k = 40 and m3 = 120 give 80 + 270 + 60 = 410, which then exceeds the 375 needed
    // with t_fb = 15.
    if (r->n_s > 0)
        W3 = 2 * k + (r->stiffeners ? h_c - t_fb - 2 * r->stiffener.t - 2 * r->a_b : h_c + m3 / 2);
    if (h)
        *h = fmax(fmax(h_c - t_fb + m3, h_c), W3);
}

static void _Gk3_Elevation(const Column_Web_Tension_Record *r, double s, double x0, double y0,
                           double d5, double d6) {
    double W2 = 0, H = 0;
    Calc_Sketch_Extents_Gk3(r, nullptr, &W2, &H);
    double d = r->d_wc, k = 0.2 * d, h_c = _Gk3_h_c(r), t_fc = r->t_fc, s_c = r->s_c;
    double t_fb = r->t_fb, a_b = r->a_b, t_st = r->stiffener.t;
    int c = r->bolted;
    double leg = a_b * Sqrt2, e0 = c == 0 ? 0.0 : 1.2 * t_fc;
    // Half of m3 in the extents. When the term h_c - t_fb + m3 sets the height, the flange centres
    // lie h_c - t_fb apart, so the beam is drawn as deep as the column.
    double f = c == 0 ? 0.3 * d : r->b_eff_t / 2;
    double G = r->stiffeners ? h_c - t_fb - 2 * t_st - 2 * a_b : f + h_c;
    double xR = x0 - W2 + h_c, xL = xR - h_c, yT = y0 + H;
    double y_l = y0 + f, y_u = y0 + H - f, x_b = xR + e0, x_e = x_b + 3 * k + leg;
    // The column and its dimension chain.
    _Column_Elevation(xL, xR, y0, yT, t_fc, s_c);
    Set_Sketch_Colour(Sketch_Black);
    double yd = yT + d6 * s, xw = xR - t_fc - s_c;
    _Dimension(xR, yd, xR - t_fc, yd, -2);
    _Dimension(xR - t_fc, yd, xw, yd, 0);
    _Dimension(xw, yd, xw - d, yd, 2);
    if (r->n_s > 0)
        _Web_Plate(&r->web_plate, r->a_s, xw - d / 2, y0 + H / 2, G, s, y0 - d6 * s);
    if (r->stiffeners) {
        double l_st = r->stiffener.l, full = 2 * s_c + d;
        double L = l_st > 0.1 && l_st < full - 0.1 ? l_st : full;
        // Stiffeners line up with the beam's flanges, except for value 2, where they move outward
        // by one flange thickness.
        double shift = c == 2 ? t_fb : 0.0, c_u = y_u + shift, c_l = y_l - shift;
        _Stiffener(xR - t_fc, L, c_u, t_st);
        _Stiffener(xR - t_fc, L, c_l, t_st);
        Set_Sketch_Colour(Sketch_Black);
        if (l_st > 0.1 && l_st < d + s_c - 0.1)
            _Dimension(xR - t_fc, y0 - d6 * s, xR - t_fc - L, y0 - d6 * s, 2);
        double xs = xR - h_c / 2;
        _Dimension(xs, c_l - t_st / 2, xs, c_l + t_st / 2, -2);
    }
    _Beam_Flange_Zone(x_b, x_e, y_u, y_l, t_fb);
    // The welds of the tension flange, always marked.
    _Weld_Mark(x_b, y_l - t_fb / 2, a_b, 0);
    _Weld_Mark(x_b, y_l + t_fb / 2, a_b, 3);
    // The lower flange is the one in tension here, so the welds, thickness, effective width and
    // arrows all refer to y_l, whereas Gk 2 puts its details at the upper flange.
    Draw_Double_Fillet_Weld_Section(x_b + leg / 2, y_l + t_fb / 2 + leg / 2, a_b, 3, s, -1, 1,
                                    Sketch_Black);
    Set_Sketch_Colour(Sketch_Black);
    double xd = x0 + d5 * s;
    _Dimension(xd, y_l - t_fb / 2, xd, y_l + t_fb / 2, -2);
    if (c != 0) {
        // The effective width is centred on the tension flange and set in a second row, further
        // out than the flange thickness. As f is half of b_eff_t, its lower end falls exactly on
        // y0.
        double xe = x0 + 2 * d5 * s, b = r->b_eff_t;
        _Dimension(xe, y_l - b / 2, xe, y_l + b / 2, -2);
    }
    if (c == 1)
        Draw_Sketch_Rectangle(xR, y_l - t_fb / 2 - 2 * a_b, x_b, y_u + t_fb / 2 + 2 * a_b,
                              Sketch_Style[5].fill_slot, Sketch_Style[5].fill_pattern, 1,
                              Sketch_Black);
    // The tension pulling the web apart.
    _Arrow_Pen(Sketch_Red);
    // The arrows have the signs opposite to Gk 2, left negative and right positive, so they point
    // away from the web. The zero-length calls place the labels 0.2 * s further out.
    double A = fmax(0.6 * s, k), x1 = xw - A, x2 = x_b + t_fb + A;
    Draw_Horizontal_Force_Arrow(x1, y_l, -A, "");
    Draw_Horizontal_Force_Arrow(x1 - 0.2 * s, y_l, 0.0, "Ft");
    Draw_Horizontal_Force_Arrow(x2, y_l, A, "");
    Draw_Horizontal_Force_Arrow(x2 + 0.2 * s, y_l, 0.0, "Ft");
    Set_Sketch_Colour(Sketch_Black);
}

void Draw_Sketch_Gk3(const Column_Web_Tension_Record *r, FILE *list, double s, double x0, double y0,
                     double d5, double d6, int kind) {
    _Begin_Sketch();
    if (!r)
        return;
    if (kind == 2) {
        _Gk3_Elevation(r, s, x0, y0, d5, d6);
    } else if (kind == 1) {
        double b = r->stiffeners ? r->t_wc + 5 + 2 * r->stiffener.b : 1.3 * r->d_wc;
        Column_Section c{r->from_profile,
                         &r->column,
                         _Gk3_h_c(r),
                         r->t_wc,
                         b,
                         r->t_fc,
                         r->s_c,
                         r->d_wc,
                         r->n_s,
                         &r->web_plate,
                         r->a_s,
                         r->stiffeners,
                         &r->stiffener,
                         0.0,
                         0,
                         1};
        _Column_Section_View(&c, list, s, x0, y0, d5, d6);
        // The upper end of the clear web: with t_fc = 15, s_c = 20 and d_wc = 200 it lies 235
        // above y0. The white line across the web has to follow the section view, whose fill would
        // otherwise cover it.
        double y_w = y0 + r->t_fc + r->d_wc + r->s_c;
        Draw_Sketch_Line(x0 - r->t_wc / 2, y_w, x0 + r->t_wc / 2, y_w, Sketch_White, 1);
    }
}
