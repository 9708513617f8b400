// Private helpers of the national-annex module.
#include "material/nad_internal.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <map>
#include <string>

#include "base/component_files.h"
#include "base/run_mode.h"
#include "base/text_stream.h"
#include "platform/files.h"

int NAD_Trace = 0;

void _NAD_Trace(const char *format, ...) {
    if (!NAD_Trace)
        return;
    va_list ap;
    va_start(ap, format);
    vprintf(format, ap);
    va_end(ap);
}

int _NAD_Format_Path(char *out, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(out, NAD_PATH_SIZE, format, ap);
    va_end(ap);
    if (n < 0 || n >= NAD_PATH_SIZE) {
        out[0] = '\0';
        return 1;
    }
    return 0;
}

int _NAD_Join(char *out, const char *dir, const char *leaf) {
    return Join_Path(out, NAD_PATH_SIZE, dir, leaf);
}

int _NAD_Join_Path(char *out, const char *dir, const char *name, const char *leaf) {
    char folder[NAD_PATH_SIZE];
    if (Join_Path(folder, sizeof folder, dir, name) != 0 ||
        Join_Path(out, NAD_PATH_SIZE, folder, leaf) != 0) {
        out[0] = '\0';
        return 1;
    }
    return 0;
}

/*
 * In a refresh the folders of the sets change under the run only through this module, which
 * forgets what it found whenever it writes: a name looked for without regard to case is
 * looked for once (the missing tables and user sets are asked for several times). A run with
 * a window keeps no such memory: the user may change the folders while it lasts.
 */
static std::map<std::string, std::string> Found_Names; // "<dir>\n<name>": spelling, "" none

void _NAD_Forget_Found_Names(void) {
    Found_Names.clear();
}

static int _Find_Entry(const char *dir, const char *name, char *found, size_t size) {
    if (!Refresh_Mode) {
        _NAD_Forget_Found_Names(); // what a window's previews found (they check as a refresh)
        return OS_Find_Entry_Ignoring_Case(dir, name, found, size);
    }
    const std::string key = std::string(dir) + '\n' + name;
    auto at = Found_Names.find(key);
    if (at == Found_Names.end()) {
        char spelling[NAD_PATH_SIZE];
        const int ok = OS_Find_Entry_Ignoring_Case(dir, name, spelling, sizeof spelling);
        at = Found_Names.emplace(key, ok ? spelling : "").first;
    }
    if (at->second.empty() || at->second.size() >= size)
        return 0;
    memcpy(found, at->second.c_str(), at->second.size() + 1);
    return 1;
}

// The path with each run of separators made one.
static void _Collapse_Separators(const char *path, char *out) {
    size_t len = 0;
    for (const char *p = path; *p; p++)
        if (*p != OS_PATH_SEPARATOR || len == 0 || out[len - 1] != OS_PATH_SEPARATOR)
            out[len++] = *p;
    out[len] = '\0';
}

// The length of the path's directory part (up to its last separator that has a name
// after it), 0 when it has none or is the root.
static size_t _Directory_Length(const char *path) {
    size_t end = strlen(path);
    while (end > 0 && path[end - 1] == OS_PATH_SEPARATOR)
        end--;
    while (end > 0 && path[end - 1] != OS_PATH_SEPARATOR)
        end--;
    while (end > 0 && path[end - 1] == OS_PATH_SEPARATOR)
        end--;
    return end;
}

