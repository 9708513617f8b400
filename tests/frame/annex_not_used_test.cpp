// The German set itself not used, and an input file that names no set: the position is
// computed as before (the built-in values, "Deutschland"), and the list says it in red under
// "NA:", the refresh on standard error and the window in a box.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "material/nad_record.h"
#include "platform/recording.h"
#include "tests/frame/frame_fixture.h"

namespace {

// Must match the line in the German set character for character, because Prepare finds it by this
// text to put other factors in its place.
const char German_Factors[] = " 4 1.000000 1.100000 1.250000";
// The beam splice's verdict with the shipped German set and with the built-in values alike
// (its gamma_M0 1.0 and gamma_M2 1.25 are the recommended ones); 1.025 with gamma_M2 1.50.
const char Sound_Verdict[] = "max U = 0.920  <  1";
// Differs from the verdict with the built-in values, so a case that expects it proves that the
// German set was really read and not replaced.
const char Verdict_150[] = "max U = 1.025  >  1";
// Searched for literally in the shipped example input; its length also decides how much Position
// cuts out.
const char Section[] = "ACTIV_NADNAME\n«Deutschland»\n";

// The order has a meaning: from SET_MISSING on, Prepare deletes the set's file before it puts
// anything else there. A kind that keeps the file must stand before it.
enum Set_File { SET_SOUND, SET_150, SET_ZERO, SET_MISSING, SET_FOLDER, SET_FIFO, SET_LOCKED };

// One state of the set and of the input's section, with what the run must say through each
// channel. The texts may hold {} for a path that is not known until Prepare has run; an empty
// note, error and box mean that the run must stay silent.
struct Case {
    const char *what;
    Set_File set;
    std::string section; // what stands in the section's place
    std::string verdict;
    std::string note;             // the list's red text; empty: nothing said
    std::string error;            // the refresh's line on standard error
    std::vector<std::string> box; // its title, then its lines
};

class Annex_Not_Used : public frame_test::Shipped_Data_Test {
  protected:
    // The data directory of the current case. Prepare sets it, and the test needs it afterwards to
    // build the path expected in the messages.
    std::string data;

