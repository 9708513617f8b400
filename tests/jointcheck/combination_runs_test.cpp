// A run over many load combinations gives each combination the results a run of that
// combination alone gives in a fresh process: nothing of one combination (a mirrored model,
// a failed component, the profiles prepared before) may reach the next. Every field of both
// sides' work records and of the summaries kept per combination is compared.
#include "jointcheck/joint_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/application_numbers.h"
#include "base/run_mode.h"
#include "component/result_memory.h"
#include "jointcheck/calc_model.h"
#include "jointcheck/cut_forces.h"
#include "member/section_check.h"
#include "oli/paragraph.h"
#include "profile/profile_section_values.h"
#include "resistance/kept_setups.h"
#include "tests/jointcheck/typified_joint.h"
#include "tests/jointcheck/varied_combinations.h"
#include "tests/oli/paragraph_capture.h"
#include "tests/support/fresh_process.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using namespace driver_test;
using namespace varied_combinations;

void Same(const std::string &where, const char *name, double a, double b) {
    EXPECT_EQ(a, b) << where << name;
}

void Same(const std::string &where, const char *name, int32_t a, int32_t b) {
    EXPECT_EQ(a, b) << where << name;
}

void Same(const std::string &where, const char *name, const Weld &a, const Weld &b) {
    const std::string at = where + name + ".";
    Same(at, "kind", a.kind, b.kind);
    Same(at, "full_penetration", a.full_penetration, b.full_penetration);
    Same(at, "full_length", a.full_length, b.full_length);
    const double Weld::*values[] = {&Weld::a,     &Weld::e, &Weld::l_w,
                                    &Weld::theta, &Weld::d, &Weld::l};
    for (auto v : values)
        Same(at, "value", a.*v, b.*v);
}

template <typename T, size_t N>
void Same(const std::string &where, const char *name, const T (&a)[N], const T (&b)[N]) {
    for (size_t i = 0; i < N; i++)
        Same(where + std::to_string(i) + " ", name, a[i], b[i]);
}

// The profiles as the combination's model had them: dimensions (mirrored or not) and values.
void Same(const std::string &where, const char *name, const Profile_Record &a,
          const Profile_Record &b) {
    const std::string at = where + name + ".";
#define PROFILE_FIELD(f) Same(at, #f, a.f, b.f)
    PROFILE_FIELD(type);
    PROFILE_FIELD(h);
    PROFILE_FIELD(t_w);
    PROFILE_FIELD(b_fo);
    PROFILE_FIELD(t_fo);
    PROFILE_FIELD(b_fu);
    PROFILE_FIELD(t_fu);
    PROFILE_FIELD(a_o);
    PROFILE_FIELD(a_u);
    PROFILE_FIELD(d_w);
    PROFILE_FIELD(c_fo);
    PROFILE_FIELD(c_fu);
    PROFILE_FIELD(A_vy);
    PROFILE_FIELD(A_vz);
    PROFILE_FIELD(A);
    PROFILE_FIELD(y_s);
    PROFILE_FIELD(z_s);
    PROFILE_FIELD(I_y);
    PROFILE_FIELD(I_z);
    PROFILE_FIELD(I_T);
    PROFILE_FIELD(W_pl_y);
    PROFILE_FIELD(W_pl_z);
    PROFILE_FIELD(material.fy);
    PROFILE_FIELD(material.fu);
#undef PROFILE_FIELD
}

void Same(const std::string &where, const char *name, const Beam_Member_Data &a,
          const Beam_Member_Data &b) {
    const std::string at = where + name + ".";
    Same(at, "profile", a.profile, b.profile);
    Same(at, "joint_profile", a.joint_profile, b.joint_profile);
    Same(at, "alpha_b", a.alpha_b, b.alpha_b);
    Same(at, "section_angle", a.section_angle, b.section_angle);
    Same(at, "d_st", a.d_st, b.d_st);
}

void Same(const std::string &where, const char *name, const Splice_Result &a,
          const Splice_Result &b) {
    const std::string at = where + name + ".";
#define SPLICE_FIELD(f) Same(at, #f, a.f, b.f)
    SPLICE_FIELD(M_cut);
    SPLICE_FIELD(U_sigma_cut);
    SPLICE_FIELD(U_ct_cut);
    SPLICE_FIELD(N_fo);
    SPLICE_FIELD(fo_U_sigma_x);
    SPLICE_FIELD(fo_U_tau);
    SPLICE_FIELD(fo_U_sigma_v);
    SPLICE_FIELD(fo_U_stress_max);
    SPLICE_FIELD(fo_U_outer_plate);
    SPLICE_FIELD(fo_U_inner_plates);
    SPLICE_FIELD(fo_U_bolt_shear);
    SPLICE_FIELD(fo_U_bearing);
    SPLICE_FIELD(fo_U_gov);
    SPLICE_FIELD(N_w);
    SPLICE_FIELD(M_y_w);
    SPLICE_FIELD(V_z_w);
    SPLICE_FIELD(w_U_sigma_x);
    SPLICE_FIELD(w_U_tau);
    SPLICE_FIELD(w_U_sigma_v);
    SPLICE_FIELD(w_U_stress_max);
    SPLICE_FIELD(w_U_plate);
    SPLICE_FIELD(w_U_bolt_shear);
    SPLICE_FIELD(w_U_bearing);
    SPLICE_FIELD(w_U_gov);
    SPLICE_FIELD(N_fu);
    SPLICE_FIELD(fu_U_sigma_x);
    SPLICE_FIELD(fu_U_tau);
    SPLICE_FIELD(fu_U_sigma_v);
    SPLICE_FIELD(fu_U_stress_max);
    SPLICE_FIELD(fu_U_outer_plate);
    SPLICE_FIELD(fu_U_inner_plates);
    SPLICE_FIELD(fu_U_bolt_shear);
    SPLICE_FIELD(fu_U_bearing);
    SPLICE_FIELD(fu_U_gov);
    SPLICE_FIELD(U_sigma_cut_moved);
    SPLICE_FIELD(U_ct_cut_moved);
    SPLICE_FIELD(U_beam);
#undef SPLICE_FIELD
}

