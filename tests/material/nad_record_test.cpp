// The national-annex set of the process: the list of sets, activation, the
// getters and the names; the annex file container and the conversion of the old
// list of user sets.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "base/safe_save.h"
#include "material/nad_active.h"
#include "material/nad_fallback.h"
#include "material/nad_file.h"
#include "material/nad_record.h"
#include "nad_test_env.h"

namespace {

using NadRecord = Nad_Environment;

TEST_F(NadRecord, FirstGetterActivatesDeutschlandOnce) {
    Install_Shipped_Sets();
    EC3_Parameters *first = Get_EC3_Parameters();
    EXPECT_DOUBLE_EQ(first->ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(first->ec3_1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(first->ec3_1.gamma_M2_acc, 1.15);
    EXPECT_EQ(first->variant, 1);
    EXPECT_EQ(Get_NAD_Variant(), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_STREQ(Get_Active_NAD_Title(), "Deutschland");
    EXPECT_EQ(Get_Active_NAD_Number(), 18);
    EXPECT_STREQ(Get_NAD_Record()->name, "Deutschland");

    // The second call reads no file: the set stays although the files are gone.
    remove((root + "/DATA/NAD/Deutschland.NAD").c_str());
    EXPECT_EQ(Get_EC3_Parameters(), first);
    EXPECT_DOUBLE_EQ(first->ec3_1.gamma_M1, 1.1);
}

TEST_F(NadRecord, WithoutAnyFileEveryBlockKeepsItsDefaults) {
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(Get_NAD_Variant(), 0);
    EXPECT_EQ(Get_NAD_Record()->number, 19);
    EXPECT_STREQ(Get_NAD_Record()->name, "EC-Standard");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland"); // the chosen name stays

    EC2_Parameters ec2;
    Init_EC2_Parameters(&ec2);
    EXPECT_EQ(Compare_EC2_Parameters(Get_EC2_Parameters(), &ec2), 0);
    EC9_Parameters ec9;
    Init_EC9_Parameters(&ec9);
    EXPECT_EQ(Compare_EC9_Parameters(Get_EC9_Parameters(), &ec9), 1);
    EC0_Parameters ec0;
    Set_EC0_Defaults(&ec0);
    EXPECT_EQ(Compare_EC0_Parameters(Get_EC0_Parameters(), &ec0), 0);
    EXPECT_DOUBLE_EQ(Get_EC6_Parameters()->gamma_M, 1.5);
    EXPECT_EQ(Get_EC5_Parameters()->version, 17);
    EXPECT_NE(Get_EC1_Tables(), nullptr);
}

// The recommended set's file holds exactly the blocks' defaults.
TEST_F(NadRecord, StandardSetIsTheDefaults) {
    Install_Shipped_Sets();
    Load_NAD_List();
    Set_Active_NAD_Name("EC-Standardparameter");
    EXPECT_EQ(Activate_NAD(), 1);
    NAD_Record *r = Get_NAD_Record();
    EXPECT_EQ(r->number, 19);
    EXPECT_EQ(r->variant, 0);
    EXPECT_STREQ(Get_Active_NAD_Title(), "EC-Standardparameter");
    static NAD_Record d;
    Init_NAD_Record(&d);
    EXPECT_EQ(Compare_EC0_Parameters(&r->ec0, &d.ec0), 0);
    EXPECT_EQ(Compare_EC2_Parameters(&r->ec2, &d.ec2), 0);
    EXPECT_EQ(Compare_EC3_Parameters(&r->ec3, &d.ec3), 0);
    EXPECT_EQ(Compare_EC5_Parameters(&r->ec5, &d.ec5), 0);
    EXPECT_EQ(Compare_EC6_Parameters(&r->ec6, &d.ec6), 1);
    EXPECT_EQ(Compare_EC9_Parameters(&r->ec9, &d.ec9), 1);
}

// The German set carries the partial factors of DIN EN 1993-1-1/NA and
// DIN EN 1993-1-8/NA; its EN 1993 block is the block's second default set.
TEST_F(NadRecord, GermanSetHoldsTheGermanSteelFactors) {
    Install_Shipped_Sets();
    const EC3_Parameters *b = Get_EC3_Parameters();
    ASSERT_STREQ(Get_NAD_Record()->name, "Deutschland");
    struct Factor {
        const char *name;
        double value, expected;
    } factors[] = {
        {"gamma_M0", b->ec3_1.gamma_M0, 1.0},         {"gamma_M1", b->ec3_1.gamma_M1, 1.1},
        {"gamma_M2", b->ec3_1.gamma_M2, 1.25},        {"gamma_M3", b->ec3_8.gamma_M3, 1.25},
        {"gamma_M3,ser", b->ec3_8.gamma_M3_ser, 1.1}, {"gamma_M4", b->ec3_8.gamma_M4, 1.0},
        {"gamma_M5", b->ec3_8.gamma_M5, 1.0},         {"gamma_M6,ser", b->ec3_8.gamma_M6_ser, 1.0},
        {"gamma_M7", b->ec3_8.gamma_M7, 1.1},
    };
    for (const Factor &f : factors)
        EXPECT_DOUBLE_EQ(f.value, f.expected) << f.name;

    EC3_Parameters variant_1;
    Init_EC3_Parameters_Variant_1(&variant_1);
    EXPECT_EQ(Compare_EC3_Parameters(b, &variant_1), 0);
    EC6_Parameters ec6;
    Init_EC6_Parameters_Variant_1(&ec6);
    EXPECT_EQ(Compare_EC6_Parameters(Get_EC6_Parameters(), &ec6), 1); // 1: equal
    EC9_Parameters ec9;
    Init_EC9_Parameters_Variant_1(&ec9);
    EXPECT_EQ(Compare_EC9_Parameters(Get_EC9_Parameters(), &ec9), 1); // 1: equal
}

TEST_F(NadRecord, UserFilesAreNumberedWithoutGaps) {
    Write_User_Set(1, 1, "Eins");
    Write_User_Set(2, 7, "Zwei");
    Write_User_Set(4, 4, "Vier");
    Load_NAD_List();
    const NAD_List *list = Get_NAD_List();
    ASSERT_EQ(list->count, 4);
    EXPECT_STREQ(list->entries[0].name, "EC-Standardparameter");
    EXPECT_EQ(list->entries[0].number, 19);
    EXPECT_STREQ(list->entries[1].name, "Deutschland");
    EXPECT_STREQ(list->entries[3].name, "Zwei");
    EXPECT_EQ(list->entries[3].number, 7);
    EXPECT_EQ(list->entries[3].file_number, 2);

    // Rebuilding frees the user entries and reads them again.
    Write_User_Set(3, 3, "Drei");
    Load_NAD_List();
    EXPECT_EQ(list->count, 6);
}

TEST_F(NadRecord, UserSetIsReadFromItsFileAndTitled) {
    Install_Shipped_Sets();
    Write_User_Set(1, 1, "Eins");
    Write_User_Set(2, 2, "Zwei");
    Write_User_Set(3, 5, "Testset", 1);
    Load_NAD_List();
    Set_Active_NAD_Name("Testset");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Get_NAD_Record()->user_flag, 1);
    EXPECT_EQ(Get_NAD_Record()->number, 5);
    EXPECT_EQ(Get_Active_NAD_Number(), 5);
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M0, 1.05);
    EXPECT_EQ(Get_NAD_Variant(), 1);
    EXPECT_STREQ(Get_Active_NAD_Title(), "Testset (benutzerdefiniert)");
}

// A name that is not among the sets activates "Deutschland", and says so: a note for the list
// and one line on standard error, until a set is activated by its own name.
TEST_F(NadRecord, UnknownNameFallsBackToDeutschlandAndSaysSo) {
    Install_Shipped_Sets();
    Load_NAD_List();
    Set_Active_NAD_Name("Gibt es nicht");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "national annex Gibt es nicht not found: there is no set of this name; Deutschland "
              "is used instead\n");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M1, 1.1);
    ASSERT_NE(Get_NAD_Fallback_Note(), nullptr);
    EXPECT_STREQ(Get_NAD_Fallback_Note(), "Der NA Gibt es nicht ist nicht vorhanden. Die Werte "
                                          "des NA Deutschland wurden verwendet");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Activate_NAD(), 1); // "Deutschland" now, by its own name
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Get_NAD_Fallback_Note(), nullptr);

    // The set taken instead is damaged too: both are said.
    Write_File("DATA/NAD/Deutschland.NAD", "NAD/Version 1\n");
    Set_Active_NAD_Name("Deutschlnd");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Activate_NAD(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Deutschland.NAD not used: "), std::string::npos) << err;
    EXPECT_NE(err.find("\nnational annex Deutschlnd not found: "), std::string::npos) << err;
    ASSERT_NE(Get_NAD_Fallback_Note(), nullptr);
    EXPECT_EQ(std::string(Get_NAD_Fallback_Note())
                  .rfind("Der NA Deutschlnd ist nicht vorhanden, an seiner Stelle wurde der NA "
                         "Deutschland gewählt. Der NA Deutschland wurde nicht verwendet: ",
                         0),
              0u)
        << Get_NAD_Fallback_Note();
}

