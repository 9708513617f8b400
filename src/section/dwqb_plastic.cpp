// The thin-walled model as a cross-section mask. Every line becomes an area with the true
// outline of its plate and a linear warping strain fitted to its warping ordinates; the
// closing step shifts and scales the fitted planes so that the mask's warping agrees with
// the engine's. The plastic limit states of that mask give the plastic moduli; a second
// mask with the caller's material serves the strain iteration. Both live in the model until
// it is cleared; a failed build is not retried before that.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/memory.h"
#include "material/steel_grades.h"
#include "section/dwqb_internal.h"
#include "section/dwqb_plastic.h"
#include "section/dwqb_switches.h"
#include "section/mask.h"
#include "section/mask_laws.h"
#include "section/mask_limit.h"
#include "section/mask_state.h"
#include "section/mask_values.h"

// Gate for the public mask getters. It is read anew on each request, so a mask built earlier is
// withheld, not deleted, while neither condition holds.
static bool Extended_Calculation(void) {
    return DWQB_Full_Values_Switch || (DWQB_Definition.flags & DWQB_DEF_OUTLINE_PATH);
}

// Deletes both masks together with their failure marks and the stored parameters, so the next
// request builds again. Mask pointers handed out before this call are invalid afterwards.
void _Delete_DWQB_Masks(void) {
    DWQB_Model *m = &DWQB_State;
    Delete_Mask((Cross_Section_Mask *)m->mask);
    Delete_Mask((Cross_Section_Mask *)m->plastic_mask);
    m->mask = m->plastic_mask = nullptr;
    m->mask_failed = m->plastic_mask_failed = 0;
    memset(m->mask_params, 0, sizeof m->mask_params);
}

int _New_Mask_Callback(DWQB_Group_Result *, void *holder) {
    DWQB_Mask_Holder *h = (DWQB_Mask_Holder *)holder;
    if (!h)
        return 0;
    h->mask = New_Mask(h->mask_counter + 1, 0);
    return h->mask ? 1 : 0;
}

// Turns one chord of the outline into a mask edge. The first chord of a line makes both end nodes;
// later ones use only their end point and start from h->previous, so chords must arrive in outline
// order. Mask lengths are the model's times 0.01: 30 becomes 0.3. A node or edge belongs to the
// mask once it is added; until then a failure must delete it here.
int _Mask_Outline_Callback(double y0, double z0, double y1, double z1, double, double,
                           void *holder) {
    DWQB_Mask_Holder *h = (DWQB_Mask_Holder *)holder;
    if (!h->first) {
        Mask_Node *n = New_Mask_Node(++h->node_counter, y0 * 0.01, z0 * 0.01);
        if (!n)
            return 0;
        if (!Add_Mask_Node(h->mask, n)) {
            Delete_Mask_Node(n);
            return 0;
        }
        h->first = h->previous = n;
    }
    Mask_Node *n = New_Mask_Node(++h->node_counter, y1 * 0.01, z1 * 0.01);
    if (!n)
        return 0;
    if (!Add_Mask_Node(h->mask, n)) {
        Delete_Mask_Node(n);
        return 0;
    }
    Mask_Edge *e = New_Mask_Edge(++h->edge_counter, h->previous, n, 0.0);
    if (!e)
        return 0;
    if (!Add_Mask_Edge(h->mask, e)) {
        Delete_Mask_Edge(e);
        return 0;
    }
    if (!Add_Group_Edge(h->group, e))
        return 0;
    h->previous = n;
    return 1;
}

