// Safe save.
//
// The working file is made with a unique name (never a fixed "<name>.tmp", which two
// savers would share and which an existing link there would redirect) in the target's
// folder, so that the rename that puts it in place stays within one file system and
// is atomic: a reader, or a second saver, sees the old file or a whole new one.
//
// The working file is held (a lock) from its making until it is renamed or removed. A run
// killed in between leaves it behind unheld; the next run of the position removes such
// files (Remove_Stale_Safe_Saves) and leaves alone those another run is writing.
#include "platform/safe_save.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

// The test hooks: the space limit (-1: none) and the failing step of each kind.
static long save_space = -1;
static long fault_count[SAFE_SAVE_STEPS]; // 0: none
static long fault_seen[SAFE_SAVE_STEPS];  // steps of the kind seen since its fault was set

void Set_Safe_Save_Space(long bytes) {
    save_space = bytes < 0 ? -1 : bytes;
}

void Add_Safe_Save_Fault(Safe_Save_Step step, long count) {
    if (step < 0 || step >= SAFE_SAVE_STEPS)
        return;
    fault_count[step] = count < 0 ? 0 : count;
    fault_seen[step] = 0;
}

void Set_Safe_Save_Fault(Safe_Save_Step step, long count) {
    memset(fault_count, 0, sizeof fault_count);
    memset(fault_seen, 0, sizeof fault_seen);
    Add_Safe_Save_Fault(step, count);
}

int Safe_Save_Fault_Met(void) {
    for (int step = 0; step < SAFE_SAVE_STEPS; step++)
        if (fault_count[step] > 0 && fault_seen[step] >= fault_count[step])
            return 1;
    return 0;
}

// The run's files (the input's name first), the first bytes of each as its writer writes it
// ("" where it is not judged by them), and the files put in place without all of their old
// files' extended attributes, not yet taken.
static char run_files[Safe_Save_Run_Files_Max][Safe_Save_Path_Max + 1];
static char run_heads[Safe_Save_Run_Files_Max][Safe_Save_Head_Max + 1];
static int run_file_count;
static Safe_Save_Unkept_Attributes unkept[Safe_Save_Unkept_Max];
static int unkept_count;
static Safe_Save_Linked_Output linked[Safe_Save_Linked_Max];
static int linked_count;

void Reset_Safe_Save(void) {
    save_space = -1;
    memset(fault_count, 0, sizeof fault_count);
    memset(fault_seen, 0, sizeof fault_seen);
    run_file_count = 0;
    unkept_count = 0;
    linked_count = 0;
}

void Set_Safe_Save_Run_Files(const char *const *paths, int count, const char *const *heads) {
    run_file_count = 0;
    for (int k = 0; paths && k < count && k < Safe_Save_Run_Files_Max; k++) {
        snprintf(run_files[run_file_count], sizeof run_files[0], "%s", paths[k] ? paths[k] : "");
        snprintf(run_heads[run_file_count++], sizeof run_heads[0], "%s",
                 heads && heads[k] ? heads[k] : "");
    }
}

// The name as far as the caller's room goes (a path longer than a save takes is never a run
// file's, nor one a save's links lead to).
static void _Copy_Name_Cut(char *out, size_t size, const char *name) {
    if (!out || size == 0)
        return;
    const size_t n = std::min(strlen(name), size - 1);
    memcpy(out, name, n);
    out[n] = 0;
}

// Whether the regular file name of the held folder begins with head (a file that cannot be
// read, or an empty one, does not).
static bool _Begins_With(int folder, const char *name, const char *head) {
    FILE *file = OS_Open_Regular_File_At(folder, name);
    if (!file)
        return false;
    const size_t length = strlen(head);
    std::string bytes(length, '\0');
    const bool begins = fread(bytes.data(), 1, length, file) == length &&
                        memcmp(bytes.data(), head, length) == 0;
    fclose(file);
    return begins;
}

static int _Folder(char *out, size_t size, const char *path);

// Whether a and b name one entry of one folder (the same folder, the same last name).
static bool _Same_Entry(const char *a, const char *b) {
    char folder_a[Safe_Save_Path_Max + 1], folder_b[Safe_Save_Path_Max + 1];
    struct stat fa, fb;
    const char *name_a = strrchr(a, '/'), *name_b = strrchr(b, '/');
    name_a = name_a ? name_a + 1 : a;
    name_b = name_b ? name_b + 1 : b;
    if (strcmp(name_a, name_b) != 0 || _Folder(folder_a, sizeof folder_a, a) != 0 ||
        _Folder(folder_b, sizeof folder_b, b) != 0)
        return false;
    return stat(folder_a, &fa) == 0 && stat(folder_b, &fb) == 0 && fa.st_dev == fb.st_dev &&
           fa.st_ino == fb.st_ino;
}

/*
 * The test is made on what the names lead to now, at the save's begin: the list is replaced
 * by every save of it (a file of another inode then), and a link may be made at any time
 * before. Only symbolic links make a save of one name replace the file of another: a hard
 * link gives one file two names, and the rename over the one leaves the file under the other
 * as it was (so a name whose entry is the saved name's file counts as the save's own; not a
 * second name of a symbolic link, which the save follows as it follows the link).
 *
 * Beyond the run's own files, an output's save would take whatever file a link at its name
 * leads to for the output's old file: the position text, the catalogue, a profile table, an
 * annex, a module or picture of the program, any file of the user's. Which files the run
 * reads cannot be listed whole, but what an output is can be told: through a link it
 * replaces only a file that begins as its writer writes it (a list, a sketch file, a PDF of
 * an earlier run, of this position or another), or makes the file where none lies. An empty
 * file is of no kind: the run may read it too (a position text without a number and title).
 */