    // Builds the data directory for one case and points the program at it. It must run before Run.
    // A failed ASSERT leaves only this method, not the calling test.
    void Prepare(const Case &c, const test_files::Temp_Directory &folder) {
        std::vector<std::pair<std::string, std::string>> changes;
        if (c.set == SET_150)
            changes = {{German_Factors, " 4 1.000000 1.100000 1.500000"}};
        if (c.set == SET_ZERO)
            changes = {{German_Factors, " 4 0 1.100000 1.250000"}};
        data = frame_test::Data_With_German_Set(folder, changes);
        const std::string german = data + "/NAD/Deutschland.NAD";
        // The path must be free before a folder, a FIFO or a new file can take the name.
        if (c.set >= SET_MISSING) {
            ASSERT_EQ(remove(german.c_str()), 0);
        }
        if (c.set == SET_FOLDER) {
            ASSERT_EQ(mkdir(german.c_str(), 0755), 0);
        }
        if (c.set == SET_FIFO) {
            // Opening a FIFO for reading waits for a writer, and none ever comes here. The program
            // must recognise the kind of file first, or the test would hang.
            ASSERT_EQ(mkfifo(german.c_str(), 0644), 0);
        }
        if (c.set == SET_LOCKED) {
            test_files::Write_File(german, "NAD/Version 1\n");
            // The permission is taken away only after the content is written, since writing needs
            // it.
            ASSERT_EQ(chmod(german.c_str(), 0), 0);
        }
        setenv("DATA", data.c_str(), 1);
        // The cases run in one process, so annex state from an earlier case must not answer for
        // this one.
        Reset_NAD_State();
    }
    // The beam splice's input with the section replaced, in a fresh folder; its stem.
    std::string Position(const Case &c) {
        const std::string shipped = std::string(STAHL_SOURCE_DIR) + "/examples/beam-splice/POS2";
        std::string input = test_files::Read_File(shipped + "_01.INP");
        const size_t at = input.find(Section);
        EXPECT_NE(at, std::string::npos);
        // An empty section removes keyword and name together; the rest of the example input stays
        // as shipped.
        input.replace(at, strlen(Section), c.section);
        const std::string stem = directory.File("POS2");
        test_files::Write_File(stem + "_01.INP", input);
        test_files::Write_File(stem + "_01.TXT", test_files::Read_File(shipped + "_01.TXT"));
        // Both runs of a case, and the cases of one test, use the same stem. Without this, a run
        // that wrote no list could pass on the list of the run before.
        remove((stem + "_01.OLI").c_str());
        return stem;
    }
    int Run(const std::string &stem, bool refresh) {
        // The argument count decides the mode: 6 includes "-refresh", 5 stops before it although
        // it stays in the array.
        const char *argv[] = {"stahl_ec3", stem.c_str(), "0", "1", "1", "-refresh", nullptr};
        return Run_Stahl_Ec3(refresh ? 6 : 5, argv);
    }
};

// Gives the complete line of the list, with colour marks, the closing exclamation marks and the
// line end, so a search for it also proves that nothing follows the note on its line.
std::string Red(const std::string &text) {
    return " ╬{C 1 230 0 0}" + text + " !!╬{C 768}\n";
}

// Keeps only titles and lines of message boxes, in the order of the calls, and cuts out the quoted
// text. For Fill_Message("ab") the bracket is at 12 and the size is 18, so 18 - 12 - 4 = 2
// characters remain.
std::vector<std::string> Boxes_Of(const std::vector<std::string> &calls) {
    std::vector<std::string> box;
    for (const std::string &call : calls)
        if (call.rfind("Set_Message_Title(", 0) == 0 || call.rfind("Fill_Message(", 0) == 0)
            box.push_back(call.substr(call.find("(\"") + 2, call.size() - call.find("(\"") - 4));
    return box;
}

TEST_F(Annex_Not_Used, EveryReplacementIsSaid) {
    const std::string german = "/NAD/Deutschland.NAD";
    // The helpers below build the same finding for three places: one German sentence for the list,
    // one English line for standard error, and the title and lines of the box.
    auto file_note = [](const std::string &path, const std::string &why) {
        return "Der NA Deutschland wurde nicht verwendet: die Datei " + path +
               " kann nicht gelesen werden (" + why +
               "). Die eingebauten Werte des NA EC-Standardparameter wurden verwendet";
    };
    auto file_error = [](const std::string &path, const std::string &why) {
        return "national annex " + path + " not used: the file cannot be read (" + why +
               "); the built-in values of EC-Standardparameter are used instead\n";
    };
    auto file_box = [](const std::string &path, const std::string &why) {
        return std::vector<std::string>{"Nationaler Anhang nicht verwendet",
                                        "Der NA Deutschland wurde nicht verwendet:",
                                        "die Datei " + path,
                                        "kann nicht gelesen werden (" + why + ").",
                                        "Die eingebauten Werte des NA EC-Standardparameter",
                                        "wurden verwendet."};
    };
    auto unnamed_note = [](const std::string &why) {
        return "Die Eingabedatei nennt keinen NA: " + why +
               ". Die Werte des NA Deutschland wurden verwendet";
    };
    auto unnamed_error = [](const std::string &why) {
        return "national annex of the input file not named: " + why +
               "; Deutschland is used instead\n";
    };
    auto unnamed_box = [](const std::string &why) {
        return std::vector<std::string>{"Nationaler Anhang nicht genannt",
                                        "Die Eingabedatei nennt keinen NA:", why + ".",
                                        "Die Werte des NA Deutschland", "wurden verwendet."};
    };
    // These reasons are combined with the set at gamma_M2 1.50, except where the set is missing
    // too. The verdict 1.025 then shows that the German set was used in place of the unnamed one.
    const std::string lost = "der Abschnitt ACTIV_NADNAME fehlt",
                      lost_en = "the section ACTIV_NADNAME is missing";
    const std::string empty = "der Name nach ACTIV_NADNAME ist leer",
                      empty_en = "the name after ACTIV_NADNAME is empty";
    // The name here is that of the built-in set. Without guillemets it does not count, and
    // Deutschland is used instead.
    const std::string bare = "der Name EC-Standardparameter nach ACTIV_NADNAME steht nicht in «»",
                      bare_en =
                          "the name EC-Standardparameter after ACTIV_NADNAME is not within «»";
    // The paths are known once the case's folder is; {} stands for the set's path.
    std::vector<Case> cases = {
        {"the sound set", SET_SOUND, Section, Sound_Verdict, "", "", {}},
        {"gamma_M2 1.50 in the set", SET_150, Section, Verdict_150, "", "", {}},
        {"the set missing", SET_MISSING, Section, Sound_Verdict, file_note("{}", "nicht vorhanden"),
         file_error("{}", "No such file or directory"), file_box("{}", "nicht vorhanden")},
        {"a folder in the set's place", SET_FOLDER, Section, Sound_Verdict,
         file_note("{}", "ein Verzeichnis"), file_error("{}", "Is a directory"),
         file_box("{}", "ein Verzeichnis")},
        {"a FIFO in the set's place", SET_FIFO, Section, Sound_Verdict,
         file_note("{}", "keine gewöhnliche Datei"), file_error("{}", "not a regular file"),
         file_box("{}", "keine gewöhnliche Datei")},
        {"the section lost", SET_150, "", Verdict_150, unnamed_note(lost), unnamed_error(lost_en),
         unnamed_box(lost)},
        {"the section's keyword damaged", SET_150, "ACTIV_NADNAXE\n«Deutschland»\n", Verdict_150,
         unnamed_note(lost), unnamed_error(lost_en), unnamed_box(lost)},
        {"an empty name line", SET_150, "ACTIV_NADNAME\n\n", Verdict_150, unnamed_note(empty),
         unnamed_error(empty_en), unnamed_box(empty)},
        {"empty guillemets", SET_150, "ACTIV_NADNAME\n«»\n", Verdict_150, unnamed_note(empty),
         unnamed_error(empty_en), unnamed_box(empty)},
        {"a name without its guillemets", SET_150, "ACTIV_NADNAME\nEC-Standardparameter\n",
         Verdict_150, unnamed_note(bare), unnamed_error(bare_en), unnamed_box(bare)},
        // Both: the section's loss first, then the set taken instead.
        {"the section lost and the set missing", SET_MISSING, "", Sound_Verdict,
         "Die Eingabedatei nennt keinen NA: " + lost +
             ", an seiner Stelle wurde der NA Deutschland gewählt. " +
             file_note("{}", "nicht vorhanden"),
         file_error("{}", "No such file or directory") + unnamed_error(lost_en),
         file_box("{}", "nicht vorhanden")},
    };
    // A file without read permission can be read by the superuser all the same.
    if (geteuid() != 0)
        cases.push_back({"the set unreadable", SET_LOCKED, Section, Sound_Verdict,
                         file_note("{}", "keine Berechtigung"),
                         file_error("{}", "Permission denied"),
                         file_box("{}", "keine Berechtigung")});
    // A copy on purpose: the placeholders are filled in and the box may be extended, while the
    // table stays as it is.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        test_files::Temp_Directory folder;
        Prepare(c, folder);
        auto place = [&](std::string &text) {
            // The search starts again from the beginning after each replacement, so the inserted
            // path must not contain {} itself.
            for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}"))
                text.replace(at, 2, data + german);
        };
        place(c.note);
        place(c.error);
        for (std::string &line : c.box)
            place(line);
        if (c.what == std::string("the section lost and the set missing")) {
            // The window tells the set in its box, then the section in its own.
            const std::vector<std::string> section_box = unnamed_box(lost);
            // The order matters, because the boxes are compared as one sequence: first the
            // unreadable set, then the lost section. The list's note tells them the other way
            // round.
            c.box.insert(c.box.end(), section_box.begin(), section_box.end());
        }

