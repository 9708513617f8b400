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
// one. Why the last read failed is kept for the caller's report.
#include "frame/position.h"
#include "base/small_services.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/run_mode.h"
#include "base/text_stream.h"
#include "frame/joint_mapping.h"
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

// Reads one word of at most size - 1 characters into text; a longer word is an
// error, never cut. '~' back to blanks, leading and trailing blanks removed.
static int _Read_Word(FILE *file, char *text, int size) {
    if (Read_Bounded_Word(file, text, size) != WORD_READ)
        return 1;
    Tilde_To_Blank(text);
    Trim_Blanks(text);
    return 0;
}

static int _Read_Entry(FILE *file, Catalogue_Entry *e) {
    Clear_Catalogue_Entry(e);
    if (fscanf(file, "%d", &e->id) != 1)
        return 1;
    if (_Read_Word(file, e->profile_name, sizeof e->profile_name) ||
        _Read_Word(file, e->connection_type, sizeof e->connection_type) ||
        _Read_Word(file, e->bolt_size, sizeof e->bolt_size))
        return 1;
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf", &e->t_p, &e->b_p, &e->h_p, &e->e_1, &e->p_11,
               &e->p_12, &e->e_1n) != 7)
        return 1;
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf", &e->u_1, &e->u_1n, &e->w, &e->p_2, &e->e_2, &e->a_w,
               &e->a_f) != 7)
        return 1;
    if (!All_Finite({e->t_p, e->b_p, e->h_p, e->e_1, e->p_11, e->p_12, e->e_1n, e->u_1, e->u_1n,
                     e->w, e->p_2, e->e_2, e->a_w, e->a_f}))
        return 1;
    return 0;
}

void Show_Catalogue_Read_Error(void) {
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten der 'Typisierten Verbindungen nach EC 3'");
    Fill_Message("können nicht eingelesen werden.");
    Fill_Message("Eine Berechnung ist nicht möglich!");
    Draw_Message();
}

// Why the last read failed, in words for the stderr line of a refused refresh; empty
// after a sound read. Every read clears it first.
static char Read_Failure[200];

const char *Get_Position_Read_Failure(void) {
    return Read_Failure;
}

static int _Fail(const char *format, ...) __attribute__((format(printf, 1, 2)));
static int _Fail(const char *format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(Read_Failure, sizeof Read_Failure, format, args);
    va_end(args);
    return 1;
}

// A read that stopped at a malformed or missing value: the line it stopped on, counted
// from where the record starts. The stream is left where it stopped.
static int _Fail_At_Line(FILE *file, long start) {
    long stop = ftell(file);
    if (start < 0 || stop < start || fseek(file, start, SEEK_SET) != 0)
        return _Fail("damaged");
    long line = 1;
    for (long i = start; i < stop; i++) {
        int c = fgetc(file);
        if (c == EOF)
            break;
        if (c == '\n')
            line++;
    }
    fseek(file, stop, SEEK_SET);
    return _Fail("damaged at line %ld", line);
}

enum { VERSION_READ, VERSION_DAMAGED, VERSION_BEYOND };

// The version as a bounded number: one word of an optional sign and digits. A number
// that does not fit an int cannot be a version this program wrote; read with "%d" it
// would wrap round to a negative one (the default connection) or to a small one.
static int _Read_Version(FILE *file, int *version, char *word, int size) {
    if (Read_Bounded_Word(file, word, size) != WORD_READ)
        return VERSION_DAMAGED;
    const char *digits = word + (word[0] == '+' || word[0] == '-');
    if (!*digits || strspn(digits, "0123456789") != strlen(digits))
        return VERSION_DAMAGED;
    errno = 0;
    long long value = strtoll(word, nullptr, 10);
    if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
        return VERSION_BEYOND;
    *version = (int)value;
    return VERSION_READ;
}

