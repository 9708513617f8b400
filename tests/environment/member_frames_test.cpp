// Joint frame and member frames of exported members, member-pair geometry and member
// extras, against frames worked out by hand.
#include "environment/member_frames.h"
#include "environment/member_pair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "environment/export_objects.h"

namespace {

const double pi = 3.14159265358979323846;

// A member object: cut point, axes (rows x, y, z; stored as the matrix's columns), section
// angle, relative cut position and length; without a body L and xi do not count.
Export_Object *Member(std::initializer_list<double> cut, std::initializer_list<double> axes,
                      double xi, double length, double phi = 0.0, int body = 1) {
    Export_Object *o = Create_Export_Object(3, 1, 0, "M", body, nullptr);
    Resize_Param_List(&o->params, 3, 16, 0);
    std::vector<double> c(cut), a(axes);
    for (int i = 0; i < 3; i++)
        o->params.doubles[1 + i] = c[i];
    for (int row = 0; row < 3; row++) // axis row -> column of the stored matrix
        for (int col = 0; col < 3; col++)
            o->params.doubles[4 + 3 * col + row] = a[3 * row + col];
    o->params.doubles[13] = phi;
    o->params.doubles[14] = xi;
    o->params.doubles[15] = length;
    return o;
}

const std::initializer_list<double> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

void Expect_Frame(const Axis_Frame &f, std::initializer_list<double> origin,
                  std::initializer_list<double> axes, double tolerance = 1e-12) {
    std::vector<double> o(origin), a(axes);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(f.origin[i], o[i], tolerance * 1e4) << "origin " << i;
    for (int i = 0; i < 9; i++)
        EXPECT_NEAR(f.axis[i / 3][i % 3], a[i], tolerance) << "axis entry " << i;
}

void Expect_Orthonormal(const double m[3][3]) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double dot = 0;
            for (int k = 0; k < 3; k++)
                dot += m[i][k] * m[j][k];
            EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-12);
        }
}

struct Frames : ::testing::Test {
    std::vector<Export_Object *> objects;
    Member_Frame_Set *set = nullptr;
    Export_Object *Add(Export_Object *o) {
        objects.push_back(o);
        return o;
    }
    void TearDown() override {
        for (Export_Object *o : objects)
            Free_Export_Object(o);
        Free_Member_Frames(&set);
    }
    // The beam and column of a knee: beam from (0, 0, 3000) along x, column up to it.
    Export_Object *Beam() { return Add(Member({300, 0, 3000}, identity, 0.05, 6000)); }
    Export_Object *Column() {
        return Add(Member({0, 0, 2700}, {0, 0, 1, 0, 1, 0, -1, 0, 0}, 0.9, 3000));
    }
};

