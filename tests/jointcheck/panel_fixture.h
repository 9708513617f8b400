// Test support of the side-check tests: a joint record and one load-case result on the heap,
// a welded beam-to-column side (IPE 300 beam on an HE 300 B column, S235) whose numbers are
// set by hand, and the list capture.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_files.h"

namespace panel_fixture {

inline Steel_Plate Plate(double t, double b, double l) {
    Steel_Plate p;
    Init_Steel_Plate(&p);
    Reset_Steel_Material(&p.material);
    p.t = t;
    p.b = b;
    p.l = l;
    Prepare_Steel_Material(&p.material, t, nullptr, 0, nullptr);
    return p;
}

// HE 300 B: h 300, t_w 11, b 300, t_f 19, r 27, d_w 208.
inline void He300b(Profile_Record *p) {
    Init_Profile_Record(p);
    p->type = 5;
    p->rolled = 1;
    p->h = 300;
    p->t_w = 11;
    p->b_fo = p->b_fu = 300;
    p->t_fo = p->t_fu = 19;
    p->r = 27;
    p->d_w = 208;
    // Flange outstand between web and root radius: (300 - 11 - 54) / 2 = 117.5 mm.
    p->c_fo = p->c_fu = (300 - 11 - 2 * 27) / 2.0;
    p->z_s = 150;
    Reset_Steel_Material(&p->material);
    Prepare_Steel_Material(&p->material, 19, nullptr, 0, nullptr);
}

// IPE 300: h 300, t_w 7.1, b 150, t_f 10.7, r 15; inner lever arm 289.3, halves 144.65.
inline void Ipe300(Profile_Record *p) {
    // Unlike He300b, no c_fo or c_fu is set here; they keep what Init_Profile_Record leaves.
    Init_Profile_Record(p);
    p->type = 5;
    p->rolled = 1;
    p->h = 300;
    p->t_w = 7.1;
    p->b_fo = p->b_fu = 150;
    p->t_fo = p->t_fu = 10.7;
    p->r = 15;
    p->d_w = 248.6;
    p->z_s = 150;
    Reset_Steel_Material(&p->material);
    Prepare_Steel_Material(&p->material, 10.7, nullptr, 0, nullptr);
}

// The raw pointers g, s and r point into the two heap objects, so they hold only while record and
// result keep the objects made in SetUp. Both s and r refer to side 0.
class Panel_Test : public ::testing::Test {
  protected:
    // A derived SetUp has to call this first, because g, s and r are null until it has run. The
    // process state is reset before anything is built, so globals changed by an earlier test don't
    // reach this one.
    void SetUp() override {
        test_support::Reset_Process_State();
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        record.reset(new Joint_Record());
        Init_Joint(record.get());
        result.reset(new Load_Case_Result());
        g = &record->geometry;
        s = &g->side[0];
        r = &result->side[0];
        record->factors.gamma_M0 = 1.0;
        record->factors.gamma_M2 = 1.25;
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        g->sides = JOINT_SIDE_RIGHT;
        s->connection_type = CONNECTION_WELDED;
        He300b(&g->column.profile);
        Ipe300(&s->member.profile);
        Ipe300(&s->member.joint_profile);
        // Copied only after both member profiles are filled. The result holds its own member, so a
        // test that later changes s->member must change r->member too if the check is to see it
        // there.
        r->member = s->member;
        Chapter_Level = 3;
    }
    // Release_Joint works on the record while the unique_ptr still owns it; the object itself is
    // deleted afterwards, with the fixture.
    void TearDown() override {
        Release_Joint(record.get());
        test_support::Reset_Process_State();
    }

    // Returns what the callback writes. The paragraph state is cleared first so nothing carries
    // over from an earlier run, and the paragraph is closed on the list inside the capture, while
    // the stream is still there to take its last text.
    static std::string Listed(const std::function<void(FILE *)> &prints) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }
    // Plain substring search: it proves neither position nor number of occurrences.
    static bool Contains(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }

    std::unique_ptr<Joint_Record> record;
    std::unique_ptr<Load_Case_Result> result;
    Joint_Geometry *g = nullptr;
    Beam_Side_Data *s = nullptr;
    Side_Result *r = nullptr;
};

} // namespace panel_fixture
