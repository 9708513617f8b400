// Clearing large records page by page, and blocks for large arrays on huge pages. Done here
// with POSIX: code under src/ reaches the operating system only through platform/.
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

// Size of the system's huge pages (2 MiB where it does not say).
size_t OS_Huge_Page_Size(void);
// A block of at least size bytes for a large array, mapped afresh and read as zeros; nullptr
// when memory runs out. Freed with OS_Free_Large_Block and the same size. Its start and
// length lie on whole huge pages and the system is asked to back it with them where it can:
// the first touch of each small page costs a fault, a few microseconds and tens of them under
// virtualisation, while a huge page's is paid once for 512 of them. A fresh mapping, not
// memory of the C library's heap used before: there the small pages' tables may still stand,
// and each page would be faulted in on its own again.
void *OS_Allocate_Large_Block(size_t size);
void OS_Free_Large_Block(void *block, size_t size);

// Asks the system to back the program's zero-initialised data from start (aligned to a huge
// page) to its end with huge pages: it is a few MB of records of which a run touches a
// hundred scattered pages, each at a fault's price. The data's last part, short of a huge
// page, is made a whole one by mapping zeros behind it up to the next huge-page boundary,
// where that space is free and lies below the heap. Called before anything uses that data;
// advice only.
void OS_Advise_Huge_Data_Pages(const void *start);

// Lets the C library's heap keep what it has: memory freed at its top goes back to the system
// only beyond 4 MiB, and blocks below 4 MiB come from the heap, not from mappings of their
// own. Without it a part that takes and gives back a few hundred KiB per call, as lp_solve's
// programmes of the joint's N-M-V interaction do (about 370 KiB per solve), makes the heap
// shrink and grow again on every call, two system calls that cost more than the solve. The
// program sets it at its start; a benchmark that times such calls as the program runs them,
// too.
void OS_Keep_Heap_Memory(void);