// Every field of a side's results.
void Same_Side(const std::string &where, const Side_Result &a, const Side_Result &b) {
#define SIDE_FIELD(f) Same(where, #f, a.f, b.f)
    SIDE_FIELD(N_d);
    SIDE_FIELD(M_d);
    SIDE_FIELD(V_d);
    SIDE_FIELD(N_c);
    SIDE_FIELD(M_c);
    SIDE_FIELD(V_c);
    SIDE_FIELD(N_c2);
    SIDE_FIELD(M_c2);
    SIDE_FIELD(V_c2);
    SIDE_FIELD(N_d2);
    SIDE_FIELD(M_d2);
    SIDE_FIELD(V_d2);
    SIDE_FIELD(M_d_face);
    SIDE_FIELD(N_vd);
    SIDE_FIELD(M_vd);
    SIDE_FIELD(V_vd);
    SIDE_FIELD(M_b);
    SIDE_FIELD(M_b2);
    SIDE_FIELD(alpha_2);
    SIDE_FIELD(opp_val_1);
    SIDE_FIELD(opp_val_2);
    SIDE_FIELD(opp_val_3);
    SIDE_FIELD(opp_height);
    SIDE_FIELD(N_bt);
    SIDE_FIELD(N_bc);
    SIDE_FIELD(V_bt);
    SIDE_FIELD(V_bc);
    SIDE_FIELD(V_bw);
    SIDE_FIELD(mirrored);
    SIDE_FIELD(load_state);
    SIDE_FIELD(member);
    SIDE_FIELD(flange_offset_top);
    SIDE_FIELD(flange_offset_bottom);
    SIDE_FIELD(edge_dist_top);
    SIDE_FIELD(edge_dist_bottom);
    SIDE_FIELD(row_pitch);
    SIDE_FIELD(row_offset);
    SIDE_FIELD(welded_flange_values);
    SIDE_FIELD(row_bolts_shear);
    SIDE_FIELD(row_bolts);
    SIDE_FIELD(row_inner);
    SIDE_FIELD(welds);
    SIDE_FIELD(rib_flag);
    SIDE_FIELD(n_rows_tension);
    SIDE_FIELD(n_shear_rows);
    SIDE_FIELD(n_rows_t);
    SIDE_FIELD(h_r);
    SIDE_FIELD(row_dist);
    SIDE_FIELD(U_sigma_b);
    SIDE_FIELD(U_ct_b);
    SIDE_FIELD(M_c_Rd);
    SIDE_FIELD(U_sigma_c);
    SIDE_FIELD(U_ct_c);
    SIDE_FIELD(M_c_Rd_c);
    SIDE_FIELD(U_sigma_v);
    SIDE_FIELD(U_ct_v);
    SIDE_FIELD(M_c_Rd_v);
    SIDE_FIELD(V_wp_Rd);
    SIDE_FIELD(F_c_wc_Rd);
    SIDE_FIELD(F_c_wc_Rd_2);
    SIDE_FIELD(b_eff_c_wc);
    SIDE_FIELD(F_t_wc_Rd);
    SIDE_FIELD(F_t_wc_Rd_row);
    SIDE_FIELD(F_t_wc_Rd_group);
    SIDE_FIELD(b_eff_t_wc);
    SIDE_FIELD(F_t_fc_Rd);
    SIDE_FIELD(l_eff_fc);
    SIDE_FIELD(row_in_column_group);
    SIDE_FIELD(F_t_fc_Rd_row);
    SIDE_FIELD(b_eff_t_wc_row);
    SIDE_FIELD(l_eff_fc_row);
    SIDE_FIELD(psi_F_fc_row);
    SIDE_FIELD(m2_fc_row);
    SIDE_FIELD(m_fc_row);
    SIDE_FIELD(l_eff_fc_group);
    SIDE_FIELD(F_t_fc_Rd_group);
    SIDE_FIELD(column_group_first);
    SIDE_FIELD(column_group_last);
    SIDE_FIELD(F_t_ep_Rd);
    SIDE_FIELD(l_eff_ep);
    SIDE_FIELD(row_in_plate_group);
    SIDE_FIELD(F_t_ep_Rd_row);
    SIDE_FIELD(b_eff_t_wb_row);
    SIDE_FIELD(l_eff_ep_row);
    SIDE_FIELD(psi_F_ep_row);
    SIDE_FIELD(m2_ep_row);
    SIDE_FIELD(m_ep_row);
    SIDE_FIELD(row_bolts_flange);
    SIDE_FIELD(l_eff_ep_group);
    SIDE_FIELD(F_t_ep_Rd_group);
    SIDE_FIELD(plate_group_first);
    SIDE_FIELD(plate_group_last);
    SIDE_FIELD(F_t_cleat_Rd);
    SIDE_FIELD(F_c_fb_Rd);
    SIDE_FIELD(F_c_fb_Rd_2);
    SIDE_FIELD(V_pl_Rd_wb);
    SIDE_FIELD(F_t_wb_Rd);
    SIDE_FIELD(F_t_wb_Rd_row);
    SIDE_FIELD(F_t_wb_Rd_group);
    SIDE_FIELD(F_plate_t_Rd);
    SIDE_FIELD(F_plate_c_Rd);
    SIDE_FIELD(F_t_Rd_bolts);
    SIDE_FIELD(F_v_Rd_bolts);
    SIDE_FIELD(F_b_Rd_column_row);
    SIDE_FIELD(F_b_Rd_beam_rows);
    SIDE_FIELD(F_b_Rd_row);
    SIDE_FIELD(F_c_e_Rd);
    SIDE_FIELD(A_eff_layer);
    SIDE_FIELD(U_tt);
    SIDE_FIELD(U_ts);
    SIDE_FIELD(F_w_Rd_web);
    SIDE_FIELD(F_w_Rd_tension);
    SIDE_FIELD(F_w_Rd_compression);
    SIDE_FIELD(F_c_v_Rd);
    SIDE_FIELD(F_c_v_Rd_2);
    SIDE_FIELD(beta_j);
    SIDE_FIELD(sigma_com_Ed_column);
    SIDE_FIELD(V_Ed_interaction);
    SIDE_FIELD(sigma_com_Ed_beam);
    SIDE_FIELD(beam_section_class);
    SIDE_FIELD(stiffeners_effective);
    SIDE_FIELD(beam_web_plate_flag);
    SIDE_FIELD(F_t_Rd_welded);
    SIDE_FIELD(F_Rd_welded);
    SIDE_FIELD(F_c_Rd_bottom);
    SIDE_FIELD(F_c_Rd_top);
    SIDE_FIELD(F_tr_Rd);
    SIDE_FIELD(M_j_Rd);
    SIDE_FIELD(N_j_t_Rd);
    SIDE_FIELD(U_MNV);
    SIDE_FIELD(F_tr_Rd_tension);
    SIDE_FIELD(F_vr_Rd);
    SIDE_FIELD(V_j_Rd);
    SIDE_FIELD(V_j_b_Rd);
    SIDE_FIELD(U_v);
    SIDE_FIELD(U_v2);
    SIDE_FIELD(N_j_c_Rd);
    SIDE_FIELD(V_wp_Rd_joint);
    SIDE_FIELD(V_pl_Rd);
    SIDE_FIELD(V_ep_Rd);
    SIDE_FIELD(U_wp);
    SIDE_FIELD(U_pl);
    SIDE_FIELD(U_ep);
    SIDE_FIELD(U_sb);
    SIDE_FIELD(U_ss);
    SIDE_FIELD(U_Gk);
    SIDE_FIELD(U_sc);
    SIDE_FIELD(U_sw);
    SIDE_FIELD(U);
    SIDE_FIELD(U_second);
    SIDE_FIELD(z_c);
    SIDE_FIELD(z_t);
    SIDE_FIELD(F_c_sum);
    SIDE_FIELD(F_t_sum);
    SIDE_FIELD(S_j);
    SIDE_FIELD(S_j_ini);
    SIDE_FIELD(phi_j);
    SIDE_FIELD(status_flags);
    SIDE_FIELD(splice);
    SIDE_FIELD(U_splice);
    SIDE_FIELD(U_local);
    SIDE_FIELD(F_vr_Rd_unreduced);
    SIDE_FIELD(n_rows_active);
    SIDE_FIELD(any_component_flag);
    SIDE_FIELD(moment_component_flag);
#undef SIDE_FIELD
}

