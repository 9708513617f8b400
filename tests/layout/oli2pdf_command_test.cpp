// The command stahl_oli2pdf on a list it must refuse: a FIFO in the list's place (whose open
// waited for a writer for ever) and a PDF target that is the list itself under another name,
// which the save put in the list's place, "11 pages" and status 0, the list gone; a PDF's link
// to another file than a PDF; and the attributes of an older PDF it could not keep.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/layout/oli2pdf_command.h"
#include "platform/recording.h"
#include "platform/safe_save.h"
#include "tests/support/early_reader.h"
#include "tests/support/guarded_run.h"
#include "tests/support/test_files.h"

namespace {

constexpr double Guard_Seconds = 10.0;

class Oli2pdf_Command : public ::testing::Test {
  protected:
    // Runs the command in the test's folder; its exit status.
    test_files::Guarded_Run Run(const std::vector<std::string> &arguments) {
        std::vector<std::string> args = {test_files::Build_Folder() + "stahl_oli2pdf"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        // The font library's caches, kept to the command's end, are no leak of its own.
        return test_files::Run_Guarded(args, {"ASAN_OPTIONS=detect_leaks=0"},
                                       directory.File("out.txt"), directory.File("err.txt"),
                                       Guard_Seconds);
    }
    std::string Out() const { return test_files::Read_File(directory.File("out.txt")); }
    std::string Err() const { return test_files::Read_File(directory.File("err.txt")); }

    test_files::Temp_Directory directory;
};

TEST_F(Oli2pdf_Command, FifoInTheListsPlaceIsRefusedAtOnce) {
    const std::string list = directory.File("POS1_01.OLI");
    ASSERT_EQ(mkfifo(list.c_str(), 0644), 0);
    test_files::Guarded_Run run = Run({list});
    EXPECT_FALSE(run.killed) << "still running after " << Guard_Seconds << " s";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Err(), "stahl_oli2pdf: " + list + ": cannot read " + list + ": not a regular file\n");
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(access(directory.File("POS1_01.pdf").c_str(), F_OK), -1);
}

// The PDF's name a FIFO whose reader closes it after the first bytes: the write fails as any
// other (the command was ended by the signal, without a word), status 1 and one line naming
// the PDF and what happened; the FIFO stays.
TEST_F(Oli2pdf_Command, PdfIntoAFifoItsReaderLeavesFailsAndTellsIt) {
    const std::string list = directory.File("POS1_01.OLI");
    test_files::Write_File(list, test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                       "/tests/frame/data/example_column_joint.oli"));
    const std::string pdf = directory.File("POS1_01.pdf");
    ASSERT_EQ(mkfifo(pdf.c_str(), 0644), 0);
    test_files::Guarded_Run run;
    {
        test_files::Early_Reader reader(pdf, (int)(Guard_Seconds * 1000));
        ASSERT_TRUE(reader.Opened());
        run = Run({list});
    }
    EXPECT_FALSE(run.killed) << "still running after " << Guard_Seconds << " s";
    EXPECT_EQ(run.status, 1) << Err();
    EXPECT_EQ(Err(), "stahl_oli2pdf: " + list + ": cannot write " + pdf +
                         ": the process reading it closed it before the end\n");
    EXPECT_EQ(Out(), "");
    struct stat st;
    ASSERT_EQ(lstat(pdf.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The list named as its own target in every way that leads to its bytes: one line, status 1,
// the list and its other names as they were. A target of its own is laid out as before.
TEST_F(Oli2pdf_Command, TargetThatIsTheListItselfIsRefused) {
    const std::string bytes = test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                    "/tests/frame/data/example_column_joint.oli");
    ASSERT_EQ(mkdir(directory.File("dir").c_str(), 0755), 0);
    const std::string list = directory.File("X.OLI");
    test_files::Write_File(list, bytes);
    const std::string hard = directory.File("hard.pdf"), soft = directory.File("soft.pdf");
    ASSERT_EQ(link(list.c_str(), hard.c_str()), 0);
    ASSERT_EQ(symlink("X.OLI", soft.c_str()), 0);
    const std::string named = directory.File("list.pdf");
    test_files::Write_File(named, bytes);
    struct Case {
        const char *what;
        std::string list;
        std::vector<std::string> arguments;
        std::string target; // as the line names it
    } cases[] = {
        {"the same name", list, {list, list}, list},
        {"another path to it", list, {list, directory.File("dir/../X.OLI")},
         directory.File("dir/../X.OLI")},
        {"a hard link to it", list, {list, hard}, hard},
        {"a symbolic link to it", list, {list, soft}, soft},
        {"the default target, a list named .pdf", named, {named}, named},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_files::Guarded_Run run = Run(c.arguments);
        EXPECT_FALSE(run.killed);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(Err(), "stahl_oli2pdf: " + c.list + ": the PDF " + c.target +
                             " would replace the list itself\n");
        EXPECT_EQ(Out(), "");
        EXPECT_EQ(test_files::Read_File(c.list), bytes);
    }
    struct stat st;
    ASSERT_EQ(lstat(soft.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(test_files::Read_File(hard), bytes);

    const std::string pdf = directory.File("X.pdf");
    test_files::Guarded_Run run = Run({list});
    EXPECT_EQ(run.status, 0) << Err();
    EXPECT_EQ(Out().rfind(pdf + ": ", 0), 0u) << Out();
    EXPECT_EQ(test_files::Read_File(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(test_files::Read_File(list), bytes);
}

// The PDF's name a link to the position's input or text, or to any file that is no PDF (an
// empty one too): the PDF would take its place. Refused before anything is written, one line
// and status 1, the file as it was and the link kept. Through a link to an older PDF the new
// one takes its place as before.
TEST_F(Oli2pdf_Command, PdfLeadingToAFileOfAnotherKindIsRefused) {
    const std::string list = directory.File("POS1_01.OLI");
    test_files::Write_File(list, test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                       "/tests/frame/data/example_column_joint.oli"));
    const std::string top = std::string(STAHL_SOURCE_DIR) + "/examples/ih-column-joint/";
    const std::string input = directory.File("POS1_01.INP"), text = directory.File("POS1_01.TXT");
    test_files::Write_File(input, test_files::Read_File(top + "POS1_01.INP"));
    test_files::Write_File(text, test_files::Read_File(top + "POS1_01.TXT"));
    const std::string empty = directory.File("empty"), older = directory.File("older.pdf");
    test_files::Write_File(empty, "");
    const std::string pdf = directory.File("POS1_01.pdf");
    for (const std::string &target : {input, text, empty}) {
        SCOPED_TRACE(target);
        const std::string bytes = test_files::Read_File(target);
        remove(pdf.c_str());
        ASSERT_EQ(symlink(target.c_str(), pdf.c_str()), 0);
        test_files::Guarded_Run run = Run({list});
        EXPECT_FALSE(run.killed);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(Err(), "stahl_oli2pdf: " + list + ": cannot write " + pdf +
                             ": a symbolic link to " + target + ", a file of another kind\n");
        EXPECT_EQ(Out(), "");
        EXPECT_TRUE(test_files::Read_File(target) == bytes);
        struct stat st;
        ASSERT_EQ(lstat(pdf.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
    test_files::Write_File(older, "%PDF-1.5\nolder\n");
    remove(pdf.c_str());
    ASSERT_EQ(symlink(older.c_str(), pdf.c_str()), 0);
    test_files::Guarded_Run run = Run({list});
    EXPECT_EQ(run.status, 0) << Err();
    EXPECT_EQ(Out().rfind(pdf + ": 11 pages", 0), 0u) << Out();
    EXPECT_NE(test_files::Read_File(older), "%PDF-1.5\nolder\n");
    EXPECT_EQ(test_files::Read_File(older).rfind("%PDF-", 0), 0u);
}

// The command in this process, so that the kernel's calls can be made to fail: an older PDF's
// attributes that cannot be listed, or one that cannot be set on the new PDF, are said in a
// line each, after the page count; the PDF is written all the same, status 0.
TEST_F(Oli2pdf_Command, AttributesOfTheOlderPdfNotKeptAreSaid) {
    const std::string list = directory.File("POS1_01.OLI");
    test_files::Write_File(list, test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                       "/tests/frame/data/example_column_joint.oli"));
    const std::string pdf = directory.File("POS1_01.pdf");
    auto command = [&](std::string *out, std::string *err) {
        const char *argv[] = {"stahl_oli2pdf", list.c_str(), nullptr};
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = Run_Oli2pdf_Command(2, argv);
        *out = testing::internal::GetCapturedStdout();
        *err = testing::internal::GetCapturedStderr();
        return status;
    };
    std::string out, err;
    test_files::Write_File(pdf, "%PDF-1.5\nolder\n");
    Fail_Next_Platform_Calls("listxattr", 1);
    EXPECT_EQ(command(&out, &err), 0);
    EXPECT_EQ(out, pdf + ": 11 pages\n");
    EXPECT_EQ(err, "stahl_oli2pdf: " + pdf +
                       " is written, but the extended attributes of its old file (an ACL is one) "
                       "could not be listed, and none is kept: " +
                       strerror(EIO) + "\n");
    EXPECT_EQ(test_files::Read_File(pdf).rfind("%PDF-", 0), 0u);
    if (setxattr(pdf.c_str(), "user.stahl.checked", "yes", 3, 0) != 0)
        GTEST_SKIP() << "the file system keeps no user attributes here: " << strerror(errno);
    Reset_Safe_Save();
    Set_Safe_Save_Fault(SAFE_SAVE_ATTRIBUTE, 1);
    EXPECT_EQ(command(&out, &err), 0);
    EXPECT_TRUE(Safe_Save_Fault_Met());
    Reset_Safe_Save();
    EXPECT_EQ(out, pdf + ": 11 pages\n");
    EXPECT_EQ(err, "stahl_oli2pdf: " + pdf +
                       " is written, but the extended attribute user.stahl.checked of its old "
                       "file (an ACL is one) could not be kept: " +
                       strerror(EIO) + "\n");
    EXPECT_EQ(getxattr(pdf.c_str(), "user.stahl.checked", nullptr, 0), -1);
    // Kept, nothing said.
    ASSERT_EQ(setxattr(pdf.c_str(), "user.stahl.checked", "yes", 3, 0), 0);
    EXPECT_EQ(command(&out, &err), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(getxattr(pdf.c_str(), "user.stahl.checked", nullptr, 0), 3);
}

} // namespace

namespace {

// A folder's link on the PDF's way, swapped when the PDF's working file is made: the PDF's
// name leads through sub (a link to pdfs/, an older PDF there); sub becomes a link to texts/,
// where the user's notes lie under the PDF's name. The command, run in this process so that
// the moment can be chosen, writes the PDF into the folder it judged; the notes keep every
// byte and nothing is left beside them.
TEST_F(Oli2pdf_Command, FolderLinkSwappedWhenThePdfIsMadeLeadsNoWriteElsewhere) {
    const std::string list = directory.File("POS1_01.OLI"), pdf = directory.File("POS1_01.pdf");
    test_files::Write_File(list,
                           test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                 "/tests/frame/data/example_column_joint.oli"));
    const std::string pdfs = directory.File("pdfs"), texts = directory.File("texts");
    ASSERT_EQ(mkdir(pdfs.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(texts.c_str(), 0755), 0);
    test_files::Write_File(pdfs + "/POS1_01.pdf", "%PDF-1.5\nolder\n");
    test_files::Write_File(texts + "/POS1_01.pdf", "my notes\n");
    ASSERT_EQ(symlink("pdfs", directory.File("sub").c_str()), 0);
    ASSERT_EQ(symlink("sub/POS1_01.pdf", pdf.c_str()), 0);
    bool swapped = false;
    Hook_Next_Platform_Call("make working file .POS1_01.pdf.stahl-save-", [&] {
        const std::string next = directory.File("sub.next");
        swapped = symlink("texts", next.c_str()) == 0 &&
                  rename(next.c_str(), directory.File("sub").c_str()) == 0;
    });
    const char *const argv[] = {"stahl_oli2pdf", list.c_str(), nullptr};
    EXPECT_EQ(Run_Oli2pdf_Command(2, argv), 0);
    EXPECT_TRUE(swapped);
    EXPECT_EQ(test_files::Read_File(texts + "/POS1_01.pdf"), "my notes\n");
    const std::string written = test_files::Read_File(pdfs + "/POS1_01.pdf");
    EXPECT_EQ(written.rfind("%PDF-", 0), 0u);
    EXPECT_NE(written, "%PDF-1.5\nolder\n");
    for (const std::string &folder : {pdfs, texts}) {
        int entries = 0;
        if (DIR *d = opendir(folder.c_str())) {
            while (dirent *e = readdir(d))
                entries += strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0;
            closedir(d);
        }
        EXPECT_EQ(entries, 1) << folder;
    }
}

} // namespace
