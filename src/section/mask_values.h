// Section values of the cross-section mask from the same region integration as the
// resultants (area, centroid, second moments, principal values, warping constant of a
// selection of groups), the mean initial strain, the separate tension and compression
// resultants, node extents, and the small plane and resultant transforms with the zero
// line and the strain at a point.
#pragma once

#include "section/mask.h"
#include "section/mask_integrate.h"

// {A, y_c, z_c, Izz0 (int z^2), Iyy0 (int y^2), Iyz0 (about the local origin), I about the
// principal axis nearest to y, I about the other, that axis' angle, warping constant}.
struct Mask_Section_Values {
    double v[10];
};
// Group selection bits.
enum {
    MASK_SELECT_TYPE1 = 0x1,
    MASK_SELECT_MARKED_STEEL = 0x2,
    MASK_SELECT_STEEL = 0x4,
    MASK_SELECT_OTHER = 0x10000,
    MASK_SELECT_ALL = 0xfffffff
};

// order 1: area and centroid; 2: also second moments; other: also warping constant.
int Calc_Mask_Section_Values(Cross_Section_Mask *mask, int selection, int order,
                             Mask_Section_Values *out);
int Calc_Mask_Mean_Initial_Strain(Cross_Section_Mask *mask, int selection, Polar_Strain_Plane *out);
// out = {N_t, y_t, z_t, N_c, y_c, z_c}.
int Calc_Mask_Tension_Compression_Resultants(Cross_Section_Mask *mask,
                                             const Polar_Strain_Plane *plane, double steel_factor,
                                             double *out);
// out = {y_min, y_max, z_min, z_max}; local != 0: the local coordinates.
int Calc_Mask_Node_Extents(const Cross_Section_Mask *mask, double *out, int local);

// Transforms into (or, with bit 1 of invert, out of) a local system (y0, z0, phi).
int Transform_Polar_Plane(const Polar_Strain_Plane *in, double y0, double z0, double phi,
                          Polar_Strain_Plane *out, int invert);
int Transform_Polar_Plane_By_System(const Polar_Strain_Plane *in, const Mask_Local_System *system,
                                    Polar_Strain_Plane *out, int invert);
int Resultants_To_System(const Mask_Resultants *in, double y0, double z0, double phi,
                         Mask_Resultants *out, int invert);
int Resultants_To_System_By_System(const Mask_Resultants *in, const Mask_Local_System *system,
                                   Mask_Resultants *out, int invert);
int Resultants_From_System(const Mask_Resultants *in, double y0, double z0, double phi,
                           Mask_Resultants *out, int invert);
int Resultants_From_System_By_System(const Mask_Resultants *in, const Mask_Local_System *system,
                                     Mask_Resultants *out, int invert);
// Zero line {angle, y_p, z_p}: direction and the point nearest to the origin. A plane
// without strain gradient has its line at infinity (distance 1e10).
int Calc_Plane_Zero_Line(const Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                         double *out);
int Calc_Plane_Strain_At(const Cross_Section_Mask *mask, const Polar_Strain_Plane *plane, double y,
                         double z, double *out);
