// Kernels of the outline passes: integrals of a line piece, the reference
// records built from integral blocks (section, principal and shear-centre
// record), the pass callbacks that build them per section and per part, the
// continuation of warping ordinates along a part and the cell visits.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "section/dwqb_internal.h"
#include "section/line_geometry.h"

// out = {A, int y, int z, int y^2, int yz, int z^2} of the centre line weighted by the thickness,
// from the line's start up to x in [-1, 1]: x = -1 gives zeros, x = 1 the whole line. The
// thickness varies linearly from t_a to t_b, and its own second moment across the line is not
// included.
void _Calc_Line_Piece_Integrals(const DWQB_Line_Geometry *g, double x, double *out) {
    for (int k = 0; k < 6; k++)
        out[k] = 0;
    if (!g)
        return;
    double t_a = 2 * (g->t_quarter - g->t_slope), t_b = 2 * (g->t_quarter + g->t_slope);
    double X = (x + 1) / 2;
    double L = g->length;
    if (g->n_sub < 1) {
        double tx = t_a + (t_b - t_a) * X;
        double Ap = L * X * (t_a + tx) / 2;
        double c = g->cos_chord, s = g->sin_chord;
        // Midpoint of the piece; X = 1 gives the midpoint of the line. Moments are taken along the
        // chord about this point and then shifted to the origin.
        double yp = g->y_m + (X - 1) * g->half_chord * c;
        double zp = g->z_m + (X - 1) * g->half_chord * s;
        // First moment about the midpoint, which comes from the change of thickness alone. L = 6,
        // X = 1 and thickness 1 to 3 give Ap = 12, Ss = 12 * 6 / 6 * 2 / 4 = 6 and Iss = 12 * 36 /
        // 12 = 36.
        double Ss = (t_a + tx) != 0 ? Ap * (L * X) / 6 * (tx - t_a) / (t_a + tx) : 0;
        double Iss = Ap * (L * X) * (L * X) / 12;
        out[0] = Ap;
        out[1] = Ap * yp + c * Ss;
        out[2] = Ap * zp + s * Ss;
        out[3] = Ap * yp * yp + 2 * yp * c * Ss + c * c * Iss;
        out[4] = Ap * yp * zp + (yp * s + zp * c) * Ss + c * s * Iss;
        out[5] = Ap * zp * zp + 2 * zp * s * Ss + s * s * Iss;
        return;
    }
    // Arc: point C + R (sin(phi) u + cos(phi) n), phi = s alpha, density linear in
    // phi, ds = |R alpha| ds_local. Exact antiderivatives of (a + b phi) times
    // 1, sin, cos, sin^2, cos^2 and sin cos.
    double alpha = g->half_angle, R = g->radius;
    if (alpha == 0)
        return;
    double p0 = -alpha, p1 = x * alpha;
    double b = (t_b - t_a) / (2 * alpha), a = t_a + b * alpha; // t(phi) = a + b phi
    auto F = [&](double p, double *v) {
        double sp = sin(p), cp = cos(p), s2 = sin(2 * p), c2 = cos(2 * p);
        v[0] = a * p + b * p * p / 2;                          // w
        v[1] = a * -cp + b * (sp - p * cp);                    // w sin
        v[2] = a * sp + b * (cp + p * sp);                     // w cos
        double i_c2 = a * s2 / 2 + b * (p * s2 / 2 + c2 / 4);  // w cos 2p
        v[3] = v[0] / 2 - i_c2 / 2;                            // w sin^2
        v[4] = v[0] / 2 + i_c2 / 2;                            // w cos^2
        v[5] = (a * -c2 / 2 + b * (-p * c2 / 2 + s2 / 4)) / 2; // w sin cos
    };
    double v0[6], v1[6], W[6];
    F(p0, v0);
    F(p1, v1);
    // With a negative alpha the angle runs downwards; the sign turns ds positive again, so
    // positive thickness gives positive area.
    double scale = fabs(R) * (alpha > 0 ? 1 : -1);
    for (int k = 0; k < 6; k++)
        W[k] = (v1[k] - v0[k]) * scale;
    double uy = g->cos_chord, uz = g->sin_chord, ny = -uz, nz = uy;
    double cy = g->y_m, cz = g->z_m;
    // First moments of the offsets: d_y = R (p u_y + q n_y).
    double Dy = R * (uy * W[1] + ny * W[2]), Dz = R * (uz * W[1] + nz * W[2]);
    double Dyy = R * R * (uy * uy * W[3] + 2 * uy * ny * W[5] + ny * ny * W[4]);
    double Dzz = R * R * (uz * uz * W[3] + 2 * uz * nz * W[5] + nz * nz * W[4]);
    double Dyz = R * R * (uy * uz * W[3] + (uy * nz + ny * uz) * W[5] + ny * nz * W[4]);
    // Shift from the circle centre to the section origin, as in int (cy + d_y)^2 = cy^2 W[0] + 2
    // cy Dy + Dyy.
    out[0] = W[0];
    out[1] = cy * W[0] + Dy;
    out[2] = cz * W[0] + Dz;
    out[3] = cy * cy * W[0] + 2 * cy * Dy + Dyy;
    out[4] = cy * cz * W[0] + cy * Dz + cz * Dy + Dyz;
    out[5] = cz * cz * W[0] + 2 * cz * Dz + Dzz;
}