// The environment spells its directories and files in either case.
TEST_F(NadRecord, NamesMatchWithoutRegardToCase) {
    Make_Directory(root + "/DATA/nad2");
    Write_File("DATA/nad2/deutschland.nad",
               Read_Whole_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/Deutschland.NAD"));
    test_files::Remove_Tree(root + "/DATA/NAD");
    ASSERT_EQ(rename((root + "/DATA/nad2").c_str(), (root + "/DATA/nad").c_str()), 0);
    Make_Directory(root + "/DRAM/NADs");
    Write_File("DRAM/NADs/1.nad", "NAD/Version 1\n\n 3 \xAE"
                                  "Klein\xAF 0\n");
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M1, 1.1);
    ASSERT_EQ(Get_NAD_List()->count, 3);
    EXPECT_STREQ(Get_NAD_List()->entries[2].name, "Klein");
}

// The shipped German set with one number of one block made non-finite. fscanf takes each
// of these spellings as a number; a partial factor of NaN or infinity would give
// resistances of NaN or zero.
struct Damaged_Set_Case {
    const char *sound, *damaged, *what;
};
const Damaged_Set_Case Damaged_Sets[] = {
    {" 1.35 1.00\n 1.50 0.00", " 1.35 1.00\n inf 0.00", "EN 1990 gamma_Q"},
    {"1.050000 0.950000 1.100000", "1.050000 NAN 1.100000", "EN 1992 block"},
    {" 4 1.000000 1.100000 1.250000", " 4 1.000000 1.100000 nan", "EN 1993 gamma_M2"},
    {" 4 1.250000 1.000000", " 4 1e999 1.000000", "EN 1993-1-8 gamma_M3"},
    {" 1.300000 1.300000 1.300000 1.250000", " 1.300000 1.300000 1.300000 infinity",
     "EN 1995 block"},
    {" 1.500000 1.300000 1.200000", " 1.500000 -inf 1.200000", "EN 1996 gamma_M_acc"},
    {"3.000000 1.000000\n 1.200000", "3.000000 1.000000\n -1e999", "EN 1999 C"},
};

std::string Damaged_German_Set(const Damaged_Set_Case &c) {
    std::string text = Read_Whole_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/Deutschland.NAD");
    const size_t at = text.find(c.sound);
    EXPECT_NE(at, std::string::npos) << c.what;
    if (at != std::string::npos)
        text.replace(at, strlen(c.sound), c.damaged);
    return text;
}

// A damaged German set is not activated: the program keeps the recommended values, as
// when the file cannot be read at all.
TEST_F(NadRecord, DamagedSetKeepsTheRecommendedValues) {
    for (const Damaged_Set_Case &c : Damaged_Sets) {
        Reset_NAD_State();
        Install_Shipped_Sets();
        Write_File("DATA/NAD/Deutschland.NAD", Damaged_German_Set(c));
        const EC3_Parameters *ec3 = Get_EC3_Parameters();
        EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.0) << c.what;
        EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M2, 1.25) << c.what;
        EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M3, 1.25) << c.what;
        EXPECT_DOUBLE_EQ(Get_EC0_Parameters()->gamma_persistent[1][0], 1.5) << c.what;
        EXPECT_DOUBLE_EQ(Get_EC9_Parameters()->C, 1.2) << c.what;
        EXPECT_EQ(Get_NAD_Record()->number, 19) << c.what;
    }
}

// A directory that makes the path longer than 260 characters is refused.
TEST_F(NadRecord, OverlongPathIsRefused) {
    Install_Shipped_Sets();
    std::string deep = root + "/DATA";
    while (deep.size() < 270)
        deep += "/abcdefghij";
    Make_Directory(deep + "/NAD");
    Write_File(deep.substr(root.size() + 1) + "/NAD/Deutschland.NAD",
               Read_File("DATA/NAD/Deutschland.NAD"));
    setenv("DATA", deep.c_str(), 1);
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(Get_NAD_Record()->number, 19);
}

