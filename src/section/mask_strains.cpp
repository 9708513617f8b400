// Strain extremes, strain utilisation and ultimate strain states of the mask. The strain
// of a group is that of the resultant integration, except that the lines' own initial
// strains count only with state bit 0x4000.
#include "section/mask_strains.h"

#include "section/mask_hull.h"
#include "section/mask_internal.h"
#include "section/mask_laws.h"
#include "section/mask_state.h"

#include <cmath>

namespace {

int Line_Type(const Mask_Group *group) {
    return group && group->material ? (int)(group->material->type_word & SSL_TYPE_MASK) : 0;
}

// Smallest and largest strain of one group with their u; 0 when the group has no range.
int Group_Range(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane, const Mask_Group *group,
                double *e1, double *u1, double *e2, double *u2) {
    // The frame has to be left again on each path after this call, so a group without a range
    // still runs through to the common exit.
    Group_Frame frame;
    _Enter_Group_Frame(mask, group->material, plane, group,
                       (mask->state & MASK_OWN_PLANES_IN_LIMITS) != 0, &frame);
    double lo, hi;
    const int ok = Get_Group_Coordinate_Range(group, &lo, &hi);
    if (ok) {
        *e1 = frame.S.eps0 + frame.S.kappa * lo;
        *e2 = frame.S.eps0 + frame.S.kappa * hi;
        *u1 = lo;
        *u2 = hi;
        // Strain is linear in u, so the ends of the range hold both extremes, and a negative kappa
        // reverses them. With eps0 = 0.001, kappa = -0.01 and u from -0.1 to 0.3 the ends read
        // 0.002 and -0.002; the swap makes -0.002 at u = 0.3 the minimum.
        if (*e1 > *e2) {
            double t = *e1;
            *e1 = *e2;
            *e2 = t;
            t = *u1;
            *u1 = *u2;
            *u2 = t;
        }
    }
    _Leave_Group_Frame(mask, &frame);
    return ok;
}

// Turns the mask by the plane's angle; the turned plane reads {0, eps0, kappa, w}.
struct Turned_Mask {
    Cross_Section_Mask *mask;
    Mask_Local_System saved;
    bool turned;
    Polar_Strain_Plane plane;

