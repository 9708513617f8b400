// GUI library stand-in: property sheets driven by the event script, message boxes and
// their log, the file dialog and the recording fake.
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A temporary directory with an event script and a message log, both named through the
// environment for the duration of one test.
class Headless : public ::testing::Test {
  protected:
    // No event script is named here, so a test that does not call WriteScript runs on pushed
    // events and answers alone. The log's variable is set before the resets and before the sheets
    // are initialised.
    void SetUp() override {
        char pattern[] = "/tmp/platform_gui_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        script = dir + "/events.txt";
        log = dir + "/messages.log";
        setenv("YRD_MESSAGE_LOG", log.c_str(), 1);
        Reset_Platform_Script();
        Clear_Platform_Calls();
        Init_Prop_Sheets();
    }
    // The callbacks, the script state and the environment belong to the whole process, so what a
    // test leaves set would reach the next one. The directory goes last, after the sheets are
    // closed and both variables are removed.
    void TearDown() override {
        Exit_Prop_Sheets();
        YRDSetCloseFct(nullptr);
        Set_CallSometimesFunc_to_PS(nullptr);
        unsetenv("YRD_EVENT_SCRIPT");
        unsetenv("YRD_MESSAGE_LOG");
        Reset_Platform_Script();
        test_files::Remove_Tree(dir);
    }
    // The file is complete and closed before the variable names it, and the reset comes last so
    // that reading starts at the new script's first line. Tests push their extra events after this
    // call.
    void WriteScript(const char *text) const {
        FILE *file = fopen(script.c_str(), "w");
        ASSERT_NE(file, nullptr);
        fputs(text, file);
        fclose(file);
        setenv("YRD_EVENT_SCRIPT", script.c_str(), 1);
        Reset_Platform_Script();
    }
    // An absent log reads as empty text, the same as a log in which nothing was written.
    std::string Log() const {
        std::string text;
        FILE *file = fopen(log.c_str(), "r");
        if (!file)
            return text;
        int c;
        while ((c = fgetc(file)) != EOF)
            text += (char)c;
        fclose(file);
        return text;
    }
    // A dialog like the output options: break 9, help, OK 8, an area reporting 1.
    static void DefineOptionsSheet() {
        Define_Prop_Sheet(327, 92, 696, 676, 1, 0, "Ausdrucksteuerung", 20, 1);
        // The 9 of this button is also what Edit_Prop_Sheet returns when the events have run out,
        // which several tests use to show that the script is used up.
        Add_Single_Button_to_PS(341, 647, 1, 9, 0, SYMBOLIC_BREAK_RASTER, 0);
        Add_Help_to_PS(500, 647, "kq540_ausdruck");
        Add_Single_Button_to_PS(656, 647, 1, 8, 0, SYMBOLIC_OK_RASTER, 0);
        Add_Escape_Area_to_PS(337, 134, 666, 631, 1, 1);
        Activate_Prop_Sheet();
    }
    std::string dir, script, log;
};

