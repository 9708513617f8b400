// Joint frame and member frames of exported members. A member object carries its cut point
// (doubles 1-3), its axes as the columns of a matrix (4-12), the section angle (13), the
// relative cut position (14) and its length (15).
#include "environment/member_frames.h"

#include <cmath>
#include <cstring>

#include "base/memory.h"
#include "environment/export_objects.h"

namespace {

struct Vec {
    double x, y, z;
};

Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator*(double s, Vec a) {
    return {s * a.x, s * a.y, s * a.z};
}
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(Vec a) {
    return std::sqrt(Dot(a, a));
}
// Yields an axis only for a frame fetched with transpose 1. In the stored layout the axes are the
// columns, and the same call would mix components of all three.
Vec Row(const Axis_Frame &f, int i) {
    return {f.axis[i][0], f.axis[i][1], f.axis[i][2]};
}
void Set_Row(Axis_Frame &f, int i, Vec v) {
    f.axis[i][0] = v.x;
    f.axis[i][1] = v.y;
    f.axis[i][2] = v.z;
}
Vec Origin(const Axis_Frame &f) {
    return {f.origin[0], f.origin[1], f.origin[2]};
}
void Set_Origin(Axis_Frame &f, Vec v) {
    f.origin[0] = v.x;
    f.origin[1] = v.y;
    f.origin[2] = v.z;
}

bool Is_Member(const Export_Object *object) {
    return object && object->header.type == EXPORT_TYPE_MEMBER;
}

// What this module needs of a member: cut point, axes, length, cut position and ends.
struct Member_Geometry {
    Axis_Frame frame; // transposed: rows are the axes
    // s is the cut point, x the unit direction from end a to end b, and y the second axis.
    Vec s, x, y;
    // xi is the cut's share of the length, counted from end a: 0 puts the cut at a, 1 at b.
    double length, xi;
    Vec a, b;
};

// Rebuilds both member ends from the cut point by walking along the member's x axis. With length 4
// and xi 0.25, a lies 1 behind the cut and b lies 3 ahead of it. The member must be non-null and
// of the member type, which the callers check with Is_Member first; otherwise length and xi read
// as 0 and both ends fall on the origin.
Member_Geometry Geometry_Of(const Export_Object *member, int rotation_mode) {
    Member_Geometry g;
    Get_Export_Object_Frame(member, &g.frame, rotation_mode, 1);
    g.s = Origin(g.frame);
    g.x = Row(g.frame, 0);
    g.y = Row(g.frame, 1);
    g.length = Get_Export_Object_Double(member, EXPORT_TYPE_MEMBER, 15);
    g.xi = Get_Export_Object_Double(member, EXPORT_TYPE_MEMBER, 14);
    g.a = g.s - (g.xi * g.length) * g.x;
    g.b = g.a + g.length * g.x;
    return g;
}

} // namespace

void Set_Axis_Frame_Defaults(Axis_Frame *frame) {
    if (!frame)
        return;
    *frame = Axis_Frame{};
    // The value initialisation above has zeroed everything, so only the diagonal is left to set.
    for (int i = 0; i < 3; i++)
        frame->axis[i][i] = 1.0;
}

void Set_Member_Frame_Defaults(Member_Frame *frame) {
    if (!frame)
        return;
    *frame = Member_Frame{};
    for (int i = 0; i < 3; i++)
        frame->force[i][i] = frame->moment[i][i] = 1.0;
}

// Gate for the three typed getters: the type has to match because the same index means different
// things in different object types.
static const Export_Param_List *_Own_List(const Export_Object *object, int type) {
    return object && object->body && object->header.type == type ? &object->params : nullptr;
}

int Get_Export_Object_Int(const Export_Object *object, int type, int index) {
    const Export_Param_List *list = _Own_List(object, type);
    return list ? Get_Param_Int(list, index) : 0;
}

double Get_Export_Object_Double(const Export_Object *object, int type, int index) {
    const Export_Param_List *list = _Own_List(object, type);
    return list ? Get_Param_Double(list, index) : 0.0;
}

const char *Get_Export_Object_String(const Export_Object *object, int type, int index) {
    const Export_Param_List *list = _Own_List(object, type);
    const char *text = list ? Get_Param_String(list, index) : nullptr;
    return text ? text : Export_Empty_String;
}

