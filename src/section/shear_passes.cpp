// Shear-flow and warping passes of the outline path: static moments of the
// shear lines, flows of unit shear forces with the closed-cell corrections,
// Bredt torsion, the warping normalisation with the shear centre, and the
// warping static moments with their cell corrections.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "section/dwqb_internal.h"
#include "section/line_geometry.h"

// Turns the static moments of the centre lines into shear and warping flows, part by part, in two
// walks over the model. _Calc_Shear_Flow_Pass accumulates moments through the nodes, scales them
// to unit forces, closes the cells and ends with normalised warping ordinates; _Calc_Warping_Pass
// needs those ordinates to do the same for warping. One Shear_Work per walk carries reference
// records and running totals between the callbacks. Cells are numbered anew for a part in the
// lines' work_int and solved in a buffer shared through DWQB_State, so no other cells may be
// entered between fill and apply.
static const double gauss_x[5] = {-0.906179845938664, -0.538469310105683, 0, 0.538469310105683,
                                  0.906179845938664};
static const double gauss_w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                  0.239314335249683, 0.1184634425280945};
// Inner stations in the order of the station arrays (entries 2 to 5).
static const double inner_s[4] = {-0.6, -0.2, 0.2, 0.6};

namespace {
// Gauss points of the line quadrature over [a, b] of a line: fn(s, weight in
// length units).
template <class Fn> void Line_Quadrature(const DWQB_Line *l, double a, double b, Fn fn) {
    const DWQB_Line_Geometry *g = &l->geometry;
    // The interval is cut into 1 to 4 panels according to n_sub. h is half a panel in s, so length
    // * h is the panel's arc length and the weights, which add up to 1, share it out. Over [-1, 1]
    // with two panels h is 0.5, the centres are -0.5 and 0.5, and each panel takes half the
    // length.
    int m = g->n_sub < 1 ? 1 : (g->n_sub > 4 ? 4 : g->n_sub);
    double h = (b - a) / (2 * m);
    for (int i = 0; i < m; i++) {
        double c = a + (2 * i + 1) * h;
        for (int j = 0; j < 5; j++)
            fn(c + h * gauss_x[j], g->length * h * gauss_w[j]);
    }
}

double Thickness(const DWQB_Line *l, double s) {
    return 2 * (l->geometry.t_quarter + l->geometry.t_slope * s);
}

void Unit_Tangent(const DWQB_Line *l, double s, double *ey, double *ez) {
    double dy, dz;
    Line_Tangent(s, 0, &l->geometry, &dy, &dz);
    double n = hypot(dy, dz);
    *ey = n > 0 ? dy / n : 0;
    *ez = n > 0 ? dz / n : 0;
}

// Work record of the passes: the reference records of the callbacks first.
struct Shear_Work {
    // Has to stay the first member: the same context pointer is read as Shear_Work here and handed
    // on to the record callbacks.
    DWQB_Pass_Work base;
    double section_local[DWQB_SECTION_RECORD];
    // Shear pass: resultants q1 dy, q2 dy, q1 dz, q2 dz, torsion moment, energies 11, 12, 22.
    double acc[8];
    int cells;
    // Warping pass: resultants S_w dy, S_w dz, torque, energy; omega extremes.
    double w_acc[4];
    int w_first;
    double w_min, w_max;
    int failed; // a cell could not be entered
};

Shear_Work *Work_Of(void *ctx) {
    return (Shear_Work *)ctx;
}

// Cell index of one side of a line (-1 when the side is no cell side). The
// owner line keeps the indices of the cells it owns in its working integer:
// left cell + 1 in the low half, right cell + 1 in the high half.
int Side_Cell(const DWQB_Line *l, int right) {
    // A work_int of 0x00030002 stands for cell 1 on the owner's left and cell 2 on its right. The
    // codes are one higher than the index, so an empty half comes out as -1. The owner's left half
    // applies when its left side belongs to its own outline and agrees in the 0x30 bits.
    unsigned flags = right ? l->right_flags : l->left_flags;
    const DWQB_Line *owner = right ? l->right_outline : l->left_outline;
    if (!(flags & 0x10000) || !owner)
        return -1;
    unsigned bits = flags & 0x30u;
    int code = owner->work_int;
    bool owner_left = owner->left_outline == owner && (owner->left_flags & 0x10000) &&
                      (owner->left_flags & 0x30u) == bits;
    int index = owner_left ? (code & 0xFFFF) : ((code >> 16) & 0xFFFF);
    if (index == 0 && !owner_left)
        index = code & 0xFFFF; // both sides of the owner on one outline
    return index - 1;
}

struct Cell_Entry_Context {
    int n;
    int failed;
};

int Enter_Cell(const DWQB_Line *owner, unsigned side_flags, void *ctx) {
    Cell_Entry_Context *c = (Cell_Entry_Context *)ctx;
    // The buffer grows before the cell is numbered. If that fails, no code is written and failed
    // tells Enter_Part_Cells that the count is incomplete.
    if (!REALLOC_DWQB_CELLS_BUFFER((double)c->n)) {
        c->failed = 1;
        return 0;
    }
    DWQB_Line *o = (DWQB_Line *)owner;
    bool left = owner->left_outline == owner && (owner->left_flags & 0x10000) &&
                (owner->left_flags & 0x30u) == (side_flags & 0x30u) &&
                owner->left_flags == side_flags;
    // Only one half of the word is replaced, since the owner's other side may already hold the
    // number of another cell.
    if (left)
        o->work_int = (o->work_int & ~0xFFFF) | (c->n + 1);
    else
        o->work_int = (o->work_int & 0xFFFF) | ((c->n + 1) << 16);
    c->n++;
    return 1;
}

// Enters the cells of a part into the cell buffer; the number of cells, or -1
// when the buffer could not take them all.
int Enter_Part_Cells(DWQB_Group_Result *part) {
    // Codes left by an earlier numbering would be taken for cells of this part, so they are wiped
    // before the visit.
    for (int i = 0; i < part->n_members; i++) {
        void *m = part->members[i];
        if (DWQB_Result_Kind(m) != DWQB_RESULT_GROUP && ((DWQB_Line_Result *)m)->line)
            ((DWQB_Line_Result *)m)->line->work_int = 0;
    }
    _Clear_DWQB_Cells();
    Cell_Entry_Context c = {0, 0};
    DWQB_Cell_Visitor v = {Enter_Cell, nullptr, nullptr, &c};
    _Visit_Group_Cells(part, &v);
    if (c.failed)
        return -1;
    return c.n;
}

DWQB_Line_Result *Record_Of(void *member) {
    if (!member || DWQB_Result_Kind(member) == DWQB_RESULT_GROUP)
        return nullptr;
    DWQB_Line_Result *r = (DWQB_Line_Result *)member;
    return r->line ? r : nullptr;
}

struct Cell_System {
    double *a, *r1, *r2, *r3;
    int n;
};

Cell_System Cells(void) {
    DWQB_Model *m = &DWQB_State;
    int n = m->n_cells;
    // The matrix is stored by rows. The three right sides lie one after the other in a single
    // array, which is why Clear_Cell_System can wipe them in one go. The pointers are fetched anew
    // in each function, after the cells have been entered.
    Cell_System c = {m->cells_matrix, m->cells_rhs, m->cells_rhs + n, m->cells_rhs + 2 * n, n};
    return c;
}

void Clear_Cell_System(void) {
    Cell_System c = Cells();
    memset(c.a, 0, (size_t)c.n * c.n * sizeof(double));
    memset(c.r1, 0, 3 * (size_t)c.n * sizeof(double));
}
} // namespace

