// Program entry and run modes.
//
// A run: the command line is read, the position's file names are formed, the
// environment must name a program directory (EXEC) and a private data directory, the
// working files a killed run left beside the position's files are removed, then one of
// two roads runs. The refresh road reads the input file, writes the output list and ends
// with status 1, as the environment expects of a refresh (also when the input cannot be
// read; then no list is written); with status 2 when the list could not be written (the
// old one kept). The interactive road opens
// the main sheet (four tabs, the icon bar, the page area) and runs the main loop until
// the finish dialog ends it: status 1 when saved, 0 when left without saving.
#include "frame/program.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "base/run_mode.h"
#include "base/safe_save.h"
#include "base/small_services.h"
#include "base/text_stream.h"
#include "drawing/joint_drawing.h"
#include "environment/load_import.h"
#include "environment/output_options_sheet.h"
#include "environment/tool_start.h"
#include "frame/catalogue.h"
#include "frame/computation.h"
#include "frame/finish_dialog.h"
#include "frame/import_info.h"
#include "frame/main_pages.h"
#include "frame/stored_connection.h"
#include "joint/load_pages.h"
#include "material/nad_active.h"
#include "material/nad_selection.h"
#include "material/nad_small.h"
#include "oli/list_file.h"
#include "oli/output_options.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/list_pdf.h"
#include "platform/ruvowin.h"
#include "widgets/icon_bar.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"

namespace {

// Buffer of the input file's stream, bytes.
enum { Input_Buffer_Size = 1 << 16 };

struct Program_State {
    char component_id[COMPONENT_ID_MAX + 1];
    int icon_id; // read and not used
    int file_number;
    int position_number;
    char input_suffix[24];
    char list_suffix[24];
    char text_suffix[24];
    char sketch_name[COMPONENT_ID_MAX + 1];
    char private_directory[264];
    Typified_Connection record;
    char read_failure[200]; // why the input file was refused, for the refresh's stderr line
    char read_reason[300];  // the same in German, for the box
    int read_error;         // the errno when it could not be opened, else 0
    // In the window, an input file that could not be read: its bytes kept beside it before
    // anything may replace it, under this name ("" while none is kept).
    int input_unread;
    char kept_input[COMPONENT_ID_MAX + 16];
    int keep_error; // why no copy could be kept
    // At the start, the files of a killed session's edits given back the saved position's
    // bytes (or removed where it had none), and the first that could not be, with its errno.
    char put_back[3][COMPONENT_ID_MAX + 1];
    int put_back_count;
    char not_put_back[COMPONENT_ID_MAX + 1];
    int put_back_error;
    // The files a killed session's edits left whose held copies only went: held with another
    // state of the input than it has now, or their record of it gone; which of the two.
    char left_behind[3][COMPONENT_ID_MAX + 1];
    int left_behind_count;
    bool left_behind_record_gone;
    // The record of the input is there but damaged: whether the input changed is not known.
    bool left_behind_record_damaged;
    // A session killed while the files beside the saved input were not written from it.
    bool unlisted_killed;
    // Interactive road.
    int current_tab = 1;
    int notice_pending = 1; // the notice on many combinations is shown once per run
    int page_area = -1, page_escape = -1;
    int dx = 0, dy = 0;
};

Program_State program;

const char usage_format[] = "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n";

} // namespace

Typified_Connection *Get_Position_Record(void) {
    return &program.record;
}
const char *Get_Input_File_Suffix(void) {
    return program.input_suffix;
}
const char *Get_Output_List_Suffix(void) {
    return program.list_suffix;
}
const char *Get_Sketch_File_Name(void) {
    return program.sketch_name;
}

void Release_Program_State(void) {
    Free_Typified_Connection(&program.record);
}

// The fifth argument counts when its first word is "-refresh".
static bool _Is_Refresh_Argument(const char *argument) {
    const char *word = argument + strspn(argument, " \t\n\v\f\r");
    size_t length = strcspn(word, " \t\n\v\f\r");
    return length == 8 && strncmp(word, "-refresh", 8) == 0;
}

// The suffixes and the sketch file name. 1 when a file name of the position would
// not fit in a path buffer: such a name would be cut and name another file.
static int _Form_File_Names(void) {
    Program_State &p = program;
    snprintf(p.input_suffix, sizeof p.input_suffix, "_%02d.INP", p.file_number);
    snprintf(p.list_suffix, sizeof p.list_suffix, "_%02d.OLI", p.file_number);
    snprintf(p.text_suffix, sizeof p.text_suffix, "_%02d.TXT", p.file_number);
    int length = snprintf(p.sketch_name, sizeof p.sketch_name, "%s%04d.SPF", p.component_id,
                          p.position_number);
    if (length < 0 || length > COMPONENT_ID_MAX)
        return 1;
    size_t id_length = strlen(p.component_id);
    const char *suffixes[] = {p.input_suffix, p.list_suffix, p.text_suffix};
    for (const char *suffix : suffixes)
        if (id_length + strlen(suffix) > COMPONENT_ID_MAX)
            return 1;
    return 0;
}

// Copies an environment directory; false when it would not fit.
static bool _Keep_Directory(char *buffer, size_t size, const char *value) {
    if (strlen(value) >= size)
        return false;
    strcpy(buffer, value);
    return true;
}

// The bytes of an input file the window could not read are kept beside it as
// "<input file>.damaged" (the next free "-2", "-3", ... when that is taken) at once: the
// finish saves over the input file, and the file may be mendable by hand or from a backup.
static const char Kept_Input_Tag[] = "damaged";

static int _Keep_Unread_Input(void) {
    char name[COMPONENT_ID_MAX + 1];
    program.kept_input[0] = '\0';
    program.keep_error = ENAMETOOLONG;
    if (!Build_Component_File_Name(name, program.input_suffix, sizeof name))
        return 1;
    return Keep_File_Copy(name, Kept_Input_Tag, program.kept_input, sizeof program.kept_input,
                          &program.keep_error);
}

// The system's reasons as the German boxes name them.
static const char *_German_Error_Text(int error) {
    return OS_German_Error_Text(error);
}

// The reason as the refresh names it, in German, and where the file's bytes are.
static void _Show_Read_Error(void) {
    char name[COMPONENT_ID_MAX + 1];
    if (!Build_Component_File_Name(name, program.input_suffix, sizeof name))
        name[0] = '\0';
    char line[COMPONENT_ID_MAX + sizeof program.read_reason + 4];
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    const char *reason = program.read_error       ? _German_Error_Text(program.read_error)
                         : program.read_reason[0] ? program.read_reason
                                                  : "beschädigt";
    snprintf(line, sizeof line, "%s: %s", Path_File_Name(name), reason);
    Fill_Message(line);
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    if (program.kept_input[0]) {
        Fill_Message("Der Inhalt der Datei ist unverändert gesichert als");
        Fill_Message(Path_File_Name(program.kept_input));
    } else {
        snprintf(line, sizeof line, "Die Datei kann nicht gesichert werden (%s).",
                 _German_Error_Text(program.keep_error));
        Fill_Message(line);
        Fill_Message("Beim Speichern wird sie erneut gesichert und nur");
        Fill_Message("dann ersetzt; sonst bleibt sie unverändert.");
    }
    Draw_Message();
}

// A file that could not be read: kept, then reported, then the defaults.
static void _Take_Unread_Input(Typified_Connection *record) {
    program.input_unread = 1;
    _Keep_Unread_Input();
    _Show_Read_Error();
    Reset_Typified_Connection(record);
}

// Without an input file the position is new and takes the defaults; the national
// annex is then left alone. A file that cannot be read resets the record (with a
// message), except in a refresh, which must not produce a list from it. A file that
// is there but cannot be opened (no permission, a loop of links) counts as one that
// cannot be read: taken for a new position, its defaults would replace the list and,
// once saved, the user's input. In the window a new position reads the catalogue too:
// otherwise its drop-downs could never offer a connection.
int Read_Input_File(void) {
    Typified_Connection *record = &program.record;
    program.read_failure[0] = program.read_reason[0] = '\0';
    program.read_error = 0;
    errno = 0;
    FILE *file = Open_Component_File(program.input_suffix, "r");
    if (!file) {
        if (errno == 0 || errno == ENOENT) {
            Set_Typified_Connection_Defaults(record);
            if (!Refresh_Mode && Read_Connection_Catalogue() != 0)
                Show_Catalogue_Read_Error(nullptr);
        } else {
            program.read_error = errno;
            snprintf(program.read_failure, sizeof program.read_failure, "%s",
                     OS_Read_Error_Text(errno));
            if (Refresh_Mode)
                return 1;
            _Take_Unread_Input(record);
        }
        Choose_Column_Dialog_Form(record);
        if (!Refresh_Mode)
            Load_Editor_Fields(record);
        return 0;
    }
    // The file is read three times (the record, then two searches for the annex's keywords
    // from the top): in large blocks, a position of 10,000 combinations takes a few hundred
    // reads instead of thousands.
    std::unique_ptr<char[]> buffer(new char[Input_Buffer_Size]);
    setvbuf(file, buffer.get(), _IOFBF, Input_Buffer_Size);
    if (Read_Typified_Connection(file, record) != 0) {
        snprintf(program.read_failure, sizeof program.read_failure, "%s",
                 Get_Position_Read_Failure());
        snprintf(program.read_reason, sizeof program.read_reason, "%s", Get_Position_Read_Reason());
        if (Refresh_Mode) {
            fclose(file);
            return 1;
        }
        _Take_Unread_Input(record);
    }
    if (Read_Old_EC2_NAD(file))
        Select_Active_NAD(Get_Old_EC2_NAD_Name());
    else
        Read_Position_NAD_Name(file, Position_Ends_With_NAD_Section());
    fclose(file);
    Choose_Column_Dialog_Form(record);
    if (!Refresh_Mode)
        Load_Editor_Fields(record);
    // Before the window's choice replaces a stored connection that is not the catalogue's.
    if (!Refresh_Mode && !program.input_unread)
        Tell_Stored_Connection(&record->entry);
    return 0;
}

