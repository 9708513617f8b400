// Component sketches of the beam side: flange cleat (Gk 6), beam flange and web in
// compression (Gk 7), beam web in tension (Gk 8), plate in tension, compression or shear
// (Gk 9) and haunched beam in compression (Gk 20).
#include <cmath>
#include <initializer_list>

#include "base/base_helpers.h"
#include "oli/arrows.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "profile/profile_prepare.h"
#include "profile/profile_sketch.h"
#include "sketch/component_sketches.h"
#include "sketch/sketch_internal.h"
#include "sketch/sketch_symbols.h"

// The haunch angle is held in degrees. Multiplying by this factor gives the radians that tan, sin
// and cos expect, so 30 becomes about 0.5236.
static const double Degree = 0.017453292519943295;

// Sets colour and pen together for the force arrows and leaves both set. The drawing methods in
// this file that call it put the colour back to black after their last arrow, so a new caller
// should do the same.
static void _Arrow_Pen(int slot) {
    Set_Sketch_Colour(slot);
    _Pen(3);
}

// Builds a rolled profile in which one width and one thickness serve both flanges. The record is
// initialised, then filled, and only then handed to Prepare_Profile, which therefore sees complete
// dimensions. The sketches below pass type 11 for a T and type 4 for the full beam section.
static void _Beam_Profile(Profile_Record *p, int type, double h, double t_w, double b, double t_f,
                          double r) {
    Init_Profile_Record(p);
    p->kind = PROFILE_KIND_PARAMETRISED;
    p->type = type;
    p->rolled = 1;
    p->h = h;
    p->t_w = t_w;
    p->b_fo = p->b_fu = b;
    p->t_fo = p->t_fu = t_f;
    p->r = r;
    Prepare_Profile(p, nullptr, 0, "");
}

// Expects a profile that has already been through Prepare_Profile. The request is cleared first so
// that fields not set here hold their cleared values instead of stack contents; only the fill
// colour differs between callers, the outline stays black.
static void _Draw_Profile(const Profile_Record *p, FILE *list, double s, double x, double y,
                          int fill_slot) {
    Profile_Sketch_Request rq;
    Clear_Profile_Sketch_Request(&rq);
    rq.x0 = x, rq.y0 = y, rq.scale = s;
    rq.fill_slot = fill_slot;
    rq.outline_pen = 1;
    rq.outline_slot = Sketch_Black;
    rq.profile = p;
    Draw_Sketch_Profile(&rq, _Profile_Stream(list, s), 0, 0, 0);
}

// --- Gk 6, flange cleat in bending -------------------------------------------------------

static double _Gk6_t2(const Flange_Cleat_Bending_Record *r) {
    // Without a usable thickness the sketch takes 5 % of b_a, so b_a = 150 gives 7.5. The extents
    // and both views call this method, which keeps their positions in step.
    return r->t_2 > 0.1 ? r->t_2 : 0.05 * r->b_a;
}

// Null output pointers are skipped and a null record leaves the caller's values untouched. With
// b_a = 150, t_2 = 0, g_a = 10, d_e = 30 and l_1a = 100 the side view is 45 + 7.5 + 40 + 150 =
// 242.5 wide, the front view 150 wide, and both are 100 + 30 + 75 = 205 high.
void Calc_Sketch_Extents_Gk6(const Flange_Cleat_Bending_Record *r, double *w1, double *w2,
                             double *h) {
    if (!r)
        return;
    double e = r->fastener.d_e, g = r->g_a;
    if (w1)
        *w1 = 0.3 * r->b_a + _Gk6_t2(r) + (g + e) + fmax(1.5 * r->l_1a, g + e);
    if (w2)
        *w2 = r->b_a;
    if (h)
        *h = r->l_1a + e + r->b_a / 2;
}

