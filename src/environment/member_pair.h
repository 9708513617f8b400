// Geometry of a joint of exactly two exported members (crossing of their axes, offsets of
// the cuts, inclination), member frames against the two frames of such a pair, placement of
// member frames in a turned plane, two angle functions and a member's extra record kept in
// its typed body. Operations return 1 for success and 0 for failure.
#pragma once

#include "environment/member_frames.h"

struct Member_Pair_Geometry {
    Axis_Frame frame_a; // at the second member's cut, first axis towards the crossing
    Axis_Frame frame_b; // at the first member's cut, first axis along the first member
    double crossing[3];
    double node_offset;
    double reserved; // always 0
    double cut_offset_along;
    double cut_offset_across;
    double cut_offset_out_of_plane;
    double inclination; // radians, first member against the third axis of frame A
};

// The extra record of a member (its typed body's list while body flag bit 0 is set).
struct Member_Extras {
    int values[5];
    double dimensions[8];
    const char *text; // points into the body's list when read
};

int Derive_Member_Pair_Geometry(const Export_Object *first, const Export_Object *second,
                                Member_Pair_Geometry *out);
int Derive_Member_Pair_Geometry_Mirror(const Export_Object *first, const Export_Object *second,
                                       Member_Pair_Geometry *out, int mirror);
// The member's frame against frame B (which 1) or frame A.
int Fill_Member_Frame_From_Pair(const Member_Pair_Geometry *geometry, const Export_Object *member,
                                Member_Frame *out, int which);
int Build_Member_Frames_From_Pair(const Member_Pair_Geometry *geometry,
                                  Export_Object *const *members, const int *selectors, int count,
                                  Member_Frame_Set **set);

// Angle between two vectors in [0, pi]; a missing vector counts as (1, 0, 0).
double Get_Vector_Angle(const double *a, const double *b);
// atan2(-(v . third axis), v . first axis); 0 when both are 0.
double Get_Frame_Plane_Angle(const Axis_Frame *frame, const double *v);
// Plane coordinates (x, y) and angle of each member frame in the frame turned by
// placement[2] about its second axis, shifted by placement[0], placement[1]; positions get
// three doubles per member frame.
int Place_Member_Frames_In_Plane(const Axis_Frame *frame, const double *placement,
                                 const Axis_Frame *member_frames, int count, double *positions,
                                 Axis_Frame *turned);

int Get_Member_Extras(const Export_Object *member, Member_Extras *out);
// Without a record the flag bit, the five integers and the text are cleared; the dimensions
// stay in the list (they are neither read nor written while the bit is clear).
int Set_Member_Extras(Export_Object *member, const Member_Extras *extras);