// The list's PDF beside it, <id>_NN.pdf.
static bool _List_Pdf_Name(char *path, size_t size) {
    char suffix[24];
    snprintf(suffix, sizeof suffix, "_%02d.pdf", program.file_number);
    return Build_Component_File_Name(path, suffix, (int)size) != nullptr;
}

// Set while the caller lays the list out as its PDF itself ("drucken").
static bool list_pdf_follows = false;

// A PDF beside the list is laid out again after each list, so that it never shows an older
// design than the list (a user sends the PDF); a refresh with STAHL_LIST_PDF=1 lays one out
// where none lies. The list is the product: a PDF that cannot be written is reported (one
// line, in the window a box) and changes nothing else; so is a PDF written whose folder's
// names cannot be written to disk, as the list's are.
static void _Write_List_Pdf(void) {
    const char *wanted = getenv("STAHL_LIST_PDF");
    char path[COMPONENT_ID_MAX + 1], pdf_path[COMPONENT_ID_MAX + 1];
    if (!Build_Component_File_Name(path, program.list_suffix, sizeof path) ||
        !_List_Pdf_Name(pdf_path, sizeof pdf_path))
        return;
    const bool beside = OS_Path_Exists(pdf_path) != 0;
    if (!beside && !(Refresh_Mode && wanted && strcmp(wanted, "1") == 0))
        return;
    std::string pdf, error, module_german;
    int system_error = 0, folder_error = 0;
    if (Write_List_Pdf(path, nullptr, &pdf, &error, &system_error, &folder_error, &module_german) ==
        0) {
        if (folder_error == 0)
            return;
        char folder[COMPONENT_ID_MAX + 1];
        if (Path_Directory(folder, sizeof folder, pdf_path) != 0)
            snprintf(folder, sizeof folder, "%s", pdf_path);
        if (Refresh_Mode) {
            fprintf(stderr,
                    "stahl_ec3: the PDF %s is written, but the folder %s could not be written to "
                    "disk: %s; a crash may still bring the older PDF back\n",
                    pdf_path, folder, strerror(folder_error));
        } else {
            Init_Message();
            Set_Message_Title("PDF der Liste");
            Fill_Message("Die PDF-Datei ist geschrieben, aber der Ordner");
            Fill_Message(folder);
            Fill_Message("konnte nicht auf den Datenträger geschrieben werden;");
            Fill_Message("nach einem Absturz kann die ältere PDF-Datei zurückkehren.");
            Draw_Message();
        }
        return;
    }
    // Only a PDF file there is one of an earlier list; a device or FIFO in its place has
    // none. A list written into a device or FIFO as it stands is no list file to lay out,
    // and no PDF is older than it.
    const bool listed = OS_Path_Kind(path) == OS_KIND_REGULAR;
    // Nor is a PDF name that leads to another of the position's files (a link to the input)
    // or to a file of another kind.
    Safe_Save refusal;
    const bool same_file = Find_Safe_Save_Refusal(pdf_path, &refusal) != 0;
    const bool older_pdf = listed && OS_Path_Kind(pdf_path) == OS_KIND_REGULAR && !same_file;
    if (Refresh_Mode && (!beside || !listed)) {
        fprintf(stderr, "stahl_ec3: no PDF of %s: %s\n", path, error.c_str());
    } else if (Refresh_Mode && older_pdf) {
        fprintf(stderr, "stahl_ec3: the PDF %s is older than the list %s beside it: %s\n",
                pdf_path, path, error.c_str());
    } else if (Refresh_Mode) {
        fprintf(stderr, "stahl_ec3: cannot write the PDF %s of the list %s: %s\n", pdf_path,
                path, error.c_str());
    } else if (listed) {
        // The module follows the reason: which one, and what is wrong with it, in German.
        char same_reason[sizeof refusal.same_reason + 40];
        Safe_Save_German_Reason(&refusal, same_reason, sizeof same_reason);
        const std::string german = List_Layout_German_Reason(system_error, error);
        const List_Pdf_Failure_Facts facts = {pdf_path, same_file ? same_reason : german.c_str(),
                                              module_german.c_str(), older_pdf};
        Init_Message();
        Set_Message_Title("PDF der Liste");
        for (const std::string &line : List_Pdf_Failure_Lines(facts))
            Fill_Message(line.c_str());
        Draw_Message();
    }
}

std::vector<std::string> List_Pdf_Failure_Lines(const List_Pdf_Failure_Facts &facts) {
    std::vector<std::string> lines;
    lines.push_back(facts.older_pdf ? "Die PDF-Datei neben der Liste ist älter als die Liste:"
                                    : "Die PDF-Datei der Liste kann nicht geschrieben werden:");
    lines.push_back(facts.pdf);
    lines.push_back(facts.reason);
    if (facts.detail && *facts.detail)
        lines.push_back(facts.detail);
    return lines;
}

static int _Write_List(bool take_fields);

// Whether an old output lies at name that a failed list keeps: a regular file under the name
// itself, or one a link there leads to that a save through it would replace (a FIFO or
// device is written into, never kept; a link not followed, or one that leads to another of
// the position's files or to a file of another kind, holds none).
static bool _Old_Output_At(const char *name) {
    if (OS_Path_Kind(name) != OS_KIND_REGULAR)
        return false;
    char text[COMPONENT_ID_MAX + 1], resolved[COMPONENT_ID_MAX + 1];
    if (OS_Read_Link_Text(name, text, sizeof text) == EINVAL)
        return true; // no link: the file itself
    return OS_Resolve_Links(name, resolved, sizeof resolved) == 0 &&
           !Find_Safe_Save_Same_File(name, nullptr, 0);
}

static bool _Old_List_Lies(void) {
    char list[COMPONENT_ID_MAX + 1];
    return Build_Component_File_Name(list, program.list_suffix, sizeof list) &&
           _Old_Output_At(list);
}

// The end of a refresh's line on a list not written: which of the old files stay (only those
// that lie there).
static const char *_Kept_Outputs_Text(void) {
    const bool list = _Old_List_Lies(), sketch = _Old_Output_At(program.sketch_name);
    return list && sketch ? "; the old output list and sketch file are kept"
           : list         ? "; the old output list is kept"
           : sketch       ? "; the old sketch file is kept"
                          : "";
}

// Opens the list, computes into it and closes it: 0 when the list (and the sketch file
// written with it) took its place. On any failure the old list and sketch file stay as they
// were, and a refresh says so in one line on standard error; the window's callers show it.
int Write_Output_List_File(void) {
    return _Write_List(!Refresh_Mode);
}