// Sets up the closing condition of each cell. A cell on the line's right counts the line with +1,
// one on its left with -1. The first two right sides take the integrals of the shear flows over
// the thickness, the third the change of the warping ordinate along the line, from which the
// torsion flow follows.
int _Fill_Cell_Shear_System(DWQB_Line *l, int, void *) {
    if (!l || !l->result)
        return 1;
    DWQB_Line_Result *r = l->result;
    Cell_System c = Cells();
    int i = Side_Cell(l, 1), j = Side_Cell(l, 0);
    int cells[2] = {i, j};
    double sigma[2] = {1, -1};
    for (int k = 0; k < 2; k++) {
        int x = cells[k];
        if (x < 0 || x >= c.n)
            continue;
        c.r1[x] += sigma[k] * r->int_qa_t;
        c.r2[x] += sigma[k] * r->int_qb_t;
        c.r3[x] += sigma[k] * (r->omega_a - r->omega_b);
        c.a[x * c.n + x] += r->int_ds_t;
    }
    // A wall between two cells carries the difference of their flows, so its ds/t enters both
    // off-diagonal places with a minus sign and the matrix stays symmetric.
    if (i >= 0 && j >= 0 && i < c.n && j < c.n && i != j) {
        c.a[i * c.n + j] -= r->int_ds_t;
        c.a[j * c.n + i] -= r->int_ds_t;
    }
    return 1;
}

// Applies the solved flows with the signs of the fill reversed, which leaves r - a x = 0 as the
// circulation of a cell. With a sum of 6 for q/t and 3 for ds/t, x is 2 and a line with the cell
// on its right loses 2. Entries 0 and 1 suffice for this, because the inner stations are
// deviations from the line between the ends.
int _Apply_Cell_Shear_Flows(DWQB_Line *l, int, void *) {
    if (!l || !l->result)
        return 1;
    DWQB_Line_Result *r = l->result;
    Cell_System c = Cells();
    int cells[2] = {Side_Cell(l, 1), Side_Cell(l, 0)};
    double sign[2] = {-1, 1};
    for (int k = 0; k < 2; k++) {
        int x = cells[k];
        if (x < 0 || x >= c.n)
            continue;
        r->S_a[0] += sign[k] * c.r1[x];
        r->S_a[1] += sign[k] * c.r1[x];
        r->S_b[0] += sign[k] * c.r2[x];
        r->S_b[1] += sign[k] * c.r2[x];
        r->q_T += sign[k] * c.r3[x];
        // psi keeps the torsion flow at this scale for the warping ordinate, while q_T is rescaled
        // at the end of the pass. The end ordinate has to follow psi by the integral of ds/t, as
        // Calc_Line_Warping subtracts it.
        r->psi += sign[k] * c.r3[x];
        r->omega_b -= sign[k] * c.r3[x] * r->int_ds_t;
    }
    return 1;
}

// Same matrix and signs as the shear fill, but with one right side, the warping flow over the
// thickness. int_sw_t must therefore be up to date, which _Finish_Part_Torsion sees to.
int _Fill_Cell_Warping_System(DWQB_Line *l, int, void *) {
    if (!l || !l->result)
        return 1;
    DWQB_Line_Result *r = l->result;
    Cell_System c = Cells();
    int i = Side_Cell(l, 1), j = Side_Cell(l, 0);
    int cells[2] = {i, j};
    double sigma[2] = {1, -1};
    for (int k = 0; k < 2; k++) {
        int x = cells[k];
        if (x < 0 || x >= c.n)
            continue;
        c.r1[x] += sigma[k] * r->int_sw_t;
        c.a[x * c.n + x] += r->int_ds_t;
    }
    if (i >= 0 && j >= 0 && i < c.n && j < c.n && i != j) {
        c.a[i * c.n + j] -= r->int_ds_t;
        c.a[j * c.n + i] -= r->int_ds_t;
    }
    return 1;
}

int _Apply_Cell_Warping_Flows(DWQB_Line *l, int, void *) {
    if (!l || !l->result)
        return 1;
    DWQB_Line_Result *r = l->result;
    Cell_System c = Cells();
    int cells[2] = {Side_Cell(l, 1), Side_Cell(l, 0)};
    double sign[2] = {-1, 1};
    for (int k = 0; k < 2; k++) {
        int x = cells[k];
        if (x < 0 || x >= c.n)
            continue;
        // As with the shear flows, shifting the two end entries shifts the whole line by a
        // constant.
        r->S_omega[0] += sign[k] * c.r1[x];
        r->S_omega[1] += sign[k] * c.r1[x];
    }
    return 1;
}

