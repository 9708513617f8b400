// Line group records of the plastic limit state: every line of the computed
// section as a partial-section group with its shear, torsion and warping
// resultants (a curved line with one child per sixteenth of a half turn), and
// the recursive sums over such a tree.
#include <cmath>
#include <cstring>

#include "section/dwqb_internal.h"
#include "section/tsg_group.h"

// Turns the stored results of a line into a group record, then splits a curved line into equal
// pieces so that levers and directions follow the arc. It reads the line result, the root group,
// the section record and the shear centre record from the model, so these must be computed first;
// a missing one counts as zeros. The load and sum functions below walk the resulting tree, and
// _Free_Line_Group_Children releases it. The return value is 1 even when the record stays empty.
int _Build_Line_Group_Record(const DWQB_Line *l, TSG_Group *g) {
    if (!g)
        return 1;
    memset(g, 0, sizeof *g);
    if (!l)
        return 1;
    const DWQB_Model *m = &DWQB_State;
    const DWQB_Line_Geometry *geo = &l->geometry;
    const DWQB_Line_Result *r = l->result;
    double in[DWQB_INTEGRALS] = {};
    if (r)
        memcpy(in, r->integrals, sizeof in);
    double rec[DWQB_SECTION_RECORD] = {};
    _Calc_Section_Record(in, rec);
    double A = in[DWQB_I_A], L = geo->length, qT = r ? r->q_T : 0;
    g->number = l->id;
    g->kind = l->kind;
    g->y = rec[DWQB_P_YC];
    g->z = rec[DWQB_P_ZC];
    g->angle = geo->chord_angle;
    g->c[0] = in[DWQB_I_Q1_Y];
    g->c[1] = in[DWQB_I_Q2_Y];
    g->c[2] = in[DWQB_I_Q1_Z];
    g->c[3] = in[DWQB_I_Q2_Z];
    g->c[4] = in[DWQB_I_SW_Y];
    g->c[5] = in[DWQB_I_SW_Z];
    const DWQB_Group_Result *root = m->root;
    double it = root ? root->integrals[DWQB_I_IT_OPEN] + root->integrals[DWQB_I_IT_CELLS] : 0;
    g->c[6] = it > 0 ? in[DWQB_I_IT_OPEN] / it : 0;
    g->c[7] = L * qT * cos(geo->chord_angle);
    g->c[8] = L * qT * sin(geo->chord_angle);
    g->weight = A;
    double f = 2 * geo->t_quarter;
    if (A > 0) {
        g->stress[0] = g->stress[1] = 1 / A;
        double p = (2 * A - f * f) * f;
        if (p > 0) {
            g->stress[2] = 4 / p;
            if (geo->t_quarter != 0 && A / (2 * geo->t_quarter) < g->stress[2])
                g->stress[2] = A / (2 * geo->t_quarter);
        }
        const double *sec = m->section_rec, *sc = m->shear_centre_rec;
        double yc = sec ? sec[DWQB_P_YC] : 0, zc = sec ? sec[DWQB_P_ZC] : 0;
        double yM = sc ? sc[DWQB_SC_YM] : 0, zM = sc ? sc[DWQB_SC_ZM] : 0;
        // Mean warping ordinate of the line: the stored integral over the area, plus a term that
        // moves the pole to (yM, zM), with levers from the section centroid.
        g->further[0] = (g->y - yc) * zM + (zc - g->z) * yM + in[DWQB_I_W] / A;
    }
    g->further[1] = L != 0 ? A / L : 0;
    g->further[2] = L;

    if (geo->n_sub < 2)
        return 1;
    double alpha = geo->half_angle;
    // A half circle has half_angle pi/2, giving 8.0 + 0.5 and so 8 children of pi/8 each. A half
    // angle below about 0.29 gives k <= 1, and the line stays a single record.
    int k = (int)(fabs(alpha) * 5.092958178940651 + 0.5);
    if (k <= 1)
        return 1;
    // Header and items share one block, so a single free releases both. If the allocation fails,
    // the record is still complete, just without children.
    TSG_Group_List *list = (TSG_Group_List *)_DWQB_Realloc(
        nullptr, sizeof(TSG_Group_List) + (size_t)k * sizeof(TSG_Group));
    if (!list)
        return 1;
    memset(list, 0, sizeof *list);
    list->items = (TSG_Group *)(list + 1);
    list->count = list->capacity = k;
    for (int i = 0; i < k; i++) {
        TSG_Group *c = &list->items[i];
        memset(c, 0, sizeof *c);
        double s0 = -1 + 2.0 * i / k, s1 = -1 + 2.0 * (i + 1) / k, sm = (s0 + s1) / 2;
        c->number = l->id;
        c->kind = l->kind;
        // Direction of the centre line tangent at the middle of the piece; phi = alpha * s turns
        // against the chord angle, hence the minus.
        c->angle = geo->chord_angle - alpha * sm;
        double p0[6], p1[6];
        _Calc_Line_Piece_Integrals(geo, s0, p0);
        _Calc_Line_Piece_Integrals(geo, s1, p1);
        // The centroid comes from differences of the integrals at both piece ends; a piece without
        // area keeps (0, 0).
        double a = p1[0] - p0[0];
        if (a > 0) {
            c->y = (p1[1] - p0[1]) / a;
            c->z = (p1[2] - p0[2]) / a;
        }
        double w[5] = {0, 0, 0, 0, 0};
        Get_DWQB_Line_Warping_Values(l, 2, w, sm, 0, 0, 0);
        c->further[0] = w[0];
        for (int j = 0; j < 6; j++)
            c->c[j] = g->c[j] / k;
        c->weight = A / k;
        c->further[2] = L / k;
        c->further[1] = g->further[1];
        c->c[7] = cos(c->angle) * L / k * qT;
        c->c[8] = sin(c->angle) * L / k * qT;
        // The piece has 1/k of the area, so a value per unit force grows by k.
        for (int j = 0; j < 3; j++)
            c->stress[j] = g->stress[j] * k;
    }
    g->children = list;
    return 1;
}

