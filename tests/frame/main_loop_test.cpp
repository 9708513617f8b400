// The interactive road, driven headless by scripted clicks and answers: the finish and its
// failures, the list road with its notice on many combinations, help by page and the
// catalogue of a new position.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "base/safe_save.h"
#include "frame/program.h"
#include "material/nad_active.h"
#include "material/nad_record.h"
#include "platform/recording.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

using frame_test::Fill_Record;
using frame_test::Frame_Test;
using frame_test::Written;

// Icon-bar buttons on the 1024-pixel window: the bar starts at 1024 - 321.
const char Click_Print_Control[] = "click 770 27";
const char Click_View[] = "click 815 27";
const char Click_Print[] = "click 860 27";
const char Click_Plot[] = "click 905 27";
const char Click_Help[] = "click 950 27";
const char Click_End[] = "click 994 27";

class Main_Loop : public Frame_Test {
  protected:
    void SetUp() override {
        Frame_Test::SetUp();
        Refresh_Mode = 0;
        mkdir(directory.File("work").c_str(), 0755);
        setenv("EXEC", directory.Path().c_str(), 1);
    }
    void TearDown() override {
        Release_Program_State();
        unsetenv("EXEC");
        Frame_Test::TearDown();
    }
    std::string Stem() const { return directory.File("work") + "/POS1"; }
    std::string Input() const { return Stem() + "_01.INP"; }
    std::string List() const { return Stem() + "_01.OLI"; }
    int Run() {
        std::string stem = Stem();
        const char *argv[] = {"stahl_ec3", stem.c_str(), "0", "1", "1", nullptr};
        return Run_Stahl_Ec3(5, argv);
    }
    // An input file of the filled record with count combinations of the given kind and the
    // result form.
    void Write_Input(int count, int kind, int result_form) {
        Typified_Connection r = {};
        Fill_Record(&r);
        Resize_Load_Table(&r.loads, count, kind);
        Load_Record *rows[] = {r.loads.face_loads_system, r.loads.node_loads,
                               r.loads.face_loads_ec3};
        for (Load_Record *row : rows) // combinations without forces would be dropped
            for (int i = 0; row && i < count; ++i)
                row[i].values[M_b1] = 1.0e7 * (i + 1);
        r.options.result_detail = result_form;
        // Ended by the annex section, as the program writes every input file.
        test_files::Write_File(Input(), Written([&](FILE *f) {
                                   EXPECT_EQ(Write_Typified_Connection(f, &r), 0);
                                   fputs("\n\nACTIV_NADNAME\n«Deutschland»\n", f);
                               }));
        Free_Typified_Connection(&r);
    }
    // "Ende" and the finish dialog answered: 1 save, 0 leave without saving (its second
    // choice), -1 broken off.
    static void Finish(int answer) {
        Push_Scripted_Line(Click_End);
        if (answer == 0) {
            Push_Scripted_Event(20);
            Push_Scripted_Line("click 436 400");
        }
        Push_Scripted_Event(answer < 0 ? 1 : 2);
    }
    // The notice's question box confirmed (1) or broken off (0).
    static void Answer_Notice(int ok) { Push_Scripted_Event(ok ? 2 : 1); }
    // Message boxes and sheets titled title.
    static int Titled(const char *title) {
        int n = 0;
        std::string quoted = std::string("\"") + title + "\"";
        for (const std::string &call : Platform_Calls())
            if ((call.rfind("Set_Message_Title(", 0) == 0 ||
                 call.rfind("Define_Prop_Sheet(", 0) == 0) &&
                call.find(quoted) != std::string::npos)
                n++;
        return n;
    }
};

// Saving writes list and input file and ends with 1; leaving keeps the input file as it was
// and ends with 0.
TEST_F(Main_Loop, FinishSavesOrLeaves) {
    struct Case {
        int save, status;
    } cases[] = {{1, 1}, {0, 0}};
    for (const Case &c : cases) {
        Write_Input(3, LOAD_KIND_FACE_EC3, 1);
        test_files::Write_File(Input(), test_files::Read_File(Input()) + "\n\n");
        std::string before = test_files::Read_File(Input());
        remove(List().c_str());
        Reset_Platform_State();
        Reset_Program_State();
        Finish(c.save);
        EXPECT_EQ(Run(), c.status) << c.save;
        std::string after = test_files::Read_File(Input());
        if (c.save) {
            EXPECT_NE(after, before); // written anew, with the annex section
            EXPECT_NE(after.find("ACTIV_NADNAME"), std::string::npos);
            EXPECT_NE(test_files::Read_File(List()).find("╬HTypisierter IH-Anschluss"),
                      std::string::npos);
        } else {
            EXPECT_EQ(after, before);
            EXPECT_EQ(access(List().c_str(), F_OK), -1);
        }
        // The finish dialog's sheet and the main sheet.
        EXPECT_EQ(Count_Platform_Calls("Undefine_Prop_Sheet"), 2) << c.save;
    }
}

// A save that fails is reported and the user stays in the window (here the input file's
// place is taken by a directory); so does a finish broken off. Leaving afterwards ends with 0.
TEST_F(Main_Loop, FailedSaveOrBrokenOffFinishStaysInTheLoop) {
    mkdir(Input().c_str(), 0755);
    Finish(1);
    Finish(-1);
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Titled("Schreibfehler"), 1);
    EXPECT_EQ(Titled("BEARBEITUNG BEENDEN"), 3);
    rmdir(Input().c_str());
}

// The notice before listing many combinations in full: once per run, only before viewing
// and printing, only with more than 10 combinations with forces and a full result form.
TEST_F(Main_Loop, ManyLoadCasesNotice) {
    struct Case {
        const char *what;
        int count, kind, form;
        const char *clicks[2];
        int notices, views, prints;
    } cases[] = {
        {"view twice, standard", 11, LOAD_KIND_FACE_EC3, 1, {Click_View, Click_View}, 1, 2, 0},
        {"print then view", 11, LOAD_KIND_NODE, 2, {Click_Print, Click_View}, 1, 1, 1},
        {"plot", 11, LOAD_KIND_FACE_EC3, 1, {Click_Plot, Click_Plot}, 0, 0, 0},
        {"tabular", 11, LOAD_KIND_FACE_EC3, 3, {Click_View, Click_View}, 0, 2, 0},
        {"governing combination", 11, LOAD_KIND_FACE_EC3, 4, {Click_View, Click_View}, 0, 2, 0},
        {"resistances only", 11, LOAD_KIND_RESISTANCES_ONLY, 1, {Click_View, Click_View}, 0, 2, 0},
        {"ten combinations", 10, LOAD_KIND_FACE_EC3, 1, {Click_View, Click_Print}, 0, 1, 1},
    };
    for (const Case &c : cases) {
        Write_Input(c.count, c.kind, c.form);
        Reset_Platform_State();
        Reset_Program_State();
        Push_Scripted_Line(c.clicks[0]);
        if (c.notices)
            Answer_Notice(1);
        Push_Scripted_Line(c.clicks[1]);
        Finish(0);
        EXPECT_EQ(Run(), 0) << c.what;
        EXPECT_EQ(Titled("Nachfrage"), c.notices) << c.what;
        int drawn = 0; // the notice's first and last lines
        for (const std::string &call : Platform_Calls())
            drawn += call.find("\"Es sind mehr als 10 Lastkollektive zu berechnen.\"") !=
                         std::string::npos ||
                     call.find("\"Der Hinweis wird in dieser Sitzung nicht noch einmal "
                               "angezeigt.\"") != std::string::npos;
        EXPECT_EQ(drawn, 2 * c.notices) << c.what;
        EXPECT_EQ(Count_Platform_Calls("Quick_OLI_View"), c.views) << c.what;
        EXPECT_EQ(Count_Platform_Calls("Quick_OLI_Print"), c.prints) << c.what;
    }
}

// "plotten" writes the list, then starts the plan-editing tool of EXEC on the position and
// waits for it (here it never shows its window: the start-up polls end the wait). Left
// without saving, the list of the unsaved edits is gone again.
TEST_F(Main_Loop, PlotWritesTheListAndStartsThePlanEditor) {
    Write_Input(1, LOAD_KIND_FACE_EC3, 1);
    std::string tool = directory.File("planbearbeitung");
    test_files::Write_File(tool, "#!/bin/sh\nexit 0\n");
    chmod(tool.c_str(), 0755);
    Push_Scripted_Window(0, 40);
    Push_Scripted_Line(Click_Plot);
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Titled("Nachfrage"), 0);
    EXPECT_EQ(Titled("Schreibfehler"), 0);
    EXPECT_EQ(access(List().c_str(), F_OK), -1);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 1);
    // The component (the position without its file number), as the frame names it.
    EXPECT_EQ(Last_Platform_Call("YRDSpawnv"),
              "YRDSpawnv(1, \"" + tool + "\", {\"" + tool + "\", \"" + Stem() + "\"})");
    EXPECT_EQ(Count_Platform_Calls("Quick_OLI_View") + Count_Platform_Calls("Quick_OLI_Print"), 0);
}

