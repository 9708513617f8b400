// Section values of the mask: the groups are integrated with fixed auxiliary laws
// (stress 1, stress = u, stress = omega) instead of their stress-strain lines, weighted
// by the group's weight factor. Also the small transforms of planes and resultants.
#include "section/mask_values.h"

#include "section/mask_internal.h"
#include "section/mask_laws.h"
#include "section/mask_state.h"

#include <cmath>

namespace {

// Turns resultants into geometry: N becomes the area, My the first moment of the second coordinate
// and Mz minus that of the first, which is why the callers subtract v[2].
Material_Law Unit_Stress_Law() {
    Material_Law law = {};
    law.effective = Polar_Strain_Plane{0., 1., 0., 0.};
    law.count = 1;
    law.segments[0] = Law_Segment{0., MASK_OPEN_STRAIN, 0., 0., 1., 0., 1., 0., LAW_CONSTANT};
    return law;
}

// stress = strain; the caller sets the strain plane.
Material_Law Unit_Linear_Law(double eps0, double kappa) {
    // As stress equals strain, the plane eps0 + kappa*u is itself the weight of the integral; eps0
    // = 0 with kappa = 1 weights by u.
    Material_Law law = {};
    law.effective = Polar_Strain_Plane{0., eps0, kappa, 0.};
    law.count = 1;
    law.segments[0] = Law_Segment{0., MASK_OPEN_STRAIN, 0., 0., 0., 1., 1., 1., LAW_LINEAR};
    return law;
}

bool Selected(const Mask_Group *group, int selection) {
    // A factor of 0 takes a group out altogether. Type 2 is split by the mark in its weight, and
    // types other than 1 and 2 fall under MASK_SELECT_OTHER.
    if (!group || !group->material || group->weight.factor == 0.)
        return false;
    const unsigned type = group->material->type_word & SSL_TYPE_MASK;
    if (type == 1)
        return selection & MASK_SELECT_TYPE1;
    if (type == 2)
        return group->weight.selection != 0 ? (selection & MASK_SELECT_MARKED_STEEL)
                                            : (selection & MASK_SELECT_STEEL);
    return selection & MASK_SELECT_OTHER;
}

// The group's region integral of a law (values only) into r, zeroed first.
int Integrate(Mask_Group *group, const Material_Law *law, const Group_Warping_Plane *warping,
              double factor, Stress_Resultants *r) {
    *r = Stress_Resultants{};
    // Only point and area groups are given the warping plane. A kind outside these four returns 0
    // with r zeroed.
    switch (group->kind) {
    case MASK_POINTS:
        return _Integrate_Point_Group(warping, law, group->members, factor, r, 0x1);
    case MASK_AREA:
        return _Integrate_Area(warping, law, group->members, factor, r, 0x1);
    case MASK_CIRCLE:
        return _Integrate_Circle(law, group->centre, group->radius, factor, r, 0x1);
    case MASK_LINES:
        return _Integrate_Line_Group(law, group->members, factor, r, 0x1);
    }
    return 0;
}

// Warping constant contribution of one group: integral of omega^2.
int Warping_Constant(Cross_Section_Mask *mask, Mask_Group *group, double factor, double *sum) {
    const Mask_Local_System saved = mask->local;
    const Strain_Plane g = {group->warping.eps0, group->warping.ky, group->warping.kz, 0.};
    Strain_Plane local;
    Strain_Plane_To_Local(&g, saved.y0, saved.z0, saved.phi, &local);
    Polar_Strain_Plane polar;
    Strain_Plane_To_Polar(&local, &polar);
    bool turned = false;
    // The linear law varies along the first axis only, so the mask is turned until the gradient of
    // the warping plane lies on that axis.
    if (fabs(polar.theta) > 1e-10) {
        mask->local.phi += polar.theta;
        Update_Mask(mask, 0);
        Strain_Plane t;
        // The origin was already shifted in the first conversion, so only the rotation remains;
        // passing y0 and z0 again would shift twice.
        Strain_Plane_To_Local(&local, 0., 0., polar.theta, &t);
        local = t;
        turned = true;
    }
    // The turn leaves polar.eps0 and polar.kappa unchanged, so the stress is omega at each point.
    // The same plane, passed as the warping plane, weights it by omega once more, and v[3] is the
    // integral of omega^2.
    const Material_Law law = Unit_Linear_Law(polar.eps0, polar.kappa);
    Group_Warping_Plane in_frame = {local.eps0, local.ky, local.kz, group->warping.flags};
    Stress_Resultants r;
    const int ok = Integrate(group, &law, &in_frame, factor, &r);
    *sum += r.v[3];
    // The caller goes on with other groups in the original system, so the node coordinates are
    // recomputed along with it.
    if (turned) {
        mask->local = saved;
        Update_Mask(mask, 0);
    }
    return ok;
}

} // namespace

