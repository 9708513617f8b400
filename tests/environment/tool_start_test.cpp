// Start and wait of the environment's tools: refusal, missing EXEC, a failed start, the wait
// box and its moving mark, the plan-editing vector and the picture viewer.
#include "environment/tool_start.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/environment/tool_support.h"

using tool_support::Calls_Of;
using tool_support::Tool_Environment;

namespace {

// Each test gets a fresh fixture, so the constructor of env sets EXEC, TEMP and the window folder
// again even after a test that unset or changed EXEC. SetUp clears the call log last, so the
// counts below start at zero and don't include calls made by Init_Grafik_Mode.
struct Tools : ::testing::Test {
    Tool_Environment env;
    void SetUp() override {
        Init_Grafik_Mode();
        Clear_Platform_Calls();
    }
    // The vector has a null first entry, one real argument and the closing null that ends it.
    int Run(const Tool_Entry &tool) {
        const char *argv[] = {nullptr, "a", nullptr};
        return Run_Tool_And_Wait(&tool, argv);
    }
};

// Red, green and blue packed into one number with red in the lowest byte: 0 + 32768 + 16711680 =
// 16744448. It must equal the number in a pxFgc record, as the mark is found by comparing the two.
const int blue = 0 + 128 * 256 + 255 * 65536;

TEST_F(Tools, OpenWindowIsRefusedWithoutStart) {
    env.Program("schnittgroessenauswahl", "exit 0\n");
    // The first look finds the window open. The program does exist in EXEC, so the 0 can only come
    // from the refusal and not from a missing tool.
    Push_Scripted_Window(1);
    EXPECT_EQ(Run(Force_Selection_Tool), 0);
    EXPECT_EQ(Calls_Of("Fill_Message"),
              (std::vector<std::string>{
                  "Fill_Message(\"Das YRD-Werkzeug zur Auswahl von Schnittgrößen-\")",
                  "Fill_Message(\"sätzen ist bereits aktiv. Bitte schließen Sie\")",
                  "Fill_Message(\"das Fenster und versuchen es erneut.\")"}));
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"),
              "Set_Message_Title(\"Werkzeug bereits aktiv\")");
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
}

TEST_F(Tools, NoExecOrNoStartGivesZeroWithoutWaitBox) {
    unsetenv("EXEC");
    EXPECT_EQ(Run(Component_Selection_Tool), 0);
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 0);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);

    // The directory exists but is empty, so the spawn is attempted, recorded once and fails. The
    // box and the mouse cursor must still be untouched then, since nothing would put them back.
    setenv("EXEC", env.exec.c_str(), 1); // no program there: the start fails
    EXPECT_EQ(Run(Component_Selection_Tool), 0);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 1);
    EXPECT_EQ(Count_Platform_Calls("Save_Screen_Rectangle"), 0);
    EXPECT_EQ(Count_Platform_Calls("setMouseCursor"), 0);

    setenv("EXEC", (env.exec + "/" + std::string(260, 'x')).c_str(), 1); // too long: unset
    // Without this the spawn recorded by the case before would still be counted.
    Clear_Platform_Calls();
    EXPECT_EQ(Run(Component_Selection_Tool), 0);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
}

TEST_F(Tools, WindowThatNeverOpensEndsAfterThirtyPolls) {
    env.Program("bauteilauswahl", "exit 0\n");
    // The result is 1 although no window ever showed: it tells that the tool was started, not that
    // it was seen.
    EXPECT_EQ(Run(Component_Selection_Tool), 1);
    EXPECT_EQ(Count_Platform_Calls("FindYRDWindow"), 32); // before, 30 start-up, 1 wait
    // Only the start-up polls sleep here. The single look of the wait finds the window closed and
    // ends without a sleep.
    EXPECT_EQ(Calls_Of("YRDSleep"), std::vector<std::string>(30, "YRDSleep(100)"));
    EXPECT_EQ(Calls_Of("setMouseCursor"),
              (std::vector<std::string>{"setMouseCursor(6)", "setMouseCursor(0)"}));
    EXPECT_EQ(Count_Platform_Calls("Restore_Screen_Rectangle"), 1);
    EXPECT_EQ(Count_Platform_Calls("_flushall"), 1);
}