// "plotten" where the plan-editing tool is not installed: the list is written, and a box names
// the tool and the list instead of nothing happening.
TEST_F(Main_Loop, PlotWithoutThePlanEditorSaysSo) {
    Write_Input(1, LOAD_KIND_FACE_EC3, 1);
    Push_Scripted_Line(Click_Plot);
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Titled("Schreibfehler"), 0);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
    EXPECT_EQ(Titled("plotten"), 1);
    std::vector<std::string> lines;
    for (const std::string &call : Platform_Calls())
        if (call.rfind("Fill_Message(", 0) == 0)
            lines.push_back(call);
    auto shown = [&](const std::string &text) {
        return std::find(lines.begin(), lines.end(), "Fill_Message(\"" + text + "\")") !=
               lines.end();
    };
    EXPECT_TRUE(shown("- Planbearbeitung -"));
    EXPECT_TRUE(shown("ist nicht installiert!"));
    EXPECT_TRUE(shown(List()));
}

// Breaking the notice off writes and shows nothing; the next view asks no more.
TEST_F(Main_Loop, NoticeBrokenOffListsNothing) {
    Write_Input(11, LOAD_KIND_FACE_EC3, 1);
    Push_Scripted_Line(Click_View);
    Answer_Notice(0);
    Push_Scripted_Line(Click_View);
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Titled("Nachfrage"), 1);
    EXPECT_EQ(Count_Platform_Calls("Quick_OLI_View"), 1);
}

// "Vorschau" of positions whose checks speak in boxes: a connection the sample catalogue does
// not hold (IPE 300 IH3.1 M24), kept with the filled record's values (its plate of 10.25 mm,
// its rows off the plate, its column's stiffeners without a thickness), the column from the
// library with its name emptied (as the profile dialog leaves it after "parametrisiertes
// Stahlprofil" and back) and a parametrised column with 100 mm flanges. Every box has a title
// that says what it speaks of. Before, these boxes had none.
TEST_F(Main_Loop, EveryBoxOfThePreviewHasATitle) {
    struct Case {
        const char *what;
        void (*edit)(Typified_Connection *r);
        std::vector<std::string> boxes; // among those shown
    } cases[] = {
        {"a kept connection of odd values",
         [](Typified_Connection *r) { strcpy(r->entry.bolt_size, "M24"); },
         {"Blech|Stegsteifen: Blechdicke t = 0.0 mm < 1 mm",
          "Eingabeprüfung|Schraubenreihe außerhalb des Stirnblechs!"}},
        {"a library column with its name emptied",
         [](Typified_Connection *r) {
             r->column.kind = PROFILE_KIND_CATALOGUE;
             snprintf(r->column.name, sizeof r->column.name, "%-39s", "");
         },
         {"Querschnitt|Stütze: Fehler bei der Profilauswahl"}},
        {"flanges of 100 mm",
         [](Typified_Connection *r) {
             r->column.h = 500.0;
             r->column.t_fo = r->column.t_fu = 100.0;
         },
         {"Material|Stütze: Stahldicke t = 100.0 mm > 80 mm: Materialparameter überprüfen "
          "(ggf. vorgeben)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Typified_Connection r = {};
        Fill_Record(&r);
        c.edit(&r);
        test_files::Write_File(Input(), Written([&](FILE *f) {
                                   EXPECT_EQ(Write_Typified_Connection(f, &r), 0);
                                   fputs("\n\nACTIV_NADNAME\n«Deutschland»\n", f);
                               }));
        Free_Typified_Connection(&r);
        Reset_Platform_State();
        Release_Program_State();
        Reset_Program_State();
        Push_Scripted_Line(Click_View);
        Finish(0);
        EXPECT_EQ(Run(), 0);
        const std::vector<std::string> boxes = test_files::Shown_Message_Boxes();
        for (const std::string &box : boxes)
            EXPECT_NE(box[0], '|') << box;
        for (const std::string &box : c.boxes)
            EXPECT_NE(std::find(boxes.begin(), boxes.end(), box), boxes.end()) << box;
    }
}

// A list that cannot be written is reported; no older list goes on to the viewer.
TEST_F(Main_Loop, ListThatCannotBeWrittenIsReported) {
    Write_Input(1, LOAD_KIND_FACE_EC3, 1);
    mkdir(List().c_str(), 0755);
    Push_Scripted_Line(Click_View);
    Push_Scripted_Line(Click_Print);
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Titled("Schreibfehler"), 2);
    EXPECT_EQ(Count_Platform_Calls("Quick_OLI_View") + Count_Platform_Calls("Quick_OLI_Print"), 0);
    rmdir(List().c_str());
}

// A list whose rename fails after the sketch file took its place: the box says the old list
// stays and why, in German, and names the sketch file as the new one only where its old file
// could not be kept (1) or put back (2); then the old file kept is named too. Leaving without
// saving puts the sketch file of before the session back in every case.
TEST_F(Main_Loop, ListFailureBoxSaysWhatIsOnDisk) {
    const std::string sketch = Stem() + "0001.SPF";
    for (long keep_fault : {0L, 1L, 2L}) {
        Write_Input(1, LOAD_KIND_FACE_EC3, 1);
        test_files::Write_File(sketch, "old sketch\n");
        Reset_Safe_Save();
        Set_Safe_Save_Fault(SAFE_SAVE_RENAME, 2);
        Add_Safe_Save_Fault(SAFE_SAVE_KEEP, keep_fault);
        Clear_Platform_Calls();
        Push_Scripted_Line(Click_View);
        Finish(0);
        EXPECT_EQ(Run(), 0) << keep_fault;
        Reset_Safe_Save();
        Release_Program_State();
        EXPECT_EQ(Titled("Schreibfehler"), 1) << keep_fault;
        EXPECT_EQ(Count_Platform_Calls("Quick_OLI_View"), 0) << keep_fault;
        EXPECT_EQ(test_files::Read_File(sketch), "old sketch\n") << keep_fault;
        const bool sketch_new = keep_fault != 0;
        auto messages = [&](const std::string &text) {
            const std::string call = "Fill_Message(\"" + text + "\")";
            int n = 0;
            for (const std::string &c : Platform_Calls())
                n += c == call;
            return n;
        };
        EXPECT_EQ(messages("Die Skizzendatei ist bereits die neue:"), sketch_new ? 1 : 0)
            << keep_fault;
        EXPECT_EQ(messages(sketch), sketch_new ? 1 : 0) << keep_fault;
        EXPECT_EQ(messages("Ein-/Ausgabefehler"), 1) << keep_fault;
        EXPECT_EQ(messages("Die bisherige Skizzendatei ist gesichert als"), keep_fault == 2)
            << keep_fault;
        EXPECT_EQ(messages(sketch + ".old"), keep_fault == 2) << keep_fault;
        if (keep_fault == 2) {
            EXPECT_EQ(test_files::Read_File(sketch + ".old"), "old sketch\n");
        }
        remove((sketch + ".old").c_str());
    }
}

// "speichern und beenden" saves the input file first: a save that fails leaves the old list
// as it was (never a list of edits the file does not hold). A list that then cannot be
// written (here read-only) is reported and the window stays open, the input file saved.
TEST_F(Main_Loop, FinishWritesTheListOnlyFromWhatWasSaved) {
    Write_Input(3, LOAD_KIND_FACE_EC3, 1);
    const std::string old_list = "old list\n";
    test_files::Write_File(List(), old_list);
    Reset_Platform_State();
    Reset_Program_State();
    // Saving fails at its rename: the input stays, and so does the list.
    Set_Safe_Save_Fault(SAFE_SAVE_RENAME, 1);
    const std::string old_input = test_files::Read_File(Input());
    Finish(1);
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Titled("Schreibfehler"), 1);
    EXPECT_EQ(test_files::Read_File(Input()), old_input);
    EXPECT_EQ(test_files::Read_File(List()), old_list);

    // A read-only list: the input file is saved, the list kept and reported; leaving
    // afterwards ends with 0.
    Reset_Safe_Save();
    Reset_Platform_State();
    Reset_Program_State();
    chmod(List().c_str(), 0444);
    Finish(1);
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Titled("Schreibfehler"), 1);
    EXPECT_EQ(test_files::Read_File(List()), old_list);
    EXPECT_NE(test_files::Read_File(Input()), old_input); // saved anew, with the annex section
    bool named = false;
    for (const std::string &call : Platform_Calls())
        named |= call.find("Fill_Message(") == 0 && call.find(List()) != std::string::npos;
    EXPECT_TRUE(named);
    chmod(List().c_str(), 0644);

    // Both writable again: saved, listed and left with 1.
    Reset_Platform_State();
    Reset_Program_State();
    Finish(1);
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(test_files::Read_File(List()).find("╬HTypisierter IH-Anschluss"), std::string::npos);
}

