// Import of user cross-sections: list, program run, conversion file, exports, text access
// and the exchange file.
//
// File names: the program of the family forms the answer and conversion files from the
// first four characters of the component path. Here the component path has a folder, so
// the four characters are taken from its base name and the file lies in that folder.
#include "profile/section_import.h"

#include <cstdarg>
#include <cstring>

#include "base/component_files.h"
#include "base/memory.h"
#include "base/safe_save.h"
#include "base/text_stream.h"
#include "platform/kernel.h"
#include "platform/ruvowin.h"
#include "profile/import_internal.h"
#include "profile/profile_catalogue.h"
#include "section/dwqb_switches.h"

static const char Default_Exchange_Suffix[] = "PROFA.EIN";
static const char Default_Conversion_Extension[] = ".FQZ";
static const char Default_Caller_Name[] = "Q9-SPATIO";
static const char Default_Answer_Name[] = "XPRT.TMP";
static const char Conversion_Header[] = "FENUK-PROFA-ConversionFile V.1";

// The four settings start with the same texts that Reset_Section_Import restores from the Default_
// constants, so a changed default has to be changed in both places.
static char _exchange_suffix[IMPORT_SETTING_MAX + 1] = "PROFA.EIN";
static char _conversion_extension[IMPORT_SETTING_MAX + 1] = ".FQZ";
static char _caller_name[IMPORT_SETTING_MAX + 1] = "Q9-SPATIO";
static char _answer_name[IMPORT_SETTING_MAX + 1] = "XPRT.TMP";

// Doubly linked list that owns the sections created by New_Imported_Section. Its order matters:
// the 1-based position in it is the number a section gets in the conversion and exchange files.
static Imported_Section *_head, *_tail;
// Shared read position inside the text of one section. Find_Imported_Section_Block sets it and
// Next_Imported_Section_Line advances it, so there is one walk at a time for the whole module, and
// a new block search ends the one before.
static const char *_cursor;

// ---------------------------------------------------------------- settings

static void _Set_Text(char *setting, const char *text) {
    // A null text keeps the current setting, while an empty string replaces it.
    if (!text)
        return;
    strncpy(setting, text, IMPORT_SETTING_MAX);
    // strncpy writes no terminator when the text fills the whole width, so it is set here; longer
    // texts are cut to IMPORT_SETTING_MAX characters.
    setting[IMPORT_SETTING_MAX] = '\0';
}

void Set_Exchange_File_Name(const char *suffix) {
    _Set_Text(_exchange_suffix, suffix);
}
void Set_Conversion_File_Extension(const char *extension) {
    _Set_Text(_conversion_extension, extension);
}
void Set_Caller_Program_Name(const char *name) {
    _Set_Text(_caller_name, name);
}
void Set_Answer_File_Name(const char *name) {
    _Set_Text(_answer_name, name);
}

// ---------------------------------------------------------------- file names

// Folder of the stem, the first four characters of its base name, then the tail.
static int _Short_Name(char *out, int size, const char *tail) {
    // Returns 0 on success and 1 on failure. Once the buffer itself is usable, a failure leaves an
    // empty string in out, because the path is built in a local array and copied at the very end.
    if (!out || size < 1)
        return 1;
    out[0] = '\0';
    const char *stem = Get_Component_Path();
    if (!stem)
        stem = "";
    const char *base = Path_File_Name(stem);
    char name[Component_Path_Max + 2];
    // With the base name "bridge" and the tail "XPRT.TMP" this gives "bridXPRT.TMP"; a base name
    // shorter than four characters is used whole.
    int n = snprintf(name, sizeof name, "%.4s%s", base, tail);
    if (n < 0 || n > Component_Path_Max)
        return 1;
    char path[Component_Path_Max + 2];
    // base points into stem, so the two differ exactly when a folder part precedes the base name.
    // Without one the name alone is the path.
    if (base != stem) {
        char folder[Component_Path_Max + 1];
        if (Path_Directory(folder, sizeof folder, stem) ||
            Join_Path(path, sizeof path, folder, name))
            return 1;
    } else {
        strcpy(path, name);
    }
    if ((int)strlen(path) > Component_Path_Max || (int)strlen(path) >= size)
        return 1;
    strcpy(out, path);
    return 0;
}

int Get_Answer_File_Path(char *out, int size) {
    return _Short_Name(out, size, _answer_name);
}

int Get_Conversion_File_Path(char *out, int size, int number) {
    char tail[IMPORT_SETTING_MAX + 16];
    // A number goes between the four characters and the extension: "brid" with 3 gives "brid3.FQZ"
    // under the default extension. A negative number stands for the file without one, "brid.FQZ".
    if (number >= 0)
        snprintf(tail, sizeof tail, "%d%s", number, _conversion_extension);
    else
        snprintf(tail, sizeof tail, "%s", _conversion_extension);
    return _Short_Name(out, size, tail);
}

FILE *Open_Exchange_File(const char *mode) {
    return Open_Component_File(_exchange_suffix, mode);
}

// ---------------------------------------------------------------- list

static void _Append(Imported_Section *s) {
    // Adding at the end leaves the positions of the existing sections unchanged.
    s->prev = _tail;
    s->next = nullptr;
    if (_tail)
        _tail->next = s;
    else
        _head = s;
    _tail = s;
}