// Reads the list directly instead of through _Own_List, since two types qualify here; a missing
// body does not make the result 0.
int Get_Member_Int2(const Export_Object *object) {
    if (!object ||
        (object->header.type != EXPORT_TYPE_MEMBER && object->header.type != EXPORT_TYPE_FRAME))
        return 0;
    return Get_Param_Int(&object->params, 2);
}

// Starts from the default frame and overwrites what the object's type provides, so an object of
// another type returns 1 with the identity. The axes are handled as columns throughout, and the
// transposition comes last for that reason.
int Get_Export_Object_Frame(const Export_Object *object, Axis_Frame *frame, int rotation_mode,
                            int transpose) {
    if (!frame)
        return 0;
    Set_Axis_Frame_Defaults(frame);
    if (!object)
        return 0;
    const Export_Param_List *list = &object->params;
    if (object->header.type == EXPORT_TYPE_MEMBER) {
        for (int i = 0; i < 3; i++)
            frame->origin[i] = Get_Param_Double(list, 1 + i);
        double phi = Get_Param_Double(list, 13);
        double c = std::cos(phi), s = std::sin(phi);
        // Below this angle the turn is skipped, which leaves the stored or identity axes exactly
        // as they are.
        bool turned = std::fabs(phi) > 1e-10;
        if (rotation_mode == 2) {
            if (turned) {
                // Same turn as in mode 1, applied to the identity: the second column becomes (0,
                // c, -s) and the third (0, s, c). The first row and column keep their defaults.
                frame->axis[1][0] = 0.0;
                frame->axis[1][1] = c;
                frame->axis[1][2] = s;
                frame->axis[2][0] = 0.0;
                frame->axis[2][1] = -s;
                frame->axis[2][2] = c;
            }
        } else {
            // Entries 4 to 12 hold the matrix row by row: i = 5 reads entry 9 into axis[1][2].
            for (int i = 0; i < 9; i++)
                frame->axis[i / 3][i % 3] = Get_Param_Double(list, 4 + i);
            if (rotation_mode == 1 && turned) {
                for (int i = 0; i < 3; i++) {
                    // Both old values are needed for both new ones, so they are saved before
                    // either is overwritten. The second axis becomes c*y - s*z and the third s*y +
                    // c*z; at a quarter turn y takes -z and z takes the old y. The first axis is
                    // not touched.
                    double p = frame->axis[i][1], q = frame->axis[i][2];
                    frame->axis[i][1] = c * p - s * q;
                    frame->axis[i][2] = s * p + c * q;
                }
            }
        }
    } else if (object->header.type == EXPORT_TYPE_FRAME) {
        // A frame object has no leading entry before its origin, so its indices start at 0 for the
        // origin and at 3 for the matrix.
        for (int i = 0; i < 3; i++)
            frame->origin[i] = Get_Param_Double(list, i);
        for (int i = 0; i < 9; i++)
            frame->axis[i / 3][i % 3] = Get_Param_Double(list, 3 + i);
    }
    // Swaps each pair above and below the diagonal once; letting j start at 0 would swap each pair
    // twice and undo the result.
    if (transpose == 1)
        for (int i = 0; i < 3; i++)
            for (int j = i + 1; j < 3; j++) {
                double t = frame->axis[i][j];
                frame->axis[i][j] = frame->axis[j][i];
                frame->axis[j][i] = t;
            }
    return 1;
}

