// Safe save.
//
// The working file is made with a unique name (never a fixed "<name>.tmp", which two
// savers would share and which an existing link there would redirect) in the target's
// folder, so that the rename that puts it in place stays within one file system and
// is atomic: a reader, or a second saver, sees the old file or a whole new one.
#include "base/safe_save.h"

#include <cstring>

#include "platform/files.h"

// The test hook's limit; -1: none.
static long save_space = -1;

void Set_Safe_Save_Space(long bytes) {
    save_space = bytes < 0 ? -1 : bytes;
}

void Reset_Safe_Save(void) {
    save_space = -1;
}

// The working file is hidden: ".<name>.XXXXXX" beside the target.
FILE *Begin_Safe_Save(Safe_Save *save, const char *path) {
    if (!save)
        return nullptr;
    memset(save, 0, sizeof *save);
    if (!path || !*path || strlen(path) >= sizeof save->target)
        return nullptr;
    const char *name = Path_File_Name(path);
    if (!*name)
        return nullptr;
    char directory[Component_Path_Max + 1];
    char prefix[Component_Path_Max + 3];
    if (Path_Directory(directory, sizeof directory, path) != 0 ||
        snprintf(prefix, sizeof prefix, ".%s.", name) >= (int)sizeof prefix)
        return nullptr;
    unsigned mode;
    if (OS_File_Mode(path, &mode) != 0)
        mode = OS_New_File_Mode();
    save->file = OS_Create_Unique_File(directory, prefix, mode, save_space, save->working,
                                       sizeof save->working);
    if (!save->file)
        return nullptr;
    strcpy(save->target, path);
    return save->file;
}

int Finish_Safe_Save(Safe_Save *save) {
    if (!save || !save->file)
        return 1;
    bool failed = save->failed != 0 || ferror(save->file) != 0;
    if (!failed && OS_Sync_File(save->file) != 0)
        failed = true;
    if (fclose(save->file) != 0)
        failed = true;
    save->file = nullptr;
    if (!failed && rename(save->working, save->target) != 0)
        failed = true;
    if (failed) {
        remove(save->working);
        return 1;
    }
    char directory[Component_Path_Max + 1];
    if (Path_Directory(directory, sizeof directory, save->target) == 0)
        OS_Sync_Directory(directory); // the new name on disk too; the file is whole either way
    return 0;
}

int Finish_Closed_Safe_Save(Safe_Save *save, int failed) {
    if (!save || !save->working[0] || !save->target[0])
        return 1;
    save->file = nullptr;
    if (!failed && rename(save->working, save->target) != 0)
        failed = 1;
    if (failed) {
        remove(save->working);
        save->working[0] = 0;
        return 1;
    }
    save->working[0] = 0;
    return 0;
}

void Cancel_Safe_Save(Safe_Save *save) {
    if (!save || !save->file)
        return;
    fclose(save->file);
    save->file = nullptr;
    remove(save->working);
}