// Closes the gap in both directions. The tests against _head and _tail keep a record without
// neighbours that is not in the list from emptying the list.
static void _Unlink(Imported_Section *s) {
    if (s->prev)
        s->prev->next = s->next;
    else if (_head == s)
        _head = s->next;
    if (s->next)
        s->next->prev = s->prev;
    else if (_tail == s)
        _tail = s->prev;
    s->prev = s->next = nullptr;
}

static void _Clear_Text(Imported_Section *s) {
    // Drops the import geometry tied to this section before its text goes.
    _Drop_Import_Geometry(s);
    // If the shared cursor stands in this text it is cleared first; otherwise the next call of
    // Next_Imported_Section_Line would read freed memory.
    if (_cursor && s->text && _cursor >= s->text && _cursor < s->text + s->length + 1)
        _cursor = nullptr;
    Mem_Free(__FILE__, __LINE__, "import", s->text);
    s->text = nullptr;
    s->length = 0;
}

// The record is zero-filled, so it starts with kind 0, no text, an empty name and no references,
// and it is in the list at once. With a reference count of 0 it is removed by the next purge
// unless a user registers.
Imported_Section *New_Imported_Section(void) {
    Imported_Section *s =
        (Imported_Section *)Mem_Calloc(__FILE__, __LINE__, "import", 1, sizeof *s);
    if (!s)
        return nullptr;
    _Append(s);
    return s;
}

// Compares addresses and does not read through the argument.
static int _In_List(const Imported_Section *section) {
    for (Imported_Section *s = _head; s; s = s->next)
        if (s == section)
            return 1;
    return 0;
}

void Free_Imported_Section(Imported_Section *section) {
    if (!section)
        return;
    if (_In_List(section))
        _Unlink(section);
    _Clear_Text(section);
    Mem_Free(__FILE__, __LINE__, "import", section);
}

// The text is copied before the new record is created, so a failed allocation leaves no
// half-filled section in the list. The copy starts without references, since those belong to the
// users of the original.
Imported_Section *Duplicate_Imported_Section(const Imported_Section *section) {
    if (!section)
        return nullptr;
    char *text = nullptr;
    if (section->text && section->length > 0) {
        text = (char *)Mem_Calloc(__FILE__, __LINE__, "import", (size_t)section->length, 1);
        if (!text)
            return nullptr;
        // length counts the terminator, so one byte less is copied; the zero-filled block supplies
        // the final null character.
        memcpy(text, section->text, (size_t)section->length - 1);
    }
    Imported_Section *copy = New_Imported_Section();
    if (!copy) {
        Mem_Free(__FILE__, __LINE__, "import", text);
        return nullptr;
    }
    copy->kind = section->kind;
    copy->length = text ? section->length : 0;
    memcpy(copy->name, section->name, sizeof copy->name);
    copy->text = text;
    return copy;
}

static void _Make_Empty(Imported_Section *s) {
    _Clear_Text(s);
    s->kind = 0;
    s->name[0] = '\0';
}

void Read_Imported_Section(Imported_Section *section) {
    if (!section)
        return;
    // The old contents go first. A missing, unreadable or malformed answer file therefore leaves
    // an empty section, not the previous one.
    _Make_Empty(section);
    char path[Component_Path_Max + 1];
    if (Get_Answer_File_Path(path, sizeof path))
        return;
    FILE *f = fopen(path, "rb");
    if (!f)
        return;
    int kind = 0, a = 0, b = 0;
    char name[128];
    long size = -1;
    char *text = nullptr;
    // The conditions run in file order: find the OBJECT line, read the three numbers after it,
    // then the quoted name, which must have its full width. The size is taken last because that
    // moves the file position. The numbers a and b are read just to get to the name.
    if (Find_Marker_Line(f, "OBJECT", 0) && fscanf(f, "%d%d%d", &kind, &a, &b) == 3 &&
        Read_Quoted_String(f, name) == IMPORT_NAME_LENGTH && fseek(f, 0, SEEK_END) == 0 &&
        (size = ftell(f)) >= 0) {
        text = (char *)Mem_Malloc(__FILE__, __LINE__, "import", (size_t)size + 1);
        if (text) {
            // The header lines belong to the stored text too, so reading starts again at the
            // beginning. Rename_Imported_Section relies on finding the OBJECT line there.
            rewind(f);
            long n = 0;
            int c;
            while (n < size && (c = fgetc(f)) != EOF)
                text[n++] = (char)c;
            text[n] = '\0';
            section->text = text;
            // The length includes the terminator: a file of 100 bytes gives length 101. Code that
            // writes or compares the text uses length - 1.
            section->length = (int32_t)n + 1;
            section->kind = kind;
            memcpy(section->name, name, IMPORT_NAME_LENGTH);
            section->name[IMPORT_NAME_LENGTH] = '\0';
        }
    }
    fclose(f);
}

// A box of the section program's import, under its name.
static void _Show_Lines(const char *l1, const char *l2, const char *l3, const char *l4) {
    Init_Message();
    Set_Message_Title("Q9-PROFA");
    Fill_Message(l1);
    Fill_Message(l2);
    Fill_Message(l3);
    Fill_Message(l4);
    Draw_Message();
}