// A user set whose header number is no whole number within an int is not listed: 2^32 + 18
// was listed as 18, the German set's number and flag.
TEST_F(NadRecord, UserSetWithAHeaderNumberBeyondAnIntIsNotListed) {
    for (const char *number : {" 4294967314 ", " 18x "}) {
        Write_User_Set(1, 18, "Gross");
        std::string set = Read_File("DRAM/NADS/1.NAD");
        set.replace(set.find(" 18 "), 4, number);
        Write_File("DRAM/NADS/1.NAD", set);
        Load_NAD_List();
        EXPECT_EQ(Get_NAD_List()->count, 2) << number;
    }
    Write_User_Set(1, 18, "Gross");
    Load_NAD_List();
    ASSERT_EQ(Get_NAD_List()->count, 3);
    EXPECT_EQ(Get_NAD_List()->entries[2].number, 18);
}

TEST_F(NadRecord, NegativeHeaderNumberResetsBlocksOnTheNextGetter) {
    Write_User_Set(1, -4, "Negativ", 1);
    Load_NAD_List();
    Set_Active_NAD_Name("Negativ");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Get_NAD_Record()->number, -4);
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M0, 1.0);
    EXPECT_EQ(Get_NAD_Record()->number, 19);
}

// ---- the file container ----

// The shipped German set as text.
std::string German_Set() {
    return Read_Whole_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/Deutschland.NAD");
}

// The German set from its "#EC0" section up to its "#EC9" section, without the latter.
std::string German_Sections_Before_EC9() {
    const std::string set = German_Set();
    const size_t from = set.find("\n\n\n#EC0\n");
    return set.substr(from, set.find("\n\n\n#EC9\n") - from);
}

// An EN 1999 section with the constant C.
std::string EC9_Section(const char *c) {
    return std::string(" 4\n 1\n 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0\n ") + c + "\n";
}

// A set whose sections stand in another order is read; the version line's number is not
// looked at; a section the computation does not take values from (here EN 1990) may be
// missing and leaves its block as it was. A name too long for the record's name field is a
// read error.
TEST(NadFile, SectionsInAnyOrderAndAnyVersionNumber) {
    static NAD_Record r;
    Init_NAD_Record(&r);
    r.ec0.gamma_persistent[1][0] = 1.42;
    std::string sections = German_Sections_Before_EC9();
    sections.erase(0, sections.find("\n#EC2\n"));
    FILE *f = Stream_Of("NAD/Version 2\n\n 7 \xAE"
                        "Test\xAF 1\n\n\n#EC9\n" +
                        EC9_Section("2.1") + sections);
    EXPECT_EQ(Read_NAD_File(f, &r), 1) << Get_NAD_Read_Failure();
    fclose(f);
    EXPECT_EQ(r.number, 7);
    EXPECT_STREQ(r.name, "Test");
    EXPECT_EQ(r.variant, 1);
    EXPECT_DOUBLE_EQ(r.ec9.C, 2.1);
    EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(r.ec0.gamma_persistent[1][0], 1.42); // no section: unchanged

    f = Stream_Of("NAD/Version 1\n\n 7 \xAE"
                  "EinNameDerNichtInsFeldPasst_\xAF 1\n");
    EXPECT_EQ(Read_NAD_File(f, &r), 0);
    fclose(f);
    EXPECT_STREQ(r.name, "Test");
    f = Stream_Of("Kein NAD\n");
    EXPECT_EQ(Read_NAD_File(f, &r), 0);
    fclose(f);
    f = Stream_Of("");
    EXPECT_EQ(Read_NAD_File(f, &r), 0);
    fclose(f);
}

// A section begins after the first line of the file that begins with its marker and ends
// before the next line that begins with '#'; a marker elsewhere in a line marks nothing, and
// what follows it is left over in the section before.
TEST(NadFile, SectionBeginsAfterTheFirstLineWithItsMarker) {
    const std::string head = "NAD/Version 1\n\n 7 \xAE"
                             "Test\xAF 1" +
                             German_Sections_Before_EC9() + "\n\n\n";
    const int after_ec6 = 240; // the first line after the "#EC6" section's last
    static NAD_Record r;
    const struct {
        std::string sets;
        double C;
        std::string why;
    } cases[] = {
        {"#EC9\n" + EC9_Section("2.1") + "#EC9\n" + EC9_Section("2.2"), 2.1, ""},
        {"#EC9 mit Text\n" + EC9_Section("2.3"), 2.3, ""},
        {" #EC9\n" + EC9_Section("2.4") + "x#EC9\n" + EC9_Section("2.5"), 0,
         "line " + std::to_string(after_ec6) + ", number 1: \"#EC9\" is left over"},
        {EC9_Section("2.6") + "#EC9", 0,
         "line " + std::to_string(after_ec6) + ", number 1: \"4\" is left over"},
    };
    for (const auto &c : cases) {
        Init_NAD_Record(&r);
        FILE *f = Stream_Of(head + c.sets);
        EXPECT_EQ(Read_NAD_File(f, &r), c.why.empty() ? 1 : 0) << c.sets;
        fclose(f);
        EXPECT_EQ(Get_NAD_Read_Failure(), c.why) << c.sets;
        if (c.why.empty()) {
            EXPECT_EQ(r.ec9.C, c.C) << c.sets;
        }
    }
}

