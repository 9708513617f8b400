// Plastic limit state by strain iteration on a welded I section, against the plastic
// modulus of the plates and the shear area of the web; the group tree walks.
#include <gtest/gtest.h>

#include <cmath>

#include "member/check_selection.h"
#include "member/plastic_check_settings.h"
#include "section/dwqb_plastic.h"
#include "section/mask_state.h"
#include "section/plo.h"
#include "section/tsg_tree.h"
#include "tests/section/section_fixture.h"

namespace {

class PLO : public Engine_Test {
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

// Welded I 300/200/15/10 mm: flanges 20 x 1.5 cm at z -+14.25, web 1.0 cm.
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
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
}

const PLO_Material STEEL = {0, 23.5, 21000, 150, 0, 0, 1.0};

PLO_Forces Forces(double N, double V_y, double V_z, double T, double M_y, double M_z) {
    return PLO_Forces{N, V_y, V_z, T, M_y, M_z, 0, 0};
}

TEST_F(PLO, BendingAloneReachesThePlasticModulus) {
    Build_Welded_I();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    PLO_Forces f = Forces(0, 0, 0, 0, 10000, 0);
    PLO_Result r;
    PLO_Line_Result_List *lines = nullptr;
    ASSERT_EQ(Calc_DWQB_PLO(&f, &STEEL, nullptr, &r, &lines), 1);
    EXPECT_EQ(r.flags & 0x3000u, 0x2000u);
    EXPECT_NEAR(r.f_tau, 100000.0, 1e-6);
    // W_pl = 2 * 20 * 1.5 * 14.25 + 1.0 * 27^2 / 4 = 1037.25 cm^3.
    EXPECT_NEAR(r.U, 10000.0 / (1037.25 * 23.5), 0.02 * 0.4103);
    // The outline of the plates is exact here: the limit state meets the hand value
    // within the search tolerance.
    EXPECT_NEAR(r.U, 10000.0 / (1037.25 * 23.5), 1e-4 * 0.4103);
    EXPECT_NEAR(r.M_y_pl, 10000.0 / r.U, 0.01 * 10000.0 / r.U);
    EXPECT_NEAR(r.N_pl, 0.0, 1.0);
    EXPECT_NE(r.flags & PLO_VALID, 0u);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->count, 5);
    EXPECT_NE(Find_PLO_Line_Result(lines, 5), nullptr);
    EXPECT_EQ(Find_PLO_Line_Result(lines, 9), nullptr);
    Free_PLO_Line_Results(lines);
    // Settings of the engine as before.
    EXPECT_EQ(Get_Mask_Mode(), 0u);
    EXPECT_EQ(Get_Resultant_Factors(nullptr), nullptr);
}

// A tolerance below 1e-6 counts as 1e-6: without shear f_tau = 100/1e-6.
TEST_F(PLO, ToleranceHasAFloor) {
    Build_Welded_I();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    PLO_Forces f = Forces(0, 0, 0, 0, 10000, 0);
    PLO_Result r;
    PLO_Options o = {0, 0, 0, 0, 0, 0, 1e-9, 100, 0};
    ASSERT_EQ(Calc_DWQB_PLO(&f, &STEEL, &o, &r, nullptr), 1);
    EXPECT_EQ(r.flags & 0x3000u, 0x2000u);
    EXPECT_NEAR(r.f_tau, 1e8, 1e-3);
    // The I section's warping constant is far above I_T/240: its warping is iterated.
    EXPECT_EQ(r.flags & PLO_WARPING_NOT_ITERATED, 0u);
    EXPECT_NEAR(r.U, 10000.0 / (1037.25 * 23.5), 1e-4 * 0.4103);
}

