// Limit load factor and equilibrium plane of the cross-section mask.
//
// Design notes. Every nonlinear solve goes through Solve_Hybrid_Powell_Simple with a
// callback of this module; a solve counts as successful only when its callback stopped
// it on its own residual test (stop flag -1, solver result -1, status 0). The callbacks
// read the running search from one process-wide state (mask, steel factor, tol^2,
// reference point, scale factors, target vector, direction basis, target utilisation);
// the mask and target pointers are cleared when a solve ends. Everything else lives on
// the stack: the searches take no heap memory.
#include "section/mask_limit.h"

#include "section/hybrid_powell.h"
#include "section/mask_internal.h"
#include "section/mask_state.h"
#include "section/mask_values.h"

#include <cmath>
#include <initializer_list>

namespace {

// One solve at a time can use this state: a callback receives only the solver's arguments, so
// whatever else it needs must be set here before Solve is called.
struct Search_State {
    Cross_Section_Mask *mask;
    double steel_factor;
    double tol2;
    double y_r, z_r;
    double scale[4]; // s_N, s_M, s_M, s_B of the equilibrium residuals
    // Points into a local array of the function that runs the solve, so it must be cleared before
    // that function returns.
    const double *target;
    double basis[4][4];
    // Cleared by the direction searches whenever they set a new target; the first callback request
    // then builds the basis from it.
    bool basis_built;
    double target_utilisation;
    long evaluations, tangents;
    bool counting;
};

// The same start values are repeated in _Reset_Mask_Search_State, so a new or reordered field has
// to be changed in both places.
Search_State S = {nullptr, 1.,  1e-8, 0., 0.,   {1., 1., 1., 1.}, nullptr, {},
                  false,   1.0, 0,    0,  false};

// Used when a caller passes null options: residual tolerance 1e-4 and at most 100 function
// evaluations per solve.
const Mask_Search_Options Default_Options = {1e-4, 100};

void Count_Evaluation() {
    if (S.counting)
        S.evaluations++;
}
void Count_Tangent() {
    if (S.counting)
        S.tangents++;
}

double Dot(const double *a, const double *b, int n) {
    double s = 0.;
    for (int i = 0; i < n; i++)
        s += a[i] * b[i];
    return s;
}

// x = (-eps0, kappa cos, kappa sin, w) and back.
void Plane_To_Variables(const Polar_Strain_Plane &p, double *x) {
    // The flipped sign of eps0 has a counterpart in both tangent-based Jacobians, where column 0
    // is multiplied by -1. Change them together.
    x[0] = -p.eps0;
    x[1] = p.kappa * cos(p.theta);
    x[2] = p.kappa * sin(p.theta);
    x[3] = p.w;
}
// Kappa comes back non-negative and theta in 0 to 2 pi. For example x[1] = 0, x[2] = -0.002 gives
// kappa 0.002 and theta 3 pi / 2. Zero curvature has no direction, so theta is set to 0. A
// three-variable search has no warping part and gets w = 0.
Polar_Strain_Plane Variables_To_Plane(const double *x, int n) {
    Polar_Strain_Plane p;
    p.eps0 = -x[0];
    p.kappa = sqrt(x[1] * x[1] + x[2] * x[2]);
    p.theta = p.kappa > 0. ? atan2(x[2], x[1]) : 0.;
    if (p.theta < 0.)
        p.theta += 2. * M_PI;
    p.w = n == 4 ? x[3] : 0.;
    return p;
}

// (N, My', Mz', B) about the reference point of the search.
void Shift(const double *in, double *out) {
    out[0] = in[0];
    // Moves the moment to the reference point: with N = 100, z_r = 0.2 and My = 50 the shifted
    // moment is 30. A force N acting exactly at (y_r, z_r) ends up with no moment at all.
    out[1] = in[1] - S.z_r * in[0];
    out[2] = in[2] + S.y_r * in[0];
    out[3] = in[3];
}

// Scales the strain state linearly and keeps theta. A negative g gives a negative kappa, which
// Plane_To_Variables turns into the opposite direction.
Polar_Strain_Plane Scaled_Plane(const Polar_Strain_Plane &p, double g) {
    return Polar_Strain_Plane{p.theta, p.eps0 * g, p.kappa * g, p.w * g};
}

// The returned value counts only when ok is set; Limit_Plane_Callback puts the target utilisation
// in its place otherwise.
double Utilisation(const Polar_Strain_Plane &p, bool *ok) {
    Strain_Utilisation u;
    *ok = Calc_Mask_Strain_Utilisation(S.mask, &p, &u) != 0;
    return u.utilisation;
}

// Load factor of resultants R for the load F: (F.R)/(F.F), capped at 1e10.
double Projected_Factor(const double *F, const double *R, int n) {
    const double ff = Dot(F, F, n), fr = Dot(F, R, n);
    // Tested before the division, so a zero load (0 >= 0) returns the cap instead of dividing by
    // zero. Ordinary case: F = (2, 0, 0) and R = (3, 0, 0) give 6 / 4 = 1.5.
    if (fabs(fr) >= 1e10 * ff)
        return 1e10;
    return fr / ff;
}

// Unit vector of the shifted resultants over n components; a zero vector points along
// +N or -N as the caller says.
double Direction_Of(const double *R, int n, bool positive, double *e) {
    // The length goes back to the caller because the derivative of a unit vector divides by it; a
    // length of 0 tells the caller to leave that part out.
    const double len = sqrt(Dot(R, R, n));
    for (int i = 0; i < 4; i++)
        e[i] = 0.;
    if (len > 0.) {
        for (int i = 0; i < n; i++)
            e[i] = R[i] / len;
    } else {
        e[0] = positive ? 1. : -1.;
    }
    return len;
}

// ---------------------------------------------------------------------------
// Direction search on strain planes

void Limit_Plane_Callback(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *flag) {
    // The residuals are the components of the unit resultant vector along the basis rows
    // perpendicular to the load, followed by T - u. They vanish when the resultants are parallel
    // to the load at the target utilisation. The opposite sense satisfies them too, which is why
    // the callers also check the sign of the load factor. Requests other than 1 (residuals) and 2
    // (Jacobian) are ignored.
    if (*flag != 1 && *flag != 2)
        return;
    // Without warping there are three variables, two direction residuals and the utilisation, and
    // B is left out of every product.
    const int nn = *n, comps = nn == 4 ? 4 : 3, dirs = nn - 1;
    if (!S.basis_built)
        Build_Load_Direction_Basis(nullptr);
    const double T = S.target_utilisation;
    const Polar_Strain_Plane plane = Variables_To_Plane(x, nn);
    Count_Evaluation();
    bool ok;
    double u = Utilisation(plane, &ok);
    if (!ok)
        u = T;
    Mask_Resultants r;
    Calc_Mask_Resultants(S.mask, &plane, S.steel_factor, &r);
    double R[4];
    // Reads the struct as an array, so N, My, Mz and B must stay four consecutive doubles in this
    // order.
    Shift(&r.N, R);
    double e[4];
    const double len = Direction_Of(R, comps, plane.eps0 >= 0., e);
    double f[4];
    for (int i = 0; i < dirs; i++)
        f[i] = Dot(e, S.basis[i + 1], comps);
    f[dirs] = T - u;
    if (*flag == 1) {
        for (int i = 0; i < nn; i++)
            fvec[i] = f[i];
        // Compares squares, so no root is needed. Setting the flag to -1 ends the solve, and the
        // calling search turns that into status 0.
        if (Dot(f, f, nn) <= S.tol2)
            *flag = -1;
        return;
    }
    const int ld = *ldfjac;
    // Cleared first because a failing tangent returns early, and because the direction rows are
    // not filled when the resultants vanish. Storage is by columns: entry (i, j) is at i + j * ld.
    for (int j = 0; j < nn; j++)
        for (int i = 0; i < nn; i++)
            fjac[i + j * ld] = 0.;
    Count_Tangent();
    Stress_Resultants t;
    if (!Calc_Mask_Resultants_Tangent(S.mask, &plane, S.steel_factor, &t))
        return;
    for (int j = 0; j < nn; j++) {
        double dR[4];
        // The tangent holds the derivatives of the four resultants for variable j from index 4 + 4
        // * j on. They are shifted like the resultants, since the shift is linear.
        Shift(&t.v[4 + 4 * j], dR);
        const double sign = j == 0 ? -1. : 1.;
        const double edR = Dot(e, dR, comps);
        for (int i = 0; i < dirs && len > 0.; i++)
            fjac[i + j * ld] = sign * (Dot(S.basis[i + 1], dR, comps) - edR * f[i]) / len;
        // Derivative of b.R/|R| for a basis row b: (b.dR - (e.dR)(b.e)) / |R|, where b.e is the
        // residual f[i] already computed.
        double xm[4] = {x[0], x[1], x[2], nn == 4 ? x[3] : 0.}, xp[4];
        for (int k = 0; k < 4; k++)
            xp[k] = xm[k];
        xm[j] -= 0.001;
        xp[j] += 0.001;
        bool okm, okp;
        const double um = Utilisation(Variables_To_Plane(xm, nn), &okm);
        const double up = Utilisation(Variables_To_Plane(xp, nn), &okp);
        // Central difference over 0.002, hence the factor 500. The order is minus before plus
        // because the residual is T - u: with u = 0.9 below and 1.1 above, the entry is -100. A
        // side that cannot be evaluated counts as T.
        fjac[dirs + j * ld] = ((okm ? um : T) - (okp ? up : T)) * 500.;
    }
}

// ---------------------------------------------------------------------------
// Direction search on ultimate strain states

// f over (N, My', Mz') for the state (angle, t); 0 when it cannot be evaluated.
int Ultimate_Residual(double t, double angle, double *f) {
    const Ultimate_Strain_State state = {angle, t};
    Mask_Resultants r;
    Count_Evaluation();
    if (!Calc_Ultimate_State_Resultants(S.mask, &state, S.steel_factor, &r)) {
        f[0] = f[1] = 0.;
        return 0;
    }
    double R[4], e[4];
    Shift(&r.N, R);
    // At vanishing resultants the upper part of the range of t, from 16 on, stands for +N and the
    // lower part for -N.
    Direction_Of(R, 3, t >= 16., e);
    f[0] = Dot(e, S.basis[1], 3);
    f[1] = Dot(e, S.basis[2], 3);
    return 1;
}

// The variables are t first and the angle second, the reverse of the field order in
// Ultimate_Strain_State. Only N and the two moments enter the two residuals; B plays no part here.
void Ultimate_State_Callback(int *, double *x, double *fvec, double *fjac, int *ldfjac, int *flag) {
    const double t = x[0], angle = x[1];
    if (*flag == 1 || *flag == 2) {
        if (!S.basis_built)
            Build_Load_Direction_Basis(nullptr);
    }
    if (*flag == 1) {
        Ultimate_Residual(t, angle, fvec);
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= S.tol2)
            *flag = -1;
    } else if (*flag == 2) {
        const int ld = *ldfjac;
        double f0[2], fm[2], ap[2], am[2];
        // The single & evaluates all four states even after a failure. If one of them fails, the
        // whole Jacobian is set to zero instead of mixing valid and invalid differences.
        const int ok = Ultimate_Residual(t, angle, f0) & Ultimate_Residual(t - 0.001, angle, fm) &
                       Ultimate_Residual(t, angle + 0.001, ap) &
                       Ultimate_Residual(t, angle - 0.001, am);
        for (int i = 0; i < 2; i++) {
            // Backward difference in t over 0.001, central difference in the angle over 0.002. For
            // example f0 = 0.02 and fm = 0.01 give a slope of 10 per unit of t.
            fjac[i] = ok ? (f0[i] - fm[i]) * 1000. : 0.;
            fjac[i + ld] = ok ? (ap[i] - am[i]) * 500. : 0.;
        }
    } else if (*flag == 3) {
        // Keep the step inside an ellipse: s in t (smaller near the ends), 0.35 rad.
        double s = 2.;
        // The ends of the range are t = 0 and t = 33. At t = 1 the distance is 1 and s becomes
        // 0.5; at t = 31 the distance is 2 and s becomes 1. The lower bound of 0.5 keeps the
        // search moving at the ends themselves.
        if (!(t > 3. && t < 30.)) {
            const double d = t <= 3. ? fabs(t) : 33. - t;
            s = fmin(fmax(d / 2., 0.5), 2.);
        }
        const double q = (fvec[0] / s) * (fvec[0] / s) + (fvec[1] / 0.35) * (fvec[1] / 0.35);
        // On this request fvec holds the proposed step. Both parts are divided by the same number,
        // so its direction is kept: at t = 1 a step of (1, 0) gives q = 4 and is halved to 0.5.
        if (q > 1.) {
            const double r = sqrt(q);
            fvec[0] /= r;
            fvec[1] /= r;
        }
    }
}

