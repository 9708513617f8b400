// One evaluation of the partial-internal-forces method: the internal forces are split
// into partial forces of at most three plates (or taken whole by a ring, disc or solid
// rectangle), the yield strength of each plate is reduced by its shear, and closed-form
// plastic limits follow for flange bending, normal force and main bending. A stage whose
// utilisation exceeds 1 stops the evaluation; the flags tell how far it got.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/record_bytes.h"
#include "section/tsv_internal.h"

static const double SQRT3 = 1.732050807568877;
static const double INV_SQRT3 = 0.5773502691896258;

static TSV_Result Initial_TSV_Result() {
    TSV_Result r{};
    r.rho_s = -1.0;
    r.U_tau = r.U_tau_o = r.U_tau_u = r.U_tau_s = -1.0;
    r.U_MS = r.U_MS_o = r.U_MS_u = -1.0;
    r.U_N = r.U_My = -1.0;
    return r;
}

// Copied from a record made once: each evaluation of a search starts with it.
void Init_TSV_Result(TSV_Result *r) {
    static const TSV_Result initial = Initial_TSV_Result();
    Copy_Record_Bytes(r, &initial, sizeof *r);
}

double Get_TSV_Governing_Utilisation(const TSV_Result *r) {
    return _TSV_Governing_Utilisation(r);
}

// Mid-range rule: 0 at the middle of [lo, hi], 1 at either end. A range that is not
// positive has no resistance: TSV_NO_RESISTANCE, and *empty is set.
static double Mid_Range_Utilisation(double value, double lo, double hi, bool *empty) {
    double mid = 0.5 * (lo + hi);
    *empty = false;
    if (value >= mid) {
        if (hi - mid <= 0.0) {
            *empty = true;
            return TSV_NO_RESISTANCE;
        }
        return (value - mid) / (hi - mid);
    }
    if (lo - mid >= 0.0) {
        *empty = true;
        return TSV_NO_RESISTANCE;
    }
    return (value - mid) / (lo - mid);
}

struct Plate_Model {
    double f_yd;
    double dz_o, dz_u, h_s;
    double No_lo, No_hi, Nu_lo, Nu_hi, P;
    double h_s_4;             // h_s / 4
    double two_dz_o, two_dz_u; // 2 dz_o, 2 dz_u
    bool o_inside, u_inside;  // the flange within the web height
};

// Web bending of the web force n: W+(n); W-(n) = -W+(n). P > 0.
static double Web_Moment(const Plate_Model &m, double n) {
    return m.h_s_4 * (m.P * m.P - n * n) / m.P;
}

static void Lower(double *value, double candidate) {
    if (candidate < *value)
        *value = candidate;
}
static void Raise(double *value, double candidate) {
    if (candidate > *value)
        *value = candidate;
}

