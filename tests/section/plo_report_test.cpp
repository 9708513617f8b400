// Outline triangulation and the list text of the plastic limit state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/component_files.h"
#include "oli/list_file.h"
#include "section/dwqb_triangulation.h"
#include "section/mask_state.h"
#include "section/plo.h"
#include "section/plo_report.h"
#include "tests/section/section_fixture.h"
#include "tests/support/test_files.h"

namespace {

// Adds a reset of the mask settings to the engine fixture. The overrides hide the base versions,
// so both must call them explicitly.
class PLO_Report : public Engine_Test {
  protected:
    void SetUp() override {
        Engine_Test::SetUp();
        Reset_Mask_Settings();
    }
    void TearDown() override {
        Engine_Test::TearDown();
        Reset_Mask_Settings();
    }
};

void Build_Welded_I(void) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, -10, -14.25);
    Add_DWQB_Node(2, 0, -14.25);
    Add_DWQB_Node(3, 10, -14.25);
    Add_DWQB_Node(4, -10, 14.25);
    Add_DWQB_Node(5, 0, 14.25);
    Add_DWQB_Node(6, 10, 14.25);
    Add_DWQB_Line_Uniform(1, 1, 2, 1.5);
    Add_DWQB_Line_Uniform(2, 2, 3, 1.5);
    Add_DWQB_Line_Uniform(3, 4, 5, 1.5);
    Add_DWQB_Line_Uniform(4, 5, 6, 1.5);
    Add_DWQB_Line_Uniform(5, 2, 5, 1.0);
    // The flag is set after the reset at the top and before the section is calculated.
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
}

// Units are kN and cm: the yield stress 23.5 kN/cm2 appears in the list as 235 MN/m2.
const PLO_Material STEEL = {0, 23.5, 21000, 150, 0, 0, 1.0};

TEST_F(PLO_Report, FlatPlateTriangulation) {
    Build_Flat_Plate(20, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DWQB_Triangulation *t = Triangulate_DWQB_Outlines(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
    ASSERT_NE(t, nullptr);
    // Caps of three nodes at both ends, ten rows along the sides (nine new rows of three).
    EXPECT_EQ(t->n_nodes, 3 + 3 + 9 * 3);
    // Eleven rows of three nodes bound ten strips, and each strip is two quadrilaterals cut into
    // four triangles.
    EXPECT_EQ(t->n_triangles, 10 * 4);
    // The triangles cover the plate: their areas add up to 20 x 1.
    double area = 0.0;
    for (int i = 0; i < t->n_triangles; i++) {
        const Triangulation_Node *a = &t->nodes[t->triangles[i].node[0]],
                                 *b = &t->nodes[t->triangles[i].node[1]],
                                 *c = &t->nodes[t->triangles[i].node[2]];
        area += 0.5 * std::fabs((b->y - a->y) * (c->z - a->z) - (c->y - a->y) * (b->z - a->z));
    }
    // The node and triangle counts alone would not reveal gaps or overlaps; the area sum does.
    EXPECT_NEAR(area, 20.0, 1e-9);
    // Under N alone every node has sigma = N/A, tau 0, sigma_v = |sigma|.
    const double N[8] = {-100, 0, 0, 0, 0, 0, 0, 0};
    double lo[3], hi[3];
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(t, N, lo, hi), 1);
    // N / A = -100 / 20 = -5; the third slot holds the equivalent stress and is therefore
    // positive.
    EXPECT_NEAR(lo[0], -5.0, 1e-9);
    EXPECT_NEAR(hi[0], -5.0, 1e-9);
    EXPECT_NEAR(hi[2], 5.0, 1e-9);
    // No line has number 7: the call still succeeds and reports zeros, while a null triangulation
    // returns 0.
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(t, 7, N, lo, hi), 1);
    EXPECT_EQ(lo[0], 0.0);
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(nullptr, N, lo, hi), 0);
    Free_DWQB_Triangulation(t);

    // Refinement: level 2 six nodes and four triangles per triangle, level 3 ten and nine.
    struct {
        int level, nodes_per, triangles_per;
    } cases[] = {{2, 6, 4}, {3, 10, 9}};
    // Refined nodes are added per triangle without sharing between neighbours, and the 33 coarse
    // nodes stay. Level 2 thus gives 33 + 40 * 6 = 273 nodes and 160 triangles, level 3 gives 433
    // and 360.
    for (auto c : cases) {
        Triangulation_Options o = {10, 20, 1, 10, c.level, 0};
        t = Triangulate_DWQB_Outlines(1, 0, 0, 1, 0, 2, 0, 0, &o);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->n_triangles, 40 * c.triangles_per);
        EXPECT_EQ(t->n_nodes, 33 + 40 * c.nodes_per);
        Free_DWQB_Triangulation(t);
    }
    // Without the outline flag there is nothing to triangulate and the result is null.
    DWQB_Definition.flags &= ~DWQB_DEF_OUTLINE_PATH;
    EXPECT_EQ(Triangulate_DWQB_Outlines(1, 0, 0, 1, 0, 2, 0, 0, nullptr), nullptr);
}

