// Test support of the profile tests: a DATA and an EXEC folder of their own with small
// PROFIL and catalogue files built byte by byte, an installable profile-manager program,
// every profile module reset before and after each test, and the text lines of an
// output list.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "oli/paragraph.h"
#include "profile/profile_catalogue.h"
#include "tests/oli/paragraph_capture.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace profile_test {

inline void Append_Float(std::string *bytes, float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i)
        bytes->push_back((char)(bits >> (8 * i) & 0xFF));
}

// One PROFIL record: the name blank-padded to 16 bytes, 35 floats, four code bytes.
inline std::string Profil_Record(const std::string &name, const std::vector<float> &values = {},
                                 const std::string &code = "   D") {
    std::string bytes = name.substr(0, 16);
    bytes.resize(16, ' ');
    for (int k = 0; k < 35; ++k)
        Append_Float(&bytes, k < (int)values.size() ? values[k] : 0.0f);
    bytes += code.substr(0, 4);
    bytes.resize(160, ' ');
    return bytes;
}

// One catalogue record; the names are stored rotated left by the rotation count.
inline std::string Catalogue_Record(int family_code, int rotation, const std::string &primary,
                                    const std::string &alternative,
                                    const std::vector<float> &values = {}, int series = 0,
                                    int l1 = -1, int l2 = -1) {
    std::string bytes;
    bytes.push_back((char)(family_code << 4 | rotation));
    bytes.push_back((char)(l1 >= 0 ? l1 : (int)primary.size()));
    bytes.push_back((char)(l2 >= 0 ? l2 : (int)alternative.size()));
    bytes.push_back((char)series);
    bytes.push_back(0);
    std::string names = primary + alternative;
    names.resize(39, '\0');
    for (char c : names) {
        unsigned char b = (unsigned char)c;
        int n = rotation % 8;
        bytes.push_back((char)(n ? (b << n | b >> (8 - n)) & 0xFF : b));
    }
    for (int k = 0; k < 39; ++k)
        Append_Float(&bytes, k < (int)values.size() ? values[k] : 0.0f);
    return bytes;
}

// The text lines of the paragraph blocks (each written behind one blank).
inline std::string Text_Lines(const std::string &list) {
    std::string text;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos)
            end = list.size();
        if (list[start] == ' ')
            text += list.substr(start + 1, end - start - 1) + "\n";
        start = end + 1;
    }
    return text;
}

// DATA and EXEC point at fresh folders; profile modules start as in a fresh process.
class Profile_Data_Test : public ::testing::Test {
  protected:
    void SetUp() override { test_files::Reset_Profile_Modules(); }
    void TearDown() override { test_files::Reset_Profile_Modules(); }

    void Write_Data(const std::string &name, const std::string &bytes) {
        test_files::Write_File(data.File(name), bytes);
    }
    // The profile manager's program in EXEC, so that the catalogue road is taken.
    void Install_Manager() {
        std::string path = exec.File(Profile_Manager_Program);
        test_files::Write_File(path, "#!/bin/sh\n");
        chmod(path.c_str(), 0755);
    }

    test_files::Temp_Directory data;
    test_files::Temp_Directory exec;
    test_files::Environment_Variable data_variable{"DATA", data.Path()};
    test_files::Environment_Variable exec_variable{"EXEC", exec.Path()};
};

} // namespace profile_test