// ---------------------------------------------------------------------------
// Equilibrium plane

void Equilibrium_Callback(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *flag) {
    // Compares scaled resultants with the target, which Find_Mask_Equilibrium_Plane has already
    // shifted and scaled. Both sides must use the same reference point and scale factors, so
    // neither may change during a solve.
    if (*flag != 1 && *flag != 2)
        return;
    const int nn = *n;
    const Polar_Strain_Plane plane = Variables_To_Plane(x, nn);
    const double sc[4] = {S.scale[0], S.scale[1], S.scale[2], S.scale[3]};
    if (*flag == 1) {
        Count_Evaluation();
        Mask_Resultants r;
        double f[4] = {0., 0., 0., 0.};
        if (Calc_Mask_Resultants(S.mask, &plane, S.steel_factor, &r)) {
            double R[4];
            Shift(&r.N, R);
            for (int i = 0; i < nn; i++)
                f[i] = sc[i] * R[i] - S.target[i];
        }
        for (int i = 0; i < nn; i++)
            fvec[i] = f[i];
        if (Dot(f, f, nn) <= S.tol2)
            *flag = -1;
        return;
    }
    const int ld = *ldfjac;
    if (nn == 3)
        Count_Tangent();
    Stress_Resultants t;
    const int ok = Calc_Mask_Resultants_Tangent(S.mask, &plane, S.steel_factor, &t);
    for (int j = 0; j < nn; j++) {
        double dR[4];
        Shift(&t.v[4 + 4 * j], dR);
        const double sign = j == 0 ? -1. : 1.;
        // The row scale is the one used for the residual, and the sign of column 0 accounts for
        // x[0] = -eps0. The target is constant and adds nothing.
        for (int i = 0; i < nn; i++)
            fjac[i + j * ld] = ok ? sign * sc[i] * dR[i] : 0.;
    }
}

