// Fill of the member check's tables from the computed section: 33 stress
// points per section line with their stress coefficients, and the plate part
// of every line for the c/t classification.
//
// Points of a station: 0 on the centre line, 1 on the left face (v = +1),
// 2 on the right face (v = -1), on both paths, so that the St Venant part of
// the torsion coefficient keeps the sign of the stress points.
#include <cmath>

#include "section/check_section_tables.h"
#include "section/dwqb_internal.h"
#include "section/line_geometry.h"
#include "section/stress_points.h"

namespace {
// Eleven stations per line with three points each give the 33 points, so n = 2 yields 22 stations
// and 66 points. The sine and cosine of the reference angle are stored here so that the stress
// pass need not compute them per load case.
void Header(int n) {
    Check_Section_Tables *t = &Check_Tables;
    const double *v = DWQB_Values.value;
    t->n_parts = n;
    t->n_stations = 11 * n;
    t->n_points = 33 * n;
    // Zero means not yet tested. The stress pass caches its finiteness verdict here as 1 or 2, so
    // without this reset a refilled table would keep the verdict of the previous section.
    t->off_plane_coefs = 0;
    t->ref_alpha = v[DWQB_V_PHI];
    t->ref_centroid[0] = v[DWQB_V_YC];
    t->ref_centroid[1] = v[DWQB_V_ZC];
    t->ref_shear_centre[0] = v[DWQB_V_YM];
    t->ref_shear_centre[1] = v[DWQB_V_ZM];
    t->cos_alpha = cos(v[DWQB_V_PHI]);
    t->sin_alpha = sin(v[DWQB_V_PHI]);
}

// A zero section value gives a zero coefficient, so the force concerned adds no stress instead of
// an infinity.
double Inverse(double x) {
    return x != 0 ? 1 / x : 0;
}

// Builds the points from the end nodes as a straight plate of constant thickness, and the
// coefficients from the flows already held in l->cl.
void Centre_Line_Line(int i, const DWQB_Line *l) {
    Check_Section_Tables *T = &Check_Tables;
    const DWQB_Section_Definition *d = &DWQB_Definition;
    const double *v = DWQB_Values.value;
    double inv_A = Inverse(v[DWQB_V_A]), inv_1 = Inverse(v[DWQB_V_I1]),
           inv_2 = Inverse(v[DWQB_V_I2]), inv_T = Inverse(v[DWQB_V_IT]);
    // The threshold acts on the magnitude, so a negative value beyond it is still inverted; below
    // it the bimoment coefficient is zero.
    double iw = v[DWQB_V_IW], inv_w = fabs(iw) > 1e-10 ? 1 / iw : 0;
    double phi = v[DWQB_V_PHI], cp = cos(phi), sp = sin(phi);
    double yc = v[DWQB_V_YC], zc = v[DWQB_V_ZC];
    double t = d->line_t[i], inv_t = t > 0 ? 1 / t : 0;
    T->line_torsion_flow[i] = l->cl.torsion_flow;
    T->line_omega[0][i] = l->cl.omega_a;
    T->line_omega[1][i] = l->cl.omega_b;
    // A negative node index stands for an end without a node, which is then placed at the origin.
    int a = d->line_start[i], b = d->line_end[i];
    double ya = a >= 0 ? d->node_y[a] : 0, za = a >= 0 ? d->node_z[a] : 0;
    double yb = b >= 0 ? d->node_y[b] : 0, zb = b >= 0 ? d->node_z[b] : 0;
    double dy = yb - ya, dz = zb - za, L = hypot(dy, dz);
    // (F, G) is the normal to the line, half the thickness long. From (0, 0) to (10, 0) with t = 2
    // it is (0, 1), so point 1 lies at z = +1 and point 2 at z = -1. For a zero length the three
    // points coincide.
    double F = L > 0 ? -(t / 2) * dz / L : 0, G = L > 0 ? (t / 2) * dy / L : 0;
    for (int k = 0; k < 11; k++) {
        int st = 11 * i + k;
        // The stored flows change sign here once, so the station flows and the shear coefficients
        // below agree.
        double qy = -l->cl.q_y[k], qz = -l->cl.q_z[k], qw = -l->cl.q_w[k];
        T->station_flow[0][st] = qy;
        T->station_flow[1][st] = qz;
        T->station_flow[2][st] = qw;
        double cy = ya + k * dy / 10, cz = za + k * dz / 10;
        double omega = l->cl.omega_a + k * (l->cl.omega_b - l->cl.omega_a) / 10;
        double tau_c = inv_t * l->cl.torsion_flow;
        for (int j = 0; j < 3; j++) {
            int p = 33 * i + 3 * k + j;
            double py = cy + (j == 1 ? F : j == 2 ? -F : 0);
            double pz = cz + (j == 1 ? G : j == 2 ? -G : 0);
            // Coordinates from the centroid, turned by phi into the principal axes, to match the
            // moments of inertia I1 and I2 used as divisors below.
            double u = cp * (py - yc) + sp * (pz - zc), w = cp * (pz - zc) - sp * (py - yc);
            T->point_y[p] = py;
            T->point_z[p] = pz;
            T->point_omega[p] = omega;
            T->point_t[p] = t;
            T->coef_N[p] = inv_A;
            T->coef_My[p] = w * inv_1;
            T->coef_Mz[p] = -u * inv_2;
            T->coef_B[p] = omega * inv_w;
            // A unit force along a turned axis has components (cp, sp) or (-sp, cp) in the section
            // axes, so the two flows combine with these weights. With phi = 0 this is simply qy /
            // t and qz / t.
            T->coef_Vy[p] = inv_t * (cp * qy + sp * qz);
            T->coef_Vz[p] = inv_t * (cp * qz - sp * qy);
            // The circulating flow gives the same stress across the thickness, while the St Venant
            // part is opposite on the two faces and zero on the centre line.
            T->coef_T[p] = tau_c + (j == 1 ? -t * inv_T : j == 2 ? t * inv_T : 0);
            T->coef_Tw[p] = inv_t * qw;
        }
    }
}

// Takes flows and stresses from the line's own evaluation functions and lets the thickness vary.
// It also writes the end omegas back into l->cl, so the model changes along with the tables.
void Outline_Line(int i, DWQB_Line *l) {
    Check_Section_Tables *T = &Check_Tables;
    const DWQB_Model *m = &DWQB_State;
    const DWQB_Line_Result *r = l->result;
    // Such lines keep zero coefficients for N, M_y and M_z, but still receive their shear, torsion
    // and warping values.
    bool no_normal = !r || r->kind == DWQB_RESULT_LINE_KIND1;
    double it_given = _DWQB_Given(DWQB_V_IT), iw_given = _DWQB_Given(DWQB_V_IW);
    // A given constant counts only when its flag is set and its value is positive; otherwise the
    // computed stress is used.
    bool given_it = (m->flag_word & DWQB_DEF_GIVEN_IT) && it_given > 0;
    bool given_iw = (m->flag_word & DWQB_DEF_GIVEN_IW) && iw_given > 0;
    for (int k = 0; k < 11; k++) {
        // Maps the stations to s = -1 at k = 0, 0 at k = 5 and +1 at k = 10.
        double s = 0.2 * k - 1;
        int st = 11 * i + k;
        double flow[5], stress[5], w[5] = {0, 0, 0, 0, 0}, wn[5] = {0, 0, 0, 0, 0};
        Get_DWQB_Line_Shear_Values(l, 1, flow, s, 0, 0);
        Get_DWQB_Line_Shear_Values(l, 1, stress, s, 0, 1);
        Get_DWQB_Line_Warping_Values(l, DWQB_POINT_SHEAR_CENTRE, w, s, 0, 0, 0);
        Get_DWQB_Line_Warping_Values(l, 0, wn, s, 0, 0, 1);
        T->station_flow[0][st] = flow[0];
        T->station_flow[1][st] = flow[1];
        T->station_flow[2][st] = w[3];
        // The table holds one torsion flow per line, taken at the start station.
        if (k == 0)
            T->line_torsion_flow[i] = flow[2];
        double omega = w[0];
        if (k == 0) {
            T->line_omega[0][i] = omega;
            l->cl.omega_a = omega;
        } else if (k == 10) {
            T->line_omega[1][i] = omega;
            l->cl.omega_b = omega;
        }
        // Linear between the ends: 8 and 12 give 10 at s = 0.
        double t = ((1 - s) * l->t_start + (1 + s) * l->t_end) / 2;
        double c_B = given_iw ? omega / iw_given : wn[0];
        double face = given_it ? t / it_given : stress[3];
        for (int j = 0; j < 3; j++) {
            int p = 33 * i + 3 * k + j;
            double py, pz, c[3] = {0, 0, 0};
            if (j == 0)
                Line_Centre_Point(&l->geometry, s, &py, &pz);
            else
                Get_DWQB_Line_Point(l, s, j == 1 ? 1 : -1, &py, &pz);
            if (!no_normal)
                Calc_DWQB_Normal_Stress_Coefficients(c, py, pz);
            T->point_y[p] = py;
            T->point_z[p] = pz;
            T->point_omega[p] = omega;
            T->point_t[p] = t;
            T->coef_N[p] = c[0];
            T->coef_My[p] = c[1];
            T->coef_Mz[p] = c[2];
            T->coef_B[p] = c_B;
            T->coef_Vy[p] = stress[0];
            T->coef_Vz[p] = stress[1];
            T->coef_T[p] = stress[2] + (j == 1 ? -face : j == 2 ? face : 0);
            T->coef_Tw[p] = wn[3];
        }
    }
}
} // namespace

