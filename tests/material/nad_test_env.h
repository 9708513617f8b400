// Test support of the national-annex tests: a fresh environment of directories
// (EXEC, DATA, DRAM) under a temporary directory, files written into it, and the
// module's state back at program start before and after each test.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/run_mode.h"
#include "material/nad_record.h"
#include "tests/support/test_files.h"

// The whole content of a file, or "<missing>".
inline std::string Read_Whole_File(const std::string &path) {
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return "<missing>";
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    fclose(f);
    return text;
}

class Nad_Environment : public ::testing::Test {
  protected:
    std::string root;
    std::string saved[3];
    bool had[3] = {false, false, false};
    static constexpr const char *Names[3] = {"EXEC", "DATA", "DRAM"};

    void SetUp() override {
        char tmpl[] = "/tmp/nad_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        for (int i = 0; i < 3; i++) {
            if (const char *v = getenv(Names[i])) {
                had[i] = true;
                saved[i] = v;
            }
            std::string dir = root + "/" + Names[i];
            Make_Directory(dir);
            setenv(Names[i], dir.c_str(), 1);
        }
        Make_Directory(root + "/DATA/NAD");
        Reset_NAD_State();
        Refresh_Mode = 0;
    }

    void TearDown() override {
        Reset_NAD_State();
        Refresh_Mode = 0;
        test_files::Remove_Tree(root);
        for (int i = 0; i < 3; i++) {
            if (had[i])
                setenv(Names[i], saved[i].c_str(), 1);
            else
                unsetenv(Names[i]);
        }
    }

    static void Make_Directory(const std::string &path) {
        ASSERT_TRUE(test_files::Make_Directories(path)) << path;
    }

    // Writes text (UTF-8 source literals arrive as code page 850) to root/relative.
    void Write_File(const std::string &relative, const std::string &text) {
        std::string path = root + "/" + relative;
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr) << path;
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
    }

    std::string Read_File(const std::string &relative) { return Read_Path(root + "/" + relative); }

    static std::string Read_Path(const std::string &path) { return Read_Whole_File(path); }

    // Copies the shipped annex files into this environment's DATA/NAD.
    void Install_Shipped_Sets() {
        for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
            Write_File(std::string("DATA/NAD/") + name,
                       Read_Path(std::string(STAHL_SOURCE_DIR) + "/data/NAD/" + name));
    }

    // A user set file DRAM/NADS/<n>.NAD with the given header: the shipped recommended set
    // with its own EN 1993 section (gamma_M0 1.05, gamma_M1 1.15, gamma_M2 1.3).
    void Write_User_Set(int n, int number, const std::string &name, int variant = 0) {
        Make_Directory(root + "/DRAM/NADS");
        Write_File("DRAM/NADS/" + std::to_string(n) + ".NAD",
                   Whole_Set(" " + std::to_string(number) + " \xAE" + name + "\xAF " +
                                 std::to_string(variant),
                             " EC3-1 Parameter\n 4 1.05 1.15 1.3 1.0 1.0 1.25 0 1.0\n 0.4 0.75 0 "
                             "1.0 1 1.0\n EC3-8 Parameter\n 4 1.25 1.0 1.0 1.0 1.1 1.1\n 3 1.2\n "
                             "1.0 1.15 1.15 1.35\n 1.0\n"));
    }

    // The shipped recommended set with the header line and the content of its "#EC3"
    // section replaced.
    static std::string Whole_Set(const std::string &header, const std::string &ec3) {
        std::string set = Read_Path(std::string(STAHL_SOURCE_DIR) + "/data/NAD/Standard.NAD");
        const size_t head = set.find('\n', set.find('\n') + 1) + 1;
        set.replace(head, set.find('\n', head) - head, header);
        const size_t from = set.find("#EC3\n") + 5, to = set.find("\n\n\n#EC5");
        set.replace(from, to - from, ec3);
        return set;
    }
};

// Reads a text through a temporary stream.
inline FILE *Stream_Of(const std::string &text) {
    FILE *f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    return f;
}

// The whole content a writer produced into a temporary stream.
inline std::string Text_Of(FILE *f) {
    std::string text;
    rewind(f);
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    return text;
}

// A list file whose text can be read back.
struct List_File {
    FILE *f = tmpfile();
    ~List_File() { fclose(f); }
    std::string Text() {
        fflush(f);
        return Text_Of(f);
    }
};
