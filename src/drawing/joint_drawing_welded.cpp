// The welded connection of a beam side in the elevation: the intermediate plate of a welded
// splice, the weld marks at the flange roots and the throat labels of flange and web welds,
// for welded splices (on the plate or butt to butt) and for beams welded to a column.
#include <cmath>

#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/plot_file.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Half_Pi = 1.5707963267948966;
// Eighteen degrees: a haunch steeper than this takes its outer weld with the bare throat as leg, a
// flatter one with the throat divided by the cosine of half the opening.
constexpr double Tenth_Pi = 0.3141592653589793;

// Carries geo->r from the entry function to every label call.
struct Weld_Pen {
    double r;
};

// L is the finished leg, not the throat. Angles are in radians, and omega may be negative: callers
// mirror a mark by passing pi - phi with -omega.
void _Mark(double x, double y, double L, double phi, double omega) {
    Draw_Sketch_Triangle_Mark(x, y, L, phi, omega, 2, 1, 0);
}

// A mark whose leg is the throat over cos(omega/2); an opening that makes the cosine vanish
// (an upright beam) has no mark.
void _Mark_Opening(double x, double y, double a, double phi, double omega) {
    // The cosine is even, so a mirrored, negative omega gives the same leg. With a throat of 5 and
    // a right-angle opening the leg is 5 / 0.7071 = 7.07.
    double c = std::cos(omega / 2);
    if (_Divisor_Ok(c))
        _Mark(x, y, a / c, phi, omega);
}

// Gives the leg to callers that also place a label by it. 0.0 stands for a vanishing cosine, so
// they test for L > 0 before drawing either mark or label.
double _Leg(double a, double omega) {
    double c = std::cos(omega / 2);
    return _Divisor_Ok(c) ? a / c : 0.0;
}

// Takes the throat a, not the leg that the mark was drawn with.
void _Label2(const Weld_Pen &p, double x, double y, double a, int code) {
    Draw_Double_Fillet_Weld_Section(x, y, a, code, p.r, -1, 1, 0);
}

void _Label1(const Weld_Pen &p, double x, double y, double a, int code) {
    Draw_Fillet_Weld_Section(x, y, a, code, p.r, -1, 1, 0);
}

// The plate is centred on x_j, and its edge lies h_io outside y_t. The fill comes first so that
// the outline stays on top of it; the index modulo 4 closes the outline. Colour and fill pattern
// stay changed on return, so the caller sets its pen again before the marks.
void _Intermediate_Plate(const Drawing_Geometry *geo, const Side_Refs *ref, double h_io) {
    double l_i = geo->g->intermediate_plate.l;
    double x1 = ref->x_j - ref->w_j / 2, x2 = ref->x_j + ref->w_j / 2, Y = ref->y_t - h_io;
    double x[4] = {x1, x2, x2, x1}, y[4] = {Y, Y, Y + l_i, Y + l_i};
    const Joint_Drawing_Style_Pair *head = &Joint_Drawing_Style[3];
    Set_Sketch_Colour(head->slot);
    Set_Fill_Pattern(head->fill_pattern);
    Draw_Filled_Polygon(4, x, y);
    for (int i = 0; i < 4; i++)
        Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], 0, 2);
}

