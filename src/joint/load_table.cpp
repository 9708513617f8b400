// Load table of a joint: records, copies and the text form.
#include "joint/load_table.h"
#include "base/small_services.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/text_stream.h"
#include "oli/result_marks.h"

// The version the writer writes; the reader takes every version from 0 up to it.
enum { LOAD_TABLE_VERSION = 6 };

// A value whose magnitude is at most this counts as zero.
static const double ZERO_LIMIT = 0.001;

// Characters of a name that the text form keeps.
enum { NAME_WORD_LENGTH = 40 };

// Array 0, 1 or 2 of the table.
static Load_Record **_Array(Load_Table *table, int number) {
    switch (number) {
    case 0:
        return &table->face_loads_system;
    case 1:
        return &table->node_loads;
    case 2:
        return &table->face_loads_ec3;
    }
    return nullptr;
}

// The array the kind puts in force; null for kind 3 and unknown kinds.
Load_Record *Load_Array_In_Force(const Load_Table *table) {
    switch (table->kind) {
    case LOAD_KIND_FACE_SYSTEM:
    case LOAD_KIND_FACE_SYSTEM_STATIC:
        return table->face_loads_system;
    case LOAD_KIND_NODE:
        return table->node_loads;
    case LOAD_KIND_FACE_EC3:
        return table->face_loads_ec3;
    }
    return nullptr;
}

// count zeroed records named " "; the program ends when memory runs out.
static Load_Record *_New_Records(int count) {
    Load_Record *records = (Load_Record *)Require_Block(
        Mem_Calloc(__FILE__, __LINE__, "load table", (size_t)count, sizeof(Load_Record)));
    for (int i = 0; i < count; i++)
        records[i].name[0] = ' ';
    return records;
}

// count records, the first given of them (at most count) copies of from's, the others fresh as
// _New_Records makes them. The copied bytes are written once: neither cleared nor named before.
static Load_Record *_Copied_Records(const Load_Record *from, int given, int count) {
    static_assert(sizeof(Load_Record) == sizeof(Load_Record::name) + sizeof(Load_Record::values),
                  "a record's bytes are its name and values");
    Load_Record *records = (Load_Record *)Require_Block(
        Mem_Malloc(__FILE__, __LINE__, "load table", (size_t)count * sizeof(Load_Record)));
    const int copied = given < 0 ? 0 : given < count ? given : count;
    if (copied > 0)
        memcpy(records, from, (size_t)copied * sizeof(Load_Record));
    for (int i = copied; i < count; i++) {
        records[i] = Load_Record{};
        records[i].name[0] = ' ';
    }
    return records;
}

static bool _Is_Empty_Record(const Load_Record *record) {
    for (double value : record->values)
        if (fabs(value) > ZERO_LIMIT)
            return false;
    return true;
}

// A count below 1 gives one record; both flags are cleared.
void Resize_Load_Table(Load_Table *table, int count, int kind) {
    if (!table)
        return;
    table->option_flag = 0;
    table->unhaunched_axis = 0;
    table->count = count < 1 ? 1 : count;
    table->kind = kind;
    for (int number = 0; number < 3; number++) {
        Load_Record **array = _Array(table, number);
        Mem_Free(__FILE__, __LINE__, "load table", *array);
        *array = _New_Records(table->count);
    }
}

// The target resized to the source's count and kind with the source's flags, each array a
// copy of the source's; an array the source lacks stays null, and so does every array
// other than the one in force when in_force_only.
static void _Copy_Table(const Load_Table *source, Load_Table *target, bool in_force_only) {
    const Load_Record *in_force = Load_Array_In_Force(source);
    target->count = source->count < 1 ? 1 : source->count;
    target->kind = source->kind;
    target->option_flag = source->option_flag;
    target->unhaunched_axis = source->unhaunched_axis;
    for (int number = 0; number < 3; number++) {
        Load_Record **to = _Array(target, number);
        const Load_Record *from = *_Array((Load_Table *)source, number);
        Mem_Free(__FILE__, __LINE__, "load table", *to);
        *to = nullptr;
        if (!from || (in_force_only && from != in_force))
            continue;
        *to = _Copied_Records(from, source->count, target->count);
    }
}

// REQUIRES: the source's arrays hold its count records. A table copied onto itself
// stays as it is (resizing first would free what is to be copied).
void Copy_Load_Table(const Load_Table *source, Load_Table *target) {
    if (!source || !target || source == target)
        return;
    _Copy_Table(source, target, false);
}

