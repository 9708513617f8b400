// Stand-ins for the environment's tools: window files found by title, process checks,
// programs run with an argument vector and their output in a file, the window's break button
// of a sheet and sleeping while a tool runs.
#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

using test_files::Read_File;
using test_files::Write_File;

namespace {

// Each test runs on a fresh fixture and so has its own temporary directory; window files, scripts
// and program output all go there.
struct Tools : ::testing::Test {
    test_files::Temp_Directory dir;
    // Returns the path of a shell script that can be started directly: the interpreter line goes
    // in front of body, and the execute bits are set once the file exists. Without those bits a
    // start fails, as the file "plain" shows further down.
    std::string Script(const char *name, const std::string &body) {
        std::string path = dir.File(name);
        Write_File(path, "#!/bin/sh\n" + body);
        chmod(path.c_str(), 0755);
        return path;
    }
};

TEST_F(Tools, WindowFilesAreFoundByTheirTitlesFirstBytes) {
    setenv("YRD_WINDOW_DIR", dir.Path().c_str(), 1);
    EXPECT_EQ(FindYRDWindow("YRD - Bauteilauswahl", 20), 0);
    // The literal is split because a hex escape takes in every hex digit that follows it: "\xDFe"
    // would be read as one escape. The searched title is 6 + 9 + 2 + 9 = 26 bytes long, so " (Pos
    // 1)" lies beyond the compared part.
    Write_File(dir.File("w1"), "YRD - Schnittgr\xF6\xDF"
                               "enauswahl (Pos 1)\nrest");
    EXPECT_NE(FindYRDWindow("YRD - Schnittgr\xF6\xDF"
                            "enauswahl",
                            26),
              0);
    EXPECT_EQ(FindYRDWindow("YRD - other", 5), 1); // "YRD -"
    EXPECT_EQ(FindYRDWindow("YRD - Bauteilauswahl", 20), 0);
    EXPECT_EQ(FindYRDWindow(nullptr, 3), 0);
    Write_File(dir.File("w2"), "YRD\n- Bauteilauswahl"); // only the first line counts
    EXPECT_EQ(FindYRDWindow("YRD - Bauteilauswahl", 20), 0);

    // TEMP/yrd-windows without YRD_WINDOW_DIR; scripted answers come first.
    unsetenv("YRD_WINDOW_DIR");
    setenv("TEMP", dir.Path().c_str(), 1);
    test_files::Make_Directories(dir.File("yrd-windows"));
    Write_File(dir.File("yrd-windows/t"), "YRD - Bauteilauswahl\n");
    EXPECT_EQ(FindYRDWindow("YRD - Bauteilauswahl", 20), 1);
    // Queues the answer 0 twice. The two calls that follow use them up although a matching file
    // exists; the third call looks at the files again and finds the title.
    Push_Scripted_Window(0, 2);
    EXPECT_EQ(FindYRDWindow("YRD - Bauteilauswahl", 20), 0);
    EXPECT_EQ(FindYRDWindow("YRD - Bauteilauswahl", 20), 0);
    EXPECT_EQ(FindYRDWindow("YRD - Bauteilauswahl", 20), 1);
    // No file carries the title asked for next, so a queued 1 that outlived the reset would show
    // up as a result of 1.
    Push_Scripted_Window(1);
    Reset_Platform_State();
    EXPECT_EQ(FindYRDWindow("YRD - Planbearbeitung", 21), 0); // the queue was forgotten
}

TEST_F(Tools, ProcessesAreCheckedUntilTheyEnd) {
    std::string slow = Script("slow", "sleep 0.2\nexit 3\n");
    const char *argv[] = {slow.c_str(), nullptr};
    // Started with 2, the call returns a process number at once while the script still runs. With
    // 1, as in the sleep test, it returns 0 and the tool runs on as well.
    int pid = YRDSpawnv(2, slow.c_str(), argv);
    ASSERT_GT(pid, 0);
    int status = 99;
    EXPECT_EQ(CheckYRDProcess(pid, &status), 0);
    // A result of 0 means still running, so the loop polls every 10 ms of real time until the exit
    // code 3 has been stored in status.
    while (!CheckYRDProcess(pid, &status))
        usleep(10000);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(CheckYRDProcess(pid, &status), 1); // asked again: still ended
    EXPECT_EQ(status, 3);
    // A process number of -1 counts as ended, and the status pointer may then be null.
    EXPECT_EQ(CheckYRDProcess(-1, nullptr), 1);
    EXPECT_EQ(ShowYRDProcessWindow(pid, 4), 1);
    EXPECT_EQ(Last_Platform_Call("ShowYRDProcessWindow"),
              "ShowYRDProcessWindow(" + std::to_string(pid) + ", 4)");
}

TEST_F(Tools, ProgramOutputGoesIntoAFileWithoutAShell) {
    // Prints each argument in angle brackets on its own line, so a split or expanded argument
    // would be visible. Exit code 4 differs from both 0 and the failure value -1.
    std::string echo = Script("echo", "for a in \"$@\"; do echo \"<$a>\"; done\nexit 4\n");
    std::string out = dir.File("out.txt");
    const char *argv[] = {echo.c_str(), "a b", "$(touch INJ)", "\"; touch INJ2; \"", nullptr};
    EXPECT_EQ(Run_Program_To_File(echo.c_str(), argv, out.c_str()), 4);
    EXPECT_EQ(Read_File(out), "<a b>\n<$(touch INJ)>\n<\"; touch INJ2; \">\n");
    // INJ is a relative name, so a shell that expanded the argument would create it in the working
    // directory; the temporary directory is checked as well.
    EXPECT_NE(access("INJ", F_OK), 0);
    EXPECT_NE(access(dir.File("INJ").c_str(), F_OK), 0);

    // A link in the output's place is not followed; the file it names stays.
    Write_File(dir.File("victim"), "keep");
    ASSERT_EQ(symlink(dir.File("victim").c_str(), dir.File("link").c_str()), 0);
    EXPECT_EQ(Run_Program_To_File(echo.c_str(), argv, dir.File("link").c_str()), -1);
    EXPECT_EQ(Read_File(dir.File("victim")), "keep");

    // 127 is the usual code for a command that could not be run, so even a script that starts and
    // exits with it is reported as -1.
    std::string fails = Script("fails", "exit 127\n");
    EXPECT_EQ(Run_Program_To_File(fails.c_str(), nullptr, out.c_str()), -1);
    EXPECT_EQ(Run_Program_To_File(dir.File("none").c_str(), nullptr, out.c_str()), -1);
    Write_File(dir.File("plain"), "#!/bin/sh\n");
    EXPECT_EQ(Run_Program_To_File(dir.File("plain").c_str(), nullptr, out.c_str()), -1);
    EXPECT_EQ(Run_Program_To_File(nullptr, nullptr, out.c_str()), -1);
    EXPECT_EQ(_flushall(), 0);
}

TEST_F(Tools, SleepsTakeRealTimeOnlyWhileAToolRuns) {
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    YRDSleep(5000); // virtual: no tool runs
    clock_gettime(CLOCK_MONOTONIC, &end);
    EXPECT_LT(end.tv_sec - start.tv_sec, 2);
    // Read after the 5000 ms sleep, so the difference at the end covers only the loop: 100 · 100
    // ms = 10000, exactly, however little real time passed.
    unsigned before = GetTickCount();
    std::string tool = Script("tool", "sleep 0.3\n");
    ASSERT_EQ(YRDSpawnv(1, tool.c_str(), nullptr), 0);
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (int i = 0; i < 100; i++)
        YRDSleep(100); // the tool ends after 0.3 s; the rest passes at once
    clock_gettime(CLOCK_MONOTONIC, &end);
    // The nanosecond part may be negative and still adds up: from 1.9 s to 2.2 s gives 1 - 0.7 =
    // 0.3.
    double seconds = (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
    EXPECT_GE(seconds, 0.25);
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(GetTickCount() - before, 10000u);
}

TEST_F(Tools, WindowBreakButtonEndsTheSheet) {
    Init_Prop_Sheets();
    Define_Prop_Sheet(10, 10, 200, 200, 1, 0, "Bemerkung", 10, 1);
    Set_Windows_Break_Button(2);
    // With the event queue empty the call must return and not wait; it gives 2, the same result as
    // the Esc key below.
    EXPECT_EQ(Edit_Prop_Sheet(), 2); // no events left
    ASSERT_EQ(Push_Scripted_Line("key Esc"), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Undefine_Prop_Sheet();
    setMouseCursor(6);
    EXPECT_EQ(currentMouseCursor(), 6);
    Reset_Platform_State();
    EXPECT_EQ(currentMouseCursor(), 0);
}

TEST_F(Tools, UniqueFoldersAndFileTimes) {
    char made[260];
    ASSERT_EQ(OS_Make_Unique_Directory(dir.Path().c_str(), "imp", made, sizeof made), 0);
    EXPECT_TRUE(OS_Is_Directory(made));
    char second[260];
    ASSERT_EQ(OS_Make_Unique_Directory(dir.Path().c_str(), "imp", second, sizeof second), 0);
    EXPECT_STRNE(made, second);
    // Eight bytes cannot hold the path, so the call must fail and not hand back a shortened name.
    char small[8];
    EXPECT_NE(OS_Make_Unique_Directory(dir.Path().c_str(), "imp", small, sizeof small), 0);
    long long seconds = 0;
    Write_File(dir.File("f"), "x");
    ASSERT_EQ(OS_File_Modified_Time(dir.File("f").c_str(), &seconds), 0);
    EXPECT_LE(std::llabs(seconds - (long long)time(nullptr)), 5);
    EXPECT_NE(OS_File_Modified_Time(dir.File("none").c_str(), &seconds), 0);
    EXPECT_EQ(OS_Remove_Directory(made), 0);
    EXPECT_FALSE(OS_Is_Directory(made));
    // The directory still holds the second unique folder and the file f.
    EXPECT_NE(OS_Remove_Directory(dir.Path().c_str()), 0); // not empty
}

} // namespace
