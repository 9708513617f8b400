#include "base/record_bytes.h"

#include <cstring>

// Kept from interprocedural propagation (were the program linked as one unit): a caller's
// constant size must not reach the copy, or the compiler's string instruction would come back.
#if defined(__clang__)
#define OUT_OF_LINE [[gnu::noinline]]
#else
#define OUT_OF_LINE [[gnu::noipa]]
#endif

OUT_OF_LINE void Copy_Record_Bytes(void *to, const void *from, std::size_t size) {
    std::memcpy(to, from, size);
}

OUT_OF_LINE void Clear_Record_Bytes(void *to, std::size_t size) {
    std::memset(to, 0, size);
}
