// National-annex files.
#include "material/nad_file.h"

#include <cstdio>
#include <cstring>

#include "base/safe_save.h"
#include "base/text_stream.h"
#include "environment/small_services.h"
#include "material/nad_internal.h"
#include "material/nad_record.h"
#include "platform/files.h"
#include "platform/ruvowin.h"

static const char *const Markers[6] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};

// Writes the whole set: version line, header, and one section per block in the
// order EN 1990, 1992, 1993, 1995, 1996, 1999. 0 on success.
int Write_NAD_File(FILE *f, const NAD_Record *r) {
    if (!f || !r)
        return 1;
    int n = fprintf(f, "NAD/Version 1\n\n");
    if (n >= 0)
        n = fprintf(f, " %d «%s» %d\n", r->number, r->name, r->variant);
    for (int i = 0; i < 6 && n >= 0; i++) {
        n = fprintf(f, "\n\n%s\n", Markers[i]);
        if (n < 0)
            break;
        switch (i) {
        case 0:
            n = Write_EC0_Section(f, &r->ec0);
            break;
        case 1:
            n = Write_EC2_Parameters(f, &r->ec2) == 0 ? 0 : -1;
            break;
        case 2:
            n = Write_EC3_Parameters(f, &r->ec3);
            break;
        case 3:
            n = Write_EC5_Parameters(f, &r->ec5);
            break;
        case 4:
            n = Write_EC6_Parameters(f, &r->ec6);
            break;
        case 5:
            n = Write_EC9_Parameters(f, &r->ec9);
            break;
        }
    }
    if (n < 0 || ferror(f))
        return 1;
    return 0;
}

// Reads a set: 1 when the version line was recognised (any version number is
// read as version 1), 0 otherwise. The header is taken only whole: a name that
// does not fit the record's name field is a read error and leaves the record as
// it was. Sections are found by a rewinding search, so they may stand in any
// order; a missing section leaves its block as it was.
int Read_NAD_File(FILE *f, NAD_Record *r) {
    if (!f || !r)
        return 0;
    int version;
    if (fscanf(f, "NAD/Version %d", &version) != 1)
        return 0;
    int number, variant;
    char name[100];
    if (fscanf(f, " %d", &number) != 1)
        return 0;
    int length = Read_Quoted_String(f, name);
    if (length >= (int)sizeof r->name)
        return 0;
    if (fscanf(f, " %d", &variant) != 1)
        return 0;
    r->number = number;
    memcpy(r->name, name, (size_t)length + 1);
    r->variant = variant;

    for (int i = 0; i < 6; i++) {
        if (!Find_Keyword_Line(Markers[i], f, nullptr))
            continue;
        switch (i) {
        case 0:
            Read_EC0_Section(f, &r->ec0, 1);
            break;
        case 1:
            Read_EC2_Parameters(f, &r->ec2);
            break;
        case 2:
            Read_EC3_Parameters(f, &r->ec3, 1);
            break;
        case 3:
            Read_EC5_Parameters(f, &r->ec5, 1);
            break;
        case 4:
            Read_EC6_Parameters(f, &r->ec6);
            break;
        case 5:
            Read_EC9_Parameters(f, &r->ec9);
            break;
        }
    }
    return 1;
}

// The path of a set: the user's %DRAM%/NADS/<n>.NAD, or for n = 0 the built-in
// %DATA%/NAD/<local name>.NAD. Non-zero when the directory is not set or the
// path would be cut.
static int _Set_Path(int file_number, const char *local_name, char *path) {
    char leaf[NAD_PATH_SIZE];
    if (file_number != 0) {
        const char *dram = YRDGetEnv("DRAM");
        return !dram || _NAD_Format_Path(leaf, "%d.NAD", file_number) != 0 ||
               _NAD_Join_Path(path, dram, "NADS", leaf) != 0;
    }
    const char *data = YRDGetEnv("DATA");
    return !data || !local_name || _NAD_Format_Path(leaf, "%s.NAD", local_name) != 0 ||
           _NAD_Join_Path(path, data, "NAD", leaf) != 0;
}

int Load_NAD(int file_number, const char *local_name, NAD_Record *r) {
    if (!r)
        return 0;
    char path[NAD_PATH_SIZE];
    if (_Set_Path(file_number, local_name, path) != 0)
        return 0;
    FILE *f = _NAD_Open_File(path, "r");
    if (!f)
        return 0;
    if (!Read_NAD_File(f, r)) {
        fclose(f);
        return 0;
    }
    r->user_flag = file_number > 0 ? 1 : 0;
    Load_EC1_Values(file_number > 0, r->name, &r->ec1);
    Apply_EC1_Variant(&r->ec1, r->variant);
    Set_EC2_Variant(&r->ec2, r->variant);
    Set_EC3_Variant(&r->ec3, r->variant);
    Set_EC5_Variant(&r->ec5, r->variant);
    Set_EC6_Variant(&r->ec6, r->variant);
    Set_EC9_Variant(&r->ec9, r->variant);
    fclose(f);
    return 1;
}

