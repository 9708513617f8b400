/*
 * Checks the result tree that a section calculation leaves in the engine's global state. A test
 * builds a model, runs Calc_DWQB_Section and then reads the root group, its parts and the flat
 * list of shear lines, so the order build, calculate, read matters. The visitor test counts
 * callbacks in a Visit_Log to prove which parts of the tree are walked and where a walk ends. The
 * last test calls two pass callbacks by hand, with one work record carrying data from the first to
 * the second.
 */
#include <cmath>
#include <vector>

#include "section_fixture.h"

namespace {

using Result_Tree = Engine_Test;

// Masks out DWQB_SHEAR_DONE so that the expected values do not depend on that bit. The line index
// is dereferenced unchecked, so a calculation must have succeeded first.
std::vector<int> Shear_Flags(void) {
    std::vector<int> flags;
    const DWQB_Group_Result *index = Get_DWQB_Line_Index();
    for (int i = 0; i < index->n_shear; i++)
        flags.push_back(index->shear[i].flags & ~DWQB_SHEAR_DONE);
    return flags;
}

TEST_F(Result_Tree, I_Section_Groups_Start_At_Free_Ends) {
    Build_IPE_300();
    // A failing ASSERT_EQ returns from the lambda only, not from the test; the ASSERT_NE on root
    // below is what ends the test before the pointer is used.
    std::string out = Console_Of([] { ASSERT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    const DWQB_Group_Result *root = Get_DWQB_Result_Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->n_members, 1);
    const DWQB_Group_Result *part = (const DWQB_Group_Result *)root->members[0];
    EXPECT_EQ(part->kind, DWQB_RESULT_GROUP);
    EXPECT_EQ(part->n_members, 5);
    EXPECT_EQ(part->n_shear, 5);
    // Flange half 1 alone, flange half 2 and the web, then the lower halves.
    EXPECT_EQ(Shear_Flags(), (std::vector<int>{0x60001, 0x20001, 0x40001, 0x20001, 0x40002}));
    const DWQB_Shear_Line *sh = Get_DWQB_Line_Index()->shear;
    int ids[5];
    for (int i = 0; i < 5; i++)
        ids[i] = sh[i].line->id;
    EXPECT_EQ(std::vector<int>(ids, ids + 5), (std::vector<int>{1, 2, 5, 3, 4}));
    // The links must close both ways: a line's result and that result's shear record both lead
    // back to the same line.
    for (const DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        ASSERT_NE(l->result, nullptr);
        EXPECT_EQ(l->result->line, l);
        EXPECT_EQ(l->result->shear->line, l);
    }
}

TEST_F(Result_Tree, Closed_Tube_Is_One_Group_From_A_Cut) {
    Build_Square_Tube(10.5, 10.5, 0.5);
    std::string out = Console_Of([] { ASSERT_EQ(Calc_DWQB_Section(), 0); });
    EXPECT_EQ(out, "");
    std::vector<int> flags = Shear_Flags();
    ASSERT_EQ(flags.size(), 4u);
    EXPECT_EQ(flags[0] & 0x70000, 0x30000);
    EXPECT_EQ(flags[1] & 0x70000, 0);
    EXPECT_EQ(flags[2] & 0x70000, 0);
    EXPECT_EQ(flags[3] & 0x70000, 0x40000);
}

TEST_F(Result_Tree, Unconnected_Plates_Are_Two_Parts) {
    Reset_DWQB_Section();
    // With neither this flag nor the full values switch set, the calculation works on centre lines
    // and leaves no result root, which the member count below needs.
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 4, 0);
    Add_DWQB_Node(3, 0, 5);
    Add_DWQB_Node(4, 4, 5);
    Add_DWQB_Line_Uniform(1, 1, 2, 1);
    Add_DWQB_Line_Uniform(2, 3, 4, 1);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Get_DWQB_Result_Root()->n_members, 2);
    EXPECT_NEAR(Values()[DWQB_V_A], 8, 1e-12);
    EXPECT_NEAR(Values()[DWQB_V_ZC], 2.5, 1e-12);
    // Each 4 x 1 plate adds its own 4 * 1^3 / 12 and its area 4 times the square of its distance
    // 2.5 from the centroid: 2 * (0.3333 + 25) = 50.6667.
    EXPECT_NEAR(Values()[DWQB_V_IY], 2 * (4.0 / 12 + 4 * 2.5 * 2.5), 1e-9);
}

