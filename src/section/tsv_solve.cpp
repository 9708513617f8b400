// Load-increase search of the partial-internal-forces method: the stage utilisations of
// one evaluation depend on the other forces, so the factor by which the whole load may
// grow is searched directly: a geometric search for a bracket, Brent's zeroin and a
// safeguarded regula falsi find lambda* with 0.995 <= U(lambda*) <= 1; the utilisation is
// 1/lambda*. The record always ends with the partial forces of the real load.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "section/tsv_internal.h"

static const double WINDOW_LO = 0.995;
static const double WINDOW_HI = 1.0;
static const double TARGET = 0.9975;
static const int MAX_STEPS = 100;

static bool Is_Complete(const TSV_Result *r) {
    return (r->flags & TSV_COMPLETE) == TSV_COMPLETE;
}

// Evaluates lambda times the forces into the context's result; returns U(lambda).
static double Evaluate_At(TSV_Limit_Context *c, double lambda) {
    const TSV_Forces *f = c->forces;
    TSV_Forces scaled = {lambda * f->N,   lambda * f->V_y, lambda * f->V_z,  lambda * f->M_xp,
                         lambda * f->M_y, lambda * f->M_z, lambda * f->M_xs, lambda * f->M_w};
    if (c->trace && c->count < c->trace_capacity)
        c->trace[c->count] = lambda;
    c->count++;
    _Evaluate_TSV_Prepared(&scaled, c->prepared, c->result);
    return _TSV_Governing_Utilisation(c->result);
}

double _TSV_Limit_Function(TSV_Limit_Context *c, int *error, double lambda) {
    *error = 0;
    double U = Evaluate_At(c, lambda);
    if (!Is_Complete(c->result)) {
        *error = 1;
        return 10.0;
    }
    return U - c->target;
}

static bool In_Window(double U) {
    return U >= WINDOW_LO && U <= WINDOW_HI;
}

