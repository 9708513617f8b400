#include "frame/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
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
// field and value, a damaged line. The old list stays.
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
        {" 2\n 1 6\n", "line 2: steel grade is missing"},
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
// refresh must not replace the list with the frame of an empty position.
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

// Every name in a directory, the hidden working files of a save too.
std::vector<std::string> All_Names(const std::string &path) {
    std::vector<std::string> names;
    if (DIR *dir = opendir(path.c_str())) {
        while (dirent *entry = readdir(dir))
            if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
                names.push_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A refresh of the shipped column-joint example, whose drawing also goes into the sketch
// file, in a copy of its folder.
class Refresh_Files : public Program {
  protected:
    void SetUp() override {
        Program::SetUp();
        const std::string top = STAHL_SOURCE_DIR;
        setenv("YRD_PRIVAT_DATAPATH", (top + "/data/private").c_str(), 1);
        setenv("EXEC", (top + "/data/exec").c_str(), 1);
        setenv("DATA", (top + "/data").c_str(), 1);
        mkdir(directory.File("dram").c_str(), 0755); // the annex folder the run makes
        setenv("DRAM", directory.File("dram").c_str(), 1);
        for (const char *suffix : {"_01.INP", "_01.TXT"})
            test_files::Write_File(
                Stem() + suffix,
                test_files::Read_File(top + "/examples/ih-column-joint/POS1" + suffix));
    }
    void TearDown() override {
        unsetenv("DRAM");
        Program::TearDown();
    }
    std::string Input() const { return Stem() + "_01.INP"; }
    std::string List() const { return Stem() + "_01.OLI"; }
    std::string Sketch() const { return Stem() + "0001.SPF"; }
    int Refresh() {
        Release_Program_State();
        Reset_Program_State();
        return Run({"stahl_ec3", Stem(), "0", "1", "1", "-refresh"});
    }
    void Write_Old_Files() {
        test_files::Write_File(List(), old_list);
        test_files::Write_File(Sketch(), old_sketch);
    }
    const std::string old_list = "old list\r\n\xAE" "1\xAF\n";
    const std::string old_sketch = "old sketch\n";
    // An earlier list and sketch file as the program writes them, in their first bytes.
    const std::string old_list_file = "#OLI reserveSpaceCM 6.00\nold list\n";
    const std::string old_sketch_file = "ruvo-Vistrel (1.0)A\nold sketch\n";
};

// The list and the sketch file written with it under every failing step of their saves:
// each write in turn, the flush, the flush to disk, the close and the rename of either.
// After every failure both old files keep every byte, no working file stays, the exit
// status says the list was not written, and one line on standard error names the file and
// the reason. Past the last step of a kind the refresh writes both anew.
TEST_F(Refresh_Files, EveryFailingStepKeepsTheOldListAndSketch) {
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string new_list = test_files::Read_File(List());
    const std::string new_sketch = test_files::Read_File(Sketch());
    ASSERT_NE(new_sketch.find("*EOI"), std::string::npos);
    ASSERT_EQ(Refresh(), 1); // the same bytes every time
    ASSERT_EQ(test_files::Read_File(List()), new_list);
    const std::vector<std::string> names = All_Names(Work());
    ASSERT_EQ(std::count(names.begin(), names.end(), "POS10001.SPF"), 1);
    struct Case {
        Safe_Save_Step step;
        const char *what;
        int failures; // steps of the kind in one refresh
    } cases[] = {{SAFE_SAVE_WRITE, "write", -1},
                 {SAFE_SAVE_FLUSH, "flush", 2},
                 {SAFE_SAVE_SYNC, "sync", 2},
                 {SAFE_SAVE_CLOSE, "close", 2},
                 {SAFE_SAVE_RENAME, "rename", 2}};
    for (const Case &c : cases) {
        int failures = 0;
        for (long k = 1; k < 1000; k++) {
            Write_Old_Files();
            Reset_Safe_Save();
            Set_Safe_Save_Fault(c.step, k);
            int status = Refresh();
            std::string at = std::string(c.what) + " " + std::to_string(k);
            EXPECT_EQ(All_Names(Work()), names) << at;
            if (!Safe_Save_Fault_Met()) {
                EXPECT_EQ(status, 1) << at;
                EXPECT_EQ(test_files::Read_File(List()), new_list) << at;
                EXPECT_EQ(test_files::Read_File(Sketch()), new_sketch) << at;
                EXPECT_EQ(err, "") << at;
                break;
            }
            failures++;
            std::string list = test_files::Read_File(List());
            std::string sketch = test_files::Read_File(Sketch());
            // Also where the sketch took its place just before the list's rename failed: its
            // old file is put back.
            EXPECT_EQ(sketch, old_sketch) << at;
            EXPECT_EQ(list, old_list) << at;
            EXPECT_EQ(status, REFRESH_LIST_NOT_WRITTEN) << at;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << at << ": " << err;
            EXPECT_NE(err.find(strerror(EIO)), std::string::npos) << at << ": " << err;
            bool names_sketch = err.find(Sketch()) != std::string::npos;
            bool names_list = err.find(List()) != std::string::npos;
            EXPECT_TRUE(names_sketch != names_list) << at << ": " << err;
        }
        if (c.failures > 0)
            EXPECT_EQ(failures, c.failures) << c.what;
        else
            EXPECT_GT(failures, 4) << c.what; // writes of both files, the last ones too
    }
}

// A full disk and a read-only list or sketch file: reported the same way, both kept.
TEST_F(Refresh_Files, FullDiskOrReadOnlyFilesKeepBoth) {
    ASSERT_EQ(Refresh(), 1) << err;
    const std::vector<std::string> names = All_Names(Work());
    struct Case {
        const char *what;
        long space;
        bool list_read_only, sketch_read_only;
        std::string named, reason;
    } cases[] = {
        {"full disk", 4096, false, false, Sketch(), strerror(ENOSPC)}, // written first
        {"read-only list", -1, true, false, List(), strerror(EACCES)},
        {"read-only sketch", -1, false, true, Sketch(), strerror(EACCES)},
    };
    for (const Case &c : cases) {
        Write_Old_Files();
        chmod(List().c_str(), c.list_read_only ? 0444 : 0644);
        chmod(Sketch().c_str(), c.sketch_read_only ? 0444 : 0644);
        Set_Safe_Save_Space(c.space);
        EXPECT_EQ(Refresh(), REFRESH_LIST_NOT_WRITTEN) << c.what;
        Set_Safe_Save_Space(-1);
        EXPECT_EQ(test_files::Read_File(List()), old_list) << c.what;
        EXPECT_EQ(test_files::Read_File(Sketch()), old_sketch) << c.what;
        EXPECT_EQ(All_Names(Work()), names) << c.what;
        EXPECT_EQ(err, "stahl_ec3: cannot write " + c.named + ": " + c.reason +
                           "; the old output list and sketch file are kept\n")
            << c.what;
        chmod(List().c_str(), 0644);
        chmod(Sketch().c_str(), 0644);
    }
}

// The list and sketch file behind symbolic links into another folder (the input too): the
// refresh reads and writes the files the links lead to (an earlier list and sketch file),
// there, and the links stay. A FIFO
// that no process reads at the list's name, a socket at the sketch file's: the refresh ends
// at once with the line naming the file and the reason, and neither is replaced.
TEST_F(Refresh_Files, LinksAreFollowedAndNoFifoOrSocketIsReplaced) {
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string new_list = test_files::Read_File(List());
    const std::string new_sketch = test_files::Read_File(Sketch());
    const std::string elsewhere = directory.File("elsewhere");
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    for (const std::string &file : {Input(), List(), Sketch()}) {
        const std::string name = file.substr(file.rfind('/') + 1);
        ASSERT_EQ(rename(file.c_str(), (elsewhere + "/" + name).c_str()), 0);
        ASSERT_EQ(symlink((elsewhere + "/" + name).c_str(), file.c_str()), 0);
        if (file != Input())
            test_files::Write_File(elsewhere + "/" + name, file == List() ? old_list_file
                                                                          : old_sketch_file);
    }
    const std::vector<std::string> names = All_Names(Work());
    EXPECT_EQ(Refresh(), 1) << err;
    for (const std::string &file : {Input(), List(), Sketch()}) {
        struct stat st;
        ASSERT_EQ(lstat(file.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << file;
    }
    EXPECT_TRUE(test_files::Read_File(elsewhere + "/POS1_01.OLI") == new_list);
    EXPECT_TRUE(test_files::Read_File(elsewhere + "/POS10001.SPF") == new_sketch);
    EXPECT_EQ(All_Names(Work()), names);
    EXPECT_EQ(All_Names(elsewhere),
              (std::vector<std::string>{"POS10001.SPF", "POS1_01.INP", "POS1_01.OLI"}));

    struct Case {
        const char *what;
        bool fifo_list;
        std::string named, reason;
    } cases[] = {
        {"a FIFO without reader as the list", true, List(), "a FIFO that no process reads"},
        {"a socket as the sketch file", false, Sketch(), "not a regular file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string special = c.fifo_list ? List() : Sketch();
        const std::string other = c.fifo_list ? Sketch() : List();
        remove(List().c_str());
        remove(Sketch().c_str());
        test_files::Write_File(other, "old\n");
        int listener = -1;
        if (c.fifo_list) {
            ASSERT_EQ(mkfifo(special.c_str(), 0644), 0);
        } else {
            listener = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            ASSERT_LT(special.size(), sizeof address.sun_path);
            strcpy(address.sun_path, special.c_str());
            ASSERT_EQ(bind(listener, (sockaddr *)&address, sizeof address), 0);
        }
        EXPECT_EQ(Refresh(), REFRESH_LIST_NOT_WRITTEN);
        // Only the other file is an old file that stays.
        EXPECT_EQ(err, "stahl_ec3: cannot write " + c.named + ": " + c.reason +
                           (c.fifo_list ? "; the old sketch file is kept\n"
                                        : "; the old output list is kept\n"));
        struct stat st;
        ASSERT_EQ(lstat(special.c_str(), &st), 0);
        EXPECT_TRUE(c.fifo_list ? S_ISFIFO(st.st_mode) : S_ISSOCK(st.st_mode));
        EXPECT_EQ(test_files::Read_File(other), "old\n");
        if (listener >= 0)
            close(listener);
        remove(special.c_str());
    }
}

// An output whose name is a link to the input file, or to another output of the run: saved
// through the link, the input would become the sketch, list or PDF (and the next refresh could
// not read it), or one output would replace the other. The save is refused before anything is
// written, as a folder in the list's place is: the list and sketch file end the refresh with
// status 2, the PDF (the list written) with status 1, each with one line naming both files;
// the input keeps every byte and the old files stay.
TEST_F(Refresh_Files, OutputLeadingToTheInputOrAnotherOutputIsRefused) {
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string input = test_files::Read_File(Input());
    const std::string pdf = Stem() + "_01.pdf";
    struct Case {
        const char *what;
        std::string link, to; // the link's name, the file it leads to
        bool with_pdf;
        int status;
        std::string line;
    } cases[] = {
        {"the sketch file to the input", Sketch(), Input(), false, REFRESH_LIST_NOT_WRITTEN,
         "stahl_ec3: cannot write " + Sketch() + ": the same file as " + Input() +
             "; the old output list is kept\n"},
        {"the list to the input", List(), Input(), false, REFRESH_LIST_NOT_WRITTEN,
         "stahl_ec3: cannot write " + List() + ": the same file as " + Input() +
             "; the old sketch file is kept\n"},
        {"the sketch file to the list", Sketch(), List(), false, REFRESH_LIST_NOT_WRITTEN,
         "stahl_ec3: cannot write " + List() + ": the same file as " + Sketch() +
             "; the old output list is kept\n"},
        {"the PDF to the input", pdf, Input(), true, 1,
         "stahl_ec3: cannot write the PDF " + pdf + " of the list " + List() + ": cannot write " +
             pdf + ": the same file as " + Input() + "\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_files::Write_File(Input(), input);
        Write_Old_Files();
        remove(pdf.c_str());
        remove(c.link.c_str());
        ASSERT_EQ(symlink(c.to.substr(c.to.rfind('/') + 1).c_str(), c.link.c_str()), 0);
        if (c.with_pdf)
            setenv("STAHL_LIST_PDF", "1", 1);
        const std::string to_before = test_files::Read_File(c.to);
        EXPECT_EQ(Refresh(), c.status);
        unsetenv("STAHL_LIST_PDF");
        EXPECT_EQ(err, c.line);
        EXPECT_TRUE(test_files::Read_File(Input()) == input);
        EXPECT_TRUE(test_files::Read_File(c.to) == to_before);
        struct stat st;
        ASSERT_EQ(lstat(c.link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        if (c.status == REFRESH_LIST_NOT_WRITTEN && c.to != List()) {
            EXPECT_TRUE(test_files::Read_File(c.link == List() ? Sketch() : List()) ==
                        (c.link == List() ? old_sketch : old_list));
        }
        for (const std::string &name : All_Names(Work()))
            EXPECT_EQ(name.find(".stahl-save-"), std::string::npos) << name;
        remove(c.link.c_str());
        // The next refresh reads the input as before.
        EXPECT_EQ(Refresh(), 1) << err;
    }
    remove(pdf.c_str());
}

// The input's name a symbolic link to the user's file kept elsewhere, and an output's name a
// second name of that same link (ln -P: one link, two names). Written through it, the output
// would replace the user's input, and the next refresh could not read it. The save is refused
// as a link to the input is: status 2 for the list and the sketch file, 1 for the PDF (the
// list written), one line naming both names, the input keeping every byte. The line says only
// which old files lie there to be kept.
TEST_F(Refresh_Files, SecondNameOfTheInputsLinkAtAnOutputIsRefused) {
    ASSERT_EQ(Refresh(), 1) << err;
    ASSERT_EQ(mkdir(directory.File("own").c_str(), 0755), 0);
    const std::string real = directory.File("own/real.INP");
    ASSERT_EQ(rename(Input().c_str(), real.c_str()), 0);
    ASSERT_EQ(symlink(real.c_str(), Input().c_str()), 0);
    const std::string input = test_files::Read_File(real);
    const std::string pdf = Stem() + "_01.pdf";
    struct Case {
        std::string output;
        int status;
        std::string line;
    } cases[] = {
        {List(), REFRESH_LIST_NOT_WRITTEN,
         "stahl_ec3: cannot write " + List() + ": the same file as " + Input() +
             "; the old sketch file is kept\n"},
        {Sketch(), REFRESH_LIST_NOT_WRITTEN,
         "stahl_ec3: cannot write " + Sketch() + ": the same file as " + Input() +
             "; the old output list is kept\n"},
        {pdf, 1,
         "stahl_ec3: cannot write the PDF " + pdf + " of the list " + List() + ": cannot write " +
             pdf + ": the same file as " + Input() + "\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.output);
        Write_Old_Files();
        remove(pdf.c_str());
        remove(c.output.c_str());
        ASSERT_EQ(link(Input().c_str(), c.output.c_str()), 0);
        if (c.output == pdf)
            setenv("STAHL_LIST_PDF", "1", 1);
        EXPECT_EQ(Refresh(), c.status);
        unsetenv("STAHL_LIST_PDF");
        EXPECT_EQ(err, c.line);
        EXPECT_TRUE(test_files::Read_File(real) == input);
        remove(c.output.c_str());
        EXPECT_EQ(Refresh(), 1) << err; // the input reads as before
    }
    // A first refresh, no list yet, the sketch file's name a link to the position text: no
    // old file to keep.
    remove(List().c_str());
    remove(pdf.c_str());
    remove(Sketch().c_str());
    const std::string text = Stem() + "_01.TXT";
    ASSERT_EQ(symlink(text.c_str(), Sketch().c_str()), 0);
    EXPECT_EQ(Refresh(), REFRESH_LIST_NOT_WRITTEN);
    EXPECT_EQ(err, "stahl_ec3: cannot write " + Sketch() + ": a symbolic link to " + text +
                       ", a file of another kind\n");
    EXPECT_EQ(access(List().c_str(), F_OK), -1);
    remove(Sketch().c_str());
}

// The list's and the PDF's names links to files of their kinds the user keeps in another
// folder (a checked list, a signed PDF): the refresh replaces them, as the rule for links has
// it, and says so, one line each naming the file written; a link within the position's folder
// goes without a word.
TEST_F(Refresh_Files, OutputThroughALinkOutOfTheFolderIsSaid) {
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string kept = directory.File("kept");
    ASSERT_EQ(mkdir(kept.c_str(), 0755), 0);
    char real[PATH_MAX];
    ASSERT_NE(realpath(kept.c_str(), real), nullptr);
    const std::string checked = std::string(real) + "/POS1_01_geprüft.OLI",
                      signed_pdf = std::string(real) + "/POS1_01_signiert.pdf";
    const std::string pdf = Stem() + "_01.pdf";
    test_files::Write_File(checked, old_list_file);
    test_files::Write_File(signed_pdf, "%PDF-1.5\nsigned\n");
    remove(List().c_str());
    ASSERT_EQ(symlink(checked.c_str(), List().c_str()), 0);
    ASSERT_EQ(symlink(signed_pdf.c_str(), pdf.c_str()), 0);
    setenv("STAHL_LIST_PDF", "1", 1);
    EXPECT_EQ(Refresh(), 1) << err;
    unsetenv("STAHL_LIST_PDF");
    EXPECT_EQ(err, "stahl_ec3: " + List() +
                       " is a symbolic link: written is the file it leads "
                       "to, " +
                       checked +
                       ", outside the position's folder\n"
                       "stahl_ec3: " +
                       pdf +
                       " is a symbolic link: written is the file it leads "
                       "to, " +
                       signed_pdf + ", outside the position's folder\n");
    EXPECT_NE(test_files::Read_File(checked).find("#CONTENTS"), std::string::npos);
    EXPECT_NE(test_files::Read_File(signed_pdf), "%PDF-1.5\nsigned\n");
    // Within the position's folder: no word.
    remove(pdf.c_str());
    remove(List().c_str());
    test_files::Write_File(Stem() + "_01_v2.OLI", old_list_file);
    ASSERT_EQ(symlink("POS1_01_v2.OLI", List().c_str()), 0);
    EXPECT_EQ(Refresh(), 1) << err;
    EXPECT_EQ(err, "");
    EXPECT_NE(test_files::Read_File(Stem() + "_01_v2.OLI").find("#CONTENTS"), std::string::npos);
}

// A folder's link on the list's way, swapped between the save's check and its writing: the
// list's name leads through sub (a link to lists/, an earlier list there); when the list's
// working file is made, sub becomes a link to texts/, where the user's notes lie under the
// list's name. The refresh writes the list into the folder it judged, lists/; the notes keep
// every byte and nothing is left beside them.
TEST_F(Refresh_Files, FolderLinkSwappedWhenTheListIsMadeLeadsNoWriteElsewhere) {
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string lists = Work() + "/lists", texts = Work() + "/texts";
    ASSERT_EQ(mkdir(lists.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(texts.c_str(), 0755), 0);
    test_files::Write_File(lists + "/POS1_01.OLI", old_list_file);
    test_files::Write_File(texts + "/POS1_01.OLI", "my notes\n");
    ASSERT_EQ(symlink("lists", (Work() + "/sub").c_str()), 0);
    remove(List().c_str());
    ASSERT_EQ(symlink("sub/POS1_01.OLI", List().c_str()), 0);
    bool swapped = false;
    Hook_Next_Platform_Call("make working file .POS1_01.OLI.stahl-save-", [&] {
        const std::string next = Work() + "/sub.next";
        swapped = symlink("texts", next.c_str()) == 0 &&
                  rename(next.c_str(), (Work() + "/sub").c_str()) == 0;
    });
    EXPECT_EQ(Refresh(), 1) << err;
    char real[PATH_MAX];
    ASSERT_NE(realpath(lists.c_str(), real), nullptr);
    EXPECT_EQ(err, "stahl_ec3: " + List() +
                       " is a symbolic link: written is the file it leads "
                       "to, " +
                       real + "/POS1_01.OLI, outside the position's folder\n");
    EXPECT_TRUE(swapped);
    EXPECT_EQ(test_files::Read_File(texts + "/POS1_01.OLI"), "my notes\n");
    EXPECT_EQ(All_Names(texts), std::vector<std::string>{"POS1_01.OLI"});
    EXPECT_NE(test_files::Read_File(lists + "/POS1_01.OLI").find("#CONTENTS"), std::string::npos);
    for (const std::string &name : All_Names(lists))
        EXPECT_EQ(name.find(".stahl-"), std::string::npos) << name;
}

// An output whose name is a link to a file the run reads otherwise: the position text, the
// catalogue, a profile table, the annex set. Saved through it, the output would take that
// file's place (the next refresh titling its list with the output's first line, every later
// position reading a list as its catalogue). The save is refused before anything is written:
// the list and the sketch file end the refresh with status 2, the PDF (the list written) with
// status 1, each with one line naming the file the link leads to, which keeps every byte. The
// next refresh, the link gone, reads and writes as before.
TEST_F(Refresh_Files, OutputLeadingToAFileTheRunReadsIsRefused) {
    frame_test::Use_Copied_Data(directory);
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string list_before = test_files::Read_File(List());
    ASSERT_NE(list_before.find("POS. 12a: Rahmenecke"), std::string::npos);
    const std::string pdf = Stem() + "_01.pdf";
    const std::string read[] = {Stem() + "_01.TXT", directory.File("private/EC3_TypV.dat"),
                                directory.File("data/PROFIL"),
                                directory.File("data/NAD/Deutschland.NAD")};
    for (const std::string &output : {List(), Sketch(), pdf}) {
        for (const std::string &target : read) {
            SCOPED_TRACE(output + " -> " + target);
            Write_Old_Files();
            remove(output.c_str());
            ASSERT_EQ(symlink(target.c_str(), output.c_str()), 0);
            const std::string bytes = test_files::Read_File(target);
            const std::string reason =
                "cannot write " + output + ": a symbolic link to " + target +
                ", a file of another kind";
            if (output == pdf) {
                EXPECT_EQ(Refresh(), 1);
                EXPECT_EQ(err, "stahl_ec3: cannot write the PDF " + pdf + " of the list " + List() +
                                   ": " + reason + "\n");
                EXPECT_TRUE(test_files::Read_File(List()) == list_before);
            } else {
                EXPECT_EQ(Refresh(), REFRESH_LIST_NOT_WRITTEN);
                EXPECT_EQ(err, "stahl_ec3: " + reason +
                                   (output == List() ? "; the old sketch file is kept\n"
                                                     : "; the old output list is kept\n"));
                EXPECT_TRUE(test_files::Read_File(output == List() ? Sketch() : List()) ==
                            (output == List() ? old_sketch : old_list));
            }
            EXPECT_TRUE(test_files::Read_File(target) == bytes);
            struct stat st;
            ASSERT_EQ(lstat(output.c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode));
            for (const std::string &name : All_Names(Work()))
                EXPECT_EQ(name.find(".stahl-save-"), std::string::npos) << name;
            remove(output.c_str());
        }
    }
    EXPECT_EQ(Refresh(), 1) << err;
    EXPECT_EQ(err, "");
    EXPECT_TRUE(test_files::Read_File(List()) == list_before);
}

// A folder's link on the way is judged as the last link is: the list's own link, in the
// user's folder, leads to shared/dl/secret, where shared is a sticky folder every user may
// write into and dl a folder link another user planted there. The refresh refuses it as it
// refuses such a link at the list's name, status 2 and one line; secret keeps its bytes.
TEST_F(Refresh_Files, FolderLinkPlantedOnTheWayInASharedStickyFolderIsNotFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a link of another user can be made only by the superuser (lchown)";
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string shared = directory.File("shared"), guarded = directory.File("guarded");
    ASSERT_EQ(mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(mkdir(guarded.c_str(), 0700), 0);
    const std::string secret = guarded + "/secret";
    test_files::Write_File(secret, old_list_file);
    ASSERT_EQ(symlink(guarded.c_str(), (shared + "/dl").c_str()), 0);
    ASSERT_EQ(lchown((shared + "/dl").c_str(), 12345, 12345), 0);
    Write_Old_Files();
    remove(List().c_str());
    ASSERT_EQ(symlink((shared + "/dl/secret").c_str(), List().c_str()), 0);
    EXPECT_EQ(Refresh(), REFRESH_LIST_NOT_WRITTEN);
    EXPECT_EQ(err, "stahl_ec3: cannot write " + List() +
                       ": a symbolic link in a folder that every user may write into (sticky), "
                       "owned neither by the folder's owner nor by this user; the old sketch "
                       "file is kept\n");
    EXPECT_TRUE(test_files::Read_File(secret) == old_list_file);
    EXPECT_TRUE(test_files::Read_File(Sketch()) == old_sketch);
    // The planted link the process's user's: followed.
    ASSERT_EQ(lchown((shared + "/dl").c_str(), 0, 0), 0);
    EXPECT_EQ(Refresh(), 1) << err;
    EXPECT_NE(test_files::Read_File(secret).find("#CONTENTS"), std::string::npos);
}

// A symbolic link that another user put into a folder every user may write into (sticky, as
// /tmp) is followed only where the kernel's rule for protected links would follow it: the
// link's owner is the folder's owner or the process's user. Otherwise the refresh refuses it
// as it refuses a loop of links, with status 2 and one line naming the file and the reason,
// and the file the link leads to (here an earlier list in a folder of the superuser's) stays.
TEST_F(Refresh_Files, LinkPlantedInASharedStickyFolderIsNotFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a link of another user can be made only by the superuser (lchown)";
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string guarded = directory.File("guarded");
    ASSERT_EQ(mkdir(guarded.c_str(), 0700), 0);
    const std::string victim = guarded + "/victim";
    const uid_t other = 12345;
    struct Case {
        const char *what;
        uid_t link_owner, folder_owner;
        bool followed;
    } cases[] = {
        {"a link of another user", other, 0, false},
        {"a link of the process's user", 0, 0, true},
        {"a link of the folder's owner", other, other, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write_Old_Files();
        remove(List().c_str());
        test_files::Write_File(victim, old_list_file);
        ASSERT_EQ(symlink(victim.c_str(), List().c_str()), 0);
        ASSERT_EQ(lchown(List().c_str(), c.link_owner, c.link_owner), 0);
        ASSERT_EQ(chown(Work().c_str(), c.folder_owner, c.folder_owner), 0);
        ASSERT_EQ(chmod(Work().c_str(), 01777), 0);
        const int status = Refresh();
        ASSERT_EQ(chmod(Work().c_str(), 0755), 0);
        ASSERT_EQ(chown(Work().c_str(), 0, 0), 0);
        if (c.followed) {
            EXPECT_EQ(status, 1) << err;
            char real[PATH_MAX];
            ASSERT_NE(realpath(victim.c_str(), real), nullptr);
            EXPECT_EQ(err, "stahl_ec3: " + List() +
                               " is a symbolic link: written is the file it "
                               "leads to, " +
                               real + ", outside the position's folder\n");
            EXPECT_NE(test_files::Read_File(victim).find("#CONTENTS"), std::string::npos);
        } else {
            EXPECT_EQ(status, REFRESH_LIST_NOT_WRITTEN);
            EXPECT_EQ(err, "stahl_ec3: cannot write " + List() +
                               ": a symbolic link in a folder that every user may write into "
                               "(sticky), owned neither by the folder's owner nor by this "
                               "user; the old sketch file is kept\n");
            EXPECT_TRUE(test_files::Read_File(victim) == old_list_file);
            EXPECT_TRUE(test_files::Read_File(Sketch()) == old_sketch);
        }
        struct stat st;
        ASSERT_EQ(lstat(List().c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
}

// The list's and the sketch file's extended attributes (a user attribute here; an ACL is one
// too) stay with them through a refresh. One that cannot be set on the new file (the failure
// injected) is said in one line, and the file is written all the same.
TEST_F(Refresh_Files, ExtendedAttributesAreKeptOrTheirLossSaid) {
    ASSERT_EQ(Refresh(), 1) << err;
    if (setxattr(List().c_str(), "user.stahl.checked", "list", 4, 0) != 0)
        GTEST_SKIP() << "the file system keeps no user attributes here: " << strerror(errno);
    ASSERT_EQ(setxattr(Sketch().c_str(), "user.stahl.checked", "sketch", 6, 0), 0);
    auto attribute = [](const std::string &path) {
        char value[32];
        const ssize_t n = getxattr(path.c_str(), "user.stahl.checked", value, sizeof value);
        return n >= 0 ? std::string(value, (size_t)n) : "(none)";
    };
    Write_Old_Files(); // rewritten in place: the attributes stay on them
    EXPECT_EQ(Refresh(), 1);
    EXPECT_EQ(err, "");
    EXPECT_EQ(attribute(List()), "list");
    EXPECT_EQ(attribute(Sketch()), "sketch");
    EXPECT_TRUE(test_files::Read_File(List()) != old_list);

    Write_Old_Files();
    Reset_Safe_Save();
    Set_Safe_Save_Fault(SAFE_SAVE_ATTRIBUTE, 2); // the list's is set first, the sketch's second
    EXPECT_EQ(Refresh(), 1);
    EXPECT_TRUE(Safe_Save_Fault_Met());
    Reset_Safe_Save();
    EXPECT_EQ(err, "stahl_ec3: " + Sketch() +
                       " is written, but the extended attribute user.stahl.checked of its old "
                       "file (an ACL is one) could not be kept: " +
                       strerror(EIO) + "\n");
    EXPECT_EQ(attribute(List()), "list");
    EXPECT_EQ(attribute(Sketch()), "(none)");
    EXPECT_TRUE(test_files::Read_File(Sketch()) != old_sketch);
}

// The old files' extended attributes that cannot be listed (the kernel call's failure
// injected, the list's, the sketch file's and the PDF's): never taken for files without any.
// Each file is written all the same, and said in one line, the PDF's too.
TEST_F(Refresh_Files, AttributesThatCannotBeListedAreSaidOfEveryFile) {
    setenv("STAHL_LIST_PDF", "1", 1);
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string pdf = Stem() + "_01.pdf";
    ASSERT_EQ(test_files::Read_File(pdf).rfind("%PDF-", 0), 0u);
    Write_Old_Files();
    Fail_Next_Platform_Calls("listxattr", 3);
    EXPECT_EQ(Refresh(), 1);
    unsetenv("STAHL_LIST_PDF");
    std::string lines;
    for (const std::string &file : {Sketch(), List(), pdf})
        lines += "stahl_ec3: " + file +
                 " is written, but the extended attributes of its old file (an ACL is one) could "
                 "not be listed, and none is kept: " +
                 strerror(EIO) + "\n";
    EXPECT_EQ(err, lines);
    EXPECT_TRUE(test_files::Read_File(List()) != old_list);
    EXPECT_TRUE(test_files::Read_File(Sketch()) != old_sketch);
    remove(pdf.c_str());
}

// A folder in the list's place, and a list whose rename fails after the sketch file took its
// place: the sketch file keeps its old bytes (put back), and the line on standard error says
// what is on disk. Only where the old sketch file cannot be kept for its putting back, or not
// be put back, does the line name the sketch file as the new one; an old sketch kept but not
// put back stays beside it as "<sketch>.old", which the line names.
TEST_F(Refresh_Files, ListThatCannotTakeItsPlaceKeepsTheSketch) {
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string new_sketch = test_files::Read_File(Sketch());
    struct Case {
        const char *what;
        bool folder;
        long keep_fault; // the keeping of the old sketch file (1) or its putting back (2) fails
        bool sketch_new;
        std::string reason;
        bool old_kept = false; // the old sketch stays as <sketch>.old
    } cases[] = {
        {"a folder in the list's place", true, 0, false, strerror(EISDIR)},
        {"the list's rename fails", false, 0, false, strerror(EIO)},
        {"the list's rename fails, the old sketch not kept", false, 1, true, strerror(EIO)},
        {"the list's rename fails, the old sketch not put back", false, 2, true, strerror(EIO),
         true},
    };
    for (const Case &c : cases) {
        Write_Old_Files();
        if (c.folder) {
            remove(List().c_str());
            ASSERT_EQ(mkdir(List().c_str(), 0755), 0);
        }
        const std::vector<std::string> names = All_Names(Work());
        Reset_Safe_Save();
        if (!c.folder)
            Set_Safe_Save_Fault(SAFE_SAVE_RENAME, 2);
        Add_Safe_Save_Fault(SAFE_SAVE_KEEP, c.keep_fault);
        EXPECT_EQ(Refresh(), REFRESH_LIST_NOT_WRITTEN) << c.what;
        Reset_Safe_Save();
        EXPECT_EQ(test_files::Read_File(Sketch()), c.sketch_new ? new_sketch : old_sketch)
            << c.what;
        std::vector<std::string> expected = names;
        if (c.old_kept) {
            expected.push_back(Sketch().substr(Sketch().rfind('/') + 1) + ".old");
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(test_files::Read_File(Sketch() + ".old"), old_sketch) << c.what;
        }
        std::vector<std::string> found = All_Names(Work());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << c.what;
        const std::string head = "stahl_ec3: cannot write " + List() + ": " + c.reason;
        const std::string kept = c.old_kept ? " and is kept as " + Sketch() + ".old" : "";
        EXPECT_EQ(err, c.sketch_new ? head +
                                          "; the old output list is kept, but the sketch "
                                          "file " +
                                          Sketch() +
                                          " is the new one: its old file could not be put "
                                          "back" +
                                          kept + "\n"
                                    : head + (c.folder ? "; the old sketch file is kept\n"
                                                       : "; the old output list and sketch "
                                                         "file are kept\n"))
            << c.what;
        remove((Sketch() + ".old").c_str());
        if (c.folder)
            rmdir(List().c_str());
        else
            EXPECT_EQ(test_files::Read_File(List()), old_list) << c.what;
    }
    // Both in place, but the folder's new names not written to disk: the refresh ends as
    // usual and the line says that a crash may still bring the old list back.
    Write_Old_Files();
    Reset_Safe_Save();
    Set_Safe_Save_Fault(SAFE_SAVE_FOLDER_SYNC, 1);
    EXPECT_EQ(Refresh(), 1);
    Reset_Safe_Save();
    EXPECT_EQ(err, "stahl_ec3: the output list is written, but the folder " + Work() +
                       " could not be written to disk: " + strerror(EIO) +
                       "; a crash may still bring the old list back\n");
    EXPECT_EQ(test_files::Read_File(Sketch()), new_sketch);
    EXPECT_NE(test_files::Read_File(List()), old_list);
}

// STAHL_LIST_PDF=1: a PDF that cannot be saved (its flush to disk or its rename fails, it is
// read-only) keeps the older PDF byte for byte and leaves no working file; the refresh, whose
// list was written, ends as usual and says in one line on standard error that the PDF beside
// the list is older than it, and why.
TEST_F(Refresh_Files, PdfThatCannotBeSavedKeepsTheOlderPdfAndSaysWhy) {
    setenv("STAHL_LIST_PDF", "1", 1);
    const std::string pdf = Stem() + "_01.pdf";
    ASSERT_EQ(Refresh(), 1) << err;
    ASSERT_EQ(err, "");
    const std::string new_list = test_files::Read_File(List());
    const std::vector<std::string> names = All_Names(Work());
    ASSERT_EQ(std::count(names.begin(), names.end(), "POS1_01.pdf"), 1);
    const std::string older = "%PDF-1.5 older\n%%EOF\n";
    struct Case {
        const char *what;
        Safe_Save_Step step;
        long count; // the list's and the sketch file's steps come first
        bool read_only;
        std::string reason;
    } cases[] = {
        {"the PDF's flush to disk", SAFE_SAVE_SYNC, 3, false, strerror(EIO)},
        {"the PDF's rename", SAFE_SAVE_RENAME, 3, false, strerror(EIO)},
        {"a read-only PDF", SAFE_SAVE_WRITE, 0, true, strerror(EACCES)},
    };
    for (const Case &c : cases) {
        Write_Old_Files();
        test_files::Write_File(pdf, older);
        chmod(pdf.c_str(), c.read_only ? 0444 : 0644);
        Reset_Safe_Save();
        Set_Safe_Save_Fault(c.step, c.count);
        EXPECT_EQ(Refresh(), 1) << c.what;
        EXPECT_EQ(c.count == 0 || Safe_Save_Fault_Met(), true) << c.what;
        Reset_Safe_Save();
        EXPECT_TRUE(test_files::Read_File(List()) == new_list) << c.what;
        EXPECT_TRUE(test_files::Read_File(pdf) == older) << c.what;
        EXPECT_EQ(All_Names(Work()), names) << c.what;
        EXPECT_EQ(err, "stahl_ec3: the PDF " + pdf + " is older than the list " + List() +
                           " beside it: cannot write " + pdf + ": " + c.reason + "\n")
            << c.what;
        chmod(pdf.c_str(), 0644);
    }
}

// A PDF put in place whose folder's new names cannot be written to disk (the list's and the
// sketch file's folder was): the refresh ends as usual and one line says that a crash may
// still bring the older PDF back, as it says so of the list.
TEST_F(Refresh_Files, PdfWhoseFolderCannotBeWrittenToDiskIsTold) {
    setenv("STAHL_LIST_PDF", "1", 1);
    const std::string pdf = Stem() + "_01.pdf";
    ASSERT_EQ(Refresh(), 1) << err;
    const std::string older = "%PDF-1.5 older\n%%EOF\n";
    test_files::Write_File(pdf, older);
    Reset_Safe_Save();
    Set_Safe_Save_Fault(SAFE_SAVE_FOLDER_SYNC, 2); // the list's folder first
    EXPECT_EQ(Refresh(), 1);
    EXPECT_TRUE(Safe_Save_Fault_Met());
    Reset_Safe_Save();
    unsetenv("STAHL_LIST_PDF");
    EXPECT_TRUE(test_files::Read_File(pdf) != older);
    EXPECT_EQ(err, "stahl_ec3: the PDF " + pdf + " is written, but the folder " + Work() +
                       " could not be written to disk: " + strerror(EIO) +
                       "; a crash may still bring the older PDF back\n");
}

// Every failing step of saving the input file keeps its old bytes and shows the
// "Schreibfehler" box.
TEST_F(Refresh_Files, EveryFailingStepOfTheInputSaveKeepsTheOldFile) {
    ASSERT_EQ(Refresh(), 1) << err;
    const std::vector<std::string> names = All_Names(Work());
    const std::string old_input = test_files::Read_File(Input());
    ASSERT_EQ(Read_Input_File(), 0); // the record to save
    Refresh_Mode = 0;
    for (Safe_Save_Step step :
         {SAFE_SAVE_WRITE, SAFE_SAVE_FLUSH, SAFE_SAVE_SYNC, SAFE_SAVE_CLOSE, SAFE_SAVE_RENAME}) {
        for (long k = 1; k < 100; k++) {
            test_files::Write_File(Input(), old_input + "\n"); // saving would drop the line
            Reset_Safe_Save();
            Set_Safe_Save_Fault(step, k);
            Clear_Platform_Calls();
            int result = Save_Input_File();
            if (!Safe_Save_Fault_Met()) {
                EXPECT_EQ(result, 0) << step << " " << k;
                EXPECT_EQ(test_files::Read_File(Input()), old_input) << step << " " << k;
                break;
            }
            EXPECT_EQ(result, 1) << step << " " << k;
            EXPECT_EQ(test_files::Read_File(Input()), old_input + "\n") << step << " " << k;
            EXPECT_NE(Last_Platform_Call("Set_Message_Title").find("Schreibfehler"),
                      std::string::npos);
            EXPECT_EQ(All_Names(Work()), names) << step << " " << k;
        }
    }
}

// The working files a killed run left beside the position's input file, list and sketch
// file go with the next run; those of other positions and other names stay, the user's own
// ".POS1_01.INP.before" and another program's working files of the common form too.
TEST_F(Refresh_Files, NextRunRemovesWorkingFilesOfAKilledOne) {
    const std::vector<std::string> stale = {".POS1_01.INP.stahl-save-k1LLd0",
                                            ".POS1_01.OLI.stahl-save-k1LLd0",
                                            ".POS10001.SPF.stahl-save-k1LLd0"};
    const std::vector<std::string> others = {
        ".POS1_02.OLI.stahl-save-k1LLd0", ".POS10002.SPF.stahl-save-k1LLd0",
        ".POS1_01.OLI.stahl-save-k1LLd",  ".POS1_01.OLI~",
        ".POS1_01.INP.before",            ".POS1_01.OLI.k1LLd0"};
    for (const std::string &name : stale)
        test_files::Write_File(Work() + "/" + name, "cut");
    for (const std::string &name : others)
        test_files::Write_File(Work() + "/" + name, "other");
    ASSERT_EQ(Refresh(), 1) << err;
    std::vector<std::string> expected = others;
    expected.insert(expected.end(),
                    {"POS10001.SPF", "POS1_01.INP", "POS1_01.OLI", "POS1_01.TXT"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(All_Names(Work()), expected);
}

} // namespace

namespace {

bool Has_Line(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A box says the old list stays only where a list file lay there, and a PDF is older than the
// list only where a PDF file lies beside it: a FIFO or a device at the name is neither.
TEST(File_Boxes, ClaimOnlyWhatWasFoundAtTheNames) {
    const std::string unchanged = "Die bisherige Ausgabeliste bleibt unverändert.";
    for (int old_list : {0, 1}) {
        const List_Failure_Facts facts = {
            "/w/POS1_01.OLI", "Kein Speicherplatz", old_list, "", 0, "", 0, 0};
        const std::vector<std::string> lines = List_Failure_Lines(facts);
        EXPECT_EQ(lines.size(), old_list ? 4u : 3u);
        EXPECT_EQ(lines[1], "/w/POS1_01.OLI");
        EXPECT_EQ(Has_Line(lines, unchanged), old_list == 1);
    }
    // The sketch file that failed named as the sketch file (the list not written with it), and
    // the input said to be saved where the save wrote it before the list failed.
    const List_Failure_Facts sketch = {"/w/POS10001.SPF", "Kein Speicherplatz", 1, "", 0, "", 1, 1};
    EXPECT_EQ(List_Failure_Lines(sketch),
              (std::vector<std::string>{
                  "Die Skizzendatei kann nicht geschrieben werden:", "/w/POS10001.SPF",
                  "Kein Speicherplatz", "Die Liste wird nicht geschrieben.", unchanged,
                  "Die Eingabedaten sind gespeichert."}));
    const std::string older = "Die PDF-Datei neben der Liste ist älter als die Liste:";
    const std::string not_written = "Die PDF-Datei der Liste kann nicht geschrieben werden:";
    for (int older_pdf : {0, 1}) {
        const List_Pdf_Failure_Facts facts = {"/w/POS1_01.pdf", "Gerät nicht erreichbar", "",
                                              older_pdf};
        const std::vector<std::string> lines = List_Pdf_Failure_Lines(facts);
        EXPECT_EQ(lines, (std::vector<std::string>{older_pdf ? older : not_written,
                                                   "/w/POS1_01.pdf", "Gerät nicht erreichbar"}));
    }
}

// Each file left beside the saved input named once, under what is known of it; one or more.
TEST(File_Boxes, LeftFilesAreNamedWithWhatIsKnownOfThem) {
    EXPECT_EQ(Left_Files_Lines({}), std::vector<std::string>());
    EXPECT_EQ(Left_Files_Lines({{"A.OLI", LEFT_FILE_UNKNOWN}}),
              (std::vector<std::string>{
                  "Die Datei", "A.OLI",
                  "ist die einer früheren Fassung oder der nicht gespeicherten Bearbeitung.",
                  "Sie wird beim nächsten Speichern der Position geschrieben."}));
    EXPECT_EQ(Left_Files_Lines({{"A.OLI", LEFT_FILE_OF_EDITS},
                                {"A.SPF", LEFT_FILE_EARLIER},
                                {"A.pdf", LEFT_FILE_OF_EDITS}}),
              (std::vector<std::string>{
                  "Die Dateien", "A.OLI", "A.pdf", "sind die der nicht gespeicherten Bearbeitung.",
                  "Die Datei", "A.SPF", "ist die einer früheren Fassung.",
                  "Sie werden beim nächsten Speichern der Position geschrieben."}));
}

} // namespace
