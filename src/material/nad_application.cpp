// Application table and parameter options.
#include "material/nad_application.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "base/small_services.h"
#include "base/text_stream.h"
#include "material/nad_internal.h"
#include "platform/files.h"
#include "platform/ruvowin.h"

#define NAD_MODULE "material/nad_application"

// current_application starts at -1, which Get_Current_Application takes as not yet searched; 0
// means a finished search without a match.
static Application_State State = {0, -1, 0, 0, 0, 0, 0, {}};

Application_State *Get_Application_State(void) {
    return &State;
}

// Clears the pointers too, so that no stale address stays behind. _Read_Application_File also uses
// it on a half-filled entry, which works because that entry starts zeroed.
static void _Free_Entry(Application_Entry *e) {
    Mem_Free(NAD_MODULE, __LINE__, "null", e->name);
    Mem_Free(NAD_MODULE, __LINE__, "null", e->service);
    for (char *&s : e->option_strings) {
        Mem_Free(NAD_MODULE, __LINE__, "null", s);
        s = nullptr;
    }
    e->name = e->service = nullptr;
}

void Reset_Application_Table(void) {
    for (int i = 0; i < State.count; i++)
        _Free_Entry(&State.entries[i]);
    State.count = 0;
    State.loaded = 0;
    State.current_application = -1;
    State.entry_found = 0;
    State.current_index = 0;
    State.current_mask = 0;
    State.all_rules = 0;
}

// Makes the entry of the environment's current object current, or none.
static void _Determine_Current_Entry(void) {
    // An object number of 0 skips the search and falls through to the default below. With
    // duplicate numbers the entry loaded first wins.
    int number = CurOb_Application_Number();
    for (int i = 0; number != 0 && i < State.count; i++)
        if (State.entries[i].application_number == number) {
            State.entry_found = 1;
            State.current_index = i;
            State.current_application = number;
            State.current_mask = State.entries[i].mask;
            State.all_rules = 0;
            return;
        }
    State.entry_found = 0;
    State.current_index = 0;
    State.current_application = 0;
    // 0x26F has bits 0, 1, 2, 3, 5, 6 and 9 set, thus EN 1990 to EN 1993, EN 1995, EN 1996 and EN
    // 1999.
    State.current_mask = APPLICATION_ALL_BLOCKS_MASK;
    State.all_rules = 1;
}

// A «»-quoted text on the line after the keyword line (the keyword search rewinds).
static int _Read_Keyword_Text(FILE *f, const char *keyword, int skip_line, char *buffer) {
    if (!Find_Keyword_Line(keyword, f, nullptr))
        return 0;
    if (skip_line) {
        char line[512];
        if (!_NAD_Read_Line(f, line, sizeof line))
            return 0;
    }
    return Read_Quoted_String(f, buffer) > 0;
}

// Reads one application file into a new entry; 0 when the file is skipped
// (no usable "#NADS" line, an option token too long, or no room).
static int _Read_Application_File(FILE *f, const char *directory, int number) {
    int value = 0;
    if (!Find_Keyword_Line("#NADS", f, &value) || value == 0)
        return 0;
    if (State.count >= APPLICATION_CAPACITY)
        return 0;
    Application_Entry e = {};
    e.application_number = number;
    // The sign picks the form of the file: a negative number announces ten words, for EN 1990 to
    // EN 1999 in turn, while a positive one is the block mask itself.
    if (value < 0) {
        for (int k = 0; k < 10; k++) {
            char token[100];
            if (!_NAD_Read_Word(f, token, sizeof token)) {
                _Free_Entry(&e);
                return 0;
            }
            // "0" leaves the bit clear and stores nothing; "1" sets it and is kept; "101" sets it
            // and switches position 1 off. Another single character, such as "2", sets the bit
            // without a string, which later counts as all options on.
            if (strcmp(token, "0") != 0)
                e.mask |= 1 << k;
            if (strlen(token) > 1 || token[0] == '1')
                e.option_strings[k] = Mem_Strdup(NAD_MODULE, __LINE__, "null", token);
        }
        e.has_option_strings = 1;
    } else {
        e.mask = value;
        e.has_option_strings = 0;
    }
    char name[100], service[100];
    if (!_Read_Keyword_Text(f, "#NAME", 0, name))
        Copy_String_Bounded(directory, name, sizeof name, 0); // a long folder name is cut
    if (!_Read_Keyword_Text(f, "#SERVICE", 0, service))
        snprintf(service, sizeof service, "%s", "Bauteil");
    char group[100];
    // A group text replaces the service, whether that was read or defaulted.
    if (_Read_Keyword_Text(f, "#GROUP", 1, group))
        snprintf(service, sizeof service, "%s", group);
    e.name = Mem_Strdup(NAD_MODULE, __LINE__, "null", name);
    e.service = Mem_Strdup(NAD_MODULE, __LINE__, "null", service);
    if (!e.name || !e.service) {
        _Free_Entry(&e);
        return 0;
    }
    for (char *p = e.name; *p; p++)
        *p = (char)toupper((unsigned char)*p);
    // The struct copy hands the strings over to the table, and Reset_Application_Table frees them;
    // e must not be freed after this.
    State.entries[State.count++] = e;
    return 1;
}