// A set cut short, without a section the computation takes values from, or with a word
// missing, left over, glued or beyond its field on a line, is damaged and refused with the
// place and the word; the record stays as it was. Each of these read before as a sound set
// with the values so far and the built-in rest (a cut set of gamma_M2 = 1.50 thus computed
// with the recommended 1.25).
TEST(NadFile, IncompleteOrMisshapenSetIsRefused) {
    const std::string sound = German_Set();
    auto cut_at = [&](const std::string &at) { return sound.substr(0, sound.find(at)); };
    auto replaced = [&](const std::string &what, const std::string &by) {
        std::string text = sound;
        text.replace(text.find(what), what.size(), by);
        return text;
    };
    const std::string gamma_line = " 4 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1 "
                                   "1.000000\n";
    struct Case {
        std::string what, text, english;
    } cases[] = {
        {"cut before #EC3", cut_at("#EC3\n"), "the section #EC3 is missing"},
        {"cut inside the gamma_M2 line", cut_at(gamma_line) + " 4 1.000000 1.100000 1.2",
         "the section #EC3 ends before its last value"},
        {"cut after the gamma_M2 line", cut_at(gamma_line) + gamma_line,
         "the section #EC3 ends before its last value"},
        // Inside the EN 1990 section, before its version: no older section of fewer lines.
        {"cut at 88 bytes", sound.substr(0, 88), "the section #EC0 ends before its last value"},
        {"#EC3 renamed #EC7", replaced("#EC3\n", "#EC7\n"), "the section #EC3 is missing"},
        {"#EC2 renamed", replaced("#EC2\n", "#EC 2\n"), "the section #EC2 is missing"},
        {"#EC9 cut inside its factors", cut_at(" 1.250000 1.100000 1.250000 3.000000"),
         "the section #EC9 ends before its last value"},
        {"a header number beyond an int", replaced(" 18 \xAE", " 4294967314 \xAE"),
         "the header's number 4294967314 is not within -2147483647 to 2147483647"},
        {"a header variant glued to a word", replaced("\xAF 1\n", "\xAF 1x\n"),
         "the header's variant cannot be read"},
        {"a word after the variant", replaced("\xAF 1\n", "\xAF 1 2\n"),
         "the header holds \"2\" after its variant"},
        {"a number missing on its line", replaced(" 0.400000 0.750000 0 1.000000 1 1.000000\n",
                                                  " 0.400000 0.750000 0 1.000000 1\n"),
         "line 199: number 6 of 6 is missing"},
        {"a number left over on its line", replaced(" 3 1.200000\n", " 3 1.200000 1.1\n"),
         "line 202, number 3: \"1.1\" is left over"},
        {"a line left over", replaced("1.350000\n 1.000000\n", "1.350000\n 1.000000\n 1.1\n"),
         "line 205, number 1: \"1.1\" is left over"},
        {"a line in between", replaced(" 3 1.200000\n", " 3 1.200000\n 1.1\n"),
         "line 203: number 2 of 4 is missing"},
        {"a glued word", replaced(" 4 1.000000 1.100000 1.250000", " 4 1.000000 1.1O0000 1.250000"),
         "line 198, number 3: \"1.1O0000\" is not a number"},
        {"a decimal for a whole number", replaced(" 3 1.200000\n", " 3.5 1.200000\n"),
         "line 202, number 1: \"3.5\" is not a whole number"},
        {"a whole number beyond an int",
         replaced(" 0.400000 0.750000 0 1.000000 1 1.000000\n",
                  " 0.400000 0.750000 4294967296 1.000000 1 1.000000\n"),
         "line 199, number 3: \"4294967296\" is beyond what its field holds"},
        {"a number missing in the EN 1990 section", replaced(" 0.75 0.50 0.00\n", " 0.75 0.50\n"),
         "line 155: number 3 of 3 is missing"},
        {"an EN 1992 switch glued", replaced("\n 0 1\n", "\n 0 1a\n"),
         "line 180, number 2: \"1a\" is not a whole number"},
        // The switches of EN 1993 take the values of their lists only.
        {"a flag of 2", replaced(" 0.400000 0.750000 0 1.000000 1 1.000000\n",
                                 " 0.400000 0.750000 2 1.000000 1 1.000000\n"),
         "EN 1993 f given = 2 is not 0 or 1"},
        {"a flag of -1", replaced("1.150000 1 1.000000", "1.150000 -1 1.000000"),
         "EN 1993 modification of chi_LT = -1 is not 0 or 1"},
        {"a shear-lag note of 4", replaced(" 3 1.200000\n", " 4 1.200000\n"),
         "EN 1993 shear-lag note = 4 is not 2 or 3"},
    };
    static NAD_Record r, before;
    for (const Case &c : cases) {
        Init_NAD_Record(&r);
        r.ec3.ec3_1.gamma_M2 = 1.37;
        memcpy(&before, &r, sizeof r);
        FILE *f = Stream_Of(c.text);
        EXPECT_EQ(Read_NAD_File(f, &r), 0) << c.what;
        fclose(f);
        EXPECT_EQ(Get_NAD_Read_Failure(), c.english) << c.what;
        EXPECT_EQ(memcmp(&r, &before, sizeof r), 0) << c.what;
    }
    FILE *f = Stream_Of(sound);
    EXPECT_EQ(Read_NAD_File(f, &r), 1) << Get_NAD_Read_Failure();
    fclose(f);
}

// The set read from text, which must be sound, as the writer writes it again.
std::string Set_Written_Again(const std::string &text) {
    static NAD_Record r;
    Init_NAD_Record(&r);
    FILE *f = Stream_Of(text);
    EXPECT_EQ(Read_NAD_File(f, &r), 1) << Get_NAD_Read_Failure();
    fclose(f);
    FILE *g = tmpfile();
    EXPECT_EQ(Write_NAD_File(g, &r), 0);
    const std::string written = Text_Of(g);
    fclose(g);
    return written;
}

TEST(NadFile, ShippedSetsRewriteByteForByte) {
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"}) {
        std::string original = Read_Whole_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/" + name);
        EXPECT_EQ(Set_Written_Again(original), original) << name;
    }
}

// A decimal of a section written in another form of its value (with an exponent, with a
// plus sign) is read to the same value by every block's reader, as a scan of "%lf" reads it:
// the set read rewrites to the shipped file.
TEST(NadFile, DecimalsInAnotherFormReadToTheSameSet) {
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"}) {
        SCOPED_TRACE(name);
        const std::string original =
            Read_Whole_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/" + name);
        // Every decimal after the header: in turns "<d>e0", "+<d>" and as it stands.
        std::string changed;
        size_t at = original.find("\n#"), turn = 0, changes = 0;
        changed = original.substr(0, at);
        while (at < original.size()) {
            const size_t start = original.find_first_not_of(" \n\r\t", at);
            changed += original.substr(at, (start == std::string::npos ? original.size() : start) - at);
            if (start == std::string::npos)
                break;
            const size_t end = std::min(original.find_first_of(" \n\r\t", start), original.size());
            std::string word = original.substr(start, end - start);
            const bool decimal = word.find('.') != std::string::npos &&
                                 word.find_first_not_of("-0123456789.") == std::string::npos;
            if (decimal) {
                if (turn % 3 == 0)
                    word += "e0";
                else if (turn % 3 == 1 && word[0] != '-')
                    word = "+" + word;
                changes += turn % 3 != 2;
                turn++;
            }
            changed += word;
            at = end;
        }
        ASSERT_GT(changes, 300u);
        EXPECT_EQ(Set_Written_Again(changed), original);
    }
}

// A set saved with Windows line ends reads as the same set: CR LF is one line break, in the
// header as in every section; a damaged one is still named by its line.
TEST(NadFile, WindowsLineEndsAreOneLineBreak) {
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"}) {
        SCOPED_TRACE(name);
        const std::string original =
            Read_Whole_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/" + name);
        std::string crlf;
        for (char c : original)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        EXPECT_EQ(Set_Written_Again(crlf), original);
    }
    std::string damaged, lf = German_Set();
    lf.replace(lf.find(" 3 1.200000"), 11, " 3 1.200000 x");
    for (char c : lf)
        damaged += c == '\n' ? std::string("\r\n") : std::string(1, c);
    static NAD_Record r;
    Init_NAD_Record(&r);
    FILE *f = Stream_Of(damaged);
    EXPECT_EQ(Read_NAD_File(f, &r), 0);
    fclose(f);
    EXPECT_STREQ(Get_NAD_Read_Failure(), "line 202, number 3: \"x\" is left over");
}

