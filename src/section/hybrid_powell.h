// Powell's hybrid method for small systems of n nonlinear equations in n unknowns:
// the MINPACK hybrj/hybrd method with an iteration counter, a step-review call
// (flag 3), the trial point kept when a callback stops, and -1 during the
// difference Jacobian not stopping. Every argument is passed by address.
#pragma once

// Callback of the user-Jacobian forms: flag 1 evaluates f at x into fvec, flag 2 the
// Jacobian into fjac (column-major, leading dimension ldfjac), flag 3 reviews the step
// held in fvec, flag 0 monitors. A negative flag stops the solve and becomes info.
typedef void Hybrid_Powell_Function(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                                    int *flag);
// Callback of the difference forms: flags 1 and 2 evaluate f at x, flag 0 monitors.
typedef void Hybrid_Powell_Diff_Function(int *n, double *x, double *fvec, int *flag);

// Full form with a user Jacobian.
void Solve_Hybrid_Powell(Hybrid_Powell_Function *fcn, int *n, double *x, double *fvec,
                         double *fjac, int *ldfjac, double *xtol, int *maxfev, double *diag,
                         int *mode, double *factor, int *nprint, int *info, int *nfev, int *njev,
                         double *r, int *lr, double *qtf, double *wa1, double *wa2, double *wa3,
                         double *wa4, int *iter);
// Driver the engine calls: mode 2, scale 1, factor 100; lwa >= n(n+13)/2.
void Solve_Hybrid_Powell_Simple(Hybrid_Powell_Function *fcn, int *n, double *x, double *fvec,
                                double *fjac, int *ldfjac, double *tol, int *maxfev, int *info,
                                double *wa, int *lwa, int *iter);
// Full form with a forward-difference Jacobian (hybrd argument order, iter last).
void Solve_Hybrid_Powell_Diff(Hybrid_Powell_Diff_Function *fcn, int *n, double *x, double *fvec,
                              double *xtol, int *maxfev, int *ml, int *mu, double *epsfcn,
                              double *diag, int *mode, double *factor, int *nprint, int *info,
                              int *nfev, double *fjac, int *ldfjac, double *r, int *lr,
                              double *qtf, double *wa1, double *wa2, double *wa3, double *wa4,
                              int *iter);
// Difference driver: full Jacobian, mode 2, scale 1, factor 100; lwa >= n(3n+13)/2.
void Solve_Hybrid_Powell_Diff_Simple(Hybrid_Powell_Diff_Function *fcn, int *n, double *x,
                                     double *fvec, double *tol, int *maxfev, double *epsfcn,
                                     int *info, double *wa, int *lwa, int *iter);
