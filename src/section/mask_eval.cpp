// Evaluations of a concrete-like section on the mask. Every mode finds a strain plane by
// one of the mask's searches and reports its forces, its zero line, the extreme strains and
// the strain and stress at every point of the section (at most 256 points; a mask with more
// is refused before any point is written). Moments given to and reported by the modes are
// about the centroid of the type-1 (concrete) groups.
#include "section/mask_eval.h"

#include <cmath>
#include <cstring>

#include "section/hybrid_powell.h"
#include "section/mask_internal.h"
#include "section/mask_laws.h"
#include "section/mask_state.h"
#include "section/mask_strains.h"
#include "section/mask_values.h"

// Run_Mask_Command drives this code: it takes the mask registered through Set_Current_Mask, brings
// the input to the expected axes and units and hands it to one Eval function. That function finds
// a strain plane, and Fill_Report or the lever-arm mode turns the plane into numbers at fixed
// slots of one report array. The reinforcement search brackets the steel factor with repeated
// limit states and tries a joint Powell solve on the way. The current mask, the solver data and
// the point buffers are file-level or function-level statics, so evaluations must not overlap.
static const double RAD_TO_DEG = 57.29577951308232;

// ---------------------------------------------------------------------------
// Point evaluation of a law

// Stress and tangent at eps; false when no segment covers eps (outputs untouched).
static bool Eval_Law_Point(const Material_Law *law, double factor, double eps, double *stress,
                           double *tangent) {
    int i = 0;
    // Upper bounds are inclusive and the segments are searched in ascending order, so a strain
    // exactly on a bound belongs to the lower segment. A strain above the last bound ends the loop
    // with i == count.
    while (i < law->count && law->segments[i].upper < eps)
        i++;
    if (i >= law->count)
        return false;
    const Law_Segment &s = law->segments[i];
    if (s.kind == LAW_EMPTY) {
        if (stress)
            *stress = 0.0;
        if (tangent)
            *tangent = 0.0;
        return true;
    }
    // x is the dimensionless shape variable. Below, g is the stress added to sigma0, while h is
    // the derivative of the shape alone with respect to x, without the amplitude.
    const double x = (eps - s.reference) * s.scale, f = s.amplitude, n = s.exponent;
    double g = 0.0, h = 0.0;
    switch (s.kind) {
    case LAW_CONSTANT:
        break;
    case LAW_LINEAR:
        g = f * x;
        h = 1.0;
        break;
    case LAW_PARABOLA:
        // This shape has no cut-off at x = 1, unlike the curves below, so the segment bound has to
        // end it at the peak. At x = 0.5 it gives g = 0.75 f and h = 1.
        g = f * x * (2.0 - x);
        h = 2.0 * (1.0 - x);
        break;
    case LAW_RATIONAL: // Sargin
        // The curve reaches exactly f at x = 1, where (n - 1) / (1 + n - 2) = 1 and the slope is
        // 0. From there on the stress stays at f and h keeps its initial 0.
        if (x < 1.0) {
            const double d = 1.0 + (n - 2.0) * x;
            g = f * (n - x) * x / d;
            h = (n - ((n - 2.0) * x + 2.0) * x) / (d * d);
        } else {
            g = f;
        }
        break;
    case LAW_CUBIC_RATIONAL:
        if (x < 1.0) {
            const double d = x * x * x + 2.0;
            g = f * 3.0 * x / d;
            h = 6.0 * (1.0 - x * x * x) / (d * d);
        } else {
            g = f;
        }
        break;
    case LAW_CIRCLE:
        // The slope x / root grows without bound towards x = 1, hence the guard against a zero
        // root. At x = 0.6 the root is 0.8, so g = 0.2 f and h = 0.75.
        if (x < 1.0) {
            const double root = std::sqrt(1.0 - x * x);
            g = f * (1.0 - root);
            h = root > 0.0 ? x / root : 0.0;
        } else {
            g = f;
        }
        break;
    default: // power curve, also every kind above 6
        if (x < 1.0) {
            g = f * (1.0 - std::pow(1.0 - x, n));
            h = n * std::pow(1.0 - x, n - 1.0);
        } else {
            g = f;
        }
        break;
    }
    if (stress)
        *stress = (s.sigma0 + g) * factor;
    // Chain rule: dx/deps is the segment's scale, so the derivative of the shape is multiplied by
    // scale and amplitude.
    if (tangent)
        *tangent = s.scale * f * h * factor;
    return true;
}

// Returns 0 only for a null line or when the law cannot be prepared. A strain outside all segments
// is still a success, with the stress left at 0.
int Calc_Line_Stress(const Stress_Strain_Line *line, double strain, double *stress) {
    if (stress)
        *stress = 0.0;
    if (!line)
        return 0;
    Stress_Strain_Line copy = *line; // the law is prepared on the copy; the line stays
    const Law_Options options = {0, 0.0};
    if (!_Build_Material_Law(&copy, &options))
        return 0;
    double s = 0.0;
    if (Eval_Law_Point(&copy.law, 1.0, strain, &s, nullptr) && stress)
        *stress = s;
    return 1;
}

// Returns 1 in every case. With a null law or a strain no segment covers, stress and tangent keep
// their old values, so the caller must set them beforehand.
int Calc_Law_Stress_Tangent(const Material_Law *law, double factor, double strain, double *stress,
                            double *tangent) {
    if (law)
        Eval_Law_Point(law, factor, strain, stress, tangent);
    return 1;
}

// ---------------------------------------------------------------------------
// Reinforcement factor

int Get_Strain_Dependent_Safety_Factor(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                                       double x, double *gamma, Strain_Extremes *extremes) {
    if (!mask || !plane) {
        if (gamma)
            *gamma = x;
        return 0;
    }
    // A positive x is a prescribed factor and is passed through unchanged. Zero or a negative x
    // asks for the strain-dependent value below.
    if (x > 0.0) {
        if (gamma)
            *gamma = x;
        return extremes ? Calc_Mask_Strain_Extremes(mask, plane, extremes) : 1;
    }
    Strain_Extremes local;
    Strain_Extremes *e = extremes ? extremes : &local;
    const int ok = Calc_Mask_Strain_Extremes(mask, plane, e);
    // The factor falls linearly from 2.1 to 1.75 as the strain v[4] grows from 0 to 3 mm/m: 1.5
    // gives v = 0.175 and gamma = 1.925. At 3 the term reaches 0.35, so the line meets the
    // constant 1.75 without a jump.
    const double v = 0.11666666666666665 * e->v[4];
    if (gamma)
        *gamma = v > 0.35 ? 1.75 : v < 0.0 ? 2.1 : 2.1 - v;
    return ok;
}

