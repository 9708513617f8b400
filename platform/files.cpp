// File-system calls done with POSIX.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform_internal.h"

int OS_Path_Exists(const char *path) {
    struct stat st;
    return path && stat(path, &st) == 0;
}

int OS_Is_File(const char *path) {
    struct stat st;
    return path && stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

int OS_Is_Directory(const char *path) {
    struct stat st;
    return path && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

int OS_Is_Executable_File(const char *path) {
    return OS_Is_File(path) && access(path, X_OK) == 0;
}

int OS_Make_Directory(const char *path) {
    return path && mkdir(path, 0777) == 0 ? 0 : 1;
}

int OS_Find_Entry_Ignoring_Case(const char *dir, const char *name, char *found, size_t size) {
    if (!dir || !name || !found)
        return 0;
    DIR *d = opendir(*dir ? dir : "/");
    if (!d)
        return 0;
    int ok = 0;
    while (struct dirent *e = readdir(d)) {
        if (strcasecmp(e->d_name, name) == 0 && strlen(e->d_name) < size) {
            strcpy(found, e->d_name);
            ok = 1;
            break;
        }
    }
    closedir(d);
    return ok;
}

int OS_Working_Directory(char *out, size_t size) {
    if (!out || size == 0)
        return 1;
    if (!getcwd(out, size)) {
        out[0] = '\0';
        return 1;
    }
    return 0;
}

// A stream over the descriptor whose writes fail as the test hook asks: with ENOSPC once
// the space is used up (a full disk met halfway through a save), with EIO at the write the
// hook names.
namespace {

struct Faulty_File {
    int fd;
    long room;          // -1: no limit
    long failing_write; // 0: none
    long *writes;
    int *first_error; // the errno of the first failed write, or null
};

ssize_t _Failed(Faulty_File *f, int error) {
    if (f->first_error && *f->first_error == 0)
        *f->first_error = error;
    errno = error;
    return 0; // short: the stream reports the error
}

ssize_t _Faulty_Write(void *cookie, const char *data, size_t size) {
    Faulty_File *f = static_cast<Faulty_File *>(cookie);
    if (f->failing_write > 0 && f->writes && ++*f->writes == f->failing_write)
        return _Failed(f, EIO);
    size_t allowed = f->room < 0 || size <= (size_t)f->room ? size : (size_t)f->room;
    size_t done = 0;
    while (done < allowed) {
        ssize_t n = write(f->fd, data + done, allowed - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            _Failed(f, errno);
            return (ssize_t)done; // short: the stream is in error
        }
        done += (size_t)n;
    }
    if (f->room >= 0)
        f->room -= (long)done;
    if (done < size)
        _Failed(f, ENOSPC);
    return (ssize_t)done; // short: the stream is in error
}

int _Faulty_Close(void *cookie) {
    Faulty_File *f = static_cast<Faulty_File *>(cookie);
    int result = close(f->fd);
    delete f;
    return result;
}

// Whether name is prefix followed by the six characters mkstemp puts in place of "XXXXXX".
bool _Is_Unique_Name(const char *name, const char *prefix) {
    size_t length = strlen(prefix);
    if (strncmp(name, prefix, length) != 0 || strlen(name) != length + 6)
        return false;
    for (const char *p = name + length; *p; p++)
        if (!isalnum((unsigned char)*p))
            return false;
    return true;
}

} // namespace

// A stream writing into fd through the test hook (faults null for none); nullptr when none
// can be made (fd stays open then). Closing the stream closes fd.
static FILE *_Open_Faulty_Stream(int fd, const OS_Write_Faults *faults, int *first_error) {
    cookie_io_functions_t io = {nullptr, _Faulty_Write, nullptr, _Faulty_Close};
    Faulty_File *cookie = new Faulty_File{fd, -1, 0, nullptr, first_error};
    if (faults)
        *cookie = Faulty_File{fd, faults->space, faults->failing_write, faults->writes,
                              first_error};
    FILE *file = fopencookie(cookie, "w", io);
    if (!file)
        delete cookie;
    return file;
}

FILE *OS_Create_Unique_File(const char *directory, const char *prefix, unsigned mode,
                            long space_limit, char *name, size_t size) {
    OS_Write_Faults faults = {space_limit, 0, nullptr};
    int hold = -1;
    FILE *file = OS_Create_Held_Unique_File(directory, prefix, mode,
                                            space_limit < 0 ? nullptr : &faults, nullptr, name,
                                            size, &hold);
    OS_Release_Hold(hold); // the stream keeps the descriptor open
    return file;
}

// "<directory>/<prefix>": where a unique name of the folder begins.
static std::string _Name_Start(const char *directory, const char *prefix) {
    std::string start = *directory ? directory : ".";
    if (start.back() != '/')
        start += '/';
    return start + (prefix ? prefix : "");
}

// Six letters or digits for a unique name, as mkstemp chooses them; false when the system
// gives no random bytes (errno set).
static bool _Unique_Part(std::string &out) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[6];
    if (getrandom(random, sizeof random, 0) != (ssize_t)sizeof random)
        return false;
    for (unsigned char r : random)
        out += letters[r % (sizeof letters - 1)];
    return true;
}

/*
 * The hold is a second descriptor of the same open file with an exclusive flock on it: it
 * outlives the stream's close, so that the file stays held until it is renamed into place.
 * Between the making and flock a cleaner of another process may take the lock and remove the
 * name; the file is then made anew (it has no link left once the lock is ours). O_EXCL never
 * opens an existing file or follows a link, as mkstemp makes its files.
 */
FILE *OS_Create_Held_Unique_File_At(int folder, const char *prefix, unsigned mode,
                                    const OS_Write_Faults *faults, int *first_error, char *name,
                                    size_t size, int *hold) {
    if (hold)
        *hold = -1;
    if (folder < 0 || !name || !hold)
        return nullptr;
    const std::string start = prefix ? prefix : "";
    if (start.size() + 7 > size) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    Run_Platform_Hook("make working file", start.c_str());
    if (Take_Platform_Failure("make working file")) {
        errno = EACCES;
        return nullptr;
    }
    for (int attempt = 0, made = 0; attempt < 100 && made < 8; attempt++) {
        std::string leaf = start;
        if (!_Unique_Part(leaf))
            return nullptr;
        int fd = openat(folder, leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
        made++;
        int held = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        struct stat st;
        if (held < 0 || flock(held, LOCK_EX) != 0 || fstat(held, &st) != 0) {
            const int error = errno;
            if (held >= 0)
                close(held);
            close(fd);
            unlinkat(folder, leaf.c_str(), 0);
            errno = error;
            return nullptr;
        }
        if (st.st_nlink == 0) { // removed by a cleaner before the lock was ours
            close(held);
            close(fd);
            continue;
        }
        FILE *file = nullptr;
        if (fchmod(fd, mode & 07777) == 0)
            file = _Open_Faulty_Stream(fd, faults, first_error);
        if (!file) {
            const int error = errno;
            close(fd);
            unlinkat(folder, leaf.c_str(), 0);
            close(held);
            errno = error;
            return nullptr;
        }
        memcpy(name, leaf.c_str(), leaf.size() + 1);
        *hold = held;
        return file;
    }
    errno = EEXIST;
    return nullptr;
}

FILE *OS_Create_Held_Unique_File(const char *directory, const char *prefix, unsigned mode,
                                 const OS_Write_Faults *faults, int *first_error, char *name,
                                 size_t size, int *hold) {
    if (hold)
        *hold = -1;
    if (!directory || !name || !hold)
        return nullptr;
    const std::string start = _Name_Start(directory, "");
    if (start.size() + strlen(prefix ? prefix : "") + 7 > size)
        return nullptr;
    const int folder = open(start.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return nullptr;
    char leaf[4096];
    FILE *file = OS_Create_Held_Unique_File_At(folder, prefix, mode, faults, first_error, leaf,
                                               sizeof leaf, hold);
    const int error = errno;
    close(folder);
    if (file)
        snprintf(name, size, "%s%s", start.c_str(), leaf);
    errno = error;
    return file;
}

/*
 * link() never replaces a name, so a name taken meanwhile only costs another try. The lock
 * is taken after the link: should the cleaner of another run have removed the new name in
 * between (it is not held yet), the name no longer leads to the locked file, and it is
 * made anew.
 */
int OS_Link_Held_Unique_Name(const char *existing, const char *directory, const char *prefix,
                             char *name, size_t size, int *hold) {
    if (hold)
        *hold = -1;
    if (!existing || !directory || !name || !hold)
        return EINVAL;
    std::string pattern = _Name_Start(directory, prefix);
    if (pattern.size() + 7 > size)
        return ENAMETOOLONG;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; attempt++) {
        unsigned char random[6];
        if (getrandom(random, sizeof random, 0) != (ssize_t)sizeof random)
            return errno ? errno : EIO;
        std::string path = pattern;
        for (unsigned char r : random)
            path += letters[r % (sizeof letters - 1)];
        if (link(existing, path.c_str()) != 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            int error = errno;
            unlink(path.c_str());
            return error;
        }
        struct stat held, named;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &held) != 0) {
            int error = errno;
            close(fd);
            unlink(path.c_str());
            return error;
        }
        if (stat(path.c_str(), &named) != 0 || named.st_ino != held.st_ino ||
            named.st_dev != held.st_dev) {
            close(fd); // removed by a cleaner before the lock was ours
            continue;
        }
        memcpy(name, path.c_str(), path.size() + 1);
        *hold = fd;
        return 0;
    }
    return EEXIST;
}

