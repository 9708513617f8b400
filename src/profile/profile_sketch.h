// Profile sketch: the cross-section of a profile (filled outline with its radii or welds,
// optional web plates and stiffener ribs, dimension lines, axis cross, centroid and
// shear-centre marks), drawn into the caller's open graphic block at its scale, or
// standing alone in a block of its own at a scale it chooses.
#pragma once
#include <cstdio>

#include "material/steel_plate.h"
#include "profile/profile_record.h"

struct Profile_Sketch_Request {
    double x0, y0;             // reference point of the section, model mm
    double unused_1, unused_2; // not read
    double scale;              // model mm per sheet cm of the caller's block; < 1e-8 own block
    int fill_slot;             // palette slot of the fill; negative: no fill
    int outline_pen;           // pen of the outline
    int outline_slot;          // palette slot of the outline
    int flip_y, flip_x;        // mirror where the section type allows it
    const Profile_Record *profile;
    int web_plate; // 0 none, 1 on the -x side, other positive: both sides
    const Steel_Plate *web_plate_record;
    int web_plate_weld_kind;    // 2 butt welds, else fillet welds
    double web_plate_weld_size; // throat of the fillet welds
    int ribs;                   // > 0: stiffener ribs between the flanges
    const Steel_Plate *rib_record;
    double rib_cope; // cope radius at the web-flange corners
    int rib_side;    // 0 shortened rib against the lower flange, else the upper
    double angle;    // degrees about the origin
};

// Flags of Draw_Sketch_Profile.
enum { PROFILE_SKETCH_LEG_LABELS = 1, PROFILE_SKETCH_NO_INNER = 2 };

// All fields zero.
void Clear_Profile_Sketch_Request(Profile_Sketch_Request *request);

// Draws the request's profile and returns the scale drawn at (model mm per sheet cm): the
// request's scale when embedded or when nothing is drawn (no profile, a type outside
// 1..17, a section too small or degenerate, standalone without a stream). axes_mode 0
// none, 1 axis cross with "z" and "y", 2 longer cross without labels, 3 a dot; with any
// mode the centroid "S" (and shear centre "M") marks. dimensions non-zero: dimension lines.
double Draw_Sketch_Profile(const Profile_Sketch_Request *request, FILE *list, int flags,
                           int axes_mode, int dimensions);

// The outline points the sketch draws for the profile (or, with PROFILE_OUTLINE_INNER, the
// inner outline of a tube, hollow rectangle or box), at the origin (x0, y0), turned by the
// angle in degrees (an angle section a quarter turn further), at most max_points of them;
// the extra point, when given, is turned with them. Writes no records. 0 when found.
enum { PROFILE_OUTLINE_INNER = 1 };
int Make_Profile_Outline(const Profile_Record *profile, int options, double x0, double y0,
                         double angle, double *x, double *y, int max_points, int *count,
                         double *extra_x, double *extra_y);

// Page height (whole cm) a standalone sketch may fill; 5 at start.
void Set_Profile_Sketch_Height(double height);

// Test support: the state as at program start.
void Reset_Profile_Sketch(void);