void Copy_Load_Table_In_Force(const Load_Table *source, Load_Table *target) {
    if (!source || !target || source == target)
        return;
    _Copy_Table(source, target, true);
}

// Makes array to a copy of array from. An array copied onto itself, an array number
// outside 0..2, or an absent array (of a computation's copy) changes nothing.
void Copy_Load_Array(Load_Table *table, int from, int to) {
    if (!table || from == to || from < 0 || from > 2 || to < 0 || to > 2)
        return;
    Load_Record **target = _Array(table, to);
    const Load_Record *source = *_Array(table, from);
    if (!source)
        return;
    Mem_Free(__FILE__, __LINE__, "load table", *target);
    *target = _New_Records(table->count);
    for (int i = 0; i < table->count; i++)
        (*target)[i] = source[i];
}

int Is_Load_Record_Nonzero(const Load_Table *table, int index) {
    if (!table || index < 0 || index >= table->count)
        return 0;
    const Load_Record *records = Load_Array_In_Force(table);
    if (!records)
        return 0;
    return _Is_Empty_Record(&records[index]) ? 0 : 1;
}

// Compacts the array in force: all-zero records go, the others keep their order.
// The other two arrays are left alone; their first count records stay valid. At
// least one record always remains.
void Remove_Empty_Load_Records(Load_Table *table) {
    if (!table || table->kind == LOAD_KIND_RESISTANCES_ONLY || table->count < 1)
        return;
    Load_Record *records = Load_Array_In_Force(table);
    if (!records)
        return;
    int i = 0;
    while (i < table->count) {
        if (!_Is_Empty_Record(&records[i])) {
            i++;
            continue;
        }
        memmove(&records[i], &records[i + 1], (size_t)(table->count - i - 1) * sizeof *records);
        table->count--;
    }
    if (table->count == 0)
        table->count = 1;
}

// The name as one word of exactly 40 characters: cut or filled with blanks,
// every blank written as '~'.
static void _Name_Word(const char *name, char word[NAME_WORD_LENGTH + 1]) {
    size_t length = strnlen(name, sizeof(Load_Record::name));
    if (length > NAME_WORD_LENGTH)
        length = NAME_WORD_LENGTH;
    memcpy(word, name, length);
    memset(word + length, ' ', NAME_WORD_LENGTH - length);
    word[NAME_WORD_LENGTH] = '\0';
    for (int i = 0; i < NAME_WORD_LENGTH; i++)
        if (word[i] == ' ')
            word[i] = '~';
}

// A name word read or written back into a record: '~' as blanks, trimmed.
static void _Store_Name(Load_Record *record, const char *word) {
    const size_t length = strnlen(word, sizeof record->name - 1);
    memcpy(record->name, word, length);
    record->name[length] = '\0';
    Tilde_To_Blank(record->name);
    Trim_Blanks(record->name);
}

// Writes format version, head line and, array by array, each record as a name
// line and a value line. The names in memory end up as they will read back.
int Write_Load_Table(FILE *file, Load_Table *table) {
    if (!file || !table)
        return 1;
    for (int number = 0; number < 3; number++)
        if (!*_Array(table, number))
            return 1;
    if (fprintf(file, " %d\n", LOAD_TABLE_VERSION) < 0)
        return 1;
    if (fprintf(file, " %d %d %d %d\n", table->kind, table->count, table->option_flag,
                table->unhaunched_axis) < 0)
        return 1;
    for (int number = 0; number < 3; number++) {
        Load_Record *records = *_Array(table, number);
        for (int i = 0; i < table->count; i++) {
            char word[NAME_WORD_LENGTH + 1];
            _Name_Word(records[i].name, word);
            int written = fprintf(file, " 0 %s\n", word);
            _Store_Name(&records[i], word);
            if (written < 0)
                return 1;
            const double *v = records[i].values;
            for (int group = 0; group < LOAD_VALUE_COUNT; group += 3) {
                if (fprintf(file, " %lf %lf %lf", v[group], v[group + 1], v[group + 2]) < 0)
                    return 1;
            }
            fputc('\n', file);
        }
    }
    return 0;
}

// How the records of a table are read: value by value for the older versions, whose line
// layout is not known here, line by line for the current one (a value missing from a line or
// left over is refused there, never taken from the next one). Why a read failed goes to
// reason (may be null).
struct Record_Reading {
    FILE *file;
    bool lines;
    Read_Reason *reason;
    int Start() const { return lines ? FIELD_LINE_START : FIELD_ANYWHERE; }
    int On_Line() const { return lines ? FIELD_ON_LINE : FIELD_ANYWHERE; }
    int Line_End(Field_Name after) const {
        return lines ? Read_Line_End_After(file, after, reason) : 0;
    }
};

