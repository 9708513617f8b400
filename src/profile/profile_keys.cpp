// Profile key table. Entries are never removed, so a key stays valid for the life of
// the process; names are compared exactly (case and inner blanks matter).
#include "profile/profile_keys.h"

#include <cstring>

#include "base/memory.h"
#include "base/text_stream.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_table.h"

// Keeps a growing array of catalogue profiles and answers queries by name or by integer key.
// Registration looks the name up in the array first; a new name gets its values and family from
// the catalogue and takes the next free position, from which its key is derived. Queries read the
// array without registering anything. The counted functions turn characters and a length into a
// terminated name, then call the plain functions or, for values alone, the catalogue directly. All
// of them share one static table.
struct Profile_Key_Entry {
    int key;
    int family;
    char name[PROFILE_KEY_NAME_SIZE];
    float values[PROFILE_TABLE_VALUES];
};

// Slots from 0 to count - 1 hold registered profiles, and slots up to capacity are spare with
// undefined content. Growing may move the block, so a pointer to an entry must not be kept across
// a registration; keep the key instead.
static struct {
    int count;
    int capacity;
    Profile_Key_Entry *entries;
} Profile_Key_Table;

void Reset_Profile_Key_Table(void) {
    // After this the numbering starts over, so a key obtained earlier is unknown until new
    // registrations reach its number, and then names whichever profile took that place.
    Mem_Free(__FILE__, __LINE__, "keys", Profile_Key_Table.entries);
    Profile_Key_Table.entries = nullptr;
    Profile_Key_Table.count = 0;
    Profile_Key_Table.capacity = 0;
}

// Linear search; registration searches here before it adds, so a name occurs at most once.
static Profile_Key_Entry *_Find_Name(const char *name) {
    for (int i = 0; i < Profile_Key_Table.count; ++i)
        if (strcmp(Profile_Key_Table.entries[i].name, name) == 0)
            return &Profile_Key_Table.entries[i];
    return nullptr;
}

static Profile_Key_Entry *_Find_Key(int key) {
    // Inverse of the key formula in Register_Profile_Key: 131073 gives index 0 and 131075 gives
    // index 2. Keys at or below the base give a negative index and are rejected along with those
    // past the last entry.
    int index = key - PROFILE_KEY_BASE - 1;
    if (index < 0 || index >= Profile_Key_Table.count)
        return nullptr;
    return &Profile_Key_Table.entries[index];
}

// The first min(count, 35) values, places 35 to count - 1 set to 0.
static void _Copy_Values(const Profile_Key_Entry *entry, float *values, int count, int *family) {
    // With count 10 the first ten values are copied; with count 40 all 35 are copied and places 35
    // to 39 cleared. A null array or a count of 0 or less skips the values but still delivers the
    // family.
    if (values && count > 0) {
        int n = count < PROFILE_TABLE_VALUES ? count : PROFILE_TABLE_VALUES;
        memcpy(values, entry->values, (size_t)n * sizeof *values);
        for (int i = PROFILE_TABLE_VALUES; i < count; ++i)
            values[i] = 0.0f;
    }
    if (family)
        *family = entry->family;
}

int Register_Profile_Key(const char *name) {
    char trimmed[PROFILE_KEY_NAME_SIZE];
    Copy_String_Bounded(name, trimmed, sizeof trimmed, 1 | 2);
    if (const Profile_Key_Entry *entry = _Find_Name(trimmed))
        return entry->key;
    // The table grows by ten slots when full, the first time from a null block. Pointer and
    // capacity are stored only after success, so a failed allocation leaves the existing entries
    // and keys intact.
    if (Profile_Key_Table.count == Profile_Key_Table.capacity) {
        int capacity = Profile_Key_Table.capacity + 10;
        void *grown = Mem_Realloc(__FILE__, __LINE__, "keys", Profile_Key_Table.entries,
                                  (size_t)capacity * sizeof(Profile_Key_Entry));
        if (!grown)
            return 0;
        Profile_Key_Table.entries = (Profile_Key_Entry *)grown;
        Profile_Key_Table.capacity = capacity;
    }
    Profile_Key_Entry *entry = &Profile_Key_Table.entries[Profile_Key_Table.count];
    // The look-up writes straight into the spare slot behind the last entry. Since count has not
    // yet risen, a name that is not found leaves no entry, and the next registration reuses the
    // slot.
    if (Lookup_Profile_Values(trimmed, entry->values, nullptr) < 1)
        return 0;
    memcpy(entry->name, trimmed, sizeof entry->name);
    entry->family = Get_Profile_Family(trimmed);
    // The key must be computed before count rises: the first entry gets 131072 + 0 + 1 = 131073.
    entry->key = PROFILE_KEY_BASE + Profile_Key_Table.count + 1;
    Profile_Key_Table.count += 1;
    return entry->key;
}

