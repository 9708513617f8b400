#include "jointcheck/side_checks.h"

#include "oli/headings.h"
#include "tests/jointcheck/side_check_fixture.h"

namespace {

using side_check_test::Catalogue;

// Welded or end-plate side of an IPE 300 (A = 53.81 cm2, S235) at an HEB 300 column; only the
// bending and shear part of the checks switched on.
class Side_Checks_Test : public side_check_test::Joint_Side_Test {
  protected:
    void SetUp() override {
        Joint_Side_Test::SetUp();
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        g->sides = JOINT_SIDE_RIGHT;
        record->switch_12 = 1; // resistance checks
        record->manual_components = 0;
        record->bolts_shear_bearing = 1;
        record->weld_check = 0;
        record->partial_forces = 0;
        record->stiffener_check = 0;
        record->buckling_check = 0;
        record->shear_field_check = 0;
        record->loaded_case_count = 1;
        g->mnv_interaction = 0;
        Fresh_Side();
    }
    // A zero-filled load case; the side welded, with the IPE 300 and the joint's resistances.
    void Fresh_Side() {
        *result = Load_Case_Result{};
        s->connection_type = CONNECTION_WELDED;
        r->member.joint_profile = Catalogue(4, "IPE300", 10.7);
        Profile_Record *p = &r->member.joint_profile; // the published dimensions
        p->h = 300.0;
        p->b_fo = p->b_fu = 150.0;
        p->t_w = 7.1;
        p->t_fo = p->t_fu = 10.7;
        p->z_s = 150.0;
        p->A = 5381.0;
        r->M_j_Rd = 200e6;
        r->N_j_t_Rd = 800e3;
        r->N_j_c_Rd = 1000e3;
    }
    // An end plate of two shear rows, 120 kN each; F_tr 150 and 100 kN; one row of bolts
    // resists 300 kN in tension.
    void End_Plate_Rows() {
        s->connection_type = CONNECTION_END_PLATE;
        s->bolt_rows = 2;
        r->n_shear_rows = 2;
        r->F_vr_Rd_unreduced[0] = r->F_vr_Rd_unreduced[1] = 120e3;
        r->F_tr_Rd[0] = 150e3;
        r->F_tr_Rd[1] = 100e3;
        r->F_t_Rd_bolts = 300e3;
        r->V_j_Rd = 240e3;
    }
    int Run(FILE *list = nullptr, int detail = 1, int side = 0) {
        return Run_Side_Checks(record.get(), side, result.get(), g->kind, nullptr, list, detail, 0);
    }
    std::string Run_Listed(int detail, int *code, int side = 0) {
        return Listed([&](FILE *list) { *code = Run(list, detail, side); });
    }
};

TEST_F(Side_Checks_Test, UtilisationJustAboveOneIsOneAndPasses) {
    struct Case {
        double ratio, stored;
        const char *line;
        int fails;
    } cases[] = {
        {1.0005, 1.0, "M╬\\Ed╬r/M╬\\j,Rd╬r = 1.000  ", 0},
        {1.001, 1.001, "M╬\\Ed╬r/M╬\\j,Rd╬r = 1.001  >  1  ", 1},
        {0.5, 0.5, "M╬\\Ed╬r/M╬\\j,Rd╬r = 0.500  ", 0},
    };
    for (const Case &c : cases) {
        Fresh_Side();
        r->M_d = c.ratio * r->M_j_Rd;
        int code = -1;
        const std::string text = Run_Listed(1, &code);
        EXPECT_EQ(code, 0) << c.ratio;
        EXPECT_NEAR(r->U_MNV, c.stored, 1e-9) << c.ratio;
        EXPECT_NEAR(r->U, c.stored, 1e-9);
        EXPECT_NEAR(result->U_max, c.stored, 1e-9);
        EXPECT_TRUE(Contains(text, c.line)) << text;
        EXPECT_EQ(Contains(text, "Versagen beim Nachweis für Biegung"), c.fails == 1) << c.ratio;
    }
}

TEST_F(Side_Checks_Test, FivePercentRuleOfABendingJoint) {
    const Profile_Record &p = r->member.joint_profile;
    const double N_pl = p.A * p.material.fy; // gamma_M0 1
    ASSERT_NEAR(N_pl, 5381.0 * 235.0, 0.01 * N_pl);
    const double z = 300.0 - 10.7; // welded: between the flange centres
    struct Case {
        double N_d, expected;
    } cases[] = {
        // At the limit: bending alone about the compression point.
        {0.05 * N_pl + 0.001, (100e6 - (0.05 * N_pl + 0.001) * z) / 200e6},
        // Just above: axial force and moment at the connection plane.
        {0.05 * N_pl + 0.01, (0.05 * N_pl + 0.01) / 1000e3 + 0.5},
        // Tension below the limit: bending alone, the moment relieved by N_d z.
        {-20e3, (100e6 + 20e3 * z) / 200e6},
    };
    for (const Case &c : cases) {
        Fresh_Side();
        r->M_d = 100e6;
        r->N_d = c.N_d;
        EXPECT_EQ(Run(), 0);
        EXPECT_NEAR(r->U_MNV, c.expected, 1e-6) << c.N_d;
    }
}

TEST_F(Side_Checks_Test, AxialForceWithoutResistanceIsNotComputable) {
    // 0.002 N of compression is far below 5 % of N_pl,Rd, yet there is no N_j,c,Rd.
    r->N_j_c_Rd = 0.0;
    r->N_d = 0.002;
    r->M_d = 50e6;
    int code = -1;
    const std::string text = Run_Listed(1, &code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(r->U_MNV, -1.0);
    EXPECT_EQ(r->U, -1.0);
    EXPECT_EQ(result->U_max, -1.0);
    EXPECT_TRUE(Contains(text, "Tragfähigkeit nicht vorhanden")) << text;
    EXPECT_TRUE(Contains(text, "Fehler bei Berechnung der Biegetragfähigkeit"));

    // Likewise a moment without a bending resistance.
    Fresh_Side();
    r->M_j_Rd = 0.0;
    r->M_d = 50e6;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(r->U_MNV, -1.0);
}

TEST_F(Side_Checks_Test, ShearOnlySideStoresOnlyShearUtilisations) {
    End_Plate_Rows();
    r->V_d = 60e3;
    r->V_bw = 60e3;
    r->V_pl_Rd = 400e3;
    r->V_ep_Rd = 300e3;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(r->U_MNV, 0.0);
    // Refined at U_MNV = 0: both rows keep their 120 kN.
    EXPECT_NEAR(r->V_j_Rd, 240e3, 1e-6);
    EXPECT_NEAR(r->U_v, 0.25, 1e-9);
    EXPECT_NEAR(r->U_pl, 0.15, 1e-9);
    EXPECT_NEAR(r->U_ep, 0.2, 1e-9);
    EXPECT_EQ(r->U_wp, 0.0);
    EXPECT_NEAR(r->U, 0.25, 1e-9);
}

TEST_F(Side_Checks_Test, ShearResistanceRefinedBelowNinetyPerCentBending) {
    End_Plate_Rows();
    r->V_d = 100e3;
    // U_MNV 0.9: f_v = 1 - 0.9 F_tr / (1.4 * 300 kN): 0.678571 and 0.785714 of 120 kN.
    r->M_d = 0.9 * r->M_j_Rd;
    int code = -1;
    std::string text = Run_Listed(2, &code);
    EXPECT_EQ(code, 0);
    const double V_j = 120e3 * (1 - 0.9 * 150.0 / 420.0) + 120e3 * (1 - 0.9 * 100.0 / 420.0);
    EXPECT_NEAR(r->V_j_Rd, V_j, 1e-6);
    EXPECT_NEAR(r->V_j_Rd, 175714.2857, 1e-3);
    EXPECT_NEAR(r->F_vr_Rd[0], 81428.5714, 1e-3);
    EXPECT_NEAR(r->U_v, 100e3 / V_j, 1e-9);
    EXPECT_TRUE(Contains(text, "bei nur 90.0%-iger Ausnutzung der Biegetragfähigkeit")) << text;
    EXPECT_TRUE(Contains(text, "Reihe 1: ╬tF╬\\vr,Rd╬r = f╬\\v╬r "));
    EXPECT_TRUE(Contains(text, " = 175.7 kN\n"));

    // At 0.901 the joint's own V_j,Rd stays.
    Fresh_Side();
    End_Plate_Rows();
    r->V_d = 100e3;
    r->M_d = 0.901 * r->M_j_Rd;
    text = Run_Listed(2, &code);
    EXPECT_NEAR(r->V_j_Rd, 240e3, 1e-6);
    EXPECT_NEAR(r->U_v, 100.0 / 240.0, 1e-9);
    EXPECT_TRUE(Contains(text, "bei 100%-iger Ausnutzung der Biegetragfähigkeit"));
    EXPECT_FALSE(Contains(text, "bei nur"));
    // Below detail level 2 the unrefined line stands alone.
    text = Run_Listed(1, &code);
    EXPECT_TRUE(Contains(text, "V╬\\Ed╬r/V╬\\j,Rd╬r = 0.417")) << text;
}

// At the standard detail level every combination shows its shear through the bolts: the line
// at full bending gives way only to the refined line, and only while the bolts govern the
// beam web. U_MNV = 0.5, V_Ed = 30 kN. V_j,Rd at full bending: 120 (1 - 150/420) +
// 120 (1 - 100/420) = 168.57 kN, U_v = 0.178; refined: 120 (1 - 0.5 x 150/420) +
// 120 (1 - 0.5 x 100/420) = 204.29 kN, U_v = 0.147.
TEST_F(Side_Checks_Test, StandardListShowsEveryShearUtilisation) {
    const struct {
        const char *what;
        double F_tr, V_j_Rd, V_pl_Rd;
        const char *full, *refined;
        double U_v;
    } cases[] = {
        // Shear rows without tension: nothing to refine, the line at full bending stays.
        {"no tension in the shear rows", 0.0, 240e3, 400e3, "= 0.125  <  1", nullptr, 0.125},
        {"bolts govern", 1.0, 168.5714e3, 400e3, nullptr, "= 0.147  <  1", 30.0 / 204.2857},
        // U_pl = 30 / 150 = 0.200 above U_v: both lines.
        {"beam web governs", 1.0, 168.5714e3, 150e3, "= 0.178  <  1", "= 0.147  <  1",
         30.0 / 204.2857},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Side();
        End_Plate_Rows();
        r->F_tr_Rd[0] *= c.F_tr;
        r->F_tr_Rd[1] *= c.F_tr;
        r->V_j_Rd = c.V_j_Rd;
        r->V_pl_Rd = c.V_pl_Rd;
        r->V_d = 30e3;
        r->M_d = 0.5 * r->M_j_Rd;
        int code = -1;
        const std::string text = Run_Listed(1, &code);
        EXPECT_EQ(code, 0);
        EXPECT_NEAR(r->U_v, c.U_v, 1e-6);
        const std::string line = "V╬\\Ed╬r/V╬\\j,Rd╬r ";
        EXPECT_EQ(c.full != nullptr, c.full && Contains(text, line + c.full)) << text;
        EXPECT_EQ(c.refined != nullptr, c.refined && Contains(text, line + c.refined)) << text;
        EXPECT_EQ(c.refined != nullptr, Contains(text, "bei nur 50.0%-iger")) << text;
        if (!c.full) {
            EXPECT_FALSE(Contains(text, line + "= 0.178")) << text;
        }
    }
}

TEST_F(Side_Checks_Test, RefinementLeavingNoShearResistanceIsNotComputable) {
    // A four-bolt row whose tension resistance exceeds 1.4 rows of two bolts: f_v = 0.
    End_Plate_Rows();
    s->bolt_rows = 1;
    r->n_shear_rows = 1;
    r->F_tr_Rd[0] = 700e3;
    r->F_t_Rd_bolts = 300e3;
    r->V_d = 50e3;
    r->M_d = 0.8 * r->M_j_Rd;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(r->V_j_Rd, 0.0);
    EXPECT_EQ(r->U_v, -1.0);
    EXPECT_EQ(r->U, -1.0);
    EXPECT_EQ(result->U_max, -1.0);
}

TEST_F(Side_Checks_Test, NoLoadWritesTheNoteAndKeepsTheChapterLevel) {
    record->loaded_case_count = 0;
    const int level = Chapter_Level;
    int code = -1;
    const std::string text = Run_Listed(1, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Contains(text, "keine Belastung vorhanden  ê  Nachweise werden nicht geführt"));
    EXPECT_FALSE(Contains(text, "Nachweisergebnis"));
    EXPECT_EQ(Chapter_Level, level);
    EXPECT_EQ(r->U, 0.0);
}

TEST_F(Side_Checks_Test, ResultBlockNamesEveryFailure) {
    r->M_d = 1.2 * r->M_j_Rd;
    r->U_sigma_b = 1.1;
    r->U_ct_b = 0.4;
    const int level = Chapter_Level;
    int code = -1;
    std::string text = Run_Listed(1, &code);
    EXPECT_EQ(code, 0); // a utilisation above 1 alone is no error
    EXPECT_EQ(Chapter_Level, level);
    EXPECT_TRUE(Contains(text, "Nachweise"));
    EXPECT_TRUE(Contains(text, "Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode"));
    EXPECT_TRUE(Contains(text, "Nachweisergebnis"));
    EXPECT_TRUE(Contains(text, "Maximale Ausnutzung: max U = 1.200  >  1"));
    EXPECT_TRUE(Contains(
        text, "Versagen beim Nachweis des Trägerquerschnitts: U = 1.100,  U╬\\c/t╬r = 0.400\n"));
    EXPECT_TRUE(Contains(text, "Versagen beim Nachweis für Biegung: U = 1.200\n"));
    EXPECT_TRUE(Contains(text, "#OLI setBookmark 16"));
    EXPECT_TRUE(Contains(text, "#OLI setBookmark 17"));

    text = Run_Listed(0, &code);
    EXPECT_TRUE(Contains(text, "Nachweis der Anschlusstragfähigkeit\n") ||
                Contains(text, "Nachweis der Anschlusstragfähigkeit"));
    EXPECT_FALSE(Contains(text, "mit der Komponentenmethode"));
}

TEST_F(Side_Checks_Test, WithoutAStreamTheSameValues) {
    End_Plate_Rows();
    r->V_d = 100e3;
    r->M_d = 0.9 * r->M_j_Rd;
    int code = -1;
    Run_Listed(2, &code);
    const Side_Result written = *r;
    const double U_max = result->U_max;
    Fresh_Side();
    End_Plate_Rows();
    r->V_d = 100e3;
    r->M_d = 0.9 * r->M_j_Rd;
    EXPECT_EQ(Run(nullptr, 2), code);
    EXPECT_EQ(r->U_MNV, written.U_MNV);
    EXPECT_EQ(r->U_v, written.U_v);
    EXPECT_EQ(r->V_j_Rd, written.V_j_Rd);
    EXPECT_EQ(r->U, written.U);
    EXPECT_EQ(result->U_max, U_max);
}

TEST_F(Side_Checks_Test, WeldedSpliceSkipsTheBendingPart) {
    g->kind = JOINT_KIND_BEAM_SPLICE;
    r->M_d = 150e6;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(r->U_MNV, 0.0);
    EXPECT_EQ(r->U, 0.0);
}

TEST_F(Side_Checks_Test, MomentOfACompressionJointNeedsItsComponentFlag) {
    r->load_state = 1;
    r->N_d = 200e3;
    r->M_d = 20e6;
    r->moment_component_flag = 0;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(r->U_MNV, 200e3 / 1000e3, 1e-9); // the moment has no check
    Fresh_Side();
    r->load_state = 1;
    r->N_d = 200e3;
    r->M_d = 20e6;
    r->moment_component_flag = 1;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(r->U_MNV, 0.2 + 0.1, 1e-9);
}

TEST_F(Side_Checks_Test, EachSidesOwnConnectionDecidesOnItsWelds) {
    // Right side with flange cleats, left side welded: the left welds are still checked.
    record->weld_check = 1;
    g->sides = JOINT_SIDE_BOTH;
    s->connection_type = CONNECTION_FLANGE_CLEATS;
    g->side[1].connection_type = CONNECTION_WELDED;
    for (Side_Result &block : result->side)
        for (Weld &w : block.welds)
            w.a = 5.0;
    int code = -1;
    EXPECT_FALSE(Contains(Run_Listed(1, &code, 0), "Nachweis der Schweißnähte am Trägerprofil"));
    EXPECT_TRUE(Contains(Run_Listed(1, &code, 1), "Nachweis der Schweißnähte am Trägerprofil"));
    // No weld of 0.1 mm or more: nothing to check.
    for (Weld &w : result->side[1].welds)
        w.a = 0.09;
    EXPECT_FALSE(Contains(Run_Listed(1, &code, 1), "Nachweis der Schweißnähte"));
}

TEST_F(Side_Checks_Test, IntermediatePlateOnlyOnTheRightOfAnEnteredSplice) {
    g->kind = JOINT_KIND_BEAM_SPLICE;
    g->intermediate_plate.t = 20.0;
    r->V_bc = 10e3;
    result->side[1].V_bc = 10e3;
    struct Case {
        int joint_kind, side, runs;
    } cases[] = {{JOINT_KIND_BEAM_SPLICE, 0, 1},
                 {JOINT_KIND_BEAM_SPLICE, 1, 0},
                 {JOINT_KIND_BEAM_TO_COLUMN, 0, 0}}; // e.g. the second model of a frame corner
    for (const Case &c : cases) {
        const std::string text = Listed([&](FILE *list) {
            Run_Side_Checks(record.get(), c.side, result.get(), c.joint_kind, nullptr, list, 1, 0);
        });
        EXPECT_EQ(Contains(text, "Nachweis des Zwischenblechs"), c.runs == 1)
            << c.joint_kind << " " << c.side;
    }
}

} // namespace
