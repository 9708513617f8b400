// Frame corners in the elevation: the beam's web plates seen face-on in the corner panel, the
// end plates of F22/F32 turned by the beam angle and the two plates of F23 along the joint
// line, each with its weld roots, and the bolts through them.
#include <cmath>

#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "joint/joint_side_plates.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "profile/profile_record.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Half_Pi = 1.5707963267948966;
constexpr double Three_Half_Pi = 4.71238898038469;
constexpr double Two_Pi = 6.283185307179586;
constexpr double Root_2 = 1.4142135623730951;

// The style table counts from 0 but pairs count from 1, so pair 4 reads entry 3; a pair of 0 would
// index before the table.
void _Fill(int pair) {
    Set_Sketch_Colour(Joint_Drawing_Style[pair - 1].slot);
    Set_Fill_Pattern(Joint_Drawing_Style[pair - 1].fill_pattern);
}

// The fill goes down first so that the edges stay visible on top of it. The corners must run round
// the outline, because edge i joins corner i to corner i + 1. With closed false the edge from
// corner 3 back to corner 0 is left out, so a caller that wants an open joint must put that joint
// between those two corners.
void _Quad(const double (*P)[2], int width, bool closed) {
    double x[4] = {P[0][0], P[1][0], P[2][0], P[3][0]};
    double y[4] = {P[0][1], P[1][1], P[2][1], P[3][1]};
    _Fill(4);
    Draw_Filled_Polygon(4, x, y);
    for (int i = 0; i < (closed ? 4 : 3); i++)
        Draw_Sketch_Line(P[i][0], P[i][1], P[(i + 1) % 4][0], P[(i + 1) % 4][1], 0, width);
}

void _Mark(double x, double y, double L, double phi, double omega) {
    Draw_Sketch_Triangle_Mark(x, y, L, phi, omega, 2, 1, 0);
}

// A mark of a leg L = a / cos(half), skipped where the cosine vanishes.
bool _Leg(double a, double half, double *L) {
    double c = std::cos(half);
    if (!_Divisor_Ok(c))
        return false;
    *L = a / c;
    return true;
}

// Holds r for a whole plate, so that the label calls differ only in place, throat and code.
struct Corner_Weld_Pen {
    double r;
    void Label(double x, double y, double a, int code) const {
        Draw_Double_Fillet_Weld_Section(x, y, a, code, r, -1, 1, 0);
    }
};

