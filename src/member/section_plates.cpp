// Classification of check-section parts. The part's stresses come at its effective ends;
// compression is what counts, so both ends are turned into compressions first and an
// outstand whose supported edge is the more compressed changes its kind.
#include "member/section_plates.h"

#include <cmath>
#include <cstring>

#include "section/check_section_tables.h"

namespace {

// Indexed by material row, then 0 for outstands or 1 for internal and round parts, then class 1 to
// 3. The row adds 2 for PLATES_ALU_B and 1 for PLATES_ALU_WELDED.
const double alu_beta[4][2][3] = {
    {{3, 4.5, 6}, {11, 16, 22}},
    {{2.5, 4, 5}, {9, 13, 18}},
    {{3.5, 4.5, 5}, {13, 16.5, 18}},
    {{3, 3.5, 4}, {10, 13.5, 15}},
};

// epsilon of the code's material, the same for every part of a section.
double _Epsilon(int code, int flags, double f_y, double E, double factor) {
    // The material sits in the low 16 bits; the higher bits are ignored. A strength or modulus not
    // above 0 drops out of the product, so code 1 with f_y = 355, E = 0 and no factor gives
    // sqrt(235 / 355) = 0.814.
    const int c = code & 0xFFFF;
    double eps = flags & PLATES_FACTOR ? factor : 1.0;
    if (c == 0) {
        if (f_y > 0)
            eps *= sqrt(240 / f_y);
        if (E > 0)
            eps *= sqrt(E / 210000);
    } else if (c == 2) {
        if (f_y > 0)
            eps *= sqrt(250 / f_y);
        if (E > 0)
            eps *= sqrt(E / 70000);
    } else {
        if (f_y > 0)
            eps *= sqrt(235 / f_y);
        if (E > 0)
            eps *= sqrt(E / 210000);
    }
    return eps;
}

// The limits of a part in compression at the stress ratio psi (steps 4 to 8); `only` (0 to 2)
// forms that class's limit alone and leaves the others 0, -1 forms all three. Each limit is
// formed by its own expression, so one formed alone has the bits it has among the three.
inline __attribute__((always_inline)) int _Limits_At_Psi(int c, int flags, int kind, double eps,
                                                         double eps3, double psi, int only,
                                                         Plate_Part_Limits *p) {
    const bool w0 = only < 0 || only == 0, w1 = only < 0 || only == 1, w2 = only < 0 || only == 2;
    // alpha is the compressed share of the width: 1 while both ends are compressed, 1 / 1.5 =
    // 0.667 at psi = -0.5, and 0.5 from psi = -1 down. PLATES_ALPHA_ONE holds it at 1, but psi is
    // still clamped to -1 for the formulas below.
    double alpha = 1;
    if (psi < -1) {
        alpha = flags & PLATES_ALPHA_ONE ? 1 : 0.5;
        psi = -1;
    } else if (psi < 0 && !(flags & PLATES_ALPHA_ONE)) {
        alpha = 1 / (1 - psi);
    }
    double k = 1;
    if (w2) { // the buckling factor serves the class-3 limit alone
        // The two branches of kinds 1 and 2 join at psi = 0, near 1.7 and 7.81. Kind -1 keeps k =
        // 1, as its limits do not use it.
        if (kind == 1)
            k = psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi;
        else if (kind == 0)
            k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
        else if (kind == 2)
            k = psi > 0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    }
    double L[3] = {0, 0, 0};
    if (c == 2) {
        const int row = (flags & PLATES_ALU_B ? 2 : 0) + (flags & PLATES_ALU_WELDED ? 1 : 0);
        // eta is 1 under even compression and 0.4 at psi = -1, where it stretches the limits of
        // kinds 1 and 2 by 2.5; kind 0 is not divided by it.
        const double eta = 0.70 + 0.30 * psi;
        if (kind == 0 || kind == 1 || kind == 2) {
            const double *b = alu_beta[row][kind == 2 ? 1 : 0];
            // eps can serve all three classes here because _Part_Limits never raises eps3 for code
            // 2.
            for (int i = 0; i < 3; i++)
                if (only < 0 || only == i)
                    L[i] = kind == 0 ? b[i] * eps : b[i] * eps / eta;
        } else if (kind == -1) {
            const double *b = alu_beta[row][1];
            if (w0)
                L[0] = pow(b[0] * eps / 3, 2);
            if (w1)
                L[1] = pow(b[1] * eps / 3, 2);
            if (w2)
                L[2] = pow(b[2] * eps3 / 3, 2);
        }
    } else if (c == 1) {
        if (kind == 0) {
            if (w0)
                L[0] = 9 * eps / alpha;
            if (w1)
                L[1] = 10 * eps / alpha;
            if (w2)
                L[2] = 21 * eps3 * sqrt(k);
        } else if (kind == 1) {
            if (w0)
                L[0] = 9 * eps / (alpha * sqrt(alpha));
            if (w1)
                L[1] = 10 * eps / (alpha * sqrt(alpha));
            if (w2)
                L[2] = 21 * eps3 * sqrt(k);
        } else if (kind == 2) {
            // Both forms meet at alpha = 0.5: 396 / 5.5 and 36 / 0.5 are both 72.
            if (w0)
                L[0] = alpha > 0.5 ? 396 * eps / (13 * alpha - 1) : 36 * eps / alpha;
            if (w1)
                L[1] = alpha > 0.5 ? 456 * eps / (13 * alpha - 1) : 41.5 * eps / alpha;
            if (w2)
                L[2] = 42 * eps3 / (0.67 + 0.33 * psi);
        } else if (kind == -1) {
            if (w0)
                L[0] = 50 * eps * eps;
            if (w1)
                L[1] = 70 * eps * eps;
            if (w2)
                L[2] = 90 * eps3 * eps3;
        }
    } else {
        if (kind == 0 || kind == 1) {
            if (w0)
                L[0] = 9 * eps;
            if (w1)
                L[1] = 11 * eps;
            if (w2)
                L[2] = 19.6876 * eps3 * sqrt(k);
        } else if (kind == 2) {
            if (w0)
                L[0] = 32 * eps / alpha;
            if (w1)
                L[1] = 37 * eps / alpha;
            if (w2) {
                L[2] = 27.1367 * eps3 * sqrt(k);
                // Even compression cuts the limit further: at psi = 1, k is 4 and 54.27 * 0.697
                // leaves about 37.8 * eps3.
                if (psi > 0)
                    L[2] *= 1 - 0.278 * psi - 0.025 * psi * psi;
            }
        } else if (kind == -1) {
            if (w0)
                L[0] = 50 * eps * eps;
            if (w1)
                L[1] = 70 * eps * eps;
            if (w2)
                L[2] = (90 - 10 * (psi + 1)) * eps3 * eps3;
        }
    }
    p->epsilon = eps, p->epsilon3 = eps3, p->alpha = alpha, p->psi = psi, p->k_sigma = k;
    for (int i = 0; i < 3; i++)
        p->L[i] = L[i];
    return 1;
}

// Steps 2 to 8 for one part with the epsilon of _Epsilon: limits, or 0 when the part is not in
// compression. `only` as for _Limits_At_Psi; the raised epsilon serves the class-3 limit alone.
int _Part_Limits(int code, int flags, int kind, double f_y, double W, double eps, double s1,
                 double s2, int only, Plate_Part_Limits *p) {
    const int c = code & 0xFFFF;
    double c1 = -s1, c2 = -s2, sc, so;
    // End 1 is taken as the more compressed one at first. For s1 = -100 and s2 = -200 the ends
    // trade places, psi becomes 0.5 and kinds 0 and 1 swap; kinds 2 and -1 stay as they are.
    if (c2 > c1) {
        sc = c2, so = c1;
        if (kind == 0)
            kind = 1;
        else if (kind == 1)
            kind = 0;
    } else {
        sc = c1, so = c2;
    }
    // A part in tension or with negligible compression returns before p is written, so the
    // caller's presets remain.
    if (sc <= 0.00001 * f_y)
        return 0;
    const int din = c != 1 && c != 2;
    double eps3 = eps;
    // A part stressed below W gets a wider class 3 limit: at sc = W / 2 epsilon grows by 1.414.
    // Code 1 needs PLATES_RAISE for this, and code 2 never gets it. A stress above W does not
    // lower epsilon.
    if ((only < 0 || only == 2) && W > sc && (din || (c == 1 && (flags & PLATES_RAISE))))
        eps3 = eps * sqrt(W / sc);
    // A part under one stress (a flange's outstand under bending about y) has psi 1 exactly:
    // its limits then follow from constants.
    if (so == sc && sc > 0 && sc < INFINITY)
        return _Limits_At_Psi(c, flags, kind, eps, eps3, 1.0, only, p);
    return _Limits_At_Psi(c, flags, kind, eps, eps3, so / sc, only, p);
}

} // namespace