static Polar_Strain_Plane Interpolate(const Polar_Strain_Plane &a, const Polar_Strain_Plane &b,
                                      double weight_b) {
    // The blend runs on the Cartesian components because angles cannot be averaged: directions
    // just below 2 pi and just above 0 would average to the opposite direction. The warping
    // amplitude is dropped.
    Strain_Plane pa, pb, c;
    Polar_To_Strain_Plane(&a, &pa);
    Polar_To_Strain_Plane(&b, &pb);
    c.eps0 = (1.0 - weight_b) * pa.eps0 + weight_b * pb.eps0;
    c.ky = (1.0 - weight_b) * pa.ky + weight_b * pb.ky;
    c.kz = (1.0 - weight_b) * pa.kz + weight_b * pb.kz;
    c.w = 0.0;
    Polar_Strain_Plane p;
    Strain_Plane_To_Polar(&c, &p);
    return p;
}

// Limit state at steel factor x from a start plane (flags 1), failing that without one.
static bool Limit_From(Cross_Section_Mask *mask, const double *F, double x,
                       const Mask_Search_Options *options, const Polar_Strain_Plane *start,
                       Mask_Limit_Result *out, int *solves) {
    Mask_Limit_Result r = {};
    if (start) {
        r.plane = *start;
        const int ok = Calc_Mask_Limit_State(mask, F, x, options, &r, 1);
        *solves += r.iterations;
        if (ok) {
            *out = r;
            return true;
        }
    }
    // The second attempt begins from an empty result, so nothing of the failed first one carries
    // over. Iterations of both attempts are added to solves, and out is written only on success.
    r = Mask_Limit_Result{};
    const int ok = Calc_Mask_Limit_State(mask, F, x, options, &r, 0);
    *solves += r.iterations;
    if (ok)
        *out = r;
    return ok != 0;
}

// Joint refinement of the strain plane and the steel factor: one Powell solve on
// (-eps0, ky, kz, ln x) for equilibrium with gamma times the load at the strain limit.
static struct {
    // The solver's callback has no argument for user data, so Refine_Reinforcement must fill this
    // record before each solve. It also makes the solve non-reentrant.
    Cross_Section_Mask *mask;
    double gamma_req;
    double ln_lo, ln_hi, x_lo, x_hi;
    // Reference point for the moments. Target holds the load shifted to this point and multiplied
    // by scale, so the residual only has to multiply it by gamma.
    double y_r, z_r;
    double scale[3], target[3];
    // Square of the tolerance, compared with the sum of squared residuals so that no root is
    // needed.
    double tol2;
} R_State;

// Solving for the logarithm keeps the steel factor positive, and the clamp keeps each trial value
// within the permitted range however far the solver steps.
static double Refine_Factor(double y) {
    if (y < R_State.ln_lo)
        y = R_State.ln_lo;
    if (y > R_State.ln_hi)
        y = R_State.ln_hi;
    return std::exp(y);
}

// The first unknown is the negative of eps0, so the sign is turned back here. The Jacobian has to
// turn the sign of its first column in the same way.
static Polar_Strain_Plane Refine_Plane(const double *v) {
    Strain_Plane c = {-v[0], v[1], v[2], 0.0};
    Polar_Strain_Plane p;
    Strain_Plane_To_Polar(&c, &p);
    return p;
}

// When the utilisation cannot be computed the plane counts as exactly at the limit, which makes
// the fourth residual 0.
static double Refine_Utilisation(const Polar_Strain_Plane &plane) {
    Strain_Utilisation u;
    return Calc_Mask_Strain_Utilisation(R_State.mask, &plane, &u) ? u.utilisation : 1.0;
}

// f_0..2 = scaled shifted resultants at steel factor x - gamma t; f_3 = 1 - u.
static void Refine_Residual(const double *v, double x, double *f) {
    const Polar_Strain_Plane plane = Refine_Plane(v);
    double gamma;
    // A positive required factor is used as it is. Otherwise gamma depends on the strains of the
    // trial plane, so the load to be balanced changes from one evaluation to the next.
    Get_Strain_Dependent_Safety_Factor(
        R_State.mask, &plane, R_State.gamma_req > 0.0 ? R_State.gamma_req : 0.0, &gamma, nullptr);
    Mask_Resultants r = {};
    Calc_Mask_Resultants(R_State.mask, &plane, x, &r);
    const double R[3] = {r.N, r.My - R_State.z_r * r.N, r.Mz + R_State.y_r * r.N};
    for (int i = 0; i < 3; i++)
        f[i] = R_State.scale[i] * R[i] - gamma * R_State.target[i];
    f[3] = 1.0 - Refine_Utilisation(plane);
}