// Moment limits about O for the normal force N; P > 0.
static void Plate_Moment_Limits(const Plate_Model &m, double N, double *M_min, double *M_max) {
    const double No_lo = m.No_lo, No_hi = m.No_hi, Nu_lo = m.Nu_lo, Nu_hi = m.Nu_hi, P = m.P;
    const double dz_o = m.dz_o, dz_u = m.dz_u;
    double lo, hi;
    if (N >= No_hi + Nu_lo - P) {
        if (N >= No_hi + Nu_lo + P)
            lo = dz_o * No_hi + dz_u * (N - No_hi - P);
        else
            lo = dz_o * No_hi + dz_u * Nu_lo - Web_Moment(m, N - No_hi - Nu_lo);
    } else {
        lo = dz_o * (N + P - Nu_lo) + dz_u * Nu_lo;
    }
    if (N >= Nu_hi + No_lo - P) {
        if (N >= Nu_hi + No_lo + P)
            hi = dz_o * (N - Nu_hi - P) + dz_u * Nu_hi;
        else
            hi = dz_o * No_lo + dz_u * Nu_hi + Web_Moment(m, N - No_lo - Nu_hi);
    } else {
        hi = dz_o * No_lo + dz_u * (N + P - No_lo);
    }
    bool inside = false;
    // A flange inside the web height may sit at the zero line of the web stresses.
    if (m.o_inside) {
        inside = true;
        double n_o = m.two_dz_o * P / m.h_s;
        double W = Web_Moment(m, n_o);
        for (double Nu : {Nu_lo, Nu_hi}) {
            double No = N - n_o - Nu;
            if (No >= No_lo && No <= No_hi)
                Lower(&lo, dz_o * No + dz_u * Nu - W);
            No = N + n_o - Nu;
            if (No >= No_lo && No <= No_hi)
                Raise(&hi, dz_o * No + dz_u * Nu + W);
        }
    }
    if (m.u_inside) {
        inside = true;
        double n_u = m.two_dz_u * P / m.h_s;
        double W = Web_Moment(m, n_u);
        for (double No : {No_lo, No_hi}) {
            double Nu = N - n_u - No;
            if (Nu >= Nu_lo && Nu <= Nu_hi)
                Lower(&lo, dz_o * No + dz_u * Nu - W);
            Nu = N + n_u - No;
            if (Nu >= Nu_lo && Nu <= Nu_hi)
                Raise(&hi, dz_o * No + dz_u * Nu + W);
        }
    }
    if (inside) {
        for (double No : {No_lo, No_hi})
            for (double Nu : {Nu_lo, Nu_hi}) {
                double n = N - No - Nu;
                if (std::fabs(n) > P)
                    continue;
                double W = Web_Moment(m, n);
                Lower(&lo, dz_o * No + dz_u * Nu - W);
                Raise(&hi, dz_o * No + dz_u * Nu + W);
            }
    }
    *M_min = lo;
    *M_max = hi;
}

struct Turned_Forces {
    double V_y, V_z, M_y, M_z; // in the model axes
    double M_yO, M_zO;         // about O
};