// Every field kept of a side per combination.
void Same_Summary(const std::string &where, const Side_Summary &a, const Side_Summary &b) {
#define SUMMARY_FIELD(f) Same(where, #f, a.f, b.f)
    SUMMARY_FIELD(U_sigma_b);
    SUMMARY_FIELD(U_ct_b);
    SUMMARY_FIELD(M_c_Rd);
    SUMMARY_FIELD(U_sigma_c);
    SUMMARY_FIELD(U_ct_c);
    SUMMARY_FIELD(M_c_Rd_c);
    SUMMARY_FIELD(U_sigma_v);
    SUMMARY_FIELD(U_ct_v);
    SUMMARY_FIELD(M_c_Rd_v);
    SUMMARY_FIELD(U_tt);
    SUMMARY_FIELD(U_ts);
    SUMMARY_FIELD(M_j_Rd);
    SUMMARY_FIELD(N_j_t_Rd);
    SUMMARY_FIELD(U_MNV);
    SUMMARY_FIELD(U_v);
    SUMMARY_FIELD(U_v2);
    SUMMARY_FIELD(N_j_c_Rd);
    SUMMARY_FIELD(V_j_Rd);
    SUMMARY_FIELD(V_pl_Rd);
    SUMMARY_FIELD(U_wp);
    SUMMARY_FIELD(U_pl);
    SUMMARY_FIELD(U_ep);
    SUMMARY_FIELD(U_sb);
    SUMMARY_FIELD(U_ss);
    SUMMARY_FIELD(U_Gk);
    SUMMARY_FIELD(U_sc);
    SUMMARY_FIELD(U_sw);
    SUMMARY_FIELD(U);
    SUMMARY_FIELD(U_second);
    SUMMARY_FIELD(S_j);
    SUMMARY_FIELD(S_j_ini);
    SUMMARY_FIELD(phi_j);
    SUMMARY_FIELD(status_flags);
    SUMMARY_FIELD(U_splice);
    SUMMARY_FIELD(U_local);
#undef SUMMARY_FIELD
}

