// Transverse stiffeners of a beam end in the elevation, seen edge-on with their weld marks and
// throat labels: the two of a vertical frame corner (F22), the two at the ends of an F32
// column part, or the one at the end of a drawn haunch.
#include <cmath>

#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Half_Pi = 1.5707963267948966;
constexpr double Three_Half_Pi = 4.71238898038469;
constexpr double Five_Half_Pi = 7.853981633974483;
constexpr double Root_2 = 1.414213562373095;

// Takes marks and labels as they look on the right-hand beam end and mirrors them for the
// left-hand one, so the layouts below need to describe one side only.
struct Stiffener_Pen {
    Drawing_Geometry *geo;
    // Direction away from the joint: negative for the left-hand end, positive for the right-hand
    // one.
    double sg;
    bool left() const { return sg < 0; }
    // A mark of the right-hand beam end, mirrored for the left-hand one.
    void Mark(const double *P, double L, double phi, double omega) const {
        // A mark covers the angles from phi to phi + omega. Mirrored, its end becomes its start: 0
        // to 90 degrees turns into 90 to 180, so the new phi is 180 - 0 - 90 = 90.
        if (left())
            phi = Pi - phi - omega;
        Draw_Sketch_Triangle_Mark(P[0], P[1], L, phi, omega, 2, 1, 0);
    }
    void Label(const double *P, double dx, double dy, double a, int code, bool two_sided) const {
        // Swaps the codes 0 with 1 and 2 with 3, so code must lie in 0 to 3. Only the x offset
        // below is mirrored, dy stays as given.
        static const int mirror[4] = {1, 0, 3, 2};
        if (left())
            code = mirror[code];
        double x = P[0] + sg * dx, y = P[1] + dy;
        if (two_sided)
            Draw_Double_Fillet_Weld_Section(x, y, a, code, geo->r, -1, 1, 0);
        else
            Draw_Fillet_Weld_Section(x, y, a, code, geo->r, -1, 1, 0);
    }
    // Mid-point label of a web weld.
    void Web(const double *A, const double *B, double a, int code) const {
        double M[2] = {(A[0] + B[0]) / 2, (A[1] + B[1]) / 2};
        Label(M, 0, 0, a, code, true);
    }
};

// The plate P4..P7 filled; the outline through P4..P7, or (open) the lines P5-P6, P6-P7
// (only for a stiffener of its own length) and P4-P7.
void _Plate(Drawing_Geometry *geo, double (*P)[2], bool open, bool lower_edge) {
    double x[4], y[4];
    for (int i = 0; i < 4; i++) {
        x[i] = P[4 + i][0];
        y[i] = P[4 + i][1];
    }
    Set_Sketch_Colour(15);
    Set_Fill_Pattern(26);
    Draw_Filled_Polygon(4, x, y);
    if (open) {
        Draw_Sketch_Line(P[5][0], P[5][1], P[6][0], P[6][1], 0, 1);
        if (lower_edge)
            Draw_Sketch_Line(P[6][0], P[6][1], P[7][0], P[7][1], 0, 1);
        Draw_Sketch_Line(P[4][0], P[4][1], P[7][0], P[7][1], 0, 1);
    } else {
        Set_Sketch_Colour(0);
        Draw_Polyline(4, x, y);
    }
    _Sketch_Pen(geo, 1, 1);
}

// Leg of a weld mark with throat a between two faces meeting at the given angle: the throat halves
// the angle, so a = L * cos(angle / 2). A throat of 4 gives 5.66 at 90 degrees. Near 180 degrees
// it returns false and leaves L as it was.
bool _Leg(double a, double angle, double *L) {
    double c = std::cos(angle / 2);
    if (!_Divisor_Ok(c))
        return false;
    *L = a / c;
    return true;
}