static void _Reinforcement_Residual(int *n, double *v, double *fvec, double *fjac, int *ldfjac,
                                    int *flag) {
    // The solver calls with flag 1 for residuals and flag 2 for the Jacobian. Other values ask for
    // neither.
    if (*flag != 1 && *flag != 2)
        return;
    const double x = Refine_Factor(v[3]);
    if (*flag == 1) {
        Refine_Residual(v, x, fvec);
        double sum = 0.0;
        for (int i = 0; i < *n; i++)
            sum += fvec[i] * fvec[i];
        // A negative flag tells the solver to stop. It returns as info = -1, which
        // Refine_Reinforcement therefore accepts as converged.
        if (sum <= R_State.tol2)
            *flag = -1;
        return;
    }
    const int ld = *ldfjac;
    const Polar_Strain_Plane plane = Refine_Plane(v);
    Stress_Resultants t;
    const int ok = Calc_Mask_Resultants_Tangent(R_State.mask, &plane, x, &t);
    for (int j = 0; j < 3; j++) {
        // The derivative blocks start at index 4 and are four entries apart, one each for eps0, ky
        // and kz. The derivatives of the moments are shifted to the reference point just like the
        // moments themselves.
        const double *d = &t.v[4 + 4 * j];
        const double dR[3] = {d[0], d[1] - R_State.z_r * d[0], d[2] + R_State.y_r * d[0]};
        const double sign = j == 0 ? -1.0 : 1.0;
        // Storage is by columns: residual i, unknown j is at i + j * ld. If the tangent fails,
        // these entries become 0 instead of holding stale numbers.
        for (int i = 0; i < 3; i++)
            fjac[i + j * ld] = ok ? sign * R_State.scale[i] * dR[i] : 0.0;
    }
    double f0[4], f1[4];
    Refine_Residual(v, x, f0);
    Refine_Residual(v, 1.1 * x, f1);
    double x_c = x < R_State.x_lo ? R_State.x_lo : x > R_State.x_hi ? R_State.x_hi : x;
    for (int i = 0; i < 3; i++)
        fjac[i + 3 * ld] = (f1[i] - f0[i]) / (0.1 * x * x_c);
    // The utilisation depends on the strain plane alone, so the strain-limit residual does not
    // change with the steel factor.
    fjac[3 + 3 * ld] = 0.0;
    for (int j = 0; j < 3; j++) {
        double vm[4] = {v[0], v[1], v[2], v[3]}, vp[4] = {v[0], v[1], v[2], v[3]};
        vm[j] -= 0.001;
        vp[j] += 0.001;
        // Central difference over a total step of 0.002, hence the factor 500. The minus side
        // comes first because the residual is 1 - u, whose derivative has the opposite sign.
        fjac[3 + j * ld] =
            (Refine_Utilisation(Refine_Plane(vm)) - Refine_Utilisation(Refine_Plane(vp))) * 500.0;
    }
}

// True when the solve converged; the result then holds the refined factor and plane.
static bool Refine_Reinforcement(Cross_Section_Mask *mask, const double *F, double x_lo,
                                 double x_hi, double gamma_req, double x_N,
                                 const Polar_Strain_Plane &start,
                                 const Mask_Search_Options *options,
                                 Reinforcement_Factor_Result *result, int *solves) {
    const Mask_Search_Options o = options ? *options : Mask_Search_Options{1e-4, 100};
    R_State.mask = mask;
    R_State.gamma_req = gamma_req;
    R_State.x_lo = x_lo;
    R_State.x_hi = x_hi;
    // The floor of 1e-10 keeps the logarithm finite when the lower end of the range is 0; ln_lo is
    // then about -23.
    R_State.ln_lo = std::log(x_lo > 1e-10 ? x_lo : 1e-10);
    R_State.ln_hi = std::log(x_hi > 1e-10 ? x_hi : 1e-10);
    R_State.tol2 = o.tol * o.tol;
    Mask_Section_Values v;
    Calc_Mask_Section_Values(mask, MASK_SELECT_ALL, 3, &v);
    R_State.y_r = v.v[1];
    R_State.z_r = v.v[2];
    // Residual scale of the equilibrium search.
    const double A = v.v[0], I = std::sqrt(v.v[6] * v.v[6] + v.v[7] * v.v[7]);
    const double a = A > 0.0 ? 1.0 / A : 1.0, b = I > 0.0 ? 1.0 / I : 1.0;
    const double My = F[1] - R_State.z_r * F[0], Mz = F[2] + R_State.y_r * F[0];
    const double val = a * F[0] * F[0] + b * (My * My + Mz * Mz);
    // These factors give the scaled load unit length, so one tolerance suits forces and moments
    // alike. With A = 0.25, I = 0.01, N = -100, My = 20 and Mz = 0, val is 80000 and the targets
    // become -0.707, 0.707 and 0.
    R_State.scale[0] = val > 0.0 ? std::sqrt(a / val) : 1.0;
    R_State.scale[1] = R_State.scale[2] = val > 0.0 ? std::sqrt(b / val) : 1.0;
    const double shifted[3] = {F[0], My, Mz};
    for (int i = 0; i < 3; i++)
        R_State.target[i] = R_State.scale[i] * shifted[i];
    Strain_Plane c;
    Polar_To_Strain_Plane(&start, &c);
    const double x0 = x_N < x_lo ? x_lo : x_N > x_hi ? x_hi : x_N;
    double var[4] = {-c.eps0, c.ky, c.kz, std::log(x0 > 1e-10 ? x0 : 1e-10)};
    double fvec[4] = {}, fjac[16], wa[34];
    // The work array needs n (n + 13) / 2 entries, which is 34 for four unknowns. Changing the
    // number of unknowns means resizing wa, fvec and fjac as well.
    int n = 4, ld = 4, maxfev = o.max_iterations, info = 0, lwa = 34, iter = 0;
    double xtol = 0.001 * o.tol;
    Solve_Hybrid_Powell_Simple(_Reinforcement_Residual, &n, var, fvec, fjac, &ld, &xtol, &maxfev,
                               &info, wa, &lwa, &iter);
    *solves += iter;
    // Up to this point result is untouched, so after a failed solve the caller can carry on with
    // its bracketing.
    if (info != -1 && info != 1)
        return false;
    const double x = Refine_Factor(var[3]);
    Mask_Limit_Result &r = result->limit;
    r = Mask_Limit_Result{};
    r.plane = Refine_Plane(var);
    r.status = info + 1;
    r.residual =
        std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2] + fvec[3] * fvec[3]);
    Calc_Mask_Resultants(mask, &r.plane, x, &r.forces);
    // Projection of the reached forces on the load. With F = (-100, 20, 0) and forces (-175, 35,
    // 0) it is 18200 / 10400 = 1.75. A zero load gives 0.
    const double FF = F[0] * F[0] + F[1] * F[1] + F[2] * F[2];
    r.load_factor =
        FF > 0.0 ? (F[0] * r.forces.N + F[1] * r.forces.My + F[2] * r.forces.Mz) / FF : 0.0;
    r.utilisation = Refine_Utilisation(r.plane);
    r.iterations = *solves;
    result->factor = x;
    result->outcome = REINFORCEMENT_FOUND;
    return true;
}

