// A built program run as a child process with an argument vector and its own environment,
// its standard output and error into files, and killed when it has not ended within a guard
// time: a test of a run that must end is not left waiting on one that hangs.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern "C" char **environ;

namespace test_files {

// The folder of the running test binary, with its closing '/': the programs are built there.
inline std::string Build_Folder(void) {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "";
    path[n] = 0;
    std::string file(path);
    return file.substr(0, file.rfind('/') + 1);
}

struct Guarded_Run {
    int status = -1;      // exit status, 1000 + the signal that ended it, -1 not started
    bool killed = false;  // still running at the guard time, then killed
    double seconds = 0.0; // from the start to its end (or to the guard)
};

// Runs args[0] with args and the variables (the test's sanitizer settings and PATH added),
// standard output into out and standard error into err (files; "" for none kept: a file of
// the run's own, removed after it). Standard input is an empty file.
inline Guarded_Run Run_Guarded(std::vector<std::string> args, std::vector<std::string> variables,
                               const std::string &out, const std::string &err,
                               double guard_seconds) {
    Guarded_Run run;
    for (char **v = environ; *v; ++v)
        if (strncmp(*v, "ASAN_", 5) == 0 || strncmp(*v, "UBSAN_", 6) == 0 ||
            strncmp(*v, "LSAN_", 5) == 0 || strncmp(*v, "PATH=", 5) == 0)
            variables.push_back(*v);
    std::vector<char *> argv, envp;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string &v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    // The run's own files, removed when it returns.
    struct Own_Files {
        char input[32] = "/tmp/stahl_run_input_XXXXXX";
        char output[32] = "/tmp/stahl_run_output_XXXXXX";
        int input_fd = mkostemp(input, O_CLOEXEC), output_fd = mkostemp(output, O_CLOEXEC);
        ~Own_Files() {
            for (int fd : {input_fd, output_fd})
                if (fd >= 0)
                    close(fd);
            if (input_fd >= 0)
                unlink(input);
            if (output_fd >= 0)
                unlink(output);
        }
    } own;
    if (own.input_fd < 0 || own.output_fd < 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, own.input_fd, 0);
    if (out.empty())
        posix_spawn_file_actions_adddup2(&actions, own.output_fd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    if (err.empty())
        posix_spawn_file_actions_adddup2(&actions, own.output_fd, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return run;
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        run.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (done == pid)
            break;
        if (done < 0)
            return run;
        if (run.seconds > guard_seconds) {
            run.killed = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    return run;
}

} // namespace test_files