// Returns 0, or 10 when there are no lines or an id is not found. The header is written before
// these tests, so after a failure the counts are already set while the points may be only partly
// filled.
int Fill_Check_Stress_Point_Table(void) {
    const DWQB_Model *m = &DWQB_State;
    int n = DWQB_Definition.n_lines;
    Header(n);
    if (!m->line_head)
        return 10;
    // Decided once for the whole section, so both kinds of line fill are not mixed in one table.
    bool outline = m->outline_path && m->root;
    for (int i = 0; i < n; i++) {
        DWQB_Line *l = Find_DWQB_Line(DWQB_Definition.line_id[i]);
        if (!l)
            return 10;
        if (outline)
            Outline_Line(i, l);
        else
            Centre_Line_Line(i, l);
    }
    return 0;
}

// Returns 0 or 11. An empty definition counts as success here, because it is tested before the
// line list.
int Fill_Check_Part_Table(void) {
    Check_Section_Tables *T = &Check_Tables;
    int n = DWQB_Definition.n_lines;
    if (n <= 0)
        return 0;
    if (!DWQB_State.line_head)
        return 11;
    for (int i = 0; i < n; i++) {
        // Set before the lookup and the switch, so a line that is passed over reads as not
        // classified. Its ends and shifts are not rewritten, and readers must test part_support
        // first.
        T->part_c_t[i] = 0;
        T->part_support[i] = PART_NOT_CLASSIFIED;
        const DWQB_Line *l = Find_DWQB_Line(DWQB_Definition.line_id[i]);
        if (!l)
            return 11;
        int kind;
        switch (l->part_kind) {
        case 1:
            kind = PART_OUTSTAND_FREE_AT_END;
            break;
        case 2:
            kind = PART_OUTSTAND_FREE_AT_START;
            break;
        case 3:
            kind = PART_INTERNAL;
            break;
        default:
            // Goes on to the next line of the section, past the assignments after the switch.
            continue;
        }
        T->part_support[i] = kind;
        T->part_c_t[i] = l->part_t != 0 ? fabs(l->part_c / l->part_t) : 0;
        T->part_ends[i][0] = 33 * l->part_first + (l->part_first_end ? 30 : 0);
        T->part_ends[i][1] = 33 * l->part_last + (l->part_last_end ? 30 : 0);
        T->part_end_shift[i][0] = l->part_fillet_first;
        T->part_end_shift[i][1] = l->part_fillet_last;
    }
    return 0;
}
