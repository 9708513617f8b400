/*
 * Checks the material sets of reinforced concrete: partial factors, limits on classes and
 * densities, derived design values, saving, copying, the single formulas and the print. Most tests
 * fill the fixture's set, pass it through Check_RC_Material_Set or Prepare_RC_Material_Set and
 * read the fields back. The members code, ec2, ec2_bridge and oenorm select the rules, so one
 * class index can lead to different values. Many expected values are written as formulas, so that
 * a failure shows which term differs. Strains are in per mille, with compression negative.
 */
#include "material/rc_material.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

#include "material/nad_designations.h"
#include "material/nad_en1992.h"
#include "nad_test_env.h"

namespace {

// Owns one material set per test and frees it at the end, whatever the test has put into it.
class RCMaterial : public Nad_Environment {
  protected:
    RC_Material_Set set{};
    void SetUp() override {
        // The environment comes first, so that the set is created with the annex state already
        // reset.
        Nad_Environment::SetUp();
        // Gives the set its defined empty state, which the first resize and a free without any
        // resize start from.
        Clear_RC_Material_Set(&set);
    }
    void TearDown() override {
        // The set is released before the base class resets the annex state and removes the
        // directories.
        Free_RC_Material_Set(&set);
        Nad_Environment::TearDown();
    }
    // A DIN 1045-1 set with one concrete and two steels.
    void Make_Set(int concrete_class, int grade) {
        // Sizes the arrays before the entries are filled. If this fails, the helper returns before
        // touching them, but the calling test goes on.
        ASSERT_EQ(0, Resize_RC_Material_Set(&set, 1, 2));
        // Code 1 stands for DIN 1045-1. Tests that want EN 1992, ÖNORM or DIN 1045 change the
        // selecting members after this call, since it would set code back to 1.
        set.code = 1;
        set.gamma_c = 1.5;
        set.gamma_s = 1.15;
        set.concretes[0].class_index = concrete_class;
        set.concretes[0].rho = 2400;
        set.concretes[0].alpha_cc = 0.85;
        set.steels[0].grade_index = grade;
        // Grade 3 is B500A, so the second steel is the same in each test unless the test replaces
        // it.
        set.steels[1].grade_index = 3;
    }
};

TEST_F(RCMaterial, PartialFactorsByRuleSet) {
    const struct {
        // The rule set: 0 is DIN 1045, 1 DIN 1045-1, 3 ÖNORM and 4 EN 1992. Type 21 is expected to
        // give the EN values as well.
        int type;
        double f_ck;
        // 0 is the persistent and 1 the accidental situation; 3 gives 1.0 for both factors.
        // Situation 2 depends on the values passed in and is tested after the table.
        int situation;
        // For high strength, gamma_c is divided by b = 1.1 - f_ck / 500 when b is below 1. At 60
        // this is 1.5 / 0.98 = 1.5306; at 40 b would be 1.02 and gamma_c stays 1.5. At 600 the
        // quotient is 1.2 and b would be negative, so both factors are 1.
        double gamma_c, gamma_s;
    } cases[] = {
        {1, 60, 0, 1.5 / 0.98, 1.15}, // high strength: b = 1.1 - 0.12
        {1, 40, 0, 1.5, 1.15},
        {1, 40, 1, 1.3, 1.0},
        {1, 60, 1, 1.3 / 0.98, 1.0},
        {1, 600, 0, 1.0, 1.0}, // a > 1.099: both 1
        {1, 40, 3, 1.0, 1.0},
        {3, 60, 0, 1.5 / 0.98, 1.15}, // ÖNORM like DIN 1045-1
        {0, 60, 0, 1.0, 1.0},
        {4, 60, 0, 1.5, 1.15}, // EN without a block: the recommended
                               // values
        {4, 60, 1, 1.2, 1.0},
        {4, 60, 3, 1.0, 1.0},
        {21, 60, 1, 1.2, 1.0},
    };
    for (const auto &c : cases) {
        // The value -1 is no valid factor, so an output that is not written fails the comparison.
        double gc = -1, gs = -1;
        Get_RC_Partial_Factors(c.type, c.f_ck, c.situation, &gc, &gs, nullptr);
        EXPECT_NEAR(c.gamma_c, gc, 1e-12) << c.type << " " << c.f_ck << " " << c.situation;
        EXPECT_NEAR(c.gamma_s, gs, 1e-12) << c.type << " " << c.f_ck << " " << c.situation;
    }
    double gc = 0, gs = 0;
    Get_RC_Partial_Factors(1, 60, 0, &gc, &gs, nullptr);
    EXPECT_NEAR(1.5306, gc, 5e-5);
    // Situation 2 divides the given gamma_c (DIN 1045-1) or leaves both (EN).
    gc = 1.2;
    // 7 marks gamma_s as untouched, because situation 2 must leave it as passed in.
    gs = 7;
    Get_RC_Partial_Factors(1, 60, 2, &gc, &gs, nullptr);
    EXPECT_NEAR(1.2 / 0.98, gc, 1e-12);
    EXPECT_DOUBLE_EQ(7.0, gs);
    Get_RC_Partial_Factors(4, 60, 2, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(7.0, gs);
    // With a block: its factors of the persistent and accidental situations.
    EC2_Parameters block;
    // After the initialisation one factor is changed per situation. The unchanged gamma_s of 1.15
    // next to 1.45 shows that both are read from the block.
    Init_EC2_Parameters(&block);
    block.gamma_c[EC2_PERSISTENT] = 1.45;
    block.gamma_s[EC2_ACCIDENTAL] = 1.05;
    Get_RC_Partial_Factors(4, 30, 0, &gc, &gs, &block);
    EXPECT_DOUBLE_EQ(1.45, gc);
    EXPECT_DOUBLE_EQ(1.15, gs);
    Get_RC_Partial_Factors(4, 30, 1, &gc, &gs, &block);
    EXPECT_DOUBLE_EQ(1.05, gs);
    Get_RC_Partial_Factors(4, 30, 0, nullptr, nullptr, &block); // no outputs: nothing happens
}

// The arguments are situation, f_ck and the given gamma_c. Situation 2 multiplies the given
// factor, 1.2 · 9 = 10.8, situation 1 applies the same 0.98 as above, and the excessive strength
// of 600 returns the given 9 unchanged.
TEST_F(RCMaterial, PlainConcreteFactor) {
    EXPECT_DOUBLE_EQ(1.8, Get_RC_Plain_Gamma_c(0, 40, 9));
    EXPECT_NEAR(1.55 / 0.98, Get_RC_Plain_Gamma_c(1, 60, 9), 1e-12);
    EXPECT_DOUBLE_EQ(1.2 * 9, Get_RC_Plain_Gamma_c(2, 40, 9));
    EXPECT_DOUBLE_EQ(1.0, Get_RC_Plain_Gamma_c(3, 40, 9));
    EXPECT_DOUBLE_EQ(9.0, Get_RC_Plain_Gamma_c(0, 600, 9));
}

// With EN 1992 a density of 1500 marks the concrete as lightweight, and the check then takes
// alpha_cc from the alpha_lcc of the block. The bridge rules have no lightweight concrete: the
// mark goes and the density is set to 2200.
TEST_F(RCMaterial, CheckMarksLightweightConcreteByDensity) {
    ASSERT_EQ(0, Resize_RC_Material_Set(&set, 1, 1));
    set.code = 1;
    set.ec2 = 1;
    set.concretes[0].class_index = 9; // C30/37
    set.concretes[0].rho = 1500;
    EXPECT_EQ(0, Check_RC_Material_Set(&set));
    EXPECT_EQ(1, set.concretes[0].lightweight);
    EXPECT_DOUBLE_EQ(1500.0, set.concretes[0].rho);
    EXPECT_DOUBLE_EQ(set.ec2_block->alpha_lcc, set.concretes[0].alpha_cc);
    EXPECT_DOUBLE_EQ(set.ec2_block->gamma_c_sls, set.gamma_c);

    set.ec2 = 0;
    set.ec2_bridge = 1;
    set.concretes[0].rho = 1500;
    // Cleared, so that the value found afterwards must come from the check and not from the
    // lightweight case before.
    set.concretes[0].alpha_cc = 0;
    Check_RC_Material_Set(&set);
    EXPECT_EQ(0, set.concretes[0].lightweight);
    EXPECT_DOUBLE_EQ(2200.0, set.concretes[0].rho);
    EXPECT_DOUBLE_EQ(set.ec2_block->alpha_cc_bridge, set.concretes[0].alpha_cc);

    // Densities outside the range of lightweight concrete.
    const struct {
        double rho;
        // The earlier mark decides between the two limits: 2100 falls to 2000 if the concrete was
        // lightweight and rises to 2200 if not. At 2500 the mark no longer helps, and at 500 the
        // density is raised to 800.
        int lightweight_before;
        double rho_after;
        int lightweight_after;
    } densities[] = {{500, 0, 800, 1}, {2100, 1, 2000, 1}, {2100, 0, 2200, 0}, {2500, 1, 2200, 0}};
    set.ec2_bridge = 0;
    set.ec2 = 1;
    for (const auto &d : densities) {
        set.concretes[0].rho = d.rho;
        set.concretes[0].lightweight = d.lightweight_before;
        Check_RC_Material_Set(&set);
        EXPECT_DOUBLE_EQ(d.rho_after, set.concretes[0].rho) << d.rho;
        EXPECT_EQ(d.lightweight_after, set.concretes[0].lightweight) << d.rho;
    }
}

// Runs one set through three rule sets in turn, each with indices outside what it allows. Changed
// indices are carried on only where they are not set anew.
TEST_F(RCMaterial, CheckLimitsClassesAndGrades) {
    ASSERT_EQ(0, Resize_RC_Material_Set(&set, 1, 2));
    // DIN 1045 excludes EN 1992, so the check clears ec2. It also replaces the class of C30/37 by
    // one of the old classes and keeps the grades within 0 to 2.
    set.code = 0;
    set.ec2 = 1;
    set.concretes[0].class_index = 9;
    set.steels[0].grade_index = 7;
    set.steels[1].grade_index = -3;
    Check_RC_Material_Set(&set);
    EXPECT_EQ(0, set.ec2);
    EXPECT_DOUBLE_EQ(1.0, set.gamma_c);
    EXPECT_EQ(1, set.concretes[0].class_index); // B25
    EXPECT_EQ(2, set.steels[0].grade_index);
    EXPECT_EQ(0, set.steels[1].grade_index);

    set.code = 5; // limited to 1
    // The ÖNORM has its own classes and grades at higher indices, such as 24 for its C30/37, so 16
    // and 6 are moved there.
    set.oenorm = 1;
    set.concretes[0].class_index = 16;
    set.steels[0].grade_index = 6;
    set.steels[1].grade_index = 20;
    Check_RC_Material_Set(&set);
    EXPECT_EQ(1, set.code);
    EXPECT_EQ(29, set.concretes[0].class_index);
    EXPECT_EQ(11, set.steels[0].grade_index);
    EXPECT_EQ(12, set.steels[1].grade_index);

    // Back under DIN 1045-1, the indices beyond its range fall back to class 7 and grade 3.
    set.oenorm = 0;
    set.concretes[0].class_index = 31;
    set.steels[0].grade_index = 14;
    Check_RC_Material_Set(&set);
    EXPECT_EQ(7, set.concretes[0].class_index);
    EXPECT_EQ(3, set.steels[0].grade_index);
}

// The glass fibre bar brings its own factor: the check replaces the 1.15 of Make_Set by 2.0 and
// changes gfk_mode with it.
TEST_F(RCMaterial, ComBARSetsItsFactor) {
    Make_Set(9, RC_GRADE_COMBAR);
    set.gfk_mode = 0;
    Check_RC_Material_Set(&set);
    EXPECT_EQ(2, set.gfk_mode);
    EXPECT_DOUBLE_EQ(2.0, set.gamma_s);
}

TEST_F(RCMaterial, NewerEditionSelectsTheNewerStandards) {
    // The selector is global and not a member of the set. It starts at 1 here, so that the 0 found
    // later must come from the check.
    Set_Standard_Edition_Selector(1);
    Make_Set(9, 4);
    set.newer_edition = 1;
    set.concretes[0].rho = 1500;
    Check_RC_Material_Set(&set);
    EXPECT_EQ(0, Get_Standard_Edition_Selector());
    EXPECT_EQ(0, set.concretes[0].lightweight);
    // Puts the selector back by hand, so that the change made by the check does not outlast this
    // test.
    Set_Standard_Edition_Selector(1);
}

TEST_F(RCMaterial, PrepareDin1045_1Set) {
    Make_Set(9, RC_GRADE_B500B); // C30/37, B500B and B500A
    EXPECT_EQ(0, Prepare_RC_Material_Set(&set, 0));
    const RC_Concrete &c = set.concretes[0];
    EXPECT_STREQ(" C30/37", c.name);
    EXPECT_DOUBLE_EQ(30.0, c.f_ck);
    // 0.85 · 30 / 1.5 = 17 N/mm².
    EXPECT_NEAR(0.85 * 30 / 1.5, c.f_cd, 1e-12);
    EXPECT_DOUBLE_EQ(-2.0, c.eps_a);
    EXPECT_DOUBLE_EQ(-3.5, c.eps_b);
    EXPECT_DOUBLE_EQ(2.0, c.n);
    EXPECT_DOUBLE_EQ(38.0, c.f_cm);
    // 0.8864 is the rounded alpha_i = 0.8 + 38 / 440, which is why the tolerance is as wide as 2
    // N/mm².
    EXPECT_NEAR(0.8864 * 9500 * std::cbrt(38.0), c.E_cm, 2.0); // 28309 N/mm²
    EXPECT_NEAR(0.30 * std::pow(30.0, 2.0 / 3.0), c.f_ctm, 1e-12);
    EXPECT_NEAR(0.7 * c.f_ctm, c.f_ctk, 1e-12);
    EXPECT_DOUBLE_EQ(1.0, c.eta_1);

    const RC_Steel &s = set.steels[0];
    EXPECT_STREQ(" B500B    ", s.name);
    EXPECT_DOUBLE_EQ(500.0, s.f_yk);
    EXPECT_NEAR(500 / 1.15, s.f_yd, 1e-12);
    EXPECT_DOUBLE_EQ(525.0, s.f_tk);
    EXPECT_DOUBLE_EQ(25.0, s.eps_uk);
    // The yield strain in per mille: 434.8 · 1000 / 200000 = 2.17. The limit below is then 3.5 /
    // 5.67 = 0.617.
    EXPECT_NEAR(500 / 1.15 * 1000 / 200000, s.eps_ud, 1e-12);
    // x/d at which the steel yields when the concrete fails.
    EXPECT_NEAR(-3.5 / (-3.5 - s.eps_ud), set.xi_lim, 1e-12);
}

// A limit other than zero is an input: the steel strain follows from it as (1 - 1 / xi_lim) ·
// eps_b. If that exceeds eps_uk, the strain is cut, the limit recomputed as 3.5 / 28.5 = 0.123,
// and the return value is 1.
TEST_F(RCMaterial, GivenLimitFixesTheSteelStrain) {
    Make_Set(9, 4);
    set.xi_lim = 0.1; // eps_ud = (1 - 10) · -3.5 = 31.5 > 25: limited
    EXPECT_EQ(1, Prepare_RC_Material_Set(&set, 0));
    EXPECT_DOUBLE_EQ(25.0, set.steels[0].eps_ud);
    EXPECT_NEAR(-3.5 / (-3.5 - 25.0), set.xi_lim, 1e-12); // recomputed: eps_ud = eps_uk
    // Filled anew, because the first run has changed the strains and the limit.
    Make_Set(9, 4);
    set.xi_lim = 0.45;
    EXPECT_EQ(0, Prepare_RC_Material_Set(&set, 0));
    // (1 - 2.222) · -3.5 = 4.28 is below 25, so the strain and the given limit both stay.
    EXPECT_NEAR((1 - 1 / 0.45) * -3.5, set.steels[0].eps_ud, 1e-12);
    EXPECT_DOUBLE_EQ(0.45, set.xi_lim);
}

// The old classes take f_cd from a table instead of dividing by gamma_c, and the steel stress is
// not reduced either. No xi_lim is derived for them.
TEST_F(RCMaterial, PrepareOldClassesAndFreeEntries) {
    ASSERT_EQ(0, Resize_RC_Material_Set(&set, 2, 2));
    set.code = 0;
    set.concretes[0].class_index = 2; // B35
    set.concretes[1].class_index = 1;
    set.steels[0].grade_index = 2;
    EXPECT_EQ(0, Prepare_RC_Material_Set(&set, 0));
    EXPECT_STREQ(" B35", set.concretes[0].name);
    EXPECT_DOUBLE_EQ(35.0, set.concretes[0].f_ck);
    EXPECT_DOUBLE_EQ(23.0, set.concretes[0].f_cd);
    EXPECT_DOUBLE_EQ(34000.0, set.concretes[0].E_cm);
    EXPECT_DOUBLE_EQ(40.0, set.concretes[0].f_cm);
    EXPECT_NEAR(0.25 * std::pow(35.0, 2.0 / 3.0), set.concretes[0].f_ctk, 1e-12);
    EXPECT_DOUBLE_EQ(500.0, set.steels[0].f_yd);
    EXPECT_DOUBLE_EQ(3.0, set.steels[0].eps_ud);
    EXPECT_DOUBLE_EQ(0.0, set.xi_lim);

    // Free entries keep the user's values and get the missing ones.
    Make_Set(RC_FREE_CLASS, RC_FREE_GRADE);
    // Only f_ck and E_cm are given, so f_cm is completed as 32 + 8 = 40 and f_cd as 0.85 · 32 /
    // 1.5 = 18.13.
    set.concretes[0].f_ck = 32;
    set.concretes[0].E_cm = 30000;
    set.steels[0].f_yk = 450;
    // Deliberately above f_yk: the preparation brings f_y0 down to 450, and the missing f_tk
    // becomes 450 too.
    set.steels[0].f_y0 = 470;
    Prepare_RC_Material_Set(&set, 0);
    EXPECT_STREQ(" frei", set.concretes[0].name);
    EXPECT_DOUBLE_EQ(30000.0, set.concretes[0].E_cm);
    EXPECT_DOUBLE_EQ(40.0, set.concretes[0].f_cm);
    EXPECT_NEAR(0.85 * 32 / 1.5, set.concretes[0].f_cd, 1e-12);
    EXPECT_DOUBLE_EQ(200000.0, set.steels[0].E_s);
    EXPECT_DOUBLE_EQ(450.0, set.steels[0].f_y0);
    EXPECT_DOUBLE_EQ(450.0, set.steels[0].f_tk);
}

TEST_F(RCMaterial, EnSetTakesTheActiveAnnexBlock) {
    Make_Set(9, 4);
    set.ec2 = 1;
    // The shared annex parameters are changed before the set is prepared, so 0.9 can reach the set
    // only through the active block.
    Get_EC2_Parameters()->alpha_cc = 0.9;
    // Zero asks for the value of the block; the 0.85 from Make_Set would count as given.
    set.concretes[0].alpha_cc = 0;
    Prepare_RC_Material_Set(&set, 1);
    EXPECT_DOUBLE_EQ(0.9, set.ec2_block->alpha_cc);
    EXPECT_DOUBLE_EQ(0.9, set.concretes[0].alpha_cc);
    EXPECT_NEAR(0.9 * 30 / 1.5, set.concretes[0].f_cd, 1e-12);
    EXPECT_NEAR(22000 * std::pow(3.8, 0.3), set.concretes[0].E_cm, 1e-9);
}

// The characteristic strengths are scaled so that dividing by the common factor 1.3 leads back to
// the usual design values: f_ck = 30 · 1.3 / 1.5 = 26, and 0.85 · 26 / 1.3 = 17 as in the linear
// set.
TEST_F(RCMaterial, NonlinearSetWorksWithMeanStrengths) {
    Make_Set(9, 4);
    set.nonlinear = 1;
    Prepare_RC_Material_Set(&set, 0);
    EXPECT_DOUBLE_EQ(1.3, set.gamma_c);
    EXPECT_DOUBLE_EQ(1.3, set.gamma_s);
    EXPECT_NEAR(30 * 1.3 / 1.5, set.concretes[0].f_ck, 1e-12);
    EXPECT_NEAR(0.85 * set.concretes[0].f_ck / 1.3, set.concretes[0].f_cd, 1e-12);
    EXPECT_NEAR(500 * 1.3 / 1.15, set.steels[0].f_yk, 1e-12);
    EXPECT_NEAR(set.steels[0].f_yk / 1.3, set.steels[0].f_yd, 1e-12);
}

// Saving replaces the set's values by those of another situation and keeps the old ones for
// Restore_RC_Material_Set. The class becomes the free one while the replaced values are in place,
// and the restore brings the index 9 back.
TEST_F(RCMaterial, SaveAndRestore) {
    Make_Set(9, 4);
    // With phi 1.0 the strains are stretched by 1 + phi = 2, which makes -4.6 out of -2.3 below.
    set.concretes[0].phi = 1.0;
    Prepare_RC_Material_Set(&set, 0);
    RC_Material_Set before{};
    Clear_RC_Material_Set(&before);
    // An independent copy to compare with after the restore; it owns its arrays and is freed at
    // the end.
    ASSERT_EQ(0, Copy_RC_Material_Set(&set, &before));

    EXPECT_EQ(1, Save_RC_Material_Values(&set, 1.5, 1.15, 1));
    const RC_Concrete &c = set.concretes[0];
    EXPECT_EQ(RC_FREE_CLASS, c.class_index);
    EXPECT_DOUBLE_EQ(1.0, set.gamma_c); // situation 1: serviceability factors
    EXPECT_DOUBLE_EQ(38.0, c.f_cd);     // DIN 1045-1: f_cm / gamma_c'
    EXPECT_EQ(1, c.nonlinear_law);
    EXPECT_DOUBLE_EQ(-2.3 * 2.0, c.eps_a); // eps_c1 of C30/37, doubled by creep
    EXPECT_DOUBLE_EQ(50.0, set.steels[0].eps_uk);
    EXPECT_DOUBLE_EQ(540.0, set.steels[0].f_tk);

    EXPECT_EQ(1, Restore_RC_Material_Set(&set));
    EXPECT_EQ(9, set.concretes[0].class_index);
    EXPECT_DOUBLE_EQ(before.concretes[0].f_cd, set.concretes[0].f_cd);
    EXPECT_DOUBLE_EQ(before.concretes[0].eps_a, set.concretes[0].eps_a);
    EXPECT_DOUBLE_EQ(before.steels[0].f_tk, set.steels[0].f_tk);
    EXPECT_DOUBLE_EQ(before.gamma_c, set.gamma_c);
    EXPECT_EQ(1, Restore_RC_Material_Set(&set)); // nothing kept any more
    Free_RC_Material_Set(&before);
}

// The pointers must differ, for the arrays as well as the EN block, since each set is freed on its
// own. Writing to the copy must leave the source at 30.
TEST_F(RCMaterial, CopyIsDeep) {
    Make_Set(9, 4);
    Prepare_RC_Material_Set(&set, 0);
    RC_Material_Set copy{};
    Clear_RC_Material_Set(&copy);
    ASSERT_EQ(0, Copy_RC_Material_Set(&set, &copy));
    EXPECT_NE(set.concretes, copy.concretes);
    EXPECT_NE(set.ec2_block, copy.ec2_block);
    EXPECT_DOUBLE_EQ(set.concretes[0].f_cd, copy.concretes[0].f_cd);
    EXPECT_STREQ(set.steels[0].name, copy.steels[0].name);
    EXPECT_EQ(2, copy.steel_count);
    copy.concretes[0].f_ck = 1;
    EXPECT_DOUBLE_EQ(30.0, set.concretes[0].f_ck);
    Free_RC_Material_Set(&copy);
    EXPECT_EQ(nullptr, copy.concretes);
    EXPECT_EQ(0, copy.concrete_count);
    // Unlike the free above, a reset leaves a usable set with one empty concrete.
    Reset_RC_Material_Set(&set);
    EXPECT_EQ(1, set.concrete_count);
    EXPECT_DOUBLE_EQ(0.0, set.concretes[0].f_ck);
}

TEST_F(RCMaterial, SetValuesDirectly) {
    Make_Set(RC_FREE_CLASS, RC_FREE_GRADE);
    // The second argument chooses concrete (0) or steel (1), the third the entry. The meaning of
    // the values depends on that choice: the sixth is E_cm for a concrete, the fourth eps_uk for a
    // steel.
    Set_RC_Material_Values(&set, 0, 0, 30, 25.5, -2, -3.5, 2, 31000, 2.9);
    EXPECT_DOUBLE_EQ(0.85, set.concretes[0].alpha_cc);
    EXPECT_DOUBLE_EQ(31000.0, set.concretes[0].E_cm);
    Set_RC_Material_Values(&set, 1, 1, 500, 540, 0, 50, 200000, 0, 0);
    EXPECT_DOUBLE_EQ(500.0, set.steels[1].f_y0);
    EXPECT_DOUBLE_EQ(50.0, set.steels[1].eps_uk);
    Set_RC_Material_Values(&set, 1, 2, 1, 1, 1, 1, 1, 1, 1); // no such steel: ignored
}

TEST_F(RCMaterial, ConcreteFormulas) {
    // Above the normal strengths the exponent is 1.4 + 23.4 ((90 - f_ck) / 100)^4. For 70 this is
    // 1.4 + 23.4 · 0.0016 = 1.4374.
    EXPECT_NEAR(1.4 + 23.4 * std::pow(0.2, 4), Calc_RC_n(4, RC_FREE_CLASS, 70), 1e-12);
    EXPECT_NEAR(1.4374, Calc_RC_n(4, RC_FREE_CLASS, 70), 5e-5);
    EXPECT_DOUBLE_EQ(2.0, Calc_RC_n(4, RC_FREE_CLASS, 40));
    EXPECT_DOUBLE_EQ(1.8, Calc_RC_n(1, 16, 70));
    EXPECT_DOUBLE_EQ(1.7, Calc_RC_n(1, RC_FREE_CLASS, 79)); // free: by strength (C80/95)
    EXPECT_DOUBLE_EQ(2.0, Calc_RC_n(0, 16, 70));

    // The result counts from the first class after those of DIN 1045, so C30/37 is 4 here but 9 as
    // class_index.
    EXPECT_EQ(4, Find_RC_Class(30));    // C30/37
    EXPECT_EQ(4, Find_RC_Class(29.95)); // within 0.1
    EXPECT_EQ(5, Find_RC_Class(31));    // the next stronger class
    EXPECT_EQ(15, Find_RC_Class(11.3)); // Ö-B15 exactly
    EXPECT_EQ(24, Find_RC_Class(120));
    EXPECT_EQ(0, Find_DIN1045_Class(15));
    EXPECT_EQ(1, Find_DIN1045_Class(20));
    EXPECT_EQ(3, Find_DIN1045_Class(45));
    EXPECT_EQ(4, Find_DIN1045_Class(45.2));

    // The first argument is the code: index 2 is B35, with 35 under DIN 1045 but 28 under DIN
    // 1045-1.
    EXPECT_DOUBLE_EQ(28.0, Get_RC_Class_Strength(1, 2));
    EXPECT_DOUBLE_EQ(35.0, Get_RC_Class_Strength(0, 2));
    EXPECT_DOUBLE_EQ(27.8, Get_RC_Class_Strength(0, 24));
    EXPECT_DOUBLE_EQ(0.0, Get_RC_Class_Strength(1, RC_FREE_CLASS));

    // The ÖNORM class has a fixed value; for the other one tau_d follows from the cube root of the
    // strength.
    EXPECT_DOUBLE_EQ(0.27, Get_RC_Tau_d(24, 27.8));
    EXPECT_NEAR(0.09 * std::cbrt(30.0), Get_RC_Tau_d(9, 30), 1e-15);

    EXPECT_DOUBLE_EQ(0.8 + 38.0 / 440.0, Get_RC_Alpha_i(1, 38));
    // 0.8 + 100 / 440 would be 1.027, so the value is cut at 1.
    EXPECT_DOUBLE_EQ(1.0, Get_RC_Alpha_i(1, 100));
    EXPECT_DOUBLE_EQ(1.0 / 1.05, Get_RC_Alpha_i(4, 38));
    EXPECT_DOUBLE_EQ(1.0, Get_RC_Alpha_i(3, 38));
    EXPECT_DOUBLE_EQ(1.0 / 1.05, Get_RC_Alpha_i(-1, 38)); // a negative type counts as EN 1992

    // The margin on f_ck is 5 for DIN 1045 and 8 for EN 1992, but none at the low strength of 10.
    // Density 1800 selects the smaller margins of lightweight concrete, which reach 8 at 20.
    EXPECT_DOUBLE_EQ(35.0, Calc_RC_f_cm(0, 30, 2200));
    EXPECT_DOUBLE_EQ(38.0, Calc_RC_f_cm(4, 30, 2200));
    EXPECT_DOUBLE_EQ(10.0, Calc_RC_f_cm(4, 10, 2200));
    EXPECT_DOUBLE_EQ(17.0, Calc_RC_f_cm(4, 12, 1800)); // LC12: margin 5
    EXPECT_DOUBLE_EQ(22.0, Calc_RC_f_cm(4, 16, 1800)); // margin 5 + 4 (4/32 + 1/8) = 6
    EXPECT_DOUBLE_EQ(28.0, Calc_RC_f_cm(4, 20, 1800));

    double cu = 0;
    // The last argument receives the ultimate strain that belongs to the returned one.
    EXPECT_DOUBLE_EQ(-2.3, Calc_RC_Eps_c1(1, 9, 30, 2200, &cu));
    EXPECT_DOUBLE_EQ(-3.5, cu);
    EXPECT_NEAR(-0.7 * std::pow(38.0, 0.31), Calc_RC_Eps_c1(4, 9, 30, 2200, &cu), 1e-12);
    EXPECT_DOUBLE_EQ(-3.5, cu);
    // With f_cm = 98 the formula 0.7 · 98^0.31 gives 2.90, which is above the limit of 2.8.
    EXPECT_DOUBLE_EQ(-2.8, Calc_RC_Eps_c1(4, 19, 90, 2200, &cu)); // capped
    // 2.8 + 27 (0.0)^4 is below 0.7 f_cm^0.31 (not capped): the latter.
    EXPECT_NEAR(-0.7 * std::pow(98.0, 0.31), cu, 1e-12);
    EXPECT_DOUBLE_EQ(-2.0, Calc_RC_Eps_c1(0, 9, 30, 2200, &cu));

    EXPECT_DOUBLE_EQ(-2.0, Calc_RC_Eps_c2(4, 9, 30, 2200, &cu));
    EXPECT_DOUBLE_EQ(-3.5, cu);
    // For f_ck 70 the strain is 2.0 + 0.085 · 20^0.53 = 2.42, and the ultimate strain 2.6 + 35 ·
    // 0.0016 = 2.66.
    EXPECT_NEAR(-(2.0 + 0.085 * std::pow(20.0, 0.53)), Calc_RC_Eps_c2(4, 16, 70, 2200, &cu), 1e-12);
    EXPECT_NEAR(-(2.6 + 35 * std::pow(0.2, 4)), cu, 1e-12);
    EXPECT_DOUBLE_EQ(-2.1, Calc_RC_Eps_c2(1, 16, 70, 2200, &cu));
    EXPECT_DOUBLE_EQ(-2.5, cu);
    // Lightweight: |eps_cu2| at most eta_1 · 3.5.
    Calc_RC_Eps_c2(1, 9, 30, 1500, &cu);
    EXPECT_NEAR(-(0.4 + 0.6 * 1500 / 2200.0) * 3.5, cu, 1e-12);

    EXPECT_DOUBLE_EQ(-1.75, Calc_RC_Eps_c3(4, 9, 30, 2200, &cu));
    EXPECT_DOUBLE_EQ(-1.35, Calc_RC_Eps_c3(1, 9, 30, 2200, &cu));
    EXPECT_DOUBLE_EQ(-2.0, Calc_RC_Eps_c3(3, 24, 27.8, 2200, &cu));

    double E0 = 0;
    // The last argument receives the tangent modulus, which is 1.05 times the returned secant
    // modulus under EN 1992.
    EXPECT_NEAR(22000 * std::pow(3.8, 0.3), Calc_RC_E_cm(4, 9, 30, 2200, &E0), 1e-9);
    EXPECT_NEAR(1.05 * 22000 * std::pow(3.8, 0.3), E0, 1e-9);
    EXPECT_NEAR(E0, Calc_RC_E_c0m(4, 9, 30, 2200), 1e-9);
    EXPECT_DOUBLE_EQ(32000.0, Calc_RC_E_cm(3, 24, 27.8, 2200, &E0));
    EXPECT_DOUBLE_EQ(30000.0, Calc_RC_E_c0m(0, 1, 20, 2200));
    // Class 9 does not exist under DIN 1045, so there is no modulus to return.
    EXPECT_DOUBLE_EQ(0.0, Calc_RC_E_c0m(0, 9, 20, 2200));

    EXPECT_DOUBLE_EQ(2.9, Calc_RC_f_ctm(3, 24, 27.8, 2200, 0));
    // The strength is that of the class, 25 for B25, and not the 20 passed in. The last argument
    // is used only if the class is unknown to DIN 1045, as the next line shows.
    EXPECT_NEAR(0.25 * std::pow(25.0, 2.0 / 3.0), Calc_RC_f_ctm(0, 1, 20, 2200, 7), 1e-12);
    EXPECT_DOUBLE_EQ(7.0, Calc_RC_f_ctm(0, 9, 20, 2200, 7));
    // 6.8 is f_cm / 10, with f_cm = 60 + 8.
    EXPECT_NEAR(2.12 * std::log(1 + 6.8), Calc_RC_f_ctm(4, 15, 60, 2200, 0), 1e-12);
    EXPECT_NEAR(1.575 * 2.9, Calc_RC_Bond_Base(3, 24, 27.8, 2200, 0), 1e-12);

    // k: at least 1/alpha_i (DIN 1045-1) or 1.05 (EN).
    EXPECT_NEAR(1.05 * 33000 * 2.3 / 38 / 1000, Calc_RC_k(4, 38, 33000, -2.3), 1e-12);
    // The formula would give 1.05 · 1000 · 2.3 / 38 / 1000 = 0.06, so the lower bound takes over.
    EXPECT_DOUBLE_EQ(1.05, Calc_RC_k(4, 38, 1000, -2.3));
    EXPECT_DOUBLE_EQ(1.0, Calc_RC_k(0, 38, 1000, -2.3));
    EXPECT_DOUBLE_EQ(1.05, Calc_RC_k(-1, 38, 1000, -2.3));
    EXPECT_NEAR(1.05 * 33000 * 2.3 / 38 / 1000, Calc_RC_k(-1, 38, 33000, -2.3), 1e-12);
}

// Zero means that no limit was asked for. A stricter value such as 0.3 is kept, while 0.6 is cut
// to the 0.45 of the rules, which becomes 0.35 for high strength. Where the rules have no limit
// the result is 0, even if a value was passed.
TEST_F(RCMaterial, XiLimit) {
    Make_Set(9, 4);
    EXPECT_DOUBLE_EQ(0.45, Get_RC_Xi_Limit(&set, 0.0));
    EXPECT_DOUBLE_EQ(0.3, Get_RC_Xi_Limit(&set, 0.3));
    EXPECT_DOUBLE_EQ(0.45, Get_RC_Xi_Limit(&set, 0.6));
    set.concretes[0].f_ck = 60;
    EXPECT_DOUBLE_EQ(0.35, Get_RC_Xi_Limit(&set, 0.0));
    set.ec2 = 1; // recommended rules of EN 1992 (variant 0): no limit
    EXPECT_DOUBLE_EQ(0.0, Get_RC_Xi_Limit(&set, 0.3));
    set.ec2 = 0;
    set.code = 0;
    EXPECT_DOUBLE_EQ(0.0, Get_RC_Xi_Limit(&set, 0.3));
}

TEST_F(RCMaterial, SteelTable) {
    EXPECT_DOUBLE_EQ(420.0, Get_RC_Steel_f_yk(1));
    EXPECT_DOUBLE_EQ(210000.0, Get_RC_Steel_E_s(1));
    EXPECT_DOUBLE_EQ(580.0, Get_RC_Steel_f_yk(RC_GRADE_COMBAR));
    EXPECT_DOUBLE_EQ(60000.0, Get_RC_Steel_E_s(RC_GRADE_COMBAR));
    // Indices without a table entry, above or below the range, give 0.
    EXPECT_DOUBLE_EQ(0.0, Get_RC_Steel_f_yk(13));
    EXPECT_DOUBLE_EQ(0.0, Get_RC_Steel_E_s(-1));
    double eps = 0;
    EXPECT_DOUBLE_EQ(540.0, Get_RC_Steel_f_tk(4, 500, &eps));
    EXPECT_DOUBLE_EQ(50.0, eps);
    EXPECT_DOUBLE_EQ(500.0, Get_RC_Steel_f_tk(2, 500, &eps));
    EXPECT_DOUBLE_EQ(5.0, eps);
    // Without a table entry the given f_yk comes back as the tensile strength.
    EXPECT_DOUBLE_EQ(123.0, Get_RC_Steel_f_tk(13, 123, &eps));
    // Starts at -1 and ends at 14, to cover indices beyond both ends of the table as well.
    for (int g = -1; g <= 14; g++)
        EXPECT_EQ(g == 4 || g == 8 || g == 10 ? 1 : 0, Is_RC_Steel_Ductile(g)) << g;
}

// Names carry a leading blank and use code page 850, where \x99 is Ö and \x84 is ä. An index past
// the end gives an empty text instead of a null pointer.
TEST_F(RCMaterial, NamesAndSmallEntries) {
    EXPECT_STREQ(" B15", Get_RC_Concrete_Name(0));
    EXPECT_STREQ(" C100/115", Get_RC_Concrete_Name(19));
    EXPECT_STREQ(" \x99-C30/37", Get_RC_Concrete_Name(24));
    EXPECT_STREQ(" frei", Get_RC_Concrete_Name(30));
    EXPECT_STREQ("", Get_RC_Concrete_Name(31));
    EXPECT_STREQ(" Gittertr\x84ger", Get_RC_Steel_Name(6, 0));
    EXPECT_STREQ(" frei", Get_RC_Steel_Name(13, 0));
    EXPECT_STREQ("Biegebemessung", Get_RC_Steel_Name(13, 1));
    EXPECT_STREQ("", Get_RC_Steel_Name(14, 0));

    // All results are six characters wide, so that the column of the print stays aligned. Negative
    // exponents and 100 stand for special cases and are shown as text.
    EXPECT_STREQ("  --- ", Format_RC_Exponent(-1));
    EXPECT_STREQ(" Block", Format_RC_Exponent(100));
    EXPECT_STREQ("  2.00", Format_RC_Exponent(2));
    EXPECT_STREQ("  1.44", Format_RC_Exponent(1.4374));

    EXPECT_DOUBLE_EQ(2.6749687014126984, Get_RC_Constant(0, 1));
    EXPECT_DOUBLE_EQ(2.5, Get_RC_Constant(1, 1));
    EXPECT_DOUBLE_EQ(3.0, Get_RC_Constant(1, 0));
    EXPECT_EQ(25, Calc_RC_Count(0, 0, 999));
    EXPECT_EQ(3, Calc_RC_Count(1, 1, 350));
}

// The golden file of the print holds five sets, one per branch. Regenerate it after a
// reviewed change with
//   STAHL_REGEN_GOLDEN=1 build/<dir>/material_test --gtest_filter='RCMaterial.Print*'
TEST_F(RCMaterial, PrintOfTheSets) {
    // The five sets are printed into one stream, so their order is part of the golden file.
    FILE *list = tmpfile();
    // DIN 1045-1: C30/37 with B500B, a lattice girder as the extra grade.
    Make_Set(9, 4);
    Prepare_RC_Material_Set(&set, 0);
    Print_RC_Material_Set(list, &set, RC_GRADE_LATTICE, 0, 0, 1, 9.0, 2);
    // EN 1992, lightweight, with the nonlinear columns and no legend.
    Make_Set(9, 8);
    set.ec2 = 1;
    // 1600 lies within the lightweight range of 800 to 2000, so the density stays as given.
    set.concretes[0].rho = 1600;
    Prepare_RC_Material_Set(&set, 1);
    Print_RC_Material_Set(list, &set, 4, 0, 1, 0, 9.5, 0);
    // ÖNORM: tau_d in place of alpha_cc.
    Make_Set(24, 12);
    set.oenorm = 1;
    Prepare_RC_Material_Set(&set, 0);
    Print_RC_Material_Set(list, &set, -1, 0, 0, 1, 9.0, 0);
    // DIN 1045 (7.88).
    Make_Set(1, 2);
    // Must follow Make_Set, which has just set the code to 1.
    set.code = 0;
    Prepare_RC_Material_Set(&set, 0);
    Print_RC_Material_Set(list, &set, 0, 1, 0, 1, 9.0, 0);
    // Two free layers and ComBAR GFK as the extra grade.
    Make_Set(RC_FREE_CLASS, RC_FREE_GRADE);
    set.concretes[0].f_ck = 32;
    // The second steel becomes free as well and therefore needs its own f_yk below; Make_Set had
    // given it grade 3.
    set.steels[1].grade_index = RC_FREE_GRADE;
    set.steels[0].f_yk = 450;
    set.steels[1].f_yk = 500;
    Prepare_RC_Material_Set(&set, 0);
    Print_RC_Material_Set(list, &set, RC_GRADE_COMBAR, 1, 0, 1, 9.0, 0);
    // A null stream only has to be accepted.
    Print_RC_Material_Set(nullptr, &set, 0, 0, 0, 1, 9.0, 0);
    // Read after the last print and before the stream is closed, because closing deletes the
    // temporary file.
    std::string text = Text_Of(list);
    fclose(list);

    test_files::Expect_Golden("rc_material_print.txt", text);
}

} // namespace
