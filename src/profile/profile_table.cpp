// Legacy profile table and look-up by name.
//
// PROFIL holds records of 160 bytes sorted by name: the name (blank-ended, at most 15
// characters), 35 little-endian floats and four code characters. The look-up searches
// the whole records the file holds (at most 2364), so a shorter file is searched as far
// as it goes and never read past its end.
#include "profile/profile_table.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/component_files.h"
#include "base/text_stream.h"
#include "oli/result_marks.h"
#include "platform/files.h"
#include "platform/ruvowin.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_internal.h"

// Answers questions about rolled profiles from two sources: the catalogue while the profile
// manager is usable, otherwise the binary table under the DATA folder. A look-up first asks the
// one-entry memory, then picks the source, brings the record into one common layout of 35 values,
// checks those numbers, and then hands them out and remembers them. Opens of the table go through
// one function, which notes an unreadable file in shared static state; the list, the message box
// and stderr tell the failure from there. The round-tube functions work on two built-in size
// tables, with a wall index valid only within the range of its diameter. The static state has no
// locking, so calls must not overlap between threads.
const char Profile_Table_File[] = "PROFIL";

// The offset is 894 records of 160 bytes, so the tube scan begins at record 895 (1-based) and
// tries at most 1237 records from there.
enum { TUBE_FIRST_OFFSET = 143040, TUBE_RECORD_LIMIT = 1237, SEARCH_ROUNDS = 11 };

// The memory of the last look-up.
static struct {
    // Empty means that nothing is remembered. The size equals that of the key in
    // Lookup_Profile_Values, which is copied here whole; change both together.
    char name[37];
    float values[PROFILE_TABLE_VALUES];
    // Four code characters and the end mark; a repeated look-up copies all 8 bytes to the caller,
    // so the caller's buffer must have room for 8.
    char code[8];
    int result;
} Last_Lookup;

static int Last_Search_Rounds = 0;

// The last open of the table that failed on a file that is there (a folder, a FIFO, no
// permission) since Forget_Profile_Table_Failure: its path and errno (0: none); and the stderr
// line told last, so that the window's many look-ups tell one failure once.
static struct {
    char path[Component_Path_Max + 1];
    int error;
} Table_Failure;
// Get_Profile_Table_Failure returns this buffer, so its text lasts until the next call that
// formats a failure.
static char Failure_Text[Component_Path_Max + 80];
// The complete stderr line is kept, path and reason included, so another path or another reason
// counts as a new failure. A successful open does not clear it.
static char Told[Component_Path_Max + 160];
// The failure told last in a box; none once an open found the table readable.
static struct {
    char path[Component_Path_Max + 1];
    int error;
} Box_Told;

// Test support: the opens after the next kept ones fail with error (0: none).
static struct { int kept, error; } Open_Fault;

// With kept 2 the next two opens go through, and the third and later ones fail until error is set
// back to 0.
void Set_Profile_Table_Open_Fault(int kept, int error) {
    Open_Fault.kept = kept;
    Open_Fault.error = error;
}

void Reset_Profile_Table(void) {
    memset(&Last_Lookup, 0, sizeof Last_Lookup);
    Last_Search_Rounds = 0;
    Forget_Profile_Table_Failure();
    Told[0] = '\0';
    Box_Told.path[0] = '\0';
    Box_Told.error = 0;
    Set_Profile_Table_Open_Fault(0, 0);
}

void Forget_Profile_Table_Failure(void) {
    Table_Failure.path[0] = '\0';
    Table_Failure.error = 0;
}

const char *Get_Profile_Table_Failure(void) {
    if (!Table_Failure.error)
        return "";
    snprintf(Failure_Text, sizeof Failure_Text, "%s: %s", Table_Failure.path,
             OS_German_Error_Text(Table_Failure.error));
    return Failure_Text;
}

