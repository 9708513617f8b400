/*
 * Writes the current position through a registered writer callback to backup files, finds out by a
 * character comparison whether it has changed since, and offers a leftover temporary backup for
 * loading. All functions work on one file-wide state holding the switch, the callbacks and the
 * file names, so an Init function has to run before anything is written or compared. Changes are
 * detected by writing the position afresh to a comparison file and comparing that with the stored
 * file. The temporary and clc backups follow the same path under different names. At the end,
 * files are copied character by character through the safe-save layer.
 */
#include "base/position_backup.h"

#include <cstdio>
#include <cstring>

#include "base/component_files.h"
#include "base/memory.h"
#include "base/message_sink.h"
#include "base/safe_save.h"
#include "platform/files.h"
#include "platform/ruvowin.h"

namespace {

struct Position_Backup {
    // While 0, writing and comparing return 1 and the remove functions leave the files alone.
    int on; // only goes from 1 to 0
    Position_Stream_Fct reader;
    Position_Stream_Fct writer;
    // An empty name means no file: Path_Exists gives 0, writing and comparing return 1, and
    // _Remove does nothing.
    char temporary[Position_Backup_Name_Max + 1];
    char clc[Position_Backup_Name_Max + 1];
    char comparison[Position_Backup_Name_Max + 1];
    char source[Position_Backup_Name_Max + 1];
    char reference[Position_Backup_Name_Max + 1];
    char *copy_target; // tracked copies of the last component names copied
    char *copy_source;
};

// The initialiser is positional, so its values must keep the order of the fields.
Position_Backup backup = {1, nullptr, nullptr, "", "", "", "", "", nullptr, nullptr};

// Joins the parts into name; a result over the limit is refused (name left empty), never
// cut, so that no operation reaches a file of a shortened name. 0 when it fit.
int _Form_Name(char *name, const char *first, const char *second, const char *suffix) {
    int n = snprintf(name, Position_Backup_Name_Max + 1, "%s%s%s", first ? first : "",
                     second ? second : "", suffix);
    // snprintf returns the length the full text needs, not the length stored. A text of exactly
    // Position_Backup_Name_Max characters still fits beside its terminator; one character more is
    // refused.
    if (n < 0 || n > Position_Backup_Name_Max) {
        name[0] = '\0';
        return 1;
    }
    return 0;
}

// The parts are joined without a separator, so directory must bring its own: "d/" and "p" give
// "d/p.bak", "d/p.clcbak" and "d/p.cmp". Using |= forms the remaining names even after one was
// refused.
int _Form_Backup_Names(const char *directory, const char *name) {
    int refused = _Form_Name(backup.temporary, directory, name, ".bak");
    refused |= _Form_Name(backup.clc, directory, name, ".clcbak");
    refused |= _Form_Name(backup.comparison, directory, name, ".cmp");
    return refused;
}

// The names are tracked copies: given back through the tracked layer so that its count of
// live blocks stays right.
void _Free_Copy_Names(void) {
    Free_Double_Array(&backup.copy_target);
    Free_Double_Array(&backup.copy_source);
}

// The result of the removal is ignored, so a file that does not exist is no error.
int _Remove(const char *name) {
    if (name[0])
        std::remove(name);
    return 0;
}

} // namespace

// A null source or reference keeps the name set earlier. The result is 1 if at least one name was
// refused; the callbacks and the names that fit are in force even then. The switch is not touched,
// so a disabled backup stays disabled.
int Init_Position_Backup(Position_Stream_Fct reader, Position_Stream_Fct writer,
                         const char *directory, const char *name, const char *source,
                         const char *reference) {
    backup.reader = reader;
    backup.writer = writer;
    int refused = _Form_Backup_Names(directory, name);
    if (source)
        refused |= _Form_Name(backup.source, source, "", "");
    if (reference)
        refused |= _Form_Name(backup.reference, reference, "", "");
    return refused;
}

