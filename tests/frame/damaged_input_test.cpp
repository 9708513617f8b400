// A damaged input file is refused with the line it is damaged on, or it gives the very list
// the sound file gives: never a different list without a word. Damages of one token, on
// every line of the shipped examples' input files: the token deleted, the token doubled,
// and a whole number replaced by 2^32 plus it (which keeps its low 32 bits, the damage a
// "%d" read does not see).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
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

class Damaged_Input : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("YRD_PRIVAT_DATAPATH", (std::string(STAHL_SOURCE_DIR) + "/data/private").c_str(), 1);
        setenv("EXEC", (std::string(STAHL_SOURCE_DIR) + "/data/exec").c_str(), 1);
        setenv("DATA", (std::string(STAHL_SOURCE_DIR) + "/data").c_str(), 1);
        setenv("DRAM", directory.Path().c_str(), 1);
        Refresh_Mode = 1;
    }
    void TearDown() override {
        for (const char *name : {"YRD_PRIVAT_DATAPATH", "EXEC", "DATA", "DRAM"})
            unsetenv(name);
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
    int refused = 0, unchanged = 0;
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
            } else {
                ++unchanged;
                EXPECT_TRUE(list == sound) << where;
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(unchanged + refused, 1000);
}

} // namespace