// Releases the subtree but not g itself, which belongs to the caller. The pointer is reset, so a
// second call does nothing.
void _Free_Line_Group_Children(TSG_Group *g) {
    if (!g || !g->children)
        return;
    for (int i = 0; i < g->children->count; i++)
        _Free_Line_Group_Children(&g->children->items[i]);
    _DWQB_Free(g->children);
    g->children = nullptr;
}

// Appends to a list whose items the caller has allocated; a full list returns 0 and stays
// unchanged.
int _Line_Group_Record_Callback(DWQB_Line *line, int, void *array) {
    TSG_Group_List *list = (TSG_Group_List *)array;
    if (!list || !list->items || list->count >= list->capacity)
        return 0;
    TSG_Group *g = &list->items[list->count];
    memset(g, 0, sizeof *g);
    _Build_Line_Group_Record(line, g);
    list->count++;
    return 1;
}

// Parent and children are loaded alike. With weight 12, 4 children and a = 2, the parent gains 24
// and the children 6 each, so both levels keep the same total.
void _Add_Group_Record_Loads(TSG_Group *g, double a, double b, double c, double d) {
    if (!g)
        return;
    double add[4] = {a, b, c, d};
    for (int k = 0; k < 4; k++)
        g->c[k] += add[k] * g->weight;
    if (g->children)
        for (int i = 0; i < g->children->count; i++)
            _Add_Group_Record_Loads(&g->children->items[i], a, b, c, d);
}

// Adds up the leaves; a record with children is skipped, as its forces would count twice. Sums are
// added to, so the caller must clear them first.
void _Sum_Group_Record_Resultants(DWQB_Group_Resultants *sum, double *area, const TSG_Group *g,
                                  double y0, double z0) {
    if (!sum || !g)
        return;
    if (g->children && g->children->count > 0) {
        for (int i = 0; i < g->children->count; i++)
            _Sum_Group_Record_Resultants(sum, area, &g->children->items[i], y0, z0);
        return;
    }
    // Force pairs (F_y, F_z): unit V_y flows, unit V_z flows, warping flows,
    // closed-cell torsion flow.
    const double pairs[4][2] = {
        {g->c[0], g->c[2]}, {g->c[1], g->c[3]}, {g->c[4], g->c[5]}, {g->c[7], g->c[8]}};
    for (int p = 0; p < 4; p++) {
        double moment = (g->y - y0) * pairs[p][1] - (g->z - z0) * pairs[p][0];
        sum->f_y[p] += pairs[p][0];
        sum->f_z[p] += pairs[p][1];
        if (p < 3)
            sum->moment[p] += moment;
        else
            sum->torsion += g->c[6] + moment;
    }
    if (area)
        *area += g->weight;
}
