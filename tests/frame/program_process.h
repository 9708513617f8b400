// The program itself run as a process on a copy of the column-joint example: the built
// program copied into a folder of its own (its modules beside it only when a test copies
// them, whole or cut short), the position in another, the environment's folders as the
// example runs have them.
#pragma once

#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/guarded_run.h"
#include "tests/support/test_files.h"

namespace program_process {

// The end of the segments' bytes in a module's file (its program headers read); behind it
// lie the debug information, where the build keeps it, and the section headers.
inline size_t Segments_End(const std::string &bytes) {
    ElfW(Ehdr) header;
    if (bytes.size() < sizeof header)
        return 0;
    memcpy(&header, bytes.data(), sizeof header);
    size_t end = 0;
    for (int i = 0; i < header.e_phnum; i++) {
        ElfW(Phdr) p;
        if (header.e_phoff + (i + 1) * sizeof p > bytes.size())
            return 0;
        memcpy(&p, bytes.data() + header.e_phoff + i * sizeof p, sizeof p);
        end = std::max(end, (size_t)(p.p_offset + p.p_filesz));
    }
    return end;
}

class Program_Process : public ::testing::Test {
  protected:
    void SetUp() override {
        bin = directory.File("bin");
        work = directory.File("work");
        for (const std::string &folder :
             {bin, work, directory.File("dram"), directory.File("temp")})
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        Copy("stahl_ec3", 0);
        ASSERT_EQ(chmod((bin + "/stahl_ec3").c_str(), 0755), 0);
        const std::string example = std::string(STAHL_SOURCE_DIR) + "/examples/ih-column-joint/";
        for (const char *suffix : {"_01.INP", "_01.TXT"})
            test_files::Write_File(work + "/POS1" + suffix,
                                   test_files::Read_File(example + "POS1" + suffix));
    }
    // The built file copied into the program's folder; when cut, only the first half of its
    // segments' bytes, wherever its build puts the debug information and section headers.
    void Copy(const std::string &name, bool cut) {
        std::string bytes = test_files::Read_File(test_files::Build_Folder() + name);
        ASSERT_GT(bytes.size(), 1000u) << name;
        const size_t segments_end = Segments_End(bytes);
        ASSERT_GT(segments_end, 1000u) << name;
        test_files::Write_File(bin + "/" + name,
                               cut ? bytes.substr(0, segments_end / 2) : bytes);
    }
    // Runs the copied program on the position with the environment's folders and the given
    // variables; the exit status, or 1000 + the signal that ended it.
    int Run(const std::vector<std::string> &arguments, const std::vector<std::string> &variables) {
        std::vector<std::string> args = {bin + "/stahl_ec3", work + "/POS1", "0", "1", "1"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        const std::string source = STAHL_SOURCE_DIR;
        std::vector<std::string> env = {"EXEC=" + source + "/data/exec",
                                        "DATA=" + source + "/data",
                                        "YRD_PRIVAT_DATAPATH=" + source + "/data/private",
                                        "DRAM=" + directory.File("dram"),
                                        "TEMP=" + directory.File("temp"),
                                        "YRD_MESSAGE_LOG=" + directory.File("log.txt")};
        env.insert(env.end(), variables.begin(), variables.end());
        // A generous guard: these runs end in a second or two; one that hangs fails the test
        // instead of stopping the suite.
        return test_files::Run_Guarded(args, env, directory.File("stdout.txt"),
                                       directory.File("stderr.txt"), 300.0)
            .status;
    }
    std::string Stderr() const { return test_files::Read_File(directory.File("stderr.txt")); }
    bool Exists(const std::string &path) const { return access(path.c_str(), F_OK) == 0; }

    test_files::Temp_Directory directory;
    std::string bin, work;
};

} // namespace program_process
