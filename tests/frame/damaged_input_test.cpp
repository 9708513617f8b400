// A damaged input file is refused with the line it is damaged on, or it gives the very list
// the sound file gives, or (a damaged annex section, which falls back to the same set) that
// list with the loss said in red: never a different list without a word. Damages of one token, on
// every line of the shipped examples' input files: the token deleted, the token doubled,
// and a whole number replaced by 2^32 plus it (which keeps its low 32 bits, the damage a
// "%d" read does not see).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "base/run_mode.h"
#include "frame/program.h"
#include "tests/support/test_files.h"

namespace {

// The remarks are one field over several lines, counted by their length: a damage inside
// them shows only where they end, and the refusal names where they begin.
struct Example {
    const char *folder, *stem;
    int remarks_first, remarks_last; // lines; 0 without remarks
};
const Example Examples[] = {{"ih-column-joint", "POS1", 0, 0},
                            {"beam-splice", "POS2", 56, 60},
                            {"ih-resistances", "POS3", 0, 0}};

std::string Shipped(const Example &e, const char *suffix) {
    return std::string(STAHL_SOURCE_DIR) + "/examples/" + e.folder + "/" + e.stem + suffix;
}

// One damaged copy of an input file: what was done, on which line (from 1), the text.
struct Damage {
    std::string what;
    int line;
    std::string text;
};

bool Is_Whole_Number(const std::string &word) {
    size_t digits = word[0] == '-' || word[0] == '+' ? 1 : 0;
    return digits < word.size() &&
           word.find_first_not_of("0123456789", digits) == std::string::npos;
}

// Every damage of one token of every line. A token is a run of characters other than blank
// and line feed; the blanks around a deleted one stay.
std::vector<Damage> Damages_Of(const std::string &input) {
    std::vector<Damage> damages;
    int line = 1;
    for (size_t at = 0; at < input.size();) {
        if (input[at] == '\n') {
            ++line, ++at;
            continue;
        }
        if (input[at] == ' ') {
            ++at;
            continue;
        }
        const size_t end = input.find_first_of(" \n", at);
        const size_t length = (end == std::string::npos ? input.size() : end) - at;
        const std::string token = input.substr(at, length);
        const std::string before = input.substr(0, at), after = input.substr(at + length);
        const std::string shown = token.substr(0, 20);
        damages.push_back({"\"" + shown + "\" deleted", line, before + after});
        damages.push_back(
            {"\"" + shown + "\" doubled", line, before + token + " " + token + after});
        if (Is_Whole_Number(token)) {
            const long long value = std::stoll(token);
            const std::string beyond =
                std::to_string((value < 0 ? -4294967296LL : 4294967296LL) + value);
            damages.push_back({"\"" + token + "\" as " + beyond, line, before + beyond + after});
        }
        at += length;
    }
    return damages;
}

// Whether the text names the line: "line <n>" with no digit after it.
bool Names_Line(const std::string &text, int line) {
    const std::string name = "line " + std::to_string(line);
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const size_t after = at + name.size();
        if (after == text.size() || !isdigit((unsigned char)text[after]))
            return true;
    }
    return false;
}

// The list without the red lines that say the input file names no annex set.
std::string Without_Annex_Notes(const std::string &list) {
    std::string kept;
    for (size_t at = 0; at < list.size();) {
        size_t end = list.find('\n', at);
        end = end == std::string::npos ? list.size() : end + 1;
        const std::string line = list.substr(at, end - at);
        if (line.find("Die Eingabedatei nennt keinen NA") == std::string::npos)
            kept += line;
        at = end;
    }
    return kept;
}

class Damaged_Input : public ::testing::Test {
  protected:
    void SetUp() override {
        test_files::Set_Shipped_Environment(directory.Path());
        Refresh_Mode = 1;
    }
    void TearDown() override {
        test_files::Clear_Shipped_Environment();
        Refresh_Mode = 0;
    }
    // The list a refresh writes from the input (empty when it writes none) and what it says
    // on standard error.
    std::string Refresh(const Example &example, const std::string &input, std::string *err) {
        const std::string stem = directory.File(example.stem);
        test_files::Write_File(stem + "_01.TXT",
                               test_files::Read_File(Shipped(example, "_01.TXT")));
        test_files::Write_File(stem + "_01.INP", input);
        remove((stem + "_01.OLI").c_str());
        std::vector<const char *> argv = {"stahl_ec3", stem.c_str(), "0",    "1",
                                          "1",         "-refresh",   nullptr};
        testing::internal::CaptureStderr();
        Run_Stahl_Ec3(6, argv.data());
        *err = testing::internal::GetCapturedStderr();
        return test_files::Read_File(stem + "_01.OLI");
    }
    test_files::Temp_Directory directory;
};

