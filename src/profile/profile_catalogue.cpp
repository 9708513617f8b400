// Profile catalogue access.
//
// Design notes. The first Init_Profile_Manager_Link of the process decides once whether
// the profile manager (a program in EXEC) is usable; with it, names are looked up in
// its catalogue PROFKAT, without it in the older table PROFIL (first record whose name
// begins with the key). Catalogue profiles found stay in a cache for the life of the
// process; a look-up fills the one value record, and a Profile_Handle carries its
// address to Fill_Profile_From_Catalogue, which turns it into a Profile_Record in mm.
//
// Catalogue records are 200 bytes: header, two name lengths, series, flags, a 39-byte
// name area (names rotated left within each byte by the header's rotation count) and
// 39 little-endian floats. A record whose name lengths do not fit the area is outside
// the format: it is read without names and matches nothing. A file that ends inside a
// record ends with its last whole record.
#include "profile/profile_catalogue.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/component_files.h"
#include "base/memory.h"
#include "base/name_copy.h"
#include "base/text_stream.h"
#include "oli/result_marks.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/ruvowin.h"
#include "profile/profile_internal.h"
#include "section/dwqb_switches.h"

const char Profile_Catalogue_File[] = "PROFKAT";
const char Profile_Manager_Program[] = "PROFMAN";
const char Section_Program_File[] = "Q9-PROFA/Q9-PROFA";
const char Section_Modeller_File[] = "Q9-PROFA/PROFAMOD";

static int Manager_Use_Switch = 0;
static int Manager_Program_Test = -1;
static int Modeller_Test = -1;
static int Link_Initialised = 0;
static int Manager_Usable = 0;
static int Section_Program_Use_Switch = 0;
static int Section_Program_Test = -1;
static Catalogue_Profile *Cache_Head = nullptr;
static Catalogue_Profile *Cache_Tail = nullptr;
static Profile_Value_Record Value_Record;

static const char Family_Letters[] = "DUTLRKZEFO";

void Reset_Profile_Catalogue(void) {
    while (Cache_Head) {
        Catalogue_Profile *next = Cache_Head->next;
        Free_Catalogue_Profile(Cache_Head);
        Cache_Head = next;
    }
    Cache_Tail = nullptr;
    Manager_Use_Switch = 0;
    Manager_Program_Test = -1;
    Modeller_Test = -1;
    Link_Initialised = 0;
    Manager_Usable = 0;
    Section_Program_Use_Switch = 0;
    Section_Program_Test = -1;
    memset(&Value_Record, 0, sizeof Value_Record);
}

