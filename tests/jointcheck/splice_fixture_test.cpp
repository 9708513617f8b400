// The cover-plate splice fixtures: the default plate sets on two HEB 260 (web plates
// chamfered) and on two IPE 300, with the calculation options of the typified connections
// and two load combinations, in the joint record's text form. Writing, reading and writing
// again gives the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "base/application_numbers.h"
#include "joint/joint_check.h"
#include "joint/joint_text.h"
#include "joint/load_table.h"
#include "jointcheck/splice_check.h"
#include "tests/jointcheck/splice_fixture.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

void Set_Fixture(Joint_Record *r, const Profile_Record &beam) {
    splice_test::Set_Splice_Joint(r, beam);
    // The option words of a typified connection's computation.
    r->component_set = 0xC0EFF;
    r->switch_8 = r->switch_9 = r->switch_11 = r->switch_12 = r->weld_check = 1;
    r->bolts_shear_bearing = r->switch_16 = r->stiffener_check = r->column_web_panel = 1;
    r->switch_27 = 1;
    r->partial_forces = r->haunch_check = r->buckling_check = r->switch_20 = 0;
    r->shear_field_check = r->switch_23 = r->weld_component = r->manual_components = 0;
    Resize_Load_Table(&r->loads, 2, LOAD_KIND_FACE_EC3);
    Load_Record *loads = r->loads.face_loads_ec3;
    snprintf(loads[0].name, sizeof loads[0].name, "%s", "Biegung");
    snprintf(loads[1].name, sizeof loads[1].name, "%s", "Gegenbiegung");
    const double values[2][3] = {{0.0, 100e6, 50e3}, {0.0, -80e6, 30e3}};
    for (int i = 0; i < 2; i++)
        for (int b = 0; b < 2; b++) {
            loads[i].values[3 * b + 0] = values[i][0];
            loads[i].values[3 * b + 1] = values[i][1];
            loads[i].values[3 * b + 2] = values[i][2];
        }
    r->options.result_detail = 2;
}

// Cover-plate splices belong to the cover-plate splice program: the joint reader turns them
// into end-plate splices in any other.
class SpliceFixture : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
    test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                             std::to_string(Cover_Plate_Application_Number)};
};

TEST_F(SpliceFixture, JointTextsRoundTrip) {
    struct Case {
        const char *file;
        Profile_Record (*beam)();
    };
    const Case cases[] = {{"cover_plate_splice_heb260.joint", splice_test::HEB260},
                          {"cover_plate_splice_ipe300.joint", splice_test::IPE300}};
    for (const Case &c : cases) {
        Joint_Record record = {};
        Set_Fixture(&record, c.beam());
        // The fixture is the text as the reader leaves it (the reader brings the unused column
        // of the example into its own form); from there the text form is a fixed point.
        auto write = [](Joint_Record *r) {
            return test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Joint_Record(f, r)); });
        };
        auto read = [](const std::string &text, Joint_Record *r) {
            Init_Joint(r);
            test_files::Text_Stream stream(text);
            return Read_Joint_Record(stream.file, r);
        };
        Joint_Record back = {}, again = {};
        ASSERT_EQ(0, read(write(&record), &back)) << c.file;
        // The reader derives the sets' distances as the data check does.
        splice_test::Derive_Splice(&record.geometry);
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(
                1, Compare_Splice_Plate_Set(&record.geometry.splice[k], &back.geometry.splice[k]))
                << c.file << " " << k;
        const std::string text = write(&back);
        test_files::Expect_Golden(c.file, text);
        ASSERT_EQ(0, read(text, &again)) << c.file;
        EXPECT_EQ(text, write(&again)) << c.file;
        Release_Joint(&again);
        Release_Joint(&back);
        Release_Joint(&record);
    }
}

// The fixtures as the joint checks get them: read, data-checked, then verified.
TEST_F(SpliceFixture, FixturesPassTheDataCheckAndTheSpliceCheck) {
    struct Case {
        const char *file;
        int data_check;
    };
    const Case cases[] = {{"cover_plate_splice_heb260.joint", 0},
                          {"cover_plate_splice_ipe300.joint", 1}};
    for (const Case &c : cases) {
        Joint_Record record = {};
        Init_Joint(&record);
        const std::string text = test_files::Read_File(std::string(STAHL_TEST_DATA) + "/" + c.file);
        {
            test_files::Text_Stream stream(text);
            ASSERT_EQ(0, Read_Joint_Record(stream.file, &record)) << c.file;
        }
        int checked = -1;
        const std::string listed = test_files::Written(
            [&](FILE *f) { checked = Check_Joint_Data(&record.geometry, 0, f, 1, 0); });
        EXPECT_EQ(c.data_check, checked) << c.file << listed;
        if (c.data_check == 0) {
            Load_Case_Result result = {};
            for (Side_Result &s : result.side) {
                s.M_d = -100e6;
                s.V_d = 50e3;
            }
            record.loaded_case_count = 2;
            record.checks_active = 1;
            EXPECT_EQ(0, Check_Splice_Plates(&record, 0, &result, nullptr, 0));
            EXPECT_GT(result.U_max, 0.1);
            EXPECT_LT(result.U_max, 1.0);
        }
        Release_Joint(&record);
    }
}

} // namespace