// The list of the record, in the window with the editor fields taken into it first
// (take_fields) unless the record was just read back from its saved file.
static int _Write_List(bool take_fields) {
    Typified_Connection *record = &program.record;
    double head_space = record->options.print_graphics ? 16.0 : 6.0;
    if (take_fields)
        Store_Editor_Fields(record);
    FILE *list = Open_Output_List(Current_Position_Text.position_number,
                                  Current_Position_Text.position_title, 1, head_space,
                                  record->options.suppress_numbering);
    int failed = 1;
    if (list) {
        Calc_Typified_Connection(record, list);
        failed = Close_Output_List(list) != 0;
    }
    if (!Refresh_Mode)
        Load_Editor_Fields(record);
    if (failed && Refresh_Mode) {
        const char *new_sketch = Get_Output_List_New_Joined_File();
        const char *old_sketch = Get_Output_List_Old_Joined_File();
        const char *state = Get_Output_List_Joined_File_Gone() ? "removed" : "the new one";
        if (*new_sketch && *old_sketch)
            fprintf(stderr,
                    "stahl_ec3: cannot write %s: %s; the old output list is kept, but the "
                    "sketch file %s is %s: its old file could not be put back and is "
                    "kept as %s\n",
                    Get_Output_List_Failed_File(), Get_Output_List_Failure_Reason(),
                    new_sketch, state, old_sketch);
        else if (*new_sketch)
            fprintf(stderr,
                    "stahl_ec3: cannot write %s: %s; the old output list is kept, but the "
                    "sketch file %s is %s: its old file could not be put back\n",
                    Get_Output_List_Failed_File(), Get_Output_List_Failure_Reason(),
                    new_sketch, state);
        else
            fprintf(stderr, "stahl_ec3: cannot write %s: %s%s\n", Get_Output_List_Failed_File(),
                    Get_Output_List_Failure_Reason(), _Kept_Outputs_Text());
    }
    const char *unsynced = Get_Output_List_Unsynced_Folder();
    if (!failed && *unsynced && Refresh_Mode) {
        fprintf(stderr,
                "stahl_ec3: the output list is written, but the folder %s could not be written "
                "to disk: %s; a crash may still bring the old list back\n",
                unsynced, Get_Output_List_Unsynced_Reason());
    } else if (!failed && *unsynced) {
        Init_Message();
        Set_Message_Title("Schreibfehler");
        Fill_Message("Die Ausgabeliste ist geschrieben, aber der Ordner");
        Fill_Message(unsynced);
        Fill_Message("konnte nicht auf den Datenträger geschrieben werden;");
        Fill_Message("nach einem Absturz kann die bisherige Liste zurückkehren.");
        Draw_Message();
    }
    if (!failed && !list_pdf_follows)
        _Write_List_Pdf();
    return failed;
}

static void _Report_Save_Failure(const char *why = nullptr) {
    if (Refresh_Mode)
        return;
    Init_Message();
    Set_Message_Title("Schreibfehler");
    Fill_Message("Die Eingabedaten konnten nicht gespeichert werden!");
    if (why)
        Fill_Message(why);
    Fill_Message("Die bisherige Eingabedatei bleibt unverändert.");
    Draw_Message();
}

// Files put in place without an extended attribute of their old files (the ACL that gives a
// colleague rights, say): saved all the same, and said, in a refresh one line each, in the
// window one box. Where the list failed, its files are the old ones again (put back): nothing
// is told of them (tell false).
static void _Tell_Linked_Outputs(bool tell);

static void _Tell_Unkept_Attributes(bool tell = true) {
    _Tell_Linked_Outputs(tell);
    Safe_Save_Unkept_Attributes files[Safe_Save_Unkept_Max];
    const int count = Take_Safe_Save_Unkept_Attributes(files, Safe_Save_Unkept_Max);
    if (count == 0 || !tell)
        return;
    if (Refresh_Mode) {
        for (int k = 0; k < count; k++)
            if (files[k].attribute[0])
                fprintf(stderr,
                        "stahl_ec3: %s is written, but the extended attribute %s of its old file "
                        "(an ACL is one) could not be kept: %s\n",
                        files[k].file, files[k].attribute, OS_Read_Error_Text(files[k].error));
            else
                fprintf(stderr,
                        "stahl_ec3: %s is written, but the extended attributes of its old file "
                        "(an ACL is one) could not be listed, and none is kept: %s\n",
                        files[k].file, OS_Read_Error_Text(files[k].error));
        return;
    }
    // A file whose attributes could not be listed has none of them; one that lacks one has
    // the others.
    int unlisted = 0;
    for (int k = 0; k < count; k++)
        unlisted += files[k].attribute[0] == 0;
    const char *lacking = unlisted == count ? "die erweiterten Attribute"
                          : unlisted == 0   ? "ein erweitertes Attribut"
                                            : "erweiterte Attribute";
    const std::string first = std::string(count > 1 ? "Die Dateien sind geschrieben, aber ohne "
                                                    : "Die Datei ist geschrieben, aber ohne ") +
                              lacking;
    Init_Message();
    Set_Message_Title("Schreibfehler");
    Fill_Message(first.c_str());
    Fill_Message("der bisherigen Fassung (etwa Zugriffsrechte einer ACL):");
    for (int k = 0; k < count; k++) {
        Fill_Message(files[k].file);
        // Where they could not be listed, the file has none of them.
        const std::string why = (files[k].attribute[0] ? std::string(files[k].attribute)
                                                       : "die Attribute sind nicht aufzulisten") +
                                ": " + _German_Error_Text(files[k].error);
        Fill_Message(why.c_str());
    }
    Draw_Message();
}

// Outputs written through a symbolic link at their names into a file outside the position's
// folder (a checked list of the user's kept elsewhere, say): the file the link leads to is
// replaced, as the rule for links has it, and said, naming it: in a refresh one line each, in
// the window one box. Where the list failed, its files are the old ones again: nothing is
// told (tell false).
static void _Tell_Linked_Outputs(bool tell) {
    Safe_Save_Linked_Output outputs[Safe_Save_Linked_Max];
    const int count = Take_Safe_Save_Linked_Outputs(outputs, Safe_Save_Linked_Max);
    if (count == 0 || !tell)
        return;
    if (Refresh_Mode) {
        for (int k = 0; k < count; k++)
            fprintf(stderr,
                    "stahl_ec3: %s is a symbolic link: written is the file it leads to, %s, "
                    "outside the position's folder\n",
                    outputs[k].name, outputs[k].file);
        return;
    }
    Init_Message();
    Set_Message_Title("Ausgabe über Verweis");
    Fill_Message(count > 1 ? "Diese Dateien sind Verweise auf Dateien außerhalb des Ordners"
                           : "Die Datei ist ein Verweis auf eine Datei außerhalb des Ordners");
    Fill_Message("der Position;");
    Fill_Message(count > 1 ? "geschrieben sind die Dateien, auf die sie verweisen:"
                           : "geschrieben ist die Datei, auf die sie verweist:");
    for (int k = 0; k < count; k++) {
        Fill_Message(outputs[k].name);
        const std::string file = std::string("-> ") + outputs[k].file;
        Fill_Message(file.c_str());
    }
    Draw_Message();
}

// The record and the national-annex section go through a safe save: a failed save
// never leaves a truncated or half-written input file behind. An input file that could not
// be read is replaced only once its bytes are kept beside it.
int Save_Input_File(void) {
    char name[COMPONENT_ID_MAX + 1] = "";
    if (program.input_unread && !program.kept_input[0]) {
        if (_Keep_Unread_Input() != 0) {
            char why[160];
            snprintf(why, sizeof why,
                     "Die Eingabedatei war nicht lesbar und kann nicht gesichert werden (%s).",
                     _German_Error_Text(program.keep_error));
            _Report_Save_Failure(why);
            return 1;
        }
        // The copy the box of the start could not make is made now: named before the file
        // goes.
        Init_Message();
        Set_Message_Title("Eingabedatei gesichert");
        Fill_Message("Der Inhalt der unlesbaren Eingabedatei ist gesichert als");
        Fill_Message(Path_File_Name(program.kept_input));
        Draw_Message();
    }
    Safe_Save save = {};
    FILE *file = nullptr;
    if (Build_Component_File_Name(name, program.input_suffix, sizeof name))
        file = Begin_Safe_Save(&save, name);
    char why[COMPONENT_ID_MAX + 120];
    if (!file) {
        snprintf(why, sizeof why, "%s: %s", Path_File_Name(name),
                 _German_Error_Text(save.error ? save.error : ENAMETOOLONG));
        _Report_Save_Failure(why);
        return 1;
    }
    if (Write_Typified_Connection(file, &program.record) != 0)
        save.failed = 1;
    else
        Save_Active_NAD_Name(file, 0);
    if (Finish_Safe_Save(&save) != 0) {
        snprintf(why, sizeof why, "%s: %s", Path_File_Name(name),
                 save.error ? _German_Error_Text(save.error) : "nicht vollständig geschrieben");
        _Report_Save_Failure(why);
        return 1;
    }
    program.input_unread = 0; // what is there now was written from the record
    return 0;
}

static void _Put_Back_Session_Files(void);
static void _Tell_Killed_Session_Files(void);

int Confirm_Close_Window(void) {
    Init_Message();
    Set_Message_Title("Fenster schließen");
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1))
        return 0;
    _Put_Back_Session_Files();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 32768;
}

// ---- Interactive road -----------------------------------------------------------------------

enum {
    EVENT_ICON_BAR = 1,
    EVENT_PAGE_AREA = 100,
    EVENT_TAB_SYSTEM = 10001,
    EVENT_TAB_CONNECTION = 10002,
    EVENT_TAB_EMPTY = 10003,
    EVENT_TAB_FORCES = 10004,
    EVENT_TAB_RESULTS = 10005
};

// Icon-bar codes.
enum {
    COMMAND_PRINT_CONTROL = 1,
    COMMAND_VIEW = 2,
    COMMAND_PRINT = 3,
    COMMAND_PLOT = 4,
    COMMAND_HELP = 6,
    COMMAND_END = 7,
    COMMAND_ANNEX = 8
};

typedef int (*Page_Builder)(int area, int x, int y, int right, int bottom);