// Runs one solve of n variables from x; returns the solver result.
int Solve(Hybrid_Powell_Function *callback, int n, double *x, double *fvec,
          const Mask_Search_Options &o, int *iterations) {
    // Sized for four variables at most: the solver is given n(n + 13) / 2 work values, which is 34
    // for n = 4.
    double fjac[16], wa[40];
    int nn = n, ld = n, maxfev = o.max_iterations, info = 0, lwa = n * (n + 13) / 2, iter = 0;
    // The solver's own step tolerance is a thousand times tighter than the residual tolerance, so
    // that the callback's test normally ends the solve first.
    double xtol = 0.001 * o.tol;
    // The callers compute the reported residual from fvec, so it has to be defined even if the
    // solver returns before the first evaluation.
    for (int i = 0; i < n; i++)
        fvec[i] = 0.;
    Solve_Hybrid_Powell_Simple(callback, &nn, x, fvec, fjac, &ld, &xtol, &maxfev, &info, wa, &lwa,
                               &iter);
    *iterations = iter;
    return info;
}

// Reference point, reference magnitudes and load scale of a limit search.
struct Preparation {
    double y_r, z_r;
    // Reference magnitudes of N, My', Mz' and B: the larger of the load's own part and what a
    // probe state of the section reaches.
    double ref[4];
    // The searches run on s * F, so a load factor found there has to be multiplied by s to apply
    // to F.
    double s;
};

void Prepare_Search(Cross_Section_Mask *mask, const double *F, double steel, bool warping,
                    Preparation *p) {
    // The shared reference point is zero during the probes and is put back at the end; the new
    // point is handed over only through p.
    const double keep_y = S.y_r, keep_z = S.z_r;
    S.y_r = S.z_r = 0.;
    p->y_r = p->z_r = 0.;
    // The two ends of the ultimate states: t = 33 for a positive N, otherwise t = 0.
    const Ultimate_Strain_State uniform = {0., F[0] > 0. ? 33. : 0.};
    Mask_Resultants R;
    const bool have_uniform = Calc_Ultimate_State_Resultants(mask, &uniform, steel, &R) != 0;
    // Puts the reference point where the resultant of the uniform state acts, so that its shifted
    // moments vanish. N = -1000, My = -50, Mz = 20 gives z_r = 0.05 and y_r = 0.02. The test keeps
    // a tiny N from producing a huge lever arm; the point then stays at the origin.
    if (have_uniform && fabs(R.N) > 1e-6 * sqrt(R.My * R.My + R.Mz * R.Mz)) {
        p->z_r = R.My / R.N;
        p->y_r = -R.Mz / R.N;
    }
    p->ref[0] = fabs(F[0]);
    p->ref[3] = fabs(F[3]);
    if (have_uniform) {
        p->ref[0] = fmax(p->ref[0], fabs(R.N));
        p->ref[3] = fmax(p->ref[3], fabs(R.B));
    }
    if (warping) {
        // Pure warping with w opposite in sign to B, scaled to utilisation 1: if w = -10 has
        // utilisation 4, the reference value comes from w = -2.5.
        Polar_Strain_Plane w = {0., 0., 0., F[3] >= 0. ? -10. : 10.};
        Strain_Utilisation u;
        if (Calc_Mask_Strain_Utilisation(mask, &w, &u) && u.utilisation > 0.)
            w = Scaled_Plane(w, 1. / u.utilisation);
        Mask_Resultants rw;
        if (Calc_Mask_Resultants(mask, &w, steel, &rw))
            p->ref[3] = fmax(p->ref[3], fabs(rw.B));
    }
    const double My = F[1] - p->z_r * F[0], Mz = F[2] + p->y_r * F[0];
    p->ref[1] = fabs(My);
    p->ref[2] = fabs(Mz);
    // Bending probe at t = 12 on the side given by the sign of the moment. Its moment is shifted
    // to the new reference point before the comparison, as My is.
    const Ultimate_Strain_State by = {My < 0. ? -M_PI / 2. : M_PI / 2., 12.};
    if (Calc_Ultimate_State_Resultants(mask, &by, steel, &R))
        p->ref[1] = fmax(p->ref[1], fabs(R.My - p->z_r * R.N));
    const Ultimate_Strain_State bz = {Mz < 0. ? 0. : M_PI, 12.};
    if (Calc_Ultimate_State_Resultants(mask, &bz, steel, &R))
        p->ref[2] = fmax(p->ref[2], fabs(R.Mz + p->y_r * R.N));
    // Lengthens very small loads to a thousandth of the reference magnitude. With a reference norm
    // of 5000, rho is 5 and a load of length 0.5 gets s = 10. The factor stops at 1e6, which also
    // keeps a zero load out of the division.
    const double rho = 0.001 * sqrt(Dot(p->ref, p->ref, 4));
    const double len = sqrt(Dot(F, F, 4));
    if (rho <= len)
        p->s = 1.;
    else if (1e6 * len <= rho)
        p->s = 1e6;
    else
        p->s = rho / len;
    S.y_r = keep_y;
    S.z_r = keep_z;
}

// Must run before the function owning the target array returns. The other settings stay and are
// overwritten by the next search that needs them.
void End_Solve() {
    S.mask = nullptr;
    S.target = nullptr;
}

