// Position record and input file.
//
// Input file, version 2 (the national-annex section that follows it belongs to the
// caller):
//    " 2"                                     format version
//    " kind bolt-class steel-grade stiffeners"
//    column profile                           profile text form
//    load table                               load-table text form
//    " id"                                    catalogue entry
//    " profile type bolt"                     three words, blanks as '~'
//    " t_p b_p h_p e_1 p_11 p_12 e_1n"
//    " u_1 u_1n w p_2 e_2 a_w a_f"
//    output options                           output-options text form
//    " mirrored"                              from version 2
// A negative version stands for the default connection; nothing after it is read.
//
// Every header value must be one the program knows (kind, bolt class, steel grade, the
// stiffener and mirrored flags, the connection type and bolt size of the entry): a value
// outside would be printed as one thing and computed as another (an unknown bolt class
// is computed with the fastener's default 10.9), so such a file is refused like a damaged
// one. The record's own numbers are read as whole words: a number beyond an int would
// wrap round to a known value, and one glued to other characters ("1x", "1.5") would read
// as its leading digits. Nothing may follow the last field of a line the writer ends: a
// value more, or a structure shifted by a repeated line, is a damaged file, never the start
// of the next field. Why the last read failed, with the line, the field and its text as
// written, is kept for the caller's report.
#include "frame/position.h"
#include "base/small_services.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "base/message_sink.h"
#include "base/numeric.h"
#include "base/run_mode.h"
#include "base/text_stream.h"
#include "frame/catalogue.h"
#include "frame/joint_mapping.h"
#include "frame/stored_connection.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"
#include "profile/profile_text.h"

// Defaults of a new position: a beam splice in S235 with bolts 8.8, no connection
// chosen, resistances only, and a short list.
void Init_Typified_Connection(Typified_Connection *record) {
    if (!record)
        return;
    record->kind = JOINT_BEAM_SPLICE;
    record->bolt_class = 5;
    record->steel_grade = 0;
    record->mirrored = 0;
    record->load_kind_fallback = 0;
    Clear_Catalogue_Entry(&record->entry);
    Init_Profile_Record(&record->column);
    record->column_stiffeners = 0;
    Resize_Load_Table(&record->loads, 0, LOAD_KIND_RESISTANCES_ONLY);
    Init_Output_Options(&record->options);
    record->options.print_additional_info = 0;
    record->options.print_safety_factors = 0;
    record->options.print_input_parameters = 0;
    record->options.print_annex_parameters = 0;
    record->options.print_regulations = 0;
    record->options.print_intermediate_results = 0;
    record->options.print_sketches = 0;
    Clear_Typified_Connection_Results(record);
}

void Set_Typified_Connection_Defaults(Typified_Connection *record) {
    Init_Typified_Connection(record);
}

// After an input read error: the defaults with the column HE280A and the catalogue
// entry 433 (id only, when the catalogue does not hold it).
void Reset_Typified_Connection(Typified_Connection *record) {
    if (!record)
        return;
    Init_Typified_Connection(record);
    Init_Profile_HE280A(&record->column);
    Clear_Catalogue_Entry(&record->entry);
    record->entry.id = DEFAULT_CATALOGUE_ID;
    Copy_Catalogue_Entry_By_Id(&record->entry);
}

// Gives back everything the record owns and leaves it zeroed.
void Free_Typified_Connection(Typified_Connection *record) {
    if (!record)
        return;
    Mem_Free(__FILE__, __LINE__, "results", record->results);
    Mem_Free(__FILE__, __LINE__, "load table", record->loads.face_loads_system);
    Mem_Free(__FILE__, __LINE__, "load table", record->loads.node_loads);
    Mem_Free(__FILE__, __LINE__, "load table", record->loads.face_loads_ec3);
    Init_Output_Options(&record->options); // gives back the remarks
    memset(record, 0, sizeof *record);
}

