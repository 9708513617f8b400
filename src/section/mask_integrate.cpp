// Resultants and tangent of a strain plane over the whole mask. The mask's local system
// is turned to the plane's direction so that the strain varies along u only; a group
// whose line has an own initial strain plane, or whose warping plane takes part, may
// need a further turn to its effective direction. Results are turned back, weighted,
// summed and scaled by the process-wide resultant factors. The local system is restored
// exactly before returning.
#include "section/mask_integrate.h"

#include "section/mask_internal.h"
#include "section/mask_state.h"

#include <cmath>
#include <cstring>

namespace {

// Frame-turning of (first, second) pairs.
inline void Turn_Pair(double &first, double &second, double c, double s) {
    const double f = first, g = second;
    first = c * f - s * g;
    second = c * g + s * f;
}

// Factor of a group: its weight, times the steel factor for selected type-2 lines.
double Group_Factor(const Mask_Group *group, double steel_factor) {
    double factor = group->weight.factor;
    if (group->weight.selection != 0 && group->material &&
        (group->material->type_word & SSL_TYPE_MASK) == 2)
        factor *= steel_factor;
    return factor;
}

int Integrate_Region(Mask_Group *group, const Material_Law *law, double factor,
                     Stress_Resultants *out, int flags) {
    switch (group->kind) {
    case MASK_POINTS:
        return _Integrate_Point_Group(nullptr, law, group->members, factor, out, flags);
    case MASK_AREA:
        return _Integrate_Area(nullptr, law, group->members, factor, out, flags);
    case MASK_CIRCLE:
        return _Integrate_Circle(law, group->centre, group->radius, factor, out, flags);
    case MASK_LINES:
        return _Integrate_Line_Group(law, group->members, factor, out, flags);
    }
    return 0;
}

// Bimoment entries from N, My, Mz and the warping plane (a0, a1, a2) of the frame.
void Complete_Warping(Stress_Resultants *t, const Strain_Plane &a, int flags) {
    double *e = t->v;
    const double a0 = a.eps0, a1 = a.ky, a2 = a.kz;
    if (flags & 0x1)
        e[3] = a0 * e[0] + a2 * e[1] - a1 * e[2];
    if (flags & 0x2) {
        e[7] = a0 * e[4] + a2 * e[5] - a1 * e[6];
        e[11] = a0 * e[8] + a2 * e[9] - a1 * e[10];
        e[15] = a0 * e[12] + a2 * e[13] - a1 * e[14];
        e[16] = -e[7];
        e[17] = -e[15];
        e[18] = e[11];
        e[19] = a0 * e[16] - a1 * e[18] + a2 * e[17];
    }
}

// Diagonal entries kept regular when a conjugate factor is 0.
const int DIAGONAL[4] = {4, 13, 10, 19}; // N-eps0, My-kz, Mz-ky, B-w

void Apply_Factors_To_Tangent(Stress_Resultants *r, const double *f) {
    // Column j (block 1..4): eps0, ky, kz, w; conjugate factors sN, sMz, sMy, sB.
    const double conj[4] = {f[0], f[2], f[1], f[3]};
    for (int i = 0; i < 4; i++)
        r->v[i] *= f[i];
    for (int col = 0; col < 4; col++)
        for (int row = 0; row < 4; row++)
            r->v[4 + 4 * col + row] *= f[row] * conj[col];
    const int diag_of_col[4] = {DIAGONAL[0], DIAGONAL[2], DIAGONAL[1], DIAGONAL[3]};
    for (int col = 0; col < 4; col++)
        if (conj[col] == 0.)
            r->v[diag_of_col[col]] = 1e-6;
}

int Calc_Mask(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane, double steel_factor,
              Stress_Resultants *out, int flags) {
    memset(out, 0, sizeof *out);
    if (!mask || !plane)
        return 0;
    const Mask_Local_System saved = mask->local;
    const double theta = plane->theta;
    if (theta != 0.)
        mask->local.phi += theta;
    int ok = Update_Mask(mask, 0);
    const Polar_Strain_Plane turned = {0., plane->eps0, plane->kappa, plane->w};
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        Mask_Group *group = Get_Mask_Group(mask, i);
        if (!group || !group->material) {
            ok = 0;
            continue;
        }
        const double factor = Group_Factor(group, steel_factor);
        if (factor != 0. &&
            !_Integrate_Mask_Group(mask, group->material, &turned, group, factor, out, flags)) {
            ok = 0;
            continue;
        }
        Stress_Strain_Line *linked = group->material->linked;
        const double link_factor = group->material->link_factor;
        if (linked && linked != group->material && link_factor != 0.) {
            Stress_Resultants t = {};
            if (!_Integrate_Mask_Group(mask, linked, &turned, group, factor * link_factor, &t,
                                       flags))
                ok = 0;
            Add_Resultants_Tangent(out, &t, out);
        }
    }
    if (theta != 0.) {
        _Turn_Resultants(out, theta, (mask->law_options.options & LAW_WARPING) != 0);
        mask->local = saved;
    }
    double f[4];
    if (Get_Resultant_Factors(f)) {
        if (flags & 0x2)
            Apply_Factors_To_Tangent(out, f);
        else
            Multiply_Resultants(out->v, f);
    }
    return ok;
}

} // namespace

void _Turn_Resultants(Stress_Resultants *r, double angle, int warping) {
    const double c = cos(angle), s = sin(angle);
    double *e = r->v;
    // Rows My, Mz in every column block.
    for (int block = 0; block < 5; block++) {
        if (block == 4 && !warping)
            continue; // the w column's My, Mz rows (17, 18)
        Turn_Pair(e[4 * block + 1], e[4 * block + 2], c, s);
    }
    // Columns ky, kz in every row.
    for (int row = 0; row < 4; row++) {
        if (row == 3 && !warping)
            continue; // the B row of ky, kz (11, 15)
        Turn_Pair(e[8 + row], e[12 + row], c, s);
    }
}

