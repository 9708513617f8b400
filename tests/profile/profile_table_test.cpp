#include "profile/profile_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "platform/recording.h"
#include "tests/profile/profile_fixture.h"

namespace {

using profile_test::Profil_Record;
using profile_test::Profile_Data_Test;

class ProfileTable : public Profile_Data_Test {};

// 2364 sorted distinct names N0001 ... N2364, record k holding k in V0.
std::string Numbered_Table(int count) {
    std::string bytes;
    for (int k = 1; k <= count; ++k) {
        char name[16];
        snprintf(name, sizeof name, "N%04d", k);
        bytes += Profil_Record(name, {(float)k});
    }
    return bytes;
}

TEST_F(ProfileTable, BisectionRoundsOnAFullTable) {
    test_files::Write_File(data.File("numbered"), Numbered_Table(2364));
    FILE *file = fopen(data.File("numbered").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    struct Case {
        int record, round;
    } cases[] = {{1, 1}, {1182, 1}, {2364, 1}, {1146, 11}, {1000, 0}};
    for (const Case &c : cases) {
        int k = c.record;
        char key[16];
        snprintf(key, sizeof key, "n%04d", k); // equality ignores case
        float values[35];
        char code[8];
        EXPECT_EQ(Search_Profile_Table(key, file, 2364, values, code), k);
        EXPECT_EQ(values[0], (float)k);
        EXPECT_STREQ(code, "   D");
        if (c.round) {
            EXPECT_EQ(Get_Profile_Search_Rounds(), c.round) << k;
        }
    }
    for (int k = 1; k <= 2364; ++k) {
        char key[16];
        snprintf(key, sizeof key, "N%04d", k);
        ASSERT_EQ(Find_In_Profile_Table(key, file, 2364, nullptr, nullptr), 0) << k;
    }
    char missing[] = "N0000A";
    float values[35] = {1.0f};
    char code[8];
    EXPECT_EQ(Search_Profile_Table(missing, file, 2364, values, code), 0);
    EXPECT_STREQ(code, "ERR");
    EXPECT_EQ(values[0], 0.0f);
    fclose(file);
}

// The shipped table: names of every kind, case ignored, the key cut at its blank.
TEST_F(ProfileTable, ShippedTableByName) {
    test_files::Shipped_Profile_Tables tables;
    float values[35];
    char code[8];
    int ipe = Lookup_Profile_Values("ipe300", values, code);
    EXPECT_GT(ipe, 588);
    EXPECT_STREQ(code, "   D");
    EXPECT_NEAR(values[0], 30.0f, 1e-5);
    EXPECT_NEAR(values[4], 53.81f, 0.01);                         // A of IPE 300, cm²
    EXPECT_EQ(Lookup_Profile_Values("IPE 300", values, code), 0); // searched as IPE
    EXPECT_STREQ(code, "ERR");
    EXPECT_EQ(Lookup_Profile_Values("R88.9X5", values, code), 2105);
    EXPECT_STREQ(code, "   K");
    EXPECT_EQ(Lookup_Profile_Values("HD260X54.1", values, code), 594);
    EXPECT_GT(Lookup_Profile_Values("L150X100X10", values, code), 0);
    EXPECT_STREQ(code, "   L");
}

TEST_F(ProfileTable, LookupMemoryAndMissingNames) {
    Write_Data("PROFIL",
               Profil_Record("A1", {1}) + Profil_Record("B2", {2}) + Profil_Record("C3", {3}));
    float values[35];
    char code[8];
    EXPECT_EQ(Lookup_Profile_Values(" B2 ", values, code), 2);
    EXPECT_EQ(values[0], 2.0f);
    // The same name again comes from memory: the file is not read.
    Write_Data("PROFIL", "");
    EXPECT_EQ(Lookup_Profile_Values("B2", values, code), 2);
    EXPECT_EQ(values[0], 2.0f);
    // A different name reads the (now empty) file: not found, memory cleared.
    EXPECT_EQ(Lookup_Profile_Values("A1", values, code), 0);
    EXPECT_STREQ(code, "ERR");
    values[0] = 9.0f;
    EXPECT_EQ(Lookup_Profile_Values("", values, code), 0); // the cleared memory
    EXPECT_EQ(values[0], 0.0f);

    // Without the file the outputs stay as they were.
    values[0] = 5.0f;
    strcpy(code, "KEEP");
    std::remove(data.File("PROFIL").c_str());
    EXPECT_EQ(Lookup_Profile_Values("C3", values, code), 0);
    EXPECT_EQ(values[0], 5.0f);
    EXPECT_STREQ(code, "KEEP");
}

// Every reader of the table that finds a file it cannot read (a folder, a FIFO) notes its path
// and why for the list, and tells it once on standard error however often it is opened; a
// missing table is no such failure (its profiles are only not found). Forget empties the note.
TEST_F(ProfileTable, EveryReaderNamesATableThatCannotBeRead) {
    const std::string path = data.File("PROFIL");
    const struct {
        const char *what;
        std::function<void()> read;
    } readers[] = {
        {"look-up", [] { Lookup_Profile_Values("IPE300", nullptr, nullptr); }},
        {"availability", [] { EXPECT_EQ(Is_Profile_Table_Available(), 0); }},
        {"value record", [] { EXPECT_EQ(Lookup_Profile_Value_Record("IPE300"), nullptr); }},
        {"round tube",
         [] {
             char name[16];
             Find_Round_Tube_Name(25, 11, name);
             EXPECT_STREQ(name, " ??? ");
         }},
    };
    const struct {
        const char *what, *english, *german;
        bool fifo;
    } forms[] = {{"a folder", "Is a directory", "ein Verzeichnis", false},
                 {"a FIFO", "not a regular file", "keine gewöhnliche Datei", true}};
    for (const auto &form : forms) {
        SCOPED_TRACE(form.what);
        std::remove(path.c_str());
        rmdir(path.c_str());
        ASSERT_EQ(form.fifo ? mkfifo(path.c_str(), 0644) : mkdir(path.c_str(), 0755), 0);
        for (const auto &reader : readers) {
            SCOPED_TRACE(reader.what);
            Forget_Profile_Table_Failure();
            EXPECT_STREQ(Get_Profile_Table_Failure(), "");
            testing::internal::CaptureStderr();
            reader.read();
            reader.read();
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Get_Profile_Table_Failure(), path + ": " + form.german);
            // Told once in this form; the next reader's opens are the same failure.
            EXPECT_EQ(err, &reader == &readers[0]
                               ? "profile table " + path + " cannot be read: " + form.english +
                                     "; no profile is taken from it\n"
                               : "");
        }
    }
    rmdir(path.c_str());
    std::remove(path.c_str());
    Forget_Profile_Table_Failure();
    testing::internal::CaptureStderr();
    for (const auto &reader : readers)
        if (std::string(reader.what) != "availability")
            reader.read();
    EXPECT_EQ(Is_Profile_Table_Available(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(Get_Profile_Table_Failure(), "");
}

// A record holding a value that is no finite number within 1e12 (its 32 bits any pattern:
// an infinite height, a NaN area, 1e30) is damaged and not found; the shipped tables'
// largest value, some 4.9e8, and negative values are read.
TEST_F(ProfileTable, RecordWithAValueBeyondItsBoundIsNotFound) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        int found;
    } cases[] = {{300.0f, 2}, {-5.0f, 2}, {4.85e8f, 2}, {1e12f, 2},
                 {inf, 0},    {-inf, 0},  {std::numeric_limits<float>::quiet_NaN(), 0},
                 {1e30f, 0}};
    for (const auto &c : cases) {
        Write_Data("PROFIL", Profil_Record("A1", {1}) + Profil_Record("B2", {2, 1, c.value}) +
                                 Profil_Record("C3", {3}));
        Reset_Profile_Table();
        float values[35];
        char code[8];
        EXPECT_EQ(Lookup_Profile_Values("B2", values, code), c.found) << c.value;
        EXPECT_EQ(values[0], c.found ? 2.0f : 0.0f) << c.value;
        EXPECT_EQ(Lookup_Profile_Values("C3", values, code), 3) << c.value;
    }
}

// A shorter table is searched as far as it goes: never read past its end, and a record
// cut short by the end of the file is not found.
TEST_F(ProfileTable, ShortTableIsSearchedAsFarAsItGoes) {
    std::string bytes = Numbered_Table(100);
    Write_Data("PROFIL", bytes);
    float values[35];
    char code[8];
    EXPECT_EQ(Lookup_Profile_Values("N0100", values, code), 100);
    EXPECT_EQ(Lookup_Profile_Values("N0001", values, code), 1);
    EXPECT_EQ(Lookup_Profile_Values("N0101", values, code), 0);
    EXPECT_STREQ(code, "ERR");
    Write_Data("PROFIL", bytes + Profil_Record("N0101").substr(0, 100));
    EXPECT_EQ(Lookup_Profile_Values("N0101", values, code), 0);
    EXPECT_EQ(values[0], 0.0f);
}

TEST_F(ProfileTable, FamilyCodesAndShapeClasses) {
    struct Case {
        const char *name;
        int family, shape;
    } cases[] = {
        {"IPE300", 1, 0},
        {"hea200", 1, 0},
        {"T100", 2, 3},
        {"\xAB"
         "IPE300",
         2, 3},
        {"U100", 3, 2},
        {"QR100X5", 4, 1},
        {"RR100X5", 4, 1},
        {"M100", 4, 1},
        {"L100X10", 5, 4},
        {"Z100", 6, 5},
        {"R88.9X5", 7, 6},
        {"Q100", 0, -1},
        {"F100X10", 11, 10},
        {"X1", 0, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Get_Profile_Family(c.name), c.family) << c.name;
        EXPECT_EQ(Get_Profile_Shape_Class(c.name), c.shape) << c.name;
    }
    EXPECT_EQ(Get_Profile_Family(nullptr), 0);
}

TEST_F(ProfileTable, RoundTubes) {
    test_files::Shipped_Profile_Tables tables;
    char name[16];
    Find_Round_Tube_Name(25, 13, name);
    EXPECT_STREQ(name, "R88.9X5");
    Find_Round_Tube_Name(54, 32, name);
    EXPECT_STREQ(name, "R1016X40");
    Find_Round_Tube_Name(25, 2, name); // 1.4 mm is not made at 88.9 mm
    EXPECT_STREQ(name, " ??? ");
    Find_Round_Tube_Name(55, 13, name);
    EXPECT_STREQ(name, " ??? ");

    int d, p, w;
    EXPECT_EQ(Parse_Round_Tube_Name("R88.9X5", &d, &p, &w), 1);
    EXPECT_EQ(d, 25);
    EXPECT_EQ(w, 13);
    EXPECT_EQ(p, 10);
    EXPECT_EQ(Parse_Round_Tube_Name("R88.9X1.4", &d, &p, &w), 0);
    EXPECT_EQ(d, 25);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(p, -1);
    EXPECT_EQ(Parse_Round_Tube_Name("r88.9X5", &d, &p, &w), 0);
    EXPECT_EQ(d, -1);

    d = -3;
    w = 40;
    Clamp_Round_Tube_Indices(&d, &w, &p);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(p, 7);

    Clear_Platform_Calls();
    Fill_Tube_Diameter_List(3, 0);
    EXPECT_EQ(Count_Platform_Calls("Fill_Stringlist_of_PS"), 55);
    EXPECT_EQ(Last_Platform_Call("Fill_Stringlist_of_PS"),
              "Fill_Stringlist_of_PS(3, 0, \"1016.0\")");
    Clear_Platform_Calls();
    Fill_Tube_Thickness_List(25, 3, 0);
    EXPECT_EQ(Count_Platform_Calls("Fill_Stringlist_of_PS"), 25);
    EXPECT_EQ(Last_Platform_Call("Fill_Stringlist_of_PS"), "Fill_Stringlist_of_PS(3, 0, \"25.0\")");
}

} // namespace
