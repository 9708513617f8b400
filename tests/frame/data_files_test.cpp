// The program's own data files that are there but cannot be read (a folder or a FIFO in the
// place of the profile table or of the version file, a file without read permission): the
// list names the file and why in red, standard error in one line. Each test refreshes the
// column example in its own copy of the data folder, the file at test in its own form.
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/run_mode.h"
#include "frame/program.h"
#include "platform/recording.h"
#include "profile/profile_table.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_files.h"

namespace {

const char Red[] = "╬{C 1 230 0 0}", Reset[] = "╬{C 768}";

// How the file at test is made unreadable.
enum Unreadable { A_FOLDER, A_FIFO, NO_PERMISSION };

struct Form {
    const char *what;
    Unreadable how;
    const char *english, *german; // the reasons
};
const Form Forms[] = {
    {"a folder", A_FOLDER, "Is a directory", "ein Verzeichnis"},
    {"a FIFO", A_FIFO, "not a regular file", "keine gewöhnliche Datei"},
    {"no read permission", NO_PERMISSION, "Permission denied", "keine Berechtigung"},
};

class Data_Files : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string shipped = std::string(STAHL_SOURCE_DIR) + "/data";
        // The data folder: the annex sets copied, the other files linked; the program folder
        // with its version file copied.
        ASSERT_TRUE(test_files::Make_Directories(data + "/NAD"));
        for (const char *name : {"Deutschland.NAD", "Standard.NAD"})
            test_files::Write_File(data + "/NAD/" + name,
                                   test_files::Read_File(shipped + "/NAD/" + name));
        for (const char *name : {"PROFIL", "PROFKAT", "en10365"})
            ASSERT_EQ(symlink((shipped + "/" + name).c_str(), (data + "/" + name).c_str()), 0);
        ASSERT_TRUE(test_files::Make_Directories(exec + "/Q9-TV817"));
        ASSERT_EQ(symlink((shipped + "/exec/bitmaps").c_str(), (exec + "/bitmaps").c_str()), 0);
        test_files::Write_File(version, test_files::Read_File(shipped + "/exec/Q9-TV817/VERSION"));
        test_files::Set_Shipped_Environment(directory.Path());
        setenv("DATA", data.c_str(), 1);
        setenv("EXEC", exec.c_str(), 1);
        Refresh_Mode = 1;
    }
    void TearDown() override {
        chmod(profile_table.c_str(), 0644);
        chmod(version.c_str(), 0644);
        test_files::Clear_Shipped_Environment();
        Refresh_Mode = 0;
    }
    // Puts the unreadable form in the file's place; false when it cannot be made here (a
    // missing permission does not hold for root).
    bool Make_Unreadable(const std::string &path, Unreadable how) {
        unlink(path.c_str());
        switch (how) {
        case A_FOLDER:
            return mkdir(path.c_str(), 0755) == 0;
        case A_FIFO:
            return mkfifo(path.c_str(), 0644) == 0;
        case NO_PERMISSION:
            if (geteuid() == 0)
                return false;
            test_files::Write_File(path, "x");
            return chmod(path.c_str(), 0) == 0;
        }
        return false;
    }
    // The list of an example's refresh (the column example's unless named), and its standard
    // error in err.
    std::string Refresh(std::string *err, const std::string &example = "ih-column-joint/POS1") {
        const std::string shipped = std::string(STAHL_SOURCE_DIR) + "/examples/" + example;
        for (const char *suffix : {"_01.INP", "_01.TXT"})
            test_files::Write_File(stem + suffix, test_files::Read_File(shipped + suffix));
        remove((stem + "_01.OLI").c_str());
        std::vector<const char *> argv = {"stahl_ec3", stem.c_str(), "0",    "1",
                                          "1",         "-refresh",   nullptr};
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run_Stahl_Ec3(6, argv.data()), 1);
        *err = testing::internal::GetCapturedStderr();
        return test_files::Read_File(stem + "_01.OLI");
    }
    // The column example opened in the window, "Vorschau", then "speichern und beenden"; its
    // status, the list and standard error in err.
    int Window(std::string *err) {
        const std::string shipped =
            std::string(STAHL_SOURCE_DIR) + "/examples/ih-column-joint/POS1";
        for (const char *suffix : {"_01.INP", "_01.TXT"})
            test_files::Write_File(stem + suffix, test_files::Read_File(shipped + suffix));
        remove((stem + "_01.OLI").c_str());
        Release_Program_State();
        Reset_Program_State();
        Refresh_Mode = 0;
        for (const char *click : {"click 815 27", "click 994 27"})
            Push_Scripted_Line(click);
        Push_Scripted_Event(2);
        const char *argv[] = {"stahl_ec3", stem.c_str(), "0", "1", "1", nullptr};
        testing::internal::CaptureStderr();
        const int status = Run_Stahl_Ec3(5, argv);
        *err = testing::internal::GetCapturedStderr();
        Release_Program_State();
        Refresh_Mode = 1;
        return status;
    }
    test_files::Temp_Directory directory;
    const std::string data = directory.File("data"), exec = directory.File("exec");
    const std::string profile_table = data + "/PROFIL", version = exec + "/Q9-TV817/VERSION";
    const std::string stem = directory.File("POS1");
};