// F22 and F32: the end plate across the elevation on the lower flange face, turned by a_b.
void _F22_F32_Plate(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    double s = ref->sg, x_j = ref->x_j, y_jh = ref->y_t + d->h_j;
    double c_b = d->c_b, s_b = d->s_b, t_b = d->t_b;
    // The cosine divides t_p below, to turn the plate's thickness into its vertical extent on the
    // slope, so a vanishing cosine leaves the plate undrawn.
    if (!_Divisor_Ok(c_b))
        return;
    bool right = s > 0;
    double P[4][2];
    P[1][0] = x_j + s * d->h_pu * c_b;
    P[1][1] = y_jh + d->t_p / c_b - d->h_pu * s_b;
    P[0][0] = P[1][0] - d->t_p * s * s_b;
    P[0][1] = P[1][1] - d->t_p * c_b;
    P[2][0] = P[1][0] - d->l_p * s * c_b;
    P[2][1] = P[1][1] + d->l_p * s_b;
    P[3][0] = P[0][0] - d->l_p * s * c_b;
    P[3][1] = P[0][1] + d->l_p * s_b;
    _Quad(P, 2, true);
    // Changed only after the plate's outline is drawn, so the new pen applies to the weld marks of
    // the right side; the left side goes on with the pen its caller set.
    if (right)
        _Sketch_Pen(geo, 1, 1);
    Corner_Weld_Pen p{geo->r};
    double a_1 = d->a_fo, a_2 = d->a_fu, a_b = d->a_b, a_v = d->a_v;
    double h_po = d->h_po, h_pu = d->h_pu, h_c = geo->h_c;
    bool haunch32 = geo->F32 && d->haunch;
    double L = 0;
    // Upper outer root.
    double U[2] = {x_j - s * (h_c + d->L_v), P[2][1]};
    if (a_1 >= 0.001) {
        if (haunch32) {
            if (_Leg(a_1, a_v / 2, &L)) {
                _Mark(U[0], U[1], L, 0, right ? -a_v : a_v);
                p.Label(U[0], U[1], a_1, right ? 2 : 3);
            }
        } else {
            // Q lies h_po in from the plate's end, where the outer face meets the plate. The weld
            // takes its computed leg only if that leg fits on the overhang. With a_1 = 6 and a_b =
            // 0 the leg is 8.49: an overhang of 10 takes it, while an overhang of 5 gets a mark of
            // plain size 6 at Q. When the overhang is negative, Q lies beyond the plate, so the
            // mark moves to the corner P[2].
            double om = Half_Pi - a_b;
            double Q[2] = {P[2][0] + h_po * s * c_b, P[2][1] - h_po * s_b};
            if (_Leg(a_1, om / 2, &L)) {
                int code = right ? 2 : 3;
                if (L > h_po + 0.001) {
                    if (h_po > -0.001) {
                        _Mark(Q[0], Q[1], a_1, Three_Half_Pi,
                              right ? a_b + Half_Pi : -(a_b + Half_Pi));
                        p.Label(Q[0], Q[1], a_1, code);
                    } else {
                        _Mark(P[2][0], P[2][1], a_1, right ? a_b + Half_Pi : -a_b, Half_Pi);
                        p.Label(P[2][0], P[2][1], a_1, code);
                    }
                } else if (right) {
                    _Mark(Q[0], Q[1], L, a_b + Pi, om);
                    p.Label(Q[0] - L / 2, Q[1] + L / 2, a_1, code);
                } else {
                    _Mark(Q[0], Q[1], L, -Half_Pi, om);
                    p.Label(Q[0], Q[1], a_1, code);
                }
            }
        }
    }
    if (haunch32) {
        // Second upper root at the haunch flange's far face, then the lower roots.
        double s_v = std::sin(a_v);
        // A flange of thickness t_fv crossing the plate at a_v covers t_fv / sin(a_v) of it, which
        // is the distance between its two roots: 10 at 30 degrees gives 20. A vanishing sine drops
        // this second root but keeps the first.
        if (a_1 >= 0.001 && _Divisor_Ok(s_v) && _Leg(a_1, a_v / 2, &L))
            _Mark(U[0] + s * d->t_fv / s_v, U[1], L, 0, right ? -a_v : a_v);
        double L2 = 0;
        if (a_2 >= 0.001 && _Leg(a_2, a_v / 2, &L2)) {
            double W[2] = {x_j + s * d->L_v, P[2][1]};
            _Mark(W[0], W[1], L2, Pi, a_v);
            p.Label(W[0], W[1], a_2, right ? 3 : 2);
            if (_Divisor_Ok(s_v))
                _Mark(W[0] - s * d->t_fv / s_v, W[1], L2, Pi, a_v);
        }
    } else {
        // Upper inner root, on the column's flange.
        double t_f = right ? geo->t_fc : geo->t_fcu;
        // The inner root lies h_po + t_f / c_b along the plate from its end, and it is drawn only
        // where that length is positive, so that it sits on the plate. With h_po = -12, t_f = 10
        // and c_b = 1 it would be 2 short of the plate and is skipped.
        if (a_1 >= 0.001 && -t_f / c_b < h_po && _Leg(a_1, (a_b + Half_Pi) / 2, &L))
            _Mark(P[2][0] + s * (h_po * c_b + t_f), P[2][1] - (h_po * s_b + t_f * t_b), L,
                  right ? Three_Half_Pi : Pi - a_b, a_b + Half_Pi);
        // Walking back h_pu from P[1] cancels the projection, so V is the point of the plate's
        // face on x_j itself, at y_jh + t_p / c_b, whatever h_pu is.
        double V[2] = {P[1][0] - s * h_pu * c_b, P[1][1] + h_pu * s_b};
        if (!geo->F32 && d->haunch) {
            // The haunch's flange meets the plate at psi.
            double psi = a_b - a_v, s_p = std::sin(psi);
            if (a_2 >= 0.001) {
                double phi = right ? a_v + Pi : -a_b;
                _Mark(V[0], V[1], a_2, phi, psi);
                p.Label(V[0], V[1], a_2, right ? 3 : 2);
                if (_Divisor_Ok(s_p)) {
                    double m = d->t_fv / s_p;
                    _Mark(V[0] + m * s * c_b, V[1] - m * s_b, a_2, phi, psi);
                }
            }
        } else if (a_2 >= 0.001) {
            // Same choice as at the upper outer root, now against the projection h_pu: the full
            // leg at V if it fits, a mark of size a_2 at V if it does not, and the plate corner
            // P[1] if the projection is negative.
            double om = a_b + Half_Pi;
            int code = right ? 3 : 2;
            if (_Leg(a_2, om / 2, &L)) {
                if (L > h_pu + 0.001) {
                    if (h_pu > -0.001) {
                        _Mark(V[0], V[1], a_2, right ? a_b + Pi : Three_Half_Pi, Half_Pi - a_b);
                        p.Label(V[0], V[1], a_2, code);
                    } else {
                        _Mark(P[1][0], P[1][1], a_2, right ? a_b : Half_Pi - a_b, Half_Pi);
                        p.Label(P[1][0], P[1][1], a_2, code);
                    }
                } else if (right) {
                    _Mark(V[0], V[1], L, Three_Half_Pi, om);
                    p.Label(V[0] + L / 2, V[1] + L / 2, a_2, code);
                } else {
                    _Mark(V[0], V[1], L, Pi - a_b, om);
                    p.Label(V[0], V[1], a_2, code);
                }
            }
            // Lower inner root.
            double om2 = Half_Pi - a_b;
            if (right) {
                if (-d->t_fuj / c_b < h_pu && _Leg(a_2, om2 / 2, &L))
                    _Mark(P[1][0] - h_pu * c_b - geo->t_fcu,
                          P[1][1] + h_pu * s_b + geo->t_fcu * t_b, L, a_b + Pi, om2);
            } else if (-d->t_fj / c_b < h_po && _Leg(a_2, om2 / 2, &L)) {
                _Mark(P[1][0] - s * (h_pu * c_b + geo->t_fc),
                      P[1][1] + h_pu * s_b + geo->t_fc * t_b, L, Three_Half_Pi, om2);
            }
        }
    }
    // The web weld is labelled halfway across h_c on the same plate face; the t_b term follows the
    // slope so that the label stays on the line.
    p.Label(x_j - s * h_c / 2, y_jh + (h_c / 2) * t_b + d->t_p / c_b, d->a_w, right ? 3 : 2);
}

