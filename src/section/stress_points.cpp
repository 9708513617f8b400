// Stress points of the current section and the further look-ups of the
// computed section: absolute points and angles, line values in flow and stress
// form, the summary of the section values and the sampled extremes.
#include "section/stress_points.h"

#include <cmath>
#include <cstring>

#include "section/dwqb_internal.h"
#include "section/line_geometry.h"

namespace {
// Area, centroid, principal angle and moments of the current section: the
// outline path's section record, else the values of the centre-line path.
struct Basics {
    // Section_Basics fills this with positional initialisers, so the order of the fields is part
    // of its contract.
    double A, yc, zc, phi, i1, i2;
};

// Returned by value and read afresh from DWQB_State or DWQB_Values on each call, so nothing here
// can go stale after the section is recomputed.
Basics Section_Basics(void) {
    const double *rec = DWQB_State.section_rec;
    // Principal values given by the caller (a catalogue's) are those of the section: the
    // stresses must agree with them, not with the integration of the simplified model.
    if (rec && !(DWQB_State.flag_word & DWQB_DEF_GIVEN_PRINCIPAL))
        return {rec[DWQB_P_A],   rec[DWQB_P_YC], rec[DWQB_P_ZC],
                rec[DWQB_P_PHI], rec[DWQB_P_I1], rec[DWQB_P_I2]};
    // Reached in two cases: there is no section record, or there is one but the caller gave the
    // principal values.
    const double *v = DWQB_Values.value;
    return {v[DWQB_V_A], v[DWQB_V_YC], v[DWQB_V_ZC], v[DWQB_V_PHI], v[DWQB_V_I1], v[DWQB_V_I2]};
}

// Chosen separately from Section_Basics: the given-principal flag plays no part here, only the
// presence of the shear centre record.
void Shear_Centre(double *y, double *z) {
    const double *sc = DWQB_State.shear_centre_rec;
    *y = sc ? sc[DWQB_SC_YM] : DWQB_Values.value[DWQB_V_YM];
    *z = sc ? sc[DWQB_SC_ZM] : DWQB_Values.value[DWQB_V_ZM];
}

// The point made absolute by its kind; false for an unknown kind.
bool Absolute(int kind, double y, double z, double *oy, double *oz) {
    *oy = y;
    *oz = z;
    if (kind == DWQB_POINT_CENTROID) {
        // The input is an offset along the y and z axes from the centroid. With the centroid at
        // (50, 20), an input of (10, -5) becomes (60, 15).
        Basics b = Section_Basics();
        *oy += b.yc;
        *oz += b.zc;
    } else if (kind == DWQB_POINT_SHEAR_CENTRE) {
        double ym, zm;
        Shear_Centre(&ym, &zm);
        *oy += ym;
        *oz += zm;
    } else if (kind != DWQB_POINT_ABSOLUTE) {
        // The outputs already hold the unshifted y and z here, so a caller that ignores the result
        // works with the point as if it were absolute.
        return false;
    }
    return true;
}
} // namespace

// An unknown kind returns 0 but still writes the unshifted point; only null outputs leave the
// targets untouched.
int Get_DWQB_Absolute_Point(int kind, double y, double z, double *out_y, double *out_z) {
    if (!out_y || !out_z)
        return 0;
    double oy, oz;
    bool ok = Absolute(kind, y, z, &oy, &oz);
    *out_y = oy;
    *out_z = oz;
    return ok ? 1 : 0;
}

// Kind 1 measures beta from the principal axis and so adds phi. Any other kind passes beta
// through, and only 0 and 1 report success.
int Get_DWQB_Absolute_Angle(int kind, double beta, double *out) {
    if (!out)
        return 0;
    *out = beta + (kind == 1 ? Section_Basics().phi : 0);
    return kind == 0 || kind == 1 ? 1 : 0;
}