// The splice areas kept beside the summaries: both or neither, two per combination.
void Same_Splices(const std::string &where, const std::vector<Splice_Result> &a, int a_case,
                  const Splice_Result *b) {
    ASSERT_EQ(a.empty(), b == nullptr) << where << "splice areas kept";
    for (int s = 0; s < 2 && b; s++)
        Same(where + (s ? "left " : "right "), "splice", a[2 * (size_t)a_case + s], b[s]);
}

std::vector<Splice_Result> Kept_Splices(const Joint_Record &r) {
    if (!r.splice_results)
        return {};
    return std::vector<Splice_Result>(r.splice_results, r.splice_results + 2 * r.loads.count);
}

class CombinationRuns : public ::testing::TestWithParam<const char *> {
  protected:
    void SetUp() override { test_support::Reset_Process_State(); }
    void TearDown() override {
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        test_support::Reset_Process_State();
    }
    // The cover-plate splice is checked by its own program of the family.
    void Program_Of(const char *fixture) {
        if (std::string(fixture).find("cover_plate") != std::string::npos)
            program.emplace("YRD_APPLICATION_NUMBER",
                            std::to_string(Cover_Plate_Application_Number));
    }
    test_files::Shipped_Profile_Tables tables;
    std::optional<test_files::Environment_Variable> program;
    Joint_Record record = {};
};

// The run of all varied combinations against runs of each alone and of those up to it, on the
// fixture as adapt, when given, changes it.
void Each_Combination_As_If_Alone(const char *fixture, void (*adapt)(Joint_Record *)) {
    Joint_Record record = {};
    ASSERT_EQ(0, Read_With_Combinations(fixture, &record, 0, Combination_Count));
    if (adapt)
        adapt(&record);
    record.options.result_detail = 3;
    Run_Joint_Checks(&record, nullptr);
    ASSERT_EQ(Combination_Count, record.loads.count);
    std::vector<Load_Case_Summary> together(record.results, record.results + Combination_Count);
    const std::vector<Splice_Result> together_splices = Kept_Splices(record);
    int computed = 0;
    for (const Load_Case_Summary &r : together)
        if (r.side[0].U > 0.001 || r.side[1].U > 0.001 || r.side[0].U_splice > 0.001 ||
            r.side[1].U_splice > 0.001)
            computed++;
    // Most combinations are verified: the comparison is not one of empty results.
    EXPECT_GE(computed, Combination_Count / 2) << fixture;
    Free_Load_Case_Results(&record);
    Release_Joint(&record);

    std::unique_ptr<Load_Case_Result> alone_work(new Load_Case_Result());
    for (int lc = 0; lc < Combination_Count; lc++) {
        const std::string where =
            std::string(fixture) + ", combination " + std::to_string(lc + 1) + ": ";
        test_support::Reset_Process_State();
        Joint_Record alone = {};
        ASSERT_EQ(0, Read_With_Combinations(fixture, &alone, lc, 1));
        if (adapt)
            adapt(&alone);
        alone.options.result_detail = 3;
        Run_Joint_Checks(&alone, nullptr);
        EXPECT_EQ(together[lc].U_max, alone.results[0].U_max) << where;
        EXPECT_EQ(together[lc].flags, alone.results[0].flags) << where;
        for (int s = 0; s < 2; s++)
            Same_Summary(where + (s ? "left " : "right "), together[lc].side[s],
                         alone.results[0].side[s]);
        Same_Splices(where, together_splices, lc, alone.splice_results);
        *alone_work = Joint_Check_Work;
        Free_Load_Case_Results(&alone);
        Release_Joint(&alone);

        // The combinations up to this one: the work record after the run is this one's, every
        // field of it as computed alone.
        test_support::Reset_Process_State();
        Joint_Record prefix = {};
        ASSERT_EQ(0, Read_With_Combinations(fixture, &prefix, 0, lc + 1));
        if (adapt)
            adapt(&prefix);
        prefix.options.result_detail = 3;
        Run_Joint_Checks(&prefix, nullptr);
        EXPECT_EQ(alone_work->U_max, Joint_Check_Work.U_max) << where;
        for (int s = 0; s < 2; s++)
            Same_Side(where + "work " + (s ? "left " : "right "), alone_work->side[s],
                      Joint_Check_Work.side[s]);
        Free_Load_Case_Results(&prefix);
        Release_Joint(&prefix);
    }
}

