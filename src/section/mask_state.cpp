// Mask state: validity bits, the update, local systems, law options, warping planes,
// group settings, plane conversions and the engine's process-wide settings (mode word,
// resultant factors, initial-strain factor), all on the one engine thread.
#include "section/mask_state.h"

#include "section/mask_internal.h"
#include "section/mask_laws.h"

#include <cmath>
#include <cstring>

namespace {

unsigned Mask_Mode = 0;
double Resultant_Factors[4] = {1., 1., 1., 1.};
// Kept apart from the values because factors explicitly set to 1 still count as set:
// Get_Resultant_Factors returns null only while this is false.
bool Resultant_Factors_Set = false;
const Group_Weight Default_Group_Weight = {0, 1.0};

// The only bits a caller can clear through Update_Mask and Invalidate_Mask. Hull mode and the
// derived MASK_HAS_... bits are masked out, so a careless bit word cannot switch them.
const unsigned CLEARABLE_BITS =
    MASK_NODES_VALID | MASK_LIMITS_VALID | MASK_LAWS_VALID | MASK_WARPING_SCANNED;

// Compares bit patterns, not values: 0.0 and -0.0 count as different, which costs one more
// transform, while an unchanged NaN counts as equal and does not force a transform on every
// update.
bool Same_System(const Mask_Local_System &a, const Mask_Local_System &b) {
    return memcmp(&a.y0, &b.y0, sizeof(double)) == 0 && memcmp(&a.z0, &b.z0, sizeof(double)) == 0 &&
           memcmp(&a.phi, &b.phi, sizeof(double)) == 0;
}

// Since u = R(p - o), the way back is a rotation by -phi about the origin -R o. Example: {1, 0,
// pi/2} gives {0, 1, -pi/2}; the first system takes the point (1, 0) to (0, 0), the second takes
// it back to (1, 0).
Mask_Local_System Inverse_System(const Mask_Local_System &s) {
    const double c = cos(s.phi), sn = sin(s.phi);
    return Mask_Local_System{-(s.y0 * c + s.z0 * sn), s.y0 * sn - s.z0 * c, -s.phi};
}

bool Has_Own_Plane(const Stress_Strain_Line *line) {
    return line->law.own.eps0 != 0. || line->law.own.kappa != 0.;
}

// Strain limits Lc, Dc, Ls, Us from the lines.
int Update_Strain_Limits(Cross_Section_Mask *mask) {
    int ok = 1;
    // Inverted start values: the first line found replaces them through fmin and fmax.
    double Lc = MASK_OPEN_STRAIN, Ls = MASK_OPEN_STRAIN;
    double Dc = -MASK_OPEN_STRAIN, Us = -MASK_OPEN_STRAIN;
    int compression = 0, two_sided = 0;
    for (int i = 0; i < Count_Mask_Materials(mask); i++) {
        const Stress_Strain_Line *line = Get_Mask_Material(mask, i);
        if (!line) {
            ok = 0;
            continue;
        }
        double lower, upper;
        // A return of 1 puts the line in the first class, whose second limit is the parameter epsD
        // and not the upper bound just fetched.
        if (Get_Material_Strain_Range(line, &lower, &upper) == 1) {
            compression++;
            Lc = fmin(Lc, lower);
            Dc = fmax(Dc, line->p.epsD);
        } else {
            two_sided++;
            Ls = fmin(Ls, lower);
            Us = fmax(Us, upper);
        }
    }
    // A class without lines borrows the limits of the other one, and a mask without lines gets
    // zeros, so the inverted start values never reach mask->limits.
    if (!compression && !two_sided) {
        Lc = Dc = Ls = Us = 0.;
    } else if (!compression) {
        Lc = Ls;
        Dc = Us;
    } else if (!two_sided) {
        Ls = Lc;
        Us = Dc;
    }
    mask->limits[0] = Lc;
    mask->limits[1] = Dc;
    mask->limits[2] = Ls;
    mask->limits[3] = Us;
    mask->state |= MASK_LIMITS_VALID;
    return ok;
}

// Shifts to the local origin, then rotates by phi. Example: origin (1, 0), phi = pi/2, node (1,
// 2): dy = 0, dz = 2, hence u = 2, v = 0. Recording the system in applied lets Update_Mask notice
// a later change.
void Transform_Mask_Nodes(Cross_Section_Mask *mask) {
    const Mask_Local_System &s = mask->local;
    const double c = cos(s.phi), sn = sin(s.phi);
    for (int i = 0; i < Count_Mask_Nodes(mask); i++) {
        Mask_Node *node = Get_Mask_Node(mask, i);
        if (!node)
            continue;
        const double dy = node->y - s.y0, dz = node->z - s.z0;
        node->u = c * dy + sn * dz;
        node->v = c * dz - sn * dy;
    }
    mask->applied = mask->local;
    mask->state |= MASK_NODES_VALID;
}

// Prepares every law; 0 when the list holds a null entry.
int Prepare_Laws(Cross_Section_Mask *mask) {
    int ok = 1;
    // The own-plane bit is earned anew by the loop below, so it also disappears when the last such
    // plane has gone. The hull is marked stale along with the laws.
    mask->state &= ~(unsigned)(MASK_HULL_VALID | MASK_HAS_OWN_PLANES);
    for (int i = 0; i < Count_Mask_Materials(mask); i++) {
        Stress_Strain_Line *line = Get_Mask_Material(mask, i);
        if (!line) {
            ok = 0;
            continue;
        }
        _Build_Material_Law(line, &mask->law_options);
        if (Has_Own_Plane(line))
            mask->state |= MASK_HAS_OWN_PLANES;
    }
    mask->state |= MASK_LAWS_VALID;
    return ok;
}

} // namespace