// The beam IPE300 is looked up in the profile table: a table that cannot be read named only
// "Die Profiltabelle fehlt (DATA nicht gesetzt oder PROFIL nicht lesbar)" and "(Profiltabelle
// fehlt)", and standard error said nothing. Now the file and why, in the data check and in red
// beside the final result, and one line on standard error.
TEST_F(Data_Files, UnreadableProfileTableIsNamedWithItsReason) {
    for (const Form &form : Forms) {
        SCOPED_TRACE(form.what);
        if (!Make_Unreadable(profile_table, form.how))
            continue;
        std::string err;
        const std::string list = Refresh(&err);
        const std::string where = profile_table + ": " + form.german;
        EXPECT_NE(list.find(" Die Profiltabelle kann nicht gelesen werden (" + where +
                            "): das Trägerprofil IPE300 kann nicht gelesen werden!"),
                  std::string::npos)
            << list.substr(0, 4000);
        EXPECT_NE(list.find(std::string(" ") + Red +
                            "Das Trägerprofil IPE300 kann nicht gelesen "
                            "werden (Profiltabelle " +
                            where + ")." + Reset + "\n"),
                  std::string::npos)
            << list.substr(0, 4000);
        EXPECT_EQ(err, "profile table " + profile_table + " cannot be read: " + form.english +
                           "; no profile is taken from it\n");
    }
}

// A table that became unreadable while the program ran, after the open that gave the beam: the
// joint is computed, but the checks that open the table again could not be made ("Der Nachweis
// kann nicht geführt werden", "Fehler bei der Berechnung") without a word of why. The final
// result names the file and why in red, after the load combinations' verdict and after the
// resistances alike; standard error says it once.
TEST_F(Data_Files, ProfileTableUnreadableAtALaterOpenIsNamedBesideTheFinalResult) {
    const std::string note = std::string(" ") + Red +
                             "Die Profiltabelle kann nicht gelesen werden (" + profile_table +
                             ": keine Berechtigung) !!" + Reset + "\n";
    for (const char *example : {"ih-column-joint/POS1", "ih-resistances/POS3"}) {
        SCOPED_TRACE(example);
        std::string err;
        const std::string sound = Refresh(&err, example);
        ASSERT_NE(sound.find("Endergebnis"), std::string::npos);
        ASSERT_EQ(sound.find("Profiltabelle"), std::string::npos);
        Reset_Profile_Table(); // a fresh run: no profile in the look-up's memory
        Set_Profile_Table_Open_Fault(1, EACCES);
        const std::string list = Refresh(&err, example);
        ASSERT_NE(list.find("Der Nachweis kann nicht geführt werden"), std::string::npos)
            << list.substr(0, 6000);
        const size_t final_result = list.rfind("Endergebnis");
        ASSERT_NE(final_result, std::string::npos);
        EXPECT_NE(list.find(note, final_result), std::string::npos) << list.substr(final_result);
        EXPECT_EQ(err, "profile table " + profile_table +
                           " cannot be read: Permission denied; no profile is taken from it\n");
        // The table readable again: the sound list, and nothing more said.
        Set_Profile_Table_Open_Fault(0, 0);
        EXPECT_TRUE(Refresh(&err, example) == sound);
        EXPECT_EQ(err, "");
    }
}

