// Centre-line path of the section computation: every line is a straight strip
// of its mean thickness. A spanning tree of the nodes finds the closed cells;
// free-end walks give the static moments, the cell systems the closed flows
// and Bredt torsion, a walk along the tree the warping ordinates.
//
// The tree, its predecessor and successor slots, the cell list and the system
// array grow as far as the section needs and are kept for later sections.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "section/dwqb_internal.h"

namespace {

// The functions here share one global model, including its edge free list and cell iterator, so
// only one section can be computed at a time and two cell iterations cannot be nested.
DWQB_Model *M(void) {
    return &DWQB_State;
}

// Grows an array of `size`-byte items to at least `need` items; 0 on failure
// (the array stays as it was).
int Grow(void **array, int *capacity, int need, size_t size) {
    if (need <= *capacity)
        return 1;
    // Capacity starts at 8 and doubles until it covers the need: from 0 with need 20 it goes 8,
    // 16, 32. Doubling keeps the number of reallocations small when slots are added one by one.
    int cap = *capacity > 0 ? *capacity : 8;
    while (cap < need)
        cap *= 2;
    // The result is held apart from *array, because a failed reallocation leaves the old block
    // valid and the caller still owns it.
    void *grown = _DWQB_Realloc(*array, (size_t)cap * size);
    if (!grown)
        return 0;
    *array = grown;
    *capacity = cap;
    return 1;
}

// Callers subtract one, so a node the tree has not reached yet gives -1.
int Tree_Index(const DWQB_Node *n) {
    return n->spare; // tree-node index + 1 during the tree build, 0 none
}

// Appends to two parallel arrays that must stay equally usable. Each has its own capacity, so if
// the second one fails to grow, the first is merely larger, n is unchanged, and a later call tries
// the second again.
int Add_Slot(DWQB_Tree_Slots *slots, int node, DWQB_Line *line) {
    if (!Grow((void **)&slots->node, &slots->capacity, slots->n + 1, sizeof(int)))
        return 0;
    int cap = slots->capacity;
    // The line array is grown to the full capacity of the node array, not just to n + 1, so both
    // normally reallocate in the same call.
    if (!Grow((void **)&slots->line, &slots->line_capacity, cap, sizeof(DWQB_Line *)))
        return 0;
    slots->node[slots->n] = node;
    slots->line[slots->n] = line;
    slots->n++;
    return 1;
}

// Takes an edge from the free list first and allocates only when that is empty, so repeated
// sections reuse their edges. The edge comes back unlinked; Link_Edge has to put it into a loop.
// Null means no memory.
DWQB_Cell_Edge *New_Edge(DWQB_Node *a, DWQB_Node *b, DWQB_Line *line) {
    DWQB_Model *m = M();
    DWQB_Cell_Edge *e = m->edge_free;
    if (e) {
        m->edge_free = e->next;
    } else {
        e = (DWQB_Cell_Edge *)_DWQB_Realloc(nullptr, sizeof *e);
        if (!e)
            return nullptr;
    }
    e->first = a;
    e->second = b;
    e->line = line;
    e->prev = e->next = nullptr;
    return e;
}

// Appends an edge to a circular loop whose head is *head.
void Link_Edge(DWQB_Cell_Edge **head, DWQB_Cell_Edge *e) {
    if (!*head) {
        *head = e;
        // A single edge is its own neighbour on both sides. This keeps head->prev valid as the
        // last edge, so appending needs no separate tail pointer.
        e->prev = e->next = e;
        return;
    }
    DWQB_Cell_Edge *last = (*head)->prev;
    last->next = e;
    e->prev = last;
    e->next = *head;
    (*head)->prev = e;
}

// Puts the edges of all loops on the free list without releasing memory, and sets the cell count
// to zero. It must run before Build_Tree, which appends its cells behind the current count.
void Free_Cells(void) {
    DWQB_Model *m = M();
    for (int i = 0; i < m->cl_n_cells; i++) {
        DWQB_Cell_Edge *head = m->cl_cells[i];
        if (!head)
            continue;
        // Opens the ring behind its last edge so that the loop below ends at null instead of
        // returning to an edge already handed back.
        head->prev->next = nullptr;
        for (DWQB_Cell_Edge *e = head; e;) {
            DWQB_Cell_Edge *next = e->next;
            e->next = m->edge_free;
            m->edge_free = e;
            e = next;
        }
        m->cl_cells[i] = nullptr;
    }
    m->cl_n_cells = 0;
    // The iterator may still point at an edge that now belongs to the free list, so it is emptied
    // as well.
    m->cell_edge = m->cell_head = nullptr;
}

// The model line joining two nodes; the known line first.
DWQB_Line *Joining_Line(DWQB_Node *a, DWQB_Node *b, DWQB_Line *known) {
    // Accepts the known line in either direction. Trying it first matters when two lines join the
    // same pair of nodes: the search would return whichever comes first in the list, perhaps the
    // closing line instead of the tree line.
    if (known && ((known->start == a && known->end == b) || (known->start == b && known->end == a)))
        return known;
    for (DWQB_Line *l = M()->line_head; l; l = l->next)
        if ((l->start == a && l->end == b) || (l->start == b && l->end == a))
            return l;
    printf("Chaos: keine (Zell)-Linie gefunden!");
    return nullptr;
}

// Builds the loop of the cell closed by `line` from tree node `cur` to tree
// node `far`: 0 when memory was lacking.
int Build_Cell(int cur, int far, DWQB_Line *line) {
    DWQB_Model *m = M();
    DWQB_Tree_Node *t = m->tree;
    // Ancestors of the current node, itself included.
    int anc = -1;
    // Looks for the lowest common ancestor. The walk from far begins at its parent, because far
    // comes later in the tree than cur and so cannot be an ancestor of it. The inner walk begins
    // at cur itself: for a second line between a node and its child the ancestor is cur, and the
    // cell has just two edges.
    for (int f = t[far].parent; f >= 0 && anc < 0; f = t[f].parent)
        for (int c = cur; c >= 0; c = t[c].parent)
            if (c == f) {
                anc = f;
                break;
            }
    if (anc < 0)
        anc = 0;
    if (!Grow((void **)&m->cl_cells, &m->cl_cells_capacity, m->cl_n_cells + 1,
              sizeof(DWQB_Cell_Edge *)))
        return 0;
    DWQB_Cell_Edge *head = nullptr;
    // Down from the ancestor to the far node: collect the path upwards first.
    int depth = 0;
    for (int f = far; f != anc; f = t[f].parent)
        depth++;
    // The cell is counted before its edges exist, with a null head that Free_Cells skips. The head
    // is stored at the end even after a failure, so a partly built loop is still found and its
    // edges are recovered.
    m->cl_cells[m->cl_n_cells++] = nullptr;
    bool ok = true;
    // Tree nodes know only their parents, but the edges must be appended from the ancestor
    // downwards. Each pass therefore climbs d - 1 steps from far: with depth 3 the first pass
    // climbs two steps and adds the edge leaving the ancestor, and the last pass climbs none and
    // adds the edge that ends in far.
    for (int d = depth; d >= 1 && ok; d--) {
        int f = far;
        for (int k = 1; k < d; k++)
            f = t[f].parent;
        int p = t[f].parent;
        DWQB_Cell_Edge *e =
            New_Edge(t[p].node, t[f].node, Joining_Line(t[p].node, t[f].node, t[f].tree_line));
        if (!e)
            ok = false;
        else
            Link_Edge(&head, e);
    }
    if (ok) {
        // The closing line is run from far to cur, and the path then climbs from cur to the
        // ancestor. Each edge thus starts where the previous one ends; the line signs and the
        // enclosed area both depend on this uniform direction.
        DWQB_Cell_Edge *e = New_Edge(t[far].node, t[cur].node, line);
        if (!e)
            ok = false;
        else
            Link_Edge(&head, e);
    }
    for (int c = cur; c != anc && c >= 0 && ok; c = t[c].parent) {
        int p = t[c].parent;
        if (p < 0)
            break;
        DWQB_Cell_Edge *e =
            New_Edge(t[c].node, t[p].node, Joining_Line(t[c].node, t[p].node, t[c].tree_line));
        if (!e)
            ok = false;
        else
            Link_Edge(&head, e);
    }
    m->cl_cells[m->cl_n_cells - 1] = head;
    return ok ? 1 : 0;
}

// Spanning tree and cells; the number of cells, or -1 when memory was lacking.
int Build_Tree(void) {
    DWQB_Model *m = M();
    int n_nodes = 0;
    // Clears the index marks of an earlier section; a leftover value would make a node look as if
    // it were already in the tree.
    for (DWQB_Node *n = m->node_head; n; n = n->next) {
        n->spare = 0;
        n_nodes++;
    }
    if (!Grow((void **)&m->tree, &m->tree_capacity, n_nodes, sizeof(DWQB_Tree_Node)))
        return -1;
    // Slots of tree nodes beyond those used before start empty.
    if (m->tree_used < m->tree_capacity) {
        // Freshly grown tree memory has undefined content, while Grow needs null pointers and zero
        // capacities in the slots. Only the new part is cleared, since the older nodes still own
        // slot arrays that are to be reused.
        memset(m->tree + m->tree_used, 0,
               (size_t)(m->tree_capacity - m->tree_used) * sizeof(DWQB_Tree_Node));
        m->tree_used = m->tree_capacity;
    }
    for (int i = 0; i < n_nodes; i++) {
        DWQB_Tree_Node *t = &m->tree[i];
        t->node = nullptr;
        t->parent = -1;
        t->tree_line = nullptr;
        // Only the counts are reset; the slot arrays and their capacities stay with the tree node
        // for reuse.
        t->pred.n = t->succ.n = 0;
        t->counter = 0;
    }
    for (DWQB_Line *l = m->line_head; l; l = l->next)
        l->cl.mark = 0;
    // The first model node becomes the root, so the node list must not be empty.
    int created = 1;
    m->tree[0].node = m->node_head;
    m->node_head->spare = 1;
    // Breadth-first search with the tree array itself as the queue: created grows while the loop
    // runs. When a node's turn is over, all its lines are marked, so a line leading to a known
    // node can never lead back to one already handled.
    for (int i = 0; i < created; i++) {
        DWQB_Node *node = m->tree[i].node;
        for (DWQB_Line *l = m->line_head; l; l = l->next) {
            if (l->cl.mark || (l->start != node && l->end != node))
                continue;
            // Each line is used once, either as the tree line that reaches a new node or as a
            // closing line that makes a cell.
            l->cl.mark = 1;
            DWQB_Node *far = l->start == node ? l->end : l->start;
            int f = Tree_Index(far) - 1;
            if (f < 0) {
                f = created++;
                DWQB_Tree_Node *t = &m->tree[f];
                t->node = far;
                t->parent = i;
                t->tree_line = l;
                far->spare = f + 1;
                if (!Add_Slot(&t->pred, i, l) || !Add_Slot(&m->tree[i].succ, f, l))
                    return -1;
            } else {
                // The closing line goes behind the tree line in the far node's predecessor slots.
                // Slot 0 of every node but the root is therefore its tree line, and Free_End_Walk
                // relies on this when it picks the lines to cut.
                if (!Add_Slot(&m->tree[f].pred, i, l) || !Add_Slot(&m->tree[i].succ, f, l))
                    return -1;
                if (!Build_Cell(i, f, l))
                    return -1;
            }
        }
    }
    // For a connected section this equals lines - nodes + 1. A box of four nodes and four lines
    // has three tree lines and one closing line, hence one cell.
    return m->cl_n_cells;
}

struct Moments {
    double iy, iz, iyz;
};

// Gives the corners of the strip in order around it, starting on the side of the normal (-dz, dy).
// For a line from (0, 0) to (10, 0) with thickness 2 they are (0, 1), (10, 1), (10, -1), (0, -1).
// A zero-length line has no normal, and its corners fall on its nodes.
void Corners(const DWQB_Line *l, double *y, double *z) {
    double ya = l->start->y, za = l->start->z, yb = l->end->y, zb = l->end->z;
    double L = hypot(yb - ya, zb - za), h = l->mean_thickness / 2;
    double ny = L > 0 ? -(zb - za) / L * h : 0, nz = L > 0 ? (yb - ya) / L * h : 0;
    y[0] = ya + ny, z[0] = za + nz;
    y[1] = yb + ny, z[1] = zb + nz;
    y[2] = yb - ny, z[2] = zb - nz;
    y[3] = ya - ny, z[3] = za - nz;
}
} // namespace

