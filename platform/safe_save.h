// Safe save: every file the program rewrites (input file, output list, sketch file,
// national-annex sets, text files changed in place) is written into a new file of a unique
// name in the target's folder and takes the target's place by rename only when every
// write, the flush, the flush to disk and the close succeeded. On any failure the old file
// stays as it was; a saved file keeps the old file's permission bits, and its owner and group
// as far as the process may give them (a new one gets those of any new file). A target that is
// read-only is not replaced.
//
// Only a regular file is ever replaced. A save through a symbolic link replaces the file the
// link leads to, beside it in its folder, and the link stays (target then names that file);
// a link in a folder that every user may write into is followed only where the kernel's rule
// for protected links would follow it (OS_Resolve_Links), at every link of the walk. A save
// whose file is another of the run's files (Set_Safe_Save_Run_Files) is refused, and so is a
// save of an output of the run through a link to a file of another kind. The new file carries
// the old one's extended attributes (its ACL among them), as far as they can be set.
// A character device or a FIFO at the name is written into as it stands, as a copy would
// write into it (a FIFO that no process reads is refused at once, never waited on): nothing
// is renamed over it and nothing of it is kept. A socket or a block device is refused.
#pragma once
#include <cstdio>

// Longest path of a file saved, without the terminator.
enum { Safe_Save_Path_Max = 260 };

struct Safe_Save {
    FILE *file;                            // write into it between Begin and Prepare
    int failed;                            // set by the caller to give the save up
    int error;                             // errno of the step that failed; 0 while none
    int hold;                              // the working file's lock (Begin sets it)
    int written;                           // written whole and closed, not yet flushed to disk
    int prepared;                          // written whole, on disk and closed, not yet renamed
    char target[Safe_Save_Path_Max + 1];   // the file to replace (also after a failed Begin)
    char working[Safe_Save_Path_Max + 24]; // the new file beside it
    // Renamed in place by Rename_Safe_Save_Keeping_Old, its old file kept for a putting back:
    int replaced;                       // in place, not yet restored or dropped
    int had_old;                        // something stood in the target's place before
    int kept_hold;                      // the kept old file's lock
    char kept[Safe_Save_Path_Max + 24]; // the old file's working name; "" when it was not kept
    // After a failed Restore_Safe_Save: where the old file stays ("" when there was none).
    char old_file[Safe_Save_Path_Max + 24];
    // After Commit_Safe_Save or Finish_Safe_Save put the file in place: the errno of the flush
    // to disk of its folder's names, 0 when they were written (a crash may otherwise still
    // bring the old file back).
    int folder_error;
    // The target is a character device or FIFO written into through file (no working file).
    int device;
    // Taken away by Remove_Safe_Save_Target_Keeping_Old: the text of the symbolic link that
    // stood at target, made anew by Restore_Safe_Save; "" when it was no link.
    char link_text[Safe_Save_Path_Max + 1];
    // Refused with OS_SAME_FILE: the run's file that target leads to; with OS_OTHER_KIND: the
    // file of another kind a link at target leads to ("" otherwise); and the reason that names
    // it.
    char same_file[Safe_Save_Path_Max + 1];
    char same_reason[Safe_Save_Path_Max + 48];
    // The errno of the first extended attribute of the old file that the new file could not
    // be given (read or set), and its name; 0 and "" when it has them all. The errno with ""
    // where the old file's attributes could not be listed: none of them is kept.
    int attribute_error;
    char attribute[64];
    // The folder the file replaced stands in, held open from Begin (links followed and judged
    // once) to the save's end, and the file's name in it: every later step acts in that
    // folder. 0 when none is held (before Begin, after the end, a device).
    int folder;
    char leaf[Safe_Save_Path_Max + 1];
    // Begin could not make the working file in the target's folder: error is the folder's
    // (no permission to write it, a read-only file system, a full disk), not the file's.
    int making_failed;
    // The run's output whose name is a symbolic link into a file outside the name's folder
    // (Begin), said once the file is in place (Take_Safe_Save_Linked_Outputs); "" otherwise.
    char linked_name[Safe_Save_Path_Max + 1];
};

