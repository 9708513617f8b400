/*
 * Checks the memory block behind a member's check data, the host record that points to it, a
 * scaling helper, and the tables and hook for section checks. Create_Member_Check_Data asks the
 * lookup function, if one is given, for the descriptor of the kind and places values, options and
 * extras one behind the other, with lengths from the arguments and the descriptor. The tables and
 * the hook are shared state that outlives a test, so the fixture clears them before and after each
 * one.
 */
#include "member/check_data.h"
#include "member/check_selection.h"
#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct Check_Data_Test : ::testing::Test {
    void SetUp() override { Clear_Section_Check_Tables(); }
    void TearDown() override { Clear_Section_Check_Tables(); }
};

// The descriptors are static, so the pointers stay valid after the return and the tests can
// compare addresses.
const Member_Check_Descriptor *Descriptor_Of(int kind) {
    static const Member_Check_Descriptor five = {{7, 8}, 5};
    static const Member_Check_Descriptor negative = {{0, 0}, -2};
    if (kind == 211)
        return &five;
    if (kind == 212)
        return &negative;
    return nullptr;
}

TEST_F(Check_Data_Test, BlockHoldsValuesOptionsAndExtrasZeroed) {
    Member_Check_Data *d = Create_Member_Check_Data(211, 3, 2, Descriptor_Of);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, 211);
    EXPECT_EQ(d->n_values, 3);
    EXPECT_EQ(d->n_options, 2);
    // Three values of 8 bytes put the options 24 bytes behind the start of the values.
    EXPECT_EQ(reinterpret_cast<char *>(d->options), reinterpret_cast<char *>(d->values) + 24);
    EXPECT_EQ(d->extras, d->options + 2);
    EXPECT_EQ(d->descriptor, Descriptor_Of(211));
    EXPECT_EQ(d->reserved, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d->values[i], 0.0);
    for (int i = 0; i < 2 + 5; ++i) // options and the descriptor's five extras, writable (ASan)
        EXPECT_EQ(d->options[i], 0);
    d->extras[4] = 9;
    Host_Member_Record host = {d};
    EXPECT_EQ(Get_Host_Check_Data(&host), d);
    EXPECT_EQ(Get_Host_Check_Kind(&host), 211);
    EXPECT_EQ(Get_Host_Check_Descriptor(&host), Descriptor_Of(211));
    Free_Member_Check_Data(d);
}

TEST_F(Check_Data_Test, NegativeCountsGiveEmptyParts) {
    // No values: the options start where the values would.
    Member_Check_Data *d = Create_Member_Check_Data(261, -3, 3, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->n_values, 0);
    EXPECT_EQ(d->n_options, 3);
    EXPECT_EQ(reinterpret_cast<void *>(d->options), reinterpret_cast<void *>(d->values));
    EXPECT_EQ(d->extras, d->options + 3);
    EXPECT_EQ(d->descriptor, nullptr);
    Free_Member_Check_Data(d);

    // A negative extra count in the descriptor counts as none; nothing at all still works.
    d = Create_Member_Check_Data(212, 0, -1, Descriptor_Of);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->n_options, 0);
    EXPECT_EQ(d->extras, d->options);
    Free_Member_Check_Data(d);
    Free_Member_Check_Data(nullptr);
}

TEST_F(Check_Data_Test, HostWithoutDataGivesNeutralAnswers) {
    Host_Member_Record host = {nullptr};
    EXPECT_EQ(Get_Host_Check_Kind(&host), 0);
    EXPECT_EQ(Get_Host_Check_Kind(nullptr), 0);
    EXPECT_EQ(Get_Host_Check_Data(nullptr), nullptr);
    EXPECT_EQ(Get_Host_Check_Descriptor(&host), nullptr);
}

TEST_F(Check_Data_Test, ScaleEightDoublesLeavesTheNinth) {
    // The ninth element shows a loop that runs one too far: 8 * 0.5 gives 4 in r[7], while r[8]
    // has to stay 9.
    double r[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(Scale_Eight_Doubles(r, 0.5), r);
    EXPECT_DOUBLE_EQ(r[0], 0.5);
    EXPECT_DOUBLE_EQ(r[7], 4.0);
    EXPECT_DOUBLE_EQ(r[8], 9.0);
    EXPECT_EQ(Scale_Eight_Doubles(nullptr, 2.0), nullptr);
}

int Hook_Calls;
void *Hook_Host;
// Leaves three traces to check: the call count, the host pointer and the name. The 7 shows that
// the hook's return value is passed through.
int Test_Hook(void *host, Section_Shape *, Section_Check_Values *, Check_Name_Record *name) {
    ++Hook_Calls;
    Hook_Host = host;
    snprintf(name->name, sizeof name->name, "IPE300");
    return 7;
}

TEST_F(Check_Data_Test, HookEmptyAnswersZeroAndWritesNothing) {
    Check_Name_Record name = {1, "vorher"};
    EXPECT_EQ(Call_Section_Check_Hook(nullptr, nullptr, nullptr, &name), 0);
    EXPECT_STREQ(name.name, "vorher");

    int host = 0;
    Hook_Calls = 0;
    Set_Section_Check_Hook(Test_Hook);
    EXPECT_EQ(Call_Section_Check_Hook(&host, nullptr, nullptr, &name), 7);
    EXPECT_EQ(Hook_Calls, 1);
    EXPECT_EQ(Hook_Host, &host);
    EXPECT_STREQ(name.name, "IPE300");

    Get_Section_Check_Table(2)[12] = 4;
    // Clearing resets the table entry and also removes the hook, so the last call gives 0 and the
    // count stays at 1.
    Clear_Section_Check_Tables();
    EXPECT_EQ(Get_Section_Check_Table(2)[12], 0);
    EXPECT_EQ(Get_Section_Check_Table(3), nullptr);
    EXPECT_EQ(Call_Section_Check_Hook(&host, nullptr, nullptr, &name), 0);
    EXPECT_EQ(Hook_Calls, 1);
}

} // namespace
