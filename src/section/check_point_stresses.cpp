// Stresses at the check points of the current check section: the forces adapted to the
// section kind once, then one pass over the points with the coefficients of the tables.
#include <cassert>
#include <cmath>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__SSE2__)
#include <immintrin.h>
#endif

#include "section/check_section_tables.h"
#include "section/dwqb_model.h"

namespace {

bool _Point_Stresses_Wide = true;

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

#if defined(__SSE2__)
// The sums of points i and i + 1 with the forces in the plane; true when one of them is a zero.
inline bool _Plane_Pair(__m128d N, __m128d M_y, __m128d V_z, const Check_Section_Tables *t,
                        int i, __m128d *sigma, __m128d *tau) {
    const __m128d s = _mm_add_pd(_mm_mul_pd(N, _mm_loadu_pd(t->coef_N + i)),
                                 _mm_mul_pd(M_y, _mm_loadu_pd(t->coef_My + i)));
    const __m128d q = _mm_mul_pd(V_z, _mm_loadu_pd(t->coef_Vz + i));
    *sigma = s;
    *tau = q;
    const __m128d zero = _mm_setzero_pd();
    return _mm_movemask_pd(_mm_or_pd(_mm_cmpeq_pd(s, zero), _mm_cmpeq_pd(q, zero))) != 0;
}

// The sums of all eight terms of points i and i + 1, each in the scalar order.
inline __attribute__((always_inline)) void _Whole_Sums(const Forces &f,
                                                       const Check_Section_Tables *t, int i,
                                                       __m128d *sigma, __m128d *tau) {
    auto product = [&](double force, const double *coef) {
        return _mm_mul_pd(_mm_set1_pd(force), _mm_loadu_pd(coef + i));
    };
    *sigma = _mm_add_pd(_mm_add_pd(_mm_add_pd(product(f.N, t->coef_N), product(f.M_y, t->coef_My)),
                                   product(f.M_z, t->coef_Mz)),
                        product(f.B, t->coef_B));
    *tau = _mm_add_pd(_mm_add_pd(_mm_add_pd(product(f.V_y, t->coef_Vy), product(f.V_z, t->coef_Vz)),
                                 product(f.T_t, t->coef_T)),
                      product(f.T_w, t->coef_Tw));
}

#endif

// The stresses at points 0..n-1 with their extremes. Two points at a time where the processor
// has it: each lane does the scalar operations in the scalar order (no fused multiply-add on
// this target), so every value has the bits of the scalar road.
//
// The extremes are those of one scan in point order: the first point of the smallest and of the
// largest value, a NaN passed over (a NaN at point 0 stays the extreme). Without a NaN, each
// lane keeps its own smallest and largest value and the last block of points in which they
// changed; the first point of the extreme lies in the earliest such block of a lane that holds
// the extreme, found there by a scan for an equal value (a -0 and a +0 are equal: the first
// one's bits are taken). With a NaN the scan itself is made.
template <bool Plane> void _Point_Stresses(const Forces &forces, Check_Section_Tables *t, int n,
                                           Extremes *extremes) {
    const Forces f = forces; // kept apart from the tables written below
    auto scalar_point = [&](int i) {
        double s, q;
        _Stresses_At<Plane>(f, t, i, &s, &q);
        t->sigma[i] = s;
        t->tau[i] = q;
        t->sigma_v[i] = sqrt(s * s + 3 * q * q);
    };
    double *const value[3] = {t->sigma, t->tau, t->sigma_v};
    scalar_point(0);
    Extremes e[3];
    for (int a = 0; a < 3; a++)
        e[a].Start(value[a][0]);
    int i = 1;
#if defined(__SSE2__)
    enum { BLOCK = 16 }; // pairs
    const int pairs = (n - 1) / 2;
    // Lane values: sigma, tau, sigma_v, each smallest and largest.
    __m128d lo_s = _mm_set1_pd(value[0][0]), hi_s = lo_s;
    __m128d lo_q = _mm_set1_pd(value[1][0]), hi_q = lo_q;
    __m128d lo_v = _mm_set1_pd(value[2][0]), hi_v = lo_v;
    __m128d sum_v = lo_v; // a NaN once added stays
    int lo_block[3][2], hi_block[3][2]; // -1: the value of point 0
    for (int a = 0; a < 3; a++)
        lo_block[a][0] = lo_block[a][1] = hi_block[a][0] = hi_block[a][1] = -1;
    const __m128d N = _mm_set1_pd(f.N), M_y = _mm_set1_pd(f.M_y), V_z = _mm_set1_pd(f.V_z);
    const __m128d three = _mm_set1_pd(3.0);
    // Lanes whose value changed in the block: bit 0/1 smaller, 2/3 larger (lane 0/1).
    auto moved = [](__m128d lo, __m128d lo_in, __m128d hi, __m128d hi_in) {
        return _mm_movemask_pd(_mm_cmplt_pd(lo, lo_in)) |
               _mm_movemask_pd(_mm_cmpgt_pd(hi, hi_in)) << 2;
    };
    for (int block = 0; block * BLOCK < pairs; block++) {
        const __m128d lo_s_in = lo_s, hi_s_in = hi_s, lo_q_in = lo_q, hi_q_in = hi_q,
                      lo_v_in = lo_v, hi_v_in = hi_v;
        const int last = pairs < (block + 1) * BLOCK ? pairs : (block + 1) * BLOCK;
        for (int p = block * BLOCK; p < last; p++, i += 2) {
            __m128d s, q;
            // A zero sum of the plane takes the whole sums of the pair: they equal the plane's
            // sums at a lane whose sum is not a zero.
            if (!Plane || _Plane_Pair(N, M_y, V_z, t, i, &s, &q))
                _Whole_Sums(f, t, i, &s, &q);
            const __m128d s_v =
                _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(s, s), _mm_mul_pd(_mm_mul_pd(three, q), q)));
            _mm_storeu_pd(t->sigma + i, s);
            _mm_storeu_pd(t->tau + i, q);
            _mm_storeu_pd(t->sigma_v + i, s_v);
            lo_s = _mm_min_pd(lo_s, s), hi_s = _mm_max_pd(hi_s, s);
            lo_q = _mm_min_pd(lo_q, q), hi_q = _mm_max_pd(hi_q, q);
            lo_v = _mm_min_pd(lo_v, s_v), hi_v = _mm_max_pd(hi_v, s_v);
            sum_v = _mm_add_pd(sum_v, s_v);
        }
        const int bits = moved(lo_s, lo_s_in, hi_s, hi_s_in) |
                         moved(lo_q, lo_q_in, hi_q, hi_q_in) << 4 |
                         moved(lo_v, lo_v_in, hi_v, hi_v_in) << 8;
        if (bits)
            for (int a = 0; a < 3; a++)
                for (int lane = 0; lane < 2; lane++) {
                    if (bits >> (4 * a + lane) & 1)
                        lo_block[a][lane] = block;
                    if (bits >> (4 * a + 2 + lane) & 1)
                        hi_block[a][lane] = block;
                }
    }
    double sum[2];
    _mm_storeu_pd(sum, sum_v);
    // A NaN at a point (sigma_v is a NaN where sigma or tau is): one scan in order.
    const bool scanned = sum[0] != sum[0] || sum[1] != sum[1];
    if (scanned)
        for (int k = 1; k < i; k++)
            for (int a = 0; a < 3; a++)
                e[a].Take(value[a][k], k);
    const __m128d lo[3] = {lo_s, lo_q, lo_v}, hi[3] = {hi_s, hi_q, hi_v};
    for (int a = 0; a < 3 && !scanned && pairs > 0; a++) {
        const double *x = value[a];
        double l[2], h[2];
        _mm_storeu_pd(l, lo[a]);
        _mm_storeu_pd(h, hi[a]);
        for (int side = 0; side < 2; side++) {
            const double *lane = side == 0 ? l : h;
            const int *blocks = side == 0 ? lo_block[a] : hi_block[a];
            const double m = side == 0 ? (lane[1] < lane[0] ? lane[1] : lane[0])
                                       : (lane[1] > lane[0] ? lane[1] : lane[0]);
            int block = 1 << 30; // above every block
            for (int lane_i = 0; lane_i < 2; lane_i++)
                if (lane[lane_i] == m && blocks[lane_i] < block)
                    block = blocks[lane_i];
            int index = 0;
            if (block >= 0) {
                const int from = 1 + 2 * block * BLOCK;
                const int to = 1 + 2 * (pairs < (block + 1) * BLOCK ? pairs : (block + 1) * BLOCK);
                index = from;
                while (index < to && !(x[index] == m))
                    index++;
                assert(index < to); // the block holds the value that last changed its lane
            }
            if (side == 0)
                e[a].lo = x[index], e[a].i_lo = index;
            else
                e[a].hi = x[index], e[a].i_hi = index;
        }
    }
