// The program version text of the list head and of the version lines. The national annex
// reads it (Read_Version_File, %EXEC%/<directory>/VERSION); main and the tests'
// fresh-process set-up register that reader here at start-up, so that the writer never
// calls the annex.
#pragma once

// Why the reader gave no text although its file is there: the file's path and the errno of
// its open or read (a folder, a FIFO, no permission, a read error). error 0 when it read the
// file, or found none (no EXEC, no such file): a list without a version block is then meant.
struct Version_File_Failure {
    char path[300];
    int error;
};

// failure (may be null) is cleared by Read_Version_Text before the reader is asked.
typedef const char *(*Version_Text_Reader)(const char *directory, Version_File_Failure *failure);

// Registers the reader; nullptr: none.
void Set_Version_Text_Reader(Version_Text_Reader reader);

// The registered reader's text for the program directory; nullptr without a reader, as when
// the reader finds no text (failure, may be null, then says why where a file was there).
const char *Read_Version_Text(const char *directory, Version_File_Failure *failure = nullptr);