// Range holds the lowest factor, the highest factor, a value not read here, and the required
// safety factor (0 or less: strain-dependent). The return value is 1 only for outcome 0 or a
// successful refinement; other outcomes still leave the last usable state in result.
int Find_Mask_Reinforcement_Factor(Cross_Section_Mask *mask, const double *F, const double *range,
                                   const Mask_Search_Options *options,
                                   Reinforcement_Factor_Result *result) {
    if (!result)
        return 0;
    result->outcome = 1;
    if (!F || !range || !mask)
        return 0;
    // A negative lower end is raised to 0 and an upper end below the lower one is moved up to it,
    // so that x_lo <= x_hi holds from here on.
    const double x_lo = range[0] > 0.0 ? range[0] : 0.0;
    const double x_hi = range[1] > x_lo ? range[1] : x_lo;
    const double gamma_req = range[3];
    int solves = 0;
    Mask_Limit_Result A_r = {};
    auto finish = [&](int outcome, double factor, const Mask_Limit_Result &r) {
        result->limit = r;
        result->limit.iterations = solves;
        result->factor = factor;
        result->outcome = outcome;
        return outcome == 0 ? 1 : 0;
    };
    if (!Limit_From(mask, F, x_hi, options, nullptr, &A_r, &solves))
        return finish(REINFORCEMENT_SEARCH_FAILED, x_hi, A_r);
    double gamma;
    Get_Strain_Dependent_Safety_Factor(mask, &A_r.plane, gamma_req > 0.0 ? gamma_req : 0.0, &gamma,
                                       nullptr);
    // q compares the load factor reached at the largest steel factor with the one required. Below
    // 0.999 even the most steel is not enough, and within 0.001 of 1 the upper end itself is the
    // answer.
    const double q = A_r.load_factor / gamma;
    if (q < 0.999)
        return finish(REINFORCEMENT_NOT_REACHED, x_hi, A_r);
    if (q <= 1.001)
        return finish(REINFORCEMENT_FOUND, x_hi, A_r);

    // A is the newest end of the bracket and B the opposite one, with q_A and q_B the values of q
    // - 1 there. They have opposite signs throughout, so the division by q_A - q_B below is
    // defined. B starts as an assumed point without steel, strain or load capacity, so no solve is
    // spent on it.
    double x_A = x_hi, q_A = q - 1.0, x_B = 0.0, q_B = -1.0, q_P = -1.0, W = 3.0;
    Mask_Limit_Result B_r = A_r;
    B_r.plane.eps0 = B_r.plane.kappa = 0.0;
    // The bracketing converges in a few passes; a limit keeps a stalled search finite.
    for (int pass = 0; pass < 100; pass++) {
        const double x_min = x_A < x_B ? x_A : x_B, x_max = x_A < x_B ? x_B : x_A;
        const double tol = 0.001 * (x_min + 1.0);
        if (x_max - x_min <= tol)
            return finish(REINFORCEMENT_FOUND, x_A > x_B ? x_A : x_B, x_A > x_B ? A_r : B_r);
        // The bracket starts at 0, not at x_lo, so it may shrink to a place at or below the
        // permitted minimum. The minimum then governs, and if the bracket lies clearly below it
        // the limit state is solved again at x_lo.
        if (x_max <= x_lo + tol) {
            const Mask_Limit_Result &end = x_A > x_B ? A_r : B_r;
            if (x_max < x_lo - tol) {
                Mask_Limit_Result r;
                if (Limit_From(mask, F, x_lo, options, &end.plane, &r, &solves))
                    return finish(REINFORCEMENT_LOWER_END, x_lo, r);
                return finish(REINFORCEMENT_LOWER_END, x_max, end);
            }
            return finish(REINFORCEMENT_LOWER_END, x_lo, end);
        }
        // Secant step between the two ends. With x_A = 1, q_A = 0.5, x_B = 0 and q_B = -1, sigma
        // is 1/3 and the next factor is 2/3. The start plane is blended with the same weight.
        const double sigma = q_A / (q_A - q_B);
        const double x_N = sigma * x_B + (1.0 - sigma) * x_A;
        const Polar_Strain_Plane start = Interpolate(A_r.plane, B_r.plane, sigma);
        // The costlier joint solve is tried only while q_A lies within W of q_P. On the first pass
        // this means q < 3; each failed attempt halves W, from 3 to 1.5 and so on, so later
        // attempts need a closer match.
        if (std::fabs(q_A - q_P) < W) {
            if (Refine_Reinforcement(mask, F, x_lo, x_hi, gamma_req, x_N, start, options, result,
                                     &solves))
                return 1;
            W *= 0.5;
        }
        Mask_Limit_Result N_r;
        if (!Limit_From(mask, F, x_N, options, &start, &N_r, &solves))
            return finish(REINFORCEMENT_SEARCH_FAILED, x_N, A_r);
        Get_Strain_Dependent_Safety_Factor(mask, &N_r.plane, gamma_req > 0.0 ? gamma_req : 0.0,
                                           &gamma, nullptr);
        const double q_N = N_r.load_factor / gamma - 1.0;
        if (std::fabs(q_N) <= 0.001)
            return finish(REINFORCEMENT_FOUND, x_N, N_r);
        // A change of sign puts the root between the new point and A, so the old A becomes B.
        // Without a change B stays where it is, and the root remains enclosed.
        if ((q_N > 0.0) != (q_A > 0.0)) {
            x_B = x_A;
            q_B = q_A;
            B_r = A_r;
            q_P = q_A;
        } else {
            // Shrinking the value kept at B pulls the next step towards it, which stops one end
            // from staying fixed for many passes. With q_A = 0.5 and q_N = 0.2 the factor is 0.6,
            // so q_B goes from -1 to -0.6.
            q_B *= q_N / q_A >= 1.0 ? 0.5 : 1.0 - q_N / q_A;
        }
        x_A = x_N;
        q_A = q_N;
        A_r = N_r;
    }
    return finish(REINFORCEMENT_SEARCH_FAILED, x_A > x_B ? x_A : x_B, x_A > x_B ? A_r : B_r);
}

// ---------------------------------------------------------------------------
// Points and report

