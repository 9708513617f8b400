// Region integration of the mask groups for a strain that varies along the local u axis
// only (eps = eps0 + kappa u from the law's effective plane). Every primitive collects the
// moments of the stress (integrals of sigma, sigma u, sigma v) and of the tangent modulus
// (Et u^a v^b, a + b <= 2); one finisher turns them into the twenty resultant entries.
// Ranges of u are split where the strain crosses a segment bound, so each piece is
// integrated with one smooth segment (3-point Gauss-Legendre, exact for the laws' degrees).
#include "section/mask_integrate.h"
#include "section/mask_internal.h"
#include "section/mask_laws.h"
#include "section/mask_state.h"

#include <cmath>

namespace {

const double GAUSS3_X[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double GAUSS3_W[3] = {5. / 18., 8. / 18., 5. / 18.};
const double GAUSS5_X[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                            0.9530899229693319};
const double GAUSS5_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                            0.239314335249683, 0.1184634425280945};

// Sorts a few doubles (at most one per law segment) in place.
void Sort_Few(double *a, int n) {
    for (int i = 1; i < n; i++) {
        const double x = a[i];
        int j = i;
        for (; j > 0 && a[j - 1] > x; j--)
            a[j] = a[j - 1];
        a[j] = x;
    }
}

struct Moments {
    double R0, Ru, Rv;                   // sigma, sigma u, sigma v
    double M00, M10, M01, M20, M11, M02; // Et u^a v^b
};

// Adds the moments, times factor, to out; with an active warping plane also the
// bimoment and the warping column.
void Finish(const Moments &m, const Group_Warping_Plane *warping, double factor,
            Stress_Resultants *out, int flags) {
    double *r = out->v;
    const bool warp = Is_Warping_Plane_Active(warping);
    const double e0 = warp ? warping->eps0 : 0., ky = warp ? warping->ky : 0.,
                 kz = warp ? warping->kz : 0.;
    if (flags & 0x1) {
        r[0] += factor * m.R0;
        r[1] += factor * m.Rv;
        r[2] -= factor * m.Ru;
        if (warp)
            r[3] += factor * (e0 * m.R0 + ky * m.Ru + kz * m.Rv);
    }
    if (flags & 0x2) {
        const double O0 = e0 * m.M00 + ky * m.M10 + kz * m.M01;
        const double Ou = e0 * m.M10 + ky * m.M20 + kz * m.M11;
        const double Ov = e0 * m.M01 + ky * m.M11 + kz * m.M02;
        const double rows[4][4] = {{m.M00, m.M01, -m.M10, O0},
                                   {m.M10, m.M11, -m.M20, Ou},
                                   {m.M01, m.M02, -m.M11, Ov},
                                   {-O0, -Ov, Ou, -(e0 * O0 + ky * Ou + kz * Ov)}};
        for (int i = 0; i < 4; i++) {
            if (i == 3 && !warp)
                break;
            for (int j = 0; j < 4; j++) {
                if (j == 3 && !warp)
                    continue;
                r[4 + 4 * i + j] += factor * rows[i][j];
            }
        }
    }
}

// Strain parameters of the law's effective plane.
struct Strain_Line {
    double e0, k;
};

// Sorted parameters in (0, 1) where e0 + k (ua + s du) crosses a segment bound.
int Split_Points(const Material_Law *law, Strain_Line sl, double ua, double du, double *s) {
    int n = 0;
    const double slope = sl.k * du;
    if (slope == 0.)
        return 0;
    const double start = sl.e0 + sl.k * ua;
    for (int i = 0; i < law->count; i++) {
        const double t = (law->segments[i].upper - start) / slope;
        if (t > 0. && t < 1.)
            s[n++] = t;
    }
    Sort_Few(s, n);
    return n;
}

// Stress and tangent at eps with a given segment (-1: none).
inline void Eval(const Material_Law *law, int segment, double eps, double *sigma, double *et) {
    if (segment < 0) {
        *sigma = *et = 0.;
        return;
    }
    _Eval_Law_Segment(&law->segments[segment], eps, sigma, et);
}

int Segment_At(const Material_Law *law, double eps) {
    const int i = _Find_Law_Segment(law, eps);
    return i >= 0 && law->segments[i].kind != LAW_EMPTY ? i : -1;
}

// Adds -(integral along the edge of sigma v du, ...) for the straight edge a -> b.
void Area_Edge(const Material_Law *law, Strain_Line sl, double ua, double va, double ub, double vb,
               Moments &m, int flags) {
    const double du = ub - ua, dv = vb - va;
    if (du == 0.)
        return;
    double cuts[MAX_LAW_SEGMENTS + 2];
    const int n = Split_Points(law, sl, ua, du, cuts + 1);
    cuts[0] = 0.;
    cuts[n + 1] = 1.;
    for (int p = 0; p <= n; p++) {
        const double s0 = cuts[p], ds = cuts[p + 1] - s0;
        if (ds <= 0.)
            continue;
        const int seg = Segment_At(law, sl.e0 + sl.k * (ua + (s0 + 0.5 * ds) * du));
        if (seg < 0)
            continue;
        for (int g = 0; g < 3; g++) {
            const double s = s0 + GAUSS3_X[g] * ds;
            const double u = ua + s * du, v = va + s * dv;
            const double w = -GAUSS3_W[g] * ds * du; // minus: Green's theorem
            double sigma, et;
            Eval(law, seg, sl.e0 + sl.k * u, &sigma, &et);
            if (flags & 0x1) {
                m.R0 += w * sigma * v;
                m.Rv += w * sigma * v * v * 0.5;
                m.Ru += w * sigma * u * v;
            }
            if (flags & 0x2) {
                m.M00 += w * et * v;
                m.M10 += w * et * u * v;
                m.M01 += w * et * v * v * 0.5;
                m.M20 += w * et * u * u * v;
                m.M11 += w * et * u * v * v * 0.5;
                m.M02 += w * et * v * v * v / 3.;
            }
        }
    }
}

Strain_Line Line_Of(const Material_Law *law) {
    return Strain_Line{law->effective.eps0, law->effective.kappa};
}

} // namespace

