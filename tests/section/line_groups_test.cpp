// Line group records of the plastic limit state and their sums.
#include <cmath>

#include "section/tsg_group.h"
#include "section_fixture.h"

namespace {

class Line_Groups : public Engine_Test {};

// One arc of chord 10 with the given half opening angle, on the outline path.
DWQB_Line *Build_Arc(double half_angle) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    double R = 5 / sin(half_angle);
    Line_Plate_Data p = {};
    p.t_start = p.t_end = 0.5;
    p.sagitta = R * (1 - cos(half_angle));
    DWQB_Line *l = Add_DWQB_Line(1, 0, 1, 2, &p);
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
    return l;
}

TEST_F(Line_Groups, Straight_Line_Is_A_Leaf) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    TSG_Group g;
    ASSERT_EQ(_Build_Line_Group_Record(Find_DWQB_Line(5), &g), 1);
    EXPECT_EQ(g.number, 5);
    EXPECT_EQ(g.children, nullptr);
    EXPECT_NEAR(g.y, 0, 1e-9);
    EXPECT_NEAR(g.z, 15, 1e-9);
    EXPECT_NEAR(g.angle, M_PI / 2, 1e-12);
    const double A = Find_DWQB_Line(5)->result->integrals[DWQB_I_A];
    EXPECT_EQ(g.weight, A);
    EXPECT_NEAR(g.stress[0], 1 / A, 1e-12);
    EXPECT_NEAR(g.further[2], 28.93, 1e-12);
    // Open share of the web: L t^3 / 3 over the section's I_T.
    EXPECT_NEAR(g.c[6], 28.93 * pow(0.71, 3) / 3 / Values()[DWQB_V_IT], 1e-9);
    // The web carries almost all of V_z: the resultant of its unit flows.
    EXPECT_GT(fabs(g.c[3]), 0.9);
    EXPECT_LT(fabs(g.c[3]), 1.0);
    // No closed cell.
    EXPECT_EQ(g.c[7], 0);
    EXPECT_EQ(g.c[8], 0);
}

TEST_F(Line_Groups, Quarter_Circle_Has_Four_Children) {
    DWQB_Line *l = Build_Arc(M_PI / 4);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_GE(l->geometry.n_sub, 2);
    ASSERT_NEAR(fabs(l->geometry.half_angle), M_PI / 4, 1e-9);
    TSG_Group g;
    ASSERT_EQ(_Build_Line_Group_Record(l, &g), 1);
    ASSERT_NE(g.children, nullptr);
    ASSERT_EQ(g.children->count, 4);
    double sum_y = 0;
    for (int i = 0; i < 4; i++) {
        const TSG_Group &c = g.children->items[i];
        EXPECT_NEAR(c.weight, g.weight / 4, 1e-12) << i;
        EXPECT_NEAR(c.further[2], g.further[2] / 4, 1e-12) << i;
        EXPECT_NEAR(c.stress[0], 4 * g.stress[0], 1e-12) << i;
        EXPECT_EQ(c.c[6], 0);
        sum_y += c.y;
    }
    // The pieces lie symmetric to the chord's middle.
    EXPECT_NEAR(sum_y / 4, 5, 1e-9);
    EXPECT_NEAR(g.children->items[0].y + g.children->items[3].y, 10, 1e-9);
    // Leaves sum to the line.
    DWQB_Group_Resultants sum = {};
    double area = 0;
    _Sum_Group_Record_Resultants(&sum, &area, &g, 0, 0);
    EXPECT_NEAR(area, g.weight, 1e-12);
    EXPECT_NEAR(sum.f_y[0], g.c[0], 1e-12);
    double before = g.children->items[2].c[0], top = g.c[0];
    _Add_Group_Record_Loads(&g, 1, 0, 0, 0);
    EXPECT_NEAR(g.children->items[2].c[0], before + g.weight / 4, 1e-12);
    EXPECT_NEAR(g.c[0], top + g.weight, 1e-12);
    _Free_Line_Group_Children(&g);
    EXPECT_EQ(g.children, nullptr);
}

TEST_F(Line_Groups, Flat_Arc_Has_No_Children) {
    DWQB_Line *l = Build_Arc(0.28);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    TSG_Group g;
    ASSERT_EQ(_Build_Line_Group_Record(l, &g), 1);
    EXPECT_EQ(g.children, nullptr);
}

TEST_F(Line_Groups, Callback_Fills_Until_The_List_Is_Full) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    TSG_Group items[3];
    TSG_Group_List list = {};
    list.items = items;
    list.capacity = 3;
    DWQB_Visitor v = {};
    v.visit_line = _Line_Group_Record_Callback;
    v.line_ctx = &list;
    EXPECT_EQ(Visit_DWQB_Model(&v), 0);
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(items[2].number, 3);
    EXPECT_EQ(_Line_Group_Record_Callback(Find_DWQB_Line(1), 1, nullptr), 0);
}

TEST_F(Line_Groups, Loads_And_Sums_Over_A_Tree) {
    TSG_Group child[2] = {};
    TSG_Group_List list = {child, 2, 2, 0, 0, 0, {}};
    TSG_Group top = {};
    top.weight = 4;
    top.children = &list;
    child[0].weight = 1;
    child[0].y = 2;
    child[1].weight = 3;
    child[1].z = 1;
    child[1].c[6] = 0.5;
    child[1].c[7] = 2; // closed-cell torsion pair (2, 0) at z = 1
    _Add_Group_Record_Loads(&top, 1, 2, 0, 0);
    EXPECT_EQ(top.c[0], 4);
    EXPECT_EQ(child[0].c[1], 2);
    EXPECT_EQ(child[1].c[0], 3);
    DWQB_Group_Resultants sum = {};
    double area = 0;
    _Sum_Group_Record_Resultants(&sum, &area, &top, 0, 0);
    EXPECT_EQ(area, 4);
    EXPECT_EQ(sum.f_y[0], 4); // leaves only, the top record's own load is not counted
    EXPECT_EQ(sum.f_y[1], 2 + 6);
    EXPECT_EQ(sum.moment[0], -1 * 3); // F_y = 3 at z = 1
    EXPECT_EQ(sum.torsion, 0.5 - 2);
}

} // namespace