TEST_F(Headless, ScriptDrivesSheetsQuestionsAndFileChoices) {
    // The comment and the blank line count for nothing, and spaces around a line are ignored. "8
    // yes no" holds an event and the answers to the two questions after it. A file line gives a
    // path, cancel a refused dialog, and "ja" counts as yes.
    WriteScript("# options sheet\n"
                "1\n"
                "  8 yes no   \n"
                "\n"
                "file /data/Stahl/Träger.dat\n"
                "cancel\n"
                "ja\n");
    DefineOptionsSheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(Answer_is_Yes(1), 1);
    EXPECT_EQ(Answer_is_Yes(), 0);
    // "ja" stands after both file lines but is taken before them: events, answers and file choices
    // are each used in their own order.
    EXPECT_EQ(Answer_is_Yes(), 1);

    char name[261] = "";
    YRD_File_Dialog dialog;
    InitYRDGetFileNameEx(&dialog, "Dateiname", "/data", "alle Dateien (*.*)", "*.*", name,
                         sizeof name, 4105);
    EXPECT_EQ(YRDGetFileNameEx(&dialog), 0);
    EXPECT_STREQ(name, "/data/Stahl/Träger.dat");
    // Here the script's "cancel" is taken; the nonzero result further down comes from having no
    // choice left. The log writes both alike.
    EXPECT_NE(YRDGetFileNameEx(&dialog), 0);

    // The script is used up: the options sheet is broken off, questions are answered no.
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(Answer_is_Yes(), 0);
    EXPECT_NE(YRDGetFileNameEx(&dialog), 0);
    Undefine_Prop_Sheet();

    // The log follows the order of the calls, not that of the script. Only the sheet's line tells
    // a break for want of events from one that was scripted.
    EXPECT_EQ(Log(), "SHEET Ausdrucksteuerung = 1\n"
                     "SHEET Ausdrucksteuerung = 8\n"
                     "QUESTION \n= yes\n"
                     "QUESTION \n= no\n"
                     "QUESTION \n= yes\n"
                     "FILE = /data/Stahl/Träger.dat\n"
                     "FILE = cancel\n"
                     "SHEET Ausdrucksteuerung = 9 (no more events: break)\n"
                     "QUESTION \n= no\n"
                     "FILE = cancel\n");
}

TEST_F(Headless, LinesNotUnderstoodAreSkipped) {
    // "click somewhere" and "12x" give no event at all: a number with letters behind it is refused
    // whole and not read as 12.
    WriteScript("10002\n"
                "click somewhere\n"
                "12x\n"
                "10004 maybe\n"
                "10005\n"
                "0x10\n"
                "010\n");
    DefineOptionsSheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 10002);
    // "10004 maybe" queued its event before the fault.
    EXPECT_EQ(Edit_Prop_Sheet(), 10004);
    EXPECT_EQ(Edit_Prop_Sheet(), 10005);
    // 0x10 is read as hexadecimal, 16, but 010 as decimal 10 and not as octal 8. The 9 after them
    // is the break of a used-up script.
    EXPECT_EQ(Edit_Prop_Sheet(), 16);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
}