static Page_Builder _Page_Builder_Of(int tab) {
    switch (tab) {
    case 2:
        return Build_Connection_Page;
    case 3:
        return Build_Empty_Page;
    case 4:
        return Build_Internal_Forces_Page;
    case 5:
        return Build_Results_Page;
    default:
        return Build_System_Page;
    }
}

static void _Build_Current_Page(void) {
    _Page_Builder_Of(program.current_tab)(program.page_area, program.dx, program.dy, NPIXEL_X - 1,
                                          NPIXEL_Y - 1);
}

// Brings the fields into the record, computes without a list and shows the normalised
// values again.
static void _Recompute(void) {
    Typified_Connection *record = &program.record;
    Store_Editor_Fields(record);
    Calc_Typified_Connection(record, nullptr);
    Load_Editor_Fields(record);
}

int Draw_Many_Load_Cases_Notice(int area, int x, int *y, void *) {
    const Screen_Colour_Set &c = Screen_Colours;
    struct Line {
        int dy;
        const char *text;
        int font, colour;
    } lines[] = {
        {0, "Es sind mehr als 10 Lastkollektive zu berechnen.", Sheet_Style_C, c.brown},
        {22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
         (int)Sheet_Style_C | (int)VIEW_FONT_BOLD, c.brown},
        {44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der", Sheet_Style_C, c.brown},
        {62, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.", Sheet_Style_C,
         c.brown},
        {84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", Sheet_Style_C,
         c.grey},
    };
    int top = *y;
    for (const Line &line : lines)
        Add_Text_to_View_Area(area, x, top + line.dy, line.text, line.font, line.colour, 0);
    *y = top + 84;
    return *y;
}

// The notice before viewing or printing many combinations in full: 0 when the user broke
// it off.
static int _Confirm_Many_Load_Cases(void) {
    Typified_Connection *record = &program.record;
    if (!program.notice_pending)
        return 1;
    Store_Editor_Fields(record);
    int form = record->options.result_detail;
    int asked = form != 3 && form != 4 && record->loads.kind != LOAD_KIND_RESISTANCES_ONLY &&
                record->loads.count > 10;
    int answer = 1;
    if (asked) {
        answer = Show_Info_Box(1, 390, 115, nullptr, nullptr, Draw_Many_Load_Cases_Notice);
        program.notice_pending = 0;
    }
    Load_Editor_Fields(record);
    return answer != 0;
}

std::vector<std::string> List_Failure_Lines(const List_Failure_Facts &facts) {
    std::vector<std::string> lines = {facts.joined_failed
                                          ? "Die Skizzendatei kann nicht geschrieben werden:"
                                          : "Die Ausgabeliste kann nicht geschrieben werden:",
                                      facts.failed_file, facts.reason};
    if (facts.joined_failed)
        lines.push_back("Die Liste wird nicht geschrieben.");
    if (facts.old_list)
        lines.push_back("Die bisherige Ausgabeliste bleibt unverändert.");
    if (facts.new_joined && *facts.new_joined) {
        lines.push_back(facts.joined_gone ? "Die Skizzendatei ist bereits entfernt:"
                                          : "Die Skizzendatei ist bereits die neue:");
        lines.push_back(facts.new_joined);
        if (facts.old_joined && *facts.old_joined) {
            lines.push_back("Die bisherige Skizzendatei ist gesichert als");
            lines.push_back(facts.old_joined);
        }
    }
    if (facts.input_saved)
        lines.push_back("Die Eingabedaten sind gespeichert.");
    return lines;
}

// input_saved: the save that wrote the input file asked for the list.
static void _Report_List_Failure(bool input_saved = false) {
    // The old list stays as it was: there is one only where a list file lies.
    const bool old_list = _Old_List_Lies();
    const List_Failure_Facts facts = {Get_Output_List_Failed_File(),
                                      Get_Output_List_Failure_German_Reason(),
                                      old_list,
                                      Get_Output_List_New_Joined_File(),
                                      Get_Output_List_Joined_File_Gone(),
                                      Get_Output_List_Old_Joined_File(),
                                      Get_Output_List_Failure_Of_Joined_File(),
                                      input_saved};
    Init_Message();
    Set_Message_Title("Schreibfehler");
    for (const std::string &line : List_Failure_Lines(facts))
        Fill_Message(line.c_str());
    Draw_Message();
}

// "plotten" without the plan-editing tool: the list is written, but nothing shows that.
static void _Report_Missing_Plan_Editor(const char *list) {
    Init_Message();
    Set_Message_Title("plotten");
    Fill_Message("Das YRD-Werkzeug");
    Fill_Message("- Planbearbeitung -");
    Fill_Message("ist nicht installiert!");
    Fill_Message("Die Liste wurde geschrieben:");
    Fill_Message(list);
    Draw_Message();
}

// The list, its sketch file and its PDF as the session found them, held in saves of their
// own from before the session's first list to the finish, with the input file they belong
// to. A list for "Vorschau", "drucken" or "plotten" is one of edits not yet saved: leaving
// without saving puts the held bytes back and removes what the session made where nothing
// lay, so that the files beside the position stay those of its saved input; only while the
// input file holds the bytes it held with them, since they belong to no other. A kill
// leaves the files last written beside the held copies, whole on disk: the next run of the
// position puts those back (and says so) by the same rule.
namespace {
enum { HELD_INPUT, HELD_LIST, HELD_SKETCH, HELD_PDF, HELD_FILES };
// The tag of the mark beside the input (".<input>.stahl-unlisted-XXXXXX").
constexpr char Unlisted_Mark_Tag[] = "unlisted";
struct Session_Files {
    int held;
    // The input file is saved, but no list of it written: the files beside it are of an
    // earlier input, none to hold or put back.
    int unlisted;
    // While unlisted, from the first list of the session on: the mark beside the input that
    // tells the next run, after a kill, that the files beside it are not its own.
    int marked;
    Safe_Save mark;
    Safe_Save save[HELD_FILES];
    int existed[HELD_FILES];
    char path[HELD_FILES][COMPONENT_ID_MAX + 1];
    // While unlisted: what is known of the list, the sketch file and the PDF beside the input
    // (Left_File_State; HELD_LIST on, HELD_INPUT unused).
    int left_state[HELD_FILES];
};
Session_Files session_files;
} // namespace

// The files beside the saved input are (1) or are again (0) written from it.
static void _Set_Unlisted(int unlisted) {
    Session_Files &s = session_files;
    s.unlisted = unlisted;
    for (int &state : s.left_state) // known again only from what is written next
        state = LEFT_FILE_UNKNOWN;
    if (!unlisted && s.marked)
        Cancel_Safe_Save(&s.mark);
    if (!unlisted)
        s.marked = 0;
}

static void _Report_Session_File(const char *first_line, const char *path, const char *reason,
                                 const char *last_line) {
    Init_Message();
    Set_Message_Title("Schreibfehler");
    Fill_Message(first_line);
    Fill_Message(path);
    Fill_Message(reason);
    Fill_Message(last_line);
    Draw_Message();
}

// 0 when the files are held (or were before, or there are none of the saved input to
// hold); else reported, and no list is to be written.
static int _Hold_Session_Files(void) {
    Session_Files &s = session_files;
    if (s.unlisted && !s.marked) {
        // Nothing to hold, but a kill after this list is not to leave it without a word.
        char input[COMPONENT_ID_MAX + 1];
        if (Build_Component_File_Name(input, program.input_suffix, sizeof input) &&
            Hold_Mark(&s.mark, input, Unlisted_Mark_Tag) == 0)
            s.marked = 1;
    }
    if (s.held || s.unlisted)
        return 0;
    bool named = Build_Component_File_Name(s.path[HELD_INPUT], program.input_suffix,
                                           sizeof s.path[HELD_INPUT]) &&
                 Build_Component_File_Name(s.path[HELD_LIST], program.list_suffix,
                                           sizeof s.path[HELD_LIST]) &&
                 _List_Pdf_Name(s.path[HELD_PDF], sizeof s.path[HELD_PDF]);
    snprintf(s.path[HELD_SKETCH], sizeof s.path[HELD_SKETCH], "%s", program.sketch_name);
    // The input first: a kill leaves no copy without the input it belongs to.
    for (int k = 0; named && k < HELD_FILES; k++) {
        if ((k == HELD_INPUT ? Hold_Owner_Bytes(&s.save[k], s.path[k], &s.existed[k])
                             : Hold_File_Bytes(&s.save[k], s.path[k], &s.existed[k])) == 0)
            continue;
        if (s.save[k].error == 0)
            s.save[k].error = EIO;
        char reason[COMPONENT_ID_MAX + 40];
        Safe_Save_German_Reason(&s.save[k], reason, sizeof reason);
        for (int j = k - 1; j >= 0; j--) // the input's record last: no copy stays without it
            Cancel_Safe_Save(&s.save[j]);
        // The copy is made in the file's folder: where that cannot be, the folder is named.
        char folder[COMPONENT_ID_MAX + 1];
        if (s.save[k].making_failed &&
            Path_Directory(folder, sizeof folder, s.save[k].target) == 0) {
            Init_Message();
            Set_Message_Title("Schreibfehler");
            Fill_Message("Die Datei kann vor der neuen Liste nicht gesichert werden:");
            Fill_Message(s.path[k]);
            Fill_Message("Im Ordner kann keine Datei angelegt werden:");
            Fill_Message(folder);
            Fill_Message(reason);
            Fill_Message("Die Liste wird nicht geschrieben.");
            Draw_Message();
            return 1;
        }
        _Report_Session_File("Die Datei kann vor der neuen Liste nicht gesichert werden:",
                             s.path[k], reason, "Die Liste wird nicht geschrieben.");
        return 1;
    }
    if (!named) {
        _Report_List_Failure();
        return 1;
    }
    s.held = 1;
    return 0;
}

std::vector<std::string> Left_Files_Lines(const std::vector<Left_File> &files) {
    static const char *const what[][2] = {
        {"ist die einer früheren Fassung oder der nicht gespeicherten Bearbeitung.",
         "sind die einer früheren Fassung oder der nicht gespeicherten Bearbeitung."},
        {"ist die der nicht gespeicherten Bearbeitung.",
         "sind die der nicht gespeicherten Bearbeitung."},
        {"ist die einer früheren Fassung.", "sind die einer früheren Fassung."}};
    std::vector<std::string> lines;
    for (int state : {LEFT_FILE_OF_EDITS, LEFT_FILE_EARLIER, LEFT_FILE_UNKNOWN}) {
        size_t count = 0;
        for (const Left_File &file : files)
            count += file.state == state;
        if (count == 0)
            continue;
        lines.push_back(count > 1 ? "Die Dateien" : "Die Datei");
        for (const Left_File &file : files)
            if (file.state == state)
                lines.push_back(file.name);
        lines.push_back(what[state][count > 1]);
    }
    if (!files.empty())
        lines.push_back(files.size() > 1
                            ? "Sie werden beim nächsten Speichern der Position geschrieben."
                            : "Sie wird beim nächsten Speichern der Position geschrieben.");
    return lines;
}

// Leaving where the files beside the saved input file are not written from it: each of them
// that lies there named, with what is known of it (states by HELD_LIST on).
static void _Report_List_Of_Other_Input(const int *states) {
    char paths[HELD_FILES][COMPONENT_ID_MAX + 1] = {};
    if (!Build_Component_File_Name(paths[HELD_LIST], program.list_suffix, sizeof paths[0]))
        paths[HELD_LIST][0] = '\0';
    snprintf(paths[HELD_SKETCH], sizeof paths[0], "%s", program.sketch_name);
    if (!_List_Pdf_Name(paths[HELD_PDF], sizeof paths[0]))
        paths[HELD_PDF][0] = '\0';
    std::vector<Left_File> files;
    for (int k = HELD_LIST; k < HELD_FILES; k++)
        if (paths[k][0] && OS_Path_Kind(paths[k]) == OS_KIND_REGULAR &&
            !Find_Safe_Save_Same_File(paths[k], nullptr, 0))
            files.push_back({paths[k], states[k]});
    Init_Message();
    Set_Message_Title("Ausgabeliste");
    Fill_Message("Die Liste der gespeicherten Eingabedatei ist nicht geschrieben.");
    for (const std::string &line : Left_Files_Lines(files))
        Fill_Message(line.c_str());
    if (files.empty())
        Fill_Message("Sie wird beim nächsten Speichern der Position geschrieben.");
    Draw_Message();
}

// Leaving without saving: the files as the session found them, where they belong to the
// input file as it stands saved.
static void _Put_Back_Session_Files(void) {
    Session_Files &s = session_files;
    if (s.unlisted) {
        if (s.marked) // the box says it now
            Cancel_Safe_Save(&s.mark);
        s.marked = 0;
        _Report_List_Of_Other_Input(s.left_state);
        return;
    }
    if (!s.held)
        return;
    s.held = 0;
    if (!Held_Bytes_Are_Current(&s.save[HELD_INPUT], s.existed[HELD_INPUT],
                                s.path[HELD_INPUT])) {
        // Saved by another program meanwhile: the held files are of the input before, those
        // the session wrote since of its edits.
        int states[HELD_FILES] = {};
        for (int k = HELD_LIST; k < HELD_FILES; k++)
            states[k] = Held_Bytes_Are_Current(&s.save[k], s.existed[k], s.path[k])
                            ? LEFT_FILE_EARLIER
                            : LEFT_FILE_OF_EDITS;
        for (int k = HELD_FILES - 1; k >= 0; k--)
            Cancel_Safe_Save(&s.save[k]);
        _Report_List_Of_Other_Input(states);
        return;
    }
    // The input's record goes last: a kill before leaves the copies still with it.
    for (int k = HELD_LIST; k < HELD_FILES; k++) {
        int failed, error = 0;
        if (s.existed[k]) {
            failed = Commit_Safe_Save(&s.save[k]);
            error = s.save[k].error;
        } else {
            errno = 0; // the file a link there leads to, the link staying
            failed = remove(s.save[k].target) != 0 && errno != ENOENT;
            error = errno;
            Cancel_Safe_Save(&s.save[k]); // the mark that no file lay there
        }
        if (failed)
            _Report_Session_File("Die gespeicherte Fassung kann nicht zurückgelegt werden:",
                                 s.path[k], _German_Error_Text(error ? error : EIO),
                                 "Die Datei ist die der nicht gespeicherten Bearbeitung.");
    }
    Cancel_Safe_Save(&s.save[HELD_INPUT]);
    _Tell_Unkept_Attributes();
}

// Saved: the files now written are the position's own.
static void _Drop_Session_Files(void) {
    Session_Files &s = session_files;
    // The input's record last: a kill in between leaves no copy without it.
    for (int k = HELD_FILES - 1; s.held && k >= 0; k--)
        Cancel_Safe_Save(&s.save[k]);
    s.held = 0;
}

// View, print or plan editing: the list is written first. A list that could not be
// written is reported and goes nowhere: an older list under its name would be taken for
// the current one.
static void _Run_List_Command(int code) {
    if (code != COMMAND_PLOT && !_Confirm_Many_Load_Cases())
        return;
    char path[COMPONENT_ID_MAX + 1];
    if (!Build_Component_File_Name(path, program.list_suffix, sizeof path))
        path[0] = '\0';
    if (!path[0]) {
        _Report_List_Failure();
        return;
    }
    if (_Hold_Session_Files() != 0)
        return;
    // "drucken" lays the list out as its PDF at once.
    list_pdf_follows = code == COMMAND_PRINT;
    int failed = Write_Output_List_File();
    list_pdf_follows = false;
    _Tell_Unkept_Attributes(!failed);
    if (failed) {
        _Report_List_Failure();
        return;
    }
    // The list and the sketch file are of the edits now (the PDF only where it was laid out).
    if (session_files.unlisted)
        session_files.left_state[HELD_LIST] = session_files.left_state[HELD_SKETCH] =
            LEFT_FILE_OF_EDITS;
    if (code == COMMAND_VIEW) {
        Quick_OLI_View(program.component_id, path);
    } else if (code == COMMAND_PRINT) {
        Quick_OLI_Print(program.component_id, path);
        _Tell_Unkept_Attributes(); // the PDF's, laid out just now
    } else if (!Is_Tool_Installed(&Plan_Editing_Tool)) {
        _Report_Missing_Plan_Editor(path);
    } else {
        Hand_Over_To_Plan_Editor(program.component_id);
    }
}

static void _Leave_Main_Sheet(void) {
    Release_View_Area(program.page_area);
    program.page_area = -1;
    Undefine_Prop_Sheet();
}

// The position as its saved input file holds it, every number as written there, into the
// record: the list of a save is then the list a refresh of the saved file writes, byte for
// byte, and not one of values the file rounds. 0 when read back; otherwise a box says why and
// the record stays as it was.
static int _Take_Saved_Record(void) {
    FILE *file = Open_Component_File(program.input_suffix, "r");
    Typified_Connection saved = {};
    const int failed = Read_Saved_Typified_Connection(file, &saved);
    if (file)
        fclose(file);
    if (failed) {
        char reason[sizeof program.read_reason];
        snprintf(reason, sizeof reason, "%s",
                 *Get_Position_Read_Reason() ? Get_Position_Read_Reason() : "beschädigt");
        Free_Typified_Connection(&saved);
        Init_Message();
        Set_Message_Title("Lesefehler");
        Fill_Message("Die gespeicherte Eingabedatei kann nicht wieder gelesen werden:");
        Fill_Message(reason);
        Fill_Message("Die Liste wird aus den Eingaben im Fenster geschrieben.");
        Draw_Message();
        return 1;
    }
    Free_Typified_Connection(&program.record);
    program.record = saved;
    return 0;
}

// The bytes of the input file into *bytes; false where none can be read (no file, no regular
// file).
static bool _Input_Bytes(std::string *bytes) {
    char name[COMPONENT_ID_MAX + 1];
    if (!Build_Component_File_Name(name, program.input_suffix, sizeof name))
        return false;
    FILE *file = OS_Open_Regular_File(name);
    if (!file)
        return false;
    bytes->clear();
    char buffer[8192];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->append(buffer, count);
    const bool read = !ferror(file);
    fclose(file);
    return read;
}

// The finish: 1 saved, 0 left without saving, -1 back to the loop (also when the input
// file or the list could not be saved: the user keeps the edits and can try again). The
// input file is saved first and the list written from the record just saved, so that a
// failed save never leaves a list of edits that are not in the file.
static int _Finish(void) {
    Typified_Connection *record = &program.record;
    int answer = Show_Finish_Dialog();
    if (answer == FINISH_NO_SAVE) {
        _Put_Back_Session_Files();
        _Leave_Main_Sheet();
        return 0;
    }
    if (answer != FINISH_SAVE)
        return -1;
    Store_Editor_Fields(record);
    std::string before, after;
    const bool had_input = _Input_Bytes(&before);
    int failed = Save_Input_File();
    Load_Editor_Fields(record);
    if (failed)
        return -1;
    _Tell_Unkept_Attributes(); // the input's, before the list's failure may be told
    // The input file is the saved position now: the files beside it are of an earlier one
    // until its own list is written; copies of those are never to come back. Those the
    // session wrote are of its edits, the others as it found them. Not so where the save
    // wrote the bytes the file held before (nothing edited): the files beside it are still
    // what they were to it, and a list that fails leaves the session as it stood.
    Session_Files &s = session_files;
    if (!had_input || !_Input_Bytes(&after) || after != before) {
        int states[HELD_FILES] = {};
        for (int k = HELD_LIST; k < HELD_FILES; k++)
            states[k] = s.unlisted ? s.left_state[k]
                        : !s.held || Held_Bytes_Are_Current(&s.save[k], s.existed[k], s.path[k])
                            ? LEFT_FILE_EARLIER
                            : LEFT_FILE_OF_EDITS;
        _Drop_Session_Files();
        _Set_Unlisted(1);
        memcpy(s.left_state, states, sizeof states);
    }
    const bool read_back = _Take_Saved_Record() == 0;
    const int list_failed = _Write_List(!read_back);
    _Tell_Unkept_Attributes(list_failed == 0);
    if (list_failed != 0) {
        _Report_List_Failure(true);
        return -1;
    }
    _Drop_Session_Files();
    _Set_Unlisted(0);
    _Leave_Main_Sheet();
    return 1;
}

static const char *_Help_Topic(int tab) {
    switch (tab) {
    case 2:
        return "tv817_register2";
    case 4:
        return "tv817_register4";
    case 5:
        return "tv817_register5";
    default:
        return "tv817_register1";
    }
}

// One icon-bar command; the exit status when it ended the run, else -1.
static int _Run_Icon_Command(int code) {
    switch (code) {
    case COMMAND_PRINT_CONTROL:
        Edit_Output_Options(&program.record.options);
        break;
    case COMMAND_VIEW:
    case COMMAND_PRINT:
    case COMMAND_PLOT:
        _Run_List_Command(code);
        break;
    case COMMAND_HELP:
        Helpview(_Help_Topic(program.current_tab));
        break;
    case COMMAND_END:
        return _Finish();
    case COMMAND_ANNEX:
        Run_NAD_Selection();
        if (program.current_tab == 2 || program.current_tab == 5)
            _Recompute();
        break;
    default:
        break;
    }
    return -1;
}

// A click in the page area: the load tables' window on page 4, else the fields.
static void _Edit_Page(void) {
    Typified_Connection *record = &program.record;
    int tab = program.current_tab;
    if (tab == 4) {
        if (Open_Load_Table_Window() == 0 && Edit_View_Area(program.page_area) != 0)
            Apply_Page_Edit(record);
        return;
    }
    if (Edit_View_Area(program.page_area) != 0) {
        if (tab != 5)
            _Build_Current_Page();
        Apply_Page_Edit(record);
    }
    if (tab == 2)
        _Recompute();
}

// One event of the main sheet; the exit status when it ended the run, else -1.
static int _Dispatch_Event(int event) {
    switch (event) {
    case EVENT_TAB_SYSTEM:
        program.current_tab = 1;
        break;
    case EVENT_TAB_CONNECTION:
        _Recompute();
        program.current_tab = 2;
        break;
    case EVENT_TAB_EMPTY:
        program.current_tab = 3;
        break;
    case EVENT_TAB_FORCES:
        program.current_tab = 4;
        break;
    case EVENT_TAB_RESULTS:
        _Recompute();
        program.current_tab = 5;
        break;
    case EVENT_PAGE_AREA:
        _Edit_Page();
        break;
    case EVENT_ICON_BAR:
        return _Run_Icon_Command(Run_Icon_Bar(&Main_Icon_Bar));
    default:
        break;
    }
    return -1;
}

// The load pages' boxes and the import-information file are the frame's.
static int _Load_Page_Info_Box(int kind, int width, int height, void *, void *parameters,
                               Info_Box_Text_Fct text) {
    return Show_Info_Box(kind, width, height, nullptr, parameters, text);
}

static const Load_Page_Services load_page_services = {_Load_Page_Info_Box, Access_Import_Info_File,
                                                      Count_Import_Info_Lines, Draw_Import_Info,
                                                      Import_Loads_From_Export};

// The register's tabs: each as wide as its label (with a margin either side), side by side
// from x 4; the open one drawn as the page's card, the others behind it.
namespace {
struct Register_Tab {
    const char *label;
    int code;
};
const Register_Tab register_tabs[] = {{"System", EVENT_TAB_SYSTEM},
                                      {"Anschluss", EVENT_TAB_CONNECTION},
                                      {"Schnittgrößen", EVENT_TAB_FORCES},
                                      {"Ergebnisse", EVENT_TAB_RESULTS}};
enum { TAB_LEFT = 4, TAB_MARGIN = 12, TAB_TOP = 12, TAB_OPEN_TOP = 8, TAB_BOTTOM = 50,
       TAB_OPEN_BOTTOM = 52, TAB_BASELINE = 35, BAND_LINE = 51 };
} // namespace

static int _Tab_Code_Of(int tab) {
    return tab == 4 ? EVENT_TAB_FORCES
           : tab == 5 ? EVENT_TAB_RESULTS
           : tab == 2 ? EVENT_TAB_CONNECTION
                      : EVENT_TAB_SYSTEM;
}

// The span of tab k (window x, both ends included).
static void _Tab_Span(int k, int *x1, int *x2) {
    int x = TAB_LEFT;
    for (int i = 0;; i++) {
        int width = Get_Text_Pixel_Width_In_Font(register_tabs[i].label, Sheet_Style_C) +
                    2 * TAB_MARGIN;
        if (i == k) {
            *x1 = x;
            *x2 = x + width - 1;
            return;
        }
        x += width;
    }
}

static void _Draw_Register_Tabs(int current_tab) {
    const int open = _Tab_Code_Of(current_tab);
    const int band = Nearest_RGB_Color(219, 213, 203), card = Nearest_RGB_Color(200, 196, 188);
    const int page = Nearest_RGB_Color(255, 251, 240), light = Nearest_RGB_Color(255, 255, 255);
    const int dark = Nearest_RGB_Color(120, 112, 100), black = Nearest_RGB_Color(0, 0, 0);
    int cx1, cy1, cx2, cy2, left, right, unused;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    // The strip is drawn anew in a clip of its own, which the band's fill clears.
    _Tab_Span(0, &left, &unused);
    _Tab_Span(3, &unused, &right);
    pxView(left, TAB_OPEN_TOP, right + 2, TAB_OPEN_BOTTOM);
    pxFgc(band);
    pxRect(left, TAB_OPEN_TOP, right + 2, TAB_OPEN_BOTTOM);
    pxFgc(dark);
    pxLine(left, BAND_LINE, right + 2, BAND_LINE);
    Pop_RFont(Sheet_Style_C);
    for (int k = 0; k < 4; k++) {
        int x1, x2;
        _Tab_Span(k, &x1, &x2);
        const bool is_open = register_tabs[k].code == open;
        const int top = is_open ? TAB_OPEN_TOP : TAB_TOP;
        const int bottom = is_open ? TAB_OPEN_BOTTOM : TAB_BOTTOM;
        pxFgc(is_open ? page : card);
        pxRect(x1, top, x2, bottom);
        pxFgc(is_open ? dark : light);
        pxLine(x1, top, x2, top);
        pxLine(x1, top, x1, bottom);
        pxFgc(dark);
        pxLine(x2, top, x2, bottom);
        pxFgc(black);
        const char *label = register_tabs[k].label;
        int lx = x1 + TAB_MARGIN;
        pxText(lx, TAB_BASELINE, label, -1);
        if (is_open) // bold, as the pages draw it
            pxText(lx + 1, TAB_BASELINE, label, -1);
    }
    Push_RFont();
    pxView(cx1, cy1, cx2, cy2);
}

// The main sheet: the tab strip, the icon bar's area and the page area.
static void _Define_Main_Sheet(void) {
    const int W = NPIXEL_X, H = NPIXEL_Y;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, W - 1, H - 1, 0, 0, "", 120, 1);
    pxFgc(GetYRDColor(-1));
    pxRect(0, 0, W - 1, H - 1);
    pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);
    int tabs = Add_Register_to_PS(4, 6, W - 6, H - 6, 50);
    // Each member spans its tab as drawn, so a click on a label opens its page.
    for (int k = 0; k < 4; k++) {
        int x1, x2;
        _Tab_Span(k, &x1, &x2);
        int member = Add_Member_to_Register(tabs, x1, x2, 1, register_tabs[k].code);
        if (register_tabs[k].code == _Tab_Code_Of(program.current_tab))
            Set_Selected_Register_Member(member);
    }
    Main_Icon_Bar.x1 = W - 321;
    Main_Icon_Bar.x2 = W - 6;
    int bar = Add_Escape_Area_to_PS(W - 321, 3, W - 6, 42, 1, EVENT_ICON_BAR);
    Set_Escape_Area_to_MouseMoveEvent(bar, 1);
    program.page_escape = Add_Escape_Area_to_PS(9, 55, W - 26, H - 26, 1, EVENT_PAGE_AREA);
    program.page_area = Create_Scrollable_View_Area(9, 55, W - 14, H - 14, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(program.page_escape, 1);
    Set_View_Area_Activity(program.page_area, 0);
}

