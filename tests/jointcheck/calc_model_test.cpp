#include "jointcheck/calc_model.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/jointcheck/force_fixture.h"

namespace {

using force_fixture::Joint;

class CalcModel : public ::testing::Test {
  protected:
    void SetUp() override { test_support::Reset_Process_State(); }
};

TEST_F(CalcModel, CopyRebuildsTheResultsArray) {
    Joint source;
    source.Loads(LOAD_KIND_FACE_EC3, 3);
    source.Set(2, M_b1, 12.0);
    source->partial_forces = 1;
    source->switch_28 = 1;
    source->options.result_detail = 2;
    Joint_Record *copy = &Joint_Check_Copy;
    Load_Case_Summary *first = Copy_Joint_Record_For_Checks(source.get(), copy);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, copy->results);
    EXPECT_EQ(3, copy->loads.count);
    EXPECT_DOUBLE_EQ(12e6, copy->loads.face_loads_ec3[2].values[M_b1]);
    EXPECT_EQ(1, copy->partial_forces);
    EXPECT_EQ(1, copy->switch_28);
    EXPECT_EQ(2, copy->options.result_detail);
    EXPECT_EQ(-1, copy->governing_case);
    // A second copy frees the old array (ASan watches) and starts from zero again.
    first[1].U_max = 0.7;
    first[1].side[0].U = 0.7;
    copy->U_gov = 0.7;
    copy->check_failed = 1;
    Load_Case_Summary *second = Copy_Joint_Record_For_Checks(source.get(), copy);
    EXPECT_EQ(0.0, second[1].U_max);
    EXPECT_EQ(0.0, second[1].side[0].U);
    EXPECT_EQ(0.0, copy->U_gov);
    EXPECT_EQ(0, copy->check_failed);
    // Only a beam splice keeps splice areas: two per load case, zeroed.
    EXPECT_NE(JOINT_KIND_BEAM_SPLICE, source->geometry.kind);
    EXPECT_EQ(nullptr, copy->splice_results);
    EXPECT_EQ(nullptr, Splice_Results_Of(copy, 2));
    source->geometry.kind = JOINT_KIND_BEAM_SPLICE;
    Copy_Joint_Record_For_Checks(source.get(), copy);
    ASSERT_NE(nullptr, copy->splice_results);
    for (int lc = 0; lc < 3; lc++)
        for (int s = 0; s < 2; s++) {
            EXPECT_EQ(0.0, Splice_Results_Of(copy, lc)[s].U_beam);
            EXPECT_EQ(0.0, Splice_Results_Of(copy, lc)[s].w_U_gov);
        }
}

TEST_F(CalcModel, LoadCountBelowOneIsRaisedToOne) {
    Joint record;
    record->loads.count = 0;
    Load_Case_Summary *results = Renew_Load_Case_Results(record.get());
    ASSERT_NE(nullptr, results);
    EXPECT_EQ(1, record->loads.count);
    EXPECT_EQ(0.0, results[0].U_max);
    EXPECT_EQ(0, results[0].side[1].status_flags);
}

TEST_F(CalcModel, HandBackCopiesTheCallersFields) {
    Joint copy, caller;
    // A beam splice: its splice areas are kept beside the summaries and handed back with them.
    copy->geometry.kind = JOINT_KIND_BEAM_SPLICE;
    copy.Loads(LOAD_KIND_FACE_EC3, 2);
    caller.Loads(LOAD_KIND_FACE_EC3, 2);
    copy->governing_case = 2;
    copy->check_failed = 1;
    copy->U_gov = 0.93;
    copy->S_j_min[0] = 5e10;
    copy->phi_j_at_min[0] = 0.002;
    // Load case 2 as its work record left it.
    std::unique_ptr<Load_Case_Result> work(new Load_Case_Result());
    work->U_max = 0.93;
    Side_Result &s = work->side[0];
    s.U = 0.93;
    s.M_j_Rd = 150e6;
    s.S_j_ini = 8e10;
    s.U_splice = 0.4;
    s.splice.U_beam = 0.4;
    s.N_d = 123.0; // a work value, not kept
    // The end plate's shear resistance limits the joint's.
    s.V_j_Rd = 300e3;
    s.V_ep_Rd = 250e3;
    work->side[1].V_j_Rd = 300e3;
    work->side[1].V_ep_Rd = 0.0005; // not computed
    Summarise_Load_Case(work.get(), &copy->results[1], Splice_Results_Of(copy.get(), 1));
    Load_Case_Summary *kept = copy->results;
    Hand_Back_Joint_Results(copy.get(), caller.get());
    EXPECT_EQ(2, caller->governing_case);
    EXPECT_EQ(1, caller->check_failed);
    EXPECT_DOUBLE_EQ(0.93, caller->U_gov);
    EXPECT_DOUBLE_EQ(5e10, caller->S_j_min[0]);
    EXPECT_DOUBLE_EQ(0.002, caller->phi_j_at_min[0]);
    // The caller holds the copy's array now (its own is freed: ASan watches), the copy none.
    ASSERT_EQ(kept, caller->results);
    EXPECT_EQ(nullptr, copy->results);
    const Load_Case_Summary &back = caller->results[1];
    EXPECT_DOUBLE_EQ(0.93, back.U_max);
    EXPECT_DOUBLE_EQ(0.93, back.side[0].U);
    EXPECT_DOUBLE_EQ(150e6, back.side[0].M_j_Rd);
    EXPECT_DOUBLE_EQ(8e10, back.side[0].S_j_ini);
    EXPECT_DOUBLE_EQ(0.4, back.side[0].U_splice);
    ASSERT_NE(nullptr, caller->splice_results);
    EXPECT_DOUBLE_EQ(0.4, Splice_Results_Of(caller.get(), 1)[0].U_beam);
    EXPECT_DOUBLE_EQ(250e3, back.side[0].V_j_Rd);
    EXPECT_DOUBLE_EQ(300e3, back.side[1].V_j_Rd);
    EXPECT_EQ(0.0, caller->results[0].U_max);
    // A second hand-back without a results array keeps the caller's.
    Hand_Back_Joint_Results(copy.get(), caller.get());
    EXPECT_EQ(kept, caller->results);
}

TEST_F(CalcModel, ResetFreesTheCopies) {
    Joint source;
    Copy_Joint_Record_For_Checks(source.get(), &Joint_Check_Copy);
    Copy_Joint_Record_For_Checks(source.get(), &Joint_Check_Copy_Second);
    Reset_Calc_Model();
    EXPECT_EQ(nullptr, Joint_Check_Copy.results);
    EXPECT_EQ(nullptr, Joint_Check_Copy_Second.results);
    EXPECT_EQ(-1, Joint_Check_Copy.governing_case);
    // Usable again after the reset.
    EXPECT_NE(nullptr, Copy_Joint_Record_For_Checks(source.get(), &Joint_Check_Copy));
}

} // namespace