// A line is read whole: the reader cut lines at 1,023 characters and took their rest for a
// line of its own. One beyond 65,536 characters is skipped whole, and the lines after it
// keep their numbers.
TEST_F(Headless, LongLinesAreReadWhole) {
    const std::string path = "/data/" + std::string(1500, 'p') + "/Träger.dat";
    const std::string script =
        "file " + path + "\n" + "file /" + std::string(70000, '1') + "\n" + "10002\nbogus";
    WriteScript(script.c_str());
    // Starts after WriteScript and still catches the complaints, because the script is read only
    // when it is first needed.
    testing::internal::CaptureStderr();
    DefineOptionsSheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 10002);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 2 not understood"), std::string::npos) << err;
    EXPECT_NE(err.find("line 4 not understood"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    Undefine_Prop_Sheet();
    // Large enough for the path of more than 1,500 characters, which the usual 261 bytes would not
    // hold.
    std::vector<char> name(4096, '\0');
    YRD_File_Dialog dialog;
    InitYRDGetFileNameEx(&dialog, "Dateiname", "/data", "alle Dateien (*.*)", "*.*", name.data(),
                         (int)name.size(), 4105);
    EXPECT_EQ(YRDGetFileNameEx(&dialog), 0);
    EXPECT_EQ(std::string(name.data()), path);
}

TEST_F(Headless, PushedAnswersFollowTheScript) {
    WriteScript("100\n");
    // Pushed before anything has been taken from the script, yet the script's 100 comes first.
    // After the one pushed answer is used, the next question gets no.
    Push_Scripted_Event(10001);
    Push_Scripted_Answer(1);
    DefineOptionsSheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(Edit_Prop_Sheet(), 10001);
    EXPECT_EQ(Answer_is_Yes(), 1);
    EXPECT_EQ(Answer_is_Yes(), 0);
}

TEST_F(Headless, NestedSheetsEditTheNewest) {
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 120, 1);
    int reg = Add_Register_to_PS(4, 6, 1018, 762, 50);
    int tab = Add_Member_to_Register(reg, 4, 74, 1, 10001);
    Set_Selected_Register_Member(tab);
    Activate_Prop_Sheet();

    Define_Prop_Sheet(372, 306, 652, 461, 1, 0, "BEARBEITUNG BEENDEN", 20, 1);
    // In this sheet the break button reports 1, so the second edit, which finds no event, returns
    // 1 and not the 9 of the options sheet.
    Add_Single_Button_to_PS(402, 433, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(602, 433, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Push_Scripted_Event(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    Undefine_Prop_Sheet();

    // With the newer sheet undefined, editing goes back to the main one, as the empty title in the
    // recorded call shows. Once that is gone too, editing returns -1.
    Push_Scripted_Event(10001);
    EXPECT_EQ(Edit_Prop_Sheet(), 10001);
    EXPECT_EQ(Last_Platform_Call("Edit_Prop_Sheet"), "Edit_Prop_Sheet(\"\")");
    EXPECT_EQ(Last_Platform_Call("Set_Selected_Register_Member"),
              "Set_Selected_Register_Member(10001)");
    Undefine_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), -1);
}

// The close callback: on yes the comma expression first closes all sheets and then yields 0x8000;
// on no the sheets stay and the result is 0.
int Ask_To_Close(void) {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    return Answer_is_Yes(1) ? (Exit_Prop_Sheets(), 0x8000) : 0;
}

TEST_F(Headless, MainWindowWithoutEventsEndsTheRunUnsaved) {
    WriteScript("10002\nyes\n");
    YRDSetCloseFct(Ask_To_Close);
    Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 120, 1);
    // Unlike the options sheet this one has no break button. When the events run out, the frame is
    // closed through the callback instead, and the script's "yes" agrees to it.
    Add_Escape_Area_to_PS(9, 55, 998, 742, 1, 100);
    EXPECT_EQ(Edit_Prop_Sheet(), 10002);
    // gtest runs the statement in a child process, since it ends the program with status 0. The
    // child writes to the same log file, so the parent finds the child's lines there; 32768 is the
    // callback's 0x8000.
    EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Log(), "SHEET  = 10002\n"
                     "SHEET  = no more events: frame closed\n"
                     "QUESTION \n| Aktuelle Bearbeitung abbrechen?\n= yes\n"
                     "CLOSE = 32768\n"
                     "END no more events, left without saving\n");
}

TEST_F(Headless, CloseCallbackRunsOnSimulatedClose) {
    // Without a callback the result is -1. With one, an unanswered question counts as no and gives
    // 0, and a pushed yes gives 0x8000.
    EXPECT_EQ(Simulate_Frame_Close(), -1);
    YRDSetCloseFct(Ask_To_Close);
    EXPECT_EQ(Simulate_Frame_Close(), 0);
    Push_Scripted_Answer(1);
    EXPECT_EQ(Simulate_Frame_Close(), 0x8000);
}

// A global, because the periodic function takes no arguments and so cannot be handed a counter.
// The test sets it to zero before counting.
int Sometimes_Count = 0;
void Count_Sometimes(void) {
    Sometimes_Count++;
}

TEST_F(Headless, EditCallsThePeriodicFunction) {
    DefineOptionsSheet();
    Set_CallSometimesFunc_to_PS(Count_Sometimes);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Count_Sometimes);
    Sometimes_Count = 0;
    Edit_Prop_Sheet();
    EXPECT_EQ(Sometimes_Count, 1);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Edit_Prop_Sheet();
    EXPECT_EQ(Sometimes_Count, 1);
}

TEST_F(Headless, MessageBoxesGoToTheLog) {
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
    // A box of its own with an empty title, so "Lesefehler" is not carried over. The text is split
    // at its line ends, and the last one adds no empty line.
    PrintMessage("Zeile 1\nZeile 2\n");
    EXPECT_EQ(Log(), "MESSAGE Lesefehler\n"
                     "| Die Eingabedaten können nicht gelesen werden!\n"
                     "| Der Datenzustand wird auf\n"
                     "| voreingestellte Werte gesetzt!\n"
                     "= OK\n"
                     "MESSAGE \n| Zeile 1\n| Zeile 2\n= OK\n");
}

