// The program version text of the list head and of the version lines. The national annex
// reads it (Read_Version_File, %EXEC%/<directory>/VERSION); main and the tests'
// fresh-process set-up register that reader here at start-up, so that the writer never
// calls the annex.
#pragma once

typedef const char *(*Version_Text_Reader)(const char *directory);

// Registers the reader; nullptr: none.
void Set_Version_Text_Reader(Version_Text_Reader reader);

// The registered reader's text for the program directory; nullptr without a reader, as when
// the reader finds no text.
const char *Read_Version_Text(const char *directory);
