#include <cmath>

#include "section/line_geometry.h"
#include "section_fixture.h"

namespace {

using Line_Outlines = Engine_Test;

// Intersection points: the solver may stop anywhere within its residual limit.
const double TOL = 1e-6;

void Build_Outlines(void) {
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
}

void Expect_From(const DWQB_Outline_Segment &s, double y, double z) {
    EXPECT_NEAR(s.y_from, y, TOL);
    EXPECT_NEAR(s.z_from, z, TOL);
}

void Expect_To(const DWQB_Outline_Segment &s, double y, double z) {
    EXPECT_NEAR(s.y_to, y, TOL);
    EXPECT_NEAR(s.z_to, z, TOL);
}

TEST_F(Line_Outlines, Single_Strip_Has_Square_Caps) {
    Build_Flat_Plate(20, 1);
    std::string out = Console_Of(Build_Outlines);
    EXPECT_EQ(out, "");
    const DWQB_Outline_Segment *s = Get_DWQB_First_Line()->segments;
    for (uint32_t i : {1u, 3u, 6u, 8u})
        EXPECT_EQ(s[i].flags, 0x90000000u | i) << i;
    for (uint32_t i : {0u, 2u, 4u, 5u, 7u, 9u})
        EXPECT_EQ(s[i].flags, 0x10000000u | i) << i;
    EXPECT_EQ(s[2].s_from, -1);
    EXPECT_EQ(s[2].s_to, 1);
    EXPECT_EQ(s[2].v_from, -1);
    EXPECT_EQ(s[2].v_to, -1);
    EXPECT_EQ(s[2].line, Get_DWQB_First_Line());
    // Face 1 (right of +y) at z = -0.5; caps from the nodes to the face corners.
    Expect_From(s[0], -10, 0);
    Expect_To(s[0], -10, -0.5);
    Expect_From(s[4], 10, -0.5);
    Expect_To(s[4], 10, 0);
    Expect_From(s[5], 10, 0);
    Expect_To(s[5], 10, 0.5);
    Expect_From(s[9], -10, 0.5);
    Expect_To(s[9], -10, 0);
    double y, z;
    Get_DWQB_Outline_Points(0, &s[2], &y, &z);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, -0.5, 1e-12);
    Get_DWQB_Outline_Points(-1, &s[7], &y, &z);
    EXPECT_NEAR(y, 10, 1e-12);
    EXPECT_NEAR(z, 0.5, 1e-12);
    Get_DWQB_Outline_Points(0, nullptr, &y, &z);
    EXPECT_EQ(y, 0);
}

// Web (t 0.5) hanging from two collinear flange halves (t 1).
void Build_Tee(double r_flange, double r_web) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 5, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, -5, 0);
    Add_DWQB_Node(4, 0, 10);
    Line_Plate_Data f = {};
    f.t_start = f.t_end = 1;
    f.r_right_end = r_flange;
    Add_DWQB_Line(1, 0, 1, 2, &f);
    f.r_right_end = 0;
    f.r_left_end = r_flange;
    Add_DWQB_Line(2, 0, 3, 2, &f);
    Line_Plate_Data w = {};
    w.t_start = w.t_end = 0.5;
    w.r_left_start = w.r_right_start = r_web;
    Add_DWQB_Line(3, 0, 2, 4, &w);
}

TEST_F(Line_Outlines, Tee_Without_Fillets) {
    Build_Tee(0, 0);
    std::string out = Console_Of(Build_Outlines);
    EXPECT_EQ(out, "");
    const DWQB_Outline_Segment *f1 = Find_DWQB_Line(1)->segments;
    const DWQB_Outline_Segment *f2 = Find_DWQB_Line(2)->segments;
    const DWQB_Outline_Segment *web = Find_DWQB_Line(3)->segments;
    // Web side: flange faces meet the web faces.
    Expect_From(f1[4], 0.25, 0.5);
    Expect_To(web[0], 0.25, 0.5);
    Expect_From(f2[5], 0, 0);
    Expect_To(f2[5], -0.25, 0.5);
    Expect_From(web[9], -0.25, 0.5);
    // Far side: the collinear flange faces are cut square through the node.
    Expect_To(f1[5], 0, -0.5);
    Expect_From(f2[4], 0, -0.5);
    EXPECT_EQ(f1[6].flags & 0xF0000000u, 0x90000000u);
    EXPECT_EQ(f1[4].flags, 0x50000004u); // a cap where the line has neighbours
}