// Welds of the beam on the intermediate plate's right-hand face, with their labels.
void _Welds_On_Plate(const Weld_Pen &p, const Drawing_Side *d, double X, double y_t) {
    // y runs from the first flange towards the second: y_jf is the first flange's inner face, y_jh
    // the second flange's outer face and y_l its inner one.
    double y_jf = y_t + d->t_fj, y_jh = y_t + d->h_j, y_l = y_jh - d->t_fuj;
    // The openings on the two faces of a sloping flange add up to pi. At a slope of 10 degrees
    // they are 80 and 100 degrees, so a throat of 5 gives legs of 6.53 and 7.78.
    double w = Half_Pi - d->a_b, w2 = d->a_b + Half_Pi;
    _Mark_Opening(X, y_t, d->a_fo, d->a_b, w);
    _Mark_Opening(X, y_jf, d->a_fo, 3 * Half_Pi, w2);
    // Puts the label on the middle of the weld's sloping face. For a level beam with a throat of
    // 5, o is 3.54, half the leg of 7.07.
    double o = d->a_fo * std::cos(w / 2);
    _Label2(p, X + o, y_jf + o, d->a_fo, 3);
    // w_l keeps the opening actually used at y_l, the haunch's or the beam's, so that the label
    // offset below follows the same slope.
    double w_l = w;
    if (d->haunch_drawn) {
        _Mark_Opening(X, y_jh, d->a_fu, 3 * Half_Pi, d->a_v + Half_Pi);
        w_l = Half_Pi - d->a_v;
        _Mark_Opening(X, y_l, d->a_fu, d->a_v, w_l);
    } else {
        _Mark_Opening(X, y_jh, d->a_fu, 3 * Half_Pi, w2);
        _Mark_Opening(X, y_l, d->a_fu, d->a_b, w);
    }
    double o2 = d->a_fu * std::cos(w_l / 2);
    _Label2(p, X + o2, y_l - o2, d->a_fu, 0);
    _Label2(p, X, y_t + 0.7 * d->h, d->a_w, 0);
}

// The mirror image on the plate's left-hand face, without labels.
void _Welds_On_Plate_Back(const Drawing_Side *d, double X, double y_t) {
    // Here omega stays positive, so the start angle of each mirrored mark is pi - phi - omega: a_b
    // with pi/2 - a_b becomes pi/2. A changed angle on the right-hand face has to be carried over
    // by this rule.
    double y_jf = y_t + d->t_fj, y_jh = y_t + d->h_j, y_l = y_jh - d->t_fuj;
    double w = Half_Pi - d->a_b, w2 = d->a_b + Half_Pi;
    _Mark_Opening(X, y_t, d->a_fo, Half_Pi, w);
    _Mark_Opening(X, y_jf, d->a_fo, Pi - d->a_b, w2);
    if (d->haunch_drawn) {
        _Mark_Opening(X, y_jh, d->a_fu, Pi - d->a_v, d->a_v + Half_Pi);
        _Mark_Opening(X, y_l, d->a_fu, Half_Pi, Half_Pi - d->a_v);
    } else {
        _Mark_Opening(X, y_jh, d->a_fu, Pi - d->a_b, w2);
        _Mark_Opening(X, y_l, d->a_fu, Half_Pi, w);
    }
}

// Butt to butt: the weld form 1 halves the marks and writes no label.
void _Welded_Splice(const Weld_Pen &p, const Drawing_Side *d, const Side_Refs *ref) {
    // Form 0 draws only the outer marks, with single labels. Any other form adds the inner marks,
    // and only form 2 gives the flanges double labels. The web label is left out for form 1 alone.
    int k_w = d->data->weld_sides;
    double f = k_w == 1 ? 0.5 : 1.0;
    double x_j = ref->x_j, y_t = ref->y_t, y_jh = y_t + d->h_j, y_l = y_jh - d->t_fuj;
    double w = d->a_b + Half_Pi;
    // Both beams meet at the same x_j, so each mark is followed by its mirror image. The throat
    // itself, times f, serves as leg here; no cosine enters.
    _Mark(x_j, y_t, f * d->a_fo, 3 * Half_Pi, w);
    _Mark(x_j, y_t, f * d->a_fo, -Half_Pi, -w);
    if (k_w != 0) {
        if (k_w == 2)
            _Label2(p, x_j, y_t, d->a_fo, 0);
        double u = Half_Pi - d->a_b;
        _Mark(x_j, y_t + d->t_fj, f * d->a_fo, d->a_b, u);
        _Mark(x_j, y_t + d->t_fj, f * d->a_fo, Pi - d->a_b, -u);
    } else {
        _Label1(p, x_j, y_t, d->a_fo, 0);
    }
    // The second flange follows the haunch where one is drawn, otherwise the beam; its four marks
    // take their angles from this one slope.
    double beta = d->haunch_drawn ? d->a_v : d->a_b;
    _Mark(x_j, y_jh, f * d->a_fu, beta, Half_Pi - beta);
    _Mark(x_j, y_jh, f * d->a_fu, Pi - beta, -(Half_Pi - beta));
    if (k_w != 0) {
        if (k_w == 2)
            _Label2(p, x_j, y_jh, d->a_fu, 3);
        _Mark(x_j, y_l, f * d->a_fu, 3 * Half_Pi, beta + Half_Pi);
        _Mark(x_j, y_l, f * d->a_fu, -Half_Pi, -(beta + Half_Pi));
    } else {
        _Label1(p, x_j, y_jh, d->a_fu, 3);
    }
    if (k_w != 1)
        _Label2(p, x_j, y_t + d->h_j / 2, d->a_w, 3);
}

