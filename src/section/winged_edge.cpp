// Winged-edge structure of the model: the lines around every node in angular
// order, the connected parts, and the closed outlines along the line sides,
// each classified as a cell or as an outer outline.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "section/dwqb_internal.h"
#include "section/line_geometry.h"

// Builds the neighbour links of all lines in DWQB_State and follows them round each outline.
// _Winged_Edge_Structure clears old links, sorts the lines at each node, groups them into parts,
// then starts _Winged_Edge_Outline on each side that has no owner; the sorting must come first
// because the walk steps along those links. A side's flag word holds the side, the turn rule, the
// side the walk started on and at last cell or outer. The walk marks only its starting side, and a
// final pass copies the verdict to the rest.
enum : unsigned {
    SIDE_LEFT = 0x1,
    SIDE_RIGHT = 0x2,
    TURN_A = 0x4,
    TURN_B = 0x8,
    STARTED_RIGHT = 0x10,
    STARTED_LEFT = 0x20,
    SIDE_CELL = 0x10000,
    SIDE_OUTER = 0x20000,
};

enum { MAX_LINES_AT_NODE = 100 };

// The node whose lines are being sorted.
static const DWQB_Node *sort_node = nullptr;

// Angle at which the line leaves the node, from 0 up to 2 pi. At the end node the chord is
// reversed by adding pi, and the half angle changes sign: chord angle 0 with half angle 0.3 gives
// 0.3 at the start and about 2.84 at the end. Any node other than the start is treated as the end.
double _Line_Key_At_Node(const DWQB_Line *line, const DWQB_Node *node) {
    const DWQB_Line_Geometry *g = &line->geometry;
    double key = line->start == node ? g->chord_angle + g->half_angle
                                     : g->chord_angle + M_PI - g->half_angle;
    key = fmod(key, 2 * M_PI);
    // fmod keeps the sign, so -0.5 stays negative and becomes about 5.78 here.
    if (key < 0)
        key += 2 * M_PI;
    return key;
}

