// Position backups: a temporary backup written while a position is edited, a second
// backup, and a comparison file into which the current data are written to tell whether
// they differ from a stored file; at opening, a temporary backup left behind by an
// abnormal end may be loaded instead of the older regular one. The caller registers the
// reader and writer of its data, so this module knows nothing of their format.
#pragma once
#include <cstdio>

// Reads or writes the position's data through an open stream; 0 on success.
typedef int (*Position_Stream_Fct)(FILE *stream);
// Reads through a stream opened from the named file; 0 on success.
typedef int (*Position_Named_Stream_Fct)(FILE *stream, const char *name);

// Longest name the module keeps, without the terminator.
enum { Position_Backup_Name_Max = 287 };

// Registers reader and writer and forms "<dir><name>.bak", ".clcbak" and ".cmp"; source and
// reference are copied when not null. A name that would be longer than the limit is refused:
// it is left empty (the operations on it fail) and the result is 1; else 0.
int Init_Position_Backup(Position_Stream_Fct reader, Position_Stream_Fct writer,
                         const char *directory, const char *name, const char *source,
                         const char *reference);
// The same with source and reference named relative to the directory (both always set).
int Init_Position_Backup_Relative(Position_Stream_Fct reader, Position_Stream_Fct writer,
                                  const char *directory, const char *name, const char *source_name,
                                  const char *reference_name);
// Switch the facility off for the rest of the process (both do the same).
void Disable_Position_Backup(void);
void Turn_Off_Position_Backup(void);

// Writing: 1 without writer, with the facility off or when the file cannot be written; else
// the writer's result.
int Backup_Exists(void);
int Write_Position_To_File(const char *file_name);
int Write_Temporary_Backup(void);
int Write_Clc_Backup(void);

// Reading. The open stream is handed on and left open for the function (or the caller).
FILE *Open_Temporary_Backup(void);
int Read_File_With(Position_Named_Stream_Fct read, const char *file_name);
int Read_Temporary_Backup_With(Position_Stream_Fct read);
int Read_Clc_Backup_With(Position_Stream_Fct read);

// Comparing: 1 when different or when no comparison was possible, 0 when equal.
int Files_Differ(const char *file_1, const char *file_2);
int Position_Differs_From_File(const char *file_name);
int Position_Differs_From_Temporary_Backup(void);
int Position_Differs_From_Source(void);
int Position_Differs_From_Clc_Backup(void);

// Removing (only while the facility is on); 0.
int Remove_Temporary_Backup(void);
int Remove_Clc_Backup(void);
int Remove_Backup_Files(void);

// At opening: asks whether a temporary backup that differs from the current data is to be
// loaded; 1 only when the user chose it and it could not be read (the backups are kept
// then), else 0.
int Offer_Temporary_Backup(void);

// Files.
int Path_Exists(const char *file_name);
// Copies source into target through a safe save; 1 when either cannot be opened or a write
// fails (the target then stays as it was), else 0.
int Copy_File_By_Characters(const char *target, const char *source);
// The same for two files named after the component by their suffixes.
int Copy_Component_File_By_Characters(const char *target_suffix, const char *source_suffix);

// Test support: the facility on, no functions, all names empty, as at program start.
void Reset_Position_Backup(void);