void Write_Profile_Table_Failure(FILE *list) {
    if (!list || !Table_Failure.error)
        return;
    // The 60 extra characters hold the German sentence and its brackets around a failure text of
    // full length.
    char text[sizeof Failure_Text + 60];
    snprintf(text, sizeof text, "Die Profiltabelle kann nicht gelesen werden (%s)",
             Get_Profile_Table_Failure());
    Write_Red_Warning_Line(list, text);
}

int Show_Profile_Table_Failure(const char *profile, const char *consequence) {
    if (!Table_Failure.error ||
        (Box_Told.error == Table_Failure.error && strcmp(Box_Told.path, Table_Failure.path) == 0))
        return 0;
    // The failure is recorded as told before the box is drawn. Path and error together identify
    // it, so the same error on another path gets its own box.
    Box_Told = {};
    snprintf(Box_Told.path, sizeof Box_Told.path, "%s", Table_Failure.path);
    Box_Told.error = Table_Failure.error;
    char why[sizeof Failure_Text + 4], what[160];
    snprintf(why, sizeof why, "(%s)%s", Get_Profile_Table_Failure(), profile ? ":" : ".");
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Profiltabelle kann nicht gelesen werden");
    Fill_Message(why);
    if (profile) {
        snprintf(what, sizeof what, "%s kann nicht gelesen werden.", profile);
        Fill_Message(what);
    }
    if (consequence)
        Fill_Message(consequence);
    Draw_Message();
    return 1;
}

// Returns the open table, which the caller closes, or null. A path that cannot be joined and a
// missing file give null without a noted failure. A successful open does not clear Table_Failure:
// an earlier failure stays for the list until Forget_Profile_Table_Failure.
FILE *_Open_Profile_Table(const char *data) {
    char path[Component_Path_Max + 1];
    if (!Join_Path_Name(path, sizeof path, data, Profile_Table_File))
        return nullptr;
    FILE *file = nullptr;
    // The counter runs down only while a fault is set; at 0 the real open is skipped and errno is
    // set as a failed open would leave it.
    if (Open_Fault.error && Open_Fault.kept-- <= 0)
        errno = Open_Fault.error;
    else
        file = OS_Open_Regular_File(path);
    if (file) {
        // Readable again: a later failure is told anew.
        Box_Told.error = 0;
        return file;
    }
    // A missing table is no read failure; file is null here.
    if (errno == ENOENT)
        return file;
    // Saved at once, because the library calls below may change errno.
    const int error = errno;
    snprintf(Table_Failure.path, sizeof Table_Failure.path, "%s", path);
    Table_Failure.error = error;
    char line[sizeof Told];
    snprintf(line, sizeof line, "profile table %s cannot be read: %s; no profile is taken from it",
             path, OS_Read_Error_Text(error));
    if (strcmp(line, Told) != 0) {
        snprintf(Told, sizeof Told, "%s", line);
        fprintf(stderr, "%s\n", line);
    }
    return nullptr;
}

int Get_Profile_Search_Rounds(void) {
    return Last_Search_Rounds;
}

// The cleared memory answers an empty name with "not found", never with the values of
// the profile found before.
static void _Forget_Last_Lookup(void) {
    Last_Lookup.name[0] = '\0';
    memset(Last_Lookup.values, 0, sizeof Last_Lookup.values);
    strcpy(Last_Lookup.code, "ERR");
    Last_Lookup.result = 0;
}

static void _Not_Found(float *values, char *code) {
    if (values)
        memset(values, 0, PROFILE_TABLE_VALUES * sizeof *values);
    if (code)
        strcpy(code, "ERR");
}

// ---------------------------------------------------------------- bisection

