// Section values of the outline path: the integration of every line's outline
// into its result record and the groups, the section record with the outline
// extremes, and the block of 49 values with the caller's given values kept.
#include <cmath>
#include <cstring>

#include "section/dwqb_internal.h"
#include "section/line_geometry.h"

// Turns the ten outline segments of every line into a record of integrals, sums these up the
// result tree, and derives the section and principal records from the root. The public value block
// is filled in a separate step, which Calc_DWQB_Section runs after the shear flow and warping
// passes. Arc points are kept in one shared pool that is valid only during _Integrate_DWQB_Lines;
// outside it each arc is walked directly. Values given by the caller replace computed ones last,
// group by group, as the definition flags ask.
static const double gauss_x[5] = {-0.906179845938664, -0.538469310105683, 0, 0.538469310105683,
                                  0.906179845938664};
// The weights are halved and add up to 1, so a weighted sum is a mean over the interval and needs
// only the line length as a factor.
static const double gauss_w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                  0.239314335249683, 0.1184634425280945};

static double Distance(double y0, double z0, double y1, double z1) {
    return hypot(y1 - y0, z1 - z0);
}

// ---- The arcs' points during one integration ----
//
// The moments, the perimeter, the fillets' torsion terms and the extremes each walk every arc
// of the outline in the same 2 n_sub pieces, and each point of an arc costs a sine and a
// cosine. While one section is integrated (its outlines stay as they are) the first walk of an
// arc keeps its points, and the later walks are handed the very same pieces; the length of an
// arc is summed once.
namespace {

// An arc of n pieces takes n + 1 points. Arcs that exceed either limit are walked again on each
// use, with the same results.
enum { MAX_ARCS = 64, MAX_ARC_POINTS = 2048 };

struct Arc_Point {
    double y, z, s;
};

// The segment's address and the number of pieces are the key, so an entry holds only while the
// outlines keep their place and shape.
struct Kept_Arc {
    const DWQB_Outline_Segment *seg;
    int n_asked;  // pieces asked of the walk
    int first;    // first point in the pool
    int n_pieces; // pieces the walk made
    int has_length;
    double length;
};

// There is one pool for the whole process, so only one integration may run at a time.
struct Arc_Memory {
    int kept_off; // tests: 1 walks every arc anew
    int on;
    int n_arcs, n_points;
    Kept_Arc arc[MAX_ARCS];
    Arc_Point point[MAX_ARC_POINTS];
};

Arc_Memory arc_memory;

// A null arc means that pieces are only passed on; a null function means that they are only kept.
struct Arc_Recorder {
    Kept_Arc *arc;
    DWQB_Segment_Function *fn;
    void *user;
};

// Stands between the walk and the caller's function. The first piece stores both of its ends and
// each later one only its far end, since consecutive pieces share a point; eight pieces take nine
// points. Without a function it returns 1 so that the walk goes on.
int Record_Piece(double y0, double z0, double y1, double z1, double s0, double s1, void *user) {
    Arc_Recorder *r = (Arc_Recorder *)user;
    Arc_Memory &m = arc_memory;
    if (r->arc) {
        if (m.n_points + (r->arc->n_pieces ? 1 : 2) > MAX_ARC_POINTS) {
            r->arc = nullptr; // the pool is full: this arc is not kept
        } else {
            if (!r->arc->n_pieces)
                m.point[m.n_points++] = {y0, z0, s0};
            m.point[m.n_points++] = {y1, z1, s1};
            r->arc->n_pieces++;
        }
    }
    return r->fn ? r->fn(y0, z0, y1, z1, s0, s1, r->user) : 1;
}

Kept_Arc *Find_Arc(const DWQB_Outline_Segment *seg, int n) {
    Arc_Memory &m = arc_memory;
    for (int i = 0; i < m.n_arcs; i++)
        if (m.arc[i].seg == seg && m.arc[i].n_asked == n)
            return &m.arc[i];
    return nullptr;
}

// The walk of the segment through fn (when given), its points kept when the pool holds them
// and the walk went to its end.
int Walk_And_Keep(const DWQB_Outline_Segment *seg, int n, DWQB_Segment_Function *fn,
                  void *user) {
    Arc_Memory &m = arc_memory;
    // The entry is written to the next free slot but stays invisible to Find_Arc until the count
    // is raised below. With all slots taken the walk still runs, unrecorded.
    Kept_Arc *a = m.n_arcs < MAX_ARCS ? &m.arc[m.n_arcs] : nullptr;
    if (a)
        *a = Kept_Arc{seg, n, m.n_points, 0, 0, 0.0};
    Arc_Recorder r = {a, fn, user};
    const int result = _Walk_DWQB_Outline_Segment(seg, n, Record_Piece, &r);
    // A walk that was broken off, or that outgrew the pool, is not entered, and its points are
    // given back. A partial arc would otherwise be replayed as a whole one.
    if (a && r.arc && result)
        m.n_arcs++;
    else if (a)
        m.n_points = a->first;
    return result;
}

// Hands over the stored coordinates unchanged, so the sums are the same as those of a fresh walk.
// As there, a zero from the function ends it.
int Replay_Arc(const Kept_Arc *a, DWQB_Segment_Function *fn, void *user) {
    const Arc_Point *p = &arc_memory.point[a->first];
    int result = 1;
    for (int i = 1; i <= a->n_pieces; i++) {
        result = fn(p[i - 1].y, p[i - 1].z, p[i].y, p[i].z, p[i - 1].s, p[i].s, user);
        if (!result)
            return 0;
    }
    return result;
}

// _Walk_DWQB_Outline_Segment(seg, 2 n_sub, fn, user) of an arc.
int Walk_Arc(const DWQB_Outline_Segment *seg, DWQB_Segment_Function *fn, void *user) {
    const int n = 2 * seg->n_sub;
    if (!arc_memory.on)
        return _Walk_DWQB_Outline_Segment(seg, n, fn, user);
    if (const Kept_Arc *a = Find_Arc(seg, n))
        return Replay_Arc(a, fn, user);
    return Walk_And_Keep(seg, n, fn, user);
}

// _Outline_Segment_Length(seg).
double Segment_Length(const DWQB_Outline_Segment *seg) {
    if (!(seg->flags & DWQB_SEG_ARC) || !arc_memory.on)
        return _Outline_Segment_Length(seg);
    const int n = 2 * seg->n_sub;
    Kept_Arc *a = Find_Arc(seg, n);
    if (!a) {
        // The length may be asked before anything has walked the arc, so it is walked once just to
        // keep its points. If they do not fit, the length is calculated directly.
        Walk_And_Keep(seg, n, nullptr, nullptr);
        a = Find_Arc(seg, n);
        if (!a)
            return _Outline_Segment_Length(seg);
    }
    if (!a->has_length) {
        double sum = 0;
        Replay_Arc(a, _Add_Segment_Length, &sum);
        a->length = sum;
        a->has_length = 1;
    }
    return a->length;
}

// Entries are dropped at the start because lines are recycled, and a new outline may lie at the
// address of an old one. Leaving the scope switches the pool off, so later callers never meet
// stale points.
struct Arc_Memory_Scope {
    Arc_Memory_Scope() {
        arc_memory.on = !arc_memory.kept_off;
        arc_memory.n_arcs = arc_memory.n_points = 0;
    }
    ~Arc_Memory_Scope() { arc_memory.on = 0; }
};

} // namespace