int OS_Sync_Held_File(int hold) {
    return hold >= 0 && fsync(hold) == 0 ? 0 : 1;
}

int OS_Start_Writeback_Held_File(int hold) {
    return hold >= 0 && sync_file_range(hold, 0, 0, SYNC_FILE_RANGE_WRITE) == 0 ? 0 : 1;
}

void OS_Release_Hold(int hold) {
    if (hold >= 0)
        close(hold);
}

/*
 * A file of the pattern that no process holds is what a killed saver left; one being
 * written is held and stays. The lock is taken before the name is removed, so a saver
 * that is just making the file sees it gone and makes another.
 */
// Whether the open regular file fd (st its status) holds what content asks (null: anything).
static bool _Holds_Content(int fd, const struct stat &st, const OS_Unique_File_Content *content) {
    if (!content)
        return true;
    if (content->empty)
        return st.st_size == 0;
    if (!content->head)
        return true;
    const size_t length = strlen(content->head);
    std::string bytes(length, '\0');
    return pread(fd, bytes.data(), length, 0) == (ssize_t)length &&
           memcmp(bytes.data(), content->head, length) == 0;
}

int OS_Remove_Unheld_Unique_Files(const char *directory, const char *prefix,
                                  const OS_Unique_File_Content *content) {
    if (!directory || !prefix || !*prefix)
        return 0;
    const char *folder = *directory ? directory : ".";
    DIR *d = opendir(folder);
    if (!d)
        return 0;
    int removed = 0;
    while (struct dirent *e = readdir(d)) {
        if (!_Is_Unique_Name(e->d_name, prefix))
            continue;
        std::string path = std::string(folder) + "/" + e->d_name;
        int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            _Holds_Content(fd, st, content) && unlink(path.c_str()) == 0)
            removed++;
        close(fd);
    }
    closedir(d);
    return removed;
}

