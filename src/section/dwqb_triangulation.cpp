// Outline triangulation. Each line is covered from its first end to its second: the end cap
// gives a row of three nodes (left corner, middle, right corner), each fillet pair a band of
// rows, the long sides a band of 10 to 20 rows; consecutive rows are joined by triangles.
// Every node is a stress point of the model with the caller's stress-point options.
#include "section/dwqb_triangulation.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "base/memory.h"
#include "section/dwqb_results.h"
#include "section/dwqb_switches.h"
#include "section/stress_points.h"

namespace {

// Stress-point options as the caller of Triangulate_DWQB_Outlines gave them. They stay the same
// for a whole run, and Add_Node_At passes them on unchanged.
struct Point_Options {
    int p0_kind;
    double y0, z0;
    int angle_kind;
    double beta;
    int p1_kind;
    double y1, z1;
};

// Working state of one run. key and line must be set before Triangulate_Line, since the add
// functions stamp them on new nodes and triangles. Nodes are referred to by index because the
// arrays behind t can move while they grow.
struct Builder {
    DWQB_Triangulation *t;
    Point_Options po;
    int key;
    const DWQB_Line *line;
};

// Makes room for one more entry, 20 entries at a time. It may move the block, so pointers and
// references into it are stale after a successful growth. On failure *block and *capacity keep
// their old values, so the net can still be freed.
bool Grow(void **block, int32_t *capacity, int32_t count, size_t size) {
    if (count < *capacity)
        return true;
    void *grown =
        Mem_Realloc(__FILE__, __LINE__, "triangulation", *block, (size_t)(*capacity + 20) * size);
    if (!grown)
        return false;
    *block = grown;
    *capacity += 20;
    return true;
}

// Appends a node at (y, z) and returns its index, or -1 when memory runs out. The coefficients and
// the line coordinates s and r come from the stress point initialised there.
int Add_Node_At(Builder &b, double y, double z) {
    DWQB_Triangulation *t = b.t;
    if (!Grow((void **)&t->nodes, &t->node_capacity, t->n_nodes, sizeof(Triangulation_Node)))
        return -1;
    DWQB_Stress_Point p;
    Init_DWQB_Stress_Point(b.line->id, y, z, 0, b.po.p0_kind, b.po.y0, b.po.z0, b.po.angle_kind,
                           b.po.beta, b.po.p1_kind, b.po.y1, b.po.z1, &p);
    // Taken after Grow, because the array may have moved. The count rises last, so number equals
    // the index.
    Triangulation_Node &n = t->nodes[t->n_nodes];
    n = Triangulation_Node{t->n_nodes, b.key,  b.line->id, y,      z,      p.omega, p.s,   p.v,
                           p.c_N,      p.c_My, p.c_Mz,     p.c_Vy, p.c_Vz, p.c_T,   p.c_B, p.c_Tw};
    return t->n_nodes++;
}

// t runs from -1 at the segment's start to +1 at its end.
int Add_Node_On_Segment(Builder &b, const DWQB_Outline_Segment *seg, double t) {
    double y, z;
    Get_DWQB_Outline_Points(t, seg, &y, &z);
    return Add_Node_At(b, y, z);
}

// Used for the middle nodes. The given s and r replace those of the stress point, so later
// interpolation between rows starts from exactly these values.
int Add_Node_At_Line_Coordinates(Builder &b, double s, double r) {
    double y, z;
    Get_DWQB_Line_Point(b.line, s, r, &y, &z);
    const int n = Add_Node_At(b, y, z);
    if (n >= 0) {
        b.t->nodes[n].s = s;
        b.t->nodes[n].r = r;
    }
    return n;
}

bool Add_One_Triangle(Builder &b, int a, int c, int d) {
    DWQB_Triangulation *t = b.t;
    if (!Grow((void **)&t->triangles, &t->triangle_capacity, t->n_triangles,
              sizeof(Triangulation_Triangle)))
        return false;
    t->triangles[t->n_triangles] =
        Triangulation_Triangle{t->n_triangles, b.key, b.line->id, {a, c, d}};
    t->n_triangles++;
    return true;
}

// Adds triangle a, c, d, split according to level: up to 1 it stays whole, 3 cuts the edges in
// three (10 nodes, 9 triangles), any other level halves them (6 nodes, 4 triangles). The lattice
// nodes are new ones, corners included, so neighbouring refined triangles do not share nodes.
bool Add_Triangle(Builder &b, int a, int c, int d, int level) {
    if (a < 0 || c < 0 || d < 0)
        return true; // a corner that does not exist spans no area
    if (level <= 1)
        return Add_One_Triangle(b, a, c, d);
    // Weights of corners a and c; corner d gets the rest. The row (1/3, 1/3) therefore leaves 1/3
    // for d and is the centroid.
    static const double w3[10][2] = {
        {1, 0},           {2. / 3, 1. / 3}, {1. / 3, 2. / 3}, {0, 1},      {2. / 3, 0},
        {1. / 3, 1. / 3}, {0, 2. / 3},      {1. / 3, 0},      {0, 1. / 3}, {0, 0}};
    static const int t3[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                                 {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};
    static const double w2[6][2] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}};
    static const int t2[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
    const bool three = level == 3;
    const int nn = three ? 10 : 6, nt = three ? 9 : 4;
    const double(*w)[2] = three ? w3 : w2;
    const int(*tri)[3] = three ? t3 : t2;
    // Copies, not references: Add_Node_At below can move the node array.
    const Triangulation_Node A = b.t->nodes[a], B = b.t->nodes[c], C = b.t->nodes[d];
    int lattice[10];
    for (int i = 0; i < nn; i++) {
        const double u = w[i][0], v = w[i][1], x = 1.0 - u - v;
        lattice[i] = Add_Node_At(b, u * A.y + v * B.y + x * C.y, u * A.z + v * B.z + x * C.z);
        // When a lattice node cannot be added, the unrefined triangle takes the place of the split
        // one. Lattice nodes added so far stay in the array without a triangle.
        if (lattice[i] < 0)
            return Add_One_Triangle(b, a, c, d);
    }
    for (int i = 0; i < nt; i++)
        if (!Add_One_Triangle(b, lattice[tri[i][0]], lattice[tri[i][1]], lattice[tri[i][2]]))
            return false;
    return true;
}

bool Is_Valid(const DWQB_Outline_Segment *seg) {
    return seg && Is_DWQB_Segment_Computed(seg);
}

// Adds the node halfway between the corners l and r in line coordinates. With one corner missing
// it falls on the other one; with both missing the result is -1. The coordinates are read before
// the call, so a move of the array does no harm.
int Middle_Node(Builder &b, int l, int r) {
    const Triangulation_Node *n = b.t->nodes;
    if (l < 0 && r < 0)
        return -1;
    if (l < 0)
        l = r;
    if (r < 0)
        r = l;
    return Add_Node_At_Line_Coordinates(b, 0.5 * (n[l].s + n[r].s), 0.5 * (n[l].r + n[r].r));
}

// Joins row P to row Q through n rows along the two segments.
bool Triangulate_Outline_Band(Builder &b, const DWQB_Outline_Segment *left,
                              const DWQB_Outline_Segment *right, int *P, int *Q, int n_min,
                              int n_max, int level) {
    // Rows hold left, middle and right node. Entries of -1 are filled here and stay filled in the
    // caller's arrays. The outline runs round the line, so the left segment leads from P to Q and
    // the right one from Q to P; hence the opposite signs of the parameter.
    if (left) {
        if (P[0] < 0 && (P[0] = Add_Node_On_Segment(b, left, -1.0)) < 0)
            return false;
        if (Q[0] < 0 && (Q[0] = Add_Node_On_Segment(b, left, 1.0)) < 0)
            return false;
    }
    if (right) {
        if (P[2] < 0 && (P[2] = Add_Node_On_Segment(b, right, 1.0)) < 0)
            return false;
        if (Q[2] < 0 && (Q[2] = Add_Node_On_Segment(b, right, -1.0)) < 0)
            return false;
    }
    if (P[1] < 0 && (P[1] = Middle_Node(b, P[0], P[2])) < 0)
        return false;
    if (Q[1] < 0 && (Q[1] = Middle_Node(b, Q[0], Q[2])) < 0)
        return false;
    // Number of steps: n_min, raised by an arc to its own subdivision but by no more than n_max.
    // With 10 and 20, a straight side gets 10 steps, an arc of 14 pieces 14 and an arc of 32
    // pieces 20.
    int n = n_min > 1 ? n_min : 1;
    for (const DWQB_Outline_Segment *seg : {left, right})
        if (seg && (seg->flags & DWQB_SEG_ARC) && seg->n_sub > 1) {
            const int k = seg->n_sub < n_max ? seg->n_sub : n_max;
            if (k > n)
                n = k;
        }
    int prev[3] = {P[0], P[1], P[2]};
    const double s_p = b.t->nodes[P[1]].s, s_q = b.t->nodes[Q[1]].s;
    for (int j = 1; j <= n; j++) {
        int row[3];
        // The last step ends on the nodes of Q itself, so the next band can continue from them
        // without a seam.
        if (j == n) {
            row[0] = Q[0];
            row[1] = Q[1];
            row[2] = Q[2];
        } else {
            // A side without a segment keeps the node of Q in all rows, which may be -1. The strip
            // then narrows to a fan on that side.
            row[0] = left ? Add_Node_On_Segment(b, left, -1.0 + 2.0 * j / n) : Q[0];
            row[2] = right ? Add_Node_On_Segment(b, right, 1.0 - 2.0 * j / n) : Q[2];
            if ((left && row[0] < 0) || (right && row[2] < 0))
                return false;
            // Fetched only now, since adding the side nodes may have moved the array.
            const Triangulation_Node *nd = b.t->nodes;
            const double r_l = row[0] >= 0 ? nd[row[0]].r : 0.0,
                         r_r = row[2] >= 0 ? nd[row[2]].r : 0.0;
            // The middle node advances evenly in s between the middles of P and Q. With s from
            // -0.9 to 0.9 in 10 steps, the first new row lies at -0.72. Across the line it takes
            // the mean r of the two sides, a missing side counting as 0.
            row[1] = Add_Node_At_Line_Coordinates(b, s_p + j * (s_q - s_p) / n, 0.5 * (r_l + r_r));
            if (row[1] < 0)
                return false;
        }
        const int l = row[0], m = row[1], r = row[2], l_ = prev[0], m_ = prev[1], r_ = prev[2];
        // The diagonals alternate: in steps 1, 3, 5 they start from the middle of the previous
        // row, in steps 2, 4, 6 they end at the middle of the new one. This gives a pattern
        // symmetric about the middle.
        const bool even = (j - 1) % 2 == 0;
        bool ok = true;
        // The left node did not move, so the left half is a single triangle; the right half is
        // still a quadrilateral split by parity. If the node is -1, Add_Triangle skips that
        // triangle.
        if (l == l_) {
            ok = Add_Triangle(b, l, m, m_, level);
            if (!even)
                ok = ok && Add_Triangle(b, m, r, r_, level) && Add_Triangle(b, r_, m_, m, level);
            else
                ok = ok && Add_Triangle(b, m, r, m_, level) && Add_Triangle(b, r, r_, m_, level);
        } else if (r == r_) {
            // The mirrored case: the right half is one triangle and the left half is split by
            // parity.
            if (even)
                ok = Add_Triangle(b, l_, l, m_, level) && Add_Triangle(b, l, m, m_, level) &&
                     Add_Triangle(b, m, r, m_, level);
            else
                ok = Add_Triangle(b, l_, m, m_, level) && Add_Triangle(b, l_, l, m, level) &&
                     Add_Triangle(b, r_, m_, m, level);
        } else if (even) {
            ok = Add_Triangle(b, l_, l, m_, level) && Add_Triangle(b, l, m, m_, level) &&
                 Add_Triangle(b, m, r, m_, level) && Add_Triangle(b, r, r_, m_, level);
        } else {
            ok = Add_Triangle(b, l_, m, m_, level) && Add_Triangle(b, l_, l, m, level) &&
                 Add_Triangle(b, m, r, r_, level) && Add_Triangle(b, r_, m_, m, level);
        }
        if (!ok)
            return false;
        prev[0] = l;
        prev[1] = m;
        prev[2] = r;
    }
    return true;
}

// Builds the end rows first and the long sides last, because the side band needs both finished
// rows. Segments 0 to 9 follow one another round the line: 0 and 9 meet in the middle of the first
// end, 4 and 5 in the middle of the second. Segments that are not computed are passed over.
bool Triangulate_Line(Builder &b, const Triangulation_Options &o) {
    const DWQB_Outline_Segment *s = b.line->segments;
    auto valid = [&](int k) { return Is_Valid(&s[k]) ? &s[k] : nullptr; };
    int first[3] = {-1, -1, -1}, last[3] = {-1, -1, -1};
    if (valid(0)) {
        if ((first[0] = Add_Node_On_Segment(b, valid(0), 1.0)) < 0 ||
            (first[1] = Add_Node_On_Segment(b, valid(0), -1.0)) < 0)
            return false;
    }
    if (valid(9)) {
        if ((first[2] = Add_Node_On_Segment(b, valid(9), -1.0)) < 0)
            return false;
        // The middle comes from segment 9 only if segment 0 did not supply it; otherwise the cap
        // would get two middle nodes.
        if (first[1] < 0 && (first[1] = Add_Node_On_Segment(b, valid(9), 1.0)) < 0)
            return false;
    }
    if (valid(1) || valid(8)) {
        int row[3] = {-1, -1, -1};
        if (valid(1) && (row[0] = Add_Node_On_Segment(b, valid(1), 1.0)) < 0)
            return false;
        if (valid(8) && (row[2] = Add_Node_On_Segment(b, valid(8), -1.0)) < 0)
            return false;
        if (!Triangulate_Outline_Band(b, valid(1), valid(8), first, row, o.fillet_min, o.fillet_max,
                                      o.level))
            return false;
        // The inner row of the fillet band becomes the start row of the sides. An entry still -1,
        // where a fillet is missing, is filled by the side band from the start of its own segment.
        for (int i = 0; i < 3; i++)
            first[i] = row[i];
    }
    if (valid(4)) {
        if ((last[0] = Add_Node_On_Segment(b, valid(4), -1.0)) < 0 ||
            (last[1] = Add_Node_On_Segment(b, valid(4), 1.0)) < 0)
            return false;
    }
    if (valid(5)) {
        if ((last[2] = Add_Node_On_Segment(b, valid(5), 1.0)) < 0)
            return false;
        if (last[1] < 0 && (last[1] = Add_Node_On_Segment(b, valid(5), -1.0)) < 0)
            return false;
    }
    if (valid(3) || valid(6)) {
        int row[3] = {-1, -1, -1};
        if (valid(3) && (row[0] = Add_Node_On_Segment(b, valid(3), -1.0)) < 0)
            return false;
        if (valid(6) && (row[2] = Add_Node_On_Segment(b, valid(6), 1.0)) < 0)
            return false;
        // The inner row comes first here, so this band too runs from the first end towards the
        // second.
        if (!Triangulate_Outline_Band(b, valid(3), valid(6), row, last, o.fillet_min, o.fillet_max,
                                      o.level))
            return false;
        for (int i = 0; i < 3; i++)
            last[i] = row[i];
    }
    if (valid(2) || valid(7))
        return Triangulate_Outline_Band(b, valid(2), valid(7), first, last, o.side_min, o.side_max,
                                        o.level);
    return true;
}

} // namespace