int Run_Interactive_Road(void) {
    Typified_Connection *record = &program.record;
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    const int W = NPIXEL_X, H = NPIXEL_Y;
    char title[96];
    snprintf(title, sizeof title, "Position %s: %s", Current_Position_Text.position_number,
             Current_Position_Text.position_title);
    YRDSetFrameTitle(title);
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction(0, 0, W - 1, H - 1);
    Init_Mouse_Position(W / 2, H / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, W - 10, H - 10);
    NAD_Startup_Stub(4);
    YRDSetCloseFct(Confirm_Close_Window);
    Init_Helpview(CurOb_Privat_Datapath(), "VRTM_462.HLP");
    _Define_Main_Sheet();

    Init_Screen_Colours();
    Set_Load_Page_Services(&load_page_services);
    _Tell_Killed_Session_Files();
    Read_Input_File();
    Apply_Page_Edit(record);
    Store_Editor_Fields(record);
    Calc_Typified_Connection(record, nullptr);
    Load_Editor_Fields(record);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // The first page is built at the sheet's origin; later ones where the sheet moved to.
    program.dx = program.dy = 0;
    for (;;) {
        Draw_Icon_Bar(&Main_Icon_Bar);
        _Draw_Register_Tabs(program.current_tab);
        Set_View_Area_Activity(program.page_area, 1);
        Clear_View_Area(program.page_area);
        _Build_Current_Page();
        program.dx = dx;
        program.dy = dy;
        Change_Activity_PS(program.page_escape, 1);
        Show_View_Area(program.page_area);
        int status = _Dispatch_Event(Edit_Prop_Sheet());
        if (status >= 0)
            return status;
        Prop_Sheet_Displacement(&dx, &dy);
        program.dx = dx;
        program.dy = dy;
    }
}

