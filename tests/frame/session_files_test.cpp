// The files beside the position after a run in the window (headless, by an event script) and
// after a refresh: a list, sketch file and PDF written from edits the user then threw away are
// put back as the saved position had them, and a PDF beside the list is laid out again with
// each list, so that it never shows an older design than the list.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>

#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/files.h"
#include "platform/list_pdf.h"
#include "platform/safe_save.h"
#include "tests/frame/program_process.h"

namespace {

// Page 4, M of the first combination -85.4 to -80; page 5.
const char Edit_Moment[] = "10004\nwait 0\nclick 100 231\nwait 0\ntype -80\nkey Enter\nwait 0\n"
                           "10005\nwait 0\n";
const char Click_View[] = "click 815 27\nwait 0\n";
const char Click_Print[] = "click 860 27\nwait 0\n";
// "Ende": "speichern und beenden" (the dialog's first choice), "beenden ohne zu speichern".
const char Save_And_End[] = "click 994 27\nwait 0\nkey Enter\n";
const char End_Without_Saving[] = "click 994 27\nwait 0\nkey Down\nkey Enter\n";
// The script used up, the window is closed; its question answered "Ja".
const char Closed[] = "ja\n";

const char *const Suffixes[] = {"_01.INP", "_01.OLI", "0001.SPF", "_01.pdf"};

class Session_Files : public program_process::Program_Process {
  protected:
    void SetUp() override {
        Program_Process::SetUp();
        Copy("stahl_ec3_layout.so", 0);
    }
    std::string File(const char *suffix) const { return work + "/POS1" + suffix; }
    // The position's files by suffix; a missing file is absent from the map.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const char *suffix : Suffixes)
            if (Exists(File(suffix)))
                files[suffix] = test_files::Read_File(File(suffix));
        return files;
    }
    // The working files of saves left in the position's folder.
    std::vector<std::string> Working_Files() const {
        std::vector<std::string> found;
        if (DIR *d = opendir(work.c_str())) {
            while (dirent *e = readdir(d))
                if (std::string(e->d_name).find(".stahl-save-") != std::string::npos)
                    found.push_back(e->d_name);
            closedir(d);
        }
        return found;
    }
    // The copies, marks and records of held files left in the position's folder.
    std::vector<std::string> Held_Files() const {
        std::vector<std::string> found;
        if (DIR *d = opendir(work.c_str())) {
            while (dirent *e = readdir(d))
                for (const char *tag : {".stahl-held-", ".stahl-none-", ".stahl-owner-",
                                        ".stahl-noowner-", ".stahl-unlisted-"})
                    if (std::string(e->d_name).find(tag) != std::string::npos)
                        found.push_back(e->d_name);
            closedir(d);
        }
        return found;
    }
    int Window(const std::string &events) {
        const std::string script = directory.File("run.events");
        test_files::Write_File(script, events);
        return Run({}, {"YRD_GUI=headless", "YRD_EVENT_SCRIPT=" + script});
    }
    int Refresh(bool with_pdf) {
        std::vector<std::string> variables = {"YRD_GUI=headless"};
        if (with_pdf)
            variables.push_back("STAHL_LIST_PDF=1");
        return Run({"-refresh"}, variables);
    }
    // A refresh (refresh) or a window left without saving, which says nothing: no line on
    // standard error, no box of a killed session or of the list.
    void Run_Saying_Nothing(bool refresh) {
        const std::string log_file = directory.File("log.txt");
        remove(log_file.c_str());
        if (refresh) {
            ASSERT_EQ(Refresh(false), 1) << Stderr();
            EXPECT_EQ(Stderr().find("stahl_ec3:"), std::string::npos) << Stderr();
        } else {
            ASSERT_EQ(Window(End_Without_Saving), 0) << Stderr();
            const std::string log = test_files::Read_File(log_file);
            EXPECT_EQ(log.find("MESSAGE Abgebrochene Sitzung"), std::string::npos) << log;
            EXPECT_EQ(log.find("MESSAGE Ausgabeliste"), std::string::npos) << log;
        }
    }
    // The list laid out anew here, to compare the PDF beside it with.
    std::string Layout_Of_The_List() {
        const std::string pdf = directory.File("fresh.pdf");
        std::string written, error;
        EXPECT_EQ(Write_List_Pdf(File("_01.OLI").c_str(), pdf.c_str(), &written, &error), 0)
            << error;
        return test_files::Read_File(pdf);
    }
};

// A PDF without its dates, which alone differ between two layouts of the same list.
std::string Without_Dates(const std::string &pdf) {
    static const std::regex date("/(CreationDate|ModDate) *\\([^)]*\\)");
    return std::regex_replace(pdf, date, "");
}