// A beam welded to a column face, neither frame corner F22 nor F32.
void _Welded_To_Column(const Drawing_Geometry *geo, const Weld_Pen &p, const Drawing_Side *d,
                       const Side_Refs *ref) {
    // F23 gets no marks here; with a gap the entry function has already returned before this call.
    if (geo->F23)
        return;
    double s = ref->sg, x_j = ref->x_j, y_t = ref->y_t;
    double y_jh = y_t + d->h_j, y_l = y_jh - d->t_fuj;
    // The side index doubles as the label code, while sg mirrors the openings and the x offsets.
    int c = ref->s;
    bool side0 = ref->s == 0;
    double a_1 = d->a_fo, a_2 = d->a_fu, a_b = d->a_b, a_v = d->a_v;
    if (d->haunch_drawn && d->haunch2) {
        // The steep case passes the throat as leg and opens by pi/2 - a_v; the flat one opens by
        // pi/2 + a_v and divides. For a_v = 0.2 and a throat of 5 the flat leg is 5 / cos(0.885) =
        // 7.90.
        if (a_v > Tenth_Pi) {
            _Mark(x_j, y_t, a_1, -Half_Pi, side0 ? Half_Pi - a_v : -(Half_Pi - a_v));
        } else {
            double w = side0 ? -(a_v + Half_Pi) : a_v + Half_Pi;
            _Mark_Opening(x_j, y_t, a_1, Half_Pi, w);
        }
        double K = side0 ? Half_Pi - a_v : -(Half_Pi - a_v);
        _Mark_Opening(x_j, y_t + d->t_fuj, a_1, -Half_Pi, K);
    } else if (geo->F21) {
        // The mark is no larger than the thinner of t_A / c_b and the beam flange: 10 against 12
        // gives 10, 15 against 12 gives 12. The tolerance of 0.001 sends equal thicknesses to the
        // first form.
        if (d->t_A > 0.1 && _Divisor_Ok(d->c_b)) {
            double t = d->t_A / d->c_b, m = std::fmin(t, d->t_fj);
            if (t < d->t_fj + 0.001)
                _Mark(x_j, y_t, m, a_b + Pi, Half_Pi - a_b);
            else
                _Mark(x_j, y_t, m, 3 * Half_Pi, s * (a_b + Half_Pi));
        }
    } else if (geo->F31) {
        if (d->t_A > 0.1 && _Divisor_Ok(d->c_b))
            _Mark(x_j, y_t, std::fmin(d->t_A / d->c_b, d->t_fj), 3 * Half_Pi, s * (a_b + Half_Pi));
    } else {
        double w = Half_Pi - a_b, L = _Leg(a_1, w);
        double e_f = d->data->e_1_column;
        // If e_1_column is set and the leg would reach past it, the mark opens by -pi/2 instead,
        // with its length unchanged. A level beam with a throat of 5 has a leg of 7.07, so a
        // distance of 6 triggers this; 0.1 or less switches the test off.
        double opening = e_f > 0.1 && L > e_f + 0.001 ? -Half_Pi : w;
        if (L > 0.0)
            _Mark(x_j, y_t, L, side0 ? a_b : Pi - a_b, s * opening);
        double w2 = a_b + Half_Pi, L2 = _Leg(a_1, w2);
        if (L2 > 0.0) {
            _Mark(x_j, y_t + d->t_fj, L2, side0 ? 3 * Half_Pi : -Half_Pi, s * w2);
            // One double label serves both welds of the flange. It stands outside the flange,
            // offset by half the inner leg.
            _Label2(p, x_j + s * L2 / 2, y_t - L2 / 2, a_1, c);
        }
    }
    // Each branch draws the outer mark at y_jh itself and leaves start angle and opening for the
    // inner mark at y_l, which is drawn once after the branches. A new branch must set both.
    double phi_l, w_l;
    if (!d->haunch_drawn) {
        double w = a_b + Half_Pi;
        _Mark_Opening(x_j, y_jh, a_2, side0 ? 3 * Half_Pi : -Half_Pi, s * w);
        w_l = s * (Half_Pi - a_b);
        phi_l = side0 ? a_b : Pi - a_b;
    } else if (a_v > Tenth_Pi) {
        double K2 = Half_Pi - a_v;
        if (side0) {
            _Mark(x_j, y_jh, a_2, a_v, K2);
            w_l = K2;
            phi_l = a_v;
        } else {
            // -(a_v + pi) is the mirrored angle pi - a_v less a full turn; likewise -5 pi/2
            // further down is -pi/2.
            _Mark(x_j, y_jh, a_2, -(a_v + Pi), -K2);
            w_l = -K2;
            phi_l = -(a_v + Pi);
        }
    } else {
        double KI = a_v + Half_Pi;
        if (side0) {
            _Mark_Opening(x_j, y_jh, a_2, 3 * Half_Pi, KI);
            w_l = Half_Pi - a_v;
            phi_l = a_v;
        } else {
            _Mark_Opening(x_j, y_jh, a_2, -5 * Half_Pi, -KI);
            w_l = a_v - Half_Pi;
            phi_l = -(a_v + Pi);
        }
    }
    double L_l = _Leg(a_2, w_l);
    if (L_l > 0.0) {
        _Mark(x_j, y_l, L_l, phi_l, w_l);
        _Label2(p, x_j + s * L_l / 2, y_l - L_l / 2, a_2, c);
    }
    _Label2(p, x_j, y_t + d->h_j / 2, d->a_w, c);
}

