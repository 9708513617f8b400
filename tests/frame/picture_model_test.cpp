// The picture's joint model: the shipped column example maps to a valid joint; a missing
// record or a record without catalogue entry maps nothing and leaves an initialised joint.
#include "frame/picture_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "joint/joint_library_mode.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

TEST(PictureModel, ColumnExampleMapsToAValidBeamToColumnJoint) {
    test_files::Shipped_Profile_Tables tables;
    std::string input = test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                              "/examples/ih-column-joint/POS1_01.INP");
    ASSERT_FALSE(input.empty());
    test_files::Text_Stream in(input);
    // Zeroed first because the record holds pointers such as its results and remarks, which must
    // not be indeterminate.
    Typified_Connection record = {};
    // A failed read ends the test here, so the mapping never runs on a partly filled record.
    ASSERT_EQ(Read_Typified_Connection(in.file, &record), 0);
    Joint_Record joint;
    memset(&joint, 0, sizeof joint);
    EXPECT_EQ(Map_Connection_To_Picture_Model(&record, &joint, 0), 0);
    EXPECT_EQ(joint.geometry.kind, JOINT_KIND_BEAM_TO_COLUMN);
    EXPECT_EQ(joint.geometry.side[0].connection_type, CONNECTION_END_PLATE);
    Release_Joint(&joint);
    Free_Typified_Connection(&record);
}

TEST(PictureModel, NothingToMapGivesOne) {
    Joint_Record joint, fresh;
    memset(&joint, 0, sizeof joint);
    memset(&fresh, 0, sizeof fresh);
    // The expected kind comes from Init_Joint instead of a literal, so the test follows a changed
    // default.
    Init_Joint(&fresh);
    // After the memset the kind is 0, which could equal the fresh one by chance; 7 shows that the
    // call really resets it.
    joint.geometry.kind = 7; // stale
    EXPECT_EQ(Map_Connection_To_Picture_Model(nullptr, &joint, 0), 1);
    EXPECT_EQ(joint.geometry.kind, fresh.geometry.kind);
    Typified_Connection record = {};
    record.entry.id = 0;
    // Set again, since the call before has already replaced the 7.
    joint.geometry.kind = 7;
    EXPECT_EQ(Map_Connection_To_Picture_Model(&record, &joint, 0), 1);
    EXPECT_EQ(joint.geometry.kind, fresh.geometry.kind);
    EXPECT_EQ(Map_Connection_To_Picture_Model(&record, nullptr, 0), 1);
    Release_Joint(&joint);
    Release_Joint(&fresh);
}

TEST(JointLibraryMode, OneInThisProgramAndResetToIt) {
    EXPECT_EQ(Joint_Library_Mode, 1);
    // Any value but 1 will do, so that the reset has something to change; it also restores the
    // global for later tests.
    Joint_Library_Mode = 2;
    Reset_Joint_Library_Mode();
    EXPECT_EQ(Joint_Library_Mode, 1);
}

} // namespace
