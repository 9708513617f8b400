// The welds of a beam on the face it is welded to, cut across: the "Details" view draws them
// with their weld sections, the section view beside the elevation as bare seams. One scheme,
// so that both views show the same welds; the caller decides its view's own rules.
#include <algorithm>
#include <cmath>

#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Half_Pi = 1.5707963267948966;
constexpr double Root_2 = 1.4142135623730951;

// A weld rectangle; with labels its weld section at (mx, my).
void _Weld(const Weld_Scheme *w, double x1, double y1, double x2, double y2, double mx, double my,
           double a, int code, bool twice = false) {
    if (!(std::fabs(x2 - x1) > 0.0) || !(std::fabs(y2 - y1) > 0.0))
        return;
    Draw_Sketch_Rectangle(x1, y1, x2, y2, 2, Joint_Drawing_Style[2].fill_pattern, 1, 2);
    if (!w->labels)
        return;
    if (twice)
        Draw_Double_Fillet_Weld_Section(mx, my, a, code, w->r, -1, 1, 0);
    else
        Draw_Fillet_Weld_Section(mx, my, a, code, w->r, -1, 1, 0);
}

// A pair of welds of leg l beside a web of thickness t, centred on y_m, L long.
void _Web_Pair(const Weld_Scheme *w, double t, double y_m, double L, int left, int right) {
    if (!(L > 0.0))
        return;
    double l = Root_2 * w->a_w, x_c = w->x_c;
    _Weld(w, x_c - t / 2 - l, y_m - L / 2, x_c - t / 2, y_m + L / 2, x_c - t / 2 - l, y_m, w->a_w,
          left);
    _Weld(w, x_c + t / 2, y_m - L / 2, x_c + t / 2 + l, y_m + L / 2, x_c + t / 2 + l, y_m, w->a_w,
          right);
}

void _First_Flange(const Weld_Scheme *w) {
    if (!(w->a_1 > 0.1))
        return;
    double x_c = w->x_c, y_0 = w->y_0, W = w->W_1;
    double neck = w->r_1, web = w->t_w, T = w->t_1, phi = w->a_b;
    if (w->haunch && w->haunch2) {
        double c_v = std::cos(w->a_v);
        neck = w->n_v;
        web = w->t_wv;
        T = _Divisor_Ok(c_v) ? w->t_fv / c_v : 0.0;
        phi = -w->a_v;
    }
    double co = w->F23 ? std::cos((Pi - w->a_b - w->gamma) / 2) : std::cos((Half_Pi - phi) / 2);
    if (_Divisor_Ok(co)) {
        double l = w->a_1 / co;
        bool draw = !(w->haunch && w->haunch2 && w->a_v > Pi / 10) && !w->outer_1_off;
        if (!w->F23 && w->e_1 > 0.1 && l > w->e_1 + 0.001)
            draw = false; // the column ends within the weld's leg
        if (l > w->room_1 + 0.001)
            draw = false;
        if (draw)
            _Weld(w, x_c - W / 2, y_0 - l, x_c + W / 2, y_0, x_c + 0.2 * W, y_0 - l, w->a_1, 0);
    }
    double ci = w->F23 ? std::cos((w->a_b + w->gamma) / 2) : std::cos((phi + Half_Pi) / 2);
    if (_Divisor_Ok(ci) && (!w->inner_needs_room || w->room_1 > -T)) {
        double l = w->a_1 / ci, y = y_0 + T;
        double xl = x_c - W / 2, xr = x_c - web / 2 - neck;
        if (xr > xl) {
            _Weld(w, xl, y, xr, y + l, (xl + xr) / 2, y + l, w->a_1, 2);
            _Weld(w, x_c + web / 2 + neck, y, x_c + W / 2, y + l,
                  (x_c + web / 2 + neck + x_c + W / 2) / 2, y + l, w->a_1, 3);
        }
    }
}