// Returns the text that the report writes to a file, so the tests can compare it byte by byte.
std::string Report(const PLO_Forces &f, const PLO_Result &r, const PLO_Line_Result_List *lines) {
    return test_files::Written(
        [&](FILE *file) { Write_DWQB_PLO_Result(file, 0, "  ", &f, &r, lines); });
}

TEST_F(PLO_Report, FlagsChooseTheLines) {
    PLO_Forces f = {};
    PLO_Result r = {};
    // 0x2000 marks missing shear stresses and 0x1000 missing normal stresses; each yields its own
    // line of text.
    r.flags =
        0x1000 | 0x2000 | PLO_RAN | PLO_VALID | PLO_WARPING_NOT_ITERATED | PLO_SHEAR_NOT_ITERATED;
    r.U = 0.00001;
    // U = 0.00001 prints as 0.000. The literal is broken between \xA3 and B because a hex escape
    // takes in every hex digit that follows, and B is one.
    EXPECT_EQ(Report(f, r, nullptr),
              "  Keine Schubspannungen vorhanden.\n"
              "  Keine Normalspannungen vorhanden.\n"
              "  Verw\x94lbungsungleichgewicht:  \xA3"
              "B = 0.000 kNm\xCE/2\xCEr\n"
              "  Ausnutzung (ohne Verw\x94lbungsgleichgewicht, ohne Iteration der "
              "Schubausnutzung):  U\xCE\\\xCC,pl\xCEr = 0.000\n");
    // Without PLO_VALID nothing is written, whatever the other flags say.
    r.flags = PLO_RAN | 0x1000 | 0x2000 | PLO_WARPING_NOT_ITERATED;
    EXPECT_EQ(Report(f, r, nullptr), "");
    EXPECT_EQ(Write_DWQB_PLO_Result(nullptr, 0, "", &f, &r, nullptr), 0);
    EXPECT_EQ(test_files::Written([&](FILE *file) {
                  // A missing result returns 0 and leaves the file empty, so no partial report
                  // appears.
                  EXPECT_EQ(Write_DWQB_PLO_Result(file, 0, "", &f, nullptr, nullptr), 0);
              }),
              "");
}