// "speichern und beenden" saves the input file, but its list cannot be written (its rename
// fails): the list, sketch file and PDF beside the saved input are the earlier input's. A
// "Vorschau" afterwards writes the list, and leaving without saving then never puts the
// earlier input's files back over it; either way a box says that the list beside the saved
// input was not written from it.
TEST_F(Main_Loop, LeavingAfterASaveWithoutItsListPutsNoEarlierListBack) {
    const std::string sketch = Stem() + "0001.SPF";
    const std::string pdf = Stem() + "_01.pdf";
    const std::string older_pdf = "%PDF-1.5 older\n%%EOF\n";
    for (bool view : {false, true}) {
        SCOPED_TRACE(view ? "Vorschau" : "no Vorschau");
        Write_Input(3, LOAD_KIND_FACE_EC3, 1);
        test_files::Write_File(List(), "list of the earlier input\n");
        test_files::Write_File(sketch, "sketch of the earlier input\n");
        test_files::Write_File(pdf, older_pdf);
        const std::string earlier_input = test_files::Read_File(Input());
        Reset_Platform_State();
        Reset_Program_State();
        Reset_Safe_Save();
        Set_Safe_Save_Fault(SAFE_SAVE_RENAME, 2); // the input's rename is the first
        Finish(1);
        if (view)
            Push_Scripted_Line(Click_View);
        Finish(0);
        EXPECT_EQ(Run(), 0);
        ASSERT_TRUE(Safe_Save_Fault_Met());
        Reset_Safe_Save();
        const std::string input = test_files::Read_File(Input());
        EXPECT_NE(input, earlier_input); // saved, with the annex section
        EXPECT_EQ(Titled("Schreibfehler"), 1);
        EXPECT_EQ(Titled("Ausgabeliste"), 1);
        const std::string list = test_files::Read_File(List());
        if (view) {
            // The list of the saved input, as the save would have written it.
            EXPECT_NE(list.find("╬HTypisierter IH-Anschluss"), std::string::npos) << list;
            EXPECT_NE(test_files::Read_File(pdf), older_pdf);
        } else {
            EXPECT_EQ(list, "list of the earlier input\n");
        }
        // No copy, record or working file stays.
        std::vector<std::string> stray;
        if (DIR *d = opendir(directory.File("work").c_str())) {
            while (dirent *e = readdir(d))
                if (strstr(e->d_name, ".stahl-"))
                    stray.push_back(e->d_name);
            closedir(d);
        }
        EXPECT_EQ(stray, std::vector<std::string>());
    }
}

// "speichern und beenden" with a PDF beside the list: a PDF that cannot be laid out again
// is told in the box "PDF der Liste" with the system's reason in German, and so is a PDF put
// in place whose folder's names could not be written to disk; the list is saved either way.
TEST_F(Main_Loop, FinishTellsThePdfBesideTheListInGerman) {
    const std::string pdf = Stem() + "_01.pdf";
    const std::string older = "%PDF-1.5 older\n%%EOF\n";
    struct Case {
        const char *what;
        bool folder, read_only;
        long folder_sync; // the failing flush to disk of a folder: the input's, the list's, ...
        std::vector<std::string> lines;
    } cases[] = {
        // A folder holds no PDF of an earlier list.
        {"a folder in the PDF's place", true, false, 0,
         {"Die PDF-Datei der Liste kann nicht geschrieben werden:", pdf, "ein Verzeichnis"}},
        {"a read-only PDF", false, true, 0,
         {"Die PDF-Datei neben der Liste ist älter als die Liste:", pdf, "keine Berechtigung"}},
        {"the PDF's folder not on disk", false, false, 3,
         {"Die PDF-Datei ist geschrieben, aber der Ordner", directory.File("work"),
          "konnte nicht auf den Datenträger geschrieben werden;",
          "nach einem Absturz kann die ältere PDF-Datei zurückkehren."}},
    };
    for (const Case &c : cases) {
        Write_Input(3, LOAD_KIND_FACE_EC3, 1);
        remove(List().c_str());
        if (c.folder) {
            ASSERT_EQ(mkdir(pdf.c_str(), 0755), 0);
        } else {
            test_files::Write_File(pdf, older);
            chmod(pdf.c_str(), c.read_only ? 0444 : 0644);
        }
        Reset_Platform_State();
        Reset_Program_State();
        Reset_Safe_Save();
        Set_Safe_Save_Fault(SAFE_SAVE_FOLDER_SYNC, c.folder_sync);
        Finish(1);
        EXPECT_EQ(Run(), 1) << c.what;
        Reset_Safe_Save();
        EXPECT_NE(test_files::Read_File(List()).find("╬HTypisierter IH-Anschluss"),
                  std::string::npos)
            << c.what;
        EXPECT_EQ(Titled("PDF der Liste"), 1) << c.what;
        // The lines of that box (the filled record is no catalogue entry: its own box came
        // first, when the window opened it).
        std::vector<std::string> filled;
        bool pdf_box = false;
        for (const std::string &call : Platform_Calls()) {
            if (call.rfind("Set_Message_Title(", 0) == 0)
                pdf_box = call.find("\"PDF der Liste\"") != std::string::npos;
            else if (pdf_box && call.rfind("Fill_Message(", 0) == 0)
                filled.push_back(call);
        }
        std::vector<std::string> expected;
        for (const std::string &line : c.lines)
            expected.push_back("Fill_Message(\"" + line + "\")");
        EXPECT_EQ(filled, expected) << c.what;
        if (c.folder) {
            rmdir(pdf.c_str());
        } else {
            chmod(pdf.c_str(), 0644);
            EXPECT_EQ(test_files::Read_File(pdf) == older, c.folder_sync == 0) << c.what;
        }
    }
}

// "speichern und beenden" where an extended attribute of the input file (an ACL, say) cannot
// be set on the new one (the failure injected): the input is saved all the same, and a box
// says which file lacks which attribute and why.
TEST_F(Main_Loop, FinishTellsAnAttributeThatCouldNotBeKept) {
    Write_Input(1, LOAD_KIND_FACE_EC3, 1);
    if (setxattr(Input().c_str(), "user.stahl.checked", "yes", 3, 0) != 0)
        GTEST_SKIP() << "the file system keeps no user attributes here: " << strerror(errno);
    Reset_Platform_State();
    Reset_Safe_Save();
    Set_Safe_Save_Fault(SAFE_SAVE_ATTRIBUTE, 1);
    Finish(1);
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(Safe_Save_Fault_Met());
    Reset_Safe_Save();
    EXPECT_EQ(getxattr(Input().c_str(), "user.stahl.checked", nullptr, 0), -1);
    EXPECT_NE(test_files::Read_File(List()).find("#CONTENTS"), std::string::npos);
    std::vector<std::string> lines;
    bool in_box = false;
    for (const std::string &call : Platform_Calls()) {
        if (call.rfind("Set_Message_Title(", 0) == 0)
            in_box = call == "Set_Message_Title(\"Schreibfehler\")";
        else if (in_box && call.rfind("Fill_Message(\"", 0) == 0)
            lines.push_back(call.substr(14, call.size() - 16));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Die Datei ist geschrieben, aber ohne ein erweitertes Attribut",
                         "der bisherigen Fassung (etwa Zugriffsrechte einer ACL):", Input(),
                         "user.stahl.checked: Ein-/Ausgabefehler"}));
}

// "speichern und beenden" where the input file's extended attributes cannot be listed (the
// kernel call's failure injected): never taken for a file without any; the input is saved
// all the same, and the box says that it has none of them and why.
TEST_F(Main_Loop, FinishTellsAttributesThatCouldNotBeListed) {
    Write_Input(1, LOAD_KIND_FACE_EC3, 1);
    Reset_Platform_State();
    Fail_Next_Platform_Calls("listxattr", 1);
    Finish(1);
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(test_files::Read_File(List()).find("#CONTENTS"), std::string::npos);
    std::vector<std::string> lines;
    bool in_box = false;
    for (const std::string &call : Platform_Calls()) {
        if (call.rfind("Set_Message_Title(", 0) == 0)
            in_box = call == "Set_Message_Title(\"Schreibfehler\")";
        else if (in_box && call.rfind("Fill_Message(\"", 0) == 0)
            lines.push_back(call.substr(14, call.size() - 16));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Die Datei ist geschrieben, aber ohne die erweiterten Attribute",
                         "der bisherigen Fassung (etwa Zugriffsrechte einer ACL):", Input(),
                         "die Attribute sind nicht aufzulisten: Ein-/Ausgabefehler"}));
}