int _Integrate_Point_Group(const Group_Warping_Plane *warping, const Material_Law *law,
                           const Pointer_Array *members, double factor, Stress_Resultants *out,
                           int flags) {
    if (!law || !out)
        return 0;
    Moments m = {};
    const Strain_Line sl = Line_Of(law);
    for (int i = 0; members && i < members->count; i++) {
        const Mask_Point_Item *item = (const Mask_Point_Item *)members->items[i];
        if (!item || !item->node)
            continue;
        const double u = item->node->u, v = item->node->v, a = item->area;
        double sigma, et;
        Evaluate_Material_Law(law, sl.e0 + sl.k * u, &sigma, &et);
        m.R0 += a * sigma;
        m.Ru += a * sigma * u;
        m.Rv += a * sigma * v;
        m.M00 += a * et;
        m.M10 += a * et * u;
        m.M01 += a * et * v;
        m.M20 += a * et * u * u;
        m.M11 += a * et * u * v;
        m.M02 += a * et * v * v;
    }
    Finish(m, warping, factor, out, flags);
    return 1;
}

int _Integrate_Area(const Group_Warping_Plane *warping, const Material_Law *law,
                    const Pointer_Array *edges, double factor, Stress_Resultants *out, int flags) {
    if (!law || !out)
        return 0;
    Moments m = {};
    const Strain_Line sl = Line_Of(law);
    for (int i = 0; edges && i < edges->count; i++) {
        const Mask_Edge *edge = (const Mask_Edge *)edges->items[i];
        if (!edge || !edge->start || !edge->end)
            continue;
        // Each edge counts by its own direction (orientation gives holes their sign).
        Area_Edge(law, sl, edge->start->u, edge->start->v, edge->end->u, edge->end->v, m, flags);
    }
    Finish(m, warping, factor, out, flags);
    return 1;
}