// Start plane of the load-factor iteration from the points found so far.
struct Bracket_Point {
    // A negative lambda marks the point as not found yet; u is the utilisation of the plane in
    // equilibrium with lambda times the load.
    double lambda, u;
    Polar_Strain_Plane plane;
    double residual;
};

} // namespace

void _Reset_Mask_Search_State(void) {
    S = Search_State{nullptr, 1.,  1e-8, 0., 0.,   {1., 1., 1., 1.}, nullptr, {},
                     false,   1.0, 0,    0,  false};
}

void Reset_Mask_Search_Counters(void) {
    S.evaluations = S.tangents = 0;
}

void Get_Mask_Search_Counters(long *evaluations, long *tangents) {
    if (evaluations)
        *evaluations = S.evaluations;
    if (tangents)
        *tangents = S.tangents;
}

// Returns the previous setting so that a caller can restore it. The counters keep their values
// when counting is switched off.
int Set_Mask_Search_Counting(int on) {
    const int previous = S.counting ? 1 : 0;
    S.counting = on != 0;
    return previous;
}

// Row 0 is the unit load vector and rows 1 to 3 complete it to an orthonormal basis by
// Gram-Schmidt. A null vector means the target of the running search; a missing or zero target is
// replaced by +N.
void Build_Load_Direction_Basis(const double *vector) {
    const double *v = vector ? vector : S.target;
    double u0[4] = {1., 0., 0., 0.};
    const double len = v ? sqrt(Dot(v, v, 4)) : 0.;
    if (len > 0.)
        for (int i = 0; i < 4; i++)
            u0[i] = v[i] / len;
    // Leave out the axis most parallel to u0 (ties: axis 3 over 2, then 1 and 0 only when
    // strictly better).
    int k = 2;
    // 1 - u0[i]^2 is the squared length of what remains of axis i perpendicular to u0. Dropping
    // the smallest keeps the other three well away from linear dependence. For u0 = (0.6, 0.8, 0,
    // 0) axis 1 has 0.36 and is dropped.
    double best = fabs(1. - u0[2] * u0[2]);
    if (fabs(1. - u0[3] * u0[3]) <= best) {
        k = 3;
        best = fabs(1. - u0[3] * u0[3]);
    }
    for (int axis : {1, 0}) {
        const double d = fabs(1. - u0[axis] * u0[axis]);
        if (d < best) {
            k = axis;
            best = d;
        }
    }
    for (int i = 0; i < 4; i++)
        S.basis[0][i] = u0[i];
    int row = 1;
    // Axes are taken in ascending order, so for a load without B axis 3 ends up in row 3 and the
    // three-component searches need only rows 1 and 2.
    for (int j = 0; j < 4; j++) {
        if (j == k)
            continue;
        double w[4];
        // Axis j minus its part along u0; the next loop removes the parts along the rows already
        // built. For u0 = (0.6, 0.8, 0, 0) and j = 0 this is (0.64, -0.48, 0, 0), which normalises
        // to (0.8, -0.6, 0, 0).
        for (int i = 0; i < 4; i++)
            w[i] = (i == j ? 1. : 0.) - u0[j] * u0[i];
        for (int r = 1; r < row; r++) {
            const double d = Dot(w, S.basis[r], 4);
            for (int i = 0; i < 4; i++)
                w[i] -= d * S.basis[r][i];
        }
        const double n = sqrt(Dot(w, w, 4));
        for (int i = 0; i < 4; i++)
            S.basis[row][i] = n > 1e-12 ? w[i] / n : (i == j ? 1. : 0.);
        row++;
    }
    S.basis_built = true;
}

// Gives the live shared array, not a copy: the next build changes what the caller sees.
const double (*Get_Load_Direction_Basis(void))[4] {
    return S.basis;
}

// Writes the angle to out[0] and t to out[1]. A linear 2 x 2 moment-curvature relation gives the
// angle, and a walk in t then corrects a start whose resultants point too far from the load. It
// does not touch the shared search state.
int Estimate_Mask_Ultimate_State(Cross_Section_Mask *mask, const double *F, double *out,
                                 double steel_factor, double y_r, double z_r) {
    if (!mask || !out || !F)
        return 0;
    const double N = F[0], My = F[1] - z_r * F[0], Mz = F[2] + y_r * F[0];
    const double M = sqrt(My * My + Mz * Mz);
    double t0 = 16.;
    if (N != 0. || M != 0.) {
        // M is not negative, so phi runs from -15 to 15 and pure bending gives t0 = 16. N = -M
        // gives phi = -7.5 and t0 = 8.5; N = M gives 7.5, which is above 4 and therefore t0 = 20.
        const double phi = atan2(N, M) * 30. / M_PI;
        t0 = 16. + phi;
        if (phi > 4.)
            t0 = 20.;
        if (phi < -15.)
            t0 = 1.;
    }
    // Probes: bending about each axis at t0 give the stiffness coefficients.
    auto probe = [&](double angle, double *a_y, double *a_z, bool cosine) {
        const Ultimate_Strain_State s = {angle, t0};
        Mask_Resultants R;
        Polar_Strain_Plane p;
        if (!Calc_Ultimate_State_Resultants(mask, &s, steel_factor, &R) ||
            !Calc_Ultimate_State_Plane(mask, &s, &p) || p.kappa == 0.)
            return false;
        // Curvature component along the probed direction, with its sign. The probes use multiples
        // of 90 degrees that make the sine or cosine +1 or -1, so with kappa not zero the division
        // is defined.
        const double d = (cosine ? cos(angle) : sin(angle)) * p.kappa;
        *a_y = (R.My - z_r * R.N) / d;
        *a_z = (R.Mz + y_r * R.N) / d;
        return true;
    };
    double a11, a21, a12, a22;
    // Each probe fills one column of the relation between curvatures and shifted moments, on the
    // side where the load's moment acts. A failed probe leaves a unit column, so the system can
    // still be solved.
    if (!probe(Mz < 0. ? 0. : M_PI, &a11, &a21, true)) {
        a11 = 1.;
        a21 = 0.;
    }
    if (!probe(My < 0. ? -M_PI / 2. : M_PI / 2., &a12, &a22, false)) {
        a12 = 0.;
        a22 = 1.;
    }
    const double det = a11 * a22 - a21 * a12;
    double angle0 = 0.;
    if (det != 0.) {
        // Cramer's rule for the curvature components; only their ratio matters, as it fixes the
        // angle.
        const double ky = (a22 * My - a12 * Mz) / det, kz = (a11 * Mz - a21 * My) / det;
        if (ky != 0. || kz != 0.)
            angle0 = atan2(kz, ky);
    } else if (M != 0.) {
        // With a singular system the moment direction turned by 90 degrees serves instead. It
        // agrees with the probes: a positive My alone gives pi / 2, a positive Mz alone gives pi.
        angle0 = atan2(Mz, My) + M_PI / 2.;
    }
    // Cosine between the load and the state's resultants.
    auto cosine = [&](double t) {
        const Ultimate_Strain_State s = {angle0, t};
        Mask_Resultants R;
        if (!Calc_Ultimate_State_Resultants(mask, &s, steel_factor, &R))
            return -2.;
        const double fr = F[0] * R.N + F[1] * R.My + F[2] * R.Mz;
        const double ff = F[0] * F[0] + F[1] * F[1] + F[2] * F[2];
        const double rr = R.N * R.N + R.My * R.My + R.Mz * R.Mz;
        // -2 lies below every real cosine, so a state that cannot be evaluated, or a zero vector,
        // loses each comparison.
        return ff > 0. && rr > 0. ? fr / sqrt(ff * rr) : -2.;
    };
    double t = t0;
    const double c0 = cosine(t0);
    // Only a start more than 60 degrees off the load direction is improved. The better neighbour
    // half a unit away sets the direction of the walk.
    if (c0 < 0.5) {
        const double step = N > 0. ? 0.5 : -0.5;
        auto inside = [](double x) { return x >= 0. && x <= 33.; };
        // Outside 0 to 33 the neighbour takes the value of t0 itself and so cannot count as an
        // improvement.
        const double cp = inside(t0 + step) ? cosine(t0 + step) : c0;
        const double cm = inside(t0 - step) ? cosine(t0 - step) : c0;
        const double dir = cp >= cm ? step : -step;
        double best = fmax(cp, cm);
        if (best > c0) {
            t = t0 + dir;
            // Each step needs a strictly better cosine, so the walk ends at the first state that
            // brings no gain or at the end of the range.
            while (inside(t + dir)) {
                const double c = cosine(t + dir);
                if (c <= best)
                    break;
                best = c;
                t += dir;
            }
        }
    }
    out[0] = angle0;
    out[1] = t;
    return 1;
}