// The names of the twelve values of a record line, in their order.
static const Field_Name Value_Names[LOAD_VALUE_COUNT] = {
    {"N of beam 1", "N von Träger 1"},   {"M of beam 1", "M von Träger 1"},
    {"V of beam 1", "V von Träger 1"},   {"N of beam 2", "N von Träger 2"},
    {"M of beam 2", "M von Träger 2"},   {"V of beam 2", "V von Träger 2"},
    {"N of column 1", "N von Stütze 1"}, {"M of column 1", "M von Stütze 1"},
    {"V of column 1", "V von Stütze 1"}, {"N of column 2", "N von Stütze 2"},
    {"M of column 2", "M von Stütze 2"}, {"V of column 2", "V von Stütze 2"}};

// The placeholder (the writer's 0) and the name word. A word longer than the 47 characters
// the name holds comes only from a damaged file: a read error, never cut.
static int _Read_Name(const Record_Reading &r, Load_Record *record) {
    int placeholder;
    char word[sizeof record->name];
    const Field_Name name = {"load name", "Lastname"};
    if (Read_Whole_In(r.file, r.Start(), {"load name's placeholder", "Platzhalter des Lastnamens"},
                      r.lines ? 0 : INT_MIN, r.lines ? 0 : INT_MAX, &placeholder, r.reason))
        return 1;
    if (Read_Word_In(r.file, r.On_Line(), name, word, sizeof word, r.reason))
        return 1;
    _Store_Name(record, word);
    return r.Line_End(name);
}

// The largest force (N) and moment (Nmm) a record holds: 10^9 kN and 10^9 kNm, far beyond the
// resistance of any joint, so no stored design is refused; yet the squares and products of the
// checks' interaction formulas (10^30) stay far within a double. A larger value (1e300) is no
// load, only a damaged file: it would carry inf and nan through the checks into the list. The
// load page's fields hold what the user types to the same range.
static const double Force_Max = LOAD_FORCE_MAX, Moment_Max = LOAD_MOMENT_MAX;

static bool _Is_Moment(int index) {
    return index == M_b1 || index == M_b2 || index == M_c1 || index == M_c2;
}

static double _Value_Max(int index) {
    return _Is_Moment(index) ? Moment_Max : Force_Max;
}

static int _Read_Value(const Record_Reading &r, int where, int index, double *value) {
    const double max = _Value_Max(index);
    return Read_Decimal_In(r.file, where, Value_Names[index], -max, max, value, r.reason);
}

static int _Read_Group(const Record_Reading &r, double *values, int first) {
    for (int i = first; i < first + 3; i++)
        if (_Read_Value(r, i == N_b1 ? r.Start() : r.On_Line(), i, &values[i]))
            return 1;
    return 0;
}

// Before version 5 the last group held only the shear force of column 2, in its first place.
static void _Convert_Column_2_Group(double *values) {
    values[V_c2] = values[N_c2];
    values[N_c2] = 0;
    values[M_c2] = 0;
}

// Array 2 grew group by group: before version 3 beam 2 was stored as M, N and a value
// no longer used; column 1 came with version 1, column 2 with version 2.
static int _Read_Ec3_Values(const Record_Reading &r, double *v, int version) {
    if (_Read_Group(r, v, N_b1))
        return 1;
    if (version < 3) {
        double unused;
        if (_Read_Value(r, FIELD_ANYWHERE, M_b2, &v[M_b2]) ||
            _Read_Value(r, FIELD_ANYWHERE, N_b2, &v[N_b2]) ||
            Read_Decimal_In(r.file, FIELD_ANYWHERE, {"unused value", "unbenutzter Wert"},
                            -Force_Max, Force_Max, &unused, r.reason))
            return 1;
    } else if (_Read_Value(r, r.On_Line(), N_b2, &v[N_b2]) ||
               _Read_Value(r, r.On_Line(), M_b2, &v[M_b2])) {
        return 1;
    }
    if (_Read_Value(r, r.On_Line(), V_b2, &v[V_b2]))
        return 1;
    if (version >= 1 && _Read_Group(r, v, N_c1))
        return 1;
    if (version >= 2 && _Read_Group(r, v, N_c2))
        return 1;
    return r.Line_End(Value_Names[V_c2]);
}

// What a head field may be, in both languages.
struct Allowed {
    const char *english, *german;
};