// Takes effect at the next integration, because the scope reads this setting when it starts.
void Allow_DWQB_Arc_Memory(int allowed) {
    arc_memory.kept_off = allowed ? 0 : 1;
}

// Open torsion constant with the fillet correction of one fillet segment.
static double Fillet_Torsion_Term(const DWQB_Line *l, int index) {
    const DWQB_Outline_Segment *s = l->segments;
    const DWQB_Outline_Segment *F = &s[index];
    const DWQB_Line_Geometry *g = &l->geometry;
    bool at_start = index == 1 || index == 8;
    // Segments 1 and 8 face each other at the line's start, 3 and 6 at its end.
    int partner = index == 1 ? 8 : index == 8 ? 1 : index == 3 ? 6 : 3;
    const DWQB_Outline_Segment *P = &s[partner];
    // M at the cap and T on the face of F and the partner's M.
    bool m_first = index == 1 || index == 6;
    double my = m_first ? F->y_from : F->y_to, mz = m_first ? F->z_from : F->z_to;
    double ty = m_first ? F->y_to : F->y_from, tz = m_first ? F->z_to : F->z_from;
    double sT = m_first ? F->s_to : F->s_from;
    bool pm_first = partner == 1 || partner == 6;
    double py = pm_first ? P->y_from : P->y_to, pz = pm_first ? P->z_from : P->z_to;
    double ey = at_start ? g->y_a : g->y_b, ez = at_start ? g->z_a : g->z_b;
    // The parameter s runs from -1 to 1 along the line, so this is the length between the line's
    // end and the tangent point. With s = -0.8 at the start and a length of 100, it is 0.2 * 50 =
    // 10.
    double a = fabs(sT + (at_start ? 1 : -1)) * g->length / 2;
    // Thickness at the joint, taken as the smaller of two measures: twice the distance to the
    // line's end, and the gap to the opposite fillet. A large fillet on one side alone therefore
    // cannot widen it beyond the real gap.
    double gj = fmin(2 * Distance(my, mz, ey, ez), Distance(my, mz, py, pz));
    double chy = ((1 - sT) * g->y_a + (1 + sT) * g->y_b) / 2;
    double chz = ((1 - sT) * g->z_a + (1 + sT) * g->z_b) / 2;
    // Thickness where the fillet meets the face: twice the distance from the tangent point to the
    // chord of the line.
    double c = 2 * Distance(ty, tz, chy, chz);
    double lf = Segment_Length(F);
    double m = (gj + c) / 2;
    // The product with m is the mean of the cubed thickness over a linear taper; for 3 and 1 it is
    // 2 * (4 + 1) = 10. The length is the mean of arc and base, and each fillet takes half of the
    // usual third, hence the 12.
    double term = (lf + a) / 12 * m * (m * m + (c - gj) * (c - gj) / 4);
    if (index == 6) {
        double te = l->t_end, m2 = (te + c) / 2;
        term -= a / 6 * m2 * (m2 * m2 + (c - te) * (c - te) / 4);
    }
    return term;
}

