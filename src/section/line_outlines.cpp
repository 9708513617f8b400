// Closed outlines of the plate strips: faces cut against each other where
// lines meet, rounded by fillet arcs where radii are given, and free ends cut
// square or at a given rotation, optionally rounded too.
#include <cmath>
#include <cstdio>

#include "section/dwqb_internal.h"
#include "section/hybrid_powell.h"
#include "section/line_geometry.h"

// Solver scratch: the two geometries, their v and the residual limit.
static struct {
    // Borrowed for the length of one solve and often pointing at locals of the caller, so they are
    // stale afterwards. As this state is shared, two solves must not overlap.
    const DWQB_Line_Geometry *a, *b;
    double v_a, v_b;
    double limit;
} scratch;

// The residual is the vector from the point on b to the point on a, with x[0] and x[1] as their s
// values. Once its squared length is within the limit, flag -1 ends the solve early, which
// _Intersect_Line_Geometries counts as success. The second Jacobian column starts at fjac[ld] and
// is negative because b is subtracted.
void _Line_Intersection_Residual(int *, double *x, double *fvec, double *fjac, int *ldfjac,
                                 int *flag) {
    if (*flag == 1) {
        double ya, za, yb, zb;
        Line_Point(x[0], scratch.v_a, scratch.a, &ya, &za);
        Line_Point(x[1], scratch.v_b, scratch.b, &yb, &zb);
        fvec[0] = ya - yb;
        fvec[1] = za - zb;
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= scratch.limit)
            *flag = -1;
    } else if (*flag == 2) {
        double dya, dza, dyb, dzb;
        Line_Tangent(x[0], scratch.v_a, scratch.a, &dya, &dza);
        Line_Tangent(x[1], scratch.v_b, scratch.b, &dyb, &dzb);
        int ld = *ldfjac;
        fjac[0] = dya;
        fjac[1] = dza;
        fjac[ld] = -dyb;
        fjac[ld + 1] = -dzb;
    }
    // Other flags (step review, monitor) leave everything as it is.
}

// Finds where face v_a of a meets face v_b of b. x holds the starting s values and is overwritten
// in place, so callers must use it only when 1 is returned. Values beyond -1 and 1 are allowed:
// the faces are continued past their ends. Both converged (1) and stopped by the residual test
// (-1) are hits.
int _Intersect_Line_Geometries(const DWQB_Line_Geometry *a, double v_a, const DWQB_Line_Geometry *b,
                               double v_b, double *x, double limit) {
    scratch.a = a;
    scratch.b = b;
    scratch.v_a = v_a;
    scratch.v_b = v_b;
    scratch.limit = limit;
    // The driver needs lwa >= n(n+13)/2, which is 2 * 15 / 2 = 15 for n = 2; wa must grow along
    // with n.
    int n = 2, ld = 2, maxfev = 50, info = 0, lwa = 15, iter = 0;
    double tol = 0.001 * sqrt(limit);
    double fvec[2], fjac[4], wa[15];
    Solve_Hybrid_Powell_Simple(_Line_Intersection_Residual, &n, x, fvec, fjac, &ld, &tol, &maxfev,
                               &info, wa, &lwa, &iter);
    return info == 1 || info == -1;
}

// Compared with a squared distance, so the points may lie 1e-5 apart; the solver tolerance becomes
// 0.001 * 1e-5 = 1e-8.
static const double RESIDUAL_LIMIT = 1e-10;

// Cuts face v of the line with a ray through the node at right angles to the direction rot. The
// ray is a strip without thickness, as long as the line, and is continued both ways, so it reaches
// either face. *s is the starting guess and changes only on success; after a failure the caller
// still holds its old end value.
int _Calc_Line_Node_Rot_Outline(const DWQB_Node *node, double *s, const DWQB_Line *line, double rot,
                                double v) {
    DWQB_Line_Geometry ray;
    double L = line->geometry.length;
    Set_Line_Geometry(node->y, node->z, node->y - L * sin(rot), node->z + L * cos(rot), 0, 0, 0,
                      0.001, &ray);
    double x[2] = {0, *s};
    if (_Intersect_Line_Geometries(&ray, 0, &line->geometry, v, x, RESIDUAL_LIMIT)) {
        *s = x[1];
        return 1;
    }
    printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, "
           "Linie %d\n",
           node->id, rot, line->id);
    return 0;
}