void _Prepare_TSV_Plates(const TSV_Section *s, double f_yd, TSV_Plate_Values *v) {
    *v = TSV_Plate_Values{};
    v->dy_o = s->y_o - s->y_0, v->dz_o = s->z_o - s->z_0;
    v->dy_u = s->y_u - s->y_0, v->dz_u = s->z_u - s->z_0;
    const double dy_w = s->y_w - s->y_0, dz_w = s->z_w - s->z_0;
    v->top = s->b_o > 0.0 && s->t_o > 0.0;
    v->bottom = s->b_u > 0.0 && s->t_u > 0.0;
    v->web = s->h_s > 0.0 && s->t_s > 0.0;
    const double dy_o = v->dy_o, dz_o = v->dz_o, dy_u = v->dy_u, dz_u = v->dz_u;
    const bool top = v->top, bottom = v->bottom, web = v->web;
    const double A_o = top ? s->b_o * s->t_o : 0.0;
    const double A_u = bottom ? s->b_u * s->t_u : 0.0;
    const double A_s = web ? s->h_s * s->t_s : 0.0;
    v->A_o = A_o, v->A_u = A_u, v->A_s = A_s;
    const double A = A_o + A_u + A_s;
    if (A > 0.0) {
        v->p = -(A_o * dy_o * dz_o + A_u * dy_u * dz_u) / A;
        v->y_c = (A_o * dy_o + A_u * dy_u + A_s * dy_w) / A;
        v->z_c = (A_o * dz_o + A_u * dz_u + A_s * dz_w) / A;
    }
    v->IT_o = top ? s->b_o * s->t_o * s->t_o * s->t_o / 3.0 : 0.0;
    v->IT_u = bottom ? s->b_u * s->t_u * s->t_u * s->t_u / 3.0 : 0.0;
    v->IT_s = web ? s->h_s * s->t_s * s->t_s * s->t_s / 3.0 : 0.0;
    v->IT = v->IT_o + v->IT_u + v->IT_s;
    v->dy_M = s->y_M - s->y_0, v->dz_M = s->z_M - s->z_0;
    if (dz_u != dz_o)
        v->kappa = 1.0 / (dz_u - dz_o);
    // Shear stresses of the plates: their areas and the torsion divisors.
    v->A_po = s->b_o * s->t_o, v->k_o = (2.0 * s->b_o - s->t_o) * s->t_o * s->t_o;
    v->A_pu = s->b_u * s->t_u, v->k_u = (2.0 * s->b_u - s->t_u) * s->t_u * s->t_u;
    v->A_ps = s->h_s * s->t_s, v->k_s = (2.0 * s->h_s - s->t_s) * s->t_s * s->t_s;
    // A zero force and torsion share give a flange the shear stress +0, so U_tau +0 and rho 1,
    // where its area is a finite non-zero, its divisor no NaN and f_yd positive.
    v->calm_o = std::isfinite(v->A_po) && v->A_po != 0.0 && v->k_o == v->k_o && f_yd > 0.0;
    v->calm_u = std::isfinite(v->A_pu) && v->A_pu != 0.0 && v->k_u == v->k_u && f_yd > 0.0;
    const double b[2] = {s->b_o, s->b_u}, dy[2] = {dy_o, dy_u};
    for (int i = 0; i < 2; ++i) {
        const double e = b[i] != 0.0 ? 2.0 * dy[i] / b[i] : 0.0;
        v->e[i] = e;
        v->one_e2[i] = 1.0 + e * e;
        v->two_e[i] = 2.0 * e;
    }
    v->A_o_fyd = A_o * f_yd, v->A_u_fyd = A_u * f_yd, v->A_s_fyd = A_s * f_yd;
    v->h_s_4 = s->h_s / 4.0;
    v->two_dz_o = 2.0 * dz_o, v->two_dz_u = 2.0 * dz_u;
    v->o_inside = std::fabs(2.0 * dz_o) < 0.99999 * s->h_s;
    v->u_inside = std::fabs(2.0 * dz_u) < 0.99999 * s->h_s;
}

// Shear stress of a plate b x t (open thin plate) under V and primary torsion T, by its area
// A = b t and its torsion divisor k = (2 b - t) t^2. Without torsion and with k > 0 the
// torsion's share is the +0 that its quotient gives.
//
// Without torsion (a zero share) the root is that of tau_V^2 alone, which is |tau_V| to the
// bit where tau_V^2 is a normal number: the rounded square lies within 2^-53 of it relative,
// its root then within 2^-54 (and a hair) of |tau_V|, less than half a unit of |tau_V|'s last
// place, so the rounded root is |tau_V|. A zero tau_V gives the +0 the root gives.
static double Plate_Shear_Stress(double V, double T, double A, double k) {
    double tau_V = A != 0.0 ? V / A : 0.0;
    double tau_T = T == 0.0 && k > 0.0 ? 0.0 : k != 0.0 ? 2.0 * std::fabs(T) / k : 0.0;
    const double size = std::fabs(tau_V);
    if (tau_T == 0.0 && (size == 0.0 || (size >= 0x1p-510 && size <= 0x1p510)))
        return size + tau_T;
    return std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T;
}

