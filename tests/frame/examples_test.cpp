// The shipped example positions: their input files are stable under a read and a write,
// and their refresh writes the list the README promises.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <unistd.h>
#include <vector>

#include "frame/program.h"
#include "material/nad_active.h"
#include "material/nad_record.h"
#include "tests/frame/frame_fixture.h"

namespace {

using frame_test::Written;

struct Example {
    const char *folder, *stem;
};
const Example Examples[] = {
    {"ih-column-joint", "POS1"}, {"beam-splice", "POS2"}, {"ih-resistances", "POS3"}};

std::string Shipped(const Example &e, const char *suffix) {
    return std::string(STAHL_SOURCE_DIR) + "/examples/" + e.folder + "/" + e.stem + suffix;
}

class Examples_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        test_files::Set_Shipped_Environment(directory.Path());
        Refresh_Mode = 1;
    }
    void TearDown() override {
        test_files::Clear_Shipped_Environment();
        unsetenv("STAHL_LIST_PDF");
        Refresh_Mode = 0;
    }
    // The example's list as a refresh in a copy of its folder writes it (with the given input
    // file in place of the example's).
    std::string Refreshed_List(const Example &example, const std::string &input = "",
                               const std::string &text = "") {
        std::string stem = directory.File(example.stem);
        for (const char *suffix : {"_01.INP", "_01.TXT"})
            test_files::Write_File(stem + suffix, test_files::Read_File(Shipped(example, suffix)));
        if (!input.empty())
            test_files::Write_File(stem + "_01.INP", input);
        if (!text.empty())
            test_files::Write_File(stem + "_01.TXT", text);
        std::vector<const char *> argv = {"stahl_ec3", stem.c_str(), "0",    "1",
                                          "1",         "-refresh",   nullptr};
        EXPECT_EQ(Run_Stahl_Ec3(6, argv.data()), 1) << example.folder;
        return test_files::Read_File(stem + "_01.OLI");
    }
    test_files::Temp_Directory directory;
};

// Record and national-annex section, read and written again: the same bytes.
TEST_F(Examples_Test, InputFilesReadAndWriteBackUnchanged) {
    for (const Example &e : Examples) {
        std::string shipped = test_files::Read_File(Shipped(e, "_01.INP"));
        ASSERT_FALSE(shipped.empty()) << e.folder;
        test_files::Text_Stream in(shipped);
        Typified_Connection record = {};
        ASSERT_EQ(Read_Typified_Connection(in.file, &record), 0) << e.folder;
        ASSERT_EQ(Read_Old_EC2_NAD(in.file), 0);
        Read_Active_NAD_Name(in.file);
        std::string again = Written([&](FILE *f) {
            EXPECT_EQ(Write_Typified_Connection(f, &record), 0);
            Save_Active_NAD_Name(f, 0);
        });
        EXPECT_EQ(again, shipped) << e.folder;
        Free_Typified_Connection(&record);
    }
}