// Adds to acc and does not clear it, so the caller must start from zeros; the common divisor 12 is
// also left to the caller.
void _Calc_Line_Rect_Moments(const DWQB_Line *l, double y0, double z0, double *acc) {
    double L = hypot(l->end->y - l->start->y, l->end->z - l->start->z);
    if (L == 0)
        return;
    double y[4], z[4];
    Corners(l, y, z);
    for (int i = 0; i < 4; i++) {
        y[i] -= y0;
        z[i] -= z0;
    }
    for (int i = 0; i < 4; i++) {
        int j = (i + 1) % 4;
        double c = y[i] * z[j] - y[j] * z[i];
        acc[0] += c * (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]);
        acc[1] += c * (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]);
        acc[2] += c * ((y[i] + y[j]) * (z[i] + z[j]) - (y[i] * z[j] + y[j] * z[i]) / 2);
    }
}

namespace {
// Simpson's rule over the eleven stations, divided by t: L/(30 t) (f0 + 4 f1 + 2 f2 ... + f10).
double Simpson(const double *f, double L) {
    // The weights 1, 4, 2, ..., 4, 1 add up to 30, so a constant f gives f times L. Thickness is
    // not applied here: callers that need the integral over 1/t divide the result themselves, and
    // the shear-centre moments use it undivided.
    double s = f[0] + f[10];
    for (int k = 1; k < 10; k++)
        s += (k % 2 ? 4 : 2) * f[k];
    return L / 30 * s;
}

// Free-end walk (steps 6 and 11): which 0 static moments, 1 warping moments.
void Free_End_Walk(int which) {
    // Integrates along the lines from the free ends inwards. degree counts the lines still open at
    // a node, and acc collects what the finished lines have delivered there. A node with one open
    // line has its full sum, which becomes the starting value of that line.
    DWQB_Model *m = M();
    for (DWQB_Node *n = m->node_head; n; n = n->next) {
        n->degree = n->line_count;
        n->acc[0] = n->acc[1] = n->acc[2] = 0;
    }
    for (DWQB_Line *l = m->line_head; l; l = l->next)
        l->cl.mark = 0;
    int n_tree = 0;
    for (DWQB_Node *n = m->node_head; n; n = n->next)
        n_tree++;
    // Counts down through the predecessor slots when lines have to be cut; the tree must therefore
    // belong to the current section.
    for (int i = 0; i < n_tree && m->tree; i++)
        m->tree[i].counter = m->tree[i].pred.n;
    for (;;) {
        DWQB_Line *take = nullptr;
        DWQB_Node *from = nullptr;
        bool zero_start = false;
        for (DWQB_Node *n = m->node_head; n && !take; n = n->next) {
            if (n->degree != 1)
                continue;
            for (DWQB_Line *l = m->line_head; l; l = l->next)
                if (!l->cl.mark && (l->start == n || l->end == n)) {
                    take = l;
                    from = n;
                    break;
                }
        }
        if (!take) {
            // No free end: cut a closing line at its tree node.
            for (int i = 0; i < n_tree && !take && m->tree; i++) {
                DWQB_Tree_Node *t = &m->tree[i];
                // Takes the slots from the last down to 1 and leaves slot 0, the tree line, alone.
                // Once every closing line is cut, the rest is a tree and always offers a free end.
                while (t->counter > 1 && !take) {
                    t->counter--;
                    DWQB_Line *l = t->pred.line[t->counter];
                    if (l && !l->cl.mark) {
                        take = l;
                        from = t->node;
                        // At a cut the integral starts from zero. What has reached the node stays
                        // in acc for its remaining line, and the unknown constant flow of the cell
                        // is supplied later by the cell system.
                        zero_start = true;
                    }
                }
            }
        }
        if (!take)
            break;
        DWQB_Node *to = take->start == from ? take->end : take->start;
        bool forward = take->start == from;
        // The mark records that the line is done and also the direction of the walk, 1 from start
        // to end and -1 against it.
        take->cl.mark = forward ? 1 : -1;
        double s0[2] = {zero_start ? 0 : from->acc[0], zero_start ? 0 : from->acc[1]};
        double w0 = zero_start ? 0 : from->acc[2];
        from->degree--;
        to->degree--;
        double A = take->cl.area, S[2][DWQB_STATIONS];
        // The ordinate varies linearly along the line, so its integral up to the fraction f is A f
        // (first + f (last - first) / 2). With A = 10 and ordinates from 0 to 2 the end value is
        // 10, area times mean ordinate.
        for (int k = 0; k < DWQB_STATIONS; k++) {
            double f = k / 10.0;
            if (which == 0) {
                // Coordinates relative to the centroid: work[0] y, work[1] z.
                S[0][k] = s0[0] + A * f * (from->work[1] + f * (to->work[1] - from->work[1]) / 2);
                S[1][k] = s0[1] + A * f * (from->work[0] + f * (to->work[0] - from->work[0]) / 2);
            } else {
                S[0][k] = w0 + A * f * (from->warping + f * (to->warping - from->warping) / 2);
            }
        }
        for (int k = 0; k < DWQB_STATIONS; k++) {
            // Results are stored from the start node to the end node whatever the direction of the
            // walk. Walking backwards, station 3 is stored at 7 with its sign reversed, because
            // the flow then runs against the line.
            int at = forward ? k : 10 - k;
            double sign = forward ? 1 : -1;
            if (which == 0) {
                take->cl.S_y[at] = sign * S[0][k];
                take->cl.S_z[at] = sign * S[1][k];
            } else {
                take->cl.S_w[at] = sign * S[0][k];
            }
        }
        if (which == 0) {
            // The end value is passed on without the direction sign, since the sums at the nodes
            // count what arrives there.
            to->acc[0] += S[0][10];
            to->acc[1] += S[1][10];
        } else {
            to->acc[2] += S[0][10];
        }
    }
}

// Sign of a line in a cell loop: +1 when the loop runs from its start node.
double Loop_Sign(const DWQB_Cell_Edge *e) {
    return e->line && e->first == e->line->start ? 1 : -1;
}

// Cell matrix a_ij (row by row, n x n) from the cell iterator.
void Cell_Matrix(double *a, int n) {
    // Entry (i, i) is the sum of length / thickness around cell i, entry (i, j) the signed sum
    // over the lines shared with cell j, negative where the two loops run against each other. A
    // square cell with sides 100 and thickness 10 gives 4 * 100 / 10 = 40. Lines without thickness
    // are left out.
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            double sum = 0;
            int sign;
            _Start_Cell_Lines(i, i == j ? -1 : j);
            for (DWQB_Line *l; (l = _Next_Cell_Line(&sign));)
                if (l->mean_thickness > 0)
                    sum += (i == j ? 1 : sign) * l->length / l->mean_thickness;
            a[i * n + j] = sum;
        }
    }
}

