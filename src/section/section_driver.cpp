// Section computation driver: checks the model, builds the winged-edge
// structure and the outlines, sets up the result tree with its parts and shear
// groups, runs the passes and derives the section values and plate parts.
//
// The result tree lives in one block that only grows: a section of a size seen
// before is computed without any allocation.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "section/dwqb_internal.h"
#include "section/dwqb_switches.h"
#include "section/section_cache.h"

// Entries of the values that a caller may give, in the order they are kept aside.
static const int given_entries[DWQB_N_GIVEN] = {
    DWQB_V_A,        DWQB_V_YC,     DWQB_V_ZC,          DWQB_V_PHI,    DWQB_V_I1,
    DWQB_V_I2,       DWQB_V_W1_MAX, DWQB_V_W1_MIN,      DWQB_V_W2_MAX, DWQB_V_W2_MIN,
    DWQB_V_IT,       DWQB_V_IW,     DWQB_V_IW_CENTROID, DWQB_V_YM,     DWQB_V_ZM,
    DWQB_V_WAGNER_W, DWQB_V_IZW,    DWQB_V_IYW,         DWQB_V_WPL_Y,  DWQB_V_WPL_Z,
};

// Searches the copies taken at the start of Calc_DWQB_Section, so it still answers after the value
// block has been overwritten with results. An entry outside the table reads as 0, the same as a
// given value of zero.
double _DWQB_Given(int entry) {
    for (int i = 0; i < DWQB_N_GIVEN; i++)
        if (given_entries[i] == entry)
            return DWQB_State.given[i];
    return 0;
}

static int Set_Status(int status) {
    DWQB_State.status = status;
    return status;
}

// Returns DWQB_OK or an error status that is also stored in the model. A status left over from
// before ends the call ahead of any work on the lines, so it has to be cleared before another run.
// On the outline path the section values come last because they read the root integrals and the
// records that the earlier steps leave behind.
int Calc_DWQB_Section(void) {
    DWQB_Model *m = &DWQB_State;
    m->flag_word = DWQB_Definition.flags;
    m->plate_rect = DWQB_Flag0_Values_Switch || (m->flag_word & DWQB_DEF_PLATE_RECT) ? 1 : 0;
    m->outline_path = DWQB_Full_Values_Switch || (m->flag_word & DWQB_DEF_OUTLINE_PATH) ? 1 : 0;
    // The copies are taken before the first return and before any calculation, because the results
    // go into the same value block and would replace what the caller gave.
    for (int i = 0; i < DWQB_N_GIVEN; i++)
        m->given[i] = DWQB_Values.value[given_entries[i]];
    if (m->status != DWQB_OK)
        return m->status;
    if (!m->node_head || !m->line_head)
        return Set_Status(DWQB_EMPTY);
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        // A recycled line may carry the working block of an earlier section.
        memset(&l->cl, 0, sizeof l->cl);
        l->length = hypot(l->end->y - l->start->y, l->end->z - l->start->z);
        if (l->length == 0)
            return Set_Status(DWQB_ZERO_LENGTH);
        if (l->mean_thickness <= 0)
            return Set_Status(DWQB_BAD_THICKNESS);
    }
    if (!m->outline_path) {
        int status = _Calc_Centre_Line_Section();
        if (status)
            return status;
        _Calc_Plate_Parts(0, 0);
        return DWQB_OK;
    }

    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    memset(m->section_record, 0, sizeof m->section_record);
    memset(m->principal_record, 0, sizeof m->principal_record);
    memset(m->shear_centre_record, 0, sizeof m->shear_centre_record);
    m->section_rec = m->section_record;
    m->principal_rec = m->principal_record;
    m->shear_centre_rec = m->shear_centre_record;
    // The old tree is dropped before the new one is built, so a failed allocation cannot leave the
    // root pointing at the former section. Calc_DWQB_Section_Values tests the root for null.
    m->root = m->line_index = nullptr;
    _Reset_Node_Working_Fields();
    // Without its result tree the section would come out with zero integrals:
    // refuse instead, leaving the values as they were.
    if (!_Init_Result_Buffer()) {
        m->section_rec = m->principal_rec = m->shear_centre_rec = nullptr;
        return Set_Status(DWQB_NO_MEMORY);
    }
    _Integrate_DWQB_Lines();
    // A closed cell left out of the cell system would give wrong flows and
    // torsion constants: refuse the section instead.
    if (!_Calc_Shear_Flow_Pass() || !_Calc_Warping_Pass())
        return Set_Status(DWQB_NO_MEMORY);
    Calc_DWQB_Section_Values();
    int parts = _Calc_Plate_Parts(1, 0);
    if (parts == 2 && m->root && m->root->n_members == 1)
        _Calc_Plate_Parts(1, 1);
    return DWQB_OK;
}

