/*
 * Checks how a mask numbers, finds, owns and frees its elements. Edges count as holders of their
 * nodes, groups of their members and material, and a linked line of its target, whereas the lists
 * of the mask own elements without adding a reference. Elements never added to a mask must be
 * deleted by the test, holders before what they hold. Elements in a mask go with Delete_Mask,
 * unless they were removed first.
 */
#include "section/mask.h"
#include "section/mask_laws.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each call makes a new line, which belongs to the caller until it is added to a mask.
Stress_Strain_Line *Steel_Line(int number) {
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(210000, 235, 0, 0, &p);
    return New_Stress_Strain_Line(number, 2, "S235", &p);
}

TEST(Mask, New_Mask_Is_Empty_With_Zeroed_User_Area) {
    // The second argument is the size of the user area in bytes; size 0, tried below, gives a null
    // pointer instead of an empty area.
    Cross_Section_Mask *mask = New_Mask(7, 24);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(Get_Element_Number(mask), 7);
    EXPECT_EQ(Get_Internal_Number(mask), 0);
    EXPECT_STREQ(Get_Element_Type(mask)->long_name, "Querschnitt");
    EXPECT_EQ(Count_Mask_Nodes(mask) + Count_Mask_Edges(mask) + Count_Mask_Materials(mask) +
                  Count_Mask_Groups(mask),
              0);
    EXPECT_EQ(mask->largest_internal_number, 0);
    EXPECT_EQ(mask->state, 0u);
    EXPECT_EQ(mask->hull, nullptr);
    const unsigned char *user = (const unsigned char *)Get_Mask_User_Area(mask);
    ASSERT_NE(user, nullptr);
    for (int i = 0; i < 24; i++)
        EXPECT_EQ(user[i], 0);
    Delete_Mask(mask);

    Cross_Section_Mask *bare = New_Mask(1, 0);
    EXPECT_EQ(Get_Mask_User_Area(bare), nullptr);
    Delete_Mask(bare);
}

TEST(Mask, One_Counter_Numbers_All_Four_Lists) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Mask_Node *n[3];
    for (int i = 0; i < 3; i++) {
        // All three share the external number 100, which need not be unique; the internal number
        // comes from the mask's counter.
        n[i] = New_Mask_Node(100, i, 0);
        ASSERT_EQ(Add_Mask_Node(mask, n[i]), 1);
        EXPECT_EQ(Get_Internal_Number(n[i]), i + 1);
    }
    Stress_Strain_Line *line = Steel_Line(5);
    ASSERT_EQ(Add_Mask_Material(mask, line), 1);
    EXPECT_EQ(Get_Internal_Number(line), 4);

    // An element that already has a number (read from a file) keeps it.
    Mask_Edge *edge = New_Mask_Edge(1, n[0], n[1], 0);
    // A preset number above the counter raises it, here from 4 to 10, so the group added next gets
    // 11 and cannot collide.
    Set_Internal_Number(edge, 10);
    ASSERT_EQ(Add_Mask_Edge(mask, edge), 1);
    EXPECT_EQ(Get_Internal_Number(edge), 10);
    Mask_Group *group = New_Mask_Line_Group(1, line);
    ASSERT_EQ(Add_Mask_Group(mask, group), 1);
    EXPECT_EQ(Get_Internal_Number(group), 11);
    // A smaller read number does not lower the counter.
    Mask_Node *low = New_Mask_Node(1, 0, 0);
    Set_Internal_Number(low, 2);
    Add_Mask_Node(mask, low);
    EXPECT_EQ(mask->largest_internal_number, 11);

    // Same external number twice: the first added is found.
    EXPECT_EQ(Find_Mask_Node_By_Number(mask, 100), n[0]);
    EXPECT_EQ(Find_Mask_Edge_By_Internal_Number(mask, 10), edge);
    EXPECT_EQ(Find_Mask_Group_By_Internal_Number(mask, 11), group);
    EXPECT_EQ(Find_Mask_Material_By_Number(mask, 5), line);
    EXPECT_EQ(Find_Mask_Node_Index(mask, n[2]), 2);
    // Positions start at 0, so -1 is free to mean not found.
    EXPECT_EQ(Find_Mask_Node_Index(mask, nullptr), -1);
    Delete_Mask(mask);
}

