// The PDF's save: written whole or not at all, under a working name of its own beside it.
// A failing write, flush, flush to disk, close or rename, a full disk, a read-only PDF, a
// link where the older layout wrote, two layouts at once and the leftovers of a killed one.
#include <gtest/gtest.h>

#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/layout/page_layout.h"
#include "platform/safe_save.h"
#include "tests/support/private_mount.h"
#include "tests/support/test_files.h"

extern char **environ;

namespace {

using namespace oli_layout;
using test_files::Read_File;
using test_files::Write_File;

std::string Example_List(const char *name) {
    return std::string(STAHL_SOURCE_DIR) + "/tests/frame/data/" + name + ".oli";
}

// A list of one paragraph.
std::string One_Line_List(const std::string &text) {
    return "\n#SHOWPARA\n0x0\n4\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

// A whole PDF: its head, and the end mark after its last object.
bool Whole_Pdf(const std::string &bytes) {
    return bytes.rfind("%PDF-", 0) == 0 && bytes.size() > 6 &&
           bytes.find("%%EOF", bytes.size() - 7) != std::string::npos;
}

class Pdf_Save_Test : public ::testing::Test {
  protected:
    void TearDown() override { Reset_Safe_Save(); }

    std::string Pdf() const { return directory.File("list.pdf"); }

    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR *d = opendir(directory.Path().c_str())) {
            while (struct dirent *e = readdir(d))
                if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
                    names.push_back(e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    test_files::Temp_Directory directory;
    const std::string old_pdf = "%PDF-1.5 the older PDF\n%%EOF\n";
};

// Every step of the PDF's save failing in turn (each write of a PDF that takes several, the
// flush, the flush to disk, the close, the rename) and a full disk: the layout says it could
// not write the PDF and why, the older PDF keeps every byte and no working file stays. Past
// the last step of a kind the new PDF takes its place whole.
TEST_F(Pdf_Save_Test, EveryFailingStepKeepsTheOlderPdf) {
    const std::string list = Example_List("example_resistances");
    struct Case {
        Safe_Save_Step step;
        const char *what;
        int failures; // steps of the kind in one save (-1: several)
    } cases[] = {{SAFE_SAVE_WRITE, "write", -1},
                 {SAFE_SAVE_FLUSH, "flush", 1},
                 {SAFE_SAVE_SYNC, "sync", 1},
                 {SAFE_SAVE_CLOSE, "close", 1},
                 {SAFE_SAVE_RENAME, "rename", 1}};
    for (const Case &c : cases) {
        int failures = 0;
        for (long k = 1; k < 100; k++) {
            Write_File(Pdf(), old_pdf);
            Reset_Safe_Save();
            Set_Safe_Save_Fault(c.step, k);
            Layout_Result result;
            int status = Layout_List_File(list, Pdf(), &result);
            std::string at = std::string(c.what) + " " + std::to_string(k);
            EXPECT_EQ(Names(), std::vector<std::string>{"list.pdf"}) << at;
            if (!Safe_Save_Fault_Met()) {
                EXPECT_EQ(status, 0) << at << ": " << result.error;
                EXPECT_TRUE(Whole_Pdf(Read_File(Pdf()))) << at;
                break;
            }
            failures++;
            EXPECT_EQ(status, -1) << at;
            EXPECT_EQ(result.error, "cannot write " + Pdf() + ": " + strerror(EIO)) << at;
            EXPECT_TRUE(Read_File(Pdf()) == old_pdf) << at;
        }
        if (c.failures > 0)
            EXPECT_EQ(failures, c.failures) << c.what;
        else
            EXPECT_GE(failures, 2) << c.what; // the first write and the last
    }
    // A full disk halfway through the PDF, and at its start.
    for (long room : {0L, 40000L}) {
        Write_File(Pdf(), old_pdf);
        Reset_Safe_Save();
        Set_Safe_Save_Space(room);
        Layout_Result result;
        EXPECT_EQ(Layout_List_File(list, Pdf(), &result), -1) << room;
        EXPECT_EQ(result.error, "cannot write " + Pdf() + ": " + strerror(ENOSPC)) << room;
        EXPECT_TRUE(Read_File(Pdf()) == old_pdf) << room;
        EXPECT_EQ(Names(), std::vector<std::string>{"list.pdf"}) << room;
    }
}

// A PDF made read-only and a folder in the PDF's place are not replaced; a link where the
// older layout wrote its PDF first (<pdf>.part) is not followed.
TEST_F(Pdf_Save_Test, ReadOnlyPdfFolderAndLinkStayUntouched) {
    const std::string list = One_Line_List("neu");
    Write_File(Pdf(), old_pdf);
    ASSERT_EQ(chmod(Pdf().c_str(), 0444), 0);
    Layout_Result result;
    EXPECT_EQ(Layout_List_Text(list, Pdf(), &result), -1);
    EXPECT_EQ(result.error, "cannot write " + Pdf() + ": " + strerror(EACCES));
    EXPECT_TRUE(Read_File(Pdf()) == old_pdf);
    ASSERT_EQ(chmod(Pdf().c_str(), 0644), 0);

    const std::string folder = directory.File("folder.pdf");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    EXPECT_EQ(Layout_List_Text(list, folder, &result), -1);
    EXPECT_EQ(result.error, "cannot write " + folder + ": " + strerror(EISDIR));

    const std::string victim = directory.File("victim");
    Write_File(victim, "the user's file\n");
    ASSERT_EQ(symlink(victim.c_str(), (Pdf() + ".part").c_str()), 0);
    EXPECT_EQ(Layout_List_Text(list, Pdf(), &result), 0) << result.error;
    EXPECT_EQ(Read_File(victim), "the user's file\n");
    EXPECT_TRUE(Whole_Pdf(Read_File(Pdf())));
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder.pdf", "list.pdf", "list.pdf.part",
                                                 "victim"}));
}