int OS_Hold_Oldest_Unheld_Unique_File(const char *directory, const char *prefix, char *name,
                                      size_t size, int *hold, long long *modified,
                                      const OS_Unique_File_Content *content) {
    if (hold)
        *hold = -1;
    if (!directory || !prefix || !*prefix || !name || size == 0 || !hold || !modified)
        return EINVAL;
    const char *folder = *directory ? directory : ".";
    DIR *d = opendir(folder);
    if (!d)
        return ENOENT;
    int best = -1;
    long long best_time = 0;
    std::string best_path;
    while (struct dirent *e = readdir(d)) {
        if (!_Is_Unique_Name(e->d_name, prefix))
            continue;
        std::string path = std::string(folder) + "/" + e->d_name;
        if (path.size() + 1 > size)
            continue;
        int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st, named;
        // Held, it is checked to be still the file under its name (not removed meanwhile).
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0 ||
            stat(path.c_str(), &named) != 0 || named.st_ino != st.st_ino ||
            named.st_dev != st.st_dev || !_Holds_Content(fd, st, content)) {
            close(fd);
            continue;
        }
        const long long time = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
        if (best >= 0 && time >= best_time) {
            close(fd);
            continue;
        }
        if (best >= 0)
            close(best);
        best = fd;
        best_time = time;
        best_path = path;
    }
    closedir(d);
    if (best < 0)
        return ENOENT;
    memcpy(name, best_path.c_str(), best_path.size() + 1);
    *hold = best;
    *modified = best_time;
    return 0;
}

int OS_Sync_File(FILE *file) {
    if (!file || fflush(file) != 0)
        return 1;
    int fd = fileno(file);
    if (fd < 0)
        return 0; // a test stream: nothing of it lies in a kernel buffer of its own
    return fsync(fd) == 0 ? 0 : 1;
}