// Least-squares plane of the line's warping about the shear centre.
static void Fit_Line_Warping(const DWQB_Line *line, DWQB_Mask_Holder *h, Group_Warping_Plane *out) {
    *out = Group_Warping_Plane{};
    const DWQB_Line_Result *r = line->result;
    const double *I = r->integrals;
    const double A = I[DWQB_I_A], Sy = I[DWQB_I_Y], Sz = I[DWQB_I_Z];
    // Normal equations of the fit w0 + wy*y + wz*z after w0 is eliminated; F is their determinant.
    // For a strip 10 long in y and 1 thick, centred at the origin, A = 10, c = 833.3, w = 8.33, e
    // = 0 and F = 6944. With F = 0 no plane is determined: out stays zero without the present
    // flag, and the sums are untouched.
    const double w = A * I[DWQB_I_ZZ] - Sz * Sz, c = A * I[DWQB_I_YY] - Sy * Sy;
    const double e = A * I[DWQB_I_YZ] - Sy * Sz;
    const double F = w * c - e * e;
    if (F == 0.0)
        return;
    const double y_M = h->y_M, z_M = h->z_M;
    // Constant term of the change of pole, chosen so that the correction vanishes at (pole_y,
    // pole_z). With y_M = z_M = 0 the warping stays as it is.
    const double K = y_M * r->pole_z - z_M * r->pole_y;
    const double Ac = I[DWQB_I_C_A], Cy = I[DWQB_I_C_Y], Cz = I[DWQB_I_C_Z];
    const double Cyy = I[DWQB_I_C_YY], Cyz = I[DWQB_I_C_YZ], Czz = I[DWQB_I_C_ZZ];
    const double P0 = I[DWQB_I_W], Py = I[DWQB_I_WY], Pz = I[DWQB_I_WZ], Pww = I[DWQB_I_WW];
    // omega_M = omega_P + K + z_M y - y_M z
    const double S0 = P0 + K * Ac + z_M * Cy - y_M * Cz;
    const double S_y = Py + K * Cy + z_M * Cyy - y_M * Cyz;
    const double S_z = Pz + K * Cz + z_M * Cyz - y_M * Czz;
    // Integral of omega_M squared, expanded term by term from the line above. It is the target
    // that the closing step scales the planes to.
    const double WW = Pww + 2.0 * (K * P0 + z_M * Py - y_M * Pz) + K * K * Ac + z_M * z_M * Cyy +
                      y_M * y_M * Czz + 2.0 * K * z_M * Cy - 2.0 * K * y_M * Cz -
                      2.0 * z_M * y_M * Cyz;
    const double U = A * S_y - Sy * S0, R = A * S_z - Sz * S0;
    const double wy = (w * U - e * R) / F, wz = (c * R - e * U) / F;
    const double w0 = A != 0.0 ? (S0 - Sy * wy - Sz * wz) / A : 0.0;
    const double Iyy = I[DWQB_I_YY], Iyz = I[DWQB_I_YZ], Izz = I[DWQB_I_ZZ];
    // Running totals over the lines, which must start at zero: [0] the warping squared, [1] the
    // fitted plane squared, [2] to [4] the plane times 1, y and z. They stay in model units, while
    // the plane written to out is scaled to mask units, 0.0001 for the constant and 0.01 for the
    // slopes.
    h->sums[0] += WW;
    h->sums[1] += w0 * w0 * A + wy * wy * Iyy + wz * wz * Izz + 2.0 * w0 * wy * Sy +
                  2.0 * w0 * wz * Sz + 2.0 * wy * wz * Iyz;
    h->sums[2] += w0 * A + wy * Sy + wz * Sz;
    h->sums[3] += w0 * Sy + wy * Iyy + wz * Iyz;
    h->sums[4] += w0 * Sz + wy * Iyz + wz * Izz;
    *out = Group_Warping_Plane{w0 * 0.0001, wy * 0.01, wz * 0.01, WARPING_PLANE_PRESENT};
}