// Drawn centred on x0 with y0 as the lower edge. Lengths multiplied by s are offsets that follow
// the scale, the others come from the record's dimensions.
static void _Gk6_Side_View(const Flange_Cleat_Bending_Record *r, FILE *list, double s, double x0,
                           double y0, double d5, double d6) {
    const Fastener &f = r->fastener;
    double w1 = 0;
    Calc_Sketch_Extents_Gk6(r, &w1, nullptr, nullptr);
    double t2 = _Gk6_t2(r), b_a = r->b_a, d_e = f.d_e, g_a = r->g_a;
    // L1 repeats the fmax term of the extents, which makes x_end land exactly on x0 + w1 / 2. If
    // one of the two expressions changes, the other must follow or the picture no longer fills its
    // reported width.
    double L1 = fmax(1.5 * r->l_1a, g_a + d_e), hw = w1 / 2, x_l = x0 - hw;
    double x_p = x_l + 0.3 * b_a + t2, x_q = x_p - t2, x_b = x_p + g_a, x_end = x_b + d_e + L1;
    double top = y0 + d_e + r->l_1a + b_a / 2, y_f = y0 + d_e + r->l_1a, y_r = y0 + d_e + r->e_1;
    // 1. Column flange and web side.
    _Box(x_p, y0, x_q, top, Sketch_Blue, Sketch_Fill_1);
    _Line(x_p, y0, x_p, top);
    _Box(x_q, y0, x_l, top, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x_q, y0, x_q, top);
    // The dashed line style is a state of the drawing, so each switch to hidden lines is closed by
    // _Solid before the next visible edge.
    _Hidden_On();
    Draw_Sketch_Line(x_q - 0.1 * b_a, y0, x_q - 0.1 * b_a, top, Sketch_Style[7].fill_slot, 1);
    _Solid();
    // 2. Beam.
    _Box(x_b, y_f, x_end, y_f + t2, Sketch_Style[7]);
    _Line(x_b, y_f, x_end, y_f);
    _Box(x_b, y_f + t2, x_end, y_f + b_a / 2, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x_b, y_f + t2, x_end, y_f + t2);
    _Line(x_b, y_f, x_b, y_f + b_a / 2);
    // 3. Gap.
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x_p + g_a, top + d6 * s, x_p, top + d6 * s, -2);
    // 4., 5. The cleat.
    double washer_head = f.hv ? f.t_p : 0.0, washer_nut = f.t_p;
    Profile_Record cleat;
    // A cleat taken from a profile is copied into a local record, so preparing it cannot touch the
    // const input. Otherwise an angle is put together from the leg thicknesses, the leg length
    // l_1a and the root radius, with L1 as its other leg.
    if (r->from_profile == 1) {
        Copy_Profile_Record(&r->cleat, &cleat);
    } else {
        Init_Profile_Record(&cleat);
        cleat.kind = PROFILE_KIND_PARAMETRISED;
        cleat.type = 3;
        cleat.h = L1;
        cleat.t_w = r->t_2a;
        cleat.b_fo = r->l_1a;
        cleat.t_fo = r->t_1a;
        cleat.rolled = 1;
        cleat.r = r->r_a;
    }
    Prepare_Profile(&cleat, nullptr, 0, "");
    _Draw_Profile(&cleat, list, s, x_p, y_f, Sketch_Style[5].fill_slot);
    // A cleat that is not rolled gets no radius mark. The mark sits a quarter of the radius away
    // from both leg faces, inside the root: r_a = 12 puts it 3 from each.
    if (cleat.rolled)
        Draw_Radius_Mark(x_p + r->t_1a + r->r_a / 4, y_f - r->t_2a - r->r_a / 4, r->r_a, 0, s,
                         Sketch_Style[3].fill_slot, -1, Sketch_Black);
    // 6. Leg thicknesses.
    Set_Sketch_Colour(Sketch_Black);
    double x_d = x0 + hw + d5 * s;
    _Dimension(x_d, y_f - r->t_2a, x_d, y_f, 2);
    _Dimension(x_p + r->t_1a, y0 - d6 * s, x_p, y0 - d6 * s, -2);
    // 7. Bolt.
    Draw_Bolt_Side_View(x_p + r->t_1a, y_r, x_q, y_r, f.d / 2, d_e / 2, f.t_k, f.t_m, washer_head,
                        washer_nut, f.d_p / 2, 0, Sketch_Style[4].fill_slot,
                        Sketch_Style[4].fill_pattern, 1);
    // The size text is looked up by size_index, so it is printed only for bolts not flagged as
    // non-standard.
    if (!f.non_standard)
        Print_Aligned_Text(x_p + r->t_1a + washer_nut + f.t_k + 0.1 * s, y_r, 4, 3, "%s",
                           Get_Bolt_Size_Text(f.size_index));
    // 8. Bolt row from the free edge.
    Set_Sketch_Colour(Sketch_Black);
    // y_r - e_1 equals y0 + d_e, the free edge of the leg. An edge distance of 0.1 or less counts
    // as not given and gets no dimension.
    if (r->e_1 > 0.1)
        _Dimension(x_d, y_r - r->e_1, x_d, y_r, -2);
    // 9. The forces pulling the leg off the column.
    _Arrow_Pen(Sketch_Red);
    // The arrow length follows the part but does not drop below 0.6 * s, which keeps it readable
    // at coarse scales. With b_a = 150 it is 15 at s = 10 and 24 at s = 40. The sign passed with
    // it gives the direction, here outward on both sides.
    double M = fmax(0.1 * b_a, 0.6 * s);
    Draw_Horizontal_Force_Arrow(x_q - f.t_p - f.t_k - 0.1 * b_a - M, y_r, -M, "Fa");
    Draw_Horizontal_Force_Arrow(x_p + L1 + M / 2, y_f - r->t_2a / 2, M, "Fa");
    Set_Sketch_Colour(Sketch_Black);
}