// Solves for the plane whose resultants are parallel to F at the given utilisation. Flag 1 takes
// result->plane as the start and leaves out the estimate. The load factor may come out negative
// even on success, so callers must check it.
int Find_Mask_Limit_Plane(Cross_Section_Mask *mask, const double *F,
                          const Mask_Search_Options *options, double steel_factor, double y_r,
                          double z_r, Mask_Limit_Result *result, int flags, double target) {
    if (!result)
        return 0;
    result->status = 1;
    if (!mask || !F)
        return 0;
    const Mask_Search_Options o = options ? *options : Default_Options;
    // Restored after the solve, so the requested utilisation does not stay behind in the shared
    // state.
    const double keep_target = S.target_utilisation;
    S.tol2 = o.tol * o.tol;
    S.target_utilisation = target;
    S.mask = mask;
    S.steel_factor = steel_factor;
    S.y_r = y_r;
    S.z_r = z_r;
    double Ft[4];
    Shift(F, Ft);
    S.target = Ft;
    // The basis belongs to the previous target; without this the callback would measure against
    // the old load direction.
    S.basis_built = false;
    Update_Mask(mask, 0);
    const bool warping = Has_Mask_Warping(mask) != 0;

    if (!(flags & 1)) {
        // A zero plane remains the start if the estimated state cannot be turned into a plane.
        result->plane = Polar_Strain_Plane{};
        double start[2];
        Estimate_Mask_Ultimate_State(mask, F, start, steel_factor, y_r, z_r);
        const Ultimate_Strain_State s = {start[0], start[1]};
        Polar_Strain_Plane p;
        if (Calc_Ultimate_State_Plane(mask, &s, &p)) {
            p.w = 0.;
            result->plane = p;
            if (warping && F[3] != 0.) {
                // Least-squares steps between a pure warping plane and the start plane.
                Polar_Strain_Plane prev = {0., 0., 0., F[3] >= 0. ? -10. : 10.};
                Strain_Utilisation u;
                if (Calc_Mask_Strain_Utilisation(mask, &prev, &u) && u.utilisation > 0.)
                    prev = Scaled_Plane(prev, target / u.utilisation);
                Mask_Resultants rp;
                Calc_Mask_Resultants(mask, &prev, steel_factor, &rp);
                // Allows at most ten updates. Each one scales the current plane to the target
                // utilisation, then replaces it by the combination of the last two scaled planes
                // whose summed resultants come closest to F.
                for (int counter = 11;;) {
                    if (!Calc_Mask_Strain_Utilisation(mask, &result->plane, &u) ||
                        u.utilisation <= 0.)
                        break;
                    const Polar_Strain_Plane cur =
                        Scaled_Plane(result->plane, target / u.utilisation);
                    if (--counter == 0)
                        break;
                    Mask_Resultants rc;
                    Calc_Mask_Resultants(mask, &cur, steel_factor, &rc);
                    const double *a = &rp.N, *c = &rc.N;
                    const double aa = Dot(a, a, 4), ac = Dot(a, c, 4), cc = Dot(c, c, 4);
                    const double af = Dot(a, F, 4), cf = Dot(c, F, 4);
                    // Determinant of the normal equations, zero when the two resultant vectors are
                    // parallel; the plane reached so far is then kept.
                    const double det = aa * cc - ac * ac;
                    if (det == 0.)
                        break;
                    // Example: a = (1, 0, 0, 0), c = (0, 0, 0, 2) and F = (3, 0, 0, 4) give det =
                    // 4, alpha = 3 and beta = 2, and 3a + 2c is F.
                    const double alpha = (af * cc - cf * ac) / det,
                                 beta = (cf * aa - af * ac) / det;
                    const Polar_Strain_Plane pa = Scaled_Plane(prev, alpha),
                                             pc = Scaled_Plane(cur, beta);
                    Add_Polar_Strain_Planes(&pa, &pc, &result->plane);
                    prev = cur;
                    rp = rc;
                }
            }
        }
    }

    const int n = warping ? 4 : 3;
    double x[4], fvec[4];
    Plane_To_Variables(result->plane, x);
    int iterations = 0;
    const int info = Solve(Limit_Plane_Callback, n, x, fvec, o, &iterations);
    result->plane = Variables_To_Plane(x, n);
    Calc_Mask_Resultants(mask, &result->plane, steel_factor, &result->forces);
    // Uses the unshifted load and resultants with all four components, also when the solve had
    // three variables.
    result->load_factor = Projected_Factor(F, &result->forces.N, 4);
    result->residual = sqrt(Dot(fvec, fvec, n));
    result->iterations = iterations;
    // The requested value, not a recomputed one; the last residual measures how far the plane is
    // from it.
    result->utilisation = target;
    // The solver result -1 of a solve stopped by its callback becomes 0; every other result gives
    // a nonzero status.
    result->status = info + 1;
    End_Solve();
    S.target_utilisation = keep_target;
    return result->status == 0;
}

