#include "base/safe_save.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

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

    // A directory in the file's place cannot be replaced.
    ASSERT_EQ(mkdir(Target().c_str(), 0755), 0);
    EXPECT_NE(Save(Target(), "new\n"), 0);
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

} // namespace