TEST_P(CombinationRuns, EachCombinationAsIfAlone) {
    Program_Of(GetParam());
    Each_Combination_As_If_Alone(GetParam(), nullptr);
}

// The memory of profile values lives for one run only.
TEST_P(CombinationRuns, RunLeavesNoProfileValuesBehind) {
    Program_Of(GetParam());
    ASSERT_EQ(0, Read_With_Combinations(GetParam(), &record, 0, 3));
    Run_Joint_Checks(&record, nullptr);
    EXPECT_EQ(0, Get_Profile_Values_Memory_Size());
}

// Many combinations after the varied ones: moments of both signs and of several sizes that
// recur, shear forces in and beyond the range where they reduce nothing, axial forces in
// tension and compression, and zero forces.
int Read_With_Many_Combinations(const char *fixture, Joint_Record *r, int count) {
    if (Read_With_Combinations(fixture, r, 0, Combination_Count))
        return 1;
    const Load_Record *given = Active_Array(&r->loads);
    std::vector<Load_Record> varied(given, given + Combination_Count);
    Resize_Load_Table(&r->loads, count, r->loads.kind);
    Load_Record *loads = Active_Array(&r->loads);
    for (int i = 0; i < count; i++) {
        Load_Record *l = &loads[i];
        *l = varied[i % Combination_Count];
        if (i < Combination_Count)
            continue;
        snprintf(l->name, sizeof l->name, "Kombination %d", i + 1);
        const double sign = i % 3 == 0 ? -1.0 : 1.0;
        l->values[M_b1] = sign * (10.0 + 30.0 * (i % 5)) * 1e6;
        l->values[V_b1] = (i % 7 == 0 ? 0.0 : 15.0 * (i % 11) - 40.0) * 1e3;
        l->values[N_b1] = (i % 4 == 1 ? 60.0 : i % 4 == 3 ? -45.0 : 0.0) * 1e3;
        l->values[M_b2] = -sign * (5.0 + 20.0 * (i % 3)) * 1e6;
        l->values[V_b2] = (8.0 * (i % 6)) * 1e3;
        l->values[N_b2] = (i % 5 == 2 ? -30.0 : 0.0) * 1e3;
        if (i % 13 == 0)
            for (double &v : l->values)
                v = 0.0;
    }
    return 0;
}

// A beam joined to a column on one side: no step of any combination writes into the other side's
// block of the work record, which the run clears only before its first combination. Printed in
// full or not, the block is empty in every byte after many varied combinations, also when the
// run before left a block on that side.
TEST_P(CombinationRuns, OneSidedJointLeavesTheOtherBlockEmpty) {
    const char *fixture = GetParam();
    Program_Of(fixture);
    ASSERT_EQ(0, Read_With_Combinations(fixture, &record, 0, Combination_Count));
    const Joint_Geometry *g = &record.geometry;
    if (g->kind != JOINT_KIND_BEAM_TO_COLUMN || g->sides == JOINT_SIDE_BOTH)
        GTEST_SKIP() << "a joint with two sides or without a column";
    const int other = g->sides == JOINT_SIDE_RIGHT ? 1 : 0;
    Free_Load_Case_Results(&record);
    Release_Joint(&record);
    static const Side_Result empty = {};
    for (int detail : {3, 1, 5}) {
        test_support::Reset_Process_State();
        memset(static_cast<void *>(&Joint_Check_Work.side[other]), 0x5A, sizeof(Side_Result));
        Refresh_Mode = 1;
        Joint_Record r = {};
        ASSERT_EQ(0, Read_With_Many_Combinations(fixture, &r, 60));
        r.options.result_detail = detail;
        r.options.combination_detail = detail == 5 ? -3 : 0;
        r.options.print_graphics = 0;
        {
            oli_test::List_Capture capture;
            Run_Joint_Checks(&r, capture.list);
        }
        Refresh_Mode = 0;
        int verified = 0;
        for (int lc = 0; r.results && lc < r.loads.count; lc++)
            verified += r.results[lc].side[1 - other].U > 0.001;
        EXPECT_GT(verified, r.loads.count / 2) << fixture << ", detail " << detail;
        EXPECT_EQ(0, memcmp(&Joint_Check_Work.side[other], &empty, sizeof empty))
            << fixture << ", detail " << detail;
        Free_Load_Case_Results(&r);
        Release_Joint(&r);
    }
}

struct Print_Options {
    int detail, combination_detail, intermediate, additional, sketches;
};