// Least and greatest of a value; first sets both.
struct Range {
    // If nothing is ever added, both limits stay 0, and that is then the stored result.
    bool set = false;
    double lo = 0, hi = 0;
    void Add(double v) {
        if (!set) {
            lo = hi = v;
            set = true;
        } else {
            lo = fmin(lo, v);
            hi = fmax(hi, v);
        }
    }
};
} // namespace

// With other below zero the iteration gives every line of the cell, otherwise only the lines it
// shares with that cell. A cell number out of range gives an empty iteration.
void _Start_Cell_Lines(int cell, int other) {
    DWQB_Model *m = M();
    m->cell_head = m->cell_edge = cell >= 0 && cell < m->cl_n_cells ? m->cl_cells[cell] : nullptr;
    m->cell_index = other;
}

DWQB_Line *_Next_Cell_Line(int *sign) {
    DWQB_Model *m = M();
    while (m->cell_edge) {
        DWQB_Cell_Edge *e = m->cell_edge;
        // The iterator moves on before the edge is used, and becomes null once the next edge would
        // be the head again.
        m->cell_edge = e->next == m->cell_head ? nullptr : e->next;
        if (m->cell_index < 0) {
            if (sign)
                *sign = (int)Loop_Sign(e);
            return e->line;
        }
        DWQB_Cell_Edge *head = m->cell_index < m->cl_n_cells ? m->cl_cells[m->cell_index] : nullptr;
        for (DWQB_Cell_Edge *o = head; o; o = o->next == head ? nullptr : o->next) {
            if (o->line && o->line == e->line) {
                // For a shared line the sign compares the two loops, not the loop and the line: +1
                // if both run through it from the same node.
                if (sign)
                    *sign = o->first == e->first ? 1 : -1;
                return e->line;
            }
        }
    }
    return nullptr;
}