TEST_F(Damaged_Input, OneDamagedTokenIsRefusedAtItsLineOrChangesNothing) {
    int refused = 0, unchanged = 0, said = 0;
    for (const Example &example : Examples) {
        const std::string shipped = test_files::Read_File(Shipped(example, "_01.INP"));
        ASSERT_FALSE(shipped.empty()) << example.folder;
        std::string err;
        const std::string sound = Refresh(example, shipped, &err);
        ASSERT_FALSE(sound.empty()) << example.folder << ": " << err;
        for (const Damage &d : Damages_Of(shipped)) {
            const std::string list = Refresh(example, d.text, &err);
            const std::string where = std::string(example.folder) + " line " +
                                      std::to_string(d.line) + ", " + d.what + ": " + err;
            if (list.empty()) {
                ++refused;
                EXPECT_NE(err.find("cannot read the input file"), std::string::npos) << where;
                const bool in_remarks =
                    d.line >= example.remarks_first && d.line <= example.remarks_last;
                EXPECT_TRUE(Names_Line(err, in_remarks ? example.remarks_first : d.line)) << where;
            } else if (err.find("national annex of the input file not named") == 0) {
                ++said;
                EXPECT_TRUE(Without_Annex_Notes(list) == sound) << where;
                EXPECT_NE(list.find("NA: Deutschland\n ╬{C 1 230 0 0}Die Eingabedatei nennt "
                                    "keinen NA: "),
                          std::string::npos)
                    << where;
            } else {
                ++unchanged;
                EXPECT_TRUE(list == sound) << where;
            }
        }
    }
    // The section's keyword and its name, deleted.
    EXPECT_EQ(said, 2 * (int)std::size(Examples));
    EXPECT_GT(refused, 0);
    EXPECT_GT(unchanged + refused, 1000);
}

// The line (from 1) on which text's first occurrence of what stands.
int Line_Of(const std::string &text, const std::string &what) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return 1 + (int)std::count(text.begin(), text.begin() + (at == std::string::npos ? 0 : at),
                               '\n');
}

// Values the readers cannot take, each refused at its line with why: a name longer than its
// field says so and names the limit (it was told as missing); a force or moment beyond what the
// checks carry (1e300 printed "inf" and "nan" in the list) is refused with its bounds, 10^12 N
// and 10^15 Nmm, while a value at the bound is read.
TEST_F(Damaged_Input, ValuesBeyondTheirFieldsAreRefusedAtTheirLines) {
    const Example &column = Examples[0];
    const std::string shipped = test_files::Read_File(Shipped(column, "_01.INP"));
    const std::string load_name = "LK~1~Eigengewicht~+~Schnee~~~~~~~~~~~~~~";
    const std::string profile_name = "HE300B~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
    const std::string material_name = " ~~~~~~~~~~~~~~~~~~~~~~~~~\n";
    const std::string values = " 0.000000 -85400000.000000 71200.000000 -12000.000000";
    struct Case {
        const char *what;
        std::string from, to, why; // why: on the line of to
    } cases[] = {
        {"a load name of 48 characters", load_name, load_name + "12345678",
         "load name is too long (more than 47 characters)"},
        {"a profile name of 40 characters", profile_name, profile_name + "X",
         "profile name is too long (more than 39 characters)"},
        {"a material name of 26 characters", material_name, " ~~~~~~~~~~~~~~~~~~~~~~~~~~\n",
         "material name is too long (more than 25 characters)"},
        {"a beam profile of the entry of 40 characters", "IPE300~", "IPE300~~",
         "beam profile of the entry is too long (more than 39 characters)"},
        {"a moment of 1e300", values, " 0.000000 1e300 71200.000000 -12000.000000",
         "M of beam 1 1e300 is not a number from -1e+15 to 1e+15"},
        {"a shear force of -2e12", values, " 0.000000 -85400000.000000 -2e12 -12000.000000",
         "V of beam 1 -2e12 is not a number from -1e+12 to 1e+12"},
        {"an axial force of 1e300 at beam 2", values,
         " 0.000000 -85400000.000000 71200.000000 1e300",
         "N of beam 2 1e300 is not a number from -1e+12 to 1e+12"},
    };
    for (const Case &c : cases) {
        std::string input = shipped;
        const size_t at = input.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        input.replace(at, c.from.size(), c.to);
        std::string err;
        EXPECT_EQ(Refresh(column, input, &err), "") << c.what;
        const std::string line = "line " + std::to_string(Line_Of(input, c.to));
        EXPECT_NE(err.find(": " + line + ": " + c.why + "; no output list written"),
                  std::string::npos)
            << c.what << ": " << err;
    }
    // The bounds themselves are read, and the checks carry them: no "inf" or "nan" in the list.
    std::string input = shipped;
    input.replace(input.find(values), values.size(),
                  " 0.000000 -1000000000000000.000000 1000000000000.000000 -1000000000000");
    std::string err;
    const std::string list = Refresh(column, input, &err);
    ASSERT_FALSE(list.empty()) << err;
    for (const char *word : {" inf", " nan", "-inf", "-nan", "=inf", "=nan"})
        EXPECT_EQ(list.find(word), std::string::npos) << word;
}