int _Integrate_Circle(const Material_Law *law, const Mask_Node *centre, double radius,
                      double factor, Stress_Resultants *out, int flags) {
    if (!law || !centre || !out)
        return 0;
    Moments m = {};
    const Strain_Line sl = Line_Of(law);
    const double R = fabs(radius), uc = centre->u, vc = centre->v;
    if (radius < 0.)
        factor = -factor;
    // u = uc - R cos(phi), phi from 0 to pi; dA = 2 R^2 sin^2(phi) dphi.
    double cuts[MAX_LAW_SEGMENTS + 2];
    int n = 0;
    if (sl.k != 0.) {
        for (int i = 0; i < law->count; i++) {
            const double u = (law->segments[i].upper - sl.e0) / sl.k;
            const double c = (uc - u) / R;
            if (c > -1. && c < 1.)
                cuts[1 + n++] = acos(c);
        }
        Sort_Few(cuts + 1, n);
    }
    cuts[0] = 0.;
    cuts[n + 1] = M_PI;
    for (int p = 0; p <= n; p++) {
        const double a = cuts[p], b = cuts[p + 1];
        if (b <= a)
            continue;
        const int seg = Segment_At(law, sl.e0 + sl.k * (uc - R * cos(0.5 * (a + b))));
        if (seg < 0)
            continue;
        const Law_Segment &s = law->segments[seg];
        if (s.kind == LAW_CONSTANT) {
            // Closed form: integrals of sin^2 and cos sin^2 over [a, b].
            const double I2 = 0.5 * (b - a) - 0.25 * (sin(2. * b) - sin(2. * a));
            const double I3 = (pow(sin(b), 3) - pow(sin(a), 3)) / 3.;
            const double A = 2. * R * R * I2;
            const double Au = uc * A - 2. * R * R * R * I3;
            m.R0 += s.sigma0 * A;
            m.Ru += s.sigma0 * Au;
            m.Rv += s.sigma0 * vc * A;
            continue;
        }
        // The 5-point rule over a whole half turn is off by a per cent in the second
        // moments: sub-strips of at most pi/8 keep it exact to rounding.
        const int parts = (int)ceil((b - a) / (M_PI / 8.));
        const double step = (b - a) / parts;
        for (int q = 0; q < parts * 5; q++) {
            const int g = q % 5;
            const double phi = a + (q / 5) * step + GAUSS5_X[g] * step;
            const double sn = sin(phi);
            const double dA = GAUSS5_W[g] * step * 2. * R * R * sn * sn;
            const double u = uc - R * cos(phi), h = R * sn;
            double sigma, et;
            Eval(law, seg, sl.e0 + sl.k * u, &sigma, &et);
            m.R0 += sigma * dA;
            m.Ru += sigma * u * dA;
            m.Rv += sigma * vc * dA;
            m.M00 += et * dA;
            m.M10 += et * u * dA;
            m.M01 += et * vc * dA;
            m.M20 += et * u * u * dA;
            m.M11 += et * u * vc * dA;
            m.M02 += et * (vc * vc + h * h / 3.) * dA;
        }
    }
    Finish(m, nullptr, factor, out, flags);
    return 1;
}