// Makes one material and one area per line, both numbered by the line id, which
// Find_Mask_Group_Of_Line relies on. The section-begin callback must have created h->mask before.
// Each object is deleted here only if adding it failed; after that the mask owns it. A return of 0
// makes the whole build fail.
int _Mask_Area_From_DWQB_Line(DWQB_Line *line, int, void *holder) {
    DWQB_Mask_Holder *h = (DWQB_Mask_Holder *)holder;
    if (!line || !h)
        return 1;
    h->area_counter++;
    Stress_Strain_Line *material = New_Stress_Strain_Line(line->id, 2, "DWQB", h->curve);
    if (!material)
        return 0;
    if (!Add_Mask_Material(h->mask, material)) {
        Delete_Stress_Strain_Line(material);
        return 0;
    }
    Mask_Group *group = New_Mask_Area(line->id, material);
    if (!group)
        return 0;
    if (!Add_Mask_Group(h->mask, group)) {
        Delete_Mask_Group(group);
        return 0;
    }
    h->group = group;
    // Such a line keeps its area, so it can still be found by number, but gets neither edges nor a
    // warping plane.
    if (line->result && line->result->kind == DWQB_RESULT_LINE_KIND1)
        return 1;
    // A null first node makes the outline callback open a new ring, so neighbouring lines do not
    // share nodes.
    h->first = h->previous = nullptr;
    // The index order 0 to 9 runs round the outline, so it must be kept for the chords to join.
    // Slots not computed or of zero length are passed over. An arc with n_sub 4 is walked with 8
    // subdivisions.
    for (int k = 0; k < 10; k++) {
        const DWQB_Outline_Segment *seg = &line->segments[k];
        if (!Is_DWQB_Segment_Computed(seg))
            continue;
        if (!_Walk_DWQB_Outline_Segment(seg, 2 * seg->n_sub, _Mask_Outline_Callback, h))
            return 0;
    }
    // The callback makes a new node for every end point and never returns to the first one, so the
    // ring needs this last edge. If no segment was computed, first is still null and the area
    // stays without edges.
    if (h->first && h->previous) {
        Mask_Edge *e = New_Mask_Edge(++h->edge_counter, h->previous, h->first, 0.0);
        if (!e)
            return 0;
        if (!Add_Mask_Edge(h->mask, e)) {
            Delete_Mask_Edge(e);
            return 0;
        }
        if (!Add_Group_Edge(group, e))
            return 0;
    }
    Group_Warping_Plane plane = {};
    if (line->result)
        Fit_Line_Warping(line, h, &plane);
    Set_Group_Warping_Plane(group, &plane);
    return 1;
}

// Closing step, run after all lines have added to the sums. It adds one common plane to every
// active group so that the total warping and its moments with y and z vanish, then scales all
// planes to the warping square sum of the engine.
int _Mask_Warping_Callback(DWQB_Group_Result *section, void *holder) {
    DWQB_Mask_Holder *h = (DWQB_Mask_Holder *)holder;
    if (!section || !h || !h->mask)
        return 1;
    const double *I = section->integrals;
    const double M[3][3] = {{I[DWQB_I_A], I[DWQB_I_Y], I[DWQB_I_Z]},
                            {I[DWQB_I_Y], I[DWQB_I_YY], I[DWQB_I_YZ]},
                            {I[DWQB_I_Z], I[DWQB_I_YZ], I[DWQB_I_ZZ]}};
    const double r[3] = {h->sums[2], h->sums[3], h->sums[4]};
    auto det3 = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
               a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double D = det3(M);
    double c_fit = h->sums[1];
    const int groups = Count_Mask_Groups(h->mask);
    if (D != 0.0) {
        double x[3];
        for (int j = 0; j < 3; j++) {
            double Mj[3][3];
            memcpy(Mj, M, sizeof Mj);
            for (int i = 0; i < 3; i++)
                Mj[i][j] = -r[i];
            // Cramer's rule for M*x = -r: column j is replaced by the negated residuals. A zero
            // determinant skips the shift and leaves only the scaling.
            x[j] = det3(Mj) / D;
        }
        for (int i = 0; i < groups; i++) {
            Mask_Group *g = Get_Mask_Group(h->mask, i);
            if (!g || !Is_Warping_Plane_Active(&g->warping))
                continue;
            Group_Warping_Plane p = g->warping;
            p.eps0 += x[0] * 0.0001;
            p.ky += x[1] * 0.01;
            p.kz += x[2] * 0.01;
            Set_Group_Warping_Plane(g, &p);
        }
        // Adding the plane x changes the square sum by 2*r*x + x*M*x, and M*x = -r reduces this to
        // r*x. With A = 10, r[0] = 20 and x[0] = -2 a sum of 50 becomes 10.
        c_fit += r[0] * x[0] + r[1] * x[1] + r[2] * x[2];
    }
    const double b = h->sums[0];
    // No scaling when both sums already agree to 1e-8, nor when c_fit is negligible against b,
    // where the quotient would blow up. For b = 900 and c_fit = 400 the factor is 1.5. One factor
    // for all coefficients keeps the zero moments reached by the shift.
    if (std::fabs(c_fit - b) > 1e-8 * (std::fabs(b) + std::fabs(c_fit)) &&
        std::fabs(c_fit) > 1e-8 * std::fabs(b)) {
        const double s = std::sqrt(std::fabs(b / c_fit));
        for (int i = 0; i < groups; i++) {
            Mask_Group *g = Get_Mask_Group(h->mask, i);
            if (!g || !Is_Warping_Plane_Active(&g->warping))
                continue;
            Group_Warping_Plane p = g->warping;
            p.eps0 *= s;
            p.ky *= s;
            p.kz *= s;
            Set_Group_Warping_Plane(g, &p);
        }
    }
    return 1;
}

