// Column reinforcements in the elevation: the web plate seen face-on with its weld ring, the
// plates across the column at the beam's flange (plate A and the head plate of the inclined
// forms) and the web stiffeners seen edge-on, each with weld marks and throat labels.
#include <cmath>
#include <initializer_list>

#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "joint/joint_side_plates.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/plot_file.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Half_Pi = 1.5707963267948966;
// A fillet weld's leg is its throat times this factor: a throat of 5 gives a leg of 7.07, the size
// of the marks at right-angled corners.
constexpr double Root_2 = 1.4142135623730951;
constexpr double Half_Root_2 = 0.7071067811865476;
constexpr double Degree = 0.017453292519943295;

// Values of the column side shared by the web plate, the cross plates and the stiffeners.
struct Column_Side {
    // sg points from the joint face x_j out towards the beam, so x_j - sg * v lies v inside the
    // column. t_ff is the flange at that face, t_fr the opposite one and d_w the clear web between
    // them.
    double sg, x_j, h_c, t_ff, t_fr, d_w;
    // y grows down the sheet. u_1 leads from the beam's upper face to the first stiffener level
    // y_A, and u leads on from there to y_B.
    double y_A, y_B, u_1, u;
    double m, a, c; // slope, angle and cosine of the joint line (F21, F31)
    int T[4];       // weld-mark types by corner, mirrored for side 1
    // True in a single pass even when both sides are drawn. Parts that belong to the column rather
    // than to one side test it, otherwise side 1 would draw them again over side 0's.
    bool drew_column;
};

// Layer and pen stay set until changed, so callers switch before a group of plates, welds or
// dimensions. Without an open sketch nothing is set.
void _Layer(const Drawing_Geometry *geo, int layer, int pen) {
    if (!geo->sketch_open)
        return;
    Set_Plot_Layer(layer);
    Set_Plot_Pen(pen);
}

// Pairs are numbered from 1 and the style table from 0: pair 5 reads entry 4.
int _Pair_Slot(int pair) {
    return Joint_Drawing_Style[pair - 1].slot;
}
int _Pair_Pattern(int pair) {
    return Joint_Drawing_Style[pair - 1].fill_pattern;
}

void _Label(double x, double y, double a, int code, double r) {
    Draw_Double_Fillet_Weld_Section(x, y, a, code, r, -1, 1, 0);
}

// P must list the corners in order round the outline, because the edges run from corner i to
// corner i + 1 and from the last back to the first. The fill goes down before the edges so that it
// cannot cover them.
void _Band(int pair, int width, const double (*P)[2]) {
    double x[4], y[4];
    for (int i = 0; i < 4; i++) {
        x[i] = P[i][0];
        y[i] = P[i][1];
    }
    Set_Sketch_Colour(_Pair_Slot(pair));
    Set_Fill_Pattern(_Pair_Pattern(pair));
    Draw_Filled_Polygon(4, x, y);
    for (int i = 0; i < 4; i++)
        Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], 0, width);
}

