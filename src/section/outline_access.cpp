// Outline access: points of segments and lines, the walk of a segment in
// straight pieces, the extents of the whole outline and the move and turn of
// the model.
#include <cmath>

#include "section/dwqb_internal.h"
#include "section/dwqb_switches.h"
#include "section/line_geometry.h"

// Maps e from [-1, 1] onto [a, b]. With a = 2 and b = 6, e = 0.5 gives (0.5 * 2 + 1.5 * 6) / 2 =
// 5.
static double Lerp(double e, double a, double b) {
    return ((1 - e) * a + (1 + e) * b) / 2;
}

void Get_DWQB_Outline_Points(double e, const DWQB_Outline_Segment *seg, double *out_y,
                             double *out_z) {
    double y = 0, z = 0;
    if (seg) {
        if (!(seg->flags & DWQB_SEG_ARC)) {
            y = Lerp(e, seg->y_from, seg->y_to);
            z = Lerp(e, seg->z_from, seg->z_to);
        } else if (seg->line) {
            // An arc that belongs to a line is interpolated in that line's local s and v and then
            // mapped through its geometry, so the edge follows the curved line.
            Line_Point(Lerp(e, seg->s_from, seg->s_to), Lerp(e, seg->v_from, seg->v_to),
                       &seg->line->geometry, &y, &z);
        } else {
            DWQB_Line_Geometry g;
            Set_Line_Geometry(seg->y_from, seg->z_from, seg->y_to, seg->z_to, seg->sagitta, 0, 0,
                              0.001, &g);
            Line_Centre_Point(&g, e, &y, &z);
        }
    }
    if (out_y)
        *out_y = y;
    if (out_z)
        *out_z = z;
}

// Calls fn piece by piece from the from end to the to end. A negative n takes the segment's own
// n_sub, and anything below 1 becomes one piece. A zero from fn stops the walk with 0; otherwise
// the value of the last call is returned. seg and fn must not be null.
int _Walk_DWQB_Outline_Segment(const DWQB_Outline_Segment *seg, int n, DWQB_Segment_Function *fn,
                               void *user) {
    if (n < 0)
        n = seg->n_sub;
    if (n < 1)
        n = 1;
    // An arc of no line (a fillet) has its geometry set up once for all its points, as
    // Get_DWQB_Outline_Points would set it up for each.
    DWQB_Line_Geometry arc = {};
    const bool free_arc = (seg->flags & DWQB_SEG_ARC) && !seg->line;
    if (free_arc)
        Set_Line_Geometry(seg->y_from, seg->z_from, seg->y_to, seg->z_to, seg->sagitta, 0, 0, 0.001,
                          &arc);
    auto point = [&](double e, double *y, double *z) {
        if (free_arc)
            Line_Centre_Point(&arc, e, y, z);
        else
            Get_DWQB_Outline_Points(e, seg, y, z);
    };
    double y0, z0;
    point(-1, &y0, &z0);
    double s0 = seg->s_from;
    int result = 1;
    for (int i = 1; i <= n; i++) {
        // The last piece ends at exactly 1, so rounding cannot miss the end point. With n = 4 the
        // pieces end at -0.5, 0, 0.5 and 1.
        double e = i == n ? 1.0 : 2.0 * i / n - 1;
        double y, z;
        point(e, &y, &z);
        double s = Lerp(e, seg->s_from, seg->s_to);
        result = fn(y0, z0, y, z, s0, s, user);
        if (!result)
            return 0;
        y0 = y;
        z0 = z;
        s0 = s;
    }
    return result;
}

int Walk_DWQB_Outline_Segment(const DWQB_Outline_Segment *seg, int n, DWQB_Segment_Function *fn,
                              void *user) {
    if (!seg || !fn)
        return 0;
    return _Walk_DWQB_Outline_Segment(seg, n, fn, user);
}

double _Outline_Segment_Length(const DWQB_Outline_Segment *seg) {
    if (!(seg->flags & DWQB_SEG_ARC))
        return hypot(seg->y_to - seg->y_from, seg->z_to - seg->z_from);
    double sum = 0;
    _Walk_DWQB_Outline_Segment(seg, 2 * seg->n_sub, _Add_Segment_Length, &sum);
    return sum;
}

