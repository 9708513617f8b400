// Profile-manager client with a fake manager in a temporary EXEC: what it is started with,
// the answer read and removed, an earlier answer never taken, an open window, the first
// generation, and paths too long to use.
#include "profile/profile_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "profile/profile_catalogue.h"
#include "tests/environment/tool_support.h"

namespace {

struct ProfileManager : ::testing::Test {
    tool_support::Tool_Environment env;
    void SetUp() override {
        Reset_Profile_Catalogue();
        Enable_Profile_Manager_Use();
        Clear_Platform_Calls();
    }
    void TearDown() override { Reset_Profile_Catalogue(); }
    // The manager shows its window, writes its arguments beside it and the answer (none
    // for null) before its window closes.
    void Install(const char *program, const char *title, const char *answer) {
        std::string body = "printf '%s|' \"$@\" > \"" + env.exec + "/args\"\n";
        if (answer)
            body += std::string("printf '%s' '") + answer + "' > \"$TEMP/PROFIL\"\n";
        env.Tool(program, title, body);
    }
    std::string Arguments() const {
        std::string file = env.exec + "/args";
        return std::filesystem::exists(file) ? test_files::Read_File(file) : "(not started)";
    }
    bool Answer_Left() const { return std::filesystem::exists(env.temp + "/PROFIL"); }
};

TEST_F(ProfileManager, PreselectionFilterAndAnswer) {
    Install(Profile_Manager_Program, Profile_Manager_Title, "  HE300B  \n");
    Set_Profile_Manager_Default("R 88.9 x 5.0(w)");
    Set_Profile_Manager_Filter("D");
    const char *name = Run_Profile_Manager(1);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "HE300B");
    EXPECT_EQ(Arguments(), "TRANSFER|DEFAULT=R~88.9~x~5.0(w)|FILTER=D|");
    EXPECT_FALSE(Answer_Left());
    EXPECT_GT(Count_Platform_Calls("pxDrawPartialTransparentDIB"), 0); // the wait box ran
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
    // A second run without a new answer chooses nothing.
    Install(Profile_Manager_Program, Profile_Manager_Title, nullptr);
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
}

TEST_F(ProfileManager, ArgumentsByGeneration) {
    struct Case {
        bool current;
        const char *preselection, *filter, *expected;
    } cases[] = {
        {true, nullptr, nullptr, "TRANSFER|"},
        {true, nullptr, "", "TRANSFER|FILTER=|"},
        {true, "IPE 300", "ZKULTDR", "TRANSFER|DEFAULT=IPE~300|FILTER=ZKULTDR|"},
        {false, "IPE 300", "D", "TRANSFER|"},
    };
    for (const Case &c : cases) {
        Reset_Profile_Catalogue();
        Enable_Profile_Manager_Use();
        std::filesystem::remove(env.exec + "/" + Profile_Manager_Program);
        std::filesystem::remove(env.exec + "/args");
        if (c.current)
            Install(Profile_Manager_Program, Profile_Manager_Title, "IPE300");
        else
            Install(First_Profile_Program, First_Profile_Program_Title, "IPE300");
        Set_Profile_Manager_Default(c.preselection);
        Set_Profile_Manager_Filter(c.filter);
        const char *name = Run_Profile_Manager(1);
        EXPECT_STREQ(name ? name : "(none)", "IPE300") << c.expected;
        EXPECT_EQ(Arguments(), c.expected);
    }
}

TEST_F(ProfileManager, AnswerLines) {
    struct Case {
        const char *answer, *name;
    } cases[] = {
        {"HE280A", "HE280A"}, {" HE280A \r\nsecond line", "HE280A"}, {"", ""}, {"\nHE280A", ""}};
    for (const Case &c : cases) {
        Install(Profile_Manager_Program, Profile_Manager_Title, c.answer);
        const char *name = Run_Profile_Manager(1);
        ASSERT_NE(name, nullptr) << c.answer;
        EXPECT_STREQ(name, c.name);
        EXPECT_FALSE(Answer_Left());
    }
}

TEST_F(ProfileManager, AnswerReaderKeepsTheFirstHundredCharacters) {
    const std::string long_line = std::string(3, ' ') + std::string(120, 'X') + "\n";
    FILE *f = fmemopen(const_cast<char *>(long_line.c_str()), long_line.size(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::string(Read_Profile_Manager_Answer(f)), std::string(97, 'X'));
    fclose(f);
}

TEST_F(ProfileManager, AnEarlierAnswerIsNeverTaken) {
    // No manager program: the start fails and the old answer file is gone.
    test_files::Write_File(env.temp + "/PROFIL", "HEA100\n");
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    EXPECT_FALSE(Answer_Left());
    // A manager that closes without a choice (the program test of the process runs again).
    Reset_Profile_Catalogue();
    Enable_Profile_Manager_Use();
    test_files::Write_File(env.temp + "/PROFIL", "HEA100\n");
    Install(Profile_Manager_Program, Profile_Manager_Title, nullptr);
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    EXPECT_EQ(Arguments(), "TRANSFER|");
}

TEST_F(ProfileManager, OpenWindowStartsNothing) {
    Install(Profile_Manager_Program, Profile_Manager_Title, "IPE300");
    Push_Scripted_Window(1);
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    EXPECT_EQ(Arguments(), "(not started)");
    EXPECT_EQ(Last_Platform_Call("Fill_Message"), "Fill_Message(\"und versuchen es erneut.\")");
    EXPECT_EQ(Count_Platform_Calls("Fill_Message"), 3);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
}

TEST_F(ProfileManager, PathsThatCannotBeUsed) {
    Install(Profile_Manager_Program, Profile_Manager_Title, "IPE300");
    const std::string long_path = "/" + std::string(300, 'x');
    struct Case {
        const char *variable;
        std::string value;
    } cases[] = {{"EXEC", long_path}, {"TEMP", long_path}, {"EXEC", ""}, {"TEMP", ""}};
    for (const Case &c : cases) {
        setenv("EXEC", env.exec.c_str(), 1);
        setenv("TEMP", env.temp.c_str(), 1);
        Reset_Profile_Catalogue();
        Enable_Profile_Manager_Use();
        Clear_Platform_Calls();
        setenv(c.variable, c.value.c_str(), 1);
        EXPECT_EQ(Run_Profile_Manager(1), nullptr) << c.variable << " " << c.value.size();
        EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
    }
}

TEST_F(ProfileManager, WithoutWaitingTheFirstGenerationStartsBare) {
    Install(First_Profile_Program, First_Profile_Program_Title, nullptr);
    Set_Profile_Manager_Default("IPE 300");
    EXPECT_EQ(Run_Profile_Manager(0), nullptr);
    // The program's shell makes its answer file before it writes into it: empty, it has not
    // written yet (a loaded machine shows that moment).
    for (int i = 0; i < 50 && (Arguments() == "(not started)" || Arguments().empty()); i++)
        YRDSleep(20);
    EXPECT_EQ(Arguments(), "|");
    // Let the program end before its directories go.
    for (int i = 0;
         i < 50 && (Arguments() == "|" && FindYRDWindow(First_Profile_Program_Title, 19)); i++)
        YRDSleep(20);
}

} // namespace