static void Evaluate_Plates(const TSV_Forces *f, double f_yd, const TSV_Section *s,
                            const TSV_Plate_Values &c, const Turned_Forces &t, TSV_Result *r) {
    const double dz_o = c.dz_o, dz_u = c.dz_u;
    const bool top = c.top, bottom = c.bottom, web = c.web;
    if (top)
        r->flags |= TSV_TOP_FLANGE;
    if (bottom)
        r->flags |= TSV_BOTTOM_FLANGE;
    if (web)
        r->flags |= TSV_WEB;
    if (!web || (!top && !bottom))
        return;

    // Partial internal forces; N acts at the area centre of the plates.
    r->flags |= TSV_PARTIAL_FORCES;
    const double N = f->N;
    r->N = N;
    r->M_ys = t.M_y;
    r->M = t.M_y + N * c.z_c;
    const double M_z_star = t.M_z - N * c.y_c;
    if (top && bottom) {
        if (dz_u != dz_o) {
            const double dy_M = c.dy_M, dz_M = c.dz_M;
            const double kappa = c.kappa;
            const double M_xO = f->M_xs + t.V_z * dy_M - t.V_y * dz_M;
            const double M_wO = f->M_w + c.p * N + dy_M * t.M_y + dz_M * t.M_z;
            r->V_o = (M_xO + dz_u * t.V_y) * kappa;
            r->V_u = -(dz_o * t.V_y + M_xO) * kappa;
            r->M_Sa_o = (dz_u * M_z_star - M_wO) * kappa;
            r->M_Sa_u = (M_wO - dz_o * M_z_star) * kappa;
        }
    } else if (bottom) {
        r->V_u = t.V_y;
        r->M_Sa_u = M_z_star;
    } else {
        r->V_o = t.V_y;
        r->M_Sa_o = M_z_star;
    }
    r->V_s = t.V_z;
    if (c.IT != 0.0) {
        // A zero share divided by IT > 0 stays that zero, sign and all.
        auto share = [&](double IT_i) {
            const double product = f->M_xp * IT_i;
            return product == 0.0 && c.IT > 0.0 ? product : product / c.IT;
        };
        r->M_xp_o = share(c.IT_o);
        r->M_xp_u = share(c.IT_u);
        r->M_xp_s = share(c.IT_s);
    }

    // Shear: each plate's yield strength is reduced by its shear utilisation.
    r->f_yd = f_yd;
    const double tau_R = INV_SQRT3 * f_yd;
    if (tau_R == 0.0) {
        r->tau_R = 0.0;
        r->U_tau = r->U_tau_o = r->U_tau_u = r->U_tau_s = 0.0;
        r->rho_o = r->rho_u = r->rho_s = 1.0;
    } else {
        r->tau_R = tau_R;
        // A flange without force and torsion share (a web's shear alone) has the +0 of the
        // quotients and rho 1, known before them: its bending stage need not wait for them.
        const bool calm_o = top && c.calm_o && r->V_o == 0.0 && r->M_xp_o == 0.0;
        const bool calm_u = bottom && c.calm_u && r->V_u == 0.0 && r->M_xp_u == 0.0;
        if (calm_o) {
            r->U_tau_o = 0.0;
        } else {
            const double tau_o = top ? Plate_Shear_Stress(r->V_o, r->M_xp_o, c.A_po, c.k_o) : 0.0;
            r->U_tau_o = tau_o * SQRT3 / f_yd;
        }
        if (calm_u) {
            r->U_tau_u = 0.0;
        } else {
            const double tau_u =
                bottom ? Plate_Shear_Stress(r->V_u, r->M_xp_u, c.A_pu, c.k_u) : 0.0;
            r->U_tau_u = tau_u * SQRT3 / f_yd;
        }
        const double tau_s = Plate_Shear_Stress(r->V_s, r->M_xp_s, c.A_ps, c.k_s);
        r->U_tau_s = tau_s * SQRT3 / f_yd;
        r->U_tau = r->U_tau_o;
        if (r->U_tau_u > r->U_tau)
            r->U_tau = r->U_tau_u;
        if (r->U_tau_s > r->U_tau)
            r->U_tau = r->U_tau_s;
        if (!(r->U_tau <= 1.0))
            return;
        r->rho_o = calm_o ? 1.0 : std::sqrt(1.0 - r->U_tau_o * r->U_tau_o);
        r->rho_u = calm_u ? 1.0 : std::sqrt(1.0 - r->U_tau_u * r->U_tau_u);
        r->rho_s = std::sqrt(1.0 - r->U_tau_s * r->U_tau_s);
    }
    r->flags |= TSV_SHEAR_OK;

    // Flange bending in the flange planes.
    struct Flange {
        bool present;
        double A_fyd, b, rho, M_Sa;
    } flanges[2] = {
        {top, c.A_o_fyd, s->b_o, r->rho_o, r->M_Sa_o},
        {bottom, c.A_u_fyd, s->b_u, r->rho_u, r->M_Sa_u},
    };
    double N_lo[2] = {0.0, 0.0}, N_hi[2] = {0.0, 0.0}, U_MS[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        const Flange &fl = flanges[i];
        if (!fl.present)
            continue;
        const double N_pl = fl.A_fyd * fl.rho;
        const double M_pl = fl.b * N_pl / 4.0;
        if (M_pl == 0.0 && fl.M_Sa != 0.0) {
            // A flange without bending resistance cannot carry its moment.
            U_MS[i] = TSV_NO_RESISTANCE;
            continue;
        }
        const double m = M_pl != 0.0 ? fl.M_Sa / M_pl : 0.0;
        const double e = c.e[i], one_e2 = c.one_e2[i], two_e = c.two_e[i];
        // A flange centred on the web (e = 0) divides by 1, which changes no bit.
        U_MS[i] = one_e2 == 1.0 ? std::fabs(m) : std::fabs(m) / one_e2;
        if (U_MS[i] <= 1.0) {
            if (m < two_e)
                N_lo[i] = N_pl * (e - std::sqrt(one_e2 + m));
            else
                N_lo[i] = -N_pl * (e + std::sqrt(one_e2 - m));
            if (-m < two_e)
                N_hi[i] = N_pl * (std::sqrt(one_e2 - m) - e);
            else
                N_hi[i] = N_pl * (e + std::sqrt(one_e2 + m));
        }
    }
    r->U_MS_o = U_MS[0];
    r->U_MS_u = U_MS[1];
    r->U_MS = bottom && U_MS[1] > U_MS[0] ? U_MS[1] : U_MS[0];
    if (r->U_MS > 1.0)
        return;

    // Normal force.
    r->flags |= TSV_FLANGES_OK;
    const double P = c.A_s_fyd * r->rho_s;
    r->N_s_min = -P;
    r->N_s_max = P;
    r->N_o_min = N_lo[0];
    r->N_o_max = N_hi[0];
    r->N_u_min = N_lo[1];
    r->N_u_max = N_hi[1];
    r->N_min = N_lo[0] - P + N_lo[1];
    r->N_max = N_hi[0] + P + N_hi[1];
    bool empty;
    r->U_N = Mid_Range_Utilisation(N, r->N_min, r->N_max, &empty);
    if (empty || r->U_N > 1.0)
        return;

    // Moment limits for the acting N; the web bending needs a web resistance.
    if (!(P > 0.0)) {
        r->U_My = TSV_NO_RESISTANCE;
        return;
    }
    Plate_Model m = {f_yd,    dz_o,    dz_u,    s->h_s,     N_lo[0],    N_hi[0],    N_lo[1],
                     N_hi[1], P,       c.h_s_4, c.two_dz_o, c.two_dz_u, c.o_inside, c.u_inside};
    Plate_Moment_Limits(m, N, &r->M_min, &r->M_max);
    r->M_s_min = r->M_min - c.z_c * N;
    r->M_s_max = r->M_max - c.z_c * N;
    r->U_My = Mid_Range_Utilisation(r->M_ys, r->M_s_min, r->M_s_max, &empty);
    r->U = r->U_N;
    if (r->U_My > r->U)
        r->U = r->U_My;
    if (r->U_tau > r->U)
        r->U = r->U_tau;
    if (r->U_MS > r->U)
        r->U = r->U_MS;
    r->flags |= TSV_NORMAL_OK | TSV_MOMENT_DONE | TSV_HAS_U;
}

