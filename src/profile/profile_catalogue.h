// Profile catalogue access: rolled profiles by name from the environment's profile
// catalogue (%DATA%/PROFKAT) while its profile manager is usable, else from the older
// table PROFIL; the cache of catalogue profiles, the one value record of a look-up, the
// handle that fills a Profile_Record from it, and the process-wide switches that say
// whether the profile manager and the cross-section program may be used.
#pragma once
#include <cstdio>

#include "profile/profile_record.h"

enum {
    CATALOGUE_RECORD_SIZE = 200,
    CATALOGUE_NAME_AREA = 39,
    CATALOGUE_VALUE_COUNT = 39,
    PROFILE_RECORD_VALUE_COUNT = 27,
    PROFILE_VALUE_NAME_MAX = 18
};

// File names inside the environment's directories.
extern const char Profile_Catalogue_File[];  // in DATA
extern const char Profile_Manager_Program[]; // in EXEC
extern const char Section_Program_File[];    // in EXEC
extern const char Section_Modeller_File[];   // in EXEC

// One profile of the catalogue. The strings belong to the record; the cache owns the
// records entered into it.
struct Catalogue_Profile {
    char *name;     // primary name, or null
    char *alt_name; // alternative name (the older table's name), or null
    int family;     // family letter 'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O'; 0 unset
    int series;     // series number 0..255
    int flag_7, flag_6, bits_3_5, bits_0_2; // the flag byte's fields, carried unread
    float values[CATALOGUE_VALUE_COUNT];    // cm-based, after the reading conversions
    Catalogue_Profile *next;                // next record of the cache
};

// The one record of a looked-up profile, in the older table's layout (cm units).
struct Profile_Value_Record {
    char family;
    char name[PROFILE_VALUE_NAME_MAX + 1];
    float values[PROFILE_RECORD_VALUE_COUNT];
};

// A caller's link between a name and the value record found for it.
struct Profile_Handle {
    char name[PROFILE_NAME_SIZE]; // blank-padded to 39 characters
    Profile_Value_Record *record; // valid until the next look-up; null when not found
};

// Link and switches.
int Init_Profile_Manager_Link(Profile_Handle *handle);
void Enable_Profile_Manager_Use(void);
int Check_Profile_Manager_Exe(void);
int Is_Profile_Manager_Usable(void);
int Is_Section_Modeller_Available(void);
void Enable_Section_Program_Use(void);
int Is_Section_Program_Available(void);
int Check_Section_Program_Installed(void);

// Catalogue file. Read_Catalogue_Record: 1 when a record was read (a record outside the
// format is read with no names), 0 at the end or on a short read.
int Read_Catalogue_Record(FILE *file, Catalogue_Profile *record);
Catalogue_Profile *Read_Catalogue_Profile(const char *name);
void Free_Catalogue_Profile(Catalogue_Profile *record);

// Look-ups.
Catalogue_Profile *Find_Profile_In_Catalogue(const char *name);
int Get_Catalogue_Profile_Values(const char *name, Profile_Value_Record *record);
Profile_Value_Record *Lookup_Profile_Value_Record(const char *name);

// Handles.
void Find_Catalogue_Profile(Profile_Handle *handle, const char *name);
void Fill_Profile_From_Catalogue(Profile_Handle *handle, Profile_Record *profile);

// Back to the state of a fresh process: switches, tests, link, cache (freed) and value
// record. Test fixtures call it.
void Reset_Profile_Catalogue(void);
