/*
 * Checks the text form of a mask: writing, reading back, rejecting damaged streams and the
 * readable dump. A stream holds the tag Q with two numbers, then counted lists of nodes, edges,
 * materials and groups, in this order. References inside it are internal numbers and may point
 * only to elements already read. Full_Mask builds the specimen for the round trip and the dump;
 * the other tests use hand-written streams or a small mask.
 */
#include "section/mask_io.h"
#include "section/mask_laws.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_files::Text_Stream;
using test_files::Written;

// Every element kind: an arc edge, a duplicate of "B25", a user line linked to it,
// a point group, an area, a circle and a line group.
Cross_Section_Mask *Full_Mask() {
    Cross_Section_Mask *mask = New_Mask(3, 0);
    Mask_Node *n[5];
    const double yz[5][2] = {{0, 0}, {0.3, 0}, {0.3, 0.5}, {0, 0.5}, {0.15, 0.25}};
    for (int i = 0; i < 5; i++) {
        n[i] = New_Mask_Node(i + 1, yz[i][0], yz[i][1]);
        Add_Mask_Node(mask, n[i]);
    }
    Mask_Edge *e[4];
    for (int i = 0; i < 4; i++) {
        // The modulus closes the rectangle 0-1-2-3-0. Only edge 2 has a sagitta, which makes it an
        // arc of kind 1; node 4 stays out of the outline as the circle's centre.
        e[i] = New_Mask_Edge(10 + i, n[i], n[(i + 1) % 4], i == 2 ? 0.05 : 0.);
        Add_Mask_Edge(mask, e[i]);
    }
    Stress_Strain_Line *concrete =
        Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("B25"));
    Add_Mask_Material(mask, concrete);
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(200000, 500, 25, 1000, &p);
    p.epsV = 0.5;
    Stress_Strain_Line *steel = New_Stress_Strain_Line(7, 2, "Spannstahl \xF6", &p);
    Add_Mask_Material(mask, steel);
    // The target has to be added before the line that links to it: a stream whose link names a
    // line not yet read is rejected.
    Set_Stress_Strain_Link(steel, concrete, -1.0);
    Stress_Strain_Line *unnamed = New_Stress_Strain_Line(8, 0x03000002, nullptr, &p);
    Add_Mask_Material(mask, unnamed);

    Mask_Group *g = New_Mask_Area(1, concrete);
    for (Mask_Edge *edge : e)
        Add_Group_Edge(g, edge);
    Add_Mask_Group(mask, g);
    g = New_Mask_Point_Group(2, steel);
    Add_Group_Point(g, n[0], 0.000314159);
    Add_Group_Point(g, n[1], 0.000314159);
    Add_Mask_Group(mask, g);
    Add_Mask_Group(mask, New_Mask_Circle(3, concrete, n[4], -0.05));
    g = New_Mask_Line_Group(4, unnamed);
    // Edge 0 now belongs to the area and to this line group, hence the two references expected
    // after reading.
    Add_Group_Line(g, e[0], 0.01);
    Add_Mask_Group(mask, g);
    return mask;
}

std::string Text_Of(const Cross_Section_Mask *mask) {
    return Written([&](FILE *f) { EXPECT_EQ(Write_Mask(f, mask), 1); });
}

TEST(Mask_Text, Write_Read_Write_Is_Byte_Identical) {
    Cross_Section_Mask *mask = Full_Mask();
    const std::string text = Text_Of(mask);
    Text_Stream in(text);
    Cross_Section_Mask *read = Read_Mask(in.file);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Text_Of(read), text);
    EXPECT_EQ(Count_Mask_Groups(read), 4);
    // The named line takes its parameters from the table; the link is restored.
    const Stress_Strain_Line *concrete = Get_Mask_Material(read, 0);
    EXPECT_EQ(concrete->p.betaD, 17500.);
    // The link must lead to the material of the new mask, not to the one in the mask that was
    // written.
    EXPECT_EQ(Get_Mask_Material(read, 1)->linked, concrete);
    EXPECT_EQ(Get_Mask_Material(read, 1)->link_factor, -1.0);
    EXPECT_STREQ(Get_Mask_Material(read, 2)->name, "???");
    EXPECT_EQ(Get_Mask_Edge(read, 2)->kind, 1);
    EXPECT_EQ(read->largest_internal_number, mask->largest_internal_number);
    // References are rebuilt from the holders, not read.
    EXPECT_EQ(Get_Element_References(Get_Mask_Edge(read, 0)), 2);
    EXPECT_EQ(Get_Element_References(concrete), 3); // area, circle, link
    Delete_Mask(read);
    Delete_Mask(mask);
}

TEST(Mask_Text, Named_Line_Has_No_Parameter_Line) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Stress_Strain_Line *line = Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("B25"));
    Add_Mask_Material(mask, line);
    // 32769 is 0x8001, a named line, so no parameters follow. The literal is split after \xAE
    // because a hex escape takes in all hex digits that follow and would swallow B25.
    EXPECT_EQ(Text_Of(mask), "Q 1 0\n0\n0\n1\nM -25 1\n32769 \xAE"
                             "B25\xAF\n0\n");
    Delete_Mask(mask);
}

