// Component sketches of the bolts: bolts in tension (Gk 10) and shear (Gk 11), the plate in
// bearing with its bolt pattern (Gk 12) and the end plates with a thermal separation layer
// between them (Gk 15).
#include <cmath>

#include "base/base_helpers.h"
#include "oli/arrows.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "sketch/component_sketches.h"
#include "sketch/fastener_pictures.h"
#include "sketch/sketch_internal.h"
#include "sketch/sketch_symbols.h"

// The largest bolt group a splice holds in one direction.
enum { BEARING_MAX_BOLTS = 100 };

// Local to this file, like the method of the same name for the beam sketches; a change to one does
// not reach the other.
static void _Arrow_Pen(int slot) {
    Set_Sketch_Colour(slot);
    _Pen(3);
}

// --- Gk 10 and Gk 11, bolts in tension and in shear -----------------------------------------

static void _Bolt_Extents(const Fastener *f, double shank_lengths, double *w1, double *w2,
                          double *h) {
    // The height adds one and a half heads, the nut, two washers and the given number of
    // diameters, and is kept from going negative. With d = 20, t_k = 13, t_m = 16 and t_p = 3 a
    // factor of 4.15 gives 124.5, and 2.15 gives 84.5.
    double width = 4 * f->d_p;
    if (w1)
        *w1 = width;
    if (w2)
        *w2 = width;
    if (h)
        *h = fmax(0.0, f->t_k + f->t_m + shank_lengths * f->d + 0.5 * f->t_k + 2 * f->t_p);
}

// The factor 4.15 appears again in Draw_Sketch_Gk10, where it places the upper arrow. Both have to
// change together.
void Calc_Sketch_Extents_Gk10(const Bolts_Tension_Record *r, double *w1, double *w2, double *h) {
    if (r)
        _Bolt_Extents(&r->fastener, 4.15, w1, w2, h);
}

void Calc_Sketch_Extents_Gk11(const Bolts_Shear_Record *r, double *w1, double *w2, double *h) {
    if (r)
        _Bolt_Extents(&r->fastener, 2.15, w1, w2, h);
}

// There is one view, kind 1. The plates clamped by the bolt are not in the record's values used
// here, so each is drawn one bolt diameter thick.
void Draw_Sketch_Gk10(const Bolts_Tension_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind) {
    (void)list, (void)d5, (void)d6;
    _Begin_Sketch();
    if (!r || kind != 1)
        return;
    const Fastener &f = r->fastener;
    double d = f.d, k = f.t_k, m = f.t_m, t_w = f.t_p;
    Draw_Fastener_Side_View(s, x0, y0 + 2 * d + k + t_w, &f, d, d, 0, 0, 1);
    _Arrow_Pen(Sketch_Red);
    double E = fmax(0.8 * d, 0.6 * s);
    Draw_Vertical_Force_Arrow(x0, y0 - 0.8 * s + d - E, -E, "Ft");
    // The same sum as in _Bolt_Extents, here for placing the upper force arrow relative to the
    // picture's height. The two arrows point away from each other along the bolt's axis.
    double top = fmax(0.0, 1.5 * k + 4.15 * d + m + 2 * t_w);
    Draw_Vertical_Force_Arrow(x0, y0 + 0.5 * s + E - d + top, E, "Ft");
    Set_Sketch_Colour(Sketch_Black);
}

void Draw_Sketch_Gk11(const Bolts_Shear_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind) {
    (void)list, (void)d5, (void)d6;
    _Begin_Sketch();
    if (!r || kind != 1)
        return;
    const Fastener &f = r->fastener;
    // Level of the joint between the two plates: head, washer and one plate of thickness d lie
    // below it. With d = 20, t_p = 3 and t_k = 13 that is 36 above y0.
    double d = f.d, y_j = y0 + f.t_p + d + f.t_k;
    Draw_Fastener_Side_View(s, x0, y_j, &f, d, d, 0, 0, r->options & 4);
    _Arrow_Pen(Sketch_Red);
    double T = fmax(2 * d, 0.6 * s);
    // The opposing forces are set 0.2 d above and below the joint, so each lies in its own plate.
    // For d = 20 the offset is 4.
    Draw_Horizontal_Force_Arrow(x0 + T / 2, y_j - 0.2 * d, T, "Fv");
    Draw_Horizontal_Force_Arrow(x0 - T / 2, y_j + 0.2 * d, -T, "Fv");
    Set_Sketch_Colour(Sketch_Black);
}