// Overwrites the whole slot, flags included, and clears arc data and line. Arc values, the line
// pointer and the slot index therefore have to be set after this call.
static void Set_Segment(DWQB_Outline_Segment *seg, uint32_t flags, double y0, double z0, double s0,
                        double v0, double y1, double z1, double s1, double v1) {
    seg->flags = flags;
    seg->n_sub = 0;
    seg->y_from = y0;
    seg->z_from = z0;
    seg->y_to = y1;
    seg->z_to = z1;
    seg->sagitta = 0;
    seg->s_from = s0;
    seg->s_to = s1;
    seg->v_from = v0;
    seg->v_to = v1;
    seg->line = nullptr;
    seg->spare = 0;
}

// Sharp end of a line at (s, v): an empty fillet slot and a cap between the face
// point and the node (into the node for the ending line A, out of it for B).
static void Sharp_Segments(const DWQB_Line *line, const DWQB_Node *node, double s, double v,
                           double s_end, bool is_a, DWQB_Outline_Segment *fillet,
                           DWQB_Outline_Segment *cap) {
    double py, pz;
    Line_Point(s, v, &line->geometry, &py, &pz);
    Set_Segment(fillet, DWQB_SEG_EMPTY, py, pz, s, v, py, pz, s, v);
    if (is_a)
        Set_Segment(cap, DWQB_SEG_COMPUTED, py, pz, s, v, node->y, node->z, s_end, 0);
    else
        Set_Segment(cap, DWQB_SEG_COMPUTED, node->y, node->z, s_end, 0, py, pz, s, v);
}

// Sagitta and subdivisions of one fillet half of chord c' for the signed radius r.
static void Fillet_Arc(DWQB_Outline_Segment *seg, double r) {
    double c = hypot(seg->y_to - seg->y_from, seg->z_to - seg->z_from);
    double arg = r * r - c * c / 4;
    // Sagitta of the shorter arc over chord c: r = 5 and c = 6 give 5 - sqrt(25 - 9) = 1, stored
    // as -1 since r is positive. A chord of at least the diameter has no such arc and falls back
    // to a sagitta of |r|.
    double f = arg > 0 ? fabs(r) - sqrt(arg) : fabs(r);
    if (r > 0)
        f = -f;
    seg->sagitta = f;
    // A nearly flat arc is drawn as one straight piece, though its segment keeps the arc flag.
    if (fabs(f) <= 0.001 * c) {
        seg->n_sub = 0;
        return;
    }
    double cos_t = (c * c - 4 * f * f) / (c * c + 4 * f * f);
    double theta = atan2(sqrt(fmax(0.0, 1 - cos_t * cos_t)), cos_t);
    // The factor equals 0.5 / sqrt(6 * 0.001), as in Set_Line_Geometry for tolerance 0.001. For r
    // = 5 and c = 6, theta is 0.644 and m is 4, so the lower bound of 20 applies.
    int m = (int)(theta * 6.454972243679028);
    seg->n_sub = m == 0 ? 20 : (2 * m > 20 ? 2 * m : 20);
}

// Line A arrives at the node: the fillet half leads from the tangent point on the face to the
// point (my, mz), and the cap goes on from there to the node. The local coordinates at (my, mz)
// are nominal: s of the sharp corner and half of v.
static void Fillet_Segments_A(const DWQB_Line *a, const DWQB_Node *node, double c_a, double s_a,
                              double v_a, double s_end, double ty, double tz, double my, double mz,
                              double r, DWQB_Outline_Segment *fillet, DWQB_Outline_Segment *cap) {
    (void)a;
    Set_Segment(fillet, DWQB_SEG_COMPUTED | DWQB_SEG_ARC, ty, tz, c_a, v_a, my, mz, s_a, v_a / 2);
    Fillet_Arc(fillet, r);
    Set_Segment(cap, DWQB_SEG_COMPUTED, my, mz, s_a, v_a / 2, node->y, node->z, s_end, 0);
}

