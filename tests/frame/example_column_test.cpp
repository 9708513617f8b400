// The shipped example's column, as its refresh reads it, is the catalogue profile of its
// name: the tables give it the same input values the input file holds.
#include <gtest/gtest.h>

#include <string>

#include "frame/position.h"
#include "profile/profile_defaults.h"
#include "tests/frame/frame_fixture.h"

namespace {

TEST(ExampleColumn, EqualsTheCatalogueProfileOfItsName) {
    test_files::Shipped_Profile_Tables tables;
    std::string input = test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                              "/examples/ih-column-joint/POS1_01.INP");
    ASSERT_FALSE(input.empty());
    test_files::Text_Stream in(input);
    Typified_Connection record = {};
    ASSERT_EQ(Read_Typified_Connection(in.file, &record), 0);
    EXPECT_EQ(std::string(record.column.name).substr(0, 7), "HE300B ");

    Profile_Record by_name;
    Init_Profile_Record(&by_name);
    Copy_Steel_Material(&record.column.material, &by_name.material);
    ASSERT_EQ(Set_Profile_From_Name(&by_name, "HE300B"), 0);
    EXPECT_TRUE(Compare_Profile_Record(&record.column, &by_name));
    Free_Typified_Connection(&record);
}

} // namespace
