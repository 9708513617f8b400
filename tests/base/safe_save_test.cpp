#include "base/safe_save.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/recording.h"
#include "tests/support/private_mount.h"
#include "tests/support/test_files.h"

namespace {

using test_files::Read_File;
using test_files::Write_File;

class Safe_Save_Test : public ::testing::Test {
  protected:
    std::string Target() const { return dir.File("list.INP"); }

    // Names in the folder, sorted: a save leaves no working file behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR *d = opendir(dir.Path().c_str())) {
            while (struct dirent *e = readdir(d))
                if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, ".."))
                    names.push_back(e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Saves text through the helper; the result of Finish_Safe_Save (-1: not begun).
    static int Save(const std::string &path, const std::string &text) {
        Safe_Save save;
        FILE *file = Begin_Safe_Save(&save, path.c_str());
        if (!file)
            return -1;
        fwrite(text.data(), 1, text.size(), file);
        return Finish_Safe_Save(&save);
    }

    static unsigned Mode(const std::string &path) {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    void TearDown() override { Reset_Safe_Save(); }

    test_files::Temp_Directory dir;
};

TEST_F(Safe_Save_Test, ReplacesTheFileAndKeepsItsPermissions) {
    Write_File(Target(), std::string(50000, 'o'));
    chmod(Target().c_str(), 0640);
    EXPECT_EQ(Save(Target(), "new\n"), 0);
    EXPECT_EQ(Read_File(Target()), "new\n");
    EXPECT_EQ(Mode(Target()), 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
}

// A new file gets the bits any new file gets: 0666 less the file-creation mask.
TEST_F(Safe_Save_Test, NewFileTakesTheCreationMask) {
    mode_t old = umask(027);
    EXPECT_EQ(Save(Target(), "first\n"), 0);
    umask(old);
    EXPECT_EQ(Read_File(Target()), "first\n");
    EXPECT_EQ(Mode(Target()), 0640u);
}

// A full disk halfway through the writes: the failure is reported, the old file keeps
// every byte, and no working file stays. The limit lies inside the stream's buffer and
// beyond it, so both the flush and a write in the middle meet it.
TEST_F(Safe_Save_Test, FullDiskLeavesTheOldFileByteIdentical) {
    const std::string old_text = "old\r\n\xAE"
                                 "contents\xAF\n";
    const std::string big(3 * BUFSIZ + 17, 'x');
    for (long limit : {0L, 5L, (long)BUFSIZ + 3, 2L * BUFSIZ}) {
        Write_File(Target(), old_text);
        Set_Safe_Save_Space(limit);
        EXPECT_NE(Save(Target(), big), 0) << limit;
        EXPECT_EQ(Read_File(Target()), old_text) << limit;
        EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"}) << limit;
    }
    // Enough room: the save goes through.
    Set_Safe_Save_Space((long)big.size());
    EXPECT_EQ(Save(Target(), big), 0);
    EXPECT_EQ(Read_File(Target()), big);
    Set_Safe_Save_Space(-1);
}

TEST_F(Safe_Save_Test, GivenUpSavesChangeNothing) {
    Write_File(Target(), "old\n");
    Safe_Save save;
    FILE *file = Begin_Safe_Save(&save, Target().c_str());
    ASSERT_NE(file, nullptr);
    fputs("half", file);
    save.failed = 1; // the caller's own write failed
    EXPECT_NE(Finish_Safe_Save(&save), 0);
    EXPECT_EQ(Read_File(Target()), "old\n");

    file = Begin_Safe_Save(&save, Target().c_str());
    ASSERT_NE(file, nullptr);
    fputs("half", file);
    Cancel_Safe_Save(&save);
    EXPECT_EQ(Read_File(Target()), "old\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
    EXPECT_NE(Finish_Safe_Save(&save), 0); // nothing left to finish
}

// The working file has a name of its own: a link or a file standing where a fixed
// "<name>.tmp" would be is neither followed nor touched.
TEST_F(Safe_Save_Test, NoFixedWorkingName) {
    std::string victim = dir.File("victim");
    Write_File(victim, "victim\n");
    ASSERT_EQ(symlink(victim.c_str(), (Target() + ".tmp").c_str()), 0);
    Write_File(Target(), "old\n");
    EXPECT_EQ(Save(Target(), "new\n"), 0);
    EXPECT_EQ(Read_File(Target()), "new\n");
    EXPECT_EQ(Read_File(victim), "victim\n");
}

// Two saves of one file at once, interleaved: each writes its own working file, so the
// file is always one of them whole.
TEST_F(Safe_Save_Test, TwoSavesAtOnceLeaveOneWholeFile) {
    const std::string a(100000, 'a'), b(70000, 'b');
    Safe_Save first, second;
    FILE *fa = Begin_Safe_Save(&first, Target().c_str());
    FILE *fb = Begin_Safe_Save(&second, Target().c_str());
    ASSERT_NE(fa, nullptr);
    ASSERT_NE(fb, nullptr);
    fwrite(a.data(), 1, a.size() / 2, fa);
    fwrite(b.data(), 1, b.size(), fb);
    fwrite(a.data(), 1, a.size() - a.size() / 2, fa);
    EXPECT_EQ(Finish_Safe_Save(&second), 0);
    EXPECT_EQ(Read_File(Target()), b);
    EXPECT_EQ(Finish_Safe_Save(&first), 0);
    EXPECT_EQ(Read_File(Target()), a);

    // And truly at once, from two threads, many times over.
    auto saver = [this](const std::string &text) {
        for (int i = 0; i < 20; i++)
            EXPECT_EQ(Save(Target(), text), 0);
    };
    std::thread ta(saver, a), tb(saver, b);
    ta.join();
    tb.join();
    std::string result = Read_File(Target());
    EXPECT_TRUE(result == a || result == b) << result.size();
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
}

TEST_F(Safe_Save_Test, RefusedTargets) {
    Safe_Save save;
    EXPECT_EQ(Begin_Safe_Save(&save, nullptr), nullptr);
    EXPECT_EQ(Begin_Safe_Save(&save, ""), nullptr);
    EXPECT_EQ(Begin_Safe_Save(&save, (dir.Path() + "/").c_str()), nullptr); // no file name
    EXPECT_EQ(Begin_Safe_Save(&save, dir.File("missing/list.INP").c_str()), nullptr);
    std::string long_name = dir.File(std::string(261 - dir.Path().size() - 1, 'n'));
    ASSERT_EQ(long_name.size(), 261u);
    EXPECT_EQ(Begin_Safe_Save(&save, long_name.c_str()), nullptr);
    EXPECT_EQ(Begin_Safe_Save(nullptr, Target().c_str()), nullptr);
    EXPECT_TRUE(Names().empty());

    // A directory in the file's place cannot be replaced: refused before anything is made.
    ASSERT_EQ(mkdir(Target().c_str(), 0755), 0);
    EXPECT_EQ(Begin_Safe_Save(&save, Target().c_str()), nullptr);
    EXPECT_STREQ(Safe_Save_Reason(&save), strerror(EISDIR));
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
}

// A folder the process may not write into: nothing can be saved there, and the old file
// stays. (The superuser may write anywhere, so the case cannot be made for it.)
TEST_F(Safe_Save_Test, FolderWithoutWritePermission) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    Write_File(Target(), "old\n");
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    EXPECT_EQ(Save(Target(), "new\n"), -1);
    chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(Read_File(Target()), "old\n");
}

// Every step of a save failing in turn (each write of a text that takes several, the
// flush, the flush to disk, the close and the rename): the failure is reported with a
// reason, the old file keeps every byte, and no working file stays. Past the last write
// the save goes through.
TEST_F(Safe_Save_Test, EveryFailingStepKeepsTheOldFile) {
    const std::string old_text = "old\r\n\xAE"
                                 "contents\xAF\n";
    const std::string big(3 * BUFSIZ + 17, 'x');
    struct Case {
        Safe_Save_Step step;
        const char *what;
    } cases[] = {{SAFE_SAVE_WRITE, "write"},
                 {SAFE_SAVE_FLUSH, "flush"},
                 {SAFE_SAVE_SYNC, "sync"},
                 {SAFE_SAVE_CLOSE, "close"},
                 {SAFE_SAVE_RENAME, "rename"}};
    for (const Case &c : cases) {
        int failures = 0;
        for (long k = 1; k < 100; k++) {
            Write_File(Target(), old_text);
            Set_Safe_Save_Fault(c.step, k);
            Safe_Save save;
            FILE *file = Begin_Safe_Save(&save, Target().c_str());
            ASSERT_NE(file, nullptr);
            for (size_t at = 0; at < big.size(); at += 100) // as a writer of lines does
                fwrite(big.data() + at, 1, std::min<size_t>(100, big.size() - at), file);
            int result = Finish_Safe_Save(&save);
            EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"}) << c.what << " " << k;
            if (!Safe_Save_Fault_Met()) { // no such step left: the save went through
                EXPECT_EQ(result, 0) << c.what << " " << k;
                EXPECT_EQ(Read_File(Target()), big);
                break;
            }
            failures++;
            EXPECT_NE(result, 0) << c.what << " " << k;
            EXPECT_EQ(Read_File(Target()), old_text) << c.what << " " << k;
            EXPECT_STRNE(Safe_Save_Reason(&save), "") << c.what << " " << k;
        }
        // The stream writes in pieces of its buffer: four writes for the big text.
        EXPECT_EQ(failures, c.step == SAFE_SAVE_WRITE ? 4 : 1) << c.what;
    }
    // A full disk names its reason.
    Write_File(Target(), old_text);
    Reset_Safe_Save();
    Set_Safe_Save_Space(10);
    Safe_Save save;
    FILE *file = Begin_Safe_Save(&save, Target().c_str());
    ASSERT_NE(file, nullptr);
    fwrite(big.data(), 1, big.size(), file);
    EXPECT_NE(Finish_Safe_Save(&save), 0);
    EXPECT_STREQ(Safe_Save_Reason(&save), strerror(ENOSPC));
}

// The value of the extended attribute name of the file at path; "" (and errno) where it has
// none.
std::string Attribute(const std::string &path, const char *name) {
    char value[256];
    const ssize_t n = getxattr(path.c_str(), name, value, sizeof value);
    return n > 0 ? std::string(value, (size_t)n) : "";
}

// The extended attributes of a file (user.*, where the file system keeps them) go onto the new
// file before it takes the old one's place, so that a save loses none of them.
TEST_F(Safe_Save_Test, ExtendedAttributesAreKept) {
    Write_File(Target(), "old\n");
    if (setxattr(Target().c_str(), "user.stahl.checked", "by the checker", 14, 0) != 0)
        GTEST_SKIP() << "the file system keeps no user attributes here: " << strerror(errno);
    ASSERT_EQ(setxattr(Target().c_str(), "user.stahl.empty", "", 0, 0), 0);
    EXPECT_EQ(Save(Target(), "new\n"), 0);
    EXPECT_EQ(Read_File(Target()), "new\n");
    EXPECT_EQ(Attribute(Target(), "user.stahl.checked"), "by the checker");
    EXPECT_EQ(getxattr(Target().c_str(), "user.stahl.empty", nullptr, 0), 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
}

// The old file's attributes grow between the listing's size and its reading (another process
// sets one, the ACL say): the listing is asked again, and the new file gets them all.
TEST_F(Safe_Save_Test, AttributeListingThatGrewIsReadAgain) {
    Write_File(Target(), "old\n");
    if (setxattr(Target().c_str(), "user.stahl.checked", "yes", 3, 0) != 0)
        GTEST_SKIP() << "the file system keeps no user attributes here: " << strerror(errno);
    int listings = 0;
    const std::string grown = "user.stahl.a-name-long-enough-to-outgrow-the-first-listing";
    std::function<void()> count;
    count = [&] {
        if (++listings == 2) // the names read after their size was asked
            setxattr(Target().c_str(), grown.c_str(), "set meanwhile", 13, 0);
        Hook_Next_Platform_Call("listxattr", count);
    };
    Hook_Next_Platform_Call("listxattr", count);
    EXPECT_EQ(Save(Target(), "new\n"), 0);
    Hook_Next_Platform_Call("listxattr", nullptr);
    EXPECT_EQ(listings, 4); // size, names (grown: ERANGE), size, names
    EXPECT_EQ(Attribute(Target(), "user.stahl.checked"), "yes");
    EXPECT_EQ(Attribute(Target(), grown.c_str()), "set meanwhile");
    Safe_Save_Unkept_Attributes unkept[Safe_Save_Unkept_Max];
    EXPECT_EQ(Take_Safe_Save_Unkept_Attributes(unkept, Safe_Save_Unkept_Max), 0);
}

// A file's access ACL (a colleague given read and write beside the owner and the group) is
// an extended attribute, system.posix_acl_access: kept by the save, the colleague keeps the
// rights and the owning group the rights of its own entry, not of the ACL's mask. Its bytes
// are written here directly: version 2, then (tag, permissions, id) for the owner, user 12345,
// the owning group, the mask and the others.
TEST_F(Safe_Save_Test, AccessAclIsKept) {
    Write_File(Target(), "old\n");
    ASSERT_EQ(chmod(Target().c_str(), 0640), 0);
    auto entry = [](unsigned tag, unsigned permissions, unsigned id) {
        const unsigned char bytes[8] = {
            (unsigned char)tag,         (unsigned char)(tag >> 8),
            (unsigned char)permissions, (unsigned char)(permissions >> 8),
            (unsigned char)id,          (unsigned char)(id >> 8),
            (unsigned char)(id >> 16),  (unsigned char)(id >> 24)};
        return std::string((const char *)bytes, sizeof bytes);
    };
    const unsigned none = 0xFFFFFFFFu;
    const std::string acl = std::string("\x02\0\0\0", 4) + entry(0x01, 6, none) +
                            entry(0x02, 6, 12345) + entry(0x04, 4, none) + entry(0x10, 6, none) +
                            entry(0x20, 0, none);
    if (setxattr(Target().c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "the file system keeps no access ACL here: " << strerror(errno);
    ASSERT_EQ(Mode(Target()), 0660u); // the group's bits are the mask's
    EXPECT_EQ(Save(Target(), "new\n"), 0);
    EXPECT_EQ(Read_File(Target()), "new\n");
    EXPECT_TRUE(Attribute(Target(), "system.posix_acl_access") == acl);
    EXPECT_EQ(Mode(Target()), 0660u);
}

// An attribute that cannot be set on the new file (the failure injected): the file is saved
// all the same, without it, and the save is noted once, with the attribute and the reason, for
// the caller to tell. A file without attributes meets no such step.
TEST_F(Safe_Save_Test, AttributeThatCannotBeKeptIsNotedAndTheFileSavedAllTheSame) {
    Write_File(Target(), "old\n");
    Reset_Safe_Save();
    Set_Safe_Save_Fault(SAFE_SAVE_ATTRIBUTE, 1);
    EXPECT_EQ(Save(Target(), "new\n"), 0);
    EXPECT_FALSE(Safe_Save_Fault_Met());
    Safe_Save_Unkept_Attributes unkept[Safe_Save_Unkept_Max];
    EXPECT_EQ(Take_Safe_Save_Unkept_Attributes(unkept, Safe_Save_Unkept_Max), 0);
    if (setxattr(Target().c_str(), "user.stahl.checked", "by the checker", 14, 0) != 0)
        GTEST_SKIP() << "the file system keeps no user attributes here: " << strerror(errno);
    EXPECT_EQ(Save(Target(), "newer\n"), 0);
    EXPECT_TRUE(Safe_Save_Fault_Met());
    EXPECT_EQ(Read_File(Target()), "newer\n");
    EXPECT_EQ(Attribute(Target(), "user.stahl.checked"), "");
    ASSERT_EQ(Take_Safe_Save_Unkept_Attributes(unkept, Safe_Save_Unkept_Max), 1);
    EXPECT_EQ(std::string(unkept[0].file), Target());
    EXPECT_EQ(std::string(unkept[0].attribute), "user.stahl.checked");
    EXPECT_EQ(unkept[0].error, EIO);
    EXPECT_EQ(Take_Safe_Save_Unkept_Attributes(unkept, Safe_Save_Unkept_Max), 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
}

// The old file's attributes that cannot be listed, or one that cannot be read (the kernel
// calls' failures injected): the file is saved all the same and the loss noted for the caller
// to tell, a listing's without an attribute's name (none of them is kept), a read's with it.
// A listing that fails is never taken for a file without attributes.
TEST_F(Safe_Save_Test, AttributesThatCannotBeListedOrReadAreNoted) {
    Write_File(Target(), "old\n");
    Fail_Next_Platform_Calls("listxattr", 1);
    EXPECT_EQ(Save(Target(), "new\n"), 0);
    EXPECT_EQ(Read_File(Target()), "new\n");
    Safe_Save_Unkept_Attributes unkept[Safe_Save_Unkept_Max];
    ASSERT_EQ(Take_Safe_Save_Unkept_Attributes(unkept, Safe_Save_Unkept_Max), 1);
    EXPECT_EQ(std::string(unkept[0].file), Target());
    EXPECT_EQ(std::string(unkept[0].attribute), "");
    EXPECT_EQ(unkept[0].error, EIO);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
    if (setxattr(Target().c_str(), "user.stahl.checked", "by the checker", 14, 0) != 0)
        GTEST_SKIP() << "the file system keeps no user attributes here: " << strerror(errno);
    Fail_Next_Platform_Calls("getxattr", 1);
    EXPECT_EQ(Save(Target(), "newer\n"), 0);
    EXPECT_EQ(Read_File(Target()), "newer\n");
    EXPECT_EQ(Attribute(Target(), "user.stahl.checked"), "");
    ASSERT_EQ(Take_Safe_Save_Unkept_Attributes(unkept, Safe_Save_Unkept_Max), 1);
    EXPECT_EQ(std::string(unkept[0].attribute), "user.stahl.checked");
    EXPECT_EQ(unkept[0].error, EIO);
}

// An output of the run (a list, a sketch file, a PDF) through a link at its name replaces
// only a file that begins as its writer writes it, of this position or another, and makes
// the file where none lies. A link to any other file (the position text, the catalogue, a
// profile table, an output of another kind, an empty file) is refused before anything is
// written, named by the output's name with the file it leads to, and so is a held copy of it;
// the output's own file under its name is replaced whatever it holds, as before.
TEST_F(Safe_Save_Test, OutputThroughALinkReplacesOnlyAFileOfItsKind) {
    const std::string input = dir.File("POS1_01.INP"), list = dir.File("POS1_01.OLI"),
                      sketch = dir.File("POS10001.SPF"), pdf = dir.File("POS1_01.pdf");
    const char *const files[] = {input.c_str(), list.c_str(), sketch.c_str(), pdf.c_str()};
    const char *const heads[] = {nullptr, "#OLI reserveSpaceCM ", "ruvo-Vistrel (1.0)A\n",
                                 "%PDF-"};
    Set_Safe_Save_Run_Files(files, 4, heads);
    Write_File(input, "input\n");
    ASSERT_EQ(mkdir(dir.File("data").c_str(), 0755), 0);
    const std::string target = dir.File("data/target");
    struct Case {
        const char *what;
        std::string output;
        const char *bytes; // of the file the link leads to; null: none there
        bool replaced;
    } cases[] = {
        {"the list to the position text", list, " 1\n POS1\n Stütze\n", false},
        {"the list to the catalogue", list, "2\n17 hea200 ih1.1 m16 15 200\n", false},
        {"the list to an empty file", list, "", false},
        {"the list to the list of another position", list, "#OLI reserveSpaceCM 6.00\nold\n",
         true},
        {"the list where nothing lies", list, nullptr, true},
        {"the sketch file to a list", sketch, "#OLI reserveSpaceCM 6.00\nold\n", false},
        {"the sketch file to a profile table", sketch, "IPE300      300.0 150.0", false},
        {"the sketch file to an earlier sketch", sketch, "ruvo-Vistrel (1.0)A\nold\n", true},
        {"the PDF to the annex", pdf, "NAD/Version 1\n 18 «Deutschland» 1\n", false},
        {"the PDF to the first bytes of a PDF only", pdf, "%PDF", false},
        {"the PDF to an earlier PDF", pdf, "%PDF-1.5\nold\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        remove(target.c_str());
        if (c.bytes)
            Write_File(target, c.bytes);
        ASSERT_EQ(symlink(target.c_str(), c.output.c_str()), 0);
        const std::vector<std::string> names = Names();
        EXPECT_EQ(Find_Safe_Save_Same_File(c.output.c_str(), nullptr, 0), c.replaced ? 0 : 1);
        Safe_Save save;
        FILE *file = Begin_Safe_Save(&save, c.output.c_str());
        EXPECT_EQ(file != nullptr, c.replaced);
        if (file) {
            fputs("new\n", file);
            EXPECT_EQ(Finish_Safe_Save(&save), 0);
            EXPECT_EQ(Read_File(target), "new\n");
        } else {
            EXPECT_EQ(save.error, OS_OTHER_KIND);
            EXPECT_EQ(std::string(save.target), c.output);
            EXPECT_EQ(std::string(save.same_file), target);
            EXPECT_EQ(std::string(Safe_Save_Reason(&save)),
                      "a symbolic link to " + target + ", a file of another kind");
            char german[400];
            Safe_Save_German_Reason(&save, german, sizeof german);
            EXPECT_EQ(std::string(german), "ein Verweis auf " + target + ", eine Datei anderer Art");
            EXPECT_EQ(Read_File(target), c.bytes);
            Safe_Save found;
            EXPECT_EQ(Find_Safe_Save_Refusal(c.output.c_str(), &found), OS_OTHER_KIND);
            EXPECT_STREQ(Safe_Save_Reason(&found), Safe_Save_Reason(&save));
            int existed = -1;
            EXPECT_NE(Hold_File_Bytes(&save, c.output.c_str(), &existed), 0);
            EXPECT_EQ(save.error, OS_OTHER_KIND);
            EXPECT_EQ(Names(), names);
            DIR *data = opendir(dir.File("data").c_str());
            ASSERT_NE(data, nullptr);
            int entries = 0; // the target alone: no working file beside it
            while (struct dirent *e = readdir(data))
                entries += e->d_name[0] != '.' || strlen(e->d_name) > 2;
            closedir(data);
            EXPECT_EQ(entries, c.bytes ? 1 : 0);
        }
        remove(c.output.c_str());
    }
    // The output's own file, no link: replaced whatever it held.
    Write_File(list, "a note of the user's\n");
    EXPECT_EQ(Save(list, "list\n"), 0);
    EXPECT_EQ(Read_File(list), "list\n");
    // The input is judged by no bytes: its own save through a link goes where it leads.
    Write_File(target, "elsewhere\n");
    remove(input.c_str());
    ASSERT_EQ(symlink(target.c_str(), input.c_str()), 0);
    EXPECT_EQ(Save(input, "input\n"), 0);
    EXPECT_EQ(Read_File(target), "input\n");
    Set_Safe_Save_Run_Files(nullptr, 0);
}

// The run's files: a save of an output whose name leads, through a link, to the input file or
// to another output is refused before anything is written, named by the name saved with the
// run's file it leads to; a held copy of it too. The input's own save, a hard link (whose
// rename replaces one name only) and a name that leads nowhere of the run go as before; so
// does every save once the run's files are given up.
TEST_F(Safe_Save_Test, SaveOfARunFileThroughALinkToAnotherIsRefused) {
    const std::string input = dir.File("POS1_01.INP"), list = dir.File("POS1_01.OLI"),
                      sketch = dir.File("POS10001.SPF"), pdf = dir.File("POS1_01.pdf");
    const char *const files[] = {input.c_str(), list.c_str(), sketch.c_str(), pdf.c_str()};
    Set_Safe_Save_Run_Files(files, 4);
    Write_File(input, "input\n");
    Write_File(sketch, "sketch\n");
    ASSERT_EQ(symlink("POS1_01.INP", list.c_str()), 0);
    ASSERT_EQ(symlink("POS10001.SPF", pdf.c_str()), 0);
    const std::vector<std::string> names = Names();
    struct Case {
        std::string saved, leads_to;
    } refused[] = {{list, input}, {pdf, sketch}, {dir.File("elsewhere"), input}};
    ASSERT_EQ(symlink("POS1_01.INP", dir.File("elsewhere").c_str()), 0);
    for (const Case &c : refused) {
        SCOPED_TRACE(c.saved);
        Safe_Save save;
        EXPECT_EQ(Begin_Safe_Save(&save, c.saved.c_str()), nullptr);
        EXPECT_EQ(save.error, OS_SAME_FILE);
        EXPECT_EQ(std::string(save.target), c.saved);
        EXPECT_EQ(std::string(save.same_file), c.leads_to);
        EXPECT_EQ(std::string(Safe_Save_Reason(&save)), "the same file as " + c.leads_to);
        char german[400];
        Safe_Save_German_Reason(&save, german, sizeof german);
        EXPECT_EQ(std::string(german), "dieselbe Datei wie " + c.leads_to);
        char other[300] = "";
        EXPECT_EQ(Find_Safe_Save_Same_File(c.saved.c_str(), other, sizeof other), 1);
        EXPECT_EQ(std::string(other), c.leads_to);
        int existed = -1;
        EXPECT_NE(Hold_File_Bytes(&save, c.saved.c_str(), &existed), 0);
        EXPECT_EQ(save.error, OS_SAME_FILE);
    }
    EXPECT_EQ(Read_File(input), "input\n");
    EXPECT_EQ(Read_File(sketch), "sketch\n");
    remove(dir.File("elsewhere").c_str());
    EXPECT_EQ(Names(), names);
    // The input's own save, though the list leads to it.
    EXPECT_EQ(Find_Safe_Save_Same_File(input.c_str(), nullptr, 0), 0);
    EXPECT_EQ(Save(input, "input saved\n"), 0);
    EXPECT_EQ(Read_File(input), "input saved\n");
    // A hard link between two of the run's names: the rename replaces the one name only.
    remove(pdf.c_str());
    ASSERT_EQ(link(sketch.c_str(), pdf.c_str()), 0);
    EXPECT_EQ(Save(pdf, "pdf\n"), 0);
    EXPECT_EQ(Read_File(pdf), "pdf\n");
    EXPECT_EQ(Read_File(sketch), "sketch\n");
    // A link to a file that is none of the run's.
    remove(list.c_str());
    Write_File(dir.File("other"), "other\n");
    ASSERT_EQ(symlink("other", list.c_str()), 0);
    EXPECT_EQ(Save(list, "list\n"), 0);
    EXPECT_EQ(Read_File(dir.File("other")), "list\n");
    // Given up: the save through the link goes where it leads, as any save.
    remove(list.c_str());
    ASSERT_EQ(symlink("POS1_01.INP", list.c_str()), 0);
    Set_Safe_Save_Run_Files(nullptr, 0);
    EXPECT_EQ(Save(list, "list\n"), 0);
    EXPECT_EQ(Read_File(input), "list\n");
}

// A file made read-only is not replaced, also by the superuser, whom the system would let
// write it; the save reports why.
TEST_F(Safe_Save_Test, ReadOnlyTargetIsKept) {
    Write_File(Target(), "old\n");
    ASSERT_EQ(chmod(Target().c_str(), 0444), 0);
    Safe_Save save;
    EXPECT_EQ(Begin_Safe_Save(&save, Target().c_str()), nullptr);
    EXPECT_STREQ(Safe_Save_Reason(&save), strerror(EACCES));
    EXPECT_STREQ(save.target, Target().c_str()); // named in a report
    EXPECT_EQ(Read_File(Target()), "old\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
    chmod(Target().c_str(), 0644);
}

// On a read-only file system the save names the system's own reason, not "Permission
// denied": for a file there (the refusal before anything is made) and for a new one.
TEST_F(Safe_Save_Test, ReadOnlyFileSystemNamesItsReason) {
    const std::string mount_point = dir.File("ro");
    ASSERT_EQ(mkdir(mount_point.c_str(), 0755), 0);
    int failed = test_files::Run_With_Private_Tmpfs(mount_point, "size=64k", [&]() {
        const std::string file = mount_point + "/list.INP";
        Write_File(file, "old\n");
        if (Read_File(file) != "old\n" || !test_files::Remount_Read_Only(mount_point))
            return (int)test_files::PRIVATE_MOUNT_UNAVAILABLE;
        int result = 0;
        if (OS_File_Replace_Error(file.c_str()) != EROFS)
            result |= 1;
        Safe_Save save;
        if (Begin_Safe_Save(&save, file.c_str()) ||
            strcmp(Safe_Save_Reason(&save), strerror(EROFS)) != 0)
            result |= 2;
        const std::string fresh = mount_point + "/new.INP";
        if (Begin_Safe_Save(&save, fresh.c_str()) ||
            strcmp(Safe_Save_Reason(&save), strerror(EROFS)) != 0)
            result |= 4;
        return result;
    });
    if (failed == test_files::PRIVATE_MOUNT_UNAVAILABLE)
        GTEST_SKIP() << "no file system of its own can be mounted here";
    ASSERT_GE(failed, 0);
    EXPECT_EQ(failed & 1, 0) << "the file's reason";
    EXPECT_EQ(failed & 2, 0) << "the save's reason for a file there";
    EXPECT_EQ(failed & 4, 0) << "the save's reason for a new file";
}

// Prepared saves wait for their rename; one given up then leaves the target and no working
// file.
TEST_F(Safe_Save_Test, PreparedSaveCommitsOrIsGivenUp) {
    Write_File(Target(), "old\n");
    Safe_Save save;
    ASSERT_NE(Begin_Safe_Save(&save, Target().c_str()), nullptr);
    fputs("new\n", save.file);
    ASSERT_EQ(Prepare_Safe_Save(&save), 0);
    EXPECT_EQ(Names().size(), 2u); // the whole working file beside the old one
    EXPECT_EQ(Read_File(Target()), "old\n");
    Cancel_Safe_Save(&save);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
    EXPECT_NE(Commit_Safe_Save(&save), 0);

    ASSERT_NE(Begin_Safe_Save(&save, Target().c_str()), nullptr);
    fputs("new\n", save.file);
    ASSERT_EQ(Prepare_Safe_Save(&save), 0);
    EXPECT_EQ(Commit_Safe_Save(&save), 0);
    EXPECT_EQ(Read_File(Target()), "new\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
}

// A file put in place before others keeps its old file beside it, held against the clean-up
// of other runs, until it is put back (byte for byte; a target that had none is removed
// again) or dropped.
TEST_F(Safe_Save_Test, ReplacedFileIsPutBackOrItsOldOneDropped) {
    struct Case {
        const char *what;
        bool old_there, restore;
        const char *result; // nullptr: no file
    } cases[] = {{"put back", true, true, "old\n"},
                 {"put back, none before", false, true, nullptr},
                 {"dropped", true, false, "new\n"}};
    for (const Case &c : cases) {
        remove(Target().c_str());
        if (c.old_there)
            Write_File(Target(), "old\n");
        Safe_Save save;
        ASSERT_NE(Begin_Safe_Save(&save, Target().c_str()), nullptr) << c.what;
        fputs("new\n", save.file);
        ASSERT_EQ(Prepare_Safe_Save(&save), 0) << c.what;
        ASSERT_EQ(Check_Safe_Save_Target(&save), 0) << c.what;
        ASSERT_EQ(Rename_Safe_Save_Keeping_Old(&save), 0) << c.what;
        EXPECT_EQ(Read_File(Target()), "new\n") << c.what;
        EXPECT_EQ(Names().size(), c.old_there ? 2u : 1u) << c.what;
        EXPECT_EQ(Remove_Stale_Safe_Saves(Target().c_str()), 0) << c.what; // held
        if (c.restore)
            EXPECT_EQ(Restore_Safe_Save(&save), 0) << c.what;
        else
            Drop_Safe_Save_Old(&save);
        if (c.result) {
            EXPECT_EQ(Read_File(Target()), c.result) << c.what;
            EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"}) << c.what;
        } else {
            EXPECT_TRUE(Names().empty()) << c.what;
        }
        EXPECT_NE(Restore_Safe_Save(&save), 0) << c.what; // nothing left to put back
    }
}

// A save written out long before it takes its place: its record moves (the stream no longer
// refers to it), it is given up without a trace or flushed to disk and renamed later, and a
// failing flush to disk at that point keeps the old file.
TEST_F(Safe_Save_Test, WrittenOutSaveMovesAndFinishesLater) {
    struct Case {
        const char *what;
        bool cancel;
        long sync_fault;
        const char *result;
    } cases[] = {{"finished", false, 0, "new\n"},
                 {"given up", true, 0, "old\n"},
                 {"flush to disk fails", false, 1, "old\n"}};
    for (const Case &c : cases) {
        Write_File(Target(), "old\n");
        Reset_Safe_Save();
        Set_Safe_Save_Fault(SAFE_SAVE_SYNC, c.sync_fault);
        Safe_Save first, moved;
        ASSERT_NE(Begin_Safe_Save(&first, Target().c_str()), nullptr) << c.what;
        fputs("new\n", first.file);
        ASSERT_EQ(Write_Out_Safe_Save(&first), 0) << c.what;
        moved = first;
        memset(&first, 0xA5, sizeof first); // what the stream would still write into
        EXPECT_EQ(Names().size(), 2u) << c.what;
        if (c.cancel) {
            Cancel_Safe_Save(&moved);
        } else {
            const int prepared = Prepare_Safe_Save(&moved);
            EXPECT_EQ(prepared != 0, c.sync_fault != 0) << c.what;
            if (prepared == 0) {
                EXPECT_EQ(Rename_Safe_Save(&moved), 0) << c.what;
                Sync_Safe_Save_Folder(&moved);
            }
        }
        EXPECT_EQ(Read_File(Target()), c.result) << c.what;
        EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"}) << c.what;
    }
}

// What a killed run left (".<name>.stahl-save-XXXXXX" beside the target) is removed; a save
// that is being written (held), a user's files named like a working file of the common form
// (".list.INP.before"), other names, a link and a folder stay.
TEST_F(Safe_Save_Test, StaleWorkingFilesAreRemoved) {
    Write_File(Target(), "old\n");
    const std::string left[] = {".list.INP.stahl-save-aB3xY9", ".list.INP.stahl-save-000000"};
    const std::string kept[] = {
        ".list.INP.before",             // the user's, of the form other programs use
        ".list.INP.aB3xY9",             // another program's working file
        ".list.INP.stahl-save-abc12",   // too short
        ".list.INP.stahl-save-abc1234", // too long
        ".list.INP.stahl-save-ab-123",  // not of the unique part's letters
        ".list.OLI.stahl-save-aB3xY9",  // another target's
        "list.INP.stahl-save-aB3xY9",   // not hidden
        ".xlist.INP.stahl-save-aB3xY9",
        ".list.INP.stahl-save-aB3xY9.before"};
    for (const std::string &name : left)
        Write_File(dir.File(name), "left\n");
    for (const std::string &name : kept)
        Write_File(dir.File(name), "kept\n");
    ASSERT_EQ(symlink(Target().c_str(), dir.File(".list.INP.stahl-save-link12").c_str()), 0);
    ASSERT_EQ(mkdir(dir.File(".list.INP.stahl-save-fold12").c_str(), 0755), 0);
    Safe_Save running;
    ASSERT_NE(Begin_Safe_Save(&running, Target().c_str()), nullptr);
    fputs("new\n", running.file);
    std::string working = Path_File_Name(running.working);
    EXPECT_EQ(working.rfind(".list.INP.stahl-save-", 0), 0u) << working;

    EXPECT_EQ(Remove_Stale_Safe_Saves(Target().c_str()), 2);
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    for (const char *name : {".list.INP.stahl-save-fold12", ".list.INP.stahl-save-link12",
                             "list.INP"})
        expected.push_back(name);
    expected.push_back(working);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
    for (const std::string &name : kept)
        EXPECT_EQ(Read_File(dir.File(name)), "kept\n") << name;
    // Prepared and closed, it is still held until its rename.
    ASSERT_EQ(Prepare_Safe_Save(&running), 0);
    EXPECT_EQ(Remove_Stale_Safe_Saves(Target().c_str()), 0);
    EXPECT_EQ(Commit_Safe_Save(&running), 0);
    EXPECT_EQ(Read_File(Target()), "new\n");
    EXPECT_EQ(Read_File(dir.File(".list.INP.stahl-save-link12")), "new\n"); // not followed
    EXPECT_EQ(Remove_Stale_Safe_Saves(nullptr), 0);
}

// A copy kept beside a file: under "<name>.damaged", the next free name when that is taken
// (never replacing what is there), the same bytes kept before taken as they stand, the file's
// permission bits, the file itself untouched and no working file left.
TEST_F(Safe_Save_Test, KeptCopyTakesTheNextFreeName) {
    const std::string damaged =
        std::string("damaged\r\n\xAE\0 bytes", 17) + std::string(70000, 'x');
    Write_File(Target(), damaged);
    ASSERT_EQ(chmod(Target().c_str(), 0600), 0);
    Write_File(dir.File("list.INP.damaged"), "an older copy\n");
    Write_File(dir.File("list.INP.damaged-3"), "another one\n");
    struct Case {
        const char *what;
        std::string bytes; // of the file kept
        const char *name;  // its copy
    } cases[] = {
        {"first free name", damaged, "list.INP.damaged-2"},
        {"the same bytes again", damaged, "list.INP.damaged-2"},
        {"other bytes", "other\n", "list.INP.damaged-4"},
    };
    for (const Case &c : cases) {
        Write_File(Target(), c.bytes);
        char kept[Component_Path_Max + 16];
        int error = -1;
        ASSERT_EQ(Keep_File_Copy(Target().c_str(), "damaged", kept, sizeof kept, &error), 0)
            << c.what;
        EXPECT_EQ(error, 0) << c.what;
        EXPECT_EQ(std::string(kept), dir.File(c.name)) << c.what;
        EXPECT_EQ(Read_File(kept), c.bytes) << c.what;
        EXPECT_EQ(Mode(kept), 0600u) << c.what;
        EXPECT_EQ(Read_File(Target()), c.bytes) << c.what;
    }
    EXPECT_EQ(Read_File(dir.File("list.INP.damaged")), "an older copy\n");
    EXPECT_EQ(Read_File(dir.File("list.INP.damaged-3")), "another one\n");
    EXPECT_EQ(Read_File(dir.File("list.INP.damaged-2")), damaged);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"list.INP", "list.INP.damaged", "list.INP.damaged-2",
                                        "list.INP.damaged-3", "list.INP.damaged-4"}));
}

// No copy where the file cannot be read, where the name would be cut, or where every name is
// taken; each says why and leaves nothing behind. A link in the copy's place is not followed.
TEST_F(Safe_Save_Test, KeptCopyRefusals) {
    char kept[Component_Path_Max + 16];
    int error = 0;
    EXPECT_NE(Keep_File_Copy(Target().c_str(), "damaged", kept, sizeof kept, &error), 0);
    EXPECT_EQ(error, ENOENT);
    EXPECT_STREQ(kept, "");
    EXPECT_TRUE(Names().empty());

    ASSERT_EQ(symlink("list.INP", Target().c_str()), 0); // a link to itself
    EXPECT_NE(Keep_File_Copy(Target().c_str(), "damaged", kept, sizeof kept, &error), 0);
    EXPECT_EQ(error, ELOOP);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
    remove(Target().c_str());

    ASSERT_EQ(mkdir(Target().c_str(), 0755), 0); // a folder in the file's place
    EXPECT_NE(Keep_File_Copy(Target().c_str(), "damaged", kept, sizeof kept, &error), 0);
    EXPECT_EQ(error, EISDIR);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
    rmdir(Target().c_str());

    // The copy's name beyond the buffer: refused, not cut.
    Write_File(Target(), "old\n");
    char small[20];
    EXPECT_NE(Keep_File_Copy(Target().c_str(), "damaged", small, sizeof small, &error), 0);
    EXPECT_EQ(error, ENAMETOOLONG);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});

    // A dangling link under the first name takes it: the copy goes to the next one.
    ASSERT_EQ(symlink("elsewhere", dir.File("list.INP.damaged").c_str()), 0);
    EXPECT_EQ(Keep_File_Copy(Target().c_str(), "damaged", kept, sizeof kept, &error), 0);
    EXPECT_EQ(std::string(kept), dir.File("list.INP.damaged-2"));
    EXPECT_EQ(access(dir.File("elsewhere").c_str(), F_OK), -1);

    for (int k = 3; k <= 99; k++)
        Write_File(dir.File("list.INP.damaged-" + std::to_string(k)), "taken\n");
    Write_File(Target(), "new bytes\n");
    EXPECT_NE(Keep_File_Copy(Target().c_str(), "damaged", kept, sizeof kept, &error), 0);
    EXPECT_EQ(error, EEXIST);
    EXPECT_EQ(Names().size(), 100u); // no working file left
}

} // namespace

namespace {

// A file's bytes held beside it: put back over the file saved since (its permission bits
// with them) or given up, never following a file saved over it in place; no file there is
// nothing held; a file that cannot be read is refused with its reason; the held copy survives
// the clean-up of a run beside it, and no working file stays after either end.
TEST_F(Safe_Save_Test, HeldBytesArePutBackOrGivenUp) {
    for (bool put_back : {true, false}) {
        Write_File(Target(), "saved\n");
        chmod(Target().c_str(), 0640);
        Safe_Save held;
        int existed = -1;
        ASSERT_EQ(Hold_File_Bytes(&held, Target().c_str(), &existed), 0);
        EXPECT_EQ(existed, 1);
        EXPECT_EQ(Remove_Stale_Safe_Saves(Target().c_str()), 0);
        ASSERT_EQ(Save(Target(), "unsaved edits\n"), 0);
        chmod(Target().c_str(), 0600);
        if (put_back) {
            EXPECT_EQ(Commit_Safe_Save(&held), 0);
            EXPECT_EQ(Read_File(Target()), "saved\n");
            EXPECT_EQ(Mode(Target()), 0640u);
        } else {
            Cancel_Safe_Save(&held);
            EXPECT_EQ(Read_File(Target()), "unsaved edits\n");
        }
        EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"}) << put_back;
    }

    remove(Target().c_str());
    Safe_Save none;
    int existed = -1;
    EXPECT_EQ(Hold_File_Bytes(&none, Target().c_str(), &existed), 0);
    EXPECT_EQ(existed, 0);
    // Only the mark that no file lay there, held, until it is given up.
    ASSERT_EQ(Names().size(), 1u);
    EXPECT_EQ(Names()[0].rfind(".list.INP.stahl-none-", 0), 0u) << Names()[0];
    EXPECT_EQ(Put_Back_Held_File(Target().c_str(), nullptr, nullptr, nullptr), 0);
    Cancel_Safe_Save(&none);
    EXPECT_TRUE(Names().empty());

    ASSERT_EQ(mkdir(Target().c_str(), 0755), 0); // a folder in the file's place
    Safe_Save refused;
    EXPECT_NE(Hold_File_Bytes(&refused, Target().c_str(), &existed), 0);
    EXPECT_EQ(existed, 0);
    EXPECT_STREQ(Safe_Save_Reason(&refused), strerror(EISDIR));
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
    rmdir(Target().c_str());

    Write_File(Target(), "saved\n");
    Set_Safe_Save_Fault(SAFE_SAVE_SYNC, 1); // the copy cannot be flushed to disk
    EXPECT_NE(Hold_File_Bytes(&refused, Target().c_str(), &existed), 0);
    EXPECT_EQ(existed, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
}

// After a run killed while it held a file's bytes: the copy goes back over the file the run
// wrote (or the file goes, where a mark says none lay there), the oldest of several, and no
// copy or mark stays. One a running process holds stays; one that cannot be put back stays
// for the next run and says why.
TEST_F(Safe_Save_Test, HeldBytesOfAKilledRunArePutBack) {
    // The hold is let go as the system lets go of a killed process's locks.
    auto hold_as_killed = [&](const char *text, long long age_seconds) {
        remove(Target().c_str());
        if (text)
            Write_File(Target(), text);
        Safe_Save held;
        int existed = -1;
        EXPECT_EQ(Hold_File_Bytes(&held, Target().c_str(), &existed), 0);
        EXPECT_EQ(existed, text != nullptr);
        struct timespec times[2] = {{time(nullptr) - age_seconds, 0},
                                    {time(nullptr) - age_seconds, 0}};
        EXPECT_EQ(utimensat(AT_FDCWD, held.working, times, 0), 0);
        OS_Release_Hold(held.hold);
    };
    struct Case {
        const char *what;
        std::vector<const char *> held; // oldest first; nullptr: the mark of no file
        const char *written;            // what the killed run wrote; nullptr: none
        int result;
        const char *after; // nullptr: no file
    } cases[] = {
        {"copy", {"saved\n"}, "unsaved\n", 1, "saved\n"},
        {"mark", {nullptr}, "unsaved\n", 1, nullptr},
        {"copy, the file as held", {"saved\n"}, "saved\n", 0, "saved\n"},
        {"mark, no file", {nullptr}, nullptr, 0, nullptr},
        {"two copies", {"first\n", "second\n"}, "unsaved\n", 1, "first\n"},
        {"a mark before a copy", {nullptr, "second\n"}, "unsaved\n", 1, nullptr},
        {"a copy before a mark", {"first\n", nullptr}, "unsaved\n", 1, "first\n"},
    };
    for (const Case &c : cases) {
        long long age = 100;
        for (const char *text : c.held)
            hold_as_killed(text, age--);
        remove(Target().c_str());
        if (c.written)
            Write_File(Target(), c.written);
        int error = -1;
        EXPECT_EQ(Put_Back_Held_File(Target().c_str(), nullptr, nullptr, &error), c.result)
            << c.what;
        EXPECT_EQ(error, 0) << c.what;
        if (c.after) {
            EXPECT_EQ(Read_File(Target()), c.after) << c.what;
            EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"}) << c.what;
        } else {
            EXPECT_TRUE(Names().empty()) << c.what;
        }
    }

    // A session still running holds its copy: nothing changes.
    Write_File(Target(), "saved\n");
    Safe_Save running;
    int existed = -1;
    ASSERT_EQ(Hold_File_Bytes(&running, Target().c_str(), &existed), 0);
    Write_File(Target(), "unsaved\n");
    EXPECT_EQ(Put_Back_Held_File(Target().c_str(), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Read_File(Target()), "unsaved\n");
    EXPECT_EQ(Remove_Stale_Safe_Saves(Target().c_str()), 0);
    Cancel_Safe_Save(&running);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});

    // A folder in the file's place: the copy stays, and why is said.
    hold_as_killed("saved\n", 10);
    remove(Target().c_str());
    ASSERT_EQ(mkdir(Target().c_str(), 0755), 0);
    int error = 0;
    EXPECT_EQ(Put_Back_Held_File(Target().c_str(), nullptr, nullptr, &error), -1);
    EXPECT_EQ(error, EISDIR);
    EXPECT_EQ(Names().size(), 2u);
    rmdir(Target().c_str());
    EXPECT_EQ(Put_Back_Held_File(Target().c_str(), nullptr, nullptr, &error), 1);
    EXPECT_EQ(Read_File(Target()), "saved\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
}


// The copies a killed run held go back only while the file they belong to (the input they
// were written from) holds the bytes the run held of it, whatever its time says: a touch of
// the unchanged input keeps them, a changed input drops them even with its time set back to
// before the hold. Dropped so, they say whether the file stays as the run left it (2), not as
// they held it. A copy with no record of its input at all is nothing shown to be a killed
// run's: it stays as it lies, the file too (3), until the caller drops it, told whether the
// file is as it held it. The record itself is never put back over the input, and goes with
// Remove_Owner_Bytes.
TEST_F(Safe_Save_Test, HeldBytesGoBackOnlyToTheInputTheyBelongTo) {
    const std::string input = dir.File("list.INP.input");
    struct Case {
        const char *what;
        const char *input_held; // nullptr: none lay there; "-": no record held
        const char *input_now;  // nullptr: none lies there
        long long input_age;    // seconds before the hold the input's time is set to
        int result;
        bool listed = true; // the run wrote its list of edits after the hold
    } cases[] = {
        {"unchanged", "saved input\n", "saved input\n", 600, 1},
        {"touched after the hold", "saved input\n", "saved input\n", -60, 1},
        {"saved anew after the hold", "saved input\n", "new input\n", -60, 2},
        {"changed, its time set back", "saved input\n", "new input\n", 3600, 2},
        {"new position, still none", nullptr, nullptr, 0, 1},
        {"new position, saved since", nullptr, "new input\n", -60, 2},
        {"no record of the input", "-", "saved input\n", 600, 3},
        {"changed, no list written after the hold", "saved input\n", "new input\n", -60, 0,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string &name : Names())
            remove(dir.File(name).c_str());
        const bool recorded = !c.input_held || strcmp(c.input_held, "-") != 0;
        if (c.input_held && recorded)
            Write_File(input, c.input_held);
        else if (!recorded)
            Write_File(input, c.input_now);
        Write_File(Target(), "list of the saved input\n");
        // The run's holds, the input first, a minute ago; then its list of edits, the kill.
        Safe_Save owner, held;
        int owner_existed = -1, existed = -1;
        if (recorded) {
            ASSERT_EQ(Hold_Owner_Bytes(&owner, input.c_str(), &owner_existed), 0);
            EXPECT_EQ(owner_existed, c.input_held != nullptr);
            EXPECT_EQ(Held_Bytes_Are_Current(&owner, owner_existed, input.c_str()), 1);
        }
        ASSERT_EQ(Hold_File_Bytes(&held, Target().c_str(), &existed), 0);
        const time_t hold_time = time(nullptr) - 60;
        const struct timespec held_at[2] = {{hold_time, 0}, {hold_time, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, held.working, held_at, 0), 0);
        if (recorded) {
            ASSERT_EQ(utimensat(AT_FDCWD, owner.working, held_at, 0), 0);
        }
        if (c.listed)
            Write_File(Target(), "list of edits\n");
        remove(input.c_str());
        if (c.input_now)
            Write_File(input, c.input_now);
        if (c.input_now) {
            const struct timespec at[2] = {{hold_time - c.input_age, 0},
                                           {hold_time - c.input_age, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, input.c_str(), at, 0), 0);
        }
        if (recorded) {
            EXPECT_EQ(Held_Bytes_Are_Current(&owner, owner_existed, input.c_str()),
                      c.result == 1);
            OS_Release_Hold(owner.hold);
        }
        OS_Release_Hold(held.hold);

        int error = -1;
        EXPECT_EQ(Put_Back_Held_File(Target().c_str(), nullptr, input.c_str(), &error), c.result);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(Read_File(Target()), c.result == 1 || !c.listed ? "list of the saved input\n"
                                                                   : "list of edits\n");
        if (c.input_now) {
            EXPECT_EQ(Read_File(input), c.input_now);
        } else {
            EXPECT_NE(access(input.c_str(), F_OK), 0);
        }
        // Only the record of the input stays for the other files held with it, and a copy
        // without one.
        EXPECT_EQ(Names().size(), 1u + (c.input_now != nullptr) + recorded + (c.result == 3));
        if (c.result == 3) {
            EXPECT_EQ(Drop_Held_File(Target().c_str(), nullptr), 1);
            EXPECT_EQ(Drop_Held_File(Target().c_str(), nullptr), 0);
            EXPECT_EQ(Read_File(Target()), "list of edits\n");
        }
        Remove_Owner_Bytes(input.c_str());
        EXPECT_EQ(Names().size(), 1u + (c.input_now != nullptr));
    }
}

// The copy or mark a killed run left, and its record of the input, are named for the caller
// to look at: a held one (a running session's) is not, and nothing is removed.
TEST_F(Safe_Save_Test, FindsWhatAKilledRunHeldWithoutTakingIt) {
    const std::string input = dir.File("list.INP.input");
    Write_File(input, "saved input\n");
    char name[Safe_Save_Path_Max + 24];
    EXPECT_EQ(Find_Held_File(Target().c_str(), nullptr, name, sizeof name), 0);
    EXPECT_EQ(Find_Owner_Record(input.c_str(), name, sizeof name), 0);
    Safe_Save owner, held;
    int existed = -1;
    ASSERT_EQ(Hold_Owner_Bytes(&owner, input.c_str(), &existed), 0);
    ASSERT_EQ(Hold_File_Bytes(&held, Target().c_str(), &existed), 0);
    EXPECT_EQ(existed, 0); // no list: the mark that none lay there
    EXPECT_EQ(Find_Held_File(Target().c_str(), nullptr, name, sizeof name), 0);
    EXPECT_EQ(Find_Owner_Record(input.c_str(), name, sizeof name), 0);
    OS_Release_Hold(owner.hold); // the kill
    OS_Release_Hold(held.hold);
    const size_t before = Names().size();
    EXPECT_EQ(Find_Held_File(Target().c_str(), nullptr, name, sizeof name), 2);
    EXPECT_STREQ(name, held.working);
    EXPECT_EQ(Find_Owner_Record(input.c_str(), name, sizeof name), 1);
    EXPECT_STREQ(name, owner.working);
    EXPECT_EQ(Names().size(), before);
    remove(held.working);
    remove(owner.working);
}

// Files of the user's named like held copies or marks are judged each by itself: a copy is
// the killed run's only where it begins as the caller writes the file (head), a mark only
// where it is empty. Older or newer than the run's own copy or mark beside them, they are
// neither put back nor removed by a put-back or a drop, nor taken up as marks; with nothing of
// the run's beside them, nothing was held.
TEST_F(Safe_Save_Test, FilesOfTheUserNamedLikeHeldCopiesStay) {
    const char head[] = "#OLI ";
    const std::string input = dir.File("list.INP.input");
    const std::vector<std::pair<std::string, std::string>> users = {
        {dir.File(".list.INP.stahl-held-Notes1"), "MY LIST NOTES\n"},
        {dir.File(".list.INP.stahl-held-Notes2"), ""},
        {dir.File(".list.INP.stahl-none-Notes3"), "not empty\n"},
        {dir.File(".list.INP.stahl-unlisted-Notes4"), "a note\n"},
        {dir.File(".list.INP.input.stahl-noowner-Notes5"), "a note\n"}};
    enum Held { COPY, MARK, NOTHING };
    struct Case {
        const char *what;
        Held held;
        long long users_age; // seconds before the run's hold
        bool drop;           // dropped (the caller knows them a killed run's), else put back
        int result;
        const char *after; // the list after; nullptr: none
    } cases[] = {
        {"copy, the user's files older", COPY, 600, false, 1, "#OLI saved\n"},
        {"copy, the user's files newer", COPY, -30, false, 1, "#OLI saved\n"},
        {"mark, the user's files older", MARK, 600, false, 1, nullptr},
        {"only the user's files", NOTHING, 600, false, 0, "#OLI edits\n"},
        {"copy dropped, the user's files older", COPY, 600, true, 1, "#OLI edits\n"},
        {"only the user's files dropped", NOTHING, 600, true, 0, "#OLI edits\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string &name : Names())
            remove(dir.File(name).c_str());
        Write_File(input, "saved input\n");
        const time_t hold_time = time(nullptr) - 60;
        for (const auto &[path, bytes] : users) {
            Write_File(path, bytes);
            const struct timespec at[2] = {{hold_time - c.users_age, 0},
                                           {hold_time - c.users_age, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), at, 0), 0);
        }
        if (c.held != MARK)
            Write_File(Target(), "#OLI saved\n");
        if (c.held != NOTHING) {
            Safe_Save held;
            int existed = -1;
            ASSERT_EQ(Hold_File_Bytes(&held, Target().c_str(), &existed), 0);
            const struct timespec at[2] = {{hold_time, 0}, {hold_time, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, held.working, at, 0), 0);
            OS_Release_Hold(held.hold); // the kill
        }
        Write_File(Target(), "#OLI edits\n");
        char name[Safe_Save_Path_Max + 24];
        EXPECT_EQ(Find_Held_File(Target().c_str(), head, name, sizeof name),
                  c.held == COPY ? 1 : c.held == MARK ? 2 : 0);
        int error = -1;
        EXPECT_EQ(c.drop ? Drop_Held_File(Target().c_str(), head)
                         : Put_Back_Held_File(Target().c_str(), head, nullptr, &error),
                  c.result);
        EXPECT_EQ(Take_Up_Held_Marks(input.c_str(), "unlisted"), 0);
        Remove_Owner_Bytes(input.c_str());
        if (c.after) {
            EXPECT_EQ(Read_File(Target()), c.after);
        } else {
            EXPECT_NE(access(Target().c_str(), F_OK), 0);
        }
        // The run's own copy or mark is gone; each of the user's files as it was.
        EXPECT_EQ(Names().size(), users.size() + 1 + (c.after != nullptr));
        for (const auto &[path, bytes] : users) {
            EXPECT_EQ(access(path.c_str(), F_OK), 0) << path;
            if (access(path.c_str(), F_OK) == 0) {
                EXPECT_EQ(Read_File(path), bytes) << path;
            }
        }
    }
}

// A running session's record of its input is its own: no other run removes it.
TEST_F(Safe_Save_Test, RecordOfTheInputHeldByARunningSessionStays) {
    const std::string input = dir.File("list.INP.input");
    Write_File(input, "saved input\n");
    Safe_Save owner;
    int existed = -1;
    ASSERT_EQ(Hold_Owner_Bytes(&owner, input.c_str(), &existed), 0);
    Remove_Owner_Bytes(input.c_str());
    EXPECT_EQ(Names().size(), 2u);
    Write_File(input, "saved anew\n");
    EXPECT_EQ(Held_Bytes_Are_Current(&owner, existed, input.c_str()), 0);
    Cancel_Safe_Save(&owner);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP.input"});
}

// ---- What is not a regular file at the name ----------------------------------------------

// What stands at path, by lstat: 'f' file, 'l' link, 'p' FIFO, 'c' character device, 's'
// socket, 'd' folder, '-' nothing.
char Kind(const std::string &path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return '-';
    return S_ISREG(st.st_mode)    ? 'f'
           : S_ISLNK(st.st_mode)  ? 'l'
           : S_ISFIFO(st.st_mode) ? 'p'
           : S_ISCHR(st.st_mode)  ? 'c'
           : S_ISSOCK(st.st_mode) ? 's'
           : S_ISDIR(st.st_mode)  ? 'd'
                                  : '?';
}

// A FIFO with a reader: the save is written into it whole and the FIFO stays, nothing is
// made beside it; the list and sketch way (kept old, restored) leaves it as it is too. The
// reader is opened without waiting and reads afterwards (the text fits the FIFO's buffer), so
// that a save that does not write into the FIFO fails here instead of waiting.
TEST_F(Safe_Save_Test, FifoWithAReaderIsWrittenIntoAndStays) {
    const std::string fifo = Target();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    for (bool keeping_old : {false, true}) {
        SCOPED_TRACE(keeping_old ? "renamed keeping the old file" : "finished");
        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        Safe_Save save;
        FILE *file = Begin_Safe_Save(&save, fifo.c_str());
        ASSERT_NE(file, nullptr) << Safe_Save_Reason(&save);
        std::string text;
        for (int k = 0; k < 400; k++)
            text += "line " + std::to_string(k) + "\n";
        fwrite(text.data(), 1, text.size(), file);
        if (keeping_old) {
            ASSERT_EQ(Prepare_Safe_Save(&save), 0);
            ASSERT_EQ(Check_Safe_Save_Target(&save), 0);
            ASSERT_EQ(Rename_Safe_Save_Keeping_Old(&save), 0);
            EXPECT_EQ(Restore_Safe_Save(&save), 0);
        } else {
            ASSERT_EQ(Finish_Safe_Save(&save), 0);
            EXPECT_EQ(save.folder_error, 0);
        }
        std::string got(2 * text.size(), '\0');
        const ssize_t n = read(reader, got.data(), got.size());
        close(reader);
        got.resize(n > 0 ? (size_t)n : 0);
        EXPECT_TRUE(got == text) << got.size() << " bytes read";
        EXPECT_EQ(Kind(fifo), 'p');
        EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
    }
}

// What is refused, never waited on, and stays as it stands: a FIFO no process reads (the
// reason said), a socket, a copy kept of a FIFO or held of it (it has no bytes to keep). The
// sketch taken away where a FIFO or socket stands leaves it.
TEST_F(Safe_Save_Test, FifoWithoutReaderAndSocketAreRefusedAndStay) {
    const std::string fifo = dir.File("list.OLI");
    const std::string socket_path = dir.File("list.SPF");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    strcpy(address.sun_path, socket_path.c_str());
    ASSERT_EQ(bind(listener, (sockaddr *)&address, sizeof address), 0);
    const struct {
        const std::string &path;
        int error;
    } cases[] = {{fifo, ENXIO}, {socket_path, EMEDIUMTYPE}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        Safe_Save save;
        EXPECT_EQ(Begin_Safe_Save(&save, c.path.c_str()), nullptr);
        EXPECT_EQ(save.error, c.error);
        EXPECT_STREQ(Safe_Save_Reason(&save),
                     c.error == ENXIO ? "a FIFO that no process reads" : "not a regular file");
        char kept[300];
        int error = 0;
        EXPECT_NE(Keep_File_Copy(c.path.c_str(), "damaged", kept, sizeof kept, &error), 0);
        EXPECT_NE(error, 0);
        int existed = -1;
        EXPECT_NE(Hold_File_Bytes(&save, c.path.c_str(), &existed), 0);
        Safe_Save gone;
        EXPECT_EQ(Remove_Safe_Save_Target_Keeping_Old(&gone, c.path.c_str()), 0);
        EXPECT_EQ(gone.replaced, 0);
        EXPECT_EQ(Remove_Stale_Safe_Saves(c.path.c_str()), 0);
    }
    close(listener);
    EXPECT_EQ(Kind(fifo), 'p');
    EXPECT_EQ(Kind(socket_path), 's');
    EXPECT_EQ(Names(), (std::vector<std::string>{"list.OLI", "list.SPF"}));
}

// A character device node of the test's own (the null device's numbers, made in the test's
// folder, never the machine's /dev) is written into, as a copy would, and stays the node it
// was: a save, a save with a space limit that fails (reported, the node as it was), and the
// list and sketch way. Making a node needs the superuser.
TEST_F(Safe_Save_Test, CharacterDeviceIsWrittenIntoAndStays) {
    const std::string node = Target();
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device node can be made here: " << strerror(errno);
    struct stat before;
    ASSERT_EQ(lstat(node.c_str(), &before), 0);
    EXPECT_EQ(Save(node, "new\n"), 0);
    Set_Safe_Save_Space(2);
    EXPECT_EQ(Save(node, "new\n"), 1);
    Set_Safe_Save_Space(-1);
    Safe_Save save;
    ASSERT_NE(Begin_Safe_Save(&save, node.c_str()), nullptr);
    fputs("new\n", save.file);
    ASSERT_EQ(Prepare_Safe_Save(&save), 0);
    ASSERT_EQ(Rename_Safe_Save_Keeping_Old(&save), 0);
    Drop_Safe_Save_Old(&save);
    Safe_Save gone;
    EXPECT_EQ(Remove_Safe_Save_Target_Keeping_Old(&gone, node.c_str()), 0);
    struct stat after;
    ASSERT_EQ(lstat(node.c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.INP"});
}

// A save through a symbolic link (absolute, relative, a chain of two, one whose file is
// missing) replaces the file the link leads to, in that file's folder, with its permission
// bits and, saved by the superuser, its owner and group; the link stays, and no working file
// stays in either folder. A copy kept of it lies beside that file. A sketch taken away at the
// link's name is the link alone: the file it leads to stays byte for byte, and the restore
// makes the link anew.
TEST_F(Safe_Save_Test, SaveThroughALinkReplacesItsTarget) {
    const std::string elsewhere = dir.File("elsewhere");
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    const std::string file = elsewhere + "/real.INP";
    struct Case {
        const char *what;
        std::vector<std::pair<std::string, std::string>> links; // name, its text
        bool file_there;
    } cases[] = {
        {"absolute", {{"list.INP", file}}, true},
        {"relative", {{"list.INP", "elsewhere/real.INP"}}, true},
        {"chain", {{"list.INP", "middle"}, {"middle", file}}, true},
        {"file missing", {{"list.INP", "elsewhere/real.INP"}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string &name : Names())
            if (name != "elsewhere")
                remove(dir.File(name).c_str());
        remove(file.c_str());
        const bool superuser = geteuid() == 0;
        if (c.file_there) {
            Write_File(file, "old\n");
            if (superuser) {
                ASSERT_EQ(chown(file.c_str(), 12345, 12345), 0);
            }
            ASSERT_EQ(chmod(file.c_str(), 0640), 0);
        }
        for (const auto &[name, text] : c.links)
            ASSERT_EQ(symlink(text.c_str(), dir.File(name).c_str()), 0);
        EXPECT_EQ(Save(Target(), "new\n"), 0);
        EXPECT_EQ(Kind(Target()), 'l');
        EXPECT_EQ(Kind(file), 'f');
        EXPECT_EQ(Read_File(file), "new\n");
        if (c.file_there) {
            EXPECT_EQ(Mode(file), 0640u);
            struct stat st;
            ASSERT_EQ(stat(file.c_str(), &st), 0);
            if (superuser) {
                EXPECT_EQ(st.st_uid, 12345u);
                EXPECT_EQ(st.st_gid, 12345u);
            }
        }
        char kept[300];
        int error = 0;
        ASSERT_EQ(Keep_File_Copy(Target().c_str(), "damaged", kept, sizeof kept, &error), 0);
        EXPECT_EQ(std::string(kept), file + ".damaged");
        EXPECT_EQ(Read_File(file + ".damaged"), "new\n");
        remove(kept);
        Safe_Save gone;
        ASSERT_EQ(Remove_Safe_Save_Target_Keeping_Old(&gone, Target().c_str()), 0);
        EXPECT_EQ(Kind(Target()), '-');
        EXPECT_EQ(Kind(file), 'f');
        EXPECT_EQ(Read_File(file), "new\n");
        EXPECT_EQ(Restore_Safe_Save(&gone), 0);
        EXPECT_EQ(Kind(Target()), 'l');
        char text[300] = "";
        ASSERT_GT(readlink(Target().c_str(), text, sizeof text - 1), 0);
        EXPECT_EQ(std::string(text), c.links.front().second);
        EXPECT_EQ(Read_File(file), "new\n");
        // Taken away for good: the link goes, the file stays.
        ASSERT_EQ(Remove_Safe_Save_Target_Keeping_Old(&gone, Target().c_str()), 0);
        Drop_Safe_Save_Old(&gone);
        EXPECT_EQ(Kind(file), 'f');
        EXPECT_EQ(Read_File(file), "new\n");
        ASSERT_EQ(symlink(c.links.front().second.c_str(), Target().c_str()), 0);
        std::vector<std::string> names;
        for (const auto &link : c.links)
            names.push_back(link.first);
        names.push_back("elsewhere");
        std::sort(names.begin(), names.end());
        EXPECT_EQ(Names(), names);
        DIR *d = opendir(elsewhere.c_str());
        ASSERT_NE(d, nullptr);
        std::vector<std::string> there;
        while (dirent *e = readdir(d))
            if (e->d_name[0] != '.' || strlen(e->d_name) > 2)
                there.push_back(e->d_name);
        closedir(d);
        EXPECT_EQ(there, std::vector<std::string>{"real.INP"});
    }
}

// A link taken away whose name another file took meanwhile: the restore fails, leaves that
// file, and makes the link beside it as "<name>.old"; the file the link leads to stays.
TEST_F(Safe_Save_Test, LinkTakenAwayIsMadeBesideAFileThatTookItsName) {
    const std::string file = dir.File("users.INP");
    Write_File(file, "the user's\n");
    ASSERT_EQ(symlink("users.INP", Target().c_str()), 0);
    Safe_Save gone;
    ASSERT_EQ(Remove_Safe_Save_Target_Keeping_Old(&gone, Target().c_str()), 0);
    Write_File(Target(), "came meanwhile\n");
    EXPECT_NE(Restore_Safe_Save(&gone), 0);
    EXPECT_EQ(std::string(gone.old_file), Target() + ".old");
    EXPECT_EQ(Read_File(Target()), "came meanwhile\n");
    EXPECT_EQ(Kind(Target() + ".old"), 'l');
    EXPECT_EQ(Read_File(Target() + ".old"), "the user's\n");
    EXPECT_EQ(Read_File(file), "the user's\n");
}

// The bytes of a linked file held and, after a kill, put back: into the file the link leads
// to, the link staying; likewise with the input they belong to behind a link.
TEST_F(Safe_Save_Test, HeldBytesThroughALinkGoBackIntoItsTarget) {
    const std::string elsewhere = dir.File("elsewhere");
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    const std::string file = elsewhere + "/real.OLI", input = elsewhere + "/real.INP";
    Write_File(file, "list of the saved input\n");
    Write_File(input, "saved input\n");
    ASSERT_EQ(symlink(file.c_str(), Target().c_str()), 0);
    const std::string input_link = dir.File("list.INP.input");
    ASSERT_EQ(symlink(input.c_str(), input_link.c_str()), 0);
    Safe_Save owner, held;
    int existed = -1;
    ASSERT_EQ(Hold_Owner_Bytes(&owner, input_link.c_str(), &existed), 0);
    ASSERT_EQ(Hold_File_Bytes(&held, Target().c_str(), &existed), 0);
    EXPECT_EQ(existed, 1);
    EXPECT_EQ(Save(Target(), "list of edits\n"), 0);
    EXPECT_EQ(Held_Bytes_Are_Current(&held, existed, Target().c_str()), 0);
    OS_Release_Hold(owner.hold);
    OS_Release_Hold(held.hold);
    int error = -1;
    EXPECT_EQ(Put_Back_Held_File(Target().c_str(), nullptr, input_link.c_str(), &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Kind(Target()), 'l');
    EXPECT_EQ(Read_File(file), "list of the saved input\n");
    Remove_Owner_Bytes(input_link.c_str());
    EXPECT_EQ(Names(), (std::vector<std::string>{"elsewhere", "list.INP", "list.INP.input"}));
}

} // namespace

// The input's name a symbolic link to the user's file kept elsewhere, and an output's name a
// second name of that same link (one link, two names): a save of the output would follow the
// link into the input's file. It is refused as a link at the output's name to the input is;
// the input's own save, under its name or spelt otherwise, goes through the link as before.
TEST_F(Safe_Save_Test, SecondNameOfTheInputsLinkIsNoOwnSave) {
    ASSERT_EQ(mkdir(dir.File("own").c_str(), 0755), 0);
    const std::string real = dir.File("own/real.INP"), input = dir.File("POS1_01.INP");
    const std::string outputs[] = {dir.File("POS1_01.OLI"), dir.File("POS10001.SPF"),
                                   dir.File("POS1_01.pdf")};
    const char *const files[] = {input.c_str(), outputs[0].c_str(), outputs[1].c_str(),
                                 outputs[2].c_str()};
    const char *const heads[] = {nullptr, "#OLI reserveSpaceCM ", "ruvo-Vistrel (1.0)A\n", "%PDF-"};
    Set_Safe_Save_Run_Files(files, 4, heads);
    Write_File(real, "input\n");
    ASSERT_EQ(symlink("own/real.INP", input.c_str()), 0);
    for (const std::string &output : outputs) {
        SCOPED_TRACE(output);
        ASSERT_EQ(link(input.c_str(), output.c_str()), 0);
        ASSERT_EQ(Kind(output), 'l');
        Safe_Save save;
        EXPECT_EQ(Begin_Safe_Save(&save, output.c_str()), nullptr);
        EXPECT_EQ(save.error, OS_SAME_FILE);
        EXPECT_EQ(std::string(save.same_file), input);
        EXPECT_EQ(Find_Safe_Save_Same_File(output.c_str(), nullptr, 0), 1);
        int existed = -1;
        EXPECT_NE(Hold_File_Bytes(&save, output.c_str(), &existed), 0);
        EXPECT_EQ(save.error, OS_SAME_FILE);
        EXPECT_EQ(Read_File(real), "input\n");
        remove(output.c_str());
    }
    // The input's own save: its name, and the same name spelt otherwise.
    ASSERT_EQ(link(input.c_str(), outputs[0].c_str()), 0);
    EXPECT_EQ(Find_Safe_Save_Same_File(input.c_str(), nullptr, 0), 0);
    EXPECT_EQ(Save(input, "saved\n"), 0);
    EXPECT_EQ(Read_File(real), "saved\n");
    EXPECT_EQ(Save(dir.Path() + "/./POS1_01.INP", "saved again\n"), 0);
    EXPECT_EQ(Read_File(real), "saved again\n");
    EXPECT_EQ(Kind(input), 'l');
}

// A folder's link on the way to the file, changed between the save's check and its writing:
// the list's name leads through sub (a link to lists/, an earlier list there) to the list; at
// the moment the working file is made, sub is swapped for a link to texts/, where the user's
// notes lie under the list's name. Every road of a save writes into the folder it judged: the
// earlier list is replaced (or held, kept, put back), the notes keep every byte, and nothing
// is left in texts/.
TEST_F(Safe_Save_Test, FolderLinkSwappedAfterTheCheckLeadsNoWriteElsewhere) {
    const std::string lists = dir.File("lists"), texts = dir.File("texts");
    ASSERT_EQ(mkdir(lists.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(texts.c_str(), 0755), 0);
    const std::string input = dir.File("POS1_01.INP"), list = dir.File("POS1_01.OLI");
    const char *const files[] = {input.c_str(), list.c_str()};
    const char *const heads[] = {nullptr, "#OLI reserveSpaceCM "};
    const std::string earlier = "#OLI reserveSpaceCM 6.00\nold\n", notes = "my notes\n";
    auto entries = [](const std::string &folder) {
        std::vector<std::string> names;
        if (DIR *d = opendir(folder.c_str())) {
            while (struct dirent *e = readdir(d))
                if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, ".."))
                    names.push_back(e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    enum Road { FINISHED, KEPT_AND_PUT_BACK, KEPT_COPY, HELD_AND_PUT_BACK };
    const Road roads[] = {FINISHED, KEPT_AND_PUT_BACK, KEPT_COPY, HELD_AND_PUT_BACK};
    for (Road road : roads) {
        SCOPED_TRACE(road);
        for (const std::string &name : entries(lists))
            remove((lists + "/" + name).c_str());
        remove(dir.File("sub").c_str());
        remove(list.c_str());
        Write_File(lists + "/POS1_01.OLI", earlier);
        Write_File(texts + "/POS1_01.OLI", notes);
        ASSERT_EQ(symlink("lists", dir.File("sub").c_str()), 0);
        ASSERT_EQ(symlink("sub/POS1_01.OLI", list.c_str()), 0);
        Set_Safe_Save_Run_Files(files, 2, heads);
        bool swapped = false;
        Hook_Next_Platform_Call("make working file", [&] {
            swapped = symlink("texts", dir.File("sub.new").c_str()) == 0 &&
                      rename(dir.File("sub.new").c_str(), dir.File("sub").c_str()) == 0;
        });
        Safe_Save save;
        std::string lists_after = "new\n";
        if (road == KEPT_COPY) {
            char kept[300];
            int error = 0;
            EXPECT_EQ(Keep_File_Copy(list.c_str(), "damaged", kept, sizeof kept, &error), 0);
            EXPECT_EQ(std::string(kept), dir.File("sub/POS1_01.OLI.damaged"));
            EXPECT_EQ(Read_File(lists + "/POS1_01.OLI.damaged"), earlier);
            lists_after = earlier;
        } else if (road == HELD_AND_PUT_BACK) {
            int existed = 0;
            ASSERT_EQ(Hold_File_Bytes(&save, list.c_str(), &existed), 0);
            EXPECT_EQ(existed, 1);
            Write_File(lists + "/POS1_01.OLI", "a later list\n");
            EXPECT_EQ(Commit_Safe_Save(&save), 0);
            lists_after = earlier;
        } else {
            FILE *file = Begin_Safe_Save(&save, list.c_str());
            ASSERT_NE(file, nullptr);
            fputs("new\n", file);
            ASSERT_EQ(Prepare_Safe_Save(&save), 0);
            if (road == FINISHED) {
                EXPECT_EQ(Commit_Safe_Save(&save), 0);
            } else {
                EXPECT_EQ(Check_Safe_Save_Target(&save), 0);
                ASSERT_EQ(Rename_Safe_Save_Keeping_Old(&save), 0);
                EXPECT_EQ(Read_File(lists + "/POS1_01.OLI"), "new\n");
                EXPECT_EQ(Restore_Safe_Save(&save), 0);
                lists_after = earlier;
            }
            EXPECT_EQ(save.folder, 0); // let go at the save's end
        }
        EXPECT_TRUE(swapped);
        EXPECT_EQ(Read_File(list), notes); // where the list's name leads now
        EXPECT_EQ(Read_File(lists + "/POS1_01.OLI"), lists_after);
        EXPECT_EQ(Read_File(texts + "/POS1_01.OLI"), notes);
        EXPECT_EQ(entries(texts), std::vector<std::string>{"POS1_01.OLI"});
        for (const std::string &name : entries(lists))
            EXPECT_EQ(name.find(".stahl-"), std::string::npos) << name;
        Reset_Safe_Save();
    }
}

// A folder's link planted by another user in a sticky folder every user may write into, where
// the kernel's own rule for protected links may be off: judged on the walk the save holds its
// folder by, so that a link swapped in there after the check is not followed either. The list's
// link leads through shared/dl, dl the user's own link to lists/ at the check, swapped for
// another user's link to texts/ when the working file is made: the save writes lists/.
TEST_F(Safe_Save_Test, LinkPlantedInASharedFolderAfterTheCheckIsNotFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a link of another user can be made only by the superuser (lchown)";
    const std::string shared = dir.File("shared"), lists = dir.File("lists"),
                      texts = dir.File("texts"), list = dir.File("POS1_01.OLI");
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(mkdir(lists.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(texts.c_str(), 0755), 0);
    Write_File(lists + "/POS1_01.OLI", "old\n");
    Write_File(texts + "/POS1_01.OLI", "my notes\n");
    ASSERT_EQ(symlink(lists.c_str(), (shared + "/dl").c_str()), 0);
    ASSERT_EQ(symlink("shared/dl/POS1_01.OLI", list.c_str()), 0);
    Hook_Next_Platform_Call("make working file", [&] {
        const std::string planted = shared + "/dl.new";
        if (symlink(texts.c_str(), planted.c_str()) == 0 &&
            lchown(planted.c_str(), 12345, 12345) == 0)
            rename(planted.c_str(), (shared + "/dl").c_str());
    });
    EXPECT_EQ(Save(list, "new\n"), 0);
    EXPECT_EQ(Read_File(lists + "/POS1_01.OLI"), "new\n");
    EXPECT_EQ(Read_File(texts + "/POS1_01.OLI"), "my notes\n");
    // Planted before the save, the link is refused.
    EXPECT_EQ(Save(list, "newer\n"), -1);
    EXPECT_EQ(Read_File(texts + "/POS1_01.OLI"), "my notes\n");
}

// Every road of a save lets go of the folder it held: after saves finished, given up, failing
// at each step, refused, into a device, kept and put back or dropped, held and put back or
// given up, no descriptor is left open.
TEST_F(Safe_Save_Test, EveryRoadLetsGoOfTheFolder) {
    auto open_descriptors = [] {
        int count = 0;
        if (DIR *d = opendir("/proc/self/fd")) {
            while (dirent *e = readdir(d))
                count += e->d_name[0] != '.';
            closedir(d);
        }
        return count;
    };
    Write_File(Target(), "old\n");
    const int before = open_descriptors();
    // Finished, given up open, given up prepared.
    EXPECT_EQ(Save(Target(), "new\n"), 0);
    Safe_Save save;
    ASSERT_NE(Begin_Safe_Save(&save, Target().c_str()), nullptr);
    Cancel_Safe_Save(&save);
    ASSERT_NE(Begin_Safe_Save(&save, Target().c_str()), nullptr);
    ASSERT_EQ(Prepare_Safe_Save(&save), 0);
    Cancel_Safe_Save(&save);
    // Each step failing.
    for (Safe_Save_Step step : {SAFE_SAVE_WRITE, SAFE_SAVE_FLUSH, SAFE_SAVE_SYNC, SAFE_SAVE_CLOSE,
                                SAFE_SAVE_RENAME, SAFE_SAVE_FOLDER_SYNC, SAFE_SAVE_ATTRIBUTE}) {
        Set_Safe_Save_Fault(step, 1);
        Save(Target(), "new\n");
        Reset_Safe_Save();
    }
    // Refused: a folder in the place, a link to a run file.
    const std::string folder = dir.File("folder");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    EXPECT_EQ(Begin_Safe_Save(&save, folder.c_str()), nullptr);
    // Into a device.
    EXPECT_EQ(Save("/dev/null", "new\n"), 0);
    // Kept and put back, kept and dropped; taken away and put back, taken away and dropped.
    for (bool restore : {true, false}) {
        ASSERT_NE(Begin_Safe_Save(&save, Target().c_str()), nullptr);
        fputs("new\n", save.file);
        ASSERT_EQ(Prepare_Safe_Save(&save), 0);
        ASSERT_EQ(Check_Safe_Save_Target(&save), 0);
        ASSERT_EQ(Rename_Safe_Save_Keeping_Old(&save), 0);
        if (restore)
            EXPECT_EQ(Restore_Safe_Save(&save), 0);
        else
            Drop_Safe_Save_Old(&save);
        Safe_Save gone;
        ASSERT_EQ(Remove_Safe_Save_Target_Keeping_Old(&gone, Target().c_str()), 0);
        if (restore)
            EXPECT_EQ(Restore_Safe_Save(&gone), 0);
        else
            Drop_Safe_Save_Old(&gone);
        Write_File(Target(), "old\n");
    }
    // Renamed, its folder then flushed to disk.
    ASSERT_NE(Begin_Safe_Save(&save, Target().c_str()), nullptr);
    ASSERT_EQ(Prepare_Safe_Save(&save), 0);
    ASSERT_EQ(Rename_Safe_Save(&save), 0);
    EXPECT_EQ(Sync_Safe_Save_Folder(&save), 0);
    // Held and put back, held and given up; a copy kept beside it.
    for (bool commit : {true, false}) {
        int existed = 0;
        ASSERT_EQ(Hold_File_Bytes(&save, Target().c_str(), &existed), 0);
        if (commit)
            EXPECT_EQ(Commit_Safe_Save(&save), 0);
        else
            Cancel_Safe_Save(&save);
    }
    char kept[300];
    int error = 0;
    ASSERT_EQ(Keep_File_Copy(Target().c_str(), "damaged", kept, sizeof kept, &error), 0);
    EXPECT_EQ(open_descriptors(), before);
}