// Leaves Update_Mask to the caller; both callers in this module run it first. Flag 1 starts from
// result->state instead of the estimate.
int Find_Mask_Ultimate_State(Cross_Section_Mask *mask, const double *F,
                             const Mask_Search_Options *options, double steel_factor,
                             const double *, double y_r, double z_r, Ultimate_State_Result *result,
                             int flags) {
    if (!result)
        return 0;
    result->status = 1;
    if (!mask || !F)
        return 0;
    const Mask_Search_Options o = options ? *options : Default_Options;
    S.tol2 = o.tol * o.tol;
    S.mask = mask;
    S.steel_factor = steel_factor;
    S.y_r = y_r;
    S.z_r = z_r;
    double Ft[4];
    Shift(F, Ft);
    S.target = Ft;
    S.basis_built = false;
    if (!(flags & 1)) {
        double start[2];
        Estimate_Mask_Ultimate_State(mask, F, start, steel_factor, y_r, z_r);
        result->state = Ultimate_Strain_State{start[0], start[1]};
    }
    // The order changes here: the estimate delivers angle and t, the solver works on t and angle.
    double x[2] = {result->state.t, result->state.angle}, fvec[2];
    int iterations = 0;
    const int info = Solve(Ultimate_State_Callback, 2, x, fvec, o, &iterations);
    result->state.t = x[0];
    // fmod keeps the sign of its argument, so a negative angle needs one more turn: -1 becomes
    // about 5.28.
    double angle = fmod(x[1], 2. * M_PI);
    if (angle < 0.)
        angle += 2. * M_PI;
    result->state.angle = angle;
    // Cleared first, so that a state that cannot be evaluated at the end does not leave old forces
    // in the result.
    result->forces = Mask_Resultants{};
    Calc_Ultimate_State_Resultants(mask, &result->state, steel_factor, &result->forces);
    result->load_factor = Projected_Factor(F, &result->forces.N, 3);
    result->residual = sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1]);
    result->iterations = iterations;
    result->status = info + 1;
    End_Solve();
    return result->status == 0;
}

int Calc_Mask_Ultimate_State(Cross_Section_Mask *mask, const double *F, double steel_factor,
                             const Mask_Search_Options *options, Ultimate_State_Result *result,
                             int flags) {
    if (!mask || !F || !result)
        return 0;
    Update_Mask(mask, 0);
    Preparation p;
    Prepare_Search(mask, F, steel_factor, Has_Mask_Warping(mask) != 0, &p);
    const double Fs[4] = {p.s * F[0], p.s * F[1], p.s * F[2], p.s * F[3]};
    result->status = 1;
    const int ok = Find_Mask_Ultimate_State(mask, Fs, options, steel_factor, p.ref, p.y_r, p.z_r,
                                            result, flags);
    // Undone on failure as well, so the reported factor refers to F and not to the scaled load.
    result->load_factor *= p.s;
    return ok;
}

int Calc_Mask_Limit_State(Cross_Section_Mask *mask, const double *forces, double steel_factor,
                          const Mask_Search_Options *options, Mask_Limit_Result *result,
                          int flags) {
    return Calc_Mask_Limit_Load_Factor(mask, forces, steel_factor, options, result, flags, 1.0);
}