TEST_F(Line_Outlines, Tee_With_Root_Fillets) {
    const double r = 1;
    Build_Tee(r, r);
    std::string out = Console_Of(Build_Outlines);
    EXPECT_EQ(out, "");
    const DWQB_Outline_Segment *f1 = Find_DWQB_Line(1)->segments;
    const DWQB_Outline_Segment *web = Find_DWQB_Line(3)->segments;
    // Fillet centre at (0.25 + r, 0.5 + r): tangent points (1.25, 0.5) and (0.25, 1.5).
    EXPECT_EQ(f1[3].flags, 0x30000003u);
    EXPECT_EQ(web[1].flags, 0x30000001u);
    Expect_From(f1[3], 0.25 + r, 0.5);
    Expect_To(web[1], 0.25, 0.5 + r);
    // Both halves meet at the arc's midpoint, where the caps run to the node.
    double my = 0.25 + r - r / sqrt(2.0), mz = 0.5 + r - r / sqrt(2.0);
    Expect_To(f1[3], my, mz);
    Expect_From(web[1], my, mz);
    Expect_From(f1[4], my, mz);
    Expect_To(web[0], my, mz);
    EXPECT_GE(f1[3].n_sub, 20);
    EXPECT_GE(web[1].n_sub, 20);
    // Every point of the fillet lies at r from the centre.
    for (double e : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        double y, z;
        Get_DWQB_Outline_Points(e, &f1[3], &y, &z);
        EXPECT_NEAR(hypot(y - (0.25 + r), z - (0.5 + r)), r, TOL) << e;
    }
}

TEST_F(Line_Outlines, Different_Radii_Take_Their_Mean) {
    Build_Tee(1, 2);
    std::string out = Console_Of(Build_Outlines);
    // Both corners of the web with the flanges.
    EXPECT_EQ(out, "_Line_Outline(1->3): rad_l = 1.000 != rad_r = 2.000\n"
                   "_Line_Outline(3->2): rad_l = 2.000 != rad_r = 1.000\n");
    // Mean radius 1.5: tangent point on the flange at y = 0.25 + 1.5.
    Expect_From(Find_DWQB_Line(1)->segments[3], 1.75, 0.5);
}

TEST_F(Line_Outlines, Collinear_Lines_Are_Cut_Square_Through_The_Node) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 4, 0);
    Add_DWQB_Node(3, 8, 0.02);
    Line_Plate_Data p = {};
    p.t_start = p.t_end = 1;
    p.r_right_end = p.r_left_end = 3; // no fillet between collinear lines
    Add_DWQB_Line(1, 0, 1, 2, &p);
    Add_DWQB_Line_Uniform(2, 2, 3, 1);
    std::string out = Console_Of(Build_Outlines);
    EXPECT_EQ(out, "");
    const DWQB_Outline_Segment *a = Find_DWQB_Line(1)->segments;
    const DWQB_Outline_Segment *b = Find_DWQB_Line(2)->segments;
    EXPECT_EQ(a[3].flags & 0xF0000000u, 0x90000000u);
    // The cut runs through the node square to the mean direction.
    double mean = atan2(0.02, 4) / 2, dy = sin(mean) * 0.5 / cos(0.0);
    EXPECT_NEAR(a[4].y_from, 4 + dy, 1e-4);
    EXPECT_NEAR(a[4].y_from, b[0].y_to, TOL);
    EXPECT_NEAR(a[4].z_from, b[0].z_to, TOL);
}

TEST_F(Line_Outlines, Rotated_Free_End) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Line_Plate_Data p = {};
    p.t_start = p.t_end = 2;
    p.rot_end = 0.5;
    Add_DWQB_Line(1, 0, 1, 2, &p);
    std::string out = Console_Of(Build_Outlines);
    EXPECT_EQ(out, "");
    const DWQB_Outline_Segment *s = Get_DWQB_First_Line()->segments;
    // The cut through the end node turned by 0.5 rad from square: the faces at
    // z = -1 and z = +1 end at y = 10 -+ tan(0.5).
    Expect_From(s[4], 10 + tan(0.5), -1);
    Expect_To(s[5], 10 - tan(0.5), 1);

    // With a radius the corner between face and cut is rounded inside the material.
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    p.r_right_end = 0.5;
    Add_DWQB_Line(1, 0, 1, 2, &p);
    out = Console_Of(Build_Outlines);
    EXPECT_EQ(out, "");
    s = Get_DWQB_First_Line()->segments;
    EXPECT_EQ(s[3].flags, 0x30000003u);
    EXPECT_LT(s[3].y_from, 10 + tan(0.5));
    EXPECT_NEAR(s[3].z_from, -1, TOL);
    EXPECT_LT(s[3].sagitta, 0);
}