// Scales the laws' own strain planes where they are added to the section strain, as in
// Calc_Group_Point_Stress; 0 would switch them off there.
double Initial_Strain_Factor = 1.0;

unsigned Get_Mask_Mode(void) {
    return Mask_Mode;
}

// Returns the new word, not the previous one: a caller that wants to restore the mode must read it
// with Get_Mask_Mode first.
unsigned Set_Mask_Mode(unsigned word) {
    Mask_Mode = word;
    return word;
}

void Set_Resultant_Factors(const double *factors) {
    if (factors) {
        memcpy(Resultant_Factors, factors, sizeof Resultant_Factors);
        Resultant_Factors_Set = true;
    } else {
        for (double &f : Resultant_Factors)
            f = 1.;
        Resultant_Factors_Set = false;
    }
}

// Without out the result points to the live array, so it shows the effect of later
// Set_Resultant_Factors calls; pass out to get a copy that stays put.
const double *Get_Resultant_Factors(double *out) {
    if (!Resultant_Factors_Set)
        return nullptr;
    if (!out)
        return Resultant_Factors;
    memcpy(out, Resultant_Factors, sizeof Resultant_Factors);
    return out;
}

int Multiply_Resultants(double *values, const double *factors) {
    if (!values || !factors)
        return 0;
    for (int i = 0; i < 4; i++)
        values[i] *= factors[i];
    return 1;
}

int Apply_Resultant_Factors(double *values) {
    if (!values)
        return 0;
    if (Resultant_Factors_Set)
        Multiply_Resultants(values, Resultant_Factors);
    return 1;
}

void Reset_Mask_Settings(void) {
    Mask_Mode = 0;
    Set_Resultant_Factors(nullptr);
    Initial_Strain_Factor = 1.0;
    _Reset_Mask_Search_State();
}

// ---------------------------------------------------------------------------
// Update

