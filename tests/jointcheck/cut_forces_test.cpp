#include "jointcheck/cut_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/jointcheck/force_fixture.h"

namespace {

using force_fixture::Joint;
using force_fixture::Listing;

class CutForces : public ::testing::Test {
  protected:
    void SetUp() override { test_support::Reset_Process_State(); }
    const Cut_Forces &Calc(Joint &j, int side, FILE *list = nullptr, int detail = 0,
                           int intermediate = 0) {
        Clear_Cut_Forces(&Cut_Forces_Result);
        Calc_Forces_At_Cut(j.get(), 0, side, list, detail, 0, intermediate, 1);
        return Cut_Forces_Result;
    }
};

// Expected design forces in kN and kNm, worked by hand from the transformation rules.
struct Case {
    const char *name;
    int load_kind;
    int sides;
    int side;
    double N_d, M_d, V_d;
};

TEST_F(CutForces, DesignForcesOfEachLoadKindAndSide) {
    // Beam 1 carries N 10 kN, M 20 kNm, V 5 kN; beam 2 the same values. Column axis to the
    // connection plane e1 = h_c - z_c = 150 mm, alpha = 0.
    const Case cases[] = {
        // Perpendicular to the connection plane: taken as they stand.
        {"perpendicular right", LOAD_KIND_FACE_EC3, JOINT_SIDE_RIGHT, 0, 10, 20, 5},
        // Node forces: statics signs turned (N, M), then M - e1 V = -20 - 0.15 * 5.
        {"node right", LOAD_KIND_NODE, JOINT_SIDE_RIGHT, 0, -10, -20.75, 5},
        // Left side of a two-sided joint: beam 2's values, the shear of kind 0 keeps its sign.
        {"connection EC3 signs, left", LOAD_KIND_FACE_SYSTEM, JOINT_SIDE_BOTH, 1, 10, 20, 5},
        // Kind 4 turns N, M and, on the left side, the shear as well.
        {"connection statics signs, left", LOAD_KIND_FACE_SYSTEM_STATIC, JOINT_SIDE_BOTH, 1, -10,
         -20, -5},
        // Node forces, left: V = -5, N and M turned, M - e1 V = -20 + 0.75.
        {"node left", LOAD_KIND_NODE, JOINT_SIDE_BOTH, 1, -10, -19.25, -5},
        // No forces at all.
        {"resistances only", LOAD_KIND_RESISTANCES_ONLY, JOINT_SIDE_RIGHT, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Joint j;
        j->geometry.sides = c.sides;
        j.Loads(c.load_kind, 1);
        if (c.load_kind != LOAD_KIND_RESISTANCES_ONLY) {
            for (int beam : {0, 3}) {
                j.Set(0, beam + 0, 10.0);
                j.Set(0, beam + 1, 20.0);
                j.Set(0, beam + 2, 5.0);
            }
        }
        const Cut_Forces &f = Calc(j, c.side);
        EXPECT_NEAR(c.N_d * 1e3, f.N_d, 1e-6);
        EXPECT_NEAR(c.M_d * 1e6, f.M_d, 1e-3);
        EXPECT_NEAR(c.V_d * 1e3, f.V_d, 1e-6);
    }
}

TEST_F(CutForces, PerpendicularForcesWriteNoTransformation) {
    Joint j;
    j.Set(0, N_b1, 10.0);
    j.Set(0, M_b1, 20.0);
    j.Set(0, V_b1, 5.0);
    const std::string text = Listing([&](FILE *f) { Calc(j, 0, f, 2, 1); });
    EXPECT_EQ(std::string::npos, text.find("Transformation")) << text;
    EXPECT_NE(std::string::npos, text.find("Anschnitt Träger")) << text;
    EXPECT_NE(std::string::npos,
              text.find("N╬\\d╬r = 10.00 kN,  M╬\\d╬r = 20.00 kNm,  V╬\\d╬r = 5.00 kN"))
        << text;
    // Node forces write every step at result detail 2 with the intermediate results.
    j.Loads(LOAD_KIND_NODE, 1);
    j.Set(0, N_b1, 10.0);
    const std::string node = Listing([&](FILE *f) { Calc(j, 0, f, 2, 1); });
    EXPECT_NE(std::string::npos, node.find("Transformation Statik-KoS -> EC3-KoS")) << node;
    EXPECT_NE(std::string::npos, node.find("Vorzeichendefinition der Statik")) << node;
}

TEST_F(CutForces, UpperColumnFromTheEquilibriumOfAOneSidedJoint) {
    Joint j;
    j->switch_28 = 1; // missing column forces from the equilibrium
    j.Set(0, N_b1, 10.0);
    j.Set(0, M_b1, 20.0);
    j.Set(0, V_b1, 5.0);
    j.Set(0, N_c1, 100.0);
    j.Set(0, M_c1, 30.0);
    j.Set(0, V_c1, 8.0);
    // Whatever the record holds for the upper column is replaced.
    j.Set(0, N_c2, 999.0);
    j.Set(0, M_c2, 999.0);
    j.Set(0, V_c2, 999.0);
    const Cut_Forces &f = Calc(j, 0);
    // e1 = 150, e6 = 250, e3 = e6 + 25 - z_s 150 = 125 mm.
    EXPECT_NEAR(8e3, f.V_c, 1e-6);
    EXPECT_NEAR(100e3 - 5e3, f.N_c2, 1e-6);
    EXPECT_NEAR(10e3 - 8e3, f.V_c2, 1e-6);
    // 30 + 8 * 0.25 - 20 - 5 * 0.15 - 10 * 0.125 = 10 kNm
    EXPECT_NEAR(10e6, f.M_c2, 1e-3);
    const std::string text = Listing([&](FILE *l) { Calc(j, 0, l, 1); });
    EXPECT_NE(std::string::npos,
              text.find("Berechnung der Schnittgrößen am Anschnitt Stütze (oben)"))
        << text;
}

TEST_F(CutForces, FrameCornerDerivesTheLowerColumnFromTheBeam) {
    Joint j;
    j->geometry.kind = JOINT_KIND_FRAME_CORNER;
    j.Set(0, N_b1, 10.0);
    j.Set(0, M_b1, 20.0);
    j.Set(0, V_b1, 5.0);
    j.Set(0, N_c1, 777.0);
    j.Set(0, M_c1, 777.0);
    const Cut_Forces &f = Calc(j, 0);
    EXPECT_NEAR(5e3, f.N_c, 1e-6);
    EXPECT_NEAR(10e3, f.V_c, 1e-6);
    // e1 V_d + M_d - e3 N_d = 0.75 + 20 - 1.25 kNm
    EXPECT_NEAR(19.5e6, f.M_c, 1e-3);
    const std::string text = Listing([&](FILE *l) { Calc(j, 0, l, 1); });
    EXPECT_NE(std::string::npos, text.find("Anschnitt Stütze (unten, berechnet)")) << text;
    EXPECT_EQ(std::string::npos, text.find("777")) << text;
}

TEST_F(CutForces, SmallValuesAreNeverPrinted) {
    Joint j;
    j.Set(0, N_b1, 0.000001); // 0.001 N
    j.Set(0, M_b1, 20.0);
    const std::string text = Listing([&](FILE *l) { Calc(j, 0, l, 1); });
    EXPECT_EQ(std::string::npos, text.find("N╬\\d╬r")) << text;
    EXPECT_NE(std::string::npos, text.find("M╬\\d╬r = 20.00 kNm")) << text;
    // An all-zero record prints nothing of the result lines.
    Joint zero;
    const std::string none = Listing([&](FILE *l) { Calc(zero, 0, l, 1); });
    EXPECT_EQ(std::string::npos, none.find("Schnittgrößen senkrecht")) << none;
}

} // namespace

namespace {

TEST_F(CutForces, HaunchCutOfAHaunchedBeam) {
    Joint j;
    j->haunch_check = 1;
    Beam_Member_Data &m = j.Side(0).member;
    m.haunched = 1;
    m.alpha_b = 0.0;
    m.alpha_v = 10.0;
    m.section_angle = 5.0;
    m.L_v = 1000.0;
    m.t_f_v = 20.0;
    j.Set(0, M_b1, 100.0);
    j.Set(0, V_b1, 50.0);
    const Cut_Forces &f = Calc(j, 0);
    // e4 = 1000 - (20 - 20 cos 10°) / (2 sin 5°) = 1000 - 0.30384 / 0.17431 = 998.257 mm
    EXPECT_NEAR(0.0, f.N_vd, 1e-6);
    EXPECT_NEAR(50e3, f.V_vd, 1e-6);
    EXPECT_NEAR(100e6 - 50e3 * 998.257, f.M_vd, 50.0);
    const std::string text = Listing([&](FILE *l) { Calc(j, 0, l, 1); });
    EXPECT_NE(std::string::npos, text.find("Anschnitt Voute-Träger")) << text;
}

} // namespace
