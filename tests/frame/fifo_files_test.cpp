// The program itself, copied into a folder of its own, with a FIFO in the place of a file it
// reads: each module beside it, the input file and the position text. An open of a FIFO
// waits for a writer, and none comes: the refresh hung after its list, the window before it
// opened. Each run ends, says what it refused, and goes on as without the file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/early_reader.h"
#include "tests/support/guarded_run.h"
#include "tests/support/test_files.h"

namespace {

// A run that waits on a FIFO never ends; one that does not takes a fraction of this.
constexpr double Guard_Seconds = 10.0;

class Fifo_Files : public ::testing::Test {
  protected:
    void SetUp() override {
        bin = directory.File("bin");
        work = directory.File("work");
        for (const std::string &folder :
             {bin, work, directory.File("dram"), directory.File("temp")})
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        const std::string program = bin + "/stahl_ec3";
        test_files::Write_File(program,
                               test_files::Read_File(test_files::Build_Folder() + "stahl_ec3"));
        ASSERT_EQ(chmod(program.c_str(), 0755), 0);
        const std::string example = std::string(STAHL_SOURCE_DIR) + "/examples/ih-column-joint/";
        for (const char *suffix : {"_01.INP", "_01.TXT"})
            test_files::Write_File(work + "/POS1" + suffix,
                                   test_files::Read_File(example + "POS1" + suffix));
    }
    test_files::Guarded_Run Run(const std::vector<std::string> &arguments,
                                const std::vector<std::string> &variables) {
        std::vector<std::string> args = {bin + "/stahl_ec3", work + "/POS1", "0", "1", "1"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        const std::string source = STAHL_SOURCE_DIR;
        std::vector<std::string> env = {"EXEC=" + source + "/data/exec",
                                        "DATA=" + source + "/data",
                                        "YRD_PRIVAT_DATAPATH=" + source + "/data/private",
                                        "DRAM=" + directory.File("dram"),
                                        "TEMP=" + directory.File("temp"),
                                        "YRD_MESSAGE_LOG=" + directory.File("log.txt")};
        env.insert(env.end(), variables.begin(), variables.end());
        return test_files::Run_Guarded(args, env, "", directory.File("stderr.txt"),
                                       Guard_Seconds);
    }
    std::string Stderr() const { return test_files::Read_File(directory.File("stderr.txt")); }
    bool Exists(const std::string &path) const { return access(path.c_str(), F_OK) == 0; }

    test_files::Temp_Directory directory;
    std::string bin, work;
};

// "Ende", then "speichern und beenden".
const char End_And_Save[] = "wait 0\nclick 994 27\nwait 0\nkey Enter\n";

TEST_F(Fifo_Files, EveryRunEndsAndNamesTheFifoItRefused) {
    const std::string events = directory.File("end.events");
    test_files::Write_File(events, End_And_Save);
    struct Case {
        const char *name;
        std::string fifo;                   // made in place of the file (removed first)
        std::vector<std::string> arguments; // after the four of the position
        std::vector<std::string> variables;
        int status;
        std::string line;                   // a whole line of standard error
        bool list;                          // the list is written
    } cases[] = {
        {"the layout module, a refresh with its PDF", bin + "/stahl_ec3_layout.so",
         {"-refresh"}, {"YRD_GUI=headless", "STAHL_LIST_PDF=1"}, 1,
         "stahl_ec3: no PDF of " + work + "/POS1_01.OLI: " + bin +
             "/stahl_ec3_layout.so: not a regular file",
         true},
        {"the window module, the window's start", bin + "/stahl_ec3_window.so", {},
         {"YRD_GUI=window", "DISPLAY=:63063", "YRD_EVENT_SCRIPT=" + events}, 1,
         "YRD_GUI=window: " + bin + "/stahl_ec3_window.so: not a regular file", true},
        {"the input file, a refresh", work + "/POS1_01.INP", {"-refresh"},
         {"YRD_GUI=headless"}, 1,
         "stahl_ec3: cannot read the input file " + work +
             "/POS1_01.INP: not a regular file; no output list written",
         false},
        {"the position text, a refresh", work + "/POS1_01.TXT", {"-refresh"},
         {"YRD_GUI=headless"}, 1,
         "stahl_ec3: the position text of " + work +
             "/POS1 cannot be read: not a regular file; the position has no number and title",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        remove(c.fifo.c_str());
        remove((work + "/POS1_01.OLI").c_str());
        ASSERT_EQ(mkfifo(c.fifo.c_str(), 0644), 0);
        test_files::Guarded_Run run = Run(c.arguments, c.variables);
        remove(c.fifo.c_str());
        EXPECT_FALSE(run.killed) << "still running after " << Guard_Seconds << " s";
        EXPECT_EQ(run.status, c.status) << Stderr();
        const std::string err = Stderr();
        EXPECT_NE(("\n" + err).find("\n" + c.line + "\n"), std::string::npos) << err;
        EXPECT_EQ(Exists(work + "/POS1_01.OLI"), c.list);
        // The file taken away is put back for the next case.
        if (c.fifo == work + "/POS1_01.INP" || c.fifo == work + "/POS1_01.TXT") {
            const std::string suffix = c.fifo.substr(c.fifo.size() - 7);
            test_files::Write_File(
                c.fifo, test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                              "/examples/ih-column-joint/POS1" + suffix));
        }
    }
}

// The window on an input file that is a FIFO: the box names the refusal, the copy that cannot
// be made and the save refused; "speichern und beenden" keeps the FIFO, and the run ends.
TEST_F(Fifo_Files, WindowOnAFifoInputFileTellsItAndEnds) {
    const std::string events = directory.File("end.events");
    test_files::Write_File(events, End_And_Save);
    const std::string input = work + "/POS1_01.INP";
    remove(input.c_str());
    ASSERT_EQ(mkfifo(input.c_str(), 0644), 0);
    test_files::Guarded_Run run = Run({}, {"YRD_GUI=headless", "YRD_EVENT_SCRIPT=" + events});
    EXPECT_FALSE(run.killed) << "still running after " << Guard_Seconds << " s";
    EXPECT_EQ(run.status, 0) << Stderr();
    const std::string log = test_files::Read_File(directory.File("log.txt"));
    EXPECT_NE(log.find("MESSAGE Lesefehler\n"), std::string::npos) << log;
    EXPECT_NE(log.find("| POS1_01.INP: keine gewöhnliche Datei\n"), std::string::npos) << log;
    struct stat st;
    ASSERT_EQ(lstat(input.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A FIFO where the list, the sketch file or the PDF lies, at the session's first "Vorschau" or
// "drucken": the copy held of the file before the list is refused at once, and the box says
// which file and why; no list is written, the window goes on and ends, the FIFO stays.
TEST_F(Fifo_Files, HoldingTheFilesBeforeTheFirstListRefusesAFifo) {
    const std::string events = directory.File("list.events");
    for (const char *command : {"click 815 27\nwait 0\n", "click 860 27\nwait 0\n"}) {
        for (const char *suffix : {"_01.OLI", "0001.SPF", "_01.pdf"}) {
            const std::string fifo = work + "/POS1" + suffix;
            SCOPED_TRACE(std::string(command) + fifo);
            for (const char *old : {"_01.OLI", "0001.SPF", "_01.pdf"})
                remove((work + "/POS1" + old).c_str());
            remove(directory.File("log.txt").c_str());
            ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
            // The command, then "Ende", "beenden ohne zu speichern".
            test_files::Write_File(events, std::string(command) +
                                               "click 994 27\nwait 0\nkey Down\nkey Enter\n");
            test_files::Guarded_Run run =
                Run({}, {"YRD_GUI=headless", "YRD_EVENT_SCRIPT=" + events});
            EXPECT_FALSE(run.killed) << "still running after " << Guard_Seconds << " s";
            EXPECT_EQ(run.status, 0) << Stderr();
            const std::string log = test_files::Read_File(directory.File("log.txt"));
            EXPECT_NE(log.find("MESSAGE Schreibfehler\n"
                               "| Die Datei kann vor der neuen Liste nicht gesichert werden:\n"
                               "| " + fifo + "\n| keine gewöhnliche Datei\n"
                               "| Die Liste wird nicht geschrieben.\n"),
                      std::string::npos)
                << log;
            struct stat st;
            ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
            remove(fifo.c_str());
            EXPECT_FALSE(Exists(work + "/POS1_01.OLI"));
        }
    }
}

// The list's name a FIFO whose reader closes it after the first bytes: the refresh's write
// fails as any other write (it was ended by the signal, without a word), status 2 and one line
// naming the list and what happened; the FIFO stays.
TEST_F(Fifo_Files, RefreshIntoAFifoItsReaderLeavesFailsAndTellsIt) {
    const std::string fifo = work + "/POS1_01.OLI";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    test_files::Guarded_Run run;
    {
        test_files::Early_Reader reader(fifo, (int)(Guard_Seconds * 1000));
        ASSERT_TRUE(reader.Opened());
        run = Run({"-refresh"}, {"YRD_GUI=headless"});
    }
    EXPECT_FALSE(run.killed) << "still running after " << Guard_Seconds << " s";
    EXPECT_EQ(run.status, 2) << Stderr();
    const std::string err = Stderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // No old list lies there to be kept (a FIFO), nor a sketch file yet.
    EXPECT_EQ(err, "stahl_ec3: cannot write " + fifo +
                       ": the process reading it closed it before the end\n");
    struct stat st;
    ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

} // namespace
