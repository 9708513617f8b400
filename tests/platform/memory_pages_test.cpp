#include "platform/memory_pages.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

// The linker's end of the zero-initialised data.
extern "C" char _end[];

namespace {

const size_t Page = (size_t)sysconf(_SC_PAGESIZE);

// Zero-initialised data of 64 pages, as the program's large records lie, aligned to a page.
alignas(4096) unsigned char Zero_Data[64 * 4096];

// How many of the pages from first (page-aligned) to first + pages are in memory.
size_t Resident_Pages(const unsigned char *first, size_t pages) {
    unsigned char vector[64];
    EXPECT_LE(pages, sizeof vector);
    EXPECT_EQ(mincore(const_cast<unsigned char *>(first), pages * Page, vector), 0);
    size_t n = 0;
    for (size_t i = 0; i < pages; i++)
        n += vector[i] & 1;
    return n;
}

// Every byte of [from, to) of the block equals value; the first that does not, or -1.
long First_Other_Byte(const unsigned char *block, size_t from, size_t to, unsigned char value) {
    for (size_t i = from; i < to; i++)
        if (block[i] != value)
            return (long)i;
    return -1;
}

// A range at any offset and of any length is zero afterwards, pages in memory or not, and
// not a byte beside it changes: within a page, over part pages at both ends, whole pages.
TEST(Memory_Pages, ClearsExactlyTheRangeWhereverItLies) {
    ASSERT_EQ(Page, 4096u);
    const size_t size = 16 * Page;
    void *mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    unsigned char *block = static_cast<unsigned char *>(mapped);
    struct Case {
        size_t from, length;
        int written_pages; // the pages written with 0xA5 before; the others never touched
    } cases[] = {
        {100, 50, 16},                     // inside one page
        {Page - 8, 16, 16},                // across one page boundary
        {0, 16 * Page, 16},                // the whole block, every page in memory
        {0, 16 * Page, 0},                 // the whole block, no page ever touched
        {Page + 1, 5 * Page, 3},           // part pages at both ends, some pages in memory
        {3, 2 * Page - 6, 16},             // shorter than two pages: written
        {2 * Page, 12 * Page + 77, 7},     // from a page boundary to a part page
    };
    for (const Case &c : cases) {
        ASSERT_EQ(madvise(block, size, MADV_DONTNEED), 0); // every page untouched again
        memset(block, 0xA5, c.written_pages * Page);
        OS_Clear_Memory(block + c.from, c.length);
        const size_t to = c.from + c.length;
        const size_t written = c.written_pages * Page;
        EXPECT_EQ(First_Other_Byte(block, c.from, to, 0), -1) << c.from << "+" << c.length;
        EXPECT_EQ(First_Other_Byte(block, 0, c.from < written ? c.from : written, 0xA5), -1)
            << c.from << "+" << c.length;
        if (to < written) {
            EXPECT_EQ(First_Other_Byte(block, to, written, 0xA5), -1) << c.from << "+" << c.length;
        }
        EXPECT_EQ(First_Other_Byte(block, to > written ? to : written, size, 0), -1)
            << c.from << "+" << c.length;
    }
    munmap(mapped, size);
}

// Clearing zero-initialised data nothing has used brings none of its whole pages in; the
// pages written since are cleared, and read back as zeros whether handed back or written.
TEST(Memory_Pages, UntouchedDataStaysOutOfMemory) {
    const size_t pages = sizeof Zero_Data / Page;
    ASSERT_EQ((uintptr_t)Zero_Data % Page, 0u);
    ASSERT_EQ(madvise(Zero_Data, sizeof Zero_Data, MADV_DONTNEED), 0); // as at start
    ASSERT_EQ(Resident_Pages(Zero_Data, pages), 0u);
    OS_Clear_Memory(Zero_Data + 10, sizeof Zero_Data - 20);
    EXPECT_EQ(Resident_Pages(Zero_Data + Page, pages - 2), 0u);
    Zero_Data[5 * Page + 3] = 1;
    Zero_Data[9 * Page] = 2;
    OS_Clear_Memory(Zero_Data + 10, sizeof Zero_Data - 20);
    EXPECT_LE(Resident_Pages(Zero_Data + Page, pages - 2), 2u); // before the reading below
    EXPECT_EQ(First_Other_Byte(Zero_Data, 0, sizeof Zero_Data, 0), -1);
}

// Pages from first (page-aligned) to first + pages that are not mapped at all.
size_t Unmapped_Pages(uintptr_t first, size_t pages) {
    size_t n = 0;
    for (size_t i = 0; i < pages; i++) {
        unsigned char resident;
        if (mincore((void *)(first + i * Page), Page, &resident) != 0 && errno == ENOMEM)
            n++;
    }
    return n;
}

// The zero-initialised data's last part, short of a huge page, is made a whole one by zeros
// mapped behind it, where that space is free and below the heap, and left alone where the heap
// starts in it: mapped there, the heap could not grow.
TEST(Memory_Pages, DataEndsOnAWholeHugePageBelowTheHeap) {
    const uintptr_t huge = OS_Huge_Page_Size();
    const uintptr_t end = ((uintptr_t)_end + Page - 1) / Page * Page;
    const uintptr_t whole = (end + huge - 1) / huge * huge;
    const size_t tail_pages = (whole - end) / Page;
    const bool free_before = Unmapped_Pages(end, tail_pages) == tail_pages;
    const bool heap_above = (uintptr_t)sbrk(0) >= whole;
    OS_Advise_Huge_Data_Pages(Zero_Data);
    if (free_before && heap_above) {
        EXPECT_EQ(Unmapped_Pages(end, tail_pages), 0u);
        if (tail_pages > 0) {
            EXPECT_EQ(*(volatile char *)(whole - 1), 0);
        }
    } else if (free_before) {
        EXPECT_EQ(Unmapped_Pages(end, tail_pages), tail_pages);
    }
    // Again: nothing is mapped anew or taken away.
    const size_t unmapped = Unmapped_Pages(end, tail_pages);
    OS_Advise_Huge_Data_Pages(Zero_Data);
    EXPECT_EQ(Unmapped_Pages(end, tail_pages), unmapped);
}

} // namespace
