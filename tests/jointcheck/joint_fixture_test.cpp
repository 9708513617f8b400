// The joint texts of the driver's fixtures: the example position's IH1.1 joint with its three
// combinations, IH3.1 without column stiffeners, an IH2.1 beam splice and the resistances-only
// joint, each with the options of a typified connection. Writing, reading and writing again
// gives the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "frame/position.h"
#include "joint/joint_text.h"
#include "tests/jointcheck/typified_joint.h"
#include "tests/support/fresh_process.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using namespace driver_test;

class JointFixture : public ::testing::Test {
  protected:
    void SetUp() override { test_support::Reset_Process_State(); }
    void TearDown() override { test_support::Reset_Process_State(); }
    test_files::Shipped_Profile_Tables tables;
    test_files::Environment_Variable catalogue{"YRD_PRIVAT_DATAPATH",
                                               std::string(STAHL_SOURCE_DIR) + "/data/private"};
};

// The example position's joint: its catalogue entry, column, grade and combinations.
void Build_Example(Joint_Record *r) {
    const std::string shipped = test_files::Read_File(
        std::string(STAHL_SOURCE_DIR) + "/examples/ih-column-joint/POS1_01.INP");
    ASSERT_FALSE(shipped.empty());
    test_files::Text_Stream in(shipped);
    Typified_Connection position = {};
    ASSERT_EQ(0, Read_Typified_Connection(in.file, &position));
    EXPECT_EQ(9, position.entry.id);
    EXPECT_STREQ("IH1.1", position.entry.connection_type);
    EXPECT_EQ(3, position.loads.count);
    EXPECT_EQ(0, position.mirrored);
    Build_Typified_Joint(r, position.entry, position.kind, position.steel_grade,
                         position.bolt_class, position.column_stiffeners);
    Copy_Profile_Record(&position.column, &r->geometry.column.profile);
    Check_Joint_Data(&r->geometry, 0, nullptr, 0, 0);
    Copy_Load_Table(&position.loads, &r->loads);
    r->options.result_detail = 2;
    Free_Typified_Connection(&position);
}

TEST_F(JointFixture, JointTextsRoundTrip) {
    struct Case {
        const char *file;
        void (*build)(Joint_Record *);
    };
    const Case cases[] = {{"ih11_example.joint", Build_Example},
                          {"ih31_no_stiffeners.joint", Build_IH31},
                          {"ih21_beam_splice.joint", Build_IH21_Splice},
                          {"ih11_resistances.joint", Build_IH11_Resistances}};
    for (const Case &c : cases) {
        Joint_Record record = {}, back = {}, again = {};
        c.build(&record);
        const std::string first = Joint_Text(&record);
        Init_Joint(&back);
        {
            test_files::Text_Stream stream(first);
            ASSERT_EQ(0, Read_Joint_Record(stream.file, &back)) << c.file;
        }
        const std::string text = Joint_Text(&back);
        test_files::Expect_Golden(c.file, text);
        ASSERT_EQ(0, Read_Fixture(c.file, &again)) << c.file;
        EXPECT_EQ(text, Joint_Text(&again)) << c.file;
        EXPECT_EQ(0, Check_Joint_Data(&again.geometry, 0, nullptr, 0, 0)) << c.file;
        Release_Joint(&again);
        Release_Joint(&back);
        Release_Joint(&record);
    }
}

} // namespace