// One zeroed result record per load combination (at least one); no memory ends the
// program.
void Clear_Typified_Connection_Results(Typified_Connection *record) {
    if (!record)
        return;
    Mem_Free(__FILE__, __LINE__, "results", record->results);
    int count = record->loads.count > 1 ? record->loads.count : 1;
    record->results = static_cast<Combination_Result *>(Require_Block(
        Mem_Calloc(__FILE__, __LINE__, "results", (size_t)count, sizeof(Combination_Result))));
    record->result_count = count;
    record->governing_utilisation = 0.0;
    record->governing_stiffness = 0.0;
    record->governing_rotation = 0.0;
    record->governing_combination = -1;
    record->failure_flag = 0;
    record->S_j_ini = 0.0;
    record->M_j1_Rd = 0.0;
    record->M_j2_Rd = 0.0;
    record->V_j_Rd = 0.0;
    record->M_c_Rd = 0.0;
    record->used_load_combinations = 0;
    record->checks_run = 0;
    record->not_computed_reason[0] = 0;
}

// A text as one word of a fixed width: cut to width characters, filled with blanks
// to width, every blank as '~'. word holds width + 1 bytes.
static void _Fixed_Word(char *word, const char *text, int width) {
    snprintf(word, (size_t)width + 1, "%.*s", width, text);
    Pad_With_Blanks(word, width + 1);
    Blank_To_Tilde(word);
}

// Stops at the first failed write. The record's texts are left as they are.
int Write_Typified_Connection(FILE *file, Typified_Connection *record) {
    if (!file || !record)
        return 1;
    const Catalogue_Entry &e = record->entry;
    char profile[40], type[6], bolt[5];
    _Fixed_Word(profile, e.profile_name, 39);
    _Fixed_Word(type, e.connection_type, 5);
    _Fixed_Word(bolt, e.bolt_size, 4);

    if (fprintf(file, " %d\n", (int)POSITION_FILE_VERSION) < 0)
        return 1;
    if (fprintf(file, " %d %d %d %d\n", record->kind, record->bolt_class, record->steel_grade,
                record->column_stiffeners) < 0)
        return 1;
    if (Write_Profile_Record(file, &record->column) != 0)
        return 1;
    if (Write_Load_Table(file, &record->loads) != 0)
        return 1;
    if (fprintf(file, " %d\n", e.id) < 0)
        return 1;
    if (fprintf(file, " %s %s %s\n", profile, type, bolt) < 0)
        return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf %lf\n", e.t_p, e.b_p, e.h_p, e.e_1, e.p_11, e.p_12,
                e.e_1n) < 0)
        return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf %lf\n", e.u_1, e.u_1n, e.w, e.p_2, e.e_2, e.a_w,
                e.a_f) < 0)
        return 1;
    if (Write_Output_Options(file, &record->options) != 0)
        return 1;
    if (fprintf(file, " %d\n", record->mirrored) < 0)
        return 1;
    return 0;
}


// Whether a stored connection can be computed without the catalogue: one that names its entry
// and its designation (the default connection's id alone, without a catalogue, cannot).
static bool _Computable_Without_Catalogue(const Catalogue_Entry *stored) {
    return stored && stored->id > 0 && stored->profile_name[0] && stored->connection_type[0] &&
           stored->bolt_size[0];
}

void Show_Catalogue_Read_Error(const Catalogue_Entry *stored) {
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten der 'Typisierten Verbindungen nach EC 3'");
    Fill_Message("können nicht eingelesen werden.");
    // Why, in the list's words: a missing file told from a short one or a damaged line, which
    // the reason names so that the file can be mended.
    char reason[240], told[sizeof reason + 2];
    Get_Catalogue_Read_Reason(reason, sizeof reason);
    if (reason[0]) {
        snprintf(told, sizeof told, "(%s)", reason);
        Fill_Message(told);
    }
    if (!_Computable_Without_Catalogue(stored)) {
        Fill_Message("Eine Berechnung ist nicht möglich!");
        Draw_Message();
        return;
    }
    char kept[160];
    snprintf(kept, sizeof kept, "Der gespeicherte Anschluss (Eintrag %d: %s, %s, %s)", stored->id,
             stored->profile_name, stored->connection_type, stored->bolt_size);
    Fill_Message(kept);
    Fill_Message("bleibt mit seinen Werten erhalten und wird mit ihnen berechnet,");
    Fill_Message("ohne Vergleich mit dem Katalog; ein anderer Anschluss kann");
    Fill_Message("erst mit lesbarem Katalog gewählt werden.");
    Draw_Message();
}

// Why the last read failed, in English for the stderr line of a refused refresh and in German
// for the boxes; empty after a sound read. Every read clears it first.
static Read_Reason Failure;