// A weld line (kind 1) adds its centre-line moments to the group but neither
// its outline area nor its extents.
TEST_F(Result_Tree, Line_Of_Kind_1_Stays_Out_Of_The_Outline_Sums) {
    Build_Flat_Plate(10, 1);
    Add_DWQB_Node(3, 0, 3);
    Line_Plate_Data w = {};
    w.t_start = w.t_end = 0.5;
    Add_DWQB_Line(2, 1, 2, 3, &w);
    Console_Of([] { ASSERT_EQ(Calc_DWQB_Section(), 0); });
    const double *root = Get_DWQB_Result_Root()->integrals;
    EXPECT_NEAR(root[DWQB_I_A], 10, 1e-12);
    // The maximum stays at the plate's upper face, 0.5, although node 3 of the weld lies at z = 3.
    EXPECT_NEAR(root[DWQB_I_Z_MAX], 0.5, 1e-12);
    // The weld runs from (5, 0) to (0, 3): length 5.831 times thickness 0.5 gives 2.915, so the
    // centre-line area is 12.915 while the outline area stays 10.
    double weld = hypot(5, 3) * 0.5;
    EXPECT_NEAR(root[DWQB_I_C_A], 10 + weld, 1e-9);
    EXPECT_EQ(Find_DWQB_Line(2)->result->kind, DWQB_RESULT_LINE_KIND1);
    EXPECT_EQ(Find_DWQB_Line(2)->part_kind, -2);
}

// The counters start at 0 and On_Line raises lines before comparing, so the default stop_at_line
// of -1 never matches and the walk runs to its end.
struct Visit_Log {
    int section_begin = 0, part_begin = 0, lines = 0, shear = 0, part_end = 0, section_end = 0;
    int stop_at_line = -1;
};

// The raised counter doubles as the return value: it is at least 1, and a nonzero result lets the
// walk go on.
int On_Section_Begin(DWQB_Group_Result *, void *c) {
    return ++((Visit_Log *)c)->section_begin;
}
int On_Part_Begin(DWQB_Group_Result *, void *c) {
    return ++((Visit_Log *)c)->part_begin;
}
int On_Line(DWQB_Line *, int, void *c) {
    Visit_Log *log = (Visit_Log *)c;
    // Returns 0, which ends the walk, on the chosen line. With stop_at_line = 2 the first call
    // compares 1 with 2 and returns 1, the second compares 2 with 2 and returns 0.
    return ++log->lines != log->stop_at_line;
}
int On_Shear(DWQB_Shear_Line *, void *c) {
    return ++((Visit_Log *)c)->shear;
}
int On_Part_End(DWQB_Group_Result *, void *c) {
    return ++((Visit_Log *)c)->part_end;
}
int On_Section_End(DWQB_Group_Result *, void *c) {
    return ++((Visit_Log *)c)->section_end;
}

// The initialiser is positional, six callbacks and then four contexts, so it depends on the member
// order of DWQB_Visitor. The visitor holds plain pointers to log, which must outlive every walk
// made with it.
DWQB_Visitor Full_Visitor(Visit_Log *log) {
    DWQB_Visitor v = {On_Section_Begin, On_Part_Begin, On_Line, On_Shear, On_Part_End,
                      On_Section_End,   log,           log,     log,      log};
    return v;
}

