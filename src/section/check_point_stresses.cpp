// Stresses at the check points of the current check section: the forces adapted to the
// section kind once, then one pass over the points with the coefficients of the tables.
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "section/check_section_tables.h"
#include "section/dwqb_model.h"

namespace {

struct Forces {
    double N, V_y, V_z, T_t, M_y, M_z, T_w, B;
};

// The adaptation of the forces by section kind; coupled: kind 4 with r from the section.
void _Adapt(Forces *f, int kind, double c, double s, int coupled, double r) {
    Forces g = *f;
    switch (kind) {
    case 1:
    case 3:
        break;
    case 2:
        g.V_y = c * f->V_y + s * f->V_z;
        g.V_z = c * f->V_z - s * f->V_y;
        g.M_y = c * f->M_y + s * f->M_z;
        g.M_z = c * f->M_z - s * f->M_y;
        break;
    case 4:
        if (coupled) {
            g.V_y = (r * c + s) * f->V_z;
            g.V_z = (c - r * s) * f->V_z;
            g.M_y = (c - r * s) * f->M_y;
            g.M_z = -(r * c + s) * f->M_y;
        }
        break;
    case 5:
    case 6:
    case 7:
        g.V_y = 0;
        g.V_z = sqrt(f->V_y * f->V_y + f->V_z * f->V_z);
        g.T_t = fabs(f->T_t);
        if (kind == 6) {
            g.M_y = c * f->M_y + s * f->M_z;
            g.M_z = c * f->M_z - s * f->M_y;
        } else if (kind == 7) {
            g.M_y = sqrt(f->M_y * f->M_y + f->M_z * f->M_z);
            g.M_z = 0;
        }
        break;
    default:
        g = Forces{};
        break;
    }
    *f = g;
}

// The smallest and largest value of a sequence with their first indices, met in turn.
struct Extremes {
    double lo, hi;
    int i_lo, i_hi;
    void Start(double x) {
        lo = hi = x;
        i_lo = i_hi = 0;
    }
    void Take(double x, int i) {
        if (lo > x) {
            lo = x;
            i_lo = i;
        } else if (hi < x) {
            hi = x;
            i_hi = i;
        }
    }
};

bool _Finite(const double *c, int n) {
    for (int i = 0; i < n; i++)
        if (!std::isfinite(c[i]))
            return false;
    return true;
}

// Whether the coefficients that forces in the plane leave out are finite at the n points.
bool _Off_Plane_Coefs_Finite(Check_Section_Tables *t, int n) {
    if (t->off_plane_coefs == 0)
        t->off_plane_coefs = _Finite(t->coef_Mz, n) && _Finite(t->coef_B, n) &&
                                     _Finite(t->coef_Vy, n) && _Finite(t->coef_T, n) &&
                                     _Finite(t->coef_Tw, n)
                                 ? 1
                                 : 2;
    return t->off_plane_coefs == 1;
}

// The stresses at points 0..n-1 with their extremes. Plane: forces in the plane only (N, M_y,
// V_z) and finite coefficients of the others. A zero force times a finite coefficient is a zero,
// and adding a zero leaves any sum but a zero as it is: the terms left out then change no
// stress but a zero one, which takes the sign of the whole sum.
template <bool Plane>
inline __attribute__((always_inline)) void _Stresses_At(const Forces &f,
                                                        const Check_Section_Tables *t, int i,
                                                        double *sigma, double *tau) {
    double s, q;
    if (Plane) {
        s = f.N * t->coef_N[i] + f.M_y * t->coef_My[i];
        q = f.V_z * t->coef_Vz[i];
        if (s == 0)
            s = f.N * t->coef_N[i] + f.M_y * t->coef_My[i] + f.M_z * t->coef_Mz[i] +
                f.B * t->coef_B[i];
        if (q == 0)
            q = f.V_y * t->coef_Vy[i] + f.V_z * t->coef_Vz[i] + f.T_t * t->coef_T[i] +
                f.T_w * t->coef_Tw[i];
    } else {
        s = f.N * t->coef_N[i] + f.M_y * t->coef_My[i] + f.M_z * t->coef_Mz[i] +
            f.B * t->coef_B[i];
        q = f.V_y * t->coef_Vy[i] + f.V_z * t->coef_Vz[i] + f.T_t * t->coef_T[i] +
            f.T_w * t->coef_Tw[i];
    }
    *sigma = s;
    *tau = q;
}

// The stresses at points 0..n-1 with their extremes. Two points at a time where the processor
// has it: each lane does the scalar operations in the scalar order (no fused multiply-add on
// this target), so every value has the bits of the scalar road; a pair where the plane road
// meets a zero sum is taken point by point.
template <bool Plane> void _Point_Stresses(const Forces &forces, Check_Section_Tables *t, int n,
                                           Extremes *extremes) {
    const Forces f = forces; // kept apart from the tables written below
    Extremes e0, e1, e2;
    auto scalar_point = [&](int i) {
        double s, q;
        _Stresses_At<Plane>(f, t, i, &s, &q);
        t->sigma[i] = s;
        t->tau[i] = q;
        t->sigma_v[i] = sqrt(s * s + 3 * q * q);
    };
    auto take = [&](int i) {
        e0.Take(t->sigma[i], i);
        e1.Take(t->tau[i], i);
        e2.Take(t->sigma_v[i], i);
    };
    scalar_point(0);
    e0.Start(t->sigma[0]);
    e1.Start(t->tau[0]);
    e2.Start(t->sigma_v[0]);
    int i = 1;
#if defined(__SSE2__)
    const __m128d N = _mm_set1_pd(f.N), M_y = _mm_set1_pd(f.M_y), M_z = _mm_set1_pd(f.M_z),
                  B = _mm_set1_pd(f.B), V_y = _mm_set1_pd(f.V_y), V_z = _mm_set1_pd(f.V_z),
                  T_t = _mm_set1_pd(f.T_t), T_w = _mm_set1_pd(f.T_w);
    const __m128d zero = _mm_setzero_pd(), three = _mm_set1_pd(3.0);
    auto product = [](__m128d force, const double *coef) {
        return _mm_mul_pd(force, _mm_loadu_pd(coef));
    };
    for (; i + 2 <= n; i += 2) {
        __m128d s = _mm_add_pd(product(N, t->coef_N + i), product(M_y, t->coef_My + i));
        __m128d q;
        if (Plane) {
            q = product(V_z, t->coef_Vz + i);
            if (_mm_movemask_pd(_mm_or_pd(_mm_cmpeq_pd(s, zero), _mm_cmpeq_pd(q, zero)))) {
                scalar_point(i);
                scalar_point(i + 1);
                take(i);
                take(i + 1);
                continue;
            }
        } else {
            s = _mm_add_pd(_mm_add_pd(s, product(M_z, t->coef_Mz + i)), product(B, t->coef_B + i));
            q = _mm_add_pd(_mm_add_pd(_mm_add_pd(product(V_y, t->coef_Vy + i),
                                                 product(V_z, t->coef_Vz + i)),
                                      product(T_t, t->coef_T + i)),
                           product(T_w, t->coef_Tw + i));
        }
        const __m128d s_v =
            _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(s, s), _mm_mul_pd(_mm_mul_pd(three, q), q)));
        _mm_storeu_pd(t->sigma + i, s);
        _mm_storeu_pd(t->tau + i, q);
        _mm_storeu_pd(t->sigma_v + i, s_v);
        take(i);
        take(i + 1);
    }