// Hands the section to the external program through the answer file and reads the result back from
// the same file. Null means that the program was not found or that no new section could be
// created; a run without an answer file returns the section as it was passed in.
Imported_Section *Run_Section_Program(int mode, Imported_Section *section) {
    char program[Component_Path_Max + 1];
    const char *exec = YRDGetEnv("EXEC");
    if (!exec || !Join_Path_Name(program, sizeof program, exec, Section_Program_File) ||
        _access(program, 0) != 0) {
        _Show_Lines("INSTALLATIONSFEHLER ?", "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀", "Das Programm Q9-PROFA",
                    "ist nicht verfügbar.");
        return nullptr;
    }
    char answer[Component_Path_Max + 1];
    if (Get_Answer_File_Path(answer, sizeof answer))
        return section;
    // An answer left from an earlier run must go, since the existence of this file after the run
    // is what counts as an answer.
    remove(answer);
    // The old text is offered as input when its kind is among the bits of mode. With mode 3 both
    // kinds 1 and 2 are passed on, with mode 2 a section of kind 1 is not.
    if (section && (mode & section->kind) && section->text && section->length > 0) {
        FILE *f = fopen(answer, "wb");
        if (f) {
            fwrite(section->text, 1, (size_t)section->length - 1, f);
            fclose(f);
        }
    }
    char mode_text[16];
    snprintf(mode_text, sizeof mode_text, "%d", mode);
    const char *argv[] = {
        program, mode_text, answer, _caller_name, Is_Section_Program_Available() == 1 ? "1" : "0",
        nullptr};
    Init_Message();
    Set_Message_Title("Q9-PROFA");
    Fill_Message("    Warte auf");
    Fill_Message("    Q9-PROFA");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    // The answer file is opened right after this call, so the program has to be finished when it
    // returns.
    YRDSpawnv(0, program, argv);
    Quit_Message();
    FILE *f = fopen(answer, "rb");
    if (!f)
        return section;
    fclose(f);
    // A new section is created just when there is an answer to put into it, so a cancelled run
    // adds nothing to the list.
    if (!section && !(section = New_Imported_Section()))
        return nullptr;
    Read_Imported_Section(section);
    return section;
}

// Returns 0 for equal and 1 for different, without any ordering. Two null pointers are equal.
// Reference counts and list positions are left out of the comparison.
int Compare_Imported_Sections(const Imported_Section *a, const Imported_Section *b) {
    if (!a || !b)
        return a == b ? 0 : 1;
    if (a->kind != b->kind || a->length != b->length || strcmp(a->name, b->name) != 0)
        return 1;
    if (!a->text || !b->text)
        return a->text == b->text ? 0 : 1;
    return memcmp(a->text, b->text, (size_t)a->length > 0 ? (size_t)a->length - 1 : 0) ? 1 : 0;
}

// Looks for an equal section elsewhere in the list. If there is one, it takes over the references
// and the argument is freed, so the caller must go on with the returned pointer and drop the old
// one.
Imported_Section *Merge_Imported_Section(Imported_Section *section) {
    if (!section)
        return nullptr;
    for (Imported_Section *s = _head; s; s = s->next) {
        if (s != section && Compare_Imported_Sections(s, section) == 0) {
            s->references += section->references;
            Free_Imported_Section(section);
            return s;
        }
    }
    return section;
}

void Purge_Imported_Sections(void) {
    Imported_Section *s = _head;
    while (s) {
        // The successor is fetched first because the record may be freed in the next step.
        Imported_Section *next = s->next;
        if (s->references == 0)
            Free_Imported_Section(s);
        s = next;
    }
}

static void _Free_All(void) {
    // Each call unlinks the head and so moves _head on, which ends the loop. Reference counts are
    // not looked at; callers have to check them beforehand where that matters.
    while (_head)
        Free_Imported_Section(_head);
}

// Changes the name in the record and, where possible, in the stored text. The result is 1 when the
// text was changed too; with 0 the record may still carry the new name.
int Rename_Imported_Section(Imported_Section *section, const char *name) {
    if (!section)
        return 0;
    if (!name)
        name = "";
    // Pads with blanks or cuts to 24 characters, the fixed width at which names are stored and
    // compared.
    snprintf(section->name, sizeof section->name, "%-24.24s", name);
    if (!section->text)
        return 0;
    const char *line = section->text;
    while (line && strncmp(line, "OBJECT", 6) != 0) {
        line = strchr(line, '\n');
        if (line)
            ++line;
    }
    if (!line)
        return 0;
    char *open = strchr((char *)line, '\xAE');
    if (!open)
        return 0;
    // The closing mark must come before the end of the line and leave at least one character
    // between the marks, else the text stays as it is.
    char *close = open + 1;
    while (*close && *close != '\xAF' && *close != '\n')
        ++close;
    if (*close != '\xAF' || close == open + 1)
        return 0;
    // The name is overwritten in place within its old width, cut or filled with blanks. The text
    // keeps its size, so length and the block positions stay valid.
    size_t width = (size_t)(close - open - 1);
    size_t n = strlen(name);
    for (size_t i = 0; i < width; ++i)
        open[1 + i] = i < n ? name[i] : ' ';
    return 1;
}