// Mirror image for line B, which leaves the node: cap first, then the fillet half out to the
// tangent point. B starts where the cap of A ended, so the outline stays closed.
static void Fillet_Segments_B(const DWQB_Node *node, double c_b, double s_b, double v_b,
                              double s_end, double ty, double tz, double my, double mz, double r,
                              DWQB_Outline_Segment *cap, DWQB_Outline_Segment *fillet) {
    Set_Segment(cap, DWQB_SEG_COMPUTED, node->y, node->z, s_end, 0, my, mz, s_b, v_b / 2);
    Set_Segment(fillet, DWQB_SEG_COMPUTED | DWQB_SEG_ARC, my, mz, s_b, v_b / 2, ty, tz, c_b, v_b);
    Fillet_Arc(fillet, r);
}

// A free end of one line (end cut and its fillet). is_a: the face ends at the
// node (A), else it begins there (B).
static void Line_Node_Outline(DWQB_Node *node, const DWQB_Line *line, int code, bool is_a,
                              DWQB_Outline_Segment *fillet, DWQB_Outline_Segment *cap) {
    const DWQB_Line_Geometry *g = &line->geometry;
    // Code 5 walks a line from start to end along v = -1, code 10 walks it back along v = 1. An A
    // line with code 5 thus arrives at its end node, while a B line with code 5 leaves its start
    // node.
    bool ends_here = is_a ? code == 5 : code == 10; // the node is the line's end node
    double s_end = ends_here ? 1.0 : -1.0;
    double v = code == 5 ? -1.0 : 1.0;
    double s = s_end;
    double r;
    if (is_a)
        r = code == 5 ? line->r_right_end : line->r_left_start;
    else
        r = code == 5 ? line->r_right_start : line->r_left_end;
    if (line->kind == 1) {
        Sharp_Segments(line, node, s, v, s_end, is_a, fillet, cap);
        return;
    }
    double rot = ends_here ? line->rot_end : line->rot_start;
    if (fabs(rot) > 1e-6) {
        // The end rotation is measured from the centre line tangent, which has the angle
        // chord_angle - half_angle at s = 1 and chord_angle + half_angle at s = -1.
        double angle =
            ends_here ? rot - g->half_angle + g->chord_angle : rot + g->half_angle + g->chord_angle;
        if (!_Calc_Line_Node_Rot_Outline(node, &s, line, angle, v)) {
            printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", line->id);
            Sharp_Segments(line, node, s, v, s_end, is_a, fillet, cap);
            return;
        }
    }
    // s may already have moved through the rotated cut, so the sharp end keeps that rotation.
    if (r <= 1e-6) {
        Sharp_Segments(line, node, s, v, s_end, is_a, fillet, cap);
        return;
    }
    double py, pz;
    Line_Point(s, v, g, &py, &pz);
    DWQB_Line_Geometry cap_line, shifted_cap, shifted = *g;
    // The arc centre lies r inside both the face and the cap, so both are shifted inwards and
    // intersected. Inwards is +r for v = -1 and -r for v = 1. Take a level strip from (0, 0) to
    // (100, 0), thickness 10, r = 2, code 5: the shifted face runs at z = -3, the shifted cap at y
    // = 98, and the centre is (98, -3).
    shifted.radius += code == 5 ? r : -r;
    double x[2];
    int ok;
    if (is_a) {
        Set_Line_Geometry(py, pz, node->y, node->z, 0, 0, 0, 0.001, &cap_line);
        shifted_cap = cap_line;
        // The cap is directed along the walk, into the node for A and out of it for B, so its
        // normal points into the strip and +r is right for both codes.
        shifted_cap.radius += r;
        x[0] = s;
        x[1] = -1;
        ok = _Intersect_Line_Geometries(&shifted, v, &shifted_cap, 0, x, RESIDUAL_LIMIT);
        if (!ok) {
            printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten "
                   "%d\n",
                   line->id, node->id);
            Sharp_Segments(line, node, s, v, s_end, is_a, fillet, cap);
            return;
        }
        double ty, tz, my, mz;
        // Putting the solved s values into the unshifted curves drops the centre onto face and
        // cap. In the example above x[0] = 0.96 gives (98, -5), and the cap point is (100, -3).
        Line_Point(x[0], v, g, &ty, &tz);
        Line_Centre_Point(&cap_line, x[1], &my, &mz);
        Fillet_Segments_A(line, node, x[0], s, v, s_end, ty, tz, my, mz, r, fillet, cap);
    } else {
        Set_Line_Geometry(node->y, node->z, py, pz, 0, 0, 0, 0.001, &cap_line);
        shifted_cap = cap_line;
        shifted_cap.radius += r;
        // Here the cap runs from the node to the face, so the corner lies at its s = 1, while for
        // A it lies at s = -1.
        x[0] = 1;
        x[1] = s;
        ok = _Intersect_Line_Geometries(&shifted_cap, 0, &shifted, v, x, RESIDUAL_LIMIT);
        if (!ok) {
            printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie "
                   "%d\n",
                   node->id, line->id);
            Sharp_Segments(line, node, s, v, s_end, is_a, fillet, cap);
            return;
        }
        double ty, tz, my, mz;
        Line_Point(x[1], v, g, &ty, &tz);
        Line_Centre_Point(&cap_line, x[0], &my, &mz);
        Fillet_Segments_B(node, x[1], s, v, s_end, ty, tz, my, mz, r, cap, fillet);
    }
}