static void Evaluate_Circle(const TSV_Forces *f, double f_yd, const TSV_Section *s,
                            const Turned_Forces &t, TSV_Result *r) {
    const double D = s->h_s, th = s->t_s;
    if (th <= 0.0 || D <= 0.0 || (D - th) / 2.0 <= 0.0)
        return;
    r->flags = TSV_CIRCLE | TSV_WEB | TSV_PARTIAL_FORCES;
    r->V_s = std::sqrt(t.V_z * t.V_z + t.V_y * t.V_y);
    r->M_xp_s = f->M_xp;
    r->N = f->N;
    r->M = r->M_ys = std::sqrt(t.M_zO * t.M_zO + t.M_yO * t.M_yO);
    const double r_a = D / 2.0, r_i = r_a - th;
    double B = r_a * r_a - r_i * r_i;
    double Q = r_a * r_a * r_a - r_i * r_i * r_i;
    double tau = B != 0.0 ? r->V_s / (2.0 * B) : 0.0;
    if (Q != 0.0)
        tau += 0.477464829275686 * std::fabs(f->M_xp) / Q;
    const double tau_R = INV_SQRT3 * f_yd;
    double rho = 1.0;
    r->f_yd = f_yd;
    r->tau_R = tau_R;
    if (tau_R == 0.0) {
        r->U_tau_s = r->U_tau = 0.0;
    } else {
        r->U_tau = r->U_tau_s = tau * SQRT3 / f_yd;
        if (r->U_tau > 1.0)
            return;
        rho = std::sqrt(1.0 - r->U_tau * r->U_tau);
        B *= rho;
        Q *= rho;
    }
    r->flags = 0xc00011;
    r->rho_s = rho;
    const double N_pl = f_yd * M_PI * B;
    r->N_s_min = r->N_min = -N_pl;
    r->N_s_max = r->N_max = N_pl;
    if (!(N_pl > 0.0)) {
        r->U_N = TSV_NO_RESISTANCE;
        return;
    }
    r->U_N = std::fabs(f->N) / N_pl;
    if (r->U_N > 1.0)
        return;
    const double M_pl = 1.3333333333333333 * f_yd * Q;
    if (!(M_pl > 0.0)) {
        r->U_My = TSV_NO_RESISTANCE;
        return;
    }
    const double M_N = M_pl * std::sin((1.0 - r->U_N) * M_PI / 2.0);
    r->M_min = r->M_s_min = -M_N;
    r->M_max = r->M_s_max = M_N;
    const double m = r->M / M_pl;
    const double phi = m <= 1.0 ? 2.0 / M_PI * std::asin(m) : m;
    r->U_My = m > phi + r->U_N ? m : phi + r->U_N;
    r->flags = 0x1c0001f;
    r->U = r->U_N;
    if (r->U_tau > r->U)
        r->U = r->U_tau;
    if (r->U_My > r->U)
        r->U = r->U_My;
}