int Calc_Mask_Section_Values(Cross_Section_Mask *mask, int selection, int order,
                             Mask_Section_Values *out) {
    if (!out)
        return 0;
    *out = Mask_Section_Values{};
    if (!mask)
        return 0;
    // Order 1 stops after area and centroid, 2 adds second moments and principal values, higher
    // orders the warping constant; 0 or less asks for everything.
    if (order <= 0)
        order = 1000;
    double *e = out->v;
    int ok = Update_Mask(mask, 0);
    const Material_Law unit = Unit_Stress_Law();
    const Material_Law linear = Unit_Linear_Law(0., 1.);
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        Mask_Group *group = Get_Mask_Group(mask, i);
        if (!Selected(group, selection))
            continue;
        const double f = group->weight.factor;
        Stress_Resultants r;
        // A failed group clears ok but the loop goes on, so a return of 0 can come with values
        // summed from other groups.
        if (!Integrate(group, &unit, nullptr, f, &r)) {
            ok = 0;
            continue;
        }
        e[0] += r.v[0];
        e[1] -= r.v[2];
        e[2] += r.v[1];
        if (order == 1)
            continue;
        if (!Integrate(group, &linear, nullptr, f, &r)) {
            ok = 0;
            continue;
        }
        // The stress is u here, so -Mz is the integral of u^2 and My that of u*v.
        e[4] -= r.v[2];
        e[5] += r.v[1];
        // The second local axis as the first: integral of v^2.
        const Mask_Local_System saved = mask->local;
        mask->local.phi += M_PI / 2.;
        Update_Mask(mask, 0);
        const int turned_ok = Integrate(group, &linear, nullptr, f, &r);
        // Restored before the result is tested, so a failure does not leave the mask turned for
        // the next group.
        mask->local = saved;
        Update_Mask(mask, 0);
        if (!turned_ok) {
            ok = 0;
            continue;
        }
        e[3] -= r.v[2];
        if (order == 2)
            continue;
        if (Is_Warping_Plane_Active(&group->warping) && !Warping_Constant(mask, group, f, &e[9]))
            ok = 0;
    }
    // Up to here e[1] and e[2] are first moments, and with zero area they stay so.
    if (e[0] != 0.) {
        e[1] /= e[0];
        e[2] /= e[0];
    }
    if (order != 1) {
        const double A = e[0], yc = e[1], zc = e[2];
        // Moves the second moments to the centroid, while e[3] to e[5] stay about the local
        // origin. For a rectangle 0.3 wide and 0.5 high with a corner at the origin, e[3] = 0.0125
        // and A*zc^2 = 0.009375, so Iy = 0.003125.
        const double Iy = e[3] - A * zc * zc, Iz = e[4] - A * yc * yc, Iyz = e[5] - A * yc * zc;
        // The threshold is relative because round-off in Iyz would otherwise produce an arbitrary
        // angle when Iy and Iz are nearly equal; e[8] stays 0 here.
        if (fabs(Iyz) <= (fabs(Iz) + fabs(Iy)) * 1e-10) {
            e[6] = Iy;
            e[7] = Iz;
        } else {
            double alpha = 0.5 * atan2(-2. * Iyz, Iy - Iz);
            const double root = sqrt((Iy - Iz) * (Iy - Iz) + 4. * Iyz * Iyz);
            double I1 = (Iy + Iz + root) / 2., I2 = (Iy + Iz - root) / 2.;
            if (alpha >= M_PI / 2.)
                alpha -= M_PI;
            else if (alpha <= -M_PI / 2.)
                alpha += M_PI;
            // Keeps alpha within 45 degrees by exchanging the axes, so e[6] stays with the axis
            // nearest to that of Iy. Iy = 1, Iz = 3, Iyz = -1 give alpha = 67.5 degrees with I1 =
            // 3.414 and I2 = 0.586; after the exchange alpha = -22.5 degrees and e[6] = 0.586.
            if (alpha > M_PI / 4. || alpha < -M_PI / 4.) {
                const double t = I1;
                I1 = I2;
                I2 = t;
                alpha += alpha > M_PI / 4. ? -M_PI / 2. : M_PI / 2.;
            }
            e[6] = I1;
            e[7] = I2;
            e[8] = alpha;
        }
    }
    return ok;
}