    // The turn lasts as long as the object, so work with the turned plane has to stay inside its
    // scope. theta is 0 in that plane because local.phi now carries it.
    Turned_Mask(Cross_Section_Mask *m, const Polar_Strain_Plane *p)
        : mask(m), saved(m->local), turned(p->theta != 0.), plane{0., p->eps0, p->kappa, p->w} {
        if (turned)
            mask->local.phi += p->theta;
        // Runs even without a turn, so that node coordinates and strain limits read afterwards are
        // current.
        Update_Mask(mask, 0);
    }
    ~Turned_Mask() {
        if (turned)
            mask->local = saved;
    }
};

// Reference fibres u_A, u_1, u_2 of a direction.
int Reference_Fibres(Cross_Section_Mask *mask, double angle, double *uA, double *u1, double *u2) {
    // With eps0 = 0 and kappa = 1 the strain equals the coordinate along the direction, so the
    // extremes come back as fibre positions. If one material type is absent, the other's values
    // take its place.
    const Polar_Strain_Plane unit = {angle, 0., 1., 0.};
    Strain_Extremes e;
    if (!_Mask_Strain_Extremes(mask, &unit, &e))
        return 0;
    *uA = e.v[1];
    *u1 = e.v[2];
    *u2 = e.v[4];
    return 1;
}

// The plane of a state from the fixed strain domains.
int Domain_Plane(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                 Polar_Strain_Plane *out) {
    double uA, u1, u2;
    if (!Reference_Fibres(mask, state->angle, &uA, &u1, &u2))
        return 0;
    // Read after Reference_Fibres, because the Update_Mask call inside it recomputes stale limits.
    const double ecu = mask->limits[0], ec2 = mask->limits[1], esp = mask->limits[3];
    double t = state->t;
    double eA, eB, uB;
    if (t <= 5.) {
        if (t < 0.)
            t = 0.;
        // The edge goes from ec2 to ecu while the strain at u1 goes from ec2 to 0. With ec2 =
        // -0.002, ecu = -0.0035 and t = 2.5, eA = -0.00275 and eB = -0.001.
        eA = ec2 + 0.2 * t * (ecu - ec2);
        eB = 0.2 * (5. - t) * ec2;
        uB = u1;
    } else if (t <= 6.) {
        eA = ecu;
        eB = 0.;
        // The edge stays at ecu and the zero-strain fibre slides from u1 to u2. At t = 5 and t = 6
        // this meets the neighbouring branches, which keeps the family continuous.
        uB = (t - 5.) * u2 + (6. - t) * u1;
    } else if (t <= 16.) {
        eA = ecu;
        eB = 0.1 * (t - 6.) * esp;
        uB = u2;
    } else {
        if (t > 33.)
            t = 33.;
        // The factor is 1/17, for the range 16 to 33, so at t = 33 both fibres have esp and kappa
        // becomes 0.
        eA = ecu + (t - 16.) * 0.058823529411764705 * (esp - ecu);
        eB = esp;
        uB = u2;
    }
    *out = Polar_Strain_Plane{state->angle, 0., 0., 0.};
    // A line through (uA, eA) and (uB, eB) needs two distinct fibres; otherwise the plane stays
    // zero and keeps its angle. For uA = -0.25, uB = 0.25, eA = -0.0035 and eB = 0 it has kappa =
    // 0.007 and eps0 = -0.00175.
    if (uB > uA) {
        out->kappa = (eA - eB) / (uA - uB);
        out->eps0 = (eB * uA - eA * uB) / (uA - uB);
    }
    return 1;
}

} // namespace

// Expects a mask already turned to the plane and a record seeded by the caller. Groups of other
// types or without a range leave the record as it is and still return 1.
int _Group_Strain_Extremes(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                           const Mask_Group *group, Strain_Extremes *record) {
    const int type = Line_Type(group);
    if (type != 1 && type != 2)
        return 1;
    double e1, u1, e2, u2;
    if (!Group_Range(mask, plane, group, &e1, &u1, &e2, &u2))
        return 1;
    double *r = record->v;
    // Type 1 fills slots 1 and 2, type 2 slots 3 and 4; the u of each strain lies four slots
    // further on.
    const int lo = type == 1 ? 1 : 3;
    if (e1 < r[lo]) {
        r[lo] = e1;
        r[lo + 4] = u1;
    }
    if (e2 > r[lo + 1]) {
        r[lo + 1] = e2;
        r[lo + 5] = u2;
    }
    return 1;
}

int _Mask_Strain_Extremes(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                          Strain_Extremes *out) {
    double *r = out->v;
    r[0] = plane->theta;
    // Seeded inside out, so the first group replaces both ends, and a type that met no group is
    // recognised below by min > max.
    r[1] = r[3] = MASK_OPEN_STRAIN;
    r[2] = r[4] = -MASK_OPEN_STRAIN;
    for (int i = 5; i < 9; i++)
        r[i] = 0.;
    {
        Turned_Mask turned(mask, plane);
        for (int i = 0; i < Count_Mask_Groups(mask); i++) {
            const Mask_Group *group = Get_Mask_Group(mask, i);
            if (group)
                _Group_Strain_Extremes(mask, &turned.plane, group, out);
        }
    }
    // A type without groups takes over the strains and fibres of the other, so callers can read
    // either pair without a test. With neither type the four strains become 0.
    const bool one = r[1] <= r[2], two = r[3] <= r[4];
    if (one && !two) {
        r[3] = r[1];
        r[4] = r[2];
        r[7] = r[5];
        r[8] = r[6];
    } else if (two && !one) {
        r[1] = r[3];
        r[2] = r[4];
        r[5] = r[7];
        r[6] = r[8];
    } else if (!one && !two) {
        r[1] = r[2] = r[3] = r[4] = 0.;
    }
    return 1;
}

