// File-system calls beyond standard C: probing paths, making and searching directories,
// the working directory, and the pieces of a safe save (a new file of a unique name, its
// permission bits, the flush to disk). Code under src/ reaches the operating system only
// through platform/; these are done here with POSIX. They stand for the C library, not
// for the environment, so they are not recorded in the call log.
#pragma once
#include <cstddef>
#include <cerrno>
#include <cstdio>

// The separator of the parts of a path.
enum { OS_PATH_SEPARATOR = '/' };

// Paths (a null path gives 0).
// Non-zero when something exists under the path (a dangling link does not count).
int OS_Path_Exists(const char *path);
// Non-zero when the path names a regular file (links followed).
int OS_Is_File(const char *path);
// Non-zero when the path names a directory (links followed).
int OS_Is_Directory(const char *path);
// Non-zero when the path names a regular file the process may execute.
int OS_Is_Executable_File(const char *path);

// Reading.
// Every file the program reads is opened here: a FIFO (or a device) in a file's place would
// make an ordinary open, and each read after it, wait for a writer for ever. The file is
// opened without waiting and taken only when it is a regular file (links followed).
// The errno of a refused file that is neither a regular file nor a directory (a FIFO, a
// device, a socket); OS_Read_Error_Text names it.
enum { OS_NOT_REGULAR_FILE = EMEDIUMTYPE };
// The descriptor of the regular file under path opened for reading (close-on-exec, reads
// wait as usual); -1 otherwise with errno: the system's reason, EISDIR for a directory,
// OS_NOT_REGULAR_FILE for anything else that is not a regular file.
int OS_Open_Regular_Descriptor(const char *path);
// The same as a stream for reading (binary and text are one here); nullptr with errno as
// OS_Open_Regular_Descriptor sets it.
FILE *OS_Open_Regular_File(const char *path);
// The errno of a save refused because the file it would replace, links followed, is another
// of the run's files (platform/safe_save.h: a link at the list's name to the input file), of
// a save of an output refused because a link at its name leads to a file of another kind (the
// position text, the catalogue), and of a symbolic link not followed because it stands in a
// folder that every user may write into, owned by another user than the folder's owner and
// the process's (OS_Resolve_Links). Codes no file-system call gives.
enum { OS_SAME_FILE = ENOTUNIQ, OS_OTHER_KIND = ENOANO, OS_UNSAFE_LINK = EREMCHG };
// The reason of an errno as one English phrase: "not a regular file" for OS_NOT_REGULAR_FILE,
// else the system's text.
const char *OS_Read_Error_Text(int error);
// The reason of an errno as the program's German boxes name it; "Systemfehler Nr. <n>" for a
// number without a text of its own, never the system's English text.
const char *OS_German_Error_Text(int error);

// Directories.
// Makes the directory (permission bits 0777 less the file-creation mask); 0 when made.
int OS_Make_Directory(const char *path);
// Looks in dir ("" the root) for an entry whose name equals name without regard to the
// case of ASCII letters; copies its spelling into found (size bytes) and returns non-zero.
// 0 when there is none or it would not fit.
int OS_Find_Entry_Ignoring_Case(const char *dir, const char *name, char *found, size_t size);
// The working directory into out (size bytes); 0 on success, non-zero when it cannot be
// had or would not fit (out then empty).
int OS_Working_Directory(char *out, size_t size);

// Safe saving.
// Creates a new file named <directory>/<prefix>XXXXXX (the X a unique part, chosen without
// a name race; never an existing file or link), with the permission bits mode, and opens it
// for writing. Its name goes into name (size bytes). With space_limit 0 or more, every write
// beyond that many bytes fails as on a full disk (a test hook); -1 for no limit.
// nullptr when the file cannot be made or its name would not fit.
FILE *OS_Create_Unique_File(const char *directory, const char *prefix, unsigned mode,
                            long space_limit, char *name, size_t size);