TEST_F(Examples_Test, RefreshWritesTheListFrame) {
    struct Case {
        const Example &example;
        std::vector<std::string> present;
    } cases[] = {
        {Examples[0],
         {"#CONTENTS\n POS. 12a: Rahmenecke Achse B: Riegel IPE 300 an HE 300 B\n",
          " ╬HTypisierter IH-Anschluss\n", "  ╬SEC 3-1-8 (12.10), NA: Deutschland\n",
          " und das Material sind der folgenden Literatur entnommen:\n",
          "   9: ╬tTrägerprofil IPE300,  Anschlusstyp IH1.1,  Schraubengröße M20\n",
          "  ╬tStirnplatte: ╬tt╬\\p╬r = 20 mm,",
          "      ╬tKehlnähte: ╬ta╬\\w╬r = 4 mm,  a╬\\f╬r = 6 mm\n", " Stütze: Profil  HE300B\n",
          " Lk 3: ╬t"}},
        {Examples[1],
         {"#CONTENTS\n POS. 13:  Trägerstoß im Dachriegel, Achse 3\n",
          " Trägerstoß,  Stahlgüte S355,  Festigkeitsklasse der Schrauben 8.8\n",
          "  17: ╬tTrägerprofil IPE400,  Anschlusstyp IH2.1,  Schraubengröße M20\n",
          "#SHOWTABLE\n0 0 1\n", " 4      117.74",
          // The remarks wrapped at 600 pixels: after a blank, or hard inside a long word.
          " Biegesteifer Stoß des Dachriegels in Feldmitte, Achse 3. Die Schnittgrößen \n"
          " stammen aus der Rahmenberechnung der Position 12 (Kombinationen nach EN 1990 \n"
          " mit den Teilsicherheitsbeiwerten des nationalen Anhangs).\n  \n",
          " Zeichnung: \n Ausführungszeichnung-DR-13-Stoß-Feldmitte-Achse-3-Stirnplatten-"
          "Schraubenbild\n -Vorspannung-Prüfstatik-Revision-C-2026-1145\n"}},
        {Examples[2],
         {"#CONTENTS\n POS. 14: Tragfähigkeiten Riegel IPE 300 an HE 280 A\n",
          " 433: ╬tTrägerprofil IPE300,  Anschlusstyp IH3.1,  Schraubengröße M20\n",
          " Stütze: Profil  HE280A\n horizontale Stegsteifen\n", "Endergebnis"}},
    };
    for (const Case &c : cases) {
        const std::string list = Refreshed_List(c.example);
        for (const std::string &text : c.present)
            EXPECT_NE(list.find(text), std::string::npos) << c.example.folder << ": " << text;
    }
}

// The examples as a Windows environment stores them, every line ended by CR LF (the beam
// splice's remarks run over five lines, their stored length counting each line break once):
// the same lists byte for byte.
TEST_F(Examples_Test, CrlfLineEndsGiveTheSameLists) {
    auto crlf = [](const std::string &text) {
        std::string converted;
        for (char c : text) {
            if (c == '\n')
                converted += '\r';
            converted += c;
        }
        return converted;
    };
    for (const Example &e : Examples) {
        const std::string list = Refreshed_List(e);
        ASSERT_FALSE(list.empty()) << e.folder;
        testing::internal::CaptureStderr();
        const std::string converted =
            Refreshed_List(e, crlf(test_files::Read_File(Shipped(e, "_01.INP"))),
                           crlf(test_files::Read_File(Shipped(e, "_01.TXT"))));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << e.folder;
        EXPECT_TRUE(converted == list) << e.folder;
    }
}

// STAHL_LIST_PDF=1 lays the refreshed list out as a PDF beside it; without it there is none.
TEST_F(Examples_Test, RefreshWritesThePdfOnlyWhenAsked) {
    const Example &example = Examples[0];
    const std::string pdf = directory.File(std::string(example.stem) + "_01.pdf");
    for (const char *wanted : {"", "0", "1"}) {
        remove(pdf.c_str());
        setenv("STAHL_LIST_PDF", wanted, 1);
        EXPECT_FALSE(Refreshed_List(example).empty()) << wanted;
        const std::string bytes = test_files::Read_File(pdf);
        if (std::string(wanted) == "1") {
            EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
            EXPECT_NE(bytes.find("/Type /Page"), std::string::npos);
            EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
        } else {
            EXPECT_TRUE(bytes.empty()) << wanted;
        }
    }
}