// Fills one record from three sources: the outline for moments, extents and perimeter, the centre
// line for the strip integrals, and the thicknesses for torsion. The record must have been
// cleared, since the perimeter and the third moments are added up.
static void Integrate_Line(DWQB_Line_Result *r) {
    DWQB_Line *l = r->line;
    double *in = r->integrals;
    DWQB_Segment_Moments mo = {};
    // Shared by all segments of the line, so that the extents begin with a real point of the
    // outline and not with zero.
    int first = 0;
    DWQB_Segment_Moments_Context ctx = {&mo, &first};
    for (int i = 0; i < 10; i++) {
        const DWQB_Outline_Segment *s = &l->segments[i];
        if (!Is_DWQB_Segment_Computed(s))
            continue;
        if (s->flags & DWQB_SEG_ARC)
            Walk_Arc(s, _Segment_Moments_Callback, &ctx);
        else
            _Add_Segment_Moments(&mo, &first, s->y_from, s->z_from, s->y_to, s->z_to);
    }
    for (int k = 0; k < 10; k++)
        in[k] = mo.m[k];
    in[DWQB_I_Y_MIN] = mo.y_min;
    in[DWQB_I_Y_MAX] = mo.y_max;
    in[DWQB_I_Z_MIN] = mo.z_min;
    in[DWQB_I_Z_MAX] = mo.z_max;

    if (r->kind == DWQB_RESULT_LINE) {
        // At an end that joins other lines the cap lies inside the material and is no surface. A
        // free line counts all its computed segments, one joined at both ends only 1 to 3 and 6 to
        // 8.
        bool start_linked = l->next_at_start || l->prev_at_start;
        bool end_linked = l->prev_at_end || l->next_at_end;
        for (int i = 0; i < 10; i++) {
            const DWQB_Outline_Segment *s = &l->segments[i];
            if (!Is_DWQB_Segment_Computed(s))
                continue;
            if ((i == 0 || i == 9) && start_linked)
                continue;
            if ((i == 4 || i == 5) && end_linked)
                continue;
            bool right = i <= 3 || i == 9;
            const DWQB_Line *owner = right ? l->right_outline : l->left_outline;
            uint32_t flags = right ? l->right_flags : l->left_flags;
            double len = Segment_Length(s);
            // A side that borders a closed cell counts as inner perimeter, by the same bit that
            // Line_Cells tests.
            if (owner && (flags & 0x10000))
                in[DWQB_I_PERIM_INNER] += len;
            else
                in[DWQB_I_PERIM_OUTER] += len;
        }
    }
    in[DWQB_I_T_MIN] = fmin(l->t_start, l->t_end);
    in[DWQB_I_T_MAX] = fmax(l->t_start, l->t_end);

    const DWQB_Line_Geometry *g = &l->geometry;
    _Calc_Line_Piece_Integrals(g, 1.0, &in[DWQB_I_C_A]);
    // Curved lines are split into up to four equal pieces with five points each. With two pieces
    // the centres lie at s = -0.5 and 0.5.
    int k = g->n_sub <= 0 ? 1 : (g->n_sub > 4 ? 4 : g->n_sub);
    double tm = (l->t_start + l->t_end) / 2, dt = l->t_end - l->t_start;
    for (int j = 0; j < k; j++) {
        double cj = (2.0 * j + 1) / k - 1;
        for (int i = 0; i < 5; i++) {
            double s = cj + gauss_x[i] / k;
            double y, z;
            Line_Centre_Point(g, s, &y, &z);
            // The bracket is the thickness at s on a linear taper: from 1 to 3 it is 1.5 at s =
            // -0.5.
            double w = gauss_w[i] / k * (tm + s * dt / 2) * g->length;
            in[DWQB_I_C_YYY] += w * y * y * y;
            in[DWQB_I_C_YYZ] += w * y * y * z;
            in[DWQB_I_C_YZZ] += w * y * z * z;
            in[DWQB_I_C_ZZZ] += w * z * z * z;
        }
    }
    // A third of the length times the mean cubed thickness of the taper. For thicknesses 1 and 3
    // and length 30 this is 10 * 10 = 100; with equal thicknesses it becomes the familiar L * t^3
    // / 3.
    double it = g->length / 3 * tm * (tm * tm + dt * dt / 4);
    in[DWQB_I_IT_OPEN] = it;
    double itf = it;
    if (l->next_at_start || l->prev_at_start) {
        if (Is_DWQB_Segment_Computed(&l->segments[1]))
            itf += Fillet_Torsion_Term(l, 1);
        if (Is_DWQB_Segment_Computed(&l->segments[8]))
            itf += Fillet_Torsion_Term(l, 8);
    }
    if (l->prev_at_end || l->next_at_end) {
        if (Is_DWQB_Segment_Computed(&l->segments[3]))
            itf += Fillet_Torsion_Term(l, 3);
        if (Is_DWQB_Segment_Computed(&l->segments[6]))
            itf += Fillet_Torsion_Term(l, 6);
    }
    in[DWQB_I_IT_FILLETS] = itf;
}