// Opens the working file ".<name>.stahl-save-XXXXXX" beside path, held against the cleaner
// of other runs; the stream to write into, or nullptr when none can be made or the target is
// read-only (nothing has changed then, nothing needs finishing, and error says why).
FILE *Begin_Safe_Save(Safe_Save *save, const char *path);
// Checks every write, flushes the file to disk, closes it and renames it over the target;
// 0 when the target was replaced, non-zero otherwise (the working file removed, the target
// untouched). Also gives up a save whose failed flag the caller set.
int Finish_Safe_Save(Safe_Save *save);
// The two halves of Finish_Safe_Save, for files that are to take their places together:
// Prepare checks, flushes, syncs and closes (0 when the working file is whole on disk; else
// it is removed), Commit renames a prepared file over its target (0 when replaced; else it
// is removed).
int Prepare_Safe_Save(Safe_Save *save);
int Commit_Safe_Save(Safe_Save *save);
// Flushes the stream and has the system start writing the working file to disk without
// waiting for it, so that the flushes to disk of files that take their places together wait
// for their writing once. A failure shows at Prepare.
void Start_Safe_Save_Writeback(Safe_Save *save);
// The first half of Prepare for a file finished long before it takes its place: checks,
// flushes and closes the stream and starts the writing to disk (0 when the working file is
// whole; else it is removed); Prepare later only waits for the writing. The record may then
// be moved: the stream no longer refers to it.
int Write_Out_Safe_Save(Safe_Save *save);
// Commit_Safe_Save in two halves, for files put in place together: Rename puts a prepared
// file in place (0 when replaced; else it is removed), Sync_Safe_Save_Folder writes the
// names of its target's folder to disk, once after the last rename into that folder (0 when
// written, else the errno: the file is in place, but its new name may not survive a crash).
int Rename_Safe_Save(Safe_Save *save);
int Sync_Safe_Save_Folder(Safe_Save *save);
// For files put in place together, before the first of them is renamed: 0 when the prepared
// file can still take its target's place (no folder, no read-only file came there in the
// meantime); else it is removed and error says why.
int Check_Safe_Save_Target(Safe_Save *save);
// Rename_Safe_Save for a file put in place before others: the old file stays beside the new
// one under a working name, held, until Restore_Safe_Save puts it back (a later file failed)
// or Drop_Safe_Save_Old removes it (all are in place). 0 when replaced. Where the old file
// cannot be kept (a file system without hard links) the file is replaced all the same, and
// Restore_Safe_Save fails.
int Rename_Safe_Save_Keeping_Old(Safe_Save *save);
// For a file that is to go with others put in place (the sketch file of a list written
// without a drawing): takes the file at path away, its old file kept under a working name,
// held, as Rename_Safe_Save_Keeping_Old keeps it, so that Restore_Safe_Save puts it back and
// Drop_Safe_Save_Old removes it. A symbolic link at path is taken away itself, never the file
// it leads to (which may be any file of the user's); the restore makes it anew. 0 when taken
// away or when nothing was there (then nothing is kept and nothing needs finishing); else
// nothing changed and error says why (a folder or a read-only file there, as a save of it
// would be refused).
int Remove_Safe_Save_Target_Keeping_Old(Safe_Save *save, const char *path);
// Puts the old file back over the new one (a target that had none is removed again); 0 when
// the target is as it was before the save, else the new file stays in its place and the old
// one is kept beside it, never removed, as "<target>.old" (the first free of ".old-2" to
// ".old-99"; under its working name when none can be given), named in save->old_file.
int Restore_Safe_Save(Safe_Save *save);
void Drop_Safe_Save_Old(Safe_Save *save);
// Gives the save up, open or prepared: the working file is removed, the target stays.
void Cancel_Safe_Save(Safe_Save *save);
// Why the save failed, in the system's words; "" while it has not.
const char *Safe_Save_Reason(const Safe_Save *save);
// The same in German, as the boxes give it (OS_German_Error_Text), into out (size bytes).
void Safe_Save_German_Reason(const Safe_Save *save, char *out, size_t size);

// The run's files: the position's input file, then its outputs (list, sketch file, PDF), up
// to Safe_Save_Run_Files_Max names, copied; count 0 for none. A save of any other name than
// the input's whose file, links followed, is a regular file that one of them names too (the
// same device and inode: a link at the sketch file's name to the input file, a link at the
// list's name to the sketch file) would put its bytes in that file's place: it is refused
// before anything is written, with OS_SAME_FILE and that name in same_file. The input's own
// save is never refused so; a name whose entry is the saved name's file itself (the same name
// spelt otherwise, a hard link, whose rename replaces the one name only) counts as its own.
// heads (null: none) gives each output's first bytes as its writer writes them (null or ""
// for a file not judged by them, the input): a save of an output whose name is a symbolic
// link replaces, through it, only a regular file that begins so (an earlier file of its kind)
// and makes one where none lies; a link to any other regular file (the position text, the
// program's data, any file of the user's, an empty one) is refused before anything is
// written, with OS_OTHER_KIND and the file it leads to in same_file.
enum { Safe_Save_Run_Files_Max = 4, Safe_Save_Head_Max = 40 };
void Set_Safe_Save_Run_Files(const char *const *paths, int count,
                             const char *const *heads = nullptr);