// "drucken" lays the list out as its PDF: an attribute of the older PDF that the new one could
// not be given (the failure injected at the PDF's save, after its copy held for a leave without
// saving) is said at once, before anything else is done, not at the window's end.
TEST_F(Main_Loop, PrintTellsAnAttributeOfThePdfAtOnce) {
    Write_Input(1, LOAD_KIND_FACE_EC3, 1);
    const std::string pdf = Stem() + "_01.pdf";
    test_files::Write_File(pdf, "%PDF-1.5\nolder\n");
    if (setxattr(pdf.c_str(), "user.stahl.checked", "yes", 3, 0) != 0)
        GTEST_SKIP() << "the file system keeps no user attributes here: " << strerror(errno);
    Reset_Platform_State();
    Reset_Safe_Save();
    Set_Safe_Save_Fault(SAFE_SAVE_ATTRIBUTE, 2); // the held copy's is the first
    Push_Scripted_Line(Click_Print);
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(Safe_Save_Fault_Met());
    Reset_Safe_Save();
    const std::vector<std::string> calls = Platform_Calls();
    const auto printed = std::find_if(calls.begin(), calls.end(), [](const std::string &call) {
        return call.rfind("Quick_OLI_Print(", 0) == 0;
    });
    ASSERT_NE(printed, calls.end());
    std::vector<std::string> told; // the boxes and sheets after it, the lines of the first box
    int shown = 0;
    for (auto call = printed + 1; call != calls.end(); ++call) {
        if (call->rfind("Set_Message_Title(", 0) == 0 ||
            call->rfind("Define_Prop_Sheet(", 0) == 0) {
            told.push_back(*call);
            shown++;
        } else if (shown == 1 && call->rfind("Fill_Message(\"", 0) == 0) {
            told.push_back(call->substr(14, call->size() - 16));
        }
    }
    ASSERT_GE(told.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(told.begin(), told.begin() + 5),
              (std::vector<std::string>{
                  "Set_Message_Title(\"Schreibfehler\")",
                  "Die Datei ist geschrieben, aber ohne ein erweitertes Attribut",
                  "der bisherigen Fassung (etwa Zugriffsrechte einer ACL):", pdf,
                  "user.stahl.checked: Ein-/Ausgabefehler"}));
}

// Help opens the topic of the page shown; the empty page 3 has page 1's.
TEST_F(Main_Loop, HelpByPage) {
    struct Case {
        int event;
        const char *topic;
    } cases[] = {{10001, "tv817_register1"},
                 {10002, "tv817_register2"},
                 {10003, "tv817_register1"},
                 {10004, "tv817_register4"},
                 {10005, "tv817_register5"}};
    for (const Case &c : cases) {
        Reset_Platform_State();
        Reset_Program_State();
        Push_Scripted_Event(c.event);
        Push_Scripted_Line(Click_Help);
        Finish(0);
        EXPECT_EQ(Run(), 0) << c.event;
        EXPECT_EQ(Last_Platform_Call("Helpview"), std::string("Helpview(\"") + c.topic + "\")")
            << c.event;
    }
}

// The sheet: frame title, the four tabs (the first selected), the icon bar's and the page's
// areas on the window's size.
TEST_F(Main_Loop, MainSheet) {
    test_files::Write_File(Stem() + "_01.TXT",
                           test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                 "/examples/ih-column-joint/POS1_01.TXT"));
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Last_Platform_Call("YRDSetFrameTitle"),
              "YRDSetFrameTitle(\"Position 12a: Rahmenecke Achse B: Riegel IPE 300 an HE 300 B\")");
    EXPECT_EQ(Count_Platform_Calls("Add_Member_to_Register"), 4);
    // "Ergebnisse" last, right of the three tabs before it, each as wide as its label.
    EXPECT_NE(Last_Platform_Call("Add_Member_to_Register").find(", 291, 391, 1, 10005)"),
              std::string::npos);
    int page_areas = 0;
    for (const std::string &call : Platform_Calls())
        page_areas += call == "Add_Escape_Area_to_PS(9, 55, 998, 742, 1, 100)";
    EXPECT_EQ(page_areas, 1);
    EXPECT_NE(Last_Platform_Call("Init_Helpview").find("VRTM_462.HLP"), std::string::npos);
}

// The open tab is drawn as the page's card, in the page colour, the others in the card grey
// behind it; every label lies inside its tab (the register member the click goes to).
TEST_F(Main_Loop, OpenTabIsDrawnSelectedAndLabelsFitTheirTabs) {
    struct Case {
        int event;
        int open; // index of the tab drawn open
    } cases[] = {{10001, 0}, {10002, 1}, {10004, 2}, {10005, 3}};
    const char *labels[] = {"System", "Anschluss", "Schnittgrößen", "Ergebnisse"};
    for (const Case &c : cases) {
        Release_Program_State();
        Reset_Platform_State();
        Reset_Program_State();
        Keep_Review_Canvas(1);
        Push_Scripted_Event(c.event);
        Finish(0);
        EXPECT_EQ(Run(), 0) << c.event;
        // The spans of the register's members, in order.
        std::vector<std::pair<int, int>> spans;
        for (const std::string &call : Platform_Calls()) {
            int reg, x1, x2, mode, code;
            if (sscanf(call.c_str(), "Add_Member_to_Register(%d, %d, %d, %d, %d)", &reg, &x1, &x2,
                       &mode, &code) == 5)
                spans.push_back({x1, x2});
        }
        ASSERT_EQ(spans.size(), 4u) << c.event;
        for (int k = 0; k < 4; k++) {
            // The label's text is drawn inside its tab, at its own width.
            bool inside = false;
            const std::string quoted = std::string("\"") + labels[k] + "\"";
            for (const std::string &call : Platform_Calls()) {
                int x, y;
                if (call.find(quoted) == std::string::npos ||
                    sscanf(call.c_str(), "pxText(%d, %d", &x, &y) != 2)
                    continue;
                const int width = (int)strlen(labels[k]) * 8 - 3;
                inside = x > spans[k].first && x + width < spans[k].second;
            }
            EXPECT_TRUE(inside) << labels[k];
        }
        const std::string image = directory.File("window.ppm");
        ASSERT_EQ(Write_Window_Image(image.c_str()), 0);
        const std::string ppm = test_files::Read_File(image);
        const size_t pixels = ppm.size() - 1024 * 768 * 3;
        auto rgb = [&](int x, int y) {
            const size_t at = pixels + ((size_t)y * 1024 + (size_t)x) * 3;
            return ((unsigned char)ppm[at] << 16) | ((unsigned char)ppm[at + 1] << 8) |
                   (unsigned char)ppm[at + 2];
        };
        for (int k = 0; k < 4; k++) {
            const int middle = (spans[k].first + spans[k].second) / 2;
            if (k == c.open)
                EXPECT_EQ(rgb(middle, 20), 0xFFFBF0) << labels[k] << " open, event " << c.event;
            else
                EXPECT_EQ(rgb(middle, 20), 0xC8C4BC) << labels[k] << " behind, event " << c.event;
        }
    }
}

// A new position in the window reads the catalogue, so its drop-downs can offer the
// connections; without a catalogue it says so.
TEST_F(Main_Loop, NewPositionReadsTheCatalogue) {
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Titled("Lesefehler"), 0);
    Catalogue_Entry pattern = {};
    strcpy(pattern.profile_name, "IPE300");
    EXPECT_NE(Find_Catalogue_Entries(&pattern, 0), nullptr);

    remove(directory.File("EC3_TypV.dat").c_str());
    Reset_Platform_State();
    Reset_Program_State();
    Reset_Catalogue();
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Titled("Lesefehler"), 1);
    int told = 0;
    for (const std::string &call : Platform_Calls())
        told += call.find("Typisierten Verbindungen nach EC 3") != std::string::npos;
    EXPECT_EQ(told, 1);

    // A damaged catalogue: the box names the line to mend and why.
    test_files::Write_File(directory.File("EC3_TypV.dat"), "250\n1 IPE300 x\n");
    Reset_Platform_State();
    Reset_Program_State();
    Reset_Catalogue();
    Finish(0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Titled("Lesefehler"), 1);
    int lines = 0;
    for (const std::string &call : Platform_Calls())
        lines += call == "Fill_Message(\"(Zeile 2, Schraubengröße fehlt)\")";
    EXPECT_EQ(lines, 1);
}

// Closing the frame asks first; yes leaves the sheets and the window, nothing is saved.
TEST_F(Main_Loop, ClosingTheFrameAsksFirst) {
    Write_Input(1, LOAD_KIND_FACE_EC3, 1);
    std::string before = test_files::Read_File(Input());
    Finish(0);
    EXPECT_EQ(Run(), 0);
    Push_Scripted_Answer(1);
    EXPECT_EQ(Simulate_Frame_Close(), 32768);
    EXPECT_EQ(Last_Platform_Call("Fill_Message"),
              "Fill_Message(\"Aktuelle Bearbeitung abbrechen?\")");
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"),
              "Set_Message_Title(\"Fenster schließen\")");
    EXPECT_EQ(Count_Platform_Calls("Exit_Grafik_Mode"), 1);
    EXPECT_EQ(test_files::Read_File(Input()), before);
}

} // namespace