// A run on the refresh road with its list and the results kept of it.
struct Listed_Run {
    std::string list;
    std::vector<Load_Case_Summary> results;
    std::vector<Splice_Result> splices;
    double U_gov = 0.0;
    int governing_case = 0, check_failed = 0;
    double S_j_min[2] = {0.0, 0.0};
    unsigned hits = 0, setup_hits = 0, cut_forces_taken = 0;
    int sides = 0;
    // Component set-ups given again from the run's memory, and those of them that differed from
    // the set-up computed afresh beside them.
    unsigned kept_setups = 0, kept_differences = 0;
};

// adapt, when given, changes the record read before the run.
Listed_Run Run_Listed(const char *fixture, const Print_Options &p, int count, int memory,
                      void (*adapt)(Joint_Record *) = nullptr) {
    Listed_Run out;
    test_support::Reset_Process_State();
    Refresh_Mode = 1;
    Allow_Component_Result_Memory(memory);
    Joint_Record r = {};
    EXPECT_EQ(0, Read_With_Many_Combinations(fixture, &r, count));
    if (adapt)
        adapt(&r);
    r.options.print_graphics = 0;
    r.options.print_sketches = p.sketches;
    r.options.result_detail = p.detail;
    r.options.combination_detail = p.combination_detail;
    r.options.print_intermediate_results = p.intermediate;
    r.options.print_additional_info = p.additional;
    const unsigned hits = Component_Result_Memory_Hits();
    const unsigned setup_hits = Section_Check_Setup_Hits();
    const unsigned taken = Kept_Cut_Forces_Taken();
    Check_Kept_Setups(1);
    {
        oli_test::List_Capture capture;
        Run_Joint_Checks(&r, capture.list);
        Close_Oli_Paragraph(capture.list);
        out.list = capture.Text();
    }
    out.kept_setups = Kept_Setup_Hits();
    out.kept_differences = Kept_Setup_Differences();
    Check_Kept_Setups(0);
    out.hits = Component_Result_Memory_Hits() - hits;
    out.setup_hits = Section_Check_Setup_Hits() - setup_hits;
    out.cut_forces_taken = Kept_Cut_Forces_Taken() - taken;
    out.sides = r.geometry.sides;
    if (r.results)
        out.results.assign(r.results, r.results + r.loads.count);
    out.splices = Kept_Splices(r);
    out.U_gov = r.U_gov;
    out.governing_case = r.governing_case;
    out.check_failed = r.check_failed;
    out.S_j_min[0] = r.S_j_min[0];
    out.S_j_min[1] = r.S_j_min[1];
    Free_Load_Case_Results(&r);
    Release_Joint(&r);
    Refresh_Mode = 0;
    return out;
}

// Where two lists part, with some text of each around it.
std::string First_Difference(const std::string &a, const std::string &b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        i++;
    const size_t from = i > 80 ? i - 80 : 0;
    return "at byte " + std::to_string(i) + "\nwith:    " + a.substr(from, 200) +
           "\nwithout: " + b.substr(from, 200);
}

// On the refresh road the components computed without a list come from the run's result
// memory where a record recurs, the set-ups of the components that follow from the joint and
// the prepared side alone from the run's kept outcomes (each computed afresh beside it here
// and compared in every byte of the combination's result), and so do the beam ends' weld
// groups (set-up and lines) and the stiffeners' steel, plate resistances and checked welds: the
// welded splices (with and without an intermediate plate), the inclined flanges of a haunch with
// their deviation forces and the welded ribs take those roads; the section check at the cut takes
// the set-up of its section from the combination before. Nothing of it may show: at every print
// option the list is the same byte for byte and every result the same as computed without the
// memory; and the work
// record of the last combination of a run, computed after the others had filled the memory,
// holds in every field what it holds without the memory.
class ComponentMemoryRuns : public CombinationRuns {};

const Print_Options Memory_Prints[] = {
    {0, 0, 0, 0, 0}, {1, 0, 0, 1, 0},   {1, 0, 1, 0, 0},  {2, 0, 0, 0, 0},
    {2, 0, 1, 1, 1}, {3, 1, 0, 0, 0},   {3, 0, 1, 1, 0},  {4, 0, 0, 0, 0},
    {4, 0, 1, 0, 1}, {5, -40, 0, 1, 0}, {5, -7, 1, 0, 0},
};

// A run with the memories and one without at print option p: the same list byte for byte and
// the same results; nothing taken from a memory without them.
void Same_Runs_With_And_Without_Memory(const std::string &where, const Listed_Run &with,
                                       const Listed_Run &without) {
    EXPECT_EQ(0u, without.hits) << where;
    EXPECT_EQ(0u, without.setup_hits) << where;
    EXPECT_EQ(0u, without.cut_forces_taken) << where;
    EXPECT_EQ(0u, without.kept_setups) << where;
    EXPECT_EQ(0u, with.kept_differences) << where;
    ASSERT_FALSE(with.list.empty()) << where;
    EXPECT_TRUE(with.list == without.list) << where << First_Difference(with.list, without.list);
    EXPECT_EQ(with.U_gov, without.U_gov) << where;
    EXPECT_EQ(with.governing_case, without.governing_case) << where;
    EXPECT_EQ(with.check_failed, without.check_failed) << where;
    EXPECT_EQ(with.S_j_min[0], without.S_j_min[0]) << where;
    EXPECT_EQ(with.S_j_min[1], without.S_j_min[1]) << where;
    ASSERT_EQ(with.results.size(), without.results.size()) << where;
    for (size_t lc = 0; lc < with.results.size(); lc++) {
        const std::string at = where + "combination " + std::to_string(lc + 1) + " ";
        EXPECT_EQ(with.results[lc].U_max, without.results[lc].U_max) << at;
        for (int s = 0; s < 2; s++)
            Same_Summary(at + (s ? "left " : "right "), with.results[lc].side[s],
                         without.results[lc].side[s]);
        Same_Splices(at, with.splices, (int)lc,
                     without.splices.empty() ? nullptr : &without.splices[2 * lc]);
    }
}