// Every number of every section line of the shipped sets deleted, and doubled: each set so
// changed is refused, or read to the very set the unchanged file gives. A deletion or a
// doubling on the EN 1990 or EN 1992 lines before their version shifted the words the
// reader took its version from, and the section was then checked as an older one: 8 of 200
// such changes were read without a word.
TEST(NadFile, EveryNumberDeletedOrDoubledIsRefused) {
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"}) {
        SCOPED_TRACE(name);
        const std::string original =
            Read_Whole_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/" + name);
        static NAD_Record r;
        auto written = [&](const std::string &text, bool *read) {
            Init_NAD_Record(&r);
            FILE *f = Stream_Of(text);
            *read = Read_NAD_File(f, &r) == 1;
            fclose(f);
            FILE *g = tmpfile();
            Write_NAD_File(g, &r);
            const std::string out = Text_Of(g);
            fclose(g);
            return out;
        };
        bool read = false;
        const std::string sound = written(original, &read);
        ASSERT_TRUE(read);
        int changes = 0, refused = 0;
        // The lines of the sections: after the first marker, except the markers.
        size_t line_start = original.find("\n#EC") + 1;
        for (int line = 1; line_start < original.size();) {
            const size_t line_end = original.find('\n', line_start);
            const size_t end = line_end == std::string::npos ? original.size() : line_end;
            (void)line;
            if (original[line_start] != '#') {
                for (size_t at = line_start; at < end;) {
                    while (at < end && original[at] == ' ')
                        at++;
                    if (at >= end)
                        break;
                    const size_t word_end = std::min(original.find(' ', at), end);
                    const std::string word = original.substr(at, word_end - at);
                    for (int doubled = 0; doubled < 2; doubled++) {
                        std::string changed = original;
                        if (doubled)
                            changed.insert(word_end, " " + word);
                        else
                            changed.erase(at, word_end - at);
                        bool accepted = false;
                        const std::string result = written(changed, &accepted);
                        changes++;
                        if (!accepted) {
                            refused++;
                            continue;
                        }
                        EXPECT_TRUE(result == sound)
                            << (doubled ? "doubled " : "deleted ") << word << " at byte " << at;
                    }
                    at = word_end;
                }
            }
            line_start = end + 1;
        }
        EXPECT_GT(changes, 1000);
        EXPECT_EQ(refused, changes);
    }
}

// Sections of older versions, as their writers wrote them (without the lines later versions
// added), are read; each is checked line by line against its version's layout, so that a
// number deleted from one of them is refused at its line, not read as yet another version.
TEST(NadFile, OlderSectionsAreReadAndCheckedAgainstTheirLayout) {
    // The German set's lines (from 1); a change replaces lines first .. last by the text.
    std::vector<std::string> lines;
    {
        const std::string set = German_Set();
        for (size_t at = 0; at < set.size();) {
            const size_t end = set.find('\n', at);
            lines.push_back(set.substr(at, end - at));
            at = end == std::string::npos ? set.size() : end + 1;
        }
    }
    struct Change {
        int first, last;
        std::string text; // lines, each ended by a line feed
    };
    auto changed = [&](const std::vector<Change> &changes) {
        std::string text;
        for (int line = 1; line <= (int)lines.size(); line++) {
            const Change *c = nullptr;
            for (const Change &change : changes)
                if (line >= change.first && line <= change.last)
                    c = &change;
            if (!c)
                text += lines[(size_t)line - 1] + "\n";
            else if (line == c->first)
                text += c->text;
        }
        return text;
    };
    const struct {
        const char *what;
        std::vector<Change> changes;
        std::string english; // empty: read
    } cases[] = {
        {"EN 1990 of version 4", {{47, 47, " 4\n"}, {161, 161, ""}}, ""},
        {"EN 1990 without a version", {{47, 161, ""}}, ""},
        {"EN 1990 of version 4 with a number deleted before its version",
         {{22, 22, " 1.00\n"}, {47, 47, " 4\n"}, {161, 161, ""}},
         "line 22: number 2 of 2 is missing"},
        {"EN 1992 of version 17", {{171, 171, " 17\n"}, {193, 193, ""}}, ""},
        {"EN 1992 of version 14", {{171, 171, " 14\n"}, {188, 193, ""}}, ""},
        {"EN 1992 of version 14 with a number deleted on its first line",
         {{164, 164, " 2 2 2 2 2 2 2 2 2 1.500000 0.000000 0.000000 1.000000\n"},
          {171, 171, " 14\n"},
          {188, 193, ""}},
         "line 164: number 14 of 14 is missing"},
        {"EN 1992 of version 14 with a bridge line left",
         {{171, 171, " 14\n"}, {189, 193, ""}},
         "line 188, number 1: \"0.850000\" is left over"},
        {"EN 1993-1-1 of version 3",
         {{198, 198, " 3 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1 1.000000\n"},
          {199, 199, ""}},
         ""},
        {"EN 1993-1-1 of version 3 with the line of version 4",
         {{198, 198, " 3 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1 1.000000\n"}},
         "line 199, number 1: \"0.400000\" stands where \"EC3-8\" belongs"},
        {"EN 1993-1-8 of version 2",
         {{201, 201, " 2 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"}, {203, 204, ""}},
         ""},
        {"EN 1993-1-8 of version 2 with its shear-lag line cut",
         {{201, 201, " 2 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"},
          {202, 202, " 3\n"},
          {203, 204, ""}},
         "line 202: number 2 of 2 is missing"},
        {"EN 1995 of version 16", {{208, 208, " 16\n"}, {231, 231, ""}}, ""},
        {"EN 1995 of version 16 without its variant",
         {{208, 209, " 16\n"}, {231, 231, ""}},
         "line 210, number 2: \"0.670000\" is left over"},
        {"EN 1996 of version 0", {{235, 235, " 0\n"}, {237, 237, ""}}, ""},
        {"EN 1999 of version 3",
         {{241, 241, " 3\n"},
          {243, 243, " 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000\n"}},
         ""},
        {"EN 1999 of version 3 with its factors of version 4",
         {{241, 241, " 3\n"}},
         "line 243, number 9: \"1.000000\" is left over"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        static NAD_Record r;
        Init_NAD_Record(&r);
        FILE *f = Stream_Of(changed(c.changes));
        EXPECT_EQ(Read_NAD_File(f, &r), c.english.empty() ? 1 : 0);
        fclose(f);
        EXPECT_EQ(Get_NAD_Read_Failure(), c.english);
    }
}

// A set holding a number that is not finite is damaged: a read error that leaves the
// record as it was, not a set with a NaN partial factor.
TEST(NadFile, NonFiniteNumberIsAReadErrorAndChangesNothing) {
    static NAD_Record r, fresh;
    for (const Damaged_Set_Case &c : Damaged_Sets) {
        Init_NAD_Record(&r);
        Init_NAD_Record(&fresh);
        FILE *f = Stream_Of(Damaged_German_Set(c));
        EXPECT_EQ(Read_NAD_File(f, &r), 0) << c.what;
        fclose(f);
        // Header and every block as before: the written forms are the same.
        FILE *a = tmpfile(), *b = tmpfile();
        ASSERT_EQ(Write_NAD_File(a, &r), 0);
        ASSERT_EQ(Write_NAD_File(b, &fresh), 0);
        EXPECT_EQ(Text_Of(a), Text_Of(b)) << c.what;
        fclose(a);
        fclose(b);
        EXPECT_STREQ(r.name, "EC-Standard") << c.what;
    }
}

// Partial factors that are finite but no partial factor: 0 gave "M_y,max = inf kNm" and
// "max U = -nan", tiny or huge ones resistances without bound. The set is refused, the
// reason names the value, and the activation keeps the recommended values.
const Damaged_Set_Case Factors_Out_Of_Range[] = {
    {" 4 1.000000 1.100000 1.250000", " 4 0 1.100000 1.250000", "EN 1993 gamma_M0 = 0 "},
    {" 4 1.000000 1.100000 1.250000", " 4 -1.000000 1.100000 1.250000", "EN 1993 gamma_M0 = -1 "},
    {" 4 1.000000 1.100000 1.250000", " 4 1e-300 1.100000 1.250000", "EN 1993 gamma_M0 = 1e-300"},
    {" 4 1.000000 1.100000 1.250000", " 4 1.000000 1e300 1.250000", "EN 1993 gamma_M1 = 1e+300"},
    {" 4 1.000000 1.100000 1.250000", " 4 1.000000 1.100000 0.999", "EN 1993 gamma_M2 = 0.999"},
    {" 4 1.250000 1.000000", " 4 0.500000 1.000000", "EN 1993 gamma_M3 = 0.5 "},
    {"3.000000 1.000000\n 1.200000", "3.010000 1.000000\n 1.200000", "EN 1999 gamma_Ma = 3.01"},
    // The concrete of a base plate: f_cd = alpha_cc f_ck / gamma_c.
    {" 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000",
     " 0.001000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000", "EN 1992 gamma_c = 0.001"},
};

TEST(NadFile, PartialFactorOutOfRangeIsRefusedByName) {
    static NAD_Record r;
    for (const Damaged_Set_Case &c : Factors_Out_Of_Range) {
        Init_NAD_Record(&r);
        FILE *f = Stream_Of(Damaged_German_Set(c));
        EXPECT_EQ(Read_NAD_File(f, &r), 0) << c.what;
        fclose(f);
        EXPECT_NE(std::string(Get_NAD_Read_Failure()).find(c.what), std::string::npos)
            << Get_NAD_Read_Failure();
        EXPECT_NE(std::string(Get_NAD_Read_Failure()).find("not within 1.0 to 3.0"),
                  std::string::npos);
        EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_M0, 1.0) << c.what;
        EXPECT_STREQ(r.name, "EC-Standard") << c.what;
    }
    // The bounds themselves and every shipped set are partial factors.
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"}) {
        Init_NAD_Record(&r);
        FILE *f = Stream_Of(Read_Whole_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/" + name));
        EXPECT_EQ(Read_NAD_File(f, &r), 1) << name;
        fclose(f);
        EXPECT_STREQ(Get_NAD_Read_Failure(), "");
    }
    Init_NAD_Record(&r);
    FILE *f = Stream_Of(Damaged_German_Set(
        {" 4 1.000000 1.100000 1.250000", " 4 1.000000 3.000000 1.250000", "gamma_M1 3.0"}));
    EXPECT_EQ(Read_NAD_File(f, &r), 1);
    fclose(f);
    EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_M1, 3.0);
}