// Walks the model into a new finished mask of the material curve; null on failure.
static Cross_Section_Mask *Build_Model_Mask(const Stress_Strain_Parameters *curve) {
    DWQB_Model *m = &DWQB_State;
    const unsigned saved_mode = Get_Mask_Mode();
    // The warping bit is set only for the walk and Update_Mask; both exits put the caller's mode
    // back.
    Set_Mask_Mode(saved_mode | MASK_MODE_WARPING);
    DWQB_Mask_Holder holder = {};
    holder.curve = curve;
    // Without a shear centre record the holder keeps (0, 0), and the warping is then fitted
    // without a change of pole.
    if (m->shear_centre_rec) {
        holder.y_M = m->shear_centre_rec[DWQB_SC_YM];
        holder.z_M = m->shear_centre_rec[DWQB_SC_ZM];
    }
    DWQB_Visitor v = {};
    v.visit_section_begin = _New_Mask_Callback;
    v.visit_line = _Mask_Area_From_DWQB_Line;
    v.visit_section_end = _Mask_Warping_Callback;
    v.section_ctx = v.line_ctx = &holder;
    const int ok = Visit_DWQB_Model(&v);
    // A callback that fails midway leaves a partly filled mask in the holder, which must be
    // deleted here because nothing else refers to it.
    if (!ok || !holder.mask || !Update_Mask(holder.mask, 0)) {
        Delete_Mask(holder.mask);
        Set_Mask_Mode(saved_mode);
        return nullptr;
    }
    Set_Mask_Mode(saved_mode);
    return holder.mask;
}

// Searches the limit state for a unit load in the second component and writes the record. The
// caller must already have set the mask's local system to y, z and angle: here they are only
// recorded and used to turn the zero line back. If the search fails, the entries after the first
// three keep what the caller put there.
int _Calc_Mask_Limit_State(Cross_Section_Mask *mask, double *result, unsigned law_options,
                           double law_value, double h, double y, double z, double angle,
                           const double *saved_factors, int mode) {
    result[0] = y;
    result[1] = z;
    result[2] = angle;
    // The search runs with warping switched off in both the law options and the mask mode. Warping
    // comes back only to evaluate the resultants of the plane found.
    Law_Options options = {law_options & ~(unsigned)LAW_WARPING, law_value};
    Set_Mask_Law_Options(mask, &options);
    // The two modes differ in the third factor, 0 in mode 0 and 1 in mode 1; the fourth is 0 in
    // both.
    const double factors[2][4] = {{1.0, 1.0, 0.0, 0.0}, {1.0, 1.0, 1.0, 0.0}};
    Set_Resultant_Factors(factors[mode == 1 ? 1 : 0]);
    const unsigned saved_mode = Get_Mask_Mode();
    Set_Mask_Mode(saved_mode & ~(unsigned)MASK_MODE_WARPING);
    const double load[4] = {0.0, 1.0, 0.0, 0.0};
    const Mask_Search_Options search = {1e-6, 100};
    Mask_Limit_Result limit = {};
    int flags = 0;
    if (mode != 1) {
        // A start plane with some curvature: from kappa 0 the first method has no gradient.
        limit.plane = Polar_Strain_Plane{M_PI / 2, 0.0, 0.01, 0.0};
        flags = 1;
    }
    const int ok = Calc_Mask_Limit_State(mask, load, 1.0, &search, &limit, flags);
    if (ok) {
        double zero[3] = {0.0, 0.0, 0.0};
        Calc_Plane_Zero_Line(mask, &limit.plane, zero);
        result[DWQB_PL_LIMIT] = limit.load_factor * 1e6;
        // Turns the zero line point from the rotated local system into model coordinates. A local
        // point (0.1, 0) at angle pi/2 lands at (y, z + 10).
        const double c = std::cos(angle), s = std::sin(angle);
        result[4] = (zero[1] * c - zero[2] * s) * 100.0 + y;
        result[5] = (zero[1] * s + zero[2] * c) * 100.0 + z;
        result[6] = zero[0];
        result[7] = limit.plane.eps0;
        result[8] = limit.plane.kappa;
        Law_Options warping = {law_options | LAW_WARPING, law_value};
        Set_Mask_Law_Options(mask, &warping);
        Set_Resultant_Factors(nullptr);
        Set_Mask_Mode(saved_mode | MASK_MODE_WARPING);
        Mask_Resultants r = {};
        Calc_Mask_Resultants(mask, &limit.plane, 1.0, &r);
        // Dividing by the yield stress h gives section moduli; 1e6 and 1e8 are 100 to the third
        // and fourth power, for the change of length unit. My = 100 with h = 200000 gives 500. A
        // zero h leaves both entries alone.
        if (h != 0.0) {
            result[9] = r.My * 1e6 / h;
            result[10] = r.B * 1e8 / h;
        }
    }
    // Runs after a failed search too, so the mask and the global mode and factors never keep the
    // settings of the search.
    Set_Mask_Mode(saved_mode);
    Law_Options restore = {law_options, law_value};
    Set_Mask_Law_Options(mask, &restore);
    Set_Resultant_Factors(saved_factors);
    return ok ? 1 : 0;
}

