// Safe save: every file the program rewrites (input file, national-annex sets, text
// files changed in place) is written into a new file of a unique name in the target's
// folder and takes the target's place by rename only when every write, the flush to
// disk and the close succeeded. On any failure the old file stays as it was; a saved
// file keeps the old file's permission bits (a new one gets those of any new file).
#pragma once
#include <cstdio>

#include "base/component_files.h"

struct Safe_Save {
    FILE *file;                            // write into it between Begin and Finish
    int failed;                            // set by the caller to give the save up
    char target[Component_Path_Max + 1];   // the file to replace
    char working[Component_Path_Max + 17]; // the new file beside it
};

// Opens the working file beside path; the stream to write into, or nullptr when none can
// be made (nothing has changed then, and nothing needs finishing).
FILE *Begin_Safe_Save(Safe_Save *save, const char *path);
// Checks every write, flushes the file to disk, closes it and renames it over the target;
// 0 when the target was replaced, non-zero otherwise (the working file removed, the target
// untouched). Also gives up a save whose failed flag the caller set.
int Finish_Safe_Save(Safe_Save *save);
// For a working file that its writer closed itself (a plot file closes its stream): renames
// it over the target unless failed; 0 when replaced, else the working file is removed.
int Finish_Closed_Safe_Save(Safe_Save *save, int failed);
// Gives the save up: closes and removes the working file; the target stays as it was.
void Cancel_Safe_Save(Safe_Save *save);

// Test hook: the writes of every later save fail, as on a full disk, once bytes bytes are
// written into its working file; -1 (the start value) for no limit.
void Set_Safe_Save_Space(long bytes);
// Test support: no space limit, as at program start.
void Reset_Safe_Save(void);