// Reads the command line into the state; 0 to go on, 1 when the run ends here.
static int _Read_Command_Line(int argc, const char *const argv[]) {
    Program_State &p = program;
    const char *id = argv[1] ? argv[1] : "";
    size_t id_length = strlen(id);
    if (id_length > COMPONENT_ID_MAX) {
        fprintf(stderr,
                "stahl_ec3: the component id has %zu characters; at most %d are allowed, the "
                "position is not opened\n",
                id_length, (int)COMPONENT_ID_MAX);
        return 1;
    }
    memcpy(p.component_id, id, id_length + 1);
    p.icon_id = p.file_number = p.position_number = 0;
    sscanf(argv[2] ? argv[2] : "", "%d", &p.icon_id);
    sscanf(argv[3] ? argv[3] : "", "%d", &p.file_number);
    sscanf(argv[4] ? argv[4] : "", "%d", &p.position_number);
    if (argc > 5 && argv[5] && _Is_Refresh_Argument(argv[5]))
        Refresh_Mode = 1;
    Set_Component_Path(p.component_id);
    if (_Form_File_Names() != 0) {
        fprintf(stderr,
                "stahl_ec3: the file names of the position would be longer than %d characters; "
                "the position is not opened\n",
                (int)COMPONENT_ID_MAX);
        return 1;
    }
    // The joint drawing writes the sketch file; it does not know the frame. A list written
    // without a drawing takes the sketch file of an earlier list away.
    Set_Joint_Sketch_File_Name(p.sketch_name);
    Set_Output_List_Joined_File(p.sketch_name);
    return 0;
}