// Gives the factors that turn N, My and Mz into the normal stress at (y, z). The work is done in
// principal axes, where the two bending terms are uncoupled, and the moment factors are then
// turned to the axes the caller asked for. A zero area or moment of inertia drops its term instead
// of dividing by zero.
int _Calc_Normal_Stress_Coefficients(double y, double z, int p0_kind, double y0, double z0,
                                     int angle_kind, double beta, double *out) {
    if (!out)
        return 0;
    out[0] = out[1] = out[2] = 0;
    Basics b = Section_Basics();
    double py, pz;
    Absolute(p0_kind, y0, z0, &py, &pz);
    // Angle of the moment axes relative to the principal axes. With phi = 0.2 and beta = 0.5, kind
    // 1 gives 0.5 and kind 0 gives 0.3.
    double bp = (angle_kind == 1 ? beta + b.phi : beta) - b.phi;
    // Both the stress point and P0 are taken relative to the centroid, so a P0 at the centroid
    // contributes nothing and leaves cN at 1 / A.
    double d0y = py - b.yc, d0z = pz - b.zc, dy = y - b.yc, dz = z - b.zc;
    double u0 = d0y, v0 = d0z, u = dy, v = dz;
    // Rotation by phi into principal coordinates; u goes with i2 and v with i1 below.
    if (b.phi != 0) {
        double c = cos(b.phi), s = sin(b.phi);
        u0 = d0y * c + d0z * s;
        v0 = d0z * c - d0y * s;
        u = dy * c + dz * s;
        v = dz * c - dy * s;
    }
    double cN = b.A != 0 ? 1 / b.A : 0, cMy = 0, cMz = 0;
    if (b.i1 != 0) {
        cMy = v / b.i1;
        cN -= v0 * cMy;
    }
    if (b.i2 != 0) {
        cMz = -u / b.i2;
        cN += u0 * cMz;
    }
    // This must come after the cN terms, which need the moment factors still in principal axes.
    // For kind 0 with beta = 0, bp is -phi, which turns the factors back to the y and z axes.
    if (bp != 0) {
        double c = cos(bp), s = sin(bp);
        double my = cMy * c + cMz * s, mz = cMz * c - cMy * s;
        cMy = my;
        cMz = mz;
    }
    out[0] = cN;
    out[1] = cMy;
    out[2] = cMz;
    return 1;
}