// ---------------------------------------------------------------- conversion file

void Save_Conversion_File(int number) {
    char path[Component_Path_Max + 1];
    if (Get_Conversion_File_Path(path, sizeof path, number))
        return;
    // Without sections the file is removed, so that a later load does not bring back sections that
    // were deleted.
    if (!_head) {
        remove(path);
        return;
    }
    // The file is replaced only when it was written completely: a failed save keeps the
    // sections saved before.
    Safe_Save save;
    FILE *f = Begin_Safe_Save(&save, path);
    if (f) {
        fprintf(f, "%s\n", Conversion_Header);
        int k = 1;
        for (Imported_Section *s = _head; s; s = s->next, ++k) {
            // Records are numbered from 1 in list order. The loader searches for these markers one
            // after the other, so the numbers must have no gaps.
            fprintf(f, "\n@SYNC%d@\n", k);
            // The text follows the closing quote directly, without a line break, because the
            // loader starts reading its length - 1 bytes at that very position.
            fprintf(f, "%d %d «%s»", s->kind, s->length, s->name);
            if (s->text && s->length > 1)
                fwrite(s->text, 1, (size_t)s->length - 1, f);
            fputc('\n', f);
        }
        if (Finish_Safe_Save(&save) == 0)
            return;
    }
    // Reached both when the file could not be opened and when finishing the save failed.
    _Show_Lines("Dateieröffnungsfehler:", "Die aus Q9-PROFA importierten",
                "Querschnitte können nicht", "gesichert werden!");
}

void Load_Conversion_File(int number) {
    // Sections that shapes still hold must stay: the list is only replaced when none does.
    for (Imported_Section *s = _head; s; s = s->next)
        if (s->references != 0)
            return;
    _Free_All();
    char path[Component_Path_Max + 1];
    if (Get_Conversion_File_Path(path, sizeof path, number))
        return;
    FILE *f = fopen(path, "rb");
    if (!f)
        return;
    // The file size is needed below to check each record's length before memory is requested for
    // it.
    long file_size = -1;
    if (fseek(f, 0, SEEK_END) == 0)
        file_size = ftell(f);
    rewind(f);
    // The number of records is not stored; the first marker that is missing or has no readable
    // numbers after it ends the loop. Sections read up to then are kept.
    for (int k = 1;; ++k) {
        char marker[32];
        snprintf(marker, sizeof marker, "@SYNC%d@", k);
        int kind, length;
        char name[128];
        if (!Find_Marker_Line(f, marker, 0) || fscanf(f, "%d%d", &kind, &length) != 2)
            break;
        int name_length = Read_Quoted_String(f, name);
        long here = ftell(f);
        // A damaged length ends the load before anything is allocated: with length 500 and 100
        // bytes left, 499 exceeds 100. One is subtracted because the terminator is counted in
        // length but not written to the file.
        if (length < 0 || here < 0 || file_size < 0 || length - 1L > file_size - here)
            break;
        if (length == 0 || name_length == 0) {
            // An empty record keeps its list position.
            if (!New_Imported_Section())
                break;
            continue;
        }
        if (name_length != IMPORT_NAME_LENGTH)
            break;
        char *text = (char *)Mem_Calloc(__FILE__, __LINE__, "import", (size_t)length, 1);
        if (!text)
            break;
        // The section is created after its text block, so a failed allocation does not add an
        // empty entry to the list.
        Imported_Section *s = New_Imported_Section();
        if (!s) {
            Mem_Free(__FILE__, __LINE__, "import", text);
            break;
        }
        size_t got = length > 1 ? fread(text, 1, (size_t)length - 1, f) : 0;
        text[got < (size_t)length ? got : (size_t)length - 1] = '\0';
        s->kind = kind;
        s->length = length;
        memcpy(s->name, name, IMPORT_NAME_LENGTH);
        s->name[IMPORT_NAME_LENGTH] = '\0';
        s->text = text;
    }
    fclose(f);
}

// Loads the file without a number and then rewrites the exchange file, so that it matches the list
// just loaded. The result is 1 whatever the two steps give.
int Load_Imported_Sections(void) {
    Load_Conversion_File(-1);
    Write_Exchange_File();
    return 1;
}

int Save_Imported_Sections(void) {
    // Purging comes before both writes, so unreferenced sections reach neither file and the
    // numbering in the two files agrees.
    Purge_Imported_Sections();
    Save_Conversion_File(-1);
    Write_Exchange_File();
    return 1;
}

// ---------------------------------------------------------------- exports

struct _Export_Calls {
    // Common form of the three export requests. The callbacks get an index from 0, fill a zeroed
    // record and return 0 to abort the export; a values callback returning 0 just means that no
    // values are written.
    const char *name;
    int id, node_count, line_count;
    int extended;
    int (*node)(int, Export_Node_Record *, void *);
    int (*line)(int, Export_Line_Record *, void *);
    int (*values)(Export_Values_Record *, void *);
    void *user;
};

static int _Write_Failed(FILE *f, int n) {
    return n < 0 || ferror(f);
}

