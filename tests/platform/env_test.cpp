// Environment services, directory search, processes and kernel calls of the platform layer.
#include "platform/kernel.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A fresh directory under /tmp, removed with everything in it.
class TempDir : public ::testing::Test {
  protected:
    // mkdtemp writes the chosen name over the six X's, so the pattern must be a writable array and
    // not a pointer to a literal. A failed ASSERT here makes gtest skip the test body, so no test
    // runs without its directory.
    void SetUp() override {
        char pattern[] = "/tmp/platform_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { test_files::Remove_Tree(dir); }
    std::string Path(const char *name) const { return dir + "/" + name; }
    // An ASSERT can stand only in a function returning void, and it leaves just this helper: after
    // a failed open the test itself goes on. An existing file is emptied before the content is
    // written.
    void Touch(const char *name, const char *content = "") const {
        FILE *file = fopen(Path(name).c_str(), "w");
        ASSERT_NE(file, nullptr);
        fputs(content, file);
        fclose(file);
    }
    // A file that cannot be opened gives "<missing>", which keeps it apart from an empty file,
    // whose text is "".
    static std::string Read(const std::string &path) {
        std::string text;
        FILE *file = fopen(path.c_str(), "r");
        if (!file)
            return "<missing>";
        // An int, since EOF must differ from every byte value; in a char, byte 0xFF could end the
        // loop early.
        int c;
        while ((c = fgetc(file)) != EOF)
            text += (char)c;
        fclose(file);
        return text;
    }
    std::string dir;
};

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
  public:
    // The old value is copied before the variable is changed, because setenv and unsetenv may
    // invalidate the pointer that getenv returned. A null value removes the variable, while ""
    // sets it to an empty text.
    ScopedEnv(const char *name, const char *value) : name_(name) {
        const char *old = getenv(name);
        had_ = old != nullptr;
        if (had_)
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

  private:
    std::string name_, old_;
    // Tells a variable that was unset from one that was empty, so that the destructor removes the
    // first and sets the second to "" again.
    bool had_ = false;
};

TEST(Environment, CurrentObjectComesFromYrdVariables) {
    ScopedEnv path("YRD_PRIVAT_DATAPATH", "/data/private");
    ScopedEnv number("YRD_APPLICATION_NUMBER", "462");
    ScopedEnv basic("YRD_BASICNAME", "pos0001");
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/data/private");
    EXPECT_EQ(CurOb_Application_Number(), 462);
    EXPECT_STREQ(CurOb_Basicname(), "pos0001");
    EXPECT_STREQ(YRDGetEnv("YRD_BASICNAME"), "pos0001");
}

TEST(Environment, UnsetOrEmptyValuesGiveNullAndZero) {
    ScopedEnv path("YRD_PRIVAT_DATAPATH", nullptr);
    ScopedEnv number("YRD_APPLICATION_NUMBER", nullptr);
    ScopedEnv basic("YRD_BASICNAME", "");
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
    EXPECT_EQ(CurOb_Application_Number(), 0);
    EXPECT_EQ(CurOb_Basicname(), nullptr);
    EXPECT_EQ(YRDGetEnv("YRD_PRIVAT_DATAPATH"), nullptr);
    // A second guard on a name already guarded. Destructors run in reverse order: this one first
    // unsets the variable again, then the guard named path restores what stood there before the
    // test.
    ScopedEnv empty("YRD_PRIVAT_DATAPATH", "");
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
}

TEST(Environment, FurtherCurrentObjectTexts) {
    ScopedEnv programname("YRD_PROGRAMNAME", "Q9-TV817");
    ScopedEnv version("YRD_VERSIONSTRING", "2024.1");
    ScopedEnv filer("YRD_FILERNAME", nullptr);
    ScopedEnv id("YRD_OBJECT_ID", "17");
    EXPECT_STREQ(CurOb_Programname(), "Q9-TV817");
    EXPECT_STREQ(CurOb_Versionstring(), "2024.1");
    EXPECT_EQ(CurOb_Filername(), nullptr);
    EXPECT_EQ(CurOb_Object_Id(), 17);
}

// The setting's name is looked up with YRD_USER_ in front of it. The buffer takes 20 characters
// and the terminator, so the 23 digits of LongSetting do not fit.
TEST(Environment, UserSettingsComeFromYrdUserVariables) {
    ScopedEnv set("YRD_USER_UseSheetBreakShortKey", "1");
    ScopedEnv long_value("YRD_USER_LongSetting", "12345678901234567890123");
    ScopedEnv unset("YRD_USER_UseSheetOkShortKey", nullptr);
    char buf[21] = "x";
    EXPECT_NE(YRDGetUserString("UseSheetBreakShortKey", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "1");
    EXPECT_EQ(YRDGetUserString("UseSheetOkShortKey", buf, sizeof buf), 0);
    // The buffer still held "1" from the call before, so the empty text shows that an unset
    // setting clears it instead of leaving the old value.
    EXPECT_STREQ(buf, "");
    // A value that would be cut counts as missing.
    EXPECT_EQ(YRDGetUserString("LongSetting", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(YRDGetUserString(nullptr, buf, sizeof buf), 0);
}

TEST(Environment, StdioTableIsHandedBack) {
    // Static, because YRD_STDIO_FCT keeps pointing at the table after the test has returned. The
    // comparison below is of addresses, not of contents.
    static const int table[3] = {18, 0, 0};
    EXPECT_EQ(YRDSetStdioFctPtr(table), 1);
    EXPECT_EQ(YRD_STDIO_FCT, table);
}

TEST(Processes, WaitingModeReturnsTheExitStatus) {
    const char *const truth[] = {"/bin/true", nullptr};
    EXPECT_EQ(YRDSpawnv(0, "/bin/true", truth), 0);
    const char *const three[] = {"/bin/sh", "-c", "exit 3", nullptr};
    EXPECT_EQ(YRDSpawnv(0, "/bin/sh", three), 3);
    // The same program ran well in mode 0, so the -1 comes from the unknown mode alone.
    EXPECT_EQ(YRDSpawnv(7, "/bin/true", truth), -1);
}

// A program that cannot be started is -1 in every mode, whichever way the system reports
// it; a child ending with 127 (could not run its program) counts the same.
TEST_F(TempDir, ProgramThatCannotStartIsMinusOne) {
    // fopen creates the file without execute bits, so starting it is refused even for the
    // superuser, although its text is a valid script.
    Touch("not_executable", "#!/bin/sh\nexit 0\n");
    const char *const missing[] = {"/nonexistent/program", nullptr};
    for (int mode = 0; mode <= 2; mode++) {
        EXPECT_EQ(YRDSpawnv(mode, "/nonexistent/program", missing), -1) << mode;
        EXPECT_EQ(YRDSpawnv(mode, Path("not_executable").c_str(), nullptr), -1) << mode;
        EXPECT_EQ(YRDSpawnv(mode, dir.c_str(), nullptr), -1) << mode; // a directory
    }
    const char *const not_found[] = {"/bin/sh", "-c", "exit 127", nullptr};
    EXPECT_EQ(YRDSpawnv(0, "/bin/sh", not_found), -1);
}

TEST_F(TempDir, ArgumentsReachTheProgramUninterpreted) {
    // Every argument reaches the child as one word; none is a shell command.
    std::string out = Path("args");
    std::string marker = Path("injected");
    // Separators, two forms of command substitution and a wildcard: a shell reading this text as a
    // command would run touch and leave the marker file behind.
    std::string evil = "a b; touch " + marker + " $(touch " + marker + ") `x` *";
    // After sh -c and its command, the next argument becomes $0, here the output file, and the
    // rest become "$@". printf repeats its format for each of them, so the file must hold the odd
    // argument, "|", "*" and "|".
    const char *const argv[] = {
        "/bin/sh", "-c", "printf '%s|' \"$@\" > \"$0\"", out.c_str(), evil.c_str(), "*", nullptr};
    EXPECT_EQ(YRDSpawnv(0, "/bin/sh", argv), 0);
    EXPECT_EQ(Read(out), evil + "|*|");
    EXPECT_NE(access(marker.c_str(), F_OK), 0);
}

TEST(Processes, StartWithoutWaitingReturnsZero) {
    const char *const argv[] = {"/bin/true", nullptr};
    EXPECT_EQ(YRDSpawnv(1, "/bin/true", argv), 0);
    // Mode 2 returns the process id, and the caller must collect the child with waitpid. The
    // ASSERT must come before that call: waitpid takes -1 as any child and 0 as any child of the
    // process group.
    int pid = YRDSpawnv(2, "/bin/true", argv);
    ASSERT_GT(pid, 0);
    int status = -1;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Each call must create its file, not just name it. The five files stay until the second loop, so
// later calls have to avoid the earlier names.
TEST_F(TempDir, TempFileNamesAreDistinctExistingFiles) {
    std::set<std::string> names;
    for (int i = 0; i < 5; i++) {
        char name[261];
        ASSERT_NE(GetTempFileNameA(dir.c_str(), "YRD", 0, name), 0u);
        struct stat info;
        ASSERT_EQ(stat(name, &info), 0) << name;
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_size, 0);
        // Compares the directory, the slash and the three prefix letters, hence size plus 4.
        EXPECT_EQ(strncmp(name, (dir + "/YRD").c_str(), dir.size() + 4), 0) << name;
        names.insert(name);
    }
    // A set drops duplicates, so five entries prove five different names.
    EXPECT_EQ(names.size(), 5u);
    for (const std::string &name : names) {
        EXPECT_NE(DeleteFileA(name.c_str()), 0);
        EXPECT_NE(access(name.c_str(), F_OK), 0);
        EXPECT_EQ(DeleteFileA(name.c_str()), 0);
    }
}

// The access test: a file that exists; running only for a regular executable file.
TEST_F(TempDir, AccessTestOfFiles) {
    std::string plain = dir + "/plain", program = dir + "/program";
    FILE *f = fopen(plain.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    f = fopen(program.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    // Sets the mode after creation, since fopen gives no execute bits; this is the only difference
    // between the two files.
    chmod(program.c_str(), 0755);
    EXPECT_EQ(_access(plain.c_str(), 0), 0);
    EXPECT_EQ(_access(plain.c_str(), 4), 0);
    EXPECT_EQ(_access(plain.c_str(), 1), -1);
    EXPECT_EQ(_access(program.c_str(), 1), 0);
    EXPECT_EQ(_access(dir.c_str(), 1), -1); // a directory is no program
    EXPECT_EQ(_access((dir + "/missing").c_str(), 0), -1);
    EXPECT_EQ(_access(nullptr, 0), -1);
}

TEST(Kernel, TempFileRefusesWhatCannotBeMade) {
    char name[261];
    EXPECT_EQ(GetTempFileNameA("/nonexistent/dir", "YRD", 0, name), 0u);
    // 300 characters cannot fit into the 261 bytes of name, whatever the file system would say
    // about the directory.
    std::string longdir(300, 'x');
    EXPECT_EQ(GetTempFileNameA(longdir.c_str(), "YRD", 0, name), 0u);
    EXPECT_EQ(GetTempFileNameA(nullptr, "YRD", 0, nullptr), 0u);
}

TEST(Kernel, FullPathIsAbsoluteAndNormalised) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    char out[261];
    // In the first row ".." takes away b and "." vanishes, giving /a/c/d. In the second, ".." at
    // the root stays at the root, and the doubled and trailing slashes go. A relative name is put
    // behind the working directory.
    struct Case {
        const char *path;
        std::string expected;
    } cases[] = {
        {"/a/b/../c/./d", "/a/c/d"},
        {"/../x//y/", "/x/y"},
        {"/", "/"},
        {"name.txt", std::string(cwd) + "/name.txt"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(_fullpath(out, c.path, sizeof out), out) << c.path;
        EXPECT_EQ(std::string(out), c.expected) << c.path;
    }
    // "/abc" needs five bytes with its terminator: four are refused with null, five are just
    // enough.
    EXPECT_EQ(_fullpath(out, "/abc", 4), nullptr);
    EXPECT_EQ(_fullpath(out, "/abc", 5), out);
    std::string longpath = "/" + std::string(300, 'y');
    EXPECT_EQ(_fullpath(out, longpath.c_str(), sizeof out), nullptr);
}

TEST_F(TempDir, CopyAndRemoveFiles) {
    Touch("from.txt", "content\n");
    EXPECT_NE(YRDCopyFile(Path("from.txt").c_str(), Path("to.txt").c_str(), 0), 0);
    EXPECT_EQ(Read(Path("to.txt")), "content\n");
    // The target keeps its old content, so a missing source must be noticed before the target is
    // emptied.
    EXPECT_EQ(YRDCopyFile(Path("missing").c_str(), Path("to.txt").c_str(), 0), 0);
    EXPECT_EQ(Read(Path("to.txt")), "content\n");

    // Makes exactly one copy fail. That copy may leave no target behind, and the same call after
    // it succeeds again.
    Fail_Next_Platform_Calls("YRDCopyFile", 1);
    EXPECT_EQ(YRDCopyFile(Path("from.txt").c_str(), Path("other.txt").c_str(), 0), 0);
    EXPECT_EQ(Read(Path("other.txt")), "<missing>");
    EXPECT_NE(YRDCopyFile(Path("from.txt").c_str(), Path("other.txt").c_str(), 0), 0);

    EXPECT_NE(YRDRemoveFile(Path("to.txt").c_str()), 0);
    EXPECT_EQ(YRDRemoveFile(Path("to.txt").c_str()), 0);
}

// The search functions return 0 for a hit, so the loop starts with the result of the first call
// and ends at the first nonzero one. Each name is copied into a string before the search moves on.
// The second close is deliberate: closing must be repeatable, also when nothing was found.
std::vector<std::string> FindAll(const std::string &pattern, bool directories) {
    std::vector<std::string> names;
    DOS_Find_Record rec;
    int found = directories ? DOSFindFirstDirectory(pattern.c_str(), &rec)
                            : DOSFindFirstFile(pattern.c_str(), &rec);
    for (; found == 0; found = DOSFindNext(&rec))
        names.push_back(rec.name);
    DOSFindClose(&rec);
    DOSFindClose(&rec);
    return names;
}

TEST_F(TempDir, DirectorySearchMatchesPatterns) {
    Touch("APP1.DEF");
    Touch("app2.def");
    Touch("APP3.TXT");
    Touch("README");
    ASSERT_EQ(mkdir(Path("APPDIR.DEF").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(Path("sub").c_str(), 0700), 0);
    using Names = std::vector<std::string>;
    // Matching ignores case, and so does the order: by plain byte values app2.def would come after
    // README. APPDIR.DEF fits the pattern but is a directory, so only the directory search gives
    // it.
    EXPECT_EQ(FindAll(Path("APP*.DEF"), false), (Names{"APP1.DEF", "app2.def"}));
    EXPECT_EQ(FindAll(Path("app?.*"), false), (Names{"APP1.DEF", "app2.def", "APP3.TXT"}));
    // "*.*" also matches README, which has no dot, as it does under DOS.
    EXPECT_EQ(FindAll(Path("*.*"), false), (Names{"APP1.DEF", "app2.def", "APP3.TXT", "README"}));
    EXPECT_EQ(FindAll(Path("*.*"), true), (Names{"APPDIR.DEF", "sub"}));
    EXPECT_EQ(FindAll(Path("*.xyz"), false), Names{});
    EXPECT_EQ(FindAll(Path("nodir/*"), false), Names{});
}

TEST(DirectorySearch, CloseIsSafeAfterAFailedFirst) {
    DOS_Find_Record rec;
    EXPECT_NE(DOSFindFirstFile("/nonexistent/dir/*", &rec), 0);
    // The failed first call must still set the record, since the next call and both closes work on
    // it.
    EXPECT_EQ(rec.name, nullptr);
    EXPECT_NE(DOSFindNext(&rec), 0);
    DOSFindClose(&rec);
    DOSFindClose(&rec);
}

TEST(Format, FormatNumberTable) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, where printf would give 2 and
    // -2. A value rounded to zero loses its minus sign. With flags 882 padding and trailing zeros
    // go, so 2.0 becomes "2". 12345 does not fit width 3 and gives three stars; width 0 gives an
    // empty text.
    struct Case {
        double value;
        int flags, width, decimals;
        const char *expected;
    } cases[] = {
        {3, 16, 4, 0, "   3"},       {2.5, 16, 4, 0, "   3"},
        {-2.5, 16, 4, 0, "  -3"},    {1.2345, 0, 8, 2, "    1.23"},
        {-0.001, 0, 6, 2, "  0.00"}, {1.35, 882, 20, 2, "1.35"},
        {1.5, 882, 20, 2, "1.5"},    {2.0, 882, 20, 2, "2"},
        {12345.0, 16, 3, 0, "***"},  {7, 0, 0, 0, ""},
    };
    for (const Case &c : cases) {
        char field[32];
        EXPECT_STREQ(formatNumber(c.value, c.flags, c.width, 0, c.decimals, field), c.expected)
            << c.value << " flags " << c.flags;
    }
}

} // namespace