// The header values against what the program knows; 0 when all are known.
static int _Check_Header(const Typified_Connection *r, int version) {
    if (r->kind != JOINT_BEAM_TO_COLUMN && r->kind != JOINT_BEAM_SPLICE)
        return _Fail("kind of joint %d is not 0 (beam-to-column joint) or 1 (beam splice)",
                     r->kind);
    if (r->bolt_class != 5 && r->bolt_class != 6)
        return _Fail("bolt class %d is not 5 (8.8) or 6 (10.9)", r->bolt_class);
    if (r->steel_grade != 0 && r->steel_grade != 2)
        return _Fail("steel grade %d is not 0 (S235) or 2 (S355)", r->steel_grade);
    if (r->column_stiffeners != 0 && r->column_stiffeners != 1)
        return _Fail("column stiffeners %d is not 0 or 1", r->column_stiffeners);
    if (version >= 2 && r->mirrored != 0 && r->mirrored != 1)
        return _Fail("mirrored %d is not 0 or 1", r->mirrored);
    const Catalogue_Entry &e = r->entry;
    if (e.id < 0)
        return _Fail("catalogue id %d is negative", e.id);
    // Empty texts are a cleared entry (a new position, or entry 433 missing from the
    // catalogue); the computation maps nothing then.
    if (e.connection_type[0] && Get_Connection_Type_Rows(e.connection_type) < 0)
        return _Fail("connection type \"%s\" is not IH1.1, IH2.1, IH3.1 or IH4.1",
                     e.connection_type);
    if (e.bolt_size[0] && Get_Connection_Bolt_Size_Index(e.bolt_size) < 0)
        return _Fail("bolt size \"%s\" is not M16, M20, M22, M24, M27 or M30", e.bolt_size);
    return 0;
}

// A load table that fails: a count above the table's limit is told as such, any other
// fault by its line.
static int _Load_Table_Failure(FILE *file, long start, long table_start) {
    long stop = ftell(file);
    int version, kind, count;
    if (table_start >= 0 && fseek(file, table_start, SEEK_SET) == 0 &&
        fscanf(file, "%d%d%d", &version, &kind, &count) == 3 && count > LOAD_TABLE_MAX_COUNT) {
        fseek(file, stop, SEEK_SET);
        return _Fail("%d load combinations, more than %d", count, (int)LOAD_TABLE_MAX_COUNT);
    }
    fseek(file, stop, SEEK_SET);
    return _Fail_At_Line(file, start);
}

static int _Read_Record(FILE *file, Typified_Connection *record) {
    const long start = ftell(file);
    int version = 0;
    char word[32];
    switch (_Read_Version(file, &version, word, sizeof word)) {
    case VERSION_DAMAGED:
        return _Fail_At_Line(file, start);
    case VERSION_BEYOND:
        Check_File_Version(INT_MAX, POSITION_FILE_VERSION, 0);
        return _Fail("version %s does not fit a number; this program reads versions up to %d",
                     word, (int)POSITION_FILE_VERSION);
    default:
        break;
    }
    if (version < 0) {
        if (Refresh_Mode)
            Read_Connection_Catalogue(); // the default connection's entry 433 comes from it
        Reset_Typified_Connection(record);
        return 0;
    }
    if (!Check_File_Version(version, POSITION_FILE_VERSION, 0))
        return _Fail("version %d is newer than this program's %d", version,
                     (int)POSITION_FILE_VERSION);
    if (fscanf(file, "%d%d%d%d", &record->kind, &record->bolt_class, &record->steel_grade,
               &record->column_stiffeners) != 4)
        return _Fail_At_Line(file, start);
    if (Read_Profile_Record(file, &record->column) != 0)
        return _Fail_At_Line(file, start);
    const long table_start = ftell(file);
    if (Read_Load_Table(file, &record->loads) != 0)
        return _Load_Table_Failure(file, start, table_start);
    if (_Read_Entry(file, &record->entry) != 0)
        return _Fail_At_Line(file, start);
    if (Read_Output_Options(file, &record->options) != 0)
        return _Fail_At_Line(file, start);
    if (version >= 2 && fscanf(file, "%d", &record->mirrored) != 1)
        return _Fail_At_Line(file, start);
    if (_Check_Header(record, version) != 0)
        return 1;
    if (version == 0 && record->loads.kind != LOAD_KIND_RESISTANCES_ONLY && !Refresh_Mode)
        PrintMessage("*** Nachweis der Schweißnähte ***\n"
                     "Nach der konventionellen Methode werden die Querkräfte\n"
                     "jetzt alleine von den Stegnähten übernommen");
    return 0;
}

// The catalogue is read anew with every position; a catalogue that cannot be read
// is reported but does not fail the position, which keeps its stored dimensions.
// A refresh shows nothing and offers no choice of connection: it reads the catalogue
// only for the default connection, whose entry it copies, and leaves the 250 entries
// unread otherwise (most of its reading).
// On failure the record holds what was read so far on top of the defaults.
int Read_Typified_Connection(FILE *file, Typified_Connection *record) {
    if (!record)
        return 1;
    Read_Failure[0] = '\0';
    Init_Typified_Connection(record);
    if (!Refresh_Mode && Read_Connection_Catalogue() != 0)
        Show_Catalogue_Read_Error();
    int result = file ? _Read_Record(file, record) : _Fail("no file");
    if (record->loads.kind == LOAD_KIND_FACE_SYSTEM) {
        record->loads.kind = LOAD_KIND_FACE_EC3;
        record->load_kind_fallback = 1;
    }
    return result;
}
