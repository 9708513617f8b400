// Small file helpers shared by the tests: a temporary directory removed with
// its content, memory streams over a text, and whole-file read and write.
#pragma once

#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace test_files {

// Removes path with everything in it (links are removed, not followed); nothing when
// it does not exist.
inline void Remove_Tree(const std::string &path) {
    nftw(
        path.c_str(),
        [](const char *entry, const struct stat *, int, struct FTW *) {
            remove(entry);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

// Makes the directory and every missing one above it (as mkdir -p); true when it
// exists afterwards.
inline bool Make_Directories(const std::string &path) {
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        mkdir(path.substr(0, at).c_str(), 0777);
    mkdir(path.c_str(), 0777);
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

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
            Remove_Tree(path_);
    }
    Temp_Directory(const Temp_Directory &) = delete;
    Temp_Directory &operator=(const Temp_Directory &) = delete;

    const std::string &Path() const { return path_; }
    std::string File(const std::string &name) const { return path_ + "/" + name; }

  private:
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

// The environment of a run on the shipped data: the catalogue, program and annex folders of
// the source tree, DRAM (and, with temp, TEMP) in folder. Clear_Shipped_Environment takes the
// same names away again.
inline void Set_Shipped_Environment(const std::string &folder, bool temp = false) {
    const std::string top = STAHL_SOURCE_DIR;
    setenv("YRD_PRIVAT_DATAPATH", (top + "/data/private").c_str(), 1);
    setenv("EXEC", (top + "/data/exec").c_str(), 1);
    setenv("DATA", (top + "/data").c_str(), 1);
    setenv("DRAM", folder.c_str(), 1);
    if (temp)
        setenv("TEMP", folder.c_str(), 1);
}
inline void Clear_Shipped_Environment(bool temp = false) {
    for (const char *name : {"YRD_PRIVAT_DATAPATH", "EXEC", "DATA", "DRAM"})
        unsetenv(name);
    if (temp)
        unsetenv("TEMP");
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