// Test hook of the unique files: writes fail with ENOSPC once space bytes are written into
// the file (-1: never), and the write that brings *writes to failing_write fails with EIO
// (0: none; *writes counts the writes into every file made with the hook).
struct OS_Write_Faults {
    long space;
    long failing_write;
    long *writes;
};
// As OS_Create_Unique_File, and the file is held (an exclusive flock) through *hold until
// OS_Release_Hold(*hold), also after the stream is closed; faults null for none. The errno
// of the stream's first failed write goes into *first_error (when not null and still 0).
FILE *OS_Create_Held_Unique_File(const char *directory, const char *prefix, unsigned mode,
                                 const OS_Write_Faults *faults, int *first_error, char *name,
                                 size_t size, int *hold);
// Gives the existing file a second name <directory>/<prefix>XXXXXX (a hard link, the X a
// unique part as OS_Create_Unique_File makes it; never an existing name), held as
// OS_Create_Held_Unique_File holds its file. Its name goes into name (size bytes). 0 when
// made, else the errno (a file system without hard links, a name that would not fit).
int OS_Link_Held_Unique_Name(const char *existing, const char *directory, const char *prefix,
                             char *name, size_t size, int *hold);
// Makes the operating system write the held file to the disk (the stream flushed first by
// the caller); 0 on success.
int OS_Sync_Held_File(int hold);
// Has the operating system start writing the held file to the disk without waiting for it;
// 0 when it started (OS_Sync_Held_File still waits for the writing and reports its failure).
int OS_Start_Writeback_Held_File(int hold);
// Lets go of a hold; -1 is none.
void OS_Release_Hold(int hold);
// What a file <directory>/<prefix>XXXXXX must hold to be one of the caller's: its bytes
// begin with head (null: any bytes), or it has none at all (empty). A file of that name that
// holds something else is someone else's, left as it lies by the two calls below.
struct OS_Unique_File_Content {
    const char *head;
    int empty;
};
// Removes every regular file <directory>/<prefix>XXXXXX (named as OS_Create_Unique_File
// names them) that no process holds: those a killed saver left; with content given, only
// those that hold it. The number removed.
int OS_Remove_Unheld_Unique_Files(const char *directory, const char *prefix,
                                  const OS_Unique_File_Content *content = nullptr);
// Finds the oldest (by its last change) regular file <directory>/<prefix>XXXXXX that no
// process holds (with content given, of those that hold it) and holds it through *hold: a
// file a killed run left that is to be taken up, not removed. Its path into name (size
// bytes), its time of last change in nanoseconds into *modified. 0 when one is held; ENOENT
// when there is none.
int OS_Hold_Oldest_Unheld_Unique_File(const char *directory, const char *prefix, char *name,
                                      size_t size, int *hold, long long *modified,
                                      const OS_Unique_File_Content *content = nullptr);
// Flushes the stream and makes the operating system write the file to the disk; 0 when
// both succeeded.
int OS_Sync_File(FILE *file);
// Makes the operating system write the directory (the names in it) to the disk; 0 on
// success.
int OS_Sync_Directory(const char *directory);
// The permission bits (07777) of the file under path into *mode; 0 on success.
int OS_File_Mode(const char *path, unsigned *mode);
// Why a new file may not take the place of what path names, as an errno: 0 when nothing is
// there or a file the process may write; EISDIR for a directory; the system's own reason when
// the process may not write the file (EROFS on a read-only file system, EACCES without
// permission); EACCES also when its permission bits allow nobody to write it (the superuser
// too keeps off such a file).
int OS_File_Replace_Error(const char *path);
// Gives the held file (OS_Create_Held_Unique_File) the owner and group of the file at model,
// as far as the process may (the superuser: both; another user: a group of its own), and then
// the permission bits mode again (a change of owner clears the set-id bits). 0 when the held
// file has model's owner and group.
int OS_Give_Held_File_Owner(int hold, const char *model, unsigned mode);
// Copies every extended attribute of the file at model (the access ACL among them, which is
// one: system.posix_acl_access) onto the held file; an attribute it has with the same value
// already is left. 0 when every one is there (also where model has none or its file system
// keeps none: listxattr "not supported"); else the errno of the first that could not be read
// or set, its name into name (size bytes), and the others are copied all the same; or the
// errno of listxattr where the names cannot be listed at all (name empty: none is copied).
// Test hooks: the copy of an attribute that brings *copies (when copies is not null) to
// failing_copy fails with EIO (0: none); so do the calls "listxattr" and "getxattr" on model
// that Fail_Next_Platform_Calls names (platform/recording.h).
int OS_Copy_Extended_Attributes(const char *model, int hold, long failing_copy, long *copies,
                                char *name, size_t size);
