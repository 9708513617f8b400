// Application table: the application files below EXEC and the options they give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "material/nad_application.h"
#include "nad_test_env.h"

namespace {

// Removes the application number before the base class cleans up. The environment belongs to the
// process, so a number left set would reach the next test, and WithoutEntryAllRulesApply expects
// none.
class NadApplication : public Nad_Environment {
  protected:
    void TearDown() override {
        unsetenv("YRD_APPLICATION_NUMBER");
        Nad_Environment::TearDown();
    }
};

TEST_F(NadApplication, NumberMaskAndOptionStrings) {
    Make_Directory(root + "/EXEC/stahl");
    Make_Directory(root + "/EXEC/beton");
    Write_File("EXEC/stahl/APP0012.DEF", "#NADS 8\n#NAME\n\xAE"
                                         "Stahl\xAF\n");
    // The -1 announces a line of option strings instead of a mask. Its fields 0, 2, 3 are not
    // zero, which gives 1 + 4 + 8 = 13. Without a #NAME the entry is named after its directory, in
    // capitals, and the group replaces the service "Decke".
    Write_File("EXEC/beton/app13.def", "x\n#NADS -1\n1 0 1 1111100001 0 0 0 0 0 0\n"
                                       "#SERVICE\n\xAE"
                                       "Decke\xAF\n#GROUP\nskip\n\xAE"
                                       "Gruppe\xAF\n");
    // Neither application number 0 nor a mask of 0 makes an entry, so two of the four files count.
    Write_File("EXEC/beton/APP0000.DEF", "#NADS 8\n");
    Write_File("EXEC/beton/APP0014.DEF", "#NADS 0\n");
    setenv("YRD_APPLICATION_NUMBER", "13", 1);
    EXPECT_EQ(Load_Application_Table(), 13);
    Application_State *s = Get_Application_State();
    ASSERT_EQ(s->count, 2);
    const Application_Entry &e = s->entries[s->current_index];
    EXPECT_STREQ(e.name, "BETON");
    EXPECT_STREQ(e.service, "Gruppe");
    EXPECT_EQ(e.mask, 13);
    EXPECT_EQ(s->current_mask, 13);
    EXPECT_EQ(s->all_rules, 0);
    EXPECT_EQ(Application_Has_Option_Strings(), 1);
    // Field 3 is 1111100001: options 0 to 4 and 9 are on, and 10 and 11 lie past its end and count
    // as off.
    for (int i = 0; i <= 11; i++)
        EXPECT_EQ(Application_Uses_Option(3, i), (i <= 4 || i == 9) ? 1 : 0) << i;
    EXPECT_EQ(Application_Uses_Option(0, 0), 1);
    EXPECT_EQ(Application_Uses_Option(0, 1), 0);
    // Rule 1 is not in the mask and rule 10 has no field; neither restricts anything, so the
    // answer is 1.
    EXPECT_EQ(Application_Uses_Option(1, 5), 1);
    EXPECT_EQ(Application_Uses_Option(10, 5), 1);

    // The entry with a number as mask.
    for (int i = 0; i < s->count; i++)
        if (s->entries[i].application_number == 12) {
            EXPECT_STREQ(s->entries[i].name, "STAHL");
            EXPECT_STREQ(s->entries[i].service, "Bauteil");
            EXPECT_EQ(s->entries[i].mask, 8);
            EXPECT_EQ(s->entries[i].has_option_strings, 0);
            // Makes this entry current for the checks below. Without option strings, option 7 of
            // rule 3 is now on, though the other entry had it off.
            s->current_index = i;
        }
    EXPECT_EQ(Application_Uses_Option(3, 7), 1);
    EXPECT_EQ(Application_Has_Option_Strings(), 0);
}

TEST_F(NadApplication, WithoutEntryAllRulesApply) {
    unsetenv("EXEC");
    // Without EXEC the load fails and leaves loaded at 0; the second call, with EXEC set, succeeds
    // with application number 0.
    EXPECT_EQ(Load_Application_Table(), -1);
    EXPECT_EQ(Get_Application_State()->loaded, 0);
    setenv("EXEC", (root + "/EXEC").c_str(), 1);
    EXPECT_EQ(Load_Application_Table(), 0);
    Application_State *s = Get_Application_State();
    EXPECT_EQ(s->loaded, 1);
    EXPECT_EQ(s->current_mask, 0x26F);
    EXPECT_EQ(s->all_rules, 1);
    EXPECT_EQ(Application_Uses_Option(3, 9), 1);
    EXPECT_EQ(Application_Has_Option_Strings(), 1);
}

} // namespace