static void Evaluate_Rectangle(const TSV_Forces *f, double f_yd, const TSV_Section *s,
                               const Turned_Forces &t, TSV_Result *r) {
    const double h = s->h_s, b = s->t_s;
    if (b <= 0.0 || h <= 0.0)
        return;
    r->V_s = std::sqrt(t.V_z * t.V_z + t.V_y * t.V_y);
    r->M_xp_s = f->M_xp;
    r->N = f->N;
    r->M_Sa_o = r->M_Sa_u = t.M_zO;
    r->M = r->M_ys = t.M_yO;
    const double L = h >= b ? h : b, sh = h >= b ? b : h;
    const double M_a = h >= b ? t.M_yO : t.M_zO;
    const double M_b = h >= b ? t.M_zO : t.M_yO;
    const double A = sh * L;
    const double tau_V = r->V_s / A;
    const double k = sh * sh * (2.0 * L - sh);
    const double tau_T = k != 0.0 ? 2.0 * std::fabs(f->M_xp) / k : 0.0;
    const double tau_R = INV_SQRT3 * f_yd;
    r->U_tau =
        tau_R != 0.0 ? (std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T) * SQRT3 / f_yd : 0.0;
    r->U_tau_s = r->U_tau;
    r->tau_R = tau_R;
    r->f_yd = f_yd;
    r->rho_s = 1.0;
    const double N_pl = f_yd * A;
    r->N_s_min = r->N_min = -N_pl;
    r->N_s_max = r->N_max = N_pl;
    if (!(N_pl > 0.0)) {
        // No resistance: the stage fails instead of dividing by zero.
        r->flags = TSV_RECTANGLE | TSV_WEB | TSV_PARTIAL_FORCES | TSV_SHEAR_OK;
        r->U_N = TSV_NO_RESISTANCE;
        return;
    }
    r->flags = 0x148001f;
    r->U_N = std::fabs(f->N) / N_pl;
    const double M_pl_a = N_pl * L / 4.0, M_pl_b = N_pl * sh / 4.0;
    const double m_a = std::fabs(M_a) / (2.0 * M_pl_a);
    const double u_1 = std::sqrt(r->U_N * r->U_N + m_a * m_a) + m_a;
    const double m_b = std::fabs(M_b) / (2.0 * M_pl_b);
    const double u_2 = std::sqrt(u_1 * u_1 + m_b * m_b) + m_b;
    r->U = std::sqrt(u_2 * u_2 + r->U_tau * r->U_tau);
    if (h >= b) {
        r->U_My = u_1;
        r->U_MS = u_2;
    } else {
        r->U_My = u_2;
        r->U_MS = u_1;
    }
}