const char *Get_Position_Read_Failure(void) {
    return Failure.english;
}

const char *Get_Position_Read_Reason(void) {
    return Failure.german;
}

// The version of the last file read sound; -1 after a failed read or the default connection.
static int Sound_Version = -1;

int Position_Ends_With_NAD_Section(void) {
    return Sound_Version >= NAD_SECTION_VERSION;
}

static int _Fail(const Read_Reason &why) {
    Failure = why;
    return 1;
}

static int _Fail(const char *english, const char *german) {
    snprintf(Failure.english, sizeof Failure.english, "%s", english);
    snprintf(Failure.german, sizeof Failure.german, "%s", german);
    return 1;
}

// The line of the place stop (ftell), counted from where the record starts; 0 when unknown.
// The stream is left where it stood.
static long _Line_At(FILE *file, long start, long stop) {
    const long here = ftell(file);
    if (start < 0 || stop < start || fseek(file, start, SEEK_SET) != 0)
        return 0;
    long line = 1;
    for (long i = start; i < stop; i++) {
        int c = fgetc(file);
        if (c == EOF)
            break;
        if (c == '\n')
            line++;
    }
    fseek(file, here, SEEK_SET);
    return line;
}

// The line the stream stands on.
static long _Line_Here(FILE *file, long start) {
    return _Line_At(file, start, ftell(file));
}

// A read that stopped at a malformed or missing value: the line it stopped on.
static int _Fail_At_Line(FILE *file, long start) {
    long line = _Line_Here(file, start);
    if (!line)
        return _Fail("damaged", "beschädigt");
    Read_Reason why;
    snprintf(why.english, sizeof why.english, "damaged at line %ld", line);
    snprintf(why.german, sizeof why.german, "beschädigt in Zeile %ld", line);
    return _Fail(why);
}

// A refused field, on the line the stream stands on: why is the field, its text as written
// and what it may be.
static int _Fail_Here(FILE *file, long start, const Read_Reason &why) {
    long line = _Line_Here(file, start);
    if (!line)
        return _Fail(why);
    Read_Reason here;
    snprintf(here.english, sizeof here.english, "line %ld: %.170s", line, why.english);
    snprintf(here.german, sizeof here.german, "Zeile %ld: %.270s", line, why.german);
    return _Fail(here);
}

// A reader's refusal on the line the stream stands on; a reader that gave no reason stopped
// at a value it could not read.
static int _Fail_Reported(FILE *file, long start, const Read_Reason &why) {
    return why.english[0] ? _Fail_Here(file, start, why) : _Fail_At_Line(file, start);
}

// Room for a field's text as written in a report.
enum { FIELD_TEXT_SIZE = 48 };

// What a field may be: in English the values, in German what the text is not.
struct Allowed {
    const char *english, *german;
};

static int _Fail_Field(FILE *file, long start, Field_Name field, const char *text,
                       Allowed allowed) {
    Read_Reason why;
    snprintf(why.english, sizeof why.english, "%s %s is not %s", field.english, text,
             allowed.english);
    snprintf(why.german, sizeof why.german, "%s %s %s", field.german, text, allowed.german);
    return _Fail_Here(file, start, why);
}

// A whole-number field of the record and the values the program knows for it (for the report:
// in English what it may be, in German what it is not).
struct Whole_Field {
    Field_Name name;
    Allowed allowed;
    bool (*known)(long long value);
};

static const Whole_Field Kind_Field = {
    {"kind of joint", "Anschlussart"},
    {"0 (beam-to-column joint) or 1 (beam splice)",
     "ist nicht 0 (Träger-Stützen-Anschluss) oder 1 (Trägerstoß)"},
    [](long long v) { return v == JOINT_BEAM_TO_COLUMN || v == JOINT_BEAM_SPLICE; }};
static const Whole_Field Bolt_Class_Field = {
    {"bolt class", "Schraubenklasse"},
    {"5 (8.8) or 6 (10.9)", "ist nicht 5 (8.8) oder 6 (10.9)"},
    [](long long v) { return v == 5 || v == 6; }};
static const Whole_Field Steel_Grade_Field = {
    {"steel grade", "Stahlsorte"},
    {"0 (S235) or 2 (S355)", "ist nicht 0 (S235) oder 2 (S355)"},
    [](long long v) { return v == 0 || v == 2; }};
