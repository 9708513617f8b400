// Member-pair geometry, plane placement and member extras.
#include "environment/member_pair.h"

#include <cmath>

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
// A null vector stands for the x direction, so the angle functions below accept missing arguments.
Vec From(const double *v) {
    return v ? Vec{v[0], v[1], v[2]} : Vec{1.0, 0.0, 0.0};
}
bool Is_Member(const Export_Object *object) {
    return object && object->header.type == EXPORT_TYPE_MEMBER;
}

} // namespace

int Derive_Member_Pair_Geometry(const Export_Object *first, const Export_Object *second,
                                Member_Pair_Geometry *out) {
    return Derive_Member_Pair_Geometry_Mirror(first, second, out, 0);
}

// Places frame_b at the cut of the first member and frame_a at the cut of the second, sharing one
// plane normal as second axis. The first member's line is followed to the level of the second
// member's axis, and the offsets are measured from that crossing. Signs are then settled in a
// fixed order, as each step uses values the one before may have negated.
int Derive_Member_Pair_Geometry_Mirror(const Export_Object *first, const Export_Object *second,
                                       Member_Pair_Geometry *out, int mirror) {
    if (!out)
        return 0;
    Set_Axis_Frame_Defaults(&out->frame_a);
    Set_Axis_Frame_Defaults(&out->frame_b);
    out->node_offset = out->reserved = out->cut_offset_along = 0.0;
    out->cut_offset_across = out->cut_offset_out_of_plane = out->inclination = 0.0;
    if (!Is_Member(first) || !Is_Member(second))
        return 0;
    Axis_Frame f1, f2;
    Get_Export_Object_Frame(first, &f1, 0, 1);
    Get_Export_Object_Frame(second, &f2, 0, 1);
    Vec o1 = Origin(f1), o2 = Origin(f2), x1 = Row(f1, 0), x2 = Row(f2, 0), y2 = Row(f2, 1);
    double l1 = Get_Export_Object_Double(first, EXPORT_TYPE_MEMBER, 15);
    double l2 = Get_Export_Object_Double(second, EXPORT_TYPE_MEMBER, 15);
    double xi1 = Get_Export_Object_Double(first, EXPORT_TYPE_MEMBER, 14);
    double xi2 = Get_Export_Object_Double(second, EXPORT_TYPE_MEMBER, 14);

    Axis_Frame &a = out->frame_a, &b = out->frame_b;
    Set_Origin(b, o1);
    Set_Origin(a, o2);
    Vec ax = x2;
    Vec n = Cross(x1, x2);
    // The cross product's length is the sine of the angle between the members. Below about 1e-5
    // they count as parallel, and the second member's own y axis replaces the undefined normal.
    Vec ay = Dot(n, n) >= 1.0000000000000002e-10 ? (1.0 / std::sqrt(Dot(n, n))) * n : y2;
    Vec az = Cross(x2, ay);

    // Heights are taken along az, positions along x2. With x2 = (1,0,0), o2 = (2,0,0), x1 =
    // (0,0,1) and o1 = (5,0,3), h1 is 3, h2 is 0 and s becomes 5. Then e is -3 and the crossing is
    // (5,0,0).
    double h1 = Dot(o1, az), h2 = Dot(o2, az), p1 = Dot(o1, x2), c = Dot(x1, x2);
    double z1 = Dot(x1, az);
    // Parallel members never reach the other axis, so the first cut's own position is used instead
    // of dividing by a tiny z1.
    double s = std::fabs(z1) >= 1e-5 ? p1 + ((h2 - h1) / z1) * c : p1;
    double p2 = Dot(o2, x2);
    Vec crossing = o2 + (s - p2) * x2;
    double e = p2 - s;
    // Makes ax point from the second cut towards the crossing. If both practically coincide, the
    // sign of e says nothing, and a cut at the member's start decides for reversal. ay turns along
    // to keep the frame right-handed, and the values measured along ax change sign with it.
    if (e > -1e-5 * l2 && (xi2 < 1e-5 || e > 1e-5 * l2)) {
        ax = -1.0 * ax;
        ay = -1.0 * ay;
        p1 = -p1;
        c = -c;
        e = -e;
        s = -s;
    }
    double d = h1 - h2;
    // Puts the first member on the positive side of az. With the cut practically on the axis, xi1
    // near 1 shows that the member's body lies behind its cut, so the side is turned as well. ax
    // keeps its direction here.
    if (d < 1e-5 * l1 && (d < -1e-5 * l1 || xi1 > 0.99999)) {
        ay = -1.0 * ay;
        az = -1.0 * az;
        z1 = -z1;
        d = -d;
    }
    // Treats the first axis as pointing to the positive side, which limits the inclination to
    // -pi/2 to pi/2, with 0 for perpendicular members. With c and z1 both 0.7071 it is pi/4.
    if (z1 < 0.0) {
        z1 = -z1;
        c = -c;
    }
    out->inclination = std::atan2(c, z1);
    out->crossing[0] = crossing.x;
    out->crossing[1] = crossing.y;
    out->crossing[2] = crossing.z;
    out->node_offset = e;
    out->reserved = 0.0;
    out->cut_offset_along = p1 - s;
    out->cut_offset_across = d;
    out->cut_offset_out_of_plane = Dot(o1 - crossing, ay);
    Set_Row(a, 0, ax);
    Set_Row(a, 1, ay);
    Set_Row(a, 2, az);

    // Same reversal as for z1 above, now on the vector itself, so frame_b agrees with the
    // inclination.
    Vec bx = Dot(x1, az) < 0.0 ? -1.0 * x1 : x1;
    Set_Row(b, 0, bx);
    Set_Row(b, 1, ay);
    Set_Row(b, 2, Cross(bx, ay));

    // Each frame makes a half turn, frame_a about its first axis and frame_b about its third, so
    // both stay right-handed and still share the second axis. The offsets measured along the two
    // turned axes of frame_a change sign with them.
    if (mirror == 1) {
        Set_Row(a, 1, -1.0 * Row(a, 1));
        Set_Row(a, 2, -1.0 * Row(a, 2));
        Set_Row(b, 0, -1.0 * Row(b, 0));
        Set_Row(b, 1, -1.0 * Row(b, 1));
        out->cut_offset_across = -out->cut_offset_across;
        out->cut_offset_out_of_plane = -out->cut_offset_out_of_plane;
    }
    return 1;
}