// qsort passes pointers to array elements, which are line pointers themselves, and has no context
// argument. The node therefore comes from sort_node, which must be set before sorting.
int _Compare_Lines_Round_Node(const void *a, const void *b) {
    double ka = _Line_Key_At_Node(*(DWQB_Line *const *)a, sort_node);
    double kb = _Line_Key_At_Node(*(DWQB_Line *const *)b, sort_node);
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

// Signed area swept by the line's centre-line polygon about the origin.
static double Line_Area_Term(const DWQB_Line *line) {
    const DWQB_Line_Geometry *g = &line->geometry;
    // Without subdivisions one triangle from the origin to both ends is enough. Summed round a
    // closed outline, the parts outside it cancel.
    if (g->n_sub < 1)
        return (double)_Triangle_Moment(0, 0, g->y_a, g->z_a, g->y_b, g->z_b);
    int k = g->n_sub;
    double sum = 0, y0 = g->y_a, z0 = g->z_a;
    for (int i = 1; i <= k; i++) {
        double y1 = g->y_b, z1 = g->z_b;
        // The parameter runs from -1 to 1: with k = 4 the inner points lie at -0.5, 0 and 0.5. The
        // last point is the stored end itself, so neighbouring lines meet exactly.
        if (i < k)
            Line_Centre_Point(g, i * 2.0 / k - 1, &y1, &z1);
        sum += (double)_Triangle_Moment(0, 0, y0, z0, y1, z1);
        y0 = y1;
        z0 = z1;
    }
    return sum;
}

// Walks from one line side until the same line comes up with the same flag word, giving each side
// passed the starting line as owner. Every other way out of the loop ends at the message at the
// bottom, without a verdict.
void _Winged_Edge_Outline(DWQB_Line *start, unsigned start_flags) {
    DWQB_Line *L = start;
    unsigned a = start_flags;
    int n = 0;
    double b = 0;
    for (;;) {
        // Enter the side.
        if (a & SIDE_LEFT) {
            // A side belongs to one outline only, so meeting an owned side before closing ends the
            // walk.
            if (L->left_outline)
                break;
            L->left_flags = a;
            L->left_outline = start;
            // Counts lines touched on one side only: the second visit takes back what the first
            // added. The start bits are compared too, because two different outlines may begin on
            // the two sides of the same line.
            if (L->right_outline == start && (L->right_flags & (STARTED_RIGHT | STARTED_LEFT)) ==
                                                 (a & (STARTED_RIGHT | STARTED_LEFT)))
                n--;
            else
                n++;
        } else if (a & SIDE_RIGHT) {
            if (L->right_outline)
                break;
            L->right_flags = a;
            L->right_outline = start;
            if (L->left_outline == start && (L->left_flags & (STARTED_RIGHT | STARTED_LEFT)) ==
                                                (a & (STARTED_RIGHT | STARTED_LEFT)))
                n--;
            else
                n++;
        } else {
            break;
        }
        double area = Line_Area_Term(L);
        DWQB_Node *node;
        if (a & SIDE_LEFT) {
            b += area;
            node = L->end;
        } else {
            // The right side is walked from end to start, so its area counts negatively.
            b -= area;
            node = L->start;
        }
        // Next line at the node reached.
        DWQB_Line *N;
        bool left = a & SIDE_LEFT;
        // The start values pair left with TURN_B and right with TURN_A, and the step below keeps
        // that pairing. Both pairs take the previous line in angular order, so the walk turns the
        // same way at every node.
        if (left && (a & TURN_B))
            N = L->prev_at_end;
        else if (!left && (a & TURN_A))
            N = L->prev_at_start;
        else if (left && (a & TURN_A))
            N = L->next_at_end;
        else if (!left && (a & TURN_B))
            N = L->next_at_start;
        else
            break;
        unsigned turn = a & (TURN_A | TURN_B);
        unsigned other_turn = turn == TURN_A ? TURN_B : TURN_A;
        // Drops the side and turn bits but keeps the start bits, which travel with the walk.
        unsigned high = a & ~0xFu;
        unsigned next;
        if (!N) {
            // A free end: go round it onto the other side of the same line.
            next = (left ? SIDE_RIGHT : SIDE_LEFT) | other_turn;
        } else if (N->end == node) {
            next = SIDE_RIGHT | (left ? other_turn : turn);
            L = N;
        } else if (N->start == node) {
            next = SIDE_LEFT | (left ? turn : other_turn);
            L = N;
        } else {
            printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", L->id, a);
            break;
        }
        a = next | high;
        // The flags must match as well: a walk round a free end passes its first line again on the
        // other side, and that does not close it.
        if (L == start && a == start_flags) {
            // A lone line is passed on both sides, so n goes 1, 0 and the outline is outer. A
            // square has n = 4 on both its outlines, and only the sign of the area separates cell
            // from outer.
            unsigned bit = (n != 0 && b >= 0) ? SIDE_CELL : SIDE_OUTER;
            if (start_flags & SIDE_LEFT)
                start->left_flags |= bit;
            else
                start->right_flags |= bit;
            return;
        }
    }
    printf("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
}

void _Winged_Edge_Structure(void) {
    DWQB_Model *m = &DWQB_State;
    int n_nodes = 0, n_lines = 0, n_parts = 0, n_cells = 0;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        // The walk takes a non-null outline as already visited and the flood does the same with
        // part_root, so leftovers from an earlier run would block both.
        l->next_at_start = l->prev_at_start = l->prev_at_end = l->next_at_end = nullptr;
        l->left_outline = l->right_outline = l->part_root = nullptr;
        l->left_flags = l->right_flags = 0;
        n_lines++;
    }
    DWQB_Line *around[MAX_LINES_AT_NODE];
    for (DWQB_Node *node = m->node_head; node; node = node->next) {
        n_nodes++;
        // The neighbours stay null here, which the walk reads as a free end.
        if (node->line_count < 2)
            continue;
        int n = 0;
        for (DWQB_Line *l = m->line_head; l && n < MAX_LINES_AT_NODE; l = l->next)
            if (l->start == node || l->end == node)
                around[n++] = l;
        if (n < 2)
            continue;
        sort_node = node;
        qsort(around, (size_t)n, sizeof around[0], _Compare_Lines_Round_Node);
        sort_node = nullptr;
        for (int j = 0; j < n; j++) {
            DWQB_Line *l = around[j];
            // The order is closed to a ring: with three lines the first has the third as previous,
            // and the third has the first as next. With two lines both neighbours are the same
            // line.
            DWQB_Line *prev = around[j == 0 ? n - 1 : j - 1];
            DWQB_Line *next = around[(j + 1) % n];
            if (l->start == node) {
                l->prev_at_start = prev;
                l->next_at_start = next;
            } else if (l->end == node) {
                l->prev_at_end = prev;
                l->next_at_end = next;
            } else {
                printf("Fehler in _Winged_Edge_Structure: node %d, line %d\n", node->id, l->id);
            }
        }
    }
    // Parts: flood over shared end nodes.
    for (DWQB_Line *root = m->line_head; root; root = root->next) {
        if (root->part_root)
            continue;
        n_parts++;
        root->part_root = root;
        // Repeats until a pass adds nothing, since a line may connect only through a later one.
        // For lines a-b, c-d, b-c the first pass adds the third and the second pass adds c-d.
        bool changed = true;
        while (changed) {
            changed = false;
            for (DWQB_Line *l = root->next; l; l = l->next) {
                if (l->part_root)
                    continue;
                for (DWQB_Line *p = root; p; p = p->next) {
                    if (p->part_root != root)
                        continue;
                    // The null tests stop two lines with missing nodes from counting as connected.
                    if ((l->start && (l->start == p->start || l->start == p->end)) ||
                        (l->end && (l->end == p->start || l->end == p->end))) {
                        l->part_root = root;
                        changed = true;
                        break;
                    }
                }
            }
        }
    }
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        if (!l->left_outline) {
            _Winged_Edge_Outline(l, SIDE_LEFT | TURN_B | STARTED_LEFT);
            // Only the starting side carries the verdict at this point, so each cell is counted
            // once.
            if (l->left_flags & SIDE_CELL)
                n_cells++;
        }
        if (!l->right_outline) {
            _Winged_Edge_Outline(l, SIDE_RIGHT | TURN_A | STARTED_RIGHT);
            if (l->right_flags & SIDE_CELL)
                n_cells++;
        }
    }
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        for (int side = 0; side < 2; side++) {
            DWQB_Line *owner = side == 0 ? l->right_outline : l->left_outline;
            uint32_t *flags = side == 0 ? &l->right_flags : &l->left_flags;
            if (!owner) {
                printf("_Winged_Edge_Structure: Line[%d,%s] nicht verknuepft.\n", l->id,
                       side == 0 ? "rechts" : "links");
                continue;
            }
            uint32_t from = 0;
            // The start bits tell which side of the owner holds the verdict for this outline.
            if (*flags & STARTED_LEFT)
                from = owner->left_flags;
            else if (*flags & STARTED_RIGHT)
                from = owner->right_flags;
            *flags |= from & (SIDE_CELL | SIDE_OUTER);
        }
    }
    int euler = n_nodes + n_cells - n_lines - n_parts;
    if (euler != 0)
        printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - "
               "%d = %d != 0\n",
               n_nodes, n_cells, n_lines, n_parts, euler);
}
