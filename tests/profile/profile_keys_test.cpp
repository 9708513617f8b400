/*
 * Checks that profile names map to stable integer keys and that the values, family and name behind
 * a key can be read back. The fixture writes a PROFIL table into a temporary DATA folder, and the
 * tests register names against it and then query by key or by name. Keys count up from
 * PROFILE_KEY_BASE in order of registration, so the expected numbers depend on the order of calls
 * within a test.
 */
#include "profile/profile_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/profile/profile_fixture.h"

namespace {

using profile_test::Profil_Record;
using profile_test::Profile_Data_Test;

class ProfileKeys : public Profile_Data_Test {
  protected:
    // The base SetUp must be called explicitly, since this override replaces it and the module
    // reset would otherwise be skipped.
    void SetUp() override {
        Profile_Data_Test::SetUp();
        std::string table;
        for (int k = 1; k <= 12; ++k) {
            char name[16];
            snprintf(name, sizeof name, "P%02d", k);
            // The first value equals the number in the name, so a mixed-up record shows at once:
            // P07 carries 7.0.
            table += Profil_Record(name, {(float)k});
        }
        table += Profil_Record("TX1", {99.0f}, "   T");
        Write_Data("PROFIL", table);
    }
};

TEST_F(ProfileKeys, SameNameSameKeyAndGrowth) {
    int first = Register_Profile_Key("  P01 ");
    EXPECT_EQ(first, PROFILE_KEY_BASE + 1);
    EXPECT_EQ(Register_Profile_Key("P01"), first); // no second entry
    int keys[12];
    keys[0] = first;
    for (int k = 2; k <= 12; ++k) {
        char name[16];
        snprintf(name, sizeof name, "P%02d", k);
        keys[k - 1] = Register_Profile_Key(name);
        EXPECT_EQ(keys[k - 1], PROFILE_KEY_BASE + k); // the eleventh grows the table
    }
    // Reading every key again after the growth shows that earlier entries kept their key and
    // values.
    for (int k = 1; k <= 12; ++k) {
        char name[40];
        float values[35];
        ASSERT_EQ(Get_Profile_Key_Entry(keys[k - 1], name, sizeof name, values, 35, nullptr),
                  keys[k - 1]);
        EXPECT_EQ(values[0], (float)k);
    }
    EXPECT_EQ(Register_Profile_Key("p01"), PROFILE_KEY_BASE + 13); // case matters
    EXPECT_EQ(Register_Profile_Key("NONE"), 0);                    // not looked up: not kept
    EXPECT_EQ(Get_Profile_Key_By_Name("NONE", nullptr, 0, nullptr), 0);
    EXPECT_EQ(Get_Profile_Key_Entry(PROFILE_KEY_BASE + 14, nullptr, 0, nullptr, 0, nullptr), 0);
}

TEST_F(ProfileKeys, ValuesFamilyAndNameFields) {
    int key = Register_Profile_Key("TX1");
    ASSERT_GT(key, 0);
    float values[40];
    // The -1 fill proves that the zeros expected behind the 35 stored values are written by the
    // call.
    for (float &v : values)
        v = -1.0f;
    int family = -1;
    EXPECT_EQ(Get_Profile_Key_By_Name("TX1", values, 40, &family), key);
    EXPECT_EQ(values[0], 99.0f);
    for (int i = 35; i < 40; ++i)
        EXPECT_EQ(values[i], 0.0f) << i;
    EXPECT_EQ(family, 2); // a tee

    char name[3];
    EXPECT_EQ(Get_Profile_Key_Entry(key, name, sizeof name, nullptr, 0, nullptr), key);
    EXPECT_STREQ(name, "TX"); // cut to the buffer

    int result = 0;
    int count = 35;
    char field[41];
    field[40] = '#';
    int length = 40;
    Get_Profile_Key_Entry_Counted(&result, &key, values, &count, &family, field, &length);
    EXPECT_EQ(result, key);
    EXPECT_EQ(std::string(field, 40), "TX1" + std::string(37, ' '));
    EXPECT_EQ(field[40], '#'); // no terminator

    // The comma expression sets the length to 3 before passing its address, so only "P05" counts
    // as the name.
    Register_Profile_Key_Counted(&result, "P05xxxx", (length = 3, &length));
    EXPECT_EQ(result, Register_Profile_Key("P05"));
    Get_Profile_Key_By_Name_Counted(&result, values, &count, &family, "P05...", &length);
    EXPECT_EQ(result, Register_Profile_Key("P05"));
    EXPECT_EQ(values[0], 5.0f);
}

TEST_F(ProfileKeys, CountedLookupNeedsTheManager) {
    int result = 0;
    float values[35] = {};
    int length = 3;
    // Install_Manager is not called here, so EXEC holds no program.
    Lookup_Profile_Values_Counted(&result, values, "P07", &length); // PROFIL knows it
    EXPECT_EQ(result, -1);
    EXPECT_EQ(values[0], 0.0f);
}

} // namespace