// Prepares a point once so that Calc_DWQB_Stress_Point_Stresses can evaluate many sets of forces
// by plain multiplication. The inputs are stored beside the derived coefficients, and the
// coefficients depend on the section as it stands now: after a recomputation the point has to be
// initialised again.
int Init_DWQB_Stress_Point(int line_id, double y, double z, int flags, int p0_kind, double y0,
                           double z0, int angle_kind, double beta, int p1_kind, double y1,
                           double z1, DWQB_Stress_Point *p) {
    if (!p)
        return 0;
    DWQB_Line *l = Find_DWQB_Line(line_id);
    // Coefficients skipped further down, by flag, by line kind or for want of results, stay zero
    // and so add nothing to the stresses.
    memset(p, 0, sizeof *p);
    p->flags = flags;
    p->line_id = line_id;
    p->y = y;
    p->z = z;
    p->p0_kind = p0_kind;
    p->angle_kind = angle_kind;
    p->p1_kind = p1_kind;
    p->y0 = y0;
    p->z0 = z0;
    p->beta = beta;
    p->y1 = y1;
    p->z1 = z1;
    Absolute(p0_kind, y0, z0, &p->y0_abs, &p->z0_abs);
    Absolute(p1_kind, y1, z1, &p->y1_abs, &p->z1_abs);
    // Without a line, only the inputs and absolute points are filled in. That counts as success
    // only if the three low flag bits are all set.
    if (!l)
        return (flags & 0x7) == 0x7 ? 1 : 0;
    // Where results exist, their kind decides whether the line carries normal stress; the kind of
    // the line itself is only the fallback.
    const DWQB_Line_Result *r = l->result;
    // Lines of kind 1 carry no normal stress.
    bool kind1 = r ? r->kind == DWQB_RESULT_LINE_KIND1 : l->kind == 1;
    if (!(flags & DWQB_SP_NO_NORMAL) && !kind1) {
        double c[3];
        _Calc_Normal_Stress_Coefficients(y, z, p0_kind, y0, z0, angle_kind, beta, c);
        p->c_N = c[0];
        p->c_My = c[1];
        p->c_Mz = c[2];
    }
    // Both shear and warping need the position on the line, so this is skipped only when both are
    // switched off.
    if ((flags & (DWQB_SP_NO_SHEAR | DWQB_SP_NO_WARPING)) !=
        (DWQB_SP_NO_SHEAR | DWQB_SP_NO_WARPING)) {
        Line_Local_Coords(y, z, &l->geometry, &p->s, &p->v);
        // A point off the plate is pulled back to its face across the thickness; s is not limited
        // in the same way.
        p->v = fmax(-1.0, fmin(1.0, p->v));
        // Linear thickness from t_start at s = -1 to t_end at s = 1. With 10 and 20, s = 0.5 gives
        // (1.5 * 20 + 0.5 * 10) / 2 = 17.5.
        p->t = ((1 + p->s) * l->t_end + (1 - p->s) * l->t_start) / 2;
        p->inv_t = p->t != 0 ? 1 / p->t : 0;
    }
    // The centre-line path keeps no line results: no shear or warping values.
    if (!r)
        return 1;
    int def_flags = DWQB_State.flag_word;
    if (!(flags & DWQB_SP_NO_SHEAR)) {
        double v[5];
        Get_DWQB_Line_Shear_Values(l, angle_kind == 1 ? 1 : 0, v, p->s, beta, 1);
        p->c_Vy = v[0];
        p->c_Vz = v[1];
        // The torsion factor varies linearly with v across the thickness, and at v = 0 only v[2]
        // remains. A given torsion constant replaces the slope v[3] by t / It: t = 10 and It =
        // 5000 take off 0.002 at v = 1.
        double it_given = _DWQB_Given(DWQB_V_IT);
        if ((def_flags & DWQB_DEF_GIVEN_IT) && it_given > 0)
            p->c_T = v[2] - p->v * p->t / it_given;
        else
            p->c_T = v[2] - p->v * v[3];
    }
    if (!(flags & DWQB_SP_NO_WARPING)) {
        // Two separate look-ups: the stress form with pole kind 0 supplies c_B and c_Tw, while the
        // other form about P1 supplies only omega. Changing P1 therefore leaves the stress
        // coefficients alone.
        double w[5] = {0, 0, 0, 0, 0};
        Get_DWQB_Line_Warping_Values(l, 0, w, p->s, 0, 0, 1);
        p->c_B = w[0];
        p->c_Tw = w[3];
        double o[5] = {0, 0, 0, 0, 0};
        Get_DWQB_Line_Warping_Values(l, p1_kind, o, p->s, y1, z1, 0);
        p->omega = o[0];
        // A given warping constant: the bimoment stress of the ordinate about
        // the shear centre, whatever pole P1 names.
        double iw_given = _DWQB_Given(DWQB_V_IW);
        // The factor swaps the computed constant for the given one: 2000 computed and 2500 given
        // scale c_B by 0.8. With no positive computed constant there is nothing to scale from, and
        // c_B becomes 0.
        const double *sc = DWQB_State.shear_centre_rec;
        if ((def_flags & DWQB_DEF_GIVEN_IW) && iw_given > 0)
            p->c_B = sc && sc[DWQB_SC_IW] > 0 ? p->c_B * sc[DWQB_SC_IW] / iw_given : 0;
    }
    return 1;
}