// Needs the result tree from _Init_Result_Buffer and writes into its records. Without a tree it
// does nothing and still returns 1.
int _Integrate_DWQB_Lines(void) {
    DWQB_Model *m = &DWQB_State;
    const Arc_Memory_Scope arcs;
    DWQB_Group_Result *index = m->line_index;
    for (int i = 0; index && i < index->n_members; i++) {
        void *member = index->members[i];
        int kind = DWQB_Result_Kind(member);
        if (kind != DWQB_RESULT_LINE && kind != DWQB_RESULT_LINE_KIND1)
            continue;
        DWQB_Line_Result *r = (DWQB_Line_Result *)member;
        // Clearing comes before the test below, so that a line left out adds zeros to its groups
        // and not values from an earlier run.
        memset(r->integrals, 0, sizeof r->integrals);
        if (r->flag != 1 || !r->line)
            continue;
        Integrate_Line(r);
    }
    if (m->root) {
        // The sums must come first, since both records are calculated from the root's integrals.
        // The extremes are still collected inside the arc scope and reuse the points kept for the
        // moments.
        _Sum_Group_Integrals(m->root);
        _Calc_Section_Record_With_Extremes(m->root, m->root->integrals, m->section_record);
        _Calc_Principal_Record(m->root->integrals, m->principal_record);
    }
    return 1;
}

