/*
 * Checks how the design forces and component resistances of one joint side become an MNV
 * interaction model, what the solved distribution writes back, and how tension groups are counted.
 * The fixture rebuilds the side record and the options before each test, and tests that need a
 * loadable joint add a single bolt row to them. Forces then go in through the side record, and
 * results are read from that same record or from the listing text. The list formatter keeps state
 * between calls, so it is closed and reset before output is captured.
 */
#include "resistance/nmv_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "oli/paragraph.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_files.h"

namespace {

const double kN = 1000.0;

// Components are numbered from 1, so component 5 sets bit 4: Bit(5) = 16.
int Bit(int component) {
    return 1 << (component - 1);
}

class NmvSetup : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Process_State();
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        side.reset(new Side_Result());
        Init_Row_Assembly_Options(&o);
        o.mnv_path = 1;
        // Section 300 mm deep with 10 mm flanges, centroid at mid-height: the compression
        // point lies 145 mm below the centroidal axis.
        Profile_Record *p = &side->member.joint_profile;
        p->h = 300.0;
        p->z_s = 150.0;
        p->t_fo = p->t_fu = 10.0;
    }
    // One tension row of 200 kN at h_r = 300 mm, the bottom flange carries 1000 kN.
    void One_Row_Side() {
        Side_Result *s = side.get();
        s->status_flags = Bit(5) | Bit(2);
        s->F_t_ep_Rd_row[0] = 200 * kN;
        // h_r counts from the compression point, not from the axis: 300 - 145 = 155 mm above the
        // centroid, the 0.155 m expected of the model.
        s->h_r[0] = 300.0;
        s->row_bolts[0] = 2;
        s->F_c_wc_Rd = s->F_c_wc_Rd_2 = 1000 * kN;
        s->n_rows_t = s->n_rows_tension = 1;
        o.n_bolt_rows = 1;
        o.n_rows = 1;
    }
    // The close inside the callback puts a still open paragraph into the file before its text is
    // read back.
    std::string Listed(const std::function<void(FILE *)> &prints) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }
    std::unique_ptr<Side_Result> side;
    Row_Assembly_Options o;
};

TEST_F(NmvSetup, ModelTakesTheDesignForcesInKilonewtonAndMetre) {
    One_Row_Side();
    Side_Result *s = side.get();
    s->N_d = 100 * kN; // compression
    s->M_d = 50e6;
    s->V_d = -20 * kN;
    NMV_Model *model = New_NMV_Model(1, 2, 0, 0);
    ASSERT_NE(nullptr, model);
    Reset_NMV_Model(model);
    double caps[SIDE_RESULT_ROWS];
    Fill_NMV_Model(&o, s, model, caps);
    // The side holds N and Nmm with compression positive; the model holds kN and kNm with tension
    // positive. Shear changes sign as well, so -20 kN arrives as 20.
    EXPECT_DOUBLE_EQ(-100.0, model->dN);
    EXPECT_DOUBLE_EQ(50.0, model->dM);
    EXPECT_DOUBLE_EQ(20.0, model->dV);
    EXPECT_DOUBLE_EQ(0.0, model->N0);
    EXPECT_DOUBLE_EQ(200.0, model->tension_rows[0].resistance);
    EXPECT_NEAR(0.155, model->tension_rows[0].z, 1e-12);
    // Compression row 1 is the bottom flange and row 0 the top flange, each at its mid-thickness:
    // 150 - 10/2 = 145 mm from the axis.
    EXPECT_NEAR(-0.145, model->compression_rows[1].z, 1e-12);
    EXPECT_NEAR(0.145, model->compression_rows[0].z, 1e-12);
    EXPECT_DOUBLE_EQ(1000.0, model->compression_rows[1].resistance);
    Free_NMV_Model(model);
}

