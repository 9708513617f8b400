// File-system calls done with POSIX.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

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

// A stream over the descriptor whose writes fail with ENOSPC once the limit is reached:
// a full disk met halfway through a save.
namespace {

struct Limited_File {
    int fd;
    long room;
};

ssize_t _Limited_Write(void *cookie, const char *data, size_t size) {
    Limited_File *f = static_cast<Limited_File *>(cookie);
    size_t allowed = size <= (size_t)f->room ? size : (size_t)f->room;
    size_t done = 0;
    while (done < allowed) {
        ssize_t n = write(f->fd, data + done, allowed - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return (ssize_t)done; // 0: the stream reports the error
        }
        done += (size_t)n;
    }
    f->room -= (long)done;
    if (done < size && done == 0)
        errno = ENOSPC; // 0 written: the stream reports the error
    return (ssize_t)done;
}

int _Limited_Close(void *cookie) {
    Limited_File *f = static_cast<Limited_File *>(cookie);
    int result = close(f->fd);
    delete f;
    return result;
}

} // namespace

FILE *OS_Create_Unique_File(const char *directory, const char *prefix, unsigned mode,
                            long space_limit, char *name, size_t size) {
    if (!directory || !name)
        return nullptr;
    std::string path = *directory ? directory : ".";
    if (path.back() != '/')
        path += '/';
    path += prefix ? prefix : "";
    path += "XXXXXX";
    if (path.size() + 1 > size)
        return nullptr;
    int fd = mkstemp(path.data()); // O_EXCL: never opens an existing file or follows a link
    if (fd < 0)
        return nullptr;
    FILE *file = nullptr;
    if (fchmod(fd, mode & 07777) == 0) {
        if (space_limit < 0) {
            file = fdopen(fd, "w");
        } else {
            cookie_io_functions_t io = {nullptr, _Limited_Write, nullptr, _Limited_Close};
            Limited_File *cookie = new Limited_File{fd, space_limit};
            file = fopencookie(cookie, "w", io);
            if (!file)
                delete cookie;
        }
    }
    if (!file) {
        close(fd);
        unlink(path.c_str());
        return nullptr;
    }
    memcpy(name, path.c_str(), path.size() + 1);
    return file;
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

unsigned OS_New_File_Mode(void) {
    mode_t mask = umask(0);
    umask(mask);
    return 0666u & ~(unsigned)mask;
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
