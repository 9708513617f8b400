// Component selection, archive unpacking and internal-force selection: the answer files,
// the limits of the counts, 7za run with an argument vector, and the imports with fake tools.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "environment/archive_unpack.h"
#include "environment/component_selection.h"
#include "environment/export_objects.h"
#include "environment/force_selection.h"
#include "platform/kernel.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/environment/tool_support.h"

using test_files::Read_File;
using test_files::Text_Stream;
using test_files::Write_File;
using tool_support::Calls_Of;
using tool_support::Tool_Environment;

namespace {

// Asks only whether the path can be reached, not whether it can be read, and answers true for
// folders as well as files.
bool Exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

// Component selection.

TEST(ComponentAnswer, FillsTheRecord) {
    test_files::Temp_Directory dir;
    // An answer holds two numbers, six strings, then the flag and the archive path. The path
    // counts only when the flag is 1: the third case supplies one with flag 0 and the record's
    // archive path stays empty.
    struct Case {
        std::string text;
        int flag;
        const char *stem, *archive;
    } cases[] = {
        {"3 7 «B» «x» «ber» «p/B01» «» «» 1 «p/B01.7z»", 1, "p/B01", "p/B01.7z"},
        {"3 7 «B» «x» «ber» «p/B01» «» «»", 0, "p/B01", ""}, // no flag: no archive
        {"3 7 «B» «x» «ber» «p/B01» «» «» 0 «p/B01.7z»", 0, "p/B01", ""},
    };
    for (const Case &c : cases) {
        Write_File(dir.File("a.tmp"), c.text);
        Component_Selection s;
        // Filled beforehand to show that an empty «» in the answer overwrites the old text instead
        // of leaving it.
        strcpy(s.text5, "old");
        ASSERT_EQ(Read_Component_Answer(dir.File("a.tmp").c_str(), &s), 1);
        EXPECT_EQ(s.number1, 3);
        EXPECT_EQ(s.number2, 7);
        EXPECT_STREQ(s.name, "B");
        EXPECT_STREQ(s.text2, "x");
        EXPECT_STREQ(s.last_action, "ber");
        EXPECT_STREQ(s.path_stem, c.stem);
        EXPECT_STREQ(s.text5, "");
        EXPECT_EQ(s.archive_flag, c.flag);
        EXPECT_STREQ(s.archive_path, c.archive);
    }
    Component_Selection s;
    EXPECT_EQ(Read_Component_Answer(dir.File("none").c_str(), &s), 0);
}

TEST(ComponentAnswer, LongStringsAreCutAndTheNextIsRead) {
    test_files::Temp_Directory dir;
    // The name is far longer than its field. The reader keeps 39 characters but must still skip to
    // the closing mark, or the rest of the name would be taken for the second string. Line breaks
    // between the fields count as plain separators.
    Write_File(dir.File("a.tmp"), "1 2\n«" + std::string(300, 'n') + "»\n«t2» «act» «" +
                                      std::string(400, 's') + "» «5» «6» 1\n«arc»");
    Component_Selection s;
    ASSERT_EQ(Read_Component_Answer(dir.File("a.tmp").c_str(), &s), 1);
    EXPECT_EQ(std::string(s.name), std::string(39, 'n'));
    EXPECT_STREQ(s.text2, "t2");
    EXPECT_EQ(std::string(s.path_stem), std::string(255, 's')); // 255 read of the string
    EXPECT_STREQ(s.text6, "6");
    EXPECT_STREQ(s.archive_path, "arc");
}

TEST(ComponentSelection, ToolAnswerIsReadAndDeletedAndCancelKeepsRecord) {
    Tool_Environment env;
    Init_Grafik_Mode();
    std::string answer = env.temp + "/bauteilauswahl.tmp";
    // The fake tool writes its first argument back as the first number of the answer, which lets
    // the test see the kind that Select_Component passed.
    env.Tool("bauteilauswahl", "YRD - Bauteilauswahl",
             "printf '%s' \"$1 0 «Pos 1» «» «» «/p/POS1» «» «» 0\" > \"" + answer + "\"");
    Component_Selection *s = Select_Component(3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->number1, 3); // the tool got the kind
    EXPECT_STREQ(s->name, "Pos 1");
    EXPECT_STREQ(s->path_stem, "/p/POS1");
    // The answer is deleted once read; a leftover file would look like a fresh answer when the
    // next selection is cancelled.
    EXPECT_FALSE(Exists(answer));

    env.Tool("bauteilauswahl", "YRD - Bauteilauswahl", ":"); // cancelled: no answer
    // Null reports the cancel, while the record that s points to keeps the component chosen
    // before.
    EXPECT_EQ(Select_Component(3), nullptr);
    EXPECT_STREQ(s->path_stem, "/p/POS1");

    // An answer without the stem leaves no stem of the earlier component behind.
    env.Tool("bauteilauswahl", "YRD - Bauteilauswahl",
             "printf '%s' '1 0 «Pos 2»' > \"" + answer + "\"");
    // The same record is used for each selection, so the pointer is equal and its contents change
    // under an earlier caller. An answer that stops after the name is still accepted.
    ASSERT_EQ(Select_Component(3), s);
    EXPECT_STREQ(s->name, "Pos 2");
    EXPECT_STREQ(s->path_stem, "");
}

// Archive unpacking.

const char *Real_7za(void) {
    static const char *const places[] = {"/usr/bin/7za", "/usr/local/bin/7za"};
    // The first executable file in the list is taken; null makes the tests that need the real
    // program skip.
    for (const char *place : places)
        if (access(place, X_OK) == 0)
            return place;
    return nullptr;
}

// Gives each test an existing target folder and the name of an archive. The archive file itself is
// written by the test, since a missing one is a case of its own.
struct Unpack : ::testing::Test {
    Tool_Environment env;
    std::string target, archive;
    // Holds the folder the test started in, so that TearDown can go back to it.
    char cwd[4096] = "";
    void SetUp() override {
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        target = env.dir.File("target");
        test_files::Make_Directories(target);
        archive = env.dir.File("c.7z");
    }
    void Real() {
        const char *real = Real_7za();
        // The skip returns from this helper only. A caller has to ask IsSkipped afterwards and
        // return itself, or it would go on without the program.
        if (!real)
            GTEST_SKIP() << "7za (Debian's p7zip-full) is not installed";
        // The link puts the installed program in the folder that EXEC names, where the unpacking
        // code looks for it.
        ASSERT_EQ(symlink(real, (env.exec + "/7za").c_str()), 0);
    }
    // Writes the member into a folder of its own and packs it with the real 7za. The program gets
    // an argument vector, so archive names with quotes or blanks need no escaping.
    void Pack(const std::string &into, const std::string &member, const std::string &bytes) {
        std::string folder = env.dir.File("pack");
        test_files::Make_Directories(folder);
        Write_File(folder + "/" + member, bytes);
        std::string file = folder + "/" + member;
        std::string program = env.exec + "/7za";
        // The vector has to end with a null pointer, which marks its length.
        const char *argv[] = {program.c_str(), "a", into.c_str(), file.c_str(), nullptr};
        ASSERT_EQ(Run_Program_To_File(program.c_str(), argv, (env.dir.File("pack.txt")).c_str()),
                  0);
    }
    // This runs before the fixture's members are destroyed, so the process has left the temporary
    // folder by the time env goes away.
    void TearDown() override { ASSERT_EQ(chdir(cwd), 0); } // the tests move into the folder
    int Run(const std::string &a, const char *member = "AAAA.EX2") {
        return Unpack_Component_Archive(a.c_str(), member, target.c_str());
    }
};

TEST_F(Unpack, ChecksComeInOrder) {
    // The content does not matter here, as no 7za ever opens this file; it only has to exist.
    Write_File(archive, "x");
    EXPECT_EQ(Run(env.dir.File("missing.7z")), UNPACK_NO_ARCHIVE);
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "AAAA.EX2", "/nonexistent/dir"),
              UNPACK_NO_TARGET);
    // With both the target and EXEC wrong the target is still reported, which shows that it is
    // checked first.
    unsetenv("EXEC");
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "AAAA.EX2", "/nonexistent/dir"),
              UNPACK_NO_TARGET);
    EXPECT_EQ(Run(archive), UNPACK_NO_EXEC);
    setenv("EXEC", env.exec.c_str(), 1);
    unsetenv("TEMP");
    EXPECT_EQ(Run(archive), UNPACK_NO_TEMP);
    // A TEMP of 300 characters is too long to use and is reported just like a missing one.
    setenv("TEMP", std::string(300, 't').c_str(), 1);
    EXPECT_EQ(Run(archive), UNPACK_NO_TEMP);
    setenv("TEMP", env.temp.c_str(), 1);
    std::string long_archive = "/" + std::string(300, 'a');
    EXPECT_EQ(Run(long_archive), UNPACK_NO_ARCHIVE);
    // All checks pass now, so the missing program itself ends in the general failure.
    EXPECT_EQ(Run(archive), UNPACK_FAILED); // no 7za at all
    // The program must not be started through a shell at any point.
    EXPECT_EQ(Count_Platform_Calls("system"), 0);
}

