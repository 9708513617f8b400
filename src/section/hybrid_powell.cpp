// Powell's hybrid method over MINPACK's building blocks (cminpack). The driver loop
// is MINPACK's hybrj/hybrd with the engine's four changes: the evaluation limit is
// checked against an iteration counter, the user-Jacobian form lets the callback
// review each dogleg step (flag 3), a stop during a trial evaluation keeps the trial
// point, and -1 raised during the difference Jacobian does not stop the solve.
// No memory is taken: every array comes from the caller.
#include "section/hybrid_powell.h"

#include <cminpack.h>

#include <cmath>

namespace {

const double P1 = 0.1;
const double P5 = 0.5;
const double P001 = 0.001;
const double P0001 = 0.0001;

// One evaluation of f or of its Jacobian, whichever form the solve has.
struct Hybrid_Powell_Callback {
    Hybrid_Powell_Function *fcn;       // user-Jacobian form, or null
    Hybrid_Powell_Diff_Function *dfcn; // difference form, or null
    int ml, mu;                        // band of the difference Jacobian
    double epsfcn;                     // relative error of f (difference step)
};

void Call_Function(const Hybrid_Powell_Callback &cb, int *n, double *x, double *fvec, double *fjac,
                   int *ldfjac, int *flag) {
    if (cb.fcn)
        cb.fcn(n, x, fvec, fjac, ldfjac, flag);
    else
        cb.dfcn(n, x, fvec, flag);
}

// Forward-difference Jacobian at x (f at x in fvec) into fjac; wa1 and wa2 are scratch
// of n each. Unlike MINPACK's fdjac1 a flag of -1 from a difference evaluation does
// not stop; a flag below -1 does and is returned. x is restored in every case.
int Forward_Difference_Jacobian(Hybrid_Powell_Diff_Function *fcn, int *n, double *x,
                                const double *fvec, double *fjac, int ldfjac, int ml, int mu,
                                double epsfcn, double *wa1, double *wa2) {
    const int nn = *n;
    const double eps = sqrt(fmax(epsfcn, dpmpar(1)));
    const int msum = ml + mu + 1;
    if (msum >= nn) {
        for (int j = 0; j < nn; ++j) {
            const double temp = x[j];
            double h = eps * fabs(temp);
            if (h == 0.)
                h = eps;
            x[j] = temp + h;
            int flag = 2;
            fcn(n, x, wa1, &flag);
            x[j] = temp;
            if (flag < -1)
                return flag;
            for (int i = 0; i < nn; ++i)
                fjac[i + j * ldfjac] = (wa1[i] - fvec[i]) / h;
        }
        return 0;
    }
    // Banded: columns msum apart share one evaluation.
    for (int k = 0; k < msum; ++k) {
        for (int j = k; j < nn; j += msum) {
            wa2[j] = x[j];
            double h = eps * fabs(wa2[j]);
            if (h == 0.)
                h = eps;
            x[j] = wa2[j] + h;
        }
        int flag = 2;
        fcn(n, x, wa1, &flag);
        for (int j = k; j < nn; j += msum)
            x[j] = wa2[j];
        if (flag < -1)
            return flag;
        for (int j = k; j < nn; j += msum) {
            double h = eps * fabs(wa2[j]);
            if (h == 0.)
                h = eps;
            for (int i = 0; i < nn; ++i) {
                fjac[i + j * ldfjac] = 0.;
                if (i >= j - mu && i <= j + ml)
                    fjac[i + j * ldfjac] = (wa1[i] - fvec[i]) / h;
            }
        }
    }
    return 0;
}

// The driver loop shared by both forms. The caller has checked the input.
// nfev, njev and iter are set; returns info.
int Hybrid_Powell_Loop(const Hybrid_Powell_Callback &cb, int *n, double *x, double *fvec,
                       double *fjac, int *ldfjac, double xtol, int maxfev, double *diag, int mode,
                       double factor, int nprint, int *nfev, int *njev, double *r, int lr,
                       double *qtf, double *wa1, double *wa2, double *wa3, double *wa4, int *iter) {
    const int nn = *n;
    const int ld = *ldfjac;
    const double epsmch = dpmpar(1);
    int info = 0;
    int flag = 1;
    double delta = 0., xnorm = 0., pnorm = 0.;

    Call_Function(cb, n, x, fvec, fjac, ldfjac, &flag);
    *nfev = 1;
    if (flag < 0)
        return flag;
    double fnorm = enorm(nn, fvec);
    *iter = 1;
    int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;

    for (;;) {
        bool jeval = true;
        if (cb.fcn) {
            flag = 2;
            cb.fcn(n, x, fvec, fjac, ldfjac, &flag);
            ++*njev;
            if (flag < 0)
                return flag;
        } else {
            flag = Forward_Difference_Jacobian(cb.dfcn, n, x, fvec, fjac, ld, cb.ml, cb.mu,
                                               cb.epsfcn, wa1, wa2);
            const int msum = cb.ml + cb.mu + 1;
            *nfev += msum < nn ? msum : nn;
            if (flag < 0)
                return flag;
        }

        int ipvt_unused = 0;
        qrfac(nn, nn, fjac, ld, 0, &ipvt_unused, 1, wa1, wa2, wa3);

        if (*iter == 1) {
            if (mode != 2)
                for (int j = 0; j < nn; ++j)
                    diag[j] = wa2[j] != 0. ? wa2[j] : 1.;
            for (int j = 0; j < nn; ++j)
                wa3[j] = diag[j] * x[j];
            xnorm = enorm(nn, wa3);
            delta = factor * xnorm;
            if (delta == 0.)
                delta = factor;
        }

        // qtf = Q^T f.
        for (int i = 0; i < nn; ++i)
            qtf[i] = fvec[i];
        for (int j = 0; j < nn; ++j) {
            if (fjac[j + j * ld] == 0.)
                continue;
            double sum = 0.;
            for (int i = j; i < nn; ++i)
                sum += fjac[i + j * ld] * qtf[i];
            const double temp = -sum / fjac[j + j * ld];
            for (int i = j; i < nn; ++i)
                qtf[i] += fjac[i + j * ld] * temp;
        }
        // R packed by rows.
        for (int j = 0; j < nn; ++j) {
            int l = j;
            for (int i = 0; i < j; ++i) {
                r[l] = fjac[i + j * ld];
                l += nn - i - 1;
            }
            r[l] = wa1[j];
        }
        qform(nn, nn, fjac, ld, wa1);
        if (mode != 2)
            for (int j = 0; j < nn; ++j)
                diag[j] = fmax(diag[j], wa2[j]);

        for (;;) {
            if (nprint > 0 && (*iter - 1) % nprint == 0) {
                flag = 0;
                Call_Function(cb, n, x, fvec, fjac, ldfjac, &flag);
                if (flag < 0)
                    return flag;
            }

            dogleg(nn, r, lr, diag, qtf, delta, wa1, wa2, wa3);
            if (cb.fcn) {
                flag = 3;
                cb.fcn(n, x, wa1, fjac, ldfjac, &flag);
                if (flag < 0)
                    return flag;
            }
            for (int j = 0; j < nn; ++j) {
                wa1[j] = -wa1[j];
                wa2[j] = x[j] + wa1[j];
                wa3[j] = diag[j] * wa1[j];
            }
            pnorm = enorm(nn, wa3);
            if (*iter == 1)
                delta = fmin(delta, pnorm);

            flag = 1;
            Call_Function(cb, n, wa2, wa4, fjac, ldfjac, &flag);
            ++*nfev;
            if (flag < 0) {
                // The callback stopped at the trial point: that point is the result.
                for (int j = 0; j < nn; ++j) {
                    x[j] = wa2[j];
                    fvec[j] = wa4[j];
                }
                return flag;
            }
            const double fnorm1 = enorm(nn, wa4);

            double actred = -1.;
            if (fnorm1 < fnorm)
                actred = 1. - (fnorm1 / fnorm) * (fnorm1 / fnorm);
            // Predicted reduction from the linear model: qtf + R p.
            int l = 0;
            for (int i = 0; i < nn; ++i) {
                double sum = 0.;
                for (int j = i; j < nn; ++j)
                    sum += r[l++] * wa1[j];
                wa3[i] = qtf[i] + sum;
            }
            const double temp = enorm(nn, wa3);
            double prered = 0.;
            if (temp < fnorm)
                prered = 1. - (temp / fnorm) * (temp / fnorm);
            const double ratio = prered > 0. ? actred / prered : 0.;

            if (ratio < P1) {
                ncsuc = 0;
                ++ncfail;
                delta = P5 * delta;
            } else {
                ncfail = 0;
                ++ncsuc;
                if (ratio >= P5 || ncsuc > 1)
                    delta = fmax(delta, pnorm / P5);
                if (fabs(ratio - 1.) <= P1)
                    delta = pnorm / P5;
            }
            if (ratio >= P0001) {
                for (int j = 0; j < nn; ++j) {
                    x[j] = wa2[j];
                    wa2[j] = diag[j] * x[j];
                    fvec[j] = wa4[j];
                }
                xnorm = enorm(nn, wa2);
                fnorm = fnorm1;
                ++*iter;
            }
            ++nslow1;
            if (actred >= P001)
                nslow1 = 0;
            if (jeval)
                ++nslow2;
            if (actred >= P1)
                nslow2 = 0;

            if (delta <= xtol * xnorm || fnorm == 0.)
                return 1;
            if (*iter >= maxfev)
                info = 2;
            if (P1 * fmax(P1 * delta, pnorm) <= epsmch * xnorm)
                info = 3;
            if (nslow2 == 5)
                info = 4;
            if (nslow1 == 10)
                info = 5;
            if (info != 0)
                return info;
            if (ncfail == 2)
                break;

            // Broyden rank-one update of R, Q and qtf.
            for (int j = 0; j < nn; ++j) {
                double sum = 0.;
                for (int i = 0; i < nn; ++i)
                    sum += fjac[i + j * ld] * wa4[i];
                wa2[j] = (sum - wa3[j]) / pnorm;
                wa1[j] = diag[j] * (diag[j] * wa1[j] / pnorm);
                if (ratio >= P0001)
                    qtf[j] = sum;
            }
            int sing = 0;
            r1updt(nn, nn, r, lr, wa1, wa2, wa3, &sing);
            r1mpyq(nn, nn, fjac, ld, wa2, wa3);
            r1mpyq(1, nn, qtf, 1, wa2, wa3);
            jeval = false;
        }
    }
}

bool Scale_Refused(int n, const double *diag, int mode) {
    if (mode != 2)
        return false;
    for (int j = 0; j < n; ++j)
        if (diag[j] <= 0.)
            return true;
    return false;
}

} // namespace