// Gathers the side's measures from geo and the joint record. Both drawing functions at the end of
// the file build their own copy, so nothing has to be carried from one to the other.
void _Set_Column_Side(const Drawing_Geometry *geo, const Side_Refs *ref, Column_Side *cs) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Column_Data *c = &geo->g->column;
    cs->sg = ref->sg;
    cs->x_j = ref->x_j;
    cs->h_c = geo->h_c;
    // The two flanges may differ in thickness. Side 0 meets the one of t_fcu and side 1 the one of
    // t_fc; the far flange is the other one in either case.
    cs->t_ff = ref->s == 0 ? geo->t_fcu : geo->t_fc;
    cs->t_fr = ref->s == 0 ? geo->t_fc : geo->t_fcu;
    cs->d_w = geo->h_c - geo->t_fc - geo->t_fcu;
    cs->u_1 = c->stiffener_level;
    cs->u = c->d_st;
    // The stiffener levels count from side 0's beam. On a two-sided joint side 1's e_top differs
    // by dz_T, which delta takes out again: with e_top 100 and 150, dz_T 50 and u_1 20, side 0
    // gets y_A = 120 and side 1 gets 150 + 20 - 50 = 120 as well.
    double delta = 0.0;
    if (ref->s == 1 && geo->sides == JOINT_SIDE_BOTH) {
        delta = geo->dz_T;
        if (geo->F31) {
            // An inclined end plate shifts the joint line by its slope times its thickness: 0.1 on
            // a plate of 20 makes 2. Side 0's share is subtracted and side 1's added, so two
            // plates of equal slope and thickness cancel out.
            const Drawing_Side *d0 = &geo->side[0], *d1 = &geo->side[1];
            if (d0->cs == CONNECTION_END_PLATE)
                delta -= (d0->inclined ? d0->t_b : 0.0) * d0->t_p;
            if (d1->cs == CONNECTION_END_PLATE)
                delta += (d1->inclined ? d1->t_b : 0.0) * d1->t_p;
        }
    }
    cs->y_A = d->e_top + cs->u_1 - delta;
    cs->y_B = cs->y_A + cs->u;
    if (geo->F31) {
        // The joint line seen from the side: it falls towards side 1's face as it rises
        // towards side 0's (the column's end line takes the same sign).
        cs->a = cs->sg * Calc_Joint_Inclination_Angle(geo->g, 0);
        cs->m = std::tan(cs->a);
        cs->c = std::cos(cs->a);
    } else {
        // For a beam that is not inclined these are angle 0, slope 0 and cosine 1, so the sloping
        // formulas below reduce to level plates.
        cs->a = d->a_b;
        cs->m = d->t_b;
        cs->c = d->c_b;
    }
    // Side 1 swaps type 0 with 1 and type 2 with 3, the left-right mirror of side 0, so the
    // stiffener code can index T by corner without asking for the side.
    static const int right[4] = {0, 1, 2, 3}, left[4] = {1, 0, 3, 2};
    for (int i = 0; i < 4; i++)
        cs->T[i] = ref->s == 0 ? right[i] : left[i];
    // The first drawn side's pass draws the column.
    cs->drew_column = geo->column && (ref->s == 0 || !geo->side[0].drawn);
}