// The forces in f are ordered N, My, Mz, Vy, Vz, T, B, Tw, matching the coefficients; out receives
// the normal, shear and equivalent stress. The flags are tested again, so entries of f belonging
// to a switched-off group are not read.
int Calc_DWQB_Stress_Point_Stresses(const DWQB_Stress_Point *p, const double *f, double *out) {
    if (out)
        out[0] = out[1] = out[2] = 0;
    if (!p || !f || !out)
        return 0;
    double sigma = 0, tau = 0;
    if (!(p->flags & DWQB_SP_NO_NORMAL))
        sigma = p->c_N * f[0] + p->c_My * f[1] + p->c_Mz * f[2];
    if (!(p->flags & DWQB_SP_NO_SHEAR))
        tau = p->c_Vy * f[3] + p->c_Vz * f[4] + p->c_T * f[5];
    if (!(p->flags & DWQB_SP_NO_WARPING)) {
        sigma += p->c_B * f[6];
        tau += p->c_Tw * f[7];
    }
    out[0] = sigma;
    out[1] = tau;
    // Von Mises equivalent stress: sigma = 100 and tau = 50 give sqrt(10000 + 7500), about 132.3.
    out[2] = sqrt(sigma * sigma + 3 * tau * tau);
    return 1;
}

// out must hold five values and is cleared before the line is checked, so a null line leaves
// zeros. The final 0 selects the flow form.
int Get_DWQB_Line_Shear_Flows(const DWQB_Line *line, double s, double beta, int angle_kind,
                              double *out) {
    if (out)
        memset(out, 0, 5 * sizeof(double));
    if (!line || !out)
        return 0;
    return Get_DWQB_Line_Shear_Values(line, angle_kind == 1 ? 1 : 0, out, s, beta, 0);
}

// Same look-up as for the flows with the final argument 1, the form from which
// Init_DWQB_Stress_Point takes its shear coefficients.
int Get_DWQB_Line_Shear_Stresses(const DWQB_Line *line, double s, double beta, int angle_kind,
                                 double *out) {
    if (out)
        memset(out, 0, 5 * sizeof(double));
    if (!line || !out)
        return 0;
    return Get_DWQB_Line_Shear_Values(line, angle_kind == 1 ? 1 : 0, out, s, beta, 1);
}

int Get_DWQB_Line_Warping(const DWQB_Line *line, double s, int pole_kind, double y_p, double z_p,
                          double *out) {
    if (out)
        memset(out, 0, 5 * sizeof(double));
    if (!line || !out)
        return 0;
    return Get_DWQB_Line_Warping_Values(line, pole_kind, out, s, y_p, z_p, 0);
}

// The pole is fixed at kind 0 with no offset, the same call that supplies c_B and c_Tw of a stress
// point.
int Get_DWQB_Line_Warping_Stresses(const DWQB_Line *line, double s, double *out) {
    if (out)
        memset(out, 0, 5 * sizeof(double));
    if (!line || !out)
        return 0;
    return Get_DWQB_Line_Warping_Values(line, 0, out, s, 0, 0, 1);
}