// Here x0 is the right edge and the view reaches b_a to the left. Its levels y_a, y_f and y_r are
// formed from y0 by the same sums as in the side view, so edges and bolt row line up when both are
// drawn at one y0.
static void _Gk6_Front_View(const Flange_Cleat_Bending_Record *r, FILE *list, double s, double x0,
                            double y0, double d5, double d6) {
    const Fastener &f = r->fastener;
    double t2 = _Gk6_t2(r), b_a = r->b_a;
    double x_c = x0 - b_a / 2, y_a = y0 + f.d_e, y_f = y_a + r->l_1a, y_top = y_f + b_a / 2;
    double y_r = y0 + f.d_e + r->e_1;
    // 1. Connected plate.
    _Box(x_c - b_a / 2, y0, x_c + b_a / 2, y_top, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x_c - b_a / 2, y0, x_c - b_a / 2, y_top);
    _Line(x_c + b_a / 2, y0, x_c + b_a / 2, y_top);
    // 2. Beam as a T.
    Profile_Record beam;
    // The T only suggests the beam: its proportions are derived from b_a and the flange thickness.
    // b_a = 150 and t2 = 7.5 give a height of 75, a web of 6, a flange of 150 by 7.5 and a radius
    // of 15.
    _Beam_Profile(&beam, 11, b_a / 2, 0.8 * t2, b_a, t2, 0.1 * b_a);
    _Draw_Profile(&beam, list, s, x_c, y_f, Sketch_Style[7].fill_slot);
    // A white line as long as the web is thick (0.8 * t2) covers the outline at the upper end, so
    // the web looks cut off there and not finished.
    Draw_Sketch_Line(x_c - 0.4 * t2, y_top, x_c + 0.4 * t2, y_top, Sketch_White, 1);
    // 3. Leg 1 with the end of its root radius.
    Draw_Sketch_Rectangle(x_c - b_a / 2, y_a, x_c + b_a / 2, y_f, Sketch_Style[5].fill_slot,
                          Sketch_Style[5].fill_pattern, 1, Sketch_Black);
    _Line(x_c - b_a / 2, y_f - r->t_2a, x_c + b_a / 2, y_f - r->t_2a);
    _Hidden_On();
    // The root radius begins at the inner face of the other leg, so its end lies t_2a + r_a below
    // the top of this leg.
    double y_ra = y_f - r->t_2a - r->r_a;
    Draw_Sketch_Line(x_c - b_a / 2, y_ra, x_c + b_a / 2, y_ra, Sketch_Slate, 1);
    _Solid();
    // 4. Leg length and width.
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x0 + d5 * s, y_a, x0 + d5 * s, y_f, -2);
    _Dimension(x_c + b_a / 2, y0 - d6 * s, x_c - b_a / 2, y0 - d6 * s, -2);
    // 5. Two bolts seen along their axes.
    double shank = f.d / 2, hexagon = f.d_e / 2, washer = f.washers == 2 ? f.d_p / 2 : 0.0;
    // For a countersunk bolt with a head depth the same three arguments carry other radii: no
    // separate shank, d / 2 in place of the hexagon and d_s / 2 in place of the washer.
    if (f.countersunk && f.t_ks > 0.1)
        shank = 0, hexagon = f.d / 2, washer = f.d_s / 2;
    // The bolts sit at the quarter points of the width, so b_a = 150 puts them 37.5 to each side
    // of the centre. The positions are schematic and are not read from a bolt spacing.
    for (double x : {x_c - b_a / 4, x_c + b_a / 4})
        Draw_Bolt_Symbol(x, y_r, shank, hexagon, washer, Sketch_Style[4].fill_slot,
                         Sketch_Style[4].fill_pattern, Sketch_Slate, 1);
}

// The sketch is begun before the record is checked, so a null record or an unknown kind still
// leaves a started, empty sketch. Kind 1 takes x0 as the centre of its view, kind 2 as the right
// edge.
void Draw_Sketch_Gk6(const Flange_Cleat_Bending_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind) {
    _Begin_Sketch();
    if (!r)
        return;
    if (kind == 1)
        _Gk6_Side_View(r, list, s, x0, y0, d5, d6);
    else if (kind == 2)
        _Gk6_Front_View(r, list, s, x0, y0, d5, d6);
}

// --- Gk 7, beam flange and web in compression ----------------------------------------------

void Calc_Sketch_Extents_Gk7(const Beam_Flange_Web_Compression_Record *r, double *w1, double *w2,
                             double *h) {
    if (!r)
        return;
    // The picture is a square: the piece of beam shown is as long as the beam is high. The
    // dimensions to its right are not part of this size.
    if (w1)
        *w1 = r->h;
    if (w2)
        *w2 = r->h;
    if (h)
        *h = r->h;
}

