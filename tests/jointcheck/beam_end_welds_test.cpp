#include "jointcheck/beam_end_welds.h"

#include "tests/jointcheck/side_check_fixture.h"

namespace {

using side_check_test::Catalogue;

// An IPE 300 welded to the flange of an HEB 300 column (S235): flange welds a = 7 mm, web
// welds a = 4 mm, M_d = 100 kNm.
class Beam_End_Welds_Test : public side_check_test::Joint_Side_Test {
  protected:
    void SetUp() override {
        Joint_Side_Test::SetUp();
        Fresh_Side();
    }
    // A zero-filled load case with the welded IPE 300 under M_d.
    void Fresh_Side() {
        *result = Load_Case_Result{};
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        s->connection_type = CONNECTION_WELDED;
        record->factors.gamma_M2 = 1.25;
        record->weld_component = 0;
        Profile_Record *c = &g->column.profile;
        *c = Catalogue(5, "HE300B", 19.0);
        c->h = 300.0;
        c->b_fo = c->b_fu = 300.0;
        c->t_w = 11.0;
        c->t_fo = c->t_fu = 19.0;
        c->r = 27.0;
        c->rolled = 1;
        Profile_Record *p = &r->member.joint_profile;
        *p = Catalogue(4, "IPE300", 10.7);
        p->h = 300.0;
        p->b_fo = p->b_fu = 150.0;
        p->t_w = 7.1;
        p->t_fo = p->t_fu = 10.7;
        p->r = 15.0;
        p->rolled = 1;
        p->d_w = 248.6;
        p->c_fo = p->c_fu = (150.0 - 7.1) / 2.0 - 15.0;
        p->A = 5381.0;
        p->I_y = 8356e4;
        p->z_s = 150.0;
        for (int k = 0; k < 3; k++) {
            Init_Weld(&r->welds[k]);
            r->welds[k].a = k == 1 ? 4.0 : 7.0;
            r->welds[k].full_length = 1;
        }
        r->M_d = 100e6;
    }
    int Run(FILE *list = nullptr, int detail = 1) {
        return Check_Beam_End_Welds(record.get(), 0, result.get(), nullptr, list, detail, 0);
    }
    std::string Run_Listed(int detail, int *code) {
        return Listed([&](FILE *list) { *code = Run(list, detail); });
    }
};

TEST_F(Beam_End_Welds_Test, WeldGroupOfAStraightBeam) {
    int code = -1;
    const std::string text = Run_Listed(1, &code);
    // By hand: lines of the throats, outer flange welds 150 x 7 at z = 153.5, inner ones
    // 2 x 56.45 x 7 at z = 135.8, web welds 2 x 4 x 248.6: I_w = 88.9e6 mm4; at the outer weld
    // sigma_w = 100e6 * 150..153.5 / I_w = 169..173 N/mm2 on the throat as sigma_perp = tau_perp,
    // sqrt2 * sigma_w against f_u / (beta_w gamma_M2) = 360 N/mm2: 0.66 to 0.68.
    EXPECT_NEAR(r->U_sb, 0.67, 0.015) << text;
    EXPECT_DOUBLE_EQ(r->U, r->U_sb);
    EXPECT_DOUBLE_EQ(result->U_max, r->U_sb);
    EXPECT_TRUE(Contains(
        text, "Naht 1:  Trägerflansch mit Zug außen ╬tNähte 2,3:  Trägerflansch mit Zug innen\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Nähte 4,5:  Trägersteg beidseitig\n"));
    EXPECT_FALSE(Contains(text, "Umlenkkräfte")); // flanges not inclined
}

// Twice the moment overloads the welds: a failed verification with its utilisation, counted
// in the side's and the load case's maximum, and no failure of the check. By hand, with the
// lines at the faces of the beam (outer flange welds 150 x 7 at z = 150, inner ones
// 4 x 56.45 x 7 at z = 139.3, web welds 2 x 4 x 248.6): I_w = 88.16e6 mm4,
// sigma_w = 200e6 * 150 / I_w = 340.3 N/mm2, sqrt2 * 340.3 = 481.2 N/mm2 against 360 N/mm2:
// U_w = 1.337 (sigma_perp = 240.6 N/mm2 stays below 0.9 f_u / gamma_M2 = 259.2 N/mm2).
TEST_F(Beam_End_Welds_Test, OverloadedWeldsAreAFailedVerificationNotAnError) {
    r->M_d = 200e6;
    int code = -1;
    const std::string text = Run_Listed(1, &code);
    EXPECT_EQ(code, 0) << text;
    EXPECT_NEAR(r->U_sb, 1.337, 0.005) << text;
    EXPECT_DOUBLE_EQ(r->U, r->U_sb);
    EXPECT_DOUBLE_EQ(result->U_max, r->U_sb);
    EXPECT_TRUE(Contains(text, "U╬\\w╬r = 1.337  >  1  " + std::string(Get_Not_Ok_Mark()))) << text;
    // Without a list, where the lines kept from before may be taken: the same.
    Fresh_Side();
    r->M_d = 200e6;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(r->U_sb, 1.337, 0.005);
}

TEST_F(Beam_End_Welds_Test, NarrowerPartShortensTheFlangeLines) {
    Run();
    const double wide = r->U_sb;
    Fresh_Side();
    g->column.profile.b_fo = 100.0;
    Run();
    EXPECT_GT(r->U_sb, wide * 1.05);
}

TEST_F(Beam_End_Welds_Test, ContactShareCountsAtMostThreeQuarters) {
    r->M_d = 0.0;
    r->N_d = 300e3; // compression
    s->side_value_5 = 0.75;
    Run();
    const double at_limit = r->U_sb;
    s->side_value_5 = 0.9;
    Fresh_Side();
    r->M_d = 0.0;
    r->N_d = 300e3;
    s->side_value_5 = 0.9;
    Run();
    EXPECT_DOUBLE_EQ(r->U_sb, at_limit);
    s->side_value_5 = 0.0;
    Run();
    EXPECT_GT(r->U_sb, at_limit);
}

// The deviation force of an inclined compression flange by the simplified method: the contact
// share relieves it, at most by three quarters, F_Ed = (1 - min(share, 0.75)) N_b,c, against
// component 19 of the compression zone; U_w,f just above 1 (below 1.001) counts as 1. No other
// force acts on the welds here, so U_w,f is the side's utilisation.
TEST_F(Beam_End_Welds_Test, CompressionFlangeDeviationTakesTheCappedContactShare) {
    const struct {
        double share, N_bc, F_w_Rd_c, U;
        const char *line;
    } cases[] = {
        // 0.25 x 300 / 400: a share of 0.9 counts as 0.75 (0.1 x 300 / 400 = 0.075 without).
        {0.9, 300e3, 400e3, 0.1875, "U╬\\w,f╬r = 0.188  <  1  "},
        {0.75, 300e3, 400e3, 0.1875, "U╬\\w,f╬r = 0.188  <  1  "},
        {0.5, 300e3, 400e3, 0.375, "U╬\\w,f╬r = 0.375  <  1  "},
        {0.0, 300e3, 400e3, 0.75, "U╬\\w,f╬r = 0.750  <  1  "},
        // 400.2 / 400 = 1.0005 counts as 1; 400.6 / 400 = 1.0015 stays.
        {0.0, 400.2e3, 400e3, 1.0, "U╬\\w,f╬r = 1.000  \xF3  1  "},
        {0.0, 400.6e3, 400e3, 1.0015, "U╬\\w,f╬r = 1.002  >  1  "},
    };
    for (const auto &c : cases) {
        Fresh_Side();
        record->weld_component = 1;
        r->M_d = 0.0;
        r->V_bc = 10e3;
        r->N_bc = c.N_bc;
        r->F_w_Rd_compression = c.F_w_Rd_c;
        s->side_value_5 = c.share;
        int code = -1;
        const std::string text = Run_Listed(1, &code);
        EXPECT_NEAR(c.U, r->U_sb, 1e-12) << c.share << " " << c.N_bc << text;
        EXPECT_TRUE(Contains(text, c.line)) << c.share << " " << c.N_bc << text;
        EXPECT_TRUE(Contains(text, c.U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark()));
    }
}

TEST_F(Beam_End_Welds_Test, DeviationForcesNotVerifiableGiveTheNote) {
    // Shear components of inclined flanges, but both welds at 90 degrees.
    r->V_bt = 10e3;
    r->V_bc = -8e3;
    r->welds[0].theta = r->welds[2].theta = 90.0;
    int code = -1;
    std::string text = Run_Listed(1, &code);
    EXPECT_TRUE(Contains(text, "Nachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)"));
    EXPECT_TRUE(Contains(text, "Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen"));
    const double group_only = r->U_sb;
    EXPECT_GT(group_only, 0.0);

    // The simplified method with no resistance of component 19 verifies neither flange.
    record->weld_component = 1;
    Fresh_Side();
    record->weld_component = 1;
    r->V_bt = 10e3;
    r->N_bt = 300e3;
    text = Run_Listed(1, &code);
    EXPECT_TRUE(Contains(text, "(Gk 19, vereinfachtes Verfahren)"));
    EXPECT_TRUE(Contains(text, "Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen"));
}

TEST_F(Beam_End_Welds_Test, InclinedTensionFlangeWeldIsCheckedForItsForce) {
    r->V_bt = 20e3;
    r->N_bt = 330e3;
    r->member.alpha_b = 10.0;
    r->welds[0].theta = 80.0;
    int code = -1;
    const std::string text = Run_Listed(2, &code);
    EXPECT_TRUE(Contains(text, "Schweißnähte Zugflansch\n")) << text;
    EXPECT_TRUE(Contains(text, "Zugkraft N╬\\b,t╬r = 330.0 kN\n"));
    EXPECT_TRUE(Contains(text, "beidseitige Kehlnaht mit a = 7.0 mm\n"));
    EXPECT_FALSE(Contains(text, "gesondert nachzuweisen"));
    EXPECT_GT(r->U_sb, 0.0);
}

} // namespace