// Principal axes of centroidal moments: phi in [-pi/4, pi/4], I_1 about the
// axis nearest y.
static void Principal_Axes(double iy, double iz, double iyz, double *phi, double *i1, double *i2) {
    // So small a product moment counts as zero and the given axes are kept. Otherwise rounding
    // noise could turn a section with nearly equal iy and iz by an arbitrary angle.
    if (fabs(iyz) <= 1e-6 * (fabs(iy) + fabs(iz))) {
        *phi = 0;
        *i1 = iy;
        *i2 = iz;
        return;
    }
    double p = 0.5 * atan2(-2 * iyz, iy - iz);
    double d = sqrt((iy - iz) * (iy - iz) + 4 * iyz * iyz);
    double imax = (iy + iz + d) / 2, imin = (iy + iz - d) / 2;
    // Beyond 45 degrees the other principal axis is the one nearest y, so the angle turns by 90
    // degrees and the moments swap. For iy = 1, iz = 3 and iyz = 1, p = -67.5 degrees becomes
    // 22.5, with i1 = 0.586 and i2 = 3.414.
    if (fabs(p) <= M_PI / 4) {
        *i1 = imax;
        *i2 = imin;
    } else {
        p += p > 0 ? -M_PI / 2 : M_PI / 2;
        *i1 = imin;
        *i2 = imax;
    }
    *phi = p;
}

// Entries 0 to 13 of a principal or section record from A, int y, int z,
// int y^2, int yz, int z^2.
static void Basic_Record(double A, double sy, double sz, double syy, double syz, double szz,
                         double *rec) {
    double yc = A > 0 ? sy / A : 0, zc = A > 0 ? sz / A : 0;
    rec[DWQB_P_A] = A;
    rec[DWQB_P_YC] = yc;
    rec[DWQB_P_ZC] = zc;
    rec[DWQB_P_Y] = sy;
    rec[DWQB_P_Z] = sz;
    rec[DWQB_P_ZZ] = szz;
    rec[DWQB_P_YY] = syy;
    rec[DWQB_P_YZ] = syz;
    rec[DWQB_P_IY] = szz - A * zc * zc;
    rec[DWQB_P_IZ] = syy - A * yc * yc;
    rec[DWQB_P_IYZ] = syz - A * yc * zc;
    Principal_Axes(rec[DWQB_P_IY], rec[DWQB_P_IZ], rec[DWQB_P_IYZ], &rec[DWQB_P_PHI],
                   &rec[DWQB_P_I1], &rec[DWQB_P_I2]);
}

int _Calc_Principal_Record(const double *in, double *rec) {
    memset(rec, 0, DWQB_PRINCIPAL_RECORD * sizeof(double));
    Basic_Record(in[DWQB_I_C_A], in[DWQB_I_C_Y], in[DWQB_I_C_Z], in[DWQB_I_C_YY], in[DWQB_I_C_YZ],
                 in[DWQB_I_C_ZZ], rec);
    return 0;
}