TEST_F(Frames, ObjectFrameInTheRotationModes) {
    Export_Object *m = Add(Member({1, 2, 3}, identity, 0.5, 10, pi / 2));
    Axis_Frame f;
    ASSERT_EQ(Get_Export_Object_Frame(m, &f, 0, 1), 1);
    Expect_Frame(f, {1, 2, 3}, identity);
    Get_Export_Object_Frame(m, &f, 1, 1); // y becomes -z, z becomes y
    Expect_Frame(f, {1, 2, 3}, {1, 0, 0, 0, 0, -1, 0, 1, 0});
    Get_Export_Object_Frame(m, &f, 2, 0);
    Expect_Frame(f, {1, 2, 3}, {1, 0, 0, 0, 0, 1, 0, -1, 0});
    m->params.doubles[13] = 1e-11; // no turn below the threshold
    Get_Export_Object_Frame(m, &f, 1, 1);
    Expect_Frame(f, {1, 2, 3}, identity);

    Export_Object *frame_object = Add(Create_Export_Object(4, 1, 0, "F", 0, nullptr));
    Resize_Param_List(&frame_object->params, 0, 12, 0);
    for (int i = 0; i < 12; i++)
        frame_object->params.doubles[i] = i;
    Get_Export_Object_Frame(frame_object, &f, 0, 0);
    Expect_Frame(f, {0, 1, 2}, {3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(Get_Export_Object_Frame(nullptr, &f, 0, 1), 0);
    Expect_Frame(f, {0, 0, 0}, identity);
    EXPECT_EQ(Get_Export_Object_Frame(m, nullptr, 0, 1), 0);
}

TEST_F(Frames, LengthAndCutPositionNeedABody) {
    Export_Object *bodiless = Add(Member({5, 0, 0}, identity, 0.5, 100, 0, 0));
    EXPECT_EQ(Get_Export_Object_Double(bodiless, 3, 15), 0.0);
    Axis_Frame f;
    Export_Object *one[] = {bodiless};
    Derive_Joint_Geometry(one, 1, 0, &f, nullptr); // A = B = S
    EXPECT_EQ(f.origin[0], 5.0);
    Export_Object *with = Add(Member({5, 0, 0}, identity, 0.5, 100));
    EXPECT_EQ(Get_Export_Object_Double(with, 3, 15), 100.0);
    EXPECT_EQ(Get_Export_Object_Double(with, 4, 15), 0.0);
    EXPECT_STREQ(Get_Export_Object_String(with, 3, 0), "");
    Resize_Param_List(&with->params, 3, 16, 1); // an entry that holds no string
    EXPECT_STREQ(Get_Export_Object_String(with, 3, 0), "");
    with->params.ints[2] = 42;
    EXPECT_EQ(Get_Member_Int2(with), 42);
    EXPECT_EQ(Get_Member_Int2(bodiless), 0);
    EXPECT_EQ(Get_Member_Int2(nullptr), 0);
}

TEST_F(Frames, SingleMemberNodeByCutPosition) {
    struct Case {
        double xi, node_x;
    } cases[] = {{0.5, 0.0}, {0.51, 1000.0}, {0.0, 0.0}};
    for (const Case &c : cases) {
        Export_Object *one[] = {Add(Member({c.xi * 1000, 0, 0}, identity, c.xi, 1000))};
        Axis_Frame f;
        ASSERT_EQ(Derive_Joint_Geometry(one, 1, 0, &f, nullptr), 1);
        EXPECT_NEAR(f.origin[0], c.node_x, 1e-9) << c.xi;
    }
}

TEST_F(Frames, KneeOfBeamAndColumn) {
    Export_Object *members[] = {Beam(), Column()};
    Axis_Frame joint;
    double deviation = -1;
    ASSERT_EQ(Derive_Joint_Geometry(members, 2, 0, &joint, &deviation), 1);
    Expect_Frame(joint, {0, 0, 3000}, {-1, 0, 0, 0, -1, 0, 0, 0, 1});
    EXPECT_NEAR(deviation, 0.0, 1e-9);

    int flags[] = {0, 0};
    Axis_Frame axes[2], local[2];
    ASSERT_EQ(Build_Member_Frames(&joint, members, flags, 2, 0, &set, axes, local), 1);
    ASSERT_EQ(set->count, 2);
    const double beam_t[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    const double column_t[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            EXPECT_NEAR(set->frames[0].force[i][j], beam_t[i][j], 1e-12);
            EXPECT_NEAR(set->frames[1].force[i][j], column_t[i][j], 1e-12);
            EXPECT_EQ(set->frames[1].moment[i][j], set->frames[1].force[i][j]);
        }
    const double angles[2][3] = {{0, pi, pi}, {pi, pi, 0}};
    for (int m = 0; m < 2; m++) {
        Expect_Orthonormal(set->frames[m].force);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(set->frames[m].angle[i], angles[m][i], 1e-12);
    }
    Expect_Frame(axes[1], {0, 0, 2700}, {0, 0, 1, 0, 1, 0, -1, 0, 0});
    Expect_Frame(local[0], {300, 0, 3000}, {1, 0, 0, 0, -1, 0, 0, 0, -1});

    double v[12] = {10, 2, 3, 4, 5, 6, 10, 2, 3, 4, 5, 6};
    double separate[12];
    ASSERT_EQ(Transform_Member_End_Vectors(set, v, separate), 1);
    const double expected[12] = {10, -2, -3, 4, -5, -6, 10, 2, -3, 4, 5, -6};
    ASSERT_EQ(Transform_Member_End_Vectors(set, v, v), 1); // in place
    for (int i = 0; i < 12; i++) {
        EXPECT_NEAR(separate[i], expected[i], 1e-12) << i;
        EXPECT_EQ(v[i], separate[i]) << i;
    }
    double f[3] = {3, 4, 0}, out[3], moment[3] = {9, 9, 9};
    Transform_Member_Vectors(&set->frames[0], f, nullptr, out, moment);
    EXPECT_NEAR(std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]), 5.0, 1e-12);
    EXPECT_EQ(moment[0], 0.0); // no input: zero
    EXPECT_EQ(Transform_Member_Vectors(nullptr, f, f, out, nullptr), 0);
    EXPECT_EQ(out[0], 0.0);
    Transform_Member_End_Vectors(set, nullptr, separate);
    EXPECT_EQ(separate[0], 0.0);

    // Flag 1 keeps the first axis towards the joint's origin; the frame turned half about x.
    int keep[] = {1, 1};
    Build_Member_Frames(&joint, members, keep, 2, 0, &set, nullptr, nullptr);
    EXPECT_NEAR(set->frames[0].force[0][0], 1.0, 1e-12);
    EXPECT_NEAR(set->frames[0].angle[0], pi, 1e-12);
    Turn_Joint_Frame(&joint);
    Expect_Frame(joint, {0, 0, 3000}, {-1, 0, 0, 0, 1, 0, 0, 0, -1});
    EXPECT_EQ(Turn_Joint_Frame(nullptr), nullptr);
}

TEST_F(Frames, SpliceAndPlanesAndOddArrays) {
    // Two collinear members: the first member's axes, its first axis towards the node.
    Export_Object *splice[] = {Add(Member({-500, 0, 0}, identity, 0.5, 1000)),
                               Add(Member({500, 0, 0}, identity, 0.5, 1000))};
    Axis_Frame f;
    Derive_Joint_Geometry(splice, 2, 0, &f, nullptr);
    Expect_Frame(f, {0, 0, 0}, identity);

    // Right angle in the x-z plane: the second axis along y, the third never downwards.
    Export_Object *corner[] = {Add(Member({500, 0, 0}, identity, 0.5, 1000)),
                               Add(Member({0, 0, -500}, {0, 0, 1, 0, 1, 0, -1, 0, 0}, 0.5, 1000))};
    double deviation;
    Derive_Joint_Geometry(corner, 2, 0, &f, &deviation);
    EXPECT_NEAR(std::fabs(f.axis[1][1]), 1.0, 1e-12);
    EXPECT_GE(f.axis[2][2], 0.0);
    Expect_Orthonormal(f.axis);

    // No member at all, null entries: the default frame, no crash.
    Export_Object *none[] = {nullptr, nullptr};
    ASSERT_EQ(Derive_Joint_Geometry(none, 2, 0, &f, &deviation), 1);
    Expect_Frame(f, {0, 0, 0}, identity);
    EXPECT_EQ(Derive_Joint_Geometry(none, 2, 0, nullptr, nullptr), 0);
    ASSERT_EQ(Build_Member_Frames(&f, none, nullptr, 2, 0, &set, nullptr, nullptr), 1);
    EXPECT_EQ(set->frames[1].force[1][1], 1.0);
    Member_Frame out;
    EXPECT_EQ(Fill_Member_Frame(&f, nullptr, &out), 0);
    EXPECT_EQ(Fill_Member_Frame(nullptr, splice[0], &out), 0);
    EXPECT_EQ(out.force[2][2], 1.0);

    // A member along the joint's second axis takes the joint's first axis (then flag 0).
    Export_Object *upright[] = {Add(Member({0, 0, 0}, {0, 1, 0, 0, 0, 1, 1, 0, 0}, 0.5, 100))};
    Axis_Frame local;
    Build_Member_Frames_Unflagged(&f, upright, 1, 0, &set, nullptr, &local);
    Expect_Frame(local, {0, 0, 0}, {-1, 0, 0, 0, 1, 0, 0, 0, -1});
}

// Three members starting at the node (the origin) with the far ends R0 = (0, 0, 1000),
// R1 = (1000, 0, 0) and R2 = (0, 750, 1000): the Newell normal of R0, R1, R2, node is
// (0, 0, 750000) by hand, so the first member (along z) is perpendicular to the members'
// plane and leaves no first axis of its own. With n.x = 0 the rule gives X = (0, n.z, -n.y)
// = (0, 1, 0), Y = n = (0, 0, 1), Z = X x Y = (1, 0, 0). Turned by (x, y, z) -> (z, y, -x)
// the normal is (1, 0, 0), so X = (n.y, -n.x, 0) = (0, -1, 0), Y = (1, 0, 0), Z = (0, 0, 1).
TEST_F(Frames, FirstMemberPerpendicularToThePlane) {
    Export_Object *upright[] = {
        Add(Member({0, 0, 0}, {0, 0, 1, 1, 0, 0, 0, 1, 0}, 0.0, 1000)),
        Add(Member({0, 0, 0}, identity, 0.0, 1000)),
        Add(Member({0, 0, 0}, {0, 0.6, 0.8, 1, 0, 0, 0, 0.8, -0.6}, 0.0, 1250))};
    Axis_Frame f;
    double deviation = -1;
    ASSERT_EQ(Derive_Joint_Geometry(upright, 3, 0, &f, &deviation), 1);
    Expect_Frame(f, {0, 0, 0}, {0, 1, 0, 0, 0, 1, 1, 0, 0});
    EXPECT_NEAR(deviation, 1000.0, 1e-9); // R0 and R2 lie 1000 off the plane z = 0

    Export_Object *turned[] = {
        Add(Member({0, 0, 0}, identity, 0.0, 1000)),
        Add(Member({0, 0, 0}, {0, 0, -1, 0, 1, 0, 1, 0, 0}, 0.0, 1000)),
        Add(Member({0, 0, 0}, {0.8, 0.6, 0, 0, 0, -1, -0.6, 0.8, 0}, 0.0, 1250))};
    ASSERT_EQ(Derive_Joint_Geometry(turned, 3, 0, &f, nullptr), 1);
    Expect_Frame(f, {0, 0, 0}, {0, -1, 0, 1, 0, 0, 0, 0, 1});
}

TEST_F(Frames, ResizeKeepsRecordsAndCapacity) {
    ASSERT_EQ(Resize_Member_Frames(&set, 2), 1);
    set->frames[1].angle[0] = 7;
    ASSERT_EQ(Resize_Member_Frames(&set, 4), 1);
    EXPECT_EQ(set->frames[1].angle[0], 7);
    EXPECT_EQ(set->frames[3].force[2][2], 1.0);
    ASSERT_EQ(Resize_Member_Frames(&set, 1), 1);
    EXPECT_EQ(set->count, 1);
    EXPECT_EQ(set->capacity, 4);
    ASSERT_EQ(Resize_Member_Frames(&set, -3), 1);
    EXPECT_EQ(set->count, 0);
    EXPECT_EQ(Resize_Member_Frames(nullptr, 1), 0);
}

TEST_F(Frames, MemberPair) {
    Export_Object *first = Add(Member({0, 0, 100}, {0, 0, 1, 0, 1, 0, -1, 0, 0}, 0.1, 1000));
    Export_Object *second = Add(Member({-100, 0, 0}, identity, 0.5, 1000));
    Member_Pair_Geometry g;
    ASSERT_EQ(Derive_Member_Pair_Geometry(first, second, &g), 1);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(g.crossing[i], 0.0, 1e-12);
    EXPECT_NEAR(g.node_offset, -100, 1e-12);
    EXPECT_EQ(g.reserved, 0.0);
    EXPECT_NEAR(g.cut_offset_along, 0, 1e-12);
    EXPECT_NEAR(g.cut_offset_across, 100, 1e-12);
    EXPECT_NEAR(g.cut_offset_out_of_plane, 0, 1e-12);
    EXPECT_NEAR(g.inclination, 0, 1e-12);
    Expect_Frame(g.frame_a, {-100, 0, 0}, identity);
    Expect_Frame(g.frame_b, {0, 0, 100}, {0, 0, 1, 0, 1, 0, -1, 0, 0});

    ASSERT_EQ(Derive_Member_Pair_Geometry_Mirror(first, second, &g, 1), 1);
    Expect_Frame(g.frame_a, {-100, 0, 0}, {1, 0, 0, 0, -1, 0, 0, 0, -1});
    Expect_Frame(g.frame_b, {0, 0, 100}, {0, 0, -1, 0, -1, 0, -1, 0, 0});
    EXPECT_NEAR(g.cut_offset_across, -100, 1e-12);

    // A cut on the second member's line: the third axis turns only at the first's end.
    Export_Object *on_line = Add(Member({0, 0, 0}, {0, 0, 1, 0, 1, 0, -1, 0, 0}, 0.5, 1000));
    Derive_Member_Pair_Geometry(on_line, second, &g);
    EXPECT_NEAR(g.frame_a.axis[2][2], 1.0, 1e-12);
    on_line->params.doubles[14] = 1.0;
    Derive_Member_Pair_Geometry(on_line, second, &g);
    EXPECT_NEAR(g.frame_a.axis[2][2], -1.0, 1e-12);

    // Parallel members take the second member's own second axis.
    Export_Object *parallel = Add(Member({0, 50, 0}, {1, 0, 0, 0, 0, 1, 0, -1, 0}, 0.5, 1000));
    Derive_Member_Pair_Geometry(second, parallel, &g);
    EXPECT_NEAR(std::fabs(g.frame_a.axis[1][2]), 1.0, 1e-12);

    EXPECT_EQ(Derive_Member_Pair_Geometry(first, nullptr, &g), 0);
    Expect_Frame(g.frame_a, {0, 0, 0}, identity);
    Member_Frame out;
    ASSERT_EQ(Derive_Member_Pair_Geometry(first, second, &g), 1);
    ASSERT_EQ(Fill_Member_Frame_From_Pair(&g, first, &out, 1), 1);
    EXPECT_NEAR(out.force[0][0], 1.0, 1e-12); // the first member in frame B: identity
    EXPECT_NEAR(out.angle[2], 0.0, 1e-12);
    EXPECT_EQ(Fill_Member_Frame_From_Pair(nullptr, first, &out, 1), 0);
    Export_Object *pair[] = {first, second};
    int selectors[] = {1, 0};
    ASSERT_EQ(Build_Member_Frames_From_Pair(&g, pair, selectors, 2, &set), 1);
    EXPECT_NEAR(set->frames[1].force[0][0], 1.0, 1e-12);
}

TEST(Angles, VectorAndPlaneAngles) {
    double x2[] = {2, 0, 0}, y3[] = {0, 3, 0}, back[] = {-4, 0, 0}, x1[] = {1, 0, 0};
    double zero[] = {0, 0, 0}, z[] = {0, 0, 1};
    EXPECT_NEAR(Get_Vector_Angle(x2, y3), pi / 2, 1e-15);
    EXPECT_NEAR(Get_Vector_Angle(x1, back), pi, 1e-15);
    EXPECT_EQ(Get_Vector_Angle(zero, y3), 0.0);
    EXPECT_NEAR(Get_Vector_Angle(nullptr, y3), pi / 2, 1e-15);
    EXPECT_NEAR(Get_Frame_Plane_Angle(nullptr, z), -pi / 2, 1e-15);
    EXPECT_EQ(Get_Frame_Plane_Angle(nullptr, y3), 0.0);

    Axis_Frame member;
    Set_Axis_Frame_Defaults(&member);
    member.origin[0] = 1;
    member.origin[1] = 5;
    member.origin[2] = 2;
    member.axis[0][0] = 0;
    member.axis[0][2] = 1;
    double placement[] = {10, 20, 0}, positions[3];
    Axis_Frame turned;
    ASSERT_EQ(Place_Member_Frames_In_Plane(nullptr, placement, &member, 1, positions, &turned), 1);
    EXPECT_NEAR(positions[0], 11, 1e-12);
    EXPECT_NEAR(positions[1], 22, 1e-12);
    EXPECT_NEAR(positions[2], -pi / 2, 1e-12);
    EXPECT_EQ(Place_Member_Frames_In_Plane(nullptr, placement, nullptr, 1, positions, &turned), 0);
    EXPECT_EQ(turned.axis[0][0], 1.0);
}

TEST(Extras, SetGetAndClear) {
    Export_Object *m = Create_Export_Object(3, 1, 0, "M", 1, nullptr);
    Member_Extras in = {{1, 2, 3, 4, 5}, {1.5, 2.5, 0, 0, 0, 0, 0, 8.5}, "Text"}, out;
    memset(&out, 0x55, sizeof out);
    ASSERT_EQ(Get_Member_Extras(m, &out), 1); // bit 0 clear: cleared record
    EXPECT_EQ(out.values[4], 0);
    EXPECT_EQ(out.text, nullptr);
    ASSERT_EQ(Set_Member_Extras(m, &in), 1);
    ASSERT_EQ(Get_Member_Extras(m, &out), 1);
    EXPECT_EQ(out.values[2], 3);
    EXPECT_EQ(out.dimensions[7], 8.5);
    EXPECT_STREQ(out.text, "Text");
    ASSERT_EQ(Set_Member_Extras(m, nullptr), 1);
    Typed_Body *body = (Typed_Body *)m->body;
    EXPECT_EQ(body->flags & 1, 0);
    EXPECT_EQ(body->params.ints[0], 0);
    EXPECT_EQ(body->params.doubles[7], 8.5); // kept, unread while the bit is clear
    ASSERT_EQ(Get_Member_Extras(m, &out), 1);
    EXPECT_EQ(out.dimensions[7], 0.0);
    Free_Export_Object(m);
    Export_Object *bodiless = Create_Export_Object(3, 1, 0, "M", 0, nullptr);
    EXPECT_EQ(Set_Member_Extras(bodiless, &in), 0);
    EXPECT_EQ(Get_Member_Extras(bodiless, &out), 0);
    EXPECT_EQ(Get_Member_Extras(nullptr, &out), 0);
    Free_Export_Object(bodiless);
}

} // namespace