// Unlike the cleat's side view, x0 is the left edge here. Kind 1 is the only view, and both
// dimension lines are spaced by d6.
void Draw_Sketch_Gk7(const Beam_Flange_Web_Compression_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind) {
    (void)list;
    (void)d5;
    _Begin_Sketch();
    if (!r || kind != 1)
        return;
    double h = r->h, t_f = r->t_f;
    // 1.-3. Web and flanges.
    _Box(x0, y0, x0 + h, y0 + h, Sketch_Blue, Sketch_Fill_1);
    _Box(x0, y0 + h, x0 + h, y0 + h - t_f, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x0, y0 + h, x0 + h, y0 + h);
    _Line(x0, y0 + h - t_f, x0 + h, y0 + h - t_f);
    _Box(x0, y0, x0 + h, y0 + t_f, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x0, y0, x0 + h, y0);
    _Line(x0, y0 + t_f, x0 + h, y0 + t_f);
    // 4. Flange thickness and height.
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x0 + h + d6 * s, y0 + h - t_f, x0 + h + d6 * s, y0 + h, -2);
    _Dimension(x0 + h + 2 * d6 * s, y0, x0 + h + 2 * d6 * s, y0 + h, -2);
    // 5. Compression in the flange.
    _Arrow_Pen(Sketch_Red);
    // y_c is the middle of the upper flange, the one shown in compression. With h = 300 and s = 10
    // the arrows are 75 long and point towards each other from 0.3 h and 0.7 h.
    double M = fmax(0.25 * h, 0.6 * s), y_c = y0 + h - t_f / 2;
    Draw_Horizontal_Force_Arrow(x0 + 0.3 * h, y_c, M, "Fc");
    Draw_Horizontal_Force_Arrow(x0 + 0.7 * h, y_c, -M, "Fc");
    // 6. The shear acting with it.
    if (fabs(r->V_Ed) > 0.1) {
        _Arrow_Pen(Sketch_Brown);
        double P = fmax(0.25 * h, 0.6 * s);
        Draw_Vertical_Force_Arrow(x0 + 0.15 * h, y0 + h / 2 - P / 2, -P, "V");
        Draw_Vertical_Force_Arrow(x0 + 0.85 * h, y0 + h / 2 + P / 2, P, "V");
    }
    Set_Sketch_Colour(Sketch_Black);
}

// --- Gk 8, beam web in tension -------------------------------------------------------------

void Calc_Sketch_Extents_Gk8(const Beam_Web_Tension_Record *r, double *w1, double *w2, double *h) {
    if (!r)
        return;
    // H has to match the heights used in both views. t_wb = 10 and b_eff_t_wb = 200 give 45 + 200
    // = 245 for the height and the section's width, while the side view is 300 wide.
    double H = 4.5 * r->t_wb + r->b_eff_t_wb;
    if (w1)
        *w1 = H;
    if (w2)
        *w2 = 1.5 * r->b_eff_t_wb;
    if (h)
        *h = H;
}

// The kinds use x0 differently: in the section of kind 1 it is the web's centre line, in the side
// view of kind 2 the right edge.
void Draw_Sketch_Gk8(const Beam_Web_Tension_Record *r, FILE *list, double s, double x0, double y0,
                     double d5, double d6, int kind) {
    _Begin_Sketch();
    if (!r)
        return;
    double t_wb = r->t_wb, b = r->b_eff_t_wb;
    if (kind == 2) {
        // The levels are multiples of the web thickness. With t_wb = 10, b = 200 and y0 = 0 the
        // flange ends at 15, the hidden line lies at 30, the effective width runs from 30 to 230
        // and the view ends at 245, leaving 15 above it.
        double x_l = x0 - 1.5 * b, y1 = y0 + 1.5 * t_wb, y_d = y0 + 3 * t_wb;
        double y_t = y0 + 4.5 * t_wb + b;
        _Box(x0, y0, x_l, y1, Sketch_Blue, Sketch_Fill_1);
        _Line(x0, y0, x_l, y0);
        _Box(x0, y1, x_l, y_t, Sketch_Light_Blue, Sketch_Fill_2);
        _Line(x0, y1, x_l, y1);
        _Line(x0, y_t, x_l, y_t);
        _Hidden_On();
        Draw_Sketch_Line(x0, y_d, x_l, y_d, Sketch_Style[7].fill_slot, 1);
        _Solid();
        Set_Sketch_Colour(Sketch_Black);
        _Dimension(x_l - d5 * s, y_d, x_l - d5 * s, y_d + b, -2);
        _Arrow_Pen(Sketch_Red);
        // Both pulling arrows act at the middle of the effective width, at 130 in the example
        // above, and point away from each other.
        double M = fmax(0.3 * b, 0.6 * s);
        Draw_Horizontal_Force_Arrow(x_l, y_d + b / 2, -M, "Ft");
        Draw_Horizontal_Force_Arrow(x0, y_d + b / 2, M, "Ft");
        Set_Sketch_Colour(Sketch_Black);
    } else if (kind == 1) {
        double H = 4.5 * t_wb + b;
        Profile_Record web;
        // A T whose flange is as wide as the section is high. Flange thickness and radius are
        // multiples of the web thickness, because the record's values used here are just t_wb and
        // the effective width.
        _Beam_Profile(&web, 11, H, t_wb, H, 1.5 * t_wb, 3 * t_wb);
        _Draw_Profile(&web, list, s, x0, y0, Sketch_Style[7].fill_slot);
        // Covers the outline across the web's upper end in white so that the web reads as cut and
        // continuing.
        Draw_Sketch_Line(x0 - t_wb / 2, y0 + H, x0 + t_wb / 2, y0 + H, Sketch_White, 1);
        Set_Sketch_Colour(Sketch_Black);
        double y = y0 + d6 * s + b + 4.5 * t_wb;
        _Dimension(x0 + t_wb / 2, y, x0 - t_wb / 2, y, -2);
    }
}

