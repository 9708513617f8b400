// Standard designations, literature lines and the version text.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "material/nad_designations.h"
#include "material/nad_record.h"
#include "oli/version_text.h"
#include "platform/files.h"

namespace {

struct Designation_Case {
    int number, with_edition, short_form;
    const char *expected;
};

TEST(NadDesignations, Table) {
    // with_edition adds the date in brackets, and short_form replaces the DIN EN title by the EC
    // number. Numbers without a designation give an empty text and not a null pointer, whether
    // they lie outside the table like -1 or inside it like 14.
    const Designation_Case cases[] = {
        {13, 1, 1, "EC 3-1-8 (12.10)"},
        {4, 1, 0, "DIN EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
        {13, 0, 0, "DIN EN 1993-1-8 (EC 3, Anschlüsse)"},
        {12, 0, 0, "DIN EN 1993-1-1 (EC 3, Hochbau)"},
        {12, 1, 1, "EC 3-1-1 (12.10)"},
        {0, 1, 0, "DIN 1045 (7.88)"},
        {3, 1, 1, "ÖN B 4700 (6.01)"},
        {24, 1, 0, "DIN EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)"},
        {25, 0, 0, "DIN 18800"},
        {14, 1, 0, ""},
        {30, 0, 1, ""},
        {33, 0, 0, ""},
        {-1, 1, 1, ""},
    };
    for (const Designation_Case &c : cases)
        EXPECT_STREQ(Get_Standard_Designation(c.number, c.with_edition, c.short_form), c.expected)
            << c.number << " " << c.with_edition << " " << c.short_form;
}

TEST(NadDesignations, EditionSelectorChoosesTheConcreteEditions) {
    // The selector is shared by the whole process, and 1 is its starting value. The test stops
    // here if another one has left it changed, because the texts below depend on it.
    ASSERT_EQ(Get_Standard_Edition_Selector(), 1);
    EXPECT_STREQ(Get_Standard_Designation(1, 1, 0), "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
    EXPECT_STREQ(Get_Standard_Designation(1, 1, 1), "DIN 1045-1 (7.01)");
    EXPECT_STREQ(Get_Standard_Designation(2, 1, 1), "DIN-Fb 102 (3.03)");
    Set_Standard_Edition_Selector(0);
    EXPECT_STREQ(Get_Standard_Designation(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Get_Standard_Designation(2, 1, 1), "DIN-Fb 102 (3.09)");
    // The selector is put back because the literature test below expects the older edition.
    Set_Standard_Edition_Selector(1);
}

TEST(NadDesignations, LiteratureNationalLinesOnlyUnderDeutschland) {
    const char *lines[10];
    Set_Active_NAD_Name("Deutschland");
    EXPECT_EQ(Get_Standard_Literature(12, lines), 5);
    EXPECT_STREQ(
        lines[4],
        "DIN EN 1993-1-1/NA, Nationaler Anhang zur DIN EN 1993-1-1, Ausgabe Dezember 2018");
    // The entry just after the last line is set to an empty text, so it can be read although it is
    // not counted.
    EXPECT_STREQ(lines[5], "");
    EXPECT_EQ(Get_Standard_Literature(19, lines), 6);

    Set_Active_NAD_Name("EC-Standardparameter");
    // Number 12 loses its one national line, going from 5 to 4, and number 19 loses three, going
    // from 6 to 3. The lines before them keep their places.
    EXPECT_EQ(Get_Standard_Literature(12, lines), 4);
    EXPECT_STREQ(lines[3],
                 "  DIN EN 1993-1-1/A1, Ergänzungen zur DIN EN 1993-1-1, Ausgabe Juli 2014");
    EXPECT_EQ(Get_Standard_Literature(19, lines), 3);
    Set_Active_NAD_Name("Deutschland");
}

TEST(NadDesignations, LiteratureCountsAndSelectors) {
    const char *lines[10];
    EXPECT_EQ(Get_Standard_Literature(6, lines), 0);
    EXPECT_EQ(Get_Standard_Literature(7, lines), 0);
    // An unknown number gives one empty line, while 6 and 7 give none, so a count of 1 does not
    // promise any text.
    EXPECT_EQ(Get_Standard_Literature(40, lines), 1);
    EXPECT_STREQ(lines[0], "");
    EXPECT_EQ(Get_Standard_Literature(1, lines), 4); // older edition at start
    Set_Standard_Edition_Selector(0);
    EXPECT_EQ(Get_Standard_Literature(1, lines), 3);
    EXPECT_STREQ(lines[1], "  Ausgabe August 2008");
    Set_Standard_Edition_Selector(1);
    Set_EN_1992_1_2_Prestandard(1);
    EXPECT_EQ(Get_Standard_Literature(10, lines), 4);
    EXPECT_STREQ(lines[2], "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997");
    Set_EN_1992_1_2_Prestandard(0);
    // The comma operator makes sure that the lines are fetched before lines[2] is read.
    EXPECT_STREQ((Get_Standard_Literature(10, lines), lines[2]),
                 "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010");
}

// The buffers hold 109 characters: no line of any entry may be cut.
TEST(NadDesignations, NoLiteratureLineIsCut) {
    const char *lines[10];
    for (int n = 0; n <= 32; n++) {
        int count = Get_Standard_Literature(n, lines);
        for (int i = 0; i < count; i++)
            EXPECT_LT(strlen(lines[i]), 109u) << n << " " << i;
    }
}

class VersionFile : public ::testing::Test {
  protected:
    std::string dir;
    std::string old_exec;
    bool had_exec = false;
    void SetUp() override {
        // The name has to be in a writable array, because mkdtemp replaces the six X in place.
        char tmpl[] = "/tmp/nad_version_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        mkdir((dir + "/prog").c_str(), 0700);
        if (const char *e = getenv("EXEC")) {
            had_exec = true;
            // The value is copied because the setenv below may invalidate the pointer that getenv
            // returned.
            old_exec = e;
        }
        setenv("EXEC", dir.c_str(), 1);
    }
    void TearDown() override {
        // The order runs from the inside out, since rmdir removes empty folders only.
        unlink((dir + "/prog/VERSION").c_str());
        rmdir((dir + "/prog").c_str());
        rmdir(dir.c_str());
        // had_exec tells an EXEC that was not set from one that was set to an empty text, so both
        // are restored as they were.
        if (had_exec)
            setenv("EXEC", old_exec.c_str(), 1);
        else
            unsetenv("EXEC");
    }
    void Write(const char *text) {
        FILE *f = fopen((dir + "/prog/VERSION").c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs(text, f);
        fclose(f);
    }
};

TEST_F(VersionFile, LastMarkReplacesTheLastTwoCharacters) {
    Write("Stahl EC3 Version 2024.01\nsecond line\nchange <05 patch\nno mark\n");
    // The two characters after the last \"<\" in the file replace the end of the first line:
    // \"<05\" turns 2024.01 into 2024.05. The mark may stand in the middle of a line, and with
    // several marks the last one counts.
    EXPECT_STREQ(Read_Version_File("prog"), "Stahl EC3 Version 2024.05");
    Write("Stahl 1.01\n<02\n<03\n");
    EXPECT_STREQ(Read_Version_File("prog"), "Stahl 1.03");
}

TEST_F(VersionFile, ShortAndMissingFiles) {
    Write("");
    // An empty file gives an empty text, while a missing file, an overlong name or an unset EXEC
    // gives a null pointer.
    EXPECT_STREQ(Read_Version_File("prog"), "");
    Write("X\n<07\n"); // too short to take the two characters
    EXPECT_STREQ(Read_Version_File("prog"), "X");
    Write("no line end");
    EXPECT_STREQ(Read_Version_File("prog"), "no line end");
    EXPECT_EQ(Read_Version_File("missing"), nullptr);
    std::string long_name(300, 'a');
    EXPECT_EQ(Read_Version_File(long_name.c_str()), nullptr);
    unsetenv("EXEC");
    EXPECT_EQ(Read_Version_File("prog"), nullptr);
}

// A version file that is there but cannot be read gives no text, and its path and why; one
// that is missing, or read, gives no reason.
TEST_F(VersionFile, UnreadableFileGivesItsPathAndError) {
    const std::string path = dir + "/prog/VERSION";
    Version_File_Failure failure = {};
    Write("Stahl 1.01\n");
    EXPECT_STREQ(Read_Version_File("prog", &failure), "Stahl 1.01");
    EXPECT_EQ(failure.error, 0);
    const struct {
        const char *what;
        bool fifo;
        int error;
    } forms[] = {{"a folder", false, EISDIR}, {"a FIFO", true, OS_NOT_REGULAR_FILE}};
    for (const auto &form : forms) {
        SCOPED_TRACE(form.what);
        unlink(path.c_str());
        ASSERT_EQ(form.fifo ? mkfifo(path.c_str(), 0644) : mkdir(path.c_str(), 0755), 0);
        failure = {};
        EXPECT_EQ(Read_Version_File("prog", &failure), nullptr);
        EXPECT_EQ(failure.error, form.error);
        EXPECT_EQ(std::string(failure.path), path);
        // Either the folder or the FIFO is there, so one of the two calls removes it and the other
        // fails without effect. After the loop the path is missing.
        rmdir(path.c_str());
        unlink(path.c_str());
    }
    failure = {};
    EXPECT_EQ(Read_Version_File("prog", &failure), nullptr); // missing
    EXPECT_EQ(failure.error, 0);
}

} // namespace