// Plate A of F22 at the face, with the welds of its upper edge and the label of its lower one.
void _Plate_A(Drawing_Geometry *geo, const Weld_Pen &p, const Drawing_Side *d,
              const Side_Refs *ref) {
    double s = ref->sg, t_A = d->t_A, h_c = geo->h_c, t_b = d->t_b, a_b = d->a_b;
    // Q0 and Q3 are the plate's edge towards the beam, Q1 and Q2 lie on the far column face, h_c
    // from x_j. The beam's slope moves y along: with h_c = 200, t_A = 20 and t_b = 0.1, Q0 lies
    // 180 from x_j and 18 further down, and Q2 lies 2 below Q3.
    double Q0[2] = {ref->x_j + s * (t_A - h_c), ref->y_t + d->t_fj + (h_c - t_A) * t_b};
    double Q1[2] = {Q0[0] - s * t_A, Q0[1]};
    double Q2[2] = {Q1[0], Q0[1] + (d->h_j - d->t_fj) + t_b * t_A};
    double Q3[2] = {Q0[0], Q0[1] + d->h_j - d->t_fj};
    double x[4] = {Q0[0], Q1[0], Q2[0], Q3[0]}, y[4] = {Q0[1], Q1[1], Q2[1], Q3[1]};
    const Joint_Drawing_Style_Pair *flange = &Joint_Drawing_Style[5];
    Set_Sketch_Colour(flange->slot);
    Set_Fill_Pattern(flange->fill_pattern);
    Draw_Filled_Polygon(4, x, y);
    for (int i = 0; i < 4; i++)
        Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], 0, 2);
    // The fill has changed colour and pattern, so the pen is set again before the marks.
    _Sketch_Pen(geo, 1, 1);
    bool side0 = ref->s == 0;
    if (d->a_A1 > 0.1) {
        // Leg of a right-angled weld: the throat over cos(45 degrees), so 4 gives 5.66.
        double dd = d->a_A1 * std::sqrt(2.0);
        _Mark(Q0[0], Q0[1], dd, side0 ? Half_Pi : 0.0, Half_Pi);
        _Label2(p, Q0[0] - dd / 2, Q0[1] - dd / 2, d->a_A1, 1);
        _Mark_Opening(Q0[0], Q0[1], d->a_A1, side0 ? 3 * Half_Pi : Pi - a_b, a_b + Half_Pi);
    }
    // This weld gets no mark, only its label halfway along the edge from Q0 to Q3.
    if (d->a_A2 > 0.1)
        _Label2(p, Q3[0], (Q0[1] + Q3[1]) / 2, d->a_A2, 0);
}