// Joins the face of a arriving at the node with the face of b leaving it, and fills the slots of
// both lines at once. If either line is missing or of kind 1, the other is finished as a free end.
// Otherwise the faces are intersected and, with a radius, rounded by one arc whose middle is the
// border between the two lines; where no cut is found, both are cut square.
void _Line_Outline(DWQB_Node *node, DWQB_Line *a, int code_a, DWQB_Outline_Segment *fillet_a,
                   DWQB_Outline_Segment *cap_a, DWQB_Line *b, int code_b,
                   DWQB_Outline_Segment *cap_b, DWQB_Outline_Segment *fillet_b) {
    if (!(a && b && a->kind != 1 && b->kind != 1)) {
        if (a)
            Line_Node_Outline(node, a, code_a, true, fillet_a, cap_a);
        if (b)
            Line_Node_Outline(node, b, code_b, false, fillet_b, cap_b);
        return;
    }
    double s_a = code_a == 5 ? 1.0 : -1.0, v_a = code_a == 5 ? -1.0 : 1.0;
    double s_b = code_b == 5 ? -1.0 : 1.0, v_b = code_b == 5 ? -1.0 : 1.0;
    // Kept apart because s_a and s_b move to the cut, while the caps still have to meet the node
    // at the true line ends.
    const double end_a = s_a, end_b = s_b;
    double r_a = code_a == 5 ? a->r_right_end : a->r_left_start;
    double r_b = code_b == 5 ? b->r_right_start : b->r_left_end;

    double tay, taz, tby, tbz;
    Line_Tangent(s_a, v_a, &a->geometry, &tay, &taz);
    Line_Tangent(s_b, v_b, &b->geometry, &tby, &tbz);
    double fa = a->geometry.length > 0 ? 1 / a->geometry.length : 0;
    double fb = b->geometry.length > 0 ? 1 / b->geometry.length : 0;
    // Code 10 walks against s, so the tangent is reversed to point along the walk.
    if (code_a == 10)
        fa = -fa;
    if (code_b == 10)
        fb = -fb;
    tay *= fa;
    taz *= fa;
    tby *= fb;
    tbz *= fb;
    double cross = tay * tbz - taz * tby;

    bool cut = false;
    // The tangents are about half a unit long after the scaling, so cross is near a quarter of the
    // sine of the turn. The limit of 0.01 means a sine of about 0.04, roughly 2.3 degrees; flatter
    // joints would put the cut far away or nowhere.
    if (fabs(cross) > 0.01) {
        double x[2] = {s_a, s_b};
        if (_Intersect_Line_Geometries(&a->geometry, v_a, &b->geometry, v_b, x, RESIDUAL_LIMIT)) {
            s_a = x[0];
            s_b = x[1];
            cut = true;
        } else {
            printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                   node->id, a->id, b->id);
        }
    }
    if (cut) {
        double r = r_b;
        // One arc serves both lines, so unequal radii are averaged: 4 and 6 give 5.
        if (fabs(r_b - r_a) > 1e-6) {
            printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", a->id, b->id, r_a, r_b);
            r = (r_a + r_b) / 2;
        }
        if (r <= 1e-6) {
            Sharp_Segments(a, node, s_a, v_a, end_a, true, fillet_a, cap_a);
            Sharp_Segments(b, node, s_b, v_b, end_b, false, fillet_b, cap_b);
            return;
        }
        // The strip lies on the left of the walk. A left turn (cross > 0) is an outer corner with
        // the arc centre inside the strip; a right turn is an inner corner whose centre lies
        // outside, so the shift changes sign.
        if (cross < 0)
            r = -r;
        DWQB_Line_Geometry ga = a->geometry, gb = b->geometry;
        ga.radius += code_a == 5 ? r : -r;
        gb.radius += code_b == 5 ? r : -r;
        double x[2] = {s_a, s_b};
        if (!_Intersect_Line_Geometries(&ga, v_a, &gb, v_b, x, RESIDUAL_LIMIT)) {
            printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d "
                   "und %d\n",
                   node->id, a->id, b->id);
            Sharp_Segments(a, node, s_a, v_a, end_a, true, fillet_a, cap_a);
            Sharp_Segments(b, node, s_b, v_b, end_b, false, fillet_b, cap_b);
            return;
        }
        double pay, paz, pby, pbz;
        Line_Point(x[0], v_a, &a->geometry, &pay, &paz);
        Line_Point(x[1], v_b, &b->geometry, &pby, &pbz);
        double c = hypot(pby - pay, pbz - paz);
        // Same sagitta rule as in Fillet_Arc, here for the full arc between both tangent points.
        // With r = 2 and a right angle, c is 2.828 and |f| is 2 - 1.414 = 0.586.
        double h = r * r - c * c / 4;
        double f = h > 0 ? fabs(r) - sqrt(h) : fabs(r);
        if (r > 0)
            f = -f;
        DWQB_Line_Geometry arc;
        Set_Line_Geometry(pay, paz, pby, pbz, f, 0, 0, 0.001, &arc);
        double my, mz;
        // s = 0 is the middle of the arc; it is handed to both lines so that their halves meet
        // exactly.
        Line_Centre_Point(&arc, 0, &my, &mz);
        Fillet_Segments_A(a, node, x[0], s_a, v_a, end_a, pay, paz, my, mz, r, fillet_a, cap_a);
        Fillet_Segments_B(node, x[1], s_b, v_b, end_b, pby, pbz, my, mz, r, cap_b, fillet_b);
        return;
    }
    // Parallel faces or no intersection: cut square to the mean direction.
    double sy = tay + tby, sz = taz + tbz;
    // The sum of both directions gives the mean direction, and the cut runs across it through the
    // node. Lines folding straight back cancel to zero and keep their plain ends, as does a line
    // whose ray finds no cut.
    if (fabs(sy) + fabs(sz) > 1e-6) {
        double rot = atan2(sz, sy);
        _Calc_Line_Node_Rot_Outline(node, &s_a, a, rot, v_a);
        _Calc_Line_Node_Rot_Outline(node, &s_b, b, rot, v_b);
    }
    Sharp_Segments(a, node, s_a, v_a, end_a, true, fillet_a, cap_a);
    Sharp_Segments(b, node, s_b, v_b, end_b, false, fillet_b, cap_b);
}

