// Test support of the component tests: a fresh process state before and after every
// test, a capture of what a computation writes into an output list, and the T-stub of
// the hand check (kind 1, inner row alone, e = 45, m = 40, t_f 20 S235, M20 10.9 HV).
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/run_mode.h"
#include "component/end_plate.h"
#include "component/result_memory.h"
#include "component/tstub.h"
#include "fastener/fastener_prepare.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/recording.h"
#include "profile/profile_defaults.h"
#include "tests/support/fresh_process.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_files.h"

class Component_Fixture : public ::testing::Test {
  protected:
    void SetUp() override { Reset_State(); }
    void TearDown() override { Reset_State(); }

    static void Reset_State() {
        test_support::Reset_Process_State();
        Refresh_Mode = 0;
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        Clear_Platform_Calls();
    }

    static std::string Listed(const std::function<void(FILE *)> &prints) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }

    static int Boxes() { return (int)test_files::Shown_Message_Boxes().size(); }

    // gamma_M0 1.0, gamma_M2 1.25, gamma_M7 1.1.
    static Partial_Factors Factors() {
        Partial_Factors f;
        Init_Partial_Factors(&f);
        f.gamma_M0 = 1.0;
        f.gamma_M1 = 1.1;
        f.gamma_M2 = 1.25;
        f.gamma_M7 = 1.1;
        return f;
    }

    static void Set_M20_10_9_HV(Fastener *f) {
        Init_Fastener(f);
        f->size_index = 6;
        f->grade_index = BOLT_GRADE_10_9;
        f->hv = 1;
        Prepare_Fastener(f, nullptr, 0);
    }

    // The T-stub of the hand check, its lengths computed.
    void Hand_Check_Tstub(Tstub *t) {
        Init_Tstub(t);
        t->kind = TSTUB_END_PLATE;
        t->bolts_per_row = 2;
        t->n_rows = 1;
        t->single_row = 1;
        t->inner_row = 1;
        t->e = 45.0;
        t->m = 40.0;
        t->flange_plate.t = 20.0;
        t->flange_plate.l = 300.0;
        Set_M20_10_9_HV(&t->fastener);
        t->welds_ignored = 1;
        t->partial_factors = &factors;
        t->e_min = 45.0;
        t->m_resistance = 40.0;
        Calc_Tstub_Leff(t, TSTUB_END_PLATE, t->fastener.d_p, nullptr, 0, 0);
    }

    Partial_Factors factors = Factors();
};

inline bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// The IH2.1 end plate of the beam splice: IPE400 S355, plate 20 x 240 x 430, h_pü 15,
// e1 64, p 302, e2 30, w2 55, a_f 7, a_w 5, M20 8.8 HV, four bolts per row, method 0.
inline End_Plate_Bending_Record IH2_1_End_Plate() {
    End_Plate_Bending_Record r;
    Init_End_Plate_Bending(&r);
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.beam_from_profile = 1;
    Set_Profile_From_Name(&r.beam, "IPE400");
    r.beam.material.grade = 2;
    r.end_plate.t = 20;
    r.end_plate.b = 240;
    r.end_plate.l = 430;
    r.end_plate.material.grade = 2;
    r.h_pu = 15;
    r.e1 = 64;
    r.p[0] = 302;
    r.e2 = 30;
    r.w2 = 55;
    r.a_f = 7;
    r.a_w = 5;
    r.n = r.n_g = 2;
    r.bolts_per_row = 4;
    r.row_bolts[0] = r.row_bolts[1] = 4;
    r.four_bolt_method = 0;
    r.alternative_method = 1;
    Init_Fastener(&r.fastener);
    r.fastener.size_index = 6;
    r.fastener.grade_index = BOLT_GRADE_8_8;
    r.fastener.hv = 1;
    return r;
}

// The records and statuses the plain calculation gives for each record.
template <class Record, class Plain>
void Plain_Results(const std::vector<Record> &records, Plain plain, std::vector<Record> *expected,
                   std::vector<int> *expected_status) {
    for (const Record &given : records) {
        Record r = given;
        expected_status->push_back(plain(&r));
        expected->push_back(r);
    }
}

// The quiet calculation of each record, with the memory on, gives in every byte the record and
// status the plain calculation gives, in two passes over the records: in the first each is
// computed, in the second each comes from the memory, except the failed ones. Each record
// differs from the first in one field, so a field left out of the key gives another's result.
template <class Record, class Plain, class Quiet>
void Expect_Quiet_As_Plain(const char *what, const std::vector<Record> &records, Plain plain,
                           Quiet quiet) {
    std::vector<Record> expected;
    std::vector<int> expected_status;
    Plain_Results(records, plain, &expected, &expected_status);
    Set_Component_Result_Memory(1);
    for (int pass = 0; pass < 2; pass++)
        for (size_t i = 0; i < records.size(); i++) {
            const std::string where = std::string(what) + ", pass " + std::to_string(pass) +
                                      ", record " + std::to_string(i);
            Record r = records[i];
            const unsigned hits = Component_Result_Memory_Hits();
            EXPECT_EQ(expected_status[i], quiet(&r)) << where;
            EXPECT_EQ(0, std::memcmp(&expected[i], &r, sizeof r)) << where;
            const bool kept = pass == 1 && expected_status[i] == 0;
            EXPECT_EQ(kept ? 1u : 0u, Component_Result_Memory_Hits() - hits) << where;
        }
    Set_Component_Result_Memory(0);
}

// As above, and the quiet calculation that hands back the record after it in place (in_place
// returns the status and sets *out): the record it points to is in every byte the plain
// calculation's; one found in the memory is read there and leaves the caller's record as given,
// one computed is the caller's own.
template <class Record, class Plain, class Quiet, class In_Place>
void Expect_Quiet_As_Plain(const char *what, const std::vector<Record> &records, Plain plain,
                           Quiet quiet, In_Place in_place) {
    Expect_Quiet_As_Plain(what, records, plain, quiet);
    std::vector<Record> expected;
    std::vector<int> expected_status;
    Plain_Results(records, plain, &expected, &expected_status);
    Set_Component_Result_Memory(1);
    for (int pass = 0; pass < 2; pass++)
        for (size_t i = 0; i < records.size(); i++) {
            const std::string where = std::string(what) + ", in place, pass " +
                                      std::to_string(pass) + ", record " + std::to_string(i);
            Record r = records[i];
            const Record *out = nullptr;
            EXPECT_EQ(expected_status[i], in_place(&r, &out)) << where;
            if (expected_status[i] != 0)
                continue; // a refusal or failure: the status alone counts
            ASSERT_NE(nullptr, out) << where;
            EXPECT_EQ(0, std::memcmp(&expected[i], out, sizeof *out)) << where;
            const bool kept = pass == 1;
            EXPECT_EQ(kept, out != &r) << where;
            if (kept) {
                EXPECT_EQ(0, std::memcmp(&records[i], &r, sizeof r)) << where;
            }
        }
    Set_Component_Result_Memory(0);
}