// The key is invalidated whatever the status, since even a refused section may already have
// changed line lengths and working blocks.
int Recalc_DWQB_Section(void) {
    int status = Calc_DWQB_Section();
    Invalidate_Section_Cache();
    return status;
}

// Sizes of the result block for P parts and L lines.
static size_t Result_Bytes(int parts, int lines) {
    // Two extra groups stand for the root and the line index. For 2 parts and 5 lines the block
    // holds 4 groups, 5 line records and 7 pointers, in the order in which _Init_Result_Buffer
    // lays them out.
    return (2 + (size_t)parts) * sizeof(DWQB_Group_Result) +
           (size_t)lines * sizeof(DWQB_Line_Result) + ((size_t)parts + lines) * sizeof(void *);
}

namespace {
// A cell: the owner line of its outline and the side bits the walk started with.
struct Cell_Id {
    // Owner and side together identify a cell; neither is enough alone, because both sides of one
    // line can own an outline.
    const DWQB_Line *owner;
    unsigned side;
};

// Writes at most two cells, so the caller's array needs room for two. A side counts only with its
// 0x10000 bit and an outline owner, and a cell met on both sides of the line is listed once.
int Line_Cells(const DWQB_Line *l, Cell_Id *out) {
    int n = 0;
    if ((l->left_flags & 0x10000) && l->left_outline)
        out[n++] = {l->left_outline, l->left_flags & 0x30u};
    if ((l->right_flags & 0x10000) && l->right_outline) {
        Cell_Id c = {l->right_outline, l->right_flags & 0x30u};
        if (!(n == 1 && out[0].owner == c.owner && out[0].side == c.side))
            out[n++] = c;
    }
    return n;
}

bool Has_Cell(const DWQB_Line *l, Cell_Id c) {
    Cell_Id cells[2];
    int n = Line_Cells(l, cells);
    for (int i = 0; i < n; i++)
        if (cells[i].owner == c.owner && cells[i].side == c.side)
            return true;
    return false;
}

struct Part_Lines {
    DWQB_Line_Result **records; // the part's line records
    int n;
};

// Rank of an unplaced line for the start of a shear group in a closed part.
double Shear_Start_Rank(const DWQB_Line *l, const Part_Lines &part) {
    // The lowest rank wins. A line without cells gets 10000001, which is above anything a line
    // with cells can reach, so lines on cells start groups first.
    Cell_Id own[2];
    int n_own = Line_Cells(l, own);
    if (n_own == 0)
        return 10000001.0;
    // Distinct cells: the line's own and every cell sharing a line with one of them.
    enum { MAX_CELLS = 256 };
    Cell_Id seen[MAX_CELLS];
    int n_seen = 0;
    auto add = [&](Cell_Id c) {
        for (int i = 0; i < n_seen; i++)
            if (seen[i].owner == c.owner && seen[i].side == c.side)
                return;
        // Cells beyond the array are not counted, which caps the cell share of the rank at 2561.
        if (n_seen < MAX_CELLS)
            seen[n_seen++] = c;
    };
    for (int i = 0; i < n_own; i++)
        add(own[i]);
    for (int k = 0; k < part.n; k++) {
        const DWQB_Line *o = part.records[k]->line;
        bool shares = false;
        for (int i = 0; i < n_own && !shares; i++)
            shares = Has_Cell(o, own[i]);
        if (!shares)
            continue;
        Cell_Id cells[2];
        int nc = Line_Cells(o, cells);
        for (int i = 0; i < nc; i++)
            add(cells[i]);
    }
    // In a single box each line sees one cell and ranks 11; a wall between two cells that has no
    // other neighbours ranks 21. Each own cell that already contains a placed line adds a million,
    // so untouched cells are opened first.
    double rank = 10.0 * n_seen + 1;
    for (int i = 0; i < n_own; i++) {
        for (int k = 0; k < part.n; k++) {
            const DWQB_Line_Result *r = part.records[k];
            if (r->shear && Has_Cell(r->line, own[i])) {
                rank += 1000000.0;
                break;
            }
        }
    }
    return rank;
}
} // namespace