static bool Is_Set(const DWQB_Outline_Segment *s) {
    return (s->flags & DWQB_SEG_COMPUTED) != 0;
}

// Neighbour of a line round a node, skipping lines of kind 1. forward: the
// following line (next_*), else the preceding one (prev_*).
static DWQB_Line *Neighbour_At(DWQB_Line *l, const DWQB_Node *node, bool forward, bool *bad) {
    *bad = false;
    // A line of kind 1 gets no neighbour, so its ends are closed on their own.
    if (l->kind == 1)
        return nullptr;
    DWQB_Line *n;
    if (l->start == node)
        n = forward ? l->next_at_start : l->prev_at_start;
    else
        n = forward ? l->next_at_end : l->prev_at_end;
    // The links belong to a line end, so each step has to look up which end of n touches the node.
    // The walk stops on coming back to l, which means that no partner exists.
    while (n && n != l && n->kind == 1) {
        if (n->end == node)
            n = forward ? n->next_at_end : n->prev_at_end;
        else if (n->start == node)
            n = forward ? n->next_at_start : n->prev_at_start;
        else
            break;
    }
    if (n == l)
        return nullptr;
    // A link to a line that does not touch this node is an error, unlike having no neighbour, and
    // makes the caller give up on the line.
    if (n && n->start != node && n->end != node)
        *bad = true;
    return n;
}