TEST_F(Result_Tree, Visitor_Walks_And_Stops) {
    Visit_Log log;
    DWQB_Visitor v = Full_Visitor(&log);
    EXPECT_EQ(Visit_DWQB_Model(&v), 0); // no computed section
    EXPECT_EQ(log.section_begin, 0);

    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Visit_DWQB_Model(&v), 1);
    EXPECT_EQ(log.section_begin, 1);
    EXPECT_EQ(log.part_begin, 1);
    EXPECT_EQ(log.lines, 5);
    EXPECT_EQ(log.shear, 5);
    EXPECT_EQ(log.part_end, 1);
    EXPECT_EQ(log.section_end, 1);

    // Callbacks left null are skipped and do not end the walk, which still returns 1. Begin and
    // end of the section share section_ctx.
    Visit_Log only;
    DWQB_Visitor sections = {};
    sections.visit_section_begin = On_Section_Begin;
    sections.visit_section_end = On_Section_End;
    sections.section_ctx = &only;
    EXPECT_EQ(Visit_DWQB_Model(&sections), 1);
    EXPECT_EQ(only.section_begin, 1);
    EXPECT_EQ(only.section_end, 1);
    EXPECT_EQ(only.part_begin, 0);

    Visit_Log stop;
    stop.stop_at_line = 2;
    DWQB_Visitor stopping = Full_Visitor(&stop);
    EXPECT_EQ(Visit_DWQB_Model(&stopping), 0);
    EXPECT_EQ(stop.lines, 2);
    EXPECT_EQ(stop.shear, 0);
    EXPECT_EQ(stop.part_end, 0);
    EXPECT_EQ(stop.section_end, 0);

    Visit_Log group;
    DWQB_Visitor gv = Full_Visitor(&group);
    DWQB_Group_Result *part = (DWQB_Group_Result *)Get_DWQB_Result_Root()->members[0];
    // Walking a single part reports its lines but not the section around it; a null group gives 0.
    EXPECT_EQ(Visit_DWQB_Group(part, &gv), 1);
    EXPECT_EQ(group.section_begin, 0);
    EXPECT_EQ(group.lines, 5);
    EXPECT_EQ(Visit_DWQB_Group(nullptr, &gv), 0);

    int count = 0;
    DWQB_Visitor counting = {};
    counting.visit_line = _Count_Line_Records;
    counting.line_ctx = &count;
    Visit_DWQB_Model(&counting);
    EXPECT_EQ(count, 5);
}

} // namespace

namespace {

// The record callbacks of the passes: the section record of the outline, then
// the part's centre-line moments about the section's centroid (no term across
// the plate thickness): I_y = 4 * 7.5 * 1.07 * 14.465^2 + 0.71 * 28.93^3 / 12,
// I_z = 4 * 1.07 * 7.5^3 / 3.
TEST_F(Result_Tree, Record_Callbacks_Of_The_Passes) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double section[DWQB_SECTION_RECORD] = {};
    DWQB_Pass_Work work = {};
    work.section_out = section;
    DWQB_Group_Result *root = Get_DWQB_Result_Root();
    // This call must come before the part callback: it leaves the section's centroid (0, 15) in
    // work, and the part's moments are taken about that point.
    EXPECT_EQ(_Section_Record_Callback(root, &work), 1);
    EXPECT_NEAR(work.ref_y, 0, 1e-6);
    EXPECT_NEAR(work.ref_z, 15, 1e-6);
    EXPECT_NEAR(section[DWQB_P_IY], Values()[DWQB_V_IY], 1e-9);
    EXPECT_EQ(Get_DWQB_First_Node()->degree, Get_DWQB_First_Node()->line_count);
    DWQB_Group_Result *part = (DWQB_Group_Result *)root->members[0];
    EXPECT_EQ(_Part_Record_Callback(part, &work), 1);
    // The part's outline moments about the reference point (here its centroid):
    // the shear flows divide by them.
    EXPECT_NEAR(work.part_section[DWQB_P_IY], Values()[DWQB_V_IY], 1e-6);
    EXPECT_NEAR(work.part_section[DWQB_P_IZ], Values()[DWQB_V_IZ], 1e-6);
    // 14.465 is 15 - 1.07 / 2, from the centroid to a flange centre line, and 28.93 is 30 - 1.07,
    // the web between them. The sum is 6716.48 + 1432.59 = 8149.07, below the outline's 8356.
    EXPECT_NEAR(work.part_principal[DWQB_P_IY],
                4 * 7.5 * 1.07 * 14.465 * 14.465 + 0.71 * pow(28.93, 3) / 12, 1e-6);
    // Four flange halves of length 7.5 give 601.875; the web lies on y = 0 and adds nothing.
    EXPECT_NEAR(work.part_principal[DWQB_P_IZ], 4 * 1.07 * pow(7.5, 3) / 3, 1e-9);
    EXPECT_NEAR(work.part_section[DWQB_P_IYZ], 0, 1e-9);
    EXPECT_NEAR(work.part_principal[DWQB_P_A], 4 * 7.5 * 1.07 + 28.93 * 0.71, 1e-9);
    EXPECT_NEAR(work.part_section[DWQB_P_ZC], 15, 1e-9);
}

} // namespace