// Here source and reference are formed anew on each call, with the same directory in front as the
// backup names.
int Init_Position_Backup_Relative(Position_Stream_Fct reader, Position_Stream_Fct writer,
                                  const char *directory, const char *name, const char *source_name,
                                  const char *reference_name) {
    backup.reader = reader;
    backup.writer = writer;
    int refused = _Form_Backup_Names(directory, name);
    refused |= _Form_Name(backup.source, directory, source_name, "");
    refused |= _Form_Name(backup.reference, directory, reference_name, "");
    return refused;
}

void Disable_Position_Backup(void) {
    backup.on = 0;
}

void Turn_Off_Position_Backup(void) {
    backup.on = 0;
}

int Path_Exists(const char *file_name) {
    return file_name && file_name[0] && OS_Path_Exists(file_name) ? 1 : 0;
}

int Backup_Exists(void) {
    return Path_Exists(backup.temporary);
}

// Returns 0 only when the writer reported 0 and the close succeeded; a nonzero writer result is
// passed on unchanged.
int Write_Position_To_File(const char *file_name) {
    if (!backup.writer || !backup.on || !file_name || !file_name[0])
        return 1;
    FILE *file = std::fopen(file_name, "w");
    if (!file)
        return 1;
    int result = backup.writer(file);
    // A close that fails lost data: not a success.
    if (std::fclose(file) != 0 && result == 0)
        result = 1;
    return result;
}

int Write_Temporary_Backup(void) {
    return Write_Position_To_File(backup.temporary);
}

int Write_Clc_Backup(void) {
    return Write_Position_To_File(backup.clc);
}

// The caller owns the returned stream and closes it, as Offer_Temporary_Backup does.
FILE *Open_Temporary_Backup(void) {
    if (!backup.on || !Backup_Exists())
        return nullptr;
    return std::fopen(backup.temporary, "r");
}

int Read_File_With(Position_Named_Stream_Fct read, const char *file_name) {
    if (!read || !Path_Exists(file_name))
        return 1;
    FILE *file = std::fopen(file_name, "r");
    if (!file)
        return 1;
    return read(file, file_name);
}

// Does not look at the switch, so reading works with the backup disabled too. The callback's
// result is passed on, and 1 also stands for a missing callback or file.
static int _Read_With(Position_Stream_Fct read, const char *file_name) {
    if (!read || !Path_Exists(file_name))
        return 1;
    FILE *file = std::fopen(file_name, "r");
    if (!file)
        return 1;
    return read(file);
}

int Read_Temporary_Backup_With(Position_Stream_Fct read) {
    return _Read_With(read, backup.temporary);
}

int Read_Clc_Backup_With(Position_Stream_Fct read) {
    return _Read_With(read, backup.clc);
}

// Returns 0 only for equal contents; whatever prevents the comparison counts as a difference, so a
// caller does not take an unread file for an unchanged one.
int Files_Differ(const char *file_1, const char *file_2) {
    if (!backup.on || !file_1 || !file_2 || !file_1[0] || !file_2[0])
        return 1;
    FILE *a = std::fopen(file_1, "r");
    if (!a)
        return 1;
    FILE *b = std::fopen(file_2, "r");
    if (!b) {
        std::fclose(a);
        return 1;
    }
    int result = 0;
    for (;;) {
        int ca = std::fgetc(a);
        int cb = std::fgetc(b);
        // Files of different length differ here as well: for "ab" and "abc" the third read gives
        // EOF against 'c'.
        if (ca != cb) {
            result = 1;
            break;
        }
        if (ca == EOF)
            break;
    }
    std::fclose(a);
    std::fclose(b);
    return result;
}

// The comparison file is overwritten on each call and stays on disk until Remove_Backup_Files.
int Position_Differs_From_File(const char *file_name) {
    if (!backup.on)
        return 1;
    if (Write_Position_To_File(backup.comparison) != 0)
        return 1;
    return Files_Differ(file_name, backup.comparison);
}

int Position_Differs_From_Temporary_Backup(void) {
    return Position_Differs_From_File(backup.temporary);
}

int Position_Differs_From_Source(void) {
    return Position_Differs_From_File(backup.source);
}