int Get_Profile_Key_By_Name(const char *name, float *values, int count, int *family) {
    char trimmed[PROFILE_KEY_NAME_SIZE];
    Copy_String_Bounded(name, trimmed, sizeof trimmed, 1 | 2);
    const Profile_Key_Entry *entry = _Find_Name(trimmed);
    if (!entry)
        return 0;
    _Copy_Values(entry, values, count, family);
    return entry->key;
}

int Get_Profile_Key_Entry(int key, char *name, int name_size, float *values, int count,
                          int *family) {
    const Profile_Key_Entry *entry = _Find_Key(key);
    if (!entry)
        return 0;
    if (name && name_size > 0)
        Copy_String_Bounded(entry->name, name, name_size, 0);
    _Copy_Values(entry, values, count, family);
    return entry->key;
}

// The first min(length, 35) characters as a terminated name.
static void _Counted_Name(const char *characters, const int *length, char *name) {
    // A null length or null characters gives an empty name, a negative length counts as 0, and a
    // length of 50 is cut to 35 so that the terminator fits.
    int n = length && characters ? *length : 0;
    if (n < 0)
        n = 0;
    if (n > PROFILE_KEY_NAME_SIZE - 1)
        n = PROFILE_KEY_NAME_SIZE - 1;
    size_t used = characters ? strnlen(characters, (size_t)n) : 0;
    memcpy(name, characters ? characters : "", used);
    name[used] = '\0';
}

void Lookup_Profile_Values_Counted(int *result, float *values, const char *characters,
                                   const int *length) {
    if (!result)
        return;
    if (!Is_Profile_Manager_Usable()) {
        *result = -1;
        return;
    }
    char name[PROFILE_KEY_NAME_SIZE];
    _Counted_Name(characters, length, name);
    // The values go through a local array, so the caller's array changes only on a positive
    // result. It must then have room for all 35 floats, as no count is passed.
    float found[PROFILE_TABLE_VALUES];
    *result = Lookup_Profile_Values(name, found, nullptr);
    if (*result > 0 && values)
        memcpy(values, found, sizeof found);
}

void Register_Profile_Key_Counted(int *result, const char *characters, const int *length) {
    char name[PROFILE_KEY_NAME_SIZE];
    _Counted_Name(characters, length, name);
    if (result)
        *result = Register_Profile_Key(name);
}

void Get_Profile_Key_By_Name_Counted(int *result, float *values, const int *count, int *family,
                                     const char *characters, const int *length) {
    char name[PROFILE_KEY_NAME_SIZE];
    _Counted_Name(characters, length, name);
    int key = Get_Profile_Key_By_Name(name, values, count ? *count : 0, family);
    if (result)
        *result = key;
}

// The name goes into the fixed field blank-padded and without terminator.
void Get_Profile_Key_Entry_Counted(int *result, const int *key, float *values, const int *count,
                                   int *family, char *name_field, const int *field_length) {
    char name[PROFILE_KEY_NAME_SIZE];
    int found =
        key ? Get_Profile_Key_Entry(*key, name, sizeof name, values, count ? *count : 0, family)
            : 0;
    // An unknown key leaves the field as it was. In a field of 8, a name of 5 characters is
    // followed by 3 blanks; a name longer than the field is cut to its length.
    if (found && name_field && field_length && *field_length > 0) {
        size_t used = strnlen(name, (size_t)*field_length);
        memcpy(name_field, name, used);
        memset(name_field + used, ' ', (size_t)*field_length - used);
    }
    if (result)
        *result = found;
}