// --- Gk 12, plate in bearing ---------------------------------------------------------------

static int _Bearing_Count(int n) {
    // Limits a count to 0 to 100, so -3 becomes 0 and 250 becomes 100. This bounds the drawing
    // loops whatever the record holds.
    return n < 0 ? 0 : (n > BEARING_MAX_BOLTS ? BEARING_MAX_BOLTS : n);
}

struct Gk12_Geometry {
    int n1, n2; // bolts of the record, bounded
    int N1, N2; // positions drawn
    double p1, p2, e2;
};

// Resolves counts and spacings once for the extents and both views. The results are meant for
// drawing; whether a spacing is dimensioned is decided later from the record's own value, so a
// substituted one is not shown as if it were given.
static void _Gk12_Geometry(const Plate_Bearing_Record *r, Gk12_Geometry *g) {
    double d = r->fastener.d;
    g->n1 = _Bearing_Count(r->n_s1);
    g->n2 = _Bearing_Count(r->n_s2);
    // Spacings of 0.1 or less count as not given and are replaced by multiples of the diameter:
    // for d = 20 these are 100, 60 and 60.
    g->p1 = r->p1 > 0.1 ? r->p1 : 5 * d;
    g->p2 = r->p2 > 0.1 ? r->p2 : 3 * d;
    g->e2 = r->e2 > 0.1 ? r->e2 : 3 * d;
    // A single bolt with a given pitch gets a second position that shows the pitch.
    g->N1 = g->n1 >= 2 ? g->n1 : (r->p1 > 0.1 ? 2 : 1);
    g->N2 = g->n2 >= 2 ? g->n2 : (r->p2 > 0.1 ? 2 : 1);
}

void Calc_Sketch_Extents_Gk12(const Plate_Bearing_Record *r, double *w1, double *w2, double *h) {
    if (!r)
        return;
    Gk12_Geometry g;
    _Gk12_Geometry(r, &g);
    const Fastener &f = r->fastener;
    double d = f.d, t = r->plate.t;
    // Each bolt takes up one pitch, and e1 is added for the plate end. Three bolts at 70 with e1 =
    // 40 give 210 + 40 = 250.
    double P = (g.n1 >= 2 ? g.n1 * g.p1 : (r->p1 > 0.1 ? 2 * r->p1 : 5 * d)) + r->e1;
    double Q = (g.n2 >= 2 ? (g.n2 - 1) * g.p2 : (r->p2 > 0.1 ? r->p2 : 0.0)) + 2 * g.e2;
    // Thickness of the package in the section, including bolt head, nut and washers. A second
    // shear plane adds half a plate. The larger of this and the face view's height is reported, so
    // both views get the same height.
    double R =
        (r->m > 1 ? t / 2 : 0.0) + 1.5 * f.t_k + t / 2 + f.t_m + r->t_p + t + 0.15 * d + 2 * f.t_p;
    if (w1)
        *w1 = P;
    if (w2)
        *w2 = P;
    if (h)
        *h = fmax(R, Q);
}