// The whole list of the beam splice, whose loads pass the checks (max U 0.920 at Lk 4).
TEST_F(Examples_Test, BeamSpliceListAsReviewed) {
    const std::string list = Refreshed_List(Examples[1]);
    EXPECT_NE(list.find(":╬r ╬tmax U = 0.920  <  1  "), std::string::npos);
    // Every combination with a shear force shows its shear through the bolts (Lk 1 to 5),
    // also where the bolt rows in shear carry no tension to refine.
    auto count = [&](const std::string &text) {
        int n = 0;
        for (size_t at = list.find(text); at != std::string::npos; at = list.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(5, count("Querkraft: ╬tV╬\\Ed╬r = |V╬\\d╬r| = "));
    EXPECT_EQ(5, count("V╬\\Ed╬r/V╬\\j,Rd╬r = "));
    test_files::Expect_Golden("example_beam_splice.oli", list);
    // The sketch file beside the list holds the elevation of the joint drawing.
    test_files::Expect_Golden("example_beam_splice.spf",
                              test_files::Read_File(directory.File("POS20001.SPF")));
}

// The column joint's loads exceed its resistance (component 3 governs, max U 1.914 at Lk 3):
// the example of a failed check.
TEST_F(Examples_Test, ColumnJointListAsReviewed) {
    const std::string list = Refreshed_List(Examples[0]);
    EXPECT_NE(list.find(":╬r ╬tmax U = 1.914  >  1  "), std::string::npos);
    // Lk 1: the beam web's V_pl,Rd = 2568 x 235 / sqrt(3) = 348.4 kN, 71.20 / 348.4 = 0.204.
    EXPECT_NE(list.find("V╬\\Ed╬r/V╬\\pl,Rd╬r = 0.204  <  1"), std::string::npos);
    EXPECT_NE(list.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos);
    test_files::Expect_Golden("example_column_joint.oli", list);
    test_files::Expect_Golden("example_column_joint.spf",
                              test_files::Read_File(directory.File("POS10001.SPF")));
}

// The column joint in full detail (results detailed, with intermediate values): its one shear
// row (row 2) lies between the beam flanges, far from either end-plate edge, so along the force
// no end distance and no spacing is taken and each bolt's line says alpha_b = 1.00 alone (a
// checking engineer who read an end bolt's e_1/(3 d_0) would put the plate's e_1n of 61 mm in
// and get 0.92). The bolts bear on the HE300B flange (19 x 360 < 20 x 360 of the end plate),
// e_2 = 35, p_2 = 80, d_0 = 22: k_1 = min(2.8 x 35/22 - 1.7, 1.4 x 80/22 - 1.7, 2.5) = 2.5,
// F_b,Rd = 2.5 x 1.0 x 360 x 20 x 19 / 1.25 = 273.60 kN a bolt (EN 1993-1-8 Table 3.4), in
// each of the three combinations.
TEST_F(Examples_Test, ColumnJointBearingLinesInFullDetail) {
    std::string input = test_files::Read_File(Shipped(Examples[0], "_01.INP"));
    const std::string options = "\n 1 0 0 0 1 0.000000 0 0 1 0 0 1 0 0 0.000000\n";
    const size_t at = input.find(options);
    ASSERT_NE(at, std::string::npos);
    input.replace(at, options.size(), "\n 1 0 0 0 2 0.000000 0 0 1 1 0 1 0 0 0.000000\n");
    const std::string list = Refreshed_List(Examples[0], input);
    auto count = [&](const std::string &text) {
        int n = 0;
        for (size_t p = list.find(text); p != std::string::npos; p = list.find(text, p + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(6, count("\n in Kraftrichtung wirkend:  ║╬\\b╬r = 1.00\n quer zur Kraftrichtung"));
    EXPECT_EQ(0, count("║╬\\d,a╬r"));
    EXPECT_EQ(0, count("║╬\\d,i╬r"));
    EXPECT_EQ(
        6, count("/ └╬\\M2╬r = 273.60 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 19.0 mm,  d = 20.0 mm\n"));
    EXPECT_EQ(3, count("Lochleibungstragfähigkeit für 1x2 Schrauben:  ▓F╬\\b,Rd╬r = 547.20 kN\n"));
    EXPECT_NE(list.find(":╬r ╬tmax U = 1.914  >  1  "), std::string::npos);
}

// Resistances only: the five final values of entry 433 on HE280A.
TEST_F(Examples_Test, ResistancesListAsReviewed) {
    const std::string list = Refreshed_List(Examples[2]);
    EXPECT_NE(list.find("Endergebnis"), std::string::npos);
    test_files::Expect_Golden("example_resistances.oli", list);
}

// An annex set with gamma_M0 = 0 printed "M_y,max = inf kNm" and "max U = -nan > 1 ok".
// The set is refused when read and the recommended values are used: the list holds numbers
// only and its verdict.
TEST_F(Examples_Test, AnnexSetWithZeroPartialFactorGivesNoInfOrNan) {
    const std::string data = directory.File("data");
    ASSERT_TRUE(test_files::Make_Directories(data + "/NAD"));
    const std::string shipped = std::string(STAHL_SOURCE_DIR) + "/data";
    for (const char *name : {"PROFIL", "PROFKAT", "en10365", "exec"})
        ASSERT_EQ(symlink((shipped + "/" + name).c_str(), (data + "/" + name).c_str()), 0);
    std::string german = test_files::Read_File(shipped + "/NAD/Deutschland.NAD");
    const std::string factors = " 4 1.000000 1.100000 1.250000";
    ASSERT_NE(german.find(factors), std::string::npos);
    german.replace(german.find(factors), factors.size(), " 4 0.000000 1.100000 1.250000");
    test_files::Write_File(data + "/NAD/Deutschland.NAD", german);
    test_files::Write_File(data + "/NAD/Standard.NAD",
                           test_files::Read_File(shipped + "/NAD/Standard.NAD"));
    setenv("DATA", data.c_str(), 1);
    Reset_NAD_State();
    testing::internal::CaptureStderr();
    const std::string list = Refreshed_List(Examples[1]);
    const std::string err = testing::internal::GetCapturedStderr();
    Reset_NAD_State();
    EXPECT_NE(err.find("EN 1993 gamma_M0 = 0 is not within 1.0 to 3.0"), std::string::npos) << err;
    EXPECT_NE(list.find("max U = "), std::string::npos);
    // "inf" or "nan" as a word of its own, as printf writes them ("infolge" is German).
    auto letter = [&](size_t i) { return i < list.size() && isalpha((unsigned char)list[i]); };
    for (const char *word : {"inf", "nan", "INF", "NAN"})
        for (size_t at = list.find(word); at != std::string::npos; at = list.find(word, at + 1))
            EXPECT_TRUE((at > 0 && letter(at - 1)) || letter(at + 3))
                << list.substr(at > 40 ? at - 40 : 0, 80);
}

} // namespace

namespace {

// The red note of a set not used, as the list writes it in its head and beside the verdict.
std::string Red_Note(const std::string &name, const std::string &path, const std::string &why) {
    return " ╬{C 1 230 0 0}Der NA " + name + " wurde nicht verwendet: die Datei " + path +
           " ist beschädigt (" + why +
           "). Die eingebauten Werte des NA EC-Standardparameter wurden verwendet !!╬{C 768}\n";
}

// The line a refresh writes on standard error for it.
std::string Error_Line(const std::string &path, const std::string &why) {
    return "national annex " + path + " not used: " + why +
           "; the built-in values of EC-Standardparameter are used instead\n";
}

int Count_Of(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

const char German_Factors[] = " 4 1.000000 1.100000 1.250000";

// The beam splice with gamma_M2 = 1.50 in the German set fails (max U 1.025 at Lk 4). The
// same set damaged (gamma_M0 = 0 added, the file cut before "#EC3", inside the line of
// gamma_M2 or at 88 bytes, "#EC3" renamed, a header number beyond an int) is not used: the
// built-in recommended values are, and the splice passes with the shipped set's max U 0.920
// (its gamma_M0 1.0 and gamma_M2 1.25 are the recommended ones). The list still names "NA:
// Deutschland": its head and its final result say in red that the set was not used, standard
// error says it once. A set cut or without its "#EC3" passed before without a word.
TEST_F(Examples_Test, DamagedAnnexSetIsToldInTheHeadAndBesideTheVerdict) {
    const std::string shipped =
        test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/Deutschland.NAD");
    const std::string gamma_M2_150 = " 4 1.000000 1.100000 1.500000";
    // The shipped set from the first byte of what on: the part a cut there takes away.
    auto from = [&](const std::string &what) { return shipped.substr(shipped.find(what)); };
    const std::string sound_verdict =
        "╬HMaximale Ausnutzung [Lk 4]:╬r ╬tmax U = 0.920  <  1  ╬{C 1 40 140 255}╬Hok";
    struct Case {
        const char *what;
        std::vector<std::pair<std::string, std::string>> changes;
        std::string english, german;
    } cases[] = {
        {"gamma_M2 = 1.50", {{German_Factors, gamma_M2_150}}, "", ""},
        {"gamma_M2 = 1.50 and gamma_M0 = 0",
         {{German_Factors, " 4 0 1.100000 1.500000"}},
         "EN 1993 gamma_M0 = 0 is not within 1.0 to 3.0",
         "EN 1993: └╬\\M0╬r = 0 liegt nicht zwischen 1.0 und 3.0"},
        {"cut before #EC3",
         {{from("#EC3\n"), ""}},
         "the section #EC3 is missing",
         "der Abschnitt #EC3 fehlt"},
        {"cut inside the line of gamma_M2",
         {{from(German_Factors), " 4 1.000000 1.100000 1.5"}},
         "the section #EC3 ends before its last value",
         "der Abschnitt #EC3 endet vor seinem letzten Wert"},
        {"cut at 88 bytes",
         {{shipped.substr(88), ""}},
         "the section #EC0 ends before its last value",
         "der Abschnitt #EC0 endet vor seinem letzten Wert"},
        {"#EC3 renamed #EC7",
         {{German_Factors, gamma_M2_150}, {"#EC3\n", "#EC7\n"}},
         "the section #EC3 is missing",
         "der Abschnitt #EC3 fehlt"},
        {"a header number of 2^32 + 18",
         {{German_Factors, gamma_M2_150}, {" 18 «", " 4294967314 «"}},
         "the header's number 4294967314 is not within -2147483647 to 2147483647",
         "die Nummer 4294967314 im Kopf liegt nicht zwischen -2147483647 und 2147483647"},
    };
    for (const Case &c : cases) {
        test_files::Temp_Directory folder;
        const std::string data = frame_test::Data_With_German_Set(folder, c.changes);
        setenv("DATA", data.c_str(), 1);
        Reset_NAD_State();
        testing::internal::CaptureStderr();
        const std::string list = Refreshed_List(Examples[1]);
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.english.empty()) {
            EXPECT_NE(list.find("╬HMaximale Ausnutzung [Lk 4]:╬r ╬tmax U = 1.025  >  1  "
                                "╬{C 1 230 0 0}╬Hnicht ok !!"),
                      std::string::npos)
                << c.what;
            EXPECT_EQ(err, "") << c.what;
            EXPECT_EQ(list.find("wurde nicht verwendet"), std::string::npos) << c.what;
            continue;
        }
        EXPECT_NE(list.find(sound_verdict), std::string::npos) << c.what;
        const std::string path = data + "/NAD/Deutschland.NAD";
        EXPECT_EQ(err, Error_Line(path, c.english)) << c.what;
        const std::string note = Red_Note("Deutschland", path, c.german);
        EXPECT_NE(list.find("  ╬SEC 3-1-8 (12.10), NA: Deutschland\n" + note), std::string::npos)
            << c.what << "\n"
            << list.substr(0, 2000);
        const size_t final_result = list.rfind("Endergebnis");
        ASSERT_NE(final_result, std::string::npos);
        EXPECT_NE(list.find(" ╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}\n" + note, final_result),
                  std::string::npos)
            << c.what << "\n"
            << list.substr(final_result);
        EXPECT_EQ(Count_Of(list, note), 2) << c.what;
    }
}

// Every damage of a set that its reader refuses is told in one line on standard error,
// though a refresh activates its set twice, and in the list's head and final result; a
// negative number in the header (the getters then give the defaults) too.
TEST_F(Examples_Test, EveryDamagedAnnexSetIsToldOnce) {
    const std::string header = " 18 «Deutschland» 1";
    const std::string long_name = " 18 «" + std::string(5000, 'N') + "» 1";
    struct Case {
        std::string what, sound, damaged, english, german;
    } cases[] = {
        {"the version line", "NAD/Version 1", "NAD-Version 1",
         "the first line is not \"NAD/Version <n>\"",
         "die erste Zeile ist nicht \"NAD/Version <n>\""},
        {"the header's number", header, " Nr. 18 «Deutschland» 1",
         "the header's number cannot be read", "die Nummer im Kopf ist nicht lesbar"},
        {"a name of 5,000 characters", header, long_name,
         "the header's name is longer than 27 characters",
         "der Name im Kopf ist länger als 27 Zeichen"},
        {"the header's variant", header, " 18 «Deutschland» eins",
         "the header's variant cannot be read", "die Variante im Kopf ist nicht lesbar"},
        {"a negative number", header, " -18 «Deutschland» 1", "the header's number -18 is negative",
         "die Nummer -18 im Kopf ist negativ"},
        {"a number beyond a double", German_Factors, " 4 1.000000 1.100000 1e999",
         "line 198: 1e999 is not a finite number", "Zeile 198: 1e999 ist keine endliche Zahl"},
    };
    for (const Case &c : cases) {
        test_files::Temp_Directory folder;
        const std::string data = frame_test::Data_With_German_Set(folder, {{c.sound, c.damaged}});
        setenv("DATA", data.c_str(), 1);
        Reset_NAD_State();
        testing::internal::CaptureStderr();
        const std::string list = Refreshed_List(Examples[2]);
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string path = data + "/NAD/Deutschland.NAD";
        EXPECT_EQ(err, Error_Line(path, c.english)) << c.what;
        EXPECT_EQ(Count_Of(list, Red_Note("Deutschland", path, c.german)), 2) << c.what;
    }
}

// A user's set named by the position whose name of 5,000 characters does not fit a set's
// name: the list names it by the 99 characters the position's section gives.
TEST_F(Examples_Test, UserSetWithAnOverlongNameIsToldOnce) {
    const std::string name(5000, 'N');
    ASSERT_TRUE(test_files::Make_Directories(directory.File("NADS")));
    std::string set =
        test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/data/NAD/Deutschland.NAD");
    set.replace(set.find(" 18 «Deutschland» 1"), 19, " 30 «" + name + "» 1");
    test_files::Write_File(directory.File("NADS/1.NAD"), set);
    std::string input = test_files::Read_File(Shipped(Examples[2], "_01.INP"));
    input.replace(input.find("«Deutschland»"), 13, "«" + name + "»");
    testing::internal::CaptureStderr();
    const std::string list = Refreshed_List(Examples[2], input);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string path = directory.File("NADS/1.NAD");
    EXPECT_EQ(err, Error_Line(path, "the header's name is longer than 27 characters"));
    EXPECT_EQ(Count_Of(list, Red_Note(name.substr(0, 99), path,
                                      "der Name im Kopf ist länger als 27 Zeichen")),
              2)
        << list.substr(0, 3000);
}

// A position naming a set that is not there (one letter misspelt, another case) is computed
// with "Deutschland", and says so: in red under "NA:" and beside the final result, and in
// one line on standard error. The German set here has gamma_M2 = 1.50, so the splice's max U
// 1.025 shows which values were taken. Before, the list named "NA: Deutschland" without a
// word of the set the position asked for.
TEST_F(Examples_Test, MissingAnnexSetIsToldInTheHeadAndBesideTheVerdict) {
    test_files::Temp_Directory folder;
    const std::string data =
        frame_test::Data_With_German_Set(folder, {{German_Factors, " 4 1.000000 1.100000 1.500000"}});
    setenv("DATA", data.c_str(), 1);
    for (const char *name : {"Deutschlnd", "deutschland"}) {
        Reset_NAD_State();
        std::string input = test_files::Read_File(Shipped(Examples[1], "_01.INP"));
        input.replace(input.find("«Deutschland»"), 13, std::string("«") + name + "»");
        testing::internal::CaptureStderr();
        const std::string list = Refreshed_List(Examples[1], input);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, std::string("national annex ") + name +
                           " not found: there is no set of this name; Deutschland is used "
                           "instead\n");
        const std::string note = std::string(" ╬{C 1 230 0 0}Der NA ") + name +
                                 " ist nicht vorhanden. Die Werte des NA Deutschland wurden "
                                 "verwendet !!╬{C 768}\n";
        EXPECT_NE(list.find("  ╬SEC 3-1-8 (12.10), NA: Deutschland\n" + note), std::string::npos)
            << list.substr(0, 2000);
        const size_t final_result = list.rfind("Endergebnis");
        ASSERT_NE(final_result, std::string::npos);
        EXPECT_NE(list.find("╬HMaximale Ausnutzung [Lk 4]:╬r ╬tmax U = 1.025  >  1  ", final_result),
                  std::string::npos);
        EXPECT_NE(list.find(note, final_result), std::string::npos) << list.substr(final_result);
        EXPECT_EQ(Count_Of(list, note), 2);
    }
    // The set named as it is: no word.
    Reset_NAD_State();
    testing::internal::CaptureStderr();
    const std::string list = Refreshed_List(Examples[1]);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(list.find("nicht vorhanden"), std::string::npos);
}

} // namespace