// Gaussian elimination that overwrites the matrix and leaves the solutions in the right sides.
// Rows are not exchanged: the fills add to the diagonal what they subtract beside it. The first
// n_rhs right sides are solved, the others stay untouched.
void _Solve_Cell_System(double *a, double *r1, double *r2, double *r3, int n, int n_rhs) {
    double *rhs[3] = {r1, r2, r3};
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
            for (int k = 0; k < n_rhs; k++)
                rhs[k][row] -= f * rhs[k][col];
        }
    }
    for (int row = n - 1; row >= 0; row--) {
        double d = a[row * n + row];
        for (int k = 0; k < n_rhs; k++) {
            // A row without a pivot gets a zero flow instead of a division by zero; such a cell
            // leaves its lines unchanged.
            if (d == 0) {
                rhs[k][row] = 0;
                continue;
            }
            double sum = rhs[k][row];
            for (int j = row + 1; j < n; j++)
                sum -= a[row * n + j] * rhs[k][j];
            rhs[k][row] = sum / d;
        }
    }
}

// Finds the moments of the area met so far along the walk, in the axes of the part's principal
// angle. The nodes pass the sums on from line to line, so the lines must come in an order in which
// a node has collected its inflow before a line reads it.
int _Line_Static_Moments(DWQB_Shear_Line *entry, void *ctx) {
    Shear_Work *w = Work_Of(ctx);
    if (!entry || !entry->line || !w || !entry->line->result)
        return 1;
    DWQB_Line *l = entry->line;
    DWQB_Line_Result *r = l->result;
    const DWQB_Line_Geometry *g = &l->geometry;
    r->omega_a = r->omega_b = r->pole_y = r->pole_z = 0;
    memset(r->S_a, 0, sizeof r->S_a);
    memset(r->S_b, 0, sizeof r->S_b);
    memset(r->S_omega, 0, sizeof r->S_omega);
    r->q_T = r->psi = 0;
    r->int_ds_t = r->int_qa_t = r->int_qb_t = r->int_sw_t = 0;

    double yr = w->base.ref_y, zr = w->base.ref_z;
    double th = w->base.part_principal[DWQB_P_PHI], ct = cos(th), st = sin(th);
    const double *in = r->integrals;
    // First moments of the whole line about the reference point, taken from the centre line
    // integrals.
    double Sy = in[DWQB_I_C_Y] - yr * in[DWQB_I_C_A], Sz = in[DWQB_I_C_Z] - zr * in[DWQB_I_C_A];
    if (g->n_sub < 1) {
        // The ordinate starts at 0 and grows by twice the area swept from the origin, the same
        // formulas as in Calc_Line_Warping at s = 1.
        r->omega_b = g->y_a * g->z_b - g->z_a * g->y_b;
    } else {
        double ye, ze;
        Line_Centre_Point(g, 1, &ye, &ze);
        r->omega_b = g->y_m * (ze - g->z_a) + g->z_m * (g->y_a - ye) -
                     2 * g->radius * g->radius * g->half_angle;
    }
    for (int k = 0; k < 4; k++) {
        double s = inner_s[k], p[6];
        _Calc_Line_Piece_Integrals(g, s, p);
        // The piece's moment, less the part of the line's moment that grows linearly with s, is
        // the deviation _Station_Value expects at the inner stations.
        double dy = p[1] - yr * p[0] - Sy * (1 + s) / 2;
        double dz = p[2] - zr * p[0] - Sz * (1 + s) / 2;
        r->S_a[2 + k] = st * dz + ct * dy;
        r->S_b[2 + k] = ct * dz - st * dy;
    }
    double end_a = st * Sz + ct * Sy, end_b = ct * Sz - st * Sy;
    bool cut = entry->flags & DWQB_SHEAR_CUT;
    if (!(entry->flags & DWQB_SHEAR_BACKWARD)) {
        // A cut end starts from zero and ignores what the node has gathered. With qa = 3 and end_a
        // = 2 a forward line runs from 3 to 5 and passes 5 to its end node.
        double qa = cut ? 0 : l->start->acc[0], qb = cut ? 0 : l->start->acc[1];
        r->S_a[0] = qa;
        r->S_b[0] = qb;
        r->S_a[1] = end_a + qa;
        r->S_b[1] = end_b + qb;
        l->end->acc[0] += r->S_a[1];
        l->end->acc[1] += r->S_b[1];
    } else {
        double qa = cut ? 0 : l->end->acc[0], qb = cut ? 0 : l->end->acc[1];
        // Walked from end to start, the flow is negative in the line's own direction. With the
        // same 3 and 2 the values are -5 at the start and -3 at the end, still rising by 2, and
        // the start node gains +5.
        r->S_a[0] = -(qa + end_a);
        r->S_b[0] = -(qb + end_b);
        r->S_a[1] = -qa;
        r->S_b[1] = -qb;
        l->start->acc[0] += qa + end_a;
        l->start->acc[1] += qb + end_b;
    }
    l->start->visit_flags |= 0x1000;
    l->end->visit_flags |= 0x1000;
    return 1;
}