// F23: two plates meet along the joint line turned by a_d; each carries the roots of the
// member on its side. A welded side with a gap draws the two half plates the same way.
void _F23_Plates(Drawing_Geometry *geo, Side_Refs *ref, bool gap_plate) {
    const Drawing_Side *d = &geo->side[ref->s];
    double s = ref->sg, x_j = ref->x_j, y_jh = ref->y_t + d->h_j;
    double a_d = d->a_d, c_d = std::cos(a_d), s_d = std::sin(a_d);
    double gamma = a_d + d->a_b, t_g = std::tan(gamma), s_g = std::sin(gamma);
    if (!_Divisor_Ok(c_d))
        return;
    double t_d = s_d / c_d, t_p = d->t_p, l_p = d->l_p, h_po = d->h_po, h_pu = d->h_pu;
    double a_1 = d->a_fo, a_2 = d->a_fu, a_b = d->a_b, h_c = geo->h_c;
    bool right = s > 0;
    int width = right ? 1 : 2;
    // The angles below are written for the right side. The left side mirrors them about a vertical
    // axis: a direction phi becomes Pi - phi, and the opening turns the other way, so its sign
    // changes.
    auto mark = [&](double x, double y, double L, double phi, double omega) {
        if (right)
            _Mark(x, y, L, phi, omega);
        else
            _Mark(x, y, L, Pi - phi, -omega);
    };
    double P0[2] = {x_j - s * (h_c + h_po * c_d), y_jh - h_c * t_d - h_po * s_d};
    double dir[2] = {s * c_d, s_d};
    double P[4][2];
    // First plate.
    P[0][0] = P0[0];
    P[0][1] = P0[1];
    P[1][0] = P0[0] + t_p * s * s_d;
    P[1][1] = P0[1] - t_p * c_d;
    // The second pass starts from P[0] and the first from P[1], which makes the corners run round
    // the plate instead of crossing it.
    for (int k = 0; k < 2; k++) {
        P[2 + k][0] = P[1 - k][0] + l_p * dir[0];
        P[2 + k][1] = P[1 - k][1] + l_p * dir[1];
    }
    _Quad(P, width, !gap_plate);
    double L = 0;
    // A member nearly parallel to the plate would put its roots at unbounded distances, so its
    // marks are left out while the plates themselves are still drawn.
    if (_Divisor_Ok(t_g) && _Divisor_Ok(s_g)) {
        // The member's faces are known on the joint line but welded on the plate's far face.
        // Crossing the thickness at angle gamma shifts them by t_p / tan(gamma): 20 for t_p = 20
        // at 45 degrees, and practically nothing at 90.
        double dd = t_p / t_g;
        auto at = [&](double u, double *Q) {
            Q[0] = P[1][0] + u * dir[0];
            Q[1] = P[1][1] + u * dir[1];
        };
        double Q[2];
        if (a_1 >= 0.001) {
            at(dd + h_po, Q);
            if (_Leg(a_1, (Pi - gamma) / 2, &L)) {
                // The room between this root and the plate's end is dd + h_po. A longer leg would
                // run past the end, so the weld falls back to leg a_1 and is turned to the other
                // side.
                if (L > dd + h_po + 0.001)
                    mark(Q[0], Q[1], a_1, a_b, -gamma);
                else
                    mark(Q[0], Q[1], L, a_b, Pi - gamma);
            }
            // The flange's inner face lies t_fo / sin(gamma) further along, its thickness as cut
            // by the plate: 15 at 30 degrees gives 30.
            at(dd + h_po + d->t_fo / s_g, Q);
            if (_Leg(a_1, gamma / 2, &L))
                mark(Q[0], Q[1], L, -a_d, gamma);
        }
        if (a_2 >= 0.001) {
            // Measured from the plate's start, so the remaining length to its far end is l_p -
            // (l_p - h_pu + dd) = h_pu - dd, the value the leg is compared with below.
            at(l_p - h_pu + dd, Q);
            if (_Leg(a_2, gamma / 2, &L)) {
                if (L > h_pu - dd + 0.001)
                    mark(Q[0], Q[1], a_2, Pi - a_d, gamma - Pi);
                else
                    mark(Q[0], Q[1], L, -a_d, gamma);
            }
            at(l_p - h_pu + dd - d->t_fu / s_g, Q);
            if (_Leg(a_2, (Pi - gamma) / 2, &L))
                mark(Q[0], Q[1], L, a_b, Pi - gamma);
        }
    }
    // Second plate, on the other side of the joint line.
    P[1][0] = P0[0] - t_p * s * s_d;
    P[1][1] = P0[1] + t_p * c_d;
    P[2][0] = P[1][0] + l_p * dir[0];
    P[2][1] = P[1][1] + l_p * dir[1];
    _Quad(P, width, !gap_plate);
    // This face is vertical to the column's flanges by angle a_d alone, so the shift now comes
    // from tan(a_d). It lengthens the room at the upper end to h_po + dd and shortens it at the
    // lower end to h_pu - dd.
    double dd = t_p * t_d;
    // Takes a horizontal distance w from P0 and returns the point of the second plate's outer face
    // there; t_p / c_d is the plate's thickness measured vertically. Lengths along the plate must
    // be multiplied by c_d before they are passed, while the column's flange thicknesses go in as
    // they are.
    auto root = [&](double w, double *Q) {
        Q[0] = P0[0] + s * w;
        Q[1] = P0[1] + t_p / c_d + w * t_d;
    };
    double Q[2];
    // The upper roots belong to the column flange away from the beam and the lower ones to the
    // flange next to it, so the two thicknesses change places between the sides.
    double t_f1 = right ? geo->t_fc : geo->t_fcu, t_f2 = right ? geo->t_fcu : geo->t_fc;
    if (a_1 >= 0.001) {
        root(h_po * c_d, Q);
        if (_Leg(a_1, (a_d + Half_Pi) / 2, &L)) {
            if (L > dd + h_po + 0.001)
                mark(Q[0], Q[1], a_1, Two_Pi - a_d, a_d - Half_Pi);
            else
                mark(Q[0], Q[1], L, Pi - a_d, a_d + Half_Pi);
        }
        root(h_po * c_d + t_f1, Q);
        if (_Leg(a_1, (Half_Pi - a_d) / 2, &L))
            mark(Q[0], Q[1], L, -Half_Pi, Half_Pi - a_d);
    }
    if (a_2 >= 0.001) {
        root((l_p - h_pu) * c_d, Q);
        if (_Leg(a_2, (Half_Pi - a_d) / 2, &L)) {
            if (L > h_pu - dd + 0.001)
                mark(Q[0], Q[1], a_2, -Half_Pi, -a_d - Half_Pi);
            else
                mark(Q[0], Q[1], L, -Half_Pi, Half_Pi - a_d);
        }
        root((l_p - h_pu) * c_d - t_f2, Q);
        if (_Leg(a_2, (a_d + Half_Pi) / 2, &L))
            mark(Q[0], Q[1], L, Pi - a_d, a_d + Half_Pi);
    }
}

