// Environment services: environment variables, the current object, the stdio table, file
// copy and removal, directory search, processes and sleeping.
//
// The current object (the component the environment opened the program for) is described
// by YRD_ environment variables (table in docs/platform.md). Processes are started with
// posix_spawn and an argument vector, so no argument ever passes through a shell.
#include "platform/platform_internal.h"
#include "platform/presenter.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

const void *YRD_STDIO_FCT = nullptr;

const char *YRDGetEnv(const char *name) {
    const char *value = name ? getenv(name) : nullptr;
    Record_Platform_Call("YRDGetEnv", "%s", Quote_Platform_Text(name).c_str());
    return value;
}

// A YRD_ variable that is set and not empty, else nullptr.
static const char *_Env_Text(const char *variable) {
    const char *value = getenv(variable);
    return value && *value ? value : nullptr;
}

const char *CurOb_Privat_Datapath(void) {
    Record_Platform_Name("CurOb_Privat_Datapath");
    return _Env_Text("YRD_PRIVAT_DATAPATH");
}

// An unset, empty or non-numeric value counts as 0.
int CurOb_Application_Number(void) {
    Record_Platform_Name("CurOb_Application_Number");
    const char *value = _Env_Text("YRD_APPLICATION_NUMBER");
    return value ? atoi(value) : 0;
}

const char *CurOb_Basicname(void) {
    Record_Platform_Name("CurOb_Basicname");
    return _Env_Text("YRD_BASICNAME");
}

const char *CurOb_Filername(void) {
    Record_Platform_Name("CurOb_Filername");
    return _Env_Text("YRD_FILERNAME");
}

const char *CurOb_Suffixname(void) {
    Record_Platform_Name("CurOb_Suffixname");
    return _Env_Text("YRD_SUFFIXNAME");
}

const char *CurOb_Programname(void) {
    Record_Platform_Name("CurOb_Programname");
    return _Env_Text("YRD_PROGRAMNAME");
}

const char *CurOb_Programstring(void) {
    Record_Platform_Name("CurOb_Programstring");
    return _Env_Text("YRD_PROGRAMSTRING");
}

const char *CurOb_Versionstring(void) {
    Record_Platform_Name("CurOb_Versionstring");
    return _Env_Text("YRD_VERSIONSTRING");
}

int CurOb_Object_Id(void) {
    Record_Platform_Name("CurOb_Object_Id");
    const char *value = _Env_Text("YRD_OBJECT_ID");
    return value ? atoi(value) : 0;
}

// The settings of the user live in YRD_USER_<key>. A value that does not fit the buffer
// is not cut: the setting counts as missing.
int YRDGetUserString(const char *key, char *buf, int size) {
    Record_Platform_Call("YRDGetUserString", "%s, %d", Quote_Platform_Text(key).c_str(), size);
    if (!buf || size < 1)
        return 0;
    buf[0] = 0;
    if (!key || !*key)
        return 0;
    std::string variable = std::string("YRD_USER_") + key;
    const char *value = getenv(variable.c_str());
    if (!value || strlen(value) >= (size_t)size)
        return 0;
    memcpy(buf, value, strlen(value) + 1);
    return 1;
}

void YRDSetFrameTitle(const char *title) {
    Record_Platform_Call("YRDSetFrameTitle", "%s", Quote_Platform_Text(title).c_str());
    if (Active_Window_Presenter() && title)
        Active_Window_Presenter()->set_title(title);
}

int YRDSetStdioFctPtr(const void *table) {
    Record_Platform_Call("YRDSetStdioFctPtr", "%s", table ? "table" : "null");
    YRD_STDIO_FCT = table;
    return 1;
}

// The copy goes into a fresh file beside the target that replaces the target only when
// complete, so a failed copy never leaves a half-written target behind. The copy keeps
// the permission bits of the source.
int YRDCopyFile(const char *from, const char *to, int flag) {
    Record_Platform_Call("YRDCopyFile", "%s, %s, %d", Quote_Platform_Text(from).c_str(),
                         Quote_Platform_Text(to).c_str(), flag);
    if (!from || !to || Take_Platform_Failure("YRDCopyFile"))
        return 0;
    int in = open(from, O_RDONLY);
    if (in < 0)
        return 0;
    struct stat info;
    if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(in);
        return 0;
    }
    std::string temp = std::string(to) + ".XXXXXX";
    int out = mkstemp(temp.data());
    if (out < 0) {
        close(in);
        return 0;
    }
    int ok = fchmod(out, info.st_mode & 0777) == 0;
    char buffer[65536];
    while (ok) {
        ssize_t got = read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < got;) {
            ssize_t put = write(out, buffer + done, (size_t)(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            ok = put > 0;
            done += put > 0 ? put : 0;
        }
    }
    close(in);
    ok = close(out) == 0 && ok;
    if (ok)
        ok = rename(temp.c_str(), to) == 0;
    if (!ok)
        unlink(temp.c_str());
    return ok;
}