// Builds two views of the same line records: the root leads to the parts and each part to its
// lines, while the line index lists all lines in one row. It then orders every part's lines into
// shear groups, using up the node degrees as it goes. Returns 0 only when memory runs out; lines
// that could not be placed are reported but still give 1.
int _Init_Result_Buffer(void) {
    DWQB_Model *m = &DWQB_State;
    int P = 0, L = 0;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        L++;
        if (l->part_root == l)
            P++;
    }
    size_t bytes = Result_Bytes(P, L);
    if (bytes > m->result_capacity) {
        // Pointer and capacity change only after success, so a failed growth leaves the former
        // block on record and the caller refuses the section.
        void *grown = _DWQB_Realloc(m->result_block, bytes);
        if (!grown)
            return 0;
        m->result_block = (unsigned char *)grown;
        m->result_capacity = bytes;
    }
    if (L > m->shear_capacity) {
        void *grown = _DWQB_Realloc(m->shear_lines, (size_t)L * sizeof(DWQB_Shear_Line));
        if (!grown)
            return 0;
        m->shear_lines = (DWQB_Shear_Line *)grown;
        m->shear_capacity = L;
    }
    // The clearing matters on reuse: the member counts and shear pointers below are counted up or
    // tested from zero.
    memset(m->result_block, 0, bytes);
    memset(m->shear_lines, 0, (size_t)L * sizeof(DWQB_Shear_Line));
    DWQB_Group_Result *root = (DWQB_Group_Result *)m->result_block;
    DWQB_Group_Result *index = root + 1;
    DWQB_Group_Result *parts = root + 2;
    DWQB_Line_Result *lines = (DWQB_Line_Result *)(parts + P);
    void **part_slots = (void **)(lines + L);
    void **line_slots = part_slots + P;
    root->kind = index->kind = DWQB_RESULT_GROUP;
    root->members = part_slots;
    index->members = line_slots;
    index->shear = m->shear_lines;
    m->root = root;
    m->line_index = index;

    int n_shear = 0;
    bool stop = false;
    for (DWQB_Line *head = m->line_head; head; head = head->next) {
        if (head->part_root != head)
            continue;
        DWQB_Group_Result *part = &parts[root->n_members];
        root->members[root->n_members++] = part;
        part->kind = DWQB_RESULT_GROUP;
        // A part has no pointer array of its own but a slice of the index's array. This works
        // because its lines are entered one after another before the next part begins.
        part->members = &line_slots[index->n_members];
        // The scan starts at the part's root line, so that line has to come before the other lines
        // of its part in the model list. Otherwise the count check at the end reports a mismatch.
        for (DWQB_Line *l = head; l; l = l->next) {
            if (l->part_root != head)
                continue;
            DWQB_Line_Result *r = &lines[index->n_members];
            r->kind = l->kind == 1 ? DWQB_RESULT_LINE_KIND1 : DWQB_RESULT_LINE;
            r->flag = 1;
            r->line = l;
            l->result = r;
            part->members[part->n_members++] = r;
            index->n_members++;
        }
        part->shear = &m->shear_lines[n_shear];
        // After a line that could not be placed, later parts still get their member lists but no
        // shear lines.
        if (stop)
            continue;
        Part_Lines pl = {(DWQB_Line_Result **)part->members, part->n_members};
        for (;;) {
            // Start of a group: a free end, else the best ranked node.
            DWQB_Line_Result *start = nullptr;
            DWQB_Node *node = nullptr;
            int flags = DWQB_SHEAR_GROUP_START;
            // The degree counts the lines at a node that are not yet placed. A junction whose
            // other lines are all placed therefore counts as a free end too, and branches are
            // taken up again from there.
            for (int i = 0; i < pl.n && !start; i++) {
                DWQB_Line_Result *r = pl.records[i];
                if (r->shear)
                    continue;
                if (r->line->start->degree == 1)
                    node = r->line->start;
                else if (r->line->end->degree == 1)
                    node = r->line->end;
                if (node)
                    start = r;
            }
            if (!start) {
                double best = 0;
                for (int i = 0; i < pl.n; i++) {
                    DWQB_Line_Result *r = pl.records[i];
                    if (r->shear)
                        continue;
                    double rank = Shear_Start_Rank(r->line, pl);
                    DWQB_Node *ends[2] = {r->line->start, r->line->end};
                    for (DWQB_Node *e : ends) {
                        if (e->degree <= 0)
                            continue;
                        // Equal ranks go to the node with fewer unplaced lines, and after that to
                        // the first one found. The test for a missing start comes first because
                        // the node is still null then.
                        if (!start || rank < best || (rank == best && e->degree < node->degree)) {
                            start = r;
                            node = e;
                            best = rank;
                        }
                    }
                }
                if (!start)
                    break;
                // No unplaced line has an end of degree 1 at this point, so the chosen node joins
                // at least two of them and the group starts at a cut through a closed run.
                if (node->degree >= 2)
                    flags |= DWQB_SHEAR_CUT;
            }
            // Walk the group.
            DWQB_Line_Result *cur = start;
            DWQB_Shear_Line *first = nullptr, *last = nullptr;
            while (cur) {
                DWQB_Line *l = cur->line;
                // The degrees must cover every line at the node. One that is already used up would
                // go negative and mislead the search for free ends, so the whole grouping stops
                // here.
                if (l->start->degree < 1 || l->end->degree < 1 || n_shear >= L) {
                    printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt "
                           "werden\n",
                           l->id);
                    stop = true;
                    break;
                }
                l->start->degree--;
                l->end->degree--;
                DWQB_Shear_Line *e = &m->shear_lines[n_shear++];
                part->n_shear++;
                e->line = l;
                // The walk entered at the line's end node, so its flow direction runs against the
                // line's own direction from start to end.
                bool backward = l->end == node;
                e->flags = backward ? DWQB_SHEAR_BACKWARD : DWQB_SHEAR_FORWARD;
                if (!first) {
                    first = e;
                    e->flags |= flags;
                }
                last = e;
                cur->shear = e;
                node = backward ? l->start : l->end;
                cur = nullptr;
                // The group goes on only where exactly one unplaced line remains. With two or more
                // the node is a branch and with none a dead end. A closed box of four lines thus
                // becomes one group of four, ending at the node where it began.
                if (node->degree == 1) {
                    for (int i = 0; i < pl.n; i++) {
                        DWQB_Line_Result *r = pl.records[i];
                        if (!r->shear && (r->line->start == node || r->line->end == node)) {
                            cur = r;
                            break;
                        }
                    }
                }
            }
            if (last)
                last->flags |= DWQB_SHEAR_GROUP_END;
            if (stop)
                break;
        }
    }
    index->n_shear = n_shear;
    int placed_lines = index->n_members;
    if (root->n_members != P || placed_lines != L || n_shear != L)
        printf("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d "
               "Linien, %d Schub-Linien)\n",
               root->n_members, placed_lines, n_shear, P, L, L);
    return 1;
}