void _Bolt(const Drawing_Side *d, double x, double y, double clamp, double angle) {
    Draw_Bolt_Side_View_Rotated(x, y, clamp, d->r_b, d->r_n, d->k, d->m, d->t_w1, d->t_w2, d->r_w,
                                angle, 10, 1, Sketch_Black);
}

} // namespace

void _Draw_Frame_Corner_End_Plate(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    _Sketch_Pen(geo, ref->sg > 0 ? -1 : 0, 3);
    if (geo->F22 || geo->F32)
        _F22_F32_Plate(geo, ref);
    else if (geo->F23)
        _F23_Plates(geo, ref, d->cs == CONNECTION_WELDED && geo->gap > 0.1);
}

void _Draw_Frame_Corner_Bolts(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Beam_Side_Data *b = d->data;
    if (d->cs != CONNECTION_END_PLATE)
        return;
    double s = ref->sg, x_j = ref->x_j, y_jh = ref->y_t + d->h_j;
    double t_bp = b->packing ? b->packing_plate.t : 0.0;
    double l_bp = b->packing ? b->packing_plate.l : 0.0;
    // The limit keeps the loops below within the row arrays when the stored count is larger.
    int rows = b->bolt_rows < JOINT_MAX_BOLT_ROWS ? b->bolt_rows : JOINT_MAX_BOLT_ROWS;
    if (geo->F22 || geo->F32) {
        double c_b = d->c_b, s_b = d->s_b;
        if (!_Divisor_Ok(c_b))
            return;
        // The first row sits e_o in from the plate end P[2], on the outer plate face. With a_b =
        // 0, h_pu = 20, l_p = 340 and e_o = 40 it lies 280 from x_j, that is 40 inside the end at
        // 320.
        double X = x_j + s * c_b * (d->h_pu - d->l_p + d->e_o);
        double Y = y_jh + d->t_p / c_b + s_b * (d->l_p - d->h_pu - d->e_o);
        for (int i = 0; i < rows; i++) {
            if (b->bolts_in_row[i] >= 1) {
                if (t_bp > 0.1) {
                    // K leads from the outer plate face through plate and flange, square to the
                    // slope, to the face the packing rests on.
                    double K = d->t_p + d->t_fu;
                    double Q[2] = {X - s * s_b * K, Y - c_b * K};
                    double e = i == 0 ? s * s_b * t_bp / 2 : s_b * t_bp / 2;
                    // The backing plate takes the light grey of the sketch palette; a screen
                    // colour passed as a slot would leave whatever colour stands.
                    Draw_Sketch_Filled_Quad(Q[0] - e, Q[1] - c_b * t_bp / 2, l_bp, t_bp, d->a_b,
                                            Sketch_Light_Grey, 59, 1, Sketch_Black);
                }
                _Bolt(d, X, Y, d->t_p + d->t_fu + t_bp, s * d->a_b + Three_Half_Pi);
            }
            // The pitch is added outside the test, so a row without bolts still takes up its space
            // and the later rows keep their places.
            X += b->p[i] * s * c_b;
            Y -= b->p[i] * s_b;
        }
    } else if (geo->F23) {
        double c_d = std::cos(d->a_d), s_d = std::sin(d->a_d);
        // Start is the upper corner of the first plate on its far face, the same point as P[1] in
        // _F23_Plates, cut to whole units before e_o is added. The bolts can thus sit up to just
        // under one unit off the plate's exact geometry.
        double X = std::trunc(x_j + s * (d->t_p * s_d - geo->h_c - d->h_po * c_d));
        double Y = std::trunc(y_jh - geo->h_c * std::tan(d->a_d) - d->h_po * s_d - d->t_p * c_d);
        X += d->e_o * s * c_d;
        Y += d->e_o * s_d;
        double angle = s > 0 ? Half_Pi - d->a_d : Half_Pi + d->a_d;
        // Every row carries a bolt here, row 0 always.
        int n = rows < 1 ? 1 : rows;
        for (int i = 0; i < n; i++) {
            // The grip covers both plates and the packing if there is one; no flange thickness
            // enters, unlike in the branch above.
            _Bolt(d, X, Y, 2 * d->t_p + t_bp, angle);
            X += b->p[i] * s * c_d;
            Y += b->p[i] * s_d;
        }
    }
}

