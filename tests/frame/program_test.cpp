#include "frame/program.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/run_mode.h"
#include "base/safe_save.h"
#include "platform/recording.h"
#include "tests/frame/frame_fixture.h"

namespace {

using frame_test::Fill_Record;
using frame_test::Frame_Test;
using frame_test::Written;

// Names in a directory, without "." and "..".
std::vector<std::string> Directory_Names(const std::string &path) {
    std::vector<std::string> names;
    if (DIR *dir = opendir(path.c_str())) {
        while (dirent *entry = readdir(dir))
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

class Program : public Frame_Test {
  protected:
    void SetUp() override {
        Frame_Test::SetUp();
        mkdir(Work().c_str(), 0755);
        setenv("EXEC", directory.Path().c_str(), 1);
    }
    void TearDown() override {
        Release_Program_State();
        unsetenv("EXEC");
        Frame_Test::TearDown();
    }
    std::string Work() const { return directory.File("work"); }
    std::string Stem() const { return Work() + "/POS1"; }
    int Run(std::vector<std::string> args) {
        std::vector<const char *> argv;
        for (const std::string &a : args)
            argv.push_back(a.c_str());
        argv.push_back(nullptr);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = Run_Stahl_Ec3((int)args.size(), argv.data());
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        return status;
    }
    std::string out, err;
};

// The icon bar's "Ende" and the finish answered "leave without saving".
void Script_Leave_Without_Saving() {
    Push_Scripted_Line("click 994 27");
    Push_Scripted_Event(20);
    Push_Scripted_Line("click 436 400"); // "beenden ohne zu speichern"
    Push_Scripted_Event(2);
}

// The roads of a run by command line and environment.
TEST_F(Program, ExitStatusesAndRoads) {
    struct Case {
        const char *what;
        std::vector<std::string> extra; // after the four arguments
        bool exec, private_directory, three_arguments;
        int status;
        const char *stdout_text;
        bool list;
    } cases[] = {
        {"three arguments",
         {},
         true,
         true,
         true,
         0,
         "usage: stahl_ec3 Bauteilkennung Icon-Id File-Id Pos-Id\n",
         false},
        {"EXEC unset", {"-refresh"}, false, true, false, 0, "", false},
        {"private directory unset", {"-refresh"}, true, false, false, 0, "", false},
        // The window's road, left at once without saving.
        {"four arguments: interactive", {}, true, true, false, 0, "", false},
        {"other fifth argument", {"-refreshx"}, true, true, false, 0, "", false},
        {"-refresh in sixth place", {"x", "-refresh"}, true, true, false, 0, "", false},
        {"refresh without input file", {"-refresh"}, true, true, false, 1, "", true},
        {"refresh word with more", {"-refresh more"}, true, true, false, 1, "", true},
    };
    for (const Case &c : cases) {
        remove((Stem() + "_01.OLI").c_str());
        if (c.exec)
            setenv("EXEC", directory.Path().c_str(), 1);
        else
            unsetenv("EXEC");
        if (c.private_directory)
            setenv("YRD_PRIVAT_DATAPATH", directory.Path().c_str(), 1);
        else
            unsetenv("YRD_PRIVAT_DATAPATH");
        std::vector<std::string> args = {"stahl_ec3", Stem(), "0", "1"};
        if (!c.three_arguments)
            args.push_back("1");
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        Reset_Platform_Script();
        Clear_Platform_Calls();
        Script_Leave_Without_Saving();
        EXPECT_EQ(Run(args), c.status) << c.what;
        bool interactive = !c.three_arguments && c.exec && c.private_directory &&
                           (c.extra.empty() || c.extra[0].rfind("-refresh ", 0) != 0) &&
                           (c.extra.empty() || c.extra[0] != "-refresh");
        EXPECT_EQ(Count_Platform_Calls("Init_Grafik_Mode"), interactive ? 1 : 0) << c.what;
        EXPECT_NE(out.find(c.stdout_text), std::string::npos) << c.what << ": " << out;
        EXPECT_EQ(Directory_Names(Work()).size(), c.list ? 1u : 0u) << c.what;
    }
}

TEST_F(Program, RefreshWithoutInputWritesTheFrameOnly) {
    ASSERT_EQ(Run({"stahl_ec3", Stem(), "0", "1", "1", "-refresh"}), 1);
    std::string list = test_files::Read_File(Stem() + "_01.OLI");
    EXPECT_NE(list.find("╬HTypisierter IH-Anschluss"), std::string::npos);
    EXPECT_NE(list.find("Momententragfähiger IH-Anschluss  ╬SEC 3-1-8"), std::string::npos);
    EXPECT_EQ(list.find("Trägerprofil"), std::string::npos);
    EXPECT_EQ(err, "");
}

TEST_F(Program, RefreshOfUnreadableInputEndsWithOneWithoutList) {
    test_files::Write_File(Stem() + "_01.INP", " 3\n 0 5 0 0\n");
    ASSERT_EQ(Run({"stahl_ec3", Stem(), "0", "1", "1", "-refresh"}), 1);
    EXPECT_TRUE(Directory_Names(Work()) == std::vector<std::string>{"POS1_01.INP"});
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("POS1_01.INP"), std::string::npos) << err;
}

// The stderr line of a refused refresh says why: a newer version, a damaged header value by
// field and value, a damaged line. The old list stays. Issue 45.
TEST_F(Program, RefreshOfRefusedInputSaysWhy) {
    Typified_Connection sound = {};
    Fill_Record(&sound);
    sound.kind = JOINT_BEAM_SPLICE;
    std::string text = Written([&](FILE *f) { ASSERT_EQ(Write_Typified_Connection(f, &sound), 0); });
    Free_Typified_Connection(&sound);
    std::string header = text.substr(0, text.find('\n', 3));
    ASSERT_EQ(header, " 2\n 1 6 2 1");
    struct Case {
        std::string input;
        const char *reason;
    } cases[] = {
        {" 3" + text.substr(2), "version 3 is newer"},
        {" 2147483648" + text.substr(2), "version 2147483648 does not fit"},
        {" 2\n 1 999 2 1" + text.substr(header.size()), "bolt class 999"},
        {" 2\n 1 6\n", "damaged at line 3"},
    };
    for (const Case &c : cases) {
        test_files::Write_File(Stem() + "_01.OLI", "previous list\n");
        test_files::Write_File(Stem() + "_01.INP", c.input);
        ASSERT_EQ(Run({"stahl_ec3", Stem(), "0", "1", "1", "-refresh"}), 1) << c.reason;
        EXPECT_EQ(test_files::Read_File(Stem() + "_01.OLI"), "previous list\n") << c.reason;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("POS1_01.INP: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        Release_Program_State();
    }
    // In the window the same file is a damaged one: the read-error box, the reset record.
    Run({"stahl_ec3", Stem(), "0", "1", "1", "-refresh"}); // sets the file names
    test_files::Write_File(Stem() + "_01.INP", cases[2].input);
    Refresh_Mode = 0;
    Clear_Platform_Calls();
    EXPECT_EQ(Read_Input_File(), 0);
    EXPECT_NE(Last_Platform_Call("Set_Message_Title").find("Lesefehler"), std::string::npos);
    EXPECT_EQ(Get_Position_Record()->bolt_class, 5);
    EXPECT_EQ(Get_Position_Record()->entry.id, 433);
}

// An input file that is there but cannot be opened (here a link that points at itself;
// for a user, one without read permission) is unreadable, not a new position: the
// refresh must not replace the list with the frame of an empty position. Issue 7.
TEST_F(Program, RefreshOfInputThatCannotBeOpenedEndsWithOneWithoutList) {
    test_files::Write_File(Stem() + "_01.OLI", "previous list\n");
    ASSERT_EQ(symlink("POS1_01.INP", (Stem() + "_01.INP").c_str()), 0);
    ASSERT_EQ(Run({"stahl_ec3", Stem(), "0", "1", "1", "-refresh"}), 1);
    EXPECT_EQ(test_files::Read_File(Stem() + "_01.OLI"), "previous list\n");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("POS1_01.INP"), std::string::npos) << err;
    remove((Stem() + "_01.INP").c_str());

    // Outside a refresh it is read as a damaged file: the read-error message and the
    // reset record.
    ASSERT_EQ(symlink("POS1_01.INP", (Stem() + "_01.INP").c_str()), 0);
    Refresh_Mode = 0;
    Clear_Platform_Calls();
    EXPECT_EQ(Read_Input_File(), 0);
    EXPECT_NE(Last_Platform_Call("Set_Message_Title").find("Lesefehler"), std::string::npos);
    EXPECT_EQ(Get_Position_Record()->entry.id, 433);
    remove((Stem() + "_01.INP").c_str());
}

TEST_F(Program, RefreshOfVersionMinusOneListsConnection433) {
    test_files::Write_File(Stem() + "_07.INP", " -1\n");
    ASSERT_EQ(Run({"stahl_ec3", Stem(), "0", "7", "3", "-refresh"}), 1);
    std::string list = test_files::Read_File(Stem() + "_07.OLI");
    EXPECT_NE(list.find("433: ╬tTrägerprofil IPE300,  Anschlusstyp IH3.1,  Schraubengröße M20"),
              std::string::npos)
        << list;
    EXPECT_STREQ(Get_Sketch_File_Name(), (Stem() + "0003.SPF").c_str());
}

// The whole component id is kept; ids and file names that would not fit are refused.
TEST_F(Program, LongComponentIds) {
    std::string deep = Work() + "/" + std::string(200 - Work().size(), 'd');
    mkdir(deep.c_str(), 0755);
    std::string id = deep + "/" + std::string(40, 'P'); // 242 characters
    ASSERT_EQ(Run({"stahl_ec3", id, "0", "1", "1", "-refresh"}), 1);
    EXPECT_EQ(Directory_Names(deep), std::vector<std::string>{std::string(40, 'P') + "_01.OLI"});

    struct Case {
        size_t length;
    } refused[] = {{261}, {300}, {255}};
    for (const Case &c : refused) {
        std::string long_id = deep + "/" + std::string(c.length - deep.size() - 1, 'Q');
        ASSERT_EQ(long_id.size(), c.length);
        EXPECT_EQ(Run({"stahl_ec3", long_id, "0", "1", "1", "-refresh"}), 0) << c.length;
        EXPECT_NE(err.find("260"), std::string::npos) << err;
    }
    EXPECT_EQ(Directory_Names(deep).size(), 1u);
}

class Saving : public Program {
  protected:
    void SetUp() override {
        Program::SetUp();
        // An interactive start forms the names; the run is left at once.
        Script_Leave_Without_Saving();
        ASSERT_EQ(Run({"stahl_ec3", Stem(), "0", "1", "1"}), 0);
        Fill_Record(Get_Position_Record());
    }
    std::string Input() const { return Stem() + "_01.INP"; }
};

TEST_F(Saving, ReplacesTheInputFileAsAWhole) {
    test_files::Write_File(Input(), std::string(100000, 'x'));
    chmod(Input().c_str(), 0640);
    ASSERT_EQ(Save_Input_File(), 0);
    std::string saved = test_files::Read_File(Input());
    std::string record =
        Written([](FILE *f) { EXPECT_EQ(Write_Typified_Connection(f, Get_Position_Record()), 0); });
    EXPECT_EQ(saved.substr(0, record.size()), record);
    EXPECT_NE(saved.find("\n\nACTIV_NADNAME\n«Deutschland»\n", record.size()), std::string::npos)
        << saved.substr(record.size());
    struct stat info;
    ASSERT_EQ(stat(Input().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Directory_Names(Work()), std::vector<std::string>{"POS1_01.INP"});

    // And what was saved reads back.
    Release_Program_State();
    ASSERT_EQ(Run({"stahl_ec3", Stem(), "0", "1", "1", "-refresh"}), 1);
    std::string list = test_files::Read_File(Stem() + "_01.OLI");
    EXPECT_NE(list.find("433: ╬tTrägerprofil IPE 300"), std::string::npos);
}

TEST_F(Saving, FailureLeavesTheOldFileAndReportsIt) {
    test_files::Write_File(Input(), "old contents\n");
    Refresh_Mode = 0;
    Clear_Platform_Calls();
    Set_Safe_Save_Space(40); // the disk runs full in the middle of the record
    EXPECT_EQ(Save_Input_File(), 1);
    Set_Safe_Save_Space(-1);
    EXPECT_EQ(test_files::Read_File(Input()), "old contents\n");
    EXPECT_NE(Last_Platform_Call("Set_Message_Title").find("Schreibfehler"), std::string::npos);
    EXPECT_EQ(Directory_Names(Work()), std::vector<std::string>{"POS1_01.INP"});

    // A file that cannot be replaced (here a directory in its place) keeps everything.
    remove(Input().c_str());
    mkdir(Input().c_str(), 0755);
    EXPECT_EQ(Save_Input_File(), 1);
    EXPECT_EQ(Directory_Names(Work()), std::vector<std::string>{"POS1_01.INP"});
    rmdir(Input().c_str());
}

TEST_F(Program, CloseCallbackAsksFirst) {
    Push_Scripted_Answer(0);
    EXPECT_EQ(Confirm_Close_Window(), 0);
    Push_Scripted_Answer(1);
    EXPECT_EQ(Confirm_Close_Window(), 32768);
    EXPECT_NE(Last_Platform_Call("Fill_Message").find("Aktuelle Bearbeitung abbrechen?"),
              std::string::npos);
}

} // namespace
