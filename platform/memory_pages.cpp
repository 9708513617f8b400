// Clearing large records page by page, with POSIX.
#include "platform/memory_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Zeros whole pages [first, first + pages * page): those in memory are written, the others
// handed back. A page whose state cannot be had, or that cannot be handed back, is written.
void _Clear_Pages(char *first, size_t pages, size_t page) {
    unsigned char resident[256];
    while (pages > 0) {
        const size_t n = pages < sizeof resident ? pages : sizeof resident;
        if (mincore(first, n * page, resident) != 0) {
            memset(first, 0, n * page);
        } else {
            for (size_t i = 0; i < n;) {
                size_t j = i + 1;
                while (j < n && (resident[j] & 1) == (resident[i] & 1))
                    j++;
                char *run = first + i * page;
                const size_t bytes = (j - i) * page;
                if ((resident[i] & 1) || madvise(run, bytes, MADV_DONTNEED) != 0)
                    memset(run, 0, bytes);
                i = j;
            }
        }
        first += n * page;
        pages -= n;
    }
}

} // namespace

void OS_Clear_Memory(void *start, size_t length) {
    static const long page_size = sysconf(_SC_PAGESIZE);
    char *p = static_cast<char *>(start);
    const size_t page = page_size > 0 ? (size_t)page_size : 0;
    if (page == 0 || length < 2 * page) {
        memset(p, 0, length);
        return;
    }
    const uintptr_t begin = (uintptr_t)p, end = begin + length;
    const uintptr_t first = (begin + page - 1) / page * page, last = end / page * page;
    memset(p, 0, first - begin);
    memset(p + (last - begin), 0, end - last);
    _Clear_Pages(p + (first - begin), (last - first) / page, page);
}

// Read once; SIZE_MAX until then, which keeps it out of the zero-initialised data: the advice
// for that data asks for this size before the data's last huge page may be touched.
static std::atomic<size_t> huge_page_size{SIZE_MAX};

size_t OS_Huge_Page_Size(void) {
    size_t size = huge_page_size.load(std::memory_order_relaxed);
    if (size != SIZE_MAX)
        return size;
    size_t bytes = 0;
    if (FILE *f = fopen("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", "r")) {
        unsigned long long value = 0;
        if (fscanf(f, "%llu", &value) == 1)
            bytes = (size_t)value;
        fclose(f);
    }
    // A power of two between 64 KiB and 1 GiB, or the usual 2 MiB.
    const bool usable = bytes >= (64u << 10) && bytes <= (1u << 30) && (bytes & (bytes - 1)) == 0;
    size = usable ? bytes : (size_t)2 << 20;
    huge_page_size.store(size, std::memory_order_relaxed);
    return size;
}

static size_t _Large_Block_Length(size_t size) {
    const size_t huge = OS_Huge_Page_Size();
    if (size > SIZE_MAX - 2 * huge)
        return 0;
    const size_t rounded = (size + huge - 1) / huge * huge;
    return rounded ? rounded : huge;
}

void *OS_Allocate_Large_Block(size_t size) {
    const size_t huge = OS_Huge_Page_Size();
    const size_t length = _Large_Block_Length(size);
    if (length == 0)
        return nullptr;
    // One huge page more than asked, to cut an aligned block out of it.
    void *mapped = mmap(nullptr, length + huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                        -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const uintptr_t start = (uintptr_t)mapped;
    const uintptr_t aligned = (start + huge - 1) / huge * huge;
    if (aligned > start)
        munmap(mapped, aligned - start);
    const uintptr_t end = start + length + huge, used_end = aligned + length;
    if (end > used_end)
        munmap((void *)used_end, end - used_end);
    // Advice only: without huge pages the block is an ordinary one.
    madvise((void *)aligned, length, MADV_HUGEPAGE);
    return (void *)aligned;
}

void OS_Free_Large_Block(void *block, size_t size) {
    if (block)
        munmap(block, _Large_Block_Length(size));
}

// The linker's end of the zero-initialised data.
extern "C" char _end[];

void OS_Advise_Huge_Data_Pages(const void *start) {
    // Locals only: a static of this file in the zero-initialised data lies in its last huge
    // page, which touched before the advice would have small pages.
    const long page_size = sysconf(_SC_PAGESIZE);
    if (page_size <= 0)
        return;
    const uintptr_t page = (uintptr_t)page_size;
    const uintptr_t begin = (uintptr_t)start / page * page;
    uintptr_t end = ((uintptr_t)_end + page - 1) / page * page;
    // The data's last part, short of a whole huge page, becomes one where the free space up
    // to the next huge-page boundary can be mapped behind it: below the heap, which grows
    // from its start upwards.
    const uintptr_t huge = OS_Huge_Page_Size();
    const uintptr_t whole = (end + huge - 1) / huge * huge;
    if (whole > end && (uintptr_t)sbrk(0) >= whole) {
        void *tail = mmap((void *)end, whole - end, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        if (tail == (void *)end)
            end = whole;
        else if (tail != MAP_FAILED) // a kernel that took the address as a hint only
            munmap(tail, whole - end);
    }
    if (end > begin)
        madvise((void *)begin, end - begin, MADV_HUGEPAGE);
}

void OS_Keep_Heap_Memory(void) {
    const int keep = 4 << 20;
    mallopt(M_TRIM_THRESHOLD, keep);
    mallopt(M_MMAP_THRESHOLD, keep);
}