void _Draw_Frame_Corner_Web_Plates(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Beam_Member_Data *m = &d->data->member;
    if (m->web_plates == 0 || !(geo->F22 || geo->F32))
        return;
    int n = 0;
    double u_1 = 0, u_2 = 0;
    Steel_Plate plate{};
    Get_Joint_Side_Plate_D(geo->g, ref->s, 0, &n, &u_1, &u_2, &plate, 1);
    if (n == 0)
        return;
    double t = plate.t, b = plate.b, l = plate.l, a = m->a_s;
    double w = 0;
    // A throat outside this range leaves w at 0, and no weld band is drawn. Otherwise w is the leg
    // of a right-angled fillet, 7.07 for a throat of 5. For a profile that is not rolled the plate
    // gives up a leg on each edge, so b = 200 becomes 185.86.
    if (a >= 0.001 && a <= t - 0.001) {
        w = a * Root_2;
        if (!m->profile.rolled)
            b -= 2 * w;
    }
    double w_1 = 0, w_2 = 0;
    Get_Profile_Weld_Legs(&m->joint_profile, &w_1, &w_2, nullptr);
    // Depth from the lower flange's outer face to the middle of the web: t_fu = 15, w_2 = 20 and
    // d_w = 300 give 185.
    double c = m->profile.t_fu + w_2 + m->profile.d_w / 2;
    double s = ref->sg, x_j = ref->x_j, y_jh = ref->y_t + d->h_j;
    double c_b = d->c_b, s_b = d->s_b, t_b = d->t_b, h_c = geo->h_c;
    if (!_Divisor_Ok(c_b))
        return;
    double P[4][2];
    // Draws whatever P holds at the moment of the call, since it captures P by reference. The weld
    // band has to be drawn before the plate, which then covers its middle and leaves a rim of
    // width w.
    auto plate_fill = [&](int pattern, bool weld) {
        double x[4] = {P[0][0], P[1][0], P[2][0], P[3][0]};
        double y[4] = {P[0][1], P[1][1], P[2][1], P[3][1]};
        Set_Sketch_Colour(2);
        Set_Fill_Pattern(pattern);
        if (weld) {
            _Sketch_Pen(geo, 1, 1);
            Draw_Filled_Polygon(4, x, y);
            Draw_Polyline(4, x, y);
            return;
        }
        _Sketch_Pen(geo, 0, 2);
        Draw_Filled_Polygon(4, x, y);
        for (int i = 0; i < 4; i++)
            Draw_Sketch_Line(P[i][0], P[i][1], P[(i + 1) % 4][0], P[(i + 1) % 4][1], 0, 1);
    };
    if (geo->F32) {
        double u = (geo->t_fcu + h_c - (geo->t_fcu + geo->t_fc) / 2) / 2;
        double Q[2] = {x_j - u - c * s_b, y_jh + u * t_b - c * c_b};
        double g = b / 2, k = l / 2;
        const double off[4][2] = {{-g * s_b + k * c_b, -g * c_b - k * s_b},
                                  {g * s_b + k * c_b, g * c_b - k * s_b},
                                  {g * s_b - k * c_b, g * c_b + k * s_b},
                                  {-g * s_b - k * c_b, -g * c_b + k * s_b}};
        for (int i = 0; i < 4; i++) {
            P[i][0] = Q[0] + off[i][0];
            P[i][1] = Q[1] + off[i][1];
        }
        if (w > 0.1) {
            double Pw[4][2];
            // Each row moves its corner outwards by one unit along both edge directions of the
            // turned rectangle. At a_b = 0 corner 0 moves by (w, -w) and corner 2 by (-w, w).
            const double grow[4][2] = {{c_b - s_b, -s_b - c_b},
                                       {c_b + s_b, c_b - s_b},
                                       {s_b - c_b, c_b + s_b},
                                       {-s_b - c_b, s_b - c_b}};
            for (int i = 0; i < 4; i++) {
                Pw[i][0] = P[i][0];
                Pw[i][1] = P[i][1];
                P[i][0] += w * grow[i][0];
                P[i][1] += w * grow[i][1];
            }
            plate_fill(64, true);
            for (int i = 0; i < 4; i++) {
                P[i][0] = Pw[i][0];
                P[i][1] = Pw[i][1];
            }
        }
        plate_fill(59, false);
        return;
    }
    // F22: the plate in the corner panel between the plates at the column's faces.
    _Sketch_Pen(geo, 0, 2);
    bool stiff = d->stiff;
    double f1 = stiff ? d->t_A : geo->t_fc, f2 = stiff ? d->t_B : geo->t_fcu;
    double l_rec = m->web_plate.l;
    double L = d->haunch_drawn ? l_rec * c_b : l_rec;
    if (d->haunch_drawn)
        b /= c_b;
    // With h_c = 300, L = 290 and all thicknesses 10, q is 140 and e is 300 - 10 - 140 = 150, the
    // middle of the panel.
    double q = (L - (f1 + f2) / 2) / 2;
    double e = ref->s == 0 ? h_c - (f1 + geo->t_fc) / 2 - q : h_c - (f2 + geo->t_fcu) / 2 - q;
    double Q[2] = {x_j - s * e, e * t_b - c / c_b + y_jh};
    double k = l / 2;
    // Unlike the F32 case, P starts as the outline of the weld band, already larger by w, and is
    // shrunk to the plate after the band is drawn.
    P[0][0] = Q[0] + s * (k + w);
    P[0][1] = Q[1] - (k + w) * t_b - b / 2 - w / c_b;
    P[1][0] = P[0][0] - s * (l + 2 * w);
    if (!stiff) {
        // The plate ends at the plates of the panel's far side.
        double X_lim = x_j + s * (d->t_A - h_c - d->h_po);
        if ((s > 0 && P[1][0] < X_lim) || (s < 0 && P[1][0] > X_lim)) {
            // The plate slides instead of being cut: both ends move by dl towards the beam, so its
            // length holds. For s = 1, a limit of -290 and an end at -296, both move by 6. The
            // lower lines derive the remaining corners from these, so the shift must come first.
            double dl = std::fabs(X_lim - P[1][0]);
            P[1][0] = X_lim;
            P[0][0] += s * dl;
            P[0][1] -= dl * t_b;
        }
    }
    P[1][1] = P[0][1] + (P[0][0] - P[1][0]) * s * t_b;
    P[2][0] = P[1][0];
    P[2][1] = P[1][1] + b + 2 * w / c_b;
    P[3][0] = P[0][0];
    P[3][1] = P[0][1] + b + 2 * w / c_b;
    if (d->haunch_drawn) {
        double t_r = stiff ? d->t_B : geo->t_fcu;
        // Moves the two beam-side corners back along the slope by different lengths, which turns
        // that end from vertical to square with the slope. The lengths differ by (j + 2 * w) *
        // t_b: for j + 2 * w = 100 at 30 degrees that is 57.7, and the end becomes the vector (50,
        // 86.6), again 100 long. X0 is kept because P[0][0] is overwritten before P[3][0] needs
        // it.
        double j = b * c_b, v = c - j / 2 - w - m->profile.t_fu, z = (v + j + 2 * w) * t_b;
        double o = t_r * (s_b - t_b) / 2, X0 = P[0][0];
        P[0][0] = X0 + t_r * s / 2 - z * s * c_b - t_r * s * c_b / 2;
        P[0][1] += o + z * s_b;
        P[3][0] = X0 + t_r * s / 2 - v * t_b * s * c_b - t_r * s * c_b / 2;
        P[3][1] += o + v * t_b * s_b;
    }
    if (w > 0.1) {
        plate_fill(64, true);
        // The shrink must match the shape of the beam-side end: corners of a square end move by w
        // along and across the slope, those of a vertical end by w horizontally with the slope's
        // share added to y. The far end is vertical in both cases.
        if (d->haunch_drawn) {
            P[0][0] += w * s * (s_b - c_b);
            P[0][1] += w * (c_b + s_b);
            P[3][0] -= w * s * (c_b + s_b);
            P[3][1] += w * (s_b - c_b);
        } else {
            P[0][0] -= w * s;
            P[0][1] += w * t_b + w / c_b;
            P[3][0] -= w * s;
            P[3][1] += w * t_b - w / c_b;
        }
        P[1][0] += w * s;
        P[1][1] += w / c_b - w * t_b;
        P[2][0] = P[1][0];
        P[2][1] -= w * t_b + w / c_b;
    }
    plate_fill(59, false);
    _Sketch_Pen(geo, 2, 0);
    Set_Sketch_Colour(0);
    if (!d->haunch_drawn) {
        double x = P[1][0] + 0.3 * l, y0 = P[1][1] - 0.3 * l * t_b;
        Draw_Dimension(x, y0, x, y0 + b, 0.1, -2);
        double y = P[1][1] + 0.7 * b;
        Draw_Dimension(P[1][0] + l, y, P[1][0], y, 0.1, -2);
    }
    Draw_Fillet_Weld_Section(P[1][0], P[1][1] + 0.3 * b, a, 0, geo->r, -1, 1, 0);
    _Draw_Web_Plate_Label(geo, n, t);
}