static const Whole_Field Stiffeners_Field = {{"column stiffeners", "Stützensteifen"},
                                             {"0 or 1", "ist nicht 0 oder 1"},
                                             [](long long v) { return v == 0 || v == 1; }};
static const Whole_Field Mirrored_Field = {{"mirrored", "Spiegelung"},
                                           {"0 or 1", "ist nicht 0 oder 1"},
                                           [](long long v) { return v == 0 || v == 1; }};
static const Whole_Field Catalogue_Id_Field = {{"catalogue id", "Katalognummer"},
                                               {"0 to 2147483647", "ist nicht 0 bis 2147483647"},
                                               [](long long v) { return v >= 0 && v <= INT_MAX; }};

// A field that is not where it must stand on its line.
static int _Fail_Missing(FILE *file, long start, Field_Name field) {
    Read_Reason why;
    snprintf(why.english, sizeof why.english, "%s is missing", field.english);
    snprintf(why.german, sizeof why.german, "%s fehlt", field.german);
    return _Fail_Here(file, start, why);
}

// One whole-number field, where it must stand on its line (where: FIELD_*).
static int _Read_Field(FILE *file, long start, int where, const Whole_Field &field, int *value) {
    long long read = 0;
    char text[FIELD_TEXT_SIZE];
    switch (Read_Whole_Field(file, where, &read, text, sizeof text)) {
    case NUMBER_NONE:
        return _Fail_Missing(file, start, field.name);
    case NUMBER_READ:
        if (field.known(read)) {
            *value = (int)read;
            return 0;
        }
        break;
    }
    return _Fail_Field(file, start, field.name, text, field.allowed);
}

// One word of at most size - 1 characters into text; a longer word is an error, never cut.
// '~' back to blanks, leading and trailing blanks removed.
static int _Read_Word(FILE *file, long start, int where, Field_Name field, char *text, int size) {
    Read_Reason why;
    if (Read_Word_In(file, where, field, text, size, &why))
        return _Fail_Here(file, start, why);
    Tilde_To_Blank(text);
    Trim_Blanks(text);
    return 0;
}

// The end of a line after its last field, named by what stands before it.
static int _Read_Line_End(FILE *file, long start, Field_Name after) {
    Read_Reason why;
    if (Read_Line_End_After(file, after, &why) == 0)
        return 0;
    return _Fail_Here(file, start, why);
}

// The largest dimension of an entry, mm: the catalogue's plates and welds are a few hundred
// millimetres; one of ten metres is no joint, only a damaged file.
static const double Entry_Dimension_Max = 10000.0;

// The entry's two lines of seven dimensions each, by their symbols.
static int _Read_Dimensions(FILE *file, long start, Catalogue_Entry *e) {
    enum { DIMENSIONS = STORED_VALUE_COUNT - STORED_WORD_COUNT, PER_LINE = 7 };
    const Allowed allowed = {"a number from 0 to 10000", "ist keine Zahl von 0 bis 10000"};
    for (int i = 0; i < DIMENSIONS; i++) {
        const Stored_Value &field = Stored_Values[STORED_WORD_COUNT + i];
        const Field_Name name = {field.name, field.name};
        double *value = &(e->*field.dimension);
        char text[FIELD_TEXT_SIZE];
        const int where = i % PER_LINE == 0 ? FIELD_LINE_START : FIELD_ON_LINE;
        switch (Read_Decimal_Field(file, where, value, text, sizeof text)) {
        case NUMBER_NONE:
            return _Fail_Missing(file, start, name);
        case NUMBER_MALFORMED:
            return _Fail_Field(file, start, name, text, allowed);
        }
        if (!(*value >= 0.0 && *value <= Entry_Dimension_Max))
            return _Fail_Field(file, start, name, text, allowed);
        if (i % PER_LINE == PER_LINE - 1 && _Read_Line_End(file, start, name))
            return 1;
    }
    return 0;
}