namespace {

// A copy of a shipped example opened in the window with the environment of the example runs.
class Example_Window : public frame_test::Shipped_Data_Test {
  protected:
    std::string Copy(const char *folder, const char *stem) {
        std::string to = directory.File(stem);
        for (const char *suffix : {"_01.INP", "_01.TXT"})
            test_files::Write_File(
                to + suffix, test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/examples/" +
                                                   folder + "/" + stem + suffix));
        return to;
    }
    int Run(const std::string &stem, bool refresh) {
        const char *argv[] = {"stahl_ec3", stem.c_str(), "0", "1", "1", "-refresh", nullptr};
        return Run_Stahl_Ec3(refresh ? 6 : 5, argv);
    }
};

// A damaged input file opened in the window (cut at 900 bytes, or garbage), driven by an event
// script through the read error to "speichern und beenden": the box names the reason the
// refresh gives, in German as the box is, and the copy of the file's bytes kept beside it; the save then replaces the
// input file with the defaults while the copy keeps the damaged bytes. A copy kept before is
// never replaced: the next damaged file's copy takes the next name.
TEST_F(Example_Window, UnreadableInputIsKeptBeforeTheSaveReplacesIt) {
    std::string stem = Copy("ih-column-joint", "POS1");
    const std::string shipped = test_files::Read_File(stem + "_01.INP");
    const std::string script = directory.File("save.events");
    test_files::Write_File(script, "# Ende, speichern und beenden\nclick 994 27\n2\n");
    setenv("YRD_EVENT_SCRIPT", script.c_str(), 1);
    struct Case {
        const char *what;
        std::string bytes;
        const char *reason; // as the refresh names it
        const char *box;    // as the box names it
        const char *kept;
    } cases[] = {
        {"cut at 900 bytes", shipped.substr(0, 900), "POS1_01.INP: line 20: N of beam 1 is missing",
         "POS1_01.INP: Zeile 20: N von Träger 1 fehlt", "POS1_01.INP.damaged"},
        {"garbage", "\x01\x7F garbage \xFF\xFE\n", "POS1_01.INP: damaged at line 1",
         "POS1_01.INP: beschädigt in Zeile 1", "POS1_01.INP.damaged-2"},
        {"a load name of 48 characters",
         std::string(shipped).replace(shipped.find("Schnee~~~~~~~~~~~~~~\n") + 6, 14,
                                      "~~~~~~~~~~~~~~12345678"),
         "POS1_01.INP: line 14: load name is too long (more than 47 characters)",
         "POS1_01.INP: Zeile 14: Lastname ist zu lang (mehr als 47 Zeichen)",
         "POS1_01.INP.damaged-3"},
    };
    for (const Case &c : cases) {
        test_files::Write_File(stem + "_01.INP", c.bytes);
        // The refresh's reason.
        Reset_Program_State();
        Refresh_Mode = 1;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(stem, true), 1) << c.what;
        std::string refresh = testing::internal::GetCapturedStderr();
        EXPECT_NE(refresh.find(c.reason), std::string::npos) << refresh;
        Release_Program_State();

        Reset_Platform_State();
        Reset_Program_State();
        Refresh_Mode = 0;
        ASSERT_EQ(Run(stem, false), 1) << c.what;
        std::vector<std::string> lines;
        for (const std::string &call : Platform_Calls())
            if (call.rfind("Fill_Message(\"", 0) == 0)
                lines.push_back(call.substr(14, call.size() - 16));
        auto shown = [&](const std::string &line) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        EXPECT_TRUE(shown(c.box)) << c.what;
        EXPECT_FALSE(shown(c.reason)) << c.what;
        EXPECT_TRUE(shown(c.kept)) << c.what;
        EXPECT_EQ(test_files::Read_File(directory.File(c.kept)), c.bytes) << c.what;
        // Saved: the defaults, which a refresh reads back.
        std::string saved = test_files::Read_File(stem + "_01.INP");
        EXPECT_NE(saved, c.bytes) << c.what;
        EXPECT_NE(saved.find("ACTIV_NADNAME"), std::string::npos) << c.what;
        Release_Program_State();
        Reset_Program_State();
        Refresh_Mode = 1;
        EXPECT_EQ(Run(stem, true), 1) << c.what;
        EXPECT_NE(test_files::Read_File(stem + "_01.OLI").find("╬HTypisierter IH-Anschluss"),
                  std::string::npos)
            << c.what;
        Release_Program_State();
    }
    EXPECT_EQ(test_files::Read_File(directory.File("POS1_01.INP.damaged")), cases[0].bytes);
}

// An input file that cannot even be read for a copy (a link to itself; for a user, one
// without read permission) is not replaced by the save: the box says so, the file stays.
TEST_F(Example_Window, UnreadableInputWithoutACopyIsNotSavedOver) {
    std::string stem = Copy("ih-column-joint", "POS1");
    remove((stem + "_01.INP").c_str());
    ASSERT_EQ(symlink("POS1_01.INP", (stem + "_01.INP").c_str()), 0);
    for (const char *line : {"click 994 27", "2", "click 994 27", "20", "click 436 400", "2"})
        Push_Scripted_Line(line);
    ASSERT_EQ(Run(stem, false), 0);
    int refused = 0;
    for (const std::string &call : Platform_Calls())
        refused += call == "Set_Message_Title(\"Schreibfehler\")";
    EXPECT_EQ(refused, 1);
    char target[64] = "";
    EXPECT_EQ(readlink((stem + "_01.INP").c_str(), target, sizeof target - 1), 11);
    EXPECT_STREQ(target, "POS1_01.INP");
    EXPECT_EQ(access((stem + "_01.INP.damaged").c_str(), F_OK), -1);
    remove((stem + "_01.INP").c_str());
}

// The sketch file, list or PDF a link to the input file. "Vorschau" would hold the input's
// bytes as the output's and write the output through the link; "speichern und beenden" would
// save the input and then write the sketch, list or PDF over it. The window refuses the output
// in a box that names both files (holding it before "Vorschau", writing it at the save), the
// input keeps the bytes the session found (left without saving) or those the save wrote: an
// input file the refresh reads, never an output. So too where the input's name is itself a
// link to the user's file kept elsewhere and the output's name a second name of that link
// (one link, two names).
TEST_F(Example_Window, OutputLeadingToTheInputIsRefused) {
    const std::string stem = Copy("ih-column-joint", "POS1");
    const std::string input = stem + "_01.INP", shipped = test_files::Read_File(input);
    const std::vector<const char *> view = {"click 815 27"};
    const std::vector<const char *> save = {"click 994 27", "2"};
    const std::vector<const char *> leave = {"click 994 27", "20", "click 436 400", "2"};
    struct Case {
        const char *what;
        const char *suffix; // of the link to the input
        bool saved;         // "speichern und beenden" (else "Vorschau"), then left
        int status;
        std::string title;
        std::vector<std::string> lines;
    } cases[] = {
        {"the sketch file, Vorschau",
         "0001.SPF",
         false,
         0,
         "Schreibfehler",
         {"Die Datei kann vor der neuen Liste nicht gesichert werden:", stem + "0001.SPF",
          "dieselbe Datei wie " + input, "Die Liste wird nicht geschrieben."}},
        {"the PDF, Vorschau",
         "_01.pdf",
         false,
         0,
         "Schreibfehler",
         {"Die Datei kann vor der neuen Liste nicht gesichert werden:", stem + "_01.pdf",
          "dieselbe Datei wie " + input, "Die Liste wird nicht geschrieben."}},
        {"the sketch file, saved",
         "0001.SPF",
         true,
         0,
         "Schreibfehler",
         {"Die Skizzendatei kann nicht geschrieben werden:", stem + "0001.SPF",
          "dieselbe Datei wie " + input, "Die Liste wird nicht geschrieben.",
          "Die Eingabedaten sind gespeichert."}},
        {"the list, saved",
         "_01.OLI",
         true,
         0,
         "Schreibfehler",
         {"Die Ausgabeliste kann nicht geschrieben werden:", stem + "_01.OLI",
          "dieselbe Datei wie " + input, "Die Eingabedaten sind gespeichert."}},
        {"the PDF, saved",
         "_01.pdf",
         true,
         1,
         "PDF der Liste",
         {"Die PDF-Datei der Liste kann nicht geschrieben werden:", stem + "_01.pdf",
          "dieselbe Datei wie " + input}},
    };
    for (bool second_name : {false, true})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) +
                         (second_name ? ", the input's link's second name" : ""));
            for (const char *suffix : {"_01.OLI", "0001.SPF", "_01.pdf"})
                remove((stem + suffix).c_str());
            const std::string link = stem + c.suffix;
            struct stat input_entry;
            if (second_name && lstat(input.c_str(), &input_entry) == 0 &&
                !S_ISLNK(input_entry.st_mode)) {
                ASSERT_EQ(mkdir(directory.File("own").c_str(), 0755), 0);
                ASSERT_EQ(rename(input.c_str(), directory.File("own/real.INP").c_str()), 0);
                ASSERT_EQ(symlink("own/real.INP", input.c_str()), 0);
            }
            test_files::Write_File(input, shipped);
            if (second_name) {
                ASSERT_EQ(::link(input.c_str(), link.c_str()), 0);
            } else {
                ASSERT_EQ(symlink("POS1_01.INP", link.c_str()), 0);
            }
            Reset_Platform_State();
            Reset_Program_State();
            for (const char *line : c.saved ? save : view)
                Push_Scripted_Line(line);
            if (c.status == 0)
                for (const char *line : leave)
                    Push_Scripted_Line(line);
            EXPECT_EQ(Run(stem, false), c.status);
            Release_Program_State();
            // The box's lines.
            std::vector<std::string> lines;
            bool in_box = false;
            for (const std::string &call : Platform_Calls()) {
                if (call.rfind("Set_Message_Title(", 0) == 0) {
                    if (in_box)
                        break;
                    in_box = call == "Set_Message_Title(\"" + c.title + "\")";
                } else if (in_box && call.rfind("Fill_Message(\"", 0) == 0) {
                    lines.push_back(call.substr(14, call.size() - 16));
                }
            }
            EXPECT_EQ(lines, c.lines);
            // The input is an input file still: what the session found, or what it saved.
            const std::string now = test_files::Read_File(input);
            if (!c.saved) {
                EXPECT_TRUE(now == shipped);
            }
            EXPECT_EQ(now.substr(0, now.find('\n')), shipped.substr(0, shipped.find('\n')));
            EXPECT_NE(now.find("ACTIV_NADNAME"), std::string::npos);
            struct stat st;
            ASSERT_EQ(lstat(link.c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode));
            remove(link.c_str());
        }
}