// A square box has (almost) no warping constant, I_w <= L^2 I_T / 2 400 000: the
// warping equilibrium is not iterated (flag 0x10000), the warping resultant is switched
// off for the call only, and the moment is that of the plastic box:
// W_pl = (20.5^3 - 18.5^3)/4 = 570.875 cm^3 (outer 20.5, walls 1.0).
TEST_F(PLO, BoxSectionSkipsTheWarpingEquilibrium) {
    Build_Square_Tube(20.5, 20.5, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    ASSERT_LE(Values()[DWQB_V_IW], 100.0 * 100.0 * Values()[DWQB_V_IT] / 2.4e6);
    PLO_Forces f = Forces(0, 0, 0, 0, 10000, 0);
    PLO_Result r;
    ASSERT_EQ(Calc_DWQB_PLO(&f, &STEEL, nullptr, &r, nullptr), 1);
    EXPECT_NE(r.flags & PLO_WARPING_NOT_ITERATED, 0u);
    EXPECT_NE(r.flags & PLO_VALID, 0u);
    const double hand = 10000.0 / (570.875 * 23.5);
    EXPECT_NEAR(r.U, hand, 1e-3 * hand);
    EXPECT_NEAR(r.M_y_pl, 10000.0 / r.U, 1e-3 * 10000.0 / r.U);
    EXPECT_EQ(Get_Mask_Mode(), 0u);
    EXPECT_EQ(Get_Resultant_Factors(nullptr), nullptr);
}

TEST_F(PLO, ShearAloneGivesTheWebRatio) {
    Build_Welded_I();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    PLO_Forces f = Forces(0, 0, 100, 0, 0, 0);
    PLO_Result r;
    ASSERT_EQ(Calc_DWQB_PLO(&f, &STEEL, nullptr, &r, nullptr), 1);
    EXPECT_EQ(r.flags & 0x3000u, 0x1000u);
    EXPECT_NEAR(r.f_sigma, 1e6, 1e-6);
    // All of V_z in the web's 27.0 cm^2 gives 0.273.
    const double bound = std::sqrt(3.0) * 100.0 / (27.0 * 23.5);
    EXPECT_NEAR(r.U, bound, 0.02 * bound);
    EXPECT_NEAR(r.V_z_f, 100.0 / r.U, 1e-6);
}

TEST_F(PLO, NoForcesAndShortcut) {
    Build_Welded_I();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    PLO_Forces none = Forces(0, 0, 0, 0, 0, 0);
    PLO_Result r;
    ASSERT_EQ(Calc_DWQB_PLO(&none, &STEEL, nullptr, &r, nullptr), 1);
    EXPECT_EQ(r.flags & 0x3000u, 0x3000u);
    EXPECT_NEAR(r.U, 1.0 / 100000.0, 1e-12);
    // Shortcut with u = 0.25: x0 = 1.5.
    PLO_Options o = {PLO_SHEAR_SHORTCUT, 0, 0, 0, 0, 0, 0.001, 100, 0};
    const double V = 0.25 * 27.0 * 23.5 / std::sqrt(3.0);
    PLO_Forces f = Forces(0, 0, V, 0, 3000, 0);
    ASSERT_EQ(Calc_DWQB_PLO(&f, &STEEL, &o, &r, nullptr), 1);
    EXPECT_NE(r.flags & PLO_SHEAR_NOT_ITERATED, 0u);
    EXPECT_GT(r.f_tau, 1.4);
    EXPECT_LT(r.f_tau, 1.6);
    // Missing inputs: 0, result cleared with U -1.
    EXPECT_EQ(Calc_DWQB_PLO(nullptr, &STEEL, nullptr, &r, nullptr), 0);
    EXPECT_EQ(r.U, -1.0);
    EXPECT_EQ(Calc_DWQB_PLO(&f, &STEEL, nullptr, nullptr, nullptr), 0);
}

TEST_F(PLO, ShearAndBendingInteract) {
    Build_Welded_I();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    PLO_Result bending, shear, both;
    PLO_Forces f = Forces(0, 0, 0, 0, 18000, 0);
    ASSERT_EQ(Calc_DWQB_PLO(&f, &STEEL, nullptr, &bending, nullptr), 1);
    f = Forces(0, 0, 300, 0, 0, 0);
    ASSERT_EQ(Calc_DWQB_PLO(&f, &STEEL, nullptr, &shear, nullptr), 1);
    f.M_y = 18000;
    ASSERT_EQ(Calc_DWQB_PLO(&f, &STEEL, nullptr, &both, nullptr), 1);
    EXPECT_EQ(both.flags & 0x3000u, 0u);
    // The flanges alone carry 2 * 20 * 1.5 * 14.25 * 23.5 = 20092 kNcm: the plastic load
    // factor lies between that and the web's shear limit, where both factors agree.
    EXPECT_GT(both.U, bending.U);
    EXPECT_GT(both.U, shear.U);
    EXPECT_LT(both.U, 18000.0 / 20092.5);
    EXPECT_NEAR(both.f_tau, both.f_sigma, 0.002 * both.f_tau);
    // Moment of the limit state at the plastic factor.
    EXPECT_NEAR(both.M_y_pl, 18000.0 * both.f_sigma, 0.01 * 18000.0 * both.f_sigma);
    // A moment alone just below the flanges' resistance with a web fully used in shear.
    f = Forces(0, 0, 1.01 * 27.75 * 23.5 / std::sqrt(3.0), 0, 10000, 0);
    ASSERT_EQ(Calc_DWQB_PLO(&f, &STEEL, nullptr, &both, nullptr), 1);
    EXPECT_GT(both.U, 1.0);
}

TEST_F(PLO, StepQReducesEachLineByItsShear) {
    Build_Welded_I();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    TSG_Stress_Table table = {};
    TSG_Group_Result entries[2] = {};
    entries[0].number = 5;
    entries[0].U = 0.6;
    entries[1].number = 1;
    entries[1].U = 2.0; // beyond 1: held just below full reduction
    table.entries = entries;
    table.count = 2;
    Cross_Section_Mask *mask = Get_DWQB_PLO_TSG_Querschnitt(&STEEL, &table, 1.0);
    ASSERT_NE(mask, nullptr);
    const Stress_Strain_Parameters &web = Find_Mask_Group_Of_Line(mask, 5)->material->p;
    EXPECT_NEAR(web.betaZ, 235000.0 * 0.8, 1e-6);
    const Stress_Strain_Parameters &flange = Find_Mask_Group_Of_Line(mask, 1)->material->p;
    EXPECT_GT(flange.betaZ, 0.0);
    EXPECT_NEAR(flange.betaZ, 235000.0 * std::sqrt(1 - 0.9999995 * 0.9999995), 1e-3);
}

TEST_F(PLO, CheckSettingsAndApplicability) {
    Build_Welded_I();
    Check_Section_Descriptor section = {0, 1};
    Check_Name_Record name = {0, "X"};
    PLO_Check_Record check = {};
    EXPECT_EQ(Init_PLO_Check_Settings(nullptr, &section, &check, &name), 4);
    EXPECT_EQ(check.key, 0x1000000);
    EXPECT_EQ(check.settings.on, 1.0f);
    EXPECT_EQ(check.settings.eps_limit, 150.0f);
    PLO_Settings_Source source = {0x7FFFFF, 0.01, 100, 0.002, 0.9};
    EXPECT_EQ(Init_PLO_Check_Settings(&source, &section, &check, &name), 4);
    EXPECT_EQ(check.key, 0x10FFFFF);
    EXPECT_FLOAT_EQ(check.settings.target, 0.9f);
    struct {
        int catalogue, shape, on, expected;
    } cases[] = {{0, 1, 1, 1}, {0, 11, 1, 0}, {0, 12, 1, 0}, {0, 99, 1, 1}, {0, 1, 0, 0}};
    for (auto c : cases) {
        section = {c.catalogue, c.shape};
        EXPECT_EQ(Is_PLO_Applicable(&section, c.on, &name), c.expected) << c.shape;
    }
    section = {0, 11};
    EXPECT_EQ(Init_PLO_Check_Settings(nullptr, &section, &check, &name), 2);
    EXPECT_EQ(check.settings.on, 0.0f);
    DWQB_Definition.flags &= ~DWQB_DEF_OUTLINE_PATH;
    section = {0, 1};
    EXPECT_EQ(Is_PLO_Applicable(&section, 1, &name), 0);
}

// Tree: item 0 without children, item 1 with three children (the middle one with two
// of its own), item 2 with a single child.
struct Tree {
    TSG_Group top[3] = {}, mid[3] = {}, low[2] = {}, single[1] = {};
    TSG_Group_List top_list = {}, mid_list = {}, low_list = {}, single_list = {};
    Tree() {
        for (int i = 0; i < 3; i++)
            top[i].number = 10 + i;
        for (int i = 0; i < 3; i++)
            mid[i].number = 20 + i;
        low[0].number = 30;
        low[1].number = 31;
        single[0].number = 40;
        low_list = {low, 2, 2, 0, 0, 0, {}};
        mid_list = {mid, 3, 3, 0, 0, 0, {}};
        single_list = {single, 1, 1, 0, 0, 0, {}};
        top_list = {top, 3, 3, 0, 0, 0, {}};
        mid[1].children = &low_list;
        top[1].children = &mid_list;
        top[2].children = &single_list;
    }
};

TEST(TSG_Tree, LeavesByPositionAndNumber) {
    Tree t;
    EXPECT_EQ(Count_TSG_Items(&t.top_list, 0), 3);
    EXPECT_EQ(Count_TSG_Items(&t.top_list, 1), 1 + 4 + 1);
    EXPECT_EQ(Count_TSG_Leaves(&t.single_list), 1); // one child: itself
    struct {
        int index, number, top, leaf;
    } cases[] = {{0, 10, 0, -1}, {1, 20, 1, 0}, {2, 30, 1, 1},
                 {3, 31, 1, 2},  {4, 22, 1, 3}, {5, 12, 2, 0}};
    for (auto c : cases) {
        int top = -5, leaf = -5;
        const TSG_Group *g = Get_TSG_Item(&t.top_list, c.index, 1, &top, &leaf);
        ASSERT_NE(g, nullptr) << c.index;
        EXPECT_EQ(g->number, c.number) << c.index;
        EXPECT_EQ(top, c.top) << c.index;
        EXPECT_EQ(leaf, c.leaf) << c.index;
    }
    int top = 0, leaf = 0;
    EXPECT_EQ(Get_TSG_Item(&t.top_list, 6, 1, &top, &leaf), nullptr);
    EXPECT_EQ(top, 6);
    EXPECT_EQ(leaf, -1);
    EXPECT_EQ(Get_TSG_Item(&t.top_list, 3, 0, &top, &leaf), nullptr);
    EXPECT_EQ(Get_TSG_Item(&t.top_list, 2, 0, &top, &leaf)->number, 12);
    int before = -1;
    EXPECT_EQ(Find_TSG_Leaf(&t.top[1], 9, &before), &t.top[1]);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(Find_TSG_Leaf(&t.top[1], 2, &before)->number, 31);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(Count_TSG_Items(nullptr, 1), 0);
}

TEST(TSG_Tree, StressTableReuseAndLargestRatio) {
    Tree t;
    t.top[0].c[3] = 1.0;
    t.top[0].stress[1] = 0.1;
    const double shear[8] = {0, 0, 50, 0, 0, 0, 0, 0};
    const double bending[8] = {10, 0, 0, 0, 100, 0, 0, 0};
    TSG_Stress_Table *table = nullptr;
    ASSERT_EQ(Build_TSG_Stress_Table(bending, &t.top_list, 23.5, &table, 5, 0), 1);
    EXPECT_EQ(table->count, 3);
    EXPECT_EQ(table->capacity, 5);
    EXPECT_EQ(table->u_max, 0.0);
    TSG_Stress_Table *first = table;
    ASSERT_EQ(Build_TSG_Stress_Table(shear, &t.top_list, 23.5, &table, 0, 0), 1);
    EXPECT_EQ(table, first);
    EXPECT_NEAR(table->u_max, 5.0 * std::sqrt(3.0) / 23.5, 1e-12);
    ASSERT_EQ(Build_TSG_Stress_Table(shear, &t.top_list, 23.5, &table, 6, 1), 1);
    EXPECT_EQ(table->count, 6);
    EXPECT_EQ(table->capacity, 6);
    EXPECT_EQ(table->entries[2].number, 30);
    EXPECT_EQ(Build_TSG_Stress_Table(shear, nullptr, 23.5, &table, 0, 0), 0);
    EXPECT_EQ(Build_TSG_Stress_Table(shear, &t.top_list, 23.5, nullptr, 0, 0), 0);
    Free_TSG_Stress_Table(table);
    Free_TSG_Stress_Table(nullptr);
}

} // namespace