// Tries up to three methods, each starting where the previous one left off. Flag 1 starts from
// result->plane, flag 2 stops after the first method, and flag 4 skips the ultimate states but
// keeps the iteration.
int Calc_Mask_Limit_Load_Factor(Cross_Section_Mask *mask, const double *F, double steel_factor,
                                const Mask_Search_Options *options, Mask_Limit_Result *result,
                                int flags, double T) {
    if (!mask || !F || !result)
        return 0;
    result->load_factor = -1.0;
    Update_Mask(mask, 0);
    Preparation p;
    Prepare_Search(mask, F, steel_factor, Has_Mask_Warping(mask) != 0, &p);
    const double s = p.s;
    const double Fs[4] = {s * F[0], s * F[1], s * F[2], s * F[3]};
    int total = 0;

    // 1. Direction search on strain planes.
    const int first =
        Find_Mask_Limit_Plane(mask, Fs, options, steel_factor, p.y_r, p.z_r, result, flags, T);
    total += result->iterations;
    const double lambda1 = result->load_factor;
    // A negative factor means the resultants oppose the load, so a converged solve is still
    // rejected.
    if (first && lambda1 >= 0.) {
        result->load_factor = s * lambda1;
        return 1;
    }
    // Start factor of the third method, and the residual the second method must beat to change it.
    // A near miss of the first method supplies half its load factor.
    double lambda0 = 1., r1 = 0.1;
    if (!first && lambda1 > 0. && result->residual < 0.1) {
        lambda0 = 0.5 * lambda1;
        r1 = result->residual;
    }

    // 2. Direction search on ultimate strain states.
    if (!(flags & (2 | 4))) {
        Ultimate_State_Result us;
        const int second =
            Find_Mask_Ultimate_State(mask, Fs, options, steel_factor, p.ref, p.y_r, p.z_r, &us, 0);
        total += us.iterations;
        if (second && us.load_factor >= 0.) {
            Polar_Strain_Plane plane;
            Strain_Utilisation u;
            if (Calc_Ultimate_State_Plane(mask, &us.state, &plane) &&
                Calc_Mask_Strain_Utilisation(mask, &plane, &u) &&
                fabs(u.utilisation - 1.) <= 0.001) {
                result->plane = plane;
                Calc_Mask_Resultants(mask, &plane, steel_factor, &result->forces);
                result->residual = us.residual;
                result->status = us.status;
                result->iterations = total;
                result->utilisation = u.utilisation;
                result->load_factor = s * us.load_factor;
                return 1;
            }
        } else if (!second && us.load_factor > 0. && us.residual < r1) {
            lambda0 = 0.5 * us.load_factor;
        }
    }

    // A negative load factor of the first method is a failure, also with flags 2.
    if (flags & 2) {
        result->load_factor = s * lambda1;
        result->iterations = total;
        return 0;
    }

    // 3. Load-factor iteration over equilibrium planes.
    Bracket_Point lo = {-1., -1., {}, 0.}, hi = {-1., -1., {}, 0.};
    bool have_start = false, near = false;
    double lambda = lambda0;
    S.mask = mask;
    for (int pass = 0; pass < 100; pass++) {
        const double Fl[4] = {lambda * Fs[0], lambda * Fs[1], lambda * Fs[2], lambda * Fs[3]};
        Equilibrium_Plane_Result eq = {};
        if (have_start) {
            if (lo.lambda > 0. && hi.lambda > 0.) {
                // Both sides known: interpolates the start plane, with lo at 2, hi at 4 and lambda
                // 2.5 giving a share of 0.25. It works on the curvature components because angles
                // near 0 and 2 pi would average to a wrong direction.
                const double sg = (lambda - lo.lambda) / (hi.lambda - lo.lambda);
                double a[4], b[4], x[4];
                Plane_To_Variables(lo.plane, a);
                Plane_To_Variables(hi.plane, b);
                for (int i = 0; i < 4; i++)
                    x[i] = (1. - sg) * a[i] + sg * b[i];
                eq.plane = Variables_To_Plane(x, 4);
            } else if (lo.lambda > 0.) {
                // With one side known, the plane is assumed proportional to the load.
                eq.plane = Scaled_Plane(lo.plane, lambda / lo.lambda);
            } else if (hi.lambda > 0.) {
                eq.plane = Scaled_Plane(hi.plane, lambda / hi.lambda);
            } else {
                have_start = false;
            }
        }
        eq.status = 1;
        const int ok =
            Find_Mask_Equilibrium_Plane(mask, Fl, options, steel_factor, &eq, have_start ? 1 : 0);
        total += eq.iterations;
        if (!ok) {
            // No equilibrium found: moves three quarters of the way back to lo, or to a quarter of
            // lambda without one. Lambda 4 with lo at 2 gives 2.5. The failed attempt uses up one
            // of the 100 passes.
            lambda = 0.25 * lambda + (lo.lambda >= 0. ? 0.75 * lo.lambda : 0.);
            continue;
        }
        Strain_Utilisation u;
        if (Calc_Mask_Strain_Utilisation(mask, &eq.plane, &u)) {
            // For a non-negative utilisation this means u up to 4T. Once set it stays set, so
            // every later equilibrium plane is tried as a start for the direct search.
            if (fabs(T - u.utilisation) <= 3. * T)
                near = true;
            const Bracket_Point point = {lambda, u.utilisation, eq.plane, eq.residual};
            if (u.utilisation <= T)
                lo = point;
            else
                hi = point;
            have_start = true;
        }
        if (near) {
            result->plane = eq.plane;
            // Flag 1 makes the search start from the plane just stored. The search overwrites the
            // result, so the bracket keeps its own copies of the planes.
            const int again = Find_Mask_Limit_Plane(mask, Fs, options, steel_factor, p.y_r, p.z_r,
                                                    result, flags | 1, T);
            total += result->iterations;
            if (again && result->load_factor >= 0.) {
                result->load_factor *= s;
                result->iterations = total;
                return 1;
            }
        }
        if (hi.lambda < 0.) {
            if (lo.lambda < 0.) {
                lambda *= 2.;
            } else {
                // Extrapolates in proportion: lambda 2 at utilisation 0.5 suggests 4 for T = 1. If
                // that brings no increase, lambda grows by a quarter so the search still advances.
                const double l = lo.lambda * T / lo.u;
                lambda = l > lambda ? l : 1.25 * lambda;
            }
        } else if (lo.lambda < 0.) {
            // The mirror case: lambda 4 at utilisation 2 suggests 2 for T = 1, with a cut to three
            // quarters if that is no decrease.
            const double l = hi.lambda * T / hi.u;
            lambda = l < lambda ? l : 0.75 * lambda;
        } else {
            // Stops when the bracket is narrower than 1% of its lower end, or when the lower end
            // is within 1% of the target utilisation.
            if (hi.lambda - lo.lambda < 0.01 * lo.lambda || T - lo.u < 0.01 * T)
                break;
            // Linear interpolation of the utilisation: lo (2, 0.5) and hi (4, 1.5) with T = 1 give
            // a share of 0.5 and lambda 3.
            const double sg = (T - lo.u) / (hi.u - lo.u);
            lambda = (1. - sg) * lo.lambda + sg * hi.lambda;
        }
    }
    S.mask = nullptr;
    result->iterations = total;
    // The lower end is reported because its utilisation does not exceed T. The stored utilisation
    // is the one actually reached, which can be below T.
    if (lo.lambda >= 0.) {
        result->plane = lo.plane;
        Calc_Mask_Resultants(mask, &lo.plane, steel_factor, &result->forces);
        result->residual = lo.residual;
        result->status = 0;
        result->utilisation = lo.u;
        const double ff = Dot(Fs, Fs, 4);
        result->load_factor = ff > 0. ? s * Dot(Fs, &result->forces.N, 4) / ff : 0.;
        return 1;
    }
    // Nothing was bracketed: the result still holds the last direct search, whose factor is
    // converted back to the unscaled load.
    result->load_factor *= s;
    return 0;
}

// ---------------------------------------------------------------------------
// Equilibrium plane

void Scale_Mask_Equilibrium_Residuals(const double *F) {
    // Unit factors remain without a mask or load and for a zero load. S.mask must therefore be set
    // before the call.
    S.scale[0] = S.scale[1] = S.scale[2] = S.scale[3] = 1.;
    if (!S.mask || !F)
        return;
    Mask_Section_Values v;
    Calc_Mask_Section_Values(S.mask, MASK_SELECT_ALL, 3, &v);
    const double A = v.v[0], yc = v.v[1], zc = v.v[2];
    const double I = sqrt(v.v[6] * v.v[6] + v.v[7] * v.v[7]), Iw = v.v[9];
    const double a = A > 0. ? 1. / A : 1., b = I > 0. ? 1. / I : 1., c = Iw > 0. ? 1. / Iw : 1.;
    const double My = F[1] - zc * F[0], Mz = F[2] + yc * F[0];
    // Dividing by val gives the scaled load length 1, so the tolerance is relative to the load.
    // With a = 4, N = 3 and yc = zc = 0 alone, val is 36, the factor is 1/3 and the scaled N is 1.
    const double val = a * F[0] * F[0] + b * (My * My + Mz * Mz) + c * F[3] * F[3];
    if (val > 0.) {
        S.scale[0] = sqrt(a / val);
        S.scale[1] = S.scale[2] = sqrt(b / val);
        S.scale[3] = sqrt(c / val);
    }
}

