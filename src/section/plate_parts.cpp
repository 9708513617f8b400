// Plate parts of the c/t classification: maximal chains of collinear lines
// between nodes where other plates meet or where the plate ends, with their
// width (reduced by the fillets at supported ends), thickness and support kind.
#include <cmath>

#include "section/dwqb_internal.h"

static double Direction(const DWQB_Line *l) {
    double d = atan2(l->end->y - l->start->y, l->end->z - l->start->z);
    if (d <= 0)
        d += M_PI;
    return d;
}

DWQB_Line *_Find_Collinear_Line(const DWQB_Line *line, const DWQB_Node *node) {
    double dir = Direction(line);
    for (DWQB_Line *l = DWQB_State.line_head; l; l = l->next) {
        if (l == line || (l->start != node && l->end != node))
            continue;
        if ((l->start == line->start && l->end == line->end) ||
            (l->start == line->end && l->end == line->start))
            continue;
        double d = Direction(l) - dir;
        if (fabs(d) < 0.1 || fabs(d - M_PI) < 0.1 || fabs(d + M_PI) < 0.1)
            return l;
    }
    return nullptr;
}

namespace {
// A line of kind 1 on the outline path: no plate.
bool Is_No_Plate(const DWQB_Line *l) {
    return l->result && l->result->kind == DWQB_RESULT_LINE_KIND1;
}

struct Part_End {
    DWQB_Line *line; // the line at this end
    DWQB_Node *node; // the node where the part ends
    int degree;      // line ends at that node (2 for a corner without continuation)
};

// Extends the part from `from` over `node` while plates continue collinearly.
Part_End Extend(DWQB_Line *from, DWQB_Node *node, int mark, int outline, double *sum_l,
                double *sum_lt) {
    Part_End end = {from, node, node->line_count};
    while (end.node->line_count == 2) {
        DWQB_Line *next = _Find_Collinear_Line(end.line, end.node);
        // No continuation, or back into a line already taken (a ring of many
        // short lines): the end counts as supported.
        if (!next || next->part_mark != 0 || (outline && Is_No_Plate(next))) {
            end.degree = 2;
            return end;
        }
        next->part_mark = mark;
        *sum_l += next->length;
        *sum_lt += next->length * next->mean_thickness;
        end.line = next;
        end.node = next->start == end.node ? next->end : next->start;
        end.degree = end.node->line_count;
    }
    return end;
}

// Fillet fraction of the line at the node: the share of its length covered by
// the fillet segment of each side there (0 for a side without fillet); mode 0
// takes the larger side, mode 1 the smaller.
double Fillet_Fraction(const DWQB_Line *l, const DWQB_Node *node, int mode) {
    bool at_start = l->start == node;
    // Segments 1 and 6 end at their tangent point, 3 and 8 begin there.
    const DWQB_Outline_Segment *right = &l->segments[at_start ? 1 : 3];
    const DWQB_Outline_Segment *left = &l->segments[at_start ? 8 : 6];
    double f[2] = {0, 0};
    if (Is_DWQB_Segment_Computed(right)) {
        double s = at_start ? right->s_to : right->s_from;
        f[0] = at_start ? (s + 1) / 2 : (1 - s) / 2;
    }
    if (Is_DWQB_Segment_Computed(left)) {
        double s = at_start ? left->s_from : left->s_to;
        f[1] = at_start ? (s + 1) / 2 : (1 - s) / 2;
    }
    return mode == 0 ? fmax(f[0], f[1]) : fmin(f[0], f[1]);
}

int List_Position(const DWQB_Line *line) {
    int k = 0;
    for (const DWQB_Line *l = DWQB_State.line_head; l; l = l->next, k++)
        if (l == line)
            return k;
    return -1;
}
} // namespace

int _Calc_Plate_Parts(int outline, int mode) {
    DWQB_Model *m = &DWQB_State;
    for (DWQB_Line *l = m->line_head; l; l = l->next)
        l->part_mark = 0;
    int p = 1;
    for (DWQB_Line *line = m->line_head; line; line = line->next) {
        if (line->part_mark)
            continue;
        if (outline && Is_No_Plate(line)) {
            line->part_kind = -2;
            line->part_mark = 1;
            continue;
        }
        line->part_mark = p;
        double sum_l = line->length, sum_lt = line->length * line->mean_thickness;
        Part_End e1 = Extend(line, line->start, p, outline, &sum_l, &sum_lt);
        Part_End e2 = Extend(line, line->end, p, outline, &sum_l, &sum_lt);
        int d1 = e1.degree, d2 = e2.degree;
        int kind = d1 < 2 ? (d2 < 2 ? 0 : 2) : (d2 < 2 ? 1 : 3);

        double c = sum_l, t = sum_l > 0 ? sum_lt / sum_l : 0;
        double frac[2] = {0, 0};
        if (outline && sum_l > 0) {
            double reduced = sum_l;
            Part_End ends[2] = {e1, e2};
            for (int k = 0; k < 2; k++) {
                if (ends[k].degree < 2)
                    continue;
                const DWQB_Line *el = ends[k].line;
                double f = Fillet_Fraction(el, ends[k].node, mode);
                if (f == 0)
                    continue;
                double removed = f * el->length;
                reduced -= removed;
                frac[k] = removed / sum_l;
                bool near_start = el->start == ends[k].node;
                double t_near = near_start ? el->t_start : el->t_end;
                double t_far = near_start ? el->t_end : el->t_start;
                sum_lt -= removed * 0.5 * (t_near * (2 - f) + f * t_far);
            }
            c = reduced > 0 ? reduced : 0;
            t = c > 0 ? sum_lt / c : 0;
            if (t < 1e-6)
                t = 1e-6;
        }
        int first_pos = List_Position(e1.line), last_pos = List_Position(e2.line);
        int first_flag = e1.node == e1.line->end, last_flag = e2.node == e2.line->end;
        bool first = true;
        for (DWQB_Line *l = line; l; l = l->next) {
            // Lines that are no plate carry mark 1 too.
            if (l->part_mark != p || (outline && Is_No_Plate(l)))
                continue;
            l->part_kind = first ? kind : -kind;
            l->part_first = first_pos;
            l->part_last = last_pos;
            l->part_first_end = first_flag;
            l->part_last_end = last_flag;
            l->part_c = c;
            l->part_t = t;
            l->part_fillet_first = frac[0];
            l->part_fillet_last = frac[1];
            first = false;
        }
        p++;
    }
    return p - 1;
}
