// Component path and file helpers.
//
// The stem is set once per run by the program entry; every other call reads it.
// A joined name (stem + suffix) that does not fit is refused before any file call:
// a cut name would name a different file.
#include "base/component_files.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/ruvowin.h"

namespace {

struct Component_Path_State {
    char stem[Component_Path_Max + 1];
    size_t stem_length;
    char directory[Component_Path_Max + 1];
    char name[Component_Path_Max + 1]; // result of Get_Component_File_Name
};

Component_Path_State path_state;

char program_directory[288];

enum { Temp_File_Slots = 5 };

struct Temp_File_Slot {
    FILE *stream; // null while the slot is free
    char name[Component_Path_Max + 1];
};

Temp_File_Slot temp_files[Temp_File_Slots];

// One line of the line readers: at most 199 characters.
enum { Number_Line_Size = 200 };

} // namespace

// Joins stem and suffix into dst (size bytes). Returns 0 when the whole name fit;
// otherwise dst holds as much as fits, terminated, and 1 is returned.
static int _Join_Name(char *dst, size_t size, const char *suffix) {
    size_t suffix_length = suffix ? strlen(suffix) : 0;
    size_t total = path_state.stem_length + suffix_length;
    size_t kept = total < size ? total : size - 1;
    size_t from_stem = kept < path_state.stem_length ? kept : path_state.stem_length;
    memcpy(dst, path_state.stem, from_stem);
    if (kept > from_stem)
        memcpy(dst + from_stem, suffix, kept - from_stem);
    dst[kept] = '\0';
    return total < size ? 0 : 1;
}

// directory + separator + name; a directory that ends in a separator gets no second
// one. 0 when the whole path fit into size bytes; otherwise out is empty.
int Join_Path(char *out, int size, const char *directory, const char *name) {
    if (!out || size < 1)
        return 1;
    out[0] = '\0';
    if (!directory || !name)
        return 1;
    size_t length = strlen(directory);
    const char separator[2] = {(char)OS_PATH_SEPARATOR, '\0'};
    bool separated = length > 0 && directory[length - 1] == OS_PATH_SEPARATOR;
    int n = snprintf(out, (size_t)size, "%s%s%s", directory, separated ? "" : separator, name);
    if (n < 0 || n >= size) {
        out[0] = '\0';
        return 1;
    }
    return 0;
}

// The name after the last separator (the whole path without one).
const char *Path_File_Name(const char *path) {
    if (!path)
        return nullptr;
    const char *last = strrchr(path, OS_PATH_SEPARATOR);
    return last ? last + 1 : path;
}

// The folder of path: the part before the last separator, the separator itself for a
// name in the root, "." for a name without a folder. 0 when it fit into size bytes;
// otherwise out is empty.
int Path_Directory(char *out, int size, const char *path) {
    if (!out || size < 1)
        return 1;
    out[0] = '\0';
    if (!path)
        return 1;
    const char *last = strrchr(path, OS_PATH_SEPARATOR);
    const char *from = path;
    size_t length;
    if (!last) {
        from = ".";
        length = 1;
    } else {
        length = last == path ? 1 : (size_t)(last - path);
    }
    if (length + 1 > (size_t)size)
        return 1;
    memcpy(out, from, length);
    out[length] = '\0';
    return 0;
}

// The stem is the id cut to 260 characters. Its directory ends before the last
// path separator ('/' or '\\', the separator dropped); without one, after the last
// colon ("C:wall" gives "C:"); without either it is the working directory, or
// empty when that cannot be had.
const char *Set_Component_Path(const char *id) {
    Component_Path_State &s = path_state;
    s.stem_length = id ? strnlen(id, Component_Path_Max) : 0;
    memmove(s.stem, id ? id : "", s.stem_length); // id may be the stem itself
    s.stem[s.stem_length] = '\0';

    const char *separator = nullptr;
    for (const char *p = s.stem; *p; ++p)
        if (*p == '/' || *p == '\\')
            separator = p;
    if (separator) {
        size_t length = separator - s.stem;
        memcpy(s.directory, s.stem, length);
        s.directory[length] = '\0';
    } else if (const char *colon = strrchr(s.stem, ':')) {
        size_t length = colon - s.stem + 1;
        memcpy(s.directory, s.stem, length);
        s.directory[length] = '\0';
    } else {
        OS_Working_Directory(s.directory, sizeof s.directory); // empty when it cannot be had
    }
    return s.stem;
}

const char *Get_Component_Path(void) {
    return path_state.stem;
}

