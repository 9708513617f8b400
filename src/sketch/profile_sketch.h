// Profile sketch: the request with which a drawing asks for the cross-section of a
// profile. Until the profile outlines are built, Draw_Sketch_Profile draws nothing and
// returns 0, so callers place their texts without a picture.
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

// All fields zero.
void Clear_Profile_Sketch_Request(Profile_Sketch_Request *request);

// Draws the request's profile and returns the scale drawn at (model mm per sheet cm);
// 0.001 or less: nothing was drawn. For now nothing is drawn and 0 is returned.
double Draw_Sketch_Profile(const Profile_Sketch_Request *request, FILE *list, int flags,
                           int axes_mode, int dimensions);