// Takes the plate's size from Get_Joint_Side_Plate_D and draws either a level rectangle about the
// centre of the clear web or, in F21 and F31, a quadrilateral hung below the sloping plate. Both
// branches leave X_D and Y_D at the plate's centre for the dimensions they share at the end.
void _Web_Plate(Drawing_Geometry *geo, const Side_Refs *ref, const Column_Side *cs) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Column_Data *c = &geo->g->column;
    int n_D = 0;
    double unused_1 = 0, unused_2 = 0;
    Steel_Plate plate{};
    Get_Joint_Side_Plate_D(geo->g, ref->s, 0, &n_D, &unused_1, &unused_2, &plate, 0);
    if (n_D == 0)
        return;
    // A thickness that is not given falls back to the column web's. It is not visible in this
    // face-on figure and serves to limit the weld below.
    double t_D = plate.t > 0.1 ? plate.t : geo->t_wc;
    double b_D = plate.b, l_D = plate.l;
    if (b_D < 0.1)
        b_D = cs->d_w;
    double a_D = c->a_s;
    // The ring is as wide as the weld's leg, provided the throat fits the plate's thickness: a_D 5
    // on a plate of 8 gives 7.07, whereas 8 on 8 exceeds 7.999 and gives 0, which skips the ring.
    double w_D = (a_D >= 0.001 && a_D <= t_D - 0.001) ? a_D * Root_2 : 0.0;
    bool I = c->stiffener_level_mode != 0;
    double sg = cs->sg, r = geo->r;
    // Middle of the clear web, which is off the column's middle when the flanges differ: h_c 300,
    // t_ff 20 and t_fr 10 give 155 inside the face, halfway between 20 and 290.
    double X_D = cs->x_j - sg * (cs->h_c + cs->t_ff - cs->t_fr) / 2;
    double Y_D = (cs->y_A + cs->y_B) / 2;
    _Layer(geo, 0, 2);
    if (!geo->F21 && !geo->F31) {
        if (w_D > 0.1) {
            _Layer(geo, 1, 1);
            // The ring is a full rectangle, larger than the plate by w_D on all four sides. The
            // plate is laid over it afterwards so that just the rim shows; the reverse order would
            // bury the plate.
            Draw_Sketch_Rectangle(X_D + sg * (b_D / 2 + w_D), Y_D + l_D / 2 + w_D,
                                  X_D - sg * (b_D / 2 + w_D), Y_D - l_D / 2 - w_D, _Pair_Slot(2),
                                  _Pair_Pattern(2), 1, 0);
            _Layer(geo, 0, 2);
        }
        Draw_Sketch_Rectangle(X_D + sg * b_D / 2, Y_D + l_D / 2, X_D - sg * b_D / 2, Y_D - l_D / 2,
                              2, 59, 1, 0);
    } else {
        double m = cs->m;
        if (!_Divisor_Ok(cs->c) || !_Divisor_Ok(d->c_b))
            return; // a joint line square to the column leaves no plate to draw
        // Distance from the joint face to the plate's near edge: the middle of the clear web less
        // half the breadth, for instance 155 - 100 = 55. y_n then follows the sloping line to that
        // abscissa.
        double d_n = (cs->h_c + cs->t_ff - cs->t_fr) / 2 - b_D / 2;
        double x_n = cs->x_j - sg * d_n;
        double y_n = d->e_top + d_n * m;
        // The plate starts at the lower face of whatever crosses the column above it, so these
        // cases repeat the heights of the cross-plate functions below. On a slope a thickness t
        // takes up t / cos of height.
        if (geo->F31) {
            y_n += d->t_A / cs->c;
        } else if (!geo->g->head_plate_effective) {
            // Here plate A is centred on the beam's flange, and half the flange plus half the
            // plate's height leads to its lower face: t_fj 16 and a height of 20 give 18 below the
            // flange's upper face.
            if (d->cs == CONNECTION_END_PLATE && d->h_po >= d->e_o)
                y_n += (d->t_A / d->c_b + d->t_fj) / 2;
            else
                y_n += d->t_A / d->c_b;
        } else {
            y_n += d->t_hp / d->c_b - d->h_po;
        }
        double Q[4][2] = {{x_n, y_n}, {x_n - sg * b_D, y_n + m * b_D}, {0, 0}, {0, 0}};
        double y_f = (Q[0][1] + Q[1][1]) / 2 + l_D;
        Q[2][0] = Q[1][0];
        Q[3][0] = x_n;
        Q[2][1] = I ? Q[1][1] + l_D : y_f;
        Q[3][1] = I ? Q[0][1] + l_D : y_f;
        if (w_D > 0.1) {
            double k = w_D / cs->c;
            // The upper corners move sideways along the plate's own slope, so the ring's upper
            // edge stays in line with the plate's.
            double W[4][2] = {{Q[0][0] + sg * w_D, Q[0][1] - m * w_D},
                              {Q[1][0] - sg * w_D, Q[1][1] + m * w_D},
                              {Q[2][0] - sg * w_D, Q[2][1] + (I ? 2 * k + m * w_D : k + w_D)},
                              {Q[3][0] + sg * w_D, Q[3][1] + (I ? 2 * k - m * w_D : k + w_D)}};
            _Layer(geo, 1, 1);
            Set_Sketch_Colour(_Pair_Slot(2));
            Set_Fill_Pattern(_Pair_Pattern(2));
            double x[5], y[5];
            for (int i = 0; i < 4; i++) {
                x[i] = W[i][0];
                y[i] = W[i][1];
            }
            Draw_Filled_Polygon(4, x, y);
            Set_Sketch_Colour(0);
            Draw_Polyline(4, x, y);
        }
        _Layer(geo, 0, 2);
        Set_Sketch_Colour(2);
        Set_Fill_Pattern(59);
        double x[4], y[4];
        for (int i = 0; i < 4; i++) {
            x[i] = Q[i][0];
            y[i] = Q[i][1];
        }
        Draw_Filled_Polygon(4, x, y);
        for (int i = 0; i < 4; i++)
            Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], 0, 1);
        // Back to a centre for the shared dimensions. Lower corners at 400 and 420 with l_D 300
        // give Y_D = 260, midway between the mean edges 110 and 410.
        X_D = x_n - sg * b_D / 2;
        Y_D = (Q[2][1] + Q[3][1] - l_D) / 2;
    }
    _Layer(geo, 2, 0);
    Set_Sketch_Colour(0);
    double t_b = d->t_b;
    Draw_Dimension(X_D - 0.3 * b_D, Y_D - l_D / 2 + 0.3 * b_D * t_b, X_D - 0.3 * b_D,
                   Y_D + l_D / 2 + 0.3 * b_D * t_b, 0.1, -2);
    Draw_Dimension(X_D + b_D / 2, Y_D + 0.3 * l_D, X_D - b_D / 2, Y_D + 0.3 * l_D, 0.1, -2);
    double y_label = Y_D + l_D / 2 - (I ? 0.3 * b_D * t_b : 0.0);
    Draw_Fillet_Weld_Section(X_D + 0.3 * b_D, y_label, a_D, 1, r, -1, 1, 0);
}