// Solves f(x) = 0 with a user Jacobian. See the header for the arguments; the result
// code goes to info (0 refused, 1 converged, 2 iteration limit, 3 xtol too small,
// 4/5 slow progress, negative: the callback's stop flag).
void Solve_Hybrid_Powell(Hybrid_Powell_Function *fcn, int *n, double *x, double *fvec, double *fjac,
                         int *ldfjac, double *xtol, int *maxfev, double *diag, int *mode,
                         double *factor, int *nprint, int *info, int *nfev, int *njev, double *r,
                         int *lr, double *qtf, double *wa1, double *wa2, double *wa3, double *wa4,
                         int *iter) {
    *info = 0;
    *nfev = 0;
    *njev = 0;
    *iter = 0;
    const bool refused = *n <= 0 || *ldfjac < *n || *xtol < 0. || *maxfev <= 0 || *factor <= 0. ||
                         *lr < *n * (*n + 1) / 2 || Scale_Refused(*n, diag, *mode);
    if (!refused) {
        Hybrid_Powell_Callback cb = {fcn, nullptr, 0, 0, 0.};
        *info =
            Hybrid_Powell_Loop(cb, n, x, fvec, fjac, ldfjac, *xtol, *maxfev, diag, *mode, *factor,
                               *nprint, nfev, njev, r, *lr, qtf, wa1, wa2, wa3, wa4, iter);
    }
    if (*nprint > 0) {
        int flag = 0;
        fcn(n, x, fvec, fjac, ldfjac, &flag);
    }
}

