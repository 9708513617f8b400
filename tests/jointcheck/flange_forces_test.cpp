#include "jointcheck/flange_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fastener/fastener.h"
#include "resistance/component_method.h"
#include "tests/jointcheck/force_fixture.h"

namespace {

using force_fixture::Joint;
using force_fixture::Listing;

// End-plate side with one tension row: beam 320 mm, flanges 20 mm, z_s 160 mm, t_p 20 mm,
// row 10 mm below the plate top without projection: z = 320 - 10 - 10 = 300 mm and
// z_bu = z_bo = 150 mm.
class FlangeForces : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Process_State();
        j.End_Plate(0, 1, 10.0, 0.0, 0.0, 0.0);
        j.Side(0).end_plate.t = 20.0;
        r = &j.Result(0, 0);
        force_fixture::Set_Profile(&r->member.joint_profile, 320.0, 150.0, 10.0, 20.0);
        r->member.profile = r->member.joint_profile;
        r->edge_dist_top = 10.0;
        r->n_rows_tension = r->n_rows_t = 1;
    }
    double Tension(FILE *list = nullptr) {
        return Calc_Tension_Flange_Force(&j->geometry, 0, r, list, 1);
    }
    double Compression(FILE *list = nullptr) {
        return Calc_Compression_Flange_Force(&j->geometry, 0, r, list, 1);
    }
    Joint j;
    Side_Result *r = nullptr;
};

TEST_F(FlangeForces, FlangeForcesWithTheLeverArmOfAnEndPlate) {
    struct {
        double N, M;     // kN, kNm
        double N_t, N_c; // kN
    } cases[] = {
        {0, 60, 200, 200},
        {400, 60, 0, 400}, // (60 - 400 * 0.15) / 0.3 = 0: the design forces' N_b,t (0)
        {500, 60, -50, 450},
        {-200, 0, 100, -100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.N);
        r->N_d = c.N * 1e3;
        r->M_d = c.M * 1e6;
        EXPECT_NEAR(c.N_t * 1e3, Tension(), 1e-6);
        EXPECT_NEAR(c.N_c * 1e3, Compression(), 1e-6);
    }
    r->N_d = 500e3;
    r->M_d = 60e6;
    const std::string text = Listing([&](FILE *f) { Tension(f); });
    EXPECT_NE(std::string::npos, text.find(") / z = -50.00 kN,  z = z╬\\eq╬r = 300.0 mm,  "
                                           "z╬\\bu╬r = 150.0 mm ╬t< 0 (nicht relevant)"))
        << text;
}

TEST_F(FlangeForces, WithoutLeverArmTheAxialForceAlone) {
    r->member.joint_profile = Profile_Record{};
    r->load_state = 1;
    r->N_d = 100e3;
    r->M_d = 10e6;
    EXPECT_NEAR(-100e3, Tension(), 1e-6);
    EXPECT_NEAR(100e3, Compression(), 1e-6);
}

TEST_F(FlangeForces, WeldedSideTakesTheDesignFlangeForceAlongTheFlange) {
    j.Side(0).connection_type = CONNECTION_WELDED;
    r->member.inclined = 1;
    r->member.alpha_b = 10.0;
    r->N_bt = 100e3;
    r->N_bc = 80e3;
    r->M_d = 60e6;
    std::string text = Listing([&](FILE *f) {
        EXPECT_NEAR(100e3 * std::cos(10.0 * M_PI / 180.0), Tension(f), 1e-6);
        EXPECT_NEAR(80e3 * std::cos(10.0 * M_PI / 180.0), Compression(f), 1e-6);
    });
    EXPECT_EQ("", text);
}

class GoverningResistance : public FlangeForces {
  protected:
    double Select(int component, int zone, FILE *list = nullptr, int print = 0) {
        return Select_Governing_Flange_Resistance(component, zone, &j->geometry, 0, r, list, print);
    }
    // Two tension rows 100 mm apart with a 60 mm projection and the first row 30 mm below
    // the plate top: z = 320 + 60 - 30 - 100/2 - 10 = 290 mm.
    void Two_Rows() {
        r->flange_offset_top = 60.0;
        r->edge_dist_top = 30.0;
        r->row_pitch[0] = 100.0;
        r->n_rows_tension = r->n_rows_t = 2;
        r->h_r[0] = 250.0;
        r->h_r[1] = 150.0;
        r->h_r[2] = 50.0;
    }
};

TEST_F(GoverningResistance, BoltCapOfTwoAndFourBoltRows) {
    Two_Rows();
    r->F_t_Rd_bolts = 352.8e3;
    r->row_bolts[0] = r->row_bolts[1] = 2;
    EXPECT_NEAR(2 * 0.95 * 352.8e3, Select(10, 0), 1e-6);
    j.Side(0).bolts_per_row = 4;
    r->row_bolts[0] = r->row_bolts[1] = 4;
    EXPECT_NEAR(2 * 352.8e3, Select(10, 0), 1e-6);
}