// Needs the root group, the section record and the shear centre record; if one is absent the
// result is 0 and the summary is all zeros. Unlike Section_Basics it neither falls back to
// DWQB_Values nor looks at the given-value flags, so it reports the computed section.
int Get_DWQB_Section_Summary(DWQB_Section_Summary *out) {
    if (!out)
        return 0;
    memset(out, 0, sizeof *out);
    const DWQB_Model *m = &DWQB_State;
    const DWQB_Group_Result *root = m->root;
    const double *rec = m->section_rec, *sc = m->shear_centre_rec;
    if (!root || !rec || !sc)
        return 0;
    const double *in = root->integrals;
    // Magnitude only, because distances to the lower edges are negative. A zero distance yields 0,
    // which then also becomes the smaller modulus in the fmin calls below.
    auto ratio = [](double a, double b) { return b != 0 ? fabs(a / b) : 0.0; };
    // The absolute value matters for I_yz, which can be negative. Areas up to 0.001 in magnitude
    // give a radius of 0.
    auto root_of = [](double a, double A) { return fabs(A) > 0.001 ? sqrt(fabs(a / A)) : 0.0; };
    out->n_parts = root->n_members;
    out->n_cells = root->n_cells;
    out->y_min = in[DWQB_I_Y_MIN];
    out->y_max = in[DWQB_I_Y_MAX];
    out->z_min = in[DWQB_I_Z_MIN];
    out->z_max = in[DWQB_I_Z_MAX];
    out->dy_min = rec[DWQB_S_DY_MIN];
    out->dy_max = rec[DWQB_S_DY_MAX];
    out->dz_min = rec[DWQB_S_DZ_MIN];
    out->dz_max = rec[DWQB_S_DZ_MAX];
    out->u_min = rec[DWQB_S_U_MIN];
    out->u_max = rec[DWQB_S_U_MAX];
    out->v_min = rec[DWQB_S_V_MIN];
    out->v_max = rec[DWQB_S_V_MAX];
    out->width_y = out->y_max - out->y_min;
    out->width_z = out->z_max - out->z_min;
    out->width_u = out->u_max - out->u_min;
    out->width_v = out->v_max - out->v_min;
    out->t_min = in[DWQB_I_T_MIN];
    out->t_max = in[DWQB_I_T_MAX];
    out->perimeter_outer = in[DWQB_I_PERIM_OUTER];
    out->perimeter_inner = in[DWQB_I_PERIM_INNER];
    out->perimeter = out->perimeter_outer + out->perimeter_inner;
    double A = rec[DWQB_P_A], yc = rec[DWQB_P_YC], zc = rec[DWQB_P_ZC], phi = rec[DWQB_P_PHI];
    out->A = A;
    out->y_c = yc;
    out->z_c = zc;
    out->phi = phi;
    out->zz0 = rec[DWQB_P_ZZ];
    out->yy0 = rec[DWQB_P_YY];
    out->yz0 = rec[DWQB_P_YZ];
    out->I_y = rec[DWQB_P_IY];
    out->I_z = rec[DWQB_P_IZ];
    out->I_yz = rec[DWQB_P_IYZ];
    out->r_y = root_of(out->I_y, A);
    out->r_z = root_of(out->I_z, A);
    out->r_yz = root_of(out->I_yz, A);
    // The extents are absolute, so the centroid is subtracted first. I_y = 8000 with edges at +100
    // and -80 gives 80 and 100, and W_y takes the smaller, 80.
    out->W_y_zmax = ratio(out->I_y, out->z_max - zc);
    out->W_y_zmin = ratio(out->I_y, out->z_min - zc);
    out->W_z_ymax = ratio(out->I_z, out->y_max - yc);
    out->W_z_ymin = ratio(out->I_z, out->y_min - yc);
    out->W_y = fmin(out->W_y_zmax, out->W_y_zmin);
    out->W_z = fmin(out->W_z_ymax, out->W_z_ymin);
    double i1 = rec[DWQB_P_I1], i2 = rec[DWQB_P_I2];
    double ym = sc[DWQB_SC_YM], zm = sc[DWQB_SC_ZM];
    double c = cos(phi), s = sin(phi);
    // Shear centre relative to the centroid, rotated into principal axes. The rotation keeps its
    // length, so I_pM below is the parallel-axis shift of I_p by A times the squared distance.
    double um = c * (ym - yc) + s * (zm - zc), vm = c * (zm - zc) - s * (ym - yc);
    out->I_1 = i1;
    out->I_2 = i2;
    out->I_p = i1 + i2;
    out->I_pM = i1 + i2 + A * (um * um + vm * vm);
    out->r_1 = root_of(i1, A);
    out->r_2 = root_of(i2, A);
    out->r_p = root_of(i1 + i2, A);
    // The u and v extents serve directly as distances, without the centroid subtraction needed for
    // y and z.
    out->W_1_vmax = ratio(i1, out->v_max);
    out->W_1_vmin = ratio(i1, out->v_min);
    out->W_2_umax = ratio(i2, out->u_max);
    out->W_2_umin = ratio(i2, out->u_min);
    out->W_1 = fmin(out->W_1_vmax, out->W_1_vmin);
    out->W_2 = fmin(out->W_2_umax, out->W_2_umin);
    out->y_M = ym;
    out->z_M = zm;
    out->dy_M = ym - yc;
    out->dz_M = zm - zc;
    out->u_M = um;
    out->v_M = vm;
    double iw = sc[DWQB_SC_IW];
    out->I_w_centroid = sc[DWQB_SC_SUM];
    out->I_w = iw;
    out->r_w = out->I_pM != 0 ? sqrt(fabs(iw / out->I_pM)) : 0;
    out->I_zw = sc[DWQB_SC_U];
    out->I_yw = sc[DWQB_SC_V];
    out->w_min = sc[DWQB_SC_OMEGA_MIN];
    out->w_max = sc[DWQB_SC_OMEGA_MAX];
    out->W_w_min = ratio(iw, out->w_min);
    out->W_w_max = ratio(iw, out->w_max);
    out->W_w = fmin(out->W_w_min, out->W_w_max);
    out->I_T_open = in[DWQB_I_IT_OPEN];
    out->I_T_cells = in[DWQB_I_IT_CELLS];
    out->I_T = out->I_T_open + out->I_T_cells;
    double ky = in[DWQB_I_SHEAR_11], kz = in[DWQB_I_SHEAR_22], kyz = in[DWQB_I_SHEAR_12];
    out->k_y = ky;
    out->k_z = kz;
    out->k_yz = kyz;
    // A shear coefficient of zero would divide by zero; the full area is used instead.
    out->A_y = ky != 0 ? A / ky : A;
    out->A_z = kz != 0 ? A / kz : A;
    // Tensor rotation of the shear coefficients by phi. The sum k_1 + k_2 stays equal to k_y +
    // k_z, and phi = 0 returns k_y and k_z unchanged.
    out->k_1 = ky * c * c + kz * s * s + 2 * kyz * s * c;
    out->k_2 = ky * s * s + kz * c * c - 2 * kyz * s * c;
    out->A_1 = out->k_1 != 0 ? A / out->k_1 : A;
    out->A_2 = out->k_2 != 0 ? A / out->k_2 : A;
    out->i_pM = fabs(A) > 0.001 ? sqrt(fabs(out->I_pM / A)) : 0;
    out->wagner_u = rec[DWQB_S_WAGNER_2] - 2 * um;
    out->wagner_v = rec[DWQB_S_WAGNER_1] - 2 * vm;
    out->wagner_w = sc[DWQB_SC_WAGNER];
    return 1;
}