TEST_F(Unpack, FakeProgramsGetTheVectorAndTheirStatusCounts) {
    Write_File(archive, "x");
    struct Case {
        const char *body;
        unsigned mode;
        int result;
    } cases[] = {
        {"exit 2\n", 0755, UNPACK_FAILED},
        {"exit 0\n", 0644, UNPACK_FAILED}, // not executable
        {"exit 0\n", 0755, UNPACK_FAILED}, // status 0 but no member
        {"for a in \"$@\"; do echo \"[$a]\"; done\n: > \"${4#-o}/AAAA.EX2\"\n", 0755, UNPACK_DONE},
    };
    setMouseCursor(2); // the pointer the caller had: busy while 7za runs, then given back
    for (const Case &c : cases) {
        env.Program("7za", c.body, c.mode);
        // Each case is judged on its own pair of pointer calls, and the failing ones must give the
        // pointer back too.
        Clear_Platform_Calls();
        EXPECT_EQ(Run(archive), c.result) << c.body;
        EXPECT_EQ(Calls_Of("setMouseCursor"),
                  (std::vector<std::string>{"setMouseCursor(6)", "setMouseCursor(2)"}))
            << c.body;
        EXPECT_EQ(currentMouseCursor(), 2);
    }
    setMouseCursor(0);
    // Each value arrives as one argument without added quotes: the command e, the archive, the
    // member, the target joined to -o, and -y, which answers 7za's questions with yes.
    EXPECT_EQ(Read_File(env.temp + "/7zprot.txt"),
              "[e]\n[" + archive + "]\n[AAAA.EX2]\n[-o" + target + "]\n[-y]\n");
    // A relative archive path starting with '-' would be read as a switch.
    ASSERT_EQ(chdir(env.dir.Path().c_str()), 0);
    // The name is relative, so the file has to lie in the folder just entered. It reaches the
    // program as ./-c.7z.
    Write_File(env.dir.File("-c.7z"), "x");
    EXPECT_EQ(Run("-c.7z"), UNPACK_DONE);
    EXPECT_NE(Read_File(env.temp + "/7zprot.txt").find("[./-c.7z]"), std::string::npos);
}

