// Geometry of exported members: the axes of a member or frame object, the joint frame and
// node spanned by the members meeting at a joint, one local frame per member and the
// Member_Frame that turns member-end forces and moments from the member's axes into it.
// Operations return 1 for success and 0 for failure; they share no state.
#pragma once
#include <cstdint>

struct Export_Object;

// Origin, then the axes as the rows of a 3 x 3 matrix (x, y, z).
struct Axis_Frame {
    double origin[3];
    double axis[3][3];
};

// Force and moment matrices (row by row) and three angles in radians.
struct Member_Frame {
    double force[3][3];
    double moment[3][3];
    double angle[3];
};

// The first count of capacity records are valid; owned through a pointer of the caller.
struct Member_Frame_Set {
    int32_t count;
    int32_t capacity;
    Member_Frame *frames;
};

// Defaults: origin 0 and the identity; two identities and zero angles.
void Set_Axis_Frame_Defaults(Axis_Frame *frame);
void Set_Member_Frame_Defaults(Member_Frame *frame);

// Values of an object's own list when it exists, has a body and is of the type; else 0, 0.0
// or the empty string. A string entry that holds no text also gives the empty string: the
// callers print it as a text.
int Get_Export_Object_Int(const Export_Object *object, int type, int index);
double Get_Export_Object_Double(const Export_Object *object, int type, int index);
const char *Get_Export_Object_String(const Export_Object *object, int type, int index);
// Integer 2 of a member (type 3) or frame (type 4) object, else 0.
int Get_Member_Int2(const Export_Object *object);

// The frame of a member or frame object in rotation mode 0 (stored axes), 1 (stored axes
// turned by the section angle) or 2 (identity turned by the angle); transpose 1 gives the
// axes as rows. 0 without output or object (the output then holds the default).
int Get_Export_Object_Frame(const Export_Object *object, Axis_Frame *frame, int rotation_mode,
                            int transpose);

// The joint frame of the members (origin the node point, second axis normal to their plane,
// third axis never pointing down) and the members' largest distance from that plane.
int Derive_Joint_Geometry(Export_Object *const *members, int count, int rotation_mode,
                          Axis_Frame *frame, double *deviation);
// Half turn about the first axis; the frame.
Axis_Frame *Turn_Joint_Frame(Axis_Frame *frame);

// Member frames against the joint frame; flags[i] 1 keeps the local first axis pointing
// towards the joint's origin, 0 turns it away. The optional outputs get, per member, its
// transposed axes and its local frame.
int Build_Member_Frames(const Axis_Frame *joint, Export_Object *const *members, const int *flags,
                        int count, int rotation_mode, Member_Frame_Set **set,
                        Axis_Frame *member_axes, Axis_Frame *local_frames);
int Build_Member_Frames_Unflagged(const Axis_Frame *joint, Export_Object *const *members, int count,
                                  int rotation_mode, Member_Frame_Set **set,
                                  Axis_Frame *member_axes, Axis_Frame *local_frames);
// The member's frame against the reference frame.
int Fill_Member_Frame(const Axis_Frame *reference, const Export_Object *member, Member_Frame *out);

// Six values per member (force x, y, z, moment x, y, z in its axes) into its local frame;
// in and out may be the same array.
int Transform_Member_End_Vectors(const Member_Frame_Set *set, const double *in, double *out);
int Transform_Member_Vectors(const Member_Frame *frame, const double *force_in,
                             const double *moment_in, double *force_out, double *moment_out);

// Sizing and freeing the set.
int Resize_Member_Frames(Member_Frame_Set **set, int count);
void Free_Member_Frames(Member_Frame_Set **set);
