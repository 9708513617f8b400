// Web buckling check of a joint side: which panels are verified, their lengths from the joint
// geometry, and how the panel utilisation travels into U_sc, U and U_max.
#include "jointcheck/web_buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "oli/paragraph.h"
#include "profile/profile_prepare.h"
#include "resistance/lever_arm.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_files.h"

namespace {

// Welded I-section h x t_w with equal flanges b x t_f and 4 mm welds.
Profile_Record Welded_I(double h, double t_w, double b, double t_f) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 4;
    p.h = h;
    p.t_w = t_w;
    p.b_fo = p.b_fu = b;
    p.t_fo = p.t_fu = t_f;
    p.rolled = 0;
    p.a_o = p.a_u = 4.0;
    EXPECT_EQ(0, Prepare_Profile(&p, nullptr, 0, nullptr));
    return p;
}

// A welded frame corner (vertical connection) on the right: column 1000 x 8 with transverse
// stiffeners of 20 mm at d_st = 900 mm, tension plate 15 mm; beam 600 x 10 with flanges 15 mm.
// The reduced-stress method; the column carries N_c = 1000 kN and V_c = 200 kN, so that its
// web (c/t 118.6 in compression, h_w/t_w = 120 > 60) needs both verifications.
class WebBuckling : public ::testing::Test {
  protected:
    std::unique_ptr<Joint_Record> joint;
    std::unique_ptr<Load_Case_Result> result;
    Joint_Geometry *g = nullptr;
    Side_Result *r = nullptr;

    void SetUp() override {
        test_support::Reset_Process_State();
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        joint.reset(new Joint_Record());
        Init_Joint(joint.get());
        result.reset(new Load_Case_Result());
        g = &joint->geometry;
        r = &result->side[0];
        joint->switch_20 = 0; // reduced stresses
        joint->factors.gamma_M0 = 1.0;
        joint->factors.gamma_M1 = 1.1;
        g->kind = JOINT_KIND_FRAME_CORNER;
        g->corner_variant = 1;
        g->sides = JOINT_SIDE_RIGHT;
        g->side[0].connection_type = CONNECTION_WELDED;
        g->column.profile = Welded_I(1000, 8, 300, 20);
        g->column.stiffeners = 1;
        g->column.stiffener.t = 20.0;
        g->column.d_st = 900.0;
        g->tension_plate.t = 15.0;
        Beam_Member_Data *m = &g->side[0].member;
        m->profile = Welded_I(600, 10, 250, 15);
        m->joint_profile = m->profile;
        r->member = *m;
        r->N_c = 1000e3;
        r->V_c = 200e3;
    }
    void TearDown() override {
        Release_Joint(joint.get());
        test_support::Reset_Process_State();
    }