// Works in three passes: find the node end from two members, collect far and near ends into a
// polygon whose normal gives the second axis, then measure how far the ends lie off that plane.
// Entries that are null or of another type are skipped. Without any member it still returns 1,
// with the default frame and deviation 0.
int Derive_Joint_Geometry(Export_Object *const *members, int count, int rotation_mode,
                          Axis_Frame *frame, double *deviation) {
    if (!frame)
        return 0;
    Set_Axis_Frame_Defaults(frame);
    if (deviation)
        *deviation = 0.0;
    if (!members || count < 1)
        return 1;
    int first = -1;
    for (int k = 0; k < count && first < 0; k++)
        if (Is_Member(members[k]))
            first = k;
    if (first < 0)
        return 1;
    int second = -1;
    if (count > 1 && first != 1 && Is_Member(members[1]))
        second = 1;
    for (int k = first + 1; k < count && second < 0; k++)
        if (Is_Member(members[k]))
            second = k;

    // The node: the end of the first member nearer to the second member.
    Member_Geometry f = Geometry_Of(members[first], rotation_mode);
    // End a is the starting choice and also wins a tie. With a single member there is nothing to
    // compare, so the end nearer to the cut is taken: xi 0.9 gives b.
    Vec node = f.a;
    if (second < 0) {
        if (f.xi > 0.5)
            node = f.b;
    } else {
        Member_Geometry o = Geometry_Of(members[second], rotation_mode);
        // Each end of the first member is measured against both ends of the other, because members
        // may be stored running towards the joint or away from it.
        double d_a = std::fmin(Length(f.a - o.a), Length(f.a - o.b));
        double d_b = std::fmin(Length(f.b - o.a), Length(f.b - o.b));
        if (d_b < d_a)
            node = f.b;
    }

    // The polygon of the far ends, closed through the node point: its Newell normal.
    double lambda = 0.0;
    Vec near_sum = {0, 0, 0}, normal = {0, 0, 0}, x_axis = Row(*frame, 0), y_axis = Row(*frame, 1);
    Vec first_far = {0, 0, 0}, previous_far = {0, 0, 0};
    bool have_far = false;
    // Adds one polygon edge to the normal. The closed sum is twice the enclosed area: far ends
    // (4,0,0) and (0,0,4) closed through a centre at 0 give (0,-16,0), for a triangle of area 8. A
    // lone member contributes its edge forth and back, which cancels to zero.
    auto newell = [&normal](Vec q, Vec r) {
        normal.x += (q.y - r.y) * (q.z + r.z);
        normal.y += (q.z - r.z) * (q.x + r.x);
        normal.z += (q.x - r.x) * (q.y + r.y);
    };
    for (int k = 0; k < count; k++) {
        if (!Is_Member(members[k]))
            continue;
        Member_Geometry m = Geometry_Of(members[k], rotation_mode);
        lambda += m.length * m.length;
        // Member direction is arbitrary in the data, so the end farther from the node is sorted
        // out here; reversed means the member starts at the joint.
        bool reversed = Length(node - m.b) > Length(node - m.a);
        Vec near_end = reversed ? m.a : m.b, far_end = reversed ? m.b : m.a;
        near_sum = near_sum + near_end;
        // Entry 0 supplies the reference direction, turned to point towards the node. Its y axis
        // serves as plane normal if the polygon yields none.
        if (k == 0) {
            x_axis = reversed ? -1.0 * m.x : m.x;
            y_axis = reversed ? -1.0 * m.y : m.y;
        }
        if (!have_far)
            first_far = far_end;
        else
            newell(previous_far, far_end);
        previous_far = far_end;
        have_far = true;
    }
    Vec centre = (1.0 / count) * near_sum;
    // Closes the polygon from the last far end through the centre back to the first; without both
    // edges the sum would depend on where the coordinate origin lies.
    newell(previous_far, centre);
    newell(centre, first_far);

    // Collinear members span no plane and give a normal near zero. The axes taken from entry 0, or
    // the defaults, then remain in use, and dividing by a vanishing length is avoided.
    if (Dot(normal, normal) > 1e-6 * lambda) {
        Vec n = (1.0 / Length(normal)) * normal;
        y_axis = n;
        // Removes the part along the normal, so that the first axis lies in the joint plane and
        // stays perpendicular to the second.
        x_axis = x_axis - Dot(x_axis, n) * n;
        // A first member (nearly) perpendicular to the plane leaves no usable direction.
        if (Dot(x_axis, x_axis) > 1e-20)
            x_axis = (1.0 / Length(x_axis)) * x_axis;
        else if (n.x != 0.0)
            x_axis = (1.0 / std::sqrt(n.x * n.x + n.y * n.y)) * Vec{n.y, -n.x, 0.0};
        else
            x_axis = {0.0, n.z, -n.y};
    }
    // The polygon's normal can point either way, depending on the order of the members. Turning
    // the second and third axes together settles this and keeps the frame right-handed, which
    // turning one alone would not.
    Vec z_axis = Cross(x_axis, y_axis);
    if (z_axis.z < 0.0) {
        y_axis = -1.0 * y_axis;
        z_axis = -1.0 * z_axis;
    }
    Set_Origin(*frame, centre);
    Set_Row(*frame, 0, x_axis);
    Set_Row(*frame, 1, y_axis);
    Set_Row(*frame, 2, z_axis);

    if (deviation) {
        double largest = 0.0;
        for (int k = 0; k < count; k++) {
            if (!Is_Member(members[k]))
                continue;
            Member_Geometry m = Geometry_Of(members[k], rotation_mode);
            // Distance along the plane normal, taken at both ends because a skew member may lie in
            // the plane at one end and leave it at the other.
            largest = std::fmax(largest, std::fabs(Dot(m.a - centre, y_axis)));
            largest = std::fmax(largest, std::fabs(Dot(m.b - centre, y_axis)));
        }
        *deviation = largest;
    }
    return 1;
}

