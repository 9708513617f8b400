// A small file system of the test's own: a tmpfs mounted over a folder in a child process's
// own user and mount namespaces (nobody else sees it, and it goes with the child), for the
// faults only a real file system shows: a full disk, a read-only file system.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace test_files {

enum { PRIVATE_MOUNT_UNAVAILABLE = 77 };

inline bool Write_Proc_File(const char *path, const std::string &text) {
    int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool written = write(fd, text.data(), text.size()) == (ssize_t)text.size();
    close(fd);
    return written;
}

// Runs body in a child with a tmpfs of the mount options (say "size=64k") over the existing
// folder mount_point; body's result (0 to 76) is the child's exit status, which this returns.
// PRIVATE_MOUNT_UNAVAILABLE when the machine allows no such mount (the caller skips), -1
// when the child did not end by itself. The body runs in a forked copy of the test: it
// reports through its result only, and ends without returning into the test.
inline int Run_With_Private_Tmpfs(const std::string &mount_point, const char *options,
                                  const std::function<int()> &body) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    pid_t child = fork();
    if (child < 0)
        return PRIVATE_MOUNT_UNAVAILABLE;
    if (child == 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !Write_Proc_File("/proc/self/setgroups", "deny") ||
            !Write_Proc_File("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !Write_Proc_File("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("none", mount_point.c_str(), "tmpfs", 0, options) != 0)
            _exit(PRIVATE_MOUNT_UNAVAILABLE);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Makes the private tmpfs read-only (from inside the body); true when done.
inline bool Remount_Read_Only(const std::string &mount_point) {
    return mount(nullptr, mount_point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace test_files