namespace {
struct Extremes_Context {
    DWQB_Projection_Record projection;
    double out[8];
};

// Walks down through nested groups and projects every computed segment of their lines. Lines of
// the other kind are passed over here, although their integrals do enter the sums.
void Collect_Outline_Extremes(DWQB_Group_Result *g, Extremes_Context *c) {
    for (int i = 0; g->members && i < g->n_members; i++) {
        void *member = g->members[i];
        int kind = DWQB_Result_Kind(member);
        if (kind == DWQB_RESULT_GROUP) {
            Collect_Outline_Extremes((DWQB_Group_Result *)member, c);
            continue;
        }
        if (kind != DWQB_RESULT_LINE || !((DWQB_Line_Result *)member)->line)
            continue;
        const DWQB_Line *l = ((DWQB_Line_Result *)member)->line;
        for (int k = 0; k < 10; k++) {
            const DWQB_Outline_Segment *s = &l->segments[k];
            if (!Is_DWQB_Segment_Computed(s))
                continue;
            if (s->flags & DWQB_SEG_ARC)
                Walk_Arc(s, _Segment_Projections_Callback, &c->projection);
            else
                _Add_Segment_Projections(&c->projection, s->y_from, s->z_from, s->y_to, s->z_to);
        }
    }
}
} // namespace