// The moment edited on page 4, the list written for "Vorschau" or "drucken", then the window
// left without saving, by the finish dialog or by closing the window (the script used up, the
// close question answered "Ja"): the input file, the list, the sketch file and the PDF are
// byte for byte those from before the session; those the session made where none lay are gone.
// No working file stays.
TEST_F(Session_Files, LeavingWithoutSavingPutsTheSavedPositionsFilesBack) {
    struct Case {
        const char *what;
        bool listed_before;
        const char *command;
        const char *end;
    } cases[] = {
        {"listed, Vorschau, finish", true, Click_View, End_Without_Saving},
        {"listed, drucken, closed", true, Click_Print, Closed},
        {"not listed, drucken, finish", false, Click_Print, End_Without_Saving},
        {"not listed, Vorschau, closed", false, Click_View, Closed},
    };
    const std::string shipped = test_files::Read_File(File("_01.INP"));
    for (const Case &c : cases) {
        for (const char *suffix : Suffixes)
            remove(File(suffix).c_str());
        test_files::Write_File(File("_01.INP"), shipped);
        if (c.listed_before) {
            ASSERT_EQ(Refresh(true), 1) << Stderr();
        }
        const std::map<std::string, std::string> before = Files();
        ASSERT_EQ(before.size(), c.listed_before ? 4u : 1u) << c.what;

        ASSERT_EQ(Window(std::string(Edit_Moment) + c.command + c.end), 0) << c.what << Stderr();
        const std::map<std::string, std::string> after = Files();
        EXPECT_EQ(after.size(), before.size()) << c.what;
        for (const auto &[suffix, bytes] : before) {
            auto found = after.find(suffix);
            ASSERT_NE(found, after.end()) << c.what << ": " << suffix;
            EXPECT_TRUE(found->second == bytes) << c.what << ": " << suffix << " changed";
        }
        EXPECT_EQ(Working_Files(), std::vector<std::string>()) << c.what;
    }
}

// "speichern und beenden" after an edit: the PDF beside the list is that of the new list, not
// the older design's; "drucken" before it changes nothing about that.
TEST_F(Session_Files, SavingLaysThePdfBesideTheListOutAgain) {
    for (const char *command : {"", Click_Print}) {
        for (const char *suffix : Suffixes)
            remove(File(suffix).c_str());
        test_files::Write_File(
            File("_01.INP"),
            test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                  "/examples/ih-column-joint/POS1_01.INP"));
        ASSERT_EQ(Refresh(true), 1) << Stderr();
        const std::string old_list = test_files::Read_File(File("_01.OLI"));
        const std::string old_pdf = test_files::Read_File(File("_01.pdf"));
        ASSERT_EQ(Window(std::string(Edit_Moment) + command + Save_And_End), 1) << Stderr();
        EXPECT_TRUE(test_files::Read_File(File("_01.OLI")) != old_list) << command;
        const std::string pdf = test_files::Read_File(File("_01.pdf"));
        EXPECT_TRUE(Without_Dates(pdf) != Without_Dates(old_pdf)) << command;
        EXPECT_TRUE(Without_Dates(pdf) == Without_Dates(Layout_Of_The_List())) << command;
    }
}

// A refresh without STAHL_LIST_PDF where a PDF lies beside the list lays it out again; where
// the layout module cannot (cut short here), the older PDF stays and one line says so. Without
// a PDF beside the list it writes none.
TEST_F(Session_Files, RefreshLaysThePdfBesideTheListOutAgain) {
    ASSERT_EQ(Refresh(true), 1) << Stderr();
    const std::string old_pdf = test_files::Read_File(File("_01.pdf"));
    const std::string old_list = test_files::Read_File(File("_01.OLI"));
    // The first combination's moment -85.4 to -80, in every table of the file.
    std::string input = test_files::Read_File(File("_01.INP"));
    const std::string moment = " -85400000.000000 ";
    int replaced = 0;
    for (size_t at; (at = input.find(moment)) != std::string::npos; replaced++)
        input.replace(at, moment.size(), " -80000000.000000 ");
    ASSERT_GT(replaced, 0);
    test_files::Write_File(File("_01.INP"), input);

    Copy("stahl_ec3_layout.so", 1);
    ASSERT_EQ(Refresh(false), 1) << Stderr();
    EXPECT_TRUE(test_files::Read_File(File("_01.OLI")) != old_list);
    EXPECT_TRUE(test_files::Read_File(File("_01.pdf")) == old_pdf);
    const std::string err = Stderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("stahl_ec3: the PDF " + File("_01.pdf") + " is older than the list " +
                            File("_01.OLI") + " beside it: ",
                        0),
              0u)
        << err;

    Copy("stahl_ec3_layout.so", 0);
    ASSERT_EQ(Refresh(false), 1) << Stderr();
    // Nothing said (a sanitizer build adds its own report of suppressed leaks).
    EXPECT_EQ(Stderr().find("stahl_ec3:"), std::string::npos) << Stderr();
    const std::string pdf = test_files::Read_File(File("_01.pdf"));
    EXPECT_TRUE(Without_Dates(pdf) != Without_Dates(old_pdf));
    EXPECT_TRUE(Without_Dates(pdf) == Without_Dates(Layout_Of_The_List()));

    remove(File("_01.pdf").c_str());
    ASSERT_EQ(Refresh(false), 1) << Stderr();
    EXPECT_FALSE(Exists(File("_01.pdf")));
}

