// Kernel calls done with POSIX.
#include "platform/kernel.h"
#include "platform/platform_internal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

static const size_t _MAX_PATH = 260;

// The file is created by mkstemps, so no other process can take the name between choosing
// and creating it. The name is <dir>/<prefix>XXXXXX.tmp; the unique number is ignored (the
// callers pass 0, which asks for a new file).
unsigned GetTempFileNameA(const char *dir, const char *prefix, unsigned unique, char *out) {
    Record_Platform_Call("GetTempFileNameA", "%s, %s, %u", Quote_Platform_Text(dir).c_str(),
                         Quote_Platform_Text(prefix).c_str(), unique);
    if (!out || Take_Platform_Failure("GetTempFileNameA"))
        return 0;
    if (!dir || !*dir) {
        dir = getenv("TMPDIR");
        if (!dir || !*dir)
            dir = "/tmp";
    }
    std::string name = dir;
    if (name.back() != '/')
        name += '/';
    name += prefix ? prefix : "";
    name += "XXXXXX.tmp";
    if (name.size() > _MAX_PATH)
        return 0;
    int fd = mkstemps(name.data(), 4);
    if (fd < 0)
        return 0;
    close(fd);
    memcpy(out, name.c_str(), name.size() + 1);
    return 1;
}

int DeleteFileA(const char *name) {
    Record_Platform_Call("DeleteFileA", "%s", Quote_Platform_Text(name).c_str());
    if (!name || Take_Platform_Failure("DeleteFileA"))
        return 0;
    return unlink(name) == 0;
}

// The path is made absolute against the working directory and normalised by its text alone
// (empty and "." parts dropped, ".." removes the part before it, never above the root);
// links are not followed, so the path need not exist.
char *_fullpath(char *out, const char *path, size_t size) {
    Record_Platform_Call("_fullpath", "%s, %zu", Quote_Platform_Text(path).c_str(), size);
    if (!out || !path)
        return nullptr;
    std::string whole;
    if (path[0] != '/') {
        std::vector<char> cwd(4096);
        if (!getcwd(cwd.data(), cwd.size()))
            return nullptr;
        whole = cwd.data();
        whole += '/';
    }
    whole += path;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= whole.size()) {
        size_t end = whole.find('/', start);
        if (end == std::string::npos)
            end = whole.size();
        std::string part = whole.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string &part : parts)
        result += "/" + part;
    if (result.empty())
        result.push_back('/');
    if (result.size() + 1 > size)
        return nullptr;
    memcpy(out, result.c_str(), result.size() + 1);
    return out;
}

int _access(const char *path, int mode) {
    Record_Platform_Call("_access", "%s, %d", Quote_Platform_Text(path).c_str(), mode);
    if (!path || mode < 0 || mode > 7)
        return -1;
    if (mode & 1) {
        struct stat st;
        if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
            return -1;
    }
    int wanted = (mode & 1 ? X_OK : 0) | (mode & 2 ? W_OK : 0) | (mode & 4 ? R_OK : 0);
    return access(path, wanted ? wanted : F_OK) == 0 ? 0 : -1;
}

// ---- Flushing and running programs ---------------------------------------------------------

extern char **environ;

int _flushall(void) {
    Record_Platform_Name("_flushall");
    fflush(nullptr);
    return 0;
}

static std::string _Vector_Text(const char *const argv[]) {
    if (!argv)
        return "null";
    std::string text = "{";
    for (int i = 0; argv[i]; i++)
        text += (i ? ", " : "") + Quote_Platform_Text(argv[i]);
    return text + "}";
}

// The output file is opened here, not in the child, so a link in its place is refused before
// anything runs; the child gets it as its standard output.
int Run_Program_To_File(const char *path, const char *const argv[], const char *output) {
    Record_Platform_Call("Run_Program_To_File", "%s, %s, %s", Quote_Platform_Text(path).c_str(),
                         _Vector_Text(argv).c_str(), Quote_Platform_Text(output).c_str());
    if (!path)
        return -1;
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode) || access(path, X_OK) != 0)
        return -1;
    const char *const own[] = {path, nullptr};
    if (!argv)
        argv = own;
    int fd = -1;
    if (output) {
        fd = open(output, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0)
            return -1;
    }
    fflush(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, fd, 1);
    pid_t pid;
    int failed = posix_spawn(&pid, path, &actions, nullptr, const_cast<char *const *>(argv),
                             environ);
    posix_spawn_file_actions_destroy(&actions);
    if (fd >= 0)
        close(fd);
    if (failed)
        return -1;
    int status;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127)
        return -1;
    return WEXITSTATUS(status);
}
