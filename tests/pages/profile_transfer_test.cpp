// Profile transfer: a fake profile manager in a temporary program directory answers through
// TEMP/PROFIL; the name read, cut, refused, and the answer file never left behind.
#include "pages/profile_transfer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "../support/test_files.h"
#include "base/component_files.h"
#include "frame/program.h"
#include "platform/recording.h"

namespace {

struct Transfer : ::testing::Test {
    test_files::Temp_Directory exec, temp;
    void SetUp() override {
        // The program directory is kept from EXEC at start, as the program's entry does; it
        // stops there for want of the private data directory.
        setenv("EXEC", exec.Path().c_str(), 1);
        setenv("TEMP", temp.Path().c_str(), 1);
        unsetenv("YRD_PRIVAT_DATAPATH");
        const char *const argv[] = {"stahl_ec3", "C1", "0", "1", "1", nullptr};
        Run_Stahl_Ec3(5, argv);
        ASSERT_EQ(std::string(Get_Program_Directory()), exec.Path());
        Clear_Platform_Calls();
    }
    // The manager writes its arguments beside it and the given answer (none for null).
    void Install(const char *answer) {
        std::string tool = exec.File(Profile_Transfer_Program);
        std::string script = "#!/bin/sh\nprintf '%s|' \"$#\" \"$1\" > \"" + exec.File("args") + "\"\n";
        if (answer)
            script += std::string("printf '%s' '") + answer + "' > \"$TEMP/PROFIL\"\n";
        test_files::Write_File(tool, script);
        chmod(tool.c_str(), 0755);
    }
    bool Answer_Left() const { return std::filesystem::exists(temp.File("PROFIL")); }
};

TEST_F(Transfer, NameIsReadAndTheAnswerRemoved) {
    strcpy(Chosen_Profile_Name, "IPE200");
    Install("  HE300B  \n");
    EXPECT_EQ(Run_Profile_Transfer_Tool(), 1);
    EXPECT_STREQ(Chosen_Profile_Name, "HE300B");
    EXPECT_FALSE(Answer_Left());
    EXPECT_EQ(test_files::Read_File(exec.File("args")), "1|TRANSFER|");
    EXPECT_EQ(Last_Platform_Call("Set_Message_Symbol"), "Set_Message_Symbol(4, 1, 10, 10)");
    EXPECT_EQ(Count_Platform_Calls("Quit_Message"), 1);
    // A second call reads no stale answer.
    Install(nullptr);
    EXPECT_EQ(Run_Profile_Transfer_Tool(), 0);
    EXPECT_STREQ(Chosen_Profile_Name, "HE300B");
}

TEST_F(Transfer, LongWordIsCut) {
    Install("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx second");
    EXPECT_EQ(Run_Profile_Transfer_Tool(), 1);
    EXPECT_STREQ(Chosen_Profile_Name, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklm");
}

TEST_F(Transfer, NothingChosen) {
    struct Case {
        const char *answer;
    } cases[] = {{""}, {"   \n\n"}, {nullptr}};
    for (const Case &c : cases) {
        strcpy(Chosen_Profile_Name, "IPE200");
        Install(c.answer);
        EXPECT_EQ(Run_Profile_Transfer_Tool(), 0) << (c.answer ? c.answer : "none");
        EXPECT_STREQ(Chosen_Profile_Name, "IPE200");
        EXPECT_FALSE(Answer_Left());
    }
}

TEST_F(Transfer, AnswerOfAnEarlierRunIsNotTaken) {
    // No manager installed: it cannot start.
    test_files::Write_File(temp.File("PROFIL"), "HEA100\n");
    strcpy(Chosen_Profile_Name, "IPE200");
    EXPECT_EQ(Run_Profile_Transfer_Tool(), 0);
    EXPECT_STREQ(Chosen_Profile_Name, "IPE200");
    EXPECT_FALSE(Answer_Left());
}

TEST_F(Transfer, OverlongTempPathStartsNothing) {
    Install("HE300B");
    std::string deep = temp.Path() + "/" + std::string(300, 'x');
    setenv("TEMP", deep.c_str(), 1);
    EXPECT_EQ(Run_Profile_Transfer_Tool(), 0);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
}

} // namespace
