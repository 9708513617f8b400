// Records copied byte for byte (padding included) by the C library's copy, called out of line:
// for records of a few hundred bytes to about two kB it is several times faster than the string
// move the compiler puts in place of a copy of known size. The bytes are the same.
#pragma once
#include <cstddef>

void Copy_Record_Bytes(void *to, const void *from, std::size_t size);

template <class Record> void Copy_Record(Record *to, const Record *from) {
    Copy_Record_Bytes(static_cast<void *>(to), static_cast<const void *>(from), sizeof *to);
}