// A rotated cut at the end of a line that does not run along y: both faces of
// the end follow the same cut, turned from square by rot_end.
TEST_F(Line_Outlines, Rotated_End_Of_A_Vertical_Line) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, 10);
    Line_Plate_Data p = {};
    p.t_start = p.t_end = 2;
    p.rot_end = 0.3;
    Add_DWQB_Line(1, 0, 1, 2, &p);
    std::string out = Console_Of(Build_Outlines);
    EXPECT_EQ(out, "");
    const DWQB_Outline_Segment *s = Get_DWQB_First_Line()->segments;
    // Direction +z: face 1 (right) at y = +1, face 2 (left) at y = -1; the cut
    // through (0, 10) in the direction (-sin(pi/2 + 0.3), cos(pi/2 + 0.3)).
    double dy = -cos(0.3), dz = -sin(0.3);
    Expect_From(s[4], 1, 10 + dz / dy);
    Expect_To(s[5], -1, 10 - dz / dy);
}

TEST_F(Line_Outlines, Line_Of_Kind_1_Is_Left_Out_Of_The_Corners) {
    // A weld line crossing the corner of two plates meeting at a right angle.
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 5, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, 5);
    Add_DWQB_Node(4, 3, 3);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 2, 3, 1);
    Line_Plate_Data w = {};
    w.t_start = w.t_end = 0.3;
    Add_DWQB_Line(3, 1, 2, 4, &w);
    std::string out = Console_Of(Build_Outlines);
    EXPECT_EQ(out, "");
    // Inner corner of the two plates at (0.5, 0.5), as if the weld line were absent.
    Expect_From(Find_DWQB_Line(1)->segments[4], 0.5, 0.5);
    Expect_To(Find_DWQB_Line(2)->segments[0], 0.5, 0.5);
    // The weld line itself has square ends.
    const DWQB_Outline_Segment *k = Find_DWQB_Line(3)->segments;
    for (uint32_t i : {1u, 3u, 6u, 8u})
        EXPECT_EQ(k[i].flags & 0xF0000000u, 0x90000000u) << i;
}

TEST_F(Line_Outlines, Arc_Middle_Follows_The_Line) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, -2, 0);
    Add_DWQB_Node(2, 2, 0);
    Line_Plate_Data p = {};
    p.t_start = p.t_end = 0.2;
    p.sagitta = 2;
    Add_DWQB_Line(1, 0, 1, 2, &p);
    Build_Outlines();
    const DWQB_Outline_Segment *s = Get_DWQB_First_Line()->segments;
    EXPECT_EQ(s[2].flags, 0x30000002u);
    EXPECT_EQ(s[2].n_sub, 20);
    double y, z;
    Get_DWQB_Outline_Points(0, &s[2], &y, &z); // face 1 (right) is the inner face here
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, 1.9, 1e-12);
    Get_DWQB_Outline_Points(0, &s[7], &y, &z);
    EXPECT_NEAR(z, 2.1, 1e-12);
    // Half-ring area pi (2.1^2 - 1.9^2) / 2 from the integration of the outline.
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Values()[DWQB_V_A], M_PI * (2.1 * 2.1 - 1.9 * 1.9) / 2, 2e-3);
}

