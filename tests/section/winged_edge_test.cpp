/*
 * Checks the topology that _Winged_Edge_Structure derives from a section's nodes and lines: parts,
 * outlines, cells and the ring of lines round each node. Most tests build a section in shared
 * global state, run the pass through Console_Of, then read the results from the line list, so
 * building must come first. Empty console text means the sum n_nodes + n_cells - n_lines - n_parts
 * came out as 0. The direction key that orders lines at a node is tested directly, without the
 * pass.
 */
#include <cmath>

#include "section_fixture.h"

namespace {

using Winged_Edge = Engine_Test;

// An outline is counted only at the line its outline pointer names, so a cell bounded by many
// lines adds 1. Left and right are tested separately because either side may face the cell.
int Count_Cells(void) {
    int n = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        if (l->left_outline == l && (l->left_flags & 0x10000))
            n++;
        if (l->right_outline == l && (l->right_flags & 0x10000))
            n++;
    }
    return n;
}

int Count_Outlines(void) {
    int n = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        // The bit depends on the side: 0x20 on the left, 0x10 on the right. A lone plate, whose
        // two sides share one outline, must add 1 here, not 2.
        n += l->left_outline == l && (l->left_flags & 0x20);
        n += l->right_outline == l && (l->right_flags & 0x10);
    }
    return n;
}

TEST_F(Winged_Edge, Single_Line_Has_One_Outer_Outline) {
    Build_Flat_Plate(4, 1);
    std::string out = Console_Of(_Winged_Edge_Structure);
    // Two nodes, one line, one part: 2 + 0 - 1 - 1 = 0, so nothing is printed.
    EXPECT_EQ(out, "");
    DWQB_Line *l = Get_DWQB_First_Line();
    EXPECT_EQ(l->part_root, l);
    EXPECT_EQ(Count_Outlines(), 1);
    EXPECT_EQ(Count_Cells(), 0);
    EXPECT_TRUE(l->left_flags & 0x20000);
    EXPECT_TRUE(l->right_flags & 0x20000);
    // A line alone at a node keeps null links; it is not linked to itself.
    EXPECT_EQ(l->next_at_start, nullptr);
    EXPECT_EQ(l->prev_at_end, nullptr);
}

TEST_F(Winged_Edge, I_Section_Is_One_Open_Part) {
    Build_IPE_300();
    std::string out = Console_Of(_Winged_Edge_Structure);
    EXPECT_EQ(out, "");
    EXPECT_EQ(Count_Outlines(), 1);
    EXPECT_EQ(Count_Cells(), 0);
    DWQB_Line *first = Get_DWQB_First_Line();
    for (DWQB_Line *l = first; l; l = l->next) {
        EXPECT_EQ(l->part_root, first);
        EXPECT_TRUE(l->left_flags & 0x20000);
        EXPECT_TRUE(l->right_flags & 0x20000);
    }
    // Round node 2: line 1 (towards +y), the web (down), line 2 (towards -y).
    DWQB_Line *l1 = Find_DWQB_Line(1), *l2 = Find_DWQB_Line(2), *web = Find_DWQB_Line(5);
    EXPECT_EQ(l1->next_at_end, web);
    EXPECT_EQ(l1->prev_at_end, l2);
    EXPECT_EQ(web->prev_at_start, l1);
    EXPECT_EQ(web->next_at_start, l2);
}

TEST_F(Winged_Edge, Square_Tube_Has_One_Cell) {
    Build_Square_Tube(10.5, 10.5, 0.5);
    std::string out = Console_Of(_Winged_Edge_Structure);
    EXPECT_EQ(out, "");
    EXPECT_EQ(Count_Cells(), 1);
    EXPECT_EQ(Count_Outlines(), 2);
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        SCOPED_TRACE(l->id);
        uint32_t both = l->left_flags | l->right_flags;
        EXPECT_TRUE(both & 0x10000);
        EXPECT_TRUE(both & 0x20000);
        // The OR above would also pass if both sides carried both bits; this requires the sides to
        // differ.
        EXPECT_NE(l->left_flags & 0x30000, l->right_flags & 0x30000);
    }
}

TEST_F(Winged_Edge, Unconnected_Plates_Are_Two_Parts) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    Add_DWQB_Node(3, 0, 5);
    Add_DWQB_Node(4, 1, 5);
    DWQB_Line *a = Add_DWQB_Line_Uniform(1, 1, 2, 0.1);
    DWQB_Line *b = Add_DWQB_Line_Uniform(2, 3, 4, 0.1);
    std::string out = Console_Of(_Winged_Edge_Structure);
    // Two parts keep the sum at 0: 4 + 0 - 2 - 2.
    EXPECT_EQ(out, "");
    EXPECT_EQ(a->part_root, a);
    EXPECT_EQ(b->part_root, b);
    EXPECT_EQ(Count_Outlines(), 2);
}

TEST_F(Winged_Edge, Isolated_Node_Breaks_The_Euler_Sum) {
    Build_Flat_Plate(4, 1);
    Add_DWQB_Node(9, 7, 7);
    std::string out = Console_Of(_Winged_Edge_Structure);
    EXPECT_EQ(out, "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 "
                   "= 1 != 0\n");
}

TEST_F(Winged_Edge, Lines_Leaving_In_One_Direction_Compare_Equal) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 2, 2);
    Add_DWQB_Node(3, 1, 1);
    Add_DWQB_Node(4, 0, 3);
    DWQB_Line *a = Add_DWQB_Line_Uniform(1, 1, 2, 0.1);
    DWQB_Line *b = Add_DWQB_Line_Uniform(2, 3, 1, 0.1); // ends at node 1, comes from (1, 1)
    DWQB_Line *c = Add_DWQB_Line_Uniform(3, 1, 4, 0.1);
    DWQB_Node *node = Get_DWQB_First_Node();
    EXPECT_NEAR(_Line_Key_At_Node(a, node), M_PI / 4, 1e-12);
    // The key is the angle from the node towards the line's other end, whichever way the line was
    // entered; b's own direction would give -3/4 pi.
    EXPECT_NEAR(_Line_Key_At_Node(b, node), M_PI / 4, 1e-12);
    EXPECT_NEAR(_Line_Key_At_Node(c, node), M_PI / 2, 1e-12);
}

// At most 100 lines are ordered round one node: a 101st keeps its links there
// unset, and nothing is written beyond the fixed array.
TEST_F(Winged_Edge, At_Most_100_Lines_Round_A_Node) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1000, 0, 0);
    for (int i = 0; i < 101; i++) {
        double a = 2 * M_PI * i / 101;
        Add_DWQB_Node(i + 1, 10 * cos(a), 10 * sin(a));
        Add_DWQB_Line_Uniform(i + 1, 1000, i + 1, 0.01);
    }
    // The console text is dropped, so this test sets no expectation on it.
    Console_Of(_Winged_Edge_Structure);
    int linked = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        linked += l->next_at_start != nullptr;
    // All 100 have a successor, so the ring closes from the last line to the first.
    EXPECT_EQ(linked, 100);
    EXPECT_EQ(Find_DWQB_Line(101)->next_at_start, nullptr);
    EXPECT_EQ(Find_DWQB_Line(101)->prev_at_start, nullptr);
}

} // namespace