int Calc_Mask_Strain_Extremes(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                              Strain_Extremes *out) {
    if (!mask || !plane || !out)
        return 0;
    return _Mask_Strain_Extremes(mask, plane, out);
}

int Calc_Mask_Strain_Utilisation(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                                 Strain_Utilisation *out) {
    if (!mask || !plane || !out)
        return 0;
    Strain_Extremes E;
    // Has to come before the turn below: this call turns the mask itself, and inside that scope
    // the angle would be added twice.
    _Mask_Strain_Extremes(mask, plane, &E);
    *out = Strain_Utilisation{0., 0., 0.};
    Turned_Mask turned(mask, plane);
    const double ecu = mask->limits[0], ec2 = mask->limits[1];
    const double esm = mask->limits[2], esp = mask->limits[3];
    // Largest type 1 strain of the whole section, so all type 1 groups share one far-fibre strain.
    const double E2 = E.v[2];
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        const Mask_Group *group = Get_Mask_Group(mask, i);
        const int type = Line_Type(group);
        if (type != 1 && type != 2)
            continue;
        double e_min, u_min, e_max, u_max;
        if (!Group_Range(mask, &turned.plane, group, &e_min, &u_min, &e_max, &u_max))
            continue;
        if (type == 1 && ec2 < 0. && e_max <= 0. && E2 <= 0.) {
            // Compressed concrete: the limit line from eps_c2 (uniform) to eps_cu at the
            // edge with 0 at the far fibre.
            const double c = E2 * (ecu - ec2) / ec2;
            double r;
            // r is a root of c*r^2 - ecu*r + e_min = 0. With ec2 = -0.002, ecu = -0.0035, E2 =
            // -0.001 and e_min = -0.00275, c = -0.00075, D = 4e-6 and r = 1. The tests after the
            // root keep e_min between ecu*r and ec2*r.
            if (c < 0.) {
                const double D = ecu * ecu - 4. * c * e_min;
                if (D < 0.) {
                    r = e_min / ec2;
                } else {
                    r = (ecu + sqrt(D)) / (2. * c);
                    if (ec2 * r < e_min)
                        r = e_min / ec2;
                    else if (e_min < ecu * r)
                        r = e_min / ecu;
                }
            } else {
                // E2 = 0 gives c = 0, where the root would divide by zero; ecu alone is the
                // measure then.
                r = e_min / ecu;
            }
            out->positive = fmax(out->positive, r);
        } else {
            const double upper = type == 1 ? ec2 : esp, lower = type == 1 ? ecu : esm;
            double ratios[4];
            int n = 0;
            // A limit counts only with its expected sign, which also excludes division by zero.
            // Strains -0.001 and 0.005 against esm = -0.025 and esp = 0.025 give 0.2 as the
            // positive and -0.2 as the negative ratio.
            if (upper > 0.) {
                ratios[n++] = e_min / upper;
                ratios[n++] = e_max / upper;
            }
            if (lower < 0.) {
                ratios[n++] = e_min / lower;
                ratios[n++] = e_max / lower;
            }
            for (int k = 0; k < n; k++) {
                if (ratios[k] > out->positive)
                    out->positive = ratios[k];
                if (ratios[k] < out->negative)
                    out->negative = ratios[k];
            }
        }
        out->utilisation = out->positive;
    }
    return 1;
}

int Calc_Ultimate_State_Plane(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                              Polar_Strain_Plane *out) {
    if (!mask)
        return 0;
    // Resultants, extremes and sensitivity fetch their plane through this function, so the hull
    // switch reaches them too.
    if (mask->state & MASK_HULL_MODE)
        return Get_Hull_Limit_Plane(mask, state, out);
    if (!state || !out)
        return 0;
    return Domain_Plane(mask, state, out);
}