// How the list, the sketch file and the PDF begin as the program writes them: a held copy is
// one of this program's only where its bytes begin so (a mark only where it is empty), each
// judged by itself. A file of the user's with such a name is no remains of a killed session
// and stays as it lies, whatever lies beside it. Through a link at its name, an output
// replaces only a file that begins so (_Set_Run_Files).
static const char *const Held_File_Heads[3] = {"#OLI reserveSpaceCM ", "ruvo-Vistrel (1.0)A\n",
                                               "%PDF-"};

// Whether the record of the input that copies were held with is no input file the program
// reads (cut, empty, other bytes): then it cannot tell whether the input changed since.
static bool _Owner_Record_Is_Damaged(const char *input) {
    char name[COMPONENT_ID_MAX + 40];
    const int found = Find_Owner_Record(input, name, sizeof name);
    if (found != 1)
        return false; // a mark that no input lay there: one lies there now
    FILE *file = OS_Open_Regular_File(name);
    if (!file)
        return true;
    Typified_Connection record = {};
    const int failed = Read_Saved_Typified_Connection(file, &record);
    fclose(file);
    Free_Typified_Connection(&record);
    return failed != 0;
}

// A session killed after it had written a list of edits not saved left the list, sketch file
// and PDF of those edits beside the saved input, and held copies of the saved position's
// files with the input they belong to, whole on disk: those are put back while the input file
// holds those bytes (a session still running holds its own). A kill just after the input file
// was saved anew leaves copies of another input: those only go, as do copies whose record of
// the input is gone or damaged; the files beside the input then stay as the session left
// them, and the window says so. Files that only have the names of copies stay as they lie.
static void _Put_Back_Killed_Session_Files(void) {
    Program_State &p = program;
    char paths[3][COMPONENT_ID_MAX + 1];
    bool unrecorded[3] = {false, false, false};
    bool named = Build_Component_File_Name(paths[0], p.list_suffix, sizeof paths[0]) &&
                 _List_Pdf_Name(paths[2], sizeof paths[2]);
    static_assert(sizeof paths[1] == sizeof p.sketch_name, "the sketch file's name fits");
    memcpy(paths[1], p.sketch_name, sizeof paths[1]);
    char input[COMPONENT_ID_MAX + 1];
    if (!Build_Component_File_Name(input, p.input_suffix, sizeof input))
        input[0] = '\0';
    for (int k = 0; named && k < 3; k++) {
        int error = 0;
        int result =
            Put_Back_Held_File(paths[k], Held_File_Heads[k], input[0] ? input : nullptr, &error);
        if (result == 1) {
            memcpy(p.put_back[p.put_back_count++], paths[k], sizeof paths[k]);
        } else if (result == 2) {
            memcpy(p.left_behind[p.left_behind_count++], paths[k], sizeof paths[k]);
        } else if (result == 3) {
            unrecorded[k] = true;
        } else if (result < 0 && !p.not_put_back[0]) {
            memcpy(p.not_put_back, paths[k], sizeof paths[k]);
            p.put_back_error = error;
        }
    }
    // Copies without a record of the input (only the program's own count: files of the
    // user's with such names were passed over): a killed session holds the list, the sketch
    // file and the PDF together, each by a copy or the mark that none lay there, so only the
    // three together are its remains, their record gone. Fewer show no killed session: they
    // stay as they lie, and nothing is said of them.
    const bool remains = unrecorded[0] && unrecorded[1] && unrecorded[2];
    for (int k = 0; remains && k < 3; k++) {
        p.left_behind_record_gone = true;
        if (Drop_Held_File(paths[k], Held_File_Heads[k]) == 1)
            memcpy(p.left_behind[p.left_behind_count++], paths[k], sizeof paths[k]);
    }
    // The input changed since the copies were held, or their record of it is damaged: which
    // of the two is told (the window only; a refresh writes the list next).
    if (p.left_behind_count > 0 && !p.left_behind_record_gone && input[0] && !Refresh_Mode)
        p.left_behind_record_damaged = _Owner_Record_Is_Damaged(input);
    // A copy that could not be put back stays, and the record of its input with it.
    if (input[0] && !p.not_put_back[0])
        Remove_Owner_Bytes(input);
    // A session killed after a list of edits while the files beside the saved input were not
    // its own (its list failed at the save): they still are not.
    if (input[0] && Take_Up_Held_Marks(input, Unlisted_Mark_Tag) == 1)
        p.unlisted_killed = true;
    // The files beside the input are not its own: leaving without saving says so again.
    if (p.left_behind_count > 0 || p.unlisted_killed) {
        _Set_Unlisted(1);
        // Those the killed session wrote after it held them are of its edits.
        for (int k = 0; k < p.left_behind_count; k++)
            for (int j = 0; j < 3; j++)
                if (strcmp(p.left_behind[k], paths[j]) == 0)
                    session_files.left_state[HELD_LIST + j] = LEFT_FILE_OF_EDITS;
    }
}