float _Read_Float_LE(const unsigned char *bytes) {
    uint32_t bits = (uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 |
                    (uint32_t)bytes[3] << 24;
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

int _Compare_Names_Nocase(const char *a, const char *b) {
    for (;; ++a, ++b) {
        int ca = tolower((unsigned char)*a), cb = tolower((unsigned char)*b);
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

// 0 when the program file in EXEC may be run; a path over 260 characters is refused.
static int _Program_Present(const char *file) {
    char path[Component_Path_Max + 1];
    if (!Join_Path_Name(path, sizeof path, YRDGetEnv("EXEC"), file))
        return 0;
    return _access(path, 1) == 0 ? 1 : 0;
}

// ---------------------------------------------------------------- switches

void Enable_Profile_Manager_Use(void) {
    Manager_Use_Switch = 1;
    DWQB_Full_Values_Switch = 1;
}

int Check_Profile_Manager_Exe(void) {
    Manager_Program_Test = _Program_Present(Profile_Manager_Program);
    return Manager_Program_Test;
}

int Is_Profile_Manager_Usable(void) {
    if (!Manager_Use_Switch)
        return 0;
    if (Manager_Program_Test == -1)
        Check_Profile_Manager_Exe();
    return Manager_Program_Test;
}

int Is_Section_Modeller_Available(void) {
    if (Modeller_Test == -1)
        Modeller_Test = _Program_Present(Section_Modeller_File);
    return Modeller_Test;
}

void Enable_Section_Program_Use(void) {
    Section_Program_Use_Switch = 1;
    DWQB_Full_Values_Switch = 1;
}

int Check_Section_Program_Installed(void) {
    return _Program_Present(Section_Program_File) && _Program_Present(Section_Modeller_File) ? 1
                                                                                             : 0;
}

int Is_Section_Program_Available(void) {
    if (!Section_Program_Use_Switch)
        return 0;
    if (Section_Program_Test == -1)
        Section_Program_Test = Check_Section_Program_Installed();
    return Section_Program_Test;
}

// The first call decides for the whole process; every call clears the handle.
int Init_Profile_Manager_Link(Profile_Handle *handle) {
    if (!Link_Initialised) {
        Enable_Profile_Manager_Use();
        if (Is_Profile_Manager_Usable())
            Manager_Usable = 1;
        DWQB_Full_Values_Switch = 1;
        DWQB_Flag0_Values_Switch = 1;
        Enable_Section_Program_Use();
        Link_Initialised = 1;
    }
    if (handle) {
        memset(handle->name, 0, sizeof handle->name);
        handle->record = nullptr;
    }
    return Manager_Usable;
}

// ---------------------------------------------------------------- catalogue file

static void _Clear_Names(Catalogue_Profile *record) {
    Mem_Free(__FILE__, __LINE__, "catalogue", record->name);
    Mem_Free(__FILE__, __LINE__, "catalogue", record->alt_name);
    record->name = nullptr;
    record->alt_name = nullptr;
}

void Free_Catalogue_Profile(Catalogue_Profile *record) {
    if (!record)
        return;
    _Clear_Names(record);
    Mem_Free(__FILE__, __LINE__, "catalogue", record);
}

static char *_Name_Copy(const unsigned char *bytes, size_t length) {
    if (length == 0)
        return nullptr;
    char *text = (char *)Mem_Malloc(__FILE__, __LINE__, "catalogue", length + 1);
    if (!text)
        Exit_Out_Of_Memory();
    memcpy(text, bytes, length);
    text[length] = '\0';
    return text;
}

// The record's strings are freed and replaced; the cache link stays.
int Read_Catalogue_Record(FILE *file, Catalogue_Profile *record) {
    if (!file || !record)
        return 0;
    unsigned char bytes[CATALOGUE_RECORD_SIZE];
    if (fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
        return 0;
    _Clear_Names(record);
    int code = bytes[0] >> 4;
    record->family = code <= 9 ? Family_Letters[code] : 0;
    record->series = bytes[3];
    record->flag_7 = bytes[4] >> 7 & 1;
    record->flag_6 = bytes[4] >> 6 & 1;
    record->bits_3_5 = bytes[4] >> 3 & 7;
    record->bits_0_2 = bytes[4] & 7;
    size_t l1 = bytes[1], l2 = bytes[2];
    if (l1 >= 1 && l1 + l2 <= CATALOGUE_NAME_AREA) {
        unsigned rotation = (bytes[0] & 0x0F) % 8;
        unsigned char *area = bytes + 5;
        for (size_t i = 0; i < l1 + l2; ++i)
            if (rotation)
                area[i] = (unsigned char)(area[i] >> rotation | area[i] << (8 - rotation));
        record->name = _Name_Copy(area, l1);
        record->alt_name = _Name_Copy(area + l1, l2);
    }
    for (int k = 0; k < CATALOGUE_VALUE_COUNT; ++k)
        record->values[k] = _Read_Float_LE(bytes + 44 + 4 * k);
    record->values[12] *= 0.1f;
    record->values[13] *= 0.1f;
    if (record->family == 'Z')
        record->values[1] = 2.0f * record->values[1] - record->values[2];
    return 1;
}

static int _Read_Record_At(FILE *file, long index, Catalogue_Profile *record) {
    if (fseek(file, index * CATALOGUE_RECORD_SIZE, SEEK_SET) != 0)
        return 0;
    return Read_Catalogue_Record(file, record);
}

static bool _Primary_Is(const Catalogue_Profile *record, const char *name) {
    return record->name && _Compare_Names_Nocase(record->name, name) == 0;
}

// Bisection over the primary names, then a scan of the alternative names.
Catalogue_Profile *Read_Catalogue_Profile(const char *name) {
    if (!name)
        return nullptr;
    char path[Component_Path_Max + 1];
    if (!Join_Path_Name(path, sizeof path, YRDGetEnv("DATA"), Profile_Catalogue_File))
        return nullptr;
    FILE *file = OS_Open_Regular_File(path);
    if (!file)
        return nullptr;
    Catalogue_Profile *record =
        (Catalogue_Profile *)Mem_Calloc(__FILE__, __LINE__, "catalogue", 1, sizeof *record);
    if (!record) {
        fclose(file);
        return nullptr;
    }
    long count = 0;
    if (fseek(file, 0, SEEK_END) == 0) {
        long size = ftell(file);
        count = size > 0 ? size / CATALOGUE_RECORD_SIZE : 0;
    }
    bool found = false;
    if (count > 0 && _Read_Record_At(file, 0, record) && _Primary_Is(record, name))
        found = true;
    if (!found && count > 0 && _Read_Record_At(file, count - 1, record) &&
        _Primary_Is(record, name))
        found = true;
    long lo = 0, hi = count - 1, previous = 0;
    while (!found && count > 0) {
        long middle = (lo + hi) / 2;
        if (middle == previous || !_Read_Record_At(file, middle, record))
            break;
        if (_Primary_Is(record, name)) {
            found = true;
            break;
        }
        if (!record->name || _Compare_Names_Nocase(record->name, name) <= 0)
            lo = middle;
        else
            hi = middle;
        previous = middle;
    }
    if (!found && fseek(file, 0, SEEK_SET) == 0) {
        while (Read_Catalogue_Record(file, record)) {
            if (record->alt_name && _Compare_Names_Nocase(record->alt_name, name) == 0) {
                found = true;
                break;
            }
        }
    }
    fclose(file);
    if (found)
        return record;
    Free_Catalogue_Profile(record);
    return nullptr;
}

// ---------------------------------------------------------------- look-ups

Catalogue_Profile *Find_Profile_In_Catalogue(const char *name) {
    if (!name)
        return nullptr;
    for (Catalogue_Profile *p = Cache_Head; p; p = p->next)
        if ((p->name && _Compare_Names_Nocase(p->name, name) == 0) ||
            (p->alt_name && _Compare_Names_Nocase(p->alt_name, name) == 0))
            return p;
    Catalogue_Profile *record = Read_Catalogue_Profile(name);
    if (!record)
        return nullptr;
    record->next = nullptr;
    if (Cache_Tail)
        Cache_Tail->next = record;
    else
        Cache_Head = record;
    Cache_Tail = record;
    return record;
}

// An alternative name longer than the value record's 18 characters is cut.
int Get_Catalogue_Profile_Values(const char *name, Profile_Value_Record *record) {
    Catalogue_Profile *profile = Find_Profile_In_Catalogue(name);
    if (!profile || !record)
        return 0;
    record->family = (char)profile->family;
    for (int k = 0; k <= 8; ++k)
        record->values[k] = profile->values[k];
    for (int k = 9; k < PROFILE_RECORD_VALUE_COUNT; ++k)
        record->values[k] = profile->values[k + 1];
    const char *source = profile->alt_name ? profile->alt_name : "neues Profil   ";
    size_t length = strnlen(source, PROFILE_VALUE_NAME_MAX);
    memcpy(record->name, source, length);
    record->name[length] = '\0';
    return 1;
}

// The older table: the first record whose name begins with the key (at most 15
// characters, compared in upper case).
static Profile_Value_Record *_Lookup_In_Profil(const char *name) {
    char key[16];
    Copy_String_Bounded(Trim_Name_Copy(name), key, sizeof key, 0);
    size_t n = strlen(key);
    if (n == 0)
        return nullptr;
    Upper_Case_String(key);
    const char *padded = Pad_Name_Copy(key, 15);
    FILE *file = _Open_Profile_Table(YRDGetEnv("DATA"));
    if (!file)
        return nullptr;
    // Whole records only, a block of them at a time (a trailing part of one is no record);
    // most names differ in their first character, which is looked at first.
    const size_t block_records = 24;
    unsigned char block[block_records * PROFIL_RECORD_SIZE];
    Profile_Value_Record *result = nullptr;
    size_t got;
    do {
        got = fread(block, 1, sizeof block, file);
        for (size_t r = 0; r < got / PROFIL_RECORD_SIZE; r++) {
            const unsigned char *bytes = block + r * PROFIL_RECORD_SIZE;
            if ((char)toupper(bytes[0]) != padded[0])
                continue;
            // Only the key's n characters are compared: only those are upper-cased, up to the
            // name's end as Upper_Case_String stops there (bytes behind it compare as they are).
            char record_name[16];
            memcpy(record_name, bytes, 15);
            record_name[15] = '\0';
            for (size_t i = 0; i < n && record_name[i]; i++)
                record_name[i] = (char)toupper((unsigned char)record_name[i]);
            if (memcmp(record_name, padded, n) != 0)
                continue;
            Value_Record.family = (char)bytes[159];
            memcpy(Value_Record.name, padded, 16);
            for (int k = 0; k < PROFILE_RECORD_VALUE_COUNT; ++k)
                Value_Record.values[k] = _Read_Float_LE(bytes + 16 + 4 * k);
            result = &Value_Record;
            break;
        }
    } while (!result && got == sizeof block);
    fclose(file);
    return result;
}

Profile_Value_Record *Lookup_Profile_Value_Record(const char *name) {
    if (!name)
        return nullptr;
    if (Manager_Use_Switch) {
        if (Manager_Program_Test == -1)
            Check_Profile_Manager_Exe();
        if (Manager_Program_Test == 1)
            return Get_Catalogue_Profile_Values(name, &Value_Record) ? &Value_Record : nullptr;
    }
    return _Lookup_In_Profil(name);
}

// ---------------------------------------------------------------- handles

void Find_Catalogue_Profile(Profile_Handle *handle, const char *name) {
    if (!handle || !name)
        return;
    char trimmed[PROFILE_NAME_SIZE];
    Copy_String_Bounded(name, trimmed, sizeof trimmed, 1 | 2);
    handle->record = Lookup_Profile_Value_Record(trimmed);
    if (handle->record)
        memcpy(handle->name, trimmed, strlen(trimmed) + 1);
    handle->name[PROFILE_NAME_SIZE - 1] = '\0';
    Pad_With_Blanks(handle->name, PROFILE_NAME_SIZE);
}

// Values in cm from the record, the profile in mm. Sets neither kind nor type.
void Fill_Profile_From_Catalogue(Profile_Handle *handle, Profile_Record *profile) {
    if (!handle || !profile)
        return;
    if (!handle->record) {
        char name[PROFILE_NAME_SIZE];
        memcpy(name, handle->name, sizeof name);
        name[sizeof name - 1] = '\0';
        Find_Catalogue_Profile(handle, name);
    }
    const Profile_Value_Record *rec = handle->record;
    if (!rec) {
        strcpy(profile->name, "???");
        Pad_With_Blanks(profile->name, PROFILE_NAME_SIZE);
        profile->rolled = 0;
        profile->h = profile->t_w = profile->b_fo = profile->t_fo = 0.0;
        profile->b_fu = profile->t_fu = profile->r = profile->r2 = 0.0;
        profile->A = profile->y_s = profile->z_s = profile->y_M = profile->z_M = 0.0;
        profile->I_y = profile->I_z = profile->I_yz = profile->alpha = 0.0;
        profile->I_T = profile->I_w = profile->W_pl_y = profile->W_pl_z = 0.0;
        return;
    }
    const float *v = rec->values;
    profile->h = 10.0 * v[0];
    profile->b_fo = profile->b_fu = 10.0 * v[1];
    profile->t_w = 10.0 * v[2];
    profile->t_fo = profile->t_fu = 10.0 * v[3];
    profile->rolled = 1;
    profile->r = 10.0 * v[25];
    if (profile->r < 0.01)
        profile->r = profile->t_fo;
    profile->r2 = 10.0 * v[26];
    if (profile->r2 < 0.0)
        profile->r2 = 0.0;
    memcpy(profile->name, handle->name, PROFILE_NAME_SIZE);
    profile->A = 100.0 * v[4];
    profile->y_s = -10.0 * v[7];
    profile->z_s = 10.0 * ((double)v[0] - v[6]);
    profile->I_y = 1e4 * v[9];
    profile->I_z = 1e4 * v[10];
    profile->alpha = std::atan((double)v[8]) * 57.29577951308232;
    if (std::fabs(profile->alpha) > 0.01)
        profile->I_yz =
            std::sin(profile->alpha * -0.03490658503988659) * ((double)v[13] - v[18]) * 5000.0;
    else
        profile->I_yz = 0.0;
    profile->I_T = 1e4 * v[23];
    profile->I_w = 1e6 * v[24];
    profile->W_pl_y = 1000.0 * v[16];
    profile->W_pl_z = 1000.0 * v[21];
    profile->y_M = profile->z_M = 0.0;
    profile->name[PROFILE_NAME_SIZE - 1] = '\0';
    Pad_With_Blanks(profile->name, PROFILE_NAME_SIZE);
}