    int Run(std::string *text, int level = 1) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        int rc = 0;
        *text = test_files::Written([&](FILE *list) {
            rc = Check_Web_Buckling_Stiffeners(joint.get(), 0, result.get(), list, level);
            Close_Oli_Paragraph(list);
        });
        return rc;
    }
    static bool Has(const std::string &text, const char *part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(WebBuckling, StiffenedColumnPanelIsVerifiedAndFolded) {
    std::string text;
    r->U = 0.2;
    result->U_max = 0.3;
    EXPECT_EQ(0, Run(&text));
    EXPECT_TRUE(Has(text, "Beulnachweis")) << text;
    EXPECT_TRUE(Has(text, "╬HStützensteg\n")) << text;
    EXPECT_TRUE(Has(text, "Anforderungen an die Steifen: s. Nachweis der Stegsteifen")) << text;
    // Panel length 900 - (20 + 15)/2 = 882.5 mm.
    EXPECT_TRUE(Has(text, "a = 882.5 mm")) << text;
    EXPECT_GT(r->U_sc, 0.2);
    EXPECT_DOUBLE_EQ(r->U_sc, r->U);
    EXPECT_DOUBLE_EQ(r->U_sc, result->U_max);
    EXPECT_EQ(0, Lever_Arm_Approximation);

    // A null list computes the same.
    double U_sc = r->U_sc;
    r->U_sc = 0;
    EXPECT_EQ(0, Check_Web_Buckling_Stiffeners(joint.get(), 0, result.get(), nullptr, 1));
    EXPECT_DOUBLE_EQ(U_sc, r->U_sc);

    // A side that could not be computed stays so, the load case too.
    r->U = -1.0;
    result->U_max = -1.0;
    EXPECT_EQ(0, Run(&text));
    EXPECT_EQ(-1.0, r->U);
    EXPECT_EQ(-1.0, result->U_max);
}

TEST_F(WebBuckling, PanelLengthOfAnInclinedBeam) {
    // b0 = d_st + 0.5 t_fu tan(a) - 0.5 (t_B + t_A/cos(a)), b1 = b0 - tan(a) h_w (h_w = 960):
    // 10 deg: b0 = 883.707, b1 = 714.433, the minimum; 10.01 deg: b0 = 883.708, the maximum.
    struct Case {
        double alpha;
        const char *length;
    } cases[] = {{0.0, "a = 882.5 mm"}, {10.0, "a = 714.4 mm"}, {10.01, "a = 883.7 mm"}};
    for (const Case &c : cases) {
        r->member.alpha_b = c.alpha;
        r->member.inclined = c.alpha > 0.1;
        std::string text;
        Run(&text);
        EXPECT_TRUE(Has(text, c.length)) << c.alpha << text;
    }
}

TEST_F(WebBuckling, ColumnWithoutBoundingStiffeners) {
    struct Case {
        int stiffeners;
        double N_c;
        int rc;
        const char *line;
    } cases[] = {
        {0, 1000e3, 1, "keine Steifen zur Begrenzung des Beulfelds vorhanden  ê  "},
        {0, 0.0, 1, "kein Nachweis möglich !!"}, // whatever the forces
        {2, 1000e3, 0,
         "Kraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht erforderlich"},
    };
    for (const Case &c : cases) {
        g->column.stiffeners = c.stiffeners;
        r->N_c = c.N_c;
        r->U_sc = r->U = result->U_max = 0.0;
        std::string text;
        EXPECT_EQ(c.rc, Run(&text)) << c.stiffeners;
        EXPECT_TRUE(Has(text, c.line)) << text;
        EXPECT_EQ(0.0, r->U_sc);
        EXPECT_EQ(0, Lever_Arm_Approximation);
    }
}

TEST_F(WebBuckling, EffectiveAreaMethodAndUnverifiablePanel) {
    joint->switch_20 = 1;
    std::string text;
    EXPECT_EQ(0, Run(&text, 2));
    EXPECT_TRUE(Has(text, "╬HStütze\n")) << text;
    EXPECT_TRUE(Has(text, "Verfahren der wirksamen Querschnittsflächen")) << text;
    EXPECT_GT(r->U_sc, 0.0);
    EXPECT_DOUBLE_EQ(r->U_sc, result->U_max);

    // A panel without length (no stiffener distance) cannot be verified: not computable for
    // the side and the load case, no NaN.
    g->column.d_st = 0.0;
    r->U = 0.5;
    result->U_max = 0.5;
    EXPECT_EQ(1, Run(&text));
    EXPECT_TRUE(Has(text, "kein Nachweis möglich !!")) << text;
    EXPECT_EQ(-1.0, r->U_sc);
    EXPECT_EQ(-1.0, r->U);
    EXPECT_EQ(-1.0, result->U_max);
}

TEST_F(WebBuckling, StockyColumnNeedsNoMethod) {
    // Web 30 mm: c/t 31.7 (class 1), h_w/t_w = 32 <= 60: neither flag, U_sc stays.
    g->column.profile = Welded_I(1000, 30, 300, 20);
    r->U_sc = 0.123;
    r->U = 0.1;
    std::string text;
    EXPECT_EQ(0, Run(&text));
    EXPECT_EQ(0.123, r->U_sc);
    EXPECT_EQ(0.1, r->U);
    EXPECT_FALSE(Has(text, "a = ")) << text;
}

TEST_F(WebBuckling, BeamSpliceWithoutHaunchWritesNothing) {
    g->kind = JOINT_KIND_BEAM_SPLICE;
    std::string text;
    EXPECT_EQ(0, Run(&text));
    EXPECT_EQ("", text);
    // With a stiffened welded haunch but the beam-web option off: nothing either.
    r->member.haunched = 1;
    r->member.stiffeners = 1;
    r->member.full_depth_stiffener = 1;
    joint->haunch_check = 0;
    EXPECT_EQ(0, Run(&text));
    EXPECT_EQ("", text);
}

TEST_F(WebBuckling, HaunchedBeamPanel) {
    // Beam web 600 x 5 in the haunch (h_w 570, h_w/t_w 114 > 60), L_v = 1200 mm, no angles:
    // a = min(1200, 1200) = 1200 mm. V_d is handed over with its sign turned.
    g->kind = JOINT_KIND_BEAM_SPLICE;
    joint->haunch_check = 1;
    Beam_Member_Data *m = &r->member;
    m->profile = Welded_I(600, 5, 250, 15);
    m->joint_profile = m->profile;
    m->haunched = 1;
    m->L_v = 1200.0;
    m->stiffeners = 1;
    m->full_depth_stiffener = 1;
    r->V_d = 150e3;
    std::string text;
    EXPECT_EQ(0, Run(&text));
    EXPECT_TRUE(Has(text, "╬HTrägersteg\n")) << text;
    EXPECT_FALSE(Has(text, "Stütze"));
    EXPECT_TRUE(Has(text, "a = 1200.0 mm")) << text;
    EXPECT_GT(r->U_sc, 0.0);
    EXPECT_DOUBLE_EQ(r->U_sc, r->U);

    // Not stiffened, with a column: a note only.
    g->kind = JOINT_KIND_FRAME_CORNER;
    m->full_depth_stiffener = 0;
    EXPECT_EQ(0, Run(&text));
    EXPECT_TRUE(Has(text, "╬HTrägersteg\n"));
    EXPECT_TRUE(Has(text, "Nachweis wird nicht geführt")) << text;
}

} // namespace