// x0 is the right edge and y0 the lower one. Rows are counted upward with j, bolts of a row from
// left to right with i.
static void _Gk12_Face_View(const Plate_Bearing_Record *r, double s, double x0, double y0,
                            double d5, double d6) {
    Gk12_Geometry g;
    _Gk12_Geometry(r, &g);
    const Fastener &f = r->fastener;
    double w2 = 0, h = 0;
    Calc_Sketch_Extents_Gk12(r, nullptr, &w2, &h);
    // Half a pitch is left free to the right of the last bolt. With x0 = 0, three bolts at 70 and
    // e1 = 40 the first bolt is at -175, the plate ends at -215 and the view at -250.
    double x_1 = x0 - g.p1 / 2 - (g.N1 - 1) * g.p1, x_L = x0 - w2;
    double y_top = y0 + 2 * g.e2 + (g.N2 - 1) * g.p2, e_1 = r->e1;
    // 1. Plate, its end in the flange colour when the end distance is given.
    if (e_1 > 0.1) {
        double x_e = x_1 - e_1;
        _Box(x_L, y0, x_e, y_top, Sketch_Light_Blue, Sketch_Fill_2);
        _Line(x_L, y0, x_e, y0);
        _Line(x_L, y_top, x_e, y_top);
        _Box(x_e, y0, x0, y_top, Sketch_Style[2]);
        _Line(x_e, y0, x0, y0);
        _Line(x_e, y_top, x0, y_top);
        _Line(x_e, y0, x_e, y_top);
    } else {
        _Box(x_L, y0, x0, y_top, Sketch_Blue, Sketch_Fill_1);
        _Line(x_L, y0, x0, y0);
        _Line(x_L, y_top, x0, y_top);
    }
    // 2. Bolts: the record's with pen 2, positions that only show a pitch with pen 1.
    int countersunk = f.countersunk && f.t_ks > 0.1;
    // Washers are outlined only if there are two of them; the radius is cut to a whole number, so
    // d_p = 37 gives 18.
    double washer = f.washers == 2 ? trunc(f.d_p / 2) : 0.0;
    for (int j = 0; j < g.N2; ++j) {
        double y_j = y0 + g.e2 + j * g.p2;
        for (int i = 0; i < g.N1; ++i) {
            double x = x_1 + i * g.p1;
            // With n1 = 1 and N1 = 2 the first position is a real bolt and gets pen 2, the second
            // gets pen 1. Rows from n2 upward get pen 1 throughout.
            int pen = j < g.n2 && (i == 0 || i < g.n1) ? 2 : 1;
            if (countersunk)
                Draw_Bolt_Symbol(x, y_j, 0.0, f.d / 2, f.d_s / 2, Sketch_Style[4].fill_slot,
                                 Sketch_Style[4].fill_pattern, Sketch_Slate, pen);
            else
                Draw_Bolt_Symbol(x, y_j, f.d / 2, f.d_e / 2, washer, Sketch_Light_Green,
                                 Sketch_Fill_4, Sketch_Green, pen);
        }
    }
    // 3. End distance and pitches above the plate.
    Set_Sketch_Colour(Sketch_Black);
    // Uses the reported height, which can exceed the plate's own when the section is the taller
    // view, so the dimensions clear the common height.
    double y_d = y0 + h + d6 * s;
    if (e_1 > 0.1)
        _Dimension(x_1, y_d, x_1 - e_1, y_d, 2);
    if (g.N1 != 1 && r->p1 > 0.1)
        for (int i = 1; i < g.N1; ++i)
            _Dimension(x_1 + i * g.p1, y_d, x_1 + (i - 1) * g.p1, y_d, 0);
    // 4. Edge distances and row pitches on the right.
    double x_r = x0 + d5 * s, y_last = y0 + g.e2 + (g.N2 - 1) * g.p2;
    if (r->e2 > 0.1)
        _Dimension(x_r, y0, x_r, y0 + g.e2, -2);
    if (r->p2 > 0.1)
        for (int j = 0; j + 1 < g.N2; ++j) {
            double y_j = y0 + g.e2 + j * g.p2;
            _Dimension(x_r, y_j, x_r, y_j + g.p2, 0);
        }
    if (r->e2 > 0.1)
        _Dimension(x_r, y_last, x_r, y_last + g.e2, 2);
    // 5. The bearing force of each row, labelled with the share of one bolt.
    _Arrow_Pen(Sketch_Red);
    double M = fmax(2 * f.d, 0.6 * s);
    // The force is shared by all bolts of the group, so 3 by 2 bolts give the label Fb/6. Both
    // counts are limited to 100, and the longest label, Fb/10000, fits the buffer.
    int bolts = g.n1 * g.n2;
    char label[32];
    if (bolts <= 1)
        snprintf(label, sizeof label, "Fb");
    else
        snprintf(label, sizeof label, "Fb/%d", bolts);
    // Runs over the real rows n2, not the drawn rows N2, so a row added to show a pitch gets no
    // force. The second call has length zero and serves to place the label beyond the arrow.
    for (int j = 0; j < g.n2; ++j) {
        double y_j = y0 + g.e2 + j * g.p2;
        Draw_Horizontal_Force_Arrow(x_1 - M, y_j, -M, "");
        Draw_Horizontal_Force_Arrow(x_1 - 1.5 * M, y_j, 0.0, label);
    }
}

