// Allocation wrappers and the tracked allocation layer.
#include "base/memory.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/message_sink.h"
#include "platform/memory_pages.h"

// From this size on (half a huge page) a block is an array of many records (load tables, the
// results of thousands of combinations) and is mapped on huge pages of its own: each of its
// small pages would otherwise cost a fault at its first use, most of the time of a large
// refresh on a virtual machine. Smaller blocks, blocks that grow by realloc from a small one,
// and large ones beyond the table below are the C library's own.
static size_t _Large_Block_Size(void) { return OS_Huge_Page_Size() / 2; }

namespace {

// The live large blocks and their sizes: Mem_Free and Mem_Realloc must know them from the C
// library's. A run holds a handful (load tables, summaries).
struct Large_Block {
    void *block;
    size_t size;
};
constexpr int Large_Block_Slots = 64;
Large_Block large_blocks[Large_Block_Slots];
int large_block_count = 0;
std::atomic<int> large_blocks_live{0};
std::mutex large_block_lock;

// A large block of size bytes, zeros; null when the table is full or memory runs out (the
// caller then asks the C library).
void *_New_Large_Block(size_t size) {
    std::lock_guard<std::mutex> hold(large_block_lock);
    if (large_block_count == Large_Block_Slots)
        return nullptr;
    void *block = OS_Allocate_Large_Block(size);
    if (block) {
        large_blocks[large_block_count++] = {block, size};
        large_blocks_live.store(large_block_count, std::memory_order_release);
    }
    return block;
}

// Takes block out of the table; its size, or 0 when it is not a large block.
size_t _Forget_Large_Block(void *block) {
    if (!block || large_blocks_live.load(std::memory_order_acquire) == 0)
        return 0;
    std::lock_guard<std::mutex> hold(large_block_lock);
    for (int i = 0; i < large_block_count; i++)
        if (large_blocks[i].block == block) {
            const size_t size = large_blocks[i].size;
            large_blocks[i] = large_blocks[--large_block_count];
            large_blocks_live.store(large_block_count, std::memory_order_release);
            return size;
        }
    return 0;
}

} // namespace

void Mem_Free(const char *, int, const char *, void *block)
{
    if (const size_t size = _Forget_Large_Block(block))
        OS_Free_Large_Block(block, size);
    else
        free(block);
}

void *Mem_Malloc(const char *, int, const char *, size_t size)
{
    if (size >= _Large_Block_Size())
        if (void *block = _New_Large_Block(size))
            return block;
    return malloc(size);
}

void *Mem_Realloc(const char *, int, const char *, void *block, size_t size)
{
    const size_t old_size = _Forget_Large_Block(block);
    if (old_size == 0)
        return realloc(block, size);
    // A large block moves: the new one of the new size takes what both hold.
    void *moved = Mem_Malloc(__FILE__, __LINE__, "null", size ? size : 1);
    if (!moved) {
        std::lock_guard<std::mutex> hold(large_block_lock);
        large_blocks[large_block_count++] = {block, old_size}; // kept, as realloc keeps it
        large_blocks_live.store(large_block_count, std::memory_order_release);
        return nullptr;
    }
    memcpy(moved, block, old_size < size ? old_size : size);
    OS_Free_Large_Block(block, old_size);
    return moved;
}

void *Mem_Calloc(const char *, int, const char *, size_t count, size_t size)
{
    if (size != 0 && count >= _Large_Block_Size() / size) {
        if (count > SIZE_MAX / size)
            return nullptr;
        // Mapped afresh: zeros already.
        if (void *block = _New_Large_Block(count * size))
            return block;
    }
    return calloc(count, size);
}

char *Mem_Strdup(const char *, int, const char *, const char *text)
{
    return text ? strdup(text) : nullptr;
}

// Live blocks of the tracked layer; informative only.
static int allocation_count = 0;
// Bytes added to every tracked request.
static int allocation_surcharge = 0;

// Set while the out-of-memory message is being routed: the router takes its
// own block, and a second failure must not loop back here.
static bool exiting_out_of_memory = false;

void Exit_Out_Of_Memory(void)
{
    if (!exiting_out_of_memory) {
        exiting_out_of_memory = true;
        Sink_Message("Speicher nicht aussreichend!");
    }
    exit(0);
}

void *Check_Allocation(void *block)
{
    if (!block)
        Exit_Out_Of_Memory();
    return block;
}

void Reset_Allocation_Count(void) { allocation_count = 0; }

int Get_Allocation_Count(void) { return allocation_count; }

int Set_Allocation_Surcharge(int bytes)
{
    allocation_surcharge = bytes < 0 ? 0 : bytes;
    return allocation_surcharge;
}

// A total of 0 takes nothing and leaves the old block alone; a failure ends
// the program. With the zero flag the whole block is cleared, old part too.
void *Realloc_Tracked(void *old, size_t size, int zero)
{
    size_t total = size + (size_t)allocation_surcharge;
    if (total == 0) {
        if (!old)
            allocation_count++;
        return nullptr;
    }
    void *block = Mem_Realloc(__FILE__, __LINE__, "null", old, total);
    if (!block)
        Exit_Out_Of_Memory();
    if (zero)
        memset(block, 0, total);
    if (!old)
        allocation_count++;
    return block;
}

void *Calloc_Tracked(size_t size) { return Realloc_Tracked(nullptr, size, 1); }

// One block: the row pointers first, then the rows of doubles; freeing the
// block frees the whole matrix.
double **Alloc_Double_Matrix(double **old, size_t rows, size_t cols)
{
    if (rows == 0 || cols == 0)
        return nullptr;
    size_t bytes = (size_t)allocation_surcharge + rows * sizeof(double *) +
                   rows * cols * sizeof(double);
    void *block = Mem_Realloc(__FILE__, __LINE__, "null", old, bytes);
    if (!block)
        Exit_Out_Of_Memory();
    if (!old)
        allocation_count++;
    double **matrix = (double **)block;
    double *data = (double *)(matrix + rows);
    for (size_t i = 0; i < rows; i++)
        matrix[i] = data + i * cols;
    return matrix;
}

char *Strdup_Tracked(const char *text)
{
    allocation_count++;
    char *copy = Mem_Strdup(__FILE__, __LINE__, "null", text);
    if (!copy && text)
        Exit_Out_Of_Memory();
    return copy;
}

double *Store_Double_Array(int n, double **array, const double *values)
{
    size_t count = n > 0 ? (size_t)n : 0;
    size_t total = count * sizeof(double) + (size_t)allocation_surcharge;
    double *old = *array;
    double *block = nullptr;
    if (total > 0) {
        block = (double *)Mem_Realloc(__FILE__, __LINE__, "null", old, total);
        if (!block)
            Exit_Out_Of_Memory();
        if (!old)
            allocation_count++;
        if (count > 0 && values)
            memcpy(block, values, count * sizeof(double));
    } else if (old) {
        // Nothing to hold: give the old array back rather than lose it.
        Mem_Free(__FILE__, __LINE__, "null", old);
        allocation_count--;
    }
    *array = block;
    return block;
}

int Free_Double_Array(void *array_address)
{
    void **address = (void **)array_address;
    if (address && *address) {
        Mem_Free(__FILE__, __LINE__, "null", *address);
        allocation_count--;
        *address = nullptr;
    }
    return 0;
}

// Test support: no live tracked blocks counted and no surcharge, as at program start.
void Reset_Allocation_State(void)
{
    allocation_count = 0;
    allocation_surcharge = 0;
    exiting_out_of_memory = false;
}