// Welds of a beam welded across the column part of a frame corner (F22, F32): at the far
// column face and at the beam's lower flange, each root with its one-sided label.
void _Frame_Corner_Welds(const Drawing_Geometry *geo, const Weld_Pen &p, const Drawing_Side *d,
                         const Side_Refs *ref) {
    double s = ref->sg, x_j = ref->x_j, h_c = geo->h_c, t_b = d->t_b, a_b = d->a_b;
    double a_1 = d->a_fo, a_2 = d->a_fu, a_v = d->a_v;
    bool side0 = ref->s == 0;
    double y_jh = ref->y_t + d->h_j;
    // R0 is the root at the far column face, lowered by the beam's slope over h_c, and R1 the root
    // at the near face. Both are moved further down to reach each root's second weld, so the order
    // of the steps matters.
    double R0[2] = {x_j - s * h_c, y_jh + h_c * t_b}, R1[2] = {x_j, y_jh};
    int code_far = side0 ? 2 : 3, code_near = side0 ? 3 : 2;
    double sin_v = std::sin(a_v);
    // With a haunch on F32 the roots follow a_v and are set off by L_v and the haunch flange;
    // otherwise they follow a_b and the column flanges.
    bool haunch32 = geo->F32 && d->haunch;
    if (geo->F22 && d->t_A > 0.1 && d->a_A1 > 0.1) {
        double t_c = side0 ? geo->t_fc : geo->t_fcu;
        if (_Divisor_Ok(d->c_b)) {
            // Plate and column flange are compared as for F21: the thinner one limits the mark,
            // and the label is offset by half of it.
            double t = d->t_A / d->c_b, m = std::fmin(t, t_c);
            if (t < t_c + 0.001)
                _Mark(R0[0], R0[1], m, side0 ? a_b : Half_Pi, Half_Pi - a_b);
            else
                _Mark(R0[0], R0[1], m, side0 ? 3 * Half_Pi : Pi - a_b, a_b + Half_Pi);
            _Label1(p, R0[0] - s * m / 2, R0[1] + m / 2, a_2, code_far);
        }
    } else if (!geo->F32) {
        double L = a_2 * std::sqrt(2.0); // no mark here: half a plain leg sets the offset
        _Label1(p, R0[0] - s * L / 2, R0[1] + L / 2, a_2, code_far);
    } else {
        double L;
        if (haunch32) {
            L = _Leg(a_1, a_v);
            if (L > 0.0)
                _Mark(R0[0] - d->L_v, R0[1], L, 0.0, -a_v);
        } else {
            L = _Leg(a_1, Half_Pi - a_b);
            if (L > 0.0)
                _Mark(R0[0], R0[1], L, a_b + Pi, Half_Pi - a_b);
        }
        if (L > 0.0)
            _Label1(p, R0[0] - s * L / 2, R0[1] + L / 2, a_2, code_far);
        if (!haunch32) {
            double t_f = side0 ? geo->t_fc : geo->t_fcu;
            // Steps across the column flange to its inner face, and back along the slope in y: a
            // thickness of 15 at t_b = 0.1 changes y by 1.5.
            R0[0] += side0 ? t_f : s * t_f;
            R0[1] -= t_f * t_b;
            double w = a_b + Half_Pi, L0 = _Leg(a_1, w);
            if (L0 > 0.0) {
                _Mark(R0[0], R0[1], L0, 3 * Half_Pi, s * w);
                _Label1(p, R0[0] + s * L0 / 2, R0[1] + L0 / 2, a_1, code_near);
            }
        } else if (_Divisor_Ok(sin_v)) {
            // Width of the haunch flange on a level cut: 12 thick at 30 degrees gives 24. A
            // vanishing sine would make it unbounded, hence the guard.
            R0[0] += d->t_fv / sin_v;
            double L0 = _Leg(a_1, a_v);
            if (L0 > 0.0) {
                _Mark(R0[0], R0[1], L0, 0.0, -a_v);
                _Label1(p, R0[0] + s * L0 / 2, R0[1] + L0 / 2, a_1, 3 - ref->s);
            }
        }
    }
    double L1;
    if (haunch32) {
        R1[0] += d->L_v;
        L1 = _Leg(a_2, a_v);
        if (L1 > 0.0)
            _Mark(R1[0], R1[1], L1, Pi, a_v);
    } else {
        double w = a_b + Half_Pi;
        L1 = _Leg(a_2, w);
        if (L1 > 0.0)
            _Mark(R1[0], R1[1], L1, 3 * Half_Pi, s * w);
    }
    if (L1 > 0.0) // stands beyond the root on the beam's side, as the upper root's label
        _Label1(p, R1[0] + s * L1 / 2, R1[1] + L1 / 2, a_2, code_near);
    // Stays 0 when the haunch's sine vanishes, which also suppresses the label below.
    double L2 = 0.0;
    if (haunch32) {
        if (_Divisor_Ok(sin_v)) {
            R1[0] -= d->t_fv / sin_v;
            L2 = _Leg(a_2, a_v);
            if (L2 > 0.0)
                _Mark(R1[0], R1[1], L2, Pi, a_v);
        }
    } else {
        // The column flange opposite to the one used at R0, so the two thicknesses swap with the
        // side.
        double t_f = side0 ? geo->t_fcu : geo->t_fc;
        R1[0] -= side0 ? t_f : s * t_f;
        R1[1] += t_f * t_b;
        // Negative for slopes below 90 degrees; the leg is unaffected, since the cosine is even.
        double w = a_b - Half_Pi;
        L2 = _Leg(a_2, w);
        if (L2 > 0.0)
            _Mark(R1[0], R1[1], L2, 3 * Half_Pi, s * w);
    }
    if (L2 > 0.0)
        _Label1(p, R1[0] - s * L2 / 2, R1[1] + L2 / 2, a_2, side0 ? 2 : 3);
    // Uses the roots as moved by the steps before, so the web label lies midway between the
    // shifted points.
    _Label2(p, (R0[0] + R1[0]) / 2, (R0[1] + R1[1]) / 2, d->a_w, 3);
}

} // namespace

