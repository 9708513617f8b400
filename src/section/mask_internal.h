// Private operations of the cross-section mask modules (src/section/mask*.cpp).
#pragma once

#include <cmath>

#include "section/mask.h"

// Match predicates of the list searches: (item, key) with key the element or an int.
int _Is_Same_Element(const void *item, const void *key);
int _Has_Element_Number(const void *item, const void *key);
int _Has_Internal_Number(const void *item, const void *key);

// Frees the mask and everything it owns, whatever the keep bit says.
void _Free_Mask(Cross_Section_Mask *mask);
// Frees the hull buffer and clears the mask's hull.
void _Free_Mask_Hull(Cross_Section_Mask *mask);

// Law preparation and evaluation.
int _Build_Material_Law(Stress_Strain_Line *line, const Law_Options *options);
// Stress and tangent of one segment at eps (the segment already chosen). Here, for the
// region integration's innermost loop to have it inline.
inline void _Eval_Law_Segment(const Law_Segment *s, double eps, double *stress, double *tangent) {
    const double w = s->scale * (eps - s->reference);
    const double n = s->exponent;
    double f = 0., df = 0.;
    switch (s->kind) {
    case LAW_LINEAR:
        f = w;
        df = 1.;
        break;
    case LAW_PARABOLA:
        f = w * (2. - w);
        df = 2. * (1. - w);
        break;
    case LAW_POWER:
        if (w >= 1.) {
            f = 1.;
        } else {
            f = 1. - pow(1. - w, n);
            df = n * pow(1. - w, n - 1.);
        }
        break;
    case LAW_RATIONAL:
        if (w >= 1.) {
            f = 1.;
        } else {
            const double d = (n - 2.) * w + 1.;
            f = w * (n - w) / d;
            df = (n - w * ((n - 2.) * w + 2.)) / (d * d);
        }
        break;
    case LAW_CUBIC_RATIONAL:
        if (w >= 1.) {
            f = 1.;
        } else {
            const double d = w * w * w + 2.;
            f = 3. * w / d;
            df = 6. * (1. - w * w * w) / (d * d);
        }
        break;
    case LAW_CIRCLE:
        if (w >= 1.) {
            f = 1.;
        } else {
            const double root = sqrt(1. - w * w);
            f = 1. - root;
            df = root > 0. ? w / root : 0.;
        }
        break;
    case LAW_CONSTANT:
        break;
    default:
        *stress = 0.;
        *tangent = 0.;
        return;
    }
    *stress = s->sigma0 + s->amplitude * f;
    *tangent = s->amplitude * s->scale * df;
}
// Index of the segment that holds eps, or -1 above every bound.
inline int _Find_Law_Segment(const Material_Law *law, double eps) {
    for (int i = 0; i < law->count; i++)
        if (law->segments[i].upper >= eps)
            return i;
    return -1;
}

// Clears the search state of the limit-state searches (part of Reset_Mask_Settings).
void _Reset_Mask_Search_State(void);

// Region integration (local system; the law's effective plane set). flags: 0x1 values,
// 0x2 tangent. The warping plane (in the local system) may be null.
struct Stress_Resultants;
int _Integrate_Point_Group(const Group_Warping_Plane *warping, const Material_Law *law,
                           const Pointer_Array *members, double factor, Stress_Resultants *out,
                           int flags);
int _Integrate_Area(const Group_Warping_Plane *warping, const Material_Law *law,
                    const Pointer_Array *edges, double factor, Stress_Resultants *out, int flags);
int _Integrate_Circle(const Material_Law *law, const Mask_Node *centre, double radius,
                      double factor, Stress_Resultants *out, int flags);
int _Integrate_Line_Group(const Material_Law *law, const Pointer_Array *members, double factor,
                          Stress_Resultants *out, int flags);
// One group with the given line (its own or a linked one) added to acc.
int _Integrate_Mask_Group(Cross_Section_Mask *mask, Stress_Strain_Line *line,
                          const Polar_Strain_Plane *plane, Mask_Group *group, double factor,
                          Stress_Resultants *acc, int flags);
// Turns a result of a system turned by angle back into the system before the turn.
void _Turn_Resultants(Stress_Resultants *r, double angle, int warping);

// The frame in which one group is integrated: the effective plane S = {0, eps0, kappa, 0}
// (plane, plus the line's own initial strain when own_planes, minus the warping part),
// and the further turn of the mask's local system that S's direction needed. Enter
// turns the mask (Update_Mask); Leave restores it.
struct Group_Frame {
    Polar_Strain_Plane S;
    double turn;             // further turn of the local system (0: none)
    bool warp;               // warping terms apply
    Strain_Plane a;          // warping plane in the frame
    Mask_Local_System saved; // local system before Enter
};
int _Enter_Group_Frame(Cross_Section_Mask *mask, const Stress_Strain_Line *line,
                       const Polar_Strain_Plane *plane, const Mask_Group *group, int own_planes,
                       Group_Frame *frame);
void _Leave_Group_Frame(Cross_Section_Mask *mask, const Group_Frame *frame);

// Strain extremes without null checks; one group widening the record (the local system
// already turned by the plane's angle).
struct Strain_Extremes;
int _Mask_Strain_Extremes(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                          Strain_Extremes *out);
int _Group_Strain_Extremes(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                           const Mask_Group *group, Strain_Extremes *record);
