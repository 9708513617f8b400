/*
 * Checks when the stored section key stops being valid. The key lives in global state reached
 * through Get_Stored_Section_Key, so the tests write to it directly, then recalculate or
 * invalidate and look at its first field, where SECTION_KEY_UNKNOWN marks a key that matches no
 * section.
 */
#include "section/section_cache.h"

#include <gtest/gtest.h>

#include <cstring>

#include "section/dwqb_results.h"
#include "section/dwqb_switches.h"

namespace {

class Section_Cache : public ::testing::Test {
  protected:
    void SetUp() override { Reset_All(); }
    void TearDown() override { Reset_All(); }
    // Runs before and after each test because cache, engine and switches outlive the fixture
    // object.
    static void Reset_All() {
        Reset_Section_Cache();
        Reset_DWQB_Engine();
        Reset_DWQB_Switches();
    }
};

TEST_F(Section_Cache, Stored_Key_Is_Unknown_At_Start) {
    EXPECT_EQ(Get_Stored_Section_Key()->first, SECTION_KEY_UNKNOWN);
    EXPECT_EQ(Get_Stored_Section_Key()->data_length, 0);
}

TEST_F(Section_Cache, Recomputation_Invalidates_The_Stored_Key) {
    DWQB_Section_Key key;
    // Clears the fields the test does not set, so that no indeterminate value reaches the copy or
    // the comparison.
    memset(&key, 0, sizeof key);
    key.first = 1;
    key.key_data[0] = 'I';
    ASSERT_EQ(Copy_DWQB_Section_Key(Get_Stored_Section_Key(), &key), 1);
    EXPECT_EQ(Compare_DWQB_Section_Key(Get_Stored_Section_Key(), &key), 0);

    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, 1);
    Add_DWQB_Line_Uniform(1, 1, 2, 0.1);
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    EXPECT_EQ(Recalc_DWQB_Section(), 0);
    EXPECT_EQ(Get_Stored_Section_Key()->first, SECTION_KEY_UNKNOWN);

    // Also when the computation fails.
    Get_Stored_Section_Key()->first = 1;
    // The stored key was just marked as known again, so the unknown mark below can only come from
    // this second call, which returns 1 for an empty model.
    Reset_DWQB_Section();
    EXPECT_EQ(Recalc_DWQB_Section(), 1);
    EXPECT_EQ(Get_Stored_Section_Key()->first, SECTION_KEY_UNKNOWN);
}

TEST_F(Section_Cache, Invalidation_Keeps_The_Key_Data) {
    unsigned char data[5] = {1, 2, 3, 4, 5};
    DWQB_Section_Key key;
    memset(&key, 0, sizeof key);
    key.first = 3;
    key.data_length = 5;
    key.data = data;
    ASSERT_EQ(Copy_DWQB_Section_Key(Get_Stored_Section_Key(), &key), 1);
    Invalidate_Section_Cache();
    EXPECT_EQ(Get_Stored_Section_Key()->first, SECTION_KEY_UNKNOWN);
    EXPECT_EQ(Get_Stored_Section_Key()->data_length, 5);
    // The length is still 5, but first no longer holds 3, so the same key must not compare equal.
    EXPECT_NE(Compare_DWQB_Section_Key(Get_Stored_Section_Key(), &key), 0);
}

} // namespace