void _F22_Stiffeners(Drawing_Geometry *geo, Side_Refs *ref, const Stiffener_Pen &p) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Beam_Member_Data *m = &d->data->member;
    double(*P)[2] = ref->P;
    double sg = ref->sg, x_j = ref->x_j, y_t = ref->y_t, h_c = geo->h_c;
    double t_st = m->stiffener.t, l_rec = m->stiffener.l, a_f = m->a_st_f, a_w = m->a_st_w;
    double a_b = d->a_b, c_b = d->c_b, s_b = d->s_b, t_b = d->t_b;
    double y_jf = y_t + d->t_fj;
    // Without a recorded length the stiffener fills the clear depth between the flanges: 300 - 15
    // - 15 = 270.
    double l = l_rec >= 0.1 ? l_rec : d->h_j - d->t_fj - d->t_fuj;
    bool left = p.left(), own = l_rec > 0.1;
    double slack = left ? 0.001 : 0.0;
    double L1 = 0, L2 = 0;
    // The first stiffener is left out for a welded connection with t_A above 0.1; the second one
    // below is drawn in either case.
    if (d->cs != CONNECTION_WELDED || d->t_A <= 0.1) {
        double t_f = left ? geo->t_fcu : geo->t_fc;
        // Middle of the column flange away from the connection. With sg = 1, h_c = 300 and t_f =
        // 20 it lies 290 to the left of x_j. The beam's slope over that distance then shifts the
        // height.
        double x_m = x_j + sg * (t_f / 2 - h_c);
        double y_m = left ? y_jf + l + (h_c - t_f / 2) * t_b
                          : (h_c - t_f / 2) * t_b + d->h_j + y_t - d->t_fuj;
        P[4][0] = x_m - sg * t_st / 2;
        P[4][1] = y_m + (t_st / 2) * t_b;
        P[5][0] = x_m + sg * t_st / 2;
        P[5][1] = y_m - (t_st / 2) * t_b;
        P[7][0] = P[4][0];
        P[7][1] = P[4][1] - l;
        P[6][0] = P[5][0];
        P[6][1] = P[5][1] - l;
        _Plate(geo, P, left, own);
        // The stiffener is upright but the flange slopes, so one side has an acute and the other
        // an obtuse angle. At a slope of 10 degrees these are 80 and 100, and a throat of 4 needs
        // legs of 5.22 and 6.22.
        double th = Half_Pi - a_b, th2 = a_b + Half_Pi;
        if (a_f > 0.001 && _Leg(a_f, th, &L1) && _Leg(a_f, th2, &L2)) {
            p.Mark(P[5], L1, a_b, th);
            // The usual mark is drawn only where its leg fits into the space there; otherwise it
            // is turned to another direction at the same corner.
            if (t_b * l + d->h_po > L1 + slack)
                p.Mark(P[7], L1, a_b + Pi, th);
            else
                p.Mark(P[7], L1, -Half_Pi, a_b + Half_Pi);
            p.Label(P[7], -a_f / 2, a_f / 2, a_f, 2, true);
            if (L2 + slack < d->h_po)
                p.Mark(P[4], L2, Five_Half_Pi, th2);
            else
                p.Mark(P[4], L2, Half_Pi, a_b - Half_Pi);
            p.Mark(P[6], L2, Three_Half_Pi, th2);
            p.Label(P[4], -a_f / 2, -a_f / 2, a_f, 1, true);
        }
        if (a_w > 0.001)
            p.Web(P[4], P[7], a_w, 2);
    }
    // Second stiffener: at d_st along a drawn haunch, else at the column's other flange.
    _Sketch_Pen(geo, 0, 2);
    if (d->haunch_drawn) {
        double d_s = m->d_st, t_f = geo->t_fc;
        // Starts from the same height as the first stiffener and goes d_st along the beam's slope,
        // hence the cosine in x and the sine in y.
        double K[2] = {x_j + sg * (t_f / 2 - h_c + d_s * c_b),
                       y_jf + l + (h_c - t_f / 2) * t_b - d_s * s_b};
        P[4][0] = K[0] - sg * (t_st / 2) * c_b;
        P[4][1] = K[1] + (t_st / 2) * s_b;
        P[5][0] = K[0] + sg * (t_st / 2) * c_b;
        P[5][1] = K[1] - (t_st / 2) * s_b;
        for (int i = 0; i < 2; i++) {
            // Square to the beam, with the upright depth l shortened by the slope: the vector's
            // length is l * c_b, so 270 at 10 degrees gives 265.9.
            P[7 - i][0] = P[4 + i][0] - sg * l * c_b * s_b;
            P[7 - i][1] = P[4 + i][1] - l * c_b * c_b;
        }
    } else {
        // The column's flanges change places against the first stiffener, since this one is
        // centred on the flange next to the connection face.
        double t_f = left ? geo->t_fc : geo->t_fcu;
        P[4][0] = x_j - sg * (t_f / 2 + t_st / 2);
        P[4][1] = y_t + d->h_j - d->t_fuj + (t_f / 2 + t_st / 2) * t_b;
        P[5][0] = P[4][0] + sg * t_st;
        P[5][1] = P[4][1] - t_st * t_b;
        P[6][0] = P[5][0];
        P[6][1] = P[5][1] - l;
        P[7][0] = P[4][0];
        P[7][1] = P[4][1] - l;
    }
    _Plate(geo, P, left, own);
    if (a_f > 0.001) {
        // Tilt of the stiffener itself. Along a haunch it is square to the beam and both angles
        // become 90 degrees; upright, they differ by the slope as in the first stiffener.
        double beta = d->haunch_drawn ? a_b : 0.0;
        double om1 = a_b + Half_Pi - beta, om2 = Half_Pi - a_b + beta;
        if (_Leg(a_f, om1, &L1) && _Leg(a_f, om2, &L2)) {
            double o = left ? 0.0 : a_f / 2;
            p.Mark(P[4], L1, beta + Half_Pi, om1);
            p.Mark(P[5], L2, a_b, om2);
            p.Label(P[5], o, -o, a_f, 0, true);
            p.Mark(P[7], L2, a_b + Pi, om2);
            p.Mark(P[6], L1, beta + Three_Half_Pi, om1);
            p.Label(P[6], o, o, a_f, 3, true);
        }
    }
    if (a_w > 0.001)
        p.Web(P[5], P[6], a_w, 3);
}

