#include "base/memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/mman.h>

namespace {

struct Surcharge_Guard {
    ~Surcharge_Guard() { Set_Allocation_Surcharge(0); }
};

TEST(Tracked_Allocation, Zero_Size_Takes_Nothing_But_Counts_A_New_Block)
{
    Reset_Allocation_Count();
    EXPECT_EQ(Realloc_Tracked(nullptr, 0, 0), nullptr);
    EXPECT_EQ(Get_Allocation_Count(), 1);

    char *old = (char *)Realloc_Tracked(nullptr, 8, 0);
    strcpy(old, "abcdefg");
    EXPECT_EQ(Realloc_Tracked(old, 0, 0), nullptr);
    EXPECT_STREQ(old, "abcdefg");  // untouched
    EXPECT_EQ(Get_Allocation_Count(), 2);
    Free_Double_Array(&old);
    EXPECT_EQ(old, nullptr);
    EXPECT_EQ(Get_Allocation_Count(), 1);
}

TEST(Tracked_Allocation, Growing_With_Zero_Flag_Clears_The_Old_Part_Too)
{
    unsigned char *block = (unsigned char *)Realloc_Tracked(nullptr, 16, 0);
    memset(block, 0x5A, 16);
    block = (unsigned char *)Realloc_Tracked(block, 64, 1);
    for (int i = 0; i < 64; i++)
        ASSERT_EQ(block[i], 0) << i;
    Free_Double_Array(&block);
}

TEST(Tracked_Allocation, Surcharge_Is_Never_Negative_And_Enlarges_Every_Block)
{
    Surcharge_Guard guard;
    EXPECT_EQ(Set_Allocation_Surcharge(-5), 0);
    EXPECT_EQ(Set_Allocation_Surcharge(16), 16);
    // ASan reports a write past the end, so filling size + 16 proves the room.
    unsigned char *block = (unsigned char *)Calloc_Tracked(8);
    memset(block, 1, 8 + 16);
    Free_Double_Array(&block);
}

TEST(Tracked_Allocation, Double_Matrix_Lives_In_One_Block)
{
    EXPECT_EQ(Alloc_Double_Matrix(nullptr, 0, 4), nullptr);
    EXPECT_EQ(Alloc_Double_Matrix(nullptr, 3, 0), nullptr);
    double **m = Alloc_Double_Matrix(nullptr, 3, 4);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m[1] - m[0], 4);
    EXPECT_EQ((void *)m[0], (void *)(m + 3));
    m[2][3] = 7.5;  // the last element stays inside the block
    m = Alloc_Double_Matrix(m, 5, 2);
    EXPECT_EQ(m[4] - m[0], 8);
    m[4][1] = 1.0;
    Free_Double_Array(&m);
}

TEST(Tracked_Allocation, Store_Then_Free_Leaves_The_Count_And_A_Null_Pointer)
{
    Reset_Allocation_Count();
    double *array = nullptr;
    const double values[3] = {1.0, 2.0, 3.0};
    EXPECT_EQ(Store_Double_Array(3, &array, values), array);
    EXPECT_EQ(array[2], 3.0);
    EXPECT_EQ(Get_Allocation_Count(), 1);
    const double more[5] = {5, 4, 3, 2, 1};
    Store_Double_Array(5, &array, more);  // grows the same array
    EXPECT_EQ(Get_Allocation_Count(), 1);
    EXPECT_EQ(array[4], 1.0);
    EXPECT_EQ(Free_Double_Array(&array), 0);
    EXPECT_EQ(array, nullptr);
    EXPECT_EQ(Get_Allocation_Count(), 0);
    // A null pointer is left alone.
    EXPECT_EQ(Free_Double_Array(&array), 0);
    EXPECT_EQ(Get_Allocation_Count(), 0);
}

// Storing no values gives the old array back instead of dropping the pointer to it.
TEST(Tracked_Allocation, Storing_Nothing_Gives_The_Old_Array_Back)
{
    Reset_Allocation_Count();
    double *array = nullptr;
    const double values[2] = {1.0, 2.0};
    Store_Double_Array(2, &array, values);
    EXPECT_EQ(Store_Double_Array(0, &array, values), nullptr);
    EXPECT_EQ(array, nullptr);
    EXPECT_EQ(Get_Allocation_Count(), 0);
    // Nothing held and nothing to store: nothing taken, nothing counted.
    EXPECT_EQ(Store_Double_Array(0, &array, values), nullptr);
    EXPECT_EQ(Get_Allocation_Count(), 0);
}

TEST(Tracked_Allocation, Strdup_Counts_And_Copies)
{
    Reset_Allocation_Count();
    char *copy = Strdup_Tracked("Stirnplatte");
    EXPECT_STREQ(copy, "Stirnplatte");
    EXPECT_EQ(Get_Allocation_Count(), 1);
    Free_Double_Array(&copy);
    EXPECT_EQ(Get_Allocation_Count(), 0);
}