// Why a head field is refused: the field, its text as written and what it may be.
static int _Refuse(Read_Reason *reason, Field_Name field, const char *text, Allowed allowed) {
    if (reason) {
        snprintf(reason->english, sizeof reason->english, "%s %s is not %s", field.english, text,
                 allowed.english);
        snprintf(reason->german, sizeof reason->german, "%s %s ist nicht %s", field.german, text,
                 allowed.german);
    }
    return 1;
}

static int _Missing(Read_Reason *reason, Field_Name field) {
    if (reason) {
        snprintf(reason->english, sizeof reason->english, "%s is missing", field.english);
        snprintf(reason->german, sizeof reason->german, "%s fehlt", field.german);
    }
    return 1;
}

// One whole number of the head within low .. high, where it must stand on its line.
static int _Read_Head_Field(FILE *file, int where, Field_Name field, long long low, long long high,
                            Allowed allowed, int *value, Read_Reason *reason) {
    long long read = 0;
    char text[48];
    switch (Read_Whole_Field(file, where, &read, text, sizeof text)) {
    case NUMBER_NONE:
        return _Missing(reason, field);
    case NUMBER_READ:
        if (read >= low && read <= high) {
            *value = (int)read;
            return 0;
        }
        break;
    }
    return _Refuse(reason, field, text, allowed);
}

// The version: a number beyond an int is newer than any this program knows, never one
// wrapped round to a known version.
static const Field_Name Version_Field = {"load table version", "Version der Lasttabelle"};

static int _Read_Version(FILE *file, int *version, Read_Reason *reason) {
    long long read = 0;
    char text[48];
    const Allowed versions = {"0 to 6", "0 bis 6"};
    switch (Read_Whole_Field(file, FIELD_LINE_START, &read, text, sizeof text)) {
    case NUMBER_NONE:
        return _Missing(reason, Version_Field);
    case NUMBER_MALFORMED:
        return _Refuse(reason, Version_Field, text, versions);
    }
    if (read < 0)
        return _Refuse(reason, Version_Field, text, versions);
    if (!Check_File_Version(read > INT_MAX ? INT_MAX : (int)read, LOAD_TABLE_VERSION, 0)) {
        Newer_Version_Reason(reason, Version_Field, text, (int)LOAD_TABLE_VERSION);
        return 1;
    }
    *version = (int)read;
    return 0;
}

int Read_Load_Table(FILE *file, Load_Table *table) {
    return Read_Load_Table_Reporting(file, table, nullptr);
}

// The name line of the current version from memory, as _Read_Name takes it: the placeholder 0
// and a name word that fits, stored as _Store_Name stores it (the word has no blank: its
// blanks are its '~', those at its ends trimmed). false for anything else, and for a word
// with a control character or a zero byte, which the field readers judge.
static bool _Scan_Name_Line(Line_Fields line, Load_Record *record) {
    const char *word;
    size_t length;
    if (!line.Word(&word, &length) || length != 1 || word[0] != '0')
        return false;
    line.Skip_Space();
    const char *first = line.at, *last = line.end;
    while (last > first && Is_Text_Space((unsigned char)last[-1]))
        last--;
    if (last == first || (size_t)(last - first) >= sizeof record->name)
        return false;
    for (const char *p = first; p < last; p++)
        if ((unsigned char)*p <= ' ')
            return false; // white space inside: two words; or a control character
    while (last > first && last[-1] == '~')
        last--;
    while (first < last && *first == '~')
        first++;
    char *name = record->name;
    for (const char *p = first; p < last; p++)
        *name++ = *p == '~' ? ' ' : *p;
    *name = '\0';
    return true;
}

// The value line of the current version from memory: twelve numbers within their bounds and
// nothing after them. false for anything else.
static bool _Scan_Value_Line(Line_Fields line, double *values) {
    for (int i = 0; i < LOAD_VALUE_COUNT; i++) {
        double value;
        if (!line.Decimal(&value))
            return false;
        const double max = _Value_Max(i);
        if (!(value >= -max && value <= max))
            return false;
        values[i] = value;
    }
    return line.Blank();
}