// --- Gk 9, plate in tension, compression or shear ------------------------------------------

void Calc_Sketch_Extents_Gk9(const Plate_Tension_Compression_Record *r, double *w1, double *w2,
                             double *h) {
    if (!r)
        return;
    // Length and width are used as they stand, whichever forces act. Arrows, dimensions and the
    // thickness text are not included.
    if (w1)
        *w1 = r->l;
    if (w2)
        *w2 = r->l;
    if (h)
        *h = r->b;
}

// The plate lies centred on x0, with y0 as its lower edge, and is seen on its face.
static void _Gk9_Plate(const Plate_Tension_Compression_Record *r, double s, double x0, double y0,
                       double d5, double d6) {
    double L = r->l, b = r->b, x_r = x0 + L / 2, x_l = x_r - L, y_t = y0 + b, y_m = y0 + b / 2;
    // 1. Plate.
    _Box(x_r, y0, x_l, y_t, Sketch_Blue, Sketch_Fill_1);
    _Line(x_r, y0, x_l, y0);
    _Line(x_r, y_t, x_l, y_t);
    // 2. The hole with the two net parts.
    double b_net = r->b_net;
    // The whole deduction b - b_net is shown as one hole at mid-width. b = 200 and b_net = 160
    // give a radius of 20 and two net strips of 80. A net width of zero, or one equal to b, draws
    // no hole, and neither does compression alone.
    if ((r->tension || r->shear) && b_net > 0.001 && b_net < b - 0.001) {
        Draw_Sketch_Circle(x0, y_m, (b - b_net) / 2, Sketch_White, 0, 1, Sketch_Black);
        Set_Sketch_Colour(Sketch_Black);
        _Dimension(x_r, y0, x_r, y0 + b_net / 2, -2);
        _Dimension(x_r, y_t - b_net / 2, x_r, y_t, -2);
    }
    // 3., 4. Width and thickness.
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x_r + d5 * s, y0, x_r + d5 * s, y_t, -2);
    // The thickness cannot be seen in a view onto the face, so it is written below the plate.
    Print_Aligned_Text(x0, y0 - 0.8 * d6 * s, 0, 4, "Blechdicke %.1lf mm", r->t);
    // 5. Forces; tension takes precedence over compression.
    _Arrow_Pen(Sketch_Red);
    double M = fmax(0.3 * b, 0.6 * s);
    if (r->tension) {
        Draw_Horizontal_Force_Arrow(x0 - 0.3 * L - M, y_m, -M, "Ft");
        Draw_Horizontal_Force_Arrow(x0 + 0.3 * L + M, y_m, M, "Ft");
    } else if (r->compression) {
        Draw_Horizontal_Force_Arrow(x0 - 0.3 * L + M, y_m, M, "Fc");
        Draw_Horizontal_Force_Arrow(x0 + 0.3 * L - M, y_m, -M, "Fc");
    }
    // Shear is tested on its own, so its pair of arrows can appear beside either the tension or
    // the compression pair, or alone.
    if (r->shear) {
        Draw_Vertical_Force_Arrow(x0 - 0.3 * L - M / 2, y_m + M / 2, M, "Vp");
        Draw_Vertical_Force_Arrow(x0 + 0.3 * L + M / 2, y_m - M / 2, -M, "Vp");
    }
    Set_Sketch_Colour(Sketch_Black);
}

// The effective width in compression (no caller asks for it).
static void _Gk9_Effective_Width(const Plate_Tension_Compression_Record *r, double s, double x0,
                                 double y0, double d5) {
    double L = r->l, b = r->b;
    // The reduced width counts only for compression in class 4; other cases show the full width.
    // The strip stays centred in the plate: b = 200 and b_eff = 150 give y0 + 25 to y0 + 175.
    double b_eff = r->compression && r->section_class == 4 ? r->b_eff : b;
    double x_l = x0 - L, y1 = y0 + (b - b_eff) / 2, y2 = y1 + b_eff;
    _Box(x0, y1, x_l, y2, Sketch_Blue, Sketch_Fill_1);
    _Line(x0, y1, x_l, y1);
    _Line(x0, y2, x_l, y2);
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x0 + d5 * s, y1, x0 + d5 * s, y2, -2);
    _Arrow_Pen(Sketch_Red);
    double M = fmax(0.3 * b, 0.6 * s), y_m = y0 + b / 2;
    Draw_Horizontal_Force_Arrow(x0 - 0.8 * L + M, y_m, M, "Fc");
    Draw_Horizontal_Force_Arrow(x0 - 0.2 * L - M, y_m, -M, "Fc");
    if (r->shear) {
        Draw_Vertical_Force_Arrow(x0 - 0.8 * L + M / 2, y_m + M / 2, M, "Vp");
        Draw_Vertical_Force_Arrow(x0 - 0.2 * L - M / 2, y_m - M / 2, -M, "Vp");
    }
    Set_Sketch_Colour(Sketch_Black);
}