void _Plain_Stiffener(Drawing_Geometry *geo, Side_Refs *ref, const Stiffener_Pen &p) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Beam_Member_Data *m = &d->data->member;
    double(*P)[2] = ref->P;
    double sg = ref->sg, a_b = d->a_b, c_b = d->c_b, s_b = d->s_b;
    double t_st = m->stiffener.t, l_rec = m->stiffener.l, a_f = m->a_st_f, a_w = m->a_st_w;
    double l = l_rec >= 0.1 ? l_rec : d->h - d->t_fo - d->t_fu;
    // From P1 along the haunch length and up the beam's slope, then through the lower flange at
    // right angles to reach its inner face.
    P[4][0] = P[1][0] + sg * (d->L_v - d->t_fu * s_b);
    P[4][1] = P[1][1] - d->L_v * d->t_b - d->t_fu * c_b;
    // A stiffener beyond the break line of a cut beam is not drawn; this is tested for the
    // right-hand end only.
    if (!p.left() && d->cut && !(P[4][0] < ref->x_cut + 0.001))
        return;
    P[5][0] = P[4][0] + sg * t_st * c_b;
    P[5][1] = P[4][1] - t_st * s_b;
    P[7][0] = P[4][0] - sg * l * s_b;
    P[7][1] = P[4][1] - l * c_b;
    P[6][0] = P[7][0] + sg * t_st * c_b;
    P[6][1] = P[7][1] - t_st * s_b;
    _Sketch_Pen(geo, 0, 2);
    _Plate(geo, P, false, true);
    if (a_f > 0.001) {
        // The stiffener is square to the flange, so the leg is the throat times root 2, the same
        // as _Leg gives for 90 degrees.
        double w = a_f * Root_2;
        p.Mark(P[4], w, a_b + Half_Pi, Half_Pi);
        if (!p.left())
            p.Label(P[4], -w / 2, -w / 2, a_f, 1, false);
        p.Mark(P[5], w, a_b, Half_Pi);
        // No record holds a flag for stiffeners on both sides of the web: two marks only.
    }
    if (a_w > 0.001 && !p.left())
        p.Web(P[5], P[6], a_w, m->alpha_b > 0.1 ? 0 : 3);
}