TEST_F(NadRecord, PartialFactorOutOfRangeKeepsTheRecommendedValues) {
    for (const Damaged_Set_Case &c : Factors_Out_Of_Range) {
        Reset_NAD_State();
        Install_Shipped_Sets();
        Write_File("DATA/NAD/Deutschland.NAD", Damaged_German_Set(c));
        testing::internal::CaptureStderr();
        const EC3_Parameters *ec3 = Get_EC3_Parameters();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M0, 1.0) << c.what;
        EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.0) << c.what;
        EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M3, 1.25) << c.what;
        EXPECT_EQ(Get_NAD_Record()->number, 19) << c.what;
        // One line on standard error names the set and the value.
        EXPECT_NE(err.find("Deutschland.NAD not used: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.what), std::string::npos) << err;
    }
}

// A number that is not finite is named by its line and its word as written.
TEST(NadFile, NonFiniteNumberIsNamedByItsLine) {
    const char *const reasons[] = {"line 8: inf ",     "line 192: NAN ",      "line 198: nan ",
                                   "line 201: 1e999 ", "line 214: infinity ", "line 237: -inf ",
                                   "line 244: -1e999 "};
    static_assert(std::size(reasons) == std::size(Damaged_Sets));
    static NAD_Record r;
    for (size_t i = 0; i < std::size(reasons); i++) {
        Init_NAD_Record(&r);
        FILE *f = Stream_Of(Damaged_German_Set(Damaged_Sets[i]));
        EXPECT_EQ(Read_NAD_File(f, &r), 0);
        fclose(f);
        EXPECT_EQ(std::string(Get_NAD_Read_Failure()),
                  std::string(reasons[i]) + "is not a finite number")
            << Damaged_Sets[i].what;
    }
}