TEST_F(Unpack, RealArchive) {
    Real();
    // Real can only skip from within itself, so the test has to stop here.
    if (IsSkipped())
        return;
    Pack(archive, "AAAA.EX2", "member bytes\n");
    EXPECT_EQ(Run(archive), UNPACK_DONE);
    EXPECT_EQ(Read_File(target + "/AAAA.EX2"), "member bytes\n");
    // The output of 7za is kept in the protocol file, where the reason for a failure can be looked
    // up.
    EXPECT_NE(Read_File(env.temp + "/7zprot.txt").find("Everything is Ok"), std::string::npos);

    // 7za ends with 0 for a member that is not there: the file decides, not an old copy.
    EXPECT_EQ(Run(archive, "OTHER.EX2"), UNPACK_FAILED);
    // A file of the wanted name from an earlier run must not pass for a result. It is gone after
    // the failed run, so the check for the member can only find what 7za has just written.
    Write_File(target + "/OTHER.EX2", "stale");
    EXPECT_EQ(Run(archive, "OTHER.EX2"), UNPACK_FAILED);
    EXPECT_FALSE(Exists(target + "/OTHER.EX2"));
}

TEST_F(Unpack, ArchivePathWithShellCharactersRunsNothing) {
    Real();
    if (IsSkipped())
        return;
    // Through a shell this name would end the quoting and run two touch commands. Passed as a
    // single argument it is just a file name.
    std::string odd = env.dir.File("a\"; touch INJ; \"b $(touch INJ2).7z");
    Pack(odd, "AAAA.EX2", "odd");
    // A file created by a relative touch would land in the current folder, so that folder is made
    // one of those searched below.
    ASSERT_EQ(chdir(env.dir.Path().c_str()), 0);
    EXPECT_EQ(Run(odd), UNPACK_DONE);
    EXPECT_EQ(Read_File(target + "/AAAA.EX2"), "odd");
    for (const std::string &where : {env.dir.Path(), env.temp, target, env.exec})
        EXPECT_FALSE(Exists(where + "/INJ") || Exists(where + "/INJ2")) << where;
}