int Calc_Ultimate_State_Resultants(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                                   double steel_factor, Mask_Resultants *out) {
    if (!mask || !state || !out)
        return 0;
    Polar_Strain_Plane plane;
    if (!Calc_Ultimate_State_Plane(mask, state, &plane))
        return 0;
    return Calc_Mask_Resultants(mask, &plane, steel_factor, out);
}

int Calc_Ultimate_State_Extremes(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                                 Strain_Extremes *out) {
    if (!mask || !state || !out)
        return 0;
    Polar_Strain_Plane plane;
    if (!Calc_Ultimate_State_Plane(mask, state, &plane))
        return 0;
    return _Mask_Strain_Extremes(mask, &plane, out);
}

int Calc_Plane_From_Fibre_Strains(Cross_Section_Mask *mask, const double *fibres, int flags,
                                  Polar_Strain_Plane *out) {
    if (!out)
        return 0;
    *out = Polar_Strain_Plane{fibres ? fibres[0] : 0., 0., 0., 0.};
    if (!mask || !fibres)
        return 0;
    const double angle = fibres[0], e1 = fibres[1], e2 = fibres[2];
    Strain_Extremes s, c;
    const Polar_Strain_Plane uniform = {angle, 1., 0., 0.}, unit = {angle, 0., 1., 0.};
    if (!_Mask_Strain_Extremes(mask, &uniform, &s) || !_Mask_Strain_Extremes(mask, &unit, &c))
        return 0;
    const double sA = (flags & 2) ? s.v[3] : s.v[1];
    const double sB = (flags & 0x10) ? s.v[2] : s.v[4];
    const double uA = (flags & 2) ? c.v[3] : c.v[1];
    const double uB = (flags & 0x10) ? c.v[2] : c.v[4];
    // The two conditions are sA*eps0 + uA*kappa = e1 and sB*eps0 + uB*kappa = e2, solved by
    // Cramer's rule. The determinant vanishes when both fibres coincide or no group has a range;
    // out then holds the angle and a zero plane.
    const double det = sA * uB - sB * uA;
    if (det == 0.)
        return 0;
    out->eps0 = (uB * e1 - uA * e2) / det;
    out->kappa = (sA * e2 - sB * e1) / det;
    return 1;
}

int Calc_Ultimate_State_Sensitivity(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                                    double h, double *out) {
    if (!out)
        return 0;
    out[0] = out[1] = out[2] = out[3] = 0.;
    if (!mask || !state)
        return 0;
    if (h <= 0.)
        h = 1e-4;
    // Both steps are the same fraction h of their range, a full turn and 33; h = 1e-4 makes dt =
    // 0.0033.
    const double da = 2. * M_PI * h, dt = 33. * h;
    const Ultimate_Strain_State states[4] = {{state->angle - da, state->t},
                                             {state->angle + da, state->t},
                                             {state->angle, state->t - dt},
                                             {state->angle, state->t + dt}};
    Polar_Strain_Plane p[4];
    for (int i = 0; i < 4; i++)
        if (!Calc_Ultimate_State_Plane(mask, &states[i], &p[i]))
            return 0;
    const double a = (p[1].eps0 - p[0].eps0) / (2. * da);
    const double b = (p[1].kappa - p[0].kappa) / (2. * da);
    const double c = (p[3].eps0 - p[2].eps0) / (2. * dt);
    const double d = (p[3].kappa - p[2].kappa) / (2. * dt);
    // The planes depend on angle (a, b) and t (c, d); out[1] and out[2] are the t row of the
    // inverse of that 2x2 matrix.
    const double det = b * c - a * d;
    if (det != 0.) {
        out[1] = b / det;
        out[2] = -a / det;
    } else {
        // Without a determinant a component is inverted by itself, provided the angle does not
        // change it: a = 0 and c = 2e-4 give dt/d eps0 = 5000.
        if (c != 0. && a == 0.)
            out[1] = 1. / c;
        if (b == 0. && d != 0.)
            out[2] = 1. / d;
    }
    return 1;
}
