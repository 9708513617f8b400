// Private helpers of the national-annex module.
#include "material/nad_internal.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>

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

int _NAD_Join_Path(char *out, const char *dir, const char *name, const char *leaf) {
    return _NAD_Format_Path(out, "%s/%s/%s", dir, name, leaf);
}

// Looks for an entry of dir whose name equals name without regard to case.
static int _Find_Entry_Nocase(const char *dir, const char *name, char *found, size_t size) {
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

// Walks the path component by component. A component that exists as spelled is
// kept; otherwise an entry spelled in another case is taken. The environment's
// names come from a case-insensitive file system ("NADS", "NADs-EC2.DEF").
int _NAD_Resolve_Path(const char *path, char *out) {
    if (!path || strlen(path) >= NAD_PATH_SIZE) {
        if (out)
            out[0] = '\0';
        return 1;
    }
    char result[NAD_PATH_SIZE] = "";
    size_t len = 0;
    const char *p = path;
    if (*p == '/') {
        result[len++] = '/';
        result[len] = '\0';
        while (*p == '/')
            p++;
    }
    int missing = 0; // once a component is missing, the rest is taken as given
    while (*p) {
        const char *end = strchr(p, '/');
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
        struct stat st;
        if (!missing && stat(candidate, &st) != 0) {
            char found[NAD_PATH_SIZE];
            if (_Find_Entry_Nocase(len ? result : ".", comp, found, sizeof found) &&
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
        result[len++] = '/';
        result[len] = '\0';
        p = end;
        while (*p == '/')
            p++;
    }
    snprintf(out, NAD_PATH_SIZE, "%s", result);
    return 0;
}

FILE *_NAD_Open_File(const char *path, const char *mode) {
    char resolved[NAD_PATH_SIZE];
    if (_NAD_Resolve_Path(path, resolved) != 0)
        return nullptr;
    return fopen(resolved, mode);
}

int _NAD_Is_Directory(const char *path) {
    char resolved[NAD_PATH_SIZE];
    if (_NAD_Resolve_Path(path, resolved) != 0)
        return 0;
    struct stat st;
    return stat(resolved, &st) == 0 && S_ISDIR(st.st_mode);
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

int _NAD_Find_Keyword_Line(const char *keyword, FILE *file, int *value) {
    if (!keyword || !file)
        return 0;
    rewind(file);
    size_t k = strlen(keyword);
    char line[512];
    while (_NAD_Read_Line(file, line, sizeof line)) {
        if (strncmp(line, keyword, k) != 0)
            continue;
        if (value) {
            int v;
            if (sscanf(line + k, "%d", &v) == 1)
                *value = v;
        }
        return 1;
    }
    return 0;
}

int _NAD_Read_Word(FILE *file, char *buffer, int size) {
    buffer[0] = '\0';
    int c;
    do {
        c = fgetc(file);
    } while (c != EOF && isspace(c));
    if (c == EOF)
        return 0;
    int n = 0;
    while (c != EOF && !isspace(c)) {
        if (n >= size - 1) {
            buffer[n] = '\0';
            return 0;
        }
        buffer[n++] = (char)c;
        c = fgetc(file);
    }
    buffer[n] = '\0';
    if (c != EOF)
        ungetc(c, file);
    return 1;
}

int _NAD_Differs(double a, double b) {
    return fabs(a - b) > 0.0001 + 1e-9;
}