// Returns 0 or the status that refused the section. Needs at least one node, and each line's
// length and mean thickness already set. Section values go to DWQB_Values, station and end values
// to each line's cl. The steps build on one another, and the numbered order has to be kept.
int _Calc_Centre_Line_Section(void) {
    DWQB_Model *m = M();
    double *v = DWQB_Values.value;
    int flags = m->flag_word;
    // No line result or reference record of an earlier outline computation
    // may be read for this section.
    m->root = m->line_index = nullptr;
    m->section_rec = m->principal_rec = m->shear_centre_rec = nullptr;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        l->result = nullptr;
        // Clearing cl also resets the marks used by the connectivity search below.
        memset(&l->cl, 0, sizeof l->cl);
    }

    // 1. Connectivity.
    for (DWQB_Node *n = m->node_head; n; n = n->next)
        n->degree = 0;
    // degree serves as a reached flag here. Passes over the lines spread it from the first node
    // until one changes nothing. The tree starts from the same node, so later steps can count on
    // it covering the whole section.
    m->node_head->degree = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (DWQB_Line *l = m->line_head; l; l = l->next) {
            if (l->cl.mark || !(l->start->degree || l->end->degree))
                continue;
            l->cl.mark = 1;
            l->start->degree = l->end->degree = 1;
            changed = true;
        }
    }
    for (DWQB_Node *n = m->node_head; n; n = n->next)
        if (!n->degree) {
            m->status = DWQB_NOT_CONNECTED;
            return DWQB_NOT_CONNECTED;
        }

    // 2. Spanning tree and cells; then the system array for every later step. Without memory
    // for either the section is refused rather than computed as an open one: a closed
    // section's shear flows and torsion taken as open would be a different section, silently.
    Fill_DWQB_Section_Definition();
    Free_Cells();
    int n_cells = Build_Tree();
    if (n_cells < 0) {
        Free_Cells();
        DWQB_Definition.n_cells = -2;
        m->status = DWQB_NO_MEMORY;
        return DWQB_NO_MEMORY;
    }
    DWQB_Definition.n_cells = n_cells;
    // The array holds the n x n matrix followed by four vectors of length n, three right-hand
    // sides and the torsion circulations: 12 doubles for two cells.
    if (n_cells > 0 &&
        !Grow((void **)&m->system, &m->system_capacity, n_cells * (n_cells + 4), sizeof(double))) {
        Free_Cells();
        m->status = DWQB_NO_MEMORY;
        return DWQB_NO_MEMORY;
    }

    // 3. Area, centroid and extents.
    double A = 0, Sy = 0, Sz = 0, t_max = 0;
    Range ry, rz;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        DWQB_Node *a = l->start, *b = l->end;
        double L = l->length, t = l->mean_thickness;
        l->cl.area = L * t;
        A += l->cl.area;
        Sy += l->cl.area * (a->y + b->y) / 2;
        Sz += l->cl.area * (a->z + b->z) / 2;
        t_max = fmax(t_max, t);
        // Half the thickness is projected on the axes through the line's normal. For dy = 30, dz =
        // 40, length 50 and t = 10 the strip reaches 4 further in y and 3 further in z. A
        // zero-length line counts t / 2 both ways.
        double hy = L > 0 ? t / 2 * fabs(b->z - a->z) / L : t / 2;
        double hz = L > 0 ? t / 2 * fabs(b->y - a->y) / L : t / 2;
        for (DWQB_Node *n : {a, b}) {
            ry.Add(n->y - hy);
            ry.Add(n->y + hy);
            rz.Add(n->z - hz);
            rz.Add(n->z + hz);
        }
    }
    double yc = A != 0 ? Sy / A : 0, zc = A != 0 ? Sz / A : 0;
    // Given values replace only the stored ones. The locals A, yc and zc stay as computed from the
    // lines, and later steps use both sets, so they must not be merged.
    if (flags & DWQB_DEF_GIVEN_PRINCIPAL) {
        v[DWQB_V_A] = _DWQB_Given(DWQB_V_A);
        v[DWQB_V_YC] = _DWQB_Given(DWQB_V_YC);
        v[DWQB_V_ZC] = _DWQB_Given(DWQB_V_ZC);
        v[DWQB_V_SY] = v[DWQB_V_A] * v[DWQB_V_YC];
        v[DWQB_V_SZ] = v[DWQB_V_A] * v[DWQB_V_ZC];
    } else {
        v[DWQB_V_A] = A;
        v[DWQB_V_YC] = fabs(yc) < 1e-10 ? 0 : yc;
        v[DWQB_V_ZC] = fabs(zc) < 1e-10 ? 0 : zc;
        v[DWQB_V_SY] = A * v[DWQB_V_YC];
        v[DWQB_V_SZ] = A * v[DWQB_V_ZC];
    }
    v[DWQB_V_Y_MIN] = ry.lo;
    v[DWQB_V_Y_MAX] = ry.hi;
    v[DWQB_V_Z_MIN] = rz.lo;
    v[DWQB_V_Z_MAX] = rz.hi;
    v[DWQB_V_T_MAX] = t_max;

    // 4. Second moments and principal axes.
    double o[3] = {0, 0, 0}, c[3] = {0, 0, 0}; // I_y, I_z, I_yz about origin and centroid
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        double Ai = l->cl.area;
        double ya = l->start->y, za = l->start->z, yb = l->end->y, zb = l->end->z;
        // Exact integral of a squared linear ordinate over the strip's area; the bending of the
        // strip across its own thickness is left out. With A = 1000 and z from 0 to 100 it is 1000
        // * 10000 / 3, about 3.33 million.
        o[0] += Ai * (za * za + za * zb + zb * zb) / 3;
        o[1] += Ai * (ya * ya + ya * yb + yb * yb) / 3;
        o[2] += Ai * (ya * zb + yb * za + 2 * ya * za + 2 * yb * zb) / 6;
        ya -= yc, za -= zc, yb -= yc, zb -= zc;
        c[0] += Ai * (za * za + za * zb + zb * zb) / 3;
        c[1] += Ai * (ya * ya + ya * yb + yb * yb) / 3;
        c[2] += Ai * (ya * zb + yb * za + 2 * ya * za + 2 * yb * zb) / 6;
    }
    if (m->plate_rect && !(flags & DWQB_DEF_GIVEN_PRINCIPAL)) {
        double ro[3] = {0, 0, 0}, rc[3] = {0, 0, 0};
        for (DWQB_Line *l = m->line_head; l; l = l->next) {
            _Calc_Line_Rect_Moments(l, 0, 0, ro);
            _Calc_Line_Rect_Moments(l, yc, zc, rc);
        }
        for (int k = 0; k < 3; k++) {
            o[k] = ro[k] / 12;
            c[k] = rc[k] / 12;
        }
    }
    double iy = c[0], iz = c[1], iyz = c[2], phi = 0, i1, i2;
    if (!(flags & DWQB_DEF_GIVEN_PRINCIPAL)) {
        // A product moment this small is treated as zero, so rounding noise does not turn the
        // axes. I1 then belongs to y and I2 to z, even if I2 is the greater.
        if (fabs(iyz) <= 1e-6 * (fabs(iy) + fabs(iz))) {
            i1 = iy;
            i2 = iz;
        } else {
            // atan2 yields the direction of the greater moment. If that is more than 45 degrees
            // from y, the axes are turned by 90 degrees and the values swapped, so axis 1 stays
            // near y. For Iy = 30, Iz = 90, Iyz = 40 the angle is -63.4 degrees; it becomes 26.6
            // degrees with I1 = 10 and I2 = 110.
            phi = 0.5 * atan2(-2 * iyz, iy - iz);
            double d = sqrt((iy - iz) * (iy - iz) + 4 * iyz * iyz);
            double imax = (iy + iz + d) / 2, imin = (iy + iz - d) / 2;
            if (fabs(phi) <= M_PI / 4) {
                i1 = imax;
                i2 = imin;
            } else {
                phi += phi > 0 ? -M_PI / 2 : M_PI / 2;
                i1 = imin;
                i2 = imax;
            }
        }
        v[DWQB_V_ZZ0] = o[0];
        v[DWQB_V_YY0] = o[1];
        v[DWQB_V_YZ0] = o[2];
    } else {
        phi = _DWQB_Given(DWQB_V_PHI);
        i1 = _DWQB_Given(DWQB_V_I1);
        i2 = _DWQB_Given(DWQB_V_I2);
        double gA = v[DWQB_V_A], gy = v[DWQB_V_YC], gz = v[DWQB_V_ZC];
        if (phi == 0 && gy == 0 && gz == 0) {
            iy = i1;
            iz = i2;
            iyz = 0;
            v[DWQB_V_ZZ0] = iy;
            v[DWQB_V_YY0] = iz;
            v[DWQB_V_YZ0] = 0;
        } else {
            // The given principal values are turned back to the y and z axes, then moved to the
            // origin with the given area and centroid. With the numbers 10, 110 and 26.6 degrees
            // this gives back 30, 90 and 40.
            double cp = cos(phi), sp = sin(phi);
            iy = i1 * cp * cp + i2 * sp * sp;
            iz = i1 * sp * sp + i2 * cp * cp;
            iyz = cp * sp * (i2 - i1);
            v[DWQB_V_ZZ0] = iy + gA * gz * gz;
            v[DWQB_V_YY0] = iz + gA * gy * gy;
            v[DWQB_V_YZ0] = iyz + gA * gy * gz;
        }
    }
    v[DWQB_V_IY] = iy;
    v[DWQB_V_IZ] = iz;
    v[DWQB_V_IYZ] = iyz;
    v[DWQB_V_IP] = i1 + i2;
    v[DWQB_V_PHI] = phi;
    v[DWQB_V_I1] = i1;
    v[DWQB_V_I2] = i2;
    // Principal coordinates about the centroid as stored.
    double cp = cos(phi), sp = sin(phi), syc = v[DWQB_V_YC], szc = v[DWQB_V_ZC];
    Range ru, rv;
    auto principal = [&](double y, double z, double *u, double *w) {
        *u = cp * (y - syc) + sp * (z - szc);
        *w = cp * (z - szc) - sp * (y - syc);
    };
    for (DWQB_Node *n = m->node_head; n; n = n->next) {
        principal(n->y, n->z, &n->work[2], &n->work[3]);
        ru.Add(n->work[2]);
        rv.Add(n->work[3]);
    }
    // The nodes lie on the centre lines, so on their own they leave half the thickness out of the
    // extreme distances; here the strip corners are added.
    if (m->plate_rect) {
        for (DWQB_Line *l = m->line_head; l; l = l->next) {
            double y[4], z[4], u, w;
            Corners(l, y, z);
            for (int k = 0; k < 4; k++) {
                principal(y[k], z[k], &u, &w);
                ru.Add(u);
                rv.Add(w);
            }
        }
    }
    // The moduli keep the sign of their fibre distance, and a distance within 0.001 gives 0
    // instead of a huge quotient.
    if (!(flags & DWQB_DEF_GIVEN_PRINCIPAL)) {
        v[DWQB_V_W1_MAX] = fabs(rv.hi) > 0.001 ? i1 / rv.hi : 0;
        v[DWQB_V_W1_MIN] = fabs(rv.lo) > 0.001 ? i1 / rv.lo : 0;
        v[DWQB_V_W2_MAX] = fabs(ru.hi) > 0.001 ? i2 / ru.hi : 0;
        v[DWQB_V_W2_MIN] = fabs(ru.lo) > 0.001 ? i2 / ru.lo : 0;
    }
    // This status does not stop the computation: the remaining steps run and the function still
    // returns 0, so callers have to look at the status too.
    if (fabs(i1) < 0.0001 || fabs(i2) < 0.0001)
        m->status = DWQB_SMALL_MOMENT;
    double wv = 0, wu = 0;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        double ua = l->start->work[2], va = l->start->work[3];
        double ub = l->end->work[2], vb = l->end->work[3];
        double Ai = l->cl.area;
        // Exact integral of v (u² + v²) over the strip with u and v linear along it; the next sum
        // is the same with u and v exchanged.
        wv += Ai / 12 *
              (2 * (va * ua * ua + vb * ub * ub) +
               ((ua + ub) * (ua + ub) + 3 * (va * va + vb * vb)) * (va + vb));
        wu += Ai / 12 *
              (2 * (ua * va * va + ub * vb * vb) +
               ((va + vb) * (va + vb) + 3 * (ua * ua + ub * ub)) * (ua + ub));
    }
    v[DWQB_V_WAGNER_1] = fabs(i1) > 0.001 ? wv / i1 : 0;
    v[DWQB_V_WAGNER_2] = fabs(i2) > 0.001 ? wu / i2 : 0;

    // 5./6. Coordinates relative to the computed centroid; open static moments.
    for (DWQB_Node *n = m->node_head; n; n = n->next) {
        n->work[0] = n->y - yc;
        n->work[1] = n->z - zc;
    }
    Free_End_Walk(0);

    // 7. Shear-flow coefficients of the open section.
    double ry_ = c[0], rz_ = c[1], ryz_ = c[2], k = 0;
    if (flags & DWQB_DEF_GIVEN_PRINCIPAL) {
        ry_ = iy;
        rz_ = iz;
        ryz_ = iyz;
    }
    // The helper works on copies of the moments and supplies k, which is 0 until then, so it has
    // to come before the flows.
    _Regularise_Inertia_Tensor(&ry_, &rz_, &ryz_, &k);
    double it_open = 0;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        for (int s = 0; s < DWQB_STATIONS; s++) {
            l->cl.q_z[s] = k * (rz_ * l->cl.S_y[s] - ryz_ * l->cl.S_z[s]);
            l->cl.q_y[s] = k * (ry_ * l->cl.S_z[s] - ryz_ * l->cl.S_y[s]);
        }
        double t = l->mean_thickness;
        // Open part of the torsion constant, t³ L / 3 for each strip: t = 10 and L = 300 give
        // 100000.
        it_open += t * t * t * l->length / 3;
    }

    // 8. Closed cells: shear flow and Bredt torsion.
    double it = it_open;
    int n = n_cells;
    double *a = m->system, *r1 = a + (n > 0 ? n * n : 0), *r2 = r1 + n, *r3 = r2 + n, *psi = r3 + n;
    if (n > 0) {
        Cell_Matrix(a, n);
        for (int i = 0; i < n; i++) {
            r1[i] = r2[i] = r3[i] = 0;
            int sign;
            _Start_Cell_Lines(i, -1);
            for (DWQB_Line *l; (l = _Next_Cell_Line(&sign));) {
                double t = l->mean_thickness;
                if (t > 0) {
                    // Going round a closed cell, the integral of flow over thickness must vanish.
                    // The right-hand side is what the open flow leaves over, and the solution is
                    // the constant circulation to be subtracted.
                    r1[i] += sign * Simpson(l->cl.q_z, l->length) / t;
                    r2[i] += sign * Simpson(l->cl.q_y, l->length) / t;
                }
            }
            DWQB_Cell_Edge *head = m->cl_cells[i];
            for (DWQB_Cell_Edge *e = head; e; e = e->next == head ? nullptr : e->next)
                r3[i] += e->first->y * e->second->z - e->second->y * e->first->z;
        }
        double *twice_area = psi; // kept aside: the torsion system overwrites r3
        memcpy(twice_area, r3, (size_t)n * sizeof(double));
        _Solve_Cell_System(a, r1, r2, r3, n, 3);
        for (int i = 0; i < n; i++) {
            int sign;
            _Start_Cell_Lines(i, -1);
            for (DWQB_Line *l; (l = _Next_Cell_Line(&sign));)
                for (int s = 0; s < DWQB_STATIONS; s++) {
                    // A line shared by two cells is visited once for each and so receives both
                    // corrections, each with the sign of its own loop.
                    l->cl.q_z[s] -= sign * r1[i];
                    l->cl.q_y[s] -= sign * r2[i];
                }
            // For the square cell with sides 100 and thickness 10, twice the area is 20000 and the
            // matrix entry 40. The circulation is 500, and the cell adds 20000 * 500 = 10 million.
            it += twice_area[i] * r3[i];
        }
        // The circulations are kept here because the warping ordinates and torsion flows below
        // need them.
        memcpy(psi, r3, (size_t)n * sizeof(double));
    }
    if (!((flags & DWQB_DEF_GIVEN_IT) && _DWQB_Given(DWQB_V_IT) > 0))
        v[DWQB_V_IT] = it;
    double it_stored = v[DWQB_V_IT];

    // 9. Shear deformation, shear centre and shear extremes.
    double ey = 0, ez = 0, Mz = 0, My = 0;
    Range rq, rt;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        double t = l->mean_thickness, L = l->length, f2[DWQB_STATIONS], g2[DWQB_STATIONS];
        for (int s = 0; s < DWQB_STATIONS; s++) {
            f2[s] = l->cl.q_y[s] * l->cl.q_y[s];
            g2[s] = l->cl.q_z[s] * l->cl.q_z[s];
            rq.Add(l->cl.q_y[s]);
            rq.Add(l->cl.q_z[s]);
            if (t > 0) {
                rt.Add(l->cl.q_y[s] / t);
                rt.Add(l->cl.q_z[s] / t);
            }
        }
        if (t > 0) {
            ey += Simpson(f2, L) / t;
            ez += Simpson(g2, L) / t;
        }
        double ya = l->start->y, za = l->start->z, yb = l->end->y, zb = l->end->z;
        // Signed distance of the computed centroid from the line, positive on the left when
        // looking from start to end. For a line from (0, 0) to (10, 0) and a centroid at (5, 4) it
        // is 4.
        double r = L > 0 ? ((yb - ya) * (zc - za) - (zb - za) * (yc - ya)) / L : 0;
        Mz += r * Simpson(l->cl.q_z, L);
        My += r * Simpson(l->cl.q_y, L);
    }
    v[DWQB_V_SHEAR_DEF_Y] = A != 0 ? A * ey : 0;
    v[DWQB_V_SHEAR_DEF_Z] = A != 0 ? A * ez : 0;
    double yM = yc - Mz, zM = zc + My;
    if (fabs(yM) < 1e-10)
        yM = 0;
    if (fabs(zM) < 1e-10)
        zM = 0;
    v[DWQB_V_YM] = yM;
    v[DWQB_V_ZM] = zM;
    v[DWQB_V_Q_MIN] = rq.lo;
    v[DWQB_V_Q_MAX] = rq.hi;
    v[DWQB_V_TAU_MIN] = rt.lo;
    v[DWQB_V_TAU_MAX] = rt.hi;

    // 10. Warping ordinates along the tree from the first node.
    for (DWQB_Node *nd = m->node_head; nd; nd = nd->next) {
        // The bit 0x2000 marks nodes whose ordinate is known; it is cleared everywhere first, as
        // an earlier run leaves it set.
        nd->warping = 0;
        nd->visit_flags &= ~0x2000;
    }
    m->node_head->visit_flags |= 0x2000;
    // Cell term of each line: sum of +-psi_i over the cells holding it.
    for (DWQB_Line *l = m->line_head; l; l = l->next)
        l->work_double = 0;
    for (int i = 0; i < n; i++) {
        int sign;
        _Start_Cell_Lines(i, -1);
        for (DWQB_Line *l; (l = _Next_Cell_Line(&sign));)
            l->work_double += sign * psi[i];
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (DWQB_Line *l = m->line_head; l; l = l->next) {
            bool va = l->start->visit_flags & 0x2000, vb = l->end->visit_flags & 0x2000;
            // Lines with both ends known are skipped, closing lines among them. Their ordinates
            // already agree, because the circulations make the sum of the steps around each cell
            // zero.
            if (va == vb)
                continue;
            DWQB_Node *p = va ? l->start : l->end, *q = va ? l->end : l->start;
            double dir = va ? 1 : -1;
            double cell =
                l->mean_thickness > 0 ? dir * l->work_double * l->length / l->mean_thickness : 0;
            // The step is twice the area swept about the centroid less the share of the cell flow.
            // For the square cell each side sweeps 5000 and the flow takes 500 * 100 / 10 = 5000,
            // so the ordinate does not change.
            q->warping =
                p->warping + (zc - p->z) * (q->y - p->y) - (yc - p->y) * (q->z - p->z) - cell;
            q->visit_flags |= 0x2000;
            changed = true;
        }
    }
    Range rtf;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        l->cl.torsion_flow = it_stored != 0 ? l->work_double / it_stored : 0;
        if (l->mean_thickness > 0)
            rtf.Add(l->cl.torsion_flow / l->mean_thickness);
    }
    // Subtracts the area-weighted mean, so that the ordinates integrate to zero over the section.
    // It is needed again after the pole is moved, since the stored centroid used there may differ
    // from the computed one.
    auto take_mean = [&]() {
        double sum = 0;
        for (DWQB_Line *l = m->line_head; l; l = l->next)
            sum += l->cl.area * (l->start->warping + l->end->warping) / 2;
        double mean = A != 0 ? sum / A : 0;
        for (DWQB_Node *nd = m->node_head; nd; nd = nd->next)
            nd->warping -= mean;
    };
    take_mean();
    v[DWQB_V_TAU_T_MIN] = rtf.lo;
    v[DWQB_V_TAU_T_MAX] = rtf.hi;
    double izw = 0, iyw = 0, iww = 0;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        double Ai = l->cl.area, wa = l->start->warping, wb = l->end->warping;
        double ya = l->start->work[0], za = l->start->work[1], yb = l->end->work[0],
               zb = l->end->work[1];
        izw += Ai * (za * wb + zb * wa + 2 * za * wa + 2 * zb * wb) / 6;
        iyw += Ai * (ya * wb + yb * wa + 2 * ya * wa + 2 * yb * wb) / 6;
        iww += Ai * (wa * wa + wa * wb + wb * wb) / 3;
    }
    // Moves the constant from the centroid to the shear centre. The linear terms are enough
    // because the ordinates about the shear centre have no moment with y or z.
    double iw = iww + (yc - yM) * izw + (zM - zc) * iyw;
    if (fabs(iw) < 1e-6)
        iw = 0;
    for (DWQB_Node *nd = m->node_head; nd; nd = nd->next)
        nd->warping += (nd->y - syc) * (zM - szc) - (nd->z - szc) * (yM - syc);
    take_mean();
    double rw = 0;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        double ua = l->start->work[2], va = l->start->work[3], ub = l->end->work[2],
               vb = l->end->work[3];
        double wa = l->start->warping, wb = l->end->warping;
        rw += l->cl.area / 12 *
              (2 * ((ua * ua + va * va) * wa + (ub * ub + vb * vb) * wb) +
               ((ua + ub) * (ua + ub) + (va + vb) * (va + vb)) * (wa + wb));
    }
    double iw_given = _DWQB_Given(DWQB_V_IW);
    if ((flags & DWQB_DEF_GIVEN_IW) && iw_given > 0 && fabs(iw) > 0.001) {
        // Ordinates enter the constant squared, so they are scaled by the root of the ratio: given
        // 400 against a computed 100 doubles them. The integrals linear in the ordinates take the
        // same factor.
        double f = sqrt(fabs(iw_given / iw));
        for (DWQB_Node *nd = m->node_head; nd; nd = nd->next)
            nd->warping *= f;
        izw *= f;
        iyw *= f;
        rw *= f;
        iw = iw_given;
    }
    Range rw_range;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        l->cl.omega_a = l->start->warping;
        l->cl.omega_b = l->end->warping;
        rw_range.Add(l->cl.omega_a);
        rw_range.Add(l->cl.omega_b);
    }
    v[DWQB_V_OMEGA_MIN] = rw_range.lo;
    v[DWQB_V_OMEGA_MAX] = rw_range.hi;
    v[DWQB_V_IZW] = izw;
    v[DWQB_V_IYW] = iyw;
    v[DWQB_V_IW] = iw;
    v[DWQB_V_IW_CENTROID] = iw + (zc - zM) * iyw + (yM - yc) * izw;
    v[DWQB_V_WAGNER_W] = fabs(iw) > 0.001 ? rw / iw : 0;
    v[DWQB_V_IP_A] = fabs(v[DWQB_V_A]) > 0.001 ? (i1 + i2) / v[DWQB_V_A] : 0;

    // 11. Warping static moments and the flows of a unit warping torque.
    Free_End_Walk(1);
    for (DWQB_Line *l = m->line_head; l; l = l->next)
        for (int s = 0; s < DWQB_STATIONS; s++)
            l->cl.q_w[s] = iw != 0 ? l->cl.S_w[s] / iw : 0;

    // 12. Closed cells, warping.
    if (n > 0) {
        // The matrix is set up again instead of relying on what the earlier solution left in it.
        // Only r1 is used as right-hand side, so the circulations at the end of the array are not
        // touched.
        Cell_Matrix(a, n);
        for (int i = 0; i < n; i++) {
            r1[i] = 0;
            int sign;
            _Start_Cell_Lines(i, -1);
            for (DWQB_Line *l; (l = _Next_Cell_Line(&sign));)
                if (l->mean_thickness > 0)
                    r1[i] += sign * Simpson(l->cl.q_w, l->length) / l->mean_thickness;
        }
        _Solve_Linear_System(a, r1, n);
        for (int i = 0; i < n; i++) {
            int sign;
            _Start_Cell_Lines(i, -1);
            for (DWQB_Line *l; (l = _Next_Cell_Line(&sign));)
                for (int s = 0; s < DWQB_STATIONS; s++)
                    l->cl.q_w[s] -= sign * r1[i];
        }
    }

    // 13. Cell edges back to the free list; the cell count stays in the definition,
    // the torsion circulations psi_i behind the systems in the system array.
    Free_Cells();

    // 14. Plastic neutral axes.
    if (!((flags & DWQB_DEF_GIVEN_WPL) && _DWQB_Given(DWQB_V_WPL_Y) != 0 &&
          _DWQB_Given(DWQB_V_WPL_Z) != 0))
        _Calc_Plastic_Axes(A, yc, zc);
    return 0;
}

void _Free_Centre_Line_Buffers(void) {
    DWQB_Model *m = M();
    // Brings the edges still held by cells onto the free list, so that the loop below reaches
    // every edge.
    Free_Cells();
    for (DWQB_Cell_Edge *e = m->edge_free; e;) {
        DWQB_Cell_Edge *next = e->next;
        _DWQB_Free(e);
        e = next;
    }
    // Runs over every tree node ever prepared, not only those of the last section, because larger
    // earlier sections may have left slot arrays further on. These must go before the tree that
    // holds their pointers.
    for (int i = 0; i < m->tree_used; i++) {
        _DWQB_Free(m->tree[i].pred.node);
        _DWQB_Free(m->tree[i].pred.line);
        _DWQB_Free(m->tree[i].succ.node);
        _DWQB_Free(m->tree[i].succ.line);
    }
    _DWQB_Free(m->tree);
    _DWQB_Free(m->cl_cells);
    _DWQB_Free(m->system);
}