void Draw_Sketch_Gk9(const Plate_Tension_Compression_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind) {
    (void)list;
    _Begin_Sketch();
    if (!r)
        return;
    int slender = r->section_class > 3;
    // The two kinds share out the cases. Compression alone in classes up to 3 appears in kind 1,
    // in a higher class in kind 2. If tension acts as well, kind 1 shows the tension and kind 2
    // the compression. A slender plate without an effective width draws nothing in kind 2.
    if (kind == 1) {
        if (r->tension || r->shear || (r->compression && !slender))
            _Gk9_Plate(r, s, x0, y0, d5, d6);
    } else if (kind == 2) {
        if (r->compression && ((slender && r->b_eff > 0.01) || (!slender && r->tension)))
            _Gk9_Effective_Width(r, s, x0, y0, d5);
    }
}

// --- Gk 20, haunched beam in compression ---------------------------------------------------

struct Gk20_Angles {
    double tan_a, sin_a, cos_a, inv_sin, inv_cos, h_v;
};

// Derives the values shared by the extents and both views. For alpha_v = 30 and L_v = 400 the
// haunch is h_v = 230.9 high, with inv_sin = 2 and inv_cos = 1.155. A flange of thickness 10 then
// measures 20 along the beam and 11.55 along the column.
static void _Gk20_Angles(const Haunched_Beam_Record *r, Gk20_Angles *g) {
    double a = r->alpha_v * Degree;
    g->tan_a = tan(a);
    g->sin_a = sin(a);
    g->cos_a = cos(a);
    // A haunch at 0 degrees lies flat on the beam: no division by its vanishing sine.
    g->inv_sin = g->sin_a == 0.0 ? 0.0 : 1.0 / g->sin_a;
    g->inv_cos = g->cos_a == 0.0 ? 0.0 : 1.0 / g->cos_a;
    g->h_v = r->L_v * g->tan_a;
}

// The margins are multiples of the beam flange: 6 on each side in length, 6 below the beam and 12
// above the haunch. With t_f_b = 10, h_b = 300 and the haunch above, the elevation is 520 wide and
// 710.9 high.
void Calc_Sketch_Extents_Gk20(const Haunched_Beam_Record *r, double *w1, double *w2, double *h) {
    if (!r)
        return;
    Gk20_Angles g;
    _Gk20_Angles(r, &g);
    double t_fb = r->t_f_b;
    if (w1)
        *w1 = 12 * t_fb + r->L_v;
    if (w2)
        *w2 = fmax(r->b_f_v, r->b_f_b);
    if (h)
        *h = 18 * t_fb + r->h_b + g.h_v;
}