// The permission bits a newly created file gets: 0666 less the file-creation mask.
unsigned OS_New_File_Mode(void);
// Renames from to to only while nothing has the name to (also not a dangling link): 0 when
// renamed; -1 otherwise, errno EEXIST when the name is taken. Where the file system cannot
// rename so, the file is linked under the new name and its old name removed.
int OS_Rename_No_Replace(const char *from, const char *to);

// ---- Folders of one import and file times -----------------------------------------------
// Makes a new directory <directory>/<prefix>XXXXXX (the X a unique part, mkdtemp: never an
// existing name) with the permission bits 0700; its path into out (size bytes). 0 when made.
int OS_Make_Unique_Directory(const char *directory, const char *prefix, char *out, size_t size);
// Removes an empty directory; 0 when removed.
int OS_Remove_Directory(const char *path);
// The time of the last change of the file's contents, in seconds of the calendar clock
// (links followed); 0 on success.
int OS_File_Modified_Time(const char *path, long long *seconds);

// ---- Writes into a pipe -------------------------------------------------------------------
// A write into a FIFO or pipe whose reader has closed it fails with EPIPE, told as any other
// failed write, instead of ending the process by the signal without a word. Called once at
// program start; the programs it starts get the system's usual behaviour.
void OS_Report_Broken_Pipes(void);

// ---- What stands at a name ---------------------------------------------------------------
// The name path leads to through its symbolic links (up to 40), into out (size bytes): path
// itself when it is no link; the name a link points to also where nothing lies there. 0, or
// the errno (ELOOP, ENAMETOOLONG, the system's reason a link cannot be read; OS_UNSAFE_LINK
// where OS_Link_May_Be_Followed refuses a link of the walk: the last name's, or a folder's
// on the way to it, in path or in a link's text, as the kernel judges each link it follows).
int OS_Resolve_Links(const char *path, char *out, size_t size);
// Whether a symbolic link is followed, by the kernel's rule for protected links: in a folder
// that is sticky and that every user may write into (as /tmp), only a link whose owner is the
// folder's owner or the process's effective user (user); anywhere else, every link. Another
// user's link planted there would otherwise lead a save by this user (the superuser, say) to
// replace a file that user cannot reach. The folder's permission bits and owner, the link's
// owner.
int OS_Link_May_Be_Followed(unsigned folder_mode, unsigned folder_owner, unsigned link_owner,
                            unsigned user);
// The text of the symbolic link at path (the link itself, not what it leads to) into out
// (size bytes); 0, or the errno (EINVAL when path is no link, ENAMETOOLONG when it does not fit).
int OS_Read_Link_Text(const char *path, char *out, size_t size);
// Makes a symbolic link at name with text; never replaces what has the name. 0, or the errno.
int OS_Make_Link(const char *text, const char *name);
// What path names, links followed.
enum {
    OS_KIND_NONE, // nothing (also a dangling link, or a path that cannot be looked at)
    OS_KIND_REGULAR,
    OS_KIND_DIRECTORY,
    OS_KIND_CHARACTER_DEVICE,
    OS_KIND_FIFO,
    OS_KIND_OTHER // a socket, a block device
};
int OS_Path_Kind(const char *path);
// A character device or FIFO opened for writing into it as it stands (never replaced), as a
// stream with the test hook of OS_Create_Held_Unique_File (faults null for none; the errno of
// the first failed write into *first_error). nullptr with errno: ENXIO for a FIFO that no
// process reads (never waited on), EEXIST when something else stands there by the time it is
// opened, the system's reason otherwise.
FILE *OS_Open_Device_For_Writing(const char *path, const OS_Write_Faults *faults,
                                 int *first_error);