TEST(Mask_Text, Stored_Kind_Follows_The_Sagitta) {
    // The edge has number 1, internal number 7 and stored kind 1, and joins the nodes with
    // internal numbers 3 and 4, which are the first two. Its sagitta is 0, so the stored kind 1
    // gives way to 0.
    Text_Stream in("Q 1 0\n4\nN 1 3 0 0\nN 2 4 1 0\nN 3 5 0 1\nN 4 6 1 1\n"
                   "1\nE 1 7 1 3 4 0\n0\n0\n");
    Cross_Section_Mask *mask = Read_Mask(in.file);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(Get_Mask_Edge(mask, 0)->kind, 0);
    EXPECT_EQ(Get_Mask_Edge(mask, 0)->start, Get_Mask_Node(mask, 0));
    EXPECT_EQ(Get_Internal_Number(Get_Mask_Edge(mask, 0)), 7);
    Delete_Mask(mask);
}

TEST(Mask_Text, Damaged_Streams_Read_As_Null) {
    // A name may have at most 111 characters. The one of 111 is still refused with type 0x8001, as
    // the table has no such line; with type 2 it is read.
    const std::string name_112(112, 'x');
    const std::string name_111(111, 'x');
    struct Case {
        const char *what;
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {"empty mask", "Q 1 0 0 0 0 0", true},
        {"wrong tag", "X 1 0 0 0 0 0", false},
        {"long tag", "QQQQQQQQQQQQQQQQQQQQQ 1 0 0 0 0 0", false},
        {"negative count", "Q 1 0 -1 0 0 0", false},
        {"count larger than the nodes", "Q 1 0 2 N 1 1 0 0 0 0 0", false},
        {"short stream", "Q 1 0 1 N 1 1 0", false},
        {"edge to an unread node", "Q 1 0 1 N 1 1 0 0 1 E 1 2 0 1 5 0 0 0", false},
        {"unknown named line",
         "Q 1 0 0 0 1 M -1 1 0x8001 \xAE"
         "B26\xAF 0",
         false},
        {"named line in hex",
         "Q 1 0 0 0 1 M -1 1 0x8001 \xAE"
         "B25\xAF 0",
         true},
        {"name of 111", "Q 1 0 0 0 1 M 1 1 0x8001 \xAE" + name_111 + "\xAF 0", false},
        {"name of 112", "Q 1 0 0 0 1 M 1 1 2 \xAE" + name_112 + "\xAF 1 1 1 1 1 1 1 1 1 1 0",
         false},
        {"name of 111 own", "Q 1 0 0 0 1 M 1 1 2 \xAE" + name_111 + "\xAF 1 1 1 1 1 1 1 1 1 1 0",
         true},
        {"unclosed name",
         "Q 1 0 0 0 1 M 1 1 2 \xAE"
         "abc",
         false},
        {"link to a later line",
         "Q 1 0 0 0 1 M 1 1 8388610 \xAE"
         "a\xAF 1 1 1 1 1 1 1 1 1 1 "
         "0.5 2 0",
         false},
        {"link number 0",
         "Q 1 0 0 0 1 M 1 1 8388610 \xAE"
         "a\xAF 1 1 1 1 1 1 1 1 1 1 0.5 0 0",
         true},
        {"group naming an unread node",
         "Q 1 0 1 N 1 1 0 0 0 1 M -25 2 32769 \xAE"
         "B25\xAF 1 G 1 3 0 2 1 5 1.0",
         false},
        {"group with an unread line", "Q 1 0 0 0 0 1 G 1 3 2 9 0", false},
        {"group of kind 4",
         "Q 1 0 0 0 1 M -25 1 32769 \xAE"
         "B25\xAF 1 G 1 3 4 1",
         false},
        {"circle",
         "Q 1 0 1 N 1 1 0 0 0 1 M -25 2 32769 \xAE"
         "B25\xAF 1 G 1 3 2 2 1 0.5",
         true},
    };
    for (const Case &c : cases) {
        Text_Stream in(c.text);
        Cross_Section_Mask *mask = Read_Mask(in.file);
        EXPECT_EQ(mask != nullptr, c.ok) << c.what;
        // Rejected cases pass null here, which Delete_Mask has to accept.
        Delete_Mask(mask);
    }
}

TEST(Mask_Text, Dump_Lists_Every_Element) {
    Cross_Section_Mask *mask = Full_Mask();
    // The expected text depends on Full_Mask, so a change to that helper also changes what
    // mask_dump.txt must hold.
    test_files::Expect_Golden("mask_dump.txt", Written([&](FILE *f) { Dump_Mask(f, mask); }));
    Delete_Mask(mask);
}

} // namespace