// Also takes a partly built net, as the failure paths below need; null is ignored.
void Free_DWQB_Triangulation(DWQB_Triangulation *t) {
    if (!t)
        return;
    Mem_Free(__FILE__, __LINE__, "triangulation", t->nodes);
    Mem_Free(__FILE__, __LINE__, "triangulation", t->triangles);
    Mem_Free(__FILE__, __LINE__, "triangulation", t);
}

DWQB_Triangulation *Triangulate_DWQB_Outlines(int type, double d, double e, int f, double value,
                                              int kind, double g, double h,
                                              const Triangulation_Options *options) {
    if (!(DWQB_Full_Values_Switch || (DWQB_Definition.flags & DWQB_DEF_OUTLINE_PATH)))
        return nullptr;
    // Without options, lines of kind 1 are left out and triangles are not refined.
    const Triangulation_Options o = options ? *options : Triangulation_Options{10, 20, 1, 10, 1, 0};
    // Zeroed memory gives the null arrays and zero capacities from which Grow starts.
    DWQB_Triangulation *t =
        (DWQB_Triangulation *)Mem_Calloc(__FILE__, __LINE__, "triangulation", 1, sizeof *t);
    if (!t)
        return nullptr;
    Builder b = {t, Point_Options{type, d, e, f, value, kind, g, h}, 0, nullptr};
    for (int i = 0; i < DWQB_Definition.n_lines; i++) {
        const DWQB_Line *line = Find_DWQB_Line(DWQB_Definition.line_id[i]);
        // This test precedes the kind filter, so a kind 1 line without an outline discards the net
        // even when such lines are to be skipped.
        if (!line || !Find_DWQB_Line_Outline(line->id)) {
            Free_DWQB_Triangulation(t);
            return nullptr;
        }
        if (Get_DWQB_Line_Kind(line) == 1 && !(o.flags & 0x1))
            continue;
        // The key is the position in the definition, so skipped lines leave gaps in the keys.
        b.key = i;
        b.line = line;
        if (!Triangulate_Line(b, o)) {
            Free_DWQB_Triangulation(t);
            return nullptr;
        }
    }
    return t;
}