// Internal-force selection: answers.

struct Answers : ::testing::Test {
    // The selection is kept outside the fixture and outlives a test; freeing it lets the next one
    // start empty.
    void TearDown() override { Free_Selected_Members(); }
};

TEST_F(Answers, SingleSectionRowsAndInfo) {
    // After the version come the row and column counts, here 2 and 3. Each row holds its values,
    // then number, factor, name and comment: 1.5, -2 and 300, number 7, factor 1.35. The Info
    // block adds five strings for each row.
    Text_Stream in("V:2\n2 3\n1.5 -2 3e2 7 1.35 «LK 1» «»\n4 5 6 8 1.0 «» «c»\n"
                   "2 Info\n«a» «b» «» «d» «e»\n«f» «g» «h» «i» «j»\n");
    ASSERT_EQ(Read_Single_Section_Answer(in.file), 1);
    // The getter copies one row into the caller's array, which needs room for every column, here
    // three.
    float values[3] = {};
    EXPECT_EQ(Get_Selected_Result_Values(0, values), 1);
    EXPECT_FLOAT_EQ(values[0], 1.5f);
    EXPECT_FLOAT_EQ(values[1], -2.0f);
    EXPECT_FLOAT_EQ(values[2], 300.0f);
    EXPECT_EQ(Get_Selected_Result_Number(0), 7);
    EXPECT_FLOAT_EQ(Get_Selected_Result_Factor(0), 1.35f);
    EXPECT_STREQ(Get_Selected_Result_Name(0), "LK 1");
    EXPECT_EQ(Get_Selected_Result_Comment(0), nullptr); // «» is no text
    EXPECT_EQ(Get_Selected_Result_Name(1), nullptr);
    EXPECT_STREQ(Get_Selected_Result_Comment(1), "c");
    EXPECT_STREQ(Get_Selected_Result_Info(0), "a");
    EXPECT_EQ(Get_Selected_Result_Info3(0), nullptr);
    EXPECT_STREQ(Get_Selected_Result_Info5(1), "j");
    // The rows just before the first and just after the last give 0 or null instead of reading
    // outside the table.
    for (int row : {-1, 2}) {
        EXPECT_EQ(Get_Selected_Result_Values(row, values), 0);
        EXPECT_EQ(Get_Selected_Result_Number(row), 0);
        EXPECT_EQ(Get_Selected_Result_Factor(row), 0.0f);
        EXPECT_EQ(Get_Selected_Result_Name(row), nullptr);
        EXPECT_EQ(Get_Selected_Result_Info2(row), nullptr);
    }
    Free_Selected_Members();
    // After freeing, row 0 counts as out of range as well.
    EXPECT_EQ(Get_Selected_Result_Number(0), 0);
}

TEST_F(Answers, SingleSectionLimitsAndShortAnswers) {
    // The Info block is optional and cannot spoil a valid answer. A count that differs from the
    // rows, 2 against 1, drops it, while a block that ends early keeps the strings read so far.
    // Row and column counts of 0 are refused, as are 61 columns.
    struct Case {
        const char *text;
        int valid;
        const char *info;
    } cases[] = {
        {"V:1\n0 3\n", 0, nullptr},
        {"V:1\n2 0\n", 0, nullptr},
        {"V:1\n10001 1\n", 0, nullptr}, // more rows than any selection holds
        {"V:1\n1 61\n", 0, nullptr},
        {"V:1\n1 1\n5 1 1.0 «n»\n", 0, nullptr}, // the comment is missing
        {"V:1\n1 1\n5 1 1.0 «n» «c»\n", 1, nullptr},
        {"V:1\n1 1\n5 1 1.0 «n» «c»\n2 Info\n«a» «b» «c» «d» «e»", 1, nullptr},
        {"V:1\n1 1\n5 1 1.0 «n» «c»\n1 Info\n«a» «b»", 1, "a"},
        {"1 1\n5 1 1.0 «n» «c»\n", 0, nullptr}, // no version
    };
    for (const Case &c : cases) {
        Text_Stream in(c.text);
        EXPECT_EQ(Read_Single_Section_Answer(in.file), c.valid) << c.text;
        // EXPECT_STREQ takes null pointers and treats two of them as equal, so cases without Info
        // need no separate check.
        EXPECT_STREQ(Get_Selected_Result_Info(0), c.info) << c.text;
        // Releases the rows and texts of this case, so that the next cannot show them as its own.
        Free_Selected_Members();
    }
}