// Selector 1 takes the first member's frame, any other value the second member's.
int Fill_Member_Frame_From_Pair(const Member_Pair_Geometry *geometry, const Export_Object *member,
                                Member_Frame *out, int which) {
    if (!geometry) {
        Set_Member_Frame_Defaults(out);
        return 0;
    }
    return Fill_Member_Frame(which == 1 ? &geometry->frame_b : &geometry->frame_a, member, out);
}

int Build_Member_Frames_From_Pair(const Member_Pair_Geometry *geometry,
                                  Export_Object *const *members, const int *selectors, int count,
                                  Member_Frame_Set **set) {
    if (!set || !Resize_Member_Frames(set, count))
        return 0;
    for (int i = 0; i < (*set)->count; i++) {
        Member_Frame *record = &(*set)->frames[i];
        // Resizing resets only added records, so older ones would keep their previous contents if
        // the geometry or the member were missing.
        Set_Member_Frame_Defaults(record);
        if (geometry && members)
            Fill_Member_Frame_From_Pair(geometry, members[i], record,
                                        selectors && selectors[i] == 1 ? 1 : 0);
    }
    return 1;
}

// Gets the cross product's length from |u|²|v|² - (u·v)², so the vectors need no normalising:
// (1,0,0) and (1,1,0) give atan2(1, 1) = pi/4. The result lies between 0 and pi. fabs stops
// rounding from putting a negative value under the root.
double Get_Vector_Angle(const double *a, const double *b) {
    Vec u = From(a), v = From(b);
    double dot = Dot(u, v);
    double under = std::fabs(Dot(u, u) * Dot(v, v) - dot * dot);
    if (dot == 0.0 && under == 0.0)
        return 0.0;
    return std::atan2(std::sqrt(under), dot);
}