// Negating two axes keeps the frame right-handed. The origin stays, and a second call restores the
// frame.
Axis_Frame *Turn_Joint_Frame(Axis_Frame *frame) {
    if (!frame)
        return nullptr;
    for (int i = 1; i < 3; i++)
        for (int j = 0; j < 3; j++)
            frame->axis[i][j] = -frame->axis[i][j];
    return frame;
}

// Entry [i][j] is the cosine between member axis i and reference axis j, so rows belong to the
// member and columns to the reference; Transform_Member_Vectors relies on that layout. The
// member's stored axes are used in rotation mode 0, whatever mode built the reference.
int Fill_Member_Frame(const Axis_Frame *reference, const Export_Object *member, Member_Frame *out) {
    if (!out)
        return 0;
    Set_Member_Frame_Defaults(out);
    if (!reference || !Is_Member(member))
        return 0;
    Axis_Frame own;
    Get_Export_Object_Frame(member, &own, 0, 1);
    Vec r[3] = {Row(own, 0), Row(own, 1), Row(own, 2)};
    Vec e[3] = {Row(*reference, 0), Row(*reference, 1), Row(*reference, 2)};
    // If the member's x axis runs against the reference's first axis, all entries of both matrices
    // change sign, not just the first row.
    double sign = Dot(r[0], e[0]) < 0.0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            out->force[i][j] = out->moment[i][j] = sign * Dot(r[i], e[j]);
    // Angles come from the unsigned cosines: an opposed first axis gives pi here although
    // force[0][0] is then +1. The clamp catches rounding such as 1.0000000000000002, for which
    // acos would return NaN.
    for (int i = 0; i < 3; i++)
        out->angle[i] = std::acos(std::fmax(-1.0, std::fmin(1.0, Dot(r[i], e[i]))));
    return 1;
}

// Gives each member a local frame at its cut point whose second axis is the joint's plane normal
// and whose first axis is the member's direction projected into that plane, then has
// Fill_Member_Frame express the member's axes in it. Non-members get a default record, while their
// entries in member_axes and local_frames are left as the caller had them. The output arrays must
// hold count entries.
int Build_Member_Frames(const Axis_Frame *joint, Export_Object *const *members, const int *flags,
                        int count, int rotation_mode, Member_Frame_Set **set,
                        Axis_Frame *member_axes, Axis_Frame *local_frames) {
    if (!set || !Resize_Member_Frames(set, count))
        return 0;
    Axis_Frame joint_frame;
    if (joint)
        joint_frame = *joint;
    else
        Set_Axis_Frame_Defaults(&joint_frame);
    // A null joint means the default frame, so the members are then related to the global origin
    // and axes.
    Vec o = Origin(joint_frame), y_j = Row(joint_frame, 1);
    for (int i = 0; i < (*set)->count; i++) {
        Member_Frame *record = &(*set)->frames[i];
        if (!members || !Is_Member(members[i])) {
            Set_Member_Frame_Defaults(record);
            continue;
        }
        Member_Geometry m = Geometry_Of(members[i], rotation_mode);
        if (member_axes)
            member_axes[i] = m.frame;
        Axis_Frame local = joint_frame;
        Set_Origin(local, m.s);
        Vec u = m.x - Dot(m.x, y_j) * y_j;
        // Fallback for a member exactly along the plane normal, whose projection has no direction.
        // The flag below still decides its sign.
        Vec first = Row(joint_frame, 0);
        if (Dot(u, u) > 0.0) {
            first = (1.0 / Length(u)) * u;
            // m.x runs from a to b; if a is the end nearer the joint, it has to be reversed to
            // point towards the joint.
            if (Length(o - m.a) < Length(o - m.b))
                first = -1.0 * first;
        }
        // Without a flag array every member counts as unflagged and its axis points away from the
        // joint.
        if (!(flags && flags[i] == 1))
            first = -1.0 * first;
        Set_Row(local, 0, first);
        Set_Row(local, 1, y_j);
        Set_Row(local, 2, Cross(first, y_j));
        Fill_Member_Frame(&local, members[i], record);
        if (local_frames)
            local_frames[i] = local;
    }
    return 1;
}