#endif
    for (; i < n; i++) {
        scalar_point(i);
        for (int a = 0; a < 3; a++)
            e[a].Take(value[a][i], i);
    }
    for (int a = 0; a < 3; a++)
        extremes[a] = e[a];
}

#if defined(__x86_64__) && defined(__SSE2__)
// The same with four points at a time on processors with AVX: the same operations in the same
// order in each lane (AVX has no fused multiply-add, and none is enabled here), the same blocks
// of lanes for the first points of the extremes.
template <bool Plane>
__attribute__((target("avx"))) void
_Point_Stresses_Avx(const Forces &forces, Check_Section_Tables *t, int n, Extremes *extremes) {
    const Forces f = forces;
    auto scalar_point = [&](int i) {
        double s, q;
        _Stresses_At<Plane>(f, t, i, &s, &q);
        t->sigma[i] = s;
        t->tau[i] = q;
        t->sigma_v[i] = sqrt(s * s + 3 * q * q);
    };
    double *const value[3] = {t->sigma, t->tau, t->sigma_v};
    scalar_point(0);
    Extremes e[3];
    for (int a = 0; a < 3; a++)
        e[a].Start(value[a][0]);
    int i = 1;
    enum { BLOCK = 8, LANES = 4 }; // quadruples
    const int quads = (n - 1) / LANES;
    __m256d lo_s = _mm256_set1_pd(value[0][0]), hi_s = lo_s;
    __m256d lo_q = _mm256_set1_pd(value[1][0]), hi_q = lo_q;
    __m256d lo_v = _mm256_set1_pd(value[2][0]), hi_v = lo_v;
    __m256d sum_v = lo_v;
    int lo_block[3][LANES], hi_block[3][LANES];
    for (int a = 0; a < 3; a++)
        for (int lane = 0; lane < LANES; lane++)
            lo_block[a][lane] = hi_block[a][lane] = -1;
    const __m256d N = _mm256_set1_pd(f.N), M_y = _mm256_set1_pd(f.M_y), V_z = _mm256_set1_pd(f.V_z);
    const __m256d three = _mm256_set1_pd(3.0), zero = _mm256_setzero_pd();
// (Macros, not lambdas: a lambda would not take the function's instruction set.)
#define PRODUCT(force, coef) _mm256_mul_pd(_mm256_set1_pd(force), _mm256_loadu_pd((coef) + i))
    // Lanes whose value changed in the block: bits 0-3 smaller, 4-7 larger.
#define MOVED(lo, lo_in, hi, hi_in)                                                                \
    (_mm256_movemask_pd(_mm256_cmp_pd(lo, lo_in, _CMP_LT_OS)) |                                    \
     _mm256_movemask_pd(_mm256_cmp_pd(hi, hi_in, _CMP_GT_OS)) << 4)
    for (int block = 0; block * BLOCK < quads; block++) {
        const __m256d lo_s_in = lo_s, hi_s_in = hi_s, lo_q_in = lo_q, hi_q_in = hi_q,
                      lo_v_in = lo_v, hi_v_in = hi_v;
        const int last = quads < (block + 1) * BLOCK ? quads : (block + 1) * BLOCK;
        for (int p = block * BLOCK; p < last; p++, i += LANES) {
            __m256d s, q;
            bool whole = !Plane;
            if (Plane) {
                s = _mm256_add_pd(_mm256_mul_pd(N, _mm256_loadu_pd(t->coef_N + i)),
                                  _mm256_mul_pd(M_y, _mm256_loadu_pd(t->coef_My + i)));
                q = _mm256_mul_pd(V_z, _mm256_loadu_pd(t->coef_Vz + i));
                whole = _mm256_movemask_pd(_mm256_or_pd(_mm256_cmp_pd(s, zero, _CMP_EQ_OQ),
                                                        _mm256_cmp_pd(q, zero, _CMP_EQ_OQ))) != 0;
            }
            if (whole) {
                s = _mm256_add_pd(_mm256_add_pd(_mm256_add_pd(PRODUCT(f.N, t->coef_N),
                                                              PRODUCT(f.M_y, t->coef_My)),
                                                PRODUCT(f.M_z, t->coef_Mz)),
                                  PRODUCT(f.B, t->coef_B));
                q = _mm256_add_pd(_mm256_add_pd(_mm256_add_pd(PRODUCT(f.V_y, t->coef_Vy),
                                                              PRODUCT(f.V_z, t->coef_Vz)),
                                                PRODUCT(f.T_t, t->coef_T)),
                                  PRODUCT(f.T_w, t->coef_Tw));
            }
            const __m256d s_v = _mm256_sqrt_pd(
                _mm256_add_pd(_mm256_mul_pd(s, s), _mm256_mul_pd(_mm256_mul_pd(three, q), q)));
            _mm256_storeu_pd(t->sigma + i, s);
            _mm256_storeu_pd(t->tau + i, q);
            _mm256_storeu_pd(t->sigma_v + i, s_v);
            lo_s = _mm256_min_pd(lo_s, s), hi_s = _mm256_max_pd(hi_s, s);
            lo_q = _mm256_min_pd(lo_q, q), hi_q = _mm256_max_pd(hi_q, q);
            lo_v = _mm256_min_pd(lo_v, s_v), hi_v = _mm256_max_pd(hi_v, s_v);
            sum_v = _mm256_add_pd(sum_v, s_v);
        }
        const int bits[3] = {MOVED(lo_s, lo_s_in, hi_s, hi_s_in),
                             MOVED(lo_q, lo_q_in, hi_q, hi_q_in),
                             MOVED(lo_v, lo_v_in, hi_v, hi_v_in)};
        for (int a = 0; a < 3; a++)
            if (bits[a])
                for (int lane = 0; lane < LANES; lane++) {
                    if (bits[a] >> lane & 1)
                        lo_block[a][lane] = block;
                    if (bits[a] >> (LANES + lane) & 1)
                        hi_block[a][lane] = block;
                }
    }
    double sum[LANES];
    _mm256_storeu_pd(sum, sum_v);
    bool scanned = false;
    for (int lane = 0; lane < LANES; lane++)
        scanned = scanned || sum[lane] != sum[lane];
    if (scanned)
        for (int k = 1; k < i; k++)
            for (int a = 0; a < 3; a++)
                e[a].Take(value[a][k], k);
    const __m256d lo[3] = {lo_s, lo_q, lo_v}, hi[3] = {hi_s, hi_q, hi_v};
    for (int a = 0; a < 3 && !scanned && quads > 0; a++) {
        const double *x = value[a];
        double l[LANES], h[LANES];
        _mm256_storeu_pd(l, lo[a]);
        _mm256_storeu_pd(h, hi[a]);
        for (int side = 0; side < 2; side++) {
            const double *lane = side == 0 ? l : h;
            const int *blocks = side == 0 ? lo_block[a] : hi_block[a];
            double m = lane[0];
            for (int k = 1; k < LANES; k++)
                m = side == 0 ? (lane[k] < m ? lane[k] : m) : (lane[k] > m ? lane[k] : m);
            int block = 1 << 30; // above every block
            for (int lane_i = 0; lane_i < LANES; lane_i++)
                if (lane[lane_i] == m && blocks[lane_i] < block)
                    block = blocks[lane_i];
            int index = 0;
            if (block >= 0) {
                const int from = 1 + LANES * block * BLOCK;
                const int to =
                    1 + LANES * (quads < (block + 1) * BLOCK ? quads : (block + 1) * BLOCK);
                index = from;
                while (index < to && !(x[index] == m))
                    index++;
                assert(index < to); // the block holds the value that last changed its lane
            }
            if (side == 0)
                e[a].lo = x[index], e[a].i_lo = index;
            else
                e[a].hi = x[index], e[a].i_hi = index;
        }
    }
    for (; i < n; i++) {
        scalar_point(i);
        for (int a = 0; a < 3; a++)
            e[a].Take(value[a][i], i);
    }
    for (int a = 0; a < 3; a++)
        extremes[a] = e[a];
#undef PRODUCT
#undef MOVED
}