// The name of record k (1-based): its first 16 bytes cut at the first blank, at most 15
// characters. 0 on a short read.
static int _Read_Record_Name(FILE *file, int k, char *name) {
    // The place is computed from the start of the file on each call, so the search may read
    // records in any order. k must be at least 1.
    char bytes[16];
    if (fseek(file, (long)(k - 1) * PROFIL_RECORD_SIZE, SEEK_SET) != 0 ||
        fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
        return 0;
    int n = 0;
    // A name that fills its field has no end mark; stopping at 15 characters leaves the last place
    // of a 16-byte buffer for it.
    while (n < 15 && bytes[n] != ' ' && bytes[n] != '\0') {
        name[n] = bytes[n];
        ++n;
    }
    name[n] = '\0';
    return 1;
}

static bool _Equal_Nocase(const char *key, const char *name) {
    for (; *key && *name; ++key, ++name)
        if (toupper((unsigned char)*key) != toupper((unsigned char)*name))
            return false;
    // The loop ends when either text does; the names are equal only if both end here, so "HEA10"
    // does not match "HEA100".
    return *key == *name;
}

// Whether the key (upper-cased) sorts after the stored name.
static bool _Key_After(const char *key, const char *name) {
    for (; *key && *name; ++key, ++name) {
        // The comparison is by unsigned byte value, so characters above 127 sort after the ASCII
        // ones. The stored name is taken as it is, which expects its letters in upper case.
        unsigned char k = (unsigned char)toupper((unsigned char)*key), c = (unsigned char)*name;
        if (k != c)
            return k > c;
    }
    // One text is the start of the other, or both are equal: a longer key sorts after the name,
    // while an equal or shorter one does not.
    return *key != '\0';
}

// Narrows an inclusive range lo..hi, comparing the names at both ends and in the middle in each
// round. Needs records sorted by name and a count no larger than the whole records in the file.
// values and code may be null.
int Search_Profile_Table(char *key, FILE *file, int count, float *values, char *code) {
    Last_Search_Rounds = 0;
    if (!key || !file) {
        _Not_Found(values, code);
        return 0;
    }
    // The cut is made in the caller's own buffer, so the caller sees the shortened key afterwards.
    char *blank = strchr(key, ' ');
    if (blank)
        *blank = '\0';
    int lo = 1, hi = count, found = 0;
    char name_lo[16], name_mid[16], name_hi[16], name_2[16];
    // The bounds never cross, so it is the round limit that ends the search for an absent key.
    // With count 0 nothing is read.
    for (int round = 1; count >= 1 && round <= SEARCH_ROUNDS && !found; ++round) {
        int mid = (lo + hi) / 2;
        if (!_Read_Record_Name(file, lo, name_lo) || !_Read_Record_Name(file, hi, name_hi) ||
            !_Read_Record_Name(file, mid, name_mid))
            break;
        // The ends need their own test: mid is rounded down, so for the range 7..8 it is 7, and
        // record 8 would not be met as a middle.
        if (_Equal_Nocase(key, name_lo))
            found = lo;
        else if (_Equal_Nocase(key, name_mid))
            found = mid;
        else if (_Equal_Nocase(key, name_hi))
            found = hi;
        if (found) {
            Last_Search_Rounds = round;
            break;
        }
        if (round == SEARCH_ROUNDS)
            break;
        // A second probe halves the chosen side again. From 1..2364 mid is 1182; a key after it is
        // compared with record 1773 and continues in 1773..2364 or 1182..1773.
        if (_Key_After(key, name_mid)) {
            int mid2 = (mid + hi) / 2;
            if (!_Read_Record_Name(file, mid2, name_2))
                break;
            if (_Key_After(key, name_2)) {
                lo = mid2;
            } else {
                lo = mid;
                hi = mid2;
            }
        } else {
            // In the lower half the probe lies between lo and mid: from 1..2364 it is record 591,
            // and a key that does not sort after it continues in 1..591.
            int mid2 = (lo + mid) / 2;
            if (!_Read_Record_Name(file, mid2, name_2))
                break;
            if (_Key_After(key, name_2))
                lo = mid2;
            else
                hi = mid2;
        }
    }
    unsigned char bytes[PROFIL_RECORD_SIZE];
    // The test of found comes first, so no offset is computed from record 0. A record cut short
    // counts as not found, and its round number is withdrawn.
    if (!found || fseek(file, (long)(found - 1) * PROFIL_RECORD_SIZE, SEEK_SET) != 0 ||
        fread(bytes, 1, sizeof bytes, file) != sizeof bytes) {
        Last_Search_Rounds = 0;
        _Not_Found(values, code);
        return 0;
    }
    // The floats follow the 16 name bytes: value 0 is at byte 16, value 34 at byte 152, and the
    // code starts at byte 156. They are decoded from little-endian bytes, whatever the machine's
    // own order.
    if (values)
        for (int k = 0; k < PROFILE_TABLE_VALUES; ++k)
            values[k] = _Read_Float_LE(bytes + 16 + 4 * k);
    if (code) {
        // The four characters have no end mark in the file, so code needs at least 5 bytes.
        memcpy(code, bytes + 156, 4);
        code[4] = '\0';
    }
    return found;
}

int Find_In_Profile_Table(char *key, FILE *file, int count, float *values, char *code) {
    return Search_Profile_Table(key, file, count, values, code) > 0 ? 0 : 1;
}

// ---------------------------------------------------------------- look-up

static void _Values_From_Catalogue(const Catalogue_Profile *profile, float *v) {
    // Shifts the catalogue's order into that of the table: places 9 and 28 of the catalogue are
    // left out, so v[9] is c[10], v[26] is c[27] and v[29] is c[30]. Values 28 and 34 have no
    // source here and become 0.
    const float *c = profile->values;
    for (int k = 0; k <= 8; ++k)
        v[k] = c[k];
    for (int k = 9; k <= 26; ++k)
        v[k] = c[k + 1];
    v[27] = c[29];
    v[28] = 0.0f;
    for (int k = 29; k <= 33; ++k)
        v[k] = c[k + 1];
    v[34] = 0.0f;
    // Negative numbers in places 24 to 33 become 0. A NaN passes this comparison unchanged and is
    // left for _Values_Sound to reject.
    for (int k = 24; k <= 33; ++k)
        if (v[k] < 0.0f)
            v[k] = 0.0f;
}

// The largest magnitude of a table value: the tables' largest, a warping constant of some
// 5e8 cm^6, with room to spare. A record's floats are any 32 bits: one that is no finite
// number within it (an infinite height, a NaN area) is a damaged record.
static const float PROFILE_VALUE_MAX = 1e12f;

static bool _Values_Sound(const float *values) {
    // The negated test matters: a comparison with NaN is false, so NaN is rejected here, whereas a
    // plain "greater than" test would let it through.
    for (int k = 0; k < PROFILE_TABLE_VALUES; ++k)
        if (!(std::fabs(values[k]) <= PROFILE_VALUE_MAX))
            return false;
    return true;
}

// A record with a value that is not sound is not found: no check computes with it.
int Lookup_Profile_Values(const char *name, float *values, char *code) {
    char key[37];
    Copy_String_Bounded(name, key, sizeof key, 1 | 2);
    // The memory is asked before the source is chosen, so a repeated name gets the same answer
    // even if DATA or the profile manager has changed in between.
    if (strcmp(key, Last_Lookup.name) == 0) {
        if (values)
            memcpy(values, Last_Lookup.values, sizeof Last_Lookup.values);
        if (code)
            memcpy(code, Last_Lookup.code, sizeof Last_Lookup.code);
        return Last_Lookup.result;
    }
    float found[PROFILE_TABLE_VALUES];
    char found_code[8];
    int result;
    if (Is_Profile_Manager_Usable()) {
        Catalogue_Profile *profile = Find_Profile_In_Catalogue(key);
        if (!profile) {
            _Not_Found(values, code);
            // A miss is not remembered under its name, so asking again searches again.
            _Forget_Last_Lookup();
            return 0;
        }
        _Values_From_Catalogue(profile, found);
        strcpy(found_code, "0   ");
        // The number lies above any record number of the table, so the result also tells which
        // source answered.
        result = PROFILE_CATALOGUE_RESULT;
    } else {
        // The process environment itself, not the environment library.
        FILE *file = _Open_Profile_Table(getenv("DATA"));
        if (!file) {
            _Forget_Last_Lookup();
            return 0;
        }
        long records = 0;
        if (fseek(file, 0, SEEK_END) == 0) {
            long size = ftell(file);
            // Whole division drops an incomplete record at the end: 1000 bytes give 6 records. A
            // failed ftell gives -1 and so 0 records.
            records = size > 0 ? size / PROFIL_RECORD_SIZE : 0;
        }
        // Compared as long before the cast, so the size of a huge file cannot overflow the int.
        int count = records < PROFIL_RECORD_COUNT ? (int)records : PROFIL_RECORD_COUNT;
        result = Search_Profile_Table(key, file, count, found, found_code);
        fclose(file);
        if (result < 1) {
            _Not_Found(values, code);
            _Forget_Last_Lookup();
            return result;
        }
    }
    // Applies to both sources and comes before the caller's buffers and the memory are filled, so
    // a damaged record reaches neither.
    if (!_Values_Sound(found)) {
        _Not_Found(values, code);
        _Forget_Last_Lookup();
        return 0;
    }
    if (values)
        memcpy(values, found, sizeof found);
    if (code)
        strcpy(code, found_code);
    // For the table, the search has cut the key at its first blank; the shortened key is the one
    // remembered.
    memcpy(Last_Lookup.name, key, sizeof Last_Lookup.name);
    memcpy(Last_Lookup.values, found, sizeof found);
    memcpy(Last_Lookup.code, found_code, sizeof Last_Lookup.code);
    Last_Lookup.result = result;
    return result;
}

// Really opens the table and closes it again, so a failure here is noted and told just as in a
// look-up.
int Is_Profile_Table_Available(void) {
    if (Is_Profile_Manager_Usable())
        return 1;
    FILE *file = _Open_Profile_Table(getenv("DATA"));
    if (!file)
        return 0;
    fclose(file);
    return 1;
}

// ---------------------------------------------------------------- family and class

int Get_Profile_Family(const char *name) {
    if (!name)
        return 0;
    // The catalogue's family letter has priority. A name it does not hold, or a letter not listed
    // here, falls through to the first letters of the name, where the same letter can mean
    // something else: R is 4 as a family letter, but 7 at the start of a name.
    if (Is_Profile_Manager_Usable()) {
        const Catalogue_Profile *profile = Find_Profile_In_Catalogue(name);
        if (profile) {
            switch (profile->family) {
            case 'D':
                return 1;
            case 'T':
                return 2;
            case 'U':
                return 3;
            case 'R':
                return 4;
            case 'L':
                return 5;
            case 'Z':
                return 6;
            case 'K':
                return 7;
            case 'F':
                return 11;
            case 'O':
                return 12;
            default:
                break;
            }
        }
    }
    unsigned char first = (unsigned char)toupper((unsigned char)name[0]);
    // The second character is read only when there is a first one, so an empty name is not read
    // past its end.
    unsigned char second = first ? (unsigned char)toupper((unsigned char)name[1]) : 0;
    switch (first) {
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W':
        return 1;
    case '1':
    case 'T':
    // Matches only because first is unsigned; as a signed char this byte would be negative.
    case 0xAB:
        return 2; // 0xAB: the ½ of halved I sections
    case 'C':
    case 'U':
        return 3;
    case 'M':
        return 4;
    case 'Q':
        return second == 'R' ? 4 : 0;
    case 'R':
        // A second R decides: "RR..." gives 4, while "R60.3X4.0" gives 7.
        return second == 'R' ? 4 : 7;
    case 'L':
        return 5;
    case 'Z':
        return 6;
    case 'F':
        return 11;
    default:
        return 0;
    }
}

int Get_Profile_Shape_Class(const char *name) {
    // Indexed by family code, and not in the same order: family 2 gives class 3 and family 4 gives
    // class 1. The range test below must follow the length of this array.
    static const int Classes[14] = {-1, 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    int family = Get_Profile_Family(name);
    return family >= 1 && family <= 13 ? Classes[family] : -1;
}

// ---------------------------------------------------------------- round tubes

static const double Tube_Walls[38] = {1.0,  1.2,  1.4,  1.6,  1.8,  2.0,  2.3,  2.6,  2.9,  3.2,
                                      3.6,  4.0,  4.5,  5.0,  5.6,  6.3,  7.1,  8.0,  8.8,  10.0,
                                      11.0, 12.5, 14.2, 16.0, 17.5, 20.0, 22.2, 25.0, 28.0, 30.0,
                                      32.0, 36.0, 40.0, 45.0, 50.0, 55.0, 60.0, 65.0};

// first and last are inclusive indices into Tube_Walls. For 60.3 the range 1..23 means walls from
// 1.2 to 16.0. The order of the rows defines the diameter index used by the functions below.
static const struct {
    double diameter;
    int first, last;
} Tube_Diameters[ROUND_TUBE_DIAMETERS] = {
    {10.2, 0, 7},    {13.5, 0, 10},   {16.0, 0, 11},   {17.2, 0, 12},   {19.0, 0, 13},
    {20.0, 0, 13},   {21.3, 0, 13},   {25.0, 0, 15},   {26.9, 0, 16},   {30.0, 0, 16},
    {31.8, 0, 17},   {33.7, 0, 17},   {38.0, 0, 18},   {42.4, 1, 19},   {44.5, 1, 20},
    {48.3, 1, 21},   {51.0, 1, 22},   {54.0, 1, 22},   {57.0, 1, 23},   {60.3, 1, 23},
    {63.5, 2, 23},   {70.0, 3, 24},   {73.0, 3, 24},   {76.1, 3, 25},   {82.5, 3, 26},
    {88.9, 3, 27},   {101.6, 5, 28},  {108.0, 5, 29},  {114.3, 5, 30},  {127.0, 5, 31},
    {133.0, 5, 31},  {139.7, 5, 32},  {152.4, 5, 33},  {159.0, 5, 33},  {168.3, 8, 34},
    {177.8, 8, 35},  {193.7, 8, 36},  {219.1, 9, 37},  {244.5, 9, 37},  {273.0, 9, 37},
    {298.5, 9, 37},  {323.9, 9, 37},  {355.6, 9, 37},  {406.4, 10, 37}, {457.0, 10, 37},
    {508.0, 10, 37}, {559.0, 12, 37}, {610.0, 12, 37}, {660.0, 12, 37}, {711.0, 12, 30},
    {762.0, 12, 31}, {813.0, 12, 32}, {864.0, 12, 32}, {914.0, 12, 32}, {1016.0, 12, 32}};

static bool _Tube_Indices_Valid(int d, int w) {
    // The diameter is checked first, because the wall limits are read from its row.
    return d >= 0 && d < ROUND_TUBE_DIAMETERS && w >= Tube_Diameters[d].first &&
           w <= Tube_Diameters[d].last;
}

// The name buffer takes at least 16 characters.
void Find_Round_Tube_Name(int diameter_index, int wall_index, char *name) {
    if (!name)
        return;
    // Stays as the answer when an index is invalid, the table cannot be opened or no record
    // matches.
    strcpy(name, " ??? ");
    if (!_Tube_Indices_Valid(diameter_index, wall_index))
        return;
    double diameter = Tube_Diameters[diameter_index].diameter;
    double wall = Tube_Walls[wall_index];
    FILE *file = _Open_Profile_Table(YRDGetEnv("DATA"));
    if (!file)
        return;
    if (fseek(file, TUBE_FIRST_OFFSET, SEEK_SET) == 0) {
        for (int i = 0; i < TUBE_RECORD_LIMIT; ++i) {
            char bytes[16];
            if (fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
                break;
            // Ends the text within the buffer, so neither sscanf nor strcspn can run beyond it.
            bytes[15] = '\0';
            float d, t;
            // The tube records are expected in one unbroken run; the first name of another form
            // ends the scan.
            if (sscanf(bytes, "R%fX%f", &d, &t) != 2)
                break;
            // The parsed floats differ slightly from the doubles of the size tables, so equality
            // would fail. The tolerance stays well below the smallest wall step of 0.2.
            if (std::fabs(d - diameter) < 0.01 && std::fabs(t - wall) < 0.01) {
                size_t n = strcspn(bytes, " ");
                memcpy(name, bytes, n);
                name[n] = '\0';
                break;
            }
            // 16 bytes of the record are already read; the remaining 144 are skipped to reach the
            // next name.
            if (fseek(file, PROFIL_RECORD_SIZE - 16, SEEK_CUR) != 0)
                break;
        }
    }
    fclose(file);
}

int Parse_Round_Tube_Name(const char *name, int *diameter_index, int *position, int *wall_index) {
    // These stay -1 for whatever is not found. A known diameter with an unlisted wall still
    // reports its diameter index, although the result is 0: "R60.3X1.0" gives 19 and -1.
    int d = -1, w = -1, p = -1, result = 0;
    if (name && name[0] == 'R') {
        char text[100];
        Copy_String_Bounded(name, text, sizeof text, 0);
        // With R and X turned into blanks, two plain numbers are left to read. "R60.3X4.0" gives
        // diameter index 19, wall index 11 and position 10.
        text[0] = ' ';
        for (char *c = text; *c; ++c)
            if (*c == 'X')
                *c = ' ';
        float diameter, wall;
        if (sscanf(text, "%f%f", &diameter, &wall) == 2) {
            for (int i = 0; i < ROUND_TUBE_DIAMETERS && d < 0; ++i)
                if (std::fabs(Tube_Diameters[i].diameter - diameter) <= 0.01)
                    d = i;
            if (d >= 0) {
                for (int k = Tube_Diameters[d].first; k <= Tube_Diameters[d].last && w < 0; ++k)
                    if (std::fabs(Tube_Walls[k] - wall) <= 0.01)
                        w = k;
                if (w >= 0) {
                    // The position counts from the first wall of this diameter, matching the order
                    // in which Fill_Tube_Thickness_List adds its entries.
                    p = w - Tube_Diameters[d].first;
                    result = 1;
                }
            }
        }
    }
    if (diameter_index)
        *diameter_index = d;
    if (wall_index)
        *wall_index = w;
    if (position)
        *position = p;
    return result;
}

void Clamp_Round_Tube_Indices(int *diameter_index, int *wall_index, int *position) {
    if (!diameter_index || !wall_index)
        return;
    // The diameter is settled first, since it decides the wall limits. Diameter 60 with wall 5
    // becomes 54 and 12, with position 0.
    int d = *diameter_index < 0 ? 0 : *diameter_index;
    if (d >= ROUND_TUBE_DIAMETERS)
        d = ROUND_TUBE_DIAMETERS - 1;
    int w = *wall_index;
    if (w < Tube_Diameters[d].first)
        w = Tube_Diameters[d].first;
    if (w > Tube_Diameters[d].last)
        w = Tube_Diameters[d].last;
    *diameter_index = d;
    *wall_index = w;
    if (position)
        *position = w - Tube_Diameters[d].first;
}

void Fill_Tube_Diameter_List(int list, int colour) {
    // Entries are added in index order, so counting them from 0 gives the diameter index.
    for (int i = 0; i < ROUND_TUBE_DIAMETERS; ++i) {
        char text[16];
        snprintf(text, sizeof text, "%6.1f", Tube_Diameters[i].diameter);
        Fill_Stringlist_of_PS(list, colour, text);
    }
}

void Fill_Tube_Thickness_List(int diameter_index, int list, int colour) {
    if (diameter_index < 0 || diameter_index >= ROUND_TUBE_DIAMETERS)
        return;
    // The first entry added is the diameter's own first wall, not wall 0; adding the row's first
    // index to a position gives the wall index.
    for (int k = Tube_Diameters[diameter_index].first; k <= Tube_Diameters[diameter_index].last;
         ++k) {
        char text[16];
        snprintf(text, sizeof text, "%4.1f", Tube_Walls[k]);
        Fill_Stringlist_of_PS(list, colour, text);
    }
}
