// The program itself, copied into a folder of its own beside modules cut short: the list's
// layout module and the window module are refused like missing ones. Mapped as they were,
// a refresh with its PDF ended by SIGBUS without a word, and so did "drucken" in the
// window, which lost the user's edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/frame/program_process.h"

namespace {

using Damaged_Modules = program_process::Program_Process;

// A refresh with its PDF: the list is written, the PDF is not, one line says why, and the
// refresh ends as a refresh does (status 1).
TEST_F(Damaged_Modules, RefreshWritesTheListAndTellsTheDamagedLayoutModule) {
    Copy("stahl_ec3_layout.so", 1);
    ASSERT_EQ(Run({"-refresh"}, {"YRD_GUI=headless", "STAHL_LIST_PDF=1"}), 1) << Stderr();
    EXPECT_TRUE(Exists(work + "/POS1_01.OLI"));
    EXPECT_FALSE(Exists(work + "/POS1_01.pdf"));
    const std::string err = Stderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("stahl_ec3: no PDF of " + work + "/POS1_01.OLI: " + bin +
                            "/stahl_ec3_layout.so: damaged module: cut short: segment ",
                        0),
              0u)
        << err;
}

// The window asked for with both modules cut: the window module is told and the program runs
// on headless; the moment edited on page 4, then "drucken" (whose PDF the layout module
// cannot write), then "Ende" with "speichern und beenden": the edit is saved. With a whole
// layout module the same script writes the PDF: "drucken" was reached.
TEST_F(Damaged_Modules, WindowRoadKeepsTheEditPastADamagedLayoutModule) {
    Copy("stahl_ec3_layout.so", 1);
    Copy("stahl_ec3_window.so", 1);
    const std::string events = directory.File("edit-print-save.events");
    // Page 4, M of the first combination -85.4 to -80; page 5; "drucken"; "Ende", saved.
    test_files::Write_File(events, "10004\nwait 0\nclick 100 231\nwait 0\ntype -80\nkey Enter\n"
                                   "wait 0\n10005\nwait 0\nclick 860 27\nwait 0\n"
                                   "click 994 27\nwait 0\nkey Enter\n");
    ASSERT_EQ(Run({}, {"YRD_GUI=window", "DISPLAY=:63063", "YRD_EVENT_SCRIPT=" + events}), 1)
        << Stderr();
    const std::string err = Stderr();
    const std::string told = "/stahl_ec3_window.so: damaged module: cut short: segment ";
    EXPECT_NE(err.find("YRD_GUI=window: " + bin + told), std::string::npos)
        << err;
    EXPECT_NE(test_files::Read_File(work + "/POS1_01.INP").find(" -80000000.000000 "),
              std::string::npos);
    EXPECT_FALSE(Exists(work + "/POS1_01.pdf"));

    Copy("stahl_ec3_layout.so", 0);
    ASSERT_EQ(Run({}, {"YRD_GUI=headless", "YRD_EVENT_SCRIPT=" + events}), 1) << Stderr();
    EXPECT_TRUE(Exists(work + "/POS1_01.pdf"));
}

// "speichern und beenden" beside a PDF of an earlier list while the layout module is cut short
// or missing: the box that says the PDF is older than the list named the module with the
// loader's or the check's English words ("damaged module: cut short: segment 2 ends at byte
// ...", "cannot open shared object file: No such file or directory"). It names the module
// and what is wrong with it in German.
TEST_F(Damaged_Modules, PdfBoxNamesTheLayoutModuleInGerman) {
    const struct {
        const char *what;
        bool copied;
        const char *reason; // the start of the module's line after its name
    } cases[] = {
        {"cut short", true, ": abgeschnitten: Segment "},
        {"missing", false, ": nicht vorhanden\n"},
    };
    const std::string events = directory.File("save.events");
    test_files::Write_File(events, "click 994 27\nwait 0\nkey Enter\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        remove((bin + "/stahl_ec3_layout.so").c_str());
        if (c.copied)
            Copy("stahl_ec3_layout.so", 1);
        test_files::Write_File(work + "/POS1_01.pdf", "%PDF-1.5 of an earlier list\n");
        remove(directory.File("log.txt").c_str());
        ASSERT_EQ(Run({}, {"YRD_GUI=headless", "YRD_EVENT_SCRIPT=" + events}), 1) << Stderr();
        const std::string log = test_files::Read_File(directory.File("log.txt"));
        const std::string box = "MESSAGE PDF der Liste\n"
                                "| Die PDF-Datei neben der Liste ist älter als die Liste:\n| " +
                                work +
                                "/POS1_01.pdf\n"
                                "| das Modul des Programms fehlt oder ist beschädigt\n| " +
                                bin + "/stahl_ec3_layout.so" + c.reason;
        EXPECT_NE(log.find(box), std::string::npos) << log;
    }
}

} // namespace