TEST_F(Tools, WaitBoxAndMarkWrapAround) {
    env.Program("schnittgroessenauswahl", "exit 0\n");
    Push_Scripted_Window(0);     // not open before the start
    Push_Scripted_Window(1);     // open at the first start-up poll
    // The second argument repeats an answer, and answers are used up in the order they were
    // pushed. One look before the start, one start-up poll and twelve passes therefore need these
    // three pushes in this order.
    Push_Scripted_Window(1, 12); // open for twelve passes, then closed
    EXPECT_EQ(Run(Force_Selection_Tool), 1);
    // The box is 260 x 60 pixels around the middle of a 1024 x 768 screen: (382 + 642) / 2 = 512
    // and (354 + 414) / 2 = 384.
    EXPECT_EQ(Last_Platform_Call("Save_Screen_Rectangle"),
              "Save_Screen_Rectangle(382, 354, 642, 414)");
    std::vector<std::string> texts = Calls_Of("pxText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "pxText(402, 374, \"Bitte wählen Sie Schnittgrößen aus\", 34)");
    // The same text is drawn again one pixel to the right, which makes it look bold. The 34 counts
    // letters, with each umlaut as one.
    EXPECT_EQ(texts[1], "pxText(403, 374, \"Bitte wählen Sie Schnittgrößen aus\", 34)");
    // Twelve sleeps for twelve passes: the start-up poll that finds the window doesn't sleep.
    EXPECT_EQ(Count_Platform_Calls("YRDSleep"), 12);
    EXPECT_EQ(Count_Platform_Calls("pxFlsh"), 12);

    // The squares filled blue, in order: the mark after each pass.
    std::vector<int> marked;
    int colour = 0;
    // A pxRect record doesn't carry its colour, so the loop remembers the last pxFgc and takes
    // only rectangles drawn while that colour is blue.
    for (const std::string &record : Platform_Calls()) {
        int a, b, c, d;
        if (sscanf(record.c_str(), "pxFgc(%d)", &a) == 1)
            colour = a;
        else if (colour == blue &&
                 sscanf(record.c_str(), "pxRect(%d, %d, %d, %d)", &a, &b, &c, &d) == 4) {
            EXPECT_EQ(b, 384);
            EXPECT_EQ(c - a, 15);
            EXPECT_EQ(d, 399);
            // Squares start at x = 402 and follow each other every 23 pixels, so one with its left
            // edge at 425 is (425 - 402) / 23 = 1.
            marked.push_back((a - 402) / 23);
        }
    }
    // The first pass already marks square 1. After square 9 the mark goes back to 0, so twelve
    // passes end at 2.
    EXPECT_EQ(marked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
}

TEST_F(Tools, PlanEditorGetsExactlyProgramAndFile) {
    env.Program("planbearbeitung", "exit 0\n");
    Push_Scripted_Window(0);
    // 31 answers cover the 30 start-up polls and the one look of the wait. The push of 32 further
    // down also includes the look before the start.
    Push_Scripted_Window(0, 31);
    EXPECT_EQ(Hand_Over_To_Plan_Editor("list.oli"), 1);
    std::string program = env.exec + "/planbearbeitung";
    EXPECT_EQ(Last_Platform_Call("YRDSpawnv"),
              "YRDSpawnv(1, \"" + program + "\", {\"" + program + "\", \"list.oli\"})");
    EXPECT_EQ(Calls_Of("pxText")[0],
              "pxText(382, 374, \"Warte auf Ende des Planerstellungsmoduls\", 40)");
    Clear_Platform_Calls();
    Push_Scripted_Window(0, 32);
    EXPECT_EQ(Run_Plan_Editor("list.oli", "2"), 1);
    EXPECT_EQ(Last_Platform_Call("YRDSpawnv"),
              "YRDSpawnv(1, \"" + program + "\", {\"" + program + "\", \"list.oli\", \"2\"})");
}

TEST_F(Tools, RealToolIsAwaitedUntilItsWindowCloses) {
    std::string done = env.temp + "/done";
    env.Tool("bauteilauswahl", "YRD - Bauteilauswahl", "touch \"" + done + "\"");
    // No answers are scripted here, so the window file written by the shell script decides. The
    // script removes it about 0.3 seconds after its body has run.
    EXPECT_EQ(Run(Component_Selection_Tool), 1);
    // touch leaves an empty file, and access proves that it is there at all.
    EXPECT_TRUE(test_files::Read_File(done).empty() && access(done.c_str(), F_OK) == 0);
    EXPECT_GT(Count_Platform_Calls("YRDSleep"), 0);
    // The window was seen open at least once after the start-up polls.
    EXPECT_GT(Count_Platform_Calls("pxFlsh"), 0);
}

TEST_F(Tools, ViewerMessagesStartAndFront) {
    unsetenv("EXEC");
    EXPECT_EQ(Show_Picture_In_Viewer("p.bmp"), 0);
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"),
              "Set_Message_Title(\"Installationsfehler\")");
    EXPECT_EQ(Calls_Of("Fill_Message"),
              (std::vector<std::string>{"Fill_Message(\"Das EXEC-Verzeichnis\")",
                                        "Fill_Message(\"ist nicht ermittelbar!\")"}));
    setenv("EXEC", env.exec.c_str(), 1);
    Clear_Platform_Calls();
    EXPECT_EQ(Show_Picture_In_Viewer("p.bmp"), 0);
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"),
              "Set_Message_Title(\"Installationsproblem\")");
    EXPECT_EQ(Calls_Of("Fill_Message"),
              (std::vector<std::string>{"Fill_Message(\"Das YRD-Werkzeug\")",
                                        "Fill_Message(\"- Bildbetrachter -\")",
                                        "Fill_Message(\"ist nicht installiert!\")"}));

    // The viewer isn't waited for: the call returns its process id at once. The sleep keeps that
    // process alive, so the second call finds it running, brings its window to the front and
    // returns 1 instead of starting another.
    env.Program("bildbetrachter", "sleep 5\n");
    int pid = Show_Picture_In_Viewer("p.bmp");
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Show_Picture_In_Viewer("q.bmp"), 1);
    EXPECT_EQ(Last_Platform_Call("ShowYRDProcessWindow"),
              "ShowYRDProcessWindow(" + std::to_string(pid) + ", 4)");
    kill(pid, SIGKILL);
    int status = 0;
    // The killed process must be reported as ended before the next call, or the viewer would still
    // count as running and no new one would start.
    while (!CheckYRDProcess(pid, &status))
        YRDSleep(10);
    env.Program("bildbetrachter", "exit 0\n");
    int again = Show_Picture_In_Viewer("q.bmp");
    EXPECT_GT(again, 0);
    EXPECT_NE(again, pid);
    // A failed EXPECT_GT doesn't stop the test, so the loop itself guards against asking for a
    // process that was never started.
    while (again > 0 && !CheckYRDProcess(again, &status))
        YRDSleep(10);
    EXPECT_EQ(status, 0);
}

} // namespace