TEST(Mask, Null_And_Out_Of_Range_Arguments) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    EXPECT_EQ(Count_Mask_Groups(nullptr), 0);
    EXPECT_EQ(Get_Mask_Node(nullptr, 0), nullptr);
    // Index 0 is already out of range in an empty mask.
    EXPECT_EQ(Get_Mask_Node(mask, 0), nullptr);
    EXPECT_EQ(Remove_Mask_Edge(mask, 0), nullptr);
    EXPECT_EQ(Remove_Mask_Edge(nullptr, 0), nullptr);
    EXPECT_EQ(Find_Mask_Group_Index(nullptr, nullptr), -1);
    EXPECT_EQ(Add_Mask_Node(mask, nullptr), 0);
    EXPECT_EQ(Add_Mask_Node(nullptr, nullptr), 0);
    EXPECT_EQ(New_Mask_Edge(1, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(New_Mask_Area(1, nullptr), nullptr);
    // The line is valid here, so it is the missing centre node that makes the call fail.
    EXPECT_EQ(New_Mask_Circle(1, Find_Named_Stress_Strain_Line("B25"), nullptr, 1), nullptr);
    EXPECT_EQ(Set_Mask_Node_Coordinates(nullptr, 0, 0), 0);
    EXPECT_EQ(Get_Element_References(nullptr), 0);
    // The delete functions accept null, so cleanup code needs no checks of its own.
    Delete_Mask(nullptr);
    Delete_Mask_Group(nullptr);
    Delete_Mask_Edge(nullptr);
    Delete_Stress_Strain_Line(nullptr);
    Delete_Mask(mask);
}

TEST(Mask, References_Follow_Holders) {
    Mask_Node *a = New_Mask_Node(1, 0, 0), *b = New_Mask_Node(2, 1, 0);
    Mask_Edge *edge = New_Mask_Edge(1, a, b, 0);
    EXPECT_EQ(Get_Element_References(a), 1);
    EXPECT_EQ(Get_Element_References(b), 1);
    EXPECT_EQ(edge->kind, 0);
    // The kind follows the sagitta: a value other than zero makes the edge an arc, and zero makes
    // it straight again.
    Set_Mask_Edge_Sagitta(edge, 0.5);
    EXPECT_EQ(edge->kind, 1);
    Set_Mask_Edge_Sagitta(edge, 0.);
    EXPECT_EQ(edge->kind, 0);

    Stress_Strain_Line *line = Steel_Line(1);
    Mask_Group *points = New_Mask_Point_Group(1, line);
    EXPECT_EQ(Get_Element_References(line), 1);
    // A member of the wrong kind is refused without a reference.
    EXPECT_EQ(Add_Group_Edge(points, edge), 0);
    EXPECT_EQ(Get_Element_References(edge), 0);
    EXPECT_NE(Add_Group_Point(points, a, 2.5), nullptr);
    // One reference from the edge and one from the point group.
    EXPECT_EQ(Get_Element_References(a), 2);
    EXPECT_EQ(Count_Group_Points(points), 1);
    EXPECT_EQ(Count_Group_Edges(points), 0);
    // Access that does not suit the kind of group yields null or 0 rather than reading the items
    // as another type.
    EXPECT_EQ(Get_Group_Edge(points, 0), nullptr);
    EXPECT_EQ(Set_Mask_Circle_Radius(points, 1.), 0);
    Set_Group_Item_Value(Get_Group_Point(points, 0), 3.5);
    EXPECT_EQ(Get_Group_Point(points, 0)->area, 3.5);

    Mask_Group *area = New_Mask_Area(2, line);
    EXPECT_EQ(Count_Group_Points(area), 0);
    EXPECT_EQ(Add_Group_Edge(area, edge), 1);
    EXPECT_EQ(Get_Element_References(edge), 1);

    Stress_Strain_Line *other = Steel_Line(2);
    // The swap releases the old line and takes a reference on the new one: line falls from 2 to 1
    // while other rises from 0 to 1.
    Set_Mask_Group_Material(area, other);
    EXPECT_EQ(Get_Element_References(line), 1);
    EXPECT_EQ(Get_Element_References(other), 1);

    // Groups go first, then the edge, then lines and nodes, because deleting a holder still
    // touches the elements it references.
    Delete_Mask_Group(area);
    EXPECT_EQ(Get_Element_References(edge), 0);
    EXPECT_EQ(Get_Element_References(other), 0);
    Delete_Mask_Group(points);
    EXPECT_EQ(Get_Element_References(a), 1);
    Delete_Mask_Edge(edge);
    EXPECT_EQ(Get_Element_References(a), 0);
    EXPECT_EQ(Get_Element_References(b), 0);
    Delete_Stress_Strain_Line(line);
    Delete_Stress_Strain_Line(other);
    Delete_Mask_Node(a);
    Delete_Mask_Node(b);
}

TEST(Mask, Remove_Hands_The_Element_Back) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Mask_Node *a = New_Mask_Node(1, 0, 0), *b = New_Mask_Node(2, 1, 0);
    Add_Mask_Node(mask, a);
    Add_Mask_Node(mask, b);
    Mask_Edge *e1 = New_Mask_Edge(1, a, b, 0), *e2 = New_Mask_Edge(2, b, a, 0);
    Add_Mask_Edge(mask, e1);
    Add_Mask_Edge(mask, e2);
    // The later edges move up, so e2 is now at index 0.
    EXPECT_EQ(Remove_Mask_Edge(mask, 0), e1);
    EXPECT_EQ(Count_Mask_Edges(mask), 1);
    EXPECT_EQ(Get_Mask_Edge(mask, 0), e2);
    EXPECT_EQ(e1->start, a);
    // e1 starts at a and e2 ends there. A removed edge keeps its references, so the count stays at
    // 2.
    EXPECT_EQ(Get_Element_References(a), 2);
    // The caller owns e1 now and must delete it before the mask, which would otherwise free the
    // nodes that e1 still refers to.
    Delete_Mask_Edge(e1);
    Delete_Mask(mask);
}