// A position of the default connection (version -1) takes entry 433 from the catalogue. With
// the catalogue damaged (one number of another entry, before 433 or behind it, or an id given
// twice) or without entry 433, the refresh wrote a list of an empty connection (every plate
// 0 mm) without a word: now it writes none and says why in one line, with the catalogue's
// reason.
TEST_F(Damaged_Input, DefaultConnectionWithoutItsCatalogueEntryIsRefused) {
    const std::string private_data = directory.File("private");
    ASSERT_TRUE(test_files::Make_Directories(private_data));
    const std::string catalogue =
        test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/data/private/EC3_TypV.dat");
    const std::string entry_2 = "2 IPE160 IH1.1 M20  20 130 190";
    const std::string entry_433 = "\n433 IPE300 IH3.1 M20";
    const std::string entry_99 = "\n99 IPEV500 IH3.1 M30  30 210 629";
    const std::string entry_12 = "\n12 IPE300 IH3.1 M24";
    ASSERT_NE(catalogue.find(entry_2), std::string::npos);
    ASSERT_LT(catalogue.find(entry_433), catalogue.find(entry_99));
    ASSERT_LT(catalogue.find(entry_433), catalogue.find(entry_12));
    struct Case {
        const char *what;
        std::string from, to, why;
    } cases[] = {
        {"a damaged number", entry_2, "2 IPE160 IH1.1 M20  20 13x0 190",
         "the default connection, entry 433 of the catalogue, cannot be taken: the catalogue "
         "cannot be read (line 3"},
        {"a damaged number behind entry 433", entry_99, "\n99 IPEV500 IH3.1 M30  30 210 62x9",
         "the default connection, entry 433 of the catalogue, cannot be taken: the catalogue "
         "cannot be read (line 101, h_p: \"62x9\" is not a finite number); no output list "
         "written"},
        {"entry 12 given id 9, behind entry 433", entry_12, "\n9 IPE300 IH3.1 M24",
         "the default connection, entry 433 of the catalogue, cannot be taken: the catalogue "
         "cannot be read (line 14, id: \"9\" is the id of line 10 already); no output list "
         "written"},
        {"no entry 433", entry_433, "\n434 IPE300 IH3.1 M20",
         "the default connection, entry 433 of the catalogue, cannot be taken: the catalogue "
         "holds no entry 433; no output list written"},
    };
    setenv("YRD_PRIVAT_DATAPATH", private_data.c_str(), 1);
    for (const Case &c : cases) {
        std::string damaged = catalogue;
        damaged.replace(damaged.find(c.from), c.from.size(), c.to);
        test_files::Write_File(private_data + "/EC3_TypV.dat", damaged);
        std::string err;
        EXPECT_EQ(Refresh(Examples[2], " -1\n", &err), "") << c.what;
        EXPECT_NE(err.find("cannot read the input file"), std::string::npos) << c.what << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    // The sound catalogue gives the connection.
    test_files::Write_File(private_data + "/EC3_TypV.dat", catalogue);
    std::string err;
    EXPECT_NE(Refresh(Examples[2], " -1\n", &err).find("433: ╬tTrägerprofil IPE300"),
              std::string::npos)
        << err;
}

} // namespace