// Bridges the gap between the end of one fillet and the beginning of the next, so both must be
// filled already. The subdivision count comes from the line itself, and the line pointer is set on
// these face segments alone.
static void Middle_Segment(DWQB_Line *l, DWQB_Outline_Segment *mid, const DWQB_Outline_Segment *a,
                           const DWQB_Outline_Segment *b) {
    Set_Segment(mid, DWQB_SEG_COMPUTED, a->y_to, a->z_to, a->s_to, a->v_to, b->y_from, b->z_from,
                b->s_from, b->v_from);
    mid->line = l;
    if (l->geometry.n_sub > 0) {
        mid->n_sub = l->geometry.n_sub;
        mid->flags |= DWQB_SEG_ARC;
    }
}

// Slots 0 to 4 follow the face v = -1 from start to end as cap, fillet, face, fillet, cap; slots 5
// to 9 return along v = 1 in the same pattern. A joint also fills the slots of the neighbour, so a
// slot already set is skipped and not computed twice. False means a bad link or an incomplete end;
// the remaining slots then stay unset.
static bool Line_Outlines_Of(DWQB_Line *L) {
    DWQB_Outline_Segment *seg = L->segments;
    bool bad;
    if (!Is_Set(&seg[0])) {
        DWQB_Line *a = Neighbour_At(L, L->start, false, &bad);
        if (bad)
            return false;
        // A neighbour that ends here arrives along its own v = -1 face (code 5, slots 3 and 4).
        // One that starts here is walked backwards and arrives along v = 1 (code 10, slots 8 and
        // 9).
        if (a && a->end == L->start)
            _Line_Outline(L->start, a, 5, &a->segments[3], &a->segments[4], L, 5, &seg[0], &seg[1]);
        else
            _Line_Outline(L->start, a, 10, a ? &a->segments[8] : nullptr,
                          a ? &a->segments[9] : nullptr, L, 5, &seg[0], &seg[1]);
    }
    if (!Is_Set(&seg[4])) {
        DWQB_Line *b = Neighbour_At(L, L->end, true, &bad);
        if (bad)
            return false;
        if (b && b->start == L->end)
            _Line_Outline(L->end, L, 5, &seg[3], &seg[4], b, 5, &b->segments[0], &b->segments[1]);
        else
            _Line_Outline(L->end, L, 5, &seg[3], &seg[4], b, 10, b ? &b->segments[5] : nullptr,
                          b ? &b->segments[6] : nullptr);
    }
    if (!Is_Set(&seg[2])) {
        if (!(Is_Set(&seg[0]) && Is_Set(&seg[1]) && Is_Set(&seg[3]) && Is_Set(&seg[4])))
            return false;
        Middle_Segment(L, &seg[2], &seg[1], &seg[3]);
    }
    // On the way back L leaves its end node, so it takes the role of B with code 10.
    if (!Is_Set(&seg[5])) {
        DWQB_Line *a = Neighbour_At(L, L->end, false, &bad);
        if (bad)
            return false;
        if (a && a->end == L->end)
            _Line_Outline(L->end, a, 5, &a->segments[3], &a->segments[4], L, 10, &seg[5], &seg[6]);
        else
            _Line_Outline(L->end, a, 10, a ? &a->segments[8] : nullptr,
                          a ? &a->segments[9] : nullptr, L, 10, &seg[5], &seg[6]);
    }
    // The walk closes at the start node, where L arrives as A and the following line leaves.
    if (!Is_Set(&seg[9])) {
        DWQB_Line *b = Neighbour_At(L, L->start, true, &bad);
        if (bad)
            return false;
        if (b && b->start == L->start)
            _Line_Outline(L->start, L, 10, &seg[8], &seg[9], b, 5, &b->segments[0],
                          &b->segments[1]);
        else
            _Line_Outline(L->start, L, 10, &seg[8], &seg[9], b, 10, b ? &b->segments[5] : nullptr,
                          b ? &b->segments[6] : nullptr);
    }
    if (!Is_Set(&seg[7])) {
        if (!(Is_Set(&seg[5]) && Is_Set(&seg[6]) && Is_Set(&seg[8]) && Is_Set(&seg[9])))
            return false;
        Middle_Segment(L, &seg[7], &seg[6], &seg[8]);
    }
    return true;
}

