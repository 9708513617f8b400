// Strain-limit hull of the cross-section mask: in the local (u, strain) plane the upper
// convex hull of the compressive limit points and the lower convex hull of the tensile
// limit points of all group nodes. A strain line between the two is admissible; the
// ultimate states of one direction run along them with t from 0 over 16 (the diagonal
// touching both) to 33.
#pragma once

#include "section/mask.h"
#include "section/mask_strains.h"

struct Hull_Point {
    double u;      // local coordinate of the node
    double strain; // limit strain there, minus the line's own strain
    const Mask_Node *node;
    const Mask_Group *group;
};

struct Strain_Limit_Hull {
    double angle;               // local angle the hull was built for
    Hull_Point *compression;    // upper hull vertices, ascending u
    Hull_Point *tension;        // lower hull vertices, ascending u
    double *compression_slopes; // count + 1 entries
    double *tension_slopes;     // count + 1 entries
    double start_slope, diagonal_slope, end_slope;
    int capacity;
    int compression_count, tension_count;
    int compression_top, compression_diagonal, tension_diagonal, tension_top;
};

// Builds the hull for the mask's present local system (node coordinates current).
int Convex_Hull(Cross_Section_Mask *mask);
int Build_Convex_Hull(Cross_Section_Mask *mask);
int Ensure_Convex_Hull(Cross_Section_Mask *mask);
// The ultimate state {angle, t} as a plane on the hull; 0 for a null argument.
int Get_Hull_Limit_Plane(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                         Polar_Strain_Plane *out);