// Writes the set through a safe save, so that a failed write never leaves a
// half-written file. 1 on success.
static int _Write_NAD_File_Safely(const char *path, const NAD_Record *r) {
    char resolved[NAD_PATH_SIZE];
    if (_NAD_Resolve_Path(path, resolved) != 0)
        return 0;
    Safe_Save save;
    FILE *f = Begin_Safe_Save(&save, resolved);
    if (!f)
        return 0;
    if (Write_NAD_File(f, r) != 0)
        save.failed = 1;
    return Finish_Safe_Save(&save) == 0;
}

static int _Ensure_Directory(const char *path) {
    if (_NAD_Is_Directory(path))
        return 1;
    OS_Make_Directory(path);
    return _NAD_Is_Directory(path);
}

// Saves the record as the user's set <n>, or deletes that file for a null record.
// 1 on success.
int Save_NAD(int file_number, const NAD_Record *r) {
    if (file_number <= 0)
        return 0;
    char path[NAD_PATH_SIZE];
    if (_Set_Path(file_number, nullptr, path) != 0)
        return 0;
    if (!r) {
        char resolved[NAD_PATH_SIZE];
        return _NAD_Resolve_Path(path, resolved) == 0 && remove(resolved) == 0;
    }
    char directory[NAD_PATH_SIZE];
    if (_NAD_Join(directory, YRDGetEnv("DRAM"), "NADS") != 0 || !_Ensure_Directory(directory))
        return 0;
    return _Write_NAD_File_Safely(path, r);
}

// Writes the active set to <stem>_EC2.NAD. 1 on success.
int Export_Active_NAD(const char *path_stem) {
    if (!path_stem)
        return 0;
    Ensure_Active_NAD();
    char path[NAD_PATH_SIZE];
    if (_NAD_Format_Path(path, "%s_EC2.NAD", path_stem) != 0)
        return 0;
    return _Write_NAD_File_Safely(path, Get_NAD_Record());
}

// Converts the old list %DRAM%/NADs-EC2.DEF once into numbered files in
// %DRAM%/NADS; the existence of that directory is the sign that it has been done.
// Each converted set starts from the defaults of every block, so that the blocks
// the old list does not carry (EN 1996, EN 1999) hold their recommended values.
// An entry whose name does not fit a set's name is not converted.
int Safeguard_Proper_Version(void) {
    const char *dram = YRDGetEnv("DRAM");
    char directory[NAD_PATH_SIZE], list_path[NAD_PATH_SIZE];
    if (!dram || _NAD_Join(directory, dram, "NADS") != 0 ||
        _NAD_Join(list_path, dram, "NADs-EC2.DEF") != 0) {
        printf("Safeguard_Proper_Version: ERROR %d\n", 1);
        return 1;
    }
    if (_NAD_Is_Directory(directory))
        return 0;
    if (OS_Make_Directory(directory) != 0) {
        printf("Safeguard_Proper_Version: ERROR %d\n", 2);
        return 2;
    }
    if (!_NAD_Is_Directory(directory)) {
        printf("Safeguard_Proper_Version: ERROR %d\n", 3);
        return 3;
    }
    FILE *list = _NAD_Open_File(list_path, "r");
    if (!list)
        return 0;

    static NAD_Record conversion;
    int k = 1;
    char line[300];
    while (_NAD_Read_Line(list, line, sizeof line)) {
        if (strncmp(line, "#NAD", 4) != 0)
            continue;
        Init_NAD_Record(&conversion);
        char name[100];
        if (fscanf(list, " %d", &conversion.number) != 1)
            continue;
        int length = Read_Quoted_String(list, name);
        if (length >= (int)sizeof conversion.name)
            continue;
        memcpy(conversion.name, name, (size_t)length + 1);
        Read_EC2_Parameters(list, &conversion.ec2);
        Read_EC3_Parameters(list, &conversion.ec3, 0);
        Read_EC5_Parameters(list, &conversion.ec5, 0);
        Read_EC0_Section(list, &conversion.ec0, 0);
        conversion.variant = 0;
        char path[NAD_PATH_SIZE];
        char leaf[NAD_PATH_SIZE];
        if (_NAD_Format_Path(leaf, "%d.NAD", k) != 0 || _NAD_Join(path, directory, leaf) != 0)
            break;
        if (_Write_NAD_File_Safely(path, &conversion))
            k++;
    }
    fclose(list);
    return 0;
}

int Find_Section_Line(FILE *f, const char *key, const char *stop_key, int *out) {
    if (!f || !key)
        return 0;
    long start = ftell(f);
    size_t k = strlen(key);
    size_t s = stop_key ? strlen(stop_key) : 0;
    char line[300];
    while (_NAD_Read_Line(f, line, sizeof line)) {
        if (strncmp(line, key, k) == 0) {
            int value;
            if (out && sscanf(line + k, "%d", &value) == 1)
                *out = value;
            return 1;
        }
        if (stop_key && strncmp(line, stop_key, s) == 0) {
            fseek(f, start, SEEK_SET);
            return 2;
        }
        if (strlen(line) > 1)
            _NAD_Trace("***** Spooling *****: %s", line);
    }
    clearerr(f);
    fseek(f, start, SEEK_SET);
    return 0;
}
