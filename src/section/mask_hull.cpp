// Strain-limit hull. One buffer owned by the mask holds the header and the four arrays;
// it grows when the nodes' reference counts need more room. The chains are built with
// the monotone-chain method over points sorted by u, then strain.
#include "section/mask_hull.h"

#include "base/memory.h"
#include "section/mask_internal.h"
#include "section/mask_laws.h"
#include "section/mask_state.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Byte size of the single block: header, two point arrays of capacity entries and two slope arrays
// of capacity + 1, because a chain of n vertices has n + 1 slopes. Capacity 5 gives 10 points and
// 12 slopes.
size_t Hull_Size(int capacity) {
    return sizeof(Strain_Limit_Hull) + 2 * (size_t)capacity * sizeof(Hull_Point) +
           2 * ((size_t)capacity + 1) * sizeof(double);
}

// The pointers lead into the block itself, so they go stale when it moves or its capacity changes;
// Convex_Hull sets them again on each build. Order and lengths must match Hull_Size.
void Place_Arrays(Strain_Limit_Hull *h) {
    char *p = (char *)h + sizeof(Strain_Limit_Hull);
    h->compression = (Hull_Point *)p;
    p += (size_t)h->capacity * sizeof(Hull_Point);
    h->tension = (Hull_Point *)p;
    p += (size_t)h->capacity * sizeof(Hull_Point);
    h->compression_slopes = (double *)p;
    p += ((size_t)h->capacity + 1) * sizeof(double);
    h->tension_slopes = (double *)p;
}

int Compare_Hull_Points(const void *a, const void *b) {
    const Hull_Point *p = (const Hull_Point *)a, *q = (const Hull_Point *)b;
    if (p->u != q->u)
        return p->u < q->u ? -1 : 1;
    if (p->strain != q->strain)
        return p->strain < q->strain ? -1 : 1;
    return 0;
}

// Cross product of (b - a) and (c - a) in the (u, strain) plane.
double Cross(const Hull_Point &a, const Hull_Point &b, const Hull_Point &c) {
    // Negative for a clockwise turn: a = (0, 0), b = (1, 1), c = (2, 0) gives 1 * 0 - 1 * 2 = -2,
    // so b stands above the line from a to c.
    return (b.u - a.u) * (c.strain - a.strain) - (b.strain - a.strain) * (c.u - a.u);
}

// Keeps the hull vertices in place: upper hull (clockwise turns) or lower hull.
int Monotone_Chain(Hull_Point *p, int n, bool upper) {
    // The input must be sorted by u. k never exceeds i, so storing a vertex cannot overwrite a
    // point that is still to be read.
    int k = 0;
    for (int i = 0; i < n; i++) {
        while (k >= 2) {
            const double c = Cross(p[k - 2], p[k - 1], p[i]);
            // Zero also pops, so the middle one of three collinear points is dropped.
            if (upper ? c >= 0. : c <= 0.)
                k--;
            else
                break;
        }
        p[k++] = p[i];
    }
    return k;
}

// slopes[i] belongs to the segment left of vertex i, slopes[i + 1] to the one on its right. The
// open values at both ends let the end vertices be tested like inner ones. Slopes fall along the
// compression hull and rise along the tension hull.
void Chain_Slopes(const Hull_Point *p, int n, double *slopes, double first, double last) {
    slopes[0] = first;
    for (int i = 1; i < n; i++) {
        const double du = p[i].u - p[i - 1].u;
        slopes[i] = du != 0. ? (p[i].strain - p[i - 1].strain) / du : slopes[i - 1];
    }
    slopes[n] = last;
}

// Collects the limit points before the chains are built. A full array sets overflow instead of
// being written past, and Convex_Hull then fails as a whole.
struct Builder {
    Strain_Limit_Hull *h;
    bool overflow;

    // Adjoining edges share a node, which must count once per group. The search starts at the
    // group's first point because another group may set a different limit at the same node.
    bool Taken(const Hull_Point *chain, int from, int to, const Mask_Node *node) {
        for (int i = from; i < to; i++)
            if (chain[i].node == node)
                return true;
        return false;
    }
    void Add(Hull_Point *chain, int *count, const Hull_Point &point) {
        if (*count >= h->capacity) {
            overflow = true;
            return;
        }
        chain[(*count)++] = point;
    }
};

} // namespace