namespace {

// Fixed-size buffer for the points and the group each one belongs to. Surplus points are not
// stored but set overflow, which Fill_Mask_Point_Values treats as a failure.
struct Point_Visit {
    double y[MASK_REPORT_POINTS], z[MASK_REPORT_POINTS];
    const Mask_Group *group[MASK_REPORT_POINTS];
    int count;
    bool overflow;
    void Add(const Mask_Group *g, double py, double pz) {
        if (count >= MASK_REPORT_POINTS) {
            overflow = true;
            return;
        }
        y[count] = py;
        z[count] = pz;
        group[count] = g;
        count++;
    }
};

// The points of the section in group order; false for a missing or unknown group.
bool Collect_Points(Cross_Section_Mask *mask, Point_Visit *v) {
    v->count = 0;
    v->overflow = false;
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        const Mask_Group *g = Get_Mask_Group(mask, i);
        if (!g)
            return false;
        switch (g->kind) {
        case MASK_POINTS:
            for (int k = 0; k < Count_Group_Points(g); k++) {
                const Mask_Point_Item *p = Get_Group_Point(g, k);
                if (!p || !p->node)
                    return false;
                v->Add(g, p->node->y, p->node->z);
            }
            break;
        case MASK_AREA:
            // Only the start node of each edge is taken, because on a closed boundary the end node
            // is the start of the next edge. Each corner thus appears once, and an arc adds no
            // points in between.
            for (int k = 0; k < Count_Group_Edges(g); k++) {
                const Mask_Edge *e = Get_Group_Edge(g, k);
                if (!e || !e->start)
                    return false;
                v->Add(g, e->start->y, e->start->z);
            }
            break;
        case MASK_CIRCLE: {
            if (!g->centre)
                return false;
            // The circle becomes a 32-sided polygon whose radius is enlarged by about 0.32 % so
            // that its area, 16 r^2 sin(theta), equals that of the circle. The points therefore
            // lie slightly outside the true edge.
            const double theta = 2.0 * M_PI / 32.0;
            const double r = g->radius * std::sqrt(theta / std::sin(theta));
            for (int k = 0; k < 32; k++)
                v->Add(g, g->centre->y + r * std::cos(k * theta),
                       g->centre->z + r * std::sin(k * theta));
            break;
        }
        case MASK_LINES:
            for (int k = 0; k < Count_Group_Lines(g); k++) {
                const Mask_Line_Item *l = Get_Group_Line(g, k);
                if (!l || !l->edge || !l->edge->start || !l->edge->end)
                    return false;
                // Both ends are taken for each line, so a node shared by two plate lines appears
                // twice and takes two places in the report.
                v->Add(g, l->edge->start->y, l->edge->start->z);
                v->Add(g, l->edge->end->y, l->edge->end->z);
            }
            break;
        default:
            return false;
        }
    }
    return true;
}

const Mask_Search_Options MODE_OPTIONS = {1e-6, 100};

bool Type1_Centroid(Cross_Section_Mask *mask, double *y_c, double *z_c) {
    Mask_Section_Values v;
    const int ok = Calc_Mask_Section_Values(mask, MASK_SELECT_TYPE1, 1, &v);
    *y_c = v.v[1];
    *z_c = v.v[2];
    return ok != 0;
}

// Resultants about the mask origin to moments about (y_c, z_c); divided by the load
// factor d when it is given (d < 0: not divided), 0 for a load factor 0.
void Put_Resultants(const Mask_Resultants &r, double y_c, double z_c, double d, double *report) {
    // A negative d is the mark for "do not divide", as a load factor of 0 must yield zeros. The
    // moment shift works like this: N = -100 and My = -50 about the origin, with z_c = 0.5, give
    // My = 0 about the centroid.
    const double s = d < 0.0 ? 1.0 : d != 0.0 ? 1.0 / d : 0.0;
    report[3] = r.N * s;
    report[4] = (r.My - z_c * r.N) * s;
    report[5] = (r.Mz + y_c * r.N) * s;
}

bool Put_Extremes(Cross_Section_Mask *mask, const Polar_Strain_Plane &plane, double *report) {
    Strain_Extremes e;
    if (!Calc_Mask_Strain_Extremes(mask, &plane, &e))
        return false;
    report[14] = e.v[3];
    report[15] = e.v[1];
    report[16] = e.v[2];
    report[17] = e.v[4];
    return true;
}

bool Put_Zero_Line(Cross_Section_Mask *mask, const Polar_Strain_Plane &plane, double *report) {
    double zero[3];
    if (!Calc_Plane_Zero_Line(mask, &plane, zero))
        return false;
    // The zero line comes as a direction angle and the coordinates of a point on it; only the
    // angle needs converting to degrees.
    report[9] = zero[0] * RAD_TO_DEG;
    report[10] = zero[1];
    report[11] = zero[2];
    return true;
}

// Everything a mode reports after its search; d divides the resultants (< 0: not).
int Fill_Report(Cross_Section_Mask *mask, const Polar_Strain_Plane &plane, double steel_factor,
                double y_c, double z_c, double d, bool zero_line, double *report) {
    // The slots are a fixed layout the caller relies on. A failure part way leaves earlier slots
    // filled, and Run_Mask_Command wipes them.
    report[12] = plane.eps0;
    report[8] = plane.theta * RAD_TO_DEG;
    report[20] = y_c;
    report[21] = z_c;
    if (!Put_Extremes(mask, plane, report))
        return 0;
    Mask_Resultants r;
    if (!Calc_Mask_Resultants(mask, &plane, steel_factor, &r))
        return 0;
    Put_Resultants(r, y_c, z_c, d, report);
    if (zero_line && !Put_Zero_Line(mask, plane, report))
        return 0;
    return Fill_Mask_Point_Values(mask, &plane, report);
}

} // namespace

int Fill_Mask_Point_Values(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                           double *report) {
    if (!mask || !plane || !report)
        return 0;
    static Point_Visit v; // large; one evaluation at a time
    if (!Collect_Points(mask, &v) || v.overflow)
        return 0;
    for (int i = 0; i < v.count; i++) {
        double eps = 0.0, sigma = 0.0;
        Calc_Plane_Strain_At(mask, plane, v.y[i], v.z[i], &eps);
        if (!v.group[i]->material)
            return 0;
        // The stress comes from the plain line with factor 1, so a steel factor applied to the
        // resultants does not show in the point stresses. If the law cannot be prepared the stress
        // stays 0.
        Calc_Line_Stress(v.group[i]->material, eps, &sigma);
        report[MASK_REPORT_STRAIN + i] = eps;
        report[MASK_REPORT_STRESS + i] = sigma;
    }
    return 1;
}