// Writes the section as an answer file, as the section program would, and reads it back with
// Read_Imported_Section. Exported and imported sections thus have the same text form. It
// overwrites the current answer file.
static Imported_Section *_Export(const _Export_Calls *c) {
    if (c->node_count < 1 || c->line_count < 1 || !c->node || !c->line)
        return nullptr;
    char path[Component_Path_Max + 1];
    if (Get_Answer_File_Path(path, sizeof path))
        return nullptr;
    FILE *f = fopen(path, "wb");
    if (!f)
        return nullptr;
    const char *name = c->name;
    if (!name)
        name = CurOb_Basicname();
    if (!name)
        name = "QImport";
    // An id below 1 becomes 1001, which gives the header "1 1000 1001". The leading 1 is the kind
    // that the reader stores.
    int id = c->id < 1 ? 1001 : c->id;
    char padded[IMPORT_NAME_LENGTH + 1];
    snprintf(padded, sizeof padded, "%-24.24s", name);
    int failed = _Write_Failed(f, fprintf(f, "\nOBJECT\n%d %d %d\n", 1, id - 1, id));
    // The name is padded to its full width because the reader rejects any other length.
    failed |= Write_Quoted_String(f, padded) != 0;
    failed |= _Write_Failed(f, fprintf(f, "\n"));
    failed |= _Write_Failed(f, fprintf(f, "\nNODES %d\n", c->node_count));
    for (int i = 0; !failed && i < c->node_count; ++i) {
        Export_Node_Record n{};
        failed = !c->node(i, &n, c->user) ||
                 _Write_Failed(f, fprintf(f, "%d %.6lg %.6lg\n", n.id, n.y, n.z));
    }
    if (!failed)
        failed = _Write_Failed(f, fprintf(f, "\nLINES %d\n", c->line_count));
    for (int i = 0; !failed && i < c->line_count; ++i) {
        Export_Line_Record l{};
        // The plain line has room for one thickness. An extended request writes the mean of both
        // ends here, for example 10 for 8 and 12, and the exact values follow in the NEWLINES
        // block.
        failed = !c->line(i, &l, c->user) ||
                 _Write_Failed(f, fprintf(f, "%d %d %d %.6lg\n", l.id, l.start, l.end,
                                          c->extended ? (l.t_start + l.t_end) / 2 : l.t_start));
    }
    if (c->extended) {
        if (!failed)
            failed = _Write_Failed(f, fprintf(f, "\nNEWLINES\n"));
        for (int i = 0; !failed && i < c->line_count; ++i) {
            Export_Line_Record l{};
            // The order of the 17 items must match the format in _Extended_Line, which skips the
            // four constants written here as 0 0, 1 and 0.
            failed = !c->line(i, &l, c->user) ||
                     _Write_Failed(f, fprintf(f,
                                              "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg "
                                              "%.6lg %.6lg 1 %.6lg %.6lg 0\n",
                                              l.id, l.start, l.end, l.t_start, l.t_end, l.sagitta,
                                              l.kind, l.r_left_start, l.r_right_start, l.r_left_end,
                                              l.r_right_end, l.angle_start, l.angle_end));
        }
        if (!failed)
            failed = _Write_Failed(f, fprintf(f, " -1\n"));
        Export_Values_Record v{};
        if (!failed && c->values && c->values(&v, c->user)) {
            failed = _Write_Failed(f, fprintf(f, "%d", v.count));
            for (int i = 0; !failed && i < v.count && i < 10; ++i)
                failed = _Write_Failed(f, fprintf(f, " %.6lg", v.values[i]));
            if (!failed)
                failed = _Write_Failed(f, fprintf(f, "\n"));
        }
    }
    // fclose stands first so that the file is closed even after a failure. It also reports errors
    // that show up when buffered data is written out.
    if (fclose(f) != 0 || failed)
        return nullptr;
    Imported_Section *s = New_Imported_Section();
    if (s)
        Read_Imported_Section(s);
    return s;
}

// The plain request through the extended writer.
static int _Plain_Node(int index, Export_Node_Record *n, void *user) {
    // Here user is the plain request itself, which holds the caller's own callback and user
    // pointer. The values go through locals, so the record is filled just when the callback
    // succeeds.
    const Export_Line_Request *r = (const Export_Line_Request *)user;
    int id = 0;
    double y = 0, z = 0;
    if (!r->node(index, &id, &y, &z, r->user))
        return 0;
    n->id = id;
    n->y = y;
    n->z = z;
    return 1;
}

static int _Plain_Line(int index, Export_Line_Record *l, void *user) {
    const Export_Line_Request *r = (const Export_Line_Request *)user;
    int id = 0, start = 0, end = 0;
    double t = 0;
    if (!r->line(index, &id, &start, &end, &t, r->user))
        return 0;
    l->id = id;
    l->start = start;
    l->end = end;
    // A plain line has one thickness for both ends; its other values stay at the zeros _Export
    // set.
    l->t_start = l->t_end = t;
    return 1;
}

Imported_Section *Export_Line_Section(const Export_Line_Request *request) {
    if (!request || !request->node || !request->line)
        return nullptr;
    // The request is passed on by pointer. That works because _Export calls back during this call
    // and keeps nothing of it afterwards.
    _Export_Calls c{request->name,       request->id, request->node_count,
                    request->line_count, 0,           _Plain_Node,
                    _Plain_Line,         nullptr,     (void *)request};
    return _Export(&c);
}