#endif
    for (; i < n; i++) {
        scalar_point(i);
        take(i);
    }
    extremes[0] = e0;
    extremes[1] = e1;
    extremes[2] = e2;
}

} // namespace

int Calc_Check_Point_Stresses(double N, double V_y, double V_z, double T_t, double M_y, double M_z,
                              double T_w, double B) {
    Check_Section_Tables *t = &Check_Tables;
    for (int k = 0; k < 9; k++)
        t->extreme_index[k] = 0;
    const int n = t->n_points > CHECK_MAX_POINTS ? CHECK_MAX_POINTS : t->n_points;
    if (n < 1) {
        for (int k = 0; k < 9; k++)
            t->extreme_value[k] = 0;
        return 0;
    }
    Forces f = {N, V_y, V_z, T_t, M_y, M_z, T_w, B};
    const double *v = DWQB_Values.value;
    double r = v[DWQB_V_IY] != 0 ? v[DWQB_V_IYZ] / v[DWQB_V_IY] : 0.0;
    _Adapt(&f, t->section_kind, t->cos_alpha, t->sin_alpha, fabs(t->ref_alpha) > 0.001, r);
    Extremes e[3];
    if (f.M_z == 0 && f.B == 0 && f.V_y == 0 && f.T_t == 0 && f.T_w == 0 &&
        _Off_Plane_Coefs_Finite(t, n))
        _Point_Stresses<true>(f, t, n, e);
    else
        _Point_Stresses<false>(f, t, n, e);
    for (int a = 0; a < 3; a++) {
        t->extreme_value[2 * a] = e[a].lo;
        t->extreme_index[2 * a] = e[a].i_lo;
        t->extreme_value[2 * a + 1] = e[a].hi;
        t->extreme_index[2 * a + 1] = e[a].i_hi;
        if (fabs(e[a].lo) > fabs(e[a].hi)) {
            t->extreme_value[6 + a] = fabs(e[a].lo);
            t->extreme_index[6 + a] = e[a].i_lo;
        } else {
            t->extreme_value[6 + a] = fabs(e[a].hi);
            t->extreme_index[6 + a] = e[a].i_hi;
        }
    }
    return 0;
}