void _Second_Flange(const Weld_Scheme *w) {
    if (!(w->a_2 > 0.1))
        return;
    double x_c = w->x_c, y_t = w->y_t, W = w->W_2;
    double neck = w->haunch ? w->n_v : w->r_2, web = w->haunch ? w->t_wv : w->t_w;
    double psi = w->F23 ? w->a_b + w->gamma : (w->haunch ? w->a_v : w->a_b) + Half_Pi;
    double co = std::cos(psi / 2);
    bool steep = w->haunch && w->a_v > Pi / 10;
    if (_Divisor_Ok(co) && !w->outer_2_off && !(steep && !w->steep_inside)) {
        double l = w->a_2 / co, y_o = y_t;
        if (steep || l > w->room_2 + 0.001)
            y_o = y_t - l; // no room beyond the face: inside the flange's outline
        if (!(w->room_2_strict && l > w->room_2))
            _Weld(w, x_c - W / 2, y_o, x_c + W / 2, y_o + l, x_c + 0.2 * W, y_o + l, w->a_2, 3);
    }
    double ci = std::cos((Pi - psi) / 2);
    if (_Divisor_Ok(ci) && (!w->inner_needs_room || w->room_2 > -w->t_2)) {
        double l = w->a_2 / ci, y = y_t - w->t_2 - l;
        if (x_c - web / 2 - neck > x_c - W / 2) {
            _Weld(w, x_c - W / 2, y, x_c - web / 2 - neck, y_t - w->t_2, x_c - W / 2, y, w->a_2, 1);
            _Weld(w, x_c + web / 2 + neck, y, x_c + W / 2, y_t - w->t_2, x_c + W / 2, y, w->a_2, 0);
        }
    }
}

void _Web(const Weld_Scheme *w) {
    if (!(w->a_w > 0.1))
        return;
    double y_0 = w->y_0, c_v = std::cos(w->a_v);
    double t_fv = _Divisor_Ok(c_v) ? w->t_fv / c_v : 0.0;
    double l_w = Root_2 * w->t_wv;
    if (w->haunch && w->weld_size) {
        // Beside the beam's own web, then beside the haunch's web.
        double H_s = w->H_s, T_2 = w->T_2, r_2 = w->r_2;
        if (w->plate_length > 0.0 && H_s > w->plate_length + 0.1) {
            H_s = w->plate_length; // the plate ends within the beam
            T_2 = r_2 = 0.0;
        }
        double L = H_s - w->t_1 - T_2 - w->r_1 - r_2;
        double y_m = y_0 + (H_s + w->r_1 + w->t_1 - T_2 - r_2) / 2;
        if (w->haunch2)
            y_m += w->h_v;
        _Web_Pair(w, w->t_w, y_m, w->L_w >= 0.001 ? w->L_w : L, 2, 3);
        if (w->haunch2 && w->h_v > 0.1) {
            L = w->h_v - t_fv - w->n_v - l_w;
            y_m = y_0 + t_fv + (w->h_v - w->n_v + l_w - t_fv) / 2;
            _Web_Pair(w, w->t_wv, y_m, w->L_w >= 0.001 ? w->L_w : L, 1, 0);
        }
        if (w->h_v > 0.1) {
            double deduct_f = t_fv, deduct_n = w->n_v;
            L = w->h_v - t_fv - l_w - w->n_v;
            if (w->plate_length > 0.0 && !w->haunch2 && w->h_v > w->plate_length + 0.1 - w->H_s) {
                L = w->plate_length - w->H_s; // the plate ends within the haunch
                deduct_f = deduct_n = 0.0;
            }
            y_m = w->y_t - w->h_v + (w->h_v + l_w - deduct_f - deduct_n) / 2;
            if (w->L_w >= 0.001)
                L = w->L_w;
            if (L > w->pair_3_min)
                _Web_Pair(w, w->t_wv, y_m, L, 1, 0);
        }
        return;
    }
    double H_w = w->h, upper = w->t_1, lower = w->t_2, r_1 = w->r_1, r_2 = w->r_2;
    if (w->web_haunch2) {
        // Over a haunch on both sides the welds start under the haunch flange, and are
        // centred from there, not from the beam's own first flange.
        H_w = w->h + w->h_v;
        upper = t_fv;
        r_1 = w->n_v;
    } else if (w->plate_length > 0.0 && w->h > w->plate_length + 0.1) {
        H_w = w->plate_length; // a plate shorter than the beam: the welds end at the plate
        lower = r_2 = 0.0;
    }
    double L = w->L_w >= 0.001 ? w->L_w : H_w - upper - lower - r_1 - r_2;
    double y_m = y_0 + upper + (H_w - upper - lower + r_1 - r_2) / 2;
    _Web_Pair(w, w->t_w, y_m, L, 2, 0);
}

} // namespace

void _Draw_Weld_Scheme(const Weld_Scheme *w) {
    _First_Flange(w);
    _Second_Flange(w);
    _Web(w);
}