// Writes the record for any group, with integrals that need not be the group's own. Without a
// group the record is complete except for the outline extremes and the moduli derived from them.
void _Calc_Section_Record_With_Extremes(DWQB_Group_Result *group, const double *integrals,
                                        double *rec) {
    if (!rec)
        return;
    memset(rec, 0, DWQB_SECTION_RECORD * sizeof(double));
    _Calc_Section_Record(integrals, rec);
    if (!group)
        return;
    Extremes_Context c = {};
    DWQB_Projection_Record *p = &c.projection;
    p->out = c.out;
    p->first = 1;
    p->y0 = rec[DWQB_P_YC];
    p->z0 = rec[DWQB_P_ZC];
    double phi = rec[DWQB_P_PHI];
    // Below this angle the axes are treated as unrotated, which keeps rounding noise out of the
    // extremes of symmetric sections.
    if (fabs(phi) > 1e-6) {
        p->rotate = 1;
        p->cos_r = cos(phi);
        p->sin_r = sin(-phi);
    } else {
        p->cos_r = 1;
        p->sin_r = 0;
    }
    double iy = rec[DWQB_P_IY], iz = rec[DWQB_P_IZ], iyz = rec[DWQB_P_IYZ];
    double D = iy * iz - iyz * iyz;
    // With iyz = 0 and iy = 1000, axis1_z is 1/1000, so a projection of 0.01 comes back below as a
    // modulus of 100. A singular tensor leaves the coefficients at zero, and a zero projection
    // then gives a modulus of zero.
    if (D != 0) {
        p->axis1_y = -iyz / D;
        p->axis1_z = iz / D;
        p->axis2_y = -iy / D;
        p->axis2_z = iyz / D;
    }
    Collect_Outline_Extremes(group, &c);
    for (int k = 0; k < 4; k++)
        rec[DWQB_S_RW_Y_MIN + k] = c.out[k] != 0 ? 1 / c.out[k] : 0;
    for (int k = 0; k < 4; k++)
        rec[DWQB_S_U_MIN + k] = c.out[4 + k];
    double i1 = rec[DWQB_P_I1], i2 = rec[DWQB_P_I2];
    // The moduli keep the sign of the distance: i1 = 2000 with v = -10 gives -200. A distance of
    // zero is skipped to avoid the division.
    if (rec[DWQB_S_V_MIN] != 0)
        rec[DWQB_S_W1_VMIN] = i1 / rec[DWQB_S_V_MIN];
    if (rec[DWQB_S_V_MAX] != 0)
        rec[DWQB_S_W1_VMAX] = i1 / rec[DWQB_S_V_MAX];
    if (rec[DWQB_S_U_MIN] != 0)
        rec[DWQB_S_W2_UMIN] = i2 / rec[DWQB_S_U_MIN];
    if (rec[DWQB_S_U_MAX] != 0)
        rec[DWQB_S_W2_UMAX] = i2 / rec[DWQB_S_U_MAX];
}