namespace {
int Shear_Section_Begin(DWQB_Group_Result *root, void *ctx) {
    Shear_Work *w = Work_Of(ctx);
    // Runs first, so that the reference point set below is not overwritten by it. With no centre
    // line area its reference point stays.
    _Section_Record_Callback(root, ctx);
    // Static moments are taken on the centre lines: about their centroid they
    // vanish at every free end.
    double A = root->integrals[DWQB_I_C_A];
    if (A > 0) {
        w->base.ref_y = root->integrals[DWQB_I_C_Y] / A;
        w->base.ref_z = root->integrals[DWQB_I_C_Z] / A;
    }
    return 1;
}

// Per line: int ds/t, int q1/t ds, int q2/t ds.
void Line_Shear_Integrals(DWQB_Line_Result *r) {
    double ds_t = 0, qa = 0, qb = 0;
    Line_Quadrature(r->line, -1, 1, [&](double s, double wt) {
        double v[5];
        Get_DWQB_Line_Shear_Values(r->line, 0, v, s, 0, 0);
        ds_t += wt * v[4];
        qa += wt * v[0] * v[4];
        qb += wt * v[1] * v[4];
    });
    r->int_ds_t = ds_t;
    r->int_qa_t = qa;
    r->int_qb_t = qb;
}

// Enters the part's cells, solves the system of the given fill and applies it.
// -1 when the cell buffer could not take every cell.
int Solve_Part_Cells(DWQB_Group_Result *part, DWQB_Line_Function *fill, DWQB_Line_Function *apply,
                     int n_rhs) {
    int n = Enter_Part_Cells(part);
    // No cells and a failed entry both end here, as 0 and -1, with the lines untouched.
    if (n <= 0)
        return n;
    Clear_Cell_System();
    DWQB_Visitor v = {};
    v.visit_line = fill;
    Visit_DWQB_Group(part, &v);
    // Taken after the fill; the apply step reads the solution from the same right sides.
    Cell_System c = Cells();
    if (n_rhs == 1)
        _Solve_Linear_System(c.a, c.r1, c.n);
    else
        _Solve_Cell_System(c.a, c.r1, c.r2, c.r3, c.n, n_rhs);
    v.visit_line = apply;
    Visit_DWQB_Group(part, &v);
    return n;
}
} // namespace

// Converts the part's static moments into the flows of unit shear forces on the section, then
// corrects them for the cells and integrates resultants and energies. It runs when the part's
// lines are done, since it needs their complete static moments.
int _Finish_Part_Shear_Flow(DWQB_Group_Result *part, void *ctx) {
    Shear_Work *w = Work_Of(ctx);
    if (!part || !w)
        return 1;
    const double *sec = w->base.part_section, *pr = w->base.part_principal;
    double iy_ = sec[DWQB_P_IY], iz_ = sec[DWQB_P_IZ], iyz_ = sec[DWQB_P_IYZ], k = 0;
    _Regularise_Inertia_Tensor(&iy_, &iz_, &iyz_, &k);
    double iy = pr[DWQB_P_IY], iz = pr[DWQB_P_IZ], iyz = pr[DWQB_P_IYZ];
    double phi = pr[DWQB_P_PHI], i1 = pr[DWQB_P_I1], i2 = pr[DWQB_P_I2];
    // a to d give the part its share of the section's bending: they combine the part's inertia
    // tensor with the regularised section tensor. If both are equal, b and c cancel to 0 and a
    // equals d, so the unit forces reach the part unmixed.
    double a = (iz * iy_ - iyz * iyz_) * k, b = (iyz * iz_ - iz * iyz_) * k;
    double c = (iy_ * iyz - iyz_ * iy) * k, d = (iz_ * iy - iyz * iyz_) * k;
    double tol = 1e-7 * (fabs(i1) + fabs(i2)), cp = cos(phi), sp = sin(phi);
    double m11 = 0, m21 = 0, m12 = 0, m22 = 0;
    // A part without noticeable inertia about an axis, such as a single thin plate, takes no flow
    // from that axis; dividing by such an inertia would blow up rounding errors.
    if (fabs(i2) > tol) {
        m11 = -(a * cp + c * sp) / i2;
        m21 = -(b * cp + d * sp) / i2;
    }
    if (fabs(i1) > tol) {
        m12 = -(c * cp - a * sp) / i1;
        m22 = -(d * cp - b * sp) / i1;
    }
    for (int i = 0; i < part->n_members; i++) {
        DWQB_Line_Result *r = Record_Of(part->members[i]);
        if (!r)
            continue;
        for (int st = 0; st < 6; st++) {
            // Both moments are read before either is replaced, as each flow mixes the two. The
            // mapping is linear, so the inner entries remain deviations.
            double s1 = r->S_a[st], s2 = r->S_b[st];
            r->S_a[st] = m11 * s1 + m12 * s2;
            r->S_b[st] = m21 * s1 + m22 * s2;
        }
        Line_Shear_Integrals(r);
    }
    // Comes before the cell solution, whose third right side reads the ordinates omega_a and
    // omega_b. It is repeated below if cells were solved, because their flows change psi and
    // omega_b.
    _Calc_Part_Warping(part);
    part->n_cells = 0;
    int n = Solve_Part_Cells(part, _Fill_Cell_Shear_System, _Apply_Cell_Shear_Flows, 3);
    // A failure is remembered for the return value of the pass, and the part goes on without cell
    // corrections.
    if (n < 0) {
        w->failed = 1;
        n = 0;
    }
    if (n > 0)
        _Calc_Part_Warping(part);
    part->n_cells = n;
    w->cells += n;

    double before[8];
    // acc runs on over the parts; the part's own resultants are the difference to this copy.
    memcpy(before, w->acc, sizeof before);
    for (int i = 0; i < part->n_members; i++) {
        DWQB_Line_Result *r = Record_Of(part->members[i]);
        if (!r)
            continue;
        double sum[11] = {};
        Line_Quadrature(r->line, -1, 1, [&](double s, double wt) {
            double v[5], ey, ez, py, pz;
            Get_DWQB_Line_Shear_Values(r->line, 0, v, s, 0, 0);
            Unit_Tangent(r->line, s, &ey, &ez);
            Line_Centre_Point(&r->line->geometry, s, &py, &pz);
            double it = v[4];
            sum[0] += wt * it;
            sum[1] += wt * v[0] * it;
            sum[2] += wt * v[1] * it;
            sum[3] += wt * v[0] * ey;
            sum[4] += wt * v[1] * ey;
            sum[5] += wt * v[0] * ez;
            sum[6] += wt * v[1] * ez;
            // The lever arm is taken about the origin, so this is the moment of the circulating
            // flow before q_T is scaled.
            sum[7] += wt * v[2] * (py * ez - pz * ey);
            sum[8] += wt * v[0] * v[0] * it;
            sum[9] += wt * v[1] * v[1] * it;
            sum[10] += wt * v[0] * v[1] * it;
        });
        r->int_ds_t = sum[0];
        r->int_qa_t = sum[1];
        r->int_qb_t = sum[2];
        double Al = r->integrals[DWQB_I_A];
        r->integrals[DWQB_I_Q1_Y] = sum[3];
        r->integrals[DWQB_I_Q2_Y] = sum[4];
        r->integrals[DWQB_I_Q1_Z] = sum[5];
        r->integrals[DWQB_I_Q2_Z] = sum[6];
        r->torsion_moment = sum[7];
        // The energies are multiplied by the line's own area, further down by the part's and at
        // the end by the section's. acc therefore collects them without an area, and the stored
        // line values do not add up to the part's.
        r->integrals[DWQB_I_SHEAR_11] = Al * sum[8];
        r->integrals[DWQB_I_SHEAR_12] = Al * sum[10];
        r->integrals[DWQB_I_SHEAR_22] = Al * sum[9];
        double add[8] = {sum[3], sum[4], sum[5], sum[6], sum[7], sum[8], sum[10], sum[9]};
        for (int k2 = 0; k2 < 8; k2++)
            w->acc[k2] += add[k2];
    }
    double Ap = part->integrals[DWQB_I_A];
    part->integrals[DWQB_I_Q1_Y] = w->acc[0] - before[0];
    part->integrals[DWQB_I_Q2_Y] = w->acc[1] - before[1];
    part->integrals[DWQB_I_Q1_Z] = w->acc[2] - before[2];
    part->integrals[DWQB_I_Q2_Z] = w->acc[3] - before[3];
    part->torsion_moment = w->acc[4] - before[4];
    // Moment of the Bredt flow at unit twist. A box swept as 20000 (twice its area) with a ds/t
    // sum of 40 has the flow 500 and the moment 500 * 20000 = 1e7, which equals 4 A^2 over the
    // sum.
    part->integrals[DWQB_I_IT_CELLS] = part->torsion_moment;
    part->integrals[DWQB_I_SHEAR_11] = Ap * (w->acc[5] - before[5]);
    part->integrals[DWQB_I_SHEAR_12] = Ap * (w->acc[6] - before[6]);
    part->integrals[DWQB_I_SHEAR_22] = Ap * (w->acc[7] - before[7]);
    return 1;
}