std::string Print_Label(const char *fixture, const Print_Options &p) {
    return std::string(fixture) + ", detail " + std::to_string(p.detail) + "/" +
           std::to_string(p.combination_detail) + ", components " +
           std::to_string(p.intermediate) + ": ";
}

TEST_P(ComponentMemoryRuns, ChangeNoResultAndNoListByte) {
    const char *fixture = GetParam();
    Program_Of(fixture);
    const int count = 90;
    unsigned hits = 0, setup_hits = 0, cut_forces_taken = 0, kept_setups = 0;
    int sides = 0;
    for (const Print_Options &p : Memory_Prints) {
        const std::string where = Print_Label(fixture, p);
        const Listed_Run with = Run_Listed(fixture, p, count, 1);
        const Listed_Run without = Run_Listed(fixture, p, count, 0);
        hits += with.hits;
        setup_hits += with.setup_hits;
        cut_forces_taken += with.cut_forces_taken;
        kept_setups += with.kept_setups;
        sides = with.sides;
        Same_Runs_With_And_Without_Memory(where, with, without);
    }
    // The forces at the cut a side's preparation computed serve its design forces where one side
    // alone is computed; with two, the other side's preparation comes in between.
    if (sides != JOINT_SIDE_BOTH && std::string(fixture).find("cover_plate") == std::string::npos) {
        EXPECT_GT(cut_forces_taken, 0u) << fixture;
    } else {
        EXPECT_EQ(0u, cut_forces_taken) << fixture;
    }
    // The splices of cover plates and the welded splices compute no basic component.
    if (std::string(fixture).find("cover_plate") == std::string::npos &&
        std::string(fixture).find("welded_splice") == std::string::npos) {
        EXPECT_GT(hits, 0u) << fixture;
        EXPECT_GT(kept_setups, 0u) << fixture;
    }
    // The first eight fixtures check a section at the cut whose set-up the next combination
    // takes again; the welded splices, the haunch, the ribs, the cleats and the two-sided joint
    // with web plates check none.
    static const std::set<std::string> without_cut = {
        "welded_splice.joint", "welded_splice_intermediate_plate.joint",
        "haunch_uncut_welded.joint", "welded_ribs.joint", "flange_cleats.joint",
        "two_sides_web_plates.joint"};
    if (!without_cut.count(fixture)) {
        EXPECT_GT(setup_hits, 0u) << fixture;
    } else {
        EXPECT_EQ(0u, setup_hits) << fixture;
    }

    std::unique_ptr<Load_Case_Result> without_work(new Load_Case_Result());
    for (int last : {Combination_Count, Combination_Count + 1, Combination_Count + 7, 40, 41}) {
        const std::string where =
            std::string(fixture) + ", work record of combination " + std::to_string(last) + ": ";
        for (int memory : {0, 1}) {
            test_support::Reset_Process_State();
            Refresh_Mode = 1;
            Allow_Component_Result_Memory(memory);
            Joint_Record prefix = {};
            ASSERT_EQ(0, Read_With_Many_Combinations(fixture, &prefix, last));
            prefix.options.result_detail = 3;
            Run_Joint_Checks(&prefix, nullptr);
            Refresh_Mode = 0;
            if (!memory) {
                *without_work = Joint_Check_Work;
            } else {
                EXPECT_EQ(without_work->U_max, Joint_Check_Work.U_max) << where;
                EXPECT_EQ(without_work->flags, Joint_Check_Work.flags) << where;
                for (int s = 0; s < 2; s++)
                    Same_Side(where + (s ? "left " : "right "), without_work->side[s],
                              Joint_Check_Work.side[s]);
            }
            Free_Load_Case_Results(&prefix);
            Release_Joint(&prefix);
        }
    }
}

// The example's beam on the left of the column alone, the column's lower flange narrower and
// thicker than its upper one, the forces given at the node: the left side computes on the column
// turned over, which the run makes afresh for each combination after the side's preparation, and
// the node's forces reach the connection plane over the column's centroid.
void Left_Beam_On_Unequal_Column(Joint_Record *r) {
    Joint_Geometry *g = &r->geometry;
    g->side[1] = g->side[0];
    g->sides = JOINT_SIDE_LEFT;
    Profile_Record *column = &g->column.profile;
    column->b_fu = 0.75 * column->b_fo;
    column->t_fu = 1.5 * column->t_fo;
    Copy_Load_Array(&r->loads, r->loads.kind, LOAD_KIND_NODE);
    r->loads.kind = LOAD_KIND_NODE;
}

