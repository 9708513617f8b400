// Test support of the stiffness and lever-arm tests: a joint record and one load-case result
// on the heap, with an end-plate side of a beam-to-column joint whose numbers are set by hand.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"
#include "oli/paragraph.h"
#include "tests/support/test_files.h"

namespace side_fixture {

inline int Bit(int component) {
    return 1 << (component - 1);
}

class Side_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        record.reset(new Joint_Record());
        Init_Joint(record.get());
        result.reset(new Load_Case_Result());
        g = &record->geometry;
        s = &g->side[0];
        r = &result->side[0];
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        s->connection_type = CONNECTION_END_PLATE;
        s->bolts_per_row = 2;
        s->end_plate.t = 20.0;
        s->end_plate.material.E = 210000.0;
        // Section at the joint: an IPE 300 with z_s = 150.
        Profile_Record *p = &r->member.joint_profile;
        p->h = 300.0;
        p->t_w = 7.1;
        p->t_fo = p->t_fu = 10.7;
        p->z_s = 150.0;
        p->material.E = 210000.0;
        r->flange_offset_top = 20.0;
        r->flange_offset_bottom = 20.0;
        r->edge_dist_top = 40.0;
    }
    void TearDown() override { Release_Joint(record.get()); }

    // One end-plate row at h_r with two bolts.
    void One_Row(double h_r) {
        r->n_rows_tension = r->n_rows_t = r->n_rows_active = 1;
        r->row_bolts[0] = 2;
        r->h_r[0] = h_r;
    }

    // HV M20 10.9 with two washers of 4 mm, head 12.5 mm, nut 16 mm, A_s = 245 mm².
    void Hv_M20_Bolts() {
        Fastener *f = &s->fastener;
        f->size_index = -1;
        f->A_s = 245.0;
        f->d = 20.0;
        f->f_ub = 1000.0;
        f->t_p = 4.0;
        f->washers = 2;
        f->t_k = 12.5;
        f->t_m = 16.0;
        f->hv = 1;
    }

    static std::string Listed(const std::function<void(FILE *)> &prints) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }
    static bool Contains(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }

    std::unique_ptr<Joint_Record> record;
    std::unique_ptr<Load_Case_Result> result;
    Joint_Geometry *g = nullptr;
    Beam_Side_Data *s = nullptr;
    Side_Result *r = nullptr;
};

} // namespace side_fixture