// Fills a record of 26 entries; an entry whose divisor is zero keeps the 0 from memset.
int _Calc_Section_Record(const double *in, double *rec) {
    memset(rec, 0, 26 * sizeof(double));
    double A = in[DWQB_I_A];
    Basic_Record(A, in[DWQB_I_Y], in[DWQB_I_Z], in[DWQB_I_YY], in[DWQB_I_YZ], in[DWQB_I_ZZ], rec);
    double yc = rec[DWQB_P_YC], zc = rec[DWQB_P_ZC];
    double sy = in[DWQB_I_Y], sz = in[DWQB_I_Z], syy = in[DWQB_I_YY], syz = in[DWQB_I_YZ],
           szz = in[DWQB_I_ZZ];
    // Third moments about the centroid.
    double Y3 = in[DWQB_I_YYY] - 3 * yc * syy + 3 * yc * yc * sy - yc * yc * yc * A;
    double Z3 = in[DWQB_I_ZZZ] - 3 * zc * szz + 3 * zc * zc * sz - zc * zc * zc * A;
    // int (y - yc)(z - zc)^2 expanded into moments about the origin; Y2Z is the same with y and z
    // exchanged.
    double YZ2 = in[DWQB_I_YZZ] - 2 * zc * syz + zc * zc * sy - yc * szz + 2 * yc * zc * sz -
                 yc * zc * zc * A;
    double Y2Z = in[DWQB_I_YYZ] - 2 * yc * syz + yc * yc * sz - zc * syy + 2 * yc * zc * sy -
                 yc * yc * zc * A;
    double py = Y3 + YZ2, pz = Y2Z + Z3; // int Y (Y^2 + Z^2), int Z (Y^2 + Z^2)
    double phi = rec[DWQB_P_PHI], c = cos(phi), s = sin(phi);
    // Y^2 + Z^2 does not change under rotation, so the two integrals turn into the principal axes
    // like the components of a vector.
    double pu = c * py + s * pz, pv = c * pz - s * py;
    rec[DWQB_S_WAGNER_2] = rec[DWQB_P_I2] > 0 ? pu / rec[DWQB_P_I2] : 0;
    rec[DWQB_S_WAGNER_1] = rec[DWQB_P_I1] > 0 ? pv / rec[DWQB_P_I1] : 0;
    rec[DWQB_S_DY_MIN] = in[DWQB_I_Y_MIN] - yc;
    rec[DWQB_S_DY_MAX] = in[DWQB_I_Y_MAX] - yc;
    rec[DWQB_S_DZ_MIN] = in[DWQB_I_Z_MIN] - zc;
    rec[DWQB_S_DZ_MAX] = in[DWQB_I_Z_MAX] - zc;
    rec[DWQB_S_COPY_1] = in[DWQB_I_T_MIN];
    rec[DWQB_S_COPY_2] = in[DWQB_I_T_MAX];
    double iy = rec[DWQB_P_IY], iz = rec[DWQB_P_IZ];
    // The moduli keep the sign of the edge distance: iy = 800 with a distance of -10 gives -80.
    // They refer to the centroidal axes parallel to y and z, not to the principal axes.
    if (rec[DWQB_S_DZ_MIN] != 0)
        rec[DWQB_S_WY_ZMIN] = iy / rec[DWQB_S_DZ_MIN];
    if (rec[DWQB_S_DZ_MAX] != 0)
        rec[DWQB_S_WY_ZMAX] = iy / rec[DWQB_S_DZ_MAX];
    if (rec[DWQB_S_DY_MIN] != 0)
        rec[DWQB_S_WZ_YMIN] = iz / rec[DWQB_S_DY_MIN];
    if (rec[DWQB_S_DY_MAX] != 0)
        rec[DWQB_S_WZ_YMAX] = iz / rec[DWQB_S_DY_MAX];
    return 0;
}

// Also drops the warping that _Calc_Part_Warping leaves in the nodes; the ordinates in the line
// results stay.
void _Reset_Node_Working_Fields(void) {
    for (DWQB_Node *n = DWQB_State.node_head; n; n = n->next) {
        n->degree = n->line_count;
        n->visit_flags = 0;
        n->warping = 0;
        n->acc[0] = n->acc[1] = n->acc[2] = 0;
    }
}

// Sets the reference point that _Part_Record_Callback reads, so the section has to be handled
// before its parts. Without section_out the reference keeps its old value, but the nodes are still
// reset.
int _Section_Record_Callback(DWQB_Group_Result *root, void *work) {
    DWQB_Pass_Work *w = (DWQB_Pass_Work *)work;
    if (root && w && w->section_out) {
        _Calc_Section_Record(root->integrals, w->section_out);
        w->ref_y = w->section_out[DWQB_P_YC];
        w->ref_z = w->section_out[DWQB_P_ZC];
    }
    _Reset_Node_Working_Fields();
    return 1;
}