// Finds the most compressed point among areas and circles and the most stretched one among points
// and lines, and leaves their coordinates in slots 13 to 16. Other modes use slots 14 to 17 for
// extreme strains, so here they serve only as a hand-over to the lever-arm mode.
int Find_Mask_Extreme_Fibres(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                             double *report) {
    if (!mask || !plane || !report)
        return 0;
    double c_y = 1e10, c_z = 1e10, t_y = 1e10, t_z = 1e10;
    double lowest = 1e10, highest = -1e10;
    static Point_Visit v;
    Collect_Points(mask, &v);
    for (int i = 0; i < v.count; i++) {
        double eps;
        Calc_Plane_Strain_At(mask, plane, v.y[i], v.z[i], &eps);
        const int kind = v.group[i]->kind;
        // The strict comparison keeps the first point in group order when several share the same
        // strain, for example along an edge parallel to the zero line.
        if ((kind == MASK_AREA || kind == MASK_CIRCLE) && eps < lowest) {
            lowest = eps;
            c_y = v.y[i];
            c_z = v.z[i];
        }
        if ((kind == MASK_POINTS || kind == MASK_LINES) && eps > highest) {
            highest = eps;
            t_y = v.y[i];
            t_z = v.z[i];
        }
    }
    double *P_C = &report[13], *P_T = &report[15];
    P_C[0] = P_C[1] = P_T[0] = P_T[1] = 1e10;
    // With strains of both signs both fibres are reported. If all are stretched or all compressed,
    // the missing fibre is set to (0, 0). Whatever matches no branch keeps the 1e10 mark and makes
    // the function return 0.
    if (lowest < 0.0 && highest > 0.0) {
        P_C[0] = c_y;
        P_C[1] = c_z;
        P_T[0] = t_y;
        P_T[1] = t_z;
    } else if (highest >= 0.0 && lowest > 0.0) {
        P_C[0] = P_C[1] = 0.0;
        P_T[0] = t_y;
        P_T[1] = t_z;
    } else if (highest < 0.0) {
        P_C[0] = c_y;
        P_C[1] = c_z;
        P_T[0] = P_T[1] = 0.0;
    }
    for (int k = 13; k <= 16; k++)
        if (report[k] == 1e10)
            return 0;
    return 1;
}

int Eval_Mask_Strains(Cross_Section_Mask *mask, const double *input, int options, double *report) {
    if (!mask || !input || !report)
        return 0;
    Polar_Strain_Plane plane;
    if (!Calc_Plane_From_Fibre_Strains(mask, input, options, &plane))
        return 0;
    double y_c, z_c;
    if (!Type1_Centroid(mask, &y_c, &z_c))
        return 0;
    return Fill_Report(mask, plane, 1.0, y_c, z_c, -1.0, true, report);
}

int Eval_Mask_Forces(Cross_Section_Mask *mask, double *F, double *report) {
    if (!mask || !F || !report)
        return 0;
    double y_c, z_c;
    if (!Type1_Centroid(mask, &y_c, &z_c))
        return 0;
    // The searches work with moments about the mask origin, so the shift is the exact inverse of
    // the one in Put_Resultants.
    const double F0[4] = {F[0], F[1] + z_c * F[0], F[2] - y_c * F[0], 0.0};
    Equilibrium_Plane_Result eq = {};
    if (!Find_Mask_Equilibrium_Plane_Safe(mask, F0, 1.0, &MODE_OPTIONS, &eq, 0))
        return 0;
    Polar_Strain_Plane plane = eq.plane;
    Strain_Utilisation u;
    if (!Calc_Mask_Strain_Utilisation(mask, &plane, &u))
        return 0;
    // Slightly overstrained sections get a second chance: for a utilisation between 1 and 1.2 the
    // limit plane is used if it carries more than 99.5 % of the load. At 1.1 a load factor of
    // 0.997 passes and 0.98 fails; from 1.2 on the load is refused outright.
    if (u.utilisation > 1.0) {
        Mask_Limit_Result limit = {};
        if (u.utilisation >= 1.2 ||
            !Calc_Mask_Limit_State(mask, F0, 1.0, &MODE_OPTIONS, &limit, 0) ||
            !(limit.load_factor > 0.995))
            return 0;
        plane = limit.plane;
    }
    if (!Fill_Report(mask, plane, 1.0, y_c, z_c, -1.0, true, report))
        return 0;
    // The caller's load is overwritten with the forces the plane really produces, and only after
    // everything has succeeded.
    F[0] = report[3];
    F[1] = report[4];
    F[2] = report[5];
    return 1;
}

int Eval_Mask_Limit_State(Cross_Section_Mask *mask, double *F, double *report) {
    if (!mask || !F || !report)
        return 0;
    double y_c, z_c;
    if (!Type1_Centroid(mask, &y_c, &z_c))
        return 0;
    const double F0[4] = {F[0], F[1] + z_c * F[0], F[2] - y_c * F[0], 0.0};
    Mask_Limit_Result limit = {};
    if (!Calc_Mask_Limit_State(mask, F0, 1.0, &MODE_OPTIONS, &limit, 0))
        return 0;
    // Slot 6 tells how many times the load can be borne. The same number divides the reported
    // forces, which brings them back to the level of the given load.
    report[6] = limit.load_factor;
    if (!Fill_Report(mask, limit.plane, 1.0, y_c, z_c, limit.load_factor, true, report))
        return 0;
    F[0] = report[3];
    F[1] = report[4];
    F[2] = report[5];
    return 1;
}

// Reference holds the concrete area and its centroid. A return of 0 also covers cases this
// shortcut does not handle, and Eval_Mask_Reinforcement then runs the full search.
int Eval_Mask_Reinforcement_Estimate(Cross_Section_Mask *mask, const double *F,
                                     const double *design, const double *reference,
                                     double *report) {
    if (!mask || !F || !design || !reference || !report)
        return 0;
    const double x_lo = design[0], b = design[2], gamma_req = design[3];
    if (x_lo < 0.0001 || b <= 0.0 || reference[0] < 0.0001)
        return 0;
    const double y_r = reference[1], z_r = reference[2];
    const double F0[4] = {F[0], F[1] + z_r * F[0], F[2] - y_r * F[0], 0.0};
    Mask_Limit_Result limit = {};
    if (!Calc_Mask_Limit_State(mask, F0, x_lo, &MODE_OPTIONS, &limit, 0))
        return 0;
    double gamma;
    Get_Strain_Dependent_Safety_Factor(mask, &limit.plane, gamma_req >= 0.0001 ? gamma_req : 0.0,
                                       &gamma, nullptr);
    const double q = limit.load_factor / gamma;
    if (!(q > 1.0))
        return 0;
    // Scales the steel in proportion to the surplus at the minimum factor: x_lo = 0.8 with a load
    // factor of 3.5 and gamma = 1.75 gives q = 2 and x = 0.4. The limit state is then solved anew
    // for the reduced steel.
    const double x = x_lo / q;
    limit = Mask_Limit_Result{};
    if (!Calc_Mask_Limit_State(mask, F0, x, &MODE_OPTIONS, &limit, 0))
        return 0;
    report[6] = limit.load_factor;
    report[18] = x;
    return Fill_Report(mask, limit.plane, x, y_r, z_r, limit.load_factor, false, report);
}