int YRDRemoveFile(const char *name) {
    Record_Platform_Call("YRDRemoveFile", "%s", Quote_Platform_Text(name).c_str());
    if (!name || Take_Platform_Failure("YRDRemoveFile"))
        return 0;
    return unlink(name) == 0;
}

// Directory search. The first call reads every match of the directory at once and sorts
// the names (case-insensitively, as the environment lists them), so the order does not
// depend on the file system.

struct _Find_State {
    std::vector<std::string> names;
    size_t next;
};

static int _Lower(int c) {
    return tolower((unsigned char)c);
}

// Match of name against a glob with * and ?, ignoring case.
static int _Glob_Match(const char *glob, const char *name) {
    const char *star = nullptr, *resume = nullptr;
    while (*name) {
        if (*glob == '*') {
            star = glob++;
            resume = name;
        } else if (*glob == '?' || (*glob && _Lower(*glob) == _Lower(*name))) {
            glob++;
            name++;
        } else if (star) {
            glob = star + 1;
            name = ++resume;
        } else {
            return 0;
        }
    }
    while (*glob == '*')
        glob++;
    return *glob == 0;
}

// A glob ending in ".*" also matches names without any extension ("*.*" matches all).
static int _Pattern_Match(const std::string &glob, const char *name) {
    if (_Glob_Match(glob.c_str(), name))
        return 1;
    size_t n = glob.size();
    return n >= 2 && glob.compare(n - 2, 2, ".*") == 0 && strchr(name, '.') == nullptr &&
           _Glob_Match(glob.substr(0, n - 2).c_str(), name);
}

static bool _Name_Before(const std::string &a, const std::string &b) {
    int c = strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
}

static int _Find_Step(DOS_Find_Record *rec);

static int _Find_First(const char *call, const char *pattern, DOS_Find_Record *rec,
                       int directories) {
    Record_Platform_Call(call, "%s", Quote_Platform_Text(pattern).c_str());
    if (!rec)
        return 1;
    rec->name = nullptr;
    rec->impl = nullptr;
    if (!pattern)
        return 1;
    const char *slash = strrchr(pattern, '/');
    // "/name" searches the root: the directory keeps its one slash.
    size_t dir_length = slash ? (size_t)(slash - pattern) : 0;
    std::string dir = slash ? std::string(pattern, dir_length ? dir_length : 1) : ".";
    std::string glob = slash ? slash + 1 : pattern;
    DIR *handle = opendir(dir.c_str());
    if (!handle)
        return 1;
    _Find_State *state = new _Find_State();
    state->next = 0;
    while (struct dirent *entry = readdir(handle)) {
        const char *name = entry->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0 || !_Pattern_Match(glob, name))
            continue;
        struct stat info;
        std::string path = dir + "/" + name;
        if (stat(path.c_str(), &info) != 0)
            continue;
        if (directories ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode))
            state->names.push_back(name);
    }
    closedir(handle);
    std::sort(state->names.begin(), state->names.end(), _Name_Before);
    rec->impl = state;
    return _Find_Step(rec);
}

int DOSFindFirstFile(const char *pattern, DOS_Find_Record *rec) {
    return _Find_First("DOSFindFirstFile", pattern, rec, 0);
}

int DOSFindFirstDirectory(const char *pattern, DOS_Find_Record *rec) {
    return _Find_First("DOSFindFirstDirectory", pattern, rec, 1);
}

// The first call's own search step is not recorded as a DOSFindNext.
static int _Find_Step(DOS_Find_Record *rec) {
    if (!rec || !rec->impl)
        return 1;
    _Find_State *state = (_Find_State *)rec->impl;
    if (state->next >= state->names.size()) {
        rec->name = nullptr;
        return 1;
    }
    rec->name = state->names[state->next++].c_str();
    return 0;
}

int DOSFindNext(DOS_Find_Record *rec) {
    Record_Platform_Name("DOSFindNext");
    return _Find_Step(rec);
}

void DOSFindClose(DOS_Find_Record *rec) {
    Record_Platform_Name("DOSFindClose");
    if (!rec)
        return;
    delete (_Find_State *)rec->impl;
    rec->impl = nullptr;
    rec->name = nullptr;
}

// Processes. Children started without waiting are reaped on later calls, so they do not
// stay behind as zombies; those started in mode 2 belong to the caller, who holds the id.

static std::vector<pid_t> _unwaited;

