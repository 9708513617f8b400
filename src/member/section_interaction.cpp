// Interaction conditions. Values that cannot carry anything (a zero or negative strength, area,
// lever arm or thickness) are refused instead of dividing by zero. The values are in metres, so
// any positive value is a real section: an IPE 80 has A = 7.6e-4 m2.
#include "member/section_interaction.h"

#include <cmath>

namespace {

const double SQRT3 = 1.7320508075688772;

int _Fail(int code, double w, double u, double *U, double *failure) {
    if (U)
        *U = u != 0 ? w / u : 0;
    if (failure) {
        failure[0] = w;
        failure[1] = u;
    }
    return code;
}

} // namespace

// A zero b counts as positive, so a check under no moment still returns a positive limit moment.
double Transfer_Sign(double a, double b) {
    return b >= 0 ? fabs(a) : -fabs(a);
}

int Check_Section_Interaction(const int32_t *, double N, double M, double V, const double *c,
                              int condition, double *M_lim, int32_t *flag, double *U,
                              double *failure) {
    if (condition < 1 || condition > 5 || !c) {
        if (U)
            *U = 0;
        return -1;
    }
    const double f = c[4];
    // The negated comparison also catches NaN, which x <= 0 would let through.
    auto tiny = [](double x) { return !(x > 0); };
    // Divisors of each condition.
    bool bad = tiny(f);
    switch (condition) {
    case 1:
        bad = bad || tiny(c[0]) || tiny(c[1]) || tiny(c[2]);
        break;
    case 2:
        bad = bad || tiny(c[2]);
        break;
    case 3:
        bad = bad || tiny(c[0]) || tiny(c[1]);
        break;
    case 4:
        bad = bad || tiny(c[0]);
        break;
    default:
        bad = bad || tiny(c[0]) || tiny(c[1]);
        break;
    }
    if (bad) {
        if (U)
            *U = 0;
        return -1;
    }
    if (U)
        *U = -1.0;
    if (flag)
        *flag = 0;
    // These defaults survive the early returns below: codes 1 to 4 hand back the caller's own
    // moment as M_lim with flag 0, so the return code has to be read first.
    if (M_lim)
        *M_lim = M;
    const double aN = fabs(N), aM = fabs(M), aV = fabs(V);
    double lim = 0, rn = 0, rv = 0;
    switch (condition) {
    case 1: {
        const double n = aN / (f * c[0]);
        const double v = aV / (c[1] * c[2] * f / SQRT3);
        const double Mpl = f * c[3];
        // For v up to 0.33 the two branches meet at n = 0.1, where (1 - n) / 0.9 is 1; n = 0.55
        // leaves half of Mpl.
        if (n <= 0.1) {
            if (v > 1)
                return _Fail(2, v, 0.9, U, failure);
            lim = v <= 0.33 ? Mpl : (1 - 0.37 * v) * Mpl * 1.1363636363636365;
        } else {
            if (n > 1)
                return _Fail(1, n, 1, U, failure);
            if (v > 1)
                return _Fail(2, v, 0.9, U, failure);
            lim = v <= 0.33 ? (1 - n) * Mpl * 1.1111111111111112
                            : (1 - 0.33 * v - 0.89 * n) * Mpl * 1.25;
        }
        rn = n, rv = v;
        break;
    }
    case 2: {
        const double Ac = M >= 0 ? c[1] : c[0], At = M >= 0 ? c[0] : c[1];
        const double v = aV / (c[2] * f / SQRT3);
        if (v > 1)
            return _Fail(2, v, 1, U, failure);
        const double Aw = v > 0.33333 ? c[2] * sqrt(1 - v * v) : c[2];
        const double A = Aw + Ac + At, Npl = f * A;
        // c[0] and c[1] are not screened above and Aw falls to 0 at v = 1, so the total can still
        // vanish; the divisions by Npl and A need this guard.
        if (Npl <= 0)
            return -1;
        const double n = -N / Npl;
        if (fabs(n) > 1)
            return _Fail(3, n, 1, U, failure);
        const double at = At / A, ac = Ac / A, aw = Aw / A, a = 1 - 2 * ac, h = c[3];
        // Compression is positive in n here. The branches join without a step: the squared term is
        // 0 at n = a, and at n = 2 * at - 1 both neighbours give at * (aw + 2 * ac).
        if (a <= n)
            lim = Npl * h * (1 - n) * (aw / 2 + at);
        else if (n <= 2 * at - 1)
            lim = Npl * h * (1 + n) * (aw / 2 + ac);
        else
            lim = Npl * h * ((1 - n) * (aw / 2 + at) - (a - n) * (a - n) / (4 * aw));
        rn = fabs(n), rv = v;
        break;
    }
    case 3: {
        const double v = aV / (c[1] * f / SQRT3);
        double As = c[1], A = c[0];
        // Above a third of the shear capacity only the sheared area c[1] shrinks: v = 0.6 leaves
        // 0.8 of it, and A loses the other 0.2 * c[1].
        if (v > 0.33333) {
            if (v > 1)
                return _Fail(2, v, 1, U, failure);
            const double r = sqrt(1 - v * v);
            As = c[1] * r;
            A = c[0] + c[1] * (r - 1);
        }
        const double Npl = f * A, n = aN / Npl;
        if (n > 1)
            return _Fail(1, n, 1, U, failure);
        const double q = As / A, Mpl = Npl * c[2] * (2 - q) / 4;
        // (1 - q)^2 - 1 is negative, so the first form lowers Mpl. Both forms agree at n = q: for
        // q = 0.4 each gives 0.75 Mpl.
        lim = n <= q ? Mpl * (1 + n * n / ((1 - q) * (1 - q) - 1)) : Mpl * (1 - n) / (1 - q / 2);
        rn = n, rv = v;
        break;
    }
    case 4: {
        const double v = aV / (c[0] * f * 1.1547005383792517);
        if (v > 1)
            return _Fail(2, v, 1, U, failure);
        const double rho = v > 0.25 ? sqrt(1 - v * v) : 1;
        const double A = c[1] + 2 * rho * c[0], Npl = f * A, n = aN / Npl;
        if (n > 0.999)
            return _Fail(1, n, 1, U, failure);
        const double aw = c[1] / A, Mpl = Npl * (1 - aw) * c[2] / 4;
        // Up to n = aw the moment is not reduced. With aw = 0.2 and n = 0.6 the quotient is 0.5,
        // leaving 0.75 Mpl.
        const double MN = n <= aw ? Mpl : Mpl * (1 - pow((n - aw) / (1 - aw), 2));
        // 1e-6 turns c[5] from cm3 into m3, so the elastic cap comes out in kNm like MN.
        lim = fmin(MN, 1.25 * f * c[5] * 1e-6);
        rn = n, rv = v;
        break;
    }
    default: {
        const double v = aV / (c[0] * c[1] * f * 1.1547005383792517);
        if (v > 1)
            return _Fail(2, v, 1, U, failure);
        double Npl = M_PI * c[0] * c[1] * f;
        if (v > 0.25)
            Npl *= sqrt(1 - v * v);
        const double n = aN / Npl;
        if (n > 1)
            return _Fail(1, n, 1, U, failure);
        const double Mpl = Npl * c[0] / M_PI, m = aM / Mpl;
        if (m > 1)
            return _Fail(4, m, 1, U, failure);
        lim = fmin(Mpl * cos(n * M_PI / 2), 1.25 * f * c[5] * 1e-6);
        rn = n, rv = v;
        break;
    }
    }
    if (M_lim)
        *M_lim = Transfer_Sign(lim, M);
    double u = fabs(lim) > 0 ? aM / fabs(lim) : (aM > 0 ? 1e6 : 0);
    u = fmax(u, fmax(rn, rv));
    // An exceeded limit moment still returns 0 and shows in flag and U alone. U is at least the
    // axial and shear ratios, so n = 1 sets the flag even without a moment.
    if (flag && (fabs(lim) < aM || u >= 1))
        *flag = 1;
    if (U)
        *U = u;
    return 0;
}