// Every refusal has its reason, in English for standard error and in German for the box and
// the list (with its mark-up); a sound read clears it.
TEST(NadFile, RefusedSetNamesItsReason) {
    const std::string head = "NAD/Version 1\n\n 7 \xAE"
                             "Test\xAF 1\n";
    struct Case {
        std::string text, english, german, list;
    } cases[] = {
        {"", "the first line is not \"NAD/Version <n>\"",
         "die erste Zeile ist nicht \"NAD/Version <n>\"", ""},
        {"Kein NAD\n", "the first line is not \"NAD/Version <n>\"",
         "die erste Zeile ist nicht \"NAD/Version <n>\"", ""},
        {"NAD/Version 1\n\n x \xAETest\xAF 1\n", "the header's number cannot be read",
         "die Nummer im Kopf ist nicht lesbar", ""},
        {"NAD/Version 1\n\n 7 \xAE" + std::string(28, 'N') + "\xAF 1\n",
         "the header's name is longer than 27 characters",
         "der Name im Kopf ist länger als 27 Zeichen", ""},
        {"NAD/Version 1\n\n 7 \xAE" + std::string(5000, 'N') + "\xAF 1\n",
         "the header's name is longer than 27 characters",
         "der Name im Kopf ist länger als 27 Zeichen", ""},
        {"NAD/Version 1\n\n 7 \xAETest\xAF\n", "the header's variant cannot be read",
         "die Variante im Kopf ist nicht lesbar", ""},
        // A long word is cut.
        {head + "\n\n#EC3\n EC3-1 Parameter\n 4 1 1 " + "1" + std::string(400, '0') + "\n",
         "line 8: 10000000000000000000... is not a finite number",
         "Zeile 8: 10000000000000000000... ist keine endliche Zahl", ""},
        {German_Set().replace(German_Set().find("1.150000 1 1.000000"), 8, "0.5"),
         "EN 1993 gamma_M2 (accidental) = 0.5 is not within 1.0 to 3.0",
         "EN 1993: gamma_M2 (außergewöhnlich) = 0.5 liegt nicht zwischen 1.0 und 3.0",
         "EN 1993: └╬\\M2╬r (außergewöhnlich) = 0.5 liegt nicht zwischen 1.0 und 3.0"},
        {head, "the section #EC2 is missing", "der Abschnitt #EC2 fehlt", ""},
        {German_Set().replace(German_Set().find(" 3 1.200000"), 11, " 3 1.200000 x"),
         "line 202, number 3: \"x\" is left over", "Zeile 202, Zahl 3: \"x\" ist überzählig", ""},
        {German_Set(), "", "", ""},
    };
    static NAD_Record r;
    for (const Case &c : cases) {
        Init_NAD_Record(&r);
        FILE *f = Stream_Of(c.text);
        EXPECT_EQ(Read_NAD_File(f, &r), c.english.empty() ? 1 : 0) << c.english;
        fclose(f);
        const NAD_Read_Failure_Texts *why = Get_NAD_Read_Failure_Texts();
        EXPECT_EQ(why->english, c.english);
        EXPECT_EQ(why->german, c.german) << c.english;
        EXPECT_EQ(why->list, c.list.empty() ? c.german : c.list) << c.english;
    }
}

// A set not used is noted until a set is used. Its reason is told once, however often the
// same set is activated again (a refresh activates it twice), and again after another set
// was used. A set whose file is missing keeps the defaults and is said the same way.
TEST_F(NadRecord, SetNotUsedIsToldOnceAndNotedUntilASetIsUsed) {
    Refresh_Mode = 1;
    Install_Shipped_Sets();
    Write_File("DATA/NAD/Deutschland.NAD", Damaged_German_Set(Factors_Out_Of_Range[0]));
    Write_User_Set(1, 30, "Erste");
    const std::string note = "Der NA Deutschland wurde nicht verwendet: die Datei " + root +
                             "/DATA/NAD/Deutschland.NAD ist beschädigt (EN 1993: └╬\\M0╬r = 0 "
                             "liegt nicht zwischen 1.0 und 3.0). Die eingebauten Werte des NA "
                             "EC-Standardparameter wurden verwendet";
    const std::string line = "national annex " + root +
                             "/DATA/NAD/Deutschland.NAD not used: EN 1993 gamma_M0 = 0 is not "
                             "within 1.0 to 3.0; the built-in values of EC-Standardparameter are "
                             "used instead\n";
    auto noted = [] { return std::string(Get_NAD_Fallback_Note() ? Get_NAD_Fallback_Note() : ""); };
    struct Step {
        const char *what, *name;
        bool not_used, told;
    } steps[] = {
        {"first getter", nullptr, true, true},
        {"the same set again", "Deutschland", true, false},
        {"a sound set", "Erste", false, false},
        {"the damaged set again", "Deutschland", true, true},
        {"and once more", "Deutschland", true, false},
    };
    for (const Step &s : steps) {
        testing::internal::CaptureStderr();
        if (s.name)
            Select_Active_NAD(s.name);
        else
            Get_EC3_Parameters();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), s.told ? line : "") << s.what;
        EXPECT_EQ(noted(), s.not_used ? note : "") << s.what;
        EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M0, s.not_used ? 1.0 : 1.05) << s.what;
    }
    // A set whose file is missing keeps the defaults too, and is told as well.
    remove((root + "/DATA/NAD/Deutschland.NAD").c_str());
    testing::internal::CaptureStderr();
    Select_Active_NAD("Deutschland");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "national annex " + root +
                  "/DATA/NAD/Deutschland.NAD not used: the file cannot be read (No such file or "
                  "directory); the built-in values of EC-Standardparameter are used instead\n");
    EXPECT_EQ(noted(), "Der NA Deutschland wurde nicht verwendet: die Datei " + root +
                           "/DATA/NAD/Deutschland.NAD kann nicht gelesen werden (nicht "
                           "vorhanden). Die eingebauten Werte des NA EC-Standardparameter wurden "
                           "verwendet");
    EXPECT_EQ(Get_NAD_Record()->number, 19);
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M0, 1.0);
}

// A header's negative number leaves the set to the getters' defaults: not used either.
TEST_F(NadRecord, NegativeHeaderNumberIsNoted) {
    Refresh_Mode = 1;
    Write_User_Set(1, -4, "Negativ");
    testing::internal::CaptureStderr();
    Select_Active_NAD("Negativ");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("/DRAM/NADS/1.NAD not used: the header's number -4 is negative;"),
              std::string::npos)
        << err;
    ASSERT_NE(Get_NAD_Fallback_Note(), nullptr);
    EXPECT_NE(std::string(Get_NAD_Fallback_Note()).find("(die Nummer -4 im Kopf ist negativ)"),
              std::string::npos);
    EXPECT_DOUBLE_EQ(Get_EC3_Parameters()->ec3_1.gamma_M0, 1.0);
}

TEST(NadFile, SectionSearchStopsAndRestores) {
    FILE *f = Stream_Of("a\n EC3 Parameter 2\nb\n#NAD\n EC5 Parameter\n");
    int value = 0;
    EXPECT_EQ(Find_Section_Line(f, " EC3 Parameter", "#NAD", &value), 1);
    EXPECT_EQ(value, 2);
    long after = ftell(f);
    EXPECT_EQ(Find_Section_Line(f, " EC5 Parameter", "#NAD", nullptr), 2);
    EXPECT_EQ(ftell(f), after);
    EXPECT_EQ(Find_Section_Line(f, " EC9", nullptr, nullptr), 0);
    EXPECT_EQ(ftell(f), after);
    fclose(f);
}