// The welded I under M_y 10000 kNcm, written into an output list.
TEST_F(PLO_Report, WeldedIList) {
    Build_Welded_I();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    PLO_Forces f = {0, 0, 0, 0, 10000, 0, 0, 0};
    PLO_Result r;
    PLO_Line_Result_List *lines = nullptr;
    // The line results are allocated for the caller, who must keep them until the report is
    // written and then free them.
    ASSERT_EQ(Calc_DWQB_PLO(&f, &STEEL, nullptr, &r, &lines), 1);
    test_files::Temp_Directory dir;
    Set_Component_Path(dir.File("POS").c_str());
    // The number becomes part of the file name, POS_01.OLI, so it has to be set before the list is
    // opened. It goes back to 0 afterwards so that later tests do not inherit it.
    Set_Position_File_Number(1);
    FILE *list = Open_Output_List("1", "Schweissträger", 1, 0.0, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Write_DWQB_PLO_Result(list, 0, " ", &f, &r, lines), 1);
    // Closing comes before reading, since buffered text might not yet be in the file.
    Close_Output_List(list);
    Set_Position_File_Number(0);
    const std::string text = test_files::Read_File(dir.File("POS_01.OLI"));
    EXPECT_NE(text.find(" Keine Schubspannungen vorhanden.\n"), std::string::npos);
    // 10000 / (1037.25 * 23.5) = 0.41025, with the plastic modulus 1037.25 cm3 of the plates.
    EXPECT_NE(text.find("Ausnutzung:  U\xCE\\\xCC,pl\xCEr = 0.410\n"), std::string::npos) << text;
    // The limit stresses reach f_y = 235 MN/m2 in tension and compression.
    EXPECT_NE(
        text.find("\xCC\xCE\\min\xCEr = -235.00 MN/m\xCE/2\xCEr, \xCC\xCE\\max\xCEr = 235.00"),
        std::string::npos)
        << text;
    test_files::Expect_Golden("plo_welded_i.oli", text);
    Free_PLO_Line_Results(lines);
}

} // namespace

namespace {

// A line added with 1 as its second argument gets no triangulation nodes, and the stresses at a
// node can be found even when its line has no result of its own.
TEST_F(PLO_Report, WeldLinesInTheTriangulationAndNodeResults) {
    Build_Flat_Plate(10, 1);
    Add_DWQB_Node(3, 0, 3);
    Line_Plate_Data w = {};
    w.t_start = w.t_end = 0.5;
    Add_DWQB_Line(2, 1, 2, 3, &w);
    // Console output of the calculation is captured and dropped. A failing ASSERT_EQ leaves only
    // the lambda, so the test would carry on after it.
    Console_Of([] { ASSERT_EQ(Calc_DWQB_Section(), 0); });
    DWQB_Triangulation *plain = Triangulate_DWQB_Outlines(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
    ASSERT_NE(plain, nullptr);
    for (int i = 0; i < plain->n_nodes; i++)
        EXPECT_EQ(plain->nodes[i].line, 1);
    Free_DWQB_Triangulation(plain);

    // A node of a line without a line result: tau 0 and sigma_v = |sigma|.
    const PLO_Material steel = {0, 23.5, 21000, 150, 0, 0, 1.0};
    PLO_Forces f = {-100, 0, 0, 0, 0, 0, 0, 0};
    PLO_Result r;
    ASSERT_EQ(Calc_DWQB_PLO(&f, &steel, nullptr, &r, nullptr), 1);
    Triangulation_Node node = {};
    node.line = 1;
    node.y = 1.0;
    // An empty list is a valid input meaning no shear results; a null list is refused further
    // down.
    PLO_Line_Result_List empty = {};
    double eps = 0, s[3] = {};
    ASSERT_EQ(Calc_DWQB_Node_PLO_Result(&node, &r, &empty, &eps, s), 1);
    // The stress belongs to the limit state, not to the applied load, which would give only -100 /
    // 10 = -10.
    EXPECT_NEAR(s[0], -23.5, 1e-6); // the plate yields in compression
    EXPECT_EQ(s[1], 0.0);
    EXPECT_NEAR(s[2], 23.5, 1e-6);
    EXPECT_EQ(Calc_DWQB_Node_PLO_Result(&node, &r, nullptr, &eps, s), 0);
    // The refused call also clears the stresses: s[0] was -23.5 from the call before.
    EXPECT_EQ(s[0], 0.0);
}

} // namespace