// Overwrites only the plane of the result, and needs S.mask set. Section values supply a linear
// elastic direction, while the size of the curvature depends on the section alone and not on the
// load.
void Estimate_Mask_Equilibrium_Plane(const double *F, Equilibrium_Plane_Result *result) {
    if (!result || !S.mask || !F)
        return;
    Cross_Section_Mask *mask = S.mask;
    Mask_Section_Values v;
    Calc_Mask_Section_Values(mask, MASK_SELECT_ALL, 2, &v);
    const double A = v.v[0], yc = v.v[1], zc = v.v[2], I1 = v.v[6], I2 = v.v[7], phi = v.v[8];
    // Mean of the smallest and largest pre-strain of the concrete and steel lines.
    bool any = false;
    double lo = 0., hi = 0.;
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        const Mask_Group *g = Get_Mask_Group(mask, i);
        if (!g || !g->material)
            continue;
        const unsigned type = g->material->type_word & SSL_TYPE_MASK;
        if (type != 1 && type != 2)
            continue;
        const double e = g->material->law.own.eps0;
        lo = any ? fmin(lo, e) : e;
        hi = any ? fmax(hi, e) : e;
        any = true;
    }
    const double em = any ? 0.5 * (lo + hi) : 0.;
    // Uniform start strain that offsets the mean pre-strain and adds a small negative part. It
    // stays the final estimate when there is no moment.
    result->plane = Polar_Strain_Plane{0., -0.0001 - em, 0., 0.};
    const double My = F[1] - zc * F[0], Mz = F[2] + yc * F[0];
    // Curvatures about the principal axes: I1 belongs to the axis nearest to y (bending by
    // My, gradient along z), I2 to the other (bending by Mz, gradient along -y).
    const double m1 = (My * cos(phi) + Mz * sin(phi)) / (I1 > 0. ? I1 : 1.);
    const double m2 = (Mz * cos(phi) - My * sin(phi)) / (I2 > 0. ? I2 : 1.);
    if (m1 == 0. && m2 == 0.)
        return;
    // Direction of the strain gradient, turned back from the principal axes. With phi = 0 a
    // positive My gives pi / 2 and a positive Mz gives pi, as in the ultimate state estimate.
    const double angle = atan2(m1, -m2) + phi;
    const double r = sqrt(I1 * I1 + I2 * I2) * (A > 0. ? 1. / A : 1.);
    // r is a squared radius of gyration: r = 0.04 gives 0.01 / 0.2 = 0.05. The limit at 0.0001
    // joins without a jump, since the formula gives 1 there too.
    const double kappa = r >= 0.0001 ? 0.01 / sqrt(r) : 1.;
    result->plane.theta = angle;
    result->plane.kappa = kappa;
    // Corrects eps0 for the curvature, so that the strain at (yc, zc) stays -0.0001 - em.
    result->plane.eps0 = -0.0001 - em - (yc * cos(angle) + zc * sin(angle)) * kappa;
}

int Find_Mask_Equilibrium_Plane(Cross_Section_Mask *mask, const double *F,
                                const Mask_Search_Options *options, double steel_factor,
                                Equilibrium_Plane_Result *result, int flags) {
    if (!result)
        return 0;
    if (!mask || !F)
        return 0;
    const Mask_Search_Options o = options ? *options : Default_Options;
    S.tol2 = o.tol * o.tol;
    S.steel_factor = steel_factor;
    // The order matters from here on: the scaling and the estimate read S.mask, and the shift
    // needs the reference point set just after the section values.
    S.mask = mask;
    Update_Mask(mask, 0);
    Mask_Section_Values v;
    Calc_Mask_Section_Values(mask, MASK_SELECT_ALL, 1, &v);
    S.y_r = v.v[1];
    S.z_r = v.v[2];
    Scale_Mask_Equilibrium_Residuals(F);
    double shifted[4], target[4];
    Shift(F, shifted);
    for (int i = 0; i < 4; i++)
        target[i] = S.scale[i] * shifted[i];
    S.target = target;
    // With flag 1 the caller's result->plane is the start, so it must hold a usable plane.
    if (!(flags & 1))
        Estimate_Mask_Equilibrium_Plane(F, result);
    const int n = Has_Mask_Warping(mask) ? 4 : 3;
    double x[4], fvec[4];
    Plane_To_Variables(result->plane, x);
    int iterations = 0;
    const int info = Solve(Equilibrium_Callback, n, x, fvec, o, &iterations);
    result->plane = Variables_To_Plane(x, n);
    result->residual = sqrt(Dot(fvec, fvec, n));
    result->iterations = iterations;
    result->status = info + 1;
    End_Solve();
    return result->status == 0;
}

// Falls back on the limit state when the direct solve fails: the limit plane, scaled down, gives
// new start planes for the same load. Flag 2 turns the fallback off.
int Find_Mask_Equilibrium_Plane_Safe(Cross_Section_Mask *mask, const double *F, double steel_factor,
                                     const Mask_Search_Options *options,
                                     Equilibrium_Plane_Result *result, int flags) {
    if (!result)
        return 0;
    result->status = 1;
    if (!mask || !F)
        return 0;
    int ok = Find_Mask_Equilibrium_Plane(mask, F, options, steel_factor, result, flags);
    if (ok || (flags & 2))
        return ok;
    int total = result->iterations;
    Mask_Limit_Result limit = {};
    const int found = Calc_Mask_Limit_Load_Factor(mask, F, steel_factor, options, &limit, 0, 1.0);
    total += limit.iterations;
    if (found && limit.load_factor != 0.) {
        for (double f : {8., 4., 2., 1.}) {
            // The limit plane belongs to load_factor times F, so 1 / load_factor brings it to the
            // level of F, and f reduces it further. A load factor of 2 gives 1/16, 1/8, 1/4 and
            // 1/2 in turn, ending with the first start that converges.
            const double g = 1. / (limit.load_factor * f);
            result->plane = Scaled_Plane(limit.plane, g);
            result->status = 1;
            // A variable shared beyond this function: it holds g for this one solve and must be
            // back at 1.0 before anything else runs.
            Initial_Strain_Factor = g;
            ok = Find_Mask_Equilibrium_Plane(mask, F, options, steel_factor, result, 1);
            Initial_Strain_Factor = 1.0;
            total += result->iterations;
            if (ok)
                break;
        }
    }
    // Reports the sum over the first attempt, the limit search and all restarts, not just the last
    // solve.
    result->iterations = total;
    return ok;
}

// Works with steel factor 1 and a tolerance of 1e-6, tighter than the default. The output order is
// theta, eps0, kappa, w. A null plane only asks whether equilibrium exists, and on failure the
// array is left as it was.
int Calc_Mask_Plane_For_Forces(Cross_Section_Mask *mask, const double *F, double *plane) {
    const Mask_Search_Options o = {1e-6, 100};
    Equilibrium_Plane_Result r = {};
    if (!Find_Mask_Equilibrium_Plane_Safe(mask, F, 1., &o, &r, 0))
        return 0;
    if (plane) {
        plane[0] = r.plane.theta;
        plane[1] = r.plane.eps0;
        plane[2] = r.plane.kappa;
        plane[3] = r.plane.w;
    }
    return 1;
}