// The extremes' values alone: the smallest and largest sigma, tau and s^2 + 3 tau^2 of the
// points (the root is monotonic: the extremes of sigma_v are the roots of those), nothing
// stored. False with a NaN at a point. In the plane the zero sums go without the whole sums:
// those differ from them in the sign of a zero only, which the caller takes from the first
// point of a zero extreme.
template <bool Plane>
__attribute__((target("avx"))) bool _Point_Extreme_Values_Avx(const Forces &forces,
                                                               const Check_Section_Tables *t,
                                                               int n, double lo[3], double hi[3]) {
    const Forces f = forces;
    double s0, q0;
    _Stresses_At<Plane>(f, t, 0, &s0, &q0);
    const double d0 = s0 * s0 + 3 * q0 * q0;
    enum { LANES = 4 };
    const int quads = (n - 1) / LANES;
    __m256d lo_s = _mm256_set1_pd(s0), hi_s = lo_s;
    __m256d lo_q = _mm256_set1_pd(q0), hi_q = lo_q;
    __m256d lo_d = _mm256_set1_pd(d0), hi_d = lo_d;
    __m256d sum_d = lo_d; // a NaN once added stays
    const __m256d N = _mm256_set1_pd(f.N), M_y = _mm256_set1_pd(f.M_y), V_z = _mm256_set1_pd(f.V_z);
    const __m256d three = _mm256_set1_pd(3.0);
#define PRODUCT(force, coef) _mm256_mul_pd(_mm256_set1_pd(force), _mm256_loadu_pd((coef) + i))
    int i = 1;
    for (int p = 0; p < quads; p++, i += LANES) {
        __m256d s, q;
        if (Plane) {
            s = _mm256_add_pd(_mm256_mul_pd(N, _mm256_loadu_pd(t->coef_N + i)),
                              _mm256_mul_pd(M_y, _mm256_loadu_pd(t->coef_My + i)));
            q = _mm256_mul_pd(V_z, _mm256_loadu_pd(t->coef_Vz + i));
        } else {
            s = _mm256_add_pd(
                _mm256_add_pd(_mm256_add_pd(PRODUCT(f.N, t->coef_N), PRODUCT(f.M_y, t->coef_My)),
                              PRODUCT(f.M_z, t->coef_Mz)),
                PRODUCT(f.B, t->coef_B));
            q = _mm256_add_pd(
                _mm256_add_pd(_mm256_add_pd(PRODUCT(f.V_y, t->coef_Vy), PRODUCT(f.V_z, t->coef_Vz)),
                              PRODUCT(f.T_t, t->coef_T)),
                PRODUCT(f.T_w, t->coef_Tw));
        }
        const __m256d d =
            _mm256_add_pd(_mm256_mul_pd(s, s), _mm256_mul_pd(_mm256_mul_pd(three, q), q));
        lo_s = _mm256_min_pd(lo_s, s), hi_s = _mm256_max_pd(hi_s, s);
        lo_q = _mm256_min_pd(lo_q, q), hi_q = _mm256_max_pd(hi_q, q);
        lo_d = _mm256_min_pd(lo_d, d), hi_d = _mm256_max_pd(hi_d, d);
        sum_d = _mm256_add_pd(sum_d, d);
    }
#undef PRODUCT
    double l[3][LANES], h[3][LANES], sum[LANES];
    const __m256d lanes_lo[3] = {lo_s, lo_q, lo_d}, lanes_hi[3] = {hi_s, hi_q, hi_d};
    for (int a = 0; a < 3; a++) {
        _mm256_storeu_pd(l[a], lanes_lo[a]);
        _mm256_storeu_pd(h[a], lanes_hi[a]);
    }
    _mm256_storeu_pd(sum, sum_d);
    bool nan = false;
    for (int lane = 0; lane < LANES; lane++)
        nan = nan || sum[lane] != sum[lane];
    for (int a = 0; a < 3; a++) {
        lo[a] = l[a][0], hi[a] = h[a][0];
        for (int lane = 1; lane < LANES; lane++) {
            lo[a] = l[a][lane] < lo[a] ? l[a][lane] : lo[a];
            hi[a] = h[a][lane] > hi[a] ? h[a][lane] : hi[a];
        }
    }
    for (; i < n; i++) {
        double s, q;
        _Stresses_At<Plane>(f, t, i, &s, &q);
        const double d = s * s + 3 * q * q;
        nan = nan || d != d;
        const double x[3] = {s, q, d};
        for (int a = 0; a < 3; a++) {
            lo[a] = x[a] < lo[a] ? x[a] : lo[a];
            hi[a] = x[a] > hi[a] ? x[a] : hi[a];
        }
    }
    return !nan;
}