// Rebuilds the hull from the u and v the nodes hold now, so these must already fit mask->local.
// Returns 0 with MASK_HULL_VALID cleared when memory or capacity runs out. The mask must not be
// null.
int Convex_Hull(Cross_Section_Mask *mask) {
    // The extra place is for the pivot point, which belongs to no node.
    int needed = 1;
    for (int i = 0; i < Count_Mask_Nodes(mask); i++)
        if (const Mask_Node *node = Get_Mask_Node(mask, i))
            needed += node->header.references > 0 ? node->header.references : 0;
    Strain_Limit_Hull *h = mask->hull;
    if (!h || h->capacity < needed) {
        Strain_Limit_Hull *grown = (Strain_Limit_Hull *)Mem_Realloc(
            __FILE__, __LINE__, "strain-limit hull", h, Hull_Size(needed));
        if (!grown) {
            _Free_Mask_Hull(mask);
            mask->state &= ~(unsigned)MASK_HULL_VALID;
            return 0;
        }
        h = grown;
        h->capacity = needed;
        mask->hull = h;
    }
    Place_Arrays(h);
    // Ensure_Convex_Hull compares this angle to notice that the local system has turned since the
    // build.
    h->angle = mask->local.phi;
    h->compression_count = h->tension_count = 0;
    h->start_slope = h->end_slope = 0.;
    h->diagonal_slope = 0.;

    Builder b = {h, false};
    double umin = HUGE_VAL, umax = -HUGE_VAL;
    bool pivot = false;
    double l = -HUGE_VAL, hi = -HUGE_VAL;
    const bool own_planes = (mask->state & MASK_OWN_PLANES_IN_LIMITS) != 0;
    const Mask_Local_System &sys = mask->local;
    for (int g = 0; g < Count_Mask_Groups(mask) && !b.overflow; g++) {
        const Mask_Group *group = Get_Mask_Group(mask, g);
        if (!group || !group->material || group->kind == MASK_CIRCLE)
            continue;
        const Stress_Strain_Line *line = group->material;
        double lower, upper;
        const int side = Get_Material_Strain_Range(line, &lower, &upper);
        const double c = lower;
        // Such a law also limits the strain at an inner point of the section. The largest lower
        // limit and the largest epsD over these groups define the pivot added after the loop.
        if (side == 1 && line->p.epsD > c) {
            pivot = true;
            l = fmax(l, c);
            hi = fmax(hi, line->p.epsD);
        }
        // The law's own plane in local terms: e0 is its strain at the local origin, ku and kv its
        // gradients along u and v. Subtracting it leaves the share open to the section plane:
        // limit -3.5 with own strain -0.5 leaves -3.0.
        double e0 = 0., ku = 0., kv = 0.;
        const Polar_Strain_Plane &own = line->law.own;
        if (own_planes && (own.eps0 != 0. || own.kappa != 0.)) {
            e0 = own.eps0 + own.kappa * (sys.y0 * cos(own.theta) + sys.z0 * sin(own.theta));
            ku = own.kappa * cos(own.theta - sys.phi);
            kv = own.kappa * sin(own.theta - sys.phi);
        }
        const int from_c = h->compression_count;
        auto add_node = [&](const Mask_Node *node) {
            if (!node || b.Taken(h->compression, from_c, h->compression_count, node))
                return;
            const double p = e0 + ku * node->u + kv * node->v;
            b.Add(h->compression, &h->compression_count, Hull_Point{node->u, c - p, node, group});
            if (side == 2)
                b.Add(h->tension, &h->tension_count, Hull_Point{node->u, upper - p, node, group});
            else {
                umin = fmin(umin, node->u);
                umax = fmax(umax, node->u);
            }
        };
        const int n = group->members ? group->members->count : 0;
        for (int i = 0; i < n; i++) {
            const void *item = group->members->items[i];
            if (!item)
                continue;
            if (group->kind == MASK_POINTS) {
                add_node(((const Mask_Point_Item *)item)->node);
            } else if (group->kind == MASK_AREA) {
                add_node(((const Mask_Edge *)item)->start);
                add_node(((const Mask_Edge *)item)->end);
            } else if (group->kind == MASK_LINES) {
                const Mask_Edge *edge = ((const Mask_Line_Item *)item)->edge;
                if (edge) {
                    add_node(edge->start);
                    add_node(edge->end);
                }
            }
        }
    }
    // The pivot lies where the line from strain l at umin to zero at umax reaches hi. With l =
    // -3.5 and hi = -2, lambda = -1.5 / -3.5 = 0.43, and -3.5 * (1 - 0.43) = -2. The test l < 0
    // also keeps the division valid.
    if (!b.overflow && pivot && l < 0. && l < hi && umin <= umax) {
        const double lambda = (l - hi) / l;
        b.Add(h->compression, &h->compression_count,
              Hull_Point{umin * (1. - lambda) + umax * lambda, hi, nullptr, nullptr});
    }
    if (b.overflow) {
        mask->state &= ~(unsigned)MASK_HULL_VALID;
        return 0;
    }

    // Chains.
    int nc = h->compression_count, nt = h->tension_count;
    qsort(h->compression, nc, sizeof(Hull_Point), Compare_Hull_Points);
    qsort(h->tension, nt, sizeof(Hull_Point), Compare_Hull_Points);
    // Only the highest compression point at the smallest u bounds the upper hull.
    int skip = 0;
    while (skip + 1 < nc && h->compression[skip + 1].u == h->compression[0].u)
        skip++;
    for (int i = skip; i < nc; i++)
        h->compression[i - skip] = h->compression[i];
    nc -= skip;
    // Only the lowest tension point at the largest u bounds the lower hull.
    int last = nt - 1;
    while (last > 0 && h->tension[last - 1].u == h->tension[nt - 1].u)
        last--;
    if (nt > 0)
        nt = last + 1;
    nc = Monotone_Chain(h->compression, nc, true);
    nt = Monotone_Chain(h->tension, nt, false);
    h->compression_count = nc;
    h->tension_count = nt;
    Chain_Slopes(h->compression, nc, h->compression_slopes, MASK_OPEN_STRAIN, -MASK_OPEN_STRAIN);
    Chain_Slopes(h->tension, nt, h->tension_slopes, -MASK_OPEN_STRAIN, MASK_OPEN_STRAIN);

    h->compression_top = h->tension_top = -1;
    for (int i = 0; i < nc; i++)
        if (h->compression_top < 0 ||
            h->compression[i].strain > h->compression[h->compression_top].strain)
            h->compression_top = i;
    for (int i = 0; i < nt; i++)
        if (h->tension_top < 0 || h->tension[i].strain >= h->tension[h->tension_top].strain)
            h->tension_top = i;
    // An empty chain keeps -1, which stops the vertex loops of Get_Hull_Limit_Plane before their
    // first access.
    h->compression_diagonal = nc > 0 ? 0 : -1;
    h->tension_diagonal = nt > 0 ? nt - 1 : -1;

    if (nc > 0 && nt > 0) {
        if (h->compression[h->compression_top].strain > h->tension[h->tension_top].strain)
            printf("Convex_Hull: Druck > Zug !!!\n");
        // Diagonal: from the first compression vertex and the last tension vertex toward
        // the tops while the line cuts into a hull.
        int o = 0, i = nt - 1;
        auto slope = [&](int a, int t) {
            const double du = h->tension[t].u - h->compression[a].u;
            // Vertices at the same u have no finite slope, so a fixed 1.0 is used instead of
            // dividing by zero.
            return du != 0. ? (h->tension[t].strain - h->compression[a].strain) / du : 1.0;
        };
        for (int guard = 0; guard < nc + nt + 2; guard++) {
            const double m = slope(o, i);
            // A segment right of o steeper than the line puts vertex o + 1 above it: slope 3
            // against m = 2 over du = 0.1 rises 0.1 too far. The slope is taken anew after each
            // move.
            if (o < h->compression_top && h->compression_slopes[o + 1] > m) {
                o++;
                continue;
            }
            // Here the segment left of i is the steeper one, so vertex i - 1 lies below the line.
            if (i > h->tension_top && h->tension_slopes[i] > m) {
                i--;
                continue;
            }
            break;
        }
        const double m = slope(o, i);
        // The line supports both hulls when m lies between the slopes on either side of each
        // contact vertex.
        const bool touches = h->compression_slopes[o + 1] <= m && m <= h->compression_slopes[o] &&
                             h->tension_slopes[i] <= m && m <= h->tension_slopes[i + 1];
        if (!touches) {
            printf("Convex_Hull: Keine Diagonale gefunden !!!\n");
            if (i < h->tension_top)
                i = h->tension_top;
            if (o > h->compression_top)
                o = h->compression_top;
        }
        h->compression_diagonal = o;
        h->tension_diagonal = i;
        h->diagonal_slope = slope(o, i);
    }
    // Set last, once vertices, slopes and diagonal all belong to the same build.
    mask->state |= MASK_HULL_VALID;
    return 1;
}

