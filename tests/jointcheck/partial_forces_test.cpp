/*
 * Runs the check of the joint's components against their partial internal forces and compares both
 * the stored utilisations and the German list text with hand values. The fixture supplies the
 * forces on side 0, and a test then sets just the resistances it needs, which decides the
 * components that take part. Run calls the check, and Listed captures its output when the text
 * matters. The utilisations stay in the result between runs, so tests that run the check again for
 * new values clear them first.
 */
#include "jointcheck/partial_forces.h"

#include <gtest/gtest.h>

#include "oli/result_marks.h"
#include "resistance/lever_arm.h"
#include "tests/jointcheck/panel_fixture.h"

namespace {

// Welded IPE 300 on an HE 300 B, one side: the column web shear is M_d/z with z = 289.3 mm.
class PartialForces : public panel_fixture::Panel_Test {
  protected:
    // The base SetUp must come first, since it creates the objects behind record and r. With z =
    // 289.3 mm the moment gives 100e6 / 289.3 = 345662 N of web shear, while both flange forces
    // are set directly to 300 kN.
    void SetUp() override {
        Panel_Test::SetUp();
        record->partial_forces = 1;
        r->M_d = 100e6; // V_c,w,Ed = 345.66 kN
        r->V_d = 60e3;
        r->N_bt = r->N_bc = 300e3;
    }
    // Components 1, 2, 3 and 19 with resistances.
    void Welded_Components() {
        // Kept out of SetUp so that other tests can start with no resistance at all and switch on
        // a single component.
        r->V_wp_Rd = 600e3;
        r->F_c_wc_Rd = 500e3;
        r->F_t_wc_Rd = 450e3;
        r->F_w_Rd_web = 300e3;
        r->F_w_Rd_tension = 400e3;
        r->F_w_Rd_compression = 400e3;
    }
    // Checks side 0; by default it writes no list and uses level 1.
    int Run(FILE *list = nullptr, int level = 1) {
        return Check_Partial_Forces(record.get(), 0, result.get(), list, level);
    }
};

TEST_F(PartialForces, WeldedSideChecksEachComponentAgainstItsForce) {
    Welded_Components();
    // Set to a nonzero value on purpose, so that the 0 expected after the run shows that the check
    // itself put it back.
    Lever_Arm_Approximation = 1;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 1)); });
    EXPECT_EQ(0, Lever_Arm_Approximation);
    EXPECT_TRUE(Contains(text, "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen")) << text;
    EXPECT_TRUE(Contains(text, "Schubkraft im Stützensteg")) << text;
    EXPECT_FALSE(Contains(text, "Zugkraft in den Schraubenreihen")) << text;
    EXPECT_FALSE(Contains(text, "Druckkraft")) << text;
    // Hand values: 345.66/600, 300/500, 300/450, 60/300, 300/400 twice.
    const char *lines[] = {
        "Gk 1╬r: ",
        "F╬\\Ed╬r = 345.7 kN  <  F╬\\Rd╬r = 600.0 kN  ê  U = 0.576",
        "Gk 2╬r: ",
        "F╬\\Ed╬r = 300.0 kN  <  F╬\\Rd╬r = 500.0 kN  ê  U = 0.600",
        "Gk 3╬r: ",
        "F╬\\Ed╬r = 300.0 kN  <  F╬\\Rd╬r = 450.0 kN  ê  U = 0.667",
        "Gk 19╬r: ╬tSteg:╬t",
        "F╬\\Ed╬r = 60.0 kN  <  F╬\\Rd╬r = 300.0 kN  ê  U = 0.200",
        "╬tZugflansch:╬t",
        "╬tDruckflansch:╬t",
        "F╬\\Ed╬r = 300.0 kN  <  F╬\\Rd╬r = 400.0 kN  ê  U = 0.750",
        " = |V╬\\c,w,Ed╬r| = 345.66 kN",
        "Ausnutzung Teilschnittgrößen U╬\\Gk╬r = 0.750",
    };
    // Every entry is searched for on its own, so the order of the array isn't part of the
    // expectation.
    for (const char *line : lines)
        EXPECT_TRUE(Contains(text, line)) << line << "\n" << text;
    // Component 4 was given no resistance, so it must not appear.
    EXPECT_FALSE(Contains(text, "Gk 4╬r")) << text;
    // The largest of 0.576, 0.600, 0.667, 0.200 and 0.750 governs; as side and load case started
    // at zero, both take the same value.
    EXPECT_NEAR(0.75, r->U_Gk, 1e-12);
    EXPECT_NEAR(0.75, r->U, 1e-12);
    EXPECT_NEAR(0.75, result->U_max, 1e-12);
    // The same values without a list.
    r->U_Gk = r->U = result->U_max = 0.0;
    // The cleared values must be filled again by this run alone, which shows that the calculation
    // doesn't depend on a list or on the level.
    EXPECT_EQ(0, Run(nullptr, 2));
    EXPECT_NEAR(0.75, r->U_Gk, 1e-12);
}