int OS_Sync_Directory(const char *directory) {
    if (!directory)
        return 1;
    int fd = open(*directory ? directory : ".", O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return 1;
    int result = fsync(fd);
    close(fd);
    return result == 0 ? 0 : 1;
}

int OS_File_Mode(const char *path, unsigned *mode) {
    struct stat st;
    if (!path || !mode || stat(path, &st) != 0)
        return 1;
    *mode = st.st_mode & 07777;
    return 0;
}

int OS_File_Replace_Error(const char *path) {
    struct stat st;
    if (!path || stat(path, &st) != 0)
        return 0; // nothing there: the save makes the file
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    errno = 0;
    if (access(path, W_OK) != 0)
        return errno ? errno : EACCES;
    return (st.st_mode & 0222) == 0 ? EACCES : 0;
}

/*
 * The owner first, the group alone where the owner cannot be given: a user may give a file
 * any group of its own. The bits go on after it, since the change of owner clears the set-id
 * bits.
 */
static int _Give_Held_File_Owner(int hold, const struct stat &wanted, unsigned mode) {
    struct stat held;
    if (hold < 0 || fstat(hold, &held) != 0)
        return 1;
    if (held.st_uid == wanted.st_uid && held.st_gid == wanted.st_gid)
        return 0;
    if (fchown(hold, wanted.st_uid, wanted.st_gid) != 0 && held.st_gid != wanted.st_gid)
        fchown(hold, (uid_t)-1, wanted.st_gid);
    fchmod(hold, mode & 07777);
    return fstat(hold, &held) == 0 && held.st_uid == wanted.st_uid &&
                   held.st_gid == wanted.st_gid
               ? 0
               : 1;
}

int OS_Give_Held_File_Owner(int hold, const char *model, unsigned mode) {
    struct stat wanted;
    if (!model || stat(model, &wanted) != 0)
        return 1;
    return _Give_Held_File_Owner(hold, wanted, mode);
}

// The list of model's attribute names (the test hook fails it with EIO); its length, or -1
// with errno.
static ssize_t _List_Attributes(const char *model, char *names, size_t size) {
    Run_Platform_Hook("listxattr");
    if (Take_Platform_Failure("listxattr")) {
        errno = EIO;
        return -1;
    }
    return listxattr(model, names, size);
}

static ssize_t _Read_Attribute(const char *model, const char *attribute, void *value,
                               size_t size) {
    if (Take_Platform_Failure("getxattr")) {
        errno = EIO;
        return -1;
    }
    return getxattr(model, attribute, value, size);
}

// Only "not supported" is a file system that keeps no attributes; any other failure to list
// them leaves what the old file had unknown, and is the caller's to tell.
static bool _Keeps_No_Attributes(int error) {
    return error == ENOTSUP || error == EOPNOTSUPP;
}

/*
 * The names come in one list of terminated names; each value is read and set by itself. A
 * name or value that grows between the calls (another process sets it meanwhile) is asked for
 * again with the size the system gives then.
 */
int OS_Copy_Extended_Attributes(const char *model, int hold, long failing_copy, long *copies,
                                char *name, size_t size) {
    if (name && size > 0)
        name[0] = '\0';
    if (!model || hold < 0)
        return EINVAL;
    std::string names;
    for (;;) {
        errno = 0;
        const ssize_t length = _List_Attributes(model, nullptr, 0);
        if (length == 0)
            return 0; // none
        if (length < 0)
            return _Keeps_No_Attributes(errno) ? 0 : errno ? errno : EIO;
        names.assign((size_t)length, '\0');
        errno = 0;
        const ssize_t got = _List_Attributes(model, names.data(), names.size());
        if (got >= 0) {
            names.resize((size_t)got);
            break;
        }
        if (errno != ERANGE)
            return _Keeps_No_Attributes(errno) ? 0 : errno ? errno : EIO;
    }
    int first_error = 0;
    std::string value, present;
    for (size_t at = 0; at < names.size(); at += strlen(names.c_str() + at) + 1) {
        const char *attribute = names.c_str() + at;
        if (!*attribute)
            continue;
        ssize_t length = -1;
        int error = 0;
        for (int tries = 0; tries < 4; tries++) {
            errno = 0;
            length = _Read_Attribute(model, attribute, nullptr, 0);
            if (length < 0)
                break;
            value.assign((size_t)length, '\0');
            errno = 0;
            length = _Read_Attribute(model, attribute, value.data(), value.size());
            if (length >= 0 || errno != ERANGE)
                break;
        }
        if (length < 0) {
            if (errno == ENODATA)
                continue; // removed meanwhile
            error = errno ? errno : EIO;
        } else {
            value.resize((size_t)length);
            // Where the new file has it already (a security label the system gives every new
            // file, say), nothing is to be set.
            const ssize_t own = fgetxattr(hold, attribute, nullptr, 0);
            if (own == length) {
                present.assign((size_t)own, '\0');
                if (fgetxattr(hold, attribute, present.data(), present.size()) == own &&
                    present == value)
                    continue;
            }
            errno = 0;
            const bool injected = copies && failing_copy > 0 && ++*copies == failing_copy;
            if (injected)
                error = EIO;
            else if (fsetxattr(hold, attribute, value.data(), value.size(), 0) != 0)
                error = errno ? errno : EIO;
        }
        if (error != 0 && first_error == 0) {
            first_error = error;
            if (name && size > 0)
                snprintf(name, size, "%s", attribute);
        }
    }
    return first_error;
}

unsigned OS_New_File_Mode(void) {
    mode_t mask = umask(0);
    umask(mask);
    return 0666u & ~(unsigned)mask;
}

int OS_Rename_No_Replace(const char *from, const char *to) {
    if (!from || !to) {
        errno = EINVAL;
        return -1;
    }
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A link takes the name only while it is free, as the rename would.
    if (link(from, to) != 0)
        return -1;
    unlink(from);
    return 0;
}

// ---- Folders of one import and file times -----------------------------------------------

int OS_Make_Unique_Directory(const char *directory, const char *prefix, char *out, size_t size) {
    if (!directory || !out || size == 0)
        return -1;
    std::string name = std::string(directory) + "/" + (prefix ? prefix : "") + "XXXXXX";
    if (name.size() + 1 > size)
        return -1;
    if (!mkdtemp(name.data()))
        return -1;
    memcpy(out, name.c_str(), name.size() + 1);
    return 0;
}

int OS_Remove_Directory(const char *path) {
    return path && rmdir(path) == 0 ? 0 : -1;
}

int OS_File_Modified_Time(const char *path, long long *seconds) {
    struct stat info;
    if (!path || !seconds || stat(path, &info) != 0)
        return -1;
    *seconds = (long long)info.st_mtime;
    return 0;
}

// ---- Writes into a pipe -------------------------------------------------------------------

static void _Broken_Pipe(int) {}

/*
 * A handler that does nothing rather than the signal ignored: an ignored signal stays ignored
 * across exec, a caught one goes back to its default there, so that the printing commands the
 * program starts end on a closed pipe as they always do.
 */
void OS_Report_Broken_Pipes(void) {
    struct sigaction action = {};
    action.sa_handler = _Broken_Pipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
}

// ---- What stands at a name ---------------------------------------------------------------

int OS_Link_May_Be_Followed(unsigned folder_mode, unsigned folder_owner, unsigned link_owner,
                            unsigned user) {
    const unsigned shared = S_ISVTX | S_IWOTH;
    return (folder_mode & shared) != shared || link_owner == user || link_owner == folder_owner;
}

// The folder a link at path stands in: "." for a name without one, "/" in the root.
static std::string _Link_Folder(const std::string &path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Puts the names of a path's text on a walk's stack of names still to walk (the next one
// last), ahead of those already there; empty names (doubled or trailing separators) dropped.
static void _Push_Path_Names(std::vector<std::string> *names, const std::string &text) {
    std::vector<std::string> parts;
    for (size_t at = 0; at <= text.size();) {
        const size_t slash = std::min(text.find('/', at), text.size());
        if (slash > at)
            parts.push_back(text.substr(at, slash - at));
        at = slash + 1;
    }
    names->insert(names->end(), parts.rbegin(), parts.rend());
}

/*
 * The kernel's walk of a path, name by name from the root or the working folder: every
 * symbolic link it meets, a folder's link on the way as well as the last one and those in the
 * links' own texts, is judged in the folder it stands in, then followed by its text. The
 * folders walked are real ones (no link among them), so that ".." is the folder above. Where
 * a name cannot be looked at (nothing there yet, no permission) or the links run on past the
 * kernel's limit, the walk ends: nothing further would be followed. 0, or OS_UNSAFE_LINK.
 */
static int _Walk_Links(const char *path) {
    std::string folder; // walked so far, without its trailing separator; "" the root
    if (path[0] != '/') {
        char here[4096];
        if (!getcwd(here, sizeof here))
            return 0;
        folder = strcmp(here, "/") == 0 ? "" : here;
    }
    std::vector<std::string> names; // still to walk, the next one last
    auto push_names = [&names](const std::string &text) { _Push_Path_Names(&names, text); };
    push_names(path);
    const uid_t user = geteuid();
    for (int links = 0; !names.empty();) {
        const std::string name = names.back();
        names.pop_back();
        if (name == ".")
            continue;
        if (name == "..") {
            folder.erase(std::min(folder.rfind('/'), folder.size()));
            continue;
        }
        const std::string next = folder + "/" + name;
        struct stat st;
        if (lstat(next.c_str(), &st) != 0)
            return 0;
        if (!S_ISLNK(st.st_mode)) {
            if (!names.empty() && !S_ISDIR(st.st_mode))
                return 0;
            folder = next;
            continue;
        }
        struct stat shared;
        if (stat(folder.empty() ? "/" : folder.c_str(), &shared) == 0 &&
            !OS_Link_May_Be_Followed(shared.st_mode, shared.st_uid, st.st_uid, user))
            return OS_UNSAFE_LINK;
        if (++links > 40)
            return 0;
        std::string text(4096, '\0');
        const ssize_t n = readlink(next.c_str(), text.data(), text.size());
        if (n <= 0 || (size_t)n >= text.size())
            return 0;
        text.resize((size_t)n);
        if (text[0] == '/')
            folder.clear();
        push_names(text);
    }
    return 0;
}

/*
 * Each link's text is read and, when relative, taken from the link's own folder, as the
 * system itself follows it; a link whose target is missing resolves to that missing name, so
 * that a save makes the file the link points to. The program follows the links itself, where
 * the kernel's rule for protected links guards only the kernel's own following: the rule is
 * applied here to every link the walk to the file meets, as the kernel applies it where it is
 * switched on (a folder's link on the way to the file as well as the file's own).
 */
int OS_Resolve_Links(const char *path, char *out, size_t size) {
    if (!path || !*path || !out || size == 0)
        return EINVAL;
    if (_Walk_Links(path) != 0)
        return OS_UNSAFE_LINK;
    std::string current = path;
    for (int depth = 0; depth <= 40; depth++) {
        struct stat st;
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            if (current.size() + 1 > size)
                return ENAMETOOLONG;
            memcpy(out, current.c_str(), current.size() + 1);
            return 0;
        }
        struct stat folder;
        if (stat(_Link_Folder(current).c_str(), &folder) == 0 &&
            !OS_Link_May_Be_Followed(folder.st_mode, folder.st_uid, st.st_uid, geteuid()))
            return OS_UNSAFE_LINK;
        std::string target(4096, '\0');
        const ssize_t n = readlink(current.c_str(), target.data(), target.size());
        if (n < 0)
            return errno ? errno : EIO;
        if ((size_t)n >= target.size())
            return ENAMETOOLONG;
        target.resize((size_t)n);
        if (target.empty())
            return ENOENT;
        if (target[0] != '/') {
            const size_t slash = current.rfind('/');
            if (slash != std::string::npos)
                target = current.substr(0, slash + 1) + target;
        }
        current = target;
    }
    return ELOOP;
}

int OS_Read_Link_Text(const char *path, char *out, size_t size) {
    if (!path || !out || size == 0)
        return EINVAL;
    struct stat st;
    if (lstat(path, &st) != 0)
        return errno;
    if (!S_ISLNK(st.st_mode))
        return EINVAL;
    const ssize_t n = readlink(path, out, size);
    if (n < 0)
        return errno;
    if ((size_t)n >= size)
        return ENAMETOOLONG;
    out[n] = '\0';
    return 0;
}

int OS_Make_Link(const char *text, const char *name) {
    if (!text || !name)
        return EINVAL;
    return symlink(text, name) == 0 ? 0 : errno;
}

// The kind of a file by its status.
static int _Kind_Of(const struct stat &st) {
    if (S_ISREG(st.st_mode))
        return OS_KIND_REGULAR;
    if (S_ISDIR(st.st_mode))
        return OS_KIND_DIRECTORY;
    if (S_ISCHR(st.st_mode))
        return OS_KIND_CHARACTER_DEVICE;
    if (S_ISFIFO(st.st_mode))
        return OS_KIND_FIFO;
    return OS_KIND_OTHER;
}

int OS_Path_Kind(const char *path) {
    struct stat st;
    if (!path || stat(path, &st) != 0)
        return OS_KIND_NONE;
    return _Kind_Of(st);
}

static FILE *_Device_Stream(int fd, const OS_Write_Faults *faults, int *first_error);

/*
 * Opened without waiting: a FIFO that no process reads fails at once (ENXIO) instead of
 * waiting for a reader for ever. What was opened is checked by its descriptor, so that a
 * regular file or anything else put there meanwhile is not written into.
 */
FILE *OS_Open_Device_For_Writing(const char *path, const OS_Write_Faults *faults,
                                 int *first_error) {
    if (!path) {
        errno = EINVAL;
        return nullptr;
    }
    int fd = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return _Device_Stream(fd, faults, first_error);
}

// The stream of a device or FIFO opened without waiting (fd, given over to it), once checked
// to be one; nullptr with errno otherwise (fd closed).
static FILE *_Device_Stream(int fd, const OS_Write_Faults *faults, int *first_error) {
    struct stat st;
    int error = 0;
    if (fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
        error = EEXIST;
    else {
        // Its reader there, the writes wait for it as every writer's do.
        const int flags = fcntl(fd, F_GETFL);
        if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            error = errno;
    }
    FILE *file = error ? nullptr : _Open_Faulty_Stream(fd, faults, first_error);
    if (!file) {
        if (!error)
            error = errno ? errno : ENOMEM;
        close(fd);
        errno = error;
    }
    return file;
}

// ---- A folder held by its descriptor ------------------------------------------------------

// A descriptor moved to 3 or more (0 stands for none in the records that keep it); -1 when
// that fails (fd closed).
static int _Above_Standard(int fd) {
    if (fd < 0 || fd > 2)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    close(fd);
    return moved;
}

void OS_Close_Folder(int folder) {
    if (folder > 2)
        close(folder);
}

/*
 * As the kernel walks a path, name by name from the root or the working folder, but with
 * every folder opened by itself (O_PATH | O_NOFOLLOW: a link is opened as the link) so that
 * the next name is looked up in the very folder judged before; a link met is judged in the
 * folder it stands in and its text walked on from there ("..": the real folder's parent).
 * The held folder is opened for reading where it may be (its names are flushed to disk
 * through it), else as a path.
 */
int OS_Open_Name_Folder(const char *path, int follow_last, int *folder, char *name, size_t size) {
    if (folder)
        *folder = 0;
    if (!path || !*path || !folder || !name || size == 0)
        return EINVAL;
    std::vector<std::string> names; // still to walk, the next one last
    auto push_names = [&names](const std::string &text) { _Push_Path_Names(&names, text); };
    int at = open(path[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (at < 0)
        return errno ? errno : EIO;
    auto fail = [&at](int error) {
        close(at);
        return error ? error : EIO;
    };
    push_names(path);
    const uid_t user = geteuid();
    std::string last;
    for (int links = 0; !names.empty();) {
        const std::string next = names.back();
        names.pop_back();
        const bool final = names.empty();
        if (next == "." || next == "..") {
            if (final)
                return fail(EISDIR);
            if (next == ".")
                continue;
            const int up = openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (up < 0)
                return fail(errno);
            close(at);
            at = up;
            continue;
        }
        const int entry = openat(at, next.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (entry < 0) {
            if (errno == ENOENT && final) {
                last = next; // the save makes it
                break;
            }
            return fail(errno);
        }
        struct stat st;
        if (fstat(entry, &st) != 0) {
            const int error = errno;
            close(entry);
            return fail(error);
        }
        if (S_ISLNK(st.st_mode) && (!final || follow_last)) {
            struct stat shared;
            if (fstat(at, &shared) == 0 &&
                !OS_Link_May_Be_Followed(shared.st_mode, shared.st_uid, st.st_uid, user)) {
                close(entry);
                return fail(OS_UNSAFE_LINK);
            }
            std::string text(4096, '\0');
            const ssize_t n = readlinkat(entry, "", text.data(), text.size());
            const int error = errno;
            close(entry);
            if (n < 0)
                return fail(error);
            if ((size_t)n >= text.size())
                return fail(ENAMETOOLONG);
            if (n == 0)
                return fail(ENOENT);
            if (++links > 40)
                return fail(ELOOP);
            text.resize((size_t)n);
            if (text[0] == '/') {
                const int root = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
                if (root < 0)
                    return fail(errno);
                close(at);
                at = root;
            }
            push_names(text);
            continue;
        }
        if (final) {
            close(entry);
            last = next;
            break;
        }
        if (!S_ISDIR(st.st_mode)) {
            close(entry);
            return fail(ENOTDIR);
        }
        close(at);
        at = entry;
    }
    if (last.empty())
        return fail(EISDIR); // the root, or a path of "." and ".." only
    if (last.size() + 1 > size)
        return fail(ENAMETOOLONG);
    const int readable = openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0) {
        close(at);
        at = readable;
    }
    at = _Above_Standard(at);
    if (at < 0)
        return errno ? errno : EIO;
    memcpy(name, last.c_str(), last.size() + 1);
    *folder = at;
    return 0;
}

int OS_Link_Held_Unique_Name_At(int folder, const char *existing, const char *prefix, char *name,
                                size_t size, int *hold) {
    if (hold)
        *hold = -1;
    if (folder < 0 || !existing || !name || !hold)
        return EINVAL;
    const std::string start = prefix ? prefix : "";
    if (start.size() + 7 > size)
        return ENAMETOOLONG;
    for (int attempt = 0; attempt < 100; attempt++) {
        std::string leaf = start;
        if (!_Unique_Part(leaf))
            return errno ? errno : EIO;
        if (linkat(folder, existing, folder, leaf.c_str(), 0) != 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        int fd = openat(folder, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            int error = errno;
            unlinkat(folder, leaf.c_str(), 0);
            return error;
        }
        struct stat held, named;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &held) != 0) {
            int error = errno;
            close(fd);
            unlinkat(folder, leaf.c_str(), 0);
            return error;
        }
        if (fstatat(folder, leaf.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            named.st_ino != held.st_ino || named.st_dev != held.st_dev) {
            close(fd); // removed by a cleaner before the lock was ours
            continue;
        }
        memcpy(name, leaf.c_str(), leaf.size() + 1);
        *hold = fd;
        return 0;
    }
    return EEXIST;
}

FILE *OS_Open_Regular_File_At(int folder, const char *name) {
    if (folder < 0 || !name) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    int error = 0;
    if (fstat(fd, &st) != 0)
        error = errno ? errno : EIO;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else if (!S_ISREG(st.st_mode))
        error = OS_NOT_REGULAR_FILE;
    else {
        const int flags = fcntl(fd, F_GETFL);
        if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            error = errno ? errno : EIO;
    }
    FILE *file = error ? nullptr : fdopen(fd, "rb");
    if (!file) {
        if (!error)
            error = errno ? errno : ENOMEM;
        close(fd);
        errno = error;
    }
    return file;
}

int OS_Path_Kind_At(int folder, const char *name) {
    struct stat st;
    if (folder < 0 || !name || fstatat(folder, name, &st, 0) != 0)
        return OS_KIND_NONE;
    return _Kind_Of(st);
}

int OS_File_Mode_At(int folder, const char *name, unsigned *mode) {
    struct stat st;
    if (folder < 0 || !name || !mode || fstatat(folder, name, &st, 0) != 0)
        return 1;
    *mode = st.st_mode & 07777;
    return 0;
}

int OS_File_Replace_Error_At(int folder, const char *name) {
    struct stat st;
    if (folder < 0 || !name || fstatat(folder, name, &st, 0) != 0)
        return 0; // nothing there: the save makes the file
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    errno = 0;
    if (faccessat(folder, name, W_OK, 0) != 0)
        return errno ? errno : EACCES;
    return (st.st_mode & 0222) == 0 ? EACCES : 0;
}

int OS_Give_Held_File_Owner_At(int hold, int folder, const char *name, unsigned mode) {
    struct stat wanted;
    if (folder < 0 || !name || fstatat(folder, name, &wanted, 0) != 0)
        return 1;
    return _Give_Held_File_Owner(hold, wanted, mode);
}

// The attribute calls have no form that takes a folder: the name goes through the held
// folder's own entry in /proc ("/proc/self/fd/<n>/<name>"), which the system resolves to that
// folder itself; without /proc, by the path the caller gives.
int OS_Copy_Extended_Attributes_At(int folder, const char *model, const char *model_path, int hold,
                                   long failing_copy, long *copies, char *name, size_t size) {
    if (folder < 0 || !model)
        return EINVAL;
    const std::string held = "/proc/self/fd/" + std::to_string(folder);
    struct stat proc;
    const std::string path = stat(held.c_str(), &proc) == 0 || !model_path
                                 ? held + "/" + model
                                 : std::string(model_path);
    return OS_Copy_Extended_Attributes(path.c_str(), hold, failing_copy, copies, name, size);
}

FILE *OS_Open_Device_For_Writing_At(int folder, const char *name, const OS_Write_Faults *faults,
                                    int *first_error) {
    if (folder < 0 || !name) {
        errno = EINVAL;
        return nullptr;
    }
    // A link put at the name meanwhile is not followed (ELOOP).
    int fd = openat(folder, name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return _Device_Stream(fd, faults, first_error);
}

int OS_Rename_At(int folder, const char *from, const char *to) {
    if (folder < 0 || !from || !to) {
        errno = EINVAL;
        return -1;
    }
    return renameat(folder, from, folder, to) == 0 ? 0 : -1;
}

int OS_Rename_No_Replace_At(int folder, const char *from, const char *to) {
    if (folder < 0 || !from || !to) {
        errno = EINVAL;
        return -1;
    }
    if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (linkat(folder, from, folder, to, 0) != 0)
        return -1;
    unlinkat(folder, from, 0);
    return 0;
}

int OS_Remove_At(int folder, const char *name) {
    if (folder < 0 || !name) {
        errno = EINVAL;
        return -1;
    }
    return unlinkat(folder, name, 0) == 0 ? 0 : -1;
}

int OS_Read_Link_Text_At(int folder, const char *name, char *out, size_t size) {
    if (folder < 0 || !name || !out || size == 0)
        return EINVAL;
    struct stat st;
    if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (!S_ISLNK(st.st_mode))
        return EINVAL;
    const ssize_t n = readlinkat(folder, name, out, size);
    if (n < 0)
        return errno;
    if ((size_t)n >= size)
        return ENAMETOOLONG;
    out[n] = '\0';
    return 0;
}

int OS_Make_Link_At(const char *text, int folder, const char *name) {
    if (!text || folder < 0 || !name)
        return EINVAL;
    return symlinkat(text, folder, name) == 0 ? 0 : errno;
}

int OS_Sync_Folder(int folder) {
    if (folder < 0)
        return 1;
    return fsync(folder) == 0 ? 0 : 1;
}

int OS_Folder_Path(int folder, char *out, size_t size) {
    if (folder < 0 || !out || size == 0)
        return EINVAL;
    const std::string link = "/proc/self/fd/" + std::to_string(folder);
    const ssize_t n = readlink(link.c_str(), out, size);
    if (n < 0)
        return errno ? errno : EIO;
    if ((size_t)n >= size || out[0] != '/')
        return ENAMETOOLONG;
    out[n] = '\0';
    return 0;
}