// The engine's driver: mode 2 with unit scale, factor 100, no monitor. wa holds diag,
// qtf, four work vectors and R, in this order. A limit below 1 becomes 200 in the
// caller's variable; result 5 is reported as 4.
void Solve_Hybrid_Powell_Simple(Hybrid_Powell_Function *fcn, int *n, double *x, double *fvec,
                                double *fjac, int *ldfjac, double *tol, int *maxfev, int *info,
                                double *wa, int *lwa, int *iter) {
    *info = 0;
    *iter = 0;
    if (*n <= 0 || *ldfjac < *n || *tol < 0. || *lwa < *n * (*n + 13) / 2)
        return;
    if (*maxfev < 1)
        *maxfev = 200;
    const int nn = *n;
    for (int j = 0; j < nn; ++j)
        wa[j] = 1.;
    int mode = 2, nprint = 0, nfev = 0, njev = 0;
    int lr = nn * (nn + 1) / 2;
    double factor = 100.;
    Solve_Hybrid_Powell(fcn, n, x, fvec, fjac, ldfjac, tol, maxfev, wa, &mode, &factor, &nprint,
                        info, &nfev, &njev, &wa[6 * nn], &lr, &wa[nn], &wa[2 * nn], &wa[3 * nn],
                        &wa[4 * nn], &wa[5 * nn], iter);
    if (*info == 5)
        *info = 4;
}