int _Part_Shear_Flow_Callback(DWQB_Group_Result *part, void *ctx) {
    return _Finish_Part_Shear_Flow(part, ctx);
}

// Brings q_T to a unit torsion moment. In the box example above the factor 1e-7 turns 500 into
// 5e-5. psi is left alone, since the warping ordinates belong to unit twist.
int _Scale_Torsion_Flow_Callback(DWQB_Shear_Line *entry, void *factor) {
    if (entry && entry->line && entry->line->result && factor)
        entry->line->result->q_T *= *(const double *)factor;
    return 1;
}

// Finds the constant m that takes the mean out of the group's warping and corrects the integrals
// of the group and its parent. m, y_c and z_c remain in the context for _Shift_Warping_Callback,
// which applies them to the lines that follow.
void _Normalise_Group_Warping(void *group, DWQB_Warping_Context *c) {
    double *in = DWQB_Result_Kind(group) == DWQB_RESULT_GROUP
                     ? ((DWQB_Group_Result *)group)->integrals
                     : ((DWQB_Line_Result *)group)->integrals;
    double A = in[DWQB_I_C_A], a = A != 0 ? 1 / A : 0;
    double m = a * in[DWQB_I_W];
    if (c->mode == 1 && c->parent) {
        const double *P = c->parent;
        double aP = P[DWQB_I_C_A] != 0 ? 1 / P[DWQB_I_C_A] : 0;
        c->y_c = aP * P[DWQB_I_C_Y];
        c->z_c = aP * P[DWQB_I_C_Z];
        // In the second round the parts turn about a common pole, so the offset of the part's
        // centroid from the section's adds to its mean. k_y takes the z coordinate of that pole
        // and k_z its y coordinate.
        m += (a * in[DWQB_I_C_Y] - c->y_c) * c->k_y + (c->z_c - a * in[DWQB_I_C_Z]) * c->k_z;
    } else {
        c->y_c = a * in[DWQB_I_C_Y];
        c->z_c = a * in[DWQB_I_C_Z];
    }
    c->m = m;
    auto shift = [&](double *b) {
        // Needs the old W and so comes before the next line. With A = 10, W = 30 and WW = 100, m
        // is 3 and WW falls by 90 to 10, while W becomes 0.
        b[DWQB_I_WW] += m * (m * A - 2 * in[DWQB_I_W]);
        b[DWQB_I_W] -= m * A;
        b[DWQB_I_WY] -= m * in[DWQB_I_C_Y];
        b[DWQB_I_WZ] -= m * in[DWQB_I_C_Z];
        b[DWQB_I_WYY] -= m * in[DWQB_I_C_YY];
        b[DWQB_I_WYZ] -= m * in[DWQB_I_C_YZ];
        b[DWQB_I_WZZ] -= m * in[DWQB_I_C_ZZ];
    };
    // The parent goes first, because shifting the group changes the W that the parent's correction
    // reads. It loses only this group's amounts.
    if (c->parent && c->parent != in)
        shift(c->parent);
    shift(in);
    // In the first round with several parts, inertias and their products with the shear centre are
    // summed, once from the principal records and once from the section records, as input for the
    // common shear centre.
    if (c->mode != 1 && c->n_parts > 1 && DWQB_Result_Kind(group) == DWQB_RESULT_GROUP) {
        double pr[DWQB_PRINCIPAL_RECORD], sec[DWQB_SECTION_RECORD], sc[DWQB_SHEAR_CENTRE_RECORD];
        _Calc_Principal_Record(in, pr);
        _Calc_Section_Record_With_Extremes((DWQB_Group_Result *)group, in, sec);
        _Calc_Shear_Centre_Record(in, sc);
        double yM = sc[DWQB_SC_YM], zM = sc[DWQB_SC_ZM];
        const double add[14] = {pr[DWQB_P_IZ],        pr[DWQB_P_IY],       pr[DWQB_P_IYZ],
                                pr[DWQB_P_IY] * yM,   pr[DWQB_P_IYZ] * yM, pr[DWQB_P_IYZ] * zM,
                                pr[DWQB_P_IZ] * zM,   sec[DWQB_P_IZ],      sec[DWQB_P_IY],
                                sec[DWQB_P_IYZ],      sec[DWQB_P_IY] * yM, sec[DWQB_P_IYZ] * yM,
                                sec[DWQB_P_IYZ] * zM, sec[DWQB_P_IZ] * zM};
        for (int k = 0; k < 14; k++)
            c->sums[k] += add[k];
    }
}