// What a killed layout left beside the PDF goes with the next one; the user's own files and
// another PDF's working files stay.
TEST_F(Pdf_Save_Test, NextLayoutRemovesTheLeftoversOfAKilledOne) {
    for (const char *name : {".list.pdf.stahl-save-k1LLd0", ".list.pdf.stahl-save-000000"})
        Write_File(directory.File(name), "%PDF-1.5 cut");
    const std::vector<std::string> kept = {".list.pdf.before", ".list.pdf.k1LLd0",
                                           ".other.pdf.stahl-save-k1LLd0"};
    for (const std::string &name : kept)
        Write_File(directory.File(name), "kept");
    Layout_Result result;
    EXPECT_EQ(Layout_List_Text(One_Line_List("neu"), Pdf(), &result), 0) << result.error;
    std::vector<std::string> expected = kept;
    expected.push_back("list.pdf");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}

// Two layouts of one PDF at once, each of another list and many times over (two processes):
// every layout succeeds, and the PDF is always one of the two whole, never a mix.
TEST_F(Pdf_Save_Test, TwoLayoutsAtOnceLeaveOneWholePdf) {
    const std::string lists[2] = {One_Line_List("erste Liste"),
                                  Read_File(Example_List("example_resistances"))};
    const int rounds = 8;
    pid_t children[2];
    for (int i = 0; i < 2; i++) {
        children[i] = fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            int failed = 0;
            for (int round = 0; round < rounds; round++) {
                Layout_Result result;
                if (Layout_List_Text(lists[i], Pdf(), &result) != 0)
                    failed++;
            }
            _exit(failed);
        }
    }
    for (int i = 0; i < 2; i++) {
        int status = 0;
        ASSERT_EQ(waitpid(children[i], &status, 0), children[i]);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "layouts of list " << i << " that failed";
    }
    // The PDF is the whole PDF of one of the lists: laid out alone, each gives the same bytes
    // but for the moment of its making.
    const std::string written = Read_File(Pdf());
    EXPECT_TRUE(Whole_Pdf(written));
    bool one_of_them = false;
    for (const std::string &list : lists) {
        const std::string alone = directory.File("alone.pdf");
        Layout_Result result;
        ASSERT_EQ(Layout_List_Text(list, alone, &result), 0) << result.error;
        one_of_them = one_of_them || Read_File(alone).size() == written.size();
        remove(alone.c_str());
    }
    EXPECT_TRUE(one_of_them) << written.size();
    EXPECT_EQ(Names(), std::vector<std::string>{"list.pdf"});
}

// stahl_oli2pdf on a disk that fills up while it writes (a real one: a small tmpfs of the
// test's own): it ends with status 1 and names the reason, prints no page count, and the
// older PDF keeps every byte.
TEST_F(Pdf_Save_Test, CommandOnAFullDiskSaysSoAndKeepsTheOlderPdf) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    const std::string command = std::string(self, strrchr(self, '/') + 1) + "stahl_oli2pdf";
    ASSERT_EQ(access(command.c_str(), X_OK), 0) << command;
    const std::string disk = directory.File("disk");
    ASSERT_EQ(mkdir(disk.c_str(), 0755), 0);
    const std::string out = directory.File("out"), err = directory.File("err");
    const std::string list = Example_List("example_column_joint");
    int result = test_files::Run_With_Private_Tmpfs(disk, "size=64k", [&]() {
        const std::string pdf = disk + "/POS1_01.pdf";
        Write_File(pdf, old_pdf);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        const char *argv[] = {command.c_str(), list.c_str(), pdf.c_str(), nullptr};
        // In the sanitizer build the command would add the font library's caches, which it
        // keeps to its end, as leaks to its standard error.
        std::vector<char *> env;
        for (char **e = environ; *e; e++)
            if (strncmp(*e, "ASAN_OPTIONS=", 13) != 0)
                env.push_back(*e);
        std::string no_leak_check = "ASAN_OPTIONS=detect_leaks=0";
        env.push_back(no_leak_check.data());
        env.push_back(nullptr);
        pid_t pid;
        int spawned = posix_spawn(&pid, command.c_str(), &actions, nullptr,
                                  const_cast<char **>(argv), env.data());
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return 70;
        int failed = WEXITSTATUS(status) == 1 ? 0 : 1;
        if (Read_File(pdf) != old_pdf)
            failed |= 2;
        DIR *d = opendir(disk.c_str());
        int names = 0;
        while (d && readdir(d))
            names++;
        if (d)
            closedir(d);
        if (names != 3) // ".", ".." and the PDF: no working file stays
            failed |= 4;
        return failed;
    });
    if (result == test_files::PRIVATE_MOUNT_UNAVAILABLE)
        GTEST_SKIP() << "no file system of its own can be mounted here";
    ASSERT_GE(result, 0);
    ASSERT_NE(result, 70) << "stahl_oli2pdf did not run";
    EXPECT_EQ(result & 1, 0) << "exit status";
    EXPECT_EQ(result & 2, 0) << "the older PDF";
    EXPECT_EQ(result & 4, 0) << "a working file stayed";
    EXPECT_EQ(Read_File(out), "");
    EXPECT_EQ(Read_File(err), "stahl_oli2pdf: " + list + ": cannot write " + disk +
                                  "/POS1_01.pdf: " + strerror(ENOSPC) + "\n");
}

} // namespace