std::string Member_Text(const char *name) {
    // The program's own writer produces the text, so the test follows the object format without a
    // copy of it.
    return test_files::Written([&](FILE *f) {
        Export_Object *o = Create_Export_Object(3, 1, 0, name, 0, nullptr);
        Write_Export_Object(f, o);
        Free_Export_Object(o);
    });
}

TEST_F(Answers, MultiSection) {
    std::string values;
    // The values run from 0 to 11, so each one names its own column and row[11] must be 11.
    for (int i = 0; i < 12; i++)
        values += std::to_string(i) + " ";
    // The line before MULTICUT is skipped. After the count 2 and the two member objects, the line
    // under RESULTS gives the rows of each section: one for the first and none for the second.
    std::string good = "head\nMULTICUT x\n2\n" + Member_Text("B") + Member_Text("C") +
                       "\nRESULTS\n1 0\n" + values + "3 1.0 «G» «»\n";
    Text_Stream in(good);
    // The second argument is the number of sections asked for and has to equal the count in the
    // answer.
    ASSERT_EQ(Read_Multi_Section_Answer(in.file, 2), 1);
    EXPECT_STREQ(Get_Selected_Member_Object(0)->header.name, "B");
    EXPECT_STREQ(Get_Selected_Member_Object(1)->header.name, "C");
    EXPECT_EQ(Get_Selected_Member_Object(2), nullptr);
    EXPECT_EQ(Get_Selected_Section_Row_Count(0), 1);
    EXPECT_EQ(Get_Selected_Section_Row_Count(1), 0);
    // The answer names no column count; two sections give twelve values a row.
    EXPECT_EQ(Get_Selected_Values_Per_Row(), 12);
    float row[12];
    ASSERT_EQ(Get_Selected_Result_Values(0, row), 1);
    EXPECT_EQ(row[11], 11.0f);
    // Frees the good answer first, or its members would still be found in the cases below.
    Free_Selected_Members();

    // Cutting the values at 12 characters leaves the six numbers 0 to 5, the row of a single
    // section. That answer stays valid although its member cannot be read; wrong counts or a
    // missing RESULTS refuse the whole answer.
    struct Case {
        std::string text;
        int n;
        int valid;
        bool members;
    } cases[] = {
        {good, 3, 0, false},                     // count differs
        {"MULTICUT\n0\nRESULTS\n", 0, 0, false}, // n = 0
        {"MULTICUT\n1\nnot an object\nRESULTS\n1\n" + values.substr(0, 12) + "1 1 «a» «b»", 1, 1,
         false}, // unreadable member
        {"MULTICUT\n1\n" + Member_Text("B") + "\nRESULTS\n-1\n", 1, 0, true},
        {"MULTICUT\n1\n" + Member_Text("B") + "\nRESULTS\n10001\n", 1, 0, true},
        {"MULTICUT\n1\n" + Member_Text("B") + "\n", 1, 0, true}, // no RESULTS
    };
    for (const Case &c : cases) {
        Text_Stream bad(c.text);
        EXPECT_EQ(Read_Multi_Section_Answer(bad.file, c.n), c.valid) << c.text;
        // Holds for the refused answers even when their member was readable, so a failed read
        // leaves no part of a selection behind.
        EXPECT_EQ(Get_Selected_Member_Object(0), nullptr);
        Free_Selected_Members();
    }
}

// Internal-force selection: imports with fake tools.