// "speichern und beenden" where the layout module cannot lay the PDF out: the list is saved,
// the older PDF stays, and a box says that it is older than the list.
TEST_F(Session_Files, SavingTellsAPdfThatCannotBeLaidOutAgain) {
    ASSERT_EQ(Refresh(true), 1) << Stderr();
    const std::string old_pdf = test_files::Read_File(File("_01.pdf"));
    Copy("stahl_ec3_layout.so", 1);
    ASSERT_EQ(Window(std::string(Edit_Moment) + Save_And_End), 1) << Stderr();
    EXPECT_TRUE(test_files::Read_File(File("_01.pdf")) == old_pdf);
    const std::string log = test_files::Read_File(directory.File("log.txt"));
    EXPECT_NE(log.find("| Die PDF-Datei neben der Liste ist älter als die Liste:\n| " +
                       File("_01.pdf") + "\n"),
              std::string::npos)
        << log;
}

// A FIFO in the place of the PDF or of the list, or a device (the null device, made where the
// test may) in the list's, at "speichern und beenden": it holds no older PDF and no old list,
// and no box says so; where the list is not written, the files beside the saved input are
// named, each as the earlier one it is, on leaving. A list written into a device is no list
// file a PDF could be older than.
TEST_F(Session_Files, FifoOrDeviceAtTheListOrPdfIsNoOlderFile) {
    struct Case {
        const char *what;
        const char *node; // suffix of the file a node takes the place of
        bool device;      // a character device, else a FIFO
        std::string events;
        int status;
        std::string box; // a box of the log, whole; "" for none but the list's
    } cases[] = {
        {"a FIFO at the PDF", "_01.pdf", false, std::string(Edit_Moment) + Save_And_End, 1,
         "MESSAGE PDF der Liste\n| Die PDF-Datei der Liste kann nicht geschrieben werden:\n| " +
             File("_01.pdf") + "\n"},
        {"a FIFO at the list", "_01.OLI", false,
         std::string(Edit_Moment) + Save_And_End + End_Without_Saving, 0,
         "MESSAGE Ausgabeliste\n"
         "| Die Liste der gespeicherten Eingabedatei ist nicht geschrieben.\n"
         "| Die Dateien\n| " +
             File("0001.SPF") + "\n| " + File("_01.pdf") +
             "\n| sind die einer früheren Fassung.\n"
             "| Sie werden beim nächsten Speichern der Position geschrieben.\n= OK\n"},
        {"a device at the list", "_01.OLI", true, std::string(Edit_Moment) + Save_And_End, 1,
         ""},
    };
    const std::string shipped = test_files::Read_File(File("_01.INP"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *suffix : Suffixes)
            remove(File(suffix).c_str());
        test_files::Write_File(File("_01.INP"), shipped);
        ASSERT_EQ(Refresh(true), 1) << Stderr();
        const std::string node = File(c.node);
        ASSERT_EQ(remove(node.c_str()), 0);
        if (c.device && mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            test_files::Write_File(node, "list\n");
            continue; // no right to make a device here
        }
        if (!c.device) {
            ASSERT_EQ(mkfifo(node.c_str(), 0644), 0);
        }
        const std::string log_file = directory.File("log.txt");
        remove(log_file.c_str());
        EXPECT_EQ(Window(c.events), c.status) << Stderr();
        const std::string log = test_files::Read_File(log_file);
        if (!c.box.empty()) {
            EXPECT_NE(log.find(c.box), std::string::npos) << log;
        }
        if (c.device) {
            EXPECT_EQ(log.find("MESSAGE PDF der Liste"), std::string::npos) << log;
        }
        EXPECT_EQ(log.find("älter als die Liste"), std::string::npos) << log;
        EXPECT_EQ(log.find("Die bisherige Ausgabeliste bleibt unverändert."), std::string::npos)
            << log;
        struct stat st;
        ASSERT_EQ(lstat(node.c_str(), &st), 0);
        EXPECT_TRUE(c.device ? S_ISCHR(st.st_mode) : S_ISFIFO(st.st_mode));
        remove(node.c_str());
    }
}

