// Stand-in of the engine's hybrid Powell driver over MINPACK's hybrj
// (cminpack): only Solve_Hybrid_Powell_Simple, with the interface the engine
// calls. The full solver replaces this file.
#include "section/hybrid_powell.h"

#include <cminpack-1/cminpack.h>

#include <cstring>

#include "base/memory.h"

namespace {

// What the trampoline needs: the caller's callback and the point and values
// of the last evaluation, which a stop leaves in the caller's x and fvec
// (hybrj itself keeps its previous iterate).
struct Trampoline {
    Hybrid_Powell_Function *fcn;
    int n;
    double *x_last;
    double *f_last;
    int evaluations;
};

int Call_User(void *p, int n, const double *x, double *fvec, double *fjac, int ldfjac, int iflag) {
    Trampoline *t = (Trampoline *)p;
    memcpy(t->x_last, x, (size_t)n * sizeof(double));
    int nn = n, ld = ldfjac, flag = iflag;
    t->fcn(&nn, t->x_last, fvec, fjac, &ld, &flag);
    if (iflag == 1) {
        t->evaluations++;
        memcpy(t->f_last, fvec, (size_t)n * sizeof(double));
    }
    return flag < 0 ? flag : 0;
}

} // namespace

void Solve_Hybrid_Powell_Simple(Hybrid_Powell_Function *fcn, int *n, double *x, double *fvec,
                                double *fjac, int *ldfjac, double *tol, int *maxfev, int *info,
                                double *wa, int *lwa, int *iter) {
    *info = 0;
    *iter = 0;
    int nn = *n;
    if (nn <= 0 || *ldfjac < nn || *tol < 0 || *lwa < nn * (nn + 13) / 2)
        return;
    if (*maxfev < 1)
        *maxfev = 200;
    // Blocks of the work array: diag, qtf, wa1..wa4, r.
    double *diag = wa;
    double *qtf = wa + nn;
    double *wa1 = wa + 2 * nn, *wa2 = wa + 3 * nn, *wa3 = wa + 4 * nn, *wa4 = wa + 5 * nn;
    double *r = wa + 6 * nn;
    int lr = nn * (nn + 1) / 2;
    for (int i = 0; i < nn; i++)
        diag[i] = 1.0;
    // Up to the sizes the engine uses; larger systems get their own buffers.
    double x_small[16], f_small[16];
    double *x_last = x_small, *f_last = f_small;
    if (nn > 16) {
        x_last = (double *)Check_Allocation(
            Mem_Malloc(__FILE__, __LINE__, "powell", 2 * (size_t)nn * sizeof(double)));
        f_last = x_last + nn;
    }
    Trampoline t = {fcn, nn, x_last, f_last, 0};
    int nfev = 0, njev = 0;
    int result = hybrj(Call_User, &t, nn, x, fvec, fjac, *ldfjac, *tol, *maxfev, diag, 2, 100.0, 0,
                       &nfev, &njev, r, lr, qtf, wa1, wa2, wa3, wa4);
    if (result < 0) {
        memcpy(x, x_last, (size_t)nn * sizeof(double));
        memcpy(fvec, f_last, (size_t)nn * sizeof(double));
    }
    *info = result == 5 ? 4 : result;
    *iter = t.evaluations > 0 ? t.evaluations - 1 : 0;
    if (nn > 16) {
        Mem_Free(__FILE__, __LINE__, "powell", x_last);
    }
}
