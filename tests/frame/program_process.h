// The program itself run as a process on a copy of the column-joint example: the built
// program copied into a folder of its own (its modules beside it only when a test copies
// them, whole or cut short), the position in another, the environment's folders as the
// example runs have them.
#pragma once

#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

extern "C" char **environ;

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

// The folder of the test binary, where the program and its modules are built.
inline std::string Build_Folder(void) {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "";
    path[n] = 0;
    std::string file(path);
    return file.substr(0, file.rfind('/') + 1);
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
        std::string bytes = test_files::Read_File(Build_Folder() + name);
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
        // The sanitizers' settings of the test run reach the program too.
        for (char **v = environ; *v; ++v)
            if (strncmp(*v, "ASAN_", 5) == 0 || strncmp(*v, "UBSAN_", 6) == 0 ||
                strncmp(*v, "LSAN_", 5) == 0 || strncmp(*v, "PATH=", 5) == 0)
                env.push_back(*v);
        std::vector<char *> argv, envp;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string &v : env)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, directory.File("stdout.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, directory.File("stderr.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid;
        int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (started != 0)
            return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    }
    std::string Stderr() const { return test_files::Read_File(directory.File("stderr.txt")); }
    bool Exists(const std::string &path) const { return access(path.c_str(), F_OK) == 0; }

    test_files::Temp_Directory directory;
    std::string bin, work;
};

} // namespace program_process