// Walks the path component by component. A component that exists as spelled is
// kept; otherwise an entry spelled in another case is taken. The environment's
// names come from a case-insensitive file system ("NADS", "NADs-EC2.DEF").
// Every leading part of a path that exists exists as spelled too, so a path found as
// spelled is taken at once, and when its directory is found so, only its last name is
// looked for.
int _NAD_Resolve_Path(const char *path, char *out) {
    if (!path || strlen(path) >= NAD_PATH_SIZE) {
        if (out)
            out[0] = '\0';
        return 1;
    }
    // Shorter by two than the walk's limit: the walk refuses none of these.
    const bool short_path = strlen(path) + 2 < NAD_PATH_SIZE;
    if (short_path && OS_Path_Exists(path)) {
        _Collapse_Separators(path, out);
        return 0;
    }
    size_t known = 0; // the directory part that exists as spelled
    if (short_path) {
        char directory[NAD_PATH_SIZE];
        size_t n = _Directory_Length(path);
        memcpy(directory, path, n);
        directory[n] = '\0';
        if (n > 0 && OS_Path_Exists(directory))
            known = n;
    }
    char result[NAD_PATH_SIZE] = "";
    size_t len = 0;
    const char *p = path;
    if (*p == OS_PATH_SEPARATOR) {
        result[len++] = OS_PATH_SEPARATOR;
        result[len] = '\0';
        while (*p == OS_PATH_SEPARATOR)
            p++;
    }
    int missing = 0; // once a component is missing, the rest is taken as given
    while (*p) {
        const char *end = strchr(p, OS_PATH_SEPARATOR);
        size_t n = end ? (size_t)(end - p) : strlen(p);
        char comp[NAD_PATH_SIZE];
        memcpy(comp, p, n);
        comp[n] = '\0';

        char candidate[NAD_PATH_SIZE];
        if (len + n + 1 >= NAD_PATH_SIZE) {
            out[0] = '\0';
            return 1;
        }
        memcpy(candidate, result, len);
        memcpy(candidate + len, comp, n + 1);
        if (!missing && (size_t)(end ? end - path : strlen(path)) > known &&
            !OS_Path_Exists(candidate)) {
            char found[NAD_PATH_SIZE];
            if (_Find_Entry(len ? result : ".", comp, found, sizeof found) &&
                strlen(found) == n)
                memcpy(comp, found, n + 1);
            else
                missing = 1;
        }
        memcpy(result + len, comp, strlen(comp));
        len += strlen(comp);
        result[len] = '\0';
        if (!end)
            break;
        if (len + 1 >= NAD_PATH_SIZE) {
            out[0] = '\0';
            return 1;
        }
        result[len++] = OS_PATH_SEPARATOR;
        result[len] = '\0';
        p = end;
        while (*p == OS_PATH_SEPARATOR)
            p++;
    }
    snprintf(out, NAD_PATH_SIZE, "%s", result);
    return 0;
}

FILE *_NAD_Open_File(const char *path, const char *mode) {
    char resolved[NAD_PATH_SIZE];
    if (_NAD_Resolve_Path(path, resolved) != 0)
        return nullptr;
    if (strcmp(mode, "r") != 0)
        _NAD_Forget_Found_Names(); // the file may come into being
    return strcmp(mode, "r") == 0 ? OS_Open_Regular_File(resolved) : fopen(resolved, mode);
}

int _NAD_Is_Directory(const char *path) {
    char resolved[NAD_PATH_SIZE];
    if (_NAD_Resolve_Path(path, resolved) != 0)
        return 0;
    return OS_Is_Directory(resolved);
}

void _NAD_Strip_Line_End(char *text) {
    size_t n = strlen(text);
    if (n > 0 && text[n - 1] == '\n')
        text[--n] = '\0';
    if (n > 0 && text[n - 1] == '\r')
        text[--n] = '\0';
}

int _NAD_Read_Line(FILE *file, char *buffer, int size) {
    if (!fgets(buffer, size, file))
        return 0;
    size_t n = strlen(buffer);
    if (n > 0 && buffer[n - 1] != '\n') {
        int c;
        while ((c = fgetc(file)) != EOF && c != '\n') {
        }
    }
    return 1;
}

int _NAD_Read_Word(FILE *file, char *buffer, int size) {
    return Read_Bounded_Word(file, buffer, size) == WORD_READ;
}

int _NAD_Read_Doubles(FILE *f, double *const *fields, int count) {
    for (int i = 0; i < count; i++)
        if (Read_Scanf_Double(f, fields[i]) != 1)
            return 0;
    return 1;
}

int _NAD_Read_Ints(FILE *f, int *const *fields, int count) {
    for (int i = 0; i < count; i++)
        if (Read_Scanf_Int(f, fields[i]) != 1)
            return 0;
    return 1;
}

int _NAD_Differs(double a, double b) {
    return fabs(a - b) > 0.0001 + 1e-9;
}
