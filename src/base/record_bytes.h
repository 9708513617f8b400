// Records copied or cleared byte for byte (padding included) by the C library, called out of
// line: for records of a few hundred bytes to a few kB the library's copy is several times faster
// than the string instruction the compiler puts in place of a copy or clearing of known size,
// whose start costs more than the library's whole copy. The bytes are the same.
#pragma once
#include <cstddef>

void Copy_Record_Bytes(void *to, const void *from, std::size_t size);
void Clear_Record_Bytes(void *to, std::size_t size);

template <class Record> void Copy_Record(Record *to, const Record *from) {
    Copy_Record_Bytes(static_cast<void *>(to), static_cast<const void *>(from), sizeof *to);
}
