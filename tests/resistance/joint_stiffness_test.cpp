#include "resistance/joint_stiffness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "profile/profile_defaults.h"
#include "resistance/lever_arm.h"
#include "tests/resistance/side_fixture.h"
#include "tests/support/profile_tables.h"

namespace {

using side_fixture::Bit;
using side_fixture::Side_Test;

// End-plate side of a beam-to-column joint, one tension row at h_r = z = 274.65 mm, with
// inputs that give k_1 = 8.0, k_2 = 10.0, k_3 = 7.0, k_4 = 20.0, k_5 = 15.0 and k_10 = 6.4 mm
// (EN 1993-1-8 Table 6.11):
//   k_1 = 0.38 A_vc / (β z)            A_vc = 8.0 · 274.65 / 0.38, β = 1
//   k_2 = 0.7 b_eff,c,wc t_wc / d_c     t_wc = 11, d_c = 300 - 2·19 - 2·27 = 208
//   k_4 = 0.9 l_eff t_fc³ / m³          t_fc = 19, m = 30
//   k_5 = 0.9 l_eff t_p³ / m³           t_p = 20, m = 30
//   k_10 = 1.6 A_s / L_b                L_b = 39 + 2·4 + (12.5 + 16)/2 = 61.25, A_s = 245
class Stiffness : public Side_Test {
  protected:
    void SetUp() override {
        Side_Test::SetUp();
        Profile_Record *c = &g->column.profile;
        {
            test_files::Shipped_Profile_Tables tables;
            ASSERT_EQ(0, Set_Profile_From_Name(c, "HE300B"));
        }
        // The table holds single-precision values; the hand figures use the nominal ones.
        c->h = 300.0;
        c->t_w = 11.0;
        c->t_fo = c->t_fu = 19.0;
        c->r = 27.0;
        c->A_vz = 8.0 * 274.65 / 0.38;
        Hv_M20_Bolts();
        One_Row(274.65);
        r->beta_j = 1.0;
        r->b_eff_c_wc = 10.0 * 208.0 / (0.7 * 11.0);
        r->b_eff_t_wc_row[0] = 7.0 * 208.0 / (0.7 * 11.0);
        // Web and flange share the row's smallest length; m sets k_4 = 20.
        r->l_eff_fc_row[0] = r->b_eff_t_wc_row[0];
        r->m_fc_row[0] = std::cbrt(0.9 * r->l_eff_fc_row[0] * 6859.0 / 20.0);
        r->l_eff_ep_row[0] = 15.0 * 27000.0 / (0.9 * 8000.0);
        r->m_ep_row[0] = 30.0;
        r->status_flags = Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(5) | Bit(10);
        r->M_d = 100e6;
        r->M_j_Rd = 100e6;
        r->S_j_ini = r->S_j = r->phi_j = 123.0; // left as they are on failure
    }
    double K(int component, int row = 0) {
        return Calc_Stiffness_Coefficient(g, 0, row, component, r, nullptr, 0);
    }
    int Run(FILE *list = nullptr, int detail = 0) {
        return Calc_Rotational_Stiffness(record.get(), 0, result.get(), list, detail);
    }
    // The stiffness a run without a list left, to the bit the same from a run with a list at
    // either detail, whose text holds part.
    void Expect_Same_With_List(const char *part, const std::string &label = "") {
        const double quiet[3] = {r->S_j_ini, r->S_j, r->phi_j};
        for (int detail : {1, 2}) {
            r->S_j_ini = r->S_j = r->phi_j = 123.0;
            const std::string shown = Listed([&](FILE *list) { ASSERT_EQ(0, Run(list, detail)); });
            EXPECT_TRUE(Contains(shown, part)) << label << detail << shown;
            EXPECT_EQ(quiet[0], r->S_j_ini) << label << detail;
            EXPECT_EQ(quiet[1], r->S_j) << label << detail;
            EXPECT_EQ(quiet[2], r->phi_j) << label << detail;
        }
    }
};

TEST_F(Stiffness, CoefficientsOfTheReferenceSide) {
    const struct {
        int component;
        double k;
    } expected[] = {{1, 8.0}, {2, 10.0}, {3, 7.0}, {4, 20.0}, {5, 15.0}, {10, 6.4}};
    for (const auto &e : expected) {
        SCOPED_TRACE(e.component);
        EXPECT_NEAR(e.k, K(e.component), e.k * 1e-6);
    }
}

TEST_F(Stiffness, ReferenceInitialAndSecantStiffness) {
    // Σ(1/k_i) = 1/8 + 1/10 + 1/7 + 1/20 + 1/15 + 1/6.4 = 0.641;
    // S_j,ini = 210000 · 274.65² / 0.641 = 24721.4 kNm/rad; at M_j,Ed = M_j,Rd
    // μ = 1.5^2.7 = 2.988 and S_j = 8272.3 kNm/rad.
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(24721.4e6, r->S_j_ini, 24721.4e6 * 0.001);
    EXPECT_NEAR(8272.3e6, r->S_j, 8272.3e6 * 0.001);
    EXPECT_NEAR(2.988, r->S_j_ini / r->S_j, 0.001);
    EXPECT_NEAR(100e6 / 8272.3e6, r->phi_j, 100e6 / 8272.3e6 * 0.001);
}

TEST_F(Stiffness, TheSingleRowNeedNotBeTheFirst) {
    // The same row as the second tension row, the first one without bolts.
    r->row_bolts[1] = 2;
    r->row_bolts[0] = 0;
    r->h_r[1] = r->h_r[0];
    r->b_eff_t_wc_row[1] = r->b_eff_t_wc_row[0];
    r->l_eff_fc_row[1] = r->l_eff_fc_row[0];
    r->m_fc_row[1] = r->m_fc_row[0];
    r->l_eff_ep_row[1] = r->l_eff_ep_row[0];
    r->m_ep_row[1] = r->m_ep_row[0];
    r->n_rows_tension = r->n_rows_t = 2;
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(24721.4e6, r->S_j_ini, 24721.4e6 * 0.001);
}

TEST_F(Stiffness, TheSingleRowsLeverArmTakesEveryTensionRowWithBolts) {
    // One active row (row 1, the sum of its k_i as above), but two tension rows with bolts:
    // z_eq is formed over both. Row 2 at 184.65 mm has twice the web and column flange
    // lengths: k_3 = 14, k_4 = 40, k_5 = 15, k_10 = 6.4.
    //   k_eff,1 = 1 / (1/7 + 1/20 + 1/15 + 1/6.4) = 2.405154 mm
    //   k_eff,2 = 1 / (1/14 + 1/40 + 1/15 + 1/6.4) = 3.131407 mm
    //   z_eq = (k_eff,1 274.65² + k_eff,2 184.65²) / (k_eff,1 274.65 + k_eff,2 184.65)
    //        = 288194.35 / 1238.7899 = 232.6418 mm
    //   S_j,ini = 210000 · z_eq² / (1/8 + 1/10 + 1/7 + 1/20 + 1/15 + 1/6.4) = 17737.4 kNm/rad
    r->n_rows_tension = r->n_rows_t = 2;
    r->row_bolts[1] = 2;
    r->h_r[1] = 184.65;
    r->b_eff_t_wc_row[1] = 2.0 * r->b_eff_t_wc_row[0];
    r->l_eff_fc_row[1] = 2.0 * r->l_eff_fc_row[0];
    r->m_fc_row[1] = r->m_fc_row[0];
    r->l_eff_ep_row[1] = r->l_eff_ep_row[0];
    r->m_ep_row[1] = r->m_ep_row[0];
    EXPECT_NEAR(14.0, K(3, 1), 1e-9);
    EXPECT_NEAR(40.0, K(4, 1), 1e-9);
    EXPECT_NEAR(232.6418, Calc_Equivalent_Lever_Arm(g, 0, r, nullptr, 0), 1e-4);
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(17737.4e6, r->S_j_ini, 0.1e6);
    // The same to the bit with the list at either detail.
    Expect_Same_With_List("= 17737.4 kNm/rad");
}

TEST_F(Stiffness, ReportOfTheReferenceSide) {
    const std::string shown = Listed([&](FILE *list) { ASSERT_EQ(0, Run(list, 1)); });
    EXPECT_TRUE(Contains(shown, "1/k╬\\1╬r + 1/k╬\\2╬r + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + "
                                "1/k╬\\10╬r = 0.641"))
        << shown;
    EXPECT_TRUE(Contains(shown, "Anfangsrotationssteifigkeit: S╬\\j,ini╬r = ")) << shown;
    EXPECT_TRUE(Contains(shown, "= 24721.4 kNm/rad")) << shown;
    EXPECT_TRUE(Contains(shown, "= 8272.3 kNm/rad")) << shown;
    EXPECT_TRUE(Contains(shown, "╬/©╬r = 2.988,  © = 2.7")) << shown;
    EXPECT_FALSE(Contains(shown, "nan")) << shown;
    EXPECT_FALSE(Contains(shown, "inf")) << shown;
}

TEST_F(Stiffness, StiffnessRatioBelowTwoThirdsAndForFlangeCleats) {
    r->M_d = 60e6; // 0.6 M_j,Rd
    ASSERT_EQ(0, Run());
    EXPECT_DOUBLE_EQ(r->S_j_ini, r->S_j);

    // Flange cleats, only the column web in compression computed: Σ = 1/k_2.
    s->connection_type = CONNECTION_FLANGE_CLEATS;
    s->b_a = 180.0;              // the cleats' length across the beam
    s->cleat_angle.b_fo = 100.0; // the leg on the column
    s->e_o = 40.0;
    s->cleat_angle.t_w = 10.0;
    r->status_flags = Bit(2);
    r->M_d = 100e6;
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(std::pow(1.5, 3.1), r->S_j_ini / r->S_j, 1e-9);
    EXPECT_NEAR(3.515, r->S_j_ini / r->S_j, 0.001);
    // 210000 · 365² · 10 (z = 300 + 100 - 40 + 5, with the leg on the column).
    EXPECT_NEAR(210000.0 * 365.0 * 365.0 * 10.0, r->S_j_ini, 1.0);
}

// The flange cleat in bending (EN 1993-1-8 Table 6.11): k_6 = 0.9 l_eff t_a³ / m³ with
// l_eff = b_a / 2 and m in the leg on the column (Figure 6.15). Cleats 180 long, angle
// 150 x 100 x 10 with its 100 leg on the column, r_a = 12, e_1 = 40.
TEST_F(Stiffness, FlangeCleatInBending) {
    s->connection_type = CONNECTION_FLANGE_CLEATS;
    s->b_a = 180.0;
    s->cleat_angle.h = 150.0;
    s->cleat_angle.b_fo = 100.0;
    s->cleat_angle.t_w = s->cleat_angle.t_fo = 10.0;
    s->cleat_angle.r = 12.0;
    s->e_o = 40.0;
    r->status_flags = Bit(6);
    struct Case {
        double g_a, k_6;
    } cases[] = {
        // g_a = 8 > 0.4 x 10: m = 10/2 - 10 + 100 - 40 = 55, k_6 = 0.9 x 90 x 1000 / 55³.
        {8.0, 81000.0 / 166375.0},
        // g_a = 3: m = 100 - 10 - 0.8 x 12 - 40 = 40.4, k_6 = 81000 / 40.4³.
        {3.0, 81000.0 / 65939.264},
    };
    for (const Case &c : cases) {
        s->g_a = c.g_a;
        EXPECT_NEAR(c.k_6, K(6), 1e-9) << c.g_a;
    }
}

TEST_F(Stiffness, BalancedMomentsMakeTheShearPanelRigid) {
    // Equal moments on both sides: k_1 leaves the sum.
    r->M_d2 = r->M_d;
    ASSERT_EQ(0, Run());
    const double sum = 1 / 10.0 + 1 / 7.0 + 1 / 20.0 + 1 / 15.0 + 1 / 6.4;
    EXPECT_NEAR(210000.0 * 274.65 * 274.65 / sum, r->S_j_ini, 1.0);

    // β = 0 reports the panel as irrelevant.
    r->beta_j = 0.0;
    const std::string shown = Listed([&](FILE *list) {
        EXPECT_EQ(STIFFNESS_INFINITE, Calc_Stiffness_Coefficient(g, 0, 0, 1, r, list, 1));
    });
    EXPECT_TRUE(Contains(shown, "k╬\\1╬r = ý  (irrelevant, da M╬\\1╬r = M╬\\2╬r)")) << shown;

    r->beta_j = 1.0;
    g->column.stiffeners = 2;
    EXPECT_EQ(STIFFNESS_INFINITE, K(1));
}

TEST_F(Stiffness, ComponentsThatAddNothing) {
    // Computed but without a stiffness of their own.
    r->status_flags = ~0;
    for (int component : {7, 8, 9, 19, 20, 13})
        EXPECT_EQ(STIFFNESS_INFINITE, K(component)) << component;
    // Not computed for the side: infinitely stiff and silent.
    r->status_flags = Bit(10);
    const std::string shown = Listed([&](FILE *list) {
        EXPECT_EQ(STIFFNESS_INFINITE, Calc_Stiffness_Coefficient(g, 0, 0, 6, r, list, 2));
    });
    EXPECT_FALSE(Contains(shown, "Steifigkeitskoeffizient")) << shown;
    // Compression stiffeners make the column web rigid in compression.
    r->status_flags = ~0;
    g->column.stiffeners = 1;
    EXPECT_EQ(STIFFNESS_INFINITE, K(2));
    EXPECT_NEAR(7.0, K(3), 1e-6); // bolted side: the tension zone still counts
}

TEST_F(Stiffness, RowsWithoutBoltsOrLeverArmGiveZero) {
    r->row_bolts[0] = 0;
    for (int component : {3, 4, 5, 41, 51})
        EXPECT_EQ(0.0, K(component)) << component;
    // m or m_2 at zero never divides.
    r->row_bolts[0] = 4;
    s->bolts_per_row = 4;
    g->end_plate_method = 1;
    g->column.stiffeners = 1;
    r->m_fc_row[0] = r->m_ep_row[0] = 0.0;
    r->m2_fc_row[1] = r->m2_ep_row[1] = 0.0;
    r->row_bolts[1] = 4;
    for (int component : {4, 5})
        EXPECT_EQ(0.0, K(component)) << component;
    for (int component : {41, 51})
        EXPECT_EQ(0.0, K(component, 1)) << component;
}

TEST_F(Stiffness, OuterBoltPairsOfFourBoltRows) {
    s->bolts_per_row = 4;
    g->end_plate_method = 1;
    g->column.stiffeners = 1;
    r->row_bolts[1] = 4;
    r->l_eff_fc_row[1] = r->l_eff_ep_row[1] = 100.0;
    r->psi_F_fc_row[1] = r->psi_F_ep_row[1] = 0.5;
    r->m2_fc_row[1] = r->m2_ep_row[1] = 40.0;
    // Column flange, second row, f = 10.7/2 - 40 + 20 < 0: c = 1/9;
    // 0.5 · 100 · 19³ / (9 · 40³) = 0.5954 (the flange's thickness, not the plate's).
    EXPECT_NEAR(0.5 * 100.0 * 6859.0 / (9.0 * 64000.0), K(41, 1), 1e-9);
    // With the plate projecting 100 mm, f > 0: 0.9 · 0.5 · 100 · 19³ / 40³ = 4.8227.
    r->flange_offset_top = 100.0;
    EXPECT_NEAR(0.9 * 0.5 * 100.0 * 6859.0 / 64000.0, K(41, 1), 1e-9);
    r->flange_offset_top = 20.0;
    // End plate inside the flanges (h_po 20 <= e_o 40): c = 1/9; 100 · 0.5 · 20³ / (9 · 40³).
    EXPECT_NEAR(0.5 * 100.0 * 8000.0 / (9.0 * 64000.0), K(51, 1), 1e-9);
    // Inner pair of the same row: 0.9 (1 - 0.5) l_eff t³ / m³ with m = 30.
    r->m_ep_row[1] = 30.0;
    EXPECT_NEAR(0.9 * 0.5 * 100.0 * 8000.0 / 27000.0, K(5, 1), 1e-9);
    // First row of an extended plate: the outer pair takes component 5.
    r->row_bolts[0] = 4;
    r->flange_offset_top = 100.0;
    EXPECT_NEAR(K(5, 0), K(51, 0), 1e-12);
    // Without the four-bolt method both pairs are component 4 and 5.
    g->end_plate_method = 2;
    EXPECT_NEAR(K(4, 1), K(41, 1), 1e-12);
}

// The printed formulas name the thickness the coefficient takes: the column flange's t_fc for
// k_4, the end plate's t_p for k_5, also in the forms with the split factor and for the outer
// pair of a four-bolt row.
TEST_F(Stiffness, FlangeFormulasNameTheThicknessTheyTake) {
    s->bolts_per_row = 4;
    g->end_plate_method = 1;
    g->column.stiffeners = 1;
    r->row_bolts[1] = 4;
    r->l_eff_fc_row[1] = r->l_eff_ep_row[1] = 100.0;
    r->psi_F_fc_row[1] = r->psi_F_ep_row[1] = 0.5;
    r->m2_fc_row[1] = r->m2_ep_row[1] = 40.0;
    r->m_fc_row[1] = r->m_ep_row[1] = 30.0;
    const struct {
        int component;
        const char *formula;
        const char *other;
    } cases[] = {
        {41, "k╬\\4,F╬r = 0.1╬/.╬r¢╬\\F╬r╬/.╬rl╬\\eff╬r╬/.╬rt╬\\tc╬r· / m╬\\2╬r· = 0.60 mm", "t╬\\p╬r"},
        {4, "k╬\\4,S╬r = 0.9╬/.╬r¢╬\\S╬r╬/.╬rl╬\\eff╬r╬/.╬rt╬\\tc╬r· / m· = 11.43 mm", "t╬\\p╬r"},
        {5, "k╬\\5,S╬r = 0.9╬/.╬r¢╬\\S╬r╬/.╬rl╬\\eff╬r╬/.╬rt╬\\p╬r· / m· = 13.33 mm", "t╬\\tc╬r"},
    };
    for (const auto &c : cases) {
        const std::string shown = Listed([&](FILE *list) {
            Calc_Stiffness_Coefficient(g, 0, 1, c.component, r, list, 1);
        });
        EXPECT_TRUE(Contains(shown, c.formula)) << c.component << "\n" << shown;
        EXPECT_FALSE(Contains(shown, c.other)) << c.component << "\n" << shown;
    }
}

// Bolts in tension, k_10 = c A_s / L_b with A_s = 245, L_b = 61.25 mm: c = 1.6 gives 6.4 mm;
// fitted bolts of a slip-resistant connection count as practically rigid, c = 10: 40.0 mm.
// Either property alone keeps 1.6.
TEST_F(Stiffness, FittedSlipResistantBoltsStiffenK10) {
    const struct {
        int slip_resistant, fitted;
        double k_10;
        const char *shown;
    } cases[] = {
        {0, 0, 6.4, "k╬\\10╬r = 1.6╬/.╬rA╬\\s╬r / L╬\\b╬r = 6.40 mm"},
        {1, 0, 6.4, "k╬\\10╬r = 1.6╬/.╬rA╬\\s╬r / L╬\\b╬r = 6.40 mm"},
        {0, 1, 6.4, "k╬\\10╬r = 1.6╬/.╬rA╬\\s╬r / L╬\\b╬r = 6.40 mm"},
        {1, 1, 40.0, "k╬\\10╬r = 10.0╬/.╬rA╬\\s╬r / L╬\\b╬r = 40.00 mm"},
    };
    for (const auto &c : cases) {
        s->fastener.slip_resistant = c.slip_resistant;
        s->fastener.fitted = c.fitted;
        EXPECT_NEAR(c.k_10, K(10), 1e-6) << c.slip_resistant << c.fitted;
        const std::string shown = Listed(
            [&](FILE *list) { Calc_Stiffness_Coefficient(g, 0, 0, 10, r, list, 1); });
        EXPECT_TRUE(Contains(shown, c.shown)) << shown;
    }
}

TEST_F(Stiffness, BoltCoefficients) {
    // k_11 = 16 n_b d² f_ub / (E d_M16) = 16 · 2 · 400 · 1000 / (210000 · 16) = 3.8095.
    r->status_flags = Bit(11) | Bit(12);
    r->n_shear_rows = 2;
    EXPECT_NEAR(16.0 * 2 * 400.0 * 1000.0 / (210000.0 * 16.0), K(11), 1e-9);
    // k_12, first of two end-plate rows: e_b = 64 (0.25 e_b/d = 0.8 > 0.75, k_b1 = 1.25),
    // p = 80 (0.25 p/d = 1.0 > 0.875, k_b2 = 1.25), k_t = min(1.5 · 20/16, 2.5) = 1.875.
    s->bolt_rows = 2;
    s->end_plate.material.fu = 360.0;
    r->edge_dist_top = 64.0;
    s->p[0] = r->row_pitch[0] = 80.0;
    EXPECT_NEAR(24.0 * 2 * 1.25 * 1.875 * 20.0 * 360.0 / 210000.0, K(12), 1e-9);
    // Second row: e_b = 144 (k_b1 = 1.25), 0.25 p/d = 1.0 → k_b = 1.25 again; a short pitch
    // of 40 mm gives k_b2 = 0.5 + 0.375 = 0.875.
    s->p[0] = r->row_pitch[0] = 40.0;
    EXPECT_NEAR(24.0 * 2 * 0.875 * 1.875 * 20.0 * 360.0 / 210000.0, K(12, 1), 1e-9);
    // A load case that drops the second row from its lever arms sets its pitch to 0 in the
    // result: the bolts still stand 40 mm apart.
    r->row_pitch[0] = 0.0;
    EXPECT_NEAR(24.0 * 2 * 0.875 * 1.875 * 20.0 * 360.0 / 210000.0, K(12, 1), 1e-9);
}

// k_12 of a middle row takes the mean of its two pitches, p_b/4 = (p_above + p_below)/8. Three
// end-plate rows with pitches 40 and 24 mm, M20 (d = 20, d_M16 = 16), t_p = 20, f_u = 360:
// second row e_b = 64 + 40 = 104, 0.25 e_b/d = 1.3 > 0.75: k_b1 = 1.25; p_b/4 = 64/8 = 8,
// 8/d = 0.4: k_b2 = 0.4 + 0.375 = 0.775 = k_b; k_t = 1.875;
// k_12 = 24 · 2 · 0.775 · 1.875 · 20 · 360 / 210000 = 2.3914 mm. (The pitch above alone would
// give k_b = 0.875, the one below 0.675, their plain sum 1.175.)
TEST_F(Stiffness, MiddleRowBoltBearingTakesBothPitches) {
    r->status_flags = Bit(11) | Bit(12);
    r->n_shear_rows = 2;
    s->bolt_rows = 3;
    s->end_plate.material.fu = 360.0;
    r->edge_dist_top = 64.0;
    s->p[0] = r->row_pitch[0] = 40.0;
    s->p[1] = r->row_pitch[1] = 24.0;
    EXPECT_NEAR(24.0 * 2 * 0.775 * 1.875 * 20.0 * 360.0 / 210000.0, K(12, 1), 1e-9);
    // The same pitches the other way round: the mean is the same.
    s->p[0] = r->row_pitch[0] = 24.0;
    s->p[1] = r->row_pitch[1] = 40.0;
    EXPECT_NEAR(24.0 * 2 * 0.775 * 1.875 * 20.0 * 360.0 / 210000.0, K(12, 1), 1e-9);
}

TEST_F(Stiffness, CoefficientErrorsAreReported) {
    // No lever arm for the shear panel.
    r->member.joint_profile.h = 0.0;
    r->flange_offset_top = 0.0;
    r->edge_dist_top = 0.0;
    r->member.joint_profile.t_fu = 0.0;
    std::string shown = Listed(
        [&](FILE *list) { EXPECT_EQ(-1.0, Calc_Stiffness_Coefficient(g, 0, 0, 1, r, list, 1)); });
    EXPECT_TRUE(Contains(shown, "Fehler bei der Bestimmung des Steifigkeitskoeffizienten k╬\\1╬r!"))
        << shown;
    // A bolt without any clamped length.
    g->column.profile.t_fo = 0.0;
    s->end_plate.t = 0.0;
    s->fastener.t_p = s->fastener.t_k = s->fastener.t_m = 0.0;
    EXPECT_EQ(-1.0, K(10));
}

TEST_F(Stiffness, FailuresKeepTheStoredValues) {
    r->b_eff_t_wc_row[0] = 0.0; // k_3 = 0: a needed coefficient is missing
    const std::string shown = Listed([&](FILE *list) { EXPECT_EQ(1, Run(list, 1)); });
    EXPECT_TRUE(Contains(shown, "der Steifigkeitskoeffizienten")) << shown;
    EXPECT_EQ(123.0, r->S_j_ini);
    EXPECT_EQ(123.0, r->S_j);
    EXPECT_EQ(123.0, r->phi_j);
}

TEST_F(Stiffness, SidesWithoutStiffness) {
    const struct {
        const char *name;
        int load_state, layer;
        const char *notice;
    } cases[] = {
        {"axial force with bending", 1, 0, "nur für biegebeanspruchte Verbindungen"},
        {"thermal layer", 0, 1, "thermischen Trennschicht nicht ermittelt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        r->load_state = c.load_state;
        s->thermal_layer = c.layer;
        const std::string shown = Listed([&](FILE *list) { EXPECT_EQ(0, Run(list, 1)); });
        EXPECT_TRUE(Contains(shown, c.notice)) << shown;
        EXPECT_EQ(123.0, r->S_j_ini);
    }
    EXPECT_EQ(0, Calc_Rotational_Stiffness(record.get(), 0, nullptr, nullptr, 0));
}

TEST_F(Stiffness, NoMomentResistanceOrNoMoment) {
    r->M_j_Rd = 0.0;
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(24721.4e6, r->S_j_ini, 24721.4e6 * 0.001);
    EXPECT_EQ(0.0, r->S_j);
    EXPECT_EQ(0.0, r->phi_j);
    r->M_j_Rd = 100e6;
    r->M_d = 0.05e6; // below 0.1 kNm
    ASSERT_EQ(0, Run());
    EXPECT_EQ(0.0, r->S_j);
    EXPECT_EQ(0.0, r->phi_j);
}

TEST_F(Stiffness, OnlyRigidComponentsGiveAnInfiniteStiffness) {
    r->status_flags = 0;
    r->n_rows_tension = r->n_rows_t = r->n_rows_active = 2; // k_eq path
    r->row_bolts[1] = 2;
    r->h_r[1] = 150.0;
    r->M_d2 = r->M_d;
    s->connection_type = CONNECTION_WELDED;
    ASSERT_EQ(0, Run());
    EXPECT_EQ(STIFFNESS_INFINITE, r->S_j_ini);
    EXPECT_EQ(STIFFNESS_INFINITE, r->S_j);
    EXPECT_EQ(0.0, r->phi_j);
}

TEST_F(Stiffness, SeveralRowsUseTheEquivalentCoefficient) {
    // Bolts alone: k_eff = k_10 = 6.4 per row; rows at 250 and 150 mm.
    // z_eq = (250² + 150²) / 400 = 212.5; k_eq = 6.4 · 400 / 212.5;
    // S_j,ini = E z_eq² k_eq = 210000 · 212.5 · 6.4 · 400.
    r->status_flags = Bit(10);
    r->M_d2 = r->M_d;
    r->n_rows_tension = r->n_rows_t = r->n_rows_active = 2;
    r->row_bolts[1] = 2;
    r->h_r[0] = 250.0;
    r->h_r[1] = 150.0;
    EXPECT_NEAR(212.5, Calc_Equivalent_Lever_Arm(g, 0, r, nullptr, 0), 1e-9);
    EXPECT_NEAR(6.4 * 400.0 / 212.5, Calc_Equivalent_Stiffness(g, 0, r, nullptr, 0), 1e-9);
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(210000.0 * 212.5 * 6.4 * 400.0, r->S_j_ini, 1.0);
    // Without a list the rows' sums are formed once for z_eq and k_eq; a list shows them row
    // by row: the same stiffness to the bit on either road, for a joint and for a splice.
    for (int kind : {JOINT_KIND_BEAM_TO_COLUMN, JOINT_KIND_BEAM_SPLICE}) {
        g->kind = kind;
        r->M_d = 80e6; // a secant stiffness below the initial one
        r->S_j_ini = r->S_j = r->phi_j = 123.0;
        ASSERT_EQ(0, Run());
        EXPECT_LT(r->S_j, r->S_j_ini) << kind;
        Expect_Same_With_List("z╬\\eq╬r", std::to_string(kind) + " ");
    }
    g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    r->M_d = 100e6;

    // Three rows and a shear panel that counts: the lever arm of k_1 is z_eq as well.
    // Rows at 250, 150 and 50 mm, k_eff = 6.4 each: z_eq = 87500 / 450 = 194.444 mm,
    // k_eq = 6.4 · 450 / z_eq, k_1 = 0.38 A_vc / z_eq = 8.0 · 274.65 / z_eq;
    // S_j,ini = E z_eq² / (1/k_1 + 1/k_eq), to the bit the same with a list at either detail.
    {
        r->status_flags = Bit(1) | Bit(10);
        r->M_d2 = 0.0;
        r->n_rows_tension = r->n_rows_t = r->n_rows_active = 3;
        r->row_bolts[2] = 2;
        r->h_r[2] = 50.0;
        const double z_eq = 87500.0 / 450.0;
        const double k_1 = 8.0 * 274.65 / z_eq, k_eq = 6.4 * 450.0 / z_eq;
        const double S_j_ini = 210000.0 * z_eq * z_eq / (1.0 / k_1 + 1.0 / k_eq);
        EXPECT_NEAR(z_eq, Calc_Lever_Arm_By_Joint_Type(g, 0, r, nullptr, nullptr, nullptr, 0),
                    1e-9);
        EXPECT_NEAR(k_1, K(1), k_1 * 1e-12);
        r->S_j_ini = r->S_j = r->phi_j = 123.0;
        ASSERT_EQ(0, Run());
        EXPECT_NEAR(S_j_ini, r->S_j_ini, S_j_ini * 1e-12);
        const double quiet_S_j_ini = r->S_j_ini;
        Expect_Same_With_List("1/k╬\\1╬r + 1/k╬\\2╬r + 1/k╬\\eq╬r");
        // A second run of the same record, and one after a row changed.
        ASSERT_EQ(0, Run());
        EXPECT_EQ(quiet_S_j_ini, r->S_j_ini);
        r->h_r[2] = 100.0;
        ASSERT_EQ(0, Run());
        const double z_2 = (62500.0 + 22500.0 + 10000.0) / 500.0;
        const double S_2 = 210000.0 * z_2 * z_2 / (z_2 / (8.0 * 274.65) + z_2 / (6.4 * 500.0));
        EXPECT_NEAR(S_2, r->S_j_ini, S_2 * 1e-12);
        r->h_r[2] = 0.0;
        r->row_bolts[2] = 0;
        r->n_rows_tension = r->n_rows_t = r->n_rows_active = 2;
        r->status_flags = Bit(10);
        r->M_d2 = r->M_d;
    }

    // A row without bolts adds nothing; an undeterminable row makes z_eq -1.
    r->row_bolts[1] = 0;
    EXPECT_NEAR(250.0, Calc_Equivalent_Lever_Arm(g, 0, r, nullptr, 0), 1e-9);
    r->row_bolts[1] = 2;
    r->status_flags |= Bit(3);
    r->b_eff_t_wc_row[1] = 0.0;
    EXPECT_EQ(-1.0, Calc_Equivalent_Lever_Arm(g, 0, r, nullptr, 0));
    EXPECT_EQ(0.0, Calc_Equivalent_Stiffness(g, 0, r, nullptr, 0));
    EXPECT_EQ(1, Run());
    // Not an end plate.
    s->connection_type = CONNECTION_WELDED;
    EXPECT_EQ(0.0, Calc_Equivalent_Lever_Arm(g, 0, r, nullptr, 0));
}

TEST_F(Stiffness, BeamSpliceRowCoefficients) {
    g->kind = JOINT_KIND_BEAM_SPLICE;
    r->status_flags = Bit(5) | Bit(10);
    // L_b over two 20 mm plates: 40 + 8 + 14.25 = 62.25; k_10 = 1.6 · 245 / 62.25.
    const double k_10 = 1.6 * 245.0 / 62.25;
    EXPECT_NEAR(k_10, K(10), 1e-9);
    // Two-bolt row: 1/k = 2/k_5 + 1/k_10.
    r->M_d2 = r->M_d;
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(210000.0 * 274.65 * 274.65 / (2 / 15.0 + 1 / k_10), r->S_j_ini, 1.0);
    // Four-bolt first row of an extended plate: 2/k_5 + 0.5/k_10.
    s->bolts_per_row = 4;
    r->row_bolts[0] = 4;
    g->end_plate_method = 1;
    r->flange_offset_top = 100.0;
    r->h_r[0] = 354.65; // 300 + 100 - 40 - 5.35
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(210000.0 * 354.65 * 354.65 / (2 / 15.0 + 0.5 / k_10), r->S_j_ini, 1.0);
    // Four-bolt method inside the plate: inner and outer pair in parallel.
    r->flange_offset_top = 20.0;
    r->h_r[0] = 274.65;
    r->psi_F_ep_row[0] = 0.5;
    r->m2_ep_row[0] = 40.0;
    const double k_5S = 0.9 * 0.5 * r->l_eff_ep_row[0] * 8000.0 / 27000.0;
    const double k_5F = 0.5 * r->l_eff_ep_row[0] * 8000.0 / (9.0 * 64000.0);
    const double parallel = 1 / (2 / k_5S + 1 / k_10) + 1 / (2 / k_5F + 1 / k_10);
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(210000.0 * 274.65 * 274.65 * parallel, r->S_j_ini, 1.0);
}

} // namespace