// Uses fixed directions without sg in the positions, so it suits the right-hand beam end only;
// _Draw_Beam_Stiffeners sees to that.
void _F32_Stiffeners(Drawing_Geometry *geo, Side_Refs *ref, const Stiffener_Pen &p) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Beam_Member_Data *m = &d->data->member;
    double(*P)[2] = ref->P;
    double x_j = ref->x_j, y_jh = ref->y_t + d->h_j, h_c = geo->h_c;
    double a_b = d->a_b, c_b = d->c_b, s_b = d->s_b, t_b = d->t_b;
    double t_st = m->stiffener.t, l_rec = m->stiffener.l, a_f = m->a_st_f, a_w = m->a_st_w;
    double l = l_rec >= 0.1 ? l_rec : d->h - d->t_fo - d->t_fu;
    double s_v = std::sin(d->a_v);
    bool end_plate = d->cs == CONNECTION_END_PLATE;
    for (int k = 0; k < 2; k++) {
        double X, Y;
        if (d->haunch) {
            // The divisions below need a haunch angle that is not too flat; otherwise this
            // stiffener is skipped.
            if (!_Divisor_Ok(s_v) || (end_plate && !_Divisor_Ok(d->t_v)))
                continue;
            // Half the haunch flange measured along the line of the beam: 10 thick at 30 degrees
            // gives 5 / 0.5 = 10. An end plate shifts the point by a further t_p / t_v.
            double f = (d->t_fv / 2) / s_v, e = end_plate ? d->t_p / d->t_v : 0.0;
            if (k == 0) {
                X = x_j - h_c - d->L_v + f - e;
                Y = t_b * h_c + y_jh;
            } else {
                X = x_j + d->L_v - f + e;
                Y = y_jh;
            }
        } else if (k == 0) {
            // Without a haunch each stiffener continues the middle of a column flange, and Y
            // follows the beam's slope to that point.
            X = x_j - h_c + geo->t_fc / 2;
            Y = t_b * h_c + y_jh - geo->t_fc / 2 * t_b;
        } else {
            X = x_j - geo->t_fcu / 2;
            Y = y_jh + (geo->t_fcu / 2) * t_b;
        }
        // Goes from the flange's outer line through its thickness to the inner face, and half a
        // stiffener back, so that the plate is centred on X, Y.
        P[4][0] = X - d->t_fu * s_b - (t_st / 2) * c_b;
        P[4][1] = Y + (t_st / 2) * s_b - d->t_fu * c_b;
        P[5][0] = P[4][0] + t_st * c_b;
        P[5][1] = P[4][1] - t_st * s_b;
        P[6][0] = P[5][0] - l * s_b;
        P[6][1] = P[5][1] - l * c_b;
        P[7][0] = P[4][0] - l * s_b;
        P[7][1] = P[4][1] - l * c_b;
        _Plate(geo, P, true, l_rec > 0.1);
        if (a_f > 0.001) {
            double w = a_f * Root_2, o = a_f / 2;
            p.Mark(P[5], w, a_b, Half_Pi);
            p.Mark(P[7], w, a_b + Pi, Half_Pi);
            p.Mark(P[4], w, a_b + Five_Half_Pi, Half_Pi);
            p.Mark(P[6], w, a_b + Three_Half_Pi, Half_Pi);
            // Labels go on the faces turned away from each other, left for the first stiffener and
            // right for the second, which keeps them out of the space between.
            if (k == 0) {
                p.Label(P[7], -o, o, a_f, 2, true);
                p.Label(P[4], -o, -o, a_f, 1, true);
            } else {
                p.Label(P[5], o, -o, a_f, 0, true);
                p.Label(P[6], o, o, a_f, 3, true);
            }
        }
        if (a_w > 0.001) {
            if (k == 0)
                p.Web(P[4], P[7], a_w, 2);
            else
                p.Web(P[5], P[6], a_w, 3);
        }
    }
}

} // namespace

// Each layout overwrites P4 to P7 in the shared side references, so values stored there before do
// not survive this call.
void _Draw_Beam_Stiffeners(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    if (!d->stiff || (geo->F21 && d->data->member.end_plate_splice))
        return;
    Stiffener_Pen p{geo, ref->sg};
    bool f32 = geo->F32 && !p.left(); // the left-hand beam end has no F32 layout
    if (!f32 && !geo->F22 && !d->haunch_drawn)
        return;
    if (f32)
        _F32_Stiffeners(geo, ref, p);
    else if (geo->F22)
        _F22_Stiffeners(geo, ref, p);
    else
        _Plain_Stiffener(geo, ref, p);
}