int Classify_Section_Plates(const Section_Plates_Request *q, Section_Plates_Result *r) {
    // Cleared before the request is checked, so a refused call leaves zeros rather than old
    // ratios.
    if (r)
        memset(r, 0, sizeof *r);
    if (!q || !r)
        return 0;
    // The stresses below are fetched by part index alone, so a table passed in the request must
    // number its parts as Get_Check_Part_Stresses does.
    const Check_Section_Tables *t = q->tables ? q->tables : &Check_Tables;
    const int n = t->n_parts > CHECK_MAX_PARTS ? CHECK_MAX_PARTS : t->n_parts;
    const double eps = _Epsilon(q->code, q->flags, q->f_y, q->E, q->factor);
    const int only = q->one_class >= 1 && q->one_class <= 3 ? q->one_class - 1 : -1;
    for (int i = 0; i < n; i++) {
        double s1 = 0, s2 = 0;
        const int K = Get_Check_Part_Stresses(i, &s1, &s2);
        if (K == PART_NOT_CLASSIFIED)
            continue;
        double ct = t->part_c_t[i] < 0 ? 0 : t->part_c_t[i];
        Plate_Part_Limits p = {1, 1, 1, 1, 0, {0, 0, 0}};
        // The limits of an uncompressed part stay 0, and the loop below skips such limits, so the
        // part adds no utilisation.
        if (!_Part_Limits(q->code, q->flags, K, q->f_y, q->W, eps, s1, s2, only, &p))
            p.epsilon = p.epsilon3 = 1;
        // K is the kind before any swap of ends; _Part_Limits exchanges only 0 and 1, which share
        // the outstand group, so the grouping still holds.
        double *group = K == 0 || K == 1 ? r->outstand : (K == 2 || K == -1 ? r->internal : nullptr);
        if (!group)
            continue;
        for (int k = 0; k < 3; k++) {
            if ((only >= 0 && k != only) || p.L[k] <= 0)
                continue;
            double U = ct / p.L[k];
            // all[k] is the larger of both groups, so a ratio that does not raise its group cannot
            // raise all[k] either. epsilon[k] belongs to the part that set the overall maximum.
            if (U > group[k]) {
                group[k] = U;
                if (U > r->all[k]) {
                    r->all[k] = U;
                    r->epsilon[k] = k == 2 ? p.epsilon3 : p.epsilon;
                }
            }
        }
        // class3_squared stays 0 unless PLATES_RAISE is set and all three classes are asked for.
        if (only < 0 && p.epsilon3 > 0 && (q->flags & PLATES_RAISE) && p.epsilon * group[2] / p.epsilon3 > 1 &&
            group[2] * group[2] > r->class3_squared)
            r->class3_squared = group[2] * group[2];
    }
    return 1;
}