TEST_F(GoverningResistance, GroupLimitsTheSumOfItsRows) {
    Two_Rows();
    r->F_t_ep_Rd_row[0] = 200e3;
    r->F_t_ep_Rd_row[1] = 150e3;
    // Single rows: (200 * 250 + 150 * 150) / 290.
    EXPECT_NEAR((200e3 * 250 + 150e3 * 150) / 290.0, Select(5, 0), 1e-6);
    r->F_t_ep_Rd = 300e3;
    r->row_in_plate_group[0] = r->row_in_plate_group[1] = 1;
    // The group of 300 kN leaves the second row 100 kN.
    std::string text;
    text = Listing([&](FILE *f) {
        EXPECT_NEAR((200e3 * 250 + 100e3 * 150) / 290.0, Select(5, 0, f, 1), 1e-6);
    });
    EXPECT_NE(std::string::npos, text.find("Gruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):"))
        << text;
    EXPECT_NE(std::string::npos, text.find("(▓F╬\\Rd,i╬r = 300.0 kN): F╬\\Rd,2╬r = 100.00 kN"))
        << text;
}

// A beam-web row outside the group counts once; adding it a second time would overstate
// the resistance.
TEST_F(GoverningResistance, BeamWebRowOutsideTheGroupCountsOnce) {
    Two_Rows();
    r->n_rows_tension = r->n_rows_t = 3;
    r->n_rows_active = 2; // keeps z = 290 mm
    r->F_t_wb_Rd_row[0] = 200e3;
    r->F_t_wb_Rd_row[1] = 150e3;
    r->F_t_wb_Rd_row[2] = 120e3;
    r->F_t_wb_Rd = 300e3;
    r->row_in_plate_group[0] = r->row_in_plate_group[1] = 1;
    EXPECT_NEAR((200e3 * 250 + 100e3 * 150 + 120e3 * 50) / 290.0, Select(8, 0), 1e-6);
}

TEST_F(GoverningResistance, BoltsInShear) {
    j.Side(0).bolt_rows = 3;
    r->n_shear_rows = 2;
    r->F_v_Rd_bolts = 200e3;
    r->row_bolts_shear[1] = r->row_bolts_shear[2] = 2;
    EXPECT_NEAR(200e3, Select(11, 0), 1e-6);
    j->geometry.shear_all_rows = 1;
    j.Side(0).side_switch_52 = 2;
    EXPECT_NEAR((1.0 - 1.0 / 1.4) * 200e3, Select(11, 0), 1e-6);
}

TEST_F(GoverningResistance, ComponentsAndZonesWithoutAValue) {
    r->V_wp_Rd = r->F_c_wc_Rd = r->F_t_cleat_Rd = r->F_c_fb_Rd = 1e5;
    EXPECT_NEAR(1e5, Select(1, 0), 1e-9);
    for (int n : {13, 14, 16, 17, 18, 21})
        EXPECT_EQ(0.0, Select(n, 0)) << n;
    EXPECT_EQ(0.0, Select(1, 1));
    EXPECT_EQ(0.0, Select(2, 2));
    // Flange cleats without bolt rows at the beam flange: zone 1 of component 12 has no value.
    j.Side(0).connection_type = CONNECTION_FLANGE_CLEATS;
    j.Side(0).cleat_rows = 0;
    r->F_b_Rd_beam_rows = 1e5;
    EXPECT_EQ(0.0, Select(12, 1));
    j.Side(0).cleat_rows = 2;
    EXPECT_NEAR(1e5, Select(12, 1), 1e-9);
}

// Flange cleats with a thin beam flange: the flange force is carried by both rows at the beam
// flange, each bearing on the 8 mm flange (8 < 10 mm leg). HV M20 10.9 (d_0 = 22), S235,
// k_1 = 2.5 (e_2 = 40, p_2 = 160 - 80 = 80 mm; the 150 mm flange: e_2 = 35). Row at the column
// flange on the 10 mm leg with e_1 = 40: 2 x 2.5 x 40/66 x 360 x 20 x 10 / 1.25 = 174.55 kN.
// Rows at the beam flange: the beam's end (at the column face) lies 120 - 30 - 70 = 20 mm from
// the row next to it, alpha_b = min(20/66, 70/66 - 1/4): 2 x 2.5 x 20/66 x 360 x 20 x 8 / 1.25
// = 69.82 kN (the leg: 2 x 2.5 x 30/66 x 5760 x 10 = 130.91 kN), both together 139.64 kN.
TEST_F(GoverningResistance, CleatRowsAtTheBeamFlangeCarryTheFlangeForceTogether) {
    Beam_Side_Data &b = j.Side(0);
    b.connection_type = CONNECTION_FLANGE_CLEATS;
    b.bolts_per_row = 2;
    b.bolt_rows = 1;
    b.cleat_rows = 2;
    b.b_a = 160.0;
    b.e_2 = 40.0;
    b.e_o = 40.0;
    b.e_t = 30.0;
    b.p_t = 70.0;
    Set_Default_Fastener(&b.fastener);
    force_fixture::Set_Profile(&b.cleat_angle, 120.0, 120.0, 10.0, 10.0);
    b.cleat_angle.type = 3;
    j->factors.gamma_M2 = 1.25;
    r->member.joint_profile.t_fo = r->member.joint_profile.t_fu = 8.0;
    r->n_shear_rows = 1;
    ASSERT_EQ(0, Calc_Basic_Components(12, j.get(), 0, j.Work(), nullptr, 2, 0));
    EXPECT_NEAR(174.545e3, Select(12, 0), 1.0);
    EXPECT_NEAR(139.636e3, Select(12, 1), 2.0);
    EXPECT_NEAR(139.636e3, Select(12, 2), 2.0);
    const std::string text = Listing([&](FILE *f) { Select(12, 2, f); });
    EXPECT_NE(std::string::npos, text.find("F╬\\Rd╬r = ▓F╬\\b,Rd╬r = 139.6 kN")) << text;
}

} // namespace