// Reads every application file below the program directory once and finds the
// running program's entry. Without EXEC nothing is read and a later call tries again.
int Load_Application_Table(void) {
    if (State.loaded)
        return State.current_application;
    const char *exec = YRDGetEnv("EXEC");
    if (!exec)
        return State.current_application;

    char pattern[NAD_PATH_SIZE];
    DOS_Find_Record dirs = {};
    if (_NAD_Join(pattern, exec, "*.*") == 0 && DOSFindFirstDirectory(pattern, &dirs) == 0) {
        do {
            char directory[NAD_PATH_SIZE];
            snprintf(directory, sizeof directory, "%s", dirs.name);
            char file_pattern[NAD_PATH_SIZE];
            if (_NAD_Join_Path(file_pattern, exec, directory, "APP*.DEF") != 0)
                continue;
            DOS_Find_Record files = {};
            if (DOSFindFirstFile(file_pattern, &files) == 0) {
                do {
                    int number = 0;
                    // "APP12.DEF" gives 12: three characters are passed over, then up to four
                    // digits are read. A continue in this loop still runs DOSFindNext, so a
                    // rejected name does not end the search.
                    if (strlen(files.name) < 4 || sscanf(files.name + 3, "%4d", &number) != 1 ||
                        number <= 0)
                        continue;
                    char path[NAD_PATH_SIZE];
                    if (_NAD_Join_Path(path, exec, directory, files.name) != 0)
                        continue;
                    FILE *f = OS_Open_Regular_File(path);
                    if (!f)
                        continue;
                    _Read_Application_File(f, directory, number);
                    fclose(f);
                } while (DOSFindNext(&files) == 0);
            }
            DOSFindClose(&files);
        } while (DOSFindNext(&dirs) == 0);
    }
    DOSFindClose(&dirs);

    // Searched again after loading, because an earlier Get_Current_Application on the empty table
    // has already settled on 0.
    _Determine_Current_Entry();
    State.loaded = 1;
    return State.current_application;
}

int Get_Current_Application(void) {
    if (State.current_application < 0)
        _Determine_Current_Entry();
    return State.current_application;
}

static const Application_Entry *_Current_Entry(void) {
    if (!State.entry_found || State.current_index < 0 || State.current_index >= State.count)
        return nullptr;
    return &State.entries[State.current_index];
}

int Application_Uses_Option(int block, int position) {
    const Application_Entry *e = _Current_Entry();
    // Without an entry or a string for the block the answer is yes. With "101", positions 0 and 2
    // are on, position 1 is off, and so is position 3, past the end.
    if (!e || block > 9 || block < 0 || !e->option_strings[block])
        return 1;
    const char *s = e->option_strings[block];
    if (position < 0 || position >= (int)strlen(s))
        return 0;
    return s[position] != '0';
}

int Application_Has_Option_Strings(void) {
    const Application_Entry *e = _Current_Entry();
    // No entry answers 1, which sends callers on to Application_Uses_Option; that answers 1 as
    // well, so an unknown program shows all options.
    return e ? e->has_option_strings : 1;
}
