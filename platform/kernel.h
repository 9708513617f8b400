// Kernel calls: the three operating-system calls the program makes directly,
// done here with POSIX: unique temporary files, file deletion and the
// absolute form of a path.
#pragma once
#include <cstddef>

// Temporary files and deletion.
// Creates a new empty file of a unique name in dir (TMPDIR or /tmp when dir is null or empty)
// without a name race (mkstemp), writes the name (at most 260 characters) into out and returns
// non-zero; 0 when the file could not be made or the name would not fit.
unsigned GetTempFileNameA(const char *dir, const char *prefix, unsigned unique, char *out);
// Removes the file (unlink); non-zero on success.
int DeleteFileA(const char *name);

// File access test of the run-time library: 0 when the file exists and allows the access of
// mode (0 existence, 1 running, 2 writing, 4 reading; combinations add up), else -1. Running
// is granted only to regular files.
int _access(const char *path, int mode);

// Paths.
// Writes the absolute, lexically normalised form of path (which need not exist) into out of
// size bytes; nullptr when it would not fit or path is null.
char *_fullpath(char *out, const char *path, size_t size);

// Clock.
// Milliseconds of a monotonic clock since the process started. Headless the clock is virtual:
// it stands still but for sleeps, scripted waits and timer ticks, which advance it.
unsigned GetTickCount(void);

// ---- Flushing and running programs ---------------------------------------------------------
// Flushes every open output stream; 0.
int _flushall(void);
// Runs the program path with the argument vector (argv[0] first, null-terminated; a null
// vector gives {path}) and waits for it; no shell ever sees the arguments. Its standard output
// goes into the file output (made or emptied; a link there is not followed; null: the
// standard output stays). The exit status, or -1 when it could not be started or the output
// file could not be opened, or it ended by a signal or with 127 (could not run the program).
int Run_Program_To_File(const char *path, const char *const argv[], const char *output);