// Plate A of a welded side in F21 and F31.
void _Welded_Cross_Plate(Drawing_Geometry *geo, const Side_Refs *ref, const Column_Side *cs) {
    // F21 draws the plate from the joint face across the near flange, F31 between the flanges. The
    // weld code after the branch serves both, so both must fill P in the same order: lower near,
    // lower far, upper far, upper near.
    const Drawing_Side *d = &geo->side[ref->s];
    double sg = cs->sg, t_A = d->t_A, r = geo->r, m = cs->m, c = cs->c;
    bool D = geo->g->column.diagonal_marker != 0;
    _Layer(geo, 0, 2);
    double P[4][2], L;
    if (geo->F21) {
        if (!_Divisor_Ok(d->c_b))
            return;
        L = cs->h_c - geo->t_fc;
        P[0][0] = cs->x_j;
        P[0][1] = d->e_top + t_A / d->c_b;
        P[1][0] = cs->x_j - sg * L;
        P[1][1] = P[0][1] + d->t_b * L;
        // The far end is cut square to the plate, hence the sine and cosine, while the near end
        // stays vertical along the column's face. The corner still falls on the line of the upper
        // edge through P[3].
        P[2][0] = P[1][0] - sg * d->s_b * t_A;
        P[2][1] = P[1][1] - d->c_b * t_A;
        P[3][0] = cs->x_j;
        P[3][1] = d->e_top;
        _Band(6, 2, P);
    } else {
        if (!_Divisor_Ok(c))
            return;
        L = cs->d_w;
        P[0][0] = cs->x_j - sg * cs->t_ff;
        P[0][1] = d->e_top + t_A / c + m * cs->t_ff;
        P[1][0] = P[0][0] - sg * L;
        P[1][1] = P[0][1] + m * L;
        P[2][0] = P[1][0];
        P[2][1] = P[1][1] - t_A / c;
        P[3][0] = P[0][0];
        P[3][1] = P[0][1] - t_A / c;
        _Band(5, 1, P);
    }
    _Layer(geo, 1, 1);
    double a = cs->a;
    // Opening between plate and flange, negative on side 1 to turn the mark the other way. The
    // throat is the height of an isosceles triangle, so the leg is throat / cos(A / 2): at 90
    // degrees a throat of 5 gives 7.07. Towards 180 degrees the cosine vanishes, which the divisor
    // check catches.
    double A = ref->s == 0 ? a + Half_Pi : -(a + Half_Pi);
    double cA = std::cos(A / 2);
    if (d->a_A1 > 0.1 && _Divisor_Ok(cA)) {
        Draw_Sketch_Triangle_Mark(P[3][0], P[3][1], d->a_A1 / cA, 3 * Half_Pi, A, 2, 1, 0);
        if (!D)
            _Label(P[1][0] + cA * d->a_A1, P[1][1] + cA * d->a_A1, d->a_A1, 3, r);
        Draw_Sketch_Triangle_Mark(P[1][0], P[1][1], d->a_A1 * Root_2,
                                  ref->s == 0 ? a + Half_Pi : -a, Half_Pi, 2, 1, 0);
        if (D)
            _Label(P[1][0] - Half_Root_2 * d->a_A1, P[1][1] - Half_Root_2 * d->a_A1, d->a_A1, 1, r);
    }
    if (d->a_A2 > 0.1)
        _Label(P[0][0] - 0.7 * sg * L, P[0][1] + m * 0.7 * L, d->a_A2, 3, r);
}