// Writes the value block from the records and the root. The given values come from the copies kept
// by the driver, because the block itself is being overwritten here.
void Calc_DWQB_Section_Values(void) {
    DWQB_Model *m = &DWQB_State;
    double *v = DWQB_Values.value;
    int flags = m->flag_word;
    Fill_DWQB_Section_Definition();
    // Set to zero before the early return, so that a section without results does not report the
    // cells of the one before.
    DWQB_Definition.n_cells = 0;
    double rec[DWQB_SECTION_RECORD];
    // Given values are put into a local copy; the model's own record keeps what was integrated.
    memcpy(rec, m->section_record, sizeof rec);
    if (flags & DWQB_DEF_GIVEN_PRINCIPAL) {
        double A = _DWQB_Given(DWQB_V_A), yc = _DWQB_Given(DWQB_V_YC), zc = _DWQB_Given(DWQB_V_ZC);
        double phi = _DWQB_Given(DWQB_V_PHI), i1 = _DWQB_Given(DWQB_V_I1),
               i2 = _DWQB_Given(DWQB_V_I2);
        rec[DWQB_P_A] = A;
        rec[DWQB_P_YC] = yc;
        rec[DWQB_P_ZC] = zc;
        rec[DWQB_P_PHI] = phi;
        rec[DWQB_P_I1] = i1;
        rec[DWQB_P_I2] = i2;
        rec[DWQB_S_W1_VMAX] = _DWQB_Given(DWQB_V_W1_MAX);
        rec[DWQB_S_W1_VMIN] = _DWQB_Given(DWQB_V_W1_MIN);
        rec[DWQB_S_W2_UMAX] = _DWQB_Given(DWQB_V_W2_MAX);
        rec[DWQB_S_W2_UMIN] = _DWQB_Given(DWQB_V_W2_MIN);
        rec[DWQB_P_Y] = A * yc;
        rec[DWQB_P_Z] = A * zc;
        // Without offset or rotation the principal values are taken over exactly, free of rounding
        // from sine and cosine.
        if (yc == 0 && zc == 0 && phi == 0) {
            rec[DWQB_P_IY] = rec[DWQB_P_ZZ] = i1;
            rec[DWQB_P_IZ] = rec[DWQB_P_YY] = i2;
            rec[DWQB_P_IYZ] = rec[DWQB_P_YZ] = 0;
        } else {
            double c = cos(phi), s = sin(phi);
            // Rotates the given principal values back to y and z, with the sign convention of
            // _Regularise_Inertia_Tensor. For i1 = 100, i2 = 20 and 30 degrees this gives iy = 80,
            // iz = 40 and iyz = -34.6. The lines after it move them to the origin by the parallel
            // axis rule.
            rec[DWQB_P_IY] = i1 * c * c + i2 * s * s;
            rec[DWQB_P_IZ] = i1 * s * s + i2 * c * c;
            rec[DWQB_P_IYZ] = s * c * (i2 - i1);
            rec[DWQB_P_ZZ] = rec[DWQB_P_IY] + A * zc * zc;
            rec[DWQB_P_YY] = rec[DWQB_P_IZ] + A * yc * yc;
            rec[DWQB_P_YZ] = rec[DWQB_P_IYZ] + A * yc * zc;
        }
    }
    const DWQB_Group_Result *root = m->root;
    const double *sc = m->shear_centre_rec;
    if (!root || !sc)
        return;
    double A = rec[DWQB_P_A], yc = rec[DWQB_P_YC], zc = rec[DWQB_P_ZC];
    v[DWQB_V_A] = A;
    v[DWQB_V_YC] = yc;
    v[DWQB_V_ZC] = zc;
    v[DWQB_V_SY] = yc * A;
    v[DWQB_V_SZ] = zc * A;
    v[DWQB_V_ZZ0] = rec[DWQB_P_ZZ];
    v[DWQB_V_YY0] = rec[DWQB_P_YY];
    v[DWQB_V_YZ0] = rec[DWQB_P_YZ];
    v[DWQB_V_IY] = rec[DWQB_P_IY];
    v[DWQB_V_IZ] = rec[DWQB_P_IZ];
    v[DWQB_V_IYZ] = rec[DWQB_P_IYZ];
    v[DWQB_V_IP] = rec[DWQB_P_I1] + rec[DWQB_P_I2];
    v[DWQB_V_PHI] = rec[DWQB_P_PHI];
    v[DWQB_V_I1] = rec[DWQB_P_I1];
    v[DWQB_V_I2] = rec[DWQB_P_I2];
    v[DWQB_V_W1_MAX] = rec[DWQB_S_W1_VMAX];
    v[DWQB_V_W1_MIN] = rec[DWQB_S_W1_VMIN];
    v[DWQB_V_W2_MAX] = rec[DWQB_S_W2_UMAX];
    v[DWQB_V_W2_MIN] = rec[DWQB_S_W2_UMIN];
    v[DWQB_V_WAGNER_1] = rec[DWQB_S_WAGNER_1];
    v[DWQB_V_WAGNER_2] = rec[DWQB_S_WAGNER_2];

    // Plain strips plus the cells' share; the sum with fillets from Integrate_Line is not used for
    // this value. A given constant replaces it only when positive.
    v[DWQB_V_IT] = root->integrals[DWQB_I_IT_OPEN] + root->integrals[DWQB_I_IT_CELLS];
    if ((flags & DWQB_DEF_GIVEN_IT) && _DWQB_Given(DWQB_V_IT) > 0)
        v[DWQB_V_IT] = _DWQB_Given(DWQB_V_IT);

    v[DWQB_V_YM] = sc[DWQB_SC_YM];
    v[DWQB_V_ZM] = sc[DWQB_SC_ZM];
    v[DWQB_V_OMEGA_MIN] = sc[DWQB_SC_OMEGA_MIN];
    v[DWQB_V_OMEGA_MAX] = sc[DWQB_SC_OMEGA_MAX];
    v[DWQB_V_IW] = sc[DWQB_SC_IW];
    v[DWQB_V_IW_CENTROID] = sc[DWQB_SC_SUM];
    v[DWQB_V_IZW] = sc[DWQB_SC_U];
    v[DWQB_V_IYW] = sc[DWQB_SC_V];
    v[DWQB_V_WAGNER_W] = sc[DWQB_SC_WAGNER];
    double iw_given = _DWQB_Given(DWQB_V_IW);
    if ((flags & DWQB_DEF_GIVEN_IW) && iw_given > 0) {
        double c =
            (zc - v[DWQB_V_ZM]) * v[DWQB_V_IYW] + (v[DWQB_V_YM] - yc) * v[DWQB_V_IZW] + iw_given;
        // The value about the centroid is derived from the given one and never falls below it.
        // With a given 500, an offset of 2 and IYW = 30 give 560, while IYW = -30 would give 440
        // and is raised to 500.
        v[DWQB_V_IW_CENTROID] = c < iw_given ? iw_given : c;
        v[DWQB_V_IW] = iw_given;
    }
    // Placed after the warping block on purpose: the given centroid value replaces the one just
    // derived from the given warping constant.
    if (flags & DWQB_DEF_GIVEN_SHEAR_CENTRE) {
        static const int entries[] = {DWQB_V_YM,  DWQB_V_ZM,  DWQB_V_WAGNER_W,
                                      DWQB_V_IZW, DWQB_V_IYW, DWQB_V_IW_CENTROID};
        for (int e : entries)
            v[e] = _DWQB_Given(e);
    }
    v[DWQB_V_IP_A] = fabs(A) > 0.001 ? (rec[DWQB_P_I1] + rec[DWQB_P_I2]) / A : 0;
    v[DWQB_V_SHEAR_DEF_Y] = root->integrals[DWQB_I_SHEAR_11];
    v[DWQB_V_SHEAR_DEF_Z] = root->integrals[DWQB_I_SHEAR_22];
    v[DWQB_V_Y_MIN] = root->integrals[DWQB_I_Y_MIN];
    v[DWQB_V_Y_MAX] = root->integrals[DWQB_I_Y_MAX];
    v[DWQB_V_Z_MIN] = root->integrals[DWQB_I_Z_MIN];
    v[DWQB_V_Z_MAX] = root->integrals[DWQB_I_Z_MAX];
    v[DWQB_V_T_MAX] = root->integrals[DWQB_I_T_MAX];
    DWQB_Definition.n_cells = root->n_cells;

    double lo[5], hi[5];
    Get_DWQB_Shear_Extremes(0, 11, lo, 0, hi, 1);
    v[DWQB_V_TAU_T_MIN] = lo[2];
    v[DWQB_V_TAU_T_MAX] = hi[2];
    // The arrays are used again by the next call, so the results of this one have to be taken out
    // first.
    double s_lo = fmin(lo[0], lo[1]), s_hi = fmax(hi[0], hi[1]);
    Get_DWQB_Shear_Extremes(0, 11, lo, 0, hi, 0);
    double f_lo = fmin(lo[0], lo[1]), f_hi = fmax(hi[0], hi[1]);
    // The change of sign swaps the limits: flows from -3 to 5 are stored as -5 to 3.
    v[DWQB_V_Q_MIN] = -f_hi;
    v[DWQB_V_Q_MAX] = -f_lo;
    v[DWQB_V_TAU_MIN] = -s_hi;
    v[DWQB_V_TAU_MAX] = -s_lo;

    _Calc_Plastic_Axes(A, yc, zc);
    double wy = _DWQB_Given(DWQB_V_WPL_Y), wz = _DWQB_Given(DWQB_V_WPL_Z);
    // Has to follow _Calc_Plastic_Axes, which writes the same two entries. Both moduli must be
    // given; one alone is ignored, and the axis positions stay as calculated.
    if ((flags & DWQB_DEF_GIVEN_WPL) && wy != 0 && wz != 0) {
        v[DWQB_V_WPL_Y] = wy;
        v[DWQB_V_WPL_Z] = wz;
    }
}