void _Prepare_TSV(const TSV_Section *s, const TSV_Material *material, TSV_Prepared *p) {
    p->section = s;
    p->material = material;
    if (!s || !material)
        return;
    p->c = 1.0, p->sn = 0.0;
    if (s->alpha != 0.0) {
        p->c = std::cos(s->alpha);
        p->sn = std::sin(s->alpha);
    }
    p->dz_S = s->z_S - s->z_0;
    p->dy_S = s->y_S - s->y_0;
    if (s->kind == TSV_KIND_T || s->kind == TSV_KIND_I)
        _Prepare_TSV_Plates(s, material->f_yd, &p->plates);
}

void _Evaluate_TSV_Prepared(const TSV_Forces *f, const TSV_Prepared *p, TSV_Result *r) {
    Init_TSV_Result(r);
    const TSV_Section *s = p->section;
    const TSV_Material *material = p->material;
    if (!f || !material || !s)
        return;
    Turned_Forces t = {f->V_y, f->V_z, f->M_y, f->M_z, 0.0, 0.0};
    if (s->alpha != 0.0) {
        const double c = p->c, sn = p->sn;
        t.V_y = f->V_y * c - f->V_z * sn;
        t.V_z = f->V_z * c + f->V_y * sn;
        t.M_y = f->M_y * c - f->M_z * sn;
        t.M_z = f->M_z * c + f->M_y * sn;
    }
    t.M_yO = t.M_y + f->N * p->dz_S;
    t.M_zO = t.M_z - f->N * p->dy_S;
    switch (s->kind) {
    case TSV_KIND_T:
    case TSV_KIND_I:
        Evaluate_Plates(f, material->f_yd, s, p->plates, t, r);
        break;
    case TSV_KIND_RING:
    case TSV_KIND_DISC:
        Evaluate_Circle(f, material->f_yd, s, t, r);
        break;
    case TSV_KIND_RECTANGLE:
        Evaluate_Rectangle(f, material->f_yd, s, t, r);
        break;
    default:
        break;
    }
}

bool _Evaluate_TSV(const TSV_Forces *f, const TSV_Material *material, const TSV_Section *s,
                   TSV_Result *r) {
    if (!r)
        return false;
    TSV_Prepared p;
    _Prepare_TSV(s, material, &p);
    _Evaluate_TSV_Prepared(f, &p, r);
    return true;
}