// Whether a save of path would be refused for the file it leads to: the errno (OS_SAME_FILE,
// OS_OTHER_KIND) with save's target, same_file and reasons set as Begin_Safe_Save sets them
// (for Safe_Save_Reason, Safe_Save_German_Reason), else 0. Nothing is begun.
int Find_Safe_Save_Refusal(const char *path, Safe_Save *save);
// The file that a save of path would be refused for so, into other (size bytes): 1 when there
// is one, else 0.
int Find_Safe_Save_Same_File(const char *path, char *other, size_t size);

// A file put in place without every extended attribute of its old file: the file, the first
// attribute it lacks and the errno ("" and the errno of the listing where the old file's
// attributes could not be listed: it has none of them).
struct Safe_Save_Unkept_Attributes {
    char file[Safe_Save_Path_Max + 1];
    char attribute[64];
    int error;
};
enum { Safe_Save_Unkept_Max = 4 };
// The files put in place so since the last call (the first Safe_Save_Unkept_Max of them, each
// once), into files; their number. The caller tells them (the file is saved all the same).
int Take_Safe_Save_Unkept_Attributes(Safe_Save_Unkept_Attributes *files, int max);

// An output of the run (Set_Safe_Save_Run_Files) put in place through a symbolic link at its
// name into a file outside the folder of that name (an earlier list or a PDF of the user's
// kept elsewhere, replaced as the rule for links has it): the name and the file written.
struct Safe_Save_Linked_Output {
    char name[Safe_Save_Path_Max + 1];
    char file[Safe_Save_Path_Max + 1];
};
enum { Safe_Save_Linked_Max = 4 };
// The outputs put in place so since the last call (the first Safe_Save_Linked_Max, each
// once), into outputs; their number. The caller says them.
int Take_Safe_Save_Linked_Outputs(Safe_Save_Linked_Output *outputs, int max);

// Keeps the bytes of the file at path beside it under the first free name "<path>.<tag>",
// "<path>.<tag>-2", ... "<path>.<tag>-99", with the file's permission bits: written as a safe
// save whose last step takes the name only while no file has it, so that no file there, a
// copy kept before included, is ever replaced; a copy of the same bytes kept before is taken
// as it stands. 0 with the copy's path in kept (size bytes); else non-zero, nothing made, and
// the system's reason (errno) in *error.
int Keep_File_Copy(const char *path, const char *tag, char *kept, size_t size, int *error);