TEST_F(Line_Outlines, Line_Point_Between_Centre_And_Faces) {
    Build_Flat_Plate(20, 1);
    Build_Outlines();
    const DWQB_Line *l = Get_DWQB_First_Line();
    double y, z;
    Get_DWQB_Line_Point(l, 0.5, 0, &y, &z);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_NEAR(z, 0, 1e-12);
    Get_DWQB_Line_Point(l, 0.5, -1, &y, &z); // face 1, the right face
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_NEAR(z, -0.5, 1e-12);
    Get_DWQB_Line_Point(l, -0.5, 1, &y, &z);
    EXPECT_NEAR(y, -5, 1e-12);
    EXPECT_NEAR(z, 0.5, 1e-12);
    Get_DWQB_Line_Point(l, 0, 0.5, &y, &z);
    EXPECT_NEAR(z, 0.25, 1e-12);
    Get_DWQB_Line_Point(nullptr, 0, 1, &y, &z);
    EXPECT_EQ(y, 0);
}

int Count_Pieces(double, double, double, double, double, double, void *n) {
    ++*(int *)n;
    return 1;
}

int Stop_At_Second(double, double, double, double, double, double, void *n) {
    return ++*(int *)n < 2;
}

TEST_F(Line_Outlines, Segment_Walk) {
    Build_Tee(1, 1);
    Build_Outlines();
    const DWQB_Outline_Segment *fillet = &Find_DWQB_Line(1)->segments[3];
    int n = 0;
    EXPECT_EQ(Walk_DWQB_Outline_Segment(fillet, -1, Count_Pieces, &n), 1);
    EXPECT_EQ(n, fillet->n_sub);
    n = 0;
    Walk_DWQB_Outline_Segment(fillet, 0, Count_Pieces, &n);
    EXPECT_EQ(n, 1);
    n = 0;
    EXPECT_EQ(Walk_DWQB_Outline_Segment(fillet, 5, Stop_At_Second, &n), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(Walk_DWQB_Outline_Segment(nullptr, 5, Count_Pieces, &n), 0);
    EXPECT_EQ(Walk_DWQB_Outline_Segment(fillet, 5, nullptr, &n), 0);
    // Arc length of a quarter-circle half: r pi / 4.
    EXPECT_NEAR(_Outline_Segment_Length(fillet), M_PI / 4, 1e-3);
}

} // namespace

namespace {

int Add_Area(double y0, double z0, double y1, double z1, double, double, void *sum) {
    *(double *)sum += (double)_Triangle_Moment(0, 0, y0, z0, y1, z1);
    return 1;
}

TEST_F(Line_Outlines, Walk_Up_To_A_Line_Coordinate_Encloses_That_Part) {
    Build_Flat_Plate(20, 1);
    Build_Outlines();
    const DWQB_Line *l = Get_DWQB_First_Line();
    // The strip from s = -1 to 0 (y from -10 to 0), 10 x 1.
    double area = 0;
    EXPECT_EQ(Walk_DWQB_Line_Outline_To(l, 0, Add_Area, &area), 1);
    EXPECT_NEAR(area, 10, 1e-12);
    area = 0;
    Walk_DWQB_Line_Outline_To(l, 1, Add_Area, &area);
    EXPECT_NEAR(area, 20, 1e-12);
    int n = 0;
    EXPECT_EQ(Walk_DWQB_Line_Outline_To(l, 0, Stop_At_Second, &n), 0);
    EXPECT_EQ(Walk_DWQB_Line_Outline_To(nullptr, 0, Add_Area, &area), 0);
}

TEST_F(Line_Outlines, Shear_Constants_Report_A_Jump) {
    Build_Flat_Plate(2, 1);
    DWQB_Shear_Constants_Record r = {};
    r.line = Get_DWQB_First_Line();
    r.value = 1.5;
    std::string out = Console_Of([&] {
        Apply_Init_Line_Shear_Constants(0, 0, 1, 0, -1, 0, &r);
        Apply_Init_Line_Shear_Constants(1, 0, 1, 1, 0, 0.5, &r);
        Apply_Init_Line_Shear_Constants(0, 1, 0, 0, 0.5, 1, &r);
    });
    EXPECT_EQ(out, "Apply_Init_Line_Shear_Constants(1, 1.50): Sprung (1.00e+00)\n"
                   "    vor (0.50: 0.00,1.00) --> (1.00: 0.00,0.00)\n");
    EXPECT_NEAR(r.sums[0], 0.5, 1e-15); // the triangle (0,0), (1,0), (1,1)
}

} // namespace