// Rebuilds even when the present hull is still marked valid.
int Build_Convex_Hull(Cross_Section_Mask *mask) {
    return mask ? Convex_Hull(mask) : 0;
}

// Reuses the hull only at exactly the same angle. Other changes to nodes or limits are noticed
// only if MASK_HULL_VALID has been cleared.
int Ensure_Convex_Hull(Cross_Section_Mask *mask) {
    if (!mask)
        return 0;
    if ((mask->state & MASK_HULL_VALID) && mask->hull && mask->hull->angle == mask->local.phi)
        return 1;
    return Convex_Hull(mask);
}

// Maps t to a limit plane: up to 16 it turns about compression vertices from uniform strain to the
// diagonal, then up to 33 about tension vertices back to zero curvature. state->angle is relative
// to the current local system.
int Get_Hull_Limit_Plane(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                         Polar_Strain_Plane *out) {
    if (!mask || !state || !out)
        return 0;
    const Mask_Local_System saved = mask->local;
    if (state->angle != 0.)
        mask->local.phi += state->angle;
    Update_Mask(mask, 0);
    if (Ensure_Convex_Hull(mask)) {
        const Strain_Limit_Hull *h = mask->hull;
        const double t = state->t;
        double kappa, eps0 = 0.;
        const Hull_Point *vertex = nullptr;
        if (t <= 16.) {
            // Linear in t: 8 gives half the diagonal slope, and negative values count as 0.
            kappa = fmax(t, 0.) / 16. * h->diagonal_slope;
            const int from = h->compression_diagonal, to = h->compression_top;
            for (int k = from; k >= 0 && k <= to; k++) {
                vertex = &h->compression[k];
                // Slopes fall to the right, so the first vertex whose right segment is no steeper
                // than kappa carries the plane. Without a break the last vertex tried is kept.
                if (h->compression_slopes[k + 1] <= kappa)
                    break;
            }
        } else {
            // At t = 24.5 the fraction is 8.5 / 17 = 0.5, half the diagonal slope; t above 33
            // stays at zero curvature.
            kappa = h->diagonal_slope + (fmin(t, 33.) - 16.) / 17. * (0. - h->diagonal_slope);
            int from = h->tension_diagonal, to = h->tension_top;
            // The loop counts upward, so the two ends are put in ascending order first.
            if (from > to) {
                const int x = from;
                from = to;
                to = x;
            }
            for (int k = from; k >= 0 && k <= to; k++) {
                vertex = &h->tension[k];
                if (h->tension_slopes[k + 1] >= kappa)
                    break;
            }
        }
        // Strain at u = 0 of the line through the vertex: strain -3.5 at u = 0.2 with kappa = 5
        // gives -4.5.
        if (vertex)
            eps0 = vertex->strain - kappa * vertex->u;
        *out = Polar_Strain_Plane{state->angle, eps0, kappa, 0.};
    }
    mask->local = saved;
    return 1;
}
