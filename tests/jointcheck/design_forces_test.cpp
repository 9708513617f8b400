/*
 * Checks how the forces entered for a load case become the design forces, flange forces and bolt
 * row data of one connection side. A test builds a Joint, enters geometry and forces, runs the
 * fixture's Calc and reads the side result or the captured listing. Forces go in as kN and kNm and
 * come out as N and Nmm, with axial compression positive. The calculation also writes into the
 * joint's input data, such as partial_forces and side_switch_52, so every table case starts from a
 * fresh Joint.
 */
#include "jointcheck/design_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "jointcheck/cut_forces.h"
#include "jointcheck/side_preparation.h"
#include "tests/jointcheck/force_fixture.h"

namespace {

using force_fixture::Joint;
using force_fixture::Listing;

// Resets the process state before each test, so that no test depends on what an earlier one left
// behind.
class DesignForces : public ::testing::Test {
  protected:
    void SetUp() override { test_support::Reset_Process_State(); }
    // Right side, load case 0, after the side preparation.
    int Calc(Joint &j, int side = 0, FILE *list = nullptr, int detail = 1) {
        // The preparation has to run first: the design force calculation takes the first entry of
        // the same work array.
        Prepare_Side_Load_Cases(j.get(), j.Work());
        return Calc_Design_Forces(j.get(), &j.Work()[0], 0, side, list, detail, 0, 0, 1);
    }
};

TEST_F(DesignForces, FlangeForcesAndLoadStateOfAWeldedSide) {
    // z_b = 300 - 10 - 10 = 280 mm, z_bo = z_bu = 140 mm. Partial forces are on so that the
    // 5 % rule leaves the axial case alone.
    struct {
        double N, M, V;    // kN, kNm
        double N_bt, N_bc; // kN
        // 0 stands for bending, 1 for axial compression, 2 for axial tension.
        int state;
    } cases[] = {
        {0, 100, 50, 100e3 / 280.0, 100e3 / 280.0, 0}, // 357.14 kN
        {500, 0, 0, -250, 250, 1},
        {-500, 0, 0, 250, -250, 2},
    };
    // With equal lever arms the axial force splits in half and the moment acts as a couple: N_bt =
    // M / z_b - N * 140 / 280. For N = 500 kN and M = 0 this gives -250 kN, so the tension flange
    // force turns negative, while N_bc becomes +250 kN.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.N);
        Joint j;
        j->partial_forces = 1;
        j.Set(0, N_b1, c.N);
        j.Set(0, M_b1, c.M);
        j.Set(0, V_b1, c.V);
        ASSERT_EQ(0, Calc(j));
        const Side_Result &r = j.Result(0, 0);
        EXPECT_NEAR(c.N_bt * 1e3, r.N_bt, 1e-3);
        EXPECT_NEAR(c.N_bc * 1e3, r.N_bc, 1e-3);
        // The flanges take no shear at all here; the web carries the whole V_d.
        EXPECT_EQ(0.0, r.V_bt);
        EXPECT_EQ(0.0, r.V_bc);
        EXPECT_DOUBLE_EQ(r.V_d, r.V_bw);
        EXPECT_EQ(c.state, r.load_state);
    }
}

TEST_F(DesignForces, MomentAtTheFaceOfEndPlateAndCleats) {
    Joint j;
    j.End_Plate(0, 3, 50.0, 90.0, 0.0, 0.0);
    j.Side(0).end_plate.t = 20.0;
    j->partial_forces = 1;
    j.Set(0, M_b1, 50.0);
    j.Set(0, V_b1, 100.0);
    ASSERT_EQ(0, Calc(j));
    // 50 - 100 kN * 0.02 m
    EXPECT_NEAR(48e6, j.Result(0, 0).M_d_face, 1e-3);

    // For flange cleats the lever arm of the shear is g_a in place of the plate thickness: 50 -
    // 100 * 0.01 = 49 kNm.
    Joint c;
    c.Side(0).connection_type = CONNECTION_FLANGE_CLEATS;
    c.Side(0).g_a = 10.0;
    c->partial_forces = 1;
    c.Set(0, M_b1, 50.0);
    c.Set(0, V_b1, 100.0);
    ASSERT_EQ(0, Calc(c));
    EXPECT_NEAR(49e6, c.Result(0, 0).M_d_face, 1e-3);
}