// Section along the bolts (no caller asks for it): the plates as bands between the holes.
static void _Gk12_Section(const Plate_Bearing_Record *r, double s, double x0, double y0, double d5,
                          double d6) {
    Gk12_Geometry g;
    _Gk12_Geometry(r, &g);
    const Fastener &f = r->fastener;
    double w1 = 0, h = 0;
    Calc_Sketch_Extents_Gk12(r, &w1, nullptr, &h);
    double t = r->plate.t, e_1 = r->e1, t_p = r->t_p > 0.1 ? r->t_p : 0.0;
    // The same horizontal layout as in the face view, with half a pitch before the plate end, but
    // centred on x0.
    double x_l = x0 - w1 / 2, x_r = x0 + w1 / 2, x_1 = x_l + e_1 + g.p1 / 2;
    double hole = f.d + f.delta_d;
    int two_planes = r->m > 1;
    double y = y0 + f.t_k + f.t_p;
    // At most four bands are filled: the extra outer plate, the plate checked, the packing and the
    // other outer plate. The array has no spare place, so a further band needs a larger one.
    struct Band {
        double y1, y2, x_start;
        const Sketch_Style_Entry *style;
    } bands[4];
    int n = 0;
    // The comma joins the step in y to the assignment, so y moves on only if the band exists. The
    // packing below works the same way.
    if (two_planes)
        bands[n++] = {y, y + t / 2, x_l, &Sketch_Style[1]}, y += t / 2;
    double x_end = e_1 > 0.1 ? x_1 - e_1 : x_l;
    bands[n++] = {y, y + t, x_end, &Sketch_Style[2]};
    double y_face = y + t;
    y += t;
    if (t_p > 0.0)
        bands[n++] = {y, y + t_p, x_l, &Sketch_Style[0]}, y += t_p;
    bands[n++] = {y, y + t / 2, x_l, &Sketch_Style[1]};
    for (int b = 0; b < n; ++b) {
        double x = bands[b].x_start;
        // Draws one piece before each hole and a last one up to the right edge; pieces without
        // length are skipped. With x_l = 0, x_r = 180, holes of 22 and bolts at 75 and 145 the
        // pieces are 0 to 64, 86 to 134 and 156 to 180.
        for (int i = 0; i <= g.N1; ++i) {
            double x_next = i < g.N1 ? x_1 + i * g.p1 - hole / 2 : x_r;
            if (x_next > x) {
                _Box(x, bands[b].y1, x_next, bands[b].y2, *bands[b].style);
                _Line(x, bands[b].y1, x_next, bands[b].y1);
                _Line(x, bands[b].y2, x_next, bands[b].y2);
            }
            x = x_1 + i * g.p1 + hole / 2;
        }
        if (bands[b].x_start > x_l)
            _Line(bands[b].x_start, bands[b].y1, bands[b].x_start, bands[b].y2);
    }
    double t1 = two_planes ? 1.5 * t : t;
    for (int i = 0; i < g.N1; ++i) {
        // The emphasis is a setting shared by later fastener pictures. It is taken off for a
        // position that only shows the pitch and put back right after it.
        int shows_pitch = i > 0 && g.N1 != g.n1;
        if (shows_pitch)
            Set_Fastener_Emphasis(0);
        Draw_Fastener_Side_View(s, x_1 + i * g.p1, y_face, &f, t1, t / 2, t_p, 0, 8);
        if (shows_pitch)
            Set_Fastener_Emphasis(1);
    }
    Set_Sketch_Colour(Sketch_Black);
    double y_d = y0 + h + d6 * s;
    if (e_1 > 0.1)
        _Dimension(x_1, y_d, x_1 - e_1, y_d, 2);
    if (r->p1 > 0.1)
        for (int i = 1; i < g.N1; ++i)
            _Dimension(x_1 + i * g.p1, y_d, x_1 + (i - 1) * g.p1, y_d, 0);
    double x_d = w1 + d5 * s;
    _Dimension(x_d, y_face - t, x_d, y_face, -2);
    if (t_p > 0.0)
        _Dimension(x_d, y_face, x_d, y_face + t_p, 2);
}