int _Part_Record_Callback(DWQB_Group_Result *part, void *work) {
    DWQB_Pass_Work *w = (DWQB_Pass_Work *)work;
    if (!part || !w)
        return 1;
    double *sec = w->part_section, *pr = w->part_principal;
    _Calc_Section_Record(part->integrals, sec);
    _Calc_Principal_Record(part->integrals, pr);
    // Centroid and principal values come from the principal record, while area and raw moments
    // stay those of the outline. Edge distances and moduli were worked out before this and still
    // refer to the outline centroid.
    sec[DWQB_P_YC] = pr[DWQB_P_YC];
    sec[DWQB_P_ZC] = pr[DWQB_P_ZC];
    sec[DWQB_P_PHI] = pr[DWQB_P_PHI];
    sec[DWQB_P_I1] = pr[DWQB_P_I1];
    sec[DWQB_P_I2] = pr[DWQB_P_I2];
    // The part's outline moments about the reference point: the shear flows
    // divide by these, the static moments are taken on the centre lines.
    double A = sec[DWQB_P_A], yr = w->ref_y, zr = w->ref_z;
    // int (z - zr)^2 from the raw moments, in place of the centroidal value. A = 10, int z = 50,
    // int z^2 = 300 and zr = 2 give 40 + 300 - 200 = 140, the same as 50 about the centroid at 5
    // plus 10 * 3^2.
    sec[DWQB_P_IY] = A * zr * zr + sec[DWQB_P_ZZ] - 2 * zr * sec[DWQB_P_Z];
    sec[DWQB_P_IZ] = A * yr * yr + sec[DWQB_P_YY] - 2 * yr * sec[DWQB_P_Y];
    sec[DWQB_P_IYZ] = sec[DWQB_P_YZ] - yr * sec[DWQB_P_Z] - zr * sec[DWQB_P_Y] + A * yr * zr;
    return 1;
}

int _Calc_Shear_Centre_Record(const double *in, double *rec) {
    memset(rec, 0, DWQB_SHEAR_CENTRE_RECORD * sizeof(double));
    double A = in[DWQB_I_C_A];
    if (A == 0)
        return 0;
    double sy = in[DWQB_I_C_Y], sz = in[DWQB_I_C_Z];
    double syy = in[DWQB_I_C_YY], syz = in[DWQB_I_C_YZ], szz = in[DWQB_I_C_ZZ];
    double yc = sy / A, zc = sz / A;
    double Sw = in[DWQB_I_W], Swy = in[DWQB_I_WY], Swz = in[DWQB_I_WZ], Sww = in[DWQB_I_WW];
    double wbar = Sw / A;
    double iy = szz - zc * sz, iz = syy - yc * sy, iyz = syz - yc * sz;
    double izw = Swz - zc * Sw, iyw = Swy - yc * Sw;
    double ty = iy, tz = iz, tyz = -iyz, k = 0;
    int regular = _Regularise_Inertia_Tensor(&ty, &tz, &tyz, &k);
    double U = Swz + zc * syz - yc * szz - 2 * zc * Sw;
    double V = Swy + zc * syy - yc * syz - 2 * yc * Sw;
    rec[DWQB_SC_U] = U;
    rec[DWQB_SC_V] = V;
    // If the inertia tensor is reported as not regular, the shear centre stays at the centroid and
    // the shift at 0.
    double yM = yc, zM = zc, shift = 0;
    if (regular) {
        yM = k * (iz * izw - iyz * iyw);
        zM = k * (iyz * izw - iy * iyw);
        shift = (yM - yc) * U + (zc - zM) * V;
    }
    rec[DWQB_SC_YM] = yM;
    rec[DWQB_SC_ZM] = zM;
    // Integral of the squared ordinate after its mean is removed and its pole moved to the shear
    // centre: omega - wbar - yM (z - zc) + zM (y - yc).
    double iw = Sww - A * wbar * wbar - yM * izw + zM * iyw;
    double it = in[DWQB_I_IT_OPEN] + in[DWQB_I_IT_CELLS];
    // A * it has the dimension length^6 of iw, so the limit does not depend on units. It also
    // catches slightly negative values from rounding.
    if (iw < 1e-6 * A * it) {
        rec[DWQB_SC_IW] = 0;
        rec[DWQB_SC_SUM] = shift;
    } else {
        rec[DWQB_SC_IW] = iw;
        rec[DWQB_SC_SUM] = shift + iw;
        // If A * it is 0, iw = 0 passes the test above and must not become a divisor.
        if (iw > 0) {
            double r2y = in[DWQB_I_C_YYY] + in[DWQB_I_C_YZZ]; // int y (y^2 + z^2)
            double r2z = in[DWQB_I_C_YYZ] + in[DWQB_I_C_ZZZ]; // int z (y^2 + z^2)
            double wr2 = in[DWQB_I_WYY] + in[DWQB_I_WZZ];     // int omega (y^2 + z^2)
            // int of the shifted ordinate times r^2. Measuring r from the origin is enough: with a
            // regular tensor the shifted ordinate is orthogonal to 1, y and z, so another pole
            // would add nothing.
            rec[DWQB_SC_WAGNER] =
                (wr2 - yM * r2z + zM * r2y - (syy + szz) * (yc * zM - zc * yM + wbar)) / iw;
        }
    }
    rec[DWQB_SC_OMEGA_MIN] = in[DWQB_I_OMEGA_MIN];
    rec[DWQB_SC_OMEGA_MAX] = in[DWQB_I_OMEGA_MAX];
    return 0;
}