// Plate A and the head plate of an end-plate side in F21 and F31.
void _End_Plate_Cross_Plates(Drawing_Geometry *geo, const Side_Refs *ref, const Column_Side *cs,
                             double y_e) {
    // y_e is the head plate's lower face on the joint line; plate A takes its height from e_top
    // instead. The two are independent: either, both or neither is drawn, depending on t_A and
    // t_hp.
    const Drawing_Side *d = &geo->side[ref->s];
    double sg = cs->sg, r = geo->r, m = cs->m, c = cs->c, a = cs->a, d_w = cs->d_w;
    if (!_Divisor_Ok(c))
        return;
    _Layer(geo, 0, 2);
    if (d->t_A > 0.1) {
        double e = d->t_A / c;
        double y_0 = d->e_top + m * cs->t_ff;
        // These cases must match the start height in _Web_Plate, otherwise the web plate would
        // overlap plate A or leave a gap below it.
        if (geo->F31 || d->h_po < d->e_o)
            y_0 += e;
        else
            y_0 += (e + d->t_fj) / 2;
        double P[4][2] = {{cs->x_j - sg * cs->t_ff, y_0},
                          {cs->x_j - sg * (cs->t_ff + d_w), y_0 + m * d_w},
                          {0, 0},
                          {0, 0}};
        P[2][0] = P[1][0];
        P[2][1] = P[1][1] - e;
        P[3][0] = P[0][0];
        P[3][1] = P[0][1] - e;
        _Band(5, 1, P);
        _Layer(geo, 1, 1);
        double a_B = d->a_B;
        // Chooses between marks as tall as the plate and fillets of throat a_B. In F21 the tall
        // ones need an overhang within e_o and, where a_B is given, within two throats: with a_B 6
        // and e_o 40 an overhang of 10 gets them, while 30 gets fillets.
        if (geo->F31 || (d->h_po - 0.001 <= d->e_o && (a_B <= 0.1 || d->h_po - 0.001 <= 2 * a_B))) {
            if (ref->s == 0) {
                Draw_Sketch_Triangle_Mark(P[3][0], P[3][1], e, a + Pi, Half_Pi - a, 2, 1, 0);
                Draw_Sketch_Triangle_Mark(P[2][0], P[2][1], e, 3 * Half_Pi, a + Half_Pi, 2, 1, 0);
            } else {
                Draw_Sketch_Triangle_Mark(P[3][0], P[3][1], e, -a, a - Half_Pi, 2, 1, 0);
                Draw_Sketch_Triangle_Mark(P[2][0], P[2][1], e, -Half_Pi, -(a + Half_Pi), 2, 1, 0);
            }
        } else {
            double A = ref->s == 0 ? a + Half_Pi : -(a + Half_Pi);
            double cA = std::cos(A / 2);
            if (a_B > 0.1 && _Divisor_Ok(cA)) {
                Draw_Sketch_Triangle_Mark(P[3][0], P[3][1], a_B / cA, Half_Pi, A, 2, 1, 0);
                Draw_Sketch_Triangle_Mark(P[1][0], P[1][1], a_B / cA, 3 * Half_Pi, A, 2, 1, 0);
                _Label(P[1][0] + cA * a_B, P[1][1] + cA * a_B, a_B, 2, r);
            }
            // The openings on the two faces of a plate end add up to 180 degrees, so A and B need
            // different legs for the same throat. Sign and direction are mirrored on side 1.
            double B = ref->s == 0 ? Half_Pi - a : a - Half_Pi;
            double dir = ref->s == 0 ? a : Pi - a;
            double cB = std::cos(B / 2);
            if (a_B > 0.1 && _Divisor_Ok(cB)) {
                Draw_Sketch_Triangle_Mark(P[2][0], P[2][1], a_B / cB, dir, B, 2, 1, 0);
                Draw_Sketch_Triangle_Mark(P[0][0], P[0][1], a_B / cB, dir + Pi, B, 2, 1, 0);
                _Label(P[2][0] + cB * a_B, P[2][1] - cB * a_B, a_B, 1, r);
            }
            if (d->a_B2 > 0.1)
                _Label(P[0][0] - 0.7 * sg * d_w, P[0][1] + m * 0.7 * d_w, d->a_B2, 2, r);
        }
        _Layer(geo, 0, 2);
    }
    if (d->t_hp > 0.1) {
        double e = d->t_hp / c;
        // The head plate spans from the middle of one flange to the middle of the other: flanges
        // of 20 and 10 on h_c 300 give d_w 270 and L 285, from 10 to 295 inside the face.
        double L = d_w + (geo->t_fc + geo->t_fcu) / 2;
        double P[4][2] = {
            {cs->x_j - sg * cs->t_ff / 2, y_e + m * cs->t_ff / 2}, {0, 0}, {0, 0}, {0, 0}};
        P[1][0] = P[0][0] - sg * L;
        P[1][1] = P[0][1] + m * L;
        P[2][0] = P[1][0];
        P[2][1] = P[1][1] - e;
        P[3][0] = P[0][0];
        P[3][1] = P[0][1] - e;
        _Band(6, 1, P);
        _Layer(geo, 1, 1);
        // The derivation zeroes a_A1 and a_A2 when the head plate is not effective, so such a
        // plate is drawn without marks and labels.
        if (d->a_A1 > 0.1) {
            double open_0 = Half_Pi + a, open_1 = Half_Pi - a;
            double c0 = std::cos(open_0 / 2), c1 = std::cos(open_1 / 2);
            if (_Divisor_Ok(c0) && _Divisor_Ok(c1)) {
                Draw_Sketch_Triangle_Mark(P[0][0], P[0][1], d->a_A1 / c0, 3 * Half_Pi, sg * open_0,
                                          2, 1, 0);
                Draw_Sketch_Triangle_Mark(P[1][0], P[1][1], d->a_A1 / c1, 3 * Half_Pi, -sg * open_1,
                                          2, 1, 0);
            }
            _Label(P[1][0], P[1][1], d->a_A1, 0, r);
            _Label(P[0][0], P[0][1], d->a_A1, ref->s == 0 ? 1 : 0, r);
        }
        if (d->a_A2 > 0.1)
            _Label(P[0][0] - 0.4 * sg * L, P[0][1] + m * 0.4 * L, d->a_A2, ref->s == 0 ? 2 : 3, r);
    }
}