// Empty texts are a cleared entry (a new position, or entry 433 missing from the
// catalogue); the computation maps nothing then.
static int _Read_Entry(FILE *file, long start, Catalogue_Entry *e) {
    Clear_Catalogue_Entry(e);
    const Field_Name bolt_size = {"bolt size", "Schraubengröße"};
    if (_Read_Field(file, start, FIELD_LINE_START, Catalogue_Id_Field, &e->id) ||
        _Read_Line_End(file, start, Catalogue_Id_Field.name))
        return 1;
    if (_Read_Word(file, start, FIELD_LINE_START,
                   {"beam profile of the entry", "Trägerprofil des Eintrags"}, e->profile_name,
                   sizeof e->profile_name) ||
        _Read_Word(file, start, FIELD_ON_LINE, {"connection type", "Verbindungstyp"},
                   e->connection_type, sizeof e->connection_type) ||
        _Read_Word(file, start, FIELD_ON_LINE, bolt_size, e->bolt_size, sizeof e->bolt_size))
        return 1;
    // The designation as the catalogue writes it, whatever letters the file holds ("ipe300
    // ih1.1 m20" is entry 9): computed as the entry, it is printed and drawn as one.
    Upper_Case_String(e->profile_name);
    Upper_Case_String(e->connection_type);
    Upper_Case_String(e->bolt_size);
    Read_Reason why;
    if (e->connection_type[0] && Get_Connection_Type_Rows(e->connection_type) < 0) {
        snprintf(why.english, sizeof why.english,
                 "connection type \"%s\" is not IH1.1, IH2.1, IH3.1 or IH4.1", e->connection_type);
        snprintf(why.german, sizeof why.german,
                 "Verbindungstyp \"%s\" ist nicht IH1.1, IH2.1, IH3.1 oder IH4.1",
                 e->connection_type);
        return _Fail_Here(file, start, why);
    }
    if (e->bolt_size[0] && Get_Connection_Bolt_Size_Index(e->bolt_size) < 0) {
        snprintf(why.english, sizeof why.english,
                 "bolt size \"%s\" is not M16, M20, M22, M24, M27 or M30", e->bolt_size);
        snprintf(why.german, sizeof why.german,
                 "Schraubengröße \"%s\" ist nicht M16, M20, M22, M24, M27 oder M30", e->bolt_size);
        return _Fail_Here(file, start, why);
    }
    if (_Read_Line_End(file, start, bolt_size))
        return 1;
    return _Read_Dimensions(file, start, e);
}

enum { VERSION_READ, VERSION_DAMAGED, VERSION_BEYOND };

// The version as a bounded number: one word of an optional sign and digits. A number
// that does not fit an int cannot be a version this program wrote; read with "%d" it
// would wrap round to a negative one (the default connection) or to a small one.
static int _Read_Version(FILE *file, int *version, char *word, int size) {
    long long value = 0;
    if (Read_Whole_Field(file, FIELD_ON_LINE, &value, word, size) != NUMBER_READ)
        return VERSION_DAMAGED;
    if (value > INT_MAX || value < INT_MIN)
        return VERSION_BEYOND;
    *version = (int)value;
    return VERSION_READ;
}

// A read that failed after the load table's head whose count was below 1: the table read one
// combination (as a count below 1 is taken), and what came after it was the rest of the
// table. The count is told, on its own line, with where the read stopped. 0 when the count
// was 1 or more.
static int _Count_Below_One(FILE *file, long start, long table_start) {
    const long stop = ftell(file);
    if (table_start < 0 || stop < 0 || fseek(file, table_start, SEEK_SET) != 0)
        return 0;
    long long version, kind, count = 1;
    char text[FIELD_TEXT_SIZE];
    int below =
        Read_Whole_Field(file, FIELD_LINE_START, &version, text, sizeof text) == NUMBER_READ &&
        Read_Line_End(file, text, sizeof text) == 0 &&
        Read_Whole_Field(file, FIELD_LINE_START, &kind, text, sizeof text) == NUMBER_READ &&
        Read_Whole_Field(file, FIELD_ON_LINE, &count, text, sizeof text) == NUMBER_READ &&
        count < 1;
    if (below) {
        const Read_Reason stopped = Failure;
        Read_Reason why;
        snprintf(why.english, sizeof why.english,
                 "number of load combinations %s is not 1 to 10000 (then %.90s)", text,
                 stopped.english);
        snprintf(why.german, sizeof why.german,
                 "Anzahl der Lastkombinationen %s ist nicht 1 bis 10000 (danach %.150s)", text,
                 stopped.german);
        _Fail_Here(file, start, why);
    }
    fseek(file, stop, SEEK_SET);
    return below;
}