const char *Get_Component_Directory(void) {
    return path_state.directory;
}

int Set_Program_Directory(const char *directory) {
    if (strlen(directory) >= sizeof program_directory)
        return 1;
    strcpy(program_directory, directory);
    return 0;
}

const char *Get_Program_Directory(void) {
    return program_directory;
}

// The limit is the caller's size: the name must have at most size - 1 characters.
// A refused name leaves its first size - 1 characters in dst and gives null.
char *Build_Component_File_Name(char *dst, const char *suffix, int size) {
    if (!dst || size < 1)
        return nullptr;
    return _Join_Name(dst, (size_t)size, suffix) == 0 ? dst : nullptr;
}

// Joins into the module's name buffer, valid until the next call. A name over
// 260 characters leaves its first 260 characters there and gives null.
char *Get_Component_File_Name(const char *suffix) {
    char *name = path_state.name;
    return _Join_Name(name, sizeof path_state.name, suffix) == 0 ? name : nullptr;
}

char *Join_Path_Name(char *dst, int size, const char *dir, const char *name) {
    if (!dst || size < 1)
        return nullptr;
    dst[0] = '\0';
    if (!dir || !*dir || !name)
        return nullptr;
    size_t dir_length = strlen(dir);
    const char *separator = dir[dir_length - 1] == '/' ? "" : "/";
    size_t length = dir_length + strlen(separator) + strlen(name);
    if (length > Component_Path_Max || length > (size_t)size - 1)
        return nullptr;
    snprintf(dst, (size_t)size, "%s%s%s", dir, separator, name);
    return dst;
}

FILE *Open_Component_File(const char *suffix, const char *mode) {
    char name[Component_Path_Max + 1];
    if (_Join_Name(name, sizeof name, suffix) != 0)
        return nullptr;
    if (mode && (strcmp(mode, "r") == 0 || strcmp(mode, "rb") == 0))
        return OS_Open_Regular_File(name);
    return fopen(name, mode);
}

int Component_File_Exists(const char *suffix) {
    char name[Component_Path_Max + 1];
    if (_Join_Name(name, sizeof name, suffix) != 0)
        return 0;
    return OS_Path_Exists(name) ? 1 : 0;
}

// Returns 0 when the file was removed, 1 otherwise.
int Remove_Component_File(const char *suffix) {
    char name[Component_Path_Max + 1];
    if (_Join_Name(name, sizeof name, suffix) != 0)
        return 1;
    return remove(name) == 0 ? 0 : 1;
}

// The flag goes to the environment's copy call unchanged. Returns 1 on success.
int Copy_Component_File(const char *from_suffix, const char *to_suffix, int flag) {
    char from[Component_Path_Max + 1];
    char to[Component_Path_Max + 1];
    if (_Join_Name(from, sizeof from, from_suffix) != 0 ||
        _Join_Name(to, sizeof to, to_suffix) != 0)
        return 0;
    return YRDCopyFile(from, to, flag) != 0 ? 1 : 0;
}

int Rename_Component_File(const char *old_suffix, const char *new_suffix) {
    char from[Component_Path_Max + 1];
    char to[Component_Path_Max + 1];
    if (_Join_Name(from, sizeof from, old_suffix) != 0 ||
        _Join_Name(to, sizeof to, new_suffix) != 0)
        return 0;
    return rename(from, to) == 0 ? 1 : 0;
}

// Deletes every file matching stem + pattern (wildcards * and ?) and returns how
// many were actually removed; -1 when the joined pattern is too long.
//
// The search yields bare names; each is written over the joined pattern from its
// file-name position (after the last '/' or '\\'; without one after the first
// colon) to name the file. A file whose removal fails is not counted, and a found
// name that would not fit in the path buffer is left alone.
int Delete_Component_Files(const char *pattern) {
    char name[Component_Path_Max + 1];
    if (_Join_Name(name, sizeof name, pattern) != 0)
        return -1;

    size_t position = 0;
    const char *separator = nullptr;
    for (const char *p = name; *p; ++p)
        if (*p == '/' || *p == '\\')
            separator = p;
    if (separator)
        position = separator - name + 1;
    else if (const char *colon = strchr(name, ':'))
        position = colon - name + 1;

    int count = 0;
    DOS_Find_Record record = {};
    if (DOSFindFirstFile(name, &record) == 0) {
        do {
            const char *found = record.name;
            if (!found)
                continue;
            size_t length = strlen(found);
            if (position + length > Component_Path_Max)
                continue;
            memcpy(name + position, found, length + 1);
            char full[Component_Path_Max + 1];
            if (_fullpath(full, name, sizeof full) && YRDRemoveFile(full) != 0)
                ++count;
        } while (DOSFindNext(&record) == 0);
    }
    DOSFindClose(&record);
    return count;
}