int Calc_Mask_Mean_Initial_Strain(Cross_Section_Mask *mask, int selection,
                                  Polar_Strain_Plane *out) {
    if (!out)
        return 0;
    *out = Polar_Strain_Plane{};
    if (!mask)
        return 0;
    int ok = Update_Mask(mask, 0);
    const Material_Law unit = Unit_Stress_Law();
    double A = 0., N = 0., My = 0., Mz = 0.;
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        Mask_Group *group = Get_Mask_Group(mask, i);
        if (!Selected(group, selection))
            continue;
        const double f = group->weight.factor;
        const Polar_Strain_Plane &own = group->material->law.own;
        const Material_Law linear = Unit_Linear_Law(own.eps0, own.kappa);
        Stress_Resultants a, r;
        if (!Integrate(group, &unit, nullptr, f, &a) ||
            !Integrate(group, &linear, nullptr, f, &r)) {
            ok = 0;
            continue;
        }
        A += a.v[0];
        N += r.v[0];
        My += r.v[1];
        Mz += r.v[2];
    }
    // Without selected area the plane stays zero.
    if (A > 0.) {
        out->eps0 = N / A;
        // First moments of the initial strains per area, read as a vector: kappa is its length and
        // theta its direction, brought into 0 to 2 pi, so -pi/2 becomes 3 pi/2. A zero vector
        // leaves theta at 0.
        const double my = -Mz / A, mz = My / A;
        const double k2 = my * my + mz * mz;
        out->kappa = sqrt(k2);
        if (k2 > 0.) {
            out->theta = atan2(mz, my);
            if (out->theta < 0.)
                out->theta += 2. * M_PI;
        }
    }
    return ok;
}

int Calc_Mask_Tension_Compression_Resultants(Cross_Section_Mask *mask,
                                             const Polar_Strain_Plane *plane, double steel_factor,
                                             double *out) {
    if (!mask || !plane || !out)
        return 0;
    for (int part = 0; part < 2; part++) {
        // Mode 1 keeps the tension part, mode 2 the compression part.
        Build_Mask_Laws_Cut(mask, part + 1);
        Mask_Resultants r;
        Calc_Mask_Resultants(mask, plane, steel_factor, &r);
        double *o = out + 3 * part;
        o[0] = r.N;
        // The point where N alone produces the moments: N = 200 and Mz = -20 give y = 0.1. A part
        // without force reports 0 instead of dividing by it.
        o[1] = r.N != 0. ? -r.Mz / r.N : 0.;
        o[2] = r.N != 0. ? r.My / r.N : 0.;
    }
    // Mode 0 cuts neither part; without this call the mask would keep the laws of the last pass,
    // which lack their tension part.
    Build_Mask_Laws_Cut(mask, 0);
    return 1;
}

int Calc_Mask_Node_Extents(const Cross_Section_Mask *mask, double *out, int local) {
    if (!mask || !out)
        return 0;
    bool any = false;
    double e[4] = {0., 0., 0., 0.};
    for (int i = 0; i < Count_Mask_Nodes(mask); i++) {
        const Mask_Node *node = Get_Mask_Node(mask, i);
        if (!node)
            continue;
        // The mask is const and not updated here, so u and v are those of the last Update_Mask
        // call.
        const double y = local ? node->u : node->y, z = local ? node->v : node->z;
        // Starting from the first node keeps 0 out of the result: nodes at y = 2 and y = 5 give 2
        // and 5, not 0 and 5.
        if (!any) {
            e[0] = e[1] = y;
            e[2] = e[3] = z;
            any = true;
        }
        e[0] = fmin(e[0], y);
        e[1] = fmax(e[1], y);
        e[2] = fmin(e[2], z);
        e[3] = fmax(e[3], z);
    }
    // Without nodes out is left untouched, although the return is still 1.
    if (any)
        for (int i = 0; i < 4; i++)
            out[i] = e[i];
    return 1;
}

// ---------------------------------------------------------------------------
// Transforms

static Mask_Local_System System_Of(double y0, double z0, double phi, int invert) {
    // invert is handed on as the flags of Copy_Local_System, so the transforms below need only one
    // set of formulas for a system and its inverse.
    const Mask_Local_System s = {y0, z0, phi};
    Mask_Local_System t;
    Copy_Local_System(&s, &t, invert);
    return t;
}