// The left-beam runs start from a fresh process and leave one, as the fixtures' runs do.
class Left_Beam_Runs : public ::testing::Test {
  protected:
    void SetUp() override { test_support::Reset_Process_State(); }
    void TearDown() override { test_support::Reset_Process_State(); }
    test_files::Shipped_Profile_Tables tables;
};
class LeftBeamMemoryRuns : public Left_Beam_Runs {};
class LeftBeamCombinationRuns : public Left_Beam_Runs {};

TEST_F(LeftBeamMemoryRuns, ChangeNoResultAndNoListByte) {
    const char *fixture = "ih11_example.joint";
    unsigned cut_forces_taken = 0;
    for (const Print_Options &p : Memory_Prints) {
        const Listed_Run with = Run_Listed(fixture, p, 60, 1, Left_Beam_On_Unequal_Column);
        const Listed_Run without = Run_Listed(fixture, p, 60, 0, Left_Beam_On_Unequal_Column);
        ASSERT_EQ(JOINT_SIDE_LEFT, with.sides);
        int verified = 0;
        for (const Load_Case_Summary &r : with.results)
            verified += r.side[1].U > 0.001;
        EXPECT_GT(verified, 30) << Print_Label(fixture, p);
        cut_forces_taken += with.cut_forces_taken;
        Same_Runs_With_And_Without_Memory(Print_Label(fixture, p), with, without);
    }
    EXPECT_GT(cut_forces_taken, 0u);
}

// The left beam's flanges unequal too: turned over, its member differs from the one as given, so
// that a combination computed on a member left from the one before would show.
void Unequal_Left_Beam_On_Unequal_Column(Joint_Record *r) {
    Left_Beam_On_Unequal_Column(r);
    Profile_Record *beam = &r->geometry.side[1].member.profile;
    beam->b_fu = 0.8 * beam->b_fo;
    beam->t_fu = 1.4 * beam->t_fo;
}

TEST_F(LeftBeamCombinationRuns, EachCombinationAsIfAlone) {
    Each_Combination_As_If_Alone("ih11_example.joint", Unequal_Left_Beam_On_Unequal_Column);
}

// The left beam on the unequal column again, with a shear force of 200 kN and node moments
// around the one (about 30.7 kNm) that the shear force's lever to the connection plane cancels:
// the moment at the cut changes sign there, and the turned column's centroid moves the place of
// that change. The side's orientation is decided from the moment on the column the side computes
// on, as its design forces are: the model's moment is never negative, and a combination comes
// out the same as the first of a run as after another one.
void Small_Moment_Left_Beam(Joint_Record *r, double M) {
    Left_Beam_On_Unequal_Column(r);
    for (int i = 0; i < r->loads.count; i++) {
        double *v = r->loads.node_loads[i].values;
        std::fill(v, v + LOAD_VALUE_COUNT, 0.0);
        v[M_b1] = v[M_b2] = M;
        v[V_b1] = v[V_b2] = 200e3;
    }
}

TEST_F(LeftBeamCombinationRuns, OrientationFollowsTheSidesColumnNearAZeroMoment) {
    int mirrored = 0, upright = 0;
    for (double M = 29.0e6; M <= 32.5e6; M += 0.25e6) {
        Side_Result work[2];
        for (int count : {1, 2}) {
            test_support::Reset_Process_State();
            Joint_Record r = {};
            ASSERT_EQ(0, Read_With_Combinations("ih11_example.joint", &r, 0, count));
            Small_Moment_Left_Beam(&r, M);
            r.options.result_detail = 3;
            Run_Joint_Checks(&r, nullptr);
            work[count - 1] = Joint_Check_Work.side[1];
            Free_Load_Case_Results(&r);
            Release_Joint(&r);
        }
        const std::string where = "node moment " + std::to_string(M / 1e6) + " kNm: ";
        EXPECT_GE(work[0].M_d, -0.01) << where;
        EXPECT_EQ(work[0].mirrored, work[1].mirrored) << where;
        EXPECT_EQ(work[0].M_d, work[1].M_d) << where;
        (work[0].mirrored ? mirrored : upright)++;
    }
    // The range holds both orientations.
    EXPECT_GT(mirrored, 0);
    EXPECT_GT(upright, 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CombinationRuns,
                         ::testing::Values("ih11_example.joint", "ih31_no_stiffeners.joint",
                                           "ih21_beam_splice.joint",
                                           "cover_plate_splice_heb260.joint"));

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ComponentMemoryRuns,
    ::testing::Values("ih11_example.joint", "ih31_no_stiffeners.joint", "ih21_beam_splice.joint",
                      "cover_plate_splice_heb260.joint", "frame_corner_v1_welded.joint",
                      "frame_corner_v2_end_plate.joint", "frame_corner_v3_end_plate.joint",
                      "frame_corner_v3_welded.joint", "welded_splice.joint",
                      "welded_splice_intermediate_plate.joint", "haunch_uncut_welded.joint",
                      "welded_ribs.joint", "flange_cleats.joint", "two_sides_web_plates.joint"));

} // namespace