// Only the counts go back to zero; the buffer and its capacity stay for the next section.
void _Clear_DWQB_Cells(void) {
    DWQB_State.n_cells = 0;
    DWQB_State.cells_in_use = 0;
}

// Adds one cell with its value. The buffer holds the cell values, then the square matrix, then the
// right side, so the last two move with each added cell and the new value may overwrite the old
// matrix. They must therefore be filled only after the last cell has been added.
int REALLOC_DWQB_CELLS_BUFFER(double value) {
    DWQB_Model *m = &DWQB_State;
    int b = m->n_cells + 1;
    if (b > m->cells_capacity) {
        // Room for ten more cells is taken at once. The first call gets capacity 11 and 121 + 44 =
        // 165 doubles, of which one cell uses 4.
        int cap = m->n_cells + 11;
        void *grown = _DWQB_Realloc(m->cells, (size_t)(cap * cap + 4 * cap) * sizeof(double));
        if (!grown) {
            printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", b);
            // The count has not changed yet, so the pointers are set for the former number of
            // cells.
            if (m->cells) {
                m->cells_matrix = m->cells + m->n_cells;
                m->cells_rhs = m->cells_matrix + m->n_cells * m->n_cells;
            }
            return 0;
        }
        m->cells = (double *)grown;
        m->cells_capacity = cap;
    }
    m->n_cells = b;
    m->cells_in_use = b * (b + 3);
    m->cells_matrix = m->cells + b;
    m->cells_rhs = m->cells_matrix + b * b;
    m->cells[b - 1] = value;
    return 1;
}