struct Import : ::testing::Test {
    Tool_Environment env;
    Component_Selection component{};
    std::string args, answer;
    void SetUp() override {
        Init_Grafik_Mode();
        args = env.temp + "/args";
        // The fake tool has to write to this very path, because the import looks for the answer
        // there.
        answer = env.temp + "/schnittgroessenauswahl.res";
        strcpy(component.name, "Pos 1");
        // Only the stem is set; the import appends .EX2 itself. No such file is created, since the
        // fake tool does not open it unless a test adds a command for that.
        snprintf(component.path_stem, sizeof component.path_stem, "%s/POS1", env.temp.c_str());
    }
    void TearDown() override { Free_Selected_Members(); }
    // The force tool: records its arguments, answers with text (nothing for "").
    void Force_Tool(const std::string &text, const std::string &extra = "") {
        // The answer goes through a file that the script copies, so its text needs no quoting for
        // the shell.
        Write_File(env.temp + "/answer.src", text);
        // Each argument goes on a line of its own. The extra commands run before the answer is
        // copied, while the input file still exists.
        std::string body = "for a in \"$@\"; do echo \"$a\"; done > \"" + args + "\"\n" + extra;
        if (!text.empty())
            body += "cp \"" + env.temp + "/answer.src\" \"" + answer + "\"\n";
        // The title is split after \xDF because a hex escape takes every hex digit that follows,
        // and the e of the next part would be read as one.
        env.Tool("schnittgroessenauswahl",
                 "YRD - Schnittgr\xF6\xDF"
                 "enauswahl",
                 body);
    }
};

TEST_F(Import, SingleFormPassesTheVectorAndReadsTheAnswer) {
    // One row with two columns: the values 1 and 2, number 4, factor 1.5 and the name LK.
    Force_Tool("V:1\n1 2\n1 2 4 1.5 «LK» «»\n");
    EXPECT_EQ(Import_BeamCutResults(&component, 1, -2, 3, 4), 1);
    // The four numbers follow the file name as decimal text, in the order of the parameters and
    // with the sign kept.
    EXPECT_EQ(Read_File(args), component.path_stem + std::string(".EX2\n1\n-2\n3\n4\n"));
    EXPECT_NE(Last_Platform_Call("YRDSpawnv").find("{\"" + env.exec + "/schnittgroessenauswahl\""),
              std::string::npos);
    EXPECT_STREQ(Get_Selected_Result_Name(0), "LK");
    // The import remembers the component, which the prompted form later offers again.
    EXPECT_STREQ(Get_Last_Component_Path(), component.path_stem);
    EXPECT_TRUE(Exists(answer)); // the answer stays
}

TEST_F(Import, CancelledToolDoesNotReimportTheLastAnswer) {
    Write_File(answer, "V:1\n1 2\n1 2 4 1.5 «old» «»\n");
    // Sets the file 100 seconds back, so that it is clearly older than the start of the tool.
    struct utimbuf old = {time(nullptr) - 100, time(nullptr) - 100};
    utime(answer.c_str(), &old);
    // The tool runs but writes nothing, as after a cancel; the old file still holds a readable
    // answer that must not be taken.
    Force_Tool("");
    EXPECT_EQ(Import_BeamCutResults(&component, 0, 0, 0, 0), 0);
    EXPECT_EQ(Get_Selected_Result_Name(0), nullptr);
}

TEST_F(Import, TooManySectionsStartNothing) {
    Force_Tool("V:1\n");
    // All entries are null, so the count has to be refused before any section text is used.
    const char *sections[11] = {};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 0, 0, 0, 0, 11, sections), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    // The tool is installed here, so only the count can have kept it from starting.
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
}

TEST_F(Import, FailuresGiveZero) {
    Force_Tool("V:1\n1 2\n1 2 4 1.5 «LK» «»\n");
    component.path_stem[0] = '\0'; // an empty stem names no component
    EXPECT_EQ(Import_BeamCutResults(&component, 0, 0, 0, 0), 0);
    // A refused component is not remembered either, so it cannot be offered again.
    EXPECT_EQ(Get_Last_Component_Path(), nullptr);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
    unsetenv("TEMP");
    EXPECT_EQ(Import_BeamCutResults(&component, 0, 0, 0, 0), 0);
    setenv("TEMP", env.temp.c_str(), 1);
    Push_Scripted_Window(1); // the tool is open already
    // The stem is filled again, so that the tool's open window is what stops this import.
    strcpy(component.path_stem, "x");
    EXPECT_EQ(Import_BeamCutResults(&component, 0, 0, 0, 0), 0);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
}