// The column's end of the side's form, where the head plate sits. In F31 that is the beams'
// upper face e_top: the plain joint's column end (y 0 for a column running on, or placed by
// e_1') would set the head plate apart from the two end plates it joins.
double _Column_End(const Drawing_Geometry *geo, const Drawing_Side *d) {
    double y_e = d->e_top;
    if (geo->F21) {
        // In F21 the head plate's upper face is level with the end plate's upper edge: e_top 100,
        // an overhang of 30 and a plate of 20 on a level beam give y_e = 90, and the plate fills
        // 70 to 90.
        if (d->cs == CONNECTION_END_PLATE && d->t_hp > 0.1 && _Divisor_Ok(d->c_b))
            y_e += d->t_hp / d->c_b;
        if (d->cs <= CONNECTION_END_PLATE && d->h_po > 0.1)
            y_e -= d->h_po;
    }
    return y_e;
}

// As y grows downwards, top is the mark type at the stiffener's lower face and bottom the one at
// its upper face.
void _Stiffener_Marks(double X, double y, double t, double size, int top, int bottom) {
    Draw_Sketch_Symbol(X, y + t / 2, size, top, 2, 1, 0);
    Draw_Sketch_Symbol(X, y - t / 2, size, bottom, 2, 1, 0);
}

// Works through the first level y_A, the levels down to y_B, the extra levels at fixed offsets and
// the diagonal. y_last carries the level drawn last through to the diagonal, so the order matters.
void _Stiffeners(Drawing_Geometry *geo, const Side_Refs *ref, const Column_Side *cs) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Column_Data *c = &geo->g->column;
    const Beam_Side_Data *b = d->data;
    if (c->stiffeners == 0 || geo->F22 || geo->F23 || geo->F32)
        return;
    double sg = cs->sg, r = geo->r;
    // A breadth that is not given means a stiffener across the whole clear web.
    double b_st = c->stiffener.b > 0.1 ? c->stiffener.b : cs->d_w;
    double X0 = cs->x_j - sg * cs->t_ff, X1 = X0 - sg * b_st;
    double a_B = d->a_B, a_B2 = d->a_B2, w = a_B * Root_2;
    bool W2 = c->full_depth_stiffener != 0, D = c->diagonal_marker != 0;
    bool I = c->stiffener_level_mode != 0;
    const int *T = cs->T;
    double y_A = cs->y_A, u = cs->u;
    double y_last = y_A;
    if (cs->drew_column && !geo->F21 && !geo->F31) {
        double t = d->cs == CONNECTION_WELDED && d->t_A > 0.1 ? d->t_A : d->t_B;
        _Layer(geo, 0, 2);
        Draw_Sketch_Rectangle(X0, y_A + t / 2, X1, y_A - t / 2, _Pair_Slot(5), _Pair_Pattern(5), 1,
                              0);
        _Layer(geo, 1, 1);
        if (w > 0.1) {
            // Little room below the level: the marks there turn and shrink to the throat.
            bool tight = (d->cs == CONNECTION_WELDED && d->e_1 > 0.1 && w > d->e_1 + 0.001) ||
                         (d->cs == CONNECTION_END_PLATE && w > d->h_po + 0.001);
            // With a_B 5 the leg is 7.07. An e_1 of 6 cannot take it, so the mark at the smaller y
            // gets size 5 and the type of the mark opposite.
            double size = tight ? a_B : w;
            Draw_Sketch_Symbol(X0, y_A + t / 2, w, T[2], 2, 1, 0);
            Draw_Sketch_Symbol(X0, y_A - t / 2, size, tight ? T[2] : T[1], 2, 1, 0);
            double below = tight ? 0.0 : w / 2;
            if (!W2) {
                _Label(X0 - sg * w / 2, y_A - t / 2 - below, a_B, 1, r);
            } else {
                Draw_Sketch_Symbol(X1, y_A + t / 2, size, T[3], 2, 1, 0);
                Draw_Sketch_Symbol(X1, y_A - t / 2, size, tight ? T[3] : T[0], 2, 1, 0);
                _Label(X1 + sg * w / 2, y_A - t / 2 - below, a_B, 1, r);
            }
        }
        if (a_B2 > 0.1)
            _Label(X0 - 0.4 * sg * b_st, y_A - t / 2, a_B2, 1, r);
    }
    if (u > 0.1) {
        int n_i = b->intermediate_stiffeners;
        // With n_i above 0 the first level has a spacing, thickness and breadth of its own. For u
        // 400 and d_st_z 150 the levels are y_A + 150 and y_A + 400, and the next step passes y_B
        // and ends the series. With n_i 0 a single step of u leads to y_A + 400.
        double t = d->t_B, step = n_i > 0 ? b->d_st_z : u, breadth = b_st;
        bool first = true;
        if (n_i > 0) {
            if (b->t_st_z > 0.1)
                t = b->t_st_z;
            if (b->l_st_z > 0.1)
                breadth = b->l_st_z;
        }
        double y = y_A;
        for (int level = 0; level < 64; level++) {
            if (!(step > 0.0))
                break; // a level that does not advance ends the series
            y += step;
            // The tolerance lets the level at y_B itself through despite rounding.
            if (y >= cs->y_B + 0.001 || y > y_A + u + t / 2)
                break;
            bool own = first && n_i > 0;
            // Only a level of a breadth of its own ends short of the far flange: no far marks.
            bool own_breadth = own && b->l_st_z > 0.1;
            double X1_l = X0 - sg * breadth;
            // An own level belongs to this side's beam, so it is drawn even in a pass that leaves
            // out the shared column parts.
            if (cs->drew_column || own) {
                _Layer(geo, 0, 2);
                double c_b = d->c_b;
                if (!I || !_Divisor_Ok(c_b)) {
                    Draw_Sketch_Rectangle(X0, y + t / 2, X1_l, y - t / 2, _Pair_Slot(5),
                                          _Pair_Pattern(5), 1, 0);
                    _Layer(geo, 1, 1);
                    if (w > 0.1) {
                        _Stiffener_Marks(X0, y, t, w, T[2], T[1]);
                        _Label(X0 - sg * w / 2, y + t / 2 + w / 2, a_B, D ? 2 : T[2], r);
                        if (W2 && !own_breadth) {
                            _Stiffener_Marks(X1_l, y, t, w, T[3], T[0]);
                            _Label(X1_l + sg * w / 2, y + t / 2 + w / 2, a_B, 3, r);
                        }
                    }
                    if (a_B2 > 0.1)
                        _Label(X0 - 0.4 * sg * breadth, y + t / 2, a_B2, ref->s == 0 ? 2 : 3, r);
                } else {
                    // h is the sloping band's height measured vertically: a thickness of 16 at a
                    // cosine of 0.8 takes 20. The marks sit h / 2 to either side of y.
                    double h = t / c_b, rise = sg * breadth * d->t_b;
                    Draw_Sketch_Quad(X0, y, X1_l, y + rise, 0.0, h, _Pair_Slot(5), _Pair_Pattern(5),
                                     1, 0);
                    _Layer(geo, 1, 1);
                    int code = ref->s == 0 ? 2 : 3;
                    if (w > 0.1) {
                        // A right-angled mark in each corner between the band and the flange,
                        // outside the band: one leg along the band towards the web, the other
                        // off its face. web_left: the web lies at smaller x of the end.
                        auto marks = [&](double X, double y_c, bool web_left) {
                            double top = web_left ? Half_Pi + d->a_b : d->a_b;
                            double bottom = web_left ? Pi + d->a_b : d->a_b - Half_Pi;
                            Draw_Sketch_Triangle_Mark(X, y_c - h / 2, w, top, Half_Pi, 2, 1, 0);
                            Draw_Sketch_Triangle_Mark(X, y_c + h / 2, w, bottom, Half_Pi, 2, 1,
                                                      0);
                        };
                        marks(X0, y, sg > 0);
                        _Label(X0 - sg * w / 2, y + w / 2 + h / 2, a_B, code, r);
                        if (W2 && !own_breadth) {
                            marks(X1_l, y + rise, sg < 0);
                            _Label(X1_l + sg * w / 2, y + rise + w / 2 + h / 2, a_B, 3, r);
                        }
                    }
                    if (a_B2 > 0.1)
                        _Label(X0 - 0.4 * sg * breadth, y + h / 2 + 0.4 * sg * breadth * d->t_b,
                               a_B2, code, r);
                }
                y_last = y;
            }
            if (own) {
                _Layer(geo, 0, 2);
                Set_Sketch_Colour(0);
                Draw_Dimension(cs->x_j - 0.6 * sg * cs->h_c, y - b->d_st_z,
                               cs->x_j - 0.6 * sg * cs->h_c, y, 0.1, -2);
                // The rest of u remains after the own level, and thickness and breadth return to
                // the shared values; otherwise the stiffener at y_B would take the measures of the
                // own one.
                step = u - b->d_st_z;
                t = d->t_B;
                breadth = b_st;
            }
            first = false;
        }
    }
    if (cs->drew_column) {
        double t_34 = d->t_B;
        // An offset up to 0.1 means no such stiffener. If both are given, y_last ends at d_sto's
        // level because it comes second.
        for (double off : {c->d_stu, c->d_sto}) {
            if (off <= 0.1)
                continue;
            double y = y_A + off;
            _Layer(geo, 0, 2);
            Draw_Sketch_Rectangle(X0, y + t_34 / 2, X1, y - t_34 / 2, _Pair_Slot(5),
                                  _Pair_Pattern(5), 1, 0);
            _Layer(geo, 1, 1);
            if (w > 0.1) {
                _Stiffener_Marks(X0, y, t_34, w, T[2], T[1]);
                if (W2)
                    _Stiffener_Marks(X1, y, t_34, w, T[3], T[0]);
            }
            y_last = y;
        }
    }
    if (geo->F21 && D && cs->drew_column && c->diagonal.l > 0.1) {
        double a_c = c->alpha_d * Degree;
        double x = X0 - sg * b_st / 2;
        // Centre of the diagonal: half of u above the last level, moved by the slope over half the
        // web. y_last 500, u 400, d_w 270 and t_b 0.1 give 500 - 200 + 13.5 = 313.5.
        double y = y_last - u / 2 + cs->d_w * d->t_b / 2;
        _Layer(geo, 0, 2);
        Draw_Sketch_Filled_Quad(x, y, c->diagonal.l, c->diagonal.t, sg * (Half_Pi - a_c),
                                _Pair_Slot(5), _Pair_Pattern(5), 1, 0);
        _Layer(geo, 1, 1);
        // The diagonal's two ends, as the quad's turn (clockwise on the sheet) places them.
        double ex = 0.5 * c->diagonal.l * std::cos(sg * (Half_Pi - a_c));
        double ey = 0.5 * c->diagonal.l * std::sin(sg * (Half_Pi - a_c));
        if (a_B > 0.1)
            _Label(x + ex, y - ey, a_B, 2, r);
        if (a_B2 > 0.1)
            _Label(x - ex, y + ey, a_B2, 0, r);
    }
}

} // namespace

