// Private helpers of the national-annex module: bounded path forming, opening
// files whose names the environment may spell in another case, line helpers,
// the keyword search in text files and the module's trace switch.
// Not for use outside src/material/nad_*.
#pragma once
#include <cstdio>

// Path buffers: 260 characters and the terminator.
enum { NAD_PATH_SIZE = 261 };

// Trace switch of the module (off; nothing switches it on).
extern int NAD_Trace;
void _NAD_Trace(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Paths.
// Formats a path into out (NAD_PATH_SIZE bytes); non-zero, with out empty, when it would be cut.
int _NAD_Format_Path(char *out, const char *format, ...) __attribute__((format(printf, 2, 3)));
// dir/leaf and dir/name/leaf into out, joined at the path separator; non-zero, with out
// empty, when it would be cut or dir is null.
int _NAD_Join(char *out, const char *dir, const char *leaf);
int _NAD_Join_Path(char *out, const char *dir, const char *name, const char *leaf);
// The existing spelling of path, each component matched without regard to case
// where the exact name is missing; components that do not exist stay as given.
// Non-zero when the result would be cut.
int _NAD_Resolve_Path(const char *path, char *out);
// Forgets the names found without regard to case (a refresh looks for each once); every
// write of the module into its folders calls it, and the module's reset.
void _NAD_Forget_Found_Names(void);
// fopen on the resolved path; null when the path does not resolve or open.
FILE *_NAD_Open_File(const char *path, const char *mode);
// Whether the (resolved) path is an existing directory.
int _NAD_Is_Directory(const char *path);

// Lines.
// Removes a trailing line end ("\n" or "\r\n").
void _NAD_Strip_Line_End(char *text);
// Reads the rest of the current line (at most size - 1 bytes kept, the remainder
// skipped); 0 at the end of the file.
int _NAD_Read_Line(FILE *file, char *buffer, int size);


// Reads one blank-delimited word of at most size - 1 bytes; 1 when read, 0 at the
// end of the file or when the word is longer (a read error).
int _NAD_Read_Word(FILE *file, char *buffer, int size);

// Values one after the other as one fscanf of as many "%lf" (or "%d") takes them: 1 when
// all were read; the first that fails ends the reading.
int _NAD_Read_Doubles(FILE *file, double *const *fields, int count);
int _NAD_Read_Ints(FILE *file, int *const *fields, int count);

// Block values: different when they differ by more than 0.0001 (the slack keeps
// a difference of exactly 0.0001 equal despite its binary representation).
int _NAD_Differs(double a, double b);

// Parts of Reset_NAD_State kept by other files of the module: the built-in German
// EN 1992 block read once per process, and the concrete factor cache.
void _Reset_German_EC2_Block(void);
void _Reset_EC2_Factor_Cache(void);
// The last set read, kept to answer the same reading, and the last load's path and failure.
void _Forget_NAD_Read_Memory(void);