// Centred on x0. x_f is the column face, y_t the beam edge carrying the haunch and y_h the
// haunch's highest point at the column; nearly all later positions are built from these three.
static void _Gk20_Elevation(const Haunched_Beam_Record *r, double s, double x0, double y0,
                            double d5, double d6) {
    Gk20_Angles g;
    _Gk20_Angles(r, &g);
    double t_fb = r->t_f_b, h_b = r->h_b, L_v = r->L_v, t_fv = r->t_f_v, s_b = r->s_b;
    double h_v = g.h_v, hw = (12 * t_fb + L_v) / 2;
    double x_l = x0 - hw, x_f = x_l + 6 * t_fb, x_e = x_f + 6 * t_fb + L_v;
    double y_b = y0 + 6 * t_fb, y_t = y_b + h_b, y_h = y_t + h_v;
    double top = y0 + 18 * t_fb + h_b + h_v;
    // These two flags choose which junction is explained. The beam flag adds root lines,
    // stiffener, web dimension and flange cut; each flag adds the arrows of its own junction.
    int J_b = r->haunch_beam, J_c = r->haunch_column;
    // 1. Column.
    _Box(x_f, y0, x_l, top, Sketch_Light_Blue, Sketch_Fill_3);
    _Line(x_f, y0, x_f, top);
    _Line(x_f - 1.8 * t_fb, y0, x_f - 1.8 * t_fb, top);
    // 2. Beam.
    _Box(x_f, y_b, x_e, y_b + t_fb, Sketch_Style[7]);
    _Line(x_f, y_b, x_e, y_b);
    _Box(x_f, y_b + t_fb, x_e, y_t - t_fb, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x_f, y_b + t_fb, x_e, y_b + t_fb);
    _Box(x_f, y_t - t_fb, x_e, y_t, Sketch_Style[7]);
    _Line(x_f, y_t - t_fb, x_e, y_t - t_fb);
    _Line(x_f, y_t, x_e, y_t);
    // 3. Root lines of the web under the haunch's end.
    if (J_b) {
        _Hidden_On();
        Draw_Sketch_Line(x_f, y_t - t_fb - s_b, x_e, y_t - t_fb - s_b, Sketch_Style[7].fill_slot,
                         1);
        Draw_Sketch_Line(x_f, y_b + t_fb + s_b, x_e, y_b + t_fb + s_b, Sketch_Style[7].fill_slot,
                         1);
        _Solid();
    }
    // 4. Beam end.
    _Line(x_f, y_b, x_f, y_t);
    // 5. Web stiffener under the haunch's end.
    if (J_b && r->stiffeners) {
        double l_st = r->stiffener.l, clear = h_b - 2 * t_fb;
        // The stiffener's own length is used only if it is given and shorter than the clear height
        // between the flanges. With h_b = 300 and flanges of 10 a length of 0 or 400 becomes 280,
        // while 150 stays.
        double len = l_st > 0.1 && l_st < clear ? l_st : clear;
        // Centres the stiffener on the cut of the haunch flange where it meets the beam. With a
        // cut of 20, L_v = 400 and t_st = 10 it covers 385 to 395 from the column face, around the
        // line of the force at 390.
        double t_st = r->stiffener.t, x_s = x_f + L_v - 0.5 * t_fv * g.inv_sin + 0.5 * t_st;
        Draw_Sketch_Rectangle(x_s, y_t - t_fb, x_s - t_st, y_t - t_fb - len,
                              Sketch_Style[6].fill_slot, Sketch_Style[6].fill_pattern, 1,
                              Sketch_Grey);
    }
    // 6. Haunch web and flange.
    Begin_Graphic_Group();
    // Web triangle and flange strip share the flange's inner edge. Measured from the corner (x_f,
    // y_t), the example gives a web of (0, 0), (0, 219.4), (380, 0) and a flange whose outer edge
    // runs from (0, 230.9) to (400, 0).
    double wx[3] = {x_f, x_f, x_f + L_v - t_fv * g.inv_sin};
    double wy[3] = {y_t, y_t + h_v - t_fv * g.inv_cos, y_t};
    Set_Sketch_Colour(Sketch_Light_Grey);
    Set_Fill_Pattern(Sketch_Fill_3);
    Draw_Filled_Polygon(3, wx, wy);
    Set_Sketch_Colour(Sketch_Black);
    Draw_Polyline(3, wx, wy);
    double fx[4] = {x_f, x_f, x_f + L_v, x_f + L_v - t_fv * g.inv_sin};
    double fy[4] = {y_h - t_fv * g.inv_cos, y_h, y_t, y_t};
    Set_Sketch_Colour(Sketch_Slate);
    Set_Fill_Pattern(Sketch_Fill_2);
    Draw_Filled_Polygon(4, fx, fy);
    Set_Sketch_Colour(Sketch_Black);
    Draw_Polyline(4, fx, fy);
    End_Graphic_Group();
    // 7. Haunch height, flange, clear web.
    Set_Sketch_Colour(Sketch_Black);
    double x_d = x_e + d5 * s;
    _Dimension(x_d, y_t, x_d, y_h, 2);
    _Dimension(x_d, y_t - t_fb, x_d, y_t, J_b ? 0 : -2);
    // The lower point is the upper one less the clear web height between the root lines: h_b =
    // 300, t_fb = 10 and s_b = 15 leave 250.
    if (J_b)
        _Dimension(x_d, y_t - t_fb - s_b - (h_b - 2 * (t_fb + s_b)), x_d, y_t - t_fb - s_b, -2);
    // 8. Haunch flange across its thickness.
    double mx = x_f + L_v / 2, my = y_h - (L_v / 2) * g.tan_a;
    _Dimension(mx, my, mx - t_fv * g.sin_a, my - t_fv * g.cos_a, -2);
    // 9. Haunch length and the cut of its flange.
    _Dimension(x_f + L_v, top + d6 * s, x_f, top + d6 * s, -2);
    if (J_b)
        _Dimension(x_f + L_v, y_h, x_f + L_v - t_fv * g.inv_sin, y_h, 2);
    // 10. The angle.
    Begin_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 7);
    // The text sits on the bisector of the angle, hence the tangent of half of it. At s = 10 and
    // 30 degrees it lies 8 to the left of the flange's inner corner and 2.14 up. The angle is
    // printed in whole degrees.
    Print_Aligned_Text(x_f - t_fv * g.inv_sin + L_v - 0.8 * s,
                       y_t + 0.8 * s * tan(r->alpha_v * Degree / 2), 4, 1, "%.0lf°", r->alpha_v);
    End_Graphic_Group();
    // 11. Compression at the two junctions.
    _Arrow_Pen(Sketch_Red);
    double M = fmax(0.6 * s, 6 * t_fb);
    if (J_c) {
        // Middle of the haunch flange measured at the column face, where the slanted flange is cut
        // to a height of t_fv * inv_cos.
        double y = y_h - 0.5 * t_fv * g.inv_cos;
        Draw_Horizontal_Force_Arrow(x_f, y, M, "");
        Draw_Horizontal_Force_Arrow(x_f + 2 * t_fv, y, -M, "Fcf");
    }
    if (J_b) {
        double x = x_f + L_v - 0.5 * t_fv * g.inv_sin;
        Draw_Vertical_Force_Arrow(x, y_t - t_fb, M, "");
        Draw_Vertical_Force_Arrow(x, y_t + t_fv, -M, "Fcw");
    }
    Set_Sketch_Colour(Sketch_Black);
}