int _Integrate_Line_Group(const Material_Law *law, const Pointer_Array *members, double factor,
                          Stress_Resultants *out, int flags) {
    if (!law || !out)
        return 0;
    Moments m = {};
    const Strain_Line sl = Line_Of(law);
    for (int i = 0; members && i < members->count; i++) {
        const Mask_Line_Item *item = (const Mask_Line_Item *)members->items[i];
        if (!item || !item->edge || !item->edge->start || !item->edge->end)
            continue;
        const double ua = item->edge->start->u, va = item->edge->start->v;
        const double du = item->edge->end->u - ua, dv = item->edge->end->v - va;
        const double weight = item->thickness * sqrt(du * du + dv * dv);
        double cuts[MAX_LAW_SEGMENTS + 2];
        const int n = Split_Points(law, sl, ua, du, cuts + 1);
        cuts[0] = 0.;
        cuts[n + 1] = 1.;
        for (int p = 0; p <= n; p++) {
            const double s0 = cuts[p], ds = cuts[p + 1] - s0;
            if (ds <= 0.)
                continue;
            const int seg = Segment_At(law, sl.e0 + sl.k * (ua + (s0 + 0.5 * ds) * du));
            if (seg < 0)
                continue;
            for (int g = 0; g < 3; g++) {
                const double s = s0 + GAUSS3_X[g] * ds;
                const double u = ua + s * du, v = va + s * dv;
                const double dA = weight * GAUSS3_W[g] * ds;
                double sigma, et;
                Eval(law, seg, sl.e0 + sl.k * u, &sigma, &et);
                m.R0 += sigma * dA;
                m.Ru += sigma * u * dA;
                m.Rv += sigma * v * dA;
                m.M00 += et * dA;
                m.M10 += et * u * dA;
                m.M01 += et * v * dA;
                m.M20 += et * u * u * dA;
                m.M11 += et * u * v * dA;
                m.M02 += et * v * v * dA;
            }
        }
    }
    Finish(m, nullptr, factor, out, flags);
    return 1;
}

int Get_Group_Coordinate_Range(const Mask_Group *group, double *lower, double *upper) {
    if (!group || !lower || !upper)
        return 0;
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    auto take = [&](const Mask_Node *node) {
        if (!node)
            return;
        // Comparisons rather than fmin/fmax: the same for every value (a NaN is skipped
        // either way) without a library call in the searches' innermost loop.
        if (node->u < lo)
            lo = node->u;
        if (node->u > hi)
            hi = node->u;
    };
    switch (group->kind) {
    case MASK_POINTS:
        for (int i = 0; i < Count_Group_Points(group); i++)
            take(Get_Group_Point(group, i)->node);
        break;
    case MASK_AREA: {
        // Each edge fetched once from the group's array (its count is Count_Group_Edges).
        const int n = Count_Group_Edges(group);
        for (int i = 0; i < n; i++) {
            const Mask_Edge *edge = (const Mask_Edge *)group->members->items[i];
            take(edge->start);
            take(edge->end);
        }
        break;
    }
    case MASK_LINES:
        for (int i = 0; i < Count_Group_Lines(group); i++) {
            take(Get_Group_Line(group, i)->edge->start);
            take(Get_Group_Line(group, i)->edge->end);
        }
        break;
    case MASK_CIRCLE:
        if (!group->centre || group->radius < 0.)
            return 0;
        lo = group->centre->u - group->radius;
        hi = group->centre->u + group->radius;
        break;
    default:
        return 0;
    }
    if (lo > hi)
        return 0;
    *lower = lo;
    *upper = hi;
    return 1;
}

int Calc_Group_Point_Stress(const Cross_Section_Mask *, const Mask_Group *group,
                            const Polar_Strain_Plane *plane, double y, double z, double *strain,
                            double *stress) {
    const Polar_Strain_Plane p = plane ? *plane : Polar_Strain_Plane{};
    double eps = p.eps0 + p.kappa * (y * cos(p.theta) + z * sin(p.theta));
    const Stress_Strain_Line *line = group ? group->material : nullptr;
    if (line) {
        const Polar_Strain_Plane &own = line->law.own;
        if (own.eps0 != 0. || own.kappa != 0.)
            eps += Initial_Strain_Factor *
                   (own.eps0 + own.kappa * (y * cos(own.theta) + z * sin(own.theta)));
    }
    if (group && (group->warping.flags & WARPING_PLANE_PRESENT))
        eps -= p.w * (group->warping.eps0 + group->warping.ky * y + group->warping.kz * z);
    if (strain)
        *strain = eps;
    if (stress) {
        *stress = 0.;
        if (line)
            Evaluate_Material_Law(&line->law, eps, stress, nullptr);
    }
    return 1;
}
