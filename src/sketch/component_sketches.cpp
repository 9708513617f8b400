// Component sketches of Gk 4 and Gk 5, and the placement table of all component sketches.
#include "sketch/component_sketches.h"

#include <cmath>
#include <initializer_list>

#include "base/base_helpers.h"
#include "oli/arrows.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "profile/profile_prepare.h"
#include "profile/profile_sketch.h"
#include "sketch/sketch_internal.h"
#include "sketch/sketch_symbols.h"

// Decides how a component sketch sits in its box and draws the side and front views of two bending
// components. Placement gives the view kind, margins and reference point; the extents functions
// turn a record into widths and a height, and each view calls the same extents function again to
// find its own edges, so size and drawing formulas must change together. Output goes through small
// helpers that draw or write records to the shared Plot_Writer block, where colour and line type
// carry over from one call to the next. Shapes are filled from back to front, so the order of
// drawing calls matters.
int Get_Sketch_Placement(int gk, int welded_splice_side, Sketch_Placement *placement) {
    if (!placement)
        return 1;
    Sketch_Placement p{};
    p.mr = 0.6;
    p.mt = 0.6;
    switch (gk) {
    case 1:
    case 2:
    case 3:
        // Views of kind 2 lie to the left of x0, so x0 is the full width w2. Views of kind 1 are
        // centred on x0, hence the factor 0.5 on w1 in the next group: w1 = 400 gives x0 = 200 and
        // a left edge at 0.
        p.kind = 2, p.x0_of_w2 = 1;
        break;
    case 4:
    case 5:
    case 6:
    case 15:
    case 20:
        p.kind = 1, p.x0_of_w1 = 0.5;
        break;
    case 7:
        p.kind = 1, p.mt = 0;
        break;
    case 8:
        // The extra 1.2 cm exists twice: mx widens the box and x0_s moves the reference point by
        // 1.2 s model mm. With w2 = 300 and s = 50, x0 becomes 360.
        p.kind = 2, p.mx = 1.2, p.x0_of_w2 = 1, p.x0_s = 1.2;
        break;
    case 9:
    case 10:
    case 11:
        p.kind = 1, p.mb = 0.6, p.x0_of_w1 = 0.5;
        break;
    case 12:
        p.kind = 2, p.mb = 0.6, p.x0_of_w2 = 1, p.x0_s = 0.6;
        break;
    case 19:
        p.kind = 1, p.x0_of_w1 = 0.5;
        p.mx = welded_splice_side ? 9 : 0;
        p.mb = welded_splice_side ? 0 : 0.6;
        break;
    // An unknown Gk clears the caller's struct as well as returning 1, so kind 0 reaches the later
    // steps even if the return value is ignored.
    default:
        *placement = Sketch_Placement{};
        return 1;
    }
    *placement = p;
    return 0;
}

// Clears the width of the view that is not drawn, so the box is sized for one view only. Kind 0
// leaves both widths as they are, and either pointer may be null.
void Apply_Sketch_Placement(const Sketch_Placement *placement, double *w1, double *w2) {
    if (!placement)
        return;
    if (placement->kind == 2 && w1)
        *w1 = 0;
    if (placement->kind == 1 && w2)
        *w2 = 0;
}

// Can be called before or after Apply_Sketch_Placement: every placement weights only the width of
// its own view kind, so clearing the other width does not change the sum.
double Get_Sketch_Placement_X0(const Sketch_Placement *placement, double w1, double w2, double s) {
    if (!placement)
        return 0;
    return placement->x0_of_w1 * w1 + placement->x0_of_w2 * w2 + placement->x0_s * s;
}

// --- Shared drawing habits -----------------------------------------------------------------

void _Begin_Sketch(void) {
    Init_Sketch_Palette();
    Init_Sketch_Style();
}

void _Line(double x1, double y1, double x2, double y2) {
    Draw_Sketch_Line(x1, y1, x2, y2, Sketch_Black, 1);
}

// Passes -1 for outline pen and colour. Callers add the real edges with _Line and leave sides
// unlined where the member is cut off and continues beyond the sketch.
void _Box(double x1, double y1, double x2, double y2, const Sketch_Style_Entry &style) {
    Draw_Sketch_Rectangle(x1, y1, x2, y2, style.fill_slot, style.fill_pattern, -1, -1);
}

void _Box(double x1, double y1, double x2, double y2, int slot, int pattern) {
    Draw_Sketch_Rectangle(x1, y1, x2, y2, slot, pattern, -1, -1);
}

// Takes the throat thickness a and draws the leg length a times root 2, so a = 5 gives a symbol of
// about 7.1 mm. Callers must not convert to the leg themselves.
void _Weld_Mark(double x, double y, double a, int type) {
    Draw_Sketch_Symbol(x, y, a * Sqrt2, type, Sketch_Style[3].fill_slot, 1, Sketch_Black);
}

void _Dimension(double x1, double y1, double x2, double y2, int placement) {
    Draw_Dimension(x1, y1, x2, y2, 0.1, placement);
}

void _Pen(int width) {
    Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", width);
}

// The dash record applies to whatever is written to the block after it, so each use needs a
// following _Solid, otherwise the later edges come out dashed too. Plot_Writer is dereferenced
// here and must exist.
void _Hidden_On(void) {
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
}

void _Solid(void) {
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
}

// The left arrow gets a negative length and the right one a positive length, so the pair points
// apart. The label goes with a second, zero-length call set 0.2 s, that is 2 mm on the sheet,
// further out. Colour returns to black for the caller.
void _Force_Pair(double x_left, double x_right, double y, double length, double s,
                 const char *label) {
    Set_Sketch_Colour(Sketch_Red);
    Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", 3);
    Draw_Horizontal_Force_Arrow(x_left, y, -length, "");
    Draw_Horizontal_Force_Arrow(x_left - 0.2 * s, y, 0.0, label);
    Draw_Horizontal_Force_Arrow(x_right, y, length, "");
    Draw_Horizontal_Force_Arrow(x_right + 0.2 * s, y, 0.0, label);
    Set_Sketch_Colour(Sketch_Black);
}