TEST(Mask, Keep_Bit_Protects_The_Mask) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Add_Mask_Node(mask, New_Mask_Node(1, 0, 0));
    mask->state |= MASK_KEEP;
    // With the bit set this call does nothing, which is why the mask may still be read afterwards.
    // It must be cleared before the mask can be freed.
    Delete_Mask(mask);
    EXPECT_EQ(Count_Mask_Nodes(mask), 1);
    mask->state &= ~(unsigned)MASK_KEEP;
    Delete_Mask(mask);
}

TEST(Mask, Full_Mask_Frees_Holders_Before_Held) {
    // Every group kind, a linked line and a circle: ASan checks the freeing order.
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Mask_Node *n[4];
    for (int i = 0; i < 4; i++) {
        n[i] = New_Mask_Node(i + 1, i % 2, i / 2);
        Add_Mask_Node(mask, n[i]);
    }
    Mask_Edge *e = New_Mask_Edge(1, n[0], n[1], 0.2);
    Add_Mask_Edge(mask, e);
    Stress_Strain_Line *a = Steel_Line(1),
                       *b = Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("B25"));
    Add_Mask_Material(mask, a);
    Add_Mask_Material(mask, b);
    // The link makes b a holder of a, though a comes first in the list, so freeing lines in plain
    // list order would not respect the references.
    Set_Stress_Strain_Link(b, a, 0.5);
    Mask_Group *g = New_Mask_Point_Group(1, a);
    Add_Group_Point(g, n[2], 1.);
    Add_Mask_Group(mask, g);
    g = New_Mask_Area(2, b);
    Add_Group_Edge(g, e);
    Add_Mask_Group(mask, g);
    Add_Mask_Group(mask, New_Mask_Circle(3, b, n[3], 0.5));
    g = New_Mask_Line_Group(4, a);
    Add_Group_Line(g, e, 0.01);
    Add_Mask_Group(mask, g);
    // The holders are the area and the line group; the mask's own edge list does not count.
    EXPECT_EQ(Get_Element_References(e), 2);
    // Groups 1 and 4 use the line, and the link from b is the third reference.
    EXPECT_EQ(Get_Element_References(a), 3);
    Delete_Mask(mask);
}

} // namespace
