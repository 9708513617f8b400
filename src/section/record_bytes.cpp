#include "section/record_bytes.h"

#include <cstring>

// Kept from interprocedural propagation: a caller's constant size must not reach the copy.
__attribute__((noipa)) void Copy_Bytes_By_Library(void *to, const void *from, std::size_t size) {
    std::memcpy(to, from, size);
}

__attribute__((noipa)) void Clear_Bytes_By_Library(void *to, std::size_t size) {
    std::memset(to, 0, size);
}