// The same table in the window: opening the position, "Vorschau" and "speichern und beenden"
// showed, at each computation, the data check's findings for a beam without values
// ("Trägerprofil: Es sind nur Doppel-T-Profile zugelassen!", "Schraubenreihe außerhalb des
// Stirnblechs!", "Stegsteifen: Blechdicke t = 0.0 mm < 1 mm") and the column's "Profiltyp
// nicht vorhanden", none with a word of the table. Now one box names the table and why, as the
// list does, and nothing else is shown. A table without read permission is made by a fault
// where the test runs as root.
TEST_F(Data_Files, WindowNamesAnUnreadableProfileTableInOneBox) {
    struct Case {
        const Form &form;
        bool injected; // the opens fail with the form's errno instead
    } cases[] = {{Forms[0], false}, {Forms[1], false}, {Forms[2], geteuid() == 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form.what);
        Reset_Profile_Table();
        if (c.injected)
            Set_Profile_Table_Open_Fault(0, EACCES);
        else
            ASSERT_TRUE(Make_Unreadable(profile_table, c.form.how));
        Reset_Platform_State();
        std::string err;
        ASSERT_EQ(Window(&err), 1);
        const std::string where = profile_table + ": " + c.form.german;
        const std::vector<std::string> expected = {
            "Lesefehler|Die Profiltabelle kann nicht gelesen werden|(" + where +
            "):|das Trägerprofil IPE300 kann nicht gelesen werden.|Eine Berechnung ist nicht "
            "möglich!"};
        EXPECT_EQ(test_files::Shown_Message_Boxes(), expected);
        const std::string list = test_files::Read_File(stem + "_01.OLI");
        EXPECT_NE(list.find(" Die Profiltabelle kann nicht gelesen werden (" + where +
                            "): das Trägerprofil IPE300 kann nicht gelesen werden!"),
                  std::string::npos)
            << list.substr(0, 4000);
        // Standard error says it once (the window without a display writes its boxes there).
        const std::string told = "profile table " + profile_table +
                                 " cannot be read: " + c.form.english +
                                 "; no profile is taken from it\n";
        EXPECT_EQ(err.find(told), 0u) << err;
        EXPECT_EQ(err.find("profile table", 1), std::string::npos) << err;
        Set_Profile_Table_Open_Fault(0, 0);
        unlink(profile_table.c_str());
        rmdir(profile_table.c_str());
    }
}

// The version file gives the list head its program version: one that cannot be read left the
// head without it, without a word. Now the head says so in red where the version stands, and
// standard error in one line; the rest of the list is the sound one.
TEST_F(Data_Files, UnreadableVersionFileIsNamedInTheHead) {
    std::string err;
    const std::string sound = Refresh(&err);
    const std::string block = "#OLI storeYPosition 1\n#OLI setMarginsCM 1 13.000 0.000\n"
                              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SQ9-TV IH 0.1 Entwicklungsstand\n"
                              "#END_OF_TEXT\n#OLI restoreYPosition 1\n"
                              "#OLI setMarginsCM 1 0.000 0.000\n";
    ASSERT_NE(sound.find(block), std::string::npos) << sound.substr(0, 1000);
    for (const Form &form : Forms) {
        SCOPED_TRACE(form.what);
        if (!Make_Unreadable(version, form.how))
            continue;
        const std::string list = Refresh(&err);
        const std::string head = "\n#SHOWPARA\n0x0\n4\n-1\n " + std::string(Red) +
                                 "Die Programmversion fehlt: die Datei " + version +
                                 " kann nicht gelesen werden (" + form.german + ") !!" + Reset +
                                 "\n#END_OF_TEXT\n0x0\n-1\n";
        std::string expected = sound;
        expected.replace(expected.find(block), block.size(), head);
        EXPECT_TRUE(list == expected) << list.substr(0, 1000);
        EXPECT_EQ(err, "program version file " + version + " cannot be read: " + form.english +
                           "; the list is written without the program version\n");
        unlink(version.c_str());
        rmdir(version.c_str());
    }
}

} // namespace