static void Clear_Plastic_Record(double *r) {
    for (int i = 0; i < DWQB_PLASTIC_RECORD; i++)
        r[i] = 0.0;
    // The -1 marks a record without a limit state. It survives when there is no mask or the search
    // fails.
    r[DWQB_PL_LIMIT] = -1.0;
}

// One limit state (mode 0 or 1) about the axis; the mask's system, options and factors are
// as before afterwards.
static void Calc_Mask_Plastic_Value_At_Angle(Cross_Section_Mask *mask, double *result, double h,
                                             double y, double z, double angle, int mode) {
    Clear_Plastic_Record(result);
    // The search needs the mask in axes through (y, z) turned by angle, so the system is saved by
    // value and set back at the end. The result of the search is not returned; a failure shows
    // only in the record.
    const Mask_Local_System saved_system = mask->local;
    Set_Mask_Local_System(mask, 0.01 * y, 0.01 * z, angle, 0);
    Law_Options saved_options = {};
    Get_Mask_Law_Options(mask, &saved_options);
    double factors[4];
    const double *saved_factors = Get_Resultant_Factors(factors);
    _Calc_Mask_Limit_State(mask, result, saved_options.options, saved_options.value, h, y, z, angle,
                           saved_factors, mode);
    Set_Mask_Local_System_From(mask, &saved_system, 0);
}

// Fills result1 with mode 0 and result2 with mode 1. It returns 0 on every path, so success must
// be read from the DWQB_PL_LIMIT entries.
int Calc_Mask_Plastic_Values_At_Angle(Cross_Section_Mask *mask, double *result1, double *result2,
                                      double h, double y, double z, double angle) {
    Clear_Plastic_Record(result1);
    Clear_Plastic_Record(result2);
    if (!mask)
        return 0;
    Calc_Mask_Plastic_Value_At_Angle(mask, result1, h, y, z, angle, 0);
    Calc_Mask_Plastic_Value_At_Angle(mask, result2, h, y, z, angle, 1);
    return 0;
}