TEST_F(DesignForces, FivePerCentRuleSwitchesOnlyAboveTheLimit) {
    // A = 2 * 150 * 20 + 260 * 10 = 8600 mm2, N_pl,Rd = 8600 * 235 = 2021 kN, 5 % = 101.05 kN.
    const double limit_kN = 0.05 * 8600.0 * 235.0 / 1000.0;
    // The comparison is strict and uses the absolute value. Exactly 5 % in either direction
    // changes nothing, while 0.002 N more already switches.
    struct {
        double N_kN;
        int switched;
    } cases[] = {{limit_kN, 0}, {limit_kN + 0.000002, 1}, {-limit_kN, 0}, {-2 * limit_kN, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.N_kN);
        Joint j;
        j->switch_12 = 1;
        j->partial_forces = 0;
        j->manual_components = 0;
        j.Set(0, N_b1, c.N_kN);
        j.Set(0, M_b1, 10.0);
        ASSERT_EQ(0, Calc(j));
        // The rule changes the joint record itself: it sets partial_forces and clears switch_12
        // together, and below the limit both keep their values.
        EXPECT_EQ(c.switched, j->partial_forces);
        EXPECT_EQ(c.switched ? 0 : 1, j->switch_12);
    }
    Joint j;
    j->switch_12 = 1;
    j->options.print_design_values = 1;
    j.Set(0, N_b1, 2 * limit_kN);
    const std::string text = Listing([&](FILE *f) { Calc(j, 0, f, 2); });
    EXPECT_NE(std::string::npos, text.find("Nachweis mit Teilschnittgrößen")) << text;
    EXPECT_NE(std::string::npos, text.find("|N╬\\b,Ed╬r| = 202.10 kN")) << text;
}

TEST_F(DesignForces, MirroredTwoSidedJointTurnsMomentsAndShearsButNotAxialForce) {
    Joint j;
    j->geometry.sides = JOINT_SIDE_BOTH;
    j->partial_forces = 1;
    j.Set(0, N_b1, 10.0);
    j.Set(0, M_b1, -40.0);
    j.Set(0, V_b1, 5.0);
    j.Set(0, N_b2, 3.0);
    j.Set(0, M_b2, 7.0);
    j.Set(0, V_b2, 2.0);
    j.Set(0, N_c1, 100.0);
    j.Set(0, M_c1, 30.0);
    j.Set(0, V_c1, 8.0);
    j.Set(0, N_c2, 60.0);
    j.Set(0, M_c2, 11.0);
    j.Set(0, V_c2, 4.0);
    j->options.print_design_values = 1;
    // ASSERT_EQ inside the lambda leaves only the lambda, so the expectations after it still run
    // if the calculation fails.
    std::string text = Listing([&](FILE *f) { ASSERT_EQ(0, Calc(j, 0, f, 2)); });
    const Side_Result &r = j.Result(0, 0);
    // The negative moment of beam 1 triggers the mirroring. Everything below holds only for a
    // mirrored result, hence the assertion.
    ASSERT_EQ(1, r.mirrored);
    EXPECT_NEAR(10e3, r.N_d, 1e-6);
    EXPECT_NEAR(40e6, r.M_d, 1e-3);
    EXPECT_NEAR(-5e3, r.V_d, 1e-6);
    EXPECT_NEAR(3e3, r.N_d2, 1e-6);
    EXPECT_NEAR(-7e6, r.M_d2, 1e-3);
    EXPECT_NEAR(-2e3, r.V_d2, 1e-6);
    // The two column cuts change places.
    EXPECT_NEAR(60e3, r.N_c, 1e-6);
    // The column values are exchanged without a change of sign, unlike the moments and shears of
    // the beams.
    EXPECT_NEAR(11e6, r.M_c, 1e-3);
    EXPECT_NEAR(4e3, r.V_c, 1e-6);
    EXPECT_NEAR(100e3, r.N_c2, 1e-6);
    EXPECT_NEAR(30e6, r.M_c2, 1e-3);
    EXPECT_NEAR(8e3, r.V_c2, 1e-6);
    EXPECT_NE(std::string::npos, text.find("negatives Biegemoment M╬\\d╬r  ê  ")) << text;
    EXPECT_NE(std::string::npos, text.find("Modell wird gespiegelt")) << text;
}

TEST_F(DesignForces, CompressionJointDropsRowsBelowTheCentreOfCompression) {
    Joint j;
    // Rows at 50, 140, 230, 320 mm below the plate top; plate 340 mm, no projections. The row
    // at 320 mm lies below the bottom flange centre at 290 mm.
    j.End_Plate(0, 4, 50.0, 90.0, 0.0, 40.0);
    j->partial_forces = 1;
    j->options.print_design_values = 1;
    j.Set(0, N_b1, 500.0);
    std::string text = Listing([&](FILE *f) { ASSERT_EQ(0, Calc(j, 0, f, 1)); });
    const Side_Result &r = j.Result(0, 0);
    EXPECT_EQ(1, r.load_state);
    EXPECT_EQ(3, r.n_rows_t);
    // A dropped row keeps its index but loses its lever arm, and the pitch leading to it is
    // cleared as well. Rows 0 to 2 remain.
    EXPECT_EQ(0.0, r.h_r[3]);
    EXPECT_EQ(0.0, r.row_pitch[2]);
    EXPECT_NE(std::string::npos,
              text.find("Druck mit Biegung: Schraubenreihen unterhalb des Druckpunkts werden "
                        "ignoriert"))
        << text;
}