TEST_F(Import, SameComponentQuestion) {
    Force_Tool("V:1\n1 1\n1 4 1.5 «LK» «»\n");
    // The question below needs an earlier import, since it asks whether to use that component
    // again.
    ASSERT_EQ(Import_BeamCutResults(&component, 0, 0, 0, 0), 1);
    // The scripted 1 is a yes: the import runs again for the remembered component without a new
    // selection.
    Push_Scripted_Answer(1);
    EXPECT_EQ(Import_BeamCutResults_Prompted(0, 0, 0, 0), 1);
    EXPECT_EQ(
        Calls_Of("Fill_Message"),
        (std::vector<std::string>{"Fill_Message(\"Gleiches Bauteil\")", "Fill_Message(\"(Pos 1)\")",
                                  "Fill_Message(\"wie zuvor?\")"}));
    EXPECT_EQ(Calls_Of("Set_Message_Title"),
              std::vector<std::string>{"Set_Message_Title(\"Lagergrößen importieren\")"});
    // No: the component selection opens (none here: nothing imported).
    Push_Scripted_Answer(0);
    EXPECT_EQ(Import_BeamCutResults_Prompted(0, 0, 0, 0), 0);
    // The last program started is the component selection, so the force tool did not run after the
    // no.
    EXPECT_NE(Last_Platform_Call("YRDSpawnv").find("bauteilauswahl"), std::string::npos);
}

TEST_F(Import, ArchiveIsUnpackedIntoItsOwnFolderAndRemoved) {
    // Stands in for 7za and writes the member into the folder taken from the fourth argument, with
    // a text that is recognised further down.
    env.Program("7za", ": > \"${4#-o}/AAAA.EX2\"\necho unpacked > \"${4#-o}/AAAA.EX2\"\n");
    Write_File(env.temp + "/c.7z", "x");
    component.archive_flag = 1;
    snprintf(component.archive_path, sizeof component.archive_path, "%s/c.7z", env.temp.c_str());
    // The same file name directly in TEMP; it would be overwritten if the archive were unpacked
    // there.
    Write_File(env.temp + "/AAAA.EX2", "another program's file");
    // The tool copies its input to another file while it runs, because the unpacked member is
    // already removed when the import returns.
    Force_Tool("V:1\n1 1\n1 4 1.5 «LK» «»\n", "cat \"$1\" > \"" + env.temp + "/seen\"\n");
    const char *sections[] = {"0.0", "1.0"};
    // The result is 0 because the fake answer has the single-section form, without MULTICUT. What
    // is tested here is the argument vector and the clean-up, which also has to happen after a
    // failed read.
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 1, 2, 3, 4, 2, sections), 0);
    EXPECT_EQ(Read_File(env.temp + "/seen"), "unpacked\n");
    std::vector<std::string> vector;
    std::string all = Read_File(args);
    // Splits at the line ends; echo closes every argument with one, so none is lost at the end.
    for (size_t at = 0, end; (end = all.find('\n', at)) != std::string::npos; at = end + 1)
        vector.push_back(all.substr(at, end - at));
    // The eight arguments are the input file, the four numbers, the section count and the two
    // section texts.
    ASSERT_EQ(vector.size(), 8u);
    // An rfind that starts at 0 can only match at the beginning, so this tests a prefix: the
    // folder lies in TEMP under a name of its own. The last nine characters are /AAAA.EX2.
    EXPECT_EQ(vector[0].rfind(env.temp + "/yrdimp", 0), 0u);
    EXPECT_EQ(vector[0].substr(vector[0].size() - 9), "/AAAA.EX2");
    EXPECT_EQ(std::vector<std::string>(vector.begin() + 1, vector.end()),
              (std::vector<std::string>{"1", "2", "3", "4", "2", "0.0", "1.0"}));
    EXPECT_FALSE(Exists(vector[0]));
    // Cutting those nine characters leaves the folder, which has to be removed along with the
    // member.
    EXPECT_FALSE(Exists(vector[0].substr(0, vector[0].size() - 9)));
    EXPECT_EQ(Read_File(env.temp + "/AAAA.EX2"), "another program's file");
}

TEST_F(Import, HasToolAsksTheProgramFile) {
    EXPECT_EQ(Has_Force_Selection_Tool(), 0);
    // The file exists but may not be executed, which counts as having no tool.
    env.Program("schnittgroessenauswahl", "exit 0\n", 0644);
    EXPECT_EQ(Has_Force_Selection_Tool(), 0);
    env.Program("schnittgroessenauswahl", "exit 0\n", 0755);
    EXPECT_EQ(Has_Force_Selection_Tool(), 1);
    // Without EXEC there is no folder to look in, so the answer is 0 although the program is still
    // there.
    unsetenv("EXEC");
    EXPECT_EQ(Has_Force_Selection_Tool(), 0);
}

} // namespace