int _Enter_Group_Frame(Cross_Section_Mask *mask, const Stress_Strain_Line *line,
                       const Polar_Strain_Plane *plane, const Mask_Group *group, int own_planes,
                       Group_Frame *frame) {
    frame->saved = mask->local;
    frame->turn = 0.;
    const Mask_Local_System &saved = frame->saved;
    const Polar_Strain_Plane P = plane ? *plane : Polar_Strain_Plane{};
    frame->warp =
        (mask->law_options.options & LAW_WARPING) && Is_Warping_Plane_Active(&group->warping);
    Strain_Plane &a = frame->a;
    a = Strain_Plane{};
    if (frame->warp) {
        const Strain_Plane g = {group->warping.eps0, group->warping.ky, group->warping.kz, 0.};
        Strain_Plane_To_Local(&g, saved.y0, saved.z0, saved.phi, &a);
    }

    // Own plane O: the line's own initial strain (given in mask coordinates, moved into
    // the current local system) and the warping part -w (a0, a1, a2).
    bool has_o = false;
    Polar_Strain_Plane O = {};
    const Polar_Strain_Plane &own = line->law.own;
    if (own_planes && (own.eps0 != 0. || own.kappa != 0.)) {
        const double e = own.eps0 * Initial_Strain_Factor;
        const double k = own.kappa * Initial_Strain_Factor;
        O.theta = own.theta - saved.phi;
        O.eps0 = e + k * (saved.y0 * cos(own.theta) + saved.z0 * sin(own.theta));
        O.kappa = k;
        has_o = true;
    }
    if (frame->warp && (has_o || P.w != 0.)) {
        Polar_Strain_Plane W;
        Scaled_Strain_Plane_To_Polar(&a, P.w, &W);
        if (has_o)
            Add_Polar_Strain_Planes(&O, &W, &O);
        else
            O = W;
        has_o = true;
    }

    const Polar_Strain_Plane base = {0., P.eps0, P.kappa, 0.};
    if (!has_o) {
        frame->S = base;
        return 1;
    }
    Polar_Strain_Plane S;
    Add_Polar_Strain_Planes(&base, &O, &S);
    if (S.kappa != 0. && fabs(S.theta) > 1e-10) {
        frame->turn = S.theta;
        mask->local.phi += frame->turn;
        Update_Mask(mask, 0);
        if (frame->warp) {
            Strain_Plane turned;
            Strain_Plane_To_Local(&a, 0., 0., frame->turn, &turned);
            a = turned;
        }
    }
    S.theta = 0.;
    S.w = 0.;
    frame->S = S;
    return 1;
}

void _Leave_Group_Frame(Cross_Section_Mask *mask, const Group_Frame *frame) {
    if (frame->turn != 0.) {
        mask->local = frame->saved;
        Update_Mask(mask, 0);
    }
}

int _Integrate_Mask_Group(Cross_Section_Mask *mask, Stress_Strain_Line *line,
                          const Polar_Strain_Plane *plane, Mask_Group *group, double factor,
                          Stress_Resultants *acc, int flags) {
    if (factor == 0.)
        return 1;
    if (!mask || !line || !group || !acc)
        return 0;
    Group_Frame frame;
    _Enter_Group_Frame(mask, line, plane, group, 1, &frame);
    Material_Law *law = &line->law;
    law->effective = frame.S;

    const bool direct = !frame.warp && frame.turn == 0.;
    Stress_Resultants tmp = {};
    Stress_Resultants *target = direct ? acc : &tmp;
    int ok = Integrate_Region(group, law, factor, target, flags);
    if (!direct) {
        if (frame.warp)
            Complete_Warping(&tmp, frame.a, flags);
        if (frame.turn != 0.)
            _Turn_Resultants(&tmp, frame.turn, (mask->law_options.options & LAW_WARPING) != 0);
        _Leave_Group_Frame(mask, &frame);
        Add_Resultants_Tangent(acc, &tmp, acc);
    }
    return ok;
}

int Calc_Mask_Resultants_Tangent(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                                 double steel_factor, Stress_Resultants *out) {
    if (!out)
        return 0;
    return Calc_Mask(mask, plane, steel_factor, out, 0xff);
}

int Calc_Mask_Resultants(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                         double steel_factor, Mask_Resultants *out) {
    if (!out)
        return 0;
    Stress_Resultants r;
    const int ok = Calc_Mask(mask, plane, steel_factor, &r, 0x1);
    *out = Mask_Resultants{r.v[0], r.v[1], r.v[2], r.v[3]};
    return ok;
}

int Add_Resultants(const Mask_Resultants *a, const Mask_Resultants *b, Mask_Resultants *sum) {
    if (!sum)
        return 0;
    const Mask_Resultants x = a ? *a : Mask_Resultants{}, y = b ? *b : Mask_Resultants{};
    *sum = Mask_Resultants{x.N + y.N, x.My + y.My, x.Mz + y.Mz, x.B + y.B};
    return 1;
}

int Add_Resultants_Tangent(const Stress_Resultants *a, const Stress_Resultants *b,
                           Stress_Resultants *sum) {
    if (!sum)
        return 0;
    for (int i = 0; i < 20; i++)
        sum->v[i] = (a ? a->v[i] : 0.) + (b ? b->v[i] : 0.);
    return 1;
}