int Transform_Polar_Plane(const Polar_Strain_Plane *in, double y0, double z0, double phi,
                          Polar_Strain_Plane *out, int invert) {
    if (!in || !out)
        return 0;
    const Mask_Local_System s = System_Of(y0, z0, phi, invert);
    Polar_Strain_Plane p = *in;
    // The shift uses theta in the old axes and therefore comes before the turn; kappa does not
    // change. With theta = 0, kappa = 0.01 and y0 = 0.2, eps0 grows by 0.002.
    p.eps0 += p.kappa * (cos(p.theta) * s.y0 + sin(p.theta) * s.z0);
    p.theta -= s.phi;
    *out = p;
    return 1;
}

int Transform_Polar_Plane_By_System(const Polar_Strain_Plane *in, const Mask_Local_System *system,
                                    Polar_Strain_Plane *out, int invert) {
    if (!system)
        return 0;
    return Transform_Polar_Plane(in, system->y0, system->z0, system->phi, out, invert);
}

int Resultants_To_System(const Mask_Resultants *in, double y0, double z0, double phi,
                         Mask_Resultants *out, int invert) {
    if (!in || !out)
        return 0;
    const Mask_Local_System s = System_Of(y0, z0, phi, invert);
    Mask_Resultants r = *in;
    // The offsets are measured in the old axes, so the moments are shifted before they are turned.
    // N = 100 acting at y = 0.2 has Mz = -20, which becomes 0 for y0 = 0.2.
    r.My -= s.z0 * r.N;
    r.Mz += s.y0 * r.N;
    if (s.phi != 0.) {
        const double c = cos(s.phi), sn = sin(s.phi), My = r.My, Mz = r.Mz;
        r.My = c * My + sn * Mz;
        r.Mz = c * Mz - sn * My;
    }
    *out = r;
    return 1;
}

int Resultants_To_System_By_System(const Mask_Resultants *in, const Mask_Local_System *system,
                                   Mask_Resultants *out, int invert) {
    if (!system)
        return 0;
    return Resultants_To_System(in, system->y0, system->z0, system->phi, out, invert);
}

int Resultants_From_System(const Mask_Resultants *in, double y0, double z0, double phi,
                           Mask_Resultants *out, int invert) {
    if (!in || !out)
        return 0;
    const Mask_Local_System s = System_Of(y0, z0, phi, invert);
    Mask_Resultants r = *in;
    // Reverse order of Resultants_To_System: turned back first, then shifted, because y0 and z0
    // belong to the outer axes.
    if (s.phi != 0.) {
        const double c = cos(s.phi), sn = sin(s.phi), My = r.My, Mz = r.Mz;
        r.My = c * My - sn * Mz;
        r.Mz = c * Mz + sn * My;
    }
    r.My += s.z0 * r.N;
    r.Mz -= s.y0 * r.N;
    *out = r;
    return 1;
}

int Resultants_From_System_By_System(const Mask_Resultants *in, const Mask_Local_System *system,
                                     Mask_Resultants *out, int invert) {
    if (!system)
        return 0;
    return Resultants_From_System(in, system->y0, system->z0, system->phi, out, invert);
}

int Calc_Plane_Zero_Line(const Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                         double *out) {
    if (!mask || !plane || !out)
        return 0;
    const Polar_Strain_Plane p = *plane;
    // The line runs at right angles to the gradient. Below -pi/2 a full turn is added, so theta =
    // -pi gives 3 pi/2 instead of -pi/2.
    out[0] = p.theta < -M_PI / 2. ? p.theta + 5. * M_PI / 2. : p.theta + M_PI / 2.;
    // A plane without gradient (also eps0 = kappa = 0) has its line at infinity.
    double d;
    // Comparing by multiplication rules out a huge quotient before dividing; past the bound d is
    // set to 1e10 with the sign of -eps0/kappa, or +1e10 for kappa = 0. eps0 = -0.00175 and kappa
    // = 0.007 give d = 0.25.
    if (p.kappa != 0. && fabs(p.kappa) * 1e10 >= fabs(p.eps0))
        d = -p.eps0 / p.kappa;
    else
        d = p.eps0 * p.kappa > 0. ? -1e10 : 1e10;
    // d is measured along the gradient, so this is the point of the line nearest to the origin.
    out[1] = cos(p.theta) * d;
    out[2] = sin(p.theta) * d;
    return 1;
}

int Calc_Plane_Strain_At(const Cross_Section_Mask *, const Polar_Strain_Plane *plane, double y,
                         double z, double *out) {
    *out = plane->eps0 + plane->kappa * (cos(plane->theta) * y + sin(plane->theta) * z);
    return 1;
}