// ---- A folder held by its descriptor ------------------------------------------------------
// A save judges the file it is to replace and then writes beside it: both through one folder
// held open, so that a folder's link on the way, changed in between, leads no write elsewhere.
// The folder that the last name of path stands in, opened and held through *folder (a
// descriptor of 3 or more, closed with OS_Close_Folder), and that last name into name (size
// bytes): the kernel's walk done name by name, each folder opened without following a link
// (O_NOFOLLOW), each symbolic link met judged in the folder it stands in by
// OS_Link_May_Be_Followed and followed by its text; the last name's links too where
// follow_last (nothing need lie at the name the last one leads to). 0, or the errno
// (OS_UNSAFE_LINK, ELOOP, ENAMETOOLONG, ENOENT or ENOTDIR for a folder on the way, EISDIR for
// a path that ends in "." or "..", the system's reason a folder cannot be opened).
int OS_Open_Name_Folder(const char *path, int follow_last, int *folder, char *name, size_t size);
// Lets go of a folder held so; 0 is none.
void OS_Close_Folder(int folder);
// The calls below act on the name in a held folder as their path forms act on a path; the
// name's own link, should one stand there by then, is never followed where a file is made,
// opened for its bytes, linked or renamed.
// OS_Create_Held_Unique_File in the folder: the new file's name (prefix and the unique part,
// no folder) into name.
FILE *OS_Create_Held_Unique_File_At(int folder, const char *prefix, unsigned mode,
                                    const OS_Write_Faults *faults, int *first_error, char *name,
                                    size_t size, int *hold);
// OS_Link_Held_Unique_Name for the file existing of the folder, the second name in it.
int OS_Link_Held_Unique_Name_At(int folder, const char *existing, const char *prefix, char *name,
                                size_t size, int *hold);
// The regular file name of the folder opened for reading (not through a link).
FILE *OS_Open_Regular_File_At(int folder, const char *name);
int OS_Path_Kind_At(int folder, const char *name);
int OS_File_Mode_At(int folder, const char *name, unsigned *mode);
int OS_File_Replace_Error_At(int folder, const char *name);
int OS_Give_Held_File_Owner_At(int hold, int folder, const char *name, unsigned mode);
// (model_path: the same file by its path, used only where /proc is not there)
int OS_Copy_Extended_Attributes_At(int folder, const char *model, const char *model_path, int hold,
                                   long failing_copy, long *copies, char *name, size_t size);
FILE *OS_Open_Device_For_Writing_At(int folder, const char *name, const OS_Write_Faults *faults,
                                    int *first_error);
// rename(2) within the folder; 0 when renamed, else -1 with errno.
int OS_Rename_At(int folder, const char *from, const char *to);
// OS_Rename_No_Replace within the folder.
int OS_Rename_No_Replace_At(int folder, const char *from, const char *to);
// Removes the name (a file or a link, never a folder); 0 when removed, else -1 with errno.
int OS_Remove_At(int folder, const char *name);
// The text of the symbolic link name of the folder (OS_Read_Link_Text); OS_Make_Link there.
int OS_Read_Link_Text_At(int folder, const char *name, char *out, size_t size);
int OS_Make_Link_At(const char *text, int folder, const char *name);
// Writes the held folder's names to disk; 0 on success.
int OS_Sync_Folder(int folder);
// The path of the held folder as the system has it now (no link in it) into out (size bytes);
// 0, or the errno.
int OS_Folder_Path(int folder, char *out, size_t size);