TEST_F(NmvSetup, PureMomentOnOneRow) {
    // M_lim = 200 kN x (0.155 + 0.145) m = 60 kNm; M_d = 30 kNm uses half of it.
    One_Row_Side();
    Side_Result *s = side.get();
    s->M_d = 30e6;
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(0, Calc_NMV_Distribution(&o, s, list)); });
    EXPECT_NEAR(0.5, s->U_MNV, 1e-6);
    // The forces written back belong to the limit state, not to M_d: the row shows its full 200 kN
    // although half the moment would need only 100 kN.
    EXPECT_NEAR(200 * kN, s->F_tr_Rd[0], 1e-3);
    EXPECT_NEAR(200 * kN, s->F_c_Rd_bottom, 1e-3);
    EXPECT_NEAR(0.0, s->F_c_Rd_top, 1e-3);
    EXPECT_EQ(0.0, s->M_j_Rd);
    EXPECT_NE(std::string::npos, text.find("Zugkraft je Schraubenreihe╬r (MNV-Interaktion)"))
        << text;
    EXPECT_NE(std::string::npos, text.find("unten: ╬tF╬\\c,Rd╬r = 200.0 kN")) << text;
}

TEST_F(NmvSetup, NoModelWhenNothingIsToBeCarried) {
    One_Row_Side();
    Side_Result *s = side.get();
    // Compression joint without rows in tension.
    s->load_state = 1;
    s->moment_component_flag = 0;
    s->N_d = 100 * kN;
    EXPECT_EQ(0, Calc_NMV_Distribution(&o, s, nullptr));
    EXPECT_EQ(0.0, s->U_MNV);
    EXPECT_EQ(0.0, s->F_tr_Rd[0]);
    // No force at all.
    s->load_state = 0;
    // 0.005 N is not exactly zero but still counts as no force; the call returns 0, as for
    // success.
    s->N_d = 0.005;
    EXPECT_EQ(0, Calc_NMV_Distribution(&o, s, nullptr));
    EXPECT_EQ(0.0, s->U_MNV);
}

TEST_F(NmvSetup, FailureLeavesNoForcesBehind) {
    // Nothing carries tension: no positive multiple of the moment exists.
    One_Row_Side();
    Side_Result *s = side.get();
    s->F_t_ep_Rd_row[0] = 0.0;
    s->M_d = 30e6;
    // A stale value from an earlier run, which the failing call has to clear.
    s->F_tr_Rd[0] = 123.0;
    std::string text =
        Listed([&](FILE *list) { EXPECT_EQ(1, Calc_NMV_Distribution(&o, s, list)); });
    EXPECT_EQ(0.0, s->U_MNV);
    EXPECT_EQ(0.0, s->F_tr_Rd[0]);
    EXPECT_EQ(0.0, s->F_c_Rd_bottom);
    EXPECT_NE(std::string::npos,
              text.find("MNV-Interaktion nicht erfolgreich  ê  Berechnung ohne MNV-Interaktion"))
        << text;
    EXPECT_EQ(std::string::npos, text.find("nan")) << text;
}

TEST_F(NmvSetup, GroupsCountedBySide) {
    Side_Result *s = side.get();
    s->status_flags = Bit(4) | Bit(5);
    s->n_rows_tension = 3;
    s->F_t_fc_Rd_group[0] = 300 * kN;
    s->F_t_fc_Rd_group[1] = 250 * kN;
    s->F_t_ep_Rd_group[0] = 280 * kN;
    s->F_t_ep_Rd_group[5] = 280 * kN; // beyond the rows in tension
    s->row_in_plate_group[1] = 1;
    s->F_t_ep_Rd = 400 * kN;
    struct Case {
        int considered, mode, groups;
    } cases[] = {{1, 2, 3}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
    // With groups considered, mode 2 gives 3, matching the two flange groups (300 and 250 kN) and
    // the one end-plate group (280 kN) within the three tension rows.
    for (const Case &c : cases) {
        o.groups_considered = c.considered;
        o.group_mode = c.mode;
        EXPECT_EQ(c.groups, Count_NMV_Tension_Groups(&o, s)) << c.considered << " " << c.mode;
    }
    // One row alone cannot form a group, so the same resistances now count as none.
    s->n_rows_tension = 1;
    o.group_mode = 2;
    EXPECT_EQ(0, Count_NMV_Tension_Groups(&o, s));
}

} // namespace