// The sketch file, list or PDF a link to a file the run reads otherwise: the position text,
// the catalogue, a profile table, the annex set. "speichern und beenden" saves the input, then
// refuses the output before anything of it is written, in a box that names the file the link
// leads to (the PDF's after the list, which is written); that file keeps every byte.
TEST_F(Example_Window, OutputLeadingToAFileTheRunReadsIsRefused) {
    const std::string stem = Copy("ih-column-joint", "POS1");
    frame_test::Use_Copied_Data(directory);
    const std::string input = stem + "_01.INP", shipped = test_files::Read_File(input);
    const std::string read[] = {stem + "_01.TXT", directory.File("private/EC3_TypV.dat"),
                                directory.File("data/PROFIL"),
                                directory.File("data/NAD/Deutschland.NAD")};
    for (const char *suffix : {"0001.SPF", "_01.OLI", "_01.pdf"}) {
        for (const std::string &target : read) {
            const std::string link = stem + suffix;
            SCOPED_TRACE(link + " -> " + target);
            for (const char *output : {"_01.OLI", "0001.SPF", "_01.pdf"})
                remove((stem + output).c_str());
            test_files::Write_File(input, shipped);
            ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
            const std::string bytes = test_files::Read_File(target);
            const bool pdf = std::string(suffix) == "_01.pdf";
            Reset_Platform_State();
            Reset_Program_State();
            for (const char *line : {"click 994 27", "2"}) // speichern und beenden
                Push_Scripted_Line(line);
            if (!pdf)
                for (const char *line : {"click 994 27", "20", "click 436 400", "2"})
                    Push_Scripted_Line(line);
            EXPECT_EQ(Run(stem, false), pdf ? 1 : 0);
            Release_Program_State();
            const std::string title = pdf ? "PDF der Liste" : "Schreibfehler";
            std::vector<std::string> lines;
            bool in_box = false;
            for (const std::string &call : Platform_Calls()) {
                if (call.rfind("Set_Message_Title(", 0) == 0) {
                    if (in_box)
                        break;
                    in_box = call == "Set_Message_Title(\"" + title + "\")";
                } else if (in_box && call.rfind("Fill_Message(\"", 0) == 0) {
                    lines.push_back(call.substr(14, call.size() - 16));
                }
            }
            const bool sketch = std::string(suffix) == "0001.SPF";
            std::vector<std::string> expected = {
                pdf      ? "Die PDF-Datei der Liste kann nicht geschrieben werden:"
                : sketch ? "Die Skizzendatei kann nicht geschrieben werden:"
                         : "Die Ausgabeliste kann nicht geschrieben werden:",
                link, "ein Verweis auf " + target + ", eine Datei anderer Art"};
            if (sketch)
                expected.push_back("Die Liste wird nicht geschrieben.");
            if (!pdf)
                expected.push_back("Die Eingabedaten sind gespeichert.");
            EXPECT_EQ(lines, expected);
            EXPECT_TRUE(test_files::Read_File(target) == bytes);
            struct stat st;
            ASSERT_EQ(lstat(link.c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode));
            remove(link.c_str());
        }
    }
}