static int _Refusal(const char *path, const char *resolved, int folder, const char *leaf,
                    char *other, size_t size) {
    struct stat file, own;
    // The file judged is the one the save replaces: the name in the folder it holds.
    if (run_file_count == 0 || !path || !resolved || folder <= 0 ||
        fstatat(folder, leaf, &file, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(file.st_mode))
        return 0; // a device or FIFO is written into as it stands, nothing replaced
    const bool own_entry = lstat(path, &own) == 0;
    // A hard link is the saved name's own file only where the entry is the file: a symbolic
    // link's second name (one link, two names) leads the save to the file the link leads to,
    // and is judged as every other link. The same name spelt otherwise is its own too.
    auto is_own = [&](const char *name) {
        struct stat entry;
        if (strcmp(name, path) == 0)
            return true;
        if (!own_entry || lstat(name, &entry) != 0 || entry.st_dev != own.st_dev ||
            entry.st_ino != own.st_ino)
            return false;
        return !S_ISLNK(own.st_mode) || _Same_Entry(name, path);
    };
    if (run_files[0][0] && is_own(run_files[0]))
        return 0; // the input's own save
    for (int k = 0; k < run_file_count; k++) {
        struct stat st;
        if (!run_files[k][0] || is_own(run_files[k]) || stat(run_files[k], &st) != 0 ||
            st.st_dev != file.st_dev || st.st_ino != file.st_ino)
            continue;
        _Copy_Name_Cut(other, size, run_files[k]);
        return OS_SAME_FILE;
    }
    if (!own_entry || !S_ISLNK(own.st_mode))
        return 0; // the output's own file under its name
    for (int k = 1; k < run_file_count; k++) {
        if (!run_files[k][0] || !run_heads[k][0] || !is_own(run_files[k]))
            continue;
        if (_Begins_With(folder, leaf, run_heads[k]))
            return 0;
        _Copy_Name_Cut(other, size, resolved);
        return OS_OTHER_KIND;
    }
    return 0;
}

// The refusal's reasons in the record: the file's name in same_file, the English phrase.
static void _Note_Refusal(Safe_Save *save, int refusal) {
    save->error = refusal;
    if (refusal == OS_SAME_FILE)
        snprintf(save->same_reason, sizeof save->same_reason, "the same file as %s",
                 save->same_file);
    else
        snprintf(save->same_reason, sizeof save->same_reason,
                 "a symbolic link to %s, a file of another kind", save->same_file);
}

// The refusal a save of path would meet (0: none), judged in the folder it would hold.
static int _Find_Refusal(const char *path, char *other, size_t size) {
    char resolved[Safe_Save_Path_Max + 1], leaf[Safe_Save_Path_Max + 1];
    int folder = 0;
    if (!path || !*path || OS_Resolve_Links(path, resolved, sizeof resolved) != 0 ||
        OS_Open_Name_Folder(path, 1, &folder, leaf, sizeof leaf) != 0)
        return 0;
    const int refusal = _Refusal(path, resolved, folder, leaf, other, size);
    OS_Close_Folder(folder);
    return refusal;
}

int Find_Safe_Save_Refusal(const char *path, Safe_Save *save) {
    if (!save)
        return 0;
    memset(save, 0, sizeof *save);
    save->hold = save->kept_hold = -1;
    if (!path || !*path)
        return 0;
    _Copy_Name_Cut(save->target, sizeof save->target, path);
    const int refusal = _Find_Refusal(path, save->same_file, sizeof save->same_file);
    if (refusal != 0)
        _Note_Refusal(save, refusal);
    return refusal;
}

int Find_Safe_Save_Same_File(const char *path, char *other, size_t size) {
    return _Find_Refusal(path, other, size) != 0;
}

// A save put in place without all of its old file's extended attributes, kept to be told.
static void _Note_Unkept_Attributes(const Safe_Save *save) {
    if (save->attribute_error == 0 || unkept_count >= Safe_Save_Unkept_Max)
        return;
    for (int k = 0; k < unkept_count; k++)
        if (strcmp(unkept[k].file, save->target) == 0)
            return;
    Safe_Save_Unkept_Attributes &noted = unkept[unkept_count++];
    snprintf(noted.file, sizeof noted.file, "%s", save->target);
    snprintf(noted.attribute, sizeof noted.attribute, "%s", save->attribute);
    noted.error = save->attribute_error;
}

// An output put in place through its link into another folder, kept to be told.
static void _Note_Linked_Output(const Safe_Save *save) {
    if (!save->linked_name[0] || linked_count >= Safe_Save_Linked_Max)
        return;
    for (int k = 0; k < linked_count; k++)
        if (strcmp(linked[k].name, save->linked_name) == 0)
            return;
    Safe_Save_Linked_Output &noted = linked[linked_count++];
    snprintf(noted.name, sizeof noted.name, "%s", save->linked_name);
    // Named by the folder written into as it is now, without the links that led there.
    char folder[Safe_Save_Path_Max + 1];
    if (save->folder <= 0 || OS_Folder_Path(save->folder, folder, sizeof folder) != 0 ||
        snprintf(noted.file, sizeof noted.file, "%s%s%s", folder, strcmp(folder, "/") ? "/" : "",
                 save->leaf) >= (int)sizeof noted.file)
        snprintf(noted.file, sizeof noted.file, "%s", save->target);
}

int Take_Safe_Save_Linked_Outputs(Safe_Save_Linked_Output *outputs, int max) {
    int count = 0;
    for (int k = 0; outputs && k < linked_count && count < max; k++)
        outputs[count++] = linked[k];
    linked_count = 0;
    return count;
}

// Whether path is the name of one of the run's outputs and a symbolic link that leads out of
// the folder it stands in (into the held folder).
static bool _Output_Linked_Elsewhere(const char *path, int folder) {
    bool output = false;
    for (int k = 1; k < run_file_count && k < Safe_Save_Run_Files_Max; k++)
        output = output || (run_files[k][0] && strcmp(run_files[k], path) == 0);
    struct stat entry, own_folder, held;
    char directory[Safe_Save_Path_Max + 1];
    return output && lstat(path, &entry) == 0 && S_ISLNK(entry.st_mode) &&
           _Folder(directory, sizeof directory, path) == 0 && stat(directory, &own_folder) == 0 &&
           fstat(folder, &held) == 0 &&
           (own_folder.st_dev != held.st_dev || own_folder.st_ino != held.st_ino);
}

int Take_Safe_Save_Unkept_Attributes(Safe_Save_Unkept_Attributes *files, int max) {
    int count = 0;
    for (int k = 0; files && k < unkept_count && count < max; k++)
        files[count++] = unkept[k];
    unkept_count = 0;
    return count;
}

// Whether this step is the one the test hook fails (the writes are counted by the stream).
static bool _Injected(Safe_Save_Step step) {
    if (fault_count[step] == 0)
        return false;
    return ++fault_seen[step] == fault_count[step];
}

static void _Fail(Safe_Save *save, int error) {
    if (save->error == 0)
        save->error = error != 0 ? error : EIO;
}

// The name of path after its last separator.
static const char *_File_Name(const char *path) {
    const char *last = strrchr(path, OS_PATH_SEPARATOR);
    return last ? last + 1 : path;
}

// The held folder goes once nothing of the save is left in it: no stream, working file or
// kept old file (after the rename, its folder's flush to disk still uses it).
static void _Release_Folder_When_Done(Safe_Save *save) {
    if (save->folder <= 0 || save->file || save->working[0] || save->prepared || save->written ||
        save->replaced || save->kept[0])
        return;
    OS_Close_Folder(save->folder);
    save->folder = 0;
}

static void _Release_Folder(Safe_Save *save) {
    OS_Close_Folder(save->folder);
    save->folder = 0;
}

// Removes the save's file name (its working file, its kept old file: a path of the held
// folder) from that folder; 0 when removed.
static int _Remove_Name(const Safe_Save *save, const char *path) {
    if (save->folder > 0)
        return OS_Remove_At(save->folder, _File_Name(path));
    return remove(path);
}

// The working file goes; the target stays.
static void _Drop_Working_File(Safe_Save *save) {
    if (save->working[0])
        _Remove_Name(save, save->working);
    save->working[0] = 0;
    save->written = 0;
    save->prepared = 0;
    OS_Release_Hold(save->hold);
    save->hold = -1;
    _Release_Folder_When_Done(save);
}

// The folder of path ("/" for a name in the root, "." for a name without a folder); 0 when
// it fit into size bytes.
static int _Folder(char *out, size_t size, const char *path) {
    const char *last = strrchr(path, OS_PATH_SEPARATOR);
    const char *from = last ? path : ".";
    size_t length = !last ? 1 : last == path ? 1 : (size_t)(last - path);
    if (length + 1 > size)
        return 1;
    memcpy(out, from, length);
    out[length] = '\0';
    return 0;
}

// The working file is hidden beside the target, ".<name>.stahl-save-XXXXXX": a form of this
// program's own, so that the clean-up after a killed run takes none of the user's files
// (".POS1_01.INP.before") and none of another program's (".<name>.XXXXXX" is a common form).
// A held copy of a file's bytes, whole on disk, is renamed to ".<name>.stahl-held-XXXXXX"
// (".<name>.stahl-none-XXXXXX" for the mark that no file lay there): the cleaner leaves those,
// and the next run after a kill puts them back.
constexpr int Working_Prefix_Extra = 13; // "." before the name, ".stahl-save-" after it
static int _Tagged_Prefix(const char *path, const char *tag, char *directory,
                          size_t directory_size, char *prefix, size_t prefix_size) {
    const char *name = _File_Name(path);
    if (!*name || _Folder(directory, directory_size, path) != 0 ||
        snprintf(prefix, prefix_size, ".%s.stahl-%s-", name, tag) >= (int)prefix_size)
        return 1;
    return 0;
}

static int _Working_Prefix(const char *path, char *directory, size_t directory_size,
                           char *prefix, size_t prefix_size) {
    return _Tagged_Prefix(path, "save", directory, directory_size, prefix, prefix_size);
}

// The path of name in the folder directory ("<directory>/<name>", "." for none) into out
// (size bytes); false when it does not fit.
static bool _In_Folder(const char *directory, const char *name, char *out, size_t size) {
    const size_t length = strlen(directory);
    const char *separator = length > 0 && directory[length - 1] == OS_PATH_SEPARATOR ? "" : "/";
    const int n = snprintf(out, size, "%s%s%s", length ? directory : ".", separator, name);
    return n > 0 && (size_t)n < size;
}

// refuse_read_only: a target its owner made read-only is not to be replaced.
static FILE *_Begin(Safe_Save *save, const char *path, bool refuse_read_only) {
    if (!save)
        return nullptr;
    memset(save, 0, sizeof *save);
    save->hold = save->kept_hold = -1;
    if (!path || !*path || strlen(path) >= sizeof save->target) {
        save->error = ENAMETOOLONG;
        return nullptr;
    }
    strcpy(save->target, path); // named in a report also when the save cannot begin
    // Through its links: the file they lead to is the one replaced, in its own folder.
    char resolved[Safe_Save_Path_Max + 1];
    const int unresolved = OS_Resolve_Links(path, resolved, sizeof resolved);
    if (unresolved != 0) {
        save->error = unresolved;
        return nullptr;
    }
    // The links followed once more, folder by folder, to the folder then held: what is judged
    // from here on is what is written (a folder's link changed meanwhile leads nowhere else).
    const int opened = OS_Open_Name_Folder(path, 1, &save->folder, save->leaf, sizeof save->leaf);
    if (opened != 0) {
        save->error = opened;
        return nullptr;
    }
    // Named by the name saved, beside the file it leads to.
    const int refusal =
        _Refusal(path, resolved, save->folder, save->leaf, save->same_file, sizeof save->same_file);
    if (refusal != 0) {
        _Note_Refusal(save, refusal);
        _Release_Folder(save);
        return nullptr;
    }
    if (refuse_read_only && _Output_Linked_Elsewhere(path, save->folder))
        snprintf(save->linked_name, sizeof save->linked_name, "%s", path);
    strcpy(save->target, resolved);
    path = save->target;
    char directory[Safe_Save_Path_Max + 1];
    char prefix[Safe_Save_Path_Max + Working_Prefix_Extra + 1];
    if (_Working_Prefix(path, directory, sizeof directory, prefix, sizeof prefix) != 0 ||
        snprintf(prefix, sizeof prefix, ".%s.stahl-save-", save->leaf) >= (int)sizeof prefix) {
        save->error = EINVAL;
        _Release_Folder(save);
        return nullptr;
    }
    const int folder = save->folder;
    const char *leaf = save->leaf;
    OS_Write_Faults faults = {save_space, fault_count[SAFE_SAVE_WRITE],
                              &fault_seen[SAFE_SAVE_WRITE]};
    const bool hooked = faults.space >= 0 || faults.failing_write > 0;
    // Only a regular file is replaced: a device or FIFO is written into as it stands (it has
    // no bytes of its own to keep a copy of), anything else is refused.
    const int kind = OS_Path_Kind_At(folder, leaf);
    const bool device = kind == OS_KIND_CHARACTER_DEVICE || kind == OS_KIND_FIFO;
    if (kind == OS_KIND_OTHER || (device && !refuse_read_only)) {
        save->error = OS_NOT_REGULAR_FILE;
        _Release_Folder(save);
        return nullptr;
    }
    if (device) {
        errno = 0;
        save->file =
            OS_Open_Device_For_Writing_At(folder, leaf, hooked ? &faults : nullptr, &save->error);
        _Release_Folder(save); // nothing is made or renamed beside it
        if (!save->file) {
            _Fail(save, errno);
            return nullptr;
        }
        save->device = 1;
        return save->file;
    }
    // A file its owner made read-only is kept from being replaced, as it would be from
    // being written in place; a folder cannot be replaced at all. A copy kept beside a file
    // (refuse_read_only false) only reads the file it is named after.
    const int refused = OS_File_Replace_Error_At(folder, leaf);
    if (refused == EISDIR || (refuse_read_only && refused)) {
        save->error = refused;
        _Release_Folder(save);
        return nullptr;
    }
    unsigned mode;
    const bool existed = OS_File_Mode_At(folder, leaf, &mode) == 0;
    if (!existed)
        mode = OS_New_File_Mode();
    errno = 0;
    char working[sizeof save->working];
    save->file = OS_Create_Held_Unique_File_At(folder, prefix, mode, hooked ? &faults : nullptr,
                                               &save->error, working, sizeof working, &save->hold);
    save->making_failed = !save->file;
    if (save->file && !_In_Folder(directory, working, save->working, sizeof save->working)) {
        fclose(save->file);
        save->file = nullptr;
        OS_Remove_At(folder, working);
        OS_Release_Hold(save->hold);
        save->hold = -1;
        errno = ENAMETOOLONG;
    }
    if (!save->file) {
        _Fail(save, errno);
        save->working[0] = 0;
        _Release_Folder(save);
        return nullptr;
    }
    // Another user's file saved by the superuser stays that user's; where the process may not
    // give it, the new file is the process's own, as any file it writes.
    if (existed)
        OS_Give_Held_File_Owner_At(save->hold, folder, leaf, mode);
    // Its ACL and other extended attributes after the owner, which the ACL's entries name,
    // and after the permission bits, which the ACL's setting brings back to its own.
    if (existed)
        save->attribute_error = OS_Copy_Extended_Attributes_At(
            folder, leaf, path, save->hold, fault_count[SAFE_SAVE_ATTRIBUTE],
            &fault_seen[SAFE_SAVE_ATTRIBUTE], save->attribute, sizeof save->attribute);
    return save->file;
}

FILE *Begin_Safe_Save(Safe_Save *save, const char *path) {
    return _Begin(save, path, true);
}

// Checks, flushes and closes the stream; between the flush and the close the file is
// flushed to disk (sync) or its writing started. 0 when all succeeded, else the working
// file is removed.
static int _Close_Stream(Safe_Save *save, bool sync) {
    if (save->failed)
        _Fail(save, ECANCELED);
    if (ferror(save->file))
        _Fail(save, EIO); // the stream's first failed write is already in error
    if (save->error == 0) {
        errno = 0;
        if (_Injected(SAFE_SAVE_FLUSH))
            _Fail(save, EIO);
        else if (fflush(save->file) != 0)
            _Fail(save, save->error ? save->error : errno);
    }
    if (save->error == 0 && !save->device) { // a device has no file of ours to flush to disk
        if (!sync)
            OS_Start_Writeback_Held_File(save->hold);
        else if (_Injected(SAFE_SAVE_SYNC) || OS_Sync_Held_File(save->hold) != 0)
            _Fail(save, errno ? errno : EIO);
    }
    errno = 0;
    int closed = fclose(save->file);
    save->file = nullptr;
    if (_Injected(SAFE_SAVE_CLOSE) || closed != 0)
        _Fail(save, save->error ? save->error : errno);
    if (save->error != 0) {
        _Drop_Working_File(save);
        return 1;
    }
    return 0;
}

int Write_Out_Safe_Save(Safe_Save *save) {
    if (!save || !save->file)
        return 1;
    if (_Close_Stream(save, false) != 0)
        return 1;
    save->written = 1;
    return 0;
}

int Prepare_Safe_Save(Safe_Save *save) {
    if (!save)
        return 1;
    if (save->file) {
        if (_Close_Stream(save, true) != 0)
            return 1;
    } else if (save->written) {
        // Written out before: only the flush to disk is left.
        errno = 0;
        if (save->failed)
            _Fail(save, ECANCELED);
        else if (save->device)
            ; // written into as it stands
        else if (_Injected(SAFE_SAVE_SYNC) || OS_Sync_Held_File(save->hold) != 0)
            _Fail(save, errno ? errno : EIO);
        if (save->error != 0) {
            _Drop_Working_File(save);
            return 1;
        }
    } else {
        return 1;
    }
    save->written = 0;
    save->prepared = 1;
    return 0;
}

void Start_Safe_Save_Writeback(Safe_Save *save) {
    if (!save || !save->file || save->failed || save->error != 0 || ferror(save->file))
        return;
    // A failed write leaves the stream in error, which Prepare reports.
    if (fflush(save->file) == 0)
        OS_Start_Writeback_Held_File(save->hold);
}

int Rename_Safe_Save(Safe_Save *save) {
    if (!save || !save->prepared)
        return 1;
    if (save->device) {
        save->prepared = 0; // its bytes are in it already
        return 0;
    }
    errno = 0;
    if (_Injected(SAFE_SAVE_RENAME) ||
        OS_Rename_At(save->folder, _File_Name(save->working), save->leaf) != 0) {
        _Fail(save, errno);
        _Drop_Working_File(save);
        return 1;
    }
    save->working[0] = 0;
    save->prepared = 0;
    OS_Release_Hold(save->hold);
    save->hold = -1;
    _Note_Unkept_Attributes(save);
    _Note_Linked_Output(save);
    return 0;
}

int Check_Safe_Save_Target(Safe_Save *save) {
    if (!save || !save->prepared)
        return 1;
    if (save->device)
        return 0;
    int error = OS_File_Replace_Error_At(save->folder, save->leaf);
    if (error == 0)
        return 0;
    _Fail(save, error);
    _Drop_Working_File(save);
    return 1;
}

// The target's file given a second name in the held folder, held, into kept; 0, or the errno
// (kept empty then).
static int _Keep_Old(Safe_Save *save) {
    char directory[Safe_Save_Path_Max + 1];
    char prefix[Safe_Save_Path_Max + Working_Prefix_Extra + 1];
    char kept[sizeof save->kept];
    int error = EIO;
    save->kept[0] = 0;
    if (!_Injected(SAFE_SAVE_KEEP) &&
        _Working_Prefix(save->target, directory, sizeof directory, prefix, sizeof prefix) == 0 &&
        snprintf(prefix, sizeof prefix, ".%s.stahl-save-", save->leaf) < (int)sizeof prefix)
        error = OS_Link_Held_Unique_Name_At(save->folder, save->leaf, prefix, kept, sizeof kept,
                                            &save->kept_hold);
    if (error == 0 && !_In_Folder(directory, kept, save->kept, sizeof save->kept)) {
        OS_Remove_At(save->folder, kept);
        OS_Release_Hold(save->kept_hold);
        save->kept_hold = -1;
        save->kept[0] = 0;
        error = ENAMETOOLONG;
    }
    return error;
}

/*
 * The old file gets a second name (a hard link) before the new one takes its place, so that
 * the rename back restores it whole and atomically. A kill in between leaves that name
 * unheld, and the next run removes it like any working file.
 */
int Rename_Safe_Save_Keeping_Old(Safe_Save *save) {
    if (!save || !save->prepared)
        return 1;
    save->kept[0] = 0;
    save->kept_hold = -1;
    if (save->device) {
        // Nothing of a device is kept or put back: it stands as it stood.
        save->had_old = 1;
        save->prepared = 0;
        save->replaced = 1;
        return 0;
    }
    const int error = _Keep_Old(save);
    save->had_old = error != ENOENT; // a target that cannot be linked counts as there
    if (Rename_Safe_Save(save) != 0) {
        Drop_Safe_Save_Old(save);
        return 1;
    }
    save->replaced = 1;
    return 0;
}

int Remove_Safe_Save_Target_Keeping_Old(Safe_Save *save, const char *path) {
    if (!save)
        return 1;
    memset(save, 0, sizeof *save);
    save->hold = save->kept_hold = -1;
    if (!path || !*path || strlen(path) >= sizeof save->target) {
        save->error = ENAMETOOLONG;
        return 1;
    }
    strcpy(save->target, path);
    // What the links lead to is judged as a save through them would judge it, in the folder
    // held for it.
    char resolved[Safe_Save_Path_Max + 1], leaf[Safe_Save_Path_Max + 1];
    int folder = 0;
    int unresolved = OS_Resolve_Links(path, resolved, sizeof resolved);
    if (unresolved == 0)
        unresolved = OS_Open_Name_Folder(path, 1, &folder, leaf, sizeof leaf);
    if (unresolved != 0) {
        save->error = unresolved;
        return 1;
    }
    // Only a regular file is taken away: a device, FIFO or socket there is none of this
    // program's files and stays as it is, as a save into it would leave it.
    const int kind = OS_Path_Kind_At(folder, leaf);
    int refused = 0;
    if (kind == OS_KIND_NONE || kind == OS_KIND_REGULAR || kind == OS_KIND_DIRECTORY)
        refused = OS_File_Replace_Error_At(folder, leaf);
    if (refused)
        save->error = refused;
    if (refused || kind == OS_KIND_NONE || (kind != OS_KIND_REGULAR && kind != OS_KIND_DIRECTORY)) {
        OS_Close_Folder(folder);
        return refused ? 1 : 0;
    }
    // A link goes itself: the file it leads to may be any of the user's, in any folder. The
    // link is taken from the folder that holds it, held as the file's is.
    int link_folder = 0;
    char link_leaf[Safe_Save_Path_Max + 1];
    if (OS_Open_Name_Folder(path, 0, &link_folder, link_leaf, sizeof link_leaf) == 0 &&
        OS_Read_Link_Text_At(link_folder, link_leaf, save->link_text, sizeof save->link_text) ==
            0) {
        OS_Close_Folder(folder);
        save->folder = link_folder;
        snprintf(save->leaf, sizeof save->leaf, "%s", link_leaf);
        errno = 0;
        if (_Injected(SAFE_SAVE_RENAME) || OS_Remove_At(link_folder, link_leaf) != 0) {
            _Fail(save, errno);
            save->link_text[0] = 0;
            _Release_Folder(save);
            return 1;
        }
        save->had_old = 1;
        save->replaced = 1;
        return 0;
    }
    OS_Close_Folder(link_folder);
    save->link_text[0] = 0;
    strcpy(save->target, resolved);
    save->folder = folder;
    snprintf(save->leaf, sizeof save->leaf, "%s", leaf);
    _Keep_Old(save);
    errno = 0;
    if (_Injected(SAFE_SAVE_RENAME) || OS_Remove_At(folder, leaf) != 0) {
        _Fail(save, errno);
        save->replaced = 1;
        Drop_Safe_Save_Old(save);
        return 1;
    }
    save->had_old = 1;
    save->replaced = 1;
    return 0;
}

static bool _Copy_Name(const char *path, const char *tag, int k, char *name, size_t size);

// A link taken away is made anew at its name; where something took the name meanwhile, at
// the first free "<target>.old", "<target>.old-2", ... (named in old_file).
static int _Restore_Link(Safe_Save *save) {
    int failed = 1;
    if (!_Injected(SAFE_SAVE_KEEP))
        failed = OS_Make_Link_At(save->link_text, save->folder, save->leaf) != 0;
    save->old_file[0] = 0;
    char name[sizeof save->old_file];
    for (int k = 1; failed && k <= 99 && _Copy_Name(save->target, "old", k, name, sizeof name);
         k++) {
        const int error = OS_Make_Link_At(save->link_text, save->folder, _File_Name(name));
        if (error == 0)
            memcpy(save->old_file, name, sizeof name);
        if (error != EEXIST)
            break;
    }
    Drop_Safe_Save_Old(save);
    return failed;
}

/*
 * An old file that cannot be put back is the only whole copy of it: it is never removed, but
 * moved off its working name (which the next run's cleaner would take) to the first free
 * "<target>.old", "<target>.old-2", ...
 */
int Restore_Safe_Save(Safe_Save *save) {
    if (!save || !save->replaced)
        return 1;
    if (save->device) {
        Drop_Safe_Save_Old(save); // the device stands as it stood
        return 0;
    }
    if (save->link_text[0])
        return _Restore_Link(save);
    int failed = 1;
    if (!_Injected(SAFE_SAVE_KEEP)) {
        if (save->kept[0])
            failed = OS_Rename_At(save->folder, _File_Name(save->kept), save->leaf) != 0;
        else if (!save->had_old)
            failed = OS_Remove_At(save->folder, save->leaf) != 0;
    }
    if (!failed) {
        save->kept[0] = 0; // back under its own name
        Drop_Safe_Save_Old(save);
        return 0;
    }
    if (save->kept[0]) {
        char name[sizeof save->kept];
        for (int k = 1; k <= 99 && _Copy_Name(save->target, "old", k, name, sizeof name); k++) {
            errno = 0;
            if (OS_Rename_No_Replace_At(save->folder, _File_Name(save->kept), _File_Name(name)) ==
                0) {
                memcpy(save->kept, name, sizeof name);
                break;
            }
            if (errno != EEXIST)
                break;
        }
    }
    memcpy(save->old_file, save->kept, sizeof save->kept);
    save->kept[0] = 0; // no longer the save's to remove
    Drop_Safe_Save_Old(save);
    return 1;
}

void Drop_Safe_Save_Old(Safe_Save *save) {
    if (!save)
        return;
    if (!save->replaced && !save->kept[0]) {
        _Release_Folder_When_Done(save);
        return; // nothing kept (its lock field may not be set)
    }
    if (save->kept[0])
        _Remove_Name(save, save->kept);
    save->kept[0] = 0;
    save->link_text[0] = 0;
    OS_Release_Hold(save->kept_hold);
    save->kept_hold = -1;
    save->replaced = 0;
    _Release_Folder_When_Done(save);
}

int Sync_Safe_Save_Folder(Safe_Save *save) {
    char directory[Safe_Save_Path_Max + 1];
    if (!save || _Folder(directory, sizeof directory, save->target) != 0)
        return EINVAL;
    if (save->device)
        return 0; // no name of its folder changed
    errno = 0;
    // The new name on disk too; the file is whole either way. The folder renamed in where it
    // is still held; else (its old file dropped already) by its name, which only flushes.
    const bool failed =
        _Injected(SAFE_SAVE_FOLDER_SYNC) ||
        (save->folder > 0 ? OS_Sync_Folder(save->folder) : OS_Sync_Directory(directory)) != 0;
    const int error = failed ? errno ? errno : EIO : 0;
    _Release_Folder_When_Done(save);
    return error;
}

int Commit_Safe_Save(Safe_Save *save) {
    if (Rename_Safe_Save(save) != 0)
        return 1;
    save->folder_error = Sync_Safe_Save_Folder(save);
    return 0;
}

int Finish_Safe_Save(Safe_Save *save) {
    if (Prepare_Safe_Save(save) != 0)
        return 1;
    return Commit_Safe_Save(save);
}

void Cancel_Safe_Save(Safe_Save *save) {
    if (!save)
        return;
    if (save->file) {
        fclose(save->file);
        save->file = nullptr;
    } else if (!save->prepared && !save->written) {
        _Release_Folder_When_Done(save);
        return; // nothing begun, or already finished
    }
    _Drop_Working_File(save);
}

const char *Safe_Save_Reason(const Safe_Save *save) {
    if (!save || save->error == 0)
        return "";
    if (save->error == ENXIO && OS_Path_Kind(save->target) == OS_KIND_FIFO)
        return "a FIFO that no process reads"; // the system's text speaks of a device
    if (save->error == EPIPE)
        return "the process reading it closed it before the end"; // not "Broken pipe"
    if ((save->error == OS_SAME_FILE || save->error == OS_OTHER_KIND) && save->same_reason[0])
        return save->same_reason;
    return OS_Read_Error_Text(save->error); // "not a regular file" for a socket, say
}

void Safe_Save_German_Reason(const Safe_Save *save, char *out, size_t size) {
    if (!out || size == 0)
        return;
    if (!save || save->error == 0)
        out[0] = '\0';
    else if (save->error == OS_SAME_FILE && save->same_file[0])
        snprintf(out, size, "dieselbe Datei wie %s", save->same_file);
    else if (save->error == OS_OTHER_KIND && save->same_file[0])
        snprintf(out, size, "ein Verweis auf %s, eine Datei anderer Art", save->same_file);
    else
        snprintf(out, size, "%s", OS_German_Error_Text(save->error));
}

int Remove_Stale_Safe_Saves(const char *path) {
    char resolved[Safe_Save_Path_Max + 1];
    if (!path || !*path || OS_Resolve_Links(path, resolved, sizeof resolved) != 0)
        return 0;
    path = resolved;
    // A save into a device or FIFO makes no working file, nor is its folder searched.
    const int kind = OS_Path_Kind(path);
    if (kind == OS_KIND_CHARACTER_DEVICE || kind == OS_KIND_FIFO || kind == OS_KIND_OTHER)
        return 0;
    char directory[Safe_Save_Path_Max + 1];
    char prefix[Safe_Save_Path_Max + Working_Prefix_Extra + 1];
    if (_Working_Prefix(path, directory, sizeof directory, prefix, sizeof prefix) != 0)
        return 0;
    return OS_Remove_Unheld_Unique_Files(directory, prefix);
}

// ---- A copy kept beside a file --------------------------------------------------------------

enum { Copy_Block = 1 << 16, Kept_Copies_Max = 99 };

// 1 when both files hold the same bytes, 0 when they differ, -1 when one cannot be read (the
// streams are closed).
static int _Same_Bytes_Of(FILE *fa, FILE *fb) {
    int same = fa && fb ? 1 : -1;
    std::unique_ptr<char[]> ba(new char[Copy_Block]), bb(new char[Copy_Block]);
    while (same == 1) {
        size_t na = fread(ba.get(), 1, Copy_Block, fa);
        size_t nb = fread(bb.get(), 1, Copy_Block, fb);
        if (ferror(fa) || ferror(fb))
            same = -1;
        else if (na != nb || memcmp(ba.get(), bb.get(), na) != 0)
            same = 0;
        else if (na == 0)
            break;
    }
    if (fa)
        fclose(fa);
    if (fb)
        fclose(fb);
    return same;
}

static int _Same_Bytes(const char *a, const char *b) {
    FILE *fa = OS_Open_Regular_File(a);
    return _Same_Bytes_Of(fa, fa ? OS_Open_Regular_File(b) : nullptr);
}

// The same for two names of one held folder.
static int _Same_Bytes_At(int folder, const char *a, const char *b) {
    FILE *fa = OS_Open_Regular_File_At(folder, a);
    return _Same_Bytes_Of(fa, fa ? OS_Open_Regular_File_At(folder, b) : nullptr);
}

// The copy's name of number k (from 1) into name; false when it would not fit.
static bool _Copy_Name(const char *path, const char *tag, int k, char *name, size_t size) {
    int n = k == 1 ? snprintf(name, size, "%s.%s", path, tag)
                   : snprintf(name, size, "%s.%s-%d", path, tag, k);
    return n > 0 && (size_t)n < size;
}

// The bytes of the save's target, read in its held folder, into the save's stream; the
// reader's errno, or 0 (nothing there: ENOENT).
static int _Copy_Into(Safe_Save *save) {
    errno = 0;
    FILE *from = OS_Open_Regular_File_At(save->folder, save->leaf);
    if (!from)
        return errno ? errno : EIO;
    std::unique_ptr<char[]> block(new char[Copy_Block]);
    int error = 0;
    for (;;) {
        errno = 0;
        size_t n = fread(block.get(), 1, Copy_Block, from);
        if (n < Copy_Block && ferror(from)) {
            error = errno ? errno : EIO; // a folder in the file's place: EISDIR
            break;
        }
        if (n > 0 && fwrite(block.get(), 1, n, save->file) != n)
            break; // the save reports its own failure
        if (n < Copy_Block)
            break;
    }
    fclose(from);
    return error;
}

int Keep_File_Copy(const char *path, const char *tag, char *kept, size_t size, int *error) {
    int reason = EINVAL;
    if (kept && size > 0)
        kept[0] = 0;
    if (path && *path && tag && *tag && kept && size > 0) {
        Safe_Save save;
        // Written beside the file with its permission bits; the file itself is only read.
        if (_Begin(&save, path, false)) {
            reason = _Copy_Into(&save);
            if (reason != 0)
                save.failed = 1;
            if (Prepare_Safe_Save(&save) != 0) {
                if (reason == 0)
                    reason = save.error;
            } else {
                reason = EEXIST;
                // Beside the file a link leads to, in the working file's folder.
                for (int k = 1; k <= Kept_Copies_Max && reason == EEXIST; k++) {
                    if (!_Copy_Name(save.target, tag, k, kept, size)) {
                        reason = ENAMETOOLONG;
                        break;
                    }
                    errno = 0;
                    if (OS_Rename_No_Replace_At(save.folder, _File_Name(save.working),
                                                _File_Name(kept)) == 0) {
                        reason = 0;
                        save.working[0] = 0;
                        Sync_Safe_Save_Folder(&save);
                    } else if (errno == EEXIST) {
                        // The same bytes kept before (the file opened again) are that copy.
                        if (_Same_Bytes_At(save.folder, save.leaf, _File_Name(kept)) == 1)
                            reason = 0;
                    } else {
                        reason = errno ? errno : EIO;
                    }
                }
                _Drop_Working_File(&save); // what no name took
            }
        } else {
            reason = save.error ? save.error : EIO;
        }
    }
    if (reason != 0 && kept && size > 0)
        kept[0] = 0;
    if (error)
        *error = reason;
    return reason != 0;
}

// A prepared working file under the name of a held copy ("held") or mark ("none"), keeping
// its unique part; 0 when renamed.
static int _Take_Held_Name(Safe_Save *save, const char *tag) {
    char directory[Safe_Save_Path_Max + 1];
    char prefix[Safe_Save_Path_Max + Working_Prefix_Extra + 1];
    char name[sizeof save->working];
    const size_t length = strlen(save->working);
    if (length < 6 ||
        _Tagged_Prefix(save->target, tag, directory, sizeof directory, prefix, sizeof prefix) != 0 ||
        snprintf(name, sizeof name, "%s%s%s%s", directory,
                 directory[strlen(directory) - 1] == OS_PATH_SEPARATOR ? "" : "/", prefix,
                 save->working + length - 6) >= (int)sizeof name) {
        _Fail(save, ENAMETOOLONG);
        return 1;
    }
    errno = 0;
    if (OS_Rename_No_Replace_At(save->folder, _File_Name(save->working), _File_Name(name)) != 0) {
        _Fail(save, errno);
        return 1;
    }
    memcpy(save->working, name, sizeof name);
    return 0;
}

// The bytes of path held under the tag of a copy, or an empty mark under the tag of no file.
// A held copy or mark written whole: flushed, then put under its held name (only now the
// name the next run takes up after a kill) and its folder synced.
static int _Finish_Hold(Safe_Save *save, const char *tag) {
    if (Prepare_Safe_Save(save) != 0)
        return 1;
    if (_Take_Held_Name(save, tag) != 0) {
        const int error = save->error;
        Cancel_Safe_Save(save);
        save->error = error;
        return 1;
    }
    Sync_Safe_Save_Folder(save);
    return 0;
}

static int _Hold_Bytes(Safe_Save *save, const char *path, int *existed, const char *copy_tag,
                       const char *mark_tag) {
    if (existed)
        *existed = 0;
    if (!save || !existed || !path || !*path)
        return 1;
    // Probed as every file read is: a FIFO in the file's place is refused, never waited on.
    errno = 0;
    FILE *probe = OS_Open_Regular_File(path);
    const int probed = probe ? 0 : errno ? errno : EIO;
    if (probe)
        fclose(probe);
    if (probed != 0 && probed != ENOENT) {
        memset(save, 0, sizeof *save);
        save->hold = save->kept_hold = -1;
        snprintf(save->target, sizeof save->target, "%s", path);
        save->error = probed;
        return 1;
    }
    const bool none = probed == ENOENT;
    // Written beside the file with its permission bits; the file itself is only read. Where
    // no file lies, an empty mark says so.
    if (!_Begin(save, path, false)) {
        if (save->error == 0)
            save->error = EIO;
        return 1;
    }
    if (!none) {
        int reason = _Copy_Into(save);
        if (reason != 0) {
            save->failed = 1;
            _Fail(save, reason);
        }
    }
    if (_Finish_Hold(save, none ? mark_tag : copy_tag) != 0)
        return 1;
    *existed = !none;
    return 0;
}

int Hold_File_Bytes(Safe_Save *save, const char *path, int *existed) {
    return _Hold_Bytes(save, path, existed, "held", "none");
}

int Hold_Owner_Bytes(Safe_Save *save, const char *owner, int *existed) {
    return _Hold_Bytes(save, owner, existed, "owner", "noowner");
}

// Whether path is as the held copy (copy) or mark of no file (not copy) under name has it.
static bool _As_Held(const char *name, bool copy, const char *path) {
    return copy ? _Same_Bytes(name, path) == 1 : OS_Path_Exists(path) == 0;
}

// The same for the held name and the file's leaf in one held folder.
static bool _As_Held_At(int folder, const char *name, bool copy, const char *leaf) {
    return copy ? _Same_Bytes_At(folder, name, leaf) == 1
                : OS_Path_Kind_At(folder, leaf) == OS_KIND_NONE;
}

int Held_Bytes_Are_Current(const Safe_Save *save, int existed, const char *path) {
    if (!save || !save->prepared || !save->working[0] || !path || !*path)
        return 0;
    // The file the save holds the bytes of, in the folder it holds; path only names it.
    if (save->folder > 0)
        return _As_Held_At(save->folder, _File_Name(save->working), existed != 0, save->leaf);
    return _As_Held(save->working, existed != 0, path);
}

namespace {
// The copy or the mark of a file that a killed run held, taken up by this run.
struct Held_Record {
    char name[Safe_Save_Path_Max + 24];
    int hold;
    bool copy; // the file's bytes; else the mark that no file lay there
};
} // namespace

// Only a file that holds what this program writes under such a name is one of its copies or
// marks: a mark is empty, a copy begins with head (null: any bytes). A file of the user's
// under such a name is judged by itself, whatever lies beside it, and stays as it lies.
static OS_Unique_File_Content _Copy_Content(const char *head) {
    return {head, 0};
}
static const OS_Unique_File_Content Mark_Content = {nullptr, 1};

// The oldest of the copies (copy_tag, beginning with head; none looked for without a tag) and
// marks (mark_tag) of path that no running process holds, held; false when there is none (or
// path cannot have one). Of several (a put-back that failed before, a second killed session),
// the oldest holds the state before any of them.
static bool _Take_Up_Oldest(const char *path, const char *copy_tag, const char *mark_tag,
                            const char *head, Held_Record *record) {
    char directory[Safe_Save_Path_Max + 1];
    char copy_prefix[Safe_Save_Path_Max + Working_Prefix_Extra + 4];
    char mark_prefix[sizeof copy_prefix];
    if (!path || !*path || strlen(path) > Safe_Save_Path_Max ||
        (copy_tag && _Tagged_Prefix(path, copy_tag, directory, sizeof directory, copy_prefix,
                                    sizeof copy_prefix) != 0) ||
        _Tagged_Prefix(path, mark_tag, directory, sizeof directory, mark_prefix,
                       sizeof mark_prefix) != 0)
        return false;
    char mark[sizeof record->name];
    int mark_hold = -1;
    long long copy_time = 0, mark_time = 0;
    const OS_Unique_File_Content copy_content = _Copy_Content(head);
    bool have_copy = copy_tag && OS_Hold_Oldest_Unheld_Unique_File(
                                     directory, copy_prefix, record->name, sizeof record->name,
                                     &record->hold, &copy_time, &copy_content) == 0;
    bool have_mark = OS_Hold_Oldest_Unheld_Unique_File(directory, mark_prefix, mark, sizeof mark,
                                                       &mark_hold, &mark_time, &Mark_Content) == 0;
    if (have_copy && have_mark) {
        if (mark_time < copy_time) {
            OS_Release_Hold(record->hold);
            have_copy = false;
        } else {
            OS_Release_Hold(mark_hold);
            have_mark = false;
        }
    }
    if (have_mark) {
        memcpy(record->name, mark, sizeof mark);
        record->hold = mark_hold;
    }
    record->copy = have_copy;
    return have_copy || have_mark;
}

// The unheld copies (copy_tag, beginning with head; none without a tag) and marks (mark_tag)
// of path removed; files of those names that hold anything else stay.
static void _Remove_Unheld(const char *path, const char *copy_tag, const char *mark_tag,
                           const char *head) {
    char directory[Safe_Save_Path_Max + 1];
    char prefix[Safe_Save_Path_Max + Working_Prefix_Extra + 4];
    if (!path || !*path || strlen(path) > Safe_Save_Path_Max)
        return;
    const OS_Unique_File_Content copy_content = _Copy_Content(head);
    if (copy_tag &&
        _Tagged_Prefix(path, copy_tag, directory, sizeof directory, prefix, sizeof prefix) == 0)
        OS_Remove_Unheld_Unique_Files(directory, prefix, &copy_content);
    if (_Tagged_Prefix(path, mark_tag, directory, sizeof directory, prefix, sizeof prefix) == 0)
        OS_Remove_Unheld_Unique_Files(directory, prefix, &Mark_Content);
}

// The name path leads to through its links into out (size bytes); path itself where it
// cannot be followed.
static const char *_Resolved(const char *path, char *out, size_t size) {
    return path && OS_Resolve_Links(path, out, size) == 0 ? out : path;
}

// Whether the owner's bytes are still those a killed run held with its copies (by its record
// no running process holds, the oldest), differ from them, or no record of them is there.
enum Owner_State { OWNER_AS_HELD, OWNER_CHANGED, OWNER_UNRECORDED };
static Owner_State _Owner_State(const char *owner) {
    Held_Record record;
    if (!_Take_Up_Oldest(owner, "owner", "noowner", nullptr, &record))
        return OWNER_UNRECORDED;
    const bool same = _As_Held(record.name, record.copy, owner);
    OS_Release_Hold(record.hold);
    return same ? OWNER_AS_HELD : OWNER_CHANGED;
}

int Put_Back_Held_File(const char *path, const char *head, const char *owner, int *error) {
    if (error)
        *error = 0;
    char resolved_path[Safe_Save_Path_Max + 1], resolved_owner[Safe_Save_Path_Max + 1];
    path = _Resolved(path, resolved_path, sizeof resolved_path);
    owner = _Resolved(owner, resolved_owner, sizeof resolved_owner);
    Held_Record held;
    if (!_Take_Up_Oldest(path, "held", "none", head, &held))
        return 0;
    // Without any record of the owner nothing shows that a killed run held them: they are
    // the caller's to judge (Drop_Held_File), left as they lie.
    const Owner_State state = owner ? _Owner_State(owner) : OWNER_AS_HELD;
    if (state == OWNER_UNRECORDED) {
        OS_Release_Hold(held.hold);
        return 3;
    }
    // Judged and put back in one folder, held: the one the name leads to, where the copy must
    // lie (a folder's link changed since it was found leads nothing elsewhere; the copy then
    // stays for the next run).
    int folder = 0;
    char leaf[Safe_Save_Path_Max + 1];
    const char *held_leaf = _File_Name(held.name);
    const int opened = OS_Open_Name_Folder(path, 1, &folder, leaf, sizeof leaf);
    struct stat copy, named;
    if (opened != 0 || fstat(held.hold, &copy) != 0 ||
        fstatat(folder, held_leaf, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        copy.st_dev != named.st_dev || copy.st_ino != named.st_ino) {
        OS_Close_Folder(folder);
        OS_Release_Hold(held.hold);
        if (error)
            *error = opened ? opened : ESTALE;
        return -1;
    }
    int changed = 0, failed = 0, reason = 0;
    // Copies of the files of another state of the owner than it holds now (saved after they
    // were held): the files beside it are the later ones.
    const bool stale = state == OWNER_CHANGED;
    // Gone with them: path as the killed run left it, unless that is as they held it.
    bool left = false;
    errno = 0;
    if (stale) {
        left = !_As_Held_At(folder, held_leaf, held.copy, leaf);
        errno = 0;
        OS_Remove_At(folder, held_leaf);
    } else if (held.copy) {
        changed = _Same_Bytes_At(folder, held_leaf, leaf) != 1;
        if (changed) {
            failed = OS_Rename_At(folder, held_leaf, leaf) != 0;
            reason = errno;
        } else {
            OS_Remove_At(folder, held_leaf);
        }
    } else {
        changed = OS_Path_Kind_At(folder, leaf) != OS_KIND_NONE;
        failed = changed && OS_Remove_At(folder, leaf) != 0;
        reason = errno;
        if (!failed)
            OS_Remove_At(folder, held_leaf);
    }
    OS_Release_Hold(held.hold);
    if (failed) {
        OS_Close_Folder(folder);
        if (error)
            *error = reason ? reason : EIO;
        return -1;
    }
    _Remove_Unheld(path, "held", "none", head);
    OS_Sync_Folder(folder);
    OS_Close_Folder(folder);
    return changed ? 1 : left ? 2 : 0;
}

int Drop_Held_File(const char *path, const char *head) {
    char resolved[Safe_Save_Path_Max + 1];
    path = _Resolved(path, resolved, sizeof resolved);
    Held_Record held;
    if (!_Take_Up_Oldest(path, "held", "none", head, &held))
        return 0;
    const bool left = !_As_Held(held.name, held.copy, path);
    OS_Release_Hold(held.hold);
    _Remove_Unheld(path, "held", "none", head);
    char directory[Safe_Save_Path_Max + 1];
    if (_Folder(directory, sizeof directory, path) == 0)
        OS_Sync_Directory(directory);
    return left ? 1 : 0;
}

static int _Find_Oldest(const char *path, const char *copy_tag, const char *mark_tag,
                        const char *head, char *name, size_t size) {
    char resolved[Safe_Save_Path_Max + 1];
    path = _Resolved(path, resolved, sizeof resolved);
    Held_Record held;
    if (!name || size == 0 || !_Take_Up_Oldest(path, copy_tag, mark_tag, head, &held))
        return 0;
    OS_Release_Hold(held.hold);
    snprintf(name, size, "%s", held.name);
    return held.copy ? 1 : 2;
}

int Find_Held_File(const char *path, const char *head, char *name, size_t size) {
    return _Find_Oldest(path, "held", "none", head, name, size);
}

int Find_Owner_Record(const char *owner, char *name, size_t size) {
    return _Find_Oldest(owner, "owner", "noowner", nullptr, name, size);
}

int Hold_Mark(Safe_Save *save, const char *path, const char *tag) {
    if (!save || !path || !*path || !tag || !*tag)
        return 1;
    if (!_Begin(save, path, false)) {
        if (save->error == 0)
            save->error = EIO;
        return 1;
    }
    return _Finish_Hold(save, tag);
}

int Take_Up_Held_Marks(const char *path, const char *tag) {
    char resolved[Safe_Save_Path_Max + 1];
    path = _Resolved(path, resolved, sizeof resolved);
    Held_Record record;
    if (!tag || !*tag || !_Take_Up_Oldest(path, nullptr, tag, nullptr, &record))
        return 0;
    OS_Release_Hold(record.hold);
    _Remove_Unheld(path, nullptr, tag, nullptr);
    return 1;
}

void Remove_Owner_Bytes(const char *owner) {
    char resolved[Safe_Save_Path_Max + 1];
    _Remove_Unheld(_Resolved(owner, resolved, sizeof resolved), "owner", "noowner", nullptr);
}