int Update_Mask(Cross_Section_Mask *mask, unsigned clear_bits) {
    if (!mask)
        return 0;
    int ok = 1;
    // Cleared bits force their step to run again; steps whose bit remains set are skipped, so a
    // repeated update costs little.
    mask->state &= ~(clear_bits & CLEARABLE_BITS);
    // Comparing local with applied is what lets the local-system setters leave the validity bit
    // alone.
    if (!(mask->state & MASK_NODES_VALID) || !Same_System(mask->local, mask->applied)) {
        Transform_Mask_Nodes(mask);
        for (int i = 0; i < Count_Mask_Nodes(mask); i++)
            if (!Get_Mask_Node(mask, i))
                ok = 0;
    }
    if (!(mask->state & MASK_LIMITS_VALID))
        ok &= Update_Strain_Limits(mask);
    if (!(mask->state & MASK_LAWS_VALID))
        ok &= Prepare_Laws(mask);
    if (!(mask->state & MASK_WARPING_SCANNED)) {
        mask->state &= ~(unsigned)MASK_HAS_WARPING;
        // Is_Warping_Plane_Active also tests the process-wide mode. The scan forces the warping
        // mode so that the stored bit describes the groups alone, whatever mode was set at the
        // time. Every way out of the loop must reach the restore below.
        const unsigned saved = Mask_Mode;
        Mask_Mode = MASK_MODE_WARPING;
        for (int i = 0; i < Count_Mask_Groups(mask); i++) {
            const Mask_Group *group = Get_Mask_Group(mask, i);
            if (!group) {
                ok = 0;
                continue;
            }
            if (Is_Warping_Plane_Active(&group->warping)) {
                mask->state |= MASK_HAS_WARPING;
                // One active plane settles the answer; null groups further on are then not
                // reported.
                break;
            }
        }
        Mask_Mode = saved;
        mask->state |= MASK_WARPING_SCANNED;
    }
    return ok;
}

int Invalidate_Mask(Cross_Section_Mask *mask, unsigned bits) {
    if (!mask)
        return 0;
    // Only marks the data stale; the next Update_Mask recomputes it.
    mask->state &= ~(bits & CLEARABLE_BITS);
    return 1;
}

// ---------------------------------------------------------------------------
// Local system

int Copy_Local_System(const Mask_Local_System *source, Mask_Local_System *target, int flags) {
    if (!source || !target)
        return 0;
    // Copied first, so source and target may be the same object.
    const Mask_Local_System s = *source;
    *target = (flags & 1) ? Inverse_System(s) : s;
    return 1;
}

int Set_Mask_Local_System(Cross_Section_Mask *mask, double y0, double z0, double phi, int flags) {
    const Mask_Local_System s = {y0, z0, phi};
    return Set_Mask_Local_System_From(mask, &s, flags);
}

int Set_Mask_Local_System_From(Cross_Section_Mask *mask, const Mask_Local_System *system,
                               int flags) {
    if (!mask || !system)
        return 0;
    // Stores the system only. The nodes keep their old u and v until the next Update_Mask.
    return Copy_Local_System(system, &mask->local, flags);
}

// ---------------------------------------------------------------------------
// Law options and preparation

int Set_Mask_Law_Options(Cross_Section_Mask *mask, const Law_Options *options) {
    if (!mask)
        return 0;
    const Law_Options o = options ? *options : Law_Options{0, 0.};
    // Setting equal options again keeps the prepared laws.
    if (o.options != mask->law_options.options || o.value != mask->law_options.value) {
        mask->law_options = o;
        mask->state &= ~(unsigned)MASK_LAWS_VALID;
    }
    return 1;
}

int Get_Mask_Law_Options(const Cross_Section_Mask *mask, Law_Options *out) {
    if (!mask || !out)
        return 0;
    *out = mask->law_options;
    return 1;
}

int Set_Mask_Hull_Mode(Cross_Section_Mask *mask, int on) {
    if (!mask)
        return 0;
    const int previous = (mask->state & MASK_HULL_MODE) ? 1 : 0;
    if (on)
        mask->state |= MASK_HULL_MODE;
    else
        mask->state &= ~(unsigned)MASK_HULL_MODE;
    mask->state &= ~(unsigned)MASK_HULL_VALID;
    return previous;
}

int Build_Mask_Laws(Cross_Section_Mask *mask) {
    if (!mask)
        return 0;
    // Runs whatever the validity bit says, unlike the same step in Update_Mask.
    return Prepare_Laws(mask);
}