// The records of the current version, record k of the three arrays in turn (array k / count,
// record k % count), from a line buffer: each a name line and a value line. Returns how many
// were read; the stream stands before the line feed that ends the last one read, as the field
// readers leave it. A record it does not take (anything but a sound one in its plain form) is
// left to the field readers, which read it or say what is wrong with it. -1 when the stream
// cannot be set back.
static int _Scan_Records(FILE *file, Load_Table *table) {
    const int total = 3 * table->count;
    int k = 0;
    Line_Buffer lines(file);
    for (; k < total; k++) {
        // A record given back is read again whole: the field readers name what is wrong.
        Load_Record *record = *_Array(table, k / table->count) + k % table->count;
        const char *begin, *end;
        lines.Mark();
        if (!lines.Next_Line(&begin, &end) || !_Scan_Name_Line({begin, end}, record))
            break;
        lines.Take_Line();
        if (!lines.Next_Line(&begin, &end) || !_Scan_Value_Line({begin, end}, record->values)) {
            lines.Back_To_Mark(); // the name line too
            break;
        }
        lines.Take_Line();
    }
    return lines.Give_Back() ? k : -1;
}

// Reads versions 0 to 6 into the table, resized to the count of the file. The head's numbers
// are whole words: a count above 10,000 (or beyond an int) is refused before anything is
// allocated, and so is a kind the program does not know (its checks would run without
// forces). A count below 1 reads one record. A read that fails part-way leaves the records
// read so far and zeroed records after them.
int Read_Load_Table_Reporting(FILE *file, Load_Table *table, Read_Reason *reason) {
    static_assert(LOAD_TABLE_MAX_COUNT == 10000, "the count's report names its limit");
    Clear_Read_Reason(reason);
    if (!file || !table)
        return 1;
    int version, kind, count;
    if (_Read_Version(file, &version, reason) || Read_Line_End_After(file, Version_Field, reason))
        return 1;
    if (_Read_Head_Field(file, FIELD_LINE_START, {"kind of loads", "Lastart"},
                         LOAD_KIND_FACE_SYSTEM, LOAD_KIND_FACE_SYSTEM_STATIC, {"0 to 4", "0 bis 4"},
                         &kind, reason) ||
        _Read_Head_Field(file, FIELD_ON_LINE,
                         {"number of load combinations", "Anzahl der Lastkombinationen"}, INT_MIN,
                         LOAD_TABLE_MAX_COUNT, {"1 to 10000", "1 bis 10000"}, &count, reason))
        return 1;
    Resize_Load_Table(table, count, kind);
    if (version >= 4 &&
        _Read_Head_Field(file, FIELD_ON_LINE, {"load table option flag", "Kennung der Lasttabelle"},
                         INT_MIN, INT_MAX,
                         {"-2147483648 to 2147483647", "-2147483648 bis 2147483647"},
                         &table->option_flag, reason))
        return 1;
    if (version >= 6 &&
        _Read_Head_Field(file, FIELD_ON_LINE,
                         {"un-haunched axis flag", "Kennung der Achse ohne Voute"}, 0, 1,
                         {"0 or 1", "0 oder 1"}, &table->unhaunched_axis, reason))
        return 1;
    if (Read_Line_End_After(file, {"load table's head", "Kopf der Lasttabelle"}, reason))
        return 1;

    // The current version's records from memory as far as they are sound and plain; the rest
    // (every record of an older version) field by field.
    int k = 0;
    if (version == LOAD_TABLE_VERSION && (k = _Scan_Records(file, table)) < 0) {
        if (reason) {
            snprintf(reason->english, sizeof reason->english,
                     "the load table cannot be read back from the file");
            snprintf(reason->german, sizeof reason->german,
                     "die Lasttabelle kann nicht aus der Datei gelesen werden");
        }
        return 1;
    }
    const Record_Reading records_reading = {file, version == LOAD_TABLE_VERSION, reason};
    const Record_Reading &r = records_reading;
    for (; k < 3 * table->count; k++) {
        const int number = k / table->count;
        Load_Record *record = *_Array(table, number) + k % table->count;
        double *v = record->values;
        if (number < 2 ? _Read_Name(r, record) || _Read_Group(r, v, N_b1) ||
                             _Read_Group(r, v, N_b2) || _Read_Group(r, v, N_c1) ||
                             _Read_Group(r, v, N_c2) || r.Line_End(Value_Names[V_c2])
                       : _Read_Name(r, record) || _Read_Ec3_Values(r, v, version))
            return 1;
        if (version < 5)
            _Convert_Column_2_Group(v);
    }

    // An axial force of beam 1 is not taken over from a file in any array.
    for (int i = 0; i < table->count; i++) {
        Load_Record *arrays[3] = {&table->face_loads_system[i], &table->node_loads[i],
                                  &table->face_loads_ec3[i]};
        bool any = false;
        for (Load_Record *record : arrays)
            any = any || fabs(record->values[N_b1]) > ZERO_LIMIT;
        if (any)
            for (Load_Record *record : arrays)
                record->values[N_b1] = 0;
    }
    return 0;
}