namespace {
// Running minimum and maximum for up to five columns. One flag serves all columns, so each Add on
// an object must pass the same n; a column first seen later would be compared with the initial 0.
struct Range_5 {
    bool first = true;
    double lo[5] = {}, hi[5] = {};
    void Add(const double *v, int n) {
        for (int k = 0; k < n; k++) {
            if (first) {
                lo[k] = hi[k] = v[k];
            } else {
                lo[k] = fmin(lo[k], v[k]);
                hi[k] = fmax(hi[k], v[k]);
            }
        }
        first = false;
    }
    // Either target may be null. If nothing was added, the zeros from the initialisers come out.
    void Out(double *least, double *greatest, int n) const {
        for (int k = 0; k < n; k++) {
            if (least)
                least[k] = lo[k];
            if (greatest)
                greatest[k] = hi[k];
        }
    }
};
} // namespace

// Ranges of the three normal stress coefficients over the outline, not of a stress under given
// forces. Each column is tracked on its own, so least[0] and least[1] may come from different
// points. With no computed segment the result is still 1, with zeros.
int Calc_DWQB_Outline_Stress_Extremes(int p0_kind, double y0, double z0, int angle_kind,
                                      double beta, double *least, double *greatest) {
    Range_5 r;
    for (DWQB_Line *l = DWQB_State.line_head; l; l = l->next) {
        if (l->kind == 1)
            continue;
        for (int i = 0; i < 10; i++) {
            const DWQB_Outline_Segment *seg = &l->segments[i];
            if (!Is_DWQB_Segment_Computed(seg))
                continue;
            // The coefficients are linear in y and z, so a straight segment reaches its extremes
            // at its two ends and one step is enough. An arc is sampled: n_sub = 4 visits -1,
            // -0.5, 0, 0.5 and 1, and a peak between samples is missed.
            int n = (seg->flags & DWQB_SEG_ARC) ? (seg->n_sub > 1 ? seg->n_sub : 1) : 1;
            for (int k = 0; k <= n; k++) {
                double y, z, c[3];
                Get_DWQB_Outline_Points(-1 + 2.0 * k / n, seg, &y, &z);
                _Calc_Normal_Stress_Coefficients(y, z, p0_kind, y0, z0, angle_kind, beta, c);
                r.Add(c, 3);
            }
        }
    }
    r.Out(least, greatest, 3);
    return 1;
}