int Eval_Mask_Reinforcement(Cross_Section_Mask *mask, const double *F, const double *design,
                            double *report) {
    if (!mask || !F || !design || !report)
        return 0;
    Mask_Section_Values concrete;
    Calc_Mask_Section_Values(mask, MASK_SELECT_TYPE1, 1, &concrete);
    const double reference[3] = {concrete.v[0], concrete.v[1], concrete.v[2]};
    if (Eval_Mask_Reinforcement_Estimate(mask, F, design, reference, report))
        return 1;
    const double y_c = concrete.v[1], z_c = concrete.v[2];
    const double F0[4] = {F[0], F[1] + z_c * F[0], F[2] - y_c * F[0], 0.0};
    Reinforcement_Factor_Result r = {};
    if (!Find_Mask_Reinforcement_Factor(mask, F0, design, &MODE_OPTIONS, &r) ||
        (r.outcome & REINFORCEMENT_SEARCH_FAILED))
        return 0;
    report[6] = r.limit.load_factor;
    report[18] = r.factor;
    return Fill_Report(mask, r.limit.plane, r.factor, y_c, z_c, r.limit.load_factor, false, report);
}

// Uses slots 3 to 11 differently from the other modes: force and position of the compressed part,
// the same for the stretched part, then the lever arm and two depths. That is why it does not go
// through Fill_Report.
int Eval_Mask_Lever_Arm(Cross_Section_Mask *mask, const double *input, int options,
                        double *report) {
    if (!mask || !input || !report)
        return 0;
    Polar_Strain_Plane plane;
    if (!Calc_Plane_From_Fibre_Strains(mask, input, options, &plane))
        return 0;
    double y_c, z_c;
    if (!Type1_Centroid(mask, &y_c, &z_c))
        return 0;
    report[12] = plane.eps0;
    report[20] = y_c;
    report[21] = z_c;
    double parts[6];
    if (!Calc_Mask_Tension_Compression_Resultants(mask, &plane, 1.0, parts))
        return 0;
    // Compressed part first, then the stretched part.
    report[3] = parts[3];
    report[4] = parts[4];
    report[5] = parts[5];
    report[6] = parts[0];
    report[7] = parts[1];
    report[8] = parts[2];
    // Distance between the points where the two parts act; it has a meaning only when both carry a
    // force.
    report[9] = parts[0] != 0.0 && parts[3] != 0.0
                    ? std::hypot(parts[1] - parts[4], parts[2] - parts[5])
                    : 0.0;
    // Without any force there is no use for a zero line or depths, so only the point values
    // follow.
    if (parts[0] == 0.0 && parts[3] == 0.0)
        return Fill_Mask_Point_Values(mask, &plane, report);
    double zero[3];
    if (!Calc_Plane_Zero_Line(mask, &plane, zero))
        return 0;
    const int found = Find_Mask_Extreme_Fibres(mask, &plane, report);
    const double C_y = report[13], C_z = report[14], T_y = report[15], T_z = report[16];
    // Slots 13 to 16 were borrowed for the fibre coordinates, which are saved in locals above, and
    // are cleared again even when the search failed.
    for (int k = 13; k <= 16; k++)
        report[k] = 0.0;
    if (!found)
        return 0;
    const double s = std::sin(zero[0]), c = std::cos(zero[0]);
    // Distances measured at right angles to the zero line, from the compressed fibre to the zero
    // line and to the stretched fibre. With angle 0, C_z = 0.5, a zero line at z = 0.2 and T_z =
    // -0.4 they are 0.3 and 0.9.
    report[10] = (zero[1] - C_y) * s - (zero[2] - C_z) * c;
    report[11] = (T_y - C_y) * s - (T_z - C_z) * c;
    return Fill_Mask_Point_Values(mask, &plane, report);
}

// ---------------------------------------------------------------------------
// Test mask

Stress_Strain_Line *Find_Named_Mask_Material(const char *name) {
    return Find_Named_Stress_Strain_Line(name);
}

