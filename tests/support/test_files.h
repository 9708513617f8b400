// Small file helpers shared by the tests: a temporary directory removed with
// its content, memory streams over a text, and whole-file read and write.
#pragma once

#include <ftw.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace test_files {

// A fresh directory under /tmp; removed with everything in it on destruction.
class Temp_Directory {
  public:
    Temp_Directory() {
        char pattern[] = "/tmp/stahl_test_XXXXXX";
        if (mkdtemp(pattern))
            path_ = pattern;
    }
    ~Temp_Directory() {
        if (!path_.empty())
            nftw(path_.c_str(), Remove_Entry, 16, FTW_DEPTH | FTW_PHYS);
    }
    Temp_Directory(const Temp_Directory &) = delete;
    Temp_Directory &operator=(const Temp_Directory &) = delete;

    const std::string &Path() const { return path_; }
    std::string File(const std::string &name) const { return path_ + "/" + name; }

  private:
    static int Remove_Entry(const char *path, const struct stat *, int, struct FTW *) {
        remove(path);
        return 0;
    }
    std::string path_;
};

// A read stream over a copy of the text; closed on destruction.
struct Text_Stream {
    explicit Text_Stream(const std::string &content) : text(content) {
        file = fmemopen(text.data(), text.size(), "r");
    }
    ~Text_Stream() {
        if (file)
            fclose(file);
    }
    Text_Stream(const Text_Stream &) = delete;
    Text_Stream &operator=(const Text_Stream &) = delete;

    // What the reader left in the stream.
    std::string Rest() {
        std::string rest;
        int c;
        while ((c = fgetc(file)) != EOF)
            rest += (char)c;
        return rest;
    }
    std::string text;
    FILE *file;
};

// Everything a writer puts into a memory stream.
template <typename Fn> std::string Written(Fn write) {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *file = open_memstream(&buffer, &size);
    write(file);
    fclose(file);
    std::string text(buffer, size);
    free(buffer);
    return text;
}

inline void Write_File(const std::string &name, const std::string &text) {
    FILE *file = fopen(name.c_str(), "wb");
    ASSERT_NE(file, nullptr) << name;
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
}

inline std::string Read_File(const std::string &name) {
    std::string text;
    if (FILE *file = fopen(name.c_str(), "rb")) {
        int c;
        while ((c = fgetc(file)) != EOF)
            text += (char)c;
        fclose(file);
    }
    return text;
}

// Compares text byte for byte with the golden file of that name in the test
// binary's data folder and names the first line that differs; with
// STAHL_REGEN_GOLDEN=1 the golden file is written instead (read every diff
// before committing it).
inline void Expect_Golden(const std::string &name, const std::string &actual) {
    std::string path = std::string(STAHL_TEST_DATA) + "/" + name;
    const char *regen = getenv("STAHL_REGEN_GOLDEN");
    if (regen && std::string(regen) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good()) << "missing golden file " << path;
    std::stringstream golden;
    golden << file.rdbuf();
    std::string expected = golden.str();
    if (expected == actual)
        return;
    std::istringstream a(actual), e(expected);
    std::string la, le;
    for (int line = 1;; line++) {
        bool ga = (bool)std::getline(a, la);
        bool ge = (bool)std::getline(e, le);
        if (!ga && !ge)
            break;
        if (la != le || ga != ge) {
            ADD_FAILURE() << name << " differs at line " << line << ":\n  expected: " << le
                          << "\n  actual:   " << la;
            return;
        }
    }
    ADD_FAILURE() << name << " differs (line ends or trailing bytes)";
}

}  // namespace test_files