// Point of the strip at s along the line and e across it, both in [-1, 1]. |e| = 1 lies on an
// outline face, e = 0 on the centre line, and values between on the straight connection of the
// two. Segments 1 to 3 form the face for e <= 0, segments 6 to 8 the other.
void Get_DWQB_Line_Point(const DWQB_Line *line, double s, double e, double *out_y, double *out_z) {
    double y = 0, z = 0;
    if (line) {
        const DWQB_Outline_Segment *sg = line->segments;
        const DWQB_Outline_Segment *seg;
        double sf, sc;
        if (e <= 0) {
            // The face range ends with its own three segments, while the centre line range (sc)
            // also takes in the end segments 0 and 4. The same s therefore gives proportional
            // positions on both, not equal ones.
            sf = Lerp(s, sg[1].s_from, sg[3].s_to);
            if (Is_DWQB_Segment_Computed(&sg[1]) && sg[1].s_to >= sf)
                seg = &sg[1];
            else if (Is_DWQB_Segment_Computed(&sg[2]) && sg[2].s_to >= sf)
                seg = &sg[2];
            else
                seg = &sg[3];
            sc = Lerp(s, sg[0].s_from, sg[4].s_to);
        } else {
            // This face runs against the line: s falls from segment 6 to segment 8, so s_from is
            // the larger end of each segment and the tests use it.
            sf = Lerp(s, sg[8].s_to, sg[6].s_from);
            if (Is_DWQB_Segment_Computed(&sg[8]) && sg[8].s_from >= sf)
                seg = &sg[8];
            else if (Is_DWQB_Segment_Computed(&sg[7]) && sg[7].s_from >= sf)
                seg = &sg[7];
            else
                seg = &sg[6];
            sc = Lerp(s, sg[9].s_to, sg[5].s_from);
        }
        double lo = fmin(seg->s_from, seg->s_to), hi = fmax(seg->s_from, seg->s_to);
        // The last choice above is taken without a test, so sf may lie outside its range and is
        // held within it.
        sf = fmin(fmax(sf, lo), hi);
        // Inverse of Lerp: for a segment from 0.2 to 0.6, sf = 0.5 gives (1 - 0.8) / 0.4 = 0.5.
        // Equal ends would divide by zero and give the middle.
        double es = seg->s_to != seg->s_from
                        ? (2 * sf - (seg->s_from + seg->s_to)) / (seg->s_to - seg->s_from)
                        : 0;
        double fy, fz, cy, cz;
        Get_DWQB_Outline_Points(es, seg, &fy, &fz);
        Line_Centre_Point(&line->geometry, sc, &cy, &cz);
        double a = fabs(e);
        y = cy + a * (fy - cy);
        z = cz + a * (fz - cz);
    }
    if (out_y)
        *out_y = y;
    if (out_z)
        *out_z = z;
}

void Get_DWQB_Line_Centre_Point(const DWQB_Line *line, double s, double *out_y, double *out_z) {
    Line_Centre_Point(line ? &line->geometry : nullptr, s, out_y, out_z);
}

void Get_DWQB_Line_Local_Coords(const DWQB_Line *line, double y, double z, double *out_s,
                                double *out_v) {
    Line_Local_Coords(y, z, line ? &line->geometry : nullptr, out_s, out_v);
}

namespace {
struct Limit_Walk {
    const DWQB_Line *line;
    double limit;
    DWQB_Segment_Function *fn;
    void *user;
};

// Passes on what has s <= limit. A piece outside is dropped but returns 1, so that the walk goes
// on. At a crossing an extra piece along the cut joins the face to the centre line; the two faces
// do this in opposite directions, which closes the outline of the part.
int Limit_Piece(double y0, double z0, double y1, double z1, double s0, double s1, void *user) {
    Limit_Walk *w = (Limit_Walk *)user;
    bool in0 = s0 <= w->limit, in1 = s1 <= w->limit;
    if (in0 && in1)
        return w->fn(y0, z0, y1, z1, s0, s1, w->user);
    if (!in0 && !in1)
        return 1;
    // One end is inside and one outside, so s1 - s0 is not zero. From 0.2 to 0.6 with limit 0.3, q
    // = 0.25.
    double q = (w->limit - s0) / (s1 - s0);
    double yc = y0 + q * (y1 - y0), zc = z0 + q * (z1 - z0);
    double ym, zm;
    Line_Centre_Point(&w->line->geometry, w->limit, &ym, &zm);
    if (in0) // leaving the part: up to the cut, then along the cut to the centre
        return w->fn(y0, z0, yc, zc, s0, w->limit, w->user) &&
               w->fn(yc, zc, ym, zm, w->limit, w->limit, w->user);
    return w->fn(ym, zm, yc, zc, w->limit, w->limit, w->user) &&
           w->fn(yc, zc, y1, z1, w->limit, s1, w->user);
}
} // namespace

int Walk_DWQB_Line_Outline_To(const DWQB_Line *line, double s_limit, DWQB_Segment_Function *fn,
                              void *user) {
    if (!line || !fn)
        return 0;
    Limit_Walk w = {line, s_limit, fn, user};
    for (int i = 0; i < 10; i++) {
        const DWQB_Outline_Segment *s = &line->segments[i];
        if (!Is_DWQB_Segment_Computed(s))
            continue;
        int n = s->flags & DWQB_SEG_ARC ? 2 * s->n_sub : 1;
        if (!_Walk_DWQB_Outline_Segment(s, n < 1 ? 1 : n, Limit_Piece, &w))
            return 0;
    }
    return 1;
}