// Keeps the inertia tensor invertible for sections that are almost a straight strip. Returns 1
// when the tensor is left alone and 0 when it was replaced; k receives the reciprocal of its
// determinant, or the determinant itself when that is not positive.
int _Regularise_Inertia_Tensor(double *iy, double *iz, double *iyz, double *k) {
    double d = sqrt(4 * *iyz * *iyz + (*iy - *iz) * (*iy - *iz));
    double imax = (*iy + *iz + d) / 2, imin = (*iy + *iz - d) / 2;
    auto form_k = [&](double a, double b) {
        double p = a * b;
        *k = p > 0 ? 1 / p : p;
    };
    // A tensor of zeros passes this test as well and gives k = 0 without any division.
    if (fabs(imin) >= 1e-6 * fabs(imax) && fabs(imax) >= 1e-6 * fabs(imin)) {
        form_k(imax, imin);
        return 1;
    }
    double theta = 0.5 * atan2(-2 * *iyz, *iy - *iz);
    // The smaller principal value is lifted to a millionth of the larger one and keeps its sign.
    // With iy = 100 and the other two zero, iz becomes 0.0001 and k becomes 1 / 0.01 = 100. The
    // axes keep their direction.
    if (fabs(imin) < fabs(imax))
        imin = copysign(1e-6 * fabs(imax), imin);
    else
        imax = copysign(1e-6 * fabs(imin), imax);
    form_k(imax, imin);
    double c = cos(theta), s = sin(theta);
    *iy = imax * c * c + imin * s * s;
    *iz = imax * s * s + imin * c * c;
    *iyz = (imin - imax) * s * c;
    return 0;
}

// Gaussian elimination without row exchange, so the diagonal must not vanish during elimination.
// The matrix is destroyed and the solution replaces the right side. For rows (4, -1) and (-1, 4)
// with right side (3, 3), the second row becomes 3.75 = 3.75, and both unknowns are 1.
void _Solve_Linear_System(double *a, double *rhs, int n) {
    for (int col = 0; col < n; col++) {
        double pivot = a[col * n + col];
        if (pivot == 0)
            continue;
        for (int row = col + 1; row < n; row++) {
            double f = a[row * n + col];
            if (f == 0)
                continue;
            f /= pivot;
            for (int j = col; j < n; j++)
                a[row * n + j] -= f * a[col * n + j];
            rhs[row] -= f * rhs[col];
        }
    }
    for (int row = n - 1; row >= 0; row--) {
        double d = a[row * n + row];
        // An unknown without a pivot is set to zero, which also takes it out of the rows above.
        if (d == 0) {
            rhs[row] = 0;
            continue;
        }
        double sum = rhs[row];
        for (int j = row + 1; j < n; j++)
            sum -= a[row * n + j] * rhs[j];
        rhs[row] = sum / d;
    }
}

