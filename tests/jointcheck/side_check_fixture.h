// Test support of the side checks: a joint record and one load-case result on the heap, with
// catalogue sections for the members at the cut.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"
#include "material/steel_material.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_prepare.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace side_check_test {

// A catalogue profile of type 4 (I) or 5 (H) from the shipped tables, steel S235 for its
// flange thickness t_f. REQUIRES: the shipped tables in scope (the fixture holds them).
inline Profile_Record Catalogue(int type, const char *name, double t_f) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_CATALOGUE;
    p.type = type;
    snprintf(p.name, sizeof p.name, "%-39s", name);
    Prepare_Profile(&p, nullptr, 0, "");
    Prepare_Steel_Material(&p.material, t_f, nullptr, 0, nullptr);
    return p;
}

class Joint_Side_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        record.reset(new Joint_Record());
        Init_Joint(record.get());
        result.reset(new Load_Case_Result());
        g = &record->geometry;
        s = &g->side[0];
        r = &result->side[0];
        record->checks_active = 1;
        record->factors.gamma_M0 = 1.0;
    }
    void TearDown() override { Release_Joint(record.get()); }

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

    test_files::Shipped_Profile_Tables tables;
    std::unique_ptr<Joint_Record> record;
    std::unique_ptr<Load_Case_Result> result;
    Joint_Geometry *g = nullptr;
    Beam_Side_Data *s = nullptr;
    Side_Result *r = nullptr;
};

} // namespace side_check_test