// An old list of three sets, written with the block writers in their list forms.
std::string Old_List(int count) {
    static NAD_Record r;
    Init_NAD_Record(&r);
    std::string text = "Alte Liste\n";
    for (int i = 0; i < count; i++) {
        text += "#NAD\n " + std::to_string(20 + i) +
                " \xAE"
                "Alt " +
                std::to_string(i + 1) + "\xAF\n";
        r.ec3.ec3_1.gamma_M1 = 1.0 + 0.01 * i;
        FILE *f = tmpfile();
        Write_EC2_Parameters(f, &r.ec2);
        fprintf(f, " EC3 Parameter\n 1\n");
        Write_EC3_Parameters(f, &r.ec3);
        fprintf(f, " EC5 Parameter\n");
        Write_EC5_Parameters(f, &r.ec5);
        fprintf(f, " Lastfaktoren 1\n");
        Write_EC0_Section(f, &r.ec0);
        fprintf(f, "\n");
        text += Text_Of(f);
        fclose(f);
    }
    return text;
}

// The converted sets carry the EN 1996 and EN 1999 defaults, not zeros.
TEST_F(NadRecord, OldListIsConvertedOnce) {
    Write_File("DRAM/NADs-EC2.DEF", Old_List(3));
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    static NAD_Record r;
    for (int k = 1; k <= 3; k++) {
        Init_NAD_Record(&r);
        r.ec6.gamma_M = 0;
        r.ec9.gamma_M1 = 0;
        ASSERT_EQ(Load_NAD(k, nullptr, &r), 1) << k;
        EXPECT_EQ(r.number, 19 + k);
        EXPECT_EQ(r.variant, 0);
        EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_M1, 1.0 + 0.01 * (k - 1));
        // The blocks the old list lacks carry their defaults, never zeros.
        EXPECT_DOUBLE_EQ(r.ec6.gamma_M, 1.5);
        EXPECT_DOUBLE_EQ(r.ec9.gamma_M1, 1.1);
    }
    EXPECT_EQ(Read_File("DRAM/NADS/4.NAD"), "<missing>");

    // A second run leaves the files alone.
    Write_File("DRAM/NADS/2.NAD", "geändert");
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    EXPECT_EQ(Read_File("DRAM/NADS/2.NAD"), "geändert");
}

TEST_F(NadRecord, SaveAndDeleteUserSets) {
    static NAD_Record r;
    Init_NAD_Record(&r);
    r.number = 3;
    snprintf(r.name, sizeof r.name, "Gespeichert");
    EXPECT_EQ(Save_NAD(1, &r), 1);
    static NAD_Record back;
    Init_NAD_Record(&back);
    EXPECT_EQ(Load_NAD(1, nullptr, &back), 1);
    EXPECT_STREQ(back.name, "Gespeichert");
    EXPECT_EQ(Save_NAD(1, nullptr), 1);
    EXPECT_EQ(Read_File("DRAM/NADS/1.NAD"), "<missing>");
    EXPECT_EQ(Load_NAD(1, nullptr, &back), 0);
}

// A set loaded again onto a record equal in every block is not read again. What it gives
// must stay what reading gives: the file as it is now, and the blocks the file does not
// carry (this one has no EN 1995 section) as the record has them.
TEST_F(NadRecord, LoadingASetAgainGivesWhatReadingGives) {
    auto write = [&](const char *name) {
        Write_User_Set(1, 30, name);
        std::string set = Read_File("DRAM/NADS/1.NAD");
        const size_t from = set.find("\n\n\n#EC5\n");
        set.erase(from, set.find("\n\n\n#EC6\n") - from);
        Write_File("DRAM/NADS/1.NAD", set);
    };
    write("Erste");
    static NAD_Record start, first, again;
    Init_NAD_Record(&start);
    start.ec5.gamma_M_glulam = 1.37;
    memcpy(&first, &start, sizeof start);
    ASSERT_EQ(Load_NAD(1, nullptr, &first), 1);
    EXPECT_STREQ(first.name, "Erste");
    EXPECT_EQ(first.ec5.gamma_M_glulam, 1.37);
    EXPECT_EQ(first.ec3.ec3_1.gamma_M1, 1.15);

    struct Case {
        const char *what, *name;
        double glulam;
    } cases[] = {
        {"the same file onto the same record", "Erste", 1.37},
        {"a block the file does not carry changed", "Erste", 1.29},
        {"the file changed, not its length", "Achte", 1.29},
        {"the first file and record again", "Erste", 1.37},
    };
    for (const Case &c : cases) {
        write(c.name);
        memcpy(&again, &start, sizeof start);
        again.ec5.gamma_M_glulam = c.glulam;
        ASSERT_EQ(Load_NAD(1, nullptr, &again), 1) << c.what;
        EXPECT_STREQ(again.name, c.name) << c.what;
        EXPECT_EQ(again.ec5.gamma_M_glulam, c.glulam) << c.what;
        EXPECT_EQ(again.ec3.ec3_1.gamma_M1, 1.15) << c.what;
    }
    // The same reading again gives the first record to the last bit.
    memcpy(&again, &start, sizeof start);
    ASSERT_EQ(Load_NAD(1, nullptr, &again), 1);
    EXPECT_EQ(memcmp(&again, &first, sizeof first), 0);
}

// A disk that runs full in the middle of a set: the save fails and the set saved before
// stays byte for byte; no working file is left in the folder.
TEST_F(NadRecord, FailedSaveKeepsTheOldSet) {
    static NAD_Record r;
    Init_NAD_Record(&r);
    r.number = 3;
    snprintf(r.name, sizeof r.name, "Alt");
    ASSERT_EQ(Save_NAD(1, &r), 1);
    std::string old = Read_File("DRAM/NADS/1.NAD");
    snprintf(r.name, sizeof r.name, "Neu");
    for (long room : {0L, 30L, (long)old.size() - 1}) {
        Set_Safe_Save_Space(room);
        EXPECT_EQ(Save_NAD(1, &r), 0) << room;
        Set_Safe_Save_Space(-1);
        EXPECT_EQ(Read_File("DRAM/NADS/1.NAD"), old) << room;
    }
    int entries = 0; // hidden working files included
    if (DIR *d = opendir((root + "/DRAM/NADS").c_str())) {
        while (struct dirent *e = readdir(d))
            entries += strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0;
        closedir(d);
    }
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(Save_NAD(1, &r), 1);
    EXPECT_NE(Read_File("DRAM/NADS/1.NAD").find("Neu"), std::string::npos);
}

TEST_F(NadRecord, ExportOfTheActiveSet) {
    Install_Shipped_Sets();
    EXPECT_EQ(Export_Active_NAD((root + "/POS1").c_str()), 1);
    EXPECT_EQ(Read_File("POS1_EC2.NAD"), Read_File("DATA/NAD/Deutschland.NAD"));
}

} // namespace