namespace {
struct Extents {
    int first;
    double y_min, y_max, z_min, z_max;
};
// The first point replaces the zeroed limits; otherwise the origin would count as a point of the
// outline.
void Widen(Extents *x, double y, double z) {
    if (x->first) {
        x->y_min = x->y_max = y;
        x->z_min = x->z_max = z;
        x->first = 0;
        return;
    }
    x->y_min = fmin(x->y_min, y);
    x->y_max = fmax(x->y_max, y);
    x->z_min = fmin(x->z_min, z);
    x->z_max = fmax(x->z_max, z);
}
int Widen_Callback(double y0, double z0, double y1, double z1, double, double, void *user) {
    Widen((Extents *)user, y0, z0);
    Widen((Extents *)user, y1, z1);
    return 1;
}
} // namespace

// Returns 0 if the limits come from DWQB_Values, which needs both stored ranges to be non-empty,
// and 1 if they are worked out from the lines. With no usable line all four are 0.
int Calc_DWQB_Outline_Extents(double *y_min, double *z_min, double *y_max, double *z_max) {
    const double *v = DWQB_Values.value;
    Extents x = {};
    x.first = 1;
    if (v[DWQB_V_Y_MIN] < v[DWQB_V_Y_MAX] && v[DWQB_V_Z_MIN] < v[DWQB_V_Z_MAX]) {
        x.y_min = v[DWQB_V_Y_MIN];
        x.y_max = v[DWQB_V_Y_MAX];
        x.z_min = v[DWQB_V_Z_MIN];
        x.z_max = v[DWQB_V_Z_MAX];
        if (y_min)
            *y_min = x.y_min;
        if (z_min)
            *z_min = x.z_min;
        if (y_max)
            *y_max = x.y_max;
        if (z_max)
            *z_max = x.z_max;
        return 0;
    }
    bool outline = DWQB_Full_Values_Switch || (DWQB_Definition.flags & DWQB_DEF_OUTLINE_PATH);
    // A model with a non-zero status (a line without both nodes, a zero-length
    // line) cannot have outlines: its strips are taken as rectangles.
    if (outline && DWQB_State.status == DWQB_OK) {
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        for (DWQB_Line *l = DWQB_State.line_head; l; l = l->next) {
            for (int i = 0; i < 10; i++) {
                const DWQB_Outline_Segment *s = &l->segments[i];
                if (!Is_DWQB_Segment_Computed(s))
                    continue;
                if (s->flags & DWQB_SEG_ARC) {
                    int n = 2 * s->n_sub;
                    _Walk_DWQB_Outline_Segment(s, n < 1 ? 1 : n, Widen_Callback, &x);
                } else {
                    Widen(&x, s->y_from, s->z_from);
                    Widen(&x, s->y_to, s->z_to);
                }
            }
        }
    } else {
        for (DWQB_Line *l = DWQB_State.line_head; l; l = l->next) {
            if (!l->start || !l->end)
                continue;
            double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
            double L = hypot(dy, dz), h = l->mean_thickness / 2;
            // The half thickness is set off at right angles to the chord: dy = 3, dz = 4 and h = 5
            // give ey = 4 and ez = 3. A zero-length line gets h both ways.
            double ey = L > 0 ? h * fabs(dz) / L : h, ez = L > 0 ? h * fabs(dy) / L : h;
            const DWQB_Node *ends[2] = {l->start, l->end};
            for (const DWQB_Node *n : ends) {
                Widen(&x, n->y - ey, n->z - ez);
                Widen(&x, n->y + ey, n->z + ez);
            }
        }
    }
    if (y_min)
        *y_min = x.y_min;
    if (z_min)
        *z_min = x.z_min;
    if (y_max)
        *y_max = x.y_max;
    if (z_max)
        *z_max = x.z_max;
    return 1;
}

// Shifts first, then turns about the origin, angle in radians: with dy = 1 and a quarter turn,
// node (1, 0) goes to (2, 0) and then (0, 2). Nodes move before lines because the line geometry is
// rebuilt from them.
int Transform_DWQB_Model(const DWQB_Transform *t) {
    if (!t)
        return 1;
    double c = cos(t->angle), s = sin(t->angle);
    for (DWQB_Node *n = DWQB_State.node_head; n; n = n->next) {
        double y = n->y + t->dy, z = n->z + t->dz;
        n->y = c * y - s * z;
        n->z = s * y + c * z;
    }
    for (DWQB_Line *l = DWQB_State.line_head; l; l = l->next) {
        if (!l->start || !l->end)
            continue;
        const DWQB_Line_Geometry *g = &l->geometry;
        // Recovers the end thicknesses before the geometry is overwritten. Thicknesses 1 and 3 are
        // held as t_quarter = 1 and t_slope = 0.5 and come back as 2 * 0.5 and 2 * 1.5.
        double t_a = 2 * (g->t_quarter - g->t_slope), t_b = 2 * (g->t_quarter + g->t_slope);
        Set_Line_Geometry(l->start->y, l->start->z, l->end->y, l->end->z, g->sagitta, t_a, t_b,
                          0.001, &l->geometry);
    }
    return 1;
}