int _Section_Shear_Centre_Callback(DWQB_Group_Result *root, void *work) {
    DWQB_Pass_Work *w = (DWQB_Pass_Work *)work;
    if (root && w) {
        double *rec = w->section_shear_centre;
        _Calc_Shear_Centre_Record(root->integrals, rec);
        double A = root->integrals[DWQB_I_C_A];
        // A second limit, relative to A^3 and again free of units; it applies to the whole section
        // and not to the part records.
        if (fabs(rec[DWQB_SC_IW]) < 1e-6 * fabs(A * A * A))
            rec[DWQB_SC_IW] = 0;
    }
    _Reset_Node_Working_Fields();
    return 1;
}

int _Part_Shear_Centre_Callback(DWQB_Group_Result *part, void *work) {
    DWQB_Pass_Work *w = (DWQB_Pass_Work *)work;
    if (part && w)
        _Calc_Shear_Centre_Record(part->integrals, w->part_shear_centre);
    return 1;
}

// Shifts a line's ordinates so that the one at node equals the node's value;
// the other node takes the shifted ordinate of its end.
static void Align_At(DWQB_Line_Result *r, const DWQB_Node *node, DWQB_Node *other) {
    DWQB_Line *l = r->line;
    double at = l->start == node ? r->omega_a : r->omega_b;
    // Both ends move by the same amount, so the difference along the line is kept: ordinates 2 and
    // 5 meeting a node value of 10 at the first end become 10 and 13.
    double shift = node->warping - at;
    r->omega_a += shift;
    r->omega_b += shift;
    if (other) {
        other->warping = l->start == other ? r->omega_a : r->omega_b;
        other->visit_flags |= 0x2000;
    }
}