int Calc_Plate_Part_Limits(const Plate_Part_Request *q, Plate_Part_Limits *p) {
    if (!q)
        return 0;
    if (!p)
        return 1;
    *p = Plate_Part_Limits{1, 1, 1, 1, 0, {0, 0, 0}};
    if (q->kind == PART_NOT_CLASSIFIED) {
        p->k_sigma = 1;
        return 1;
    }
    // An uncompressed part returns 1 as well, with limits of 0, so a caller must test them before
    // dividing.
    if (!_Part_Limits(q->code, q->flags, q->kind, q->f_y, q->W,
                      _Epsilon(q->code, q->flags, q->f_y, q->E, q->factor), q->sigma_1, q->sigma_2,
                      -1, p)) {
        *p = Plate_Part_Limits{1, 1, 0, -1000, 1, {0, 0, 0}};
    }
    return 1;
}

// Every code but 1 is treated as 0, code 2 included, so the alu_beta limits are out of reach from
// the steel entries.
static int _Steel_Code(int code) {
    return (code & 0xFFFF) == 1 ? 1 : 0;
}

// The PLATES_ALU flags are masked off. Without a positive f_y the factor goes too, which leaves
// epsilon at 1.
static int _Steel_Flags(int flags, double f_y) {
    flags &= PLATES_RAISE | PLATES_ALPHA_ONE | PLATES_FACTOR;
    return f_y > 0 ? flags : flags & ~PLATES_FACTOR;
}

// A strength of 240 with gamma_M = 1.1 gives 218.2; a gamma_M not above 0 leaves f_y undivided.
static double _Steel_W(double f_y, double gamma_M) {
    return gamma_M > 0 ? f_y / gamma_M : f_y;
}

int Classify_Section_Plates_Steel(const Section_Plates_Steel_Request *request,
                                  Section_Plates_Steel_Result *result) {
    if (result)
        *result = Section_Plates_Steel_Result{};
    if (!request || !result)
        return 0;
    // E is passed as 0, so epsilon follows from the strength and the factor alone, and the last 0
    // asks for all three classes.
    const Section_Plates_Request q = {_Steel_Code(request->code),
                                      _Steel_Flags(request->flags, request->f_y),
                                      request->f_y,
                                      0.0,
                                      _Steel_W(request->f_y, request->gamma_M),
                                      request->factor,
                                      request->tables,
                                      0};
    Section_Plates_Result r;
    const int ok = Classify_Section_Plates(&q, &r);
    for (int k = 0; k < 3; ++k) {
        result->outstand[k] = r.outstand[k];
        result->internal[k] = r.internal[k];
        result->all[k] = r.all[k];
    }
    return ok;
}

int Calc_Plate_Part_Limits_Steel(const Plate_Part_Steel_Request *request,
                                 Plate_Part_Steel_Limits *limits) {
    if (!request)
        return 0;
    const Plate_Part_Request q = {_Steel_Code(request->code),
                                  _Steel_Flags(request->flags, request->f_y),
                                  request->kind,
                                  request->f_y,
                                  0.0,
                                  _Steel_W(request->f_y, request->gamma_M),
                                  request->sigma_1,
                                  request->sigma_2,
                                  0.0,
                                  request->factor};
    Plate_Part_Limits p;
    Calc_Plate_Part_Limits(&q, &p);
    // epsilon3 is not handed on: when the class 3 limit was raised, L[2] does not follow from the
    // epsilon returned here.
    if (limits)
        *limits =
            Plate_Part_Steel_Limits{p.epsilon, p.alpha, p.psi, p.k_sigma, {p.L[0], p.L[1], p.L[2]}};
    return 1;
}