// A folder's link on the list's way, swapped when the first working file of the list's name is
// made: the list's name leads through sub (a link to lists/, an earlier list there), and sub
// becomes a link to texts/, where the user's notes lie under the list's name. "speichern und
// beenden", and "Vorschau" then "beenden ohne zu speichern", write (or hold and put back) the
// list in the folder judged; the notes keep every byte and nothing is left beside them.
TEST_F(Example_Window, FolderLinkSwappedWhenTheListIsMadeLeadsNoWriteElsewhere) {
    const std::string stem = Copy("ih-column-joint", "POS1");
    const std::string lists = directory.File("lists"), texts = directory.File("texts");
    const std::string earlier = "#OLI reserveSpaceCM 6.00\nold list\n", notes = "my notes\n";
    ASSERT_EQ(mkdir(lists.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(texts.c_str(), 0755), 0);
    const std::vector<const char *> view_and_leave = {"click 815 27", "click 994 27", "20",
                                                      "click 436 400", "2"};
    struct Case {
        const char *what;
        std::vector<const char *> lines;
        int at; // the working file of the list's name made at the swap: first, second
        bool saved;
        int status;
        std::vector<std::string> box; // the lines of the box "Schreibfehler", if any
    } cases[] = {
        {"speichern und beenden", {"click 994 27", "2"}, 1, true, 1, {}},
        // Its bytes held before the list: the list's own save, after the swap, is judged anew
        // and refused (the name leads to the notes now); the held list goes back into lists/.
        {"Vorschau, held, beenden ohne zu speichern",
         view_and_leave,
         1,
         false,
         0,
         {"Die Ausgabeliste kann nicht geschrieben werden:", stem + "_01.OLI",
          "ein Verweis auf " + directory.File("sub/POS1_01.OLI") + ", eine Datei anderer Art"}},
        {"Vorschau, the list made, beenden ohne zu speichern", view_and_leave, 2, false, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_files::Write_File(lists + "/POS1_01.OLI", earlier);
        test_files::Write_File(texts + "/POS1_01.OLI", notes);
        remove(directory.File("sub").c_str());
        ASSERT_EQ(symlink("lists", directory.File("sub").c_str()), 0);
        remove((stem + "_01.OLI").c_str());
        ASSERT_EQ(symlink("sub/POS1_01.OLI", (stem + "_01.OLI").c_str()), 0);
        Reset_Platform_State();
        Reset_Program_State();
        for (const char *line : c.lines)
            Push_Scripted_Line(line);
        bool swapped = false;
        int made = 0;
        const char *const making = "make working file .POS1_01.OLI.stahl-save-";
        std::function<void()> swap;
        swap = [&] {
            if (++made < c.at) {
                Hook_Next_Platform_Call(making, swap);
                return;
            }
            const std::string next = directory.File("sub.next");
            swapped = symlink("texts", next.c_str()) == 0 &&
                      rename(next.c_str(), directory.File("sub").c_str()) == 0;
        };
        Hook_Next_Platform_Call(making, swap);
        EXPECT_EQ(Run(stem, false), c.status);
        Release_Program_State();
        EXPECT_TRUE(swapped);
        std::vector<std::string> box;
        bool in_box = false;
        for (const std::string &call : Platform_Calls()) {
            if (call.rfind("Set_Message_Title(", 0) == 0)
                in_box = call == "Set_Message_Title(\"Schreibfehler\")";
            else if (in_box && call.rfind("Fill_Message(\"", 0) == 0)
                box.push_back(call.substr(14, call.size() - 16));
        }
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(test_files::Read_File(texts + "/POS1_01.OLI"), notes);
        std::vector<std::string> there;
        if (DIR *d = opendir(texts.c_str())) {
            while (dirent *e = readdir(d))
                if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
                    there.push_back(e->d_name);
            closedir(d);
        }
        EXPECT_EQ(there, std::vector<std::string>{"POS1_01.OLI"});
        const std::string list = test_files::Read_File(lists + "/POS1_01.OLI");
        if (c.saved) {
            EXPECT_NE(list.find("#CONTENTS"), std::string::npos);
        } else {
            EXPECT_EQ(list, earlier);
        }
    }
}

// A damaged input file whose copy cannot be made when it is read (the copy's flush to disk
// fails): the box says why, in German, and that the save tries again. "speichern und
// beenden" then makes the copy, names it in a box of its own, and only then replaces the file.
TEST_F(Example_Window, CopyMadeAtTheSaveIsNamed) {
    std::string stem = Copy("ih-column-joint", "POS1");
    const std::string damaged = "\x01\x7F garbage \xFF\xFE\n";
    test_files::Write_File(stem + "_01.INP", damaged);
    const std::string script = directory.File("save.events");
    test_files::Write_File(script, "# Ende, speichern und beenden\nclick 994 27\n2\n");
    setenv("YRD_EVENT_SCRIPT", script.c_str(), 1);
    Reset_Safe_Save();
    Set_Safe_Save_Fault(SAFE_SAVE_SYNC, 1);
    ASSERT_EQ(Run(stem, false), 1);
    Reset_Safe_Save();
    std::vector<std::string> lines;
    for (const std::string &call : Platform_Calls())
        if (call.rfind("Fill_Message(\"", 0) == 0 || call.rfind("Set_Message_Title(\"", 0) == 0)
            lines.push_back(call.substr(call.find('"') + 1, call.size() - call.find('"') - 3));
    const std::vector<std::string> expected = {
        "Lesefehler",
        "Die Eingabedaten können nicht gelesen werden!",
        "POS1_01.INP: beschädigt in Zeile 1",
        "Der Datenzustand wird auf",
        "voreingestellte Werte gesetzt!",
        "Die Datei kann nicht gesichert werden (Ein-/Ausgabefehler).",
        "Beim Speichern wird sie erneut gesichert und nur",
        "dann ersetzt; sonst bleibt sie unverändert.",
        "Eingabedatei gesichert",
        "Der Inhalt der unlesbaren Eingabedatei ist gesichert als",
        "POS1_01.INP.damaged",
    };
    auto first = std::find(lines.begin(), lines.end(), "Lesefehler");
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(std::vector<std::string>(first, first + std::min<long>(expected.size(),
                                                                    lines.end() - first)),
              expected);
    EXPECT_EQ(test_files::Read_File(directory.File("POS1_01.INP.damaged")), damaged);
    EXPECT_NE(test_files::Read_File(stem + "_01.INP").find("ACTIV_NADNAME"), std::string::npos);
}

// Visiting the pages and saving keeps the input as it was (but for the annex section the
// save writes) and writes the list a refresh of the saved file writes.
TEST_F(Example_Window, SavedColumnJointListsAsItsRefresh) {
    std::string stem = Copy("ih-column-joint", "POS1");
    std::string shipped = test_files::Read_File(stem + "_01.INP");
    for (int event : {10002, 10004, 10005, 10001})
        Push_Scripted_Event(event);
    Push_Scripted_Line("click 994 27");
    Push_Scripted_Event(2);
    ASSERT_EQ(Run(stem, false), 1);
    std::string saved = test_files::Read_File(stem + "_01.INP");
    EXPECT_EQ(saved, shipped);
    std::string list = test_files::Read_File(stem + "_01.OLI");
    Release_Program_State();
    Reset_Program_State();
    Refresh_Mode = 1;
    ASSERT_EQ(Run(stem, true), 1);
    EXPECT_EQ(test_files::Read_File(stem + "_01.OLI"), list);
    EXPECT_EQ(test_files::Read_File(stem + "_01.INP"), saved);
}

} // namespace

namespace {

// The fourth combination typed on page 4 reaches page 5, the saved input file and the list;
// a refresh of the saved file writes the same list.
TEST_F(Example_Window, FourthCombinationRoundTrip) {
    std::string stem = Copy("ih-column-joint", "POS1");
    Push_Scripted_Event(10004);
    for (const char *line : {"click 44 297", "wait 0", "click 100 297", "wait 0", "type 120",
                             "key Tab", "type 45", "key Tab", "type LK4", "key Enter"})
        Push_Scripted_Line(line);
    Push_Scripted_Event(10005);
    // "Gesamt" lies below the first view of page 5: the wheel over the page brings it in.
    for (const char *line : {"move 500 400", "wheel -10"})
        Push_Scripted_Line(line);
    Push_Scripted_Line("click 994 27");
    Push_Scripted_Event(2);
    ASSERT_EQ(Run(stem, false), 1);
    std::string saved = test_files::Read_File(stem + "_01.INP");
    EXPECT_NE(saved.find(" 0 LK4~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
                         " 0.000000 120000000.000000 45000.000000 0.000000"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\n 2 4 0 0\n"), std::string::npos); // four combinations, kind 2
    bool shown = false;
    for (const std::string &call : Platform_Calls())
        shown |= call.find("\"Lastkombination 4\"") != std::string::npos;
    EXPECT_TRUE(shown);
    std::string list = test_files::Read_File(stem + "_01.OLI");
    EXPECT_NE(list.find("LK4"), std::string::npos);
    // Page 5's "Gesamt" (per cent, no decimals) and the list's final "max U" (three decimals).
    size_t final_result = list.rfind("Endergebnis");
    size_t at = list.find("max U = ", final_result);
    ASSERT_NE(at, std::string::npos);
    double listed = atof(list.c_str() + at + 8);
    EXPECT_GT(listed, 1.0); // 120 kNm is more than the connection carries
    // The governing fourth combination's row on page 5 (per cent, no decimals; the "Gesamt"
    // row below it lies outside the window's first view).
    std::string shown_u;
    int row_y = -1;
    for (const std::string &call : Platform_Calls()) {
        int x, y;
        char text[64];
        if (sscanf(call.c_str(), "pxText(%d, %d, \"%63[^\"]\"", &x, &y, text) != 3)
            continue;
        if (std::string(text) == "Lastkombination 4")
            row_y = y;
        else if (y == row_y && strchr(text, '%'))
            shown_u = text;
    }
    EXPECT_NE(list.find("Maximale Ausnutzung [Lk 4]"), std::string::npos);
    EXPECT_EQ(atoi(shown_u.c_str()), std::lround(listed * 100)) << shown_u;
    // The "Gesamt" row, drawn once the wheel scrolled it into view, against the list's
    // "Maximale Ausnutzung" (three decimals).
    size_t maximum = list.find("Maximale Ausnutzung", final_result);
    ASSERT_NE(maximum, std::string::npos);
    size_t equals = list.find("max U = ", maximum);
    ASSERT_NE(equals, std::string::npos);
    double list_maximum = atof(list.c_str() + equals + 8);
    std::string shown_total;
    int total_y = -1;
    for (const std::string &call : Platform_Calls()) {
        int x, y;
        char text[64];
        if (sscanf(call.c_str(), "pxText(%d, %d, \"%63[^\"]\"", &x, &y, text) != 3)
            continue;
        if (std::string(text) == "Gesamt")
            total_y = y;
        else if (y == total_y && strchr(text, '%'))
            shown_total = text;
    }
    ASSERT_FALSE(shown_total.empty()) << "page 5's \"Gesamt\" was never drawn";
    EXPECT_EQ(atoi(shown_total.c_str()), std::lround(list_maximum * 100))
        << shown_total << " / " << list_maximum;

    Release_Program_State();
    Reset_Program_State();
    Refresh_Mode = 1;
    ASSERT_EQ(Run(stem, true), 1);
    EXPECT_EQ(test_files::Read_File(stem + "_01.OLI"), list);
}

} // namespace

namespace {

// Page 2 of the resistances example shows the list's final values, each as its own rounding
// gives them; the beam's section resistance is that of IPE300 in S235 (W_pl,y 628.4 cm3 from
// the published tables: 147.7 kNm), within the shipped tables' rounding.
TEST_F(Example_Window, ResistancesOnPage2AsInTheList) {
    std::string stem = Copy("ih-resistances", "POS3");
    Push_Scripted_Event(10002);
    Push_Scripted_Line("click 994 27");
    Push_Scripted_Event(2);
    ASSERT_EQ(Run(stem, false), 1);
    // The page's row of the catalogue entry: the texts drawn at its height, left to right.
    std::vector<double> page;
    int row_y = -1;
    for (const std::string &call : Platform_Calls()) {
        int x, y;
        char text[64];
        if (sscanf(call.c_str(), "pxText(%d, %d, \"%63[^\"]\"", &x, &y, text) != 3)
            continue;
        if (std::string(text) == " 433")
            row_y = y, page.clear();
        else if (y == row_y && x > 300)
            page.push_back(atof(text));
    }
    ASSERT_EQ(page.size(), 5u);
    std::string list = test_files::Read_File(stem + "_01.OLI");
    size_t final_result = list.rfind("Endergebnis");
    ASSERT_NE(final_result, std::string::npos);
    struct Value {
        const char *symbol;
        double step; // the list's rounding
    } values[] = {{"j,ini", 0.1}, {"j1,Rd", 0.1}, {"j2,Rd", 0.1}, {"j,Rd", 0.1}, {"c,Rd", 0.1}};
    for (size_t i = 0; i < 5; ++i) {
        size_t at = list.find(values[i].symbol, final_result);
        ASSERT_NE(at, std::string::npos) << values[i].symbol;
        at = list.find("= ", at);
        double listed = atof(list.c_str() + at + 2);
        EXPECT_NEAR(std::round(page[i] / values[i].step) * values[i].step, listed, 1e-9)
            << values[i].symbol;
    }
    EXPECT_GE(page[4], 147.7 * 0.95);
    EXPECT_LE(page[4], 147.7 * 1.005);
}

} // namespace

namespace {

// A change of the national annex on page 2 recomputes at once: page 2 shows the section
// resistance of the new set, M_c,Rd = W_pl,y f_y / gamma_M0 with gamma_M0 1.10 in place of
// the German 1.00.
TEST_F(Example_Window, AnnexChangeOnPage2Recomputes) {
    Reset_NAD_State();
    ASSERT_TRUE(test_files::Make_Directories(directory.File("NADS")));
    // The recommended set with gamma_M0 1.10, gamma_M1 1.10.
    std::string set =
        test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/Standard.NAD");
    set.replace(set.find(" 19 \xAE" "EC-Standardparameter\xAF 0"), 28,
                " 5 \xAE" "Eigener Satz\xAF 0");
    set.replace(set.find(" 4 1.000000 1.000000 1.250000"), 29, " 4 1.10 1.10 1.25");
    test_files::Write_File(directory.File("NADS/1.NAD"), set);
    std::string stem = Copy("ih-resistances", "POS3");
    Push_Scripted_Event(10002);
    // "nationaler Anhang zum EC", the user's set (third in the list) and OK.
    Push_Scripted_Line("click 714 27");
    Push_Scripted_Line("click 430 356");
    Push_Scripted_Event(2);
    Push_Scripted_Line("click 994 27");
    Push_Scripted_Event(1); // finish broken off: the page is built once more
    Push_Scripted_Line("click 994 27");
    Push_Scripted_Event(20);
    Push_Scripted_Line("click 436 400");
    Push_Scripted_Event(2);
    ASSERT_EQ(Run(stem, false), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Eigener Satz");
    // The rows of entry 433 on page 2 (five values right of the selection), each build.
    std::vector<std::vector<double>> rows;
    int row_y = -1;
    for (const std::string &call : Platform_Calls()) {
        int x, y;
        char text[64];
        if (sscanf(call.c_str(), "pxText(%d, %d, \"%63[^\"]\"", &x, &y, text) != 3)
            continue;
        if (std::string(text) == " 433")
            row_y = y, rows.emplace_back();
        else if (y == row_y && x > 300)
            rows.back().push_back(atof(text));
    }
    std::vector<double> shown; // M_c,Rd
    for (const std::vector<double> &row : rows)
        if (row.size() == 5)
            shown.push_back(row[4]);
    Reset_NAD_State();
    ASSERT_GE(shown.size(), 2u);
    // Before: gamma_M0 = 1.00 (within the shipped tables' rounding, as on page 2 above);
    // after: the same section over 1.10.
    EXPECT_GE(shown.front(), 147.7 * 0.95);
    EXPECT_LE(shown.front(), 147.7 * 1.005);
    EXPECT_NEAR(shown.back(), shown.front() / 1.10, 0.1);
}

} // namespace

namespace {

// The beam splice opened in the window with gamma_M0 = 0 in the German set: a box says when
// the position's set is activated that it is not used, choosing it again in the selection
// sheet (Cancel) says nothing more, and the list saved at the end says it beside its verdict.
TEST_F(Example_Window, DamagedAnnexSetIsToldInABoxWhenActivated) {
    const std::string data = frame_test::Data_With_German_Set(
        directory, {{" 4 1.000000 1.100000 1.250000", " 4 0 1.100000 1.250000"}});
    setenv("DATA", data.c_str(), 1);
    Reset_NAD_State();
    std::string stem = Copy("beam-splice", "POS2");
    Push_Scripted_Line("click 714 27"); // "nationaler Anhang zum EC": the selection sheet
    Push_Scripted_Event(3);             // Cancel: the chosen set is activated once more
    Push_Scripted_Line("click 994 27");
    Push_Scripted_Event(2);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Run(stem, false), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    bool sheet = false;
    for (const std::string &call : Platform_Calls())
        sheet |= call.rfind("Edit_Prop_Sheet(", 0) == 0 &&
                 call.find("Nationale Anwendungsdokumente") != std::string::npos;
    EXPECT_TRUE(sheet);
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1) << err;
    EXPECT_EQ(Last_Platform_Call("Set_Message_Title"),
              "Set_Message_Title(\"Nationaler Anhang nicht verwendet\")");
    const std::string list = test_files::Read_File(stem + "_01.OLI");
    const std::string note = "Der NA Deutschland wurde nicht verwendet: die Datei " + data +
                             "/NAD/Deutschland.NAD ist beschädigt";
    const size_t final_result = list.rfind("Endergebnis");
    ASSERT_NE(final_result, std::string::npos);
    EXPECT_NE(list.find(note, final_result), std::string::npos) << list.substr(final_result);
}

} // namespace

namespace {

// "Vorschau" holds a copy of the position's files in their folder before the list; where no
// file can be made there (the folder not writable: the making fails as it would), the box
// names the folder and why, not the input file alone, and no list is written.
TEST_F(Example_Window, FolderWhereNoCopyCanBeMadeIsNamed) {
    const std::string stem = Copy("ih-column-joint", "POS1");
    const std::string shipped = test_files::Read_File(stem + "_01.INP");
    Reset_Platform_State();
    Reset_Program_State();
    for (const char *line : {"click 815 27", "click 994 27", "20", "click 436 400", "2"})
        Push_Scripted_Line(line);
    Fail_Next_Platform_Calls("make working file", 1);
    EXPECT_EQ(Run(stem, false), 0);
    Release_Program_State();
    std::vector<std::string> lines;
    bool in_box = false;
    for (const std::string &call : Platform_Calls()) {
        if (call.rfind("Set_Message_Title(", 0) == 0) {
            if (in_box)
                break;
            in_box = call == "Set_Message_Title(\"Schreibfehler\")";
        } else if (in_box && call.rfind("Fill_Message(\"", 0) == 0) {
            lines.push_back(call.substr(14, call.size() - 16));
        }
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Die Datei kann vor der neuen Liste nicht gesichert werden:", stem + "_01.INP",
                  "Im Ordner kann keine Datei angelegt werden:", directory.Path(),
                  "keine Berechtigung", "Die Liste wird nicht geschrieben."}));
    EXPECT_EQ(access((stem + "_01.OLI").c_str(), F_OK), -1);
    EXPECT_TRUE(test_files::Read_File(stem + "_01.INP") == shipped);
}

// "speichern und beenden" where the list's name is a link to a checked list the user keeps in
// another folder: the list is written into it, as the rule for links has it, and a box says
// so, naming the file written.
TEST_F(Example_Window, ListThroughALinkOutOfTheFolderIsSaid) {
    const std::string stem = Copy("ih-column-joint", "POS1");
    ASSERT_EQ(mkdir(directory.File("kept").c_str(), 0755), 0);
    char real[PATH_MAX];
    ASSERT_NE(realpath(directory.File("kept").c_str(), real), nullptr);
    const std::string checked = std::string(real) + "/POS1_01_geprüft.OLI";
    test_files::Write_File(checked, "#OLI reserveSpaceCM 6.00\nchecked\n");
    ASSERT_EQ(symlink(checked.c_str(), (stem + "_01.OLI").c_str()), 0);
    Reset_Platform_State();
    Reset_Program_State();
    for (const char *line : {"click 994 27", "2"})
        Push_Scripted_Line(line);
    EXPECT_EQ(Run(stem, false), 1);
    Release_Program_State();
    std::vector<std::string> lines;
    bool in_box = false;
    for (const std::string &call : Platform_Calls()) {
        if (call.rfind("Set_Message_Title(", 0) == 0)
            in_box = call == "Set_Message_Title(\"Ausgabe über Verweis\")";
        else if (in_box && call.rfind("Fill_Message(\"", 0) == 0)
            lines.push_back(call.substr(14, call.size() - 16));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Die Datei ist ein Verweis auf eine Datei außerhalb des Ordners",
                         "der Position;", "geschrieben ist die Datei, auf die sie verweist:",
                         stem + "_01.OLI", "-> " + checked}));
    EXPECT_NE(test_files::Read_File(checked).find("#CONTENTS"), std::string::npos);
}

} // namespace