// Builds a mask from a polygon of n corners and m bars. With n of 2 or less no concrete area is
// made. The caller owns the returned mask and keeps its own two lines, since the mask receives
// duplicates.
Cross_Section_Mask *Build_Concrete_Test_Mask(int number, int n, const double *y, const double *z,
                                             int m, const double *y_s, const double *z_s,
                                             const double *a_s, const Stress_Strain_Line *concrete,
                                             const Stress_Strain_Line *steel) {
    if (n > 2 && (!y || !z || !concrete))
        return nullptr;
    if (m > 0 && (!y_s || !z_s || !a_s || !steel))
        return nullptr;
    Cross_Section_Mask *mask = New_Mask(number, 0);
    if (!mask)
        return nullptr;
    // Deleting the mask also frees every element already added to it. An element whose Add call
    // failed is not owned by the mask, so each such branch deletes it first.
    auto fail = [&]() -> Cross_Section_Mask * {
        Delete_Mask(mask);
        return nullptr;
    };
    // These defaults apply only to a material that no area or bar asks for, because the checks at
    // the top refuse a null line that would be needed.
    if (!concrete)
        concrete = Find_Named_Stress_Strain_Line("B25");
    if (!steel)
        steel = Find_Named_Stress_Strain_Line("BSt 500 SA");
    Stress_Strain_Line *c_line = Duplicate_Stress_Strain_Line(concrete);
    if (!c_line)
        return fail();
    if (!Add_Mask_Material(mask, c_line)) {
        Delete_Stress_Strain_Line(c_line);
        return fail();
    }
    Stress_Strain_Line *s_line = Duplicate_Stress_Strain_Line(steel);
    if (!s_line)
        return fail();
    if (!Add_Mask_Material(mask, s_line)) {
        Delete_Stress_Strain_Line(s_line);
        return fail();
    }
    if (n > 2) {
        Mask_Group *area = New_Mask_Area(1, c_line);
        if (!area)
            return fail();
        if (!Add_Mask_Group(mask, area)) {
            Delete_Mask_Group(area);
            return fail();
        }
        Mask_Node *first = nullptr, *previous = nullptr;
        // One pass more than there are corners: the last pass takes the first node again and
        // closes the polygon. Four corners give nodes 1 to 4 and edges 1 to 4, the last from node
        // 4 back to node 1.
        for (int i = 0; i <= n; i++) {
            Mask_Node *node = first;
            if (i < n) {
                node = New_Mask_Node(i + 1, y[i], z[i]);
                if (!node)
                    return fail();
                if (!Add_Mask_Node(mask, node)) {
                    Delete_Mask_Node(node);
                    return fail();
                }
            }
            if (previous) {
                Mask_Edge *e = New_Mask_Edge(i, previous, node, 0.0);
                if (!e)
                    return fail();
                if (!Add_Mask_Edge(mask, e)) {
                    Delete_Mask_Edge(e);
                    return fail();
                }
                if (!Add_Group_Edge(area, e))
                    return fail();
            }
            if (!first)
                first = node;
            previous = node;
        }
    }
    for (int j = 0; j < m; j++) {
        Mask_Node *node = New_Mask_Node(j + 1, y_s[j], z_s[j]);
        if (!node)
            return fail();
        if (!Add_Mask_Node(mask, node)) {
            Delete_Mask_Node(node);
            return fail();
        }
        // Each bar gets a group of its own. Numbering starts at 2 because 1 belongs to the
        // concrete area.
        Mask_Group *bar = New_Mask_Point_Group(j + 2, s_line);
        if (!bar)
            return fail();
        if (!Add_Mask_Group(mask, bar)) {
            Delete_Mask_Group(bar);
            return fail();
        }
        if (!Add_Group_Point(bar, node, a_s[j]))
            return fail();
    }
    return mask;
}

// ---------------------------------------------------------------------------
// Command entry

static struct {
    // Borrowed pointer: releasing or replacing the current mask only forgets it, so the caller
    // must keep it alive while it is set and delete it afterwards.
    Cross_Section_Mask *mask;
    int set;
    int convention;
} Command;

void Reset_Mask_Command(void) {
    Command.mask = nullptr;
    Command.set = 0;
    Command.convention = 0;
}

int Set_Current_Mask(Cross_Section_Mask *mask, int convention, int replace) {
    if (!mask)
        return 0;
    if (Command.set && replace)
        Release_Current_Mask();
    Command.mask = mask;
    Command.set = 1;
    // 1 means that load moments already refer to the concrete centroid. Every other value is
    // stored as 0, for moments about the mask origin.
    Command.convention = convention == 1 ? 1 : 0;
    return 1;
}

int Release_Current_Mask(void) {
    const int was = Command.set;
    Reset_Mask_Command();
    return was;
}

// Input is read at indices 0 to 2 for each command, also at 3 for commands 1 and 5, and up to 5
// for command 4. Report must have room for MASK_REPORT_SIZE values.
int Run_Mask_Command(int command, const double *input, double *report) {
    if (!report)
        return 0;
    memset(report, 0, MASK_REPORT_SIZE * sizeof(double));
    Cross_Section_Mask *mask = Command.set ? Command.mask : nullptr;
    if (!mask || !input)
        return 0;
    // The caller may have edited nodes, lines or groups since the last command, so prepared data
    // marked by these bits must not be reused.
    mask->state &=
        ~(unsigned)(MASK_NODES_VALID | MASK_LIMITS_VALID | MASK_LAWS_VALID | MASK_WARPING_SCANNED);
    double F[3] = {input[0], input[1], input[2]};
    if (Command.convention != 1 && command >= 2 && command <= 4) {
        double y_c, z_c;
        Type1_Centroid(mask, &y_c, &z_c);
        // Moves moments from the mask origin to the centroid for the load commands, since the Eval
        // functions expect them there and shift them back themselves.
        F[1] = input[1] - z_c * input[0];
        F[2] = input[2] + y_c * input[0];
    }
    int ok = 0;
    switch (command) {
    case 1:
    case 5: {
        const double fibres[3] = {input[0] * 0.017453292519943295, input[1], input[2]};
        const int options = input[3] == 1.0 ? 16 : 32;
        ok = command == 1 ? Eval_Mask_Strains(mask, fibres, options, report)
                          : Eval_Mask_Lever_Arm(mask, fibres, options, report);
        break;
    }
    case 2:
    case 3:
    case 4:
        report[0] = F[0];
        report[1] = F[1];
        report[2] = F[2];
        if (command == 2) {
            ok = Eval_Mask_Forces(mask, F, report);
        } else if (command == 3) {
            ok = Eval_Mask_Limit_State(mask, F, report);
        } else {
            Mask_Section_Values steel, concrete;
            Calc_Mask_Section_Values(mask, MASK_SELECT_MARKED_STEEL, 0, &steel);
            Calc_Mask_Section_Values(mask, MASK_SELECT_TYPE1, 0, &concrete);
            const double A_s = steel.v[0], A_c = concrete.v[0];
            // The first entry turns a minimum steel percentage into a factor on the steel present:
            // A_c = 0.3, A_s = 0.0015 and input[4] = 0.5 give 200 * 0.005 = 1. Without marked
            // steel it is 0, which avoids the division and makes the estimate decline.
            const double design[4] = {A_s > 0.0 ? A_c / A_s * 0.01 * input[4] : 0.0,
                                      A_c * 100.0 * input[5], A_s, input[3]};
            ok = Eval_Mask_Reinforcement(mask, F, design, report);
        }
        break;
    default:
        break;
    }
    if (!ok) {
        // A failed evaluation leaves nothing the caller could take for a result.
        memset(report, 0, MASK_REPORT_SIZE * sizeof(double));
        return 0;
    }
    return 1;
}