Imported_Section *Export_Line_Section_Extended(const Export_Line_Request_Extended *request) {
    if (!request)
        return nullptr;
    // Missing node or line callbacks and counts below 1 are refused in _Export.
    _Export_Calls c{request->name, request->id,   request->node_count, request->line_count, 1,
                    request->node, request->line, request->values,     request->user};
    return _Export(&c);
}

static int _Record_Node(int index, Export_Node_Record *n, void *user) {
    const Export_Section_Data *d = (const Export_Section_Data *)user;
    if (!d->nodes || index < 0 || index >= d->node_count)
        return 0;
    *n = d->nodes[index];
    return 1;
}

static int _Record_Line(int index, Export_Line_Record *l, void *user) {
    const Export_Section_Data *d = (const Export_Section_Data *)user;
    if (!d->lines || index < 0 || index >= d->line_count)
        return 0;
    *l = d->lines[index];
    return 1;
}

// Returns 0 for a record without values, so _Export leaves out the line of values. At most ten
// values are copied.
static int _Record_Values(Export_Values_Record *v, void *user) {
    const Export_Section_Data *d = (const Export_Section_Data *)user;
    if (!d->values || d->values->count <= 0)
        return 0;
    v->count = d->values->count;
    for (int i = 0; i < 10 && i < v->count; ++i)
        v->values[i] = d->values->values[i];
    return 1;
}

// Serves the stored arrays through the callbacks above, with the record itself as user pointer. It
// must stay unchanged until the call returns.
Imported_Section *Export_Section_Record(const Export_Section_Data *record) {
    if (!record)
        return nullptr;
    Export_Line_Request_Extended r{record->name,       record->id,    record->node_count,
                                   record->line_count, _Record_Node,  _Record_Line,
                                   _Record_Values,     (void *)record};
    return Export_Line_Section_Extended(&r);
}

// ---------------------------------------------------------------- accessors

Imported_Section *Add_Imported_Section_Refs(Imported_Section *section, int delta) {
    // Nothing is freed when the count falls to 0; the section stays in the list until the next
    // purge, so it can be taken up again before that.
    if (section)
        section->references += delta;
    return section;
}

int Get_Imported_Section_Kind(const Imported_Section *section) {
    return section ? section->kind : 0;
}

const char *Get_Imported_Section_Name(const Imported_Section *section) {
    return section ? section->name : nullptr;
}

// Positions count from 1, and 0 means null or not in the list. They shift when an earlier section
// is removed, so they must not be kept across a purge or merge.
int Get_Imported_Section_Index(const Imported_Section *section) {
    if (!section)
        return 0;
    int k = 1;
    for (Imported_Section *s = _head; s; s = s->next, ++k)
        if (s == section)
            return k;
    return 0;
}

Imported_Section *Get_Imported_Section(int position) {
    // A position below 1 or past the end gives null.
    if (position < 1)
        return nullptr;
    Imported_Section *s = _head;
    for (int k = 1; s && k < position; ++k)
        s = s->next;
    return s;
}

int Count_Imported_Sections(void) {
    int n = 0;
    for (Imported_Section *s = _head; s; s = s->next)
        ++n;
    return n;
}

// ---------------------------------------------------------------- text access

int Copy_Import_Line(const char *text, char *buffer, int size) {
    // The result tells whether there was a text, not whether the line fitted: a line longer than
    // size - 1 characters is cut and still gives 1.
    if (!buffer || size < 1)
        return 0;
    buffer[0] = '\0';
    if (!text)
        return 0;
    int n = 0;
    while (text[n] && text[n] != '\n' && n < size - 1) {
        buffer[n] = text[n];
        ++n;
    }
    buffer[n] = '\0';
    return 1;
}

// A line break at the very end of the text starts no further line, so "A\nB\n" has two lines.
static const char *_Next_Line_Start(const char *line) {
    const char *end = strchr(line, '\n');
    return end && end[1] ? end + 1 : nullptr;
}

// The first line after the first that begins with word, or null.
static const char *_Find_Line(const char *text, const char *word) {
    size_t n = strlen(word);
    for (const char *line = _Next_Line_Start(text); line; line = _Next_Line_Start(line))
        if (strncmp(line, word, n) == 0)
            return line;
    return nullptr;
}

// Finds the line that begins with word, reads the number behind it into *count and sets the shared
// cursor to the line below. A keyword line without a number gives a count of 0. If the block is
// not found, cursor and *count stay unchanged.
int Find_Imported_Section_Block(const Imported_Section *section, const char *word, int *count) {
    if (!section || !section->text || !word || !*word)
        return 0;
    const char *line = _Find_Line(section->text, word);
    if (!line)
        return 0;
    if (count) {
        char buffer[256];
        Copy_Import_Line(line, buffer, sizeof buffer);
        if (sscanf(buffer + strlen(word), "%d", count) != 1)
            *count = 0;
    }
    _cursor = _Next_Line_Start(line);
    return 1;
}

// The returned pointer leads into the section's text and the line ends at its line break, not at a
// null character; Copy_Import_Line cuts it out. It is valid until the section's text is freed or
// read anew.
const char *Next_Imported_Section_Line(void) {
    const char *line = _cursor;
    if (!line || !*line) {
        _cursor = nullptr;
        return nullptr;
    }
    _cursor = _Next_Line_Start(line);
    return line;
}