namespace {

// Two semicircular lines meeting tangentially form a ring: the faces are cut
// square through the nodes and the arcs are walked as polygons.
TEST_F(Line_Outlines, Ring_Of_Two_Arcs) {
    const double R = 5, t = 0.5;
    Reset_DWQB_Section();
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    Add_DWQB_Node(1, -R, 0);
    Add_DWQB_Node(2, R, 0);
    Line_Plate_Data p = {};
    p.t_start = p.t_end = t;
    p.sagitta = R;
    Add_DWQB_Line(1, 0, 1, 2, &p);
    Add_DWQB_Line(2, 0, 2, 1, &p);
    std::string out = Console_Of([] { ASSERT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    // Face points at the node (R, 0): cut square to the common tangent.
    const DWQB_Outline_Segment *s = Find_DWQB_Line(1)->segments;
    Expect_From(s[4], R - t / 2, 0);
    Expect_To(s[5], R + t / 2, 0);
    // The faces as polygons of 2 * 2 n_sub chords: 40 k^2 sin(2 pi / 80) each.
    double polygon = 40 * sin(2 * M_PI / 80) * (pow(R + t / 2, 2) - pow(R - t / 2, 2));
    EXPECT_NEAR(Values()[DWQB_V_A], polygon, 1e-4);
    EXPECT_NEAR(Values()[DWQB_V_A], 2 * M_PI * R * t, 0.002 * 2 * M_PI * R * t);
    EXPECT_NEAR(Values()[DWQB_V_YC], 0, 1e-6);
    EXPECT_NEAR(Values()[DWQB_V_ZC], 0, 1e-6);
    double ring = M_PI / 4 * (pow(R + t / 2, 4) - pow(R - t / 2, 4));
    EXPECT_NEAR(Values()[DWQB_V_IY], ring, 0.005 * ring);
}

} // namespace

namespace {

// Centre and radius of the circle of a fillet segment.
void Fillet_Circle(const DWQB_Outline_Segment &s, double *y, double *z, double *r) {
    DWQB_Line_Geometry g;
    Set_Line_Geometry(s.y_from, s.z_from, s.y_to, s.z_to, s.sagitta, 0, 0, 0.001, &g);
    *y = g.y_m;
    *z = g.z_m;
    *r = fabs(g.radius);
}

// A straight plate running into a curved one: the fillet touches the straight
// face and the curved face at the given radius.
TEST_F(Line_Outlines, Fillet_Between_A_Straight_And_A_Curved_Line) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, -10, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 10, 0);
    Line_Plate_Data p = {};
    p.t_start = p.t_end = 1;
    p.r_right_end = 1;
    Add_DWQB_Line(1, 0, 1, 2, &p);
    p.r_right_end = 0;
    p.r_right_start = 1;
    p.sagitta = -3; // bends down, to the right
    Add_DWQB_Line(2, 0, 2, 3, &p);
    // On curved faces the solver stops within its residual limit (1e-5).
    const double CURVED_TOL = 1e-5;
    std::string out = Console_Of(Build_Outlines);
    EXPECT_EQ(out, "");
    const DWQB_Outline_Segment &fa = Find_DWQB_Line(1)->segments[3];
    const DWQB_Outline_Segment &fb = Find_DWQB_Line(2)->segments[1];
    ASSERT_EQ(fa.flags, 0x30000003u);
    ASSERT_EQ(fb.flags, 0x30000001u);
    double ya, za, ra, yb, zb, rb;
    Fillet_Circle(fa, &ya, &za, &ra);
    Fillet_Circle(fb, &yb, &zb, &rb);
    EXPECT_NEAR(ra, 1, CURVED_TOL);
    EXPECT_NEAR(rb, 1, CURVED_TOL);
    EXPECT_NEAR(ya, yb, CURVED_TOL);
    EXPECT_NEAR(za, zb, CURVED_TOL);
    // One radius from the straight face z = -0.5, and outside the curved face
    // (radius 136/24 + 0.5 about (5, 8/3)) by one radius.
    EXPECT_NEAR(za, -1.5, CURVED_TOL);
    EXPECT_NEAR(hypot(ya - 5, za - 8.0 / 3), 136.0 / 24 + 0.5 + 1, CURVED_TOL);
    // Tangent points on the faces.
    EXPECT_NEAR(fa.z_from, -0.5, CURVED_TOL);
    EXPECT_NEAR(fa.y_from, ya, CURVED_TOL);
}

} // namespace