int Normalise_Group_Warping_Step(DWQB_Group_Result *group, void *ctx) {
    if (group && ctx)
        _Normalise_Group_Warping(group, (DWQB_Warping_Context *)ctx);
    return 1;
}

int _Shift_Warping_Callback(DWQB_Shear_Line *entry, void *ctx) {
    const DWQB_Warping_Context *c = (const DWQB_Warping_Context *)ctx;
    if (!entry || !entry->line || !entry->line->result || !c)
        return 1;
    DWQB_Line_Result *r = entry->line->result;
    double m = c->m, *in = r->integrals;
    r->omega_a -= m;
    r->omega_b -= m;
    // The ordinates now have zero mean about the group's centroid as pole.
    r->pole_y = c->y_c;
    r->pole_z = c->z_c;
    // Uses the line's W before the next line reduces it, in the same order as the group's shift.
    in[DWQB_I_WW] += -2 * m * in[DWQB_I_W] + m * m * in[DWQB_I_C_A];
    in[DWQB_I_W] -= m * in[DWQB_I_C_A];
    in[DWQB_I_WY] -= m * in[DWQB_I_C_Y];
    in[DWQB_I_WZ] -= m * in[DWQB_I_C_Z];
    in[DWQB_I_WYY] -= m * in[DWQB_I_C_YY];
    in[DWQB_I_WYZ] -= m * in[DWQB_I_C_YZ];
    in[DWQB_I_WZZ] -= m * in[DWQB_I_C_ZZ];
    return 1;
}

namespace {
// The seven warping integrals of a line with its ordinates as they stand.
void Line_Warping_Integrals(DWQB_Line_Result *r) {
    const DWQB_Line *l = r->line;
    const DWQB_Line_Geometry *g = &l->geometry;
    double *in = r->integrals;
    // Relies on the seven integrals being numbered without a gap, as do the loops in
    // _Normalise_Warping.
    for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++)
        in[k] = 0;
    // On a straight line of nearly constant thickness the ordinate is linear, which the closed
    // formulas assume. With a stronger taper the integral of ds/t is not linear in s, and the
    // quadrature below takes over.
    if (g->n_sub < 1 && fabs(g->t_slope) <= 1e-4 * fabs(g->t_quarter)) {
        double wa = Calc_Line_Warping(l, -1), wb = Calc_Line_Warping(l, 1);
        double dw = wb - wa, wm = (wa + wb) / 2;
        double dy = g->y_b - g->y_a, dz = g->z_b - g->z_a;
        double ym = (g->y_a + g->y_b) / 2, zm = (g->z_a + g->z_b) / 2;
        double T = 2 * g->t_quarter, S = 4 * g->t_slope, L = g->length;
        // T is the thickness at mid line and S its change from start to end. With u from -1/2 to
        // 1/2, u^2 has the mean 1/12 and u^4 the mean 1/80 = 0.0125. For T = 10, S = 0, L = 100
        // and ordinates 0 and 12, WW is 100 * (360 + 120) = 48000.
        in[DWQB_I_W] = L * (S * dw / 12 + T * wm);
        in[DWQB_I_WY] = L * (T * ym * wm + (T * dy * dw + S * (dy * wm + ym * dw)) / 12);
        in[DWQB_I_WZ] = L * (T * zm * wm + (T * dz * dw + S * (dz * wm + zm * dw)) / 12);
        in[DWQB_I_WW] = L * (T * wm * wm + dw * (T * dw + 2 * S * wm) / 12);
        in[DWQB_I_WYY] =
            L *
            (((dw * ym * ym + 2 * wm * ym * dy) * S + (2 * ym * dy * dw + dy * dy * wm) * T) / 12 +
             T * ym * ym * wm + 0.0125 * S * dw * dy * dy);
        in[DWQB_I_WZZ] =
            L *
            (((dw * zm * zm + 2 * wm * zm * dz) * S + (2 * zm * dz * dw + dz * dz * wm) * T) / 12 +
             T * zm * zm * wm + 0.0125 * S * dw * dz * dz);
        in[DWQB_I_WYZ] = L * (0.0125 * S * dw * dy * dz + T * wm * ym * zm +
                              (((ym * dz + zm * dy) * dw + wm * dy * dz) * T +
                               (wm * (ym * dz + zm * dy) + ym * zm * dw) * S) /
                                  12);
        return;
    }
    Line_Quadrature(l, -1, 1, [&](double s, double wt) {
        double w = Calc_Line_Warping(l, s), y, z;
        Line_Centre_Point(g, s, &y, &z);
        double dA = wt * Thickness(l, s);
        in[DWQB_I_W] += dA * w;
        in[DWQB_I_WY] += dA * w * y;
        in[DWQB_I_WZ] += dA * w * z;
        in[DWQB_I_WW] += dA * w * w;
        in[DWQB_I_WYY] += dA * w * y * y;
        in[DWQB_I_WYZ] += dA * w * y * z;
        in[DWQB_I_WZZ] += dA * w * z * z;
    });
}
} // namespace

