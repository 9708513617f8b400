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
#include "frame/position.h"
#include "environment/small_services.h"

#include <cstring>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/run_mode.h"
#include "base/text_stream.h"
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

static int _Read_Record(FILE *file, Typified_Connection *record) {
    int version;
    if (fscanf(file, "%d", &version) != 1)
        return 1;
    if (version < 0) {
        Reset_Typified_Connection(record);
        return 0;
    }
    if (!Check_File_Version(version, POSITION_FILE_VERSION, 0))
        return 1;
    if (fscanf(file, "%d%d%d%d", &record->kind, &record->bolt_class, &record->steel_grade,
               &record->column_stiffeners) != 4)
        return 1;
    if (Read_Profile_Record(file, &record->column) != 0)
        return 1;
    if (Read_Load_Table(file, &record->loads) != 0)
        return 1;
    if (_Read_Entry(file, &record->entry) != 0)
        return 1;
    if (Read_Output_Options(file, &record->options) != 0)
        return 1;
    if (version >= 2 && fscanf(file, "%d", &record->mirrored) != 1)
        return 1;
    if (version == 0 && record->loads.kind != LOAD_KIND_RESISTANCES_ONLY && !Refresh_Mode)
        PrintMessage("*** Nachweis der Schweißnähte ***\n"
                     "Nach der konventionellen Methode werden die Querkräfte\n"
                     "jetzt alleine von den Stegnähten übernommen");
    return 0;
}

// The catalogue is read anew with every position; a catalogue that cannot be read
// is reported but does not fail the position, which keeps its stored dimensions.
// On failure the record holds what was read so far on top of the defaults.
int Read_Typified_Connection(FILE *file, Typified_Connection *record) {
    if (!record)
        return 1;
    Init_Typified_Connection(record);
    if (Read_Connection_Catalogue() != 0 && !Refresh_Mode)
        Show_Catalogue_Read_Error();
    int result = file ? _Read_Record(file, record) : 1;
    if (record->loads.kind == LOAD_KIND_FACE_SYSTEM)
        record->loads.kind = LOAD_KIND_FACE_EC3;
    return result;
}