// Makes a unique name in the directory of the environment variable TEMP (the
// system's temporary directory when unset). The empty file made with the name
// stays: it keeps the name reserved until the caller opens it (with "w") or
// removes it. dst must hold 261 bytes. Null when no name could be made.
char *Make_Temp_File_Name(char *dst) {
    if (!dst)
        return nullptr;
    if (GetTempFileNameA(YRDGetEnv("TEMP"), "YRD", 0, dst) == 0)
        return nullptr;
    return dst;
}

// Opens a new temporary file in the first free slot of five. Close it with
// Close_Temp_File, which also deletes it. Null when all slots are in use or the
// file cannot be made or opened.
FILE *Open_Temp_File(const char *mode) {
    Temp_File_Slot *slot = nullptr;
    for (Temp_File_Slot &candidate : temp_files)
        if (!candidate.stream) {
            slot = &candidate;
            break;
        }
    if (!slot || !Make_Temp_File_Name(slot->name))
        return nullptr;
    slot->stream = fopen(slot->name, mode);
    if (!slot->stream)
        remove(slot->name); // the reserved name is of no further use
    return slot->stream;
}

// Closes and deletes a file opened by Open_Temp_File. Returns 1 when the close
// succeeded; 0 when it failed or the stream is not one of the table's (which is
// then left alone).
int Close_Temp_File(FILE *stream) {
    if (!stream)
        return 0;
    for (Temp_File_Slot &slot : temp_files) {
        if (slot.stream != stream)
            continue;
        int closed = fclose(stream);
        slot.stream = nullptr;
        remove(slot.name);
        return closed == 0 ? 1 : 0;
    }
    return 0;
}

// Reads one line (at most 199 characters; a longer line is read in pieces) and
// parses up to n values from it. Each value starts after white space and ends at
// the next white space: "12abc 5" gives 12 and 5, "1,5" gives 1 only. Parsing
// stops at the first token that does not begin with a number. Values not found
// are 0. Returns 1 when a line was read, 0 at the end of the file (all values 0).
template <typename T>
static int _Read_Number_Line(FILE *file, T *values, int n, const char *format) {
    char line[Number_Line_Size];
    if (!file || !fgets(line, sizeof line, file)) {
        for (int i = 0; values && i < n; ++i)
            values[i] = 0;
        return 0;
    }
    if (n <= 0 || !values)
        return 1;
    int stored = 0;
    const char *p = line;
    while (stored < n) {
        while (isspace((unsigned char)*p))
            ++p;
        T value;
        if (*p == '\0' || sscanf(p, format, &value) != 1)
            break;
        values[stored++] = value;
        while (*p && !isspace((unsigned char)*p))
            ++p;
    }
    for (int i = stored; i < n; ++i)
        values[i] = 0;
    return 1;
}

int Read_Double_Line(FILE *file, double *values, int n) {
    return _Read_Number_Line(file, values, n, "%lf");
}

// Integers in any C notation: decimal, 0x hexadecimal, octal with a leading 0.
int Read_Int_Line(FILE *file, int *values, int n) {
    return _Read_Number_Line(file, values, n, "%i");
}

// Reads up to n values across line ends; the slots not read become 0. Returns
// the number of values read.
template <typename T> static int _Scan_Numbers(FILE *file, T *values, int n, const char *format) {
    if (!file || !values || n < 1)
        return 0;
    int count = 0;
    while (count < n && fscanf(file, format, &values[count]) == 1)
        ++count;
    for (int i = count; i < n; ++i)
        values[i] = 0;
    return count;
}

int Scan_Doubles(FILE *file, double *values, int n) {
    return _Scan_Numbers(file, values, n, " %lf");
}

int Scan_Ints(FILE *file, int *values, int n) {
    return _Scan_Numbers(file, values, n, " %i");
}

// Test support: no stem and no temporary file open, as at program start. Files still
// open are closed and deleted.
void Reset_Component_Files(void) {
    for (Temp_File_Slot &slot : temp_files)
        if (slot.stream)
            Close_Temp_File(slot.stream);
    memset(temp_files, 0, sizeof temp_files);
    memset(&path_state, 0, sizeof path_state);
    program_directory[0] = '\0';
}
