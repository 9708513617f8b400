// Records of a few hundred bytes copied or cleared byte for byte (padding included) by the C
// library, called out of line: in place of a copy or clearing of known size the compiler puts
// a string instruction, whose start costs more than the library's whole copy. The bytes are the
// same.
#pragma once
#include <cstddef>

void Copy_Bytes_By_Library(void *to, const void *from, std::size_t size);
void Clear_Bytes_By_Library(void *to, std::size_t size);