// Ignores the part of v along the frame's second axis. The angle counts from the first axis
// towards the negative third, so v along the third axis gives -pi/2.
double Get_Frame_Plane_Angle(const Axis_Frame *frame, const double *v) {
    Axis_Frame standard;
    Set_Axis_Frame_Defaults(&standard);
    const Axis_Frame &f = frame ? *frame : standard;
    Vec w = From(v);
    double a = Dot(w, Row(f, 0)), b = Dot(w, Row(f, 2));
    // atan2 with signed zeros can return pi or -pi, so a vector without a part in the plane is
    // handled apart.
    if (a == 0.0 && b == 0.0)
        return 0.0;
    return std::atan2(-b, a);
}

// Turns the frame's first and third axes by placement[2] about the second and writes x, y and
// angle per member, three values each. With a quarter turn u is -e2 and w is e0: a member frame 5
// along e0 lands at (x0, y0 + 5), and its x axis along e0 gives the angle -pi/2.
int Place_Member_Frames_In_Plane(const Axis_Frame *frame, const double *placement,
                                 const Axis_Frame *member_frames, int count, double *positions,
                                 Axis_Frame *turned) {
    // Working on a copy lets turned be the same object as frame.
    Axis_Frame e;
    if (frame)
        e = *frame;
    else
        Set_Axis_Frame_Defaults(&e);
    double x0 = placement ? placement[0] : 0.0, y0 = placement ? placement[1] : 0.0;
    double theta = placement ? placement[2] : 0.0;
    double c = std::cos(theta), s = std::sin(theta);
    Vec u = c * Row(e, 0) - s * Row(e, 2);
    Vec w = c * Row(e, 2) + s * Row(e, 0);
    if (turned) {
        if (!member_frames || count < 1) {
            Set_Axis_Frame_Defaults(turned);
        } else {
            *turned = e;
            Set_Row(*turned, 0, u);
            Set_Row(*turned, 2, w);
        }
    }
    // Comes after turned has been written, so the caller gets a default frame even when this
    // returns 0.
    if (!member_frames)
        return 0;
    for (int i = 0; positions && i < count; i++) {
        Vec q = Origin(member_frames[i]) - Origin(e), x = Row(member_frames[i], 0);
        positions[3 * i] = x0 + Dot(q, u);
        positions[3 * i + 1] = y0 + Dot(q, w);
        double along = Dot(x, u), across = Dot(x, w);
        positions[3 * i + 2] = along == 0.0 && across == 0.0 ? 0.0 : std::atan2(-across, along);
    }
    return 1;
}

// Returns 0 only without an output, object or body. A member that carries no extras returns 1 with
// zeroed values, so the result does not tell whether extras exist.
int Get_Member_Extras(const Export_Object *member, Member_Extras *out) {
    if (!out)
        return 0;
    *out = Member_Extras{};
    if (!member || !member->body)
        return 0;
    // The body's operations table identifies its layout; the cast below is valid only after this
    // comparison.
    if (member->body_ops != &Typed_Body_Ops)
        return 1;
    const Typed_Body *body = (const Typed_Body *)member->body;
    if (member->header.type != EXPORT_TYPE_MEMBER || !(body->flags & 1))
        return 1;
    for (int i = 0; i < 5; i++)
        out->values[i] = Get_Param_Int(&body->params, i);
    for (int i = 0; i < 8; i++)
        out->dimensions[i] = Get_Param_Double(&body->params, i);
    // The pointer refers to the string held by the member's body and is not the caller's to free.
    out->text = body->params.string_count > 0 ? body->params.strings[0] : nullptr;
    return 1;
}

// Bit 0 of the flags marks extras as present. Null extras clear it, after which Get_Member_Extras
// stops before reading the list.
int Set_Member_Extras(Export_Object *member, const Member_Extras *extras) {
    if (!Is_Member(member) || !member->body || member->body_ops != &Typed_Body_Ops)
        return 0;
    Typed_Body *body = (Typed_Body *)member->body;
    if (extras) {
        body->flags |= 1;
        const char *text[] = {extras->text};
        return Put_Param_Values(&body->params, extras->values, nullptr, 5, nullptr,
                                extras->dimensions, nullptr, 8, nullptr, text, nullptr, 1, nullptr);
    }
    body->flags &= ~1;
    const int zeros[5] = {0, 0, 0, 0, 0};
    const char *none[] = {nullptr};
    return Put_Param_Values(&body->params, zeros, nullptr, 5, nullptr, nullptr, nullptr, 0, nullptr,
                            none, nullptr, 1, nullptr);
}