// The numbering of the views follows the extents: w1 belongs to the section of kind 1 and w2 to
// the face view of kind 2.
void Draw_Sketch_Gk12(const Plate_Bearing_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind) {
    (void)list;
    _Begin_Sketch();
    if (!r)
        return;
    if (kind == 2)
        _Gk12_Face_View(r, s, x0, y0, d5, d6);
    else if (kind == 1)
        _Gk12_Section(r, s, x0, y0, d5, d6);
}

// --- Gk 15, end plates with a thermal separation layer ---------------------------------------

static double _Gk15_Width(const Thermal_Layer_Record *r) {
    // Each beam is shown for half its height, but for at least ten plate thicknesses. h_b = 300,
    // t_p = 20 and a layer of 10 give 2 * 200 + 40 + 10 = 450.
    return 2 * fmax(r->h_b / 2, 10 * r->t_p) + 2 * r->t_p + r->layer.t;
}

void Calc_Sketch_Extents_Gk15(const Thermal_Layer_Record *r, double *w1, double *w2, double *h) {
    if (!r)
        return;
    if (w1)
        *w1 = _Gk15_Width(r);
    if (w2)
        *w2 = 0.0;
    if (h)
        *h = r->layer.l + 2 * r->u_e;
}

// One beam's flanges and web from x_a to x_b, its edge at y_b.
static void _Gk15_Beam(double x_a, double x_b, double y_b, double h_b, double t_fb) {
    // The upper flange has its own style because the compression is drawn there. The caller may
    // pass x_a and x_b in either order, as the left beam does.
    _Box(x_a, y_b, x_b, y_b + t_fb, Sketch_Blue, Sketch_Fill_1);
    _Line(x_a, y_b, x_b, y_b);
    _Box(x_a, y_b + t_fb, x_b, y_b + h_b - t_fb, Sketch_Light_Blue, Sketch_Fill_2);
    _Line(x_a, y_b + t_fb, x_b, y_b + t_fb);
    _Box(x_a, y_b + h_b - t_fb, x_b, y_b + h_b, Sketch_Style[7]);
    _Line(x_a, y_b + h_b - t_fb, x_b, y_b + h_b - t_fb);
    _Line(x_a, y_b + h_b, x_b, y_b + h_b);
}