namespace {
// Area beyond c minus area before c of the lines' centre-line strips, along one
// coordinate (dir 0: y, 1: z); with want_modulus the plastic modulus about c.
double Area_Balance(double c, int dir, double *modulus) {
    double f = 0, w = 0;
    for (DWQB_Line *l = DWQB_State.line_head; l; l = l->next) {
        if (!l->start || !l->end)
            continue;
        double a = dir == 0 ? l->start->y : l->start->z;
        double b = dir == 0 ? l->end->y : l->end->z;
        double t = l->mean_thickness,
               L = l->length > 0 ? l->length
                                 : hypot(l->end->y - l->start->y, l->end->z - l->start->z);
        double h = t / 2;
        if (fabs(a - c) <= h && fabs(b - c) <= h) {
            // Along the axis: a strip split at c across its thickness.
            double d = (a + b) / 2 - c;
            // With t = 1, L = 10 and the strip's middle 0.2 beyond c, the areas are 7 and 3. The
            // balance is 4 and the modulus 7 * 0.35 + 3 * 0.15 = 2.9.
            double beyond = (h + d) * L, before = (h - d) * L;
            f += beyond - before;
            w += beyond * (h + d) / 2 + before * (h - d) / 2;
        } else if ((a - c) * (b - c) < 0) {
            // The line crosses c and is divided in proportion to the distances of its ends. With L
            // = 10, t = 1 and ends 4 and 6 away, the areas are 4 and 6 and the modulus is 4 * 2 +
            // 6 * 3 = 26.
            double la = fabs(a - c), lb = fabs(b - c), share_b = lb / (la + lb);
            double area_b = L * t * share_b, area_a = L * t - area_b;
            f += (b > c ? 1 : -1) * area_b + (a > c ? 1 : -1) * area_a;
            w += area_a * la / 2 + area_b * lb / 2;
        } else {
            double mid = (a + b) / 2 - c;
            f += (mid > 0 ? 1 : (mid < 0 ? -1 : 0)) * L * t;
            w += fabs(mid) * L * t;
        }
    }
    if (modulus)
        *modulus = w;
    return f;
}

// Finds the coordinate that halves the area by narrowing a bracket between the outermost nodes,
// with the centroid as the first trial. The modulus is then taken at the axis found.
void Plastic_Axis(double area, double centre, int dir, double *axis, double *modulus) {
    double lo = 0, hi = 0;
    bool first = true;
    for (DWQB_Node *n = DWQB_State.node_head; n; n = n->next) {
        double v = dir == 0 ? n->y : n->z;
        if (first) {
            lo = hi = v;
            first = false;
        } else {
            lo = fmin(lo, v);
            hi = fmax(hi, v);
        }
    }
    // At the lowest node all the area is taken to lie beyond, at the highest node all of it
    // before, hence the opposite signs at the two ends of the bracket.
    double f_lo = area, f_hi = -area, c = centre;
    for (int it = 0; it < 50; it++) {
        double f = Area_Balance(c, dir, nullptr);
        if (fabs(f) < 0.0001 * area || hi - lo < 0.001)
            break;
        if ((f > 0) == (f_lo > 0)) {
            lo = c;
            f_lo = f;
        } else {
            hi = c;
            f_hi = f;
        }
        // Half a secant step plus a quarter keeps the trial between 25 and 75 percent of the
        // bracket, so neither end can stay fixed while progress stalls. Balances of 60 and -20
        // give 60 / 160 + 0.25 = 0.625, where the plain secant gives 0.75.
        c = lo + (hi - lo) * (f_lo / (2 * (f_lo - f_hi)) + 0.25);
    }
    *axis = c;
    Area_Balance(c, dir, modulus);
}
} // namespace

void _Calc_Plastic_Axes(double area, double y_c, double z_c) {
    double *v = DWQB_Values.value;
    // Without area there is no axis to find: the centroid and zero moduli.
    if (!(area > 0)) {
        v[DWQB_V_PL_AXIS_Y] = y_c;
        v[DWQB_V_PL_AXIS_Z] = z_c;
        v[DWQB_V_WPL_Y] = v[DWQB_V_WPL_Z] = 0;
        return;
    }
    // Distances along y give the modulus for bending about z and the other way round, so the axis
    // and modulus entries are crossed.
    Plastic_Axis(area, y_c, 0, &v[DWQB_V_PL_AXIS_Y], &v[DWQB_V_WPL_Z]);
    Plastic_Axis(area, z_c, 1, &v[DWQB_V_PL_AXIS_Z], &v[DWQB_V_WPL_Y]);
}
