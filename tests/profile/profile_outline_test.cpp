// Profile outlines: catalogue families, the oval of elliptical tubes, outline points through
// the thin-walled engine, shear areas by series and the welded shapes.
#include "profile/profile_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "profile/profile_catalogue.h"
#include "tests/support/profile_tables.h"

namespace {

// A catalogue profile with h, b, t_w, t_f, A, r_1, r_2, r_3, s_f, s_w.
Catalogue_Profile Profile(int family, int series, double h, double b, double tw, double tf,
                          double r1 = 0, double r2 = 0, double r3 = 0, double sf = 0, double sw = 0,
                          double A = 0) {
    Catalogue_Profile p;
    // Zeroing the record makes the entries not named here read as 0, so a test states just the
    // dimensions it depends on and an omitted slope or radius means none.
    memset(&p, 0, sizeof p);
    p.family = family;
    p.series = series;
    // The table holds floats, so a dimension such as 1.9 is rounded on entry. The tests therefore
    // compare with EXPECT_FLOAT_EQ or a tolerance of 1e-6 where such a value comes back. Lengths
    // are in cm, slopes in per cent.
    p.values[0] = (float)h, p.values[1] = (float)b, p.values[2] = (float)tw;
    p.values[3] = (float)tf, p.values[4] = (float)A;
    p.values[26] = (float)r1, p.values[27] = (float)r2, p.values[28] = (float)r3;
    p.values[37] = (float)sf, p.values[38] = (float)sw;
    return p;
}

// Lets each test own its outline through a unique_ptr. A unique_ptr skips its deleter for null, so
// a builder that returns no outline leads to no call of Free_Profile_Outline.
struct Outline_Deleter {
    void operator()(Profile_Outline *o) const { Free_Profile_Outline(o); }
};
using Outline_Ptr = std::unique_ptr<Profile_Outline, Outline_Deleter>;

} // namespace