// Rebuilds the warping integrals from the lines upwards, then walks the model to remove the mean
// part by part. Part and line callbacks share one context: a part's step has to set the shift
// before its lines take it. Several parts need a second walk about their common shear centre.
void _Normalise_Warping(void) {
    DWQB_Model *m = &DWQB_State;
    DWQB_Group_Result *index = m->line_index, *root = m->root;
    if (!index || !root)
        return;
    for (int i = 0; i < index->n_members; i++) {
        DWQB_Line_Result *r = Record_Of(index->members[i]);
        if (r && r->flag == 1)
            Line_Warping_Integrals(r);
    }
    // The old sums are cleared in the section and its parts before the lines' integrals are summed
    // again.
    for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++)
        root->integrals[k] = 0;
    for (int i = 0; i < root->n_members; i++) {
        DWQB_Group_Result *p = (DWQB_Group_Result *)root->members[i];
        if (p)
            for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++)
                p->integrals[k] = 0;
    }
    _Sum_Group_Warping_Integrals(root);
    DWQB_Warping_Context c = {};
    c.parent = root->integrals;
    c.n_parts = root->n_members;
    DWQB_Visitor v = {};
    v.visit_part_begin = Normalise_Group_Warping_Step;
    v.visit_shear_line = _Shift_Warping_Callback;
    v.part_ctx = v.shear_ctx = &c;
    Visit_DWQB_Model(&v);
    if (c.n_parts > 1) {
        double *S = c.sums, k = 0;
        // Solves two equations for the shear centre shared by the parts, each weighted by its
        // inertia. Without product terms the y coordinate is the mean weighted with IY: inertias 2
        // and 1 with centres at 30 and 0 give 20. If the principal sums are not accepted, the
        // section sums are used.
        if (_Regularise_Inertia_Tensor(&S[1], &S[0], &S[2], &k) == 1) {
            c.k_z = k * ((S[6] - S[4]) * S[2] + S[0] * (S[3] - S[5]));
            c.k_y = k * ((S[3] - S[5]) * S[2] + (S[6] - S[4]) * S[1]);
        } else {
            _Regularise_Inertia_Tensor(&S[8], &S[7], &S[9], &k);
            c.k_z = k * ((S[13] - S[11]) * S[9] + S[7] * (S[10] - S[12]));
            c.k_y = k * ((S[10] - S[12]) * S[9] + (S[13] - S[11]) * S[8]);
        }
        c.mode = 1;
        Visit_DWQB_Model(&v);
    }
    _Calc_Shear_Centre_Record(root->integrals, m->shear_centre_record);
}

// One walk finds the flows of the parts in turn; what depends on the whole section follows after
// it. A failed cell entry does not stop the pass, it only makes the result 0.
int _Calc_Shear_Flow_Pass(void) {
    DWQB_Model *m = &DWQB_State;
    Shear_Work w = {};
    w.base.section_out = w.section_local;
    DWQB_Visitor v = {};
    v.visit_section_begin = Shear_Section_Begin;
    v.visit_part_begin = _Part_Record_Callback;
    v.visit_shear_line = _Line_Static_Moments;
    v.visit_part_end = _Part_Shear_Flow_Callback;
    v.section_ctx = v.part_ctx = v.shear_ctx = &w;
    Visit_DWQB_Model(&v);
    DWQB_Group_Result *root = m->root;
    if (root) {
        double A = root->integrals[DWQB_I_A];
        root->n_cells = w.cells;
        root->integrals[DWQB_I_Q1_Y] = w.acc[0];
        root->integrals[DWQB_I_Q2_Y] = w.acc[1];
        root->integrals[DWQB_I_Q1_Z] = w.acc[2];
        root->integrals[DWQB_I_Q2_Z] = w.acc[3];
        root->integrals[DWQB_I_SHEAR_11] = A * w.acc[5];
        root->integrals[DWQB_I_SHEAR_12] = A * w.acc[6];
        root->integrals[DWQB_I_SHEAR_22] = A * w.acc[7];
        root->integrals[DWQB_I_IT_CELLS] = w.acc[4];
        root->torsion_moment = w.acc[4];
        // The torsion moment of all parts is known only now, hence the separate walk over the
        // lines. A section without cells has no such moment and gets the factor 0.
        double factor = w.acc[4] != 0 ? 1 / w.acc[4] : 0;
        DWQB_Visitor s = {};
        s.visit_shear_line = _Scale_Torsion_Flow_Callback;
        s.shear_ctx = &factor;
        Visit_DWQB_Model(&s);
    }
    _Normalise_Warping();
    return w.failed ? 0 : 1;
}

// Static moment of the warping ordinate about the part's shear centre, handed on through the nodes
// in acc[2] as the shear flows are in acc[0] and acc[1]. It expects ordinates already normalised
// by the shear flow pass.
int _Shear_Line_Warping_Moment(DWQB_Shear_Line *entry, void *ctx) {
    Shear_Work *w = Work_Of(ctx);
    if (!entry || !entry->line || !entry->line->result || !w)
        return 1;
    DWQB_Line *l = entry->line;
    DWQB_Line_Result *r = l->result;
    double yM = w->base.part_shear_centre[DWQB_SC_YM], zM = w->base.part_shear_centre[DWQB_SC_ZM];
    auto omega = [&](double s) {
        double out[5] = {};
        Get_DWQB_Line_Warping_Values(l, 0, out, s, yM, zM, 0);
        return out[0];
    };
    auto integral = [&](double b) {
        double sum = 0;
        Line_Quadrature(l, -1, b,
                        [&](double s, double wt) { sum += wt * omega(s) * Thickness(l, s); });
        return sum;
    };
    double W = integral(1);
    // Again stored as the deviation from the linear share, the form _Station_Value reads.
    for (int k = 0; k < 4; k++)
        r->S_omega[2 + k] = integral(inner_s[k]) - (inner_s[k] + 1) / 2 * W;
    bool cut = entry->flags & DWQB_SHEAR_CUT;
    if (!(entry->flags & DWQB_SHEAR_BACKWARD)) {
        double a = cut ? 0 : l->start->acc[2];
        r->S_omega[0] = a;
        r->S_omega[1] = a + W;
        l->end->acc[2] += r->S_omega[1];
    } else {
        // A backward line has the sign change of the shear flows, and its start node gains a + W.
        double a = cut ? 0 : l->end->acc[2];
        r->S_omega[0] = -(a + W);
        r->S_omega[1] = -a;
        l->start->acc[2] += a + W;
    }
    l->start->visit_flags |= 0x1000;
    l->end->visit_flags |= 0x1000;
    // Twelve stations from -1 to 1, 2/11 apart and both ends included; the extremes are those of
    // these points.
    for (int k = -11; k <= 11; k += 2) {
        double o = omega(k / 11.0);
        if (k == -11) {
            r->omega_min = r->omega_max = o;
        } else {
            r->omega_min = fmin(r->omega_min, o);
            r->omega_max = fmax(r->omega_max, o);
        }
    }
    if (w->w_first) {
        w->w_min = r->omega_min;
        w->w_max = r->omega_max;
        w->w_first = 0;
    } else {
        w->w_min = fmin(w->w_min, r->omega_min);
        w->w_max = fmax(w->w_max, r->omega_max);
    }
    return 1;
}

