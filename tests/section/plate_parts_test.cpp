#include <cmath>

#include "section_fixture.h"

namespace {

using Plate_Parts = Engine_Test;

// EN 1993-1-1 Table 5.2 widths of IPE 300: outstand c = (b - t_w - 2 r)/2,
// web c = h - 2 t_f - 2 r.
TEST_F(Plate_Parts, IPE_300_Has_Four_Outstands_And_A_Web) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(_Calc_Plate_Parts(1, 0), 5);
    for (int id = 1; id <= 4; id++) {
        SCOPED_TRACE(id);
        const DWQB_Line *l = Find_DWQB_Line(id);
        EXPECT_EQ(l->part_kind, 2); // free at the tip, supported at the web
        EXPECT_NEAR(l->part_c, (15 - 0.71 - 2 * 1.5) / 2, 1e-5);
        EXPECT_NEAR(l->part_t, 1.07, 1e-9);
        EXPECT_NEAR(l->part_c / l->part_t, 5.2757, 1e-4);
        EXPECT_EQ(l->part_fillet_first, 0);
        EXPECT_NEAR(l->part_fillet_last, (0.355 + 1.5) / 7.5, 2e-6);
        EXPECT_NEAR(l->part_fillet_last, 0.247333, 2e-6);
        EXPECT_EQ(l->part_first, id - 1);
        EXPECT_EQ(l->part_last, id - 1);
        EXPECT_EQ(l->part_first_end, 0); // the tip is the line's start node
        EXPECT_EQ(l->part_last_end, 1);
    }
    const DWQB_Line *web = Find_DWQB_Line(5);
    EXPECT_EQ(web->part_kind, 3);
    EXPECT_NEAR(web->part_c, 30 - 2 * 1.07 - 2 * 1.5, 1e-5);
    EXPECT_NEAR(web->part_c / web->part_t, 35.0141, 1e-4);
    EXPECT_NEAR(web->part_fillet_first, 0.0703422, 1e-6);
    EXPECT_NEAR(web->part_fillet_last, 0.0703422, 1e-6);
}

TEST_F(Plate_Parts, Tube_Walls_Are_Internal_Parts) {
    Build_Square_Tube(10.5, 10.5, 0.5);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(_Calc_Plate_Parts(1, 0), 4);
    for (const DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        EXPECT_EQ(l->part_kind, 3);
        EXPECT_NEAR(l->part_c, 10, 1e-5);
    }
}

TEST_F(Plate_Parts, Flat_Bar_And_Collinear_Lines) {
    Build_Flat_Plate(12, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const DWQB_Line *l = Get_DWQB_First_Line();
    EXPECT_EQ(l->part_kind, 0);
    EXPECT_NEAR(l->part_c, 12, 1e-12);
    EXPECT_NEAR(l->part_t, 1, 1e-12);

    // Two collinear lines of different thickness: one part of the summed length
    // and the length-weighted thickness; the second line holds the negated kind.
    Reset_DWQB_Section();
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, 4);
    Add_DWQB_Node(3, 0, 10);
    Add_DWQB_Node(4, 3, 10);
    Add_DWQB_Node(5, -3, 10);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 2, 3, 0.5);
    Add_DWQB_Line_Uniform(3, 4, 3, 1);
    Add_DWQB_Line_Uniform(4, 3, 5, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const DWQB_Line *a = Find_DWQB_Line(1), *b = Find_DWQB_Line(2);
    EXPECT_EQ(a->part_kind, 2); // first end (start node 1) free, second supported
    EXPECT_EQ(b->part_kind, -2);
    EXPECT_NEAR(a->part_c, 10, 1e-9);
    EXPECT_NEAR(a->part_t, (4 * 1 + 6 * 0.5) / 10.0, 1e-9);
    EXPECT_EQ(a->part_first, 0);
    EXPECT_EQ(a->part_last, 1);
    EXPECT_EQ(a->part_last_end, 1);
}

// An angle is reduced by the smaller fillet at its corner (none outside).
TEST_F(Plate_Parts, Angle_Is_Reduced_By_The_Smaller_Fillet) {
    Reset_DWQB_Section();
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 10);
    Add_DWQB_Node(3, 0, 10);
    Line_Plate_Data p = {};
    p.t_start = p.t_end = 1;
    p.r_left_end = 1; // the inside of the angle: left of line 1, right of line 2
    Add_DWQB_Line(1, 0, 2, 3, &p);
    p.r_left_end = 0;
    p.r_right_end = 1;
    Add_DWQB_Line(2, 0, 1, 3, &p);
    std::string out = Console_Of([] { ASSERT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    for (const DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        EXPECT_EQ(l->part_kind, 2);
        EXPECT_NEAR(l->part_c, 10, 1e-9);
        EXPECT_EQ(l->part_fillet_last, 0);
    }
    // With the larger fillet the inner fillet (tangent at 0.5 + 1 from the
    // corner's centre line) is taken off.
    EXPECT_EQ(_Calc_Plate_Parts(1, 0), 2);
    EXPECT_NEAR(Find_DWQB_Line(1)->part_c, 10 - 1.5, 1e-5);
}

// A ring of many short lines turning by less than 0.1 rad: one closed part,
// found in finite time, supported at both ends.
TEST_F(Plate_Parts, Ring_Of_Short_Lines_Ends) {
    Reset_DWQB_Section();
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    const int n = 64;
    const double rho = 10;
    for (int k = 0; k < n; k++)
        Add_DWQB_Node(k + 1, rho * sin(2 * M_PI * k / n), rho * cos(2 * M_PI * k / n));
    for (int k = 0; k < n; k++)
        Add_DWQB_Line_Uniform(k + 1, k + 1, (k + 1) % n + 1, 0.5);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(_Calc_Plate_Parts(1, 0), 1);
    const DWQB_Line *l = Get_DWQB_First_Line();
    EXPECT_EQ(l->part_kind, 3);
    EXPECT_NEAR(l->part_c, 2 * n * rho * sin(M_PI / n), 1e-9);  // centre lines
    EXPECT_EQ(_Calc_Plate_Parts(0, 0), 1);
}

TEST_F(Plate_Parts, Collinear_Search) {
    Reset_DWQB_Section();
    DWQB_Node *n2 = nullptr;
    Add_DWQB_Node(1, 0, 0);
    n2 = Add_DWQB_Node(2, 0, 5);
    Add_DWQB_Node(3, 0.4, 10); // 0.08 rad off: collinear
    Add_DWQB_Node(4, 0.6, 10); // 0.12 rad off: not
    DWQB_Line *a = Add_DWQB_Line_Uniform(1, 1, 2, 1);
    DWQB_Line *parallel = Add_DWQB_Line_Uniform(2, 2, 1, 1); // same two nodes
    DWQB_Line *off = Add_DWQB_Line_Uniform(3, 2, 4, 1);
    DWQB_Line *near = Add_DWQB_Line_Uniform(4, 3, 2, 1);
    (void)parallel;
    (void)off;
    EXPECT_EQ(_Find_Collinear_Line(a, n2), near);
}

} // namespace