TEST_F(PartialForces, JustAboveOneIsOne) {
    // The ratio is 300e3 / (300e3 / 1.0005) = 1.0005, slightly over the limit. The stored value
    // must be exactly 1.0, hence the comparison without tolerance, and the list must show the
    // matching sign and the ok mark.
    r->F_c_wc_Rd = 300e3 / 1.0005;
    std::string text = Listed([&](FILE *list) { Run(list, 1); });
    EXPECT_EQ(1.0, r->U_Gk);
    EXPECT_TRUE(Contains(text, std::string("U = 1.000  ") + Get_Comparison_Sign(1.0, 1.0) +
                                   "  1  " + Get_Ok_Mark()))
        << text;
}

// Force and resistance still appear at level 0, but the derivation of the resistance and the shear
// force text are left out.
TEST_F(PartialForces, LevelZeroWritesOnlyTheComparison) {
    r->F_c_wc_Rd = 500e3;
    std::string text = Listed([&](FILE *list) { Run(list, 0); });
    EXPECT_TRUE(Contains(text, "Gk 2╬r: ╬tF╬\\Ed╬r = 300.0 kN  <  F╬\\Rd╬r = 500.0 kN")) << text;
    EXPECT_FALSE(Contains(text, "F╬\\c,w,Rd╬r")) << text;
    EXPECT_FALSE(Contains(text, "Schubkraft")) << text;
}

TEST_F(PartialForces, NoForceNoCheck) {
    r->F_c_wc_Rd = 500e3;
    // The resistance stays, so the component is still listed, but without a force it gets the note
    // that there is no check, and neither a utilisation nor the summary follows.
    r->N_bc = 0.0;
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 1)); });
    EXPECT_TRUE(Contains(text, "╬Hkein Nachweis")) << text;
    EXPECT_EQ(0.0, r->U_Gk);
    EXPECT_FALSE(Contains(text, "Ausnutzung Teilschnittgrößen")) << text;
}

// With a force of 300e3 N the three cases give 1.5e6, 0.6 and 3e-7. Only the middle one may bring
// the summary line; absurdly large and vanishing ratios leave it out.
TEST_F(PartialForces, SummaryOnlyForMeaningfulUtilisations) {
    struct Case {
        double F_Rd;
        bool summary;
    } cases[] = {{0.2, false}, {500e3, true}, {1e12, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.F_Rd);
        // Cleared for each case, or the 1.5e6 of the first would remain as the maximum in the
        // later ones.
        r->U_Gk = r->U = result->U_max = 0.0;
        r->F_c_wc_Rd = c.F_Rd;
        std::string text = Listed([&](FILE *list) { Run(list, 1); });
        EXPECT_EQ(c.summary, Contains(text, "Ausnutzung Teilschnittgrößen")) << text;
    }
}

// Forces are present but every resistance is still zero: not even a heading is written, and the
// return code is 0.
TEST_F(PartialForces, NothingResistantWritesNothing) {
    std::string text = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 2)); });
    EXPECT_EQ("", text);
    EXPECT_EQ(0.0, r->U_Gk);
}

TEST_F(PartialForces, CompressionJointNamesNoBoltRowReference) {
    // The welded joint above lists no compression force text; with an end plate it is expected in
    // both load states.
    s->connection_type = CONNECTION_END_PLATE;
    s->end_plate = panel_fixture::Plate(20, 150, 380);
    r->F_c_wc_Rd = 500e3;
    for (int state : {0, 1}) {
        r->load_state = state;
        std::string text = Listed([&](FILE *list) { Run(list, 1); });
        EXPECT_TRUE(Contains(text, "Druckkraft")) << text;
        // State 0 relates the compression force to the tension in the bolt rows; state 1 must drop
        // that reference and keep the force itself.
        EXPECT_EQ(state != 1,
                  Contains(text, "Druckkraft bezogen auf die Zugkraft in den Schraubenreihen:"))
            << text;
    }
}

} // namespace