// Holds the bytes the file at path has now in a save of path, written whole and on disk
// under a working name beside it: Commit_Safe_Save later puts them back over whatever took the
// file's place in the meantime, Cancel_Safe_Save forgets them. 0 when held, *existed 1; 0 with
// *existed 0 when no file is at path: then an empty mark that says so is held, which the
// caller gives up with Cancel_Safe_Save (and removes what took the file's place itself); else
// non-zero, nothing held, and error says why (a FIFO or a device there is refused, never
// waited on). The copy and the mark are held (locked) while the process runs; after a kill
// they stay for the next run's Put_Back_Held_File, not for the cleaner.
int Hold_File_Bytes(Safe_Save *save, const char *path, int *existed);
// Holds the bytes of owner, the file the held copies of other files belong to (the input they
// were written from), as Hold_File_Bytes holds a file's bytes but under names of their own
// (".<name>.stahl-owner-XXXXXX", ".<name>.stahl-noowner-XXXXXX" where no file lay there) that
// are never put back over it: they only say which owner the copies held with them belong to.
// Given up with Cancel_Safe_Save; after a kill Put_Back_Held_File reads them and
// Remove_Owner_Bytes removes them.
int Hold_Owner_Bytes(Safe_Save *save, const char *owner, int *existed);
// 1 when the file at path holds the bytes the save holds (by Hold_File_Bytes or
// Hold_Owner_Bytes, existed as it gave it), or no file lies there where the save holds the
// mark that none lay there; 0 otherwise (also when path cannot be read).
int Held_Bytes_Are_Current(const Safe_Save *save, int existed, const char *path);
// After a run killed while it held path's bytes: the copy no running process holds goes back
// over path (the oldest, where there are several), or path is removed where the mark says no
// file lay there; the other copies and marks of path go. A copy counts only where its bytes
// begin with head, as this program writes path (null: any bytes), a mark only where it is
// empty: any other file of such a name is no copy or mark, taken up or removed by none of the
// calls on held files, whatever lies beside it. With owner given, only while owner
// holds the bytes the killed run held of it (Hold_Owner_Bytes, the oldest record no running
// process holds): copies held with another state of owner (saved since) belong to no file
// beside it and only go. The owner's record stays for the other files held with it. 1 when
// path changed so; 2 when the copies only went, owner changed since, and path is not as they
// held it (it stays as the killed run left it); 0 when nothing was held or the file already
// was as held; 3 when there are copies but no record of owner at all: nothing shows they are
// a killed run's (a file of the user's may have such a name), and they are left as they lie
// for the caller to judge (Drop_Held_File); -1 when it could not be put back (*error the
// errno; the copy stays for the next run). Links at path and owner are followed, as the saves
// through them follow them.
int Put_Back_Held_File(const char *path, const char *head, const char *owner, int *error);
// The copies (beginning with head) and marks of path that no running process holds go, path
// stays as it is: for copies Put_Back_Held_File left (3) that the caller knows to be a killed
// run's. 1 when path is not as the oldest of them held it, else 0.
int Drop_Held_File(const char *path, const char *head);
// The oldest copy (beginning with head) or mark of path that no running process holds (as
// Put_Back_Held_File and Drop_Held_File take it), its name into name (size bytes): 1 a copy
// of the file's bytes, 2 the mark that no file lay there, 0 none.
int Find_Held_File(const char *path, const char *head, char *name, size_t size);
// The same for the record of owner's bytes (Hold_Owner_Bytes) that Put_Back_Held_File
// compares owner with: 1 a copy of its bytes, 2 the mark that no file lay there, 0 none.
int Find_Owner_Record(const char *owner, char *name, size_t size);
// Holds an empty mark beside path, ".<name>.stahl-<tag>-XXXXXX" (tag a short word), written
// to disk, while the process runs: a state of path's files that a kill is not to hide.
// Cancel_Safe_Save gives it up; after a kill it stays for Take_Up_Held_Marks. 0 when held,
// else error says why.
int Hold_Mark(Safe_Save *save, const char *path, const char *tag);
// 1 when a mark of path under tag lay there that no running process holds (a killed run's);
// those marks go. 0 when there is none. Only an empty file is such a mark.
int Take_Up_Held_Marks(const char *path, const char *tag);
// Removes the records of owner's bytes (Hold_Owner_Bytes) that no running process holds, once
// the files held with them are put back or gone.
void Remove_Owner_Bytes(const char *owner);

// Removes the working files of path's saves that a killed run left beside it (none that a
// running save holds); the number removed.
int Remove_Stale_Safe_Saves(const char *path);

// Test hooks. The writes of every later save fail, as on a full disk, once bytes bytes
// are written into its working file; -1 (the start value) for no limit.
void Set_Safe_Save_Space(long bytes);
// The count-th (from 1) step of its kind in the later saves fails, counted over every save
// from this call on: a write into a working file, the flush of the stream, the flush to
// disk, the close, the rename, the keeping of an old file and its putting back (each one
// step), the flush to disk of a folder after a rename, or the setting of an extended
// attribute of the old file on the new one. count 0: none. Set_Safe_Save_Fault clears the
// faults set before; Add_Safe_Save_Fault sets one more beside them, of another kind.
enum Safe_Save_Step {
    SAFE_SAVE_WRITE,
    SAFE_SAVE_FLUSH,
    SAFE_SAVE_SYNC,
    SAFE_SAVE_CLOSE,
    SAFE_SAVE_RENAME,
    SAFE_SAVE_KEEP,
    SAFE_SAVE_FOLDER_SYNC,
    SAFE_SAVE_ATTRIBUTE, // the setting of one extended attribute on the new file
    SAFE_SAVE_STEPS
};
void Set_Safe_Save_Fault(Safe_Save_Step step, long count);
void Add_Safe_Save_Fault(Safe_Save_Step step, long count);
// Non-zero once a step set by Set_ or Add_Safe_Save_Fault has failed.
int Safe_Save_Fault_Met(void);
// Test support: no space limit, no fault, no run files and no attributes left untold, as at
// program start.
void Reset_Safe_Save(void);