// A node outside the strip between the two face points is replaced by the
// nearer face point, so that the outline does not fold.
static void Fix_Caps(DWQB_Outline_Segment *out_of_node, DWQB_Outline_Segment *into_node,
                     const DWQB_Node *far) {
    double sy = out_of_node->y_from, sz = out_of_node->z_from;
    // Unit vector from the far node towards this one, which makes the cross products below
    // distances in length units. With coinciding points an arbitrary direction is used.
    double uy = sy - far->y, uz = sz - far->z;
    double len = hypot(uy, uz);
    if (len > 0) {
        uy /= len;
        uz /= len;
    } else {
        uy = 1;
        uz = 0;
    }
    double dy = sy - into_node->y_from, dz = sz - into_node->z_from;
    // A negative value means the node lies beyond the face point. With the node at (0, 0), the far
    // node at (10, 0) and the incoming cap starting at (0, -1), the value is -1, so both caps meet
    // at (0, -1) instead. One cap shrinks to zero length and the outline stays closed.
    if (uy * dz - uz * dy < -1e-7) {
        out_of_node->y_from = into_node->y_to = into_node->y_from;
        out_of_node->z_from = into_node->z_to = into_node->z_from;
        return;
    }
    dy = out_of_node->y_to - sy;
    dz = out_of_node->z_to - sz;
    if (uy * dz - uz * dy < -1e-7) {
        out_of_node->y_from = into_node->y_to = out_of_node->y_to;
        out_of_node->z_from = into_node->z_to = out_of_node->z_to;
    }
}

// Works in separate passes over the line list because a line also writes into the slots of its
// neighbours. Clearing must be complete before the first outline is built, and flags or cap points
// may be adjusted only after the last one. A line that fails is reported and the others are still
// processed.
void _Set_Line_Outlines(void) {
    DWQB_Model *m = &DWQB_State;
    for (DWQB_Line *l = m->line_head; l; l = l->next)
        for (int i = 0; i < 10; i++)
            l->segments[i].flags = DWQB_SEG_UNSET;
    for (DWQB_Line *l = m->line_head; l; l = l->next)
        if (!Line_Outlines_Of(l))
            printf("Fehler in _Set_Line_Outlines: line %d\n", l->id);
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        // Stores the slot number 0 to 9 in the low four flag bits, which no other flag may use.
        // Done earlier, it would be wiped by Set_Segment.
        for (uint32_t i = 0; i < 10; i++)
            l->segments[i].flags |= i;
        // The raw links are tested here, so a neighbour of kind 1 marks the caps as linked too,
        // although the outline skipped it.
        if (l->next_at_start || l->prev_at_start) {
            l->segments[0].flags |= DWQB_SEG_LINKED_CAP;
            l->segments[9].flags |= DWQB_SEG_LINKED_CAP;
        }
        if (l->prev_at_end || l->next_at_end) {
            l->segments[4].flags |= DWQB_SEG_LINKED_CAP;
            l->segments[5].flags |= DWQB_SEG_LINKED_CAP;
        }
    }
    // At the start node the walk comes in through slot 9 and goes out through slot 0; at the end
    // node these are 4 and 5.
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        DWQB_Outline_Segment *s = l->segments;
        if (Is_DWQB_Segment_Computed(&s[9]) && Is_DWQB_Segment_Computed(&s[0]) && l->end)
            Fix_Caps(&s[0], &s[9], l->end);
        if (Is_DWQB_Segment_Computed(&s[4]) && Is_DWQB_Segment_Computed(&s[5]) && l->start)
            Fix_Caps(&s[5], &s[4], l->start);
    }
}