TEST(Tracked_Allocation_Death, Exhausted_Memory_Ends_With_Status_Zero_And_A_Message)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The message goes to the message box, which the headless library logs on stderr.
    EXPECT_EXIT(
        {
            unsetenv("YRD_MESSAGE_LOG");
            Check_Allocation(nullptr);
        },
        testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
}

TEST(Allocation_Wrappers, Pass_Results_Through)
{
    void *p = Mem_Malloc(__FILE__, __LINE__, "null", 10);
    p = Mem_Realloc(__FILE__, __LINE__, "null", p, 20);
    Mem_Free(__FILE__, __LINE__, "null", p);
    int *z = (int *)Mem_Calloc(__FILE__, __LINE__, "null", 4, sizeof(int));
    EXPECT_EQ(z[3], 0);
    Mem_Free(__FILE__, __LINE__, "null", z);
    EXPECT_EQ(Mem_Strdup(__FILE__, __LINE__, "null", nullptr), nullptr);
    Mem_Free(__FILE__, __LINE__, "null", nullptr);
}

// Arrays of a few MB (load tables, results) take another road: memory freed before and given
// again must still come back zeroed from Mem_Calloc, keep its contents through realloc and
// go back with Mem_Free.
TEST(Allocation_Wrappers, Large_Blocks_Zeroed_Kept_And_Freed)
{
    const size_t bytes = (size_t)5 << 20;
    for (int round = 0; round < 3; round++) {
        unsigned char *used = (unsigned char *)Mem_Malloc(__FILE__, __LINE__, "null", bytes);
        ASSERT_NE(used, nullptr);
        // All pages written, then every second, then every third: what comes back is partly
        // in memory and partly not.
        for (size_t page = 0; page < bytes / 4096; page += round + 1)
            memset(used + page * 4096, 0xAB, 4096);
        Mem_Free(__FILE__, __LINE__, "null", used);
        unsigned char *zeroed =
            (unsigned char *)Mem_Calloc(__FILE__, __LINE__, "null", bytes / 8, 8);
        ASSERT_NE(zeroed, nullptr);
        size_t nonzero = 0;
        for (size_t i = 0; i < bytes; i++)
            nonzero += zeroed[i] != 0;
        EXPECT_EQ(nonzero, 0u);
        zeroed[0] = 1;
        zeroed[bytes - 1] = 2;
        unsigned char *grown =
            (unsigned char *)Mem_Realloc(__FILE__, __LINE__, "null", zeroed, 2 * bytes);
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(grown[0], 1);
        EXPECT_EQ(grown[bytes - 1], 2);
        Mem_Free(__FILE__, __LINE__, "null", grown);
    }
    // A count whose bytes overflow is refused, as calloc refuses it.
    EXPECT_EQ(Mem_Calloc(__FILE__, __LINE__, "null", SIZE_MAX / 4, 8), nullptr);
}

// More large blocks than the wrappers keep apart: the others are the C library's, and each
// goes back by Mem_Free to whichever gave it (the sanitizer sees a wrong free). A large
// block shrunk by realloc keeps its first bytes; a large block freed is unmapped.
TEST(Allocation_Wrappers, Many_Large_Blocks_Shrunk_And_Given_Back)
{
    const size_t bytes = (size_t)1 << 20;
    std::vector<unsigned char *> blocks;
    for (int i = 0; i < 80; i++) {
        unsigned char *b =
            (unsigned char *)(i % 2 ? Mem_Calloc(__FILE__, __LINE__, "null", bytes / 4, 4)
                                    : Mem_Malloc(__FILE__, __LINE__, "null", bytes));
        ASSERT_NE(b, nullptr);
        if (i % 2) {
            EXPECT_EQ(b[0], 0);
            EXPECT_EQ(b[bytes - 1], 0);
        }
        b[0] = (unsigned char)i;
        b[bytes - 1] = (unsigned char)i;
        blocks.push_back(b);
    }
    unsigned char *shrunk =
        (unsigned char *)Mem_Realloc(__FILE__, __LINE__, "null", blocks[0], 100);
    ASSERT_NE(shrunk, nullptr);
    EXPECT_EQ(shrunk[0], 0);
    blocks[0] = shrunk;
    for (size_t i = 0; i < blocks.size(); i++) {
        EXPECT_EQ(blocks[i][0], (unsigned char)i);
        Mem_Free(__FILE__, __LINE__, "null", blocks[i]);
    }
    unsigned char *large = (unsigned char *)Mem_Malloc(__FILE__, __LINE__, "null", 4 * bytes);
    ASSERT_NE(large, nullptr);
    large[0] = 1;
    Mem_Free(__FILE__, __LINE__, "null", large);
    unsigned char in_memory = 0;
    EXPECT_EQ(mincore(large, 4096, &in_memory), -1);
}

}  // namespace