// Solves f(x) = 0 with a forward-difference Jacobian (band ml/mu).
void Solve_Hybrid_Powell_Diff(Hybrid_Powell_Diff_Function *fcn, int *n, double *x, double *fvec,
                              double *xtol, int *maxfev, int *ml, int *mu, double *epsfcn,
                              double *diag, int *mode, double *factor, int *nprint, int *info,
                              int *nfev, double *fjac, int *ldfjac, double *r, int *lr, double *qtf,
                              double *wa1, double *wa2, double *wa3, double *wa4, int *iter) {
    *info = 0;
    *nfev = 0;
    *iter = 0;
    const bool refused = *n <= 0 || *xtol < 0. || *maxfev <= 0 || *ml < 0 || *mu < 0 ||
                         *factor <= 0. || *ldfjac < *n || *lr < *n * (*n + 1) / 2 ||
                         Scale_Refused(*n, diag, *mode);
    if (!refused) {
        Hybrid_Powell_Callback cb = {nullptr, fcn, *ml, *mu, *epsfcn};
        int njev = 0;
        *info =
            Hybrid_Powell_Loop(cb, n, x, fvec, fjac, ldfjac, *xtol, *maxfev, diag, *mode, *factor,
                               *nprint, nfev, &njev, r, *lr, qtf, wa1, wa2, wa3, wa4, iter);
    }
    if (*nprint > 0) {
        int flag = 0;
        fcn(n, x, fvec, &flag);
    }
}

// Difference driver: full Jacobian, mode 2 with unit scale, factor 100, no monitor.
// wa holds diag, qtf, four work vectors, R and the n x n Jacobian. A limit below 1
// becomes 200 and a negative epsfcn 0, both written back; result 5 is reported as 4.
void Solve_Hybrid_Powell_Diff_Simple(Hybrid_Powell_Diff_Function *fcn, int *n, double *x,
                                     double *fvec, double *tol, int *maxfev, double *epsfcn,
                                     int *info, double *wa, int *lwa, int *iter) {
    *info = 0;
    *iter = 0;
    if (*n <= 0 || *tol < 0. || *lwa < *n * (3 * *n + 13) / 2)
        return;
    if (*maxfev < 1)
        *maxfev = 200;
    if (*epsfcn < 0.)
        *epsfcn = 0.;
    const int nn = *n;
    for (int j = 0; j < nn; ++j)
        wa[j] = 1.;
    int ml = nn - 1, mu = nn - 1, mode = 2, nprint = 0, nfev = 0;
    int lr = nn * (nn + 1) / 2;
    int ldfjac = nn;
    double factor = 100.;
    Solve_Hybrid_Powell_Diff(fcn, n, x, fvec, tol, maxfev, &ml, &mu, epsfcn, wa, &mode, &factor,
                             &nprint, info, &nfev, &wa[6 * nn + lr], &ldfjac, &wa[6 * nn], &lr,
                             &wa[nn], &wa[2 * nn], &wa[3 * nn], &wa[4 * nn], &wa[5 * nn], iter);
    if (*info == 5)
        *info = 4;
}