// Empties a segment but keeps its bound, so its neighbours keep their ranges.
static void Empty_Segment(Law_Segment *s) {
    // The region integration still splits at this bound, but takes an empty segment as having
    // neither stress nor tangent.
    const double upper = s->upper;
    *s = Law_Segment{0., upper, 0., 0., 0., 0., 1.0, 0., LAW_EMPTY};
}

// Mode 1 empties the segments ending at or below zero strain, mode 2 those ending above it; other
// modes leave the laws whole. With bounds -0.002, 0 and 0.003, mode 1 empties the first two and
// mode 2 the last. Both loops stop at the first segment that stays, so they rely on ascending
// bounds. MASK_LAWS_VALID remains set, hence Update_Mask keeps the cut laws until that bit is
// cleared.
int Build_Mask_Laws_Cut(Cross_Section_Mask *mask, int mode) {
    // Success also means that no list entry is null, which the loop needs because it dereferences
    // each line unchecked.
    if (!Build_Mask_Laws(mask))
        return 0;
    for (int i = 0; i < Count_Mask_Materials(mask); i++) {
        Material_Law &law = Get_Mask_Material(mask, i)->law;
        if (mode == 1) {
            for (int k = 0; k < law.count && law.segments[k].upper <= 0.; k++)
                Empty_Segment(&law.segments[k]);
        } else if (mode == 2) {
            for (int k = law.count - 1; k >= 0 && law.segments[k].upper > 0.; k--)
                Empty_Segment(&law.segments[k]);
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Warping planes

int Is_Warping_Plane_Active(const Group_Warping_Plane *plane) {
    return plane && (Mask_Mode & MASK_MODE_WARPING) && (plane->flags & WARPING_PLANE_PRESENT) &&
           (plane->eps0 != 0. || plane->ky != 0. || plane->kz != 0.);
}

int Set_Group_Warping_Plane(Mask_Group *group, const Group_Warping_Plane *plane) {
    if (!group)
        return 0;
    // The test includes the process-wide mode: with warping off, even a nonzero plane resets the
    // group's plane to zero. MASK_HAS_WARPING does not follow by itself; clear
    // MASK_WARPING_SCANNED on the mask afterwards.
    if (Is_Warping_Plane_Active(plane))
        group->warping = *plane;
    else
        group->warping = Group_Warping_Plane{};
    return 1;
}

double Get_Warping_Strain_At(const Group_Warping_Plane *plane, double y, double z) {
    if (!Is_Warping_Plane_Active(plane))
        return 0.;
    return plane->eps0 + plane->ky * y + plane->kz * z;
}

int Has_Mask_Warping(const Cross_Section_Mask *mask) {
    // Relies on the bit from the last scan, so Update_Mask must have run since the groups changed.
    return mask && (Mask_Mode & MASK_MODE_WARPING) && (mask->state & MASK_HAS_WARPING);
}

// ---------------------------------------------------------------------------
// Group settings

Group_Weight *Get_Group_Weight(Group_Weight *out, const Mask_Group *group) {
    if (!out)
        return nullptr;
    *out = group ? group->weight : Default_Group_Weight;
    return out;
}

Group_Weight *Exchange_Group_Weight(Group_Weight *out, Mask_Group *group,
                                    const Group_Weight *weight) {
    if (!out)
        return nullptr;
    // An exchange needs both group and weight; otherwise nothing is stored and out receives the
    // default.
    if (group && weight) {
        *out = group->weight;
        group->weight = *weight;
    } else {
        *out = Default_Group_Weight;
    }
    return out;
}

Stress_Strain_Parameters *Get_Group_Material_Parameters(Stress_Strain_Parameters *out,
                                                        const Mask_Group *group) {
    if (!out)
        return nullptr;
    // A group without material leaves out untouched, so the caller should initialise it; the
    // exchange function below writes zeros in that case.
    if (!group)
        *out = Find_Named_Stress_Strain_Line("B35")->p;
    else if (group->material)
        *out = group->material->p;
    return out;
}

Stress_Strain_Parameters *
Exchange_Group_Material_Parameters(Stress_Strain_Parameters *out, Mask_Group *group,
                                   const Stress_Strain_Parameters *parameters) {
    if (!out)
        return nullptr;
    if (!group) {
        *out = Find_Named_Stress_Strain_Line("B35")->p;
    } else if (!group->material) {
        *out = Stress_Strain_Parameters{};
    } else {
        *out = group->material->p;
        // Writes into the line itself, so any other group pointing to it sees the new values. The
        // prepared law and the mask's strain limits stay as they were until MASK_LAWS_VALID and
        // MASK_LIMITS_VALID are cleared and the mask is updated.
        if (parameters)
            group->material->p = *parameters;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Conversions

int Strain_Plane_To_Polar(const Strain_Plane *plane, Polar_Strain_Plane *out) {
    if (!plane || !out)
        return 0;
    const Strain_Plane p = *plane;
    const double k2 = p.ky * p.ky + p.kz * p.kz;
    double theta = 0.;
    // Gives theta from 0 up to 2 pi and kappa >= 0; without curvature the direction is undefined
    // and theta stays 0. Example: ky = 0, kz = -2 gives atan2 = -pi/2, hence theta = 3 pi/2 and
    // kappa = 2.
    if (k2 > 0.) {
        theta = atan2(p.kz, p.ky);
        if (theta < 0.)
            theta += 2. * M_PI;
    }
    *out = Polar_Strain_Plane{theta, p.eps0, sqrt(k2), p.w};
    return 1;
}

int Polar_To_Strain_Plane(const Polar_Strain_Plane *polar, Strain_Plane *out) {
    if (!polar || !out)
        return 0;
    const Polar_Strain_Plane p = *polar;
    *out = Strain_Plane{p.eps0, p.kappa * cos(p.theta), p.kappa * sin(p.theta), p.w};
    return 1;
}

int Scaled_Strain_Plane_To_Polar(const Strain_Plane *plane, double s, Polar_Strain_Plane *out) {
    if (!plane || !out)
        return 0;
    // The sign is reversed and w dropped. With s = 1, ky = 1 and kz = 0 the direction turns by
    // half a turn to theta = pi, as kappa cannot be negative.
    const Strain_Plane scaled = {-s * plane->eps0, -s * plane->ky, -s * plane->kz, 0.};
    return Strain_Plane_To_Polar(&scaled, out);
}

int Add_Polar_Strain_Planes(const Polar_Strain_Plane *a, const Polar_Strain_Plane *b,
                            Polar_Strain_Plane *out) {
    if (!out)
        return 0;
    // Angles and curvatures do not add, so the sum is formed in Cartesian components; a null plane
    // counts as zero. Unlike Strain_Plane_To_Polar, theta is not shifted here and may be negative.
    Strain_Plane ca = {}, cb = {};
    if (a)
        Polar_To_Strain_Plane(a, &ca);
    if (b)
        Polar_To_Strain_Plane(b, &cb);
    const double ky = ca.ky + cb.ky, kz = ca.kz + cb.kz;
    const double k2 = ky * ky + kz * kz;
    *out =
        Polar_Strain_Plane{k2 > 0. ? atan2(kz, ky) : 0., ca.eps0 + cb.eps0, sqrt(k2), ca.w + cb.w};
    return 1;
}

int Strain_Plane_To_Local(const Strain_Plane *plane, double y0, double z0, double phi,
                          Strain_Plane *out) {
    if (!out)
        return 0;
    if (!plane) {
        *out = Strain_Plane{};
        return 0;
    }
    // Keeps the strain of every point: eps0 becomes the strain at the local origin, and the
    // curvatures rotate as the nodes do in Transform_Mask_Nodes. Example: eps0 = 0.001, ky =
    // 0.002, y0 = 3, kz = phi = 0 gives a local eps0 of 0.007. The copy allows out to be the input
    // plane.
    const Strain_Plane p = *plane;
    const double c = cos(phi), s = sin(phi);
    *out =
        Strain_Plane{p.eps0 + y0 * p.ky + z0 * p.kz, c * p.ky + s * p.kz, c * p.kz - s * p.ky, p.w};
    return 1;
}