int Build_Member_Frames_Unflagged(const Axis_Frame *joint, Export_Object *const *members, int count,
                                  int rotation_mode, Member_Frame_Set **set,
                                  Axis_Frame *member_axes, Axis_Frame *local_frames) {
    return Build_Member_Frames(joint, members, nullptr, count, rotation_mode, set, member_axes,
                               local_frames);
}

// Multiplies the input as a row vector by the matrix, going from member axes to reference axes. If
// the member's x axis lies along the reference's third axis, force[0][2] is 1 and an input of
// (10,0,0) comes out as (0,0,10). A null input counts as zero; a null frame writes zeros and
// returns 0.
int Transform_Member_Vectors(const Member_Frame *frame, const double *force_in,
                             const double *moment_in, double *force_out, double *moment_out) {
    // Results collect in locals and are copied out last, so an output may overlay an input.
    double f[3] = {0, 0, 0}, m[3] = {0, 0, 0};
    if (frame) {
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 3; k++) {
                if (force_in)
                    f[j] += force_in[k] * frame->force[k][j];
                if (moment_in)
                    m[j] += moment_in[k] * frame->moment[k][j];
            }
    }
    if (force_out)
        memcpy(force_out, f, sizeof f);
    if (moment_out)
        memcpy(moment_out, m, sizeof m);
    return frame ? 1 : 0;
}

// Member i uses entries 6*i to 6*i+5, so both arrays need six values for each record in the set.
// Records left at their defaults pass the values through unchanged.
int Transform_Member_End_Vectors(const Member_Frame_Set *set, const double *in, double *out) {
    if (!set)
        return 0;
    for (int i = 0; i < set->count; i++) {
        double v[6] = {0, 0, 0, 0, 0, 0};
        if (in)
            memcpy(v, in + 6 * i, sizeof v);
        double result[6] = {0, 0, 0, 0, 0, 0};
        if (in)
            Transform_Member_Vectors(&set->frames[i], v, v + 3, result, result + 3);
        if (out)
            memcpy(out + 6 * i, result, sizeof result);
    }
    return 1;
}

// Creates the set on first use and only ever grows its storage. Going from 5 to 2 to 4 records
// keeps capacity 5 and resets records 2 and 3. The pointer must start as null or refer to a set
// made here. On failure a set that already exists remains the caller's to free.
int Resize_Member_Frames(Member_Frame_Set **set, int count) {
    if (!set)
        return 0;
    if (count < 0)
        count = 0;
    if (!*set) {
        Member_Frame_Set *made =
            (Member_Frame_Set *)Mem_Calloc(__FILE__, __LINE__, "member frames", 1, sizeof *made);
        if (!made)
            return 0;
        *set = made;
    }
    Member_Frame_Set *s = *set;
    if (s->capacity < count) {
        // The result goes into its own variable first, so that a failed call leaves the old
        // pointer, count and capacity in place.
        Member_Frame *grown = (Member_Frame *)Mem_Realloc(__FILE__, __LINE__, "member frames",
                                                          s->frames, sizeof(Member_Frame) * count);
        if (!grown)
            return 0;
        s->frames = grown;
        s->capacity = count;
    }
    // Covers the records beyond the old count, whether newly allocated or left over from a larger
    // earlier size.
    for (int i = s->count; i < count; i++)
        Set_Member_Frame_Defaults(&s->frames[i]);
    s->count = count;
    return 1;
}

void Free_Member_Frames(Member_Frame_Set **set) {
    if (!set || !*set)
        return;
    // The records go first, since their pointer is stored in the set. Clearing the caller's
    // pointer makes a repeated call do nothing.
    if ((*set)->frames)
        Mem_Free(__FILE__, __LINE__, "member frames", (*set)->frames);
    Mem_Free(__FILE__, __LINE__, "member frames", *set);
    *set = nullptr;
}
