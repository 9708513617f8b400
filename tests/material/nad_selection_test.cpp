// Choosing the active national annex: the selection sheet, its list painter, the annex
// editor's start, the missing-set warning and the flags.
#include "material/nad_selection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "material/nad_active.h"
#include "material/nad_record.h"
#include "nad_test_env.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"

namespace {

// The selection sheet at the screen centre: its list area starts at (379, 299), entry i's
// row 25 pixels below the one before; the editor button of the header at (630, 281).
const char *const Click_Entry[] = {"click 430 306", "click 430 331", "click 430 356",
                                   "click 430 381"};
const char Click_Editor[] = "click 634 285";
// The warning at the screen centre: its button at (565, 436).
const char Click_Warning_Button[] = "click 580 450";

enum { Ok = 2, Cancel = 3 };

class NadSelection : public Nad_Environment {
  protected:
    void SetUp() override {
        Nad_Environment::SetUp();
        Install_Shipped_Sets();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Clear_Platform_Calls();
    }
    static void Script(const char *line) { ASSERT_EQ(Push_Scripted_Line(line), 0) << line; }
    // The texts drawn since the last clear.
    static std::string Drawn_Texts() {
        std::string texts;
        for (const std::string &call : Platform_Calls())
            if (call.rfind("pxText(", 0) == 0)
                texts += call + "\n";
        return texts;
    }
};

TEST_F(NadSelection, Flags_Of_The_Strip) {
    struct Case {
        int number, row;
    } cases[] = {{18, 342}, {19, 361}, {0, 0}, {5, 95}, {20, 323}, {-1, 323}};
    std::string strip = root + "/DATA/NAD/EuroFlags.bmp";
    for (const Case &c : cases) {
        Clear_Platform_Calls();
        Draw_NAD_Flag(10, 20, 35, 39, 7, c.number);
        EXPECT_EQ(Last_Platform_Call("pxDrawPartialTransparentDIB"),
                  "pxDrawPartialTransparentDIB(\"" + strip + "\", 0, " + std::to_string(c.row) +
                      ", 25, " + std::to_string(c.row + 18) +
                      ", 10, 20, 35, 39, 7, -1, 255, 251, 240)")
            << c.number;
    }
    Select_Active_NAD("Deutschland");
    Clear_Platform_Calls();
    Draw_Active_NAD_Flag(100, 50);
    EXPECT_NE(Last_Platform_Call("pxDrawPartialTransparentDIB").find(", 0, 342, 25, 360, 100, 50"),
              std::string::npos);
    unsetenv("DATA");
    Clear_Platform_Calls();
    Draw_NAD_Flag(10, 20, 35, 39, 7, 18);
    EXPECT_EQ(Count_Platform_Calls("pxDrawPartialTransparentDIB"), 0);
}

TEST_F(NadSelection, A_Clicked_Entry_Is_Activated_By_Ok_Not_By_Cancel) {
    Write_User_Set(1, 5, "Mein Satz");
    Select_Active_NAD("Deutschland");
    Script(Click_Entry[2]);
    Push_Scripted_Event(Cancel);
    EXPECT_EQ(Edit_NAD_Selection(), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_Active_NAD_Number(), 18);

    Script(Click_Entry[2]);
    Push_Scripted_Event(Ok);
    EXPECT_EQ(Edit_NAD_Selection(), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Mein Satz");
    EXPECT_EQ(Get_Active_NAD_Number(), 5);

    // The marked entry is framed; the built-in names are coloured, the user's black.
    Clear_Platform_Calls();
    Push_Scripted_Event(Ok);
    Run_NAD_Selection();
    std::string texts = Drawn_Texts();
    EXPECT_NE(texts.find("\"EC-Standardparameter\""), std::string::npos);
    EXPECT_NE(texts.find("\"Mein Satz\""), std::string::npos);
    EXPECT_NE(Last_Platform_Call("Edit_Prop_Sheet").find("Nationale Anwendungsdokumente"),
              std::string::npos);
}

// A long name is shortened in the list but activated in full; the cancel copy holds it.
TEST_F(NadSelection, Long_Names) {
    std::string name = "Anhang " + std::string(53, 'x'); // 60 characters
    Write_User_Set(1, 7, name);
    Select_Active_NAD("Deutschland");
    Script(Click_Entry[2]);
    Push_Scripted_Event(Ok);
    Edit_NAD_Selection();
    EXPECT_EQ(std::string(Get_Active_NAD_Name()), name);
    std::string shown = "Anhang " + std::string(12, 'x') + "..."; // 22 cells: 173 pixels
    EXPECT_NE(Drawn_Texts().find("\"" + shown + "\""), std::string::npos) << Drawn_Texts();

    Script(Click_Entry[1]);
    Push_Scripted_Event(Cancel);
    Edit_NAD_Selection();
    EXPECT_EQ(std::string(Get_Active_NAD_Name()), name);
}

// The editor runs with its path and the active name; a set it writes is listed at once.
TEST_F(NadSelection, The_Annex_Editor_Adds_A_Set) {
    std::string editor = root + "/EXEC/" + NAD_Editor_Program;
    std::string args = root + "/editor-args";
    Make_Directory(root + "/DRAM/NADS");
    Write_File("EXEC/anhangeditor",
               "#!/bin/sh\necho \"$0|$1\" > " + args + "\nprintf 'NAD/Version 1\\n\\n 6 \\256"
               "Neu\\257 0\\n' > " + root + "/DRAM/NADS/1.NAD\n");
    chmod(editor.c_str(), 0755);
    Select_Active_NAD("Deutschland");
    Script(Click_Editor);
    Script(Click_Entry[2]);
    Push_Scripted_Event(Ok);
    Edit_NAD_Selection();
    EXPECT_EQ(Read_Path(args), editor + "|Deutschland\n");
    EXPECT_NE(Last_Platform_Call("YRDSpawnv").find("0, \"" + editor), std::string::npos);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Neu");

    // Without the EXEC directory no editor starts.
    unsetenv("EXEC");
    Clear_Platform_Calls();
    Script(Click_Editor);
    Push_Scripted_Event(Ok);
    Edit_NAD_Selection();
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Neu");
}

TEST_F(NadSelection, A_Deleted_Set_Shows_The_Warning) {
    Write_User_Set(1, 5, "Mein Satz");
    Push_Scripted_Event(Ok);
    EXPECT_EQ(Select_Active_NAD("Geloescht"), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_NE(Last_Platform_Call("Define_Prop_Sheet").find("\"Warnung\""), std::string::npos);
    EXPECT_EQ(Count_Platform_Calls("Set_Windows_OK_Button"), 1);
    std::string texts = Drawn_Texts();
    for (const char *text : {"\"Geloescht\"", "\"Deutschland\"", "\"kann nicht gefunden werden.\"",
                             "\"bitte ein anderes NAD aus.\""})
        EXPECT_NE(texts.find(text), std::string::npos) << text;
    EXPECT_NE(Last_Platform_Call("pxDrawPartialTransparentDIB").find(", 598, "),
              std::string::npos);

    // From the warning's button the user picks another set.
    Script(Click_Warning_Button);
    Script(Click_Entry[2]);
    Push_Scripted_Event(Ok);
    EXPECT_EQ(Select_Active_NAD("Geloescht"), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Mein Satz");
}

// A set chosen in the window that is not used is told in a box when it is activated: not
// again while it stays active (the sheet's Cancel activates it once more), again when it is
// chosen after another set. The refresh shows no box.
TEST_F(NadSelection, A_Damaged_Set_Is_Told_In_A_Box) {
    Write_User_Set(1, 5, "Mein Satz");
    Write_User_Set(2, 6, "Kaputt");
    std::string set = Read_File("DRAM/NADS/2.NAD");
    set.replace(set.find(" 4 1.05 "), 8, " 4 0.5 ");
    Write_File("DRAM/NADS/2.NAD", set);
    Select_Active_NAD("Deutschland");
    auto boxes = [] { return Count_Platform_Calls("Draw_Message"); };
    struct Step {
        const char *what;
        int entry, event, boxes;
    } steps[] = {
        {"the damaged set chosen", 3, Ok, 1},
        {"the sheet cancelled", 2, Cancel, 1},
        {"a sound set chosen", 2, Ok, 1},
        {"the damaged set chosen again", 3, Ok, 2},
    };
    testing::internal::CaptureStderr();
    for (const Step &s : steps) {
        Script(Click_Entry[s.entry]);
        Push_Scripted_Event(s.event);
        Edit_NAD_Selection();
        EXPECT_EQ(boxes(), s.boxes) << s.what;
    }
    EXPECT_STREQ(Get_Active_NAD_Name(), "Kaputt");
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"),
              "Set_Message_Title(\"Nationaler Anhang nicht verwendet\")");
    std::vector<std::string> lines;
    for (const std::string &call : Platform_Calls())
        if (call.rfind("Fill_Message(", 0) == 0)
            lines.push_back(call);
    ASSERT_GE(lines.size(), 5u);
    lines.erase(lines.begin(), lines.end() - 5);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Fill_Message(\"Der NA Kaputt wurde nicht verwendet:\")",
                         "Fill_Message(\"die Datei " + root + "/DRAM/NADS/2.NAD\")",
                         "Fill_Message(\"ist beschädigt (EN 1993: gamma_M0 = 0.5 liegt nicht "
                         "zwischen 1.0 und 3.0).\")",
                         "Fill_Message(\"Die eingebauten Werte des NA EC-Standardparameter\")",
                         "Fill_Message(\"wurden verwendet.\")"}));

    Refresh_Mode = 1;
    Select_Active_NAD("Mein Satz");
    Select_Active_NAD("Kaputt");
    EXPECT_EQ(boxes(), 2);
    // Standard error (which holds the message log here): once per box, and once in the refresh.
    const std::string err = testing::internal::GetCapturedStderr();
    int told = 0;
    for (size_t at = err.find("\nnational annex "); at != std::string::npos;
         at = err.find("\nnational annex ", at + 1))
        ++told;
    EXPECT_EQ(told, 3) << err;
}

// A set chosen in the window whose file is cut short or lacks its "#EC3" section is told in
// the same box as a damaged value; it was taken before without a word, its EN 1993 block
// then the built-in one under the set's name.
TEST_F(NadSelection, A_Cut_Or_Sectionless_Set_Is_Told_In_A_Box) {
    const struct {
        const char *what, *find;
        size_t kept;    // of find, when the set is cut there
        const char *by; // null: cut
        const char *reason;
    } cases[] = {
        {"cut before #EC3", "#EC3\n", 0, nullptr, "der Abschnitt #EC3 fehlt"},
        {"cut inside gamma_M2", " 1.15 1.3 ", 8, nullptr,
         "der Abschnitt #EC3 endet vor seinem letzten Wert"},
        {"#EC3 renamed", "#EC3\n", 0, "#EC7\n", "der Abschnitt #EC3 fehlt"},
    };
    for (const auto &c : cases) {
        Reset_NAD_State();
        Write_User_Set(1, 6, "Kaputt");
        std::string set = Read_File("DRAM/NADS/1.NAD");
        const size_t at = set.find(c.find);
        if (c.by)
            set.replace(at, strlen(c.find), c.by);
        else
            set.erase(at + c.kept);
        Write_File("DRAM/NADS/1.NAD", set);
        Select_Active_NAD("Deutschland");
        const int before = Count_Platform_Calls("Draw_Message");
        testing::internal::CaptureStderr();
        Script(Click_Entry[2]);
        Push_Scripted_Event(Ok);
        Edit_NAD_Selection();
        testing::internal::GetCapturedStderr();
        EXPECT_STREQ(Get_Active_NAD_Name(), "Kaputt") << c.what;
        EXPECT_EQ(Count_Platform_Calls("Draw_Message"), before + 1) << c.what;
        const std::vector<std::string> calls = Platform_Calls();
        EXPECT_NE(std::find(calls.begin(), calls.end(),
                            "Fill_Message(\"ist beschädigt (" + std::string(c.reason) + ").\")"),
                  calls.end())
            << c.what;
        EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M0, 1.0) << c.what;
    }
}

} // namespace