TEST_F(Headless, FileChoiceThatWouldBeCutIsRefused) {
    // The path has 21 characters and needs 22 bytes, but the buffer has 10. A refused choice
    // leaves the old name untouched.
    Push_Scripted_File("/a/very/long/name.txt");
    char name[10] = "old";
    YRD_File_Dialog dialog;
    InitYRDGetFileNameEx(&dialog, "Dateiname", "", "", "*.*", name, sizeof name, 8196);
    EXPECT_NE(YRDGetFileNameEx(&dialog), 0);
    EXPECT_STREQ(name, "old");
}

TEST_F(Headless, RecordingKeepsCallsWithArguments) {
    // Drops what the fixture's SetUp may have recorded, so that the whole list can be compared
    // below.
    Clear_Platform_Calls();
    Init_Grafik_Mode();
    EXPECT_EQ(NPIXEL_X, 1024);
    EXPECT_EQ(NPIXEL_Y, 768);
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    EXPECT_EQ(WHITE_CI, 0xFFFFFF);
    // The argument is evaluated first, so GetYRDColor is recorded before pxFgc. Its colour
    // 12632256 is 0xC0C0C0.
    pxFgc(GetYRDColor(-1));
    // The length 3 limits the text, and the record shows the part used, "Vor".
    pxText(10, 20, "Vorschau", 3);
    pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);
    Helpview("tv817_register2");
    Quick_OLI_View("IH0001", "/p/IH0001_01.OLI");
    EXPECT_EQ(Platform_Calls(),
              (std::vector<std::string>{
                  "Init_Grafik_Mode()",
                  "Nearest_Color_Index(255, 255, 255)",
                  "GetYRDColor(-1)",
                  "pxFgc(12632256)",
                  "pxText(10, 20, \"Vor\", 3)",
                  "pxDrawPartialTransparentDIB(\"Buttons.bmp\", 0, 0, -1, -1, 6, 7, 557, 54, "
                  "201, -1, 219, 213, 203)",
                  "Helpview(\"tv817_register2\")",
                  "Quick_OLI_View(\"IH0001\", \"/p/IH0001_01.OLI\")",
              }));
    EXPECT_EQ(Count_Platform_Calls("pxFgc"), 1);
    // Only whole names count: pxFgc was recorded, but its beginning pxF gives 0.
    EXPECT_EQ(Count_Platform_Calls("pxF"), 0);
    EXPECT_EQ(Last_Platform_Call("Helpview"), "Helpview(\"tv817_register2\")");
    EXPECT_EQ(Last_Platform_Call("Exit_Grafik_Mode"), "");
    Clear_Platform_Calls();
    EXPECT_TRUE(Platform_Calls().empty());
}

TEST(SheetFrames, RectanglesAreMovedOntoTheWindow) {
    // No fixture here, so the test sets the window size itself: 1024 by 768, with 1023 and 767 as
    // the last pixels.
    Init_Grafik_Mode();
    // Rectangles are moved, not resized. 1000 to 1100 passes the right edge by 77 and becomes 923
    // to 1023; 700 to 800 moves up by 33. One 2010 wide cannot fit: its left edge goes to 0 and
    // its right one stays outside at 2010.
    struct Case {
        int in[4], out[4];
    } cases[] = {
        {{10, 10, 100, 100}, {10, 10, 100, 100}},
        {{-20, 5, 80, 50}, {0, 5, 100, 50}},
        {{1000, 700, 1100, 800}, {923, 667, 1023, 767}},
        {{-10, -10, 2000, 100}, {0, 0, 2010, 110}},
    };
    for (const Case &c : cases) {
        int x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.out[0]);
        EXPECT_EQ(y1, c.out[1]);
        EXPECT_EQ(x2, c.out[2]);
        EXPECT_EQ(y2, c.out[3]);
    }
}

} // namespace