// The plastic mask of the current model, built on first use; null when it cannot be had.
static Cross_Section_Mask *Plastic_Mask(void) {
    if (!Extended_Calculation())
        return nullptr;
    DWQB_Model *m = &DWQB_State;
    if (m->plastic_mask_failed)
        return nullptr;
    Stress_Strain_Parameters *curve = (Stress_Strain_Parameters *)m->plastic_curve;
    static_assert(sizeof m->plastic_curve == sizeof(Stress_Strain_Parameters), "curve block");
    if (!m->plastic_mask) {
        if (!m->plastic_curve_made) {
            // Old-standard grade 5 at the thickness as the section holds it.
            const Steel_Grade *grade = Get_Steel_Grade(5);
            // The largest thickness is read from the section values, so these must be computed
            // before the first request. A yield stress of 240 gives f_yd = 218.18 and plastic_h =
            // 218182, the divisor of the moduli.
            const double f_yd = Get_Steel_Grade_fy(5, DWQB_Values.value[DWQB_V_T_MAX]) / 1.1;
            Make_Bilinear_Steel_Parameters(grade->E, f_yd, 150.0, f_yd / 150.0, curve);
            m->plastic_h = 1000.0 * f_yd;
            m->plastic_curve_made = 1;
        }
        m->plastic_mask = Build_Model_Mask(curve);
        // The mark stops every later call from walking the model again until the masks are
        // deleted.
        if (!m->plastic_mask) {
            m->plastic_mask_failed = 1;
            return nullptr;
        }
    }
    return (Cross_Section_Mask *)m->plastic_mask;
}

static void Plastic_Reference(double *y_c, double *z_c, double *phi) {
    // Without a section record the axes pass through the origin unrotated.
    const DWQB_Model *m = &DWQB_State;
    *y_c = *z_c = *phi = 0.0;
    if (m->section_rec) {
        *y_c = m->section_rec[DWQB_P_YC];
        *z_c = m->section_rec[DWQB_P_ZC];
        *phi = m->section_rec[DWQB_P_PHI];
    }
}

// Returns 1 once the mask exists, even if single searches fail. The records are cleared first, so
// a return of 0 also leaves defined values.
int Calc_DWQB_Plastic_Values(DWQB_Plastic_Values *values) {
    if (!values)
        return 0;
    for (int k = 0; k < 8; k++)
        Clear_Plastic_Record(values->record[k]);
    Cross_Section_Mask *mask = Plastic_Mask();
    if (!mask)
        return 0;
    const double h = DWQB_State.plastic_h;
    double y_c, z_c, phi;
    Plastic_Reference(&y_c, &z_c, &phi);
    // Axes y and z, then the two principal axes. Axis k fills record k with mode 0 and record k +
    // 4 with mode 1, so record 6 is mode 1 about phi.
    const double angles[4] = {0.0, 1.5707963267948966, phi, phi + 1.5707963267948966};
    for (int k = 0; k < 4; k++)
        Calc_Mask_Plastic_Values_At_Angle(mask, values->record[k], values->record[k + 4], h, y_c,
                                          z_c, angles[k]);
    return 1;
}

// Either pointer may be null. Both outputs are set to 0 before the mask is requested, and a failed
// search leaves a 0 as well, although the return value is then 1.
int Calc_DWQB_Plastic_Moduli(double *W_y, double *W_z) {
    double record[2][DWQB_PLASTIC_RECORD];
    for (auto &r : record)
        Clear_Plastic_Record(r);
    if (W_y)
        *W_y = 0.0;
    if (W_z)
        *W_z = 0.0;
    Cross_Section_Mask *mask = Plastic_Mask();
    if (!mask)
        return 0;
    const double h = DWQB_State.plastic_h;
    double y_c, z_c, phi;
    Plastic_Reference(&y_c, &z_c, &phi);
    // Only the first search mode about y and z: the other six searches of the full set
    // are not needed for the two moduli. The search about z (after the one about y, which
    // it does not change) only when W_z is asked for.
    const double angles[2] = {0.0, 1.5707963267948966};
    for (int k = 0; k < (W_z ? 2 : 1); k++)
        Calc_Mask_Plastic_Value_At_Angle(mask, record[k], h, y_c, z_c, angles[k], 0);
    if (W_y)
        *W_y = record[0][DWQB_PL_W];
    if (W_z)
        *W_z = record[1][DWQB_PL_W];
    return 1;
}