        // The refresh: the list's head and its verdict, one line on standard error.
        Refresh_Mode = 1;
        std::string stem = Position(c);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(stem, true), 1);
        // An exact comparison: a sound case must leave standard error empty, and a replacement
        // must be reported once with no other output.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
        std::string list = test_files::Read_File(stem + "_01.OLI");
        EXPECT_NE(list.find(c.verdict), std::string::npos);
        const std::string head = "  ╬SEC 3-1-8 (12.10), NA: Deutschland\n";
        if (c.note.empty()) {
            // The end mark directly after the heading proves that no note stands between them; the
            // two searches below exclude a red note elsewhere in the list.
            EXPECT_NE(list.find(head + "#END_OF_TEXT"), std::string::npos) << list.substr(0, 1500);
            EXPECT_EQ(list.find("╬{C 1 230 0 0}Der NA"), std::string::npos);
            EXPECT_EQ(list.find("╬{C 1 230 0 0}Die Eingabedatei"), std::string::npos);
        } else {
            EXPECT_NE(list.find(head + Red(c.note)), std::string::npos) << list.substr(0, 1500);
            // The note has to appear twice, under the heading and again after the last
            // "Endergebnis", so the second search starts there.
            const size_t final_result = list.rfind("Endergebnis");
            ASSERT_NE(final_result, std::string::npos);
            EXPECT_NE(list.find(Red(c.note), final_result), std::string::npos);
        }

        // The window, left at once with "speichern und beenden": the box when the position is
        // read, the note in the list it saves, and the section written whole.
        Refresh_Mode = 0;
        // The refresh has already loaded the annex. The window run must read it again, or it would
        // have nothing to report.
        Reset_NAD_State();
        // Writes the input afresh and removes the refresh's list, so what is read below comes from
        // the window run.
        stem = Position(c);
        // Drops earlier recorded calls, so that only boxes of this run are compared. The scripted
        // input must then be queued before Run, which consumes it.
        Clear_Platform_Calls();
        Push_Scripted_Line("click 994 27");
        Push_Scripted_Event(2);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(stem, false), 1);
        // The text is not checked, but the capture has to be ended before the next case can start
        // its own.
        testing::internal::GetCapturedStderr();
        // For a case that expects silence the box is empty, so one unexpected message would fail
        // here.
        EXPECT_EQ(Boxes_Of(Platform_Calls()), c.box);
        list = test_files::Read_File(stem + "_01.OLI");
        EXPECT_NE(list.find(c.verdict), std::string::npos);
        if (!c.note.empty()) {
            EXPECT_NE(list.find(head + Red(c.note)), std::string::npos) << list.substr(0, 1500);
        }
        // Holds for the lost and damaged sections as well: saving writes keyword and a name in
        // guillemets back, after a blank line.
        EXPECT_NE(test_files::Read_File(stem + "_01.INP").find("\n\nACTIV_NADNAME\n«"),
                  std::string::npos);
        if (c.set == SET_LOCKED)
            chmod((data + german).c_str(), 0644);
    }
}

// A file of an older version never carried the section: read without it, it says nothing.
TEST_F(Annex_Not_Used, OlderFileWithoutTheSectionIsSilent) {
    test_files::Temp_Directory folder;
    const Case c = {"version 1", SET_SOUND, "", Sound_Verdict, "", "", {}};
    Prepare(c, folder);
    Refresh_Mode = 1;
    const std::string stem = Position(c);
    std::string input = test_files::Read_File(stem + "_01.INP");
    // Makes sure that the second character really is the version digit before it is overwritten.
    ASSERT_EQ(input.rfind(" 2\n", 0), 0u);
    input[1] = '1';
    test_files::Write_File(stem + "_01.INP", input);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(stem, true), 1);
    // The same missing section is reported for version 2. Here the run still uses Deutschland, as
    // the heading shows, but without a line on standard error or a red note.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::string list = test_files::Read_File(stem + "_01.OLI");
    EXPECT_NE(list.find("NA: Deutschland\n"), std::string::npos);
    EXPECT_EQ(list.find("╬{C 1 230 0 0}Die Eingabedatei"), std::string::npos);
}

} // namespace