// Cross-section through beam and haunch (no caller asks for it).
static void _Gk20_Section(const Haunched_Beam_Record *r, FILE *list, double s, double x0, double y0,
                          double d5, double d6) {
    Gk20_Angles g;
    _Gk20_Angles(r, &g);
    double t_fb = r->t_f_b, h_b = r->h_b, b_fb = r->b_f_b, t_wb = r->t_w_b, h_v = g.h_v;
    // x0 is the right edge and the wider of the two flanges sets the width, so beam and haunch
    // share the centre line x_c.
    double B = fmax(r->b_f_v, b_fb), x_c = x0 - B / 2, top = y0 + 18 * t_fb + h_b + h_v;
    double y_beam = y0 + 6 * t_fb;
    // 1. Column face.
    _Box(x0 - B, y0, x0, top, Sketch_Light_Blue, Sketch_Fill_3);
    // 2. Beam.
    Profile_Record beam;
    _Beam_Profile(&beam, 4, h_b, t_wb, b_fb, t_fb, r->s_b);
    Profile_Sketch_Request rq;
    Clear_Profile_Sketch_Request(&rq);
    rq.x0 = x_c, rq.y0 = y_beam, rq.scale = s;
    rq.fill_slot = Sketch_Style[7].fill_slot;
    rq.outline_pen = 1;
    rq.outline_slot = Sketch_Black;
    rq.flip_y = 1;
    rq.profile = &beam;
    // The stiffener is drawn by the profile sketch itself as ribs. The request keeps a pointer
    // into the caller's record, which has to stay valid until the draw call.
    rq.ribs = r->stiffeners;
    rq.rib_record = &r->stiffener;
    rq.rib_cope = r->c_st;
    rq.rib_side = 0;
    Draw_Sketch_Profile(&rq, _Profile_Stream(list, s), 0, 0, 0);
    Draw_Sketch_Line(x_c + t_wb / 2, y0, x_c - t_wb / 2, y0, Sketch_White, 1);
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x_c + b_fb / 2, y0 - d6 * s, x_c - b_fb / 2, y0 - d6 * s, -2);
    _Dimension(x0 + d5 * s, y_beam, x0 + d5 * s, y_beam + h_b, -2);
    _Dimension(x_c + t_wb / 2, y_beam + h_b / 2, x_c - t_wb / 2, y_beam + h_b / 2, -2);
    // 3. Haunch as a T hanging from its flange.
    Profile_Record haunch;
    Init_Profile_Record(&haunch);
    haunch.kind = PROFILE_KIND_PARAMETRISED;
    haunch.type = 11;
    haunch.h = h_v;
    haunch.t_w = r->t_w_v;
    haunch.b_fo = haunch.b_fu = r->b_f_v;
    // The section cuts the sloping flange vertically, so its thickness grows by inv_cos, from 10
    // to 11.55 at 30 degrees. Being welded, the T carries weld sizes and is marked as not rolled.
    haunch.t_fo = haunch.t_fu = r->t_f_v * g.inv_cos;
    haunch.rolled = 0;
    haunch.a_o = haunch.a_u = r->a_v;
    Prepare_Profile(&haunch, nullptr, 0, "");
    // The request is used a second time. Without clearing it, the beam's rib settings would also
    // apply to the haunch.
    Clear_Profile_Sketch_Request(&rq);
    rq.x0 = x_c, rq.y0 = y_beam + h_b + h_v, rq.scale = s;
    rq.fill_slot = Sketch_Slate;
    rq.outline_pen = 1;
    rq.outline_slot = Sketch_Black;
    rq.flip_y = 1;
    rq.profile = &haunch;
    Draw_Sketch_Profile(&rq, _Profile_Stream(list, s), 0, 0, 0);
    // A fillet weld with throat a has legs of a times the square root of 2, so a = 5 gives 7.07.
    // One symbol goes on each side of the haunch web where it meets the beam.
    double y_j = y_beam + h_b, a = r->a_v * Sqrt2;
    Draw_Sketch_Symbol(x_c - r->t_w_v / 2, y_j, a, 2, Sketch_Grey, 1, Sketch_Black);
    Draw_Sketch_Symbol(x_c + r->t_w_v / 2, y_j, a, 3, Sketch_Grey, 1, Sketch_Black);
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x_c + r->b_f_v / 2, top + d6 * s, x_c - r->b_f_v / 2, top + d6 * s, -2);
    double y_m = y_j + h_v / 2;
    _Dimension(x_c + r->t_w_v / 2, y_m, x_c - r->t_w_v / 2, y_m, -2);
}

// The elevation of kind 1 is centred on x0, while the section of kind 2 ends there and reaches to
// the left.
void Draw_Sketch_Gk20(const Haunched_Beam_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind) {
    _Begin_Sketch();
    if (!r)
        return;
    if (kind == 1)
        _Gk20_Elevation(r, s, x0, y0, d5, d6);
    else if (kind == 2)
        _Gk20_Section(r, list, s, x0, y0, d5, d6);
}
