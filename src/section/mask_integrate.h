// Stress resultants of a strain plane over the cross-section mask: the region
// integration of each group kind, and the layer above it that adds the lines' own
// initial strains and the warping terms, turns the mask to the plane's direction and
// back, weights the groups and applies the process-wide resultant factors.
#pragma once

#include "section/mask.h"

// N, My, Mz, B and their derivatives by eps0, ky, kz and w (four blocks of four:
// values, d/deps0, d/dky, d/dkz, d/dw; rows N, My, Mz, B within each block).
struct Stress_Resultants {
    double v[20];
};
struct Mask_Resultants {
    double N, My, Mz, B;
};

// Whole mask: 1 success, 0 failure (a failing group still leaves the others summed).
int Calc_Mask_Resultants_Tangent(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                                 double steel_factor, Stress_Resultants *out);
int Calc_Mask_Resultants(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                         double steel_factor, Mask_Resultants *out);

// Sums (a null addend counts as 0); 0 for a null sum.
int Add_Resultants(const Mask_Resultants *a, const Mask_Resultants *b, Mask_Resultants *sum);
int Add_Resultants_Tangent(const Stress_Resultants *a, const Stress_Resultants *b,
                           Stress_Resultants *sum);

// Smallest and largest local u of a group's nodes; 0 without nodes, for an unknown
// kind or for a circle with negative radius.
int Get_Group_Coordinate_Range(const Mask_Group *group, double *lower, double *upper);
// Strain and stress of a group's line at the mask point (y, z) under a plane (null:
// zero), with the line's own initial strain and the group's warping; the linked line
// is not added.
int Calc_Group_Point_Stress(const Cross_Section_Mask *mask, const Mask_Group *group,
                            const Polar_Strain_Plane *plane, double y, double z, double *strain,
                            double *stress);