// Returns the mask for the five parameters and keeps it in the model, which stays its owner. A
// call with other parameters deletes the mask returned before.
Cross_Section_Mask *Get_DWQB_Strain_Iteration_Mask(const double *params) {
    if (!params || !Extended_Calculation())
        return nullptr;
    DWQB_Model *m = &DWQB_State;
    bool changed = false;
    for (int i = 0; i < 5; i++)
        if (std::fabs(params[i] - m->mask_params[i]) > 1e-8)
            changed = true;
    if (changed) {
        Delete_Mask((Cross_Section_Mask *)m->mask);
        m->mask = nullptr;
        m->mask_failed = 0;
        memcpy(m->mask_params, params, sizeof m->mask_params);
    } else if (m->mask_failed) {
        // Same parameters as the failed build, so it is not repeated. When neither mask nor mark
        // exists, as after a deletion, control falls through to a build even though nothing
        // changed.
        return nullptr;
    } else if (m->mask) {
        return (Cross_Section_Mask *)m->mask;
    }
    // A third parameter of zero or less selects 150. With params 24, 21000, 0 and 1 the curve gets
    // 210000, 240, 150 and 1 * 240 * 1000 / 150 = 1600.
    const double c = params[2] > 0.0 ? params[2] : 150.0;
    Stress_Strain_Parameters curve;
    Make_Bilinear_Steel_Parameters(10.0 * params[1], 10.0 * params[0], c,
                                   params[3] * (10.0 * params[0] * 1000.0 / c), &curve);
    Cross_Section_Mask *mask = Build_Model_Mask(&curve);
    if (!mask) {
        m->mask_failed = 1;
        return nullptr;
    }
    m->mask = mask;
    Law_Options options = {};
    Get_Mask_Law_Options(mask, &options);
    // The options are set once per build and stay right for the cached mask, because params[4]
    // takes part in the comparison above.
    if (params[4] > 0.0)
        options.options |= LAW_EXTEND;
    else
        options.options &= ~(unsigned)LAW_EXTEND;
    options.value = params[4];
    Set_Mask_Law_Options(mask, &options);
    return mask;
}

// Only looks up and never builds: null until Get_DWQB_Strain_Iteration_Mask has succeeded for the
// current model.
Cross_Section_Mask *Get_Current_Strain_Iteration_Mask(void) {
    const DWQB_Model *m = &DWQB_State;
    if (!Extended_Calculation() || m->mask_failed)
        return nullptr;
    return (Cross_Section_Mask *)m->mask;
}

Mask_Group *Find_Mask_Group_Of_Line(Cross_Section_Mask *mask, int line_id) {
    return mask ? Find_Mask_Group_By_Number(mask, line_id) : nullptr;
}

// ---------------------------------------------------------------------------
// Group array of the strain iteration

static void Sum_Array(TSG_Group_List *a, double *weight) {
    DWQB_Group_Resultants sum = {};
    *weight = 0.0;
    // Adds up the records about (y_ref, z_ref), which must be set before. Entries 0 to 3 of sums
    // take f_y, 4 to 7 f_z, 8 to 10 the moments and 11 the torsion; the last four stay 0.
    for (int i = 0; i < a->count; i++)
        _Sum_Group_Record_Resultants(&sum, weight, &a->items[i], a->y_ref, a->z_ref);
    for (int k = 0; k < 16; k++)
        a->sums[k] = 0.0;
    for (int k = 0; k < 4; k++) {
        a->sums[k] = sum.f_y[k];
        a->sums[4 + k] = sum.f_z[k];
    }
    for (int k = 0; k < 3; k++)
        a->sums[8 + k] = sum.moment[k];
    a->sums[11] = sum.torsion;
}

// Frees what the record points to, not the record itself, which may be an element of an array.
void Free_DWQB_TSG_Group_Record(TSG_Group *item) {
    if (item)
        _Free_Line_Group_Children(item);
}

int Init_DWQB_TSG_Group_Record(const DWQB_Line *line, TSG_Group *item) {
    if (!line || !item)
        return 0;
    // Overwrites the child pointers without freeing them, so a record already in use must go
    // through Free_DWQB_TSG_Group_Record first.
    memset(item, 0, sizeof *item);
    return _Build_Line_Group_Record(line, item);
}