// Draws one beam side per call. Filled plates come first, then the pen is set, then marks and
// labels, which would otherwise be covered. A gap leads to the plate welds, no column to the butt
// splice, and a column to either the column face or the frame corner.
void _Draw_Welded_Connection(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    Weld_Pen p{geo->r};
    bool splice = geo->kind == JOINT_KIND_BEAM_SPLICE && !geo->F23;
    // A gap of 0.1 or less counts as none, so the beams are then drawn butt to butt or directly on
    // the column.
    bool gap_plate = (geo->kind == JOINT_KIND_BEAM_SPLICE || geo->F23) && geo->gap > 0.1;
    if (geo->F23 && gap_plate)
        return; // drawn with the frame-corner end plates
    // Without a gap the intermediate plate has no width to show: it is left out.
    if (splice && gap_plate)
        _Intermediate_Plate(geo, ref, geo->g_o);
    if (geo->F22 && d->t_A > 0.1)
        _Plate_A(geo, p, d, ref);
    // Resets what the plate fills have left behind; the marks and labels rely on it.
    _Sketch_Pen(geo, 1, 1);
    Set_Sketch_Colour(0);
    if (gap_plate) {
        // Only side 0 draws the right-hand face with its labels, so they are not written twice.
        // The left-hand face takes the sizes of the side being drawn and is left out where there
        // is a column.
        if (ref->s == 0)
            _Welds_On_Plate(p, d, ref->x_j + ref->w_j / 2, ref->y_t);
        if (!geo->column)
            _Welds_On_Plate_Back(d, ref->x_j - ref->w_j / 2, ref->y_t);
        return;
    }
    if (!geo->column) {
        _Welded_Splice(p, d, ref);
        return;
    }
    if (!geo->F22 && !geo->F32)
        _Welded_To_Column(geo, p, d, ref);
    else
        _Frame_Corner_Welds(geo, p, d, ref);
}