// Superposes the node's coefficients with the eight forces. out must hold three doubles; a null
// argument gives 0 and leaves out untouched.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const Triangulation_Node *n, const double *f,
                                                  double *out) {
    if (!n || !f || !out)
        return 0;
    const double sigma = n->c_N * f[0] + n->c_My * f[1] + n->c_Mz * f[2] + n->c_B * f[6];
    const double tau = n->c_Vy * f[3] + n->c_Vz * f[4] + n->c_T * f[5] + n->c_Tw * f[7];
    out[0] = sigma;
    out[1] = tau;
    // Von Mises stress: sigma 100 and tau 50 give the root of 17500, about 132.3.
    out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}

int _Node_Has_Key(const Triangulation_Node *node, int value) {
    return node && node->key == value;
}

int _Node_Has_Line_Number(const Triangulation_Node *node, int value) {
    return node && node->line == value;
}

// Extremes over the nodes that match (all without a predicate).
static int Stresses_MinMax(const DWQB_Triangulation *t,
                           int (*match)(const Triangulation_Node *, int), int value,
                           const double *f, double *lo, double *hi) {
    // Zeros are set before any check, so null input returns 0 with zero extremes, and a net
    // without a matching node returns 1 with zero extremes. lo and hi must not be null.
    for (int k = 0; k < 3; k++)
        lo[k] = hi[k] = 0.0;
    if (!t || !f)
        return 0;
    int result = 1;
    bool first = true;
    for (int i = 0; i < t->n_nodes; i++) {
        const Triangulation_Node *n = &t->nodes[i];
        if (match && !match(n, value))
            continue;
        double s[3];
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(n, f, s)) {
            printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses");
            result = 0;
            continue;
        }
        for (int k = 0; k < 3; k++) {
            // The first matching node seeds both limits; starting from the zeros would report a
            // minimum of 0 for stresses between 40 and 90. The three stresses are tracked
            // separately, so their extremes may come from different nodes.
            if (first) {
                lo[k] = hi[k] = s[k];
            } else if (s[k] < lo[k]) {
                lo[k] = s[k];
            } else if (s[k] > hi[k]) {
                hi[k] = s[k];
            }
        }
        first = false;
    }
    return result;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(const DWQB_Triangulation *t,
                                                         const double *forces, double *minima,
                                                         double *maxima) {
    return Stresses_MinMax(t, nullptr, 0, forces, minima, maxima);
}

// key is the line's position in the definition, not its number. A line left out of the net gives 1
// and zeros.
int Calc_DWQB_OUTLINE_TRIANGULATION_KEY_Stresses_MinMax(const DWQB_Triangulation *t, int key,
                                                        const double *forces, double *minima,
                                                        double *maxima) {
    return Stresses_MinMax(t, _Node_Has_Key, key, forces, minima, maxima);
}

// Selects by the model's line number, where the function above selects by position.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(const DWQB_Triangulation *t, int line,
                                                            const double *forces, double *minima,
                                                            double *maxima) {
    return Stresses_MinMax(t, _Node_Has_Line_Number, line, forces, minima, maxima);
}