static void _Reap_Unwaited(void) {
    std::erase_if(_unwaited, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

static std::string _Argument_Text(const char *const argv[]) {
    if (!argv)
        return "null";
    std::string text = "{";
    for (int i = 0; argv[i]; i++)
        text += (i ? ", " : "") + Quote_Platform_Text(argv[i]);
    return text + "}";
}

int YRDSpawnv(int mode, const char *path, const char *const argv[]) {
    Record_Platform_Call("YRDSpawnv", "%d, %s, %s", mode, Quote_Platform_Text(path).c_str(),
                         _Argument_Text(argv).c_str());
    _Reap_Unwaited();
    if (!path || mode < 0 || mode > 2 || Take_Platform_Failure("YRDSpawnv"))
        return -1;
    // A program that is not there or may not be run never starts, in any mode: POSIX lets
    // posix_spawn report that either as its own failure or as a child ending with 127.
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode) || access(path, X_OK) != 0)
        return -1;
    const char *const own[] = {path, nullptr};
    if (!argv)
        argv = own;
    fflush(nullptr); // the child must find complete files
    pid_t pid;
    if (posix_spawn(&pid, path, nullptr, nullptr, const_cast<char *const *>(argv), environ) != 0)
        return -1;
    if (mode == 1) {
        _unwaited.push_back(pid);
        return 0;
    }
    if (mode == 2)
        return (int)pid;
    int status;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // 127: the child could not run the program (the shells' convention, and what a
    // posix_spawn that reports late leaves); counted as not started.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127)
        return -1;
    return WEXITSTATUS(status);
}

// Frame.

static YRD_Close_Fct _close_fct = nullptr;

void YRDSetCloseFct(YRD_Close_Fct fn) {
    Record_Platform_Call("YRDSetCloseFct", "%s", fn ? "function" : "null");
    _close_fct = fn;
}

int Run_Frame_Close_Function(int *result) {
    if (!_close_fct)
        return 0;
    *result = _close_fct();
    return 1;
}

int Has_Frame_Close_Function(void) {
    return _close_fct != nullptr;
}

int Simulate_Frame_Close(void) {
    Record_Platform_Name("Simulate_Frame_Close");
    int result = -1;
    Run_Frame_Close_Function(&result);
    return result;
}

// Children still running are left to run; they are reaped no more.
static void _Reset_Tool_Windows(void);

void _Reset_Env_State(void) {
    _Reset_Tool_Windows();
    _Reap_Unwaited();
    _unwaited.clear();
    _close_fct = nullptr;
    YRD_STDIO_FCT = nullptr;
}

// ---- Tools of the environment: their windows and processes --------------------------------
// A tool announces its open window by a file whose first line is the window's title; the
// answers a test scripts come first.

static std::deque<int> _window_answers;
// Ended children of mode 2 whose status waitpid handed over once: a second ask must not
// find them running (their id may be taken by a new process only after this).
static std::map<int, int> _ended_processes;

void Push_Scripted_Window(int open, int count) {
    for (int i = 0; i < count; i++)
        _window_answers.push_back(open ? 1 : 0);
}

static std::string _Window_Directory(void) {
    const char *dir = getenv("YRD_WINDOW_DIR");
    if (dir && *dir)
        return dir;
    const char *temp = getenv("TEMP");
    return std::string(temp && *temp ? temp : "/tmp") + "/yrd-windows";
}

int FindYRDWindow(const char *title, int n) {
    Record_Platform_Call("FindYRDWindow", "%s, %d", Quote_Platform_Text(title).c_str(), n);
    if (!_window_answers.empty()) {
        int open = _window_answers.front();
        _window_answers.pop_front();
        return open;
    }
    if (!title || n < 0)
        return 0;
    size_t wanted = std::min(strlen(title), (size_t)n);
    std::string dir = _Window_Directory();
    DIR *handle = opendir(dir.c_str());
    if (!handle)
        return 0;
    int open = 0;
    while (!open) {
        struct dirent *entry = readdir(handle);
        if (!entry)
            break;
        std::string path = dir + "/" + entry->d_name;
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        char first[512];
        ssize_t got = 0;
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
            got = read(fd, first, std::min(sizeof first, wanted));
        close(fd);
        open = got >= 0 && (size_t)got == wanted && memcmp(first, title, wanted) == 0 &&
               memchr(first, '\n', wanted) == nullptr;
    }
    closedir(handle);
    return open;
}

int CheckYRDProcess(int pid, int *status) {
    Record_Platform_Call("CheckYRDProcess", "%d", pid);
    if (status)
        *status = -1;
    if (pid <= 0)
        return 1;
    auto ended = _ended_processes.find(pid);
    if (ended == _ended_processes.end()) {
        int raw;
        pid_t got = waitpid(pid, &raw, WNOHANG);
        if (got == 0)
            return 0;
        if (got < 0) {
            // Not a child of ours: it runs as long as the id is there.
            return kill(pid, 0) == 0 || errno == EPERM ? 0 : 1;
        }
        ended = _ended_processes.emplace(pid, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1).first;
    }
    if (status)
        *status = ended->second;
    return 1;
}

int ShowYRDProcessWindow(int pid, int mode) {
    Record_Platform_Call("ShowYRDProcessWindow", "%d, %d", pid, mode);
    return 1;
}

// Whether a child started without waiting (mode 1) still runs.
int _Spawned_Child_Running(void) {
    _Reap_Unwaited();
    return !_unwaited.empty();
}

static void _Reset_Tool_Windows(void) {
    _window_answers.clear();
    _ended_processes.clear();
}