// Mind the argument order of the call: beta sits between least and greatest there. The closing 0
// or 1 is all that separates this from the stress variant.
int Calc_DWQB_Shear_Flow_Extremes(int angle_kind, double beta, int n, double *least,
                                  double *greatest) {
    return Get_DWQB_Shear_Extremes(angle_kind, n, least, beta, greatest, 0);
}

int Calc_DWQB_Shear_Stress_Extremes(int angle_kind, double beta, int n, double *least,
                                    double *greatest) {
    return Get_DWQB_Shear_Extremes(angle_kind, n, least, beta, greatest, 1);
}

// Samples each line that has a result at n evenly spaced positions, both ends included, and keeps
// the range of all five values. least and greatest, where given, must hold five entries.
static int Warping_Extremes(int kind, int n, double *least, double *greatest, int normalised) {
    Range_5 r;
    // Fewer than two samples would make n - 1 zero or negative in the position formula. The
    // fallback of 11 gives steps of 0.2 from -1 to 1.
    if (n < 2)
        n = 11;
    for (DWQB_Line *l = DWQB_State.line_head; l; l = l->next) {
        if (!l->result)
            continue;
        for (int i = 0; i < n; i++) {
            double v[5] = {0, 0, 0, 0, 0};
            Get_DWQB_Line_Warping_Values(l, kind, v, -1 + 2.0 * i / (n - 1), 0, 0, normalised);
            r.Add(v, 5);
        }
    }
    r.Out(least, greatest, 5);
    return 1;
}

int Calc_DWQB_Warping_Flow_Extremes(int kind, int n, double *least, double *greatest) {
    return Warping_Extremes(kind, n, least, greatest, 0);
}

int Calc_DWQB_Warping_Stress_Extremes(int kind, int n, double *least, double *greatest) {
    return Warping_Extremes(kind, n, least, greatest, 1);
}

// Reads the values stored with the centre line and does not ask for a line result. An unknown id
// returns 0 and leaves the outputs unwritten.
int Get_DWQB_Line_Warping_Ends(int id, double *out_a, double *out_b) {
    const DWQB_Line *l = Find_DWQB_Line(id);
    if (!l)
        return 0;
    if (out_a)
        *out_a = l->cl.omega_a;
    if (out_b)
        *out_b = l->cl.omega_b;
    return 1;
}

// Copies the plate part data already stored on the line; nothing is calculated here. Each output
// may be null, and an unknown id leaves them all untouched.
int Get_DWQB_Line_Plate_Part(int id, int *kind, int *first, int *last, int *first_end,
                             int *last_end, double *fillet_first, double *fillet_last, double *c,
                             double *t) {
    const DWQB_Line *l = Find_DWQB_Line(id);
    if (!l)
        return 0;
    if (kind)
        *kind = l->part_kind;
    if (first)
        *first = l->part_first;
    if (last)
        *last = l->part_last;
    if (first_end)
        *first_end = l->part_first_end;
    if (last_end)
        *last_end = l->part_last_end;
    if (fillet_first)
        *fillet_first = l->part_fillet_first;
    if (fillet_last)
        *fillet_last = l->part_fillet_last;
    if (c)
        *c = l->part_c;
    if (t)
        *t = l->part_t;
    return 1;
}