void Free_DWQB_TSG_Group_Array(TSG_Group_List *a) {
    if (!a)
        return;
    // Runs to capacity rather than count, so records left by an interrupted fill are covered;
    // unused ones were zeroed at allocation. Header and items are one block and go with a single
    // free.
    for (int i = 0; i < a->capacity; i++)
        _Free_Line_Group_Children(&a->items[i]);
    Mem_Free(__FILE__, __LINE__, "group array", a);
}

// Counts the records in a first walk, gets room for them and fills them in a second. An array
// passed in is reused if large enough, otherwise replaced, so pointers into it do not survive the
// call. On a failed fill the array remains with the caller, who must still free it.
int Build_DWQB_TSG_Group_Array(TSG_Group_List **array, int minimum_count) {
    if (!array)
        return 0;
    int count = 0;
    DWQB_Visitor counter = {};
    counter.visit_line = _Count_Line_Records;
    counter.line_ctx = &count;
    Visit_DWQB_Model(&counter);
    const int needed = count > minimum_count ? count : minimum_count;
    TSG_Group_List *a = *array;
    if (a && a->capacity < needed) {
        Free_DWQB_TSG_Group_Array(a);
        a = *array = nullptr;
    }
    if (!a) {
        const size_t size =
            sizeof(TSG_Group_List) + (size_t)(needed > 0 ? needed : 1) * sizeof(TSG_Group);
        a = (TSG_Group_List *)Mem_Calloc(__FILE__, __LINE__, "group array", 1, size);
        if (!a)
            return 0;
        a->items = (TSG_Group *)(a + 1);
        a->capacity = needed;
        *array = a;
    } else {
        for (int i = 0; i < a->capacity; i++)
            _Free_Line_Group_Children(&a->items[i]);
        memset(a->items, 0, (size_t)a->capacity * sizeof(TSG_Group));
    }
    a->count = 0;
    DWQB_Visitor v = {};
    v.visit_line = _Line_Group_Record_Callback;
    v.line_ctx = a;
    if (!Visit_DWQB_Model(&v))
        return 0;
    const DWQB_Model *m = &DWQB_State;
    a->y_ref = m->shear_centre_rec ? m->shear_centre_rec[DWQB_SC_YM] : 0.0;
    a->z_ref = m->shear_centre_rec ? m->shear_centre_rec[DWQB_SC_ZM] : 0.0;
    a->section_kind = DWQB_Definition.n_cells;
    double w;
    Sum_Array(a, &w);
    const double *s = a->sums;
    // Entries 0, 1, 4 and 5 should form a unit matrix: each unit shear force gives 1 in its own
    // direction and 0 across. With s[0] = 0.98 and w = 50, k0 is 0.0004. The test on w prevents a
    // division by zero, and the sums are formed again after the correction.
    if (w > 0.0 && (std::fabs(1.0 - s[0]) > 1e-5 || std::fabs(s[1]) > 1e-5 ||
                    std::fabs(s[4]) > 1e-5 || std::fabs(1.0 - s[5]) > 1e-5)) {
        // The residual of the unit shear forces is spread over the lines by their areas.
        const double k0 = (1.0 - s[0]) / w, k1 = -s[1] / w, k4 = -s[4] / w, k5 = (1.0 - s[5]) / w;
        for (int i = 0; i < a->count; i++)
            _Add_Group_Record_Loads(&a->items[i], k0, k1, k4, k5);
        Sum_Array(a, &w);
    }
    return 1;
}

static int Compare_Line_Numbers(const void *a, const void *b) {
    // Reads the first four bytes of a record, so the line number must remain the first member of
    // TSG_Group. Comparing instead of subtracting avoids overflow.
    const int x = *(const int32_t *)a, y = *(const int32_t *)b;
    return x < y ? -1 : x > y ? 1 : 0;
}

// Sorts in place by line number, so pointers to single items refer to other records afterwards.
// The order of equal numbers is unspecified.
int Sort_DWQB_TSG_Group_Array(TSG_Group_List *a) {
    if (!a)
        return 0;
    if (a->count >= 2)
        qsort(a->items, (size_t)a->count, sizeof(TSG_Group), Compare_Line_Numbers);
    return a->count;
}