int Calc_Check_Point_Stresses_No_Tw(double N, double V_y, double V_z, double T_t, double M_y,
                                    double M_z, double B) {
    return Calc_Check_Point_Stresses(N, V_y, V_z, T_t, M_y, M_z, 0.0, B);
}

int Transform_Forces_To_Principal_Axes(double *N, double *V_y, double *V_z, double *T_t,
                                       double *M_y, double *M_z, double *T_w, double *B,
                                       double alpha, int kind) {
    Forces f = {*N, *V_y, *V_z, *T_t, *M_y, *M_z, *T_w, *B};
    if (kind != 4)
        _Adapt(&f, kind, cos(alpha), sin(alpha), 0, 0.0);
    if (kind >= 1 && kind <= 7) {
        f.T_w = *T_w;
        f.B = *B;
        if (kind != 0)
            f.N = *N;
    }
    *N = f.N, *V_y = f.V_y, *V_z = f.V_z, *T_t = f.T_t;
    *M_y = f.M_y, *M_z = f.M_z, *T_w = f.T_w, *B = f.B;
    return 1;
}

int Move_Section_Forces(double y0, double z0, double omega0, double alpha, double y1, double z1,
                        double y2, double z2, double *f) {
    const double N = f[0], V_y = f[1], V_z = f[2], M_y = f[4], M_z = f[5];
    const double dy2 = y2 - y0, dz2 = z2 - z0, dy1 = y1 - y0, dz1 = z1 - z0;
    f[6] = f[6] - V_z * dy2 + V_y * dz2;
    f[7] = f[7] - M_y * dy2 - M_z * dz2 + omega0 * N;
    double my = M_y - dz1 * N, mz = M_z + dy1 * N;
    double vy = V_y, vz = V_z;
    if (alpha != 0) {
        double c = cos(alpha), s = sin(alpha);
        vy = c * V_y + s * V_z;
        vz = c * V_z - s * V_y;
        double a = c * my + s * mz, b = c * mz - s * my;
        my = a, mz = b;
    }
    f[1] = vy, f[2] = vz, f[4] = my, f[5] = mz;
    return 0;
}

int Move_Section_Forces_Back(double, double y0, double z0, double omega0, double alpha, double y1,
                             double z1, double y2, double z2, double *f) {
    double vy = f[1], vz = f[2], my = f[4], mz = f[5];
    if (alpha != 0) {
        double c = cos(alpha), s = sin(alpha);
        double a = c * vy - s * vz, b = c * vz + s * vy;
        vy = a, vz = b;
        a = c * my - s * mz, b = c * mz + s * my;
        my = a, mz = b;
    }
    const double N = f[0], dy2 = y2 - y0, dz2 = z2 - z0, dy1 = y1 - y0, dz1 = z1 - z0;
    my = my + dz1 * N;
    mz = mz - dy1 * N;
    f[6] = f[6] + vz * dy2 - vy * dz2;
    f[7] = f[7] + my * dy2 + mz * dz2 - omega0 * N;
    f[1] = vy, f[2] = vz, f[4] = my, f[5] = mz;
    return 0;
}