int Position_Differs_From_Clc_Backup(void) {
    if (!backup.on)
        return 1;
    // A reference name that is set but has no file counts as a difference, whatever the clc backup
    // holds.
    if (backup.reference[0] && !Path_Exists(backup.reference))
        return 1;
    return Position_Differs_From_File(backup.clc);
}

int Remove_Temporary_Backup(void) {
    if (backup.on)
        _Remove(backup.temporary);
    return 0;
}

int Remove_Clc_Backup(void) {
    if (backup.on)
        _Remove(backup.clc);
    return 0;
}

int Remove_Backup_Files(void) {
    if (backup.on) {
        _Remove(backup.temporary);
        _Remove(backup.clc);
        _Remove(backup.comparison);
    }
    return 0;
}

// Returns 1 only when the user chose the backup and it could not be read. Declining removes the
// backup files just as a successful load does.
int Offer_Temporary_Backup(void) {
    if (!Backup_Exists())
        return 0;
    int ask = 1;
    // A backup equal to the current position holds nothing to recover, so it is removed without a
    // question. If the comparison file cannot be written, the user is asked.
    if (backup.on && Write_Position_To_File(backup.comparison) == 0 &&
        Files_Differ(backup.temporary, backup.comparison) == 0)
        ask = 0;
    int unreadable = 0;
    if (ask) {
        Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
        Init_Message();
        Set_Message_Title("Temporäre Sicherung");
        Fill_Message("Es existiert noch eine temporäre Sicherung, die während");
        Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
        Fill_Message("Dies läßt auf einen irregulären Abbruch schließen.");
        Fill_Message("");
        Fill_Message("Soll die temporäre Sicherung anstelle der");
        Fill_Message("älteren regulären Sicherung geladen werden?");
        Set_Message_Symbol(3, 1, 0, 0);
        if (Answer_is_Yes(1)) {
            FILE *file = Open_Temporary_Backup();
            if (!file || !backup.reader || backup.reader(file) != 0)
                unreadable = 1;
            if (file)
                std::fclose(file);
            if (unreadable)
                Sink_Error_Message("Datensatz der temporären Sicherung nicht lesbar");
        }
    }
    // The user chose the temporary backup and it could not be read: it holds the only copy
    // of the recent edits, so nothing is removed then.
    if (!unreadable)
        Remove_Backup_Files();
    return unreadable;
}

int Copy_File_By_Characters(const char *target, const char *source) {
    if (!target || !source || !target[0] || !source[0])
        return 1;
    FILE *from = std::fopen(source, "r");
    if (!from)
        return 1;
    Safe_Save save;
    FILE *to = Begin_Safe_Save(&save, target);
    if (!to) {
        std::fclose(from);
        return 1;
    }
    // An int, because EOF must stay distinct from every character value.
    int c;
    while ((c = std::fgetc(from)) != EOF)
        if (std::fputc(c, to) == EOF) {
            save.failed = 1;
            break;
        }
    // fgetc returns EOF at the end of the file and on a read error alike; ferror tells them apart,
    // so a source read only in part is marked as failed before the save is finished.
    if (std::ferror(from))
        save.failed = 1;
    std::fclose(from);
    return Finish_Safe_Save(&save) == 0 ? 0 : 1;
}

int Copy_Component_File_By_Characters(const char *target_suffix, const char *source_suffix) {
    _Free_Copy_Names();
    const char *name = Get_Component_File_Name(target_suffix);
    if (!name)
        return 1;
    // The first name is copied before the second lookup, so it does not depend on what that call
    // does with the returned text.
    backup.copy_target = Strdup_Tracked(name);
    name = Get_Component_File_Name(source_suffix);
    if (!name)
        return 1;
    backup.copy_source = Strdup_Tracked(name);
    return Copy_File_By_Characters(backup.copy_target, backup.copy_source);
}

// Sets the switch back to 1, which the Init functions do not do. Files on disk stay; only their
// names are forgotten.
void Reset_Position_Backup(void) {
    _Free_Copy_Names();
    backup.on = 1;
    backup.reader = nullptr;
    backup.writer = nullptr;
    backup.temporary[0] = backup.clc[0] = backup.comparison[0] = '\0';
    backup.source[0] = backup.reference[0] = '\0';
}