// Nodes lie on the centre planes of the plates: the upper flange at t_f/2 = 0.95, the lower at 30
// - 0.95, the web at b/2 = 15. Each flange is numbered tip, web junction, tip, so nodes 1 and 4
// join three lines and the tips one.
TEST(Profile_Outline, IWithoutSlope) {
    Catalogue_Profile p = Profile('D', 1, 30, 30, 1.1, 1.9, 2.7, -1);
    Outline_Ptr o(Build_Profile_Outline(&p));
    ASSERT_TRUE(o);
    ASSERT_EQ(o->node_count, 6);
    ASSERT_EQ(o->line_count, 5);
    const int degrees[] = {1, 3, 1, 1, 3, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(o->nodes[i].degree, degrees[i]) << i;
    EXPECT_FLOAT_EQ(o->nodes[0].z, 0.95f);
    EXPECT_FLOAT_EQ(o->nodes[4].z, 30 - 0.95f);
    EXPECT_FLOAT_EQ(o->nodes[4].y, 15);
    for (int k : {0, 1, 3, 4}) {
        EXPECT_FLOAT_EQ(o->lines[k].t_start, 1.9f) << k;
        EXPECT_FLOAT_EQ(o->lines[k].t_end, 1.9f) << k;
        EXPECT_EQ(o->lines[k].angle_start, 0.0) << k;
    }
    // Root radius into the web at both sides; the negative second radius counts as 0.
    EXPECT_FLOAT_EQ(o->lines[2].r_left_start, 2.7f);
    EXPECT_FLOAT_EQ(o->lines[0].r_right_end, 2.7f);
    EXPECT_EQ(o->lines[0].r_right_start, 0.0);
    EXPECT_EQ(o->lines[2].start, 1);
    EXPECT_EQ(o->lines[2].end, 4);
}

TEST(Profile_Outline, IWithFlangeSlope) {
    // phi = atan2(14, 100)/2; L = 5, q = 0.5, t_f = 1 (hand calculation).
    Catalogue_Profile p = Profile('D', 1, 20, 10, 0.7, 1, 0, 0, 0, 14);
    Outline_Ptr o(Build_Profile_Outline(&p));
    ASSERT_TRUE(o);
    // With tan(phi) = 0.06966 the tip, 2.5 cm outside the reference point at q·L, is 1 -
    // 2·2.5·0.06966 = 0.651698 thick in z, and its centre lies at half of that. At the web the
    // same amount is added: 1.348301, half of it 0.674151.
    EXPECT_NEAR(o->nodes[0].z, 0.325849, 1e-6);
    EXPECT_NEAR(o->nodes[1].z, 0.674151, 1e-6);
    // Line thickness is measured across the inclined centre line, not along z: 0.651698 / cos(phi)
    // = 0.653278 and 1.348301 / cos(phi) = 1.351569.
    EXPECT_NEAR(o->lines[0].t_start, 0.653278, 1e-6);
    EXPECT_NEAR(o->lines[0].t_end, 1.351569, 1e-6);
    EXPECT_NEAR(o->lines[0].angle_start, 3.984805, 1e-6);
    EXPECT_NEAR(o->lines[1].angle_start, -3.984805, 1e-6);
    EXPECT_NEAR(o->lines[3].angle_start, -3.984805, 1e-6);
    EXPECT_NEAR(o->nodes[3].z, 20 - 0.325849, 1e-6);
}

TEST(Profile_Outline, ChannelReferenceFractionBySeries) {
    // h (cm), b = 8, t_w = 1, t_f = 1.2, s_f = 8 %: z_tip 0.450239 with q = 0.5,
    // 0.440255 with q = (b/2)/(b - t_w/2); series 15 and 54 are deep above 300 mm.
    struct Case {
        // The fraction q sets how far from the tip the nominal t_f applies, on a half length of 8
        // - 0.5 = 7.5: 3.75 for q = 0.5, or 4 for the other. With tan(phi) = 0.039936 the tip
        // centre is (1.2 - 2·3.75·0.039936) / 2 = 0.450239 or (1.2 - 2·4·0.039936) / 2 = 0.440255.
        // The row with h = 30 pins the limit itself: exactly 300 mm is not yet deep.
        int series;
        double h, z_tip;
    } cases[] = {{16, 20, 0.450239},
                 {15, 35, 0.450239},
                 {54, 35, 0.450239},
                 {15, 30, 0.440255},
                 {17, 35, 0.440255}};
    for (const Case &c : cases) {
        Catalogue_Profile p = Profile('U', c.series, c.h, 8, 1, 1.2, 0, 0, 0, 8);
        Outline_Ptr o(Build_Profile_Outline(&p));
        ASSERT_TRUE(o);
        EXPECT_NEAR(o->nodes[0].z, c.z_tip, 1e-6) << c.series << " " << c.h;
        // The corner lies on the web's centre plane, b - t_w/2 = 7.5, and joins one flange and the
        // web, hence degree 2.
        EXPECT_FLOAT_EQ(o->nodes[1].y, 7.5f);
        EXPECT_EQ(o->nodes[1].degree, 2);
    }
}

TEST(Profile_Outline, AnglesRoundTheirOuterEdgesOnlyInSeries60) {
    for (int series : {60, 32}) {
        Catalogue_Profile p = Profile('L', series, 10, 10, 1, 1, 1.2, 0.6, 0.3);
        Outline_Ptr o(Build_Profile_Outline(&p));
        ASSERT_TRUE(o);
        const Outline_Line &a = o->lines[0];
        // The left side of this leg is the inner one: it goes from the toe radius r_2 at the free
        // end to the root radius r_1 at the corner, whatever the series. The right side is the
        // outer one, where just series 60 has radii, r_2 at the end and r_3 at the corner.
        EXPECT_FLOAT_EQ(a.r_left_start, 0.6f);
        EXPECT_FLOAT_EQ(a.r_left_end, 1.2f);
        EXPECT_FLOAT_EQ(a.r_right_start, series == 60 ? 0.6f : 0.0f) << series;
        EXPECT_FLOAT_EQ(a.r_right_end, series == 60 ? 0.3f : 0.0f) << series;
        EXPECT_FLOAT_EQ(o->nodes[0].y, 9.5f);
    }
}

TEST(Profile_Outline, TeeWithWebSlope) {
    // The flange is 1 thick, so the web starts on its centre plane at z = 0.5 and is 9.5 long. The
    // last argument is the web slope s_w in per cent, with no flange slope beside it.
    Catalogue_Profile p = Profile('T', 19, 10, 10, 1, 1, 0, 0, 0, 0, 2);
    Outline_Ptr o(Build_Profile_Outline(&p));
    ASSERT_TRUE(o);
    // d = (h - z_web)·0.01·s_w = 9.5·0.02 = 0.19: the web is t_w thick half-way.
    EXPECT_NEAR(o->lines[2].t_start, 1.19, 1e-6);
    EXPECT_NEAR(o->lines[2].t_end, 0.81, 1e-6);
    EXPECT_FLOAT_EQ(o->nodes[3].z, 10);
}

// A solid round, an unknown family and a null profile all give null instead of an empty outline,
// so callers have to test the result before they use it.
TEST(Profile_Outline, FamiliesWithoutOutline) {
    Catalogue_Profile p = Profile('O', 0, 3, 3, 0, 0);
    EXPECT_EQ(Build_Profile_Outline(&p), nullptr);
    p.family = 'X';
    EXPECT_EQ(Build_Profile_Outline(&p), nullptr);
    EXPECT_EQ(Build_Profile_Outline(nullptr), nullptr);
}

TEST(Profile_Outline, OvalOfACircleGivesArcsOfEqualRadius) {
    double a = 5, b = 5, c, r, bc, ar;
    // The point (c, r) lies on the ellipse where the two replacing arcs meet, c along the half
    // axis b and r along a. The last two results are the rises of the arcs, b - c and a - r.
    Calc_Oval_Tangent_Point(a, b, &c, &r, &bc, &ar);
    EXPECT_GT(c, 0);
    EXPECT_LT(c, b);
    EXPECT_NEAR(c * c + r * r, 25, 1e-9);
    // Radius of an arc from its rise s and half chord w: (s² + w²) / (2s). The arc at the end of
    // axis b has rise b - c and half chord r; the other has rise a - r and half chord c. For a
    // circle both must return its own radius 5.
    double Rb = ((b - c) * (b - c) + r * r) / (2 * (b - c));
    double Ra = ((a - r) * (a - r) + c * c) / (2 * (a - r));
    EXPECT_NEAR(Rb, 5, 1e-9);
    EXPECT_NEAR(Ra, 5, 1e-9);
    EXPECT_DOUBLE_EQ(bc, b - c);
    EXPECT_DOUBLE_EQ(ar, a - r);
}

TEST(Profile_Outline, OvalArcsMeetTangentially) {
    // Half axes a = 4 (height), b = 8 (across): the arc centres on both axes and the meeting
    // point lie on one straight line.
    double a = 4, b = 8, c, r;
    // The two rises are optional results, and null leaves them out.
    Calc_Oval_Tangent_Point(a, b, &c, &r, nullptr, nullptr);
    EXPECT_GT(c, 0);
    EXPECT_LT(c, b);
    EXPECT_NEAR(r, a / b * std::sqrt(b * b - c * c), 1e-9);
    double Rb = ((b - c) * (b - c) + r * r) / (2 * (b - c));
    double Ra = ((a - r) * (a - r) + c * c) / (2 * (a - r));
    // Each arc centre lies on its own axis, one radius in from the vertex. Arcs share a tangent
    // where they meet when both centres and the meeting point are collinear, so the cross product
    // of the two directions must vanish.
    double y1 = b - Rb, z1 = 0, y2 = 0, z2 = a - Ra;
    double cross = (y2 - y1) * (r - z1) - (z2 - z1) * (c - y1);
    EXPECT_NEAR(cross, 0, 1e-6);
    // A hopeless input ends at the step bound (not a number stops at once).
    Calc_Oval_Tangent_Point(NAN, b, &c, &r, nullptr, nullptr);
}

TEST(Profile_Outline, LineIndicesAreChecked) {
    Outline_Ptr o(New_Profile_Outline(2, 1));
    ASSERT_TRUE(o);
    // End node 2 does not exist in an outline of two nodes. The refusal has to come before any
    // degree is counted, otherwise node 0 would keep a degree for a line that was not stored.
    EXPECT_EQ(Set_Outline_Line(o.get(), 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(o->nodes[0].degree, 0);
    // The line index is checked as well as the nodes: with room for one line, index 1 is already
    // too large.
    EXPECT_EQ(Set_Outline_Line(o.get(), 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Set_Outline_Node(o.get(), 2, 0, 0), 0);
    EXPECT_EQ(Set_Outline_Line(o.get(), 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(o->nodes[1].degree, 1);
    EXPECT_EQ(Set_Outline_Node(nullptr, 0, 0, 0), 0);
}

TEST(Profile_Outline, OutlinePointsOfAFlatAndAnI) {
    Outline_Ptr flat(Build_Flat_Outline(10, 2));
    ASSERT_TRUE(flat);
    // Point lists and the four extents are results of this call; the builder itself supplies nodes
    // and lines. The flat is 10 long in z and 2 thick in y, and the extents start at 0.
    Calc_Profile_Outline_Points(flat.get());
    EXPECT_GE(flat->lines[0].point_count, 4);
    EXPECT_NEAR(flat->y_min, 0, 1e-9);
    EXPECT_NEAR(flat->y_max, 2, 1e-9);
    EXPECT_NEAR(flat->z_min, 0, 1e-9);
    EXPECT_NEAR(flat->z_max, 10, 1e-9);
    Catalogue_Profile p = Profile('D', 1, 30, 30, 1.1, 1.9, 2.7);
    Outline_Ptr o(Build_Profile_Outline(&p));
    Calc_Profile_Outline_Points(o.get());
    // The flange centre planes lie 0.95 inside the section, so extents of exactly 0 and 30 in z
    // show that the points follow the plate surfaces and not the centre lines.
    EXPECT_NEAR(o->y_min, 0, 1e-6);
    EXPECT_NEAR(o->y_max, 30, 1e-6);
    EXPECT_NEAR(o->z_min, 0, 1e-6);
    EXPECT_NEAR(o->z_max, 30, 1e-6);
    for (int i = 0; i < 5; ++i)
        EXPECT_GE(o->lines[i].point_count, 4) << i;
    // Computing again replaces the points.
    int n = o->lines[2].point_count;
    Calc_Profile_Outline_Points(o.get());
    EXPECT_EQ(o->lines[2].point_count, n);
}

TEST(Profile_Outline, ShearAreasOfHE300B) {
    test_files::Shipped_Profile_Tables tables;
    // The profile read from the tables belongs to the caller and is given back with
    // Free_Catalogue_Profile below.
    Catalogue_Profile *p = Read_Catalogue_Profile("HE300B");
    ASSERT_NE(p, nullptr);
    double aw, ay, az;
    ASSERT_EQ(Calc_Profile_Shear_Areas(p, &aw, &ay, &az), 1);
    // The web area counts the clear height between the flanges, (30 - 2·1.9)·1.1 = 28.82, and the
    // y area both flanges, 2·30·1.9 = 114.
    EXPECT_NEAR(aw, 28.82, 0.01);
    EXPECT_NEAR(ay, 114.00, 0.01);
    EXPECT_NEAR(az, 47.43, 0.01); // the published A_vz of HE300B
    Free_Catalogue_Profile(p);
}

TEST(Profile_Outline, ShearAreasBySeries) {
    double aw = 9, ay = 9, az = 9;
    Catalogue_Profile p = Profile('R', 30, 20, 10, 1, 1, 0, 0, 0, 0, 0, 56);
    for (int series : {30, 56, 57}) { // the series without shear areas: three zeros, result 1
        p.series = series;
        // Starting from 9 shows that the zeros are written by the call and are not left over from
        // an earlier pass.
        aw = ay = az = 9;
        EXPECT_EQ(Calc_Profile_Shear_Areas(&p, &aw, &ay, &az), 1) << series;
        EXPECT_EQ(aw, 0.0) << series;
        EXPECT_EQ(ay, 0.0) << series;
        EXPECT_EQ(az, 0.0) << series;
    }
    p.series = 26; // rectangular hollow: A b/(b + h), A h/(b + h)
    Calc_Profile_Shear_Areas(&p, &aw, &ay, &az);
    // The area 56 is split in proportion to the sides: 18.67 in y and 37.33 in z, together 56
    // again.
    EXPECT_NEAR(ay, 56.0 * 10 / 30, 1e-5);
    EXPECT_NEAR(az, 56.0 * 20 / 30, 1e-5);
    p.series = 24; // circular hollow: 2A/pi
    Calc_Profile_Shear_Areas(&p, &aw, &ay, &az);
    EXPECT_NEAR(ay, 2 * 56 / M_PI, 1e-5);
    p.series = 0;
    ay = 9;
    // Result 0 marks a series that is not known, while the series above give 1 with zeros. The
    // outputs are cleared in both cases, so a caller that ignores the result reads 0 and not an
    // old value.
    EXPECT_EQ(Calc_Profile_Shear_Areas(&p, &aw, &ay, &az), 0);
    EXPECT_EQ(ay, 0.0);
    EXPECT_EQ(Calc_Profile_Shear_Areas(nullptr, &aw, &ay, &az), 0);
}

// ---------------------------------------------------------------- welded shapes

TEST(Welded_Outline, BoxGirderWebsAtTheEdgesOrInside) {
    // The last argument places the webs. At half the web thickness, 0.5, they stand at the flange
    // edges and four corners are enough; anything above it splits each flange into three parts,
    // which gives 2·3 + 2 = 8 lines. The corners keep the full flange width, y = 30 and 0.
    Outline_Ptr a(Build_Box_Girder_Outline(50, 30, 2, 1, 0.5));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->node_count, 4);
    EXPECT_EQ(a->line_count, 4);
    EXPECT_EQ(a->nodes[0].y, 30.0);
    EXPECT_EQ(a->nodes[1].y, 0.0);
    Outline_Ptr b(Build_Box_Girder_Outline(50, 30, 2, 1, 0.5001));
    EXPECT_EQ(b->node_count, 8);
    EXPECT_EQ(b->line_count, 8);
    EXPECT_EQ(b->nodes[1].degree, 3);
}

TEST(Welded_Outline, TwinWebArrangements) {
    // A top plate on two webs ending at z = h.
    Outline_Ptr a(Build_Twin_Web_Outline(40, 30, 2, 2, 1, 0.5, 0, 1));
    ASSERT_TRUE(a);
    // An open section without a loop has one line fewer than nodes: 4 and 3 here, 8 and 7, 10 and
    // 9 below. The closed box girder has as many lines as nodes.
    EXPECT_EQ(a->node_count, 4);
    EXPECT_EQ(a->line_count, 3);
    EXPECT_EQ(a->nodes[2].z, 40.0);
    EXPECT_EQ(a->nodes[2].degree, 1);
    EXPECT_EQ(a->nodes[3].degree, 1);
    // T and G with w_b = g + t_w/2: no inner flange parts.
    Outline_Ptr b(Build_Twin_Web_Outline(40, 30, 2, 2, 1, 5, 3, 3.5));
    EXPECT_EQ(b->node_count, 8);
    EXPECT_EQ(b->line_count, 7);
    Outline_Ptr c(Build_Twin_Web_Outline(40, 30, 2, 2, 1, 5, 3, 6));
    // Raising the last argument from 3.5 to 6 adds one inner flange part on each side, two nodes
    // and two lines, and the junction at node 5 now joins three lines.
    EXPECT_EQ(c->node_count, 10);
    EXPECT_EQ(c->line_count, 9);
    EXPECT_EQ(c->nodes[5].degree, 3);
    Outline_Ptr d(Build_Twin_Web_Outline(40, 30, 2, 2, 1, 0.5, 0, 4));
    EXPECT_EQ(d->node_count, 6);
    // The flange part of this web ends 4 in from the edge, at 30 - 4 = 26.
    EXPECT_EQ(d->nodes[3].y, 26.0);
}

TEST(Welded_Outline, BoxSectionCounts) {
    // The temporary owner lives to the end of the full expression, so the count is read before the
    // outline is freed. The last two arguments each add two nodes once they exceed half the plate
    // thickness, 0.5 for the web and 1 for the flange.
    EXPECT_EQ(Outline_Ptr(Build_Box_Section_Outline(40, 30, 2, 2, 1, 0.5, 1))->node_count, 4);
    EXPECT_EQ(Outline_Ptr(Build_Box_Section_Outline(40, 30, 2, 2, 1, 0.5, 5))->node_count, 6);
    EXPECT_EQ(Outline_Ptr(Build_Box_Section_Outline(40, 30, 2, 2, 1, 5, 1))->node_count, 6);
    Outline_Ptr both(Build_Box_Section_Outline(40, 30, 2, 2, 1, 5, 5));
    EXPECT_EQ(both->node_count, 8);
    // The lower plate moves up by the last argument, 40 - 5 = 35, and the webs run on below it to
    // free ends.
    EXPECT_EQ(both->nodes[4].z, 35.0);
    EXPECT_EQ(both->nodes[6].degree, 1);
}

TEST(Welded_Outline, PlateShapes) {
    Outline_Ptr i(Build_Welded_I_Outline(40, 20, 20, 2, 2, 1));
    EXPECT_EQ(i->nodes[1].y, 10.0);
    EXPECT_EQ(i->nodes[0].y, 20.0);
    EXPECT_EQ(i->nodes[2].y, 0.0);
    EXPECT_EQ(i->nodes[1].degree, 3);
    Outline_Ptr u(Build_Welded_Box_Outline(40, 20, 2, 1));
    EXPECT_EQ(u->line_count, 4);
    EXPECT_EQ(u->nodes[0].degree, 2);
    Outline_Ptr c(Build_Welded_Channel_Outline(40, 20, 2, 1));
    // Here node 1 is a free flange end, while in the catalogue channel it is the corner with
    // degree 2: node numbers hold within one builder and not across builders.
    EXPECT_EQ(c->nodes[1].degree, 1);
    Outline_Ptr t(Build_Welded_Tee_Outline(40, 20, 2, 1));
    EXPECT_EQ(t->nodes[3].degree, 1);
    Outline_Ptr l(Build_Welded_Angle_Outline(40, 20, 2, 1));
    EXPECT_EQ(l->nodes[0].z, 0.0);
    EXPECT_EQ(l->lines[0].t_start, 1.0);
    Outline_Ptr z(Build_Welded_Z_Outline(40, 20, 2, 1));
    EXPECT_EQ(z->nodes[3].y, 0.0);
    Outline_Ptr f(Build_Flat_Outline(40, 2));
    EXPECT_EQ(f->lines[0].t_end, 2.0);
}

TEST(Welded_Outline, Tubes) {
    Outline_Ptr round(Build_Tube_Outline(20, 20, 1));
    ASSERT_TRUE(round);
    EXPECT_EQ(round->node_count, 2);
    // Two half circles make the round tube. The rise of a half circle is its radius, here that of
    // the wall's centre line, 10 - 0.5 = 9.5, and the sign gives the side to which the arc bulges.
    // The oval needs four arcs, all bulging to the same side.
    EXPECT_EQ(round->lines[1].sagitta, -9.5);
    Outline_Ptr oval(Build_Tube_Outline(20, 30, 1));
    EXPECT_EQ(oval->node_count, 4);
    EXPECT_EQ(oval->line_count, 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_LT(oval->lines[k].sagitta, 0) << k;
}