// Searches the lines below VALUES for the key and leaves the shared cursor alone. Just the first
// four characters of the key count, so keys must differ within these; shorter ones are refused.
int Get_Imported_Section_Value(const Imported_Section *section, const char *key, double *value) {
    if (!section || !section->text || !key || strlen(key) < 4)
        return 0;
    const char *values = _Find_Line(section->text, "VALUES");
    if (!values)
        return 0;
    for (const char *line = _Next_Line_Start(values); line; line = _Next_Line_Start(line)) {
        if (strncmp(line, key, 4) != 0)
            continue;
        char buffer[256];
        double v;
        Copy_Import_Line(line, buffer, sizeof buffer);
        // A line that begins with the key but has no number after it is passed over, and the
        // search goes on.
        if (sscanf(buffer + 4, "%lf", &v) == 1) {
            if (value)
                *value = v;
            return 1;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- exchange file

// Lines of a block: at most count lines from line that write reads. Without out only
// counts them; a line that does not give its items ends the block.
static int _Block_Lines(const char *line, int count, int (*write)(FILE *, const char *), FILE *out,
                        const char **after) {
    int n = 0;
    while (n < count && line) {
        char buffer[512];
        Copy_Import_Line(line, buffer, sizeof buffer);
        // With a null file the line writers just test whether the line can be read, so one
        // function serves for counting and for output.
        if (!write(nullptr, buffer)) // the line must read as the block's values
            break;
        if (out)
            write(out, buffer);
        ++n;
        line = _Next_Line_Start(line);
    }
    // Gives the line at which reading stopped, or null at the end of the text; _Write_Polygons
    // goes on from there.
    if (after)
        *after = line;
    return n;
}

static int _Node_Line(FILE *out, const char *b) {
    int id;
    double y, z;
    if (sscanf(b, "%d%lf%lf", &id, &y, &z) != 3)
        return 0;
    if (out)
        fprintf(out, " %d %f %f /\n", id, y, z);
    return 1;
}

static int _Plate_Line(FILE *out, const char *b) {
    int id, a, e;
    double t;
    if (sscanf(b, "%d%d%d%lf", &id, &a, &e, &t) != 4)
        return 0;
    if (out)
        fprintf(out, " %d %d %d %f /\n", id, a, e, t);
    return 1;
}

static int _Extended_Line(FILE *out, const char *b) {
    int id, a, e, kind;
    double ts, te, sag, ls, rs, le, re, as, ae;
    // Four items are skipped, so 13 of the 17 have to be read. The closing line " -1" of the block
    // fails this test and so ends it.
    if (sscanf(b, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &id, &a, &e, &ts, &te, &sag,
               &kind, &ls, &rs, &le, &re, &as, &ae) != 13 ||
        id < 0)
        return 0;
    // Degrees to radians: an angle of 90 is written as 1.570796. In the output the kind moves to
    // the front of the line.
    const double k = 0.017453292519943295;
    if (out)
        fprintf(out, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", kind, id, a, e, ts, te, sag, ls,
                rs, le, re, as * k, ae * k);
    return 1;
}

static int _Vertex_Line(FILE *out, const char *b) {
    int id;
    double y, z, s;
    if (sscanf(b, "%d%lf%lf%lf", &id, &y, &z, &s) != 4)
        return 0;
    if (out)
        fprintf(out, " %d %f %f %f /\n", id, y, z, s);
    return 1;
}

// A block "word n" of lines; false when the text has no such block.
static int _Write_Block(FILE *out, const Imported_Section *s, const char *word, int count_override,
                        int (*write)(FILE *, const char *)) {
    int n = 0;
    if (!Find_Imported_Section_Block(s, word, &n))
        return 0;
    // The NEWLINES line carries no number of its own, so its caller passes the count of the LINES
    // block. A negative override keeps the number read from the text.
    if (count_override >= 0)
        n = count_override;
    const char *first = _cursor;
    // Counting comes before writing because the number stands ahead of the lines. If a block
    // announces 5 lines and the fourth cannot be read, 3 is written, followed by those three
    // lines.
    int written = _Block_Lines(first, n, write, nullptr, nullptr);
    fprintf(out, " %d /\n", written);
    _Block_Lines(first, written, write, out, nullptr);
    return 1;
}

static void _Write_FEM_Values(FILE *out, const Imported_Section *s) {
    int flag = 0;
    double w[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    if (Find_Imported_Section_Block(s, "FEMVALUES", nullptr)) {
        char buffer[512];
        int k = 0;
        double d[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        int items = 0;
        // The cursor is null when nothing follows the keyword line; the copy then returns 0 and
        // all values stay 0.
        if (Copy_Import_Line(_cursor, buffer, sizeof buffer))
            items = sscanf(buffer, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &k, &d[0], &d[1], &d[2],
                           &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &d[9]);
        // Eleven items are the count and all ten values; of these the third and fourth are left
        // out. A line that announces 10 but holds fewer numbers falls to the cases below, which
        // take the first two values or just the first.
        if (items == 11 && k >= 10) {
            flag = 44;
            const double pick[8] = {d[0], d[1], d[4], d[5], d[6], d[7], d[8], d[9]};
            memcpy(w, pick, sizeof w);
        } else if (items >= 3 && k >= 2) {
            flag = 12;
            w[0] = d[0];
            w[1] = d[1];
        } else if (items >= 2 && k >= 1) {
            flag = 4;
            w[0] = d[0];
        }
    }
    // The line has eight values in every case, filled with zeros, and the flag tells which case
    // was found.
    fprintf(out, " %d %f %f %f %f %f %f %f %f /\n", flag, w[0], w[1], w[2], w[3], w[4], w[5], w[6],
            w[7]);
}

// Polygons: the highest index written is that of the last polygon whose count line reads;
// a polygon's count is the number of its vertex lines that read.
static void _Write_Polygons(FILE *out, const Imported_Section *s) {
    int n = 0;
    if (!Find_Imported_Section_Block(s, "POLYS", &n)) {
        fprintf(out, " -1\n");
        return;
    }
    const char *first = _cursor;
    // The first pass counts and writes the highest index, the second writes the polygons. Both
    // start at the same line and stop under the same conditions, so the index agrees with what
    // follows.
    for (int pass = 0; pass < 2; ++pass) {
        const char *line = first;
        int polygons = 0;
        // The number behind POLYS is the highest index, not a count: "POLYS 2" announces the three
        // polygons 0 to 2. If all of them read, polygons is 3 and 2 is written.
        for (int p = 0; p <= n && line; ++p) {
            char buffer[256];
            int k;
            Copy_Import_Line(line, buffer, sizeof buffer);
            if (sscanf(buffer, "%d", &k) != 1)
                break;
            line = _Next_Line_Start(line);
            const char *after = line;
            int got = _Block_Lines(line, k, _Vertex_Line, nullptr, &after);
            if (pass == 1) {
                fprintf(out, " %d /\n", got);
                _Block_Lines(line, got, _Vertex_Line, out, nullptr);
            }
            ++polygons;
            line = after;
            // A polygon with fewer readable vertices than announced is still written, but it is
            // the last, since the next count line can no longer be located.
            if (got < k)
                break;
        }
        if (pass == 0) {
            fprintf(out, " %d /\n", n < 0 ? n : polygons - 1);
            if (n < 0)
                return;
        }
    }
}

static void _Write_Section(FILE *out, const Imported_Section *s, int p, int flag) {
    // The number is the list position with six digits, "#Q000001" for the first section. Empty
    // sections get their header too, which keeps the numbers in step with the list.
    fprintf(out, "\n#Q%06d\n", p);
    fprintf(out, " %d %d /\n", s->kind, flag);
    fprintf(out, " '%s' /\n", s->name);
    if (s->kind == 1) {
        if (!_Write_Block(out, s, "NODES", -1, _Node_Line)) {
            fprintf(out, " -1\n");
            return;
        }
        int m = 0;
        // This first search just fetches the LINES count m for the NEWLINES block; _Write_Block
        // searches again and sets the cursor itself.
        if (!Find_Imported_Section_Block(s, "LINES", &m) ||
            !_Write_Block(out, s, "LINES", -1, _Plate_Line)) {
            fprintf(out, " -1\n");
            return;
        }
        if (flag != 1)
            return;
        // A missing NEWLINES block is marked with -1 and the line of FEM values still follows, so
        // a complete section of kind 1 keeps its sequence of parts.
        if (!_Write_Block(out, s, "NEWLINES", m, _Extended_Line))
            fprintf(out, " -1\n");
        _Write_FEM_Values(out, s);
    } else if (s->kind == 2) {
        _Write_Polygons(out, s);
    }
}

// The member check reads the file while the list is unchanged: it is replaced only when it
// was written completely, so a failed write leaves the sections of the last complete one.
int Write_Exchange_File(void) {
    // Returns 1 when the file could not be opened, after a message, and otherwise the result of
    // finishing the save.
    char path[Component_Path_Max + 1];
    Safe_Save save;
    FILE *out = Build_Component_File_Name(path, _exchange_suffix, sizeof path)
                    ? Begin_Safe_Save(&save, path)
                    : nullptr;
    if (!out) {
        _Show_Lines("Dateieröffnungsfehler:", "", "Die Querschnittsdatei kann",
                    "nicht erzeugt werden!");
        return 1;
    }
    // Asked once, so that all sections of one file are written in the same form.
    int flag = Check_Section_Program_Installed();
    int count = Count_Imported_Sections();
    for (int p = 1; p <= count; ++p)
        _Write_Section(out, Get_Imported_Section(p), p, flag);
    return Finish_Safe_Save(&save);
}

// ---------------------------------------------------------------- reset

void Reset_Section_Import(void) {
    // Frees the sections regardless of their reference counts. Pointers to sections held elsewhere
    // are invalid afterwards, so their holders have to be reset as well.
    _Free_All();
    _cursor = nullptr;
    strcpy(_exchange_suffix, Default_Exchange_Suffix);
    strcpy(_conversion_extension, Default_Conversion_Extension);
    strcpy(_caller_name, Default_Caller_Name);
    strcpy(_answer_name, Default_Answer_Name);
}