void _Draw_Column_Plates(Drawing_Geometry *geo, Side_Refs *ref) {
    if (!geo->column)
        return;
    Column_Side cs;
    _Set_Column_Side(geo, ref, &cs);
    if (cs.drew_column && !geo->F22 && !geo->F23 && !geo->F32)
        _Web_Plate(geo, ref, &cs);
    _Layer(geo, 0, 2);
    Set_Sketch_Colour(0);
}

// The plates across the column come before the stiffeners: a welded side's upper stiffener
// takes plate A's thickness.
void _Draw_Plates_Across_Column(Drawing_Geometry *geo, Side_Refs *ref) {
    if (!geo->column)
        return;
    const Drawing_Side *d = &geo->side[ref->s];
    Column_Side cs;
    _Set_Column_Side(geo, ref, &cs);
    if (cs.drew_column && (geo->F21 || geo->F31)) {
        // An end-plate side is passed on even without plate A, since it may still have a head
        // plate.
        if (d->cs == CONNECTION_WELDED && d->t_A > 0.1)
            _Welded_Cross_Plate(geo, ref, &cs);
        else if (d->cs == CONNECTION_END_PLATE)
            _End_Plate_Cross_Plates(geo, ref, &cs, _Column_End(geo, d));
    }
    // Runs in both passes, because side 1 may have an intermediate level of its own; the shared
    // levels inside test drew_column.
    _Stiffeners(geo, ref, &cs);
    _Layer(geo, 0, 2);
    Set_Sketch_Colour(0);
}