bool _Has_Avx() {
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    return avx;
}
#endif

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
    const bool plane = f.M_z == 0 && f.B == 0 && f.V_y == 0 && f.T_t == 0 && f.T_w == 0 &&
                       _Off_Plane_Coefs_Finite(t, n);
#if defined(__x86_64__) && defined(__SSE2__)
    if (_Point_Stresses_Wide && _Has_Avx()) {
        if (plane)
            _Point_Stresses_Avx<true>(f, t, n, e);
        else
            _Point_Stresses_Avx<false>(f, t, n, e);
    } else
#endif
        if (plane)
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

void Use_Wide_Point_Stresses(int on) {
    _Point_Stresses_Wide = on != 0;
}

int Calc_Check_Point_Extreme_Values(double N, double V_y, double V_z, double T_t, double M_y,
                                    double M_z, double T_w, double B) {
    Check_Section_Tables *t = &Check_Tables;
    const int n = t->n_points > CHECK_MAX_POINTS ? CHECK_MAX_POINTS : t->n_points;
#if defined(__x86_64__) && defined(__SSE2__)
    if (n >= 1 && _Point_Stresses_Wide && _Has_Avx()) {
        Forces f = {N, V_y, V_z, T_t, M_y, M_z, T_w, B};
        const double *v = DWQB_Values.value;
        double r = v[DWQB_V_IY] != 0 ? v[DWQB_V_IYZ] / v[DWQB_V_IY] : 0.0;
        _Adapt(&f, t->section_kind, t->cos_alpha, t->sin_alpha, fabs(t->ref_alpha) > 0.001, r);
        const bool plane = f.M_z == 0 && f.B == 0 && f.V_y == 0 && f.T_t == 0 && f.T_w == 0 &&
                           _Off_Plane_Coefs_Finite(t, n);
        double lo[3], hi[3];
        if (plane ? _Point_Extreme_Values_Avx<true>(f, t, n, lo, hi)
                  : _Point_Extreme_Values_Avx<false>(f, t, n, lo, hi)) {
            // A zero extreme of sigma or tau has the sign of its first point's zero.
            for (int a = 0; a < 2; a++)
                for (double *x : {&lo[a], &hi[a]}) {
                    if (*x != 0)
                        continue;
                    for (int i = 0; i < n; i++) {
                        double s, q;
                        if (plane)
                            _Stresses_At<true>(f, t, i, &s, &q);
                        else
                            _Stresses_At<false>(f, t, i, &s, &q);
                        if ((a == 0 ? s : q) == 0) {
                            *x = a == 0 ? s : q;
                            break;
                        }
                    }
                }
            lo[2] = sqrt(lo[2]), hi[2] = sqrt(hi[2]);
            for (int a = 0; a < 3; a++) {
                t->extreme_value[2 * a] = lo[a];
                t->extreme_value[2 * a + 1] = hi[a];
                t->extreme_value[6 + a] = fabs(lo[a]) > fabs(hi[a]) ? fabs(lo[a]) : fabs(hi[a]);
            }
            for (int k = 0; k < 9; k++)
                t->extreme_index[k] = -1;
            // sigma at the ends of the parts, for their classification.
            const int parts = t->n_parts < CHECK_MAX_PARTS ? t->n_parts : CHECK_MAX_PARTS;
            for (int k = 0; k < parts; k++) {
                if (t->part_support[k] == PART_NOT_CLASSIFIED)
                    continue;
                for (int i : t->part_ends[k]) {
                    if (i < 0 || i >= n)
                        continue;
                    double s, q;
                    if (plane)
                        _Stresses_At<true>(f, t, i, &s, &q);
                    else
                        _Stresses_At<false>(f, t, i, &s, &q);
                    t->sigma[i] = s;
                }
            }
            return 0;
        }
    }
#endif
    return Calc_Check_Point_Stresses(N, V_y, V_z, T_t, M_y, M_z, T_w, B);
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