// Makes the ordinates of a part continuous by spreading them from one start node over the lines.
// Flag 0x2000 marks a node whose warping is already known.
void _Calc_Part_Warping(DWQB_Group_Result *part) {
    if (!part || !part->shear)
        return;
    int n = part->n_shear;
    DWQB_Shear_Line *sh = part->shear;
    for (DWQB_Node *nd = DWQB_State.node_head; nd; nd = nd->next) {
        nd->visit_flags &= ~0x2000;
        nd->warping = 0;
    }
    for (int i = 0; i < n; i++)
        sh[i].flags &= ~DWQB_SHEAR_DONE;
    // Start node: the first entry whose line has an end node.
    int done = 0;
    for (int i = 0; i < n; i++) {
        DWQB_Line *l = sh[i].line;
        if (!l || !l->result || (!l->start && !l->end))
            continue;
        bool cut_forward = (sh[i].flags & DWQB_SHEAR_CUT) && !(sh[i].flags & DWQB_SHEAR_BACKWARD);
        // A cut line starts from the node it is still joined to, called arrive below. That node
        // keeps its present ordinate, which sets the level for everything reached from it.
        DWQB_Node *start = (!l->start || cut_forward) && l->end ? l->end : l->start;
        start->warping = start == l->start ? l->result->omega_a : l->result->omega_b;
        start->visit_flags |= 0x2000;
        break;
    }
    bool changed = true;
    // The entries may come in any order: a line waits until one of its nodes is known. The loop
    // ends with the first round that aligns no line.
    while (changed) {
        changed = false;
        for (int i = 0; i < n; i++) {
            DWQB_Shear_Line *e = &sh[i];
            DWQB_Line *l = e->line;
            if ((e->flags & DWQB_SHEAR_DONE) || !l || !l->result || !l->start || !l->end)
                continue;
            bool va = l->start->visit_flags & 0x2000, vb = l->end->visit_flags & 0x2000;
            // A cut line takes its level from the arrival node but hands nothing on, so the jump
            // at the cut stays at its far end instead of spreading round the cell.
            if (e->flags & DWQB_SHEAR_CUT) {
                DWQB_Node *arrive = (e->flags & DWQB_SHEAR_BACKWARD) ? l->start : l->end;
                if (arrive->visit_flags & 0x2000) {
                    Align_At(l->result, arrive, nullptr);
                    e->flags |= DWQB_SHEAR_DONE;
                    done++;
                    changed = true;
                }
                continue;
            }
            // With neither node known the line waits for a later round. With both known it is not
            // shifted and stays out of the count checked at the end.
            if (va == vb)
                continue;
            if (va)
                Align_At(l->result, l->start, l->end);
            else
                Align_At(l->result, l->end, l->start);
            e->flags |= DWQB_SHEAR_DONE;
            done++;
            changed = true;
        }
    }
    if (done != n)
        printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", done, n);
}

// Calls pre, then side for each line bordering the outline, then post; null callbacks are skipped.
// An outline is identified by its owner line together with bits 0x30 of the side flags. A zero
// from a callback ends the visit with 0, without the calls that would follow.
int _Visit_Outline_Sides(void **records, int count, const DWQB_Line *owner, unsigned side_flags,
                         const DWQB_Cell_Visitor *v) {
    if (v->pre && !v->pre(owner, side_flags, v->ctx))
        return 0;
    for (int i = 0; i < count; i++) {
        if (!records[i] || DWQB_Result_Kind(records[i]) == DWQB_RESULT_GROUP)
            continue;
        DWQB_Line *l = ((DWQB_Line_Result *)records[i])->line;
        if (!l)
            continue;
        // A line with both sides on this outline still gets a single side call.
        bool on = (l->left_outline == owner && (l->left_flags & 0x10000) &&
                   (l->left_flags & 0x30) == (side_flags & 0x30)) ||
                  (l->right_outline == owner && (l->right_flags & 0x10000) &&
                   (l->right_flags & 0x30) == (side_flags & 0x30));
        if (on && v->side && !v->side(l, owner, side_flags, v->ctx))
            return 0;
    }
    if (v->post && !v->post(owner, side_flags, v->ctx))
        return 0;
    return 1;
}

int _Visit_Group_Cells(DWQB_Group_Result *g, const DWQB_Cell_Visitor *v) {
    if (!g || !v)
        return 1;
    for (int i = 0; g->members && i < g->n_members; i++) {
        void *m = g->members[i];
        if (!m || DWQB_Result_Kind(m) == DWQB_RESULT_GROUP)
            continue;
        DWQB_Line *l = ((DWQB_Line_Result *)m)->line;
        if (!l)
            continue;
        // An outline is visited from the line that owns it, so lines that merely border it do not
        // start another visit.
        bool left = l->left_outline == l && (l->left_flags & 0x10000);
        bool right = l->right_outline == l && (l->right_flags & 0x10000);
        if (left && !_Visit_Outline_Sides(g->members, g->n_members, l, l->left_flags, v))
            return 0;
        // If both sides of the line lie on the same outline, the left visit has already covered
        // it.
        if (right && !(left && (l->left_flags & 0x30) == (l->right_flags & 0x30)) &&
            !_Visit_Outline_Sides(g->members, g->n_members, l, l->right_flags, v))
            return 0;
    }
    return 1;
}

int _Count_Line_Records(DWQB_Line *line, int, void *counter) {
    if (line && counter)
        (*(int *)counter)++;
    return 1;
}