void Draw_Sketch_Gk15(const Thermal_Layer_Record *r, FILE *list, double s, double x0, double y0,
                      double d5, double d6, int kind) {
    (void)list;
    _Begin_Sketch();
    if (!r || kind != 1)
        return;
    const Fastener &f = r->fastener;
    double W = _Gk15_Width(r), t_e = r->layer.t, l_e = r->layer.l, t_p = r->t_p, u = r->u_e;
    double h_b = r->h_b, t_fb = r->t_fb;
    double x_L = x0 - t_e / 2 - t_p, x_R = x0 + t_e / 2 + t_p;
    // The system axis y_a lies z_se above the layer's lower edge and z_sb above the beam's. With u
    // = 20, z_se = 150 and z_sb = 120 the axis is at y0 + 170 and the beam edge at y0 + 50.
    double y_b = y0 + u + r->z_se - r->z_sb, y_a = y0 + u + r->z_se;
    // 1., 2. The beams.
    _Gk15_Beam(x_L, 0.0, y_b, h_b, t_fb);
    _Gk15_Beam(x_R, W, y_b, h_b, t_fb);
    // 3. End plates.
    double y_p = y0 + 2 * u + l_e;
    Draw_Sketch_Rectangle(x0 - t_e / 2, y0, x0 - t_e / 2 - t_p, y_p, Sketch_Style[5].fill_slot,
                          Sketch_Style[5].fill_pattern, 1, Sketch_Black);
    Draw_Sketch_Rectangle(x0 + t_e / 2, y0, x0 + t_e / 2 + t_p, y_p, Sketch_Style[5].fill_slot,
                          Sketch_Style[5].fill_pattern, 1, Sketch_Black);
    Set_Sketch_Colour(Sketch_Black);
    double y_f = y_p + d6 * s;
    _Dimension(x0 - t_e / 2, y_f, x0 - t_e / 2 - t_p, y_f, 2);
    _Dimension(x0 + t_e / 2 + t_p, y_f, x0 + t_e / 2, y_f, -2);
    // 4. The layer.
    Draw_Sketch_Rectangle(x0 - t_e / 2, y0 + u, x0 + t_e / 2, y0 + u + l_e,
                          Sketch_Style[0].fill_slot, Sketch_Style[0].fill_pattern, 1, Sketch_Black);
    Set_Sketch_Colour(Sketch_Black);
    _Dimension(x0 + t_e / 2, y_f, x0 - t_e / 2, y_f, 0);
    // 5. Heights on the right.
    double x_d = x0 + W / 2;
    _Dimension(x_d, y0 + u, x_d, y_b, -2);
    _Dimension(x_d, y_b, x_d, y_b + t_fb, 2);
    _Dimension(x_d + d5 * s, y_b, x_d + d5 * s, y_b + h_b, 2);
    _Dimension(x_d + 2 * d5 * s, y0 + u, x_d + 2 * d5 * s, y0 + u + l_e, 2);
    // 6. Bolt rows through the whole package.
    int n = _Rows(r->n_s);
    // z_r is measured from the system axis and may be negative. Each bolt spans both end plates
    // and the layer, for example 20 + 10 + 20 = 50.
    for (int i = 0; i < n; ++i) {
        double y_i = y_a + r->z_r[i];
        Draw_Bolt_Side_View(x_R, y_i, x_L, y_i, f.d / 2, f.d_e / 2, f.t_k, f.t_m,
                            f.hv ? f.t_p : 0.0, f.t_p, f.d_p / 2, 0, Sketch_Style[4].fill_slot,
                            Sketch_Style[4].fill_pattern, 1);
        if (!f.non_standard)
            Print_Aligned_Text(x_L - f.t_p - 2 * f.t_m, y_i, 4, 1, "%s",
                               Get_Bolt_Size_Text(f.size_index));
    }
    // 7. Row positions from the axis, and the axis from the layer's and the beam's edge.
    Set_Sketch_Colour(Sketch_Black);
    for (int i = 0; i < n; ++i) {
        // Each row's dimension line moves one step of d5 * s further right, so the lines do not
        // cover each other. Taking the smaller level first keeps the direction the same for rows
        // above and below the axis.
        double x = x0 + (i + 1) * d5 * s + t_e / 2 + f.t_m + t_p + f.t_p;
        double y_i = y_a + r->z_r[i];
        _Dimension(x, fmin(y_a, y_i), x, fmax(y_a, y_i), 0);
    }
    _Dimension(d5 * s, y0 + u, d5 * s, y_a, 0);
    _Dimension(2 * d5 * s, y_a - r->z_sb, 2 * d5 * s, y_a, 0);
    // 8. System axis.
    Set_Dash_Pattern(3);
    Draw_Sketch_Line(0.0, y_a, W, y_a, Sketch_Grey, 2);
    Set_Dash_Pattern(0);
    // 9. Compression on the layer.
    _Arrow_Pen(Sketch_Red);
    // Middle of the upper beam flange. The arrows point towards each other from outside the end
    // plates, pressing on the layer.
    double M = fmax(3 * t_p, 0.6 * s), y_c = y_b + h_b - t_fb / 2;
    Draw_Horizontal_Force_Arrow(x_L - M / 2, y_c, M, "Fc");
    Draw_Horizontal_Force_Arrow(x_R + M / 2, y_c, -M, "Fc");
    Set_Sketch_Colour(Sketch_Black);
}