static int _Read_Mirrored(FILE *file, long start, int version, Typified_Connection *record);

// Everything after the column profile: the load table, the catalogue entry, the output
// options and the mirrored flag.
static int _Read_After_Column(FILE *file, long start, int version, Typified_Connection *record) {
    Read_Reason reason;
    if (Read_Load_Table_Reporting(file, &record->loads, &reason) != 0)
        return _Fail_Reported(file, start, reason);
    if (_Read_Entry(file, start, &record->entry) != 0)
        return 1;
    long remarks_at = -1;
    const int options_failed =
        Read_Output_Options_Reporting(file, &record->options, &reason, &remarks_at);
    char rest[FIELD_TEXT_SIZE];
    if (!options_failed && Read_Line_End(file, rest, sizeof rest) == 0)
        return _Read_Mirrored(file, start, version, record);
    if (!options_failed) {
        snprintf(reason.english, sizeof reason.english, "\"%s\" after the output options", rest);
        snprintf(reason.german, sizeof reason.german, "\"%s\" nach: Ausgabeoptionen", rest);
    }
    if (remarks_at >= 0) {
        // Where the remarks begin, too: the damage may stand anywhere in their lines.
        const long remarks_line = _Line_At(file, start, remarks_at);
        Read_Reason told;
        snprintf(told.english, sizeof told.english, "%.150s (the remarks begin on line %ld)",
                 reason.english, remarks_line);
        snprintf(told.german, sizeof told.german,
                 "%.200s (die Vorbemerkungen beginnen in Zeile %ld)", reason.german, remarks_line);
        return _Fail_Here(file, start, told);
    }
    return _Fail_Reported(file, start, reason);
}

// The mirrored flag, from version 2.
static int _Read_Mirrored(FILE *file, long start, int version, Typified_Connection *record) {
    if (version >= 2 &&
        (_Read_Field(file, start, FIELD_LINE_START, Mirrored_Field, &record->mirrored) ||
         _Read_Line_End(file, start, {"mirrored flag", "Spiegelung"})))
        return 1;
    return 0;
}