// What the start put back, or left as a killed session wrote it, said once: one line of a
// refresh, a box in the window.
static void _Tell_Killed_Session_Files(void) {
    const Program_State &p = program;
    if (Refresh_Mode) {
        if (p.put_back_count > 0) {
            std::string names;
            for (int k = 0; k < p.put_back_count; k++)
                names += std::string(k ? ", " : "") + p.put_back[k];
            fprintf(stderr,
                    "stahl_ec3: a session killed before saving had left files of edits not "
                    "saved; the saved position's are put back: %s\n",
                    names.c_str());
        }
        if (p.not_put_back[0])
            fprintf(stderr,
                    "stahl_ec3: %s is of edits not saved of a killed session and cannot be "
                    "replaced by the saved position's copy beside it: %s\n",
                    p.not_put_back, strerror(p.put_back_error));
        return;
    }
    if (p.put_back_count > 0) {
        Init_Message();
        Set_Message_Title("Abgebrochene Sitzung");
        Fill_Message("Eine abgebrochene Sitzung hatte Dateien nicht gespeicherter");
        Fill_Message("Änderungen hinterlassen. Die Fassung der gespeicherten");
        Fill_Message("Position ist zurückgelegt:");
        for (int k = 0; k < p.put_back_count; k++)
            Fill_Message(Path_File_Name(p.put_back[k]));
        Draw_Message();
    }
    if (p.not_put_back[0])
        _Report_Session_File("Die gespeicherte Fassung kann nicht zurückgelegt werden:",
                             p.not_put_back, _German_Error_Text(p.put_back_error),
                             "Die Datei ist die der nicht gespeicherten Bearbeitung.");
    // (A refresh says nothing of those: it writes the list of the input next.)
    if (p.left_behind_count > 0) {
        Init_Message();
        Set_Message_Title("Abgebrochene Sitzung");
        Fill_Message("Eine abgebrochene Sitzung hatte Dateien nicht gespeicherter");
        Fill_Message("Änderungen hinterlassen. Die gesicherte Fassung ist verworfen:");
        Fill_Message(p.left_behind_record_gone      ? "Die Sicherung der Eingabedatei fehlt."
                     : p.left_behind_record_damaged ? "Die Sicherung der Eingabedatei ist "
                                                      "beschädigt."
                                                    : "Die Eingabedatei ist seither geändert.");
        // Each differs from the copy held before the session's first list: it wrote them.
        std::vector<Left_File> files;
        for (int k = 0; k < p.left_behind_count; k++)
            files.push_back({Path_File_Name(p.left_behind[k]), LEFT_FILE_OF_EDITS});
        for (const std::string &line : Left_Files_Lines(files))
            Fill_Message(line.c_str());
        Draw_Message();
    } else if (p.unlisted_killed) {
        Init_Message();
        Set_Message_Title("Abgebrochene Sitzung");
        Fill_Message("Eine abgebrochene Sitzung hatte Dateien nicht gespeicherter");
        Fill_Message("Änderungen hinterlassen. Die Liste der gespeicherten");
        Fill_Message("Eingabedatei war nicht geschrieben. Die Dateien");
        char list[COMPONENT_ID_MAX + 1], pdf[COMPONENT_ID_MAX + 1];
        if (Build_Component_File_Name(list, p.list_suffix, sizeof list))
            Fill_Message(Path_File_Name(list));
        Fill_Message(Path_File_Name(p.sketch_name));
        if (_List_Pdf_Name(pdf, sizeof pdf) && OS_Path_Exists(pdf))
            Fill_Message(Path_File_Name(pdf));
        Fill_Message("sind die einer früheren Fassung oder der nicht gespeicherten Bearbeitung.");
        Fill_Message("Sie werden beim nächsten Speichern der Position geschrieben.");
        Draw_Message();
    }
}

// The working files a killed run left beside the position's input file, list and sketch
// file; those a running save holds stay.
static void _Remove_Stale_Working_Files(void) {
    const char *suffixes[] = {program.input_suffix, program.list_suffix};
    for (const char *suffix : suffixes) {
        char name[COMPONENT_ID_MAX + 1];
        if (Build_Component_File_Name(name, suffix, sizeof name))
            Remove_Stale_Safe_Saves(name);
    }
    Remove_Stale_Safe_Saves(program.sketch_name);
    char pdf[COMPONENT_ID_MAX + 1];
    if (_List_Pdf_Name(pdf, sizeof pdf))
        Remove_Stale_Safe_Saves(pdf);
}

// The position's input file and its outputs, for the saves to refuse one in another's place
// (a link at the sketch file's name to the input file, say), and an output's link to any file
// that is not one of its kind (the position text, the catalogue); for this run only.
static void _Set_Run_Files(void) {
    char input[COMPONENT_ID_MAX + 1], list[COMPONENT_ID_MAX + 1], pdf[COMPONENT_ID_MAX + 1];
    const char *files[] = {input, list, program.sketch_name, pdf};
    const char *heads[] = {nullptr, Held_File_Heads[0], Held_File_Heads[1], Held_File_Heads[2]};
    if (!Build_Component_File_Name(input, program.input_suffix, sizeof input))
        input[0] = '\0';
    if (!Build_Component_File_Name(list, program.list_suffix, sizeof list))
        list[0] = '\0';
    if (!_List_Pdf_Name(pdf, sizeof pdf))
        pdf[0] = '\0';
    Set_Safe_Save_Run_Files(files, 4, heads);
}

int Run_Stahl_Ec3(int argc, const char *const argv[]) {
    Refresh_Mode = 0;
    if (argc <= 4) {
        printf(usage_format, argc > 0 && argv[0] ? argv[0] : "stahl_ec3");
        return 0;
    }
    if (_Read_Command_Line(argc, argv) != 0)
        return 0;
    Set_Position_File_Number(program.file_number);
    errno = 0;
    if (Read_Position_Text(program.component_id) == 2)
        fprintf(stderr,
                "stahl_ec3: the position text of %s cannot be read: %s; the position has no "
                "number and title\n",
                program.component_id, OS_Read_Error_Text(errno));

    const char *exec = getenv("EXEC");
    if (!exec)
        return 0;
    if (Set_Program_Directory(exec) != 0) {
        fprintf(stderr, "stahl_ec3: the directory in EXEC is too long\n");
        return 0;
    }
    const char *private_directory = CurOb_Privat_Datapath();
    if (!private_directory)
        return 0;
    if (!_Keep_Directory(program.private_directory, sizeof program.private_directory,
                         private_directory)) {
        fprintf(stderr, "stahl_ec3: the private data directory is too long\n");
        return 0;
    }
    _Set_Run_Files();
    _Put_Back_Killed_Session_Files();
    _Remove_Stale_Working_Files();
    Start_Sheet_Input_Services();
    Init_RFont();
    if (Refresh_Mode)
        _Tell_Killed_Session_Files();

    if (!Refresh_Mode) {
        int status = Run_Interactive_Road();
        Release_Program_State();
        Set_Safe_Save_Run_Files(nullptr, 0);
        return status;
    }
    int status = 1;
    if (Read_Input_File() != 0) {
        char name[COMPONENT_ID_MAX + 1];
        if (!Build_Component_File_Name(name, program.input_suffix, sizeof name))
            name[0] = '\0';
        fprintf(stderr, "stahl_ec3: cannot read the input file %s: %s; no output list written\n",
                name, program.read_failure[0] ? program.read_failure : "damaged");
    } else if (Write_Output_List_File() != 0) {
        status = REFRESH_LIST_NOT_WRITTEN;
    }
    _Tell_Unkept_Attributes(status != REFRESH_LIST_NOT_WRITTEN);
    Release_Program_State();
    Set_Safe_Save_Run_Files(nullptr, 0);
    return status;
}

// Test support: the record given back and every name and setting as at program start.
void Reset_Program_State(void) {
    Free_Typified_Connection(&program.record);
    program = Program_State{};
    _Drop_Session_Files();
    _Set_Unlisted(0);
    list_pdf_follows = false;
}
