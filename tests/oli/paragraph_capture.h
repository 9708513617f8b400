// Test support of the output-list tests: a list stream whose bytes can be read back, a fresh
// temporary directory removed with everything in it, and the comparison with golden files
// (tests/oli/data; STAHL_REGEN_GOLDEN=1 rewrites them instead, see scripts/regen-golden).
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "oli/paragraph.h"
#include "tests/support/test_files.h"

namespace oli_test {

// A temporary list file; Text() gives everything written so far.
struct List_Capture {
    FILE *list = tmpfile();
    ~List_Capture() {
        if (list)
            fclose(list);
    }
    std::string Text() {
        fflush(list);
        long end = ftell(list);
        std::string text((size_t)end, '\0');
        rewind(list);
        size_t got = fread(text.data(), 1, text.size(), list);
        text.resize(got);
        fseek(list, 0, SEEK_END);
        return text;
    }
};

// mkdtemp directory under /tmp, removed with its content.
struct Temp_Dir {
    std::string path;
    Temp_Dir() {
        char name[] = "/tmp/oli_test_XXXXXX";
        if (mkdtemp(name))
            path = name;
    }
    ~Temp_Dir() {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string &name) const { return path + "/" + name; }
};

// Brings the process-wide paragraph writer to a closed block with the default format.
inline void Reset_Paragraph_Writer() {
    Close_Oli_Paragraph(nullptr);
}

using test_files::Expect_Golden;

} // namespace oli_test