// Gives null instead of the listing when the scale is zero, negative or practically zero. The
// profile drawing calls in this code pass their listing through here.
FILE *_Profile_Stream(FILE *list, double s) {
    return s > 1e-8 ? list : nullptr;
}

// Bounds a row count from a record before it is used as an index: -1 becomes 0 and anything above
// COMPONENT_MAX_ROWS is cut to it. The local row arrays have exactly that size, so loops over rows
// must use this value and not the raw count.
int _Rows(int n) {
    return n < 0 ? 0 : (n > COMPONENT_MAX_ROWS ? COMPONENT_MAX_ROWS : n);
}

// --- Gk 4, column flange in bending ------------------------------------------------------

// Side-view quantities shared by the extents and the drawing.
struct Gk4_Geometry {
    // Decides which other fields carry a value: for a welded joint the function that fills the
    // struct returns early and lift, y_off, sum_p, P and l_c stay 0.
    int c;    // 0 welded, 1 end plate, 2 angle cleat
    double e; // width across corners of the bolts
    // Heights are measured from the first bolt row: e1 down to the lower end of the column part,
    // y_off up to the centre of the beam flange, y1 to its lower face. B is the drawn beam depth
    // over both flanges, P the plate height, L the length of column web shown and Lb the length of
    // beam shown. lift raises the column part above y0.
    double S8, t_p, L, e1, B, y_off, lift, y1, sum_p, P, l_c, Lb;
};

// Works out the schematic sizes that the extents and both views share, filling in defaults where
// the record has no usable value. Must stay free of drawing, because it runs several times for one
// sketch.
static void _Gk4_Geometry(const Column_Flange_Bending_Record *r, Gk4_Geometry *g) {
    *g = Gk4_Geometry{};
    g->c = r->bolted;
    g->e = r->fastener.d_e;
    double t_fc = r->column_flange.t, t_fb = r->beam_flange.t, b_fb = r->beam_flange.b;
    g->S8 = 8 * r->s_c;
    // With y_off left at 0 the reference height y_1 is the flange centre itself. The drawn beam
    // depth is set to the flange width, so it is a proportion and not a measured depth.
    if (g->c == 0) {
        g->S8 = fmax(g->S8, 0.0);
        g->L = g->S8;
        g->e1 = 2 * t_fc;
        g->B = b_fb;
        g->Lb = g->L;
        return;
    }
    double e = g->e, f_off = r->joint_distance;
    // Without a plate thickness twice the column flange is assumed. The value is needed for L in
    // the next step even for a cleat, whose t_p is set to 0 only at the end: t_ep = 0 and t_fc =
    // 15 give t_p = 30 and L of at least 150.
    g->t_p = r->t_ep > 0.1 ? r->t_ep : 2 * t_fc;
    g->L = fmax(5 * g->t_p, g->S8);
    // Without a free edge the column part starts 2 e below the first row, and lower still when the
    // flange centre lies below that row. With e = 30 and a joint distance of -40, e1 is 100, which
    // leaves 60 below the flange centre.
    g->e1 = r->e1s > 0.001 ? r->e1s : 2 * e + fmax(-f_off, 0.0);
    // Applies when the first stiffener lies below the free edge. With e1s = 40 and e_st = -50 its
    // centre is 10 below the edge; lift becomes 20, so the centre ends up 10 above y0 instead of
    // outside the box.
    if (r->e1s > 0.001 && r->stiffeners && r->e1s + r->e_st < -0.001)
        g->lift = -2 * (r->e1s + r->e_st);
    // A cleat without stiffeners ignores the joint distance and puts the lower flange face 2 e
    // above the first row. In both cases y1 equals y_off less half the flange thickness.
    int cleat_free = g->c == 2 && !r->stiffeners;
    g->y_off = cleat_free ? 2 * e + t_fb / 2 : f_off;
    g->y1 = cleat_free ? 2 * e : g->y_off - t_fb / 2;
    int n = _Rows(r->n);
    for (int i = 0; i + 1 < n; ++i)
        g->sum_p += r->p[i];
    // With stiffeners the flange centres are d_st apart, so B adds one flange thickness. Otherwise
    // the beam is at least deep enough for its outer face to lie e plus half a flange thickness
    // above the last bolt row, however small b_fb is.
    g->B = r->stiffeners ? r->d_st + t_fb : fmax(b_fb, e + t_fb - g->y_off + g->sum_p);
    // The second term keeps the plate at least e beyond the first and the last row: e = 30 with
    // two pitches of 100 needs 260.
    g->P = fmax(e + t_fb + g->y1 + g->B, 2 * e + g->sum_p);
    // The cleat leg runs from the flange face past the first row by half of e1, and the beam is
    // drawn 3 s_c longer than the leg so that it shows beyond it. Setting t_p to 0 puts the beam
    // end directly on the column flange.
    if (g->c == 2) {
        g->l_c = g->y_off + g->e1 / 2 - t_fb / 2;
        g->Lb = g->l_c + 3 * r->s_c;
        g->t_p = 0;
    } else {
        g->Lb = g->L;
    }
}

// Outputs stay untouched when the record is null, so callers should set them beforehand. The side
// view spans W1 exactly from its left cut to the beam end; a new part in that chain has to be
// added here as well.
void Calc_Sketch_Extents_Gk4(const Column_Flange_Bending_Record *r, double *w1, double *w2,
                             double *h) {
    if (!r)
        return;
    Gk4_Geometry g;
    _Gk4_Geometry(r, &g);
    double t_fc = r->column_flange.t, b_fc = r->column_flange.b, t_fb = r->beam_flange.t;
    double W1, W2, H;
    if (g.c == 0) {
        W1 = 2 * g.S8 + t_fc + r->s_c;
        W2 = b_fc;
        H = r->beam_flange.b + 4 * t_fc;
    } else {
        W1 = g.Lb + g.t_p + t_fc + r->s_c + g.L;
        W2 = fmax(b_fc, r->b_ep);
        // The three terms are the heights of the beam's outer face, of the plate end and of a
        // point e above the last row, each measured from the lower end of the column part. The
        // largest one gets a further e as margin: e = 30, e1 = 60 and sum_p = 100 make the last
        // term 190 and ask for at least 220.
        H = g.lift + g.e +
            fmax(fmax(g.e1 - t_fb / 2 + g.B + g.y_off, g.P + g.e1 - g.e), g.e + g.e1 + g.sum_p);
    }
    if (w1)
        *w1 = W1;
    if (w2)
        *w2 = W2;
    if (h)
        *h = H;
}

