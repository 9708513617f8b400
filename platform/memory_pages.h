// Clearing large records page by page. Done here with POSIX: code under src/ reaches the
// operating system only through platform/.
#pragma once
#include <cstddef>

// Sets the length bytes at start to zero. A whole page of the range that is not in memory
// (not touched since the program started, or swapped out) is handed back to the system,
// which gives it again as zeros, instead of being written: clearing a large record that
// nothing has used yet brings none of its pages in. Only for the program's zero-initialised
// data (a whole page of it lies beyond the data read from the program file) or anonymous
// memory, where a page handed back reads as zeros; a page of a mapped file would read as
// the file again.
void OS_Clear_Memory(void *start, size_t length);