TEST_F(DesignForces, TensionKeepsFourBoltsOnlyInTheOuterRowPairs) {
    Joint j;
    // Six rows, two in each projection (plate 300 + 2 * 100 mm, e_o = e_u = 30 mm).
    j.End_Plate(0, 6, 30.0, 88.0, 100.0, 100.0);
    Beam_Side_Data &b = j.Side(0);
    b.bolts_per_row = 4;
    // The bolt count is held per side and per row, so both are set to four before the calculation
    // reduces the inner rows in the result.
    for (int i = 0; i < 6; i++)
        b.bolts_in_row[i] = 4;
    j->partial_forces = 1;
    j.Set(0, N_b1, -400.0);
    ASSERT_EQ(0, Calc(j));
    const Side_Result &r = j.Result(0, 0);
    ASSERT_EQ(2, r.load_state);
    const int bolts[6] = {4, 4, 2, 2, 4, 4};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(bolts[i], r.row_bolts[i]) << i;
    // Indexes 2 and 3 are the middle rows of the six; these are the ones reduced to two bolts.
    EXPECT_EQ(1, r.row_inner[2]);
    EXPECT_EQ(1, r.row_inner[3]);
    // This is read from the side's input data, which the calculation has updated through the
    // joint, not from the result.
    EXPECT_EQ(2, b.side_switch_52); // not every row keeps four bolts
}

TEST_F(DesignForces, CoverPlateSpliceHandsItsForcesToTheLeftBlock) {
    Joint j;
    j->geometry.kind = JOINT_KIND_BEAM_SPLICE;
    j.Side(0).connection_type = CONNECTION_COVER_PLATES;
    j->geometry.height_offset = 10.0; // equal profiles: the system lines 10 mm apart
    j->options.print_design_values = 1;
    j.Set(0, N_b1, 100.0);
    j.Set(0, M_b1, 20.0);
    j.Set(0, V_b1, 30.0);
    std::string text = Listing([&](FILE *f) { ASSERT_EQ(0, Calc(j, 0, f, 2)); });
    // Calc ran for side 0, yet the forces are read from the block of side 1. The offset adds N *
    // 10 mm to the moment: 20 + 100 * 0.01 = 21 kNm.
    const Side_Result &left = j.Result(0, 1);
    EXPECT_NEAR(100e3, left.N_d, 1e-6);
    EXPECT_NEAR(30e3, left.V_d, 1e-6);
    EXPECT_NEAR(20e6 + 100e3 * 10.0, left.M_d, 1e-3);
    EXPECT_EQ("", text);
}

TEST_F(DesignForces, ElasticTensionZone) {
    // Rows at h_r = 240, 150, 60 mm above the bottom flange centre.
    struct {
        const char *name;
        double N, M;
        int result, rows;
    } cases[] = {
        // Pure bending: zero line at mid-depth (x_0 = 140 mm): rows 1 and 2.
        {"bending", 0, 100, 0, 2},
        // Pure axial force gives no stress gradient: the rows stay, no division by zero.
        {"axial", 300, 0, 0, 3},
        // A large compression with a small moment puts the zero line above every row.
        {"compression", 2000, 5, 1, 0},
    };
    // Row lever arms are 290 mm less the row position, so 50, 140 and 230 mm give 240, 150 and 60
    // mm. In bending only the first two exceed 140 mm and count as tension rows.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Joint j;
        j.End_Plate(0, 3, 50.0, 90.0, 0.0, 40.0);
        j->geometry.tension_bolts_elastic = 1;
        j->partial_forces = 1;
        j.Set(0, N_b1, c.N);
        j.Set(0, M_b1, c.M);
        // A return value of 1 is the expected outcome when no row is left in tension, so this does
        // not stop the case and the result is still examined.
        EXPECT_EQ(c.result, Calc(j));
        const Side_Result &r = j.Result(0, 0);
        EXPECT_EQ(c.rows, r.n_rows_t);
        // The flange forces must stay finite even with a zero moment or without any tension row.
        EXPECT_TRUE(std::isfinite(r.N_bt) && std::isfinite(r.N_bc));
    }
}

} // namespace