static int _Read_Record(FILE *file, Typified_Connection *record) {
    const long start = ftell(file);
    int version = 0;
    char word[FIELD_TEXT_SIZE];
    switch (_Read_Version(file, &version, word, sizeof word)) {
    case VERSION_DAMAGED:
        return _Fail_At_Line(file, start);
    case VERSION_BEYOND: {
        Check_File_Version(INT_MAX, POSITION_FILE_VERSION, 0);
        Read_Reason why;
        snprintf(why.english, sizeof why.english,
                 "line 1: version %s does not fit a number; this program reads versions up to %d",
                 word, (int)POSITION_FILE_VERSION);
        snprintf(why.german, sizeof why.german,
                 "Zeile 1: Version %s ist keine Zahl; dieses Programm liest Versionen bis %d", word,
                 (int)POSITION_FILE_VERSION);
        return _Fail(why);
    }
    default:
        break;
    }
    if (version < 0) {
        // The default connection's entry comes from the catalogue: a refresh without it would
        // list an empty connection (every plate 0 mm) and compute nothing. The window has said
        // so already in its box and offers the connection's choice.
        if (Refresh_Mode) {
            Catalogue_Entry sought = {};
            sought.id = DEFAULT_CATALOGUE_ID;
            Read_Connection_Catalogue_Until(&sought);
        }
        Read_Reason why;
        if (Refresh_Mode && Get_Catalogue_State() != CATALOGUE_HELD) {
            const char *english = Get_Catalogue_Read_Failure();
            char german[240];
            Get_Catalogue_Read_Reason(german, sizeof german);
            snprintf(why.english, sizeof why.english,
                     "the default connection, entry %d of the catalogue, cannot be taken: the "
                     "catalogue cannot be read%s%.90s%s",
                     DEFAULT_CATALOGUE_ID, english[0] ? " (" : "", english, english[0] ? ")" : "");
            snprintf(why.german, sizeof why.german,
                     "die voreingestellte Verbindung, Eintrag %d des Katalogs, ist nicht "
                     "verfügbar: der Katalog ist nicht lesbar%s%.160s%s",
                     DEFAULT_CATALOGUE_ID, german[0] ? " (" : "", german, german[0] ? ")" : "");
            return _Fail(why);
        }
        Reset_Typified_Connection(record);
        if (Refresh_Mode && !record->entry.connection_type[0]) {
            snprintf(why.english, sizeof why.english,
                     "the default connection, entry %d of the catalogue, cannot be taken: the "
                     "catalogue holds no entry %d",
                     DEFAULT_CATALOGUE_ID, DEFAULT_CATALOGUE_ID);
            snprintf(why.german, sizeof why.german,
                     "die voreingestellte Verbindung, Eintrag %d des Katalogs, ist nicht "
                     "verfügbar: der Katalog enthält keinen Eintrag %d",
                     DEFAULT_CATALOGUE_ID, DEFAULT_CATALOGUE_ID);
            return _Fail(why);
        }
        return 0;
    }
    if (!Check_File_Version(version, POSITION_FILE_VERSION, 0)) {
        Read_Reason why;
        Newer_Version_Reason(&why, {"version", "Version"}, std::to_string(version).c_str(),
                             (int)POSITION_FILE_VERSION);
        return _Fail(why);
    }
    if (_Read_Line_End(file, start, {"version", "Version"}))
        return 1;
    if (_Read_Field(file, start, FIELD_LINE_START, Kind_Field, &record->kind) ||
        _Read_Field(file, start, FIELD_ON_LINE, Bolt_Class_Field, &record->bolt_class) ||
        _Read_Field(file, start, FIELD_ON_LINE, Steel_Grade_Field, &record->steel_grade) ||
        _Read_Field(file, start, FIELD_ON_LINE, Stiffeners_Field, &record->column_stiffeners) ||
        _Read_Line_End(file, start, Stiffeners_Field.name))
        return 1;
    Read_Reason reason;
    if (Read_Profile_Record_Reporting(file, &record->column, &reason) != 0)
        return _Fail_Reported(file, start, reason);
    const long table_start = ftell(file);
    if (_Read_After_Column(file, start, version, record) != 0) {
        _Count_Below_One(file, start, table_start);
        return 1;
    }
    if (version == 0 && record->loads.kind != LOAD_KIND_RESISTANCES_ONLY && !Refresh_Mode)
        Show_Titled_Box("Schweißnähte", "*** Nachweis der Schweißnähte ***\n"
                                        "Nach der konventionellen Methode werden die Querkräfte\n"
                                        "jetzt alleine von den Stegnähten übernommen");
    Sound_Version = version;
    return 0;
}

// The catalogue is read anew with every position; a catalogue that cannot be read
// is reported but does not fail the position, which keeps its stored connection: the window
// can then choose no other, and computes it as stored, as a refresh does (one box says so,
// once the record names what is kept).
// A refresh shows nothing and offers no choice of connection, but its list says where the
// stored connection is not the catalogue's entry of its id, as the window says it: so it
// reads the catalogue too, after the record and only up to the entry the record names (by
// its id, or without one by its designation, which the list's reason names): that entry is
// all it compares, and the whole file was a fifteenth of the refresh.
// On failure the record holds what was read so far on top of the defaults.
static int _Read_Position(FILE *file, Typified_Connection *record, bool window_reads_catalogue) {
    if (!record)
        return 1;
    Clear_Read_Reason(&Failure);
    Sound_Version = -1;
    Init_Typified_Connection(record);
    const bool catalogue_failed = window_reads_catalogue && Read_Connection_Catalogue() != 0;
    int result = file ? _Read_Record(file, record) : _Fail("no file", "keine Datei");
    if (catalogue_failed)
        Show_Catalogue_Read_Error(result == 0 ? &record->entry : nullptr);
    // The default connection (version -1) has read its entry already.
    if (Refresh_Mode && result == 0 && Sound_Version >= 0)
        Read_Connection_Catalogue_Until(&record->entry);
    if (record->loads.kind == LOAD_KIND_FACE_SYSTEM) {
        record->loads.kind = LOAD_KIND_FACE_EC3;
        record->load_kind_fallback = 1;
    }
    return result;
}

int Read_Typified_Connection(FILE *file, Typified_Connection *record) {
    return _Read_Position(file, record, !Refresh_Mode);
}

int Read_Saved_Typified_Connection(FILE *file, Typified_Connection *record) {
    return _Read_Position(file, record, false);
}