// Divides the static moments by the warping constant, corrects them for the cells and integrates
// their resultants and energy. With a warping constant of 0 the factor is 0 and the flows vanish.
int _Finish_Part_Torsion(DWQB_Group_Result *part, void *ctx) {
    Shear_Work *w = Work_Of(ctx);
    if (!part || !w)
        return 1;
    double iw = w->base.part_shear_centre[DWQB_SC_IW], f = iw != 0 ? -1 / iw : 0;
    for (int i = 0; i < part->n_members; i++) {
        DWQB_Line_Result *r = Record_Of(part->members[i]);
        if (!r)
            continue;
        for (int k = 0; k < 6; k++)
            r->S_omega[k] *= f;
        double sum = 0;
        Line_Quadrature(r->line, -1, 1, [&](double s, double wt) {
            double out[5] = {};
            // The pole may be zero here: the static moment and 1/t do not depend on it.
            Get_DWQB_Line_Warping_Values(r->line, 0, out, s, 0, 0, 0);
            sum += wt * out[3] * out[4];
        });
        r->int_sw_t = sum;
    }
    if (Solve_Part_Cells(part, _Fill_Cell_Warping_System, _Apply_Cell_Warping_Flows, 1) < 0)
        w->failed = 1;
    double yM = w->base.part_shear_centre[DWQB_SC_YM], zM = w->base.part_shear_centre[DWQB_SC_ZM];
    double before[4];
    memcpy(before, w->w_acc, sizeof before);
    for (int i = 0; i < part->n_members; i++) {
        DWQB_Line_Result *r = Record_Of(part->members[i]);
        if (!r)
            continue;
        double sum[5] = {};
        Line_Quadrature(r->line, -1, 1, [&](double s, double wt) {
            double out[5] = {}, ey, ez, py, pz;
            Get_DWQB_Line_Warping_Values(r->line, 0, out, s, yM, zM, 0);
            Unit_Tangent(r->line, s, &ey, &ez);
            Line_Centre_Point(&r->line->geometry, s, &py, &pz);
            double sw = out[3];
            sum[0] += wt * sw * out[4];
            sum[1] += wt * sw * ey;
            sum[2] += wt * sw * ez;
            // Torque about the pole returned in out[1] and out[2], here the part's shear centre.
            sum[3] += wt * sw * ((py - out[1]) * ez - (pz - out[2]) * ey);
            sum[4] += wt * sw * sw * out[4];
        });
        // Replaces the value taken before the cell solution, which the correction has made stale.
        r->int_sw_t = sum[0];
        r->integrals[DWQB_I_SW_Y] = sum[1];
        r->integrals[DWQB_I_SW_Z] = sum[2];
        r->integrals[DWQB_I_WARP_ENERGY] =
            (r->integrals[DWQB_I_IT_OPEN] + r->integrals[DWQB_I_IT_CELLS]) * sum[4];
        // The energy goes into the running total without a torsion constant; line, part and
        // section each multiply it by their own.
        for (int k = 0; k < 4; k++)
            w->w_acc[k] += sum[1 + k];
    }
    part->integrals[DWQB_I_SW_Y] = w->w_acc[0] - before[0];
    part->integrals[DWQB_I_SW_Z] = w->w_acc[1] - before[1];
    part->integrals[DWQB_I_WARP_ENERGY] =
        (part->integrals[DWQB_I_IT_OPEN] + part->integrals[DWQB_I_IT_CELLS]) *
        (w->w_acc[3] - before[3]);
    part->integrals[DWQB_I_OMEGA_MIN] = w->w_min;
    part->integrals[DWQB_I_OMEGA_MAX] = w->w_max;
    DWQB_Group_Result *root = DWQB_State.root;
    if (root) {
        double *in = root->integrals;
        if (w->base.section_out) {
            in[DWQB_I_OMEGA_MIN] = w->w_min;
            in[DWQB_I_OMEGA_MAX] = w->w_max;
            w->base.section_out = nullptr; // set once, then widened
        } else {
            in[DWQB_I_OMEGA_MIN] = fmin(in[DWQB_I_OMEGA_MIN], w->w_min);
            in[DWQB_I_OMEGA_MAX] = fmax(in[DWQB_I_OMEGA_MAX], w->w_max);
        }
    }
    return 1;
}

// Has to follow _Calc_Shear_Flow_Pass, from which it takes psi, the poles and the normalised
// ordinates. As there, a failed cell entry lets the walk finish and turns the result to 0.
int _Calc_Warping_Pass(void) {
    DWQB_Model *m = &DWQB_State;
    Shear_Work w = {};
    w.base.section_out = w.section_local;
    w.w_first = 1;
    DWQB_Visitor v = {};
    v.visit_section_begin = _Section_Shear_Centre_Callback;
    v.visit_part_begin = _Part_Shear_Centre_Callback;
    v.visit_shear_line = _Shear_Line_Warping_Moment;
    v.visit_part_end = _Finish_Part_Torsion;
    v.section_ctx = v.part_ctx = v.shear_ctx = &w;
    Visit_DWQB_Model(&v);
    DWQB_Group_Result *root = m->root;
    if (root) {
        root->integrals[DWQB_I_SW_Y] = w.w_acc[0];
        root->integrals[DWQB_I_SW_Z] = w.w_acc[1];
        root->integrals[DWQB_I_WARP_ENERGY] =
            (root->integrals[DWQB_I_IT_OPEN] + root->integrals[DWQB_I_IT_CELLS]) * w.w_acc[3];
        _Calc_Shear_Centre_Record(root->integrals, m->shear_centre_record);
    }
    return w.failed ? 0 : 1;
}