// Shared by both views so that they show the same rows. In joints with four bolts per row, a row
// counts with all 4 bolts, or with 2 unless its row_kind is 2; a count of 1 or 3 is left out. In
// other joints any positive count is enough.
static int _Gk4_Row_Drawn(const Column_Flange_Bending_Record *r, int i) {
    int bolts = r->row_bolts[i];
    if (bolts <= 0)
        return 0;
    if (r->bolts_per_row != 4)
        return 1;
    return bolts == 4 || (bolts == 2 && r->row_kind[i] != 2);
}

// Builds the horizontal chain from the left edge: web of length L, root zone s_c, column flange,
// plate, beam. xF is the flange face towards the beam, and x_b moves to the front of the plate if
// there is one.
static void _Gk4_Side_View(const Column_Flange_Bending_Record *r, FILE *list, double s, double x0,
                           double y0, double d5, double d6) {
    Gk4_Geometry g;
    _Gk4_Geometry(r, &g);
    const Fastener &f = r->fastener;
    double w1 = 0, h = 0;
    Calc_Sketch_Extents_Gk4(r, &w1, nullptr, &h);
    double t_fc = r->column_flange.t, s_c = r->s_c, t_fb = r->beam_flange.t;
    double xl = x0 - w1 / 2, xF = xl + g.L + s_c + t_fc;
    double yb = y0 + g.lift, yT = y0 + h, y_1 = yb + g.e1;
    int n = _Rows(r->n);
    double y[COMPONENT_MAX_ROWS];
    for (int i = 0; i < n; ++i)
        y[i] = i == 0 ? y_1 : y[i - 1] + r->p[i - 1];
    double y_f = y_1 + g.y_off, x_b = xF + g.t_p, x_e = x_b + g.Lb;
    // 1. Column flange, web zone, free edge and the hidden root line.
    _Box(xF, yb, xF - t_fc, yT, Sketch_Blue, Sketch_Fill_1);
    _Line(xF, yb, xF, yT);
    _Box(xF - t_fc, yb, xl, yT, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(xF - t_fc, yb, xF - t_fc, yT);
    // Only a real free edge gets a closing line; otherwise the column runs on and its lower end
    // stays open.
    if (g.c != 0 && r->e1s > 0.1)
        _Line(xF, yb, xl, yb);
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Draw_Sketch_Line(xF - t_fc - s_c, yb, xF - t_fc - s_c, yT, Sketch_Style[7].fill_slot, 1);
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
    // 2. Thicknesses above the drawing.
    if (g.c != 0) {
        Set_Sketch_Colour(Sketch_Black);
        double yd = yT + d6 * s;
        // True for a cleat, whose t_p was set to 0: flange thickness and root zone are dimensioned
        // and the plate is omitted.
        if (g.t_p <= 0.1) {
            _Dimension(xF, yd, xF - t_fc, yd, -2);
            _Dimension(xF - t_fc, yd, xF - t_fc - s_c, yd, 2);
        } else {
            _Dimension(xF, yd, xF - t_fc, yd, 0);
            _Dimension(xF - t_fc, yd, xF - t_fc - s_c, yd, 2);
            _Dimension(xF + g.t_p, yd, xF, yd, -2);
        }
    }
    // 3. Beam: two flanges and the web between them.
    double f1 = y_f - t_fb / 2, f2 = y_f + t_fb / 2, w_top = f2 + g.B - 2 * t_fb,
           top = w_top + t_fb;
    // B is measured over the outer faces. With B = 300 and 15 mm flanges the web runs from f1 + 15
    // to f1 + 285 and the top is at f1 + 300. The end at x_e gets no line because the beam is cut
    // there.
    _Box(x_b, f1, x_e, f2, Sketch_Style[7]);
    _Box(x_b, f2, x_e, w_top, Sketch_Light_Blue, Sketch_Fill_2);
    _Box(x_b, w_top, x_e, top, Sketch_Style[7]);
    _Line(x_b, f1, x_e, f1);
    _Line(x_b, f2, x_e, f2);
    _Line(x_b, w_top, x_e, w_top);
    _Line(x_b, top, x_e, top);
    _Line(x_b, f1, x_b, top);
    if (g.c == 0) {
        // 4. Welded: the flange welds and the flange thickness.
        if (r->a > 0.1) {
            _Weld_Mark(x_b, f1, r->a, 0);
            _Weld_Mark(x_b, f2, r->a, 3);
        }
        Set_Sketch_Colour(Sketch_Black);
        double xd = x0 + w1 / 2 + d5 * s;
        _Dimension(xd, f1, xd, f2, -2);
    } else {
        // 5. End plate or angle cleat.
        if (g.c == 1) {
            // The plate starts at the lower flange face or e below the first row, whichever is
            // lower. With y_off = -40, a 10 mm flange and e = 30 it starts 45 below the row.
            double y_start = y_1 + fmin(g.y_off - t_fb / 2, -g.e);
            Draw_Sketch_Rectangle(xF, y_start, xF + g.t_p, y_start + g.P, Sketch_Style[5].fill_slot,
                                  Sketch_Style[5].fill_pattern, 1, Sketch_Black);
        } else {
            Profile_Record cleat;
            Init_Profile_Record(&cleat);
            cleat.kind = PROFILE_KIND_PARAMETRISED;
            cleat.type = 3;
            cleat.rolled = 1;
            // Both legs get the length l_c. Thickness and radius are proportions of the column
            // flange and are not read from the record: t_fc = 20 gives 14 and 28.
            cleat.h = cleat.b_fo = g.l_c;
            cleat.t_w = cleat.t_fo = 0.7 * t_fc;
            cleat.r = 1.4 * t_fc;
            Prepare_Profile(&cleat, nullptr, 0, "");
            Profile_Sketch_Request rq;
            Clear_Profile_Sketch_Request(&rq);
            // The cleat is anchored at the lower face of the beam flange. The request keeps only a
            // pointer to the local profile, which therefore has to outlive the drawing call.
            rq.x0 = xF, rq.y0 = y_f - t_fb / 2, rq.scale = s;
            rq.fill_slot = Sketch_Style[5].fill_slot;
            rq.outline_pen = 1;
            rq.outline_slot = Sketch_Black;
            rq.profile = &cleat;
            Draw_Sketch_Profile(&rq, _Profile_Stream(list, s), 0, 0, 0);
        }
        // 6. Bolt rows.
        double t_bp = r->backing_plates ? r->backing_plate.t : 0.0;
        for (int i = 0; i < n; ++i) {
            if (!_Gk4_Row_Drawn(r, i))
                continue;
            if (r->backing_plates)
                Draw_Sketch_Rectangle(xF - t_fc - t_bp, y[i] - g.e, xF - t_fc, y[i] + g.e,
                                      Sketch_Grey, Sketch_Fill_4, 1, Sketch_Black);
            // The nut side moves left by the backing plate thickness, which is 0 without backing
            // plates, so the bolt spans everything it clamps. A washer under the head is drawn for
            // hv bolts only, and the size text shifts by the same amount to stay clear of the
            // head.
            Draw_Bolt_Side_View(x_b, y[i], xF - t_fc - t_bp, y[i], f.d / 2, g.e / 2, f.t_k, f.t_m,
                                f.hv ? f.t_p : 0.0, f.t_p, f.d_p / 2, 0, Sketch_Style[4].fill_slot,
                                Sketch_Style[4].fill_pattern, 1);
            if (!f.non_standard)
                Print_Aligned_Text(x_b + (f.hv ? f.t_p : 0.0) + f.t_k + 0.1 * s, y[i], 4, 3, "%s",
                                   Get_Bolt_Size_Text(f.size_index));
        }
        // 7. Bolt layout on the right, backing plate below.
        Set_Sketch_Colour(Sketch_Black);
        double xd = x0 + w1 / 2 + d5 * s;
        if (r->e1s > 0.1)
            _Dimension(xd, y_1 - r->e1s, xd, y_1, 0);
        for (int i = 0; i + 1 < n; ++i)
            _Dimension(xd, y[i], xd, y[i + 1], 0);
        if (r->backing_plates)
            _Dimension(xF - t_fc, y0 - d6 * s, xF - t_fc - t_bp, y0 - d6 * s, -2);
        // 8. Transverse stiffeners.
        if (r->stiffeners) {
            int n_st = _Rows(r->n_st);
            double y_s = y_1 + r->e_st, a_st = r->a_st;
            for (int j = 0; j < n_st; ++j) {
                if (j > 0)
                    y_s += r->p_st[j - 1];
                // Only stiffeners between the first and the last can take the separate thickness
                // t_st_z. With three stiffeners that is the middle one; with one or two there is
                // none.
                int inner = j != 0 && j != n_st - 1;
                double t = inner && r->t_st_z > 0.1 ? r->t_st_z : r->stiffener.t;
                double lo = y_s - t / 2, hi = y_s + t / 2, xw = xF - t_fc;
                _Box(xw, lo, xl, hi, Sketch_Style[6]);
                _Line(xw, lo, xw, hi);
                Draw_Sketch_Line(xw, lo, xl, lo, Sketch_Grey, 1);
                Draw_Sketch_Line(xw, hi, xl, hi, Sketch_Grey, 1);
                // Within 2 a_st of the sheet's lower or upper edge there is no room for the outer
                // weld, so the mark changes type. With a_st = 5 the limit is 10 mm from the edge.
                _Weld_Mark(xw, lo, a_st, lo > y0 + 2 * a_st ? 1 : 2);
                if (hi >= yT - 2 * a_st) {
                    _Weld_Mark(xw, hi, a_st, 1);
                } else {
                    _Weld_Mark(xw, hi, a_st, 2);
                    // The label points at the middle of the weld's sloping face. The legs are a
                    // times root 2, so half a leg is a divided by root 2, about 3.5 mm for a = 5.
                    // The same offset is used for the weld labels of the end plate view.
                    Draw_Double_Fillet_Weld_Section(xw - a_st / Sqrt2, hi + a_st / Sqrt2, a_st, 2,
                                                    s, -1, 1, Sketch_Black);
                }
            }
        }
    }
    // 9. The pair of forces on the flange.
    double A = fmax(g.L / 2, 0.6 * s);
    // The resultant is placed midway between the first two rows when a second one exists. For one
    // row, and for a welded joint, it acts at y_1, which in the welded case is the flange centre.
    double y_a = g.c != 0 && n > 1 ? y_1 + r->p[0] / 2 : y_1;
    _Force_Pair(xF - t_fc - s_c - A, xF + s_c + A, y_a, A, s, "Ffc");
}

// The front view of the flange (no caller asks for it): flange, web strip, the beam's
// section or the end plate with its bolts, stiffeners beside the web.
static void _Gk4_Front_View(const Column_Flange_Bending_Record *r, FILE *list, double s, double x0,
                            double y0, double d5, double d6) {
    (void)d5;
    // Uses the same geometry as the side view, so lift, e1 and y_off put flange and rows at equal
    // heights in both views.
    Gk4_Geometry g;
    _Gk4_Geometry(r, &g);
    const Fastener &f = r->fastener;
    double w2 = 0, h = 0;
    Calc_Sketch_Extents_Gk4(r, nullptr, &w2, &h);
    double b_fc = r->column_flange.b, t_wc = r->t_wc, s_c = r->s_c, t_fb = r->beam_flange.t,
           b_fb = r->beam_flange.b;
    double xc = x0 - w2 / 2, yb = y0 + g.lift, yT = y0 + h, y_1 = yb + g.e1;
    double y_f = y_1 + g.y_off;
    int n = _Rows(r->n);
    _Box(xc - b_fc / 2, yb, xc + b_fc / 2, yT, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(xc - b_fc / 2, yb, xc - b_fc / 2, yT);
    _Line(xc + b_fc / 2, yb, xc + b_fc / 2, yT);
    _Box(xc - t_wc / 2, yb, xc + t_wc / 2, yT, Sketch_Style[7]);
    _Line(xc - t_wc / 2, yb, xc - t_wc / 2, yT);
    _Line(xc + t_wc / 2, yb, xc + t_wc / 2, yT);
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    for (double side : {-1.0, 1.0})
        Draw_Sketch_Line(xc + side * (t_wc / 2 + s_c), yb, xc + side * (t_wc / 2 + s_c), yT,
                         Sketch_Style[7].fill_slot, 1);
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
    Set_Sketch_Colour(Sketch_Black);
    if (g.c == 0) {
        Profile_Record beam;
        Init_Profile_Record(&beam);
        beam.kind = PROFILE_KIND_PARAMETRISED;
        beam.type = 4;
        beam.rolled = 1;
        beam.h = g.B;
        beam.t_w = t_wc;
        beam.b_fo = beam.b_fu = b_fb;
        beam.t_fo = beam.t_fu = t_fb;
        beam.r = s_c;
        Prepare_Profile(&beam, nullptr, 0, "");
        Profile_Sketch_Request rq;
        Clear_Profile_Sketch_Request(&rq);
        rq.x0 = xc, rq.y0 = y_f - t_fb / 2, rq.scale = s;
        // Drawn as an outline only, since a filled section would cover the column flange and web
        // already on the sheet.
        rq.fill_slot = -1;
        rq.outline_pen = 1;
        rq.outline_slot = Sketch_Grey;
        rq.profile = &beam;
        Draw_Sketch_Profile(&rq, _Profile_Stream(list, s), 0, 0, 0);
        Set_Sketch_Colour(Sketch_Black);
        _Dimension(xc + b_fb / 2, y0 - d6 * s, xc - b_fb / 2, y0 - d6 * s, -2);
        if (r->a > 0.1) {
            // The seams beside both flange faces and beside the web.
            double a = r->a, f1 = y_f - t_fb / 2;
            _Box(xc - b_fb / 2, f1 - a, xc + b_fb / 2, f1, Sketch_Grey, Sketch_Fill_4);
            _Box(xc - b_fb / 2, f1 + t_fb, xc + b_fb / 2, f1 + t_fb + a, Sketch_Grey,
                 Sketch_Fill_4);
            _Box(xc - t_wc / 2 - a, f1 + t_fb, xc - t_wc / 2, f1 + g.B - t_fb, Sketch_Grey,
                 Sketch_Fill_4);
        }
        // Everything after this point reads plate, bolt or stiffener data, which a welded joint
        // does not use.
        return;
    }
    // End plate: filled where it stands beside the flange, outlined where narrower.
    double y_start = y_1 + fmin(g.y_off - t_fb / 2, -g.e), b_ep = r->b_ep;
    if (b_ep > b_fc)
        Draw_Sketch_Rectangle(xc - b_ep / 2, y_start, xc + b_ep / 2, y_start + g.P,
                              Sketch_Style[5].fill_slot, Sketch_Style[5].fill_pattern, 1,
                              Sketch_Black);
    else
        Draw_Sketch_Rectangle(xc - b_ep / 2, y_start, xc + b_ep / 2, y_start + g.P, -1, 0, 1,
                              Sketch_Black);
    double x_o = b_fc / 2 - r->e2s;
    double y_i = y_1;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            y_i += r->p[i - 1];
        if (!_Gk4_Row_Drawn(r, i))
            continue;
        for (double side : {-1.0, 1.0}) {
            double xs[2] = {xc + side * x_o, xc + side * (x_o + r->w2)};
            // A row with 2 bolts in a four-bolt joint shows just the first column on each side;
            // the second column needs a row with all 4.
            int count = r->bolts_per_row == 4 && r->row_bolts[i] == 4 ? 2 : 1;
            for (int k = 0; k < count; ++k) {
                if (r->backing_plates)
                    Draw_Sketch_Rectangle(xs[k] - g.e, y_i - g.e, xs[k] + g.e, y_i + g.e,
                                          Sketch_Grey, Sketch_Fill_4, 1, Sketch_Black);
                Draw_Bolt_Symbol(xs[k], y_i, f.d / 2, g.e / 2, f.d_p / 2, Sketch_Style[4].fill_slot,
                                 Sketch_Style[4].fill_pattern, Sketch_Slate, 1);
            }
        }
    }
    Set_Sketch_Colour(Sketch_Black);
    double yd = yT + d6 * s;
    _Dimension(xc + b_fc / 2, yd, xc + x_o, yd, 2);
    if (r->bolts_per_row == 4)
        _Dimension(xc + x_o, yd, xc + x_o + r->w2, yd, 0);
    _Dimension(xc + b_fc / 2, y0 - d6 * s, xc - b_fc / 2, y0 - d6 * s, -2);
    // The plate width gets its own line one step lower, and only when it differs from the column
    // flange by more than 0.1 mm, which avoids giving the same width twice.
    if (fabs(b_ep - b_fc) > 0.1)
        _Dimension(xc + b_ep / 2, y0 - 2 * d6 * s, xc - b_ep / 2, y0 - 2 * d6 * s, -2);
    if (r->stiffeners) {
        int n_st = _Rows(r->n_st);
        double y_s = y_1 + r->e_st;
        for (int j = 0; j < n_st; ++j) {
            if (j > 0)
                y_s += r->p_st[j - 1];
            double t = r->stiffener.t;
            for (double side : {-1.0, 1.0})
                Draw_Sketch_Rectangle(xc + side * t_wc / 2, y_s - t / 2, xc + side * (b_fc / 2),
                                      y_s + t / 2, Sketch_Style[6].fill_slot,
                                      Sketch_Style[6].fill_pattern, 1, Sketch_Black);
        }
        Set_Sketch_Colour(Sketch_Black);
        double xd = xc - b_fc / 2 - d6 * s;
        _Dimension(xd, y_1, xd, y_1 + r->e_st, 0);
        if (r->d_st > 0.1)
            _Dimension(xd - d6 * s, y_1 + r->e_st, xd - d6 * s, y_1 + r->e_st + r->d_st, 0);
    }
}

// --- Gk 5, end plate in bending ------------------------------------------------------------

void Calc_Sketch_Extents_Gk5(const End_Plate_Bending_Record *r, double *w1, double *w2, double *h) {
    if (!r)
        return;
    double M = fmax(r->b_fc, r->end_plate.b);
    if (w1)
        *w1 = 1.7 * M + r->end_plate.t + (r->t_fc > 0.1 ? r->t_fc : 0.05 * M);
    if (w2)
        *w2 = M;
    if (h)
        *h = fmax(r->end_plate.l, r->h_b + r->h_pu) + 2 * r->fastener.d_e;
}

static void _Gk5_Side_View(const End_Plate_Bending_Record *r, double s, double x0, double y0,
                           double d5, double d6) {
    const Fastener &f = r->fastener;
    double t_p = r->end_plate.t, l_p = r->end_plate.l, d_e = f.d_e;
    double w1 = 0, h = 0;
    Calc_Sketch_Extents_Gk5(r, &w1, nullptr, &h);
    double hw = w1 / 2, x_l = x0 - hw;
    // A column flange without a thickness is drawn as 5 % of its width, 10 mm for 200. This is for
    // the picture only, so its thickness is not dimensioned further down.
    double t_fc = r->t_fc > 0.1 ? r->t_fc : 0.05 * r->b_fc;
    double x_c = x_l + t_fc + 0.9 * r->b_fc, x_i = x_c - t_fc, x_p = x_c + t_p,
           x_e = x_p + 0.8 * r->b_fc;
    double top = y0 + h, y_r = y0 + d_e + r->e1;
    int n = _Rows(r->n);
    double y[COMPONENT_MAX_ROWS];
    for (int i = 0; i < n; ++i)
        y[i] = i == 0 ? y_r : y[i - 1] + r->p[i - 1];
    int free_edge = r->last_row_at_free_edge;
    // The plate's lower end is the reference at y0 + d_e. h_pu is the height of the flange face
    // above it, and a negative value means the flange projects below the plate.
    double y_f = y0 + d_e + r->h_pu, y_fc = y_f + r->t_fb / 2;
    // With the last row at a free edge there is no second flange, so the web is filled up to the
    // full beam height.
    double y_w = free_edge ? y_f + r->h_b : y_f + r->h_b - r->t_fb2;
    double y_ff = y_f + r->h_b, y_pe = y0 + d_e + l_p;
    // 1. Column flange and web zone.
    _Box(x_c, y0, x_i, top, Sketch_Blue, Sketch_Fill_1);
    _Line(x_c, y0, x_c, top);
    _Box(x_i, y0, x_l, top, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x_i, y0, x_i, top);
    // 2. Beam.
    _Box(x_p, y_f, x_e, y_f + r->t_fb, Sketch_Style[7]);
    _Line(x_p, y_f, x_e, y_f);
    _Box(x_p, y_f + r->t_fb, x_e, y_w, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x_p, y_f + r->t_fb, x_e, y_f + r->t_fb);
    if (!free_edge) {
        _Box(x_p, y_w, x_e, y_ff, Sketch_Style[7]);
        _Line(x_p, y_w, x_e, y_w);
    }
    _Line(x_p, y_ff, x_e, y_ff);
    _Line(x_p, y_f, x_p, y_ff);
    // 3. Intermediate stiffener.
    double y_s = y_fc + r->p_st - r->t_st / 2;
    // p_st runs from the centre of the tension flange to the centre of the stiffener; y_s is
    // already its lower face.
    if (r->intermediate_stiffener) {
        _Box(x_p, y_s, x_e, y_s + r->t_st, Sketch_Style[7]);
        _Line(x_p, y_s, x_e, y_s);
        _Line(x_p, y_s + r->t_st, x_e, y_s + r->t_st);
    }
    // 4., 5. Washers and the end plate.
    double washer_head = f.hv ? f.t_p : 0.0, washer_nut = f.t_p;
    Draw_Sketch_Rectangle(x_c, y0 + d_e, x_p, y0 + d_e + l_p, Sketch_Style[5].fill_slot,
                          Sketch_Style[5].fill_pattern, 1, Sketch_Black);
    Set_Sketch_Colour(Sketch_Black);
    // 6. Plate and flange thickness above the drawing.
    double y_d = top + d6 * s;
    _Dimension(x_p, y_d, x_c, y_d, -2);
    if (r->t_fc > 0.1)
        _Dimension(x_c, y_d, x_i, y_d, 2);
    // 7. Bolt rows.
    for (int i = 0; i < n; ++i) {
        if (r->row_bolts[i] < 1)
            continue;
        Draw_Bolt_Side_View(x_p, y[i], x_i, y[i], f.d / 2, d_e / 2, f.t_k, f.t_m, washer_head,
                            washer_nut, f.d_p / 2, 0, Sketch_Style[4].fill_slot,
                            Sketch_Style[4].fill_pattern, 1);
        // The size text stands on the nut side here, left of the washer and twice the nut height.
        // With t_p = 3 and t_m = 13 it starts 29 mm left of the flange.
        if (!f.non_standard)
            Print_Aligned_Text(x_i - f.t_p - 2 * f.t_m, y[i], 4, 1, "%s",
                               Get_Bolt_Size_Text(f.size_index));
    }
    // 8. Bolt pattern on the right.
    Set_Sketch_Colour(Sketch_Black);
    double x_d = x0 + hw + d5 * s;
    if (r->e1 > 0.1)
        _Dimension(x_d, y_r - r->e1, x_d, y_r, -2);
    for (int i = 0; i + 1 < n; ++i)
        _Dimension(x_d, y[i], x_d, y[i] + r->p[i], 0);
    if (r->intermediate_stiffener)
        _Dimension(x_d + d5 * s, y_fc, x_d + d5 * s, y_fc + r->p_st, 0);
    // 9. Welds of the tension flange.
    double a_f = r->a_f, a_f2 = r->a_f2, h_pu = r->h_pu;
    // Three cases for the outer weld. With a_f = 6, h_pu = 20 leaves room for a fillet below the
    // flange. h_pu = -5 puts the weld at the plate's lower end, 5 above the flange face. h_pu = 10
    // lies between and gets a single fillet label. The inner weld after this block is common to
    // all three.
    if (h_pu > 2 * a_f) {
        _Weld_Mark(x_p, y_f, a_f, 0);
        Draw_Double_Fillet_Weld_Section(x_p + a_f / Sqrt2, y_f - a_f / Sqrt2, a_f, 0, s, -1, 1,
                                        Sketch_Black);
    } else if (h_pu <= -0.1) {
        _Weld_Mark(x_p, y_f - h_pu, a_f, 1);
        Draw_Double_Fillet_Weld_Section(x_p - a_f / Sqrt2, y_f - h_pu - a_f / Sqrt2, a_f, 0, s, -1,
                                        1, Sketch_Black);
    } else {
        _Weld_Mark(x_p, y_f, a_f, 3);
        Draw_Fillet_Weld_Section(x_p + a_f / Sqrt2, y_f, a_f, 0, s, -1, 1, Sketch_Black);
    }
    _Weld_Mark(x_p, y_f + r->t_fb, a_f, 3);
    // 10. Welds of the other flange.
    if (!free_edge) {
        _Weld_Mark(x_p, y_ff - r->t_fb2, a_f2, 0);
        // The order of the tests matters, since the second condition also holds for flanges caught
        // by the first. With the plate end at 500 and a_f2 = 5, a flange face at 480 has a weld
        // above it, 495 counts as flush with the plate end, and 510 has its weld at the plate end.
        if (y_ff < y_pe - 2 * a_f2) {
            _Weld_Mark(x_p, y_ff, a_f2, 3);
            Draw_Double_Fillet_Weld_Section(x_p + a_f2 / Sqrt2, y_ff - r->t_fb2 + a_f2 / Sqrt2,
                                            a_f2, 3, s, -1, 1, Sketch_Black);
        } else if (y_ff - y_pe < 0.1) {
            _Weld_Mark(x_p, y_ff, a_f2, 0);
            Draw_Fillet_Weld_Section(x_p + a_f2 / Sqrt2, y_ff - r->t_fb2, a_f2, 3, s, -1, 1,
                                     Sketch_Black);
        } else {
            _Weld_Mark(x_p, y_pe, a_f2, 2);
            Draw_Double_Fillet_Weld_Section(x_p + a_f2 / Sqrt2, y_ff - r->t_fb2 + a_f2 / Sqrt2,
                                            a_f2, 3, s, -1, 1, Sketch_Black);
        }
    }
    // 11. Welds of the stiffener.
    if (r->intermediate_stiffener) {
        _Weld_Mark(x_p, y_s, r->a_st, 0);
        _Weld_Mark(x_p, y_s + r->t_st, r->a_st, 3);
        Draw_Double_Fillet_Weld_Section(x_p + r->a_st / Sqrt2, y_s - r->a_st / Sqrt2, r->a_st, 0, s,
                                        -1, 1, Sketch_Black);
    }
    // 12. Web weld label.
    double y_l;
    // A single row gives no gap to aim for, so the web label goes to mid-depth, lowered by half of
    // p_st when there is a stiffener. This branch also keeps the index n - 2 used below from going
    // negative.
    if (n <= 1) {
        y_l = y_f + r->h_b / 2;
        if (r->intermediate_stiffener)
            y_l -= r->p_st / 2;
    } else {
        y_l = y[n - 2] + f.d_p;
        double far_face = y_fc + r->p_st + r->t_st / 2;
        // If the next-to-last row is below the stiffener's far face, the label moves to the middle
        // of the web between stiffener and second flange. A far face at 200 and an upper limit of
        // 400 put it at 300.
        if (r->intermediate_stiffener && y[n - 2] < far_face)
            y_l = (y_fc + r->h_b - r->t_fb2 + far_face) / 2;
    }
    Draw_Double_Fillet_Weld_Section(x_p, y_l, r->a_w, 3, s, -1, 1, Sketch_Black);
    // 13. The forces pulling the plate off the column.
    double F = fmax(0.4 * r->b_fc, 0.6 * s);
    double y_a = n > 1 ? y_r + r->p[0] / 2 : y_r;
    _Force_Pair(x_c - 0.1 * r->b_fc - F, x_p + 0.1 * r->b_fc + F, y_a, F, s, "Fep");
}

static void _Gk5_Front_View(const End_Plate_Bending_Record *r, FILE *list, double s, double x0,
                            double y0, double d5, double d6) {
    const Fastener &f = r->fastener;
    double b_p = r->end_plate.b, l_p = r->end_plate.l, d_e = f.d_e;
    double M = fmax(r->b_fc, b_p), h = 0;
    Calc_Sketch_Extents_Gk5(r, nullptr, nullptr, &h);
    double x_c = x0 - M / 2, top = y0 + h, y_r = y0 + d_e + r->e1;
    double y_f = y0 + d_e + r->h_pu;
    int n = _Rows(r->n);
    // Columns are set from the plate edges inwards and mirrored about the centre. With b_p = 300,
    // e2 = 40 and w2 = 60 they stand at -110, -50, 50 and 110 from the axis.
    double x_o = x_c - b_p / 2 + r->e2, x_o2 = x_c + b_p / 2 - r->e2;
    double x_n = x_o + r->w2, x_n2 = x_o2 - r->w2;
    // 1. Column flange and end plate.
    _Box(x_c - r->b_fc / 2, y0, x_c + r->b_fc / 2, top, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x_c - r->b_fc / 2, y0, x_c - r->b_fc / 2, top);
    _Line(x_c + r->b_fc / 2, y0, x_c + r->b_fc / 2, top);
    Draw_Sketch_Rectangle(x_c - b_p / 2, y0 + d_e, x_c + b_p / 2, y0 + d_e + l_p,
                          Sketch_Style[5].fill_slot, Sketch_Style[5].fill_pattern, 1, Sketch_Black);
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x0 + 2 * d5 * s, y0 + d_e, x0 + 2 * d5 * s, y0 + d_e + l_p, -2);
    _Dimension(x_c + b_p / 2, y0 - d6 * s, x_c - b_p / 2, y0 - d6 * s, -2);
    // 2. Bolts seen along their axes.
    double shank = f.d / 2, hexagon = d_e / 2, washer = f.washers == 2 ? f.d_p / 2 : 0.0;
    // A countersunk head has no hexagon, so the radii are reused: the bolt radius takes the
    // hexagon's place and the head radius d_s / 2 the washer's.
    if (f.countersunk && f.t_ks > 0.1)
        shank = 0, hexagon = f.d / 2, washer = f.d_s / 2;
    double y_i = y_r;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            y_i += r->p[i - 1];
        if (r->row_bolts[i] <= 0)
            continue;
        int outer = 0, inner = 0;
        if (r->bolts_per_row == 4) {
            // In a four-bolt joint a row of 2 shows outer bolts for row_kind 0 and inner bolts for
            // row_kind 1, while a row of 4 shows both. Any other count sets neither flag, so
            // nothing is drawn.
            outer = r->row_bolts[i] == 4 || (r->row_bolts[i] == 2 && r->row_kind[i] == 0);
            inner = r->row_bolts[i] == 4 || (r->row_bolts[i] == 2 && r->row_kind[i] == 1);
        } else {
            outer = 1;
        }
        for (int side = 0; side < 2; ++side) {
            double xo = side ? x_o2 : x_o, xn = side ? x_n2 : x_n;
            if (outer)
                Draw_Bolt_Symbol(xo, y_i, shank, hexagon, washer, Sketch_Style[4].fill_slot,
                                 Sketch_Style[4].fill_pattern, Sketch_Slate, 1);
            if (inner)
                Draw_Bolt_Symbol(xn, y_i, shank, hexagon, washer, Sketch_Style[4].fill_slot,
                                 Sketch_Style[4].fill_pattern, Sketch_Slate, 1);
        }
    }
    // 3. Dimensions across the width.
    Set_Sketch_Colour(Sketch_Black);
    double y_d = top + d6 * s;
    _Dimension(x_o, y_d, x_o - r->e2, y_d, 2);
    _Dimension(x_o2 + r->e2, y_d, x_o2, y_d, -2);
    if (r->bolts_per_row == 4) {
        _Dimension(x_n, y_d, x_o, y_d, 0);
        _Dimension(x_o2, y_d, x_n2, y_d, 0);
        _Dimension(x_n2, y_d, x_n, y_d, 2);
        // The beam flange width is given only when it differs from both the plate and the column
        // width, as an equal value can be read from those.
        if (fabs(r->b_fb - b_p) > 0.1 && fabs(r->b_fb - r->b_fc) > 0.1)
            _Dimension(x_c + r->b_fb / 2, top, x_c - r->b_fb / 2, top, -2);
    }
    if (fabs(r->b_fc - b_p) > 0.1)
        _Dimension(x_c + r->b_fc / 2, y0, x_c - r->b_fc / 2, y0, -2);
    // 4. The beam's section.
    Profile_Record beam;
    Init_Profile_Record(&beam);
    // A missing beam flange width falls back to the plate width. The root radius is a proportion
    // too, 20 for b = 200.
    double b = r->b_fb > 0.1 ? r->b_fb : b_p;
    beam.kind = PROFILE_KIND_PARAMETRISED;
    beam.type = r->last_row_at_free_edge ? 11 : 4;
    beam.h = r->h_b;
    beam.t_w = r->t_wb;
    beam.b_fo = b, beam.t_fo = r->t_fb;
    beam.b_fu = b, beam.t_fu = r->t_fb2;
    beam.rolled = 1;
    beam.r = 0.1 * b;
    Prepare_Profile(&beam, nullptr, 0, "");
    Profile_Sketch_Request rq;
    Clear_Profile_Sketch_Request(&rq);
    rq.x0 = x_c, rq.y0 = y_f, rq.scale = s;
    rq.fill_slot = Sketch_Style[7].fill_slot;
    rq.outline_pen = 1;
    rq.outline_slot = Sketch_Black;
    rq.profile = &beam;
    // Comes after plate and bolts, so the filled section lies on top of them.
    Draw_Sketch_Profile(&rq, _Profile_Stream(list, s), 0, 0, 0);
    // 5. Beam dimensions.
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x0 + d5 * s, y_f, x0 + d5 * s, y_f + r->h_b, -2);
    if (r->h_pu > 0.1)
        _Dimension(x0 + d5 * s, y_f - r->h_pu, x0 + d5 * s, y_f, -2);
    _Dimension(x0 - d5 * s, y_f, x0 - d5 * s, y_f + r->t_fb, -2);
    _Dimension(x_c + r->t_wb / 2, y_f + r->h_b / 2, x_c - r->t_wb / 2, y_f + r->h_b / 2, -2);
}

void Draw_Sketch_Gk4(const Column_Flange_Bending_Record *r, FILE *list, double s, double x0,
                     double y0, double d5, double d6, int kind) {
    // Palette and style are set up before the null check, so they are ready even when nothing is
    // drawn. The views read Sketch_Style directly and depend on this call.
    _Begin_Sketch();
    if (!r)
        return;
    if (kind == 1)
        _Gk4_Side_View(r, list, s, x0, y0, d5, d6);
    else if (kind == 2)
        _Gk4_Front_View(r, list, s, x0, y0, d5, d6);
}

void Draw_Sketch_Gk5(const End_Plate_Bending_Record *r, FILE *list, double s, double x0, double y0,
                     double d5, double d6, int kind) {
    _Begin_Sketch();
    if (!r)
        return;
    // The side view takes no listing because it draws no profile section; only the front view
    // passes one on.
    if (kind == 1)
        _Gk5_Side_View(r, s, x0, y0, d5, d6);
    else if (kind == 2)
        _Gk5_Front_View(r, list, s, x0, y0, d5, d6);
}