// "speichern und beenden" with nothing edited writes the input file with the bytes it held;
// where the list then cannot be written (a FIFO at the sketch file's or the list's name, a
// read-only list), the files beside the input are still what they were to it: leaving without
// saving says nothing of an earlier version, and the input, the list, the sketch file and the
// PDF stay byte for byte.
TEST_F(Session_Files, UneditedSaveWhoseListFailsNamesNoEarlierFiles) {
    struct Case {
        const char *what;
        const char *node; // suffix of the file that cannot be written
        bool fifo;        // a FIFO in its place, else the file read-only
    } cases[] = {
        {"a FIFO at the sketch file", "0001.SPF", true},
        {"a FIFO at the list", "_01.OLI", true},
        {"a read-only list", "_01.OLI", false},
    };
    // The regular files of the position (a FIFO is not read).
    auto regular_files = [&]() {
        std::map<std::string, std::string> files;
        for (const char *suffix : Suffixes) {
            struct stat st;
            if (lstat(File(suffix).c_str(), &st) == 0 && S_ISREG(st.st_mode))
                files[suffix] = test_files::Read_File(File(suffix));
        }
        return files;
    };
    const std::string shipped = test_files::Read_File(File("_01.INP"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *suffix : Suffixes)
            remove(File(suffix).c_str());
        test_files::Write_File(File("_01.INP"), shipped);
        ASSERT_EQ(Refresh(true), 1) << Stderr();
        const std::string node = File(c.node);
        if (c.fifo) {
            ASSERT_EQ(remove(node.c_str()), 0);
            ASSERT_EQ(mkfifo(node.c_str(), 0644), 0);
        } else {
            ASSERT_EQ(chmod(node.c_str(), 0444), 0);
        }
        const std::map<std::string, std::string> before = regular_files();
        ASSERT_EQ(before.size(), c.fifo ? 3u : 4u);
        const std::string log_file = directory.File("log.txt");
        remove(log_file.c_str());
        EXPECT_EQ(Window(std::string(Save_And_End) + End_Without_Saving), 0) << Stderr();
        const std::string log = test_files::Read_File(log_file);
        const std::string failed = std::string(c.node) == "0001.SPF"
                                       ? "Die Skizzendatei kann nicht geschrieben werden:"
                                       : "Die Ausgabeliste kann nicht geschrieben werden:";
        EXPECT_NE(log.find("MESSAGE Schreibfehler\n| " + failed + "\n| " + node + "\n"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("| Die Eingabedaten sind gespeichert.\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("MESSAGE Ausgabeliste"), std::string::npos) << log;
        EXPECT_EQ(log.find("früheren Fassung"), std::string::npos) << log;
        EXPECT_TRUE(regular_files() == before);
        EXPECT_EQ(Held_Files(), std::vector<std::string>());
        EXPECT_EQ(Working_Files(), std::vector<std::string>());
        chmod(node.c_str(), 0644);
        remove(node.c_str());
    }
}

// The beam splice example as the position; with the type IH4.1 on an HEB 260, for which the
// catalogue has no entry, its list has no drawing.
std::string Splice_Input(bool drawn) {
    std::string input = test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                              "/examples/beam-splice/POS2_01.INP");
    const std::string built = " IPE400~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ IH2.1 M20~";
    const size_t at = input.find(built);
    EXPECT_NE(at, std::string::npos);
    if (!drawn && at != std::string::npos)
        input.replace(at, built.size(), " HEB260~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ IH4.1 M20~");
    return input;
}

// A list written without a drawing, by a refresh and by "speichern und beenden" (also after a
// "Vorschau"), takes the sketch file of the earlier design away: "plotten" would hand it on as
// the position's drawing. Leaving without saving puts it back with the list it belongs to.
TEST_F(Session_Files, ListWithoutADrawingTakesTheEarlierSketchAway) {
    struct Case {
        const char *what;
        std::string events; // "" for a refresh
        int status;
        bool sketch_after;
    } cases[] = {
        {"refresh", "", 1, false},
        {"speichern und beenden", Save_And_End, 1, false},
        {"Vorschau, speichern und beenden", std::string(Click_View) + Save_And_End, 1, false},
        {"Vorschau, beenden ohne zu speichern", std::string(Click_View) + End_Without_Saving, 0,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *suffix : Suffixes)
            remove(File(suffix).c_str());
        test_files::Write_File(File("_01.INP"), Splice_Input(true));
        ASSERT_EQ(Refresh(false), 1) << Stderr();
        const std::string sketch = test_files::Read_File(File("0001.SPF"));
        ASSERT_FALSE(sketch.empty());
        const std::string drawn_list = test_files::Read_File(File("_01.OLI"));

        test_files::Write_File(File("_01.INP"), Splice_Input(false));
        if (c.events.empty()) {
            ASSERT_EQ(Refresh(false), c.status) << Stderr();
        } else {
            ASSERT_EQ(Window(c.events), c.status) << Stderr();
        }
        EXPECT_EQ(Stderr().find("stahl_ec3:"), std::string::npos) << Stderr();
        const std::string list = test_files::Read_File(File("_01.OLI"));
        if (c.sketch_after) {
            EXPECT_TRUE(list == drawn_list);
            EXPECT_TRUE(test_files::Read_File(File("0001.SPF")) == sketch);
        } else {
            EXPECT_TRUE(list != drawn_list);
            // (The refresh's list names the catalogue's IPE400 only as what the stored
            // connection is not.)
            EXPECT_EQ(list.find("Trägerprofil IPE400"), std::string::npos);
            EXPECT_FALSE(Exists(File("0001.SPF")));
        }
        EXPECT_EQ(Working_Files(), std::vector<std::string>());
    }
}

// The sketch file's name a symbolic link to a file of the user's in another folder: the
// refresh whose list has no drawing takes the link away, the user's file stays byte for byte.
TEST_F(Session_Files, ListWithoutADrawingTakesALinkAwayNotTheFileItLeadsTo) {
    test_files::Temp_Directory users;
    const std::string file = users.File("plan.dxf");
    const std::string bytes = "the user's own drawing\n";
    test_files::Write_File(file, bytes);
    for (const char *suffix : Suffixes)
        remove(File(suffix).c_str());
    test_files::Write_File(File("_01.INP"), Splice_Input(false));
    ASSERT_EQ(symlink(file.c_str(), File("0001.SPF").c_str()), 0);
    ASSERT_EQ(Refresh(false), 1) << Stderr();
    EXPECT_EQ(Stderr().find("stahl_ec3:"), std::string::npos) << Stderr();
    EXPECT_TRUE(Exists(File("_01.OLI")));
    struct stat st;
    EXPECT_NE(lstat(File("0001.SPF").c_str(), &st), 0);
    EXPECT_EQ(test_files::Read_File(file), bytes);
    EXPECT_EQ(Working_Files(), std::vector<std::string>());
}

// The state a session killed after its "Vorschau" or "drucken" leaves: beside the saved input
// the list, sketch file and PDF of edits never saved (the column an HE240B), and the copies
// the session held of the saved position's files (a mark where it had no PDF) with the input
// they belong to. The next start, a refresh or the window, puts those back and says so in one
// line or one box; the window left without saving then leaves the saved position's files byte
// for byte. So it does after a touch of the unchanged input file. Where the input changed
// after the copies were held (the edits saved, a kill between that save and the list written
// from it), also with its time set back to before the hold, or where the record of the input
// held with them is gone, cut short or no file (a link to the input, a FIFO), nothing shows
// which input the copies belong to: they only go, the files the session wrote stay, and a box
// says so, naming them and the cause seen (the input changed, or its record gone; a record cut
// short no longer matches the input, which reads as a change), before the window shows the
// position; leaving without saving then says again that the list is not the saved input's.
// A file of the user's named like a copy of the list, older than the session's, is no copy of
// it: it is never put back, and stays as it lies in every case.
TEST_F(Session_Files, NextStartPutsBackWhatAKilledSessionHeld) {
    enum After_Hold {
        UNCHANGED,
        TOUCHED,
        SAVED_ANEW,
        SAVED_ANEW_TIME_SET_BACK,
        RECORD_DELETED,
        RECORD_CUT,
        RECORD_EMPTY,
        RECORD_OTHER_BYTES,
        RECORD_A_LINK,
        RECORD_A_FIFO
    };
    struct Case {
        const char *what;
        bool refresh;
        bool pdf_before;
        After_Hold input;
    } cases[] = {
        {"refresh", true, true, UNCHANGED},
        {"window", false, true, UNCHANGED},
        {"window, no PDF before", false, false, UNCHANGED},
        {"refresh, input touched after the hold", true, true, TOUCHED},
        {"window, input touched after the hold", false, true, TOUCHED},
        {"window, edits saved after the hold", false, true, SAVED_ANEW},
        {"window, edits saved, the time set back", false, true, SAVED_ANEW_TIME_SET_BACK},
        {"window, the input's record deleted", false, true, RECORD_DELETED},
        {"window, no PDF before, the input's record cut", false, false, RECORD_CUT},
        {"window, the input's record emptied", false, true, RECORD_EMPTY},
        {"window, the input's record of other bytes", false, true, RECORD_OTHER_BYTES},
        {"window, the input's record a link to the input", false, true, RECORD_A_LINK},
        {"window, the input's record a FIFO", false, true, RECORD_A_FIFO},
    };
    const std::string saved_input = test_files::Read_File(File("_01.INP"));
    std::string edited_input = saved_input;
    for (auto [from, to] : {std::pair<std::string, std::string>{
                                " 1 5 300.000000 11.000000 300.000000 19.000000 300.000000 "
                                "19.000000 1 27.000000 ",
                                " 1 5 240.000000 10.000000 240.000000 17.000000 240.000000 "
                                "17.000000 1 21.000000 "},
                            {" HE300B~", " HE240B~"}}) {
        const size_t at = edited_input.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        edited_input.replace(at, from.size(), to);
    }
    // The files of the edits, as the session wrote them.
    for (const char *suffix : Suffixes)
        remove(File(suffix).c_str());
    test_files::Write_File(File("_01.INP"), edited_input);
    ASSERT_EQ(Refresh(true), 1) << Stderr();
    const std::map<std::string, std::string> edited = Files();
    const char *held_suffixes[] = {"_01.OLI", "0001.SPF", "_01.pdf"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *suffix : Suffixes)
            remove(File(suffix).c_str());
        test_files::Write_File(File("_01.INP"), saved_input);
        ASSERT_EQ(Refresh(c.pdf_before), 1) << Stderr();
        const std::map<std::string, std::string> saved = Files();
        ASSERT_EQ(saved.size(), c.pdf_before ? 4u : 3u);
        ASSERT_TRUE(edited.at("_01.OLI") != saved.at("_01.OLI"));
        ASSERT_TRUE(edited.at("0001.SPF") != saved.at("0001.SPF"));

        // The session's holds, the input first, a minute ago (a file's time moves in steps
        // of a clock tick); its list of the edits, then the kill, which lets go of them.
        Safe_Save held[4];
        int existed = -1;
        ASSERT_EQ(Hold_Owner_Bytes(&held[3], File("_01.INP").c_str(), &existed), 0);
        EXPECT_EQ(existed, 1);
        for (int k = 0; k < 3; k++) {
            ASSERT_EQ(Hold_File_Bytes(&held[k], File(held_suffixes[k]).c_str(), &existed), 0);
            EXPECT_EQ(existed, k < 2 || c.pdf_before);
        }
        const time_t hold_time = time(nullptr) - 60;
        for (Safe_Save &save : held) {
            const struct timespec times[2] = {{hold_time, 0}, {hold_time, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, save.working, times, 0), 0);
        }
        const std::string notes = work + "/.POS1_01.OLI.stahl-held-Notes1";
        test_files::Write_File(notes, "MY LIST NOTES\n");
        const struct timespec notes_time[2] = {{hold_time - 600, 0}, {hold_time - 600, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, notes.c_str(), notes_time, 0), 0);
        for (const char *suffix : held_suffixes)
            test_files::Write_File(File(suffix), edited.at(suffix));
        const bool saved_anew = c.input == SAVED_ANEW || c.input == SAVED_ANEW_TIME_SET_BACK;
        if (c.input == TOUCHED) {
            ASSERT_EQ(utimensat(AT_FDCWD, File("_01.INP").c_str(), nullptr, 0), 0);
        } else if (saved_anew) {
            test_files::Write_File(File("_01.INP"), edited_input);
        }
        const bool record_spoilt = c.input >= RECORD_DELETED;
        if (c.input == UNCHANGED || c.input == SAVED_ANEW_TIME_SET_BACK || record_spoilt) {
            // Written before the hold, as a session finds it; or set back to then.
            const time_t at = hold_time - (c.input == SAVED_ANEW_TIME_SET_BACK ? 3600 : 600);
            const struct timespec times[2] = {{at, 0}, {at, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, File("_01.INP").c_str(), times, 0), 0);
        }
        for (Safe_Save &save : held)
            OS_Release_Hold(save.hold);
        // The record of the input, as a cleaner or the user may leave it.
        const std::string record = held[3].working;
        const bool record_damaged =
            c.input == RECORD_CUT || c.input == RECORD_EMPTY || c.input == RECORD_OTHER_BYTES;
        if (record_damaged) {
            ASSERT_EQ(
                truncate(record.c_str(), c.input == RECORD_CUT ? (off_t)saved_input.size() / 2 : 0),
                0);
            if (c.input == RECORD_OTHER_BYTES)
                test_files::Write_File(record, "other bytes\n");
        } else if (record_spoilt) {
            ASSERT_EQ(remove(record.c_str()), 0);
            if (c.input == RECORD_A_LINK) {
                ASSERT_EQ(symlink(File("_01.INP").c_str(), record.c_str()), 0);
            } else if (c.input == RECORD_A_FIFO) {
                ASSERT_EQ(mkfifo(record.c_str(), 0644), 0);
            }
        }
        const bool left_behind = saved_anew || record_spoilt;
        const bool record_gone = record_spoilt && !record_damaged;

        std::string put_back = File("_01.OLI") + ", " + File("0001.SPF") + ", " + File("_01.pdf");
        const std::string log_file = directory.File("log.txt");
        remove(log_file.c_str());
        if (c.refresh) {
            ASSERT_EQ(Refresh(false), 1) << Stderr();
            // Only this line (a sanitizer build adds its own report of suppressed leaks).
            const std::string err = Stderr();
            EXPECT_EQ(err.substr(0, err.find('\n') + 1),
                      "stahl_ec3: a session killed before saving had left files of edits not "
                      "saved; the saved position's are put back: " +
                          put_back + "\n");
            EXPECT_EQ(err.find("stahl_ec3:", 1), std::string::npos) << err;
            EXPECT_TRUE(Without_Dates(test_files::Read_File(File("_01.pdf"))) ==
                        Without_Dates(saved.at("_01.pdf")));
            EXPECT_TRUE(test_files::Read_File(File("_01.OLI")) == saved.at("_01.OLI"));
            EXPECT_TRUE(test_files::Read_File(File("0001.SPF")) == saved.at("0001.SPF"));
        } else {
            ASSERT_EQ(Window(End_Without_Saving), 0) << Stderr();
            const std::string log = test_files::Read_File(log_file);
            const std::string box =
                "MESSAGE Abgebrochene Sitzung\n"
                "| Eine abgebrochene Sitzung hatte Dateien nicht gespeicherter\n"
                "| Änderungen hinterlassen. Die Fassung der gespeicherten\n"
                "| Position ist zurückgelegt:\n"
                "| POS1_01.OLI\n| POS10001.SPF\n| POS1_01.pdf\n";
            const std::string left_box =
                "MESSAGE Abgebrochene Sitzung\n"
                "| Eine abgebrochene Sitzung hatte Dateien nicht gespeicherter\n"
                "| Änderungen hinterlassen. Die gesicherte Fassung ist verworfen:\n" +
                std::string(record_gone      ? "| Die Sicherung der Eingabedatei fehlt.\n"
                            : record_damaged ? "| Die Sicherung der Eingabedatei ist beschädigt.\n"
                                             : "| Die Eingabedatei ist seither geändert.\n") +
                "| Die Dateien\n"
                "| POS1_01.OLI\n| POS10001.SPF\n| POS1_01.pdf\n"
                "| sind die der nicht gespeicherten Bearbeitung.\n"
                "| Sie werden beim nächsten Speichern der Position geschrieben.\n"
                "= OK\n";
            // One box, the one that is so, and it comes first: before the position is shown.
            EXPECT_EQ(log.rfind(left_behind ? left_box : box, 0), 0u) << log;
            EXPECT_EQ(log.find("MESSAGE Abgebrochene Sitzung\n", 1), std::string::npos) << log;
            // Left without saving, the files beside the input are still not its own: said
            // again, each of them, as the session's edits.
            const std::string other_list = "MESSAGE Ausgabeliste\n"
                                           "| Die Liste der gespeicherten Eingabedatei ist "
                                           "nicht geschrieben.\n"
                                           "| Die Dateien\n"
                                           "| " +
                                           File("_01.OLI") + "\n| " + File("0001.SPF") + "\n| " +
                                           File("_01.pdf") +
                                           "\n| sind die der nicht gespeicherten Bearbeitung.\n"
                                           "| Sie werden beim nächsten Speichern der Position "
                                           "geschrieben.\n= OK\n";
            EXPECT_EQ(log.find(other_list) != std::string::npos, left_behind) << log;
            std::map<std::string, std::string> expected = left_behind ? edited : saved;
            if (record_spoilt)
                expected["_01.INP"] = saved_input;
            EXPECT_TRUE(Files() == expected);
        }
        EXPECT_EQ(Working_Files(), std::vector<std::string>());
        // A record that is no file is no record of this program's: it stays as it lies, as
        // the user's file does.
        std::vector<std::string> kept = {".POS1_01.OLI.stahl-held-Notes1"};
        if (c.input == RECORD_A_LINK || c.input == RECORD_A_FIFO)
            kept.push_back(record.substr(record.rfind('/') + 1));
        std::vector<std::string> held_files = Held_Files();
        std::sort(held_files.begin(), held_files.end());
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(held_files, kept);
        if (Exists(notes)) {
            EXPECT_EQ(test_files::Read_File(notes), "MY LIST NOTES\n");
        }
        remove(record.c_str());
        remove(notes.c_str());
    }
}

// A file of the user's named like a held copy, with no session killed and no record of the
// input beside it, is no remains of a killed window: the window and a refresh leave it as it
// lies, and no box or line speaks of a changed input.
TEST_F(Session_Files, FileNamedLikeAHeldCopyWithoutARecordStays) {
    const std::string copy = work + "/.POS1_01.OLI.stahl-held-MyCopy";
    // Beside it, files of the user's named like held copies of the other outputs: together
    // they look like a killed session's remains, but none of them holds what this program
    // holds of a sketch file or a PDF.
    const std::vector<std::pair<std::string, std::string>> others = {
        {work + "/.POS10001.SPF.stahl-held-Notes1", "notes\n"},
        {work + "/.POS1_01.pdf.stahl-none-Empty1", "not empty\n"}};
    ASSERT_EQ(Refresh(false), 1) << Stderr();
    const std::map<std::string, std::string> saved = Files();
    for (int together : {0, 1})
        for (bool refresh : {false, true}) {
            SCOPED_TRACE(std::string(refresh ? "refresh" : "window") +
                         (together ? ", with others" : ""));
            for (const auto &[path, bytes] : others)
                if (together)
                    test_files::Write_File(path, bytes);
            test_files::Write_File(copy, "my own copy\n");
            Run_Saying_Nothing(refresh);
            if (!refresh) {
                EXPECT_TRUE(Files() == saved);
            }
            // Each file as it was (the next case writes them anew).
            std::vector<std::pair<std::string, std::string>> kept = {{copy, "my own copy\n"}};
            if (together)
                kept.insert(kept.end(), others.begin(), others.end());
            std::vector<std::string> expected;
            for (const auto &[path, bytes] : kept) {
                expected.push_back(path.substr(path.rfind('/') + 1));
                EXPECT_TRUE(Exists(path)) << path;
                if (Exists(path)) {
                    EXPECT_EQ(test_files::Read_File(path), bytes);
                }
            }
            std::vector<std::string> held = Held_Files();
            std::sort(held.begin(), held.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(held, expected);
            EXPECT_TRUE(Files() == saved);
        }
}

// Copies of an earlier design's list and sketch file, as the program writes them, named as
// held copies with no record of the input, and a file of the user's named as a newer copy of
// the list: no killed session leaves that (it holds the PDF with the list and the sketch file,
// by a copy or the mark that none lay there). A refresh and the window leave every one of them
// as it lies, and no box speaks of a killed session or of files not the saved input's.
TEST_F(Session_Files, CopiesWithoutARecordBesideAUsersFileStay) {
    const std::string saved_input = test_files::Read_File(File("_01.INP"));
    std::string earlier_input = saved_input;
    const size_t at = earlier_input.find(" HE300B~");
    ASSERT_NE(at, std::string::npos);
    earlier_input.replace(at, 8, " HE240B~");
    test_files::Write_File(File("_01.INP"), earlier_input);
    ASSERT_EQ(Refresh(false), 1) << Stderr();
    const std::map<std::string, std::string> earlier = Files();
    test_files::Write_File(File("_01.INP"), saved_input);
    ASSERT_EQ(Refresh(false), 1) << Stderr();
    const std::map<std::string, std::string> saved = Files();
    ASSERT_TRUE(earlier.at("_01.OLI") != saved.at("_01.OLI"));
    const time_t now = time(nullptr);
    const std::vector<std::tuple<std::string, std::string, time_t>> named = {
        {work + "/.POS1_01.OLI.stahl-held-Older1", earlier.at("_01.OLI"), now - 7200},
        {work + "/.POS10001.SPF.stahl-held-Older2", earlier.at("0001.SPF"), now - 7200},
        {work + "/.POS1_01.OLI.stahl-held-Notes1", "MY LIST NOTES\n", now - 60}};
    for (bool refresh : {true, false}) {
        SCOPED_TRACE(refresh ? "refresh" : "window");
        for (const auto &[path, bytes, time] : named) {
            test_files::Write_File(path, bytes);
            const struct timespec times[2] = {{time, 0}, {time, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        }
        Run_Saying_Nothing(refresh);
        EXPECT_TRUE(Files() == saved);
        for (const auto &[path, bytes, time] : named) {
            EXPECT_TRUE(Exists(path)) << path;
            if (Exists(path)) {
                EXPECT_TRUE(test_files::Read_File(path) == bytes) << path;
            }
        }
        EXPECT_EQ(Held_Files().size(), named.size());
    }
}

// A session whose save found its list failing (the files beside the saved input of an earlier
// one), killed after a further list of edits, leaves the mark that says so: the next window
// says in one box, before the position is shown, that the files are not the saved input's, and
// again when it is left without saving; a refresh writes the list anew. The mark goes.
TEST_F(Session_Files, KillWhileTheSavedInputHadNoListIsTold) {
    ASSERT_EQ(Refresh(false), 1) << Stderr();
    const std::map<std::string, std::string> saved = Files();
    for (bool refresh : {false, true}) {
        SCOPED_TRACE(refresh ? "refresh" : "window");
        Safe_Save mark;
        ASSERT_EQ(Hold_Mark(&mark, File("_01.INP").c_str(), "unlisted"), 0);
        OS_Release_Hold(mark.hold); // the kill
        test_files::Write_File(File("_01.OLI"), "list of edits\n");
        const std::string log_file = directory.File("log.txt");
        remove(log_file.c_str());
        if (refresh) {
            ASSERT_EQ(Refresh(false), 1) << Stderr();
            EXPECT_TRUE(Files() == saved);
        } else {
            ASSERT_EQ(Window(End_Without_Saving), 0) << Stderr();
            const std::string log = test_files::Read_File(log_file);
            const std::string box = "MESSAGE Abgebrochene Sitzung\n"
                                    "| Eine abgebrochene Sitzung hatte Dateien nicht gespeicherter\n"
                                    "| Änderungen hinterlassen. Die Liste der gespeicherten\n"
                                    "| Eingabedatei war nicht geschrieben. Die Dateien\n"
                                    "| POS1_01.OLI\n| POS10001.SPF\n"
                                    "| sind die einer früheren Fassung oder der nicht "
                                    "gespeicherten Bearbeitung.\n"
                                    "| Sie werden beim nächsten Speichern der Position "
                                    "geschrieben.\n= OK\n";
            EXPECT_EQ(log.rfind(box, 0), 0u) << log;
            EXPECT_NE(log.find("MESSAGE Ausgabeliste\n"), std::string::npos) << log;
            EXPECT_EQ(test_files::Read_File(File("_01.OLI")), "list of edits\n");
        }
        EXPECT_EQ(Held_Files(), std::vector<std::string>());
    }
}

// The input, list and sketch file behind symbolic links into another folder: an edit saved in
// the window goes into the files the links lead to, and the links stay.
TEST_F(Session_Files, SavingThroughLinksWritesTheirTargets) {
    ASSERT_EQ(Refresh(false), 1) << Stderr();
    const std::string before = test_files::Read_File(File("_01.INP"));
    const std::string elsewhere = directory.File("elsewhere");
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    for (const char *suffix : {"_01.INP", "_01.OLI", "0001.SPF"}) {
        const std::string target = elsewhere + "/POS1" + suffix;
        ASSERT_EQ(rename(File(suffix).c_str(), target.c_str()), 0);
        ASSERT_EQ(symlink(target.c_str(), File(suffix).c_str()), 0);
    }
    ASSERT_EQ(Window(std::string(Edit_Moment) + Save_And_End), 1) << Stderr();
    for (const char *suffix : {"_01.INP", "_01.OLI", "0001.SPF"}) {
        struct stat st;
        ASSERT_EQ(lstat(File(suffix).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << suffix;
    }
    const std::string saved = test_files::Read_File(elsewhere + "/POS1_01.INP");
    EXPECT_NE(saved, before);
    EXPECT_NE(saved.find("-80"), std::string::npos);
    EXPECT_NE(test_files::Read_File(elsewhere + "/POS1_01.OLI").find("-80"), std::string::npos);
    EXPECT_EQ(Working_Files(), std::vector<std::string>());
    EXPECT_EQ(Held_Files(), std::vector<std::string>());
}

} // namespace