// Brent's zeroin on [lambda_lo, lambda_hi] with the method's own stops; true with *root
// when U(root) lies in the window.
static bool Brent(TSV_Limit_Context *c, double lambda_lo, double U_lo, double lambda_hi,
                  double U_hi, double *root) {
    double a = lambda_lo, fa = U_lo - TARGET;
    double b = lambda_hi, fb = U_hi - TARGET;
    double cc = b, fc = fb;
    double d = b - a, e = d;
    int evaluations = 0;
    for (;;) {
        if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
            cc = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = cc;
            cc = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        if (std::fabs(fb) <= 0.0025) {
            if (!In_Window(fb + TARGET))
                return false;
            *root = b;
            return true;
        }
        const double tol = 2e-12 * std::fabs(b) + 5e-13;
        const double xm = 0.5 * (cc - b);
        if (std::fabs(xm) <= tol)
            return false;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            double s = fb / fa, p, q;
            if (a == cc) {
                p = 2.0 * xm * s;
                q = 1.0 - s;
            } else {
                double qq = fa / fc, r = fb / fc;
                p = s * (2.0 * xm * qq * (qq - r) - (b - a) * (r - 1.0));
                q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0)
                q = -q;
            else
                p = -p;
            s = e;
            e = d;
            if (2.0 * p < 3.0 * xm * q - std::fabs(tol * q) && p < std::fabs(0.5 * s * q)) {
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (xm > 0.0 ? tol : -tol);
        if (evaluations >= MAX_STEPS)
            return false;
        int error;
        fb = _TSV_Limit_Function(c, &error, b);
        evaluations++;
        if (error)
            return false;
    }
}

namespace {

// The section prepared last with its inputs, byte for byte: a run checks one section under
// many loads.
struct Prepared_Memory {
    bool valid = false;
    TSV_Section section;
    TSV_Material material;
    TSV_Prepared prepared;
};

Prepared_Memory kept_prepared;

// The kept values point to the kept section and material, which hold the bytes of the given
// ones: an evaluation reads the same values through them.
const TSV_Prepared *Prepared(const TSV_Section *section, const TSV_Material *material) {
    Prepared_Memory &m = kept_prepared;
    if (!m.valid || std::memcmp(&m.section, section, sizeof m.section) != 0 ||
        std::memcmp(&m.material, material, sizeof m.material) != 0) {
        m.valid = false;
        std::memcpy(&m.section, section, sizeof m.section);
        std::memcpy(&m.material, material, sizeof m.material);
        _Prepare_TSV(&m.section, &m.material, &m.prepared);
        m.valid = true;
    }
    return &m.prepared;
}

} // namespace

enum Finish { FINISH_NO_FACTOR, FINISH_CONVERGED, FINISH_NOT_CONVERGED };

int _Solve_TSV_Traced(const TSV_Forces *forces, const TSV_Material *material,
                      const TSV_Section *section, TSV_Result *result, double *trace,
                      int trace_capacity, int *count) {
    if (count)
        *count = 0;
    if (!result)
        return 0;
    const TSV_Forces given = forces ? *forces : TSV_Forces{};
    if (!forces || !material || !section) {
        _Evaluate_TSV(forces, material, section, result);
        return 1;
    }
    const TSV_Prepared *prepared = Prepared(section, material);
    TSV_Limit_Context c = {&given,  material,      section, prepared, result,
                           TARGET, trace, trace_capacity, 0};
    const double G0 = Evaluate_At(&c, 1.0);
    const bool search = !(section->kind == TSV_KIND_RECTANGLE || G0 <= 0.005 || In_Window(G0));
    if (!search) {
        if (count)
            *count = c.count;
        return 1;
    }
    // The search evaluates into a record of its own: the caller's keeps the real load's.
    TSV_Result scratch;
    c.result = &scratch;
    const TSV_Result *last = &scratch; // the last evaluation

    double lambda_lo = -1.0, U_lo = -1.0, lambda_hi = -1.0, U_hi = -1.0;
    double lambda = 1.0, U = G0, lambda_star = -1.0;
    Finish finish = FINISH_NOT_CONVERGED;
    enum { INCREASE, BRACKET, DONE } next = INCREASE;

    if (G0 > 1.0) {
        // Decrease: find a factor with U <= 1.
        if (Is_Complete(result)) {
            lambda_hi = 1.0;
            U_hi = G0;
        }
        finish = FINISH_NO_FACTOR;
        next = DONE;
        for (int step = 0; step < MAX_STEPS; ++step) {
            lambda = U > 0.0 && lambda > 1.0 / U ? 0.9 / U : lambda / 2.0;
            U = Evaluate_At(&c, lambda);
            if (U <= 1.0) {
                if (U >= WINDOW_LO) {
                    finish = FINISH_CONVERGED;
                    lambda_star = lambda;
                    next = DONE;
                } else if (U_hi >= 0.0) {
                    lambda_lo = lambda;
                    U_lo = U;
                    next = BRACKET;
                } else {
                    next = INCREASE;
                }
                break;
            }
            if (Is_Complete(last) && U_hi > U) {
                lambda_hi = lambda;
                U_hi = U;
            }
        }
    }

    if (next == INCREASE) {
        // Increase: find a factor above the limit, or one in the window.
        lambda_lo = lambda;
        U_lo = U;
        lambda_hi = -1.0;
        next = DONE;
        finish = FINISH_NOT_CONVERGED;
        lambda_star = lambda_lo;
        for (int step = 0; step < MAX_STEPS; ++step) {
            double lambda_new;
            if (lambda_hi <= 0.0)
                lambda_new = U > 0.0 && 1.0 / U > lambda ? 1.1 / U : 2.0 * lambda;
            else
                lambda_new = 0.5 * (lambda_lo + lambda_hi);
            U = Evaluate_At(&c, lambda_new);
            lambda = lambda_new;
            if (U > 1.0) {
                if (Is_Complete(last)) {
                    lambda_hi = lambda_new;
                    U_hi = U;
                    next = BRACKET;
                    break;
                }
                lambda_hi = lambda_new;
            } else if (U > U_lo) {
                if (U >= WINDOW_LO) {
                    finish = FINISH_CONVERGED;
                    lambda_star = lambda_new;
                    break;
                }
                lambda_lo = lambda_new;
                U_lo = U;
            }
        }
        if (next != BRACKET && finish != FINISH_CONVERGED)
            lambda_star = lambda_lo;
    }

    if (next == BRACKET) {
        double root;
        const bool same_side = (U_lo - TARGET) * (U_hi - TARGET) > 0.0;
        if (!same_side && Brent(&c, lambda_lo, U_lo, lambda_hi, U_hi, &root)) {
            finish = FINISH_CONVERGED;
            lambda_star = root;
        } else {
            // Safeguarded regula falsi aimed at U = 1.
            finish = FINISH_NOT_CONVERGED;
            for (int step = 0; step < MAX_STEPS; ++step) {
                double t = (1.0 - U_lo) / (U_hi - U_lo);
                if (t < 0.02)
                    t = 0.02;
                if (t > 0.98)
                    t = 0.98;
                double lambda_new = lambda_lo + t * (lambda_hi - lambda_lo);
                if (lambda_new <= lambda_lo || lambda_new >= lambda_hi)
                    lambda_new = 0.5 * (lambda_lo + lambda_hi);
                U = Evaluate_At(&c, lambda_new);
                if (!Is_Complete(last) || U <= U_lo || U >= U_hi)
                    break;
                if (U <= 1.0) {
                    lambda_lo = lambda_new;
                    U_lo = U;
                } else {
                    lambda_hi = lambda_new;
                    U_hi = U;
                }
                if (In_Window(U_lo)) {
                    finish = FINISH_CONVERGED;
                    break;
                }
            }
            lambda_star = lambda_lo;
        }
    }

    // The record shows the partial forces of the real load: those of the first evaluation.
    if (finish != FINISH_NO_FACTOR && lambda_star > 0.0) {
        const double inv = 1.0 / lambda_star;
        const bool has_U = (result->flags & TSV_HAS_U) != 0;
        if (finish == FINISH_CONVERGED) {
            if (!has_U) {
                if (inv > 1.0) {
                    result->U = inv;
                    result->flags |= TSV_HAS_U;
                }
            } else if (result->U <= 1.0) {
                if (inv > result->U)
                    result->U = inv;
            } else if (inv > 1.0) {
                result->U = inv;
            }
        } else if (has_U && inv > result->U) {
            result->U = inv;
        }
    }
    if (result->U > 990000.0)
        printf("tsv: result->U > 0.99e6\n");
    if (count)
        *count = c.count;
    return 1;
}

int Solve_TSV(const TSV_Forces *forces, const TSV_Material *material, const TSV_Section *section,
              TSV_Result *result) {
    return _Solve_TSV_Traced(forces, material, section, result, nullptr, 0, nullptr);
}
